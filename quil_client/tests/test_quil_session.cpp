// The session on the fake link: the handshake on both carriers, the sends and their dumps, the waits
// against every event that can end them, the indications that belong to no request, and the dialect
// object's end.
#include "quil_fixture.h"

#include "test_support/golden.h"

#include <string>
#include <thread>
#include <vector>

namespace quiltest
{
namespace
{

using namespace std::string_literals;

// The NUL is part of the expected bytes; the s suffix keeps it where a plain literal would be cut
// at it.
const std::string kInit = "SELF:PLS>INIT\0"s;
const std::string kProbeShort = "DX:PLS> mon_all on\0"s;
const std::string kProbeLong = "DXU:PLS> mon_all on\0"s;

// One handshake on the fake link: the lines it answers with, the addressing that stood before, and
// what must be left afterwards. The same rows run on serial and on TCP/IP.
struct HandshakeRow
{
    const char* name;
    std::vector<std::string> initAnswer;
    std::vector<std::string> probeAnswer;
    // C:Ok to INIT keeps the addressing, which one starting value could not tell from setting it;
    // the table therefore has that answer with 1 and with 0 before it.
    int addressingBefore;
    int result;
    int dialect; // -1: none made
    // 1 is short and 0 long. A failed INIT leaves the value from before the connect, which is why
    // the failing rows have 1 in both places.
    int addressing;
    std::vector<std::string> sent;
};

// clang-format off
const HandshakeRow kHandshakes[] = {
    {"OK: short addresses", {"OK\r\n"}, {"C:Ok\r\n"}, 0, 0, 0, 1, {kInit, kProbeShort}},
    {"D: long addresses", {"D:\r\n"}, {"C:Ok\r\n"}, 1, 0, 0, 0, {kInit, kProbeLong}},
    {"C:Ok keeps short", {"C:Ok\r\n"}, {"C:Ok\r\n"}, 1, 0, 0, 1, {kInit, kProbeShort}},
    {"C:Ok keeps long", {"C:Ok\r\n"}, {"C:Ok\r\n"}, 0, 0, 0, 0, {kInit, kProbeLong}},
    {"E: fails", {"E:not ready\r\n"}, {}, 1, 25, -1, 1, {kInit}},
    {"another text fails", {"READY\r\n"}, {}, 1, 25, -1, 1, {kInit}},
    {"C:OK is only a step", {"C:OK\r\n", "OK\r\n"}, {"C:Ok\r\n"}, 0, 0, 0, 1, {kInit, kProbeShort}},
    {"an empty line is only a step", {"", "D:\r\n"}, {"C:Ok\r\n"}, 1, 0, 0, 0, {kInit, kProbeLong}},
    {"probe E: is the old dialect", {"OK\r\n"}, {"E:unknown command\r\n"}, 0, 0, 1, 1, {kInit, kProbeShort}},
    {"probe other text is the old dialect", {"OK\r\n"}, {"Unknown\r\n"}, 0, 0, 1, 1, {kInit, kProbeShort}},
    {"probe C: line then C:Ok", {"OK\r\n"}, {"C:busy\r\n", "C:Ok\r\n"}, 0, 0, 0, 1, {kInit, kProbeShort}},
    {"probe C:OK then C:Ok", {"D:\r\n"}, {"C:OK", "C:Ok\r\n"}, 0, 0, 0, 0, {kInit, kProbeLong}},
};
// clang-format on

class SessionTest : public QuilTest
{
protected:
    // Runs one row from a fresh fake link and checks what it sent, made and left. It uses EXPECT
    // throughout, so a failing row does not keep the later ones from running.
    void Handshake(const HandshakeRow& row, bool ip)
    {
        SCOPED_TRACE(std::string(row.name) + (ip ? " over TCP/IP" : " over serial"));
        // The old connection goes before the fake is replaced: its stop is then counted in the old
        // FakeLink, and the stop count checked below starts at zero.
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        link = FakeLink();
        recorder.made.clear();
        CQuil_Com::m_addressFunctions = row.addressingBefore;
        // "mon_all on" occurs in both the DX: and the DXU: probe, so the answer comes whichever
        // addressing the INIT answer led to.
        link.answers = {{"SELF:PLS>INIT", row.initAnswer}, {"mon_all on", row.probeAnswer}};
        ServiceResult result = srUndefined;
        if (ip)
        {
            g_Quil_Client.SetCommunicationMode(1);
            // The cast picks the TCP/IP overload of Connect; the fake link needs no real
            // connection behind the pointer.
            result = g_Quil_Client.Connect(static_cast<RVELKIP_Connection*>(nullptr));
        }
        else
        {
            g_Quil_Client.SetCommunicationMode(0);
            result = g_Quil_Client.Connect(63, 0, 2, 0, 0);
        }
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(SentBytes(), row.sent);
        EXPECT_EQ(CQuil_Com::AddressFunctions(), row.addressing);
        EXPECT_EQ(recorder.made, row.dialect < 0 ? std::vector<int>{} : std::vector<int>{row.dialect});
        EXPECT_EQ(CQuil_Com::State(), row.result == 0 ? dstConnected : dstDisconnected);
        // A connect that fails after the link came up takes it down again.
        const int stops = ip ? static_cast<int>(link.ipStops.size()) : link.plsStops;
        // A successful row is still connected here and has stopped nothing; a failed one must have
        // stopped its link exactly once.
        EXPECT_EQ(stops, row.result == 0 ? 0 : 1);
        for (const Sent& s : link.sent)
            EXPECT_EQ(s.ip, ip);
    }
};

TEST_F(SessionTest, TheHandshakeFindsAddressingAndDialectOnBothCarriers)
{
    for (bool ip : {false, true})
        for (const HandshakeRow& row : kHandshakes)
            Handshake(row, ip);
    // The last row ends connected. The forced disconnect and the pump let messages still in the
    // queue be handled before the memory blocks are counted, as a waiting one would look like a
    // leak.
    g_Quil_Client.Disconnect(1);
    velk::PumpWaitingMessages();
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

TEST_F(SessionTest, TheBaudStepOnlyWhenAskedAndNeverOnARemoteTerminal)
{
    link.answers = {
        {"SELF:PLS>INIT", {"OK\r\n"}}, {"mon_all on", {"C:Ok\r\n"}}, {"SIO>baudrate", {"Ok! Baudrate\r\n"}}};
    ASSERT_EQ(g_Quil_Client.Connect(63, 0, 2, 1, 1), srOK);
    EXPECT_EQ(SentBytes(), (std::vector<std::string>{kInit, kProbeShort, "DX:SIO>baudrate 115200\0"s}));
    // The fake records what the link was started with. The final 1 is the requested speed, which
    // becomes 0 below for a remote terminal although Connect gets the same arguments.
    EXPECT_EQ(link.starts.back(), (std::vector<long>{63, 2, 1}));
    g_Quil_Client.Disconnect(1);

    // A remote terminal's line is the controller's: neither the speed nor the step.
    link = FakeLink();
    link.velkType = vtRemote;
    // No answer is arranged for the baud command, because a remote terminal's connect must finish
    // without sending it.
    link.answers = {{"SELF:PLS>INIT", {"OK\r\n"}}, {"mon_all on", {"C:Ok\r\n"}}};
    ASSERT_EQ(g_Quil_Client.Connect(63, 0, 2, 1, 1), srOK);
    EXPECT_EQ(SentBytes(), (std::vector<std::string>{kInit, kProbeShort}));
    EXPECT_EQ(link.starts.back(), (std::vector<long>{63, 2, 0}));
}

TEST_F(SessionTest, AConnectThatCannotGetUpEndsItsWaitAndStopsTheLink)
{
    // The link library refuses the start.
    link.startResult = 0;
    EXPECT_EQ(g_Quil_Client.Connect(63, 0, 2, 0, 0), srError);
    // A link that refused to start was never up, so there is nothing to stop, unlike the two cases
    // below, where the start was accepted.
    EXPECT_EQ(link.plsStops, 0);
    EXPECT_EQ(CQuil_Com::State(), dstDisconnected);

    // The station never answers the open: the idle guard ends the wait.
    link = FakeLink();
    // The fake accepts the start but reports no established link, so Connect stays in its wait for
    // the open.
    link.establishOnStart = false;
    std::uint64_t start = GetTickCount64();
    EXPECT_EQ(g_Quil_Client.Connect(63, 0, 2, 0, 0), srTimeout);
    EXPECT_EQ(GetTickCount64() - start, quil::kDefaultIdleGuardMs);
    // INIT goes out only once the link is established, so a failed open leaves nothing sent.
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(link.plsStops, 1);

    // The user cancels the wait for the open: the link is stopped.
    link = FakeLink();
    link.establishOnStart = false;
    // The cancel is planned before Connect is called, because Connect does not return until its
    // wait has ended; it strikes 500 ms into that wait.
    During(500, [] { g_Quil_Client.SetCancel(1); });
    start = GetTickCount64();
    EXPECT_EQ(g_Quil_Client.Connect(63, 0, 2, 0, 0), srCancel);
    EXPECT_EQ(GetTickCount64() - start, 500u);
    EXPECT_EQ(link.plsStops, 1);
    // A cancel stays set until it is taken back, and would also cancel the waits that come after
    // it.
    g_Quil_Client.SetCancel(0);

    // The TCP/IP link refuses the connect: its code is the result, nothing is stopped.
    link = FakeLink();
    link.ipConnectResult = -1;
    g_Quil_Client.SetCommunicationMode(1);
    // The link's own -1 comes back unchanged here, while a refused serial start is reported as
    // srError.
    EXPECT_EQ(g_Quil_Client.Connect(static_cast<RVELKIP_Connection*>(nullptr)), -1);
    EXPECT_TRUE(link.ipStops.empty());
    EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftTRX, 1), "");
}

TEST_F(SessionTest, SendUdataCarriesTheTextAndItsNulUpTo8000Bytes)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    // 7999 characters and the NUL that SendUdata adds make 8000 bytes, the most that one send can
    // carry.
    EXPECT_EQ(CQuil_Com::SendUdata(CString(std::string(7999, 'x'))), srOK);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].bytes, std::string(7999, 'x') + '\0');

    // A text that ends in a NUL of its own ends in two on the link.
    EXPECT_EQ(CQuil_Com::SendUdata("DX:PLS>BUTTON LOCAL\0"s), srOK);
    EXPECT_EQ(link.sent.back().bytes, "DX:PLS>BUTTON LOCAL\0\0"s);

    link.sendResult = 0;
    EXPECT_EQ(CQuil_Com::SendUdata("X"), srError);
    link.sendResult = 1;
    g_Quil_Client.Disconnect(0);
    // With the link up, a refusal by the library gives srError; without a link the result names
    // the missing connection instead.
    EXPECT_EQ(CQuil_Com::SendUdata("X"), srQuilLinkNotEstablished);
}

