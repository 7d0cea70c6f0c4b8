// The older dialect on the fake link: the worker's turns, polled monitors and their reports, the
// one-shot services and their preemption, removal with the index kept right, the parser's order
// of "M:" and "C:Ok", silence, link loss, and one worker across dialect objects. Time is virtual:
// the worker's pauses and six-million-millisecond waits run in a moment, and the times at which
// commands went out show the turns.
#include "quil_fixture.h"

#include "quil_client/internal/quil_com_old.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace quiltest
{
namespace
{

// What the old server answers a command (its NULs at the end dropped) with; nothing: silence.
inline std::function<std::vector<std::string>(const std::string&)> g_server;

struct Out
{
    std::string command; // without its NULs at the end
    std::uint64_t at;    // virtual ms
};
inline std::vector<Out> g_out;
inline velk::CVirtualClock* g_clock = nullptr;

int OldServerSend(unsigned short length, const char* data)
{
    std::string command(data, length);
    while (!command.empty() && command.back() == '\0')
        command.pop_back();
    g_out.push_back({command, g_clock->MonotonicMs()});
    if (g_server)
        for (const std::string& line : g_server(command))
            PostLine(line);
    return 1;
}

struct HeardReport
{
    void* handle;
    std::string name;
    std::string value;
    int result;
    bool onWindowThread;
};
inline std::vector<HeardReport> g_heard;
inline std::vector<int> g_percents;

// A monitor read the way the old server answers it: the value line and the completion.
std::vector<std::string> ValueLines(const std::string& name, const std::string& value, bool valueFirst = true)
{
    const std::string m = "M:" + name + ": " + value + "\r\n";
    return valueFirst ? std::vector<std::string>{m, "C:Ok\r\n"} : std::vector<std::string>{"C:Ok\r\n", m};
}

bool Has(const std::string& text, const std::string& fragment)
{
    return text.find(fragment) != std::string::npos;
}

class OldDialectTest : public QuilTest
{
protected:
    void SetUp() override
    {
        QuilTest::SetUp();
        CQuil_Com::SetDialectMaker(1, []() -> CQuil_Com* { return new CQuil_ComOld; });
        g_clock = &clock;
        g_out.clear();
        g_heard.clear();
        g_percents.clear();
        g_server = nullptr;
        windowThread = GetCurrentThreadId();
        g_windowThread = windowThread;
        CQuil_Com::m_monitorReportFunction = [](void*, void* handle, const CString& name,
                                                const CString& value, ServiceResult result) {
            g_heard.push_back(
                {handle, name.str(), value.str(), result, GetCurrentThreadId() == g_windowThread});
        };
        ASSERT_EQ(ConnectSerial("OK\r\n", "E:Unknown command\r\n"), srOK);
        ASSERT_NE(dynamic_cast<CQuil_ComOld*>(CQuil_Com::m_mySelf), nullptr);
        OldServerOnLink();
    }

    void TearDown() override
    {
        // The worker ends with the dialect object, before the fake link goes.
        QuilTest::TearDown();
        g_server = nullptr;
        g_clock = nullptr;
    }

    // A new connection to the old server: the handshake on the fake link's answers.
    void Reconnect()
    {
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        quil::SetLinkSeam(FakeSeam());
        ASSERT_EQ(ConnectSerial("OK\r\n", "E:Unknown command\r\n"), srOK);
        OldServerOnLink();
    }

    void OldServerOnLink()
    {
        velk::LinkSeam seam = quil::GetLinkSeam();
        seam.plsSendUdata = [](HWND, int, unsigned short length, char* data)
        { return OldServerSend(length, data); };
        seam.ipSendDataPacket = [](int, unsigned short length, char* data)
        { return OldServerSend(length, data); };
        quil::SetLinkSeam(seam);
    }

    // Pumps the user-interface thread for `ms` of virtual time.
    void PumpFor(std::uint64_t ms)
    {
        const std::uint64_t end = clock.MonotonicMs() + ms;
        while (clock.MonotonicMs() < end)
            velk::PumpOneMessage(static_cast<DWORD>(end - clock.MonotonicMs()));
    }

    // Pumps until `done` holds or `ms` of virtual time passed.
    bool PumpUntil(const std::function<bool()>& done, std::uint64_t ms = 20000)
    {
        const std::uint64_t end = clock.MonotonicMs() + ms;
        while (!done() && clock.MonotonicMs() < end)
            velk::PumpOneMessage(100);
        return done();
    }

    std::vector<std::string> Commands() const
    {
        std::vector<std::string> out;
        for (const Out& o : g_out)
            out.push_back(o.command);
        return out;
    }

    static inline DWORD g_windowThread = 0;
    DWORD windowThread = 0;
    int a = 0, b = 0;
};

const std::string kReadA = "TRX1:PLS>MONITOR ENABLE O19 ONCE";
const std::string kReadB = "TRX1:PLS>MONITOR ENABLE O20 FAST ONCE";
const std::string kStopA = "TRX1:PLS>MONITOR DISABLE O19";
const std::string kStopB = "TRX1:PLS>MONITOR DISABLE O20 FAST";

TEST_F(OldDialectTest, TwoStartedMonitorsAreEachReadEverySecondTurnAndReportedOnTheWindowThreadWhenChanged)
{
    int readsOfA = 0;
    g_server = [&](const std::string& c) -> std::vector<std::string>
    {
        if (c == kReadA)
            return ValueLines("O19", ++readsOfA < 3 ? "5" : "6");
        if (c == kReadB)
            return ValueLines("O20", "on");
        return {"C:Ok\r\n"};
    };
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &b, &b, "O20", true), srOK);
    ASSERT_TRUE(PumpUntil([] { return g_out.size() >= 6; }));
    const std::vector<std::string> sent = Commands();
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 6),
              (std::vector<std::string>{kReadA, kReadB, kReadA, kReadB, kReadA, kReadB}));
    // One turn a second: a monitor's reads are two turns apart.
    EXPECT_EQ(g_out[2].at - g_out[0].at, 2000u);
    PumpUntil([] { return g_heard.size() >= 3; }, 3000);
    ASSERT_EQ(g_heard.size(), 3u);
    EXPECT_EQ(g_heard[0].handle, &a);
    EXPECT_EQ(g_heard[0].value, "5");
    EXPECT_EQ(g_heard[1].handle, &b);
    EXPECT_EQ(g_heard[1].name, "O20");
    EXPECT_EQ(g_heard[1].value, "on");
    EXPECT_EQ(g_heard[2].value, "6");
    for (const HeardReport& h : g_heard)
    {
        EXPECT_TRUE(h.onWindowThread);
        EXPECT_EQ(h.result, srOK);
    }
}

