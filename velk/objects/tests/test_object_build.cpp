// Building the objects of an IDB and finding them again: the RU-type derivation and the slot table as
// cases, then CreateObjects, DeleteObjects, UpdateMO_Objects and the lookups over IDBs in memory.
#include "objects_fixture.h"

#include "test_support/golden.h"

#include "velk/facade/read_hold.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/config/kolm_doka_config_obj.h"
#include "velk/objects/config/kolm_gilu_config_obj.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace objects_test;
using idb_builder::Unit;

constexpr FuncType Ft(int funcType)
{
    return static_cast<FuncType>(funcType);
}

TEST(RU_TypeDerivation, EachRowOfTheCabinetTable)
{
    struct Row
    {
        int cabinetType;
        int ruType;
    };
    const Row rows[] = {
        {9, 6},   {11, 6},  {13, 6},  {14, 6},  {17, 6},   {18, 6},   {19, 6},   {20, 6},   {36, 6},
        {37, 6},  {39, 6},  {40, 6},  {32, 53}, {33, 53},  {38, 53},  {42, 53},  {43, 53},  {44, 53},
        {45, 53}, {46, 53}, {48, 69}, {52, 69}, {64, 69},  {50, 74},  {54, 74},  {55, 74},  {58, 74},
        {60, 74}, {62, 74}, {1, 255}, {5, 255}, {12, 255}, {15, 255}, {41, 255}, {47, 255},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CObjectManager::DerivedRU_Type(row.cabinetType), row.ruType) << row.cabinetType;
}

TEST(SlotTable, EveryRowWithItsBaseAndWhatTheCabinetAdds)
{
    struct Row
    {
        int cabinetType, slot, instance, cabinet, previous, slotIndex;
    };
    const Row rows[] = {
        // 1: slots 28 and 42, else the one before; two per cabinet.
        {1, 28, 0, 0, 5, 0},
        {1, 42, 0, 1, 5, 3},
        {1, 30, 0, 2, 1, 5},
        // 12: four instances a slot, nothing added.
        {12, 0, 3, 1, 9, 0},
        {12, 0, 4, 1, 9, 1},
        {12, 0, 11, 1, 9, 2},
        {12, 0, 12, 1, 9, 9},
        // 13 and 14: slots 43, 57, 71.
        {13, 43, 0, 1, 9, 6},
        {14, 57, 0, 0, 9, 1},
        {14, 71, 0, 0, 9, 2},
        {13, 44, 0, 0, 4, 4},
        // 15 and 16: pairs 0-1, 4-5, 8-9; 2 and 3 follow the one before.
        {15, 0, 1, 3, 9, 0},
        {16, 0, 5, 0, 9, 1},
        {15, 0, 8, 0, 9, 2},
        {15, 0, 2, 0, 1, 1},
        {16, 0, 3, 0, 2, 2},
        // 17: one slot a cabinet.
        {17, 14, 7, 2, 3, 12},
        // 34, 35, 47: pairs 0-1, 2-3, 4-5; six per cabinet.
        {34, 0, 1, 1, 9, 6},
        {35, 0, 2, 0, 9, 1},
        {47, 0, 5, 0, 9, 2},
        {47, 0, 6, 0, 1, 1},
        // Half the instance, six per cabinet: the listed types and the newer series.
        {20, 0, 5, 1, 9, 8},
        {32, 0, 3, 0, 9, 1},
        {46, 0, 11, 0, 9, 5},
        {48, 0, 7, 1, 9, 9},
        {64, 0, 4, 0, 9, 2},
        // 5, 6, 7, 41: slot bytes 0, 14 ... 70; else the instance; nothing added.
        {5, 0, 9, 2, 9, 0},
        {6, 14, 9, 2, 9, 1},
        {7, 56, 9, 0, 9, 4},
        {41, 70, 9, 0, 9, 5},
        {41, 15, 9, 1, 0, 9},
        // Any other type: as 5, 6, 7, 41, six per cabinet.
        {2, 28, 9, 1, 0, 8},
        {9, 3, 4, 1, 0, 10},
    };
    for (const Row& row : rows)
        EXPECT_EQ(
            CObjectManager::SlotIndex(row.cabinetType, row.slot, row.instance, row.cabinet, row.previous),
            row.slotIndex)
            << "type " << row.cabinetType << " slot " << row.slot << " instance " << row.instance
            << " cabinet " << row.cabinet;
}

std::string ClassOf(const CBaseObject& object)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(object).name();
}

std::string Describe(CBaseObject& object)
{
    std::ostringstream out;
    CString name;
    object.GetName(name);
    out << ClassOf(object) << " " << object.GetIndex() << (object.IsExpected() ? " E" : " P");
    if (auto* const unit = dynamic_cast<CRU_Obj*>(&object))
    {
        CArray<FuncId, FuncId> functions;
        unit->GetFuncIdList(functions, Ft(163));
        for (INT_PTR i = 0; i < functions.GetSize(); ++i)
            out << (i == 0 ? " (" : " ") << int(functions[i].funcType) << ":" << int(functions[i].instance);
        if (functions.GetSize() > 0)
            out << ")";
    }
    return out.str();
}

