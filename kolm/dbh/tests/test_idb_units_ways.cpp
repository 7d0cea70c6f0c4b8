// Connected sub and main units, the connected-units table, dependency ways and their state, and the
// main units that depend on a unit. The main units of these images carry the schema tests' records:
// from 8:0 sub units 3 and 4 in the first connection list, way 1 holding passive unit 1 and an empty
// way 2; below 3:0 sub units 1 and 2 and way 7 holding main unit 2, passive unit 1 and cable unit 3.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_position.h"

#include "test_support/idb_builder.h"

#include <cstdlib>
#include <cstring>

namespace
{

using namespace idb_builder;

constexpr FuncType kTRX = FuncType(1);
constexpr FuncType kDX = FuncType(0);

using Ids = std::vector<std::pair<int, int>>;

// The packed heap records read back byte by byte: head bytes, then 8 bytes a unit, a 32-bit FuncType
// in the host's order and the instance.
Ids DecodeUnits(const void* record, size_t head, size_t count)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    Ids ids;
    for (size_t i = 0; i < count; ++i)
    {
        int32_t funcType = 0;
        memcpy(&funcType, bytes + head + 8 * i, 4);
        ids.emplace_back(funcType, bytes[head + 8 * i + 4]);
    }
    return ids;
}

// The main units that depend on cable 22 of an instance; {-1, -1} when no list came back.
Ids CableMains(CDBH_IDB_Obj& idb, int instance)
{
    OMS_kolm_dep_RU_list_type* list = nullptr;
    idb.GetDependentMainRUs(FuncType(22), BYTE(instance), &list);
    if (list == nullptr)
        return Ids{{-1, -1}};
    const Ids found = DecodeUnits(list, 1, reinterpret_cast<const unsigned char*>(list)[0]);
    free(list);
    return found;
}

Ids ToIds(const DBH_FuncIdList& list)
{
    Ids ids;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        ids.emplace_back(list[i].funcType, list[i].instance);
    return ids;
}

class IdbUnitsWaysTest : public IdbTest
{
protected:
    static const CDBH_MFDB_Obj* Main(CDBH_IDB_Obj& idb, int number)
    {
        return dynamic_cast<const CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, number));
    }
};

const std::vector<Unit> kStation = {
    {dbh_MainFunction, 1, kTRX, 0},           {dbh_MainFunction, 2, kDX, 0},
    {dbh_SubFunction, 3, FuncType(4), 3},     {dbh_SubFunction, 4, FuncType(5), 4},
    {dbh_PassiveFunction, 1, FuncType(8), 0}, {dbh_CableFunction, 1, FuncType(22), 0},
};

