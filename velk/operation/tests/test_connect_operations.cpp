// Connect and disconnect end to end through the real station library: over TCP/IP to the station
// simulator on loopback and over the serial link on a pty, with the real progress dialog and password
// dialog offscreen, the connection dialogs as doubles and the Quil link answered by the test.
#include "link_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/station/aots.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/velk_resources.h"

#include <QMessageBox>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <regex>

namespace
{

using link_test::LinkTest;

// Written with \r\n, so comparisons pass both this text and the box's through Normalised.
const char kTooMany[] = "Could not connect the Velk and the Kolm!\r\n\r\nTo many failed login attempts!";
// Not a box: this is the prompt line inside the password dialog when it is shown again after a
// refused password.
const char kRejected[] = "Connection failed, incorrect password.";

// Every box's text, answered with `answer`.
void NoteBoxes(std::vector<std::string>& texts, int n, int answer = IDOK)
{
    // Prepares n equal answers. Tests expecting one box often ask for two, so that a surplus box
    // is noted and fails the size check.
    velk::ui::NoteMessageBoxes(texts, n, std::vector<int>(static_cast<std::size_t>(n), answer));
}

// The password dialog's prompt line, then `typed` and OK (or Cancel).
void AnswerPassword(std::vector<std::string>& prompts, const std::string& typed, bool cancel = false)
{
    // Each call prepares one dialog, so several calls answer several dialogs in order. The script
    // runs later, so `typed` is copied into it, while `prompts` is held by reference and must
    // outlive the dialog.
    velk::ui::ScriptDialog(
        [&prompts, typed, cancel](velk::ui::CDialog& dialog)
        {
            velk::ui::CWnd* line = dialog.GetDlgItem(velk::resources::IDC_PASSWORD_USER);
            // A line that is absent or hidden is noted as an empty text, which is how a first
            // prompt differs from one after a refusal.
            prompts.push_back(line != nullptr && line->IsWindowVisible() ? line->GetWindowText().GetString()
                                                                         : "");
            dialog.SetDlgItemText(velk::resources::IDC_PASSWORD_EDIT, typed.c_str());
            dialog.ClickDlgButton(cancel ? IDCANCEL : IDOK);
        });
}

// Brings both kinds of line end to \n, so "a\r\nb" and "a\nb" compare equal.
std::string Normalised(std::string text)
{
    return std::regex_replace(text, std::regex("\r\n|\n"), "\n");
}

TEST_F(LinkTest, TheLinkEntriesAreRegisteredOnTheTerminalByModeAndTerminalType)
{
    struct Row
    {
        const char* name;
        DWORD production;
        const char* terminalType;
        std::vector<std::pair<UINT, std::pair<int, bool>>> expected; // footer, (state, enabled)
        std::vector<UINT> absent;
    };
    // A footer appears twice where one entry is tested in two states: 46042 must be enabled in
    // state 1 and disabled in state 3. `absent` lists entries that must not be registered at all,
    // which is different from being disabled.
    const Row rows[] = {
        {"standard, local",
         0,
         "0",
         {{46042, {1, true}}, {46042, {3, false}}, {46141, {3, true}}, {46141, {2, false}}},
         {46040, 46139}},
        {"production, local", 1, "0", {{46040, {2, true}}, {46040, {5, false}}, {46139, {4, true}}}, {}},
        {"production, over IP", 1, "2", {{46042, {1, true}}}, {46040, 46139}},
    };
    for (const Row& row : rows)
    {
        SetProductionMode(row.production);
        setenv("VELK_TERMINAL_TYPE", row.terminalType, 1);
        // The entries are registered when the managers are made, so the mode and the terminal type
        // must be set first and the managers made anew for each row.
        delete COperationManager::Get();
        delete CObjectManager::Get();
        ASSERT_NE(MakeManagers(), nullptr);
        CVelk_Obj* terminal = Terminal();
        // Gives the index of the first entry with this footer, or -1, which the absent rows rely
        // on.
        auto find = [terminal](UINT footer)
        {
            for (int i = 0; i < CVelk_Obj::GetNoOfVelk_Operations(); ++i)
                if (terminal->GetVelk_OperationFooterText(i) == footer)
                    return i;
            return -1;
        };
        for (const auto& [footer, check] : row.expected)
        {
            const int i = find(footer);
            ASSERT_GE(i, 0) << row.name << " " << footer;
            // Whether an entry is enabled is worked out from the state at the time of asking, so
            // the state has to be set before the question.
            SetState(check.first);
            EXPECT_EQ(terminal->IsVelk_OperationEnabled(i), check.second)
                << row.name << " " << footer << " in state " << check.first;
        }
        for (UINT footer : row.absent)
            EXPECT_LT(find(footer), 0) << row.name << " " << footer;
        SetState(1);
    }
}

// ---- Remote over IP ----

TEST_F(LinkTest, OverIpBothLinksComeUpAndNoPasswordReachesAFile)
{
    UseIp();
    record.bscPassword = "Bsc-Pw-4417";
    // Copied after the password was put into the record; the other way round the dialog would hand
    // back a record without it.
    ip_.menuRecord = record;
    // A value that the connect does not write itself, so that leaving it alone can be told from
    // setting it.
    SetRegValue(kPcmKey, "Active", DWORD(7), 0);
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 1);
    CConnectKolm_Operation::Operate(Terminal());
    // The streamed operand is evaluated just when the expectation fails, and then there is a first
    // box to show.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(State(), 3);
    EXPECT_EQ(QuilConnects(), std::vector<std::string>{"Quil Connect(record given)"});
    EXPECT_EQ(Active(), 7u) << "a terminal over IP leaves Active as it was";
    // The operation and its progress dialog must both be gone when Operate returns, or the next
    // connect would find the old ones.
    EXPECT_EQ(CConnectKolm_Operation::Get(), nullptr);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_GE(journal.Count("update"), 1);
    EXPECT_TRUE(g_canShowCancelDlg);
    EXPECT_EQ(ErrFile().find("Bsc-Pw-4417"), std::string::npos);
}

