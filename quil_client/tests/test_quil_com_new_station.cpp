// The newer dialect end to end: g_Quil_Client with the real dialect against the station simulator,
// over a pty through the real serial link and over loopback through the real TCP/IP link. What the
// station receives byte for byte, and what the callers get back.
#include "client_rows.h"
#include "new_dialect_fixture.h"
#include "sim_fixture.h"

#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quiltest
{
namespace
{

using namespace std::string_literals;
using station_sim::QuilAddressing;
using station_sim::QuilAld;
using station_sim::QuilFuse;
using station_sim::QuilReply;

const char* const kSegmentLost = "\r\n\r\n************* Transmission error, log segment omitted\r\n";

class NewDialectStationTest : public EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        CQuil_Com::SetDialectMaker(0, []() -> CQuil_Com* { return new CQuil_ComNew; });
        FillGeneralTables();
        HearEverything();
    }
    void TearDown() override
    {
        CQuil_Com::SetCancel(0);
        EndToEndTest::TearDown();
    }

    station_sim::QuilNewServer& Station() { return model.Quil().NewDialect(); }

    // A new connection to the station, its handshake's commands taken.
    void ConnectTo(bool ip, QuilAddressing addressing = QuilAddressing::shortForm)
    {
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        model.Quil().SetAddressing(addressing);
        ASSERT_EQ(Connect(ip), srOK);
        TakeCommands();
    }

    // Pumps until `done` holds, as long as lines keep coming.
    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int turn = 0; turn < 100 && !done(); ++turn)
            velk::PumpOneMessage(50);
        return done();
    }
    bool Heard(std::size_t reports)
    {
        return PumpUntil([reports] { return g_reports.size() >= reports; });
    }

    // A request the station answers at once: everything sent before it has reached the station.
    void RoundTrip()
    {
        ASSERT_EQ(g_Quil_Client.SetLocalRemoteMode(ftDX, 0), srOK);
        std::vector<std::string> commands = TakeCommands();
        ASSERT_FALSE(commands.empty());
        const std::string button = "PLS>BUTTON LOCAL\0\0"s;
        EXPECT_TRUE(commands.back().size() > button.size() &&
                    commands.back().compare(commands.back().size() - button.size(), button.size(), button) ==
                        0)
            << Shown(commands.back());
        commands.pop_back();
        sent.insert(sent.end(), commands.begin(), commands.end());
    }
    // What the station received before the last round trip, and from now on only the new ones.
    std::vector<std::string> Sent()
    {
        RoundTrip();
        std::vector<std::string> out;
        out.swap(sent);
        return out;
    }

    std::vector<std::string> sent;
};

const std::string kDisableAll = "PLS>monitor disable *\0"s;
const std::string kAllOn = "PLS>mon_all on\0"s;

std::vector<std::string> Switch(const std::string& unit)
{
    return {unit + kDisableAll, unit + kAllOn};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Monitors ----

inline std::vector<std::string> g_wizardLines;

TEST_F(NewDialectStationTest, AReplyLineOfAnyLengthTheStationSendsArrivesWhole)
{
    ConnectTo(true);
    // Past one data block of the old limit, and 251 segments of the TCP/IP link.
    for (const std::size_t length : {std::size_t{8003}, std::size_t{60240}})
    {
        SCOPED_TRACE(length);
        const std::string line = "L:" + std::string(length - 4, 'x') + "\r\n";
        model.Quil().Script("SELF:PLS>BIG", QuilReply{{line, "C:Ok\r\n"}}, 1);
        g_wizardLines.clear();
        g_Quil_Client.StartQuilWizardSession([](CString text) { g_wizardLines.push_back(text.str()); },
                                             [](int) {});
        EXPECT_EQ(g_Quil_Client.SendMsg("SELF:PLS>BIG", 60000), srOK);
        g_Quil_Client.EndQuilWizardSession();
        ASSERT_EQ(g_wizardLines.size(), 2u);
        EXPECT_EQ(g_wizardLines[0].size(), line.size());
        EXPECT_TRUE(g_wizardLines[0] == line);
    }
}

TEST_F(NewDialectStationTest, EachUnitIsSwitchedToDetailedReportsOnceAConnection)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        HearEverything();
        Station().SetMonitor("TRX1:", "O19", "5");
        Station().SetMonitor("TRX1:", "O20", "");
        ConnectTo(ip);
        int a = 0, b = 0, c = 0;
        EXPECT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        EXPECT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &b, &b, "O20", true), srOK);
        EXPECT_EQ(TakeCommands(), Join(Switch("TRX1:"), {"TRX1:PLS>MONITOR ENABLE O19\0\0"s,
                                                         "TRX1:PLS>MONITOR ENABLE O20 FAST\0\0"s}));
        ASSERT_TRUE(Heard(1));
        EXPECT_EQ(g_reports[0].owner, &a);
        EXPECT_EQ(g_reports[0].name, "O19");
        EXPECT_EQ(g_reports[0].value, "5");
        EXPECT_TRUE(Station().Detailed("TRX1:"));
        EXPECT_EQ(Station().Running("TRX1:"), (std::set<std::string>{"O19", "O20"}));

        // A new connection: the unit is switched again, and the last connection's value is not
        // taken for this one's.
        ConnectTo(ip);
        HearEverything();
        EXPECT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &c, &c, "O19", false), srOK);
        EXPECT_EQ(TakeCommands(), Join(Switch("TRX1:"), {"TRX1:PLS>MONITOR ENABLE O19\0\0"s}));
        ASSERT_TRUE(Heard(2));
        EXPECT_EQ(g_reports[1].owner, &c);
        g_Quil_Client.StopAllMonitors();
        EXPECT_TRUE(Station().Running("TRX1:").empty());
    }
}