TEST_F(SessionTest, ASendFromAnotherThreadGoesOutOnTheWindowsThread)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    link.answers = {{"O4", {"C:Ok\r\n"}}};
    ServiceResult sent = srUndefined;
    // SendUdata on another thread hands the text to the window's thread and waits for it. That
    // thread must therefore be pumping messages, so the wait loop below comes before the join;
    // joining first would leave both threads waiting.
    std::thread worker([&] { sent = CQuil_Com::SendUdata("DX:PLS>MONITOR ENABLE O4 ONCE"); });
    // The worker waits for its send before the wait here takes it.
    while (clock.ThreadCount() < 2)
        std::this_thread::yield();
    EXPECT_EQ(CQuil_Com::StartWaitLoop(false), srOK);
    // The worker writes its result into a local variable of this test, so it may be read only
    // after the join.
    worker.join();
    EXPECT_EQ(sent, srOK);
    EXPECT_EQ(link.lastSendThread, GetCurrentThreadId());
    EXPECT_EQ(SentBytes(), std::vector<std::string>{"DX:PLS>MONITOR ENABLE O4 ONCE\0"s});
}

TEST_F(SessionTest, ATextThatWouldNotFitIsNotSentAndTheCheckIsRaised)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    {
        VELK_TRACE_FUNCTION("caller");
        // 8000 characters and their NUL make 8001 bytes, one too many. The text is refused whole
        // and not cut to fit.
        EXPECT_EQ(CQuil_Com::SendUdata(CString(std::string(8000, 'x'))), srError);
    }
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(Logged("Check failed : dataLen <= PLS_YLDA_MAX_DATA_LEN"));
    // A broken contract ends the program.
    EXPECT_TRUE(velk::IsQuitRequested());
}

