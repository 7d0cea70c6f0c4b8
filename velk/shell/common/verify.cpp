/*
 * Decides whether a text has a wanted form by comparing its characters with fixed ranges,
 * independent of the locale. The single-character tests are handed to Leading, which applies one
 * of them to a fixed number of leading characters. The hardware revision and product number checks
 * build on these prefix tests: they cut off each part they recognise and accept when nothing is
 * left over. File paths and mount roots are answered by asking the system. No state is kept
 * between calls.
 */
#include "velk/shell/common/verify.h"
#include "platform/core/file.h"

#include "velk/resources/command_ids.h"

#include <cstdio>
#include <mntent.h>
#include <string>

namespace
{

bool Leading(const CString& text, int count, bool (*test)(char))
{
    // Must come before the loop, which indexes up to `count` without looking at the length again.
    if (text.GetLength() < count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!test(text[i]))
            return false;
    return true;
}

bool IsLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// "!", "#" to "?", upper-case letters, "_" and blanks.
bool IsNameCharacter(char c)
{
    // Digits need no test of their own, as they lie between '#' and '?'. IsLetter adds upper case
    // only; IsFreeText adds the lower case itself.
    return c == '!' || (c >= '#' && c <= '?') || IsLetter(c) || c == '_' || IsSpace(c);
}

bool IsSlash(const CString& text, int at)
{
    // The length is tested first, so a text that ends before `at` answers false instead of being
    // read past its end.
    return text.GetLength() > at && text[at] == '/';
}

} // namespace

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsDigitOrLetter(char c)
{
    return IsDigit(c) || IsLetter(c);
}

bool IsSpace(char c)
{
    return c == ' ';
}

bool IsEmpty(const CString& text)
{
    return text.IsEmpty();
}

bool IsTwoDigits(const CString& text)
{
    return Leading(text, 2, IsDigit);
}

bool IsThreeDigits(const CString& text)
{
    return Leading(text, 3, IsDigit);
}

bool IsTwoLetters(const CString& text)
{
    return Leading(text, 2, IsLetter);
}

bool IsThreeLetters(const CString& text)
{
    return Leading(text, 3, IsLetter);
}

bool IsTwoDigitsOrLetters(const CString& text)
{
    return Leading(text, 2, IsDigitOrLetter);
}

bool IsThreeDigitsOrLetters(const CString& text)
{
    return Leading(text, 3, IsDigitOrLetter);
}

bool IsFourDigitsOrLetters(const CString& text)
{
    return Leading(text, 4, IsDigitOrLetter);
}

bool IsFiveDigitsOrLetters(const CString& text)
{
    return Leading(text, 5, IsDigitOrLetter);
}

bool IsFreeText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!IsNameCharacter(text[i]) && !IsLowerLetter(text[i]))
            return false;
    return true;
}

bool IsProductName(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!IsNameCharacter(text[i]))
            return false;
    return true;
}

bool IsSerialNo(const CString& text)
{
    if (text.GetLength() > 13)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char c = text[i];
        if (!IsDigitOrLetter(c) || c == 'I' || c == 'O')
            return false;
    }
    return true;
}

bool IsHardwareRev(const CString& text)
{
    if (text.IsEmpty() || !IsLetter(text[0]))
        return false;
    // The first letter is cut off before the search, so "R1A" keeps its R while "RO1" fails on
    // "O1". The search also covers the part after the slash, which is why "R1A/W" is refused.
    CString rest = text.Mid(1);
    if (rest.FindOneOf("IOPQRW") >= 0)
        return false;
    // The longest form goes first, because the shorter tests ignore what follows: trying two
    // first, "R1AB" would leave "B" and be refused.
    if (IsThreeDigitsOrLetters(rest))
        rest = rest.Mid(3);
    else if (IsTwoDigitsOrLetters(rest))
        rest = rest.Mid(2);
    else if (!rest.IsEmpty() && IsDigitOrLetter(rest[0]))
        rest = rest.Mid(1);
    else
        return false;
    if (rest.IsEmpty())
        return true;
    if (rest[0] != '/')
        return false;
    rest = rest.Mid(1);
    if (IsTwoDigits(rest))
        rest = rest.Mid(2);
    else if (!rest.IsEmpty() && (IsDigit(rest[0]) || IsLetter(rest[0])))
        rest = rest.Mid(1);
    else
        return false;
    // Anything left over refuses the text: "R1A/123" loses "12" and leaves "3".
    return rest.IsEmpty();
}

