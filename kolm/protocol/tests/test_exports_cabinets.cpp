// The exports of expected units and dependency ways, of the station's hardware and software
// information and of the cabinet and site elements: every export's guards from one table, then what
// each kind of export reads, sends and writes, against the real in-memory IDB and a scripted link.
#include "export_fixture.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/protocol/exports_cabinets.h"
#include "kolm/protocol/exports_unit_guards.h"

#include <cstring>
#include <set>

namespace kolmtest
{
namespace
{

namespace G = kolm::unit_guards;

constexpr char kIdle[] = "global_function == oms_kolm_operation_no";

constexpr FuncType kTRX = FuncType(1);
constexpr FuncType kBFU = FuncType(6);
constexpr FuncType kBattery = FuncType(13);

// The states each guard text admits, written out on their own so that the texts are checked against them.
std::set<OMS_kolm_velk_state_type> Admits(const char* text)
{
    const std::pair<const char*, std::set<OMS_kolm_velk_state_type>> rows[] = {
        {G::G1, {L, CL, C}}, {G::G2, {L, CL, C}},  {G::G3, {CN, CL, C}}, {G::G4, {CL, C}},
        {G::G5, {L, CL, C}}, {G::G6, {CN, CL, C}}, {G::G8, {C}},         {G::G9, {L, CL, C}},
        {G::G12, {L, C}},    {G::G13, {L, C}},
    };
    for (const auto& [guard, states] : rows)
        if (guard == text)
            return states;
    ADD_FAILURE() << "no states for " << text;
    return {};
}

class CabinetExportsTest : public ExportTest
{
protected:
    void SetUp() override
    {
        FillGeneralTablesOnce();
        ExportTest::SetUp();
    }

    // The IDB's assembly notes of the load are left out of what a test looks at.
    void UseIdb(CDBH_IDB_Obj* idb)
    {
        delete global_IDB;
        global_IDB = idb;
        NewErrors();
    }

    // What the error file gained since the last call, the error status cleared again.
    std::string NewErrors()
    {
        const std::string added = ExportTest::NewErrors();
        ClearErrorStatus();
        return added;
    }

