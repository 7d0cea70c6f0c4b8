// The managed objects: the class table, the unit each runs on (the TRX's unit, the radio unit the
// MCTR configuration names, the main unit's kind), their texts and macro maps, the progress window
// of the texts that may wait for the station, and the TRX controller's timeslot reports and
// paging-queue monitor over the scripted second link.
#include "chain_station.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/station/managed_objects.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using objects_test::CableTest;
using objects_test::UnitStationTest;

std::string ObjectName(CBaseObject& object)
{
    CString name;
    object.GetName(name);
    return name.GetString();
}

std::string Info(CBaseObject& object)
{
    CString info;
    object.GetInfo(info);
    return info.GetString();
}

std::string Macro(CBaseObject& object, const char* key)
{
    CMapStringToString map;
    object.GetMacroInfo(map);
    CString value;
    return map.Lookup(key, value) ? value.GetString() : "(none)";
}

// The progress window as the operation layer shows it: each open and close noted.
struct ProgressJournal
{
    static inline std::vector<std::string> events;
    static bool Open(const CString& title, const CString& text)
    {
        events.push_back(std::string("open ") + title.GetString() + ": " + text.GetString());
        return true;
    }
    static void Close() { events.push_back("close"); }
};

class ManagedObjectsTest : public UnitStationTest
{
protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        ProgressJournal::events.clear();
        CMO_Obj::SetInfoProgress(&ProgressJournal::Open, &ProgressJournal::Close);
    }
    void TearDown() override
    {
        CMO_Obj::SetInfoProgress(nullptr, nullptr);
        ::SetCapabilities(Kolm_CapabilitieType(30), false);
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    // A main unit and TRXs 0 and 1 (their TRUs in cabinet 1 of the model), the managed objects built
    // as on a connected station.
    void HoldConnectedStation(int cabinetType = 12)
    {
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0,
                    UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}}));
        Place(FuncType(1), 0, 1, 0, 0, 1);
        Place(FuncType(1), 1, 1, 0, 0, 2);
        SetState(5);
        manager->CreateObjects();
        ASSERT_NE(manager->GetSOTRXC_Obj(1), nullptr);
        quil.scriptMonitors = true;
        quil.quilState = dstConnected;
        quil.calls.clear();
    }
    std::string DX_Name() { return manager->GetConfigObj()->GetDX_Name(-1).GetString(); }
};

TEST_F(ManagedObjectsTest, TheClassTable)
{
    struct Row
    {
        std::unique_ptr<CMO_Obj> object;
        const char* name;
        int index;
        const char* group;
        int monitorType;
        int kind;
    };
    Row rows[] = {
        {std::make_unique<CSOCF_Obj>(), "CF", -1, "SO", 4, 25},
        {std::make_unique<CSOTRXC_Obj>(BYTE(2)), "TRXC-2", 2, "SO", 5, 18},
        {std::make_unique<CAOTX_Obj>(BYTE(2)), "TX-2", 2, "AO", 6, 3},
        {std::make_unique<CAORX_Obj>(BYTE(2)), "RX-2", 2, "AO", 7, 2},
        {std::make_unique<CAOTS_Obj>(BYTE(2), BYTE(5)), "TS5-2", 2, "AO", 13, 14},
        {std::make_unique<CAOTF_Obj>(), "TF", -1, "AO", 16, 13},
        {std::make_unique<CAOIS_Obj>(), "IS", -1, "AO", 17, 12},
        {std::make_unique<CAODP_Obj>(BYTE(3)), "DP-3", 3, "AO", 21, -1},
        {std::make_unique<CAOCON_Obj>(), "CON", -1, "AO", 22, 26},
        {std::make_unique<CAOMCTR_Obj>(BYTE(11)), "MCTR-11", 11, "AO", 34, -1},
    };
    for (Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CMO_Obj& object = *row.object;
        EXPECT_EQ(ObjectName(object), row.name);
        EXPECT_EQ(Macro(object, "Object Name"), row.name);
        EXPECT_EQ(object.GetIndex(), row.index);
        EXPECT_EQ(std::string(object.GetObjectGroup().GetString()), row.group);
        EXPECT_EQ(object.GetMonObjectKind(), row.monitorType);
        EXPECT_EQ(int(object.GetVelk_ObjectType()), row.kind);
        const CArray<StatusParamStruct*>& params = object.GetStatusParamDefs();
        ASSERT_EQ(params.GetSize(), 2);
        for (const auto& [n, name, kind] : {std::tuple{0, "Executing on", 0}, std::tuple{1, "MO State", 1}})
        {
            EXPECT_EQ(std::string(params[n]->monitorName.GetString()), name);
            EXPECT_EQ(std::string(params[n]->displayName.GetString()), name);
            EXPECT_TRUE(params[n]->shortName.IsEmpty());
            EXPECT_EQ(params[n]->kind, kind);
            EXPECT_EQ(int(params[n]->funcType), 0);
            EXPECT_EQ(params[n]->ruInstance, 0);
        }
    }
}

