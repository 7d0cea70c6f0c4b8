// The exports of transmission, synchronisation, node control and radio relations: every export's
// guards from one table, the element data the setters send, when a refused write leaves the terminal
// without the station's IDB, and the node elements with the station's delay on the virtual clock.
#include "export_fixture.h"

#include "common/registry_helpers.h"
#include "general/user_info.h"
#include "kolm/protocol/exports_radio.h"
#include "kolm/protocol/exports_radio_guards.h"
#include "kolm/protocol/request_builders.h"

#include <deque>
#include <set>

namespace kolmtest
{
namespace
{

namespace G = kolm::radio_guards;

// Common ground for the radio exports: a virtual clock, a counter of error boxes, an IDB that
// UseIdb swaps at will and a station that answers element writes from a queue. Tests start in the
// local state; those that send call Connect themselves.
class RadioTest : public ExportTest
{
protected:
    void SetUp() override
    {
        // The clock is in place before the base fixture starts, and TearDown releases it last, so
        // GetTickCount64 and the waits in between run on virtual time. That lets a test wait out
        // the station's minute at no cost and compare times exactly.
        scoped = std::make_unique<velk::CScopedClock>(clock);
        ExportTest::SetUp();
        // A raised guard shows the error box; a refusal does not.
        previousPresenter = velk::SetMessageBoxPresenter(
            [this](const char*, const char*, unsigned int, unsigned int)
            {
                // Answers OK at once, since a real box would stop the run. The count is how tests
                // tell a raised guard, which adds to it, from a quiet refusal, which does not.
                ++boxes;
                return IDOK;
            });
        UseIdb(oms_kolm_struct_rev_55_0);
        global_state = L;
        link.onSend = [this](const Bytes& pdu)
        {
            // Each request is stamped, but just the element writes, code 16, are answered here;
            // other requests rely on link.answers.
            sentAt.push_back(GetTickCount64());
            if (pdu[0] != 16)
                return;
            BYTE result = 0;
            if (!writeResults.empty())
            {
                // One queued result is used for each element write, and an empty queue means
                // accepted. With {0, 15} the first write passes, the second times out and a third
                // would pass.
                result = writeResults.front();
                writeResults.pop_front();
            }
            PostReply({17, result});
        };
    }
    void TearDown() override
    {
        velk::SetMessageBoxPresenter(previousPresenter);
        ExportTest::TearDown();
        scoped.reset();
    }

