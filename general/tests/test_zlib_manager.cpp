/*
 * Checks the compression and zip archive calls of CZlib_Manager against outside judges, namely
 * zlib itself, Python's zlib and zipfile modules and the zip and unzip commands, so that a mistake
 * made alike in packing and unpacking cannot hide. Sample bytes are generated in memory, written
 * to a temporary folder that belongs to one test, and handed to shell or Python helpers that work
 * on the same files. Archives follow a fixed order: open, add, close, then open for reading, take
 * the entries one after another, and close. The inflate limit, the clock and the error handler
 * outlive a single object, so tests that change them use scope objects to put them back. Running
 * the tests needs python3, zip and unzip on the path.
 */
#include "general/error_handler.h"
#include "general/zlib_manager.h"
#include "allocation_failure.h"
#include "platform/core/clock.h"

// The zip interface stays inside general: its headers must not come in through ours.
#if defined(_unz64_H) || defined(_zip12_H)
#error "general/zlib_manager.h brings in the zip interface's headers"
#endif

#include <gtest/gtest.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace
{

// An image shaped like an IDB: fixed-size element records with ids, small counters, padded unit
// names and a little noise, so that it compresses the way real images do.
Bytes IdbLike(size_t size)
{
    Bytes image;
    // A record takes 8 + 24 + 8 = 40 bytes and the last one may start at size - 1, so the image
    // overshoots by at most 39 bytes. The spare 64 keep it from being reallocated.
    image.reserve(size + 64);
    // The fixed seed makes the image a function of its size alone, and a shorter image is a prefix
    // of a longer one. IdbLike(limit) and IdbLike(limit + 1) therefore differ by a single byte at
    // the end.
    std::mt19937 noise(1234);
    for (unsigned record = 0; image.size() < size; ++record)
    {
        const std::uint8_t head[8] = {std::uint8_t(record % 37),
                                      0x01,
                                      std::uint8_t(record >> 8),
                                      std::uint8_t(record),
                                      std::uint8_t(record % 5),
                                      0x00,
                                      0x10,
                                      0x00};
        image.insert(image.end(), head, head + 8);
        // Zeroed first because snprintf writes only the text and its terminator. Record 17 gives
        // "RU-05/TRX 5", 11 characters, and the other 13 bytes stay zero as padding.
        char name[24] = {};
        std::snprintf(name, sizeof name, "RU-%02u/TRX %u", record % 12, record % 6);
        image.insert(image.end(), name, name + sizeof name);
        for (int i = 0; i < 8; ++i)
            image.push_back(i < 3 ? std::uint8_t(noise()) : 0);
    }
    // Cuts the last record where the size is not a multiple of 40: 256 * 1024 bytes need 6554
    // records, 262160 bytes, of which the last 16 are dropped.
    image.resize(size);
    return image;
}

// Repeatable pseudo-random bytes that deflate cannot shrink, so the packed form comes out slightly
// larger than the input. This exercises the case where an output buffer of the input's size would
// be too small.
Bytes Noise(size_t size)
{
    std::mt19937 random(99);
    Bytes data(size);
    for (auto& b : data)
        b = std::uint8_t(random());
    return data;
}

// Reference packer that calls zlib directly, so that tests of Uncompress do not depend on Compress
// being right.
Bytes ZlibCompress(const Bytes& data)
{
    // On the way in, length is the room available, and compressBound gives enough for the worst
    // case, even for empty input. compress2 overwrites it with the bytes really written, to which
    // the buffer is then cut.
    uLongf length = compressBound(data.size());
    Bytes out(length);
    EXPECT_EQ(compress2(out.data(), &length, data.data(), data.size(), Z_DEFAULT_COMPRESSION), Z_OK);
    out.resize(length);
    return out;
}

// Keeps the inflate limit of a test from leaking into the next one.
struct InflateLimitGuard
{
    // Read when the guard is created, so the guard must be declared before the test sets its own
    // limit. The destructor then restores this value even when a failed ASSERT leaves the test
    // early.
    unsigned long saved = CZlib_Manager::GetInflateLimit();
    ~InflateLimitGuard() { CZlib_Manager::SetInflateLimit(saved); }
};

// Gives each test an empty folder of its own and the helpers to fill it, read it back and run
// commands in it. File names passed to the helpers are relative to that folder, which makes the
// same names valid in C++, in the shell and in the Python scripts.
class ZlibManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/velk-zlib-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    std::string Write(const std::string& name, const Bytes& data) const
    {
        const std::string path = Path(name);
        // Lets callers name files in subfolders, such as "in/empty.bin", without creating "in"
        // first. A folder that already exists is no error.
        fs::create_directories(fs::path(path).parent_path());
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file. Whoever gets the returned path can open it at once and sees all the
        // bytes.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), data.size());
        return path;
    }
    // Takes the length from the string, so NUL bytes are written too, provided the caller built
    // the string with an explicit length.
    std::string Write(const std::string& name, const std::string& text) const
    {
        return Write(name, Bytes(text.begin(), text.end()));
    }

    // A file that cannot be opened reads as an empty vector, not as an error. A comparison with
    // known content then shows the difference.
    static Bytes Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Runs a shell command in the test folder; answers its exit code and, when asked, its output.
    int Run(const std::string& command, std::string* output = nullptr) const
    {
        const std::string line = "cd '" + m_dir.string() + "' && " + command + " 2>&1";
        FILE* pipe = popen(line.c_str(), "r");
        if (!pipe)
            return -1;
        std::string text;
        char block[4096];
        // Reads until the command closes its end of the pipe. Stopping earlier could break a
        // command that still has output to write, and would change its exit code.
        for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;)
            text.append(block, n);
        const int status = pclose(pipe);
        if (output)
            *output = text;
        // pclose answers a wait status, not an exit code, so it has to be unpacked. A command
        // ended by a signal has no exit code and gives -1, which lies outside the 0 to 255 of real
        // ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs a Python script in the test folder and answers what it printed; a failing script fails the test.
    std::string Python(const std::string& script) const
    {
        // The script file is overwritten on every call. That works because Run waits for Python to
        // finish before it returns.
        Write("check.py", script);
        std::string output;
        // ASSERT macros return without a value and cannot be used in a function that returns a
        // string. EXPECT marks the test as failed and lets the caller go on; the output, with
        // Python's traceback, goes into the message.
        EXPECT_EQ(Run("python3 check.py", &output), 0) << output;
        return output;
    }

    fs::path m_dir;
};