TEST_F(SessionTest, TheLinkTrafficIsDumpedTwentyBytesALine)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    // Tracing starts after the connect, so the handshake's traffic stays out of the compared file.
    EnableTraces(1);
    // 21 characters, the NUL in the text and the one SendUdata adds make 23 bytes, so this dump
    // has to run on to a second line.
    CQuil_Com::SendUdata("TRX2:TFS1>REPORT ON 5\0"s);
    CQuil_Com::SendUdata("DX:PLS>BUTTON LOCALVELK SHORT_TIME");
    PostLine("C:Ok\r\n");
    // No wait is running that would fetch the posted line, so the queue is emptied here before the
    // traces are switched off.
    velk::PumpWaitingMessages();
    EnableTraces(0);
    EXPECT_GOLDEN(ErrorFile(), "dumps.ok");
}

TEST_F(SessionTest, TheWizardsRawCommandsLeaveOnlyTheirLengthInTheFiles)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    EnableTraces(1);
    EnableVelkTraces(1);
    // A raw command may carry a login.
    link.answers = {{"LOGIN", {"C:Ok\r\n"}}};
    EXPECT_EQ(g_Quil_Client.SendMsg("SELF:LOGIN admin secret", 5000), srOK);
    // The link still gets the complete command; what is held back concerns the trace files alone.
    EXPECT_EQ(link.sent.back().bytes, "SELF:LOGIN admin secret\0"s);
    const std::string file = ErrorFile();
    EXPECT_EQ(file.find("secret"), std::string::npos);
    EXPECT_EQ(file.find("LENGTH = 24"), std::string::npos);
    // The 23 characters and their NUL give 24. The search is case-sensitive, so this line is not
    // taken for the "LENGTH = 24" that must be absent.
    EXPECT_NE(file.find("data length = 24"), std::string::npos);
}

