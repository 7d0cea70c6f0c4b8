/*
 * Checks the handle-based global memory: GlobalAlloc, lock, unlock, size and free, including
 * handles that are stale or were not given out. The tests compare GlobalBlockCount with its value
 * at their start, so a leaked block shows up. One test hands blocks from a sending thread to a
 * receiver through the message queue, and another lets two threads free the same handle at once.
 */
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{

TEST(GlobalMemory, BlockLocksUnlocksAndIsRefusedOnceFreed)
{
    // Blocks left by others may exist already, so later counts are compared with this one and not
    // with zero.
    const std::size_t before = velk::GlobalBlockCount();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 8012);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(GlobalSize(block), 8012u);
    EXPECT_EQ(velk::GlobalBlockCount(), before + 1);

    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 8012; ++i)
        ASSERT_EQ(bytes[i], 0) << "a new block starts zeroed";
    std::memset(bytes, 0x5A, 8012);
    // Locked twice: the first unlock leaves it locked, the second unlocks, a third is refused.
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_TRUE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_FALSE(GlobalUnlock(block));
    // The last byte still holds the pattern, so the content survived the block being fully
    // unlocked and locked again.
    EXPECT_EQ(static_cast<unsigned char*>(GlobalLock(block))[8011], 0x5A);
    GlobalUnlock(block);

    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(velk::GlobalBlockCount(), before);
    // Freed: every later call is refused, a second free answers the handle back.
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_FALSE(GlobalUnlock(block));
    EXPECT_EQ(GlobalSize(block), 0u);
    EXPECT_EQ(GlobalFree(block), block);

    // A handle that was never allocated is refused the same way; null is nothing to free.
    HGLOBAL forged = reinterpret_cast<HGLOBAL>(static_cast<std::uintptr_t>(0xdead0));
    EXPECT_EQ(GlobalLock(forged), nullptr);
    EXPECT_EQ(GlobalFree(forged), forged);
    EXPECT_EQ(GlobalFree(nullptr), nullptr);
}

TEST(GlobalMemory, ZeroSizedAndFixedBlocksStillLock)
{
    HGLOBAL empty = GlobalAlloc(GHND, 0);
    HGLOBAL fixed = GlobalAlloc(GMEM_FIXED | GMEM_DDESHARE, 8);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    // A block of no bytes still gives an address, so a null from GlobalLock can be read as a
    // refused handle.
    EXPECT_NE(GlobalLock(empty), nullptr);
    EXPECT_NE(GlobalLock(fixed), reinterpret_cast<void*>(fixed)) << "a handle is never the block's address";
    EXPECT_EQ(GlobalFree(empty), nullptr);
    EXPECT_EQ(GlobalFree(fixed), nullptr);
}

// The link libraries' road: blocks filled on one thread, posted, read and freed on the receiver's.
TEST(GlobalMemory, BlocksPostedBetweenThreadsAreReadAndFreedByTheReceiver)
{
    // A message left in this thread's queue would be counted below as one of the 200 blocks.
    velk::ResetMessageCore();
    const std::size_t before = velk::GlobalBlockCount();
    // Must be asked on this thread; inside the lambda the call would give the sender's own id.
    const DWORD receiver = GetCurrentThreadId();
    constexpr int kBlocks = 200;
    std::thread sender(
        [receiver]
        {
            for (int i = 0; i < kBlocks; ++i)
            {
                HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 16);
                auto* fields = static_cast<std::uint32_t*>(GlobalLock(block));
                fields[0] = 0xC001;
                fields[1] = static_cast<std::uint32_t>(i);
                GlobalUnlock(block);
                // With the post the block passes to the receiver, which may free it at once, so
                // the sender does not touch it again.
                PostThreadMessage(receiver, WM_APP, reinterpret_cast<WPARAM>(block), 0);
            }
        });
    int received = 0;
    bool inOrder = true;
    MSG msg;
    while (received < kBlocks && GetMessage(&msg, nullptr, 0, 0))
    {
        HGLOBAL block = reinterpret_cast<HGLOBAL>(msg.wParam);
        const auto* fields = static_cast<const std::uint32_t*>(GlobalLock(block));
        ASSERT_NE(fields, nullptr);
        // One sender's posts arrive in the order they were made, so the number written into a
        // block equals the count of blocks received before it.
        inOrder = inOrder && fields[0] == 0xC001 && fields[1] == static_cast<std::uint32_t>(received);
        GlobalUnlock(block);
        EXPECT_EQ(GlobalFree(block), nullptr);
        ++received;
    }
    sender.join();
    EXPECT_TRUE(inOrder);
    // Back at the first count: each of the 200 blocks was freed by the receiver.
    EXPECT_EQ(velk::GlobalBlockCount(), before);
    velk::ResetMessageCore();
}

TEST(GlobalMemory, OnlyOneOfTwoRacingFreesSucceeds)
{
    // The overlap of the two frees depends on timing, so it is tried many times with a fresh
    // block.
    for (int round = 0; round < 200; ++round)
    {
        HGLOBAL block = GlobalAlloc(GHND, 64);
        std::atomic<int> freed{0};
        auto freeIt = [&]
        {
            // Null means that this call freed the block; the loser gets the handle back, so the
            // counter ends at exactly 1.
            if (GlobalFree(block) == nullptr)
                ++freed;
        };
        std::thread a(freeIt);
        std::thread b(freeIt);
        a.join();
        b.join();
        ASSERT_EQ(freed.load(), 1);
    }
}

} // namespace
