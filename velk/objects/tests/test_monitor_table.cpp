// The monitor-table pass over stations of a real IDB held by the station simulator and read over
// TCP/IP (state 5): the monitor-object rows and every object's second-link status parameters.
#include "objects_fixture.h"

#include "test_support/golden.h"

#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_nodes.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/unit_blocks.h"

#include "velk/objects/monitor_table_pass.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace objects_test;
using idb_builder::Unit;

constexpr FuncType Ft(int funcType)
{
    return static_cast<FuncType>(funcType);
}

// The kind of monitor an internal id stands for.
int NameTypeOf(int internalId)
{
    const auto* names = g_monitorObjectTable.InternalNameList();
    for (INT_PTR i = 0; i < names->GetSize(); ++i)
        if (names->GetAt(i).internalId == internalId)
            return names->GetAt(i).nameType;
    return -1;
}

std::string Rows()
{
    std::ostringstream out;
    const auto* rows = g_monitorObjectTable.MonitorObjectList();
    for (INT_PTR i = 0; i < rows->GetSize(); ++i)
    {
        const CMonitorObjectTableStruct& row = rows->GetAt(i);
        CString path;
        g_monitorObjectTable.GetMonitorInternalName(row.internalId, path);
        out << "row " << NameTypeOf(row.internalId) << " " << path.GetString() << " (" << int(row.objectType)
            << ", " << row.instance << ", " << int(row.ruType) << ", " << row.ruInstance << ")\n";
    }
    return out.str();
}

void DumpParams(std::ostringstream& out, const CArray<StatusParamStruct*>& params)
{
    for (INT_PTR i = 0; i < params.GetSize(); ++i)
        if (params[i]->kind == 2)
            out << "  " << params[i]->monitorName.GetString() << " | " << params[i]->shortName.GetString()
                << " | " << params[i]->displayName.GetString() << " | " << int(params[i]->funcType) << " | "
                << params[i]->ruInstance << "\n";
}

std::string Params(CObjectManager& manager)
{
    std::ostringstream out;
    CArray<CBaseObject*> objects;
    manager.GetAllObjects(objects, false);
    for (INT_PTR n = 0; n < objects.GetSize(); ++n)
    {
        CBaseObject* const object = objects[n];
        if (object == nullptr)
            continue;
        std::ostringstream params;
        DumpParams(params, object->GetStatusParamDefs());
        if (auto* const trxc = dynamic_cast<CSOTRXC_Obj*>(object); trxc != nullptr)
            DumpParams(params, trxc->GetPQ_StatusParams());
        if (params.str().empty())
            continue;
        CString name;
        object->GetName(name);
        out << name.GetString() << " (" << object->GetIndex() << ")\n" << params.str();
    }
    return out.str();
}

class MonitorTableTest : public ObjectsTest
{
public:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override
    {
        manager->DeleteObjects();
        g_monitorObjectTable.ClearMonitorObjectList();
        ObjectsTest::TearDown();
    }

