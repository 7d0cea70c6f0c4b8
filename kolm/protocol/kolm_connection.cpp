// The terminal counts as connected only with the link up and the station's answers in: a failed start,
// a refused address or a refused password leave the terminal state where it was.
#include "kolm/protocol/kolm_connection.h"

#include "kolm/protocol/export_guards.h"

#include "general/error_handler.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"
#include "kolm/protocol/signal_catalogue.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

CDBH_IDB_Obj* global_IDB = nullptr;

namespace kolm
{

OMS_kolm_result_type g_transferResult = oms_kolm_result_ok;

namespace
{

ConnectionState g_connection;

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R11 = oms_kolm_result_undefined;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;
constexpr UINT kConnectWaitMs = 600000;
constexpr UINT kInstallAttemptPauseMs = 30000;
constexpr UINT kInstallEstablishWaitMs = 5000;
constexpr UINT kL1AnswerWaitMs = 1000;
constexpr UINT kLinkDropWaitMs = 15000;
constexpr int kInstallAttempts = 20;
constexpr int kPasswordLength = 50;

void Log(int level, unsigned int line, const char* text)
{
    WriteLog(level, VELK_SOURCE_FILE, line, text);
}

// The trace line of a link's start or end: "CONNECT" or "DISCONNECT".
void TraceLink(const char* what)
{
    if (TracesEnabled())
        LogErrorWithOnlyMsg(BuildString("%s (LINK_ID = %d)", what, 0));
}

int PlsStart(unsigned int param1, unsigned int param2, int param3)
{
    const LinkSeam& seam = GetLinkSeam();
    const TcomMessages& m = Messages();
    return seam.plsStartLink
               ? seam.plsStartLink(g_tcom_hwnd, 0, m.estInd, m.relInd, m.udataInd, param1, param2, param3)
               : 0;
}

void PlsStop()
{
    const LinkSeam& seam = GetLinkSeam();
    if (!seam.plsStopLink || seam.plsStopLink(g_tcom_hwnd, 0) == 0)
        VELK_TRACE_MSG("PLS returned NOT_OK on pls_ylda_stop_link() call");
}

int IpStop(unsigned char reason)
{
    const LinkSeam& seam = GetLinkSeam();
    return seam.ipStopLink ? seam.ipStopLink(reason, 0) : 0;
}

int IpConnect(RVELKIP_Connection* connection, int installInProgress)
{
    const LinkSeam& seam = GetLinkSeam();
    const TcomMessages& m = Messages();
    return seam.ipConnect ? seam.ipConnect(g_tcom_hwnd, 0, m.estInd, m.relInd, m.infoInd, m.udataInd,
                                           connection, installInProgress)
                          : -1;
}

bool HasCapability(Kolm_CapabilitieType capability)
{
    return Kolm_GetKolm_Capabilities(capability);
}

// The connects' guards; the connect after an install's reset runs inside that operation.
ExportGuards ConnectGuards(int line)
{
    return std::move(
        ExportGuards(line)
            .State("(global_state == oms_kolm_velk_state_init) || (global_state == "
                   "oms_kolm_velk_state_local)")
            .Idle(global_function == oms_kolm_operation_no || global_function == operationConnectAfterReset,
                  "(global_function == oms_kolm_operation_no) || (global_function == "
                  "operationConnectAfterReset)"));
}

// Revisions, asked once more when the first answer is the timer's.
OMS_kolm_result_type AskRevisions(int& component, int& function)
{
    OMS_kolm_result_type result = TCOM_GetCompRevAndFuncRev(component, function);
    if (result == oms_kolm_result_timeout)
        result = TCOM_GetCompRevAndFuncRev(component, function);
    return result;
}

// The end of both connects: compressed transfers when the station offers them, reset after install.
void FinishConnect()
{
    if (HasCapability(kcCompressedIDB_Transfer) && TCOM_UseCompressedIDB() != R0)
        SetCapabilities(kcCompressedIDB_Transfer, false);
    if (HasCapability(kcResetAfterInstall))
        TCOM_AutoResetAfterInstall(1);
    ChangeStateAfterConnect();
}

OMS_kolm_result_type SerialConnectSequence(unsigned int param1, unsigned int param2, int param3,
                                           const CString& password, int installInProgress, int velkType)
{
    OMS_kolm_result_type result = velkType == 1 ? TCOM_Connect(param1, param2, 0, installInProgress)
                                                : TCOM_Connect(param1, param2, param3, 0);
    if (result != R0)
        return result;
    int component = 1, function = 1;
    result = AskRevisions(component, function);
    if (result != R0)
        return result;
    result = TCOM_GetCapabilities(g_Kolm_HasCapabilities);
    if (result != R0 && result != oms_kolm_result_not_implemented)
        return result;
    const bool passwordCapable = HasCapability(kcTerminalPassword);
    if (passwordCapable)
        g_connection.suppressDisconnect = 1;
    g_connection.componentRevision = component;
    g_connection.functionRevision = function;
    const CString chosen = g_connection.password.IsEmpty() ? password : g_connection.password;
    // The station decides on an empty password too: 50 blanks are a password it may refuse.
    if (passwordCapable)
    {
        result = TCOM_VerifyPassword(chosen);
        if (result != R0)
        {
            if (g_tcom_state == state_connected)
                TCOM_Disconnect(1);
            return result == oms_kolm_result_disconnected ? oms_kolm_result_authentication_failed : result;
        }
    }
    g_connection.linkParam1 = static_cast<BYTE>(param1 & 0xFF);
    g_connection.linkParam2 = static_cast<BYTE>(param2 & 0xFF);
    FinishConnect();
    g_connection.password = chosen;
    return R0;
}

OMS_kolm_result_type IpConnectSequence(RVELKIP_Connection* connection, ConnectResultType& connectResult,
                                       int installInProgress)
{
    OMS_kolm_result_type result = TCOM_Connect(connection, connectResult, installInProgress);
    if (result != R0)
        return result;
    int component = 1, function = 1;
    result = TCOM_GetCompRevAndFuncRev(component, function);
    if (result == oms_kolm_result_disconnected)
    {
        // The controller released the first link: one more connect.
        global_function = oms_kolm_operation_connect;
        result = TCOM_Connect(connection, connectResult, installInProgress);
        if (result != R0)
            return result;
        result = TCOM_GetCompRevAndFuncRev(component, function);
    }
    if (result == oms_kolm_result_timeout)
        result = TCOM_GetCompRevAndFuncRev(component, function);
    if (result != R0)
        return result;
    result = TCOM_GetCapabilities(g_Kolm_HasCapabilities);
    if (result != R0 && result != oms_kolm_result_not_implemented)
        return result;
    g_connection.componentRevision = component;
    g_connection.functionRevision = function;
    if (connection)
        g_connection.ipConnection = *connection;
    FinishConnect();
    return R0;
}

} // namespace

ConnectionState& Connection()
{
    return g_connection;
}

void ResetConnection()
{
    delete global_IDB;
    global_IDB = nullptr;
    g_connection = ConnectionState{};
    g_transferResult = oms_kolm_result_ok;
}

} // namespace kolm

