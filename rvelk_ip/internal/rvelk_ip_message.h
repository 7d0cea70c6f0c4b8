// The framing of the direct route to the base station controller: every frame this link sends, and
// the received byte stream cut into frames, checked and, for data, reassembled per link.
//
// Direct frame: 0xAB 0x82, a 16-bit big-endian length of what follows, the message type, the body.
#pragma once

#include "platform/core/cstring.h"

#include <cstdint>
#include <deque>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

enum RVELK_IP_MessageType : std::uint8_t
{
    CONNECT_DEFINITION_REQUEST = 0,
    CONNECT_DEFINITION_CONFIRM = 1,
    CONNECT_REMOVAL_REQUEST = 2,
    CONNECT_REMOVAL_CONFIRM = 3,
    TRANSFER_DATA = 4,
    HEARTBEAT = 6,
    HEARTBEAT_ACK = 7,
    TUNNEL_OPEN_RESULT = 15,
    NO_MESSAGE = 255,
};

// The link bytes of data segments.
constexpr std::uint8_t kLinkByteQuil = 0xA1;
constexpr std::uint8_t kLinkByteStation = 0xA2;
constexpr std::uint8_t kLinkByteOther = 0xA3;

// One received message; fields a message does not set stay 0.
struct Received_Msg
{
    std::uint8_t type = NO_MESSAGE;
    std::uint8_t reference = 0;
    std::uint8_t segmentSize = 0;
    std::uint8_t reason = 0;
    std::uint8_t result = 0;
    std::uint8_t linkByte = 0;
    std::uint16_t status = 0;
    Bytes data; // TRANSFER_DATA: the whole message
};

class CRVELK_IP_Message
{
public:
    // The most a reassembled message from the peer may hold: what a data indication's 16-bit length
    // can say. The 8,000 characters of a command bound what the terminal sends, not what it receives;
    // a message past this bound is a hostile or broken peer's, and is thrown away whole, never cut.
    static constexpr size_t kMaxReceivedMessage = 0xFFFF;
    // Bytes that can wait for the rest of their frame; a longer wait is a broken stream.
    static constexpr size_t kMaxBuffered = 0xFFFF + 4;

    CRVELK_IP_Message();
    virtual ~CRVELK_IP_Message();

    // Takes received bytes: 1 when every frame taken in this call was well formed, else 0.
    virtual int AddData(const char* bytes, int length);
    virtual void Reset();
    virtual Received_Msg GetNextMessage();
    virtual bool MessageExist() const;
    virtual Bytes GetHeartbeatAckMsg() const;
    // The connect request; empty when the MO index is not 8 characters or the password is over 15.
    virtual Bytes GetConnectMessage(const CString& moIndex, const CString& password, std::uint8_t reference,
                                    std::uint16_t port) const;
    // Fills the 5-byte header of a data frame whose body (link byte to data) is bodyLength - 1 bytes;
    // false when the controller would not take a body that long.
    virtual bool GetTransferDataMsg(std::uint8_t* header, int bodyLength) const;
    virtual void GetDisconnectMsg(std::uint8_t* frame, std::uint8_t reason) const;
    virtual bool isOCPMsg() const { return false; }

    // The removal confirm (the header of this framing, length 1, type 3).
    Bytes GetRemovalConfirmMsg() const;

protected:
    // The frame header for a body of `length` bytes after the length field.
    virtual void PutHeader(std::uint8_t* at, std::uint16_t length) const;
    virtual size_t HeaderLength() const { return 4; }
    // Where the frame at the front of the buffer ends; 0 when it is not complete yet, and -1 when the
    // front of the buffer is not a frame (the caller skips to the next frame start).
    virtual long FrameEnd(const Bytes& buffer) const;
    virtual size_t NextFrameStart(const Bytes& buffer) const;
    // One whole frame; false when it is malformed and dropped.
    virtual bool TakeFrame(const std::uint8_t* frame, size_t total);
    bool TakeSegment(const std::uint8_t* frame, size_t total, size_t bodyAt);
    // One data segment into its link's message; the record is filled when the message is whole.
    enum class SegmentResult
    {
        kBad,       // malformed, or the message would pass what a data block holds
        kOutOfTurn, // a repeat, or a segment that is not the next one
        kPart,      // taken; more segments follow
        kWhole,     // taken; the record holds the message
    };
    SegmentResult ReassembleSegment(const std::uint8_t* frame, size_t total, size_t bodyAt,
                                    Received_Msg& record);

    std::deque<Received_Msg> m_received;
    std::uint8_t m_expected[3] = {1, 1, 1}; // 0xA2, 0xA1, 0xA3
    Bytes m_reassembly[3];
    Bytes m_buffer;
    int m_largestBody = 0;
};
