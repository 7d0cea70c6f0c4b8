// The main-unit base: the software-revision monitor shared by its users, and the log areas.
#include "ru_main.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

int CRU_MainObj::m_nStartedSW_Monitors = 0;

CRU_MainObj::CRU_MainObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                         Velk_ObjectType velkObjectType)
    : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
{
}

// Users are stopped first, through the ordinary route, so that the station's monitors end and the
// shared count follows. StopSW_Mon() removes at least the entry it is given, which ends the loop.
// After an error the remaining entries are just deleted. The parameters go last because stopping
// reads their names.
CRU_MainObj::~CRU_MainObj()
{
    VELK_TRACE_FUNCTION("CRU_MainObj::~CRU_MainObj()");
    while (m_swUsers.GetSize() > 0 && !velk::ErrorPending())
        StopSW_Mon(m_swUsers[0]->user);
    for (INT_PTR i = 0; i < m_swUsers.GetSize(); ++i)
        delete m_swUsers[i];
    for (INT_PTR i = 0; i < m_swParams.GetSize(); ++i)
        delete m_swParams[i];
    VELK_RETURN();
}

// The object owns the record until its destructor. The value is empty until the station's first
// report, so a text built earlier shows the label alone.
void CRU_MainObj::AddSW_Param(const CString& name, const CString& label)
{
    m_swParams.Add(new SW_ParamStruct{name, label, CString()});
}

bool CRU_MainObj::IsAnyMonitorStarted() const
{
    return m_swUsers.GetSize() > 0 || CRU_ActiveObj::IsAnyMonitorStarted();
}

bool CRU_MainObj::StartParams()
{
    for (INT_PTR i = 0; i < m_swParams.GetSize(); ++i)
    {
        const ServiceResult sr = m_pApp->StartMon(m_swParams[i]->name, 1, m_monObjectKind, MonitorInstance());
        // The pending error is tested before the result: a raised error is passed on as it stands,
        // and a new one is raised only for a plain refusal.
        if (!facade::NoErrorPending())
            return false;
        // The station refused: its answer is outside data, not a fault of ours.
        if (sr != srOK)
        {
            VELK_DATA_ERROR("sr == srOK");
            return false;
        }
    }
    return true;
}

bool CRU_MainObj::StopParams()
{
    for (INT_PTR i = 0; i < m_swParams.GetSize(); ++i)
    {
        const ServiceResult sr = m_pApp->StopMon(m_swParams[i]->name, m_monObjectKind, MonitorInstance(), 1);
        if (!facade::NoErrorPending())
            return false;
        if (sr != srOK)
        {
            VELK_DATA_ERROR("sr == srOK");
            return false;
        }
    }
    return true;
}

// Undoes the two steps that end a completed StartSW_Mon(): the shared count and the entry with the
// manager.
void CRU_MainObj::SW_MonitorsStopped()
{
    --m_nStartedSW_Monitors;
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->MonitorStopped(this);
}

