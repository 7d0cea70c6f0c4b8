// The alarm-inlet and alarm-port exports. Which inlets the station is sent depends on what it can
// take (element 7 or 28, with or without the upper inlets); the IDB always keeps every inlet.
#include "kolm/protocol/exports_antenna.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_power_guard.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CN = oms_kolm_velk_state_connected_no_IDB;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;

// Inlets 96 to 191 are the upper inlets, which the older form of the inlet element cannot carry.
constexpr int kFirstUpperInlet = 96;
constexpr int kLastUpperInlet = 191;

const ExportGuard kInletsRead{.states = {CL, C, L}};
const ExportGuard kAraeRead{.revision = oms_kolm_struct_rev_4_0,
                            .form = RevisionForm::global,
                            .states = {CL, C, L},
                            .order = GuardOrder::stateIdleRevision};
const ExportGuard kInletsWrite{.states = {L, C}};
// With the IDB-only flag any state would do, but only the states that hold an IDB have one to write.
const ExportGuard kInletsWriteIdbOnly{.states = {L, CL, C}};
const ExportGuard kStationPorts{.states = {CN, CL, C}, .parenthesized = false};
const ExportGuard kPortsRead{.states = {L, CL, C}, .parenthesized = false};
const ExportGuard kPortsWrite{.states = {L, C}, .parenthesized = false};

bool SameLengths(const AlarmPortConfiguration& config)
{
    return config.funcList.GetSize() == config.portInstanceList.GetSize() &&
           config.funcList.GetSize() == config.portIdList.GetSize();
}

} // namespace

ExternalAlarmList MainInlets(const ExternalAlarmList& alarms)
{
    ExternalAlarmList main;
    for (ExternalAlarm* alarm : alarms)
        if (alarm->inletNo < kFirstUpperInlet || alarm->inletNo > kLastUpperInlet)
            main.Add(alarm);
    return main;
}

std::vector<BYTE> AlarmPortElement(const AlarmPortConfiguration& config)
{
    ElementData data;
    data.Byte(static_cast<long>(config.funcList.GetSize()));
    for (INT_PTR i = 0; i < config.funcList.GetSize(); ++i)
        data.Byte(config.funcList[i].funcType)
            .Byte(config.funcList[i].instance)
            .Byte(config.portInstanceList[i])
            .Byte(config.portIdList[i]);
    return data.Data();
}

} // namespace kolm

using namespace kolm;

