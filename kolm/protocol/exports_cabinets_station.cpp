// What the station itself holds, asked over the link: detected hardware, product and market names,
// radio units, software, frequencies and more; and three commands. None of it touches the IDB.
#include "kolm/protocol/exports_cabinets.h"

#include "general/trace.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/exports_cabinets_checks.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

using namespace kolm::cabinets;
namespace guards = kolm::unit_guards;

namespace
{

using DetectedHW = CArray<DetectedHW_Info, const DetectedHW_Info&>;

// The detected units in parts: the count first, then parts until that many have come. A part that
// brings nothing would never get there, so it ends the walk as a failure.
OMS_kolm_result_type DetectedHW_InParts(DetectedHW& units)
{
    VELK_TRACE_FUNCTION("DetectedHW_InParts()");
    WORD count = 0;
    OMS_kolm_result_type result = TCOM_GetHW_InformationX_Init(count);
    KOLM_UNLESS_SOUND(R12);
    if (result != R0)
        VELK_RETURN(result);
    DetectedHW part;
    WORD received = 0;
    while (received < count)
    {
        result = TCOM_GetHW_InformationX(part);
        if (VELK_FAILED())
        {
            units.RemoveAll();
            VELK_ERROR_RETURN(R12);
        }
        if (result != R0)
            break;
        if (part.GetSize() == 0)
        {
            VELK_TRACE_MSG("Detected hardware: a part without units before the announced count");
            result = R12;
            break;
        }
        received = static_cast<WORD>(received + part.GetSize());
        units.Append(part);
        part.RemoveAll();
    }
    if (result != R0)
        units.RemoveAll();
    VELK_RETURN(result);
}

} // namespace

OMS_kolm_result_type Kolm_GetDetectedHW_Information(DetectedHW& units)
{
    VELK_TRACE_FUNCTION("Kolm_GetDetectedHW_Information()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3).Idle(), R12);
    if (Kolm_GetKolm_Capabilities(kcDetectedHW_InParts))
        KOLM_RETURN_RESULT(DetectedHW_InParts(units));
    KOLM_RETURN_RESULT(TCOM_GetHW_Information(units));
}

OMS_kolm_result_type Kolm_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetHW_ProdName()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_GetHW_ProdName(names));
}

OMS_kolm_result_type Kolm_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetHW_MarketName()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_GetHW_MarketName(names));
}

OMS_kolm_result_type Kolm_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_HW_Information()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G6).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_GetRUS_HW_Information(info));
}

OMS_kolm_result_type Kolm_GetRUS_SW_Information(RUS_SW_Info& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_SW_Information()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    KOLM_RETURN_RESULT(TCOM_GetRUS_SW_Information(info));
}

OMS_kolm_result_type Kolm_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetExtRUS_SW_Information()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    KOLM_RETURN_RESULT(TCOM_GetExtRUS_SW_Information(unitNumber, info));
}

OMS_kolm_result_type Kolm_GetKolm_SW_Information(Kolm_SW_Information& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_SW_Information()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    KOLM_RETURN_RESULT(TCOM_GetKolm_SW_Information(info));
}

OMS_kolm_result_type Kolm_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies)
{
    VELK_TRACE_FUNCTION("Kolm_GetFrequencies()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    KOLM_RETURN_RESULT(TCOM_GetFrequencies(frequencies));
}

OMS_kolm_result_type Kolm_GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information)
{
    VELK_TRACE_FUNCTION("Kolm_GetUCHC_SwitchInformation()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    KOLM_RETURN_RESULT(TCOM_GetUCHC_SwitchInformation(information));
}

OMS_kolm_result_type Kolm_GetRXPathImbalanceHistogram(BYTE TRXno, RXPathImbalanceHistogram& histogram)
{
    VELK_TRACE_FUNCTION("Kolm_GetRXPathImbalanceHistogram()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G8), R12);
    KOLM_RETURN_RESULT(TCOM_GetRXPathImbalanceHistogram(TRXno, histogram));
}

OMS_kolm_result_type Kolm_GetMoFaultNames(OMS_kolm_mo_class_type moClass,
                                          OMS_kolm_fault_class_type faultClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetMoFaultNames()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    const BYTE mo = static_cast<BYTE>(moClass);
    const BYTE fault = static_cast<BYTE>(faultClass);
    if (Kolm_GetKolm_Capabilities(kcFaultNamesXFR))
        KOLM_RETURN_RESULT(TCOM_GetFaultNamesXFR(mo, fault, names));
    KOLM_RETURN_RESULT(TCOM_GetFaultNames(mo, fault, names));
}

OMS_kolm_result_type Kolm_GetRuNames(OMS_kolm_mo_class_type moClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetRuNames()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G3), R12);
    const BYTE mo = static_cast<BYTE>(moClass);
    if (Kolm_GetKolm_Capabilities(kcUnitNamesXFR))
        KOLM_RETURN_RESULT(TCOM_GetRU_NamesXFR(mo, names));
    KOLM_RETURN_RESULT(TCOM_GetRU_Names(mo, names));
}

OMS_kolm_result_type Kolm_GetSpecificDynamicData(FuncType funcType, BYTE instance, CByteArray& parameterIds,
                                                 SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("Kolm_GetSpecificDynamicData()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G4).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_GetSpecificDynamicData(funcType, instance, parameterIds, parameters));
}

OMS_kolm_result_type Kolm_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("Kolm_WriteSpecificDynamicParameters()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G8).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_WriteSpecificDynamicParameters(parameters));
}

OMS_kolm_result_type Kolm_ResetSupportSystemUnit(const FuncId& unit)
{
    VELK_TRACE_FUNCTION("Kolm_ResetSupportSystemUnit()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G8).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_ResetSupportSystemUnit(unit));
}

OMS_kolm_result_type Kolm_GetExtendedCabinetCapabilties(
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities)
{
    VELK_TRACE_FUNCTION("Kolm_GetExtendedCabinetCapabilties()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G4).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_GetExtendedCabinetCapabilities(capabilities));
}

OMS_kolm_result_type Kolm_SetExtendedCabinetCapabilties(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities)
{
    VELK_TRACE_FUNCTION("Kolm_SetExtendedCabinetCapabilties()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G8).Idle(), R12);
    KOLM_RETURN_RESULT(TCOM_SetExtendedCabinetCapabilities(capabilities));
}
