// Element comparison: the eight field comparisons with their exact lines, unit item ids resolved
// through each side's own IDB, and children matched by Element ID.
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_record_element.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include "test_support/idb_builder.h"

#include <string>
#include <utility>
#include <vector>

namespace
{

// The view only points into the bytes, so a braced list passed here lives just until the end of
// the full expression; a view kept beyond that statement would dangle.
DBH_View ViewOf(const Bytes& b)
{
    return DBH_View{b.data(), static_cast<DWORD>(b.size())};
}

// The numeric values show up in the expected lines: a unit prints as its FuncType and instance, so
// DRU instance 2 reads "6 2".
constexpr FuncType kDRU = FuncType(6);
constexpr FuncType kBattery = FuncType(13);

class Compare : public IdbTest
{
protected:
    void SetUp() override
    {
        // Each row gives kind, item number, FuncType and instance. Mine has S1 = 6/1 and S2 = 6/2,
        // theirs has S1 = 6/2 and S3 = 6/1, so my S1 corresponds to their S3 and my S2 to their
        // S1. The byte arrays in the tests below rely on this crossing.
        IdbTest::SetUp();
        // The same two sub units, numbered differently in the two IDBs, and a passive unit in mine.
        m_mine = &Idle(oms_kolm_struct_rev_55_0, {{dbh_SubFunction, 1, kDRU, 1},
                                                  {dbh_SubFunction, 2, kDRU, 2},
                                                  {dbh_PassiveFunction, 1, kBattery, 0}});
        SetType(*m_mine, dbh_SubFunction, 1, "DRU");
        SetType(*m_mine, dbh_SubFunction, 2, "DRU2");
        SetType(*m_mine, dbh_PassiveFunction, 1, "BAT");
        m_theirs =
            &Idle(oms_kolm_struct_rev_55_0, {{dbh_SubFunction, 1, kDRU, 2}, {dbh_SubFunction, 3, kDRU, 1}});
        // The type names follow the unit, not the item number, so their number 1 carries the name
        // that my number 2 has.
        SetType(*m_theirs, dbh_SubFunction, 1, "DRU2");
        SetType(*m_theirs, dbh_SubFunction, 3, "DRU");
    }

