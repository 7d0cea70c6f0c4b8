/*
 * Reads the IDB from the connected station into the terminal, checks it and puts the outcome in
 * the title, the status bar and the log. Operate keeps one heap object and passes it to Run, which
 * goes through question, progress dialog, read, checks and refresh in that order. A failed or
 * cancelled read ends in Disconnect, which tells the reason and takes both links down. After a
 * read that goes through to the end, Run deletes the object; otherwise the object stays and the
 * next Operate uses it again. m_pIDB_Obj is static and must be set before Disconnect can reach the
 * links.
 */
#include "velk/operation/idb/read_idb_operation.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/idb/idb_station_checks.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "general/general_log.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

// The two connected states in which the station's IDB is not yet the terminal's: 4 + 8 = 12.
enum : UINT
{
    kMaskConnected = 12, // Connected (No IDB), Connected (Local IDB)
};

constexpr StructRev kNewestKnownRevision = static_cast<StructRev>(200);
// Below this revision the identity is not asked for: an IDB of revision 133 gets its title from
// the cabinet type even when the station object is there.
constexpr StructRev kIdentityRevision = static_cast<StructRev>(134);
constexpr DWORD kCompareWaitMs = 5000;

} // namespace

// Starts with an empty name and fills it only if revision, station object and identity read all
// allow it; any gap, or a name of blanks only, falls back to "Kolm " and the main cabinet's type,
// so the title is never empty.
CString CReadIDB_Operation::StationTitle(CIDB_Obj* idb)
{
    CString name;
    if (idb->GetStructRev() >= kIdentityRevision)
    {
        if (CKolm_Obj* station = CKolm_Obj::Get(); station != nullptr)
        {
            Kolm_Identity identity;
            if (station->GetKolm_Identity(identity) == srOK)
                name = identity.name;
        }
    }
    name.Trim();
    if (name.IsEmpty())
        name.Format(
            "Kolm %s",
            g_cabinetTypeConvTableObj.ID_ToText2(idb->GetCurrentCabinetType(kMainCabinet)).GetString());
    return name;
}

CIDB_Obj* CReadIDB_Operation::m_pIDB_Obj = nullptr;

CReadIDB_Operation::CReadIDB_Operation() {}

void CReadIDB_Operation::InitOperations(int unused)
{
    VELK_TRACE_FUNCTION("CReadIDB_Operation::InitOperations()");
    (void)unused;
    CIDB_Obj::AddOperFunc(ID_READ_IDB, ID_READ_IDB_FOOTER, &CReadIDB_Operation::Operate, kMaskConnected);
    VELK_RETURN();
}

// Ends and deletes the dialog and forgets it, so that nothing after uses a deleted window.
void CReadIDB_Operation::CloseProgress()
{
    ::CloseProgress(m_progressDialog);
}

void CReadIDB_Operation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CReadIDB_Operation::Operate()");
    CIDB_Obj* idb = dynamic_cast<CIDB_Obj*>(object);
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    // A second command reaching here through the progress dialog's pump finds the read running.
    if (IsRunning() && Get()->m_progressDialog != nullptr)
        VELK_RETURN();
    // A run that was declined at the question or ended in a disconnect leaves its object behind
    // with no progress dialog. The test above lets such an object through, and it is used again
    // instead of making a second one.
    if (!IsRunning())
        new CReadIDB_Operation();
    // Set before Run, because Disconnect works on this pointer and not on Run's parameter.
    m_pIDB_Obj = idb;
    Get()->Run(idb);
    VELK_RETURN();
}

