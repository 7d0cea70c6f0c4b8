/*
 * Shows the paging-queue text of one SO TRXC object. SetObject binds the object and starts its
 * monitor with two static callbacks: UpdateStatus replaces the text, and StopPQ_StatusMonitor
 * enters the inherited StopMonitor, which stops through kPagingQueueMonitor.
 */
#include "velk/monitors/views/display_pq_status_view.h"

#include "velk/objects/station/sotrxc.h"

#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayPQ_StatusView, CBaseDisplayView)

const CMonitorDisplayView::MonitorStop CDisplayPQ_StatusView::kPagingQueueMonitor{
    [](CBaseObject& object, void* view)
    {
        // The base class hands over a plain CBaseObject, so the type is tested again; another
        // class is left alone.
        if (auto* const trxc = dynamic_cast<CSOTRXC_Obj*>(&object))
            trxc->StopPagingQueueMonitor(view);
    },
    "m_object != NULL", nullptr};

CDisplayPQ_StatusView::CDisplayPQ_StatusView() : CDisplayViewOf(kPagingQueueMonitor) {}

CDisplayPQ_StatusView::~CDisplayPQ_StatusView()
{
    m_object = nullptr;
}

void CDisplayPQ_StatusView::UpdateStatus(void* view, const CString& text)
{
    static_cast<CDisplayPQ_StatusView*>(view)->SetText(text);
}

void CDisplayPQ_StatusView::StopPQ_StatusMonitor(void* view)
{
    static_cast<CDisplayPQ_StatusView*>(view)->StopMonitor();
}

int CDisplayPQ_StatusView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayPQ_StatusView::SetObject()");
    // The cast gives null for any other class. The head is bound before that is checked, so it is
    // set even when srError is returned.
    m_object = dynamic_cast<CSOTRXC_Obj*>(object);
    BindHead(object);
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN(int(srError));
    }
    const LongCall start =
        RunLong([&] { return m_object->StartPagingQueueMon(this, &UpdateStatus, &StopPQ_StatusMonitor); });
    VELK_RETURN(EndStatusStart(start, m_object));
}