using kolm::g_connection;

void Kolm_Init(Kolm_ProgressRpt progress, Kolm_DisconnectedRpt disconnected, Kolm_MonitorRpt monitor)
{
    VELK_TRACE_FUNCTION("Kolm_Init()");
    const bool guards = kolm::GuardContract(global_state == oms_kolm_velk_state_undefined,
                                            "global_state == oms_kolm_velk_state_undefined", __LINE__) &&
                        kolm::GuardContract(global_function == oms_kolm_operation_no,
                                            "global_function == oms_kolm_operation_no", __LINE__) &&
                        kolm::GuardContract(disconnected != nullptr, "disconnected_rpt != NULL", __LINE__) &&
                        kolm::GuardContract(progress != nullptr, "prog_rpt != NULL", __LINE__) &&
                        kolm::GuardContract(monitor != nullptr, "mon_rpt != NULL", __LINE__);
    if (guards)
    {
        global_IDB = new CDBH_IDB_Obj();
        TCOM_Init(TMAIN_Disconnected, monitor, g_connection.instance);
        if (!VELK_FAILED() && g_tcom_state == state_disconnected)
        {
            g_connection.progress = progress;
            g_connection.disconnected = disconnected;
            kolm::ApplyStateEvent(kolm::StateEvent::initSucceeded);
            kolm::SetInitThread(GetCurrentThreadId());
            VELK_RETURN();
        }
        delete global_IDB;
        global_IDB = nullptr;
    }
    global_state = oms_kolm_velk_state_undefined;
    g_connection.progress = nullptr;
    g_connection.disconnected = nullptr;
    VELK_ERROR_RETURN();
}

