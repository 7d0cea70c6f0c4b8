// The field encodings. The conversions and checks that reading a text IDB makes for every field
// (ValueCharToDWORD, the signed value, ASCII, date, time, parameter id and RU item id checks) keep no
// trace frame of their own: the element's frame records the call, and a fault raised in them ends at
// that frame's exit.
#include "kolm/dbh/format_dbh.h"

#include "kolm/dbh/format_core.h"
#include "kolm/dbh/dbh_trace.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

using namespace dbh_core;

namespace
{

// Two decimal digits at least, as the date and time texts have them.
char* PutTwoDigits(BYTE b, char* out)
{
    if (b < 10)
        *out++ = '0';
    return out + UnsignedToText(b, out);
}

} // namespace

// ---------------------------------------------------------------------------------------------- Value

bool ValueCharToDWORD(const BYTE* field, WORD value_len, DWORD* value)
{
    if (!VELK_REQUIRE(value_len <= 4))
        return false;
    *value = BytesToDWORD(field, value_len);
    return true;
}

void ValueDWORD_ToChar(DWORD value, BYTE* field, WORD width)
{
    VELK_TRACE_FUNCTION("ValueDWORD_ToChar()");
    DWORDToBytes(value, field, width);
    VELK_RETURN();
}

void ValueDWORD_ToStr(DWORD value, char* text)
{
    VELK_TRACE_FUNCTION("ValueDWORD_ToStr()");
    UnsignedToText(value, text);
    VELK_RETURN();
}

OMS_kolm_bool_type ValueStrToDWORD(const char* text, DWORD* value)
{
    VELK_TRACE_FUNCTION("ValueStrToDWORD()");
    VELK_RETURN(ParseUnsigned(text, value) ? oms_kolm_bool_true : oms_kolm_bool_false);
}

