#include "config_obj.h"

#include "velk/objects/object_call.h"

#include <algorithm>
#include <iterator>

CConfigObj::CConfigObj(const CabinetType& cabinetType)
    : TOperTable("Configuration", -1, -1, Velk_ObjectType(-1)), m_cabinetType(cabinetType)
{
}

CString CConfigObj::GetDX_Name(CabinetType cabinetType)
{
    if (GetKolm_Family(cabinetType) == 1)
        return "DUG";
    switch (int(cabinetType))
    {
    case 5:
    case 6:
    case 7:
        return "DXB";
    case 12:
    case 15:
    case 16:
        return "IXU";
    case 34:
    case 35:
    case 47:
        return "MU";
    case 41:
        return "BSU";
    default:
        return "DXU";
    }
}

int CConfigObj::GetREGIndex(BYTE reInstance)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetREGIndex()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(-1);
    // IDBs before 35:0 have no REG configuration.
    if (m_pApp->GetStructRev() < oms_kolm_struct_rev_35_0)
        VELK_RETURN(-1);
    REG_ConfigurationType reg;
    if (m_pApp->getKolm_REG_Configuration(reg) != srOK)
        VELK_RETURN(-1);
    const DWORD groups = std::min<DWORD>(reg.noOfGroups, DWORD(std::size(reg.groups)));
    for (DWORD g = 0; g < groups; ++g)
    {
        const REG_ConfigurationGroup& group = reg.groups[g];
        const DWORD units = std::min<DWORD>(group.noOfUnits, DWORD(std::size(group.units)));
        for (DWORD u = 0; u < units; ++u)
            if (group.units[u].funcType == FuncType(151) && group.units[u].instance == reInstance)
                VELK_RETURN(int(g));
    }
    VELK_RETURN(-1);
}

void CConfigObj::GetRE_Name(CString& name, int reNumber)
{
    VELK_TRACE_FUNCTION("CConfigObj::GetRE_Name()");
    name.Empty();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->GetRU_Name(FuncType(151), reNumber, name, BYTE(-1), CString());
    VELK_RETURN();
}
