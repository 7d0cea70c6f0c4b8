/*
 * Runs non-blocking IPv4 sockets and turns poll readiness into virtual callbacks. The phase in
 * m_phase, the event mask and the armed flags decide through WantedEvents what to poll for, and
 * Rearm brings the descriptor's registration into line with that. Readiness reaches Ready either
 * through the registered callback or through WaitForSocketNotifications, which polls the calling
 * thread's own socket list. Ready disarms a notification before calling its handler; Receive,
 * Accept or a Send that would block arms it again. Failures leave a Windows Sockets code in a
 * thread-local that WSAGetLastError reads.
 */
#include "platform/core/async_socket.h"

#include "platform/core/internal/descriptor_wait.h"
#include "platform/core/messages.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace
{

// Both tables share this row, but `error` is an errno value in the first and a getaddrinfo result
// in the second, so a code must be looked up in the table it came from.
struct ErrnoRow
{
    int error;
    int wsa;
};

// What each errno of the socket calls is called by the callers' Windows Sockets vocabulary.
// EINPROGRESS is the non-blocking connect under way, which the class library answers as "would block";
// EPIPE is a write on a connection the peer has reset.
constexpr ErrnoRow kErrnoRows[] = {
    {0, 0},
    {EINTR, WSAEINTR},
    {EBADF, WSAENOTSOCK},
    {EACCES, WSAEACCES},
    {EPERM, WSAEACCES},
    {EFAULT, WSAEFAULT},
    {EINVAL, WSAEINVAL},
    {EMFILE, WSAEMFILE},
    {ENFILE, WSAEMFILE},
    {EAGAIN, WSAEWOULDBLOCK},
    {EINPROGRESS, WSAEWOULDBLOCK},
    {EALREADY, WSAEALREADY},
    {ENOTSOCK, WSAENOTSOCK},
    {EDESTADDRREQ, WSAEDESTADDRREQ},
    {EMSGSIZE, WSAEMSGSIZE},
    {EPROTOTYPE, WSAEPROTOTYPE},
    {ENOPROTOOPT, WSAENOPROTOOPT},
    {EPROTONOSUPPORT, WSAEPROTONOSUPPORT},
    {ESOCKTNOSUPPORT, WSAESOCKTNOSUPPORT},
    {EOPNOTSUPP, WSAEOPNOTSUPP},
    {EPFNOSUPPORT, WSAEPFNOSUPPORT},
    {EAFNOSUPPORT, WSAEAFNOSUPPORT},
    {EADDRINUSE, WSAEADDRINUSE},
    {EADDRNOTAVAIL, WSAEADDRNOTAVAIL},
    {ENETDOWN, WSAENETDOWN},
    {ENETUNREACH, WSAENETUNREACH},
    {ENETRESET, WSAENETRESET},
    {ECONNABORTED, WSAECONNABORTED},
    {ECONNRESET, WSAECONNRESET},
    {EPIPE, WSAECONNRESET},
    {ENOBUFS, WSAENOBUFS},
    {ENOMEM, WSAENOBUFS},
    {EISCONN, WSAEISCONN},
    {ENOTCONN, WSAENOTCONN},
    {ESHUTDOWN, WSAESHUTDOWN},
    {ETIMEDOUT, WSAETIMEDOUT},
    {ECONNREFUSED, WSAECONNREFUSED},
    {EHOSTDOWN, WSAEHOSTDOWN},
    {EHOSTUNREACH, WSAEHOSTUNREACH},
};

// getaddrinfo results have a numbering of their own, apart from errno. EAI_SYSTEM has no row
// because Resolve turns it into EAI_FAIL before the lookup.
constexpr ErrnoRow kAddrInfoRows[] = {
    {0, 0},
    {EAI_NONAME, WSAHOST_NOT_FOUND},
    {EAI_NODATA, WSANO_DATA},
    {EAI_ADDRFAMILY, WSANO_DATA},
    {EAI_AGAIN, WSATRY_AGAIN},
    {EAI_FAIL, WSANO_RECOVERY},
    {EAI_MEMORY, WSAENOBUFS},
    {EAI_FAMILY, WSAEAFNOSUPPORT},
    {EAI_SOCKTYPE, WSAESOCKTNOSUPPORT},
    {EAI_SERVICE, WSAEINVAL},
};

// Successful socket calls do not reset this, so it is meaningful only straight after a call that
// reported failure on the same thread.
thread_local int t_lastError = 0;

// The sockets whose notifications run on this thread, for the socket-only wait. A socket closed as
// its thread ends may come after the list went: the flag, trivially destroyed, outlives it.
thread_local bool t_socketsGone = false;
struct ThreadSockets : std::vector<CAsyncSocket*>
{
    // The body runs before the vector base is destroyed, so from here on Close leaves the list
    // alone.
    ~ThreadSockets() { t_socketsGone = true; }
};
// The pointers are not owned. Attach adds to the calling thread's list and Close erases from the
// calling thread's list, so a socket belongs to the thread that attached it.
thread_local ThreadSockets t_sockets;

// Returns SOCKET_ERROR so that int methods can return the call directly; BOOL methods write
// `return Fail(code), FALSE` to record the code and still answer FALSE.
int Fail(int wsa)
{
    t_lastError = wsa;
    return SOCKET_ERROR;
}

int FailErrno()
{
    return Fail(velk::WsaErrorFromErrno(errno));
}

// Reading SO_ERROR also clears it, so the pending error can be fetched only once. If getsockopt
// itself fails, its errno stands in for the socket's error.
int SocketError(int fd)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

// An IPv4 address for a host name or dotted text; a WSA code when there is none.
int Resolve(const char* host, UINT port, sockaddr_in* out)
{
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    out->sin_port = htons(static_cast<std::uint16_t>(port));
    // No host means every local interface, which is what Create needs to bind by port alone.
    // Connect refuses an empty host before it gets here.
    if (!host || !*host)
    {
        out->sin_addr.s_addr = htonl(INADDR_ANY);
        return 0;
    }
    // A text of digits and dots is an address, never a name: only the strict form is taken, so that
    // "010.1.1.5" does not become 8.1.1.5 through the lookup's lenient reading.
    if (std::strspn(host, "0123456789.") == std::strlen(host))
        return velk::IsDottedDecimalAddress(host) && inet_pton(AF_INET, host, &out->sin_addr) == 1
                   ? 0
                   : velk::WsaErrorFromAddrInfo(EAI_NONAME);
    if (inet_pton(AF_INET, host, &out->sin_addr) == 1)
        return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The lookup is synchronous: the socket may be non-blocking, but the calling thread waits here
    // until the name resolves or fails.
    const int result = getaddrinfo(host, nullptr, &hints, &found);
    if (result != 0)
        return velk::WsaErrorFromAddrInfo(result == EAI_SYSTEM ? EAI_FAIL : result);
    // The AF_INET hint is what makes this cast valid. Only the first result is used, and only its
    // address is copied, so the port set above stays.
    out->sin_addr = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return 0;
}

} // namespace

