/*
 * Reads and writes the hardware information, production dates, system voltage and climate values
 * of one cabinet, and builds its text and map entries. InfoRows makes the rows for both outputs,
 * with `forText` choosing between their rules. Hardware and production calls address the functions
 * held in m_funcIdList: a read asks the first, a write goes through the list. Cabinet type and
 * voltage calls address the cabinet by the low byte of the object's index instead.
 */
#include "cabinet_sub.h"

#include "velk/objects/object_call.h"

#include <initializer_list>

namespace
{

// The structure revision from which the IDB keeps a system voltage.
constexpr StructRev kSystemVoltageRevision = StructRev(84);

// What the power system reads as when the IDB gives none.
constexpr int kNoPowerSystemRead = -1;

// Cabinets of these four types get a "Climate Name" row; others get none.
bool IsClimateCabinet(CabinetType cabinetType)
{
    return cabinetType == ctBuxe || cabinetType == ctDafo || cabinetType == ctBuxeI ||
           cabinetType == ctBuxeV3;
}

} // namespace

// The climate row, if there is one, comes before the voltage row, and the result may be empty.
// m_pApp must have been checked by the caller.
std::vector<InfoRow> CCabinetSub_Obj::InfoRows(bool forText, CabinetType cabinetType)
{
    std::vector<InfoRow> rows;
    if (IsClimateCabinet(cabinetType))
    {
        CString name;
        // A name that cannot be read is shown as "No Climate Control", so the row is present for a
        // climate cabinet either way.
        const bool named = m_pApp->GetClimateName(name, m_index) == srOK && facade::NoErrorPending();
        rows.push_back({"Climate Name", named ? name : CString("No Climate Control")});
    }
    // The text shows the system voltage of the older family only.
    if (m_pApp->GetStructRev() < kSystemVoltageRevision ||
        (forText && GetKolm_Family(cabinetType) != kfOlderSeries))
        return rows;
    // The main cabinet's power system decides whether there is a voltage, but the voltage read
    // further down is this cabinet's own.
    const PowerSystemType powerSystem = m_pApp->GetPowerSystem(kMainCabinet);
    // The text also counts no power system and an unknown one as having no voltage.
    const bool none = forText ? IsOneOf(powerSystem, {pstNoPowerSystem, pstPlus24VDC_8, pstMinus48VDC_15,
                                                      pstMinus48VDC_23, kNoPowerSystemRead})
                              : IsOneOf(powerSystem, {pstPlus24VDC_8, pstMinus48VDC_15, pstMinus48VDC_23});
    // With pstNoPowerSystem the text stops here with "No System Voltage", while the map goes on
    // and asks for the voltage.
    if (none)
    {
        rows.push_back({"System Voltage", "No System Voltage"});
        return rows;
    }
    float volts = 0;
    if (m_pApp->GetSystemVoltage(volts, Cabinet()) == srOK && facade::NoErrorPending())
    {
        CString value;
        value.Format("%.1f", double(volts));
        rows.push_back({"System Voltage", value, " V", " V"});
    }
    // A voltage that cannot be read: the text leaves the line out, the map keeps the key empty.
    else if (!forText)
        rows.push_back({"System Voltage", ""});
    return rows;
}

void CCabinetSub_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(Cabinet(), CString());
    CRU_ActiveObj::GetInfo(info);
    // Covers both the cabinet type and the base text above. The base text is already in `info`
    // when this returns.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const std::vector<InfoRow> rows = InfoRows(true, cabinetType);
    // Appending row by row puts the line break between rows: the first follows the base text
    // directly and the last has no break after it.
    for (std::size_t i = 0; i < rows.size(); ++i)
        AppendInfoText(info, {rows[i]}, i == 0 ? "" : "\r\n", "");
    // The newer family ends with its identifier, which the map does not carry. The profile comes
    // with the same call and is not shown.
    if (GetKolm_Family(cabinetType) == kfNewerSeries)
    {
        BYTE profile = 0;
        CString identifier;
        m_pApp->GetCabinetParameters_26_0(Cabinet(), profile, identifier, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        info.AppendFormat("\r\nCabinet identifier: %s \r\n", identifier.GetString());
    }
    VELK_RETURN();
}

