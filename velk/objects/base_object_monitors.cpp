// The base object's monitors: the status parameters and the status views that show them, and
// stopping what an object has started.
#include "base_object.h"

#include "object_call.h"
#include "object_manager.h"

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

namespace
{

// The index of the record started with the handle, -1 for none.
template <class Record> INT_PTR FindRecord(const CArray<Record*>& records, void* handle)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        if (records[i]->handle == handle)
            return i;
    return -1;
}

// Frees a monitor record with the parameter names it owns.
template <class Record> void RemoveRecord(CArray<Record*>& records, INT_PTR i)
{
    Record* const record = records[i];
    for (INT_PTR n = 0; n < record->names.GetSize(); ++n)
        delete record->names[n];
    delete record;
    records.RemoveAt(i);
}

} // namespace

void CBaseObject::StopMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CBaseObject::StopMonitor()");
    if (const INT_PTR i = FindRecord(m_eventMonitors, handle); i >= 0)
    {
        RemoveRecord(m_eventMonitors, i);
        --m_nStartedMonitors;
        VELK_RETURN();
    }
    if (const INT_PTR i = FindRecord(m_quilMonitors, handle); i >= 0)
    {
        // During a stop-all of the second link the link's monitors are already gone.
        if (!m_bStoppingAll && m_pQuilApp != nullptr)
        {
            const ServiceResult sr = m_pQuilApp->StopMonitor(handle);
            if (!VELK_CHECK(sr == srOK))
                VELK_ERROR_RETURN();
        }
        RemoveRecord(m_quilMonitors, i);
        --m_nStartedMonitors;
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
