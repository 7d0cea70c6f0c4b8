/*
 * Restarts the station, a cabinet or a single unit after a Yes/No question and tells the user when
 * the request fails. InitOperations puts the reset entries on the object classes' tables, and an
 * entry leads to an Operate method that casts the object, asks, sends the request and refreshes
 * the views. Resets of the main unit, the station or the main unit's cabinet set the terminal busy
 * and pass Disconnected as a callback: on success the busy state outlasts the method, on failure
 * EndWaitOnFailure ends it at once. For a DUG or a station, PreResetDX resets the transceivers
 * before the main request goes out.
 */
#include "velk/operation/maintenance/reset_operation.h"

#include "velk/operation/operation_instance.h"
#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/bfu.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/objects/units/pdu.h"
#include "velk/objects/units/psu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/sau.h"
#include "velk/objects/units/scu.h"
#include "velk/objects/units/tru.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "velk/resources/command_ids.h"

#include <functional>

using namespace velk::resources;

namespace
{

// Menu masks that nest: 28 is 16 + 8 + 4, 24 is 16 + 8, and 16 stands alone, so the bit of
// kStationIdb is also part of the two wider masks.
enum : UINT
{
    kConnected = 28,
    kConnectedWithIdb = 24,
    kStationIdb = 16,
};

// Yes/No with the question icon, No the default.
constexpr UINT kQuestionFlags = 292;

bool Confirmed(const CString& question)
{
    // Only an explicit Yes passes; closing the box or any other answer counts as a refusal.
    return DisplayUserInfo(question.GetString(), kQuestionFlags) == IDYES;
}

void Footer(const char* text)
{
    CString footer = text;
    COperationManager::ShowFooterText(&footer);
}

void RefreshAll()
{
    RefreshManagers();
    COperationManager::UpdateViews();
}

// A reset that the station would answer by dropping the link: busy until the object manager reports
// the disconnection; a request that failed leaves no disconnection to wait for.
void EndWaitOnFailure(ServiceResult result)
{
    // After a success nothing is undone here: the footer and the busy state stay until
    // Disconnected is called.
    if (result == srOK)
        return;
    if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
        objects->ResetStarted(nullptr);
    // Called directly, since no disconnection will trigger it; the argument is ignored there.
    CResetOperation::Disconnected(0);
}

// The transceiver resets' "Monitors will be stopped" question.
CString MonitorsQuestion(const CString& name)
{
    CString question;
    question.Format(
        "All running monitors on the %s will be stopped !\r\nDo you really want to reset the %s ?",
        name.GetString(), name.GetString());
    return question;
}

// A reset that takes the main unit's transceivers first: the question, busy with "Resetting...", the
// transceivers, the request, and the combined message.
void ResetWithTransceivers(const CString& question, const CString& name, CBaseObject* mainUnit,
                           const std::function<ServiceResult()>& request)
{
    if (Confirmed(question))
    {
        Footer("Resetting...");
        COperationManager::SetBusy(1);
        CString failed;
        // The transceivers go first because a successful main request brings the link down and
        // with it the way to reach them. A failure here does not stop the main request; it only
        // ends up in the message.
        const ServiceResult pre = CResetOperation::PreResetDX(mainUnit, failed);
        const ServiceResult result = request();
        (void)facade::NoErrorPending();
        EndWaitOnFailure(result);
        // A message can appear although the main reset succeeded, namely when a transceiver
        // failed.
        if (const CString message = CResetOperation::CombinedMessage(pre, failed, result, name);
            !message.IsEmpty())
            DisplayUserInfo(message.GetString(), 0);
    }
    RefreshAll();
}

// A radio unit's reset: named by the transceivers' kind on the cabinet type, or as `name` says.
template <class Unit>
void ResetRadio(
    CBaseObject* object, const std::function<CString(Unit&)>& name = [](Unit&)
                         { return CConfigObj::GetTRX_Name(MainCabinetType()); })
{
    auto* const unit = dynamic_cast<Unit*>(object);
    if (unit == nullptr)
        return;
    const CString unitName = name(*unit);
    (void)facade::NoErrorPending();
    if (Confirmed(MonitorsQuestion(unitName)))
    {
        // No busy state and no callback here: the result of the call is final, with no
        // disconnection awaited.
        const ServiceResult result = unit->Reset();
        (void)facade::NoErrorPending();
        if (result != srOK)
            DisplayUserInfo(("Unable to reset the " + unitName + ".").GetString(), 0);
    }
    RefreshAll();
}

// The entry of one class: removed first, added when `add` says so.
template <class Class> void Register(void (*callback)(CBaseObject*), bool add, UINT mask)
{
    // One mask serves for both mask columns of the row. With add false RegisterOperFunc stops
    // after the delete, which is why the removals can pass 0.
    RegisterOperFunc<Class>(add, ID_RESET, ID_RESET_FOOTER, callback, mask, mask, 0, 0);
}

} // namespace