TEST_F(OldDialectTest, AValueReadDuringPollingRunsNextAndPausesPollingUntilNoMore)
{
    g_server = [](const std::string& c) -> std::vector<std::string>
    {
        if (c == kReadA)
            return ValueLines("O19", "5");
        if (c == "DX:PLS>MONITOR ENABLE O4 ONCE")
            return ValueLines("O4", "FAULTY");
        return {"C:Ok\r\n"};
    };
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
    ASSERT_TRUE(PumpUntil([] { return g_out.size() >= 1; }));
    CString value;
    EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value), srOK);
    EXPECT_EQ(value.str(), "FAULTY");
    const std::size_t afterValue = g_out.size();
    EXPECT_EQ(g_out.back().command, "DX:PLS>MONITOR ENABLE O4 ONCE");
    EXPECT_EQ(g_out.back().at - g_out[afterValue - 2].at, 1000u) << "the read ran on the next turn";
    PumpFor(5000);
    EXPECT_EQ(g_out.size(), afterValue) << "polling is paused";
    g_Quil_Client.NoMore();
    ASSERT_TRUE(PumpUntil([&] { return g_out.size() > afterValue; }));
    EXPECT_EQ(g_out.back().command, kReadA);
}

TEST_F(OldDialectTest, AnAwaitedValueEndsOnlyWhenBothItsValueAndItsCompletionCame)
{
    struct Row
    {
        const char* what;
        std::vector<std::string> lines;
        ServiceResult result;
        std::string value;
    };
    const std::vector<Row> rows = {
        {"value, then completion", ValueLines("O4", "42", true), srOK, "42"},
        {"completion, then value", ValueLines("O4", "42", false), srOK, "42"},
        {"the other completion alone", {"C:OK\r\n"}, srOK, ""},
        {"an error: its text is the value", {"E:No such monitor\r\n"}, srError, "No such monitor"},
        {"a completion and no value", {"C:Ok\r\n"}, srTimeout, "Timeout! Monitor has been restarted.\r\n"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        g_server = [&](const std::string&) { return row.lines; };
        const std::uint64_t start = clock.MonotonicMs();
        CString value;
        EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value), row.result);
        EXPECT_EQ(value.str(), row.value);
        if (row.result == srTimeout)
            EXPECT_GE(clock.MonotonicMs() - start, static_cast<std::uint64_t>(quil::kOldCommandPeriodMs));
        else
            EXPECT_LT(clock.MonotonicMs() - start, 3000u);
    }
}

