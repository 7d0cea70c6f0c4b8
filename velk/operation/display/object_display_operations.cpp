/*
 * Attaches the display entries to the menus of the object classes and sends a chosen entry into
 * the common window flow. An InitOperations method registers a callback; when the entry is picked,
 * the callback passes the object and a constant DisplayKind to OperateDisplay, which does the
 * window work. Where an entry depends on the cabinet, the connection or the loaded IDB, that
 * condition is worked out at registration, so a later change shows only after registering again.
 * The information display also has a path without a window.
 */
#include "velk/operation/display/object_display_operations.h"

#include "velk/operation/operation_instance.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/bfu.h"
#include "velk/objects/units/cabinet_sub.h"
#include "velk/objects/units/cdu.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/objects/units/fu.h"
#include "velk/objects/units/pdu.h"
#include "velk/objects/units/psu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/sau.h"
#include "velk/objects/units/scu.h"
#include "velk/objects/units/su.h"
#include "velk/objects/units/tru.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/velk_resources.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

constexpr UINT kAnyState = 255;
constexpr UINT kStationIdb = 16;
constexpr UINT kAnyConnected = 28;
constexpr UINT kAnyWithIdb = 26;
constexpr int kPopupEntry = 2;
constexpr int kDisplayPopup = 5;

using display_operation::DisplayKind;
using display_operation::OperateDisplay;

// The kind number serves twice, to find an open view and to look up the view class, so it must
// match the number the view is installed under. Members left out keep the defaults of DisplayKind.
const DisplayKind kInfo{.kind = 0, .title = "%s Info"};
// Both flags together: the window stays hidden until the view has bound the object, is destroyed
// if it could not, and the object is updated afterwards.
const DisplayKind kStatusDisplay{.kind = 2, .title = "%s Status", .checked = true, .hiddenFilling = true};
// Checked but not hidden while filling, so this window stays open even when the bind gives
// nonzero.
const DisplayKind kSfpDisplay{.kind = 3, .title = "%s SFP Information", .checked = true};
const DisplayKind kSoftwareDisplay{.kind = 4, .title = "%s Software Information"};
// No "%s" here, so windows for objects of different names carry the same title.
const DisplayKind kTeiDisplay{.kind = 5, .title = "TEI Values"};
const DisplayKind kTnomDisplay{.kind = 6, .title = "TNOM Values"};
// Choosing the entry again while the window is open binds the object anew, which refreshes the
// list; the other kinds here are just brought to the front.
const DisplayKind kFaultyDisplay{.kind = 10, .title = "Faulty RUs", .bindAgain = true};
const DisplayKind kHubPositionDisplay{.kind = 20, .title = "Hub Position"};

// The fold over the comma operator calls AddOperFunc once per class, from left to right, so the
// registration order is the order of the template arguments. A class added to the argument list
// gets the same ids, masks and popup as the rest.
template <class... Classes> void AddStatusEntry(OperFunc callback)
{
    (Classes::AddOperFunc(ID_DISPLAY_STATUS, ID_DISPLAY_STATUS_FOOTER, callback, kStationIdb, kStationIdb,
                          kPopupEntry, kDisplayPopup),
     ...);
}

} // namespace

// ---- Information ----

void CDisplayInfoOperation::InitOperations()
{
    // The header carries the same popup number, 5, that the display entries pass as their last
    // argument; a different number would part them from it.
    CBaseObject::AddPopupHeader(ID_DISPLAY_POPUP, ID_DISPLAY_POPUP_FOOTER, kDisplayPopup);
    CBaseObject::AddOperFunc(ID_DISPLAY_INFORMATION, ID_DISPLAY_INFORMATION_FOOTER, &Operate, kAnyState, 0,
                             TRUE, kPopupEntry, kDisplayPopup);
    // The double-click is tied to the information entry by its footer id, so this must stay the id
    // registered just above.
    CBaseObject::AddDoubleClickFunc(ID_DISPLAY_INFORMATION_FOOTER);
    // The IDB object has ids of its own and is registered twice with one callback: once with zeros
    // for the popup arguments and once with those of the Display popup.
    CIDB_Obj::AddOperFunc(ID_IDB_INFORMATION, ID_IDB_INFORMATION_FOOTER, &Operate, kAnyState, 3, 0, 0);
    CIDB_Obj::AddOperFunc(ID_IDB_INFORMATION, ID_IDB_INFORMATION_FOOTER, &Operate, kAnyState, 2, kPopupEntry,
                          kDisplayPopup);
}

