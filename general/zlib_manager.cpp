#include "general/zlib_manager.h"
#include "platform/core/file.h"

#include "general/trace.h"
#include "platform/core/clock.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <random>

namespace
{

// Files are read in blocks of this size, for the CRC pass and for the data.
constexpr size_t kFileBlock = 1024;
// Uncompress starts at ten times the input, but never below this.
constexpr unsigned long kMinUncompressCapacity = 32768;
// The first buffer for an archive entry: its declared size, but no more than this until the data
// has shown that it is really that large.
constexpr unsigned long kFirstEntryChunk = 1024UL * 1024;
// Raw (still encrypted) bytes of an entry are read and written in chunks of this size.
constexpr unsigned kCryptChunk = 16 * 1024;
// The traditional zip encryption puts this many bytes before the data.
constexpr int kCryptHeaderSize = 12;

std::atomic<unsigned long> g_inflateLimit{CZlib_Manager::DefaultInflateLimit};

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens a file for binary reading. A directory opens on Linux but cannot be read; refusing it here
// keeps it from becoming an empty entry.
FilePtr OpenForReading(const char* path)
{
    return FilePtr(velk::OpenRegularStream(path, UINT64_MAX));
}

// Reads up to one block; false on a read error, which must not pass for the end of the file.
bool ReadBlock(std::FILE* file, BYTE* block, size_t& count)
{
    count = std::fread(block, 1, kFileBlock, file);
    return count == kFileBlock || !std::ferror(file);
}

// The local time (by the clock in force) of a file time as the DOS date (high 16 bits) and time
// (low 16 bits, 2-second steps). DOS time covers 1980 to 2107; a time outside is pinned to the
// nearest end, so that the entry still carries a valid date.
unsigned long ToDosDateTime(const struct timespec& modified)
{
    const std::int64_t unixMs =
        static_cast<std::int64_t>(modified.tv_sec) * 1000 + modified.tv_nsec / 1000000;
    const SYSTEMTIME local = velk::LocalTimeFromUnixMs(unixMs);
    WORD date = 0;
    WORD time = 0;
    if (!SystemTimeToDosDateTime(&local, &date, &time))
    {
        const bool early = local.wYear < 1980;
        date = early ? WORD((1 << 5) | 1) : WORD((127 << 9) | (12 << 5) | 31);
        time = early ? WORD(0) : WORD((23 << 11) | (59 << 5) | 29);
    }
    return (static_cast<unsigned long>(date) << 16) | time;
}

// A result buffer from array new that grows geometrically up to a ceiling, copying what it holds.
class CGrowingBuffer
{
public:
    CGrowingBuffer(unsigned long first, unsigned long ceiling)
        : m_data(new BYTE[std::min(first, ceiling)]), m_capacity(std::min(first, ceiling)), m_ceiling(ceiling)
    {
    }

    BYTE* Tail() { return m_data.get() + m_size; }
    unsigned long Room() const { return m_capacity - m_size; }
    unsigned long Size() const { return m_size; }
    void Commit(unsigned long count) { m_size += count; }
    const BYTE* Data() const { return m_data.get(); }

    // At least doubles the capacity, or goes to `wanted` when that is more; false at the ceiling.
    bool Grow(unsigned long wanted = 0)
    {
        if (m_capacity >= m_ceiling)
            return false;
        unsigned long next = m_capacity > ULONG_MAX / 2 ? ULONG_MAX : std::max(m_capacity * 2, 4096UL);
        next = std::min(std::max(next, wanted), m_ceiling);
        std::unique_ptr<BYTE[]> larger(new BYTE[next]);
        if (m_size > 0)
            std::memcpy(larger.get(), m_data.get(), m_size);
        m_data = std::move(larger);
        m_capacity = next;
        return true;
    }

