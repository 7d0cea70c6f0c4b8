#include "velk/monitors/monitor_id_manager.h"

#include "general/general.h"

ServiceResult CMonitorID_Manager::GetID(WORD& id, const std::function<bool(WORD)>& inUse)
{
    VELK_TRACE_FUNCTION("CMonitorID_Manager::GetID()");
    for (int tries = 0; tries < 65536; ++tries)
    {
        const WORD candidate = m_next;
        m_next = static_cast<WORD>(m_next + 1);
        if (candidate == 0xFFFF)
            VELK_TRACE_MSG("Monitor IDs starts at 0 again. 65536 monitors started.");
        if (!inUse(candidate))
        {
            id = candidate;
            VELK_RETURN(srOK);
        }
    }
    VELK_RAISE("No monitor ID is free.");
    VELK_ERROR_RETURN(srError);
}