BOOL AfxSocketInit(void*)
{
    return TRUE;
}

int WSAGetLastError()
{
    return t_lastError;
}

void WSASetLastError(int error)
{
    t_lastError = error;
}

namespace velk
{

// Zero maps to zero, which lets Ready pass a successful connect through the same conversion. An
// errno without a row becomes WSASYSCALLFAILURE.
int WsaErrorFromErrno(int error)
{
    for (const ErrnoRow& row : kErrnoRows)
        if (row.error == error)
            return row.wsa;
    return WSASYSCALLFAILURE;
}

int WsaErrorFromAddrInfo(int result)
{
    for (const ErrnoRow& row : kAddrInfoRows)
        if (row.error == result)
            return row.wsa;
    return WSANO_RECOVERY;
}

// Accepts exactly four decimal parts of 0 to 255 with no leading zeros and nothing after them.
bool IsDottedDecimalAddress(const char* text)
{
    if (text == nullptr)
        return false;
    const char* p = text;
    for (int part = 0; part < 4; ++part)
    {
        if (part > 0 && *p++ != '.')
            return false;
        const char* digits = p;
        int value = 0;
        // The three-digit cap keeps value at 999 or less. A longer part leaves a digit behind that
        // fails the next check: "1.2.3.1234" reads 123, stops at '4', and the final test for the
        // terminator returns false.
        while (*p >= '0' && *p <= '9' && p - digits < 3)
            value = value * 10 + (*p++ - '0');
        const long length = p - digits;
        // A lone "0" passes because its length is 1, while "00" and "010" fail, as does the empty
        // part in "1..2.3".
        if (length == 0 || value > 255 || (length > 1 && *digits == '0'))
            return false;
    }
    return *p == '\0';
}

// Returns true after at least one socket was handed to Ready, even if that called no handler, and
// false when the wait ends with nothing ready. The deadline is fixed once, so another round of the
// loop does not lengthen the wait.
bool WaitForSocketNotifications(DWORD milliseconds)
{
    const std::uint64_t deadline = DeadlineAfter(milliseconds);
    for (;;)
    {
        // Rebuilt every round because phases and armed flags change between polls. The two vectors
        // run in parallel: index i in one belongs to index i in the other.
        std::vector<CAsyncSocket*> sockets;
        std::vector<pollfd> fds;
        for (CAsyncSocket* s : t_sockets)
        {
            const int events = s->WantedEvents();
            if (events < 0)
                continue;
            sockets.push_back(s);
            fds.push_back(pollfd{s->m_hSocket, static_cast<short>(events), 0});
        }
        if (PollUntil(fds, deadline) == 0)
            return false;
        // A handler may close or delete any of these sockets: look each one up again first.
        bool ran = false;
        for (std::size_t i = 0; i < fds.size(); ++i)
        {
            if (fds[i].revents == 0)
                continue;
            // The search compares pointers only, so a socket deleted by an earlier handler is not
            // dereferenced. The descriptor check then skips one that was closed, or reopened under
            // a different number, since the poll.
            if (std::find(t_sockets.begin(), t_sockets.end(), sockets[i]) == t_sockets.end() ||
                sockets[i]->m_hSocket != fds[i].fd)
                continue;
            sockets[i]->Ready(fds[i].revents);
            ran = true;
        }
        if (ran)
            return true;
    }
}

} // namespace velk

