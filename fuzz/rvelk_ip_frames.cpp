// Byte streams from a controller, cut at the fuzzer's choice, through the link socket's splitter and the
// framing's reassembly, on both routes.
#include "rvelk_ip/internal/rvelk_ip_message.h"
#include "rvelk_ip/internal/rvelk_socket.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the route and how the rest is cut into reads.
    const bool tunnel = (data[0] & 1) != 0;
    const std::size_t chunk = 1 + (data[0] >> 1);
    CFrameSplitter splitter(tunnel);
    CRVELK_IP_Message framing;
    framing.AddData("\xAB\x82\x00\x04\x01\x00\xFF\x00", 8); // a confirm, so data frames are taken
    for (std::size_t at = 1; at < size; at += chunk)
    {
        const std::size_t length = at + chunk <= size ? chunk : size - at;
        splitter.Split(data + at, length,
                       [&](const Bytes& frame) {
                           framing.AddData(reinterpret_cast<const char*>(frame.data()),
                                           static_cast<int>(frame.size()));
                       });
        // The raw stream goes to the framing too: it must take any bytes whatever their cut.
        framing.AddData(reinterpret_cast<const char*>(data + at), static_cast<int>(length));
        while (framing.MessageExist())
        {
            const Received_Msg message = framing.GetNextMessage();
            if (message.data.size() > CRVELK_IP_Message::kMaxReceivedMessage)
                __builtin_trap();
        }
    }
    if (splitter.Carried() > CFrameSplitter::kMaxFrame + 0xFFFF)
        __builtin_trap();
    return 0;
}
