/*
 * Starts a station monitor and appends its reports to the view's text field as a log with times.
 * SetObject shows the waiting text and starts the monitor; the static MonitorReport gets the view
 * back from its untyped pointer and clears the waiting text before the first report.
 */
#include "velk/monitors/views/display_ald_status_view.h"

#include "velk/operation/display/display_monitor_view.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "platform/ui/locale_date.h"
#include "velk/facade/app_call.h"

IMPLEMENT_DYNCREATE(CDisplayALD_StatusView, CBaseDisplayView)

CDisplayALD_StatusView::~CDisplayALD_StatusView() = default;

int CDisplayALD_StatusView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayALD_StatusView::SetObject()");
    BindStation(object);
    SetText(kWaitingText);
    // Text and flag are set before the start, so a report that came during it would already find
    // them ready.
    m_bReportReceived = 0;
    VELK_RETURN(StartOnStation(&CKolm_Obj::StartALD_StatusMon, "R79"));
}

void CDisplayALD_StatusView::MonitorReport(void* view, CBaseObject*, const CString&, const CString& text)
{
    auto* const self = static_cast<CDisplayALD_StatusView*>(view);
    velk::ui::CEdit* const edit = self->TextField();
    if (edit != nullptr)
    {
        if (!self->m_bReportReceived)
            edit->SetWindowText("");
        // Added at the end, never rewritten: a log that runs for days stays bounded.
        AppendBoundedBlock(*edit, velk::ui::CurrentDateTimeText() + "\t" + text + "\r\n",
                           CDisplayMonitorView::kTextLimit);
        edit->LineScroll(edit->GetLineCount());
    }
    self->NoteReport();
}
