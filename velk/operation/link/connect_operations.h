// The operations that open and close the terminal's links to the station: Connect (the station link,
// then the Quil link over the same connection, with one progress dialog; also an automation entry),
// Disconnect, the production-mode Connect and Disconnect Velk Link (the station link alone), and the
// Quil link's disconnect at program exit. All on the terminal object, all on the user-interface thread.
//
// No password and no connection record is ever traced, logged or written: the frames hold no
// arguments, failure texts carry result codes only, and every copy is wiped when it goes.
#pragma once

#include "velk/objects/station/station_objects.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_instance.h"

#include "general/general.h"
#include "rvelk_ip/rvelk_ip.h"

class CBaseObject;
class CProgressDialog;

class CConnectKolm_Operation : public COperationInstance<CConnectKolm_Operation, NoProgressDialog::kFault>
{
public:
    // Flag 0 (what the operation manager passes): the Connect entry of the terminal menu, anew.
    static void InitOperations(int flag);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry: true when both links came up. `result` gets the ServiceResult,
    // `connectResult` (when given) the TCP/IP connect's detailed result.
    static bool Operate(CVelk_Obj* terminal, VelkConnectRun* block, int* result, int passFlag,
                        int* connectResult);

    explicit CConnectKolm_Operation(CVelk_Obj* terminal);
    ~CConnectKolm_Operation();

    // Both links with the parameters held; 25 at once when this run's station link is up already.
    ServiceResult Connect(int passFlag);
    // The parameter dialogs; false when the user cancels or no dialog can be shown.
    bool GetTEI();
    bool GetRVELKIP();
    bool GetTEIMacro(VelkConnectRun& block);
    bool GetRVELKIPMacro(VelkConnectRun& block);
    // Asks for the station password (with the rejection note from the second attempt on) and connects
    // the station link again; 2 when the user cancels.
    ServiceResult HandleLoginConnect(int passFlag, int attempt);

private:
    // The progress dialog "Connect": the one open is borrowed, else one is made.
    void OpenProgress(int terminalType);
    void CloseOwnProgress();
    void ShowFailure(ServiceResult result);
    void StationLinkFailed(ServiceResult result);
    void QuilLinkFailed(ServiceResult result);
    void DisconnectConnected();
    ServiceResult ConnectQuilLocal(int passFlag);

    CVelk_Obj* m_pVelkObj;
    bool m_connected = false;
    bool m_ownProgress = false;
    unsigned int m_tei = 63;
    unsigned int m_timeslot = 0;
    RVELKIP_Connection m_connection;
    ConnectResultType m_connectResult = crNoError;
    int m_terminalType = 0;
    CString m_progressText;
};

class CDisconnectKolm_Operation
{
public:
    static void InitOperations(int flag);
    static void Operate(CBaseObject* object);
};

class CConnectVelk_Link : public COperationInstance<CConnectVelk_Link, NoProgressDialog::kFault>
{
public:
    // Flag 1 adds the entry; the entry is removed first whatever the flag.
    static void InitOperations(int flag);
    static void Operate(CBaseObject* object);

    explicit CConnectVelk_Link(CVelk_Obj* terminal);

    ServiceResult Connect();
    ServiceResult HandleLoginConnect(int attempt);

private:
    CVelk_Obj* m_pVelkObj;
    unsigned int m_tei = 0;
    unsigned int m_timeslot = 23;
    bool m_connected = false;
};

class CDisconnectVelk_Link
{
public:
    static void InitOperations(int flag);
    static void Operate(CBaseObject* object);
};

// No menu entry: the operation manager runs it when the program exits.
class CDisconnectQuil_Link
{
public:
    static void Operate(CVelk_Obj* terminal);
};

namespace operation
{
// The disconnect warning shared by Disconnect and Disconnect Velk Link: false when the user declined.
bool ConfirmDisconnect(CVelk_Obj* terminal);
} // namespace operation
