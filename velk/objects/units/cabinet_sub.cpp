#include "cabinet_sub.h"

#include "velk/objects/object_call.h"

#include <initializer_list>

namespace
{

// The structure revision from which the IDB keeps a system voltage.
constexpr StructRev kSystemVoltageRevision = StructRev(84);

bool IsClimateCabinet(CabinetType cabinetType)
{
    return cabinetType == 11 || cabinetType == 14 || cabinetType == 19 || cabinetType == 39;
}

} // namespace

void CCabinetSub_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::GetInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const CabinetType cabinetType = m_pApp->GetCabinetType(Cabinet(), CString());
    const PowerSystemType powerSystem = m_pApp->GetPowerSystem(0);
    CRU_ActiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const bool climate = IsClimateCabinet(cabinetType);
    if (climate)
    {
        CString name;
        info += "Climate Name: ";
        info += m_pApp->GetClimateName(name, m_index) == srOK && facade::NoErrorPending()
                    ? name
                    : CString("No Climate Control");
    }
    const StructRev revision = m_pApp->GetStructRev();
    const Kolm_Family family = GetKolm_Family(cabinetType);
    if (revision >= kSystemVoltageRevision && family == kfOlderSeries)
    {
        if (IsOneOf(powerSystem, {0, 8, 15, 23, -1}))
        {
            if (climate)
                info += "\r\n";
            info += "System Voltage: No System Voltage";
        }
        else
        {
            float volts = 0;
            if (m_pApp->GetSystemVoltage(volts, Cabinet()) == srOK && facade::NoErrorPending())
            {
                if (climate)
                    info += "\r\n";
                info.AppendFormat("System Voltage: %.1f V", volts);
            }
        }
    }
    if (family == kfNewerSeries)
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
    const PowerSystemType powerSystem = m_pApp->GetPowerSystem(0);
    CRU_ActiveObj::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (IsClimateCabinet(cabinetType))
    {
        CString name;
        info.SetAt("Climate Name", m_pApp->GetClimateName(name, m_index) == srOK && facade::NoErrorPending()
                                       ? name
                                       : CString("No Climate Control"));
    }
    if (m_pApp->GetStructRev() >= kSystemVoltageRevision)
    {
        CString voltage;
        float volts = 0;
        if (IsOneOf(powerSystem, {8, 15, 23}))
            voltage = "No System Voltage";
        else if (m_pApp->GetSystemVoltage(volts, Cabinet()) == srOK && facade::NoErrorPending())
            voltage.Format("%.1f V", volts);
        info.SetAt("System Voltage", voltage);
    }
    VELK_RETURN();
}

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

ServiceResult CCabinetSub_Obj::SetHW_Info(const CString& productNo, const CString& revision,
                                          const CString& serialNo, const CString& freeText)
{
    VELK_TRACE_FUNCTION("CCabinetSub_Obj::SetHW_Info()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    ServiceResult result = srError;
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
    {
        result = m_pApp->SetHW_Info(m_funcIdList[i].funcType, m_funcIdList[i].instance, productNo, revision,
                                    serialNo, freeText);
        if (!facade::NoErrorPending())
        {
            TraceUnexpected(result);
            VELK_FAILURE_RETURN(result);
        }
    }
    VELK_RETURN(result);
}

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