    // Copies bytes in, growing as needed; false when they do not fit under the ceiling.
    bool Append(const BYTE* data, unsigned long count)
    {
        while (count > 0)
        {
            if (Room() == 0 && !Grow())
                return false;
            const unsigned long part = std::min(Room(), count);
            std::memcpy(Tail(), data, part);
            Commit(part);
            data += part;
            count -= part;
        }
        return true;
    }

    BYTE* Release() { return m_data.release(); }

private:
    std::unique_ptr<BYTE[]> m_data;
    unsigned long m_size = 0;
    unsigned long m_capacity;
    unsigned long m_ceiling;
};

struct InflateEnd
{
    z_stream* stream;
    ~InflateEnd()
    {
        if (stream)
            inflateEnd(stream);
    }
};

// The output of Uncompress starts at ten times the input, at least 32768 bytes. Its ceiling is one
// byte over the limit: enough to see a stream go past it, and a result of exactly the limit then
// ends in a buffer that is not full.
unsigned long UncompressFirstCapacity(unsigned long sourceLength)
{
    return std::max(sourceLength > ULONG_MAX / 10 ? ULONG_MAX : sourceLength * 10, kMinUncompressCapacity);
}

unsigned long UncompressCeiling(unsigned long limit)
{
    return limit == ULONG_MAX ? limit : limit + 1;
}

// Inflates one zlib stream as zlib's uncompress does: bytes after the end of the stream are ignored;
// an empty, truncated or damaged stream, or one that needs a preset dictionary, fails, and so does
// one that inflates to more than the limit.
bool InflateStream(const BYTE* source, unsigned long sourceLength, unsigned long limit,
                   CGrowingBuffer& buffer)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    InflateEnd end{&stream};
    unsigned long inputLeft = sourceLength;
    stream.next_in = const_cast<Bytef*>(source);
    for (;;)
    {
        if (stream.avail_in == 0 && inputLeft > 0)
        {
            stream.avail_in = static_cast<uInt>(std::min<unsigned long>(inputLeft, UINT_MAX));
            inputLeft -= stream.avail_in;
        }
        if (buffer.Room() == 0)
        {
            // Where the stream so far promises more than double, go straight to that.
            const double consumed = static_cast<double>(sourceLength - inputLeft - stream.avail_in);
            const double promised = consumed > 0 ? static_cast<double>(buffer.Size()) *
                                                       (static_cast<double>(sourceLength) / consumed) * 1.125
                                                 : 0.0;
            const unsigned long wanted =
                promised >= static_cast<double>(ULONG_MAX) ? ULONG_MAX : static_cast<unsigned long>(promised);
            if (!buffer.Grow(wanted))
                return false; // past the limit
        }
        stream.next_out = buffer.Tail();
        stream.avail_out = static_cast<uInt>(std::min<unsigned long>(buffer.Room(), UINT_MAX));
        const uInt inBefore = stream.avail_in;
        const uInt outBefore = stream.avail_out;
        const int answer = inflate(&stream, Z_NO_FLUSH);
        buffer.Commit(outBefore - stream.avail_out);
        if (answer == Z_STREAM_END)
            return buffer.Size() <= limit;
        if (answer != Z_OK && answer != Z_BUF_ERROR)
            return false;
        // Room left in the output means inflate stopped for want of input: with none left the
        // stream is truncated. No progress at all would only loop.
        if (stream.avail_out > 0 && stream.avail_in == 0 && inputLeft == 0)
            return false;
        if (inBefore == stream.avail_in && outBefore == stream.avail_out)
            return false;
    }
}

// The traditional zip encryption (the PKWARE stream cipher of the zip format's own note).
class CZipCryptKeys
{
public:
    explicit CZipCryptKeys(const char* password) : m_crcTable(get_crc_table())
    {
        for (const char* p = password; *p != '\0'; ++p)
            Update(static_cast<BYTE>(*p));
    }

