#include "kolm/dbh/fileh.h"

#include "kolm/dbh/dbh_trace.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{

// The folder that will hold the new file written beside the old one: the folder of the file that
// the name's links end at.
std::string FolderOf(const char* path)
{
    const std::filesystem::path folder = velk::ResolveLinks(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool IsRegular(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

enum class Probe
{
    opened,
    notOpened,
    closeFailed,
};

// Opens the file for reading, or for update (which tests write access without emptying it), and
// closes it again at once, leaving no stream behind. Without waiting: a FIFO of that name would hold
// the open until a writer came.
Probe ProbeOpen(FilehObj* file, bool update)
{
    const int fd = open(file->filename, (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return Probe::notOpened;
    if (!VELK_DATA_CHECK_TEXT(close(fd) == 0, "fclose(file->cfg_file) == 0"))
        return Probe::closeFailed;
    return Probe::opened;
}

// Frees the module buffers of an open file.
void FreeBuffers()
{
    DBH_ModuleState& s = DBH_State();
    s.fileBuffer.reset();
    s.lineBuffer.reset();
    s.fileBufferLength = 0;
    s.readWindow = DBH_ReadWindow{};
    s.openFile = nullptr;
}

// Reads more of the file behind the bytes of the window not yet taken, which move to its front; false
// when nothing more came.
bool Refill(FilehObj* file)
{
    DBH_ReadWindow& w = DBH_State().readWindow;
    if (w.end || w.failed)
        return false;
    const size_t kept = w.length - w.at;
    memmove(w.data.get(), w.data.get() + w.at, kept);
    w.base += w.at;
    w.at = 0;
    w.length = kept;
    for (;;)
    {
        const ssize_t got = read(fileno(file->cfg_file), w.data.get() + kept, FILEH_READ_WINDOW - kept);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            w.failed = true;
        else if (got == 0)
            w.end = true;
        else
            w.length += static_cast<size_t>(got);
        return got > 0;
    }
}

// The first line feed in [from, from + n) or, when nulToo, the first NUL byte if it comes before the
// line feed; nullptr when there is neither. One pass, sixteen bytes at a time where the processor
// compares them in one step.
const char* FindLineEnd(const char* from, size_t n, bool nulToo)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i feeds = _mm_set1_epi8('\n');
    const __m128i nuls = nulToo ? _mm_setzero_si128() : feeds;
    for (; n - i >= 16; i += 16)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, feeds), _mm_cmpeq_epi8(bytes, nuls)));
        if (mask != 0)
            return from + i + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; i < n; ++i)
    {
        if (from[i] == '\n' || (nulToo && from[i] == '\0'))
            return from + i;
    }
    return nullptr;
}

// Writes the pending lines to the stream; false on a short write.
bool FlushPending(FilehObj* file)
{
    DBH_ModuleState& s = DBH_State();
    if (s.fileBufferLength == 0)
        return true;
    const size_t written = fwrite(s.fileBuffer.get(), 1, s.fileBufferLength, file->cfg_file);
    const bool ok = written == s.fileBufferLength;
    s.fileBufferLength = 0;
    return ok;
}

// The failure path of a close: nothing of the new file survives and the old file stays as it was.
void CloseFailed(FilehObj* file)
{
    FreeBuffers();
    if (file == nullptr)
        return;
    if (file->save)
        file->save.reset(); // drops the new file with its stream
    else if (file->cfg_file != nullptr)
        fclose(file->cfg_file);
    file->cfg_file = nullptr;
    file->state = fileh_state_closed;
    file->line_count = 0;
}

} // namespace

bool FilehObjCreate(FilehObj** file, const char* filename)
{
    VELK_TRACE_FUNCTION("FilehObjCreate()");
    if (!VELK_REQUIRE(*file == NULL) || !VELK_REQUIRE(filename != NULL))
        DBH_FAILURE_RETURN(false);
    // The name is the user's input: one longer than the system takes is told, and the program goes on.
    if (strlen(filename) > MAX_FILENAME_LEN - 1)
    {
        VELK_DATA_ERROR(BuildString("The file name has %zu characters; the system takes at most %d",
                                    strlen(filename), MAX_FILENAME_LEN - 1));
        DBH_FAILURE_RETURN(false);
    }
    *file = new (std::nothrow) FilehObj;
    if (!VELK_CHECK(*file != NULL))
        DBH_FAILURE_RETURN(false);
    strcpy((*file)->filename, filename);
    VELK_RETURN(true);
}