TEST_F(ManagedObjectsTest, ExecutingOnTheTRXsUnitOrTheMainUnitsKind)
{
    HoldConnectedStation();
    CSOTRXC_Obj& trxc = *manager->GetSOTRXC_Obj(1);
    // The kind of the TRX's unit by its cabinet's type, and the unit's own number.
    const std::string trxName =
        CConfigObj::GetTRX_Name(CabinetType(12)).GetString() + std::string(" ") +
        std::to_string(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 1})->GetIndex());
    EXPECT_EQ(std::string(trxc.GetExecutingOn(FuncType(1)).GetString()), trxName);
    EXPECT_EQ(std::string(trxc.GetExecutingOn(FuncType(0)).GetString()), DX_Name());
    // A TRX no unit holds runs nowhere; without radio units no MCTR configuration is asked.
    CAOTX_Obj unheld(BYTE(5));
    EXPECT_EQ(unheld.GetExecutingOn(FuncType(1)), "");
    EXPECT_EQ(unheld.GetExecutingOn(FuncType(151)), "");
    EXPECT_TRUE(quil.calls.empty());

    // Every text of a TRX's object names its unit; the central ones the main unit's kind.
    const std::string onTrx = "Executing on: " + trxName;
    const std::string onDx = "Executing on: " + DX_Name();
    EXPECT_EQ(Info(trxc), "MO: TRX Controller 1\r\n" + onTrx);
    EXPECT_EQ(Info(*manager->GetAOTX_Obj(1)), "MO: RF transmitter 1\r\n" + onTrx);
    EXPECT_EQ(Info(*manager->GetAORX_Obj(1)), "MO: RF receiver 1\r\n" + onTrx);
    EXPECT_EQ(Info(*manager->GetAOTS_Obj(1, 5)),
              "MO: Time Slot handler 5\r\nAssociated SO: TRXC 1\r\n" + onTrx);
    EXPECT_EQ(Info(*manager->GetSOCF_Obj()), "MO: Central Functions\r\n" + onDx);
    EXPECT_EQ(Info(*manager->GetAOTF_Obj()), "MO: Timing Function 0\r\n" + onDx);
    EXPECT_EQ(Info(*manager->GetAOIS_Obj()), "MO: Interface Switch 0\r\n" + onDx);
    EXPECT_EQ(Info(*manager->GetAOCON_Obj()), "MO: LAPD Concentrator 0\r\n" + onDx);
    EXPECT_EQ(Info(*manager->GetAODP_Obj(1)), "MO: Digital Path 1\r\n" + onDx);
    CAOMCTR_Obj mctr(BYTE(7));
    EXPECT_EQ(Info(mctr), "MO: MCTR 7\r\n" + onDx);
    EXPECT_EQ(NewErrors(), "");
}

