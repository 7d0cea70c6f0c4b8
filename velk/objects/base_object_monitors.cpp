// The base object's monitor slots as far as the object model core needs them: stopping what an object
// has started. Starting monitors and their reports come with the status and event monitors.
#include "base_object.h"

#include "object_call.h"

ServiceResult CBaseObject::GetQuil_ParamNames(CArray<Quil_Monitor>& /*monitors*/,
                                              ProgressRptFunc /*progress*/)
{
    return srOK;
}

void CBaseObject::GetParamInfo(const CString& /*displayName*/, CString& /*description*/) {}

void CBaseObject::StartEventMon(void* /*handle*/, CArray<CString*>& /*names*/, MonitorStopFunc /*stop*/,
                                MonitorReportFunc /*report*/)
{
}

ServiceResult CBaseObject::StartQuil_Mon(void* /*handle*/, CArray<CString*>& /*names*/,
                                         MonitorStopFunc /*stop*/, MonitorReportFunc /*report*/)
{
    return srError;
}

ServiceResult CBaseObject::StartStatusMon(void* /*handle*/, MonitorUpdateFunc /*update*/,
                                          MonitorStopFunc /*stop*/, CString& /*notStarted*/)
{
    return srError;
}

void CBaseObject::MonitorReport(int /*monitorType*/, const CString& /*name*/, const CString& /*value*/,
                                bool /*flag*/)
{
}

void CBaseObject::Quil_MonitorReport(void* /*handle*/, const CString& /*name*/, const CString& /*value*/) {}

void CBaseObject::StopMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CBaseObject::StopMonitor()");
    for (INT_PTR i = 0; i < m_eventMonitors.GetSize(); ++i)
    {
        if (m_eventMonitors[i]->handle != handle)
            continue;
        EventMonitorStruct* const record = m_eventMonitors[i];
        for (INT_PTR n = 0; n < record->names.GetSize(); ++n)
            delete record->names[n];
        delete record;
        m_eventMonitors.RemoveAt(i);
        --m_nStartedMonitors;
        VELK_RETURN();
    }
    for (INT_PTR i = 0; i < m_quilMonitors.GetSize(); ++i)
    {
        if (m_quilMonitors[i]->handle != handle)
            continue;
        if (!m_bStoppingAll && m_pQuilApp != nullptr)
        {
            const ServiceResult sr = m_pQuilApp->StopMonitor(handle);
            if (!VELK_CHECK(sr == srOK))
                VELK_ERROR_RETURN();
        }
        Quil_MonitorStruct* const record = m_quilMonitors[i];
        for (INT_PTR n = 0; n < record->names.GetSize(); ++n)
            delete record->names[n];
        delete record;
        m_quilMonitors.RemoveAt(i);
        --m_nStartedMonitors;
        VELK_RETURN();
    }
    VELK_RETURN();
}

void CBaseObject::StopStatusMon(void* handle)
{
    VELK_TRACE_FUNCTION("CBaseObject::StopStatusMon()");
    for (INT_PTR i = 0; i < m_statusMonitors.GetSize(); ++i)
    {
        if (m_statusMonitors[i]->handle != handle)
            continue;
        delete m_statusMonitors[i];
        m_statusMonitors.RemoveAt(i);
        --m_nStartedStatusMonitors;
        break;
    }
    VELK_RETURN();
}

namespace
{

// Stops the first record of a list until the list is empty: through its stop callback (unless
// direct), else or when the callback left it, through the object's own stop; a record that stays
// ends the sweep.
template <class Record, class Stop> void StopEach(CArray<Record*>& records, bool direct, Stop stop)
{
    while (records.GetSize() > 0)
    {
        Record* const record = records[0];
        if (record->stopFunc != nullptr && !direct)
            record->stopFunc(record->handle);
        if (records.GetSize() > 0 && records[0] == record)
            stop(record->handle);
        if (records.GetSize() > 0 && records[0] == record)
            return;
    }
}

} // namespace

void CBaseObject::StopAllMonitors(bool secondLink, bool linkMonitorsStopped, bool direct)
{
    VELK_TRACE_FUNCTION("CBaseObject::StopAllMonitors()");
    m_bStoppingAll = linkMonitorsStopped;
    const auto stopMonitor = [this](void* handle) { StopMonitor(handle); };
    if (secondLink)
        StopEach(m_quilMonitors, direct, stopMonitor);
    else
        StopEach(m_eventMonitors, direct, stopMonitor);
    StopEach(m_statusMonitors, direct, [this](void* handle) { StopStatusMon(handle); });
    m_bStoppingAll = false;
    VELK_RETURN();
}
