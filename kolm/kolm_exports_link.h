// The exports of the terminal state and the station's capabilities, and of the start and end of the
// library and its link to the station (serial/PCM and TCP/IP).
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_results.h"

struct RVELKIP_Connection;

// ---- The terminal state and the station's capabilities ----
VELK_KOLM_API OMS_kolm_velk_state_type Kolm_GetVelk_State();
VELK_KOLM_API bool Kolm_GetKolm_Capabilities(Kolm_CapabilitieType capability);
VELK_KOLM_API void Kolm_ClearGlobalFunction();

// ---- Start and end of the library, and the link to the station ----
// The serial/PCM and the TCP/IP connects run the station sequence (revisions, capabilities, password,
// compression, reset after install); the callbacks are plain functions called on the caller's thread.
using Kolm_ProgressRpt = OMS_kolm_result_type (*)(CString& text, unsigned char percent);
using Kolm_DisconnectedRpt = void (*)(int reason);
// A report of a running monitor: its id, the result and the report's bytes.
using Kolm_MonitorRpt = void (*)(unsigned short monitorId, OMS_kolm_result_type result, unsigned char length,
                                 char* data);

VELK_KOLM_API void Kolm_Init(Kolm_ProgressRpt progress, Kolm_DisconnectedRpt disconnected,
                             Kolm_MonitorRpt monitor);
VELK_KOLM_API void Kolm_Exit();
VELK_KOLM_API void Kolm_SetCommunicationMode(int tcpIpMode);
// Serial or PCM link.
VELK_KOLM_API OMS_kolm_result_type Kolm_Connect(unsigned int linkParam1, unsigned int linkParam2,
                                                int linkParam3, int notUsed, CString password,
                                                int installInProgress);
// TCP/IP.
VELK_KOLM_API OMS_kolm_result_type Kolm_Connect(RVELKIP_Connection* connection,
                                                ConnectResultType& connectResult, int installInProgress,
                                                int notUsed);
VELK_KOLM_API void Kolm_Disconnect(int immediate, int forgetPassword);
VELK_KOLM_API OMS_kolm_result_type Kolm_WaitDisconnect();
// Whether a link that was stopped is still going down: the serial line still has a link up or a stop
// that waits for the station's answer, or a TCP/IP link's removal waits for the controller's confirm.
VELK_KOLM_API bool Kolm_IsLinkGoingDown();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Password(const CString& password);
VELK_KOLM_API OMS_kolm_result_type Kolm_ClearKolm_Password();
VELK_KOLM_API int Kolm_GetSocketError();

// The user's cancel of the waits for the station (1 cancels); no guard, callable from inside a wait.
VELK_KOLM_API void Kolm_SetCancelStatus(int cancel);
