/*
 * Asks the user to confirm a local/remote or maintenance state change, sends it to the chosen
 * object and reports how it ended. The Operate methods cast the object they are handed, directly
 * or through OperateDXU, have TextsFor word the dialogs and pass Change a small function that
 * makes the request. Change runs that function synchronously while a local operation object holds
 * the progress window, and ProgressRpt is installed meanwhile to tell the object layer whether the
 * user cancelled. An object of another type ends the call before any question is asked.
 */
#include "velk/operation/maintenance/change_local_remote_operation.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/tru.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "velk/resources/command_ids.h"

#include <functional>

using namespace velk::resources;

namespace
{

// Yes/No with the question icon, No the default.
constexpr UINT kQuestionFlags = 292;

void RefreshAll()
{
    RefreshManagers();
    COperationManager::UpdateViews();
}

} // namespace

void CChangeLocalRemoteOperation::Change(const Texts& texts, const std::function<ServiceResult()>& request)
{
    VELK_TRACE_FUNCTION("CChangeLocalRemoteOperation::Change()");
    if (DisplayUserInfo(texts.question.GetString(), kQuestionFlags) != IDYES)
    {
        RefreshAll();
        VELK_RETURN();
    }
    // The constructor makes this the running operation, which is how the static ProgressRpt finds
    // the dialog. The destructor closes the dialog and clears that pointer, so the object has to
    // outlive the request.
    CChangeLocalRemoteOperation operation;
    if (g_visualMode != 0)
    {
        operation.m_progressDialog = CProgressDialog::Create(10000, 30, 1);
        if (operation.m_progressDialog != nullptr)
        {
            operation.m_progressDialog->Show(nullptr, 1, 0);
            operation.m_progressDialog->SetWindowText(texts.title);
            operation.m_progressDialog->SetValue(texts.message);
        }
        // Installed only after the dialog is stored, since ProgressRpt raises an error when it
        // finds none.
        CBaseObject::SetProgressFunc(&CChangeLocalRemoteOperation::ProgressRpt);
    }
    const ServiceResult result = request();
    (void)facade::NoErrorPending();
    if (g_visualMode != 0)
    {
        // The callback is taken out before the dialog closes; a report arriving in between would
        // otherwise reach for a window that is going away.
        CBaseObject::SetProgressFunc(nullptr);
        CloseProgress(operation.m_progressDialog);
    }
    if (result == srCancel)
    {
        CObjectManager* const objects = CObjectManager::Get();
        CancelAndDisconnect(IDS_CANCELLED_DATA_SENT, objects != nullptr ? objects->GetVelk_Obj() : nullptr);
    }
    else if (result != srOK)
    {
        DisplayUserInfo("Unable to change state", 0);
    }
    RefreshAll();
    VELK_RETURN();
}

CChangeLocalRemoteOperation::Texts CChangeLocalRemoteOperation::TextsFor(Kind kind, int family,
                                                                         const CString& unitName)
{
    // Family 1 speaks of maintenance, except for a micro station. For a unit named DXU in that
    // family the question reads: Do you really want to change the Maintenance state of the DXU ?
    const bool maintenance = family == 1 && kind != Kind::kMicro;
    const CString what = maintenance ? "Maintenance state" : "Local/Remote state";
    Texts texts;
    texts.question = "Do you really want to change the " + what;
    texts.question += kind == Kind::kUnit ? " of the " + unitName + " ?" : CString(" ?");
    texts.title = "Change " + what;
    texts.message = "Changing " + what + "...";
    if (kind == Kind::kMicro)
        texts.question = "Do you really want to change the Local/Remote State ?";
    return texts;
}

int CChangeLocalRemoteOperation::ProgressRpt(int, const CString&)
{
    VELK_TRACE_FUNCTION("CChangeLocalRemoteOperation::ProgressRpt()");
    CProgressDialog* const dialog = RunningProgress();
    if (!VELK_CHECK(dialog != NULL))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(dialog->GetResponse());
}

void CChangeLocalRemoteOperation::OperateDXU(CBaseObject* object)
{
    auto* const dxu = dynamic_cast<CDXU_Obj*>(object);
    if (dxu == nullptr)
        return;
    const CabinetType cabinet = MainCabinetType();
    Change(TextsFor(Kind::kUnit, GetKolm_Family(cabinet), CConfigObj::GetDX_Name(cabinet)),
           [dxu] { return dxu->ChangeLocalRemoteState(dxu->GetIndex()); });
}

void CChangeLocalRemoteOperation::OperateDUG(CBaseObject* object)
{
    // Relies on the cast to CDXU_Obj inside OperateDXU; an object that is not one is ignored
    // there.
    OperateDXU(object);
}

void CChangeLocalRemoteOperation::OperateTRU(CBaseObject* object)
{
    auto* const tru = dynamic_cast<CTRU_Obj*>(object);
    if (tru == nullptr)
        return;
    const CabinetType cabinet = MainCabinetType();
    Change(TextsFor(Kind::kUnit, GetKolm_Family(cabinet), CConfigObj::GetTRX_Name(cabinet)),
           [tru] { return tru->ChangeLocalRemoteState(); });
}

void CChangeLocalRemoteOperation::OperateKolm(CBaseObject* object)
{
    auto* const station = dynamic_cast<CKolm_Obj*>(object);
    if (station == nullptr)
        return;
    // The empty unit name is never read, because TextsFor uses it only for Kind::kUnit.
    Change(TextsFor(Kind::kStation, GetKolm_Family(MainCabinetType()), CString()),
           [station] { return station->ChangeLocalRemoteState(station->GetIndex()); });
}

void CChangeLocalRemoteOperation::OperateMicro(CBaseObject* object)
{
    auto* const micro = dynamic_cast<CKolm_MicroObj*>(object);
    if (micro == nullptr)
        return;
    Change(TextsFor(Kind::kMicro, GetKolm_Family(MainCabinetType()), CString()),
           [micro] { return micro->ChangeLocalRemoteState(micro->GetIndex()); });
}