CAsyncSocket::CAsyncSocket() = default;

CAsyncSocket::~CAsyncSocket()
{
    Close();
}

BOOL CAsyncSocket::Create(UINT socketPort, int socketType, long events, LPCSTR socketAddress)
{
    if (m_hSocket != INVALID_SOCKET)
        return Fail(WSAEINVAL), FALSE;
    const int fd = socket(AF_INET, socketType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return FailErrno(), FALSE;
    // A port alone binds on all interfaces; an address alone binds with port 0, leaving the choice
    // of port to the system. With neither, the socket stays unbound.
    if (socketPort != 0 || (socketAddress && *socketAddress))
    {
        sockaddr_in address;
        const int resolved = Resolve(socketAddress, socketPort, &address);
        if (resolved != 0)
        {
            // Until Attach takes it over, the descriptor belongs to this function, so each failure
            // exit has to close it.
            close(fd);
            return Fail(resolved), FALSE;
        }
        if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        {
            // The error is recorded first, because close may overwrite errno.
            FailErrno();
            close(fd);
            return FALSE;
        }
    }
    if (socketType == SOCK_STREAM)
    {
        // Frames are small and each is sent whole: waiting to merge them only adds delay.
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    Attach(fd, events, Phase::kOpen);
    return TRUE;
}

// Common last step of Create and Accept. All state is set before Rearm, which reads it through
// WantedEvents.
void CAsyncSocket::Attach(int fd, long events, Phase phase)
{
    m_hSocket = fd;
    m_events = events;
    m_phase = phase;
    m_readArmed = true;
    m_closeArmed = true;
    m_acceptArmed = true;
    // An accepted connection can take bytes at once, as a connected one can.
    m_writeArmed = phase == Phase::kConnected;
    // -1 means "nothing registered", the same value WantedEvents gives for "nothing wanted", so
    // Rearm can compare the two directly.
    m_registered = -1;
    m_ownerThread = GetCurrentThreadId();
    // Each descriptor gets a fresh token. Callbacks hold it weakly, so one left from an earlier
    // descriptor stays expired even if this object is opened again.
    m_life = std::make_shared<int>(0);
    t_sockets.push_back(this);
    Rearm();
}

// A connection under way is reported as FALSE with WSAEWOULDBLOCK, which callers must treat as
// pending, not failed. Only the open phase is accepted, so a socket that has ended must be closed
// and created again before it can connect.
BOOL CAsyncSocket::Connect(LPCSTR hostAddress, UINT hostPort)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK), FALSE;
    if (m_phase != Phase::kOpen)
        return Fail(m_phase == Phase::kConnecting ? WSAEALREADY : WSAEISCONN), FALSE;
    if (!hostAddress || !*hostAddress)
        return Fail(WSAEINVAL), FALSE;
    sockaddr_in address;
    const int resolved = Resolve(hostAddress, hostPort, &address);
    if (resolved != 0)
        return Fail(resolved), FALSE;
    if (connect(m_hSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
    {
        // Done at once (loopback): still told through OnConnect, as the class library does.
        m_phase = Phase::kConnecting;
        // A socket already connected polls as writable, so the next wait reaches Ready, which
        // reads an error of 0 and moves on to kConnected.
        Rearm();
        return Fail(WSAEWOULDBLOCK), FALSE;
    }
    // Any other error leaves the phase at kOpen.
    if (errno == EINPROGRESS)
    {
        m_phase = Phase::kConnecting;
        Rearm();
    }
    return FailErrno(), FALSE;
}

// May take fewer bytes than asked, and a short count does not itself arm OnSend. If 600 of 1000
// bytes are taken, the caller sends the other 400 at once, and waits for OnSend only after
// WSAEWOULDBLOCK.
int CAsyncSocket::Send(const void* buffer, int length, int flags)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK);
    if (length < 0 || (!buffer && length > 0))
        return Fail(WSAEFAULT);
    if (m_phase != Phase::kConnected)
        return Fail(WSAENOTCONN);
    // Without MSG_NOSIGNAL, writing to a broken connection would raise SIGPIPE, which ends the
    // process by default; with it the call fails with EPIPE.
    const ssize_t sent = send(m_hSocket, buffer, static_cast<std::size_t>(length), flags | MSG_NOSIGNAL);
    if (sent >= 0)
        return static_cast<int>(sent);
    // Saved before Rearm, whose calls may change errno.
    const int error = errno;
    if (error == EAGAIN || error == EWOULDBLOCK)
    {
        m_writeArmed = true;
        Rearm();
    }
    return Fail(velk::WsaErrorFromErrno(error));
}