// Both answers leave the key attributes unavailable, but a cancel takes the whole connection down
// while a timeout lets it stand without telling the user.
TEST_F(LinkTest, ACancelledCapabilityReadingDisconnectsAndAFailedOneIsNotShown)
{
    UseIp();
    const std::pair<ServiceResult, int> rows[] = {{srCancel, 1}, {srTimeout, 3}};
    for (const auto& [reading, state] : rows)
    {
        SCOPED_TRACE(reading);
        Drop();
        int reads = 0;
        // The answer is copied under a new name because a structured binding cannot be captured
        // directly in C++17. The counter shows that the reading was really tried.
        linkQuil.readKeyAttribute = [&reads, answer = reading](int, int, unsigned char*, int)
        {
            ++reads;
            return answer;
        };
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 1);
        CConnectKolm_Operation::Operate(Terminal());
        // The prepared box answer was not used, and it is dropped here so that it does not stay
        // for the next row.
        velk::ui::ClearScripts();
        EXPECT_GE(reads, 1);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        // Any state from 3 upwards counts as connected and is folded to 3; everything below is
        // folded to 1.
        EXPECT_EQ(State() >= 3 ? 3 : 1, state);
        EXPECT_EQ(CKolm_Obj::Get()->KeyAttributesAreAvailable(), 0);
    }
}

TEST_F(LinkTest, OverIpARefusedPasswordShowsTheTableTextAndLogsItsReturnCode)
{
    UseIp();
    model.SetConnectRefusal(194);
    record.bscPassword = "Bsc-Pw-4417";
    ip_.menuRecord = record;
    SetRegValue(kPcmKey, "Active", DWORD(5), 0);
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 2);
    // Called for its effect: what the error file holds so far is taken now, so the call after the
    // connect returns the lines of this connect.
    NewErrors();
    CConnectKolm_Operation::Operate(Terminal());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Normalised(boxes[0]), "Could not connect the Remote Velk Over IP to the Kolm due to incorrect "
                                    "password.\nCheck the password.");
    const std::string errors = NewErrors();
    // The box explains the refusal in words, and the return code itself goes to the error file,
    // where the password must not appear.
    EXPECT_NE(errors.find("Return code for RVELK/IP: 194 NACK, Incorrect Password."), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("194"), std::string::npos);
    EXPECT_EQ(errors.find("Bsc-Pw-4417"), std::string::npos);
    EXPECT_EQ(State(), 1);
    // The station link is tried first, and its failure ends the connect before the Quil link is
    // touched.
    EXPECT_TRUE(QuilConnects().empty()) << "no Quil connect after a failed station link";
    EXPECT_EQ(Active(), 5u);
    EXPECT_TRUE(g_canShowCancelDlg);
}

