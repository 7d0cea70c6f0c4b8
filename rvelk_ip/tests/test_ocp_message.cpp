#include "rvelk_ip/internal/ocp_message.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

int Add(COCP_Message& framing, const Bytes& bytes)
{
    return framing.AddData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes OpenResult(std::uint16_t status)
{
    return {0x00,
            0x02,
            OCP_CONNECT_CNF,
            0x00,
            static_cast<std::uint8_t>(status >> 8),
            static_cast<std::uint8_t>(status & 0xFF)};
}

Bytes Indication(std::initializer_list<std::uint8_t> message)
{
    Bytes frame = {0x00, static_cast<std::uint8_t>(message.size()), OCP_DATA_IND, 0x00};
    frame.insert(frame.end(), message);
    return frame;
}

Bytes Segment(std::uint8_t link, std::uint8_t index, std::uint8_t count, const std::string& data)
{
    const size_t n = data.size();
    Bytes frame = {static_cast<std::uint8_t>((n + 6) >> 8),
                   static_cast<std::uint8_t>(n + 6),
                   OCP_DATA_IND,
                   0x00,
                   0x04,
                   link,
                   static_cast<std::uint8_t>((n + 2) >> 8),
                   static_cast<std::uint8_t>(n + 2),
                   index,
                   count};
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

} // namespace

TEST(OcpMessageTest, FramesOfTheTunnel)
{
    COCP_Message framing;
    EXPECT_TRUE(framing.isOCPMsg());
    EXPECT_EQ(framing.GetConnectMessage("2A000800", "pw", 0, 3002),
              (Bytes{0x00, 0x02, 0x0E, 0x00, 0x0B, 0xBA}));
    EXPECT_EQ(framing.GetHeartbeatAckMsg(), (Bytes{0x00, 0x01, 0x09, 0x00, 0x07}));
    EXPECT_EQ(framing.GetRemovalConfirmMsg(), (Bytes{0x00, 0x01, 0x09, 0x00, 0x03}));

    // The open result with status 0 and the confirm in one call: two records in that order.
    EXPECT_EQ(Add(framing, Join({OpenResult(0), Indication({0x01, 7, 255, 0})})), 1);
    Received_Msg open = framing.GetNextMessage();
    EXPECT_EQ(open.type, TUNNEL_OPEN_RESULT);
    EXPECT_EQ(open.status, 0);
    EXPECT_EQ(framing.GetNextMessage().segmentSize, 255);
    const Bytes request = framing.GetConnectMessage("2A000800", "pw", 7, 3002);
    ASSERT_EQ(request.size(), 27u);
    EXPECT_EQ(Bytes(request.begin(), request.begin() + 6), (Bytes{0x00, 0x17, 0x09, 0x00, 0x00, 7}));
    EXPECT_TRUE(framing.GetConnectMessage("2A0008", "pw", 7, 3002).empty());

    std::uint8_t header[5];
    EXPECT_TRUE(framing.GetTransferDataMsg(header, 258));
    EXPECT_EQ(Bytes(header, header + 5), (Bytes{0x01, 0x02, 0x09, 0x00, 0x04}));
    EXPECT_FALSE(framing.GetTransferDataMsg(header, 259));

    // A removal request built: the next connect opens the tunnel again.
    std::uint8_t removal[6];
    framing.GetDisconnectMsg(removal, 129);
    EXPECT_EQ(Bytes(removal, removal + 6), (Bytes{0x00, 0x02, 0x09, 0x00, 0x02, 129}));
    EXPECT_EQ(framing.GetConnectMessage("2A000800", "pw", 7, 3002).size(), 6u);

    // A refused open keeps the flag and brings the status.
    COCP_Message refused;
    Add(refused, OpenResult(10061));
    EXPECT_TRUE(refused.OpenConfirmed());
    EXPECT_EQ(refused.GetNextMessage().status, 10061);
}

TEST(OcpMessageTest, StrictParsing)
{
    COCP_Message framing;
    // Data before any confirm is over the size limit of 8.
    EXPECT_EQ(Add(framing, Segment(0xA2, 0, 1, "early")), 0);
    EXPECT_FALSE(framing.MessageExist());
    Add(framing, Indication({0x01, 1, 100, 0}));
    framing.GetNextMessage();

    // An unknown primitive ends the call: what follows it is removed unread.
    Bytes unknown = {0x00, 0x01, 0x07, 0x00, 0x06};
    EXPECT_EQ(Add(framing, Join({unknown, Indication({0x06})})), 0);
    EXPECT_FALSE(framing.MessageExist());
    EXPECT_EQ(Add(framing, Indication({0x06})), 1);
    EXPECT_EQ(framing.GetNextMessage().type, HEARTBEAT);

    // Wrong sizes, an unknown type and an out-of-order segment.
    EXPECT_EQ(Add(framing, Indication({0x01, 1, 2})), 0);
    EXPECT_EQ(Add(framing, Indication({0x09})), 0);
    EXPECT_EQ(Add(framing,
                  Join({Segment(0xA2, 0, 2, "one"), Segment(0xA2, 0, 2, "one"), Segment(0xA2, 1, 2, "two")})),
              1);
    const Received_Msg restarted = framing.GetNextMessage();
    EXPECT_EQ(std::string(restarted.data.begin(), restarted.data.end()), "onetwo");
    EXPECT_EQ(Add(framing, Join({Segment(0xA1, 0, 3, "a"), Segment(0xA1, 2, 3, "c")})), 0);

    // Two segments of one message; a length field of 0x01 0x00 is 256 bytes after the header.
    COCP_Message data;
    Add(data, Indication({0x01, 1, 255, 0}));
    data.GetNextMessage();
    EXPECT_EQ(Add(data, Join({Segment(0xA2, 0, 2, "hello "), Segment(0xA2, 1, 2, "tunnel")})), 1);
    const Received_Msg message = data.GetNextMessage();
    EXPECT_EQ(message.linkByte, 0xA2);
    EXPECT_EQ(std::string(message.data.begin(), message.data.end()), "hello tunnel");
    Bytes big = {0x01, 0x00, OCP_DATA_IND, 0x00};
    big.resize(259, 0);
    EXPECT_EQ(Add(data, big), 1);
    EXPECT_FALSE(data.MessageExist());
    big.push_back(0x06);
    EXPECT_EQ(Add(data, big), 0); // the whole frame now, with type 0 of the wrong size
}
