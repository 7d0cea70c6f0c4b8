// CQuil_App over a client double: every member reaches its client method with its arguments in the
// client's order (references as the caller's own objects) and gives the client's result unchanged; the
// callbacks given to Init come back from inside a call; without a client every member refuses.
#include "facade_fixture.h"

#include "velk/facade/quil/quil_client_adapter.h"
#include "velk/facade/quil_app.h"

#include "kolm/kolm.h"
#include "quil_client/internal/quil_com.h"

#include <functional>
#include <map>
#include <set>

namespace facade_test
{
namespace
{

// The caller's objects; the double names the ones it is handed by reference.
struct Args
{
    // One object per parameter that a facade member takes by reference or pointer. Tests compare
    // the addresses of these objects, so their contents matter little and most stay at their
    // defaults.
    CString error, status, log, value, state, info, fuseText, data;
    // object and handle are never used as an object or a handle. Their addresses stand in for the
    // pointers that the monitor calls pass around, which is why the tests cast &object to
    // CBaseObject*.
    int tilt = 0, areas = 0, object = 0, handle = 0;
    ALD_DevData devData;
    ALD_DevInfo devInfo;
    EfuseStatus_data efuse;
    Kolm_ALD_DependencyWay alds;
    CArray<CString> list, rejected;
    CArray<int> fuses;
    CArray<FaultMonitorStruct> entries;
    unsigned char buffer[8] = {};
    RVELKIP_Connection record;
};
// Points at the fixture's args between SetUp and TearDown. Ref dereferences it without a check, so
// a client call noted outside that span would read through null.
Args* g_args = nullptr;

// Has no work to do in these tests; its address is what counts. Shown compares against it to prove
// that the caller's own function arrived, and the creation test checks that Init received it.
ProgressRptResponse Progress(BYTE, CString&)
{
    return prrGoOn;
}
// Text and End are markers too: the double compares the two pointers it receives with these and
// does not call them.
void Text(CString) {}
void End(int) {}

// Turns an address into the name of the Args member that lives there. If the facade passed on a
// local copy instead of the caller's object, the address would match no entry, the note would read
// "&?" and the comparison with the row would fail.
std::string Ref(const void* p)
{
    const Args& a = *g_args;
    // An object added to Args needs an entry here as well, otherwise it shows as "&?". The buffer
    // is listed without an ampersand because the array itself decays to the address of its first
    // byte.
    const std::pair<const void*, const char*> named[] = {
        {&a.error, "&error"},       {&a.status, "&status"},   {&a.log, "&log"},
        {&a.value, "&value"},       {&a.state, "&state"},     {&a.info, "&info"},
        {&a.fuseText, "&fuseText"}, {&a.data, "&data"},       {&a.tilt, "&tilt"},
        {&a.areas, "&areas"},       {&a.object, "&object"},   {&a.handle, "&handle"},
        {&a.devData, "&devData"},   {&a.devInfo, "&devInfo"}, {&a.efuse, "&efuse"},
        {&a.alds, "&alds"},         {&a.list, "&list"},       {&a.rejected, "&rejected"},
        {&a.fuses, "&fuses"},       {&a.entries, "&entries"}, {a.buffer, "&buffer"},
        {&a.record, "&record"},
    };
    for (const auto& [address, name] : named)
        if (address == p)
            return name;
    return "&?";
}

// Ends the recursion of the template below, and also serves client methods without arguments,
// whose note then reads "NoMore()".
std::string Join()
{
    return "";
}
template <class T, class... Rest> std::string Join(const T& first, const Rest&... rest);

// The double casts enums, bytes, flags and the timeout to int before noting them, so they come out
// as plain decimal numbers: kRus shows as 151 and true as 1.
std::string Shown(int value)
{
    return std::to_string(value);
}
std::string Shown(const char* text)
{
    return text;
}
// Names made by Ref arrive here and stay unquoted, which sets them apart from texts passed by
// value.
std::string Shown(const std::string& text)
{
    return text;
}
// A text passed by value is shown in quotes, so "OMS/RU" as content cannot be mistaken for a name
// such as &list. Quotes inside the text are not escaped.
std::string Shown(const CString& text)
{
    return "\"" + text.str() + "\"";
}
// A null pointer or a different function shows as "?", so a dropped or swapped callback fails the
// row's comparison.
std::string Shown(ProgressRptFunc progress)
{
    return progress == Progress ? "progress" : "?";
}

// Must stay below the Shown overloads. For an int or a const char* there is no argument-dependent
// lookup, so the template finds just the overloads declared before its definition.
template <class T, class... Rest> std::string Join(const T& first, const Rest&... rest)
{
    // The tail is built first so that the comma appears only when something follows. Join(7,
    // "&error") gets the tail "&error" and gives "7,&error". A last argument that shows as an
    // empty string would lose its comma, but an empty CString still shows as two quotes.
    const std::string tail = Join(rest...);
    return Shown(first) + (tail.empty() ? "" : "," + tail);
}

// The client as a double: each call is noted as "Method(arguments)" and answers `result`.
struct QuilClientDouble : IQuil_Client
{
    // Notes in the order of the calls. They pile up from creation on, starting with "Init()",
    // until a test clears them.
    std::vector<std::string> calls;
    // The answer of the methods that return a ServiceResult. A test sets it before the call to see
    // whether the facade hands on exactly this value.
    ServiceResult result = srOK;
    // GetQuil_State has its own return type, so it answers from this field and not from result.
    Quil_StateType quilState = dstDisconnected;
    bool wizardAnswer = true;
    bool raiseInDisconnect = false;
    // The three callbacks from Init are kept so that a test can compare them with what it gave to
    // Create, and can call the report as the client would.
    ProgressRptFunc initProgress = nullptr;
    DisconnectedRptFunc initRelease = nullptr;
    QuilClientMonitorRptFunc initReport = nullptr;
    // Fired from inside StartMonitor, as the client's window does while a call waits.
    std::function<void()> duringStart;