// The two modes treat a null object differently: without a user interface it is reported as a
// failed check, with one the call just returns.
void CDisplayInfoOperation::Operate(CBaseObject* obj)
{
    if (g_visualMode == 0)
    {
        // Without a user interface the object's information is only asked for; an automation client
        // that names no object is told so.
        VELK_TRACE_FUNCTION("CDisplayInfoOperation::Operate()");
        if (!VELK_CHECK(obj != NULL))
            VELK_ERROR_RETURN();
        // The text is a local and is dropped on return, so nothing is handed back to the caller
        // here.
        CString information;
        obj->GetInfo(information);
        (void)facade::NoErrorPending();
        VELK_RETURN();
    }
    if (obj == nullptr)
        return;
    OperateDisplay(kInfo, obj);
}

// ---- Faulty units ----

void CDisplayFaultyRU_Operation::InitOperations()
{
    CKolm_Obj::AddOperFunc(ID_DISPLAY_FAULTY_RUS, ID_DISPLAY_FAULTY_RUS_FOOTER, &Operate, kStationIdb, 0,
                           kPopupEntry, kDisplayPopup);
}

void CDisplayFaultyRU_Operation::Operate(CBaseObject* object)
{
    OperateDisplay(kFaultyDisplay, object);
}

// ---- Status ----

void CDisplayStatusOperation::InitOperations()
{
    // The 72 unit, cable and site classes, in this order.
    AddStatusEntry<
        CBDM_Obj, CMO_Obj, CDXU_Obj, CECU_Obj, CCDU_Obj, CBFU_Obj, CPSU_Obj, CCU_Obj, CFU_Obj, CDU_Obj,
        CALNA_A_Obj, CALNA_B_Obj, CBatteryObj, CFAN_Obj, CAntennaObj, CPCM_Obj, CHeatExtFanObj,
        CHeatIntFanObj, CIntTempSensorObj, CDPX_RXIN_CableObj, CHLOUT_HLIN_CableObj, CCAB_HLIN_CableObj,
        CFU_CU_PFWD_CableObj, CFU_CU_PREFL_CableObj, CACCU_Obj, CActiveCoolerObj, CHeatingUnitObj,
        CHumSensorObj, CCDU_CDU_PREF_CableObj, CCDU_CDU_PFWD_CableObj, CCDU_CXU_RXA_CableObj,
        CCDU_CXU_RXB_CableObj, CCXU_TRU_RXA_CableObj, CCXU_TRU_RXB_CableObj, CCDU_TRU_TX_CableObj,
        CCDU_TRU_RXA_CableObj, CCDU_TRU_RXB_CableObj, CSPLITTER_TRU_RXA_CableObj, CSPLITTER_TRU_RXB_CableObj,
        CDRU_DRU_RXA_CableObj, CDRU_DRU_RXB_CableObj, CSPLITTER_DRU_RXA_CableObj, CSPLITTER_DRU_RXB_CableObj,
        CCDU_TRU_PREF_CableObj, CCDU_TRU_PFWD_CableObj, CPSU_MicroObj, CRXU_Obj, CTXU_Obj, CCXU_Obj, CFCU_Obj,
        CCCU_01_Obj, CACCU_02_DU_Obj, CTMA_CM_Obj, CACCU_CON_BOX_Obj, CACT_COOL_FAN_Obj, CTIM_Obj,
        CASU_CDU_RX_Obj, CASU_Obj, CSPLITTER_CXU_RXA_CableObj, CSPLITTER_CXU_RXB_CableObj,
        CRUG_RUG_RXA_CableObj, CRUG_RUG_RXB_CableObj, CRUS_RUS_RXA_CableObj, CRUS_RUS_RXB_CableObj, CSAU_Obj,
        CSCU_Obj, CPDU_Obj, CDUG_Obj, CRUS_Obj, CREG_Obj, CSXU_Obj, CSU_Obj>(&Operate);
    // Registered apart from the list above because its state mask is kAnyState, while the template
    // passes kStationIdb for all its classes.
    CVelk_Obj::AddOperFunc(ID_DISPLAY_STATUS, ID_DISPLAY_STATUS_FOOTER, &Operate, kAnyState, 0, kPopupEntry,
                           kDisplayPopup);
    // Offered on every micro station, the main unit's cabinet or another.
    CKolm_MicroObj::AddOperFunc(ID_DISPLAY_STATUS, ID_DISPLAY_STATUS_FOOTER, &Operate, kStationIdb, 1,
                                kStationIdb, kPopupEntry, kDisplayPopup);
    // The callback is null, so this entry runs nothing itself; it carries the Display popup number
    // that the status entry below uses too.
    CIDB_Obj::AddOperFunc(ID_DISPLAY_POPUP, ID_DISPLAY_POPUP_FOOTER, nullptr, kAnyState, 1, 1, kDisplayPopup);
    CIDB_Obj::AddOperFunc(ID_IDB_STATUS, ID_IDB_STATUS_FOOTER, &Operate, kStationIdb, 2, kPopupEntry,
                          kDisplayPopup);
}

