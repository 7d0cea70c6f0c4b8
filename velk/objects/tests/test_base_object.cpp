// The base object: its naming and group, the link release, the report of a dropped link, progress,
// the faulty test over the second link and the SFP query.
#include "objects_fixture.h"

#include "velk/objects/units/unit_classes.h"

namespace
{

using objects_test::ObjectsTest;

class BaseObjectTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->GetVelkObj(), nullptr);
        SetState(1);
    }
    CObjectManager* manager = nullptr;
};

// An object that shows what it holds.
struct Probe : CBaseObject
{
    using CBaseObject::CBaseObject;
    CString Group() { return GetObjectGroup(); }
    void AddQuilMonitor(void* handle)
    {
        auto* record = new Quil_MonitorStruct();
        record->handle = handle;
        m_quilMonitors.Add(record);
        ++m_nStartedMonitors;
    }
};

TEST_F(BaseObjectTest, TheNameAndGroupComeFromTheTypeTextAndIndex)
{
    struct Case
    {
        const char* typeText;
        int index;
        const char* name;
        const char* group;
    };
    const Case cases[] = {
        {"External Node", 0, "External Node-1", "Misc"},
        {"External Node", 6, "External Node-7", "Misc"},
        {"External Node", -1, "External Node", "Misc"},
        {"ANTENNA SYSTEM", 1, "ANTENNA SYSTEM-B", "Misc"},
        {"RX ANTENNA SYSTEM", 0, "RX ANTENNA SYSTEM-A", "Misc"},
        {"Transmission", -1, "Transmission", "Misc"},
        {"FAN", 3, "FAN-3", "Misc"},
        {"Kolm Hodu", 0, "Kolm Hodu-0", "CMRU"},
        {"Kolm Hodu", 3, "Kolm Hodu-3", "DMRU"},
        {"Kolm Hodu", -1, "Kolm Hodu", "DMRU"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.typeText) + " " + std::to_string(c.index));
        Probe probe(c.typeText, c.index, 5, Velk_ObjectType(15));
        CString name;
        probe.GetName(name);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(probe.Group(), c.group);
        EXPECT_EQ(probe.GetIndex(), c.index);
        EXPECT_EQ(probe.GetMonObjectKind(), 5);
        EXPECT_EQ(probe.GetVelk_ObjectType(), 15);
        EXPECT_TRUE(probe.IsExpected());
        EXPECT_FALSE(probe.GetFaulty());
        EXPECT_EQ(probe.GetFaultText(), "NO FAULT");
        CMapStringToString info;
        probe.GetMacroInfo(info);
        CString shown;
        ASSERT_TRUE(info.Lookup("Object Name", shown));
        EXPECT_EQ(shown, c.name);
    }
}

// An object that goes traces the counts of started monitors, as a failure's trace shows them.
TEST_F(BaseObjectTest, AnObjectThatGoesTracesTheCountsOfStartedMonitors)
{
    struct Counts : Probe
    {
        using Probe::Probe;
        static void Set(int monitors, int statusMonitors)
        {
            m_nStartedMonitors = monitors;
            m_nStartedStatusMonitors = statusMonitors;
        }
    };
    EnableVelkTraces(1);
    NewErrors();
    Counts::Set(12, 305);
    delete new Counts("FAN", 3, 5, Velk_ObjectType(15));
    Counts::Set(0, 0);
    EnableVelkTraces(0);
    const std::string logged = NewErrors();
    EXPECT_NE(logged.find("Trace message : Number of started Monitors = 12 at line"), std::string::npos)
        << logged;
    EXPECT_NE(logged.find("Trace message : Number of started Status Monitors = 305 at line"),
              std::string::npos)
        << logged;
}

TEST_F(BaseObjectTest, ReleasingTheSecondLinkWhileItIsDownGivesTheErrorAndStopsNothing)
{
    Probe probe("Velk", -1, -1, Velk_ObjectType(-1));
    int handle = 0;
    probe.AddQuilMonitor(&handle);
    EXPECT_EQ(probe.Disconnect(true, 0, true), srError);
    EXPECT_EQ(probe.GetQuil_MonitorList().GetSize(), 1);
    EXPECT_EQ(std::count(quil.calls.begin(), quil.calls.end(), "Disconnect(0)"), 0);
    // Up, it is released with the caller's argument and the objects' second-link monitors stop.
    quil.quilState = dstConnected;
    EXPECT_EQ(probe.Disconnect(true, 4, true), srOK);
    EXPECT_EQ(quil.calls.back(), "Disconnect(4)");
    probe.GetQuil_MonitorList()[0]->handle = nullptr;
    probe.StopAllMonitors(true, true, true);
}

