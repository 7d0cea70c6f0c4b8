// Shared fixture of the IDB file-layer tests: a fresh temporary folder, an error handler writing its
// error file there, and the module state of kolm/dbh reset before and after each test.
#pragma once

#include "kolm/dbh/dbh_state.h"
#include "kolm/dbh/file_com.h"
#include "general/error_handler.h"
#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class DbhTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::ResetErrorHandler();
        DBH_ResetModuleState();
        char pattern[] = "/tmp/kolm_dbh_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_errorFile = m_dir / "velk.err";
        ErrorHandlerCreate(0, m_errorFile.c_str());
        EnableVelkTraces(1);
    }

    void TearDown() override
    {
        DBH_ResetModuleState();
        velk::ResetErrorHandler();
        std::error_code ec;
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_dir, ec);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    static void WriteFile(const std::string& path, const std::string& content)
    {
        velk_test::WriteBytes(path, content);
    }

    static std::string ReadFile(const std::string& path) { return velk_test::ReadBytes(path); }

    // The error file from the last MarkLog on.
    std::string ErrorLog() const
    {
        const std::string all = ReadFile(m_errorFile.string());
        return m_logMark < all.size() ? all.substr(m_logMark) : std::string();
    }
    void MarkLog()
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(m_errorFile, ec);
        m_logMark = ec ? 0 : static_cast<std::size_t>(size);
    }

    // Opens content as a text IDB for reading.
    FilehObj* OpenText(const std::string& content, const std::string& name = "in.dbt")
    {
        const std::string path = Path(name);
        WriteFile(path, content);
        FilehObj* file = nullptr;
        EXPECT_EQ(PrepareFileRead(&file, path.c_str()), oms_kolm_result_ok);
        return file;
    }

    // Opens a file for writing; CloseWritten closes it and answers what it holds.
    FilehObj* OpenWrite(const std::string& name = "out.dbt")
    {
        m_written = Path(name);
        FilehObj* file = nullptr;
        EXPECT_EQ(PrepareFileWrite(&file, m_written.c_str()), oms_kolm_result_ok);
        return file;
    }

    std::string CloseWritten(FilehObj*& file)
    {
        EXPECT_TRUE(ExitFile(&file));
        return ReadFile(m_written);
    }

    static void Close(FilehObj*& file)
    {
        if (file != nullptr)
            ExitFile(&file);
    }

    // True when the error file names the IDB file error with this message on this line of the file.
    bool HasFileError(int line, const std::string& message) const
    {
        const std::string log = ErrorLog();
        return log.find("An error was detected on line " + std::to_string(line) + " in the IDB file.") !=
                   std::string::npos &&
               log.find("ERROR: " + message) != std::string::npos;
    }

    bool LogHas(const std::string& text) const { return ErrorLog().find(text) != std::string::npos; }

    std::filesystem::path m_dir;
    std::filesystem::path m_errorFile;
    std::string m_written;
    size_t m_logMark = 0;
};