// A main unit comes once for every entry of the unit in its lists; an id that names no kind is damage.
TEST_F(IdbUnitsWaysTest, ConnectedMainUnitsCountEveryEntryAndReportADamagedId)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    BYTE* ids = Main(idb, 1)->m_data.connectionData8_0->Bound().data +
                DBH_UnitConnectionData8_0::Connected_Subunit_data_8_0.offset;
    ids[3] = 3; // the second entry, S 4, becomes S 3
    DBH_FuncIdList list;
    MarkLog();
    idb.GetConnectedMainFuncs(FuncType(4), 3, list);
    EXPECT_EQ(ToIds(list), (Ids{{1, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(ErrorLog(), "");
    ids[2] = 'X';
    idb.GetConnectedMainFuncs(FuncType(4), 3, list);
    EXPECT_TRUE(LogHas("Illegal RU type."));
    EXPECT_EQ(list.GetSize(), 0);
    ClearErrorStatus();
}

// The connected sub units are read once while the IDB stands: a list written in place after the first
// answer is read again, and another IDB loaded answers with its own.
TEST_F(IdbUnitsWaysTest, ConnectedMainUnitsFollowListsWrittenInPlaceOrLoadedAnew)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    DBH_FuncIdList list;
    MarkLog();
    idb.GetConnectedMainFuncs(FuncType(5), 4, list);
    EXPECT_EQ(ToIds(list), (Ids{{1, 0}, {0, 0}}));
    BYTE* ids = Main(idb, 1)->m_data.connectionData8_0->Bound().data +
                DBH_UnitConnectionData8_0::Connected_Subunit_data_8_0.offset;
    ids[3] = 3; // the TRX's second entry, S 4, becomes S 3
    idb.GetConnectedMainFuncs(FuncType(5), 4, list);
    EXPECT_EQ(ToIds(list), (Ids{{0, 0}}));
    idb.GetConnectedMainFuncs(FuncType(4), 3, list);
    EXPECT_EQ(ToIds(list), (Ids{{1, 0}, {1, 0}, {0, 0}}));

    CDBH_IDB_Obj& other = Idle(oms_kolm_struct_rev_55_0, kStation);
    other.GetConnectedMainFuncs(FuncType(5), 4, list);
    EXPECT_EQ(ToIds(list), (Ids{{1, 0}, {0, 0}}));
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(IdbUnitsWaysTest, ConnectedSubAndMainUnits)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    DBH_FuncIdList list;
    MarkLog();
    idb.GetConnectedSubFuncs(kTRX, 0, list);
    EXPECT_EQ(ToIds(list), (Ids{{4, 3}, {5, 4}}));
    // Both main units list sub unit 3: by main unit number.
    idb.GetConnectedMainFuncs(FuncType(4), 3, list);
    EXPECT_EQ(ToIds(list), (Ids{{1, 0}, {0, 0}}));
    list.Add(FuncId{FuncType(99), 9});
    idb.GetConnectedMainFuncs(FuncType(22), 0, list);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(ErrorLog(), "");
    idb.GetConnectedMainFuncs(kTRX, 0, list);
    EXPECT_TRUE(LogHas("Check failed : (funcTypeKind == dbh_SubFunction)"));
    ClearErrorStatus();

    // A second list counted past the element's bytes is refused whole.
    Main(idb, 1)->m_data.connectionData8_0->Bound().data[9] = 1; // the count of the second list
    MarkLog();
    list.RemoveAll();
    idb.GetConnectedSubFuncs(kTRX, 0, list);
    EXPECT_TRUE(LogHas("Trace message : Too little data in IDB"));
    EXPECT_EQ(list.GetSize(), 0);
    ClearErrorStatus();

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_2_1, {{dbh_MainFunction, 1, kTRX, 0},
                                                       {dbh_SubFunction, 1, FuncType(4), 1},
                                                       {dbh_SubFunction, 2, FuncType(5), 2}});
    old.GetConnectedSubFuncs(kTRX, 0, list);
    EXPECT_EQ(ToIds(list), (Ids{{4, 1}, {5, 2}}));
    // A count past the ten slots of "MF Type".
    Main(old, 1)->m_data.type->Bound().data[DBH_UnitTypeMain::Number_of_Connected_Subunits.offset] = 11;
    MarkLog();
    old.GetConnectedSubFuncs(kTRX, 0, list);
    EXPECT_TRUE(LogHas("Trace message : Too little data in IDB"));
}

TEST_F(IdbUnitsWaysTest, WaysAreHandedOutPackedOnTheHeap)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    OMS_kolm_dep_way_type* way = nullptr;
    MarkLog();
    ASSERT_EQ(idb.GetDependencyWayId(kTRX, 0, 1, &way), oms_kolm_result_ok);
    ASSERT_NE(way, nullptr);
    const auto* bytes = reinterpret_cast<const unsigned char*>(way);
    EXPECT_EQ(bytes[0], 1);
    ASSERT_EQ(bytes[1], 1);
    EXPECT_EQ(DecodeUnits(way, 2, 1), (Ids{{8, 0}}));
    free(way);
    way = nullptr;
    EXPECT_EQ(idb.GetDependencyWayId(kTRX, 0, 9, &way), oms_kolm_result_not_applicable);
    EXPECT_EQ(way, nullptr);
    ASSERT_EQ(idb.GetDependentRUs(kTRX, 0, 1, &way), oms_kolm_result_ok);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(way)[0], 2);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(way)[1], 0);
    free(way);
    way = nullptr;
    EXPECT_EQ(idb.GetDependentRUs(kTRX, 0, 2, &way), oms_kolm_result_not_applicable);
    EXPECT_EQ(ErrorLog(), "");

    OMS_kolm_dep_way_type* held = reinterpret_cast<OMS_kolm_dep_way_type*>(&way);
    OMS_kolm_dep_way_type* before = held;
    EXPECT_EQ(idb.GetDependencyWayId(kTRX, 0, 1, &held), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : *dep_way == NULL"));
    EXPECT_EQ(held, before);
    ClearErrorStatus();

    // Ways counted past the element: nothing is allocated.
    Main(idb, 1)
        ->m_data.dependencyData3_0->Bound()
        .data[DBH_UnitDependencyData3_0::Number_of_Entries.offset] = 3;
    way = nullptr;
    MarkLog();
    EXPECT_EQ(idb.GetDependencyWayId(kTRX, 0, 1, &way), oms_kolm_result_not_ok);
    EXPECT_EQ(way, nullptr);
    EXPECT_TRUE(LogHas("Trace message : Too little data in IDB"));
    ClearErrorStatus();

    // The raw walk of the records stops at the element's end.
    const DBH_Extent& e = Main(idb, 1)->m_data.dependencyData3_0->Bound();
    const BYTE* first = e.data + DBH_UnitDependencyData3_0::Dependency_Way_Id.offset;
    const BYTE* end = e.data + e.length;
    EXPECT_EQ(idb.DBH_GetDepWay3_0(first, 0, end), first);
    EXPECT_EQ(idb.DBH_GetDepWay3_0(first, 1, end), first + 4);
    EXPECT_EQ(idb.DBH_GetDepWay3_0(first, 2, end), nullptr);
}

