// The unit lookups: the kind table, the marks of units in the copy each number is read from, the units
// of a type, every unit, the array index and the unit behind an item id.
#include "test_support/idb_builder.h"

namespace
{

using namespace idb_builder;

// Drives the unit lookups of a loaded image and compares each answer with the units the image was
// built from. Most tests build an image through Idle, ask a lookup, then change list entries in
// place with Mark and ask again, so it shows which copy of the lists an answer comes from and
// whether it goes stale. Mark finds its byte through m_built, so it must be given the object whose
// image that layout describes. Failures are recognised by the error file: MarkLog sets the point
// from which LogHas searches, so it has to precede the call under test.
class IdbLookupTest : public IdbTest
{
protected:
    // Writes one list entry in the image the object holds.
    void Mark(CDBH_IDB_Obj& idb, Generation generation, int kind, int number, char mark)
    {
        // An offset of 0 means there is no such entry. Without the check the mark would land on
        // the first byte of the image. The assertion leaves only Mark, so the calling test goes
        // on.
        const size_t at = m_built.EntryOffset(generation, kind, number);
        ASSERT_NE(at, 0u);
        // Writing through the read-only pointer goes round the object's setters on purpose: a
        // lookup must notice a byte that changed without any call on the object.
        const_cast<BYTE*>(idb.GetImage())[at] = BYTE(mark);
    }
};

TEST_F(IdbLookupTest, EveryFunctionTypeHasTheKindOfItsRow)
{
    // One unit, of type 81, is all the image holds. The loop below asks about types with no unit
    // in it, so the kind has to follow from the type alone.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_SubFunction, 1, FuncType(81), 0}});
    struct Case
    {
        // Both ends belong to the range, so a row for a single type has from equal to to.
        int from;
        int to;
        int kind;
    };
    // The table as the ranges it is written in, walked value by value up to 200 and around 5000.
    const Case cases[] = {
        {0, 2, 1},
        {3, 3, 3},
        {4, 6, 2},
        {7, 21, 3},
        {22, 28, 4},
        {29, 41, 3},
        {42, 45, 4},
        {46, 46, 2},
        {47, 47, 3},
        {48, 48, 2},
        {49, 49, 3},
        {50, 55, 4},
        {56, 56, 3},
        {57, 58, 4},
        {59, 60, 2},
        {61, 63, 4},
        {64, 66, 2},
        {67, 69, 4},
        {70, 72, 3},
        {73, 74, 4},
        {75, 77, 3},
        {78, 80, 2},
        {81, 81, 2},
        {82, 82, 2},
        {83, 83, 3},
        {84, 84, 0},
        {85, 85, 3},
        {86, 87, 0},
        {88, 96, 4},
        {97, 100, 2},
        {101, 101, 3},
        {102, 102, 2},
        {103, 104, 3},
        {105, 106, 4},
        {107, 109, 3},
        {110, 113, 4},
        {114, 114, 3},
        {115, 116, 4},
        {117, 118, 3},
        {119, 122, 4},
        {123, 123, 3},
        {124, 135, 4},
        {136, 136, 3},
        {137, 141, 0},
        {142, 144, 2},
        {145, 145, 3},
        {146, 148, 0},
        {149, 150, 4},
        {151, 153, 1},
        {154, 157, 4},
        {158, 158, 2},
        {159, 160, 0},
        {161, 161, 2},
        {162, 200, 0},
        {4990, 5000, 0},
        {5001, 5002, 3},
        {5003, 5010, 0},
        {-5, -1, 0},
        {256 + 81, 256 + 81, 0},
    };
    // Values without a kind must give 0, including negative ones. The last row guards against
    // cutting the type to a byte: 256 + 81 = 337 would become 81 and answer 2 instead of 0.
    for (const Case& c : cases)
        for (int type = c.from; type <= c.to; ++type)
            EXPECT_EQ(idb.DBH_GetKindOfFunction(FuncType(type)), c.kind) << type;
}

TEST_F(IdbLookupTest, MarksAreReadFromTheCopyThatHoldsTheirNumber)
{
    // Numbers are picked so that each falls to another copy: main 5 to the base lists, main 40 to
    // 28:0, sub 100 to 47:0 and sub 330 to 55:0. A unit given without a mark counts as expected.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 5, FuncType(0), 1},
                                                        {dbh_MainFunction, 40, FuncType(151), 2, 'P'},
                                                        {dbh_SubFunction, 100, FuncType(6), 3},
                                                        {dbh_SubFunction, 330, FuncType(6), 4, 'P'},
                                                        {dbh_CableFunction, 2, FuncType(22), 5}});
    EXPECT_EQ(idb.IsExpected_RU(FuncType(0), 1), 1u);
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(0), 1), 0u);
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(151), 2), 1u);
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 3), 1u);
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(6), 4), 1u);
    EXPECT_EQ(idb.IsExpected_RU(FuncType(22), 5), 1u);
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 9), 0u) << "no such instance";

    // Numbers up to 31 are read from the base copy only, higher ones from the newer copy only.
    Mark(idb, gen28_0, dbh_MainFunction, 5, 'P');
    // Main 5 now reads 'P' in the 28:0 copy and still 'E' in the base copy. The unchanged answer
    // shows that the newer copy is not consulted for it.
    EXPECT_EQ(idb.IsExpected_RU(FuncType(0), 1), 1u);
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(0), 1), 0u);
    Mark(idb, genBase, dbh_MainFunction, 5, 'P');
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(0), 1), 1u);
    Mark(idb, gen55_0, dbh_MainFunction, 40, 'N');
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(151), 2), 1u) << "main 40 is read from the 28:0 copy";
    Mark(idb, gen28_0, dbh_MainFunction, 40, 'N');
    // With 'N' in the copy that counts, the unit is no longer prepared, although its unit DB is
    // still loaded.
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(151), 2), 0u);
    // Sub 100 from the 47:0 copy, sub 330 from the 55:0 copy.
    Mark(idb, gen55_0, dbh_SubFunction, 100, 'N');
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 3), 1u);
    Mark(idb, gen47_0, dbh_SubFunction, 100, 'N');
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 3), 0u);
    Mark(idb, gen47_0, dbh_CableFunction, 2, 'N');
    EXPECT_EQ(idb.IsExpected_RU(FuncType(22), 5), 1u) << "cables from the base copy";
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbLookupTest, BelowTheNewerCopiesHighNumbersDoNotExist)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_13_0, {{dbh_SubFunction, 63, FuncType(6), 1}});
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 1), 1u);
    // Main 63 lies above the 31 numbers served by the base copy, so this answer depends on the
    // 28:0 lists being read at exactly that revision.
    CDBH_IDB_Obj& older = Idle(oms_kolm_struct_rev_28_0, {{dbh_MainFunction, 63, FuncType(0), 1}});
    EXPECT_EQ(older.IsExpected_RU(FuncType(0), 1), 1u);
}

