#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/internal/rvelk_ip_message.h"
#include "rvelk_ip/internal/rvelk_socket.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

Bytes Confirm(std::uint8_t reference, std::uint8_t segmentSize, std::uint8_t result)
{
    return {0xAB, 0x82, 0x00, 0x04, 0x01, reference, segmentSize, result};
}

// One data frame: link byte, index, count and the segment's bytes.
Bytes Segment(std::uint8_t link, std::uint8_t index, std::uint8_t count, const std::string& data)
{
    const size_t length = data.size();
    Bytes frame = {
        0xAB,  0x82, static_cast<std::uint8_t>((length + 6) >> 8), static_cast<std::uint8_t>(length + 6),
        0x04,  link, static_cast<std::uint8_t>((length + 2) >> 8), static_cast<std::uint8_t>(length + 2),
        index, count};
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

int Add(CRVELK_IP_Message& framing, const Bytes& bytes)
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

std::string Text(const Bytes& b)
{
    return std::string(b.begin(), b.end());
}

} // namespace

TEST(RvelkIpMessageTest, ConnectRequestEncodesTheMoIndexAndPassword)
{
    CRVELK_IP_Message framing;
    const Bytes request = framing.GetConnectMessage("2A000800", "secret", 0, 0);
    const Bytes expected = {0xAB, 0x82, 0x00, 0x17, 0x00, 0x00, 2, 10, 0x00, 0x08, 0, 6, 's', 'e',
                            'c',  'r',  'e',  't',  0,    0,    0, 0,  0,    0,    0, 0, 0};
    EXPECT_EQ(request, expected);
    const Bytes other = framing.GetConnectMessage("3B123499", "", 7, 0);
    ASSERT_EQ(other.size(), 27u);
    EXPECT_EQ(other[5], 7);
    EXPECT_EQ(other[6], 3);
    EXPECT_EQ(other[7], 1);
    EXPECT_EQ((other[8] << 8) | other[9], 1234);
    EXPECT_EQ(other[10], 99);
    EXPECT_TRUE(framing.GetConnectMessage("2A00080", "pw", 0, 0).empty());
    EXPECT_TRUE(framing.GetConnectMessage("2A000800", "0123456789abcdef", 0, 0).empty());
    EXPECT_EQ(framing.GetConnectMessage("2A000800", "0123456789abcde", 0, 0).size(), 27u);

    EXPECT_EQ(framing.GetHeartbeatAckMsg(), (Bytes{0xAB, 0x82, 0x00, 0x01, 0x07}));
    EXPECT_EQ(framing.GetRemovalConfirmMsg(), (Bytes{0xAB, 0x82, 0x00, 0x01, 0x03}));
    std::uint8_t disconnect[6];
    framing.GetDisconnectMsg(disconnect, 129);
    EXPECT_EQ(Bytes(disconnect, disconnect + 6), (Bytes{0xAB, 0x82, 0x00, 0x02, 0x02, 129}));
}

