// The threshold and data parameter elements of the unit function DBs: counts at their maxima, the
// work-buffer limit of the data parameters at its edge, Element Lengths and the sign form of the
// threshold values.
#include "kolm/dbh/elements/unit_elements_data.h"

#include "unit_element_support.h"

namespace
{

class UnitDataTest : public UnitElementTest
{
protected:
    // A data parameter or passive data record of one entry with n value bytes.
    static Bytes OneEntry(BYTE id, size_t n)
    {
        Bytes b = Record(id, 4 + 6 + n);
        b[3] = 1;
        const BYTE param[4] = {'R', 'X', 0x00, 0x01};
        memcpy(b.data() + 4, param, 4);
        Put(b, 8, DWORD(n), 2);
        for (size_t i = 0; i < n; ++i)
            b[10 + i] = BYTE(i);
        return b;
    }
};

TEST_F(UnitDataTest, DataParametersReserveExactlyTheirEntriesUpTo1199Bytes)
{
    // No entries: Element Length 1, a record of 4 bytes.
    {
        Bytes empty = Record(13, 4);
        CDBH_FD_DataParametersObj element(&m_idb);
        const std::string text = SaveBound(element, empty, oms_kolm_struct_rev_55_0);
        CDBH_FD_DataParametersObj back(&m_idb);
        bool ok = false;
        EXPECT_EQ(ReadText(back, text, oms_kolm_struct_rev_55_0, &ok), empty);
        EXPECT_TRUE(ok);
    }
    // 1199 entry bytes are the most: one entry of 1193 value bytes.
    Bytes full = OneEntry(13, 1193);
    CDBH_FD_DataParametersObj element(&m_idb);
    const std::string text = SaveBound(element, full, oms_kolm_struct_rev_55_0);
    ASSERT_FALSE(text.empty());
    CDBH_FD_DataParametersObj back(&m_idb);
    bool ok = false;
    EXPECT_EQ(ReadText(back, text, oms_kolm_struct_rev_55_0, &ok), full);
    EXPECT_TRUE(ok);

    // One byte more fails before a byte is stored past the limit, and reserves nothing.
    Bytes over = OneEntry(13, 1194);
    CDBH_FD_DataParametersObj writer(&m_idb);
    SaveBound(writer, over, oms_kolm_struct_rev_55_0, "out.dbt", &ok);
    EXPECT_FALSE(ok) << "writing refuses it too";
    EXPECT_TRUE(LogHas("spec_info_len <= MAX_SPECIFIC_INFO_DATA"));
    EXPECT_EQ(GetErrorStatus(), 0);
    const std::string overText = SetLine(SetLine(text, "Length", "1194"), "Element Length", "1201");
    CDBH_FD_DataParametersObj refused(&m_idb);
    MarkLog();
    EXPECT_TRUE(ReadText(refused, overText, oms_kolm_struct_rev_55_0, &ok).empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(HasFileError(LineOf(overText, "Length"), "Too much passive data."));
}

TEST_F(UnitDataTest, DataParametersCheckTheirElementLengthFrom3_0)
{
    const std::string golden = Golden("unit_fd_data_parameters.dbt");
    const std::string text = SetLine(golden, "Element Length", "24");
    bool ok = false;
    CDBH_FD_DataParametersObj newer(&m_idb);
    ReadText(newer, text, oms_kolm_struct_rev_3_0, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(LogHas("ERROR: Wrong Element length"));
    CDBH_FD_DataParametersObj older(&m_idb);
    const Bytes kept = ReadText(older, text, oms_kolm_struct_rev_2_1, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(kept.size(), 1203u) << "below 3:0 a record takes its fixed size";
    EXPECT_EQ(kept[2], 24) << "the Element Length is kept as read";
}

TEST_F(UnitDataTest, ThresholdCountsStopAtTheirMaximaAndTheRecordKeepsItsSize)
{
    struct Case
    {
        const char* golden;
        CDBH_IDB_Element* (*make)(CDBH_IDB_Obj*);
        size_t size;
        int max;
        const char* tooMany;
        const char* check;
    };
    const Case cases[] = {
        {"unit_fd_thresholds_main.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_SpecificThresholdMainObj(i); }, 284,
         10, "Too many Thresholds for main RU.", "no_of_entries <= MAX_THRESHOLD_MAIN_RU"},
        {"unit_fd_thresholds_sub.dbt",
         [](CDBH_IDB_Obj* i) -> CDBH_IDB_Element* { return new CDBH_FD_SpecificThresholdSub_Obj(i); }, 116, 4,
         "Too many Thresholds for sub function.", "no_of_entries <= MAX_THRESHOLD_SUB_RU"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        // Every entry at its maximum count is filed and read back.
        Bytes full = Record(11, c.size);
        full[3] = BYTE(c.max);
        for (int i = 0; i < c.max; ++i)
        {
            const BYTE id[4] = {'T', 'M', 0x00, BYTE(i)};
            memcpy(full.data() + 4 + 28 * i, id, 4);
            for (int v = 0; v < 6; ++v)
                full[4 + 28 * i + 4 + 4 * v] = '+';
        }
        std::unique_ptr<CDBH_IDB_Element> element(c.make(&m_idb));
        const std::string text = SaveBound(*element, full, oms_kolm_struct_rev_55_0);
        EXPECT_EQ(LineOf(text, "Measured Value,", c.max + 1), -1);
        EXPECT_NE(LineOf(text, "Measured Value,", c.max), -1);
        std::unique_ptr<CDBH_IDB_Element> back(c.make(&m_idb));
        bool ok = false;
        EXPECT_EQ(ReadText(*back, text, oms_kolm_struct_rev_55_0, &ok), full);
        EXPECT_TRUE(ok);

        // One more: reading stops at the count's line, writing refuses.
        const std::string tooMany = SetLine(text, "Number of Entries", std::to_string(c.max + 1));
        std::unique_ptr<CDBH_IDB_Element> refused(c.make(&m_idb));
        MarkLog();
        ReadText(*refused, tooMany, oms_kolm_struct_rev_55_0, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(HasFileError(LineOf(tooMany, "Number of Entries"), c.tooMany));
        full[3] = BYTE(c.max + 1);
        std::unique_ptr<CDBH_IDB_Element> writer(c.make(&m_idb));
        SaveBound(*writer, full, oms_kolm_struct_rev_55_0, "out.dbt", &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(LogHas(c.check));
    }
}

TEST_F(UnitDataTest, AThresholdOfMinusFiveIsStoredAsSignAndMagnitude)
{
    const std::string golden = Golden("unit_fd_thresholds_main.dbt");
    // The first entry's first value is -5 - 10 = -15 in the golden image; set it to -5 in the text.
    const std::string text = SetLine(golden, "Upper Class 1 Threshold", "-5");
    CDBH_FD_SpecificThresholdMainObj element(&m_idb);
    bool ok = false;
    const Bytes bytes = ReadText(element, text, oms_kolm_struct_rev_55_0, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(bytes.size(), 284u);
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), (Bytes{'-', 0, 0, 5}));
    EXPECT_EQ(bytes[1] * 256 + bytes[2], 281) << "2 entries of 10: the Element Length stays 281";
    EXPECT_EQ(bytes[4 + 28 + 4], '+') << "a positive value carries the plus sign";
    EXPECT_NE(golden.find(" \r\n// FD Specific Threshold function\r\n"), std::string::npos);
}

} // namespace