void CResetOperation::InitOperations()
{
    VELK_TRACE_FUNCTION("CResetOperation::InitOperations()");
    const CabinetType cabinet = MainCabinetType();
    const bool unitsOffered = !IsIn(kNoTruOperationCabinets, cabinet);
    // Without an IDB no unit of the newer family is offered.
    const bool newer = cabinet != ctUnknown && GetKolm_Family(cabinet) == kfNewerSeries;
    // Removed in one order, added in another: the station's entry comes before the newer family's.
    Register<CDXU_Obj>(&OperateDXU, false, 0);
    Register<CKolm_Obj>(&OperateKolm, false, 0);
    Register<CTRU_Obj>(&OperateTRU, false, 0);
    Register<CECU_Obj>(&OperateECU, false, 0);
    // Goes to the table directly because the micro station's row, added below, carries two
    // different masks and a flag that Register cannot express.
    CKolm_MicroObj::DeleteOperFunc(ID_RESET, ID_RESET_FOOTER, &OperateMicro);
    Register<CBFU_Obj>(&OperateBFU, false, 0);
    Register<CPDU_Obj>(&OperatePDU, false, 0);
    Register<CPSU_Obj>(&OperatePSU, false, 0);
    Register<CSAU_Obj>(&OperateSAU, false, 0);
    Register<CSCU_Obj>(&OperateSCU, false, 0);
    Register<CRUS_Obj>(&OperateRUS, false, 0);
    Register<CREG_Obj>(&OperateREG, false, 0);
    Register<CDUG_Obj>(&OperateDUG, false, 0);
    // These three depend only on the cabinet type not being in kNoTruOperationCabinets; the
    // station and micro-station entries below are added for every cabinet type.
    if (unitsOffered)
    {
        Register<CDXU_Obj>(&OperateDXU, true, kConnectedWithIdb);
        Register<CTRU_Obj>(&OperateTRU, true, kStationIdb);
        Register<CECU_Obj>(&OperateECU, true, kStationIdb);
    }
    Register<CKolm_Obj>(&OperateKolm, true, kConnected);
    // Every connected state on the main unit's cabinet, the station's IDB on the others.
    CKolm_MicroObj::AddOperFunc(ID_RESET, ID_RESET_FOOTER, &OperateMicro, kConnected, 1, kStationIdb, 0, 0);
    if (newer)
    {
        Register<CBFU_Obj>(&OperateBFU, true, kStationIdb);
        Register<CPDU_Obj>(&OperatePDU, true, kStationIdb);
        Register<CPSU_Obj>(&OperatePSU, true, kStationIdb);
        Register<CSAU_Obj>(&OperateSAU, true, kStationIdb);
        Register<CSCU_Obj>(&OperateSCU, true, kStationIdb);
        Register<CRUS_Obj>(&OperateRUS, true, kStationIdb);
        Register<CREG_Obj>(&OperateREG, true, kStationIdb);
        Register<CDUG_Obj>(&OperateDUG, true, kConnectedWithIdb);
    }
    VELK_RETURN();
}

void CResetOperation::Disconnected(int)
{
    // Closes the wait opened by the resets of the main unit, the station and the main cabinet,
    // whether the object manager calls it or EndWaitOnFailure does.
    Footer("Ready");
    COperationManager::SetBusy(0);
}

CString CResetOperation::CombinedMessage(ServiceResult pre, const CString& failed, ServiceResult reset,
                                         const CString& name)
{
    if (pre == srOK)
        return reset == srOK ? CString() : "Unable to reset " + name;
    // The list begins with a comma, so it can follow the name directly: name Kolm with failed ",
    // TRX 2" gives Unable to reset Kolm, TRX 2. A list under three characters holds nothing behind
    // its leading comma and space, so the name is used instead.
    if (reset != srOK || failed.GetLength() < 3)
        return "Unable to reset " + name + failed;
    // Mid(2) drops the leading comma and space: ", TRX 2, TRX 5" becomes Unable to reset TRX 2,
    // TRX 5.
    return "Unable to reset " + failed.Mid(2);
}