    // The units (expected unless marked 'P'), each in the list the station keeps its FuncType in.
    void HoldUnits(const std::vector<std::tuple<int, int, char>>& functions,
                   const std::vector<idb_builder::UnitWay>& ways = {})
    {
        std::vector<Unit> units;
        int number[5] = {1, 1, 1, 1, 1};
        items.clear();
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(Ft(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            items[{funcType, instance}] = {list, number[list]};
            units.push_back({list, number[list]++, Ft(funcType), BYTE(instance), mark});
        }
        Hold(units, false, oms_kolm_struct_rev_55_0, ways);
    }
    void Name(int funcType, int instance, const char* name, BYTE ruType)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        const auto [kind, number] = items.at({funcType, instance});
        Types::SetType(*global_IDB, kind, number, name, ruType);
        // The one-byte RU type code the pass reads, in the unit's 8:0 type element.
        if (auto* const mainUnit = dynamic_cast<CDBH_MFDB_Obj*>(global_IDB->GetUnitDB(kind, number));
            mainUnit != nullptr && mainUnit->m_data.type8_0 != nullptr)
            ASSERT_TRUE(mainUnit->m_data.type8_0->Bound().SetValue(DBH_UnitType8_0::RU_Type_8_0_Data.offset,
                                                                   2, ruType));
        else
            global_IDB->SetFD_Type8_0(Ft(funcType), BYTE(instance), name, ruType);
    }
    void CabinetOfType(int cabinet, int type)
    {
        Name(7, cabinet, "CABINET", 1);
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = BYTE(type);
        Kolm_SetCabinetInfo_3_0(BYTE(cabinet), &info);
    }
    // The station's software names no key list: every capability attribute is supported.
    void SupportEveryKeyAttribute()
    {
        // A software file whose information area at 1000 holds no "KEY=" list.
        std::vector<std::uint8_t> file(20000, 0x20);
        const std::uint8_t header[] = {0, 0, 0, 0, 0, 0, 0x03, 0xE8};
        std::copy(std::begin(header), std::end(header), file.begin() + 60);
        quil.readKeyAttribute = [file](int first, int last, unsigned char* buffer, int size) -> ServiceResult
        {
            if (last >= int(file.size()))
                return srError;
            std::string text;
            for (int i = first; i <= last && int(text.size()) + 3 <= 5 * size; ++i)
            {
                char byte[4];
                std::snprintf(byte, sizeof byte, "%02X ", file[std::size_t(i)]);
                text += byte;
            }
            std::copy(text.begin(), text.end(), buffer);
            return srOK;
        };
        ASSERT_NE(manager->GetKolmObj(), nullptr);
        ASSERT_EQ(manager->GetKolmObj()->EnableKeyAttribute(kswStep1), srOK);
        quil.readKeyAttribute = nullptr;
        ASSERT_EQ(manager->GetKolmObj()->GetKeyAttribute(Key_Attribute(38)), 1);
    }

    // Connected to the station holding the IDB, the objects built and the pass run.
    void Connect()
    {
        ConnectStationHoldingTheIdb();
        manager->CreateObjects();
        manager->UpdateMonitorObjectTable();
    }

    std::map<std::pair<int, int>, std::pair<int, int>> items;
    CObjectManager* manager = nullptr;
};

// A station of the older series: a main unit with its ECU, five PSUs, three BFUs, a battery, two
// TRXs.
const std::vector<std::tuple<int, int, char>> kFamily0 = {
    {0, 0, 'E'}, {7, 0, 'E'}, {2, 0, 'E'}, {5, 0, 'E'}, {5, 1, 'E'},  {5, 2, 'E'}, {5, 3, 'E'},
    {5, 4, 'E'}, {6, 0, 'E'}, {6, 1, 'E'}, {6, 2, 'E'}, {13, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}};

TEST_F(MonitorTableTest, AStationOfTheOlderSeriesGetsItsRowsAndParameters)
{
    HoldUnits(kFamily0);
    CabinetOfType(0, 43);
    Connect();
    const std::string dump = Rows() + Params(*manager);
    EXPECT_GOLDEN(dump, "monitor_table_family_0.txt");
    // The transmission object's first DP alarms, the fifth PSU as PSU 0 of ECU 1, BFU LEDs by two.
    EXPECT_NE(dump.find("  OMS/AO/DP-0/ALARM_COND/LOF | O5-0 | Fault Status for LOF DP 0 | 0 | -1\n"
                        "  OMS/AO/DP-1/ALARM_COND/LOF | O5-1 | Fault Status for LOF DP 1 | 0 | -1\n"
                        "  OMS/AO/DP-2/ALARM_COND/LOF | O5-2 | Fault Status for LOF DP 2 | 0 | -1\n"),
              std::string::npos);
    EXPECT_NE(dump.find("(4)\n  OMS/RU/PSU-0/FAULT_STATUS |  | Fault Status | 2 | 1\n"), std::string::npos);
    EXPECT_NE(dump.find("(2)\n  OMS/RU/BFU-2/FAULT_STATUS |  | Fault Status | 2 | 1\n"), std::string::npos);
    EXPECT_NE(dump.find("  EC/POWERCTRL/BFU_0_FAULT_LED | E4-0 | Fault LED | 2 | 1\n"), std::string::npos);
    EXPECT_NE(dump.find("P13-2"), std::string::npos);
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);

    // A second pass gives the same; outside state 5 the last pass's rows and parameters stay.
    manager->UpdateMonitorObjectTable();
    EXPECT_EQ(Rows() + Params(*manager), dump);
    SetState(2);
    manager->UpdateMonitorObjectTable();
    EXPECT_EQ(Rows() + Params(*manager), dump);
    SetState(5);
}