TEST_F(IdbLookupTest, ThePseudoUnitIsAlwaysThere)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {});
    // The image has no units, yet the pseudo unit is both expected and prepared, whatever instance
    // is asked for.
    EXPECT_EQ(idb.IsExpected_RU(ftPseudoUnit, 17), 1u);
    EXPECT_EQ(idb.IsPrepared_RU(ftPseudoUnit, 0), 1u);
    DBH_FuncIdList list;
    idb.GetExpectedFuncs(ftPseudoUnit, list);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0), (FuncId{ftPseudoUnit, 0}));
    // In the lists it appears once, as instance 0 and among the expected units only. The same list
    // object is passed again, so size 0 also shows that the call empties it first.
    idb.GetPreparedFuncs(ftPseudoUnit, list);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_EQ(idb.DBH_GetIx(ftPseudoUnit, 3), 0);
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbLookupTest, TheUnitsOfATypeAndEveryUnitInImageOrder)
{
    // Sub 3 is requested before sub 1, and the instances follow the numbers 1, 3, 300. Results in
    // instance order therefore prove a walk by number, not by order of request.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_47_0, {{dbh_MainFunction, 1, FuncType(0), 0},
                                                        {dbh_SubFunction, 3, FuncType(6), 2},
                                                        {dbh_SubFunction, 1, FuncType(6), 1, 'P'},
                                                        {dbh_SubFunction, 300, FuncType(6), 3},
                                                        {dbh_PassiveFunction, 4, FuncType(13), 0},
                                                        {dbh_CableFunction, 1, FuncType(22), 0}});
    DBH_FuncIdList list;
    idb.GetExpectedFuncs(FuncType(6), list);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(0), (FuncId{FuncType(6), 2}));
    EXPECT_EQ(list.GetAt(1), (FuncId{FuncType(6), 3}));
    idb.GetPreparedFuncs(FuncType(6), list);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0), (FuncId{FuncType(6), 1}));

    DBH_FuncIdList mains, subs, others;
    others.Add(FuncId{FuncType(99), 9});
    // Expected and prepared units are collected alike: the three subs include sub 1, which is
    // marked 'P'.
    idb.GetFuncs(mains, subs, others);
    ASSERT_EQ(mains.GetSize(), 1);
    ASSERT_EQ(subs.GetSize(), 3);
    EXPECT_EQ(subs.GetAt(0).instance, 1);
    EXPECT_EQ(subs.GetAt(2).instance, 3);
    ASSERT_EQ(others.GetSize(), 2) << "emptied first";
    EXPECT_EQ(others.GetAt(0), (FuncId{FuncType(13), 0}));
    EXPECT_EQ(others.GetAt(1), (FuncId{FuncType(22), 0})) << "cables after the passive units";

    // The index is the unit number less one, not the instance: instance 3 is sub 300, hence 299.
    EXPECT_EQ(idb.DBH_GetIx(FuncType(6), 3), 299);
    EXPECT_EQ(idb.DBH_GetIx(FuncType(22), 0), 0);

    // Only passive 4 exists, so passive 5 has no unit behind it. The call still returns true and
    // answers with type 163 and instance 255, which callers must tell apart from a real unit.
    BYTE item[2] = {'P', 5};
    FuncType type = FuncType(0);
    BYTE instance = 0;
    EXPECT_TRUE(idb.DBH_GetFuncTypeAndInstance(item, &type, &instance));
    EXPECT_EQ(type, FuncType(163));
    EXPECT_EQ(instance, 255);
    // Sub numbers from 256 up use the letter 'T' with the number less 256: 'T' 44 is sub 256 + 44
    // = 300, instance 3.
    BYTE t44[2] = {'T', 44};
    EXPECT_TRUE(idb.DBH_GetFuncTypeAndInstance(t44, &type, &instance));
    EXPECT_EQ(type, FuncType(6));
    EXPECT_EQ(instance, 3);
    EXPECT_EQ(GetErrorStatus(), 0);

    CDBH_IDB_Obj& none = Idle(oms_kolm_struct_rev_47_0, {});
    none.GetFuncs(mains, subs, others);
    EXPECT_EQ(mains.GetSize() + subs.GetSize() + others.GetSize(), 0);
}

