/*
 * Reads and writes a cabinet's system voltage through the facade and shows it in the information
 * text and the key-value map. Both outputs get their single row from SystemVoltageRow, whose
 * `forText` flag carries the differences between them. Whether a voltage exists is judged from the
 * main cabinet's type and power system, while the voltage itself is read for the cabinet this
 * object stands for.
 */
#include "cabinet.h"

#include "velk/objects/object_call.h"

#include <algorithm>
#include <iterator>

namespace
{

constexpr CabinetType kCabinetTypesWithout[] = {ctGoba, ctGupa, ctHiva, ctHami, ctHeko,
                                                ctDiro, ctFazo, ctGexo, ctJabo, ctHupe};
// "+24 VDC" and the three "-48 VDC" systems.
constexpr PowerSystemType kPowerSystemsWithout[] = {pstPlus24VDC_8, pstMinus48VDC_9, pstMinus48VDC_22,
                                                    pstMinus48VDC_29};
constexpr StructRev kFirstRevisionWithVoltage = 84;
const char* const kNoSystemVoltage = "No System Voltage";

} // namespace

// Works on its arguments alone. For pstNoPowerSystem the text gets false, while the map falls
// through to the list, which does not hold that value, and gets true.
bool CCabinetObj::HasSystemVoltage(CabinetType cabinetType, PowerSystemType powerSystem, bool forText)
{
    if (std::find(std::begin(kCabinetTypesWithout), std::end(kCabinetTypesWithout), cabinetType) !=
        std::end(kCabinetTypesWithout))
        return false;
    if (forText && powerSystem == pstNoPowerSystem)
        return false;
    return std::find(std::begin(kPowerSystemsWithout), std::end(kPowerSystemsWithout), powerSystem) ==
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

// Has three outcomes: no row (false), a row saying there is no voltage, or a row with the number.
// The callers check m_pApp first.
bool CCabinetObj::SystemVoltageRow(bool forText, InfoRow& row)
{
    const PowerSystemType powerSystem = m_pApp->GetPowerSystem(kMainCabinet);
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (m_pApp->GetStructRev() < kFirstRevisionWithVoltage)
        return false;
    // The row starts without units, so each early exit below leaves a plain "No System Voltage";
    // the units are added only beside a number.
    row = {"System Voltage", kNoSystemVoltage};
    if (!HasSystemVoltage(cabinetType, powerSystem, forText))
        return true;
    float volts = 0;
    // A voltage that cannot be read: the text leaves the line out, the map keeps "none".
    if (GetSystemVoltage(volts) != srOK)
        return !forText;
    row.value.Format("%.1f", double(volts));
    row.textUnit = " V";
    row.mapUnit = " V";
    return true;
}

void CCabinetObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCabinetObj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CRU_PassiveObj::GetInfo(info);
    InfoRow row;
    if (SystemVoltageRow(true, row))
        AppendInfoText(info, {row}, "", "");
    VELK_RETURN();
}

void CCabinetObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CCabinetObj::GetMacroInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CRU_Obj::GetMacroInfo(info);
    InfoRow row;
    if (SystemVoltageRow(false, row))
        AppendMacroInfo(info, {row});
    VELK_RETURN();
}