// A station to dump: its units, what is set in its IDB before the connect and on the objects after.
struct Station
{
    const char* name;
    std::vector<std::tuple<int, int, char>> units;
    void (*prepare)(MonitorTableTest& test);
    void (*connected)(MonitorTableTest& test);
    // Lines the dump must hold.
    std::vector<const char*> lines = {};
};

const std::vector<Station>& Stations()
{
    static const std::vector<Station> all = {
        // The main unit of type 'J' carries its ECU and its TMA CMs; the ALNAs hang on no TRX's way.
        {"main_unit_J_one_tma_cm",
         {{0, 0, 'E'}, {7, 0, 'E'}, {2, 0, 'E'}, {99, 0, 'E'}, {20, 0, 'E'}, {21, 0, 'E'}, {1, 0, 'E'}},
         [](MonitorTableTest& t)
         {
             t.CabinetOfType(0, 43);
             t.Name(0, 0, "DXU", 'J');
             t.Name(2, 0, "ECU", 1);
         },
         nullptr},
        {"main_unit_J_two_tma_cms",
         {{0, 0, 'E'}, {7, 0, 'E'}, {2, 0, 'E'}, {99, 0, 'E'}, {99, 1, 'E'}, {20, 0, 'E'}, {1, 0, 'E'}},
         [](MonitorTableTest& t)
         {
             t.CabinetOfType(0, 43);
             t.Name(0, 0, "DXU", 'J');
             t.Name(2, 0, "ECU", 1);
         },
         nullptr},
        // 'E' with DU IDL2 data of one entry, at a revision from 41:0 with attribute 38.
        {"main_unit_E_idl2",
         {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}},
         [](MonitorTableTest& t)
         {
             t.CabinetOfType(0, 43);
             t.Name(0, 0, "DXU", 'E');
             Kolm_DU_IDL2_Data data;
             data.numberOfEntries = 1;
             ASSERT_EQ(CObjectManager::GetApp()->SetKolm_DU_IDL2_Data(data), srOK);
         },
         [](MonitorTableTest& t) { t.SupportEveryKeyAttribute(); }},
        {"cabinet_41",
         {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}},
         [](MonitorTableTest& t) { t.CabinetOfType(0, 41); },
         nullptr},
        // The newer series: PDU (of type '_' with its ECMs), SCU, SAU, two SUs, an FCU, five BFUs.
        {"family_1",
         {{0, 0, 'E'},
          {7, 0, 'E'},
          {144, 0, 'E'},
          {142, 0, 'E'},
          {143, 0, 'E'},
          {162, 0, 'E'},
          {162, 1, 'E'},
          {161, 0, 'E'},
          {161, 1, 'E'},
          {161, 33, 'E'},
          {80, 0, 'E'},
          {6, 0, 'E'},
          {6, 1, 'E'},
          {6, 2, 'E'},
          {6, 3, 'E'},
          {6, 4, 'E'},
          {1, 0, 'E'}},
         [](MonitorTableTest& t)
         {
             t.CabinetOfType(0, 64);
             t.Name(144, 0, "PDU", '_');
         },
         nullptr,
         // An FCU's fan LEDs; the BFU LEDs numbered by four, the fifth BFU's as BFU 0's; an SU's
         // status and LEDs numbered by its index.
         {"  EC/CLIMATECTRL/FCU_0_FAN_0_FAULT_LED | E9-00 | FAN 1 Fault LED | 2 | 0\n",
          "  EC/POWERCTRL/BFU_3_FAULT_LED | E4-3 | Fault LED | 2 | 0\n",
          "  KOLM/KOLM_STATUS/BFU_FUSE_OR_CIRCUIT_BREAKER-4/FAULT_STATUS |  | Fault Status for BFU Fuse or "
          "Circuit Breaker | 0 | -1\n  EC/POWERCTRL/BFU_0_FAULT_LED | E4-0 | Fault LED | 2 | 0\n",
          "(1)\n  EC/SUCTRL/SU_1_FAULT_STATUS |  | Fault Status | 2 | 0\n"
          "  EC/SUCTRL/SU_1_FAULT_LED | E47-1 | Fault LED | 2 | 0\n"
          "  EC/SUCTRL/SU_1_OPERATIONAL_LED | E48-1 | Operational LED | 2 | 0\n"
          "  EC/SUCTRL/SU_1_SPECIAL_LED | E49-1 | Special LED | 2 | 0\n"}},
    };
    return all;
}

