// The newer dialect's reply parser line by line: every test of its order under the pending requests
// that decide it, the report path and its text functions, the fault reports, the compressed segments,
// and lines cut short anywhere.
#include "new_dialect_fixture.h"

#include <zlib.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace quiltest
{
namespace
{

using namespace std::string_literals;

// The reply buffers a line may fill.
enum class Buffer
{
    // Read answers this with an empty text, and a row's content is empty by default. Rows that
    // name no buffer therefore check the result alone.
    none,
    monitorList,
    logText,
    compressed,
    sfp,
    aldList,
    devInfo,
    devData,
    tilt,
    alarms,
    efuse,
    efuseSettings,
    adminState,
    reply,
    logAreas,
    dxl,
};

// Brings the parser's static buffers to one type, so that a table row can name the buffer it
// expects to be filled and compare it as plain text.
std::string Read(Buffer buffer)
{
    using N = CQuil_ComNew;
    switch (buffer)
    {
    case Buffer::none:
        return "";
    case Buffer::monitorList:
        return N::m_monitorList.Get().str();
    case Buffer::logText:
        return N::m_logText.Get().str();
    case Buffer::compressed:
        return N::m_compressedSegment.str();
    case Buffer::sfp:
        return N::m_sfpText.str();
    case Buffer::aldList:
        return N::m_aldListText.str();
    case Buffer::devInfo:
        return N::m_devInfoText.str();
    case Buffer::devData:
        return N::m_devDataText.str();
    case Buffer::tilt:
        return N::m_tiltText.str();
    case Buffer::alarms:
        return N::m_alarmStatusText.str();
    case Buffer::efuse:
        return N::m_efuseText.str();
    case Buffer::efuseSettings:
        return N::m_efuseSettingsText.str();
    case Buffer::adminState:
        return N::m_adminStateText.str();
    case Buffer::reply:
        return N::m_replyText.str();
    case Buffer::logAreas:
        return N::m_logAreas.str();
    case Buffer::dxl:
        // The array is as large as its room, not as its content, so the text is cut at length.
        // Comparing all the bytes would bring in the unused zeros behind it.
        return std::string(N::m_dxlBuffer.bytes.data(), static_cast<std::size_t>(N::m_dxlBuffer.length));
    }
    return "";
}

struct ParseRow
{
    // The defaults let a row stop after its result. A row that needs a prepared state passes it as
    // the last argument.
    ParseRow(const char* name_, int pending_, std::string line_, int result_, Buffer buffer_ = Buffer::none,
             std::string content_ = {}, std::function<void()> before_ = {})
        : name(name_), pending(pending_), line(std::move(line_)), result(result_), buffer(buffer_),
          content(std::move(content_)), before(std::move(before_))
    {
    }
    const char* name;
    // The number of the request in progress, as Feed takes it. The same line can mean different
    // things under different numbers: "C:Ok" ends request 0 but not request 31, which waits for
    // "C:OK".
    int pending;
    std::string line;
    int result;
    Buffer buffer;
    // The whole expected content of the buffer, not a part of it, so anything left in front or
    // behind fails the row.
    std::string content;
    // Runs after the buffers are reset and before the line is fed. Set any earlier, its state
    // would be wiped by the reset.
    std::function<void()> before;
};

// Shared by several rows, because the same line is an error for a monitor start, a final answer
// for the last outstanding unit, or just one answer of several.
const std::string kStartNotFound = "E:Could not start monitor, not found\r\n";
// The row has to come back exactly as it was sent, blanks and tag included, so it serves as both
// the input and the expected content.
const std::string kAldRow = "C: 1 RF C  02 ABCDEFGHIJKLMNOPQRS mRET   1   NO      \n";

// Sets the flag and the count together, since the parser's treatment of a fault answer depends on
// both. With a count of 1 the next answer ends the collection, and with 2 it does not.
void Collecting(int outstanding)
{
    CQuil_Com::m_collecting = true;
    CQuil_ComNew::m_outstandingFaultReports = outstanding;
}

// clang-format off
const ParseRow kParseRows[] = {
    // 1: the acknowledgements, by the pending request.
    {"C:Ok ends a listing", 0, "C:Ok\r\n", 0},
    {"C:ok ends a log read", 2, "C:ok\r\n", 0},
    {"C:OK ends an SSQIU switch", 7, "C:OK\r\n", 0},
    {"C:Ok ends a measurement switch made when idle", 41, "C:Ok\r\n", 0},
    {"C:Ok does not end a read once", 31, "C:Ok\r\n", 11},
    {"C:ok does not end a read once", 31, "C:ok\r\n", 11},
    {"C:OK ends a read once", 31, "C:OK\r\n", 0},
    {"C:Ok idle is nothing", 40, "C:Ok\r\n", 11},
    {"C:OK idle: the TCP/IP link's removal confirmation", 40, "C:OK", 0},
    {"C:Ok ends the compressed read and empties its segment", 11, "C:Ok\r\n", 0, Buffer::compressed, "",
     [] { CQuil_ComNew::m_compressedSegment = "half"; }},
    {"C:Ok ends the compressed read that lost a segment with 38", 11, "C:Ok\r\n", 38, Buffer::none, "",
     [] { CQuil_ComNew::m_transmissionError = true; }},
    // 2: "Destination error" ends the monitor start, the listing and the SFP read only.
    {"Destination error adding a monitor", 3, "Destination error\r\n", 25},
    {"Destination error listing monitors", 0, "Destination error\r\n", 25},
    {"Destination error reading SFP information", 32, "Destination error\r\n", 25},
    {"Destination error goes on: a key-attribute line", 13, "Destination error\r\n", 11, Buffer::dxl, "Destination error\r\n"},
    {"Destination error goes on: an unknown line of a log read", 2, "Destination error\r\n", 25},
    // 3, 5, 6, 7
    {"the line speed switched", 40, "Ok! Baudrate 115200\r\n", 0},
    {"a directory after its tag and one separator", 0, "Directory: G\nm1\nsub/\n", 11, Buffer::monitorList, "G\nm1\nsub/\n"},
    {"a log file line without its tag and line end", 2, "L:F:abc\r\n", 11, Buffer::logText, "abc\r\n"},
    {"a log line with two line ends keeps one", 2, "L:abc\r\n\r\n", 11, Buffer::logText, "abc\r\n"},
    {"a log line during the freeze is dropped", 36, "L:abc\r\n", 11, Buffer::logText, ""},
    {"a log line during the resume is dropped", 37, "L:abc\r\n", 11, Buffer::logText, ""},
    {"an SFP line loses every tag", 32, "L:Vendor L:X\r\n", 11, Buffer::sfp, "Vendor X\r\n"},
    // 8
    {"K: outside the compressed read is dropped", 2, "K:1000xyz", 11, Buffer::logText, ""},
    {"a K: line of six characters completes nothing", 11, "K:1abc", 11, Buffer::compressed, ""},
    // 9, 10
    {"C:state error", 2, "C:state error\r\n", 25},
    {"C:operation failed", 20, "C:operation failed\r\n", 25},
    // 11
    {"start not found while nothing is collected", 3, kStartNotFound, 25},
    {"start not found answers the last outstanding unit", 40, kStartNotFound, 0, Buffer::none, "", [] { Collecting(1); }},
    {"start not found with more outstanding", 40, kStartNotFound, 11, Buffer::none, "", [] { Collecting(2); }},
    // 12, 13
    {"disable not found is a success", 4, "E:Could not disable monitor, not found\r\n", 0, Buffer::reply, "Could not disable monitor, not found\r\n"},
    {"an error keeps its text", 21, "E:busy\r\n", 25, Buffer::reply, "busy\r\n"},
    // 14: the completion lines that carry data.
    {"a device row", 20, kAldRow, 11, Buffer::aldList, kAldRow},
    {"device information", 21, "C:SerialNumber=A1\r\n", 11, Buffer::devInfo, "C:SerialNumber=A1\r\n"},
    {"device data", 22, "C:SectorId=3\r\n", 11, Buffer::devData, "C:SectorId=3\r\n"},
    {"a tilt", 25, "C:Tilt=-25\r\n", 11, Buffer::tilt, "C:Tilt=-25\r\n"},
    {"an alarm without its tag", 30, "C:A\n", 11, Buffer::alarms, "A\n"},
    {"fuse states end their read", 33, "C:1:ON\r\n", 0, Buffer::efuse, "C:1:ON\r\n"},
    {"fuse settings end their read", 34, "C:ColdStart=1\r\n", 0, Buffer::efuseSettings, "C:ColdStart=1\r\n"},
    {"a fuse set", 35, "C:done\r\n", 0},
    {"a support unit's state without its tag", 38, "C:UNLOCKED\r\n", 0, Buffer::adminState, "UNLOCKED\r\n"},
    {"a support unit set", 39, "C:done\r\n", 0},
    {"a completion line no request reads", 2, "C:something\r\n", 11},
    // 15
    {"an SFP line ends its read", 32, "SFP port 0\r\n", 0, Buffer::sfp, "SFP port 0\r\n"},
    {"an SFP line outside its read", 2, "SFP port 0\r\n", 25},
    // 16
    {"the log areas, trimmed", 14, "  general detailed \r\n", 11, Buffer::logAreas, "general detailed"},
    {"an empty line names no area and ends nothing", 14, "\r\n", 11, Buffer::logAreas, ""},
    {"a line naming no area", 14, "nonsense\r\n", 25},
    // 17, 18
    {"key-attribute characters", 13, "00 01 \r\n", 11, Buffer::dxl, "00 01 \r\n"},
    {"anything else", 2, "garbage\r\n", 25},
};
// clang-format on

TEST_F(NewDialectTest, EveryLineUnderItsPendingRequest)
{
    // The numbers in the result column are 0 for srOK, 11 for srUndefined (the request goes on),
    // 25 for srError and 38 for srLogSegmentOmitted.
    for (const ParseRow& row : kParseRows)
    {
        SCOPED_TRACE(row.name);
        // Each row starts from the same state, because the buffers are static and would carry the
        // text of one row into the next.
        quil::ResetNewDialect();
        CQuil_Com::m_logText.Empty();
        CQuil_Com::m_monitorList.Empty();
        CQuil_Com::m_collecting = false;
        // The key-attribute buffer needs its room before a line arrives, since the parser fills
        // the room it finds and nothing beyond it.
        CQuil_Com::m_dxlBuffer.bytes.assign(81, '\0');
        CQuil_Com::m_dxlBuffer.length = 0;
        if (row.before)
            row.before();
        EXPECT_EQ(Feed(row.pending, row.line), row.result);
        EXPECT_EQ(Read(row.buffer), row.content) << Shown(Read(row.buffer));
    }
    // The last outstanding unit also ends the collection.
    quil::ResetNewDialect();
    Collecting(1);
    Feed(40, kStartNotFound);
    EXPECT_FALSE(CQuil_Com::m_collecting);
}

TEST_F(NewDialectTest, TheRepliesOfUnawaitedDisablesEndNoRequest)
{
    // The four owed answers are used up by "C:Ok", the failed disable, "Destination error" and
    // "unit busy", in that order. The report and the start's "not found" in between leave the
    // count alone. After the fourth the count is 0, and the next "C:Ok" ends its request again.
    quil::OweUnawaitedAnswers(4);
    EXPECT_EQ(Feed(2, "C:Ok\r\n"), srUndefined);
    EXPECT_EQ(Feed(2, "E:Could not disable monitor, not found\r\n"), srUndefined);
    EXPECT_EQ(Feed(3, "Destination error\r\n"), srUndefined);
    // A report is no answer, and a start's "not found" is the start's.
    EXPECT_EQ(Feed(2, "M:dx: [10:00]  O1: 5\r\n"), srUndefined);
    // One answer is still owed at this point, yet the line counts as the reply to the pending
    // start and gives its error.
    EXPECT_EQ(Feed(3, "E:Could not start monitor, not found\r\n"), srError);
    EXPECT_EQ(Feed(2, "E:unit busy\r\n"), srUndefined);
    EXPECT_EQ(quil::UnawaitedAnswersOwed(), 0);
    EXPECT_EQ(Feed(2, "C:Ok\r\n"), srOK);
    // The TCP/IP link's own confirmation is owed to no disable.
    quil::OweUnawaitedAnswers(1);
    EXPECT_EQ(Feed(40, "C:OK"), srOK);
    EXPECT_EQ(quil::UnawaitedAnswersOwed(), 1);
    // A new connection owes nothing.
    CQuil_ComNew again;
    EXPECT_EQ(quil::UnawaitedAnswersOwed(), 0);
}

// ---- The report path ----

TEST_F(NewDialectTest, TheTwentyThreeCharacterReportReachesItsMonitor)
{
    // Only the address of this variable matters. It is what the report must hand back to show that
    // it reached the right caller.
    int owner = 0;
    CQuil_ComNew::m_startedMonitors.Add(Started(&owner, "DX:", "O19"));
    const std::string line = "M:dx: [10:00]  O19: 5\r\n";
    // Holds the line at the length the test is about, so that an edit to the text cannot change
    // the case unnoticed.
    ASSERT_EQ(line.size(), 23u);
    EXPECT_EQ(Feed(40, line), srUndefined);
    // The stamp and the blanks around it are gone and the unit is in capitals. This text is then
    // split into the name O19 and the value 5 for the callback.
    EXPECT_EQ(CQuil_Com::m_monitorValue.Get(), "DX:O19: 5");
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].owner, &owner);
    EXPECT_EQ(g_reports[0].name, "O19");
    EXPECT_EQ(g_reports[0].value, "5");
    EXPECT_EQ(g_reports[0].result, srOK);
    // The value is also kept with the started monitor. ExistingValue finds it under the full key,
    // and "DX:O1" finds nothing although "DX:O19" begins with it.
    EXPECT_EQ(CQuil_ComNew::m_startedMonitors[0].lastValue, "5");
    EXPECT_EQ(dialect->ExistingValue("DX:O19"), "5");
    EXPECT_EQ(dialect->ExistingValue("DX:O1"), "");
}

