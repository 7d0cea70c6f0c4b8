// The four waits against every event that can end them, on the virtual clock: a ten-minute wait
// runs in a moment, and the time each wait took shows which event ended it.
#include "protocol_fixture.h"

#include "common/registry_helpers.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/request_builders.h"

#include <functional>
#include <string>

namespace kolmtest
{
namespace
{

std::function<void()> g_action;

void ActionTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    if (g_action)
        g_action();
}

// Runs `action` `ms` into the wait that follows.
void During(UINT ms, std::function<void()> action)
{
    g_action = std::move(action);
    SetTimer(nullptr, 0, ms, ActionTimer);
}

enum class Wait
{
    reply,
    timed,
    delay,
    disconnect,
};

enum class Event
{
    reply,
    release,
    lineFailure,
    socketError,
    cancelBefore,
    cancelDuring,
    nothing,
    infoRejected,
    releasedBefore, // the station dropped the link before the wait began
};

struct Row
{
    Wait wait;
    Event event;
    int result;
    std::uint64_t elapsedMs; // on the virtual clock
};

// Reply limit 120000, timed wait 1000 ms on timer 1, delay 5000 ms on timer 7, disconnect 6000000.
// Events come 100 ms into the wait.
const Row kRows[] = {
    {Wait::reply, Event::reply, 0, 100},
    {Wait::reply, Event::release, 24, 100},
    {Wait::reply, Event::lineFailure, 15, 120000}, // no timer armed: the line failure changes nothing
    {Wait::reply, Event::socketError, 12, 100},
    {Wait::reply, Event::cancelBefore, 2, 0},
    {Wait::reply, Event::cancelDuring, 2, 100},
    {Wait::reply, Event::nothing, 15, 120000},
    {Wait::timed, Event::reply, 0, 100},
    {Wait::timed, Event::release, 24, 100},
    {Wait::timed, Event::lineFailure, 30, 100},
    {Wait::timed, Event::socketError, 12, 100},
    {Wait::timed, Event::cancelBefore, 11, 0},
    {Wait::timed, Event::cancelDuring, 2, 100},
    {Wait::timed, Event::nothing, 15, 1000},
    {Wait::timed, Event::infoRejected, 12, 100},
    {Wait::delay, Event::reply, 0, 5000},
    {Wait::delay, Event::release, 24, 100},
    {Wait::delay, Event::lineFailure, 30, 100},
    {Wait::delay, Event::socketError, 12, 5000},
    {Wait::delay, Event::cancelBefore, 2, 0},
    {Wait::delay, Event::cancelDuring, 2, 100},
    {Wait::delay, Event::nothing, 15, 120000},
    {Wait::disconnect, Event::reply, 0, 100},
    {Wait::disconnect, Event::release, 24, 100},
    {Wait::disconnect, Event::lineFailure, 15, 6000000},
    {Wait::disconnect, Event::socketError, 12, 100},
    {Wait::disconnect, Event::cancelDuring, 2, 100},
    {Wait::disconnect, Event::nothing, 15, 6000000},
    {Wait::disconnect, Event::releasedBefore, 24, 0},
};

class WaitTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        scoped = std::make_unique<velk::CScopedClock>(clock);
        ProtocolTest::SetUp();
        g_velk_type = 2; // remote over IP: socket checks on, timer 1 leaves the serial link alone
        Connect();
    }
    void TearDown() override
    {
        ProtocolTest::TearDown();
        g_action = nullptr;
        scoped.reset();
    }

    OMS_kolm_result_type Run(Wait wait)
    {
        kolm::ExpectReply(47);
        switch (wait)
        {
        case Wait::reply:
            return StartTCOM_WaitLoop();
        case Wait::timed:
            return StartTCOM_KolmTimeout(connect_tmo, 1000);
        case Wait::delay:
            return StartTCOM_KolmDelay(tcom_delay_tmo, 5000);
        case Wait::disconnect:
            return TCOM_WaitDisconnect();
        }
        return oms_kolm_result_not_ok;
    }

    void Arrange(Event event)
    {
        const UINT at = 100;
        switch (event)
        {
        case Event::reply:
            During(at, [] { PostReply({48, 0, 0, 0, 0}); });
            break;
        case Event::release:
            During(at, [] { velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0); });
            break;
        case Event::lineFailure:
            During(at, [] { PostMessage(g_tcom_hwnd, kolm::Messages().connectionFailure, 0, 0); });
            break;
        case Event::socketError:
            During(at, [] { g_fake->socketError = true; });
            break;
        case Event::cancelBefore:
            Kolm_SetCancelStatus(1);
            break;
        case Event::cancelDuring:
            During(at, [] { Kolm_SetCancelStatus(1); });
            break;
        case Event::infoRejected:
            During(at,
                   [] {
                       velk::PostInfoInd(g_tcom_hwnd, kolm::Messages().infoInd, 0, velk::kInfoConnectRejected,
                                         195);
                   });
            break;
        case Event::releasedBefore:
            g_velk_type = 0; // the serial line: a released line is never reopened behind the wait
            velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0);
            velk::PumpWaitingMessages();
            break;
        case Event::nothing:
            break;
        }
    }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
};