void FilehObjDestroy(FilehObj** file)
{
    VELK_TRACE_FUNCTION("FilehObjDestroy()");
    if (file == nullptr || *file == nullptr)
        VELK_RETURN();
    if ((*file)->cfg_file != nullptr)
        FilehFileClose(*file);
    if ((*file)->cfg_file != nullptr || DBH_State().openFile == *file)
        FilehAbandon(*file);
    delete *file;
    *file = nullptr;
    VELK_RETURN();
}

// An accessor for the conditions of the other operations: no frame of its own.
fileh_state_type FilehGetFileState(const FilehObj* file)
{
    if (!VELK_REQUIRE(file != NULL))
        return fileh_state_closed;
    return file->state;
}

OMS_kolm_result_type FilehFileExists(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileExists()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(FilehGetFileState(file) == fileh_state_closed))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const Probe probe = ProbeOpen(file, false);
    if (probe == Probe::notOpened)
        VELK_RETURN(oms_kolm_result_file_is_missing);
    if (probe == Probe::closeFailed)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_bool_type FilehFileIsReadable(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileIsReadable()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(FilehGetFileState(file) == fileh_state_closed) ||
        !VELK_REQUIRE(FilehFileExists(file) == oms_kolm_result_ok))
        DBH_FAILURE_RETURN(oms_kolm_bool_false);
    const Probe probe = ProbeOpen(file, false);
    if (probe == Probe::notOpened)
        VELK_RETURN(oms_kolm_bool_false);
    if (probe == Probe::closeFailed)
        DBH_FAILURE_RETURN(oms_kolm_bool_false);
    VELK_RETURN(oms_kolm_bool_true);
}

OMS_kolm_bool_type FilehFileIsWriteable(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileIsWriteable()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(FilehGetFileState(file) == fileh_state_closed) ||
        !VELK_REQUIRE(FilehFileExists(file) == oms_kolm_result_ok))
        DBH_FAILURE_RETURN(oms_kolm_bool_false);
    const Probe probe = ProbeOpen(file, true);
    if (probe == Probe::notOpened)
        VELK_RETURN(oms_kolm_bool_false);
    if (probe == Probe::closeFailed)
        DBH_FAILURE_RETURN(oms_kolm_bool_false);
    // A regular file is replaced by a new one written beside it, so its folder must take new files.
    if (IsRegular(file->filename) && access(FolderOf(file->filename).c_str(), W_OK | X_OK) != 0)
        VELK_RETURN(oms_kolm_bool_false);
    VELK_RETURN(oms_kolm_bool_true);
}