    CDBH_IDB_Obj* m_mine = nullptr;
    CDBH_IDB_Obj* m_theirs = nullptr;
    // Comparisons append to this list and leave earlier lines in place, so a test clears it before
    // checking a new set of lines.
    DBH_DiffList m_diffs;
};

TEST_F(Compare, NumbersCharactersTextsAndBytes)
{
    EXPECT_FALSE(CDBH_IDB_Element::CompareDWORDData("Value", ViewOf({0, 0, 0, 1}),
                                                    ViewOf({0xFF, 0xFF, 0xFF, 0xFF}), 4, m_diffs));
    // Equal fields add no line, which is why the expected list below has fewer entries than there
    // are calls.
    EXPECT_TRUE(CDBH_IDB_Element::CompareDWORDData("Value", ViewOf({0, 7}), ViewOf({0, 7}), 2, m_diffs));
    // A zero byte is shown as a blank between the quotes, so 0 against 65 reads ' ' <> 'A'.
    EXPECT_FALSE(CDBH_IDB_Element::CompareCHARData("Letter", ViewOf({0}), ViewOf({65}), 1, m_diffs));
    EXPECT_FALSE(CDBH_IDB_Element::CompareASCIIData("Name", ViewOf({'A', 'B', ' '}), ViewOf({'A', 'C', ' '}),
                                                    3, m_diffs));
    EXPECT_TRUE(CDBH_IDB_Element::CompareASCIIData("Name", ViewOf({0, 'X'}), ViewOf({0, 'Y'}), 2, m_diffs))
        << "two empty texts are equal whatever follows";
    EXPECT_FALSE(
        CDBH_IDB_Element::CompareDepRU_Data("Data", ViewOf({0x0A, 0x01}), ViewOf({0x0A, 0x02}), 2, m_diffs));
    // With a field length of 0 no byte is looked at, so even 1 and 2 count as equal.
    EXPECT_TRUE(CDBH_IDB_Element::CompareDepRU_Data("Data", ViewOf({1}), ViewOf({2}), 0, m_diffs));
    // A side shorter than the field reads zeros past its bytes.
    EXPECT_FALSE(CDBH_IDB_Element::CompareDWORDData("Short", ViewOf({1}), ViewOf({1, 1}), 2, m_diffs));
    // Numbers are read high byte first and printed unsigned. The short side {1} is read as 1, 0
    // and gives 256, while {1, 1} gives 257. Texts keep their trailing blank.
    EXPECT_EQ(Lines(m_diffs), (std::vector<std::string>{"  - Value: 1 <> 4294967295",
                                                        "  - Letter: ' ' <> 'A'", "  - Name: AB  <> AC ",
                                                        "  - Data: 0a01 <> 0a02", "  - Short: 256 <> 257"}));
}

TEST_F(Compare, UnitItemIdsAreComparedByTheUnitsTheyStandFor)
{
    // Resolved entry by entry: S1 and S3 are both 6/1, S2 and S1 are both 6/2, but S9 is not in
    // their IDB and resolves to 163/255. Only entry 2, counted from 0, differs.
    const Bytes mine = {'S', 1, 'S', 2, 'S', 2};
    const Bytes theirs = {'S', 3, 'S', 1, 'S', 9};
    EXPECT_FALSE(CDBH_IDB_Element::CompareSubunitData("Sub", ViewOf(mine), ViewOf(theirs), 2, 3, m_mine,
                                                      m_theirs, m_diffs));
    EXPECT_EQ(Lines(m_diffs), (std::vector<std::string>{"  - Sub: Entry 2 = 6 2 <> 163 255"}));
    m_diffs.RemoveAll();
    // A count of zero entries compares as equal although the views hold data.
    EXPECT_TRUE(CDBH_IDB_Element::CompareSubunitData("Sub", ViewOf(mine), ViewOf(theirs), 2, 0, m_mine,
                                                     m_theirs, m_diffs));
    // My S1 is 6/1 and their S1 is 6/2; my S2 is 6/2 and their S3 is 6/1. The first pair has
    // identical bytes and still differs, because the units decide.
    const Bytes differing = {'S', 1, 'S', 3};
    EXPECT_FALSE(CDBH_IDB_Element::CompareSubunitData("Sub", ViewOf(mine), ViewOf(differing), 2, 2, m_mine,
                                                      m_theirs, m_diffs));
    EXPECT_EQ(m_diffs.GetSize(), 2) << "every entry is compared";
    m_diffs.RemoveAll();
    // X is not a kind letter. Both sides hold the same bytes, yet the result is false, since an id
    // that cannot be split is never taken as equal. The error status stays 0, so the caller can
    // continue.
    const Bytes bad = {'X', 1};
    EXPECT_FALSE(CDBH_IDB_Element::CompareSubunitData("Sub", ViewOf(bad), ViewOf(bad), 2, 1, m_mine, m_theirs,
                                                      m_diffs));
    EXPECT_TRUE(LogHas("Illegal RU type."));
    EXPECT_EQ(GetErrorStatus(), 0);
    // Item numbers start at 1, so S0 is refused even when both sides carry it.
    const Bytes zero = {'S', 0};
    EXPECT_FALSE(CDBH_IDB_Element::CompareSubunitData("Sub", ViewOf(zero), ViewOf(zero), 2, 1, m_mine,
                                                      m_theirs, m_diffs));
    EXPECT_TRUE(LogHas("index > 0"));
}

TEST_F(Compare, DependencyWays)
{
    // Way 3 with two units, then way 4 with one.
    const Bytes mine = {3, 2, 'S', 1, 'S', 2, 4, 1, 'S', 1};
    // Each way is its id, a unit count and that many two-byte item ids, so the second way starts
    // at offset 6 here.
    const Bytes same = {3, 2, 'S', 3, 'S', 1, 4, 1, 'S', 3};
    EXPECT_TRUE(CDBH_IDB_Element::CompareDependencyWayData("Way", ViewOf(mine), ViewOf(same), 2, 2, m_mine,
                                                           m_theirs, m_diffs));
    // Only the last unit changes: their S1 is 6/2 where my S1 is 6/1. The entry number restarts in
    // each way, so the line says entry 0 rather than 2.
    const Bytes otherUnit = {3, 2, 'S', 3, 'S', 1, 4, 1, 'S', 1};
    EXPECT_FALSE(CDBH_IDB_Element::CompareDependencyWayData("Way", ViewOf(mine), ViewOf(otherUnit), 2, 2,
                                                            m_mine, m_theirs, m_diffs));
    // Way 3 holds one unit against my two. Differing unit counts are reported once under the way's
    // id, not as an entry line.
    const Bytes otherWay = {3, 1, 'S', 3, 4, 1, 'S', 3};
    EXPECT_FALSE(CDBH_IDB_Element::CompareDependencyWayData("Way", ViewOf(mine), ViewOf(otherWay), 2, 2,
                                                            m_mine, m_theirs, m_diffs));
    EXPECT_EQ(Lines(m_diffs), (std::vector<std::string>{"  - Way: Entry 0 = 6 1 <> 6 2",
                                                        "  - Way: Mismatch in Dependency Way id 3"}));
}

TEST_F(Compare, DependentUnits)
{
    // kind, item id, data length, data
    const Bytes mine = {1, 'S', 1, 0, 1, 0x0A, 2, 'S', 2, 0, 0};
    // The data length takes two bytes, so {0, 1} is one byte of data. The item ids differ in bytes
    // but name the same units, and the second entry has no data at all.
    EXPECT_TRUE(CDBH_IDB_Element::CompareDependentRU_Data("Dep", ViewOf(mine),
                                                          ViewOf({1, 'S', 3, 0, 1, 0x0A, 2, 'S', 1, 0, 0}),
                                                          260, 2, m_mine, m_theirs, m_diffs));
    // Their first data is one byte longer, which moves their second entry to offset 7 while mine
    // stays at 6. The length line comes with a note that the data of this entry is skipped.
    EXPECT_FALSE(CDBH_IDB_Element::CompareDependentRU_Data(
        "Dep", ViewOf(mine), ViewOf({1, 'S', 3, 0, 2, 0x0A, 0x0B, 2, 'S', 1, 0, 0}), 260, 2, m_mine, m_theirs,
        m_diffs));
    EXPECT_EQ(Lines(m_diffs),
              (std::vector<std::string>{"  - Dep Length, Entry 0 : 1 <> 2",
                                        "      Dep RU Data for this entry will not be checked."}));
    m_diffs.RemoveAll();
    // A differing unit does not end the entry: its data is compared too, giving two lines. The
    // units print as padded type name and instance, since S1 names DRU in mine and DRU2 in theirs.
    EXPECT_FALSE(CDBH_IDB_Element::CompareDependentRU_Data(
        "Dep", ViewOf(mine), ViewOf({1, 'S', 1, 0, 1, 0x0B}), 260, 1, m_mine, m_theirs, m_diffs));
    EXPECT_EQ(Lines(m_diffs),
              (std::vector<std::string>{"  - Dep Item, Entry 0 : DRU          1 <> DRU2         2",
                                        "  - Dep Data, Entry 0 : 0a <> 0b"}));
    m_diffs.RemoveAll();
    // The kind differs in the first entry, and the comparison ends with that one line although the
    // count is 2 and their view holds a single entry.
    EXPECT_FALSE(CDBH_IDB_Element::CompareDependentRU_Data(
        "Dep", ViewOf(mine), ViewOf({2, 'S', 1, 0, 1, 0x0A}), 260, 2, m_mine, m_theirs, m_diffs));
    EXPECT_EQ(Lines(m_diffs), (std::vector<std::string>{"  - Dep: Mismatch in Dependent RU Info 1"}));
    // A unit their IDB does not hold cannot be named: a fault of the image, and the program goes on.
    m_diffs.RemoveAll();
    MarkLog();
    EXPECT_FALSE(CDBH_IDB_Element::CompareDependentRU_Data(
        "Dep", ViewOf(mine), ViewOf({1, 'S', 9, 0, 1, 0x0A}), 260, 1, m_mine, m_theirs, m_diffs));
    EXPECT_TRUE(LogHas("Illegal Functype"));
    EXPECT_EQ(GetErrorStatus(), 0);
    // False with an empty list means the comparison could not be made, not that a difference was
    // found.
    EXPECT_TRUE(m_diffs.IsEmpty());
}

TEST_F(Compare, PassiveDataEntriesByFuncType)
{
    // id (4, last byte the rule), data length (2), data
    const Bytes mine = {0, 0, 0, 1, 0, 2, 0x11, 0x22};
    const Bytes otherData = {0, 0, 0, 1, 0, 2, 0x11, 0x33};
    EXPECT_TRUE(CDBH_IDB_Element::ComparePassiveDataEntries(static_cast<FuncType>(20), "Passive",
                                                            ViewOf(mine), ViewOf(otherData), 1, m_diffs))
        << "FuncType 20 compares the data only when the rule byte is 2";
    // The same bytes as above, with rule byte 1, now differ: for FuncType 13 the data counts under
    // this rule.
    EXPECT_FALSE(CDBH_IDB_Element::ComparePassiveDataEntries(static_cast<FuncType>(13), "Passive",
                                                             ViewOf(mine), ViewOf(otherData), 1, m_diffs));
    // For FuncType 47 rule byte 3 leaves the data out, so 0x11 against 0x99 passes as long as id
    // and length agree.
    const Bytes rule3 = {0, 0, 0, 3, 0, 1, 0x11};
    EXPECT_TRUE(CDBH_IDB_Element::ComparePassiveDataEntries(
        static_cast<FuncType>(47), "Passive", ViewOf(rule3), ViewOf({0, 0, 0, 3, 0, 1, 0x99}), 1, m_diffs));
    // Id and length both differ while the rule byte stays 1.
    EXPECT_FALSE(CDBH_IDB_Element::ComparePassiveDataEntries(
        static_cast<FuncType>(20), "Passive", ViewOf(mine), ViewOf({0, 0, 1, 1, 0, 3, 0x11, 0x22, 0x33}), 1,
        m_diffs));
    EXPECT_TRUE(CDBH_IDB_Element::ComparePassiveDataEntries(static_cast<FuncType>(20), "Passive",
                                                            ViewOf(mine), ViewOf(otherData), 0, m_diffs));
    // Entries count from 1 here, unlike the item comparisons. Length and id faults of one entry
    // are joined into a single list item, length first, so three messages make two items.
    EXPECT_EQ(Lines(m_diffs),
              (std::vector<std::string>{"\r\n  - Passive:  Entry 1, Mismatch in passive data",
                                        "\r\n  - Passive:  Entry 1, Mismatch in length of passive data"
                                        "\r\n  - Passive:  Entry 1, Mismatch in id of passive data"}));
}

// An element that compares its one field and records that it was asked.
const DBH_CompareDef g_valueCompare[] = {{dbh_CompareDWORD, 3, 1, "Value"}};
const DBH_ElementDef g_valueDef = {"Value", 4, DBH_ALWAYS, {}};
// A global outlives each test, so it is cleared before every comparison whose order is checked.
std::vector<std::string> g_compared;

class CTest_Value : public CDBH_Record_Element
{
public:
    using CDBH_Record_Element::CDBH_Record_Element;
    const DBH_ElementDef& Def() const override { return g_valueDef; }
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType) override
    {
        // The pair is recorded before the fields are compared, so equal children leave a trace as
        // well. The cast holds because the groups create children of this class alone.
        g_compared.push_back(std::to_string(GetValue(3, 1)) + "/" +
                             std::to_string(static_cast<CTest_Value*>(other)->GetValue(3, 1)));
        return CompareFields(*static_cast<CTest_Value*>(other), g_valueCompare, diffs);
    }
};

