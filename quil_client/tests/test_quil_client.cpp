// The client on the recording dialect: the exact text of every command in both addressings and the
// dialect operation that got it, what answers without a dialect object, and the logic that spans
// several requests (the monitor-list walk, the fault-status filter, the log fallbacks and loops).
#include "client_rows.h"
#include "quil_fixture.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace quiltest
{
namespace
{

using namespace std::string_literals;

// Gives the tests a handshake helper and one view of what left the client, whether it went through
// the recorded dialect or straight to the link.
class ClientTest : public QuilTest
{
protected:
    // Connects with the addressing the handshake decides: "OK" short, "D:" long.
    void Connect(bool shortAddressing)
    {
        // A live session has to end first. Connect refuses while one is up, as
        // ConnectWhileConnectedKeepsTheLiveDialect shows, so a test that connects twice would
        // otherwise keep the addressing of its first handshake.
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        link.completeTheRest = false;
        // A fatal assertion leaves this helper but not the test that called it. If the handshake
        // fails, completeTheRest stays false and the test runs on without its connection.
        ASSERT_EQ(ConnectSerial(shortAddressing ? "OK\r\n" : "D:\r\n"), srOK);
        ASSERT_EQ(CQuil_Com::AddressFunctions(), shortAddressing ? 1 : 0);
        link.completeTheRest = true;
    }

    // What the call gave the dialect or the link, as one text per request.
    std::vector<std::pair<std::string, std::string>> Requests() const
    {
        // Dialect calls are listed before link sends, whatever their order in time. The first
        // entry is therefore a link text only when the dialect was given nothing.
        std::vector<std::pair<std::string, std::string>> out;
        for (const Call& c : recorder.calls)
            out.emplace_back(c.operation, c.command);
        for (const Sent& s : link.sent)
            out.emplace_back("link", s.bytes);
        return out;
    }
};

// The public methods the face declares, read from the header itself, so a method added there and not
// here fails the table.
std::set<std::string> DeclaredMethods()
{
    // The header is read at run time from the source tree. If it cannot be opened or the class
    // line is worded differently, find gives npos and substr throws std::out_of_range, so the test
    // fails instead of comparing against an empty set.
    std::ifstream in(std::string(VELK_SOURCE_DIR) + "/quil_client/quil_client.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string header = text.str();
    const std::string body = header.substr(header.find("class VELK_QUIL_CLIENT_API CQuil_Client"));
    // The first "private:" after the class line ends the scan. Public methods declared in a later
    // section would not be seen.
    const std::string publicPart = body.substr(0, body.find("private:"));
    std::set<std::string> names;
    // A declaration counts only when it starts a line with exactly four blanks and one of these
    // return types, so "\n    ServiceResult Reset(" yields Reset. A method with another return
    // type has to be added to this list, or it escapes the check. Overloads fall together into one
    // name.
    const std::regex declaration(R"(\n    (?:ServiceResult|void|bool|CString|Quil_StateType) (\w+)\()");
    for (std::sregex_iterator it(publicPart.begin(), publicPart.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1].str());
    return names;
}

TEST_F(ClientTest, EveryMethodSendsItsExactTextInBothAddressings)
{
    const std::vector<MethodRow> rows = ClientMethodRows();

    std::set<std::string> covered;
    for (bool shortForm : {true, false})
    {
        Connect(shortForm);
        for (const MethodRow& row : rows)
        {
            SCOPED_TRACE(std::string(row.method) + (shortForm ? " short" : " long"));
            covered.insert(row.method);
            // Both records are emptied for each row, so that requests[0] below is the first
            // request of this row and not a leftover of the one before.
            recorder.calls.clear();
            link.sent.clear();
            // A row without a text for this addressing expects a refusal: the call must return
            // row.refusal and neither the dialect nor the link may see anything.
            const std::optional<std::string>& expected = shortForm ? row.shortText : row.longText;
            const int result = row.call();
            if (!expected)
            {
                EXPECT_EQ(result, row.refusal);
                EXPECT_TRUE(Requests().empty());
                continue;
            }
            EXPECT_EQ(result, srOK);
            const auto requests = Requests();
            // This has to be fatal, because the next lines read requests[0].
            ASSERT_FALSE(requests.empty());
            // Just the first request is compared. Methods that go on to further requests, such as
            // the list walk and the log reads, have their later ones checked in tests of their
            // own.
            EXPECT_EQ(requests[0].first, row.operation);
            EXPECT_EQ(requests[0].second, *expected) << Shown(requests[0].second);
            // Messages that the call left waiting are handled here, before the next row starts.
            velk::PumpWaitingMessages();
        }
    }
    // Every method of the face has a row, but the session's own and the ones tested apart.
    const std::set<std::string> apart = {"Init",
                                         "Connect",
                                         "Disconnect",
                                         "SetCommunicationMode",
                                         "GetQuil_State",
                                         "SetCancel",
                                         "GetStartCause",
                                         "StartQuilWizardSession",
                                         "EndQuilWizardSession",
                                         "GetMainFunction"};
    for (const std::string& method : DeclaredMethods())
        EXPECT_TRUE(apart.count(method) || covered.count(method)) << method << " has no row";
    // The loop above passes without checking anything if the expression matches nothing. This
    // floor makes such a silent mismatch between pattern and header fail.
    EXPECT_GT(DeclaredMethods().size(), 50u);
}

TEST_F(ClientTest, WithoutADialectObjectNothingIsSent)
{
    CString text, error, log;
    CArray<CString> list, rejected;
    FaultMonitorArray faults;
    CByteArray timeslots;
    // One timeslot is needed to reach the missing dialect: with an empty list
    // EnableMeasurementReports has nothing to send and answers srOK, as
    // PerTimeslotListsStopAtTheFirstFailure shows.
    timeslots.Add(1);
    CArray<int> fuses;
    ALD_DevInfo info;
    ALD_DevData data;
    EfuseStatus_data fuse;
    unsigned char buffer[4];
    // The 7 is there to be overwritten. Without a dialect GetKolm_LogAreas must still set its
    // output to 0, which is checked after the table.
    int areas = 7, tilt = 0;
    const int none = srQuilLinkNotEstablished;
    // The calls run while this table is being built, in the order written. The loop after it only
    // compares the stored answers, so one wrong answer does not keep the other methods from being
    // tried.
    const std::vector<std::pair<const char*, int>> answers = {
        {"StartMonitor", g_Quil_Client.StartMonitor(ftDX, 0, nullptr, nullptr, "X", false)},
        {"GetMonitorValue", g_Quil_Client.GetMonitorValue(ftDX, 0, "X", text)},
        {"GetMonitorList", g_Quil_Client.GetMonitorList(ftDX, 0, "", list)},
        {"GetFaultyRUs", g_Quil_Client.GetFaultyRUs(faults, rejected)},
        {"SetMeasurementReports", g_Quil_Client.SetMeasurementReports(ftTRX, 0, 1, 1)},
        {"EnableMeasurementReports", g_Quil_Client.EnableMeasurementReports(ftTRX, 0, timeslots)},
        {"DisableAllSSQIU", g_Quil_Client.DisableAllSSQIU(ftTRX, 0)},
        {"Reset", g_Quil_Client.Reset(ftDX, 0)},
        {"SetLocalRemoteMode", g_Quil_Client.SetLocalRemoteMode(ftDX, 0)},
        {"SetMaintenanceMode", g_Quil_Client.SetMaintenanceMode(vtLocal, mmtAlarmSuppressed, ftDX, 0)},
        {"ReadKolm_Log", g_Quil_Client.ReadKolm_Log(ftDX, 0, log, nullptr, latGeneral, false)},
        {"ReadPostMortemLog", g_Quil_Client.ReadPostMortemLog(ftRUS, 0, log, nullptr)},
        {"ReadREAdditionalLog", g_Quil_Client.ReadREAdditionalLog(ftRUS, 0, log, nullptr)},
        {"GetKolm_LogAreas", g_Quil_Client.GetKolm_LogAreas(ftDX, 0, areas, nullptr)},
        {"GetAISGDevInfo", g_Quil_Client.GetAISGDevInfo(info, 0, error)},
        {"GetAISGDevData", g_Quil_Client.GetAISGDevData(data, 0, error)},
        {"SetTilt", g_Quil_Client.SetTilt(0, 1, error)},
        {"GetTilt", g_Quil_Client.GetTilt(0, tilt, error)},
        {"GetSfpInfo", g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 0, text, error)},
        {"GetEfuse", g_Quil_Client.GetEfuse(fuses, text, error)},
        {"GetEfuseSettings", g_Quil_Client.GetEfuseSettings(0, fuse, error)},
        {"GetSUAdminState", g_Quil_Client.GetSUAdminState(0, text, error)},
        {"SendMsg", g_Quil_Client.SendMsg("X", 100)},
    };
    for (const auto& [method, result] : answers)
        EXPECT_EQ(result, none) << method;
    EXPECT_EQ(areas, 0);
    // The short-addressing services say first that the long addressing (the start's) lacks them.
    Kolm_ALD_DependencyWay devices;
    EXPECT_EQ(g_Quil_Client.ReadKeyAttribute(0, 1, buffer, 1), srNotImplemented);
    EXPECT_EQ(g_Quil_Client.GetConnectedALDs(devices, error), srNotImplemented);
    EXPECT_EQ(g_Quil_Client.ClearActiveAlarms(0, error), srUndefined);
    EXPECT_EQ(g_Quil_Client.GetAlarmStatus(text, 0, error), srUndefined);
    // No handshake has run, so the addressing is set by hand. The same calls now give the
    // missing-link answer, which shows that these methods test the addressing before they look for
    // the dialect.
    CQuil_Com::m_addressFunctions = 1;
    EXPECT_EQ(g_Quil_Client.ReadKeyAttribute(0, 1, buffer, 1), none);
    EXPECT_EQ(g_Quil_Client.ClearActiveAlarms(0, error), none);
    // Stopping is a success when there is no dialect, as there is nothing left to stop.
    EXPECT_EQ(g_Quil_Client.StopMonitor(nullptr), srOK);
    EXPECT_EQ(g_Quil_Client.StopAllMonitors(), srOK);
    EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftDX, 0), "");
    EXPECT_FALSE(g_Quil_Client.StartQuilWizardSession(nullptr, nullptr));
    // Neither of these two calls has its result checked here. What counts is that they get by
    // without a dialect and leave both records below empty.
    g_Quil_Client.Disconnect(0);
    g_Quil_Client.NoMore();
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ClientTest, UnitPrefixesByTypeAndAddressing)
{
    Connect(true);
    // The main unit's prefix carries no number, so the instance 5 is dropped, while the other
    // types keep theirs: 11 gives "TRX11:".
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftDX, 5), "DX:");
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftTRX, 11), "TRX11:");
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftECU, 0), "EC0:");
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftRUS, 2), "RE2:");
    // The flag is changed under the live dialect without a new handshake. The prefixes follow at
    // once, so they are worked out at each call and not stored at connect time.
    CQuil_Com::m_addressFunctions = 0;
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftDX, 5), "DXU:");
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftTRX, 11), "TRU11:");
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftECU, 0), "ECU0:");
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftRUS, 2), "RUS2:");
    // A unit the link does not know: the command goes out without an address.
    EnableVelkTraces(1);
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftFAN, 1), "");
    EXPECT_TRUE(Logged("Default statement reached! ARU = 12"));
    g_Quil_Client.SetLocalRemoteMode(ftFAN, 1);
    // The s suffix keeps the NUL that ends the command as part of the expected text. A plain
    // character pointer would stop before it, and the missing terminator would go unnoticed.
    EXPECT_EQ(recorder.calls.back().command, "PLS>BUTTON LOCAL\0"s);
    EXPECT_EQ(g_Quil_Client.GetStartCause(ftRUS), "PLS>HARDWARE RESET 7");
    EXPECT_EQ(g_Quil_Client.GetStartCause(ftECU), "PLS>HARDWARE RESET 1");
}