// The time stamp a test gives its files: 2021-06-15 11:45:31 UTC.
constexpr std::time_t kFileTimeUtc = 1623757531;

// Sets the access time and the modification time alike, to a whole second. The ASSERT leaves only
// this helper: the calling test is marked as failed but carries on.
void SetModified(const std::string& path, std::time_t when)
{
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// ---------------------------------------------------------------------------------------------
// Buffer compression

TEST_F(ZlibManagerTest, BufferFormsInteroperateWithPythonZlib)
{
    // The cases cover empty input, embedded NUL bytes, data that packs well, data that does not
    // pack at all, and a megabyte of zeros that packs extremely well.
    const std::vector<Bytes> cases = {
        {}, {'a', 0, 'b', 0, 0, 'c'}, IdbLike(256 * 1024), Noise(70000), Bytes(1 << 20, 0),
    };
    const CZlib_Manager zlib;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        BYTE* packed = nullptr;
        unsigned long packedLength = 0;
        ASSERT_TRUE(zlib.Compress(cases[i].data(), cases[i].size(), packed, packedLength)) << i;
        Write("ours" + std::to_string(i), Bytes(packed, packed + packedLength));
        // The buffer form hands over an array that the caller has to release with delete[].
        delete[] packed;
        Write("plain" + std::to_string(i), cases[i]);
    }
    // Python inflates ours, and deflates the originals at three levels for us to inflate.
    Python("import zlib\n"
           "for i in range(" +
           std::to_string(cases.size()) +
           "):\n"
           "    plain = open('plain%d' % i, 'rb').read()\n"
           "    assert zlib.decompress(open('ours%d' % i, 'rb').read()) == plain, i\n"
           "    for level in (1, 6, 9):\n"
           "        open('py%d_%d' % (i, level), 'wb').write(zlib.compress(plain, level))\n");
    // Five inputs at three levels make fifteen foreign streams. The level changes how the packer
    // searches, not the format, so one Uncompress has to read them all.
    for (size_t i = 0; i < cases.size(); ++i)
        for (int level : {1, 6, 9})
        {
            const Bytes packed = Read(Path("py" + std::to_string(i) + "_" + std::to_string(level)));
            BYTE* result = nullptr;
            unsigned long length = 0;
            ASSERT_TRUE(zlib.Uncompress(packed.data(), packed.size(), result, length))
                << i << " level " << level;
            EXPECT_EQ(Bytes(result, result + length), cases[i]) << i << " level " << level;
            delete[] result;
        }
}

TEST_F(ZlibManagerTest, TextAndVectorFormsKeepNulBytesAndLeaveTheResultAloneOnFailure)
{
    const CZlib_Manager zlib;
    // The length is passed because the text starts with a NUL and would otherwise count as empty:
    // 1 + 4 + 2 + 4 + 1 = 12 bytes.
    const CString text("\0head\0\0tail\0", 12);
    CString packed;
    ASSERT_TRUE(zlib.Compress(text, packed));
    // Starts with other text to show that a successful call replaces the content and does not
    // append to it.
    CString back("old");
    ASSERT_TRUE(zlib.Uncompress(packed, back));
    EXPECT_EQ(back.GetLength(), 12);
    EXPECT_EQ(back.str(), text.str());

    const Bytes data = IdbLike(5000);
    Bytes vpacked, vback;
    ASSERT_TRUE(zlib.Compress(data, vpacked));
    ASSERT_TRUE(zlib.Uncompress(vpacked, vback));
    EXPECT_EQ(vback, data);
    // The text form and the vector form write the same zlib stream as the buffer form.
    EXPECT_EQ(Bytes(packed.str().begin(), packed.str().end()),
              ZlibCompress(Bytes(text.str().begin(), text.str().end())));

    CString kept("kept");
    EXPECT_FALSE(zlib.Uncompress(CString("not a zlib stream"), kept));
    EXPECT_EQ(kept, "kept");
    Bytes vkept = {1, 2, 3};
    // The first two bytes are a valid zlib header and the third only begins a block. Unlike the
    // text above, which fails on its header, this stream starts well and then ends too soon.
    EXPECT_FALSE(zlib.Uncompress(Bytes{0x78, 0x9c, 0x01}, vkept));
    EXPECT_EQ(vkept, (Bytes{1, 2, 3}));
}

