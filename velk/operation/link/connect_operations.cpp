/*
 * Connects the terminal to a station and takes the connection down again, over two links: the
 * station link, passed as false, and the Quil link, passed as true. CConnectKolm_Operation brings
 * up the station link first and the Quil link over it, from the menu or from automation;
 * CConnectVelk_Link brings up the station link alone. The terminal type decides what is asked for:
 * TEI and timeslot, IP data, or nothing for a local terminal, which may have to log in. Progress
 * dialog, g_canShowCancelDlg and the topmost main window are shared state that each run must put
 * back. The disconnect operations undo the links and refresh the managers.
 */
#include "velk/operation/link/connect_operations.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/link/connection_dialogs.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/password_dialog.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "common/common.h"
#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/core/clock.h"
#include "platform/ui/cursors.h"
#include "platform/ui/wnd.h"
#include "velk/resources/command_ids.h"

#include <functional>
#include <optional>

using namespace velk::resources;

namespace
{

using velk::ui::CWnd;

const char kPcmKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM";
const char kSerialKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";
constexpr int kLocalTei = 63;
// Entries after the first rejection, not connects in all: the login makes up to 1 + 3 = 4
// connects.
constexpr int kLoginAttempts = 3;
constexpr DWORD kLoginPauseMs = 1000;
// Compared with "greater than": a station of revision 200 connects without a note, one of 201 gets
// the note that the terminal is older.
constexpr StructRev kTerminalRevision = static_cast<StructRev>(200);
constexpr int kCapabilityIncreasedSpeed = 27;
constexpr UINT kWarningIcon = MB_ICONEXCLAMATION;

// The same state bits as the IDB operations use: 1 + 2 = 3 without a connection, 4 + 8 + 16 = 28
// with one. The masks share no bit, so connect and disconnect are never offered together.
enum : UINT
{
    kMaskUnconnected = 3, // Init, Local IDB
    kMaskConnected = 28,  // the three connected states
};

CWnd* MainWindow()
{
    return velk::ui::AfxGetMainWnd();
}

// The main window above every other while a note is shown, and back.
void SetTopmost(bool topmost)
{
    // A CWnd object can exist without a window behind it, so the handle is tested too. Position
    // and size are left alone; only the stacking order changes.
    if (CWnd* main = MainWindow(); main != nullptr && main->GetSafeHwnd() != nullptr)
        main->SetWindowPos(topmost ? &CWnd::wndTopMost : &CWnd::wndNoTopMost, 0, 0, 0, 0,
                           SWP_NOMOVE | SWP_NOSIZE);
}

// Shows a note with the main window topmost; the window stays topmost until the connect returns.
void ShowNote(const CString& text, UINT icon)
{
    SetTopmost(true);
    DisplayUserInfo(text.GetString(), icon);
}

// The managers and the views after a link changed.
void RefreshAll(bool views = true)
{
    // The objects are updated before the operations, and the views last. Either manager may be
    // absent, and then its part is skipped.
    if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
        objects->Update();
    if (COperationManager* operations = COperationManager::Get(); operations != nullptr)
    {
        operations->Update();
        if (views)
            COperationManager::UpdateViews();
    }
}

bool Quitting()
{
    // Without an operation manager the answer is false, so the callers go on to refresh.
    const COperationManager* operations = COperationManager::Get();
    return operations != nullptr && operations->IsQuitting();
}

// The station software's IDB revision while connected.
StructRev StationRevision()
{
    // Without an application object the answer is 0, which is never newer than the terminal, so no
    // note is shown.
    CApp* app = CObjectManager::GetApp();
    return app != nullptr ? app->GetBasRev() : static_cast<StructRev>(0);
}

// An unsigned decimal text; false for anything else (a sign included).
bool DecimalValue(const CString& text, unsigned int& value)
{
    const char* s = text.GetString();
    if (*s == '\0')
        return false;
    unsigned long long v = 0;
    for (; *s != '\0'; ++s)
    {
        if (*s < '0' || *s > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(*s - '0');
        // Tested after each digit: v stays within 32 bits before the next one, so the
        // multiplication by 10 cannot overflow 64 bits however long the text is. "4294967295"
        // passes and "4294967296" does not.
        if (v > 0xFFFFFFFFull)
            return false;
    }
    // Written only on success; a rejected text leaves the caller's value as it was.
    value = static_cast<unsigned int>(v);
    return true;
}

// Ends and deletes the dialog when it is still the one open.
void EndProgress(CProgressDialog*& dialog)
{
    if (dialog == nullptr)
        return;
    // Cleared before the dialog goes, so that no progress report reaches a deleted one.
    CBaseObject::SetProgressFunc(nullptr);
    // When another dialog or none is the current one, the pointer may no longer point to a living
    // dialog, so it is only forgotten.
    if (dialog == CProgressDialog::GetProgressDialog())
    {
        dialog->EndDialog(0);
        delete dialog;
    }
    dialog = nullptr;
}

// Asks for the station password (the rejection note from the second attempt on) and, when the user
// confirms, stores it and connects the station link again with `reconnect`; 2 when the user cancels,
// the progress dialog then staying hidden.
ServiceResult AskPasswordAndReconnect(CVelk_Obj* terminal, int attempt,
                                      const std::function<ServiceResult()>& reconnect)
{
    // The stored password is handed to the entry dialog as its starting value.
    CString password = terminal->GetKolm_Password();
    const CString prompt = attempt > 0 ? CString("Connection failed, incorrect password.") : CString();
    // The progress dialog is hidden while the password is asked for, and shown again on confirm
    // only if it was visible before.
    const bool wasShown = CProgressDialog::IsShown();
    CProgressDialog::ShowDialog(false);
    g_canShowCancelDlg = false;
    const int answer = AskKolm_Password(password, prompt);
    // Any answer but 0 counts as a cancel. g_canShowCancelDlg stays false on this path; the
    // Operate that started the connect sets it back when it ends.
    if (answer != 0)
    {
        WipeSecret(password);
        return srCancel;
    }
    if (wasShown)
        CProgressDialog::ShowDialog(true);
    g_canShowCancelDlg = true;
    // Stored before the reconnect, which takes no password of its own. The local copy is wiped as
    // soon as it has been handed over, before the connect can take its time.
    terminal->SetKolm_Password(password);
    WipeSecret(password);
    return reconnect();
}

// The local login: while the station rejects the password, up to three entries; a fourth rejection
// ends with 42 after a pause.
ServiceResult LoginLoop(ServiceResult r, const std::function<ServiceResult(int attempt)>& login)
{
    // Attempts run 0, 1, 2. Any result but a rejection, a success or a cancel for instance, ends
    // the loop at once and is returned unchanged.
    for (int attempt = 0; r == srAuthenticationFailed && attempt < kLoginAttempts; ++attempt)
        r = login(attempt);
    if (r == srAuthenticationFailed)
    {
        // One second passes before the final result is given. Only a rejection left over from the
        // loop comes here.
        velk::WaitDispatchingTimers(kLoginPauseMs);
        r = srTooManyLoginAttempts;
    }
    return r;
}

} // namespace

// ---- The connection dialogs' place ----

namespace
{
// Built on first use, so the dialogs can be installed from any start-up code whatever the order.
ConnectionDialogs& InstalledDialogs()
{
    static ConnectionDialogs dialogs;
    return dialogs;
}
} // namespace

ConnectionDialogs SetConnectionDialogs(ConnectionDialogs dialogs)
{
    // A copy is taken before the new set moves in, so the caller can install the earlier dialogs
    // again.
    ConnectionDialogs previous = InstalledDialogs();
    InstalledDialogs() = std::move(dialogs);
    return previous;
}

// The answer is a reference to the installed set and not a copy, so a later SetConnectionDialogs
// changes what it shows.
const ConnectionDialogs& GetConnectionDialogs()
{
    return InstalledDialogs();
}

// ---- Connect ----

CConnectKolm_Operation::CConnectKolm_Operation(CVelk_Obj* terminal) : m_pVelkObj(terminal)
{
    m_progressText = OperationText(IDS_TAKES_A_FEW_MINUTES);
}

CConnectKolm_Operation::~CConnectKolm_Operation()
{
    // m_connection can hold the password for the IP connection; it is wiped however the run ended.
    WipeSecrets(m_connection);
}

void CConnectKolm_Operation::InitOperations(int flag)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::InitOperations()");
    // InitOperations is called with different flags; Connect registers itself for 0 only.
    if (flag != 0)
        VELK_RETURN();
    RegisterOperFunc<CVelk_Obj>(true, ID_CONNECT, ID_CONNECT_FOOTER, &CConnectKolm_Operation::Operate,
                                kMaskUnconnected);
    VELK_RETURN();
}

