// What the facade's tests share: a folder of their own for settings, logs and the error file, the
// libraries back in their start state, and a monitor manager double that records what the facade
// makes it do and what it sees of kolm and pomu while it goes.
#pragma once

#include "velk/facade/app.h"
#include "velk/facade/monitor_manager_if.h"

// The library's own start and reset, and its state, which only tests reach.
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/tcom.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace facade_test
{

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int Count(const std::string& text, const std::string& needle)
{
    int n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}

// Whether pomu is started: its own fixed entries answer only between pomu_init and pomu_exit.
inline bool PomuRuns()
{
    char name[64] = {};
    return pomu_get_config_str(8, 8, name) == kPomuDone;
}

// The station monitor manager as a double: it notes what happened to it, in order, and can fail its
// creation the way the real one reports a failure.
struct MonitorManagerDouble : IMonitorManager
{
    struct Journal
    {
        std::vector<std::string> events;
        MonitorValueRptFunc valueReport = nullptr;
        FaultMapRptFunc faultMapReport = nullptr;
        bool raiseOnCreate = false;
        // What the manager saw while it was deleted.
        int kolmStateAtDelete = -1;
        bool pomuRanAtDelete = false;
        // The station monitor reports that reached ReportMonitorValue.
        struct Report
        {
            unsigned short id;
            int result;
            std::vector<unsigned char> data;
        };
        std::vector<Report> reports;
        // The answer of the next station monitor starts and stops.
        ServiceResult startResult = srOK;
        ServiceResult stopResult = srOK;
        // The answer of the parameter name and description queries, and what they give.
        ServiceResult parameterResult = srOK;
        std::vector<std::string> parameterNames;
        std::string parameterInfo;
        // A monitor whose start fails with srError whatever startResult says.
        std::string failingStart;
    };
    static inline Journal* journal = nullptr;

    static IMonitorManager* Create(MonitorValueRptFunc valueReport, FaultMapRptFunc faultMapReport)
    {
        journal->events.push_back("create");
        journal->valueReport = valueReport;
        journal->faultMapReport = faultMapReport;
        if (journal->raiseOnCreate)
            VELK_RAISE("m_mySelf == NULL");
        return new MonitorManagerDouble();
    }
    static void ReportMonitorValue(unsigned short id, OMS_kolm_result_type result, unsigned char length,
                                   char* data)
    {
        journal->reports.push_back({id, result, std::vector<unsigned char>(data, data + length)});
    }
    ~MonitorManagerDouble() override
    {
        journal->events.push_back("delete");
        journal->kolmStateAtDelete = Kolm_GetVelk_State();
        journal->pomuRanAtDelete = PomuRuns();
    }

    ServiceResult StartMonitor(const CString& name, int monitorType, int kind, BYTE instance) override
    {
        journal->events.push_back("start " + std::string(name.GetString()) + "," +
                                  std::to_string(monitorType) + "," + std::to_string(kind) + "," +
                                  std::to_string(instance));
        return name == journal->failingStart.c_str() ? srError : journal->startResult;
    }
    ServiceResult StopMonitor(const CString& name, int kind, BYTE instance, int monitorType) override
    {
        journal->events.push_back("stop " + std::string(name.GetString()) + "," + std::to_string(kind) + "," +
                                  std::to_string(instance) + "," + std::to_string(monitorType));
        return journal->stopResult;
    }
    ServiceResult GetParameterNames(int kind, int monitorType, CArray<CString*>& names) override
    {
        journal->events.push_back("names " + std::to_string(kind) + "," + std::to_string(monitorType));
        for (const std::string& name : journal->parameterNames)
            names.Add(new CString(name.c_str()));
        return journal->parameterResult;
    }
    ServiceResult GetParameterInfo(const CString& name, CString& info) override
    {
        journal->events.push_back("info " + std::string(name.GetString()));
        info = journal->parameterInfo.c_str();
        return journal->parameterResult;
    }
};

// A fresh folder for the settings, the data files (pomu.err) and the error file, the libraries in
// their start state, kolm's module loaded and the monitor manager double installed.
class FacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/velk-facade-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
        setenv("VELK_TERMINAL_TYPE", "0", 1);
        // Titled windows are announced to the user's other programs; the test keeps its own among itself.
        mkdir((folder / "runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
        // The automation registration writes the bus's service file there.
        setenv("XDG_DATA_HOME", (folder / "xdg-data").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetMessageCore();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        kolm::ResetConnection();
        velk::ResetErrorHandler();
        ErrorHandlerCreate(0, ErrPath().c_str());
        // The test's calls run inside a caller's frame, as the object model's do, so that an error they
        // raise stays pending for the test to see instead of ending the program at the outermost exit.
        caller.emplace(VELK_SOURCE_FILE, __LINE__, "FacadeTest()");
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        MonitorManagerDouble::journal = &monitors;
        MonitorManagerBinding binding;
        binding.Create = MonitorManagerDouble::Create;
        binding.ReportMonitorValue = MonitorManagerDouble::ReportMonitorValue;
        SetMonitorManagerBinding(binding);
    }

    void TearDown() override
    {
        delete CApp::GetAppObj();
        SetMonitorManagerBinding(MonitorManagerBinding{});
        MonitorManagerDouble::journal = nullptr;
        ClearErrorStatus();
        caller.reset();
        velk::ResetErrorHandler();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        kolm::ResetConnection();
        velk::ResetMessageCore();
        velk::ResetSettingsStore();
        unsetenv("VELK_DATA_DIR");
        unsetenv("VELK_TERMINAL_TYPE");
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::string ErrPath() const { return (folder / "velk.err").string(); }
    std::string ErrFile() const { return ReadFile(ErrPath()); }
    // What the error file gained since the last call.
    std::string NewErrors()
    {
        const std::string all = ErrFile();
        const std::string added = all.substr(std::min(seen, all.size()));
        seen = all.size();
        return added;
    }

    // The facade with report functions that do nothing, unless a test gives its own.
    static ProgressRptResponse GoOn(BYTE, CString&) { return prrGoOn; }
    static void Dropped(int) {}
    static void Value(int, int, int, const CString&, const CString&, int) {}
    static void FaultMap(int, int, int, const CString&, CFaultMap*) {}
    CApp* MakeApp(ProgressRptFunc progress = GoOn, DisconnectedRptFunc disconnected = Dropped)
    {
        return CApp::Create(progress, disconnected, Value, FaultMap);
    }

    std::filesystem::path folder;
    std::optional<velk::TraceFrame> caller;
    std::size_t seen = 0;
    MonitorManagerDouble::Journal monitors;
};

} // namespace facade_test
