// Start and end of the library, and the link to the station: the serial/PCM and the TCP/IP connects
// with their station sequence (revisions, capabilities, password, compression, reset after install),
// the disconnect, the station's release, the station password and the wait for the link to drop.
#pragma once

#include "kolm/protocol/kolm_protocol_defs.h"
#include "kolm/protocol/tcom.h"
#include "general/conv_tables.h"
#include "platform/core/cstring.h"
#include "rvelk_ip/rvelk_ip.h"

class CDBH_IDB_Obj;

using Kolm_ProgressRpt = OMS_kolm_result_type (*)(CString& text, unsigned char percent);
using Kolm_DisconnectedRpt = void (*)(int reason);
using Kolm_MonitorRpt = TCOM_MonitorCallback;

extern CDBH_IDB_Obj* global_IDB;

void Kolm_Init(Kolm_ProgressRpt progress, Kolm_DisconnectedRpt disconnected, Kolm_MonitorRpt monitor);
void Kolm_Exit();
void Kolm_SetCommunicationMode(int tcpIpMode);
// Serial or PCM link.
OMS_kolm_result_type Kolm_Connect(unsigned int linkParam1, unsigned int linkParam2, int linkParam3,
                                  int notUsed, CString password, int installInProgress);
// TCP/IP.
OMS_kolm_result_type Kolm_Connect(RVELKIP_Connection* connection, ConnectResultType& connectResult,
                                  int installInProgress, int notUsed);
void Kolm_Disconnect(int immediate, int forgetPassword);
OMS_kolm_result_type Kolm_WaitDisconnect();
OMS_kolm_result_type Kolm_SetKolm_Password(const CString& password);
OMS_kolm_result_type Kolm_ClearKolm_Password();
int Kolm_GetSocketError();

// The module's load and unload.
enum : DWORD
{
    DLL_PROCESS_DETACH = 0,
    DLL_PROCESS_ATTACH = 1,
    DLL_THREAD_ATTACH = 2,
    DLL_THREAD_DETACH = 3,
};
BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);

// The message layer's side of the connection.
OMS_kolm_result_type TCOM_Connect(unsigned int linkParam1, unsigned int linkParam2, int linkParam3,
                                  int installInProgress);
OMS_kolm_result_type TCOM_Connect(RVELKIP_Connection* connection, ConnectResultType& connectResult,
                                  int installInProgress);
void TCOM_Disconnect(int immediate);
void TCOM_SetCommunicationMode(int tcpIpMode);
OMS_kolm_result_type TCOM_SetKolm_Password(const CString& password);
OMS_kolm_result_type TCOM_VerifyPassword(const CString& password);
OMS_kolm_result_type TCOM_WaitKolmDisconnect();
int TCOM_GetSocketError();
OMS_kolm_result_type IsL1Available();
void TMAIN_Disconnected(int reason);

namespace kolm
{

// What the connects keep for the transfers and the reconnect after an install.
struct ConnectionState
{
    HINSTANCE instance = nullptr;
    Kolm_ProgressRpt progress = nullptr;
    Kolm_DisconnectedRpt disconnected = nullptr;
    CString password; // the last good serial/PCM password; held in memory only
    RVELKIP_Connection ipConnection;
    BYTE linkParam1 = 63;
    BYTE linkParam2 = 0;
    int componentRevision = 14;
    int functionRevision = 4;
    BYTE suppressDisconnect = 0;
    int communicationMode = 0;
};
ConnectionState& Connection();

// The transfer result a release sets (read by the IDB transfer).
extern OMS_kolm_result_type g_transferResult;

// Back to the start state (tests): the IDB deleted, every variable as at load.
void ResetConnection();

} // namespace kolm
