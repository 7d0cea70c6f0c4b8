// The file object through which every IDB file is read and written: text IDB files line by line,
// binary IDB files in blocks. One file can be open at a time (the buffers belong to the module). A
// file is read in large windows and its lines and blocks are taken from memory.
//
// A file opened for writing goes through the system's safe save (platform/core/safe_save.h): a new
// file beside it, renamed over the old one only when the close succeeds, so a failed or killed save
// leaves the old file whole and no file where there was none. A device such as /dev/full is written
// in place.
#pragma once

#include "kolm/dbh/dbh_state.h"
#include "kolm/kolm.h"

#include "platform/core/read_bounds.h"
#include "platform/core/safe_save.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

// A path is the user's: it may be as long as the system takes one (its terminating zero included).
constexpr int MAX_FILENAME_LEN = PATH_MAX;
// An IDB file is some megabytes at most; a far larger one is refused before it is read.
constexpr std::uint64_t MAX_IDB_FILE_BYTES = velk::ReadBound(velk::ReadKind::IdbFile);

enum fileh_state_type : int
{
    fileh_state_open_read = 0,
    fileh_state_open_write = 1,
    fileh_state_closed = 2,
};

// Answers of FilehFileReadLine.
enum : int
{
    FILEH_LINE_READ = 0,
    FILEH_READ_ERROR = 1,
    FILEH_END_OF_FILE = 2,
};

struct FilehObj
{
    char filename[MAX_FILENAME_LEN] = {};
    fileh_state_type state = fileh_state_closed;
    LONG line_count = 0;
    FILE* cfg_file = nullptr;              // while writing, the save's stream
    std::unique_ptr<velk::CSafeSave> save; // while writing
};

bool FilehObjCreate(FilehObj** file, const char* filename);
void FilehObjDestroy(FilehObj** file);
fileh_state_type FilehGetFileState(const FilehObj* file);

OMS_kolm_result_type FilehFileExists(FilehObj* file);
OMS_kolm_bool_type FilehFileIsReadable(FilehObj* file);
// Tests that the file can be replaced; the file itself is not changed.
OMS_kolm_bool_type FilehFileIsWriteable(FilehObj* file);
bool FilehFileCreate(FilehObj* file);

// Opens the file for reading; false without an error when it cannot be opened, false with an error
// when it is no regular file (a FIFO, a device) or larger than MAX_IDB_FILE_BYTES. Lines and blocks are
// then read from memory (the file is read in windows of FILEH_READ_WINDOW bytes).
bool FilehFileOpenRead(FilehObj* file);
bool FilehFileOpenWrite(FilehObj* file);
bool FilehFileClose(FilehObj* file);
// Back to the start of a file open for reading, its line count at 0.
bool FilehFileRewind(FilehObj* file);

// Answers FILEH_LINE_READ with *line pointing into the module line buffer, FILEH_END_OF_FILE or
// FILEH_READ_ERROR.
int FilehFileReadLine(FilehObj* file, char** line);
bool FilehFileWriteLine(FilehObj* file, const char* line);

bool FilehFileReadBinary(FilehObj* file, DWORD* buffer_length, BYTE* buffer);
OMS_kolm_bool_type FilehFileWriteBinary(FilehObj* file, DWORD buffer_length, const BYTE* buffer);
DWORD FilehFilePos(FilehObj* file);
DWORD FilehFileSize(FilehObj* file);

// Drops an open file without a word: the stream is closed, a new file being written is removed and the
// module buffers are freed. For the module reset.
void FilehAbandon(FilehObj* file);
