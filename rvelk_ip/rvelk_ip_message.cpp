#include "rvelk_ip/internal/rvelk_ip_message.h"

#include "general/trace.h"

#include <algorithm>
#include <cstdlib>

namespace
{

int LinkSlot(std::uint8_t linkByte)
{
    return linkByte == kLinkByteStation ? 0 : linkByte == kLinkByteQuil ? 1 : 2;
}

std::uint16_t Big16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

} // namespace

CRVELK_IP_Message::CRVELK_IP_Message() = default;

CRVELK_IP_Message::~CRVELK_IP_Message() = default;

void CRVELK_IP_Message::PutHeader(std::uint8_t* at, std::uint16_t length) const
{
    at[0] = 0xAB;
    at[1] = 0x82;
    at[2] = static_cast<std::uint8_t>(length >> 8);
    at[3] = static_cast<std::uint8_t>(length & 0xFF);
}

long CRVELK_IP_Message::FrameEnd(const Bytes& buffer) const
{
    if (buffer.size() < 2)
        return 0;
    if (buffer[0] != 0xAB || buffer[1] != 0x82)
        return -1;
    if (buffer.size() < 4)
        return 0;
    const size_t total = Big16(&buffer[2]) + 4u;
    if (total < 5)
        return -1;
    return buffer.size() >= total ? static_cast<long>(total) : 0;
}

size_t CRVELK_IP_Message::NextFrameStart(const Bytes& buffer) const
{
    for (size_t i = 1; i + 1 < buffer.size(); ++i)
        if (buffer[i] == 0xAB && buffer[i + 1] == 0x82)
            return i;
    // A last 0xAB may begin the next frame.
    return !buffer.empty() && buffer.back() == 0xAB && buffer.size() > 1 ? buffer.size() - 1 : buffer.size();
}

int CRVELK_IP_Message::AddData(const char* bytes, int length)
{
    if (bytes != nullptr && length > 0)
        m_buffer.insert(m_buffer.end(), bytes, bytes + length);
    int result = 1;
    for (;;)
    {
        const long end = FrameEnd(m_buffer);
        if (end < 0)
        {
            // Not a frame start: the bytes up to the next one are dropped, so one damaged frame does
            // not hold up the good ones after it.
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(NextFrameStart(m_buffer)));
            result = 0;
            continue;
        }
        if (end == 0)
        {
            if (m_buffer.size() > kMaxBuffered)
            {
                m_buffer.clear();
                result = 0;
            }
            return result;
        }
        if (!TakeFrame(m_buffer.data(), static_cast<size_t>(end)))
            result = 0;
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + end);
    }
}

bool CRVELK_IP_Message::TakeFrame(const std::uint8_t* frame, size_t total)
{
    const std::uint8_t type = frame[4];
    Received_Msg record;
    record.type = type;
    switch (type)
    {
    case CONNECT_DEFINITION_CONFIRM:
        if (total != 8)
            return false;
        record.reference = frame[5];
        record.segmentSize = frame[6];
        record.result = frame[7];
        m_largestBody = frame[6] + 2;
        break;
    case CONNECT_REMOVAL_REQUEST:
        if (total != 6)
            return false;
        record.reason = frame[5];
        break;
    case CONNECT_REMOVAL_CONFIRM:
    case HEARTBEAT:
        if (total != 5)
            return false;
        break;
    case TRANSFER_DATA:
        return TakeSegment(frame, total, 5);
    default:
        return true; // a type this link does not take is dropped without effect
    }
    m_received.push_back(std::move(record));
    return true;
}

