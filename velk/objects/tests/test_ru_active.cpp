// The active and passive unit bases on the real kolm: every naming rule of the active units, both
// inventory texts, the hardware information of a passive unit, and the reset of a support-system unit
// stopping exactly the monitors that unit serves.
#include "unit_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kTRU = FuncType(1);
constexpr FuncType kPSU = FuncType(5);
constexpr FuncType kRUS = FuncType(151);
constexpr FuncType kREG = FuncType(158);

class ActiveUnitTest : public UnitStationTest
{
protected:
    // The station's cabinets, transceivers 0 to 3, radio units 0 and 1 (named "Xeno_RU" and "Yaro"),
    // three PSUs named as given, a fan.
    void HoldUnits(int cabinetType, OMS_kolm_struct_rev_type rev, const char* psu0, const char* psu1)
    {
        // Each added unit is a record kind, a record number, a function type and an instance.
        // Record numbers start at 1 where instances start at 0, and the radio units take 5 and 6,
        // so the SetType calls below must use the record number: 5 is radio unit 0, and PSU record
        // 2 is PSU 1.
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        for (BYTE n = 0; n < 4; ++n)
            units.push_back({KindOf(kTRU), 1 + n, kTRU, n});
        units.push_back({KindOf(kRUS), 5, kRUS, 0});
        units.push_back({KindOf(kRUS), 6, kRUS, 1});
        for (BYTE n = 0; n < 3; ++n)
            units.push_back({KindOf(kPSU), 1 + n, kPSU, n});
        HoldStation(cabinetType, 34, rev, units);
        // The using-declaration makes SetType callable from outside the test class hierarchy,
        // without creating an IdbTest object.
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        // The types go into the IDB that HoldStation has just loaded, so these calls have to
        // follow it. The two radio units get different names so that a name in a golden text tells
        // which of them was used.
        Namer::SetType(*global_IDB, KindOf(kRUS), 5, "Xeno_RU");
        Namer::SetType(*global_IDB, KindOf(kRUS), 6, "Yaro");
        Namer::SetType(*global_IDB, KindOf(kPSU), 1, psu0);
        Namer::SetType(*global_IDB, KindOf(kPSU), 2, psu1);
    }

    // Puts the name and the object group on one line, so that each golden line covers both rules
    // for a unit.
    static std::string Shown(CRU_ActiveObj& unit)
    {
        CString name;
        unit.GetName(name);
        return std::string(name.GetString()) + " | " + unit.GetObjectGroup().GetString();
    }
};

TEST_F(ActiveUnitTest, EveryNamingRuleOfTheActiveUnits)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        FuncType funcType;
        int instance;
        int transceivers; // FuncType-1 functions of the unit
    } const cases[] = {
        {"type 12, TRU 2", 12, oms_kolm_struct_rev_55_0, kTRU, 2, 1},
        {"type 12, TRU 3", 12, oms_kolm_struct_rev_55_0, kTRU, 3, 1},
        {"type 12, RUS 1", 12, oms_kolm_struct_rev_55_0, kRUS, 1, 0},
        {"type 32, TRU 1", 32, oms_kolm_struct_rev_55_0, kTRU, 1, 1},
        {"type 41, TRU 0", 41, oms_kolm_struct_rev_55_0, kTRU, 0, 1},
        {"type 50, RUS 1", 50, oms_kolm_struct_rev_55_0, kRUS, 1, 0},
        {"type 53, RUS 1, 55:0", 53, oms_kolm_struct_rev_55_0, kRUS, 1, 0},
        {"type 53, RUS 1, 34:0", 53, oms_kolm_struct_rev_34_0, kRUS, 1, 0},
        {"type 53, RUS 0, 34:0", 53, oms_kolm_struct_rev_34_0, kRUS, 0, 0},
        {"type 53, RUS 1, 35:0", 53, oms_kolm_struct_rev_35_0, kRUS, 1, 0},
        {"type 2, TRU 0", 2, oms_kolm_struct_rev_55_0, kTRU, 0, 1},
        {"type 2, TRU 0 double", 2, oms_kolm_struct_rev_55_0, kTRU, 0, 2},
        {"type 2, PSU 0", 2, oms_kolm_struct_rev_55_0, kPSU, 0, 0},
        {"type 2, PSU 1", 2, oms_kolm_struct_rev_55_0, kPSU, 1, 0},
        {"type 2, PSU 2", 2, oms_kolm_struct_rev_55_0, kPSU, 2, 0},
    };
    std::string names;
    for (const Case& c : cases)
    {
        HoldUnits(c.cabinetType, c.rev, "CAB_Kevo", "SUP_X");
        // The comparison relies on the revision enumerators rising with the revision. Of the type
        // 53 rows, those at 55:0 and 35:0 get the group and those at 34:0 do not.
        if (c.cabinetType == 53 && c.rev >= oms_kolm_struct_rev_35_0)
        {
            // Radio units 0 and 1 in one group share their number (the IDBs before 35:0 have no groups).
            REG_ConfigurationType reg;
            reg.noOfGroups = 1;
            reg.groups[0].noOfUnits = 2;
            reg.groups[0].units[0] = FuncId{kRUS, 0};
            reg.groups[0].units[1] = FuncId{kRUS, 1};
            // ASSERT, because a row whose group was not stored would be named by another rule and
            // only confuse the golden text.
            ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK) << c.name;
        }
        CRU_ActiveObj unit("UNIT", c.instance, c.funcType, -1, Velk_ObjectType(-1));
        // The double unit gets transceivers 0 and 1, counted up from its instance. The radio unit
        // and PSU rows add no function at all, so their names have to come from the type and
        // instance given to the constructor.
        for (int t = 0; t < c.transceivers; ++t)
            unit.AddFuncId(kTRU, BYTE(c.instance + t));
        names += std::string(c.name) + ": " + Shown(unit) + "\r\n";
    }
    // A logical id shorter than the model's place gives what it has.
    HoldUnits(2, oms_kolm_struct_rev_55_0, "CAB", "SUP");
    // PSU 0 again on cabinet type 2, now with the logical id "CAB" in place of "CAB_Kevo".
    CRU_ActiveObj cab("UNIT", 0, kPSU, -1, Velk_ObjectType(-1));
    names += std::string("short CAB: ") + Shown(cab) + "\r\n";
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(names, "active_names.txt");
}