bool ValueCharToStr(const BYTE* field, WORD width, char* text)
{
    VELK_TRACE_FUNCTION("ValueCharToStr()");
    DWORD value = 0;
    if (!ValueCharToDWORD(field, width, &value) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    UnsignedToText(value, text);
    VELK_RETURN(true);
}

OMS_kolm_bool_type ValueStrToChar(const char* text, BYTE* field, WORD width)
{
    VELK_TRACE_FUNCTION("ValueStrToChar()");
    DWORD value = 0;
    // A number wider than its field is refused rather than cut, so a typo never stores another value.
    if (!ParseUnsigned(text, &value) || !FitsWidth(value, width))
        VELK_RETURN(oms_kolm_bool_false);
    DWORDToBytes(value, field, width);
    VELK_RETURN(oms_kolm_bool_true);
}

// ---------------------------------------------------------------------------------------- SignedValue

bool SignedValueCharToLONG(const BYTE* field, WORD signed_value_len, LONG* value)
{
    VELK_TRACE_FUNCTION("SignedValueCharToLONG()");
    if (!VELK_REQUIRE(signed_value_len <= 4) || !VELK_REQUIRE(signed_value_len > 1))
        DBH_FAILURE_RETURN(false);
    const DWORD magnitude = BytesToDWORD(field + 1, static_cast<WORD>(signed_value_len - 1));
    *value = (field[0] == '-') ? static_cast<LONG>(0u - magnitude) : static_cast<LONG>(magnitude);
    VELK_RETURN(true);
}

bool SignedValueLONG_ToChar(LONG value, BYTE* field, WORD signed_value_len)
{
    VELK_TRACE_FUNCTION("SignedValueLONG_ToChar()");
    if (!VELK_REQUIRE(signed_value_len <= 4) || !VELK_REQUIRE(signed_value_len > 1))
        DBH_FAILURE_RETURN(false);
    // Negated on the unsigned magnitude: the smallest LONG has no positive counterpart.
    DWORD magnitude = static_cast<DWORD>(value);
    if (value < 0)
    {
        field[0] = '-';
        magnitude = 0u - magnitude;
    }
    else
    {
        field[0] = '+';
    }
    for (int i = signed_value_len - 1; i >= 1; --i)
    {
        field[i] = static_cast<BYTE>(magnitude & 0xFF);
        magnitude >>= 8;
    }
    VELK_RETURN(true);
}

void SignedValueLONG_ToStr(LONG value, char* text)
{
    VELK_TRACE_FUNCTION("SignedValueLONG_ToStr()");
    DWORD magnitude = static_cast<DWORD>(value);
    if (value < 0)
    {
        *text++ = '-';
        magnitude = 0u - magnitude;
    }
    UnsignedToText(magnitude, text);
    VELK_RETURN();
}

OMS_kolm_bool_type SignedValueStrToLONG(const char* text, LONG* value)
{
    VELK_TRACE_FUNCTION("SignedValueStrToLONG()");
    DWORD magnitude = 0;
    bool negative = false;
    const bool ok = ParseSigned(text, static_cast<DWORD>(INT32_MAX), &magnitude, &negative);
    *value = negative ? static_cast<LONG>(0u - magnitude) : static_cast<LONG>(magnitude);
    VELK_RETURN(ok ? oms_kolm_bool_true : oms_kolm_bool_false);
}

OMS_kolm_bool_type SignedValueStrToSHORT(const char* text, short* value)
{
    VELK_TRACE_FUNCTION("SignedValueStrToSHORT()");
    DWORD magnitude = 0;
    bool negative = false;
    const bool ok = ParseSigned(text, 32767u, &magnitude, &negative);
    *value = negative ? static_cast<short>(-static_cast<int>(magnitude)) : static_cast<short>(magnitude);
    VELK_RETURN(ok ? oms_kolm_bool_true : oms_kolm_bool_false);
}

bool SignedValueCharToStr(const BYTE* field, WORD width, char* text)
{
    VELK_TRACE_FUNCTION("SignedValueCharToStr()");
    LONG value = 0;
    if (!SignedValueCharToLONG(field, width, &value) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    SignedValueLONG_ToStr(value, text);
    VELK_RETURN(true);
}

OMS_kolm_bool_type SignedValueStrToChar(const char* text, BYTE* field, WORD width)
{
    if (!VELK_REQUIRE_TEXT(width <= 4, "signed_value_len <= 4") ||
        !VELK_REQUIRE_TEXT(width > 1, "signed_value_len > 1"))
        return oms_kolm_bool_false;
    DWORD magnitude = 0;
    bool negative = false;
    if (!ParseSigned(text, static_cast<DWORD>(INT32_MAX), &magnitude, &negative))
        return oms_kolm_bool_false;
    // The magnitude has width-1 bytes; a larger one is refused rather than cut.
    if (!FitsWidth(magnitude, static_cast<WORD>(width - 1)))
        return oms_kolm_bool_false;
    // Zero has one form, also when its text was "-0" or a lone "-".
    field[0] = negative && magnitude != 0 ? '-' : '+';
    DWORDToBytes(magnitude, field + 1, static_cast<WORD>(width - 1));
    return oms_kolm_bool_true;
}

OMS_kolm_bool_type CheckSignedValue(const BYTE* field, WORD width)
{
    const bool ok = width >= 2 && width <= 4 && (field[0] == '+' || field[0] == '-');
    return ok ? oms_kolm_bool_true : oms_kolm_bool_false;
}

// ---------------------------------------------------------------------------------------------- Ascii

void AsciiCharToStr(const BYTE* field, WORD width, char* text)
{
    // Asked for every text field of every unit a list shows; it cannot fail, so inside a caller's frame
    // and with no error pending it runs without a frame of its own.
    const auto copy = [field, width, text]
    {
        WORD n = 0;
        while (n < width && field[n] != 0)
        {
            text[n] = static_cast<char>(field[n]);
            ++n;
        }
        text[n] = '\0';
    };
    if (velk::InsideSoundFrame())
    {
        copy();
        return;
    }
    VELK_TRACE_FUNCTION("AsciiCharToStr()");
    copy();
    VELK_RETURN();
}

void AsciiStrToChar(const char* text, BYTE* field, WORD width)
{
    VELK_TRACE_FUNCTION("AsciiStrToChar()");
    WORD n = 0;
    while (n < width && text[n] != '\0')
    {
        field[n] = static_cast<BYTE>(text[n]);
        ++n;
    }
    if (n < width)
        memset(field + n, 0, width - n);
    VELK_RETURN();
}

OMS_kolm_bool_type IsDefinedAscii(const BYTE* field)
{
    VELK_TRACE_FUNCTION("IsDefinedAscii()");
    VELK_RETURN(field[0] != 0 ? oms_kolm_bool_true : oms_kolm_bool_false);
}

bool IsLegalAsciiChar(BYTE ch)
{
    return ch == 0 || ch == ' ' || ch == '!' || (ch >= '#' && ch <= '?') || (ch >= 'A' && ch <= 'Z') ||
           ch == '_';
}

OMS_kolm_bool_type CheckAscii(const BYTE* field, WORD width)
{
    if (ErrorHandlerExists() && TracesEnabled())
    {
        for (WORD i = 0; i < width; ++i)
        {
            const BYTE ch = field[i];
            if (IsLegalAsciiChar(ch))
                continue;
            // Control and high bytes are logged as hex so that the log line stays readable text.
            if (ch > 0x20 && ch < 0x7F)
                LogErrorWithOnlyMsg(BuildString("Illegal ASCII char in CheckAscii: %c", ch));
            else
                LogErrorWithOnlyMsg(BuildString("Illegal ASCII char in CheckAscii: 0x%02X", ch));
        }
    }
    return oms_kolm_bool_true;
}

// -------------------------------------------------------------------------------------- Date and Time

void DateCharToStr(const BYTE* date, char* text)
{
    // Asked for both dates of every unit a list shows; it cannot fail, so inside a caller's frame and
    // with no error pending it runs without a frame of its own.
    const auto write = [date, text]
    {
        if (date[0] == 0 && date[1] == 0 && date[2] == 0)
        {
            strcpy(text, "000000");
            return;
        }
        char* p = text;
        for (int i = 0; i < 3; ++i)
            p = PutTwoDigits(date[i], p);
    };
    if (velk::InsideSoundFrame())
    {
        write();
        return;
    }
    VELK_TRACE_FUNCTION("DateCharToStr()");
    write();
    VELK_RETURN();
}

namespace
{

// Parses the two characters at text[2*group] as a decimal number; a group that is no number gives 0.
BYTE TwoCharGroup(const char* text, size_t length, int group)
{
    char buf[3] = {};
    for (size_t k = 0; k < 2; ++k)
    {
        const size_t at = static_cast<size_t>(group) * 2 + k;
        if (at >= length)
            break;
        buf[k] = text[at];
    }
    DWORD v = 0;
    ParseUnsigned(buf, &v);
    return static_cast<BYTE>(v & 0xFF);
}

bool InRangeSigned(BYTE b, int low, int high)
{
    const int v = static_cast<signed char>(b);
    return v >= low && v <= high;
}

} // namespace

void DateStrToChar(const char* text, BYTE* date)
{
    if (strcmp(text, "000000") == 0)
    {
        date[0] = date[1] = date[2] = 0;
        return;
    }
    const size_t length = strlen(text);
    for (int i = 0; i < 3; ++i)
        date[i] = TwoCharGroup(text, length, i);
}

OMS_kolm_bool_type CheckDate(const BYTE* date)
{
    if (date[0] == 0 && date[1] == 0 && date[2] == 0)
        return oms_kolm_bool_true;
    const bool ok =
        InRangeSigned(date[0], 0, 99) && InRangeSigned(date[1], 1, 12) && InRangeSigned(date[2], 1, 31);
    return ok ? oms_kolm_bool_true : oms_kolm_bool_false;
}

void TimeCharToStr(const BYTE* time, char* text)
{
    VELK_TRACE_FUNCTION("TimeCharToStr()");
    if (time[0] == 0 && time[1] == 0)
    {
        strcpy(text, "0000");
        VELK_RETURN();
    }
    char* p = text;
    for (int i = 0; i < 2; ++i)
        p = PutTwoDigits(time[i], p);
    VELK_RETURN();
}

void TimeStrToChar(const char* text, BYTE* time)
{
    if (strcmp(text, "0000") == 0)
    {
        time[0] = time[1] = 0;
        return;
    }
    const size_t length = strlen(text);
    for (int i = 0; i < 2; ++i)
        time[i] = TwoCharGroup(text, length, i);
}

OMS_kolm_bool_type CheckTime(const BYTE* time)
{
    const bool ok = InRangeSigned(time[0], 0, 23) && InRangeSigned(time[1], 0, 59);
    return ok ? oms_kolm_bool_true : oms_kolm_bool_false;
}

// ---------------------------------------------------------------------------------------- ParameterId

void ParameterIdCharToStr(const BYTE* id, char* text)
{
    VELK_TRACE_FUNCTION("ParameterIdCharToStr()");
    if (id[0] == 0)
    {
        strcpy(text, "000000");
        VELK_RETURN();
    }
    char* p = text;
    *p++ = static_cast<char>(id[0]);
    *p++ = static_cast<char>(id[1]);
    for (int i = 2; i < 4; ++i)
    {
        p += UnsignedToText(id[i] >> 4, p);
        p += UnsignedToText(id[i] & 0x0F, p);
    }
    VELK_RETURN();
}

void ParameterIdStrToChar(const char* text, BYTE* id)
{
    if (text[0] == '0')
    {
        memset(id, 0, 4);
        return;
    }
    const size_t length = strlen(text);
    int digit[4] = {};
    for (int k = 0; k < 4; ++k)
    {
        const size_t at = static_cast<size_t>(k) + 2;
        char one[2] = {at < length ? text[at] : '\0', '\0'};
        DWORD magnitude = 0;
        bool negative = false;
        if (ParseSigned(one, 32767u, &magnitude, &negative))
            digit[k] = static_cast<int>(magnitude);
    }
    id[0] = static_cast<BYTE>(length > 0 ? text[0] : 0);
    id[1] = static_cast<BYTE>(length > 1 ? text[1] : 0);
    id[2] = static_cast<BYTE>(16 * digit[0] + digit[1]);
    id[3] = static_cast<BYTE>(16 * digit[2] + digit[3]);
}

OMS_kolm_bool_type CheckParameterId(const BYTE* id)
{
    if (id[0] == 0 && id[1] == 0 && id[2] == 0 && id[3] == 0)
        return oms_kolm_bool_false;
    const bool first = id[0] != 0 && strchr("EOPRT", id[0]) != nullptr;
    const bool second = id[1] != 0 && strchr("BCDEMPTX", id[1]) != nullptr;
    const bool digits = (id[2] >> 4) <= 9 && (id[2] & 0x0F) <= 9 && (id[3] >> 4) <= 9 && (id[3] & 0x0F) <= 9;
    return first && second && digits ? oms_kolm_bool_true : oms_kolm_bool_false;
}

// ---------------------------------------------------------------------------------------- RU_ItemId

void RuItemIdCharToStr(const BYTE* id, char* text)
{
    VELK_TRACE_FUNCTION("RuItemIdCharToStr()");
    if (id[0] == 0)
    {
        strcpy(text, "00000");
        VELK_RETURN();
    }
    text[0] = static_cast<char>(id[0]);
    const BYTE n = id[1];
    text[1] = static_cast<char>('0' + n / 1000);
    text[2] = static_cast<char>('0' + (n / 100) % 10);
    text[3] = static_cast<char>('0' + (n / 10) % 10);
    text[4] = static_cast<char>('0' + n % 10);
    text[5] = '\0';
    VELK_RETURN();
}

OMS_kolm_bool_type RuItemIdStrToChar(const char* text, BYTE* id)
{
    if (text[0] == '0')
    {
        id[0] = id[1] = 0;
        return oms_kolm_bool_true;
    }
    id[0] = static_cast<BYTE>(text[0]);
    char digits[5] = {};
    if (text[0] != '\0')
        strncpy(digits, text + 1, 4);
    DWORD number = 0;
    const bool ok = ParseUnsigned(digits, &number);
    if (id[0] == 'S' && number > 255)
    {
        id[0] = 'T';
        number -= 256;
    }
    if (number > 255)
        return oms_kolm_bool_false;
    id[1] = static_cast<BYTE>(number);
    return ok ? oms_kolm_bool_true : oms_kolm_bool_false;
}

OMS_kolm_bool_type CheckRU_ItemId(const BYTE* id)
{
    const bool ok =
        id[0] == 0 || id[0] == 'C' || id[0] == 'M' || id[0] == 'P' || id[0] == 'S' || id[0] == 'T';
    return ok ? oms_kolm_bool_true : oms_kolm_bool_false;
}

// ------------------------------------------------------------------------------------------ Parameter

bool ParameterCharToStr(const BYTE* field, WORD parameter_len, char* text)
{
    VELK_TRACE_FUNCTION("ParameterCharToStr()");
    if (!VELK_REQUIRE((parameter_len > 0) && (parameter_len <= 16)))
        DBH_FAILURE_RETURN(false);
    static const char digits[] = "0123456789abcdef";
    for (WORD i = 0; i < parameter_len; ++i)
    {
        text[2 * i] = digits[field[i] >> 4];
        text[2 * i + 1] = digits[field[i] & 0x0F];
    }
    text[2 * parameter_len] = '\0';
    VELK_RETURN(true);
}

OMS_kolm_bool_type ParameterStrToChar(const char* text, BYTE* field, WORD parameter_len)
{
    VELK_TRACE_FUNCTION("ParameterStrToChar()");
    if (!VELK_REQUIRE(parameter_len > 0))
        DBH_FAILURE_RETURN(oms_kolm_bool_false);
    const size_t length = strlen(text);
    bool ok = true;
    for (WORD i = 0; i < parameter_len && ok; ++i)
    {
        char group[3] = {};
        for (size_t k = 0; k < 2; ++k)
        {
            const size_t at = 2 * static_cast<size_t>(i) + k;
            if (at < length)
                group[k] = text[at];
        }
        DWORD v = 0;
        ok = ParseHex(group, &v);
        if (ok)
            field[i] = static_cast<BYTE>(v & 0xFF);
    }
    VELK_RETURN(ok ? oms_kolm_bool_true : oms_kolm_bool_false);
}

OMS_kolm_bool_type HexValueStrToDWORD(const char* text, DWORD* value)
{
    VELK_TRACE_FUNCTION("HexValueStrToDWORD()");
    VELK_RETURN(ParseHex(text, value) ? oms_kolm_bool_true : oms_kolm_bool_false);
}
