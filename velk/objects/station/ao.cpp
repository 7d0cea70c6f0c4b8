/*
 * Builds the information and macro texts that the application objects have in common. A leaf
 * passes its MO text, a possibly empty associated SO and a TRX flag to AppendInfo or
 * FillMacroInfo, which add the base part first and the leaf's entries after it. The flag selects
 * the unit lookup in ExecutingOn. An error pending at the facade ends either method early, leaving
 * what was added so far.
 */
#include "ao.h"

#include "velk/objects/object_call.h"

#include <optional>

CAO_Obj::CAO_Obj(const CString& typeText, int index, int monObjectKind, Velk_ObjectType velkObjectType)
    : TOperTable(typeText, index, "AO", monObjectKind, velkObjectType)
{
}

void CAO_Obj::GetInfo(CString& info)
{
    CMO_Obj::GetInfo(info);
}

void CAO_Obj::Update()
{
    VELK_TRACE_FUNCTION("CAO_Obj::Update()");
    UpdateStatusParam("Executing on", GetExecutingOn(ftDX));
    VELK_RETURN();
}

CString CAO_Obj::Numbered(const char* text, int number)
{
    CString out;
    out.Format("%s%d", text, number);
    return out;
}

CString CAO_Obj::ExecutingOn(bool onTRX)
{
    return onTRX ? TRX_ExecutingOn() : GetExecutingOn(ftDX);
}

void CAO_Obj::AppendInfo(CString& info, const CString& mo, const CString& associatedSO, bool onTRX)
{
    VELK_TRACE_FUNCTION("CAO_Obj::AppendInfo()");
    std::optional<CollectingInfo> progress;
    // Lives until the method returns, so it spans the unit lookup further down.
    if (onTRX)
        progress.emplace();
    // The qualified call bypasses virtual dispatch: a plain GetInfo would reach the leaf's
    // override, which calls AppendInfo again without end.
    CAO_Obj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info += "MO: " + mo;
    if (!associatedSO.IsEmpty())
        info += "\r\nAssociated SO: " + associatedSO;
    info += "\r\nExecuting on: ";
    const CString unit = ExecutingOn(onTRX);
    info += unit;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CAO_Obj::FillMacroInfo(CMapStringToString& info, const CString& mo, const CString& associatedSO,
                            bool onTRX)
{
    VELK_TRACE_FUNCTION("CAO_Obj::FillMacroInfo()");
    CBaseObject::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    info.SetAt("MO", mo);
    if (!associatedSO.IsEmpty())
        info.SetAt("Associated SO", associatedSO);
    info.SetAt("Execute On", ExecutingOn(onTRX));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
