/*
 * Pins the conversions between text or numbers and the fixed-width byte fields of the DBH format:
 * unsigned and signed numbers, hex, ASCII, dates, times and ids. Most cases write a field, compare
 * its bytes exactly, and some read it back as text. Fields and outputs start from a marker such as
 * 0xEE or 99, so a conversion that leaves them alone looks different from one that stores zero.
 * Refusals are checked twice: by the returned flag, and by what the output holds afterwards, which
 * differs between the converters. The width and trace tests also look for log texts.
 */
#include "kolm/dbh/format_dbh.h"

#include "dbh_test_support.h"

#include <climits>
#include <cstring>
#include <vector>

namespace
{

using Bytes = std::vector<BYTE>;

class FormatDbh : public DbhTest
{
};

// The raw conversion keeps the low bytes and drops the rest without an error: 300 is 0x012C, so
// width 1 stores 0x2C. A field wider than four bytes gets leading zeros. The text conversions
// refuse such a number instead.
TEST_F(FormatDbh, ValueBytesAreBigEndianAndCutOnlyInTheRawConversion)
{
    struct Case
    {
        DWORD value;
        WORD width;
        Bytes bytes;
    };
    const Case cases[] = {
        {300, 1, {0x2C}},
        {0x1234, 1, {0x34}},
        {0x1234, 2, {0x12, 0x34}},
        {0x01020304, 4, {1, 2, 3, 4}},
        {0x01020304, 6, {0, 0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        // The 0xEE fill shows up in the comparison if the conversion leaves a leading byte
        // unwritten, as it might at width 6.
        Bytes field(c.width, 0xEE);
        ValueDWORD_ToChar(c.value, field.data(), c.width);
        EXPECT_EQ(field, c.bytes) << c.value;
    }
    DWORD v = 0;
    const BYTE be[] = {0x12, 0x34, 0x56, 0x78};
    EXPECT_TRUE(ValueCharToDWORD(be, 4, &v));
    EXPECT_EQ(v, 0x12345678u);
    // Length 0 is accepted and stores 0. The variable still holds 0x12345678 from the call before,
    // so the zero proves a write.
    EXPECT_TRUE(ValueCharToDWORD(be, 0, &v));
    EXPECT_EQ(v, 0u);
    char text[16];
    EXPECT_TRUE(ValueCharToStr(be, 4, text));
    EXPECT_STREQ(text, "305419896");
}

// A refused text returns false and still stores 0, so a caller cannot take the old value as kept.
// Empty text and a lone sign are accepted as 0.
TEST_F(FormatDbh, DecimalParsesDetectOverflowExactly)
{
    struct Case
    {
        const char* text;
        bool ok;
        // Wide enough for both 4294967295 and INT_MIN, so one case type serves all four parsers;
        // each loop casts it to the type under test.
        long long value;
    };
    // 9999999999 catches overflow checks that only ask whether the value shrank: after 999999999
    // the next digit wraps to 1410065407 in 32 bits, which is larger. The unsigned parser also
    // takes no sign, not even a plus.
    const Case unsignedCases[] = {
        {"4294967295", true, 4294967295LL},
        {"4294967296", false, 0},
        {"9999999999", false, 0},
        {"12a", false, 0},
        {"+5", false, 0},
        {"", true, 0},
        {"0", true, 0},
        {"007", true, 7},
    };
    for (const Case& c : unsignedCases)
    {
        DWORD v = 99;
        EXPECT_EQ(ValueStrToDWORD(c.text, &v) == oms_kolm_bool_true, c.ok) << c.text;
        EXPECT_EQ(v, static_cast<DWORD>(c.value)) << c.text;
    }
    // 4294967306 is 2^32 + 10 and would wrap to a harmless looking 10. The negative limit lies one
    // further from zero than the positive one, so 2147483648 is refused with a plus sense and
    // accepted with a minus.
    const Case longCases[] = {
        {"-0", true, 0},
        {"2147483647", true, 2147483647LL},
        {"2147483648", false, 0},
        {"-2147483648", true, INT_MIN},
        {"-2147483649", false, 0},
        {"+12", true, 12},
        {"-", true, 0},
        {"+", true, 0},
        {"1-", false, 0},
        {"4294967306", false, 0},
    };
    for (const Case& c : longCases)
    {
        LONG v = 99;
        EXPECT_EQ(SignedValueStrToLONG(c.text, &v) == oms_kolm_bool_true, c.ok) << c.text;
        EXPECT_EQ(v, static_cast<LONG>(c.value)) << c.text;
    }
    // 65546 is 65536 + 10, so cutting a parsed LONG to 16 bits without a range check would give
    // 10.
    const Case shortCases[] = {
        {"32767", true, 32767}, {"32768", false, 0}, {"-32768", true, -32768},
        {"-32769", false, 0},   {"65546", false, 0},
    };
    for (const Case& c : shortCases)
    {
        short v = 99;
        EXPECT_EQ(SignedValueStrToSHORT(c.text, &v) == oms_kolm_bool_true, c.ok) << c.text;
        EXPECT_EQ(v, static_cast<short>(c.value)) << c.text;
    }
    // Digits of both cases are accepted. 100000000 needs 33 bits and would be cut to 0, so the
    // flag is what tells it from a real zero.
    const Case hexCases[] = {
        {"FFFFFFFF", true, 0xFFFFFFFFLL},
        {"100000000", false, 0},
        {"0aFf", true, 0x0AFF},
        {"0g", false, 0},
    };
    for (const Case& c : hexCases)
    {
        DWORD v = 99;
        EXPECT_EQ(HexValueStrToDWORD(c.text, &v) == oms_kolm_bool_true, c.ok) << c.text;
        EXPECT_EQ(v, static_cast<DWORD>(c.value)) << c.text;
    }
}

// The limit follows from the field width: 255 fills one byte, 256 needs a second. On refusal the
// field keeps its old bytes, unlike the number parsers, which store 0.
TEST_F(FormatDbh, TextToFieldRefusesNumbersWiderThanTheField)
{
    struct Case
    {
        const char* text;
        WORD width;
        bool ok;
    };
    const Case cases[] = {{"255", 1, true},       {"256", 1, false},     {"65535", 2, true},
                          {"65536", 2, false},    {"16777215", 3, true}, {"16777216", 3, false},
                          {"4294967295", 4, true}};
    for (const Case& c : cases)
    {
        Bytes field(c.width, 0xEE);
        EXPECT_EQ(ValueStrToChar(c.text, field.data(), c.width) == oms_kolm_bool_true, c.ok) << c.text;
        if (!c.ok)
        {
            EXPECT_EQ(field, Bytes(c.width, 0xEE)) << "a refused text leaves the field " << c.text;
        }
    }
    // One byte goes to the sign, so width n leaves n - 1 bytes of magnitude: 255 at width 2, 65535
    // at width 3, 16777215 at width 4. The limits are the same for both signs.
    const Case signedCases[] = {{"255", 2, true},      {"-255", 2, true},   {"256", 2, false},
                                {"-65535", 3, true},   {"70000", 3, false}, {"-16777215", 4, true},
                                {"16777216", 4, false}};
    for (const Case& c : signedCases)
    {
        Bytes field(c.width, 0xEE);
        EXPECT_EQ(SignedValueStrToChar(c.text, field.data(), c.width) == oms_kolm_bool_true, c.ok) << c.text;
        if (!c.ok)
        {
            EXPECT_EQ(field, Bytes(c.width, 0xEE)) << c.text;
        }
    }
}

// Text that means zero has one stored form, a plus sign followed by zero bytes, whatever sign was
// typed. Without this, equal values would differ when fields are compared byte by byte.
TEST_F(FormatDbh, SignedZeroIsWrittenWithPlus)
{
    for (const char* text : {"0", "+0", "-0", "-", "+", "-000"})
    {
        for (WORD width : {WORD(2), WORD(3), WORD(4)})
        {
            Bytes field(width, 0xEE);
            ASSERT_EQ(SignedValueStrToChar(text, field.data(), width), oms_kolm_bool_true) << text;
            Bytes zero(width, 0);
            zero[0] = '+';
            EXPECT_EQ(field, zero) << text << " at width " << width;
            char back[16];
            ASSERT_TRUE(SignedValueCharToStr(field.data(), width, back));
            EXPECT_STREQ(back, "0") << text;
        }
    }
}

// The first byte is '+' or '-', the rest is the magnitude, high byte first. The LONG conversion
// cuts the magnitude to the width and keeps the sign: 70000 is 0x11170, two bytes keep 0x1170, and
// the field reads back as -4464.
TEST_F(FormatDbh, SignedValuesUseSignAndMagnitude)
{
    struct Case
    {
        LONG value;
        WORD width;
        Bytes bytes;
        const char* text; // what the bytes read back as
    };
    const Case cases[] = {
        {0, 3, {'+', 0, 0}, "0"},
        {-1, 3, {'-', 0, 1}, "-1"},
        {-70000, 3, {'-', 0x11, 0x70}, "-4464"},
        {300, 2, {'+', 0x2C}, "44"},
        {INT_MIN, 4, {'-', 0, 0, 0}, "0"},
        {-8388607, 4, {'-', 0x7F, 0xFF, 0xFF}, "-8388607"},
    };
    for (const Case& c : cases)
    {
        Bytes field(c.width, 0);
        EXPECT_TRUE(SignedValueLONG_ToChar(c.value, field.data(), c.width));
        EXPECT_EQ(field, c.bytes) << c.value;
        char text[16];
        EXPECT_TRUE(SignedValueCharToStr(field.data(), c.width, text));
        EXPECT_STREQ(text, c.text);
    }
    char text[16];
    // The magnitude of INT_MIN does not fit a LONG, so negating the value first would overflow;
    // the text must still be exact.
    SignedValueLONG_ToStr(INT_MIN, text);
    EXPECT_STREQ(text, "-2147483648");
    // A field may hold a minus with zero magnitude, as the cut INT_MIN above does. It reads back
    // as plain 0.
    const BYTE minusZero[] = {'-', 0, 0};
    EXPECT_TRUE(SignedValueCharToStr(minusZero, 3, text));
    EXPECT_STREQ(text, "0");

    // The check needs a sign byte and a length that leaves room for a magnitude: length 1 has
    // none, and 5 is beyond the four bytes a signed field may have. The digit '0' is not a sign.
    const BYTE plus[] = {'+', 0}, minus[] = {'-', 0}, other[] = {'0', 0};
    EXPECT_TRUE(CheckSignedValue(plus, 2));
    EXPECT_TRUE(CheckSignedValue(minus, 2));
    EXPECT_FALSE(CheckSignedValue(other, 2));
    EXPECT_FALSE(CheckSignedValue(plus, 1));
    EXPECT_FALSE(CheckSignedValue(plus, 5));
}

// A width outside the allowed range makes the call return false and log the condition that failed,
// word for word; changing a condition's wording breaks this test.
TEST_F(FormatDbh, WidthPreconditionsAreRaisedWithTheirTexts)
{
    BYTE field[8] = {};
    DWORD v = 0;
    LONG l = 0;
    char text[40] = "untouched";
    EXPECT_FALSE(ValueCharToDWORD(field, 5, &v));
    EXPECT_TRUE(LogHas("value_len <= 4"));
    EXPECT_FALSE(SignedValueCharToLONG(field, 5, &l));
    EXPECT_TRUE(LogHas("signed_value_len <= 4"));
    EXPECT_FALSE(SignedValueLONG_ToChar(1, field, 1));
    EXPECT_TRUE(LogHas("signed_value_len > 1"));
    // The array has 8 bytes, so the length of 17 must be refused before any byte is read. The text
    // buffer must stay as it was.
    EXPECT_FALSE(ParameterCharToStr(field, 17, text));
    EXPECT_TRUE(LogHas("(parameter_len > 0) && (parameter_len <= 16)"));
    EXPECT_STREQ(text, "untouched");
    EXPECT_FALSE(ParameterStrToChar("00", field, 0));
    EXPECT_TRUE(LogHas("parameter_len > 0"));
}

// Reading keeps trailing blanks and stops at the first zero byte. Writing fills the rest of the
// field with zero bytes, cuts text that is too long, and adds no terminator when the field is
// full.
TEST_F(FormatDbh, AsciiFieldsAreBlankPaddedWithoutTerminator)
{
    char text[16];
    const BYTE r1a[] = {'R', '1', 'A', ' ', ' ', ' ', ' '};
    AsciiCharToStr(r1a, 7, text);
    EXPECT_STREQ(text, "R1A    ");
    // A zero first byte marks the field as undefined, whatever follows it, and it reads as empty
    // text.
    const BYTE undefined[] = {0, 'X', 'Y'};
    AsciiCharToStr(undefined, 3, text);
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(IsDefinedAscii(undefined));
    EXPECT_TRUE(IsDefinedAscii(r1a));
    const BYTE inner[] = {'A', 0, 'B'};
    AsciiCharToStr(inner, 3, text);
    EXPECT_STREQ(text, "A");

    Bytes field(5, 0xEE);
    AsciiStrToChar("", field.data(), 5);
    EXPECT_EQ(field, Bytes(5, 0));
    AsciiStrToChar("AB", field.data(), 5);
    EXPECT_EQ(field, (Bytes{'A', 'B', 0, 0, 0}));
    AsciiStrToChar("ABCDEFG", field.data(), 5);
    EXPECT_EQ(field, (Bytes{'A', 'B', 'C', 'D', 'E'}));
    // With length 0 nothing is written, so the 'A' of the previous call is still there.
    AsciiStrToChar("Z", field.data(), 0);
    EXPECT_EQ(field[0], 'A');
}

// The result is true for legal and illegal bytes alike; the log is the sole sign of an illegal
// one, and it is written while traces are on.
TEST_F(FormatDbh, CheckAsciiLogsEveryIllegalByteAndNeverRefuses)
{
    const BYTE legal[] = {0, ' ', '!', '#', '?', 'A', 'Z', '_', '0'};
    const BYTE illegal[] = {'a', 'z', 0x07, 0xE9, '"', '@', '['};
    EnableTraces(0);
    EXPECT_TRUE(CheckAscii(illegal, sizeof illegal));
    EXPECT_FALSE(LogHas("Illegal ASCII char"));
    EnableTraces(1);
    // The legal bytes must be checked before the illegal ones, since the illegal ones leave the
    // very message whose absence is expected here.
    EXPECT_TRUE(CheckAscii(legal, sizeof legal));
    EXPECT_FALSE(LogHas("Illegal ASCII char"));
    EXPECT_TRUE(CheckAscii(illegal, sizeof illegal));
    EnableTraces(0);
    // Printable bytes appear as themselves, while 0x07 and 0xE9 appear as hex codes.
    for (const char* expected : {"CheckAscii: a", "CheckAscii: z", "CheckAscii: 0x07", "CheckAscii: 0xE9",
                                 "CheckAscii: \"", "CheckAscii: @", "CheckAscii: ["})
        EXPECT_TRUE(LogHas(std::string("Illegal ASCII char in ") + expected)) << expected;
}

// Bytes are year, month, day, with years 0 to 99. The day is checked against 31 without regard to
// the month, so 31 February passes. All zeros is accepted as no date, although month 0 or day 0 is
// refused elsewhere.
TEST_F(FormatDbh, DatesAndTimes)
{
    struct DateCase
    {
        BYTE b[3];
        bool valid;
    };
    const DateCase dates[] = {{{0, 0, 0}, true},    {{99, 12, 31}, true}, {{0, 1, 1}, true},
                              {{100, 1, 1}, false}, {{24, 2, 31}, true},  {{24, 13, 1}, false},
                              {{24, 0, 1}, false},  {{24, 1, 0}, false},  {{24, 1, 32}, false},
                              {{0x80, 1, 1}, false}};
    for (const DateCase& c : dates)
        EXPECT_EQ(CheckDate(c.b) == oms_kolm_bool_true, c.valid) << int(c.b[0]) << "/" << int(c.b[1]);

    char text[8];
    const BYTE d[] = {1, 2, 30};
    DateCharToStr(d, text);
    EXPECT_STREQ(text, "010230");
    const BYTE none[] = {0, 0, 0};
    DateCharToStr(none, text);
    EXPECT_STREQ(text, "000000");
    BYTE out[3] = {9, 9, 9};
    DateStrToChar("991231", out);
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{99, 12, 31}));
    // Letters in the year give an all-zero date. The array still holds 99, 12, 31, so the zeros
    // prove an overwrite.
    DateStrToChar("AB0000", out);
    EXPECT_EQ(Bytes(out, out + 3), (Bytes{0, 0, 0}));

    struct TimeCase
    {
        BYTE b[2];
        bool valid;
    };
    // Midnight is two zero bytes and a valid time, so zero cannot stand for a missing time.
    const TimeCase times[] = {
        {{0, 0}, true}, {{23, 59}, true}, {{24, 0}, false}, {{0, 60}, false}, {{0xFF, 0}, false}};
    for (const TimeCase& c : times)
        EXPECT_EQ(CheckTime(c.b) == oms_kolm_bool_true, c.valid) << int(c.b[0]) << ":" << int(c.b[1]);
    const BYTE t[] = {7, 5};
    TimeCharToStr(t, text);
    EXPECT_STREQ(text, "0705");
    const BYTE midnight[] = {0, 0};
    TimeCharToStr(midnight, text);
    EXPECT_STREQ(text, "0000");
    BYTE tout[2] = {};
    TimeStrToChar("2359", tout);
    EXPECT_EQ(Bytes(tout, tout + 2), (Bytes{23, 59}));
}

// An id is two letters and four decimal digits packed two to a byte, so "1970" becomes 0x19 0x70.
// Text that starts with '0' gives four zero bytes, which read back as "000000" but fail the check.
TEST_F(FormatDbh, ParameterIds)
{
    BYTE id[4] = {9, 9, 9, 9};
    ParameterIdStrToChar("RX0001", id);
    EXPECT_EQ(Bytes(id, id + 4), (Bytes{'R', 'X', 0x00, 0x01}));
    char text[8];
    ParameterIdCharToStr(id, text);
    EXPECT_STREQ(text, "RX0001");
    ParameterIdStrToChar("TB1970", id);
    EXPECT_EQ(Bytes(id, id + 4), (Bytes{'T', 'B', 0x19, 0x70}));
    ParameterIdStrToChar("0X1234", id);
    EXPECT_EQ(Bytes(id, id + 4), (Bytes{0, 0, 0, 0}));
    ParameterIdCharToStr(id, text);
    EXPECT_STREQ(text, "000000");

    struct Case
    {
        BYTE b[4];
        bool valid;
    };
    // 0x0A and 0xA1 each contain a half byte above 9, which is no decimal digit. The letters are
    // checked by position: 'A' is refused in either place.
    const Case cases[] = {{{0, 0, 0, 0}, false},           {{'R', 'X', 0x00, 0x01}, true},
                          {{'E', 'B', 0x99, 0x99}, true},  {{'A', 'X', 0x00, 0x01}, false},
                          {{'R', 'A', 0x00, 0x01}, false}, {{'R', 'X', 0x0A, 0x01}, false},
                          {{'R', 'X', 0x00, 0xA1}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CheckParameterId(c.b) == oms_kolm_bool_true, c.valid) << c.b[0] << c.b[1];
}

// An item id is a letter and one number byte. An S number above 255 is stored under 'T' less 256:
// S0300 becomes 'T', 44, while S0600 leaves 344 and is refused.
TEST_F(FormatDbh, UnitItemIds)
{
    struct Case
    {
        const char* text;
        bool ok;
        Bytes bytes;
    };
    // The letter is written before the number is checked, so a refusal changes the field. A number
    // that is too large leaves the second byte alone, a malformed one sets it to 0.
    const Case cases[] = {
        {"S0300", true, {'T', 44}}, {"M0300", false, {'M', 0xEE}}, {"0abcd", true, {0, 0}},
        {"M0007", true, {'M', 7}},  {"P0255", true, {'P', 255}},   {"S0600", false, {'T', 0xEE}},
        {"C00x1", false, {'C', 0}},
    };
    for (const Case& c : cases)
    {
        Bytes id(2, 0xEE);
        EXPECT_EQ(RuItemIdStrToChar(c.text, id.data()) == oms_kolm_bool_true, c.ok) << c.text;
        EXPECT_EQ(id, c.bytes) << c.text;
    }
    char text[8];
    const BYTE m7[] = {'M', 7};
    RuItemIdCharToStr(m7, text);
    EXPECT_STREQ(text, "M0007");
    const BYTE t255[] = {'T', 255};
    RuItemIdCharToStr(t255, text);
    EXPECT_STREQ(text, "T0255");
    // A zero letter means no id; the number byte is then ignored.
    const BYTE none[] = {0, 5};
    RuItemIdCharToStr(none, text);
    EXPECT_STREQ(text, "00000");
    for (BYTE letter : {BYTE(0), BYTE('C'), BYTE('M'), BYTE('P'), BYTE('S'), BYTE('T')})
    {
        const BYTE id[] = {letter, 200};
        EXPECT_TRUE(CheckRU_ItemId(id)) << letter;
    }
    const BYTE bad[] = {'X', 1};
    EXPECT_FALSE(CheckRU_ItemId(bad));
}

// Writing gives lower case, reading takes both cases, and each byte is two digits.
TEST_F(FormatDbh, ParametersAreLowerCaseHexPairs)
{
    char text[40];
    const BYTE bytes[] = {0x0A, 0xFF};
    EXPECT_TRUE(ParameterCharToStr(bytes, 2, text));
    EXPECT_STREQ(text, "0aff");
    BYTE field[2] = {};
    EXPECT_TRUE(ParameterStrToChar("0AfF", field, 2));
    EXPECT_EQ(Bytes(field, field + 2), (Bytes{0x0A, 0xFF}));
    BYTE kept[2] = {0x11, 0x22};
    EXPECT_FALSE(ParameterStrToChar("0g11", kept, 2));
    EXPECT_EQ(Bytes(kept, kept + 2), (Bytes{0x11, 0x22}));
    // Pairs are stored as they are parsed: "ab" is already written when "zz" is refused. After a
    // failure the field may therefore be partly new.
    BYTE partial[2] = {0x11, 0x22};
    EXPECT_FALSE(ParameterStrToChar("abzz", partial, 2));
    EXPECT_EQ(Bytes(partial, partial + 2), (Bytes{0xAB, 0x22}));
}

} // namespace
