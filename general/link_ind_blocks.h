// The link indication blocks that both link libraries (the TCP/IP link and the serial/PCM link) post to
// their users' windows, so that one window procedure serves both carriers. Each block is a
// global-memory block; its handle goes in wParam (lParam 0) and the receiver locks, reads, unlocks
// and frees it. Fields are little-endian.
#pragma once

#include "platform/core/global_memory.h"
#include "platform/core/messages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace velk
{

// The layouts of the four blocks. A block is written and read byte by byte, little-endian whatever
// the host, so these say where each field lies and how large a block is; no block is cast to them.
struct EstablishIndBlock
{
    std::uint32_t messageId;
    std::uint32_t link;
};

struct ReleaseIndBlock
{
    std::uint32_t messageId;
    std::uint32_t link;
};

struct InfoIndBlock
{
    std::uint32_t messageId;
    std::uint32_t link;
    std::uint32_t kind;
    std::uint32_t code;
};

// The smallest data block; a longer PDU makes the block as long as it needs (up to kDataIndMaxLength).
struct DataIndBlock
{
    std::uint32_t messageId;
    std::uint32_t link;
    std::uint16_t length;
    unsigned char data[8002];
};

static_assert(sizeof(EstablishIndBlock) == 8 && sizeof(ReleaseIndBlock) == 8 && sizeof(InfoIndBlock) == 16 &&
                  sizeof(DataIndBlock) == 8012 && offsetof(DataIndBlock, data) == 10,
              "the blocks keep the sizes their receivers read");

constexpr SIZE_T kEstablishIndBlockSize = sizeof(EstablishIndBlock);
constexpr SIZE_T kReleaseIndBlockSize = sizeof(ReleaseIndBlock);
constexpr SIZE_T kInfoIndBlockSize = sizeof(InfoIndBlock);
constexpr SIZE_T kDataIndBlockSize = sizeof(DataIndBlock);
// What the block's 16-bit length can say: a station's reply of any length it can send arrives whole.
constexpr SIZE_T kDataIndMaxLength = 0xFFFF;
constexpr SIZE_T kDataIndHeader = offsetof(DataIndBlock, data);

// The station-protocol PDUs that carry the station password: 109 sets it, 111 verifies it. Neither
// the message layer nor either link writes their bytes into a dump, a log or any other file, and the
// links wipe their copies once the bytes are out.
inline bool IsPasswordPdu(const void* data, std::size_t length)
{
    if (data == nullptr || length == 0)
        return false;
    const unsigned char code = *static_cast<const unsigned char*>(data);
    return code == 109 || code == 111;
}

// The kinds of an information block.
constexpr std::uint32_t kInfoRemovalRequested = 0;
constexpr std::uint32_t kInfoConnectRejected = 1;

inline void PutLittle32(unsigned char* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline std::uint32_t GetLittle32(const unsigned char* at)
{
    return std::uint32_t(at[0]) | (std::uint32_t(at[1]) << 8) | (std::uint32_t(at[2]) << 16) |
           (std::uint32_t(at[3]) << 24);
}

// A decoded block, as a receiving window procedure reads it.
struct LinkIndication
{
    std::uint32_t messageId = 0;
    std::uint32_t link = 0;
    std::uint32_t kind = 0;              // information blocks
    std::uint32_t code = 0;              // information blocks
    std::uint16_t length = 0;            // data blocks
    const unsigned char* data = nullptr; // data blocks: valid while the block is locked
};

// Posts one block to the client window; a block that cannot be posted is freed here, so the caller
// never touches it again. A client that has not registered (no window) gets nothing.
inline bool SendMsgToClient(HWND client, UINT messageId, HGLOBAL block)
{
    if (client == nullptr || messageId == 0)
    {
        GlobalFree(block);
        return false;
    }
    return PostIndicationBlock(client, messageId, block) != FALSE;
}

// Builds a block of `size` bytes: the message id and link first, then `tail` (`tailLength` bytes).
inline HGLOBAL MakeLinkBlock(UINT flags, SIZE_T size, std::uint32_t messageId, std::uint32_t link,
                             const unsigned char* tail, SIZE_T tailLength)
{
    HGLOBAL block = GlobalAlloc(flags, size);
    if (block == nullptr)
        return nullptr;
    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    PutLittle32(bytes, messageId);
    PutLittle32(bytes + 4, link);
    if (tailLength > 0)
        std::memcpy(bytes + 8, tail, tailLength);
    GlobalUnlock(block);
    return block;
}

inline bool PostEstablishInd(HWND client, UINT messageId, std::uint32_t link)
{
    return SendMsgToClient(
        client, messageId,
        MakeLinkBlock(GMEM_FIXED | GMEM_DDESHARE, kEstablishIndBlockSize, messageId, link, nullptr, 0));
}

inline bool PostReleaseInd(HWND client, UINT messageId, std::uint32_t link)
{
    return SendMsgToClient(
        client, messageId,
        MakeLinkBlock(GMEM_FIXED | GMEM_DDESHARE, kReleaseIndBlockSize, messageId, link, nullptr, 0));
}

inline bool PostInfoInd(HWND client, UINT messageId, std::uint32_t link, std::uint32_t kind,
                        std::uint32_t code)
{
    unsigned char tail[8];
    PutLittle32(tail, kind);
    PutLittle32(tail + 4, code);
    return SendMsgToClient(
        client, messageId,
        MakeLinkBlock(GMEM_FIXED | GMEM_DDESHARE, kInfoIndBlockSize, messageId, link, tail, 8));
}

// Data longer than the block holds is refused (false, nothing posted).
inline bool PostDataInd(HWND client, UINT messageId, std::uint32_t link, const unsigned char* data,
                        SIZE_T length)
{
    if (length > kDataIndMaxLength)
        return false;
    std::vector<unsigned char> tail(length + 2);
    tail[0] = static_cast<unsigned char>(length & 0xFF);
    tail[1] = static_cast<unsigned char>(length >> 8);
    if (length > 0)
        std::memcpy(tail.data() + 2, data, length);
    const SIZE_T size = std::max(kDataIndBlockSize, kDataIndHeader + length);
    return SendMsgToClient(
        client, messageId,
        MakeLinkBlock(GMEM_MOVEABLE | GMEM_DDESHARE, size, messageId, link, tail.data(), tail.size()));
}

// Reads a block that a window procedure received; false when the handle is not a block of these kinds.
inline bool ReadLinkIndication(const unsigned char* bytes, SIZE_T size, LinkIndication& out)
{
    if (bytes == nullptr || size < 8)
        return false;
    out.messageId = GetLittle32(bytes);
    out.link = GetLittle32(bytes + 4);
    if (size >= kInfoIndBlockSize && size < kDataIndBlockSize)
    {
        out.kind = GetLittle32(bytes + 8);
        out.code = GetLittle32(bytes + 12);
    }
    if (size >= kDataIndBlockSize)
    {
        out.length = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
        if (out.length > size - kDataIndHeader)
            return false;
        out.data = bytes + 10;
    }
    return true;
}

// A received block for the life of a scope: locked and read when made, unlocked and freed when it
// goes, however the window procedure leaves. `bytes` is null when the handle could not be locked;
// `valid` is false when the block is not one of these kinds (too short, or a data length beyond it).
struct LockedLinkIndication
{
    explicit LockedLinkIndication(WPARAM wParam)
        : handle(reinterpret_cast<HGLOBAL>(wParam)),
          bytes(static_cast<const unsigned char*>(GlobalLock(handle)))
    {
        valid = bytes != nullptr && ReadLinkIndication(bytes, GlobalSize(handle), ind);
    }
    ~LockedLinkIndication()
    {
        if (bytes)
            GlobalUnlock(handle);
        GlobalFree(handle);
    }
    LockedLinkIndication(const LockedLinkIndication&) = delete;
    LockedLinkIndication& operator=(const LockedLinkIndication&) = delete;

    HGLOBAL handle;
    const unsigned char* bytes;
    LinkIndication ind;
    bool valid = false;
};

} // namespace velk