// ---- Waits ----

enum class Wait
{
    // A cancel ends this wait at once.
    loop,
    // A cancel does not end this wait, but it still turns the result into srCancel when a reply
    // does.
    loopIgnoringCancel,
    timer,
};

// What happens to a wait. A failure message shows the enumerator's position, counted from 0, so
// "event 4" is wizardRelease.
enum class Event
{
    reply,
    error,
    release,
    removal,
    wizardRelease,
    cancelBefore,
    // The cancel comes at 100 ms and a reply at 300 ms, so the elapsed time tells which of the two
    // ended the wait.
    cancelDuring,
    nothing,
    // A monitor's line that answers no request; it must not end the wait, but it starts the idle
    // guard anew.
    chatter,
};

struct WaitRow
{
    Wait wait;
    Event event;
    int result;
    std::uint64_t elapsedMs; // on the virtual clock
    // What m_currentResult holds afterwards. It can differ from the returned value: a release
    // during a wizard session returns 2 and leaves 23.
    int moduleResult;
};

// Events come 100 ms into the wait; the timer wait is SendMsg's timer for 1000 ms.
// clang-format off
const WaitRow kWaits[] = {
    {Wait::loop, Event::reply, 0, 100, 0},
    {Wait::loop, Event::error, 25, 100, 25},
    {Wait::loop, Event::release, 2, 100, 2},
    {Wait::loop, Event::removal, 2, 100, 2},
    {Wait::loop, Event::wizardRelease, 2, 100, 23},
    {Wait::loop, Event::cancelBefore, 2, 0, 2},
    {Wait::loop, Event::cancelDuring, 2, 100, 2},
    // The cancel does not end this wait; the reply at 300 ms does, and the cancel makes it 2.
    {Wait::loopIgnoringCancel, Event::cancelDuring, 2, 300, 2},
    {Wait::loop, Event::nothing, 14, 120000, 14},
    // A line that completes nothing at 100 s puts the idle guard back.
    {Wait::loop, Event::chatter, 14, 220000, 14},
    {Wait::timer, Event::reply, 0, 100, 0},
    {Wait::timer, Event::nothing, 14, 1000, 14},
    {Wait::timer, Event::cancelDuring, 0, 300, 0}, // the cancel does not end a timer wait
};
// clang-format on

