// The frames of the serial link: each PDU travels as one frame closed by a flag byte at each end,
// with the flag and escape bytes stuffed (escape, then the byte XOR 0x20) and a 16-bit check (the
// HDLC frame check sequence, sent low byte first) over the unescaped address, type and data. The
// address byte is the link id, so the station link and the Quil link share one line.
//
// The decoder takes whatever bytes a read gave; frames may be cut anywhere. A frame with a bad check,
// one longer than the largest frame, and a frame aborted by an escape before its flag are dropped and
// counted; decoding starts again at the next flag. The station simulator speaks through this codec too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velk::pls_ylda
{

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kFlag = 0x7E;
constexpr std::uint8_t kEscape = 0x7D;
constexpr std::uint8_t kEscapeXor = 0x20;

// The most data one frame carries: one PDU of the station protocol.
constexpr std::size_t kMaxDataLength = 8000;
// Address, type, data and check, unescaped.
constexpr std::size_t kFrameOverhead = 4;
constexpr std::size_t kMaxFrameLength = kMaxDataLength + kFrameOverhead;

// The frame types of the link handshake and the data.
enum FrameType : std::uint8_t
{
    kOpen = 0x01,     // terminal asks the station to open a link
    kOpenAck = 0x02,  // the station's answer: the link is up
    kData = 0x03,     // one PDU
    kClose = 0x04,    // either end drops the link
    kCloseAck = 0x05, // the other end's answer to a close
};

struct Frame
{
    std::uint8_t link = 0;
    std::uint8_t type = 0;
    Bytes data;

    bool operator==(const Frame&) const = default;
};

// The check of `length` bytes, continued from `fcs` (start with 0xFFFF); the sent value is its
// complement. Running it over a frame and its sent check gives kGoodFcs.
std::uint16_t Fcs16(const std::uint8_t* bytes, std::size_t length, std::uint16_t fcs = 0xFFFF);
constexpr std::uint16_t kGoodFcs = 0xF0B8;

// The frame on the line, flags included; empty when the data is longer than kMaxDataLength.
Bytes EncodeFrame(std::uint8_t link, std::uint8_t type, const std::uint8_t* data, std::size_t length);
inline Bytes EncodeFrame(const Frame& frame)
{
    return EncodeFrame(frame.link, frame.type, frame.data.data(), frame.data.size());
}

struct FrameCounts
{
    std::uint64_t good = 0;
    std::uint64_t badCheck = 0; // wrong check, or too short to hold one
    std::uint64_t oversize = 0;
    std::uint64_t aborted = 0; // an escape right before a flag
    std::uint64_t skipped = 0; // bytes outside any frame, while looking for a flag

    std::uint64_t Dropped() const { return badCheck + oversize + aborted; }
};

class CFrameDecoder
{
public:
    // Decodes the bytes and appends every complete, sound frame to `frames`.
    void Feed(const std::uint8_t* bytes, std::size_t length, std::vector<Frame>& frames);
    const FrameCounts& Counts() const { return m_counts; }
    // Forgets a frame begun and the counts.
    void Reset();

private:
    void Close(std::vector<Frame>& frames);

    Bytes m_frame;
    bool m_hunting = true; // before the first flag, and after an oversize frame
    bool m_escaped = false;
    FrameCounts m_counts;
};

} // namespace velk::pls_ylda