// The group keeps its own copy of the image because the children bind to bytes inside it; m_image
// must not be resized once Bind has run.
class CTest_Group : public CDBH_IDB_Element
{
public:
    CTest_Group(CDBH_IDB_Obj* idb, Bytes image) : CDBH_IDB_Element(idb), m_image(std::move(image)) {}
    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type rev, bool) override
    {
        // Each child moves the cursor by its three header bytes plus its Element Length, so {31,
        // 0, 1, 1} takes four bytes and a 16-byte image gives four children.
        while (cursor->pos < cursor->end)
        {
            // The pointer starts as null on every turn so that a new child is added; a pointer
            // kept from the last turn would be rebound in place.
            CTest_Value* child = nullptr;
            if (!AssignChild(&child, cursor, rev, false))
                return false;
        }
        return true;
    }
    bool Bind()
    {
        CDBH_Cursor cursor{m_image.data(), m_image.data() + m_image.size()};
        return Assign(&cursor, oms_kolm_struct_rev_55_0, false);
    }
    bool OpenSave(FilehObj*, BYTE**, int, OMS_kolm_struct_rev_type) override { return true; }
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override
    {
        // Hands over to the base overload taking a reference, which walks the children and calls
        // their CompareElement.
        return CDBH_IDB_Element::CompareElement(*other, diffs, funcType);
    }
    Bytes m_image;
};