TEST_F(ZlibManagerTest, UncompressGrowsPastTenTimesTheInputQuickly)
{
    const CZlib_Manager zlib;
    // Zeros inflate a thousandfold: far past the first guess of ten times the input (or 32768).
    for (size_t size : {size_t(32767), size_t(32768), size_t(32769), size_t(1) << 20, size_t(16) << 20})
    {
        // 16 MiB of zeros pack to about 16 KB. Ten times that is about 160 KB, so the output
        // buffer has to grow about a hundredfold, and growing it in small fixed steps would show
        // in the time.
        const Bytes packed = ZlibCompress(Bytes(size, 0));
        const auto start = std::chrono::steady_clock::now();
        BYTE* result = nullptr;
        unsigned long length = 0;
        ASSERT_TRUE(zlib.Uncompress(packed.data(), packed.size(), result, length)) << size;
        // Taken before the checks below, so that counting 16 MiB of bytes is not charged to
        // Uncompress.
        const auto took = std::chrono::steady_clock::now() - start;
        // Takes over the array before the next ASSERT, which may leave the test and would
        // otherwise leak it.
        std::unique_ptr<BYTE[]> owned(result);
        ASSERT_EQ(length, size);
        EXPECT_EQ(std::count(result, result + length, 0), static_cast<long>(size));
        EXPECT_LT(took, std::chrono::seconds(5)) << size;
    }
}

// The limit is inclusive: 100000 bytes inflate and 100001 are refused, both for record data and
// for zeros. The 16 MiB case shows that the size of the output counts, since its packed form is
// well below the limit.
TEST_F(ZlibManagerTest, UncompressStopsAtTheInflateLimit)
{
    InflateLimitGuard guard;
    const CZlib_Manager zlib;
    const unsigned long limit = 100000;
    CZlib_Manager::SetInflateLimit(limit);
    struct Case
    {
        Bytes data;
        bool fits;
    } cases[] = {
        {IdbLike(limit), true},       {IdbLike(limit + 1), false}, {Bytes(limit, 0), true},
        {Bytes(limit + 1, 0), false}, {Bytes(16 << 20, 0), false},
    };
    for (const Case& c : cases)
    {
        const Bytes packed = ZlibCompress(c.data);
        BYTE* result = nullptr;
        unsigned long length = 0;
        EXPECT_EQ(zlib.Uncompress(packed.data(), packed.size(), result, length), c.fits) << c.data.size();
        if (c.fits)
        {
            EXPECT_EQ(Bytes(result, result + length), c.data);
        }
        else
        {
            EXPECT_EQ(result, nullptr);
        }
        // For a refused stream result is null, and delete[] on null does nothing, so both outcomes
        // can share this line.
        delete[] result;
    }
}

TEST_F(ZlibManagerTest, TruncatedDamagedAndEmptyStreamsFail)
{
    const CZlib_Manager zlib;
    const Bytes data = IdbLike(3000);
    const Bytes packed = ZlibCompress(data);
    BYTE sentinel = 0;
    // Tries every proper prefix, starting with no input at all. A zlib stream ends in a four-byte
    // checksum, so the last few cuts already hold all of the data and must still fail.
    for (size_t cut = 0; cut < packed.size(); ++cut)
    {
        // Points at a real byte so that the null check below proves something: Uncompress has to
        // clear the pointer itself on failure. The sentinel is not an array and must never reach
        // delete[].
        BYTE* result = &sentinel;
        unsigned long length = 0;
        EXPECT_FALSE(zlib.Uncompress(packed.data(), cut, result, length)) << "cut at " << cut;
        EXPECT_EQ(result, nullptr) << "cut at " << cut;
    }
    for (size_t at = 0; at < packed.size(); ++at)
    {
        Bytes damaged = packed;
        // Changes one byte at a time through header, packed data and checksum. Damage that still
        // decodes to something is caught by the checksum at the end.
        damaged[at] ^= 0x55;
        BYTE* result = nullptr;
        unsigned long length = 0;
        EXPECT_FALSE(zlib.Uncompress(damaged.data(), damaged.size(), result, length)) << "byte " << at;
    }

    // A large stream cut in half must fail at once instead of retrying.
    const Bytes zeros = ZlibCompress(Bytes(16 << 20, 0));
    const auto start = std::chrono::steady_clock::now();
    BYTE* result = nullptr;
    unsigned long length = 0;
    EXPECT_FALSE(zlib.Uncompress(zeros.data(), zeros.size() / 2, result, length));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));

    // As with zlib's uncompress, bytes after the end of the stream are not looked at.
    Bytes trailed = packed;
    trailed.insert(trailed.end(), {'x', 'y', 'z'});
    ASSERT_TRUE(zlib.Uncompress(trailed.data(), trailed.size(), result, length));
    EXPECT_EQ(Bytes(result, result + length), data);
    delete[] result;

    // A stream that needs a preset dictionary cannot be inflated here.
    Python("import zlib\n"
           "c = zlib.compressobj(zdict=b'RU-01/TRX RU-02/TRX')\n"
           "open('dict.z', 'wb').write(c.compress(b'RU-01/TRX 1' * 50) + c.flush())\n");
    const Bytes withDictionary = Read(Path("dict.z"));
    // For such a stream zlib's inflate answers Z_NEED_DICT, which is a positive code. Treating
    // only negative codes as errors would miss it.
    EXPECT_FALSE(zlib.Uncompress(withDictionary.data(), withDictionary.size(), result, length));
}

