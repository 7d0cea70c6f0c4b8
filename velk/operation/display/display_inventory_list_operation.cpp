#include "velk/operation/display/display_inventory_list_operation.h"

#include "velk/objects/idb/idb_obj.h"

namespace
{

enum : UINT
{
    kInventoryList = 46160,
    kInventoryListFooter = 46159,
    kAnyWithIdb = 26,
};

} // namespace

CDisplayInventoryListOperation::CDisplayInventoryListOperation(CIDB_Obj* idb)
    : CTextFileDisplayOperation(idb, kFileName)
{
}

void CDisplayInventoryListOperation::InitOperations()
{
    CIDB_Obj::AddPopupFunc(kInventoryList, kInventoryListFooter, &Operate, kAnyWithIdb, 5);
}

void CDisplayInventoryListOperation::Operate(CBaseObject* idb)
{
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
