#include "monitor_fixture.h"

namespace monitor_test
{
namespace
{

// One parameter block, LF ends.
std::string Param(const std::string& name, const std::string& usage, const std::string& type,
                  const std::string& data, const std::vector<std::string>& addresses)
{
    std::string text = "MD_PARAMETER_DEFINITION_BEGIN\nMD_PARAMETER_NAME: " + name +
                       "\nMD_VELK_USAGE: " + usage + "\nMD_MONITOR_TYPE: " + type +
                       "\nMD_DATA_TYPE: " + data + "\n";
    for (const std::string& address : addresses)
        text += "MD_OBJECT_ADDRESS: " + address + "\n";
    return text + "MD_PARAMETER_DESCRIPTION_BEGIN\nAbout " + name +
           ".\nMD_PARAMETER_DESCRIPTION_END\nMD_PARAMETER_DEFINITION_END\n";
}

std::string Definitions()
{
    return "MD_DESCRIPTION: d\nMD_IDENTITY_BEGIN\nMD_DOCUMENT_NO: n\nMD_DATE: 2026\nMD_REVISION: A\n"
           "MD_PREPARED: p\nMD_IDENTITY_END\n" +
           // Without capability 20 "MO State" is asked for as a fault map and shares the station monitor
           // of "Faults"; with it, it is a monitor of its own.
           Param("Faults", "MONITOR", "EV_VAL", "FAULTM", {"socf DXU FAULTS", "aotf DXU FAULTS"}) +
           Param("MO State", "INTERNAL", "EV_VAL", "MOSTATE", {"socf DXU FAULTS", "aotf DXU FAULTS"}) +
           Param("SW", "INTERNAL", "EV_VAL", "SW_REV", {"socf DXU SWREV", "aotf DXU SWREV"}) +
           Param("State", "INTERNAL", "EV_VAL", "MOSTATE", {"socf DXU STATE"}) +
           Param("Node", "INTERNAL", "EVENT", "SW_REV", {"dxu DXU NODE", "tru TRU NODE", "ecu ECU NODE"}) +
           Param("Long30", "INTERNAL", "EVENT", "SW_REV", {"socf DXU " + std::string(30, 'L')}) +
           Param("Long31", "INTERNAL", "EVENT", "SW_REV", {"socf DXU " + std::string(31, 'L')});
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A fault-map report of data type 0 holding the I1A map: associated SO, state and the map's first
// byte of fault bits.
Bytes FaultReport(std::uint8_t assocSO, std::uint8_t state, std::uint8_t bits)
{
    return {1, 0, assocSO, state, 7, 35, bits, 0, 0, 0, 0, 0};
}

class ManagerTest : public MonitorStationTest
{
protected:
    std::string Definitions() const override { return monitor_test::Definitions(); }

    // The start requests' fields: node, id, data type and name.
    struct Start
    {
        int node;
        int id;
        int dataType;
        std::string name;
    };
    Start StartAt(std::size_t i) const
    {
        const Bytes r = Requests(12).at(i);
        return {r[1], r[2] << 8 | r[3], r[4], std::string(r.begin() + 6, r.begin() + 6 + r[5])};
    }
    // Sends a start of the station library's own and waits until the station has it: every request
    // sent before it has arrived then.
    bool Flushed()
    {
        const std::size_t starts = Requests(12).size();
        char name[] = "PROBE";
        Kolm_StartMonitor(name, OMS_kolm_node_type(0), 0xFFF0, OMS_kolm_mon_datatype_type(1));
        return WaitForRequests(12, starts + 1);
    }
    void SetStartReport(std::uint8_t result, const Bytes& data)
    {
        station_sim::StationData d = model.Data();
        d.monitorResult = result;
        d.monitorData = data;
        model.SetData(d);
    }
};

TEST_F(ManagerTest, UsersShareOneStationMonitorUntilTheLastStops)
{
    // Event and value users of one object, another object, and one differing only in the instance:
    // the active unit is the DXU, node 0 for every instance.
    EXPECT_EQ(manager->StartMonitor("SW", 1, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("SW", 0, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("SW", 1, motAO_TF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("SW", 1, motAO_TF, 1), srOK);
    // The station's answer to the one start reaches every user, in join order.
    ASSERT_TRUE(WaitForReports(4));
    ASSERT_EQ(Requests(12).size(), 1u);
    const Start start = StartAt(0);
    EXPECT_EQ(start.node, 0);
    EXPECT_EQ(start.dataType, 1);
    EXPECT_EQ(start.name, "SWREV");
    const std::vector<std::pair<int, int>> joined = {
        {motSO_CF, 1}, {motSO_CF, 0}, {motAO_TF, 1}, {motAO_TF, 1}};
    for (std::size_t i = 0; i < joined.size(); ++i)
    {
        EXPECT_EQ(m_reports[i].kind, joined[i].first);
        EXPECT_EQ(m_reports[i].monitorType, joined[i].second);
        EXPECT_EQ(m_reports[i].name, "SW");
        EXPECT_EQ(m_reports[i].status, 0);
    }
    EXPECT_EQ(m_reports[3].instance, 1);

    // Users leave apart: the one of instance 0 goes, the one of instance 1 still hears.
    EXPECT_EQ(manager->StopMonitor("SW", motAO_TF, 0, 1), srOK);
    model.SendMonitorReport(static_cast<std::uint16_t>(start.id), 0, {'R', '2', 'B', 0});
    ASSERT_TRUE(WaitForReports(7));
    EXPECT_EQ(m_reports[6].kind, motAO_TF);
    EXPECT_EQ(m_reports[6].instance, 1);
    EXPECT_EQ(m_reports[6].value, "R2B");

    EXPECT_EQ(manager->StopMonitor("SW", motSO_CF, 0, 1), srOK);
    EXPECT_EQ(manager->StopMonitor("SW", motSO_CF, 0, 0), srOK);
    EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 1);
    EXPECT_EQ(manager->StopMonitor("SW", motAO_TF, 1, 1), srOK);
    EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 0);
    ASSERT_TRUE(WaitForRequests(13, 1));
    EXPECT_EQ(Requests(13), (std::vector<Bytes>{{13, 0, Bytes::value_type(start.id >> 8),
                                                 Bytes::value_type(start.id & 0xFF)}}));
    ASSERT_TRUE(Flushed());
    EXPECT_EQ(Requests(13).size(), 1u);
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
}

TEST_F(ManagerTest, StationNamesNodesAndStopsOfMonitorsNotRunning)
{
    // 30 characters and the terminator fit the request.
    EXPECT_EQ(manager->StartMonitor("Long30", 1, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForRequests(12, 1));
    EXPECT_EQ(StartAt(0).name, std::string(30, 'L'));
    struct NodeCase
    {
        int kind;
        BYTE instance;
        int node;
    };
    for (const NodeCase& c :
         {NodeCase{motDXU, 3, 0}, {motTRU, 0, 1}, {motTRU, 11, 12}, {motECU, 0, 13}, {motECU, 1, 14}})
    {
        const std::size_t before = Requests(12).size();
        EXPECT_EQ(manager->StartMonitor("Node", 1, c.kind, c.instance), srOK);
        ASSERT_TRUE(WaitForRequests(12, before + 1));
        EXPECT_EQ(StartAt(before).node, c.node) << c.kind << " " << int(c.instance);
    }
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});

    // One character more is refused before anything goes to the station.
    const std::size_t starts = Requests(12).size();
    EXPECT_EQ(manager->StartMonitor("Long31", 1, motSO_CF, 0), srError);
    EXPECT_EQ(NewErrors(),
              (std::vector<ErrorEntry>{{"Check failed", "monName.GetLength() + 1 <= MAX_MON_NAME_LEN"}}));

    // A stop of a monitor that does not run says so in the trace and succeeds.
    EXPECT_EQ(manager->StopMonitor("SW", motSO_CF, 0, 1), srOK);
    EXPECT_EQ(NewTraces(), std::vector<std::string>{"Tried to stop not started monitor SWREV."});
    ASSERT_TRUE(Flushed());
    EXPECT_EQ(Requests(12).size(), starts + 1);
    EXPECT_TRUE(Requests(13).empty());
}

TEST(NodeRule, EveryActiveUnitAndInstance)
{
    struct Case
    {
        int activeRU;
        int instance;
        bool known;
        int node;
    };
    const Case cases[] = {{1, 0, true, 0},   {1, 255, true, 0}, {2, 0, true, 1},  {2, 11, true, 12},
                          {2, 12, false, 0}, {3, 0, true, 13},  {3, 1, true, 14}, {3, 2, false, 0},
                          {4, 0, false, 0},  {0, 0, false, 0}};
    for (const Case& c : cases)
    {
        OMS_kolm_node_type node = OMS_kolm_node_type(99);
        EXPECT_EQ(GetNodeID(c.activeRU, c.instance, node), c.known) << c.activeRU << " " << c.instance;
        EXPECT_EQ(int(node), c.node) << c.activeRU << " " << c.instance;
    }
}

TEST_F(ManagerTest, NodeErrorsAndTheSameUserTwiceAreRaised)
{
    struct Case
    {
        const char* name;
        int kind;
        BYTE instance;
        const char* error;
    };
    const Case cases[] = {
        {"Node", motTRU, 12, "Unknown TRU index."},
        {"Node", motECU, 2, "Unknown ECU index."},
        {"SW", motKolm, 0, "mot != motKolm"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(manager->StartMonitor(c.name, 1, c.kind, c.instance), srError);
        const std::vector<ErrorEntry> errors = NewErrors();
        ASSERT_EQ(errors.size(), 1u) << c.error;
        EXPECT_EQ(errors[0].text, c.error);
    }
    EXPECT_EQ(manager->StopMonitor("SW", motKolm, 0, 1), srError);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Require failed", "mot != motKolm"}}));

    EXPECT_EQ(manager->StartMonitor("SW", 1, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("SW", 1, motSO_CF, 0), srError);
    EXPECT_EQ(NewErrors(),
              (std::vector<ErrorEntry>{{"Error raised", "Monitor for monitor object already started."}}));
    ASSERT_TRUE(WaitForRequests(12, 1));
    EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 1);
    EXPECT_TRUE(Flushed());
    EXPECT_EQ(Requests(12).size(), 2u);
}

TEST_F(ManagerTest, TheStationsErrorResultsEndTheMonitor)
{
    struct Case
    {
        std::uint8_t result;
        const char* text;
    };
    const Case cases[] = {
        {2, "Too many monitors started."},
        {10, "Illegal monitor."},
        {11, "Could not start monitor in Kolm."},
        {16, "This operation/monitor is not implemented in the Kolm."},
        {7, "Unknown monitor error in Kolm."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.result));
        m_reports.clear();
        SetStartReport(c.result, {});
        EXPECT_EQ(manager->StartMonitor("SW", 1, motSO_CF, 0), srOK);
        EXPECT_EQ(manager->StartMonitor("SW", 0, motAO_TF, 0), srOK);
        ASSERT_TRUE(WaitForReports(2));
        for (const Report& r : m_reports)
        {
            EXPECT_EQ(r.value, c.text);
            EXPECT_EQ(r.status, 2);
        }
        EXPECT_EQ(m_reports[0].kind, motSO_CF);
        EXPECT_EQ(m_reports[1].kind, motAO_TF);
        EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 0);
        // The users' stops find nothing left to stop.
        EXPECT_EQ(manager->StopMonitor("SW", motSO_CF, 0, 1), srOK);
        EXPECT_EQ(manager->StopMonitor("SW", motAO_TF, 0, 0), srOK);
        EXPECT_EQ(NewTraces(),
                  (std::vector<std::string>{"Monitor SWREV was not started or was stopped in the Kolm.",
                                            "Tried to stop not started monitor SWREV.",
                                            "Tried to stop not started monitor SWREV."}));
    }
    EXPECT_TRUE(Requests(13).empty());
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
}

TEST_F(ManagerTest, AReportOfAnUnknownIdReachesNobody)
{
    EXPECT_EQ(manager->StartMonitor("SW", 0, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForReports(1));
    const WORD id = LastStartedId();
    NewEntries();
    model.SendMonitorReport(static_cast<std::uint16_t>(id + 1), 0, {'X', 0});
    model.SendMonitorReport(id, 0, {'Y', 0});
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_EQ(m_reports[1].value, "Y");
    EXPECT_EQ(NewTraces(), (std::vector<std::string>{"Received monitor report for not started monitor.",
                                                     "Got report: 1"}));
}

TEST_F(ManagerTest, FaultMapsReachEventUsersOnChangeAndValueUsersAlways)
{
    SetStartReport(0, FaultReport(0, 2, 0x00));
    EXPECT_EQ(manager->StartMonitor("Faults", 1, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("Faults", 0, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("MO State", 1, motSO_CF, 0), srOK);
    const auto take = [&](std::size_t count)
    {
        EXPECT_TRUE(WaitForReports(count));
        std::vector<std::string> who;
        for (const Report& r : m_reports)
            who.push_back(r.name + (r.status < 0 ? "/map" : "/text:" + r.value) + "/" +
                          std::to_string(r.monitorType));
        m_reports.clear();
        return who;
    };
    using Who = std::vector<std::string>;
    // The first map of a key without a fault: only the "MO State" user, which hears every report.
    EXPECT_EQ(take(1), (Who{"MO State/text:ENABLED/1"}));
    const WORD id = LastStartedId();
    ASSERT_EQ(StartAt(0).dataType, 0);

    // A fault raised: every user.
    model.SendMonitorReport(id, 0, FaultReport(0, 3, 0x01));
    EXPECT_EQ(take(3), (Who{"Faults/map/1", "Faults/map/0", "MO State/text:DISABLED/1"}));
    // The same again: no change for the event user.
    model.SendMonitorReport(id, 0, FaultReport(0, 3, 0x01));
    EXPECT_EQ(take(2), (Who{"Faults/map/0", "MO State/text:DISABLED/1"}));
    // The fault ceases: a change again, and the merged map says so.
    model.SendMonitorReport(id, 0, FaultReport(0, 2, 0x00));
    ASSERT_TRUE(WaitForReports(3));
    ASSERT_NE(m_reports[0].faultMap, nullptr);
    EXPECT_EQ(m_reports[0].faultMap->Ceased(fmtI1A).GetSize(), 1);
    EXPECT_EQ(take(3), (Who{"Faults/map/1", "Faults/map/0", "MO State/text:ENABLED/1"}));

    // Another key: a first map is kept apart, and goes out only when it shows a fault.
    model.SendMonitorReport(id, 0, FaultReport(1, 2, 0x00));
    EXPECT_EQ(take(1), (Who{"MO State/text:ENABLED/1"}));
    model.SendMonitorReport(id, 0, FaultReport(2, 2, 0x80));
    ASSERT_TRUE(WaitForReports(3));
    EXPECT_EQ(m_reports[1].faultMap->Map(fmtI1A)[1], 0x80);
    EXPECT_EQ(take(3), (Who{"Faults/map/1", "Faults/map/0", "MO State/text:ENABLED/1"}));

    // A new user of instance 2 gets the map kept under key 2 at once, while it starts; one of an
    // instance without a map gets nothing.
    EXPECT_EQ(manager->StartMonitor("Faults", 0, motAO_TF, 2), srOK);
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].kind, motAO_TF);
    EXPECT_EQ(m_reports[0].instance, 2);
    EXPECT_EQ(m_reports[0].faultMap->Map(fmtI1A)[1], 0x80);
    m_reports.clear();
    EXPECT_EQ(manager->StartMonitor("Faults", 0, motAO_TF, 5), srOK);
    EXPECT_TRUE(m_reports.empty());
    EXPECT_EQ(Requests(12).size(), 1u);
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
}

// With capability 20 the managed-object state is a monitor of its own, of data type 3.
class ReportDataTest : public ManagerTest
{
protected:
    std::vector<std::uint8_t> Capabilities() const override { return {20}; }
};

TEST_F(ReportDataTest, ReportsAreReadOnlyAsFarAsTheyGo)
{
    SetStartReport(0, {1, 0, 0, 2});
    EXPECT_EQ(manager->StartMonitor("MO State", 1, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_EQ(StartAt(0).dataType, 3);
    EXPECT_EQ(m_reports[0].value, "ENABLED");
    const WORD stateId = LastStartedId();
    SetStartReport(0, {'R', '1', 'A'});
    EXPECT_EQ(manager->StartMonitor("SW", 0, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForReports(2));
    // A text without its terminator ends with the report.
    EXPECT_EQ(m_reports[1].value, "R1A");
    const WORD swId = LastStartedId();
    SetStartReport(0, FaultReport(0, 2, 0));
    EXPECT_EQ(manager->StartMonitor("Faults", 0, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForRequests(12, 3));
    const WORD faultsId = LastStartedId();
    NewEntries();
    m_reports.clear();

    struct Case
    {
        WORD id;
        Bytes data;
        const char* value; // null: reaches nobody, as bad data from the station
        int needed;
    };
    const Case cases[] = {
        // The state is the fourth byte, taken as signed: -1 is no state the table holds.
        {stateId, {1, 0, 0, 0xFF}, "Unknown", 0},
        {stateId, {1, 0, 0}, nullptr, 4},
        {stateId, {}, nullptr, 4},
        {swId, {'A', 'B', 0, 'C'}, "AB", 0},
        {swId, {}, "", 0},
        // The key is the third byte; the map itself the fault map's own decoder judges.
        {faultsId, {1, 0}, nullptr, 3},
        {faultsId, {1, 0, 7}, "Corrupt data from Kolm (No MO state)", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.id << " " << c.data.size());
        model.SendMonitorReport(c.id, 0, c.data);
        // A report that does reach its user follows, so that the one before is known to be handled.
        model.SendMonitorReport(swId, 0, {'!', 0});
        ASSERT_TRUE(WaitForReports(c.value != nullptr ? 2 : 1));
        if (c.value != nullptr)
        {
            EXPECT_EQ(m_reports[0].value, c.value);
        }
        EXPECT_EQ(m_reports.back().value, "!");
        const std::vector<ErrorEntry> errors = NewErrors();
        if (c.value == nullptr)
        {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].kind, "Error raised");
            EXPECT_NE(errors[0].text.find(std::to_string(c.data.size()) + " bytes, " +
                                          std::to_string(c.needed) + " needed"),
                      std::string::npos)
                << errors[0].text;
        }
        else
        {
            EXPECT_EQ(errors, std::vector<ErrorEntry>{});
        }
        m_reports.clear();
    }
    // Bad data ends nothing: the monitors run on.
    EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 3);
}

TEST_F(ManagerTest, ACallbackMayStopOrRestartTheMonitorItHears)
{
    EXPECT_EQ(manager->StartMonitor("SW", 0, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("SW", 0, motAO_TF, 0), srOK);
    // The first user's callback stops both users: the second hears nothing more.
    onReport = [this](const Report&)
    {
        onReport = nullptr;
        EXPECT_EQ(manager->StopMonitor("SW", motSO_CF, 0, 0), srOK);
        EXPECT_EQ(manager->StopMonitor("SW", motAO_TF, 0, 0), srOK);
    };
    ASSERT_TRUE(WaitForRequests(13, 1));
    ASSERT_EQ(m_reports.size(), 1u);
    EXPECT_EQ(m_reports[0].kind, motSO_CF);
    EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 0);

    // An error report's callback starts the monitor again: a start of its own goes to the station.
    m_reports.clear();
    SetStartReport(10, {});
    const std::size_t starts = Requests(12).size();
    EXPECT_EQ(manager->StartMonitor("SW", 0, motSO_CF, 0), srOK);
    onReport = [this](const Report& report)
    {
        onReport = nullptr;
        EXPECT_EQ(report.status, 2);
        SetStartReport(0, {'O', 'K', 0});
        EXPECT_EQ(manager->StartMonitor("SW", 0, motSO_CF, 0), srOK);
    };
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_EQ(m_reports[1].value, "OK");
    ASSERT_EQ(Requests(12).size(), starts + 2);
    EXPECT_NE(StartAt(starts).id, StartAt(starts + 1).id);
    EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 1);
    EXPECT_EQ(NewErrors(), std::vector<ErrorEntry>{});
}

TEST_F(ManagerTest, AStartTheStationCannotTakeLeavesNoUserBehind)
{
    Kolm_Disconnect(1, 1);
    ASSERT_NE(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        // The station library refuses the start; the second attempt is a start again, not a user
        // already started.
        EXPECT_EQ(manager->StartMonitor("SW", 1, motSO_CF, 0), srError);
        const std::vector<ErrorEntry> errors = NewErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].kind, "Require failed");
        EXPECT_EQ(manager->GetCurrentMonitors().GetCount(), 0);
    }
}

TEST_F(ManagerTest, QuestionsAboutParametersAndTheEndOfTheManager)
{
    CArray<CString*> names;
    EXPECT_EQ(manager->GetParameterNames(motSO_CF, 1, names), srOK);
    ASSERT_EQ(names.GetSize(), 1); // the monitor lists offer only "Faults"
    EXPECT_EQ(std::string(*names[0]), "Faults");
    CString info;
    EXPECT_EQ(manager->GetParameterInfo("State", info), srOK);
    EXPECT_EQ(std::string(info), "About State.");
    EXPECT_EQ(manager->GetParameterInfo("Nothing", info), srError);
    NewEntries();

    // Deleting the manager sends no stop; reports that come later are dropped.
    EXPECT_EQ(manager->StartMonitor("SW", 1, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForReports(1));
    const WORD id = LastStartedId();
    delete manager;
    manager = nullptr;
    EXPECT_EQ(CMonitorManager::m_monRepFunc, nullptr);
    char data[] = "late";
    CMonitorManager::ReportMonitorValue(id, OMS_kolm_result_type(0), 4, data);
    char name[] = "PROBE";
    Kolm_StartMonitor(name, OMS_kolm_node_type(0), 9, OMS_kolm_mon_datatype_type(1));
    ASSERT_TRUE(WaitForRequests(12, 2));
    EXPECT_TRUE(Requests(13).empty());
    EXPECT_EQ(m_reports.size(), 1u);

    // The names array must start empty.
    manager = CMonitorManager::Create(Value, FaultMap);
    ASSERT_NE(manager, nullptr);
    NewEntries();
    EXPECT_EQ(manager->GetParameterNames(motSO_CF, 1, names), srError);
    EXPECT_EQ(NewErrors(), (std::vector<ErrorEntry>{{"Require failed", "names.GetSize() == 0"}}));
    delete names[0];
}

// The capabilities the station offers decide the fault-map variant asked for.
class CapabilityTest : public ManagerTest
{
protected:
    std::vector<std::uint8_t> Capabilities() const override { return {20, 74}; }
};

TEST_F(CapabilityTest, AFaultMapIsAskedForAsTheRichestVariantTheStationOffers)
{
    EXPECT_EQ(manager->StartMonitor("Faults", 1, motSO_CF, 0), srOK);
    EXPECT_EQ(manager->StartMonitor("MO State", 1, motSO_CF, 0), srOK);
    ASSERT_TRUE(WaitForRequests(12, 2));
    EXPECT_EQ(StartAt(0).dataType, 7);
    EXPECT_EQ(StartAt(1).dataType, 3);

    // The fixture's file, and one whose "MO State" is a fault map.
    CMonitorDefinitionFile file;
    file.Assign();
    CMonitorDefinitionFile faultMapFile;
    WriteDefinitions(Replaced(monitor_test::Definitions(), "MD_DATA_TYPE: MOSTATE", "MD_DATA_TYPE: FAULTM"));
    faultMapFile.Assign();
    ASSERT_TRUE(file.IsAssigned() && faultMapFile.IsAssigned());
    struct Case
    {
        std::vector<std::uint8_t> capabilities;
        int faults;    // a fault map: the richest variant offered
        int moStateFM; // "MO State" as a fault map: 0 without capability 20
        int moState;   // "MO State" of the managed-object state: 0 without capability 20
    };
    const Case cases[] = {
        {{}, 0, 0, 0},
        {{8}, 2, 0, 0},
        {{8, 24}, 4, 0, 0},
        {{8, 24, 33}, 5, 0, 0},
        {{8, 24, 33, 74}, 7, 0, 0},
        {{20}, 0, 0, 3},
        {{20, 74}, 7, 7, 3},
        {{20, 8}, 2, 2, 3},
        {{20, 24, 8}, 4, 4, 3},
        {{20, 33}, 5, 5, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.capabilities.size() << " capabilities, first "
                                          << (c.capabilities.empty() ? -1 : c.capabilities[0]));
        Kolm_Disconnect(1, 1);
        model.SetCapabilities(c.capabilities);
        ConnectResultType result = crProtocolError;
        ASSERT_EQ(Kolm_Connect(&record, result, 0, 0), oms_kolm_result_ok);
        const auto typeOf = [](CMonitorDefinitionFile& definitions, const char* name)
        {
            OMS_kolm_mon_datatype_type dataType = OMS_kolm_mon_datatype_type(9);
            int activeRU = 0;
            CString station;
            EXPECT_EQ(definitions.GetMonitorAddress(name, motSO_CF, 1, dataType, activeRU, station), srOK);
            return int(dataType);
        };
        EXPECT_EQ(typeOf(file, "Faults"), c.faults);
        EXPECT_EQ(typeOf(faultMapFile, "MO State"), c.moStateFM);
        EXPECT_EQ(typeOf(file, "MO State"), c.moState);
        // Software revisions and states are what they are.
        EXPECT_EQ(typeOf(file, "SW"), 1);
        EXPECT_EQ(typeOf(file, "State"), 3);
    }
}

} // namespace
} // namespace monitor_test
