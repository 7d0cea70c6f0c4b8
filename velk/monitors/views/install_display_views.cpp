/*
 * Registers the listed view classes with the display operations and, by the same loop run with
 * null, takes them out again. Each class leads to its row in the family's table, which gives the
 * name and the kind to register under. The two monitor dialogs are installed and removed along
 * with the views.
 */
#include "velk/monitors/views/install_display_views.h"

#include "velk/monitors/views/display_ald_status_view.h"
#include "velk/monitors/views/display_battery_backup_time_test_parameters_view.h"
#include "velk/monitors/views/display_battery_backup_time_test_result_view.h"
#include "velk/monitors/views/display_battery_test_parameters_view.h"
#include "velk/monitors/views/display_battery_test_result_view.h"
#include "velk/monitors/views/display_cc_configuration_view.h"
#include "velk/monitors/views/display_detected_hw_info_view.h"
#include "velk/monitors/views/display_faulty_ru_view.h"
#include "velk/monitors/views/display_hub_position_view.h"
#include "velk/monitors/views/display_info_view.h"
#include "velk/monitors/views/display_kolm_sw_download_view.h"
#include "velk/monitors/views/display_mctr_configuration_view.h"
#include "velk/monitors/views/display_pq_status_view.h"
#include "velk/monitors/views/display_sfp_info_view.h"
#include "velk/monitors/views/display_status_view.h"
#include "velk/monitors/views/display_sw_information_view.h"
#include "velk/monitors/views/display_tei_view.h"
#include "velk/monitors/views/display_tnom_view.h"
#include "velk/monitors/views/display_trxc_hw_allocation_view.h"
#include "velk/monitors/views/display_view_engine.h"
#include "velk/monitors/views/monitor_selection_dialog.h"
#include "velk/monitors/views/monitor_setup_dialog.h"
#include "velk/operation/display/display_operation.h"

namespace
{

// Install runs over this list, not over the table, so a class is registered here only when it is
// listed, and each one listed needs a row of its own name in the table.
const velk::ui::CRuntimeClass* const kViewClasses[] = {
    RUNTIME_CLASS(CDisplayInfoView),
    RUNTIME_CLASS(CDisplaySfpInfoView),
    RUNTIME_CLASS(CDisplayTEI_View),
    RUNTIME_CLASS(CDisplayTNOM_View),
    RUNTIME_CLASS(CDisplayFaultyRU_View),
    RUNTIME_CLASS(CDisplayHubPosition_View),
    RUNTIME_CLASS(CDisplayBatteryBackupTimeTestParametersView),
    RUNTIME_CLASS(CDisplayBatteryBackupTimeTestResultView),
    RUNTIME_CLASS(CDisplayBatteryTestResultView),
    RUNTIME_CLASS(CDisplayBatteryTestParametersView),
    RUNTIME_CLASS(CDisplayStatusView),
    RUNTIME_CLASS(CDisplayPQ_StatusView),
    RUNTIME_CLASS(CDisplaySW_InformationView),
    RUNTIME_CLASS(CDisplayDetectedHW_InfoView),
    RUNTIME_CLASS(CDisplayTRXC_HW_AllocationView),
    RUNTIME_CLASS(CDisplayCC_ConfigurationView),
    RUNTIME_CLASS(CDisplayMCTR_ConfigurationView),
    RUNTIME_CLASS(CDisplayALD_StatusView),
    RUNTIME_CLASS(CDisplayKolm_SW_DownloadView),
};

} // namespace

std::span<const velk::ui::CRuntimeClass* const> DisplayViewClasses()
{
    return kViewClasses;
}

namespace
{

// Both directions share one loop and one condition, so removal clears exactly the names and kinds
// that installation filled.
void Install(bool install)
{
    for (const velk::ui::CRuntimeClass* viewClass : kViewClasses)
    {
        const DisplayViewRule& rule = DisplayViewRuleOf(viewClass);
        // Each class goes in under its name; the kind follows only where it is unambiguous. Kind
        // 22 leads to CDisplayALD_StatusView alone, while the four classes of kinds 13 and 14 are
        // registered by name only.
        SetNamedDisplayViewClass(rule.viewClass, install ? viewClass : nullptr);
        if (!SharesItsKind(rule))
            SetDisplayViewClass(rule.kind, install ? viewClass : nullptr);
    }
}

} // namespace

void InstallDisplayViews()
{
    Install(true);
    CMonitorSetupDialog::Install();
    CMonitorSelectionDialog::Install();
}

void RemoveDisplayViews()
{
    Install(false);
    CMonitorSetupDialog::Remove();
    CMonitorSelectionDialog::Remove();
}