// The object tree as a text: per key its objects, the three kind lists, the misc and managed objects.
std::string Dump(CObjectManager& manager)
{
    std::ostringstream out;
    std::vector<int> keys;
    for (int key = 0; key <= 162; ++key)
        keys.push_back(key);
    keys.push_back(5004);
    for (int key = 10000; key <= 10019; ++key)
        keys.push_back(key);
    for (const int key : keys)
        if (const ObjectArray* const list = manager.GetObjectArray(Ft(key)))
        {
            out << "key " << key << " [" << list->GetSize() << "]\n";
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                if (CRU_Obj* const object = list->GetAt(i))
                    out << "  " << i << ": " << Describe(*object) << "\n";
        }
    const auto listOut = [&](const char* name, const CArray<FuncType>& list)
    {
        out << name << ":";
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            out << " " << int(list[i]);
        out << "\n";
    };
    listOut("active", manager.GetActiveList());
    listOut("passive", manager.GetPassiveList());
    listOut("cables", manager.GetCableList());
    CArray<CBaseObject*> misc;
    manager.GetAllMisc_Objects(misc, false);
    out << "misc\n";
    for (INT_PTR i = 0; i < misc.GetSize(); ++i)
        out << "  " << Describe(*misc[i]) << "\n";
    CArray<CBaseObject*> managed;
    manager.GetAllSO_Objects(managed);
    const INT_PTR serviceObjects = managed.GetSize();
    for (INT_PTR i = 0; i < serviceObjects; ++i)
        manager.GetAllMOs_OnSO(managed[i], managed);
    out << "managed\n";
    for (INT_PTR i = 0; i < managed.GetSize(); ++i)
    {
        CString name;
        managed[i]->GetName(name);
        out << "  " << name.GetString() << " " << Describe(*managed[i]) << "\n";
    }
    return out.str();
}

class ObjectBuildTest : public ObjectsTest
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
        ObjectsTest::TearDown();
    }

    // The units, expected unless marked, each in the list the station keeps its FuncType in, with the
    // dependency ways of the radios.
    void HoldUnits(const std::vector<std::tuple<int, int, char>>& functions,
                   OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                   const std::vector<idb_builder::UnitWay>& ways = {})
    {
        Hold(Units(functions), false, rev, ways);
    }

    // The builder's units of the functions; m_items tells where each stands.
    std::vector<Unit> Units(const std::vector<std::tuple<int, int, char>>& functions)
    {
        std::vector<Unit> units;
        int number[5] = {1, 1, 1, 1, 1};
        m_items.clear();
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(Ft(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            m_items[{funcType, instance}] = {list, number[list]};
            units.push_back({list, number[list]++, Ft(funcType), BYTE(instance), mark});
        }
        return units;
    }

    // The unit's name and RU type in its type element.
    void Name(int funcType, int instance, const char* name, BYTE ruType = 1)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        const auto [kind, number] = m_items.at({funcType, instance});
        Types::SetType(*global_IDB, kind, number, name, ruType);
    }

    // A cabinet of the type: its unit named as a cabinet, the type in its cabinet information.
    void CabinetOfType(int cabinet, int type)
    {
        Name(7, cabinet, "CABINET");
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = BYTE(type);
        Kolm_SetCabinetInfo_3_0(BYTE(cabinet), &info);
    }

    void Place(int funcType, int instance, int cabinet, int shelf, int slot)
    {
        Position position;
        position.cabinet = BYTE(cabinet);
        position.rackPosition = 0;
        position.shelf = BYTE(shelf);
        position.slot = BYTE(slot);
        ASSERT_EQ(CObjectManager::GetApp()->SetPosition(Ft(funcType), instance, &position), srOK);
    }

    // Radio group 0 holds both radio units.
    void GroupRadios()
    {
        REG_ConfigurationType reg;
        reg.noOfGroups = 1;
        reg.groups[0].noOfUnits = 2;
        reg.groups[0].units[0] = FuncId{Ft(151), 0};
        reg.groups[0].units[1] = FuncId{Ft(151), 1};
        ASSERT_EQ(CObjectManager::GetApp()->SetKolm_REG_Configuration(reg), srOK);
    }

    // MCTR i on the radio unit reInstances[i].
    void RelateMCTRs(const std::vector<int>& reInstances)
    {
        Kolm_MCTR_ReMCPARelation relation;
        relation.number = DWORD(reInstances.size());
        for (size_t i = 0; i < reInstances.size(); ++i)
            relation.entry[i].reInstance = DWORD(reInstances[i]);
        ASSERT_EQ(CObjectManager::GetApp()->SetMCTR_ReMCPARelation(relation), srOK);
    }

    std::map<std::pair<int, int>, std::pair<int, int>> m_items;

    CObjectManager* manager = nullptr;
};

// A station to build: its units and what is set on them before the objects are built.
struct Configuration
{
    const char* name;
    std::vector<std::tuple<int, int, char>> units;
    void (*prepare)(ObjectBuildTest& test);
    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0;
    // The configuration whose tree this one must give, when not its own.
    const char* sameTreeAs = nullptr;
    std::vector<idb_builder::UnitWay> ways = {};
};

void HoldConfiguration(ObjectBuildTest& test, const Configuration& configuration)
{
    test.HoldUnits(configuration.units, configuration.rev, configuration.ways);
    if (configuration.prepare != nullptr)
        configuration.prepare(test);
}

// A station of the newer series: two radio units, three MCTRs, a radio group, two ECMs.
const std::vector<std::tuple<int, int, char>> kRadioStation = {
    {0, 0, 'E'},   {7, 0, 'E'},   {151, 0, 'E'}, {151, 1, 'P'}, {153, 0, 'E'}, {153, 1, 'E'},
    {153, 2, 'E'}, {158, 0, 'E'}, {161, 2, 'E'}, {161, 0, 'P'}, {1, 0, 'E'}};

