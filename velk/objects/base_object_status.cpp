// The status parameters of an object and its status views: the live copy of the parameters, the
// monitors that deliver their values, and the status text every view of the object shows.
#include "base_object.h"

#include "object_call.h"
#include "object_manager.h"

#include "common/monitor_object_table.h"
#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"

#include <algorithm>
#include <vector>

namespace
{

void FreeParams(CArray<StatusParamStruct*>& params)
{
    for (INT_PTR i = 0; i < params.GetSize(); ++i)
        delete params[i];
    params.RemoveAll();
}

// A monitor name a unit offers.
struct AvailableMonitor
{
    FuncType funcType;
    int ruInstance;
    CString name;
};

bool IsAvailable(const std::vector<AvailableMonitor>& available, FuncType funcType, int ruInstance,
                 const CString& name)
{
    for (const AvailableMonitor& monitor : available)
        if (monitor.funcType == funcType && monitor.ruInstance == ruInstance && monitor.name == name)
            return true;
    return false;
}

// Whether a unit of the same FuncType and instance is listed already: with short monitors and a short
// name under the same short name, otherwise under the same path.
bool ListedBefore(const std::vector<MonitorMainRU>& units, const MonitorMainRU& unit, bool shortMonitors)
{
    for (const MonitorMainRU& earlier : units)
        if (earlier.funcType == unit.funcType && earlier.ruInstance == unit.ruInstance &&
            (shortMonitors && !unit.shortName.IsEmpty() ? earlier.shortName == unit.shortName
                                                        : earlier.path == unit.path))
            return true;
    return false;
}

// The monitor group a monitor path belongs to: the path up to its last "/".
CString GroupOf(const CString& path)
{
    const int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Left(slash) : path;
}

// The value shown for a "Local/Remote Status" parameter: the state after "LED=".
CString LocalRemoteText(const CString& value)
{
    const int led = value.Find("LED=");
    if (led < 0)
        return value;
    const int at = led + 4;
    if (at >= value.GetLength())
        return CString();
    switch (value[at])
    {
    case '0':
        return "REMOTE";
    case '1':
        return "CHANGING STATE";
    case '2':
        return "LOCAL";
    default:
        VELK_TRACE_MSG("Default statement reached");
        return value;
    }
}

} // namespace

void CBaseObject::ClearQuil_StatusParam()
{
    for (INT_PTR i = m_statusParamDefs.GetSize() - 1; i >= 0; --i)
        if (m_statusParamDefs[i]->kind == 2)
        {
            m_spareStatusParamDefs.Add(m_statusParamDefs[i]);
            m_statusParamDefs.RemoveAt(i);
        }
}

void CBaseObject::UpdateStatusParam(const CString& name, const CString& value)
{
    VELK_TRACE_FUNCTION("CBaseObject::UpdateStatusParam()");
    for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
    {
        StatusParamStruct& param = *m_statusParams[i];
        if (param.monitorName != name && param.shortName != name)
            continue;
        param.value = value;
        // A view's callback may close views: the count is read again for each.
        for (INT_PTR n = 0; n < m_statusMonitors.GetSize(); ++n)
            UpdateStatusMon(static_cast<int>(n), CString());
        break;
    }
    VELK_RETURN();
}

void CBaseObject::UpdateStatusMon(int index, const CString& extraText)
{
    VELK_TRACE_FUNCTION("CBaseObject::UpdateStatusMon()");
    CString text;
    for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
    {
        const StatusParamStruct& param = *m_statusParams[i];
        text += param.displayName + ": ";
        if (param.displayName == "Local/Remote Status")
            text += LocalRemoteText(param.value);
        else if (param.displayName.Find(" DP ") >= 0)
            text += !param.value.IsEmpty() && param.value.Left(6).Find("FAULTY") >= 0
                        ? CString("FAULTY or NOT CONNECTED")
                        : param.value;
        else
            text += param.value;
        text += "\r\n";
    }
    if (m_statusParams.GetSize() == 0)
        text = extraText.IsEmpty() ? CString("Nothing to report") : extraText;
    if (index >= 0 && index < m_statusMonitors.GetSize())
    {
        const StatusMonitorStruct monitor = *m_statusMonitors[index];
        if (monitor.updateFunc != nullptr)
            monitor.updateFunc(monitor.handle, text);
    }
    VELK_RETURN();
}

