/*
 * Shows software information, either fetched once from the station or delivered by a monitor. The
 * two-argument SetObject makes that choice: with a connected terminal and the on-request
 * capability it reads the text in a long call, otherwise StartMonitor subscribes by m_objectKind.
 * Both ways end in UpdateSW_Information, and the destructor uses the same kind to stop the
 * monitor, so object and kind have to stay a matching pair while the view lives.
 */
#include "velk/monitors/views/display_sw_information_view.h"

#include "velk/facade/app_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/kolm_micro.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/ru_main.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "general/user_info.h"

IMPLEMENT_DYNCREATE(CDisplaySW_InformationView, CBaseDisplayView)

namespace
{

void MainUnitReport(const CRU_MainObj::SW_MonitorUser& user, const CString& text)
{
    // Adapts the main unit's callback, which passes a user record and a text reference, to the
    // pointer form the other two kinds use directly.
    CDisplaySW_InformationView::UpdateSW_Information(user.window, &text);
}

} // namespace

CDisplaySW_InformationView::~CDisplaySW_InformationView()
{
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        return;
    }
    // Also after a read once: the monitor of this view is stopped by the kind it was bound with.
    switch (m_objectKind)
    {
    case kStation:
        // The cast guards against a kind that does not fit the object, since BindObject takes the
        // kind from its caller; on a mismatch nothing is stopped.
        if (auto* const station = dynamic_cast<CKolm_Obj*>(m_object))
            station->StopSW_Mon(this);
        break;
    case kMainUnit:
        if (auto* const unit = dynamic_cast<CRU_MainObj*>(m_object))
            unit->StopSW_Mon(CRU_MainObj::SW_MonitorUser::Window(this));
        break;
    case kMicroStation:
        if (auto* const micro = dynamic_cast<CKolm_MicroObj*>(m_object))
            micro->StopSW_Mon(this);
        break;
    default:
        break;
    }
    (void)facade::NoErrorPending();
    m_object = nullptr;
}

void CDisplaySW_InformationView::UpdateSW_Information(const void* view, const CString* text)
{
    auto* const self = static_cast<CDisplaySW_InformationView*>(const_cast<void*>(view));
    // A null text clears the field.
    self->SetText(text != nullptr ? *text : CString());
}

int CDisplaySW_InformationView::BindObject(CBaseObject* object, int objectKind)
{
    SetObject(object, objectKind);
    return 0;
}

int CDisplaySW_InformationView::SetObject(CBaseObject* object)
{
    // The micro station is tested first, so an object passing both tests counts as one. Whatever
    // fails both, a null object included, becomes kStation.
    const int kind = dynamic_cast<CKolm_MicroObj*>(object) != nullptr ? kMicroStation
                     : dynamic_cast<CRU_MainObj*>(object) != nullptr  ? kMainUnit
                                                                      : kStation;
    SetObject(object, kind);
    return 0;
}

void CDisplaySW_InformationView::SetObject(CBaseObject* object, int objectKind)
{
    VELK_TRACE_FUNCTION("CDisplaySW_InformationView::SetObject()");
    m_object = object;
    m_objectKind = objectKind;
    BindHead(object);
    CObjectManager* const objects = CObjectManager::Get();
    CVelk_Obj* const terminal = objects != nullptr ? objects->GetVelk_Obj() : nullptr;
    CKolm_Obj* const station = objects != nullptr ? objects->GetKolm_Obj() : nullptr;
    // The order matters: each pointer is tested before it is used, and the capability is asked
    // only while the terminal is connected.
    const bool onRequest = terminal != nullptr && terminal->IsConnected() && station != nullptr &&
                           station->GetKolm_Capabilities(kcSoftwareOnRequest) != 0;
    if (!facade::NoErrorPending())
        VELK_ERROR_RETURN();
    if (!onRequest)
    {
        StartMonitor();
        VELK_RETURN();
    }
    // The station's text, whichever object the view shows.
    CString text;
    // The station pointer is non-null here because onRequest required it. The result is fetched
    // into a local, so the field is untouched unless the read ends with srOK.
    const LongCall read = RunLong([&] { return station->GetKolm_SW_Information(text); });
    if (read.refused)
        VELK_RETURN();
    if (read.storedError)
        VELK_ERROR_RETURN();
    switch (read.result)
    {
    case srOK:
        UpdateSW_Information(this, &text);
        break;
    case srCancel:
        CancelAndDisconnect(read);
        break;
    default:
        DisplayUserInfo("An error occured while recieving SW information", MB_ICONEXCLAMATION);
        break;
    }
    VELK_RETURN();
}

void CDisplaySW_InformationView::StartMonitor()
{
    // Nothing is shown until the first report; how the start went is not told.
    switch (m_objectKind)
    {
    case kStation:
        // As in the destructor, a kind that does not fit the object does nothing: kMainUnit with
        // an object that is no CRU_MainObj starts no monitor and the view stays without a report.
        if (auto* const station = dynamic_cast<CKolm_Obj*>(m_object))
            station->StartSW_Mon(this, &UpdateSW_Information);
        break;
    case kMainUnit:
        if (auto* const unit = dynamic_cast<CRU_MainObj*>(m_object))
            unit->StartSW_Mon(CRU_MainObj::SW_MonitorUser::Window(this), &MainUnitReport);
        break;
    case kMicroStation:
        if (auto* const micro = dynamic_cast<CKolm_MicroObj*>(m_object))
            micro->StartSW_Mon(this, &UpdateSW_Information);
        break;
    default:
        break;
    }
    (void)facade::NoErrorPending();
}