TEST(RvelkIpMessageTest, ControlFramesAndTheirSizes)
{
    CRVELK_IP_Message framing;
    std::uint8_t header[5];
    EXPECT_FALSE(framing.GetTransferDataMsg(header, 7)); // no confirm yet
    EXPECT_EQ(Add(framing, Confirm(5, 255, 0)), 1);
    EXPECT_TRUE(framing.GetTransferDataMsg(header, 258));
    EXPECT_EQ(Bytes(header, header + 5), (Bytes{0xAB, 0x82, 0x01, 0x02, 0x04}));
    EXPECT_FALSE(framing.GetTransferDataMsg(header, 259));
    Received_Msg confirm = framing.GetNextMessage();
    EXPECT_EQ(confirm.type, CONNECT_DEFINITION_CONFIRM);
    EXPECT_EQ(confirm.reference, 5);
    EXPECT_EQ(confirm.segmentSize, 255);

    // A confirm with length field 5 is dropped; a removal request, a heartbeat and a confirm of the
    // removal in one call give three records; type 5 is dropped without effect.
    EXPECT_EQ(Add(framing, {0xAB, 0x82, 0x00, 0x05, 0x01, 1, 2, 3, 4}), 0);
    EXPECT_FALSE(framing.MessageExist());
    EXPECT_EQ(Add(framing, Join({{0xAB, 0x82, 0x00, 0x02, 0x02, 42},
                                 {0xAB, 0x82, 0x00, 0x01, 0x06},
                                 {0xAB, 0x82, 0x00, 0x01, 0x05},
                                 {0xAB, 0x82, 0x00, 0x01, 0x03}})),
              1);
    EXPECT_EQ(framing.GetNextMessage().reason, 42);
    EXPECT_EQ(framing.GetNextMessage().type, HEARTBEAT);
    EXPECT_EQ(framing.GetNextMessage().type, CONNECT_REMOVAL_CONFIRM);
    EXPECT_EQ(framing.GetNextMessage().type, NO_MESSAGE);

    // Half a frame waits for the rest.
    const Bytes removal = {0xAB, 0x82, 0x00, 0x02, 0x02, 7};
    EXPECT_EQ(Add(framing, Bytes(removal.begin(), removal.begin() + 3)), 1);
    EXPECT_FALSE(framing.MessageExist());
    EXPECT_EQ(Add(framing, Bytes(removal.begin() + 3, removal.end())), 1);
    EXPECT_EQ(framing.GetNextMessage().reason, 7);

    // Bytes that are no frame are skipped to the next frame, which still counts.
    EXPECT_EQ(Add(framing, Join({{0x01, 0x02, 0xAB, 0x00}, removal})), 0);
    EXPECT_EQ(framing.GetNextMessage().reason, 7);
}

TEST(RvelkIpMessageTest, SegmentsReassemblePerLink)
{
    CRVELK_IP_Message framing;
    // Three segments with a repeat of the second; a restart in the middle throws the partial message away.
    Add(framing, Join({Segment(0xA2, 0, 3, "abc"), Segment(0xA2, 1, 3, "def"), Segment(0xA2, 1, 3, "XXX")}));
    EXPECT_FALSE(framing.MessageExist());
    Add(framing, Segment(0xA2, 2, 3, "ghi"));
    Received_Msg message = framing.GetNextMessage();
    EXPECT_EQ(message.type, TRANSFER_DATA);
    EXPECT_EQ(message.linkByte, 0xA2);
    EXPECT_EQ(Text(message.data), "abcdefghi");

    Add(framing, Join({Segment(0xA2, 0, 2, "old"), Segment(0xA2, 0, 2, "new"), Segment(0xA2, 1, 2, "!")}));
    EXPECT_EQ(Text(framing.GetNextMessage().data), "new!");

    // Two links interleave; any other link byte reassembles as 0xA3.
    Add(framing, Join({Segment(0xA1, 0, 2, "q1"), Segment(0xA2, 0, 2, "s1"), Segment(0x55, 0, 1, "other"),
                       Segment(0xA2, 1, 2, "s2"), Segment(0xA1, 1, 2, "q2")}));
    message = framing.GetNextMessage();
    EXPECT_EQ(message.linkByte, 0xA3);
    EXPECT_EQ(Text(message.data), "other");
    message = framing.GetNextMessage();
    EXPECT_EQ(message.linkByte, 0xA2);
    EXPECT_EQ(Text(message.data), "s1s2");
    message = framing.GetNextMessage();
    EXPECT_EQ(message.linkByte, 0xA1);
    EXPECT_EQ(Text(message.data), "q1q2");

    // A segment whose length runs past its frame, and frames outside the sizes taken, are dropped.
    Bytes lying = Segment(0xA2, 0, 1, "abc");
    lying[7] = 9;
    EXPECT_EQ(Add(framing, lying), 0);
    EXPECT_EQ(Add(framing, Segment(0xA2, 0, 1, std::string(241, 'x'))), 0);
    EXPECT_FALSE(framing.MessageExist());
    EXPECT_EQ(Add(framing, Segment(0xA2, 0, 1, std::string(240, 'x'))), 1);
    EXPECT_EQ(framing.GetNextMessage().data.size(), 240u);

    // The longest message the segment count allows (255 segments) arrives whole; so does the next one.
    Bytes many;
    for (int i = 0; i < 255; ++i)
    {
        const Bytes s = Segment(0xA1, static_cast<std::uint8_t>(i), 255, std::string(240, 'y'));
        many.insert(many.end(), s.begin(), s.end());
    }
    EXPECT_EQ(Add(framing, many), 1);
    EXPECT_EQ(framing.GetNextMessage().data, Bytes(255 * 240, 'y'));
    Add(framing, Segment(0xA1, 0, 1, "after"));
    EXPECT_EQ(Text(framing.GetNextMessage().data), "after");

    Add(framing, Segment(0xA2, 0, 2, "part"));
    framing.Reset();
    Add(framing, Segment(0xA2, 1, 2, "rest"));
    EXPECT_FALSE(framing.MessageExist());
}

