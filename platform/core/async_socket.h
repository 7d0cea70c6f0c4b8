// The class library's notification-driven socket over POSIX sockets. Its notifications (OnConnect,
// OnReceive, OnSend, OnAccept, OnClose) run on the thread that created the socket, inside that
// thread's pump, and are re-armed as the class library re-arms them:
// - OnReceive once per arrival; the next one only after Receive has been called.
// - OnSend once the connection is up (or accepted), then again only after a Send answered "would
//   block" and room came free, or after AsyncSelect.
// - OnConnect once, with the error code of the attempt; a failed attempt gives no OnClose.
// - OnClose once, with 0 for an orderly close (after the bytes that came before it are read) or the
//   code of a reset or error.
// Results and error codes are those of Windows Sockets, so callers compare them as written.
// A socket is closed and deleted on the thread that created it, as its notifications belong there.
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_handles.h"

#include <memory>
#include <sys/socket.h>

using SOCKET = int;
using SOCKADDR = sockaddr;

#define INVALID_SOCKET (-1)
#define SOCKET_ERROR (-1)

#define FD_READ 0x01L
#define FD_WRITE 0x02L
#define FD_OOB 0x04L
#define FD_ACCEPT 0x08L
#define FD_CONNECT 0x10L
#define FD_CLOSE 0x20L
#define FD_ALL_EVENTS (FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE)

#define WSAEINTR 10004
#define WSAEBADF 10009
#define WSAEACCES 10013
#define WSAEFAULT 10014
#define WSAEINVAL 10022
#define WSAEMFILE 10024
#define WSAEWOULDBLOCK 10035
#define WSAEINPROGRESS 10036
#define WSAEALREADY 10037
#define WSAENOTSOCK 10038
#define WSAEDESTADDRREQ 10039
#define WSAEMSGSIZE 10040
#define WSAEPROTOTYPE 10041
#define WSAENOPROTOOPT 10042
#define WSAEPROTONOSUPPORT 10043
#define WSAESOCKTNOSUPPORT 10044
#define WSAEOPNOTSUPP 10045
#define WSAEPFNOSUPPORT 10046
#define WSAEAFNOSUPPORT 10047
#define WSAEADDRINUSE 10048
#define WSAEADDRNOTAVAIL 10049
#define WSAENETDOWN 10050
#define WSAENETUNREACH 10051
#define WSAENETRESET 10052
#define WSAECONNABORTED 10053
#define WSAECONNRESET 10054
#define WSAENOBUFS 10055
#define WSAEISCONN 10056
#define WSAENOTCONN 10057
#define WSAESHUTDOWN 10058
#define WSAETIMEDOUT 10060
#define WSAECONNREFUSED 10061
#define WSAEHOSTDOWN 10064
#define WSAEHOSTUNREACH 10065
#define WSASYSCALLFAILURE 10107
#define WSAHOST_NOT_FOUND 11001
#define WSATRY_AGAIN 11002
#define WSANO_RECOVERY 11003
#define WSANO_DATA 11004

// Sockets need no start-up here; true, as the class library answers when it succeeds.
VELK_GENERAL_API BOOL AfxSocketInit(void* data = nullptr);

VELK_GENERAL_API int WSAGetLastError();
VELK_GENERAL_API void WSASetLastError(int error);

namespace velk
{

// The Windows Sockets code for an errno value (WSASYSCALLFAILURE for one the table does not know),
// and for a getaddrinfo result.
VELK_GENERAL_API int WsaErrorFromErrno(int error);
VELK_GENERAL_API int WsaErrorFromAddrInfo(int result);

// Whether the text is an IPv4 address in strict dotted decimal: four numbers from 0 to 255 joined by
// dots, without leading zeros. The short and octal forms the lenient conversions take are not.
VELK_GENERAL_API bool IsDottedDecimalAddress(const char* text);

// Serves only the socket notifications of the calling thread for up to `milliseconds` on the clock in
// force, polling the sockets' own descriptors: no posted message, timer or other descriptor runs. It
// stands for a loop that takes only the class library's socket messages out of the queue. True when
// at least one notification ran.
VELK_GENERAL_API bool WaitForSocketNotifications(DWORD milliseconds);

} // namespace velk

class VELK_GENERAL_API CAsyncSocket
{
public:
    CAsyncSocket();
    // Closes the socket when it is still open.
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // A non-blocking IPv4 socket; bound to the port and address when either is given. The
    // notifications of `events` are armed at once.
    BOOL Create(UINT socketPort = 0, int socketType = SOCK_STREAM, long events = FD_ALL_EVENTS,
                LPCSTR socketAddress = nullptr);
    // Host names through getaddrinfo. FALSE with WSAEWOULDBLOCK while the attempt goes on (OnConnect
    // tells how it ended); FALSE with another code when it failed at once.
    BOOL Connect(LPCSTR hostAddress, UINT hostPort);
    // Bytes taken, or SOCKET_ERROR (WSAEWOULDBLOCK when there is no room; OnSend follows).
    virtual int Send(const void* buffer, int length, int flags = 0);
    // Bytes read, 0 when the peer has closed, or SOCKET_ERROR (WSAEWOULDBLOCK when nothing is waiting).
    virtual int Receive(void* buffer, int length, int flags = 0);
    virtual void Close();
    BOOL Listen(int backlog = 5);
    // The accepted socket gets the notifications of this one, on this thread.
    virtual BOOL Accept(CAsyncSocket& connected, SOCKADDR* address = nullptr, int* addressLength = nullptr);
    BOOL AsyncSelect(long events = FD_ALL_EVENTS);
    BOOL GetSockName(SOCKADDR* address, int* addressLength);
    static int GetLastError() { return WSAGetLastError(); }

    operator SOCKET() const { return m_hSocket; }

    // Only until the socket is closed; a handler may delete its own socket.
    virtual void OnReceive(int errorCode);
    virtual void OnSend(int errorCode);
    // Out-of-band data is never reported: no peer of the system sends it.
    virtual void OnOutOfBandData(int errorCode);
    virtual void OnAccept(int errorCode);
    virtual void OnConnect(int errorCode);
    virtual void OnClose(int errorCode);

    SOCKET m_hSocket = INVALID_SOCKET;

private:
    enum class Phase
    {
        kNone,
        kOpen,
        kConnecting,
        kConnected,
        kListening,
        kEnded, // closed by the peer, failed to connect, or reset: nothing more is reported
    };

    friend bool velk::WaitForSocketNotifications(DWORD milliseconds);

    void Attach(int fd, long events, Phase phase);
    // The poll events the notifications need now; -1 when nothing is to be watched.
    int WantedEvents() const;
    void Rearm();
    void Ready(short revents);

    long m_events = 0;
    Phase m_phase = Phase::kNone;
    bool m_readArmed = false;
    bool m_writeArmed = false;
    bool m_acceptArmed = false;
    bool m_closeArmed = false;
    int m_registered = -1;
    unsigned long m_ownerThread = 0;
    // Expires when the socket closes, so that a notification that deleted it ends there.
    std::shared_ptr<int> m_life;
};
