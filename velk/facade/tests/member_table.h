// The member table: one row for every member of the station queries and of the station settings,
// commands and IDB operations, and the fixture that runs a row where its export refuses, where it
// acts, and where it writes through to the station. The rows stand in test_member_rows_*.cpp, the
// test in test_app_members.cpp.
#pragma once

#include "station_fixture.h"

#include "member_values.h"

#include "kolm/protocol/kolm_session.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace facade_test
{

// How a member's result follows from its export's.
enum class Rule
{
    sr,    // the export's result converted
    ok25,  // srOK, or srError when the export failed
    sr25,  // srError when the export failed, else its result converted
    none,  // no result
    value, // a value of its own: the row's kolm call gives the value the member must give
};

// Where a row runs.
enum class Env
{
    none,           // nowhere: the member calls no export that could refuse
    init,           // state init: no IDB
    connectedNoIdb, // state 3
    old,            // state local, an IDB of "2:1"
    busy,           // state local, with another long operation running
    local,          // state local, the newest revision, an E1 line
    localT1,        // the same on a T1 line
    connectedLocal, // state 4
    connected,      // state 5, the station's own IDB
    connectedT1,    // the same on a T1 line
};

// Which call a row's lambda makes.
enum class Via
{
    member, // the member, with the caller's values
    kolm,   // the member's export called directly with the same values
    caller, // no call: what the caller's values are after a refusal
};

struct Seen
{
    Seen(int result = 0, std::string outs = {}) : result(result), outs(std::move(outs)) {}
    int result;
    std::string outs;
};

struct Row
{
    const char* name;
    int part; // the member table it belongs to: 103 the queries, 104 the settings
    Rule rule;
    Env refused;
    Env acts;
    std::function<Seen(Via)> call;
    // A setter: its value read back from the IDB through kolm, and what that must give after the member.
    std::function<std::string()> stored = {};
    std::string expected = {};
    // A setter that writes through, or a station command: where it reaches the station (the request
    // and, for the write-element request 16, the element) and whether a time-out demotes.
    Env through = Env::none;
    int request = 0;
    int element = -1;
    bool demotes = false;
    // Before the acting calls.
    std::function<void()> prepare = {};
    // An operation that moves the terminal on: where it acts, the member runs alone.
    bool once = false;
};

template <class T> T Marked()
{
    T value{};
    MarkOut(value);
    return value;
}

// The member's or the export's call; none for the caller's values.
#define PICK(memberCall, kolmCall)                                                                           \
    (via == Via::member ? static_cast<int>(memberCall) : via == Via::kolm ? static_cast<int>(kolmCall) : 0)
// A call without a result, as an expression of one.
#define NORESULT(call) ((call), 0)

inline const FuncType kDx = static_cast<FuncType>(0);
inline const FuncType kTrx = static_cast<FuncType>(1);
inline const FuncType kPassive = ftCableset;
inline const FuncType kCable = static_cast<FuncType>(22);
inline const FuncType kCabinetSub = ftCABINET_SUB;

inline std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A setter's value as kolm gives it back, through the getter `read` of its record.
template <class T, class Read> std::function<std::string()> StoredBy(Read read)
{
    return [read]
    {
        T record{};
        read(record);
        return ShowOut(record);
    };
}

// The transmission interface configuration of the IDB kolm holds.
inline OMS_kolm_transmission_interf_conf_type Transmission()
{
    OMS_kolm_transmission_interf_conf_type configuration;
    Kolm_GetTransInterf(&configuration);
    return configuration;
}

// The first four hardware texts of a unit.
inline std::string HardwareTexts(FuncType unit)
{
    CString text[5];
    Kolm_GetHW_Info(unit, 0, text[0], text[1], text[2], text[3], text[4]);
    return ShowOut(text[0]) + ShowOut(text[1]) + ShowOut(text[2]) + ShowOut(text[3]);
}

// Alarm and fault lists whose records (made with new, as kolm makes them) the holder deletes; marked
// with one record of the caller's unless asked otherwise.
struct AlarmRecords
{
    explicit AlarmRecords(bool marked = true)
    {
        if (!marked)
            return;
        auto* alarm = new ExternalAlarm();
        alarm->inletNo = 77;
        alarm->text = new CString("caller");
        alarms.Add(alarm);
        auto* fault = new ARAE_Fault();
        fault->inletNo = 77;
        faults.Add(fault);
    }
    AlarmRecords(const AlarmRecords&) = delete;
    AlarmRecords& operator=(const AlarmRecords&) = delete;
    ~AlarmRecords()
    {
        for (ExternalAlarm* alarm : alarms)
        {
            delete alarm->text;
            delete alarm;
        }
        for (ARAE_Fault* fault : faults)
            delete fault;
    }
    ExternalAlarmList alarms;
    ARAE_FaultList faults;
};

// The external alarms the IDB holds, their texts without the element's padding.
inline std::string StoredAlarms()
{
    AlarmRecords read(false);
    Kolm_GetExtal(read.alarms);
    Kolm_GetARAE_Faults(read.faults);
    for (ExternalAlarm* alarm : read.alarms)
    {
        if (alarm->text != nullptr)
            alarm->text->TrimRight();
    }
    return ShowOut(read.alarms) + ShowOut(read.faults);
}

// The values the setters store, distinct from what the test IDBs hold.
struct SetterValues
{
    SetterValues();
    SetterValues(const SetterValues&) = delete;
    SetterValues& operator=(const SetterValues&) = delete;

    CArray<FuncId, FuncId> expectedUnits;
    CArray<FuncId, FuncId> preparedUnits;
    ConnectedUnits connected{};
    CArray<RU_PassiveData, const RU_PassiveData&> passive;
    AlarmRecords inlets{false};
    ExternalAlarmList& alarms = inlets.alarms;
    ARAE_FaultList& faults = inlets.faults;
    AlarmPortConfiguration ports;
    AlarmPortConfiguration storedPorts;
    SSHWU_HubPosition hubs;
    Kolm_EC_CascadingOrder order;
    Kolm_SharedCabinetParameters shared;
    ConfigId_28_0_type configId;
    Kolm_AntennaSupervisionEntry supervision{10, 20, 300, 4000};
    RUS_AntennaDevice device{8, {}};
    RUS_AntennaDeviceArray devices;
    Kolm_RUS_AntennaSysVoltageConfig voltages{};
    MF_RUS_AntennaConfiguration antennaConfiguration{1, 1};
    Kolm_ALD_AntennaData aldData{};
    Kolm_ALD_DependencyWay aldWay;
    CString uniqueId;
    CPRI_LinkArray links;
    Cadidate_RI_Port_List_Data riPorts;
    Kolm_MCTR_Capabilities mctrCapabilities{};
    Kolm_MCTR_Configuration mctrCurrent{};
    Kolm_MCTR_Configuration mctrPrevious{};
    Kolm_MCTR_ReMCPARelation mcpa{};
    Kolm_Sector_ReRelation sectors{};
    MFRing ring{};
    REG_ConfigurationType reg{};
    Kolm_DU_IDL2_Data idl2{};
    Kolm_PowerSupply supply{48.5, 1.5, 57, 1, 42};
    Kolm_PowerDistribution distribution{43.5, 42, 2.5};
    Kolm_PowerSystemSetup setup{1};
    Kolm_BatteryParameters battery26{};
    Kolm_BatteryParameter2 battery34{25};
    Kolm_BatteryParameters52 battery52{45, 56.5f, 54.5f};
    BatteryTestParameters batteryTest{};
    BatteryBackupTimeTestParameters backupTest;
    Kolm_ClimateControlData climateValues{};
    Kolm_NodeControl node;
    GPS_Data gps{1, 0x0102, 0x0304};
    Kolm_Identity identity;
    ESB_DelayArray esbDelays;
    PCM_C_D_Parameters pcmCD{1, 0, 2, 3, 1, 2};
    TNOM_Information tnom{1, 16, 300};
    G703_Settings g703{{'1', '0', '1', '0', '1'}, 1};
    int sources[2] = {1, 2};
    int lbo[2] = {3, 21};
    int sensitivity[2] = {2, 1};
};

class MemberTableTest : public StationAppTest
{
protected:
    // The rows of the station queries and of the settings, commands and IDB operations.
    std::vector<Row> QueryRows();
    std::vector<Row> SettingRows();

    CString E1File() { return CString(File(Idb::e1).c_str()); }
    std::string Scratch(const char* name) const { return (folder / name).string(); }

    // The notification of an install; heard only when kolm reconnects itself.
    static void Installed(int tcpIp) { installNotes.push_back(tcpIp); }
    static inline std::vector<int> installNotes;

    void Enter(Env env)
    {
        TakeQuit();
        global_function = oms_kolm_operation_no;
        if (env == current && env != Env::none)
        {
            if (env == Env::busy)
                global_function = oms_kolm_operation_read;
            return;
        }
        current = Env::none;
        const int state = app->GetVelk_State();
        switch (env)
        {
        case Env::none:
            return;
        case Env::init:
            if (state == kConnectedNoIdb)
                Disconnect();
            else if (state != kInit)
                NewApp();
            break;
        case Env::connectedNoIdb:
            Enter(Env::init);
            Link();
            break;
        case Env::old:
        case Env::busy:
        case Env::local:
        case Env::localT1:
            if (state >= kConnectedNoIdb)
                Disconnect();
            Open(env == Env::old ? Idb::old : env == Env::localT1 ? Idb::t1 : Idb::e1);
            if (env == Env::busy)
                global_function = oms_kolm_operation_read;
            break;
        case Env::connectedLocal:
            if (state >= kConnectedNoIdb)
                Disconnect();
            Link();
            Open(Idb::e1);
            break;
        case Env::connected:
        case Env::connectedT1:
            if (state >= kConnectedNoIdb)
                Disconnect();
            model.SetImage(Image(env == Env::connectedT1 ? Idb::t1 : Idb::e1));
            Link();
            EXPECT_EQ(app->ReadIDB(), srOK);
            break;
        }
        current = env;
    }

    // At once, as kolm's own tests let go of the station, so that the next connect needs no wait for
    // the link to drop.
    static void Disconnect() { Kolm_Disconnect(1, 0); }
    void Link()
    {
        ConnectResultType outcome = crProtocolError;
        EXPECT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
    }
    void Open(Idb idb)
    {
        CString path(File(idb).c_str());
        EXPECT_EQ(app->OpenIDB(path, 0, false), srOK);
    }

    // What the member must give where its export acted (sound) or refused.
    static int Expected(Rule rule, const Seen& kolm, bool sound)
    {
        switch (rule)
        {
        case Rule::sr:
            return ConvertServiceResult(static_cast<OMS_kolm_result_type>(kolm.result));
        case Rule::ok25:
            return sound ? srOK : srError;
        case Rule::sr25:
            return sound ? ConvertServiceResult(static_cast<OMS_kolm_result_type>(kolm.result)) : srError;
        case Rule::none:
            return 0;
        case Rule::value:
            return kolm.result;
        }
        return -1;
    }

    // The requests the station took since `from`.
    std::vector<idb_builder::Bytes> RequestsSince(std::size_t from) const
    {
        const std::vector<idb_builder::Bytes> all = model.Requests();
        return std::vector<idb_builder::Bytes>(
            all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
    }
    // The row's requests (for the write-element request, of its element) the station took since `from`.
    std::vector<idb_builder::Bytes> RowRequestsSince(const Row& row, std::size_t from) const
    {
        std::vector<idb_builder::Bytes> matching;
        for (const idb_builder::Bytes& request : RequestsSince(from))
        {
            if (!request.empty() && request[0] == row.request &&
                (row.element < 0 || (request.size() > 1 && request[1] == row.element)))
                matching.push_back(request);
        }
        return matching;
    }
    bool Reached(const Row& row, std::size_t from) const { return !RowRequestsSince(row, from).empty(); }

    // (a): where the export refuses.
    void Refused(const Row& row)
    {
        SCOPED_TRACE(std::string(row.name) + " where its export refuses");
        Enter(row.refused);
        const Seen caller = row.call(Via::caller);
        const idb_builder::Bytes before = HeldImage();
        const Seen kolm = row.call(Via::kolm);
        TakeQuit();
        NewErrors();
        const Seen member = row.call(Via::member);
        TakeQuit();
        EXPECT_EQ(member.result, Expected(row.rule, kolm, false));
        EXPECT_EQ(member.outs, caller.outs);
        EXPECT_EQ(HeldImage(), before);
    }

    // (b): where it acts.
    void Acts(const Row& row)
    {
        SCOPED_TRACE(std::string(row.name) + " where it acts");
        Enter(row.acts);
        if (row.prepare)
            row.prepare();
        NewErrors();
        if (!row.stored)
        {
            const Seen kolm = row.call(Via::kolm);
            TakeQuit();
            const std::size_t from = model.Requests().size();
            const Seen member = row.call(Via::member);
            const std::string raised = Raised(NewErrors());
            TakeQuit();
            EXPECT_EQ(member.result, Expected(row.rule, kolm, true)) << raised;
            EXPECT_EQ(member.outs, kolm.outs) << raised;
            if (row.request != 0)
            {
                EXPECT_TRUE(Reached(row, from)) << "the station took no request " << row.request;
            }
            EXPECT_EQ(raised, "");
            return;
        }
        const Seen member = row.call(Via::member);
        const std::string raised = Raised(NewErrors());
        TakeQuit();
        EXPECT_EQ(row.stored(), row.expected) << raised;
        EXPECT_EQ(member.result, srOK) << raised;
        EXPECT_EQ(raised, "");
        if (row.once)
        {
            current = Env::none;
            return;
        }
        const Seen kolm = row.call(Via::kolm);
        TakeQuit();
        EXPECT_EQ(member.result, Expected(row.rule, kolm, true));
    }

    // The lines of an error file that tell of a raised error or a failed condition.
    static std::string Raised(const std::string& errors)
    {
        std::string lines;
        std::istringstream in(errors);
        for (std::string line; std::getline(in, line);)
        {
            if (line.find("raised :") != std::string::npos || line.find("failed :") != std::string::npos ||
                line.find("Fall through") != std::string::npos)
                lines += line + "\n";
        }
        return lines;
    }

    // A setter that writes through, in state connected: refused by the station, taken, timed out.
    void Through(const Row& row)
    {
        SCOPED_TRACE(std::string(row.name) + " writing through");
        Enter(row.through);
        if (row.prepare)
            row.prepare();
        NewErrors();
        const idb_builder::Bytes before = HeldImage();
        const std::string storedBefore = row.stored();
        std::size_t from = model.Requests().size();
        model.SetResult(row.request, 5);
        EXPECT_EQ(row.call(Via::member).result, srWrongOperationalState) << Raised(NewErrors());
        TakeQuit();
        const std::vector<idb_builder::Bytes> sent = RowRequestsSince(row, from);
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(HeldImage(), before);
        EXPECT_EQ(row.stored(), storedBefore);
        // What reached the station, the element's bytes among it, is what the export called directly
        // with the same values sends from the same IDB.
        from = model.Requests().size();
        row.call(Via::kolm);
        TakeQuit();
        EXPECT_EQ(RowRequestsSince(row, from), sent);
        EXPECT_EQ(HeldImage(), before);
        NewErrors();

        model.SetResult(row.request, 0);
        from = model.Requests().size();
        EXPECT_EQ(row.call(Via::member).result, srOK) << Raised(NewErrors());
        TakeQuit();
        EXPECT_TRUE(Reached(row, from));
        if (row.element >= 0)
        {
            EXPECT_EQ(model.Elements().count(row.element), 1u);
        }
        EXPECT_EQ(row.stored(), row.expected);
        EXPECT_EQ(app->GetVelk_State(), kConnected);

        model.SetResult(row.request, 15);
        EXPECT_EQ(row.call(Via::member).result, srTimeout) << Raised(NewErrors());
        TakeQuit();
        if (row.demotes)
        {
            EXPECT_EQ(app->GetVelk_State(), kConnectedLocalIdb);
        }
        // kolm demotes after more setters than those; the next row reads the IDB again then.
        if (app->GetVelk_State() != kConnected)
            current = Env::none;
        model.SetResult(row.request, 0);
        EXPECT_EQ(Raised(NewErrors()), "");
    }

    Env current = Env::none;
    SetterValues v;
    const CString none;
};

} // namespace facade_test
