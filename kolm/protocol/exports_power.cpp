// A setter's station write and its IDB write see the same record: the element is built from the
// caller's values, and only an accepted write reaches the IDB. A time-out of the station write leaves
// the two IDBs possibly different, so the terminal then treats its IDB as a local one.
#include "kolm/protocol/exports_power.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_power_guard.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

#include <cmath>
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
constexpr auto G = RevisionForm::global;
constexpr int kSharedCabinetWidth = 38;

// The guard of each export, as its row gives it.
const ExportGuard kGetPower{.revision = oms_kolm_struct_rev_26_0, .form = D, .states = {L, CL, C}};
const ExportGuard kSetPower{.revision = oms_kolm_struct_rev_26_0, .form = D, .states = {L, C}};
const ExportGuard kGetSetup{.revision = oms_kolm_struct_rev_51_0, .form = D, .states = {L, CL, C}};
const ExportGuard kSetSetup{.revision = oms_kolm_struct_rev_51_0, .form = D, .states = {L, C}};
const ExportGuard kGetBattery34{.revision = oms_kolm_struct_rev_34_0, .form = D, .states = {L, CL, C}};
const ExportGuard kSetBattery34{.revision = oms_kolm_struct_rev_34_0, .form = D, .states = {L, C}};
// The getter and the element write alone.
const ExportGuard kBattery52{.revision = oms_kolm_struct_rev_52_0, .form = G, .idle = false};
const ExportGuard kSetBattery52{.revision = oms_kolm_struct_rev_52_0,
                                .form = G,
                                .states = {L, CL, C},
                                .parenthesized = false,
                                .idle = false};
const ExportGuard kGetSharedBattery{
    .revision = oms_kolm_struct_rev_33_0, .form = D, .states = {L, C, CL}, .parenthesized = false};
const ExportGuard kSetSharedBattery{
    .revision = oms_kolm_struct_rev_33_0, .form = G, .states = {L, C}, .parenthesized = false, .idle = false};
const ExportGuard kGetSharedCabinet{.revision = oms_kolm_struct_rev_50_0,
                                    .form = D,
                                    .states = {L, CL, C},
                                    .parenthesized = false,
                                    .order = GuardOrder::stateIdleRevision};
const ExportGuard kSetSharedCabinet{.revision = oms_kolm_struct_rev_50_0, .form = G, .idle = false};
const ExportGuard kGetSystemVoltage{.states = {CL, L, C}, .idle = false};
const ExportGuard kSetSystemVoltage{
    .revision = oms_kolm_struct_rev_11_0, .form = D, .states = {L, C}, .parenthesized = false};

// A callee that left the error status set fails the export, whatever it answered.
OMS_kolm_result_type Checked(OMS_kolm_result_type result)
{
    return VELK_FAILED() ? R12 : result;
}

OMS_kolm_result_type SendElement(BYTE id, const std::vector<BYTE>& data)
{
    return Checked(TCOM_WriteElement(id, static_cast<int>(data.size()), data.data()));
}

// The usual setter: the element to the station while the terminal holds its IDB, then the IDB.
OMS_kolm_result_type SetThrough(BYTE id, const std::vector<BYTE>& data,
                                const std::function<OMS_kolm_result_type()>& toIdb)
{
    return WriteThrough([&] { return SendElement(id, data); }, [&] { return Checked(toIdb()); },
                        OnTimeout::dropToLocalIdb);
}

ElementData& Tenths(ElementData& out, double value)
{
    return out.Signed(ElementData::Scaled(value));
}

} // namespace

std::vector<BYTE> PowerSupplyElement(const Kolm_PowerSupply& data)
{
    ElementData out;
    Tenths(out, data.nominalVoltage).Byte(ElementData::Scaled(data.overvoltageCeaseOffset));
    Tenths(out, data.overvoltageLevel).Byte(ElementData::Scaled(data.undervoltageCeaseOffset));
    Tenths(out, data.undervoltageLevel);
    return out.Data();
}

std::vector<BYTE> PowerDistributionElement(const Kolm_PowerDistribution& data)
{
    ElementData out;
    Tenths(out, data.mainLoadUndervoltageDisconnect);
    Tenths(out, data.priorityLoadUndervoltageDisconnect);
    out.Byte(ElementData::Scaled(data.undervoltageDisconnectCeaseOffset));
    return out.Data();
}

std::vector<BYTE> BatteryParametersElement(const Kolm_BatteryParameters& data)
{
    ElementData out;
    out.Byte(data.noOfParameterSets);
    out.Byte(data.chargingMode).Word(data.chargeMaxCurrent).Byte(data.disconnectTemp);
    out.Byte(data.disconnectTempCeaseOffset).Byte(data.batteryType).Byte(data.noOfBatteryTypes);
    for (int n = 0; n < data.noOfBatteryTypes && n < MAX_NO_BATTERY_DATA; ++n)
    {
        const Kolm_BatteryType& t = data.batteryTypes[n];
        Tenths(out, t.chargingVoltage).Signed(ElementData::Scaled(t.tempCompVoltageSlope, 1000.0));
        out.Word(ElementData::Scaled(t.nominalTemp));
        Tenths(out, t.tempCompMinVoltage);
        Tenths(out, t.tempCompMaxVoltage);
        Tenths(out, t.increasedChargeVoltage).Byte(t.boostChargeTime);
        Tenths(out, t.boostChargeTriggerVoltage)
            .Byte(t.equalizeChargeTime)
            .Word(t.equalizeChargeCyclicInterval);
        Tenths(out, t.intermittentChargeConnectVoltage).Byte(t.intermittentChargeConnectTime);
        out.Word(t.intermittentChargeDisconnectTime);
    }
    return out.Data();
}