// ---------------------------------------------------------------------------------------------
// Writing archives

class ZipWriteTest : public ZlibManagerTest, public ::testing::WithParamInterface<const char*>
{
};

// Runs once per password. The archive is judged by unzip, then by zipfile down to its header
// fields, and last by the class's own reader, so a fault in that reader is not mistaken for a
// fault in the archive.
TEST_P(ZipWriteTest, ArchivesPassUnzipAndPythonZipfile)
{
    const char* password = GetParam();
    // Local time two hours ahead of UTC: the entry's time is the local time of the clock in force.
    velk::CVirtualClock clock;
    // The files are stamped 11:45:31 UTC, which is 13:45:31 on this clock. Zip stores times in
    // steps of two seconds, so the script below expects 13:45:30.
    clock.SetLocalOffsetMinutes(120);
    velk::CScopedClock useClock(clock);

    const Bytes idb = IdbLike(300 * 1024);
    const std::string files[] = {Write("in/empty.bin", Bytes{}),
                                 Write("in/nul.bin", std::string("A\0B\0\0", 5)), Write("in/idb.bin", idb)};
    for (const std::string& file : files)
        SetModified(file, kFileTimeUtc);

    CZlib_Manager zip;
    ASSERT_TRUE(zip.OpenZip(Path("out.zip").c_str(), 0, password));
    EXPECT_TRUE(zip.IsOpen());
    EXPECT_TRUE(zip.AddFileToZip(files[0].c_str(), "empty.bin", nullptr));
    EXPECT_TRUE(zip.AddFileToZip(files[1].c_str(), "nul.bin", "unit log"));
    // The name inside the archive is independent of the source path: in/idb.bin is stored as
    // logs/idb.bin.
    EXPECT_TRUE(zip.AddFileToZip(files[2].c_str(), "logs/idb.bin", nullptr));
    // The central directory, which readers look up first, stands at the end of a zip file. The
    // outside tools can therefore open the archive only after this call.
    ASSERT_TRUE(zip.CloseZip());
    EXPECT_FALSE(zip.IsOpen());

    const std::string pw = password ? password : "";
    std::string output;
    EXPECT_EQ(Run("unzip " + (password ? "-P '" + pw + "' " : std::string()) + "-t out.zip", &output), 0)
        << output;
    if (password)
    {
        // The check in zip's classic encryption header is short enough for a wrong password to
        // pass it now and then. The CRC of the decrypted data still makes unzip fail in that case.
        EXPECT_NE(Run("unzip -P wrong -t out.zip", &output), 0) << output;
    }

    // Method 8 is deflate, required here even for the empty file, and bit 0 of the flags marks an
    // encrypted entry. testzip reads each entry and compares its CRC, and answers None when none
    // is bad.
    Python("import zipfile\n"
           "z = zipfile.ZipFile('out.zip')\n"
           "z.setpassword(b'" +
           pw +
           "')\n"
           "assert z.testzip() is None\n"
           "assert z.namelist() == ['empty.bin', 'nul.bin', 'logs/idb.bin'], z.namelist()\n"
           "for info, src in zip(z.infolist(), ['in/empty.bin', 'in/nul.bin', 'in/idb.bin']):\n"
           "    assert info.compress_type == 8, info\n"
           "    assert info.date_time == (2021, 6, 15, 13, 45, 30), info.date_time\n"
           "    assert info.extra == b'' and info.external_attr == 0 and info.internal_attr == 0, info\n"
           "    assert (info.flag_bits & 1) == " +
           std::string(password ? "1" : "0") +
           ", info.flag_bits\n"
           "    assert z.read(info) == open(src, 'rb').read(), info\n"
           "assert z.getinfo('nul.bin').comment == b'unit log'\n"
           "assert z.getinfo('empty.bin').file_size == 0\n");

    // Our own reader gives every entry back, the empty one included.
    CZlib_Manager reader;
    unsigned int count = 0;
    ASSERT_TRUE(reader.OpenForUnzip(Path("out.zip").c_str(), count, password));
    ASSERT_EQ(count, 3u);
    for (const std::string& file : files)
    {
        // Starts with a byte in it, so that for the empty entry the reader has to clear the vector
        // and cannot pass by leaving it alone.
        Bytes back = {0xEE};
        // Each call takes the next entry in archive order, so the loop relies on files having the
        // order in which the entries were added.
        EXPECT_TRUE(reader.GetDataFromZip(back)) << file;
        EXPECT_EQ(back, Read(file)) << file;
    }
    EXPECT_TRUE(reader.CloseUnzip());
}

