#include "kolm/dbh/fileh.h"

#include "dbh_test_support.h"

#include "platform/core/messages.h"

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class Fileh : public DbhTest
{
protected:
    FilehObj* Create(const std::string& path)
    {
        FilehObj* file = nullptr;
        EXPECT_TRUE(FilehObjCreate(&file, path.c_str()));
        return file;
    }

    // Reads every line of the file through the object: the text of each, "<EOF>" at the end.
    std::vector<std::string> ReadLines(const std::string& path)
    {
        FilehObj* file = Create(path);
        EXPECT_TRUE(FilehFileOpenRead(file));
        std::vector<std::string> lines;
        for (;;)
        {
            char* line = nullptr;
            const int result = FilehFileReadLine(file, &line);
            if (result != FILEH_LINE_READ)
            {
                lines.push_back(result == FILEH_END_OF_FILE ? "<EOF>" : "<ERROR>");
                break;
            }
            lines.push_back(line);
        }
        m_lastLineCount = file->line_count;
        FilehObjDestroy(&file);
        return lines;
    }

    LONG m_lastLineCount = 0;
};

// A path is the user's: up to the system's limit it is taken, a longer one is told and nothing more.
TEST_F(Fileh, NamesUpToTheSystemsLimitAreAcceptedAndALongerOneIsToldWithoutEndingTheProgram)
{
    velk::ResetMessageCore(); // no quit left from an earlier test
    FilehObj* file = nullptr;
    EXPECT_TRUE(FilehObjCreate(&file, std::string(PATH_MAX - 1, 'a').c_str()));
    EXPECT_EQ(FilehGetFileState(file), fileh_state_closed);
    EXPECT_EQ(file->line_count, 0);
    FilehObjDestroy(&file);
    EXPECT_EQ(file, nullptr);
    EXPECT_FALSE(FilehObjCreate(&file, std::string(5000, 'a').c_str()));
    EXPECT_EQ(file, nullptr);
    EXPECT_TRUE(LogHas("Error raised : The file name has 5000 characters; the system takes at most 4095"));
    EXPECT_FALSE(velk::IsQuitRequested());
}

TEST_F(Fileh, ProbesLeaveNoStreamAndNeverEmptyAFile)
{
    FilehObj* file = Create(Path("a.dbt"));
    EXPECT_EQ(FilehFileExists(file), oms_kolm_result_file_is_missing);
    EXPECT_EQ(file->cfg_file, nullptr);
    EXPECT_TRUE(FilehFileCreate(file));
    EXPECT_EQ(FilehFileExists(file), oms_kolm_result_ok);
    EXPECT_FALSE(FilehFileCreate(file));
    EXPECT_TRUE(LogHas("FilehFileExists(file) == oms_kolm_result_file_is_missing"));
    FilehObjDestroy(&file);

    WriteFile(Path("b.dbt"), "content\r\n");
    file = Create(Path("b.dbt"));
    EXPECT_TRUE(FilehFileIsReadable(file));
    EXPECT_TRUE(FilehFileIsWriteable(file));
    EXPECT_EQ(file->cfg_file, nullptr);
    EXPECT_EQ(ReadFile(Path("b.dbt")), "content\r\n") << "the writability probe must not empty the file";
    FilehObjDestroy(&file);
}

TEST_F(Fileh, LinesAreReadWithTheirCrLfRemovedAndCounted)
{
    const std::string path = Path("lines.dbt");
    WriteFile(path, "first\r\nx\r\n\r\nlf only\nlast");
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"first", "x", "", "lf only\n", "last", "<EOF>"}));
    EXPECT_EQ(m_lastLineCount, 6) << "the end of the file counts one line";
}

TEST_F(Fileh, WrittenLinesEndInCrLfAndLongOnesReadBackInTwoParts)
{
    const std::string path = Path("w.dbt");
    WriteFile(path, "old content that must go");
    FilehObj* file = Create(path);
    ASSERT_TRUE(FilehFileOpenWrite(file));
    std::string expected;
    // Enough lines to pass the 5000-byte write buffer several times.
    for (int i = 0; i < 700; ++i)
    {
        const std::string line = "line " + std::to_string(i);
        ASSERT_TRUE(FilehFileWriteLine(file, line.c_str()));
        expected += line + "\r\n";
    }
    const std::string longLine(2499, 'L');
    ASSERT_TRUE(FilehFileWriteLine(file, longLine.c_str()));
    expected += longLine + "\r\n";
    EXPECT_FALSE(FilehFileWriteLine(file, std::string(2500, 'L').c_str()));
    EXPECT_TRUE(LogHas("strlen(line) <= (MAX_LINE_BUFFER_LENGTH - 1)"));
    ASSERT_TRUE(FilehFileClose(file));
    EXPECT_EQ(FilehGetFileState(file), fileh_state_closed);
    FilehObjDestroy(&file);
    EXPECT_EQ(ReadFile(path), expected);
    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 703u);
    EXPECT_EQ(lines[700], longLine);
    EXPECT_EQ(lines[701], "");
    // Nothing is left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 2); // w.dbt and velk.err
}

