#include "site_objects.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"

CPCM_Obj::CPCM_Obj() : TOperTable("Transmission", -1, -1, Velk_ObjectType(15)) {}

ServiceResult CPCM_Obj::GetTransmInterfType(int& interfaceType)
{
    VELK_TRACE_FUNCTION("CPCM_Obj::GetTransmInterfType()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetTransmInterfType(interfaceType);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CPCM_Obj::GetTransmissionInterfG703(G703_Settings& settings)
{
    VELK_TRACE_FUNCTION("CPCM_Obj::GetTransmissionInterfG703()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetTransmissionInterfG703(&settings);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CPCM_Obj::GetQorv_Equipment(Qorv_EquipmentType& qorv)
{
    VELK_TRACE_FUNCTION("CPCM_Obj::GetQorv_Equipment()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetQorv_Equipment(qorv);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

bool CPCM_Obj::IsKolm_4_PCM_Capable()
{
    VELK_TRACE_FUNCTION("CPCM_Obj::IsKolm_4_PCM_Capable()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const int state = m_pApp->GetVelk_State();
    if (state != 2 && state != 4 && state != 5)
        VELK_RETURN(false);
    int cabinetType = m_pApp->GetCabinetType(0, CString());
    if (!facade::NoErrorPending())
        VELK_RETURN(false);
    // Two models share a cabinet type and differ by the cabinet unit's name.
    if (cabinetType == 2 || cabinetType == 9)
    {
        CString name;
        m_pApp->GetRU_Name(FuncType(cabinetType == 2 ? 7 : 102), 0, name, 0, CString());
        name.Trim();
        if (name == "Kolm_Dezu")
            cabinetType = 34;
        else if (name == "Kolm_Doka")
            cabinetType = 35;
    }
    if (m_pApp->GetStructRev() < 74)
        VELK_RETURN(false);
    switch (cabinetType)
    {
    case 5:
    case 6:
    case 34:
    case 35:
    case 41:
    case 47:
        VELK_RETURN(false);
    default:
        VELK_RETURN(true);
    }
}

CESB_Obj::CESB_Obj() : TOperTable("ESB", -1, -1, Velk_ObjectType(-1)) {}

CExternalAlarmsObj::CExternalAlarmsObj() : TOperTable("Alarm Inlets", -1, -1, Velk_ObjectType(5)) {}

CExternalNodeObj::CExternalNodeObj(int index) : TOperTable("External Node", index, -1, Velk_ObjectType(-1)) {}

CKolm_MicroObj::CKolm_MicroObj(int index, const CString& typeText)
    : TOperTable(typeText, index, -1, Velk_ObjectType(-1))
{
}