TEST_F(LinkTest, OverIpAClosedPortGivesTheSocketErrorInBothTexts)
{
    UseIp();
    // Read before the old station is dropped, as the port has to be bound again below. The new
    // station asks for port 0, which lets the system choose a free one while the old port is still
    // taken.
    const int port = tcp->Port();
    // The fixture's station moves to another port; the old one stays bound without a listener, so that
    // no listener of a test running beside this one takes it: a connect there is refused.
    auto moved = std::make_unique<station_sim::TcpStation>(model, "127.0.0.1", 0);
    // Frees the old port, without which the bind below would fail.
    tcp.reset();
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    // Closes the socket on every way out of the test, including the early returns that ASSERT
    // makes.
    const struct CloseHolder
    {
        int fd;
        ~CloseHolder() { close(fd); }
    } closeHolder{holder};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Bound but not listening: the port is occupied, and a TCP connect to it is still refused.
    ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    tcp = std::move(moved);
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 2);
    NewErrors();
    CConnectKolm_Operation::Operate(Terminal());
    ASSERT_EQ(boxes.size(), 1u);
    std::smatch shown;
    // The error number differs between platforms, so it is taken from the box and then looked for
    // in the error file instead of being written into the test.
    ASSERT_TRUE(std::regex_match(boxes[0], shown,
                                 std::regex("Operation can't be completed due to Socket Error: (\\d+)\\.")))
        << boxes[0];
    EXPECT_NE(shown[1].str(), "0");
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("Soket Error: " + shown[1].str()), std::string::npos) << errors;
    EXPECT_EQ(State(), 1);
}

TEST_F(LinkTest, AStationNewerThanTheTerminalIsTold)
{
    UseIp();
    model.SetRevisions(55, 1); // 56:0, a revision this terminal does not know
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 2);
    CConnectKolm_Operation::Operate(Terminal());
    // The older terminal is a warning and no failure: one box appears and the connection still
    // reaches state 3.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "The Velk revision is older than the Kolm!");
    EXPECT_EQ(State(), 3);
    EXPECT_TRUE(g_canShowCancelDlg);
}

// The last two rows break off after the station link is up, so state 1 at the end means that it
// was taken down again.
TEST_F(LinkTest, ACancelAtEachPointLeavesNothingConnected)
{
    UseIp();
    struct Row
    {
        const char* name;
        int dialogAnswer;
        std::vector<ServiceResult> quil;
    };
    const Row rows[] = {
        {"IP dialog cancelled", IDCANCEL, {}},
        {"Quil link cancelled", IDOK, {srCancel}},
        {"Quil link failed", IDOK, {srError}},
    };
    for (const Row& row : rows)
    {
        Drop();
        ip_.answer = row.dialogAnswer;
        linkQuil.answers = row.quil;
        // Emptied after Drop, so that the updates counted below belong to this row's connect
        // alone.
        journal.calls.clear();
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 2);
        CConnectKolm_Operation::Operate(Terminal());
        velk::ui::ClearScripts();
        EXPECT_EQ(State(), 1) << row.name;
        EXPECT_EQ(linkQuil.quilState, dstDisconnected) << row.name;
        EXPECT_EQ(CConnectKolm_Operation::Get(), nullptr) << row.name;
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr) << row.name;
        if (row.dialogAnswer == IDCANCEL)
        {
            EXPECT_EQ(journal.Count("update"), 0) << row.name << ": no refresh after a cancelled dialog";
        }
        // True for the srError row only: a cancel, in the dialog or on the Quil link, is the
        // user's own choice and shows no box. The test for an empty list keeps the first row from
        // reading an element that is not there.
        const bool failed = !row.quil.empty() && row.quil[0] != srCancel;
        ASSERT_EQ(boxes.size(), failed ? 1u : 0u) << row.name;
        if (failed)
        {
            EXPECT_EQ(
                Normalised(boxes[0]),
                "Could not connect the Velk and the Kolm!\n\n" +
                    std::string(
                        g_serviceResultTypeConvTableObj.ID_ToText(srError, CT_PLAIN_LOOKUP).GetString()));
        }
    }
}