std::vector<BYTE> BatteryParameters52Element(const Kolm_BatteryParameters52& data)
{
    ElementData out;
    out.Byte(data.disconnectHighTemp);
    Tenths(out, data.elevatedChargeVoltage);
    Tenths(out, data.floatChargeVoltage);
    return out.Data();
}

} // namespace kolm

using namespace kolm;

OMS_kolm_result_type Kolm_GetPowerSupply(Kolm_PowerSupply* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetPowerSupply()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetPower, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetPowerSupply(data));
}

OMS_kolm_result_type Kolm_SetPowerSupply(Kolm_PowerSupply* data)
{
    VELK_TRACE_FUNCTION("Kolm_SetPowerSupply()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetPower, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(SetThrough(dbh_element::PowerSupply.Station(), PowerSupplyElement(*data),
                                  [&] { return global_IDB->SetPowerSupply(data); }));
}

OMS_kolm_result_type Kolm_GetPowerDistribution(Kolm_PowerDistribution* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetPowerDistribution()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetPower, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetPowerDistribution(data));
}

OMS_kolm_result_type Kolm_SetPowerDistribution(Kolm_PowerDistribution* data)
{
    VELK_TRACE_FUNCTION("Kolm_SetPowerDistribution()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetPower, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(SetThrough(dbh_element::PowerDistribution.Station(), PowerDistributionElement(*data),
                                  [&] { return global_IDB->SetPowerDistribution(data); }));
}

OMS_kolm_result_type Kolm_GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_PowerSystemSetup()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetSetup, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_PowerSystemSetup(data));
}

OMS_kolm_result_type Kolm_SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_PowerSystemSetup()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetSetup, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(SetThrough(dbh_element::PowerSystemSetup.Station(),
                                  ElementData().Byte(data->setupValue).Data(),
                                  [&] { return global_IDB->SetKolm_PowerSystemSetup(data); }));
}

OMS_kolm_result_type Kolm_GetBatteryParameters_26_0(Kolm_BatteryParameters* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetBatteryParameters_26_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetPower, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetBatteryParameters_26_0(data));
}

OMS_kolm_result_type Kolm_SetBatteryParameters_26_0(Kolm_BatteryParameters* data)
{
    VELK_TRACE_FUNCTION("Kolm_SetBatteryParameters_26_0()");
    // The IDB holds one set of three types, and the element has room for no more: a record of other
    // counts goes neither to the station nor to the IDB.
    KOLM_UNLESS_GUARDS(
        RowGuards(kSetPower, __LINE__)
            .Require(data != nullptr, "data != NULL")
            // Each condition is evaluated, though only tested after those before it passed.
            .Require(data != nullptr && data->noOfParameterSets == 1, "1 == noOfBatteryParameters")
            .Require(data != nullptr && data->noOfBatteryTypes == MAX_NO_BATTERY_DATA,
                     "3 == noOfBatteryTypes"),
        R12);
    KOLM_RETURN_RESULT(SetThrough(dbh_element::BatteryParameters26.Station(), BatteryParametersElement(*data),
                                  [&] { return global_IDB->SetBatteryParameters_26_0(data); }));
}

OMS_kolm_result_type Kolm_GetBatteryParameters_34_0(Kolm_BatteryParameter2* data)
{
    VELK_TRACE_FUNCTION("Kolm_GetBatteryParameters_34_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetBattery34, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetBatteryParameters_34_0(data));
}

OMS_kolm_result_type Kolm_SetBatteryParameters_34_0(Kolm_BatteryParameter2* data)
{
    VELK_TRACE_FUNCTION("Kolm_SetBatteryParameters_34_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetBattery34, __LINE__).Require(data != nullptr, "data != NULL"), R12);
    KOLM_RETURN_RESULT(SetThrough(dbh_element::BatteryParameters34.Station(),
                                  ElementData().Word(data->chargeMaxCurrent2).Data(),
                                  [&] { return global_IDB->SetBatteryParameters_34_0(data); }));
}

OMS_kolm_result_type Kolm_GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_Battery_Parameters_52()");
    KOLM_UNLESS_GUARDS(RowGuards(kBattery52, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_Battery_Parameters_52(data));
}

OMS_kolm_result_type Kolm_SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_Battery_Parameters_52()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetBattery52, __LINE__), R12);
    KOLM_RETURN_RESULT(WriteThrough([&] { return Checked(WriteElement_BattertParameters52(data)); },
                                    [&] { return Checked(global_IDB->SetKolm_Battery_Parameters_52(data)); },
                                    OnTimeout::dropToLocalIdb));
}