void CConnectKolm_Operation::OpenProgress(int terminalType)
{
    // A dialog that another operation has open is borrowed: its title, text and progress function
    // stay as they are, and m_ownProgress keeps CloseOwnProgress from deleting it.
    if (CProgressDialog* open = CProgressDialog::GetProgressDialog(); open != nullptr)
    {
        m_progressDialog = open;
        m_ownProgress = false;
        return;
    }
    m_progressDialog = CProgressDialog::Create(terminalType == 1 ? 0 : 10000, 30, 1);
    m_ownProgress = true;
    m_progressDialog->Show(nullptr, 1, 0);
    m_progressDialog->SetWindowText("Connect");
    m_progressDialog->SetValue(m_progressText);
    if (terminalType == 1)
        m_progressDialog->StartProgressTimer();
    // Installed only with a dialog of our own; EndProgress takes it out again before that dialog
    // is deleted.
    CBaseObject::SetProgressFunc(&CConnectKolm_Operation::ProgressRpt);
}

void CConnectKolm_Operation::CloseOwnProgress()
{
    // A borrowed dialog is only forgotten here, since its owner still uses it.
    if (m_ownProgress)
        EndProgress(m_progressDialog);
    m_progressDialog = nullptr;
    m_ownProgress = false;
}

void CConnectKolm_Operation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::Operate()");
    CVelk_Obj* terminal = dynamic_cast<CVelk_Obj*>(object);
    if (!VELK_CHECK(terminal != NULL))
        VELK_ERROR_RETURN();
    // One run at a time: a second command arriving through the progress dialog's pump is dropped.
    if (IsRunning())
        VELK_RETURN();
    // Read before the switch below can overwrite it, so that a failed connect can put the earlier
    // value back.
    const DWORD active = GetRegDword(kPcmKey, "Active", 0, 0);
    auto* self = new CConnectKolm_Operation(terminal);
    self->m_terminalType = CheckVelk_Type();
    bool asked = true;
    // Type 1 asks for TEI and timeslot, type 2 for the IP data, and any other is local and uses
    // TEI 63 without a question. "Active" becomes 1 for type 1 only after the user has confirmed,
    // so a cancelled dialog leaves the registry alone.
    switch (self->m_terminalType)
    {
    case 1:
        asked = self->GetTEI();
        if (asked)
            SetRegValue(kPcmKey, "Active", DWORD(1), 0);
        break;
    case 2:
        asked = self->GetRVELKIP();
        break;
    default:
        SetRegValue(kPcmKey, "Active", DWORD(0), 0);
        self->m_tei = kLocalTei;
        break;
    }
    // A cancelled dialog skips the connect and the refresh; only the flag and the object are left
    // to tidy up.
    if (asked)
    {
        self->OpenProgress(self->m_terminalType);
        ServiceResult result = self->Connect(0);
        if (result != srOK)
            SetRegValue(kPcmKey, "Active", active, 0);
        else
        {
            // The cabinet type and the key attributes are read from the station, so they have to
            // wait until Connect has brought the links up.
            CKolm_Obj* station = CKolm_Obj::Get();
            if (station != nullptr)
                station->ReadInitialCabinetType();
            // Connect can succeed although the user pressed cancel while it ran. The answer is
            // looked at here, and the links are taken down again below.
            if (self->m_progressDialog != nullptr && self->m_progressDialog->GetResponse() == 1)
                result = srCancel;
            else if (station != nullptr)
            {
                // The station software's capability attributes; a cancel of the reading disconnects,
                // any other failure leaves the connection as it is.
                CIDB_Obj* idb = CIDB_Obj::Get();
                if (idb != nullptr && station->EnableKeyAttribute(
                                          ConvertStructRevToKolm_SW_Revision(idb->GetBasRev())) == srCancel)
                    result = srCancel;
                (void)facade::NoErrorPending();
            }
        }
        // Also reached when Connect itself answered srCancel and has taken links down already;
        // DisconnectConnected tests each link first, so nothing is disconnected twice.
        if (result == srCancel)
            self->DisconnectConnected();
        self->CloseOwnProgress();
        RefreshAll();
    }
    // Connect's notes and a cancelled password entry leave this false, so it is set back on each
    // way out once a run has begun.
    g_canShowCancelDlg = true;
    delete self;
    VELK_RETURN();
}