TEST_F(LinkTest, AutomationConnectChecksItsBlockAndUpperCasesThePassword)
{
    UseIp();
    std::vector<std::string> seen;
    ip_.seen = &seen;
    g_visualMode = 0;
    VelkConnectRun block;
    block.connection = record;
    block.connection.bscPassword = "abc123x";
    // Both outputs start at -1, so a call that leaves them unwritten cannot pass for a success.
    int result = -1;
    int connectResult = -1;
    EXPECT_TRUE(CConnectKolm_Operation::Operate(Terminal(), &block, &result, 0, &connectResult));
    EXPECT_EQ(result, srOK);
    EXPECT_EQ(connectResult, crNoError);
    EXPECT_EQ(State(), 3);
    // The order matters: the password "abc123x" is already in capitals when the values are
    // checked, and the confirmation follows without a window.
    EXPECT_EQ(seen, (std::vector<std::string>{"checked password ABC123X", "confirmed without a window"}));
    Drop();

    // Refused values without a window: nothing connects.
    seen.clear();
    ip_.macroAccepted = false;
    EXPECT_FALSE(CConnectKolm_Operation::Operate(Terminal(), &block, &result, 0, &connectResult));
    EXPECT_EQ(result, srIllegalValue);
    EXPECT_EQ(State(), 1);
    // The refused values stop after the check: the confirmation step is missing from the list, and
    // no link is tried.
    EXPECT_EQ(seen, (std::vector<std::string>{"checked password ABC123X"}));
}

// ---- Disconnect ----

TEST_F(LinkTest, DisconnectTakesBothLinksDownAndTellsAQuilLinkAlreadyGone)
{
    UseIp();
    for (bool quilUp : {true, false})
    {
        Drop();
        ConnectResultType outcome = crProtocolError;
        // Connects through the application object, without the operation and its dialogs, since
        // just the disconnect is under test.
        ASSERT_EQ(CObjectManager::GetApp()->ConnectKolm(&record, outcome, 0), srOK);
        // Set by hand after the connect; the second run stands for a Quil link that went down
        // before the user asked to disconnect.
        linkQuil.quilState = quilUp ? dstConnected : dstDisconnected;
        frame.titles.clear();
        frame.states.clear();
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 2);
        CDisconnectKolm_Operation::Operate(Terminal());
        velk::ui::ClearScripts();
        EXPECT_EQ(State(), 1) << quilUp;
        if (quilUp)
        {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(frame.titles, std::vector<std::string>{""});
        }
        else
        {
            EXPECT_EQ(boxes, std::vector<std::string>{"Could not disconnect the Velk from the Kolm"});
            // With the Quil link already gone the frame keeps its title, but the station link is
            // still taken down and the state text reset, as in the normal run.
            EXPECT_TRUE(frame.titles.empty()) << "the title stays";
        }
        EXPECT_EQ(frame.states, std::vector<std::string>{"0 "});
    }
}

// ---- The warning before a disconnect ----

void StopThroughObject(void* handle)
{
    // The handle is an array whose first element is the object that runs the monitor. The object
    // is taken from there, and the whole handle is passed on to name the request to stop.
    static_cast<CBaseObject*>(static_cast<void**>(handle)[0])->StopMonitor(handle);
}

// A connected station with one TRX and its managed objects; the Quil link up.
class DisconnectWarningTest : public operation_test::OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 5);
        SetCabinetType(12);
        // Makes the managed objects again for the cabinet type just set, so it has to follow that
        // call and precede any use of GetAOTS_Obj.
        RemakeObjects();
        // The tests use the returned object without looking at it, so a station built wrongly must
        // stop here.
        ASSERT_NE(CObjectManager::Get()->GetAOTS_Obj(0, 3), nullptr);
        quil.scriptMonitors = true;
        quil.quilState = dstConnected;
    }
    CVelk_Obj* Terminal() { return CObjectManager::Get()->GetVelkObj(); }
    // The handle of the monitor request: the fixture's, so that it outlives any early end of a test.
    void* request[1] = {nullptr};
    bool QuilDisconnected() const
    {
        // Matches calls that begin with the word, whatever arguments follow, such as
        // "Disconnect(0)".
        return std::any_of(quil.calls.begin(), quil.calls.end(),
                           [](const std::string& c) { return c.rfind("Disconnect", 0) == 0; });
    }
};

