/*
 * Moves single fields between a binary image and the lines of a text IDB, and opens, closes and
 * checksums the files around that. A caller prepares a file for reading or writing, runs one field
 * operation after another in file order, and ends with ExitFile. Each field operation takes a mode
 * and passes the same image bytes to a reader or a writer. Readers fetch the next line with
 * content, cut out its token, convert it and check it; writers go the other way and add the label
 * as a comment. Both share the one value buffer in DBH_State(), so its text holds only until the
 * next field.
 */
#include "kolm/dbh/file_bas.h"

#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/file_com.h"
#include "kolm/dbh/format_core.h"
#include "kolm/dbh/format_dbh.h"

#include <cctype>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

constexpr WORD ASCII_CHUNK = 30;
constexpr WORD PARAMETER_CHUNK = 16;
constexpr size_t VALUE_COLUMN = 10;

// The C runtime's white space in the "C" locale: blank, tab, LF, vertical tab, form feed, CR.
inline bool IsSpace(char c)
{
    // Tab to CR are the adjoining codes 9 to 13. Comparing plain chars also works for negative
    // values, which the library's isspace accepts only after a cast to unsigned char.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Appends text to the line being built, never past its room.
inline size_t Append(char* line, size_t at, size_t room, const char* text, size_t length)
{
    // With at 98, room 100 and a length of 5, only 2 characters are copied and 100 is returned; a
    // further call then copies none. The caller must keep at within room and set the terminator
    // itself.
    const size_t n = (at + length < room) ? length : (room > at ? room - at : 0);
    memcpy(line + at, text, n);
    return at + n;
}

// The field line: the value padded to 10 characters, two blanks, "//", a blank and the label. A line
// that would not fit a read line fails the length requirement of FilehFileWriteLine.
bool WriteFieldLine(FilehObj* file, const char* value, const char* label)
{
    char line[2 * MAX_LINE_BUFFER_LENGTH];
    // One byte is held back for the terminator. The buffer is twice a read line, so a label that
    // is too long stays too long here and is refused when written, instead of being cut to a line
    // that looks valid.
    const size_t room = sizeof line - 1;
    size_t at = Append(line, 0, room, value, strlen(value));
    // The value "17" gets 8 blanks, so that "//" starts after 12 characters. A value of 10
    // characters or more gets no padding, only the two blanks of the separator.
    while (at < VALUE_COLUMN)
        line[at++] = ' ';
    at = Append(line, at, room, "  // ", 5);
    at = Append(line, at, room, label, strlen(label));
    line[at] = '\0';
    return FilehFileWriteLine(file, line);
}

bool WriteQuoted(FilehObj* file, const BYTE* data, WORD width, bool continued)
{
    // Room for the opening quote, 30 characters, the closing quote, the dash and the terminator:
    // 34 bytes. The width passed in must therefore not exceed ASCII_CHUNK.
    char line[ASCII_CHUNK + 4];
    line[0] = '"';
    AsciiCharToStr(data, width, line + 1);
    // The closing quote goes where the copied text ends, which may be before width. The dash has
    // to follow the quote directly, because GetAsciiElement looks for it only there.
    size_t at = strlen(line);
    line[at++] = '"';
    if (continued)
        line[at++] = '-';
    line[at] = '\0';
    return FilehFileWriteLine(file, line);
}

// The label line of a long field: a line break of its own (LF alone in the file), then the comment.
bool WriteLongFieldHead(FilehObj* file, const char* label)
{
    char line[2 * MAX_LINE_BUFFER_LENGTH];
    const size_t room = sizeof line - 1;
    // On reading, the break gives an empty line and the label a comment line; GetNonEmptyLine
    // skips both, so the data lines that follow are found without any special case.
    size_t at = Append(line, 0, room, "\n// ", 4);
    at = Append(line, at, room, label, strlen(label));
    line[at] = '\0';
    return FilehFileWriteLine(file, line);
}

bool IsCommentCore(const char* line)
{
    const char* p = line;
    while (*p != '\0' && IsSpace(*p))
        ++p;
    // The second character is looked at only when the first is a slash, so the test never runs
    // past the end of an empty or one-character line.
    return p[0] == '/' && p[1] == '/';
}

bool IsEmptyCore(const char* line)
{
    for (const char* p = line; *p != '\0'; ++p)
    {
        if (!IsSpace(*p))
            return false;
    }
    return true;
}

// Cuts the first token from a line. The token ends at white space, a slash or a dash, and a dash
// there means that the field goes on in the next line: "0A0B-" gives "0A0B" and continued, "12//
// x" gives "12" and not continued. The value buffer must have room for the whole line.
void VarElementCore(const char* line, char* value, bool* continued)
{
    const char* p = line;
    while (*p != '\0' && IsSpace(*p))
        ++p;
    char* out = value;
    // The first character is taken whatever it is, so that the minus of "-12" stays part of the
    // number and isn't read as a continuation mark. A line with nothing but "-" therefore gives
    // the token "-", not continued.
    if (*p != '\0')
        *out++ = *p++;
    while (*p != '\0' && !IsSpace(*p) && *p != '/' && *p != '-')
        *out++ = *p++;
    *out = '\0';
    *continued = (*p == '-');
}

// Takes the next line with content and its value token; false after an IDB file error.
bool NextToken(FilehObj* file, char* value, bool* continued)
{
    const char* line = GetNonEmptyLine(file);
    if (line == nullptr)
        return false;
    VarElementCore(line, value, continued);
    return true;
}

// Tests the half-open range from..to, so 2 and 6 cover the characters at 2, 3, 4 and 5. It doesn't
// look for the terminator; the callers check the length of the text first.
bool AllDigits(const char* text, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
    {
        if (!dbh_core::IsDigit(text[i]))
            return false;
    }
    return true;
}

bool AllHexDigits(const char* text)
{
    for (const char* p = text; *p; ++p)
    {
        if (dbh_core::HexDigit(*p) < 0)
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------- Files

OMS_kolm_result_type PrepareFileRead(FilehObj** file, const char* filename)
{
    // On success the caller owns the open file object and hands it back through ExitFile. On a
    // failed open the object is destroyed here, so the caller has nothing to close.
    VELK_TRACE_FUNCTION("PrepareFileRead()");
    if (!FilehObjCreate(file, filename) || VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The one open is the test: a file that cannot be opened for reading is missing, as the existence
    // probe has it.
    if (!FilehFileOpenRead(*file) || VELK_FAILED())
    {
        // The fault state is taken before the cleanup, so that the choice between a missing file
        // and a failure rests on the open alone.
        const bool failed = VELK_FAILED();
        FilehObjDestroy(file);
        if (!failed)
            VELK_RETURN(oms_kolm_result_file_is_missing);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Creates the file object, finds out whether the name exists and may be written, and opens it
// last. Each way out after the creation destroys the object unless the open succeeded, so the
// caller has something to close only on oms_kolm_result_ok.
OMS_kolm_result_type PrepareFileWrite(FilehObj** file, const char* filename)
{
    VELK_TRACE_FUNCTION("PrepareFileWrite()");
    if (!FilehObjCreate(file, filename) || VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    OMS_kolm_result_type result = FilehFileExists(*file);
    if (VELK_FAILED() || result == oms_kolm_result_not_ok)
    {
        FilehObjDestroy(file);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // A missing file is made by the save itself when it closes, so that a save that fails or is cut
    // off leaves no file of that name behind.
    const OMS_kolm_bool_type writeable =
        result == oms_kolm_result_file_is_missing ? oms_kolm_bool_true : FilehFileIsWriteable(*file);
    if (VELK_FAILED())
    {
        FilehObjDestroy(file);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // Lack of permission is an ordinary answer for the caller, so it leaves through VELK_RETURN
    // with a result of its own and not through the failure path used for faults.
    if (!writeable)
    {
        FilehObjDestroy(file);
        VELK_RETURN(oms_kolm_result_insufficient_file_permission);
    }
    if (!FilehFileOpenWrite(*file) || VELK_FAILED())
    {
        FilehObjDestroy(file);
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Closes and destroys the object whatever the close says, so the pointer must not be used again
// even after false. The result matters after a save: a new file comes into being only at the
// close, and a failure there means that the save didn't succeed.
bool ExitFile(FilehObj** file)
{
    VELK_TRACE_FUNCTION("ExitFile()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(*file != NULL))
        DBH_FAILURE_RETURN(false);
    const bool closed = FilehFileClose(*file);
    // Both outcomes of the close are kept before the object is destroyed; asking afterwards would
    // mix in what the cleanup did.
    const bool failed = VELK_FAILED();
    FilehObjDestroy(file);
    if (!closed || failed)
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// Tells whether nothing but comments and blank lines is left from the current position on. It
// reads to find out: after false, the first line with content has already been consumed, so
// reading fields next would start one line too late. False also stands for a failed read.
OMS_kolm_bool_type IsEmptyFile(FilehObj* file)
{
    VELK_TRACE_FUNCTION("IsEmptyFile()");
    for (;;)
    {
        char* line = nullptr;
        const int result = FilehFileReadLine(file, &line);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_bool_false);
        if (result == FILEH_END_OF_FILE)
            VELK_RETURN(oms_kolm_bool_true);
        if (result != FILEH_LINE_READ)
            VELK_RETURN(oms_kolm_bool_false);
        if (!IsCommentCore(line) && !IsEmptyCore(line))
            VELK_RETURN(oms_kolm_bool_false);
    }
}

// --------------------------------------------------------------------------------------------- Fields
//
// A field operation keeps its trace frame, one for each field line of a text IDB; the readers and the
// line helpers below it keep none of their own (its frame records their calls, and a fault they
// report ends at its exit). The writers keep theirs.

bool FileValue(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileValue()");
    // Any mode other than DBH_WRITE_MODE reads. Data is then the target and the label goes unused;
    // in write mode data is the source. The other field operations below choose in the same way.
    const bool ok =
        mode != DBH_WRITE_MODE ? ReadValue(file, data, data_len) : WriteValue(file, data, data_len, label);
    // A reader can return true while a fault was raised in something it called, so the fault state
    // is tested as well as the result.
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileSignedValue(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileSignedValue()");
    const bool ok = mode != DBH_WRITE_MODE ? ReadSignedValue(file, data, data_len)
                                           : WriteSignedValue(file, data, data_len, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileAscii(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileAscii()");
    const bool ok =
        mode != DBH_WRITE_MODE ? ReadAscii(file, data, data_len) : WriteAscii(file, data, data_len, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileParameter(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode)
{
    // The width counts image bytes, not text: a parameter of 4 bytes stands in the file as 8 hex
    // digits.
    VELK_TRACE_FUNCTION("FileParameter()");
    const bool ok = mode != DBH_WRITE_MODE ? ReadParameter(file, data, data_len)
                                           : WriteParameter(file, data, data_len, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileDate(FilehObj* file, BYTE* data, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileDate()");
    const bool ok = mode != DBH_WRITE_MODE ? ReadDate(file, data) : WriteDate(file, data, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileTime(FilehObj* file, BYTE* data, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileTime()");
    const bool ok = mode != DBH_WRITE_MODE ? ReadTime(file, data) : WriteTime(file, data, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileParameterId(FilehObj* file, BYTE* data, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileParameterId()");
    const bool ok =
        mode != DBH_WRITE_MODE ? ReadParameterId(file, data) : WriteParameterId(file, data, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileRU_ItemId(FilehObj* file, BYTE* data, const char* label, int mode)
{
    VELK_TRACE_FUNCTION("FileRU_ItemId()");
    const bool ok = mode != DBH_WRITE_MODE ? ReadRU_ItemId(file, data) : WriteRU_ItemId(file, data, label);
    if (!ok || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// ------------------------------------------------------------------------------------------- Reading

bool ReadValue(FilehObj* file, BYTE* data, WORD data_len)
{
    // The token lives in the shared buffer, and the next read or write of a field overwrites it.
    // It has to be converted before this method returns.
    char* value = DBH_State().valueBuffer;
    bool continued = false;
    if (!NextToken(file, value, &continued))
        return false;
    if (continued)
    {
        DBH_FILE_ERROR(file, "Value must not continue on next line.");
        return false;
    }
    DWORD number = 0;
    // Exact overflow and width checks: a number that does not fit is refused, never cut.
    if (!dbh_core::ParseUnsigned(value, &number) || !dbh_core::FitsWidth(number, data_len))
    {
        DBH_FILE_ERROR(file, "Error in value");
        return false;
    }
    // Data is touched only after all checks have passed, so a refused line leaves the image as it
    // was. The signed, date, time and Id readers get the same effect by converting into a local
    // array first.
    dbh_core::DWORDToBytes(number, data, data_len);
    return true;
}

bool ReadSignedValue(FilehObj* file, BYTE* data, WORD data_len)
{
    char* value = DBH_State().valueBuffer;
    bool continued = false;
    if (!NextToken(file, value, &continued))
        return false;
    if (continued)
    {
        DBH_FILE_ERROR(file, "Signed value must not continue on next line.");
        return false;
    }
    BYTE field[4] = {};
    // A width outside 2 to 4 is refused by the conversion before it writes a byte.
    const bool converted = SignedValueStrToChar(value, field, data_len);
    // A fault raised by the conversion has been reported already; leaving here keeps a second
    // message about the file from following it.
    if (VELK_FAILED())
        return false;
    if (!converted || !CheckSignedValue(field, data_len))
    {
        DBH_FILE_ERROR(file, "Error in signed value");
        return false;
    }
    memcpy(data, field, data_len);
    return true;
}

// Joins the quoted chunks of a field and writes them straight into data, so after an error the
// field may be partly filled. With a width of 12, the lines "ABCD"- and "EF" bring read_data to 4
// and then 6, and the last 6 bytes become blanks. A single empty pair of quotes is different: it
// stands for an undefined field and gives zero bytes throughout, not blanks.
bool ReadAscii(FilehObj* file, BYTE* data, WORD data_len)
{
    if (!VELK_REQUIRE(data_len > 0))
        return false;
    char* value = DBH_State().valueBuffer;
    DWORD read_data = 0;
    bool continued = true;
    while (continued)
    {
        const char* line = GetNonEmptyLine(file);
        if (line == nullptr)
            return false;
        if (!GetAsciiElement(file, line, value, &continued))
            return false;
        const size_t n = strlen(value);
        if (n > 0)
        {
            // Tested before the copy, so that no chunk reaches past the field. The sum can't wrap,
            // as read_data never exceeds the 16-bit width.
            if (read_data + n > data_len)
            {
                DBH_FILE_ERROR(file, "Longer ascii element than expected.");
                return false;
            }
            memcpy(data + read_data, value, n);
            read_data += static_cast<DWORD>(n);
            // This goes back to the loop condition, so the loop ends here when the chunk had no
            // dash after it.
            continue;
        }
        // An empty chunk after text is what older files hold where the rest of the field was zero
        // bytes; it adds nothing, and the rest of the field is filled with blanks below.
        if (read_data > 0)
            continue;
        if (continued)
        {
            DBH_FILE_ERROR(file, "Undef. ascii element may not continue.");
            return false;
        }
        memset(data, 0, data_len);
        return true;
    }
    if (read_data < data_len)
        AddSpace(data + read_data, static_cast<WORD>(data_len - read_data));
    CheckAscii(data, data_len);
    return true;
}

bool ReadParameter(FilehObj* file, BYTE* data, WORD data_len)
{
    // A parameter of width 0 is written without a data line, so none is read.
    if (data_len == 0)
        return true;
    char* value = DBH_State().valueBuffer;
    DWORD read_data = 0;
    bool continued = true;
    while (continued)
    {
        if (!NextToken(file, value, &continued))
            return false;
        const size_t length = strlen(value);
        // Two digits make one byte, so a byte can't be split over two lines. Each line of a
        // continued parameter must hold an even number of digits of its own.
        if (length % 2 != 0 || !AllHexDigits(value))
        {
            DBH_FILE_ERROR(file, "Every byte must be indicated in the file using two digits.");
            return false;
        }
        const size_t bytes = length / 2;
        if (read_data + bytes > data_len)
        {
            DBH_FILE_ERROR(file, "Shorter parameter than expected.");
            return false;
        }
        // The high digit comes first: "0A1F" gives 0 * 16 + 10 = 10 and 1 * 16 + 15 = 31. The
        // bytes go directly into data, so an error in a later line leaves the earlier ones in
        // place.
        for (size_t i = 0; i < bytes; ++i)
            data[read_data + i] = static_cast<BYTE>(dbh_core::HexDigit(value[2 * i]) * 16 +
                                                    dbh_core::HexDigit(value[2 * i + 1]));
        read_data += static_cast<DWORD>(bytes);
    }
    // A parameter has no filler, unlike text. A field of 20 bytes needs exactly 20, for instance
    // 32 digits with a dash and then 8 digits without one.
    if (read_data != data_len)
    {
        DBH_FILE_ERROR(file, "Shorter parameter than expected.");
        return false;
    }
    return true;
}

bool ReadDate(FilehObj* file, BYTE* data)
{
    char* value = DBH_State().valueBuffer;
    bool continued = false;
    if (!NextToken(file, value, &continued))
        return false;
    // The length is tested before the dash, so a date broken as "2401-" is reported for its 4
    // characters and not for the continuation. The test also makes the fixed digit range below
    // valid.
    if (strlen(value) != 6)
    {
        DBH_FILE_ERROR(file, "Wrong length of date.");
        return false;
    }
    if (continued)
    {
        DBH_FILE_ERROR(file, "Date must not continue on next line.");
        return false;
    }
    BYTE date[3] = {};
    if (AllDigits(value, 0, 6))
        DateStrToChar(value, date);
    // The digits are tested again first, so that the zero bytes of an unconverted date never reach
    // CheckDate and can't be taken for a result.
    if (!AllDigits(value, 0, 6) || !CheckDate(date))
    {
        DBH_FILE_ERROR(file, "Illegal date.");
        return false;
    }
    memcpy(data, date, 3);
    return true;
}

bool ReadTime(FilehObj* file, BYTE* data)
{
    char* value = DBH_State().valueBuffer;
    bool continued = false;
    if (!NextToken(file, value, &continued))
        return false;
    if (strlen(value) != 4)
    {
        DBH_FILE_ERROR(file, "Wrong length of time.");
        return false;
    }
    if (continued)
    {
        DBH_FILE_ERROR(file, "Time must not continue on next line.");
        return false;
    }
    // Four digits are packed into two bytes. As with the date, the image receives them only when
    // both the digits and the resulting time are accepted.
    BYTE time[2] = {};
    if (AllDigits(value, 0, 4))
        TimeStrToChar(value, time);
    if (!AllDigits(value, 0, 4) || !CheckTime(time))
    {
        DBH_FILE_ERROR(file, "Illegal time.");
        return false;
    }
    memcpy(data, time, 2);
    return true;
}

bool ReadParameterId(FilehObj* file, BYTE* data)
{
    char* value = DBH_State().valueBuffer;
    bool continued = false;
    if (!NextToken(file, value, &continued))
        return false;
    if (strlen(value) != 6)
    {
        DBH_FILE_ERROR(file, "Wrong length of parameter Id");
        return false;
    }
    if (continued)
    {
        DBH_FILE_ERROR(file, "Param. Id must not continue on next line.");
        return false;
    }
    BYTE id[4] = {};
    ParameterIdStrToChar(value, id);
    // Only the last four of the six characters must be digits. The first two are left to the
    // conversion and to CheckParameterId, which judges the four bytes that come out.
    if (!AllDigits(value, 2, 6) || !CheckParameterId(id))
    {
        DBH_FILE_ERROR(file, "Illegal parameter Id");
        return false;
    }
    memcpy(data, id, 4);
    return true;
}

bool ReadRU_ItemId(FilehObj* file, BYTE* data)
{
    char* value = DBH_State().valueBuffer;
    bool continued = false;
    if (!NextToken(file, value, &continued))
        return false;
    if (strlen(value) != 5)
    {
        DBH_FILE_ERROR(file, "Wrong length of RU item Id.");
        return false;
    }
    if (continued)
    {
        DBH_FILE_ERROR(file, "RU item Id must not continue on next line.");
        return false;
    }
    BYTE id[2] = {};
    // The conversion can refuse the five characters itself, and CheckRU_ItemId then judges the two
    // bytes it made. Both cases end in the same message.
    if (!RuItemIdStrToChar(value, id) || !CheckRU_ItemId(id))
    {
        DBH_FILE_ERROR(file, "Error in RU item Id");
        return false;
    }
    memcpy(data, id, 2);
    return true;
}

// ------------------------------------------------------------------------------------------- Writing

bool WriteValue(FilehObj* file, const BYTE* data, WORD data_len, const char* label)
{
    VELK_TRACE_FUNCTION("WriteValue()");
    // The bytes are gathered in a DWORD, which holds four. A wider field is an error of the
    // calling code and not of the data, hence a requirement instead of a data error.
    if (!VELK_REQUIRE_TEXT(data_len <= 4, "value_len <= 4"))
        DBH_FAILURE_RETURN(false);
    char* value = DBH_State().valueBuffer;
    dbh_core::UnsignedToText(dbh_core::BytesToDWORD(data, data_len), value);
    if (!WriteFieldLine(file, value, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteSignedValue(FilehObj* file, const BYTE* data, WORD data_len, const char* label)
{
    VELK_TRACE_FUNCTION("WriteSignedValue()");
    // The image comes from a station or a file: a field without its sign is refused, not fatal.
    if (!CheckSignedValue(data, data_len))
    {
        VELK_DATA_ERROR("CheckSignedValue(data, data_len)");
        DBH_FAILURE_RETURN(false);
    }
    char* value = DBH_State().valueBuffer;
    if (!SignedValueCharToStr(data, data_len, value) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!WriteFieldLine(file, value, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteAscii(FilehObj* file, const BYTE* data, WORD data_len, const char* label)
{
    VELK_TRACE_FUNCTION("WriteAscii()");
    char* value = DBH_State().valueBuffer;
    // A long field that begins with a zero byte also takes the one-line form: an empty pair of
    // quotes is what ReadAscii turns back into zero bytes. The width is tested first, so a field
    // of width 0 never has its first byte read.
    if (data_len <= ASCII_CHUNK || data[0] == 0)
    {
        value[0] = '"';
        if (data_len > 0)
            AsciiCharToStr(data, data_len, value + 1);
        else
            value[1] = '\0';
        const size_t at = strlen(value);
        value[at] = '"';
        value[at + 1] = '\0';
        if (!WriteFieldLine(file, value, label) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(true);
    }
    // A width of 70 gives 2 full chunks and a rest of 10, so 3 chunks with 10 in the last. A width
    // of 60 leaves no rest, so the last of its 2 chunks is a full one of 30.
    WORD chunks = data_len / ASCII_CHUNK;
    WORD rest = data_len % ASCII_CHUNK;
    if (rest == 0)
        rest = ASCII_CHUNK;
    else
        ++chunks;
    if (!WriteLongFieldHead(file, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    for (WORD i = 0; i < chunks; ++i)
    {
        const BYTE* chunk = data + ASCII_CHUNK * i;
        const WORD length = (i + 1 == chunks) ? rest : ASCII_CHUNK;
        // The text ends with the chunk that holds the first zero byte, so that the file reads back:
        // an empty chunk after it would be refused by older readers.
        const bool holdsZero = memchr(chunk, 0, length) != nullptr;
        // In a field of 70 bytes with its first zero at offset 35, chunk 0 is written with a dash,
        // chunk 1 with its 5 characters and no dash, and chunk 2 not at all. ReadAscii fills what
        // is missing with blanks, so the zero bytes behind the text don't come back as zeros.
        const bool last = holdsZero || i + 1 == chunks;
        if (!WriteQuoted(file, chunk, length, !last) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (last)
            break;
    }
    if (!FileWriteSeparatorLine(file) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteParameter(FilehObj* file, const BYTE* data, WORD data_len, const char* label)
{
    VELK_TRACE_FUNCTION("WriteParameter()");
    WORD chunks = data_len / PARAMETER_CHUNK;
    WORD rest = data_len % PARAMETER_CHUNK;
    if (rest == 0)
        rest = PARAMETER_CHUNK;
    else
        ++chunks;
    char* value = DBH_State().valueBuffer;
    // Up to 16 bytes fit on the field line itself. A width of 16 gives 1 chunk with a rest of 16,
    // a width of 20 gives 2 chunks with a rest of 4. A width of 0 gives no chunk and so only the
    // label and the separator, which matches ReadParameter reading no line for it.
    if (chunks == 1)
    {
        if (!ParameterCharToStr(data, data_len, value) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        if (!WriteFieldLine(file, value, label) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(true);
    }
    if (!WriteLongFieldHead(file, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // Unlike text, a parameter is written to its last byte even where it holds zeros, because
    // ReadParameter insists on the full width.
    for (WORD i = 0; i < chunks; ++i)
    {
        const WORD length = (i + 1 == chunks) ? rest : PARAMETER_CHUNK;
        if (!ParameterCharToStr(data + PARAMETER_CHUNK * i, length, value) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        // The dash goes on each line but the last. Without it the reader would stop early and find
        // too few bytes; on the last line it would make the reader take the next field as part of
        // this one.
        if (i + 1 != chunks)
            strcat(value, "-");
        if (!FilehFileWriteLine(file, value) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    if (!FileWriteSeparatorLine(file) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteDate(FilehObj* file, const BYTE* data, const char* label)
{
    VELK_TRACE_FUNCTION("WriteDate()");
    // The image is checked before it is converted, so that no date is written that ReadDate would
    // refuse. The writers of times and Ids below hold to the same order.
    if (!CheckDate(data))
    {
        VELK_DATA_ERROR("CheckDate(data)");
        DBH_FAILURE_RETURN(false);
    }
    char* value = DBH_State().valueBuffer;
    DateCharToStr(data, value);
    if (!WriteFieldLine(file, value, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteTime(FilehObj* file, const BYTE* data, const char* label)
{
    VELK_TRACE_FUNCTION("WriteTime()");
    if (!CheckTime(data))
    {
        VELK_DATA_ERROR("CheckTime(data)");
        DBH_FAILURE_RETURN(false);
    }
    char* value = DBH_State().valueBuffer;
    TimeCharToStr(data, value);
    if (!WriteFieldLine(file, value, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteParameterId(FilehObj* file, const BYTE* data, const char* label)
{
    VELK_TRACE_FUNCTION("WriteParameterId()");
    if (!CheckParameterId(data))
    {
        VELK_DATA_ERROR("CheckParameterId(data)");
        DBH_FAILURE_RETURN(false);
    }
    char* value = DBH_State().valueBuffer;
    ParameterIdCharToStr(data, value);
    if (!WriteFieldLine(file, value, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool WriteRU_ItemId(FilehObj* file, const BYTE* data, const char* label)
{
    VELK_TRACE_FUNCTION("WriteRU_ItemId()");
    if (!CheckRU_ItemId(data))
    {
        VELK_DATA_ERROR("CheckRU_ItemId(data)");
        DBH_FAILURE_RETURN(false);
    }
    char* value = DBH_State().valueBuffer;
    RuItemIdCharToStr(data, value);
    if (!WriteFieldLine(file, value, label) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// --------------------------------------------------------------------------------------------- Lines

bool WriteComment(FilehObj* file, const char* text)
{
    VELK_TRACE_FUNCTION("WriteComment()");
    char line[2 * MAX_LINE_BUFFER_LENGTH];
    const size_t room = sizeof line - 1;
    // The leading slashes make the readers pass over the line, so a comment may stand between
    // fields or between the chunks of a long field.
    size_t at = Append(line, 0, room, "// ", 3);
    at = Append(line, at, room, text, strlen(text));
    line[at] = '\0';
    if (!FilehFileWriteLine(file, line) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// Skips blank and comment lines and returns the next one with content. The end of the file is an
// error here, since the callers ask only when a field is due; IsEmptyFile is the one that accepts
// it.
char* GetNonEmptyLine(FilehObj* file)
{
    for (;;)
    {
        char* line = nullptr;
        const int result = FilehFileReadLine(file, &line);
        if (VELK_FAILED())
            return nullptr;
        if (result != FILEH_LINE_READ)
        {
            DBH_FILE_ERROR(file, "Could not read line from file.");
            return nullptr;
        }
        if (!IsCommentCore(line) && !IsEmptyCore(line))
            return line;
    }
}

void GetVarElement(const char* line, char* value, bool* continued)
{
    VarElementCore(line, value, continued);
}

// Copies the text between the first two quotes of a line; whatever precedes the opening quote is
// ignored. The line "AB"- gives n = 2, the value AB and continued. Blanks and slashes inside the
// quotes belong to the text, which is why VarElementCore isn't used for ASCII fields.
bool GetAsciiElement(FilehObj* file, const char* line, char* value, bool* continued)
{
    const char* open = strchr(line, '"');
    if (open == nullptr || open[1] == '\0')
    {
        DBH_FILE_ERROR(file, "Expected ascii element.");
        return false;
    }
    const char* close = strchr(open + 1, '"');
    if (close == nullptr)
    {
        DBH_FILE_ERROR(file, "Error in ascii element.");
        return false;
    }
    const size_t n = static_cast<size_t>(close - open - 1);
    memcpy(value, open + 1, n);
    value[n] = '\0';
    *continued = (close[1] == '-');
    return true;
}

bool IsCommentLine(const char* line)
{
    return IsCommentCore(line);
}

bool IsEmptyLine(const char* line)
{
    return IsEmptyCore(line);
}

void AddSpace(BYTE* buffer, WORD length)
{
    memset(buffer, ' ', length);
}

// ------------------------------------------------------------------------------------------ Checksum

DWORD CountChecksum(DWORD buffer_length, const BYTE* buffer)
{
    VELK_TRACE_FUNCTION("CountChecksum()");
    // The failure value 0 is also the sum of an image of zero bytes, so the number alone doesn't
    // tell the two apart.
    if (!VELK_REQUIRE(buffer_length > 0) || !VELK_REQUIRE(buffer != NULL))
        DBH_FAILURE_RETURN(0);
    // The byte sum (modulo 2^32) of a whole image: sixteen bytes at a time where the processor sums
    // them in one step.
    std::uint64_t sum = 0;
    DWORD i = 0;
#if defined(__SSE2__)
    __m128i lanes = _mm_setzero_si128();
    // The remaining length is compared, not i + 16, which could wrap for a length near the top of
    // a DWORD. Against zero, _mm_sad_epu8 adds up the low and the high 8 bytes separately, one sum
    // in each 64-bit lane. The unaligned load lets the buffer start at any address.
    for (; buffer_length - i >= 16; i += 16)
        lanes =
            _mm_add_epi64(lanes, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(buffer + i)),
                                              _mm_setzero_si128()));
    sum = static_cast<std::uint64_t>(_mm_cvtsi128_si64(lanes)) +
          static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(lanes, lanes)));
#endif
    // Takes what is left: of 35 bytes the wide loop sums 32 and this one 3. Without SSE2 it sums
    // them all, with the same result. The 64-bit sum can't overflow for any DWORD length, and the
    // cast on return reduces it modulo 2^32.
    for (; i < buffer_length; ++i)
        sum += buffer[i];
    VELK_RETURN(static_cast<DWORD>(sum));
}

// Reads the stored sum from the current position, so the image before it must have been read
// completely. A sum that differs or is cut short gives a plain false, while a failed read takes
// the failure path.
bool VerifyChecksum(FilehObj* file, DWORD expected)
{
    VELK_TRACE_FUNCTION("VerifyChecksum()");
    if (!VELK_REQUIRE(file != NULL))
        DBH_FAILURE_RETURN(false);
    BYTE bytes[4] = {};
    DWORD length = sizeof bytes;
    if (!FilehFileReadBinary(file, &length, bytes) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The lowest byte comes first in the file: 10 02 00 00 in hex is 16 + 2 * 256 = 528. Each byte
    // is widened before its shift, because a BYTE would be promoted to int and a top byte of 128
    // or more would run into the sign bit.
    const DWORD sum = static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) |
                      (static_cast<DWORD>(bytes[2]) << 16) | (static_cast<DWORD>(bytes[3]) << 24);
    // The read puts the number of bytes it got into length. The array starts as zeros, so a short
    // read could otherwise match by chance.
    VELK_RETURN(length == 4 && sum == expected);
}
