// Shared by the tests of the error handler, the general log and the user messages: a fresh folder,
// a fixed clock, a presenter that records every box, and a reset of all error reporting.
#pragma once

#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velk_test
{

struct ShownBox
{
    std::string text;
    std::string caption; // "(null)" for no caption
    unsigned int type;
    unsigned int helpId;
};

class ErrorReportingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::ResetErrorReporting();
        velk::ResetMessageCore();
        SYSTEMTIME at{2000, 1, 6, 1, 13, 4, 5, 67};
        m_clock.SetUtcTime(at);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("velk_err_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_errPath = (m_dir / "velk.err").string();
        m_logPath = (m_dir / "velk.log").string();
    }

    void TearDown() override
    {
        velk::ResetErrorReporting();
        velk::ResetMessageCore();
        std::filesystem::remove_all(m_dir);
    }

    void RecordBoxes(int answer = IDOK)
    {
        velk::SetMessageBoxPresenter(
            [this, answer](const char* text, const char* caption, unsigned int type, unsigned int helpId)
            {
                m_boxes.push_back({text, caption ? caption : "(null)", type, helpId});
                return answer;
            });
    }

    std::string ErrFile() const { return ReadBytes(m_errPath); }
    std::string LogFile() const { return ReadBytes(m_logPath); }

    velk::CVirtualClock m_clock;
    velk::CScopedClock m_scopedClock{m_clock};
    std::filesystem::path m_dir;
    std::string m_errPath;
    std::string m_logPath;
    std::vector<ShownBox> m_boxes;
};

// Traced functions of traced_calls.cpp; their line numbers stand in the golden files.
bool TracedOuter(const char* name);
bool TracedRaise(const char* text);
bool TracedDataError(const char* text);
int TracedDeep(int depth);
void TracedMessage(const char* text);
void TracedDump(const char* text);
bool TracedFallThrough();

} // namespace velk_test
