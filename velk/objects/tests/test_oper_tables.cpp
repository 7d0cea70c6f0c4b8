// The class-wide operation tables: registration, inherited indexing, the enabling rule over the
// terminal states, popup headers up the chain, double click, removal and the one sweep at exit.
#include "objects_fixture.h"

#include "velk/objects/units/unit_classes.h"

#include <stdexcept>

namespace
{

using objects_test::ObjectsTest;

// The operations run so far, in order; the functions below only add their letter, so a test can
// check both which ones ran and in what sequence.
std::vector<std::string> g_ran;
void RunA(CBaseObject*)
{
    g_ran.push_back("A");
}
void RunB(CBaseObject*)
{
    g_ran.push_back("B");
}
void RunC(CBaseObject*)
{
    g_ran.push_back("C");
}

// A class whose table's parent is not its base: the entries of the class in between are not offered.
class CInBetween : public TOperTable<CInBetween, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CInBetween";
    CInBetween() : TOperTable("InBetween", 0, FuncType(250), -1, Velk_ObjectType(-1)) {}
};
// The third argument names the table's parent apart from the C++ base: objects derive from
// CInBetween, but the table chain goes straight to CRU_ActiveObj.
class CSkipping : public TOperTable<CSkipping, CInBetween, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CSkipping";
    using TOperTable::TOperTable;
};

// The operation tables belong to the classes, not to objects, so entries outlive the test that
// added them and have to be swept after each one.
class OperTableTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        g_ran.clear();
        ASSERT_NE(MakeManager(), nullptr);
        SetState(2);
    }
    void TearDown() override
    {
        COperationTable::DeleteAllRegistered();
        // The double-click footer is kept apart from the tables, so the sweep does not clear it; 0
        // sets it back.
        CBaseObject::AddDoubleClickFunc(0);
        ObjectsTest::TearDown();
    }
};

TEST_F(OperTableTest, WithoutRegistrationsThereIsNothingToOfferOrFind)
{
    CFAN_Obj fan(0);
    EXPECT_EQ(fan.GetNoOfOperations(), 0);
    EXPECT_FALSE(CFAN_Obj::FindPopupHeader(100));
    EXPECT_FALSE(CBaseObject::FindPopupHeader(100));
    // With no entry and no footer set, a double click must simply do nothing.
    fan.DoubleClick();
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(OperTableTest, ASubclassAnswersFromTheRootAndEachTableDownItsChain)
{
    // Three root entries and two of the class's own: index 3 is the class's first.
    CBaseObject::AddOperFunc(1, 11, RunA, 255, 0, TRUE, oitPlain, 0);
    CBaseObject::AddPopupHeader(2, 12, 7);
    CBaseObject::AddPopupFunc(3, 13, RunB, 255, 7);
    CCDU_Obj::AddOperFunc(4, 14, RunC, 255, 0, oitPopupEntry, 9);
    // FALSE makes the stored item type oitHidden in place of the given oitPopupEntry, while the
    // popup type 9 is kept, as the last column of the arrays below shows.
    CCDU_Obj::AddOperFunc(5, 15, RunA, 255, 0, FALSE, oitPopupEntry, 9);
    CCDU_Obj cdu(0);
    ASSERT_EQ(cdu.GetNoOfOperations(), 5);
    const UINT names[] = {1, 2, 3, 4, 5};
    const UINT footers[] = {11, 12, 13, 14, 15};
    const int items[] = {oitPlain, oitPopupHeader, oitPopupEntry, oitPopupEntry, oitHidden};
    const int popups[] = {0, 7, 7, 9, 9};
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(cdu.GetOperationNameID(i), names[i]);
        EXPECT_EQ(cdu.GetOperationFooterText(i), footers[i]);
        EXPECT_EQ(cdu.GetItemType(i), items[i]);
        EXPECT_EQ(cdu.GetPopupType(i), popups[i]);
    }
    // Index 3 less the three root entries is entry 0 of the class's own table, which is RunC. A
    // popup header carries no function, so index 1 gives null.
    EXPECT_EQ(cdu.GetOperationID(3), &RunC);
    EXPECT_EQ(cdu.GetOperationID(1), nullptr);
    cdu.Operate(3);
    cdu.Operate(1); // a header does nothing
    cdu.Operate(0);
    EXPECT_EQ(g_ran, (std::vector<std::string>{"C", "A"}));
    // Another class sees the root's entries only.
    CFAN_Obj fan(0);
    EXPECT_EQ(fan.GetNoOfOperations(), 3);
    // 5 is the first index past the end. The valid range depends on the object's class: index 3 is
    // good for the CDU but out of range for the fan, which has the root's three entries only.
    EXPECT_THROW(cdu.GetOperationNameID(5), std::invalid_argument);
    EXPECT_THROW(cdu.GetItemType(-1), std::invalid_argument);
    EXPECT_THROW(fan.IsOperationEnabled(3), std::invalid_argument);
}

