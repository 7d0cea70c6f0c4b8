// The expectation lists: four generations of the element "Kolm FDB Expected" in the CDB, each with one
// character field per unit kind. Entry n of a field is the character at its offset + n: 'E' expected,
// 'P' prepared, anything else no such unit. The image order follows the newest generation of the
// struct revision; the lookups take low unit numbers from the base list and higher ones from the
// generation that first had them (the copies agree, since marking a unit writes every copy).
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/idb/idb_unit_index.h"

namespace
{

// One row a generation: its element in the CDB, the revision it exists from, and its main, sub, passive
// and cable fields. A field is one character wider than the units it holds: position 0 carries the
// list's item-id letter.
struct ListRow
{
    CDBH_IDB_Element* (*element)(const CDBH_CDB_Obj& cdb);
    OMS_kolm_struct_rev_type from;
    const DBH_FieldRow* fields[4];
};

// clang-format off
const ListRow kLists[] = {
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected; },
     oms_kolm_struct_rev_base,
     {&DBH_RU_Expected::Expected_Main_function, &DBH_RU_Expected::Expected_Sub_function,
      &DBH_RU_Expected::Expected_Passive_function, &DBH_RU_Expected::Expected_Passive_Cable_functions}},
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected_28_0; },
     oms_kolm_struct_rev_28_0,
     {&DBH_RU_Expected_28_0::Expected_Main_function, &DBH_RU_Expected_28_0::Expected_Sub_function,
      &DBH_RU_Expected_28_0::Expected_Passive_function, &DBH_RU_Expected_28_0::Expected_Passive_Cable_functions}},
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected_47_0; },
     oms_kolm_struct_rev_47_0,
     {&DBH_RU_Expected_47_0::Expected_Main_function, &DBH_RU_Expected_47_0::Expected_Sub_function,
      &DBH_RU_Expected_47_0::Expected_Passive_function, &DBH_RU_Expected_47_0::Expected_Passive_Cable_functions}},
    {[](const CDBH_CDB_Obj& c) -> CDBH_IDB_Element* { return c.m_data.kolm_RU_Expected_55_0; },
     oms_kolm_struct_rev_55_0,
     {&DBH_RU_Expected_55_0::Expected_Main_function, &DBH_RU_Expected_55_0::Expected_Sub_function,
      &DBH_RU_Expected_55_0::Expected_Passive_function, &DBH_RU_Expected_55_0::Expected_Passive_Cable_functions}},
};
// clang-format on

// The units a generation's field of a kind holds.
int Units(int generation, int kind)
{
    return kLists[generation].fields[kind - 1]->width - 1;
}

constexpr int kBase = 0;
constexpr int k28_0 = 1;
constexpr int k47_0 = 2;
constexpr int k55_0 = 3;

// The generation whose field decides the image order of a kind at a revision.
int ImageGeneration(int kind, OMS_kolm_struct_rev_type rev)
{
    if (kind == dbh_MainFunction)
        return rev >= oms_kolm_struct_rev_28_0 ? k28_0 : kBase;
    if (kind == dbh_SubFunction)
        return rev >= oms_kolm_struct_rev_55_0 ? k55_0 : rev >= oms_kolm_struct_rev_47_0 ? k47_0 : kBase;
    return kBase;
}

// The generation a lookup reads unit number of a kind from; -1 when the revision has no such unit.
int LookupGeneration(int kind, int number, OMS_kolm_struct_rev_type rev)
{
    if (kind == dbh_MainFunction && number > Units(kBase, dbh_MainFunction))
        return rev >= oms_kolm_struct_rev_28_0 ? k28_0 : -1;
    if (kind == dbh_SubFunction && number > Units(k47_0, dbh_SubFunction))
        return rev >= oms_kolm_struct_rev_55_0 ? k55_0 : -1;
    if (kind == dbh_SubFunction && number > Units(kBase, dbh_SubFunction))
        return rev >= oms_kolm_struct_rev_47_0 ? k47_0 : -1;
    return kBase;
}

BYTE EntryOf(const CDBH_CDB_Obj* cdb, int generation, int kind, int number)
{
    if (cdb == nullptr || generation < 0 || kind < dbh_MainFunction || kind > dbh_CableFunction)
        return 0;
    const ListRow& row = kLists[generation];
    const CDBH_IDB_Element* element = row.element(*cdb);
    if (element == nullptr || number < 1 || number > Units(generation, kind))
        return 0;
    // An element bound shorter than its fields reads as zeros past its bytes: no unit.
    return element->Bound().GetByte(DWORD(row.fields[kind - 1]->offset) + DWORD(number));
}

} // namespace

bool DBH_LookupBytes(int generation, int kind, int last, OMS_kolm_struct_rev_type rev, DWORD* from, DWORD* to)
{
    if (generation < 0 || generation > k55_0 || kind < dbh_MainFunction || kind > dbh_CableFunction)
        return false;
    int first = 0;
    int end = 0;
    for (int number = 1; number <= last && number <= Units(generation, kind); ++number)
    {
        if (LookupGeneration(kind, number, rev) != generation)
            continue;
        first = first == 0 ? number : first;
        end = number + 1;
    }
    if (first == 0)
        return false;
    *from = DWORD(kLists[generation].fields[kind - 1]->offset) + DWORD(first);
    *to = DWORD(kLists[generation].fields[kind - 1]->offset) + DWORD(end);
    return true;
}

int CDBH_IDB_Obj::LastUnitNumber(int kind, OMS_kolm_struct_rev_type rev)
{
    if (kind < dbh_MainFunction || kind > dbh_CableFunction)
        return 0;
    return Units(ImageGeneration(kind, rev), kind);
}

BYTE CDBH_IDB_Obj::ImageListEntry(int kind, int number, OMS_kolm_struct_rev_type rev) const
{
    return EntryOf(m_cdb, ImageGeneration(kind, rev), kind, number);
}

BYTE CDBH_IDB_Obj::LookupListEntry(int kind, int number, OMS_kolm_struct_rev_type rev) const
{
    return EntryOf(m_cdb, LookupGeneration(kind, number, rev), kind, number);
}