TEST_F(IdbUnitsWaysTest, TheStateOfAWayIsTheMarkOfItsFirstUnit)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    MarkLog();
    EXPECT_EQ(idb.DBH_GetDepWayState(kTRX, 0, 1), oms_kolm_dep_way_state_expected);
    idb.SetIsChanged(false);
    idb.SetDepWayState(kTRX, 0, 1, oms_kolm_dep_way_state_prepared);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    for (Generation g : {genBase, gen28_0, gen47_0, gen55_0})
        EXPECT_EQ(EntryMark(idb, g, dbh_PassiveFunction, 1), 'P');
    EXPECT_EQ(EntryMark(idb, genBase, dbh_MainFunction, 1), 'E');
    EXPECT_EQ(idb.DBH_GetDepWayState(kTRX, 0, 1), oms_kolm_dep_way_state_prepared);
    idb.SetDepWayState(kTRX, 0, 1, oms_kolm_dep_way_state_expected);
    EXPECT_EQ(ImageOf(idb), m_built.image);
    EXPECT_EQ(ErrorLog(), "");

    // The empty way has no state: the image's fault, not the caller's.
    EXPECT_EQ(idb.DBH_GetDepWayState(kTRX, 0, 2), oms_kolm_dep_way_state_none);
    EXPECT_TRUE(LogHas("Trace message : dep_way_info->no_of_defined > 0"));
    ClearErrorStatus();
    MarkLog();
    idb.SetDepWayState(kTRX, 0, 1, oms_kolm_dep_way_state_neither);
    EXPECT_TRUE(LogHas("Require failed : (new_state == oms_kolm_dep_way_state_prepared)"));
    ClearErrorStatus();
    MarkLog();
    idb.SetDepWayState(kTRX, 0, 9, oms_kolm_dep_way_state_prepared);
    EXPECT_TRUE(LogHas("Check failed : tmp_result == oms_kolm_result_ok"));
    ClearErrorStatus();
    EXPECT_EQ(ImageOf(idb), m_built.image);
}

TEST_F(IdbUnitsWaysTest, AMainUnitOnAWayIsMarkedLikeTheOthers)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_2_1, {{dbh_MainFunction, 1, kTRX, 0},
                                                       {dbh_MainFunction, 2, kDX, 0},
                                                       {dbh_PassiveFunction, 1, FuncType(8), 0},
                                                       {dbh_CableFunction, 3, FuncType(22), 0}});
    const char name[] = "Bemi            ";
    idb.GetCDB()->m_data.kolm_Config_Id->Bound().Write(DBH_ConfigId::Kolm_Config_Name.offset, 16,
                                                       reinterpret_cast<const BYTE*>(name));
    MarkLog();
    idb.SetDepWayState(kTRX, 0, 7, oms_kolm_dep_way_state_prepared);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(EntryMark(idb, genBase, dbh_MainFunction, 2), 'P');
    EXPECT_EQ(EntryMark(idb, genBase, dbh_PassiveFunction, 1), 'P');
    EXPECT_EQ(EntryMark(idb, genBase, dbh_CableFunction, 3), 'P');
    EXPECT_EQ(EntryMark(idb, genBase, dbh_MainFunction, 1), 'E');
    // A way unit that is not marked refuses the whole way before a mark is written.
    idb.SetDepWayState(kTRX, 0, 7, oms_kolm_dep_way_state_expected);
    const_cast<BYTE*>(idb.GetImage())[m_built.EntryOffset(genBase, dbh_CableFunction, 3)] = 'N';
    const Bytes before = ImageOf(idb);
    MarkLog();
    idb.SetDepWayState(kTRX, 0, 7, oms_kolm_dep_way_state_prepared);
    EXPECT_TRUE(LogHas("Check failed : prep_or_exp == oms_kolm_bool_true"));
    EXPECT_EQ(ImageOf(idb), before);
}