// Built again without DeleteObjects, the first build's managed objects give way (the leak checker
// sees any left behind) and leave no started-monitor record naming them; in the state local the
// second build keeps none.
TEST_F(ManagedObjectsTest, ASecondBuildReplacesTheManagedObjects)
{
    HoldConnectedStation();
    CArray<MonitorObjStruct*>& started = *manager->GetMonitorObjects();
    for (CBaseObject* object :
         std::initializer_list<CBaseObject*>{manager->GetSOCF_Obj(), manager->GetAODP_Obj(0),
                                             manager->GetSOTRXC_Obj(1), manager->GetAOTS_Obj(1, 3)})
        manager->AddStartedMonitor(object);
    ASSERT_EQ(started.GetSize(), 4);
    manager->CreateObjects();
    EXPECT_EQ(started.GetSize(), 0);
    EXPECT_NE(manager->GetSOCF_Obj(), nullptr);
    EXPECT_NE(manager->GetAODP_Obj(1), nullptr);
    EXPECT_NE(manager->GetAOTS_Obj(1, 7), nullptr);

    SetState(2);
    manager->CreateObjects();
    EXPECT_EQ(manager->GetSOCF_Obj(), nullptr);
    EXPECT_EQ(manager->GetAOTF_Obj(), nullptr);
    EXPECT_EQ(manager->GetSOTRXC_Obj(1), nullptr);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ManagedObjectsTest, MacroMaps)
{
    HoldConnectedStation();
    const std::string onTrx =
        CConfigObj::GetTRX_Name(CabinetType(12)).GetString() + std::string(" ") +
        std::to_string(manager->GetContainingTRU_Obj(FuncId{FuncType(1), 0})->GetIndex());
    struct Case
    {
        CBaseObject* object;
        const char* name;
        const char* mo;
        const char* associated;
        std::string executing;
    };
    CAOMCTR_Obj mctr(BYTE(2));
    const Case cases[] = {
        {manager->GetSOTRXC_Obj(0), "TRXC-0", "TRX Controller 0", "(none)", onTrx},
        {manager->GetAOTX_Obj(0), "TX-0", "RF transmitter 0", "(none)", onTrx},
        {manager->GetAORX_Obj(0), "RX-0", "RF receiver 0", "(none)", onTrx},
        {manager->GetAOTS_Obj(0, 1), "TS1-0", "Time Slot handler 1", "TRXC 0", onTrx},
        {manager->GetSOCF_Obj(), "CF", "Central Functions", "(none)", DX_Name()},
        {manager->GetAOTF_Obj(), "TF", "Timing Function 0", "(none)", DX_Name()},
        {manager->GetAOIS_Obj(), "IS", "Interface Switch 0", "(none)", DX_Name()},
        {manager->GetAOCON_Obj(), "CON", "LAPD Concentrator 0", "(none)", DX_Name()},
        {manager->GetAODP_Obj(0), "DP-0", "Digital Path 0", "(none)", DX_Name()},
        {&mctr, "MCTR-2", "MCTR 2", "(none)", DX_Name()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(Macro(*c.object, "Object Name"), c.name);
        EXPECT_EQ(Macro(*c.object, "MO"), c.mo);
        EXPECT_EQ(Macro(*c.object, "Associated SO"), c.associated);
        EXPECT_EQ(Macro(*c.object, "Execute On"), c.executing);
    }
}

// The main unit's kind is the configuration's own, also where the first cabinet has another type.
TEST_F(ManagedObjectsTest, CentralFunctionsRunOnTheConfigurationsMainUnit)
{
    HoldConnectedStation();
    ASSERT_NE(manager->GetConfigObj(), nullptr);
    Place(FuncType(0), 0, 1, 0, 0, 0);
    OMS_kolm_cabinet_info_3_0_type info;
    Kolm_GetCabinetInfo_3_0(0, &info);
    info.cabinetType = BYTE(5);
    Kolm_SetCabinetInfo_3_0(0, &info);
    const std::string expected = CConfigObj::GetDX_Name(CabinetType(12)).GetString();
    EXPECT_NE(expected, std::string(CConfigObj::GetDX_Name(CabinetType(5)).GetString()));
    EXPECT_EQ(Macro(*manager->GetSOCF_Obj(), "Execute On"), expected);
}

TEST_F(ManagedObjectsTest, StatusUpdateWritesExecutingOn)
{
    HoldConnectedStation();
    int handle = 0;
    CString notStarted;
    for (CBaseObject* object : {static_cast<CBaseObject*>(manager->GetAOTS_Obj(1, 2)),
                                static_cast<CBaseObject*>(manager->GetAOIS_Obj())})
    {
        object->StartStatusMon(&handle, nullptr, nullptr, notStarted);
        object->Update();
        ASSERT_GE(object->GetStatusParams().GetSize(), 1);
        EXPECT_EQ(std::string(object->GetStatusParams()[0]->value.GetString()),
                  object == manager->GetAOIS_Obj()
                      ? DX_Name()
                      : std::string(manager->GetAOTS_Obj(1, 2)->GetExecutingOn(FuncType(1))));
        object->StopStatusMon(&handle);
    }
}

// The texts of a TRX's objects show the progress window and close it (after a raise: below).
TEST_F(ManagedObjectsTest, TheProgressWindowOfTheTRXTextsClosesOnEveryWayOut)
{
    HoldConnectedStation();
    const std::vector<std::string> shown = {"open MO: Collecting information...", "close"};
    for (CBaseObject* object : {static_cast<CBaseObject*>(manager->GetSOTRXC_Obj(0)),
                                static_cast<CBaseObject*>(manager->GetAOTX_Obj(0)),
                                static_cast<CBaseObject*>(manager->GetAORX_Obj(0)),
                                static_cast<CBaseObject*>(manager->GetAOTS_Obj(0, 3))})
    {
        SCOPED_TRACE(ObjectName(*object));
        ProgressJournal::events.clear();
        Info(*object);
        EXPECT_EQ(ProgressJournal::events, shown);
    }
    // The central objects never wait: no window.
    ProgressJournal::events.clear();
    Info(*manager->GetAOTF_Obj());
    EXPECT_TRUE(ProgressJournal::events.empty());
}

TEST_F(ManagedObjectsTest, TimeslotStatesChangeOnlyOnZero)
{
    HoldConnectedStation();
    CSOTRXC_Obj& trxc = *manager->GetSOTRXC_Obj(1);
    CAOTS_Obj& ts3 = *manager->GetAOTS_Obj(1, 3);
    struct Case
    {
        int on;
        ServiceResult answer;
        int state; // the state after, from 0
    };
    for (const Case c :
         {Case{0, srOK, 1}, Case{1, srOK, 0}, Case{0, ServiceResult(11), 0}, Case{0, srError, 0}})
    {
        SCOPED_TRACE(testing::Message() << "on " << c.on << " answer " << int(c.answer));
        ts3.SetMeasReportStatus(0);
        ts3.SetStatus(0);
        quil.reportResult = c.answer;
        EXPECT_EQ(trxc.SetMeasReports(FuncType(1), 3, c.on), c.answer);
        EXPECT_EQ(trxc.SetSSQIU(FuncType(1), 3, c.on), c.answer);
        EXPECT_EQ(ts3.GetMeasReportStatus(), c.state);
        EXPECT_EQ(ts3.GetStatus(), c.state);
    }
    EXPECT_EQ(quil.calls.back(), "SetSSQIU(1,1,3,0)");

    // Switching all on marks the timeslots on only when the station did it.
    for (const ServiceResult answer : {srError, srOK})
    {
        manager->GetAOTS_Obj(1, 0)->SetMeasReportStatus(1);
        manager->GetAOTS_Obj(1, 7)->SetStatus(1);
        quil.reportResult = answer;
        trxc.TurnOnAllMeasReport();
        trxc.TurnOnAllSSQIU();
        CArray<int> meas, ssqiu;
        trxc.GetMeasReportStatus(meas);
        trxc.GetSSQIU_Status(ssqiu);
        ASSERT_EQ(meas.GetSize(), 8);
        ASSERT_EQ(ssqiu.GetSize(), 8);
        EXPECT_EQ(meas[0], answer == srOK ? 0 : 1);
        EXPECT_EQ(ssqiu[7], answer == srOK ? 0 : 1);
        EXPECT_EQ(manager->IsAnyMeasurementReportDisabled(1), answer != srOK);
    }
    EXPECT_EQ(quil.calls.back(), "EnableAllSSQIU(1,1)");
}

// ---- The paging-queue monitor ----

struct PQ_Client
{
    static inline std::vector<std::string> texts;
    static inline std::vector<std::string> stops;
    static void Update(void* handle, const CString& text)
    {
        texts.push_back(std::string(static_cast<const char*>(handle)) + "|" + text.GetString());
    }
    static void Stop(void* handle) { stops.push_back(static_cast<const char*>(handle)); }
};

char g_viewA[] = "A";
char g_viewB[] = "B";

class PagingQueueTest : public ManagedObjectsTest
{
protected:
    void SetUp() override
    {
        ManagedObjectsTest::SetUp();
        PQ_Client::texts.clear();
        PQ_Client::stops.clear();
        HoldConnectedStation();
        trxc = manager->GetSOTRXC_Obj(1);
        // The definitions the monitor object table gave it make way for each test's own.
        trxc->ClearQuil_PQ_StatusParam();
    }
    void Define(const char* name, const char* shortName, const char* label)
    {
        trxc->AddStatusParam(name, shortName, label, 2, FuncType(1), 1);
    }
    ServiceResult Start(char* client)
    {
        return trxc->StartPagingQueueMon(client, &PQ_Client::Update, &PQ_Client::Stop);
    }
    std::vector<std::string> Calls(const char* lead)
    {
        std::vector<std::string> found;
        for (const std::string& call : quil.calls)
            if (call.rfind(lead, 0) == 0)
                found.push_back(call);
        return found;
    }
    CSOTRXC_Obj* trxc = nullptr;
};

TEST_F(PagingQueueTest, StartsWhatTheStationOffersByNameOrShortName)
{
    Define("TFS/CCH/discarded_pagings", "T8", "Number of discarded pagings");
    Define("TFS/CCH/PQ_length", "T12", "Length of PQ");
    Define("TFS/CCH/no_of_PGs", "T11", "Number of paging groups");
    // Without short monitors the TRX's group is listed once.
    quil.offered["TFS/CCH"] = {"TFS/CCH/discarded_pagings", "T12"};
    EXPECT_EQ(Start(g_viewA), srOK);
    EXPECT_EQ(Calls("GetMonitorList"), (std::vector<std::string>{"GetMonitorList(1,1,TFS/CCH)"}));
    EXPECT_EQ(Calls("StartMonitor"), (std::vector<std::string>{"StartMonitor(1,1,TFS/CCH/discarded_pagings)",
                                                               "StartMonitor(1,1,T12)"}));
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 1);

    // A report: the parameter offered under its short name takes the value; the whole TRX's text.
    trxc->Quil_MonitorReport(g_viewA, "T12", "Length of PQ = 12  ");
    ASSERT_EQ(PQ_Client::texts.size(), 1u);
    EXPECT_EQ(PQ_Client::texts[0], "A|Number of discarded pagings: \r\nLength of PQ:12\r\n");

    // The last client leaves: one stop for each started parameter.
    quil.calls.clear();
    trxc->StopPagingQueueMonitor(g_viewA);
    EXPECT_EQ(Calls("StopMonitor").size(), 2u);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(PagingQueueTest, ShortMonitorsCancelAndNothingOffered)
{
    Define("TFS/CCH/discarded_pagings", "T8", "Number of discarded pagings");
    Define("TFS/CCH/TN2/discarded_pagings", "T8-2", "Number of discarded pagings");
    ::SetCapabilities(Kolm_CapabilitieType(30), true);
    // With short monitors every definition's short name is checked against the unit's list.
    quil.offered[""] = {"T8-2"};
    EXPECT_EQ(Start(g_viewA), srOK);
    EXPECT_EQ(Calls("GetMonitorList").size(), 2u);
    EXPECT_EQ(Calls("StartMonitor"), (std::vector<std::string>{"StartMonitor(1,1,T8-2)"}));
    trxc->StopPagingQueueMonitor(g_viewA);

    // The user cancels the list: 2, the client is gone and nothing starts.
    quil.calls.clear();
    quil.listResult = ServiceResult(2);
    EXPECT_EQ(Start(g_viewA), ServiceResult(2));
    EXPECT_TRUE(Calls("StartMonitor").empty());
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);

    // The station offers none of them: 25.
    quil.listResult = srOK;
    quil.offered[""] = {"OTHER"};
    EXPECT_EQ(Start(g_viewA), srError);
    EXPECT_TRUE(Calls("StartMonitor").empty());
    trxc->StopPagingQueueMonitor(g_viewA);
    EXPECT_TRUE(Calls("StopMonitor").empty());
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);

    // Definitions that do not address the TRX are never offered.
    trxc->ClearQuil_PQ_StatusParam();
    trxc->AddStatusParam("TFS/CCH/PQ_length", "T12", "Length of PQ", 2, FuncType(0), 1);
    quil.calls.clear();
    EXPECT_EQ(Start(g_viewA), srError);
    EXPECT_TRUE(Calls("GetMonitorList").empty());
}