    // Takes the method's name from the caller, so a wrong literal there would show up as a wrong
    // call. Methods that return void, bool or a state use Note for the record and ignore its
    // result.
    template <class... A> ServiceResult Note(const char* method, const A&... args)
    {
        calls.push_back(std::string(method) + "(" + Join(args...) + ")");
        return result;
    }

    // Answers a fixed text whatever the unit. The call is still noted, so a facade member that
    // asked for the main function on its way would leave an extra entry and fail its row.
    CString GetMainFunction(FuncType unit, int instance) override
    {
        Note("GetMainFunction", int(unit), instance);
        return "DX:";
    }
    ServiceResult Init(ProgressRptFunc progress, DisconnectedRptFunc release,
                       QuilClientMonitorRptFunc report) override
    {
        // The callbacks are stored and not listed in the note, which therefore reads "Init()". The
        // creation test checks the pointers one by one.
        initProgress = progress;
        initRelease = release;
        initReport = report;
        return Note("Init");
    }
    ServiceResult Connect(unsigned int p1, int ignored, unsigned int p2, int p3, int baud) override
    {
        // Both overloads are noted as "Connect"; the arguments tell them apart, five numbers here
        // and "&record" below.
        return Note("Connect", int(p1), ignored, int(p2), p3, baud);
    }
    ServiceResult Connect(RVELKIP_Connection* connection) override
    {
        return Note("Connect", Ref(connection));
    }
    void Disconnect(int force) override
    {
        // Noted before the raise, so the call is on record even when it fails. The method returns
        // nothing, so the srOK or srError that the facade gives for a disconnect is the facade's
        // own.
        Note("Disconnect", force);
        if (raiseInDisconnect)
            VELK_RAISE("m_state == dstConnected");
    }
    Quil_StateType GetQuil_State() override
    {
        Note("GetQuil_State");
        return quilState;
    }
    void SetCommunicationMode(int tcpIp) override { Note("SetCommunicationMode", tcpIp); }
    void SetCancel(int cancel) override { Note("SetCancel", cancel); }
    void NoMore() override { Note("NoMore"); }
    ServiceResult StartMonitor(FuncType unit, int instance, void* owner, void* handle, const CString& name,
                               const bool& fast) override
    {
        // The client takes unit and instance first and the name after the two pointers, while the
        // facade takes object, handle and name first. The note is written in the client's order,
        // so two swapped arguments become visible.
        Note("StartMonitor", int(unit), instance, Ref(owner), Ref(handle), name, int(fast));
        // Unset in most tests; calling an empty std::function would throw. It runs after the note
        // and before the return, so a report fired from it arrives while the facade's StartMonitor
        // is still on the stack.
        if (duringStart)
            duringStart();
        return result;
    }
    ServiceResult StopMonitor(void* handle) override { return Note("StopMonitor", Ref(handle)); }
    ServiceResult StopAllMonitors() override { return Note("StopAllMonitors"); }
    bool StartQuilWizardSession(QuilWizardTextFunc text, QuilWizardEndFunc end) override
    {
        // Records whether each pointer is the expected function, in the right position: swapped or
        // replaced callbacks would give "?".
        Note("StartQuilWizardSession", text == Text ? "text" : "?", end == End ? "end" : "?");
        return wizardAnswer;
    }
    void EndQuilWizardSession() override { Note("EndQuilWizardSession"); }

