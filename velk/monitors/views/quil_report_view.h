// The views of one monitor that the station object runs on the Quil link by name (TRXC hardware
// allocation, MCTR and combined-cell configuration, ALD status). The start runs under the class's
// progress dialog and holds the user's input only while it waits: a monitor may start and never
// report, so the busy state ends with the start; a report that arrives inside the start ends it there.
#pragma once

#include "velk/facade/app_call.h"
#include "velk/monitors/views/display_view_engine.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"

#include "general/error_handler.h"

#include <functional>

template <class View> class CQuilReportView : public CDisplayViewOf<View, CMonitorDisplayView>
{
public:
    using StartFunc = ServiceResult (CKolm_Obj::*)(void* handle, MonitorReportFunc callback,
                                                   MonitorStopFunc stop, const CString& name);
    using LongCall = typename CMonitorDisplayView::LongCall;

    bool IsReportReceived() const { return m_bReportReceived != 0; }
    void Update() override {}
    // The stop callback of the view's monitor: the family's stop.
    static void StopReportMonitor(void* view) { static_cast<View*>(view)->StopMonitor(); }

protected:
    // Binds the station object as the family's head does.
    void BindStation(CBaseObject* object)
    {
        m_object = dynamic_cast<CKolm_Obj*>(object);
        this->BindHead(object);
    }
    // `name` started through the bound station object's `start` under the progress dialog: the start's
    // result, result 25 told as "Could not start monitor.".
    int StartOnStation(StartFunc start, const CString& name)
    {
        if (m_object == nullptr)
        {
            LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
            return int(srError);
        }
        const LongCall call = StartUnderProgress(
            [&] { return (m_object->*start)(this, &View::MonitorReport, &StopReportMonitor, name); });
        return this->EndStatusStart(call, m_object, "Could not start monitor.");
    }
    // The start `call` under the progress dialog.
    LongCall StartUnderProgress(const std::function<ServiceResult()>& call)
    {
        m_bStarting = true;
        const LongCall done = this->RunLong(call);
        m_bStarting = false;
        return done;
    }
    // Every report: the first one, while the start still waits, gives the busy state back.
    void NoteReport()
    {
        if (m_bReportReceived)
            return;
        m_bReportReceived = 1;
        if (m_bStarting)
            COperationManager::SetBusy(0);
    }
    // A start that ended as cancelled may still have registered the monitor with this view: drop any
    // registration, so no report or stop reaches a view that is gone.
    ~CQuilReportView() override
    {
        if (!this->m_bMonitorStarted && this->m_pObject != nullptr)
        {
            this->m_pObject->StopMonitor(this);
            (void)facade::NoErrorPending();
        }
        m_object = nullptr;
    }

    CKolm_Obj* m_object = nullptr;
    int m_bReportReceived = 0;

private:
    bool m_bStarting = false;
};
