// The message layer. One request is outstanding at a time, so the shared result and the reply store
// need no lock; the waits pump the whole thread, so the caller's windows stay alive while a request
// waits, and they block in the pump (never spin) when nothing is queued.
#include "kolm/protocol/tcom.h"

#include "general/error_handler.h"
#include "general/link_ind_blocks.h"
#include "common/registry_helpers.h"
#include "general/trace.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/reply_decoder.h"
#include "outside/configure/configure.h"
#include "platform/core/global_memory.h"
#include "outside/pls_ylda/pls_ylda.h"
#include "rvelk_ip/rvelk_ip.h"

#include <algorithm>
#include <cstdio>
#include <string>

int g_tcom_state = state_undefined;
OMS_kolm_result_type g_tcom_result = oms_kolm_result_undefined;
int g_tcom_reason = 0;
HWND g_tcom_hwnd = nullptr;
int g_tcom_kolm_timer_started = 0;
int g_discon_kolm_timer_started = 0;
int g_tcom_delay_expired = 0;
int g_cancel_status = 0;
int g_velk_type = -1;
int g_tcp_ip_mode = 0;

namespace
{

TCOM_DisconnectHandler disc_func = nullptr;
TCOM_MonitorCallback monitor_rpt_func = nullptr;
UINT_PTR g_reply_timer_id = 0;
kolm::TcomMessages g_messages;
kolm::LinkSeam g_seam = kolm::DefaultLinkSeam();
DWORD g_reply_limit_ms = kolm::kDefaultReplyTimeLimitMs;
DWORD g_disconnect_wait_ms = kolm::kDefaultDisconnectWaitMs;
int g_expected_request = -1;
int g_expected_reply = -1;

constexpr char kReplyLimitKey[] = "SOFTWARE\\Halvex AB\\Velk Windows\\Kolm";
constexpr char kClassName[] = "Kolm";
constexpr char kWindowName[] = "Kolm Window";
constexpr char kReleaseTimerStopped[] = "Stop the tcom_kolm_tmo after release indication received";
constexpr char kDisconnectTimerStopped[] =
    "Stop the g_discon_kolm_timer_started after release indication received";

// What the expiry of one timer does; the table is the timer procedure.
enum class StopSerial
{
    no,
    unlessIp, // unless the terminal type is 2 (remote over IP)
    always,
};
struct TimerRow
{
    UINT_PTR id;
    const char* expiredText; // null: no expiry diagnostic
    StopSerial stopSerial;
    bool disconnects;
    bool gives15;
    bool setsDelayExpired;
};
constexpr TimerRow kTimerRows[] = {
    {1, "Expired connect_tmo", StopSerial::unlessIp, true, true, false},
    {2, nullptr, StopSerial::always, true, true, false},
    {3, "Expired tcom_kolm_tmo", StopSerial::no, false, true, false},
    {4, "Expired kolm_capabilities_tmo", StopSerial::always, true, true, false},
    {5, "Expired disconnect_tmo", StopSerial::no, false, true, false},
    {6, "Expired lapd_config_report_tmo", StopSerial::no, true, true, false},
    {7, "Expired tcom_delay_tmo", StopSerial::no, false, false, true},
    {8, "Expired send_config_data_rev_rsp_tmo", StopSerial::no, false, true, false},
};

int PlsStopLink()
{
    return g_seam.plsStopLink ? g_seam.plsStopLink(g_tcom_hwnd, 0) : 0;
}

void KillReplyTimer(const char* diagnostic)
{
    KillTimer(g_tcom_hwnd, g_reply_timer_id);
    if (diagnostic)
        VELK_TRACE_MSG(diagnostic);
    g_tcom_kolm_timer_started = 0;
}

void KillDisconnectTimer()
{
    KillTimer(g_tcom_hwnd, disconnect_tmo);
    VELK_TRACE_MSG(kDisconnectTimerStopped);
    g_discon_kolm_timer_started = 0;
}

void PumpStep()
{
    // The program is ending: leave the request for the outer loops to see the quit.
    if (velk::PumpOneMessage(10000) == velk::PumpTurn::quit)
        g_tcom_result = oms_kolm_result_not_ok;
}

// True when the TCP/IP link has a socket error pending (the wait then ends with 12, reason 202).
bool SocketCheck()
{
    if (g_velk_type == 2 && g_seam.ipSocketError && g_seam.ipSocketError())
    {
        g_tcom_result = oms_kolm_result_not_ok;
        g_tcom_reason = 202;
        return true;
    }
    return false;
}

void EndWait()
{
    g_expected_request = -1;
    g_expected_reply = -1;
}

void Release(int reason)
{
    if (g_tcom_state == state_connected)
    {
        g_tcom_state = state_disconnected;
        if (g_tcom_kolm_timer_started)
            KillReplyTimer(kReleaseTimerStopped);
        g_tcom_result = oms_kolm_result_disconnected;
        if (g_discon_kolm_timer_started)
            KillDisconnectTimer();
        if (disc_func)
            disc_func(reason);
    }
    else
    {
        VELK_TRACE_MSG("Release indication received in disconnected state");
    }
}

} // namespace