void Kolm_Exit()
{
    VELK_TRACE_FUNCTION("Kolm_Exit()");
    if (global_state != oms_kolm_velk_state_undefined)
    {
        delete global_IDB;
        global_IDB = nullptr;
    }
    g_connection.progress = nullptr;
    g_connection.disconnected = nullptr;
    global_state = oms_kolm_velk_state_undefined;
    global_function = oms_kolm_operation_no;
    kolm::SetInitThread(0);
    TCOM_Exit();
    VELK_RETURN();
}

void Kolm_SetCommunicationMode(int tcpIpMode)
{
    VELK_TRACE_FUNCTION("Kolm_SetCommunicationMode()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State("(global_state == oms_kolm_velk_state_init) || (global_state == "
                                  "oms_kolm_velk_state_local)")
                           .Idle(), );
    TCOM_SetCommunicationMode(tcpIpMode);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    g_connection.communicationMode = tcpIpMode;
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_Connect(unsigned int linkParam1, unsigned int linkParam2, int linkParam3, int,
                                  CString password, int installInProgress)
{
    VELK_TRACE_FUNCTION("Kolm_Connect()");
    const kolm::LinkSeam& seam = kolm::GetLinkSeam();
    const int velkType = seam.checkVelkType ? seam.checkVelkType() : 0;
    KOLM_UNLESS_GUARDS(kolm::ConnectGuards(__LINE__), kolm::R11);
    global_function = oms_kolm_operation_connect;
    const OMS_kolm_result_type result = kolm::SerialConnectSequence(linkParam1, linkParam2, linkParam3,
                                                                    password, installInProgress, velkType);
    g_connection.suppressDisconnect = 0;
    global_function = oms_kolm_operation_no;
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_Connect(RVELKIP_Connection* connection, ConnectResultType& connectResult,
                                  int installInProgress, int)
{
    VELK_TRACE_FUNCTION("Kolm_Connect()");
    KOLM_UNLESS_GUARDS(kolm::ConnectGuards(__LINE__), kolm::R11);
    global_function = oms_kolm_operation_connect;
    const OMS_kolm_result_type result = kolm::IpConnectSequence(connection, connectResult, installInProgress);
    global_function = oms_kolm_operation_no;
    VELK_RETURN(result);
}

void Kolm_Disconnect(int immediate, int forgetPassword)
{
    VELK_TRACE_FUNCTION("Kolm_Disconnect()");
    TCOM_Disconnect(immediate);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    if (forgetPassword)
        g_connection.password.Empty();
    kolm::ApplyStateEvent(kolm::StateEvent::disconnected);
    global_function = oms_kolm_operation_no;
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_WaitDisconnect()
{
    return TCOM_WaitKolmDisconnect();
}

bool Kolm_IsLinkGoingDown()
{
    const kolm::LinkSeam& seam = kolm::GetLinkSeam();
    return (seam.plsIsLinkStarted && seam.plsIsLinkStarted() == 0) ||
           (seam.ipIsRemovalPending && seam.ipIsRemovalPending());
}

namespace
{

bool StationConnected()
{
    return kolm::GuardContract(global_state == oms_kolm_velk_state_connected_no_IDB ||
                                   global_state == oms_kolm_velk_state_connected_local_IDB ||
                                   global_state == oms_kolm_velk_state_connected,
                               "(global_state == oms_kolm_velk_state_connected_no_IDB) || (global_state == "
                               "oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                               "oms_kolm_velk_state_connected)",
                               __LINE__);
}

// Sets or verifies the station password; the password cut to 50 characters and filled with blanks.
OMS_kolm_result_type SendPassword(kolm::Signal signal, const CString& password)
{
    if (!VELK_REQUIRE_TEXT(g_tcom_state == state_connected, "g_tcom_state == state_connected"))
        return kolm::R11;
    std::vector<unsigned char> pdu(1 + kolm::kPasswordLength, 0x20);
    const int code = kolm::Code(signal);
    pdu[0] = static_cast<unsigned char>(code);
    const int used = std::min(password.GetLength(), kolm::kPasswordLength);
    std::copy(password.GetString(), password.GetString() + used, pdu.begin() + 1);
    kolm::ExpectReply(code);
    SendUdata(0, static_cast<unsigned short>(pdu.size()), reinterpret_cast<char*>(pdu.data()));
    std::fill(pdu.begin(), pdu.end(), 0);
    if (VELK_FAILED())
    {
        kolm::ForgetExpectedReply();
        return kolm::R11;
    }
    return StartTCOM_WaitLoop();
}

} // namespace

OMS_kolm_result_type Kolm_SetKolm_Password(const CString& password)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Password()");
    if (!StationConnected())
        VELK_ERROR_RETURN(kolm::R12);
    VELK_RETURN(TCOM_SetKolm_Password(password));
}

OMS_kolm_result_type Kolm_ClearKolm_Password()
{
    VELK_TRACE_FUNCTION("Kolm_ClearKolm_Password()");
    if (!StationConnected())
        VELK_ERROR_RETURN(kolm::R12);
    VELK_RETURN(TCOM_SetKolm_Password(CString()));
}

int Kolm_GetSocketError()
{
    return TCOM_GetSocketError();
}

BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH:
        g_connection.instance = instance;
        return TRUE;
    case DLL_PROCESS_DETACH:
        WindowDestroy();
        g_connection.instance = nullptr;
        return TRUE;
    default:
        VELK_TRACE_MSG("Default statement reached");
        return FALSE;
    }
}