TEST_F(NewDialectTest, AReportNamesItsMonitorWhole)
{
    int o1 = 1, o16 = 16;
    // O1 is added first on purpose. A search that accepted the start of a name would stop there
    // and give O16's report to the wrong caller.
    CQuil_ComNew::m_startedMonitors.Add(Started(&o1, "DX:", "O1"));
    CQuil_ComNew::m_startedMonitors.Add(Started(&o16, "DX:", "O16"));
    Feed(40, "M:dx: [10:00]  O16: 7\r\n");
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].handle, &o16);

    // A read once of O1 is not ended by O16's report, which goes to O16's callers.
    g_reports.clear();
    dialect->m_awaitedMonitor = "DX:O1";
    EXPECT_EQ(Feed(31, "M:dx: [10:00]  O16: 8\r\n"), srUndefined);
    EXPECT_EQ(g_reports.size(), 1u);
    // Its own report ends it and goes to nobody else.
    EXPECT_EQ(Feed(31, "M:dx: [10:00]  O1: 3\r\n"), srOK);
    // Still the one report from before: the value of a read once goes into m_awaitedReport and not
    // to the callback.
    EXPECT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(dialect->m_awaitedReport, "DX:O1: 3");

    // Nothing awaited: a report holding the word "none" ends no request.
    dialect->m_awaitedMonitor = "none";
    EXPECT_EQ(Feed(2, "M:dx: [10:00]  O16: none\r\n"), srUndefined);

    struct KeyRow
    {
        const char* report;
        int at;
    };
    // A key counts when a colon or the end of the text follows it, not when its name goes on. In
    // the third row "DX:O16: 3 " is passed over, and the match is found at 10, right behind those
    // ten characters.
    const KeyRow keys[] = {
        {"DX:O1: 3", 0}, {"DX:O16: 3", -1}, {"DX:O16: 3 DX:O1: 4", 10}, {"DX:O1", 0}, {"", -1}};
    for (const KeyRow& key : keys)
        EXPECT_EQ(CQuil_ComNew::FindMonitorKey(key.report, "DX:O1"), key.at) << key.report;
}

