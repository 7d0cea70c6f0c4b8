// Second-link monitors of an object: the starts under the requester's handle with their failures
// told to the requester, a release inside a start, the two caches of offered monitors shared by all
// objects, and the number of link queries a listing takes.
#include "objects_fixture.h"
#include "unit_station.h"

#include "common/monitor_object_table.h"
#include "kolm/protocol/kolm_session.h"
#include "velk/objects/object_call.h"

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

TEST_F(QuilMonitorTest, AFailedLongQueryIsNotCachedAndOnlyARefusalRaises)
{
    // A refusal is raised; a lost link or a cancelled wait is the link's to tell. The refusal comes
    // first: what it raised is over for the cases after it.
    const std::pair<ServiceResult, bool> cases[] = {
        {srError, true}, {srQuilLinkNotEstablished, false}, {srDisconnected, false}, {srCancel, false}};
    for (const auto& [failure, raised] : cases)
    {
        SCOPED_TRACE(failure);
        Probe probe;
        quil.offered["OMS/AO"] = {"OMS/AO/A"};
        quil.listResult = failure;
        CStringArray list;
        EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 0);
        EXPECT_EQ(list.GetSize(), 0);
        EXPECT_EQ(facade::NoErrorPending(), !raised);
        ClearError();
        quil.listResult = srOK;
        EXPECT_EQ(probe.CheckLongMonitor(FuncType(0), 0, "OMS/AO", list), 1);
        EXPECT_EQ(list.GetSize(), 1);
    }
}

TEST_F(QuilMonitorTest, AShortQueryFallsBackOnTheCacheWhenItFailsButNotWhenCancelled)
{
    Probe probe;
    quil.offered[""] = {"S1"};
    CStringArray list;
    ASSERT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, true), srOK);
    // A refused query answers from the list the station gave before.
    quil.listResult = srError;
    EXPECT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, true), srOK);
    EXPECT_EQ(list.GetSize(), 1);
    // A cancelled one is the user's answer, whatever the cache holds.
    quil.listResult = srCancel;
    EXPECT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, true), srCancel);
    EXPECT_EQ(list.GetSize(), 0);
    quil.listResult = srOK;
    EXPECT_EQ(probe.CheckShortMon(FuncType(0), 0, "S1", list, false), srOK);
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

// What a listing reported as its progress; the answer the next report gets.
std::vector<int> g_progress;
ProgressRptResponse g_progressAnswer = prrGoOn;
ProgressRptResponse Progress(BYTE percent, CString& text)
{
    EXPECT_EQ(text, "Getting monitor list...");
    g_progress.push_back(percent);
    return g_progressAnswer;
}

class ListingTest : public QuilMonitorTest
{
protected:
    void SetUp() override
    {
        QuilMonitorTest::SetUp();
        Hold(objects_test::StationUnits());
        quil.calls.clear();
        g_progress.clear();
        g_progressAnswer = prrGoOn;
    }
    void TearDown() override
    {
        ::SetCapabilities(Kolm_CapabilitieType(30), false);
        QuilMonitorTest::TearDown();
    }
    // Binds the catalogue's monitor (path or short name) to the probe, read on the unit.
    static void Bind(const char* monitor, int funcType, int instance)
    {
        g_monitorObjectTable.AddElement(monitor, Velk_ObjectType(7), 4, FuncType(funcType), instance);
    }
    static std::vector<std::string> Listed(const CArray<Quil_Monitor>& monitors)
    {
        std::vector<std::string> listed;
        for (INT_PTR i = 0; i < monitors.GetSize(); ++i)
            listed.push_back(std::string(monitors[i].name.GetString()) + "|" +
                             monitors[i].displayName.GetString());
        return listed;
    }
};

