/*
 * Wraps stdio streams in a file class that turns errno values into exceptions, and adds bounded
 * reading of regular files, copying and a private folder. CFile holds one FILE* and its path; m_fp
 * is null while closed, and the reading, writing and positioning methods test it before use.
 * CStdioFile builds its line handling on the same stream. The velk functions work on bare
 * descriptors: OpenRegularFile vets the file, and ReadRegularFile, OpenRegularStream and CopyFile
 * start from the descriptor it hands over.
 */
#include "platform/core/file.h"

#include "platform/core/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Several errno values share a cause, so the exact reason survives only in m_lOsError. Zero maps
// to none, which is why throwing callers replace a zero errno with a real code.
int CFileException::OsErrorToCause(int osError)
{
    switch (osError)
    {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ENOSPC:
    case EDQUOT:
        return diskFull;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    case EIO:
        return hardIO;
    default:
        return genericException;
    }
}

CString CFileException::GetErrorMessage() const
{
    CString text;
    text.Format("%s: %s", m_strFileName.GetString(),
                m_lOsError ? std::strerror(m_lOsError) : "unknown error");
    return text;
}

// A virtual call made during construction stays in this class, so CFile::Open runs here even when
// a derived class overrides it.
CFile::CFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    Abort();
}

BOOL CFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    // Reopening drops the earlier stream first, without reporting its close errors, even when the
    // new open then fails.
    Abort();
    if (!fileName || !*fileName)
    {
        if (error)
            *error = CFileException(CFileException::badPath, ENOENT, fileName ? fileName : "");
        return FALSE;
    }
    const bool create = (openFlags & modeCreate) != 0;
    const bool noTruncate = (openFlags & modeNoTruncate) != 0;
    int flags = O_CLOEXEC;
    // The low two bits choose the access; the share and type flags have no effect here. For
    // example, modeCreate | modeWrite is 0x2001, which gives O_WRONLY | O_CREAT | O_TRUNC, and
    // adding modeNoTruncate keeps the old contents.
    switch (openFlags & 3)
    {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (create)
        flags |= O_CREAT | (noTruncate ? 0 : O_TRUNC);
    const int fd = ::open(fileName, flags, 0666);
    if (fd < 0)
    {
        if (error)
            *error = CFileException(CFileException::OsErrorToCause(errno), errno, fileName);
        return FALSE;
    }
    // fdopen does not truncate, even with "wb", so whether the contents survive was settled by the
    // flags given to open.
    const char* mode = (openFlags & 3) == modeRead ? "rb" : (openFlags & 3) == modeWrite ? "wb" : "r+b";
    m_fp = ::fdopen(fd, mode);
    if (!m_fp)
    {
        // errno is saved first because close may change it.
        const int saved = errno;
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::OsErrorToCause(saved), saved, fileName);
        return FALSE;
    }
    m_path = fileName;
    if (error)
        *error = CFileException();
    return TRUE;
}

void CFile::Close()
{
    if (!m_fp)
        return;
    // m_fp is cleared before fclose because the stream is gone even when fclose fails; the
    // destructor then finds nothing to close after a throw. fclose also writes out buffered data,
    // so a late write error such as a full disk can first appear here.
    FILE* fp = m_fp;
    m_fp = nullptr;
    if (std::fclose(fp) != 0)
        ThrowError(errno);
}

void CFile::Abort()
{
    if (m_fp)
    {
        std::fclose(m_fp);
        m_fp = nullptr;
    }
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (!m_fp)
        ThrowError(EBADF);
    if (count == 0)
        return 0;
    // A count below the one asked for is an error only when the stream's error flag is set;
    // otherwise it means the end of the file, and 0 means nothing was left.
    size_t n = std::fread(buffer, 1, count, m_fp);
    if (n < count && std::ferror(m_fp))
        ThrowError(errno ? errno : EIO);
    return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count)
{
    if (!m_fp)
        ThrowError(EBADF);
    if (count == 0)
        return;
    if (std::fwrite(buffer, 1, count, m_fp) != count)
        ThrowError(errno ? errno : EIO);
}

void CFile::Flush()
{
    if (!m_fp)
        return;
    if (std::fflush(m_fp) != 0)
        ThrowError(errno ? errno : EIO);
}