void Kolm_GetExtal(ExternalAlarmList& extalList)
{
    VELK_TRACE_FUNCTION("Kolm_GetExtal()");
    KOLM_UNLESS_GUARDS(RowGuards(kInletsRead, __LINE__));
    global_IDB->GetExtal(extalList);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

void Kolm_GetARAE_Faults(ARAE_FaultList& araeList)
{
    VELK_TRACE_FUNCTION("Kolm_GetARAE_Faults()");
    KOLM_UNLESS_GUARDS(RowGuards(kAraeRead, __LINE__));
    global_IDB->GetARAE_Faults(araeList);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_SetAlarmInlets(const ExternalAlarmList& extalList, const ARAE_FaultList& araeList,
                                         const int& idbOnly)
{
    VELK_TRACE_FUNCTION("Kolm_SetAlarmInlets()");
    KOLM_UNLESS_GUARDS(
        RowGuards(idbOnly != 0 ? kInletsWriteIdbOnly : kInletsWrite, __LINE__)
            .Require(extalList.GetSize() <= MAX_NO_OF_EXTAL, "extalList.GetSize() <= MAX_NO_OF_EXTAL")
            .Require(araeList.GetSize() <= MAX_NO_OF_EXTAL, "araeList.GetSize() <= MAX_NO_OF_EXTAL"),
        R12);
    std::function<OMS_kolm_result_type()> toStation;
    if (idbOnly == 0)
        toStation = [&]
        {
            const ExternalAlarmList main = MainInlets(extalList);
            if (!Kolm_GetKolm_Capabilities(kcAlarmInlets))
                return TCOM_SetAlarmInlets_Element7(main, araeList);
            return TCOM_SetAlarmInlets(Kolm_GetKolm_Capabilities(kcExtendedAlarmPorts) ? extalList : main,
                                       araeList);
        };
    // The IDB keeps the upper inlets too, whatever the station was sent.
    KOLM_RETURN_RESULT(WriteThrough(
        toStation,
        [&]
        {
            const OMS_kolm_result_type stored = global_IDB->DBH_SetExtal(extalList);
            if (VELK_FAILED())
                return R12;
            const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
            if (!VELK_FAILED() && revision >= oms_kolm_struct_rev_4_0)
                global_IDB->SetARAE_Faults(araeList);
            return stored;
        },
        OnTimeout::dropToLocalIdb));
}

OMS_kolm_result_type Kolm_GetAlarmPortCapabilities(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("Kolm_GetAlarmPortCapabilities()");
    KOLM_UNLESS_GUARDS(RowGuards(kStationPorts, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_GetAlarmPortCapabilities(config));
}

OMS_kolm_result_type Kolm_GetAlarmportPortConfigStatus(CByteArray& status)
{
    VELK_TRACE_FUNCTION("Kolm_GetAlarmportPortConfigStatus()");
    KOLM_UNLESS_GUARDS(RowGuards(kStationPorts, __LINE__), R12);
    KOLM_RETURN_RESULT(TCOM_GetAlarmportPortConfigStatus(status));
}

OMS_kolm_result_type Kolm_GetAlarmPortConfiguration(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("Kolm_GetAlarmPortConfiguration()");
    KOLM_UNLESS_GUARDS(RowGuards(kPortsRead, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetAlarmPortConfiguration(config));
}

OMS_kolm_result_type Kolm_GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("Kolm_GetAlarmPortConfiguration_35_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kPortsRead, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetAlarmPortConfiguration_35_0(config));
}

OMS_kolm_result_type Kolm_SetAlarmPortConfiguration(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("Kolm_SetAlarmPortConfiguration()");
    KOLM_UNLESS_GUARDS(RowGuards(kPortsWrite, __LINE__), R12);
    // The element is built by index from the three lists; lists out of step would read past one.
    if (!SameLengths(config))
        VELK_RETURN(R10);
    std::function<OMS_kolm_result_type()> toStation;
    if (Kolm_GetKolm_Capabilities(kcAlarmPortConfiguration))
        toStation = [&]
        {
            const std::vector<BYTE> data = AlarmPortElement(config);
            return TCOM_WriteElement(dbh_element::AlarmPorts26.Station(), static_cast<int>(data.size()),
                                     data.data());
        };
    KOLM_RETURN_RESULT(
        WriteThrough(toStation, [&] { return global_IDB->SetAlarmPortConfiguration(config); }));
}

OMS_kolm_result_type Kolm_SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config, bool updateCount)
{
    VELK_TRACE_FUNCTION("Kolm_SetAlarmPortConfiguration_35_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kPortsRead, __LINE__), R12);
    if (!SameLengths(config))
        VELK_RETURN(R10);
    std::function<OMS_kolm_result_type()> toStation;
    if (Kolm_GetKolm_Capabilities(kcAlarmPortConfiguration) &&
        Kolm_GetKolm_Capabilities(kcExtendedAlarmPorts))
        toStation = [&]
        {
            const std::vector<BYTE> data = AlarmPortElement(config);
            return TCOM_WriteElement(dbh_element::AlarmPorts35.Station(), static_cast<int>(data.size()),
                                     data.data());
        };
    KOLM_RETURN_RESULT(WriteThrough(
        toStation, [&] { return global_IDB->SetAlarmPortConfiguration_35_0(config, updateCount); }));
}
