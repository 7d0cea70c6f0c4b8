// The input checks: every function over the cases and boundaries that decide it, the spare-bits
// messages as the user sees them, and the character sets over all 256 byte values.
#include "common_fixture.h"

#include "velk/shell/common/verify.h"

#include <unistd.h>

namespace
{

using common_test::CommonTest;

// One row is one call. The function's name travels beside its pointer because the failure message
// prints it together with the text, which is how a failing row is found in the table.
struct Case
{
    const char* function;
    // This signature takes the checks of whole texts; the tests of a single character take a char
    // and are covered by the loop over the byte values.
    bool (*check)(const CString&);
    const char* text;
    bool accepted;
};

// Rows sit in pairs around a limit where there is one: "R1AB" passes and "R1ABC" fails, because at
// most three characters may follow the first letter. IsSpareBits, FileExist and DriveExist have no
// rows here, as they need message boxes or the file system; SpareBitsTest covers them. A new check
// without such needs only wants its rows added.
const Case kCases[] = {
    // The prefix tests look at their count only.
    {"IsEmpty", IsEmpty, "", true},
    {"IsEmpty", IsEmpty, " ", false},
    {"IsTwoDigits", IsTwoDigits, "123", true},
    {"IsTwoDigits", IsTwoDigits, "1", false},
    {"IsTwoDigits", IsTwoDigits, "1A", false},
    {"IsThreeDigits", IsThreeDigits, "123X", true},
    {"IsThreeDigits", IsThreeDigits, "12", false},
    {"IsTwoLetters", IsTwoLetters, "AB1", true},
    {"IsTwoLetters", IsTwoLetters, "Ab", false},
    {"IsThreeLetters", IsThreeLetters, "ABC", true},
    {"IsThreeLetters", IsThreeLetters, "AB1", false},
    {"IsTwoDigitsOrLetters", IsTwoDigitsOrLetters, "1A", true},
    {"IsTwoDigitsOrLetters", IsTwoDigitsOrLetters, "1a", false},
    {"IsThreeDigitsOrLetters", IsThreeDigitsOrLetters, "1A2/", true},
    {"IsThreeDigitsOrLetters", IsThreeDigitsOrLetters, "1A", false},
    {"IsFourDigitsOrLetters", IsFourDigitsOrLetters, "1A2B", true},
    {"IsFourDigitsOrLetters", IsFourDigitsOrLetters, "1A2 ", false},
    {"IsFiveDigitsOrLetters", IsFiveDigitsOrLetters, "1A2B3C", true},
    {"IsFiveDigitsOrLetters", IsFiveDigitsOrLetters, "1A2B", false},

    {"IsFreeText", IsFreeText, "", true},
    {"IsFreeText", IsFreeText, "Site 7! ok? a_b #$%&'()*+,-./:;<=>", true},
    {"IsFreeText", IsFreeText, "a@b", false},
    {"IsProductName", IsProductName, "RBS_2! ?", true},
    {"IsProductName", IsProductName, "RBs", false},

    {"IsSerialNo", IsSerialNo, "", true},
    {"IsSerialNo", IsSerialNo, "ABCDEFGH12345", true},   // 13
    {"IsSerialNo", IsSerialNo, "ABCDEFGH123456", false}, // 14
    {"IsSerialNo", IsSerialNo, "A1O", false},
    {"IsSerialNo", IsSerialNo, "A1I", false},
    {"IsSerialNo", IsSerialNo, "a12", false},

    {"IsHardwareRev", IsHardwareRev, "", false},
    {"IsHardwareRev", IsHardwareRev, "R", false},
    {"IsHardwareRev", IsHardwareRev, "R1", true},
    {"IsHardwareRev", IsHardwareRev, "R1A", true},
    {"IsHardwareRev", IsHardwareRev, "R1AB", true},
    {"IsHardwareRev", IsHardwareRev, "R1ABC", false},
    {"IsHardwareRev", IsHardwareRev, "R1A/12", true},
    {"IsHardwareRev", IsHardwareRev, "R1A/1", true},
    {"IsHardwareRev", IsHardwareRev, "R1A/B", true},
    {"IsHardwareRev", IsHardwareRev, "R1A/123", false},
    {"IsHardwareRev", IsHardwareRev, "R1A/", false},
    {"IsHardwareRev", IsHardwareRev, "R1A/W", false},
    {"IsHardwareRev", IsHardwareRev, "RO1", false},
    {"IsHardwareRev", IsHardwareRev, "1A", false},
    {"IsHardwareRev", IsHardwareRev, "r1a", false},

    {"IsProductNo", IsProductNo, "", false},
    {"IsProductNo", IsProductNo, "KRC 131 47", true},
    {"IsProductNo", IsProductNo, "KRC 131 476", true},
    {"IsProductNo", IsProductNo, "KRC 131 4701", true},
    {"IsProductNo", IsProductNo, "KRC 131 47012", false},
    {"IsProductNo", IsProductNo, "KRC 131 4", false},
    {"IsProductNo", IsProductNo, "krc 131 47", false},
    {"IsProductNo", IsProductNo, "123/KRC 131 47", true},
    {"IsProductNo", IsProductNo, "12/KRC 131 47", true},
    {"IsProductNo", IsProductNo, "1/KRC 131 47", true},
    {"IsProductNo", IsProductNo, "ABC/KRC 131 47", true},
    {"IsProductNo", IsProductNo, "AB/KRC 131 47", true},
    {"IsProductNo", IsProductNo, "A/KRC 131 47", true},
    {"IsProductNo", IsProductNo, "1234/KRC 131 47", false},
    {"IsProductNo", IsProductNo, "A1/KRC 131 47", false},
    {"IsProductNo", IsProductNo, "KRC 131 47/1", true},
    {"IsProductNo", IsProductNo, "KRC 131 47/12345", true},
    {"IsProductNo", IsProductNo, "KRC 131 4701/R1A2B", true},
    {"IsProductNo", IsProductNo, "KRC 131 47/123456", false},
    {"IsProductNo", IsProductNo, "KRC 131 47/", false},
    {"IsProductNo", IsProductNo, "KRC 131 47 ", false},

    {"IsProductionDate", IsProductionDate, "990101", true},
    {"IsProductionDate", IsProductionDate, "011231", true},
    {"IsProductionDate", IsProductionDate, "020231", true}, // 31 February
    {"IsProductionDate", IsProductionDate, "021301", false},
    {"IsProductionDate", IsProductionDate, "020001", false},
    {"IsProductionDate", IsProductionDate, "020100", false},
    {"IsProductionDate", IsProductionDate, "020132", false},
    {"IsProductionDate", IsProductionDate, "020140", false},
    {"IsProductionDate", IsProductionDate, "02010", false},
    {"IsProductionDate", IsProductionDate, "0201011", false},
    {"IsProductionDate", IsProductionDate, "A20101", false},

    // "", "-" and "5." pass: the dialogs refuse them themselves.
    {"IsValidNumber", IsValidNumber, "", true},
    {"IsValidNumber", IsValidNumber, "-", true},
    {"IsValidNumber", IsValidNumber, "5.", true},
    {"IsValidNumber", IsValidNumber, "-12.50", true},
    {"IsValidNumber", IsValidNumber, ".5", false},
    {"IsValidNumber", IsValidNumber, "-.5", false},
    {"IsValidNumber", IsValidNumber, "1.2.3", false},
    {"IsValidNumber", IsValidNumber, "1-2", false},
    {"IsValidNumber", IsValidNumber, "1e3", false},
};

TEST(VerifyTest, EveryCheckOverItsCasesAndBoundaries)
{
    // EXPECT_EQ, unlike ASSERT_EQ, goes on after a failure, so one run reports all failing rows.
    for (const Case& c : kCases)
        EXPECT_EQ(c.check(CString(c.text)), c.accepted) << c.function << "(\"" << c.text << "\")";
}

TEST(VerifyTest, CharacterClassesAndTheTextSetsOverAllByteValues)
{
    // The counter is an int because an 8-bit char could never reach 256 and the loop would not
    // end.
    for (int value = 0; value < 256; ++value)
    {
        // Where char is signed, the values 128 to 255 turn negative here. The expectations below
        // are computed from the int, so they stay right on either kind of platform, and the checks
        // must refuse these bytes.
        const char c = static_cast<char>(value);
        const bool digit = value >= '0' && value <= '9';
        const bool upper = value >= 'A' && value <= 'Z';
        const bool lower = value >= 'a' && value <= 'z';
        // The span from '#' (35) to '?' (63) takes in the digits (48 to 57), which is why the two
        // text sets below do not name `digit`. The double quote (34) and '@' (64) lie just outside
        // and must be refused.
        const bool punctuation =
            value == '!' || (value >= '#' && value <= '?') || value == '_' || value == ' ';
        EXPECT_EQ(IsDigit(c), digit) << value;
        // Lower-case letters are expected to fail here: only 'A' to 'Z' count as letters in these
        // checks.
        EXPECT_EQ(IsLetter(c), upper) << value;
        EXPECT_EQ(IsDigitOrLetter(c), digit || upper) << value;
        EXPECT_EQ(IsSpace(c), value == ' ') << value;
        // The "A" in front is accepted by both sets, so the answer depends on `c` alone. For value
        // 0 a refusal is expected, which requires the appended zero to count as a character of the
        // text; if it were dropped, "A" would be left and pass.
        const CString text = CString("A") + c;
        EXPECT_EQ(IsFreeText(text), punctuation || upper || lower) << value;
        EXPECT_EQ(IsProductName(text), punctuation || upper) << value;
    }
    // A variant stores true as -1, with all bits set, so a conversion that compared with 1 would
    // fail here.
    EXPECT_TRUE(Variant_Bool_To_Bool(-1));
    EXPECT_FALSE(Variant_Bool_To_Bool(0));
}

// Gives the checks that show messages or read the disk the common fixture, with its recorded boxes
// and its test files.
class SpareBitsTest : public CommonTest
{
};

// Compares both the answer and the messages, since a refusal without its explanation, or with two
// of them, would be as wrong as a wrong answer.
TEST_F(SpareBitsTest, ShowsWhyItRefusesOnceAndAcceptsFiveBits)
{
    struct Row
    {
        const char* text;
        bool accepted;
        // The messages expected, in order; empty for an accepted text, which must stay silent.
        std::vector<std::string> shown;
    };
    const std::string length = "Spare bits must be five (5) digits!";
    const std::string value = "Invalid spare bits value.\nOnly zero and one is valid.";
    // "01201" has one wrong digit and "22222" has five, yet both expect a single message: the
    // check stops at the first wrong digit. The empty text expects the length message, so empty is
    // no special case.
    const Row rows[] = {
        {"01101", true, {}},         {"", false, {length}},     {"0110", false, {length}},
        {"011011", false, {length}}, {"01201", false, {value}}, {"22222", false, {value}},
    };
    for (const Row& row : rows)
    {
        // Emptied for each row, or the messages of the rows before would be compared again with
        // this one.
        boxes.clear();
        WatchBoxes(3);
        EXPECT_EQ(IsSpareBits(CString(row.text)), row.accepted) << row.text;
        // The whole list is compared, so a missing, additional or wrong message fails the row.
        EXPECT_EQ(boxes, row.shown) << row.text;
        velk::ui::ClearScripts();
    }
}

// Covers FileExist and DriveExist together; both depend on the machine the test runs on, the first
// on access rights and the second on its mounted file systems.
TEST_F(SpareBitsTest, FileExistWantsAReadableFile)
{
    Write("readable.dbb", "x");
    Write("unreadable.dbb", "x");
    // With no rights left the file is still there but cannot be opened, which separates "exists"
    // from "can be read".
    std::filesystem::permissions(Path("unreadable.dbb"), std::filesystem::perms::none);
    EXPECT_TRUE(FileExist(CString(Path("readable.dbb").c_str())));
    EXPECT_FALSE(FileExist(CString(Path("missing.dbb").c_str())));
    // The super-user reads every file of his own; a write-only file of the kernel's he cannot.
    const std::string unreadable = ::geteuid() != 0 ? Path("unreadable.dbb") : "/sys/bus/cpu/drivers_probe";
    // Proves first that the file is there. Without this a missing file would make the next
    // expectation pass for the wrong reason.
    ASSERT_NE(::access(unreadable.c_str(), F_OK), -1) << unreadable;
    EXPECT_FALSE(FileExist(CString(unreadable.c_str())));
    // The root is a single slash, which must survive the removal of trailing slashes.
    EXPECT_TRUE(DriveExist("/"));
    // The trailing slash is cut off and "/PROC" then matches the mount at "/proc", as case is
    // ignored.
    EXPECT_TRUE(DriveExist("/PROC/"));
    EXPECT_FALSE(DriveExist(CString(Path("").c_str())));
    // An empty text names no root and is refused before the mount table is opened.
    EXPECT_FALSE(DriveExist(""));
}

} // namespace