const std::vector<Configuration>& Configurations()
{
    static const std::vector<Configuration> all = {
        // Two TRXs at one slot byte give one TRU, smallest instance first; a micro station per cabinet.
        // The TRU takes the units of FuncType 100 on its first TRX's TX way and the first of FuncType 98
        // on its RXA way; an antenna on the TX way of any TRX is a TX antenna.
        {"cabinet_5",
         {{0, 0, 'E'},
          {7, 0, 'E'},
          {1, 1, 'E'},
          {1, 0, 'E'},
          {1, 2, 'P'},
          {5, 0, 'E'},
          {5, 2, 'E'},
          {47, 0, 'E'},
          {47, 1, 'E'},
          {47, 2, 'P'},
          {100, 0, 'E'},
          {100, 1, 'E'},
          {98, 0, 'E'},
          {98, 1, 'E'}},
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 5);
             t.Place(1, 1, 0, 0, 14);
             t.Place(1, 0, 0, 0, 14);
             t.Place(1, 2, 0, 0, 28);
         },
         oms_kolm_struct_rev_55_0,
         nullptr,
         {{1, 0, 1, {{100, 0}, {47, 0}, {100, 1}}},
          {1, 0, 2, {{98, 1}, {98, 0}, {47, 1}}},
          {1, 1, 1, {{47, 2}}}}},
        // A slot of a type-6 cabinet is a TCB.
        {"cabinet_6",
         {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}},
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 6);
             t.Place(1, 0, 0, 0, 0);
             t.Place(1, 1, 0, 0, 14);
         }},
        // Four TRXs a slot by instance; an ECU of RU type 3 is a unit of its own and joins the TRUs
        // of its cabinet.
        {"cabinet_12",
         {{0, 0, 'E'}, {7, 0, 'E'}, {2, 0, 'E'}, {1, 0, 'E'}, {1, 3, 'E'}, {1, 4, 'E'}, {1, 9, 'P'}},
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 12);
             t.Name(2, 0, "ECU", 3);
             for (const int trx : {0, 3, 4, 9})
                 t.Place(1, trx, 0, 0, 0);
             t.Place(2, 0, 0, 0, 0);
         }},
        // Pairs 0-1, 4-5, 8-9 share a slot; 2 and 3 follow the TRX before them. TRX 8 names a
        // cabinet the IDB does not have and is placed as in cabinet 0.
        {"cabinet_15",
         {{0, 0, 'E'},
          {7, 0, 'E'},
          {1, 0, 'E'},
          {1, 1, 'E'},
          {1, 2, 'E'},
          {1, 3, 'E'},
          {1, 4, 'E'},
          {1, 5, 'E'},
          {1, 8, 'E'},
          {1, 9, 'E'}},
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 15);
             for (const int trx : {0, 1, 2, 3, 4, 5, 9})
                 t.Place(1, trx, 0, 0, 0);
             t.Place(1, 8, 3, 0, 0);
         }},
        // No main unit in the active list, no cabinet in the passive list, a "Kolm Hodu" per TRU.
        {"cabinet_41",
         {{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}},
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 41);
             t.Place(1, 0, 0, 0, 0);
             t.Place(1, 1, 0, 0, 14);
         }},
        // IFB units, no cabinet objects, no FCU objects; the same on the three types after it.
        {"cabinet_43",
         {{0, 0, 'E'}, {7, 0, 'E'}, {80, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}},
         [](ObjectBuildTest& t) { t.CabinetOfType(0, 43); }},
        {"cabinet_44",
         {{0, 0, 'E'}, {7, 0, 'E'}, {80, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}},
         [](ObjectBuildTest& t) { t.CabinetOfType(0, 44); },
         oms_kolm_struct_rev_55_0,
         "cabinet_43"},
        {"cabinet_45",
         {{0, 0, 'E'}, {7, 0, 'E'}, {80, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}},
         [](ObjectBuildTest& t) { t.CabinetOfType(0, 45); },
         oms_kolm_struct_rev_55_0,
         "cabinet_43"},
        {"cabinet_46",
         {{0, 0, 'E'}, {7, 0, 'E'}, {80, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}},
         [](ObjectBuildTest& t) { t.CabinetOfType(0, 46); },
         oms_kolm_struct_rev_55_0,
         "cabinet_43"},
        // One sub-cabinet holds the sub-cabinet and the SCU function.
        {"cabinet_51",
         {{0, 0, 'E'}, {102, 0, 'E'}, {142, 0, 'E'}, {1, 0, 'E'}},
         [](ObjectBuildTest& t) { t.Name(102, 0, "Kolm Lafe"); }},
        // Without a known cabinet the TRUs are numbered by the rank of their positions.
        {"cabinet_64",
         {{0, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'P'}, {1, 3, 'P'}},
         [](ObjectBuildTest& t)
         {
             t.Place(1, 0, 0, 1, 5);
             t.Place(1, 1, 0, 0, 9);
             t.Place(1, 2, 0, 0, 2);
             t.Place(1, 3, 0, 0, 2);
         }},
        // The newer series with integrated radios: the p-th RUS carries the p-th MCTR.
        {"ru_type_4_revision_176", kRadioStation,
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 48);
             t.Name(0, 0, "DUG", 4);
         },
         oms_kolm_struct_rev_31_0},
        // From 177 on the MCTR-to-RE relation says which RUS carries which MCTR (the radio group
        // finds no configuration of its units before 35:0).
        {"ru_type_4_revision_177", kRadioStation,
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 48);
             t.Name(0, 0, "DUG", 4);
             t.RelateMCTRs({1, 0, 1});
         },
         oms_kolm_struct_rev_32_0},
        // Radio groups are configured from 35:0 on: the group takes its radio units, their MCTRs and
        // of each MCTR the first antenna on its RXA way and the last on its RXB way. The radio unit
        // takes the first unit of FuncType 98 on the RXA way of its first MCTR; an antenna on an MCTR's
        // TX way is a TX antenna.
        {"ru_type_4_radio_groups",
         {{0, 0, 'E'},
          {7, 0, 'E'},
          {151, 0, 'E'},
          {151, 1, 'P'},
          {153, 0, 'E'},
          {153, 1, 'E'},
          {153, 2, 'E'},
          {158, 0, 'E'},
          {47, 0, 'E'},
          {47, 1, 'E'},
          {47, 2, 'E'},
          {47, 3, 'E'},
          {98, 0, 'E'}},
         [](ObjectBuildTest& t)
         {
             t.CabinetOfType(0, 48);
             t.Name(0, 0, "DUG", 4);
             t.GroupRadios();
             t.RelateMCTRs({1, 0, 1});
         },
         oms_kolm_struct_rev_55_0,
         nullptr,
         {{153, 0, 1, {{47, 0}}}, {153, 0, 2, {{98, 0}, {47, 1}, {47, 0}}}, {153, 0, 3, {{47, 2}, {47, 3}}}}},
    };
    return all;
}