TEST_F(ListingTest, TheObjectsMonitorsAreListedAsTheirUnitsOfferThem)
{
    Bind("RTS/TX/C/PWR", 7, 0);
    Bind("RTS/TX/C/FILL", 7, 0);
    Bind("RTS/TX/C/ARFCN", 7, 0);
    Bind("RTS/RX/C/DIV", 7, 1);
    quil.offered["RTS/TX/C"] = {"RTS/TX/C/FILL", "RTS/TX/C/PWR", "RTS/TX/C/OTHER"};
    quil.offered["RTS/RX/C"] = {"RTS/RX/C/DIV"};
    Probe probe;
    CArray<Quil_Monitor> monitors;
    monitors.Add(Quil_Monitor{"RTS/TX/C/PWR", "Nominal Output Power"});
    ASSERT_EQ(probe.GetQuil_ParamNames(monitors, Progress), srOK) << NewErrors();
    // In the order the units offered them; the one already in the list is not added twice, the one
    // not offered not at all.
    EXPECT_EQ(Listed(monitors),
              (std::vector<std::string>{"RTS/TX/C/PWR|Nominal Output Power", "RTS/TX/C/FILL|Filler Type",
                                        "RTS/RX/C/DIV|Diversity"}));
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(7,1,)", "GetMonitorList(7,0,RTS/TX/C)",
                                                    "GetMonitorList(7,1,RTS/RX/C)", "NoMore"}));
    // Two units, one query each; the last report never goes beyond 100.
    EXPECT_EQ(g_progress, (std::vector<int>{50, 100, 100}));

    // The second listing takes the groups from the cache.
    quil.calls.clear();
    CArray<Quil_Monitor> again;
    ASSERT_EQ(probe.GetQuil_ParamNames(again, Progress), srOK);
    EXPECT_EQ(again.GetSize(), 3);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(7,1,)", "NoMore"}));
}

TEST_F(ListingTest, CachedShortMonitorsAreListedWithoutAGroupQuery)
{
    ::SetCapabilities(Kolm_CapabilitieType(30), true);
    Bind("RTS/TX/C/PWR", 7, 0);
    Bind("RTS/TX/C/FILL", 7, 0);
    quil.offered[""] = {"R5", "R6"};
    Probe probe;
    CArray<Quil_Monitor> monitors;
    ASSERT_EQ(probe.GetQuil_ParamNames(monitors, Progress), srOK) << NewErrors();
    // Started under their short names; one query in all, so the progress is at 100 at once.
    EXPECT_EQ(Listed(monitors), (std::vector<std::string>{"R6|Nominal Output Power", "R5|Filler Type"}));
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(7,0,)", "NoMore"}));
    EXPECT_EQ(g_progress, (std::vector<int>{100, 100, 100}));
}

TEST_F(ListingTest, NoMonitorsACancelAndAUnitNotInTheIdb)
{
    Probe probe;
    CArray<Quil_Monitor> monitors;
    monitors.Add(Quil_Monitor{"kept", "Kept"});
    // Without monitors in the table: no unit asked, the list unchanged.
    EXPECT_EQ(probe.GetQuil_ParamNames(monitors, Progress), srOK);
    EXPECT_EQ(Listed(monitors), (std::vector<std::string>{"kept|Kept"}));
    EXPECT_EQ(quil.calls, std::vector<std::string>{"NoMore"});
    quil.calls.clear();

    // A unit the IDB does not hold is not asked.
    Bind("RTS/TX/C/PWR", 99, 0);
    quil.offered["RTS/TX/C"] = {"RTS/TX/C/PWR"};
    EXPECT_EQ(probe.GetQuil_ParamNames(monitors, Progress), srOK);
    EXPECT_EQ(monitors.GetSize(), 1);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(99,0,)", "NoMore"}));

    // A cancel at the first report ends the listing with 2.
    Bind("RTS/TX/C/FILL", 7, 0);
    quil.calls.clear();
    g_progress.clear();
    g_progressAnswer = prrCancel;
    EXPECT_EQ(probe.GetQuil_ParamNames(monitors, Progress), srCancel);
    EXPECT_EQ(monitors.GetSize(), 1);
    EXPECT_EQ(g_progress.size(), 1u);
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"GetMonitorList(7,0,)"}));
}

TEST_F(ListingTest, TheHelpTextOfADisplayName)
{
    Probe probe;
    CString description = "before";
    probe.GetParamInfo("Filler Type", description);
    EXPECT_EQ(description, "Displays the filler type used by the transmitter on idle timeslots.");
    // A name the table does not know leaves the text as it was.
    description = "before";
    probe.GetParamInfo("No Such Monitor", description);
    EXPECT_EQ(description, "before");
}

} // namespace