bool IsProductNo(const CString& text)
{
    CString rest = text;
    // The prefix: digits or letters, one to three, and a slash; the first form that fits is taken.
    if ((IsThreeDigits(rest) || IsThreeLetters(rest)) && IsSlash(rest, 3))
        rest = rest.Mid(4);
    else if ((IsTwoDigits(rest) || IsTwoLetters(rest)) && IsSlash(rest, 2))
        rest = rest.Mid(3);
    else if (!rest.IsEmpty() && (IsDigit(rest[0]) || IsLetter(rest[0])) && IsSlash(rest, 1))
        rest = rest.Mid(2);

    // "AAA 999 99"
    if (!IsThreeLetters(rest) || rest.GetLength() < 10 || !IsSpace(rest[3]) || !IsThreeDigits(rest.Mid(4)) ||
        !IsSpace(rest[7]) || !IsTwoDigits(rest.Mid(8)))
        return false;
    // Ten characters are matched by now: three letters, a blank, three digits, a blank and two
    // digits. For "KRC 131 47012" this leaves "012"; two more digits go, and the remaining "2" is
    // no slash.
    rest = rest.Mid(10);
    if (IsTwoDigits(rest))
        rest = rest.Mid(2);
    else if (!rest.IsEmpty() && IsDigit(rest[0]))
        rest = rest.Mid(1);
    if (rest.IsEmpty())
        return true;
    if (rest[0] != '/')
        return false;
    rest = rest.Mid(1);
    int suffix = 0;
    while (suffix < 5 && suffix < rest.GetLength() && IsDigitOrLetter(rest[suffix]))
        ++suffix;
    // Zero means nothing follows the slash. With "123456" the count stops at 5 while the length is
    // 6, so it is refused.
    return suffix > 0 && suffix == rest.GetLength();
}

bool IsProductionDate(const CString& text)
{
    if (text.GetLength() != 6)
        return false;
    // Positions 2 and 4, the tens of month and day, have narrower ranges and are tested below.
    for (int i : {0, 1, 3, 5})
        if (!IsDigit(text[i]))
            return false;
    if (text[2] != '0' && text[2] != '1')
        return false;
    if (text[4] < '0' || text[4] > '3')
        return false;
    // Only digits reach this arithmetic. "021301" gives month 13 and is refused; "020231" gives
    // month 2, day 31 and passes.
    const int month = (text[2] - '0') * 10 + (text[3] - '0');
    const int day = (text[4] - '0') * 10 + (text[5] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool IsSpareBits(const CString& text)
{
    // Returning here keeps a text that is wrong in both length and digits to one message.
    if (text.GetLength() != 5)
    {
        DisplayUserInfo(velk::resources::IDS_SPARE_BITS_LENGTH, MB_ICONEXCLAMATION);
        return false;
    }
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != '0' && text[i] != '1')
        {
            DisplayUserInfo(velk::resources::IDS_SPARE_BITS_VALUE, MB_ICONEXCLAMATION);
            return false;
        }
    return true;
}

bool IsValidNumber(const CString& text)
{
    bool point = false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const char c = text[i];
        if (c == '-')
        {
            if (i != 0)
                return false;
        }
        else if (c == '.')
        {
            // The test for i == 0 must stay first, as it keeps text[i - 1] from reading before the
            // text.
            if (i == 0 || point || text[i - 1] == '-')
                return false;
            point = true;
        }
        else if (!IsDigit(c))
        {
            return false;
        }
    }
    return true;
}

bool FileExist(const CString& path)
{
    return velk::CanOpenForReading(path.GetString());
}

bool DriveExist(const CString& root)
{
    CString wanted = root;
    // Stops at one character, so "/" stays whole while "/media/card//" becomes "/media/card".
    while (wanted.GetLength() > 1 && wanted[wanted.GetLength() - 1] == '/')
        wanted = wanted.Left(wanted.GetLength() - 1);
    if (wanted.IsEmpty())
        return false;
    std::FILE* const mounts = setmntent("/proc/self/mounts", "r");
    if (mounts == nullptr)
        return false;
    bool found = false;
    while (const mntent* const entry = getmntent(mounts))
        if (wanted.CompareNoCase(entry->mnt_dir) == 0)
        {
            found = true;
            // Leaves by break, not by return, so that endmntent still closes the table.
            break;
        }
    endmntent(mounts);
    return found;
}

bool Variant_Bool_To_Bool(std::int16_t value)
{
    return value != 0;
}