TEST_F(OldDialectTest, RemovingAMonitorWhoseReadIsAwaitedStopsItAfterAPauseAndReportsNothing)
{
    g_server = [](const std::string& c) -> std::vector<std::string>
    {
        if (c == kReadA)
            return {}; // silent
        return {"C:Ok\r\n"};
    };
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
    ASSERT_TRUE(PumpUntil([] { return g_out.size() >= 1 && CQuil_Com::m_timerRunning; }));
    const std::uint64_t readAt = g_out[0].at;
    PumpFor(500);
    const std::uint64_t removedAt = clock.MonotonicMs();
    EXPECT_EQ(g_Quil_Client.StopMonitor(&a), srOK);
    ASSERT_EQ(Commands(), (std::vector<std::string>{kReadA, kStopA}));
    EXPECT_EQ(g_out[1].at - removedAt, 1000u) << "the stop goes out 1,000 ms after the removal";
    // The stop's completion ends the worker's wait at once: the worker goes on turning.
    ASSERT_EQ(g_Quil_Client.EnableAllMeasurementReports(ftTRX, 1), srOK);
    EXPECT_LT(clock.MonotonicMs() - readAt, 10000u);
    EXPECT_TRUE(g_heard.empty());
    EXPECT_EQ(CQuil_ComOld::m_commandList.GetSize(), 0);
}

TEST_F(OldDialectTest, ACommandAddedDuringAnAwaitedReadStopsThatMonitorAtOnce)
{
    g_server = [](const std::string& c) -> std::vector<std::string>
    {
        if (c == kReadB)
            return {};
        if (Has(c, "REPORT ON"))
            return {"E:state\r\n"};
        return {"C:Ok\r\n"};
    };
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &b, &b, "O20", true), srOK);
    ASSERT_TRUE(PumpUntil([] { return g_out.size() >= 1 && CQuil_Com::m_timerRunning; }));
    PumpFor(300);
    const std::uint64_t addedAt = clock.MonotonicMs();
    CByteArray timeslots;
    timeslots.Add(3);
    // The switch's reply is its result.
    EXPECT_EQ(g_Quil_Client.EnableMeasurementReports(ftTRX, 1, timeslots), srError);
    ASSERT_EQ(g_out.size(), 3u);
    EXPECT_EQ(g_out[1].command, kStopB);
    EXPECT_EQ(g_out[1].at, addedAt) << "the stop goes at once";
    EXPECT_TRUE(Has(g_out[2].command, "TFS1>REPORT ON 3"));
    EXPECT_EQ(g_out[2].at - addedAt, 1000u) << "the stop's answer ends the read; the switch runs next turn";
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(OldDialectTest, SilenceForThePeriodIsReportedOnceThenTheMonitorIsStoppedAndStartedAgain)
{
    g_server = [](const std::string& c) -> std::vector<std::string>
    {
        if (c == kReadA)
            return {};
        return {"C:Ok\r\n"};
    };
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
    ASSERT_TRUE(PumpUntil([] { return g_out.size() >= 3; }, 3ull * quil::kOldCommandPeriodMs));
    EXPECT_EQ(Commands(), (std::vector<std::string>{kReadA, kStopA, kReadA}));
    EXPECT_GE(g_out[1].at - g_out[0].at, static_cast<std::uint64_t>(quil::kOldCommandPeriodMs));
    ASSERT_TRUE(PumpUntil([] { return g_out.size() >= 5; }, 3ull * quil::kOldCommandPeriodMs));
    PumpFor(100);
    ASSERT_EQ(g_heard.size(), 1u) << "the same timeout is not reported again";
    EXPECT_EQ(g_heard[0].value, "Timeout! Monitor has been restarted.\r\n");
    EXPECT_EQ(g_heard[0].result, srTimeout);
}

