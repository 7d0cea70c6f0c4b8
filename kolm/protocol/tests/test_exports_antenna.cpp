// The antenna, climate and alarm exports: one row per export with its guards, then per export shape
// the bytes the station is sent and the bytes the IDB keeps.
#include "export_fixture.h"
#include "test_exports_power_fixture.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/protocol/exports_antenna.h"

#include <cstring>
#include <functional>
#include <memory>

namespace kolmtest
{
namespace
{

// The guard test runs each export in all of these states, so a new state has to be added here and
// in StateName to be covered.
constexpr OMS_kolm_velk_state_type kStates[] = {I, L, CN, CL, C};
// The base revision marks a row without a revision gate; the guard test skips the old-IDB check
// for it.
constexpr auto kNoGate = oms_kolm_struct_rev_base;

// The names are the endings of the enumerators as the error text spells them. StateText puts the
// common prefix in front, so a wrong ending here would make the text search fail.
const char* StateName(OMS_kolm_velk_state_type state)
{
    switch (state)
    {
    case I:
        return "init";
    case L:
        return "local";
    case CN:
        return "connected_no_IDB";
    case CL:
        return "connected_local_IDB";
    default:
        return "connected";
    }
}

// The state text the error file must show: the states named in the row's order.
std::string StateText(const std::vector<OMS_kolm_velk_state_type>& states, bool parenthesized)
{
    // The order of the states counts, because the result is searched for as one piece. With
    // parentheses, {CL, L} gives "(global_state == oms_kolm_velk_state_connected_local_IDB) ||
    // (global_state == oms_kolm_velk_state_local)". An empty list gives an empty string, which the
    // caller must not search for.
    std::string text;
    for (auto state : states)
    {
        const std::string term = std::string("global_state == oms_kolm_velk_state_") + StateName(state);
        text += (text.empty() ? "" : " || ") + (parenthesized ? "(" + term + ")" : term);
    }
    return text;
}

// The newest revision below rev: the last IDB without what rev brings.
OMS_kolm_struct_rev_type Below(OMS_kolm_struct_rev_type rev)
{
    // Revision numbers have gaps, so the loop steps down until it meets one that has a name; rev
    // itself is not considered. If none is found, the base revision is the answer.
    for (int r = int(rev) - 1; r > 0; --r)
        if (DBH_StructRevEnumToStr(OMS_kolm_struct_rev_type(r)) != nullptr)
            return OMS_kolm_struct_rev_type(r);
    return oms_kolm_struct_rev_base;
}

// One export's expected guards. The guard test runs call in the different states, during a running
// operation and on an older IDB, and compares the result and the error text with the other fields.
struct ExportRow
{
    const char* name;
    std::function<int()> call;
    std::vector<OMS_kolm_velk_state_type> states; // empty: every state
    // Whether the guard's text puts each state term in its own parentheses; the search is literal,
    // so this must match the export.
    bool parenthesized;
    // True if the export refuses to run while global_function is something other than
    // oms_kolm_operation_no. False is checked too: the idle text must then be absent.
    bool idle;
    // The first revision the export accepts, or kNoGate.
    OMS_kolm_struct_rev_type revision;
    const char* revisionText; // nullptr: the gate answers without a text
    int failure;              // on a refused state or a running operation
    // Kept apart from failure because the two can differ: the supervision exports have not_ok
    // there and undefined here. It is not read in rows with kNoGate.
    int belowRevision;
};

// Adds a connected station with chosen capabilities and a view of an element's raw bytes to the
// power export fixture, since what is sent often depends on the capabilities and what is kept is
// checked byte by byte.
class AntennaExportTest : public PowerExportTest
{
protected:
    // Every capability the station offers, as a connect leaves them.
    static void Capabilities(std::initializer_list<int> offered)
    {
        // Cleared first, so a second call replaces the earlier set and does not add to it: after
        // {53} and then {54}, 53 is no longer offered.
        g_Kolm_HasCapabilities.RemoveAll();
        for (int c : offered)
            SetCapabilities(static_cast<Kolm_CapabilitieType>(c), true);
    }
    // The station's own IDB of 55:0 held while connected.
    void Station(std::initializer_list<int> capabilities = {})
    {
        // The state is set by hand after Connect, because the exports choose between station and
        // IDB by global_state. The last call throws away what the set-up reported, so a later
        // NewErrors shows the test's own errors.
        LoadIdb(oms_kolm_struct_rev_55_0);
        Connect();
        global_state = C;
        Capabilities(capabilities);
        NewErrors();
    }
    // Copies n bytes from the element's data in global_IDB's image, so later writes do not change
    // the result. The range is not checked; offset and n must stay inside the element.
    static Bytes ImageBytes(const CDBH_IDB_Element* e, size_t offset, size_t n)
    {
        const BYTE* at = e->Bound().data + offset;
        return Bytes(at, at + n);
    }
};

// Runs every table row through three checks: which states are refused and with what text, whether
// a running operation is refused, and what an IDB older than the gate gives. The arguments are
// mostly default records, so results of permitted calls are not compared.
TEST_F(AntennaExportTest, EveryExportGuardsInItsOrderWithItsTextsAndFailureValues)
{
    // Static, so that the lambdas in the table can use them without a capture. The rows share
    // these records, and a getter may leave values in one that a later setter then passes on.
    static Kolm_AntennaSupervisionEntry supervision;
    static AntennaSystemType17_0Data systemType;
    static Kolm_RUS_AntennaSysVoltageConfig voltage;
    static MF_RUS_AntennaConfiguration rusConfig;
    static RUS_AntennaDevice device;
    static RUS_AntennaDeviceArray devices;
    static RX_AntennaWayMappings mappings;
    static CString text;
    static int number;
    static Kolm_ALD_AntennaData aldData;
    static Kolm_ALD_DependencyWay aldWay;
    static Kolm_ClimateControlData climate;
    static unsigned char byte;
    static ExternalAlarmList extal;
    static ARAE_FaultList arae;
    static AlarmPortConfiguration ports;
    static CByteArray status;
    const int zero = 0;
    const FuncId mainUnit{static_cast<FuncType>(151), 0};
    // Makes a void export fit the int-returning table by answering kVoid. The result comparisons
    // then hold by themselves, and the error text is what tests such a row.
    auto v = [](auto call)
    {
        return [call]
        {
            call();
            return kVoid;
        };
    };
    // Short names that keep the table rows readable; the numbers are those of the two result
    // codes.
    const auto R11 = oms_kolm_result_undefined;
    const auto R12 = oms_kolm_result_not_ok;
    // clang-format off
    const std::vector<ExportRow> rows = {
        {"Kolm_GetAntennaSupervisionInfo", [] { return Kolm_GetAntennaSupervisionInfo(0, 0, &supervision); }, {}, true, false, oms_kolm_struct_rev_24_0, nullptr, R12, R11},
        {"Kolm_SetAntennaSupervisionInfo", [] { return Kolm_SetAntennaSupervisionInfo(0, 0, &supervision); }, {}, true, false, oms_kolm_struct_rev_24_0, nullptr, R12, R11},
        {"Kolm_GetAntennaSystemType17_0", [] { return Kolm_GetAntennaSystemType17_0(systemType); }, {CL, L}, true, true, kNoGate, nullptr, R12, 0},
        {"Kolm_SetAntennaSystemType17_0", [] { return Kolm_SetAntennaSystemType17_0(systemType); }, {CL, L}, true, true, kNoGate, nullptr, R12, 0},
        {"Kolm_GetAntennaSystemVoltageConfig", [] { return Kolm_GetAntennaSystemVoltageConfig(&voltage); }, {}, true, false, oms_kolm_struct_rev_36_0, nullptr, R12, R11},
        {"Kolm_SetAntennaSystemVoltageConfig", [] { return Kolm_SetAntennaSystemVoltageConfig(&voltage); }, {L, CL}, true, true, oms_kolm_struct_rev_36_0, "db_revision >= oms_kolm_struct_rev_36_0", R12, R12},
        {"Kolm_GetRUS_AntennaConfiguration", [=] { return Kolm_GetRUS_AntennaConfiguration(mainUnit, rusConfig); }, {}, true, false, oms_kolm_struct_rev_37_0, "db_revision >= oms_kolm_struct_rev_37_0", R12, R12},
        {"Kolm_SetRUS_AntennaConfiguration", [=] { return Kolm_SetRUS_AntennaConfiguration(mainUnit, rusConfig); }, {}, true, false, oms_kolm_struct_rev_37_0, "db_revision >= oms_kolm_struct_rev_37_0", R12, R12},
        {"Kolm_GetRUS_AntennaSystemDeviceInfo", [] { return Kolm_GetRUS_AntennaSystemDeviceInfo(0, device); }, {}, true, false, oms_kolm_struct_rev_31_0, "db_revision >= oms_kolm_struct_rev_31_0", R12, R11},
        {"Kolm_SetRUS_AntennaSystemDeviceInfo", [] { return Kolm_SetRUS_AntennaSystemDeviceInfo(0, device); }, {}, true, false, oms_kolm_struct_rev_31_0, "db_revision >= oms_kolm_struct_rev_31_0", R12, R11},
        {"Kolm_GetRUS_AntennaSystemDevices", [] { return Kolm_GetRUS_AntennaSystemDevices(devices); }, {}, true, false, oms_kolm_struct_rev_31_0, "db_revision >= oms_kolm_struct_rev_31_0", R12, R11},
        {"Kolm_SetRUS_AntennaSystemDevices", [] { return Kolm_SetRUS_AntennaSystemDevices(devices); }, {}, true, false, oms_kolm_struct_rev_31_0, "db_revision >= oms_kolm_struct_rev_31_0", R12, R11},
        {"Kolm_GetRX_AntennaWayMappings", [] { return Kolm_GetRX_AntennaWayMappings(mappings); }, {CL, L, C}, true, true, kNoGate, nullptr, R12, 0},
        {"Kolm_SetRX_AntennaWayMappings", [] { return Kolm_SetRX_AntennaWayMappings(mappings); }, {CL, L}, true, true, kNoGate, nullptr, R12, 0},
        {"Kolm_GetTMAPortInfo", v([] { Kolm_GetTMAPortInfo(static_cast<FuncType>(151), 0, static_cast<FuncType>(3), 0, text, number); }), {CL, C, L}, true, true, kNoGate, nullptr, kVoid, 0},
        {"Kolm_GetALDEntries", [] { return Kolm_GetALDEntries(number); }, {}, true, false, oms_kolm_struct_rev_39_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", R12, R12},
        {"Kolm_GetKolm_ALD_AntennaData", [] { return Kolm_GetKolm_ALD_AntennaData(aldData); }, {}, true, false, oms_kolm_struct_rev_39_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", R12, R12},
        {"Kolm_SetKolm_ALD_AntennaData", [] { return Kolm_SetKolm_ALD_AntennaData(aldData); }, {}, true, false, oms_kolm_struct_rev_39_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", R12, R12},
        {"Kolm_GetKolm_ALD_DependencyWay", [] { return Kolm_GetKolm_ALD_DependencyWay(aldWay); }, {}, true, false, oms_kolm_struct_rev_39_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", R12, R12},
        {"Kolm_SetKolm_ALD_DependencyWay", [] { return Kolm_SetKolm_ALD_DependencyWay(aldWay); }, {}, true, false, oms_kolm_struct_rev_39_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", R12, R12},
        {"Kolm_SetKolm_ALD_UniqueId", [] { return Kolm_SetKolm_ALD_UniqueId(0, text); }, {C}, false, false, oms_kolm_struct_rev_39_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", R12, R12},
        {"Kolm_GetClimateName", [] { return Kolm_GetClimateName(text, 0); }, {CL, L, C}, true, false, kNoGate, nullptr, R12, 0},
        {"Kolm_GetKolm_ClimateControlMode", [] { return Kolm_GetKolm_ClimateControlMode(&byte); }, {L, C}, true, true, oms_kolm_struct_rev_30_0, "db_revision >= oms_kolm_struct_rev_30_0", R12, R12},
        {"Kolm_SetKolm_ClimateControlMode", [] { return Kolm_SetKolm_ClimateControlMode(1); }, {L, C}, true, true, oms_kolm_struct_rev_30_0, "db_revision >= oms_kolm_struct_rev_30_0", R12, R12},
        {"Kolm_GetKolm_ClimateRegulationSystem", [] { return Kolm_GetKolm_ClimateRegulationSystem(byte); }, {L, CL, C}, true, true, oms_kolm_struct_rev_46_0, "db_revision >= oms_kolm_struct_rev_46_0", R12, R12},
        {"Kolm_SetKolm_ClimateRegulationSystem", [] { return Kolm_SetKolm_ClimateRegulationSystem(1); }, {L, CL, C}, true, true, oms_kolm_struct_rev_46_0, "db_revision >= oms_kolm_struct_rev_46_0", R12, R12},
        {"Kolm_SetClimateControlValues", [] { return Kolm_SetClimateControlValues(climate, 0); }, {L}, false, true, kNoGate, nullptr, R12, 0},
        {"Kolm_SetClimateCabinetParameters_26_0", [] { return Kolm_SetClimateCabinetParameters_26_0(0, static_cast<ClimateSystemType>(1), 0, static_cast<CabinetType>(48), crsRegulationSystem0); }, {L, CL, C}, true, true, oms_kolm_struct_rev_26_0, "struct_rev >= oms_kolm_struct_rev_26_0", R12, R12},
        {"Kolm_SetClimateKolmCabinetId_15_0", v([] { Kolm_SetClimateKolmCabinetId_15_0(0, 1); }), {L, CL, C}, true, true, kNoGate, nullptr, kVoid, 0},
        {"Kolm_GetExtal", v([] { Kolm_GetExtal(extal); }), {CL, C, L}, true, true, kNoGate, nullptr, kVoid, 0},
        {"Kolm_GetARAE_Faults", v([] { Kolm_GetARAE_Faults(arae); }), {CL, C, L}, true, true, oms_kolm_struct_rev_4_0, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_4_0", kVoid, kVoid},
        {"Kolm_SetAlarmInlets", [&] { return Kolm_SetAlarmInlets(extal, arae, zero); }, {L, C}, true, true, kNoGate, nullptr, R12, 0},
        {"Kolm_GetAlarmPortCapabilities", [] { return Kolm_GetAlarmPortCapabilities(ports); }, {CN, CL, C}, false, true, kNoGate, nullptr, R12, 0},
        {"Kolm_GetAlarmportPortConfigStatus", [] { return Kolm_GetAlarmportPortConfigStatus(status); }, {CN, CL, C}, false, true, kNoGate, nullptr, R12, 0},
        {"Kolm_GetAlarmPortConfiguration", [] { return Kolm_GetAlarmPortConfiguration(ports); }, {L, CL, C}, false, true, kNoGate, nullptr, R12, 0},
        {"Kolm_GetAlarmPortConfiguration_35_0", [] { return Kolm_GetAlarmPortConfiguration_35_0(ports); }, {L, CL, C}, false, true, kNoGate, nullptr, R12, 0},
        {"Kolm_SetAlarmPortConfiguration", [] { return Kolm_SetAlarmPortConfiguration(ports); }, {L, C}, false, true, kNoGate, nullptr, R12, 0},
        {"Kolm_SetAlarmPortConfiguration_35_0", [] { return Kolm_SetAlarmPortConfiguration_35_0(ports, false); }, {L, CL, C}, false, true, kNoGate, nullptr, R12, 0},
    };
    // clang-format on
    EXPECT_EQ(rows.size(), 38u);

    const std::string idleText = "global_function == oms_kolm_operation_no";
    for (const ExportRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh IDB of 55:0 for each row keeps the writes of earlier rows out and opens the
        // revision gates, so the first two checks meet the state and idle guards alone.
        LoadIdb(oms_kolm_struct_rev_55_0);
        NewErrors();
        // Performs one call in the given state and hands back its result and the errors it raised.
        // The error status is cleared at the end so that one refusal does not carry over into the
        // next call.
        auto run = [&](OMS_kolm_velk_state_type state, std::string& raised)
        {
            global_state = state;
            int result = 0;
            {
                // The export runs inside a traced caller; the inner scope closes that trace before
                // the errors are collected.
                VELK_TRACE_FUNCTION("caller");
                result = row.call();
            }
            raised = NewErrors();
            ClearErrorStatus();
            return result;
        };
        std::string raised;
        const std::string stateText = StateText(row.states, row.parenthesized);
        for (auto state : kStates)
        {
            // An empty list permits every state. The call is still made in all five, but the text
            // check is skipped: searching for an empty string succeeds at position 0 and would
            // look like a refusal.
            const bool allowed = row.states.empty() ||
                                 std::find(row.states.begin(), row.states.end(), state) != row.states.end();
            const int result = run(state, raised);
            if (row.states.empty())
                continue;
            // Checks both directions: a refused state must raise the text and a permitted one must
            // not. Other errors in a permitted state are tolerated, because the default records
            // may be turned down for other reasons.
            EXPECT_EQ(raised.find(stateText) != std::string::npos, !allowed)
                << StateName(state) << raised.substr(0, 400);
            if (!allowed)
            {
                EXPECT_EQ(result, row.failure) << StateName(state);
            }
        }
        // The next two checks need a state that passes the state guard, or its refusal would hide
        // the one being looked for. Without a list, L serves.
        const auto allowedState = row.states.empty() ? L : row.states.front();

        // Simulates a running read, and is set back right after the call so that the later checks
        // see an idle terminal again.
        global_function = oms_kolm_operation_read;
        const int busy = run(allowedState, raised);
        global_function = oms_kolm_operation_no;
        EXPECT_EQ(raised.find(idleText) != std::string::npos, row.idle) << raised.substr(0, 400);
        if (row.idle)
        {
            EXPECT_EQ(busy, row.failure);
        }

        if (row.revision == kNoGate)
            continue;
        // Loads the newest named revision that is still too old, which tests the gate at its edge:
        // a gate set one revision too low would let this call through. The errors of loading are
        // dropped before the call.
        LoadIdb(Below(row.revision));
        NewErrors();
        EXPECT_EQ(run(allowedState, raised), row.belowRevision);
        if (row.revisionText == nullptr)
        {
            // A silent gate must raise no error at all, not merely a different one.
            EXPECT_TRUE(raised.empty()) << raised.substr(0, 400);
        }
        else
        {
            EXPECT_NE(raised.find(row.revisionText), std::string::npos) << raised.substr(0, 400);
        }
    }
}

TEST_F(AntennaExportTest, SupervisionClampsStoresAndRebuildsElement19WithTheOtherEntriesKept)
{
    LoadIdb(oms_kolm_struct_rev_55_0);
    CDBH_IDB_Element* e = global_IDB->GetCDB()->m_data.kolm_AntennaSupervision;
    BYTE* at = e->Bound().data;
    // The element is filled by hand. Byte 3 counts the sectors, and a sector block is a count byte
    // with room for four entries of six bytes, 25 bytes together. Sector 0 therefore has its count
    // at 4 and entries from 5 and 11, and sector 1 has its count at 29 and its first entry at 30.
    // An entry is two single bytes and two words, high byte first.
    at[3] = 2; // two sectors
    at[4] = 2; // sector 0: two entries
    std::memcpy(at + 5, "\x01\x02\x00\x03\x00\x04", 6);
    std::memcpy(at + 11, "\x05\x06\x00\x07\x00\x08", 6);
    at[29] = 1; // sector 1: one entry
    std::memcpy(at + 30, "\x09\x0A\x00\x0B\x00\x0C", 6);

    // Locally: nothing sent; the values out of range replaced, in the caller's record too.
    global_state = L;
    // Three of the four values are out of range: 0 becomes 255, 700 becomes 288 and 70000 becomes
    // 7000, while 5 is kept. The setter takes the record by pointer and writes the replacements
    // back.
    Kolm_AntennaSupervisionEntry entry{0, 5, 700, 70000};
    EXPECT_EQ(Kolm_SetAntennaSupervisionInfo(1, 0, &entry), 0);
    EXPECT_EQ(entry.pathImbalanceClass1, 255u);
    EXPECT_EQ(entry.pathImbalanceClass2, 5u);
    EXPECT_EQ(entry.supervisionWindowSize, 288u);
    EXPECT_EQ(entry.minimumNumberOfMeasurements, 7000u);
    // 288 is 0x0120 and 7000 is 0x1B58, each stored with the high byte first.
    EXPECT_EQ(ImageBytes(e, 30, 6), (Bytes{255, 5, 0x01, 0x20, 0x1B, 0x58}));
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 1u);
    Kolm_AntennaSupervisionEntry read;
    EXPECT_EQ(Kolm_GetAntennaSupervisionInfo(1, 0, &read), 0);
    EXPECT_EQ(read.supervisionWindowSize, 288u);
    EXPECT_EQ(read.minimumNumberOfMeasurements, 7000u);
    EXPECT_EQ(Kolm_GetAntennaSupervisionInfo(2, 0, &read), 0);
    EXPECT_EQ(read.pathImbalanceClass1, 0u) << "an entry the element does not hold reads as zeros";

    // A sector the element has no block of: refused, the record untouched.
    Kolm_AntennaSupervisionEntry high{0, 0, 0, 0};
    EXPECT_EQ(Kolm_SetAntennaSupervisionInfo(3, 0, &high), oms_kolm_result_illegal_value);
    // A 0 here would have become 255 as in the entry above, so the still unchanged 0 shows that
    // the sector is checked before the values are replaced.
    EXPECT_EQ(high.pathImbalanceClass1, 0u);
    EXPECT_TRUE(link.sent.empty());

    // Connected: the whole element, only entry (0, 1) new; a refusal keeps the IDB.
    Connect();
    global_state = C;
    // Result byte 12 refuses the first write and 0 accepts the second, so the same call is seen
    // both failing and succeeding.
    link.answers[16] = {{17, 12}, {17, 0}};
    Kolm_AntennaSupervisionEntry next{10, 20, 30, 40};
    // The whole image is compared, so a change anywhere in the IDB during the refused write would
    // show.
    const Bytes before = IdbImage();
    EXPECT_EQ(Kolm_SetAntennaSupervisionInfo(0, 1, &next), oms_kolm_result_not_ok);
    EXPECT_EQ(IdbImage(), before);
    EXPECT_EQ(Kolm_SetAntennaSupervisionInfo(0, 1, &next), 0);
    ASSERT_EQ(link.sent.size(), 2u);
    // The data length is 21: the sector count, then count 2 with two entries of six bytes, then
    // count 1 with one entry, 1 + 13 + 7. The unused entry places of the image are not sent, and
    // the replaced values stored locally before go out as they are.
    EXPECT_EQ(link.sent[1], (Bytes{16, 19, 0,  21, 2,  2, 1,   2, 0,    3,    0,    4,   10,
                                   20, 0,  30, 0,  40, 1, 255, 5, 0x01, 0x20, 0x1B, 0x58}));
    // Offset 11 is the second entry of sector 0, behind the first one at 5.
    EXPECT_EQ(ImageBytes(e, 11, 6), (Bytes{10, 20, 0, 30, 0, 40}));

    // Without a record: the contract's text, and 11 from both.
    EXPECT_EQ(Kolm_GetAntennaSupervisionInfo(0, 0, nullptr), oms_kolm_result_undefined);
    ClearErrorStatus();
    EXPECT_EQ(Kolm_SetAntennaSupervisionInfo(0, 0, nullptr), oms_kolm_result_undefined);
    EXPECT_NE(NewErrors().find("ant_supervision_info != NULL"), std::string::npos);
}

TEST_F(AntennaExportTest, AldUniqueIdGoesToTheStationFirstAndOnlyWhenItFits)
{
    Station();
    // Twenty characters, one more than the id accepted further down. The refusal comes as a result
    // code, with nothing sent and no error text.
    CString tooLong("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(Kolm_SetKolm_ALD_UniqueId(1, tooLong), oms_kolm_result_not_ok);
    EXPECT_TRUE(link.sent.empty());
    const std::string e = NewErrors();
    EXPECT_TRUE(e.empty()) << e.substr(e.size() > 1500 ? e.size() - 1500 : 0);

    Kolm_ALD_DependencyWay way;
    // Two devices, so that index 1 names an existing one when the id is set and read back. This
    // setter sends nothing although the station is connected: the count below finds just the id's
    // request.
    way.noOfDevices = 2;
    ASSERT_EQ(Kolm_SetKolm_ALD_DependencyWay(way), 0);
    link.answers[16] = {{17, 0}};
    CString id("ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(Kolm_SetKolm_ALD_UniqueId(1, id), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    // Request 16, element 38 and the length 20, made up of the index byte 1 and the 19 characters
    // without a terminator.
    Bytes expected = {16, 38, 0, 20, 1};
    expected.insert(expected.end(), id.GetString(), id.GetString() + 19);
    EXPECT_EQ(link.sent[0], expected);
    EXPECT_EQ(Kolm_GetKolm_ALD_DependencyWay(way), 0);
    // Read back through the dependency way, which shows that the id also reached the IDB under the
    // same index after the station accepted it.
    EXPECT_EQ(way.device[1].uniqueId, id);
}

TEST_F(AntennaExportTest, RusDevicesOfTheWideFormReplaceTheNarrowOnes)
{
    LoadIdb(oms_kolm_struct_rev_45_0);
    RUS_AntennaDeviceArray devices;
    RUS_AntennaDevice one;
    // Port 5 is the sixth port, so the flag comes back only if the ports beyond the fifth are
    // stored as well.
    one.port[5].riuPresent = 1;
    devices.Add(one);
    devices.Add(one);
    EXPECT_EQ(Kolm_SetRUS_AntennaSystemDevices(devices), 0);
    RUS_AntennaDeviceArray read;
    // The list starts with one entry, so the size of 2 below also proves that the getter replaces
    // the contents; appending would give 3.
    read.Add(RUS_AntennaDevice{});
    EXPECT_EQ(Kolm_GetRUS_AntennaSystemDevices(read), 0);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[1].port[5].riuPresent, 1u) << "the eight-port form";
}

TEST_F(AntennaExportTest, ClimateModeAndRegulationSystemAsOneByteElements)
{
    Station();
    // Without capability 54 the station keeps its mode itself.
    EXPECT_EQ(Kolm_SetKolm_ClimateControlMode(2), 0);
    EXPECT_TRUE(link.sent.empty());
    unsigned char mode = 0;
    // The variable starts at 0, so the 2 can only come from the IDB, which took the mode although
    // nothing went to the station.
    EXPECT_EQ(Kolm_GetKolm_ClimateControlMode(&mode), 0);
    EXPECT_EQ(mode, 2);

    Capabilities({54});
    // Two accepted writes, then result byte 16, which the export reports as
    // oms_kolm_result_not_implemented.
    link.answers[16] = {{17, 0}, {17, 0}, {17, 16}};
    EXPECT_EQ(Kolm_SetKolm_ClimateControlMode(1), 0);
    EXPECT_EQ(Kolm_SetKolm_ClimateRegulationSystem(2), 0);
    ASSERT_EQ(link.sent.size(), 2u);
    // A single data byte per element: 29 carries the mode and 41 the regulation system, both with
    // length 1.
    EXPECT_EQ(link.sent[0], (Bytes{16, 29, 0, 1, 1}));
    EXPECT_EQ(link.sent[1], (Bytes{16, 41, 0, 1, 2}));
    EXPECT_EQ(Kolm_SetKolm_ClimateRegulationSystem(0), oms_kolm_result_not_implemented);
    // Starts at a value that was not written, so a getter that leaves it alone would be noticed.
    unsigned char system = 9;
    EXPECT_EQ(Kolm_GetKolm_ClimateRegulationSystem(system), 0);
    EXPECT_EQ(system, 2) << "a refused write keeps the IDB";
}

TEST_F(AntennaExportTest, ClimateBlocksArePackedAndRefusedWholeBeyondTheirRecord)
{
    Kolm_ClimateControlData block;
    std::strcpy(block.climateName, "ABCDEFGHIJKLMNOP");
    block.noOfParameters = 2;
    // The first two characters of an id stay as character codes and the other four are read as
    // hex, so "EE0026" packs to 45 45 00 26. Data is hex text throughout, and the length counts
    // packed bytes: length 2 takes the four characters "1A2B".
    std::memcpy(block.parameterId[0], "EE0026", 6);
    block.parameterLength[0] = 2;
    std::memcpy(block.parameterData[0], "1A2B", 4);
    // An id of just "0" packs to four zero bytes, not to the character code 0x30.
    std::memcpy(block.parameterId[1], "0", 1);
    block.parameterLength[1] = 3;
    std::memcpy(block.parameterData[1], "FFzz00", 6);
    Kolm_ClimateControlData packed;
    ASSERT_EQ(kolm::PackClimateControlData(block, packed), 0);
    EXPECT_EQ(Bytes(packed.parameterId[0], packed.parameterId[0] + 4), (Bytes{0x45, 0x45, 0x00, 0x26}));
    EXPECT_EQ(Bytes(packed.parameterData[0], packed.parameterData[0] + 2), (Bytes{0x1A, 0x2B}));
    EXPECT_EQ(Bytes(packed.parameterId[1], packed.parameterId[1] + 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(packed.parameterData[1][0], 0xFF) << "the conversion stops at the first pair that is not hex";
    EXPECT_EQ(packed.parameterData[1][2], 0);

    LoadIdb(oms_kolm_struct_rev_55_0);
    NewErrors();
    global_state = L;
    const Bytes before = IdbImage();
    // Each of the three copies breaks one limit of the block that is accepted further down: 16
    // parameters, a data length of 6 bytes, or a name of 17 characters.
    Kolm_ClimateControlData tooMany = block;
    tooMany.noOfParameters = 16;
    Kolm_ClimateControlData tooWide = block;
    tooWide.parameterLength[1] = 6;
    Kolm_ClimateControlData longName = block;
    std::strcpy(longName.climateName, "ABCDEFGHIJKLMNOPQ");
    for (Kolm_ClimateControlData* refused : {&tooMany, &tooWide, &longName})
        EXPECT_EQ(Kolm_SetClimateControlValues(*refused, 0), oms_kolm_result_illegal_value);
    // An unchanged image rules out a partial write, such as a stored name followed by a refused
    // parameter. The refusal raises no error text either, only the result code.
    EXPECT_EQ(IdbImage(), before);
    EXPECT_TRUE(NewErrors().empty());

    EXPECT_EQ(Kolm_SetClimateControlValues(block, 0), 0) << "a name of 16 characters fits";
    CString name;
    EXPECT_EQ(Kolm_GetClimateName(name, 0), 0);
    EXPECT_EQ(name, "ABCDEFGHIJKLMNOP");
    // The index is checked as well: 5 gives undefined, while index 0, written just before, is
    // readable.
    EXPECT_EQ(Kolm_GetClimateName(name, 5), oms_kolm_result_undefined);
}

TEST_F(AntennaExportTest, ClimateFansFollowTheSupportSystemController)
{
    // The position in the list is the fan's instance: 0 and 1 are prepared, 2 is expected, and for
    // 3 to 7 nothing is known.
    const FuncStateType list[8] = {fsPrepared,     fsPrepared,     fsExpected,     fsNothingKnown,
                                   fsNothingKnown, fsNothingKnown, fsNothingKnown, fsNothingKnown};
    auto instances = [](const CArray<FuncId, FuncId>& fans)
    {
        Bytes out;
        // An entry that is not a fan turns into 0xEE, so a wrong function type fails the
        // comparison of the instances.
        for (const FuncId& fan : fans)
            out.push_back(fan.funcType == ftFAN ? fan.instance : 0xEE);
        return out;
    };
    CArray<FuncId, FuncId> expected, prepared;
    // With 1 as the second argument the states decide: fan 2 goes to the expected list, 0 and 1 to
    // the prepared one, and the fans with nothing known appear in neither.
    kolm::ClimateFanLists(list, 1, expected, prepared);
    EXPECT_EQ(instances(expected), (Bytes{2}));
    EXPECT_EQ(instances(prepared), (Bytes{0, 1}));
    // Both lists are emptied so that the second result is not mixed with the first.
    expected.RemoveAll();
    prepared.RemoveAll();
    // With 0 the states are not used: all eight fans count as prepared, fan 2 and the unknown ones
    // too.
    kolm::ClimateFanLists(list, 0, expected, prepared);
    EXPECT_TRUE(expected.IsEmpty());
    EXPECT_EQ(instances(prepared), (Bytes{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(AntennaExportTest, ClimateCabinetRequestAndTheTimeOutThatDropsTheStationsIdb)
{
    Station();

    // The node control of a zeroed IDB has no support-system controller: every fan as prepared.
    link.answers[91] = {{92, 0}, {92, 15}};
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(1, static_cast<ClimateSystemType>(3), 0,
                                                    static_cast<CabinetType>(48), crsRegulationSystem0),
              0);
    ASSERT_EQ(link.sent.size(), 1u);
    // The request ends with the number of prepared fans, 8, and a pair for each: 12 and the
    // instance from 0 to 7.
    EXPECT_EQ(link.sent[0],
              (Bytes{91, 0, 1, 3, 0, 8, 12, 0, 12, 1, 12, 2, 12, 3, 12, 4, 12, 5, 12, 6, 12, 7}));
    EXPECT_EQ(global_IDB->DBH_IsChanged(), 1u);
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(1, static_cast<ClimateSystemType>(3), 0,
                                                    static_cast<CabinetType>(48), crsRegulationSystem0),
              oms_kolm_result_timeout);
    // After the time-out it is uncertain what the station holds, so the IDB no longer counts as
    // the station's own and later calls in this state change the IDB alone.
    EXPECT_EQ(global_state, CL);

    // Not the station's IDB any more: the IDB alone.
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(1, static_cast<ClimateSystemType>(3), 1,
                                                    static_cast<CabinetType>(48), crsRegulationSystem0),
              0);
    // Still the two requests from before: the call in CL succeeded without the station.
    EXPECT_EQ(link.sent.size(), 2u);

    // A climate profile other than 0 and 1 breaks the contract: nothing sent.
    EXPECT_EQ(Kolm_SetClimateCabinetParameters_26_0(0, static_cast<ClimateSystemType>(3), 2,
                                                    static_cast<CabinetType>(48), crsRegulationSystem0),
              oms_kolm_result_not_ok);
    EXPECT_NE(NewErrors().find("climate == 0 || climate == 1"), std::string::npos);
    EXPECT_EQ(link.sent.size(), 2u);
}

// Alarms of the given inlets and a fault of inlet 3.
struct Alarms : AlarmLists
{
    // The alarms are added in the order given, so list[1] is the second inlet named. The text must
    // be one the IDB can store, because the tests change it later to provoke a refusal.
    explicit Alarms(std::initializer_list<int> inlets)
    {
        for (int inlet : inlets)
            AddAlarm(inlet, "DOOR OPEN").alarmId = 7;
        AddFault(3);
    }
};

// Reads the length word of an element write, high byte first: 0 and 139 give 139. The request must
// have at least its four header bytes.
int DataLength(const Bytes& pdu)
{
    return pdu[2] << 8 | pdu[3];
}

TEST_F(AntennaExportTest, AlarmInletsGoAsElement7Or28AndTheIdbKeepsTheUpperInlets)
{
    Station();
    // Inlets 5 and 40 fit the older form while 100 does not, and the order is deliberately not
    // ascending.
    Alarms alarms({5, 100, 40});
    const int idbOnly = 0;
    link.answers[16] = {{17, 0}, {17, 0}, {17, 0}};
    // The same lists are sent three times, and the capabilities decide the form: none gives
    // element 7, 53 gives element 28, and 53 with 64 gives element 28 including the upper inlets.
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, idbOnly), 0);
    Capabilities({53});
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, idbOnly), 0);
    Capabilities({53, 64});
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, idbOnly), 0);
    ASSERT_EQ(link.sent.size(), 3u);
    EXPECT_EQ(link.sent[0][1], 7);
    // Two alarm records of 66 bytes, for inlets 5 and 40, and 7 further bytes make 139. A record
    // for inlet 100 would make it 205.
    EXPECT_EQ(DataLength(link.sent[0]), 2 + 2 * 66 + 5) << "inlet 100 is not sent in the older form";
    EXPECT_EQ(link.sent[1][1], 28);
    EXPECT_EQ(link.sent[2][1], 28);
    // Exactly one record more: inlet 100 is sent only once capability 64 is offered too.
    EXPECT_EQ(DataLength(link.sent[2]) - DataLength(link.sent[1]), 66);

    ExternalAlarmList stored;
    Kolm_GetExtal(stored);
    EXPECT_EQ(stored.GetSize(), 3);
    // Kolm_GetExtal leaves both the alarms and their texts to the caller to free. The text goes
    // first, as its pointer is lost with the alarm.
    for (ExternalAlarm* alarm : stored)
    {
        delete alarm->text;
        delete alarm;
    }

    // IDB only: nothing sent, the state kept; without an IDB there is nothing to write.
    const int only = 1;
    // No answer is queued for this call and none is needed, since a set flag bypasses the station
    // even in state C.
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, only), 0);
    EXPECT_EQ(link.sent.size(), 3u);
    EXPECT_EQ(global_state, C);

    // A time-out of the station write leaves the terminal with an IDB of its own.
    link.answers[16] = {{17, 15}};
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, idbOnly), oms_kolm_result_timeout);
    EXPECT_EQ(global_state, CL);

    global_state = CN;
    // With the flag set, CL is among the permitted states as well, unlike in the guard table,
    // whose row passes 0 and expects only L and C. CN is refused in both cases.
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, only), oms_kolm_result_not_ok);
    EXPECT_NE(
        NewErrors().find(
            "(global_state == oms_kolm_velk_state_local) || (global_state == "
            "oms_kolm_velk_state_connected_local_IDB) || (global_state == oms_kolm_velk_state_connected)"),
        std::string::npos);
    ClearErrorStatus();

