// The session and the client on a fake link, with a recording dialect: what goes out on link 1 is
// kept byte for byte, a test answers with lines posted to the hidden window as the link would post
// them, and the dialect notes every operation it is handed. Time is a virtual clock, so a wait of two
// minutes runs in a moment and the time a wait took shows what ended it.
#pragma once

#include "general/error_handler.h"
#include "general/link_ind_blocks.h"
#include "general/trace.h"
#include "platform/core/clock.h"
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"
#include "quil_client/quil_client.h"
#include "quil_client/internal/quil_com.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quiltest
{

// One data unit sent on a link, its bytes exactly.
struct Sent
{
    // True when the unit left through the TCP/IP send, false when it left through the serial one.
    bool ip;
    int link;
    std::string bytes;
};

// The script and the log of both fake transports. A test sets the result fields and answers before
// it drives the client; the lambdas of FakeSeam return those results and fill in the counters and
// lists. The fixture owns one per test, so nothing carries over to the next.
struct FakeLink
{
    // Units are kept in sending order, and a send that is made to fail is kept too.
    std::vector<Sent> sent;
    // Lines posted back on link 1 when a command holding the key is sent; each entry answers once.
    std::vector<std::pair<std::string, std::vector<std::string>>> answers;
    // Every other command is completed with "C:Ok" (a hardware reset excepted), as a server would.
    bool completeTheRest = false;
    // Takes effect only when startResult is nonzero, since a refused start posts no establish.
    bool establishOnStart = true;
    // The TCP/IP link's confirmation of a removal of link 1, this long after the stop (ms; -1: none).
    int removalConfirmMs = -1;
    // Zero makes the start fail, as it does for the send and stop results below; ipConnectResult
    // goes the other way, with 0 as its success.
    int startResult = 1;
    int sendResult = 1;
    int plsStopResult = 1;
    int ipStopResult = 1;
    int ipConnectResult = 0;
    int velkType = 0;
    std::vector<std::vector<long>> starts; // the three link parameters of each start
    int plsStops = 0;
    std::vector<int> ipStops; // reasons
    int ipConnects = 0;
    // Lets a test check which thread the client sent from.
    DWORD lastSendThread = 0;
};

// The seam's lambdas capture nothing and find the running test's link here. They dereference it
// unchecked, so it has to be set for as long as the client may call the seam.
inline FakeLink* g_link = nullptr;

inline std::string Text(const CString& text)
{
    return text.str();
}

// Needs the hidden window, so call it only after Init. The length comes from the string and not
// from a terminator, so NULs inside the line are delivered as well.
inline void PostLine(const std::string& line, int link = 1)
{
    velk::PostDataInd(CQuil_Com::m_hWnd, CQuil_Com::m_udataIndMsg, static_cast<std::uint32_t>(link),
                      reinterpret_cast<const unsigned char*>(line.data()), line.size());
}

inline void PostEstablish(int link = 1)
{
    velk::PostEstablishInd(CQuil_Com::m_hWnd, CQuil_Com::m_estIndMsg, static_cast<std::uint32_t>(link));
}

inline void PostRelease(int link = 1)
{
    velk::PostReleaseInd(CQuil_Com::m_hWnd, CQuil_Com::m_relIndMsg, static_cast<std::uint32_t>(link));
}

inline void PostRemoval(int reason, int link = 1)
{
    velk::PostInfoInd(CQuil_Com::m_hWnd, CQuil_Com::m_infoIndMsg, static_cast<std::uint32_t>(link),
                      velk::kInfoRemovalRequested, static_cast<std::uint32_t>(reason));
}

// Runs `action` `ms` into whatever wait comes next, on the calling thread.
inline std::function<void()> g_action;
// There is one slot for the action: a second call before the first has run replaces it, and
// whichever timer fires first then runs the newer action.
inline void During(UINT ms, std::function<void()> action)
{
    g_action = std::move(action);
    // With no window and id 0 the system picks the timer's id, which only the callback learns. The
    // callback has to be a plain function, so the action reaches it through g_action instead of a
    // capture.
    SetTimer(nullptr, 0, ms,
             [](HWND, UINT, UINT_PTR id, DWORD)
             {
                 // Timers repeat until killed. Killing it first also keeps it from firing again
                 // while the action itself pumps messages.
                 KillTimer(nullptr, id);
                 // The action is moved to a local before it runs, so it may call During itself to
                 // arm the next step without overwriting the function being executed.
                 if (auto action = std::move(g_action))
                     action();
             });
}

// Both transports end here. The unit is recorded, a scripted failure returns at once with no
// reply, then the first matching answer is posted, and only without a match does the general
// completion apply.
inline int FakeSend(bool ip, int link, unsigned short length, const char* data)
{
    g_link->sent.push_back({ip, link, std::string(data, length)});
    g_link->lastSendThread = GetCurrentThreadId();
    if (g_link->sendResult == 0)
        return 0;
    // The last byte is left out of the matching. The length check matters: for an empty unit,
    // length - 1 would turn into a huge size.
    const std::string command(data, length > 0 ? length - 1 : 0);
    // The first entry in list order whose key occurs anywhere in the command wins, so a specific
    // key must stand before a shorter one it contains.
    for (auto it = g_link->answers.begin(); it != g_link->answers.end(); ++it)
    {
        if (command.find(it->first) == std::string::npos)
            continue;
        // The replies go to link 1, whichever link the command went out on.
        for (const std::string& line : it->second)
            PostLine(line);
        // Used up, so the same command sent again falls through to the next matching entry.
        // Erasing invalidates the iterator, hence the replies are posted before it and the
        // function returns right after.
        g_link->answers.erase(it);
        return g_link->sendResult;
    }
    // Reached only when no scripted answer matched, so a command never gets both a scripted reply
    // and this one.
    if (g_link->completeTheRest && command.find("HARDWARE RESET") == std::string::npos)
        PostLine("C:Ok\r\n");
    return g_link->sendResult;
}

// The lambdas read g_link at the moment of each call, so a test can change results or answers
// after the seam is installed, even between two commands.
inline velk::LinkSeam FakeSeam()
{
    velk::LinkSeam seam;
    seam.plsStartLink =
        [](HWND window, int link, UINT establishMsg, UINT, UINT, unsigned int p1, unsigned int p2, int p3)
    {
        // Noted before the result is looked at, so refused starts count as well.
        g_link->starts.push_back({static_cast<long>(p1), static_cast<long>(p2), static_cast<long>(p3)});
        if (g_link->startResult != 0 && g_link->establishOnStart)
            velk::PostEstablishInd(window, establishMsg, static_cast<std::uint32_t>(link));
        return g_link->startResult;
    };
    seam.plsSendUdata = [](HWND, int link, unsigned short length, char* data)
    { return FakeSend(false, link, length, data); };
    seam.plsStopLink = [](HWND, int)
    {
        ++g_link->plsStops;
        return g_link->plsStopResult;
    };
    seam.ipConnect = [](HWND, int, UINT, UINT, UINT, UINT, RVELKIP_Connection*, int)
    {
        // Posts no establish, unlike the serial start above.
        ++g_link->ipConnects;
        return g_link->ipConnectResult;
    };
    seam.ipSendDataPacket = [](int link, unsigned short length, char* data)
    { return FakeSend(true, link, length, data); };
    seam.ipStopLink = [](unsigned char reason, int)
    {
        g_link->ipStops.push_back(reason);
        // The confirmation is armed through During and takes its single slot, so it replaces an
        // action the test had pending there. A delay of 0 still confirms; only a negative one
        // leaves the stop unanswered.
        if (g_link->ipStopResult != 0 && g_link->removalConfirmMs >= 0)
            During(static_cast<UINT>(g_link->removalConfirmMs), [] { PostLine("C:OK"); });
        return g_link->ipStopResult;
    };
    seam.checkVelkType = [] { return g_link->velkType; };
    return seam;
}

// What the recording dialect was asked: the operation, its command as the client built it (NULs
// counted) and, where there is one, the second text it was given.
struct Call
{
    std::string operation;
    std::string command;
    std::string extra;
};

// Kept apart from the dialect objects, so the calls and counts outlive any dialect the client
// destroys, and a test can script results before a dialect exists.
struct Recorder
{
    std::vector<Call> calls;
    // The results of an operation's next calls, in order; 0 once they are used up.
    std::map<std::string, std::deque<int>> results;
    // What the monitor-list and log reads hand back, in order.
    std::deque<std::string> monitorLists;
    std::string logDir;
    std::vector<std::string> parsed; // the texts HandleUdataMessage got
    std::vector<int> made;           // the dialect number of each object made
    int destroyed = 0;
};

// The recording dialect's constructor and destructor both write through this, so it must stay set
// for as long as such an object can be made or destroyed.
inline Recorder* g_recorder = nullptr;

// Each operation goes through Note, which logs it and picks its result. Output parameters stay as
// the caller passed them, except in GetMonitorList, ReadREAdditionalLog and GetLogDir, which fill
// in a text.
class CRecordingDialect final : public CQuil_Com
{
public:
    explicit CRecordingDialect(int dialect) { g_recorder->made.push_back(dialect); }
    ~CRecordingDialect() override { ++g_recorder->destroyed; }

    ServiceResult AddMonitor(void*, void*, const CString& name, const CString& command,
                             const CString& unit) override
    {
        return Note("AddMonitor", command, name + "|" + unit);
    }
    void RemoveAllMonitors() override { Note("RemoveAllMonitors", ""); }
    void RemoveMonitor(void*) override { Note("RemoveMonitor", ""); }
    ServiceResult DisableMeasurementReports(const CString& c) override
    {
        return Note("DisableMeasurementReports", c);
    }
    ServiceResult EnableMeasurementReports(const CString& c) override
    {
        return Note("EnableMeasurementReports", c);
    }
    ServiceResult DisableSSQIU(const CString& c) override { return Note("DisableSSQIU", c); }
    ServiceResult EnableSSQIU(const CString& c) override { return Note("EnableSSQIU", c); }
    ServiceResult GetMonitorList(const CString& c, CString& list) override
    {
        // With no list left the caller's text is untouched. The result is scripted separately, so
        // a list can be handed back together with an error.
        if (!g_recorder->monitorLists.empty())
        {
            list = g_recorder->monitorLists.front();
            g_recorder->monitorLists.pop_front();
        }
        return Note("GetMonitorList", c);
    }
    ServiceResult GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>&) override
    {
        std::string commands;
        // Every command is closed by a bar, so entries with commands A and B are noted as "A|B|",
        // and an empty array as an empty text.
        for (const FaultMonitorStruct& e : entries)
            commands += Text(e.command) + "|";
        return Note("GetFaultyRUs", CString(commands));
    }
    ServiceResult GetMonitorValue(const CString& c, const CString& name, const CString& unit,
                                  CString&) override
    {
        return Note("GetMonitorValue", c, name + "|" + unit);
    }
    void NoMore() override { Note("NoMore", ""); }
    ServiceResult ReadKolm_Log(const CString& c, CString&, QuilProgressFunction) override
    {
        return Note("ReadKolm_Log", c);
    }
    ServiceResult ReadRE_Log(const CString& c, CString&, QuilProgressFunction) override
    {
        return Note("ReadRE_Log", c);
    }
    ServiceResult ReadPostMortemLog(const CString& c, CString&, QuilProgressFunction) override
    {
        return Note("ReadPostMortemLog", c);
    }
    ServiceResult ReadREAdditionalLog(const CString& c, CString& log, QuilProgressFunction) override
    {
        // The command is echoed in the text, so a log put together from several reads shows which
        // read gave which part and in what order.
        log = "part of " + c;
        return Note("ReadREAdditionalLog", c);
    }
    ServiceResult ReadListLoadModuleContainersLog(const CString& c, CString&, QuilProgressFunction) override
    {
        return Note("ReadListLoadModuleContainersLog", c);
    }
    ServiceResult ReadCompressedKolm_Log(const CString& c, const CString& extra, CString&,
                                         QuilProgressFunction) override
    {
        return Note("ReadCompressedKolm_Log", c, extra);
    }
    ServiceResult GetLogDir(const CString& c, CString& text, QuilProgressFunction) override
    {
        text = g_recorder->logDir.c_str();
        return Note("GetLogDir", c);
    }
    ServiceResult ReadDXL(const CString& c, unsigned char*, int) override { return Note("ReadDXL", c); }
    ServiceResult SetLocalRemoteMode(const CString& c) override
    {
        // Only the note is wanted here: a result scripted for this operation is taken off its
        // queue but not returned, as the base's result is what the caller gets.
        Note("SetLocalRemoteMode", c);
        return CQuil_Com::SetLocalRemoteMode(c); // the button goes out and waits as the base says
    }
    ServiceResult GetAISGDevInfo(const CString& c, ALD_DevInfo&, CString&) override
    {
        return Note("GetAISGDevInfo", c);
    }
    ServiceResult GetAlarmStatus(const CString& c, CString&, CString&) override
    {
        return Note("GetAlarmStatus", c);
    }
    ServiceResult GetAISGDevData(const CString& c, ALD_DevData&, CString&) override
    {
        return Note("GetAISGDevData", c);
    }
    ServiceResult SetAISGDevData(const CString& c, CString&) override { return Note("SetAISGDevData", c); }
    ServiceResult ALD_Calibrate(const CString& c, CString&) override { return Note("ALD_Calibrate", c); }
    ServiceResult SetTilt(const CString& c, CString&) override { return Note("SetTilt", c); }
    ServiceResult GetTilt(const CString& c, int&, CString&) override { return Note("GetTilt", c); }
    ServiceResult GetSfpInfo(const CString& c, CString&, CString&) override { return Note("GetSfpInfo", c); }
    ServiceResult AisgResetSoftware(const CString& c, CString&) override
    {
        return Note("AisgResetSoftware", c);
    }
    ServiceResult AisgSelfTest(const CString& c, CString&) override { return Note("AisgSelfTest", c); }
    ServiceResult GetEfuse(const CString& c, CString&, CString&) override { return Note("GetEfuse", c); }
    ServiceResult SetEfuseSettings(const CString& c, CString&) override
    {
        return Note("SetEfuseSettings", c);
    }
    ServiceResult GetEfuseSettings(const CString& c, EfuseStatus_data&, CString&) override
    {
        return Note("GetEfuseSettings", c);
    }
    ServiceResult SetSUAdminState(const CString& c, CString&) override { return Note("SetSUAdminState", c); }
    ServiceResult GetSUAdminState(const CString& c, CString&, CString&) override
    {
        return Note("GetSUAdminState", c);
    }
    ServiceResult GetConnectedALDs(const CString& c, Kolm_ALD_DependencyWay&, CString&) override
    {
        return Note("GetConnectedALDs", c);
    }
    ServiceResult ClearActiveAlarms(const CString& c, CString&) override
    {
        return Note("ClearActiveAlarms", c);
    }
    // Completions end the request, errors fail it; everything else only is noted.
    void HandleUdataMessage(unsigned short, const CString& text) override
    {
        g_recorder->parsed.push_back(Text(text));
        // Only the first two characters decide. "C:Ok\r\n" sets srOK, while "OK\r\n", the usual
        // INIT answer, matches neither prefix and leaves m_currentResult as it was.
        if (text.Left(2) == "C:")
            m_currentResult = srOK;
        else if (text.Left(2) == "E:")
            m_currentResult = srError;
    }

private:
    static ServiceResult Note(const char* operation, const CString& command, const CString& extra = CString())
    {
        g_recorder->calls.push_back({operation, Text(command), Text(extra)});
        // Looking up an operation nobody scripted creates an empty queue, which means srOK. With
        // {srError} queued for SetTilt, its first call fails and the second succeeds.
        auto& queue = g_recorder->results[operation];
        if (queue.empty())
            return srOK;
        const int result = queue.front();
        queue.pop_front();
        return static_cast<ServiceResult>(result);
    }
};

