/*
 * Shows the status reports of an object together with the monitors that failed to start. SetObject
 * starts the monitors and remembers the failures in m_failedMonitorsText; UpdateStatus, their
 * report callback, builds the whole text anew from the report and that list.
 */
#include "velk/monitors/views/display_status_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayStatusView, CBaseDisplayView)

CDisplayStatusView::CDisplayStatusView() : CDisplayViewOf(kStatusMonitors) {}

CDisplayStatusView::~CDisplayStatusView()
{
    m_failedMonitorsText.Empty();
    // The engine's close stops the monitors; the count is told first.
    if (m_pObject != nullptr && m_bMonitorStarted && CBaseObject::NoOfStatusMonitors() != 0 &&
        IsVelkTracesEnabled())
        LogErrorWithOnlyMsg(BuildString("trace 1 Stop monitor for %d", CBaseObject::NoOfStatusMonitors()));
}

void CDisplayStatusView::UpdateStatus(void* view, const CString& text)
{
    auto* const self = static_cast<CDisplayStatusView*>(view);
    // SetText replaces everything, so the failure list has to be added again with each report.
    self->SetText(text + kReportEnd + self->m_failedMonitorsText);
}

void CDisplayStatusView::StopStatusMonitor(void* view)
{
    static_cast<CDisplayStatusView*>(view)->StopMonitor();
}

int CDisplayStatusView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayStatusView::SetObject()");
    BindHead(object);
    CString notStarted;
    const LongCall start =
        RunLong([&] { return object->StartStatusMon(this, &UpdateStatus, &StopStatusMonitor, notStarted); });
    // The list is known only once the start has returned. It is appended to the present text so
    // that a report already shown is kept.
    if (!start.refused && !start.storedError && !notStarted.IsEmpty())
    {
        m_failedMonitorsText = "Follow status monitors can't started :\r\n" + notStarted;
        SetText(Text() + m_failedMonitorsText);
    }
    // A cancel takes both links of the terminal object down, whichever object the view shows.
    CObjectManager* const objects = CObjectManager::Get();
    VELK_RETURN(EndStatusStart(start, objects != nullptr ? objects->GetVelk_Obj() : nullptr));
}
