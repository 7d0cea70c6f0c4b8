/*
 * Registers an IDB popup entry whose callback builds an operation on the stack for the chosen
 * object and calls Display; Write is the step that has the IDB save its cable list to the path it
 * is handed.
 */
#include "velk/operation/display/display_cable_list_operation.h"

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

CDisplayCableListOperation::CDisplayCableListOperation(CIDB_Obj* idb)
    : CTextFileDisplayOperation(idb, IDS_CABLE_LIST_FILE)
{
}

void CDisplayCableListOperation::InitOperations()
{
    CIDB_Obj::AddPopupFunc(ID_DISPLAY_CABLE_LIST, ID_DISPLAY_CABLE_LIST_FOOTER, &Operate, kAnyWithIdb, 5);
}

void CDisplayCableListOperation::Operate(CBaseObject* idb)
{
    // Null or an object of another class gives null here, and the request ends without a message.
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