TEST_F(NewDialectTest, AMappingReportWaitsForTheEndOfTheRequest)
{
    int owner = 0;
    CQuil_ComNew::m_startedMonitors.Add(Started(&owner, "DX:", "MAP"));
    const std::string mapping = "M:dx: [10:00]  MAP: TRX to MCTR Mapping 1-2\r\n";
    // Request 2 is a log read in progress, so the report is held back. The log line that follows
    // does not release it, but the "C:Ok" that ends the request does.
    EXPECT_EQ(Feed(2, mapping), srUndefined);
    EXPECT_TRUE(g_reports.empty());
    EXPECT_EQ(Feed(2, "L:log\r\n"), srUndefined);
    EXPECT_TRUE(g_reports.empty());
    EXPECT_EQ(Feed(2, "C:Ok\r\n"), srOK);
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].value, "TRX to MCTR Mapping 1-2");
    // The held report has to be cleared once it is handed on, or the end of the next request would
    // deliver it again.
    EXPECT_TRUE(CQuil_ComNew::m_deferredReport.IsEmpty());
    // Idle, it goes at once.
    Feed(40, mapping);
    EXPECT_EQ(g_reports.size(), 2u);
    // During a read once it is handed on when the read's value came, which keeps its own.
    g_reports.clear();
    dialect->m_awaitedMonitor = "DX:O1";
    Feed(31, mapping);
    EXPECT_EQ(Feed(31, "M:dx: [10:00]  O1: 3\r\n"), srOK);
    // The one report counted here is the mapping. O1's value ended the read and went to its caller
    // alone.
    EXPECT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(dialect->m_awaitedReport, "DX:O1: 3");
}

