#include "velk/operation/display/display_battery_backup_time_test_parameters_operation.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_operation.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kAnyWithIdb = 26,
};

const display_operation::DisplayKind kParametersDisplay{.kind = 13,
                                                        .viewClass =
                                                            "CDisplayBatteryBackupTimeTestParametersView",
                                                        .title = "Battery Backup Time Test Parameters",
                                                        .hiddenWithoutUi = true};

} // namespace

bool CDisplayBatteryBackupTimeTestParametersOperation::Offered()
{
    CObjectManager* const objects = CObjectManager::Get();
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (objects == nullptr || idb == nullptr)
        return false;
    const int bfus = objects->GetNoOfRU(ftBFU);
    const int bdms = objects->GetNoOfRU(ftBDM);
    const int batteries = objects->GetNoOfRU(ftBATTERY);
    const int revision = int(idb->GetStructRev());
    (void)facade::NoErrorPending();
    return revision > 93 && (bfus > 0 || bdms > 0) && batteries > 0 &&
           GetKolm_Family(MainCabinetType()) != kfNewerSeries;
}

void CDisplayBatteryBackupTimeTestParametersOperation::InitOperations()
{
    RegisterOperFunc<CKolm_Obj>(Offered(), ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS,
                                ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER, &Operate, kAnyWithIdb,
                                0, 2, 5);
}

void CDisplayBatteryBackupTimeTestParametersOperation::Operate(CBaseObject* station)
{
    display_operation::OperateDisplay(kParametersDisplay, station);
}
