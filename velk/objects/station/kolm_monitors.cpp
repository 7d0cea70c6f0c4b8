// The station object's second-link monitors that the station offers by name (ALD status, CC
// configuration, TRXC hardware allocation) and the station software download monitor.
#include "station_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

namespace
{
constexpr const char* kNotSupported = "The Kolm does not support this function.";

bool Holds(const CStringArray& list, const CString& name)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == name)
            return true;
    return false;
}

bool Holds(const CArray<CString>& list, const CString& name)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == name)
            return true;
    return false;
}
} // namespace

Quil_MonitorStruct* CKolm_Obj::AddQuil_Record(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                              const CString& name)
{
    auto* record = new Quil_MonitorStruct{handle, {}, stop, callback};
    record->names.Add(new CString(name));
    m_quilMonitors.Add(record);
    ++m_nStartedMonitors;
    return record;
}

void CKolm_Obj::DropQuil_Record(Quil_MonitorStruct* record)
{
    for (INT_PTR i = 0; i < m_quilMonitors.GetSize(); ++i)
    {
        if (m_quilMonitors[i] != record)
            continue;
        for (INT_PTR n = 0; n < record->names.GetSize(); ++n)
            delete record->names[n];
        delete record;
        m_quilMonitors.RemoveAt(i);
        if (m_nStartedMonitors > 0)
            --m_nStartedMonitors;
        return;
    }
}

CKolm_Obj::NamedStart CKolm_Obj::StartNamedMonitor(void* handle, MonitorReportFunc callback,
                                                   MonitorStopFunc stop, const CString& name,
                                                   bool treatListFailureAsMissing, ServiceResult& result)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartNamedMonitor()");
    result = srOK;
    if (!VELK_CHECK(m_pQuilApp != NULL))
    {
        result = srError;
        VELK_ERROR_RETURN(NamedStart::refused);
    }
    CStringArray list;
    const ServiceResult listed = CheckShortMon(ftDX, 0, name, list, true);
    if (!facade::NoErrorPending())
    {
        result = srError;
        VELK_FAILURE_RETURN(NamedStart::refused);
    }
    if (listed == srCancel)
    {
        result = listed;
        VELK_RETURN(NamedStart::cancelled);
    }
    if ((listed != srOK && treatListFailureAsMissing) || !Holds(list, name))
    {
        if (callback != nullptr)
            callback(handle, this, name, kNotSupported);
        VELK_RETURN(NamedStart::notOffered);
    }
    m_pQuilApp->NoMore();
    Quil_MonitorStruct* const record = AddQuil_Record(handle, callback, stop, name);
    result = m_pQuilApp->StartMonitor(this, handle, name, ftDX, 0, false);
    if (result != srOK)
    {
        // A record the link never reports to would keep the terminal's count up for good.
        DropQuil_Record(record);
        VELK_RETURN(NamedStart::refused);
    }
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->AddStartedMonitor(this);
    VELK_RETURN(NamedStart::started);
}

ServiceResult CKolm_Obj::StartALD_StatusMon(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                            const CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartALD_StatusMon()");
    ServiceResult result = srOK;
    if (StartNamedMonitor(handle, callback, stop, name, false, result) == NamedStart::refused &&
        callback != nullptr && facade::NoErrorPending())
        callback(handle, this, name, "Could not start the ALD Status Monitor.");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CKolm_Obj::StartCC_ConfigurationMon(void* handle, MonitorReportFunc callback,
                                                  MonitorStopFunc stop, const CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartCC_ConfigurationMon()");
    ServiceResult result = srOK;
    StartNamedMonitor(handle, callback, stop, name, false, result);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CKolm_Obj::StartTRXC_HW_AllocationMon(void* handle, MonitorReportFunc callback,
                                                    MonitorStopFunc stop, const CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartTRXC_HW_AllocationMon()");
    ServiceResult result = srOK;
    if (StartNamedMonitor(handle, callback, stop, name, true, result) == NamedStart::notOffered)
        result = srError;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CKolm_Obj::StartKolm_SW_DownloadMonitor(void* handle, MonitorReportFunc callback,
                                                      MonitorStopFunc stop)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::StartKolm_SW_DownloadMonitor()");
    if (!VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    ServiceResult result = srUndefined;
    CString name = "P15";
    const bool shortNames = m_pApp->GetKolm_Capabilities(kcShortMonitorNames);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    CArray<CString> shortList;
    ServiceResult first = srOK;
    if (shortNames)
    {
        first = m_pQuilApp->GetAvailableMonitors(ftDX, 0, "", shortList);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
    }
    CArray<CString> longList;
    if (shortNames && first == srCancel)
        result = first;
    else if (!shortNames || (first != srOK && shortList.GetSize() == 0))
    {
        result = m_pQuilApp->GetAvailableMonitors(ftDX, 0, "MPSR/CSM", longList);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        name = "MPSR/CSM/LOADIND";
    }
    m_pQuilApp->NoMore();
    bool found = false;
    if (name == "P15")
    {
        found = Holds(shortList, name);
        if (found)
            result = first;
    }
    else
        found = result == srOK && Holds(longList, name);
    if (!found || result != srOK)
    {
        // A list that lacks the name is no success, whichever list it was.
        if (result == srOK)
            result = srUndefined;
        if (callback != nullptr)
            callback(handle, this, name, "Kolm software download monitor not found in Kolm");
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        VELK_RETURN(result);
    }
    Quil_MonitorStruct* const record = AddQuil_Record(handle, callback, stop, name);
    const ServiceResult started = m_pQuilApp->StartMonitor(this, handle, name, ftDX, 0, true);
    if (started != srOK)
    {
        DropQuil_Record(record);
        if (callback != nullptr)
            callback(handle, this, name, "Could not start Kolm software download monitor");
    }
    else if (CObjectManager* const manager = CObjectManager::Get())
        manager->AddStartedMonitor(this);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(started);
    VELK_RETURN(started);
}