// One station per test: a fresh station library and simulator for each.
class StationDumpTest : public MonitorTableTest, public ::testing::WithParamInterface<size_t>
{
};

TEST_P(StationDumpTest, GetsItsRowsAndParameters)
{
    const Station& station = Stations().at(GetParam());
    HoldUnits(station.units);
    station.prepare(*this);
    ConnectStationHoldingTheIdb();
    manager->CreateObjects();
    if (station.connected != nullptr)
        station.connected(*this);
    manager->UpdateMonitorObjectTable();
    const std::string dump = Rows() + Params(*manager);
    EXPECT_GOLDEN(dump, std::string("monitor_table_") + station.name + ".txt");
    for (const char* line : station.lines)
        EXPECT_NE(dump.find(line), std::string::npos) << line;
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);
    manager->UpdateMonitorObjectTable();
    EXPECT_EQ(Rows() + Params(*manager), dump);
}

INSTANTIATE_TEST_SUITE_P(Stations, StationDumpTest, ::testing::Range(size_t(0), size_t(5)),
                         [](const ::testing::TestParamInfo<size_t>& info)
                         { return std::string(Stations().at(info.param).name); });

// Antenna hopping 61 and 97, GPS 78 to 83 and 100, holdover 86, by cabinet type.
struct StationRowsCase
{
    int cabinetType;
    bool hopping;
    bool gps;
    bool holdover;
    // Cabinet 3 a micro cabinet: the station has a micro-station object of index 3.
    bool micro = false;
};

class StationRowsTest : public MonitorTableTest, public ::testing::WithParamInterface<StationRowsCase>
{
};

TEST_P(StationRowsTest, FollowTheCabinetType)
{
    const StationRowsCase c = GetParam();
    if (c.micro)
    {
        HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {7, 3, 'E'}, {1, 0, 'E'}});
        // The configuration names the four cabinets 0 to 3.
        const DBH_FieldRow& entries = DBH_ConfigId_3_0::Number_of_Entries;
        ASSERT_TRUE(global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0->Bound().SetValue(entries.offset,
                                                                                      entries.width, 4));
        CabinetOfType(3, 5);
    }
    else
        HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    CabinetOfType(0, c.cabinetType);
    Connect();
    std::map<int, int> station;
    const auto* rows = g_monitorObjectTable.MonitorObjectList();
    for (INT_PTR i = 0; i < rows->GetSize(); ++i)
        if (rows->GetAt(i).objectType == 4)
            ++station[NameTypeOf(rows->GetAt(i).internalId)];
    EXPECT_EQ(station.count(61) + station.count(97), c.hopping ? 2u : 0u);
    for (const int gps : {78, 79, 80, 81, 82, 83, 100})
        EXPECT_EQ(station.count(gps), c.gps ? 1u : 0u) << gps;
    EXPECT_EQ(station.count(86), c.holdover ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    CabinetTypes, StationRowsTest,
    ::testing::Values(StationRowsCase{34, false, false, true}, StationRowsCase{35, true, false, true},
                      StationRowsCase{47, true, false, true}, StationRowsCase{1, false, true, true},
                      StationRowsCase{2, false, true, true}, StationRowsCase{4, false, true, true},
                      StationRowsCase{51, false, true, true}, StationRowsCase{43, true, true, true},
                      StationRowsCase{5, true, true, true}, StationRowsCase{12, true, true, true},
                      StationRowsCase{15, true, true, true}, StationRowsCase{12, false, true, true, true},
                      StationRowsCase{15, false, true, true, true},
                      StationRowsCase{43, true, true, true, true}, StationRowsCase{41, false, false, false}));

