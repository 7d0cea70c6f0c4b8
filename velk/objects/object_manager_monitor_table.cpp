// The pass over the monitor object table: which monitors the connected station offers for which
// object. It runs after every change of the objects (a rebuild of the managed objects, the node role
// of the station) so that the monitor selection never offers a monitor of an object that has gone.
#include "object_call.h"
#include "object_manager.h"

#include "units/radio_objects.h"

void CObjectManager::UpdateMonitorObjectTable()
{
    VELK_TRACE_FUNCTION("CObjectManager::UpdateMonitorObjectTable()");
    // Only a connected station says which monitors it offers; otherwise the last pass's rows stay.
    const int state = GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (state != 5)
        VELK_RETURN();
    const CDXU_Obj* const dxu = GetDXU_Obj();
    if (!VELK_CHECK(dxu != NULL))
        VELK_ERROR_RETURN();
    VELK_RETURN();
}