TEST_F(OperTableTest, ATableWhoseParentIsNotItsBaseSkipsTheClassInBetween)
{
    CRU_ActiveObj::AddOperFunc(1, 11, RunA, 255, 0, oitPlain, 0);
    CInBetween::AddOperFunc(2, 12, RunB, 255, 0, oitPlain, 0);
    CSkipping::AddOperFunc(3, 13, RunC, 255, 0, oitPlain, 0);
    CSkipping skipping;
    // Of the three entries, 1 comes from CRU_ActiveObj and 3 from the class itself; 2, added to
    // CInBetween, is left out of count and indexing alike.
    ASSERT_EQ(skipping.GetNoOfOperations(), 2);
    EXPECT_EQ(skipping.GetOperationNameID(0), 1u);
    EXPECT_EQ(skipping.GetOperationNameID(1), 3u);
    EXPECT_FALSE(CSkipping::FindPopupHeader(2));
    // Entry 1 is a plain one and is still found: the lookup compares name ids and does not ask for
    // the item type.
    EXPECT_TRUE(CSkipping::FindPopupHeader(1));
}

TEST_F(OperTableTest, FindPopupHeaderLooksUpTheChainAndAHeaderTwiceIsAppendedTwice)
{
    CRU_Obj::AddPopupHeader(40, 41, 3);
    EXPECT_TRUE(CCDU_Obj::FindPopupHeader(40));
    EXPECT_TRUE(CRU_ActiveObj::FindPopupHeader(40));
    // The search goes from a class up to the root and never down, so a header of CRU_Obj is
    // unknown to the root.
    EXPECT_FALSE(CBaseObject::FindPopupHeader(40));
    // 41 is the header's footer text, which the lookup does not compare.
    EXPECT_FALSE(CCDU_Obj::FindPopupHeader(41));
    CRU_Obj::AddPopupHeader(40, 41, 3);
    CCDU_Obj cdu(0);
    EXPECT_EQ(cdu.GetNoOfOperations(), 2);
}

TEST_F(OperTableTest, DeleteOperFuncRemovesOnlyEntriesMatchingAllThreeKeys)
{
    CCDU_Obj::AddOperFunc(1, 11, RunA, 255, 0, oitPlain, 0);
    CCDU_Obj::AddOperFunc(1, 11, RunB, 255, 0, oitPlain, 0);
    CCDU_Obj::AddOperFunc(1, 12, RunA, 255, 0, oitPlain, 0);
    CCDU_Obj::AddOperFunc(1, 11, RunA, 255, 0, oitPlain, 0);
    CCDU_Obj::AddOperFunc(2, 11, RunA, 255, 0, oitPlain, 0);
    // Takes out the first and the fourth entry, duplicates included. The other three each differ
    // in one key (function, footer or name) and keep their order, so they are now at 0, 1 and 2.
    CCDU_Obj::DeleteOperFunc(1, 11, RunA);
    CCDU_Obj cdu(0);
    ASSERT_EQ(cdu.GetNoOfOperations(), 3);
    EXPECT_EQ(cdu.GetOperationID(0), &RunB);
    EXPECT_EQ(cdu.GetOperationFooterText(1), 12u);
    EXPECT_EQ(cdu.GetOperationNameID(2), 2u);
}

TEST_F(OperTableTest, ADoubleClickRunsTheRootEntryWithItsFooterWithoutEnabling)
{
    // An enabled mask of 0 disables the entry in every state, so a run can only come from a double
    // click that does not ask whether it is enabled.
    CBaseObject::AddOperFunc(1, 11, RunA, 0, 0, TRUE, oitPlain, 0);
    CBaseObject::AddOperFunc(2, 12, RunB, 0, 0, TRUE, oitPlain, 0);
    CCDU_Obj::AddOperFunc(3, 13, RunC, 255, 0, oitPlain, 0);
    CCDU_Obj cdu(0);
    CBaseObject::AddDoubleClickFunc(13); // a subclass's footer is not looked for
    cdu.DoubleClick();
    EXPECT_TRUE(g_ran.empty());
    CBaseObject::AddDoubleClickFunc(11);
    CBaseObject::AddDoubleClickFunc(12); // the last call wins
    cdu.DoubleClick();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"B"}));
}

// The masks are terminal-state bits; state 0 counts as state 1, after its error.
struct EnablingCase
{
    // State s has the bit 1 << (s - 1): mask 24 is 8 + 16, so states 4 and 5.
    UINT enabledMask;
    // States in which the object must also be expected. With masks 24 and 8, an unexpected object
    // is enabled in state 5 only, as state 4 now asks for the flag.
    UINT expectedMask;
    int itemType;
    // Enabled in states 0 to 5, for an expected and an unexpected object.
    const char* expected;
    const char* unexpected;
};