TEST_F(Compare, ChildrenAreMatchedByElementId)
{
    // IDs 31, 32, 31 and 33 against 32, 31, 31.
    CTest_Group mine(m_mine, {31, 0, 1, 1, 32, 0, 1, 2, 31, 0, 1, 3, 33, 0, 1, 4});
    CTest_Group theirs(m_theirs, {32, 0, 1, 2, 31, 0, 1, 1, 31, 0, 1, 9});
    ASSERT_TRUE(mine.Bind());
    ASSERT_TRUE(theirs.Bind());
    g_compared.clear();
    // The second 31 in mine, value 3, meets their first 31, value 1; their value 9 is not reached.
    // Element 33 adds no line.
    EXPECT_FALSE(mine.CompareElement(&theirs, m_diffs, static_cast<FuncType>(6)));
    EXPECT_EQ(g_compared, (std::vector<std::string>{"1/1", "2/2", "3/1"}))
        << "each is compared with the first of the same ID; 33 has no counterpart";
    EXPECT_EQ(Lines(m_diffs), (std::vector<std::string>{"  - Value: 3 <> 1"}));
    m_diffs.RemoveAll();
    g_compared.clear();
    // Matching runs from the calling side, so swapping the groups changes the pairs: 9 now meets
    // 1, and 33 goes unnoticed.
    EXPECT_FALSE(theirs.CompareElement(&mine, m_diffs, static_cast<FuncType>(6)));
    EXPECT_EQ(g_compared, (std::vector<std::string>{"2/2", "1/1", "9/1"}));
}

