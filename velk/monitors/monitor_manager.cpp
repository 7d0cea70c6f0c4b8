#include "velk/monitors/monitor_manager.h"

#include "velk/monitors/current_monitors.h"
#include "velk/monitors/monitor_definition_file.h"

#include "general/general.h"
#include "kolm/kolm.h"

#include <cstring>

// Every failure below is raised where it is found, with its own text; the callers here pass the
// failure result on and add no report of their own.

CMonitorManager* CMonitorManager::m_mySelf = nullptr;
MonitorValueRptFunc CMonitorManager::m_monRepFunc = nullptr;
FaultMapRptFunc CMonitorManager::m_faultmRepFunc = nullptr;

bool GetNodeID(int activeRU, int instance, OMS_kolm_node_type& node)
{
    VELK_TRACE_FUNCTION("GetNodeID()");
    node = OMS_kolm_node_type(0);
    switch (activeRU)
    {
    case 1:
        VELK_RETURN(true);
    case 2:
        if (instance < 0 || instance > 11)
        {
            VELK_RAISE("Unknown TRU index.");
            VELK_ERROR_RETURN(false);
        }
        node = OMS_kolm_node_type(instance + 1);
        VELK_RETURN(true);
    case 3:
        if (instance < 0 || instance > 1)
        {
            VELK_RAISE("Unknown ECU index.");
            VELK_ERROR_RETURN(false);
        }
        node = OMS_kolm_node_type(13 + instance);
        VELK_RETURN(true);
    default:
        VELK_RAISE("Unkown aktive RU.");
        VELK_ERROR_RETURN(false);
    }
}

CMonitorManager::CMonitorManager()
{
    VELK_TRACE_FUNCTION("CMonitorManager::CMonitorManager()");
    m_currentMonitors = new CCurrentMonitors();
    m_definitionFile = new CMonitorDefinitionFile();
    // A data-files folder without the file gets the copy the program ships; one that has it keeps its
    // own, which the technician may have changed.
    CMonitorDefinitionFile::InstallShippedFile();
    m_definitionFile->Assign();
    VELK_RETURN();
}

CMonitorManager::~CMonitorManager()
{
    if (m_mySelf == this)
    {
        m_mySelf = nullptr;
        m_monRepFunc = nullptr;
        m_faultmRepFunc = nullptr;
    }
    delete m_currentMonitors;
    delete m_definitionFile;
}

CMonitorManager* CMonitorManager::Create(MonitorValueRptFunc valueReport, FaultMapRptFunc faultMapReport)
{
    VELK_TRACE_FUNCTION("CMonitorManager::Create()");
    if (!VELK_REQUIRE(m_mySelf == NULL))
        VELK_ERROR_RETURN(nullptr);
    m_mySelf = new CMonitorManager();
    if (!m_mySelf->m_definitionFile->IsAssigned())
    {
        // The read's error stands; a manager without its definitions is of no use to anyone.
        delete m_mySelf;
        VELK_RETURN(nullptr);
    }
    m_monRepFunc = valueReport;
    m_faultmRepFunc = faultMapReport;
    VELK_RETURN(m_mySelf);
}

ServiceResult CMonitorManager::GetAddress(const CString& name, int kind, BYTE instance, int monitorType,
                                          StationAddress& address)
{
    VELK_TRACE_FUNCTION("CMonitorManager::GetAddress()");
    // The station as a whole is listed with its parameters but runs none itself.
    const MonitorObjectType mot = static_cast<MonitorObjectType>(kind);
    if (!VELK_REQUIRE(mot != motKolm))
        VELK_ERROR_RETURN(srError);
    int activeRU = 0;
    if (m_definitionFile->GetMonitorAddress(name, kind, monitorType, address.dataType, activeRU,
                                            address.monName) != srOK)
        VELK_RETURN(srError);
    // The name is the file's: one too long for the station is a fault of the file.
    const CString& monName = address.monName;
    if (!VELK_DATA_CHECK(monName.GetLength() + 1 <= MAX_MON_NAME_LEN))
        VELK_ERROR_RETURN(srError);
    if (!GetNodeID(activeRU, instance, address.node))
        VELK_RETURN(srError);
    VELK_RETURN(srOK);
}