TEST_F(ClientTest, CallersTextsWithLineEndsOrNulsAreRefused)
{
    Connect(true);
    CString error, value;
    CArray<CString> list;
    // The third text needs its explicit length. Built from the pointer alone it would end at the
    // NUL and become the harmless "A".
    const CString bad[] = {"A\rB", "A\nB", CString("A\0B", 3)};
    for (const CString& text : bad)
    {
        SCOPED_TRACE(Shown(Text(text)));
        CString data = text, state = text;
        EXPECT_EQ(g_Quil_Client.StartMonitor(ftDX, 0, nullptr, nullptr, text, false), srIllegalValue);
        EXPECT_EQ(g_Quil_Client.GetMonitorValue(ftDX, 0, text, value), srIllegalValue);
        EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, text, list), srIllegalValue);
        EXPECT_EQ(g_Quil_Client.SetAISGDevData(data, 1, error), srIllegalValue);
        EXPECT_EQ(g_Quil_Client.SetSUAdminState(1, state, error), srIllegalValue);
        FaultMonitorArray faults;
        FaultMonitorStruct entry;
        // The monitor name is acceptable and the alternative name carries the bad text, so the
        // refusal can only come from a check of the alternative.
        entry.monitorName = "O4";
        entry.alternativeName = text;
        faults.Add(entry);
        CArray<CString> rejected;
        EXPECT_EQ(g_Quil_Client.GetFaultyRUs(faults, rejected), srIllegalValue);
        // GetFaultyRUs filters the array it is given, but a refusal has to come before that: the
        // entry is still there.
        EXPECT_EQ(faults.GetSize(), 1);
    }
    // The main unit has six SFP ports, a to f.
    CString info;
    // Ports are counted from 0, so 0 to 5 stand for a to f. Port 6 is the first one refused, and
    // port 5 below becomes "sfp f".
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 6, info, error), srIllegalValue);
    // This covers the refusals of the loop as well, and it has to stand before the valid request
    // that follows, which is recorded.
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(g_Quil_Client.GetSfpInfo(FuncId{ftDX, 0}, 5, info, error), srOK);
    EXPECT_EQ(recorder.calls.back().command, "DX:RIG>sfp f");
}

