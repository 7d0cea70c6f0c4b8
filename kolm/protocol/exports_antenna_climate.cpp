// The climate exports. The caller hands climate blocks over as texts; the IDB keeps them packed, so
// the block is converted here and refused whole when it breaks the limits of its record, before the
// IDB sees any of it.
#include "kolm/protocol/exports_antenna.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "general/error_handler.h"
#include "general/general.h"
#include "general/trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_power_guard.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

#include <cstring>

namespace kolm
{
namespace
{

constexpr OMS_kolm_result_type R0 = oms_kolm_result_ok;
constexpr OMS_kolm_result_type R10 = oms_kolm_result_illegal_value;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;

constexpr int kMaxClimateName = 16;
// A value text has room for ten hexadecimal digits: five bytes.
constexpr int kMaxClimateValueBytes = DBH_CLIMATE_SLOT / 2;
constexpr int kFanGroups = 8;

const ExportGuard kClimateName{.states = {CL, L, C}, .idle = false};
const ExportGuard kClimateMode{.revision = oms_kolm_struct_rev_30_0, .states = {L, C}};
const ExportGuard kRegulationSystem{.revision = oms_kolm_struct_rev_46_0, .states = {L, CL, C}};
const ExportGuard kClimateValues{.states = {L}, .parenthesized = false};
const ExportGuard kClimateStates{.states = {L, CL, C}};
const ExportGuard kCabinetRevision{.revision = oms_kolm_struct_rev_26_0,
                                   .form = RevisionForm::structRev,
                                   .states = {},
                                   .idle = false,
                                   .revisionKind = TRACE_CHECK_FAILED};

// A text slot of the record, terminated.
void SlotText(const BYTE (&slot)[DBH_CLIMATE_SLOT], char (&text)[DBH_CLIMATE_SLOT + 1])
{
    std::memcpy(text, slot, DBH_CLIMATE_SLOT);
    text[DBH_CLIMATE_SLOT] = '\0';
}

} // namespace

OMS_kolm_result_type PackClimateControlData(const Kolm_ClimateControlData& text,
                                            Kolm_ClimateControlData& packed)
{
    if (text.noOfParameters < 0 || text.noOfParameters > DBH_CLIMATE_PARAMETERS)
        return R10;
    packed = Kolm_ClimateControlData{};
    std::memcpy(packed.climateName, text.climateName, sizeof packed.climateName);
    packed.noOfParameters = text.noOfParameters;
    for (int j = 0; j < text.noOfParameters; ++j)
    {
        const int length = text.parameterLength[j];
        if (length < 0 || length > kMaxClimateValueBytes)
            return R10;
        packed.parameterLength[j] = length;
        char slot[DBH_CLIMATE_SLOT + 1];
        SlotText(text.parameterId[j], slot);
        ParameterIdStrToChar(slot, packed.parameterId[j]);
        if (length > 0)
        {
            SlotText(text.parameterData[j], slot);
            // Stops at the first pair that is not hexadecimal; what came before it stays.
            ParameterStrToChar(slot, packed.parameterData[j], static_cast<WORD>(length));
        }
    }
    return R0;
}

void ClimateFanLists(const FuncStateType (&fanGroupList)[8], DWORD supportSystemControl,
                     CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared)
{
    for (int i = 0; i < kFanGroups; ++i)
    {
        const FuncId fan{ftFAN, static_cast<BYTE>(i)};
        // Without a support-system controller the station only learns of the fans, as prepared.
        if (supportSystemControl == 0 || fanGroupList[i] == fsPrepared)
            prepared.Add(fan);
        else if (fanGroupList[i] == fsExpected)
            expected.Add(fan);
    }
}

} // namespace kolm

using namespace kolm;

OMS_kolm_result_type Kolm_GetClimateName(CString& name, int block)
{
    VELK_TRACE_FUNCTION("Kolm_GetClimateName()");
    KOLM_UNLESS_GUARDS(RowGuards(kClimateName, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetClimateName(name, block));
}

OMS_kolm_result_type Kolm_GetKolm_ClimateControlMode(unsigned char* mode)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_ClimateControlMode()");
    KOLM_UNLESS_GUARDS(RowGuards(kClimateMode, __LINE__).Require(mode != nullptr, "mode != NULL"), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_ClimateControlMode(*mode));
}