// The callbacks the session was given, and what they heard.
inline std::vector<int> g_releases;
inline std::vector<std::string> g_wizardTexts;

// Gives every test a fresh client on the virtual clock, with its own settings directory, fake link
// and recorder. Derived fixtures call this SetUp first and this TearDown last, since their own
// steps rely on what it prepares.
class QuilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The virtual clock goes in before anything else and is taken out last, so that setup and
        // teardown run on it too.
        scoped = std::make_unique<velk::CScopedClock>(clock);
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char name[] = "/tmp/velk-quil-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        // The settings directories are redirected before the store is reset and before Init, so a
        // test works on its own empty directories and not on the user's settings.
        setenv("VELK_CONFIG_DIR", (dir + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (dir + "/machine").c_str(), 1);
        // Mode 0700 because a runtime directory must be accessible to its owner alone.
        mkdir((dir + "/runtime").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (dir + "/runtime").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetMessageCore();
        velk::ResetErrorHandler();
        errPath = dir + "/velk.err";
        ErrorHandlerCreate(0, errPath.c_str());
        // Set before the dialect makers and the seam are installed, as both work through these
        // pointers.
        g_link = &link;
        g_recorder = &recorder;
        g_releases.clear();
        g_wizardTexts.clear();
        ResetQuilClientModule();
        // Each maker passes its own number, so Recorder::made shows which dialect the client
        // chose.
        CQuil_Com::SetDialectMaker(0, []() -> CQuil_Com* { return new CRecordingDialect(0); });
        CQuil_Com::SetDialectMaker(1, []() -> CQuil_Com* { return new CRecordingDialect(1); });
        // Runs once the store points at the temporary directory and before Init, so settings
        // written here are in place when Init reads them.
        BeforeInit();
        quil::SetLinkSeam(FakeSeam());
        ASSERT_EQ(g_Quil_Client.Init(
                      nullptr, [](int reason) { g_releases.push_back(reason); }, nullptr),
                  srOK);
        ASSERT_NE(CQuil_Com::m_hWnd, nullptr);
        // The baseline is taken after Init; a test that compares the count with it later sees
        // blocks that were not freed.
        blocksAtStart = velk::GlobalBlockCount();
    }

    // The client is reset while g_link and g_recorder are still set, because a dialect destroyed
    // on the way counts itself through the recorder. The directory goes only after the settings
    // store has been reset.
    void TearDown() override
    {
        ResetQuilClientModule();
        CQuil_Com::SetDialectMaker(0, nullptr);
        CQuil_Com::SetDialectMaker(1, nullptr);
        velk::ResetMessageCore();
        velk::ResetErrorHandler();
        // Drops an action whose timer never fired, along with whatever it captured from this test.
        g_action = nullptr;
        g_link = nullptr;
        g_recorder = nullptr;
        velk::ResetSettingsStore();
        std::filesystem::remove_all(dir);
        scoped.reset();
    }

    // Settings a test wants read at Init.
    virtual void BeforeInit() {}

    // A handshake on the fake link: INIT answered as given, the probe with "C:Ok" (the new dialect).
    ServiceResult ConnectSerial(const char* initAnswer = "OK\r\n", const char* probeAnswer = "C:Ok\r\n")
    {
        // Replaces any answers the test had set, so script further ones after connecting. An entry
        // the handshake did not use stays in the list and can still answer a later command.
        link.answers = {{"SELF:PLS>INIT", {initAnswer}}, {"mon_all on", {probeAnswer}}};
        const ServiceResult result = g_Quil_Client.Connect(63, 0, 2, 0, 0);
        // The handshake's own traffic is dropped, so a test sees only what it causes itself. The
        // starts and the dialects made are kept, for tests that check the connection.
        link.sent.clear();
        recorder.calls.clear();
        return result;
    }

    ServiceResult ConnectIp(const char* initAnswer = "OK\r\n", const char* probeAnswer = "C:Ok\r\n")
    {
        // The mode has to be chosen before Connect. The connection record can stay null, as the
        // fake ipConnect never looks at it.
        g_Quil_Client.SetCommunicationMode(1);
        link.answers = {{"SELF:PLS>INIT", {initAnswer}}, {"mon_all on", {probeAnswer}}};
        RVELKIP_Connection* record = nullptr;
        const ServiceResult result = g_Quil_Client.Connect(record);
        link.sent.clear();
        recorder.calls.clear();
        return result;
    }

    // Reads the file anew at each call, so it shows what has been logged up to now; a file that
    // cannot be opened gives an empty text.
    std::string ErrorFile() const
    {
        std::ifstream in(errPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Logged(const std::string& text) const { return ErrorFile().find(text) != std::string::npos; }

    // Leaves out the transport and the link number; look at link.sent when those matter.
    std::vector<std::string> SentBytes() const
    {
        std::vector<std::string> out;
        for (const Sent& s : link.sent)
            out.push_back(s.bytes);
        return out;
    }

    // Declared before the scope that refers to it: members are destroyed in reverse order, so the
    // clock outlives the scope even if TearDown did not reset it.
    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
    FakeLink link;
    Recorder recorder;
    std::string dir;
    std::string errPath;
    std::size_t blocksAtStart = 0;
};

// A text with its NULs shown, for messages.
inline std::string Shown(const std::string& bytes)
{
    // Only NUL, CR and LF are rewritten, each as a backslash and a letter or digit, so the six
    // bytes of "C:Ok\r\n" come out as eight visible characters.
    std::string out;
    for (char c : bytes)
        out += c == '\0'   ? std::string("\\0")
               : c == '\r' ? std::string("\\r")
               : c == '\n' ? std::string("\\n")
                           : std::string(1, c);
    return out;
}

} // namespace quiltest