// ---- The monitor-list walk ----

struct WalkRow
{
    const char* name;
    const char* group;
    // One reply is used up per request. Its first line names the directory, and a later line
    // ending in a slash is a subdirectory still to be asked for. In the first row
    // "G\nmon1\nsub/\n" gives the entry G/mon1 and a request for G/sub, whose reply adds G/sub/m2
    // and G/sub/m3.
    std::vector<std::string> replies;
    std::vector<int> results; // of the requests, in order; 0 for the rest
    // The complete sequence of requests, so one too many fails as well. In the last row b/ answers
    // 25 and c/ must not be asked for any more.
    std::vector<std::string> commands;
    // Entries carry their directory in front. With an empty group they stay as they came, and
    // "OMS/" is listed instead of being followed.
    std::vector<std::string> list;
    int result;
};

// clang-format off
const WalkRow kWalks[] = {
    {"a named group through its subdirectory", "G",
     {"G\nmon1\nsub/\n", "G/sub\nm2\nm3\n"}, {},
     {"DX:PLS>MONITOR LIST G\0"s, "DX:PLS>MONITOR LIST G/sub\0"s},
     {"G/mon1", "G/sub/m2", "G/sub/m3"}, 0},
    {"an empty group: the top directory as it stands", "",
     {"/\nO4\nOMS/\nO19"}, {},
     {"DX:PLS>MONITOR LIST \0"s},
     {"O4", "OMS/", "O19"}, 0},
    {"a subdirectory of the root: its request ends in a blank", "R",
     {"/\nA/\n", "A\nx\n"}, {},
     {"DX:PLS>MONITOR LIST R\0"s, "DX:PLS>MONITOR LIST A "s},
     {"A/x"}, 0},
    {"an empty line names the directory itself", "G",
     {"G\n\n"}, {},
     {"DX:PLS>MONITOR LIST G\0"s},
     {"G"}, 0},
    {"a failing request keeps what was collected", "G",
     {"G\na\nb/\nc/\n", ""}, {0, 25},
     {"DX:PLS>MONITOR LIST G\0"s, "DX:PLS>MONITOR LIST G/b\0"s},
     {"G/a"}, 25},
};
// clang-format on

