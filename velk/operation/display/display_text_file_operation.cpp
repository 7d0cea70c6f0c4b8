/*
 * Runs the shared flow of a text report: progress dialog, the derived class's Write, then either a
 * message or the finished file opened on the desktop. Writing and opening both take their path
 * from FullPath, so they mean the same file.
 */
#include "velk/operation/display/display_text_file_operation.h"

#include "velk/objects/object_call.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/ui/win_app.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

CTextFileDisplayOperation::CTextFileDisplayOperation(CIDB_Obj* idb, UINT fileNameId)
    : m_idbObject(idb), m_fileNameId(fileNameId)
{
}

CTextFileDisplayOperation::~CTextFileDisplayOperation()
{
    m_idbObject = nullptr;
}

CString CTextFileDisplayOperation::FullPath() const
{
    // Folder and file name are joined with nothing between them, so the folder must end in a
    // separator. A null folder leaves the bare file name, a relative path.
    const char* const folder = GetVelkDataFilesPath();
    return CString(folder != nullptr ? folder : "") + OperationText(m_fileNameId);
}

CString CTextFileDisplayOperation::FailureText(ServiceResult result)
{
    // Results 6 and 7 have texts of their own; another failure, 3 for instance, gets the general
    // one.
    switch (int(result))
    {
    case 6:
        return OperationText(IDS_SAVE_IDB_NO_PERMISSION);
    case 7:
        return OperationText(IDS_SAVE_IDB_ILLEGAL_NAME);
    default:
        return OperationText(IDS_COULD_NOT_SAVE_FILE);
    }
}

void CTextFileDisplayOperation::Display()
{
    VELK_TRACE_FUNCTION("CTextFileDisplayOperation::Display()");
    m_progressDialog = CProgressDialog::Create(kShowDelayMs, kTickMs, 1);
    if (m_progressDialog != nullptr)
        m_progressDialog->Show(nullptr, 0, 0);
    const ServiceResult result = Write(FullPath());
    (void)facade::NoErrorPending();
    // Closed before the result is looked at, so neither the message nor the opened file competes
    // with the progress dialog.
    CloseProgress(m_progressDialog);
    if (result != srOK)
    {
        DisplayUserInfo(FailureText(result).GetString(), MB_ICONEXCLAMATION);
        VELK_RETURN();
    }
    StartEditor();
    if (velk::ui::CWnd* const main = velk::ui::AfxGetMainWnd())
        main->SetActiveWindow();
    VELK_RETURN();
}

void CTextFileDisplayOperation::StartEditor()
{
    VELK_TRACE_FUNCTION("CTextFileDisplayOperation::StartEditor()");
    OpenWrittenFile(FullPath());
    VELK_RETURN();
}
