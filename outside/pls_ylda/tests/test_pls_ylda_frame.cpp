/*
 * Checks the frame codec on byte vectors alone, without a line. Encoding is held against fixed
 * bytes, then frames are sent through encoder and decoder, cut at each position and damaged in
 * several ways. The decoder's counters tell why a frame was lost, and a good frame after the
 * damage shows that decoding has recovered.
 */
#include "outside/pls_ylda/internal/pls_ylda_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace velk::pls_ylda;

// The decoder is the caller's, so its state and counters carry over from one call to the next.
std::vector<Frame> Decode(CFrameDecoder& decoder, const Bytes& bytes)
{
    std::vector<Frame> frames;
    decoder.Feed(bytes.data(), bytes.size(), frames);
    return frames;
}

Bytes Concat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace

TEST(PlsYldaFrame, CheckAndStuffingAreTheHdlcOnes)
{
    const std::string check = "123456789";
    // 0x906E is the published check value of CRC-16/X-25 for these nine digits. Fcs16 returns the
    // uncomplemented value, hence the inversion.
    EXPECT_EQ(static_cast<std::uint16_t>(~Fcs16(reinterpret_cast<const std::uint8_t*>(check.data()), 9)),
              0x906E);
    // Flag and escape in the data are stuffed; the check goes low byte first.
    const Bytes data = {0x7E, 0x7D, 0x11};
    EXPECT_EQ(EncodeFrame(1, kData, data.data(), data.size()),
              (Bytes{0x7E, 0x01, 0x03, 0x7D, 0x5E, 0x7D, 0x5D, 0x11, 0x89, 0x30, 0x7E}));
    EXPECT_TRUE(EncodeFrame(0, kData, nullptr, 1).empty());
}

TEST(PlsYldaFrame, EveryFrameComesBackWhole)
{
    Bytes allValues;
    for (int i = 0; i < 256; ++i)
        allValues.push_back(static_cast<std::uint8_t>(i));
    // The third case puts the flag and escape values into the link and type bytes, which need
    // stuffing as well. The fourth is the longest a frame can get on the line, with all its data
    // bytes doubled.
    const std::vector<Frame> cases = {
        {0, kOpen, {}},
        {1, kData, allValues},
        {kFlag, kEscape, {kFlag, kFlag, kEscape}},
        {0, kData, Bytes(kMaxDataLength, kFlag)},
        {1, kData, Bytes(kMaxDataLength, 0x41)},
    };
    for (const Frame& frame : cases)
    {
        CFrameDecoder decoder;
        const std::vector<Frame> got = Decode(decoder, EncodeFrame(frame));
        ASSERT_EQ(got.size(), 1u) << frame.data.size();
        EXPECT_EQ(got[0], frame);
        EXPECT_EQ(decoder.Counts().Dropped(), 0u);
    }
    // allValues holds only 256 bytes; the length is refused before any of them is read.
    EXPECT_TRUE(EncodeFrame(0, kData, allValues.data(), kMaxDataLength + 1).empty());
}

// Every cut of a frame: the part alone gives nothing, closed by a flag it is dropped, and the same
// bytes fed in two reads at any cut give the frame.
TEST(PlsYldaFrame, TruncationSweep)
{
    const Frame frame{1, kData, {0x10, 0x7E, 0x20, 0x7D, 0x30, 0x00, 0xFF}};
    const Bytes encoded = EncodeFrame(frame);
    const Bytes next = EncodeFrame(0, kCloseAck, nullptr, 0);
    // Stops short of the closing flag, so the part alone is never a whole frame.
    for (std::size_t cut = 0; cut + 1 < encoded.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        const Bytes part(encoded.begin(), encoded.begin() + static_cast<long>(cut));
        CFrameDecoder decoder;
        EXPECT_TRUE(Decode(decoder, part).empty());
        EXPECT_TRUE(Decode(decoder, {kFlag}).empty());
        // Only a frame with a byte after its opening flag is a damaged frame; the rest is idle fill.
        EXPECT_EQ(decoder.Counts().Dropped(), cut >= 2 ? 1u : 0u);
        const std::vector<Frame> after = Decode(decoder, next);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].type, kCloseAck);

        // Some cuts fall between an escape and its byte: the encoding starts 7E 01 03 10 7D 5E, so
        // at cut 5 the first read ends on 7D and the decoder must remember it.
        CFrameDecoder split;
        std::vector<Frame> frames;
        split.Feed(encoded.data(), cut, frames);
        split.Feed(encoded.data() + cut, encoded.size() - cut, frames);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0], frame);
    }
}

TEST(PlsYldaFrame, DamagedFramesAreDroppedAndTheNextIsTaken)
{
    const Frame first{0, kData, {1, 2, 3, 4}};
    const Frame second{1, kData, {5, 6}};
    Bytes corrupt = EncodeFrame(first);
    // Turns the data byte 2 into 3, which is neither flag nor escape, so that only the check can
    // notice.
    corrupt[4] ^= 0x01;
    Bytes aborted = EncodeFrame(first);
    // Puts an escape directly before the closing flag, which is how a frame is aborted.
    aborted.insert(aborted.end() - 1, kEscape);
    Bytes oversize = {kFlag, 0, kData};
    // With link and type in front this is two bytes over the limit: the first extra byte trips the
    // oversize count, the second is skipped as noise.
    oversize.insert(oversize.end(), kMaxFrameLength, 0x55);
    oversize.push_back(kFlag);

    struct Case
    {
        const char* name;
        Bytes bytes;
        std::uint64_t FrameCounts::*counter;
    };
    // The three bytes of the short case cannot hold link, type and check, and are counted with the
    // bad checks.
    const Case cases[] = {
        {"bad check", corrupt, &FrameCounts::badCheck},
        {"too short", {kFlag, 0x01, 0x02, 0x03, kFlag}, &FrameCounts::badCheck},
        {"aborted", aborted, &FrameCounts::aborted},
        {"oversize", oversize, &FrameCounts::oversize},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFrameDecoder decoder;
        const std::vector<Frame> got = Decode(decoder, Concat(c.bytes, EncodeFrame(second)));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], second);
        EXPECT_EQ(decoder.Counts().*c.counter, 1u);
        EXPECT_EQ(decoder.Counts().Dropped(), 1u);
    }

    // Noise before the first flag is skipped; two frames may share one flag; idle flags are no fault.
    CFrameDecoder decoder;
    Bytes stream = {0x00, 0x55, 0xAA};
    Bytes a = EncodeFrame(first);
    // Without its own closing flag, the first frame is ended by the first of the three flags added
    // next.
    a.pop_back();
    stream = Concat(Concat(stream, a), Bytes{kFlag, kFlag, kFlag});
    stream = Concat(stream, EncodeFrame(second));
    const std::vector<Frame> got = Decode(decoder, stream);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], first);
    EXPECT_EQ(got[1], second);
    EXPECT_EQ(decoder.Counts().skipped, 3u);
    EXPECT_EQ(decoder.Counts().Dropped(), 0u);
}