namespace kolm
{

LinkSeam DefaultLinkSeam()
{
    LinkSeam seam;
    seam.plsStartLink = pls_ylda_start_link;
    seam.plsSendUdata = pls_ylda_send_udata;
    seam.plsStopLink = pls_ylda_stop_link;
    seam.plsIsLinkStarted = pls_ylda_is_link_started;
    SetIpLinkSeam(seam);
    seam.checkVelkType = CheckVelk_Type;
    return seam;
}

void SetLinkSeam(const LinkSeam& seam)
{
    g_seam = seam;
}

const LinkSeam& GetLinkSeam()
{
    return g_seam;
}

const TcomMessages& Messages()
{
    return g_messages;
}

void SetReplyTimeLimit(DWORD milliseconds)
{
    g_reply_limit_ms = milliseconds;
}

DWORD ReplyTimeLimit()
{
    return g_reply_limit_ms;
}

UINT NodeControlDelayMs()
{
    return std::min<DWORD>(GetRegDword(kReplyLimitKey, "Node Control Delay", kNodeControlDelayMs, 0),
                           USER_TIMER_MAXIMUM);
}

void ExpectReply(int request, int reply)
{
    g_expected_request = request;
    g_expected_reply = reply >= 0 ? reply : request + 1;
}

void ForgetExpectedReply()
{
    EndWait();
}

int ExpectedReply()
{
    return g_expected_reply;
}

int ExpectedRequest()
{
    return g_expected_request;
}

void StopRunningReplyTimer()
{
    if (g_tcom_kolm_timer_started)
        KillReplyTimer(kReleaseTimerStopped);
}

void ResetMessageLayer()
{
    WindowDestroy();
    g_tcom_state = state_undefined;
    g_tcom_result = oms_kolm_result_undefined;
    g_tcom_reason = 0;
    g_tcom_hwnd = nullptr;
    g_tcom_kolm_timer_started = 0;
    g_discon_kolm_timer_started = 0;
    g_tcom_delay_expired = 0;
    g_cancel_status = 0;
    g_velk_type = -1;
    g_tcp_ip_mode = 0;
    disc_func = nullptr;
    monitor_rpt_func = nullptr;
    g_reply_timer_id = 0;
    g_seam = DefaultLinkSeam();
    g_reply_limit_ms = kDefaultReplyTimeLimitMs;
    g_disconnect_wait_ms = kDefaultDisconnectWaitMs;
    EndWait();
    ResetReplyStore();
}

} // namespace kolm

TCOM_MonitorCallback TCOM_MonitorFunc()
{
    return monitor_rpt_func;
}