// A way of a BFU (FuncType 6) and one of its dependants (13): while an expected BFU is being sent, the
// dependant and what follows stay expected in stations of the newer family.
TEST_F(IdbUnitsWaysTest, TheExpectedBFU_KeepsItsDependantExpectedInTheNewerFamily)
{
    struct Case
    {
        const char* cabinetName;
        char dependant;
    };
    for (const Case& c : {Case{"Kolm Koru", 'E'}, Case{"Kolm_Bemi", 'P'}})
    {
        SCOPED_TRACE(c.cabinetName);
        CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, kTRX, 0},
                                                            {dbh_SubFunction, 1, FuncType(6), 0},
                                                            {dbh_SubFunction, 2, ftCABINET_SUB, 0},
                                                            {dbh_PassiveFunction, 1, FuncType(13), 0}});
        char name[13];
        snprintf(name, sizeof name, "%-12s", c.cabinetName);
        idb.GetUnitDB(dbh_SubFunction, 2)
            ->GetTypeElement()
            ->Bound()
            .Write(DBH_UnitType::RU_Name.offset, 12, reinterpret_cast<const BYTE*>(name));
        // One way of S1 and P1 in the seven bytes of the dependency record.
        BYTE* d = Main(idb, 1)->m_data.dependencyData3_0->Bound().data;
        const BYTE way[] = {1, 1, 2, 'S', 1, 'P', 1};
        memcpy(d + DBH_UnitDependencyData3_0::Number_of_Entries.offset, way, sizeof way);
        idb.ClearExpBFUstate();
        MarkLog();
        idb.SetDepWayState(kTRX, 0, 1, oms_kolm_dep_way_state_expected);
        idb.SetDepWayState(kTRX, 0, 1, oms_kolm_dep_way_state_prepared);
        EXPECT_EQ(ErrorLog(), "");
        EXPECT_EQ(EntryMark(idb, gen55_0, dbh_SubFunction, 1), 'P');
        EXPECT_EQ(EntryMark(idb, gen55_0, dbh_PassiveFunction, 1), c.dependant);
        idb.ClearIDB();
    }
}

TEST_F(IdbUnitsWaysTest, TheMainUnitsThatDependOnAUnit)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    BYTE count = 77;
    MarkLog();
    idb.GetNoOfDependentMainRUs(FuncType(8), 0, &count);
    EXPECT_EQ(count, 2);
    OMS_kolm_dep_RU_list_type* list = nullptr;
    idb.GetDependentMainRUs(FuncType(8), 0, &list);
    ASSERT_NE(list, nullptr);
    const auto* bytes = reinterpret_cast<const unsigned char*>(list);
    ASSERT_EQ(bytes[0], 2);
    EXPECT_EQ(DecodeUnits(list, 1, 2), (Ids{{0, 0}, {1, 0}}));
    free(list);
    idb.GetNoOfDependentMainRUs(FuncType(22), 0, &count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ErrorLog(), "");
    idb.GetNoOfDependentMainRUs(kTRX, 0, &count);
    EXPECT_TRUE(LogHas("Require failed : (GetKindOfFunction( unit) == dbh_SubFunction)"));
}

