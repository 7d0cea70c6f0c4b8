// What the station-level element classes share: a class is its element definition (text name, record
// size, the struct revision from which a read Element Length is checked) and its rows for the field
// engine of element_fields.h; the classes whose text cannot be said by rows alone add their own code.
#pragma once

#include "kolm/dbh/dbh_record_element.h"
#include "kolm/dbh/element_fields.h"

#include <span>

// An element class filed by its rows alone.
#define DBH_DECLARE_TABLE_ELEMENT(ClassName)                                                                 \
    class ClassName : public CDBH_Record_Element                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                  \
        const DBH_ElementDef& Def() const override;                                                          \
        static const DBH_ElementDef& Definition();                                                           \
    }

// Definition() and Def() of a class, from the DBH_ElementDef def of its source file.
#define DBH_DEFINE_ELEMENT(ClassName, def)                                                                   \
    const DBH_ElementDef& ClassName::Definition()                                                            \
    {                                                                                                        \
        return def;                                                                                          \
    }                                                                                                        \
    const DBH_ElementDef& ClassName::Def() const                                                             \
    {                                                                                                        \
        return def;                                                                                          \
    }

// Every station-level element class of the schema, for the blocks and the tests: its name, how to make
// one, and its definition where the class is filed by its rows alone (nullptr for the irregular classes).
struct DBH_StationElementInfo
{
    const char* className;
    CDBH_Record_Element* (*create)(CDBH_IDB_Obj* idb);
    const DBH_ElementDef* table;
};

std::span<const DBH_StationElementInfo> DBH_StationElements();

template <class T> CDBH_Record_Element* DBH_CreateElement(CDBH_IDB_Obj* idb)
{
    return new T(idb);
}
