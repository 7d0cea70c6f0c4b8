#include "kolm/dbh/storage.h"

#include "kolm/dbh/fileh.h"
#include "kolm/dbh/dbh_trace.h"

#include <cstdlib>
#include <cstring>
#include <new>

DBH_ModuleState& DBH_State()
{
    static DBH_ModuleState state;
    return state;
}

void DBH_ResetModuleState()
{
    DBH_ModuleState& s = DBH_State();
    if (s.openFile != nullptr)
        FilehAbandon(s.openFile);
    for (DBH_ImageSlot& slot : s.slots)
        slot = DBH_ImageSlot{};
    s.lineBuffer.reset();
    s.fileBuffer.reset();
    s.fileBufferLength = 0;
    s.readWindow = DBH_ReadWindow{};
    s.openFile = nullptr;
    memset(s.valueBuffer, 0, sizeof s.valueBuffer);
    s.workBuffer.reset();
}

// GetIDB_No and StorageGetNextFreePos are lookups made for every element filed: no frames of their
// own; a fault reported in them ends at the caller's exit.
int GetIDB_No(const BYTE* base_address)
{
    DBH_ModuleState& s = DBH_State();
    int i = 0;
    for (; i < g_maxNoOfIDB; ++i)
    {
        const BYTE* slotBase = s.slots[i].base.get();
        if (base_address == nullptr ? slotBase == nullptr : slotBase == base_address)
            break;
    }
    if (!VELK_ENSURE(i < g_maxNoOfIDB))
        return g_maxNoOfIDB;
    return i;
}

BYTE* StorageNew(BYTE* base_address, DWORD length)
{
    VELK_TRACE_FUNCTION("StorageNew()");
    BYTE* const reserved = StorageTake(base_address, length);
    if (reserved == nullptr || VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    VELK_RETURN(reserved);
}

// Taken for every element read: no frame of its own; a fault reported in it ends at the caller's exit.
BYTE* StorageTake(BYTE* base_address, DWORD length)
{
    if (length == 0 && base_address != NULL && !VELK_CHECK(base_address == NULL))
        return nullptr;
    const int idb_no = GetIDB_No(base_address);
    if (VELK_FAILED() || idb_no >= g_maxNoOfIDB)
        return nullptr;
    DBH_ImageSlot& slot = DBH_State().slots[idb_no];
    if (!slot.base)
    {
        slot.base.reset(new (std::nothrow) BYTE[MAX_TOTAL_KOLM_DB_SIZE]());
        slot.nextFree = slot.base.get();
    }
    BYTE* return_address = slot.nextFree;
    if (!VELK_ENSURE(return_address != NULL))
        return nullptr;
    slot.memoryUsed = static_cast<DWORD>(slot.nextFree - slot.base.get());
    // Compared as room left, so that a huge length cannot wrap past the limit. An image that does not
    // fit comes from a file or a station, so it is a recoverable fault, not the end of the program.
    if (!VELK_DATA_CHECK_TEXT(length <= MAX_TOTAL_KOLM_DB_SIZE - slot.memoryUsed,
                              "(g_memory_used[idb_no] + length) <= MAX_TOTAL_KOLM_DB_SIZE"))
        return nullptr;
    slot.nextFree += length;
    return return_address;
}

BYTE* StorageGetNextFreePos(const BYTE* base_address)
{
    if (!VELK_REQUIRE(base_address != NULL))
        return nullptr;
    const int idb_no = GetIDB_No(base_address);
    if (VELK_FAILED() || idb_no >= g_maxNoOfIDB)
        return nullptr;
    return DBH_State().slots[idb_no].nextFree;
}

void StorageFree(BYTE* base_address)
{
    VELK_TRACE_FUNCTION("StorageFree()");
    if (base_address == NULL)
        VELK_RETURN();
    const int idb_no = GetIDB_No(base_address);
    if (VELK_FAILED() || idb_no >= g_maxNoOfIDB)
        DBH_FAILURE_RETURN();
    DBH_State().slots[idb_no] = DBH_ImageSlot{};
    VELK_RETURN();
}

void* StorageAlloc(DWORD length)
{
    VELK_TRACE_FUNCTION("StorageAlloc()");
    if (!VELK_REQUIRE(length > 0))
        DBH_FAILURE_RETURN(nullptr);
    void* return_address = malloc(length);
    if (!VELK_ENSURE(return_address != NULL))
        DBH_FAILURE_RETURN(nullptr);
    VELK_RETURN(return_address);
}

void StorageDealloc(void* block)
{
    VELK_TRACE_FUNCTION("StorageDealloc()");
    free(block);
    VELK_RETURN();
}