TEST_F(ObjectBuildTest, EachConfigurationGivesItsObjectTreeAndTheSameAgainAfterDeleteObjects)
{
    for (const Configuration& configuration : Configurations())
        for (const int state : {2, 5})
        {
            const std::string name = std::string(configuration.name) + "_state_" + std::to_string(state);
            const std::string golden =
                std::string(configuration.sameTreeAs != nullptr ? configuration.sameTreeAs
                                                                : configuration.name) +
                "_state_" + std::to_string(state);
            SCOPED_TRACE(name);
            manager->DeleteObjects();
            HoldConfiguration(*this, configuration);
            // State 5 is the station's IDB read over TCP/IP from the simulator holding this one.
            if (state == 5)
                ConnectStationHoldingTheIdb();
            manager->CreateObjects();
            const std::string tree = Dump(*manager);
            EXPECT_GOLDEN(tree, "object_tree_" + golden + ".txt");
            const std::string errors = NewErrors();
            EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors.substr(0, 400);
            manager->DeleteObjects();
            manager->CreateObjects();
            EXPECT_EQ(Dump(*manager), tree);
            manager->DeleteObjects();
            DisconnectStation();
        }
}

const Configuration& Named(const char* name)
{
    for (const Configuration& configuration : Configurations())
        if (std::string(configuration.name) == name)
            return configuration;
    throw std::invalid_argument(name);
}

TEST_F(ObjectBuildTest, TheRadiosTakeTheUnitsOnTheirWaysAndAnAntennaOnATX_WayIsATX_Antenna)
{
    HoldConfiguration(*this, Named("cabinet_5"));
    manager->CreateObjects();
    ASSERT_NE(manager->GetTRU_Obj(1), nullptr);
    EXPECT_EQ(Describe(*manager->GetTRU_Obj(1)), "CTRU_Obj 1 E (1:0 1:1 100:0 100:1 98:1)");
    // Without ways (the way answers "not applicable") nothing is added.
    ASSERT_NE(manager->GetTRU_Obj(2), nullptr);
    EXPECT_EQ(Describe(*manager->GetTRU_Obj(2)), "CTRU_Obj 2 P (1:2)");
    // Antenna 2 is on the TX way of the TRU's second TRX; antenna 1 only on a receive way.
    const char* const antennas[] = {"CTX_AntennaObj 0 E (47:0)", "CAntennaObj 1 E (47:1)",
                                    "CTX_AntennaObj 2 P (47:2)"};
    for (int a = 0; a < 3; ++a)
    {
        ASSERT_NE(manager->GetAntennaObj(a), nullptr);
        EXPECT_EQ(Describe(*manager->GetAntennaObj(a)), antennas[a]);
    }

    HoldConfiguration(*this, Named("ru_type_4_radio_groups"));
    manager->DeleteObjects();
    manager->CreateObjects();
    ASSERT_NE(manager->GetRUS_Obj(1), nullptr);
    EXPECT_EQ(Describe(*manager->GetRUS_Obj(1)), "CRUS_Obj 1 P (151:1 153:0 153:2 98:0)");
    EXPECT_EQ(Describe(*manager->GetRUS_Obj(0)), "CRUS_Obj 0 E (151:0 153:1)");
    // MCTR 1 has no ways; MCTR 0 gives the first antenna of its RXA way and the last of its RXB way.
    ASSERT_NE(manager->GetREG_Obj(0), nullptr);
    EXPECT_EQ(Describe(*manager->GetREG_Obj(0)),
              "CREG_Obj 0 P (158:0 151:0 153:1 151:1 153:0 47:1 47:3 153:2)");
    EXPECT_EQ(ClassOf(*manager->GetAntennaObj(0)), "CTX_AntennaObj");
    for (int a = 1; a < 4; ++a)
        EXPECT_EQ(ClassOf(*manager->GetAntennaObj(a)), "CAntennaObj") << a;
}

TEST_F(ObjectBuildTest, AWayWithABadItemIdEndsTheBuildInTheStepThatAsksIt)
{
    struct Images : IdbTest
    {
        using IdbTest::DependencyWays;
        using IdbTest::WithUnitElements;
    };
    struct Case
    {
        int trx;            // the TRX whose TX way holds an item id of no unit list
        bool truArrayStays; // the TRU step asks only its TRUs' first TRX
    };
    for (const Case c : {Case{0, false}, Case{1, true}})
    {
        SCOPED_TRACE(c.trx);
        manager->DeleteObjects();
        idb_builder::ImageRequest request;
        request.units = Units({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {47, 0, 'E'}});
        request.bareRecords = false;
        const int number = m_items.at({1, c.trx}).second;
        HoldImage(Images::WithUnitElements(request, {Images::DependencyWays(number, {{1, {{'X', 1}}}})}));
        CabinetOfType(0, 5);
        Place(1, 0, 0, 0, 14);
        Place(1, 1, 0, 0, 14);
        NewErrors();
        manager->CreateObjects();
        EXPECT_NE(NewErrors().find("ERROR"), std::string::npos);
        ClearErrorStatus();
        EXPECT_EQ(manager->GetTRU_Obj(1) != nullptr, c.truArrayStays);
        // No antenna array is stored and 47 joins no list.
        EXPECT_EQ(manager->GetObjectArray(Ft(47)), nullptr);
        const CArray<FuncType>& passive = manager->GetPassiveList();
        for (INT_PTR i = 0; i < passive.GetSize(); ++i)
            EXPECT_NE(int(passive[i]), 47);
    }
}

