// The plain functions through which the facade passes the libraries' reports on to the object model:
// no context pointer, the object model's own statics stand behind them.
#pragma once

#include "general/general.h"

class CBaseObject;
class CFaultMap;

// The progress of a long call: percentage and text; 1 (prrCancel) asks the call to stop.
using ProgressRptFunc = ProgressRptResponse (*)(BYTE percent, CString& text);
// A link was released, with its reason.
using DisconnectedRptFunc = void (*)(int reason);
// A station monitor's value or fault map as the monitor manager decoded it: the user's monitor object
// kind, instance, monitor type (1 event, 0 value) and parameter name, then the value text and its
// status (0 a report, 2 an error text), or the fault map. Valid only during the call.
using MonitorValueRptFunc = void (*)(int kind, int instance, int monitorType, const CString& name,
                                     const CString& value, int status);
using FaultMapRptFunc = void (*)(int kind, int instance, int monitorType, const CString& name,
                                 CFaultMap* faultMap);
// A second-link monitor's report: the object and the handle that started the monitor, its name and
// its value.
using QuilMonitorRptFunc = void (*)(CBaseObject* object, void* handle, const CString& name,
                                    const CString& value);
