// The table-driven field engine of the element classes: an element's text form is a table of rows
// (a field, a counted list of entries, a fixed repetition of entries, a comment before an entry),
// one row a line in the order in which the text files them, and one interpreter files the table in
// both directions. The rows are the format; code outside the tables holds only what a row cannot say.
// Every field row is a named constant in its element's header (one namespace per table), the handle
// by which the accessors read and write the field in a bound element (CDBH_Record_Element::GetValue
// and its siblings), so no offset is written twice.
//
// Every row is filed within the bytes given to the interpreter: a field, list or entry that would
// pass their end is refused (in read mode an IDB file error, in write mode a recoverable failure)
// before a byte beyond it is read or written.
#pragma once

#include "kolm/dbh/file_com.h"

#include <cstddef>

enum class DBH_FieldOp : BYTE
{
    Value,
    SignedValue,
    Ascii,
    Date,
    Time,
    ParameterId,
    RU_ItemId,
    Parameter,
    AsciiCut, // Ascii read at its width but written at one less: its last byte belongs to the next field
    List,     // a count line, then count entries; the count is checked against its maximum first
    Repeat,   // a fixed number of entries without a count line
    Comment,  // write mode only: a line holding one blank, then the comment line
};

struct DBH_FieldRow
{
    DBH_FieldOp op;
    WORD offset;                      // from the start of the record or of the entry that holds the row
    WORD width;                       // field width; for a list the width of its count field
    const char* label;                // field or count label, comment text
    OMS_kolm_struct_rev_type fromRev; // the row is filed only from this struct revision on
    WORD max;                         // list: the largest count; repeat: the number of entries
    WORD first;                       // list, repeat: offset of entry 0
    WORD entrySize;                   // list, repeat: the step from one entry to the next
    const DBH_FieldRow* entry;        // list, repeat: the rows of one entry
    WORD entryRows;
    const char* readError;  // list: IDB file error of a count above max
    const char* writeCheck; // list: failure text of a count above max in write mode
};

constexpr DBH_FieldRow DBH_Field(DBH_FieldOp op, WORD offset, WORD width, const char* label)
{
    return DBH_FieldRow{op,      offset, width,   label,  oms_kolm_struct_rev_base, 0, 0, 0,
                        nullptr, 0,      nullptr, nullptr};
}
constexpr DBH_FieldRow DBH_Value(WORD offset, WORD width, const char* label)
{
    return DBH_Field(DBH_FieldOp::Value, offset, width, label);
}
constexpr DBH_FieldRow DBH_Signed(WORD offset, WORD width, const char* label)
{
    return DBH_Field(DBH_FieldOp::SignedValue, offset, width, label);
}
constexpr DBH_FieldRow DBH_Ascii(WORD offset, WORD width, const char* label)
{
    return DBH_Field(DBH_FieldOp::Ascii, offset, width, label);
}
// Read at width, written at width - 1 (see DBH_FieldOp::AsciiCut).
constexpr DBH_FieldRow DBH_AsciiCut(WORD offset, WORD width, const char* label)
{
    return DBH_Field(DBH_FieldOp::AsciiCut, offset, width, label);
}
constexpr DBH_FieldRow DBH_Date(WORD offset, const char* label)
{
    return DBH_Field(DBH_FieldOp::Date, offset, 3, label);
}
constexpr DBH_FieldRow DBH_Time(WORD offset, const char* label)
{
    return DBH_Field(DBH_FieldOp::Time, offset, 2, label);
}
constexpr DBH_FieldRow DBH_ParamId(WORD offset, const char* label)
{
    return DBH_Field(DBH_FieldOp::ParameterId, offset, 4, label);
}
constexpr DBH_FieldRow DBH_ItemId(WORD offset, const char* label)
{
    return DBH_Field(DBH_FieldOp::RU_ItemId, offset, 2, label);
}