void CRU_MainObj::StartSW_Mon(const SW_MonitorUser& user, SW_MonitorFunc callback)
{
    VELK_TRACE_FUNCTION("CRU_MainObj::StartSW_Mon()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // The user joins the list before the monitors start. Reports are handed to the users listed at
    // that moment, so one that came during the start would otherwise miss the new user.
    m_swUsers.Add(new SW_MonitorStruct{user, callback});
    // The station reports a monitor's value when it starts: a restart gives the new user the values
    // the others already have.
    if (m_swUsers.GetSize() > 1)
    {
        for (INT_PTR i = 0; i < m_swParams.GetSize(); ++i)
        {
            (void)m_pApp->StopMon(m_swParams[i]->name, m_monObjectKind, MonitorInstance(), 1);
            // A refused stop is ignored and the restart goes on; a raised error ends the start,
            // with the user listed but not counted.
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
    }
    if (!StartParams())
        VELK_FAILURE_RETURN();
    // Counted only after every parameter has started. The flag lets StopSW_Mon() tell such a user
    // from one whose start failed, which must not lower the count.
    ++m_nStartedSW_Monitors;
    m_swUsers[m_swUsers.GetSize() - 1]->counted = true;
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->AddStartedMonitor(this);
    VELK_RETURN();
}

void CRU_MainObj::StopSW_Mon(const SW_MonitorUser& user)
{
    VELK_TRACE_FUNCTION("CRU_MainObj::StopSW_Mon()");
    bool found = false;
    bool counted = false;
    // The walk must run from the end down. RemoveAt() then moves only entries already visited, and
    // a caller may pass the user held in entry 0, which is thus deleted after the last comparison
    // that needs it.
    for (INT_PTR i = m_swUsers.GetSize() - 1; i >= 0; --i)
        if (m_swUsers[i]->user == user)
        {
            counted = counted || m_swUsers[i]->counted;
            delete m_swUsers[i];
            m_swUsers.RemoveAt(i);
            found = true;
        }
    // A user that never started counts for nothing.
    if (!found)
        VELK_RETURN();
    // The user is gone even when the station refuses a stop, so the count follows the users.
    const bool stopped = m_swUsers.GetSize() > 0 || (VELK_CHECK(m_pApp != NULL) && StopParams());
    if (counted)
        SW_MonitorsStopped();
    if (!stopped)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Hands one user the full text, one line for each parameter in the order they were added: label
// "SW: " with value "R1" gives "SW: R1". An index outside the list does nothing.
void CRU_MainObj::UpdateSW_Mon(INT_PTR i)
{
    if (i < 0 || i >= m_swUsers.GetSize())
        return;
    CString text;
    for (INT_PTR p = 0; p < m_swParams.GetSize(); ++p)
        text += m_swParams[p]->label + m_swParams[p]->value + "\r\n";
    if (m_swUsers[i]->callback != nullptr)
        m_swUsers[i]->callback(m_swUsers[i]->user, text);
}

void CRU_MainObj::UpdateSW_Param(const CString& name, const CString& value)
{
    for (INT_PTR p = 0; p < m_swParams.GetSize(); ++p)
        if (m_swParams[p]->name == name)
        {
            // The value is stored before the users are called, since each call builds its text
            // from the stored values. A name that matches no parameter changes nothing and calls
            // nobody.
            m_swParams[p]->value = value;
            for (INT_PTR i = 0; i < m_swUsers.GetSize(); ++i)
                UpdateSW_Mon(i);
            return;
        }
}

void CRU_MainObj::MonitorReport(int monitorType, const CString& name, const CString& value, bool flag)
{
    VELK_TRACE_FUNCTION("CRU_MainObj::MonitorReport()");
    if (monitorType == 1)
    {
        UpdateSW_Param(name, value);
        if (velk::ErrorPending())
            VELK_FAILURE_RETURN();
    }
    // The base gets the report too, type 1 included, unless handling it here left an error
    // pending.
    CRU_ActiveObj::MonitorReport(monitorType, name, value, flag);
    VELK_RETURN();
}

void CRU_MainObj::StopAllMonitors(bool keepSoftwareMonitors, bool linkMonitorsStopped, bool direct)
{
    VELK_TRACE_FUNCTION("CRU_MainObj::StopAllMonitors()");
    (void)direct;
    // Each pass removes the user in entry 0, so the loop ends. An error leaves at once, before the
    // base has stopped its own monitors.
    if (!keepSoftwareMonitors)
        while (m_swUsers.GetSize() > 0)
        {
            StopSW_Mon(m_swUsers[0]->user);
            if (velk::ErrorPending())
                VELK_FAILURE_RETURN();
        }
    CRU_ActiveObj::StopAllMonitors(keepSoftwareMonitors, linkMonitorsStopped, false);
    VELK_RETURN();
}

ServiceResult CRU_MainObj::GetKolm_LogAreas(int number, int& areas, ProgressRptFunc progress)
{
    VELK_TRACE_FUNCTION("CRU_MainObj::GetKolm_LogAreas()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    const FuncType funcType = GetFuncType();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    // For a transceiver unit the number counts from its first transceiver: with first instance 4,
    // number 1 asks for instance 5. For other types the number is used as the instance.
    int instance = number;
    if (funcType == ftTRX)
    {
        CArray<FuncId, FuncId> transceivers;
        GetFuncIdList(transceivers, ftTRX);
        if (transceivers.GetSize() > 0)
            instance += transceivers[0].instance;
    }
    const ServiceResult result = m_pQuilApp->GetKolm_LogAreas(funcType, instance, areas, progress);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}
