// Helpers that the unit accessors share.
#pragma once

#include "kolm/dbh/dbh_record_element.h"

// The list row of an element's definition: where its entries start, their step and how many fit; null
// when the element has none.
inline const DBH_FieldRow* DBH_ListRowOf(const DBH_ElementDef& def)
{
    for (const DBH_FieldRow& row : def.rows)
        if (row.op == DBH_FieldOp::List)
            return &row;
    return nullptr;
}