TEST_F(PagingQueueTest, TheTextByTimeslotAndTheFormats)
{
    Define("TFS/CCH/PQ_length", "T12", "Length of PQ");
    Define("TFS/CCH/discarded_edrx_pages", "T15", "Discarded edrx pages");
    Define("TFS/CCH/TN4/PQ_length", "T12-4", "Length of PQ");
    quil.offered["TFS/CCH"] = {"T12", "T15", "T12-4"};
    ASSERT_EQ(Start(g_viewA), srOK);
    trxc->Quil_MonitorReport(g_viewA, "T15", "Discarded pages = 3 ");
    trxc->Quil_MonitorReport(g_viewA, "T12-4", "7");
    ASSERT_EQ(PQ_Client::texts.size(), 2u);
    EXPECT_EQ(PQ_Client::texts[1], "A|PQ Status for timeslot number 0:\r\n  Length of PQ: \r\n"
                                   "  Discarded edrx pages: Discarded pages = 3\r\n"
                                   "\r\nPQ Status for timeslot number 4:\r\n  Length of PQ: 7\r\n");
    // A name no parameter has changes nothing and tells no one.
    trxc->Quil_MonitorReport(g_viewA, "T99", "1");
    EXPECT_EQ(PQ_Client::texts.size(), 2u);
    trxc->StopPagingQueueMonitor(g_viewA);

    struct Format
    {
        const char* label;
        const char* value;
        const char* shown;
    };
    for (const Format f :
         {Format{"Length of PQ", "Length of PQ = 12 \t", " 12"}, Format{"Length of PQ", "12 ", "12"},
          Format{"Number of discarded pagings", "Discarded pagings = 4", " 4"},
          Format{"The maximum pagings in PQ", "Max pagings in PQ = 5", " 5"},
          Format{"The maximum pagings in PQ ever", "Max pagings in PQ ever =6", "6"},
          Format{"Number of paging groups", "No of Paging Groups = 9", " 9"},
          Format{"Number of paging groups", "Length of PQ = 9", "Length of PQ = 9"},
          Format{"Messages in edrx PQ", "Messages = 2  ", "Messages = 2"}})
        EXPECT_EQ(std::string(CSOTRXC_Obj::FormatPQ_MonitorResult(f.label, f.value).GetString()), f.shown)
            << f.label << " / " << f.value;

    // Without parameters: the fallback, else "Nothing to report".
    CSOTRXC_Obj empty(BYTE(0));
    empty.UpdatePQ_StatusMon(0, "x");
    EXPECT_EQ(PQ_Client::texts.size(), 2u);
}

