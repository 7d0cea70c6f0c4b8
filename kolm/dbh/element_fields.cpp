#include "kolm/dbh/element_fields.h"

#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/file_bas.h"
#include "kolm/dbh/format_core.h"

namespace
{

// True when size bytes from offset past base lie before end; no pointer beyond end is formed.
bool HasRoom(const BYTE* base, DWORD offset, const BYTE* end, DWORD size)
{
    if (base > end)
        return false;
    const DWORD room = static_cast<DWORD>(end - base);
    return offset <= room && size <= room - offset;
}

} // namespace

void DBH_ReportNoRoom(FilehObj* file, int mode)
{
    VELK_TRACE_FUNCTION("DBH_ReportNoRoom()");
    if (mode != DBH_WRITE_MODE)
        DBH_FILE_ERROR(file, DBH_NO_ROOM_TEXT);
    else
        VELK_DATA_ERROR(DBH_NO_ROOM_TEXT);
    VELK_ERROR_RETURN();
}

void DBH_ReportCount(FilehObj* file, int mode, const char* readError, const char* writeCheck)
{
    VELK_TRACE_FUNCTION("DBH_ReportCount()");
    // A list without a check text of its own reports its file error in both modes.
    if (mode != DBH_WRITE_MODE || writeCheck == nullptr)
        DBH_FILE_ERROR(file, readError);
    else
        VELK_DATA_ERROR(writeCheck);
    VELK_ERROR_RETURN();
}

namespace
{

// A field read from a text IDB, one for each field line: the readers are called straight, without the
// field operation's frame (the frame of DBH_FileRows, at the element's level, records them); false for
// a row that is not a field.
bool ReadField(FilehObj* file, BYTE* data, const DBH_FieldRow& row, bool* isField)
{
    *isField = true;
    switch (row.op)
    {
    case DBH_FieldOp::Value:
        return ReadValue(file, data, row.width);
    case DBH_FieldOp::SignedValue:
        return ReadSignedValue(file, data, row.width);
    case DBH_FieldOp::Ascii:
    case DBH_FieldOp::AsciiCut:
        return ReadAscii(file, data, row.width);
    case DBH_FieldOp::Date:
        return ReadDate(file, data);
    case DBH_FieldOp::Time:
        return ReadTime(file, data);
    case DBH_FieldOp::ParameterId:
        return ReadParameterId(file, data);
    case DBH_FieldOp::RU_ItemId:
        return ReadRU_ItemId(file, data);
    case DBH_FieldOp::Parameter:
        return ReadParameter(file, data, row.width);
    default:
        *isField = false;
        return false;
    }
}

} // namespace

// Runs for every field: no trace frame of its own (DBH_FileRows, at the element's level, holds one; a
// field written goes through its field operation, which holds another).
bool DBH_FileField(FilehObj* file, BYTE* base, const BYTE* end, const DBH_FieldRow& row, int mode)
{
    if (!HasRoom(base, row.offset, end, row.width))
    {
        DBH_ReportNoRoom(file, mode);
        return false;
    }
    BYTE* data = base + row.offset;
    if (mode != DBH_WRITE_MODE)
    {
        bool isField = false;
        const bool read = ReadField(file, data, row, &isField);
        if (isField)
            return read && !VELK_FAILED();
    }
    bool ok = false;
    switch (row.op)
    {
    case DBH_FieldOp::Value:
        ok = FileValue(file, data, row.width, row.label, mode);
        break;
    case DBH_FieldOp::SignedValue:
        ok = FileSignedValue(file, data, row.width, row.label, mode);
        break;
    case DBH_FieldOp::Ascii:
        ok = FileAscii(file, data, row.width, row.label, mode);
        break;
    case DBH_FieldOp::Date:
        ok = FileDate(file, data, row.label, mode);
        break;
    case DBH_FieldOp::Time:
        ok = FileTime(file, data, row.label, mode);
        break;
    case DBH_FieldOp::ParameterId:
        ok = FileParameterId(file, data, row.label, mode);
        break;
    case DBH_FieldOp::RU_ItemId:
        ok = FileRU_ItemId(file, data, row.label, mode);
        break;
    case DBH_FieldOp::Parameter:
        ok = FileParameter(file, data, row.width, row.label, mode);
        break;
    case DBH_FieldOp::AsciiCut:
        ok = FileAscii(file, data, mode == DBH_WRITE_MODE ? WORD(row.width - 1) : row.width, row.label, mode);
        break;
    default:
        VELK_RAISE("DBH_FileField() takes field rows only");
        break;
    }
    if (!ok || VELK_FAILED())
        return false;
    return true;
}

namespace
{

// The rows filed under the frame of DBH_FileRows, which stands for each entry of a repetition too: a
// record of many entries opens one frame, not one for each.
bool FileRows(FilehObj* file, const DBH_RowBytes& bytes, const DBH_FieldRow* rows, std::size_t n, int mode,
              OMS_kolm_struct_rev_type structRev)
{
    BYTE* const base = bytes.base;
    const BYTE* const end = bytes.end;
    auto reach = [&bytes](const BYTE* fieldEnd)
    {
        if (bytes.reached != nullptr && fieldEnd > *bytes.reached)
            *bytes.reached = fieldEnd;
    };
    for (std::size_t r = 0; r < n; ++r)
    {
        const DBH_FieldRow& row = rows[r];
        if (structRev < row.fromRev)
            continue;
        if (row.op == DBH_FieldOp::Comment)
        {
            if (mode == DBH_WRITE_MODE &&
                (!FileWriteSeparatorLine(file) || !WriteComment(file, row.label) || VELK_FAILED()))
                return false;
            continue;
        }
        DWORD count = row.max;
        // A fixed repetition is part of the record's layout; a counted list is only what its count names.
        const BYTE* entriesEnd = end;
        if (row.op == DBH_FieldOp::List)
        {
            const DBH_FieldRow countRow = DBH_Value(row.offset, row.width, row.label);
            if (!DBH_FileField(file, base, end, countRow, mode) || VELK_FAILED())
                return false;
            reach(base + row.offset + row.width);
            count = dbh_core::BytesToDWORD(base + row.offset, row.width);
            if (count > row.max)
            {
                DBH_ReportCount(file, mode, row.readError, row.writeCheck);
                return false;
            }
            entriesEnd = bytes.listEnd;
        }
        else if (row.op != DBH_FieldOp::Repeat)
        {
            if (!DBH_FileField(file, base, end, row, mode) || VELK_FAILED())
                return false;
            reach(base + row.offset + row.width);
            continue;
        }
        // Every entry the count names must lie within the element before the first is filed.
        if (!HasRoom(base, row.first, entriesEnd, count * row.entrySize))
        {
            DBH_ReportNoRoom(file, mode);
            return false;
        }
        for (DWORD i = 0; i < count; ++i)
        {
            const DBH_RowBytes entry{base + row.first + i * row.entrySize, end, bytes.listEnd, bytes.reached};
            if (!FileRows(file, entry, row.entry, row.entryRows, mode, structRev) || VELK_FAILED())
                return false;
        }
    }
    return true;
}

} // namespace

bool DBH_FileRows(FilehObj* file, const DBH_RowBytes& bytes, const DBH_FieldRow* rows, std::size_t n,
                  int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("DBH_FileRows()");
    if (!FileRows(file, bytes, rows, n, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool DBH_FileRows(FilehObj* file, BYTE* base, const BYTE* end, const DBH_FieldRow* rows, std::size_t n,
                  int mode, OMS_kolm_struct_rev_type structRev)
{
    return DBH_FileRows(file, DBH_RowBytes{base, end, end}, rows, n, mode, structRev);
}