// Test names may hold only letters, digits and underscores, so the suffix is a fixed word and not
// the password itself.
INSTANTIATE_TEST_SUITE_P(Password, ZipWriteTest, ::testing::Values(nullptr, "Kolm#2024 pw"),
                         [](const auto& info) { return std::string(info.param ? "WithPassword" : "Plain"); });

TEST_F(ZlibManagerTest, SourceThatCannotBeReadAddsNoEntry)
{
    Write("good.txt", "good");
    fs::create_directories(Path("folder"));
    for (const char* password : {static_cast<const char*>(nullptr), "pw"})
    {
        CZlib_Manager zip;
        // Both passes write the same out.zip. The second finds a single good.txt in it, which
        // shows that opening replaces an existing archive and does not append.
        ASSERT_TRUE(zip.OpenZip(Path("out.zip").c_str(), 0, password));
        EXPECT_FALSE(zip.AddFileToZip(Path("missing.txt").c_str(), "missing.txt", nullptr));
        // On Linux a folder can be opened for reading and fails only at the first read. A
        // successful open is therefore not enough reason to start an entry.
        EXPECT_FALSE(zip.AddFileToZip(Path("folder").c_str(), "folder", nullptr));
        EXPECT_FALSE(zip.AddFileToZip(nullptr, "null", nullptr));
        // The archive stays open and usable after a failed add.
        EXPECT_TRUE(zip.IsOpen());
        EXPECT_TRUE(zip.AddFileToZip(Path("good.txt").c_str(), "good.txt", nullptr));
        ASSERT_TRUE(zip.CloseZip());

        const std::string pw = password ? password : "";
        std::string output;
        EXPECT_EQ(Run("unzip -P '" + pw + "' -t out.zip", &output), 0) << output;
        Python("import zipfile\n"
               "z = zipfile.ZipFile('out.zip')\n"
               "z.setpassword(b'" +
               pw +
               "')\n"
               "assert z.namelist() == ['good.txt'], z.namelist()\n"
               "assert z.read('good.txt') == b'good'\n");
    }
}

TEST_F(ZlibManagerTest, ArchiveSidesKeepTheirStateAndPasswords)
{
    const std::string file = Write("a.txt", "secret payload");
    {
        CZlib_Manager fresh;
        EXPECT_FALSE(fresh.IsOpen());
        EXPECT_TRUE(fresh.CloseZip());
        EXPECT_TRUE(fresh.CloseUnzip());
        BYTE* data = nullptr;
        unsigned long length = 0;
        EXPECT_FALSE(fresh.GetDataFromZip(data, length));
        EXPECT_FALSE(fresh.OpenZip(Path("no/such/folder/x.zip").c_str(), 0, nullptr));
        EXPECT_FALSE(fresh.IsOpen());
        // Starts at a value other than zero, so that the check below proves the failed open resets
        // it.
        unsigned int count = 7;
        EXPECT_FALSE(fresh.OpenForUnzip(Path("missing.zip").c_str(), count, nullptr));
        EXPECT_EQ(count, 0u);
        EXPECT_FALSE(fresh.OpenForUnzip(file.c_str(), count, nullptr)); // not an archive
    }

    // A second archive on the same object, opened with a null password, is protected by the first one's.
    CZlib_Manager zip;
    ASSERT_TRUE(zip.OpenZip(Path("one.zip").c_str(), 0, "pw1"));
    ASSERT_TRUE(zip.AddFileToZip(file.c_str(), "a.txt", nullptr));
    ASSERT_TRUE(zip.CloseZip());
    ASSERT_TRUE(zip.OpenZip(Path("two.zip").c_str(), 0, nullptr));
    ASSERT_TRUE(zip.AddFileToZip(file.c_str(), "a.txt", nullptr));
    ASSERT_TRUE(zip.CloseZip());
    std::string output;
    EXPECT_EQ(Run("unzip -P pw1 -t two.zip", &output), 0) << output;
    // The counterpart of the line above: if two.zip were not encrypted at all, unzip would accept
    // it with any password, and the first check alone would not notice.
    EXPECT_NE(Run("unzip -P '' -t two.zip", &output), 0) << output;

    // The same on the read side; opening for reading leaves the write side closed.
    CZlib_Manager reader;
    unsigned int count = 0;
    ASSERT_TRUE(reader.OpenForUnzip(Path("one.zip").c_str(), count, "pw1"));
    EXPECT_FALSE(reader.IsOpen());
    CString text;
    EXPECT_TRUE(reader.GetDataFromZip(text));
    EXPECT_EQ(text, "secret payload");
    EXPECT_TRUE(reader.CloseUnzip());
    ASSERT_TRUE(reader.OpenForUnzip(Path("two.zip").c_str(), count, nullptr));
    EXPECT_EQ(count, 1u);
    // Cleared so that the comparison below cannot succeed on the text left over from one.zip.
    text.Empty();
    EXPECT_TRUE(reader.GetDataFromZip(text));
    EXPECT_EQ(text, "secret payload");
    // The archive has a single entry, and reading past the last one is a plain false.
    EXPECT_FALSE(reader.GetDataFromZip(text));
    EXPECT_TRUE(reader.CloseUnzip());

    // The destructor finishes an archive that was never closed.
    {
        CZlib_Manager unclosed;
        ASSERT_TRUE(unclosed.OpenZip(Path("three.zip").c_str(), 0, nullptr));
        ASSERT_TRUE(unclosed.AddFileToZip(file.c_str(), "a.txt", nullptr));
    }
    // The object was destroyed at the brace above, so the file is complete by now. No password is
    // needed: the remembered one belongs to the object, and this one was never given any.
    EXPECT_EQ(Run("unzip -t three.zip", &output), 0) << output;
}

