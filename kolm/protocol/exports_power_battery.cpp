// The backup-time check runs in the station: the terminal starts it, waits for its report and may
// abort that wait from a message handled inside it. None of these exports marks a running operation,
// so the abort passes the idle check while the wait runs.
#include "kolm/protocol/exports_power_battery.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "general/trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_power_guard.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

#include <functional>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;
constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;
constexpr auto D = RevisionForm::db;
constexpr int kDateWidth = 3;
constexpr int kTimeWidth = 4;

const ExportGuard kGetBackupTest{.revision = oms_kolm_struct_rev_12_0, .form = D, .states = {L, CL, C}};
const ExportGuard kSetBackupTest{.revision = oms_kolm_struct_rev_12_0, .form = D, .states = {L, C}};
const ExportGuard kBackupCheck{.revision = oms_kolm_struct_rev_12_0, .form = D, .states = {C}};
const ExportGuard kGetBatteryTest{
    .revision = oms_kolm_struct_rev_33_0, .form = D, .states = {L, C, CL}, .parenthesized = false};
const ExportGuard kSetBatteryTest{
    .revision = oms_kolm_struct_rev_33_0, .form = D, .states = {L, C}, .parenthesized = false};
const ExportGuard kTestOnDemand{.revision = oms_kolm_struct_rev_33_0, .form = D, .states = {C}};
const ExportGuard kBatteryCommand{.states = {C}};
const ExportGuard kPowerSupervision{.states = {C}, .idle = false};

OMS_kolm_result_type Checked(OMS_kolm_result_type result)
{
    return VELK_FAILED() ? R12 : result;
}

} // namespace

std::vector<BYTE> BatteryBackupTimeTestElement(const BatteryBackupTimeTestParameters& data)
{
    BYTE date[kDateWidth] = {};
    DateStrToChar(data.startDate.GetString(), date);
    BYTE time[kTimeWidth] = {};
    AsciiStrToChar(data.startTime.GetString(), time, kTimeWidth);
    ElementData out;
    out.Byte(data.testEnabled).Bytes(date, kDateWidth).Bytes(time, kTimeWidth).Word(data.intervalDays);
    for (WORD expected : data.expectedBackupTime)
        out.Word(expected);
    // The stop voltage travels last, unlike in the record.
    out.Word(data.stopVoltage);
    return out.Data();
}

std::vector<BYTE> BatteryTestParametersElement(const BatteryTestParameters& data)
{
    ElementData out;
    out.Word(data.minimumBackupTime).Byte(data.minimumStateOfHealth).Byte(data.testMode);
    out.Byte(data.testStartDay).Byte(data.noOfMonths);
    for (int m = 0; m < data.noOfMonths && m < MAX_NO_OF_TEST_START_MONTHS_DATA; ++m)
        out.Byte(data.months[m]);
    out.Byte(data.testStartTime >> 8).Byte(data.testStartTime);
    return out.Data();
}

} // namespace kolm

using namespace kolm;

OMS_kolm_result_type Kolm_GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetBatteryBackupTimeTestParameters()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetBackupTest, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetBatteryBackupTimeTestParameters(data));
}

OMS_kolm_result_type Kolm_SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetBatteryBackupTimeTestParameters()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetBackupTest, __LINE__), R12);
    const std::vector<BYTE> element = BatteryBackupTimeTestElement(data);
    KOLM_UNLESS_SOUND(R12);
    KOLM_RETURN_RESULT(WriteThrough(
        [&]
        {
            return Checked(TCOM_WriteElement(dbh_element::BatteryTimeTest.Station(), int(element.size()),
                                             element.data()));
        },
        [&] { return Checked(global_IDB->SetBatteryBackupTimeTestParameters(data)); },
        OnTimeout::dropToLocalIdb));
}