OMS_kolm_result_type WriteElement_BattertParameters52(Kolm_BatteryParameters52& data)
{
    VELK_TRACE_FUNCTION("WriteElement_BattertParameters52()");
    KOLM_UNLESS_GUARDS(RowGuards(kBattery52, __LINE__), R12);
    KOLM_RETURN_RESULT(
        SendElement(dbh_element::BatteryParameters52.Station(), BatteryParameters52Element(data)));
}

OMS_kolm_result_type Kolm_GetKolm_SharedBattery(int& sharedBattery)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_SharedBattery()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetSharedBattery, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_SharedBattery(sharedBattery));
}

OMS_kolm_result_type Kolm_SetKolm_SharedBattery(int sharedBattery)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_SharedBattery()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetSharedBattery, __LINE__), R12);
    // A station without the shared-battery capability does not know the element: the IDB alone.
    std::function<OMS_kolm_result_type()> toStation;
    if (Kolm_GetKolm_Capabilities(kcBatteryVariants))
        toStation = [&] {
            return SendElement(dbh_element::BatteryParameters33.Station(),
                               ElementData().Byte(sharedBattery).Data());
        };
    KOLM_RETURN_RESULT(WriteThrough(
        toStation, [&] { return Checked(global_IDB->SetKolm_SharedBattery(sharedBattery)); },
        OnTimeout::dropToLocalIdb));
}

OMS_kolm_result_type Kolm_GetSharedCabinetParameters(Kolm_SharedCabinetParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_GetSharedCabinetParameters()");
    KOLM_UNLESS_GUARDS(RowGuards(kGetSharedCabinet, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_SharedCabinetParameters(data));
}

OMS_kolm_result_type Kolm_SetSharedCabinetParameters(Kolm_SharedCabinetParameters& data)
{
    VELK_TRACE_FUNCTION("Kolm_SetSharedCabinetParameters()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetSharedCabinet, __LINE__), R12);
    // In the states other than these two the identifier is neither sent nor stored, which the caller
    // must hear of.
    if (global_state != L && global_state != C)
        VELK_RETURN(oms_kolm_result_wrong_kolm_state);
    KOLM_RETURN_RESULT(
        WriteThrough([&] { return Checked(WriteElement_SharedCabinetParameters(data)); },
                     [&] { return Checked(global_IDB->SetKolm_SharedCabinetParameters(data.identifier)); },
                     OnTimeout::dropToLocalIdb));
}

OMS_kolm_result_type WriteElement_SharedCabinetParameters(Kolm_SharedCabinetParameters& data)
{
    VELK_TRACE_FUNCTION("WriteElement_SharedCabinetParameters()");
    std::vector<BYTE> element(kSharedCabinetWidth);
    AsciiStrToChar(data.identifier.GetString(), element.data(), kSharedCabinetWidth);
    KOLM_RETURN_RESULT(SendElement(dbh_element::SharedCabinet.Station(), element));
}

OMS_kolm_result_type Kolm_GetSystemVoltage(float& volts, unsigned char cabinet)
{
    VELK_TRACE_FUNCTION("Kolm_GetSystemVoltage()");
    KOLM_UNLESS_GUARDS(
        RowGuards(kGetSystemVoltage, __LINE__).Require(global_IDB != nullptr, "global_IDB != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetSystemVoltage(volts, cabinet));
}

OMS_kolm_result_type Kolm_SetSystemVoltage(float tenths, unsigned char cabinet)
{
    VELK_TRACE_FUNCTION("Kolm_SetSystemVoltage()");
    KOLM_UNLESS_GUARDS(RowGuards(kSetSystemVoltage, __LINE__)
                           .Require(cabinet < MAX_NO_OF_CABINETS, "cabinetNo < MAX_NO_OF_CABINETS"),
                       R12);
    const auto millivolts = static_cast<WORD>(static_cast<long>(std::trunc(double(tenths))) * 100);
    std::vector<WORD> entries;
    if (HoldsStationIdb())
    {
        // The element carries every cabinet: the others go back as the IDB holds them.
        global_IDB->GetSystemVoltageEntries(entries);
        KOLM_UNLESS_SOUND(R12);
        KOLM_UNLESS_GUARDS(
            ExportGuards(__LINE__).Check(entries.size() > cabinet, "no_Of_Entries > cabinetNo"), R12);
        entries[cabinet] = millivolts;
    }
    const auto toStation = [&]
    {
        ElementData element;
        element.Byte(static_cast<long>(entries.size()));
        for (WORD entry : entries)
            element.Word(entry);
        return SendElement(dbh_element::SystemVoltage.Station(), element.Data());
    };
    KOLM_RETURN_RESULT(WriteThrough(
        toStation, [&] { return Checked(global_IDB->SetSystemVoltage(tenths, cabinet)); },
        OnTimeout::dropToLocalIdb));
}
