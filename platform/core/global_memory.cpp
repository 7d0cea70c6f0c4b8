/*
 * Keeps zeroed heap blocks in one process-wide table, keyed by handle value, and takes the table's
 * mutex around each lookup or change. GlobalAlloc enters a block, GlobalLock and GlobalUnlock look
 * it up to give out its memory and count its locks, and GlobalFree takes it out. The handle is
 * only a key, so a call holds no pointer into the table after it returns.
 */
#include "platform/core/global_memory.h"

#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace velk
{
namespace
{

struct Block
{
    std::unique_ptr<std::byte[]> data;
    SIZE_T size;
    unsigned lockCount;
};

struct BlockTable
{
    std::mutex mutex;
    std::map<std::uintptr_t, Block> blocks;
};

BlockTable& Blocks()
{
    // Never destroyed: blocks may be freed during static destruction.
    static BlockTable* table = new BlockTable;
    return *table;
}

} // namespace

std::size_t GlobalBlockCount()
{
    BlockTable& table = Blocks();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.blocks.size();
}

} // namespace velk

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes)
{
    // A request for 0 bytes still gets one byte, while the table records the 0 that was asked for.
    // The trailing () zeroes the array.
    std::unique_ptr<std::byte[]> data(new (std::nothrow) std::byte[bytes > 0 ? bytes : 1]());
    if (!data)
        return nullptr;
    velk::BlockTable& table = velk::Blocks();
    const std::uintptr_t value = velk::NewHandleValue();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.blocks.emplace(value, velk::Block{std::move(data), bytes, 0});
    return velk::HandleFromValue<HGLOBAL>(value);
}

LPVOID GlobalLock(HGLOBAL block)
{
    velk::BlockTable& table = velk::Blocks();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.blocks.find(velk::HandleValue(block));
    if (it == table.blocks.end())
        return nullptr;
    ++it->second.lockCount;
    return it->second.data.get();
}

BOOL GlobalUnlock(HGLOBAL block)
{
    velk::BlockTable& table = velk::Blocks();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.blocks.find(velk::HandleValue(block));
    // The count is unsigned, so lowering it from 0 would wrap to a huge value.
    if (it == table.blocks.end() || it->second.lockCount == 0)
        return FALSE;
    --it->second.lockCount;
    // After two locks, the first unlock leaves 1 and answers TRUE, the second leaves 0 and answers
    // FALSE.
    return it->second.lockCount > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block)
{
    if (!block)
        return nullptr;
    // Declared outside the locked scope so that the memory is released after the mutex.
    std::unique_ptr<std::byte[]> data;
    velk::BlockTable& table = velk::Blocks();
    {
        std::lock_guard<std::mutex> lock(table.mutex);
        auto it = table.blocks.find(velk::HandleValue(block));
        if (it == table.blocks.end())
            return block;
        data = std::move(it->second.data);
        table.blocks.erase(it);
    }
    return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block)
{
    velk::BlockTable& table = velk::Blocks();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto it = table.blocks.find(velk::HandleValue(block));
    return it == table.blocks.end() ? 0 : it->second.size;
}
