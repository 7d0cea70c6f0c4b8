// Event monitors of an object: names shared between requests and status views are started once and
// stopped with the last one that needs them; a failing stop still frees its record, so that the
// stop-all sweeps end.
#include "objects_fixture.h"

#include "velk/objects/object_call.h"

namespace
{

using objects_test::ObjectsTest;

struct Probe : CBaseObject
{
    Probe() : CBaseObject("Probe", -1, 4, Velk_ObjectType(-1)) {}
};

int g_stops = 0;
void StopThroughObject(void* handle)
{
    ++g_stops;
    static_cast<CBaseObject*>(static_cast<void**>(handle)[0])->StopMonitor(handle);
}

class EventMonitorTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        SetState(1);
        quil.scriptMonitors = true;
        monitors.events.clear();
        g_stops = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
        ObjectsTest::TearDown();
    }
    static void Start(CBaseObject& object, void* handle, std::vector<const char*> names)
    {
        CArray<CString*> list;
        for (const char* name : names)
            list.Add(new CString(name));
        object.StartEventMon(handle, list, StopThroughObject, nullptr);
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete list[i];
    }
    CObjectManager* manager = nullptr;
};

TEST_F(EventMonitorTest, ASharedNameIsStartedOnceAndStoppedWithTheLastRequest)
{
    Probe probe;
    void* first[] = {&probe};
    void* second[] = {&probe};
    Start(probe, first, {"MO State", "BTS State"});
    // Every name of this request already runs: nothing starts, and the request is still kept.
    Start(probe, second, {"MO State"});
    EXPECT_EQ(monitors.events, (std::vector<std::string>{"start MO State,1,4,0", "start BTS State,1,4,0"}));
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 2);
    EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 1);

    probe.StopMonitor(first);
    EXPECT_EQ(monitors.events.back(), "stop BTS State,4,0,1");
    probe.StopMonitor(second);
    EXPECT_EQ(monitors.events.back(), "stop MO State,4,0,1");
    EXPECT_EQ(monitors.events.size(), 4u);
    // A second stop of the same handle counts nothing down.
    probe.StopMonitor(second);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
}

TEST_F(EventMonitorTest, AFailedStartKeepsNoRecordAndStopsWhatItStarted)
{
    Probe probe;
    void* handle[] = {&probe};
    monitors.failingStart = "BTS State";
    Start(probe, handle, {"MO State", "BTS State"});
    EXPECT_NE(NewErrors().find("sr == srOK"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(monitors.events, (std::vector<std::string>{"start MO State,1,4,0", "start BTS State,1,4,0",
                                                         "stop MO State,4,0,1"}));
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
}

TEST_F(EventMonitorTest, StopAllEndsThoughAStopFailsAndUsesTheStopCallbackUnlessDirect)
{
    for (const bool direct : {false, true})
    {
        SCOPED_TRACE(direct ? "direct" : "through the requesters");
        Probe probe;
        void* first[] = {&probe};
        void* second[] = {&probe};
        Start(probe, first, {"MO State"});
        Start(probe, second, {"BTS State"});
        monitors.stopResult = srError;
        g_stops = 0;
        probe.StopAllMonitors(false, false, direct);
        EXPECT_EQ(g_stops, direct ? 0 : 2);
        EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
        EXPECT_NE(NewErrors().find("sr == srOK"), std::string::npos);
        ClearErrorStatus();
        monitors.stopResult = srOK;
    }
}

struct FaultMapSeen
{
    void* handle;
    CBaseObject* object;
    std::string name;
    CFaultMap* faultMap;
};
std::vector<FaultMapSeen> g_faultMaps;
void NoteFaultMap(void* handle, CBaseObject* object, const CString& name, CFaultMap* faultMap)
{
    g_faultMaps.push_back({handle, object, name.GetString(), faultMap});
}

// A station fault map goes by kind to its object and from there to every event-monitor request with
// the object; a kind beyond 34, an instance without an object and a monitor type other than 1 reach
// nobody.
TEST_F(EventMonitorTest, FaultMapsReachTheRequestsOfTheirObject)
{
    g_faultMaps.clear();
    CKolm_Obj* const kolm = manager->GetKolm_Obj();
    ASSERT_NE(kolm, nullptr);
    void* first[] = {kolm};
    void* second[] = {kolm};
    for (void* handle : {static_cast<void*>(first), static_cast<void*>(second)})
    {
        CArray<CString*> list;
        list.Add(new CString("BTS State"));
        // The station's own request (its slot 19 sweeps the managed objects instead).
        kolm->CBaseObject::StartEventMon(handle, list, StopThroughObject, NoteFaultMap);
        delete list[0];
    }
    CFaultMap map;
    CObjectManager::FaultMapReport(0, 0, 1, "BTS State", &map);
    EXPECT_TRUE(facade::NoErrorPending());
    ASSERT_EQ(g_faultMaps.size(), 2u);
    EXPECT_EQ(g_faultMaps[0].handle, static_cast<void*>(first));
    EXPECT_EQ(g_faultMaps[1].handle, static_cast<void*>(second));
    for (const FaultMapSeen& seen : g_faultMaps)
    {
        EXPECT_EQ(seen.object, kolm);
        EXPECT_EQ(seen.name, "BTS State");
        EXPECT_EQ(seen.faultMap, &map);
    }

    struct Refused
    {
        int kind;
        int instance;
        int monitorType;
        const char* error;
    } const refused[] = {
        {35, 0, 1, "Illegal monObj"}, {2, 7, 1, "pObj != NULL"}, {0, 0, 2, "Illegal Monitor Type!"}};
    for (const Refused& r : refused)
    {
        g_faultMaps.clear();
        NewErrors();
        CObjectManager::FaultMapReport(r.kind, r.instance, r.monitorType, "BTS State", &map);
        ClearError();
        EXPECT_TRUE(g_faultMaps.empty()) << r.error;
        EXPECT_NE(NewErrors().find(r.error), std::string::npos) << r.error;
    }
    kolm->StopAllMonitors(false, false, true);
}

} // namespace
