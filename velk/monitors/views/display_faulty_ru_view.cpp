#include "velk/monitors/views/display_faulty_ru_view.h"

#include "velk/objects/station/station_objects.h"

#include "general/conv_table.h"
#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayFaultyRU_View, CBaseDisplayView)

int CDisplayFaultyRU_View::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayFaultyRU_View::SetObject()");
    m_object = dynamic_cast<CKolm_Obj*>(object);
    BindHead(object);
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN(1);
    }
    CString report;
    const LongCall search = RunLong(
        [&]
        {
            SetText(Rule().progressText);
            return m_object->GetFaultyRUs(report);
        });
    if (search.refused)
        VELK_RETURN(0);
    if (search.storedError)
        VELK_ERROR_RETURN(int(search.result));
    switch (search.result)
    {
    case srOK:
        SetText(report);
        break;
    case srCancel:
        // The view keeps its searching text.
        CancelAndDisconnect(search);
        break;
    case srUndefined:
        // The station object's answer when no unit is faulty.
        SetText("No faults found");
        break;
    default:
    {
        // A failed search is no all-clear: its reason, then what was read before it ended.
        CString text = "Could not read faulty RUs: " +
                       g_serviceResultTypeConvTableObj.ID_ToText(search.result, CT_PLAIN_LOOKUP);
        if (!report.IsEmpty())
            text += "\r\n" + report;
        SetText(text);
        break;
    }
    }
    VELK_RETURN(0);
}
