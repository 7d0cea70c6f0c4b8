// The one way every file of the system is written (IDB files, reports, logs, settings): the new
// content goes to a temporary file beside the file and is renamed over it, so that the name always
// holds either the old content or the whole new one.
//
// - Through a link (or links to links) the file the link names is written; the link stays a link.
//   Only the user's own links are followed (and the system's: root's in a folder of root's); a save
//   through a link another user planted is refused.
// - The temporary file is hidden beside its file as ".<name>.tmp-XXXXXX" (six letters or digits). A
//   name too long to leave room is cut and a hash of the whole name added, so that every name of up
//   to 255 bytes can be saved.
// - The writer holds a lock on its temporary file while it lives. A save killed part-way leaves its
//   temporary behind, unlocked; the next save of the same file removes such leftovers, matched by
//   that exact pattern, and never a file another save still writes.
// - A log is saved the same way, empty or with its head line, and then written on through the
//   descriptor that Commit keeps open.
// - A character device in the file's place (/dev/null, /dev/full) is written in place; any other file
//   that is not a regular file (a folder, a FIFO) is refused.
#pragma once

#include "platform/core/export.h"

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Exported with the class library from general; pomu, which links no library of the system, compiles
// the safe save into itself and keeps it hidden there.
#ifdef VELK_SAFE_SAVE_INSIDE
#define VELK_SAFE_SAVE_API
#else
#define VELK_SAFE_SAVE_API VELK_GENERAL_API
#endif

namespace velk
{

// Steps of a save at which a test can stop it (or end the process): the temporary file has just been
// created; a Write has just written its bytes; all is written and synced and the rename is next.
enum class SafeSaveStep
{
    TemporaryCreated,
    Written,
    BeforeRename,
};
// For tests: called at each step of every save; answering false fails the save at that step.
using SafeSaveHook = bool (*)(SafeSaveStep step);
VELK_SAFE_SAVE_API void SetSafeSaveHook(SafeSaveHook hook);

class VELK_SAFE_SAVE_API CSafeSave
{
public:
    CSafeSave() = default;
    ~CSafeSave() { Abandon(); }
    CSafeSave(const CSafeSave&) = delete;
    CSafeSave& operator=(const CSafeSave&) = delete;

    // Begins a save of path. mode, when given, is the new file's mode; otherwise an existing file's
    // mode is kept and a new file gets 0666 less the umask. False, with Error() and FailedStep(), when
    // no temporary file can be made or the file there is not a regular file.
    bool Begin(const std::filesystem::path& path, std::optional<mode_t> mode = std::nullopt);
    bool IsOpen() const { return m_fd >= 0; }

    // Writes bytes at the end of the temporary file.
    bool Write(const void* data, size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // A stdio stream on the temporary file, for writers that use one; it stays this object's and is
    // flushed and closed by Commit or Abandon.
    FILE* Stream();
    // Syncs the temporary file to the disk (Commit does it when it has not been done).
    bool Sync();
    // For a file whose worth ends when the system stops: a log begun anew, whose later lines go to
    // the disk by the system's own write-back too, or a running process's entry in the runtime
    // folder. Sync (and so Commit) then leaves the new content to that write-back instead of waiting
    // for the disk (it may be asked before Begin). Against every failure of the program the name still holds
    // the old or the whole new content, and what was written is in the file; only a crash of the system
    // itself may leave the new file without it.
    void LeaveToWriteBack() { m_toWriteBack = true; }
    // Puts the new file in place of the old one. With held, a descriptor on the new file is left open
    // there for the caller (a log goes on writing through it).
    bool Commit(int* held = nullptr);
    // Puts the new file in place only while no file has its name; false (EEXIST) when one has, and
    // that file stays as it was.
    bool CommitNew();
    // Drops the temporary file; the old file stays as it was.
    void Abandon();

    // The file the save replaces, links followed.
    const std::filesystem::path& Target() const { return m_target; }
    const std::filesystem::path& Temporary() const { return m_temporary; }
    // The errno and the step ("creating a temporary file", "writing", ...) of the last failure.
    int Error() const { return m_error; }
    const char* FailedStep() const { return m_step; }

private:
    bool Fail(const char* step, int error);

    std::filesystem::path m_target;
    std::filesystem::path m_temporary; // empty when writing a device in place
    int m_fd = -1;
    FILE* m_stream = nullptr;
    bool m_synced = false;
    bool m_toWriteBack = false;
    bool m_replacesData = false; // the file the save replaces holds data
    int m_error = 0;
    const char* m_step = "";
};

// Saves the whole of bytes as path.
VELK_SAFE_SAVE_API bool SaveWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                      std::optional<mode_t> mode = std::nullopt);

// A new log in place of the old one at path, begun with head, open for writing on ("w" or "wb"
// semantics: the stream never translates). Null when it cannot be made.
VELK_SAFE_SAVE_API FILE* StartLogFile(const std::filesystem::path& path, std::string_view head = {},
                                      std::optional<mode_t> mode = std::nullopt);

// The file a path names in the end, through any links to links; a missing end is named as it is.
VELK_SAFE_SAVE_API std::filesystem::path ResolveLinks(std::filesystem::path path);

// The hidden name for files that go with the file called name: "." and the name, cut and hashed when
// a tail of tailRoom bytes would not fit in the 255 bytes of a file name.
VELK_SAFE_SAVE_API std::string SiblingStem(const std::string& name, size_t tailRoom);

// The length of ".tmp-XXXXXX", the tail of a temporary file's name.
constexpr size_t kSafeSaveTailLength = 11;

} // namespace velk