TEST_F(ActiveUnitTest, ARadioGroupIsNamedByItsFirstRadioUnit)
{
    HoldUnits(53, oms_kolm_struct_rev_55_0, "PSU", "PSU");
    REG_ConfigurationType reg;
    // Groups 2 to 5 count as present but are given no units here.
    reg.noOfGroups = 6;
    // Group 0: a CDU first, then radio units 1 and 0; group 1: no radio unit.
    reg.groups[0].noOfUnits = 3;
    reg.groups[0].units[0] = FuncId{FuncType(4), 0};
    // Radio unit 1 stands before radio unit 0 on purpose: the first in the list and the lowest
    // number then give different names, "Yaro" and "Xeno_RU".
    reg.groups[0].units[1] = FuncId{kRUS, 1};
    reg.groups[0].units[2] = FuncId{kRUS, 0};
    reg.groups[1].noOfUnits = 1;
    reg.groups[1].units[0] = FuncId{FuncType(4), 1};
    ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
    std::string names;
    // Group 0 has radio units, 1 has none, 5 is the last one within the count of 6, 6 is the first
    // beyond it and 200 lies far outside.
    for (const int group : {0, 1, 5, 6, 200})
    {
        CRU_ActiveObj unit("REG", group, kREG, -1, Velk_ObjectType(-1));
        names += "REG " + std::to_string(group) + ": " + Shown(unit) + "\r\n";
    }
    EXPECT_GOLDEN(names, "reg_names.txt");
}

TEST_F(ActiveUnitTest, BothInventoryTexts)
{
    HoldStation(12, 34);
    Place(FuncType(12), 0, 1, 0, 2, 5);
    // The cabinet's own function is placed in rack 9 with shelf and slot 255, unlike the fan,
    // which has a real shelf and slot.
    Place(FuncType(7), 1, 1, 9, 255, 255);
    std::string texts;
    // Takes the common base class, so passive, cabinet and active objects all go through the same
    // call, each with a text that already has content.
    const auto add = [&](const char* name, CRU_Obj& unit)
    {
        CString text("before\r\n");
        unit.GetInventoryInfo(text);
        texts += std::string("== ") + name + "\r\n" + text.GetString();
    };
    CFAN_Obj fan(0);
    fan.AddFuncId(FuncType(12), 0);
    add("passive fan", fan);
    CCabinetObj cabinet(1);
    cabinet.AddFuncId(FuncType(7), 1);
    add("cabinet", cabinet);
    struct Typer : IdbTest
    {
        using IdbTest::SetType;
    };
    // The same cabinet object is asked again after only its IDB record has changed, so a
    // difference between the two cabinet sections comes from the record and not from the object.
    Typer::SetType(*global_IDB, dbh_PassiveFunction, 2, "CABINET", 1);
    add("cabinet of an external radio unit", cabinet);
    // Uses the same function as the passive fan above, type 12 instance 0, so a difference between
    // the two texts is due to the active class.
    CRU_ActiveObj active("UNIT", 0, FuncType(12), -1, Velk_ObjectType(-1));
    active.AddFuncId(FuncType(12), 0);
    add("active", active);
    // Differs from the active unit before it only in its name and its object type, 33.
    CRU_ActiveObj ecm("ECM", 0, FuncType(12), -1, Velk_ObjectType(33));
    ecm.AddFuncId(FuncType(12), 0);
    add("ECM", ecm);
    // GetInfo is the inventory text.
    CString info;
    fan.GetInfo(info);
    EXPECT_NE(info.Find("HW Info:"), -1);
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(texts, "inventory_texts.txt");
}

