// The hand-over at the end of the monitor dialogs: the chosen monitors split into the station's fault
// maps ("MO fault maps", shown by the fault-code description view) and all others (shown by the
// monitor view), one frame and view for each part that has any, both with the same log settings.
// The whole request is refused while a chosen monitor already runs on its object.
#pragma once

#include "velk/operation/display/display_monitor_view.h"

class CDisplayFrameWindow;

class CDisplayMonitorOperation
{
public:
    // The whole hand-over. The given records stay the caller's; alreadyRunning tells that nothing was
    // opened because a chosen monitor already runs.
    CDisplayMonitorOperation(CArray<Quil_MonitoredObject*>& objects, int logToFile, CString& logFileName,
                             bool& alreadyRunning);
    CDisplayMonitorOperation(const CDisplayMonitorOperation&) = delete;
    CDisplayMonitorOperation& operator=(const CDisplayMonitorOperation&) = delete;

    // A display frame loaded from 6038 (the fault-code description view) or 6041 (the monitor view);
    // null after its warning.
    static CDisplayFrameWindow* CreateMonitorFrame(UINT resourceId);

    static constexpr char kFaultMaps[] = "MO fault maps";
};