TEST_F(OldDialectTest, TheIndexStaysOnTheCurrentEntryWhenEntriesBeforeAtOrAfterItGo)
{
    // Disconnected, the worker sends nothing; the test thread does not wait, so no turn passes.
    CQuil_Com::m_state = dstDisconnected;
    struct Row
    {
        const char* what;
        int index;
        int removed;
        int indexAfter;
    };
    const Row rows[] = {
        {"before the current one", 2, 1, 1},
        {"the current one: the next takes its place", 2, 2, 2},
        {"after the current one", 1, 3, 1},
        {"the current one, last in the list", 3, 3, 0},
    };
    int handles[4] = {};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        CQuil_ComOld::m_commandList.RemoveAll();
        for (int& h : handles)
        {
            MonitorStruct entry;
            entry.handle = &h;
            entry.kind = quil::ckStartedMonitor;
            CQuil_ComOld::m_commandList.Add(entry);
        }
        CQuil_ComOld::m_commandIndex = row.index;
        g_Quil_Client.StopMonitor(&handles[row.removed]);
        EXPECT_EQ(CQuil_ComOld::m_commandIndex, row.indexAfter);
        EXPECT_EQ(CQuil_ComOld::m_commandList.GetSize(), 3);
    }
    CQuil_ComOld::m_commandList.RemoveAll();
    CQuil_ComOld::m_commandIndex = 0;
}

TEST_F(OldDialectTest, ListAndLogReadsReturnTheReplysResultAndTheLogProgressStopsAt100)
{
    std::string listReply = "Directory: /\nO19\nO20\n";
    g_server = [&](const std::string& c) -> std::vector<std::string>
    {
        if (Has(c, "MONITOR LIST"))
            return {listReply, "C:Ok\r\n"};
        if (Has(c, "LOG READ FILE"))
        {
            std::vector<std::string> lines(45, "L:F:" + std::string(6000, 'a') + "\r\n");
            lines.push_back("C:Ok\r\n");
            return lines;
        }
        return {"C:Ok\r\n"};
    };
    CArray<CString> list;
    EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, "", list), srOK);
    ASSERT_GE(list.GetSize(), 2);
    EXPECT_EQ(list[0].str(), "O19");
    g_Quil_Client.NoMore();

    CString log;
    EXPECT_EQ(g_Quil_Client.ReadKolm_Log(
                  ftDX, 0, log,
                  [](BYTE p, CString&)
                  {
                      g_percents.push_back(p);
                      return prrGoOn;
                  },
                  latGeneral, false),
              srOK);
    EXPECT_EQ(log.GetLength(), 45 * 6002);
    // 0 first, each line's share of 262,144 (past it: 100, not the 103 a byte would wrap to), 100.
    ASSERT_EQ(g_percents.size(), 47u);
    EXPECT_EQ(g_percents[0], 0);
    EXPECT_EQ(g_percents[1], 2);
    EXPECT_EQ(g_percents[44], 100);
    EXPECT_EQ(g_percents[45], 100);
    EXPECT_EQ(g_percents[46], 100);
    EXPECT_TRUE(std::is_sorted(g_percents.begin(), g_percents.end()));
    // Neither the compressed read nor the log areas exist here: nothing of them went out.
    for (const Out& o : g_out)
        EXPECT_FALSE(Has(o.command, "COMPRESS") || Has(o.command, "LOG DIR")) << o.command;
    int areas = -1;
    EXPECT_EQ(g_Quil_Client.GetKolm_LogAreas(ftDX, 0, areas, nullptr), srError);
    EXPECT_EQ(areas, 0);

    // An error answer is the result now, not the queueing's 0.
    g_server = [](const std::string&) -> std::vector<std::string> { return {"C:state error\r\n"}; };
    list.RemoveAll();
    EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, "", list), srError);
    EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftDX, 0, log, nullptr, latGeneral, false), srError);
}