std::int64_t CFile::Seek(std::int64_t offset, UINT from)
{
    if (!m_fp)
        ThrowError(EBADF);
    // A value of from other than current or end counts from the beginning. The result is the new
    // position measured from the start of the file.
    const int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    if (::fseeko(m_fp, offset, whence) != 0)
        ThrowError(errno ? errno : EINVAL);
    return ::ftello(m_fp);
}

std::uint64_t CFile::GetLength() const
{
    if (!m_fp)
        ThrowError(EBADF);
    // Buffered bytes must reach the descriptor first, or fstat would report a size without them.
    std::fflush(m_fp);
    struct stat st = {};
    if (::fstat(::fileno(m_fp), &st) != 0)
        ThrowError(errno);
    return static_cast<std::uint64_t>(st.st_size);
}

std::uint64_t CFile::GetPosition() const
{
    if (!m_fp)
        ThrowError(EBADF);
    return static_cast<std::uint64_t>(::ftello(m_fp));
}

void CFile::SetLength(std::uint64_t length)
{
    if (!m_fp)
        ThrowError(EBADF);
    // Flushing first keeps buffered writes from landing after the cut and lengthening the file
    // again. The stream position is not moved.
    Flush();
    if (::ftruncate(::fileno(m_fp), static_cast<off_t>(length)) != 0)
        ThrowError(errno);
}

CString CFile::GetFileName() const
{
    return CString(std::filesystem::path(m_path.str()).filename().string());
}

void CFile::Remove(const char* fileName)
{
    if (::unlink(fileName) != 0)
        throw CFileException(CFileException::OsErrorToCause(errno), errno, fileName);
}

BOOL CFile::CreateNew(const char* fileName, CFileException* error)
{
    const int fd =
        fileName && *fileName ? ::open(fileName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666) : -1;
    if (fd < 0)
    {
        // With a null or empty name open was never called, so errno says nothing and ENOENT stands
        // in.
        const int cause = fileName && *fileName ? errno : ENOENT;
        if (error)
            *error = CFileException(CFileException::OsErrorToCause(cause), cause, fileName ? fileName : "");
        return FALSE;
    }
    ::close(fd);
    if (error)
        *error = CFileException();
    return TRUE;
}

// An existing file at newName is replaced, as rename does. The exception carries oldName,
// whichever name caused the failure.
void CFile::Rename(const char* oldName, const char* newName)
{
    if (::rename(oldName, newName) != 0)
        throw CFileException(CFileException::OsErrorToCause(errno), errno, oldName);
}

bool CFile::SetReadOnly(const char* fileName, bool readOnly)
{
    struct stat status = {};
    if (::stat(fileName, &status) != 0)
        return false;
    constexpr mode_t kWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    // Marking clears the write bits of owner, group and others, but unmarking gives back only the
    // owner's: 0664 becomes 0444 and then 0644.
    const mode_t mode = readOnly ? (status.st_mode & ~kWrite) : (status.st_mode | S_IWUSR);
    return ::chmod(fileName, mode & 07777) == 0;
}