TEST_F(BaseObjectTest, ReleasingTheStationLinkForgetsThePasswordWhenAsked)
{
    CVelk_Obj* const terminal = manager->GetVelkObj();
    terminal->SetKolm_Password("Stn-Pw-7731");
    terminal->Disconnect(false, 0, false);
    EXPECT_EQ(terminal->GetKolm_Password(), "Stn-Pw-7731");
    terminal->Disconnect(false, 0, true);
    EXPECT_EQ(terminal->GetKolm_Password(), "");
    ClearErrorStatus();
}

TEST_F(BaseObjectTest, TheSfpQueryAsksTheSecondLinkOnlyWhenConnected)
{
    Probe probe("Velk", -1, -1, Velk_ObjectType(-1));
    CString information = "before";
    CString error;
    for (const int state : {1, 2, 3, 4})
    {
        SetState(state);
        EXPECT_EQ(probe.GetSfpInfo(FuncId{FuncType(0), 0}, 1, information, error), srUndefined);
    }
    EXPECT_EQ(information, "before");
    EXPECT_TRUE(quil.calls.empty() || quil.calls.back().rfind("GetSfpInfo", 0) != 0);
    SetState(5);
    EXPECT_EQ(probe.GetSfpInfo(FuncId{FuncType(151), 2}, 3, information, error), srOK);
    EXPECT_EQ(quil.calls.back(), "GetSfpInfo(151,2,3)");
    EXPECT_EQ(information, "SFP");
}

TEST_F(BaseObjectTest, AnObjectIsFaultyWhenASecondLinkParameterReadsFaulty)
{
    Probe empty("Velk", -1, -1, Velk_ObjectType(-1));
    EXPECT_FALSE(empty.IsFaulty());

    Probe probe("RUS", 1, -1, Velk_ObjectType(-1));
    probe.AddStatusParam("OMS/RU/A", "A", "State", 0, FuncType(151), 1);
    probe.AddStatusParam("OMS/RU/B", "B", "Fault Status for RU", 2, FuncType(151), 1);
    probe.AddStatusParam("OMS/RU/C", "C", "Operational", 2, FuncType(151), 1);
    probe.AddStatusParam("OMS/RU/D", "D", "Power", 2, FuncType(151), 1);
    quil.values["OMS/RU/B"] = "FAULTY";
    quil.values["OMS/RU/C"] = "OK";
    quil.calls.clear();
    EXPECT_FALSE(probe.IsFaulty());
    // Parameters of kind 2 are read, "Fault Status for" ones are not; NoMore after each.
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"NoMore", "NoMore", "GetMonitorValue(151,1,OMS/RU/C)",
                                                    "NoMore", "GetMonitorValue(151,1,OMS/RU/D)", "NoMore"}));
    quil.values["OMS/RU/C"] = "FAULTY";
    quil.calls.clear();
    EXPECT_TRUE(probe.IsFaulty());
    EXPECT_EQ(quil.calls.back(), "NoMore");
    EXPECT_EQ(quil.calls.size(), 4u);
    // A read that fails ends the walk: not faulty, nothing more asked.
    quil.raiseInValue = true;
    quil.calls.clear();
    EXPECT_FALSE(probe.IsFaulty());
    EXPECT_EQ(quil.calls, (std::vector<std::string>{"NoMore", "NoMore", "GetMonitorValue(151,1,OMS/RU/C)"}));
    EXPECT_NE(NewErrors().find("m_state == dstConnected"), std::string::npos);
    ClearErrorStatus();
}

int g_lastPercent = -1;
int Progress(int percent, const CString& text)
{
    g_lastPercent = percent;
    return text == "stop" ? 1 : 0;
}

TEST_F(BaseObjectTest, ProgressGoesToTheRunningOperationsFunction)
{
    EXPECT_EQ(CBaseObject::ProgressReport(10, "go"), 0);
    CBaseObject::SetProgressFunc(Progress);
    EXPECT_EQ(CBaseObject::ProgressReport(40, "go"), 0);
    EXPECT_EQ(g_lastPercent, 40);
    CString stop = "stop";
    EXPECT_EQ(CObjectManager::ProgressReport(60, stop), prrCancel);
    EXPECT_EQ(g_lastPercent, 60);
}

