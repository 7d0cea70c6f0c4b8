// The newer dialect's parser and state, with what the monitor-report and progress callbacks heard.
#pragma once

#include "quil_fixture.h"

#include "quil_client/internal/quil_com_new.h"

#include <memory>
#include <string>
#include <vector>

namespace quiltest
{

struct HeardReport
{
    void* owner;
    void* handle;
    std::string name;
    std::string value;
    int result;
};

inline std::vector<HeardReport> g_reports;
inline std::vector<int> g_progress;
// What the progress callback answers (0 go on, 1 cancel), and at which of its calls (from 1) the user
// presses Cancel; 0: never.
inline ProgressRptResponse g_progressAnswer = prrGoOn;
inline std::size_t g_cancelAtProgress = 0;

inline void HearReport(void* owner, void* handle, const CString& name, const CString& value,
                       ServiceResult result)
{
    g_reports.push_back({owner, handle, name.str(), value.str(), result});
}

inline ProgressRptResponse HearProgress(BYTE percent, CString&)
{
    g_progress.push_back(percent);
    if (g_progress.size() == g_cancelAtProgress)
        CQuil_Com::SetCancel(1);
    return g_progressAnswer;
}

// The general tables the device table's columns convert by, filled once as the program does.
inline void FillGeneralTables()
{
    static const bool filled = (InitGeneral(), true);
    (void)filled;
}

inline void HearEverything()
{
    g_reports.clear();
    g_progress.clear();
    g_progressAnswer = prrGoOn;
    g_cancelAtProgress = 0;
    CQuil_Com::m_monitorReportFunction = HearReport;
}

inline MonitorStruct Started(void* handle, const char* unit, const char* name)
{
    MonitorStruct entry;
    entry.owner = handle;
    entry.handle = handle;
    entry.unit = unit;
    entry.name = name;
    entry.command = CString(unit) + "PLS>MONITOR ENABLE " + name + CString('\0');
    entry.kind = 3;
    return entry;
}

// A dialect object of its own on the fake link, its replies fed straight to the parser.
class NewDialectTest : public QuilTest
{
protected:
    void SetUp() override
    {
        QuilTest::SetUp();
        FillGeneralTables();
        HearEverything();
        dialect = std::make_unique<CQuil_ComNew>();
    }
    void TearDown() override
    {
        dialect.reset();
        QuilTest::TearDown();
    }

    // The line as one data unit under the pending request; the module result it leaves.
    int Feed(int pending, const std::string& line)
    {
        dialect->m_pendingRequest = pending;
        CQuil_Com::m_currentResult = srUndefined;
        dialect->HandleUdataMessage(static_cast<unsigned short>(line.size()), CString(line));
        return CQuil_Com::m_currentResult;
    }

    std::unique_ptr<CQuil_ComNew> dialect;
};

} // namespace quiltest