    // Puts cabinet 0 into the configuration identity with the cabinet type.
    static void SetCabinet0(BYTE cabinetType)
    {
        const BYTE one = 1;
        global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0->Bound().Write(
            DBH_ConfigId_3_0::Number_of_Entries.offset, 1, &one);
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = cabinetType;
        global_IDB->SetCabinetInfo_3_0(0, &info);
    }
};

struct Row
{
    const char* name;
    std::function<int()> call;
    const char* stateText = nullptr; // null: no state guard
    bool idle = false;
    bool idleFirst = false;
    const char* revisionText = nullptr; // null: no revision gate
    bool revisionFirst = false;
    int failure = 12;
};

TEST_F(CabinetExportsTest, EveryExportGuardsInItsOwnOrder)
{
    using Detected = CArray<DetectedHW_Info, const DetectedHW_Info&>;
    CArray<FuncId, FuncId> exp, prep;
    OMS_kolm_dep_way_type* way = nullptr;
    OMS_kolm_dep_RU_list_type* dependants = nullptr;
    const BYTE emptyList[1] = {0};
    auto* expList = reinterpret_cast<OMS_kolm_exp_RU_dep_list_type*>(const_cast<BYTE*>(emptyList));
    auto* prepList = reinterpret_cast<OMS_kolm_prep_RU_dep_list_type*>(const_cast<BYTE*>(emptyList));
    Detected detected;
    CArray<HW_ProdName, const HW_ProdName&> prodNames;
    CArray<HW_MarketName, const HW_MarketName&> marketNames;
    CArray<RUS_HW_Info, const RUS_HW_Info&> rusHw;
    RUS_SW_Info rusSw;
    ExtRUS_SW_Info extRusSw;
    Kolm_SW_Information sw;
    CArray<RU_Frequency, const RU_Frequency&> frequencies;
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&> uchc;
    RXPathImbalanceHistogram histogram;
    CStringArray names;
    CByteArray ids;
    SpecificDynamic_EC_Parameters dynamic;
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> capabilities;
    OMS_kolm_cabinet_info_3_0_type cabinet;
    CString file((settingsDir + "/none.dbb").c_str());
    CString noFile;
    BYTE profile = 0;
    CString identifier;
    LONG value = 0;
    OMS_kolm_cable_list_type cables;
    ShelfInfoArray shelves;
    SSHWU_HubPosition hubs;
    Kolm_EC_CascadingOrder order;
    Kolm_DU_IDL2_Data idl2;
    SU_Attributes su;
    const BYTE cabinetNo = 0;
    const auto v = [](auto f)
    {
        return [f]
        {
            f();
            return kVoid;
        };
    };

    const Row rows[] = {
        {"Kolm_GetFuncs", v([&] { Kolm_GetFuncs(kTRX, exp, prep, CString()); }), G::G1, true, false, nullptr,
         false, kVoid},
        {"Kolm_SetFuncs", [&] { return int(Kolm_SetFuncs(exp, prep, 0)); }, G::G13, true},
        {"Kolm_IsExpected", [&] { return int(Kolm_IsExpected(kTRX, 0, noFile)); }, G::G1, true, true, nullptr,
         false, 0},
        {"Kolm_IsPrepared", [&] { return int(Kolm_IsPrepared(kTRX, 0, noFile)); }, G::G1, true, true, nullptr,
         false, 0},
        {"Kolm_GetDepWayState", [&] { return int(Kolm_GetDepWayState(kTRX, 0, 1)); }, G::G2, true, false,
         nullptr, false, 0},
        {"Kolm_GetDependencyWay", [&] { return int(Kolm_GetDependencyWay(kTRX, 0, 1, &way)); }, G::G1, true},
        {"Kolm_GetDependentMainRUs", v([&] { Kolm_GetDependentMainRUs(kTRX, 0, &dependants); }), G::G1, true,
         false, nullptr, false, kVoid},
        {"Kolm_SetDepWayState", [&] { return int(Kolm_SetDepWayState(expList, prepList)); }, G::G12},

        {"Kolm_GetDetectedHW_Information", [&] { return int(Kolm_GetDetectedHW_Information(detected)); },
         G::G3, true},
        {"Kolm_GetHW_ProdName", [&] { return int(Kolm_GetHW_ProdName(prodNames)); }, G::G3, true},
        {"Kolm_GetHW_MarketName", [&] { return int(Kolm_GetHW_MarketName(marketNames)); }, G::G3, true},
        {"Kolm_GetRUS_HW_Information", [&] { return int(Kolm_GetRUS_HW_Information(rusHw)); }, G::G6, true},
        {"Kolm_GetRUS_SW_Information", [&] { return int(Kolm_GetRUS_SW_Information(rusSw)); }, G::G3},
        {"Kolm_GetExtRUS_SW_Information", [&] { return int(Kolm_GetExtRUS_SW_Information(1, extRusSw)); },
         G::G3},
        {"Kolm_GetKolm_SW_Information", [&] { return int(Kolm_GetKolm_SW_Information(sw)); }, G::G3},
        {"Kolm_GetFrequencies", [&] { return int(Kolm_GetFrequencies(frequencies)); }, G::G3},
        {"Kolm_GetUCHC_SwitchInformation", [&] { return int(Kolm_GetUCHC_SwitchInformation(uchc)); }, G::G3},
        {"Kolm_GetRXPathImbalanceHistogram",
         [&] { return int(Kolm_GetRXPathImbalanceHistogram(1, histogram)); }, G::G8},
        {"Kolm_GetMoFaultNames",
         [&] {
             return int(Kolm_GetMoFaultNames(OMS_kolm_mo_class_type(1), OMS_kolm_fault_class_type(2), names));
         },
         G::G3},
        {"Kolm_GetRuNames", [&] { return int(Kolm_GetRuNames(OMS_kolm_mo_class_type(1), names)); }, G::G3},
        {"Kolm_GetSpecificDynamicData",
         [&] { return int(Kolm_GetSpecificDynamicData(kTRX, 0, ids, dynamic)); }, G::G4, true},
        {"Kolm_WriteSpecificDynamicParameters",
         [&] { return int(Kolm_WriteSpecificDynamicParameters(dynamic)); }, G::G8, true},
        {"Kolm_ResetSupportSystemUnit",
         [&] {
             return int(Kolm_ResetSupportSystemUnit(FuncId{kTRX, 0}));
         },
         G::G8, true},
        {"Kolm_GetExtendedCabinetCapabilties",
         [&] { return int(Kolm_GetExtendedCabinetCapabilties(capabilities)); }, G::G4, true},
        {"Kolm_SetExtendedCabinetCapabilties",
         [&] { return int(Kolm_SetExtendedCabinetCapabilties(capabilities)); }, G::G8, true},

        {"Kolm_GetCabinetInfo_3_0", v([&] { Kolm_GetCabinetInfo_3_0(0, &cabinet); }), G::G2, true, false,
         "struct_rev >= oms_kolm_struct_rev_3_0", false, kVoid},
        {"Kolm_GetCabinetInfo_3_0(file)", v([&] { Kolm_GetCabinetInfo_3_0(0, &cabinet, file); }), nullptr,
         true, false, nullptr, false, kVoid},
        {"Kolm_SetCabinetInfo_3_0", v([&] { Kolm_SetCabinetInfo_3_0(0, &cabinet); }), G::G2, true, false,
         "struct_rev >= oms_kolm_struct_rev_3_0", false, kVoid},
        {"Kolm_GetCabinetParameters_26_0",
         [&] { return int(Kolm_GetCabinetParameters_26_0(cabinetNo, profile, identifier, noFile)); }, G::G2,
         true, false, "struct_rev >= oms_kolm_struct_rev_26_0"},
        {"Kolm_GetCabinetparameterInProfile",
         [&]
         {
             CString name("Fan Speed");
             return int(Kolm_GetCabinetparameterInProfile(name, &value));
         },
         nullptr, false, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_26_0"},
        {"Kolm_GetCables", v([&] { Kolm_GetCables(1, &cables); }), G::G1, true, false, nullptr, false, kVoid},
        {"Kolm_GetShelfInfo", [&] { return int(Kolm_GetShelfInfo(shelves)); }, G::G9, true},
        {"Kolm_GetSSHWU_HubPosition", [&] { return int(Kolm_GetSSHWU_HubPosition(hubs)); }, nullptr, false,
         false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_32_0"},
        {"Kolm_SetSSHWU_HubPosition", [&] { return int(Kolm_SetSSHWU_HubPosition(hubs, true)); }, nullptr,
         false, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_32_0"},
        {"WirteElement_SSHWU_HubPosition", [&] { return int(WirteElement_SSHWU_HubPosition(hubs)); }},
        {"Kolm_GetKolm_EC_CascadingOrder", [&] { return int(Kolm_GetKolm_EC_CascadingOrder(order)); },
         nullptr, false, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_44_0"},
        {"Kolm_SetKolm_EC_CascadingOrder", [&] { return int(Kolm_SetKolm_EC_CascadingOrder(order)); },
         nullptr, false, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_44_0"},
        {"WriteElement_EC_CascadingOder", [&] { return int(WriteElement_EC_CascadingOder(order)); }},
        {"Kolm_GetKolm_DU_IDL2_Data", [&] { return int(Kolm_GetKolm_DU_IDL2_Data(idl2)); }, nullptr, false,
         false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_41_0"},
        {"Kolm_SetKolm_DU_IDL2_Data", [&] { return int(Kolm_SetKolm_DU_IDL2_Data(idl2)); }, nullptr, false,
         false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_41_0"},
        {"Kolm_GetKolm_SU_Attributes", [&] { return int(Kolm_GetKolm_SU_Attributes(&su)); }, G::G5, false,
         false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_55_0", true},
    };
    EXPECT_EQ(std::size(rows), 41u);

    CDBH_IDB_Obj* newer = NewIdb(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Obj* older = NewIdb(oms_kolm_struct_rev_2_1);
    const auto run = [&](const Row& row, OMS_kolm_velk_state_type state, OMS_kolm_operation_type function,
                         CDBH_IDB_Obj* idb, const char* expected, const char* absent)
    {
        SCOPED_TRACE(testing::Message() << row.name << " in state " << state << " running " << function);
        global_IDB = idb;
        global_state = state;
        global_function = function;
        NewErrors();
        const int result = row.call();
        const std::string errors = NewErrors();
        if (row.failure != kVoid)
        {
            EXPECT_EQ(result, row.failure);
        }
        EXPECT_NE(errors.find(expected), std::string::npos) << errors;
        if (absent != nullptr)
        {
            EXPECT_EQ(errors.find(absent), std::string::npos) << errors;
        }
        EXPECT_TRUE(link.sent.empty());
        global_function = oms_kolm_operation_no;
    };
    for (const Row& row : rows)
    {
        if (row.stateText == nullptr && row.revisionText == nullptr && !row.idle)
        {
            // Element writers of their own have no guard: with the link down they fail and send nothing.
            global_IDB = newer;
            global_state = C;
            EXPECT_EQ(row.call(), 12) << row.name;
            NewErrors();
            EXPECT_TRUE(link.sent.empty());
            continue;
        }
        std::set<OMS_kolm_velk_state_type> admitted = {I, L, CN, CL, C};
        if (row.stateText != nullptr)
        {
            admitted = Admits(row.stateText);
            for (OMS_kolm_velk_state_type state : {I, L, CN, CL, C})
            {
                if (admitted.count(state) != 0)
                    continue;
                run(row, state, oms_kolm_operation_no, newer, row.stateText, nullptr);
                // Both guards failing shows which comes first.
                if (row.idle)
                    run(row, state, oms_kolm_operation_read, newer, row.idleFirst ? kIdle : row.stateText,
                        row.idleFirst ? row.stateText : kIdle);
            }
        }
        // Another long operation running is logged and refused, not raised: no error ends the program.
        if (row.idle)
            run(row, *admitted.begin(), oms_kolm_operation_read, newer, kIdle, "Fall through");
        if (row.revisionText != nullptr)
        {
            // A revision gate tested before the state guard fails first in a state the guard refuses.
            const bool refusedToo = row.revisionFirst && row.stateText != nullptr;
            const OMS_kolm_velk_state_type state = refusedToo ? I : *admitted.begin();
            run(row, state, oms_kolm_operation_no, older, row.revisionText,
                refusedToo ? row.stateText : nullptr);
        }
    }
    // Before the library's start there is no IDB: the gates on it refuse instead of reading nothing.
    global_IDB = nullptr;
    global_state = I;
    for (const Row& row : rows)
        if (row.revisionText != nullptr && std::string(row.revisionText).rfind("global_IDB", 0) == 0)
        {
            NewErrors();
            EXPECT_EQ(row.call(), 12) << row.name;
            EXPECT_NE(NewErrors().find("global_IDB != NULL"), std::string::npos) << row.name;
        }
    delete newer;
    delete older;
}

// ---- Expected and prepared units, dependency ways ----

// TRX M1 and M3 share the sub units S3 and S4 of their connection lists and the passive unit of their way.
const std::vector<idb_builder::Unit> kTwoTRX = {
    {dbh_MainFunction, 1, kTRX, 0},           {dbh_MainFunction, 3, kTRX, 1},
    {dbh_SubFunction, 3, FuncType(4), 3},     {dbh_SubFunction, 4, FuncType(5), 4},
    {dbh_PassiveFunction, 1, FuncType(8), 0},
};

TEST_F(CabinetExportsTest, SetFuncsTellsTheStationFirstAndKeepsSharedSubUnitsExpected)
{
    Connect();
    CArray<FuncId, FuncId> expected, prepared;
    expected.Add(FuncId{kTRX, 0});
    prepared.Add(FuncId{kTRX, 1});
    const Bytes request = {19, 1, 1, 0, 1, 1, 1};

    // Refused by the station: the marks stay as they were.
    UseIdb(NewIdb(oms_kolm_struct_rev_55_0, kTwoTRX));
    global_state = C;
    link.answers[19] = {{20, 5}};
    EXPECT_EQ(Kolm_SetFuncs(expected, prepared, 0), 5);
    EXPECT_EQ(link.sent, std::vector<Bytes>{request});
    EXPECT_EQ(Kolm_IsExpected(kTRX, 1, ""), oms_kolm_bool_true);
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 0u);

    // A time-out leaves the two IDBs possibly different.
    link.answers[19] = {{20, 15}};
    EXPECT_EQ(Kolm_SetFuncs(expected, prepared, 0), 15);
    EXPECT_EQ(global_state, CL);
    EXPECT_EQ(Kolm_IsExpected(kTRX, 1, ""), oms_kolm_bool_true);

    // Accepted: TRX 1 prepared, and the sub units it shares with TRX 0 expected again.
    global_state = C;
    link.sent.clear();
    link.answers[19] = {{20, 0}};
    EXPECT_EQ(Kolm_SetFuncs(expected, prepared, 0), 0);
    EXPECT_EQ(link.sent, std::vector<Bytes>{request});
    EXPECT_EQ(Kolm_IsPrepared(kTRX, 1, ""), oms_kolm_bool_true);
    EXPECT_EQ(Kolm_IsExpected(FuncType(4), 3, ""), oms_kolm_bool_true);
    EXPECT_EQ(Kolm_IsExpected(FuncType(8), 0, ""), oms_kolm_bool_true);
    EXPECT_EQ(NewErrors(), "");

    // Too long for one request: refused before anything is sent or marked.
    CArray<FuncId, FuncId> many, none;
    for (int i = 0; i < 256; ++i)
        many.Add(FuncId{kTRX, 1});
    link.sent.clear();
    EXPECT_EQ(Kolm_SetFuncs(many, none, 0), 10);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_IsPrepared(kTRX, 1, ""), oms_kolm_bool_true);

    // Forced in CL: the IDB only.
    global_state = CL;
    link.sent.clear();
    expected.RemoveAll();
    expected.Add(FuncId{kTRX, 1});
    prepared.RemoveAll();
    EXPECT_EQ(Kolm_SetFuncs(expected, prepared, 1), 0);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_IsExpected(kTRX, 1, ""), oms_kolm_bool_true);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(CabinetExportsTest, TheMarksOfAFileInAnyStateAndNoneOfAMissingFile)
{
    // A file of one expected TRX, saved from an IDB.
    std::unique_ptr<CDBH_IDB_Obj> source(NewIdb(oms_kolm_struct_rev_55_0, kTwoTRX));
    source->SetPrepared(kTRX, 1);
    const std::string path = settingsDir + "/two.dbb";
    ASSERT_EQ(source->Save(path.c_str(), nullptr, 1), 0);
    UseIdb(new CDBH_IDB_Obj());
    global_state = I;

    CArray<FuncId, FuncId> expected, prepared;
    global_function = oms_kolm_operation_read; // the file query has no guard at all
    Kolm_GetFuncs(kTRX, expected, prepared, path.c_str());
    global_function = oms_kolm_operation_no;
    ASSERT_EQ(expected.GetSize(), 1);
    EXPECT_EQ(expected[0].instance, 0);
    ASSERT_EQ(prepared.GetSize(), 1);
    EXPECT_EQ(prepared[0].instance, 1);
    EXPECT_EQ(Kolm_IsPrepared(kTRX, 1, path.c_str()), oms_kolm_bool_true);
    EXPECT_EQ(Kolm_IsExpected(kTRX, 1, path.c_str()), oms_kolm_bool_false);

    const CString missing((settingsDir + "/missing.dbb").c_str());
    Kolm_GetFuncs(kTRX, expected, prepared, missing);
    EXPECT_EQ(expected.GetSize(), 1);
    EXPECT_EQ(prepared.GetSize(), 1);
    EXPECT_EQ(Kolm_IsExpected(kTRX, 0, missing), oms_kolm_bool_false);
    EXPECT_EQ(global_state, I);
}

// The packed list of ways the caller hands in.
Bytes DepList(const std::vector<std::pair<FuncId, Bytes>>& entries)
{
    Bytes list = {static_cast<unsigned char>(entries.size())};
    for (const auto& [unit, ways] : entries)
    {
        const size_t at = list.size();
        list.resize(at + kDepListEntryHead);
        const int32_t funcType = unit.funcType;
        memcpy(list.data() + at, &funcType, 4);
        list[at + 4] = unit.instance;
        list[at + 8] = static_cast<unsigned char>(ways.size());
        list.insert(list.end(), ways.begin(), ways.end());
    }
    return list;
}

class DepWayExportsTest : public CabinetExportsTest
{
protected:
    // TRX 0 with way 1 of the BFU, TRX 1 with way 1 of the battery; cabinet 0 of the type, named for it.
    void Station(BYTE cabinetType, const char* cabinetName)
    {
        UseIdb(NewIdb(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, kTRX, 0},
                                                 {dbh_MainFunction, 2, kTRX, 1},
                                                 {dbh_SubFunction, 1, kBFU, 0},
                                                 {dbh_SubFunction, 2, ftCABINET_SUB, 0},
                                                 {dbh_PassiveFunction, 1, kBattery, 0}}));
        SetWay(1, {1, 1, 1, 'S', 1});
        SetWay(2, {1, 1, 1, 'P', 1});
        char name[13];
        snprintf(name, sizeof name, "%-12s", cabinetName);
        global_IDB->GetUnitDB(dbh_SubFunction, 2)
            ->GetTypeElement()
            ->Bound()
            .Write(DBH_UnitType::RU_Name.offset, 12, reinterpret_cast<const BYTE*>(name));
        SetCabinet0(cabinetType);
        global_IDB->SetIsChanged(false);
        NewErrors();
    }
    static void SetWay(int mainUnit, const Bytes& record)
    {
        auto* main = dynamic_cast<const CDBH_MFDB_Obj*>(global_IDB->GetUnitDB(dbh_MainFunction, mainUnit));
        BYTE* d = main->m_data.dependencyData3_0->Bound().data;
        memcpy(d + DBH_UnitDependencyData3_0::Number_of_Entries.offset, record.data(), record.size());
    }
    OMS_kolm_result_type Set(Bytes expected, Bytes prepared)
    {
        return Kolm_SetDepWayState(reinterpret_cast<OMS_kolm_exp_RU_dep_list_type*>(expected.data()),
                                   reinterpret_cast<OMS_kolm_prep_RU_dep_list_type*>(prepared.data()));
    }
    const Bytes expectedWays = DepList({{FuncId{kTRX, 0}, {1}}});
    const Bytes preparedWays = DepList({{FuncId{kTRX, 1}, {1}}});
};

TEST_F(DepWayExportsTest, TheBatteriesOfAnExpectedBFUStayExpectedOnTheNewerSeries)
{
    struct Case
    {
        BYTE cabinetType;
        const char* cabinetName;
        Bytes request;
        OMS_kolm_dep_way_state_type battery;
    };
    Connect();
    const Case cases[] = {
        {57, "Kolm Koru", {19, 2, 6, 0, 13, 0, 0}, oms_kolm_dep_way_state_expected},
        {1, "Kolm_Bemi", {19, 1, 6, 0, 1, 13, 0}, oms_kolm_dep_way_state_prepared},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cabinetName);
        Station(c.cabinetType, c.cabinetName);
        global_state = C;
        link.sent.clear();
        link.answers[19] = {{20, 0}};
        EXPECT_EQ(Set(expectedWays, preparedWays), 0);
        EXPECT_EQ(link.sent, std::vector<Bytes>{c.request});
        EXPECT_EQ(Kolm_GetDepWayState(kTRX, 0, 1), oms_kolm_dep_way_state_expected);
        EXPECT_EQ(Kolm_GetDepWayState(kTRX, 1, 1), c.battery);
        EXPECT_EQ(global_IDB->GetExpBFUstate(), 0u);
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(DepWayExportsTest, RefusedOrLocalWritesAndTheWaysOfAnEarlierCall)
{
    Connect();
    Station(57, "Kolm Koru");
    // Refused: no way state changes.
    global_state = C;
    link.answers[19] = {{20, 16}};
    EXPECT_EQ(Set(preparedWays, expectedWays), 16);
    EXPECT_EQ(Kolm_GetDepWayState(kTRX, 1, 1), oms_kolm_dep_way_state_expected);
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 0u);
    // In L: no station traffic and no validation pass.
    global_state = L;
    link.sent.clear();
    EXPECT_EQ(Set(DepList({}), expectedWays), 0);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_GetDepWayState(kTRX, 0, 1), oms_kolm_dep_way_state_prepared);
    EXPECT_EQ(Kolm_GetDepWayState(kTRX, 0, 9), oms_kolm_dep_way_state_none);
    EXPECT_EQ(NewErrors().find("Fall through"), std::string::npos);

    // A way the unit lacks fails its check in C, before anything is sent.
    global_state = C;
    EXPECT_EQ(Set(DepList({{FuncId{kTRX, 0}, {9}}}), DepList({})), 12);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_NE(NewErrors().find("result == oms_kolm_result_ok"), std::string::npos);

    // The way comes out on the heap; a pointer that still holds one is refused and kept.
    OMS_kolm_dep_way_type* way = nullptr;
    ASSERT_EQ(Kolm_GetDependencyWay(kTRX, 1, 1, &way), 0);
    ASSERT_NE(way, nullptr);
    const auto* record = reinterpret_cast<const BYTE*>(way);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(record[1], 1);
    OMS_kolm_dep_way_type* kept = way;
    EXPECT_EQ(Kolm_GetDependencyWay(kTRX, 1, 1, &way), 12);
    EXPECT_EQ(way, kept);
    EXPECT_NE(NewErrors().find("*dep_way_info == NULL"), std::string::npos);
    free(way);
}

// ---- The station's hardware and software information ----

Bytes DetectedPart(int first, int count)
{
    Bytes pdu = {122, 0, static_cast<unsigned char>(count)};
    for (int i = 0; i < count; ++i)
    {
        Bytes e(83, ' ');
        e[0] = static_cast<unsigned char>(first + i);
        e[1] = 1;
        pdu.insert(pdu.end(), e.begin(), e.end());
    }
    return pdu;
}

TEST_F(CabinetExportsTest, DetectedHardwareInParts)
{
    Connect();
    global_state = CN;
    SetCapabilities(Kolm_CapabilitieType(71), true);
    using Detected = CArray<DetectedHW_Info, const DetectedHW_Info&>;
    struct Case
    {
        const char* name;
        std::vector<Bytes> parts;
        int count;
        int result;
        int units; // -1: only what the caller held before
    };
    const Case cases[] = {
        {"none", {}, 0, 0, 0},
        {"one part", {DetectedPart(0, 3)}, 3, 0, 3},
        {"three parts", {DetectedPart(0, 4), DetectedPart(4, 4), DetectedPart(8, 2)}, 10, 0, 10},
        {"a failed part", {DetectedPart(0, 4), {122, 16, 0}}, 10, 16, 0},
        {"an empty part", {DetectedPart(0, 4), DetectedPart(4, 0)}, 10, 12, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        link.sent.clear();
        link.answers[119] = {{120, 0, 0, static_cast<unsigned char>(c.count)}};
        link.answers[121] = c.parts;
        Detected units;
        DetectedHW_Info before;
        before.firstValue = 99;
        units.Add(before);
        EXPECT_EQ(Kolm_GetDetectedHW_Information(units), c.result);
        EXPECT_EQ(link.sent.size(), 1 + c.parts.size());
        EXPECT_EQ(link.sent[0], Bytes{119});
        // Appended after what the caller held, in reply order; nothing at all after a failure.
        ASSERT_EQ(units.GetSize(), c.result == 0 ? 1 + c.units : 0);
        for (int i = 0; i < c.units && c.result == 0; ++i)
            EXPECT_EQ(units[1 + i].firstValue, i);
        NewErrors();
    }
    // Without the capability, all at once.
    SetCapabilities(Kolm_CapabilitieType(71), false);
    link.sent.clear();
    link.answers[61] = {{62, 0, 0}};
    Detected units;
    EXPECT_EQ(Kolm_GetDetectedHW_Information(units), 0);
    EXPECT_EQ(link.sent, std::vector<Bytes>{Bytes{61}});
}

TEST_F(CabinetExportsTest, NamesByTheLongRequestWhenTheStationHasIt)
{
    Connect();
    global_state = CN;
    CStringArray names;
    for (const bool xfr : {false, true})
    {
        SCOPED_TRACE(xfr);
        SetCapabilities(Kolm_CapabilitieType(9), xfr);
        SetCapabilities(Kolm_CapabilitieType(10), xfr);
        link.sent.clear();
        link.answers[43] = {{44, 0, 0}};
        link.answers[57] = {{58, 0, 0}};
        link.answers[45] = {{46, 0, 0}};
        link.answers[59] = {{60, 0, 0}};
        Kolm_GetMoFaultNames(OMS_kolm_mo_class_type(3), OMS_kolm_fault_class_type(4), names);
        Kolm_GetRuNames(OMS_kolm_mo_class_type(3), names);
        ASSERT_EQ(link.sent.size(), 2u);
        EXPECT_EQ(link.sent[0][0], xfr ? 57 : 43);
        EXPECT_EQ(link.sent[1][0], xfr ? 59 : 45);
    }
}

// ---- Cabinet and site elements ----

TEST_F(CabinetExportsTest, CabinetInfoIsWrittenToTheIdbOnlyAndReadFromAFileInAnyState)
{
    Connect();
    UseIdb(NewIdb(oms_kolm_struct_rev_55_0));
    SetCabinet0(57);
    global_state = C;
    OMS_kolm_cabinet_info_3_0_type info;
    info.cabinetType = 1;
    info.cabinetVariant = 2;
    info.climateSystem = 3;
    info.powerSystem = 4;
    Kolm_SetCabinetInfo_3_0(0, &info);
    EXPECT_TRUE(link.sent.empty());
    OMS_kolm_cabinet_info_3_0_type read;
    Kolm_GetCabinetInfo_3_0(0, &read);
    EXPECT_EQ(std::vector<int>({read.cabinetType, read.cabinetVariant, read.climateSystem, read.powerSystem}),
              std::vector<int>({1, 2, 3, 4}));

    const std::string path = settingsDir + "/cabinet.dbb";
    ASSERT_EQ(global_IDB->Save(path.c_str(), nullptr, 1), 0);
    global_state = I;
    CString file(path.c_str());
    OMS_kolm_cabinet_info_3_0_type fromFile;
    Kolm_GetCabinetInfo_3_0(0, &fromFile, file);
    EXPECT_EQ(fromFile.powerSystem, 4);
    CString missing((settingsDir + "/missing.dbb").c_str());
    OMS_kolm_cabinet_info_3_0_type untouched;
    untouched.cabinetVariant = 77;
    Kolm_GetCabinetInfo_3_0(0, &untouched, missing);
    EXPECT_EQ(untouched.cabinetVariant, 77);

    // A file that cannot be read is a failure, never a success that read nothing.
    BYTE profile = 55;
    CString identifier;
    EXPECT_EQ(Kolm_GetCabinetParameters_26_0(0, profile, identifier, missing), 12);
    EXPECT_EQ(profile, 55);
    EXPECT_EQ(Kolm_GetCabinetParameters_26_0(0, profile, identifier, file), 0);
    EXPECT_EQ(NewErrors().find("Fall through"), std::string::npos);
}

TEST_F(CabinetExportsTest, ElementWritesOfHubPositionsAndTheCascadingOrder)
{
    Connect();
    UseIdb(NewIdb(oms_kolm_struct_rev_55_0));
    SSHWU_HubPosition hubs;
    hubs.numberOfEntries = 2;
    hubs.entries.Add(ECUHubPosition{1, FuncType(142), 0});
    hubs.entries.Add(ECUHubPosition{2, FuncType(143), 1});
    Kolm_EC_CascadingOrder order;
    order.nodeCascadingOrder = 1;
    order.numberOfEntries = 3;
    for (DWORD e : {3, 1, 2})
        order.entries.Add(e);
    const Bytes hubElement = {16, 32, 0, 7, 2, 1, 142, 0, 2, 143, 1};
    const Bytes orderElement = {16, 40, 0, 5, 1, 3, 3, 1, 2};

    // Hub positions go to the station only with capability 59 and when asked to.
    global_state = C;
    link.answers[16] = {{17, 0}};
    EXPECT_EQ(Kolm_SetSSHWU_HubPosition(hubs, true), 0);
    EXPECT_TRUE(link.sent.empty());
    SetCapabilities(Kolm_CapabilitieType(59), true);
    EXPECT_EQ(Kolm_SetSSHWU_HubPosition(hubs, false), 0);
    EXPECT_TRUE(link.sent.empty());
    link.answers[16] = {{17, 5}};
    EXPECT_EQ(Kolm_SetSSHWU_HubPosition(hubs, true), 5);
    EXPECT_EQ(link.sent, std::vector<Bytes>{hubElement});

    // The cascading order: refused leaves the IDB as it was, accepted writes it.
    link.sent.clear();
    global_IDB->SetIsChanged(false);
    link.answers[16] = {{17, 5}};
    EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), 5);
    EXPECT_EQ(link.sent, std::vector<Bytes>{orderElement});
    Kolm_EC_CascadingOrder read;
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(read), 0);
    EXPECT_EQ(read.numberOfEntries, 0u);
    link.answers[16] = {{17, 0}};
    EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), 0);
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(read), 0);
    ASSERT_EQ(read.entries.GetSize(), 3);
    EXPECT_EQ(read.entries[0], 3u);

