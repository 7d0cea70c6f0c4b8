// The main-unit base and the ECU on the real kolm: the software-revision monitor shared by its users
// (starts, restarts, the last one leaving, a refused start, reports, the keep flag), the log areas,
// and the ECU's backup-time result and reset.
#include "unit_station.h"

#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;
using User = CRU_MainObj::SW_MonitorUser;

constexpr FuncType kTRU = FuncType(1);
constexpr FuncType kECU = FuncType(2);

// The texts each software-monitor user received, in order.
std::vector<std::string> g_received;
void Receive(const User& user, const CString& text)
{
    const std::string who = user.window != nullptr ? "window"
                                                   : "unit " + std::to_string(user.funcType) + ":" +
                                                         std::to_string(user.instance);
    g_received.push_back(who + " | " + text.GetString());
}

class MainUnitTest : public UnitStationTest
{
protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({KindOf(kECU), 1, kECU, 0});
        units.push_back({KindOf(kTRU), 2, kTRU, 4});
        units.push_back({KindOf(kTRU), 3, kTRU, 5});
        HoldStation(12, 34, oms_kolm_struct_rev_55_0, units);
        g_received.clear();
        quil.scriptUnits = true;
        quil.calls.clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
        UnitStationTest::TearDown();
    }
    // The station monitor starts and stops since the last call.
    std::vector<std::string> StationCalls()
    {
        std::vector<std::string> calls;
        for (size_t i = seen; i < monitors.events.size(); ++i)
            if (monitors.events[i].rfind("start ", 0) == 0 || monitors.events[i].rfind("stop ", 0) == 0)
                calls.push_back(monitors.events[i]);
        seen = monitors.events.size();
        return calls;
    }
    bool Listed(CBaseObject* object) const
    {
        const CArray<MonitorObjStruct*>& list = *manager->GetMonitorObjects();
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->object == object)
                return true;
        return false;
    }
    size_t seen = 0;
    int view = 0;
};

const std::vector<std::string> kStarts = {"start SW Rev RAM,1,3,0", "start SW Rev flash init,1,3,0",
                                          "start SW Rev flash appl,1,3,0"};
const std::vector<std::string> kStops = {"stop SW Rev RAM,3,0,1", "stop SW Rev flash init,3,0,1",
                                         "stop SW Rev flash appl,3,0,1"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(MainUnitTest, SoftwareMonitorsRunWhileAnyUserWatchesAndEveryUserGetsTheText)
{
    CECU_Obj ecu(0);
    ecu.AddFuncId(kECU, 0);
    ASSERT_EQ(ecu.GetSW_Params().GetSize(), 3);
    const User window = User::Window(&view);
    const User station = User::MainUnit(FuncType(0), 0);
    // Two main units of one FuncType are two users: identities are compared whole.
    const User otherUnit = User::MainUnit(FuncType(0), 1);

    ecu.StartSW_Mon(window, Receive);
    EXPECT_EQ(StationCalls(), kStarts);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 1);
    EXPECT_TRUE(Listed(&ecu));
    // A second user: every monitor is stopped and started again, so both get fresh reports.
    ecu.StartSW_Mon(station, Receive);
    EXPECT_EQ(StationCalls(), Joined(kStops, kStarts));
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 2);

    ecu.MonitorReport(1, "SW Rev flash init", "R3A", false);
    CString name;
    ecu.GetName(name);
    const std::string text = std::string(name.GetString()) + " RAM Appl: \r\n" + name.GetString() +
                             " flash Init: R3A\r\n" + name.GetString() + " flash Appl: \r\n";
    EXPECT_EQ(g_received, (std::vector<std::string>{"window | " + text, "unit 0:0 | " + text}));

    // A stranger leaving changes nothing; one of two leaving keeps the monitors.
    ecu.StopSW_Mon(otherUnit);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 2);
    ecu.StopSW_Mon(window);
    EXPECT_TRUE(StationCalls().empty());
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 1);
    EXPECT_TRUE(Listed(&ecu));
    g_received.clear();
    ecu.MonitorReport(1, "SW Rev RAM", "R1", false);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].rfind("unit 0:0 | ", 0), 0u);
    // The last one leaving stops them.
    ecu.StopSW_Mon(station);
    EXPECT_EQ(StationCalls(), kStops);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    EXPECT_FALSE(Listed(&ecu));
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
}

TEST_F(MainUnitTest, AStartTheStationRefusesIsOutsideDataAndKeepsTheUser)
{
    CECU_Obj ecu(0);
    ecu.AddFuncId(kECU, 0);
    monitors.failingStart = "SW Rev flash init";
    std::string caption;
    velk::ui::ScriptMessageBox(
        [&caption](QMessageBox& box) -> std::optional<int>
        {
            caption = box.windowTitle().toStdString() + ": " + box.text().toStdString();
            return IDOK;
        });
    ecu.StartSW_Mon(User::Window(&view), Receive);
    // The monitor before it stays started; the one after is not asked.
    EXPECT_EQ(StationCalls(), (std::vector<std::string>{kStarts[0], kStarts[1]}));
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    EXPECT_EQ(ecu.GetNoOfSW_Users(), 1);
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("sr == srOK"), std::string::npos) << errors;
    // Outside data: the internal-error road.
    EXPECT_EQ(caption.rfind("Internal Error", 0), 0u) << caption;
    ClearErrorStatus();
    // The user's leave stops the monitors again; an uncounted user is not counted off.
    monitors.failingStart.clear();
    ecu.StopSW_Mon(User::Window(&view));
    EXPECT_EQ(StationCalls(), kStops);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    // A refused stop is the same road; the user is gone and counted off all the same.
    ecu.StartSW_Mon(User::Window(&view), Receive);
    monitors.stopResult = ServiceResult(16);
    StationCalls();
    ecu.StopSW_Mon(User::Window(&view));
    EXPECT_EQ(StationCalls(), (std::vector<std::string>{kStops[0]}));
    EXPECT_NE(NewErrors().find("sr == srOK"), std::string::npos);
    EXPECT_EQ(ecu.GetNoOfSW_Users(), 0);
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    ClearErrorStatus();
    monitors.stopResult = srOK;
}

