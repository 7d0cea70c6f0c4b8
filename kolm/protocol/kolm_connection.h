// What the library's start and the connection exports (kolm/kolm.h) are made of: the module's load
// and unload, the message layer's side of the connects, the disconnect, the password and the wait for
// the link to drop, and what the connects keep for the transfers and the reconnect after an install.
#pragma once

#include "kolm/kolm.h"
#include "kolm/protocol/tcom.h"
#include "general/conv_tables.h"
#include "platform/core/cstring.h"
#include "rvelk_ip/rvelk_ip.h"

class CDBH_IDB_Obj;

extern CDBH_IDB_Obj* global_IDB;

// The module's load and unload (the reasons stand in platform/core/win_types.h).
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