bool FilehFileCreate(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileCreate()");
    if (!VELK_REQUIRE(file != NULL) ||
        !VELK_REQUIRE(FilehFileExists(file) == oms_kolm_result_file_is_missing))
        DBH_FAILURE_RETURN(false);
    file->cfg_file = fopen(file->filename, "wb");
    if (file->cfg_file == nullptr)
    {
        // A folder or disk that takes no new file is the user's to mend: "Could not write to file".
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_WRITE_FILE);
        DBH_FAILURE_RETURN(false);
    }
    const int closed = fclose(file->cfg_file);
    file->cfg_file = nullptr;
    if (!VELK_DATA_CHECK_TEXT(closed == 0, "fclose(file->cfg_file) == 0"))
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool FilehFileOpenRead(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileOpenRead()");
    DBH_ModuleState& s = DBH_State();
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE_TEXT(s.lineBuffer == nullptr, "g_line_buffer == NULL") ||
        !VELK_REQUIRE(FilehGetFileState(file) == fileh_state_closed))
        DBH_FAILURE_RETURN(false);
    // The open is the test for the file and for the right to read it: a file that cannot be opened is
    // answered with false and no error, and the file is opened only once.
    // Only a regular file of an IDB's size is read: a FIFO would hold the open, a device such as
    // /dev/zero would never end.
    velk::FileReadResult result = velk::FileReadResult::Read;
    file->cfg_file = velk::OpenRegularStream(file->filename, MAX_IDB_FILE_BYTES, &result);
    if (result == velk::FileReadResult::NotRegular || result == velk::FileReadResult::Folder ||
        result == velk::FileReadResult::TooLarge)
    {
        // The reason first: the box shows the text's beginning only.
        VELK_DATA_ERROR(BuildString("The file cannot be read as an IDB (%s): %s",
                                    velk::FileReadText(result, 0, MAX_IDB_FILE_BYTES).c_str(),
                                    file->filename));
        DBH_FAILURE_RETURN(false);
    }
    if (file->cfg_file == nullptr)
        VELK_RETURN(false);
    file->state = fileh_state_open_read;
    file->line_count = 0;
    s.lineBuffer.reset(new (std::nothrow) char[MAX_LINE_BUFFER_LENGTH]);
    s.readWindow = DBH_ReadWindow{};
    s.readWindow.data.reset(new (std::nothrow) char[FILEH_READ_WINDOW]);
    if (!DBH_ENSURE_TEXT(s.lineBuffer != nullptr, "g_line_buffer != NULL") ||
        !DBH_ENSURE_TEXT(s.readWindow.data != nullptr, "g_read_window != NULL"))
    {
        CloseFailed(file);
        DBH_FAILURE_RETURN(false);
    }
    s.openFile = file;
    VELK_RETURN(true);
}

bool FilehFileRewind(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileRewind()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE_TEXT(file->state == fileh_state_open_read,
                                                          "FilehGetFileState(file) == fileh_state_open_read"))
        DBH_FAILURE_RETURN(false);
    DBH_ReadWindow& w = DBH_State().readWindow;
    file->line_count = 0;
    // A file that the window holds from its start is read again from memory.
    if (w.base == 0)
    {
        w.at = 0;
        VELK_RETURN(true);
    }
    if (lseek(fileno(file->cfg_file), 0, SEEK_SET) != 0)
    {
        VELK_DATA_ERROR("lseek(file->cfg_file, 0) == 0");
        DBH_FAILURE_RETURN(false);
    }
    w.length = w.at = 0;
    w.base = 0;
    w.end = w.failed = false;
    VELK_RETURN(true);
}

bool FilehFileOpenWrite(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileOpenWrite()");
    DBH_ModuleState& s = DBH_State();
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE_TEXT(s.fileBuffer == nullptr, "g_file_buffer == NULL") ||
        !VELK_REQUIRE_TEXT(s.fileBufferLength == 0, "g_file_buffer_length == 0") ||
        !VELK_REQUIRE_TEXT(s.lineBuffer == nullptr, "g_line_buffer == NULL") ||
        !VELK_REQUIRE(FilehGetFileState(file) == fileh_state_closed) ||
        !VELK_REQUIRE_TEXT(FilehFileExists(file) == oms_kolm_result_file_is_missing ||
                               FilehFileIsWriteable(file),
                           "FilehFileIsWriteable(file)"))
        DBH_FAILURE_RETURN(false);
    file->save = std::make_unique<velk::CSafeSave>();
    if (file->save->Begin(file->filename))
        file->cfg_file = file->save->Stream();
    if (file->cfg_file == nullptr)
        file->save.reset();
    if (file->cfg_file == nullptr)
    {
        // A folder or disk that takes no new file is the user's to mend: "Could not write to file".
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_WRITE_FILE);
        DBH_FAILURE_RETURN(false);
    }
    file->state = fileh_state_open_write;
    s.fileBuffer.reset(new (std::nothrow) char[FILEH_WRITE_BUFFER_LENGTH]);
    s.lineBuffer.reset(new (std::nothrow) char[MAX_LINE_BUFFER_LENGTH]);
    s.fileBufferLength = 0;
    if (!DBH_ENSURE_TEXT(s.fileBuffer != nullptr, "g_file_buffer != NULL") ||
        !DBH_ENSURE_TEXT(s.lineBuffer != nullptr, "g_line_buffer != NULL"))
    {
        CloseFailed(file);
        DBH_FAILURE_RETURN(false);
    }
    s.openFile = file;
    VELK_RETURN(true);
}