void CReadIDB_Operation::Run(CIDB_Obj* idb)
{
    const int state = idb->GetVelk_State();
    // Connected without an IDB there is nothing to lose, so the read starts at once. Otherwise
    // "No" is the default, and declining returns before a dialog is opened or the station is asked
    // for anything.
    if ((state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
         state == oms_kolm_velk_state_connected) &&
        DisplayUserInfo(OperationText(IDS_OVERWRITE_VELK_IDB).GetString(),
                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_progressDialog = CProgressDialog::Create(0, 30, 1);
    m_progressDialog->Show(nullptr, 1, 0);
    m_progressDialog->SetWindowText("Read IDB");
    // The IDB object holds the one progress slot for the read itself.
    CBaseObject::SetProgressFunc(nullptr);
    ServiceResult r = idb->Read(&CReadIDB_Operation::ProgressRpt);
    // The result is logged before the checks can change it, so the line tells how the transfer
    // itself ended.
    if (g_visualMode != 0)
    {
        CString line;
        line.Format("result %s", g_serviceResultTypeConvTableObj.ID_ToText(r, CT_PLAIN_LOOKUP).GetString());
        WriteLog(7, VELK_SOURCE_FILE, __LINE__, line.GetString());
    }
    // The checks' results; 29 means inconsistencies were found. Their texts are the compare view's.
    ServiceResult hardware = srUndefined;
    // srUndefined stands for "not run" and does not count as a finding at the end, so a check that
    // is not installed or not reached adds no note.
    ServiceResult capabilities = srUndefined;
    ServiceResult check = srUndefined;
    if (r == srOK)
    {
        // Strictly newer than 200 only, and only a notice: the IDB read stays in use.
        if (idb->GetStructRev() > kNewestKnownRevision)
            DisplayUserInfo("The IDB version is newer than the Velk version therefore some parameters may be "
                            "unknown to the Velk",
                            0);
        // It tells the technician itself what must be corrected before an install; the read goes on.
        idb->CheckPCM_Parameters();
        idb->ChangeIDB_OperState(2);
        if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
            frame->SetVelk_TitleText(StationTitle(idb));
        if (m_progressDialog != nullptr)
        {
            m_progressDialog->SetPos(0);
            m_progressDialog->StartProgressTimer();
            m_progressDialog->SetValue(CString("Comparing detected HW info with info from IDB..."));
        }
        // The wait comes before the checks: 5000 ms, five seconds, with the comparing text already
        // in the dialog.
        velk::WaitDispatchingTimers(kCompareWaitMs);
        const IdbStationChecks& checks = GetIdbStationChecks();
        CString details;
        CString text;
        // Each check is optional and is called only when one has been installed.
        if (checks.compareHardware)
            hardware = checks.compareHardware(0, details, text);
        if (checks.checkKeyAttribute)
            capabilities = checks.checkKeyAttribute(details);
        check = CheckIdbInfo(1, text);
        // An IDB its own check cannot read through (a unit naming a cabinet entry the IDB lacks) is
        // refused: the read fails as any other.
        if (check == srError)
            r = srError;
        // Looked at last, so a cancel during the checks wins even over the srError set just above,
        // and the user is told of a cancel and not of a failed read.
        if (m_progressDialog != nullptr && m_progressDialog->GetResponse() == 1)
            r = srCancel;
    }
    if (r != srOK && r != srCancel)
        CloseProgress();
    if (r != srOK)
    {
        // Every failure is told and ends the connection, a time-out or a lost link as much as an error.
        Disconnect(r);
    }
    else
    {
        if (m_progressDialog != nullptr)
            m_progressDialog->SetValue(CString("Updating operations..."));
        RefreshManagers();
        // The refresh can take long enough for the user to press cancel, so the answer is looked
        // at once more. The managers then show a connected station, hence the second refresh after
        // the links have gone down.
        if (m_progressDialog != nullptr && m_progressDialog->GetResponse() == 1)
        {
            Disconnect(srCancel);
            RefreshManagers();
        }
        else
            delete this;
    }
    // After a successful read the object has deleted itself by now. From here on only locals and
    // static or free functions may be used, no member.
    COperationManager::RebuildViews();
    if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
    {
        // One finding among the three is enough. After a read that failed before the checks all
        // three are still srUndefined, and the status bar is cleared with 0 and an empty text.
        const bool found = hardware == srIDB_NotConforming || capabilities == srIDB_NotConforming ||
                           check == srIDB_NotConforming;
        frame->SetCommandState(found ? 2 : 0, found ? OperationText(IDS_IDB_INCONSISTENCIES) : CString());
    }
}

ServiceResult CReadIDB_Operation::Disconnect(int result)
{
    VELK_TRACE_FUNCTION("CReadIDB_Operation::Disconnect()");
    // The progress dialog goes first, so it does not stand beside the message. The message in turn
    // comes before the links are taken down.
    CloseProgress();
    CString text;
    if (result == srCancel)
        text = OperationText(IDS_CANCELLED_DISCONNECT);
    else if (result == srNoIDB)
        text = "Could not Read the Kolm IDB due to No IDB in Kolm!\r\n\r\nThe Velk and Kolm has been "
               "disconnected!";
    else
        text = OperationText(IDS_COULD_NOT_READ_KOLM_IDB);
    DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION);
    // Null until Operate has run once; the reason has been shown by then, but no link can be taken
    // down and the answer is srError.
    if (!VELK_CHECK(m_pIDB_Obj != NULL))
        VELK_ERROR_RETURN(srError);
    // The station link goes first and its result is not looked at, so a failure there does not
    // keep the Quil link up. The answer and the title depend on the second call alone.
    m_pIDB_Obj->Disconnect(false, 0, true);
    const ServiceResult quil = m_pIDB_Obj->Disconnect(true, 0, true);
    if (quil == srOK)
        if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
            frame->SetVelk_TitleText("");
    VELK_RETURN(quil);
}