    // The IDB's own refusal comes back: a text it cannot store.
    global_state = L;
    *alarms.list[1]->text = "door open";
    // The lists are those stored successfully before, except that the second alarm's text is now
    // in lower case. In L the result comes from the IDB write, and it is passed on unchanged.
    EXPECT_EQ(Kolm_SetAlarmInlets(alarms.list, alarms.faults, idbOnly), oms_kolm_result_illegal_value);

    // One more than the 192 alarms the export takes. The list is filled with the same pointer 193
    // times, as its size is what the guard looks at.
    Alarms tooMany({});
    for (int i = 0; i < 193; ++i)
        tooMany.list.Add(alarms.list[0]);
    EXPECT_EQ(Kolm_SetAlarmInlets(tooMany.list, tooMany.faults, idbOnly), oms_kolm_result_not_ok);
    EXPECT_NE(NewErrors().find("extalList.GetSize() <= MAX_NO_OF_EXTAL"), std::string::npos);
    // The pointer is borrowed from alarms, which still holds it, so the list lets go of it before
    // tooMany is destroyed.
    tooMany.list.RemoveAll();
}

TEST_F(AntennaExportTest, AlarmPortsAsElements26And37AndTheStationsReplies)
{
    Station();
    AlarmPortConfiguration config;
    // Three ports with instances 1 to 3 and ids 4 to 6. The differing numbers would reveal swapped
    // fields in the request.
    for (BYTE i = 0; i < 3; ++i)
    {
        config.funcList.Add(FuncId{static_cast<FuncType>(0), 0});
        config.portInstanceList.Add(BYTE(i + 1));
        config.portIdList.Add(BYTE(i + 4));
    }
    // Without capability 52 the IDB alone.
    EXPECT_EQ(Kolm_SetAlarmPortConfiguration(config), 0);
    EXPECT_TRUE(link.sent.empty());

    Capabilities({52, 64});
    link.answers[16] = {{17, 0}, {17, 0}};
    EXPECT_EQ(Kolm_SetAlarmPortConfiguration(config), 0);
    EXPECT_EQ(Kolm_SetAlarmPortConfiguration_35_0(config, true), 0);
    ASSERT_EQ(link.sent.size(), 2u);
    // Length 13 is the count 3 and three blocks of four bytes: function type, function instance,
    // port instance and port id. The last block, 0 0 3 6, is the third port.
    EXPECT_EQ(link.sent[0], (Bytes{16, 26, 0, 13, 3, 0, 0, 1, 4, 0, 0, 2, 5, 0, 0, 3, 6}));
    EXPECT_EQ(link.sent[1][1], 37);
    AlarmPortConfiguration read;
    EXPECT_EQ(Kolm_GetAlarmPortConfiguration_35_0(read), 0);
    ASSERT_EQ(read.funcList.GetSize(), 3);
    EXPECT_EQ(read.portIdList[2], 6);
    // The configuration was written without a capability list, and such a port reads back as
    // 0xFFFF.
    EXPECT_EQ(read.capabilityList[0], 0xFFFF);

    // Lists out of step: refused before anything is sent.
    config.portIdList.RemoveAt(2);
    // With the third id removed, the lists hold 3, 3 and 2 entries and the last port has no id.
    // Both setters compare the sizes before building a request, as the unchanged count of 2 shows.
    EXPECT_EQ(Kolm_SetAlarmPortConfiguration(config), oms_kolm_result_illegal_value);
    EXPECT_EQ(Kolm_SetAlarmPortConfiguration_35_0(config, false), oms_kolm_result_illegal_value);
    EXPECT_EQ(link.sent.size(), 2u);

    // The station's own answers, also without an IDB.
    global_state = CN;
    // After the reply code and result 0 come the count 1 and one port, whose last two bytes are
    // its capabilities, high byte first: 00 3F gives 0x3F.
    link.answers[89] = {{90, 0, 1, 142, 0, 1, 4, 0x00, 0x3F}};
    // The reply is two header bytes, 108 and result 0, followed by 192 status bytes. Setting byte
    // 2 marks the first status, so status[0] being 1 shows that the header was taken off.
    Bytes statusReply(2 + 192, 0);
    statusReply[0] = 108;
    statusReply[2] = 1;
    link.answers[107] = {statusReply};
    AlarmPortConfiguration capabilities;
    EXPECT_EQ(Kolm_GetAlarmPortCapabilities(capabilities), 0);
    ASSERT_EQ(capabilities.capabilityList.GetSize(), 1);
    EXPECT_EQ(capabilities.capabilityList[0], 0x3F);
    CByteArray status;
    EXPECT_EQ(Kolm_GetAlarmportPortConfigStatus(status), 0);
    ASSERT_EQ(status.GetSize(), 192);
    EXPECT_EQ(status[0], 1);
}

} // namespace
} // namespace kolmtest