// The automation's connect, with values from the block. *result stays srUndefined when a connect
// is already running and is srIllegalValue when the values are refused; otherwise it is the
// connect's result, or srCancel if the user cancelled. *connectResult is written only when a
// connect was tried. True means *result is srOK. Unlike the menu command this one does not touch
// the "Active" setting.
bool CConnectKolm_Operation::Operate(CVelk_Obj* terminal, VelkConnectRun* block, int* result, int passFlag,
                                     int* connectResult)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::Operate()");
    if (!VELK_CHECK(terminal != NULL && block != NULL && result != NULL))
        VELK_ERROR_RETURN(false);
    *result = srUndefined;
    if (IsRunning())
        VELK_RETURN(false);
    bool succeeded = false;
    auto* self = new CConnectKolm_Operation(terminal);
    self->m_terminalType = CheckVelk_Type();
    bool accepted = true;
    switch (self->m_terminalType)
    {
    case 1:
        accepted = self->GetTEIMacro(*block);
        break;
    case 2:
        accepted = self->GetRVELKIPMacro(*block);
        break;
    default:
        self->m_tei = kLocalTei;
        break;
    }
    if (!accepted)
        *result = srIllegalValue;
    else
    {
        succeeded = true;
        self->OpenProgress(self->m_terminalType);
        const ServiceResult r = self->Connect(passFlag);
        *result = r;
        // A cancel pressed during a successful connect turns the result into srCancel, which takes
        // the links down just below and makes the method answer false.
        if (r == srOK && self->m_progressDialog != nullptr && self->m_progressDialog->GetResponse() == 1)
            *result = srCancel;
        if (*result == srCancel)
            self->DisconnectConnected();
        self->CloseOwnProgress();
        if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
            objects->Update();
        if (COperationManager* operations = COperationManager::Get(); operations != nullptr)
        {
            operations->Update();
            if (g_visualMode == 1)
                COperationManager::UpdateViews();
        }
        // Copied out before the object is deleted; the caller may pass null if the detail is of no
        // interest.
        if (connectResult != nullptr)
            *connectResult = self->m_connectResult;
    }
    g_canShowCancelDlg = true;
    delete self;
    RefreshAll(false);
    VELK_RETURN(*result == srOK && succeeded);
}

