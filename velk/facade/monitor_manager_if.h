// The station monitor manager as the facade reaches it. The manager lives above the facade, so the
// facade knows it only by these members; the main program installs the real manager's at start-up,
// and a test installs a double.
#pragma once

#include "facade_callbacks.h"

#include "kolm/kolm_results.h"

class IMonitorManager
{
public:
    virtual ~IMonitorManager() = default;

    // Starts the station monitor of the parameter on the node of (kind, instance) unless it runs there
    // already, with the caller as one of its users. monitorType: 1 event, 0 value.
    virtual ServiceResult StartMonitor(const CString& name, int monitorType, int kind, BYTE instance) = 0;
    // Removes the caller as a user, and stops the station monitor when the last user goes.
    virtual ServiceResult StopMonitor(const CString& name, int kind, BYTE instance, int monitorType) = 0;
    // Appends a new text for every parameter that serves the kind and monitor type; names starts empty.
    virtual ServiceResult GetParameterNames(int kind, int monitorType, CArray<CString*>& names) = 0;
    virtual ServiceResult GetParameterInfo(const CString& name, CString& info) = 0;
};

// The manager's two class-wide members: Create makes the one manager with the object model's report
// functions (the facade owns and deletes it); ReportMonitorValue takes every station monitor report.
struct MonitorManagerBinding
{
    IMonitorManager* (*Create)(MonitorValueRptFunc valueReport, FaultMapRptFunc faultMapReport) = nullptr;
    void (*ReportMonitorValue)(unsigned short monitorId, OMS_kolm_result_type result, unsigned char length,
                               char* data) = nullptr;
};

// Installs the binding that the next CApp uses; answers the one it replaces.
MonitorManagerBinding SetMonitorManagerBinding(const MonitorManagerBinding& binding);
const MonitorManagerBinding& GetMonitorManagerBinding();