    BYTE Encrypt(BYTE plain)
    {
        const BYTE cipher = plain ^ StreamByte();
        Update(plain);
        return cipher;
    }
    BYTE Decrypt(BYTE cipher)
    {
        const BYTE plain = cipher ^ StreamByte();
        Update(plain);
        return plain;
    }

private:
    std::uint32_t Crc(std::uint32_t crc, BYTE b) const { return m_crcTable[(crc ^ b) & 0xff] ^ (crc >> 8); }
    BYTE StreamByte() const
    {
        const unsigned temp = (m_keys[2] & 0xffff) | 2;
        return static_cast<BYTE>((temp * (temp ^ 1)) >> 8);
    }
    void Update(BYTE plain)
    {
        m_keys[0] = Crc(m_keys[0], plain);
        m_keys[1] = (m_keys[1] + (m_keys[0] & 0xff)) * 134775813u + 1;
        m_keys[2] = Crc(m_keys[2], static_cast<BYTE>(m_keys[1] >> 24));
    }

    const z_crc_t* m_crcTable;
    std::uint32_t m_keys[3] = {0x12345678u, 0x23456789u, 0x34567890u};
};

// Reads an entry that is not encrypted; the zip interface inflates it and checks its CRC at close.
bool ReadPlainEntry(unzFile archive, CGrowingBuffer& out)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    for (;;)
    {
        // Full at the declared size: the zip interface would deliver no more anyway.
        if (out.Room() == 0 && !out.Grow())
            return true;
        const unsigned want = static_cast<unsigned>(std::min<unsigned long>(out.Room(), INT_MAX));
        const int count = unzReadCurrentFile(archive, out.Tail(), want);
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        out.Commit(static_cast<unsigned long>(count));
    }
}

// Inflates a raw deflate stream into `out` until its input is used up, or with `drain` until the
// stream ends. False on damaged data, on a stream that stops short with `drain`, and on more data
// than `out` may hold.
bool InflateRaw(z_stream& stream, CGrowingBuffer& out, bool drain, bool& ended)
{
    while (!ended && (drain || stream.avail_in > 0))
    {
        // A full buffer that may not grow still lets inflate read on to the end of the stream (an
        // empty entry is all end): into a spare byte, which must stay unused.
        BYTE spare = 0;
        const bool full = out.Room() == 0 && !out.Grow();
        stream.next_out = full ? &spare : out.Tail();
        stream.avail_out = full ? 1 : static_cast<uInt>(std::min<unsigned long>(out.Room(), UINT_MAX));
        const uInt inBefore = stream.avail_in;
        const uInt outBefore = stream.avail_out;
        const int answer = inflate(&stream, Z_NO_FLUSH);
        if (full && stream.avail_out == 0)
            return false;
        if (!full)
            out.Commit(outBefore - stream.avail_out);
        if (answer == Z_STREAM_END)
            ended = true;
        else if ((answer != Z_OK && answer != Z_BUF_ERROR) ||
                 (inBefore == stream.avail_in && outBefore == stream.avail_out))
            return false;
    }
    return true;
}