TEST_F(NewDialectStationTest, CallersShareAMonitorBeforeAndAfterItsFirstReport)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        HearEverything();
        Station().SetMonitor("TRX1:", "O19", "5");
        Station().SetMonitor("TRX1:", "O20", "");
        Station().SetMonitor("TRX1:", "O21", "1");
        ConnectTo(ip);
        int a = 0, b = 0, c = 0, d = 0, e = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        ASSERT_TRUE(Heard(1));
        TakeCommands();
        // Reported already: the second caller hears the value at once, and nothing is sent.
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &b, &b, "O19", false), srOK);
        ASSERT_EQ(g_reports.size(), 2u);
        EXPECT_EQ(g_reports[1].handle, &b);
        EXPECT_EQ(g_reports[1].value, "5");
        EXPECT_TRUE(Sent().empty());
        // Both hear the next report.
        Station().SetMonitor("TRX1:", "O19", "6");
        ASSERT_TRUE(Heard(4));
        EXPECT_EQ(std::set<void*>({g_reports[2].handle, g_reports[3].handle}), std::set<void*>({&a, &b}));
        EXPECT_EQ(g_reports[3].value, "6");

        // Not reported yet: the second caller's start goes out again; each report reaches both.
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &c, &c, "O20", false), srOK);
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &d, &d, "O20", false), srOK);
        EXPECT_EQ(Sent(), (std::vector<std::string>{"TRX1:PLS>MONITOR ENABLE O20\0\0"s,
                                                    "TRX1:PLS>MONITOR ENABLE O20\0\0"s}));
        Station().SetMonitor("TRX1:", "O20", "1");
        ASSERT_TRUE(Heard(6));
        EXPECT_EQ(std::set<void*>({g_reports[4].handle, g_reports[5].handle}), std::set<void*>({&c, &d}));

        // Stopping one of two callers sends nothing; the last one sends the disable.
        EXPECT_EQ(g_Quil_Client.StopMonitor(&c), srOK);
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(g_Quil_Client.StopMonitor(&d), srOK);
        EXPECT_EQ(Sent(), std::vector<std::string>{"TRX1:PLS>MONITOR DISABLE O20\0\0"s});
        // One caller with two monitors stops both at once: only the one no one else uses goes.
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &e, &e, "O19", false), srOK);
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &e, &e, "O21", false), srOK);
        EXPECT_EQ(g_Quil_Client.StopMonitor(&e), srOK);
        EXPECT_EQ(Sent(), (std::vector<std::string>{"TRX1:PLS>MONITOR ENABLE O21\0\0"s,
                                                    "TRX1:PLS>MONITOR DISABLE O21\0\0"s}));
        EXPECT_EQ(Station().Running("TRX1:"), std::set<std::string>{"O19"});
        // A monitor the unit lacks: the caller hears that it could not start.
        HearEverything();
        EXPECT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &e, &e, "NONE", false), srError);
        ASSERT_EQ(g_reports.size(), 1u);
        EXPECT_EQ(g_reports[0].value, "Could not start monitor");
        g_Quil_Client.StopAllMonitors();
    }
}

TEST_F(NewDialectStationTest, TheAcknowledgementOfAStopEndsNoLaterRequest)
{
    Station().SetMonitor("TRX1:", "O19", "5");
    Station().SetLog("TRX1:", "LOG READ FILE", "line 1\nline 2\nline 3\n");
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        ConnectTo(ip);
        int a = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        ASSERT_EQ(g_Quil_Client.StopMonitor(&a), srOK);
        // The stop's answer comes while the log read waits for its first step.
        CString log;
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftTRX, 1, log, nullptr, latGeneral, false), srOK);
        EXPECT_EQ(log, "line 1\r\nline 2\r\nline 3\r\n");
    }
}