TEST_F(ClientTest, TheMonitorListIsWalkedBreadthFirst)
{
    Connect(true);
    for (const WalkRow& row : kWalks)
    {
        SCOPED_TRACE(row.name);
        recorder.calls.clear();
        // Replies and results are replaced, not appended to, so that what an earlier row left
        // unused cannot answer a request of this one.
        recorder.monitorLists.assign(row.replies.begin(), row.replies.end());
        recorder.results["GetMonitorList"].assign(row.results.begin(), row.results.end());
        CArray<CString> list;
        EXPECT_EQ(g_Quil_Client.GetMonitorList(ftDX, 0, row.group, list), row.result);
        std::vector<std::string> commands;
        for (const Call& c : recorder.calls)
            commands.push_back(c.command);
        EXPECT_EQ(commands, row.commands);
        std::vector<std::string> got;
        for (const CString& entry : list)
            got.push_back(Text(entry));
        EXPECT_EQ(got, row.list);
    }
}

// ---- Requests that span several ----

TEST_F(ClientTest, FaultStatusMonitorsAreChosenAndAddressed)
{
    // The long addressing is chosen here, which is why the commands below begin with DXU:, TRU2:
    // and RUS0:.
    Connect(false);
    FaultMonitorArray entries;
    auto add = [&](FuncType type, int instance, const char* name, const char* alternative)
    {
        FaultMonitorStruct e;
        e.funcType = type;
        e.instance = instance;
        e.monitorName = name;
        e.alternativeName = alternative;
        e.ownerUnit = FuncId{type, static_cast<BYTE>(instance)};
        entries.Add(e);
    };
    // Five entries go in and three come back. TEMPERATURE and O40 are dropped and the rest move
    // up, so the TRX entry added third is found at index 1 and the radio unit at index 2.
    add(ftDX, 0, "O4", "");
    add(ftTRX, 1, "TEMPERATURE", "");
    add(ftTRX, 2, "TRU_FAULT_STATUS", "TRX_FS");
    add(ftRUS, 0, "OMS/AO/DP/STATE", "");
    add(ftECU, 1, "O40", "");
    CArray<CString> rejected;
    EXPECT_EQ(g_Quil_Client.GetFaultyRUs(entries, rejected), srOK);
    ASSERT_EQ(entries.GetSize(), 3);
    EXPECT_EQ(Text(entries[0].command), "DXU:PLS>MONITOR ENABLE O4 ONCE\0"s);
    EXPECT_EQ(Text(entries[1].unit), "TRU2:");
    // The alternative name goes into the command when there is one, while monitorName stays as the
    // caller gave it.
    EXPECT_EQ(Text(entries[1].command), "TRU2:PLS>MONITOR ENABLE TRX_FS ONCE\0"s);
    EXPECT_EQ(Text(entries[1].monitorName), "TRU_FAULT_STATUS");
    EXPECT_EQ(Text(entries[2].command), "RUS0:PLS>MONITOR ENABLE OMS/AO/DP/STATE ONCE\0"s);
    EXPECT_EQ(entries[2].ownerUnit, (FuncId{ftRUS, 0}));
    // The three remaining units are asked in a single dialect call, not one by one.
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(ClientTest, TheUnitLogIsReadCompressedThenPlain)
{
    Connect(true);
    CString log;
    // Refused compressed: the plain read of the same area follows.
    recorder.results["ReadCompressedKolm_Log"] = {25};
    // The result is that of the plain read. The 25 of the compressed attempt does not reach the
    // caller.
    EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftTRX, 1, log, nullptr, latGeneral, false), srOK);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].extra, "");
    EXPECT_EQ(recorder.calls[1].operation, "ReadKolm_Log");
    EXPECT_EQ(recorder.calls[1].command, "TRX1:PLS>LOG READ FILE\0"s);

    recorder.calls.clear();
    recorder.results["ReadCompressedKolm_Log"] = {25};
    recorder.results["ReadKolm_Log"] = {2};
    // When the plain read does not succeed either, its own answer is returned: the 2 scripted
    // above comes back as srCancel.
    EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftDX, 0, log, nullptr, latDetailed, true), srCancel);
    EXPECT_EQ(recorder.calls[0].extra, "DX:PLS>RPA");
    EXPECT_EQ(recorder.calls[1].command, "DX:PLS>LOG READ DETAILED FILE\0"s);

    // A segment lost on the way is the read's own end: it is not read again.
    for (int result : {38, 2, 0})
    {
        recorder.calls.clear();
        recorder.results["ReadCompressedKolm_Log"] = {result};
        EXPECT_EQ(g_Quil_Client.ReadKolm_Log(ftTRX, 1, log, nullptr, latGeneral, false), result);
        EXPECT_EQ(recorder.calls.size(), 1u);
    }
}