// The head every element record starts with.
namespace DBH_ElementHead
{
inline constexpr DBH_FieldRow Element_ID = DBH_Value(0, 1, "Element ID");
inline constexpr DBH_FieldRow Element_Length = DBH_Value(1, 2, "Element Length");
} // namespace DBH_ElementHead
constexpr DBH_FieldRow DBH_Param(WORD offset, WORD width, const char* label)
{
    return DBH_Field(DBH_FieldOp::Parameter, offset, width, label);
}
constexpr DBH_FieldRow DBH_Comment(const char* text)
{
    return DBH_Field(DBH_FieldOp::Comment, 0, 0, text);
}

template <std::size_t N>
constexpr DBH_FieldRow DBH_List(WORD countOffset, const char* countLabel, WORD max, WORD first,
                                WORD entrySize, const DBH_FieldRow (&entry)[N], const char* readError,
                                const char* writeCheck)
{
    return DBH_FieldRow{DBH_FieldOp::List,
                        countOffset,
                        1,
                        countLabel,
                        oms_kolm_struct_rev_base,
                        max,
                        first,
                        entrySize,
                        entry,
                        WORD(N),
                        readError,
                        writeCheck};
}
// A counted list whose count is the named field count.
template <std::size_t N>
constexpr DBH_FieldRow DBH_List(const DBH_FieldRow& count, WORD max, WORD first, WORD entrySize,
                                const DBH_FieldRow (&entry)[N], const char* readError, const char* writeCheck)
{
    DBH_FieldRow row =
        DBH_List(count.offset, count.label, max, first, entrySize, entry, readError, writeCheck);
    row.width = count.width;
    return row;
}
template <std::size_t N>
constexpr DBH_FieldRow DBH_Repeat(WORD count, WORD first, WORD entrySize, const DBH_FieldRow (&entry)[N])
{
    return DBH_FieldRow{DBH_FieldOp::Repeat,
                        0,
                        0,
                        nullptr,
                        oms_kolm_struct_rev_base,
                        count,
                        first,
                        entrySize,
                        entry,
                        WORD(N),
                        nullptr,
                        nullptr};
}
// The row, filed only from the struct revision rev on.
constexpr DBH_FieldRow DBH_From(OMS_kolm_struct_rev_type rev, DBH_FieldRow row)
{
    row.fromRev = rev;
    return row;
}

// The bytes rows are filed in: every field within [base, end), and the entries of a counted list
// within [base, listEnd), the bytes the record really holds. The two ends differ only when a record
// bound by a short Element Length is written from a zero-padded copy: a fixed field missing from the
// record then writes as zero, but a count whose entries are not there fails instead of writing zeros
// that the record never held. reached, when set, is moved on to the end of every field filed.
struct DBH_RowBytes
{
    BYTE* base;
    const BYTE* end;
    const BYTE* listEnd;
    const BYTE** reached = nullptr;
};

bool DBH_FileRows(FilehObj* file, const DBH_RowBytes& bytes, const DBH_FieldRow* rows, std::size_t n,
                  int mode, OMS_kolm_struct_rev_type structRev);

// Files rows[0..n) at base, within [base, end), in the given mode and struct revision.
bool DBH_FileRows(FilehObj* file, BYTE* base, const BYTE* end, const DBH_FieldRow* rows, std::size_t n,
                  int mode, OMS_kolm_struct_rev_type structRev);

template <std::size_t N>
bool DBH_FileRows(FilehObj* file, BYTE* base, const BYTE* end, const DBH_FieldRow (&rows)[N], int mode,
                  OMS_kolm_struct_rev_type structRev)
{
    return DBH_FileRows(file, base, end, rows, N, mode, structRev);
}

// One field row at base (its offset counted from base).
bool DBH_FileField(FilehObj* file, BYTE* base, const BYTE* end, const DBH_FieldRow& row, int mode);

// A group that does not fit the element's bytes: in read mode an IDB file error, in write mode a
// recoverable failure (the bytes come from a station or a file).
void DBH_ReportNoRoom(FilehObj* file, int mode);
// A count above its maximum: the list's IDB file error in read mode, its check text as a recoverable
// failure in write mode.
void DBH_ReportCount(FilehObj* file, int mode, const char* readError, const char* writeCheck);

constexpr OMS_kolm_struct_rev_type DBH_ALWAYS = oms_kolm_struct_rev_base;
