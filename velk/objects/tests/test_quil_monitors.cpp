// Second-link monitors of an object: the starts under the requester's handle with their failures
// told to the requester, a release inside a start, the two caches of offered monitors shared by all
// objects, and the number of link queries a listing takes.
#include "objects_fixture.h"
#include "unit_station.h"

#include "common/monitor_object_table.h"

namespace
{

using objects_test::ObjectsTest;

struct Probe : CBaseObject
{
    Probe(int index = 4) : CBaseObject("Probe", index, 5, Velk_ObjectType(7)) {}
};

// What the requester was told: "name=value" with the object that reported.
std::vector<std::string> g_told;
CBaseObject* g_reporter = nullptr;
void Tell(void* /*handle*/, CBaseObject* object, const CString& name, const CString& value)
{
    g_reporter = object;
    g_told.push_back(std::string(name.GetString()) + "=" + value.GetString());
}

class QuilMonitorTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        SetState(1);
        quil.scriptMonitors = true;
        g_told.clear();
        g_reporter = nullptr;
    }
    void TearDown() override
    {
        g_monitorObjectTable.ClearMonitorObjectList();
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
        ObjectsTest::TearDown();
    }
    static ServiceResult Start(CBaseObject& object, void* handle, std::vector<const char*> names)
    {
        CArray<CString*> list;
        for (const char* name : names)
            list.Add(new CString(name));
        const ServiceResult sr = object.StartQuil_Mon(handle, list, nullptr, Tell);
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete list[i];
        return sr;
    }
    std::vector<std::string> Starts() const
    {
        std::vector<std::string> starts;
        for (const std::string& call : quil.calls)
            if (call.rfind("StartMonitor", 0) == 0)
                starts.push_back(call);
        return starts;
    }
    CObjectManager* manager = nullptr;
    int handle = 1;
};

TEST_F(QuilMonitorTest, EachNameStartsOnItsUnitAndAFailureIsToldToTheRequester)
{
    // A monitor of the table bound to this object starts on its unit; others on the central unit.
    const InternalNameStruct& row = (*g_monitorObjectTable.InternalNameList())[1];
    const CString bound = row.internalName.IsEmpty() ? row.monitorPath : row.internalName;
    g_monitorObjectTable.AddElement(bound, Velk_ObjectType(7), 4, FuncType(2), 1);
    Probe probe;
    quil.startResults["OMS/X"] = srError;
    EXPECT_EQ(Start(probe, &handle, {bound.GetString(), "OMS/X", "OMS/Y"}), srOK);
    EXPECT_EQ(Starts(), (std::vector<std::string>{"StartMonitor(2,1," + std::string(bound.GetString()) + ")",
                                                  "StartMonitor(0,0,OMS/X)", "StartMonitor(0,0,OMS/Y)"}));
    EXPECT_EQ(g_told, std::vector<std::string>{"OMS/X=Could not start monitor"});
    EXPECT_EQ(g_reporter, &probe);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 1);
    EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 1);
    EXPECT_TRUE(manager->IsMonitorStarted(&probe, "OMS/Y"));

    // Reports of the handle reach the requester with the object.
    g_told.clear();
    probe.Quil_MonitorReport(&handle, "OMS/Y", "7");
    EXPECT_EQ(g_told, std::vector<std::string>{"OMS/Y=7"});

    quil.calls.clear();
    probe.StopMonitor(&handle);
    EXPECT_EQ(quil.calls, std::vector<std::string>{"StopMonitor"});
}

TEST_F(QuilMonitorTest, ACancelledStartEndsTheStartsAndKeepsTheRecord)
{
    Probe probe;
    quil.startResults["OMS/X"] = ServiceResult(2);
    EXPECT_EQ(Start(probe, &handle, {"OMS/W", "OMS/X", "OMS/Y"}), ServiceResult(2));
    EXPECT_EQ(Starts(), (std::vector<std::string>{"StartMonitor(0,0,OMS/W)", "StartMonitor(0,0,OMS/X)"}));
    EXPECT_EQ(g_told, std::vector<std::string>{"OMS/X=Monitor start was cancelled"});
    // The requester stops what did start through its handle.
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 1);
    probe.StopMonitor(&handle);
}