TEST_F(NewDialectTest, FaultReportsMarkTheirEntriesOnce)
{
    FaultMonitorArray entries;
    auto add = [&](const char* unit, const char* name, const char* alternative)
    {
        FaultMonitorStruct entry;
        entry.unit = unit;
        entry.monitorName = name;
        entry.alternativeName = alternative;
        // A placeholder that the checks below look for: a fault text replaces it, while a unit
        // that answers OK keeps it.
        entry.command = "command";
        entries.Add(entry);
    };
    add("DX:", "O4", "");
    add("TRX1:", "TRX_FAULT_STATUS", "");
    add("TRX2:", "TRX_FAULT_STATUS", "TRX_FS");
    CQuil_ComNew::m_faultMonitors = &entries;
    // The count matches the three entries above. Each entry answered for the first time takes one
    // off, and the last one ends the collection.
    Collecting(3);
    EXPECT_EQ(Feed(40, "M:trx1: [10:00]  TRX_FAULT_STATUS: FAULTY\r\n"), srUndefined);
    EXPECT_TRUE(entries[1].faulty);
    // A second report of the same monitor answers no other unit.
    Feed(40, "M:trx1: [10:00]  TRX_FAULT_STATUS: FAULTY\r\n");
    EXPECT_EQ(CQuil_ComNew::m_outstandingFaultReports, 2);
    // A report of another monitor answers nobody.
    Feed(40, "M:trx2: [10:00]  TRX_FS_OTHER: FAULTY\r\n");
    // TRX_FS_OTHER begins with the alternative name TRX_FS but is not that name, so TRX2 stays
    // unanswered.
    EXPECT_EQ(CQuil_ComNew::m_outstandingFaultReports, 2);
    Feed(40, "M:dx: [10:00]  O4: TRX1 power fault\r\n");
    EXPECT_TRUE(entries[0].faulty);
    // For this monitor the reported value is the description of the fault. It marks the entry as
    // faulty and takes the place of the command.
    EXPECT_EQ(entries[0].command, "TRX1 power fault");
    // TRX2 answers under its alternative name. It is the last one outstanding, so this report
    // returns srOK where the earlier ones returned srUndefined.
    EXPECT_EQ(Feed(40, "M:trx2: [10:00]  TRX_FS: OK\r\n"), srOK);
    EXPECT_FALSE(entries[2].faulty);
    EXPECT_EQ(entries[2].command, "command");
    EXPECT_FALSE(CQuil_Com::m_collecting);
}

