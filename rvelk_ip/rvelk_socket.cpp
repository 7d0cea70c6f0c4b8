/*
 * Carries length-prefixed frames over an asynchronous socket, queueing what goes out and cutting
 * what comes in into whole frames. SendData appends to one buffer and Drain pushes it to the
 * network from the m_sent offset; OnSend resumes Drain after the network refused more. Ranges
 * marked secret travel with the buffer, so that trace dumps show them as zeros and their bytes are
 * overwritten once sent or when the socket is destroyed. Incoming bytes go from OnReceive through
 * the splitter to velk::rvelk_ip, and connect and close events are passed to the same place.
 */
#include "rvelk_ip/internal/rvelk_socket.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "rvelk_ip/rvelk_ip.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"

#include <algorithm>
#include <cstring>

namespace
{

// Reads the big-endian 16-bit length and adds 4 for the header. In a direct stream it follows the
// two mark bytes, so AB 82 00 05 gives 9; in a tunnel it comes first, so 00 05 also gives 9. The
// caller must already hold 4 bytes, or 2 in a tunnel.
size_t FrameLength(const Bytes& carry, bool tunnel)
{
    const size_t at = tunnel ? 0 : 2;
    return static_cast<size_t>((carry[at] << 8) | carry[at + 1]) + 4;
}

// The volatile pointer keeps the compiler from dropping writes to memory that is about to be
// released.
void Wipe(std::uint8_t* bytes, size_t length)
{
    volatile std::uint8_t* p = bytes;
    for (size_t i = 0; i < length; ++i)
        p[i] = 0;
}

void DumpToErrorFile(const char* head, const std::uint8_t* bytes, size_t length,
                     const CRVELK_Socket::SecretRanges& secret)
{
    if (!TracesEnabled())
        return;
    CString line = head;
    line.AppendFormat("%d):", static_cast<int>(length));
    LogErrorWithOnlyMsg(line);
    for (const CString& dump : CRVELK_Socket::DumpLines(bytes, length, secret))
        LogErrorWithOnlyMsg(dump);
}

} // namespace

// Bytes of an unfinished frame stay in m_carry for the next call, so frames may arrive in pieces
// or several at once. False means that something was dropped on the way; the whole frames found
// are still handed over. The handler must not call Split again on the same splitter, because the
// loop holds an offset into m_carry.
bool CFrameSplitter::Split(const std::uint8_t* bytes, size_t length,
                           const std::function<void(const Bytes&)>& frame)
{
    bool clean = true;
    m_carry.insert(m_carry.end(), bytes, bytes + length);
    size_t at = 0;
    for (;;)
    {
        const size_t left = m_carry.size() - at;
        if (!m_tunnel)
        {
            // Skip to the next frame start: a broken frame never holds up the ones after it.
            size_t start = at;
            // A lone 0xAB at the very end counts as a possible start, since its 0x82 may come with
            // the next read.
            while (start < m_carry.size() &&
                   !(m_carry[start] == 0xAB && (start + 1 == m_carry.size() || m_carry[start + 1] == 0x82)))
                ++start;
            if (start != at)
                clean = false;
            at = start;
            if (m_carry.size() - at < 4)
                break;
        }
        else if (left < 2)
        {
            break;
        }
        Bytes view(m_carry.begin() + static_cast<long>(at), m_carry.end());
        const size_t total = FrameLength(view, m_tunnel);
        if (total > kMaxFrame || (!m_tunnel && total < 5))
        {
            clean = false;
            if (m_tunnel)
            {
                // Without a frame mark the stream cannot be found again: it is dropped whole.
                at = m_carry.size();
                break;
            }
            // Steps over the mark only, not the claimed length, so that a true frame inside the
            // bad one is still found.
            at += 2;
            continue;
        }
        if (view.size() < total)
            break;
        frame(Bytes(view.begin(), view.begin() + static_cast<long>(total)));
        at += total;
    }
    m_carry.erase(m_carry.begin(), m_carry.begin() + static_cast<long>(at));
    return clean;
}

CRVELK_Socket::CRVELK_Socket() = default;

CRVELK_Socket::~CRVELK_Socket()
{
    Close();
    for (const auto& range : m_secret)
        if (range.first < m_pending.size())
            Wipe(m_pending.data() + range.first, std::min(range.second, m_pending.size() - range.first));
}

// Writes 20 decimal values a line, and only the last line ends in a semicolon: 45 bytes give lines
// of 20, 20 and 5 values. Secret ranges are pairs of offset and length, counted from the first
// byte given.
std::vector<CString> CRVELK_Socket::DumpLines(const std::uint8_t* bytes, size_t length,
                                              const SecretRanges& secret)
{
    std::vector<CString> lines;
    for (size_t first = 0; first < length; first += 20)
    {
        CString line = "[ ";
        for (size_t i = first; i < std::min(length, first + 20); ++i)
        {
            bool hidden = false;
            for (const auto& range : secret)
                hidden = hidden || (i >= range.first && i < range.first + range.second);
            line.AppendFormat("%d ", hidden ? 0 : bytes[i]);
        }
        line += "]";
        if (first + 20 >= length)
            line += ";";
        lines.push_back(line);
    }
    return lines;
}