// A request after a stop goes out at once and ends on its own answer: a stop the station never
// answered holds it up no longer than a moment, and a cancel ends its wait at once.
TEST_F(NewDialectStationTest, ARequestAfterAStopGoesOutAtOnceAndEndsOnItsOwnAnswer)
{
    // A few real moments for the simulator's answer before virtual time jumps.
    clock.SetDescriptorGraceMs(500);
    constexpr std::uint64_t kCancelAtMs = 2000;
    constexpr std::uint64_t kAMomentMs = 1500;
    struct Row
    {
        const char* what;
        std::optional<QuilReply> stopAnswer; // none: the station's own
        QuilReply requestAnswer;
        ServiceResult result;
        bool cancel;
    };
    const std::vector<Row> rows = {
        {"the stop answered, the request refused", std::nullopt, {{"E:Not allowed\r\n"}}, srError, false},
        {"the stop never answered", QuilReply{}, {{"C:Ok\r\n"}}, srOK, false},
        {"the stop never answered, the request refused",
         QuilReply{},
         {{"E:Not allowed\r\n"}},
         srError,
         false},
        {"neither answered, the user cancels", QuilReply{}, QuilReply{}, srCancel, true},
    };
    Station().SetMonitor("TRX1:", "O19", "5");
    ConnectTo(true);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        int a = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        if (row.stopAnswer)
            model.Quil().Script("TRX1:PLS>MONITOR DISABLE O19", *row.stopAnswer, 1);
        model.Quil().Script("DX:PLS>BUTTON LOCAL", row.requestAnswer, 1);
        ASSERT_EQ(g_Quil_Client.StopMonitor(&a), srOK);
        TakeCommands();
        if (row.cancel)
            During(UINT(kCancelAtMs), [] { g_Quil_Client.SetCancel(1); });
        const std::uint64_t before = clock.MonotonicMs();
        EXPECT_EQ(g_Quil_Client.SetLocalRemoteMode(ftDX, 0), row.result);
        const std::uint64_t waited = clock.MonotonicMs() - before;
        EXPECT_LT(waited, (row.cancel ? kCancelAtMs : 0) + kAMomentMs);
        // The stop may reach the station after this call's start; after it, the request alone.
        std::vector<std::string> commands = TakeCommands();
        std::erase(commands, "TRX1:PLS>MONITOR DISABLE O19\0\0"s);
        EXPECT_EQ(commands, std::vector<std::string>{"DX:PLS>BUTTON LOCAL\0\0"s});
        g_Quil_Client.SetCancel(0);
        // Nothing is owed now: the next request has its own answer at once.
        const std::uint64_t next = clock.MonotonicMs();
        EXPECT_EQ(g_Quil_Client.SetLocalRemoteMode(ftDX, 0), srOK);
        EXPECT_LT(clock.MonotonicMs() - next, kAMomentMs);
        model.Quil().ClearScripts();
    }
    // A new connection owes nothing to a stop the last one sent.
    int b = 0;
    ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &b, &b, "O19", false), srOK);
    model.Quil().Script("TRX1:PLS>MONITOR DISABLE O19", QuilReply{}, 1);
    ASSERT_EQ(g_Quil_Client.StopMonitor(&b), srOK);
    const std::uint64_t before = clock.MonotonicMs();
    ConnectTo(true);
    EXPECT_EQ(g_Quil_Client.SetLocalRemoteMode(ftDX, 0), srOK);
    EXPECT_LT(clock.MonotonicMs() - before, quil::kDefaultIdleGuardMs);
}

TEST_F(NewDialectStationTest, AReadOnceTakesItsOwnMonitorsValue)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        HearEverything();
        Station().SetMonitor("DX:", "O1", "3");
        Station().SetMonitor("DX:", "O16", "7");
        ConnectTo(ip);
        int a = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftDX, 0, &a, &a, "O16", false), srOK);
        ASSERT_TRUE(Heard(1));
        // O16 reports while O1 is read once: O1's read takes O1's value.
        model.Quil().Script("DX:PLS>MONITOR ENABLE O1 ONCE",
                            QuilReply{{"C:Ok\r\n", "M:dx: [10:00]  O16: 8\r\n", "M:dx: [10:00]  O1: 3\r\n"}},
                            1);
        TakeCommands();
        CString value;
        EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O1", value), srOK);
        EXPECT_EQ(value, "3");
        EXPECT_EQ(TakeCommands(), std::vector<std::string>{"DX:PLS>MONITOR ENABLE O1 ONCE\0\0"s});
        ASSERT_EQ(g_reports.size(), 2u);
        EXPECT_EQ(g_reports[1].value, "8");
        // A running monitor that has reported is read without a word to the station.
        EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O16", value), srOK);
        EXPECT_EQ(value, "8");
        EXPECT_TRUE(Sent().empty());
        // A monitor the unit lacks.
        EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O99", value), srError);
        EXPECT_EQ(value, "8");
        g_Quil_Client.StopAllMonitors();
    }
}

TEST_F(NewDialectStationTest, TheUnitsMonitorTreeIsWalked)
{
    for (const char* path : {"O4", "G/mon1", "G/sub/m2", "G/sub/m3"})
        Station().SetMonitor("DX:", path, "1");
    ConnectTo(false);
    CArray<CString> list;
    EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, "G", list), srOK);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list[0], "G/mon1");
    EXPECT_EQ(list[2], "G/sub/m3");
    EXPECT_EQ(TakeCommands(),
              (std::vector<std::string>{"DX:PLS>MONITOR LIST G\0\0"s, "DX:PLS>MONITOR LIST G/sub\0\0"s}));
    list.RemoveAll();
    EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, "", list), srOK);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list[0], "G/");
    EXPECT_EQ(list[1], "O4");
    // A directory the unit lacks, and a unit that does not answer.
    EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, "X", list), srError);
    Station().SetUnreachable("TRX1:", true);
    EXPECT_EQ(g_Quil_Client.GetMonitorList(ftTRX, 1, "", list), srError);
}

// ---- Faulty units ----

FaultMonitorStruct FaultEntry(FuncType type, int instance, const char* name)
{
    FaultMonitorStruct entry;
    entry.funcType = type;
    entry.instance = instance;
    entry.monitorName = name;
    entry.ownerUnit = FuncId{type, static_cast<BYTE>(instance)};
    return entry;
}

