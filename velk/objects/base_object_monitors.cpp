// The base object's monitors: the status parameters and the status views that show them, and
// stopping what an object has started.
#include "base_object.h"

#include "object_call.h"
#include "object_manager.h"

#include "common/monitor_object_table.h"
#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"

bool CBaseObject::StatusViewCarries(const CString& name) const
{
    if (m_statusMonitors.GetSize() == 0)
        return false;
    for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
        if (m_statusParams[i]->kind == 1 && m_statusParams[i]->monitorName == name)
            return true;
    return false;
}

bool CBaseObject::StationMonitorNeeded(const CString& name, const EventMonitorStruct* except) const
{
    for (INT_PTR i = 0; i < m_eventMonitors.GetSize(); ++i)
        if (m_eventMonitors[i] != except)
            for (INT_PTR n = 0; n < m_eventMonitors[i]->names.GetSize(); ++n)
                if (*m_eventMonitors[i]->names[n] == name)
                    return true;
    return StatusViewCarries(name);
}

void CBaseObject::StartEventMon(void* handle, CArray<CString*>& names, MonitorStopFunc stop,
                                EventReportFunc report)
{
    VELK_TRACE_FUNCTION("CBaseObject::StartEventMon()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    auto* record = new EventMonitorStruct{handle, {}, stop, report};
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        record->names.Add(new CString(*names[i]));
    // The names other requests already run are shared; the record is kept even when all are, so that
    // this requester gets the reports too.
    CArray<CString> started;
    for (INT_PTR i = 0; i < record->names.GetSize(); ++i)
    {
        const CString& name = *record->names[i];
        if (StationMonitorNeeded(name, nullptr))
            continue;
        bool again = false;
        for (INT_PTR n = 0; n < started.GetSize(); ++n)
            again = again || started[n] == name;
        if (again)
            continue;
        const ServiceResult sr = m_pApp->StartMon(name, 1, m_monObjectKind, MonitorInstance());
        if (sr != srOK)
        {
            // What this request started would run for nobody.
            for (INT_PTR n = 0; n < started.GetSize(); ++n)
                m_pApp->StopMon(started[n], m_monObjectKind, MonitorInstance(), 1);
            for (INT_PTR n = 0; n < record->names.GetSize(); ++n)
                delete record->names[n];
            delete record;
            VELK_CHECK(sr == srOK);
            VELK_ERROR_RETURN();
        }
        started.Add(name);
    }
    m_eventMonitors.Add(record);
    ++m_nStartedMonitors;
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->AddStartedMonitor(this);
    VELK_RETURN();
}

void CBaseObject::FaultMapReport(int monitorType, const CString& name, CFaultMap* faultMap)
{
    VELK_TRACE_FUNCTION("CBaseObject::FaultMapReport()");
    if (monitorType != 1)
    {
        VELK_RAISE("Illegal Monitor Type!");
        VELK_ERROR_RETURN();
    }
    // A callback may stop its request: the walk reads the list again each time and ends at an error.
    for (INT_PTR i = 0; i < m_eventMonitors.GetSize(); ++i)
    {
        EventMonitorStruct* const record = m_eventMonitors[i];
        if (record->reportFunc != nullptr)
            record->reportFunc(record->handle, this, name, faultMap);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

ServiceResult CBaseObject::StartQuil_Mon(void* handle, CArray<CString*>& names, MonitorStopFunc stop,
                                         MonitorReportFunc report)
{
    VELK_TRACE_FUNCTION("CBaseObject::StartQuil_Mon()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    // The record comes first: the link reports under the handle as soon as a monitor runs.
    auto* record = new Quil_MonitorStruct{handle, {}, stop, report};
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        record->names.Add(new CString(*names[i]));
    m_quilMonitors.Add(record);
    ++m_nStartedMonitors;
    // Listed before the first start, so that a release inside a start reaches this record.
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->AddStartedMonitor(this);
    // The names are copied: a report or a release inside a start may take the record.
    CArray<CString> toStart;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        toStart.Add(*names[i]);
    ServiceResult result = srOK;
    const auto kept = [this, record]
    {
        for (INT_PTR i = 0; i < m_quilMonitors.GetSize(); ++i)
            if (m_quilMonitors[i] == record)
                return true;
        return false;
    };
    // A release inside a start stops the object's monitors and takes the record: nothing more is
    // started for it then.
    for (INT_PTR i = 0; i < toStart.GetSize() && result != srCancel && kept(); ++i)
    {
        const CString& name = toStart[i];
        FuncType unit = ftDX;
        int instance = 0;
        g_monitorObjectTable.GetRUs(name, m_velkObjectType, m_index, unit, instance);
        result = m_pQuilApp->StartMonitor(this, handle, name, unit, instance, false);
        if (result == srOK)
            continue;
        if (report != nullptr)
            report(handle, this, name,
                   result == srCancel ? "Monitor start was cancelled" : "Could not start monitor");
    }
    VELK_RETURN(result);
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
    // A stop that fails is logged, and the record goes all the same: the requester is gone, and a
    // record left behind would keep a stop-all sweep from ever ending.
    bool found = false;
    bool failed = false;
    if (const INT_PTR i = FindRecord(m_eventMonitors, handle); i >= 0)
    {
        found = true;
        // The names are taken first: a report during a stop may change the list.
        const EventMonitorStruct* const record = m_eventMonitors[i];
        CArray<CString> names;
        for (INT_PTR n = 0; n < record->names.GetSize(); ++n)
            if (!StationMonitorNeeded(*record->names[n], record))
                names.Add(*record->names[n]);
        for (INT_PTR n = 0; n < names.GetSize() && m_pApp != nullptr; ++n)
        {
            const CString& name = names[n];
            const ServiceResult sr = m_pApp->StopMon(name, m_monObjectKind, MonitorInstance(), 1);
            failed = failed || !VELK_CHECK(sr == srOK);
        }
        // A callback during the stop may have taken the record already.
        if (const INT_PTR left = FindRecord(m_eventMonitors, handle); left >= 0)
            RemoveRecord(m_eventMonitors, left);
        if (m_nStartedMonitors > 0)
            --m_nStartedMonitors;
    }
    if (FindRecord(m_quilMonitors, handle) >= 0)
    {
        found = true;
        if (!m_bStoppingAll && m_pQuilApp != nullptr)
        {
            const ServiceResult sr = m_pQuilApp->StopMonitor(handle);
            failed = failed || !VELK_CHECK(sr == srOK);
        }
        // A callback during the stop may have taken the record already.
        if (const INT_PTR left = FindRecord(m_quilMonitors, handle); left >= 0)
            RemoveRecord(m_quilMonitors, left);
        if (m_nStartedMonitors > 0)
            --m_nStartedMonitors;
    }
    if (found)
        if (CObjectManager* const manager = CObjectManager::Get())
            manager->MonitorStopped(this);
    if (failed)
        VELK_ERROR_RETURN();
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
