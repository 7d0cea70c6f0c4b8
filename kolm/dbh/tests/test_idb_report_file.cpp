// The report file's line ends: every "\n" is CR LF, a CR LF of the writers stays one CR LF, whatever
// way the text reaches the stream (piece by piece, split between writes, or one character at a time).
#include "kolm/dbh/idb/idb_report_file.h"

#include "dbh_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

namespace
{

class ReportFileTest : public DbhTest
{
};

TEST_F(ReportFileTest, EveryLineEndIsOneCrLf)
{
    struct Case
    {
        std::vector<std::string> writes;
        std::string bytes;
    };
    const Case cases[] = {
        {{"a\nb\n"}, "a\r\nb\r\n"},
        {{"x\r\n", "\n"}, "x\r\n\r\n"},
        {{"x\r", "\ny"}, "x\r\ny"}, // the pair split between two writes
        {{"a\rb", "\r"}, "a\rb\r"}, // a CR without LF stays as it is, at the end too
        {{"\r\r\n"}, "\r\r\n"},
        {{"\xB0", "C\n"},
         "\xB0"
         "C\r\n"}, // bytes above 0x7F pass untouched
        {{""}, ""},
    };
    for (const Case& c : cases)
    {
        const std::string path = Path("report.txt");
        {
            DBH_ReportFile file;
            ASSERT_TRUE(file.Open(path));
            for (const std::string& w : c.writes)
                file << w;
            EXPECT_TRUE(file.Close());
        }
        EXPECT_EQ(ReadFile(path), c.bytes);
        // One character at a time goes through the same rule.
        std::ostringstream target;
        {
            DBH_CrLfStreambuf lines(target.rdbuf());
            for (const std::string& w : c.writes)
                for (char ch : w)
                    lines.sputc(ch);
        }
        EXPECT_EQ(target.str(), c.bytes);
    }
}

TEST_F(ReportFileTest, AppendsToTheHeadTheCallerWrote)
{
    const std::string path = Path("report.txt");
    WriteFile(path, "Head\r\n");
    DBH_ReportFile file;
    ASSERT_TRUE(file.Open(path, std::ios::app));
    file << "Site Specific Data" << std::endl << "x\r\n";
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(ReadFile(path), "Head\r\nSite Specific Data\r\nx\r\n");
    DBH_ReportFile none;
    EXPECT_FALSE(none.Open(Path("no/such/folder/report.txt")));
    EXPECT_FALSE(none.good());
}

// A report goes in place of the old one whole: one cut off part-way (the process killed) leaves the
// old report, through a link too, and the next report clears what the cut-off one left.
TEST_F(ReportFileTest, AReportCutOffPartWayLeavesTheOldOneAndTheLinkToIt)
{
    std::filesystem::create_directories(m_dir / "reports");
    const std::string target = Path("reports/site.txt");
    const std::string link = Path("site.txt");
    WriteFile(target, "Old report\r\n");
    std::filesystem::create_symlink("reports/site.txt", link);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        DBH_ReportFile file;
        file.Open(link);
        file << std::string(200000, 'x') << std::endl;
        file.flush();
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    EXPECT_EQ(ReadFile(target), "Old report\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "reports"), {}), 2);
    {
        DBH_ReportFile file;
        ASSERT_TRUE(file.Open(link));
        file << "New report" << std::endl;
        EXPECT_TRUE(file.Close());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "New report\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir / "reports"), {}), 1);
}

} // namespace