TEST_F(MonitorTableTest, TheTMA_MonitorNumbersFollowPortAndCM)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {20, 0, 'E'}});
    Connect();
    struct Case
    {
        int port;
        int cm;
        int cmCount;
        int current;
        int voltage;
    };
    const Case cases[] = {
        {1, 0, 1, 62, 72},   {6, 0, 1, 67, 77},   {0, 0, 1, 62, 72},   {7, 0, 1, 62, 72},
        {1, 0, 2, 101, 107}, {6, 0, 2, 106, 112}, {1, 1, 2, 113, 119}, {6, 1, 2, 118, 124},
        {0, 1, 2, 62, 72},   {3, 1, 1, 115, 121}, {3, 2, 2, 62, 72},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.port << " " << c.cm << " " << c.cmCount);
        g_monitorObjectTable.ClearMonitorObjectList();
        manager->AddTMA_Monitor(Ft(20), 0, c.port, c.cm, c.cmCount);
        std::vector<int> types;
        const auto* rows = g_monitorObjectTable.MonitorObjectList();
        for (INT_PTR i = 0; i < rows->GetSize(); ++i)
        {
            types.push_back(NameTypeOf(rows->GetAt(i).internalId));
            // No way holds the unit: TRU 0.
            EXPECT_EQ(rows->GetAt(i).objectType, 1);
            EXPECT_EQ(rows->GetAt(i).instance, 0);
        }
        ASSERT_FALSE(types.empty());
        EXPECT_EQ(types.front(), c.current);
        EXPECT_EQ(types.back(), c.voltage);
    }
}

TEST_F(MonitorTableTest, WithoutAMainUnitThePassEndsBeforeAnyRowIsCleared)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}});
    Connect();
    const std::string rows = Rows();
    ASSERT_FALSE(rows.empty());
    // The objects of a station without its main unit's object: the failed check ends the pass.
    ObjectArray* const mainUnits = manager->GetObjectArray(Ft(0));
    ASSERT_TRUE(mainUnits != nullptr && mainUnits->GetSize() == 1);
    CRU_Obj* const mainUnit = mainUnits->GetAt(0);
    mainUnits->SetAt(0, nullptr);
    NewErrors();
    manager->UpdateMonitorObjectTable();
    mainUnits->SetAt(0, mainUnit);
    EXPECT_EQ(Rows(), rows);
    EXPECT_NE(NewErrors().find("dxu != NULL"), std::string::npos);
    ClearErrorStatus();
}

} // namespace

