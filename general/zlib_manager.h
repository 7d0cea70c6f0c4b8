// The one place that calls zlib and its zip interface: whole-buffer compression in the zlib format
// (what zlib's compress writes and uncompress reads), zip archives written one deflated entry per
// file, optionally with the traditional zip encryption, and archives read back entry by entry.
//
// Buffers handed out by Compress, Uncompress and the buffer form of GetDataFromZip come from array
// new; the receiver owns them and releases them with array delete. No exception leaves this class:
// an allocation that fails makes the call answer false, like any other failure.
//
// The zip interface's own types stay inside zlib_manager.cpp, so that a module using this class
// needs neither its headers nor its build flags.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/export.h"
#include "platform/core/win_types.h"

#include <cstdint>
#include <memory>
#include <vector>

class VELK_GENERAL_API CZlib_Manager
{
public:
    CZlib_Manager();
    // Finishes an archive still open for writing and releases one still open for reading.
    virtual ~CZlib_Manager();

    CZlib_Manager(const CZlib_Manager&) = delete;
    CZlib_Manager& operator=(const CZlib_Manager&) = delete;

    // Write side. The append mode is minizip's: 0 creates (replacing a file), 1 appends an archive to
    // a file, 2 adds entries to an existing archive. A null password keeps the one stored before.
    bool OpenZip(const char* path, int append, const char* password);
    bool IsOpen() const;
    // Adds the whole file as one entry deflated at level 9 with the file's local modification time.
    bool AddFileToZip(const char* filePath, const char* nameInZip, const char* comment);
    bool CloseZip();

    // Read side, independent of the write side. The first GetDataFromZip after the open reads the
    // first entry, each later one the next; false at the end of the list or when an entry cannot be
    // read whole (bad data, wrong password, CRC error, larger than the inflate limit).
    bool OpenForUnzip(const char* path, unsigned int& count, const char* password);
    bool GetDataFromZip(BYTE*& data, unsigned long& length);
    bool GetDataFromZip(CString& data);
    bool GetDataFromZip(std::vector<std::uint8_t>& data);
    bool CloseUnzip();

    // On failure Compress leaves the result untouched; Uncompress sets the buffer pointer to null.
    // The text and vector forms leave their result unchanged on failure.
    bool Compress(const BYTE* source, unsigned long sourceLength, BYTE*& result,
                  unsigned long& resultLength) const;
    bool Compress(const CString& source, CString& result) const;
    bool Compress(const std::vector<std::uint8_t>& source, std::vector<std::uint8_t>& result) const;
    bool Uncompress(const BYTE* source, unsigned long sourceLength, BYTE*& result,
                    unsigned long& resultLength) const;
    bool Uncompress(const CString& source, CString& result) const;
    bool Uncompress(const std::vector<std::uint8_t>& source, std::vector<std::uint8_t>& result) const;

    // The largest result Uncompress and GetDataFromZip accept, in bytes (256 MiB unless set). Data
    // from a station or an archive says nothing trustworthy about its own size; past this limit the
    // call fails instead of growing without bound.
    static void SetInflateLimit(unsigned long bytes);
    static unsigned long GetInflateLimit();
    static constexpr unsigned long DefaultInflateLimit = 256UL * 1024 * 1024;

protected:
    // The entry record the zip interface takes (its date, DOS date and time, attributes); defined
    // with the zip interface in zlib_manager.cpp.
    struct EntryInfo;

    bool OpenNew(const char* nameInZip, const EntryInfo* info, const char* comment,
                 unsigned long crcForCrypting, int level, int method, const void* extraLocal,
                 unsigned int sizeExtraLocal, const void* extraGlobal, unsigned int sizeExtraGlobal);
    bool WriteNew(const void* data, unsigned int length);
    bool CloseNew();

private:
    class CCryptEntry;

    static bool GetFileCRC(const char* path, unsigned long& crc);
    // The file's last-write time as DOS date (high 16 bits) and time (low 16 bits).
    static bool filetime(const char* path, unsigned long& dosDateTime);

    // The zip interface's write and read handles, null when none; opaque here.
    void* m_zipFile;
    bool m_readFirst;
    void* m_unzFile;
    CString m_zipPassword;
    CString m_unzipPassword;
    // The entry being written under a password; zlib's zip interface as installed here cannot
    // encrypt (nor decrypt), so this class does it and hands the zip interface the raw bytes.
    std::unique_ptr<CCryptEntry> m_cryptEntry;
};
