#include "cabinet.h"

#include "velk/objects/object_call.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr int kCabinetTypesWithout[] = {5, 6, 7, 12, 15, 16, 32, 33, 38, 42};
// "+24 VDC" and the three "-48 VDC" systems.
constexpr int kPowerSystemsWithout[] = {8, 9, 22, 29};
constexpr int kNoPowerSystem = 0;
constexpr StructRev kFirstRevisionWithVoltage = 84;
const char* const kNoSystemVoltage = "No System Voltage";

} // namespace

bool CCabinetObj::HasSystemVoltage(CabinetType cabinetType, PowerSystemType powerSystem, bool forText)
{
    if (std::find(std::begin(kCabinetTypesWithout), std::end(kCabinetTypesWithout), int(cabinetType)) !=
        std::end(kCabinetTypesWithout))
        return false;
    if (forText && int(powerSystem) == kNoPowerSystem)
        return false;
    return std::find(std::begin(kPowerSystemsWithout), std::end(kPowerSystemsWithout), int(powerSystem)) ==
           std::end(kPowerSystemsWithout);
}

ServiceResult CCabinetObj::GetSystemVoltage(float& volts)
{
    VELK_TRACE_FUNCTION("CCabinetObj::GetSystemVoltage()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetSystemVoltage(volts, BYTE(GetIndex())));
}

ServiceResult CCabinetObj::SetSystemVoltage(float volts)
{
    VELK_TRACE_FUNCTION("CCabinetObj::SetSystemVoltage()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->SetSystemVoltage(volts, BYTE(GetIndex())));
}

void CCabinetObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCabinetObj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const PowerSystemType powerSystem = m_pApp->GetPowerSystem(0);
    const CabinetType cabinetType = m_pApp->GetCabinetType(0, CString());
    CRU_PassiveObj::GetInfo(info);
    if (m_pApp->GetStructRev() < kFirstRevisionWithVoltage)
        VELK_RETURN();
    if (!HasSystemVoltage(cabinetType, powerSystem, true))
    {
        info += CString("System Voltage: ") + kNoSystemVoltage;
        VELK_RETURN();
    }
    float volts = 0;
    if (GetSystemVoltage(volts) == srOK)
    {
        CString line;
        line.Format("System Voltage: %.1f V", double(volts));
        info += line;
    }
    VELK_RETURN();
}

void CCabinetObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CCabinetObj::GetMacroInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const PowerSystemType powerSystem = m_pApp->GetPowerSystem(0);
    const CabinetType cabinetType = m_pApp->GetCabinetType(0, CString());
    CRU_Obj::GetMacroInfo(info);
    if (m_pApp->GetStructRev() < kFirstRevisionWithVoltage)
        VELK_RETURN();
    CString value(kNoSystemVoltage);
    float volts = 0;
    if (HasSystemVoltage(cabinetType, powerSystem, false) && GetSystemVoltage(volts) == srOK)
        value.Format("%.1f V", double(volts));
    info.SetAt("System Voltage", value);
    VELK_RETURN();
}
