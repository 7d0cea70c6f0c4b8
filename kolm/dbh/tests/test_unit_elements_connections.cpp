// The connection, dependency, ring and link elements of a main unit and the passive data of a passive
// or cable unit: packed records at their exact sizes, counts at their maxima, the work-buffer limits,
// the CPRI file-name rule and the comparisons with their exact lines.
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_passive.h"

#include "unit_element_support.h"

#include <algorithm>

namespace
{

class UnitConnectionTest : public UnitElementTest
{
public:
    // Packs a 4-byte head, with the count in byte 3, and one 2-byte item id per unit: {1, 2, 3}
    // gives 4 + 2 * 3 = 10 bytes and Element Length 7, the size less the first 3 bytes. It is
    // static so that the lambdas below, which capture nothing, can call it without a fixture
    // object.
    static Bytes Connection3_0(std::initializer_list<BYTE> units)
    {
        Bytes b = Record(23, 4 + 2 * units.size());
        b[3] = BYTE(units.size());
        size_t at = 4;
        for (BYTE u : units)
        {
            PutItemId(b, at, 'S', u);
            at += 2;
        }
        return b;
    }
};

TEST_F(UnitConnectionTest, PackedRecordsReserveExactlyWhatTheirEntriesTake)
{
    struct Case
    {
        const char* what;
        // The rows hold plain function pointers, so their lambdas must not capture. Each call
        // makes a new element, which keeps the one that reads the text free of state from the one
        // that saved it.
        CDBH_IDB_Element* (*make)(CDBH_IDB_Obj*);
        Bytes image;
    };
    const Case cases[] = {
        {"connection data 3:0, empty",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_ConnectionData3_0_Obj(i); },
         Record(23, 4)},
        {"connection data 3:0, three",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_ConnectionData3_0_Obj(i); },
         Connection3_0({1, 2, 3})},
        {"dependency data 3:0, empty",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_DependencyData3_0_Obj(i); },
         Record(24, 4)},
        {"connection data 8:0, empty",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_ConnectionData8_0_Obj(i); },
         Record(25, 4)},
        {"dependent RU info, empty",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_DependentRU_Info_Obj(i); },
         Record(22, 4)},
        {"passive data, empty",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_PF_PassiveDataObj(i); }, Record(30, 4)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The element binds to this copy and saving may write into bound bytes, so c.image stays
        // untouched as the expected result.
        Bytes image = c.image;
        std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
        const std::string text = SaveBound(*element, image, oms_kolm_struct_rev_55_0);
        ASSERT_FALSE(text.empty());
        std::unique_ptr<CDBH_IDB_Element> back(c.make(&m_idb));
        bool ok = false;
        EXPECT_EQ(ReadText(*back, text, oms_kolm_struct_rev_55_0, &ok), c.image);
        EXPECT_TRUE(ok);
    }
    // Comment lines: one before each dependency way, none in the lists of 8:0.
    EXPECT_NE(Golden("unit_mf_dependency_data_3_0.dbt")
                  .find(" \r\n// Dependency Way\r\n2           // Dependency Way Id"),
              std::string::npos);
    EXPECT_EQ(Golden("unit_mf_connection_data_8_0.dbt").find("\r\n// C"), std::string::npos);
}

