// Status views of an object: the live parameters, the monitors they start and stop, the units that do
// not offer them, cancels and failures, the status text, and the started-monitor list.
#include "objects_fixture.h"
#include "velk/objects/object_call.h"

#include <map>
#include <memory>

namespace
{

using objects_test::ObjectsTest;

// The texts each status view received, by handle.
std::map<void*, std::vector<std::string>> g_shown;
void Show(void* handle, const CString& text)
{
    g_shown[handle].emplace_back(text.GetString());
}

struct Probe : CBaseObject
{
    Probe() : CBaseObject("Probe", 2, 5, Velk_ObjectType(-1)) {}
    // A status view that no start has set up, to show the text of an object without parameters.
    void AddView(void* handle) { m_statusMonitors.Add(new StatusMonitorStruct{handle, Show, nullptr}); }
};

class StatusMonitorTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        SetState(1);
        quil.scriptMonitors = true;
        quil.calls.clear();
        g_shown.clear();
    }
    void TearDown() override
    {
        // Every test leaves no view, no started monitor and no listed object behind.
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
        ObjectsTest::TearDown();
    }
    bool Listed(CBaseObject* object) const
    {
        const CArray<MonitorObjStruct*>& list = *manager->GetMonitorObjects();
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->object == object)
                return true;
        return false;
    }
    std::vector<std::string> StationCalls() const
    {
        std::vector<std::string> calls;
        for (const std::string& event : monitors.events)
            if (event.rfind("start ", 0) == 0 || event.rfind("stop ", 0) == 0)
                calls.push_back(event);
        return calls;
    }
    CObjectManager* manager = nullptr;
    int view1 = 1;
    int view2 = 2;
};

TEST_F(StatusMonitorTest, LocalParametersAreShownAtOnceAndStartNothing)
{
    Probe probe;
    probe.AddStatusParam("Velk_State", "", "Velk State", 0, FuncType(0), -1);
    probe.AddStatusParam("Executing on", "", "Executing on", 0, FuncType(0), -1);
    CString notStarted;
    EXPECT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srOK);
    EXPECT_EQ(g_shown[&view1], std::vector<std::string>{"Velk State: \r\nExecuting on: \r\n"});
    EXPECT_EQ(notStarted, "");
    EXPECT_TRUE(StationCalls().empty());
    EXPECT_EQ(quil.calls, std::vector<std::string>{"NoMore"});
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 1);
    EXPECT_TRUE(Listed(&probe));
    probe.StopStatusMon(&view1);
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
    EXPECT_FALSE(Listed(&probe));
}

TEST_F(StatusMonitorTest, AnObjectWithoutParametersKeepsNoView)
{
    Probe probe;
    CString notStarted;
    EXPECT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srError);
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
    EXPECT_FALSE(Listed(&probe));
    // A stop for a view that never opened counts nothing down.
    probe.StopStatusMon(&view1);
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
}

TEST_F(StatusMonitorTest, TwoViewsShareOneSetOfMonitorsUntilTheLastCloses)
{
    Probe probe;
    probe.AddStatusParam("OMS/AO/DP-0/ALARM_COND/LOF", "O5-0", "Fault Status for LOF DP 0", 2, FuncType(0),
                         -1);
    probe.AddStatusParam("MO State", "", "MO State", 1, FuncType(0), -1);
    quil.offered["OMS/AO/DP-0/ALARM_COND"] = {"OMS/AO/DP-0/ALARM_COND/LOF"};
    CString notStarted;
    ASSERT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srOK);
    // The central unit is asked with instance 0; the monitor starts under the parameter's own.
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(0,0,OMS/AO/DP-0/ALARM_COND)", "NoMore",
                                                    "StartMonitor(0,-1,OMS/AO/DP-0/ALARM_COND/LOF)"}));
    EXPECT_EQ(StationCalls(), std::vector<std::string>{"start MO State,1,5,2"});
    EXPECT_TRUE(g_shown[&view1].empty());

    quil.calls.clear();
    ASSERT_EQ(probe.StartStatusMon(&view2, Show, nullptr, notStarted), srOK);
    EXPECT_TRUE(quil.calls.empty());
    EXPECT_EQ(StationCalls().size(), 1u);
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 2);

    probe.MonitorReport(1, "MO State", "ENABLED", false);
    probe.Quil_MonitorReport(&view1, "OMS/AO/DP-0/ALARM_COND/LOF", "FAULTY 3");
    const std::string last = "Fault Status for LOF DP 0: FAULTY or NOT CONNECTED\r\nMO State: ENABLED\r\n";
    EXPECT_EQ(g_shown[&view1].back(), last);
    EXPECT_EQ(g_shown[&view2].back(), last);

    probe.StopStatusMon(&view1);
    EXPECT_EQ(StationCalls().size(), 1u);
    EXPECT_TRUE(quil.calls.empty());
    EXPECT_TRUE(Listed(&probe));
    probe.StopStatusMon(&view2);
    EXPECT_EQ(StationCalls(), (std::vector<std::string>{"start MO State,1,5,2", "stop MO State,5,2,1"}));
    EXPECT_EQ(quil.calls, std::vector<std::string>{"StopMonitor"});
    EXPECT_EQ(probe.GetStatusParams()[0]->value, "");
}

