// The paging-queue status of one TRX (its SO TRXC object), kept current by the TRX's paging-queue
// monitor on the Quil link while the view is open.
#pragma once

#include "velk/monitors/views/display_view_engine.h"

class CSOTRXC_Obj;

class CDisplayPQ_StatusView : public CDisplayViewOf<CDisplayPQ_StatusView, CMonitorDisplayView>
{
    DECLARE_DYNCREATE(CDisplayPQ_StatusView)
public:
    // The paging-queue monitor of the bound SO TRXC: a stop notice and a close both leave it through
    // the one call that removes this view's record.
    static const MonitorStop kPagingQueueMonitor;

    CDisplayPQ_StatusView();
    ~CDisplayPQ_StatusView() override;
    // The result of the monitor's start; nonzero leaves the view with nothing to show.
    int SetObject(CBaseObject* object) override;
    void Update() override {}
    static void UpdateStatus(void* view, const CString& text);
    static void StopPQ_StatusMonitor(void* view);

private:
    CSOTRXC_Obj* m_object = nullptr;
};