// A second client shares the running monitor and gets the text at once; the monitors stop with the
// last client, under the handle they were started with.
TEST_F(PagingQueueTest, ASecondClientSharesTheRunningMonitor)
{
    Define("TFS/CCH/PQ_length", "T12", "Length of PQ");
    quil.offered["TFS/CCH"] = {"T12"};
    ASSERT_EQ(Start(g_viewA), srOK);
    trxc->Quil_MonitorReport(g_viewA, "T12", "3");
    quil.calls.clear();
    EXPECT_EQ(Start(g_viewB), srOK);
    EXPECT_TRUE(quil.calls.empty());
    EXPECT_EQ(PQ_Client::texts.back(), "B|Length of PQ: 3\r\n");
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 2);
    trxc->Quil_MonitorReport(g_viewA, "T12", "4");
    EXPECT_EQ(PQ_Client::texts.size(), 4u);

    trxc->StopPagingQueueMonitor(g_viewA);
    EXPECT_TRUE(Calls("StopMonitor").empty());
    trxc->Quil_MonitorReport(g_viewA, "T12", "5");
    EXPECT_EQ(PQ_Client::texts.back(), "B|Length of PQ: 5\r\n");
    int stopped = 0;
    quil.insideStop = [&] { ++stopped; };
    trxc->StopPagingQueueMonitor(g_viewB);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    quil.insideStop = nullptr;
}