    ServiceResult ALD_Calibrate(BYTE device, CString& error) override
    {
        return Note("ALD_Calibrate", int(device), Ref(&error));
    }
    ServiceResult AisgResetSoftware(int device, CString& error) override
    {
        return Note("AisgResetSoftware", device, Ref(&error));
    }
    ServiceResult AisgSelfTest(int device, CString& error) override
    {
        return Note("AisgSelfTest", device, Ref(&error));
    }
    ServiceResult ClearActiveAlarms(int device, CString& error) override
    {
        return Note("ClearActiveAlarms", device, Ref(&error));
    }
    ServiceResult EnableAllMeasurementReports(FuncType unit, int instance) override
    {
        return Note("EnableAllMeasurementReports", int(unit), instance);
    }
    ServiceResult EnableAllSSQIU(FuncType unit, int instance) override
    {
        return Note("EnableAllSSQIU", int(unit), instance);
    }
    ServiceResult GetAISGDevData(ALD_DevData& data, int device, CString& error) override
    {
        return Note("GetAISGDevData", Ref(&data), device, Ref(&error));
    }
    ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int device, CString& error) override
    {
        return Note("GetAISGDevInfo", Ref(&info), device, Ref(&error));
    }
    ServiceResult GetAlarmStatus(CString& status, int device, CString& error) override
    {
        return Note("GetAlarmStatus", Ref(&status), device, Ref(&error));
    }
    ServiceResult GetMonitorList(FuncType unit, int instance, const CString& group,
                                 CArray<CString>& list) override
    {
        return Note("GetMonitorList", int(unit), instance, group, Ref(&list));
    }
    ServiceResult ReadKolm_Log(FuncType unit, int instance, CString& log, ProgressRptFunc progress,
                               LogAreaType area, bool extra) override
    {
        // progress goes in as the function pointer itself, not through Ref, so that Shown can name
        // it. The area and the flag become numbers: latDetailed and true end up as "1,1".
        return Note("ReadKolm_Log", int(unit), instance, Ref(&log), progress, int(area), int(extra));
    }
    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& error) override
    {
        return Note("GetConnectedALDs", Ref(&devices), Ref(&error));
    }
    ServiceResult GetEfuse(CArray<int>& fuses, CString& fuseText, CString& error) override
    {
        return Note("GetEfuse", Ref(&fuses), Ref(&fuseText), Ref(&error));
    }
    ServiceResult GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& error) override
    {
        return Note("GetEfuseSettings", fuse, Ref(&settings), Ref(&error));
    }
    ServiceResult GetFaultyRUs(CArray<FaultMonitorStruct>& entries, CArray<CString>& rejected) override
    {
        return Note("GetFaultyRUs", Ref(&entries), Ref(&rejected));
    }
    ServiceResult ReadListLoadModuleContainersLog(FuncType unit, int instance, CString& log,
                                                  ProgressRptFunc progress) override
    {
        return Note("ReadListLoadModuleContainersLog", int(unit), instance, Ref(&log), progress);
    }
    ServiceResult GetMonitorValue(FuncType unit, int instance, const CString& name, CString& value) override
    {
        return Note("GetMonitorValue", int(unit), instance, name, Ref(&value));
    }
    ServiceResult ReadPostMortemLog(FuncType unit, int instance, CString& log,
                                    ProgressRptFunc progress) override
    {
        return Note("ReadPostMortemLog", int(unit), instance, Ref(&log), progress);
    }
    ServiceResult GetKolm_LogAreas(FuncType unit, int instance, int& areas, ProgressRptFunc progress) override
    {
        return Note("GetKolm_LogAreas", int(unit), instance, Ref(&areas), progress);
    }
    ServiceResult ReadREAdditionalLog(FuncType unit, int instance, CString& log,
                                      ProgressRptFunc progress) override
    {
        return Note("ReadREAdditionalLog", int(unit), instance, Ref(&log), progress);
    }
    ServiceResult GetSUAdminState(int unit, CString& state, CString& error) override
    {
        return Note("GetSUAdminState", unit, Ref(&state), Ref(&error));
    }
    ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error) override
    {
        // The unit is a struct and Shown has no overload for it, so its two parts are joined into
        // a single argument: type 151 and instance 2 give "151:2".
        return Note("GetSfpInfo", std::to_string(unit.funcType) + ":" + std::to_string(unit.instance),
                    int(port), Ref(&information), Ref(&error));
    }
    ServiceResult GetTilt(BYTE device, int& tilt, CString& error) override
    {
        return Note("GetTilt", int(device), Ref(&tilt), Ref(&error));
    }
    ServiceResult ReadKeyAttribute(int first, int last, unsigned char* buffer, int size) override
    {
        return Note("ReadKeyAttribute", first, last, Ref(buffer), size);
    }
    ServiceResult Reset(FuncType unit, int instance) override { return Note("Reset", int(unit), instance); }
    ServiceResult SendMsg(const CString& command, long timeoutMs) override
    {
        // The timeout is a long and is narrowed to int for the note, which is harmless for the
        // small value in the table.
        return Note("SendMsg", command, int(timeoutMs));
    }
    ServiceResult SetAISGDevData(CString& data, int device, CString& error) override
    {
        return Note("SetAISGDevData", Ref(&data), device, Ref(&error));
    }
    ServiceResult SetEfuseSettings(int fuse, Efuse_SettingType setting, int value, CString& error) override
    {
        return Note("SetEfuseSettings", fuse, int(setting), value, Ref(&error));
    }
    ServiceResult SetLocalRemoteMode(FuncType unit, int instance) override
    {
        return Note("SetLocalRemoteMode", int(unit), instance);
    }
    ServiceResult SetMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, FuncType unit,
                                     int instance) override
    {
        return Note("SetMaintenanceMode", int(terminal), int(mode), int(unit), instance);
    }
    ServiceResult SetMeasurementReports(FuncType unit, int instance, BYTE timeslot, int on) override
    {
        return Note("SetMeasurementReports", int(unit), instance, int(timeslot), on);
    }
    ServiceResult SetSSQIU(FuncType unit, int instance, BYTE timeslot, int on) override
    {
        return Note("SetSSQIU", int(unit), instance, int(timeslot), on);
    }
    ServiceResult SetSUAdminState(int unit, CString& state, CString& error) override
    {
        // The state is noted by address although this is a setter, because the client takes it as
        // a non-const reference and may write to it.
        return Note("SetSUAdminState", unit, Ref(&state), Ref(&error));
    }
    ServiceResult SetTilt(BYTE device, int tilt, CString& error) override
    {
        return Note("SetTilt", int(device), tilt, Ref(&error));
    }
};

