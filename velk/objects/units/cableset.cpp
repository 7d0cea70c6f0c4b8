#include "cableset.h"

#include "velk/objects/object_call.h"

bool CCablesetObj::ReadCables(CArray<FuncId, FuncId>& cables)
{
    VELK_TRACE_FUNCTION("CCablesetObj::ReadCables()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    m_pApp->GetCablesRUs(GetIndex(), cables);
    VELK_RETURN(facade::NoErrorPending());
}

void CCablesetObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCablesetObj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CArray<FuncId, FuncId> cables;
    if (!ReadCables(cables))
        VELK_FAILURE_RETURN();
    info += "Cables in set: \r\n";
    for (INT_PTR n = 0; n < cables.GetSize(); ++n)
    {
        CString id;
        m_pApp->GetLogicalId(cables[n].funcType, cables[n].instance, id, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        info += id + "\r\n";
    }
    VELK_RETURN();
}

void CCablesetObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CCablesetObj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CArray<FuncId, FuncId> cables;
    if (!ReadCables(cables))
        VELK_FAILURE_RETURN();
    CString joined;
    for (INT_PTR n = 0; n < cables.GetSize(); ++n)
    {
        CString id;
        m_pApp->GetLogicalId(cables[n].funcType, cables[n].instance, id, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        joined += (n == 0 ? "" : ",") + id;
    }
    info.SetAt("Cables in set", joined);
    VELK_RETURN();
}