TEST_F(UnitConnectionTest, AWrongItemIdEndsTheElementAtItsLine)
{
    // Only the second line with this label gets the bad unit letter. The first one still parses,
    // which shows that the logged line number follows the reader and is not simply that of the
    // first item.
    const std::string text =
        SetLine(Golden("unit_mf_connection_data_8_0.dbt"), "Connected Subunit data 8:0", "X0004", 2);
    CDBH_MF_ConnectionData8_0_Obj element(&m_idb);
    // Starts as the opposite of the expected result, so the check below passes only if ReadText
    // has set it.
    bool ok = true;
    ReadText(element, text, oms_kolm_struct_rev_55_0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("An error was detected on line " +
                       std::to_string(LineOf(text, "Connected Subunit data 8:0", 2))));
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(UnitConnectionTest, DependentRU_InfoKeepsItsDataWithinTheWorkBuffer)
{
    const std::string golden = Golden("unit_mf_dependent_ru_info.dbt");
    // A "Length" of 600 is refused on its line, before its data are read.
    std::string text = SetLine(golden, "Length", "600");
    CDBH_MF_DependentRU_Info_Obj element(&m_idb);
    bool ok = true;
    EXPECT_TRUE(ReadText(element, text, oms_kolm_struct_rev_55_0, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(HasFileError(LineOf(text, "Length"), "Too much dep RU info data"));
    // Element Length above 512.
    MarkLog();
    // 512 + 3 gives the 515 bytes of the fixed record, so 513 is the first Element Length that
    // cannot fit. It is read at 2:1, where a merely wrong length is tolerated, to show that this
    // limit holds there too.
    text = SetLine(golden, "Element Length", "513");
    ReadText(element, text, oms_kolm_struct_rev_2_1, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(HasFileError(LineOf(text, "Element Length"), "Too long Dep. RU info element."));
    // A wrong Element Length: refused from 3:0, kept below it.
    text = SetLine(golden, "Element Length", "15");
    // Starts a new stretch of log, so that messages from the reads above cannot satisfy the check
    // below.
    MarkLog();
    ReadText(element, text, oms_kolm_struct_rev_3_0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("ERROR: Wrong Element length"));
    CDBH_MF_DependentRU_Info_Obj older(&m_idb);
    const Bytes kept = ReadText(older, text, oms_kolm_struct_rev_2_1, &ok);
    EXPECT_TRUE(ok);
    // Below 3:0 the MFDB walks the record by its fixed size: it takes that room, its bytes after the
    // filled ones zero.
    ASSERT_EQ(kept.size(), 515u);
    // The length from the text is kept as read, not recomputed. Bytes 17 to 514 are 498 in number,
    // and the count of zeros must reach that, so a single stray byte in the tail fails the test.
    EXPECT_EQ(kept[2], 15);
    EXPECT_EQ(std::count(kept.begin() + 17, kept.end(), 0), 515 - 17);
}

TEST_F(UnitConnectionTest, FixedListsStopAtTheirMaxima)
{
    struct Case
    {
        const char* golden;
        CDBH_IDB_Element* (*make)(CDBH_IDB_Obj*);
        const char* countLabel;
        // Which line with this label is changed, counted from 1. "MF ConnectedUnits" uses "No of
        // Entries" both for the outer list and inside its entries: the first occurrence hits the
        // outer limit, the third an inner one, and each has its own error text.
        int occurrence;
        const char* value;
        const char* error;
    };
    const Case cases[] = {
        {"unit_mf_ring.dbt", [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_Ring_Obj(i); },
         "No of Entries", 1, "4", "Too many entries for MF Ring."},
        {"unit_mf_cpri_link_configuration.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_CPRI_LinkConfiguration_Obj(i); },
         "Number of Entries", 1, "7", "Too many CPRI LinkCongiguration elements defined."},
        {"unit_mf_connected_units.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_ConnectedUnits_Obj(i); },
         "No of Entries", 1, "7", "Too many entries for Connected Units."},
        {"unit_mf_connected_units.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_MF_ConnectedUnits_Obj(i); },
         "No of Entries", 3, "7", "Too many entries for Connected unit data"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        // The error must be reported on the changed count line itself, so the count is refused
        // where it is read and not after entries have been stored past the end of the fixed list.
        const std::string text = SetLine(Golden(c.golden), c.countLabel, c.value, c.occurrence);
        std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
        MarkLog();
        bool ok = true;
        ReadText(*element, text, oms_kolm_struct_rev_55_0, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(HasFileError(LineOf(text, c.countLabel, c.occurrence), c.error));
    }
    // Read back, "MF ConnectedUnits" keeps Element Length 151 and zeros beyond its counts.
    CDBH_MF_ConnectedUnits_Obj units(&m_idb);
    bool ok = false;
    const Bytes bytes = ReadText(units, Golden("unit_mf_connected_units.dbt"), oms_kolm_struct_rev_55_0, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(bytes[2], 151);
    // The golden text fills the record up to byte 53. The other 100 bytes must be zero, up to the
    // fixed size of 154, which is Element Length 151 plus 3.
    EXPECT_EQ(Bytes(bytes.begin() + 54, bytes.end()), Bytes(154 - 54, 0));
}

TEST_F(UnitConnectionTest, TextFilesNamedDbCarryInterfacePortTypeOne)
{
    Bytes image = Record(27, 28);
    image[3] = 2;
    // Two entries of four bytes each; the second byte of an entry is its InterfacePortType, here 2
    // and 0. Both differ from 1, so a 1 in the text can only come from the file-name rule.
    const BYTE links[8] = {3, 2, 1, 0, 4, 0, 2, 1};
    memcpy(image.data() + 4, links, 8);
    CDBH_MF_CPRI_LinkConfiguration_Obj element(&m_idb);
    // The name given here switches the rule on. Saving then writes the 1 into the bound image as
    // well as the text, so a caller's record is changed by being saved under such a name.
    const std::string text = SaveBound(element, image, oms_kolm_struct_rev_55_0, "site.dbt");
    EXPECT_EQ(LineOf(text, "InterfacePortType", 1), LineOf(text, "LineSpeed", 1) + 1);
    // This pair of lines comes from the second entry, whose type 0 became 1 and whose LinkMode is
    // 2. The next check covers the first entry, whose type 2 must be gone.
    EXPECT_NE(text.find("1           // InterfacePortType\r\n2           // LinkMode"), std::string::npos);
    EXPECT_EQ(text.find("2           // InterfacePortType"), std::string::npos);
    EXPECT_EQ(image[5], 1) << "the bound record keeps the 1";
    EXPECT_EQ(image[9], 1);
    // Byte 13 would be the InterfacePortType of a third entry, which the count of 2 leaves out.
    EXPECT_EQ(image[13], 0) << "beyond the count nothing changes";

    const std::string golden = Golden("unit_mf_cpri_link_configuration.dbt");
    // The same text is read under three names, so the name alone decides. The match is
    // case-sensitive: "in.DBT" keeps the 2 and 0 of the text just as "in.txt" does, and only
    // "in.dbt" turns both into 1.
    for (const char* name : {"in.DBT", "in.txt", "in.dbt"})
    {
        SCOPED_TRACE(name);
        CDBH_MF_CPRI_LinkConfiguration_Obj back(&m_idb);
        bool ok = false;
        const Bytes bytes = ReadText(back, golden, oms_kolm_struct_rev_55_0, &ok, name);
        ASSERT_TRUE(ok);
        const bool dotDb = std::string(name) == "in.dbt";
        EXPECT_EQ(bytes[5], dotDb ? 1 : 2);
        EXPECT_EQ(bytes[9], dotDb ? 1 : 0);
    }
}

TEST_F(UnitConnectionTest, PackedComparisonsPrintTheirLinesAndTakeBackAnEmptyHeading)
{
    struct Case
    {
        const char* what;
        std::function<bool(UnitConnectionTest&, DBH_DiffList&)> run;
        bool result;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"connection data 3:0: counts 2 and 3",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             Bytes a = Connection3_0({1, 2, 3}), b = Connection3_0({1, 2, 3});
             // Lowers the count but leaves the record at 10 bytes. The Element Lengths stay equal,
             // so the count line must appear alone.
             a[3] = 2;
             return t.Compare<CDBH_MF_ConnectionData3_0_Obj>(a, b, d);
         },
         false,
         {" MF Connection Data 3:0:", "  - No Of Entries: 2 <> 3"}},
        {"connection data 3:0: lengths and counts",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             // Here the sizes differ too: 8 and 10 bytes give Element Lengths 5 and 7, and both
             // lines are expected, the length first.
             Bytes a = Connection3_0({1, 2}), b = Connection3_0({1, 2, 3});
             return t.Compare<CDBH_MF_ConnectionData3_0_Obj>(a, b, d);
         },
         false,
         {" MF Connection Data 3:0:", "  - Element Length: 5 <> 7", "  - No Of Entries: 2 <> 3"}},
        {"connection data 3:0: equal",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             Bytes a = Connection3_0({1, 2}), b = Connection3_0({1, 2});
             return t.Compare<CDBH_MF_ConnectionData3_0_Obj>(a, b, d);
         },
         true,
         {}},
        {"connection data 8:0: list counts",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             // Both records have two lists and take 8 bytes, but the single unit sits in the first
             // list of a and the second list of b. The heads agree and the first lists hold 1 and
             // 0 units. The second lists would differ as well, yet one line is expected: the
             // comparison ends at the first mismatch.
             Bytes a = Record(25, 4 + 3 + 1), b = Record(25, 4 + 1 + 3);
             a[3] = b[3] = 2;
             a[4] = 1;
             PutItemId(a, 5, 'S', 1);
             b[5] = 1;
             PutItemId(b, 6, 'S', 1);
             return t.Compare<CDBH_MF_ConnectionData8_0_Obj>(a, b, d);
         },
         false,
         {" MF Connection Data 8:0:", "  - No Of Entries in List: 1 <> 0"}},
        {"dependency data 3:0: way ids",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             // One dependency way without units on each side. The ids are 4 and 5, and the line
             // names the one from the left-hand record.
             Bytes a = Record(24, 6), b = Record(24, 6);
             a[3] = b[3] = 1;
             a[4] = 4;
             b[4] = 5;
             return t.Compare<CDBH_MF_DependencyData3_0_Obj>(a, b, d);
         },
         false,
         {" MF Dependency Data 3:0:", "  - Dependency Way: Mismatch in Dependency Way id 4"}},
        {"dependent RU info: data",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             Bytes a = Record(22, 4 + 6), b = Record(22, 4 + 6);
             for (Bytes* r : {&a, &b})
             {
                 (*r)[3] = 1;
                 (*r)[4] = 7;
                 PutItemId(*r, 5, 'P', 2);
                 (*r)[8] = 1;
             }
             // Byte 8 announces one data byte, which is this one. The expected line prints it as
             // two hex digits and numbers the entry from 0.
             a[9] = 0x0a;
             b[9] = 0x0b;
             return t.Compare<CDBH_MF_DependentRU_Info_Obj>(a, b, d);
         },
         false,
         {" MF Dependent RU Info:", "  - Dependent RU Info Data, Entry 0 : 0a <> 0b"}},
        {"the fixed records never differ",
         [](UnitConnectionTest& t, DBH_DiffList& d)
         {
             // Each pair differs in one byte and must still compare as equal with no lines. The
             // later calls stand to the left of && so that they run even when an earlier one has
             // failed; the other way round, short-circuiting would skip them.
             Bytes a = Record(26, 154), b = Record(26, 154);
             b[3] = 1;
             bool equal = t.Compare<CDBH_MF_ConnectedUnits_Obj>(a, b, d);
             Bytes c = Record(27, 28), e = Record(27, 28);
             e[4] = 9;
             equal = t.Compare<CDBH_MF_CPRI_LinkConfiguration_Obj>(c, e, d) && equal;
             Bytes f = Record(28, 16), g = Record(28, 16);
             g[3] = 1;
             equal = t.Compare<CDBH_MF_Ring_Obj>(f, g, d) && equal;
             Bytes h = Record(29, 5), i = Record(29, 5);
             i[4] = 1;
             return t.Compare<CDBH_MF_RUS_AntennaConfiguration_Obj>(h, i, d) && equal;
         },
         true,
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectComparison([&](DBH_DiffList& diffs) { return c.run(*this, diffs); }, c.result, c.lines);
    }
}

// ------------------------------------------------------------------------------------- Passive data

TEST_F(UnitConnectionTest, PassiveDataKeepTheir1199BytesAndCheckTheElementLengthFrom3_0)
{
    const std::string golden = Golden("unit_pf_passive_data.dbt");
    EXPECT_NE(golden.find(" \r\n// Specific Info\r\nTM0042"), std::string::npos);
    // 1199 data bytes pass, 1200 fail: one entry of 1193 or 1194 value bytes.
    for (DWORD n : {1193u, 1194u})
    {
        SCOPED_TRACE(n);
        // The entry takes 4 id bytes, 2 length bytes and 1193 value bytes, 1199 in all; with the
        // 4-byte head the record has 1203. Both passes build this largest valid image, and the
        // failing one is made by editing its text.
        Bytes image = Record(30, 4 + 6 + 1193);
        image[3] = 1;
        const BYTE id[4] = {'R', 'X', 0, 1};
        memcpy(image.data() + 4, id, 4);
        Put(image, 8, 1193, 2);
        CDBH_PF_PassiveDataObj element(&m_idb);
        std::string text = SaveBound(element, image, oms_kolm_struct_rev_55_0);
        ASSERT_FALSE(text.empty());
        // Element Length is raised along with Length, 4 + 6 + 1194 - 3 = 1201, so the two agree
        // and the refusal can only be due to the amount of data. The labels are matched whole:
        // "Length" does not touch the "Element Length" line.
        if (n == 1194)
            text = SetLine(SetLine(text, "Length", "1194"), "Element Length", "1201");
        CDBH_PF_PassiveDataObj back(&m_idb);
        bool ok = false;
        MarkLog();
        const Bytes bytes = ReadText(back, text, oms_kolm_struct_rev_55_0, &ok);
        EXPECT_EQ(ok, n == 1193);
        if (n == 1193)
        {
            EXPECT_EQ(bytes, image);
        }
        else
        {
            EXPECT_TRUE(HasFileError(LineOf(text, "Length"), "Too much passive data."));
        }
    }
    // A wrong Element Length is kept below 3:0 and refused from it.
    const std::string wrong = SetLine(golden, "Element Length", "20");
    for (OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_2_1, oms_kolm_struct_rev_3_0})
    {
        CDBH_PF_PassiveDataObj element(&m_idb);
        bool ok = false;
        const Bytes bytes = ReadText(element, wrong, rev, &ok);
        EXPECT_EQ(ok, rev < oms_kolm_struct_rev_3_0);
        if (ok)
        {
            // Below 3:0 the wrong value stays in the record as it was read.
            EXPECT_EQ(bytes[2], 20);
        }
    }
    // Bound by fixed sizes it passes 1203 bytes.
    Bytes image(1300, 0);
    // Element Length 1 would end the record after 4 bytes. The last argument of Assign selects the
    // fixed size instead, so the cursor must move by 4 + 1199 = 1203 bytes whatever this field
    // says.
    image[2] = 1;
    CDBH_PF_PassiveDataObj element(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(element.Assign(&cursor, oms_kolm_struct_rev_2_1, true));
    EXPECT_EQ(cursor.pos, image.data() + 1203);
}

TEST_F(UnitConnectionTest, PassiveDataCompareOnlyForTheirUnitTypes)
{
    // Builds one entry with a single value byte, 5, at offset 10. The count is free to claim more
    // than is there: with 2 the head differs from that of a normal record while the size stays at
    // 11 bytes.
    auto entry = [](BYTE count)
    {
        Bytes b = Record(30, 4 + 7);
        b[3] = count;
        const BYTE id[4] = {'R', 'X', 0, 1};
        memcpy(b.data() + 4, id, 4);
        Put(b, 8, 1, 2);
        b[10] = 5;
        return b;
    };
    DBH_DiffList diffs;
    Bytes a = entry(1), b = entry(2);
    // The counts differ, but for FuncType 30 the contents are not compared and the result is
    // equal. The same two records fail under FuncType 20, so the unit type alone makes the
    // difference.
    EXPECT_TRUE(Compare<CDBH_PF_PassiveDataObj>(a, b, diffs, FuncType(30)));
    EXPECT_EQ(diffs.GetSize(), 0);
    EXPECT_FALSE(Compare<CDBH_PF_PassiveDataObj>(a, b, diffs, FuncType(20)));
    EXPECT_EQ(Lines(diffs), (std::vector<std::string>{" PF Passive Data:", "  - No Of Entries: 1 <> 2"}));
    // The list keeps its lines between comparisons, so it is emptied before the next exact check.
    diffs.RemoveAll();
    Bytes c = entry(1), d = entry(1);
    // Only the value byte differs. The expected line reports the entry without its bytes and
    // counts it from 1, unlike the dependent RU info line, which counts from 0.
    d[10] = 6;
    EXPECT_FALSE(Compare<CDBH_PF_PassiveDataObj>(c, d, diffs, FuncType(47)));
    EXPECT_EQ(Lines(diffs),
              (std::vector<std::string>{" PF Passive Data:",
                                        "\r\n  - Passive Data Entries:  Entry 1, Mismatch in passive data"}));
    diffs.RemoveAll();
    EXPECT_TRUE(Compare<CDBH_PF_PassiveDataObj>(c, c, diffs, FuncType(47)));
    EXPECT_EQ(diffs.GetSize(), 0) << "nothing differs: the heading is taken back";
}

} // namespace
