// The module state of the IDB file layer: the two image slots, the line, write and value buffers, the
// window of the file being read, the work buffer of variable-length records and the one IDB file that
// may be open. One context per
// process, used on the one thread that runs the IDB work; tests return it to its start state.
#pragma once

#include "platform/core/win_types.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct FilehObj;

constexpr int g_maxNoOfIDB = 2;
constexpr DWORD MAX_TOTAL_KOLM_DB_SIZE = 0x40000;
constexpr int MAX_LINE_BUFFER_LENGTH = 2500;
constexpr int FILEH_WRITE_BUFFER_LENGTH = 5000;
constexpr int DBH_VALUE_BUFFER_LENGTH = 2500;
// Room of the work buffer in which records of variable length are read before they are reserved.
constexpr DWORD DBH_WORK_BUFFER_LENGTH = 0x10003;

struct DBH_ImageSlot
{
    std::unique_ptr<BYTE[]> base;
    BYTE* nextFree = nullptr;
    DWORD memoryUsed = 0; // g_memory_used: bytes reserved before the latest reservation
};

// The file open for reading is read in windows of this size, and its lines and blocks are taken from
// memory: an IDB file of common size is read with one call, and no stream call is made per line.
constexpr size_t FILEH_READ_WINDOW = 1 << 20;

// The window: the bytes [at, length) of data are the next ones of the file; `base` bytes of the file
// came before the window.
struct DBH_ReadWindow
{
    std::unique_ptr<char[]> data;
    size_t length = 0;
    size_t at = 0;
    std::uint64_t base = 0;
    bool end = false;    // nothing follows what the window holds
    bool failed = false; // a read of the file failed
};

struct DBH_ModuleState
{
    DBH_ImageSlot slots[g_maxNoOfIDB];
    std::unique_ptr<char[]> lineBuffer; // g_line_buffer, present while a file is open
    std::unique_ptr<char[]> fileBuffer; // g_file_buffer, present while a file is open for writing
    DWORD fileBufferLength = 0;         // g_file_buffer_length
    DBH_ReadWindow readWindow;          // present while a file is open for reading
    FilehObj* openFile = nullptr;       // the file whose buffers these are
    char valueBuffer[DBH_VALUE_BUFFER_LENGTH] = {};
    std::unique_ptr<BYTE[]> workBuffer; // allocated on first use, DBH_WORK_BUFFER_LENGTH bytes
};

DBH_ModuleState& DBH_State();

// Closes a file left open (a file being written is dropped, the old file stays), frees both image slots
// and every buffer. Element objects that still point into a slot must be deleted before.
void DBH_ResetModuleState();