void TCOM_Init(TCOM_DisconnectHandler discFunc, TCOM_MonitorCallback monitorFunc, HINSTANCE instance)
{
    VELK_TRACE_FUNCTION("TCOM_Init()");
    if (!VELK_REQUIRE_TEXT(discFunc != nullptr, "disc_func != NULL") ||
        !VELK_REQUIRE_TEXT(monitorFunc != nullptr, "monitor_rpt_func != NULL") ||
        !VELK_REQUIRE_TEXT(instance != nullptr, "instance != NULL") ||
        !VELK_REQUIRE(g_tcom_state == state_undefined))
        VELK_ERROR_RETURN();
    disc_func = discFunc;
    monitor_rpt_func = monitorFunc;
    g_messages.udataInd = RegisterWindowMessage("wm_udata_ind_event");
    g_messages.estInd = RegisterWindowMessage("wm_est_ind_event");
    g_messages.relInd = RegisterWindowMessage("wm_rel_ind_event");
    g_messages.infoInd = RegisterWindowMessage("wm_rvelk_ip_info_event");
    g_messages.connectionFailure = RegisterWindowMessage("wm_connection_failure_event");
    WindowCreate(instance);
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    g_tcom_state = state_disconnected;
    g_velk_type = g_seam.checkVelkType ? g_seam.checkVelkType() : -1;
    // Seconds; 0 switches the limit off.
    const DWORD limitSeconds =
        GetRegDword(kReplyLimitKey, "Reply Time Limit", kolm::kDefaultReplyTimeLimitMs / 1000, 0);
    g_reply_limit_ms = std::min<DWORD>(limitSeconds, USER_TIMER_MAXIMUM / 1000) * 1000;
    g_disconnect_wait_ms = std::clamp<DWORD>(
        GetRegDword(kReplyLimitKey, "Disconnect Wait Time", kolm::kDefaultDisconnectWaitMs, 0), 1,
        USER_TIMER_MAXIMUM);
    VELK_RETURN();
}

void TCOM_Exit()
{
    VELK_TRACE_FUNCTION("TCOM_Exit()");
    if (g_tcom_state == state_connected)
    {
        if (TracesEnabled())
            LogErrorWithOnlyMsg(BuildString("DISCONNECT (LINK_ID = %d)", 0));
        if (PlsStopLink() == 0)
            VELK_TRACE_MSG("PLS returned NOT_OK on pls_ylda_stop_link()");
    }
    else if (g_tcom_state != state_disconnected)
    {
        VELK_TRACE_MSG("Function TCOM_Exit() called when state was undefined or unknown");
    }
    disc_func = nullptr;
    monitor_rpt_func = nullptr;
    g_tcom_state = state_undefined;
    VELK_RETURN();
}

void TCOM_SetCancelStatus(int cancel)
{
    g_cancel_status = cancel;
}

void Kolm_SetCancelStatus(int cancel)
{
    TCOM_SetCancelStatus(cancel);
}

