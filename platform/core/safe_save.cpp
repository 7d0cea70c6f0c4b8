#include "platform/core/safe_save.h"
#include "platform/core/safe_append.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

constexpr size_t kMaxFileName = 255;
constexpr const char* kTemporaryTail = ".tmp-";
constexpr size_t kTemporaryRandom = 6;
constexpr char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::atomic<velk::SafeSaveHook> g_hook{nullptr};

bool PassStep(velk::SafeSaveStep step)
{
    const velk::SafeSaveHook hook = g_hook.load(std::memory_order_acquire);
    if (hook == nullptr || hook(step))
        return true;
    errno = EIO;
    return false;
}

bool IsRandomPart(std::string_view text)
{
    if (text.size() != kTemporaryRandom)
        return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The leftovers of killed saves of one file: its temporaries that no living save holds locked. A save
// holds its temporary's lock from the moment it is made, so one that can be locked is abandoned.
void RemoveLeftovers(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> candidates;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (const dirent* entry = readdir(dir))
        {
            const std::string_view name(entry->d_name);
            if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
                IsRandomPart(name.substr(prefix.size())))
                candidates.emplace_back(name);
        }
        closedir(dir);
    }
    for (const std::string& name : candidates)
    {
        const fs::path path = folder / name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened = {};
        struct stat named = {};
        if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino)
            unlink(path.c_str());
        close(fd);
    }
}

