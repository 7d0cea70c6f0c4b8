/*
 * Adds the menu entry that writes the site-specific data of the IDB to a text file and opens it.
 * Operate makes an operation on the stack and calls the inherited Display, which comes back to
 * Write with the full path; Write then hands the saving to the IDB object.
 */
#include "velk/operation/display/display_site_data_operation.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kAnyWithIdb = 26,
    kSiteDataPopup = 6,
};

} // namespace

CDisplaySiteSpecificDataOperation::CDisplaySiteSpecificDataOperation(CIDB_Obj* idb)
    : CTextFileDisplayOperation(idb, IDS_SITE_DATA_FILE)
{
}

void CDisplaySiteSpecificDataOperation::InitOperations()
{
    CIDB_Obj::AddPopupFunc(ID_SITE_DATA_DISPLAY, ID_SITE_DATA_DISPLAY_FOOTER, &Operate, kAnyWithIdb,
                           kSiteDataPopup);
}

void CDisplaySiteSpecificDataOperation::Operate(CBaseObject* idb)
{
    // A null object, or one of another class, ends the operation without a message.
    auto* const object = dynamic_cast<CIDB_Obj*>(idb);
    if (object == nullptr)
        return;
    CDisplaySiteSpecificDataOperation operation(object);
    operation.Display();
}

ServiceResult CDisplaySiteSpecificDataOperation::Write(const CString& path)
{
    // The sections of the Define operations that apply to some object of the IDB.
    CStringList applicable;
    // Without an operation manager the list stays empty and the file is still written.
    if (COperationManager* const operations = COperationManager::Get())
        operations->GetApplicableDefineOperations(applicable);
    // Copied in order into the list type passed to SaveSiteSpecificData; GetNext also moves the
    // position on, which ends the loop at null.
    CList<CString, CString> defineOperations;
    for (POSITION at = applicable.GetHeadPosition(); at != nullptr;)
        defineOperations.AddTail(applicable.GetNext(at));
    // The IDB in memory, with the system-voltage and battery-parameter sections.
    return m_idbObject->SaveSiteSpecificData(&CTextFileDisplayOperation::ProgressRpt, path, defineOperations,
                                             CString(), 1, 1);
}