TEST_F(ActiveUnitTest, APassiveUnitReadsAndWritesItsHardwareInformation)
{
    HoldStation(12, 34);
    CRU_PassiveObj unit("UNIT", 0, FuncType(12), -1, Velk_ObjectType(-1));
    CString product("p"), revision("r"), serial("s"), comment("c");
    // Both directions need at least one function: reading takes the information from the function
    // list and writing goes to it, so an empty list is an error and not an empty success.
    EXPECT_EQ(unit.GetHW_Info(product, revision, serial, comment), srError);
    EXPECT_EQ(unit.SetHW_Info("A", "B", "C", "D"), srError);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    // The two errors above were provoked; they are cleared so that the check at the end sees only
    // new ones.
    ClearErrorStatus();
    unit.AddFuncId(FuncType(12), 0);
    unit.AddFuncId(FuncType(32), 2);
    EXPECT_EQ(unit.SetHW_Info("KRC 1/1", "R1A", "X123", "NEW"), srOK);
    // The information is read back from the application for each function, past the unit, which
    // proves that one SetHW_Info wrote both of them.
    for (const FuncId& id : {FuncId{FuncType(12), 0}, FuncId{FuncType(32), 2}})
    {
        CString type;
        ASSERT_EQ(app->GetHW_Info(id.funcType, id.instance, product, revision, serial, comment, type), srOK);
        EXPECT_EQ(product + "/" + revision + "/" + serial + "/" + comment, "KRC 1/1/R1A/X123/NEW");
    }
    // Emptied first, because the strings still hold the expected values from the loop and a getter
    // that wrote nothing would otherwise pass.
    product = revision = serial = comment = "";
    EXPECT_EQ(unit.GetHW_Info(product, revision, serial, comment), srOK);
    EXPECT_EQ(product + "/" + revision + "/" + serial + "/" + comment, "KRC 1/1/R1A/X123/NEW");
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ActiveUnitTest, ResetIsNotSupportedByTheBase)
{
    HoldStation(12, 34);
    CCU_Obj cu(0);
    CTXU_Obj txu(0);
    CRU_MainObj main("DXU", 0, FuncType(0), 1, Velk_ObjectType(0));
    // The list type is spelled out because the three addresses have different pointer types, from
    // which a plain braced list could not be deduced.
    for (CRU_ActiveObj* unit : std::initializer_list<CRU_ActiveObj*>{&cu, &txu, &main})
        EXPECT_FALSE(unit->ResetSupported());
    ClearErrorStatus();
}

} // namespace