ServiceResult CResetOperation::PreResetDX(CBaseObject* mainUnit, CString& failed)
{
    VELK_TRACE_FUNCTION("CResetOperation::PreResetDX()");
    auto* const unit = dynamic_cast<CRU_Obj*>(mainUnit);
    CApp* const app = CObjectManager::GetApp();
    CObjectManager* const objects = CObjectManager::Get();
    // A null unit is a normal case: OperateKolm passes one when the station's main unit is no
    // CDUG_Obj. Having nothing to reset counts as success, so CombinedMessage then looks only at
    // the main reset.
    if (unit == nullptr || app == nullptr || objects == nullptr ||
        app->GetVelk_State() != oms_kolm_velk_state_connected)
        VELK_RETURN(srOK);
    BYTE type = 0;
    app->GetRU_Type8_0(ftDX, 0, type);
    if (!facade::NoErrorPending() || (type != 'E' && type != 'X'))
        VELK_RETURN(srOK);
    CArray<FuncId, FuncId> functions;
    unit->GetFuncIdList(functions, ftNoUnit);
    ServiceResult result = srOK;
    for (INT_PTR i = 0; i < functions.GetSize(); ++i)
    {
        if (functions[i].funcType != ftTRX)
            continue;
        const bool expected = app->IsExpected(ftTRX, functions[i].instance, CString());
        // A pending error ends the walk with the result so far and without the closing wait.
        if (!facade::NoErrorPending())
            VELK_RETURN(result);
        if (!expected || objects->GetQuilApp() == nullptr)
            continue;
        const ServiceResult r = objects->GetQuilApp()->Reset(ftTRX, functions[i].instance);
        if (r != srOK)
        {
            // Later failures overwrite earlier ones in the result, and the walk goes on to the
            // next transceiver; the text collects the number of each one that failed.
            result = r;
            failed.AppendFormat(", TRX %d", functions[i].instance);
        }
        if (!facade::NoErrorPending())
            VELK_RETURN(result);
    }
    // Half a second for the transceivers before the caller resets the main unit, with timers still
    // served. It passes even when the list held no transceiver to reset.
    velk::WaitDispatchingTimers(kPreResetWaitMs);
    VELK_RETURN(result);
}

void CResetOperation::OperateDXU(CBaseObject* object)
{
    auto* const dxu = dynamic_cast<CDXU_Obj*>(object);
    if (dxu == nullptr)
        return;
    const CString name = CConfigObj::GetDX_Name(MainCabinetType());
    CString question;
    question.Format("Do you really want to reset the %s ?", name.GetString());
    if (Confirmed(question))
    {
        Footer("Resetting...");
        COperationManager::SetBusy(1);
        const ServiceResult result = dxu->Reset(&CResetOperation::Disconnected, dxu->GetIndex());
        (void)facade::NoErrorPending();
        EndWaitOnFailure(result);
        if (result != srOK)
            DisplayUserInfo(("Unable to reset the " + name).GetString(), 0);
    }
    RefreshAll();
}

void CResetOperation::OperateDUG(CBaseObject* object)
{
    auto* const dug = dynamic_cast<CDUG_Obj*>(object);
    if (dug == nullptr)
        return;
    const CString name = CConfigObj::GetDX_Name(MainCabinetType());
    CString question;
    question.Format("Do you really want to reset the %s ?", name.GetString());
    ResetWithTransceivers(question, name, dug,
                          [dug] { return dug->Reset(&CResetOperation::Disconnected, dug->GetIndex()); });
}

void CResetOperation::OperateKolm(CBaseObject* object)
{
    auto* const station = dynamic_cast<CKolm_Obj*>(object);
    if (station == nullptr)
        return;
    CObjectManager* const objects = CObjectManager::Get();
    CDXU_Obj* const main = objects != nullptr ? objects->GetDXU_Obj() : nullptr;
    // Kolm is the name used in the failure message, while the question speaks of the cabinet. The
    // main unit is passed on only if it is a CDUG_Obj; otherwise the transceiver step is skipped.
    ResetWithTransceivers("Do you really want to reset the cabinet ?", "Kolm", dynamic_cast<CDUG_Obj*>(main),
                          [station]
                          { return station->Reset(&CResetOperation::Disconnected, station->GetIndex()); });
}