TEST_F(StatusMonitorTest, UnitsAndParametersNotOfferedAreListedAsNotStarted)
{
    Probe probe;
    // A unit that is no main unit is not asked; a parameter its unit does not offer is dropped.
    probe.AddStatusParam("OMS/XX/A/B", "X1", "Unknown unit", 2, FuncType(7), 0);
    probe.AddStatusParam("OMS/CF/STATE/OPER", "", "Operational", 2, FuncType(0), -1);
    probe.AddStatusParam("OMS/CF/STATE/ADMIN", "", "Administrative", 2, FuncType(0), -1);
    probe.AddStatusParam("Velk_State", "", "Velk State", 0, FuncType(0), -1);
    quil.offered["OMS/CF/STATE"] = {"OMS/CF/STATE/ADMIN"};
    CString notStarted;
    ASSERT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srOK);
    EXPECT_EQ(notStarted, "OMS/XX/A X1\r\nOMS/XX/A/B\r\nOMS/CF/STATE/OPER\r\n");
    ASSERT_EQ(probe.GetStatusParams().GetSize(), 2);
    EXPECT_EQ(probe.GetStatusParams()[0]->displayName, "Administrative");
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(0,0,OMS/CF/STATE)", "NoMore",
                                                    "StartMonitor(0,-1,OMS/CF/STATE/ADMIN)"}));
    probe.StopStatusMon(&view1);
}

TEST_F(StatusMonitorTest, ACancelAtTheQueryOrTheStartKeepsNoViewAndNoMonitor)
{
    for (const bool atStart : {false, true})
    {
        SCOPED_TRACE(atStart ? "at the start" : "at the query");
        Probe probe;
        probe.AddStatusParam("OMS/CF/STATE/OPER", "", "Operational", 2, FuncType(0), -1);
        quil.offered["OMS/CF/STATE"] = {"OMS/CF/STATE/OPER"};
        quil.listResult = atStart ? srOK : srCancel;
        quil.startResult = atStart ? srCancel : srOK;
        quil.calls.clear();
        CString notStarted;
        EXPECT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srCancel);
        EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
        EXPECT_FALSE(Listed(&probe));
        // The cancelled start started nothing there is to stop.
        EXPECT_EQ(quil.calls.back(),
                  atStart ? "StartMonitor(0,-1,OMS/CF/STATE/OPER)" : "GetMonitorList(0,0,OMS/CF/STATE)");
    }
}

TEST_F(StatusMonitorTest, AFailedStationStartStopsWhatThisStartStartedAndKeepsNoView)
{
    Probe probe;
    probe.AddStatusParam("OMS/CF/STATE/OPER", "", "Operational", 2, FuncType(0), -1);
    probe.AddStatusParam("MO State", "", "MO State", 1, FuncType(0), -1);
    probe.AddStatusParam("BTS State", "", "BTS State", 1, FuncType(0), -1);
    quil.offered["OMS/CF/STATE"] = {"OMS/CF/STATE/OPER"};
    // The first station start succeeds, the second fails.
    monitors.failingStart = "BTS State";
    CString notStarted;
    EXPECT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srError);
    EXPECT_NE(NewErrors().find("sr == srOK"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(quil.calls.back(), "StopMonitor");
    EXPECT_EQ(StationCalls(), (std::vector<std::string>{"start MO State,1,5,2", "start BTS State,1,5,2",
                                                        "stop MO State,5,2,1"}));
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
    EXPECT_FALSE(Listed(&probe));
}

TEST_F(StatusMonitorTest, TheStatusTextShowsTheStatesAndFaults)
{
    struct Case
    {
        const char* display;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"Local/Remote Status", "LED=0", "REMOTE"},
        {"Local/Remote Status", "MODE LED=1", "CHANGING STATE"},
        {"Local/Remote Status", "LED=2", "LOCAL"},
        {"Local/Remote Status", "LED=9", "LED=9"},
        {"Local/Remote Status", "LED=", ""},
        {"Local/Remote Status", "REMOTE", "REMOTE"},
        {"Fault Status for LOF DP 1", "FAULTY", "FAULTY or NOT CONNECTED"},
        {"Fault Status for LOF DP 1", "FAULTY 2", "FAULTY or NOT CONNECTED"},
        {"Fault Status for LOF DP 1", "OK FAULTY", "OK FAULTY"},
        {"Fault Status for LOF DP 1", "", ""},
        {"Operational", "FAULTY", "FAULTY"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.display) + " = " + c.value);
        Probe probe;
        probe.AddStatusParam("Value", "", c.display, 1, FuncType(0), -1);
        CString notStarted;
        g_shown.clear();
        ASSERT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srOK);
        probe.MonitorReport(1, "Value", c.value, true);
        EXPECT_EQ(g_shown[&view1].back(), std::string(c.display) + ": " + c.shown + "\r\n");
        probe.StopStatusMon(&view1);
    }
    g_shown.clear();
    Probe empty;
    empty.AddView(&view1);
    empty.UpdateStatusMon(0, "");
    empty.UpdateStatusMon(0, "Not connected");
    EXPECT_EQ(g_shown[&view1], (std::vector<std::string>{"Nothing to report", "Not connected"}));
    empty.StopStatusMon(&view1);
    // Only status value reports are taken.
    empty.MonitorReport(2, "Value", "x", false);
    EXPECT_NE(NewErrors().find("Illegal Monitor Type!"), std::string::npos);
    ClearErrorStatus();
}

} // namespace