// The client's 34 service methods: the table below reaches every one of them.
const std::set<std::string> kServices = {
    "ALD_Calibrate",
    "AisgResetSoftware",
    "AisgSelfTest",
    "ClearActiveAlarms",
    "EnableAllMeasurementReports",
    "EnableAllSSQIU",
    "GetAISGDevData",
    "GetAISGDevInfo",
    "GetAlarmStatus",
    "GetMonitorList",
    "ReadKolm_Log",
    "GetConnectedALDs",
    "GetEfuse",
    "GetEfuseSettings",
    "GetFaultyRUs",
    "ReadListLoadModuleContainersLog",
    "GetMonitorValue",
    "ReadPostMortemLog",
    "GetKolm_LogAreas",
    "ReadREAdditionalLog",
    "GetSUAdminState",
    "GetSfpInfo",
    "GetTilt",
    "ReadKeyAttribute",
    "Reset",
    "SendMsg",
    "SetAISGDevData",
    "SetEfuseSettings",
    "SetLocalRemoteMode",
    "SetMaintenanceMode",
    "SetMeasurementReports",
    "SetSSQIU",
    "SetSUAdminState",
    "SetTilt",
};

// What a member gives: the client's result passed on, its own srOK/srError, or nothing.
enum class Gives
{
    // RunRows expects exactly the number it planted in the double.
    clientResult,
    // The client method returns void, so RunRows expects srOK while the double does not raise.
    ownStatus,
    // The facade member is void. The row's lambda returns -1 itself, so the check on -1 merely
    // confirms that the call came back.
    nothing,
};

// One facade member with its call and its expected effect. The same rows run against the double,
// with no client at all and, for the services, against the real client, so a lambda must not
// depend on which client is installed.
struct Row
{
    // The facade's name, which can differ from the client's: GetBTS_Log reaches ReadKolm_Log. It
    // labels failures and also selects the special cases in the tests, so a renamed row must be
    // renamed there too.
    const char* member;
    // Brings members with different return types down to one int, so that a single loop can run
    // them all.
    std::function<int(CQuil_App&, Args&)> call;
    // The exact note the double must hold after the call. The part before the parenthesis is also
    // matched against kServices.
    const char* reaches;
    Gives gives = Gives::clientResult;
};

// These units are cast from plain numbers so that the number in a row's expected note can be read
// off here: kRus appears as 151, kTrx as 1 and kMain as 0.
constexpr FuncType kRus = static_cast<FuncType>(151);
constexpr FuncType kTrx = static_cast<FuncType>(1);
constexpr FuncType kMain = static_cast<FuncType>(0);