// Every client is told to stop and dropped; with the link down no stop goes out, and the flag does
// not outlive the sweep: a later monitor's stop is sent again.
TEST_F(PagingQueueTest, StopAllMonitorsTellsEveryClientAndTheLinkFlagIsCleared)
{
    Define("TFS/CCH/PQ_length", "T12", "Length of PQ");
    quil.offered["TFS/CCH"] = {"T12"};
    ASSERT_EQ(Start(g_viewA), srOK);
    ASSERT_EQ(Start(g_viewB), srOK);
    quil.calls.clear();
    trxc->StopAllMonitors(true, true, false);
    EXPECT_EQ(PQ_Client::stops, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(Calls("StopMonitor").empty());
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    // The clients are no longer registered.
    trxc->StopPagingQueueMonitor(g_viewA);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);

    ASSERT_EQ(Start(g_viewA), srOK);
    quil.calls.clear();
    trxc->StopPagingQueueMonitor(g_viewA);
    EXPECT_EQ(Calls("StopMonitor").size(), 1u);
    EXPECT_EQ(NewErrors(), "");
}

// ---- Radio units: the unit the MCTR configuration gives the TRX ----

class RadioUnitExecutingOnTest : public CableTest
{
protected:
    void SetUp() override
    {
        CableTest::SetUp();
        CMO_Obj::SetInfoProgress(&ProgressJournal::Open, &ProgressJournal::Close);
    }
    void TearDown() override
    {
        CMO_Obj::SetInfoProgress(nullptr, nullptr);
        quil.insideStart = nullptr;
        CableTest::TearDown();
    }
};