// The walk searches each candidate main unit's ways in their order: a unit on a later way, behind an
// empty one and one without it, names its main unit once; a candidate one of whose ways names a unit
// that cannot be resolved is passed over from that way on, and the walk goes on with the next.
TEST_F(IdbUnitsWaysTest, TheWalkSearchesTheWaysOfEachCandidateInTurn)
{
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_55_0;
    request.units = {{dbh_MainFunction, 1, kDX, 0},           {dbh_MainFunction, 2, kTRX, 0},
                     {dbh_MainFunction, 3, kTRX, 1},          {dbh_PassiveFunction, 1, FuncType(8), 0},
                     {dbh_CableFunction, 1, FuncType(22), 0}, {dbh_CableFunction, 2, FuncType(22), 1}};
    const std::vector<UnitWay> ways = {{0, 0, 1, {{8, 0}}},  {1, 0, 1, {}},
                                       {1, 0, 2, {{8, 0}}},  {1, 0, 3, {{8, 0}, {22, 1}}},
                                       {1, 1, 1, {{22, 0}}}, {1, 1, 2, {{22, 1}}}};
    CDBH_IDB_Obj& idb = Loaded(IdbTest::WithWays(request, ways));
    MarkLog();
    EXPECT_EQ(CableMains(idb, 1), (Ids{{1, 0}, {1, 1}}));
    EXPECT_EQ(CableMains(idb, 0), (Ids{{1, 1}}));
    EXPECT_EQ(ErrorLog(), "");

    // TRX 1's first way names a unit of index 0: its second way is not searched.
    BYTE* d = Main(idb, 3)->m_data.dependencyData3_0->Bound().data;
    const DWORD firstUnit = DBH_UnitDependencyData3_0::Number_of_Entries.offset + 3;
    d[firstUnit + 1] = 0;
    EXPECT_EQ(CableMains(idb, 1), (Ids{{1, 0}}));
    EXPECT_TRUE(LogHas("index > 0"));
    ClearErrorStatus();
}

