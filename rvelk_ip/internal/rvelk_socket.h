// The one TCP socket of the link: a send buffer of whole frames drained whenever the network takes
// bytes, the received stream cut into frames for the link interface, and byte dumps of all traffic
// in the error file when traces are on.
#pragma once

#include "platform/core/async_socket.h"
#include "rvelk_ip/internal/rvelk_ip_message.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Cuts a received byte stream into whole frames by their length field. On the direct route a frame
// starts with 0xAB 0x82 and its length stands at offset 2; bytes that do not start a frame are dropped
// up to the next frame start. On the tunnel route the length stands at offset 0.
class CFrameSplitter
{
public:
    // The most a frame may hold; a longer length field is taken as a broken stream.
    static constexpr size_t kMaxFrame = 8004;

    explicit CFrameSplitter(bool tunnel = false) : m_tunnel(tunnel) {}

    void SetTunnel(bool tunnel) { m_tunnel = tunnel; }
    // Hands every whole frame of the bytes taken so far to `frame`; the start of an incomplete frame
    // waits for the next bytes. Answers false when bytes had to be dropped.
    bool Split(const std::uint8_t* bytes, size_t length, const std::function<void(const Bytes&)>& frame);
    void Clear() { m_carry.clear(); }
    size_t Carried() const { return m_carry.size(); }

private:
    bool m_tunnel;
    Bytes m_carry;
};

class CRVELK_Socket : public CAsyncSocket
{
public:
    // What one read takes at the most.
    static constexpr int kReadSize = 8000;
    // What may wait in the send buffer: one call's frames and the short frames queued meanwhile.
    static constexpr size_t kSendLimit = 64 * 1024;

    CRVELK_Socket();
    ~CRVELK_Socket() override;

    // Byte ranges (first, count) of what is queued that no dump may show.
    using SecretRanges = std::vector<std::pair<size_t, size_t>>;

    // Queues bytes behind those waiting and asks for the writable notification; the `secret` ranges
    // of these bytes are shown as 0 in the dumps and wiped once sent. Answers the last send error
    // (0 = none); WSAENOBUFS when the buffer would pass its limit (nothing queued).
    int SendData(int length, const void* bytes, const SecretRanges& secret = {});
    int GetBytesToSend() const { return static_cast<int>(m_pending.size() - m_sent); }
    int LastSendError() const { return m_lastSendError; }
    CFrameSplitter& Splitter() { return m_splitter; }

    void OnReceive(int errorCode) override;
    void OnSend(int errorCode) override;
    void OnConnect(int errorCode) override;
    void OnClose(int errorCode) override;

    // The dump lines of the error file for these bytes ("[ " ... "]", 20 bytes a line, the last one
    // followed by ";"), with the secret ranges as 0.
    static std::vector<CString> DumpLines(const std::uint8_t* bytes, size_t length,
                                          const SecretRanges& secret = {});

private:
    // Sends what waits, as far as the network takes it; stops at would-block or an error.
    void Drain();

    Bytes m_pending;
    size_t m_sent = 0;
    int m_lastSendError = 0;
    SecretRanges m_secret; // ranges of m_pending
    CFrameSplitter m_splitter;
};
