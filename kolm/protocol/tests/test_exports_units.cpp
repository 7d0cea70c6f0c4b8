// The unit, monitor and calibration exports: every one's guards from one table, then what each kind
// of export reads, writes and sends.
#include "station_export_fixture.h"

#include "general/user_info.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/unit_blocks.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/kolm.h"
#include "kolm/protocol/signal_catalogue.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace kolmtest
{
namespace
{

using namespace kolm::unit_guards;

constexpr FuncType kDX = FuncType(0);
constexpr FuncType kTRX = FuncType(1);
constexpr FuncType kCDU = FuncType(4);
constexpr FuncType kPassive = FuncType(8);

constexpr char kIdle[] = "global_function == oms_kolm_operation_no";
constexpr char kS9[] = "global_state == oms_kolm_velk_state_connected";
constexpr char kS13[] =
    "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
    "oms_kolm_velk_state_connected_no_IDB) || (global_state == oms_kolm_velk_state_connected)";

idb_builder::ImageRequest UnitsIdb()
{
    idb_builder::ImageRequest request;
    request.rev = oms_kolm_struct_rev_55_0;
    request.units = {
        {dbh_MainFunction, 1, kDX, 0},           {dbh_MainFunction, 2, kTRX, 0},
        {dbh_SubFunction, 1, FuncType(158), 0},  {dbh_SubFunction, 2, kCDU, 0},
        {dbh_SubFunction, 3, ftCABINET_SUB, 0},  {dbh_PassiveFunction, 1, kPassive, 0},
        {dbh_CableFunction, 1, FuncType(22), 0},
    };
    return request;
}

// A connected fake link whose station accepts every awaited request with `stationResult`, the IDB of
// UnitsIdb in memory and an error file that shows what the exports raise.
class UnitExportsTest : public ExportTest
{
protected:
    UnitExportsTest() : ExportTest(1) {}

    void SetUp() override
    {
        ExportTest::SetUp();
        Connect();
        // A raised error shows its box: what the test sees of it once the export's frame has closed.
        previousPresenter = velk::SetMessageBoxPresenter(
            [this](const char* text, const char*, unsigned int, unsigned int)
            {
                boxes += text;
                return IDOK;
            });
        global_IDB = new CDBH_IDB_Obj();
        LoadImage(*global_IDB, idb_builder::Build(UnitsIdb()).image);
        // What loading the test image reports is not the exports' doing.
        boxes.clear();
        global_state = L;
        link.onSend = [this](const Bytes& pdu)
        {
            const kolm::SignalRow* row = kolm::FindSignal(pdu[0]);
            if (pdu[0] != 12 && pdu[0] != 13 && row != nullptr && row->answer >= 0)
                PostReply({static_cast<unsigned char>(row->answer), stationResult});
        };
    }
    void TearDown() override
    {
        velk::SetMessageBoxPresenter(previousPresenter);
        ExportTest::TearDown();
    }

    // A call with what it logged and the boxes of what it raised.
    struct Outcome
    {
        int result = 0;
        std::string logged;
        std::string raised;
    };
    Outcome Run(const std::function<int()>& call)
    {
        NewErrors();
        boxes.clear();
        Outcome outcome;
        outcome.result = call();
        ClearErrorStatus();
        outcome.logged = NewErrors();
        outcome.raised = boxes;
        boxes.clear();
        return outcome;
    }
    velk::MessageBoxPresenter previousPresenter;
    std::string boxes;
    unsigned char stationResult = 0;
};

struct ExportRow
{
    const char* name;
    std::function<int()> call; // kVoid for an export without a result
    const char* stateText;     // null: no state guard
    std::vector<OMS_kolm_velk_state_type> allowed;
    bool idle;
    int failure;
};

template <class F> std::function<int()> Void(F f)
{
    return [f]
    {
        f();
        return kVoid;
    };
}

// The call inside a caller's frame, as a list makes it: where the exports may answer without frames of
// their own.
std::function<int()> Framed(const std::function<int()>& call)
{
    return [call]
    {
        VELK_TRACE_FUNCTION("UnitExportsTest::Caller()");
        VELK_RETURN(call());
    };
}

std::vector<ExportRow> ExportTable()
{
    static OMS_kolm_position_type pos;
    static OMS_kolm_production_type production;
    static char name[13];
    static BYTE byte;
    static WORD word;
    static CString text[5];
    static CByteArray bytes;
    static CArray<RU_PassiveData, const RU_PassiveData&> entries;
    static CStringArray names[3];
    static CArray<FuncId, FuncId> units;
    static ConnectedUnits connected;
    static TRX_4WRD flags;
    static char logical[25];
    static const BYTE id[4] = {'R', 'X', 0, 1};
    static char monitor[] = "R34";
    const int noForce = 0;
    const std::vector<OMS_kolm_velk_state_type> g1 = {L, CL, C};
    // clang-format off
    return {
        {"Kolm_GetPosition", Void([] { Kolm_GetPosition(kPassive, 0, &pos); }), G1, g1, true, kVoid},
        {"Kolm_SetPosition", Void([] { Kolm_SetPosition(kPassive, 0, &pos); }), G1, g1, true, kVoid},
        {"Kolm_GetProduction", Void([] { Kolm_GetProduction(kPassive, 0, &production); }), G1, g1, true, kVoid},
        {"Kolm_SetProduction", Void([] { Kolm_SetProduction(kPassive, 0, &production); }), G1, g1, true, kVoid},
        {"Kolm_GetRU_Name", Void([] { Kolm_GetRU_Name(kPassive, 0, name, 255, CString()); }), G1, g1, true, kVoid},
        {"Kolm_SetRU_name", [] { return int(Kolm_SetRU_name(kPassive, 0, CString("P1"))); }, G15, {L, CL}, true, 12},
        {"Kolm_GetRU_Type", Void([] { Kolm_GetRU_Type(kPassive, 0, &byte, CString()); }), G1, g1, true, kVoid},
        {"Kolm_GetRU_Type8_0", Void([] { Kolm_GetRU_Type8_0(kCDU, 0, &byte); }), G1, g1, true, kVoid},
        {"Kolm_GetRU_Group", Void([] { Kolm_GetRU_Group(kPassive, 0, text[0]); }), G1, g1, true, kVoid},
        {"Kolm_GetRU_Delay", [] { return int(Kolm_GetRU_Delay(kTRX, 0, word)); }, G7, g1, false, 12},
        {"Kolm_GetParameter", [] { return int(Kolm_GetParameter(kPassive, 0, id, bytes)); }, G1, g1, true, 12},
        {"Kolm_SetParameter", [] { return int(Kolm_SetParameter(kPassive, 0, id, bytes)); }, G11, {L}, true, 12},
        {"Kolm_GetDataParameter", [] { return int(Kolm_GetDataParameter(kTRX, 0, id, bytes)); }, G1, g1, true, 12},
        {"Kolm_SetDataParameter", [noForce] { return int(Kolm_SetDataParameter(kTRX, 0, id, bytes, noForce)); },
         G11, {L}, true, 12},
        {"Kolm_SetParameters", [] { return int(Kolm_SetParameters(entries)); }, G14, g1, true, 12},
        {"Kolm_GetPortNames", Void([] { Kolm_GetPortNames(kDX, 0, 0, kPassive, 0, names[0], names[1], names[2]); }),
         G1, g1, true, kVoid},
        {"Kolm_GetConnectedMainFuncs", Void([] { Kolm_GetConnectedMainFuncs(kCDU, 0, units); }), G1, g1, true, kVoid},
        {"Kolm_GetConnectedSubFuncs", Void([] { Kolm_GetConnectedSubFuncs(kTRX, 0, units); }), G1, g1, true, kVoid},
        {"Kolm_GetConnectedUnits", [] { return int(Kolm_GetConnectedUnits(kTRX, 0, connected)); }, G1, g1, true, 12},
        {"Kolm_SetConnectedUnits", [] { return int(Kolm_SetConnectedUnits(kTRX, 0, connected)); }, G1, g1, true, 12},
        {"Kolm_GetCableSet", [] { return int(Kolm_GetCableSet(FuncType(22), 0, &byte)); }, G1, g1, true, 12},
        {"Kolm_Get4WRD", [] { return int(Kolm_Get4WRD(flags)); }, G1, g1, true, 12},
        {"Kolm_Set4WRD", [] { return int(Kolm_Set4WRD(flags)); }, G10, {L, CL}, true, 12},
        {"Kolm_GetLogicalId", Void([] { Kolm_GetLogicalId(kPassive, 0, 1, logical, CString()); }), G1, g1, true, kVoid},
        {"Kolm_GetHW_Info", [] { return int(Kolm_GetHW_Info(kPassive, 0, text[0], text[1], text[2], text[3], text[4])); },
         G1, g1, true, 12},
        {"Kolm_SetHW_Info", [] { return int(Kolm_SetHW_Info(kPassive, 0, "KRC 1", "R1A", "S1", "FREE")); },
         G13, {L, C}, true, 12},
        {"Kolm_SetHW_Info(8:0)",
         [] { return int(Kolm_SetHW_Info(ftCABINET_SUB, 0, 3, "KRC 2", "R2A", "S2", "FREE", "CAB", "260317")); },
         G13, {L, C}, true, 12},
        {"Kolm_StartMonitor", Void([] { Kolm_StartMonitor(monitor, OMS_kolm_node_type(1), 7, OMS_kolm_mon_datatype_type(0)); }),
         kS9, {C}, true, kVoid},
        {"Kolm_StopMonitor", Void([] { Kolm_StopMonitor(7, OMS_kolm_node_type(1)); }), nullptr, {}, true, kVoid},
        {"Kolm_StartCalibrate", [] { return int(Kolm_StartCalibrate()); }, kS13, {CN, CL, C}, true, 12},
        {"Kolm_StepCalibrate", [] { return int(Kolm_StepCalibrate(1)); }, kS13, {CN, CL, C}, true, 12},
        {"Kolm_StopCalibrate", [] { return int(Kolm_StopCalibrate(true)); }, kS13, {CN, CL, C}, true, 12},
    };
    // clang-format on
}

TEST_F(UnitExportsTest, EveryExportGuardsItsStatesAndTheRunningOperation)
{
    const std::vector<ExportRow> table = ExportTable();
    EXPECT_EQ(table.size(), 32u);
    // Each export outermost and inside a caller's frame, as a list calls it.
    for (const ExportRow& row : table)
        for (const bool framed : {false, true})
        {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(framed ? "inside a caller's frame" : "outermost");
            const std::function<int()> call = framed ? Framed(row.call) : row.call;
            for (const auto state : {I, L, CN, CL, C})
            {
                SCOPED_TRACE(state);
                const bool allowed =
                    row.stateText == nullptr ||
                    std::find(row.allowed.begin(), row.allowed.end(), state) != row.allowed.end();
                global_state = state;
                const idb_builder::Bytes before = IdbImage();
                const size_t sent = link.sent.size();
                const Outcome outcome = Run(call);
                if (allowed)
                {
                    // The export went past its guards to its work (which may refuse for reasons of its own).
                    if (row.stateText != nullptr)
                    {
                        EXPECT_EQ(outcome.logged.find(row.stateText), std::string::npos);
                    }
                }
                else
                {
                    EXPECT_EQ(outcome.result, row.failure);
                    EXPECT_NE(outcome.raised.find(row.stateText), std::string::npos);
                    EXPECT_NE(outcome.logged.find(row.stateText), std::string::npos);
                    EXPECT_EQ(link.sent.size(), sent);
                    EXPECT_EQ(IdbImage(), before);
                    EXPECT_EQ(global_state, state);
                }
            }
            if (!row.idle)
                continue;
            // Another long operation runs: refused and logged, without ending the program.
            global_state = row.allowed.empty() ? C : row.allowed.front();
            global_function = oms_kolm_operation_read;
            const size_t sent = link.sent.size();
            const idb_builder::Bytes before = IdbImage();
            const Outcome outcome = Run(call);
            EXPECT_EQ(outcome.result, row.failure);
            EXPECT_NE(outcome.logged.find(kIdle), std::string::npos);
            EXPECT_EQ(outcome.raised, "");
            EXPECT_EQ(link.sent.size(), sent);
            EXPECT_EQ(IdbImage(), before);
            global_function = oms_kolm_operation_no;
        }
}

TEST_F(UnitExportsTest, OlderIdbsRefuseTheElementsTheyLack)
{
    TRX_4WRD flags;
    WORD delay = 0;
    EXPECT_EQ(Kolm_Get4WRD(flags), 0);
    EXPECT_EQ(Kolm_GetRU_Delay(kTRX, 0, delay), 0);
    idb_builder::ImageRequest request;
    request.rev = oms_kolm_struct_rev_6_0;
    request.units = {{dbh_MainFunction, 1, kDX, 0}, {dbh_MainFunction, 2, kTRX, 0}};
    LoadImage(*global_IDB, idb_builder::Build(request).image);
    EXPECT_EQ(Run([&] { return int(Kolm_Get4WRD(flags)); }).result, oms_kolm_result_not_ok);
    EXPECT_EQ(Run([&] { return int(Kolm_Set4WRD(flags)); }).result, oms_kolm_result_not_ok);
    EXPECT_EQ(Run([&] { return int(Kolm_GetRU_Delay(kTRX, 0, delay)); }).result, oms_kolm_result_not_ok);
}

TEST_F(UnitExportsTest, TheDelayQueryRunsBesideALongOperation)
{
    global_function = oms_kolm_operation_read;
    WORD delay = 0;
    Kolm_GetRU_Delay(kTRX, 0, delay);
    EXPECT_EQ(NewErrors().find(kIdle), std::string::npos);
    global_function = oms_kolm_operation_no;
}

TEST_F(UnitExportsTest, UnitNamesAreBlankFilledAndBoundedToTheirField)
{
    EXPECT_EQ(Kolm_SetRU_name(kPassive, 0, "DXU"), 0);
    char name[13] = {};
    Kolm_GetRU_Name(kPassive, 0, name, 255, CString());
    EXPECT_STREQ(name, "DXU         ");
    EXPECT_EQ(Kolm_SetRU_name(kPassive, 0, "ABCDEFGHIJKL"), 0);
    Kolm_GetRU_Name(kPassive, 0, name, 255, CString());
    EXPECT_STREQ(name, "ABCDEFGHIJKL");
    const idb_builder::Bytes before = IdbImage();
    EXPECT_EQ(Kolm_SetRU_name(kPassive, 0, "ABCDEFGHIJKLM"), oms_kolm_result_illegal_value);
    EXPECT_EQ(IdbImage(), before);
    EXPECT_EQ(boxes, "");
}

TEST_F(UnitExportsTest, FileQueriesWorkInEveryStateButNotBesideALongOperation)
{
    ASSERT_EQ(Kolm_SetRU_name(kPassive, 0, "FROMFILE"), 0);
    const std::string path = settingsDir + "/units.dbb";
    ASSERT_EQ(global_IDB->Save(path.c_str(), nullptr, 1), 0);
    ASSERT_EQ(Kolm_SetRU_name(kPassive, 0, "INMEMORY"), 0);
    global_state = I;
    char name[13] = {};
    Kolm_GetRU_Name(kPassive, 0, name, 255, CString(path.c_str()));
    EXPECT_STREQ(name, "FROMFILE    ");
    BYTE type = 0xEE;
    Kolm_GetRU_Type(kPassive, 0, &type, CString(path.c_str()));
    EXPECT_NE(type, 0xEE);
    EXPECT_EQ(boxes, "");
    // A file that cannot be read leaves the output as it was.
    char untouched[13] = "x";
    Run(
        [&]
        {
            Kolm_GetRU_Name(kPassive, 0, untouched, 255, CString((settingsDir + "/missing.dbb").c_str()));
            return 0;
        });
    EXPECT_STREQ(untouched, "x");

    global_function = oms_kolm_operation_save_file;
    char busy[13] = "y";
    Kolm_GetRU_Name(kPassive, 0, busy, 255, CString(path.c_str()));
    EXPECT_STREQ(busy, "y");
    EXPECT_NE(NewErrors().find(kIdle), std::string::npos);
    global_function = oms_kolm_operation_no;
}

TEST_F(UnitExportsTest, DataParametersForcedPastTheStateGuard)
{
    global_state = C;
    const BYTE id[4] = {'R', 'X', 0, 1};
    CByteArray value;
    value.Add(1);
    EXPECT_EQ(Run([&] { return int(Kolm_SetDataParameter(kTRX, 0, id, value, 1)); }).logged.find(G11),
              std::string::npos);
    const Outcome refused = Run([&] { return int(Kolm_SetDataParameter(kTRX, 0, id, value, 0)); });
    EXPECT_EQ(refused.result, oms_kolm_result_not_ok);
    EXPECT_NE(refused.raised.find(G11), std::string::npos);
}

// Which name the hardware information hands out: the caller's (trimmed) unless the unit or the cabinet
// corrects it.
TEST_F(UnitExportsTest, HardwareInformationNames)
{
    struct Case
    {
        FuncType unit;
        const char* ownName;
        const char* cabinetName;
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {kDX, "DXU", "Fuvo_V2", "DXU_ziq", "DXU_zoq"},
        {kDX, "MU 12", "CAB", "xDXU_ziq", "MU"},
        {kDX, "MU0123456789", "CAB", "DXU_ziq", "DXU_ziq"},
        {kCDU, "CDU_J2", "CAB", "CDU", "CDU_J2      "},
        {kCDU, "CDU_K", "CAB", "CDU", "CDU"},
        {kTRX, "MU 1", "Fuvo_V2", "  DXU_ziq  ", "DXU_ziq"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        char cabinet[13] = {};
        strncpy(cabinet, c.cabinetName, 12);
        DBH_PadWithSpace(cabinet, 12);
        global_IDB->SetRU_Name(ftCABINET_SUB, 0, cabinet);
        char own[13] = {};
        strncpy(own, c.ownName, 12);
        DBH_PadWithSpace(own, 12);
        global_IDB->SetRU_Name(c.unit, 0, own);
        CString product, revision, serial, information, name(c.given);
        EXPECT_EQ(Kolm_GetHW_Info(c.unit, 0, product, revision, serial, information, name), 0);
        EXPECT_EQ(std::string(name.GetString()), c.expected);
    }
    EXPECT_EQ(boxes, "");
}

// A radio unit's market name, then its product name, each where the revision and the station's
// capability allow it, then its 8:0 name.
TEST_F(UnitExportsTest, HardwareInformationNamesOfRadioUnits)
{
    constexpr FuncType kREG = FuncType(158);
    auto* sub = dynamic_cast<CDBH_SFDB_Obj*>(global_IDB->GetUnitDB(dbh_SubFunction, 1));
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(sub->m_data.marketName, nullptr);
    ASSERT_NE(sub->m_data.prodName, nullptr);
    const char market[] = "MARKET NAME                     ";
    const char product[] = "PRODUCT             ";
    ASSERT_TRUE(sub->m_data.marketName->Bound().Write(DBH_UnitMarketName::Market_Name_Data.offset, 32,
                                                      reinterpret_cast<const BYTE*>(market)));
    ASSERT_TRUE(sub->m_data.prodName->Bound().Write(DBH_UnitProdName::Product_Name_Data.offset, 20,
                                                    reinterpret_cast<const BYTE*>(product)));
    global_IDB->SetFD_Type8_0(kREG, 0, "NAME80      ", 1);
    struct Case
    {
        bool marketCapability;
        bool productCapability;
        const char* given;
        const char* expected;
    };
    const Case cases[] = {
        {true, true, "given", "MARKET NAME"},
        {false, true, "", "PRODUCT"},
        {false, true, " given ", "given"},
        {false, false, "  ", "NAME80      "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        SetCapabilities(static_cast<Kolm_CapabilitieType>(73), c.marketCapability);
        SetCapabilities(static_cast<Kolm_CapabilitieType>(70), c.productCapability);
        CString productNumber, revision, serial, information, name(c.given);
        EXPECT_EQ(Kolm_GetHW_Info(kREG, 0, productNumber, revision, serial, information, name), 0);
        EXPECT_EQ(std::string(name.GetString()), c.expected);
    }
    EXPECT_EQ(boxes, "");
}

// A cabinet the IDB cannot name answers the hardware information of every unit, and every call again,
// alike and with the same conditions raised: a name whose read reported is not taken as read.
TEST_F(UnitExportsTest, ACabinetThatCannotBeNamedAnswersEveryUnitAlike)
{
    struct Case
    {
        const char* label;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"a sub unit marked without its unit DB, written in place",
         []
         {
             const idb_builder::Built built = idb_builder::Build(UnitsIdb());
             for (const idb_builder::Generation g :
                  {idb_builder::genBase, idb_builder::gen28_0, idb_builder::gen47_0, idb_builder::gen55_0})
                 if (const size_t at = built.EntryOffset(g, dbh_SubFunction, 4))
                     const_cast<BYTE*>(global_IDB->GetImage())[at] = 'E';
         }},
        {"a cabinet sub unit of instance 1 only",
         []
         {
             idb_builder::ImageRequest request = UnitsIdb();
             for (idb_builder::Unit& unit : request.units)
                 if (unit.funcType == ftCABINET_SUB)
                     unit.instance = 1;
             LoadImage(*global_IDB, idb_builder::Build(request).image);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        LoadImage(*global_IDB, idb_builder::Build(UnitsIdb()).image);
        c.damage();
        std::optional<Outcome> first;
        for (const FuncType unit : {kPassive, kDX, kCDU, kPassive, FuncType(22), kDX})
        {
            SCOPED_TRACE(int(unit));
            CString product, revision, serial, information, name;
            const Outcome outcome = Run(
                [&] { return int(Kolm_GetHW_Info(unit, 0, product, revision, serial, information, name)); });
            EXPECT_NE(outcome.raised, "");
            if (!first)
                first = outcome;
            EXPECT_EQ(outcome.result, first->result);
            EXPECT_EQ(outcome.raised, first->raised);
        }
    }
}

TEST_F(UnitExportsTest, HardwareInformationWritesThroughTheStationFirst)
{
    // Limits: 22 characters of product number are taken, 23 are refused without a word.
    const CString p22("KRC 131 47/1 ABCDEFGHI");
    ASSERT_EQ(p22.GetLength(), 22);
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, p22 + "J", "R1A", "S1", "FREE"), oms_kolm_result_not_ok);
    EXPECT_EQ(boxes, "");
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, p22, "R1A", "S1", "FREE"), 0);
    CString product, revision, serial, information, name;
    Kolm_GetHW_Info(kPassive, 0, product, revision, serial, information, name);
    EXPECT_EQ(std::string(product.GetString()), p22.GetString());
    EXPECT_EQ(std::string(serial.GetString()), "S1");
    EXPECT_TRUE(link.sent.empty());

    // Connected: the element goes to the station, then into the IDB.
    global_state = C;
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "KRC 2", "R2B", "S2", "INFO"), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    Bytes element = {16, 8, 0, kHwInfoElement};
    const Bytes data = kolm::HwInfoElement(kPassive, 0, "KRC 2", "R2B", "S2", "INFO");
    element.insert(element.end(), data.begin(), data.end());
    EXPECT_EQ(link.sent[0], element);
    Kolm_GetHW_Info(kPassive, 0, product, revision, serial, information, name);
    EXPECT_EQ(std::string(revision.GetString()), "R2B");

    // A refusal or a time-out of the station leaves the IDB as it was; the time-out also gives up
    // holding the station's IDB.
    const idb_builder::Bytes before = IdbImage();
    stationResult = 12;
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "KRC 3", "R3", "S3", "X"), oms_kolm_result_not_ok);
    EXPECT_EQ(global_state, C);
    stationResult = 15;
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "KRC 3", "R3", "S3", "X"), oms_kolm_result_timeout);
    EXPECT_EQ(global_state, CL);
    EXPECT_EQ(IdbImage(), before);
    EXPECT_EQ(boxes, "");

    // What the IDB would not store is never sent: a unit kind without hardware texts, a character the
    // IDB refuses.
    global_state = C;
    stationResult = 0;
    const size_t sent = link.sent.size();
    const Outcome kind = Run([] { return int(Kolm_SetHW_Info(kTRX, 0, "KRC 4", "R4", "S4", "X")); });
    EXPECT_EQ(kind.result, oms_kolm_result_not_ok);
    EXPECT_NE(kind.raised.find("funcTypeKind == dbh_PassiveFunction"), std::string::npos);
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "krc 4", "R4", "S4", "X"), oms_kolm_result_illegal_value);
    EXPECT_EQ(link.sent.size(), sent);
    EXPECT_EQ(IdbImage(), before);
    // Outside the connected state the IDB's refusal is the result, not a success.
    global_state = L;
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "krc 4", "R4", "S4", "X"), oms_kolm_result_illegal_value);
}