namespace
{

// The loader's attach, as the system calls a library's entry point when it is loaded: the module
// handle is the library's load address. A program that links the library finds it attached. An
// object of this file, so that it runs after the connection state above is initialised.
struct AttachAtLoad
{
    AttachAtLoad()
    {
        Dl_info info{};
        if (dladdr(&g_connection, &info) != 0 && info.dli_fbase != nullptr)
            DllMain(static_cast<HINSTANCE>(info.dli_fbase), DLL_PROCESS_ATTACH, nullptr);
    }
};
const AttachAtLoad g_attachAtLoad;

} // namespace

// ---- The message layer's side ----

OMS_kolm_result_type TCOM_Connect(unsigned int linkParam1, unsigned int linkParam2, int linkParam3,
                                  int installInProgress)
{
    VELK_TRACE_FUNCTION("TCOM_Connect()");
    if (!VELK_REQUIRE_TEXT(g_tcom_state == state_disconnected, "g_tcom_state == state_disconnected"))
        VELK_ERROR_RETURN(kolm::R11);
    kolm::TraceLink("CONNECT");
    const OMS_kolm_result_type l1 = IsL1Available();
    kolm::Log(2, __LINE__, BuildString("connection in installprogress: %d", installInProgress));
    kolm::Log(2, __LINE__, BuildString("L1 Available status: %d", static_cast<int>(l1)));
    if (l1 == oms_kolm_result_other_velk_connected)
        VELK_RETURN(l1);
    OMS_kolm_result_type result = kolm::R11;
    // One start and the wait for its establish indication.
    auto startAndWait = [&](int attempt)
    {
        const int started = kolm::PlsStart(linkParam1, linkParam2, linkParam3);
        kolm::Log(2, __LINE__,
                  attempt == 0 ? BuildString("pls_ylda_start_link result:%d", started)
                               : BuildString("attempt:%d, pls_ylda_start_link result:%d", attempt, started));
        if (started == 0)
        {
            result = kolm::R12;
        }
        else
        {
            VELK_TRACE_MSG("Start the connect_tmo");
            result = StartTCOM_KolmTimeout(connect_tmo, kolm::kConnectWaitMs);
        }
        kolm::Log(5, __LINE__, BuildString("connect result:%d", static_cast<int>(result)));
        if (result == oms_kolm_result_cancel)
        {
            kolm::PlsStop();
            kolm::Log(2, __LINE__, "stop link");
        }
    };
    if (!installInProgress)
    {
        startAndWait(0);
        if (result == oms_kolm_result_cancel)
            VELK_RETURN(result);
    }
    else
    {
        // The station is resetting after an install: give it time before each try.
        result = kolm::R11;
        for (int attempt = 1; attempt <= kolm::kInstallAttempts; ++attempt)
        {
            StartTCOM_KolmTimeout(connect_tmo, kolm::kInstallAttemptPauseMs);
            kolm::Log(2, __LINE__, "start link");
            startAndWait(attempt);
            if (result == oms_kolm_result_cancel || result == kolm::R11)
            {
                result = kolm::R11;
                continue;
            }
            break;
        }
    }
    if (result == kolm::R0)
        g_tcom_state = state_connected;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_Connect(RVELKIP_Connection* connection, ConnectResultType& connectResult,
                                  int installInProgress)
{
    VELK_TRACE_FUNCTION("TCOM_Connect()");
    if (!VELK_REQUIRE_TEXT(g_tcom_state == state_disconnected, "g_tcom_state == state_disconnected"))
        VELK_ERROR_RETURN(kolm::R11);
    OMS_kolm_result_type result = kolm::R11;
    connectResult = crNoError;
    if (!installInProgress)
    {
        kolm::TraceLink("CONNECT");
        const int refused = kolm::IpConnect(connection, 0);
        if (refused != 0)
        {
            result = kolm::R12;
            switch (refused)
            {
            case 10022:
                connectResult = crInvalidHostAddress;
                break;
            case 31:
                connectResult = crSSH_ClientMissing;
                result = oms_kolm_result_ssh_client_missing;
                break;
            case 41:
                connectResult = crIncorrectPassword;
                break;
            default:
                connectResult = crProtocolError;
                break;
            }
            kolm::IpStop(drOperatorInitiated);
            g_tcom_reason = 0;
            VELK_RETURN(result);
        }
        if (connection && connection->unattended)
        {
            VELK_TRACE_MSG("Start the connect wait loop with timeout");
            result = StartTCOM_KolmTimeout(connect_tmo, kolm::kConnectWaitMs);
        }
        else
        {
            VELK_TRACE_MSG("Start the connect wait loop");
            result = StartTCOM_WaitLoop();
        }
        connectResult = static_cast<ConnectResultType>(g_tcom_reason);
        if (result == kolm::R0 && g_tcom_reason == 0)
        {
            g_tcom_state = state_connected;
        }
        else
        {
            kolm::IpStop(result == oms_kolm_result_timeout ? drMiscVelkReason : drOperatorInitiated);
            g_tcom_state = state_disconnected;
            // A refusal with its reason is no connect, whatever ended the wait.
            if (result == kolm::R0)
                result = kolm::R12;
        }
    }
    else
    {
        for (int attempt = 1; attempt <= kolm::kInstallAttempts; ++attempt)
        {
            StartTCOM_KolmTimeout(connect_tmo, kolm::kInstallAttemptPauseMs);
            kolm::TraceLink("CONNECT");
            kolm::IpConnect(connection, installInProgress);
            result = StartTCOM_KolmTimeout(connect_tmo, kolm::kInstallEstablishWaitMs);
            if (result != kolm::R0 && g_tcom_reason != 0)
            {
                // The controller refused the connect with its reason (a wrong password, say): the next
                // attempt would meet the same refusal, so the attempts end with it.
                connectResult = static_cast<ConnectResultType>(g_tcom_reason);
                kolm::IpStop(drOperatorInitiated);
                g_tcom_state = state_disconnected;
                result = kolm::R12;
                break;
            }
            if (result != kolm::R0)
            {
                kolm::IpStop(drNoError);
                result = kolm::R11;
                continue;
            }
            connectResult = static_cast<ConnectResultType>(g_tcom_reason);
            if (g_tcom_reason == 0)
                g_tcom_state = state_connected;
            break;
        }
    }
    g_tcom_reason = 0;
    VELK_RETURN(result);
}

void TCOM_Disconnect(int immediate)
{
    VELK_TRACE_FUNCTION("TCOM_Disconnect()");
    kolm::StopRunningReplyTimer();
    if (g_tcp_ip_mode)
    {
        if (immediate)
        {
            kolm::TraceLink("DISCONNECT");
            kolm::IpStop(drNoError);
        }
        else if (kolm::IpStop(drOperatorInitiated) == 0)
        {
            VELK_TRACE_MSG("RVELK IP returned NOT OK on StopLink() call");
        }
    }
    else
    {
        kolm::TraceLink("DISCONNECT");
        kolm::PlsStop();
    }
    g_tcom_result = oms_kolm_result_disconnected;
    if (g_tcom_state != state_undefined)
        g_tcom_state = state_disconnected;
    VELK_RETURN();
}

void TCOM_SetCommunicationMode(int tcpIpMode)
{
    VELK_TRACE_FUNCTION("TCOM_SetCommunicationMode()");
    if (!VELK_REQUIRE_TEXT(g_tcom_state == state_disconnected, "g_tcom_state == state_disconnected"))
        VELK_ERROR_RETURN();
    g_tcp_ip_mode = tcpIpMode;
    VELK_RETURN();
}

OMS_kolm_result_type TCOM_SetKolm_Password(const CString& password)
{
    VELK_TRACE_FUNCTION("TCOM_SetKolm_Password()");
    VELK_RETURN(SendPassword(kolm::Signal::setStationPassword, password));
}

OMS_kolm_result_type TCOM_VerifyPassword(const CString& password)
{
    VELK_TRACE_FUNCTION("TCOM_VerifyPassword()");
    VELK_RETURN(SendPassword(kolm::Signal::verifyStationPassword, password));
}

OMS_kolm_result_type TCOM_WaitKolmDisconnect()
{
    VELK_TRACE_FUNCTION("TCOM_WaitKolmDisconnect()");
    const kolm::LinkSeam& seam = kolm::GetLinkSeam();
    g_tcom_delay_expired = 0;
    SetTimer(g_tcom_hwnd, tcom_delay_tmo, kolm::kLinkDropWaitMs, TimeoutReceived);
    g_discon_kolm_timer_started = 1;
    // Ends when the line is free, or after 15 s: a station that never drops must not hold the terminal.
    while (!(seam.plsIsLinkStarted && seam.plsIsLinkStarted() != 0) && !g_tcom_delay_expired)
    {
        MSG msg;
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        Sleep(100);
    }
    KillTimer(g_tcom_hwnd, tcom_delay_tmo);
    g_discon_kolm_timer_started = 0;
    VELK_RETURN(kolm::R0);
}

int TCOM_GetSocketError()
{
    const kolm::LinkSeam& seam = kolm::GetLinkSeam();
    return seam.ipGetSocketError ? seam.ipGetSocketError() : 0;
}

OMS_kolm_result_type IsL1Available()
{
    VELK_TRACE_FUNCTION("IsL1Available()");
    HWND server = FindWindow(nullptr, "L1-Server");
    if (server == nullptr)
        VELK_RETURN(kolm::R0);
    PostMessage(server, WM_L1_QUERY, reinterpret_cast<WPARAM>(g_tcom_hwnd), 0);
    VELK_RETURN(StartTCOM_KolmTimeout(connect_tmo, kolm::kL1AnswerWaitMs));
}

void TMAIN_Disconnected(int reason)
{
    VELK_TRACE_FUNCTION("TMAIN_Disconnected()");
    kolm::g_transferResult = oms_kolm_result_disconnected;
    auto abort = []
    {
        if (global_IDB)
            global_IDB->DBH_ProcedureAbort();
        global_function = oms_kolm_operation_no;
    };
    switch (global_function)
    {
    case oms_kolm_operation_read:
    case operationReadAfterReset:
        abort();
        break;
    case oms_kolm_operation_install:
        abort();
        if (kolm::GuardContract(global_state == oms_kolm_velk_state_connected_local_IDB,
                                "global_state == oms_kolm_velk_state_connected_local_IDB", __LINE__))
            global_state = oms_kolm_velk_state_local;
        break;
    case oms_kolm_operation_sub_read:
        abort();
        global_state = oms_kolm_velk_state_init;
        break;
    default:
        VELK_TRACE_MSG("Default statement reached");
        break;
    }
    if (!kolm::ApplyStateEvent(kolm::StateEvent::disconnected))
        VELK_TRACE_MSG("Default statement reached");
    if (g_connection.suppressDisconnect == 0 && g_connection.disconnected)
        g_connection.disconnected(reason);
    VELK_RETURN();
}