int CBaseObject::NoOfStatusMonitors()
{
    if (m_pLastObject != nullptr && m_pLastObject->m_statusMonitors.GetSize() > m_nStartedStatusMonitors)
        return static_cast<int>(m_pLastObject->m_statusMonitors.GetSize());
    return m_nStartedStatusMonitors;
}

bool CBaseObject::EventMonitorCarries(const CString& name) const
{
    for (INT_PTR i = 0; i < m_eventMonitors.GetSize(); ++i)
        for (INT_PTR n = 0; n < m_eventMonitors[i]->names.GetSize(); ++n)
            if (*m_eventMonitors[i]->names[n] == name)
                return true;
    return false;
}

bool CBaseObject::Quil_MonitorCarries(const CString& name) const
{
    for (INT_PTR i = 0; i < m_quilMonitors.GetSize(); ++i)
        for (INT_PTR n = 0; n < m_quilMonitors[i]->names.GetSize(); ++n)
            if (*m_quilMonitors[i]->names[n] == name)
                return true;
    return false;
}

void CBaseObject::DropStatusMonitor(void* handle, MonitorUpdateFunc update)
{
    for (INT_PTR i = m_statusMonitors.GetSize() - 1; i >= 0; --i)
        if (m_statusMonitors[i]->handle == handle && m_statusMonitors[i]->updateFunc == update)
        {
            delete m_statusMonitors[i];
            m_statusMonitors.RemoveAt(i);
        }
}

namespace
{

// Replaces the cache's list under the key by a copy of the list.
void CacheMonitors(CMonitorCache& cache, const CString& key, const CStringArray& list)
{
    CStringArray* copy = nullptr;
    if (cache.Lookup(key, copy))
        delete copy;
    copy = new CStringArray();
    copy->Copy(list);
    cache.SetAt(key, copy);
}

} // namespace

ServiceResult CBaseObject::CheckShortMon(FuncType funcType, int ruInstance, const CString& shortName,
                                         CStringArray& list, bool refresh)
{
    VELK_TRACE_FUNCTION("CBaseObject::CheckShortMon()");
    if (shortName.IsEmpty())
    {
        list.RemoveAll();
        VELK_RETURN(srUndefined);
    }
    if (!VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(GetQuil_Client() != NULL))
        VELK_ERROR_RETURN(srError);
    ServiceResult result = srError;
    if (m_pShortMonCache == nullptr)
        m_pShortMonCache = new CMonitorCache();
    const CString key = GetQuil_Client()->GetMainFunction(funcType, ruInstance);
    CStringArray* cached = nullptr;
    if (refresh || !m_pShortMonCache->Lookup(key, cached))
    {
        CArray<CString> found;
        result = m_pQuilApp->GetAvailableMonitors(funcType, ruInstance, CString(), found);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        list.RemoveAll();
        // The user's cancel stands: a cached list must not turn it into an offered monitor.
        if (result == srCancel)
            VELK_RETURN(srCancel);
        if (result == srOK && found.GetSize() > 0)
        {
            for (INT_PTR i = 0; i < found.GetSize(); ++i)
                list.Add(found[i]);
            CacheMonitors(*m_pShortMonCache, key, list);
        }
    }
    cached = nullptr;
    if (m_pShortMonCache->Lookup(key, cached) && cached != nullptr)
        for (INT_PTR i = 0; i < cached->GetSize(); ++i)
            if ((*cached)[i] == shortName)
            {
                list.RemoveAll();
                list.Add(shortName);
                VELK_RETURN(srOK);
            }
    VELK_RETURN(result);
}