// The ways are read once while the IDB stands: ways written in place are read again, by the walk and
// by the query of one way, and another IDB loaded answers with its own.
TEST_F(IdbUnitsWaysTest, WaysWrittenInPlaceOrLoadedAnewAreReadAgain)
{
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_55_0;
    request.units = {{dbh_MainFunction, 1, kDX, 0},
                     {dbh_MainFunction, 2, kTRX, 0},
                     {dbh_MainFunction, 3, kTRX, 1},
                     {dbh_CableFunction, 1, FuncType(22), 0},
                     {dbh_CableFunction, 2, FuncType(22), 1}};
    const auto wayOf = [](CDBH_IDB_Obj& idb, int instance, BYTE id)
    {
        OMS_kolm_dep_way_type* way = nullptr;
        if (idb.GetDependencyWayId(kTRX, BYTE(instance), id, &way) != oms_kolm_result_ok || way == nullptr)
        {
            free(way);
            return Ids{{-1, -1}};
        }
        const Ids found = DecodeUnits(way, 2, reinterpret_cast<const unsigned char*>(way)[1]);
        free(way);
        return found;
    };
    CDBH_IDB_Obj& idb = Loaded(IdbTest::WithWays(request, {{1, 1, 1, {{22, 0}}}, {1, 0, 1, {{22, 1}}}}));
    MarkLog();
    EXPECT_EQ(CableMains(idb, 0), (Ids{{1, 1}}));
    EXPECT_EQ(CableMains(idb, 1), (Ids{{1, 0}}));
    EXPECT_EQ(CableMains(idb, 0), (Ids{{1, 1}}));
    EXPECT_EQ(wayOf(idb, 1, 1), (Ids{{22, 0}}));

    // TRX 1's way now names cable 2.
    BYTE* d = Main(idb, 3)->m_data.dependencyData3_0->Bound().data;
    d[DBH_UnitDependencyData3_0::Number_of_Entries.offset + 4] = 2;
    EXPECT_EQ(wayOf(idb, 1, 1), (Ids{{22, 1}}));
    EXPECT_EQ(CableMains(idb, 0), (Ids{}));
    EXPECT_EQ(CableMains(idb, 1), (Ids{{1, 0}, {1, 1}}));

    CDBH_IDB_Obj& other = Loaded(IdbTest::WithWays(request, {{1, 0, 1, {{22, 0}}}, {1, 1, 1, {{22, 1}}}}));
    EXPECT_EQ(CableMains(other, 0), (Ids{{1, 0}}));
    EXPECT_EQ(CableMains(other, 1), (Ids{{1, 1}}));
    EXPECT_EQ(wayOf(other, 0, 1), (Ids{{22, 0}}));
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(IdbUnitsWaysTest, TheConnectedUnitsTableRoundTripsWithinItsSixSlots)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    ConnectedUnits in;
    in.noOfSlots = 2;
    in.slots[0].noOfEntries = 1;
    in.slots[0].entries[0] = {1, 2, 3, 4};
    in.slots[1].noOfEntries = 6;
    for (BYTE j = 0; j < 6; ++j)
        in.slots[1].entries[j] = {BYTE(10 + j), BYTE(20 + j), BYTE(30 + j), BYTE(40 + j)};
    idb.SetIsChanged(false);
    MarkLog();
    EXPECT_EQ(idb.SetConnectedUnits(kTRX, 0, &in), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
    ConnectedUnits out;
    EXPECT_EQ(idb.GetConnectedUnits(kTRX, 0, &out), oms_kolm_result_ok);
    EXPECT_EQ(memcmp(&in, &out, sizeof in), 0);
    EXPECT_EQ(ErrorLog(), "");
    // The record mirrors the element from its first data byte.
    EXPECT_EQ(memcmp(Main(idb, 1)->m_data.connectedUnits->Bound().data + 3, &in, sizeof in), 0);

    const Bytes before = ImageOf(idb);
    ConnectedUnits tooMany = in;
    tooMany.slots[1].noOfEntries = 7;
    EXPECT_EQ(idb.SetConnectedUnits(kTRX, 0, &tooMany), oms_kolm_result_not_ok);
    tooMany = in;
    tooMany.noOfSlots = 7;
    EXPECT_EQ(idb.SetConnectedUnits(kTRX, 0, &tooMany), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
    Main(idb, 1)->m_data.connectedUnits->Bound().data[DBH_UnitConnectedUnits::No_of_Entries.offset] = 9;
    ConnectedUnits untouched;
    EXPECT_EQ(idb.GetConnectedUnits(kTRX, 0, &untouched), oms_kolm_result_not_ok);
    EXPECT_EQ(untouched.noOfSlots, 0);
    ClearErrorStatus();

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_2_1, {{dbh_MainFunction, 1, kTRX, 0}});
    MarkLog();
    EXPECT_EQ(old.GetConnectedUnits(kTRX, 0, &out), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_28_0"));
}

} // namespace

namespace
{

// The handles of the packed connection and dependency records, checked against the offsets of their
// layouts and against the bytes of the schema tests' records.
TEST_F(IdbUnitsWaysTest, ThePackedRecordHandlesSitWhereTheLayoutsSay)
{
    struct Case
    {
        const DBH_FieldRow& row;
        WORD offset;
        WORD width;
    };
    const Case cases[] = {
        {DBH_UnitConnectionData3_0::Number_of_Entries, 3, 1},
        {DBH_UnitConnectionData3_0::Connected_Subunit, 4, 2},
        {DBH_UnitConnectionData8_0::No_of_lists, 3, 1},
        {DBH_UnitConnectionData8_0::No_of_entries, 4, 1},
        {DBH_UnitConnectionData8_0::Connected_Subunit_data_8_0, 5, 2},
        {DBH_UnitDependencyData3_0::Number_of_Entries, 3, 1},
        {DBH_UnitDependencyData3_0::Dependency_Way_Id, 4, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.row.offset, c.offset) << c.row.label;
        EXPECT_EQ(c.row.width, c.width) << c.row.label;
    }
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation);
    const CDBH_MFDB_Obj::Data& d = Main(idb, 1)->m_data;
    const DBH_Extent& c8 = d.connectionData8_0->Bound();
    EXPECT_EQ(c8.GetValue(DBH_UnitConnectionData8_0::No_of_lists.offset, 1), 2u);
    EXPECT_EQ(c8.GetValue(DBH_UnitConnectionData8_0::No_of_entries.offset, 1), 2u);
    EXPECT_EQ(c8.GetValue(DBH_UnitConnectionData8_0::Connected_Subunit_data_8_0.offset, 2),
              DWORD('S' << 8 | 3));
    const DBH_Extent& c3 = d.connectionData3_0->Bound();
    EXPECT_EQ(c3.GetValue(DBH_UnitConnectionData3_0::Number_of_Entries.offset, 1), 3u);
    EXPECT_EQ(c3.GetValue(DBH_UnitConnectionData3_0::Connected_Subunit.offset, 2), DWORD('S' << 8 | 1));
    const DBH_Extent& w = d.dependencyData3_0->Bound();
    EXPECT_EQ(w.GetValue(DBH_UnitDependencyData3_0::Number_of_Entries.offset, 1), 2u);
    EXPECT_EQ(w.GetValue(DBH_UnitDependencyData3_0::Dependency_Way_Id.offset, 1), 1u);
}

} // namespace
