// What the station-level element classes share: a class is its element definition (text name, record
// size, the struct revision from which a read Element Length is checked) and its rows for the field
// engine of element_fields.h; the classes whose text cannot be said by rows alone add their own code.
#pragma once

#include "kolm/dbh/dbh_record_element.h"
#include "kolm/dbh/element_fields.h"

#include <span>

struct DBH_TableSpec
{
    const char* name;
    WORD recordSize;
    OMS_kolm_struct_rev_type lengthCheckFrom; // DBH_ALWAYS: the Element Length is checked at every revision
    std::span<const DBH_FieldRow> rows;
    DWORD workBufferLimit = 0; // records of variable length: the room of their staging buffer
};

// The element definition the record base works with; the one place where a class's length-check
// revision reaches the record base, for the station-level and the unit classes alike.
DBH_ElementDef DBH_MakeElementDef(const DBH_TableSpec& spec);

// Files rows over the element's bytes. Writing reads the record through its extent: a record bound by
// a shorter Element Length than its layout is written with zeros for the bytes it lacks.
bool DBH_FileRecordRows(FilehObj* file, const DBH_Extent& bound, WORD recordSize,
                        std::span<const DBH_FieldRow> rows, int mode, OMS_kolm_struct_rev_type structRev);

// An element class filed by its rows alone.
#define DBH_DECLARE_TABLE_ELEMENT(ClassName)                                                                 \
    class ClassName : public CDBH_Record_Element                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                  \
        const DBH_ElementDef& Def() const override;                                                          \
        static const DBH_TableSpec& Spec();                                                                  \
                                                                                                             \
    protected:                                                                                               \
        bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;          \
    }

// Spec() and Def() of a class made from the DBH_TableSpec spec of its source file.
#define DBH_DEFINE_SPEC_AND_DEF(ClassName, spec)                                                             \
    const DBH_TableSpec& ClassName::Spec()                                                                   \
    {                                                                                                        \
        return spec;                                                                                         \
    }                                                                                                        \
    const DBH_ElementDef& ClassName::Def() const                                                             \
    {                                                                                                        \
        static const DBH_ElementDef def = DBH_MakeElementDef(spec);                                          \
        return def;                                                                                          \
    }

// The members of a table element; spec is a DBH_TableSpec of the source file.
#define DBH_DEFINE_TABLE_ELEMENT(ClassName, spec)                                                            \
    DBH_DEFINE_SPEC_AND_DEF(ClassName, spec)                                                                 \
    bool ClassName::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev)             \
    {                                                                                                        \
        VELK_TRACE_FUNCTION(#ClassName "::OpenSaveFields()");                                                \
        if (!DBH_FileRecordRows(file, m_bound, spec.recordSize, spec.rows, mode, structRev) ||               \
            VELK_FAILED())                                                                                   \
            DBH_FAILURE_RETURN(false);                                                                       \
        VELK_RETURN(true);                                                                                   \
    }

// Every station-level element class of the schema, for the blocks and the tests: its name, how to make
// one, and its table where the class is filed by its rows alone (nullptr for the irregular classes).
struct DBH_StationElementInfo
{
    const char* className;
    CDBH_Record_Element* (*create)(CDBH_IDB_Obj* idb);
    const DBH_TableSpec* spec;
};

std::span<const DBH_StationElementInfo> DBH_StationElements();

template <class T> CDBH_Record_Element* DBH_CreateElement(CDBH_IDB_Obj* idb)
{
    return new T(idb);
}