class WaitTest : public QuilTest
{
protected:
    ServiceResult Run(Wait wait)
    {
        switch (wait)
        {
        case Wait::loop:
            return CQuil_Com::StartWaitLoop(false);
        case Wait::loopIgnoringCancel:
            return CQuil_Com::StartWaitLoop(true);
        case Wait::timer:
            // The same timer as SendMsg uses, set to 1000 ms, so the unanswered row ends at 1000
            // and not at the idle guard's 120000.
            return CQuil_Com::StartTimer(quil::kSendMsgTimer, 1000, 0);
        }
        // The switch covers the whole enumeration; this line gives the function a value on the
        // path after it.
        return srError;
    }

    // Prepares the event before the wait begins, since Run does not return until the wait is over.
    // During plans an action for a given number of virtual milliseconds later.
    void Arrange(Event event)
    {
        switch (event)
        {
        case Event::reply:
            During(100, [] { PostLine("C:Ok\r\n"); });
            break;
        case Event::error:
            During(100, [] { PostLine("E:no such unit\r\n"); });
            break;
        case Event::release:
            During(100, [] { PostRelease(); });
            break;
        case Event::removal:
            During(100, [] { PostRemoval(68); });
            break;
        case Event::wizardRelease:
            // With a session open the release is told to the wizard's end callback, which writes
            // to the same g_releases, so one check serves both kinds of release.
            g_Quil_Client.StartQuilWizardSession([](CString text) { g_wizardTexts.push_back(Text(text)); },
                                                 [](int reason) { g_releases.push_back(reason); });
            During(100, [] { PostRelease(); });
            break;
        case Event::cancelBefore:
            g_Quil_Client.SetCancel(1);
            break;
        case Event::cancelDuring:
            // The inner delay counts from the cancel: 100 + 200 gives the 300 ms in the table. A
            // wait that the cancel ends is over before the reply is due.
            During(100,
                   []
                   {
                       g_Quil_Client.SetCancel(1);
                       During(200, [] { PostLine("C:Ok\r\n"); });
                   });
            break;
        case Event::chatter:
            // The line comes at 100000 ms and the guard then runs its full 120000 again, which
            // gives the row's 220000.
            During(100000, [] { PostLine("M:DX:O19: 5\r\n"); });
            break;
        case Event::nothing:
            break;
        }
    }
};

TEST_F(WaitTest, EveryWaitEndsOnEveryEventAsTheTableSays)
{
    for (const WaitRow& row : kWaits)
    {
        SCOPED_TRACE("wait " + std::to_string(static_cast<int>(row.wait)) + " event " +
                     std::to_string(static_cast<int>(row.event)));
        // Rows that lose the link leave the next one without a connection; the others go on with
        // the one they have.
        if (CQuil_Com::State() != dstConnected)
        {
            ASSERT_EQ(ConnectSerial(), srOK);
        }
        g_releases.clear();
        Arrange(row.event);
        // Taken after Arrange, so a connect or a preparation does not count towards the wait's
        // length.
        const std::uint64_t start = GetTickCount64();
        EXPECT_EQ(Run(row.wait), row.result);
        EXPECT_EQ(GetTickCount64() - start, row.elapsedMs);
        EXPECT_EQ(CQuil_Com::m_currentResult, row.moduleResult);
        // However the wait ended, its timer must be gone, or it would fire into a later wait.
        EXPECT_FALSE(CQuil_Com::m_timerRunning);
        const bool released =
            row.event == Event::release || row.event == Event::removal || row.event == Event::wizardRelease;
        EXPECT_EQ(CQuil_Com::State(), released ? dstDisconnected : dstConnected);
        if (released)
        {
            // The controller's removal passes its own code, 68 here, while a serial release has no
            // reason and gives -1.
            EXPECT_EQ(g_releases, std::vector<int>{row.event == Event::removal ? 68 : -1});
        }
        g_Quil_Client.SetCancel(0);
        g_Quil_Client.EndQuilWizardSession();
        // Drops an action that has not come due, such as the reply planned for 300 ms when the
        // cancel ended the wait at 100 ms.
        g_action = nullptr;
        // What came after the wait ended belongs to nobody.
        clock.Advance(1000);
        velk::PumpWaitingMessages();
    }
    // The one session in the table sees a release and no text, so the wizard's text callback must
    // not have been called.
    EXPECT_TRUE(g_wizardTexts.empty());
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

TEST_F(WaitTest, ACancelStaysUntilItIsTakenBack)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    g_Quil_Client.SetCancel(1);
    // Three waits in a row show that ending a wait does not use the cancel up.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CQuil_Com::StartWaitLoop(false), srCancel);
    g_Quil_Client.SetCancel(0);
    During(100, [] { PostLine("C:Ok\r\n"); });
    EXPECT_EQ(CQuil_Com::StartWaitLoop(false), srOK);
}