namespace
{

// Notes which objects had their second-link monitors stopped, in order.
std::vector<std::string> g_stopped;

// Stands in for a monitored object. It notes the request to stop instead of carrying it out, and
// it owns the monitors added by Started.
struct Watched : CRU_ActiveObj
{
    Watched(const char* name, int index, Velk_ObjectType kind) : CRU_ActiveObj(name, index, kPSU, -1, kind) {}
    void StopAllMonitors(bool secondLink, bool linkMonitorsStopped, bool direct) override
    {
        // The entry is the object's name with its index, then the three flags as digits:
        // "BYPARAM-1 100" means second link yes, link monitors already stopped no, direct no.
        g_stopped.push_back(std::string(m_name.GetString()) + (secondLink ? " 1" : " 0") +
                            (linkMonitorsStopped ? "1" : "0") + (direct ? "1" : "0"));
    }
    // A second-link monitor started on the parameter.
    void Started(const CString& parameter)
    {
        // The list holds raw pointers, and so does the monitor's list of names; the destructor
        // below frees both.
        auto* monitor = new Quil_MonitorStruct();
        monitor->names.Add(new CString(parameter));
        GetQuil_MonitorList().Add(monitor);
    }
    ~Watched() override
    {
        CArray<Quil_MonitorStruct*>& monitors = GetQuil_MonitorList();
        for (INT_PTR i = 0; i < monitors.GetSize(); ++i)
        {
            // The names go before the structure that holds their pointers.
            for (INT_PTR n = 0; n < monitors[i]->names.GetSize(); ++n)
                delete monitors[i]->names[n];
            delete monitors[i];
        }
        // Emptied so that the base class destructor, which runs next, finds no deleted monitors in
        // the list.
        monitors.RemoveAll();
    }
};

TEST_F(ActiveUnitTest, ResettingASupportSystemUnitStopsExactlyTheMonitorsItServes)
{
    std::vector<idb_builder::Unit> units = objects_test::StationUnits();
    units.push_back({dbh_MainFunction, 1, FuncType(0), 0});
    HoldStation(53, 34, oms_kolm_struct_rev_55_0, units);
    // A monitor of the table that the objects below start, bound to the support-system units.
    const InternalNameStruct& row = (*g_monitorObjectTable.InternalNameList())[1];
    // A row may have no internal name; its monitor path then serves as the parameter.
    const CString parameter = row.internalName.IsEmpty() ? row.monitorPath : row.internalName;
    // Binds the parameter to unit 1 for the object of type 7 with index 4, and in the next line to
    // unit 0 for index 5. The same parameter thus belongs to different support-system units,
    // depending on the object that started it.
    g_monitorObjectTable.AddElement(parameter, Velk_ObjectType(7), 4, FuncType(2), 1);
    g_monitorObjectTable.AddElement(parameter, Velk_ObjectType(7), 5, FuncType(2), 0);

    // Found through its status parameter, which is read over the second link from type 2 instance
    // 1, the unit being reset.
    Watched byParameter("BYPARAM", 1, Velk_ObjectType(6));
    byParameter.GetStatusParams().Add(new StatusParamStruct{"OMS/X", "", "x", 2, FuncType(2), 1, ""});
    // Has no status parameter; only its started monitor and the table row for index 4 tie it to
    // unit 1.
    Watched byMonitor("BYMONITOR", 4, Velk_ObjectType(7));
    byMonitor.Started(parameter);
    // Must keep running. Each of its ties misses in one respect: the monitor and the first
    // parameter belong to unit 0, and the second parameter names unit 1 but is read from the
    // station.
    Watched other("OTHER", 5, Velk_ObjectType(7));
    other.Started(parameter); // served by support-system unit 0
    other.GetStatusParams().Add(new StatusParamStruct{"OMS/Y", "", "y", 2, FuncType(2), 0, ""});
    other.GetStatusParams().Add(
        new StatusParamStruct{"OMS/Z", "", "z", 1, FuncType(2), 1, ""}); // a station one
    Watched unit("SSU", 1, Velk_ObjectType(16));
    unit.AddFuncId(FuncType(2), 1);
    // The unit itself is registered third of four, yet the expected order has it last: the objects
    // it serves are stopped in the order of registration and its own monitors after them.
    for (CBaseObject* started : std::initializer_list<CBaseObject*>{&other, &byParameter, &unit, &byMonitor})
        manager->GetMonitorObjects()->Add(new MonitorObjStruct{started});

    g_stopped.clear();
    // No link: the station refuses the reset after the monitors are stopped.
    EXPECT_NE(unit.ResetSupportSystemUnit(), srOK);
    EXPECT_EQ(g_stopped, (std::vector<std::string>{"BYPARAM-1 100", "BYMONITOR-4 100", "SSU-1 100"}));
    ClearErrorStatus();
    MSG message;
    // Takes a WM_QUIT out of the message queue, if the failed reset left one, so that it cannot
    // end a later message loop.
    PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);

    // A connected station gets the reset of the unit (request 93) after the same monitors stopped,
    // and its refusal is the answer.
    NewErrors();
    ConnectStationHoldingTheIdb();
    // Counted after connecting, since connecting may send requests of its own; exactly one more is
    // expected from the reset.
    const size_t before = station.Requests().size();
    g_stopped.clear();
    EXPECT_EQ(unit.ResetSupportSystemUnit(), srOK);
    EXPECT_EQ(g_stopped, (std::vector<std::string>{"BYPARAM-1 100", "BYMONITOR-4 100", "SSU-1 100"}));
    const std::vector<idb_builder::Bytes> requests = station.Requests();
    ASSERT_EQ(requests.size(), before + 1);
    // The request number is followed by the function type and the instance of the unit: type 2,
    // instance 1.
    EXPECT_EQ(requests.back(), (idb_builder::Bytes{93, 2, 1}));
    station.SetResult(93, 16);
    EXPECT_NE(unit.ResetSupportSystemUnit(), srOK);
    const std::string errors = NewErrors();
    // A refusal is handed back as the result and must not also be raised as an error.
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);
    // The table is global, so the two rows added above would otherwise stay for later tests.
    g_monitorObjectTable.ClearMonitorObjectList();
    CArray<MonitorObjStruct*>& records = *manager->GetMonitorObjects();
    // Only the records are deleted; the objects they point to are locals of this test. The list is
    // emptied as well, because the manager must not keep pointers to objects that are about to go
    // out of scope.
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

} // namespace