TEST_F(ObjectBuildTest, EachBuildReadsTheIdbAsItIsThen)
{
    // A build answers the questions its units ask again from their first reading; the next build
    // reads anew, so a cabinet type changed in between is seen.
    HoldConfiguration(*this, Named("cabinet_6"));
    manager->CreateObjects();
    EXPECT_EQ(CReadHold::Held(), nullptr);
    EXPECT_EQ(manager->GetESB_Obj(), nullptr);
    ASSERT_NE(manager->GetTRU_Obj(0), nullptr);
    EXPECT_EQ(ClassOf(*manager->GetTRU_Obj(0)), "CTCB_Obj");
    // A FuncType the build made no list for has none.
    EXPECT_EQ(manager->GetObjectArray(Ft(9999)), nullptr);
    EXPECT_EQ(manager->GetNoOfRU(Ft(9999)), 0);

    CabinetOfType(0, 9);
    manager->DeleteObjects();
    manager->CreateObjects();
    EXPECT_EQ(CReadHold::Held(), nullptr);
    EXPECT_NE(manager->GetESB_Obj(), nullptr);
    ASSERT_NE(manager->GetTRU_Obj(0), nullptr);
    EXPECT_EQ(ClassOf(*manager->GetTRU_Obj(0)), "CTRU_Obj");
}

TEST_F(ObjectBuildTest, DeleteObjectsTwiceOnlyTellsTheFrameAgain)
{
    HoldConfiguration(*this, Named("cabinet_12"));
    manager->CreateObjects();
    ASSERT_NE(manager->GetDXU_Obj(), nullptr);
    removedCalls = 0;
    manager->DeleteObjects();
    EXPECT_EQ(removedCalls, 1);
    EXPECT_EQ(manager->GetObjectArray(ftDX), nullptr);
    EXPECT_EQ(manager->GetPCM_Obj(), nullptr);
    EXPECT_EQ(manager->GetActiveList().GetSize(), 0);
    manager->DeleteObjects();
    EXPECT_EQ(removedCalls, 2);
    // Without objects the lookups find only the fixed ones.
    CArray<CBaseObject*> all;
    manager->GetAllObjects(all, false);
    EXPECT_EQ(all.GetSize(), 5);
    EXPECT_EQ(manager->GetRU_Obj(ftDX, 0), nullptr);
    EXPECT_EQ(manager->GetNoOfRU(Ft(5)), 0);
}

TEST_F(ObjectBuildTest, AMainUnitThatIsOnlyPreparedMakesTheMainAndManagedObjectsPrepared)
{
    HoldUnits({{0, 0, 'P'}, {7, 0, 'E'}, {1, 0, 'E'}});
    CabinetOfType(0, 12);
    ConnectStationHoldingTheIdb();
    manager->CreateObjects();
    ASSERT_NE(manager->GetDXU_Obj(), nullptr);
    EXPECT_FALSE(manager->GetDXU_Obj()->IsExpected());
    for (CBaseObject* const object : std::initializer_list<CBaseObject*>{
             manager->GetSOCF_Obj(), manager->GetAOTF_Obj(), manager->GetAOIS_Obj(), manager->GetAOCON_Obj(),
             manager->GetAODP_Obj(0), manager->GetAODP_Obj(1)})
    {
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(object->IsExpected());
    }
    // The TRX itself is expected.
    ASSERT_NE(manager->GetSOTRXC_Obj(0), nullptr);
    EXPECT_TRUE(manager->GetSOTRXC_Obj(0)->IsExpected());
}

TEST_F(ObjectBuildTest, GapsCountInGetNoOfRU_AndTheTypedGettersTestTheClass)
{
    HoldConfiguration(*this, Named("cabinet_5"));
    manager->CreateObjects();
    EXPECT_EQ(manager->GetNoOfRU(Ft(5)), 3);
    EXPECT_NE(manager->GetPSU_Obj(0), nullptr);
    EXPECT_EQ(manager->GetPSU_Obj(1), nullptr);
    EXPECT_NE(manager->GetPSU_Obj(2), nullptr);
    EXPECT_EQ(manager->GetPSU_Obj(3), nullptr);
    // A getter of another class over the same array finds nothing.
    EXPECT_EQ(manager->GetDXU_Obj(), manager->GetRU_Obj(ftDX, 0));
    EXPECT_EQ(manager->GetBFU_Obj(0), nullptr);
    EXPECT_EQ(manager->GetTRU_Obj(0), nullptr);
    ASSERT_NE(manager->GetTRU_Obj(1), nullptr);
    EXPECT_EQ(manager->GetNoOfTRUs(), 3);
    // Without an array of its own the ECU falls back to the main unit, the 100 to the TRU array.
    EXPECT_EQ(manager->GetRU_Obj(Ft(2), 0), manager->GetDXU_Obj());
    EXPECT_EQ(manager->GetRU_Obj(Ft(100), 2), manager->GetTRU_Obj(2));
    EXPECT_EQ(manager->GetRU_Obj(Ft(153), 0), nullptr);
    EXPECT_NE(manager->GetAntennaObj(0), nullptr);
    EXPECT_EQ(manager->GetKolm_MicroObj(0), manager->GetMiscObj(6, 0));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftTRX, 1}), manager->GetTRU_Obj(1));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftTRX, 2}), manager->GetTRU_Obj(2));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftTRX, 3}), nullptr);
}

