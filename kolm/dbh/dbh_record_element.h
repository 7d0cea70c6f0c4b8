// CDBH_Record_Element: the table-driven base of every ordinary IDB element (see the notes at the top
// of dbh_idb_element.h). A class declares its record as a DBH_ElementDef; the base binds it, files its
// rows in both directions and compares it through the element's bound extent.
#pragma once

#include "kolm/dbh/dbh_idb_element.h"
#include "kolm/dbh/element_fields.h"

#include <span>

// The definition of an element class: its text name, its fixed record size (header included), the
// struct revision from which a read Element Length is checked (DBH_ALWAYS: at every revision; below
// it any Element Length is accepted and kept as read, so a text round trip gives back the same file),
// its rows for the field engine of element_fields.h, in the order of the text lines, and for a
// record of variable length the room of the zeroed work buffer it is read through (0: fixed length).
struct DBH_ElementDef
{
    const char* name;
    WORD recordSize;
    OMS_kolm_struct_rev_type lengthCheckFrom;
    std::span<const DBH_FieldRow> rows;
    DWORD workBufferLimit = 0;
};

enum DBH_CompareKind : int
{
    dbh_CompareDWORD,
    dbh_CompareCHAR,
    dbh_CompareASCII,
    dbh_CompareDepRU,
};

// One field of a class's own comparison.
struct DBH_CompareDef
{
    DBH_CompareKind kind;
    WORD offset;
    WORD width;
    const char* label;
};

// The comparison of a named field: its offset and width from the field's row, the label the user reads
// in the list of differences.
constexpr DBH_CompareDef DBH_Compare(DBH_CompareKind kind, const DBH_FieldRow& row, const char* label)
{
    return {kind, row.offset, row.width, label};
}

class CDBH_Record_Element : public CDBH_IDB_Element
{
public:
    using CDBH_IDB_Element::CDBH_IDB_Element;

    virtual const DBH_ElementDef& Def() const = 0;

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
    // Station-level elements compare equal.
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;

    // The fixed record size; the struct revision changes no class's record size.
    WORD RecordSize(OMS_kolm_struct_rev_type /*structRev*/) const { return Def().recordSize; }

    // Checked field access for the owner's accessors: zeros past the bound bytes, writes past them refused.
    DWORD GetValue(WORD offset, WORD width) const { return m_bound.GetValue(offset, width); }
    bool SetValue(WORD offset, WORD width, DWORD value) { return m_bound.SetValue(offset, width, value); }
    DBH_View View(WORD offset) const { return m_bound.View(offset); }

    // The same by a field's row, the way accessors name a field; entry is the offset of the list
    // entry that holds the field (0 for a field of the record itself). A number is the row's width
    // big-endian; a text is the row's fixed width, written with zeros after its end and read with a
    // terminator after it (text has room for the width and the terminator).
    DWORD GetValue(const DBH_FieldRow& field, DWORD entry = 0) const
    {
        return m_bound.GetValue(entry + field.offset, field.width);
    }
    bool SetValue(const DBH_FieldRow& field, DWORD value, DWORD entry = 0)
    {
        return m_bound.SetValue(entry + field.offset, field.width, value);
    }
    void GetText(const DBH_FieldRow& field, char* text, DWORD entry = 0) const;
    bool SetText(const DBH_FieldRow& field, const char* text, DWORD entry = 0);

protected:
    // The fields between the element header and the length check; the default files Def().rows. A
    // class overrides it only for what its rows cannot say, and files its rows through FileRows.
    virtual bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev);
    // The bytes a record of variable length holds after reading, header included; the default is the
    // end of the last field that FileRows filed.
    virtual DWORD UsedLength(OMS_kolm_struct_rev_type structRev) const;

    // Files rows over the element's bytes and, reading, moves m_filedEnd on to the end of what they
    // filed. Writing reads a record bound by a shorter Element Length than its layout as zero-padded
    // for its fixed fields; a counted list whose entries lie past the bound bytes fails.
    bool FileRows(FilehObj* file, std::span<const DBH_FieldRow> rows, int mode,
                  OMS_kolm_struct_rev_type structRev);

    // The class's own comparison of rows against the same element of the other IDB.
    bool CompareFields(const CDBH_Record_Element& other, std::span<const DBH_CompareDef> rows,
                       DBH_DiffList& diffs);

    // The end of the last field filed in read mode (offset from the Element ID byte).
    DWORD m_filedEnd = 0;
};