bool FilehFileClose(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileClose()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE((FilehGetFileState(file) == fileh_state_open_read) ||
                                                     (FilehGetFileState(file) == fileh_state_open_write)))
    {
        CloseFailed(file);
        DBH_FAILURE_RETURN(false);
    }
    const bool writing = file->state == fileh_state_open_write;
    if (writing && !FlushPending(file))
    {
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_WRITE_FILE);
        CloseFailed(file);
        DBH_FAILURE_RETURN(false);
    }
    FreeBuffers();
    if (writing)
    {
        // Everything must be on the disk before the new file takes the old one's name; a write that
        // failed earlier leaves its mark on the stream and fails the close as well.
        const bool ok = file->save->Commit();
        file->cfg_file = nullptr;
        file->save.reset();
        if (!ok)
        {
            VELK_INTERNAL_ERROR(INTERNAL_ERROR_WRITE_FILE);
            CloseFailed(file);
            DBH_FAILURE_RETURN(false);
        }
    }
    else
    {
        const int closed = fclose(file->cfg_file);
        file->cfg_file = nullptr;
        if (!VELK_DATA_CHECK_TEXT(closed == 0, "fclose(file->cfg_file) == 0"))
        {
            CloseFailed(file);
            DBH_FAILURE_RETURN(false);
        }
    }
    file->state = fileh_state_closed;
    file->line_count = 0;
    VELK_RETURN(true);
}

void FilehAbandon(FilehObj* file)
{
    CloseFailed(file);
}

// Runs for every line of a text IDB: no trace frame of its own (the frame of the element being read
// records the call), so a fault reported here ends at that frame's exit.
int FilehFileReadLine(FilehObj* file, char** line)
{
    DBH_ModuleState& s = DBH_State();
    char* buffer = s.lineBuffer.get();
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(*line == NULL) ||
        !VELK_REQUIRE_TEXT(buffer != nullptr, "g_line_buffer != NULL") ||
        !VELK_REQUIRE_TEXT(file->state == fileh_state_open_read,
                           "FilehGetFileState(file) == fileh_state_open_read"))
        return FILEH_READ_ERROR;
    // As the C runtime reads a line: up to 2499 characters, through the line feed if one comes first.
    // The line ends at its first NUL byte, as a string read that way does; it is looked for in the
    // window, in the same pass as the line feed, not in the bytes just copied.
    DBH_ReadWindow& w = s.readWindow;
    const size_t limit = MAX_LINE_BUFFER_LENGTH - 1;
    size_t length = 0;
    size_t textLength = limit + 1; // none found yet
    while (length < limit)
    {
        if (w.at == w.length && !Refill(file))
            break;
        const char* from = w.data.get() + w.at;
        const size_t room = std::min(w.length - w.at, limit - length);
        const char* end = FindLineEnd(from, room, textLength > limit);
        if (end != nullptr && *end == '\0')
        {
            textLength = length + static_cast<size_t>(end - from);
            end = static_cast<const char*>(memchr(end, '\n', room - static_cast<size_t>(end - from)));
        }
        const size_t taken = end != nullptr ? static_cast<size_t>(end - from) + 1 : room;
        memcpy(buffer + length, from, taken);
        length += taken;
        w.at += taken;
        if (end != nullptr)
            break;
    }
    if (length == 0)
    {
        if (w.failed)
            return FILEH_READ_ERROR;
        ++file->line_count;
        return FILEH_END_OF_FILE;
    }
    buffer[length] = '\0';
    textLength = std::min(textLength, length);
    if (textLength > 1 && buffer[textLength - 2] == '\r')
        buffer[textLength - 2] = '\0';
    *line = buffer;
    ++file->line_count;
    return FILEH_LINE_READ;
}