TEST_F(ObjectBuildTest, OnRU_Type4TheMainUnitStandsForTheTRXsAndTheMCTRsForTheirRadioUnits)
{
    HoldConfiguration(*this, Named("ru_type_4_revision_177"));
    manager->CreateObjects();
    CDXU_Obj* const dug = manager->GetDXU_Obj();
    ASSERT_NE(dynamic_cast<CDUG_Obj*>(dug), nullptr);
    EXPECT_EQ(manager->GetRU_Obj(ftTRX, 3), dug);
    EXPECT_EQ(manager->GetRU_Obj(Ft(2), 1), dug);
    // The TRU getter asks the radio units then, and a main unit is no TRU.
    EXPECT_EQ(manager->GetTRU_Obj(0), manager->GetRUS_Obj(0));
    EXPECT_EQ(manager->GetRU_Obj(Ft(100), 0), nullptr);
    // Above 176 the relation names the radio unit of each MCTR: 0 and 2 on RUS 1, 1 on RUS 0.
    EXPECT_EQ(manager->GetRU_Obj(ftMCTR, 0), manager->GetRUS_Obj(1));
    EXPECT_EQ(manager->GetRU_Obj(ftMCTR, 1), manager->GetRUS_Obj(0));
    EXPECT_EQ(manager->GetRU_Obj(ftMCTR, 2), manager->GetRUS_Obj(1));
    // Beyond the relation's count the instance is looked up as it is.
    EXPECT_EQ(manager->GetRU_Obj(ftMCTR, 5), nullptr);
    // The ECMs stand one after the other, found by their instance.
    EXPECT_EQ(manager->GetNoOfRU(Ft(161)), 2);
    ASSERT_NE(manager->GetRU_Obj(Ft(161), 0), nullptr);
    EXPECT_EQ(manager->GetRU_Obj(Ft(161), 0)->GetIndex(), 0);
    EXPECT_EQ(manager->GetRU_Obj(Ft(161), 2), manager->GetObjectArray(Ft(161))->GetAt(0));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftMCTR, 2}), manager->GetRUS_Obj(1));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftMCTR, 7}), nullptr);
}

TEST_F(ObjectBuildTest, ATypedGetterGivesNullForTheObjectOfAnotherClassThatALookupFallsBackTo)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    CabinetOfType(0, 48);
    Name(0, 0, "DUG", 4);
    manager->CreateObjects();
    EXPECT_EQ(manager->GetNoOfRU(Ft(151)), 0);
    EXPECT_EQ(manager->GetRU_Obj(ftTRX, 0), manager->GetDXU_Obj());
    EXPECT_EQ(manager->GetTRU_Obj(0), nullptr);
    EXPECT_EQ(manager->GetECU_Obj(0), nullptr);
}

TEST_F(ObjectBuildTest, BeforeRevision177ThePthRadioUnitCarriesThePthMCTR)
{
    HoldConfiguration(*this, Named("ru_type_4_revision_176"));
    manager->CreateObjects();
    EXPECT_EQ(manager->GetRU_Obj(ftMCTR, 1), manager->GetRUS_Obj(1));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftMCTR, 1}), manager->GetRUS_Obj(1));
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftMCTR, 2}), nullptr);
}

TEST_F(ObjectBuildTest, TheSubCabinetOfType51HoldsTheSCUFunctionThatNoLookupFinds)
{
    HoldConfiguration(*this, Named("cabinet_51"));
    manager->CreateObjects();
    ASSERT_NE(manager->GetCabinetSub_Obj(0), nullptr);
    EXPECT_EQ(manager->GetRU_Obj(Ft(142), 0), nullptr);
    EXPECT_EQ(manager->GetSCU_Obj(0), nullptr);
    // The newer series looks for the function among its radio units, of which there are none.
    ASSERT_NE(manager->GetTRU_Obj(0), nullptr);
    EXPECT_EQ(manager->GetContainingTRU_Obj(FuncId{ftTRX, 0}), nullptr);
}

TEST_F(ObjectBuildTest, TheCollectorsWalkMiscUnitsAndManagedObjectsInTheirOrder)
{
    HoldConfiguration(*this, Named("cabinet_5"));
    ConnectStationHoldingTheIdb();
    manager->CreateObjects();
    CArray<CBaseObject*> all;
    CArray<CBaseObject*> withoutUnits;
    manager->GetAllObjects(all, false);
    manager->GetAllObjects(withoutUnits, true);
    ASSERT_GT(withoutUnits.GetSize(), 0);
    EXPECT_EQ(withoutUnits[0], manager->GetMisc_OperationsObject());
    // 1 + misc 7, then 3 SO with 2 + 8 MOs each and the CF with 5.
    EXPECT_EQ(withoutUnits.GetSize(), 1 + 7 + 4 + 3 * 10 + 5);
    for (INT_PTR i = 0; i < withoutUnits.GetSize(); ++i)
        EXPECT_EQ(dynamic_cast<CRU_Obj*>(withoutUnits[i]), nullptr) << i;
    // Units 0 to 162: main unit, 2 TRUs, 2 PSUs, the cabinet and the three antennas; the logical
    // units not.
    EXPECT_EQ(all.GetSize(), withoutUnits.GetSize() + 9);
    const Velk_ObjectId trxc{Velk_ObjectType(18), 2};
    EXPECT_EQ(manager->GetObject(trxc), manager->GetSOTRXC_Obj(2));
    const Velk_ObjectId none{Velk_ObjectType(18), 7};
    EXPECT_EQ(manager->GetObject(none), nullptr);
    CArray<CBaseObject*> onTrx;
    manager->GetAllMOs_OnSO(manager->GetSOTRXC_Obj(1), onTrx);
    ASSERT_EQ(onTrx.GetSize(), 10);
    EXPECT_EQ(onTrx[0], manager->GetAORX_Obj(1));
    EXPECT_EQ(onTrx[1], manager->GetAOTX_Obj(1));
    EXPECT_EQ(onTrx[9], manager->GetAOTS_Obj(1, 7));
    // The active units with their gaps; the passive ones with the cables after them.
    CArray<CBaseObject*> active;
    manager->GetActiveRU_Objects(active);
    EXPECT_EQ(active.GetSize(), 1 + 3 + 3);
    CArray<CBaseObject*> passive;
    manager->GetPassiveRU_Objects(passive);
    EXPECT_EQ(passive.GetSize(), 4);
}

