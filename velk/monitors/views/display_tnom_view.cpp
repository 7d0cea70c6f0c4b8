/*
 * Supplies the station's TNOM text, or a fixed note when NotValidForIdb finds from the IDB that it
 * does not apply, in which case the station is not asked.
 */
#include "velk/monitors/views/display_tnom_view.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/operation_support.h"

#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayTNOM_View, CBaseDisplayView)

namespace
{

bool NotValidForIdb()
{
    VELK_TRACE_FUNCTION("CDisplayTNOM_View::NotValidForIdb()");
    const int revision = MainStructRevision();
    CApp* const app = CObjectManager::GetApp();
    bool notValid = false;
    // Without an application object the answer stays false and the settings are shown.
    if (revision != 201 && app != nullptr)
    {
        int enabled = 0;
        if (app->IsIPEnabled(enabled) == srOK)
            notValid = enabled != 0;
        Qorv_EquipmentType qorv{};
        // At revision 167 the equipment type is not asked; at 168 a nonzero type suffices even
        // with IP disabled.
        if (revision >= 168 && app->GetQorv_Equipment(qorv) == srOK && int(qorv) != 0)
            notValid = true;
    }
    (void)facade::NoErrorPending();
    VELK_RETURN(notValid);
}

} // namespace

CString CDisplayTNOM_View::StationText(CKolm_Obj& station)
{
    if (NotValidForIdb())
        return "IDB is configured for a Qorv, TNOM is not valid.";
    CString text;
    station.GetTNOM_InfoStr(text);
    return text;
}
