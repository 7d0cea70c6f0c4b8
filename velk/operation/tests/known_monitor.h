// The first monitor of the built-in monitor table that the monitor views start, for the tests that
// hand monitors over.
#pragma once

#include "common/monitor_object_table.h"

namespace operation_test
{

// The first monitor of the built-in table: its internal name and its display name.
struct KnownMonitor
{
    CString internalName;
    CString displayName;
};

inline KnownMonitor FirstKnownMonitor()
{
    const auto& rows = *g_monitorObjectTable.InternalNameList();
    KnownMonitor known;
    for (INT_PTR i = 0; i < rows.GetSize() && known.displayName.IsEmpty(); ++i)
    {
        CString path;
        CString name;
        g_monitorObjectTable.GetMonitorInternalName(rows[i].internalId, path, name);
        if (!g_monitorObjectTable.MonitorExists(name))
            continue;
        known.internalName = name;
        g_monitorObjectTable.GetMonitorName(rows[i].internalId, known.displayName);
    }
    return known;
}

} // namespace operation_test
