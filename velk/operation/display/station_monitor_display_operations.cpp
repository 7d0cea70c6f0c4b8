#include "velk/operation/display/station_monitor_display_operations.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_instance.h"
#include "velk/resources/command_ids.h"

#include "kolm/kolm.h"

using namespace velk::resources;

namespace
{

using display_operation::DisplayKind;

// Nothing fixes these entries' masks elsewhere: connected, with the IDB read from the station.
enum : UINT
{
    kConnected = 16,
};
constexpr int kPopupEntry = 2;
constexpr int kDisplayPopup = 5;
constexpr int kMaxALD_Entries = 50;

const DisplayKind kTRXC_Display{.kind = 18, .title = "TRXC HW Allocation"};
const DisplayKind kCC_Display{.kind = 21, .title = "Combined Cell Configuration"};
const DisplayKind kMCTR_Display{.kind = 19, .title = "MCTR Configuration"};
const DisplayKind kALD_Display{.kind = 22, .title = "ALD Status"};

void Register(bool offered, UINT nameID, UINT footerID, void (*operate)(CBaseObject*))
{
    RegisterOperFunc<CKolm_Obj>(offered, nameID, footerID, operate, kConnected, kConnected, kPopupEntry,
                                kDisplayPopup);
}

// The IDB's application, when the terminal holds an IDB to ask: without one the IDB's queries raise.
CApp* IdbApp()
{
    CObjectManager* const objects = CObjectManager::Get();
    CVelk_Obj* const terminal = objects != nullptr ? objects->GetVelk_Obj() : nullptr;
    return terminal != nullptr && terminal->HasIDB() ? CObjectManager::GetApp() : nullptr;
}

} // namespace

bool IdbHoldsRadioUnits()
{
    CApp* const app = IdbApp();
    if (app == nullptr)
        return false;
    bool holds = false;
    for (const int selector : {3, 2})
    {
        CArray<FuncId, FuncId> units;
        if (app->GetFuncs(ftRUS, selector, units, CString()) == srOK && units.GetSize() > 0)
            holds = true;
    }
    (void)facade::NoErrorPending();
    return holds;
}

void CDisplayTRXC_HW_AllocationOperation::InitOperations()
{
    Register(IdbHoldsRadioUnits(), ID_DISPLAY_TRXC_HW_ALLOCATION, ID_DISPLAY_TRXC_HW_ALLOCATION_FOOTER,
             &Operate);
}

void CDisplayTRXC_HW_AllocationOperation::Operate(CBaseObject* station)
{
    display_operation::OperateDisplay(kTRXC_Display, station);
}

void CDisplayCC_ConfigurationOperation::InitOperations()
{
    Register(IdbHoldsRadioUnits(), ID_DISPLAY_COMBINED_CELL_CONFIGURATION,
             ID_DISPLAY_COMBINED_CELL_CONFIGURATION_FOOTER, &Operate);
}

void CDisplayCC_ConfigurationOperation::Operate(CBaseObject* station)
{
    display_operation::OperateDisplay(kCC_Display, station);
}

void CDisplayMCTR_ConfigurationOperation::InitOperations()
{
    Register(IdbHoldsRadioUnits(), ID_DISPLAY_MCTR_CONFIGURATION, ID_DISPLAY_MCTR_CONFIGURATION_FOOTER,
             &Operate);
}

void CDisplayMCTR_ConfigurationOperation::Operate(CBaseObject* station)
{
    display_operation::OperateDisplay(kMCTR_Display, station);
}

bool CDisplayALD_StatusOperation::Offered()
{
    CApp* const app = IdbApp();
    // An IDB of an older structure holds no ALD entries to count.
    if (app == nullptr || app->GetStructRev() < oms_kolm_struct_rev_39_0)
    {
        (void)facade::NoErrorPending();
        return false;
    }
    int entries = 0;
    const bool read = app->GetKolm_ALD_Entries(entries) == srOK;
    (void)facade::NoErrorPending();
    return read && entries >= 1 && entries <= kMaxALD_Entries;
}

void CDisplayALD_StatusOperation::InitOperations()
{
    Register(Offered(), ID_DISPLAY_ALD_STATUS, ID_DISPLAY_ALD_STATUS_FOOTER, &Operate);
}

void CDisplayALD_StatusOperation::Operate(CBaseObject* station)
{
    display_operation::OperateDisplay(kALD_Display, station);
}