TEST_F(QuilMonitorTest, AReleaseInsideAStartLeavesNoDanglingRecord)
{
    Probe probe;
    // The second link drops during the first start: the manager's sweep of the second link.
    quil.insideStart = [this]
    {
        quil.insideStart = nullptr;
        manager->StopAllMonitors(1);
    };
    Start(probe, &handle, {"OMS/W", "OMS/X"});
    EXPECT_EQ(Starts(), std::vector<std::string>{"StartMonitor(0,0,OMS/W)"});
    EXPECT_EQ(probe.GetQuil_MonitorList().GetSize(), 0);
    // A late report for the handle reaches nobody.
    probe.Quil_MonitorReport(&handle, "OMS/W", "1");
    EXPECT_TRUE(g_told.empty());
}

TEST_F(QuilMonitorTest, AReportDuringAStopLeavesNoDanglingRecord)
{
    Probe probe;
    Start(probe, &handle, {"OMS/W"});
    // The link delivers one more report while the stop is under way.
    quil.insideStop = [&] { probe.Quil_MonitorReport(&handle, "OMS/W", "2"); };
    probe.StopMonitor(&handle);
    EXPECT_EQ(g_told, std::vector<std::string>{"OMS/W=2"});
    EXPECT_EQ(probe.GetQuil_MonitorList().GetSize(), 0);
}

TEST_F(QuilMonitorTest, TheLongCacheAnswersWithoutAQueryUntilAnObjectIsDestroyed)
{
    Probe probe;
    quil.offered["OMS/AO"] = {"OMS/AO/A", "OMS/AO/B"};
    quil.offered[""] = {"S1", "S2"};
    CStringArray list;
    EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 1);
    EXPECT_EQ(list.GetSize(), 2);
    ASSERT_EQ(probe.CheckShortMon(FuncType(0), 0, "S2", list, false), srOK);
    quil.calls.clear();
    list.Add("left over");
    EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 0);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[1], "OMS/AO/B");
    EXPECT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, false), srOK);
    EXPECT_TRUE(quil.calls.empty());

    // Destroying any object empties both caches: the link is asked again.
    delete new Probe(9);
    EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 1);
    EXPECT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, false), srOK);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(0,0,OMS/AO)", "GetMonitorList(0,0,)"}));
}

TEST_F(QuilMonitorTest, ARefusedLongQueryIsNotCached)
{
    Probe probe;
    quil.offered["OMS/AO"] = {"OMS/AO/A"};
    quil.listResult = srError;
    CStringArray list;
    EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 0);
    EXPECT_FALSE(facade::NoErrorPending());
    ClearErrorStatus();
    quil.listResult = srOK;
    EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 1);
    EXPECT_EQ(list.GetSize(), 1);
}

TEST_F(QuilMonitorTest, UpdateAvailableMonitorsRefreshesTheShortCacheOnlyWithAnAnswer)
{
    Probe probe;
    quil.offered[""] = {"S1"};
    EXPECT_EQ(probe.UpdateAvailableMonitors(FuncType(0), 0), srOK);
    // An empty answer leaves the cached list.
    quil.offered[""] = {};
    EXPECT_EQ(probe.UpdateAvailableMonitors(FuncType(0), 0), srOK);
    quil.calls.clear();
    CStringArray list;
    EXPECT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, false), srOK);
    EXPECT_TRUE(quil.calls.empty());
}

TEST_F(QuilMonitorTest, TheTotalOfListQueries)
{
    Hold(objects_test::StationUnits());
    quil.offered[""] = {"S1", "S2"};
    const auto unit = [](int funcType, int instance, const char* path, const char* shortName) {
        return MonitorMainRU{FuncType(funcType), instance, path, shortName};
    };
    struct Case
    {
        bool shortMonitors;
        std::vector<MonitorMainRU> units;
        int total;
    } cases[] = {
        // Every expected unit's short monitor is offered: one query in all.
        {true, {unit(7, 0, "P/A", "S1"), unit(7, 1, "P/B", "S2")}, 1},
        // One is not: one per distinct unit (path, FuncType and instance).
        {true, {unit(7, 0, "P/A", "S1"), unit(7, 0, "P/A", "S3"), unit(32, 2, "P/A", "S1")}, 2},
        {false, {unit(7, 0, "P/A", "S1"), unit(7, 1, "P/A", "S1"), unit(7, 1, "P/A", "S2")}, 2},
        // Units not in the IDB are not walked.
        {false, {unit(99, 0, "P/A", "S1")}, 1},
        {true, {}, 1},
    };
    for (const Case& c : cases)
    {
        CArray<MonitorMainRU> units;
        for (const MonitorMainRU& u : c.units)
            units.Add(u);
        Probe probe;
        EXPECT_EQ(probe.GetTotalMonitorListCalls(units, c.shortMonitors, false), c.total)
            << c.units.size() << " units, short " << c.shortMonitors;
    }
}

} // namespace
