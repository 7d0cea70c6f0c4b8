// What the element classes of the unit function DBs share beyond the station-level ones: a table
// element with a comparison of its own, the whole-record test of the comparisons, the heading line
// that a comparison takes back when it found nothing, the "RRU" name rule, and the filing of packed
// entry lists within the bytes of a record.
#pragma once

#include "kolm/dbh/dbh_unitdb_block.h"
#include "kolm/dbh/elements_common.h"

// A table element (see DBH_DECLARE_TABLE_ELEMENT) with its own comparison.
#define DBH_DECLARE_COMPARED_TABLE_ELEMENT(ClassName)                                                         \
    class ClassName : public CDBH_Record_Element                                                              \
    {                                                                                                         \
    public:                                                                                                   \
        explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                  \
        const DBH_ElementDef& Def() const override;                                                           \
        static const DBH_TableSpec& Spec();                                                                   \
        bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;        \
                                                                                                              \
    protected:                                                                                                \
        bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;           \
    }

// The members of a record element of variable length: its definition and the bytes it filled.
#define DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS()                                                                \
public:                                                                                                       \
    const DBH_ElementDef& Def() const override;                                                               \
    static const DBH_TableSpec& Spec();                                                                       \
                                                                                                              \
protected:                                                                                                    \
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;               \
    DWORD UsedLength(OMS_kolm_struct_rev_type) const override { return m_used; }                              \
    DWORD m_used = 0

// The definition members of a class declared with DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS.
#define DBH_DEFINE_ELEMENT_DEF(ClassName, spec)                                                               \
    const DBH_TableSpec& ClassName::Spec() { return spec; }                                                   \
    const DBH_ElementDef& ClassName::Def() const                                                              \
    {                                                                                                         \
        static const DBH_ElementDef def = DBH_MakeElementDef(spec);                                           \
        return def;                                                                                           \
    }

// True when the first size bytes of both records are equal (bytes past a record count as zero).
bool DBH_SameRecordBytes(const CDBH_IDB_Element& mine, const CDBH_IDB_Element& theirs, DWORD size);

// Takes back the heading line that a comparison appended when nothing followed it.
void DBH_DropHeading(DBH_DiffList& diffs);

// The unit name rule of the type comparisons: a name that begins with "RRU" is taken as "RUS" and
// nine blanks. Answers true when name (12 bytes) was changed; the log line names the old name.
bool DBH_TakeRRU_AsRUS(BYTE* name);

// One field at offset of the bytes [data, data + length), or the no-room failure when it would
// pass their end; in read mode tooMuch replaces the no-room text.
bool DBH_FileFieldWithin(FilehObj* file, const DBH_Extent& bytes, const DBH_FieldRow& row, int mode,
                         const char* tooMuch = nullptr);
