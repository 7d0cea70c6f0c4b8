// The link libraries as the modules that talk over a link call them: the serial/PCM link
// (pls_ylda) and the TCP/IP link (rvelk_ip), and the installation library's terminal type. Each
// module holds one seam, filled with the real libraries by default; tests put fakes in their place
// where a peer cannot run. An entry left null counts as refused.
#pragma once

#include "platform/core/messages.h"

struct RVELKIP_Connection;

namespace velk
{

struct LinkSeam
{
    int (*plsStartLink)(HWND window, int link, UINT establishMsg, UINT releaseMsg, UINT dataMsg,
                        unsigned int param1, unsigned int param2, int param3) = nullptr;
    int (*plsSendUdata)(HWND window, int link, unsigned short length, char* data) = nullptr;
    int (*plsStopLink)(HWND window, int link) = nullptr;
    int (*plsIsLinkStarted)() = nullptr;
    int (*ipConnect)(HWND owner, int link, UINT establishMsg, UINT releaseMsg, UINT infoMsg, UINT dataMsg,
                     RVELKIP_Connection* connection, int reusePassword) = nullptr;
    int (*ipSendDataPacket)(int link, unsigned short length, char* data) = nullptr;
    int (*ipStopLink)(unsigned char reason, int link) = nullptr;
    bool (*ipSocketError)() = nullptr;
    int (*ipGetSocketError)() = nullptr;
    bool (*ipIsRemovalPending)() = nullptr;
    int (*checkVelkType)() = nullptr;
};

} // namespace velk
