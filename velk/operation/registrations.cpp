#include "velk/operation/registrations.h"

#include "velk/operation/display/compare_hw_and_idb_operation.h"
#include "velk/operation/display/display_battery_backup_time_test_parameters_operation.h"
#include "velk/operation/display/display_battery_backup_time_test_result_operation.h"
#include "velk/operation/display/display_battery_test_parameters_operation.h"
#include "velk/operation/display/display_battery_test_result_operation.h"
#include "velk/operation/display/display_cable_list_operation.h"
#include "velk/operation/display/display_detected_hw_info_operation.h"
#include "velk/operation/display/display_inventory_list_operation.h"
#include "velk/operation/display/display_kolm_log_operation.h"
#include "velk/operation/display/display_kolm_sw_download_operation.h"
#include "velk/operation/display/display_pq_status_operation.h"
#include "velk/operation/display/display_site_data_operation.h"
#include "velk/operation/display/object_display_operations.h"
#include "velk/operation/display/station_monitor_display_operations.h"
#include "velk/operation/field_config/field_config_operations.h"
#include "velk/operation/idb/create_idb_operations.h"
#include "velk/operation/idb/install_idb_operation.h"
#include "velk/operation/idb/open_save_operations.h"
#include "velk/operation/idb/read_idb_operation.h"
#include "velk/operation/idb/site_data_export_operation.h"
#include "velk/operation/link/connect_operations.h"
#include "velk/operation/get_info.h"
#include "velk/operation/maintenance/reset_operation.h"
#include "velk/operation/quil_wizard_operation.h"
#include "velk/operation/unit_define_registrations.h"
#include "velk/operation/unzip_operation.h"
#include "velk/operation/zip_operation.h"

#include <string_view>