TEST_F(Fileh, OneFileAtATime)
{
    WriteFile(Path("a"), "a\r\n");
    WriteFile(Path("b"), "b\r\n");
    FilehObj* a = Create(Path("a"));
    FilehObj* b = Create(Path("b"));
    ASSERT_TRUE(FilehFileOpenRead(a));
    EXPECT_FALSE(FilehFileOpenRead(b));
    EXPECT_TRUE(LogHas("g_line_buffer == NULL"));
    EXPECT_FALSE(FilehFileOpenWrite(b));
    EXPECT_TRUE(LogHas("g_file_buffer == NULL") || LogHas("g_line_buffer == NULL"));
    FilehObjDestroy(&a);
    EXPECT_TRUE(FilehFileOpenRead(b));
    char* line = nullptr;
    EXPECT_FALSE(FilehFileWriteLine(b, "x"));
    EXPECT_EQ(FilehFileReadLine(b, &line), FILEH_LINE_READ);
    EXPECT_STREQ(line, "b");
    FilehObjDestroy(&b);
    FilehObj* closed = Create(Path("a"));
    EXPECT_FALSE(FilehFileClose(closed));
    EXPECT_TRUE(LogHas("(FilehGetFileState(file) == fileh_state_open_read) || "
                       "(FilehGetFileState(file) == fileh_state_open_write)"));
    FilehObjDestroy(&closed);
}

TEST_F(Fileh, BlocksPositionAndSize)
{
    const std::string path = Path("bin.dbb");
    WriteFile(path, "");
    FilehObj* file = Create(path);
    ASSERT_TRUE(FilehFileOpenWrite(file));
    const BYTE data[] = {'R', '1', 'B', 1, 2, 3, 0, 255};
    EXPECT_TRUE(FilehFileWriteBinary(file, sizeof data, data));
    EXPECT_EQ(FilehFilePos(file), sizeof data);
    ASSERT_TRUE(FilehFileClose(file));
    ASSERT_TRUE(FilehFileOpenRead(file));
    EXPECT_EQ(FilehFileSize(file), sizeof data);
    BYTE back[16] = {};
    DWORD length = sizeof back;
    EXPECT_TRUE(FilehFileReadBinary(file, &length, back));
    EXPECT_EQ(length, sizeof data);
    EXPECT_EQ(0, memcmp(back, data, sizeof data));
    length = 0;
    EXPECT_FALSE(FilehFileReadBinary(file, &length, back));
    EXPECT_TRUE(LogHas("*buffer_length > 0"));
    FilehObjDestroy(&file);
}

TEST_F(Fileh, AFailedFlushClosesTheFileAndReportsIt)
{
    FilehObj* file = Create("/dev/full");
    ASSERT_TRUE(FilehFileOpenWrite(file));
    EXPECT_TRUE(FilehFileWriteLine(file, "a line that cannot reach the device"));
    EXPECT_FALSE(FilehFileClose(file));
    EXPECT_EQ(FilehGetFileState(file), fileh_state_closed);
    EXPECT_EQ(file->cfg_file, nullptr);
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_TRUE(LogHas("Could not write to file"));
    FilehObjDestroy(&file);
    EXPECT_TRUE(FilehObjCreate(&file, Path("next").c_str()));
    FilehObjDestroy(&file);
}

// Saves many lines over path while the process may write no file beyond 4 KiB; true when the save succeeded.
bool SaveUnderSizeLimit(const std::string& path)
{
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    FilehObj* file = nullptr;
    FilehObjCreate(&file, path.c_str());
    bool ok = FilehFileOpenWrite(file);
    for (int i = 0; ok && i < 2000; ++i)
        ok = FilehFileWriteLine(file, "a line of the new IDB that does not fit");
    ok = ok && FilehFileClose(file);
    FilehObjDestroy(&file);
    return ok;
}