TEST_F(OldDialectTest, TheServicesItLacksAnswer25AndSendNothing)
{
    unsigned char buffer[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(g_Quil_Client.ReadKeyAttribute(1, 2, buffer, sizeof buffer), srError);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 8), "\1\2\3\4\5\6\7\x08"s);
    CString text, error;
    Kolm_ALD_DependencyWay devices;
    ALD_DevInfo info;
    int tilt = 0;
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srError);
    EXPECT_EQ(g_Quil_Client.GetAISGDevInfo(info, 1, error), srError);
    EXPECT_EQ(g_Quil_Client.GetTilt(1, tilt, error), srError);
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 1, text, error), srError);
    EXPECT_EQ(g_Quil_Client.GetSUAdminState(1, text, error), srError);
    EXPECT_EQ(g_Quil_Client.ReadPostMortemLog(ftRUS, 0, text, nullptr), srError);
    EXPECT_TRUE(g_out.empty());
}

TEST_F(OldDialectTest, AServiceEndsWith2WhenTheLinkGoesOrItsEntryIsTakenByRemoveAll)
{
    g_server = [](const std::string&) -> std::vector<std::string> { return {}; };
    CString value;
    During(3000, [] { PostRelease(); });
    EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value), srCancel);
    EXPECT_LT(clock.MonotonicMs(), 1000000u + 3000000u);

    Reconnect();
    g_server = [](const std::string&) -> std::vector<std::string> { return {}; };
    // The entry is taken before its turn.
    During(200, [] { g_Quil_Client.StopAllMonitors(); });
    EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value), srCancel);
}

int ThreadsOfProcess()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task"))
    {
        while (const dirent* e = readdir(dir))
            count += e->d_name[0] != '.';
        closedir(dir);
    }
    return count;
}

TEST_F(OldDialectTest, OneWorkerServesTheListAcrossDialectObjectsAndStartedMonitorsOutliveThem)
{
    g_server = [](const std::string& c) -> std::vector<std::string>
    {
        if (c == kReadA)
            return ValueLines("O19", "5");
        return {"C:Ok\r\n"};
    };
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
    ASSERT_TRUE(PumpUntil([] { return g_heard.size() == 1; }));
    const int threads = ThreadsOfProcess();
    EXPECT_EQ(quil::OldDialectWorkers(), 1);
    for (int round = 0; round < 3; ++round)
    {
        Reconnect();
        EXPECT_EQ(quil::OldDialectWorkers(), 1);
        EXPECT_EQ(ThreadsOfProcess(), threads);
    }
    // The monitor started on the first object is read by the last one's worker.
    g_out.clear();
    ASSERT_TRUE(PumpUntil([] { return !g_out.empty(); }));
    EXPECT_EQ(g_out[0].command, kReadA);
    // Its value has not changed: nothing new is reported.
    PumpFor(2000);
    EXPECT_EQ(g_heard.size(), 1u);
}

TEST(OldDialectText, TheStopCommandDropsWhatAddMonitorAddedAndTheParserTurnsLineFeeds)
{
    EXPECT_EQ(
        CQuil_ComOld::ReplaceString("TRX1:PLS>MONITOR ENABLE O19 FAST ONCE\0"s, "ENABLE", "DISABLE").str(),
        "TRX1:PLS>MONITOR DISABLE O19 FAST\0"s);
    EXPECT_EQ(CQuil_ComOld::ReplaceString("X\0"s, "ENABLE", "DISABLE").str(), "X\0"s);
    EXPECT_EQ(CQuil_ComOld::ReplaceString("ENABLE", "ENABLE", "DISABLE").str(), "DISABLE\0"s);
    EXPECT_EQ(CQuil_ComOld::FormatQuil_ServerString("a\nb [x] c\n").str(), "a\r\nb [x] c\r\n");
}

} // namespace
} // namespace quiltest