int CBaseObject::CheckLongMonitor(FuncType funcType, int ruInstance, const CString& path, CStringArray& list)
{
    VELK_TRACE_FUNCTION("CBaseObject::CheckLongMonitor()");
    list.RemoveAll();
    if (!VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(GetQuil_Client() != NULL))
        VELK_ERROR_RETURN(0);
    if (m_pLongMonCache == nullptr)
        m_pLongMonCache = new CMonitorCache();
    const CString key = GetQuil_Client()->GetMainFunction(funcType, ruInstance) + path;
    if (CStringArray* cached = nullptr; m_pLongMonCache->Lookup(key, cached) && cached != nullptr)
    {
        list.Copy(*cached);
        VELK_RETURN(0);
    }
    CArray<CString> found;
    const ServiceResult result = m_pQuilApp->GetAvailableMonitors(funcType, ruInstance, path, found);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    // A failed query is not cached: the next listing asks again. A lost link or a cancelled wait is
    // no fault of the program: the link's own handling tells the user.
    if (result == srQuilLinkNotEstablished || result == srDisconnected || result == srCancel)
        VELK_RETURN(0);
    if (!VELK_CHECK(result == srOK))
        VELK_ERROR_RETURN(0);
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        list.Add(found[i]);
    CacheMonitors(*m_pLongMonCache, key, list);
    VELK_RETURN(1);
}

ServiceResult CBaseObject::UpdateAvailableMonitors(FuncType funcType, int ruInstance)
{
    VELK_TRACE_FUNCTION("CBaseObject::UpdateAvailableMonitors()");
    if (!VELK_CHECK(m_pQuilApp != NULL) || !VELK_CHECK(GetQuil_Client() != NULL))
        VELK_ERROR_RETURN(srError);
    CArray<CString> found;
    const ServiceResult result = m_pQuilApp->GetAvailableMonitors(funcType, ruInstance, CString(), found);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK && found.GetSize() > 0)
    {
        if (m_pShortMonCache == nullptr)
            m_pShortMonCache = new CMonitorCache();
        CStringArray list;
        for (INT_PTR i = 0; i < found.GetSize(); ++i)
            list.Add(found[i]);
        CacheMonitors(*m_pShortMonCache, GetQuil_Client()->GetMainFunction(funcType, ruInstance), list);
    }
    VELK_RETURN(result);
}