// One report of a dropped link: the terminal, the settings, what runs and which links are still up.
struct DropCase
{
    const char* name;
    int terminalType;
    DWORD productionMode;
    bool operationRunning;
    bool stationUp;
    bool secondUp;
    int reason;
    // What the user sees ("" nothing), and whether the error file gets the result and reason block.
    const char* box;
    bool logged;
};

const char* const kDropped = "The Velk has been disconnected";
const std::string kReason2 =
    "The Remote Velk Over IP has been disconnected due to an internal error within the Kolm.\r\nTry again or "
    "contact support.";

TEST_F(BaseObjectTest, ADroppedLinkIsToldByTerminalModeRunningOperationAndLinks)
{
    const std::string withReason = std::string(kDropped) + "\r\n" + kReason2;
    const DropCase cases[] = {
        {"production, operation running", 0, 1, true, false, false, 2, "", false},
        {"production, with reason", 0, 1, false, false, false, 2, withReason.c_str(), false},
        {"production, no reason", 0, 1, false, true, false, -1, kDropped, false},
        {"production on a remote terminal", 1, 1, false, true, true, 2, withReason.c_str(), false},
        {"tcp/ip ignores production mode", 2, 1, true, true, false, 2, kDropped, true},
        {"station link still up", 0, 0, false, true, false, 2, kDropped, true},
        {"second link still up, no reason", 0, 0, false, false, true, -1, kDropped, false},
        {"both up", 0, 0, false, true, true, 2, "", false},
        {"both down", 0, 0, false, false, false, 2, kDropped, true},
        {"tcp/ip, both up", 2, 0, false, true, true, -1, "", false},
    };
    for (const DropCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        setenv("VELK_TERMINAL_TYPE", std::to_string(c.terminalType).c_str(), 1);
        SetProductionMode(c.productionMode);
        CBaseObject::SetProgressFunc(c.operationRunning ? Progress : nullptr);
        SetState(c.stationUp ? 5 : 2);
        quil.quilState = c.secondUp ? dstConnected : dstDisconnected;
        CBaseObject::ForgetToldDrop();
        boxes.clear();
        frame.titles.clear();
        NewErrors();
        WatchBoxes();
        CBaseObject::DisconnectedReport(c.reason);
        velk::ui::ClearScripts();
        const bool shown = *c.box != '\0';
        EXPECT_EQ(boxes, shown ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        EXPECT_EQ(frame.titles, shown ? std::vector<std::string>{""} : std::vector<std::string>{});
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("*** ERROR MESSAGE ***") != std::string::npos, c.logged) << errors;
        if (c.logged)
        {
            EXPECT_NE(errors.find(std::string(kDropped) + "\r\n" + kReason2 + "\nReason Code   2: "),
                      std::string::npos)
                << errors;
        }
    }
}

TEST_F(BaseObjectTest, ADropWithBothLinksDownIsToldOnceUntilALinkIsUpAgain)
{
    SetProductionMode(0);
    SetState(2);
    WatchBoxes(3);
    CBaseObject::DisconnectedReport(-1);
    // The second link's release of the same physical link.
    CBaseObject::DisconnectedReport(-1);
    EXPECT_EQ(boxes, std::vector<std::string>{kDropped});
    // Connected again: the next drop is told. (Connected without the station's IDB: with no objects
    // in state 5 the monitor-table pass would report its missing main unit.)
    SetState(4);
    manager->Update();
    SetState(2);
    CBaseObject::DisconnectedReport(-1);
    EXPECT_EQ(boxes, (std::vector<std::string>{kDropped, kDropped}));
    EXPECT_EQ(frame.titles.size(), 2u);
}

// The second link's release arrives while the box of the first is still open.
TEST_F(BaseObjectTest, TheReportOfTheSameDropUnderTheOpenBoxIsNotToldAgain)
{
    SetProductionMode(0);
    SetState(2);
    quil.quilState = dstConnected;
    std::vector<std::string> shown;
    velk::ui::ScriptMessageBox(
        [&](QMessageBox& box) -> std::optional<int>
        {
            shown.push_back(box.text().toStdString());
            if (shown.size() == 1)
            {
                EXPECT_EQ(frame.titles.size(), 1u) << "the title is cleared before the box";
                quil.quilState = dstDisconnected;
                CBaseObject::DisconnectedReport(-1);
            }
            return IDOK;
        });
    CBaseObject::DisconnectedReport(-1);
    velk::ui::ClearScripts();
    EXPECT_EQ(shown, std::vector<std::string>{kDropped});
    EXPECT_EQ(frame.titles, std::vector<std::string>{""});
}

} // namespace
