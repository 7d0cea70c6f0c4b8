// Cable sets and their cables, unit positions, and port names along a dependency way. The main units
// of these images carry the schema tests' dependent-unit record: way 7 uses ports 1, 2 and 255 of
// passive unit 2, way 8 lists sub unit 4 without ports.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/kolm.h"

#include "test_support/idb_builder.h"

#include <cstring>

namespace
{

using namespace idb_builder;

constexpr FuncType kTRX = FuncType(1);
constexpr FuncType kSplitter = FuncType(118);

const std::vector<Unit> kStation = {
    {dbh_MainFunction, 1, kTRX, 0},           {dbh_SubFunction, 1, FuncType(4), 0},
    {dbh_PassiveFunction, 1, ftCableset, 3},  {dbh_PassiveFunction, 2, kSplitter, 0},
    {dbh_PassiveFunction, 3, FuncType(8), 0}, {dbh_CableFunction, 1, FuncType(22), 0},
    {dbh_CableFunction, 2, FuncType(23), 0},  {dbh_CableFunction, 3, FuncType(24), 0},
};

class IdbUnitsCablesTest : public IdbTest
{
protected:
    CDBH_IDB_Obj& Idle(OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0)
    {
        return IdbTest::Idle(rev, kStation);
    }

    // The cable set a cable's position names.
    static void SetCableSet(CDBH_IDB_Obj& idb, int cable, char letter, BYTE number)
    {
        auto* block = dynamic_cast<const CDBH_PFDB_Obj*>(idb.GetUnitDB(dbh_CableFunction, cable));
        ASSERT_NE(block, nullptr);
        const BYTE id[2] = {BYTE(letter), number};
        ASSERT_TRUE(block->m_data.physicalPosition->Bound().Write(DBH_UnitPosition::Item_Id.offset, 2, id));
    }
};

TEST_F(IdbUnitsCablesTest, ACableBelongsToTheCableSetItsPositionNames)
{
    CDBH_IDB_Obj& idb = Idle();
    SetCableSet(idb, 1, 'P', 1);
    SetCableSet(idb, 2, 0, 0);
    SetCableSet(idb, 3, 'P', 1);
    BYTE set = 77;
    MarkLog();
    EXPECT_EQ(idb.GetCableSet(FuncType(22), 0, &set), oms_kolm_result_ok);
    EXPECT_EQ(set, 3);
    set = 77;
    EXPECT_EQ(idb.GetCableSet(FuncType(23), 0, &set), oms_kolm_result_not_applicable);
    EXPECT_EQ(set, 77);
    OMS_kolm_cable_list_type list;
    idb.GetCables(3, &list);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.units[0], (FuncId{FuncType(22), 0}));
    EXPECT_EQ(list.units[1], (FuncId{FuncType(24), 0}));
    idb.GetCables(4, &list);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(ErrorLog(), "");

    SetCableSet(idb, 1, 'S', 1);
    EXPECT_EQ(idb.GetCableSet(FuncType(22), 0, &set), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Check failed : funcTypeKind == dbh_PassiveFunction"));
    ClearErrorStatus();
    SetCableSet(idb, 1, 'P', 3);
    MarkLog();
    EXPECT_EQ(idb.GetCableSet(FuncType(22), 0, &set), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Check failed : tmp_unit == ftCableset"));
}

TEST_F(IdbUnitsCablesTest, PositionsAreReadAndWrittenAlsoWhileTheStationReads)
{
    CDBH_IDB_Obj& idb = Idle();
    OMS_kolm_position_type pos;
    MarkLog();
    idb.GetPosition(FuncType(4), 0, &pos);
    EXPECT_EQ(pos.cabinetPosition, 0);
    EXPECT_EQ(pos.rackPosition, 'B');
    EXPECT_EQ(pos.shelfPosition, 2);
    EXPECT_EQ(pos.slotPosition, 5);
    idb.DBH_PrepareRead(false);
    idb.SetIsChanged(false);
    const OMS_kolm_position_type moved{3, 'C', 4, 9};
    idb.SetPosition(FuncType(8), 0, &moved);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    idb.GetPosition(FuncType(8), 0, &pos);
    EXPECT_EQ(memcmp(&pos, &moved, sizeof pos), 0);
    EXPECT_EQ(ErrorLog(), "");
    idb.DBH_ProcedureAbort();

    OMS_kolm_position_type untouched{7, 'Z', 7, 7};
    idb.GetPosition(FuncType(8), 9, &untouched);
    EXPECT_TRUE(LogHas("Require failed : (IsExpected( unit, instance)) || (IsPrepared( unit, instance))"));
    EXPECT_EQ(untouched.rackPosition, 'Z');
}

TEST_F(IdbUnitsCablesTest, PortNamesAlongAWay)
{
    CDBH_IDB_Obj& idb = Idle();
    CStringArray names, numbers, others;
    MarkLog();
    idb.DBH_GetPortNames(kTRX, 0, 7, kSplitter, 0, names, numbers, others);
    ASSERT_EQ(numbers.GetSize(), 3);
    EXPECT_STREQ(numbers[0].GetString(), "1");
    EXPECT_STREQ(numbers[2].GetString(), "255");
    // No cabinet unit: the splitter's last variant.
    EXPECT_EQ(names[1], g_portCodeTypeConvTableObj.ID_ToText(int(kSplitter), 2, 3));
    EXPECT_EQ(others.GetSize(), 0);

    // Another unit of the same kind on the way: its ports are named for early controller revisions only.
    idb.DBH_GetPortNames(kTRX, 0, 7, FuncType(8), 0, names, numbers, others);
    EXPECT_EQ(others.GetSize(), 0);
    const char early[] = "R05A   ";
    idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound().Write(DBH_ConfigId_3_0::Kolm_Init_Cont_Rev.offset, 7,
                                                           reinterpret_cast<const BYTE*>(early));
    idb.DBH_GetPortNames(kTRX, 0, 7, FuncType(8), 0, names, numbers, others);
    EXPECT_EQ(others.GetSize(), 3);
    EXPECT_EQ(names.GetSize(), 0);

    // A way no entry carries, and a unit of no kind: three empty lists.
    for (const auto& [way, unit] : {std::pair<BYTE, FuncType>{9, kSplitter}, {7, FuncType(84)}})
    {
        names.Add("x");
        idb.DBH_GetPortNames(kTRX, 0, way, unit, 0, names, numbers, others);
        EXPECT_EQ(names.GetSize() + numbers.GetSize() + others.GetSize(), 0);
    }
    EXPECT_EQ(ErrorLog(), "");

    // An entry whose ports run past the element is the image's fault.
    auto* main = dynamic_cast<const CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 1));
    main->m_data.dependentRU_Info->Bound().data[4 + 3 + 1] = 200;
    idb.DBH_GetPortNames(kTRX, 0, 7, kSplitter, 0, names, numbers, others);
    EXPECT_TRUE(LogHas("Trace message : Too little data in IDB"));
    EXPECT_EQ(names.GetSize(), 0);
}

} // namespace