OMS_kolm_result_type Kolm_SetKolm_ClimateControlMode(unsigned char mode)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_ClimateControlMode()");
    KOLM_UNLESS_GUARDS(RowGuards(kClimateMode, __LINE__), R12);
    // A station without the capability keeps its mode itself: the IDB alone is written.
    std::function<OMS_kolm_result_type()> toStation;
    if (Kolm_GetKolm_Capabilities(kcClimateControlMode))
        toStation = [mode] { return TCOM_WriteElement(dbh_element::ClimateControlMode.Station(), 1, &mode); };
    KOLM_RETURN_RESULT(
        WriteThrough(toStation, [mode] { return global_IDB->SetKolm_ClimateControlMode(mode); }));
}

OMS_kolm_result_type Kolm_GetKolm_ClimateRegulationSystem(unsigned char& system)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_ClimateRegulationSystem()");
    KOLM_UNLESS_GUARDS(RowGuards(kRegulationSystem, __LINE__), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_ClimateRegulationSystem(system));
}

OMS_kolm_result_type Kolm_SetKolm_ClimateRegulationSystem(unsigned char system)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_ClimateRegulationSystem()");
    KOLM_UNLESS_GUARDS(RowGuards(kRegulationSystem, __LINE__), R12);
    KOLM_RETURN_RESULT(
        WriteElementThrough(dbh_element::ClimateRegulationSystem.Station(), ElementData().Byte(system).Data(),
                            [system] { return global_IDB->SetKolm_ClimateRegulationSystem(system); }));
}

OMS_kolm_result_type Kolm_SetClimateControlValues(Kolm_ClimateControlData& data, int block)
{
    VELK_TRACE_FUNCTION("Kolm_SetClimateControlValues()");
    KOLM_UNLESS_GUARDS(RowGuards(kClimateValues, __LINE__), R12);
    // The caller's entry, refused as it stands: no contract is broken.
    if (strnlen(data.climateName, sizeof data.climateName) > kMaxClimateName)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Kolm_ClimateControlData packed;
    if (PackClimateControlData(data, packed) != R0)
        VELK_RETURN(oms_kolm_result_illegal_value);
    KOLM_RETURN_RESULT(global_IDB->DBH_SetClimateControlValues(packed, block));
}

OMS_kolm_result_type Kolm_SetClimateCabinetParameters_26_0(unsigned char cabinet,
                                                           ClimateSystemType climateSystem,
                                                           unsigned char climate, CabinetType cabinetType,
                                                           Kolm_ClimateRegulationSystem regulationSystem)
{
    VELK_TRACE_FUNCTION("Kolm_SetClimateCabinetParameters_26_0()");
    KOLM_UNLESS_GUARDS(AddRow(RowGuards(kClimateStates, __LINE__)
                                  .Require(climate == 0 || climate == 1, "climate == 0 || climate == 1"),
                              kCabinetRevision),
                       R12);
    FuncStateType fanGroupList[kFanGroups] = {};
    GetFanGroupList(fanGroupList, cabinetType, static_cast<ClimateProfile>(climate), regulationSystem);
    Kolm_NodeControl_26_0 nodeControl;
    global_IDB->GetKolm_NodeControl_26_0(nodeControl);
    KOLM_UNLESS_SOUND(R12);
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    ClimateFanLists(fanGroupList, nodeControl.supportSystemControl, expected, prepared);
    // After a time-out the station may hold the new settings while the IDB does not.
    KOLM_RETURN_RESULT(WriteThrough(
        [&]
        {
            return TCOM_SetClimateCabinetParameters_26_0(cabinet, static_cast<BYTE>(climateSystem), climate,
                                                         expected, prepared);
        },
        [&] {
            return global_IDB->SetClimateCabinetParameters_26_0(cabinet, climateSystem, climate, expected,
                                                                prepared);
        },
        OnTimeout::dropToLocalIdb));
}

void Kolm_SetClimateKolmCabinetId_15_0(unsigned char cabinet, unsigned char id)
{
    VELK_TRACE_FUNCTION("Kolm_SetClimateKolmCabinetId_15_0()");
    KOLM_UNLESS_GUARDS(RowGuards(kClimateStates, __LINE__));
    global_IDB->SetClimateKolmConfigId_15_0(cabinet, id);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}
