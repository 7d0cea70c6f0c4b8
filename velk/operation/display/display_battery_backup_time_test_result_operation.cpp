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

// The cabinet types whose ECU runs the test, and those whose DXU does.
constexpr int kEcuCabinets[] = {1, 2, 3, 4};
constexpr int kDxuCabinets[] = {9, 11, 13, 14, 18, 19, 36, 37, 39, 40, 43, 44, 45, 46};

const display_operation::DisplayKind kResultDisplay{.kind = 14,
                                                    .viewClass = "CDisplayBatteryBackupTimeTestResultView",
                                                    .title = "Battery Backup Time Test Result for %s"};

bool Holds(const auto& types, int type)
{
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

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
    const bool onEcu = Holds(kEcuCabinets, type);
    RegisterOperFunc<CECU_Obj>(onEcu, ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT,
                               ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT_FOOTER, &OperateECU, kStationIdb,
                               kStationIdb, 2, 5);
    RegisterOperFunc<CDXU_Obj>(
        !onEcu && Holds(kDxuCabinets, type), ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT,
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
