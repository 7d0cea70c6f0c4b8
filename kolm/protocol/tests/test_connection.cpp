// The library's start and the connects over fake links, on the virtual clock: the station's answers
// are queued per request, the links' starts and stops recorded.
#include "protocol_fixture.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace kolmtest
{
namespace
{

// Hands each test control over how the two fake link starts behave and records what the library
// asked of them. The fixture below puts these starts into the link seam, and the station's answers
// then flow back as posted messages while a connect waits. The seam's functions capture nothing,
// so they reach the running test's record through g_starts. A test sets the fields and queues the
// answers first, then connects, then compares results, sent requests, states and elapsed virtual
// time.
struct LinkStarts
{
    // Zero is a refused serial start: it is returned as it stands and no establish indication is
    // posted.
    int startResult = 1;
    // When false, a start succeeds but no indication follows, so the connect is left waiting.
    bool establish = true;
    std::vector<std::vector<unsigned int>> plsStarts; // param1, param2, param3
    // Here zero is success, the reverse of startResult; any other value is returned at once with
    // nothing posted.
    int ipConnectResult = 0;
    int rejectReason = 0;        // non-zero: the controller refuses with it
    std::vector<int> ipConnects; // the reuse/install argument of each
    // Makes plsIsLinkStarted answer 1, which is what ends Kolm_WaitDisconnect early.
    bool linkDropped = false;
};
// Valid from SetUp to TearDown only; the seam's functions use it without a null check.
LinkStarts* g_starts = nullptr;
int g_revisionRequests = 0;
// The reasons passed to the disconnect callback, in order. It outlives a single test, so SetUp
// empties it.
std::vector<int> g_reports;

OMS_kolm_result_type Progress(CString&, unsigned char)
{
    return oms_kolm_result_ok;
}
void Disconnected(int reason)
{
    g_reports.push_back(reason);
}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

// The answer to request 14. After a connect the 7 is found as componentRevision and the 3 as
// functionRevision.
const Bytes kRevisions = {15, 0, 7, 0, 3};

// Builds the answer to request 47: the count in byte 4, then two bytes a number, the second of
// them zero. {0, 26, 66} gives 48 0 0 0 3 0 0 26 0 66 0. A number above 255 would lose its upper
// part in the cast.
Bytes Capabilities(std::initializer_list<int> numbers)
{
    Bytes reply = {48, 0, 0, 0, static_cast<unsigned char>(numbers.size())};
    for (int n : numbers)
    {
        reply.push_back(static_cast<unsigned char>(n));
        reply.push_back(0);
    }
    return reply;
}

class ConnectionTest : public ProtocolTest
{
protected:
    // The base SetUp then returns before its own TCOM_Init, and Kolm_Init starts the message layer
    // with the callbacks of this file.
    bool StartsMessageLayer() const override { return false; }

    void SetUp() override
    {
        // Installed before anything else is set up and removed last, so that the library's timers
        // and waits run on virtual time throughout.
        scoped = std::make_unique<velk::CScopedClock>(clock);
        ProtocolTest::SetUp();
        g_starts = &starts;
        g_reports.clear();
        // Starting from the base fixture's seam keeps sends and stops recorded in `link`; only the
        // starts and the two link queries are added. Setting it again replaces the seam that the
        // base SetUp installed.
        kolm::LinkSeam seam = FakeSeam();
        seam.plsStartLink =
            [](HWND window, int, UINT est, UINT, UINT, unsigned int p1, unsigned int p2, int p3)
        {
            // Recorded before the result is looked at, so refused starts count as well.
            g_starts->plsStarts.push_back({p1, p2, static_cast<unsigned int>(p3)});
            // The indication is posted, not delivered: the library sees it when it next pumps
            // messages, after this start has returned.
            if (g_starts->startResult != 0 && g_starts->establish)
                velk::PostEstablishInd(window, est, 0);
            return g_starts->startResult;
        };
        seam.ipConnect = [](HWND window, int, UINT est, UINT, UINT info, UINT, RVELKIP_Connection*, int reuse)
        {
            g_starts->ipConnects.push_back(reuse);
            if (g_starts->ipConnectResult == 0)
            {
                // A refusal by the controller takes precedence over establish. It arrives as an
                // info indication after a successful call, unlike an ipConnectResult that fails
                // the call itself.
                if (g_starts->rejectReason != 0)
                    velk::PostInfoInd(window, info, 0, velk::kInfoConnectRejected,
                                      static_cast<std::uint32_t>(g_starts->rejectReason));
                else if (g_starts->establish)
                    velk::PostEstablishInd(window, est, 0);
            }
            return g_starts->ipConnectResult;
        };
        seam.plsIsLinkStarted = [] { return g_starts->linkDropped ? 1 : 0; };
        seam.ipGetSocketError = [] { return 10054; };
        kolm::SetLinkSeam(seam);
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(Progress, Disconnected, Monitor);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    }

    void TearDown() override
    {
        // The connection is reset while the fake links still exist; g_starts is cleared only after
        // the base teardown, and the clock goes last.
        kolm::ResetConnection();
        ProtocolTest::TearDown();
        g_starts = nullptr;
        scoped.reset();
    }

    // The station's answers to the connect sequence.
    void Station(std::initializer_list<int> capabilities, int passwordResult = 0)
    {
        // Each request gets a single answer, and FakeSend removes it once posted. A test that
        // connects again must therefore call Station again. The assignment also replaces whatever
        // an earlier call left unused, so a test that wants another answer to one request changes
        // it after this call.
        link.answers[14] = {kRevisions};
        link.answers[47] = {Capabilities(capabilities)};
        link.answers[71] = {{72, 0}};
        link.answers[49] = {{50, 0}};
        link.answers[111] = {{112, static_cast<unsigned char>(passwordResult)}};
    }

    // The first byte of a PDU is its request code, so this is the order in which the requests went
    // out.
    std::vector<int> SentCodes() const
    {
        std::vector<int> codes;
        for (const Bytes& pdu : link.sent)
            codes.push_back(pdu[0]);
        return codes;
    }

    // Finds the first request of the code, or null if none was sent. Tests that connect several
    // times clear link.sent in between, as they would otherwise see the older request. The pointer
    // goes stale when link.sent is cleared or grows.
    const Bytes* Sent(int code) const
    {
        for (const Bytes& pdu : link.sent)
            if (pdu[0] == code)
                return &pdu;
        return nullptr;
    }

    OMS_kolm_result_type SerialConnect(const char* password = "", int install = 0)
    {
        return Kolm_Connect(300, 2, 1, 0, CString(password), install);
    }

    // Mode 1 sends the connect over TCP/IP. Callers preset `result` to a value they do not expect
    // in the end, so that a connect which leaves it untouched is noticed.
    OMS_kolm_result_type IpConnect(ConnectResultType& result, int install = 0)
    {
        Kolm_SetCommunicationMode(1);
        g_velk_type = 2;
        return Kolm_Connect(&record, result, install, 0);
    }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
    LinkStarts starts;
    RVELKIP_Connection record;
};

TEST_F(ConnectionTest, SerialConnectRunsTheStationSequenceAndConnects)
{
    Station({0, 26, 66});
    EXPECT_EQ(SerialConnect("secret"), 0);
    // The capabilities decide the middle of the sequence: 66 brings in the password request 111,
    // and 26 the compression request 71.
    EXPECT_EQ(SentCodes(), (std::vector<int>{14, 47, 111, 71, 49}));
    // One code byte and 50 password bytes filled up with blanks: "secret" takes bytes 1 to 6, and
    // bytes 7 to 50 stay 0x20.
    Bytes expected(51, 0x20);
    expected[0] = 111;
    std::copy_n("secret", 6, expected.begin() + 1);
    EXPECT_EQ(*Sent(111), expected);
    EXPECT_EQ(Sent(49)->at(1), 1);
    ASSERT_EQ(starts.plsStarts.size(), 1u);
    EXPECT_EQ(starts.plsStarts[0], (std::vector<unsigned int>{300, 2, 1}));
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    // The link start got the full 300, while the connection record keeps the low byte only: 300 &
    // 0xFF is 44.
    EXPECT_EQ(kolm::Connection().linkParam1, 300 & 0xFF);
    EXPECT_EQ(kolm::Connection().componentRevision, 7);
    EXPECT_EQ(kolm::Connection().functionRevision, 3);
    EXPECT_EQ(kolm::Connection().suppressDisconnect, 0);
    EXPECT_TRUE(Kolm_GetKolm_Capabilities(static_cast<Kolm_CapabilitieType>(26)));
}

TEST_F(ConnectionTest, RemoteTerminalPassesNoLineSpeedAndARefusedCompressionClearsTheCapability)
{
    link.velkType = 1;
    Station({26});
    // Replaces the accepting answer queued by Station, so it has to come after that call. The
    // non-zero result costs the capability but not the connect.
    link.answers[71] = {{72, 16}};
    EXPECT_EQ(SerialConnect(), 0);
    // SerialConnect passes 1 as third parameter; with terminal type 1 the link start gets 0
    // instead.
    EXPECT_EQ(starts.plsStarts[0][2], 0u);
    EXPECT_FALSE(Kolm_GetKolm_Capabilities(static_cast<Kolm_CapabilitieType>(26)));
    EXPECT_EQ(Sent(111), nullptr); // no password capability: no verification
}

TEST_F(ConnectionTest, PasswordCapableStationDecidesOnAnEmptyPassword)
{
    Station({66});
    EXPECT_EQ(SerialConnect(), 0);
    // An empty password is still sent, as 50 blanks: the library leaves the decision to the
    // station and does not skip the request.
    Bytes blanks(51, 0x20);
    blanks[0] = 111;
    ASSERT_NE(Sent(111), nullptr);
    EXPECT_EQ(*Sent(111), blanks);
}

TEST_F(ConnectionTest, RefusedPasswordStopsTheLinkAndStoresNothing)
{
    struct Case
    {
        bool releases; // the station drops the link rather than answer
        int answer;
    };
    for (const Case c : {Case{true, 0}, Case{false, 35}})
    {
        SCOPED_TRACE(c.releases);
        // Sent and the checks on it would otherwise find the requests of the pass before.
        link.sent.clear();
        Station({66}, c.answer);
        if (c.releases)
        {
            // With the queued answer gone, the release posted from onSend is all that the library
            // hears after its password request. Both ways of refusing must end in the same result.
            link.answers.erase(111);
            link.onSend = [](const Bytes& pdu)
            {
                if (pdu[0] == 111)
                    velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0);
            };
        }
        EXPECT_EQ(SerialConnect("wrong"), oms_kolm_result_authentication_failed);
        // The hook would otherwise release the link in the next pass too, where the station is
        // meant to answer with 35.
        link.onSend = nullptr;
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
        EXPECT_EQ(g_tcom_state, state_disconnected);
        EXPECT_TRUE(kolm::Connection().password.IsEmpty());
        EXPECT_TRUE(g_reports.empty()); // the release of a refusal is no lost connection
        EXPECT_EQ(kolm::Connection().suppressDisconnect, 0);
    }
    EXPECT_GE(link.plsStops, 1);
    // The refusal leaves the way open for the next try.
    link.sent.clear();
    Station({66});
    EXPECT_EQ(SerialConnect("right"), 0);
}

TEST_F(ConnectionTest, StoredPasswordIsVerifiedUntilForgottenAndCutTo50Characters)
{
    // Ten characters more than fit: 50 are sent behind the code byte, which makes 51 bytes ending
    // in 'p'.
    const std::string longPassword(60, 'p');
    Station({66});
    ASSERT_EQ(SerialConnect(longPassword.c_str()), 0);
    EXPECT_EQ(Sent(111)->size(), 51u);
    EXPECT_EQ(Sent(111)->back(), 'p');
    // A zero second argument keeps the stored password. The next connect therefore sends 'p'
    // although it is given "other"; only the disconnect with 1 below makes the library take the
    // new one.
    Kolm_Disconnect(1, 0);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    link.sent.clear();
    Station({66});
    ASSERT_EQ(SerialConnect("other"), 0);
    EXPECT_EQ(Sent(111)->at(1), 'p');
    Kolm_Disconnect(1, 1);
    EXPECT_TRUE(kolm::Connection().password.IsEmpty());
    link.sent.clear();
    Station({66});
    ASSERT_EQ(SerialConnect("other"), 0);
    EXPECT_EQ(Sent(111)->at(1), 'o');
}

TEST_F(ConnectionTest, SerialConnectFailures)
{
    struct Case
    {
        const char* name;
        int startResult;
        bool establish;
        bool cancel;
        bool answerRevisions;
        int result;
        std::uint64_t elapsedMs;
    };
    // The times are exact since the clock is virtual. A refused start costs nothing, a cancel ends
    // the wait when its timer fires at 100 ms, a missing establish is waited for 600000 ms, and
    // two unanswered revision requests take 240000 ms together.
    const Case cases[] = {
        {"start refused", 0, true, false, true, 12, 0},
        {"no establish", 1, false, false, true, 15, 600000},
        {"cancelled", 1, false, true, true, 2, 100},
        {"revisions unanswered twice", 1, true, false, false, 15, 240000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Answers left from an earlier row would otherwise serve the row in which the revisions
        // must stay unanswered.
        link.answers.clear();
        link.plsStops = 0;
        starts.startResult = c.startResult;
        starts.establish = c.establish;
        if (c.answerRevisions)
            Station({});
        if (c.cancel)
        {
            // The connect blocks this thread, so the cancel has to come from a timer that fires
            // while the connect waits. The timer would repeat, hence it kills itself first.
            SetTimer(nullptr, 0, 100,
                     [](HWND, UINT, UINT_PTR id, DWORD)
                     {
                         KillTimer(nullptr, id);
                         Kolm_SetCancelStatus(1);
                     });
        }
        const std::uint64_t before = GetTickCount64();
        EXPECT_EQ(SerialConnect(), c.result);
        EXPECT_EQ(GetTickCount64() - before, c.elapsedMs);
        // A cancel left standing would end the waits of the next row at once.
        Kolm_SetCancelStatus(0);
        // Without a station the terminal is not connected.
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
        if (c.cancel)
        {
            EXPECT_EQ(link.plsStops, 1);
        }
        // Brings the message layer back to disconnected for the next row, whichever way this one
        // failed.
        Kolm_Disconnect(1, 0);
        EXPECT_EQ(g_tcom_state, state_disconnected);
    }
}

TEST_F(ConnectionTest, ReconnectAfterInstallTriesTwentyTimesWithPauses)
{
    link.velkType = 1;
    starts.establish = false;
    // With the install argument set, a pause of 30000 ms precedes the first try, so 30100 falls
    // 100 ms into that try's wait for the establish.
    SetTimer(nullptr, 0, 30100,
             [](HWND, UINT, UINT_PTR id, DWORD)
             {
                 KillTimer(nullptr, id);
                 Kolm_SetCancelStatus(1);
             });
    // Cancelled in the first attempt's wait: the link is stopped, and with the cancel standing every
    // later wait ends at once.
    EXPECT_EQ(SerialConnect("", 1), 11);
    EXPECT_EQ(starts.plsStarts.size(), 20u);
    EXPECT_EQ(link.plsStops, 2); // the expired pause's timer, then the cancel
    Kolm_SetCancelStatus(0);

    // The station answers the first try after its pause.
    starts.plsStarts.clear();
    // Only now are answers queued; the twenty tries above never got as far as a request.
    Station({});
    starts.establish = true;
    starts.startResult = 1;
    const std::uint64_t before = GetTickCount64();
    EXPECT_EQ(SerialConnect("", 1), 0);
    EXPECT_EQ(starts.plsStarts.size(), 1u);
    // One pause and no second try: the fake station's answers themselves take no virtual time.
    EXPECT_EQ(GetTickCount64() - before, 30000u);
}

TEST_F(ConnectionTest, BusyLayerOneServerRefusesTheConnect)
{
    // Stands in for a running layer 1 server. The connect finds the window, sends its query with
    // its own window in wParam, and takes the posted WM_L1_ACTIVE as a sign that the line is in
    // use.
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
    {
        if (message == WM_L1_QUERY)
        {
            PostMessage(reinterpret_cast<HWND>(wParam), WM_L1_ACTIVE, 0, 0);
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    };
    wc.hInstance = reinterpret_cast<HINSTANCE>(1);
    wc.lpszClassName = "TL1-Server";
    RegisterClass(&wc);
    HWND server = CreateWindow("TL1-Server", "L1-Server", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                               reinterpret_cast<HINSTANCE>(1), nullptr);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(SerialConnect(), oms_kolm_result_other_velk_connected);
    // The refusal comes before any link start, so there is no link to stop afterwards.
    EXPECT_TRUE(starts.plsStarts.empty());
    DestroyWindow(server);
    UnregisterClass("TL1-Server", nullptr);
}

TEST_F(ConnectionTest, IpConnectConnectsAndKeepsTheRecord)
{
    record.bscAddress = "10.0.0.1";
    Station({0});
    ConnectResultType result = crProtocolError;
    EXPECT_EQ(IpConnect(result), 0);
    EXPECT_EQ(result, crNoError);
    EXPECT_EQ(SentCodes(), (std::vector<int>{14, 47, 49}));
    // The whole record is compared, not just the address set above.
    EXPECT_EQ(kolm::Connection().ipConnection, record);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    Kolm_Disconnect(0, 0);
    EXPECT_EQ(link.ipStops, (std::vector<int>{129}));
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
}

TEST_F(ConnectionTest, IpConnectRefusals)
{
    struct Case
    {
        int connectCall;
        int rejectReason;
        bool unattended;
        bool socketError;
        int result;
        int connectResult;
        int stopReason;
    };
    // A failing connect call is mapped to a connect result, 10022 to -1 and 41 to 194, while a
    // controller's reject reason 193 is passed on unchanged. Code 31 also changes the returned
    // result, to 28. The last two rows get no indication at all: the unattended one runs into the
    // timeout result 15 and is the only one to stop with 130, and the other ends on the socket
    // error with 202.
    const Case cases[] = {
        {10022, 0, false, false, 12, -1, 129}, {31, 0, false, false, 28, -3, 129},
        {41, 0, false, false, 12, 194, 129},   {5, 0, false, false, 12, -2, 129},
        {0, 193, false, false, 12, 193, 129},  {0, 0, true, false, 15, 0, 130},
        {0, 0, false, true, 12, 202, 129},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.connectCall * 1000 + c.rejectReason);
        link.ipStops.clear();
        starts.ipConnectResult = c.connectCall;
        starts.rejectReason = c.rejectReason;
        // No row may connect. Without this, the rows whose connect call succeeds and is not
        // rejected would receive an establish.
        starts.establish = false;
        record.unattended = c.unattended;
        link.socketError = c.socketError;
        ConnectResultType result = crNoError;
        EXPECT_EQ(IpConnect(result), c.result);
        EXPECT_EQ(result, c.connectResult);
        EXPECT_EQ(link.ipStops, (std::vector<int>{c.stopReason}));
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
        EXPECT_EQ(g_tcom_state, state_disconnected);
        link.socketError = false;
        // IpConnect selects mode 1 in each pass; this puts the serial mode back.
        Kolm_SetCommunicationMode(0);
    }
    EXPECT_EQ(Kolm_GetSocketError(), 10054);
}

TEST_F(ConnectionTest, IpConnectReleasedBeforeTheRevisionsConnectsOnceMore)
{
    Station({});
    // The hook below answers request 14 itself, and a queued answer would be posted in addition.
    link.answers.erase(14);
    g_revisionRequests = 0;
    link.onSend = [](const Bytes& pdu)
    {
        if (pdu[0] != 14)
            return;
        // The first revision request is met with a release, the second with the revisions. Both
        // fall within one Kolm_Connect, which is why two link starts are expected for a single
        // call.
        if (g_revisionRequests++ == 0)
            velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0);
        else
            PostReply(kRevisions);
    };
    ConnectResultType result = crProtocolError;
    EXPECT_EQ(IpConnect(result), 0);
    EXPECT_EQ(starts.ipConnects.size(), 2u);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
}

TEST_F(ConnectionTest, ReleaseDuringAReadAbortsItAndReportsTheReason)
{
    Station({});
    ASSERT_EQ(SerialConnect(), 0);
    // Puts the library in the middle of an IDB read by hand: connected, the read operation running
    // and the IDB opened for writing. The release must then undo all three.
    global_state = oms_kolm_velk_state_connected;
    global_function = oms_kolm_operation_read;
    global_IDB->DBH_PrepareWriteIDBX(1000);
    velk::PostReleaseInd(g_tcom_hwnd, kolm::Messages().relInd, 0);
    velk::PumpWaitingMessages();
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    EXPECT_NE(global_IDB->GetIDB_State(), CDBH_IDB_Obj::write_Kolm);
    EXPECT_EQ(kolm::g_transferResult, oms_kolm_result_disconnected);
    // Reported exactly once, in contrast to the release of a refused password, which is not
    // reported.
    EXPECT_EQ(g_reports, (std::vector<int>{-1}));
}

TEST_F(ConnectionTest, DisconnectMovesTheStateBackAndGuardsHold)
{
    Kolm_Disconnect(1, 0); // in init: stays
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    EXPECT_EQ(Kolm_SetKolm_Password("x"), 12); // not connected
    Station({});
    ASSERT_EQ(SerialConnect(), 0);
    EXPECT_EQ(SerialConnect(), 11); // already connected
    link.answers[109] = {{110, 0}};
    EXPECT_EQ(Kolm_SetKolm_Password("new"), 0);
    EXPECT_EQ(Sent(109)->size(), 51u);
    // With a local IDB the disconnect leads back to the local state; without one it leads to init,
    // as the IP connect test shows.
    global_state = oms_kolm_velk_state_connected_local_IDB;
    Kolm_Disconnect(1, 0);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    // A disconnect that the program asked for itself is not reported through the callback.
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(ConnectionTest, WaitForTheLinkToDropEndsWhenItDropsOrAfter15Seconds)
{
    std::uint64_t before = GetTickCount64();
    // The call returns 0 whether the link dropped or the time ran out, so only the elapsed time
    // tells the two apart.
    EXPECT_EQ(Kolm_WaitDisconnect(), 0);
    EXPECT_GE(GetTickCount64() - before, 15000u);
    EXPECT_LE(GetTickCount64() - before, 15100u);
    starts.linkDropped = true;
    before = GetTickCount64();
    EXPECT_EQ(Kolm_WaitDisconnect(), 0);
    EXPECT_LE(GetTickCount64() - before, 100u);
}

// The exports run on the thread that called Kolm_Init: one called from another thread is a broken
// contract, raised with its text, and does nothing; its own thread passes the guard.
TEST_F(ConnectionTest, AnExportCalledOffTheInitThreadIsABrokenContract)
{
    const std::string errors = settingsDir + "/velk.err";
    // Without an error file there would be no text to look for below; kind 0 makes a raised error
    // request the quit that is checked.
    ErrorHandlerCreate(0, errors.c_str());
    Station({});
    OMS_kolm_result_type offThread = oms_kolm_result_ok;
    std::thread other([&] { offThread = SerialConnect(); });
    // Joined before anything is read, so the result and the library's state are not looked at
    // while the other thread runs.
    other.join();
    EXPECT_EQ(offThread, oms_kolm_result_undefined);
    EXPECT_TRUE(velk::IsQuitRequested()) << "raised, as every broken contract";
    std::ifstream in(errors, std::ios::binary);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find(std::string("Require failed : ") + kolm::kThreadGuardText), std::string::npos)
        << logged;
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    EXPECT_TRUE(kolm::GuardThread(__LINE__));
    // The base fixture's teardown does not touch the error handler, so the test that created it
    // resets it.
    velk::ResetErrorHandler();
}

TEST_F(ConnectionTest, InitTwiceAndExit)
{
    // SetUp has made the first call. The second does not start the library anew: it leaves the
    // state undefined and the progress callback null.
    Kolm_Init(Progress, Disconnected, Monitor);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_undefined);
    EXPECT_EQ(kolm::Connection().progress, nullptr);
    // Set by hand, because the connect below has to start from init.
    global_state = oms_kolm_velk_state_init;
    Station({});
    ASSERT_EQ(SerialConnect(), 0);
    // Exit is called with the link still up, so it has to stop that link itself, once, besides
    // deleting the IDB and closing the message layer.
    Kolm_Exit();
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_undefined);
    EXPECT_EQ(global_IDB, nullptr);
    EXPECT_EQ(g_tcom_state, state_undefined);
    EXPECT_EQ(link.plsStops, 1);
}

} // namespace
} // namespace kolmtest
