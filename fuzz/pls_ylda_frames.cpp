// Byte streams from a serial line, cut into reads at the fuzzer's choice, through the link's frame
// decoder. However the stream is cut, the decoder must find the same frames and drop the same ones,
// and every frame it gives must encode and decode back to itself.
#include "outside/pls_ylda/internal/pls_ylda_frame.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace velk::pls_ylda;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t piece = 1 + data[0];
    const std::uint8_t* stream = data + 1;
    const std::size_t length = size - 1;

    CFrameDecoder whole;
    std::vector<Frame> wholeFrames;
    whole.Feed(stream, length, wholeFrames);

    CFrameDecoder cut;
    std::vector<Frame> cutFrames;
    for (std::size_t at = 0; at < length; at += piece)
        cut.Feed(stream + at, at + piece <= length ? piece : length - at, cutFrames);

    if (cutFrames != wholeFrames)
        __builtin_trap();
    const FrameCounts& a = whole.Counts();
    const FrameCounts& b = cut.Counts();
    if (a.good != b.good || a.badCheck != b.badCheck || a.oversize != b.oversize || a.aborted != b.aborted ||
        a.skipped != b.skipped || a.good != wholeFrames.size())
        __builtin_trap();
    for (const Frame& frame : wholeFrames)
    {
        if (frame.data.size() > kMaxDataLength)
            __builtin_trap();
        const Bytes encoded = EncodeFrame(frame);
        CFrameDecoder again;
        std::vector<Frame> back;
        again.Feed(encoded.data(), encoded.size(), back);
        if (back.size() != 1 || !(back[0] == frame))
            __builtin_trap();
    }
    return 0;
}
