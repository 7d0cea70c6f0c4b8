/*
 * Writes the site-specific data of the terminal's IDB to a ".ssb" file. The menu entry makes an
 * operation object on the stack, and Export takes a name from the dialog, or from m_fileName in
 * visual mode 0, passes it through ExportPath and hands it to the IDB object. A failure is told
 * after the progress dialog has closed.
 */
#include "velk/operation/idb/site_data_export_operation.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/operation/idb/open_save_dialogs.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "general/user_info.h"
#include "platform/ui/wnd.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    // The states that hold an IDB to export from: 2 + 8 + 16 = 26.
    kMaskExport = 26, // Local IDB, Connected (Local IDB), Connected
    // Ties the item to its popup: the header and the item are registered with the same number, and
    // the two must stay equal.
    kSiteDataPopup = 6,
};

} // namespace

CExportSiteSpecificDataOperation::CExportSiteSpecificDataOperation(CIDB_Obj* idb, const CString& fileName)
    : m_pIDB_Obj(idb), m_fileName(fileName)
{
}

void CExportSiteSpecificDataOperation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CExportSiteSpecificDataOperation::InitOperations()");
    (void)unused;
    // The popup is the site-data import's as much as ours: whichever registers first makes its header.
    if (!CIDB_Obj::FindPopupHeader(ID_SITE_SPECIFIC_DATA_POPUP))
        CIDB_Obj::AddPopupHeader(ID_SITE_SPECIFIC_DATA_POPUP, ID_SITE_SPECIFIC_DATA_POPUP_FOOTER,
                                 kSiteDataPopup);
    CIDB_Obj::AddPopupFunc(ID_SITE_DATA_EXPORT, ID_SITE_DATA_EXPORT_FOOTER,
                           &CExportSiteSpecificDataOperation::Operate, kMaskExport, kSiteDataPopup);
    VELK_RETURN();
}

void CExportSiteSpecificDataOperation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CExportSiteSpecificDataOperation::Operate()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    // Tested before the object below is made, so a second command during an export is dropped
    // without a message.
    if (IsRunning())
        VELK_RETURN();
    CExportSiteSpecificDataOperation operation(idb, CString());
    operation.Export();
    VELK_RETURN();
}

CString CExportSiteSpecificDataOperation::ExportPath(const CString& chosen)
{
    // Only the file's own name is the technician's to fold: a folder keeps its case and may well
    // carry ".ssb" in its name.
    const int slash = chosen.ReverseFind('/');
    // Without a slash ReverseFind gives -1, so Left(0) is empty and Mid(0) is the whole name; with
    // one, the slash stays with the folder.
    const CString folder = chosen.Left(slash + 1);
    CString name = chosen.Mid(slash + 1);
    name.MakeLower();
    // "/Data.SSB/Site.SSB.old" keeps its folder "/Data.SSB/", the name folds to "site.ssb.old",
    // ".ssb" is found at 4, the name is cut to "site" and the path is "/Data.SSB/site.ssb". A name
    // without ".ssb" just gets it added. A find at 0 is not cut, since nothing would be left of
    // the name.
    const int at = name.Find(".ssb");
    if (at > 0)
        name = name.Left(at);
    return folder + name + ".ssb";
}

void CExportSiteSpecificDataOperation::Export()
{
    VELK_TRACE_FUNCTION("CExportSiteSpecificDataOperation::Export()");
    std::unique_ptr<IOpenSaveDialog> dialog;
    if (g_visualMode != 0)
    {
        dialog = MakeOpenSaveDialog(false, "Site Specific Data files (*.ssb)|*.ssb||", "ssb", CString());
        // No dialog means no name to write to, so the export ends before the progress dialog is
        // made.
        if (dialog == nullptr)
            VELK_ERROR_RETURN();
        dialog->SetTitle("Export Site Specific Data");
        if (dialog->DoModal() != IDOK)
        {
            if (velk::ui::CWnd* main = velk::ui::AfxGetMainWnd(); main != nullptr)
                main->SetActiveWindow();
            VELK_RETURN();
        }
    }
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_progressDialog->Show(nullptr, 0, 1);
    // The dialog object outlives its modal run because its path is read only here. The chosen name
    // is not used as typed but in the form ExportPath gives it.
    const CString path = ExportPath(dialog != nullptr ? dialog->GetPathName() : m_fileName);
    CBaseObject::SetProgressFunc(nullptr);
    const ServiceResult r =
        m_pIDB_Obj->ExportSiteSpecificData(&CExportSiteSpecificDataOperation::ProgressRpt, path);
    (void)facade::NoErrorPending();
    CloseProgress(m_progressDialog);
    // 7 is told as a fault in the name, with the text Save IDB uses for it; other failures get the
    // general one.
    if (r == 7)
        DisplayUserInfo(OperationText(IDS_SAVE_IDB_ILLEGAL_NAME).GetString(), MB_ICONEXCLAMATION);
    else if (r != srOK)
        DisplayUserInfo(OperationText(IDS_COULD_NOT_SAVE_FILE).GetString(), MB_ICONEXCLAMATION);
    if (velk::ui::CWnd* main = velk::ui::AfxGetMainWnd(); main != nullptr)
        main->SetActiveWindow();
    VELK_RETURN();
}
