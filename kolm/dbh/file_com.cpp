#include "kolm/dbh/file_com.h"

#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/format_core.h"

#include <cstdio>
#include <cstring>

namespace
{

const char STAR_TEXT[] = "**************************************************";
const char FORMAT_REVISION[] = "R1A    ";

bool HasRoom(const BYTE* cursor, const BYTE* end, DWORD size)
{
    return cursor <= end && static_cast<DWORD>(end - cursor) >= size;
}

// A group that does not fit the element: in read mode an IDB file error, in write mode a recoverable
// failure (the bytes come from a station or a file).
void ReportNoRoom(FilehObj* file, int mode, const char* readText = DBH_NO_ROOM_TEXT)
{
    if (mode != DBH_WRITE_MODE)
    {
        DBH_FILE_ERROR(file, readText);
        return;
    }
    VELK_DATA_ERROR(DBH_NO_ROOM_TEXT);
}

} // namespace

bool FileWriteStarLine(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FileWriteStarLine()");
    if (!WriteComment(file, STAR_TEXT) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileWriteSeparatorLine(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FileWriteSeparatorLine()");
    if (!FilehFileWriteLine(file, " ") || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileIDB_FileHead(FilehObj* file, int mode)
{
    VELK_TRACE_FUNCTION("FileIDB_FileHead()");
    BYTE revision[7];
    memcpy(revision, FORMAT_REVISION, sizeof revision);
    if (mode == DBH_WRITE_MODE)
    {
        if (!FileWriteStarLine(file) || !WriteComment(file, "IDB File") ||
            !FileAscii(file, revision, sizeof revision, "File Format Rev.", mode) ||
            !FileWriteStarLine(file) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        VELK_RETURN(true);
    }
    // The revision read is neither compared nor kept.
    if (!FileAscii(file, revision, sizeof revision, "File Format Rev.", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileDB_Start(FilehObj* file, const char* name, int mode)
{
    VELK_TRACE_FUNCTION("FileDB_Start()");
    if (mode != DBH_WRITE_MODE)
        VELK_RETURN(true);
    if (!FileWriteSeparatorLine(file) || !FileWriteStarLine(file) || !FileWriteStarLine(file) ||
        !WriteComment(file, name) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileElementStart(FilehObj* file, BYTE* elementId, BYTE* elementLength, const char* name, int mode)
{
    VELK_TRACE_FUNCTION("FileElementStart()");
    if (mode == DBH_WRITE_MODE && (!FileWriteSeparatorLine(file) || !FileWriteStarLine(file) ||
                                   !WriteComment(file, name) || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    // Read for every element: the reader straight, under this frame.
    const bool filed = mode != DBH_WRITE_MODE
                           ? ReadValue(file, elementId, 1) && ReadValue(file, elementLength, 2)
                           : FileValue(file, elementId, 1, "Element ID", mode) &&
                                 FileValue(file, elementLength, 2, "Element Length", mode);
    if (!filed || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

namespace
{

bool WrongElementLength(FilehObj* file, long len, long calc_len)
{
    VELK_TRACE_FUNCTION("FileVerifyElementLength()");
    char text[64];
    snprintf(text, sizeof text, "len=%3ld calc_len=%3ld", len, calc_len);
    VELK_TRACE_MSG(text);
    DBH_FILE_ERROR(file, "Wrong Element length");
    DBH_FAILURE_RETURN(false);
}

} // namespace

// Runs for every element of a file: a length that agrees opens no trace frame (the element's frame
// records the call); one that does not is reported under a frame of its own.
bool FileVerifyElementLength(FilehObj* file, const BYTE* nextFreePos, BYTE* elementLength, int mode)
{
    if (mode != DBH_READ_MODE)
        return true;
    const long len = static_cast<long>(dbh_core::BytesToDWORD(elementLength, 2));
    const long calc_len = static_cast<long>(nextFreePos - elementLength) - 2;
    return len == calc_len || WrongElementLength(file, len, calc_len);
}

bool FileVerifyBodyLength(FilehObj* file, const BYTE* nextFreePos, BYTE* bodyLength,
                          OMS_kolm_struct_rev_type /*structRev*/, int mode)
{
    VELK_TRACE_FUNCTION("FileVerifyBodyLength()");
    if (mode != DBH_READ_MODE)
        VELK_RETURN(true);
    const DWORD body_length = static_cast<DWORD>(nextFreePos - bodyLength);
    // The length field has two bytes: a longer block would be stored cut, and bound wrong.
    if (body_length > DBH_MAX_BODY_LENGTH)
    {
        DBH_FILE_ERROR(file, "body_length <= 65535");
        DBH_FAILURE_RETURN(false);
    }
    dbh_core::DWORDToBytes(body_length, bodyLength, 2);
    VELK_RETURN(true);
}

bool FileConfigurationPar(FilehObj* file, BYTE** cursor, const BYTE* end, int mode, const char* noRoomText)
{
    VELK_TRACE_FUNCTION("FileConfigurationPar()");
    BYTE* c = *cursor;
    if (mode == DBH_WRITE_MODE &&
        (!FileWriteSeparatorLine(file) || !WriteComment(file, "Config. Par") || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    if (!HasRoom(c, end, 6))
    {
        ReportNoRoom(file, mode, noRoomText);
        DBH_FAILURE_RETURN(false);
    }
    if (!FileParameterId(file, c, "Config. Par. Id", mode) ||
        !FileValue(file, c + 4, 2, "Config. Par. Data Length", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const WORD m = static_cast<WORD>(dbh_core::BytesToDWORD(c + 4, 2));
    if (!HasRoom(c + 6, end, m))
    {
        ReportNoRoom(file, mode, noRoomText);
        DBH_FAILURE_RETURN(false);
    }
    if (!FileParameter(file, c + 6, m, "Data", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    *cursor = c + 6 + m;
    VELK_RETURN(true);
}

bool FileTestStatus(FilehObj* file, BYTE* record, const char* title, int mode)
{
    VELK_TRACE_FUNCTION("FileTestStatus()");
    if (mode == DBH_WRITE_MODE &&
        (!FileWriteSeparatorLine(file) || !WriteComment(file, title) || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    if (!FileValue(file, record, 1, "Perf. / Not Perf.", mode) ||
        !FileAscii(file, record + 1, 1, "By Halvex / By oper.", mode) ||
        !FileDate(file, record + 2, "Perf. Date", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FileTestInfo(FilehObj* file, BYTE** cursor, const BYTE* end, int mode, const char* noRoomText)
{
    VELK_TRACE_FUNCTION("FileTestInfo()");
    const bool writing = mode == DBH_WRITE_MODE;
    BYTE* c = *cursor;
    if (writing && (!FileWriteSeparatorLine(file) || !WriteComment(file, "Test Info") ||
                    !FileWriteSeparatorLine(file) || !WriteComment(file, "Test Type") || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    if (!HasRoom(c, end, 16 + 8))
    {
        ReportNoRoom(file, mode, noRoomText);
        DBH_FAILURE_RETURN(false);
    }
    BYTE* type = c;
    c += 16;
    if (!FileParameterId(file, type, "Test Id", mode) || !FileAscii(file, type + 4, 8, "Test Name", mode) ||
        !FileValue(file, type + 12, 1, "Exec. Not Exec.", mode) ||
        !FileValue(file, type + 13, 1, "Int./Ext.", mode) ||
        !FileValue(file, type + 14, 1, "Perm./Not Perm.", mode) ||
        !FileValue(file, type + 15, 1, "Int. Test / Not Int. Test.", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (writing && (!FileWriteSeparatorLine(file) || !WriteComment(file, "Test Config.") || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    BYTE* config = c;
    c += 8;
    if (!FileParameter(file, config, 4, "Interval", mode) ||
        !FileValue(file, config + 4, 1, "Int. On / Int. Off.", mode) ||
        !FileValue(file, config + 5, 1, "Subj. On / Subj. Off.", mode) ||
        !FileValue(file, config + 6, 1, "Idle. On / Idle. Off.", mode) ||
        !FileValue(file, config + 7, 1, "No Of Entries", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const int no_of_entries = config[7];
    if (no_of_entries > MAX_CONFIGURATION_PAR)
    {
        if (writing)
            VELK_DATA_CHECK(no_of_entries <= MAX_CONFIGURATION_PAR);
        else
            DBH_FILE_ERROR(file, "Too many config. par.");
        DBH_FAILURE_RETURN(false);
    }
    for (int i = 0; i < no_of_entries; ++i)
    {
        if (!FileConfigurationPar(file, &c, end, mode, noRoomText) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    if (writing && (!FileWriteSeparatorLine(file) || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    if (!HasRoom(c, end, 5 + 25 + 20))
    {
        ReportNoRoom(file, mode, noRoomText);
        DBH_FAILURE_RETURN(false);
    }
    static const char* const statusTitles[5] = {"Production Test Status", "Installation Test Status",
                                                "Site Acceptance Test Status", "Operational Test Status",
                                                "Maintenance Test Status"};
    static const char* const resultLabels[5] = {"Production test result", "Installation test result",
                                                "Site acceptance test result", "Operational test result",
                                                "Maintenance test result"};
    if (!FileAscii(file, c, 5, "Test Circumstance", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    c += 5;
    for (int i = 0; i < 5; ++i)
    {
        if (!FileTestStatus(file, c + 5 * i, statusTitles[i], mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    c += 25;
    if (writing && (!FileWriteSeparatorLine(file) || !WriteComment(file, "Test Result.") || VELK_FAILED()))
        DBH_FAILURE_RETURN(false);
    for (int i = 0; i < 5; ++i)
    {
        if (!FileSignedValue(file, c + 4 * i, 4, resultLabels[i], mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    c += 20;
    *cursor = c;
    VELK_RETURN(true);
}

OMS_kolm_struct_rev_type FileGetKolm_DB_StructRev(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FileGetKolm_DB_StructRev()");
    char* value = DBH_State().valueBuffer;
    for (;;)
    {
        const char* line = GetNonEmptyLine(file);
        if (line == nullptr)
            DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
        if (strchr(line, '"') == nullptr)
            continue;
        bool continued = false;
        if (!GetAsciiElement(file, line, value, &continued))
            DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
        const OMS_kolm_struct_rev_type rev = DBH_StructRevStrToEnum(CString(value));
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
        if (rev == oms_kolm_struct_rev_unknown && strchr(value, ':') == nullptr)
            continue;
        VELK_RETURN(rev);
    }
}

void HandleIDB_FileError(FilehObj* file, const char* message)
{
    VELK_TRACE_FUNCTION("HandleIDB_FileError()");
    char text[MAX_FILENAME_LEN + MAX_LINE_BUFFER_LENGTH];
    snprintf(text, sizeof text, "An error was detected on line %d in the IDB file.",
             file != nullptr ? static_cast<int>(file->line_count) : 0);
    VELK_TRACE_MSG(text);
    snprintf(text, sizeof text, "IDB file %s.", file != nullptr ? file->filename : "");
    VELK_TRACE_MSG(text);
    snprintf(text, sizeof text, "ERROR: %s", message);
    VELK_TRACE_MSG(text);
    VELK_RETURN();
}