TEST_F(ObjectBuildTest, UnknownMiscTypesRaiseAndAboveTenStaySilent)
{
    HoldConfiguration(*this, Named("cabinet_5"));
    manager->CreateObjects();
    NewErrors();
    CArray<CBaseObject*> out;
    manager->GetMiscObjs(11, out);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_EQ(NewErrors().find("Unknown"), std::string::npos);
    manager->GetMiscObjs(10, out);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_NE(NewErrors().find("Unknown Misc Type"), std::string::npos);
    EXPECT_EQ(manager->GetMiscObj(12, 0), nullptr);
    EXPECT_NE(NewErrors().find("Unknown STS Type"), std::string::npos);
    manager->GetMiscObjs(4, out);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0], manager->GetPCM_Obj());
}

void NoOperation(CBaseObject*) {}

TEST_F(ObjectBuildTest, GetObjectsFindsEachObjectWithAnOperationOfTheFooterOnce)
{
    HoldConfiguration(*this, Named("cabinet_5"));
    manager->CreateObjects();
    CPSU_Obj::AddOperFunc(7001, 7002, NoOperation, 255, 255, TRUE, 0, 0);
    CPSU_Obj::AddOperFunc(7003, 7002, NoOperation, 255, 255, TRUE, 0, 0);
    CArray<CBaseObject*> found;
    manager->GetObjects(7002, found);
    ASSERT_EQ(found.GetSize(), 2);
    EXPECT_EQ(found[0], manager->GetPSU_Obj(0));
    EXPECT_EQ(found[1], manager->GetPSU_Obj(2));
    CPSU_Obj::DeleteAllOper();
}

TEST_F(ObjectBuildTest, AnAllocationOf255StopsAndRemovesTheTRXsManagedObjectsAndLeavingItMakesNewOnes)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'P'}});
    CabinetOfType(0, 12);
    ConnectStationHoldingTheIdb();
    manager->CreateObjects();
    CSOTRXC_Obj* const trxc1 = manager->GetSOTRXC_Obj(1);
    ASSERT_NE(trxc1, nullptr);
    manager->AddStartedMonitor(trxc1);
    manager->AddStartedMonitor(manager->GetAOTS_Obj(1, 3));
    manager->AddStartedMonitor(manager->GetSOTRXC_Obj(0));
    ASSERT_EQ(manager->GetMonitorObjects()->GetSize(), 3);
    CSOTRXC_Obj* const trxc2 = manager->GetSOTRXC_Obj(2);

    manager->UpdateMO_Objects(Allocation(2, {0, 255, 1}));
    EXPECT_FALSE(manager->IsUpdatingMoObject());
    ASSERT_EQ(manager->GetMonitorObjects()->GetSize(), 1);
    EXPECT_EQ((*manager->GetMonitorObjects())[0]->object, manager->GetSOTRXC_Obj(0));
    EXPECT_EQ(manager->GetSOTRXC_Obj(1), nullptr);
    EXPECT_EQ(manager->GetAOTX_Obj(1), nullptr);
    EXPECT_EQ(manager->GetAORX_Obj(1), nullptr);
    EXPECT_EQ(manager->GetAOTS_Obj(1, 0), nullptr);
    // TRX 2 keeps its objects, now the second entry of the compact lists, found by index.
    EXPECT_EQ(manager->GetSOTRXC_Obj(2), trxc2);
    ASSERT_NE(manager->GetAOTX_Obj(2), nullptr);
    EXPECT_FALSE(manager->GetAOTX_Obj(2)->IsExpected());
    ASSERT_NE(manager->GetAOTS_Obj(2, 7), nullptr);
    EXPECT_EQ(manager->GetAOTS_Obj(2, 7)->GetTimeslot(), 7);
    CArray<CBaseObject*> serviceObjects;
    manager->GetAllSO_Objects(serviceObjects);
    EXPECT_EQ(serviceObjects.GetSize(), 3);

    // Allocated again: new objects of the TRX, expected as its function is.
    manager->UpdateMO_Objects(Allocation(3, {0, 1, 2}));
    ASSERT_NE(manager->GetSOTRXC_Obj(1), nullptr);
    EXPECT_TRUE(manager->GetSOTRXC_Obj(1)->IsExpected());
    ASSERT_NE(manager->GetAOTS_Obj(1, 5), nullptr);
    EXPECT_TRUE(manager->GetAOTS_Obj(1, 5)->IsExpected());
    EXPECT_EQ(manager->GetSOTRXC_Obj(2), trxc2);
}

TEST_F(ObjectBuildTest, AnAllocationCountBelowItsEntriesSkipsTheTRXsBeyondIt)
{
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}});
    CabinetOfType(0, 12);
    // Built while not connected: no managed objects to take over.
    manager->CreateObjects();
    EXPECT_EQ(manager->GetSOTRXC_Obj(0), nullptr);
    NewErrors();
    manager->UpdateMO_Objects(Allocation(1, {0, 1, 2}));
    EXPECT_NE(manager->GetSOTRXC_Obj(0), nullptr);
    EXPECT_EQ(manager->GetSOTRXC_Obj(1), nullptr);
    EXPECT_EQ(manager->GetSOTRXC_Obj(2), nullptr);
    // The count beyond the twelve entries is no size of a list.
    manager->UpdateMO_Objects(Allocation(0xFFFFFFFF, {0, 1, 2}));
    EXPECT_NE(manager->GetSOTRXC_Obj(2), nullptr);
    CArray<CBaseObject*> serviceObjects;
    manager->GetAllSO_Objects(serviceObjects);
    EXPECT_EQ(serviceObjects.GetSize(), 3);
}

