// What the monitor tests share: a folder of their own for settings, data files and the error file,
// the error file read back by entry, a definition file written into the data-files folder, and a
// fixture with the station simulator behind the real TCP/IP link, the station library connected to
// it with the monitor manager's report entry as its monitor callback.
#pragma once

#include "velk/monitors/current_monitors.h"
#include "velk/monitors/monitor_definition_file.h"
#include "velk/monitors/monitor_manager.h"

#include "common/fault_map.h"
#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/tcom.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"
#include "rvelk_ip/tests/link_test_support.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace monitor_test
{

using Bytes = std::vector<std::uint8_t>;

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One entry of the error file: its kind's label ("Error raised", "Require failed", "Check failed",
// "Ensure failed", "Trace message") and its text.
struct ErrorEntry
{
    std::string kind;
    std::string text;
    bool operator==(const ErrorEntry&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ErrorEntry& entry)
{
    return out << entry.kind << ": \"" << entry.text << "\"";
}

// A folder of the test's own, every module the monitors reach back in its start state, the
// conversion tables filled and an error file whose entries the test reads.
class MonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/velk-monitors-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
        setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
        // Titled windows are announced to the user's other programs; the test keeps its own among itself.
        mkdir((folder / "runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
        std::filesystem::create_directories(folder / "data");
        velk::ResetSettingsStore();
        velk::ResetMessageCore();
        velk::ResetErrorReporting();
        kolm::ResetSession();
        ErrorHandlerCreate(0, (folder / "velk.err").c_str());
        // Trace messages go to the error file at once, where the tests read them.
        EnableVelkTraces(1);
        FillTablesOnce();
    }

    void TearDown() override
    {
        velk::ResetErrorReporting();
        velk::ResetMessageCore();
        velk::ResetSettingsStore();
        unsetenv("VELK_DATA_DIR");
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    static void FillTablesOnce()
    {
        // The tables append their rows: once for the whole program.
        static const bool filled = []
        {
            InitGeneral();
            return true;
        }();
        (void)filled;
    }

    std::filesystem::path DataFile() const { return folder / "data" / "mon_def.mod"; }
    void WriteDefinitions(const std::string& bytes) const
    {
        std::ofstream(DataFile(), std::ios::binary) << bytes;
    }

    // The entries the error file gained since the last call, of the kinds given (all when empty). The
    // tracebacks that follow each error repeat what came before it and are left out.
    std::vector<ErrorEntry> NewEntries(const std::vector<std::string>& kinds = {})
    {
        const std::string all = ReadAll(folder / "velk.err");
        std::string added = all.substr(std::min(seen, all.size()));
        seen = all.size();
        static const std::regex traceback(
            "\\*\\*\\* TRACEBACK FOR THE ERROR ABOVE \\*\\*\\*[^]*?\n\\*{37}\n");
        added = std::regex_replace(added, traceback, "");
        static const std::regex entry("(Error raised|Require failed|Check failed|Ensure failed|Trace "
                                      "message) : ([^\\n]*?) at line [0-9]+ in file");
        std::vector<ErrorEntry> out;
        for (auto it = std::sregex_iterator(added.begin(), added.end(), entry); it != std::sregex_iterator();
             ++it)
        {
            ErrorEntry e{(*it)[1].str(), (*it)[2].str()};
            if (kinds.empty() || std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end())
                out.push_back(e);
        }
        return out;
    }
    // The errors only, without the trace messages.
    std::vector<ErrorEntry> NewErrors()
    {
        return NewEntries({"Error raised", "Require failed", "Check failed", "Ensure failed"});
    }
    // The trace messages only, those of the fault-map decoder left out.
    std::vector<std::string> NewTraces()
    {
        std::vector<std::string> out;
        for (const ErrorEntry& e : NewEntries({"Trace message"}))
            if (e.text.rfind("  ", 0) != 0 && e.text != "MO FAULT MAP REPORT")
                out.push_back(e.text);
        return out;
    }

    std::filesystem::path folder;
    std::size_t seen = 0;
};

// A report as one of the two callbacks gave it.
struct Report
{
    int kind;
    int instance;
    int monitorType;
    std::string name;
    std::string value; // the text, or the fault map's state text
    int status;        // -1 for a fault map
    std::shared_ptr<CFaultMap> faultMap;
};

// The station simulator behind the real TCP/IP link, the station library connected to it with the
// IDB read, and the monitor manager made from the definitions the test gives.
class MonitorStationTest : public MonitorTest
{
protected:
    // The station's capabilities; none unless a test says.
    virtual std::vector<std::uint8_t> Capabilities() const { return {}; }
    // The definition file the manager reads.
    virtual std::string Definitions() const = 0;

    void SetUp() override
    {
        MonitorTest::SetUp();
        reports = &m_reports;
        m_reports.clear();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        kolm::ResetConnection();
        idb_builder::ImageRequest request;
        request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
        model.SetImage(idb_builder::Build(request).image);
        model.SetCapabilities(Capabilities());
        // Each start is answered with a report of no data: a test that wants one says what it holds.
        station_sim::StationData data = model.Data();
        data.monitorData.clear();
        model.SetData(data);
        tcp = std::make_unique<station_sim::TcpStation>(model);
        ASSERT_TRUE(tcp->Listening());
        record = velk_test::UseIpRoute(tcp->Port());
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init([](CString&, unsigned char) { return oms_kolm_result_ok; }, [](int) {},
                  CMonitorManager::ReportMonitorValue);
        kolm::SetAcceptedRadioUnitNames({});
        Kolm_SetCommunicationMode(1);
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record, result, 0, 0), oms_kolm_result_ok);
        ASSERT_EQ(Kolm_ReadIDB(), oms_kolm_result_ok);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
        WriteDefinitions(Definitions());
        manager = CMonitorManager::Create(Value, FaultMap);
        ASSERT_NE(manager, nullptr);
        NewEntries();
    }

    void TearDown() override
    {
        delete manager;
        manager = nullptr;
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        velk_test::LeaveIpRoute();
        kolm::ResetMessageLayer();
        kolm::ResetSession();
        tcp.reset();
        reports = nullptr;
        onReport = nullptr;
        MonitorTest::TearDown();
    }

    static void Value(int kind, int instance, int monitorType, const CString& name, const CString& value,
                      int status)
    {
        reports->push_back(
            {kind, instance, monitorType, name.GetString(), value.GetString(), status, nullptr});
        if (onReport)
            onReport(reports->back());
    }
    static void FaultMap(int kind, int instance, int monitorType, const CString& name, CFaultMap* faultMap)
    {
        CString state;
        faultMap->GetMO_State(state);
        reports->push_back({kind, instance, monitorType, name.GetString(), state.GetString(), -1,
                            std::make_shared<CFaultMap>(*faultMap)});
        if (onReport)
            onReport(reports->back());
    }

    // The requests of a code the station took, in order (12 start, 13 stop).
    std::vector<Bytes> Requests(int code) const
    {
        std::vector<Bytes> out;
        for (const Bytes& request : model.Requests())
            if (!request.empty() && request[0] == code)
                out.push_back(request);
        return out;
    }
    // The id the station was given in the last start.
    WORD LastStartedId() const
    {
        const std::vector<Bytes> starts = Requests(12);
        return starts.empty() ? WORD(0xFFFF) : WORD(starts.back()[2] << 8 | starts.back()[3]);
    }
    // Pumps until the callbacks gave `count` reports in all.
    bool WaitForReports(std::size_t count)
    {
        return link_test::PumpUntil([&] { return m_reports.size() >= count; });
    }
    // Pumps until the station took `count` requests of the code.
    bool WaitForRequests(int code, std::size_t count)
    {
        return link_test::PumpUntil([&] { return Requests(code).size() >= count; });
    }

    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    RVELKIP_Connection record;
    CMonitorManager* manager = nullptr;
    std::vector<Report> m_reports;
    static inline std::vector<Report>* reports = nullptr;
    // Runs inside a callback, after the report is recorded.
    static inline std::function<void(const Report&)> onReport;
};

} // namespace monitor_test