CRVELK_IP_Message::SegmentResult CRVELK_IP_Message::ReassembleSegment(const std::uint8_t* frame, size_t total,
                                                                      size_t bodyAt, Received_Msg& record)
{
    if (total < 11 || total > 250)
        return SegmentResult::kBad;
    const std::uint8_t linkByte = frame[bodyAt];
    const int segmentLength = Big16(frame + bodyAt + 1) - 2;
    // The data are read only within the frame.
    if (segmentLength < 1 || segmentLength > 240 || bodyAt + 5 + static_cast<size_t>(segmentLength) > total)
        return SegmentResult::kBad;
    const std::uint8_t index = frame[bodyAt + 3];
    const std::uint8_t count = frame[bodyAt + 4];
    const int slot = LinkSlot(linkByte);
    Bytes& message = m_reassembly[slot];
    std::uint8_t& expected = m_expected[slot];
    if (index == 0 && expected != 1)
    {
        message.clear();
        expected = 1;
    }
    if (expected != index + 1)
        return SegmentResult::kOutOfTurn;
    if (message.size() + static_cast<size_t>(segmentLength) > kMaxReceivedMessage)
    {
        VELK_TRACE_MSG(BuildString("A received message past %d bytes is thrown away",
                                   static_cast<int>(kMaxReceivedMessage)));
        message.clear();
        expected = 1;
        return SegmentResult::kBad;
    }
    message.insert(message.end(), frame + bodyAt + 5, frame + bodyAt + 5 + segmentLength);
    if (index + 1 != count)
    {
        ++expected;
        return SegmentResult::kPart;
    }
    record.type = TRANSFER_DATA;
    record.linkByte = slot == 0 ? kLinkByteStation : slot == 1 ? kLinkByteQuil : kLinkByteOther;
    record.data.swap(message);
    message.clear();
    expected = 1;
    return SegmentResult::kWhole;
}

bool CRVELK_IP_Message::TakeSegment(const std::uint8_t* frame, size_t total, size_t bodyAt)
{
    Received_Msg record;
    switch (ReassembleSegment(frame, total, bodyAt, record))
    {
    case SegmentResult::kBad:
        return false;
    case SegmentResult::kWhole:
        m_received.push_back(std::move(record));
        return true;
    default:
        return true; // a repeat or a segment out of turn is ignored here
    }
}

void CRVELK_IP_Message::Reset()
{
    for (int i = 0; i < 3; ++i)
    {
        m_expected[i] = 1;
        m_reassembly[i].clear();
    }
    m_buffer.clear();
    m_received.clear();
}

Received_Msg CRVELK_IP_Message::GetNextMessage()
{
    if (m_received.empty())
        return Received_Msg();
    Received_Msg record = std::move(m_received.front());
    m_received.pop_front();
    return record;
}

bool CRVELK_IP_Message::MessageExist() const
{
    return !m_received.empty();
}

Bytes CRVELK_IP_Message::GetHeartbeatAckMsg() const
{
    Bytes frame(HeaderLength() + 1);
    PutHeader(frame.data(), 1);
    frame[HeaderLength()] = HEARTBEAT_ACK;
    return frame;
}

Bytes CRVELK_IP_Message::GetRemovalConfirmMsg() const
{
    Bytes frame(HeaderLength() + 1);
    PutHeader(frame.data(), 1);
    frame[HeaderLength()] = CONNECT_REMOVAL_CONFIRM;
    return frame;
}

Bytes CRVELK_IP_Message::GetConnectMessage(const CString& moIndex, const CString& password,
                                           std::uint8_t reference, std::uint16_t /*port*/) const
{
    if (moIndex.GetLength() != 8 || password.GetLength() > 15)
        return Bytes();
    Bytes frame(27, 0);
    PutHeader(frame.data(), 23);
    frame[4] = CONNECT_DEFINITION_REQUEST;
    frame[5] = reference;
    frame[6] = static_cast<std::uint8_t>(moIndex[0] - '0');
    frame[7] = moIndex[1] == 'A' ? 10 : 1;
    const int number = std::atoi(moIndex.Mid(2, 4));
    frame[8] = static_cast<std::uint8_t>((number >> 8) & 0xFF);
    frame[9] = static_cast<std::uint8_t>(number & 0xFF);
    frame[10] = static_cast<std::uint8_t>(std::atoi(moIndex.Mid(6, 2)) & 0xFF);
    frame[11] = static_cast<std::uint8_t>(password.GetLength());
    for (int i = 0; i < password.GetLength(); ++i)
        frame[12 + static_cast<size_t>(i)] = static_cast<std::uint8_t>(password[i]);
    return frame;
}

bool CRVELK_IP_Message::GetTransferDataMsg(std::uint8_t* header, int bodyLength) const
{
    if (bodyLength > m_largestBody + 1 || bodyLength < 0 || bodyLength > 0xFFFF)
        return false;
    PutHeader(header, static_cast<std::uint16_t>(bodyLength));
    header[HeaderLength()] = TRANSFER_DATA;
    return true;
}

void CRVELK_IP_Message::GetDisconnectMsg(std::uint8_t* frame, std::uint8_t reason) const
{
    PutHeader(frame, 2);
    frame[HeaderLength()] = CONNECT_REMOVAL_REQUEST;
    frame[HeaderLength() + 1] = reason;
}