namespace
{

TEST_F(StatusMonitorTest, StationReportsReachTheObjectOfTheirKind)
{
    // The station object takes the report: it refuses a type other than a status value.
    CObjectManager::MonitorReport(0, 0, 2, "MO State", "x", 0);
    EXPECT_NE(NewErrors().find("Illegal Monitor Type!"), std::string::npos);
    ClearErrorStatus();
    CObjectManager::MonitorReport(35, 0, 1, "MO State", "x", 0);
    EXPECT_NE(NewErrors().find("Illegal monObj"), std::string::npos);
    ClearErrorStatus();
    // Without an IDB there is no transceiver to report to.
    CObjectManager::MonitorReport(2, 3, 1, "MO State", "x", 0);
    EXPECT_NE(NewErrors().find("pObj != NULL"), std::string::npos);
    ClearErrorStatus();
}

// The stop-all sweep of each link over the started-monitor list. The station link's pass leaves the
// second link's client alone and stops a view's second-link monitor by its handle; the second
// link's pass stops them all in the client and forgets the view's without asking again. Either way
// the view goes, the list empties and the counters are 0.
TEST_F(StatusMonitorTest, StopAllSweepsOfEachLink)
{
    for (const int pass : {0, 1})
    {
        SCOPED_TRACE(pass);
        Probe probe;
        probe.AddStatusParam("OMS/AO/DP-0/ALARM_COND/LOF", "O5-0", "Fault Status for LOF DP 0", 2,
                             FuncType(0), -1);
        quil.offered["OMS/AO/DP-0/ALARM_COND"] = {"OMS/AO/DP-0/ALARM_COND/LOF"};
        CString notStarted;
        ASSERT_EQ(probe.StartStatusMon(&view1, Show, nullptr, notStarted), srOK);
        ASSERT_TRUE(Listed(&probe));
        quil.calls.clear();
        manager->StopAllMonitors(pass);
        EXPECT_TRUE(facade::NoErrorPending());
        EXPECT_EQ(quil.calls, std::vector<std::string>{pass == 0 ? "StopMonitor" : "StopAllMonitors"});
        EXPECT_FALSE(Listed(&probe));
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    }
}

// Second-link reports reach an object through the manager only while it is listed: a late report
// for an object that is gone is dropped.
TEST_F(StatusMonitorTest, LateSecondLinkReportForADeletedObjectIsDropped)
{
    auto probe = std::make_unique<Probe>();
    probe->AddStatusParam("OMS/AO/DP-0/ALARM_COND/LOF", "O5-0", "Fault Status for LOF DP 0", 2, FuncType(0),
                          -1);
    quil.offered["OMS/AO/DP-0/ALARM_COND"] = {"OMS/AO/DP-0/ALARM_COND/LOF"};
    CString notStarted;
    ASSERT_EQ(probe->StartStatusMon(&view1, Show, nullptr, notStarted), srOK);
    CObjectManager::Quil_MonitorReport(probe.get(), &view1, "OMS/AO/DP-0/ALARM_COND/LOF", "OK");
    ASSERT_FALSE(g_shown[&view1].empty());
    EXPECT_EQ(g_shown[&view1].back(), "Fault Status for LOF DP 0: OK\r\n");
    CBaseObject* const gone = probe.get();
    probe.reset();
    g_shown.clear();
    CObjectManager::Quil_MonitorReport(gone, &view1, "OMS/AO/DP-0/ALARM_COND/LOF", "FAULTY 1");
    EXPECT_TRUE(g_shown.empty());
    EXPECT_TRUE(facade::NoErrorPending());
}

} // namespace
