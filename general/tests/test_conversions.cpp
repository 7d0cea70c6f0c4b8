// Text, number and position conversions, the sorts and the two-level hexadecimal form.
#include "general/general.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

TEST(Conversions, PositionTexts)
{
    struct Case
    {
        int cabinet, rack, shelf, slot;
        const char* expected;
    };
    // A shelf or slot of 255 is left out, and a cabinet of 255 empties the whole text. Rack 9
    // drops the comma and side name, while 12 and -1 read Unknown. The spaces around an absent
    // shelf stay, hence the four before "Slot: 7".
    const Case cases[] = {
        {1, 0, 2, 3, "Cabinet: 1, Left  Shelf: 2  Slot: 3 "},
        {1, 9, 255, 255, "Cabinet: 1"},
        {1, 9, 2, 255, "Cabinet: 1  Shelf: 2  "},
        {1, 9, 255, 7, "Cabinet: 1    Slot: 7 "},
        {0, 12, 255, 4, "Cabinet: 0, Unknown    Slot: 4 "},
        {3, -1, 255, 255, "Cabinet: 3, Unknown    "},
        {255, 0, 1, 1, ""},
        {2, 1, 0, 0, "Cabinet: 2, Right  Shelf: 0  Slot: 0 "},
        {2, 2, 255, 255, "Cabinet: 2, Door    "},
        {2, 3, 255, 255, "Cabinet: 2, Top    "},
        {2, 4, 255, 255, "Cabinet: 2, Bottom    "},
        {2, 5, 255, 255, "Cabinet: 2, Auxiliary Cabinet    "},
        {2, 6, 255, 255, "Cabinet: 2, Center    "},
        {2, 7, 255, 255, "Cabinet: 2, Right side    "},
        {2, 8, 254, 254, "Cabinet: 2, Left Side  Shelf: 254  Slot: 254 "},
    };
    for (const Case& c : cases)
    {
        const Position position{static_cast<BYTE>(c.cabinet), c.rack, static_cast<BYTE>(c.shelf),
                                static_cast<BYTE>(c.slot)};
        // Starts non-empty so that the row with cabinet 255 proves the old text is cleared.
        CString text = "old text";
        ConvertPosition(position, text);
        EXPECT_EQ(text.str(), c.expected);
    }
}

TEST(Conversions, ShelfAndSlotTexts)
{
    // For ids 1 to 254 the letter moves on after every ten and the digit is the last one of the
    // id: 254 lies past 25 full tens, so Z, then 4. Negative ids stay at A with their signed
    // remainder.
    const std::pair<int, const char*> shelves[] = {
        {0, "n/a"}, {1, "A1"},   {9, "A9"},          {10, "A0"},  {11, "B1"},  {20, "B0"},
        {21, "C1"}, {254, "Z4"}, {255, "Undefined"}, {-3, "A-3"}, {-10, "A0"},
    };
    for (const auto& [id, text] : shelves)
        EXPECT_EQ(ShelfPositionIdToString(id), text) << id;
    // Only 255 is special; 0 is an ordinary slot number, unlike shelf id 0.
    const std::pair<int, const char*> slots[] = {{255, "Undefined"}, {0, "0"}, {-1, "-1"}, {254, "254"}};
    for (const auto& [id, text] : slots)
        EXPECT_EQ(SlotPositionIdToString(id), text) << id;
}

TEST(Conversions, PowerUnits)
{
    EXPECT_DOUBLE_EQ(ConvertDBMToWatt(0.0), 0.001);
    EXPECT_DOUBLE_EQ(ConvertDBMToWatt(30.0), 1.0);
    // Watts are 10^((dBm - 30) / 10), so 43 dBm gives 10^1.3.
    EXPECT_NEAR(ConvertDBMToWatt(43.0), 19.9526, 1e-4);
    EXPECT_DOUBLE_EQ(ConvertWattToDBM(1.0), 30.0);
    EXPECT_NEAR(ConvertWattToDBM(20.0), 43.0103, 1e-4);
    // The logarithm is not guarded: zero watts gives minus infinity and a negative power gives
    // NaN.
    EXPECT_TRUE(std::isinf(ConvertWattToDBM(0.0)) && ConvertWattToDBM(0.0) < 0);
    EXPECT_TRUE(std::isnan(ConvertWattToDBM(-1.0)));
    EXPECT_NEAR(ConvertWattToDBM(ConvertDBMToWatt(47.5)), 47.5, 1e-9);
}

TEST(Conversions, MO_Index)
{
    // The first two characters are skipped and at most four more are read as a number, ending at
    // the first non-digit: "MO  7x01" reads "  7x" and gives 7. Text without digits there gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"MO004201", "42"}, {"MO123456", "1234"}, {"MO0000zz", "0"}, {"MO  7x01", "7"}, {"MO-012ab", "-12"},
        {"MOabcdef", "0"},  {"MO12", "12"},       {"MO1", "1"},      {"MO", "0"},       {"", "0"},
    };
    for (const auto& [id, index] : cases)
        EXPECT_EQ(Convert_RVELKIP_MOID_to_MO_index(id), index) << id;
}

