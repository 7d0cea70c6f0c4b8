#include "velk/operation/operation_support.h"
#include "velk/operation/operation_instance.h"

#include "velk/resources/command_ids.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/launcher.h"

CString OperationText(UINT id)
{
    velk::resources::RegisterVelkResources();
    CString text;
    velk::ui::LoadResourceString(nullptr, id, text);
    return text;
}

void RefreshManagers()
{
    if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
        objects->Update();
    if (COperationManager* operations = COperationManager::Get(); operations != nullptr)
        operations->Update();
}

void CloseProgress(CProgressDialog*& dialog)
{
    if (dialog == nullptr)
        return;
    if (dialog == CProgressDialog::GetProgressDialog())
    {
        dialog->EndDialog(0);
        delete dialog;
    }
    dialog = nullptr;
}

CabinetType MainCabinetType()
{
    CIDB_Obj* const idb = CIDB_Obj::Get();
    const CabinetType type = idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctUnknown;
    (void)facade::NoErrorPending();
    return type;
}

int MainStructRevision()
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? int(idb->GetStructRev()) : 201;
}

void CancelAndDisconnect(UINT textId, CBaseObject* object, TitleRule rule)
{
    DisplayUserInfo(OperationText(textId).GetString(), MB_ICONEXCLAMATION);
    ServiceResult quil = srError;
    if (object != nullptr)
    {
        object->Disconnect(false, 0, true);
        quil = object->Disconnect(true, 0, true);
        (void)facade::NoErrorPending();
    }
    IMainFrame* const frame = GetMainFrame();
    if (frame != nullptr && (rule == TitleRule::kAlways || quil == srOK))
        frame->SetVelk_TitleText("");
    RefreshManagers();
    COperationManager::UpdateViews();
    if (frame != nullptr)
        frame->SetCommandState(0, CString());
}

CProgressDialog* StatusBarProgress()
{
    CProgressDialog* dialog = CProgressDialog::Create(10000, 30, 1);
    dialog->Show(nullptr, 0, 1);
    return dialog;
}

int ReportProgress(CProgressDialog* dialog, int percent, const CString& text)
{
    if (dialog == nullptr)
        return 0;
    return dialog->SetValue(static_cast<BYTE>(percent), text);
}

void OpenWrittenFile(const CString& path)
{
    std::string error;
    if (velk::ui::OpenWithDesktop(path.GetString(), &error))
        return;
    const CString text = OperationText(velk::resources::IDS_COULD_NOT_OPEN_FILE) + "\r\n\r\n" + path +
                         " was written, but could not be opened: " + error.c_str() + ".";
    DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION);
}

int COperationProgress::ProgressReport(int percent, const CString& text)
{
    return ProgressReportOf(this, percent, text);
}

int COperationProgress::ProgressReportOf(COperationProgress* running, int percent, const CString& text)
{
    VELK_TRACE_FUNCTION("COperationProgress::ProgressReport()");
    if (!VELK_CHECK(running != NULL && running->m_progressDialog != NULL))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(running->m_progressDialog->SetValue(static_cast<BYTE>(percent), text));
}