// Reads an encrypted entry raw, decrypts it, inflates it when deflated and checks its CRC. The
// header's last byte must match the entry's check byte, else the password is wrong.
bool ReadEncryptedEntry(unzFile archive, const unz_file_info& info, const char* password, CGrowingBuffer& out)
{
    int method = 0;
    int level = 0;
    if (info.compression_method != 0 && info.compression_method != Z_DEFLATED)
        return false;
    if (unzOpenCurrentFile2(archive, &method, &level, 1) != UNZ_OK)
        return false;
    CZipCryptKeys keys(password);
    BYTE header[kCryptHeaderSize];
    for (int got = 0; got < kCryptHeaderSize;)
    {
        const int count = unzReadCurrentFile(archive, header + got, kCryptHeaderSize - got);
        if (count <= 0)
            return false;
        got += count;
    }
    for (BYTE& b : header)
        b = keys.Decrypt(b);
    // With a data descriptor (bit 3) the check byte is the high byte of the DOS time, else of the CRC.
    const BYTE check = (info.flag & 8) != 0 ? BYTE(info.dosDate >> 8) : BYTE(info.crc >> 24);
    if (header[kCryptHeaderSize - 1] != check)
        return false;

    const bool deflated = info.compression_method == Z_DEFLATED;
    z_stream stream{};
    if (deflated && inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    InflateEnd end{deflated ? &stream : nullptr};
    std::unique_ptr<BYTE[]> chunk(new BYTE[kCryptChunk]);
    bool ended = false;
    for (int count; (count = unzReadCurrentFile(archive, chunk.get(), kCryptChunk)) != 0;)
    {
        if (count < 0)
            return false;
        for (int i = 0; i < count; ++i)
            chunk[i] = keys.Decrypt(chunk[i]);
        if (!deflated)
        {
            if (!out.Append(chunk.get(), static_cast<unsigned long>(count)))
                return false; // more data than the entry declares
            continue;
        }
        // Bytes after the end of the deflate stream are not data; the CRC decides.
        stream.next_in = chunk.get();
        stream.avail_in = static_cast<uInt>(count);
        if (!InflateRaw(stream, out, false, ended))
            return false;
    }
    if (deflated && !InflateRaw(stream, out, true, ended))
        return false;
    return crc32_z(0, out.Data(), out.Size()) == info.crc;
}

// Calls a form that hands out a buffer and, only when it succeeds, gives the bytes to `result` (a
// text's string or a byte vector, zero bytes kept) and releases the buffer. Without the memory for
// the copy the result stays as it was and the answer is false.
template <typename Result, typename Form> bool TakeBuffer(Result& result, Form&& form)
{
    BYTE* buffer = nullptr;
    unsigned long length = 0;
    const bool done = form(buffer, length);
    const std::unique_ptr<BYTE[]> owned(done ? buffer : nullptr);
    if (!done)
        return false;
    try
    {
        result.assign(buffer, buffer + length);
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    return true;
}

zipFile AsZip(void* handle)
{
    return static_cast<zipFile>(handle);
}

unzFile AsUnzip(void* handle)
{
    return static_cast<unzFile>(handle);
}

} // namespace

struct CZlib_Manager::EntryInfo
{
    zip_fileinfo info;
};

// An entry being written under a password: deflated here and encrypted here, then handed to the
// zip interface as raw bytes, which writes the headers and takes the size and CRC at close.
class CZlib_Manager::CCryptEntry
{
public:
    CCryptEntry(const char* password, int method, int level)
        : m_keys(password), m_deflated(method == Z_DEFLATED)
    {
        if (m_deflated)
            m_ready = deflateInit2(&m_stream, level, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL,
                                   Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~CCryptEntry()
    {
        if (m_deflated && m_ready)
            deflateEnd(&m_stream);
    }
    CCryptEntry(const CCryptEntry&) = delete;
    CCryptEntry& operator=(const CCryptEntry&) = delete;

    bool Ready() const { return !m_deflated || m_ready; }

    // The encryption header: ten random bytes, then the CRC's two high bytes, the last of which a
    // reader checks the password against.
    bool WriteHeader(zipFile archive, unsigned long crcForCrypting)
    {
        std::random_device random;
        BYTE header[kCryptHeaderSize];
        for (int i = 0; i < kCryptHeaderSize - 2; ++i)
            header[i] = static_cast<BYTE>(random());
        header[kCryptHeaderSize - 2] = static_cast<BYTE>(crcForCrypting >> 16);
        header[kCryptHeaderSize - 1] = static_cast<BYTE>(crcForCrypting >> 24);
        return EncryptAndWrite(archive, header, kCryptHeaderSize);
    }

    // Passes file data on; with `finish` the deflate stream is ended.
    bool Write(zipFile archive, const BYTE* data, unsigned length, bool finish)
    {
        // crc32 answers its start value for a null buffer, so the closing call must not reach it.
        if (length > 0)
            m_crc = crc32(m_crc, data, length);
        m_size += length;
        if (!m_deflated)
            return EncryptAndWrite(archive, data, length);
        m_stream.next_in = const_cast<Bytef*>(data);
        m_stream.avail_in = length;
        BYTE out[kCryptChunk];
        for (;;)
        {
            m_stream.next_out = out;
            m_stream.avail_out = sizeof out;
            const int answer = deflate(&m_stream, finish ? Z_FINISH : Z_NO_FLUSH);
            if (answer == Z_STREAM_ERROR)
                return false;
            const unsigned produced = static_cast<unsigned>(sizeof out - m_stream.avail_out);
            if (produced > 0 && !EncryptAndWrite(archive, out, produced))
                return false;
            if (finish ? answer == Z_STREAM_END : m_stream.avail_out > 0)
                return true;
        }
    }

    unsigned long Crc() const { return m_crc; }
    unsigned long Size() const { return m_size; }

private:
    bool EncryptAndWrite(zipFile archive, const BYTE* data, unsigned length)
    {
        BYTE cipher[kCryptChunk];
        for (unsigned done = 0; done < length;)
        {
            const unsigned part = std::min<unsigned>(length - done, sizeof cipher);
            for (unsigned i = 0; i < part; ++i)
                cipher[i] = m_keys.Encrypt(data[done + i]);
            if (zipWriteInFileInZip(archive, cipher, part) < 0)
                return false;
            done += part;
        }
        return true;
    }

    CZipCryptKeys m_keys;
    bool m_deflated;
    bool m_ready = false;
    z_stream m_stream{};
    unsigned long m_crc = crc32(0, nullptr, 0);
    unsigned long m_size = 0;
};

CZlib_Manager::CZlib_Manager() : m_zipFile(nullptr), m_readFirst(false), m_unzFile(nullptr)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::CZlib_Manager()");
    VELK_RETURN();
}

CZlib_Manager::~CZlib_Manager()
{
    VELK_TRACE_FUNCTION("CZlib_Manager::~CZlib_Manager()");
    CloseZip();
    // Nobody can reach the read handle after this, so leaving it open would only leak it.
    CloseUnzip();
    VELK_RETURN();
}

void CZlib_Manager::SetInflateLimit(unsigned long bytes)
{
    g_inflateLimit.store(bytes, std::memory_order_relaxed);
}

unsigned long CZlib_Manager::GetInflateLimit()
{
    return g_inflateLimit.load(std::memory_order_relaxed);
}

bool CZlib_Manager::OpenZip(const char* path, int append, const char* password)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::OpenZip()");
    try
    {
        if (password != nullptr)
            m_zipPassword = password;
    }
    catch (const std::bad_alloc&)
    {
        // An archive under a password it could not keep must not be written in the clear.
        VELK_RETURN(false);
    }
    // A second archive on the same object finishes the first one rather than losing it.
    CloseZip();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    m_zipFile = zipOpen2(path, append, nullptr, nullptr);
    VELK_RETURN(IsOpen());
}

bool CZlib_Manager::IsOpen() const
{
    VELK_TRACE_FUNCTION("CZlib_Manager::IsOpen()");
    VELK_RETURN(m_zipFile != nullptr);
}

bool CZlib_Manager::AddFileToZip(const char* filePath, const char* nameInZip, const char* comment)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::AddFileToZip()");
    unsigned long crcForCrypting = 0;
    if (!m_zipPassword.IsEmpty())
    {
        // The encryption header carries the CRC of the whole file, so it is read once before the data.
        const bool crcRead = GetFileCRC(filePath, crcForCrypting);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(false);
        if (!crcRead)
            VELK_RETURN(false);
    }

    EntryInfo entry;
    std::memset(&entry.info, 0, sizeof entry.info);
    const bool found = filetime(filePath, entry.info.dosDate);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    if (!found)
        VELK_RETURN(false);

    // The file is opened before the entry, so that a file that cannot be read leaves no entry behind.
    FilePtr file = OpenForReading(filePath);
    if (!file)
        VELK_RETURN(false);

    const bool opened =
        OpenNew(nameInZip, &entry, comment, crcForCrypting, 9, Z_DEFLATED, nullptr, 0, nullptr, 0);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    if (!opened)
        VELK_RETURN(false);

    BYTE block[kFileBlock];
    for (;;)
    {
        size_t count = 0;
        if (!ReadBlock(file.get(), block, count))
        {
            CloseNew();
            VELK_RETURN(false);
        }
        if (count == 0)
        {
            const bool closed = CloseNew();
            if (VELK_FAILED())
                VELK_ERROR_RETURN(false);
            VELK_RETURN(closed);
        }
        const bool written = WriteNew(block, static_cast<unsigned int>(count));
        if (VELK_FAILED())
            VELK_ERROR_RETURN(false);
        if (!written)
            VELK_RETURN(false);
    }
}