bool CConnectKolm_Operation::GetTEI()
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::GetTEI()");
    const ConnectionDialogs& dialogs = GetConnectionDialogs();
    if (!VELK_CHECK(dialogs.makeTeiDialog != nullptr))
        VELK_ERROR_RETURN(false);
    std::unique_ptr<IConnectKolm_Dialog> dialog = dialogs.makeTeiDialog(62, 0);
    // TEI and timeslot are taken over only after IDOK, so a cancel leaves the members unchanged.
    if (dialog == nullptr || dialog->DoModal() != IDOK)
        VELK_RETURN(false);
    m_tei = dialog->GetValue();
    m_timeslot = dialog->GetTimeslot();
    VELK_RETURN(true);
}

bool CConnectKolm_Operation::GetRVELKIP()
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::GetRVELKIP()");
    const ConnectionDialogs& dialogs = GetConnectionDialogs();
    if (!VELK_CHECK(dialogs.makeIpDialog != nullptr))
        VELK_ERROR_RETURN(false);
    std::unique_ptr<IConnectRVELKIP_Dialog> dialog = dialogs.makeIpDialog();
    if (dialog == nullptr || dialog->DoModal() != IDOK)
        VELK_RETURN(false);
    // Wipes what an earlier fill may have left before the new data goes in.
    WipeSecrets(m_connection);
    dialog->GetRVELKIP_Data(m_connection);
    VELK_RETURN(true);
}

bool CConnectKolm_Operation::GetTEIMacro(VelkConnectRun& block)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::GetTEIMacro()");
    const ConnectionDialogs& dialogs = GetConnectionDialogs();
    if (!VELK_CHECK(dialogs.makeTeiDialog != nullptr))
        VELK_ERROR_RETURN(false);
    // A text that is no unsigned number can never pass the check: it stands as a value out of range.
    unsigned int tei = 0xFFFFFFFFu;
    unsigned int timeslot = 0;
    // "62" gives 62; "", "-1" and "4294967296" give 0xFFFFFFFF, which the dialog's check is left
    // to refuse. A timeslot that is no number becomes 0 instead and does not stop the connect by
    // itself.
    if (!DecimalValue(block.tei, tei))
        tei = 0xFFFFFFFFu;
    if (!DecimalValue(block.timeslot, timeslot))
        timeslot = 0;
    std::unique_ptr<IConnectKolm_Dialog> dialog = dialogs.makeTeiDialog(tei, timeslot);
    if (dialog == nullptr)
        VELK_RETURN(false);
    // In the visual modes the user confirms the values in the dialog; in mode 0 the dialog's own
    // check decides without being shown.
    const bool accepted = g_visualMode != 0 ? dialog->DoModal() == IDOK : dialog->OnMacroOK();
    if (accepted)
    {
        m_tei = dialog->GetValue();
        m_timeslot = dialog->GetTimeslot();
    }
    VELK_RETURN(accepted);
}

bool CConnectKolm_Operation::GetRVELKIPMacro(VelkConnectRun& block)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::GetRVELKIPMacro()");
    const ConnectionDialogs& dialogs = GetConnectionDialogs();
    if (!VELK_CHECK(dialogs.makeIpDialog != nullptr))
        VELK_ERROR_RETURN(false);
    // Stations take the automation's password in upper case only.
    block.connection.bscPassword.MakeUpper();
    std::unique_ptr<IConnectRVELKIP_Dialog> dialog = dialogs.makeIpDialog();
    if (dialog == nullptr)
        VELK_RETURN(false);
    // The dialog works on a copy, so the caller's block is changed only by the upper-casing above.
    // The copy holds the password as well and is wiped once the dialog is done with it.
    RVELKIP_Connection copy = block.connection;
    bool accepted = false;
    // Data that passes the check is put into the dialog, which is shown in visual mode 1 and
    // accepted as it stands in the others. Data that fails is refused in mode 0; in the other
    // modes the user gets the dialog without it and can type the values.
    if (dialog->CheckMacroData(copy))
    {
        dialog->PutMacroData(copy);
        if (g_visualMode == 1)
            accepted = dialog->DoModal() == IDOK;
        else
        {
            dialog->CheckMacroOk();
            accepted = true;
        }
    }
    else if (g_visualMode != 0)
        accepted = dialog->DoModal() == IDOK;
    WipeSecrets(copy);
    if (accepted)
    {
        WipeSecrets(m_connection);
        // Read back from the dialog and not from the block, so what the user changed there is what
        // the connect uses.
        dialog->GetRVELKIP_Data(m_connection);
    }
    VELK_RETURN(accepted);
}