// The lookups answer from an index made by the first of them: every change after it must show.
TEST_F(IdbLookupTest, LookupsFollowEveryChangeOfTheUnits)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, FuncType(0), 0},
                                                        {dbh_SubFunction, 2, FuncType(6), 1},
                                                        {dbh_SubFunction, 5, FuncType(6), 2}});
    // This query has to come before the changes. It makes the index exist, so that a later answer
    // from a stale index would show.
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 2), 1u);
    idb.SetPrepared(FuncType(6), 2);
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 2), 0u);
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(6), 2), 1u);
    // A list entry written in place.
    Mark(idb, genBase, dbh_SubFunction, 2, 'P');
    DBH_FuncIdList list;
    idb.GetPreparedFuncs(FuncType(6), list);
    // Sub 5 became prepared through SetPrepared and sub 2 through the raw byte, so both ways of
    // changing a mark must be seen.
    EXPECT_EQ(list.GetSize(), 2);
    EXPECT_EQ(GetErrorStatus(), 0);

    // Another image read into the same object.
    ASSERT_EQ(Load(idb, Build({oms_kolm_struct_rev_55_0, {{dbh_SubFunction, 9, FuncType(6), 7}}}).image),
              oms_kolm_result_ok);
    // Instance 2 belonged to the former image. The new one has only sub 9 with instance 7, found
    // at index 9 - 1 = 8.
    EXPECT_EQ(idb.IsPrepared_RU(FuncType(6), 2), 0u);
    EXPECT_EQ(idb.DBH_GetIx(FuncType(6), 7), 8);
    EXPECT_EQ(GetErrorStatus(), 0);

    // The unit DBs gone: the marks are left without them.
    idb.ClearUnitDBs();
    MarkLog();
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 7), 0u);
    EXPECT_TRUE(LogHas("Error raised : m_sfdb[i] != NULL"));
    ClearErrorStatus();
}