TEST_F(OperTableTest, EnablingFollowsTheStateBitsAndTheExpectedFlag)
{
    const EnablingCase cases[] = {
        {2, 0, oitPlain, "001000", "001000"},         {255, 16, oitPlain, "111111", "111110"},
        {255, 0, oitPopupHeader, "111111", "111111"}, {24, 8, oitPlain, "000011", "000001"},
        {0, 0, oitPlain, "000000", "000000"},         {1, 1, oitPlain, "110000", "000000"},
    };
    for (const EnablingCase& c : cases)
    {
        // The tables would otherwise keep the entries of the row before, and indices 0 and 1 would
        // no longer be this row's root and own entry.
        COperationTable::DeleteAllRegistered();
        if (c.itemType == oitPopupHeader)
        {
            // Headers are added without masks and are enabled in every state, whether the object
            // is expected or not.
            CBaseObject::AddPopupHeader(1, 11, 0);
            CCDU_Obj::AddPopupHeader(1, 11, 0);
        }
        else
        {
            // The same entry goes into the root's table and the class's own, because the rule must
            // hold for inherited and own entries alike.
            CBaseObject::AddOperFunc(1, 11, RunA, c.enabledMask, c.expectedMask, TRUE, c.itemType, 0);
            CCDU_Obj::AddOperFunc(1, 11, RunA, c.enabledMask, c.expectedMask, c.itemType, 0);
        }
        for (const bool expected : {true, false})
        {
            CCDU_Obj cdu(0);
            cdu.SetExpected(expected);
            std::string root;
            std::string own;
            std::string ids;
            for (int state = 0; state <= 5; ++state)
            {
                SetState(state);
                root += cdu.IsOperationEnabled(0) ? '1' : '0';
                own += cdu.IsOperationEnabled(1) ? '1' : '0';
                // A disabled entry hides its function: the id is null in just the states where the
                // entry is not enabled.
                ids += cdu.GetOperationID(1) != nullptr ? '1' : '0';
                if (state == 0)
                {
                    EXPECT_NE(NewErrors().find("Invalid Velk State !"), std::string::npos);
                    ClearErrorStatus();
                }
            }
            const std::string want = expected ? c.expected : c.unexpected;
            SCOPED_TRACE(std::to_string(c.enabledMask) + "/" + std::to_string(c.expectedMask) +
                         (expected ? " expected" : " unexpected"));
            EXPECT_EQ(root, want);
            EXPECT_EQ(own, want);
            // A header's function is null even when enabled, so the ids cannot follow the wanted
            // pattern.
            if (c.itemType != oitPopupHeader)
            {
                EXPECT_EQ(ids, want);
            }
        }
    }
}

TEST_F(OperTableTest, TheHiddenItemTypeIsStoredWhenTheEntryNamesNone)
{
    CBaseObject::AddOperFunc(1, 11, RunA, 255, 0, FALSE, oitPopupEntry, 0);
    CCDU_Obj::AddOperFunc(2, 12, RunA, 255, 0, FALSE, oitPlain, 0);
    CCDU_Obj cdu(0);
    EXPECT_EQ(cdu.GetItemType(0), oitHidden);
    EXPECT_EQ(cdu.GetItemType(1), oitHidden);
}

TEST_F(OperTableTest, TheManagerEmptiesEveryRegisteredTableAtExit)
{
    CBaseObject::AddOperFunc(1, 11, RunA, 255, 0, TRUE, oitPlain, 0);
    CCDU_Obj::AddOperFunc(1, 11, RunA, 255, 0, oitPlain, 0);
    CSHU_Obj::AddOperFunc(1, 11, RunA, 255, 0, oitPlain, 0);
    CRU_PassiveObj::AddPopupHeader(1, 11, 0);
    CKolm_Obj::AddPopupHeader(1, 11, 0);
    // The tables are emptied by the manager's end, not by the sweep in TearDown, which runs later
    // and then finds nothing left.
    delete CObjectManager::Get();
    const CArray<COperationTable*>& tables = COperationTable::Registered();
    // Five classes were given entries above; other tables may be registered as well, hence "at
    // least". The sweep empties the tables but leaves them registered, so they can still be asked.
    ASSERT_GE(tables.GetSize(), 5);
    for (INT_PTR i = 0; i < tables.GetSize(); ++i)
    {
        EXPECT_FALSE(tables[i]->Exists()) << tables[i]->ClassName();
        EXPECT_EQ(tables[i]->OwnCount(), 0) << tables[i]->ClassName();
    }
}

} // namespace