int CAsyncSocket::Receive(void* buffer, int length, int flags)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK);
    if (length < 0 || (!buffer && length > 0))
        return Fail(WSAEFAULT);
    // An ended connection may still be read, so bytes that arrived before the end are not lost.
    if (m_phase != Phase::kConnected && m_phase != Phase::kEnded)
        return Fail(WSAENOTCONN);
    const ssize_t got = recv(m_hSocket, buffer, static_cast<std::size_t>(length), flags);
    const int error = errno;
    // Arms again even when recv fails or reads only part. If 4096 bytes wait and the handler takes
    // 1000, the next poll is still readable and OnReceive comes again, so a handler need not drain
    // the socket.
    if (!m_readArmed || !m_closeArmed)
    {
        m_readArmed = true;
        m_closeArmed = true;
        Rearm();
    }
    if (got >= 0)
        return static_cast<int>(got);
    return Fail(velk::WsaErrorFromErrno(error));
}

// Does nothing on a socket that is not open, so the destructor can call it after an explicit
// Close. It does not call OnClose.
void CAsyncSocket::Close()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    // Must come before close: once the number is released the system may give it to a new
    // descriptor, and this would then unregister that one.
    if (m_registered >= 0)
        velk::UnregisterWaitDescriptor(m_hSocket);
    if (!t_socketsGone)
        std::erase(t_sockets, this);
    close(m_hSocket);
    m_hSocket = INVALID_SOCKET;
    m_phase = Phase::kNone;
    m_registered = -1;
    // Expiring the token tells a Ready still on the stack, beneath the handler that called Close,
    // to stop.
    m_life.reset();
}

BOOL CAsyncSocket::Listen(int backlog)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK), FALSE;
    if (m_phase != Phase::kOpen)
        return Fail(WSAEISCONN), FALSE;
    if (listen(m_hSocket, backlog) != 0)
        return FailErrno(), FALSE;
    m_phase = Phase::kListening;
    m_acceptArmed = true;
    Rearm();
    return TRUE;
}