// A mark without its unit DB ends the walk from number 1 where it stands: what lies before it is found.
TEST_F(IdbLookupTest, AMarkWithoutItsUnitDbStopsTheLookupsThere)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0,
                             {{dbh_SubFunction, 2, FuncType(6), 1}, {dbh_SubFunction, 9, FuncType(6), 3}});
    // The stray mark sits between the two real units, so the walk passes sub 2, stops at 5 and
    // does not reach sub 9.
    Mark(idb, genBase, dbh_SubFunction, 5, 'E');
    MarkLog();
    // Found at number 2, before the walk meets the stray mark, which is why nothing is logged.
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 1), 1u);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(idb.DBH_GetIx(FuncType(6), 1), 1);
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 3), 0u);
    EXPECT_TRUE(LogHas("Error raised : m_sfdb[i] != NULL"));
    ClearErrorStatus();
    DBH_FuncIdList list;
    MarkLog();
    idb.GetExpectedFuncs(FuncType(6), list);
    // What was collected before the stop stays in the list: instance 1 is kept and instance 3 is
    // missing.
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0), (FuncId{FuncType(6), 1}));
    EXPECT_TRUE(LogHas("Error raised : m_sfdb[i] != NULL"));
    ClearErrorStatus();
}

TEST_F(IdbLookupTest, LookupsAndTheirGates)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0, {{dbh_SubFunction, 1, FuncType(6), 0}});
    MarkLog();
    // The failure value 0 is also the valid index of number 1, so only the logged text tells the
    // two apart.
    EXPECT_EQ(idb.DBH_GetIx(FuncType(6), 5), 0);
    EXPECT_TRUE(LogHas("Require failed : (IsExpected(unit, instance)) || (IsPrepared( unit, instance))"));
    MarkLog();
    // The unit exists and is expected, but a mark other than 'E' or 'P' is refused before that
    // matters.
    EXPECT_EQ(idb.IsExpectedIsPrepared(dbh_SubFunction, FuncType(6), 0, 'X'), 0u);
    EXPECT_TRUE(LogHas("Require failed : (exp_prep == 'E') || (exp_prep == 'P')"));
    // A mark without its unit DB: copies of the lists that disagree.
    Mark(idb, genBase, dbh_SubFunction, 7, 'E');
    MarkLog();
    // No unit has instance 9, so the walk goes past sub 1 and runs into the stray mark at 7.
    EXPECT_EQ(idb.IsExpected_RU(FuncType(6), 9), 0u);
    EXPECT_TRUE(LogHas("Error raised : m_sfdb[i] != NULL"));
    EXPECT_EQ(GetErrorStatus(), 0) << "an image whose copies disagree does not end the program";

    CDBH_IDB_Obj& reading = Idle(oms_kolm_struct_rev_55_0, {});
    // Preparing a write takes the object out of both states the lookups admit, so even a query for
    // an absent unit fails at the gate.
    reading.DBH_PrepareWriteIDBX(10);
    MarkLog();
    EXPECT_EQ(reading.IsExpected_RU(FuncType(6), 0), 0u);
    EXPECT_TRUE(LogHas("Require failed : (m_state.idb_State == idle) || (m_state.idb_State == read_Kolm)"));
}

} // namespace