ServiceResult CMonitorManager::StartMonitor(const CString& name, int monitorType, int kind, BYTE instance)
{
    VELK_TRACE_FUNCTION("CMonitorManager::StartMonitor()");
    StationAddress a;
    if (GetAddress(name, kind, instance, monitorType, a) != srOK)
        VELK_RETURN(srError);
    const MonitorObjectType mot = static_cast<MonitorObjectType>(kind);
    bool running = false;
    m_currentMonitors->IsCurrentMonitor(a.monName, a.node, a.dataType, running);
    WORD monitorId = 0;
    if (m_currentMonitors->AddMonitor(a.monName, a.node, mot, instance, monitorType, a.dataType, name,
                                      monitorId) != srOK)
        VELK_RETURN(srError);
    if (running)
        VELK_RETURN(srOK);
    // The station takes a start only while connected; the library refuses it otherwise, and the user
    // and the new item go again, so that a later start is a start and not "already started".
    const bool connected = Kolm_GetVelk_State() == oms_kolm_velk_state_connected;
    char station[MAX_MON_NAME_LEN] = {};
    std::memcpy(station, a.monName.GetString(), static_cast<std::size_t>(a.monName.GetLength()));
    Kolm_StartMonitor(station, a.node, monitorId, a.dataType);
    if (!connected)
    {
        m_currentMonitors->DeleteMonitor(a.monName, a.node, mot, instance, monitorType, a.dataType, name);
        VELK_RETURN(srError);
    }
    VELK_RETURN(srOK);
}

ServiceResult CMonitorManager::StopMonitor(const CString& name, int kind, BYTE instance, int monitorType)
{
    VELK_TRACE_FUNCTION("CMonitorManager::StopMonitor()");
    StationAddress a;
    if (GetAddress(name, kind, instance, monitorType, a) != srOK)
        VELK_RETURN(srError);
    WORD monitorId = 0;
    if (m_currentMonitors->GetMonitorID(a.monName, a.node, a.dataType, monitorId) != srOK)
    {
        VELK_TRACE_MSG(BuildString("Tried to stop not started monitor %s.", a.monName.GetString()));
        VELK_RETURN(srOK);
    }
    if (m_currentMonitors->DeleteMonitor(a.monName, a.node, static_cast<MonitorObjectType>(kind), instance,
                                         monitorType, a.dataType, name) != srOK)
        VELK_RETURN(srError);
    bool running = false;
    m_currentMonitors->IsCurrentMonitor(a.monName, a.node, a.dataType, running);
    if (!running)
        Kolm_StopMonitor(monitorId, a.node);
    VELK_RETURN(srOK);
}

ServiceResult CMonitorManager::GetParameterInfo(const CString& name, CString& info)
{
    VELK_TRACE_FUNCTION("CMonitorManager::GetParameterInfo()");
    VELK_RETURN(m_definitionFile->GetParameterInfo(name, info) == srOK ? srOK : srError);
}

ServiceResult CMonitorManager::GetParameterNames(int kind, int monitorType, CArray<CString*>& names)
{
    VELK_TRACE_FUNCTION("CMonitorManager::GetParameterNames()");
    VELK_RETURN(m_definitionFile->GetParamNames(kind, monitorType, 1, names) == srOK ? srOK : srError);
}

void CMonitorManager::ReportMonitorValue(unsigned short monitorId, OMS_kolm_result_type result,
                                         unsigned char length, char* data)
{
    VELK_TRACE_FUNCTION("CMonitorManager::ReportMonitorValue()");
    if (m_mySelf == nullptr)
        VELK_RETURN();
    m_mySelf->m_currentMonitors->HandleReport(monitorId, result, length, data);
    VELK_RETURN();
}

MonitorManagerBinding StationMonitorManagerBinding()
{
    MonitorManagerBinding binding;
    binding.Create = [](MonitorValueRptFunc valueReport, FaultMapRptFunc faultMapReport) -> IMonitorManager*
    { return CMonitorManager::Create(valueReport, faultMapReport); };
    binding.ReportMonitorValue = CMonitorManager::ReportMonitorValue;
    return binding;
}
