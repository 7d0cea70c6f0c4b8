#include "velk/operation/display/display_battery_backup_time_test_result_operation.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <iterator>

using namespace velk::resources;

namespace
{

enum : UINT
{
    kStationIdb = 16,
};

const display_operation::DisplayKind kResultDisplay{.kind = 14,
                                                    .viewClass = "CDisplayBatteryBackupTimeTestResultView",
                                                    .title = "Battery Backup Time Test Result for %s"};

// The view reads the result of the unit's FuncType.
void OperateUnit(CRU_Obj* unit)
{
    if (unit == nullptr)
        return;
    const FuncType funcType = unit->GetFuncType();
    (void)facade::NoErrorPending();
    display_operation::OperateDisplay(kResultDisplay, unit, int(funcType));
}

} // namespace

void CDisplayBatteryBackupTimeTestResultOperation::InitOperations()
{
    const int type = int(MainCabinetType());
    const bool onEcu = IsIn(kBatteryTestEcuCabinets, type);
    RegisterOperFunc<CECU_Obj>(onEcu, ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT,
                               ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT_FOOTER, &OperateECU, kStationIdb,
                               kStationIdb, 2, 5);
    RegisterOperFunc<CDXU_Obj>(
        !onEcu && IsIn(kBatteryTestDxuCabinets, type), ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT,
        ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT_FOOTER, &OperateDXU, kStationIdb, kStationIdb, 2, 5);
}

void CDisplayBatteryBackupTimeTestResultOperation::OperateECU(CBaseObject* ecu)
{
    OperateUnit(dynamic_cast<CECU_Obj*>(ecu));
}

void CDisplayBatteryBackupTimeTestResultOperation::OperateDXU(CBaseObject* dxu)
{
    OperateUnit(dynamic_cast<CDXU_Obj*>(dxu));
}