TEST_F(UnitExportsTest, HardwareInformationOf8_0WithDatesNameAndType)
{
    const Outcome type105 = Run(
        [] { return int(Kolm_SetHW_Info(ftCABINET_SUB, 0, 105, "KRC", "R1", "S1", "I", "CAB", "260317")); });
    EXPECT_EQ(type105.result, oms_kolm_result_not_ok);
    EXPECT_NE(type105.raised.find("ru_type_8_0 < rt8_0_End"), std::string::npos);
    EXPECT_EQ(Kolm_SetHW_Info(ftCABINET_SUB, 0, 104, "KRC", "R1", "S1", "I", "CABINETNAME13", "260317"),
              oms_kolm_result_not_ok);
    EXPECT_EQ(boxes, "");

    OMS_kolm_production_type dates;
    strcpy(dates.dateOfProduction, "200101");
    strcpy(dates.dateOfService, "251201");
    Kolm_SetProduction(ftCABINET_SUB, 0, &dates);
    global_state = C;
    EXPECT_EQ(Kolm_SetHW_Info(ftCABINET_SUB, 0, 104, "KRC 5", "R5", "S5", "I5", "CAB", "260317"), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    const HW_ProductionData sentDates = {{26, 3, 17}, {25, 12, 1}};
    Bytes request = {95};
    const Bytes info = kolm::HwInfoElement(ftCABINET_SUB, 0, "KRC 5", "R5", "S5", "I5");
    request.insert(request.end(), info.begin(), info.end());
    request.insert(request.end(), sentDates.firstDate, sentDates.firstDate + 3);
    request.insert(request.end(), sentDates.secondDate, sentDates.secondDate + 3);
    const Bytes tail = {0, 104, 102, 'C', 'A', 'B', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 0};
    request.insert(request.end(), tail.begin(), tail.end());
    EXPECT_EQ(link.sent[0], request);
    OMS_kolm_production_type read;
    Kolm_GetProduction(ftCABINET_SUB, 0, &read);
    EXPECT_STREQ(read.dateOfProduction, "260317");
    EXPECT_STREQ(read.dateOfService, "251201");
    BYTE type = 0;
    Kolm_GetRU_Type8_0(ftCABINET_SUB, 0, &type);
    EXPECT_EQ(type, 104);
    EXPECT_EQ(boxes, "");
}

// A list asks for every unit's position and dates inside its own frame, where the exports may answer
// from the IDB's index without frames of their own: each unit answers what was written for it.
TEST_F(UnitExportsTest, UnitsReadInsideACallersFrameWhatWasWritten)
{
    const std::pair<FuncType, BYTE> units[] = {{kDX, 0},         {kTRX, 0},     {FuncType(158), 0},
                                               {kCDU, 0},        {kPassive, 0}, {ftCABINET_SUB, 0},
                                               {FuncType(22), 0}};
    for (int u = 0; u < int(std::size(units)); ++u)
    {
        const auto [type, instance] = units[u];
        SCOPED_TRACE(int(type));
        OMS_kolm_position_type written = {BYTE(u + 1), char(u % 9), BYTE(u + 11), BYTE(u + 21)};
        Kolm_SetPosition(type, instance, &written);
        OMS_kolm_production_type dates = {};
        const std::string day = {'0', char('1' + u)};
        std::strcpy(dates.dateOfProduction, ("2603" + day).c_str());
        std::strcpy(dates.dateOfService, ("2512" + day).c_str());
        Kolm_SetProduction(type, instance, &dates);
        EXPECT_EQ(NewErrors(), "");
        OMS_kolm_position_type pos = {};
        OMS_kolm_production_type production = {};
        [&]
        {
            VELK_TRACE_FUNCTION("UnitExportsTest::Caller()");
            Kolm_GetPosition(type, instance, &pos);
            Kolm_GetProduction(type, instance, &production);
            VELK_RETURN();
        }();
        EXPECT_EQ(NewErrors(), "");
        EXPECT_EQ(pos.cabinetPosition, written.cabinetPosition);
        EXPECT_EQ(pos.rackPosition, written.rackPosition);
        EXPECT_EQ(pos.shelfPosition, written.shelfPosition);
        EXPECT_EQ(pos.slotPosition, written.slotPosition);
        EXPECT_STREQ(production.dateOfProduction, dates.dateOfProduction);
        EXPECT_STREQ(production.dateOfService, dates.dateOfService);
    }
}

TEST_F(UnitExportsTest, ParametersGoToTheStationInOneRequest)
{
    CArray<RU_PassiveData, const RU_PassiveData&> none;
    EXPECT_EQ(Kolm_SetParameters(none), 0);
    EXPECT_TRUE(link.sent.empty());
    global_state = C;
    EXPECT_EQ(Kolm_SetParameters(none), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], (Bytes{51, 0, 1, 0}));
    stationResult = 15;
    EXPECT_EQ(Kolm_SetParameters(none), oms_kolm_result_timeout);
    EXPECT_EQ(global_state, CL);

    // A parameter the IDB does not hold is not sent.
    global_state = C;
    RU_PassiveData entry;
    entry.funcType = kPassive;
    const BYTE id[4] = {'Z', 'Z', 0x0F, 0xFF};
    memcpy(entry.parameterId, id, 4);
    entry.data.Add(1);
    CArray<RU_PassiveData, const RU_PassiveData&> one;
    one.Add(entry);
    EXPECT_NE(Run([&] { return int(Kolm_SetParameters(one)); }).result, 0);
    EXPECT_EQ(link.sent.size(), 2u);
}