bool CZlib_Manager::CloseZip()
{
    VELK_TRACE_FUNCTION("CZlib_Manager::CloseZip()");
    if (m_zipFile == nullptr)
        VELK_RETURN(true);
    // An encrypted entry left open by a failed write is ended here, so that its sizes are its own.
    if (m_cryptEntry)
        CloseNew();
    const int answer = zipClose(AsZip(m_zipFile), nullptr);
    m_zipFile = nullptr;
    VELK_RETURN(answer == ZIP_OK);
}

bool CZlib_Manager::OpenNew(const char* nameInZip, const EntryInfo* info, const char* comment,
                            unsigned long crcForCrypting, int level, int method, const void* extraLocal,
                            unsigned int sizeExtraLocal, const void* extraGlobal,
                            unsigned int sizeExtraGlobal)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::OpenNew()");
    m_cryptEntry.reset();
    const int entryMethod = level != 0 ? method : 0;
    const zip_fileinfo* record = info != nullptr ? &info->info : nullptr;
    if (m_zipPassword.IsEmpty())
    {
        const int answer =
            zipOpenNewFileInZip3(AsZip(m_zipFile), nameInZip, record, extraLocal, sizeExtraLocal, extraGlobal,
                                 sizeExtraGlobal, comment, entryMethod, level, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                 Z_DEFAULT_STRATEGY, nullptr, crcForCrypting);
        VELK_RETURN(answer == ZIP_OK);
    }
    // Under a password the entry is opened raw with the encrypted flag (bit 0) as its base flags;
    // made by MS-DOS (0), as for a plain entry.
    std::unique_ptr<CCryptEntry> entry(new (std::nothrow)
                                           CCryptEntry(m_zipPassword.GetString(), entryMethod, level));
    if (!entry || !entry->Ready())
        VELK_RETURN(false);
    const int answer = zipOpenNewFileInZip4(AsZip(m_zipFile), nameInZip, record, extraLocal, sizeExtraLocal,
                                            extraGlobal, sizeExtraGlobal, comment, entryMethod, level, 1,
                                            -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1);
    if (answer != ZIP_OK)
        VELK_RETURN(false);
    m_cryptEntry = std::move(entry);
    VELK_RETURN(m_cryptEntry->WriteHeader(AsZip(m_zipFile), crcForCrypting));
}

