// What the element classes of the unit function DBs share: the declaration of a table element (with
// or without a comparison of its own, or of variable length), the whole-record test of the
// comparisons, the heading line that a comparison takes back when it found nothing, the "RRU" name
// rule, and one field filed within the bytes of a record.
#pragma once

#include "kolm/dbh/dbh_unitdb_block.h"
#include "kolm/dbh/elements/elements_common.h"

// A unit element filed by its rows (a DBH_ElementDef).
#define DBH_DECLARE_UNIT_ELEMENT_BODY(ClassName)                                                             \
public:                                                                                                      \
    explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                      \
    const DBH_ElementDef& Def() const override;                                                              \
    static const DBH_ElementDef& Definition()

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

// A unit element of variable length whose entries are walked by their own lengths, which no row can
// say: its OpenSaveFields files the record and sets m_used to the bytes it filled.
#define DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS()                                                               \
public:                                                                                                      \
    const DBH_ElementDef& Def() const override;                                                              \
    static const DBH_ElementDef& Definition();                                                               \
                                                                                                             \
protected:                                                                                                   \
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;              \
    DWORD UsedLength(OMS_kolm_struct_rev_type) const override                                                \
    {                                                                                                        \
        return m_used;                                                                                       \
    }                                                                                                        \
    DWORD m_used = 0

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