    // In CL the IDB only; without an IDB nothing, and the wrong state answered.
    link.sent.clear();
    global_state = CL;
    order.entries[0] = 7;
    EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), 0);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(read), 0);
    EXPECT_EQ(read.entries[0], 7u);
    order.entries[0] = 9;
    for (OMS_kolm_velk_state_type state : {I, CN})
    {
        global_state = state;
        EXPECT_EQ(Kolm_SetKolm_EC_CascadingOrder(order), oms_kolm_result_wrong_kolm_state) << state;
    }
    EXPECT_EQ(Kolm_SetSSHWU_HubPosition(hubs, true), 0);
    EXPECT_TRUE(link.sent.empty());
    global_state = CL;
    EXPECT_EQ(Kolm_GetKolm_EC_CascadingOrder(read), 0);
    EXPECT_EQ(read.entries[0], 7u);
    global_state = CN;

    // A count past the entries given is refused before anything is sent.
    global_state = C;
    order.numberOfEntries = 4;
    EXPECT_EQ(WriteElement_EC_CascadingOder(order), 10);
    hubs.numberOfEntries = 3;
    EXPECT_EQ(WirteElement_SSHWU_HubPosition(hubs), 10);
    Kolm_DU_IDL2_Data idl2;
    idl2.numberOfEntries = 3;
    EXPECT_EQ(Kolm_SetKolm_DU_IDL2_Data(idl2), 10);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
} // namespace kolmtest
