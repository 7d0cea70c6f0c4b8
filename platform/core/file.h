// CFile and CStdioFile over stdio. There is never any CR/LF translation: a format whose lines end in
// CR LF writes them itself. ReadString accepts both LF and CR LF line ends and returns the line without
// them, so files written on either kind of system read the same.
//
// Open reports failure by its result (and the optional exception record); Read, Write and Flush throw
// CFileException on an I/O error as the class library does, and callers catch it inside their module.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/export.h"
#include "platform/core/win_types.h"

#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <string>

class VELK_GENERAL_API CFileException
{
public:
    enum Cause
    {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    CFileException() = default;
    CFileException(int cause, int osError, const CString& fileName)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // Maps an errno value to a cause.
    static int OsErrorToCause(int osError);
    CString GetErrorMessage() const;

    int m_cause = none;
    int m_lOsError = 0;
    CString m_strFileName;
};

// What CFile::GetStatus answers of a file or folder.
struct CFileStatus
{
    std::int64_t m_mtime = 0; // last change, seconds since 1970-01-01 UTC
    std::uint64_t m_size = 0;
    BYTE m_attribute = 0; // CFile::Attribute bits
    CString m_szFullName;
};

class VELK_GENERAL_API CFile
{
public:
    enum Attribute : BYTE
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeNoTruncate = 0x1000,
        modeCreate = 0x1000 << 1,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2,
    };

    CFile() = default;
    CFile(const char* fileName, UINT openFlags); // throws CFileException when it cannot open
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    // Closes without reporting errors, for clean-up paths.
    void Abort();
    bool IsOpen() const { return m_fp != nullptr; }

    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();
    std::int64_t Seek(std::int64_t offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    std::uint64_t SeekToEnd() { return static_cast<std::uint64_t>(Seek(0, end)); }
    std::uint64_t GetLength() const;
    std::uint64_t GetPosition() const;
    void SetLength(std::uint64_t length);

    CString GetFileName() const;
    CString GetFilePath() const { return m_path; }
    FILE* GetStream() const { return m_fp; }

    static void Remove(const char* fileName); // throws CFileException
    // Claims a name: makes an empty file (0666 less the umask) only while nothing has that name, a
    // link (dangling too) included, so that a file found free is never one another writer made in
    // between. False with the cause (EEXIST when the name is taken) in error.
    static BOOL CreateNew(const char* fileName, CFileException* error = nullptr);
    static void Rename(const char* oldName, const char* newName);
    // The read-only attribute: a file marked so is not written over, whoever asks. Setting it keeps
    // the file's times; false when the file cannot be reached.
    static bool SetReadOnly(const char* fileName, bool readOnly);
    static bool IsReadOnly(const char* fileName);
    // The status of a file or folder (a symbolic link is followed); false when it cannot be reached.
    // A name starting with "." is hidden; a file that is neither a folder nor a regular file is a
    // system file.
    static bool GetStatus(const char* fileName, CFileStatus& status);

protected:
    [[noreturn]] void ThrowError(int osError) const;

    FILE* m_fp = nullptr;
    CString m_path;
};

class VELK_GENERAL_API CStdioFile : public CFile
{
public:
    CStdioFile() = default;
    CStdioFile(const char* fileName, UINT openFlags) : CFile(fileName, openFlags) {}

    // Reads one line without its line end; false at the end of the file with nothing read.
    BOOL ReadString(CString& line);
    // Reads at most maxCount - 1 characters of one line into buffer, keeping the LF as fgets does.
    char* ReadString(char* buffer, UINT maxCount);
    // Writes the text as it stands.
    void WriteString(const char* text);
};

// Copies a regular file's bytes to `newFileName` through the one safe save (the old file stays whole
// until the copy is complete), with the source's permission bits. With `failIfExists` an existing
// target is left alone and the call fails. False when the source cannot be read or the target written.
VELK_GENERAL_API BOOL CopyFile(LPCSTR existingFileName, LPCSTR newFileName, BOOL failIfExists);

namespace velk
{

// What a read of a file from outside came to. Every such file is opened without waiting (a FIFO in
// its place would hold the program), taken only when it is a regular file (a device such as
// /dev/zero never ends), and read within a bound that the reader names.
enum class FileReadResult
{
    Read,
    Missing,    // no file of that name
    Unreadable, // the open or a read failed; the errno says why
    Folder,     // a folder in its place
    NotRegular, // a FIFO, a device, a socket
    TooLarge,   // larger than the reader's bound
};

// Opens path for reading. When the answer is Read, fd is a blocking descriptor on a regular file of
// at most maxBytes, which the caller closes; otherwise fd is -1 and osError holds the errno of an
// Unreadable answer.
VELK_GENERAL_API FileReadResult OpenRegularFile(const char* path, std::uint64_t maxBytes, int& fd,
                                                int& osError);
// Reads from fd to its end; TooLarge as soon as more than maxBytes have come (a file may grow while
// it is read).
VELK_GENERAL_API FileReadResult ReadBounded(int fd, std::uint64_t maxBytes, std::string& bytes, int& osError);
// The two in one: the whole file into bytes (empty unless Read).
VELK_GENERAL_API FileReadResult ReadRegularFile(const char* path, std::uint64_t maxBytes, std::string& bytes,
                                                int* osError = nullptr);
// The same as a stdio stream for readers that go line by line ("rb"); null unless Read.
VELK_GENERAL_API std::FILE* OpenRegularStream(const char* path, std::uint64_t maxBytes,
                                              FileReadResult* result = nullptr);
// Whether path can be opened for reading at all (it is there and the user may read it), asked
// without waiting on a FIFO; what kind of file it is the reader finds out.
VELK_GENERAL_API bool CanOpenForReading(const char* path);
// The reason in words: "not a regular file", "larger than N bytes", or the errno's text.
VELK_GENERAL_API std::string FileReadText(FileReadResult result, int osError, std::uint64_t maxBytes);

// A folder of the user's own under parent, for a user without a home folder: parent/"velk-<uid>",
// made 0700, taken only when it is a folder (no link) of the user's that no one else may enter;
// otherwise a fresh one of the user's beside it. Empty when none can be made.
VELK_GENERAL_API std::filesystem::path PrivateFolder(const std::filesystem::path& parent);

// The bound of the system's own data files that are read whole (name lists, descriptions, help
// texts): each is at most some hundred kilobytes.
constexpr std::uint64_t kMaxDataFileBytes = 16 * 1024 * 1024;

} // namespace velk