TEST(RvelkIpSplitterTest, DirectFramesByLength)
{
    const Bytes request = CRVELK_IP_Message().GetConnectMessage("2A000800", "pw", 0, 0);
    const Bytes heartbeat = {0xAB, 0x82, 0x00, 0x01, 0x06};
    CFrameSplitter splitter(false);
    std::vector<Bytes> frames;
    auto take = [&](const Bytes& f) { frames.push_back(f); };

    // 10 + 17 bytes, 3 bytes then the rest, two frames in one read.
    splitter.Split(request.data(), 10, take);
    EXPECT_TRUE(frames.empty());
    splitter.Split(request.data() + 10, 17, take);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], request);
    splitter.Split(heartbeat.data(), 3, take);
    EXPECT_EQ(splitter.Carried(), 3u);
    const Bytes both = Join({Bytes(heartbeat.begin() + 3, heartbeat.end()), request});
    splitter.Split(both.data(), both.size(), take);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], heartbeat);
    EXPECT_EQ(frames[2], request);

    // Garbage before a frame is dropped; the frame still comes through.
    const Bytes noisy = Join({{0x00, 0xAB, 0x11, 0x22}, heartbeat});
    EXPECT_FALSE(splitter.Split(noisy.data(), noisy.size(), take));
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[3], heartbeat);
    EXPECT_EQ(splitter.Carried(), 0u);
}

TEST(RvelkIpSplitterTest, TunnelFramesByLength)
{
    CFrameSplitter splitter(true);
    std::vector<Bytes> frames;
    auto take = [&](const Bytes& f) { frames.push_back(f); };
    Bytes frame = {0x00, 0x17};
    frame.resize(27, 0x5A);
    splitter.Split(frame.data(), 1, take);
    splitter.Split(frame.data() + 1, 26, take);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], frame);
    splitter.Split(frame.data(), 10, take);
    splitter.Split(frame.data() + 10, 17, take);
    EXPECT_EQ(frames.size(), 2u);

    Bytes big = {0x01, 0x00};
    big.resize(260, 1);
    splitter.Split(big.data(), 259, take);
    EXPECT_EQ(frames.size(), 2u);
    splitter.Split(big.data() + 259, 1, take);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].size(), 260u);
}

TEST(RvelkIpSocketTest, DumpLinesHideThePassword)
{
    std::vector<std::uint8_t> bytes(45);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i);
    const std::vector<CString> lines = CRVELK_Socket::DumpLines(bytes.data(), bytes.size());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_STREQ(lines[0], "[ 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 ]");
    EXPECT_STREQ(lines[2], "[ 40 41 42 43 44 ];");

    const Bytes request = CRVELK_IP_Message().GetConnectMessage("2A000800", "secret", 0, 0);
    const std::vector<CString> masked = CRVELK_Socket::DumpLines(request.data(), request.size(), {{11, 16}});
    ASSERT_EQ(masked.size(), 2u);
    EXPECT_STREQ(masked[0], "[ 171 130 0 23 0 0 2 10 0 8 0 0 0 0 0 0 0 0 0 0 ]");
    EXPECT_STREQ(masked[1], "[ 0 0 0 0 0 0 0 ];");
}

TEST(RvelkIpTrafficTest, RateLine)
{
    EXPECT_STREQ(velk::rvelk_ip::TrafficLine(12345, 10000),
                 "  ;  12345  ;  bytes    ;    9.876 ;  kbps \r\n");
    EXPECT_STREQ(velk::rvelk_ip::TrafficLine(7, 1000), "  ;      7  ;  bytes    ;    0.056 ;  kbps \r\n");
}
