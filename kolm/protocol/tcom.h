// The station message layer: the hidden window that receives the link indications, the sender of one
// PDU, the shared result in which every answer ends, the four nested waits with their timers, the
// user's cancel and the byte dumps. Everything runs on the caller's user-interface thread.
#pragma once

#include "kolm/kolm.h"
#include "outside/pls_ylda/pls_ylda.h"
#include "platform/core/messages.h"

#include <cstdint>

struct RVELKIP_Connection;

// States of the message layer.
enum : int
{
    state_undefined = 0,
    state_disconnected = 1,
    state_connected = 2,
};

constexpr int TCOM_MAX_SEGMENT_LEN = 8000;

// The answers of the layer-1 server to its availability question.
constexpr UINT WM_L1_QUERY = 32763;
constexpr UINT WM_L1_ACTIVE = 32762;

// Timer ids of the hidden window.
enum : UINT_PTR
{
    connect_tmo = 1,
    tcom_kolm_tmo = 3,
    kolm_capabilities_tmo = 4,
    disconnect_tmo = 5,
    lapd_config_report_tmo = 6,
    tcom_delay_tmo = 7,
    send_config_data_rev_rsp_tmo = 8,
};

using TCOM_DisconnectHandler = void (*)(int reason);
using TCOM_MonitorCallback = Kolm_MonitorRpt;

extern int g_tcom_state;
extern OMS_kolm_result_type g_tcom_result;
extern int g_tcom_reason;
extern HWND g_tcom_hwnd;
extern int g_tcom_kolm_timer_started;
extern int g_discon_kolm_timer_started;
extern int g_tcom_delay_expired;
extern int g_cancel_status;
extern int g_velk_type;
extern int g_tcp_ip_mode;

namespace kolm
{

// The link libraries as the message layer calls them. The serial/PCM entries are null until that
// library is linked in (a null call counts as refused); tests stand fakes in their place.
using LinkSeam = velk::LinkSeam;

// The seam in force; by default the TCP/IP entries are the real link's and the terminal type is read
// from the installation library.
LinkSeam DefaultLinkSeam();
void SetLinkSeam(const LinkSeam& seam);
const LinkSeam& GetLinkSeam();

// The registered message numbers: data, establish, release, information, connection failure.
struct TcomMessages
{
    UINT udataInd = 0;
    UINT estInd = 0;
    UINT relInd = 0;
    UINT infoInd = 0;
    UINT connectionFailure = 0;
};
const TcomMessages& Messages();

// The reply wait's own limit (ms; 0 switches it off). A station that never answers must not hold the
// terminal for ever; expiry gives 15 like the other timers. TCOM_Init reads it from the setting
// "Reply Time Limit" (seconds) under "SOFTWARE\Halvex AB\Velk Windows\Kolm".
constexpr DWORD kDefaultReplyTimeLimitMs = 120000;
void SetReplyTimeLimit(DWORD milliseconds);

// How long the wait for the station to drop the link after an install may take (ms); the setting
// "Disconnect Wait Time" under the same key. The long default is the one the terminal always had,
// though a tenth of it may have been meant.
constexpr DWORD kDefaultDisconnectWaitMs = 6000000;
DWORD ReplyTimeLimit();

// The request whose reply the next wait takes: only reply request + 1, or a rejection naming the request,
// ends it; every other reply is stored and logged. `reply` overrides request + 1 (the battery report).
void ExpectReply(int request, int reply = -1);
void ForgetExpectedReply();
int ExpectedReply();
int ExpectedRequest();

// Kills the reply timer when one runs, with the diagnostic of a release.
void StopRunningReplyTimer();

// Back to the start state: the window destroyed, its class unregistered, every variable reset.
void ResetMessageLayer();

} // namespace kolm

void TCOM_Init(TCOM_DisconnectHandler discFunc, TCOM_MonitorCallback monitorFunc, HINSTANCE instance);
void TCOM_Exit();
void TCOM_SetCancelStatus(int cancel);
void WindowCreate(HINSTANCE instance);
// Destroys the window of class "Kolm" and unregisters the class (the module's detach).
void WindowDestroy();

void SendUdata(int linkId, unsigned short length, char* data);

// True while the station link is up. A link that the station or the line took down is no fault of
// the program: the caller fails with its own result, and the drop is told by the disconnect report.
// Only a link that was never set up raises the Require.
bool TCOM_LinkUp();

OMS_kolm_result_type StartTCOM_WaitLoop();
// The same without the reply time limit: a wait that lasts as long as the station's own work (the
// battery backup time check reports when the station ends it, hours later).
OMS_kolm_result_type StartTCOM_UnlimitedWaitLoop();
OMS_kolm_result_type StartTCOM_KolmTimeout(UINT_PTR timerId, UINT milliseconds);
OMS_kolm_result_type StartTCOM_KolmDelay(UINT_PTR timerId, UINT milliseconds);
OMS_kolm_result_type TCOM_WaitDisconnect();

LRESULT EventReceivedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void TimeoutReceived(HWND hwnd, UINT message, UINT_PTR timerId, DWORD time);

TCOM_MonitorCallback TCOM_MonitorFunc();

// Field writers of the request builders; each answers the position after its field.
unsigned char* TMAIN_PutInteger(unsigned char* destination, int width, int value);
unsigned char* TMAIN_PutReal(unsigned char* destination, int width, double value);
unsigned char* TMAIN_PutSignedReal(unsigned char* destination, int width, double value);