// ---- Text functions ----

TEST_F(NewDialectTest, TheTextFunctionsAsTheirExamplesSay)
{
    // BSIC: octal, only after its tag, only its value.
    struct BsicRow
    {
        std::string report;
        std::string octal;
    };
    // The value is rewritten from decimal to octal with at least two digits: 45 is 5 * 8 + 5 and
    // becomes 55, 63 becomes 77, and 7 becomes 07. The other two 45s in the third row stay, as
    // does any value that is not a number or lacks the colon after the tag.
    const BsicRow bsics[] = {
        {"DX:BSIC: 45", "DX:BSIC: 55"},
        {"DX:BSIC: 7\r", "DX:BSIC: 07\r"},
        {"DX:BSIC: 45, NCC: 45, CELL 45", "DX:BSIC: 55, NCC: 45, CELL 45"},
        {"DX:BSIC: 63", "DX:BSIC: 77"},
        {"DX:BSIC: N/A", "DX:BSIC: N/A"},
        {"DX:BSIC:", "DX:BSIC:"},
        {"DX:BSIC 45", "DX:BSIC 45"},
    };
    const std::string logPath = dir + "/velk.log";
    InitLogFile(logPath.c_str());
    SetTraceLevel(3);
    for (const BsicRow& row : bsics)
    {
        CString report(row.report);
        CQuil_ComNew::ChangeBSICValueToOct(report);
        EXPECT_EQ(Shown(report.str()), Shown(row.octal));
    }
    // The file is closed before it is read back, so that the trace lines are in it.
    CloseLogFile();
    std::ifstream in(logPath);
    std::stringstream log;
    log << in.rdbuf();
    // The traced report already holds the new value, so the line is written after the replacement.
    EXPECT_NE(log.str().find("originalStr: 45, ReplaceStr: 55, monitorReport: DX:BSIC: 55"),
              std::string::npos);

    // The unit in capitals, the stamp folded away; line feeds become CR LF; a bracket first folds to nothing.
    EXPECT_EQ(CQuil_ComNew::FormatQuil_ServerString("trx1: [10:00]  O19: 5"), "TRX1:O19: 5");
    EXPECT_EQ(CQuil_ComNew::FormatQuil_ServerString("a\nb"), "a\r\nb");
    EXPECT_EQ(CQuil_ComNew::FormatQuil_ServerString("[x]  y"), "y");
    // Without a closing bracket there is no stamp to fold, and the text stays whole.
    EXPECT_EQ(CQuil_ComNew::FormatQuil_ServerString("a [x"), "a [x");

    // The NUL at the end has to survive the replacement, because it is part of the command. A text
    // without the word comes back unchanged, as the next check shows.
    EXPECT_EQ(CQuil_ComNew::ReplaceString("DX:PLS>MONITOR ENABLE O1 FAST\0"s, "ENABLE", "DISABLE").str(),
              "DX:PLS>MONITOR DISABLE O1 FAST\0"s);
    EXPECT_EQ(CQuil_ComNew::ReplaceString("no word", "ENABLE", "DISABLE"), "no word");

    // The value runs up to the given delimiter, here the line feed, so the carriage return before
    // it stays in the result. Without a delimiter the value runs to the end, and a missing key
    // gives an empty text.
    EXPECT_EQ(CQuil_ComNew::GetKeyValue("A=1\nTilt=-25\r\nB=2", "Tilt=", "\n"), "-25\r");
    EXPECT_EQ(CQuil_ComNew::GetKeyValue("Tilt=3", "Tilt=", "\n"), "3");
    EXPECT_EQ(CQuil_ComNew::GetKeyValue("A=1", "Tilt=", "\n"), "");
    CString list = "65 33";
    EXPECT_EQ(CQuil_ComNew::GetNextToken(list, " "), "65");
    EXPECT_EQ(list, "33");
    EXPECT_EQ(CQuil_ComNew::GetNextToken(list, " "), "33");
    // The last token is returned but not taken out of the list. A caller cannot wait for the list
    // to become empty; it would get "33" again and again.
    EXPECT_EQ(list, "33");

    // Rejected units as the user reads them, in each addressing.
    struct NodeRow
    {
        int addressing;
        const char* unit;
        const char* shown;
    };
    // The colon is dropped and a blank is put before the number. A main unit has no number, so its
    // blank stays at the end, and an empty unit stays empty.
    const NodeRow nodes[] = {
        {1, "TRX1:", "TRX 1"}, {1, "EC1:", "EC 1"},   {1, "DX:", "DX "},   {1, "RE2:", "RE 2"},
        {0, "TRU1:", "TRU 1"}, {0, "ECU1:", "ECU 1"}, {0, "DXU:", "DXU "}, {0, "", ""}};
    for (const NodeRow& node : nodes)
    {
        CQuil_Com::m_addressFunctions = node.addressing;
        CArray<CString> units;
        units.Add(node.unit);
        dialect->FormatRejectedNodesStrings(units);
        EXPECT_EQ(units[0], node.shown) << node.unit;
    }
}

