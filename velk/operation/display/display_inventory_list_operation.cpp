/*
 * Adds a popup entry to IDB objects and, when it is chosen, runs a temporary operation whose
 * Display comes from the base class and whose Write has the IDB save its inventory to the given
 * path.
 */
#include "velk/operation/display/display_inventory_list_operation.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kAnyWithIdb = 26,
};

} // namespace

CDisplayInventoryListOperation::CDisplayInventoryListOperation(CIDB_Obj* idb)
    : CTextFileDisplayOperation(idb, IDS_INVENTORY_LIST_FILE)
{
}

void CDisplayInventoryListOperation::InitOperations()
{
    CIDB_Obj::AddPopupFunc(ID_DISPLAY_INVENTORY_LIST, ID_DISPLAY_INVENTORY_LIST_FOOTER, &Operate, kAnyWithIdb,
                           5);
}

void CDisplayInventoryListOperation::Operate(CBaseObject* idb)
{
    // A failed cast, also from null, ends the request before an operation is built.
    auto* const object = dynamic_cast<CIDB_Obj*>(idb);
    if (object == nullptr)
        return;
    CDisplayInventoryListOperation operation(object);
    operation.Display();
}

ServiceResult CDisplayInventoryListOperation::Write(const CString& path)
{
    return m_idbObject->SaveInventory(&CTextFileDisplayOperation::ProgressRpt, path);
}
