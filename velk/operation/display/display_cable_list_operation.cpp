#include "velk/operation/display/display_cable_list_operation.h"

#include "velk/objects/idb/idb_obj.h"

namespace
{

enum : UINT
{
    kCableList = 46153,
    kCableListFooter = 46152,
    kAnyWithIdb = 26,
};

} // namespace

CDisplayCableListOperation::CDisplayCableListOperation(CIDB_Obj* idb)
    : CTextFileDisplayOperation(idb, kFileName)
{
}

void CDisplayCableListOperation::InitOperations()
{
    CIDB_Obj::AddPopupFunc(kCableList, kCableListFooter, &Operate, kAnyWithIdb, 5);
}

void CDisplayCableListOperation::Operate(CBaseObject* idb)
{
    auto* const object = dynamic_cast<CIDB_Obj*>(idb);
    if (object == nullptr)
        return;
    CDisplayCableListOperation operation(object);
    operation.Display();
}

ServiceResult CDisplayCableListOperation::Write(const CString& path)
{
    return m_idbObject->SaveCableList(&CTextFileDisplayOperation::ProgressRpt, path);
}