bool CZlib_Manager::WriteNew(const void* data, unsigned int length)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::WriteNew()");
    if (m_cryptEntry)
        VELK_RETURN(m_cryptEntry->Write(AsZip(m_zipFile), static_cast<const BYTE*>(data), length, false));
    VELK_RETURN(zipWriteInFileInZip(AsZip(m_zipFile), data, length) >= 0);
}

bool CZlib_Manager::CloseNew()
{
    VELK_TRACE_FUNCTION("CZlib_Manager::CloseNew()");
    if (!m_cryptEntry)
        VELK_RETURN(zipCloseFileInZip(AsZip(m_zipFile)) == ZIP_OK);
    const std::unique_ptr<CCryptEntry> entry = std::move(m_cryptEntry);
    const bool finished = entry->Write(AsZip(m_zipFile), nullptr, 0, true);
    const int answer = zipCloseFileInZipRaw(AsZip(m_zipFile), entry->Size(), entry->Crc());
    VELK_RETURN(finished && answer == ZIP_OK);
}

bool CZlib_Manager::GetFileCRC(const char* path, unsigned long& crc)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::GetFileCRC()");
    crc = 0;
    FilePtr file = OpenForReading(path);
    if (!file)
        VELK_RETURN(false);
    BYTE block[kFileBlock];
    for (;;)
    {
        size_t count = 0;
        if (!ReadBlock(file.get(), block, count))
            VELK_RETURN(false);
        if (count == 0)
            VELK_RETURN(true);
        crc = crc32(crc, block, static_cast<uInt>(count));
    }
}