// ---- Compressed segments and progress ----

std::string Zipped(const std::string& text)
{
    // compressBound gives the largest size the result can have, and compress then writes the real
    // size into the same variable. Without the resize below, unused zeros would follow the stream.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
             static_cast<uLong>(text.size()));
    out.resize(size);
    return out;
}

TEST_F(NewDialectTest, CompressedSegmentsInflateWhenTheirLastPieceCame)
{
    const std::string first = Zipped("first segment");
    const std::string third = Zipped("third segment");
    std::string second = Zipped("second segment");
    // A zlib stream ends in a checksum of its data. Changing one bit of the last byte damages that
    // checksum alone, so inflating the segment has to report an error.
    second.back() = static_cast<char>(second.back() ^ 1);
    CQuil_Com::m_progressFunction = HearProgress;
    // A segment across two lines; the header's middle characters mean nothing here.
    EXPECT_EQ(Feed(11, "K:0xyz" + first.substr(0, 5)), srUndefined);
    EXPECT_EQ(CQuil_ComNew::m_compressedSegment.str(), first.substr(0, 5));
    Feed(11, "K:1xyz" + first.substr(5));
    // The damaged segment leaves a marker in the log and is remembered until the closing "C:Ok",
    // which then gives srLogSegmentOmitted. The segment after it is still read.
    Feed(11, "K:1000" + second);
    // Without a progress function the log still gets its segment.
    CQuil_Com::m_progressFunction = nullptr;
    Feed(11, "K:1000" + third);
    EXPECT_EQ(Feed(11, "C:Ok\r\n"), srLogSegmentOmitted);
    EXPECT_EQ(CQuil_Com::m_logText.Get(), "first segment\r\n"
                                          "\r\n\r\n************* Transmission error, log segment omitted\r\n"
                                          "third segment\r\n");
    // Three lines came while the function was set: two for the first segment and one for the
    // second. The line with the third segment reported to nobody.
    EXPECT_EQ(g_progress.size(), 3u);
}