TEST_F(WaitTest, EveryWaitEndsOnEveryEventAsTheTableSays)
{
    for (const Row& row : kRows)
    {
        SCOPED_TRACE("wait " + std::to_string(static_cast<int>(row.wait)) + " event " +
                     std::to_string(static_cast<int>(row.event)));
        Kolm_SetCancelStatus(0);
        link.socketError = false;
        if (g_tcom_state != state_connected)
            Connect();
        Arrange(row.event);
        const std::uint64_t start = GetTickCount64();
        EXPECT_EQ(Run(row.wait), row.result);
        EXPECT_EQ(GetTickCount64() - start, row.elapsedMs);
        // Whatever ended it, no timer of the wait is left to fire into the next one.
        EXPECT_EQ(g_tcom_kolm_timer_started, 0);
        EXPECT_EQ(g_discon_kolm_timer_started, 0);
        KillTimer(nullptr, 0);
        g_action = nullptr;
        velk::PumpWaitingMessages();
    }
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

// The station's answer came long before the delay ran out; the reply limit, shorter than the delay,
// has no answer left to wait for and takes nothing from it.
TEST_F(WaitTest, ADelayLongerThanTheReplyLimitKeepsTheAnswerThatCame)
{
    kolm::SetReplyTimeLimit(1000);
    Arrange(Event::reply);
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(Run(Wait::delay), 0);
    EXPECT_EQ(GetTickCount64() - start, 5000u);
    // Without an answer the limit still ends the wait.
    Arrange(Event::nothing);
    const std::uint64_t silent = GetTickCount64();
    EXPECT_EQ(Run(Wait::delay), 15);
    EXPECT_EQ(GetTickCount64() - silent, 5000u);
}

TEST_F(WaitTest, ReleaseReportsToTheDisconnectHandlerAndDisconnects)
{
    During(100, [] { velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0); });
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 1000), 24);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    EXPECT_EQ(g_disconnects, std::vector<int>{-1});
    // The TCP/IP link's own release hands its reason on.
    Connect();
    During(100, []
           { velk::PostInfoInd(g_tcom_hwnd, kolm::Messages().infoInd, 0, velk::kInfoRemovalRequested, 68); });
    EXPECT_EQ(StartTCOM_WaitLoop(), 24);
    EXPECT_EQ(g_disconnects, (std::vector<int>{-1, 68}));
}

// A link that the station took down is outside data: every request on it fails with its own failure
// result, and none raises an error that would end the program.
TEST_F(WaitTest, RequestsOnALinkTheStationDroppedFailWithoutRaising)
{
    TraceEverythingInto(settingsDir);
    During(100, [] { velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0); });
    ASSERT_EQ(StartTCOM_WaitLoop(), 24);
    DWORD size = 0;
    WORD length = 0;
    BYTE* data = nullptr;
    const BYTE packet[4] = {};
    IDB_Element element{};
    OMS_kolm_ts_usage_list usage{};
    const std::pair<const char*, std::function<OMS_kolm_result_type()>> requests[] = {
        {"IDB read start", [&] { return TCOM_ReadIDBX_Init(size); }},
        {"IDB read block", [&] { return TCOM_XferPacketFromKolm(length, data); }},
        {"IDB read end", [] { return TCOM_ReadIDBX_End(); }},
        {"install start", [] { return TCOM_WriteIDBX_Init(4); }},
        {"install block", [&] { return TCOM_XferPacketToKolm(4, packet); }},
        {"install end", [] { return TCOM_WriteIDBX_End(0); }},
        {"element read", [&] { return TCOM_ReadIDB_Element(ElementId(0), element); }},
        {"element write", [&] { return TCOM_WriteElement(1, 4, packet); }},
        {"timeslot usage", [&] { return TCOM_GetTimeslotUsage(&usage); }},
        {"oscillator adjustment", [] { return TCOM_StartOscAdjust(); }},
    };
    for (const auto& [name, request] : requests)
    {
        SCOPED_TRACE(name);
        EXPECT_NE(request(), oms_kolm_result_ok);
        EXPECT_EQ(GetErrorStatus(), 0);
        ClearErrorStatus();
    }
    StopTracing();
    std::ifstream file(settingsDir + "/velk.err");
    const std::string errors((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(errors.find("failed :"), std::string::npos) << errors;
}

TEST_F(WaitTest, AnExpiredTimerDoesNotFireIntoTheNextWait)
{
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 1000), 15);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    Connect();
    // Timer 1 would have fired again at 2000 ms; the reply comes at 3000 and answers the wait.
    During(3000, [] { PostReply({48, 0, 0, 0, 0}); });
    kolm::ExpectReply(47);
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(StartTCOM_WaitLoop(), 0);
    EXPECT_EQ(GetTickCount64() - start, 3000u);
    EXPECT_EQ(g_tcom_state, state_connected);
}

