#include "unit_objects.h"

#include "velk/objects/object_call.h"

namespace
{

// The unit's logical id and group from the IDB in memory; a failed read leaves each as it was.
bool ReadLogicalId(CApp* app, FuncType funcType, int instance, CString& logicalId)
{
    CString text;
    if (app == nullptr || app->GetLogicalId(funcType, instance, text, "") != srOK)
        return false;
    logicalId = text;
    return true;
}

void ReadGroup(CApp* app, FuncType funcType, int instance, CString& group)
{
    CString text;
    if (app != nullptr && app->GetRU_Group(funcType, instance, text) == srOK)
        group = text;
}

} // namespace

CRU_Obj::CRU_Obj(const CString& typeText, int instance, FuncType /*funcType*/, int monObjectKind,
                 Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, monObjectKind, velkObjectType)
{
}

void CRU_Obj::AddFuncId(FuncType funcType, unsigned char instance)
{
    m_funcIdList.Add(FuncId{funcType, instance});
}

void CRU_Obj::GetFuncIdList(CArray<FuncId, FuncId>& list, FuncType funcType)
{
    if (funcType == FuncType(163))
    {
        list.Copy(m_funcIdList);
        return;
    }
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
        if (m_funcIdList[i].funcType == funcType)
            list.Add(m_funcIdList[i]);
}

int CRU_Obj::GetCabinetNo()
{
    VELK_TRACE_FUNCTION("CRU_Obj::GetCabinetNo()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN(0);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    Position position{};
    m_pApp->GetPosition(m_funcIdList[0].funcType, m_funcIdList[0].instance, position);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    VELK_RETURN(position.cabinet);
}

CRU_ActiveObj::CRU_ActiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                             Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
{
    VELK_TRACE_FUNCTION("CRU_ActiveObj::CRU_ActiveObj()");
    // The transceiver and radio-group units are named from the station's radio configuration.
    if (funcType == FuncType(1) || funcType == FuncType(151) || funcType == FuncType(158))
        VELK_RETURN();
    CString logicalId;
    if (ReadLogicalId(m_pApp, funcType, instance, logicalId))
    {
        if (logicalId.Find("CAB") >= 0)
            m_displayName = "Kolm " + logicalId.Mid(4, 4) + " 0";
        else if (logicalId.Find("SUP") >= 0)
            m_displayName = "Kolm Lafe 0";
        else
            m_displayName = logicalId;
    }
    ReadGroup(m_pApp, funcType, instance, m_objectGroup);
    VELK_RETURN();
}

void CRU_ActiveObj::GetName(CString& name)
{
    name = m_displayName;
    if (name.Left(3) == "TRU")
    {
        CArray<FuncId, FuncId> trx;
        GetFuncIdList(trx, FuncType(1));
        if (trx.GetSize() == 2)
            name = "d" + name;
    }
    else if (name.Left(3) == "SUP")
    {
        const int blank = name.Find(' ');
        name = "Kolm Lafe" + (blank >= 0 ? name.Mid(blank) : CString());
    }
}

CRU_PassiveObj::CRU_PassiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                               Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
{
    VELK_TRACE_FUNCTION("CRU_PassiveObj::CRU_PassiveObj()");
    ReadLogicalId(m_pApp, funcType, instance, m_displayName);
    ReadGroup(m_pApp, funcType, instance, m_objectGroup);
    VELK_RETURN();
}
