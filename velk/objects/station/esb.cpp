/*
 * Reads and writes the station's ESB delay and delay list through the application facade and
 * renders them as text. The four accessors follow one pattern: check that the application object
 * exists, make the call, then test for a pending facade error before handing back the result.
 * GetInfo and GetMacroInfo first fetch the IDB's structure revision and query only what it covers.
 * A pending error ends them before the base part is added.
 */
#include "esb.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

namespace
{
void TraceUnexpectedResult(ServiceResult result)
{
    CString message;
    message.Format("Unexpected Serviceresult = %d", int(result));
    VELK_TRACE_MSG(message.GetString());
}

CString DelayText(WORD delay)
{
    CString text;
    text.Format("%i", int(delay));
    return text;
}
} // namespace

CESB_Obj::CESB_Obj() : TOperTable("ESB", -1, -1, votNone) {}

// Answers 0 when the object manager or its IDB object is missing; 0 passes neither revision
// threshold, so it leads to no delay query.
StructRev CESB_Obj::Revision()
{
    CObjectManager* manager = CObjectManager::Get();
    CIDB_Obj* idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    if (!VELK_CHECK(idb != NULL))
        return 0;
    return idb->GetStructRev();
}

ServiceResult CESB_Obj::GetDelay(WORD& delay)
{
    VELK_TRACE_FUNCTION("CESB_Obj::GetDelay()");
    // Without an application object the answer is srError and delay keeps the caller's value.
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetESB_Delay(delay);
    // A pending error and a result other than srOK are separate conditions. Callers in this class
    // therefore test NoErrorPending again and then look at the result.
    if (!facade::NoErrorPending())
    {
        TraceUnexpectedResult(result);
        VELK_FAILURE_RETURN(result);
    }
    VELK_RETURN(result);
}

ServiceResult CESB_Obj::GetDelayList(ESB_DelayArray& delays)
{
    VELK_TRACE_FUNCTION("CESB_Obj::GetDelayList()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetESB_DelayList(delays);
    if (!facade::NoErrorPending())
    {
        TraceUnexpectedResult(result);
        VELK_FAILURE_RETURN(result);
    }
    VELK_RETURN(result);
}

ServiceResult CESB_Obj::SetDelay(WORD delay)
{
    VELK_TRACE_FUNCTION("CESB_Obj::SetDelay()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->SetESB_Delay(delay, 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CESB_Obj::SetDelayList(const ESB_DelayArray& delays)
{
    VELK_TRACE_FUNCTION("CESB_Obj::SetDelayList()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->SetESB_DelayList(delays);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

void CESB_Obj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CESB_Obj::GetInfo()");
    const StructRev rev = Revision();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Revision 43 shows neither part, 44 to 154 the single delay, and 155 upwards the list as
    // well.
    if (rev > 43)
    {
        WORD delay = 0;
        const ServiceResult result = GetDelay(delay);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // With no error pending, a failed result does not end the method: the line says "Unknown"
        // and the remaining parts still follow.
        if (result != srOK)
            info += "ESB Delay: Unknown\r\n";
        else
            info += "ESB Delay: " + DelayText(delay) + " ns\r\n";
    }
    if (rev > 154)
    {
        ESB_DelayArray delays;
        const ServiceResult result = GetDelayList(delays);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Unlike the single delay, a list that cannot be read gets no line at all; an empty list
        // still gets its heading.
        if (result == srOK)
        {
            info += "ESB Delay List:\r\n";
            for (INT_PTR i = 0; i < delays.GetSize(); ++i)
            {
                CString line;
                line.Format("   Instance %u: Delay: %u ns\r\n", unsigned(delays[i].masterTG_Instance),
                            unsigned(delays[i].esbDelay));
                info += line;
            }
        }
    }
    CBaseObject::GetInfo(info);
    VELK_RETURN();
}

void CESB_Obj::GetMacroInfo(CMapStringToString& map)
{
    VELK_TRACE_FUNCTION("CESB_Obj::GetMacroInfo()");
    const StructRev rev = Revision();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The map carries only the single delay; the list has no key here, whatever the revision.
    if (rev > 43)
    {
        WORD delay = 0;
        const ServiceResult result = GetDelay(delay);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        map.SetAt("ESB Delay", result != srOK ? CString("Unknown") : DelayText(delay) + " ns");
    }
    CBaseObject::GetMacroInfo(map);
    VELK_RETURN();
}
