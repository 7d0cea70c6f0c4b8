// The station monitor manager: the one gateway through which the terminal starts and stops monitors
// on the station and through which their reports reach the objects. A parameter of the monitor
// definition file, a monitor object kind with its instance and a monitor type become a station
// address (station monitor name, node, data type); every user of one address shares one station
// monitor, and each report goes to every user through one of the two report callbacks.
#pragma once

#include "kolm/kolm_exports_monitors.h"
#include "kolm/kolm_results.h"
#include "velk/facade/monitor_manager_if.h"
#include "velk/monitors/monitor_object_type.h"

#include "general/general.h"

class CCurrentMonitors;
class CFaultMap;
class CMonitorDefinitionFile;

// The longest station monitor name with its terminator.
constexpr int MAX_MON_NAME_LEN = 31;

// The station node of an active unit kind (1 DXU, 2 TRU, 3 ECU) and an instance: the DXU is node 0,
// TRU 0 to 11 nodes 1 to 12, ECU 0 and 1 nodes 13 and 14. False, with the error raised and node 0,
// for anything else.
bool GetNodeID(int activeRU, int instance, OMS_kolm_node_type& node);

// The report callbacks are the facade's (MonitorValueRptFunc, FaultMapRptFunc): a report as a text
// with its status, or a fault map; the strings and the map are the manager's, valid only during the call.
class CMonitorManager : public IMonitorManager
{
public:
    // Makes the one manager and reads the definition file; no manager when one exists or the file
    // cannot be read (the error raised stands).
    static CMonitorManager* Create(MonitorValueRptFunc valueReport, FaultMapRptFunc faultMapReport);
    // Sends no stop to the station: what ran there ends with the link.
    ~CMonitorManager() override;
    CMonitorManager(const CMonitorManager&) = delete;
    CMonitorManager& operator=(const CMonitorManager&) = delete;

    ServiceResult StartMonitor(const CString& name, int monitorType, int kind, BYTE instance) override;
    // Note the argument order, unlike StartMonitor's.
    ServiceResult StopMonitor(const CString& name, int kind, BYTE instance, int monitorType) override;
    ServiceResult GetParameterInfo(const CString& name, CString& info) override;
    // The parameters offered in the monitor lists for the kind and monitor type; names starts empty,
    // and the caller owns what is added.
    ServiceResult GetParameterNames(int kind, int monitorType, CArray<CString*>& names) override;

    // Every station monitor report enters here (the station library's monitor callback); without a
    // manager it is dropped.
    static void ReportMonitorValue(unsigned short monitorId, OMS_kolm_result_type result,
                                   unsigned char length, char* data);

    // The running monitors (for the tests and diagnostics).
    const CCurrentMonitors& GetCurrentMonitors() const { return *m_currentMonitors; }

    static MonitorValueRptFunc m_monRepFunc;
    static FaultMapRptFunc m_faultmRepFunc;

private:
    CMonitorManager();
    // Where the station runs a parameter for one object: the running monitor's triple.
    struct StationAddress
    {
        CString monName;
        OMS_kolm_node_type node = OMS_kolm_node_type(0);
        OMS_kolm_mon_datatype_type dataType = OMS_kolm_mon_datatype_type(0);
    };
    ServiceResult GetAddress(const CString& name, int kind, BYTE instance, int monitorType,
                             StationAddress& address);

    static CMonitorManager* m_mySelf;
    CCurrentMonitors* m_currentMonitors = nullptr;
    CMonitorDefinitionFile* m_definitionFile = nullptr;
};

// The manager as the facade makes and feeds it, installed at start-up with SetMonitorManagerBinding
// before CApp::Create.
MonitorManagerBinding StationMonitorManagerBinding();