TEST_F(UnitExportsTest, MonitorAndCalibrationRequests)
{
    global_state = C;
    char name[] = "R34";
    Kolm_StartMonitor(name, OMS_kolm_node_type(1), 0x0102, OMS_kolm_mon_datatype_type(1));
    Kolm_StopMonitor(0x0102, OMS_kolm_node_type(1));
    EXPECT_EQ(Kolm_StepCalibrate(-1), 0);
    EXPECT_EQ(Kolm_StartCalibrate(), 0);
    EXPECT_EQ(Kolm_StopCalibrate(false), 0);
    const std::vector<Bytes> expected = {
        {12, 1, 1, 2, 1, 3, 'R', '3', '4'}, {13, 1, 1, 2}, {37, 0xFF, 0xFF}, {35}, {39, 0}};
    EXPECT_EQ(link.sent, expected);
    stationResult = 19;
    EXPECT_EQ(Kolm_StepCalibrate(3), 19);

    // A released link's monitors are gone: nothing is sent and nothing raised.
    global_state = L;
    Kolm_StopMonitor(0x0102, OMS_kolm_node_type(1));
    EXPECT_EQ(link.sent.size(), expected.size() + 1);
    EXPECT_EQ(boxes, "");
    // A name longer than the request holds is not sent.
    global_state = C;
    char longName[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234";
    Kolm_StartMonitor(longName, OMS_kolm_node_type(1), 1, OMS_kolm_mon_datatype_type(1));
    EXPECT_EQ(link.sent.size(), expected.size() + 1);
}

// The station simulator behind the real TCP/IP link: one write the station takes and one it refuses,
// for the hardware-information setter and for a calibration request.
class UnitExportsStationTest : public StationExportTest
{
protected:
    idb_builder::ImageRequest StationIdb() const override { return UnitsIdb(); }
};

TEST_F(UnitExportsStationTest, TheStationTakesOrRefusesTheWrite)
{
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "KRC 7", "R7A", "S7", "SITE"), 0);
    EXPECT_EQ(model.Elements()[8], kolm::HwInfoElement(kPassive, 0, "KRC 7", "R7A", "S7", "SITE"));
    CString product, revision, serial, information, name;
    Kolm_GetHW_Info(kPassive, 0, product, revision, serial, information, name);
    EXPECT_EQ(std::string(product.GetString()), "KRC 7");

    model.SetResult(16, 12);
    EXPECT_EQ(Kolm_SetHW_Info(kPassive, 0, "KRC 8", "R8A", "S8", "SITE"), oms_kolm_result_not_ok);
    Kolm_GetHW_Info(kPassive, 0, product, revision, serial, information, name);
    EXPECT_EQ(std::string(product.GetString()), "KRC 7");
    EXPECT_EQ(Kolm_GetVelk_State(), C);

    EXPECT_EQ(Kolm_StepCalibrate(-2), 0);
    EXPECT_EQ(LastRequest(), (station_sim::Bytes{37, 0xFF, 0xFE}));
    model.SetResult(37, 19);
    EXPECT_EQ(Kolm_StepCalibrate(1), 19);
}

} // namespace
} // namespace kolmtest
