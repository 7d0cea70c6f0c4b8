// The older dialect against the station simulator's old server, over the pty (the real serial link)
// and over loopback (the real TCP/IP link): the worker's sends go through the window's thread to the
// link libraries, replies come back through them.
#include "client_rows.h"
#include "sim_fixture.h"

#include "quil_client/internal/quil_com_old.h"
#include "tools/station_sim/quil_old_dialect.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace quiltest
{
namespace
{

using station_sim::QuilDialect;
using station_sim::QuilValueOrder;

struct StationReport
{
    void* handle;
    std::string value;
    int result;
    bool onWindowThread;
};
inline std::vector<StationReport> g_stationReports;
inline DWORD g_uiThread = 0;

class OldDialectStationTest : public EndToEndTest
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        // The simulator answers within milliseconds; a turn of the worker need not wait five seconds.
        clock.SetDescriptorGraceMs(500);
        CQuil_Com::SetDialectMaker(1, []() -> CQuil_Com* { return new CQuil_ComOld; });
        model.Quil().SetDialect(QuilDialect::oldDialect);
        g_stationReports.clear();
        g_uiThread = GetCurrentThreadId();
        CQuil_Com::m_monitorReportFunction = [](void*, void* handle, const CString&, const CString& value,
                                                ServiceResult result) {
            g_stationReports.push_back({handle, value.str(), result, GetCurrentThreadId() == g_uiThread});
        };
    }

    station_sim::QuilOldServer& Station() { return model.Quil().OldDialect(); }

    void ConnectTo(bool ip)
    {
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        ASSERT_EQ(Connect(ip), srOK);
        ASSERT_NE(dynamic_cast<CQuil_ComOld*>(CQuil_Com::m_mySelf), nullptr);
        TakeCommands();
    }

    bool PumpUntil(const std::function<bool()>& done, std::uint64_t virtualMs = 30000)
    {
        const std::uint64_t end = clock.MonotonicMs() + virtualMs;
        // Turns of a second: each jump of the clock waits for the peer's grace in real time.
        while (!done() && clock.MonotonicMs() < end)
            velk::PumpOneMessage(1000);
        return done();
    }
};

TEST_F(OldDialectStationTest, StartedMonitorsArePolledInTurnAndReportedWhenChangedOnTheWindowThread)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        g_stationReports.clear();
        Station().SetMonitor("TRX1:", "O19", "5");
        Station().SetMonitor("TRX1:", "O20", "on");
        ConnectTo(ip);
        int a = 0, b = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &b, &b, "O20", true), srOK);
        const int before = Station().Reads("TRX1:", "O19");
        ASSERT_TRUE(PumpUntil([&] { return Station().Reads("TRX1:", "O19") >= before + 2; }));
        Station().SetMonitor("TRX1:", "O19", "6");
        ASSERT_TRUE(PumpUntil([&] { return g_stationReports.size() >= 3; }));
        const int readsOfB = Station().Reads("TRX1:", "O20");
        PumpUntil([&] { return Station().Reads("TRX1:", "O20") >= readsOfB + 2; });
        ASSERT_EQ(g_stationReports.size(), 3u) << "unchanged values are not reported again";
        EXPECT_EQ(g_stationReports[0].value, "5");
        EXPECT_EQ(g_stationReports[1].value, "on");
        EXPECT_EQ(g_stationReports[2].value, "6");
        for (const StationReport& r : g_stationReports)
            EXPECT_TRUE(r.onWindowThread);
        // Each read its own turn, in turn.
        const std::vector<std::string> sent = TakeCommands();
        ASSERT_GE(sent.size(), 4u);
        for (std::size_t i = 0; i < sent.size(); ++i)
            EXPECT_EQ(sent[i], i % 2 == 0 ? "TRX1:PLS>MONITOR ENABLE O19 ONCE\0\0"s
                                          : "TRX1:PLS>MONITOR ENABLE O20 FAST ONCE\0\0"s)
                << i;

        // Stopped, a monitor is read no more; the station hears its stop only when its read was awaited.
        g_Quil_Client.StopAllMonitors();
        PumpUntil([] { return false; }, 3000);
        const int stoppedA = Station().Reads("TRX1:", "O19");
        PumpUntil([] { return false; }, 3000);
        EXPECT_EQ(Station().Reads("TRX1:", "O19"), stoppedA);
        g_Quil_Client.Disconnect(1);
    }
}

TEST_F(OldDialectStationTest, AValueReadWaitsForBothLinesInEitherOrderOrTheOtherCompletionAlone)
{
    const std::vector<std::pair<QuilValueOrder, std::string>> rows = {
        {QuilValueOrder::valueFirst, "42"}, {QuilValueOrder::okFirst, "42"}, {QuilValueOrder::loneOK, ""}};
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        Station().SetMonitor("DX:", "O4", "42");
        ConnectTo(ip);
        for (const auto& [order, value] : rows)
        {
            Station().SetValueOrder(order);
            CString heard;
            EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", heard), srOK);
            EXPECT_EQ(heard.str(), value);
        }
        Station().SetValueOrder(QuilValueOrder::valueFirst);
        // The list and the log: the reply's lines, the reply's result.
        Station().SetLog("DX:", "first\nsecond\n");
        CArray<CString> list;
        EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, "", list), srOK);
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_EQ(list[0].str(), "O4");
        CString log;
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftDX, 0, log, nullptr, latGeneral, false), srOK);
        EXPECT_EQ(log.str(), "first\r\nsecond\r\n");
        g_Quil_Client.NoMore();
        g_Quil_Client.Disconnect(1);
    }
}

