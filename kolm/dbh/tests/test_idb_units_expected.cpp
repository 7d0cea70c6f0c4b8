// Marking units expected and prepared in every copy of the unit lists, with the connected sub units and
// the ways' units of a TRX, on whole images whose main units carry the connection and dependency
// records of the schema tests (8:0 and 3:0: sub units 3 and 4 in the first list, a way of passive
// unit 1 and an empty way; below 3:0: sub units 1 and 2, a way of main unit 2, passive 1 and cable 3).
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/elements/unit_elements_connections.h"

#include "test_support/idb_builder.h"

namespace
{

using namespace idb_builder;

constexpr FuncType kTRX = FuncType(1);
constexpr FuncType kDX = FuncType(0);

struct Item
{
    int kind;
    int number;
};

class IdbUnitsExpectedTest : public IdbTest
{
protected:
    // The marks of an item in every generation that covers it, as a text ("EEPP"; '-' not covered).
    std::string Marks(const CDBH_IDB_Obj& idb, Item item) const
    {
        std::string marks;
        for (Generation g : {genBase, gen28_0, gen47_0, gen55_0})
            marks += EntryMark(idb, g, item.kind, item.number);
        return marks;
    }
};

// TRX M1, DXU M2, sub units S1 (not connected), S3 and S4, passive P1.
const std::vector<Unit> kStation55 = {
    {dbh_MainFunction, 1, kTRX, 0},       {dbh_MainFunction, 2, kDX, 0},
    {dbh_SubFunction, 1, FuncType(4), 1}, {dbh_SubFunction, 3, FuncType(4), 3},
    {dbh_SubFunction, 4, FuncType(5), 4}, {dbh_PassiveFunction, 1, FuncType(8), 0},
};

TEST_F(IdbUnitsExpectedTest, ATRXTakesItsSubUnitsAndItsWaysAlongInEveryCopy)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation55);
    idb.SetIsChanged(false);
    MarkLog();
    idb.SetPrepared(kTRX, 0);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    EXPECT_EQ(Marks(idb, {dbh_MainFunction, 1}), "PPPP");
    EXPECT_EQ(Marks(idb, {dbh_SubFunction, 3}), "PPPP");
    EXPECT_EQ(Marks(idb, {dbh_SubFunction, 4}), "PPPP");
    EXPECT_EQ(Marks(idb, {dbh_PassiveFunction, 1}), "PPPP");
    EXPECT_EQ(Marks(idb, {dbh_SubFunction, 1}), "EEEE");
    EXPECT_EQ(Marks(idb, {dbh_MainFunction, 2}), "EEEE");
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(5), 4), 1u);

    idb.SetExpected(kTRX, 0);
    EXPECT_EQ(ImageOf(idb), m_built.image);

    // Any other main unit marks only itself.
    MarkLog();
    idb.SetPrepared(kDX, 0);
    EXPECT_EQ(Marks(idb, {dbh_MainFunction, 2}), "PPPP");
    EXPECT_EQ(Marks(idb, {dbh_SubFunction, 3}), "EEEE");
    EXPECT_EQ(Marks(idb, {dbh_PassiveFunction, 1}), "EEEE");
    // Marking again what is marked changes no byte but flags the IDB.
    const Bytes before = ImageOf(idb);
    idb.SetIsChanged(false);
    idb.SetPrepared(kDX, 0);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(IdbUnitsExpectedTest, BelowRevision3_0TheTypeElementHoldsTheDependantsAndAWayMayHoldAMainUnit)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_2_1, {{dbh_MainFunction, 1, kTRX, 0},
                                                       {dbh_MainFunction, 2, kDX, 0},
                                                       {dbh_SubFunction, 1, FuncType(4), 1},
                                                       {dbh_SubFunction, 2, FuncType(5), 2},
                                                       {dbh_PassiveFunction, 1, FuncType(8), 0},
                                                       {dbh_CableFunction, 3, FuncType(22), 0}});
    MarkLog();
    idb.SetPrepared(kTRX, 0);
    EXPECT_EQ(ErrorLog(), "");
    for (Item item : {Item{dbh_MainFunction, 1}, Item{dbh_MainFunction, 2}, Item{dbh_SubFunction, 1},
                      Item{dbh_SubFunction, 2}, Item{dbh_PassiveFunction, 1}, Item{dbh_CableFunction, 3}})
        EXPECT_EQ(Marks(idb, item), "P---") << item.kind << " " << item.number;
    idb.SetExpected(kTRX, 0);
    EXPECT_EQ(ImageOf(idb), m_built.image);
}