// clang-format off
const Row kServiceRows[] = {
    {"ALD_Calibrate", [](CQuil_App& q, Args& a) { return q.ALD_Calibrate(7, a.error); }, "ALD_Calibrate(7,&error)"},
    {"AisgResetSoftware", [](CQuil_App& q, Args& a) { return q.AisgResetSoftware(2, a.error); }, "AisgResetSoftware(2,&error)"},
    {"AisgSelfTest", [](CQuil_App& q, Args& a) { return q.AisgSelfTest(3, a.error); }, "AisgSelfTest(3,&error)"},
    {"ClearActiveAlarms", [](CQuil_App& q, Args& a) { return q.ClearActiveAlarms(4, a.error); }, "ClearActiveAlarms(4,&error)"},
    {"EnableMeasurementReports", [](CQuil_App& q, Args&) { return q.EnableMeasurementReports(kTrx, 2); }, "EnableAllMeasurementReports(1,2)"},
    {"EnableAllSSQIU", [](CQuil_App& q, Args&) { return q.EnableAllSSQIU(kTrx, 3); }, "EnableAllSSQIU(1,3)"},
    {"GetAISGDevData", [](CQuil_App& q, Args& a) { return q.GetAISGDevData(a.devData, 5, a.error); }, "GetAISGDevData(&devData,5,&error)"},
    {"GetAISGDevInfo", [](CQuil_App& q, Args& a) { return q.GetAISGDevInfo(a.devInfo, 6, a.error); }, "GetAISGDevInfo(&devInfo,6,&error)"},
    {"GetAlarmStatus", [](CQuil_App& q, Args& a) { return q.GetAlarmStatus(a.status, 7, a.error); }, "GetAlarmStatus(&status,7,&error)"},
    {"GetAvailableMonitors", [](CQuil_App& q, Args& a) { return q.GetAvailableMonitors(kMain, 1, "OMS/RU", a.list); }, "GetMonitorList(0,1,\"OMS/RU\",&list)"},
    {"GetBTS_Log", [](CQuil_App& q, Args& a) { return q.GetBTS_Log(kRus, 2, a.log, Progress, latDetailed, true); }, "ReadKolm_Log(151,2,&log,progress,1,1)"},
    {"GetConnectedALDs", [](CQuil_App& q, Args& a) { return q.GetConnectedALDs(a.alds, a.error); }, "GetConnectedALDs(&alds,&error)"},
    {"GetEfuse", [](CQuil_App& q, Args& a) { return q.GetEfuse(a.fuses, a.fuseText, a.error); }, "GetEfuse(&fuses,&fuseText,&error)"},
    {"GetEfuseSettings", [](CQuil_App& q, Args& a) { return q.GetEfuseSettings(3, a.efuse, a.error); }, "GetEfuseSettings(3,&efuse,&error)"},
    {"GetFaultyRUs", [](CQuil_App& q, Args& a) { return q.GetFaultyRUs(a.entries, a.rejected); }, "GetFaultyRUs(&entries,&rejected)"},
    {"GetListLoadModuleContainersLog", [](CQuil_App& q, Args& a) { return q.GetListLoadModuleContainersLog(kRus, 1, a.log, Progress); }, "ReadListLoadModuleContainersLog(151,1,&log,progress)"},
    {"GetMonitorValue", [](CQuil_App& q, Args& a) { return q.GetMonitorValue(kMain, 0, "O4", a.value); }, "GetMonitorValue(0,0,\"O4\",&value)"},
    {"GetPostMortemLog", [](CQuil_App& q, Args& a) { return q.GetPostMortemLog(kRus, 3, a.log, Progress); }, "ReadPostMortemLog(151,3,&log,progress)"},
    {"GetKolm_LogAreas", [](CQuil_App& q, Args& a) { return q.GetKolm_LogAreas(kMain, 4, a.areas, Progress); }, "GetKolm_LogAreas(0,4,&areas,progress)"},
    {"GetREAdditionalLog", [](CQuil_App& q, Args& a) { return q.GetREAdditionalLog(kRus, 5, a.log, Progress); }, "ReadREAdditionalLog(151,5,&log,progress)"},
    {"GetSUAdminState", [](CQuil_App& q, Args& a) { return q.GetSUAdminState(2, a.state, a.error); }, "GetSUAdminState(2,&state,&error)"},
    {"GetSfpInfo", [](CQuil_App& q, Args& a) { return q.GetSfpInfo(FuncId{kRus, 2}, 1, a.info, a.error); }, "GetSfpInfo(151:2,1,&info,&error)"},
    {"GetTilt", [](CQuil_App& q, Args& a) { return q.GetTilt(9, a.tilt, a.error); }, "GetTilt(9,&tilt,&error)"},
    {"ReadDXL", [](CQuil_App& q, Args& a) { return q.ReadDXL(10, 20, a.buffer, 10); }, "ReadKeyAttribute(10,20,&buffer,10)"},
    {"Reset", [](CQuil_App& q, Args&) { return q.Reset(kTrx, 5); }, "Reset(1,5)"},
    {"SendMsg", [](CQuil_App& q, Args&) { return q.SendMsg("DX:PLS>help", 3000); }, "SendMsg(\"DX:PLS>help\",3000)"},
    {"SetAISGDevData", [](CQuil_App& q, Args& a) { return q.SetAISGDevData(a.data, 2, a.error); }, "SetAISGDevData(&data,2,&error)"},
    {"SetEfuseSettings", [](CQuil_App& q, Args& a) { return q.SetEfuseSettings(1, estRemoteControllable, 4, a.error); }, "SetEfuseSettings(1,2,4,&error)"},
    {"SetLocalRemoteMode", [](CQuil_App& q, Args&) { return q.SetLocalRemoteMode(kTrx, 6); }, "SetLocalRemoteMode(1,6)"},
    {"SetMaintenanceMode", [](CQuil_App& q, Args&) { return q.SetMaintenanceMode(vtRemote, mmtChangingState, kRus, 4); }, "SetMaintenanceMode(1,3,151,4)"},
    {"SetMeasurementReports", [](CQuil_App& q, Args&) { return q.SetMeasurementReports(kTrx, 2, 7, 1); }, "SetMeasurementReports(1,2,7,1)"},
    {"SetSSQIU", [](CQuil_App& q, Args&) { return q.SetSSQIU(kTrx, 3, 5, 0); }, "SetSSQIU(1,3,5,0)"},
    {"SetSUAdminState", [](CQuil_App& q, Args& a) { return q.SetSUAdminState(3, a.state, a.error); }, "SetSUAdminState(3,&state,&error)"},
    {"SetTilt", [](CQuil_App& q, Args& a) { return q.SetTilt(8, -15, a.error); }, "SetTilt(8,-15,&error)"},
};

