/*
 * Sends the power-supervision setting to the station and keeps m_on in step with it. The flag
 * changes only after srOK with no error pending, so a refused or failed write leaves the previous
 * value.
 */
#include "fu.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

ServiceResult CDU_PowerSupervision::SetCDU_PowerSupervision(int on)
{
    VELK_TRACE_FUNCTION("CDU_PowerSupervision::SetCDU_PowerSupervision()");
    FuncId first{};
    if (!m_unit.FirstFuncId(first))
        VELK_ERROR_RETURN(srUndefined);
    CApp* const app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = app->SetCDU_PowerSupervision(first.funcType, first.instance, on);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
        m_on = on;
    VELK_RETURN(result);
}