ServiceResult CConnectKolm_Operation::Connect(int passFlag)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::Connect()");
    // An object connects once. m_connected is set as soon as the station link is up, so a further
    // call answers srError without touching the links.
    if (m_connected)
        VELK_RETURN(srError);
    m_connectResult = crNoError;
    ServiceResult r = srError;
    // Station link.
    switch (m_terminalType)
    {
    case 2:
    {
        // With an adjunct address the cancel dialog is held back until the station link is up.
        // After a failure the flag stays false until Operate ends.
        const bool throughAdjunct = !m_connection.drelAddress.IsEmpty();
        if (throughAdjunct)
            g_canShowCancelDlg = false;
        r = m_pVelkObj->Connect(FALSE, &m_connection, &m_connectResult, 0, passFlag);
        if (r == srOK)
            g_canShowCancelDlg = true;
        break;
    }
    case 1:
        r = m_pVelkObj->Connect(m_tei, FALSE, 0, m_timeslot, passFlag, 0, 0);
        break;
    default:
        // The first connect is made while the arguments are evaluated; HandleLoginConnect runs
        // only if that one was rejected for its password.
        r = LoginLoop(m_pVelkObj->Connect(kLocalTei, FALSE, 0, 0, 0, 0, passFlag),
                      [this, passFlag](int attempt) { return HandleLoginConnect(passFlag, attempt); });
        break;
    }
    if (r != srOK)
    {
        // Nothing but the station link has been tried yet, so this handler takes down that link
        // alone. SetTopmost(false) follows because the failure note raised the main window.
        StationLinkFailed(r);
        SetTopmost(false);
        VELK_RETURN(r);
    }
    // Set before the Quil link is tried: that link runs over the station link and needs it up.
    m_connected = true;
    // Quil link over the same connection.
    switch (m_terminalType)
    {
    case 2:
        r = m_pVelkObj->Connect(TRUE, &m_connection, &m_connectResult, 0, 0);
        break;
    case 1:
        r = m_pVelkObj->Connect(m_tei, TRUE, 0, m_timeslot, 0, 0, 0);
        break;
    default:
        r = ConnectQuilLocal(passFlag);
        break;
    }
    if (r != srOK)
    {
        // Here the station link is up, so a Quil failure takes down both and no half connection is
        // left.
        QuilLinkFailed(r);
        SetTopmost(false);
        VELK_RETURN(r);
    }
    // Only a note: the connection stays up and the result is srOK. The progress dialog is hidden
    // meanwhile so that it does not cover the note.
    if (StationRevision() > kTerminalRevision)
    {
        CProgressDialog::ShowDialog(false);
        g_canShowCancelDlg = false;
        ShowNote(OperationText(IDS_VELK_OLDER_THAN_KOLM), MB_ICONINFORMATION);
        CProgressDialog::ShowDialog(true);
    }
    SetTopmost(false);
    VELK_RETURN(srOK);
}

// The Quil link of a local terminal: at the increased speed when it is set and the station can, which
// takes both links down and up again at that speed.
ServiceResult CConnectKolm_Operation::ConnectQuilLocal(int passFlag)
{
    // The capability is asked for only when the setting is on and a station object exists;
    // otherwise the plain Quil connect below is the whole job.
    const DWORD increased = GetRegDword(kSerialKey, "Increased transmission speed", 0, 0);
    CKolm_Obj* station = CKolm_Obj::Get();
    const bool capable =
        increased != 0 && station != nullptr &&
        station->GetKolm_Capabilities(static_cast<Kolm_CapabilitieType>(kCapabilityIncreasedSpeed)) != 0;
    if (!capable)
        return m_pVelkObj->Connect(kLocalTei, TRUE, 0, 0, 0, 0, 0);
    ServiceResult r = m_pVelkObj->Connect(kLocalTei, TRUE, 0, 0, 0, 1, 0);
    if (r == srOK)
    {
        // The first Quil connect only arranges the change of speed. Both links then have to go
        // down, each if it is up, before they can come up at the new speed.
        if (m_pVelkObj->IsConnected(false))
            m_pVelkObj->Disconnect(false, 0, false);
        if (m_pVelkObj->IsConnected(true))
            m_pVelkObj->Disconnect(true, 0, true);
        // The new connect must not start before the old link is really down. Each later step runs
        // only if the one before gave srOK, and the first failure is returned for QuilLinkFailed
        // to handle.
        r = m_pVelkObj->WaitLAPDDisconnect();
        if (r == srOK)
            r = m_pVelkObj->Connect(kLocalTei, FALSE, 0, 0, 1, 0, passFlag);
        if (r == srOK)
            r = m_pVelkObj->Connect(kLocalTei, TRUE, 0, 0, 1, 0, 0);
        return r;
    }
    // A cancel is final. Any other failure to arrange the higher speed falls through to a connect
    // at the normal one, so the setting alone cannot prevent a connection.
    if (r == srCancel)
        return r;
    return m_pVelkObj->Connect(kLocalTei, TRUE, 0, 0, 0, 0, 0);
}

