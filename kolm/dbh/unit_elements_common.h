// What the element classes of the unit function DBs share: the declaration of a table element (with
// or without a comparison of its own, or of variable length) and its length gate, the whole-record
// test of the comparisons, the heading line that a comparison takes back when it found nothing, the
// "RRU" name rule, and one field filed within the bytes of a record.
#pragma once

#include "kolm/dbh/dbh_unitdb_block.h"
#include "kolm/dbh/elements_common.h"

// Reading below a class's length-check revision accepts any Element Length and keeps it in the image
// as read: Hold (after the fields are read) stands the bytes the record fills in for the length check
// of the record base, Release (after the check) puts the length read back.
struct DBH_UnitLengthGate
{
    bool held = false;
    DWORD lengthRead = 0;

    void Hold(DBH_Extent& bound, DWORD recordSize, int mode, OMS_kolm_struct_rev_type structRev,
              OMS_kolm_struct_rev_type checkFrom)
    {
        if (mode == DBH_WRITE_MODE || structRev >= checkFrom || recordSize < 3 || !bound.Contains(1, 2))
            return;
        lengthRead = bound.GetValue(1, 2);
        held = bound.SetValue(1, 2, recordSize - 3);
    }
    void Release(DBH_Extent& bound)
    {
        if (held)
            bound.SetValue(1, 2, lengthRead);
        held = false;
    }
};

// A unit element filed by its rows (a DBH_TableSpec), with the length gate of its spec.
#define DBH_DECLARE_UNIT_ELEMENT_BODY(ClassName)                                                             \
public:                                                                                                      \
    explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                      \
    const DBH_ElementDef& Def() const override;                                                              \
    static const DBH_TableSpec& Spec();                                                                      \
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;       \
                                                                                                             \
protected:                                                                                                   \
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;              \
    DBH_UnitLengthGate m_lengthGate

#define DBH_DECLARE_UNIT_ELEMENT(ClassName)                                                                  \
    class ClassName : public CDBH_Record_Element                                                             \
    {                                                                                                        \
        DBH_DECLARE_UNIT_ELEMENT_BODY(ClassName);                                                            \
    }

// The same with a comparison of its own.
#define DBH_DECLARE_COMPARED_UNIT_ELEMENT(ClassName)                                                         \
    class ClassName : public CDBH_Record_Element                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;       \
        DBH_DECLARE_UNIT_ELEMENT_BODY(ClassName);                                                            \
    }

// The definition, OpenSave (the base's, then the gate released) and Spec of a unit element.
#define DBH_DEFINE_UNIT_ELEMENT_BASE(ClassName, spec)                                                        \
    const DBH_TableSpec& ClassName::Spec()                                                                   \
    {                                                                                                        \
        return spec;                                                                                         \
    }                                                                                                        \
    const DBH_ElementDef& ClassName::Def() const                                                             \
    {                                                                                                        \
        static const DBH_ElementDef def = DBH_MakeElementDef(spec);                                          \
        return def;                                                                                          \
    }                                                                                                        \
    bool ClassName::OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)      \
    {                                                                                                        \
        VELK_TRACE_FUNCTION(#ClassName "::OpenSave()");                                                      \
        const bool ok = CDBH_Record_Element::OpenSave(file, base, mode, structRev);                          \
        m_lengthGate.Release(m_bound);                                                                       \
        if (!ok || VELK_FAILED())                                                                            \
            DBH_FAILURE_RETURN(false);                                                                       \
        VELK_RETURN(true);                                                                                   \
    }

// The members of a unit element filed by its rows alone.
#define DBH_DEFINE_UNIT_ELEMENT(ClassName, spec)                                                             \
    DBH_DEFINE_UNIT_ELEMENT_BASE(ClassName, spec)                                                            \
    bool ClassName::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev)             \
    {                                                                                                        \
        VELK_TRACE_FUNCTION(#ClassName "::OpenSaveFields()");                                                \
        if (!DBH_FileRecordRows(file, m_bound, spec.recordSize, spec.rows, mode, structRev) ||               \
            VELK_FAILED())                                                                                   \
            DBH_FAILURE_RETURN(false);                                                                       \
        m_lengthGate.Hold(m_bound, spec.recordSize, mode, structRev, spec.lengthCheckFrom);                  \
        VELK_RETURN(true);                                                                                   \
    }

// A unit element of variable length: its OpenSaveFields files the record, sets m_used to the bytes
// it filled and holds the length gate with them last.
#define DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS()                                                               \
public:                                                                                                      \
    const DBH_ElementDef& Def() const override;                                                              \
    static const DBH_TableSpec& Spec();                                                                      \
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;       \
                                                                                                             \
protected:                                                                                                   \
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;              \
    DWORD UsedLength(OMS_kolm_struct_rev_type) const override                                                \
    {                                                                                                        \
        return m_used;                                                                                       \
    }                                                                                                        \
    DWORD m_used = 0;                                                                                        \
    DBH_UnitLengthGate m_lengthGate

// True when the first size bytes of both records are equal (bytes past a record count as zero).
bool DBH_SameRecordBytes(const CDBH_IDB_Element& mine, const CDBH_IDB_Element& theirs, DWORD size);

// Takes back the heading line that a comparison appended when nothing followed it.
void DBH_DropHeading(DBH_DiffList& diffs);

// The unit name rule of the type comparisons: a name that begins with "RRU" is taken as "RUS" and
// nine blanks. Answers true when name (12 bytes) was changed; the log line names the old name.
bool DBH_TakeRRU_AsRUS(BYTE* name);

// One field row within bytes, or the no-room failure when it would pass their end (in read mode
// tooMuch, when given, replaces the no-room text).
bool DBH_FileFieldWithin(FilehObj* file, const DBH_Extent& bytes, const DBH_FieldRow& row, int mode,
                         const char* tooMuch = nullptr);