bool FilehFileWriteLine(FilehObj* file, const char* line)
{
    VELK_TRACE_FUNCTION("FilehFileWriteLine()");
    DBH_ModuleState& s = DBH_State();
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(line != NULL) ||
        !VELK_REQUIRE(strlen(line) <= (MAX_LINE_BUFFER_LENGTH - 1)) ||
        !VELK_REQUIRE_TEXT(s.fileBuffer != nullptr, "g_file_buffer != NULL") ||
        !VELK_REQUIRE_TEXT(s.lineBuffer != nullptr, "g_line_buffer != NULL") ||
        !VELK_REQUIRE_TEXT(file->state == fileh_state_open_write,
                           "FilehGetFileState(file) == fileh_state_open_write"))
        DBH_FAILURE_RETURN(false);
    const size_t n = strlen(line);
    if (s.fileBufferLength + n + 3 > static_cast<size_t>(FILEH_WRITE_BUFFER_LENGTH) && !FlushPending(file))
    {
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_WRITE_FILE);
        DBH_FAILURE_RETURN(false);
    }
    char* at = s.fileBuffer.get() + s.fileBufferLength;
    memcpy(at, line, n);
    at[n] = '\r';
    at[n + 1] = '\n';
    at[n + 2] = '\0';
    s.fileBufferLength += static_cast<DWORD>(n + 2);
    VELK_RETURN(true);
}

bool FilehFileReadBinary(FilehObj* file, DWORD* buffer_length, BYTE* buffer)
{
    VELK_TRACE_FUNCTION("FilehFileReadBinary()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(*buffer_length > 0) || !VELK_REQUIRE(buffer != NULL) ||
        !VELK_REQUIRE_TEXT(file->state == fileh_state_open_read,
                           "FilehGetFileState(file) == fileh_state_open_read"))
        DBH_FAILURE_RETURN(false);
    DBH_ReadWindow& w = DBH_State().readWindow;
    DWORD done = 0;
    while (done < *buffer_length && (w.at < w.length || Refill(file)))
    {
        const size_t taken = std::min<size_t>(w.length - w.at, *buffer_length - done);
        memcpy(buffer + done, w.data.get() + w.at, taken);
        w.at += taken;
        done += static_cast<DWORD>(taken);
    }
    *buffer_length = done;
    VELK_RETURN(true);
}

OMS_kolm_bool_type FilehFileWriteBinary(FilehObj* file, DWORD buffer_length, const BYTE* buffer)
{
    VELK_TRACE_FUNCTION("FilehFileWriteBinary()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(buffer_length > 0) || !VELK_REQUIRE(buffer != NULL) ||
        !VELK_REQUIRE_TEXT(file->state == fileh_state_open_write,
                           "FilehGetFileState(file) == fileh_state_open_write"))
        DBH_FAILURE_RETURN(oms_kolm_bool_false);
    const off_t position = ftello(file->cfg_file);
    if (fwrite(buffer, 1, buffer_length, file->cfg_file) == buffer_length)
        VELK_RETURN(oms_kolm_bool_true);
    fflush(file->cfg_file);
    if (position >= 0)
        fseeko(file->cfg_file, position, SEEK_SET);
    VELK_INTERNAL_ERROR(INTERNAL_ERROR_WRITE_FILE);
    DBH_FAILURE_RETURN(oms_kolm_bool_false);
}

DWORD FilehFilePos(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFilePos()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(file->cfg_file != NULL))
        DBH_FAILURE_RETURN(0);
    if (file->state == fileh_state_open_read)
    {
        const DBH_ReadWindow& w = DBH_State().readWindow;
        VELK_RETURN(static_cast<DWORD>((w.base + w.at) & 0xFFFFFFFFu));
    }
    const off_t pos = ftello(file->cfg_file);
    if (!VELK_DATA_CHECK_TEXT(pos >= 0, "fgetpos(file->cfg_file, &pos) == 0"))
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(static_cast<DWORD>(static_cast<unsigned long long>(pos) & 0xFFFFFFFFu));
}

DWORD FilehFileSize(FilehObj* file)
{
    VELK_TRACE_FUNCTION("FilehFileSize()");
    if (!VELK_REQUIRE(file != NULL) || !VELK_REQUIRE(file->cfg_file != NULL))
        DBH_FAILURE_RETURN(0);
    struct stat st;
    const long long size = fstat(fileno(file->cfg_file), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
    if (!VELK_DATA_CHECK(size >= 0))
        DBH_FAILURE_RETURN(0);
    VELK_RETURN(static_cast<DWORD>(size));
}
