/*
 * Checks the storage allocator by address arithmetic: StorageNew with a null base opens a zeroed
 * buffer, and with that buffer's base it hands out the next bytes and moves the free position
 * forward. Each buffer holds MAX_TOTAL_KOLM_DB_SIZE bytes, and the number of open buffers is
 * limited as well. A refused request returns null, and the tests look for the failed check in the
 * log.
 */
#include "kolm/dbh/storage.h"

#include "dbh_test_support.h"

#include <algorithm>

namespace
{

class Storage : public DbhTest
{
};

TEST_F(Storage, SlotsGrowByBumpAllocationFromZeroedBuffers)
{
    BYTE* base = StorageNew(nullptr, 0);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(StorageGetNextFreePos(base), base);
    EXPECT_TRUE(std::all_of(base, base + MAX_TOTAL_KOLM_DB_SIZE, [](BYTE b) { return b == 0; }));
    EXPECT_EQ(StorageNew(base, 3), base);
    EXPECT_EQ(StorageNew(base, 5), base + 3);
    EXPECT_EQ(StorageGetNextFreePos(base), base + 8);
    EXPECT_EQ(GetIDB_No(base), 0);

    base[0] = 0x55;
    StorageFree(base);
    BYTE* again = StorageNew(nullptr, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], 0) << "a freed slot comes back zero-filled";
    StorageFree(nullptr);
}

TEST_F(Storage, TheLimitHoldsExactlyAndCannotWrap)
{
    BYTE* base = StorageNew(nullptr, MAX_TOTAL_KOLM_DB_SIZE);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(StorageNew(base, 1), nullptr);
    EXPECT_TRUE(LogHas("Check failed : (g_memory_used[idb_no] + length) <= MAX_TOTAL_KOLM_DB_SIZE"));
    EXPECT_EQ(StorageGetNextFreePos(base), base + MAX_TOTAL_KOLM_DB_SIZE);

    // Sixteen used bytes set up the wrap case: 16 + 0xFFFFFFF8 is 8 in 32 bits, which would pass
    // the limit check.
    BYTE* second = StorageNew(nullptr, 16);
    ASSERT_NE(second, nullptr);
    // A length that would wrap a 32-bit sum is refused like any other that does not fit.
    EXPECT_EQ(StorageNew(second, 0xFFFFFFF8u), nullptr);
    EXPECT_EQ(StorageGetNextFreePos(second), second + 16);
    EXPECT_EQ(GetErrorStatus(), 0) << "the refusal is recoverable and cleared by its frame";
}

TEST_F(Storage, ContractViolations)
{
    BYTE* a = StorageNew(nullptr, 0);
    BYTE* b = StorageNew(nullptr, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Two open buffers take up the slots here, so a third is refused even at length 0.
    EXPECT_EQ(StorageNew(nullptr, 0), nullptr);
    EXPECT_TRUE(LogHas("i < g_maxNoOfIDB"));
    // Length 0 is accepted for opening a buffer but not for growing one.
    EXPECT_EQ(StorageNew(a, 0), nullptr);
    EXPECT_TRUE(LogHas("base_address == NULL"));
    EXPECT_EQ(StorageGetNextFreePos(nullptr), nullptr);
    EXPECT_TRUE(LogHas("base_address != NULL"));
    EXPECT_EQ(StorageAlloc(0), nullptr);
    EXPECT_TRUE(LogHas("length > 0"));
    void* block = StorageAlloc(10);
    EXPECT_NE(block, nullptr);
    StorageDealloc(block);
    StorageDealloc(nullptr);
}

} // namespace
