/*
 * Checks the free helper functions that convert between stored codes and their meaning: struct
 * revisions to and from text, software revisions to struct revisions, unit item ids built and
 * split, parameter ids classified, and texts padded. Conversions with an inverse are run in both
 * directions, and values just outside a range are tried along with those inside. Refused arguments
 * are recognised by the condition written to the log.
 */
#include "kolm/dbh/dbh_misc.h"

#include "dbh_test_support.h"

#include <cstring>

namespace
{

class DbhMisc : public DbhTest
{
};

TEST_F(DbhMisc, StructRevisionTextsAndValues)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // From 3:0 to 14:9 each major revision takes ten values, so 12:9 is 4 + 9 * 10 + 9 = 103.
    // Later majors may have fewer texts: 15:1 is unknown although 16:0 is 134. Trailing blanks are
    // accepted, leading ones are not, and 201 stands for any text not in the catalogue.
    const Case cases[] = {
        {"BASE", 0},      {"1:0", 1},     {"2:0", 2},    {"2:1", 3},    {"3:0", 4},    {"3:9", 13},
        {"4:0", 14},      {"7:0", 44},    {"9:9", 73},   {"10:0", 74},  {"12:9", 103}, {"13:0", 104},
        {"13:0   ", 104}, {"14:9", 123},  {"15:0", 124}, {"16:0", 134}, {"16:9", 143}, {"17:0", 144},
        {"18:0", 145},    {"19:0", 155},  {"20:0", 156}, {"20:9", 165}, {"21:0", 166}, {"26:0", 171},
        {"28:0", 173},    {"30:0", 175},  {"31:0", 176}, {"47:0", 192}, {"55:0", 200}, {"13.0", 201},
        {"13:10", 201},   {" 13:0", 201}, {"", 201},     {"29:0", 201}, {"15:1", 201}, {"17:1", 201},
        {"21:1", 201},    {"56:0", 201},  {"base", 201}, {"1:1", 201},  {"0:0", 201},  {"R1A    ", 201},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DBH_StructRevStrToEnum(CString(c.text)), c.value) << '"' << c.text << '"';
    // Every catalogue value converts back to its text and forth again.
    int known = 0;
    for (int v = 0; v <= 201; ++v)
    {
        const char* text = DBH_StructRevEnumToStr(static_cast<OMS_kolm_struct_rev_type>(v));
        // Some numbers in the range have no text, 201 among them, so they are skipped here.
        if (text == nullptr)
            continue;
        ++known;
        EXPECT_EQ(DBH_StructRevStrToEnum(CString(text)), v) << text;
    }
    // Without this count the loop would also pass if every value came back without a text.
    EXPECT_EQ(known, 182);
    EXPECT_EQ(DBH_StructRevEnumToStr(oms_kolm_struct_rev_unknown), nullptr);
}

TEST_F(DbhMisc, StationSoftwareRevision)
{
    // The major is the first argument plus one; a second argument of 1 gives minor 0 and 3 gives
    // minor 1. So 55 leads to 56:0, which is not in the catalogue.
    EXPECT_EQ(DBH_GetKolm_SW_Revision(12, 1), oms_kolm_struct_rev_13_0);
    EXPECT_EQ(DBH_GetKolm_SW_Revision(1, 3), oms_kolm_struct_rev_2_1);
    EXPECT_EQ(DBH_GetKolm_SW_Revision(54, 1), oms_kolm_struct_rev_55_0);
    EXPECT_EQ(DBH_GetKolm_SW_Revision(55, 1), oms_kolm_struct_rev_unknown);
}

TEST_F(DbhMisc, UnitItemIdsBuildAndSplit)
{
    BYTE id[2];
    // Numbers above 255 carry into the letter: 300 is 256 + 44, so S becomes T and the second byte
    // is 44.
    DBH_BuildRU_ItemId(dbh_SubFunction, 300, id);
    EXPECT_EQ(id[0], 'T');
    EXPECT_EQ(id[1], 44);
    int kind = -1;
    WORD number16 = 0;
    EXPECT_TRUE(DBH_SplitRU_ItemId(id, &kind, &number16));
    EXPECT_EQ(kind, dbh_SubFunction);
    EXPECT_EQ(number16, 300);
    BYTE number8 = 0;
    // The BYTE overload cannot hold the carry. It still returns true but reports no function kind
    // and just the low byte, so callers must check the kind.
    EXPECT_TRUE(DBH_SplitRU_ItemId(id, &kind, &number8));
    EXPECT_EQ(kind, dbh_NoFunction);
    EXPECT_EQ(number8, 44);
    // A kind outside the known ones gives an underscore and keeps the number.
    DBH_BuildRU_ItemId(7, 5, id);
    EXPECT_EQ(id[0], '_');
    EXPECT_EQ(id[1], 5);
    for (auto [k, letter] : {std::pair{dbh_MainFunction, 'M'},
                             {dbh_SubFunction, 'S'},
                             {dbh_PassiveFunction, 'P'},
                             {dbh_CableFunction, 'C'}})
    {
        DBH_BuildRU_ItemId(k, 9, id);
        EXPECT_EQ(id[0], letter);
        EXPECT_TRUE(DBH_SplitRU_ItemId(id, &kind, &number16));
        EXPECT_EQ(kind, k);
        EXPECT_EQ(number16, 9);
    }
    EXPECT_FALSE(DBH_SplitRU_ItemId(id, nullptr, &number16));
    EXPECT_TRUE(LogHas("funcTypeKind != NULL"));
    // The cast picks the overload; a bare nullptr would fit both the BYTE and the WORD pointer.
    EXPECT_FALSE(DBH_SplitRU_ItemId(id, &kind, static_cast<BYTE*>(nullptr)));
    EXPECT_TRUE(LogHas("index != NULL"));
}

TEST_F(DbhMisc, ParameterTypesAndPadding)
{
    struct Case
    {
        BYTE hi, lo;
        int kind;
    };
    // The last two bytes decide the kind, and 0x4000, just past 0x3999, gives 0.
    for (const Case& c : {Case{0x00, 0x01, 1}, Case{0x09, 0x99, 1}, Case{0x17, 0x00, 2}, Case{0x20, 0x01, 3},
                          Case{0x39, 0x99, 4}, Case{0x40, 0x00, 0}})
    {
        const BYTE id[] = {'R', 'X', c.hi, c.lo};
        EXPECT_EQ(DBH_GetParameterType(id), c.kind) << std::hex << int(c.hi) << int(c.lo);
    }
    char text[32] = "ABC";
    DBH_PadWithSpace(text, 20);
    EXPECT_STREQ(text, "ABC                 ");
    char longText[32] = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    // The 25 letters already exceed the width of 20 and are neither cut nor padded.
    DBH_PadWithSpace(longText, 20);
    EXPECT_STREQ(longText, "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

} // namespace