// Kept apart from the services because the results are mixed here: some members are void, one
// returns a bool, one a state, and Disconnect makes its own status. The real-client test does not
// run this table but checks a few of these members singly.
const Row kLinkRows[] = {
    {"ConnectKolm (link)", [](CQuil_App& q, Args&) { return q.ConnectKolm(63, 0, 1, 2, 1); }, "Connect(63,0,1,2,1)"},
    {"ConnectKolm (TCP/IP)", [](CQuil_App& q, Args& a) { return q.ConnectKolm(&a.record); }, "Connect(&record)"},
    {"Disconnect", [](CQuil_App& q, Args&) { return q.Disconnect(1); }, "Disconnect(1)", Gives::ownStatus},
    {"GetQuil_State", [](CQuil_App& q, Args&) { return q.GetQuil_State(); }, "GetQuil_State()"},
    {"SetCommunicationMode", [](CQuil_App& q, Args&) { q.SetCommunicationMode(1); return -1; }, "SetCommunicationMode(1)", Gives::nothing},
    {"SetCancel", [](CQuil_App& q, Args&) { q.SetCancel(1); return -1; }, "SetCancel(1)", Gives::nothing},
    {"NoMore", [](CQuil_App& q, Args&) { q.NoMore(); return -1; }, "NoMore()", Gives::nothing},
    {"StartMonitor", [](CQuil_App& q, Args& a) { return q.StartMonitor(reinterpret_cast<CBaseObject*>(&a.object), &a.handle, "OMS/RU/DXU-0/FAULT_STATUS", kMain, 1, true); }, "StartMonitor(0,1,&object,&handle,\"OMS/RU/DXU-0/FAULT_STATUS\",1)"},
    {"StopMonitor", [](CQuil_App& q, Args& a) { return q.StopMonitor(&a.handle); }, "StopMonitor(&handle)"},
    {"StopAllMonitors", [](CQuil_App& q, Args&) { return q.StopAllMonitors(); }, "StopAllMonitors()"},
    {"StartQuilWizardSession", [](CQuil_App& q, Args&) { return q.StartQuilWizardSession(Text, End) ? 1 : 0; }, "StartQuilWizardSession(text,end)"},
    {"EndQuilWizardSession", [](CQuil_App& q, Args&) { q.EndQuilWizardSession(); return -1; }, "EndQuilWizardSession()", Gives::nothing},
};
// clang-format on

struct ReportSeen
{
    CBaseObject* object;
    void* handle;
    // Held as std::string copies, so a later change to the sender's CString objects cannot alter
    // what was recorded.
    std::string name, value;
    // Lets EXPECT_EQ compare whole vectors of reports, which checks their number, order and
    // contents in one go.
    bool operator==(const ReportSeen&) const = default;
};
// Global because Report is a plain function pointer and cannot carry a test object. SetUp empties
// it so that reports do not leak from one test into the next.
std::vector<ReportSeen> g_reports;

// The receiver given to Create. It has no parameter for the client's result, so a failed report
// can be recognised here by its text alone.
void Report(CBaseObject* object, void* handle, const CString& name, const CString& value)
{
    g_reports.push_back({object, handle, name.str(), value.str()});
}

// Never expected to run; the creation test checks that this address reaches the client's Init.
void Released(int) {}

class QuilAppTest : public FacadeTest
{
protected:
    // The client has to be installed before a test calls Make, since Create initialises whichever
    // client is set at that moment.
    void SetUp() override
    {
        FacadeTest::SetUp();
        g_args = &args;
        g_reports.clear();
        SetQuil_Client(&client);
    }
    void TearDown() override
    {
        // The facade goes while a client can still be installed, and before the double, a member
        // of this fixture, is destroyed. A test that already deleted the facade leaves GetQuil_Obj
        // null, and deleting null does nothing.
        delete CQuil_App::GetQuil_Obj();
        SetQuil_Client(nullptr);
        g_args = nullptr;
        FacadeTest::TearDown();
    }
    // Not called in SetUp, because some tests must change the client first. A second call does not
    // make a second facade; it gives back the existing one and logs a failed requirement.
    CQuil_App* Make() { return CQuil_App::Create(Progress, Released, Report); }

    // A member of the fixture, so the addresses Ref looks up stay the same for the whole test.
    Args args;
    QuilClientDouble client;
};

