/*
 * Describes the central functions three ways: as information text, as macro entries and as a
 * status parameter. Each asks DX_Name() anew for the executing unit, so none shows a remembered
 * name.
 */
#include "socf.h"

#include "velk/objects/object_call.h"

CSOCF_Obj::CSOCF_Obj() : TOperTable("CF", -1, 4, votSO_CF) {}

void CSOCF_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CSOCF_Obj::GetInfo()");
    CSO_Obj::GetInfo(info);
    if (VELK_FAILED())
        VELK_FAILURE_RETURN();
    info += "MO: " + CString("Central Functions") + "\r\nExecuting on: " + DX_Name();
    VELK_RETURN();
}

void CSOCF_Obj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CSOCF_Obj::GetMacroInfo()");
    // CBaseObject's version is named directly, passing over CSO_Obj and CMO_Obj.
    CBaseObject::GetMacroInfo(info);
    if (VELK_FAILED())
        VELK_FAILURE_RETURN();
    info.SetAt("MO", "Central Functions");
    info.SetAt("Execute On", DX_Name());
    VELK_RETURN();
}

void CSOCF_Obj::Update()
{
    VELK_TRACE_FUNCTION("CSOCF_Obj::Update()");
    UpdateStatusParam("Executing on", DX_Name());
    VELK_RETURN();
}
