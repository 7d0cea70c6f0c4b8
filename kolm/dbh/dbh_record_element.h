// CDBH_Record_Element: the table-driven base of every ordinary IDB element (see the notes at the top
// of dbh_idb_element.h). A class declares its record as a DBH_ElementDef; the engine binds it, files it
// in both directions and compares it through the element's bound extent.
#pragma once

#include "kolm/dbh/dbh_idb_element.h"

#include <span>

enum DBH_FieldKind : int
{
    dbh_Value,
    dbh_SignedValue,
    dbh_Ascii,
    dbh_Date,
    dbh_Time,
    dbh_ParameterId,
    dbh_RU_ItemId,
    dbh_Parameter,
};

// One field of a record: kind, offset from the Element ID byte (or from the start of a list entry),
// width in bytes (Date 3, Time 2, ParameterId 4, RU_ItemId 2), label of its text line, and the struct
// revision from which it exists.
struct DBH_FieldDef
{
    DBH_FieldKind kind;
    WORD offset;
    WORD width;
    const char* label;
    OMS_kolm_struct_rev_type fromRev = oms_kolm_struct_rev_base;
};

// The record size from a struct revision on: the Element-Length gates of a class whose record grows.
struct DBH_SizeGate
{
    OMS_kolm_struct_rev_type fromRev;
    WORD recordSize;
};

struct DBH_ElementDef
{
    const char* name;                     // the text name of the element's comment line
    WORD recordSize;                      // the fixed record size, header included
    std::span<const DBH_FieldDef> fields; // in the order of the text lines
    std::span<const DBH_SizeGate> sizeGates = {};
    // Records of variable length: read into the work buffer, at most this many bytes, then reserved at
    // exactly the bytes they fill (below 3:0 at no less than recordSize). 0 for fixed records.
    DWORD workBufferLimit = 0;
    // Reading checks the Element Length only from this struct revision on; below it any Element Length
    // is accepted and kept as read, so a text round trip gives back the same file.
    OMS_kolm_struct_rev_type lengthCheckFrom = oms_kolm_struct_rev_base;
};

// A counted list inside a record: the count field, then entries up to a maximum, the record having room
// for the maximum. A count above it is, reading, the element's own file error before any entry is
// read and, writing, a recoverable failure with the text naming the maximum constant.
struct DBH_ListDef
{
    WORD countOffset;
    WORD countWidth;
    WORD firstEntryOffset;
    WORD entrySize;
    WORD maxEntries;
    std::span<const DBH_FieldDef> entryFields; // offsets from the start of the entry
    const char* tooManyText;                   // e.g. "Too many ESB Delays defined."
    const char* maxCheckText;                  // e.g. "noOfEntries <= MAX_NO_ESB_DELAYS"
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

class CDBH_Record_Element : public CDBH_IDB_Element
{
public:
    using CDBH_IDB_Element::CDBH_IDB_Element;

    virtual const DBH_ElementDef& Def() const = 0;

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
    // Station-level elements compare equal.
    bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;

    // The record size at a struct revision (the last size gate it reaches, else Def().recordSize).
    WORD RecordSize(OMS_kolm_struct_rev_type structRev) const;

    // Checked field access for the owner's accessors: zeros past the bound bytes, writes past them refused.
    DWORD GetValue(WORD offset, WORD width) const { return m_bound.GetValue(offset, width); }
    bool SetValue(WORD offset, WORD width, DWORD value) { return m_bound.SetValue(offset, width, value); }
    DBH_View View(WORD offset) const { return m_bound.View(offset); }

protected:
    // The fields between the element header and the length check; the default files Def().fields.
    virtual bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev);
    // The bytes a record of variable length holds after reading, header included; the default is the
    // end of the last field filed.
    virtual DWORD UsedLength(OMS_kolm_struct_rev_type structRev) const;

    // Files rows at baseOffset in their order, each only from its revision on.
    bool FileFields(FilehObj* file, std::span<const DBH_FieldDef> rows, DWORD baseOffset, int mode,
                    OMS_kolm_struct_rev_type structRev);
    bool FileField(FilehObj* file, const DBH_FieldDef& row, DWORD baseOffset, int mode);
    // Files the entries of a counted list whose count field has been filed already.
    bool FileList(FilehObj* file, const DBH_ListDef& list, DWORD baseOffset, int mode,
                  OMS_kolm_struct_rev_type structRev);
    // The class's own comparison of rows against the same element of the other IDB.
    bool CompareFields(const CDBH_Record_Element& other, std::span<const DBH_CompareDef> rows,
                       DBH_DiffList& diffs);

    // The end of the last field filed in read mode (offset from the Element ID byte).
    DWORD m_filedEnd = 0;
};
