// The TCP/IP link to the base station controller: one connection shared by link 0 (the station
// protocol) and link 1 (the Quil link), direct or through an SSH tunnel to the adjunct processor.
// Everything received reaches the users as window messages carrying link indication blocks
// (general/link_ind_blocks.h), the same as the serial/PCM link delivers them.
//
// All calls come from the thread that started the module; the socket's notifications and the timers
// run there too, inside the caller's pump.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/messages.h"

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

int Connect_Velk_to_BSC(HWND owner, Link link, UINT establishedId, UINT releasedId, UINT infoId, UINT dataId,
                        RVELKIP_Connection* connection, int reusePassword);
int Connect_Velk_to_Drel(RVELKIP_Connection* connection, int reusePassword);
int SendDataPacket(Link link, unsigned short length, char* data);
int StopLink(unsigned char reason, Link link);
bool SocketError();
int GetSocketError();
bool UseDrel();

// In place of the library's load and unload: start makes the hidden window "RVELK IP Window";
// stop resets the link, closes everything and destroys the window.
bool RVELK_IP_ModuleStart();
void RVELK_IP_ModuleStop();