// Runs the rows and checks what each reached and gave; the results the client gives differ per row.
void RunRows(CQuil_App& app, QuilClientDouble& client, Args& args, const Row* rows, std::size_t count,
             int firstResult)
{
    for (std::size_t i = 0; i < count; ++i)
    {
        const Row& row = rows[i];
        SCOPED_TRACE(row.member);
        // A different number for each row, so a facade that returned a constant or an earlier
        // result would be caught. With a first result of 100, the third row must give 102.
        const int answer = firstResult + static_cast<int>(i);
        client.result = static_cast<ServiceResult>(answer);
        // The state gets the same number, so GetQuil_State can be checked like any other row: it
        // is the fourth link row and must give 203.
        client.quilState = static_cast<Quil_StateType>(answer);
        // Drops the notes of the previous row and, for the first one, the "Init()" left by
        // creation.
        client.calls.clear();
        const int result = row.call(app, args);
        // Compares the whole list, so a missing call, a second call, a wrong order of arguments or
        // a copied object all fail here.
        EXPECT_EQ(client.calls, std::vector<std::string>{row.reaches});
        // This member returns a bool that the lambda turns into 1 or 0, so it cannot carry the
        // planted number. The double accepts sessions by default, hence 1.
        if (std::string(row.member) == "StartQuilWizardSession")
            EXPECT_EQ(result, 1);
        else if (row.gives == Gives::clientResult)
            EXPECT_EQ(result, answer);
        else if (row.gives == Gives::ownStatus)
            EXPECT_EQ(result, srOK);
        else
            EXPECT_EQ(result, -1);
    }
}

