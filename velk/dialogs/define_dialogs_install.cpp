#include "velk/dialogs/define_dialogs_install.h"

#include "velk/dialogs/transmission/calibrate_oscillator.h"
#include "velk/dialogs/battery/change_battery_dialog.h"
#include "velk/dialogs/battery/check_battery_backup_time_dialog.h"
#include "velk/dialogs/transmission/define_cpri_dialog.h"
#include "velk/dialogs/transmission/define_msmm_cpri_base_synch_reference_parameters.h"
#include "velk/dialogs/node/define_node_parameters_dialog.h"
#include "velk/dialogs/transmission/define_ESB_delay_dialog.h"
#include "velk/dialogs/antenna/define_delay_dialog.h"
#include "velk/dialogs/transmission/define_gps_dialog.h"
#include "velk/dialogs/transmission/define_pcm_dialog.h"
#include "velk/dialogs/power/define_power_and_battery_dialog.h"
#include "velk/dialogs/climate/define_climate_dialog.h"
#include "velk/dialogs/battery/define_battery_backup_time_test_dialog.h"
#include "velk/dialogs/battery/define_battery_test_parameters.h"
#include "velk/dialogs/battery/define_battery_parameters_dialog.h"
#include "velk/dialogs/power/define_ecm_efuse_dialog.h"
#include "velk/dialogs/transmission/define_tei_dialog.h"
#include "velk/dialogs/transmission/define_tf_comp_dialog.h"
#include "velk/dialogs/transmission/define_tf_holdover_mode_dialog.h"
#include "velk/dialogs/transmission/define_tnom_dialog.h"
#include "velk/dialogs/antenna/define_loss_dialog.h"
#include "velk/dialogs/antenna/define_tma_dialog.h"
#include "velk/dialogs/antenna/define_vswr_limits_dialog.h"
#include "velk/dialogs/battery/display_battery_log_operation.h"
#include "velk/dialogs/battery/start_battery_test_on_demand_dialog.h"
#include "velk/dialogs/battery/stop_battery_test_on_demand_operation.h"
#include "velk/operation/registrations.h"

void InstallDefineDialogs()
{
    VELK_CHECK(operation::BindRegistrant(CDefineTEI_Dialog::kClassName, &CDefineTEI_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineNodeParametersDialog::kClassName,
                                         &CDefineNodeParametersDialog::InitOperations));
    VELK_CHECK(
        operation::BindRegistrant(CDefineDelayDialog::kClassName, &CDefineDelayDialog::InitOperations));
    VELK_CHECK(
        operation::BindRegistrant(CDefineESBDelayDialog::kClassName, &CDefineESBDelayDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineGPS_Dialog::kClassName, &CDefineGPS_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineTF_CompensationDialog::kClassName,
                                         &CDefineTF_CompensationDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineTF_HoldoverModeDialog::kClassName,
                                         &CDefineTF_HoldoverModeDialog::InitOperations));
    VELK_CHECK(
        operation::BindRegistrant(CDefineTNOM_Dialog::kClassName, &CDefineTNOM_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant("CDisplayBatteryLogOperation",
                                         &CDisplayBatteryLogOperation::InitOperations));
    VELK_CHECK(
        operation::BindRegistrant(CDefineClimateDialog::kClassName, &CDefineClimateDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineECMandEfuseDialog::kClassName,
                                         &CDefineECMandEfuseDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefinePCM_Dialog::kClassName, &CDefinePCM_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CCalibrateOscillatorDialog::kClassName,
                                         &CCalibrateOscillatorDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineCPRIDialog::kClassName, &CDefineCPRIDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineMSMMCPRIBaseSynch_Dialog::kClassName,
                                         &CDefineMSMMCPRIBaseSynch_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefinePowerAndBatteryDialog::kClassName,
                                         &CDefinePowerAndBatteryDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineBatteryBackupTimeTestDialog::kClassName,
                                         &CDefineBatteryBackupTimeTestDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineBatteryTestParameters::kClassName,
                                         &CDefineBatteryTestParameters::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CStartBatteryTestOnDemandDialog::kClassName,
                                         &CStartBatteryTestOnDemandDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CStopBatteryTestOnDemandOperation::kClassName,
                                         &CStopBatteryTestOnDemandOperation::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineBatteryParametersDialog::kClassName,
                                         &CDefineBatteryParametersDialog::InitOperations));
    VELK_CHECK(
        operation::BindRegistrant(CChangeBatteryDialog::kClassName, &CChangeBatteryDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CCheckBatteryBackupTimeDialog::kClassName,
                                         &CCheckBatteryBackupTimeDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineLossDialog::kClassName, &CDefineLossDialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineTMA_Dialog::kClassName, &CDefineTMA_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineVSWR_LimitsDialog::kClassName,
                                         &CDefineVSWR_LimitsDialog::InitOperations));
}