namespace
{

// The TMA CM rows by the number of TMA CMs: one has the rows without CM number, two the rows of CM 0
// and CM 1, a third none; the LED paths carry the CM number from two on.
class TmaCmRowsTest : public MonitorTableTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(TmaCmRowsTest, FollowTheNumberOfTMA_CMs)
{
    const int count = GetParam();
    std::vector<std::tuple<int, int, char>> units = {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}};
    for (int k = 0; k < count; ++k)
        units.emplace_back(99, k, 'E');
    HoldUnits(units);
    CabinetOfType(0, 43);
    Connect();
    std::map<int, std::vector<int>> byInstance;
    const auto* rows = g_monitorObjectTable.MonitorObjectList();
    for (INT_PTR i = 0; i < rows->GetSize(); ++i)
        if (rows->GetAt(i).objectType == 28)
            byInstance[rows->GetAt(i).instance].push_back(NameTypeOf(rows->GetAt(i).internalId));
    std::vector<int> expected0;
    std::vector<int> expected1;
    if (count == 1)
    {
        for (int type = 62; type <= 67; ++type)
            expected0.push_back(type);
        for (int type = 72; type <= 77; ++type)
            expected0.push_back(type);
    }
    else
        for (int type = 101; type <= 112; ++type)
        {
            expected0.push_back(type);
            expected1.push_back(type + 12);
        }
    EXPECT_EQ(byInstance[0], expected0);
    EXPECT_EQ(byInstance[1], expected1);
    EXPECT_TRUE(byInstance[2].empty());
    const std::string params = Params(*manager);
    if (count == 1)
    {
        EXPECT_NE(params.find("  CREC/TMA_CM_FAULT_LED | R20-0 | Fault LED | 0 | -1\n"), std::string::npos);
        EXPECT_NE(params.find("  CREC/TMA5_OK_LED | R24-05 | TMA 6 OK LED | 0 | -1\n"), std::string::npos);
    }
    else
    {
        EXPECT_NE(params.find("  CREC/TMA_CM1/TMA_CM_FAULT_LED | R20-1 | Fault LED | 0 | -1\n"),
                  std::string::npos);
        EXPECT_NE(params.find("  CREC/TMA_CM1/TMA5_OK_LED | R24-15 | TMA 6 OK LED | 0 | -1\n"),
                  std::string::npos);
    }
    if (count == 3)
    {
        EXPECT_NE(params.find("  CREC/TMA_CM2/TMA0_OK_LED | R24-20 | TMA 1 OK LED | 0 | -1\n"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, TmaCmRowsTest, ::testing::Values(1, 2, 3));

} // namespace

namespace
{

// The rows of one object type as (MonitorNameType, instance, RU instance), in table order.
std::vector<std::tuple<int, int, int>> RowsOf(int objectType)
{
    std::vector<std::tuple<int, int, int>> found;
    const auto* rows = g_monitorObjectTable.MonitorObjectList();
    for (INT_PTR i = 0; i < rows->GetSize(); ++i)
        if (rows->GetAt(i).objectType == objectType)
            found.emplace_back(NameTypeOf(rows->GetAt(i).internalId), rows->GetAt(i).instance,
                               rows->GetAt(i).ruInstance);
    return found;
}

// The VSWR and TMA current rows of a radio unit by the number of MCTRs related to it: one gives port
// A, two and three ports A and B, four all four ports; an integrated antenna unit none.
TEST_F(MonitorTableTest, RadioUnitRowsFollowTheirMCTRsAndName)
{
    const struct
    {
        const char* name;
        int mctrs;
        std::vector<int> rows;
    } kUnits[] = {
        {"RUS 01", 1, {10, 68}},
        {"RUS 01", 2, {10, 68, 11, 69}},
        {"RUS 01", 3, {10, 68, 11, 69}},
        {"RUS 01", 4, {10, 68, 11, 69, 12, 13, 70, 71}},
        {"KAVU 01", 2, {}},
        {"RUS 01", 0, {}},
    };
    std::vector<std::tuple<int, int, char>> units = {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}};
    std::vector<int> related;
    for (std::size_t r = 0; r < std::size(kUnits); ++r)
    {
        units.emplace_back(151, int(r), 'E');
        related.insert(related.end(), std::size_t(kUnits[r].mctrs), int(r));
    }
    for (std::size_t m = 0; m < related.size(); ++m)
        units.emplace_back(153, int(m), 'E');
    HoldUnits(units);
    CabinetOfType(0, 43);
    // A main unit of RU type 4 carries its radios as radio units.
    Name(0, 0, "DUG", 4);
    for (std::size_t r = 0; r < std::size(kUnits); ++r)
        Name(151, int(r), kUnits[r].name, 1);
    Kolm_MCTR_ReMCPARelation relation;
    relation.number = DWORD(related.size());
    for (std::size_t m = 0; m < related.size(); ++m)
        relation.entry[m].reInstance = DWORD(related[m]);
    ASSERT_EQ(CObjectManager::GetApp()->SetMCTR_ReMCPARelation(relation), srOK);
    Connect();

    std::vector<std::tuple<int, int, int>> expected;
    for (std::size_t r = 0; r < std::size(kUnits); ++r)
    {
        ASSERT_NE(manager->GetRUS_Obj(int(r)), nullptr) << r;
        for (const int type : kUnits[r].rows)
            expected.emplace_back(type, int(r), int(r));
    }
    EXPECT_EQ(RowsOf(31), expected);
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 600);
}

// The external alarm inlets of a remote radio unit: once for the station, however many such units
// it has, and only where the station is no support-system controller (a controller has them anyway).
TEST_F(MonitorTableTest, RemoteRadioUnitsGiveTheAlarmInletsOnceWithoutSupportSystemControl)
{
    const struct
    {
        const char* test;
        int cabinetType;
        int supportSystemControl;
        std::vector<const char*> names;
        std::vector<std::tuple<int, int, int>> rows;
    } kCases[] = {
        {"two remote units, no controller", 48, 0, {"RUS 01", "TUVO 2", "RRU Mozu"}, {{1, -1, -1}}},
        {"each name alone", 48, 0, {"RRU Liba"}, {{1, -1, -1}}},
        {"RRU Lodu", 52, 0, {"RRU Lodu"}, {{1, -1, -1}}},
        {"RRU Lupi", 57, 0, {"RRU Lupi"}, {{1, -1, -1}}},
        {"no remote unit", 48, 0, {"RUS 01"}, {}},
        {"a controller", 48, 1, {"TUVO 1", "TUVO 2"}, {{1, -1, -1}, {51, -1, -1}}},
        {"the older series", 43, 0, {"TUVO 1"}, {{1, -1, -1}, {51, -1, -1}}},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.test);
        std::vector<std::tuple<int, int, char>> units = {
            {0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {153, 0, 'E'}};
        for (std::size_t r = 0; r < c.names.size(); ++r)
            units.emplace_back(151, int(r), 'E');
        HoldUnits(units);
        CabinetOfType(0, c.cabinetType);
        Name(0, 0, "DUG", 4);
        for (std::size_t r = 0; r < c.names.size(); ++r)
            Name(151, int(r), c.names[r], 1);
        Kolm_NodeControl_26_0 nodeControl;
        nodeControl.supportSystemControl = DWORD(c.supportSystemControl);
        ASSERT_EQ(Kolm_SetKolm_NodeControl_26_0(nodeControl), oms_kolm_result_ok);
        Connect();
        EXPECT_EQ(RowsOf(5), c.rows);
        EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
        manager->DeleteObjects();
        DisconnectStation();
    }
}

// The main unit's type cannot be read: the pass ends before any row is cleared.
TEST_F(MonitorTableTest, AnUnreadableMainUnitTypeEndsThePassBeforeAnyRowIsCleared)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    CabinetOfType(0, 43);
    Connect();
    const std::string rows = Rows();
    ASSERT_FALSE(rows.empty());
    // The main unit's DB gone: the station library cannot tell whether the unit is expected.
    const auto [kind, number] = items.at({0, 0});
    ASSERT_TRUE(global_IDB->SetUnitDB(kind, number, nullptr));
    NewErrors();
    manager->UpdateMonitorObjectTable();
    EXPECT_EQ(Rows(), rows);
    EXPECT_NE(NewErrors().find("m_mfdb[i] != NULL"), std::string::npos);
    ClearErrorStatus();
}