TEST_F(NewDialectStationTest, FaultyUnitsAreCollected)
{
    Station().SetMonitor("DX:", "O4", "TRX1 power fault");
    Station().SetMonitor("TRX1:", "TRX_FAULT_STATUS", "FAULTY");
    Station().SetMonitor("TRX2:", "TRX_FAULT_STATUS", "OK");
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        ConnectTo(ip);
        FaultMonitorArray entries;
        entries.Add(FaultEntry(ftDX, 0, "O4"));
        entries.Add(FaultEntry(ftTRX, 1, "TRX_FAULT_STATUS"));
        entries.Add(FaultEntry(ftTRX, 2, "TRX_FAULT_STATUS"));
        // TRX3 has no such monitor: its "not found" answers it.
        entries.Add(FaultEntry(ftTRX, 3, "TRX_FAULT_STATUS"));
        // The station says "C:OK" before TRX2's report: the collection goes on for it.
        model.Quil().Script("TRX2:PLS>MONITOR ENABLE TRX_FAULT_STATUS ONCE",
                            QuilReply{{"C:OK\r\n", "M:trx2: [10:00]  TRX_FAULT_STATUS: FAULTY\r\n"}}, 1);
        CArray<CString> rejected;
        EXPECT_EQ(g_Quil_Client.GetFaultyRUs(entries, rejected), srOK);
        ASSERT_EQ(entries.GetSize(), 4);
        EXPECT_TRUE(entries[0].faulty);
        EXPECT_EQ(entries[0].command, "TRX1 power fault");
        EXPECT_TRUE(entries[1].faulty);
        EXPECT_TRUE(entries[2].faulty);
        EXPECT_FALSE(entries[3].faulty);
        EXPECT_EQ(rejected.GetSize(), 0);
        std::vector<std::string> expected;
        for (const char* unit : {"DX:", "TRX1:", "TRX2:", "TRX3:"})
            expected = Join(expected, Switch(unit));
        expected = Join(expected, {"DX:PLS>MONITOR ENABLE O4 ONCE\0\0"s,
                                   "TRX1:PLS>MONITOR ENABLE TRX_FAULT_STATUS ONCE\0\0"s,
                                   "TRX2:PLS>MONITOR ENABLE TRX_FAULT_STATUS ONCE\0\0"s,
                                   "TRX3:PLS>MONITOR ENABLE TRX_FAULT_STATUS ONCE\0\0"s});
        EXPECT_EQ(TakeCommands(), expected);
    }
}

TEST_F(NewDialectStationTest, UnitsThatRefuseTheirSwitchAreNamedAndNotAsked)
{
    ConnectTo(false);
    Station().SetUnreachable("TRX1:", true);
    Station().SetUnreachable("RE2:", true);
    FaultMonitorArray entries;
    entries.Add(FaultEntry(ftTRX, 1, "TRX_FAULT_STATUS"));
    entries.Add(FaultEntry(ftRUS, 2, "OMS/AO/DP/STATE"));
    CArray<CString> rejected;
    EXPECT_EQ(g_Quil_Client.GetFaultyRUs(entries, rejected), srOK);
    EXPECT_FALSE(entries[0].faulty);
    EXPECT_FALSE(entries[1].faulty);
    ASSERT_EQ(rejected.GetSize(), 2);
    EXPECT_EQ(rejected[0], "TRX 1");
    EXPECT_EQ(rejected[1], "RE 2");
    EXPECT_EQ(TakeCommands(), Join(Switch("TRX1:"), Switch("RE2:")));

    // Down, nothing is asked and nothing is taken for an answer.
    g_Quil_Client.Disconnect(1);
    rejected.RemoveAll();
    EXPECT_EQ(g_Quil_Client.GetFaultyRUs(entries, rejected), srQuilLinkNotEstablished);
    EXPECT_EQ(rejected.GetSize(), 0);
}

TEST_F(NewDialectStationTest, ACancelEndsTheCollection)
{
    Station().SetMonitor("TRX1:", "TRX_FAULT_STATUS", "OK");
    ConnectTo(false);
    // The unit's read once is acknowledged and never reported.
    model.Quil().Script("TRX1:PLS>MONITOR ENABLE TRX_FAULT_STATUS ONCE", QuilReply{{"C:Ok\r\n"}}, 1);
    FaultMonitorArray entries;
    entries.Add(FaultEntry(ftTRX, 1, "TRX_FAULT_STATUS"));
    CArray<CString> rejected;
    clock.SetDescriptorGraceMs(300);
    During(1000, [] { CQuil_Com::SetCancel(1); });
    EXPECT_EQ(g_Quil_Client.GetFaultyRUs(entries, rejected), srCancel);
    EXPECT_FALSE(entries[0].faulty);
    EXPECT_FALSE(CQuil_Com::m_collecting);
    EXPECT_EQ(CQuil_ComNew::m_outstandingFaultReports, 0);
}

// ---- Logs ----