std::string RandomPart()
{
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kRandomLetters - 2);
    std::string part(kTemporaryRandom, 'A');
    for (char& c : part)
        c = kRandomLetters[pick(random)];
    return part;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = write(fd, data, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Whether a link may be followed by a save: one of the user's own, or one of the system's (root's in
// a folder of root's). A link another user planted in a shared folder such as /tmp is not, or the save
// would write over a file of this user's that the link names.
bool IsOwnLink(const fs::path& link, const struct stat& st)
{
    if (st.st_uid == geteuid())
        return true;
    struct stat folder = {};
    const fs::path parent = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    return st.st_uid == 0 && stat(parent.c_str(), &folder) == 0 && folder.st_uid == 0;
}

// The file a path names in the end, through any links to links; with ownOnly, `refused` when one of
// them is not a link the save may follow.
fs::path FollowLinks(fs::path path, bool ownOnly, bool& refused)
{
    refused = false;
    for (int hops = 0; hops < 40; ++hops) // the system's own limit
    {
        struct stat st = {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        if (ownOnly && !IsOwnLink(path, st))
        {
            refused = true;
            return path;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// The old file that a rename replaced is freed when its last descriptor closes. Giving its blocks
// back can wait for the disk (a discard, where the file system passes freed blocks on to it), so a
// file that held data is let go on a thread of its own, not in the save's caller.
void LetGo(int replaced)
{
    if (replaced < 0)
        return;
    try
    {
        std::thread([replaced] { close(replaced); }).detach();
    }
    catch (const std::system_error&)
    {
        close(replaced);
    }
}

} // namespace

namespace velk
{

void SetSafeSaveHook(SafeSaveHook hook)
{
    g_hook.store(hook, std::memory_order_release);
}

fs::path ResolveLinks(fs::path path)
{
    bool refused = false;
    return FollowLinks(std::move(path), false, refused);
}

std::string SiblingStem(const std::string& name, size_t tailRoom)
{
    const size_t maxStem = kMaxFileName - tailRoom;
    // Built by appending: gcc's optimiser takes "." + name for an overlapping copy (-Wrestrict).
    std::string stem(".");
    if (1 + name.size() <= maxStem)
        return stem.append(name);
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return stem.append(name, 0, maxStem - 1 - 1 - 8).append("~").append(hex);
}

bool CSafeSave::Fail(const char* step, int error)
{
    m_step = step;
    m_error = error;
    Abandon();
    return false;
}

bool CSafeSave::Begin(const fs::path& path, std::optional<mode_t> mode)
{
    Abandon();
    m_error = 0;
    m_step = "";
    m_synced = false;
    m_replacesData = false;
    if (path.empty() || !path.has_filename())
        return Fail("naming the file", EINVAL);
    bool refused = false;
    m_target = FollowLinks(path, true, refused);
    if (refused)
        return Fail("following a link of another user", EPERM);
    fs::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    struct stat existing = {};
    const bool exists = stat(m_target.c_str(), &existing) == 0;
    if (exists && S_ISCHR(existing.st_mode))
    {
        m_fd = open(m_target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (m_fd < 0)
            return Fail("opening the device", errno);
        return true;
    }
    if (exists && !S_ISREG(existing.st_mode))
        return Fail("replacing a file that is not a regular file",
                    S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
    m_replacesData = exists && existing.st_blocks > 0;

    const std::string prefix =
        SiblingStem(m_target.filename().string(), kSafeSaveTailLength) + kTemporaryTail;
    RemoveLeftovers(folder, prefix);
    // Made readable by its owner alone until it has its mode: nothing is in it before then.
    const mode_t createMode = mode || exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt)
    {
        const fs::path candidate = folder / (prefix + RandomPart());
        const int fd =
            open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, createMode);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return Fail("creating a temporary file", errno);
        }
        // Locked at once, and still the file of that name: a save of the same file that removed it as
        // a leftover in between would leave this one writing a file no one sees.
        struct stat opened = {};
        struct stat named = {};
        if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &opened) != 0 ||
            lstat(candidate.c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev)
        {
            close(fd);
            continue;
        }
        m_fd = fd;
        m_temporary = candidate;
    }
    if (m_fd < 0)
        return Fail("creating a temporary file", EEXIST);
    const std::optional<mode_t> wanted = mode     ? mode
                                         : exists ? std::optional<mode_t>(existing.st_mode & 07777)
                                                  : std::nullopt;
    if (wanted && fchmod(m_fd, *wanted) != 0)
        return Fail("setting its mode", errno);
    if (!PassStep(SafeSaveStep::TemporaryCreated))
        return Fail("creating a temporary file", errno);
    return true;
}

bool CSafeSave::Write(const void* data, size_t size)
{
    if (m_fd < 0)
        return Fail("writing", EBADF);
    if (m_stream != nullptr && fflush(m_stream) != 0)
        return Fail("writing", errno);
    if (!WriteAll(m_fd, static_cast<const char*>(data), size) || !PassStep(SafeSaveStep::Written))
        return Fail("writing", errno);
    return true;
}

FILE* CSafeSave::Stream()
{
    if (m_stream == nullptr && m_fd >= 0)
    {
        const int fd = fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
        if (fd < 0)
            return nullptr;
        m_stream = fdopen(fd, "wb");
        if (m_stream == nullptr)
            close(fd);
    }
    return m_stream;
}

bool CSafeSave::Sync()
{
    if (m_fd < 0)
        return Fail("syncing", EBADF);
    if (m_stream != nullptr)
    {
        const bool flushed = fflush(m_stream) == 0 && ferror(m_stream) == 0;
        const int error = errno;
        const bool closed = fclose(m_stream) == 0;
        m_stream = nullptr;
        if (!flushed || !closed)
            return Fail("writing", flushed ? errno : error);
    }
    if (!m_temporary.empty() && !m_toWriteBack && fsync(m_fd) != 0)
        return Fail("syncing", errno);
    m_synced = true;
    return true;
}

bool CSafeSave::Commit(int* held)
{
    if (held != nullptr)
        *held = -1;
    if (!m_synced && !Sync())
        return false;
    if (m_temporary.empty())
    {
        const int fd = m_fd;
        m_fd = -1;
        if (held != nullptr)
            *held = fd;
        else if (close(fd) != 0)
            return Fail("closing", errno);
        return true;
    }
    if (!PassStep(SafeSaveStep::BeforeRename))
        return Fail("renaming", errno);
    // A second descriptor keeps the lock while the first is closed, which still reports a late write
    // error, and is the caller's afterwards when asked for.
    const int kept = fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (kept < 0)
        return Fail("keeping it open", errno);
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
    {
        const int error = errno;
        m_fd = kept;
        return Fail("closing", error);
    }
    const int replaced =
        m_replacesData ? open(m_target.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK)
                       : -1;
    if (std::rename(m_temporary.c_str(), m_target.c_str()) != 0)
    {
        const int error = errno;
        if (replaced >= 0)
            close(replaced);
        m_fd = kept;
        return Fail("renaming", error);
    }
    LetGo(replaced);
    m_temporary.clear();
    if (held != nullptr)
        *held = kept;
    else
        close(kept);
    return true;
}

bool CSafeSave::CommitNew()
{
    if (m_temporary.empty())
        return Fail("replacing a device", EEXIST);
    if (!m_synced && !Sync())
        return false;
    if (!PassStep(SafeSaveStep::BeforeRename))
        return Fail("renaming", errno);
    // A hard link fails on a name that is taken, whatever came there since Begin; made while the
    // temporary is still locked, so that no other save takes it for a leftover.
    if (link(m_temporary.c_str(), m_target.c_str()) != 0)
        return Fail("linking", errno);
    unlink(m_temporary.c_str());
    m_temporary.clear();
    const int fd = m_fd;
    m_fd = -1;
    if (close(fd) != 0)
        return Fail("closing", errno);
    return true;
}

void CSafeSave::Abandon()
{
    if (m_stream != nullptr)
        fclose(m_stream);
    m_stream = nullptr;
    if (!m_temporary.empty())
        unlink(m_temporary.c_str());
    m_temporary.clear();
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

int OpenForAppending(const fs::path& path)
{
    if (path.empty() || !path.has_filename())
    {
        errno = EINVAL;
        return -1;
    }
    bool refused = false;
    const fs::path target = FollowLinks(path, true, refused);
    if (refused)
    {
        errno = EPERM;
        return -1;
    }
    // Without waiting (a FIFO), and never through a link that came in the target's place since.
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK;
    int fd = -1;
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt)
    {
        fd = open(target.c_str(), flags);
        // Only the name itself is made: a missing file that a link names stays missing.
        if (fd < 0 && errno == ENOENT && target == path)
            fd = open(target.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
    {
        // A FIFO or socket with no one at the other end.
        if (errno == ENXIO)
            errno = EINVAL;
        return -1;
    }
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fcntl(fd, F_SETFL, O_APPEND) != 0)
    {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool SaveWholeFile(const fs::path& path, std::string_view bytes, std::optional<mode_t> mode)
{
    CSafeSave save;
    return save.Begin(path, mode) && save.Write(bytes) && save.Commit();
}

FILE* StartLogFile(const fs::path& path, std::string_view head, std::optional<mode_t> mode)
{
    CSafeSave save;
    save.LeaveToWriteBack();
    int held = -1;
    if (!save.Begin(path, mode) || (!head.empty() && !save.Write(head)) || !save.Commit(&held))
        return nullptr;
    FILE* log = fdopen(held, "ab");
    if (log == nullptr)
        close(held);
    return log;
}

} // namespace velk