TEST_F(WaitTest, SendMsgUnansweredGives14OnceAndResetDoesNotWait)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    std::uint64_t start = GetTickCount64();
    // No answer is arranged, so the call ends on its own 5000 ms and not on the longer idle guard.
    EXPECT_EQ(g_Quil_Client.SendMsg("SELF:PLS>HELP", 5000), srTimeout);
    EXPECT_EQ(GetTickCount64() - start, 5000u);
    EXPECT_EQ(link.sent.back().bytes, "SELF:PLS>HELP\0"s);
    // Its timer does not fire again into the next wait.
    During(6000, [] { PostLine("C:Ok\r\n"); });
    start = GetTickCount64();
    EXPECT_EQ(CQuil_Com::StartWaitLoop(false), srOK);
    // The reply is due at 6000 ms. A SendMsg timer still running would have ended this wait at
    // 5000 with a time-out.
    EXPECT_EQ(GetTickCount64() - start, 6000u);

    start = GetTickCount64();
    EXPECT_EQ(g_Quil_Client.Reset(ftDX, 0), srOK);
    // The virtual clock has not moved, so Reset came back without waiting although nothing
    // answered it.
    EXPECT_EQ(GetTickCount64() - start, 0u);
    EXPECT_EQ(link.sent.back().bytes, "DX:PLS>HARDWARE RESET 1\0\0"s);
}

// Runs the client with a reply time limit of zero seconds in the registry, written through the
// fixture's BeforeInit hook so that it is there before the client is initialised.
class GuardSettingTest : public QuilTest
{
protected:
    void BeforeInit() override
    {
        HKEY key = nullptr;
        // RegCreateKeyEx opens the key or creates it if absent. A failure ends this function, as
        // the handle would not be usable for the write.
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows\\Quil", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const DWORD seconds = 0;
        RegSetValueEx(key, "Reply Time Limit", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seconds),
                      sizeof seconds);
        RegCloseKey(key);
    }
};

TEST_F(GuardSettingTest, ZeroSecondsSwitchTheIdleGuardOff)
{
    EXPECT_EQ(quil::IdleGuard(), 0u);
    ASSERT_EQ(ConnectSerial(), srOK);
    // 600000 ms is five times the 120000 ms after which an unanswered wait otherwise ends, so a
    // guard still active would show as a time-out.
    During(600000, [] { PostLine("C:Ok\r\n"); });
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(CQuil_Com::StartWaitLoop(false), srOK);
    EXPECT_EQ(GetTickCount64() - start, 600000u);
}

// ---- Disconnect ----

TEST_F(SessionTest, DisconnectOverTcpIpWaitsForTheRemovalsConfirmation)
{
    ASSERT_EQ(ConnectIp(), srOK);
    link.removalConfirmMs = 300;
    std::uint64_t start = GetTickCount64();
    g_Quil_Client.Disconnect(0);
    // The elapsed time equals the confirmation's delay, which shows that Disconnect waited for it
    // and ended as soon as it came.
    EXPECT_EQ(GetTickCount64() - start, 300u);
    EXPECT_EQ(link.ipStops, std::vector<int>{129});
    EXPECT_EQ(link.plsStops, 0);
    EXPECT_EQ(CQuil_Com::State(), dstDisconnected);
    EXPECT_EQ(CQuil_Com::m_currentResult, srDisconnected);
    // The handshake's answers are not in this list, because texts that arrive during a connect do
    // not go to the dialect.
    EXPECT_EQ(recorder.parsed, std::vector<std::string>{"C:OK"});

    // A removal that could not be sent is never confirmed: there is nothing to wait for.
    ASSERT_EQ(ConnectIp(), srOK);
    link.ipStopResult = 0;
    EnableVelkTraces(1);
    start = GetTickCount64();
    g_Quil_Client.Disconnect(0);
    // No time passes: the failed stop is traced and the state set at once, instead of a wait that
    // would last until the idle guard.
    EXPECT_EQ(GetTickCount64() - start, 0u);
    EXPECT_TRUE(Logged("RVELK IP returned NOT OK on StopLink() call"));
    EXPECT_EQ(CQuil_Com::State(), dstDisconnected);

    // Forced, the serial link's stop is used whatever the carrier.
    link.ipStopResult = 1;
    ASSERT_EQ(ConnectIp(), srOK);
    g_Quil_Client.Disconnect(1);
    EXPECT_EQ(link.plsStops, 1);
    // The two stops are those of the unforced disconnects above, the failed one included; the
    // forced one added none.
    EXPECT_EQ(link.ipStops.size(), 2u);

    // Disconnected already: the state and the result are set all the same.
    CQuil_Com::m_currentResult = srOK;
    CQuil_Com::Disconnect(0);
    EXPECT_EQ(CQuil_Com::m_currentResult, srDisconnected);
    EXPECT_EQ(CQuil_Com::State(), dstDisconnected);
}