// A log line reports its progress when it takes the log to another percentage, and as the log's first
// line; a log longer than its size stays at 100, not at what a byte would wrap to.
TEST_F(NewDialectTest, LogProgressMovesByThePercentageAndStopsAtAHundred)
{
    CQuil_Com::m_progressFunction = HearProgress;
    constexpr int kNone = -1;
    struct Row
    {
        int pending;
        const char* line;
        int before;  // characters of log already collected
        int percent; // the one report, or kNone
    };
    // A plain log line is measured against 1048576 characters and adds three here. From 524287 it
    // moves the log from 49 % to 50 % and reports; from 524288 it is at 50 % already and stays
    // silent. File lines are measured against 262144, so 262143 gives 100.
    const Row rows[] = {
        {2, "L:x\r\n", 0, 0},
        {2, "L:x\r\n", 524287, 50},
        {2, "L:x\r\n", 524288, kNone},
        {2, "L:x\r\n", 1048575, 100},
        // 255 % before the line, 256 % after it: a byte would have wrapped to 0.
        {2, "L:x\r\n", 2684354, kNone},
        {2, "L:F:x\r\n", 262143, 100},
        {2, "L:F:x\r\n", 3 * 262144, kNone},
        {11, "K:0000x", 2 * 786432, 100},
        {32, "L:x\r\n", 0, 0},
    };
    for (const Row& row : rows)
    {
        g_progress.clear();
        // Both texts get the same length, because the SFP read counts its own buffer while the
        // others count the log.
        CQuil_Com::m_logText.Set(CString(std::string(static_cast<std::size_t>(row.before), 'a')));
        CQuil_ComNew::m_sfpText = std::string(static_cast<std::size_t>(row.before), 'a');
        Feed(row.pending, row.line);
        if (row.percent == kNone)
        {
            // Nothing may be heard at all, not even the old percentage a second time.
            EXPECT_TRUE(g_progress.empty()) << row.line << " after " << row.before;
            continue;
        }
        ASSERT_EQ(g_progress.size(), 1u) << row.line;
        EXPECT_EQ(g_progress[0], row.percent) << row.line << " after " << row.before;
    }
}

