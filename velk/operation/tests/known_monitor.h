// The first monitor of the built-in monitor table that the monitor views start, for the tests that
// hand monitors over.
#pragma once

#include "common/monitor_object_table.h"
#include "platform/ui/locale_date.h"

#include <string>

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

// A monitor view's text with every time stamp of this minute as "@": each block's first line is the
// date and time of the moment.
inline std::string Unstamped(const CString& text)
{
    std::string rest(text.GetString());
    const std::string stamp = std::string(velk::ui::CurrentDateTimeText().GetString()) + "\r\n";
    for (std::size_t at = rest.find(stamp); at != std::string::npos; at = rest.find(stamp))
        rest.replace(at, stamp.size(), "@\r\n");
    return rest;
}

} // namespace operation_test
