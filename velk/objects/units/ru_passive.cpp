// The passive unit base: the name and group the IDB gives the unit, its hardware information and
// its inventory text.
#include "ru_passive.h"

#include "velk/objects/object_call.h"

#include <utility>

// Name and group are two separate reads: either can be refused without costing the other, and the
// text that was refused stays as it was.
CRU_PassiveObj::CRU_PassiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                               Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
{
    // Every passive unit and cable of a build passes here; it fails in nothing of its own, and the
    // facade reads it makes keep their frames.
    VELK_TRACE_LOOKUP("CRU_PassiveObj::CRU_PassiveObj()");
    if (m_pApp == nullptr)
        VELK_RETURN();
    CString logicalId;
    if (m_pApp->GetLogicalId(funcType, instance, logicalId, CString()) == srOK && facade::NoErrorPending())
        m_displayName = std::move(logicalId);
    CString group;
    if (m_pApp->GetRU_Group(funcType, instance, group) == srOK && facade::NoErrorPending())
        m_objectGroup = std::move(group);
    VELK_RETURN();
}

void CRU_PassiveObj::GetInfo(CString& info)
{
    CRU_Obj::GetInfo(info);
    GetInventoryInfo(info);
}

// Shows the first function's hardware record without a type line, which is what the null pointer
// given to AppendHW_Lines() asks for, and then the position.
void CRU_PassiveObj::GetInventoryInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CRU_PassiveObj::GetInventoryInfo()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const FuncId first = m_funcIdList[0];
    CString productNo, revision, serialNo, comment, type;
    m_pApp->GetHW_Info(first.funcType, first.instance, productNo, revision, serialNo, comment, type);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Only a cabinet function is asked for its unit type. For an external RU the fixed text
    // replaces the comment just read, so this must come before the lines are appended.
    if (first.funcType == ftCABINET)
    {
        BYTE ruType = 0;
        m_pApp->GetRU_Type(first.funcType, first.instance, ruType, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (ruType == rutExternalRU)
            comment = "GSM external RU";
    }
    if (!AppendHW_Lines(info, nullptr, productNo, serialNo, revision, comment))
        VELK_FAILURE_RETURN();
    GetPositionInfo(info);
    VELK_RETURN();
}

ServiceResult CRU_PassiveObj::GetHW_Info(CString& productNo, CString& revision, CString& serialNo,
                                         CString& comment)
{
    VELK_TRACE_FUNCTION("CRU_PassiveObj::GetHW_Info()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The facade call needs a place for the type text; it is dropped here, as the callers get the
    // other four.
    CString type;
    const ServiceResult result = m_pApp->GetHW_Info(m_funcIdList[0].funcType, m_funcIdList[0].instance,
                                                    productNo, revision, serialNo, comment, type);
    if (!facade::NoErrorPending())
    {
        TraceUnexpected(result);
        VELK_FAILURE_RETURN(result);
    }
    // A refusal without a raised error is handed back as the result, so the caller must look at it
    // before using the texts.
    VELK_RETURN(result);
}

// Writes the same four texts to the functions in list order. A raised error ends the loop with the
// earlier functions already written.
ServiceResult CRU_PassiveObj::SetHW_Info(const CString& productNo, const CString& revision,
                                         const CString& serialNo, const CString& comment)
{
    VELK_TRACE_FUNCTION("CRU_PassiveObj::SetHW_Info()");
    if (!VELK_CHECK(m_funcIdList.GetSize() > 0))
        VELK_ERROR_RETURN(srError);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    ServiceResult result = srOK;
    for (INT_PTR i = 0; i < m_funcIdList.GetSize(); ++i)
    {
        // A plain refusal does not end the loop, and the next function's result takes its place:
        // srOK for the last of three functions is returned whatever the first two gave.
        result = m_pApp->SetHW_Info(m_funcIdList[i].funcType, m_funcIdList[i].instance, productNo, revision,
                                    serialNo, comment);
        if (!facade::NoErrorPending())
        {
            TraceUnexpected(result);
            VELK_FAILURE_RETURN(result);
        }
    }
    VELK_RETURN(result);
}
