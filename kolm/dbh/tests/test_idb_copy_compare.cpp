// Two IDBs compared: the texts of the unit DBs that differ, and the counters of units that only one of
// the two holds with the questions asked of them.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include "platform/core/messages.h"

#include "test_support/idb_builder.h"

namespace
{

using namespace idb_builder;

const Unit kDxu0 = {dbh_MainFunction, 1, FuncType(0), 0};
const Unit kTru0 = {dbh_MainFunction, 2, FuncType(1), 0};
const Unit kTru1 = {dbh_MainFunction, 3, FuncType(1), 1};
const Unit kSub = {dbh_SubFunction, 1, FuncType(6), 0};
const Unit kBattery = {dbh_PassiveFunction, 1, FuncType(13), 0};
const Unit kCable = {dbh_CableFunction, 1, FuncType(22), 0};

class IdbCompareTest : public IdbTest
{
protected:
    CDBH_IDB_Obj& Idle(const std::vector<Unit>& units)
    {
        return IdbTest::Idle(oms_kolm_struct_rev_55_0, units);
    }
    static CDBH_IDB_Element* Position(CDBH_IDB_Obj& idb, int number)
    {
        return static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, number))->m_data.physicalPosition;
    }
};

TEST_F(IdbCompareTest, AnIdbAgainstItsCopyOrOneDifferingOnlyInTheCdbHasNoDifferences)
{
    CDBH_IDB_Obj& mine = Idle({kDxu0, kTru0, kSub, kBattery, kCable});
    CDBH_IDB_Obj& theirs = Idle({kDxu0, kTru0, kSub, kBattery, kCable});
    CStringArray texts;
    EXPECT_EQ(mine.Compare(theirs, texts), oms_kolm_result_no_differences);
    // Station-level data are not compared.
    theirs.GetCDB()->m_data.kolm_GPS_Data->Bound().data[3] ^= 0xFF;
    EXPECT_EQ(mine.Compare(theirs, texts), oms_kolm_result_no_differences);
    EXPECT_EQ(texts.GetSize(), 0);
    EXPECT_EQ(velk::ErrorPending(), false);
}

TEST_F(IdbCompareTest, OneDifferingFieldGivesTheHeadTextAndTheElementLines)
{
    CDBH_IDB_Obj& mine = Idle({kDxu0, kTru0, kTru1});
    // The other IDB holds TRU 1 at another item number, so units are matched by what they are.
    CDBH_IDB_Obj& theirs = Idle({kDxu0, {dbh_MainFunction, 5, FuncType(1), 1}, kTru0});
    Position(theirs, 5)->Bound().data[3] ^= 0x01;
    char name[13] = {};
    mine.GetRU_Name(FuncType(1), 1, name, BYTE(0xFF));
    mine.CutSpace(name);
    ASSERT_STRNE(name, "");

    CStringArray texts;
    EXPECT_EQ(mine.Compare(theirs, texts), oms_kolm_result_idb_differ);
    ASSERT_GE(texts.GetSize(), 2);
    CString head;
    head.Format("\r\n%s Element %s, instance %d", "MFDB", name, 1);
    EXPECT_EQ(texts[0], head);
    // Exactly the element comparison's own lines follow.
    DBH_DiffList direct;
    EXPECT_FALSE(mine.GetUnitDB(dbh_MainFunction, 3)
                     ->CompareElement(theirs.GetUnitDB(dbh_MainFunction, 5), direct, FuncType(1)));
    ASSERT_EQ(texts.GetSize(), direct.GetSize() + 1);
    for (INT_PTR i = 0; i < direct.GetSize(); ++i)
        EXPECT_EQ(texts[i + 1], direct[i]);
}

TEST_F(IdbCompareTest, AUnitDbOnOneSideOnlyAddsNoText)
{
    CDBH_IDB_Obj& mine = Idle({kDxu0});
    CDBH_IDB_Obj& theirs = Idle({kDxu0, kTru0});
    CStringArray texts;
    EXPECT_EQ(mine.Compare(theirs, texts), oms_kolm_result_no_differences);
    EXPECT_EQ(theirs.Compare(mine, texts), oms_kolm_result_no_differences);
    EXPECT_EQ(texts.GetSize(), 0);
}

TEST_F(IdbCompareTest, CompareOutsideIdleFailsItsGate)
{
    CDBH_IDB_Obj& mine = Idle({kDxu0});
    CDBH_IDB_Obj& theirs = Idle({kDxu0});
    mine.DBH_PrepareRead(false);
    CStringArray texts;
    EXPECT_EQ(mine.Compare(theirs, texts), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
}

TEST_F(IdbCompareTest, UnitSetCountersAndSelectors)
{
    CDBH_IDB_Obj& mine = Idle({kDxu0, kTru0, kTru1});
    CDBH_IDB_Obj& fewer = Idle({kDxu0, kTru0});

    // Selector: 0 verdict > 0, 1 verdict < 0, then main, sub, passive-and-cable only in this / the other.
    const auto answers = [&](CDBH_IDB_Obj& idb)
    {
        std::vector<bool> a;
        for (int selector = -1; selector <= 8; ++selector)
            a.push_back(idb.GetCompareDB_Result(selector));
        return a;
    };
    EXPECT_EQ(mine.CompareDB_FuncTypes(&fewer), 1);
    EXPECT_EQ(answers(mine),
              (std::vector<bool>{false, true, false, true, false, false, false, false, false, false}));
    // The storage holds two images: the other IDB makes room for the next one.
    fewer.ClearIDB();
    ImageRequest request;
    request.units = {kDxu0, kTru0, kTru1, kCable};
    ASSERT_EQ(Load(fewer, Build(request).image), oms_kolm_result_ok);
    EXPECT_EQ(mine.CompareDB_FuncTypes(&fewer), -1);
    EXPECT_EQ(answers(mine),
              (std::vector<bool>{false, false, true, false, false, false, false, false, true, false}));
    // No other IDB: the verdict is 0, the counts of the last run stay.
    EXPECT_EQ(mine.CompareDB_FuncTypes(nullptr), 0);
    EXPECT_TRUE(LogHas("Require failed : otherIDB != NULL"));
    EXPECT_EQ(answers(mine),
              (std::vector<bool>{false, false, false, false, false, false, false, false, true, false}));
}

TEST_F(IdbCompareTest, ATwiceListedUnitMatchesOnce)
{
    // Two DBs that both say TRU 0: one of them is a unit only this IDB holds.
    CDBH_IDB_Obj& mine = Idle({kDxu0, kTru0, {dbh_MainFunction, 4, FuncType(1), 0}});
    CDBH_IDB_Obj& theirs = Idle({kDxu0, kTru0});
    EXPECT_EQ(mine.CompareDB_FuncTypes(&theirs), 1);
    EXPECT_TRUE(mine.GetCompareDB_Result(2));
    EXPECT_FALSE(mine.GetCompareDB_Result(3));
}

} // namespace