bool CZlib_Manager::filetime(const char* path, unsigned long& dosDateTime)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::filetime()");
    struct stat st;
    if (path == nullptr || stat(path, &st) != 0)
        VELK_RETURN(false);
    dosDateTime = ToDosDateTime(st.st_mtim);
    VELK_RETURN(true);
}

bool CZlib_Manager::OpenForUnzip(const char* path, unsigned int& count, const char* password)
{
    VELK_TRACE_FUNCTION("CZlib_Manager::OpenForUnzip()");
    count = 0;
    try
    {
        if (password != nullptr)
            m_unzipPassword = password;
    }
    catch (const std::bad_alloc&)
    {
        VELK_RETURN(false);
    }
    CloseUnzip();
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    m_unzFile = unzOpen(path);
    if (m_unzFile == nullptr)
        VELK_RETURN(false);
    m_readFirst = true;
    unz_global_info global;
    if (unzGetGlobalInfo(AsUnzip(m_unzFile), &global) == UNZ_OK)
        count = static_cast<unsigned int>(global.number_entry);
    VELK_RETURN(true);
}

bool CZlib_Manager::GetDataFromZip(BYTE*& data, unsigned long& length)
{
    if (m_unzFile == nullptr)
        return false;
    const unzFile archive = AsUnzip(m_unzFile);
    int answer;
    if (m_readFirst)
    {
        m_readFirst = false;
        answer = unzGoToFirstFile(archive);
    }
    else
        answer = unzGoToNextFile(archive);
    if (answer != UNZ_OK)
        return false;

    unz_file_info info;
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The declared size is the archive's word only: the buffer grows with the data actually read,
    // up to the declared size, and an entry declared past the limit is not read at all.
    const unsigned long declared = info.uncompressed_size;
    if (declared > GetInflateLimit())
        return false;
    // The password goes only to entries that are encrypted (bit 0 of the flags).
    const bool encrypted = (info.flag & 1) != 0;
    if (encrypted && m_unzipPassword.IsEmpty())
        return false;
    // An entry that does not fit in memory is a failed read; the next call goes on with the next one.
    bool read = false;
    std::unique_ptr<CGrowingBuffer> buffer;
    try
    {
        buffer = std::make_unique<CGrowingBuffer>(std::min(declared, kFirstEntryChunk), declared);
        read = encrypted ? ReadEncryptedEntry(archive, info, m_unzipPassword.GetString(), *buffer)
                         : ReadPlainEntry(archive, *buffer);
    }
    catch (const std::bad_alloc&)
    {
        read = false;
    }
    const int closeAnswer = unzCloseCurrentFile(archive);
    if (!read || buffer->Size() != declared || closeAnswer == UNZ_CRCERROR)
        return false;
    length = declared;
    data = buffer->Release();
    return true;
}