TEST_F(QuilAppTest, EveryServiceReachesItsClientMethodInOrderAndGivesItsResultUnchanged)
{
    CQuil_App* app = Make();
    ASSERT_NE(app, nullptr);
    constexpr std::size_t services = sizeof kServiceRows / sizeof kServiceRows[0];
    // Together with the comparison of the names below this proves a one-to-one match: 34 rows that
    // reach 34 different names leave no service out and none doubled. A new service needs a row,
    // an entry in kServices and a new count here.
    ASSERT_EQ(services, 34u);
    RunRows(*app, client, args, kServiceRows, services, 100);
    std::set<std::string> reached;
    for (const Row& row : kServiceRows)
    {
        const std::string reaches = row.reaches;
        // Cuts the client's method name out of the expected note: "SetTilt(8,-15,&error)" gives
        // "SetTilt". The member's own name would not do, since several facade names differ from
        // the client's.
        reached.insert(reaches.substr(0, reaches.find('(')));
    }
    EXPECT_EQ(reached, kServices);
    // Runs after all rows, so it shows that none of the calls logged a failed check on the way.
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(QuilAppTest, TheLinkMonitorAndWizardMembersReachTheClient)
{
    CQuil_App* app = Make();
    // The planted numbers start at 200 here, clear of the range 100 to 133 used for the services.
    RunRows(*app, client, args, kLinkRows, sizeof kLinkRows / sizeof kLinkRows[0], 200);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(QuilAppTest, CreateInitialisesTheClientOnceAndTheClientOutlivesTheFacade)
{
    CQuil_App* app = Make();
    EXPECT_EQ(CQuil_App::GetQuil_Obj(), app);
    EXPECT_EQ(client.calls, std::vector<std::string>{"Init()"});
    EXPECT_EQ(client.initProgress, &Progress);
    EXPECT_EQ(client.initRelease, &Released);
    // The client does not get Report itself but the facade's own static function, which forwards
    // to it. The progress and release functions are passed straight through.
    EXPECT_EQ(client.initReport, &CQuil_App::MonitorReport);
    // The second creation must return the first object, log one failed requirement and leave the
    // client alone; the unchanged list of calls below confirms the last point.
    EXPECT_EQ(Make(), app);
    EXPECT_EQ(Count(NewErrors(), "Require failed : m_pMySelf == NULL"), 1);
    EXPECT_EQ(client.calls, std::vector<std::string>{"Init()"});
    delete app;
    EXPECT_EQ(CQuil_App::GetQuil_Obj(), nullptr);
    // Still just the one entry: deleting the facade neither disconnects the client nor ends its
    // monitors.
    EXPECT_EQ(client.calls, std::vector<std::string>{"Init()"});
    // A report that comes after the facade went reaches nobody.
    client.initReport(&args.object, &args.handle, "O4", "late", srOK);
    // The client still holds the facade's static function after the delete, so that function has
    // to cope with there being no facade.
    EXPECT_TRUE(g_reports.empty());
}

TEST_F(QuilAppTest, AReportFromInsideAStartReachesTheObjectModelWithBothTextsWhateverItsResult)
{
    CQuil_App* app = Make();
    // Set after Make, because the lambda uses initReport, which the double receives during
    // creation.
    client.duringStart = [this]
    {
        CString name = "OMS/RU/DXU-0/FAULT_STATUS";
        CString value = "E: no such monitor";
        // Sent with srError on purpose: the facade must deliver the report all the same, with the
        // error text in place of a value.
        client.initReport(&args.object, &args.handle, name, value, srError);
        // The receiver got copies: the client may reuse its texts at once.
        name = "reused";
        value = "reused";
    };
    EXPECT_EQ(app->StartMonitor(reinterpret_cast<CBaseObject*>(&args.object), &args.handle,
                                "OMS/RU/DXU-0/FAULT_STATUS", kMain, 0, false),
              srOK);
    // Exactly one report, with the caller's own pointers and the texts as they were before the
    // lambda overwrote them.
    EXPECT_EQ(g_reports, (std::vector<ReportSeen>{{reinterpret_cast<CBaseObject*>(&args.object), &args.handle,
                                                   "OMS/RU/DXU-0/FAULT_STATUS", "E: no such monitor"}}));
}

TEST_F(QuilAppTest, DisconnectGivesOkWithTheLinkDownAndErrorWhenTheReleaseRaised)
{
    CQuil_App* app = Make();
    client.quilState = dstDisconnected;
    EXPECT_EQ(app->Disconnect(0), srOK);
    client.raiseInDisconnect = true;
    // The facade turns the raise inside the client into srError instead of letting it reach the
    // caller. The raise is also logged once, with the text given to it.
    EXPECT_EQ(app->Disconnect(1), srError);
    EXPECT_EQ(Count(NewErrors(), "Error raised : m_state == dstConnected"), 1);
    // The error was provoked, so its status is cleared before the fixture is torn down.
    ClearErrorStatus();
}

TEST_F(QuilAppTest, AWizardSessionTheClientRefusesIsReportedAsRefused)
{
    CQuil_App* app = Make();
    // This path is not covered by the link table, where the double always accepts. The second half
    // shows that a refusal does not block a later session.
    client.wizardAnswer = false;
    EXPECT_FALSE(app->StartQuilWizardSession(Text, End));
    client.wizardAnswer = true;
    EXPECT_TRUE(app->StartQuilWizardSession(Text, End));
}

TEST_F(QuilAppTest, WithoutAClientEveryMemberRaisesItsCheckAndRefuses)
{
    // Undoes what SetUp installed, before Make. Creation still yields an object, but logs the
    // failed check once because there is no client to initialise.
    SetQuil_Client(nullptr);
    CQuil_App* app = Make();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(Count(NewErrors(), "Check failed : GetQuil_Client() != NULL"), 1);
    // std::pair decays the two arrays to pointers, so both entries have the same type although the
    // tables differ in length, and one loop can serve them.
    for (const auto& [rows, count] :
         {std::pair{kServiceRows, std::size(kServiceRows)}, std::pair{kLinkRows, std::size(kLinkRows)}})
        for (std::size_t i = 0; i < count; ++i)
        {
            SCOPED_TRACE(rows[i].member);
            const int result = rows[i].call(*app, args);
            const std::string member = rows[i].member;
            // Three outcomes without a client: void members just return, the state and the wizard
            // member give 0, and the rest give srError. That includes Disconnect, whose status is
            // the facade's own.
            if (rows[i].gives == Gives::nothing)
                EXPECT_EQ(result, -1);
            else if (member == "GetQuil_State" || member == "StartQuilWizardSession")
                EXPECT_EQ(result, 0);
            else
                EXPECT_EQ(result, srError);
            // Exactly one failed check for each member. Reading the errors and clearing the status
            // in every round keeps one row's failure from being counted for the next.
            EXPECT_EQ(Count(NewErrors(), "Check failed : GetQuil_Client() != NULL"), 1);
            ClearErrorStatus();
        }
    // The double still exists but is no longer installed, so an entry here would mean the facade
    // had held on to an old client.
    EXPECT_TRUE(client.calls.empty());
}

// The real client through its adapter, with no link: every service says the link is not there, and
// the rest answers as the client does before its first connect.
TEST_F(QuilAppTest, TheRealClientWithoutALinkAnswersEveryServiceAsNotEstablished)
{
    // Replaces the double from SetUp and has to come before Make, so that creation initialises the
    // real client.
    InstallQuilClient();
    CQuil_App* app = Make();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(NewErrors(), "");
    // The services the server offers only in its short addressing refuse before they ask for a link.
    const std::map<std::string, ServiceResult> refused = {{"ClearActiveAlarms", srUndefined},
                                                          {"GetAlarmStatus", srUndefined},
                                                          {"GetConnectedALDs", srNotImplemented},
                                                          {"ReadDXL", srNotImplemented}};
    // Here the rows supply just the calls; their expected notes describe the double and are not
    // looked at.
    for (const Row& row : kServiceRows)
    {
        // Looked up by the facade's name, hence "ReadDXL" and not the client's ReadKeyAttribute. A
        // row without an entry must report the missing link.
        const auto it = refused.find(row.member);
        EXPECT_EQ(row.call(*app, args), it != refused.end() ? it->second : srQuilLinkNotEstablished)
            << row.member;
    }
    EXPECT_EQ(app->GetQuil_State(), dstDisconnected);
    // Stopping monitors and disconnecting succeed without a link, unlike the services, so a caller
    // can clean up whatever the state of the connection.
    EXPECT_EQ(app->StopAllMonitors(), srOK);
    EXPECT_FALSE(app->StartQuilWizardSession(Text, End));
    EXPECT_EQ(app->Disconnect(0), srOK);
    EXPECT_EQ(GetQuil_Client()->GetMainFunction(kMain, 0), "");
    // The facade is deleted before the module behind it is reset. TearDown then finds no facade
    // and has just the client pointer left to clear.
    delete app;
    ResetQuilClientModule();
}

} // namespace
} // namespace facade_test