int CBaseObject::GetTotalMonitorListCalls(CArray<MonitorMainRU>& units, bool shortMonitors, bool refresh)
{
    VELK_TRACE_FUNCTION("CBaseObject::GetTotalMonitorListCalls()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(1);
    ServiceResult last = srOK;
    bool brokenOff = false;
    for (INT_PTR i = 0; i < units.GetSize() && last == srOK && !brokenOff; ++i)
    {
        const MonitorMainRU& unit = units[i];
        if (!m_pApp->IsExpected(unit.funcType, CApp::IntToBYTE(unit.ruInstance), CString()))
            continue;
        CStringArray list;
        if (shortMonitors)
        {
            last = CheckShortMon(unit.funcType, unit.ruInstance, unit.shortName, list, refresh);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(1);
        }
        brokenOff = list.GetSize() != 1;
    }
    if (!brokenOff && last != srCancel)
        VELK_RETURN(1);
    int total = 0;
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
    {
        bool seen = false;
        for (INT_PTR j = 0; j < i && !seen; ++j)
            seen = units[j].path == units[i].path && units[j].funcType == units[i].funcType &&
                   units[j].ruInstance == units[i].ruInstance;
        total += seen ? 0 : 1;
    }
    VELK_RETURN(total > 0 ? total : 1);
}

ServiceResult CBaseObject::GetQuil_ParamNames(CArray<Quil_Monitor>& monitors, ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CBaseObject::GetQuil_ParamNames()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const bool shortMonitors = m_pApp->GetKolm_Capabilities(kcShortMonitorNames);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);

    // The units that answer the object's monitors, each once.
    CArray<int, int> ids;
    g_monitorObjectTable.GetMonitorsForRU(m_velkObjectType, m_index, ids);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    std::vector<MonitorMainRU> listed;
    MonitorMainRU last;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
    {
        CString path;
        CString internalName;
        g_monitorObjectTable.GetMonitorInternalName(ids[i], path, internalName);
        last.funcType = g_monitorObjectTable.GetRU_Type(ids[i], m_velkObjectType, m_index);
        last.ruInstance = g_monitorObjectTable.GetRuInstance(ids[i], m_velkObjectType, m_index);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        // The central unit's monitors are bound without an instance.
        if (last.funcType == ftDX && last.ruInstance == -1)
            last.ruInstance = 0;
        last.path = GroupOf(path);
        last.shortName = internalName;
        if (!ListedBefore(listed, last, shortMonitors))
            listed.push_back(last);
    }
    if (ids.GetSize() > 0)
    {
        UpdateAvailableMonitors(last.funcType, last.ruInstance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
    }
    CArray<MonitorMainRU> units;
    for (const MonitorMainRU& unit : listed)
        units.Add(unit);
    const int total = GetTotalMonitorListCalls(units, shortMonitors, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);

    // Asks the requester whether to go on: false when it cancelled.
    int done = 1;
    const auto goOn = [&progress, &done, total]
    {
        if (progress == nullptr)
            return true;
        CString text("Getting monitor list...");
        return progress(BYTE(std::min(done * 100 / total, 100)), text) != prrCancel;
    };
    CStringArray collected;
    for (INT_PTR u = 0; u < units.GetSize(); ++u)
    {
        if (!goOn())
            VELK_RETURN(srCancel);
        const MonitorMainRU& unit = units[u];
        const bool expected = m_pApp->IsExpected(unit.funcType, CApp::IntToBYTE(unit.ruInstance), CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        if (!expected)
        {
            VELK_TRACE_MSG("No legal main RU");
            continue;
        }
        CStringArray list;
        if (shortMonitors)
        {
            CheckShortMon(unit.funcType, unit.ruInstance, unit.shortName, list, false);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(srError);
        }
        if (list.GetSize() != 1)
        {
            done += CheckLongMonitor(unit.funcType, unit.ruInstance, unit.path, list);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(srError);
        }
        collected.Append(list);
    }
    if (!goOn())
        VELK_RETURN(srCancel);
    m_pQuilApp->NoMore();

    // Each name found selects the first of the object's monitors it names, in the order found.
    ids.RemoveAll();
    g_monitorObjectTable.GetMonitorsForRU(m_velkObjectType, m_index, ids);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    for (INT_PTR n = 0; n < collected.GetSize(); ++n)
    {
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        {
            CString path;
            CString internalName;
            g_monitorObjectTable.GetMonitorInternalName(ids[i], path, internalName);
            if (path != collected[n] && internalName != collected[n])
                continue;
            bool shortFound = false;
            for (INT_PTR c = 0; c < collected.GetSize() && shortMonitors && !shortFound; ++c)
                shortFound = !internalName.IsEmpty() && collected[c] == internalName;
            Quil_Monitor monitor{shortFound ? internalName : path, CString()};
            g_monitorObjectTable.GetMonitorName(ids[i], monitor.displayName);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(srError);
            bool present = false;
            for (INT_PTR m = 0; m < monitors.GetSize() && !present; ++m)
                present = monitors[m].name == monitor.name && monitors[m].displayName == monitor.displayName;
            if (!present)
                monitors.Add(monitor);
            break;
        }
    }
    VELK_RETURN(srOK);
}

void CBaseObject::GetParamInfo(const CString& displayName, CString& description)
{
    VELK_TRACE_FUNCTION("CBaseObject::GetParamInfo()");
    const int id = g_monitorObjectTable.GetMonitorId(displayName);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // A name the table does not know has no help text (no kind's text is taken for it).
    if (id >= 0)
        g_monitorObjectTable.GetMonitorDescription(id, description);
    VELK_RETURN();
}

ServiceResult CBaseObject::StartStatusMon(void* handle, MonitorUpdateFunc update, MonitorStopFunc stop,
                                          CString& notStarted)
{
    VELK_TRACE_FUNCTION("CBaseObject::StartStatusMon()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const bool shortMonitors = m_pApp->GetKolm_Capabilities(kcShortMonitorNames);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);

    FreeParams(m_statusParams);
    for (INT_PTR i = 0; i < m_statusParamDefs.GetSize(); ++i)
        m_statusParams.Add(new StatusParamStruct(*m_statusParamDefs[i]));
    m_statusMonitors.Add(new StatusMonitorStruct{handle, update, stop});

    if (m_statusMonitors.GetSize() == 1)
    {
        // The units that answer the leading second-link parameters, each once.
        std::vector<MonitorMainRU> units;
        for (INT_PTR i = 0; i < m_statusParams.GetSize() && m_statusParams[i]->kind == 2; ++i)
        {
            const StatusParamStruct& param = *m_statusParams[i];
            const MonitorMainRU unit{param.funcType, param.ruInstance, GroupOf(param.monitorName),
                                     param.shortName};
            if (!ListedBefore(units, unit, shortMonitors))
                units.push_back(unit);
        }

        std::vector<AvailableMonitor> available;
        for (const MonitorMainRU& unit : units)
        {
            int instance = unit.ruInstance;
            bool ask = false;
            if (unit.funcType == ftECU || unit.funcType == ftTRX || unit.funcType == ftRUS)
            {
                ask = m_pApp->IsExpected(unit.funcType, CApp::IntToBYTE(unit.ruInstance), CString());
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(srError);
            }
            else if (unit.funcType == ftDX)
            {
                ask = true;
                instance = 0;
            }
            else
                VELK_TRACE_MSG("No legal main RU");

            CStringArray list;
            if (ask)
            {
                if (shortMonitors && !unit.shortName.IsEmpty())
                {
                    CheckShortMon(unit.funcType, instance, unit.shortName, list, true);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(srError);
                }
                if (list.GetSize() != 1)
                {
                    list.RemoveAll();
                    CArray<CString> found;
                    const ServiceResult sr =
                        m_pQuilApp->GetAvailableMonitors(unit.funcType, instance, unit.path, found);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(srError);
                    if (sr == srCancel)
                    {
                        DropStatusMonitor(handle, update);
                        VELK_RETURN(srCancel);
                    }
                    for (INT_PTR n = 0; n < found.GetSize(); ++n)
                        list.Add(found[n]);
                }
            }
            for (INT_PTR n = 0; n < list.GetSize(); ++n)
                available.push_back({unit.funcType, unit.ruInstance, list[n]});
            if (list.GetSize() == 0)
                notStarted += BuildString("%s %s\r\n", unit.path.GetString(), unit.shortName.GetString());
        }
        m_pQuilApp->NoMore();

        // The second-link parameters no unit offers are not shown.
        for (INT_PTR i = 0; i < m_statusParams.GetSize() && m_statusParams[i]->kind == 2;)
        {
            StatusParamStruct& param = *m_statusParams[i];
            if (shortMonitors && IsAvailable(available, param.funcType, param.ruInstance, param.shortName))
                ++i;
            else if (IsAvailable(available, param.funcType, param.ruInstance, param.monitorName))
            {
                param.shortName.Empty();
                ++i;
            }
            else
            {
                notStarted += BuildString("%s\r\n", param.monitorName.GetString());
                delete m_statusParams[i];
                m_statusParams.RemoveAt(i);
            }
        }
        for (INT_PTR i = m_statusParams.GetSize() - 1; i > 0; --i)
            for (INT_PTR earlier = 0; earlier < i; ++earlier)
                if (m_statusParams[earlier]->monitorName == m_statusParams[i]->monitorName &&
                    m_statusParams[earlier]->displayName == m_statusParams[i]->displayName)
                {
                    delete m_statusParams[i];
                    m_statusParams.RemoveAt(i);
                    break;
                }

        // Start the monitors; what this call started is stopped again when the start cannot complete,
        // so that no monitor runs without a status view.
        bool secondLinkStarted = false;
        CArray<CString> stationStarted;
        const auto undoStarts = [&]
        {
            if (secondLinkStarted)
                m_pQuilApp->StopMonitor(handle);
            for (INT_PTR n = 0; n < stationStarted.GetSize(); ++n)
                m_pApp->StopMon(stationStarted[n], m_monObjectKind, MonitorInstance(), 1);
            DropStatusMonitor(handle, update);
        };
        ServiceResult lastQuilStart = srOK;
        for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
        {
            const StatusParamStruct param = *m_statusParams[i];
            if (param.kind == 2)
            {
                lastQuilStart = m_pQuilApp->StartMonitor(
                    this, handle,
                    shortMonitors && !param.shortName.IsEmpty() ? param.shortName : param.monitorName,
                    param.funcType, param.ruInstance, false);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(srError);
                secondLinkStarted = secondLinkStarted || lastQuilStart == srOK;
            }
            else if (param.kind == 1 && !EventMonitorCarries(param.monitorName))
            {
                const ServiceResult sr =
                    m_pApp->StartMon(param.monitorName, 1, m_monObjectKind, MonitorInstance());
                if (sr != srOK)
                {
                    undoStarts();
                    VELK_CHECK(sr == srOK);
                    VELK_ERROR_RETURN(srError);
                }
                stationStarted.Add(param.monitorName);
            }
        }
        if (lastQuilStart == srCancel)
        {
            undoStarts();
            VELK_RETURN(srCancel);
        }
    }

    const INT_PTR newest = m_statusMonitors.GetSize() - 1;
    if (m_statusParams.GetSize() >= m_statusMonitors.GetSize() && m_statusParams[newest]->kind == 0)
        UpdateStatusMon(static_cast<int>(newest), CString());

    if (m_statusParams.GetSize() == 0)
    {
        DropStatusMonitor(handle, update);
        VELK_RETURN(srError);
    }
    ++m_nStartedStatusMonitors;
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->AddStartedMonitor(this);
    VELK_RETURN(srOK);
}

void CBaseObject::StopStatusMon(void* handle)
{
    VELK_TRACE_FUNCTION("CBaseObject::StopStatusMon()");
    bool removed = false;
    for (INT_PTR i = m_statusMonitors.GetSize() - 1; i >= 0; --i)
        if (m_statusMonitors[i]->handle == handle)
        {
            delete m_statusMonitors[i];
            m_statusMonitors.RemoveAt(i);
            removed = true;
        }
    if (IsVelkTracesEnabled())
        LogErrorWithOnlyMsg(
            BuildString("trace 2 Stop monitor for %d", static_cast<int>(m_statusMonitors.GetSize())));
    if (m_statusMonitors.GetSize() == 0)
    {
        for (INT_PTR i = 0; i < m_statusParams.GetSize(); ++i)
        {
            StatusParamStruct& param = *m_statusParams[i];
            if ((param.kind == 1 && EventMonitorCarries(param.monitorName)) ||
                (param.kind == 2 && Quil_MonitorCarries(param.monitorName)))
                continue;
            if (param.kind == 2)
            {
                param.value.Empty();
                if (!m_bStoppingAll && m_pQuilApp != nullptr)
                    m_pQuilApp->StopMonitor(handle);
            }
            else if (param.kind == 1 && m_pApp != nullptr)
            {
                if (IsVelkTracesEnabled() && m_index != -1)
                    LogErrorWithOnlyMsg(BuildString("trace 3 Stop monitor for [%d:%d:%s]",
                                                    static_cast<int>(i), m_index,
                                                    param.monitorName.GetString()));
                const ServiceResult sr =
                    m_pApp->StopMon(param.monitorName, m_monObjectKind, MonitorInstance(), 1);
                if (!VELK_CHECK(sr == srOK))
                    VELK_ERROR_RETURN();
            }
        }
    }
    // Only a view that was open counts down, and never below none.
    if (removed && m_nStartedStatusMonitors > 0)
        --m_nStartedStatusMonitors;
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->MonitorStopped(this);
    VELK_RETURN();
}

void CBaseObject::MonitorReport(int monitorType, const CString& name, const CString& value, bool /*flag*/)
{
    VELK_TRACE_FUNCTION("CBaseObject::MonitorReport()");
    if (monitorType != 1)
    {
        VELK_RAISE("Illegal Monitor Type!");
        VELK_ERROR_RETURN();
    }
    UpdateStatusParam(name, value);
    VELK_RETURN();
}

void CBaseObject::Quil_MonitorReport(void* handle, const CString& name, const CString& value)
{
    VELK_TRACE_FUNCTION("CBaseObject::Quil_MonitorReport()");
    UpdateQuil_Mon(handle, name, value);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    UpdateStatusParam(name, value);
    VELK_RETURN();
}

void CBaseObject::UpdateQuil_Mon(void* handle, const CString& name, const CString& value)
{
    VELK_TRACE_FUNCTION("CBaseObject::UpdateQuil_Mon()");
    // A report callback may stop monitors: the callbacks are taken first.
    std::vector<MonitorReportFunc> reports;
    for (INT_PTR i = 0; i < m_quilMonitors.GetSize(); ++i)
        if (m_quilMonitors[i]->handle == handle && m_quilMonitors[i]->reportFunc != nullptr)
            reports.push_back(m_quilMonitors[i]->reportFunc);
    for (const MonitorReportFunc report : reports)
    {
        report(handle, this, name, value);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}