TEST_F(RadioUnitExecutingOnTest, TheRadioUnitOfTheTRXsMCTR)
{
    HoldRadios({{1, 0}});
    SetState(5);
    manager->CreateObjects();
    ASSERT_EQ(manager->GetNoOfRU(FuncType(151)), 3);
    CRUS_Obj* const rus = manager->GetRUS_Obj(2);
    ASSERT_NE(rus, nullptr);
    rus->AddFuncId(FuncType(153), 1);
    quil.scriptMonitors = true;
    quil.quilState = dstConnected;
    quil.offered[""] = {"O16"};
    CKolm_Obj* const kolm = manager->GetKolmObj();
    // The station answers the allocation monitor's start with its report: TRX 0 runs on MCTR 1.
    quil.insideStart = [kolm]
    {
        kolm->StoreMCTR_Configuration(
            "TRX to MCTR Mapping: 1,-,-,-,-,-,-,-,-,-,-,-\n*0.1dBm: 430,-,-,-,-,-,-,-,-,-,-,-\n"
            "mwatt: -,-,-,-,-,-,-,-,-,-,-,-");
    };
    CAOTX_Obj tx(BYTE(0));
    EXPECT_EQ(tx.GetExecutingOn(FuncType(151)), ObjectName(*rus).c_str());
    // A TRX beyond the record's twelve has no MCTR.
    CAOTX_Obj beyond(BYTE(12));
    EXPECT_EQ(beyond.GetExecutingOn(FuncType(151)), "");
    ExpectNoErrors();

    // The second link fails while the unit is looked up: the text stops there, the window closes.
    manager->StopAllMonitors(1);
    quil.insideStart = [] { VELK_RAISE("link lost"); };
    ProgressJournal::events.clear();
    CString text;
    tx.GetInfo(text);
    EXPECT_EQ(text, "MO: RF transmitter 0\r\nExecuting on: ");
    EXPECT_EQ(ProgressJournal::events,
              (std::vector<std::string>{"open MO: Collecting information...", "close"}));
    EXPECT_NE(NewErrors().find("link lost"), std::string::npos);
    ClearErrorStatus();

    // No configuration with MCTRs in any attempt: the station offers no allocation monitor and the
    // IDB's record holds none.
    SetState(2);
    Kolm_MCTR_Configuration none{};
    Kolm_MCTR_Configuration previous{};
    kolm->SetMCTR_Configuration(none, previous);
    SetState(5);
    Kolm_MCTR_Configuration held;
    ASSERT_EQ(manager->GetApp()->GetKolm_MCTR_Configuration(held), srOK);
    ASSERT_EQ(held.value[0] + held.value[25], 0u);
    manager->StopAllMonitors(1);
    quil.insideStart = nullptr;
    quil.offered[""] = {};
    quil.calls.clear();
    {
        // Deleting an object drops the monitor lists the terminal keeps of the units.
        CAOTF_Obj dropLists;
    }
    EXPECT_EQ(tx.GetExecutingOn(FuncType(151)), CMO_Obj::kUndefinedMCTR);
    // One attempt per radio unit.
    EXPECT_EQ(quil.calls, std::vector<std::string>(3, "GetMonitorList(0,0,)"));
    ExpectNoErrors();
}

} // namespace
