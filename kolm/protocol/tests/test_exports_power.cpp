// Every power and battery export against its guard: the revision gate, the states it admits and
// refuses, the idle check, the text each refusal raises and the failure value. A missing export does
// not build.
#include "test_exports_power_fixture.h"

#include "kolm/protocol/exports_power.h"
#include "kolm/protocol/exports_power_battery.h"
#include "kolm/protocol/exports_power_guard.h"

#include <algorithm>
#include <functional>

namespace kolmtest
{
namespace
{

constexpr auto I = oms_kolm_velk_state_init;
constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CN = oms_kolm_velk_state_connected_no_IDB;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;
constexpr OMS_kolm_velk_state_type kStates[] = {I, L, CN, CL, C};

constexpr char kIdle[] = "global_function == oms_kolm_operation_no";
constexpr char kLCLC_p[] = "(global_state == oms_kolm_velk_state_local) || (global_state == "
                           "oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                           "oms_kolm_velk_state_connected)";
constexpr char kLC_p[] =
    "(global_state == oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
constexpr char kLCLC[] =
    "global_state == oms_kolm_velk_state_local || global_state == "
    "oms_kolm_velk_state_connected_local_IDB || global_state == oms_kolm_velk_state_connected";
constexpr char kLCCL[] =
    "global_state == oms_kolm_velk_state_local || global_state == "
    "oms_kolm_velk_state_connected || global_state == oms_kolm_velk_state_connected_local_IDB";
constexpr char kLC[] =
    "global_state == oms_kolm_velk_state_local || global_state == oms_kolm_velk_state_connected";
constexpr char kCLLC_p[] = "(global_state == oms_kolm_velk_state_connected_local_IDB) || (global_state == "
                           "oms_kolm_velk_state_local) || (global_state == oms_kolm_velk_state_connected)";
constexpr char kC[] = "global_state == oms_kolm_velk_state_connected";

struct Row
{
    const char* name;
    std::function<OMS_kolm_result_type()> call;
    const char* revisionText;                     // null: no revision gate
    OMS_kolm_struct_rev_type below;               // a revision under the gate
    std::vector<OMS_kolm_velk_state_type> states; // admitted; empty: every state
    const char* stateText;
    bool idle;
    bool stateFirst = false;
    bool hasResult = true;
};

class PowerTableTest : public PowerExportTest
{
protected:
    void SetUp() override
    {
        PowerExportTest::SetUp();
        Connect();
        // The station accepts every request that waits for a reply.
        link.onSend = [](const Bytes& pdu)
        {
            if (pdu[0] != 88)
                PostReply({static_cast<unsigned char>(pdu[0] + 1), 0});
        };
        battery.noOfParameterSets = 1;
        battery.noOfBatteryTypes = 3;
        cables.units.Add(FuncId{static_cast<FuncType>(4), 1});
    }

    // Calls the row once and answers what the call raised or logged; the status is cleared after it.
    std::string Refused(const Row& row, OMS_kolm_velk_state_type state)
    {
        global_state = state;
        const size_t sent = link.sent.size();
        const OMS_kolm_result_type result = row.call();
        if (row.hasResult)
        {
            EXPECT_EQ(result, oms_kolm_result_not_ok) << row.name << " in state " << state;
        }
        EXPECT_EQ(link.sent.size(), sent) << row.name << " sent something in state " << state;
        ClearErrorStatus();
        return NewErrors();
    }

