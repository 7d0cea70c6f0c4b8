// The face of rvelk_ip, the TCP/IP link to the base station controller: one connection shared by
// link 0 (the station protocol) and link 1 (the Quil link), direct or through an SSH tunnel to the
// adjunct processor. Nothing else of the library is visible outside it (its internal headers are
// those of rvelk_ip/internal/).
// Everything received reaches the users as window messages carrying link indication blocks
// (general/link_ind_blocks.h), the same as the serial/PCM link delivers them.
//
// All calls come from the thread that started the module; the socket's notifications and the timers
// run there too, inside the caller's pump. No exception leaves these functions, save those the class
// library's containers throw on purpose: CArray and CString throw std::invalid_argument for an index
// out of range (its type information is the C++ runtime's, so it is caught in any module).
#pragma once

#include "general/general.h"

#include <functional>

#define VELK_RVELK_IP_API __attribute__((visibility("default")))

// The parameters of one connection, filled by the main program.
struct RVELKIP_Connection
{
    CString connectionName;
    CString description;
    CString bscAddress;  // IP address or host name
    CString drelAddress; // adjunct processor; empty for the direct route
    CString bscPort;
    CString drelSshPort;
    CString bscPassword; // at most 15 characters
    CString drelPassword;
    CString bscMOIndex; // exactly 8 characters
    CString drelUserName;
    HWND ownerWindow = nullptr;
    bool unattended = false;

    bool operator==(const RVELKIP_Connection&) const = default;
};

enum Link : int
{
    LINK_STATION = 0,
    LINK_QUIL = 1,
};

VELK_RVELK_IP_API int Connect_Velk_to_BSC(HWND owner, Link link, UINT establishedId, UINT releasedId,
                                          UINT infoId, UINT dataId, RVELKIP_Connection* connection,
                                          int reusePassword);
VELK_RVELK_IP_API int Connect_Velk_to_Drel(RVELKIP_Connection* connection, int reusePassword);
VELK_RVELK_IP_API int SendDataPacket(Link link, unsigned short length, char* data);
VELK_RVELK_IP_API int StopLink(unsigned char reason, Link link);
VELK_RVELK_IP_API bool SocketError();
VELK_RVELK_IP_API int GetSocketError();
// True while a stopped link's removal waits for the controller's confirm (or for its timer).
VELK_RVELK_IP_API bool IsRemovalPending();
VELK_RVELK_IP_API bool UseDrel();

// The TCP/IP entries of a module's link seam: this library's functions, their link argument a number.
inline void SetIpLinkSeam(velk::LinkSeam& seam)
{
    seam.ipConnect = [](HWND owner, int link, UINT establishMsg, UINT releaseMsg, UINT infoMsg, UINT dataMsg,
                        RVELKIP_Connection* connection, int reusePassword)
    {
        return Connect_Velk_to_BSC(owner, static_cast<Link>(link), establishMsg, releaseMsg, infoMsg, dataMsg,
                                   connection, reusePassword);
    };
    seam.ipSendDataPacket = [](int link, unsigned short length, char* data)
    { return SendDataPacket(static_cast<Link>(link), length, data); };
    seam.ipStopLink = [](unsigned char reason, int link)
    { return StopLink(reason, static_cast<Link>(link)); };
    seam.ipSocketError = SocketError;
    seam.ipGetSocketError = GetSocketError;
    seam.ipIsRemovalPending = IsRemovalPending;
}

// In place of the library's load and unload: start makes the hidden window "RVELK IP Window";
// stop resets the link, closes everything and destroys the window.
VELK_RVELK_IP_API bool RVELK_IP_ModuleStart();
VELK_RVELK_IP_API void RVELK_IP_ModuleStop();

// What the tunnel shows the user. The library has no windows of its own: the program installs these
// (built from the library's dialog templates 106 and 107); without them nothing is shown.
class VELK_RVELK_IP_API ITunnelDialogs
{
public:
    virtual ~ITunnelDialogs() = default;
    // The "Connecting to Host" dialog, modeless, until CloseConnecting; Cancel calls `onCancel`.
    virtual void ShowConnectingDialog(const CString& address, std::function<void()> onCancel) = 0;
    virtual void CloseConnecting() = 0;
    // The "Using Secure Shell Client" dialog: IDOK with the typed password, IDCANCEL, or -1 when it
    // cannot be shown.
    virtual int AskPassword(const CString& user, const CString& host, CString& password) = 0;
    // An unknown host key: true when the user trusts it.
    virtual bool ApproveHostKey(const CString& host, const CString& fingerprint) = 0;
    // Brings the owner window of a connection to the foreground after a tunnel attempt.
    virtual void BringToForeground(HWND /*window*/) {}
};

// Installs the dialogs (null: none); answers the ones replaced. The caller keeps them alive.
VELK_RVELK_IP_API ITunnelDialogs* SetTunnelDialogs(ITunnelDialogs* dialogs);
VELK_RVELK_IP_API void TunnelBringToForeground(HWND window);