TEST_F(ClientTest, TheSevenAdditionalLogsAreReadWhateverOneOfThemAnswers)
{
    Connect(true);
    // The text already in the log has to survive, since the parts are appended behind it.
    CString log = "before";
    // The third and the seventh read fail. The loop goes on past the 25, and the caller gets the
    // answer of the last read, not that of the third.
    recorder.results["ReadREAdditionalLog"] = {0, 0, 25, 0, 0, 0, 14};
    EXPECT_EQ(g_Quil_Client.ReadREAdditionalLog(ftRUS, 1, log, nullptr), srTimeout);
    std::vector<std::string> commands;
    for (const Call& c : recorder.calls)
        commands.push_back(c.command);
    EXPECT_EQ(commands,
              (std::vector<std::string>{"RE1:PLS>carrierListHandler print", "RE1:PLS>fui get devstat",
                                        "RE1:PLS>fm getfaults", "RE1:PLS>lmclist", "RE1:PLS>hwlog read",
                                        "RE1:PLS>fui get vswr", "RE1:PLS>antp devstat"}));
    // The two failing reads, "fm getfaults" and "antp devstat", leave no part and no separator
    // behind.
    EXPECT_EQ(Text(log), "before"
                         "\n\npart of RE1:PLS>carrierListHandler print"
                         "\n\npart of RE1:PLS>fui get devstat"
                         "\n\npart of RE1:PLS>lmclist"
                         "\n\npart of RE1:PLS>hwlog read"
                         "\n\npart of RE1:PLS>fui get vswr");
    // Only a radio unit has them.
    recorder.calls.clear();
    EXPECT_EQ(g_Quil_Client.ReadREAdditionalLog(ftTRX, 1, log, nullptr), srQuilLinkNotEstablished);
    EXPECT_EQ(g_Quil_Client.ReadPostMortemLog(ftTRX, 1, log, nullptr), srQuilLinkNotEstablished);
    EXPECT_EQ(g_Quil_Client.ReadListLoadModuleContainersLog(ftDX, 0, log, nullptr), srQuilLinkNotEstablished);
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ClientTest, LogAreasAreBitsOfTheListing)
{
    Connect(true);
    struct Row
    {
        const char* listing;
        int result;
        int areas;
    };
    // "general" stands for 1 and "detailed" for 2, so both together give 3. An empty listing still
    // gives 1, but a failed request gives 0 even though its text names both areas.
    const Row rows[] = {
        {"general detailed", 0, 3}, {"general", 0, 1}, {"", 0, 1}, {"general detailed", 25, 0}};
    for (const Row& row : rows)
    {
        recorder.logDir = row.listing;
        recorder.results["GetLogDir"] = {row.result};
        // The start value of -1 is none of the expected results, so a call that leaves areas
        // untouched fails.
        int areas = -1;
        EXPECT_EQ(g_Quil_Client.GetKolm_LogAreas(ftDX, 0, areas, nullptr), row.result);
        EXPECT_EQ(areas, row.areas) << row.listing;
    }
}