void CDisplayStatusOperation::InitTRU_Operations()
{
    // Read once, so that both registrations below judge the same cabinet.
    const CabinetType cabinet = MainCabinetType();
    // Without an IDB the transceivers keep what they had.
    if (cabinet != ctUnknown)
    {
        // The first argument decides whether the entry is offered: it is, unless the cabinet is
        // listed in kNoTruOperationCabinets.
        RegisterOperFunc<CTRU_Obj>(!IsIn(kNoTruOperationCabinets, cabinet), ID_DISPLAY_STATUS,
                                   ID_DISPLAY_STATUS_FOOTER, &Operate, kStationIdb, kStationIdb, kPopupEntry,
                                   kDisplayPopup);
    }
    // Unlike the transceiver entry, this one is registered anew for an unknown cabinet too, and
    // then as not offered. The && binds before the ||, so ctLafe passes whatever its family, while
    // ctGilu_1 fails even if it belongs to the older series.
    RegisterOperFunc<CCabinetSub_Obj>(cabinet == ctLafe || (GetKolm_Family(cabinet) == kfOlderSeries &&
                                                            cabinet != ctGilu_1 && cabinet != ctUnknown),
                                      ID_DISPLAY_STATUS, ID_DISPLAY_STATUS_FOOTER, &Operate, kStationIdb,
                                      kStationIdb, kPopupEntry, kDisplayPopup);
}

void CDisplayStatusOperation::Operate(CBaseObject* object)
{
    OperateDisplay(kStatusDisplay, object);
}

// ---- SFP information ----

void CDisplaySfpInfoOperation::InitOperations()
{
    // All three unit classes get the same ids, masks and callback, so the object passed in is the
    // one thing that tells the callback which unit was chosen.
    CDUG_Obj::AddOperFunc(ID_DISPLAY_SFP_INFORMATION, ID_DISPLAY_SFP_INFORMATION_FOOTER, &Operate,
                          kStationIdb, kStationIdb, kPopupEntry, kDisplayPopup);
    CRUS_Obj::AddOperFunc(ID_DISPLAY_SFP_INFORMATION, ID_DISPLAY_SFP_INFORMATION_FOOTER, &Operate,
                          kStationIdb, kStationIdb, kPopupEntry, kDisplayPopup);
    CREG_Obj::AddOperFunc(ID_DISPLAY_SFP_INFORMATION, ID_DISPLAY_SFP_INFORMATION_FOOTER, &Operate,
                          kStationIdb, kStationIdb, kPopupEntry, kDisplayPopup);
}

void CDisplaySfpInfoOperation::Operate(CBaseObject* object)
{
    OperateDisplay(kSfpDisplay, object);
}

// ---- Software information ----

UINT CDisplaySW_InformationOperation::EntryMask()
{
    // The wider mask needs everything at once: an object manager, a connected terminal, a station
    // and its kcSoftwareOnRequest capability. If one is missing the answer is kStationIdb. The
    // order of the tests also keeps the station from being asked while the terminal is not
    // connected.
    CObjectManager* const objects = CObjectManager::Get();
    CVelk_Obj* const terminal = objects != nullptr ? objects->GetVelk_Obj() : nullptr;
    CKolm_Obj* const station = CKolm_Obj::Get();
    const bool connected = terminal != nullptr && terminal->IsConnected();
    const bool onRequest =
        connected && station != nullptr && station->GetKolm_Capabilities(kcSoftwareOnRequest) != 0;
    (void)facade::NoErrorPending();
    return onRequest ? kAnyConnected : kStationIdb;
}

void CDisplaySW_InformationOperation::InitOperations()
{
    // One mask is worked out for all three entries, so they agree. It is fixed at this moment:
    // connecting later changes the entries only when this method runs again.
    const UINT mask = EntryMask();
    RegisterOperFunc<CKolm_Obj>(true, ID_DISPLAY_SOFTWARE_INFORMATION, ID_DISPLAY_SOFTWARE_INFORMATION_FOOTER,
                                &OperateOnKolm, mask, 0, kPopupEntry, kDisplayPopup);
    RegisterOperFunc<CKolm_MicroObj>(true, ID_DISPLAY_SOFTWARE_INFORMATION,
                                     ID_DISPLAY_SOFTWARE_INFORMATION_FOOTER, &OperateOnKolm_Micro, mask, 1,
                                     mask, kPopupEntry, kDisplayPopup);
    RegisterOperFunc<CKolm_Obj>(true, ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG,
                                ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG_FOOTER, &Operate, mask, 0, 4,
                                kDisplayPopup);
}

