#include "monitor_manager_if.h"

namespace
{
MonitorManagerBinding g_binding;
}

MonitorManagerBinding SetMonitorManagerBinding(const MonitorManagerBinding& binding)
{
    const MonitorManagerBinding replaced = g_binding;
    g_binding = binding;
    return replaced;
}

const MonitorManagerBinding& GetMonitorManagerBinding()
{
    return g_binding;
}