// Takes the whole message or, past the limit, none of it. Bytes already sent count towards the
// limit until Drain has emptied the buffer. A full network is reported as 0, because the message
// is queued and will follow.
int CRVELK_Socket::SendData(int length, const void* bytes, const SecretRanges& secret)
{
    if (length < 0 || m_pending.size() + static_cast<size_t>(length) > kSendLimit)
        return WSAENOBUFS;
    const size_t base = m_pending.size();
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    m_pending.insert(m_pending.end(), from, from + length);
    // Offsets move from the message to the buffer and are cut at the message's end: with 100 bytes
    // waiting, the range (10, 8) becomes (110, 8).
    for (const auto& range : secret)
        if (range.second > 0 && range.first < static_cast<size_t>(length))
            m_secret.emplace_back(base + range.first,
                                  std::min(range.second, static_cast<size_t>(length) - range.first));
    // What the network takes at once goes now; the writable notification drains the rest.
    if (base == 0 && m_lastSendError == 0)
        Drain();
    if (GetBytesToSend() > 0)
        AsyncSelect(FD_READ | FD_WRITE | FD_CLOSE);
    return m_lastSendError == WSAEWOULDBLOCK ? 0 : m_lastSendError;
}

// On an error m_sent stays where it was, so the next call goes on with the first unsent byte. The
// buffer is emptied only when all of it has gone, which keeps the offsets in m_secret valid
// meanwhile.
void CRVELK_Socket::Drain()
{
    while (m_sent < m_pending.size())
    {
        SecretRanges secret;
        // The dump starts at m_sent, so the ranges are shifted to match: (110, 8) with 113 bytes
        // sent becomes (0, 5), and with 50 sent (60, 8).
        for (const auto& range : m_secret)
            if (range.first + range.second > m_sent)
                secret.emplace_back(range.first > m_sent ? range.first - m_sent : 0,
                                    range.first + range.second - std::max(range.first, m_sent));
        DumpToErrorFile("SEND SOCKET DATA (LENGTH = ", m_pending.data() + m_sent, m_pending.size() - m_sent,
                        secret);
        const int sent = Send(m_pending.data() + m_sent, static_cast<int>(m_pending.size() - m_sent));
        if (sent == SOCKET_ERROR)
        {
            m_lastSendError = GetLastError();
            return;
        }
        m_sent += static_cast<size_t>(sent);
    }
    // Only the secret bytes (the passwords of the connect request and of the station's password
    // requests) are wiped; other frames are not secret.
    for (const auto& range : m_secret)
        if (range.first < m_pending.size())
            Wipe(m_pending.data() + range.first, std::min(range.second, m_pending.size() - range.first));
    m_pending.clear();
    m_secret.clear();
    m_sent = 0;
    m_lastSendError = 0;
}

void CRVELK_Socket::OnSend(int errorCode)
{
    // SendData does not call Drain while an error is held, so the mark of a full network must go
    // once there is room again.
    if (m_lastSendError == WSAEWOULDBLOCK)
        m_lastSendError = 0;
    Drain();
    CAsyncSocket::OnSend(errorCode);
}

void CRVELK_Socket::OnReceive(int errorCode)
{
    std::uint8_t buffer[kReadSize];
    const int got = Receive(buffer, sizeof buffer);
    if (TracesEnabled() && got >= 0)
    {
        CString line;
        line.Format("RECEIVE SOCKET DATA(LENGTH = %d):", got);
        LogErrorWithOnlyMsg(line);
    }
    if (got == SOCKET_ERROR)
    {
        const int error = GetLastError();
        if (error == WSAEWOULDBLOCK)
            return;
        DisplayUserInfo("Error occurred", MB_OK);
        // The link is gone: the users hear of it as of any close.
        velk::rvelk_ip::HandleClose(error);
        return;
    }
    if (got == 0)
    {
        velk::rvelk_ip::HandleClose(0);
        return;
    }
    if (TracesEnabled())
        for (const CString& dump : DumpLines(buffer, static_cast<size_t>(got)))
            LogErrorWithOnlyMsg(dump);
    // The splitter's handler may reset the link and delete this socket: the frames are gathered first.
    std::vector<Bytes> frames;
    m_splitter.Split(buffer, static_cast<size_t>(got), [&](const Bytes& frame) { frames.push_back(frame); });
    // The base class is called before the frames are handed on, since this object may no longer
    // exist afterwards.
    CAsyncSocket::OnReceive(errorCode);
    velk::rvelk_ip::HandleRxFrames(frames);
}

void CRVELK_Socket::OnConnect(int errorCode)
{
    velk::rvelk_ip::HandleConnect(errorCode);
}

void CRVELK_Socket::OnClose(int errorCode)
{
    velk::rvelk_ip::HandleClose(errorCode);
}