void WindowCreate(HINSTANCE instance)
{
    VELK_TRACE_FUNCTION("WindowCreate()");
    if (!VELK_REQUIRE_TEXT(instance != nullptr, "instance != NULL"))
        VELK_ERROR_RETURN();
    WNDCLASS wc{};
    wc.style = 0;
    wc.lpfnWndProc = EventReceivedProc;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = kClassName;
    RegisterClass(&wc); // already registered after an earlier start: the class is the same
    g_tcom_hwnd = CreateWindow(kClassName, kWindowName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    VELK_RETURN();
}

void WindowDestroy()
{
    while (HWND window = FindWindow(kClassName, nullptr))
    {
        if (!DestroyWindow(window))
            break;
    }
    UnregisterClass(kClassName, nullptr);
    g_tcom_hwnd = nullptr;
}

bool TCOM_LinkUp()
{
    if (g_tcom_state == state_disconnected)
    {
        VELK_TRACE_MSG("The link to the Kolm is down");
        return false;
    }
    return VELK_REQUIRE_TEXT(g_tcom_state == state_connected, "g_tcom_state == state_connected");
}

void SendUdata(int linkId, unsigned short length, char* data)
{
    VELK_TRACE_FUNCTION("SendUdata()");
    if (!VELK_REQUIRE(g_tcom_state == state_connected) || !VELK_REQUIRE(length <= PLS_YLDA_MAX_DATA_LEN) ||
        !VELK_REQUIRE(data != NULL))
        VELK_ERROR_RETURN();
    // The password requests are never written anywhere, neither their header nor their bytes.
    if (TracesEnabled() && !velk::IsPasswordPdu(data, length))
    {
        LogErrorWithOnlyMsg(BuildString("SEND PLS_YLDA DATA (LINK_ID = %d, LENGTH = %d):", 0, length));
        velk::DumpBytes(reinterpret_cast<const unsigned char*>(data), length);
    }
    if (g_tcp_ip_mode)
    {
        if (!g_seam.ipSendDataPacket || g_seam.ipSendDataPacket(linkId, length, data) == 0)
            VELK_TRACE_MSG("RVELK IP returned NOT OK on SendDataPacket()");
    }
    else if (!g_seam.plsSendUdata || g_seam.plsSendUdata(g_tcom_hwnd, linkId, length, data) == 0)
    {
        VELK_TRACE_MSG("PLS returned NOT_OK on pls_ylda_send_udata()");
    }
    VELK_RETURN();
}

namespace
{

OMS_kolm_result_type WaitLoop(bool replyLimit)
{
    g_tcom_result = oms_kolm_result_undefined;
    // The reply wait's own limit on timer 3; a timer that another wait left armed is not disturbed.
    const bool limited =
        replyLimit && g_reply_limit_ms > 0 && g_tcom_hwnd != nullptr && !g_tcom_kolm_timer_started;
    if (limited)
        SetTimer(g_tcom_hwnd, tcom_kolm_tmo, g_reply_limit_ms, TimeoutReceived);
    for (;;)
    {
        if (g_cancel_status != 0)
            break;
        PumpStep();
        if (SocketCheck())
            break;
        if (g_tcom_result != oms_kolm_result_undefined)
            break;
    }
    if (limited)
        KillTimer(g_tcom_hwnd, tcom_kolm_tmo);
    if (g_cancel_status == 1)
        g_tcom_result = oms_kolm_result_cancel;
    EndWait();
    return g_tcom_result;
}

} // namespace

OMS_kolm_result_type StartTCOM_WaitLoop()
{
    return WaitLoop(true);
}

OMS_kolm_result_type StartTCOM_UnlimitedWaitLoop()
{
    return WaitLoop(false);
}

OMS_kolm_result_type StartTCOM_KolmTimeout(UINT_PTR timerId, UINT milliseconds)
{
    g_reply_timer_id = timerId;
    g_tcom_result = oms_kolm_result_undefined;
    VELK_TRACE_MSG("Start the tcom_kolm_tmo");
    SetTimer(g_tcom_hwnd, timerId, milliseconds, TimeoutReceived);
    g_tcom_kolm_timer_started = 1;
    while (g_tcom_result == oms_kolm_result_undefined)
    {
        if (g_cancel_status != 0)
            break;
        PumpStep();
        SocketCheck();
        if (g_cancel_status == 1)
        {
            g_tcom_result = oms_kolm_result_cancel;
            break;
        }
    }
    if (g_tcom_result != oms_kolm_result_timeout)
        KillReplyTimer(nullptr);
    EndWait();
    return g_tcom_result;
}

OMS_kolm_result_type StartTCOM_KolmDelay(UINT_PTR timerId, UINT milliseconds)
{
    g_reply_timer_id = timerId;
    g_tcom_result = oms_kolm_result_undefined;
    g_tcom_delay_expired = 0;
    VELK_TRACE_MSG("Start the tcom_kolm_tmo");
    SetTimer(g_tcom_hwnd, timerId, milliseconds, TimeoutReceived);
    g_tcom_kolm_timer_started = 1;
    // An answer that never comes must not hold the delay wait for ever either.
    bool limited = g_reply_limit_ms > 0 && timerId != tcom_kolm_tmo;
    if (limited)
        SetTimer(g_tcom_hwnd, tcom_kolm_tmo, g_reply_limit_ms, TimeoutReceived);
    // A release or a line failure kills the delay timer with the answer it gives; the delay then has
    // nothing left to wait for.
    while (
        !(g_tcom_result != oms_kolm_result_undefined && (g_tcom_delay_expired || !g_tcom_kolm_timer_started)))
    {
        if (g_cancel_status != 0)
            break;
        PumpStep();
        SocketCheck();
        // Once the answer is in, the limit has nothing left to bound: it must not turn it into a timeout.
        if (limited && g_tcom_result != oms_kolm_result_undefined)
        {
            KillTimer(g_tcom_hwnd, tcom_kolm_tmo);
            limited = false;
        }
    }
    if (limited)
        KillTimer(g_tcom_hwnd, tcom_kolm_tmo);
    if (g_tcom_result != oms_kolm_result_timeout)
        KillReplyTimer(nullptr);
    if (g_cancel_status == 1)
        g_tcom_result = oms_kolm_result_cancel;
    EndWait();
    return g_tcom_result;
}

OMS_kolm_result_type TCOM_WaitDisconnect()
{
    // On the serial line a station may drop the link right behind its last reply, before this wait
    // starts; and after a release the line stays down until the caller connects again. Either way no
    // release is coming. Over TCP/IP the old connection still ends with the station's removal, which
    // a new connect must not meet: the wait stays for it.
    if (g_tcom_state == state_disconnected && g_velk_type != 2)
    {
        VELK_TRACE_MSG("The link is down already");
        return oms_kolm_result_disconnected;
    }
    g_tcom_result = oms_kolm_result_undefined;
    VELK_TRACE_MSG("Start the tcom_kolm_tmo");
    SetTimer(g_tcom_hwnd, disconnect_tmo, g_disconnect_wait_ms, TimeoutReceived);
    g_discon_kolm_timer_started = 1;
    while (g_tcom_result == oms_kolm_result_undefined)
    {
        // The user may give up on a station that takes its time to drop the link.
        if (g_cancel_status != 0)
        {
            g_tcom_result = oms_kolm_result_cancel;
            break;
        }
        PumpStep();
        if (SocketCheck())
            break;
    }
    KillTimer(g_tcom_hwnd, disconnect_tmo);
    g_discon_kolm_timer_started = 0;
    EndWait();
    return g_tcom_result;
}

void TimeoutReceived(HWND, UINT, UINT_PTR timerId, DWORD)
{
    const TimerRow* row = nullptr;
    for (const TimerRow& r : kTimerRows)
        if (r.id == timerId)
            row = &r;
    if (row == nullptr)
    {
        VELK_TRACE_MSG("Wrong timer_id received");
        return;
    }
    // One shot: an expiry's effects are kept, but the timer never fires again behind a later wait.
    KillTimer(g_tcom_hwnd, timerId);
    if (timerId == g_reply_timer_id && g_tcom_kolm_timer_started)
        g_tcom_kolm_timer_started = 0;
    if (row->expiredText)
        VELK_TRACE_MSG(row->expiredText);
    if (row->stopSerial == StopSerial::always ||
        (row->stopSerial == StopSerial::unlessIp && g_velk_type != 2))
    {
        if (PlsStopLink() == 0)
            VELK_TRACE_MSG("PLS returned NOT_OK on pls_ylda_stop_link()");
    }
    if (row->disconnects)
        g_tcom_state = state_disconnected;
    if (row->gives15)
        g_tcom_result = oms_kolm_result_timeout;
    if (row->setsDelayExpired)
        g_tcom_delay_expired = 1;
}

LRESULT EventReceivedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (g_tcom_state == state_undefined || message < 0xC000)
    {
        if (g_tcom_state != state_undefined && (message == WM_L1_QUERY || message == WM_L1_ACTIVE))
        {
            g_tcom_result =
                message == WM_L1_QUERY ? oms_kolm_result_ok : oms_kolm_result_other_velk_connected;
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    if (message == g_messages.udataInd)
    {
        velk::LockedLinkIndication block(wParam);
        if (block.bytes == nullptr)
        {
            VELK_TRACE_MSG("TCom:EventRecievedProc GlobalLock failed.");
            return 0;
        }
        // Only link 0 carries the station protocol; a block too short for its length is dropped.
        if (!block.valid || block.ind.link != 0 || block.ind.data == nullptr)
            return 0;
        if (TracesEnabled())
        {
            LogErrorWithOnlyMsg(BuildString("RECEIVE PLS_YLDA DATA (LINK_ID = %d, LENGTH = %d):",
                                            static_cast<int>(block.ind.link), block.ind.length));
            velk::DumpBytes(block.ind.data, block.ind.length);
        }
        HandleUdataInd(hwnd, block.ind.data, block.ind.length);
        if (GetErrorStatus() == 2)
            velk::RecoverInternalError();
        return 0;
    }
    if (message == g_messages.estInd)
    {
        velk::LockedLinkIndication block(wParam);
        if (block.bytes == nullptr)
            return 0;
        if (block.ind.link != 0)
        {
            VELK_TRACE_MSG("Establish indication received with wrong pls_ylda_link_id");
            g_tcom_result = oms_kolm_result_not_ok;
        }
        else if (g_tcom_state == state_disconnected)
        {
            g_tcom_state = state_connected;
            g_tcom_result = oms_kolm_result_ok;
        }
        else
        {
            VELK_TRACE_MSG("Establish indication received in connected state");
            g_tcom_result = oms_kolm_result_not_ok;
        }
        return 0;
    }
    if (message == g_messages.relInd)
    {
        velk::LockedLinkIndication block(wParam);
        if (block.bytes != nullptr && block.ind.link == 0)
            Release(-1);
        return 0;
    }
    if (message == g_messages.connectionFailure)
    {
        if (wParam != 0)
        {
            GlobalUnlock(reinterpret_cast<HGLOBAL>(wParam));
            GlobalFree(reinterpret_cast<HGLOBAL>(wParam));
        }
        if (g_tcom_kolm_timer_started)
        {
            KillReplyTimer(kReleaseTimerStopped);
            g_tcom_result = oms_kolm_result_l1_down;
        }
        return 0;
    }
    if (message == g_messages.infoInd)
    {
        velk::LockedLinkIndication block(wParam);
        if (block.bytes == nullptr || block.ind.link != 0)
            return 0;
        if (block.ind.kind == velk::kInfoRemovalRequested)
        {
            Release(static_cast<int>(block.ind.code));
        }
        else if (block.ind.kind == velk::kInfoConnectRejected)
        {
            if (g_tcom_state == state_disconnected)
            {
                g_tcom_reason = static_cast<int>(block.ind.code);
                VELK_TRACE_MSG(BuildString("TCOM disconnected reason: %d", g_tcom_reason));
            }
            else
            {
                VELK_TRACE_MSG("Connect Definition Return Code received in wrong state");
            }
            g_tcom_result = oms_kolm_result_not_ok;
            // The timers it kills are off: their flags must say so.
            if (g_tcom_kolm_timer_started)
                KillReplyTimer(kReleaseTimerStopped);
            if (g_discon_kolm_timer_started)
                KillDisconnectTimer();
        }
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

unsigned char* TMAIN_PutInteger(unsigned char* destination, int width, int value)
{
    long long v = value;
    for (int i = width - 1; i >= 0; --i)
    {
        destination[i] = static_cast<unsigned char>(v & 0xFF);
        v /= 256;
    }
    return destination + width;
}

unsigned char* TMAIN_PutReal(unsigned char* destination, int width, double value)
{
    return TMAIN_PutInteger(destination, width, static_cast<int>(value));
}

unsigned char* TMAIN_PutSignedReal(unsigned char* destination, int width, double value)
{
    *destination = value < 0 ? 45 : 43;
    return TMAIN_PutInteger(destination + 1, width - 1, static_cast<int>(value < 0 ? -value : value));
}