bool CZlib_Manager::GetDataFromZip(CString& data)
{
    return TakeBuffer(data.str(), [this](BYTE*& buffer, unsigned long& length)
                      { return GetDataFromZip(buffer, length); });
}

bool CZlib_Manager::GetDataFromZip(std::vector<std::uint8_t>& data)
{
    return TakeBuffer(data, [this](BYTE*& buffer, unsigned long& length)
                      { return GetDataFromZip(buffer, length); });
}

bool CZlib_Manager::CloseUnzip()
{
    VELK_TRACE_FUNCTION("CZlib_Manager::CloseUnzip()");
    if (m_unzFile == nullptr)
        VELK_RETURN(true);
    const int answer = unzClose(AsUnzip(m_unzFile));
    m_unzFile = nullptr;
    VELK_RETURN(answer == UNZ_OK);
}

bool CZlib_Manager::Compress(const BYTE* source, unsigned long sourceLength, BYTE*& result,
                             unsigned long& resultLength) const
{
    VELK_TRACE_FUNCTION("CZlib_Manager::Compress(TCHAR)");
    uLongf capacity = compressBound(sourceLength);
    std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[capacity]);
    if (!buffer)
        VELK_RETURN(false);
    if (compress(buffer.get(), &capacity, source, sourceLength) != Z_OK)
        VELK_RETURN(false);
    result = buffer.release();
    resultLength = capacity;
    VELK_RETURN(true);
}

bool CZlib_Manager::Compress(const CString& source, CString& result) const
{
    VELK_TRACE_FUNCTION("CZlib_Manager::Compress(CString)");
    const bool done =
        TakeBuffer(result.str(),
                   [&](BYTE*& buffer, unsigned long& length)
                   {
                       return Compress(reinterpret_cast<const BYTE*>(source.GetString()),
                                       static_cast<unsigned long>(source.GetLength()), buffer, length);
                   });
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    VELK_RETURN(done);
}

bool CZlib_Manager::Compress(const std::vector<std::uint8_t>& source, std::vector<std::uint8_t>& result) const
{
    return TakeBuffer(result, [&](BYTE*& buffer, unsigned long& length)
                      { return Compress(source.data(), source.size(), buffer, length); });
}

bool CZlib_Manager::Uncompress(const BYTE* source, unsigned long sourceLength, BYTE*& result,
                               unsigned long& resultLength) const
{
    VELK_TRACE_FUNCTION("CZlib_Manager::Uncompress(TCHAR)");
    result = nullptr;
    const unsigned long limit = GetInflateLimit();
    try
    {
        CGrowingBuffer buffer(UncompressFirstCapacity(sourceLength), UncompressCeiling(limit));
        if (!InflateStream(source, sourceLength, limit, buffer))
            VELK_RETURN(false);
        resultLength = buffer.Size();
        result = buffer.Release();
        VELK_RETURN(true);
    }
    catch (const std::bad_alloc&)
    {
        VELK_RETURN(false);
    }
}

bool CZlib_Manager::Uncompress(const CString& source, CString& result) const
{
    VELK_TRACE_FUNCTION("CZlib_Manager::Uncompress(CString)");
    const bool done =
        TakeBuffer(result.str(),
                   [&](BYTE*& buffer, unsigned long& length)
                   {
                       return Uncompress(reinterpret_cast<const BYTE*>(source.GetString()),
                                         static_cast<unsigned long>(source.GetLength()), buffer, length);
                   });
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    VELK_RETURN(done);
}

bool CZlib_Manager::Uncompress(const std::vector<std::uint8_t>& source,
                               std::vector<std::uint8_t>& result) const
{
    return TakeBuffer(result, [&](BYTE*& buffer, unsigned long& length)
                      { return Uncompress(source.data(), source.size(), buffer, length); });
}
