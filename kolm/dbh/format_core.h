// The untraced cores of the field encodings, shared by format_dbh.cpp and the text field layer so
// that a field line costs one trace frame per operation, not one per helper. Internal to kolm/dbh.
#pragma once

#include "platform/core/win_types.h"

#include <cstring>

namespace dbh_core
{

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decimal digits only; exact 32-bit overflow detection. Empty text gives 0 and true.
inline bool ParseUnsigned(const char* text, DWORD* value)
{
    DWORD v = 0;
    for (const char* p = text; *p; ++p)
    {
        if (!IsDigit(*p))
        {
            *value = 0;
            return false;
        }
        const DWORD d = static_cast<DWORD>(*p - '0');
        if (v > (0xFFFFFFFFu - d) / 10u)
        {
            *value = 0;
            return false;
        }
        v = v * 10u + d;
    }
    *value = v;
    return true;
}

// Optional sign; the magnitude may reach limitPositive, or limitPositive + 1 when negative. The value is
// built on the unsigned magnitude, so the smallest number of the width comes out exact.
inline bool ParseSigned(const char* text, DWORD limitPositive, DWORD* magnitude, bool* negative)
{
    const char* p = text;
    *negative = false;
    if (*p == '-' || *p == '+')
    {
        *negative = (*p == '-');
        ++p;
    }
    const DWORD limit = *negative ? limitPositive + 1u : limitPositive;
    DWORD v = 0;
    for (; *p; ++p)
    {
        if (!IsDigit(*p))
        {
            *magnitude = 0;
            return false;
        }
        const DWORD d = static_cast<DWORD>(*p - '0');
        if (v > (limit - d) / 10u)
        {
            *magnitude = 0;
            return false;
        }
        v = v * 10u + d;
    }
    *magnitude = v;
    return true;
}

inline bool ParseHex(const char* text, DWORD* value)
{
    DWORD v = 0;
    for (const char* p = text; *p; ++p)
    {
        const int d = HexDigit(*p);
        if (d < 0 || (v >> 28) != 0)
        {
            *value = 0;
            return false;
        }
        v = (v << 4) | static_cast<DWORD>(d);
    }
    *value = v;
    return true;
}

inline DWORD BytesToDWORD(const BYTE* field, WORD width)
{
    DWORD v = 0;
    for (WORD i = 0; i < width; ++i)
        v = (v << 8) + field[i];
    return v;
}

inline void DWORDToBytes(DWORD value, BYTE* field, WORD width)
{
    for (int i = static_cast<int>(width) - 1; i >= 0; --i)
    {
        field[i] = static_cast<BYTE>(value & 0xFF);
        value = (i >= static_cast<int>(width) - 4) ? (value >> 8) : 0;
    }
}

// Writes the decimal digits of value and a terminator; answers the number of digits.
inline int UnsignedToText(DWORD value, char* text)
{
    char tmp[12];
    int n = 0;
    do
    {
        tmp[n++] = static_cast<char>('0' + value % 10u);
        value /= 10u;
    } while (value != 0);
    for (int i = 0; i < n; ++i)
        text[i] = tmp[n - 1 - i];
    text[n] = '\0';
    return n;
}

// True when value fits width bytes (any value fits 4 bytes or more).
inline bool FitsWidth(DWORD value, WORD width)
{
    return width >= 4 || (value >> (8u * width)) == 0;
}

} // namespace dbh_core