    Kolm_PowerSupply supply;
    Kolm_PowerDistribution distribution;
    Kolm_PowerSystemSetup setup;
    Kolm_BatteryParameters battery;
    Kolm_BatteryParameter2 battery34;
    Kolm_BatteryParameters52 battery52;
    int shared = 1;
    Kolm_SharedCabinetParameters cabinet;
    float volts = 0;
    BatteryBackupTimeTestParameters backupTest;
    CheckBatteryBackupTimeParameters backup = 0x0230;
    BatteryTestParameters batteryTest;
    OMS_kolm_cable_list_type cables;
};

bool Has(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(PowerTableTest, EveryExportGuardsAsItsRowSays)
{
    const char* d26 = "db_revision >= oms_kolm_struct_rev_26_0";
    const char* d51 = "db_revision >= oms_kolm_struct_rev_51_0";
    const char* d34 = "db_revision >= oms_kolm_struct_rev_34_0";
    const char* g52 = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_52_0";
    const char* d33 = "db_revision >= oms_kolm_struct_rev_33_0";
    const char* g33 = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_33_0";
    const char* d50 = "db_revision >= oms_kolm_struct_rev_50_0";
    const char* g50 = "global_IDB->GetStructRev() >= oms_kolm_struct_rev_50_0";
    const char* d11 = "db_revision >= oms_kolm_struct_rev_11_0";
    const char* d12 = "db_revision >= oms_kolm_struct_rev_12_0";
    const auto r25 = oms_kolm_struct_rev_25_0;
    const auto r32 = oms_kolm_struct_rev_32_0;
    const auto none = kolm::kNoRevisionGate;
    const std::vector<Row> rows = {
        {"Kolm_GetPowerSupply",
         [&] { return Kolm_GetPowerSupply(&supply); },
         d26,
         r25,
         {L, CL, C},
         kLCLC_p,
         true},
        {"Kolm_SetPowerSupply", [&] { return Kolm_SetPowerSupply(&supply); }, d26, r25, {L, C}, kLC_p, true},
        {"Kolm_GetPowerDistribution",
         [&] { return Kolm_GetPowerDistribution(&distribution); },
         d26,
         r25,
         {L, CL, C},
         kLCLC_p,
         true},
        {"Kolm_SetPowerDistribution",
         [&] { return Kolm_SetPowerDistribution(&distribution); },
         d26,
         r25,
         {L, C},
         kLC_p,
         true},
        {"Kolm_GetKolm_PowerSystemSetup",
         [&] { return Kolm_GetKolm_PowerSystemSetup(&setup); },
         d51,
         oms_kolm_struct_rev_50_0,
         {L, CL, C},
         kLCLC_p,
         true},
        {"Kolm_SetKolm_PowerSystemSetup",
         [&] { return Kolm_SetKolm_PowerSystemSetup(&setup); },
         d51,
         oms_kolm_struct_rev_50_0,
         {L, C},
         kLC_p,
         true},
        {"Kolm_GetBatteryParameters_26_0",
         [&] { return Kolm_GetBatteryParameters_26_0(&battery); },
         d26,
         r25,
         {L, CL, C},
         kLCLC_p,
         true},
        {"Kolm_SetBatteryParameters_26_0",
         [&] { return Kolm_SetBatteryParameters_26_0(&battery); },
         d26,
         r25,
         {L, C},
         kLC_p,
         true},
        {"Kolm_GetBatteryParameters_34_0",
         [&] { return Kolm_GetBatteryParameters_34_0(&battery34); },
         d34,
         oms_kolm_struct_rev_33_0,
         {L, CL, C},
         kLCLC_p,
         true},
        {"Kolm_SetBatteryParameters_34_0",
         [&] { return Kolm_SetBatteryParameters_34_0(&battery34); },
         d34,
         oms_kolm_struct_rev_33_0,
         {L, C},
         kLC_p,
         true},
        {"Kolm_GetKolm_Battery_Parameters_52",
         [&] { return Kolm_GetKolm_Battery_Parameters_52(battery52); },
         g52,
         oms_kolm_struct_rev_51_0,
         {},
         nullptr,
         false},
        {"Kolm_SetKolm_Battery_Parameters_52",
         [&] { return Kolm_SetKolm_Battery_Parameters_52(battery52); },
         g52,
         oms_kolm_struct_rev_51_0,
         {L, CL, C},
         kLCLC,
         false},
        {"WriteElement_BattertParameters52",
         [&] { return WriteElement_BattertParameters52(battery52); },
         g52,
         oms_kolm_struct_rev_51_0,
         {},
         nullptr,
         false},
        {"Kolm_GetKolm_SharedBattery",
         [&] { return Kolm_GetKolm_SharedBattery(shared); },
         d33,
         r32,
         {L, C, CL},
         kLCCL,
         true},
        {"Kolm_SetKolm_SharedBattery",
         [&] { return Kolm_SetKolm_SharedBattery(shared); },
         g33,
         r32,
         {L, C},
         kLC,
         false},
        {"Kolm_GetSharedCabinetParameters",
         [&] { return Kolm_GetSharedCabinetParameters(cabinet); },
         d50,
         oms_kolm_struct_rev_49_0,
         {L, CL, C},
         kLCLC,
         true,
         true},
        {"Kolm_SetSharedCabinetParameters",
         [&] { return Kolm_SetSharedCabinetParameters(cabinet); },
         g50,
         oms_kolm_struct_rev_49_0,
         {},
         nullptr,
         false},
        {"WriteElement_SharedCabinetParameters",
         [&] { return WriteElement_SharedCabinetParameters(cabinet); },
         nullptr,
         none,
         {},
         nullptr,
         false},
        {"Kolm_GetSystemVoltage",
         [&] { return Kolm_GetSystemVoltage(volts, 0); },
         nullptr,
         none,
         {CL, L, C},
         kCLLC_p,
         false},
        {"Kolm_SetSystemVoltage",
         [&] { return Kolm_SetSystemVoltage(272.0f, 0); },
         d11,
         oms_kolm_struct_rev_10_0,
         {L, C},
         kLC,
         true},
        {"Kolm_GetBatteryBackupTimeTestParameters",
         [&] { return Kolm_GetBatteryBackupTimeTestParameters(backupTest); },
         d12,
         oms_kolm_struct_rev_11_0,
         {L, CL, C},
         kLCLC_p,
         true},
        {"Kolm_SetBatteryBackupTimeTestParameters",
         [&] { return Kolm_SetBatteryBackupTimeTestParameters(backupTest); },
         d12,
         oms_kolm_struct_rev_11_0,
         {L, C},
         kLC_p,
         true},
        {"Kolm_SetBatteryBackupTime_Data",
         [&] { return Kolm_SetBatteryBackupTime_Data(backup); },
         d12,
         oms_kolm_struct_rev_11_0,
         {C},
         kC,
         true},
        {"Kolm_GetBatteryBackupTime_Data",
         [&] { return Kolm_GetBatteryBackupTime_Data(); },
         d12,
         oms_kolm_struct_rev_11_0,
         {C},
         kC,
         true},
        {"Kolm_CheckBatteryBackupTimeAbort",
         [&]
         {
             Kolm_CheckBatteryBackupTimeAbort();
             return oms_kolm_result_not_ok;
         },
         d12,
         oms_kolm_struct_rev_11_0,
         {C},
         kC,
         true,
         false,
         false},
        {"Kolm_GetKolm_BatteryTestParameters",
         [&] { return Kolm_GetKolm_BatteryTestParameters(batteryTest); },
         d33,
         r32,
         {L, C, CL},
         kLCCL,
         true},
        {"Kolm_SetKolm_BatteryTestParameters",
         [&] { return Kolm_SetKolm_BatteryTestParameters(batteryTest); },
         d33,
         r32,
         {L, C},
         kLC,
         true},
        {"WirteElement_BatteryTestParameters",
         [&] { return WirteElement_BatteryTestParameters(batteryTest); },
         nullptr,
         none,
         {},
         nullptr,
         false},
        {"Kolm_StartBatteryTestOnDemand",
         [&] { return Kolm_StartBatteryTestOnDemand(1); },
         d33,
         r32,
         {C},
         kC,
         true},
        {"Kolm_StopBatteryTestOnDemand",
         [&] { return Kolm_StopBatteryTestOnDemand(); },
         d33,
         r32,
         {C},
         kC,
         true},
        {"Kolm_DisconnectBattery", [&] { return Kolm_DisconnectBattery(); }, nullptr, none, {C}, kC, true},
        {"Kolm_ReconnectBattery", [&] { return Kolm_ReconnectBattery(); }, nullptr, none, {C}, kC, true},
        {"Kolm_SetCDU_PowerSupervisionControl",
         [&] { return Kolm_SetCDU_PowerSupervisionControl(oms_kolm_bool_true, &cables); },
         nullptr,
         none,
         {C},
         kC,
         false},
    };
    ASSERT_EQ(rows.size(), 33u);

    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const auto admits = [&](OMS_kolm_velk_state_type s) {
            return row.states.empty() ||
                   std::find(row.states.begin(), row.states.end(), s) != row.states.end();
        };
        const auto refusedState = std::find_if(std::begin(kStates), std::end(kStates),
                                               [&](OMS_kolm_velk_state_type s) { return !admits(s); });
        if (row.revisionText != nullptr)
        {
            LoadIdb(row.below);
            // Under the gate in a state the row admits, and where it has one, in a state it refuses:
            // the guard's order decides which text is raised.
            EXPECT_TRUE(Has(Refused(row, row.states.empty() ? C : row.states.front()), row.revisionText));
            if (refusedState != std::end(kStates))
            {
                const std::string raised = Refused(row, *refusedState);
                EXPECT_EQ(Has(raised, row.revisionText), !row.stateFirst);
                EXPECT_EQ(Has(raised, row.stateText), row.stateFirst);
            }
        }
        LoadIdb(oms_kolm_struct_rev_55_0);
        for (OMS_kolm_velk_state_type state : kStates)
        {
            if (admits(state))
                continue;
            EXPECT_TRUE(Has(Refused(row, state), row.stateText)) << state;
        }
        // In the states it admits, with a long operation running: refused by the idle check alone, or,
        // without one, not refused at all.
        global_function = oms_kolm_operation_read;
        for (OMS_kolm_velk_state_type state : kStates)
        {
            if (!admits(state))
                continue;
            std::string logged;
            if (row.idle)
                logged = Refused(row, state);
            else
            {
                global_state = state;
                row.call();
                logged = NewErrors();
                ClearErrorStatus();
            }
            EXPECT_EQ(Has(logged, kIdle), row.idle) << state;
            if (row.stateText != nullptr)
            {
                EXPECT_FALSE(Has(logged, row.stateText)) << state;
            }
            if (row.revisionText != nullptr)
            {
                EXPECT_FALSE(Has(logged, row.revisionText)) << state;
            }
        }
        global_function = oms_kolm_operation_no;
    }
}

} // namespace
} // namespace kolmtest