// `connected` must not hold a socket yet. It takes over the listener's event mask and starts in
// the connected phase.
BOOL CAsyncSocket::Accept(CAsyncSocket& connected, SOCKADDR* address, int* addressLength)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK), FALSE;
    if (m_phase != Phase::kListening)
        return Fail(WSAEINVAL), FALSE;
    if (connected.m_hSocket != INVALID_SOCKET)
        return Fail(WSAEINVAL), FALSE;
    socklen_t length = addressLength ? static_cast<socklen_t>(*addressLength) : 0;
    // On Linux an accepted descriptor does not inherit the listener's non-blocking mode, so it is
    // asked for here.
    const int fd = accept4(m_hSocket, address, address ? &length : nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    const int error = errno;
    // Done whether or not the accept succeeded. With two connections queued, the first Accept arms
    // the notification, the listener still polls readable, and OnAccept comes again for the
    // second.
    if (!m_acceptArmed)
    {
        m_acceptArmed = true;
        Rearm();
    }
    if (fd < 0)
        return Fail(velk::WsaErrorFromErrno(error)), FALSE;
    if (addressLength)
        *addressLength = static_cast<int>(length);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    connected.Attach(fd, m_events, Phase::kConnected);
    return TRUE;
}

BOOL CAsyncSocket::AsyncSelect(long events)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK), FALSE;
    // Replaces the whole mask instead of adding to it. With 0, a connected or listening socket
    // leaves the wait, while a connect under way is still watched.
    m_events = events;
    // Asking again reports the present state again: a writable socket gets OnSend once more.
    m_readArmed = true;
    m_closeArmed = true;
    m_acceptArmed = true;
    if (m_phase == Phase::kConnected)
        m_writeArmed = true;
    Rearm();
    return TRUE;
}

BOOL CAsyncSocket::GetSockName(SOCKADDR* address, int* addressLength)
{
    if (m_hSocket == INVALID_SOCKET)
        return Fail(WSAENOTSOCK), FALSE;
    if (!address || !addressLength || *addressLength < 0)
        return Fail(WSAEFAULT), FALSE;
    socklen_t length = static_cast<socklen_t>(*addressLength);
    if (getsockname(m_hSocket, address, &length) != 0)
        return FailErrno(), FALSE;
    *addressLength = static_cast<int>(length);
    return TRUE;
}

// Empty defaults let a derived class override just the handlers it needs. The argument is a
// Windows Sockets code, with 0 for success.
void CAsyncSocket::OnReceive(int) {}
void CAsyncSocket::OnSend(int) {}
void CAsyncSocket::OnOutOfBandData(int) {}
void CAsyncSocket::OnAccept(int) {}
void CAsyncSocket::OnConnect(int) {}
void CAsyncSocket::OnClose(int) {}

// Gives the poll mask for the present state, or -1 to stay out of the poll. A connected socket
// with FD_READ and FD_CLOSE armed gives POLLIN | POLLRDHUP; once OnReceive has been called and
// nothing read, only POLLRDHUP is left.
int CAsyncSocket::WantedEvents() const
{
    int events = 0;
    switch (m_phase)
    {
    case Phase::kNone:
    case Phase::kOpen:
    case Phase::kEnded:
        return -1;
    case Phase::kConnecting:
        // Asked whether or not OnConnect is wanted: the other notifications wait for the outcome.
        return POLLOUT;
    case Phase::kListening:
        return (m_events & FD_ACCEPT) && m_acceptArmed ? POLLIN : -1;
    case Phase::kConnected:
        if ((m_events & FD_READ) && m_readArmed)
            events |= POLLIN;
        if ((m_events & FD_CLOSE) && m_closeArmed)
            events |= POLLRDHUP;
        if ((m_events & FD_WRITE) && m_writeArmed)
            events |= POLLOUT;
        // A reset is reported even while nothing else is armed (poll always tells of errors).
        return events != 0 || ((m_events & FD_CLOSE) && m_closeArmed) ? events : -1;
    }
    return -1;
}