TEST_F(IdbUnitsExpectedTest, AnEntryThatIsNoMarkStopsTheWriteAfterTheCopiesBefore)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation55);
    const_cast<BYTE*>(idb.GetImage())[m_built.EntryOffset(gen28_0, dbh_MainFunction, 2)] = 'N';
    idb.SetIsChanged(false);
    MarkLog();
    idb.SetPrepared(kDX, 0);
    EXPECT_TRUE(LogHas("Check failed : (m_cdb->m_data.kolm_RU_Expected_28_0->m_data->expected_Main_RU[ru_ix] "
                       "== 'E') || (m_cdb->m_data.kolm_RU_Expected_28_0->m_data->expected_Main_RU[ru_ix] == "
                       "'P')"));
    EXPECT_EQ(Marks(idb, {dbh_MainFunction, 2}), "PNEE");
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
}

TEST_F(IdbUnitsExpectedTest, TheGatesRefuseBeforeAnythingIsWritten)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation55);
    MarkLog();
    idb.SetPrepared(FuncType(84), 0);
    EXPECT_TRUE(LogHas("Require failed : (GetKindOfFunction( unit) == dbh_MainFunction) || "
                       "(GetKindOfFunction( unit) == dbh_SubFunction)"));
    ClearErrorStatus();
    MarkLog();
    idb.SetExpOrPrepSub(FuncType(4), 3, 'X');
    EXPECT_TRUE(LogHas("Require failed : (exp_or_prep == 'E') || (exp_or_prep == 'P')"));
    ClearErrorStatus();
    MarkLog();
    idb.SetExpOrPrepPassive(FuncType(4), 3, 'P');
    EXPECT_TRUE(LogHas("Require failed : GetKindOfFunction( unit) == dbh_PassiveFunction"));
    ClearErrorStatus();
    EXPECT_EQ(ImageOf(idb), m_built.image);

    idb.DBH_PrepareRead(false);
    MarkLog();
    idb.SetPrepared(FuncType(4), 3);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
    ClearErrorStatus();
    idb.DBH_ProcedureAbort();
    EXPECT_EQ(ImageOf(idb), m_built.image);
}

TEST_F(IdbUnitsExpectedTest, DamagedDependencyRecordsAreRefusedBeforeTheFirstByte)
{
    // Ways counted past the element's bytes, then sub units counted past the 8:0 element.
    for (int damage = 0; damage < 2; ++damage)
    {
        SCOPED_TRACE(damage);
        CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, kStation55);
        const auto* trx = dynamic_cast<const CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 1));
        ASSERT_NE(trx, nullptr);
        if (damage == 0)
            trx->m_data.dependencyData3_0->Bound().data[DBH_UnitDependencyData3_0::Number_of_Entries.offset] =
                9;
        else
            trx->m_data.connectionData8_0->Bound().data[DBH_UnitConnectionData8_0::No_of_entries.offset] =
                200;
        const Bytes before = ImageOf(idb);
        idb.SetIsChanged(false);
        MarkLog();
        idb.SetPrepared(kTRX, 0);
        EXPECT_TRUE(LogHas("Trace message : Too little data in IDB"));
        EXPECT_EQ(ImageOf(idb), before);
        EXPECT_EQ(idb.DBH_IsChanged(), 0u);
        ClearErrorStatus();
        idb.ClearIDB();
    }
}

} // namespace