TEST_F(NewDialectStationTest, CompressedLogsLoseOnlyTheirDamagedSegment)
{
    Station().SetLog("DX:", "LOG READ FILE", "a1\na2\nb1\nb2\nc1\nc2\n");
    Station().SetSegmentShape(2, 8);
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        ConnectTo(ip);
        CString log;
        // Each segment across several lines.
        Station().DamageSegment(0);
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftDX, 0, log, HearProgress, latGeneral, false), srOK);
        EXPECT_EQ(log, "a1\r\na2\r\nb1\r\nb2\r\nc1\r\nc2\r\n");
        EXPECT_EQ(TakeCommands(),
                  (std::vector<std::string>{"DX:PLS>LOG DEST OFF\0"s, "DX:PLS>LOG READ COMPRESS\0\0"s}));
        EXPECT_EQ(g_progress.back(), 100);
        // The second of three damaged: 38, the marker between the others, and no second read.
        Station().DamageSegment(2);
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftDX, 0, log, HearProgress, latGeneral, false),
                  srLogSegmentOmitted);
        EXPECT_EQ(log, "a1\r\na2\r\n"s + kSegmentLost + "c1\r\nc2\r\n");
        EXPECT_EQ(TakeCommands().size(), 2u);
        Station().DamageSegment(0);
    }
}

TEST_F(NewDialectStationTest, ARefusedCompressedReadIsReadPlain)
{
    Station().SetCompressedLogs(false);
    Station().SetLog("TRX1:", "LOG READ DETAILED FILE", "d1\nd2\n");
    ConnectTo(false);
    for (const char* tag : {"L:", "L:F:"})
    {
        SCOPED_TRACE(tag);
        Station().SetLogTag(tag);
        CString log;
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftTRX, 1, log, HearProgress, latDetailed, true), srOK);
        EXPECT_EQ(log, "d1\r\nd2\r\n");
        EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"TRX1:PLS>LOG DEST OFF\0"s, "TRX1:PLS>RPA\0"s,
                                                            "TRX1:PLS>LOG READ DETAILED COMPRESS\0\0"s,
                                                            "TRX1:PLS>LOG DEST OFF\0"s,
                                                            "TRX1:PLS>LOG READ DETAILED FILE\0\0"s}));
    }
    // Cancelled during the transfer: the transfer runs to its end, the log is whole, the result 2.
    HearEverything();
    g_cancelAtProgress = 3; // the compressed read's start, the plain read's start, its first line
    CString log;
    EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftTRX, 1, log, HearProgress, latDetailed, false), srCancel);
    EXPECT_EQ(log, "d1\r\nd2\r\n");
    // The second line leaves the log at the same percentage: no report.
    EXPECT_EQ(g_progress.size(), 3u);
}

TEST_F(NewDialectStationTest, TheRadioUnitsLogIsFrozenAroundTheRead)
{
    Station().SetLog("RE1:", "te log read", "r1\nr2\n");
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        ConnectTo(ip);
        CString log;
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftRUS, 1, log, HearProgress, latGeneral, false), srOK);
        EXPECT_EQ(log, "r1\r\nr2\r\n");
        const std::vector<std::string> steps = {"RE1:PLS>te log freeze\0"s, "RE1:PLS>te log read\0\0"s,
                                                "RE1:PLS>te log resume\0"s};
        EXPECT_EQ(TakeCommands(), steps);
        // A read that fails is followed by the resume, and says that it failed.
        model.Quil().Script("RE1:PLS>te log read", QuilReply{{"L:part\r\n", "E:log busy\r\n"}}, 1);
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftRUS, 1, log, HearProgress, latGeneral, false), srError);
        EXPECT_EQ(log, "part\r\n");
        EXPECT_EQ(TakeCommands(), steps);
        EXPECT_FALSE(Station().Frozen("RE1:"));
    }
}

TEST_F(NewDialectStationTest, TheRadioUnitsOtherLogs)
{
    Station().SetLog("RE1:", "pmd", "dump\n");
    Station().SetLog("RE1:", "lmclist", "lm1\nlm2\n");
    Station().SetLog("RE1:", "fm getfaults", "fault 7\n");
    ConnectTo(false);
    CString log;
    EXPECT_EQ(g_Quil_Client.ReadPostMortemLog(ftRUS, 1, log, HearProgress), srOK);
    EXPECT_EQ(log, "dump\r\n");
    EXPECT_EQ(g_Quil_Client.ReadListLoadModuleContainersLog(ftRUS, 1, log, nullptr), srOK);
    EXPECT_EQ(log, "lm1\r\nlm2\r\n");
    log.Empty();
    EXPECT_EQ(g_Quil_Client.ReadREAdditionalLog(ftRUS, 1, log, HearProgress), srOK);
    const std::string stars(57, '*');
    auto frame = [&stars](const char* command, const char* text)
    {
        return "\n\n" + stars + "\r\nRE1:PLS>" + command + "\r\n\r\n" + text + "\r\n\r\n" + stars +
               "\r\n\r\n\r\n\r\n";
    };
    // Six of them answer nothing: the frame with nothing between its double line ends.
    EXPECT_EQ(log.str(), frame("carrierListHandler print", "") + frame("fui get devstat", "") +
                             frame("fm getfaults", "fault 7\r\n") + frame("lmclist", "lm1\r\nlm2\r\n") +
                             frame("hwlog read", "") + frame("fui get vswr", "") + frame("antp devstat", ""));
}