TEST(Conversions, DiskSizeAsDfReportsIt)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string command = "df -B1 --output=size '" + folder.string() + "' 2>/dev/null";
    FILE* df = popen(command.c_str(), "r");
    ASSERT_NE(df, nullptr);
    char header[64] = {};
    unsigned long long size = 0;
    // The first line is the column heading and must be consumed before the number can be read.
    const bool read = fgets(header, sizeof header, df) != nullptr && fscanf(df, "%llu", &size) == 1;
    // Closed before the assertion, which would leave the test at once and leak the pipe.
    pclose(df);
    ASSERT_TRUE(read) << "df gave no size for " << folder;
    EXPECT_EQ(GetDiskSize(folder.string().c_str()), size);

    // The process id makes the path unlikely to exist; a failed lookup reports 0.
    EXPECT_EQ(GetDiskSize((folder / "velk_no_such_folder_" / std::to_string(getpid())).string().c_str()), 0u);
    EXPECT_EQ(GetDiskSize(""), 0u);
}

TEST(Conversions, StableSorts)
{
    CArray<int, int> numbers;
    for (int n : {5, -1, 3, 5, 0, -7, 3})
        numbers.Add(n);
    SortIntList(numbers);
    EXPECT_EQ(numbers.vector(), (std::vector<int>{-7, -1, 0, 3, 3, 5, 5}));
    CArray<int, int> none;
    SortIntList(none);
    EXPECT_TRUE(none.IsEmpty());

    CArray<CString, CString> texts;
    for (const char* t : {"beta", "Beta", "alpha", "Zulu", "beta", "TRU 10", "TRU 9", ""})
        texts.Add(t);
    SortStringList(&texts);
    std::vector<std::string> sorted;
    for (const CString& t : texts)
        sorted.push_back(t.str());
    // Plain byte order: capitals come before small letters, and "TRU 10" before "TRU 9" because
    // '1' is below '9'.
    EXPECT_EQ(sorted,
              (std::vector<std::string>{"", "Beta", "TRU 10", "TRU 9", "Zulu", "alpha", "beta", "beta"}));

    // By instance alone: units of equal instance keep their order whatever their type.
    CArray<FuncId, FuncId> units;
    const FuncId input[] = {{ftRUS, 3}, {ftSAU, 1},   {ftSCU, 3}, {ftFAN, 0},
                            {ftASU, 1}, {ftCXU, 255}, {ftFAN, 3}};
    for (const FuncId& id : input)
        units.Add(id);
    SortFuncIdList(units);
    const std::vector<FuncId> expected = {{ftFAN, 0}, {ftSAU, 1}, {ftASU, 1},  {ftRUS, 3},
                                          {ftSCU, 3}, {ftFAN, 3}, {ftCXU, 255}};
    EXPECT_TRUE(units.vector() == expected);
}

TEST(Conversions, TwoLevelHexadecimal)
{
    // Each character becomes its hex digits, then each digit its own character code: 'A' is 41,
    // and '4' and '1' are 34 and 31.
    EXPECT_EQ(Ch2AsciiAscii(CString("AB")), "34 31 34 32");
    EXPECT_EQ(Ch2AsciiAscii(CString("")), "");
    // A number is first written as decimal text, so 12 converts like "12" and -5 like "-5".
    EXPECT_EQ(Ch2AsciiAscii(12), "33 31 33 32");
    EXPECT_EQ(Ch2AsciiAscii(-5), "32 44 33 35");
    // Below code 16 one digit, from code 128 on eight.
    EXPECT_EQ(Ch2AsciiAscii(CString("\x05")), "35");
    // The negative char is sign-extended to FFFFFFE9 before it is printed, hence six times 46.
    EXPECT_EQ(Ch2AsciiAscii(CString("\xe9")), "46 46 46 46 46 46 45 39");

    CString text = "34 31 34 32";
    // The argument is overwritten by the passes, so it must be a variable and ends up equal to the
    // result.
    EXPECT_EQ(AsciiAscii2Ch(text), "AB");
    EXPECT_EQ(text, "AB");

    // Lower-case digits read as upper case: "34 61" gives "4a" in the first pass, then 0x4A.
    text = "34 61";
    EXPECT_EQ(AsciiAscii2Ch(text), "J");

    text = " 34 31";
    EXPECT_EQ(AsciiAscii2Ch(text), "");
    // A digit beyond F ends everything; the argument keeps what that pass had made.
    text = "34 31 4G 32";
    EXPECT_EQ(AsciiAscii2Ch(text), "");
    EXPECT_EQ(text, "41 ");

    for (const char* original : {"Velk 12!", "MO004201", "a b", "~"})
    {
        CString round = Ch2AsciiAscii(CString(original));
        EXPECT_EQ(AsciiAscii2Ch(round), original) << original;
    }
    // Codes below 16 or above 127 do not yield two digits each, so the way back cannot restore
    // them.
    for (const char* original : {"\x05", "\xe9", "A\x0f"})
    {
        CString round = Ch2AsciiAscii(CString(original));
        EXPECT_NE(AsciiAscii2Ch(round), original);
    }
}