    // A fresh IDB of the revision holding the units; the interface is T1 unless asked otherwise.
    void UseIdb(OMS_kolm_struct_rev_type rev, std::vector<idb_builder::Unit> units = {}, bool t1 = true)
    {
        // The old IDB is deleted here, so a pointer into it must not be kept across this call.
        // Tests call this again whenever they need a fresh, unchanged IDB.
        delete global_IDB;
        global_IDB = MakeIdb(rev, std::move(units), t1);
    }
    static CDBH_IDB_Obj* MakeIdb(OMS_kolm_struct_rev_type rev, std::vector<idb_builder::Unit> units = {},
                                 bool t1 = true)
    {
        auto* idb = NewIdb(rev, std::move(units));
        // Revision 2:0 is left as built; from 2:1 on the interface type is set. The configuration
        // is read first so that its other fields keep their values. The caller owns the returned
        // IDB.
        if (t1 && rev >= oms_kolm_struct_rev_2_1)
        {
            OMS_kolm_transmission_interf_conf_type conf;
            idb->GetTransmissionInterfConf(&conf);
            conf.interfaceType = 1;
            EXPECT_EQ(idb->SetTransmissionInterfConf(&conf), 0);
        }
        return idb;
    }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
    std::deque<BYTE> writeResults;
    std::vector<std::uint64_t> sentAt;
    int boxes = 0;
    velk::MessageBoxPresenter previousPresenter;
};

// ---- Every export and its guards ----

struct StateKey
{
    const char* text;
    std::set<OMS_kolm_velk_state_type> allowed;
};
// The three states in which the terminal has an IDB. S1 to S6 accept the same three and are still
// separate keys, because a guard is recognised by its text in the log and not by the states it
// allows.
const std::set<OMS_kolm_velk_state_type> kIdbStates{L, CL, C};
const StateKey kS1{G::S1, kIdbStates}, kS2{G::S2, kIdbStates}, kS3{G::S3, kIdbStates}, kS4{G::S4, kIdbStates},
    kS5{G::S5, kIdbStates}, kS6{G::S6, kIdbStates}, kS7{G::S7, {L, C}}, kS8{G::S8, {L}}, kS9{G::S9, {C}},
    kS10{G::S10, {L, CL}}, kS11{G::S11, {L, CL}}, kS12{G::S12, {CN, CL, C}}, kNone{nullptr, {}};

struct ExportRow
{
    const char* name;
    std::function<int()> call; // the result; kVoid for the exports without one
    const StateKey& state;
    bool idle;            // refused while another long operation runs
    const char* revision; // the revision guard's whole text; null for none
    int failure;          // what a failed guard returns
};

// Lets exports without a result share the table. Their result and their failure value are then
// both kVoid, so for these rows the log and the box carry the test.
template <class F> std::function<int()> Void(F f)
{
    return [f]
    {
        f();
        return kVoid;
    };
}

// The records the calls use; their contents do not matter to the guards.
struct Records
{
    // The table's calls hold references into this record, so it must live as long as the rows do.
    unsigned short delay = 0;
    ESB_DelayArray esb;
    BYTE byte = 0;
    GPS_Data gps;
    OMS_kolm_LBO_element_type lbo;
    PCM_C_D_Parameters pcmCD;
    OMS_kolm_PCM_element_type pcm;
    Kolm_Identity identity;
    NGS_ConfigurationType ngs{};
    OMS_kolm_Receiver_Sensitivity_element_type recSens;
    Qorv_EquipmentType qorv{};
    OMS_kolm_TF_Compensation_element_type tf;
    OMS_kolm_TNOM_element_type tnom;
    OMS_kolm_transmission_interf_conf_type conf;
    OMS_kolm_ts_usage_list usage;
    TimeslotUsagePCM_C_D_List usageCD;
    CString answer;
    Kolm_NodeControl node;
    Kolm_NodeControl_26_0 node26;
    CPRI_LinkArray cpri;
    MFRing ring;
    Cadidate_RI_Port_List_Data ports;
    ConfigId_28_0_type configId;
    Kolm_MCTR_Capabilities capabilities;
    Kolm_MCTR_Configuration configuration, previous;
    Kolm_MCTR_ReMCPARelation relation;
    Kolm_MCTR_Infor info;
    REG_ConfigurationType reg;
    OMS_kolm_sector_configs_type sectors;
    Kolm_Sector_ReRelation sectorRelation;
    int zero = 0;
};

// One row for each export: the call, the state key, whether a running operation blocks it, the
// revision text and the failure result. That result is 12 except for the getters of the identity
// and the holdover mode, which give 11, and the exports without a result. A new export needs a row
// here and a new number in the size check of the test.
std::vector<ExportRow> AllExports(Records& r)
{
    const char* none = nullptr;
    return {
        {"Kolm_GetESB_Delay", [&] { return Kolm_GetESB_Delay(r.delay); }, kS2, false, none, 12},
        {"Kolm_GetESB_DelayList", [&] { return Kolm_GetESB_DelayList(r.esb); }, kS2, false, none, 12},
        {"Kolm_GetFDL_Use", Void([&] { Kolm_GetFDL_Use(&r.byte); }), kS3, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_3_0", kVoid},
        {"Kolm_GetGPS_Data", [&] { return Kolm_GetGPS_Data(r.gps); }, kS1, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_13_0", 12},
        {"Kolm_GetLBO_T1_Element", [&] { return Kolm_GetLBO_T1_Element(&r.lbo); }, kS3, true, none, 12},
        {"Kolm_GetNetworkTopElement", [&] { return Kolm_GetNetworkTopElement(&r.byte); }, kS3, true, none,
         12},
        {"Kolm_GetPCM_C_D_Element", [&] { return Kolm_GetPCM_C_D_Element(r.pcmCD); }, kS3, true, none, 12},
        {"Kolm_GetPCM_Element", Void([&] { Kolm_GetPCM_Element(&r.pcm); }), kS3, true, none, kVoid},
        {"Kolm_GetKolm_Identity", [&] { return Kolm_GetKolm_Identity(&r.identity); }, kS1, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_16_0", 11},
        {"Kolm_GetKolm_Sync_Node_Priority", [&] { return Kolm_GetKolm_Sync_Node_Priority(&r.byte); }, kNone,
         false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_48_0", 12},
        {"Kolm_GetKolm_TF_HoldoverMode", [&] { return Kolm_GetKolm_TF_HoldoverMode(&r.byte); }, kS1, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_14_0", 11},
        {"Kolm_GetKolm_NGS_Configuration", [&] { return Kolm_GetKolm_NGS_Configuration(&r.ngs); }, kNone,
         false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_54_0", 12},
        {"Kolm_GetReceiver_Sensitivity_Element",
         [&] { return Kolm_GetReceiver_Sensitivity_Element(&r.recSens); }, kS3, true, none, 12},
        {"Kolm_GetQorv_Equipment", Void([&] { Kolm_GetQorv_Equipment(r.qorv); }), kS3, true, none, kVoid},
        {"Kolm_GetTEI", Void([&] { Kolm_GetTEI(ftDX, 0, &r.byte); }), kS3, true, none, kVoid},
        {"Kolm_GetTF_CompensationElement", [&] { return Kolm_GetTF_CompensationElement(r.tf); }, kS2, false,
         none, 12},
        {"Kolm_GetTNOM_Element", [&] { return Kolm_GetTNOM_Element(&r.tnom); }, kS3, true, none, 12},
        {"Kolm_GetTransInterf", Void([&] { Kolm_GetTransInterf(&r.conf); }), kS3, true, none, kVoid},
        {"Kolm_SetESB_Delay", [&] { return Kolm_SetESB_Delay(1, 0); }, kS8, false, none, 12},
        {"Kolm_SetKolm_NGS_Configuration", [&] { return Kolm_SetKolm_NGS_Configuration(r.ngs); }, kS6, false,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_54_0", 12},
        {"Kolm_SetKolm_Sync_Node_Priority", [&] { return Kolm_SetKolm_Sync_Node_Priority(1); }, kS6, false,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_48_0", 12},
        {"Kolm_SetQorv_Equipment", [&] { return Kolm_SetQorv_Equipment(r.qorv); }, kS8, true, none, 12},
        {"Kolm_SetTransInterf", [&] { return Kolm_SetTransInterf(&r.conf, r.zero); }, kS8, true, none, 12},
        {"Kolm_ClearPrimaryNodeAlarmsInIDB", [] { return Kolm_ClearPrimaryNodeAlarmsInIDB(); }, kS1, true,
         "db_revision >= oms_kolm_struct_rev_35_0", 12},
        {"Kolm_GetTimeslotUsage", [&] { return Kolm_GetTimeslotUsage(&r.usage); }, kS12, false, none, 12},
        {"Kolm_GetTimeslotUsagePCM_C_D", [&] { return Kolm_GetTimeslotUsagePCM_C_D(r.usageCD); }, kS12, false,
         none, 12},
        {"Kolm_SendConfigurationData", [&] { return Kolm_SendConfigurationData(1, 2, nullptr, 0, r.answer); },
         kS9, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_39_0", 12},
        {"Kolm_ClearTechnicianPresent", [] { return Kolm_ClearTechnicianPresent(); }, kS9, true,
         "db_revision >= oms_kolm_struct_rev_32_0", 12},
        {"Kolm_SetESB_DelayList", [&] { return Kolm_SetESB_DelayList(r.esb); }, kS2, true,
         "db_revision >= oms_kolm_struct_rev_19_0", 12},
        {"Kolm_SetFDL_Use", [] { return Kolm_SetFDL_Use(1); }, kS7, true,
         "struct_rev >= oms_kolm_struct_rev_3_0", 12},
        {"Kolm_SetGPS_Data", [&] { return Kolm_SetGPS_Data(r.gps); }, kS7, true,
         "struct_rev >= oms_kolm_struct_rev_13_0", 12},
        {"Kolm_SetLBO_T1_Element", [&] { return Kolm_SetLBO_T1_Element(&r.lbo); }, kS7, true, none, 12},
        {"Kolm_SetNetworkTopElement", [&] { return Kolm_SetNetworkTopElement(1, r.zero); }, kS7, true, none,
         12},
        {"Kolm_SetPCM_C_D_Element", [&] { return Kolm_SetPCM_C_D_Element(r.pcmCD, r.zero); }, kS7, true, none,
         12},
        {"Kolm_SetPCM_Element", [&] { return Kolm_SetPCM_Element(&r.pcm, r.zero); }, kS7, true, none, 12},
        {"Kolm_SetKolm_Identity", [&] { return Kolm_SetKolm_Identity(r.identity); }, kS7, true,
         "struct_rev >= oms_kolm_struct_rev_16_0", 12},
        {"Kolm_SetKolm_TF_HoldoverMode", [] { return Kolm_SetKolm_TF_HoldoverMode(1); }, kS7, true,
         "struct_rev >= oms_kolm_struct_rev_14_0", 12},
        {"Kolm_SetReceiver_Sensitivity_Element",
         [&] { return Kolm_SetReceiver_Sensitivity_Element(&r.recSens, r.zero); }, kS7, true, none, 12},
        {"Kolm_SetTF_CompensationElement", [&] { return Kolm_SetTF_CompensationElement(r.tf, 0); }, kS7,
         false, none, 12},
        {"Kolm_SetTNOM_Element", [&] { return Kolm_SetTNOM_Element(&r.tnom, r.zero); }, kS7, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_4_0", 12},

        {"Kolm_GetKolm_NodeControl", [&] { return Kolm_GetKolm_NodeControl(r.node); }, kS5, true,
         "db_revision >= oms_kolm_struct_rev_26_0", 12},
        {"Kolm_SetKolm_NodeControl", [&] { return Kolm_SetKolm_NodeControl(r.node); }, kNone, false,
         "db_revision >= oms_kolm_struct_rev_26_0", 12},
        {"Kolm_GetKolm_NodeControl_26_0", [&] { return Kolm_GetKolm_NodeControl_26_0(r.node26); }, kS5, true,
         "db_revision >= oms_kolm_struct_rev_26_0", 12},
        {"Kolm_SetKolm_NodeControl_26_0", [&] { return Kolm_SetKolm_NodeControl_26_0(r.node26); }, kS11, true,
         "db_revision >= oms_kolm_struct_rev_26_0", 12},
        {"WriteElement_NodeControl_26_0", [&] { return WriteElement_NodeControl_26_0(r.node, false); }, kNone,
         false, none, 12},
        {"WriteElement_NodeControl_28_0", [&] { return WriteElement_NodeControl_28_0(r.node, false); }, kNone,
         false, none, 12},
        {"WriteElement_NodeInformation", [&] { return WriteElement_NodeInformation(r.node); }, kNone, false,
         none, 12},
        {"WriteElement_ExternalNodeInformation", [&] { return WriteElement_ExternalNodeInformation(r.node); },
         kNone, false, none, 12},

        {"Kolm_GetCPRILinkConfiguration", [&] { return Kolm_GetCPRILinkConfiguration(r.cpri); }, kS4, true,
         none, 12},
        {"Kolm_SetCPRILinkConfiguration", [&] { return Kolm_SetCPRILinkConfiguration(r.cpri); }, kS2, true,
         none, 12},
        {"Kolm_GetMFRing", [&] { return Kolm_GetMFRing(r.ring); }, kNone, false,
         "db_revision >= oms_kolm_struct_rev_36_0", 12},
        {"Kolm_SetMFRing", [&] { return Kolm_SetMFRing(r.ring); }, kNone, false,
         "db_revision >= oms_kolm_struct_rev_36_0", 12},
        {"Kolm_GetKolm_Cadidate_RI_Port_List", [&] { return Kolm_GetKolm_Cadidate_RI_Port_List(r.ports); },
         kNone, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_48_0", 12},
        {"Kolm_SetKolm_Cadidate_RI_Port_List", [&] { return Kolm_SetKolm_Cadidate_RI_Port_List(r.ports); },
         kS5, false, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_48_0", 12},
        {"Kolm_GetKolm_ConfigId_28_0", [&] { return Kolm_GetKolm_ConfigId_28_0(r.configId); }, kS2, false,
         none, 12},
        {"Kolm_SetKolm_Config_id_28_0", [&] { return Kolm_SetKolm_Config_id_28_0(r.configId); }, kS10, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_28_0", 12},
        {"Kolm_GetKolm_MCTR_Capabilities", [&] { return Kolm_GetKolm_MCTR_Capabilities(r.capabilities); },
         kS1, true, "db_revision >= oms_kolm_struct_rev_31_0", 12},
        {"Kolm_SetKolm_MCTR_Capabilities", [&] { return Kolm_SetKolm_MCTR_Capabilities(r.capabilities); },
         kS10, true, "db_revision >= oms_kolm_struct_rev_31_0", 12},
        {"Kolm_GetKolm_MCTR_Configuration", [&] { return Kolm_GetKolm_MCTR_Configuration(r.configuration); },
         kS1, true, "db_revision >= oms_kolm_struct_rev_28_0", 12},
        {"Kolm_SetKolm_MCTR_Configuration",
         [&] { return Kolm_SetKolm_MCTR_Configuration(r.configuration, r.previous); }, kS10, true,
         "db_revision >= oms_kolm_struct_rev_28_0", 12},
        {"Kolm_GetKolm_MCTR_ReMCPARelation", [&] { return Kolm_GetKolm_MCTR_ReMCPARelation(r.relation); },
         kS1, true, "db_revision >= oms_kolm_struct_rev_32_0", 12},
        {"Kolm_SetKolm_MCTR_ReMCPARelation", [&] { return Kolm_SetKolm_MCTR_ReMCPARelation(r.relation); },
         kS1, true, "db_revision >= oms_kolm_struct_rev_32_0", 12},
        {"Kolm_GetKolm_MCTR_info", [&] { return Kolm_GetKolm_MCTR_info(r.info); }, kS1, true,
         "db_revision >= oms_kolm_struct_rev_32_0", 12},
        {"Kolm_GetKolm_REG_Configuration", [&] { return Kolm_GetKolm_REG_Configuration(r.reg); }, kS2, false,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_35_0", 12},
        {"Kolm_SetKolm_REG_Configuration", [&] { return Kolm_SetKolm_REG_Configuration(r.reg); }, kS10, true,
         "global_IDB->GetStructRev() >= oms_kolm_struct_rev_35_0", 12},
        {"Kolm_GetSectorConfigs", Void([&] { Kolm_GetSectorConfigs(&r.sectors); }), kS1, false, none, kVoid},
        {"Kolm_GetSector_ReRelation", [&] { return Kolm_GetSector_ReRelation(r.sectorRelation); }, kS1, true,
         "db_revision >= oms_kolm_struct_rev_55_0", 12},
        {"Kolm_SetSector_ReRelation", [&] { return Kolm_SetSector_ReRelation(r.sectorRelation); }, kS1, true,
         "db_revision >= oms_kolm_struct_rev_32_0", 12},
    };
}

// Runs each row through its guards one at a time: state, running operation, revision. While one is
// tested the others are met, so the logged text and the result can be put down to that guard.
TEST_F(RadioTest, EveryExportTestsItsGuards)
{
    Records records;
    const std::vector<ExportRow> rows = AllExports(records);
    ASSERT_EQ(rows.size(), 68u);
    // Revision 2:0 lies below the lowest gate in the table, 3:0, so one old IDB fails every
    // revision guard.
    CDBH_IDB_Obj* oldIdb = MakeIdb(oms_kolm_struct_rev_2_0);
    for (const ExportRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Makes one call in the given state and reports the log and whether a box came up.
        // Afterwards the error status, the state and the running operation are reset, so a refusal
        // cannot leak into the next call. The operation is left alone before the call, which lets
        // the busy case set it beforehand for exactly one call.
        const auto run = [&](OMS_kolm_velk_state_type state, int& result)
        {
            global_state = state;
            const int boxesBefore = boxes;
            const std::string logged = Logged([&] { result = row.call(); });
            const bool raised = boxes > boxesBefore;
            ClearErrorStatus();
            global_state = L;
            global_function = oms_kolm_operation_no;
            return std::make_pair(logged, raised);
        };
        int result = 0;
        if (row.state.text != nullptr)
        {
            for (const auto state : {I, L, CN, CL, C})
            {
                SCOPED_TRACE(state);
                const auto [logged, raised] = run(state, result);
                const bool refused = row.state.allowed.count(state) == 0;
                // The text has to appear in the refused states and stay away in the allowed ones.
                // The result is compared after a refusal only, because with empty records an
                // allowed call may fail for other reasons.
                EXPECT_EQ(logged.find(row.state.text) != std::string::npos, refused);
                if (refused)
                {
                    EXPECT_TRUE(raised);
                    EXPECT_EQ(result, row.failure);
                }
            }
        }
        const OMS_kolm_velk_state_type allowed = row.state.text != nullptr ? *row.state.allowed.begin() : L;
        // Another long operation running: refused and logged, but not fatal.
        global_function = oms_kolm_operation_read;
        const auto [busyLog, busyRaised] = run(allowed, result);
        // Checked both ways: rows without the idle guard must not log the text while a read is
        // running.
        EXPECT_EQ(busyLog.find(G::F) != std::string::npos, row.idle);
        if (row.idle)
        {
            EXPECT_FALSE(busyRaised);
            EXPECT_EQ(result, row.failure);
        }
        if (row.revision != nullptr)
        {
            // Swapped in for the one call and out again, so the fixture keeps its own IDB and the
            // old one is deleted at the end of the test.
            std::swap(global_IDB, oldIdb);
            const auto [logged, raised] = run(allowed, result);
            std::swap(global_IDB, oldIdb);
            EXPECT_NE(logged.find(row.revision), std::string::npos);
            EXPECT_TRUE(raised);
            EXPECT_EQ(result, row.failure);
        }
        // The node elements have no guard of their own: without a link the message layer refuses them.
        if (row.state.text == nullptr && row.revision == nullptr)
        {
            run(C, result);
            EXPECT_EQ(result, 12);
        }
    }
    delete oldIdb;
}

// ---- The element data of the write-through setters, and what a refused write leaves ----

enum class Drop
{
    // The state stays connected even after a time-out, as for the GPS data and the ESB delays.
    none,
    // Result 15 leaves the terminal with a local IDB (CL), since after a time-out it cannot know
    // whether the station took the write.
    onTimeout,
    // Result 23 has the same effect as 15; the TNOM row uses this.
    alsoOnChange,
};

struct WriteRow
{
    const char* name;
    std::function<int()> call;
    Bytes pdu; // the write-element request
    Drop drop;
};

// The write request as the link should see it: code 16, element, length in two bytes with the high
// byte first, data. Pdu(3, {5}) is 16, 3, 0, 1, 5.
Bytes Pdu(BYTE element, const Bytes& data)
{
    Bytes pdu{16, element, static_cast<BYTE>(data.size() >> 8), static_cast<BYTE>(data.size() & 0xFF)};
    pdu.insert(pdu.end(), data.begin(), data.end());
    return pdu;
}

Bytes Padded(const std::string& text, size_t width)
{
    Bytes out(text.begin(), text.end());
    out.resize(width, 0);
    return out;
}

// Each row gives values that differ from a fresh IDB, since the test takes a changed image as
// proof of storing. Fields mostly get different numbers, so that swapped ones show up.
std::vector<WriteRow> WriteThroughSetters()
{
    // The identity element has fixed widths, 20 for the name and 100 for the description, 120
    // bytes together. The call below passes a name of 25 letters, A to Y, and T is the last one to
    // go out.
    Bytes identity = Padded("ABCDEFGHIJKLMNOPQRST", 20);
    const Bytes description = Padded("DESCRIPTION", 100);
    identity.insert(identity.end(), description.begin(), description.end());
    // Static so that the lambdas can use it without capturing; they outlive this function as part
    // of the rows.
    static const int no = 0;
    return {
        {"Kolm_SetPCM_Element",
         []
         {
             OMS_kolm_PCM_element_type pcm{1, 2};
             return Kolm_SetPCM_Element(&pcm, no);
         },
         Pdu(1, {1, 2}), Drop::onTimeout},
        {"Kolm_SetLBO_T1_Element",
         []
         {
             OMS_kolm_LBO_element_type lbo{3, 4};
             return Kolm_SetLBO_T1_Element(&lbo);
         },
         Pdu(2, {3, 4}), Drop::onTimeout},
        {"Kolm_SetNetworkTopElement", [] { return Kolm_SetNetworkTopElement(5, no); }, Pdu(3, {5}),
         Drop::onTimeout},
        {"Kolm_SetFDL_Use", [] { return Kolm_SetFDL_Use(6); }, Pdu(4, {6}), Drop::onTimeout},
        // The old value of a fresh IDB's element is 0.
        {"Kolm_SetTNOM_Element",
         []
         {
             // The element holds the new value and then the one it replaces: node id 0x1234 goes
             // high byte first, and the last four bytes are the zeros of the fresh IDB.
             OMS_kolm_TNOM_element_type tnom{1, 7, 0x1234};
             return Kolm_SetTNOM_Element(&tnom, no);
         },
         Pdu(6, {1, 7, 0x12, 0x34, 0, 0, 0, 0}), Drop::alsoOnChange},
        {"Kolm_SetReceiver_Sensitivity_Element",
         []
         {
             OMS_kolm_Receiver_Sensitivity_element_type sensitivity{1, 2};
             return Kolm_SetReceiver_Sensitivity_Element(&sensitivity, no);
         },
         Pdu(9, {1, 2}), Drop::onTimeout},
        {"Kolm_SetTF_CompensationElement",
         [] {
             // The sign goes as a character and the size follows in two bytes: -300 is '-' and
             // 0x012C. The 0 at the end has the station told; with 1 the value stays in the IDB.
             return Kolm_SetTF_CompensationElement({-300, 5}, 0);
         },
         Pdu(10, {'-', 0x01, 0x2C, 5}), Drop::onTimeout},
        {"Kolm_SetPCM_C_D_Element",
         [] {
             return Kolm_SetPCM_C_D_Element({1, 2, 3, 4, 5, 6}, no);
         },
         Pdu(11, {1, 2, 3, 4, 5, 6}), Drop::onTimeout},
        {"Kolm_SetGPS_Data",
         []
         {
             GPS_Data gps{1, 0x0102, 0x0304};
             return Kolm_SetGPS_Data(gps);
         },
         Pdu(15, {1, 1, 2, 3, 4}), Drop::none},
        {"Kolm_SetKolm_TF_HoldoverMode", [] { return Kolm_SetKolm_TF_HoldoverMode(2); }, Pdu(16, {2}),
         Drop::onTimeout},
        // A name longer than 20 goes out cut.
        {"Kolm_SetKolm_Identity",
         []
         {
             Kolm_Identity id{"ABCDEFGHIJKLMNOPQRSTUVWXY", "DESCRIPTION"};
             return Kolm_SetKolm_Identity(id);
         },
         Pdu(17, identity), Drop::onTimeout},
        {"Kolm_SetESB_DelayList",
         []
         {
             // A count, then two bytes for each of the two fields of an entry: the count 2 with
             // {1, 0x0203} and {0x0405, 6} gives nine bytes.
             ESB_DelayArray list;
             list.Add({1, 0x0203});
             list.Add({0x0405, 6});
             return Kolm_SetESB_DelayList(list);
         },
         Pdu(18, {2, 0, 1, 2, 3, 4, 5, 0, 6}), Drop::none},
    };
}

// Plays each setter five times, each from a fresh IDB: local, refused with 15, 23 and 16, and
// accepted. The fresh IDB matters because whole images are compared: a value stored by the
// previous round would hide a store that failed to happen.
TEST_F(RadioTest, SettersSendTheirElementAndStoreOnlyWhatTheStationTook)
{
    Connect();
    for (const WriteRow& row : WriteThroughSetters())
    {
        SCOPED_TRACE(row.name);
        // Local: the IDB only.
        UseIdb(oms_kolm_struct_rev_55_0);
        Bytes before = IdbImage();
        global_state = L;
        link.sent.clear();
        EXPECT_EQ(row.call(), 0);
        EXPECT_TRUE(link.sent.empty());
        EXPECT_NE(IdbImage(), before);

        // Connected: the station first; what it refused is not stored.
        for (const BYTE refusal : {15, 23, 16})
        {
            SCOPED_TRACE(int(refusal));
            UseIdb(oms_kolm_struct_rev_55_0);
            before = IdbImage();
            global_state = C;
            writeResults = {refusal};
            EXPECT_EQ(row.call(), refusal);
            EXPECT_EQ(IdbImage(), before);
            // A time-out drops the station's IDB for rows marked onTimeout or alsoOnChange; 23
            // does so for alsoOnChange alone; 16 does not for either.
            const bool drops = (refusal == 15 && row.drop != Drop::none) ||
                               (refusal == 23 && row.drop == Drop::alsoOnChange);
            EXPECT_EQ(global_state, drops ? CL : C);
        }
        UseIdb(oms_kolm_struct_rev_55_0);
        before = IdbImage();
        global_state = C;
        // The refused rounds also sent their request; without emptying the list the count of one
        // would fail.
        link.sent.clear();
        EXPECT_EQ(row.call(), 0);
        ASSERT_EQ(link.sent.size(), 1u);
        EXPECT_EQ(link.sent[0], row.pdu);
        EXPECT_NE(IdbImage(), before);
        EXPECT_EQ(global_state, C);
    }
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(RadioTest, TheTnomElementCarriesTheValueItReplaces)
{
    Connect();
    global_state = C;
    OMS_kolm_TNOM_element_type tnom{1, 7, 0x1234};
    EXPECT_EQ(Kolm_SetTNOM_Element(&tnom, 0), 0);
    // Sending the same value twice is not cut short: the second request goes out too, now with old
    // and new alike.
    EXPECT_EQ(Kolm_SetTNOM_Element(&tnom, 0), 0);
    OMS_kolm_TNOM_element_type other{2, 9, 0xABCD};
    EXPECT_EQ(Kolm_SetTNOM_Element(&other, 0), 0);
    ASSERT_EQ(link.sent.size(), 3u);
    EXPECT_EQ(link.sent[1], Pdu(6, {1, 7, 0x12, 0x34, 1, 7, 0x12, 0x34}));
    // The old half comes from the IDB at the time of the call, so it follows each accepted write:
    // here it is 1, 7, 0x1234 from the calls before.
    EXPECT_EQ(link.sent[2], Pdu(6, {2, 9, 0xAB, 0xCD, 1, 7, 0x12, 0x34}));
    OMS_kolm_TNOM_element_type read;
    EXPECT_EQ(Kolm_GetTNOM_Element(&read), 0);
    EXPECT_EQ(read.tnomNodeId, 0xABCD);
}

// The limit is tested by the terminal before the station is asked. Otherwise a list of 16 could be
// accepted there and then refused by the IDB, leaving the two different.
TEST_F(RadioTest, WhatTheIdbWouldRefuseIsNotSent)
{
    Connect();
    global_state = C;
    ESB_DelayArray list;
    for (int i = 0; i < 16; ++i)
        list.Add({DWORD(i), 100});
    EXPECT_EQ(Kolm_SetESB_DelayList(list), 10);
    list.RemoveAt(15);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_EQ(Kolm_SetESB_DelayList(list), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 4u + 1 + 4 * 15);
    ESB_DelayArray read;
    EXPECT_EQ(Kolm_GetESB_DelayList(read), 0);
    EXPECT_EQ(read.GetSize(), 15);
}

TEST_F(RadioTest, ChoicesThatStayAtTheIdb)
{
    Connect();
    global_state = C;
    // IDB only, also while connected.
    EXPECT_EQ(Kolm_SetTF_CompensationElement({-5, 1}, 1), 0);
    EXPECT_EQ(Kolm_SetKolm_Sync_Node_Priority(4), 0);
    EXPECT_TRUE(link.sent.empty());
    OMS_kolm_TF_Compensation_element_type tf;
    EXPECT_EQ(Kolm_GetTF_CompensationElement(tf), 0);
    EXPECT_EQ(tf.value, -5);
    // An E1 line has no LBO: read as 11, refused as 12, neither raised nor sent.
    UseIdb(oms_kolm_struct_rev_55_0, {}, false);
    OMS_kolm_LBO_element_type lbo{9, 9};
    const std::string logged = Logged(
        [&]
        {
            EXPECT_EQ(Kolm_GetLBO_T1_Element(&lbo), 11);
            EXPECT_EQ(Kolm_SetLBO_T1_Element(&lbo), 12);
        });
    EXPECT_EQ(lbo.lboA, 9);
    EXPECT_TRUE(logged.empty()) << logged;
    EXPECT_TRUE(link.sent.empty());
    // FDL use is a T1 matter: asking it of an E1 line is a broken contract (a failed check).
    BYTE fdl = 0x77;
    const int boxesBefore = boxes;
    EXPECT_NE(Logged([&] { Kolm_GetFDL_Use(&fdl); }).find(G::T1), std::string::npos);
    EXPECT_EQ(boxes, boxesBefore + 1);
    // The getter returns nothing, so the untouched marker 0x77 is the caller's one sign that no
    // value was read.
    EXPECT_EQ(fdl, 0x77);
    ClearErrorStatus();
    EXPECT_EQ(Kolm_SetFDL_Use(1), 12);
    EXPECT_TRUE(link.sent.empty());
    ClearErrorStatus();
    // Old IDBs: 11 where the element does not exist yet, before anything is sent.
    UseIdb(oms_kolm_struct_rev_2_0);
    unsigned char topology = 0;
    EXPECT_EQ(Kolm_GetNetworkTopElement(&topology), 11);
    // The setters give 11 too, although connected: the IDB's revision is looked at before the
    // request goes out, so the station is not told of a value the terminal cannot store.
    EXPECT_EQ(Kolm_SetNetworkTopElement(1, 0), 11);
    OMS_kolm_Receiver_Sensitivity_element_type sensitivity;
    EXPECT_EQ(Kolm_SetReceiver_Sensitivity_Element(&sensitivity, 0), 11);
    EXPECT_EQ(Kolm_SetPCM_C_D_Element({}, 0), 11);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(RadioTest, TechnicianPresentIsClearedUnitByUnitUntilTheStationRefuses)
{
    UseIdb(
        oms_kolm_struct_rev_55_0,
        {{dbh_MainFunction, 1, ftDX, 0}, {dbh_MainFunction, 2, ftTRX, 0}, {dbh_MainFunction, 3, ftTRX, 1}});
    Connect();
    global_state = C;
    // A time-out is handed on; this walk keeps the station's IDB.
    writeResults = {0, 15};
    // The first unit is accepted and the second times out, so the walk ends there: two requests
    // for three units.
    EXPECT_EQ(Kolm_ClearTechnicianPresent(), 15);
    EXPECT_EQ(global_state, C);
    ASSERT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(link.sent[0], Pdu(33, {0, 0, 0}));
    EXPECT_EQ(link.sent[1], Pdu(33, {1, 0, 0}));
    link.sent.clear();
    // The queue is empty now and each write is accepted. The walk starts at the first unit again
    // and does not resume where it stopped, hence three requests.
    EXPECT_EQ(Kolm_ClearTechnicianPresent(), 0);
    EXPECT_EQ(link.sent.size(), 3u);
}

TEST_F(RadioTest, StationRequestsHandTheReplyOn)
{
    Connect();
    global_state = CN;
    // The list as the request itself fills it.
    const Bytes reply{42, 0, 2, 1, 2, 3, 4};
    link.answers[41] = {reply};
    OMS_kolm_ts_usage_list direct;
    // The same reply is decoded once by the request itself and once through the export, and the
    // two lists are compared. The test thus pins the passing on and not the decoding. The answer
    // is scripted again because the first call uses it up.
    ASSERT_EQ(TCOM_GetTimeslotUsage(&direct), 0);
    link.answers[41] = {reply};
    OMS_kolm_ts_usage_list usage;
    EXPECT_EQ(Kolm_GetTimeslotUsage(&usage), 0);
    EXPECT_EQ(usage.count, direct.count);
    EXPECT_EQ(usage.pcmA[1], direct.pcmA[1]);
    EXPECT_EQ(usage.pcmB[1], direct.pcmB[1]);
    EXPECT_EQ(link.sent.back(), Bytes{41});
    global_state = C;
    link.answers[115] = {{116, 0, 2, 'O', 'K'}};
    const BYTE data[] = {7, 8};
    CString answer;
    EXPECT_EQ(Kolm_SendConfigurationData(4, 1, data, 2, answer), 0);
    // Both directions carry a length: the request has 2 before its data 7, 8, and the reply has 2
    // before OK.
    EXPECT_EQ(link.sent.back(), (Bytes{115, 4, 1, 2, 7, 8}));
    EXPECT_STREQ(answer.GetString(), "OK");
}

// ---- Node control ----

Kolm_NodeControl Nodes(int count)
{
    Kolm_NodeControl node;
    node.m_supportSystemControl = 1;
    node.m_hubPosition = 2;
    node.m_hdlcAddress = 3;
    // 300 letters are more than the element's 255, so that the cut can be seen in the request and
    // in what is stored.
    node.m_logicalName = CString('L', 300);
    node.m_fullDistinguishedName = "FDN";
    node.m_noOfExternalNodes = DWORD(count);
    for (int k = 0; k < count; ++k)
    {
        ExternalNodeDataType external;
        // Each field has its own base, ten apart, so node 2 carries 12, 22 and 32, and a mix-up of
        // fields or nodes would show.
        external.externalSupportSystemControl = DWORD(10 + k);
        external.hubPosition = DWORD(20 + k);
        external.hdlcAddress = DWORD(30 + k);
        external.logicalName = "EXT";
        external.externalFullDistinguishedName.Format("NODE%d", k);
        external.radioAccessTechnology = DWORD(k);
        node.m_externalNodes.Add(external);
    }
    return node;
}

void SetCapability(int capability, bool present)
{
    SetCapabilities(static_cast<Kolm_CapabilitieType>(capability), present);
}

TEST_F(RadioTest, NodeControlGoesOutElementByElementAndTheLastOneWaitsOutTheStation)
{
    UseIdb(oms_kolm_struct_rev_31_0);
    Connect();
    global_state = C;
    SetCapability(50, true);
    SetCapability(56, true);
    Kolm_NodeControl node = Nodes(3);
    EXPECT_EQ(Kolm_SetKolm_NodeControl(node), 0);
    const std::uint64_t end = GetTickCount64();
    // With revision 31:0 and both capabilities the setter sends 25, 27 and 30 and then one element
    // 31 for each external node, here three: six writes.
    ASSERT_EQ(link.sent.size(), 6u);
    const Bytes& e25 = link.sent[0];
    EXPECT_EQ(e25[1], 25);
    EXPECT_EQ(e25.size(), 4u + 258);
    EXPECT_EQ(Bytes(e25.begin() + 6, e25.begin() + 6 + 255), Bytes(255, 'L'));
    EXPECT_EQ(e25[4 + 257], 0) << "three secondary nodes do not fit the older element";
    EXPECT_EQ(link.sent[1][1], 27);
    // The newer element has room: 258 bytes, the count of 3 and three bytes for each node make
    // 268.
    EXPECT_EQ(link.sent[1].size(), 4u + 268);
    EXPECT_EQ(link.sent[1][4 + 258], 3);
    EXPECT_EQ(Bytes(link.sent[1].end() - 3, link.sent[1].end()), (Bytes{12, 22, 32}));
    EXPECT_EQ(link.sent[2], Pdu(30, Padded("FDN", 255)));
    for (int k = 0; k < 3; ++k)
    {
        // Number of nodes, index of this one, then its name in 255 bytes and its radio access
        // technology.
        Bytes data{3, BYTE(k)};
        const Bytes name = Padded("NODE" + std::to_string(k), 255);
        data.insert(data.end(), name.begin(), name.end());
        data.push_back(BYTE(k));
        EXPECT_EQ(link.sent[3 + k], Pdu(31, data));
    }
    // Only the last element waits the station's minute.
    EXPECT_LT(sentAt[5] - sentAt[0], 60000u);
    // The clock is virtual, so these bounds are about the export's own delay: it returns between
    // 60 and 61 seconds after the last write was sent.
    EXPECT_GE(end - sentAt[5], 60000u);
    EXPECT_LT(end - sentAt[5], 61000u);

    Kolm_NodeControl read;
    EXPECT_EQ(Kolm_GetKolm_NodeControl(read), 0);
    EXPECT_EQ(read.m_logicalName, CString('L', 255));
    EXPECT_EQ(read.m_noOfExternalNodes, 3u);
    ASSERT_EQ(read.m_externalNodes.GetSize(), 3);
    EXPECT_EQ(read.m_externalNodes[2].hdlcAddress, 32u);
    EXPECT_EQ(read.m_externalNodes[1].externalFullDistinguishedName, CString("NODE1"));
}

TEST_F(RadioTest, TheNodeControlDelayIsASetting)
{
    const char* const key = "SOFTWARE\\Halvex AB\\Velk Windows\\Kolm";
    HKEY made = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(made);
    Connect();
    // 0 is tried as well, to show that it means no wait and is not taken for a missing setting.
    for (const DWORD delay : {DWORD{2500}, DWORD{0}})
    {
        SCOPED_TRACE(delay);
        SetRegValue(key, "Node Control Delay", delay, 0);
        UseIdb(oms_kolm_struct_rev_28_0);
        global_state = C;
        SetCapability(50, true);
        sentAt.clear();
        Kolm_NodeControl node = Nodes(1);
        EXPECT_EQ(Kolm_SetKolm_NodeControl(node), 0);
        ASSERT_EQ(sentAt.size(), 2u);
        EXPECT_EQ(GetTickCount64() - sentAt.back(), delay);
    }
}

TEST_F(RadioTest, WhichNodeElementWaitsFollowsRevisionAndCapabilities)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        bool capability50, capability56;
        int nodes;
        std::vector<int> elements;
        int delayedAfter; // index of the write that waits the minute
    };
    // Without capability 50 element 27 is left out and 25 does the waiting; capability 56 at 31:0
    // adds 30 and 31. Even with no external nodes one element 31 is sent.
    const Case cases[] = {
        {oms_kolm_struct_rev_28_0, true, false, 1, {25, 27}, 1},
        {oms_kolm_struct_rev_28_0, false, false, 1, {25}, 0},
        {oms_kolm_struct_rev_31_0, false, true, 0, {25, 30, 31}, 0},
        {oms_kolm_struct_rev_31_0, true, true, 0, {25, 27, 30, 31}, 3},
    };
    Connect();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rev << " " << c.capability50 << c.capability56);
        UseIdb(c.rev);
        global_state = C;
        SetCapability(50, c.capability50);
        SetCapability(56, c.capability56);
        link.sent.clear();
        sentAt.clear();
        Kolm_NodeControl node = Nodes(c.nodes);
        EXPECT_EQ(Kolm_SetKolm_NodeControl(node), 0);
        // The time of return closes the list, so the last write also has a successor to measure
        // against.
        sentAt.push_back(GetTickCount64());
        ASSERT_EQ(link.sent.size(), c.elements.size());
        for (size_t i = 0; i < c.elements.size(); ++i)
        {
            EXPECT_EQ(link.sent[i][1], c.elements[i]);
            // Both sides are true where a minute must have passed. In the third case, 25, 30, 31
            // with delayedAfter 0, the 25 and the final 31 wait but 30 does not; in the fourth
            // only index 3, the 31, waits.
            EXPECT_EQ(sentAt[i + 1] - sentAt[i] >= 60000,
                      int(i) == c.delayedAfter || (c.delayedAfter == 0 && i + 1 == c.elements.size()))
                << i;
        }
        if (c.elements.back() == 31)
        {
            // With no nodes the element carries count 0, index 0, an empty name and 255 in place
            // of the radio access technology: 258 bytes, the same size as for a real node.
            Bytes empty{0, 0};
            empty.resize(2 + 255, 0);
            empty.push_back(255);
            EXPECT_EQ(link.sent.back(), Pdu(31, empty));
        }
    }
}

TEST_F(RadioTest, NodeControlWithoutTheStationsIdbChangesTheIdbOnly)
{
    UseIdb(oms_kolm_struct_rev_31_0);
    Connect();
    global_state = CL;
    SetCapability(50, true);
    SetCapability(56, true);
    Kolm_NodeControl node = Nodes(2);
    // Connected to a local IDB is handled like the local state here: ok, stored and not sent.
    EXPECT_EQ(Kolm_SetKolm_NodeControl(node), 0);
    EXPECT_TRUE(link.sent.empty());
    Kolm_NodeControl read;
    EXPECT_EQ(Kolm_GetKolm_NodeControl(read), 0);
    EXPECT_EQ(read.m_hdlcAddress, 3u);
    EXPECT_EQ(read.m_noOfExternalNodes, 2u);
    // The count names more nodes than the elements hold, or than the record has.
    Kolm_NodeControl tooMany = Nodes(8);
    Kolm_NodeControl fewEntries = Nodes(1);
    // The count says two but the list has one; going by the count would read past the end of the
    // list.
    fewEntries.m_noOfExternalNodes = 2;
    // Tried in the connected state as well, where the check has to come before the first of
    // several elements goes out: stopping halfway would leave the station with a part of them.
    for (const auto state : {CL, C})
    {
        global_state = state;
        EXPECT_EQ(Kolm_SetKolm_NodeControl(tooMany), 10);
        EXPECT_EQ(Kolm_SetKolm_NodeControl(fewEntries), 10);
    }
    EXPECT_EQ(WriteElement_NodeControl_28_0(tooMany, false), 10);
    EXPECT_TRUE(link.sent.empty());
    // The older record holds two secondary nodes.
    global_state = L;
    Kolm_NodeControl_26_0 older;
    older.noOfSecondaryNodes = 3;
    EXPECT_EQ(Kolm_SetKolm_NodeControl_26_0(older), 10);
}

TEST_F(RadioTest, ARefusedFirstNodeElementStopsTheStoringNotTheWrites)
{
    UseIdb(oms_kolm_struct_rev_31_0);
    Connect();
    global_state = C;
    SetCapability(50, true);
    SetCapability(56, true);
    const Bytes before = IdbImage();
    writeResults = {15};
    Kolm_NodeControl node = Nodes(1);
    EXPECT_EQ(Kolm_SetKolm_NodeControl(node), 15);
    // 25, 27, 30 and one 31: the refusal of the first did not stop the others, yet its 15 is the
    // result returned. The IDB keeps its old contents, and unlike for the setters marked onTimeout
    // the state stays connected.
    EXPECT_EQ(link.sent.size(), 4u);
    EXPECT_EQ(IdbImage(), before);
    EXPECT_EQ(global_state, C);
}

// ---- MCTR, sector and radio relations ----

TEST_F(RadioTest, CountsBeyondTheElementsAreRefusedUntouched)
{
    // Each record gets a count the setter must refuse with 10. Where the list is sized separately,
    // as for the ports, it is made as long as the count, so the limit is what fails and not a
    // missing entry.
    Records r;
    r.cpri.SetSize(7);
    r.ring.number = 4;
    r.ports.numberOfEntries = 7;
    r.ports.entries.SetSize(7);
    r.configId.noOfSectors = 1;
    r.configId.sector[0].noOfRBBs = 5;
    r.capabilities.number = 13;
    r.configuration.value[25] = 13;
    r.relation.number = 13;
    r.reg.noOfGroups = 1;
    r.reg.groups[0].noOfUnits = 17;
    r.sectorRelation.noOfEntries = 25;
    const std::pair<const char*, std::function<int()>> calls[] = {
        {"cpri", [&] { return Kolm_SetCPRILinkConfiguration(r.cpri); }},
        {"ring", [&] { return Kolm_SetMFRing(r.ring); }},
        {"ports", [&] { return Kolm_SetKolm_Cadidate_RI_Port_List(r.ports); }},
        {"config id", [&] { return Kolm_SetKolm_Config_id_28_0(r.configId); }},
        {"capabilities", [&] { return Kolm_SetKolm_MCTR_Capabilities(r.capabilities); }},
        {"configuration", [&] { return Kolm_SetKolm_MCTR_Configuration(r.configuration, r.previous); }},
        {"re-mcpa", [&] { return Kolm_SetKolm_MCTR_ReMCPARelation(r.relation); }},
        {"reg", [&] { return Kolm_SetKolm_REG_Configuration(r.reg); }},
        {"sector-re", [&] { return Kolm_SetSector_ReRelation(r.sectorRelation); }},
    };
    // One image before and one after the nine calls: a refused call that had stored part of its
    // record would show. No box may come up, since a count too large is a plain result and not a
    // raised guard.
    const Bytes before = IdbImage();
    const int boxesBefore = boxes;
    for (const auto& [name, call] : calls)
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(call(), 10);
    }
    EXPECT_EQ(IdbImage(), before);
    EXPECT_EQ(boxes, boxesBefore);
    // More MCTR units than the record has entries for.
    std::vector<idb_builder::Unit> units;
    // 13 units, then 12 after one is taken off: the getter refuses the first number and reports
    // the second.
    for (int i = 0; i < 13; ++i)
        units.push_back({dbh_MainFunction, i + 1, ftMCTR, BYTE(i)});
    UseIdb(oms_kolm_struct_rev_55_0, units);
    EXPECT_EQ(Kolm_GetKolm_MCTR_info(r.info), 10);
    units.pop_back();
    UseIdb(oms_kolm_struct_rev_55_0, units);
    EXPECT_EQ(Kolm_GetKolm_MCTR_info(r.info), 0);
    EXPECT_EQ(r.info.number, 12u);
}

TEST_F(RadioTest, SectorRelationsAreWrittenFromOlderRevisionsThanTheyAreRead)
{
    UseIdb(oms_kolm_struct_rev_40_0);
    Kolm_Sector_ReRelation relation;
    relation.noOfEntries = 2;
    relation.entries[1] = {1, 7};
    // Writing passes its gate at 40:0; the result is the IDB's.
    EXPECT_EQ(Logged([&] { Kolm_SetSector_ReRelation(relation); }).find("oms_kolm_struct_rev_"),
              std::string::npos);
    ClearErrorStatus();
    EXPECT_NE(Logged([&] { EXPECT_EQ(Kolm_GetSector_ReRelation(relation), 12); })
                  .find("db_revision >= oms_kolm_struct_rev_55_0"),
              std::string::npos);
    ClearErrorStatus();
    UseIdb(oms_kolm_struct_rev_55_0);
    EXPECT_EQ(Kolm_SetSector_ReRelation(relation), 0);
    Kolm_Sector_ReRelation read;
    EXPECT_EQ(Kolm_GetSector_ReRelation(read), 0);
    EXPECT_EQ(read.noOfEntries, 2u);
    EXPECT_EQ(read.entries[1].reInstance, 7u);
}

TEST_F(RadioTest, MctrConfigurationKeepsTheEarlierValuesInTheOlderElement)
{
    Kolm_MCTR_Configuration current, previous, read;
    current.value[0] = 2;
    current.value[1] = 400;
    previous.value[0] = 1;
    previous.value[1] = 300;
    UseIdb(oms_kolm_struct_rev_31_0);
    EXPECT_EQ(Kolm_SetKolm_MCTR_Configuration(current, previous), 0);
    EXPECT_EQ(Kolm_GetKolm_MCTR_Configuration(read), 0);
    EXPECT_EQ(read.value[1], 400u);
    // At 31:0 two elements are in play: the export reads the current values, while the older
    // element, read here directly from the IDB, has been given the previous ones.
    EXPECT_EQ(global_IDB->GetMCTR_Configuration(read), 0);
    EXPECT_EQ(read.value[1], 300u);
    UseIdb(oms_kolm_struct_rev_28_0);
    // At 28:0 the same call makes the export read back 400, the current value; the previous one
    // does not take its place there.
    EXPECT_EQ(Kolm_SetKolm_MCTR_Configuration(current, previous), 0);
    EXPECT_EQ(Kolm_GetKolm_MCTR_Configuration(read), 0);
    EXPECT_EQ(read.value[1], 400u);
}

TEST_F(RadioTest, SectorConfigsOfAnIdbWithoutThemAreAllZero)
{
    UseIdb(oms_kolm_struct_rev_2_0);
    OMS_kolm_sector_configs_type sectors;
    // A marker far into the table: the getter must overwrite it with zero and not merely leave the
    // record alone, and it raises nothing.
    sectors.sector[5][3] = 0x1234;
    const int boxesBefore = boxes;
    Kolm_GetSectorConfigs(&sectors);
    EXPECT_EQ(sectors.sector[5][3], 0);
    EXPECT_EQ(boxes, boxesBefore);
}

} // namespace
} // namespace kolmtest