TEST_F(NewDialectStationTest, LogAreasAndKeyAttributes)
{
    ConnectTo(false);
    int areas = 0;
    Station().SetLogAreas("DX:", "general");
    EXPECT_EQ(g_Quil_Client.GetKolm_LogAreas(ftDX, 0, areas, nullptr), srOK);
    EXPECT_EQ(areas, 1);
    Station().SetLogAreas("DX:", "general detailed");
    EXPECT_EQ(g_Quil_Client.GetKolm_LogAreas(ftDX, 0, areas, nullptr), srOK);
    EXPECT_EQ(areas, 3);

    std::vector<std::uint8_t> file;
    for (int i = 0; i < 32; ++i)
        file.push_back(static_cast<std::uint8_t>(i * 7));
    Station().SetKeyAttributes(file);
    unsigned char buffer[100];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(g_Quil_Client.ReadKeyAttribute(0, 15, buffer, 16), srOK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 50),
              "00 07 0E 15 1C 23 2A 31 38 3F 46 4D 54 5B 62 69 \r\n");
    EXPECT_EQ(buffer[50], '#');
    // 16 bytes have room for 81 characters; what comes beyond is dropped.
    model.Quil().Script("DX:PLS>FILE READ DXL",
                        QuilReply{{std::string(60, 'A'), std::string(60, 'B'), "C:Ok\r\n"}}, 1);
    EXPECT_EQ(g_Quil_Client.ReadKeyAttribute(0, 15, buffer, 16), srOK);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 81), std::string(60, 'A') + std::string(21, 'B'));
    EXPECT_EQ(buffer[81], '#');
    // A range given backwards has no room to count.
    EXPECT_EQ(g_Quil_Client.ReadKeyAttribute(15, 0, buffer, -15), srIllegalValue);

    // A listing that names no area fails at its line (the station's acknowledgement comes after it).
    Station().SetLogAreas("DX:", "no areas here");
    EXPECT_EQ(g_Quil_Client.GetKolm_LogAreas(ftDX, 0, areas, nullptr), srError);
    EXPECT_EQ(areas, 0);
}

// ---- Antenna line devices, SFP, fuses, support units ----

QuilAld Device(int instance)
{
    QuilAld ald;
    ald.aldInstance = instance;
    ald.uniqueId = "UID" + std::to_string(instance);
    return ald;
}

TEST_F(NewDialectStationTest, TheConnectedDevicesTable)
{
    ConnectTo(false);
    Kolm_ALD_DependencyWay devices;
    CString error;
    // The header alone.
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srOK);
    EXPECT_EQ(devices.noOfDevices, 0u);

    QuilAld ald = Device(12);
    ald.reInstance = 3;
    ald.rePort = "RF C";
    ald.deviceType = "mRET";
    ald.connection = "NO";
    ald.subUnits = 2;
    ald.uniqueId = "KR1234567890ABCDEF";
    Station().SetAlds({ald});
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srOK);
    ASSERT_EQ(devices.noOfDevices, 1u);
    const Kolm_ALD_Device& device = devices.device[0];
    EXPECT_EQ(device.rePort, 2u);
    EXPECT_EQ(device.deviceType, 17u);
    EXPECT_EQ(device.connectionStatus, 1u);
    EXPECT_EQ(device.reInstance, 3u);
    EXPECT_EQ(device.aldInstance, 12u);
    EXPECT_EQ(device.noOfSubUnits, 2u);
    EXPECT_EQ(device.uniqueId, "KR1234567890ABCDEF");

    // 51 rows: the record holds 50, and the rest are told in the trace.
    EnableVelkTraces(1);
    std::vector<QuilAld> many;
    for (int i = 0; i < 51; ++i)
        many.push_back(Device(i % 100));
    many[49].rePort = "RET";
    Station().SetAlds(many);
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srOK);
    EXPECT_EQ(devices.noOfDevices, 50u);
    EXPECT_EQ(devices.device[49].rePort, 128u);
    EXPECT_TRUE(Logged("51 connected ALDs reported, the first 50 kept"));

    // A table the station could not finish: its error, and the rows that came.
    model.Quil().Script("DX:ALD>PrintSystem", QuilReply{{"C:header\n", "E:ALD bus down\r\n"}}, 1);
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srError);
    EXPECT_EQ(devices.noOfDevices, 0u);
    EXPECT_EQ(error, "ALD bus down\r\n");
    // Rows that are not the table's: 11.
    model.Quil().Script("DX:ALD>PrintSystem", QuilReply{{"C:header\nrow\n", "C:Ok\r\n"}}, 1);
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srUndefined);
    EXPECT_EQ(devices.noOfDevices, 0u);
}

