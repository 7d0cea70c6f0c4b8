// The started-monitor list of the object manager: the objects that have monitors running, so that a
// released link can stop them all.
#include "object_manager.h"

#include "idb/idb_obj.h"
#include "object_call.h"
#include "station/station_objects.h"

bool CObjectManager::IsMonitorStarted(CBaseObject* object, const CString& name)
{
    VELK_TRACE_FUNCTION("CObjectManager::IsMonitorStarted()");
    if (m_pMonitorObjects == nullptr)
        VELK_RETURN(false);
    for (INT_PTR i = 0; i < m_pMonitorObjects->GetSize(); ++i)
    {
        CBaseObject* const listed = (*m_pMonitorObjects)[i]->object;
        if (listed != object || !listed->IsAnyMonitorStarted())
            continue;
        const CArray<Quil_MonitorStruct*>& monitors = listed->GetQuil_MonitorList();
        for (INT_PTR m = 0; m < monitors.GetSize(); ++m)
            for (INT_PTR n = 0; n < monitors[m]->names.GetSize(); ++n)
                if (*monitors[m]->names[n] == name)
                    VELK_RETURN(true);
    }
    VELK_RETURN(false);
}