TEST_F(Compare, TheOwnerResolvesUnitsAndNames)
{
    FuncType type;
    BYTE instance = 0;
    const BYTE sub2[] = {'S', 2};
    ASSERT_TRUE(m_mine->DBH_GetFuncTypeAndInstance(sub2, &type, &instance));
    EXPECT_EQ(type, 6);
    EXPECT_EQ(instance, 2);
    const BYTE main1[] = {'M', 1};
    // M1 is not among the fixture's units. The call still returns true and gives 163/255, the same
    // pair S9 gave above, so callers must look at the values and not just the result.
    ASSERT_TRUE(m_mine->DBH_GetFuncTypeAndInstance(main1, &type, &instance));
    EXPECT_EQ(type, 163);
    EXPECT_EQ(instance, 255);
    // The name is padded to 12 characters, and the 13th byte holds the terminator.
    char name[13] = {};
    m_mine->GetRU_Name(kBattery, 0, name, 0xFF);
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_STREQ(name, "BAT         ");
    MarkLog();
    m_mine->GetRU_Name(kBattery, 1, name, 0xFF);
    EXPECT_TRUE(LogHas("Require failed : (IsExpected(unit, instance))")) << "a unit this IDB does not hold";
    // These failures leave an error behind, unlike the comparisons above, so it is cleared before
    // the next call.
    ClearErrorStatus();
    m_mine->GetRU_Name(FuncType(84), 0, name, 0xFF);
    EXPECT_TRUE(LogHas("Illegal Functype"));
    ClearErrorStatus();
    // A writable array, because the trailing blanks are cut in place.
    char text[] = "ABC   ";
    EXPECT_TRUE(m_mine->CutSpace(text));
    EXPECT_STREQ(text, "ABC");
    // Five bytes, so the refusal of length 5 comes from the limit of four and not from the end of
    // the array. Fewer than four bytes form a smaller number: length 1 gives just 1.
    const BYTE four[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(m_mine->DBH_CountElementChecksum(4, four), 0x01020304u);
    EXPECT_EQ(m_mine->DBH_CountElementChecksum(1, four), 1u);
    EXPECT_EQ(m_mine->DBH_CountElementChecksum(5, four), 0u);
    EXPECT_TRUE(LogHas("length <= 4"));
}

} // namespace
