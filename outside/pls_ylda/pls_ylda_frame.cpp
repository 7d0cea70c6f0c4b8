/*
 * Turns a link number, a type and some data into one flag-delimited, byte-stuffed frame with a
 * 16-bit check, and takes such frames back out of a byte stream. The decoder keeps its place
 * between calls, so a frame may arrive in pieces of any size. A damaged frame is counted and
 * dropped, and decoding picks up again at a flag.
 */
#include "outside/pls_ylda/internal/pls_ylda_frame.h"

namespace velk::pls_ylda
{

// Bitwise CRC with the reflected polynomial 0x8408, low bit first. The running value comes back
// uncomplemented, so that EncodeFrame can carry on from the header into the data.
std::uint16_t Fcs16(const std::uint8_t* bytes, std::size_t length, std::uint16_t fcs)
{
    for (std::size_t i = 0; i < length; ++i)
    {
        fcs ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            fcs = static_cast<std::uint16_t>(fcs & 1 ? (fcs >> 1) ^ 0x8408 : fcs >> 1);
    }
    return fcs;
}

namespace
{

void PutEscaped(Bytes& out, std::uint8_t byte)
{
    if (byte == kFlag || byte == kEscape)
    {
        out.push_back(kEscape);
        out.push_back(static_cast<std::uint8_t>(byte ^ kEscapeXor));
    }
    else
    {
        out.push_back(byte);
    }
}

} // namespace

// Refused input gives an empty vector, which no real frame can be, since it has at least its two
// flags.
Bytes EncodeFrame(std::uint8_t link, std::uint8_t type, const std::uint8_t* data, std::size_t length)
{
    if (length > kMaxDataLength || (data == nullptr && length > 0))
        return {};
    const std::uint8_t head[2] = {link, type};
    std::uint16_t fcs = Fcs16(head, 2);
    if (length > 0)
        fcs = Fcs16(data, length, fcs);
    fcs = static_cast<std::uint16_t>(~fcs);
    Bytes out;
    // Worst case: each byte between the flags is escaped to two, plus the flags themselves.
    out.reserve(2 * (length + kFrameOverhead) + 2);
    out.push_back(kFlag);
    PutEscaped(out, link);
    PutEscaped(out, type);
    for (std::size_t i = 0; i < length; ++i)
        PutEscaped(out, data[i]);
    PutEscaped(out, static_cast<std::uint8_t>(fcs & 0xFF));
    PutEscaped(out, static_cast<std::uint8_t>(fcs >> 8));
    out.push_back(kFlag);
    return out;
}

void CFrameDecoder::Reset()
{
    m_frame.clear();
    m_hunting = true;
    m_escaped = false;
    m_counts = FrameCounts();
}

void CFrameDecoder::Close(std::vector<Frame>& frames)
{
    // An escape directly before the flag aborts the frame, whatever came before it.
    if (m_escaped)
    {
        ++m_counts.aborted;
    }
    else if (!m_frame.empty())
    {
        // Back-to-back flags close an empty frame: that is idle fill, not a fault.
        if (m_frame.size() < kFrameOverhead || Fcs16(m_frame.data(), m_frame.size()) != kGoodFcs)
        {
            ++m_counts.badCheck;
        }
        else
        {
            Frame frame;
            frame.link = m_frame[0];
            frame.type = m_frame[1];
            frame.data.assign(m_frame.begin() + 2, m_frame.end() - 2);
            frames.push_back(std::move(frame));
            ++m_counts.good;
        }
    }
    // m_hunting stays false: the flag that closed this frame may also open the next.
    m_frame.clear();
    m_escaped = false;
}

void CFrameDecoder::Feed(const std::uint8_t* bytes, std::size_t length, std::vector<Frame>& frames)
{
    if (bytes == nullptr)
        return;
    for (std::size_t i = 0; i < length; ++i)
    {
        const std::uint8_t byte = bytes[i];
        // Tested before any unescaping: a 0x7E in the data travels as 7D 5E, so a raw one is
        // always a delimiter.
        if (byte == kFlag)
        {
            if (m_hunting)
                m_hunting = false;
            else
                Close(frames);
            continue;
        }
        if (m_hunting)
        {
            ++m_counts.skipped;
            continue;
        }
        if (byte == kEscape && !m_escaped)
        {
            m_escaped = true;
            continue;
        }
        const std::uint8_t value = m_escaped ? static_cast<std::uint8_t>(byte ^ kEscapeXor) : byte;
        m_escaped = false;
        // Tested before the byte is added, so a frame of exactly kMaxFrameLength unescaped bytes
        // still passes.
        if (m_frame.size() == kMaxFrameLength)
        {
            // Too long for any frame: drop it and look for the next flag.
            ++m_counts.oversize;
            m_frame.clear();
            m_hunting = true;
            continue;
        }
        m_frame.push_back(value);
    }
}

} // namespace velk::pls_ylda