// Selector 0 here and 2 for a micro station pick the report within the same kind. The kind has no
// bindAgain, so the selector counts only when a new window is made; an open one keeps what it was
// bound with.
void CDisplaySW_InformationOperation::OperateOnKolm(CBaseObject* object)
{
    OperateDisplay(kSoftwareDisplay, object, 0);
}

// The view reads the software of a micro-station cabinet.
void CDisplaySW_InformationOperation::OperateOnKolm_Micro(CBaseObject* object)
{
    OperateDisplay(kSoftwareDisplay, object, 2);
}

void CDisplaySW_InformationOperation::Operate(CBaseObject*) {}

// ---- TEI ----

void CDisplayTEI_Operation::InitOperations()
{
    CKolm_Obj::AddOperFunc(ID_DISPLAY_TEI_VALUES, ID_DISPLAY_TEI_VALUES_FOOTER, &Operate, kAnyWithIdb, 0,
                           kPopupEntry, kDisplayPopup);
}

void CDisplayTEI_Operation::Operate(CBaseObject* object)
{
    // A null object needs no test in these short callbacks, since OperateDisplay returns at once
    // for it.
    OperateDisplay(kTeiDisplay, object);
}

// ---- TNOM ----

bool CDisplayTNOM_Operation::Offered()
{
    // Both the IDB and the application are required; without either the entry is not offered.
    CIDB_Obj* const idb = CIDB_Obj::Get();
    CApp* const app = CObjectManager::GetApp();
    CObjectManager* const objects = CObjectManager::Get();
    if (idb == nullptr || app == nullptr)
        return false;
    const int revision = int(idb->GetStructRev());
    int ipFlag = 0;
    // A missing terminal, or one without an IDB, is no obstacle: the flag stays 0 and the
    // structure revision alone decides.
    CVelk_Obj* const terminal = objects != nullptr ? objects->GetVelk_Obj() : nullptr;
    if (terminal != nullptr && terminal->HasIDB())
    {
        int enabled = 0;
        // A query that fails leaves the flag at 0, the same as IP being off.
        if (app->IsIPEnabled(enabled) == srOK)
            ipFlag = enabled != 0 ? 1 : 0;
        // From revision 168 on, a nonzero equipment type also sets the flag. This step can only
        // set it, so IP found enabled above stays enabled whatever the equipment.
        if (revision >= 168)
        {
            Qorv_EquipmentType qorv{};
            if (app->GetQorv_Equipment(qorv) == srOK && int(qorv) != 0)
                ipFlag = 1;
        }
    }
    (void)facade::NoErrorPending();
    // Revision 13 is refused in any case, and revision 14 is accepted while the flag is 0.
    // Revision 170 with IP off but equipment type 2 has the flag at 1 and is refused.
    return revision >= 14 && ipFlag == 0;
}

void CDisplayTNOM_Operation::InitOperations()
{
    // Offered is asked here and not when the menu opens, so the entry keeps this answer until the
    // next registration.
    RegisterOperFunc<CKolm_Obj>(Offered(), ID_DISPLAY_TNOM_VALUES, ID_DISPLAY_TNOM_VALUES_FOOTER, &Operate,
                                kAnyWithIdb, 0, kPopupEntry, kDisplayPopup);
}

void CDisplayTNOM_Operation::Operate(CBaseObject* object)
{
    OperateDisplay(kTnomDisplay, object);
}

// ---- Hub position ----

void CDisplayHubPostion_Operation::InitOperations()
{
    // Offered while an IDB is loaded, as the TEI values are: no rule of its own is known.
    RegisterOperFunc<CKolm_Obj>(true, ID_DISPLAY_HUB_POSITION, ID_DISPLAY_HUB_POSITION_FOOTER, &Operate,
                                kAnyWithIdb, 0, kPopupEntry, kDisplayPopup);
}

// Depends on a view class installed for kind 20; without one, Construct stores an error and no
// window opens.
void CDisplayHubPostion_Operation::Operate(CBaseObject* object)
{
    OperateDisplay(kHubPositionDisplay, object);
}
