/*
 * Decides by cabinet family whether a unit may be reset. The low byte of the instance is the
 * cabinet number, so 257 asks about cabinet 1; without an app the answer is false.
 */
#include "psu.h"

#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"

bool ResetSupportedByCabinetFamily(int instance)
{
    VELK_TRACE_FUNCTION("ResetSupportedByCabinetFamily()");
    CApp* const app = CObjectManager::GetApp();
    if (!VELK_CHECK(app != NULL))
        VELK_ERROR_RETURN(false);
    const CabinetType cabinetType = app->GetCabinetType(static_cast<BYTE>(instance & 0xFF), CString());
    VELK_RETURN(GetKolm_Family(cabinetType) == kfNewerSeries);
}