TEST_F(MainUnitTest, ReportsOfOtherNamesReachOnlyTheStatusParametersAndTheKeepFlagKeepsTheUsers)
{
    struct Ecu : CECU_Obj
    {
        using CECU_Obj::CECU_Obj;
        void Live(const char* name)
        {
            m_statusParams.Add(new StatusParamStruct{name, "", name, 1, kECU, 0, ""});
        }
    } ecu(0);
    ecu.AddFuncId(kECU, 0);
    ecu.Live("BTS State");
    ecu.StartSW_Mon(User::Window(&view), Receive);
    ecu.MonitorReport(1, "BTS State", "ENABLED", false);
    EXPECT_TRUE(g_received.empty());
    EXPECT_EQ(std::string(ecu.GetStatusParams()[0]->value.GetString()), "ENABLED");
    for (INT_PTR p = 0; p < ecu.GetSW_Params().GetSize(); ++p)
        EXPECT_TRUE(ecu.GetSW_Params()[p]->value.IsEmpty());
    // Other report kinds go to the base alone.
    ecu.MonitorReport(2, "SW Rev RAM", "R9", false);
    EXPECT_NE(NewErrors().find("Illegal Monitor Type!"), std::string::npos);
    EXPECT_TRUE(ecu.GetSW_Params()[0]->value.IsEmpty());
    ClearErrorStatus();

    StationCalls();
    ecu.StopAllMonitors(true, false, false);
    EXPECT_TRUE(StationCalls().empty());
    EXPECT_EQ(ecu.GetNoOfSW_Users(), 1);
    ecu.StopAllMonitors(false, false, false);
    EXPECT_EQ(StationCalls(), kStops);
    EXPECT_EQ(ecu.GetNoOfSW_Users(), 0);
    // The live parameter is the test's.
    delete ecu.GetStatusParams()[0];
    ecu.GetStatusParams().RemoveAll();
}

TEST_F(MainUnitTest, ADestroyedUnitStopsItsSoftwareMonitors)
{
    {
        CECU_Obj ecu(0);
        ecu.AddFuncId(kECU, 0);
        ecu.StartSW_Mon(User::Window(&view), Receive);
        ecu.StartSW_Mon(User::MainUnit(FuncType(0), 0), Receive);
        StationCalls();
    }
    EXPECT_EQ(StationCalls(), kStops);
}

TEST_F(MainUnitTest, LogAreasOfATransceiverAskFromItsFirstTransceiver)
{
    CTRU_Obj tru(4);
    tru.AddFuncId(kTRU, 4);
    tru.AddFuncId(kTRU, 5);
    CECU_Obj ecu(0);
    ecu.AddFuncId(kECU, 0);
    int areas = 0;
    EXPECT_EQ(tru.GetKolm_LogAreas(0, areas, nullptr), srOK);
    EXPECT_EQ(ecu.GetKolm_LogAreas(2, areas, nullptr), srOK);
    EXPECT_EQ(areas, 3);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetKolm_LogAreas(1,4)", "GetKolm_LogAreas(2,2)"}));
}

TEST_F(MainUnitTest, TheECU_AnswersItsLogAndBackupTimeAndResetsAfterStoppingWhatReadsThroughIt)
{
    CECU_Obj ecu(1);
    ecu.AddFuncId(kECU, 1);
    // Without the station's capability 17 nothing is asked.
    SpecificDynamic_EC_Parameters result;
    const size_t before = monitors.events.size();
    EXPECT_EQ(ecu.GetBatteryBackupTimeTestResult(result), srNotImplemented);
    EXPECT_EQ(monitors.events.size(), before);

    CString log;
    quil.calls.clear();
    quil.log = "ECU LOG";
    EXPECT_EQ(ecu.GetKolm_Log(1, log, nullptr, LogAreaType(1), true, FuncType(0)), srOK);
    EXPECT_EQ(std::string(log.GetString()), "ECU LOG");

    // A status view on a second-link parameter of ECU 1 is stopped; one of ECU 0 is not.
    struct Viewer : CRU_ActiveObj
    {
        Viewer(int index, int ecu) : CRU_ActiveObj("PSU", index, FuncType(5), -1, Velk_ObjectType(6))
        {
            m_statusParams.Add(new StatusParamStruct{"OMS/X", "", "x", 2, kECU, ecu, ""});
        }
        void StopAllMonitors(bool secondLink, bool, bool) override { stopped.push_back(secondLink); }
        std::vector<bool> stopped;
    } served(0, 1), notServed(1, 0);
    for (CBaseObject* object : std::initializer_list<CBaseObject*>{&notServed, &served})
        manager->GetMonitorObjects()->Add(new MonitorObjStruct{object});
    EXPECT_EQ(ecu.Reset(1), srOK);
    EXPECT_EQ(served.stopped, std::vector<bool>{true});
    EXPECT_TRUE(notServed.stopped.empty());
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"ReadKolm_Log(2,1,1,1)", "Reset(2,1)"}));
    CArray<MonitorObjStruct*>& records = *manager->GetMonitorObjects();
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

} // namespace
