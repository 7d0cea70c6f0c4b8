#include "error_test_support.h"

#include <filesystem>
#include <string>

namespace velk_test
{
namespace
{

using GeneralLogTest = ErrorReportingTest;

TEST_F(GeneralLogTest, LinesAgainstThresholdByteForByte)
{
    InitLogFile(m_logPath.c_str());
    SetTraceLevel(2);
    WriteLog(TRACEM, "create_idb_dialog.cpp", 1894, "Cabinet: RBS 2"); // written with its tag
    WriteLog(TRACEL, "create_idb_dialog.cpp", 1895, "not written at threshold 2");
    WriteLog(TRACEH, "C:\\velk\\src\\station.cpp", 10, "frequency list empty");
    WriteLog(TRACED, "/home/build/velk/kolm/tcom.cpp", 11, "level 5 passes like 1");
    WriteLog(4, "a.cpp", 12, "level 4 has no tag");
    WriteLog(0, "a.cpp", 13, "level 0");
    WriteLog(-1, "a.cpp", 14, "negative levels pass");
    WriteLog(6, "a.cpp", 15, "level 6 passes like 2, untagged");
    WriteLog(7, "a.cpp", 16, "not written: like 3");
    WriteLog(TRACEM, "a.cpp", 4294967295u, "the line is unsigned");
    WriteLog(TRACEM, "a.cpp", 17, nullptr);
    WriteLog(TRACEM, nullptr, 18, "no file name");
    m_clock.Advance(61001);
    WriteLog(TRACEM, "cut.cpp", 19, std::string(300, 'T').c_str()); // the first 201 only
    const std::string longFile = std::string(120, 'f') + ".cpp";
    WriteLog(TRACEM, longFile.c_str(), 20, std::string(300, 'U').c_str()); // cut to 299 with its line end
    CloseLogFile();

    EXPECT_GOLDEN(LogFile(), "general.log");
}

TEST_F(GeneralLogTest, FilterFollowsTheThreshold)
{
    // threshold -> the levels the callers use that are written
    const struct
    {
        unsigned char threshold;
        const char* written;
    } rows[] = {{0, ""}, {1, "15"}, {2, "125"}, {3, "1235"}, {255, "1235"}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.threshold));
        InitLogFile(m_logPath.c_str());
        SetTraceLevel(row.threshold);
        std::string written;
        for (Tracelevel level : {TRACEH, TRACEM, TRACEL, TRACED})
        {
            const auto before = LogFile().size();
            WriteLog(level, "f.cpp", 1, "x");
            if (LogFile().size() != before)
                written += std::to_string(static_cast<int>(level));
        }
        EXPECT_EQ(written, row.written);
        CloseLogFile();
    }
}

TEST_F(GeneralLogTest, Lifecycle)
{
    const std::string header = "************************Velk general log************************\n";
    const std::string footer = "************************end Velk general log************************\n";

    // Nothing is written before the log is open, and closing an absent log writes nothing.
    SetTraceLevel(3);
    WriteLog(TRACEM, "a.cpp", 1, "before open");
    CloseLogFile();
    EXPECT_FALSE(std::filesystem::exists(m_logPath));

    // The threshold survives InitLogFile but not CloseLogFile.
    SetTraceLevel(3);
    InitLogFile(m_logPath.c_str());
    WriteLog(TRACEL, "a.cpp", 2, "kept");
    CloseLogFile();
    EXPECT_EQ(LogFile(), header + "13:04:05:067 a.cpp 2 TRACEL:kept\n" + footer);

    InitLogFile(m_logPath.c_str());
    WriteLog(TRACEH, "a.cpp", 3, "threshold is 0 again");
    EXPECT_EQ(LogFile(), header); // flushed after the header

    // A second open replaces the first file; a log that cannot open writes nothing anywhere.
    const std::string second = (m_dir / "second.log").string();
    InitLogFile(second.c_str());
    EXPECT_EQ(ReadBytes(second), header);
    const std::string missing = (m_dir / "missing" / "velk.log").string();
    InitLogFile(missing.c_str());
    WriteLog(0, "a.cpp", 4, "nowhere");
    CloseLogFile();
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(ReadBytes(second), header);
}

} // namespace
} // namespace velk_test