void CCabinetSub_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::GetMacroInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(Cabinet(), CString());
    CRU_ActiveObj::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    AppendMacroInfo(info, InfoRows(false, cabinetType));
    VELK_RETURN();
}

// Asks for the first function in the list. With an empty list the facade is not asked and the
// outputs stay as they were.
ServiceResult CCabinetSub_Obj::GetHW_Info(CString& productNo, CString& revision, CString& serialNo,
                                          CString& freeText, CString& unitName)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::GetHW_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    FuncId first{};
    if (!FirstFuncId(first))
    {
        TraceUnexpected(srError);
        VELK_ERROR_RETURN(srError);
    }
    const ServiceResult result =
        m_pApp->GetHW_Info(first.funcType, first.instance, productNo, revision, serialNo, freeText, unitName);
    if (!facade::NoErrorPending())
    {
        TraceUnexpected(result);
        VELK_FAILURE_RETURN(result);
    }
    VELK_RETURN(result);
}

// Reads into local strings and copies them out only when no error is pending, so a failed read
// cannot leave the caller with one new and one old text. The pending error alone decides between
// srOK and srError.
ServiceResult CCabinetSub_Obj::GetProduction(CString& production, CString& service)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::GetProduction()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    FuncId first{};
    if (!FirstFuncId(first))
        VELK_ERROR_RETURN(srError);
    CString produced, serviced;
    m_pApp->GetProduction(first.funcType, first.instance, produced, serviced);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    production = produced;
    service = serviced;
    VELK_RETURN(srOK);
}

// Writes the same data to one function after another. When a write raises an error, the functions
// before it in the list have already been written and are not restored.
ServiceResult CCabinetSub_Obj::SetHW_Info(const CString& productNo, const CString& revision,
                                          const CString& serialNo, const CString& freeText)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::SetHW_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Starting from srError makes an empty list report a failure instead of a silent success.
    ServiceResult result = srError;
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
    {
        result = m_pApp->SetHW_Info(m_funcIdList[i].funcType, m_funcIdList[i].instance, productNo, revision,
                                    serialNo, freeText);
        // A pending error is what ends the loop early; otherwise the value returned is that of the
        // last write.
        if (!facade::NoErrorPending())
        {
            TraceUnexpected(result);
            VELK_FAILURE_RETURN(result);
        }
    }
    VELK_RETURN(result);
}

// Goes through the same list as the shorter form but also passes the product name, unit type and
// production date. The unit type is narrowed to one byte, so values must fit 0 to 255.
ServiceResult CCabinetSub_Obj::SetHW_Info(const CString& productNo, const CString& revision,
                                          const CString& serialNo, const CString& freeText,
                                          const CString& productName, int unitType,
                                          const CString& productionDate)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::SetHW_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    ServiceResult result = srError;
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
    {
        // Functions of other types sharing this object are passed over. If none is of this type,
        // the initial srError is returned.
        if (m_funcIdList[i].funcType != ftCABINET_SUB)
            continue;
        result =
            m_pApp->SetHW_Info(m_funcIdList[i].funcType, m_funcIdList[i].instance, productNo, revision,
                               serialNo, freeText, productName, static_cast<BYTE>(unitType), productionDate);
        if (!facade::NoErrorPending())
        {
            TraceUnexpected(result);
            VELK_FAILURE_RETURN(result);
        }
    }
    VELK_RETURN(result);
}

ServiceResult CCabinetSub_Obj::GetSystemVoltage(float& volts)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::GetSystemVoltage()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->GetSystemVoltage(volts, Cabinet()));
}

ServiceResult CCabinetSub_Obj::SetSystemVoltage(float volts)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::SetSystemVoltage()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->SetSystemVoltage(volts, Cabinet()));
}

// A pending error is traced, and the facade's result is returned in either case. The object's
// index goes in whole here, not through Cabinet().
ServiceResult CCabinetSub_Obj::SetClimateControlValues(Kolm_ClimateControlData& data)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::SetClimateControlValues()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->SetClimateControlValues(data, m_index);
    if (!facade::NoErrorPending())
        TraceUnexpected(result);
    VELK_RETURN(result);
}