TEST_F(DisconnectWarningTest, WhatTheDisconnectUndoesIsToldAndRunningMonitorsMayCancel)
{
    CObjectManager* objects = CObjectManager::Get();
    // Each of these two settings adds its own sentence to the warning, after the one about the
    // monitors.
    objects->GetAOTS_Obj(0, 3)->SetMeasReportStatus(1);
    objects->GetAOTS_Obj(0, 5)->SetStatus(1);
    const std::string reports = "Measurement reports will be set to on!\r\n";
    const std::string ssqiu = "SSQIU will be set to on!";

    // Two monitors running: OK or Cancel, and Cancel leaves everything as it was.
    CBaseObject* station = objects->GetKolmObj();
    // Must be filled in before the monitor starts, because StopThroughObject reads the object from
    // this slot.
    request[0] = station;
    CArray<CString*> names;
    names.Add(new CString("MO State"));
    names.Add(new CString("BTS State"));
    station->StartEventMon(request, names, StopThroughObject, nullptr);
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        delete names[i];
    // The number is remembered instead of assumed, so that the cancelled disconnect can be shown
    // to have stopped none of them.
    const int running = CBaseObject::NoOfMonitors();
    ASSERT_GT(running, 1);
    quil.calls.clear();
    AnswerBoxes({IDCANCEL});
    CDisconnectKolm_Operation::Operate(Terminal());
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"All running monitors will be stopped!\r\n" + reports + ssqiu});
    EXPECT_EQ(CBaseObject::NoOfMonitors(), running);
    EXPECT_FALSE(QuilDisconnected());
    EXPECT_EQ(quil.quilState, dstConnected);

    // OK: the monitors go with the links.
    boxes.clear();
    AnswerBoxes({IDOK});
    CDisconnectKolm_Operation::Operate(Terminal());
    velk::ui::ClearScripts();
    // Asks for at least one box, as the warning's text and its effects are what count here.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "All running monitors will be stopped!\r\n" + reports + ssqiu);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    EXPECT_TRUE(QuilDisconnected());
}

TEST_F(DisconnectWarningTest, ReportsSwitchedOffAreToldAndTheDisconnectGoesOn)
{
    CObjectManager::Get()->GetAOTS_Obj(0, 3)->SetMeasReportStatus(1);
    quil.calls.clear();
    // The box is answered with Cancel on purpose: with no monitor running the answer must make no
    // difference, and the Quil link is taken down anyway.
    AnswerBoxes({IDCANCEL});
    CDisconnectKolm_Operation::Operate(Terminal());
    velk::ui::ClearScripts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0], "Measurement reports will be set to on!\r\n") << "told, not asked";
    EXPECT_TRUE(QuilDisconnected());
}

// ---- The serial line ----

TEST_F(LinkTest, LocalPasswordLoopGivesUpAfterTheFourthRejection)
{
    model.SetPassword("Stn-Pw-7731");
    model.SetCapabilities({66}); // the station verifies the password
    UseSerial(0);
    SetRegValue(kPcmKey, "Active", DWORD(5), 0);
    std::vector<std::string> prompts;
    for (const char* wrong : {"Bad-1", "Bad-2", "Bad-3"})
        AnswerPassword(prompts, wrong);
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 1);
    const auto started = std::chrono::steady_clock::now();
    CConnectKolm_Operation::Operate(Terminal());
    // Three dialogs for three wrong passwords: the first has no rejection line, the next two have
    // it, and the last rejection leads to the box instead of another dialog.
    EXPECT_EQ(prompts, (std::vector<std::string>{"", kRejected, kRejected}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Normalised(boxes[0]), Normalised(kTooMany));
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Terminal()->GetKolm_Password(), "") << "a failed station link forgets the password";
    // All three prepared dialogs and the box were used, so the loop did not stop early.
    EXPECT_EQ(velk::ui::PendingScripts(), 0);
    // Measured on the real clock, so this test takes at least a second to run.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000)) << "the pause";
    EXPECT_EQ(Active(), 5u) << "Active restored";
    for (const char* secret : {"Bad-1", "Bad-2", "Bad-3", "Stn-Pw-7731"})
        EXPECT_EQ(ErrFile().find(secret), std::string::npos) << secret;
}

TEST_F(LinkTest, LocalPasswordEnteredConnectsAndACancelledOneConnectsNothing)
{
    model.SetPassword("Stn-Pw-7731");
    model.SetCapabilities({66});
    UseSerial(0);
    std::vector<std::string> prompts;
    AnswerPassword(prompts, "Bad-1");
    AnswerPassword(prompts, "Stn-Pw-7731");
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 1);
    CConnectKolm_Operation::Operate(Terminal());
    // Drops the box answer that a successful connect did not need, before the second half prepares
    // its own.
    velk::ui::ClearScripts();
    EXPECT_EQ(prompts, (std::vector<std::string>{"", kRejected}));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(State(), 3);
    // A local connect that succeeds leaves Active at 0, while the failed one in the test above
    // puts the old value back.
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(QuilConnects(), std::vector<std::string>{"Quil Connect(63,0,0,0)"});

    Drop();
    // Cleared so that the second connect has to ask again and does not go on with the password
    // accepted a moment ago.
    Terminal()->SetKolm_Password("");
    prompts.clear();
    AnswerPassword(prompts, "", true);
    NoteBoxes(boxes, 1);
    CConnectKolm_Operation::Operate(Terminal());
    velk::ui::ClearScripts();
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(boxes.empty()) << "a cancel shows no text";
    EXPECT_EQ(State(), 1);
    EXPECT_TRUE(QuilConnects().empty());
}