bool CFile::IsReadOnly(const char* fileName)
{
    struct stat status = {};
    // Only the owner's write bit counts, not whether the caller could write. A file that cannot be
    // reached answers false.
    return ::stat(fileName, &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

bool CFile::GetStatus(const char* fileName, CFileStatus& status)
{
    struct stat info = {};
    if (fileName == nullptr || ::stat(fileName, &info) != 0)
        return false;
    // Filled only once stat has succeeded, so a false result leaves the caller's record as it was.
    status = CFileStatus();
    status.m_mtime = static_cast<std::int64_t>(info.st_mtime);
    status.m_size = S_ISREG(info.st_mode) ? static_cast<std::uint64_t>(info.st_size) : 0;
    BYTE attribute = normal;
    if (S_ISDIR(info.st_mode))
        attribute |= directory;
    else if (!S_ISREG(info.st_mode))
        attribute |= system;
    if ((info.st_mode & S_IWUSR) == 0)
        attribute |= readOnly;
    const std::filesystem::path path(fileName);
    const std::string leaf = path.filename().string();
    if (!leaf.empty() && leaf[0] == '.' && leaf != "." && leaf != "..")
        attribute |= hidden;
    status.m_attribute = attribute;
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    // The normal form is worked out on the text alone: "a/../b" becomes the current folder plus
    // "b", without resolving links. If no absolute path can be made, the given one is used.
    status.m_szFullName = (error ? path : full.lexically_normal()).string().c_str();
    return true;
}

void CFile::ThrowError(int osError) const
{
    throw CFileException(CFileException::OsErrorToCause(osError), osError, m_path);
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    if (!m_fp)
        ThrowError(EBADF);
    bool any = false;
    // An int, so that the byte 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(m_fp)) != EOF)
    {
        any = true;
        if (c == '\n')
            break;
        line += static_cast<char>(c);
    }
    if (c == EOF && std::ferror(m_fp))
        ThrowError(errno ? errno : EIO);
    // A CR is dropped only directly before the LF that ended the line: "ab\r\n" gives "ab", while
    // a last line "ab\r" without LF keeps it. An empty line still returns TRUE, since its LF was
    // read.
    if (c == '\n' && line.GetLength() > 0 && line[line.GetLength() - 1] == '\r')
        line.Delete(line.GetLength() - 1);
    return any ? TRUE : FALSE;
}

char* CStdioFile::ReadString(char* buffer, UINT maxCount)
{
    if (!m_fp)
        ThrowError(EBADF);
    if (!buffer || maxCount == 0)
        return nullptr;
    // A null result without a stream error means the end of the file with nothing read.
    char* result = std::fgets(buffer, static_cast<int>(maxCount), m_fp);
    if (!result && std::ferror(m_fp))
        ThrowError(errno ? errno : EIO);
    return result;
}

void CStdioFile::WriteString(const char* text)
{
    if (text)
        Write(text, static_cast<UINT>(std::strlen(text)));
}

BOOL CopyFile(LPCSTR existingFileName, LPCSTR newFileName, BOOL failIfExists)
{
    if (existingFileName == nullptr || newFileName == nullptr)
        return FALSE;
    int source = -1;
    int osError = 0;
    // The bound UINT64_MAX sets no size limit, so only the kind of file and the access to it are
    // checked.
    if (velk::OpenRegularFile(existingFileName, UINT64_MAX, source, osError) != velk::FileReadResult::Read)
        return FALSE;
    struct stat info = {};
    if (::fstat(source, &info) != 0)
    {
        ::close(source);
        return FALSE;
    }
    struct stat existing = {};
    // lstat does not follow links, so a dangling link at the target also counts as existing.
    if (failIfExists && ::lstat(newFileName, &existing) == 0)
    {
        ::close(source);
        return FALSE;
    }
    velk::CSafeSave save;
    bool ok = save.Begin(newFileName, static_cast<mode_t>(info.st_mode & 0777));
    char buffer[64 * 1024];
    while (ok)
    {
        const ssize_t got = ::read(source, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
        {
            // Zero bytes is the regular end and keeps ok true; a negative count is a read error,
            // which leads to Abandon instead of Commit.
            ok = got == 0;
            break;
        }
        ok = save.Write(buffer, static_cast<size_t>(got));
    }
    ::close(source);
    ok = ok && save.Commit();
    if (!ok)
        save.Abandon();
    return ok ? TRUE : FALSE;
}

namespace velk
{

FileReadResult OpenRegularFile(const char* path, std::uint64_t maxBytes, int& fd, int& osError)
{
    fd = -1;
    osError = 0;
    if (path == nullptr || *path == '\0')
    {
        osError = ENOENT;
        return FileReadResult::Missing;
    }
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int opened = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (opened < 0)
    {
        osError = errno;
        return osError == ENOENT ? FileReadResult::Missing : FileReadResult::Unreadable;
    }
    struct stat st = {};
    FileReadResult result = FileReadResult::Read;
    // The checks use the open descriptor, not the path, so they describe the very file that will
    // be read even if the name changes hands. The last step removes O_NONBLOCK again for the
    // caller.
    if (::fstat(opened, &st) != 0)
    {
        osError = errno;
        result = FileReadResult::Unreadable;
    }
    else if (S_ISDIR(st.st_mode))
        result = FileReadResult::Folder;
    else if (!S_ISREG(st.st_mode))
        result = FileReadResult::NotRegular;
    else if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        result = FileReadResult::TooLarge;
    else if (::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK) != 0)
    {
        osError = errno;
        result = FileReadResult::Unreadable;
    }
    if (result != FileReadResult::Read)
        ::close(opened);
    else
        fd = opened;
    return result;
}

// The descriptor stays open whatever the result; closing it is the caller's task.
FileReadResult ReadBounded(int fd, std::uint64_t maxBytes, std::string& bytes, int& osError)
{
    osError = 0;
    bytes.clear();
    char buffer[65536];
    for (;;)
    {
        // One byte past the bound is asked for, to tell a file of the bound from a larger one.
        const std::uint64_t left = maxBytes - bytes.size();
        // With maxBytes 100 the first read asks for 101 bytes. Once exactly 100 are held, left is
        // 0 and one byte is asked for: none means Read, one means TooLarge. Larger sizes return
        // below, so the subtraction cannot wrap.
        const size_t want = left >= sizeof buffer ? sizeof buffer : static_cast<size_t>(left) + 1;
        const ssize_t n = ::read(fd, buffer, want);
        if (n == 0)
            return FileReadResult::Read;
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            osError = errno;
            bytes.clear();
            return FileReadResult::Unreadable;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > maxBytes)
        {
            bytes.clear();
            return FileReadResult::TooLarge;
        }
    }
}

FileReadResult ReadRegularFile(const char* path, std::uint64_t maxBytes, std::string& bytes, int* osError)
{
    bytes.clear();
    int fd = -1;
    int error = 0;
    FileReadResult result = OpenRegularFile(path, maxBytes, fd, error);
    if (result == FileReadResult::Read)
    {
        result = ReadBounded(fd, maxBytes, bytes, error);
        ::close(fd);
    }
    if (osError != nullptr)
        *osError = error;
    return result;
}

std::FILE* OpenRegularStream(const char* path, std::uint64_t maxBytes, FileReadResult* result)
{
    int fd = -1;
    int error = 0;
    FileReadResult answer = OpenRegularFile(path, maxBytes, fd, error);
    std::FILE* stream = nullptr;
    if (answer == FileReadResult::Read)
    {
        // On success the stream owns the descriptor, and fclose closes both; only on failure must
        // it be closed here.
        stream = ::fdopen(fd, "rb");
        if (stream == nullptr)
        {
            error = errno;
            ::close(fd);
            answer = FileReadResult::Unreadable;
        }
    }
    if (result != nullptr)
        *result = answer;
    // Set last, after calls that may change errno. It is 0 for a Folder, NotRegular or TooLarge
    // answer, so result is needed to tell these apart.
    errno = error;
    return stream;
}

// A folder also answers true, since it can be opened read-only.
bool CanOpenForReading(const char* path)
{
    const int fd = path != nullptr ? ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY) : -1;
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

std::filesystem::path PrivateFolder(const std::filesystem::path& parent)
{
    const uid_t user = ::geteuid();
    // lstat makes a symbolic link fail the folder test, and the mask 077 refuses a folder that
    // gives group or others any permission.
    auto isPrivate = [user](const std::filesystem::path& folder)
    {
        struct stat st = {};
        return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == user &&
               (st.st_mode & 077) == 0;
    };
    const std::filesystem::path fixed = parent / ("velk-" + std::to_string(user));
    // A folder that already exists goes through the same test as a new one. For user 1000 the name
    // is "velk-1000".
    if (::mkdir(fixed.c_str(), 0700) == 0 || errno == EEXIST)
    {
        if (isPrivate(fixed))
            return fixed;
    }
    // Someone else holds that name, or it is open to others: a new folder that is certainly ours.
    std::string pattern = (parent / ("velk-" + std::to_string(user) + "-XXXXXX")).string();
    // mkdtemp replaces the X characters inside pattern itself, so the test and the result use the
    // name actually made.
    if (::mkdtemp(pattern.data()) != nullptr && isPrivate(pattern))
        return pattern;
    return std::filesystem::path();
}

std::string FileReadText(FileReadResult result, int osError, std::uint64_t maxBytes)
{
    switch (result)
    {
    case FileReadResult::Read:
        return std::string();
    case FileReadResult::Missing:
        return std::strerror(ENOENT);
    case FileReadResult::Folder:
        return std::strerror(EISDIR);
    case FileReadResult::NotRegular:
        return "not a regular file";
    case FileReadResult::TooLarge:
        return "larger than " + std::to_string(maxBytes) + " bytes";
    case FileReadResult::Unreadable:
        break;
    }
    // An Unreadable answer without an errno is worded as an I/O error, because the text for 0
    // would read as success.
    return std::strerror(osError != 0 ? osError : EIO);
}

} // namespace velk