TEST_F(ObjectBuildTest, RadioGroupsWithoutAConfigurationObjectMakeOneFirst)
{
    HoldConfiguration(*this, Named("ru_type_4_radio_groups"));
    manager->CreateObjects();
    ASSERT_NE(manager->GetREG_Obj(0), nullptr);
    CArray<FuncId, FuncId> units;
    manager->GetREG_Obj(0)->GetFuncIdList(units, Ft(151));
    EXPECT_EQ(units.GetSize(), 2);
    CConfigObj* const config = manager->GetConfigObj();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GetCabinetType(), CabinetType(48));
    EXPECT_EQ(config->GetREGIndex(1), 0);
    EXPECT_EQ(config->GetREGIndex(4), -1);
}

TEST_F(ObjectBuildTest, TheConfigurationObjectFollowsTheCabinetModel)
{
    struct Case
    {
        int cabinetType;
        std::vector<std::tuple<int, int, char>> extra;
        const std::type_info& type;
    };
    const Case cases[] = {
        {20, {}, typeid(CKolm_Gilu_ConfigObj)},
        {35, {}, typeid(CKolm_Doka_ConfigObj)},
        {35, {{118, 0, 'E'}}, typeid(CConfigObj)},
        {47, {{107, 0, 'P'}}, typeid(CKolm_Doka_ConfigObj)},
        {47, {}, typeid(CConfigObj)},
        {12, {{118, 0, 'E'}}, typeid(CConfigObj)},
    };
    for (const Case& c : cases)
    {
        std::vector<std::tuple<int, int, char>> units = {{0, 0, 'E'}, {7, 0, 'E'}};
        units.insert(units.end(), c.extra.begin(), c.extra.end());
        HoldUnits(units);
        CabinetOfType(0, c.cabinetType);
        manager->CreateConfigObject();
        CConfigObj* const config = manager->GetConfigObj();
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(typeid(*config) == c.type) << c.cabinetType << " " << ClassOf(*config);
    }
}

TEST_F(ObjectBuildTest, ASupportSystemControllerReplacesItsExternalNodesAfterStoppingTheirMonitors)
{
    HoldConfiguration(*this, Named("cabinet_64"));
    manager->CreateObjects();
    CExternalNodeObj* const node = manager->GetExternalNodeObj(1);
    ASSERT_NE(node, nullptr);
    manager->AddStartedMonitor(node);
    manager->HandleNodeRoleDependantObjects(true);
    EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
    EXPECT_NE(manager->GetExternalNodeObj(1), nullptr);
    // Not the controller: the nodes go and are made anew.
    manager->AddStartedMonitor(manager->GetExternalNodeObj(1));
    manager->HandleNodeRoleDependantObjects(false);
    EXPECT_EQ(manager->GetMonitorObjects()->GetSize(), 0);
    EXPECT_NE(manager->GetExternalNodeObj(1), nullptr);
}

TEST_F(ObjectBuildTest, TheManagedObjectsAndTheNodeRoleRefillTheMonitorObjectTableWhenConnected)
{
    // Without objects the pass finds no main unit: it runs in state 5 only.
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}});
    NewErrors();
    manager->HandleNodeRoleDependantObjects(true);
    manager->UpdateMO_Objects(Allocation(1, {0}));
    EXPECT_EQ(NewErrors().find("dxu != NULL"), std::string::npos);
    SetState(5);
    for (const bool rebuildManaged : {false, true})
    {
        if (rebuildManaged)
            manager->UpdateMO_Objects(Allocation(1, {0}));
        else
            manager->HandleNodeRoleDependantObjects(true);
        EXPECT_NE(NewErrors().find("dxu != NULL"), std::string::npos) << rebuildManaged;
        EXPECT_FALSE(manager->IsUpdatingMoObject());
        ClearErrorStatus();
    }
}

TEST_F(ObjectBuildTest, TheTRXReportChecksAndTheSwitchBackOfTheTimeslotsThatAreOff)
{
    quil.scriptMonitors = true;
    quil.calls.clear();
    // Without managed objects no TRX has a report off, and nothing is switched on.
    EXPECT_FALSE(manager->IsAnyMeasurementReportDisabled());
    EXPECT_FALSE(manager->IsAnySSQIU_Disabled());
    EXPECT_FALSE(manager->IsAnyMeasurementReportDisabled(0));
    manager->TurnOnSSQIU_AndMeasReport();
    EXPECT_TRUE(quil.calls.empty());

    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}});
    CabinetOfType(0, 12);
    ConnectStationHoldingTheIdb();
    manager->CreateObjects();
    ASSERT_NE(manager->GetAOTS_Obj(1, 3), nullptr);
    EXPECT_FALSE(manager->IsAnyMeasurementReportDisabled());
    EXPECT_FALSE(manager->IsAnySSQIU_Disabled());
    manager->GetAOTS_Obj(1, 3)->SetMeasReportStatus(1);
    manager->GetAOTS_Obj(0, 7)->SetStatus(1);
    EXPECT_TRUE(manager->IsAnyMeasurementReportDisabled(1));
    EXPECT_FALSE(manager->IsAnyMeasurementReportDisabled(0));
    EXPECT_TRUE(manager->IsAnyMeasurementReportDisabled());
    EXPECT_TRUE(manager->IsAnySSQIU_Disabled(0));
    EXPECT_FALSE(manager->IsAnySSQIU_Disabled(1));
    EXPECT_FALSE(manager->IsAnySSQIU_Disabled(5));

    // Each TRX gets only the switch-on of the reports it has off, and its timeslots are marked on.
    quil.calls.clear();
    manager->TurnOnSSQIU_AndMeasReport();
    EXPECT_EQ(quil.calls,
              (std::vector<std::string>{"EnableAllSSQIU(1,0)", "EnableAllMeasurementReports(1,1)"}));
    EXPECT_FALSE(manager->IsAnyMeasurementReportDisabled());
    EXPECT_FALSE(manager->IsAnySSQIU_Disabled());
    CArray<int> states;
    manager->GetSOTRXC_Obj(1)->GetMeasReportStatus(states);
    EXPECT_EQ(states.GetSize(), 8);
}

} // namespace
