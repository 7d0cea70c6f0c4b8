/*
 * Builds the text and the macro entries of a cable set by asking the facade first for the cables
 * of the set and then for the logical id of each. Both information methods go through
 * ReadCableIds, so they show the same cables in the same order. They differ on failure: the text
 * keeps the ids read so far, while the map gets its entry only when every id was read.
 */
#include "cableset.h"

#include "velk/objects/object_call.h"

bool CCablesetObj::ReadCables(CArray<FuncId, FuncId>& cables)
{
    VELK_TRACE_FUNCTION("CCablesetObj::ReadCables()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    m_pApp->GetCablesRUs(GetIndex(), cables);
    // Success is judged by the pending error alone, since the call's own result is not looked at.
    VELK_RETURN(facade::NoErrorPending());
}

bool CCablesetObj::ReadCableIds(CStringArray& ids, bool& listed)
{
    CArray<FuncId, FuncId> cables;
    listed = ReadCables(cables);
    if (!listed)
        return false;
    for (INT_PTR n = 0; n < cables.GetSize(); ++n)
    {
        CString id;
        m_pApp->GetLogicalId(cables[n].funcType, cables[n].instance, id, CString());
        if (!facade::NoErrorPending())
            return false;
        ids.Add(id);
    }
    return true;
}

void CCablesetObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCablesetObj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CStringArray ids;
    bool listed = false;
    const bool read = ReadCableIds(ids, listed);
    // Without the list itself not even the heading is written; a later failure on a single id
    // still lets the heading and the earlier ids through.
    if (!listed)
        VELK_FAILURE_RETURN();
    info += "Cables in set: \r\n";
    for (INT_PTR n = 0; n < ids.GetSize(); ++n)
        info += ids[n] + "\r\n";
    if (!read)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CCablesetObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CCablesetObj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CStringArray ids;
    bool listed = false;
    if (!ReadCableIds(ids, listed))
        VELK_FAILURE_RETURN();
    CString joined;
    // The comma goes before every id but the first, so ids A, B and C give "A,B,C" and an empty
    // set gives an empty value.
    for (INT_PTR n = 0; n < ids.GetSize(); ++n)
        joined += (n == 0 ? "" : ",") + ids[n];
    info.SetAt("Cables in set", joined);
    VELK_RETURN();
}