ServiceResult CConnectKolm_Operation::HandleLoginConnect(int passFlag, int attempt)
{
    VELK_TRACE_FUNCTION("CConnectKolm_Operation::HandleLoginConnect()");
    // The reconnect repeats the station link's connect with the same passFlag. m_tei is 63 here,
    // since Operate sets it for a local terminal.
    VELK_RETURN(AskPasswordAndReconnect(m_pVelkObj, attempt,
                                        [this, passFlag]
                                        { return m_pVelkObj->Connect(m_tei, FALSE, 0, 0, 0, 0, passFlag); }));
}

void CConnectKolm_Operation::ShowFailure(ServiceResult result)
{
    CString text;
    // m_connectResult is filled in by the IP connects only. For the other types it stays
    // crNoError, and the text is built from the service result instead.
    if (m_connectResult != crNoError)
    {
        const int code = static_cast<int>(m_connectResult);
        // Two tables for one code: one text for the user, another for the log.
        CString user = g_ConnectResultTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP);
        CString log = g_ConnectResultTypeLogConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP);
        text = user;
        if (m_connectResult == crSocketError)
        {
            // Both texts of 202 carry the socket error's number in their one "%ld".
            const CString number = BuildString("%ld", static_cast<long>(m_pVelkObj->GetSocketError()));
            // The number goes in by plain replacement, so any other percent sign in the texts is
            // left alone: with error 10061 the "%ld" becomes "10061".
            text.Replace("%ld", number.GetString());
            log.Replace("%ld", number.GetString());
        }
        LogResultAndReason(1, code, log);
        if (m_progressDialog != nullptr && m_progressDialog == CProgressDialog::GetProgressDialog())
            m_progressDialog->EndDialog(0);
    }
    else
        text = CString("Could not connect the Velk and the Kolm!\r\n") + "\r\n" +
               g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
    ShowNote(text, kWarningIcon);
}

void CConnectKolm_Operation::StationLinkFailed(ServiceResult result)
{
    // A user who cancelled is told nothing, but the station link is taken down in either case.
    if (result != srCancel)
    {
        if (m_progressDialog != nullptr)
            CProgressDialog::ShowDialog(false);
        g_canShowCancelDlg = false;
        ShowFailure(result);
    }
    m_pVelkObj->Disconnect(false, 0, true);
}

void CConnectKolm_Operation::QuilLinkFailed(ServiceResult result)
{
    if (result != srCancel)
        ShowFailure(result);
    DisconnectConnected();
}

void CConnectKolm_Operation::DisconnectConnected()
{
    // Each link is tested on its own, so this can be called with both links up, one or none. The
    // station link goes first.
    if (m_pVelkObj->IsConnected(false))
        m_pVelkObj->Disconnect(false, 0, true);
    if (m_pVelkObj->IsConnected(true))
        m_pVelkObj->Disconnect(true, 0, true);
}

// ---- The disconnect warning ----

bool operation::ConfirmDisconnect(CVelk_Obj* terminal)
{
    VELK_TRACE_FUNCTION("operation::ConfirmDisconnect()");
    (void)terminal;
    CString text;
    const int started = CBaseObject::NoOfMonitors();
    // Two or more started monitors bring the question; with 0 or 1 it is not asked.
    const bool monitors = started > 0 && started != 1;
    if (monitors)
        text += OperationText(IDS_MONITORS_STOPPED) + "\r\n";
    // What a TRX has switched off is switched on again when the Quil link goes.
    if (CObjectManager* objects = CObjectManager::Get(); objects != nullptr)
    {
        if (objects->IsAnyMeasurementReportDisabled())
            text += OperationText(IDS_REPORTS_WILL_BE_ON) + "\r\n";
        if (objects->IsAnySSQIU_Disabled())
            text += OperationText(IDS_SSQIU_WILL_BE_ON);
    }
    // Only the monitors give the user a choice, with any lines about reports and SSQIU in the same
    // box. Without them those lines are shown for information alone, and with no lines at all
    // nothing is shown; both answer true.
    if (monitors)
        VELK_RETURN(DisplayUserInfo(text.GetString(), MB_OKCANCEL | MB_ICONINFORMATION) == IDOK);
    if (!text.IsEmpty())
        DisplayUserInfo(text.GetString(), MB_OK | MB_ICONINFORMATION);
    VELK_RETURN(true);
}

// ---- Disconnect ----