namespace operation
{
namespace
{

using A = Argument;
using W = When;

constexpr void (*kCompareHW_AndIDB)(int) = &CCompareHW_AndIDB_Operation::InitOperations;
constexpr void (*kReset)(int) = &CResetOperation::InitOperations;
constexpr void (*kInfo)(int) = &CDisplayInfoOperation::InitOperations;
constexpr void (*kFaultyRU)(int) = &CDisplayFaultyRU_Operation::InitOperations;
constexpr void (*kStatus)(int) = &CDisplayStatusOperation::InitOperations;
constexpr void (*kStatusTRU)(int) = &CDisplayStatusOperation::InitTRU_Operations;
constexpr void (*kSfp)(int) = &CDisplaySfpInfoOperation::InitOperations;
constexpr void (*kTei)(int) = &CDisplayTEI_Operation::InitOperations;
constexpr void (*kSoftware)(int) = &CDisplaySW_InformationOperation::InitOperations;
constexpr void (*kTnom)(int) = &CDisplayTNOM_Operation::InitOperations;
constexpr void (*kHubPosition)(int) = &CDisplayHubPostion_Operation::InitOperations;
constexpr void (*kCableList)(int) = &CDisplayCableListOperation::InitOperations;
constexpr void (*kInventoryList)(int) = &CDisplayInventoryListOperation::InitOperations;
constexpr void (*kSiteData)(int) = &CDisplaySiteSpecificDataOperation::InitOperations;
constexpr void (*kDetectedHW)(int) = &CDisplayDetectedHW_InfoOperation::InitOperations;
constexpr void (*kPagingQueue)(int) = &CDisplayPQ_StatusOperation::InitOperations;
constexpr void (*kSwDownload)(int) = &CDisplayKolm_SW_DownloadOperation::InitOperations;
constexpr void (*kBatteryParameters)(int) = &CDisplayBatteryBackupTimeTestParametersOperation::InitOperations;
constexpr void (*kBatteryResult)(int) = &CDisplayBatteryBackupTimeTestResultOperation::InitOperations;
constexpr void (*kKolmLog)(int) = &CDisplayKolm_LogOperation::InitOperations;
constexpr void (*kBatteryTestResult)(int) = &CDisplayBatteryTestResultOperation::InitOperations;
constexpr void (*kBatteryTestParameters)(int) = &CDisplayBatteryTestParametersOperation::InitOperations;
constexpr void (*kTRXC_HW_Allocation)(int) = &CDisplayTRXC_HW_AllocationOperation::InitOperations;
constexpr void (*kMCTR_Configuration)(int) = &CDisplayMCTR_ConfigurationOperation::InitOperations;
constexpr void (*kCC_Configuration)(int) = &CDisplayCC_ConfigurationOperation::InitOperations;
constexpr void (*kALD_Status)(int) = &CDisplayALD_StatusOperation::InitOperations;

// Not const: the classes above this library bind their rows at start-up.
Registrant kConstruction[] = {
    {"CCompareHW_AndIDB_Operation", W::kAlways, A::kNone, kCompareHW_AndIDB},
    {"CDisplayDetectedHW_InfoOperation", W::kAlways, A::kNone, kDetectedHW},
    {"CLoadFlashCardDialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayInfoOperation", W::kAlways, A::kNone, kInfo},
    {"CDisplayFaultyRU_Operation", W::kAlways, A::kNone, kFaultyRU},
    {"CDisplayStatusOperation", W::kAlways, A::kNone, kStatus},
    {"CDisplaySfpInfoOperation", W::kAlways, A::kNone, kSfp},
    {"CDisplayPQ_StatusOperation", W::kAlways, A::kNone, kPagingQueue},
    {"CDisplayCableListOperation", W::kAlways, A::kNone, kCableList},
    {"CDisplayInventoryListOperation", W::kAlways, A::kNone, kInventoryList},
    {"CDisplayRX_TX_AntennaMappingOperation", W::kAlways, A::kNone, nullptr},
    {"CDisplayTEI_Operation", W::kAlways, A::kNone, kTei},
    {"CDisplaySW_InformationOperation", W::kAlways, A::kNone, kSoftware},
    {"CMonitorSelectionDialog", W::kAlways, A::kNone, nullptr},
    {"CMonitorSetupDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineHW_Dialog", W::kAlways, A::kNone, &CDefineHW_Dialog::InitOperations},
    {"CDefineAlarmInletsDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineTMA_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDefineTEI_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDefineLossDialog", W::kAlways, A::kNone, nullptr},
    {"CGetInfo", W::kAlways, A::kNone, &CGetInfo::InitOperations},
    // The link operations.
    {"CConnectKolm_Operation", W::kAlways, A::kZero, &CConnectKolm_Operation::InitOperations},
    {"CDisconnectKolm_Operation", W::kAlways, A::kZero, &CDisconnectKolm_Operation::InitOperations},
    {"CConnectVelk_Link", W::kProductionNotIp, A::kOne, &CConnectVelk_Link::InitOperations},
    {"CDisconnectVelk_Link", W::kProductionNotIp, A::kOne, &CDisconnectVelk_Link::InitOperations},
    {"CResetOperation", W::kAlways, A::kNone, kReset},
    {"CChangeMaintenanceModeDialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayKolm_LogOperation", W::kAlways, A::kNone, kKolmLog},
    {"CReadIDB_Operation", W::kAlways, A::kNone, &CReadIDB_Operation::InitOperations},
    {"CInstallIDB_Operation", W::kAlways, A::kNone, &CInstallIDB_Operation::InitOperations},
    {"COpenIDB_Operation", W::kAlways, A::kNone, &COpenIDB_Operation::InitOperations},
    {"CSaveIDB_Operation", W::kAlways, A::kNone, &CSaveIDB_Operation::InitOperations},
    {"CSetSSQIU_Dialog", W::kAlways, A::kNone, nullptr},
    {"CSetMeasReportDialog", W::kAlways, A::kNone, nullptr},
    {"CCalibrateOscillatorDialog", W::kAlways, A::kNone, nullptr},
    {"CChangeBatteryDialog", W::kAlways, A::kNone, nullptr},
    {"CCheckBatteryBackupTimeDialog", W::kAlways, A::kNone, nullptr},
    {"CZip_Operation", W::kAlways, A::kNone, &CZip_Operation::InitOperations},
    {"CUnzip_Operation", W::kAlways, A::kNone, &CUnzip_Operation::InitOperations},
    {"CQuil_wizard_operation", W::kAlways, A::kNone, &CQuil_wizard_operation::InitOperations},
    // Create IDB: an entry of the "Create IDB" popup in Production Mode, else a plain entry.
    {"CCreateIDB_StandardOperation", W::kAlways, A::kProductionFlag,
     &CCreateIDB_StandardOperation::InitOperations},
    {"CCreateIDB_ExpertOperation", W::kProduction, A::kOne, &CCreateIDB_ExpertOperation::InitOperations},
    {"CSetPhysPos", W::kProduction, A::kNone, nullptr},
    {"COpenFieldConfigOperation", W::kAlways, A::kNone, &COpenFieldConfigOperation::InitOperations},
    {"CSaveFieldConfigOperation", W::kAlways, A::kNone, &CSaveFieldConfigOperation::InitOperations},
    {"CDisplayAttachedDocumentOperation", W::kFieldTechDir, A::kNone,
     &CDisplayAttachedDocumentOperation::InitOperations},
    {"CAttachDocumentOperation", W::kFieldTechDir, A::kNone, &CAttachDocumentOperation::InitOperations},
    {"CDisplaySiteSpecificDataOperation", W::kAlways, A::kNone, kSiteData},
    {"CExportSiteSpecificDataOperation", W::kAlways, A::kNone,
     &CExportSiteSpecificDataOperation::InitOperations},
    {"CImportSiteSpecificDataDialog", W::kAlways, A::kNone, nullptr},
};

Registrant kUpdate[] = {
    {"CDefinePresentRUs_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDefinePCM_Dialog", W::kAlways, A::kNone, nullptr},
    {"CCompareHW_AndIDB_Operation", W::kAlways, A::kNone, kCompareHW_AndIDB},
    {"CChangeMaintenanceModeDialog", W::kAlways, A::kNone, nullptr},
    {"CClearTechnicianPresentOperation", W::kAlways, A::kNone, nullptr},
    {"CDisplayBatteryLogOperation", W::kAlways, A::kNone, nullptr},
    {"CDisplayKolm_LogOperation", W::kAlways, A::kNone, kKolmLog},
    {"CDisplayDetectedHW_InfoOperation", W::kAlways, A::kNone, kDetectedHW},
    {"CDisplayKolm_SW_DownloadOperation", W::kAlways, A::kNone, kSwDownload},
    {"CDisplaySW_InformationOperation", W::kAlways, A::kNone, kSoftware},
    {"CDisplayStatusOperation::InitTRU_Operations", W::kAlways, A::kNone, kStatusTRU},
    {"CDefineVSWR_LimitsDialog", W::kAlways, A::kNone, nullptr},
    {"CSetCDU_PowerSupervisionDialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayAttachedDocumentOperation", W::kAlways, A::kNone,
     &CDisplayAttachedDocumentOperation::InitOperations},
    {"CAttachDocumentOperation", W::kAlways, A::kNone, &CAttachDocumentOperation::InitOperations},
    {"CResetOperation", W::kAlways, A::kNone, kReset},
    {"CDefineTNOM_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayTNOM_Operation", W::kAlways, A::kNone, kTnom},
    {"CDisplayALDData_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDefineALDDataOperations", W::kAlways, A::kNone, nullptr},
    {"CDefineTF_CompensationDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineTF_HoldoverModeDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineDelayDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineESBDelayDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineClimateDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineALDSystemSetup_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDefineKolm_IdentityDialog", W::kAlways, A::kNone, nullptr},
    {"CMonitorSetupDialog::InitDXU_Operations", W::kAlways, A::kNone, nullptr},
    {"CMonitorSetupDialog::InitTRU_Operations", W::kAlways, A::kNone, nullptr},
    {"CMonitorSetupDialog::InitALNA_Operations", W::kAlways, A::kNone, nullptr},
    {"CDefineLossDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineBatteryParametersDialog", W::kAlways, A::kNone, nullptr},
    {"CChangeBatteryDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineExtendedCabinetCapabilities", W::kAlways, A::kNone, nullptr},
    {"CDefineBatteryBackupTimeTestDialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayBatteryBackupTimeTestParametersOperation", W::kAlways, A::kNone, kBatteryParameters},
    {"CDisplayBatteryBackupTimeTestResultOperation", W::kAlways, A::kNone, kBatteryResult},
    {"CDefineBatteryTestParameters", W::kAlways, A::kNone, nullptr},
    {"CDisplayBatteryTestResultOperation", W::kAlways, A::kNone, kBatteryTestResult},
    {"CDisplayBatteryTestParametersOperation", W::kAlways, A::kNone, kBatteryTestParameters},
    {"CCheckBatteryBackupTimeDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineGPS_Dialog", W::kAlways, A::kNone, nullptr},
    {"CDefineAntennaSupervisionDialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayTRXC_HW_AllocationOperation", W::kAlways, A::kNone, kTRXC_HW_Allocation},
    {"CDisplayMCTR_ConfigurationOperation", W::kAlways, A::kNone, kMCTR_Configuration},
    {"CDisplayCC_ConfigurationOperation", W::kAlways, A::kNone, kCC_Configuration},
    {"CDisplayRXPathImbalanceOperation", W::kAlways, A::kNone, nullptr},
    // The link operations again: Production Mode is read anew, so a change takes effect here.
    {"CConnectKolm_Operation", W::kAlways, A::kZero, &CConnectKolm_Operation::InitOperations},
    {"CDisconnectKolm_Operation", W::kAlways, A::kZero, &CDisconnectKolm_Operation::InitOperations},
    {"CConnectVelk_Link", W::kProductionNotIp, A::kOne, &CConnectVelk_Link::InitOperations},
    {"CDisconnectVelk_Link", W::kProductionNotIp, A::kOne, &CDisconnectVelk_Link::InitOperations},
    {"CDefineHW_Dialog::InitOperations2", W::kAlways, A::kNone, nullptr},
    {"CDefinePowerAndBatteryDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineCPRIDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineMCTRDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineNodeParametersDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineCabinetLayoutDialog", W::kAlways, A::kNone, nullptr},
    {"CDisplayHubPostion_Operation", W::kAlways, A::kNone, kHubPosition},
    {"CStartBatteryTestOnDemandDialog", W::kAlways, A::kNone, nullptr},
    {"CStopBatteryTestOnDemandOperation", W::kAlways, A::kNone, nullptr},
    {"CSetKolm_PasswordWizardDialog", W::kTerminalIp, A::kNone, nullptr},
    {"CDisplayALD_StatusOperation", W::kAlways, A::kNone, kALD_Status},
    {"CDefineECMandEfuseDialog", W::kAlways, A::kNone, nullptr},
    {"CDefineMSMMCPRIBaseSynch_Dialog", W::kAlways, A::kNone, nullptr},
    {"CSet_SU_Admin_State_Dialog", W::kAlways, A::kNone, nullptr},
};

bool Holds(When when, const RegistrationFacts& facts)
{
    switch (when)
    {
    case When::kAlways:
        return true;
    case When::kProductionNotIp:
        return facts.production && facts.terminalType != 2;
    case When::kProduction:
        return facts.production;
    case When::kFieldTechDir:
        return facts.fieldTechDirValid;
    case When::kTerminalIp:
        return facts.terminalType == 2;
    }
    return false;
}

int ArgumentOf(Argument argument, const RegistrationFacts& facts)
{
    switch (argument)
    {
    case Argument::kOne:
        return 1;
    case Argument::kProductionFlag:
        return facts.production ? 1 : 0;
    case Argument::kNone:
    case Argument::kZero:
        return 0;
    }
    return 0;
}

} // namespace

std::span<const Registrant> ConstructionRegistrants()
{
    return kConstruction;
}

std::span<const Registrant> UpdateRegistrants()
{
    return kUpdate;
}

bool BindRegistrant(const char* rowName, InitFunc init)
{
    bool bound = false;
    for (std::span<Registrant> table : {std::span<Registrant>(kConstruction), std::span<Registrant>(kUpdate)})
        for (Registrant& row : table)
            if (std::string_view(row.className) == rowName)
            {
                row.init = init;
                bound = true;
            }
    return bound;
}

void WalkRegistrants(std::span<const Registrant> table, const RegistrationFacts& facts,
                     const std::function<void(const Registrant&, int argument)>& visit)
{
    for (const Registrant& row : table)
        if (Holds(row.when, facts))
            visit(row, ArgumentOf(row.argument, facts));
}

} // namespace operation