void CResetOperation::OperateMicro(CBaseObject* object)
{
    auto* const micro = dynamic_cast<CKolm_MicroObj*>(object);
    if (micro == nullptr)
        return;
    if (Confirmed("Do you really want to reset the cabinet ?"))
    {
        // Only the main unit's cabinet takes the link down with it.
        const bool dropsTheLink = micro->IsMainUnitCabinet();
        Footer("Resetting...");
        if (dropsTheLink)
        {
            COperationManager::SetBusy(1);
        }
        else
        {
            // This cabinet leaves the link up, so no disconnection is awaited: the footer text
            // stands for three seconds (3000 ms) and is cleared before the request is sent.
            velk::WaitDispatchingTimers(kMicroResetWaitMs);
            Footer("");
        }
        const ServiceResult result = micro->Reset(&CResetOperation::Disconnected, micro->GetIndex());
        (void)facade::NoErrorPending();
        // Only the link-dropping case set the busy state, so only it may end it; otherwise a
        // failed reset would clear a busy state it does not own and write Ready.
        if (dropsTheLink)
            EndWaitOnFailure(result);
        if (result != srOK)
            DisplayUserInfo("Unable to reset the cabinet", 0);
    }
    RefreshAll();
}

void CResetOperation::OperateECU(CBaseObject* object)
{
    auto* const ecu = dynamic_cast<CECU_Obj*>(object);
    if (ecu == nullptr)
        return;
    if (Confirmed(OperationText(IDS_ECU_MONITORS_STOPPED) + "\r\nDo you really want to reset the ECU?"))
    {
        const ServiceResult result = ecu->Reset(ecu->GetIndex());
        (void)facade::NoErrorPending();
        if (result != srOK)
            DisplayUserInfo("Unable to reset the ECU", 0);
    }
    RefreshAll();
}

void CResetOperation::OperateTRU(CBaseObject* object)
{
    ResetRadio<CTRU_Obj>(object);
}

void CResetOperation::OperateRUS(CBaseObject* object)
{
    ResetRadio<CRUS_Obj>(object);
}

// A radio group is named by its first radio unit's model.
void CResetOperation::OperateREG(CBaseObject* object)
{
    ResetRadio<CREG_Obj>(object,
                         [](CREG_Obj& group)
                         {
                             // Without an object manager or a configuration object the name is
                             // empty, and the reset can still be confirmed.
                             CObjectManager* const objects = CObjectManager::Get();
                             CConfigObj* const config =
                                 objects != nullptr ? objects->GetConfigObj() : nullptr;
                             return config != nullptr ? config->GetREG_Name(group.GetIndex()) : CString();
                         });
}

void CResetOperation::OperateBFU(CBaseObject* object)
{
    OperateRU(object, "BFU");
}
void CResetOperation::OperatePDU(CBaseObject* object)
{
    OperateRU(object, "PDU");
}
void CResetOperation::OperatePSU(CBaseObject* object)
{
    OperateRU(object, "PSU");
}
void CResetOperation::OperateSAU(CBaseObject* object)
{
    OperateRU(object, "SAU");
}
void CResetOperation::OperateSCU(CBaseObject* object)
{
    OperateRU(object, "SCU");
}

void CResetOperation::OperateRU(CBaseObject* object, const char* unitWord)
{
    auto* const unit = dynamic_cast<CRU_ActiveObj*>(object);
    // A unit that does not support reset is left alone without a question, message or refresh.
    if (unit == nullptr || !unit->ResetSupported())
        return;
    const CString word = unitWord;
    if (Confirmed(MonitorsQuestion(word)))
    {
        Footer("Resetting...");
        COperationManager::SetBusy(1);
        CProgressDialog* dialog = CProgressDialog::Create(10000, 30, 1);
        if (dialog != nullptr)
        {
            dialog->Show(nullptr, 1, 0);
            dialog->SetWindowText("Reset");
            dialog->SetValue("Resetting " + word + "...");
        }
        const ServiceResult result = unit->ResetSupportSystemUnit();
        (void)facade::NoErrorPending();
        // Window and busy state both end before the failure message opens. Nothing waits for a
        // disconnection here, so the method itself has to clear busy.
        CloseProgress(dialog);
        COperationManager::SetBusy(0);
        if (result != srOK)
        {
            CString message;
            message.Format("Unable to reset the %s.", word.GetString());
            DisplayUserInfo(message.GetString(), 0);
        }
    }
    RefreshAll();
}