// A save that fails part-way (here: the file size limit, as a full disk would) leaves the old file whole.
TEST_F(Fileh, AFailedSaveKeepsTheOldFile)
{
    const std::string path = Path("keep.dbt");
    WriteFile(path, "the old IDB\r\n");
    EXPECT_EXIT(exit(SaveUnderSizeLimit(path) ? 1 : 0), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(path), "the old IDB\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 2);
}

// A file larger than the read window, with lines of every kind (CR LF, LF alone, empty, over 2499
// characters, NUL bytes near the start, further in or in a long line), comes back line by line as the C
// runtime's fgets gives it, with the same positions; read again after a rewind, and in blocks, it gives the
// same bytes.
TEST_F(Fileh, AFileLargerThanTheReadWindowReadsAsTheCRuntimeReadsIt)
{
    std::string content;
    for (int i = 0; content.size() < FILEH_READ_WINDOW * 5 / 2; ++i)
    {
        switch (i % 9)
        {
        case 0:
            content += "value " + std::to_string(i) + "\r\n";
            break;
        case 1:
            content += std::string(2499 + i % 5, char('a' + i % 26)) + "\r\n";
            break;
        case 2:
            content += "\r\n";
            break;
        case 3:
            content += "lf only " + std::to_string(i) + "\n";
            break;
        case 4:
            content += std::string("with a ") + '\0' + " inside\r\n";
            break;
        case 5:
            content += std::string(i % 3000, 'x') + "\n";
            break;
        case 6:
            // NUL bytes further in, and a CR just before the first of them.
            content += std::string(16 + i % 40, 'n') + "\r" + '\0' + "after\r" + '\0' + "more\r\n";
            break;
        case 7:
            // A NUL anywhere in a line longer than a read line, also past the bytes read first.
            content += std::string(2600, 'z') + "\r\n";
            content[content.size() - 2602 + size_t(i) % 2600] = '\0';
            break;
        default:
            content += "x\r\n";
            break;
        }
    }
    content += "last line without its end";
    const std::string path = Path("big.dbt");
    WriteFile(path, content);

    // The oracle: fgets over the same file, as the lines were read before.
    std::vector<std::pair<std::string, long>> expected;
    FILE* in = fopen(path.c_str(), "rb");
    char buffer[MAX_LINE_BUFFER_LENGTH];
    while (fgets(buffer, sizeof buffer, in) != nullptr)
    {
        std::string line = buffer;
        if (line.size() > 1 && line[line.size() - 2] == '\r')
            line.resize(line.size() - 2);
        expected.emplace_back(line, ftell(in));
    }
    fclose(in);
    ASSERT_GT(expected.size(), 1000u);

    FilehObj* file = Create(path);
    ASSERT_TRUE(FilehFileOpenRead(file));
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass == 0 ? "first pass" : "after the rewind");
        size_t n = 0;
        for (;; ++n)
        {
            char* line = nullptr;
            const int result = FilehFileReadLine(file, &line);
            if (result != FILEH_LINE_READ)
            {
                EXPECT_EQ(result, FILEH_END_OF_FILE);
                break;
            }
            ASSERT_LT(n, expected.size());
            ASSERT_EQ(line, expected[n].first) << "line " << n;
            ASSERT_EQ(FilehFilePos(file), DWORD(expected[n].second)) << "line " << n;
        }
        EXPECT_EQ(n, expected.size());
        EXPECT_EQ(file->line_count, LONG(expected.size() + 1));
        ASSERT_TRUE(FilehFileRewind(file));
        EXPECT_EQ(file->line_count, 0);
    }
    std::string blocks;
    BYTE block[5000];
    for (DWORD length = sizeof block; length == sizeof block;)
    {
        ASSERT_TRUE(FilehFileReadBinary(file, &length, block));
        blocks.append(reinterpret_cast<const char*>(block), length);
        EXPECT_EQ(FilehFilePos(file), DWORD(blocks.size()));
    }
    EXPECT_TRUE(blocks == content);
    EXPECT_EQ(FilehFileSize(file), DWORD(content.size()));
    FilehObjDestroy(&file);
}

// Only a regular file is read: a FIFO or a device of an IDB's name is refused at once, with its reason.
TEST_F(Fileh, AFileThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    alarm(60); // a read that hangs ends the test program instead of the test run
    velk::ResetMessageCore();
    ASSERT_EQ(mkfifo(Path("fifo.dbb").c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", Path("zero.dbt").c_str()), 0);
    for (const char* name : {"fifo.dbb", "zero.dbt"})
    {
        SCOPED_TRACE(name);
        FilehObj* file = Create(Path(name));
        EXPECT_EQ(FilehFileExists(file), oms_kolm_result_ok);
        EXPECT_FALSE(FilehFileOpenRead(file));
        EXPECT_EQ(FilehGetFileState(file), fileh_state_closed);
        EXPECT_EQ(file->cfg_file, nullptr);
        EXPECT_TRUE(
            LogHas("Error raised : The file cannot be read as an IDB (not a regular file): " + Path(name)));
        EXPECT_FALSE(velk::IsQuitRequested());
        FilehObjDestroy(&file);
    }
    alarm(0);
}

// The open is the test for the file: a missing file is refused without an error.
TEST_F(Fileh, OpeningAMissingFileForReadingRaisesNothing)
{
    FilehObj* file = Create(Path("missing.dbt"));
    EXPECT_FALSE(FilehFileOpenRead(file));
    EXPECT_EQ(FilehGetFileState(file), fileh_state_closed);
    EXPECT_EQ(file->cfg_file, nullptr);
    EXPECT_EQ(GetErrorStatus(), 0);
    FilehObjDestroy(&file);
    WriteFile(Path("present.dbt"), "a\r\n");
    file = Create(Path("present.dbt"));
    EXPECT_TRUE(FilehFileOpenRead(file));
    FilehObjDestroy(&file);
}

} // namespace