TEST_F(ClientTest, PerTimeslotListsStopAtTheFirstFailure)
{
    Connect(true);
    CByteArray timeslots;
    EXPECT_EQ(g_Quil_Client.EnableMeasurementReports(ftTRX, 0, timeslots), srOK);
    EXPECT_TRUE(recorder.calls.empty());
    timeslots.Add(1);
    timeslots.Add(3);
    // Only the first request is made to fail. Timeslot 1 is refused, and timeslot 3 must not be
    // asked for after it.
    recorder.results["EnableMeasurementReports"] = {25};
    EXPECT_EQ(g_Quil_Client.EnableMeasurementReports(ftTRX, 0, timeslots), srError);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].command, "TRX0:TFS1>REPORT ON 1\0"s);
    recorder.calls.clear();
    EXPECT_EQ(g_Quil_Client.DisableSSQIU(ftTRX, 0, timeslots), srOK);
    // With nothing failing, the two timeslots give two requests.
    EXPECT_EQ(recorder.calls.size(), 2u);
}

// ---- The client's own life ----

TEST_F(ClientTest, ConnectWhileConnectedKeepsTheLiveDialect)
{
    Connect(true);
    EXPECT_EQ(recorder.made.size(), 1u);
    // Refused before anything is deleted.
    EXPECT_EQ(g_Quil_Client.Connect(63, 0, 2, 0, 0), srUndefined);
    EXPECT_TRUE(Logged("Require failed : m_state == dstDisconnected"));
    // From here on the checks show that the refused call changed nothing: the dialect was not
    // destroyed, the state is still connected and prefixes are still given.
    EXPECT_EQ(recorder.destroyed, 0);
    EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstConnected);
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftTRX, 1), "TRX1:");
    EXPECT_EQ(link.plsStops, 0);
}