TEST_F(NewDialectTest, KeyAttributesFillTheirRoomAndNoMore)
{
    CQuil_Com::m_dxlBuffer.bytes.assign(81, '\0');
    CQuil_Com::m_dxlBuffer.length = 0;
    // Two lines of 50 characters meet a room of 81. The first fits whole, 31 characters of the
    // second follow, and the remaining 19 are dropped.
    Feed(13, std::string(50, 'A'));
    Feed(13, std::string(50, 'B'));
    EXPECT_EQ(CQuil_Com::m_dxlBuffer.length, 81);
    EXPECT_EQ(Read(Buffer::dxl), std::string(50, 'A') + std::string(31, 'B'));
}

// Every line cut at every length, under the requests that read most: no count below zero, no
// buffer longer than what came, and only the module's results.
TEST_F(NewDialectTest, LinesCutShortAnywhere)
{
    const std::string lines[] = {
        "M:dx: [10:00]  O1: 5\r\n",
        "M:DX:BSIC: 45\r\n",
        "L:F:abc\r\n",
        "L:abc\r\n",
        "Directory: x\n",
        "K:1000abcdef",
        "E:Could not start monitor, not found\r\n",
        "E:x\r\n",
        "C:Tilt=1\r\n",
        "SFP a\r\n",
        "Destination error\r\n",
        "Ok! Baudrate\r\n",
        "C:Ok\r\n",
    };
    const int pendings[] = {0, 2, 3, 11, 13, 14, 20, 30, 31, 32, 33, 38, 40};
    int owner = 0;
    for (const std::string& line : lines)
        for (std::size_t length = 0; length <= line.size(); ++length)
            for (int pending : pendings)
            {
                // The state is cleared for each cut. The limits below compare the buffers with the
                // length of one line, and text from an earlier case would break them.
                quil::ResetNewDialect();
                CQuil_ComNew::m_startedMonitors.Add(Started(&owner, "DX:", "O1"));
                CQuil_Com::m_logText.Empty();
                CQuil_Com::m_monitorList.Empty();
                CQuil_Com::m_monitorValue.Empty();
                // Six bytes are fewer than most of these lines have, so under the key-attribute
                // request the limit is really reached.
                CQuil_Com::m_dxlBuffer.bytes.assign(6, '\0');
                CQuil_Com::m_dxlBuffer.length = 0;
                // Under request 31 a monitor has to be awaited, so that the first line can end the
                // read when it arrives whole. The other requests await none.
                dialect->m_awaitedMonitor = pending == 31 ? "DX:O1" : "none";
                const int result = Feed(pending, line.substr(0, length));
                SCOPED_TRACE(Shown(line.substr(0, length)) + " under " + std::to_string(pending));
                EXPECT_TRUE(result == srUndefined || result == srOK || result == srError ||
                            result == srLogSegmentOmitted);
                // Two characters of slack over what was fed. A larger growth means that the parser
                // read past the end of the piece.
                const std::size_t most = length + 2;
                // A piece that completes a segment that does not inflate leaves the marker instead.
                EXPECT_LE(CQuil_Com::m_logText.GetLength(), static_cast<int>(most + 60));
                EXPECT_LE(CQuil_Com::m_monitorList.GetLength(), static_cast<int>(most));
                EXPECT_LE(CQuil_Com::m_monitorValue.GetLength(), static_cast<int>(most));
                EXPECT_LE(CQuil_ComNew::m_sfpText.GetLength(), static_cast<int>(most));
                EXPECT_LE(CQuil_Com::m_dxlBuffer.length, 6);
                // A line cut short must not be taken for a unit's answer when none is outstanding,
                // which would take the count below zero.
                EXPECT_GE(CQuil_ComNew::m_outstandingFaultReports, 0);
            }
}

} // namespace
} // namespace quiltest
