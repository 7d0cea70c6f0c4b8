#include "rvelk_ip/internal/ocp_message.h"

#include "general/trace.h"

void COCP_Message::PutHeader(std::uint8_t* at, std::uint16_t length) const
{
    at[0] = static_cast<std::uint8_t>(length >> 8);
    at[1] = static_cast<std::uint8_t>(length & 0xFF);
    at[2] = OCP_DATA_REQ;
    at[3] = 0;
}

int COCP_Message::AddData(const char* bytes, int length)
{
    if (bytes != nullptr && length > 0)
        m_buffer.insert(m_buffer.end(), bytes, bytes + length);
    int result = 1;
    while (m_buffer.size() >= 4)
    {
        const size_t total = static_cast<size_t>((m_buffer[0] << 8) | m_buffer[1]) + 4;
        if (m_buffer.size() < total)
            break;
        const std::uint8_t* frame = m_buffer.data();
        if (result == 1)
        {
            const std::uint8_t primitive = frame[2];
            int type = -1;
            if (primitive == OCP_DATA_IND && total >= 5)
            {
                type = frame[4];
            }
            else if (primitive == OCP_CONNECT_CNF && total >= 6)
            {
                type = TUNNEL_OPEN_RESULT;
            }
            else
            {
                CString text;
                text.Format("Unknown primitive: %d", primitive);
                VELK_TRACE_MSG(text);
                result = 0;
            }
            Received_Msg record;
            record.type = static_cast<std::uint8_t>(type < 0 ? NO_MESSAGE : type);
            switch (type)
            {
            case -1:
                break;
            case CONNECT_DEFINITION_REQUEST:
                if (total != 27)
                    result = 0;
                else
                    record.reference = frame[5], m_received.push_back(record);
                break;
            case CONNECT_DEFINITION_CONFIRM:
                if (total != 8)
                {
                    result = 0;
                    break;
                }
                record.reference = frame[5];
                record.segmentSize = frame[6];
                record.result = frame[7];
                m_maxSegment = frame[6];
                m_received.push_back(record);
                break;
            case CONNECT_REMOVAL_REQUEST:
                if (total != 6)
                {
                    result = 0;
                    break;
                }
                record.reason = frame[5];
                m_received.push_back(record);
                break;
            case CONNECT_REMOVAL_CONFIRM:
            case HEARTBEAT:
            case HEARTBEAT_ACK:
                if (total != 5)
                    result = 0;
                else
                    m_received.push_back(record);
                break;
            case TUNNEL_OPEN_RESULT:
                record.status = static_cast<std::uint16_t>((frame[4] << 8) | frame[5]);
                m_openConfirmed = true;
                m_received.push_back(record);
                break;
            case TRANSFER_DATA:
            {
                bool more = false;
                if (total > static_cast<size_t>(m_maxSegment) + 8 || !ParseTransfer(record, total, 5, more))
                    result = 0;
                else if (!more)
                    m_received.push_back(std::move(record));
                break;
            }
            default:
            {
                CString text;
                text.Format("Unknown message type: %d", type);
                VELK_TRACE_MSG(text);
                result = 0;
                break;
            }
            }
        }
        m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(total));
    }
    return result;
}

bool COCP_Message::ParseTransfer(Received_Msg& record, size_t total, size_t bodyAt, bool& moreToCome)
{
    // Unlike the direct route, a segment out of turn fails the call.
    switch (ReassembleSegment(m_buffer.data(), total, bodyAt, record))
    {
    case SegmentResult::kPart:
        moreToCome = true;
        return true;
    case SegmentResult::kWhole:
        moreToCome = false;
        return true;
    default:
        return false;
    }
}

void COCP_Message::Reset()
{
    for (Bytes& buffer : m_reassembly)
        buffer.clear();
    m_buffer.clear();
    m_received.clear();
}

Bytes COCP_Message::GetConnectMessage(const CString& moIndex, const CString& password, std::uint8_t reference,
                                      std::uint16_t port) const
{
    if (!m_openConfirmed)
        return Bytes{0x00,
                     0x02,
                     OCP_CONNECT_REQ,
                     0x00,
                     static_cast<std::uint8_t>(port >> 8),
                     static_cast<std::uint8_t>(port & 0xFF)};
    return CRVELK_IP_Message::GetConnectMessage(moIndex, password, reference, port);
}

bool COCP_Message::GetTransferDataMsg(std::uint8_t* header, int bodyLength) const
{
    if (bodyLength > m_maxSegment + 3 || bodyLength < 0)
        return false;
    PutHeader(header, static_cast<std::uint16_t>(bodyLength));
    header[4] = TRANSFER_DATA;
    return true;
}

void COCP_Message::GetDisconnectMsg(std::uint8_t* frame, std::uint8_t reason) const
{
    CRVELK_IP_Message::GetDisconnectMsg(frame, reason);
    // The next connect opens the tunnel's far end again.
    m_openConfirmed = false;
}