TEST_F(ClientTest, ADisconnectedDialectStaysAndAFailedConnectLeavesNone)
{
    Connect(true);
    // Disconnected, the dialect stays, and the session says the link is down.
    g_Quil_Client.Disconnect(0);
    EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
    // The dialect object still exists at this point, so this answer comes from the state of the
    // session and not from a missing object.
    EXPECT_EQ(g_Quil_Client.Reset(ftDX, 0), srQuilLinkNotEstablished);
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftTRX, 1), "TRX1:");

    // A connect that fails leaves no dialect behind, and the addressing of the last handshake.
    link.answers = {{"SELF:PLS>INIT", {"E:busy\r\n"}}};
    EXPECT_EQ(g_Quil_Client.Connect(63, 0, 2, 0, 0), srError);
    // The dialect that outlived the disconnect is gone now, so the empty prefix below differs from
    // the "TRX1:" above.
    EXPECT_EQ(recorder.destroyed, 1);
    EXPECT_EQ(g_Quil_Client.GetMainFunction(ftTRX, 1), "");
    EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
    // The flag alone gives no prefix: it still says short addressing from the first handshake, yet
    // GetMainFunction answers with an empty text.
    EXPECT_EQ(CQuil_Com::AddressFunctions(), 1);
}

TEST_F(ClientTest, ASecondInitWithADialectIsRefused)
{
    Connect(true);
    // Null callbacks are passed on purpose. If this Init were accepted, the release posted below
    // would no longer reach the fixture's callback.
    EXPECT_EQ(g_Quil_Client.Init(nullptr, nullptr, nullptr), srError);
    EXPECT_TRUE(Logged("Require failed : m_CQuil_Com == NULL"));
    // The callbacks stay as they were.
    PostRelease();
    // The release is posted as a message, so the callback has not run until the queue is pumped.
    velk::PumpWaitingMessages();
    EXPECT_EQ(g_releases, std::vector<int>{-1});
}

TEST_F(ClientTest, InitWithoutAModuleInstanceFails)
{
    ResetQuilClientModule();
    quil::SetLinkSeam(FakeSeam());
    // The handle is kept so that it can be given back further down. Without that, every later Init
    // in this process would fail like the one tested here.
    const HINSTANCE instance = quil::ModuleInstance();
    ASSERT_NE(instance, nullptr); // the load hook ran when the library was loaded
    // Passing a null handle takes the stored instance away, and the next Init stops at its check
    // before it creates a window.
    EXPECT_EQ(QuilClientMain(nullptr, DLL_PROCESS_DETACH, nullptr), TRUE);
    EXPECT_EQ(g_Quil_Client.Init(nullptr, nullptr, nullptr), srError);
    EXPECT_TRUE(Logged("Require failed : instance != NULL"));
    EXPECT_EQ(CQuil_Com::m_hWnd, nullptr);
    EXPECT_EQ(QuilClientMain(instance, DLL_THREAD_ATTACH, nullptr), FALSE);
    // Attaching with the saved handle restores the module, and the same Init call now succeeds and
    // leaves a window.
    EXPECT_EQ(QuilClientMain(instance, DLL_PROCESS_ATTACH, nullptr), TRUE);
    EXPECT_EQ(g_Quil_Client.Init(nullptr, nullptr, nullptr), srOK);
    EXPECT_NE(CQuil_Com::m_hWnd, nullptr);
}

} // namespace
} // namespace quiltest