// ---------------------------------------------------------------------------------------------
// Reading archives

TEST_F(ZlibManagerTest, ReadsArchivesOfZipAndPythonByteForByte)
{
    const Bytes idb = IdbLike(200 * 1024);
    Write("empty.bin", Bytes{});
    Write("nul.bin", std::string("A\0B\0\0", 5));
    Write("idb.bin", idb);
    Python("import zipfile\n"
           "for name, method in (('py_stored.zip', zipfile.ZIP_STORED), ('py_deflated.zip', "
           "zipfile.ZIP_DEFLATED)):\n"
           "    with zipfile.ZipFile(name, 'w', method) as z:\n"
           "        for f in ('empty.bin', 'nul.bin', 'idb.bin'):\n"
           "            z.write(f)\n");
    struct Case
    {
        const char* archive;
        const char* command; // empty when Python made it
        const char* password;
    } cases[] = {
        {"py_stored.zip", "", nullptr},
        {"py_deflated.zip", "", nullptr},
        {"zip_stored.zip", "zip -q -0 zip_stored.zip empty.bin nul.bin idb.bin", nullptr},
        {"zip_deflated.zip", "zip -q zip_deflated.zip empty.bin nul.bin idb.bin", nullptr},
        {"zip_stored_pw.zip", "zip -q -0 -P 'p w!' zip_stored_pw.zip empty.bin nul.bin idb.bin", "p w!"},
        {"zip_deflated_pw.zip", "zip -q -P 'p w!' zip_deflated_pw.zip empty.bin nul.bin idb.bin", "p w!"},
    };
    const Bytes expected[] = {Bytes{}, Bytes{'A', 0, 'B', 0, 0}, idb};
    for (const Case& c : cases)
    {
        std::string output;
        // The two Python archives were made above and carry an empty command, so only the other
        // four run zip here.
        if (*c.command)
        {
            ASSERT_EQ(Run(c.command, &output), 0) << output;
        }
        CZlib_Manager zip;
        unsigned int count = 0;
        ASSERT_TRUE(zip.OpenForUnzip(Path(c.archive).c_str(), count, c.password)) << c.archive;
        ASSERT_EQ(count, 3u) << c.archive;
        // Each form in turn: buffer, text, vector.
        BYTE* data = nullptr;
        // Starts at 99 so that the zero checked below must have been written by the call.
        unsigned long length = 99;
        ASSERT_TRUE(zip.GetDataFromZip(data, length)) << c.archive;
        // An empty entry still gives an array, which the caller releases like any other. The
        // return value tells success from failure, and the length tells that there is no data.
        EXPECT_NE(data, nullptr);
        EXPECT_EQ(length, 0u);
        delete[] data;
        CString text;
        ASSERT_TRUE(zip.GetDataFromZip(text)) << c.archive;
        EXPECT_EQ(Bytes(text.str().begin(), text.str().end()), expected[1]) << c.archive;
        Bytes bytes;
        ASSERT_TRUE(zip.GetDataFromZip(bytes)) << c.archive;
        EXPECT_EQ(bytes, expected[2]) << c.archive;
        // A fourth read goes past the three entries. It must answer false and leave the caller's
        // text as it was.
        CString untouched("untouched");
        EXPECT_FALSE(zip.GetDataFromZip(untouched)) << c.archive;
        EXPECT_EQ(untouched, "untouched");
        EXPECT_TRUE(zip.CloseUnzip());
    }
}

TEST_F(ZlibManagerTest, PasswordIsAppliedOnlyToEncryptedEntries)
{
    Write("plain.txt", "plain entry");
    Write("locked.txt", "locked entry");
    std::string output;
    // The second zip command adds to the archive made by the first, so the plain entry comes first
    // and the encrypted one second. The reads below depend on that order.
    ASSERT_EQ(Run("zip -q mixed.zip plain.txt && zip -q -P right mixed.zip locked.txt", &output), 0)
        << output;
    struct Case
    {
        const char* password;
        bool lockedReads;
    } cases[] = {{"right", true}, {"wrong", false}, {nullptr, false}, {"", false}};
    for (const Case& c : cases)
    {
        CZlib_Manager zip;
        unsigned int count = 0;
        ASSERT_TRUE(zip.OpenForUnzip(Path("mixed.zip").c_str(), count, c.password));
        CString text;
        EXPECT_TRUE(zip.GetDataFromZip(text)) << (c.password ? c.password : "null");
        EXPECT_EQ(text, "plain entry");
        text.Empty();
        EXPECT_EQ(zip.GetDataFromZip(text), c.lockedReads) << (c.password ? c.password : "null");
        // After a wrong password the text stays empty: no bytes from a failed decryption reach the
        // caller.
        EXPECT_EQ(text, c.lockedReads ? "locked entry" : "");
        EXPECT_TRUE(zip.CloseUnzip());
    }
}