void CDisconnectKolm_Operation::InitOperations(int flag)
{
    VELK_TRACE_FUNCTION("CDisconnectKolm_Operation::InitOperations()");
    // Registered for flag 0 only, like Connect; the two link commands pass flag == 1 on instead.
    if (flag != 0)
        VELK_RETURN();
    RegisterOperFunc<CVelk_Obj>(true, ID_DISCONNECT, ID_DISCONNECT_FOOTER,
                                &CDisconnectKolm_Operation::Operate, kMaskConnected);
    VELK_RETURN();
}

void CDisconnectKolm_Operation::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisconnectKolm_Operation::Operate()");
    CVelk_Obj* terminal = dynamic_cast<CVelk_Obj*>(object);
    if (!VELK_CHECK(terminal != NULL))
        VELK_ERROR_RETURN();
    // Asked before anything is taken down; a "Cancel" leaves both links as they are.
    if (!operation::ConfirmDisconnect(terminal))
        VELK_RETURN();
    CWnd* main = MainWindow();
    {
        // Held in an optional so that the wait cursor can be dropped while a message box is up and
        // set again after it. The mouse capture is released at the same points, or the box could
        // not be clicked as usual.
        std::optional<velk::ui::CWaitCursor> wait(std::in_place);
        if (main != nullptr)
            main->SetCapture();
        if (terminal->Disconnect(false, 0, true) != srOK)
        {
            ::ReleaseCapture();
            wait.reset();
            DisplayUserInfo(OperationText(IDS_DISCONNECT_FAILED).GetString(), kWarningIcon);
            wait.emplace();
            if (main != nullptr)
                main->SetCapture();
        }
        // Tried even when the station link's disconnect failed. The title is cleared on this
        // result alone.
        const ServiceResult quil = terminal->Disconnect(true, 0, true);
        ::ReleaseCapture();
        wait.reset();
        if (quil != srOK)
            DisplayUserInfo(OperationText(IDS_DISCONNECT_FAILED).GetString(), kWarningIcon);
        else if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
            frame->SetVelk_TitleText("");
    }
    RefreshAll();
    if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
        frame->SetCommandState(0, "");
    VELK_RETURN();
}

// ---- Connect Velk Link ----

CConnectVelk_Link::CConnectVelk_Link(CVelk_Obj* terminal) : m_pVelkObj(terminal) {}

void CConnectVelk_Link::InitOperations(int flag)
{
    VELK_TRACE_FUNCTION("CConnectVelk_Link::InitOperations()");
    // The first argument carries flag == 1, where Connect and Disconnect return early instead.
    RegisterOperFunc<CVelk_Obj>(flag == 1, ID_CONNECT_LINK, ID_CONNECT_LINK_FOOTER,
                                &CConnectVelk_Link::Operate, kMaskUnconnected);
    VELK_RETURN();
}

void CConnectVelk_Link::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CConnectVelk_Link::Operate()");
    CVelk_Obj* terminal = dynamic_cast<CVelk_Obj*>(object);
    if (!VELK_CHECK(terminal != NULL))
        VELK_ERROR_RETURN();
    if (IsRunning())
        VELK_RETURN();
    auto* self = new CConnectVelk_Link(terminal);
    bool asked = true;
    if (CheckVelk_Type() == 1)
    {
        const ConnectionDialogs& dialogs = GetConnectionDialogs();
        std::unique_ptr<IConnectKolm_Dialog> dialog;
        // Without an installed dialog the pointer stays null and counts as a cancel, so the object
        // is still deleted at the end.
        if (VELK_CHECK(dialogs.makeTeiDialog != nullptr))
            dialog = dialogs.makeTeiDialog(0, 23);
        asked = dialog != nullptr && dialog->DoModal() == IDOK;
        if (asked)
        {
            self->m_tei = dialog->GetValue();
            self->m_timeslot = dialog->GetTimeslot();
        }
    }
    else
        self->m_tei = kLocalTei;
    if (asked)
    {
        bool own = false;
        // An open dialog is borrowed, as in CConnectKolm_Operation; "own" remembers whether this
        // run made it and must end it.
        self->m_progressDialog = CProgressDialog::GetProgressDialog();
        if (self->m_progressDialog == nullptr)
        {
            own = true;
            self->m_progressDialog = CProgressDialog::Create(10000, 30, 1);
            self->m_progressDialog->Show(nullptr, 1, 0);
            self->m_progressDialog->SetWindowText("Connect Velk Link");
            self->m_progressDialog->SetValue(OperationText(IDS_TAKES_A_FEW_MINUTES));
            CBaseObject::SetProgressFunc(&CConnectVelk_Link::ProgressRpt);
        }
        // The result is not needed here: Connect shows its own messages, and the refresh follows
        // either way.
        self->Connect();
        if (own)
            EndProgress(self->m_progressDialog);
        // A borrowed dialog stays with its owner.
        self->m_progressDialog = nullptr;
        RefreshAll();
    }
    g_canShowCancelDlg = true;
    delete self;
    VELK_RETURN();
}