// The ECMs of a PDU of type '_' cannot be listed: the pass ends at the PDU, keeping the rows and
// parameters made up to it.
TEST_F(MonitorTableTest, AFailedListOfECMsEndsThePassAtThePDU)
{
    // The cabinet sub-unit first of the sub-units: finding it for the cabinet type reads no other, so
    // the ECM is first read at the PDU.
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {102, 0, 'E'}, {144, 0, 'E'}, {161, 0, 'E'}, {1, 0, 'E'}});
    CabinetOfType(0, 64);
    Name(144, 0, "PDU", '_');
    Connect();
    const std::string whole = Rows();
    const std::string pdu = Params(*manager);
    EXPECT_NE(pdu.find("  EC/POWERCTRL/ECM_0_FAULT_LED | E45-0 | ECM_FaultLED | 2 | 0\n"), std::string::npos);
    const std::size_t end = whole.find('\n', whole.find("row 98 EC/POWERCTRL/PDU_0_INFO (30, 0, 2, 0)")) + 1;
    ASSERT_GT(end, 0u);
    ASSERT_LT(end, whole.size());
    // The ECM's unit DB gone: listing the expected ECMs fails.
    const auto [kind, number] = items.at({161, 0});
    ASSERT_TRUE(global_IDB->SetUnitDB(kind, number, nullptr));
    NewErrors();
    manager->UpdateMonitorObjectTable();
    EXPECT_EQ(Rows(), whole.substr(0, end));
    const std::string params = Params(*manager);
    EXPECT_NE(params.find("  EC/POWERCTRL/PDU_0_OPERATIONAL_LED | E40-0 | Operational LED | 2 | 0\n"),
              std::string::npos);
    EXPECT_EQ(params.find("ECM_0_FAULT_LED"), std::string::npos);
    EXPECT_NE(NewErrors().find("m_sfdb[i] != NULL"), std::string::npos);
    ClearErrorStatus();
}