TEST_F(ZlibManagerTest, DamagedEntriesAndUntrustedSizesFail)
{
    // Only the last part of the test changes the limit, but the guard stands here so that the old
    // value returns however the test ends.
    InflateLimitGuard guard;
    const std::string payload(5000, 'k');
    Write("payload.txt", payload);
    std::string output;
    ASSERT_EQ(Run("zip -q -0 -P pw locked.zip payload.txt", &output), 0) << output;
    // Each archive holds one stored entry whose data starts at byte 30 + len("payload.txt") = 41.
    // Python patches the entry's declared size in the local header (offset 22) and the central
    // directory (offset 24 of its record) alike, so minizip sees a consistent but false size.
    Python("import zipfile, struct\n"
           "with zipfile.ZipFile('good.zip', 'w', zipfile.ZIP_STORED) as z:\n"
           "    z.write('payload.txt')\n"
           "with zipfile.ZipFile('deflated.zip', 'w', zipfile.ZIP_DEFLATED) as z:\n"
           "    z.write('payload.txt')\n"
           "def patch(src, dst, edit):\n"
           "    data = bytearray(open(src, 'rb').read())\n"
           "    edit(data)\n"
           "    open(dst, 'wb').write(data)\n"
           "def flip(data):\n"
           "    data[41 + 100] ^= 0x20\n"
           "patch('good.zip', 'flipped.zip', flip)\n"
           "def sized(size):\n"
           "    def edit(data):\n"
           "        cd = data.rfind(b'PK\\x01\\x02')\n"
           "        struct.pack_into('<I', data, 22, size)\n"
           "        struct.pack_into('<I', data, cd + 24, size)\n"
           "    return edit\n"
           "for name, size in (('longer', 200 << 20), ('shorter', 100), ('huge', 0xFFFFFFF0)):\n"
           "    patch('good.zip', name + '.zip', sized(size))\n"
           "    patch('deflated.zip', name + '_deflated.zip', sized(size))\n"
           "def flip_deflated(data):\n"
           "    data[41 + 3] ^= 0xFF\n"
           "patch('deflated.zip', 'flipped_deflated.zip', flip_deflated)\n"
           "def flip_locked(data):\n"
           "    start = 30 + struct.unpack_from('<H', data, 26)[0] + struct.unpack_from('<H', data, 28)[0]\n"
           "    data[start + 12 + 100] ^= 0x20\n"
           "patch('locked.zip', 'flipped_locked.zip', flip_locked)\n");
    // For locked.zip the script above works out where the data starts from the name and extra
    // field lengths, since zip may add extra fields. It then skips the 12-byte encryption header,
    // so the changed byte lies in the encrypted payload and not in the password check.
    struct Case
    {
        const char* archive;
        bool reads;
    } cases[] = {
        {"good.zip", true},
        {"deflated.zip", true},
        {"locked.zip", true},
        {"flipped.zip", false},
        {"flipped_deflated.zip", false},
        {"flipped_locked.zip", false},
        {"longer.zip", false},
        {"longer_deflated.zip", false},
        {"shorter.zip", false},
        {"shorter_deflated.zip", false},
        {"huge.zip", false},
        {"huge_deflated.zip", false},
    };
    for (const Case& c : cases)
    {
        CZlib_Manager zip;
        unsigned int count = 0;
        // Opening succeeds for the damaged archives too, because their directories are consistent;
        // the fault shows only when the entry is read. Archives without encryption ignore the
        // password.
        ASSERT_TRUE(zip.OpenForUnzip(Path(c.archive).c_str(), count, "pw")) << c.archive;
        CString text;
        // If the declared size were believed, the shorter archives would return 100 of the 5000
        // letters as a success, and the huge ones would ask for almost 4 GiB before reading a
        // byte.
        EXPECT_EQ(zip.GetDataFromZip(text), c.reads) << c.archive;
        if (c.reads)
        {
            EXPECT_EQ(text.str(), payload);
        }
        EXPECT_TRUE(zip.CloseUnzip());
    }

    // An entry larger than the inflate limit is refused even when its size is true.
    CZlib_Manager::SetInflateLimit(payload.size() - 1);
    CZlib_Manager zip;
    unsigned int count = 0;
    ASSERT_TRUE(zip.OpenForUnzip(Path("good.zip").c_str(), count, nullptr));
    CString text;
    EXPECT_FALSE(zip.GetDataFromZip(text));
    EXPECT_TRUE(zip.CloseUnzip());
}

// ---------------------------------------------------------------------------------------------
// Out of memory

