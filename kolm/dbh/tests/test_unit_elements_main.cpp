// The main unit elements: "MF Test" with its limits in their order, the counted lists of "MF Type",
// fixed-size binding, and the comparisons of the three type elements with their exact lines.
#include "kolm/dbh/elements/unit_elements_main.h"

#include "unit_element_support.h"

namespace
{

// Adds builders for the two type records that the write and comparison tests alter byte by byte.
// Each call returns a fresh image, so a test may change one side of a comparison without touching
// the other.
class UnitMainTest : public UnitElementTest
{
public:
    // Builds an "MF Type" record with a name and no list entries. The counts at offsets 18 and 39
    // stay zero, so a test that needs sub units or dependency ways sets them itself.
    static Bytes TypeMain(const char* name)
    {
        // 260 bytes give an Element Length of 257, which is 1 in both length bytes.
        Bytes b = Record(16, 260);
        b[3] = 1;
        b[4] = 20;
        PutText(b, 5, name, 12);
        return b;
    }
    // Builds an "MF Type_3:0" record of 18 bytes: the name fills offsets 5 to 16 and the instance
    // byte 17 closes it.
    static Bytes Type3_0(const char* name)
    {
        Bytes b = Record(18, 18);
        b[3] = 2;
        b[4] = 152;
        PutText(b, 5, name, 12);
        b[17] = 3;
        return b;
    }
};

TEST_F(UnitMainTest, AnEmptyTestElementHasElementLengthOneAndFourBytes)
{
    // Size 4 gives Element Length 4 - 3 = 1, which covers just the count byte, and that count is
    // zero.
    Bytes empty = Record(17, 4);
    CDBH_MF_TestObj element(&m_idb);
    const std::string text = SaveBound(element, empty, oms_kolm_struct_rev_55_0);
    CDBH_MF_TestObj back(&m_idb);
    bool ok = false;
    EXPECT_EQ(ReadText(back, text, oms_kolm_struct_rev_55_0, &ok), empty);
    EXPECT_TRUE(ok);
}

// Each case breaks one line of a good text, so the error must come from that line's rule. An empty
// answer from ReadText shows that nothing was left reserved in the slot.
TEST_F(UnitMainTest, TestElementFailuresComeInTheirOrderAndReserveNothing)
{
    const std::string golden = Golden("unit_mf_test.dbt");
    // A configuration parameter of 460 bytes: 84 + 458 data bytes pass the 511.
    std::string bigData;
    // Each pass adds two hex digits, which stand for one byte, so 460 passes match the length of
    // 460 set below.
    for (int i = 0; i < 460; ++i)
        bigData += "ab";
    struct Case
    {
        const char* what;
        std::string text;
        const char* labelOfLine;
        const char* error;
    };
    // The good entry takes 82 bytes and the count one, so the right Element Length is 83. A length
    // of 84 breaks no limit and is reported at the maintenance result line instead of at the
    // length line.
    const std::vector<Case> cases = {
        {"Element Length above 512", SetLine(golden, "Element Length", "513"), "Element Length",
         "Too long RU test element."},
        {"six entries", SetLine(golden, "Number of Entries", "6"), "Number of Entries",
         "Too many test info elements."},
        {"Element Length one too large", SetLine(golden, "Element Length", "84"), "Maintenance test result",
         "Wrong Element length for RU Test data."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MarkLog();
        CDBH_MF_TestObj element(&m_idb);
        // Starts as the opposite of the expected answer, so the check below cannot pass on a
        // leftover value.
        bool ok = true;
        EXPECT_TRUE(ReadText(element, c.text, oms_kolm_struct_rev_2_1, &ok).empty());
        EXPECT_FALSE(ok);
        EXPECT_TRUE(HasFileError(LineOf(c.text, c.labelOfLine), c.error)) << ErrorLog();
        EXPECT_EQ(GetErrorStatus(), 0);
    }
    // The log still holds the output of the last case, the one with the length of 84.
    EXPECT_TRUE(LogHas("len= 84 exp_len= 83"));
    EXPECT_EQ(LogHas("Test Id"), false) << "no entry was read after a count above its maximum";

    // Too much test data: refused before it is stored beyond the 511 bytes.
    std::string big = SetLine(golden, "Config. Par. Data Length", "460");
    // SetLine matches the whole label between the comment mark and the line end, so "Data" does
    // not hit the "Config. Par. Data Length" line.
    big = SetLine(big, "Data", bigData);
    MarkLog();
    CDBH_MF_TestObj element(&m_idb);
    bool ok = true;
    EXPECT_TRUE(ReadText(element, big, oms_kolm_struct_rev_55_0, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("ERROR: Too much RU Test data."));
}

// One entry with a configuration parameter of m bytes holds 80 + m bytes of test data: 431 fills the
// 511 exactly, 432 is refused on its Data line, before its last 50 bytes would pass the buffer.
TEST_F(UnitMainTest, TestDataFillsTheWorkBufferToItsLastByteAndNoFurther)
{
    const std::string golden = Golden("unit_mf_test.dbt");
    // Builds a text whose single entry has m parameter bytes, with both length lines adapted to
    // it. The data line and its length line must change together, or the text would contradict
    // itself.
    const auto withData = [&](int m)
    {
        std::string data;
        // "5a" is one byte in hex, so the line holds 2 * m digits.
        for (int i = 0; i < m; ++i)
            data += "5a";
        // The Element Length stays within its own limit, so that the data is what is refused.
        std::string text = SetLine(golden, "Element Length", std::to_string(std::min(81 + m, 512)));
        // The Element Length set above is 1 count byte + 80 + m. For m = 431 that is exactly 512;
        // for m = 432 it would be 513 and is cut to 512.
        text = SetLine(text, "Config. Par. Data Length", std::to_string(m));
        return SetLine(text, "Data", data);
    };
    const std::string fits = withData(431);
    CDBH_MF_TestObj element(&m_idb);
    bool ok = false;
    const Bytes read = ReadText(element, fits, oms_kolm_struct_rev_55_0, &ok);
    ASSERT_TRUE(ok) << ErrorLog();
    // 3 header bytes + 1 count byte + 80 + 431 = 515, the same full size that fixed-size binding
    // steps over.
    ASSERT_EQ(read.size(), 515u);
    EXPECT_EQ((read[1] << 8) | read[2], 512);
    // SaveBound needs an image it may write to, so it gets a copy and the bytes first read stay
    // untouched for the comparison below.
    Bytes image = read;
    CDBH_MF_TestObj writer(&m_idb);
    const std::string written = SaveBound(writer, image, oms_kolm_struct_rev_55_0);
    CDBH_MF_TestObj back(&m_idb);
    // The largest element must also survive the way back: saved as text and read again, it gives
    // the same 515 bytes.
    EXPECT_EQ(ReadText(back, written, oms_kolm_struct_rev_55_0, &ok), read);
    EXPECT_TRUE(ok);

    // 80 + 432 = 512 bytes of test data, one more than the 511 that fit.
    const std::string tooMuch = withData(432);
    MarkLog();
    CDBH_MF_TestObj refused(&m_idb);
    ok = true;
    EXPECT_TRUE(ReadText(refused, tooMuch, oms_kolm_struct_rev_55_0, &ok).empty());
    EXPECT_FALSE(ok);
    // The line number proves that the data was refused, not the capped Element Length that stands
    // before it.
    EXPECT_TRUE(HasFileError(LineOf(tooMuch, "Data"), "Too much RU Test data.")) << ErrorLog();
    EXPECT_EQ(GetErrorStatus(), 0);
}

// The same limits hold on the way out. Each image binds by its Element Length and breaks one rule,
// and the failed check must show in the log.
TEST_F(UnitMainTest, WritingTheTestElementChecksItsLimits)
{
    Bytes image = Record(17, 4);
    image[3] = 6;
    CDBH_MF_TestObj element(&m_idb);
    // SaveBound sets the flag only after Assign has succeeded. Starting from true, a false answer
    // here means that Save itself refused the image.
    bool ok = true;
    SaveBound(element, image, oms_kolm_struct_rev_55_0, "out.dbt", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("Check failed : no_of_entries <= MAX_RU_TEST_INFO"));
    // 600 bytes say Element Length 597, above the limit of 512, while the count stays zero and
    // breaks nothing.
    Bytes longer = Record(17, 600);
    SaveBound(element, longer, oms_kolm_struct_rev_55_0, "out.dbt", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("Check failed : element_length <= MAX_TEST_ELEM_LEN_RU"));
    // A count whose entries the record cannot hold is refused, not read beyond the record.
    Bytes shortRecord = Record(17, 30);
    // The count claims one entry, but after header and count just 26 of the 30 bytes are left, and
    // even an entry without parameter data takes 80.
    shortRecord[3] = 1;
    shortRecord[4] = 'T';
    shortRecord[5] = 'M';
    MarkLog();
    SaveBound(element, shortRecord, oms_kolm_struct_rev_55_0, "out.dbt", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("Too much data for the element."));
    EXPECT_EQ(GetErrorStatus(), 0);
}

// The third argument of Assign chooses the step: the full size of the record type when true, the
// length in the header when false. The cursor position shows which one was taken.
TEST_F(UnitMainTest, FixedSizeBindingPassesTheTestAndTypeRecordsByTheirFullSize)
{
    // Room for both fixed sizes in a row, 515 + 260 = 775 bytes, with some left over.
    Bytes image(800, 0);
    // Gives the first record an Element Length of 1, so that its two possible steps differ: 515
    // against 4.
    image[2] = 1;
    CDBH_MF_TestObj test(&m_idb);
    CDBH_MF_TypeMainObj type(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(test.Assign(&cursor, oms_kolm_struct_rev_2_1, true));
    EXPECT_EQ(cursor.pos, image.data() + 515);
    ASSERT_TRUE(type.Assign(&cursor, oms_kolm_struct_rev_2_1, true));
    // The header at offset 515 is all zero, yet the cursor moves on by the 260 bytes of the type
    // record.
    EXPECT_EQ(cursor.pos, image.data() + 775);
    cursor = CursorOf(image);
    ASSERT_TRUE(test.Assign(&cursor, oms_kolm_struct_rev_3_0, false));
    // 3 header bytes + Element Length 1 = 4, taken from the same image as before.
    EXPECT_EQ(cursor.pos, image.data() + 4);
}

// Checks the counted lists in both directions: the text shows only the counted entries, the record
// keeps every slot, and a count of 11 is refused on reading and on writing.
TEST_F(UnitMainTest, TypeListsAreCountedAndRefusedAboveTen)
{
    const std::string golden = Golden("unit_mf_type.dbt");
    // The golden record counts two sub units, so a third line must not exist and LineOf answers
    // -1.
    EXPECT_EQ(LineOf(golden, "Connected Subunit", 3), -1);
    EXPECT_NE(golden.find("3           // Number of Entries\r\nM0002       // RU Item\r\n"),
              std::string::npos);
    CDBH_MF_TypeMainObj element(&m_idb);
    bool ok = false;
    const Bytes bytes = ReadText(element, golden, oms_kolm_struct_rev_55_0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(bytes[1] * 256 + bytes[2], 257);
    // Ten sub unit slots of 2 bytes lie at offsets 19 to 38. Two are used, up to 22, so the 16
    // bytes from 23 on belong to the eight free ones.
    EXPECT_EQ(Bytes(bytes.begin() + 23, bytes.begin() + 39), Bytes(16, 0))
        << "slots beyond the count stay zero";

    struct Case
    {
        int n;
        const char* error;
    };
    // The number picks which "Number of Entries" line is changed: the first counts sub units, the
    // second dependency ways, the third the units of the first way. Their order in the text
    // decides which error appears.
    const Case cases[] = {
        {1, "Too many connected sub units."}, {2, "Too many dep ways."}, {3, "Too many Dep. Rel. Item IDs."}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        const std::string text = SetLine(golden, "Number of Entries", "11", c.n);
        MarkLog();
        CDBH_MF_TypeMainObj refused(&m_idb);
        ReadText(refused, text, oms_kolm_struct_rev_55_0, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(HasFileError(LineOf(text, "Number of Entries", c.n), c.error));
    }
    // Offsets of the same three counts in the record: sub units at 18, ways at 39, and the units
    // of the first way at 41, behind the way id at 40.
    const std::pair<size_t, const char*> writes[] = {{18, "no_of_entries <= MAX_CON_SUBUNIT_DATA"},
                                                     {39, "no_of_entries <= MAX_NO_OF_DEP_WAY"},
                                                     {41, "no_of_entries <= MAX_DEP_WAY_DEPTH"}};
    for (const auto& [offset, check] : writes)
    {
        Bytes image = TypeMain("DXU");
        // The count at 41 belongs to the first way, so one way must exist for it to matter. This
        // comes before the next line because the case at offset 39 has to overwrite it with 11.
        image[39] = 1;
        image[offset] = 11;
        CDBH_MF_TypeMainObj writer(&m_idb);
        SaveBound(writer, image, oms_kolm_struct_rev_55_0, "out.dbt", &ok);
        EXPECT_FALSE(ok) << check;
        EXPECT_TRUE(LogHas(check));
    }
}

// Reads each record with a wrong Element Length at two struct revisions. Below 3:0 some elements
// ignore the length, while at 3:0 every one listed refuses it.
TEST_F(UnitMainTest, TheRecordsOfOldFilesAcceptAnyElementLength)
{
    struct Case
    {
        const char* golden;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        CDBH_IDB_Element* (*make)(CDBH_IDB_Obj*);
        // True for elements that check their length at revision 2:1 too. In the unit block tables
        // these are rows with a gate above base, which have no fixed size.
        bool checkedBelow3_0;
    };
    const Case cases[] = {
        {"unit_mf_type.dbt", [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_TypeMainObj(i); },
         false},
        {"unit_mf_local_remote.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_LocalRemoteButtonObj(i); }, false},
        {"unit_mf_system_info_main.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_SystemInfo_MainObj(i); }, false},
        {"unit_sf_system_info.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_SF_SystemInfo_Obj(i); }, false},
        {"unit_mf_type_3_0.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_Type3_0_Obj(i); }, true},
        {"unit_mf_type_28_0.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_Type_28_0_Obj(i); }, true},
        {"unit_mf_technician_present.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_TechnicianPresent_Obj(i); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        // None of the records has 100 as its right length; they range from 1 to 257, so the
        // changed line is wrong for each.
        const std::string text = SetLine(Golden(c.golden), "Element Length", "100");
        for (OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_2_1, oms_kolm_struct_rev_3_0})
        {
            // The lambdas return a raw new object, and the pointer here deletes it. Each revision
            // gets its own element, because ReadText frees the slot the element was bound to.
            std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
            bool ok = false;
            ReadText(*element, text, rev, &ok);
            // Of the 14 runs, four succeed: the unflagged elements at revision 2:1.
            EXPECT_EQ(ok, rev < oms_kolm_struct_rev_3_0 && !c.checkedBelow3_0) << "struct revision " << rev;
        }
    }
}

// Table of record pairs with the expected answer and the exact lines. The left record is bound in
// this IDB and the right one in the other, so values print as mine <> theirs.
TEST_F(UnitMainTest, TypeComparisonsPrintTheirLines)
{
    struct Case
    {
        const char* what;
        // Takes the fixture as an argument, since the lambdas capture nothing and need it to reach
        // Compare.
        std::function<bool(UnitMainTest&, DBH_DiffList&)> run;
        bool result;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"MF Type: a byte beyond the count",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = TypeMain("DXU"), b = TypeMain("DXU");
             // Offset 25 is the fourth sub unit slot, while the count is zero. The byte still
             // makes the records differ, but no list entry is there to name, so just the heading
             // is printed.
             b[25] = 'S';
             return t.Compare<CDBH_MF_TypeMainObj>(a, b, d);
         },
         false,
         {" MF Type:"}},
        {"MF Type: RRU12 against RUS",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = TypeMain("RRU12"), b = TypeMain("RUS");
             // The two names count as equal here. The copy shows that the comparison does not
             // reach that answer by rewriting the bytes of this side.
             const Bytes before = a;
             const bool equal = t.Compare<CDBH_MF_TypeMainObj>(a, b, d);
             EXPECT_EQ(a, before) << "this IDB keeps its name";
             return equal;
         },
         true,
         {}},
        {"MF Type: the second way lies at offset 62",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = TypeMain("DXU"), b = TypeMain("DXU");
             // Both sides get two ways. A way takes 22 bytes, which are its id, its count and ten
             // slots of 2 bytes, so the second starts at 40 + 22 = 62 even though the first uses
             // only three slots.
             for (Bytes* r : {&a, &b})
             {
                 (*r)[39] = 2;
                 (*r)[40] = 1;
                 (*r)[41] = 3;
                 (*r)[62] = 2;
                 (*r)[63] = 0;
             }
             // Changes the id of the second way on the other side; the expected line names id 2,
             // the one of this side.
             b[62] = 5;
             return t.Compare<CDBH_MF_TypeMainObj>(a, b, d);
         },
         false,
         {" MF Type:", "  - Dependency Way: Mismatch in Dependency Way id 2"}},
        {"MF Type: counts",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = TypeMain("DXU"), b = TypeMain("DXU");
             a[18] = 1;
             b[39] = 2;
             return t.Compare<CDBH_MF_TypeMainObj>(a, b, d);
         },
         false,
         {" MF Type:", "  - No Of Connected Subunits: 1 <> 0", "  - No Of Dependency Way IDs: 0 <> 2"}},
        {"MF Type_3:0: equal",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = Type3_0("RUS_01"), b = Type3_0("RUS_01");
             return t.Compare<CDBH_MF_Type3_0_Obj>(a, b, d);
         },
         true,
         {}},
        {"MF Type_3:0: XRUS_01 against RUS02",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             // These names differ in prefix, underscore and digit, yet the elements must compare
             // equal and print nothing, not even the heading.
             Bytes a = Type3_0("XRUS_01"), b = Type3_0("RUS02");
             return t.Compare<CDBH_MF_Type3_0_Obj>(a, b, d);
         },
         true,
         {}},
        {"MF Type_3:0: QIV_11 compares no name",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             // The instance bytes are 3 on both sides, so the answer rests on the name alone being
             // left out.
             Bytes a = Type3_0("QIV_11"), b = Type3_0("DUG");
             return t.Compare<CDBH_MF_Type3_0_Obj>(a, b, d);
         },
         true,
         {}},
        {"MF Type_3:0: name and instance",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = Type3_0("DUG"), b = Type3_0("DUS");
             // Both differences must be listed, the name first. Names print with their blanks up
             // to the full width of 12.
             b[17] = 4;
             return t.Compare<CDBH_MF_Type3_0_Obj>(a, b, d);
         },
         false,
         {" MF Type_3:0:", "  - RU Name: DUG          <> DUS         ", "  - Instance Data: 3 <> 4"}},
        {"MF Type_28:0",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             Bytes a = Record(19, 4), b = Record(19, 4);
             b[3] = 2;
             return t.Compare<CDBH_MF_Type_28_0_Obj>(a, b, d);
         },
         false,
         {" MF Type_28:0:", "  - Instance Data: 0 <> 2"}},
        {"the other elements never differ",
         [](UnitMainTest& t, DBH_DiffList& d)
         {
             // Each pair differs in at least one byte, and the expected answer is still equal with
             // no line in the shared list.
             Bytes a = Record(20, 4), b = Record(20, 4);
             b[3] = 1;
             bool equal = t.Compare<CDBH_MF_TechnicianPresent_Obj>(a, b, d);
             Bytes c = Record(14, 4), e = Record(14, 4);
             e[3] = 1;
             // Compare stands on the left of && so that it runs even when an earlier pair has
             // already failed.
             equal = t.Compare<CDBH_MF_LocalRemoteButtonObj>(c, e, d) && equal;
             Bytes f = Record(21, 48), g = Record(21, 48);
             g[5] = 'A';
             equal = t.Compare<CDBH_SF_SystemInfo_Obj>(f, g, d) && equal;
             Bytes h = Record(15, 49), i = Record(15, 49);
             i[48] = 1;
             equal = t.Compare<CDBH_MF_SystemInfo_MainObj>(h, i, d) && equal;
             // Here even the sizes differ: Element Length 1 against 2.
             Bytes j = Record(17, 4), k = Record(17, 5);
             return t.Compare<CDBH_MF_TestObj>(j, k, d) && equal;
         },
         true,
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // ExpectComparison passes in a list that already holds one line, so a comparison that
        // clears the list or adds extra lines fails as well.
        ExpectComparison([&](DBH_DiffList& diffs) { return c.run(*this, diffs); }, c.result, c.lines);
    }
}

} // namespace