TEST_F(WaitTest, TimerOneStopsTheSerialLinkUnlessTheTerminalIsRemoteOverIp)
{
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 1000), 15);
    EXPECT_EQ(link.plsStops, 0);
    g_velk_type = 0;
    Connect();
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 1000), 15);
    EXPECT_EQ(link.plsStops, 1);
}

TEST_F(WaitTest, OnlyTheAwaitedReplyEndsTheWait)
{
    // A late reply of an earlier request, a rejection of another request and a strange code arrive
    // first; the wait goes on until the reply of its own request.
    During(100,
           []
           {
               PostReply({50, 0});
               PostReply({18, 43});
               PostReply({113});
               During(100, [] { PostReply({48, 5, 0, 0, 0}); });
           });
    kolm::ExpectReply(47);
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(StartTCOM_WaitLoop(), 5);
    EXPECT_EQ(GetTickCount64() - start, 200u);
    // A rejection naming the request ends it with 16.
    During(100, [] { PostReply({18, 47}); });
    kolm::ExpectReply(47);
    EXPECT_EQ(StartTCOM_WaitLoop(), 16);
}

TEST_F(WaitTest, DataOfOtherLinksAndBadBlocksAreFreedUnread)
{
    During(100,
           []
           {
               PostReply({48, 0, 0, 0, 0}, 2);
               PostReply({48, 0, 0, 0, 0}, 1);
           });
    kolm::ExpectReply(47);
    EXPECT_EQ(StartTCOM_WaitLoop(), 15);
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

TEST_F(WaitTest, LayerOneAnswersEndATimedWait)
{
    During(100, [] { PostMessage(g_tcom_hwnd, WM_L1_ACTIVE, 0, 0); });
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 1000), 34);
    During(100, [] { PostMessage(g_tcom_hwnd, WM_L1_QUERY, 0, 0); });
    EXPECT_EQ(StartTCOM_KolmTimeout(connect_tmo, 1000), 0);
}

TEST_F(ProtocolTest, TheHiddenWindowLivesFromStartToStop)
{
    EXPECT_EQ(FindWindow("Kolm", "Kolm Window"), g_tcom_hwnd);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    // A second start is refused and changes nothing.
    const HWND window = g_tcom_hwnd;
    TCOM_Init([](int) {}, [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {},
              reinterpret_cast<HINSTANCE>(1));
    EXPECT_EQ(g_tcom_hwnd, window);
    TCOM_Exit();
    EXPECT_EQ(g_tcom_state, state_undefined);
    WindowDestroy();
    EXPECT_EQ(FindWindow("Kolm", nullptr), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WaitTest, TheReplyLimitAndTheDropWaitAreSettings)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows\\Kolm", 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    SetRegValue("SOFTWARE\\Halvex AB\\Velk Windows\\Kolm", "Reply Time Limit", DWORD{5}, 0);
    SetRegValue("SOFTWARE\\Halvex AB\\Velk Windows\\Kolm", "Disconnect Wait Time", DWORD{600000}, 0);
    TCOM_Exit();
    kolm::ResetMessageLayer();
    TCOM_Init([](int) {}, [](unsigned short, OMS_kolm_result_type, unsigned char, char*) {},
              reinterpret_cast<HINSTANCE>(1));
    Connect();
    kolm::ExpectReply(47);
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(StartTCOM_WaitLoop(), 15);
    EXPECT_EQ(GetTickCount64() - start, 5000u);
    const std::uint64_t dropStart = GetTickCount64();
    EXPECT_EQ(TCOM_WaitDisconnect(), 15);
    EXPECT_EQ(GetTickCount64() - dropStart, 600000u);
    // 0 switches it off: only the reply ends the wait, here after an hour.
    kolm::SetReplyTimeLimit(0);
    During(3600000, [] { PostReply({48, 0, 0, 0, 0}); });
    kolm::ExpectReply(47);
    EXPECT_EQ(StartTCOM_WaitLoop(), 0);
}

} // namespace
} // namespace kolmtest
