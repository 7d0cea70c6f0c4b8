#include "tx_antenna.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

namespace
{

constexpr int kWithoutVSWR[] = {ctGoba,   ctGupa,   ctHiva,   ctHami,   ctHeko,  ctDiro,
                                ctFazo,   ctGexo,   ctDezu,   ctDoka,   ctJabo,  ctHupe,
                                ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2, ctDokaV2};
const char* const kNotDefined = "Not defined";

CabinetType CurrentCabinetType()
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctUnknown;
}

} // namespace

bool CTX_AntennaObj::HasNoVSWR_Data(CabinetType cabinetType, bool forText)
{
    for (const int type : kWithoutVSWR)
        if (int(cabinetType) == type)
            return true;
    return forText && IsDUGwithRUG(cabinetType);
}

int CTX_AntennaObj::ReadCode(int which, const char* failure)
{
    VELK_TRACE_FUNCTION("CTX_AntennaObj::ReadCode()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    int code = 0;
    const ServiceResult result = which == 0   ? m_pApp->GetVSWR_Supervision(GetIndex(), code)
                                 : which == 1 ? m_pApp->GetVSWR_Class1(GetIndex(), code)
                                              : m_pApp->GetVSWR_Class2(GetIndex(), code);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    if (result != srOK)
    {
        DisplayUserInfo(failure, MB_OK);
        VELK_RETURN(0);
    }
    VELK_RETURN(code);
}

int CTX_AntennaObj::GetVSWR_Supervision()
{
    return ReadCode(0, "Couldn't get VSWR supervision for the antenna !");
}

int CTX_AntennaObj::GetVSWR_Class1()
{
    return ReadCode(1, "Couldn't get VSWR Class 1 for the antenna !");
}

int CTX_AntennaObj::GetVSWR_Class2()
{
    return ReadCode(2, "Couldn't get VSWR Class 2 for the antenna !");
}

ServiceResult CTX_AntennaObj::SetVSWR_Limits(int class1, int class2, int supervision)
{
    VELK_TRACE_FUNCTION("CTX_AntennaObj::SetVSWR_Limits()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pApp->SetVSWR_Limits(ftANTENNA, CApp::IntToBYTE(GetIndex()), class1, class2, supervision));
}

bool CTX_AntennaObj::ReadVSWR(CString& supervision, CString& class1, CString& class2, bool tell)
{
    VELK_TRACE_FUNCTION("CTX_AntennaObj::ReadVSWR()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    int values[3] = {0, 0, 0};
    ServiceResult result = m_pApp->GetVSWR_Supervision(GetIndex(), values[0]);
    if (facade::NoErrorPending() && result == srOK)
        result = m_pApp->GetVSWR_Class1(GetIndex(), values[1]);
    if (facade::NoErrorPending() && result == srOK)
        result = m_pApp->GetVSWR_Class2(GetIndex(), values[2]);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (result != srOK)
    {
        if (tell)
            DisplayUserInfo("Couldn't get VSWR limits for the antenna !", MB_OK);
        VELK_RETURN(false);
    }
    supervision = g_vswrTypeConvTableObj.ID_ToText(values[0], CT_PLAIN_LOOKUP);
    class1 = g_vswrClTypeConvTableObj.ID_ToText(values[1], CT_PLAIN_LOOKUP);
    class2 = g_vswrClTypeConvTableObj.ID_ToText(values[2], CT_PLAIN_LOOKUP);
    VELK_RETURN(true);
}

bool CTX_AntennaObj::ReadVSWR_Rows(bool forText, std::vector<InfoRow>& rows)
{
    CString supervision(kNotDefined), class1(kNotDefined), class2(kNotDefined);
    if (!HasNoVSWR_Data(CurrentCabinetType(), forText) && !ReadVSWR(supervision, class1, class2, forText))
        return false;
    rows = {{"VSWR Supervision", supervision}, {"VSWR Class 1", class1}, {"VSWR Class 2", class2}};
    return true;
}

void CTX_AntennaObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CTX_AntennaObj::GetInfo()");
    CAntennaObj::GetInfo(info);
    std::vector<InfoRow> rows;
    if (ReadVSWR_Rows(true, rows))
        AppendInfoText(info, rows, "\r\n", "");
    VELK_RETURN();
}

void CTX_AntennaObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CTX_AntennaObj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    std::vector<InfoRow> rows;
    if (ReadVSWR_Rows(false, rows))
        AppendMacroInfo(info, rows);
    VELK_RETURN();
}