TEST_F(LinkTest, TheIncreasedSpeedSwitchesBothLinksOnlyWithTheCapability)
{
    struct Row
    {
        const char* name;
        std::vector<std::uint8_t> capabilities;
        std::vector<std::string> calls;
    };
    // The registry asks for the increased speed in both rows. Without the capability there is one
    // plain connect; with it the Quil link comes up, is taken down and is connected again, the
    // last two arguments going from 0,1 to 1,0.
    const Row rows[] = {
        {"without capability 27", {}, {"Quil Connect(63,0,0,0)"}},
        {"with capability 27", {27}, {"Quil Connect(63,0,0,1)", "Disconnect(0)", "Quil Connect(63,0,1,0)"}},
    };
    UseSerial(0);
    SetRegValue(kSerialKey, "Increased transmission speed", DWORD(1), 0);
    for (const Row& row : rows)
    {
        // Set before the connect, because the terminal learns the station's capabilities while
        // connecting.
        model.SetCapabilities(row.capabilities);
        Drop();
        CConnectKolm_Operation::Operate(Terminal());
        EXPECT_EQ(QuilConnects(), row.calls) << row.name;
        EXPECT_EQ(State(), 3) << row.name;
    }
}

// The serial layer carries no PCM link yet, so the remote terminal's station link fails after the
// dialog, with Active 1 while it is tried and put back afterwards.
TEST_F(LinkTest, RemoteOverPcmAsksTheTeiAndSetsActiveWhileItConnects)
{
    UseSerial(1);
    SetRegValue(kPcmKey, "Active", DWORD(0), 0);
    std::vector<std::string> seen;
    tei_.seen = &seen;
    tei_.tei = 62;
    tei_.timeslot = 5;
    std::vector<std::string> boxes;
    // A value Active does not take in this test, so that a box that never appeared would show up
    // as 99.
    DWORD activeMeanwhile = 99;
    // Scripted by hand instead of through NoteBoxes, because Active has to be read while the box
    // is open: it is still 1 then and is put back to 0 after the box closes.
    velk::ui::ScriptMessageBox(
        [&](QMessageBox& box) -> std::optional<int>
        {
            boxes.push_back(box.text().toStdString());
            activeMeanwhile = Active();
            return IDOK;
        });
    CConnectKolm_Operation::Operate(Terminal());
    EXPECT_EQ(seen, (std::vector<std::string>{"made 62,0", "shown"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Normalised(boxes[0]), "Could not connect the Velk and the Kolm!\n\nError");
    EXPECT_EQ(activeMeanwhile, 1u);
    EXPECT_EQ(Active(), 0u);
    // The numbers chosen in the dialog stay with the terminal, although the connect itself failed.
    EXPECT_EQ(Terminal()->GetTEI(), 62);
    EXPECT_EQ(Terminal()->GetTimeslot(), 5);
    EXPECT_EQ(State(), 1);
    EXPECT_TRUE(QuilConnects().empty());

    // A cancelled dialog connects nothing and leaves Active.
    tei_.answer = IDCANCEL;
    // Emptied so that the list compared below shows the cancelled run alone; the dialog is made
    // with the same numbers as before.
    seen.clear();
    CConnectKolm_Operation::Operate(Terminal());
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Active(), 0u);
    EXPECT_EQ(seen, (std::vector<std::string>{"made 62,0", "shown"}));

    // Automation without a window: a TEI of 64 fails the check, result 10.
    g_visualMode = 0;
    VelkConnectRun block;
    block.tei = "64";
    block.timeslot = "5";
    int result = -1;
    seen.clear();
    EXPECT_FALSE(CConnectKolm_Operation::Operate(Terminal(), &block, &result, 0, nullptr));
    EXPECT_EQ(result, srIllegalValue);
    // "shown" is missing here, so the dialog object was made to check the values and no window was
    // opened for it.
    EXPECT_EQ(seen, (std::vector<std::string>{"made 64,5"})) << "checked without a window";
    EXPECT_EQ(State(), 1);
}

} // namespace