TEST_F(NewDialectStationTest, TheAisgServices)
{
    QuilAld ald = Device(1);
    ald.information = {"SerialNumber=SN1", "ProductNumber=PN2", "SoftwareVersion=SW3", "HardwareVersion=HW4"};
    ald.deviceData = {"AntennaModelNumber=M1",
                      "AntennaSerialNumber=S1",
                      "AntennaOperatingBand1=900",
                      "AntennaOperatingBand3=x",
                      "BeamWidthForEachOperatingBand=65 33",
                      "GainForEachOperatingBand=1 2 3 4",
                      "Installationdate=2024-01-02",
                      "SectorId=3",
                      "AntennaBearing=270",
                      "MaxSupportedTilt=100"};
    ald.alarms = {"A", "B"};
    Station().SetAlds({ald});
    ConnectTo(false);
    CString error = "before";
    ALD_DevInfo info;
    EXPECT_EQ(g_Quil_Client.GetAISGDevInfo(info, 1, error), srOK);
    EXPECT_EQ(error, "");
    // A value runs to the line feed: the carriage return before it stays.
    EXPECT_EQ(info.serialNumber, "SN1\r");
    EXPECT_EQ(info.softwareVersion, "SW3\r");
    EXPECT_EQ(info.hardwareVersion, "HW4\r");

    ALD_DevData data;
    data.operatingBand2 = 5;
    EXPECT_EQ(g_Quil_Client.GetAISGDevData(data, 1, error), srOK);
    EXPECT_EQ(data.antennaModelNumber, "M1\r");
    EXPECT_EQ(data.operatingBand1, 900);
    EXPECT_EQ(data.operatingBand2, 0); // every field is written anew
    EXPECT_EQ(data.operatingBand3, 0);
    EXPECT_EQ(std::vector<int>(data.beamWidth, data.beamWidth + 4), (std::vector<int>{65, 33, 33, 33}));
    EXPECT_EQ(std::vector<int>(data.gain, data.gain + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(data.antennaBearing, 270);
    EXPECT_EQ(data.minSupportedTilt, "");

    CString text = "SectorId=4";
    EXPECT_EQ(g_Quil_Client.SetAISGDevData(text, 1, error), srOK);
    EXPECT_EQ(Station().Ald(0).setData, "SectorId=4");
    EXPECT_EQ(g_Quil_Client.SetTilt(1, -25, error), srOK);
    int tilt = 0;
    EXPECT_EQ(g_Quil_Client.GetTilt(1, tilt, error), srOK);
    EXPECT_EQ(tilt, -25);
    EXPECT_EQ(g_Quil_Client.ALD_Calibrate(1, error), srOK);
    EXPECT_EQ(g_Quil_Client.AisgResetSoftware(1, error), srOK);
    EXPECT_EQ(g_Quil_Client.AisgSelfTest(1, error), srOK);
    EXPECT_EQ(Station().Ald(0).calibrations + Station().Ald(0).resets + Station().Ald(0).selfTests, 3);

    CString status;
    EXPECT_EQ(g_Quil_Client.GetAlarmStatus(status, 1, error), srOK);
    EXPECT_EQ(status, "A, B");
    EXPECT_EQ(g_Quil_Client.ClearActiveAlarms(1, error), srOK);
    status.Empty();
    EXPECT_EQ(g_Quil_Client.GetAlarmStatus(status, 1, error), srOK);
    EXPECT_EQ(status, "");

    // A device the station does not have: the error and its text; the outputs from what came.
    tilt = 7;
    EXPECT_EQ(g_Quil_Client.GetTilt(9, tilt, error), srError);
    EXPECT_EQ(error, "Device not found\r\n");
    EXPECT_EQ(tilt, 0);
    EXPECT_EQ(g_Quil_Client.GetAlarmStatus(status, 9, error), srError);
    EXPECT_EQ(status, "");
    EXPECT_EQ(g_Quil_Client.GetAISGDevInfo(info, 9, error), srError);
    EXPECT_EQ(info.serialNumber, "");

    // Not connected: nothing sent, the outputs as they were.
    g_Quil_Client.Disconnect(1);
    TakeCommands();
    tilt = 7;
    error = "kept";
    EXPECT_EQ(g_Quil_Client.GetTilt(1, tilt, error), srQuilLinkNotEstablished);
    EXPECT_EQ(tilt, 7);
    EXPECT_EQ(error, "kept");
    Kolm_ALD_DependencyWay devices;
    devices.noOfDevices = 4;
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srQuilLinkNotEstablished);
    EXPECT_EQ(devices.noOfDevices, 4u);
    status = "kept";
    EXPECT_EQ(g_Quil_Client.GetAlarmStatus(status, 1, error), srQuilLinkNotEstablished);
    EXPECT_EQ(status, "kept");
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(NewDialectStationTest, SfpFusesAndSupportUnits)
{
    Station().SetSfp("DX:", "c", {"L:Vendor: ACME\r\n", "L:Speed: 10G\r\n", "C:Ok\r\n"});
    Station().SetSfp("RE1:", "0", {"L:Vendor: ACME\r\n", "SFP present\r\n"});
    Station().SetFuse(1, QuilFuse{"ON", 0, 0, 0});
    Station().SetFuse(2, QuilFuse{"OFF", 0, 2, 1});
    Station().SetFuse(3, QuilFuse{"TRIPPED", 0, 0, 0});
    Station().SetSupportUnit(1, "LOCKED");
    ConnectTo(false);
    CString text, error;
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 2, text, error), srOK);
    EXPECT_EQ(text, "Vendor: ACME\r\nSpeed: 10G\r\n");
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftRUS, 1}, 0, text, error), srOK);
    EXPECT_EQ(text, "Vendor: ACME\r\nSFP present\r\n");
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 0, text, error), srError);
    EXPECT_EQ(error, "No SFP in the port\r\n");
    Station().SetUnreachable("DX:", true);
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 2, text, error), srError);
    Station().SetUnreachable("DX:", false);

    CArray<int> fuses;
    fuses.Add(1);
    fuses.Add(3);
    EXPECT_EQ(g_Quil_Client.GetEfuse(fuses, text, error), srOK);
    EXPECT_EQ(text, "C:1:ON 3:TRIPPED\r\n");
    // Asked for ECMs, the reply takes the ECM form: the PDU controller's efuse, then per ECM its letters.
    Station().SetEcmEfuses(0, "YNY");
    Station().SetEcmEfuses(2, "NNNY");
    Station().SetPduController(0, 7, true);
    Station().SetPduController(1, 5, false);
    struct EcmRead
    {
        std::vector<int> ids;
        const char* reply;
    };
    for (const EcmRead& read :
         {EcmRead{{0, 2}, "C:PDUCtrl7Y 000YNY 002NNNY\r\n"}, EcmRead{{32}, "C:PDUCtrl5N\r\n"}})
    {
        CArray<int> ecms;
        for (int id : read.ids)
            ecms.Add(id);
        EXPECT_EQ(g_Quil_Client.GetEfuse(ecms, text, error), srOK);
        EXPECT_EQ(text, read.reply);
    }
    EfuseStatus_data settings;
    EXPECT_EQ(g_Quil_Client.GetEfuseSettings(2, settings, error), srOK);
    EXPECT_EQ(settings.remoteControllable, 1);
    EXPECT_EQ(settings.coldStart, 0);
    EXPECT_EQ(settings.loadType, 2);
    EXPECT_EQ(g_Quil_Client.SetEfuseSettings(2, estColdStart, 1, error), srOK);
    EXPECT_EQ(Station().Fuse(2).coldStart, 1);
    EXPECT_EQ(g_Quil_Client.GetEfuseSettings(7, settings, error), srError);
    EXPECT_EQ(error, "Fuse not found\r\n");

    CString state;
    EXPECT_EQ(g_Quil_Client.GetSUAdminState(1, state, error), srOK);
    EXPECT_EQ(state, "LOCKED\r\n");
    state = "UNLOCKED";
    EXPECT_EQ(g_Quil_Client.SetSUAdminState(1, state, error), srOK);
    EXPECT_EQ(Station().SupportUnit(1), "UNLOCKED");
}