// ---- Indications that belong to no request ----

TEST_F(SessionTest, StrayIndicationsAreFreedAndChangeOnlyWhatTheyShould)
{
    ASSERT_EQ(ConnectSerial(), srOK);
    EnableVelkTraces(1);
    // srUndefined serves as a marker: if it is still there afterwards, the indication did not
    // touch the module's result.
    CQuil_Com::m_currentResult = srUndefined;
    PostLine("C:Ok\r\n", 0); // the station protocol's link
    velk::PumpWaitingMessages();
    EXPECT_TRUE(recorder.parsed.empty());
    EXPECT_EQ(CQuil_Com::m_currentResult, srUndefined);

    // One indication that fits no request, the trace it must leave and the result it must leave.
    // An establish sets srError even though the connection stays up; a release for another link
    // changes nothing.
    struct Stray
    {
        std::function<void()> post;
        const char* trace;
        int result; // the module result afterwards
    };
    const Stray strays[] = {
        {[] { PostEstablish(); }, "Establish indication received in connected state", srError},
        {[] { PostEstablish(0); }, "Establish indication received with wrong pls_ylda_link_id", srError},
        {[] { PostRelease(0); }, "Release indication received with wrong pls_ylda_link_id", srUndefined},
        {[] { PostRemoval(68, 0); }, "Release indication received with wrong Link", srUndefined},
    };
    for (const Stray& stray : strays)
    {
        SCOPED_TRACE(stray.trace);
        // The marker is set again for each indication, as the establish rows leave srError behind.
        CQuil_Com::m_currentResult = srUndefined;
        stray.post();
        velk::PumpWaitingMessages();
        EXPECT_TRUE(Logged(stray.trace));
        EXPECT_EQ(CQuil_Com::m_currentResult, stray.result);
        EXPECT_EQ(CQuil_Com::State(), dstConnected);
    }
    // None of the releases above was for the client's own link, so the release callback must not
    // have been called.
    EXPECT_TRUE(g_releases.empty());

    // Disconnected, link 1's texts are dropped and its release is only noted.
    g_Quil_Client.Disconnect(1);
    PostLine("C:Ok\r\n");
    PostRelease();
    velk::PumpWaitingMessages();
    EXPECT_TRUE(recorder.parsed.empty());
    EXPECT_TRUE(Logged("Release indication received in disconnected state"));
    EXPECT_TRUE(g_releases.empty());
    // Dropped texts and ignored indications must give their memory back just as the handled ones
    // do.
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

TEST_F(SessionTest, TextsDuringConnectOrAWizardSessionNeverReachTheDialect)
{
    // During the connect every text is the handshake's.
    link.answers = {{"SELF:PLS>INIT", {"M:DX:O19: 5\r\n"}}};
    // A monitor's line is neither step nor success to INIT, so the connect fails with srError
    // instead of passing the line on.
    EXPECT_EQ(g_Quil_Client.Connect(63, 0, 2, 0, 0), srError);
    EXPECT_TRUE(recorder.parsed.empty());

    ASSERT_EQ(ConnectSerial(), srOK);
    ASSERT_TRUE(g_Quil_Client.StartQuilWizardSession([](CString text)
                                                     { g_wizardTexts.push_back(Text(text)); },
                                                     [](int reason) { g_releases.push_back(reason); }));
    // Lines posted before one wait, and its result. The last line decides: in the M: row the first
    // line completes nothing and the C:ok after it ends the wait.
    struct Row
    {
        std::vector<std::string> lines;
        int result;
    };
    const Row rows[] = {
        {{"E:bad command\r\n"}, srError},
        {{"c:OK\r\n"}, srOK},
        {{"New style of addressing is not implemented\r\n"}, srError},
        {{"M:DX:O19: 5\r\n", "C:ok\r\n"}, srOK},
    };
    std::vector<std::string> heard;
    for (const Row& row : rows)
    {
        for (const std::string& line : row.lines)
        {
            heard.push_back(line);
            // Posted lines stay in the queue until the wait below pumps them, so they may be
            // posted before it starts.
            PostLine(line);
        }
        EXPECT_EQ(CQuil_Com::StartWaitLoop(false), row.result) << Shown(row.lines.back());
    }
    // The wizard hears each line unchanged and in order, including the ones that only decide the
    // wait's result.
    EXPECT_EQ(g_wizardTexts, heard);
    EXPECT_TRUE(recorder.parsed.empty());
    g_Quil_Client.EndQuilWizardSession();
    // The end callback stays the release callback after the session.
    PostRelease();
    velk::PumpWaitingMessages();
    EXPECT_EQ(g_releases, std::vector<int>{-1});
}

// ---- The dialect object ----

TEST_F(SessionTest, ADialectDestroyedWhileConnectedStopsTheLinkOnceAndLeavesItDisconnected)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "TCP/IP" : "serial");
        // This test calls CQuil_Com directly, so each carrier starts from a reset module; the fake
        // link and its seam are put in place again before Init.
        ResetQuilClientModule();
        link = FakeLink();
        quil::SetLinkSeam(FakeSeam());
        g_Quil_Client.Init(nullptr, nullptr, nullptr);
        CQuil_Com::SetCommunicationMode(ip ? 1 : 0);
        link.answers = {{"SELF:PLS>INIT", {"OK\r\n"}}, {"mon_all on", {"C:Ok\r\n"}}};
        // Starts at -1, so that the 0 checked below must have been written by Connect. Connect
        // only reports the dialect; the object is made by Create.
        int dialect = -1;
        const ServiceResult connected = ip ? CQuil_Com::Connect(nullptr, &dialect)
                                           : CQuil_Com::Connect(63, 6000000, 0, 2, &dialect, 0, 0);
        ASSERT_EQ(connected, srOK);
        EXPECT_EQ(dialect, 0);
        CQuil_Com* first = CQuil_Com::Create(dialect);
        ASSERT_NE(first, nullptr);
        // The test owns the object here. Its destruction stops the link through the carrier in use
        // and clears m_mySelf, so a new object can be made later.
        delete first;
        EXPECT_EQ(CQuil_Com::m_mySelf, nullptr);
        EXPECT_EQ(ip ? static_cast<int>(link.ipStops.size()) : link.plsStops, 1);
        EXPECT_EQ(CQuil_Com::State(), dstDisconnected);
        // So the next connect can start at once.
        link.answers = {{"SELF:PLS>INIT", {"OK\r\n"}}, {"mon_all on", {"C:Ok\r\n"}}};
        EXPECT_EQ(ip ? CQuil_Com::Connect(nullptr, &dialect)
                     : CQuil_Com::Connect(63, 6000000, 0, 2, &dialect, 0, 0),
                  srOK);
        // This connection has no dialect object whose end would stop it, so it is taken down by
        // hand.
        CQuil_Com::Disconnect(1);
    }
}

TEST_F(SessionTest, ASecondDialectObjectIsRefusedAndTheFirstStays)
{
    CQuil_Com* first = CQuil_Com::Create(0);
    ASSERT_NE(first, nullptr);
    // Create gives back the object that exists, not a null pointer and not a new one, although
    // another dialect was asked for.
    EXPECT_EQ(CQuil_Com::Create(1), first);
    EXPECT_EQ(recorder.made, std::vector<int>{0});
    EXPECT_TRUE(Logged("Require failed : m_mySelf == NULL"));
    // Both calls returned the same pointer, so it is deleted once.
    delete first;
}

} // namespace
} // namespace quiltest