TEST_F(OldDialectStationTest, AnAwaitedReadOfARemovedMonitorIsStoppedAndAServiceEndsWhenTheLinkGoes)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        g_stationReports.clear();
        Station().SetMonitor("TRX1:", "O19", "5");
        Station().SetSilent("TRX1:", "O19", true);
        ConnectTo(ip);
        int a = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        const int reads = Station().Reads("TRX1:", "O19");
        const int stops = Station().Stops("TRX1:", "O19");
        ASSERT_TRUE(PumpUntil(
            [&] { return Station().Reads("TRX1:", "O19") == reads + 1 && CQuil_Com::m_timerRunning; }));
        EXPECT_EQ(g_Quil_Client.StopMonitor(&a), srOK);
        EXPECT_TRUE(PumpUntil([&] { return Station().Stops("TRX1:", "O19") == stops + 1; }));
        // The worker's wait ended with the stop's answer: a switch runs on its next turn.
        EXPECT_EQ(g_Quil_Client.EnableAllSSQIU(ftTRX, 1), srOK);
        EXPECT_TRUE(g_stationReports.empty());
        Station().SetSilent("TRX1:", "O19", false);

        // The station drops the link instead of answering a read.
        model.Quil().Script("DX:PLS>MONITOR ENABLE O4", station_sim::QuilReply{{}, 0, true}, 1);
        CString value;
        EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value), srCancel);
        EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
        // The value read paused polling, as every one-shot read does, until the caller's NoMore.
        g_Quil_Client.NoMore();
        g_Quil_Client.StopAllMonitors();
    }
}

TEST_F(OldDialectStationTest, AOneShotWhoseLinkWentBeforeItsTurnNeverRunsOnTheNextConnection)
{
    const std::vector<std::pair<const char*, std::function<ServiceResult()>>> services = {
        {"EnableMeasurementReports",
         []
         {
             CByteArray timeslots;
             timeslots.Add(7);
             return g_Quil_Client.EnableMeasurementReports(ftTRX, 3, timeslots);
         }},
        {"GetMonitorValue",
         []
         {
             CString value;
             return g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value);
         }},
    };
    const std::string read = "TRX1:PLS>MONITOR ENABLE O19 ONCE\0\0"s;
    for (const auto& [service, call] : services)
    {
        SCOPED_TRACE(service);
        Station().SetMonitor("TRX1:", "O19", "5");
        Station().SetSilent("TRX1:", "O19", true);
        ConnectTo(true);
        int a = 0;
        ASSERT_EQ(g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false), srOK);
        ASSERT_TRUE(
            PumpUntil([&] { return Station().Reads("TRX1:", "O19") > 0 && CQuil_Com::m_timerRunning; }));
        // The service's entry preempts the awaited read; the station drops the link on that read's stop.
        model.Quil().Script("TRX1:PLS>MONITOR DISABLE O19", station_sim::QuilReply{{}, 0, true}, 1);
        EXPECT_EQ(call(), srCancel);
        EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);

        Station().SetSilent("TRX1:", "O19", false);
        ConnectTo(true);
        const int reads = Station().Reads("TRX1:", "O19");
        EXPECT_TRUE(PumpUntil([&] { return Station().Reads("TRX1:", "O19") >= reads + 2; }))
            << "started monitors are read again";
        for (const std::string& command : TakeCommands())
            EXPECT_EQ(command, read);
        g_Quil_Client.StopAllMonitors();
        g_Quil_Client.Disconnect(1);
    }
}

// The program ends with the dialect still alive: the library's end deletes it and joins its worker.
TEST_F(OldDialectStationTest, TheProgramExitsNormallyWithTheDialectAliveAndItsWorkerBusy)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (bool servicePending : {false, true})
    {
        SCOPED_TRACE(servicePending ? "a service waits" : "the worker awaits a read");
        EXPECT_EXIT(
            {
                Station().SetMonitor("TRX1:", "O19", "5");
                Station().SetSilent("TRX1:", "O19", true);
                ConnectTo(true);
                int a = 0;
                g_Quil_Client.StartMonitor(ftTRX, 1, &a, &a, "O19", false);
                PumpUntil([&] { return Station().Reads("TRX1:", "O19") > 0 && CQuil_Com::m_timerRunning; });
                if (servicePending)
                {
                    // The end comes from the pump of a service that waits for its turn.
                    quil::PostWindowTask([] { std::exit(0); });
                    CString value;
                    g_Quil_Client.GetMonitorValue(ftDX, 0, "O4", value);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(OldDialectStationTest, TheClientsTableAgainstAnOldStation)
{
    Station().SetMonitor("EC1:", "BATT", "12");
    Station().SetMonitor("DX:", "O4", "");
    Station().SetMonitor("RE3:", "RU_FAULT_STATUS", "OK");
    ConnectTo(false);
    for (const MethodRow& row : ClientMethodRows())
    {
        SCOPED_TRACE(row.method);
        const bool raw = std::string(row.method) == "SendMsg";
        if (raw)
            g_Quil_Client.StartQuilWizardSession([](CString) {}, [](int) {});
        const int result = row.call();
        if (raw)
            g_Quil_Client.EndQuilWizardSession();
        EXPECT_EQ(result, row.oldDialect ? srOK : srError);
        // A reset is not waited for: a later request's answer shows that its bytes are there.
        const bool reset = std::string(row.method) == "Reset";
        if (reset)
        {
            ASSERT_EQ(g_Quil_Client.SendMsg("SELF:PLS>HELP", 5000), srOK);
        }
        std::vector<std::string> sent = TakeCommands();
        if (reset && !sent.empty())
            sent.pop_back();
        EXPECT_EQ(sent, row.oldDialect.value_or(std::vector<std::string>{}));
    }
}

} // namespace
} // namespace quiltest
