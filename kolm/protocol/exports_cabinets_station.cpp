// What the station itself holds, asked over the link: detected hardware, product and market names,
// radio units, software, frequencies and more; and three commands. None of it touches the IDB.
#include "kolm/protocol/exports_cabinets.h"

#include "general/trace.h"
#include "kolm/protocol/exports_cabinets_checks.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/protocol/kolm_session.h"
#include "kolm/protocol/request_builders.h"

using namespace kolm::cabinets;
namespace guards = kolm::unit_guards;

namespace
{

constexpr Kolm_CapabilitieType kFaultNamesXFR = static_cast<Kolm_CapabilitieType>(9);
constexpr Kolm_CapabilitieType kUnitNamesXFR = static_cast<Kolm_CapabilitieType>(10);
constexpr Kolm_CapabilitieType kDetectedHW_InParts = static_cast<Kolm_CapabilitieType>(71);

// The state guard, then the idle guard where the export has one.
bool Guards(const char* stateText, bool idle, int line)
{
    return kolm::GuardStates(stateText, line) && (!idle || kolm::GuardNothingRunning(line));
}

using DetectedHW = CArray<DetectedHW_Info, const DetectedHW_Info&>;

// The detected units in parts: the count first, then parts until that many have come. A part that
// brings nothing would never get there, so it ends the walk as a failure.
OMS_kolm_result_type DetectedHW_InParts(DetectedHW& units)
{
    VELK_TRACE_FUNCTION("DetectedHW_InParts()");
    WORD count = 0;
    OMS_kolm_result_type result = TCOM_GetHW_InformationX_Init(count);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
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
    if (!Guards(guards::G3, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = Kolm_GetKolm_Capabilities(kDetectedHW_InParts)
                                            ? DetectedHW_InParts(units)
                                            : TCOM_GetHW_Information(units);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetHW_ProdName()");
    if (!Guards(guards::G3, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetHW_ProdName(names);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetHW_MarketName()");
    if (!Guards(guards::G3, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetHW_MarketName(names);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_HW_Information()");
    if (!Guards(guards::G6, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetRUS_HW_Information(info);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetRUS_SW_Information(RUS_SW_Info& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetRUS_SW_Information()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetRUS_SW_Information(info);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetExtRUS_SW_Information()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetExtRUS_SW_Information(unitNumber, info);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_SW_Information(Kolm_SW_Information& info)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_SW_Information()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetKolm_SW_Information(info);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies)
{
    VELK_TRACE_FUNCTION("Kolm_GetFrequencies()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetFrequencies(frequencies);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information)
{
    VELK_TRACE_FUNCTION("Kolm_GetUCHC_SwitchInformation()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetUCHC_SwitchInformation(information);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetRXPathImbalanceHistogram(BYTE TRXno, RXPathImbalanceHistogram& histogram)
{
    VELK_TRACE_FUNCTION("Kolm_GetRXPathImbalanceHistogram()");
    if (!Guards(guards::G8, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetRXPathImbalanceHistogram(TRXno, histogram);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetMoFaultNames(OMS_kolm_mo_class_type moClass,
                                          OMS_kolm_fault_class_type faultClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetMoFaultNames()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const BYTE mo = static_cast<BYTE>(moClass);
    const BYTE fault = static_cast<BYTE>(faultClass);
    const OMS_kolm_result_type result = Kolm_GetKolm_Capabilities(kFaultNamesXFR)
                                            ? TCOM_GetFaultNamesXFR(mo, fault, names)
                                            : TCOM_GetFaultNames(mo, fault, names);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetRuNames(OMS_kolm_mo_class_type moClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("Kolm_GetRuNames()");
    if (!Guards(guards::G3, false, __LINE__))
        VELK_ERROR_RETURN(R12);
    const BYTE mo = static_cast<BYTE>(moClass);
    const OMS_kolm_result_type result = Kolm_GetKolm_Capabilities(kUnitNamesXFR)
                                            ? TCOM_GetRU_NamesXFR(mo, names)
                                            : TCOM_GetRU_Names(mo, names);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetSpecificDynamicData(FuncType funcType, BYTE instance, CByteArray& parameterIds,
                                                 SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("Kolm_GetSpecificDynamicData()");
    if (!Guards(guards::G4, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result =
        TCOM_GetSpecificDynamicData(funcType, instance, parameterIds, parameters);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& parameters)
{
    VELK_TRACE_FUNCTION("Kolm_WriteSpecificDynamicParameters()");
    if (!Guards(guards::G8, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_WriteSpecificDynamicParameters(parameters);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_ResetSupportSystemUnit(const FuncId& unit)
{
    VELK_TRACE_FUNCTION("Kolm_ResetSupportSystemUnit()");
    if (!Guards(guards::G8, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_ResetSupportSystemUnit(unit);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetExtendedCabinetCapabilties(
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities)
{
    VELK_TRACE_FUNCTION("Kolm_GetExtendedCabinetCapabilties()");
    if (!Guards(guards::G4, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_GetExtendedCabinetCapabilities(capabilities);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetExtendedCabinetCapabilties(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities)
{
    VELK_TRACE_FUNCTION("Kolm_SetExtendedCabinetCapabilties()");
    if (!Guards(guards::G8, true, __LINE__))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = TCOM_SetExtendedCabinetCapabilities(capabilities);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R12);
    VELK_RETURN(result);
}