TEST_F(ZlibManagerTest, AnAllocationThatFailsIsAFalseAnswer)
{
    const CZlib_Manager zlib;
    // All large inputs are prepared before the memory limit takes effect, because building them
    // inside it could fail as well and would spoil the test.
    const Bytes data = IdbLike(256 * 1024);
    const Bytes packed = ZlibCompress(data);
    const Bytes zeros = ZlibCompress(Bytes(1 << 20, 0));
    const CString text(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
    const CString packedText(reinterpret_cast<const char*>(packed.data()), static_cast<int>(packed.size()));
    BYTE sentinel = 0;
    {
        velk_test::OutOfMemory oom(64 * 1024);
        BYTE* result = &sentinel;
        unsigned long length = 7;
        EXPECT_FALSE(zlib.Compress(data.data(), data.size(), result, length));
        EXPECT_EQ(result, &sentinel); // left untouched
        EXPECT_EQ(length, 7u);
        // The zeros pack to about 1 KB and inflate to 1 MiB, so here it is the output and not the
        // input that is too large. Unlike Compress, which leaves the pointer alone, Uncompress
        // sets it to null.
        EXPECT_FALSE(zlib.Uncompress(zeros.data(), zeros.size(), result, length));
        EXPECT_EQ(result, nullptr);
        CString kept("kept");
        EXPECT_FALSE(zlib.Compress(text, kept));
        EXPECT_FALSE(zlib.Uncompress(packedText, kept));
        EXPECT_EQ(kept, "kept");
        Bytes vkept = {1};
        EXPECT_FALSE(zlib.Uncompress(packed, vkept));
        EXPECT_EQ(vkept, Bytes{1});
    }

    // Reading an archive: the entry that does not fit fails, and the next one still reads.
    const std::string big = Write("big.bin", data);
    const std::string small = Write("small.txt", "small entry");
    for (const char* password : {static_cast<const char*>(nullptr), "pw"})
    {
        CZlib_Manager zip;
        ASSERT_TRUE(zip.OpenZip(Path("oom.zip").c_str(), 0, password));
        // The big entry goes in first, so that a readable one follows the failure.
        ASSERT_TRUE(zip.AddFileToZip(big.c_str(), "big.bin", nullptr));
        ASSERT_TRUE(zip.AddFileToZip(small.c_str(), "small.txt", nullptr));
        ASSERT_TRUE(zip.CloseZip());
        unsigned int count = 0;
        ASSERT_TRUE(zip.OpenForUnzip(Path("oom.zip").c_str(), count, password));
        BYTE* entry = &sentinel;
        unsigned long length = 0;
        {
            // Active only while the two entries are read; opening and closing the archive happen
            // outside this scope.
            velk_test::OutOfMemory oom(64 * 1024);
            EXPECT_FALSE(zip.GetDataFromZip(entry, length)) << (password ? "encrypted" : "plain");
            // Unlike Uncompress, a failed archive read leaves the caller's pointer as it was. Code
            // that releases it after a failure has to set it to null beforehand.
            EXPECT_EQ(entry, &sentinel);
            CString next;
            // Must give the second entry: the failed read has to step past the big one, or the
            // reader would stay on it for good.
            EXPECT_TRUE(zip.GetDataFromZip(next));
            EXPECT_EQ(next, "small entry");
        }
        EXPECT_TRUE(zip.CloseUnzip());
    }
}

// ---------------------------------------------------------------------------------------------
// Trace

TEST_F(ZlibManagerTest, FailuresReportNothingAndThePasswordNeverReachesTheErrorFile)
{
    const std::string errorFile = Path("velk.err");
    const char* password = "Do-Not-Log-Me";
    // Resets the handler on both sides of the test: errors left by earlier tests cannot spoil the
    // status check, and later tests do not inherit this error file or its settings.
    struct HandlerReset
    {
        HandlerReset() { velk::ResetErrorHandler(); }
        ~HandlerReset() { velk::ResetErrorHandler(); }
    } reset;
    ErrorHandlerCreate(0, errorFile.c_str());
    EnableTraces(1);
    EnableVelkTraces(1);
    {
        const std::string file = Write("a.txt", "data");
        CZlib_Manager zip;
        EXPECT_TRUE(zip.OpenZip(Path("out.zip").c_str(), 0, password));
        EXPECT_FALSE(zip.AddFileToZip(Path("missing").c_str(), "missing", nullptr));
        EXPECT_TRUE(zip.AddFileToZip(file.c_str(), "a.txt", "comment"));
        EXPECT_TRUE(zip.CloseZip());
        unsigned int count = 0;
        // This password must stay out of the log as well, so both the right one and a mistaken one
        // are searched for below.
        EXPECT_TRUE(zip.OpenForUnzip(Path("out.zip").c_str(), count, "wrong password"));
        CString text;
        EXPECT_FALSE(zip.GetDataFromZip(text));
        EXPECT_FALSE(zip.Uncompress(CString("junk"), text));
    }
    // Failures are plain results: no error was raised or logged on the way.
    EXPECT_EQ(GetErrorStatus(), 0);
    // Write the trace ring out, as a reported error would.
    LogStoredMessages();
    ErrorHandlerDelete();

    const Bytes log = Read(errorFile);
    const std::string text(log.begin(), log.end());
    // Proves that traces reached the file at all. Without it the searches below, which all expect
    // to find nothing, would also succeed on an empty log.
    EXPECT_NE(text.find("CZlib_Manager::"), std::string::npos) << text;
    EXPECT_EQ(text.find(password), std::string::npos) << text;
    EXPECT_EQ(text.find("wrong password"), std::string::npos) << text;
    EXPECT_EQ(text.find("failed"), std::string::npos) << text;
    EXPECT_EQ(text.find("Error raised"), std::string::npos) << text;
    EXPECT_EQ(text.find("Fall through"), std::string::npos) << text;
}

} // namespace