ServiceResult CConnectVelk_Link::Connect()
{
    VELK_TRACE_FUNCTION("CConnectVelk_Link::Connect()");
    // Kept so that a failure can put the setting back. Both branches below write it before they
    // connect.
    const DWORD active = GetRegDword(kPcmKey, "Active", 0, 0);
    ServiceResult r = srOK;
    // With the link already up the connect is skipped and r stays srOK.
    if (!m_connected)
    {
        CWnd* main = MainWindow();
        velk::ui::CWaitCursor wait;
        if (main != nullptr)
            main->SetCapture();
        if (CheckVelk_Type() == 1)
        {
            SetRegValue(kPcmKey, "Active", DWORD(1), 0);
            r = m_pVelkObj->Connect(m_tei, FALSE, 0, m_timeslot, 0, 0, 0);
        }
        else
        {
            SetRegValue(kPcmKey, "Active", DWORD(0), 0);
            // The same login as in CConnectKolm_Operation: up to three entries after a first
            // rejection, then srTooManyLoginAttempts.
            r = LoginLoop(m_pVelkObj->Connect(m_tei, FALSE, 0, 0, 0, 0, 0),
                          [this](int attempt) { return HandleLoginConnect(attempt); });
        }
        ::ReleaseCapture();
    }
    if (r != srOK)
    {
        SetRegValue(kPcmKey, "Active", active, 0);
        // After a cancelled password entry the progress dialog is hidden and the flag false
        // already; the other failures have to do both here so that the message stands alone.
        if (r != srCancel)
        {
            CProgressDialog::ShowDialog(false);
            g_canShowCancelDlg = false;
        }
        DisplayUserInfo((CString("Could not connect the Velk and the Kolm!\r\n\r\n") +
                         g_serviceResultTypeConvTableObj.ID_ToText(r, CT_PLAIN_LOOKUP))
                            .GetString(),
                        kWarningIcon);
        // A failed connect may leave the link half up, so it is taken down before returning.
        m_pVelkObj->Disconnect(false, 0, true);
        VELK_RETURN(r);
    }
    m_connected = true;
    if (StationRevision() > kTerminalRevision)
    {
        CProgressDialog::ShowDialog(false);
        g_canShowCancelDlg = false;
        DisplayUserInfo(OperationText(IDS_VELK_OLDER_THAN_KOLM).GetString(), MB_ICONINFORMATION);
    }
    VELK_RETURN(r);
}

ServiceResult CConnectVelk_Link::HandleLoginConnect(int attempt)
{
    VELK_TRACE_FUNCTION("CConnectVelk_Link::HandleLoginConnect()");
    VELK_RETURN(AskPasswordAndReconnect(m_pVelkObj, attempt,
                                        [this] { return m_pVelkObj->Connect(m_tei, FALSE, 0, 0, 0, 0, 0); }));
}

// ---- Disconnect Velk Link, the Quil link at exit ----

void CDisconnectVelk_Link::InitOperations(int flag)
{
    VELK_TRACE_FUNCTION("CDisconnectVelk_Link::InitOperations()");
    RegisterOperFunc<CVelk_Obj>(flag == 1, ID_DISCONNECT_LINK, ID_DISCONNECT_LINK_FOOTER,
                                &CDisconnectVelk_Link::Operate, kMaskConnected);
    VELK_RETURN();
}

void CDisconnectVelk_Link::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisconnectVelk_Link::Operate()");
    CVelk_Obj* terminal = dynamic_cast<CVelk_Obj*>(object);
    if (!VELK_CHECK(terminal != NULL))
        VELK_ERROR_RETURN();
    if (!operation::ConfirmDisconnect(terminal))
        VELK_RETURN();
    // Takes down the station link only; the Quil link has its own class below. A failure is told,
    // and the title and the managers are still brought up to date.
    if (terminal->Disconnect(false, 0, true) != srOK)
        DisplayUserInfo(OperationText(IDS_DISCONNECT_FAILED).GetString(), kWarningIcon);
    // While the program is quitting, the title, the managers and the views are left alone.
    if (!Quitting())
    {
        if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
            frame->SetVelk_TitleText("");
        RefreshAll();
    }
    VELK_RETURN();
}

void CDisconnectQuil_Link::Operate(CVelk_Obj* terminal)
{
    VELK_TRACE_FUNCTION("CDisconnectQuil_Link::Operate()");
    if (!VELK_CHECK(terminal != NULL))
        VELK_ERROR_RETURN();
    // Takes the Quil link down without asking: ConfirmDisconnect is not called here, and a failure
    // is told but does not stop the refresh.
    if (terminal->Disconnect(true, 0, true) != srOK)
        DisplayUserInfo(OperationText(IDS_DISCONNECT_FAILED).GetString(), kWarningIcon);
    if (!Quitting())
        RefreshAll();
    VELK_RETURN();
}