// The TRU the TMA monitors of a unit name: on the first receive way (direction 2, then 3) of the
// main units it depends on that holds the unit, the instance of the way's entry two before it; 0
// when the unit is nearer the way's start or on no way.
TEST_F(MonitorTableTest, TheTMA_MonitorsNameTheTRU_TwoBeforeTheUnitOnItsWay)
{
    const std::vector<std::tuple<int, int, char>> units = {
        {0, 0, 'E'},  {7, 0, 'E'},  {1, 0, 'E'},  {1, 1, 'E'},  {1, 2, 'E'},  {4, 1, 'E'},
        {4, 2, 'E'},  {4, 3, 'E'},  {4, 4, 'E'},  {55, 0, 'E'}, {55, 1, 'E'}, {55, 2, 'E'},
        {55, 3, 'E'}, {55, 4, 'E'}, {20, 0, 'E'}, {20, 1, 'E'}, {20, 2, 'E'}, {21, 0, 'E'}};
    HoldUnits(units, {{1, 0, 2, {{4, 1}}},
                      {1, 0, 3, {{4, 1}, {55, 0}, {20, 1}}},
                      {1, 1, 2, {{4, 2}, {55, 1}, {20, 0}}},
                      {1, 1, 3, {{4, 3}, {55, 2}, {20, 2}}},
                      {1, 2, 2, {{55, 3}, {21, 0}, {4, 4}, {55, 4}, {20, 2}}}});
    Connect();
    const struct
    {
        int funcType;
        int instance;
        int tru;
    } kCases[] = {
        // Direction 2, at position 2.
        {20, 0, 2},
        // On a way of direction 3 only.
        {20, 1, 1},
        // Direction 2 first, though the main unit listed first holds it in direction 3.
        {20, 2, 4},
        // At position 1: no entry two before it.
        {21, 0, 0},
        // On no way.
        {20, 3, 0},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(::testing::Message() << c.funcType << ":" << c.instance);
        g_monitorObjectTable.ClearMonitorObjectList();
        manager->AddTMA_Monitor(Ft(c.funcType), BYTE(c.instance), 2, 0, 1);
        EXPECT_EQ(RowsOf(1), (std::vector<std::tuple<int, int, int>>{{63, c.tru, -1}, {73, c.tru, -1}}));
    }
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
}

} // namespace

namespace
{

// The names' numbers: each "%d" takes the next of the two numbers, a third "%d" and every other "%"
// stay as they are, and a name longer than the pass's usual ones is whole.
TEST(MonitorTableNamesTest, FormatNumbersFillsEachPlaceholderInTurn)
{
    const std::string longFormat = std::string(150, 'x') + "-%d-" + std::string(20, 'y') + "-%d";
    const struct
    {
        std::string format;
        int first;
        int second;
        std::string expected;
    } kCases[] = {
        {"OMS/RU/PSU-%d/FAULT_STATUS", 4, 9, "OMS/RU/PSU-4/FAULT_STATUS"},
        {"%d", 12, 0, "12"},
        {"R24-%d%d", 1, 5, "R24-15"},
        {"CREC/TMA_CM%d/TMA%d_OK_LED", 1, 5, "CREC/TMA_CM1/TMA5_OK_LED"},
        {"%d-%d-%d", 1, 2, "1-2-%d"},
        {"100%", 1, 2, "100%"},
        {"%s and %%d", 7, 8, "%s and %7"},
        {"E9-%d", -2147483647 - 1, 0, "E9--2147483648"},
        {"", 1, 2, ""},
        {"no number", 1, 2, "no number"},
        {longFormat, 2147483647, 3, std::string(150, 'x') + "-2147483647-" + std::string(20, 'y') + "-3"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(FormatNumbers(c.format.c_str(), c.first, c.second).str(), c.expected) << c.format;
    EXPECT_EQ(FormatNumber("TMA %d OK LED, %d", 6).str(), "TMA 6 OK LED, 6");
}

// What a pass reads once it reads again in the next: a station that stops being its own support-system
// controller loses the alarm-inlet rows at the next pass.
TEST_F(MonitorTableTest, TheNextPassReadsTheSupportSystemControlAgain)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {153, 0, 'E'}, {151, 0, 'E'}});
    CabinetOfType(0, 48);
    Name(0, 0, "DUG", 4);
    Name(151, 0, "RUS 01", 1);
    Kolm_NodeControl_26_0 nodeControl;
    nodeControl.supportSystemControl = 1;
    ASSERT_EQ(Kolm_SetKolm_NodeControl_26_0(nodeControl), oms_kolm_result_ok);
    Connect();
    EXPECT_EQ(RowsOf(5), (std::vector<std::tuple<int, int, int>>{{1, -1, -1}, {51, -1, -1}}));
    // Written in place: the node control's setters refuse while connected.
    const DBH_FieldRow& control = DBH_NodeControl_26_0::Support_System_Control;
    ASSERT_TRUE(global_IDB->GetCDB()->m_data.kolm_NodeControl_26_0->Bound().SetValue(control.offset,
                                                                                     control.width, 0));
    manager->UpdateMonitorObjectTable();
    EXPECT_EQ(RowsOf(5), (std::vector<std::tuple<int, int, int>>{}));
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
}

} // namespace