OMS_kolm_result_type Kolm_SetBatteryBackupTime_Data(CheckBatteryBackupTimeParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetBatteryBackupTime_Data()");
    KOLM_UNLESS_GUARDS(RowGuards(kBackupCheck, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_SetBatteryBackupTime_Data(data));
}

OMS_kolm_result_type Kolm_GetBatteryBackupTime_Data()
{
    VELK_TRACE_FUNCTION("Kolm_GetBatteryBackupTime_Data()");
    KOLM_UNLESS_GUARDS(RowGuards(kBackupCheck, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_GetBatteryBackupTime());
}

void Kolm_CheckBatteryBackupTimeAbort()
{
    VELK_TRACE_FUNCTION("Kolm_CheckBatteryBackupTimeAbort()");
    KOLM_UNLESS_GUARDS(RowGuards(kBackupCheck, __LINE__));
    TCOM_CheckBatteryBackupTimeAbort();
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_GetKolm_BatteryTestParameters(BatteryTestParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_BatteryTestParameters()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetBatteryTest, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_BatteryTestParameters(data));
}

OMS_kolm_result_type Kolm_SetKolm_BatteryTestParameters(BatteryTestParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_BatteryTestParameters()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetBatteryTest, __LINE__), R12);
    // A station without the battery-test capability does not know the element: the IDB alone.
    std::function<OMS_kolm_result_type()> toStation;
    if (Kolm_GetKolm_Capabilities(kcBatteryVariants))
        toStation = [&] { return Checked(WirteElement_BatteryTestParameters(data)); };
    KOLM_RETURN_RESULT(WriteThrough(
        toStation, [&] { return Checked(global_IDB->SetKolm_BatteryTestParameters(data)); },
        OnTimeout::dropToLocalIdb));
}

OMS_kolm_result_type WirteElement_BatteryTestParameters(BatteryTestParameters& data)
{
    VELK_TRACE_FUNCTION("WirteElement_BatteryTestParameters()");
    // The record holds twelve months: a larger count would send what lies behind them.
    if (data.noOfMonths < 0 || data.noOfMonths > MAX_NO_OF_TEST_START_MONTHS_DATA)
        VELK_RETURN(oms_kolm_result_illegal_value);
    const std::vector<BYTE> element = BatteryTestParametersElement(data);
    KOLM_RETURN_RESULT(TCOM_WriteElement(dbh_element::BatteryTestParameters.Station(),
                                         static_cast<int>(element.size()), element.data()));
}

OMS_kolm_result_type Kolm_StartBatteryTestOnDemand(int forced)
{
    VELK_TRACE_FUNCTION("Kolm_StartBatteryTestOnDemand()");
    KOLM_UNLESS_GUARDS(RowGuards(kTestOnDemand, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_StartBatteryTestOnDemand(forced));
}

OMS_kolm_result_type Kolm_StopBatteryTestOnDemand()
{
    VELK_TRACE_FUNCTION("Kolm_StopBatteryTestOnDemand()");
    KOLM_UNLESS_GUARDS(RowGuards(kTestOnDemand, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_StopBatteryTestOnDemand());
}

OMS_kolm_result_type Kolm_DisconnectBattery()
{
    VELK_TRACE_FUNCTION("Kolm_DisconnectBattery()");
    KOLM_UNLESS_GUARDS(RowGuards(kBatteryCommand, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_DisconnectBattery());
}

OMS_kolm_result_type Kolm_ReconnectBattery()
{
    VELK_TRACE_FUNCTION("Kolm_ReconnectBattery()");
    KOLM_UNLESS_GUARDS(RowGuards(kBatteryCommand, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_ReconnectBattery());
}

OMS_kolm_result_type Kolm_SetCDU_PowerSupervisionControl(OMS_kolm_bool_type onOff,
                                                         OMS_kolm_cable_list_type* cable_list)
{
    VELK_TRACE_FUNCTION("Kolm_SetCDU_PowerSupervisionControl()");
    KOLM_UNLESS_GUARDS(
        RowGuards(kPowerSupervision, __LINE__).Require(cable_list != nullptr, "cable_list != NULL"), R12);
    KOLM_RETURN_RESULT(
        TCOM_CDU_PowerSupervisionControl(static_cast<BYTE>(onOff != oms_kolm_bool_false), cable_list));
}