// ---- The client's table against the station ----

// The long form of a data unit of the short form: the unit prefixes that follow the addressing.
std::string LongForm(const std::string& unit)
{
    for (const char* fixed : {"ALD>", "RIG>", "EPS>", "SUCS>", "PLS>sfp", "SELF:"})
        if (unit.find(fixed) != std::string::npos)
            return unit;
    const std::pair<const char*, const char*> prefixes[] = {
        {"DX:", "DXU:"}, {"TRX", "TRU"}, {"EC", "ECU"}, {"RE", "RUS"}};
    for (const auto& [shortForm, longForm] : prefixes)
        if (unit.rfind(shortForm, 0) == 0)
            return longForm + unit.substr(std::strlen(shortForm));
    return unit;
}

TEST_F(NewDialectStationTest, TheClientsTableReachesTheStationAsItSays)
{
    for (const char* unit : {"TRX2:", "TRU2:"})
        Station().SetMonitor(unit, "O19", "5");
    for (const char* unit : {"EC1:", "ECU1:"})
        Station().SetMonitor(unit, "BATT", "48 V");
    for (const char* unit : {"RE3:", "RUS3:"})
        Station().SetMonitor(unit, "RU_FAULT_STATUS", "OK");
    for (const char* unit : {"DX:", "DXU:"})
        Station().SetMonitor(unit, "O4", "");
    std::vector<std::uint8_t> file(16, 0xAB);
    Station().SetKeyAttributes(file);
    Station().SetAlds({Device(1), Device(2), Device(3), Device(4)});
    Station().SetSfp("DX:", "c", {"L:x\r\n", "C:Ok\r\n"});
    Station().SetSfp("RE1:", "0", {"SFP x\r\n"});
    for (int fuse : {1, 2, 3})
        Station().SetFuse(fuse, QuilFuse{});
    Station().SetSupportUnit(1, "LOCKED");

    const std::vector<MethodRow> rows = ClientMethodRows();
    for (bool shortForm : {true, false})
    {
        ConnectTo(false, shortForm ? QuilAddressing::shortForm : QuilAddressing::longForm);
        for (const MethodRow& row : rows)
        {
            SCOPED_TRACE(std::string(row.method) + (shortForm ? " short" : " long"));
            const bool sent = shortForm ? row.shortText.has_value() : row.longText.has_value();
            // The wizard's raw command is answered to the wizard.
            const bool raw = std::string(row.method) == "SendMsg";
            if (raw)
                g_Quil_Client.StartQuilWizardSession([](CString) {}, [](int) {});
            const int result = row.call();
            if (raw)
                g_Quil_Client.EndQuilWizardSession();
            EXPECT_EQ(result, sent ? srOK : row.refusal);
            std::vector<std::string> expected;
            if (sent)
                for (const std::string& unit : row.newDialect)
                    expected.push_back(shortForm ? unit : LongForm(unit));
            // A reset and a stop are not waited for: their bytes are known there once a later request
            // has its answer.
            const bool unanswered =
                std::string(row.method) == "Reset" || std::string(row.method) == "StopMonitor";
            EXPECT_EQ(unanswered ? Sent() : TakeCommands(), expected);
        }
        g_Quil_Client.StopAllMonitors();
    }
}

} // namespace
} // namespace quiltest