// Must follow a change to the phase, the mask or an armed flag, or the registration keeps the old
// events. Calling it with nothing changed costs only a comparison.
void CAsyncSocket::Rearm()
{
    if (m_hSocket == INVALID_SOCKET)
        return;
    const int wanted = WantedEvents();
    if (wanted == m_registered)
        return;
    if (wanted < 0)
    {
        velk::UnregisterWaitDescriptor(m_hSocket);
        m_registered = -1;
        return;
    }
    std::weak_ptr<int> life = m_life;
    // The callback captures a raw `this`, so the token is checked before any member is touched.
    // After a hang-up m_registered goes back to -1 before Ready runs; otherwise Rearm could find
    // the mask unchanged and skip registering again. Ready comes last because a handler may delete
    // the object.
    velk::RegisterWaitDescriptor(m_hSocket, static_cast<short>(wanted),
                                 [this, life](int, short revents)
                                 {
                                     if (life.expired())
                                         return;
                                     // The waiter has dropped a descriptor that hung up or failed.
                                     if (revents & (POLLHUP | POLLERR | POLLNVAL))
                                         m_registered = -1;
                                     Ready(revents);
                                 });
    m_registered = wanted;
}

// Flags and phase are updated and Rearm is called before each handler, since the handler may call
// back into this object, close it or delete it. One call can run OnSend followed by either
// OnReceive or OnClose.
void CAsyncSocket::Ready(short revents)
{
    // This copy lives on the stack, so it can still be asked after a handler has deleted the
    // object.
    std::weak_ptr<int> life = m_life;
    auto gone = [&life] { return life.expired(); };
    switch (m_phase)
    {
    case Phase::kConnecting:
    {
        if (!(revents & (POLLOUT | POLLERR | POLLHUP | POLLNVAL)))
            return;
        const int error = SocketError(m_hSocket);
        // Writable only means the attempt is over; SO_ERROR tells how. A refused connect gives
        // ECONNREFUSED, the phase kEnded and OnConnect(WSAECONNREFUSED). On success the write flag
        // is armed, so OnSend can follow from a later poll.
        m_phase = error == 0 ? Phase::kConnected : Phase::kEnded;
        m_writeArmed = error == 0;
        Rearm();
        if (m_events & FD_CONNECT)
            OnConnect(velk::WsaErrorFromErrno(error));
        return;
    }
    case Phase::kListening:
        if ((revents & POLLIN) && m_acceptArmed)
        {
            // Disarmed before the handler because Accept, called inside it, arms the flag again;
            // clearing it afterwards would undo that and silence later connections.
            m_acceptArmed = false;
            Rearm();
            OnAccept(0);
        }
        return;
    case Phase::kConnected:
        break;
    default:
        return;
    }

    const int error = (revents & (POLLERR | POLLNVAL)) ? SocketError(m_hSocket) : 0;
    // POLLERR with no pending error goes on to the normal handling below, while POLLNVAL always
    // ends the socket, reported as EBADF if no other error is found.
    if (error != 0 || (revents & POLLNVAL))
    {
        m_phase = Phase::kEnded;
        Rearm();
        if (m_events & FD_CLOSE)
            OnClose(velk::WsaErrorFromErrno(error ? error : EBADF));
        return;
    }
    if ((revents & POLLOUT) && m_writeArmed)
    {
        m_writeArmed = false;
        Rearm();
        OnSend(0);
        // The token has to be tested first, since m_phase cannot be read once the object is
        // deleted.
        if (gone() || m_phase != Phase::kConnected)
            return;
    }
    if (!(revents & (POLLIN | POLLRDHUP | POLLHUP)))
        return;
    // Poll reports both data and end of stream as readable, and the byte count tells them apart.
    // With 120 bytes waiting and POLLRDHUP set, OnReceive comes first; when reads have brought the
    // count to 0, a later poll leads to OnClose.
    int waiting = 0;
    if (ioctl(m_hSocket, FIONREAD, &waiting) != 0)
        waiting = 0;
    if (waiting > 0)
    {
        if ((m_events & FD_READ) && m_readArmed)
        {
            m_readArmed = false;
            Rearm();
            OnReceive(0);
        }
        else if (revents & (POLLRDHUP | POLLHUP))
        {
            // The close is told once the bytes before it are read; until then, no busy loop on it.
            m_closeArmed = false;
            // The close flag stays off until Receive or AsyncSelect arms it again.
            Rearm();
        }
        return;
    }
    if (revents & (POLLRDHUP | POLLHUP | POLLIN))
    {
        // Nothing waiting and readable: the peer has closed.
        m_phase = Phase::kEnded;
        // In the ended phase WantedEvents gives -1, so this removes the registration and OnClose
        // is not repeated. The descriptor itself stays open until Close.
        Rearm();
        if (m_events & FD_CLOSE)
            OnClose(0);
    }
}
