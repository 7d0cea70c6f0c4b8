/*
 * Keeps the family's fixed table of display view rows and answers three questions about it: all
 * the rows, the row of a class name, and whether a kind belongs to more than one row. The rows are
 * constants with static lifetime, so the span, the pointers and the references taken from them
 * hold for the whole run. Kinds 13 and 14 each stand in two rows, so a kind alone does not always
 * pick out a class, while the class names differ from row to row.
 */
#include "velk/monitors/views/display_view_rules.h"

#include "velk/resources/velk_resources.h"

#include <cstring>

namespace
{

using velk::resources::IDD_DISPLAY_FORM;
using velk::resources::IDD_KOLM_SW_DOWNLOAD_FORM;
using velk::resources::IDD_MONITOR_FORM;
using enum DisplayVariant;
using enum ProgressHold;

// In the order of the family's table.
constexpr DisplayViewRule kRules[] = {
    // class, kind, form, frame caption, single type, variant, progress caption, progress text, hold, keep
    {"CDisplayInfoView", 0, IDD_DISPLAY_FORM, "%s Info", true, kText, nullptr, nullptr, kNone, false},
    {"CDisplayMonitorView", 1, IDD_MONITOR_FORM, "", false, kReportMonitor, "Starting the monitors...", "",
     kNone, false},
    {"CDisplayStatusView", 2, IDD_DISPLAY_FORM, "%s Status", true, kStatusMonitor, "Display Status",
     "Collecting status information...", kBusy, true},
    {"CDisplaySfpInfoView", 3, IDD_DISPLAY_FORM, "%s SFP Information", true, kTextUnderProgress,
     "Display Sfp Info", "Collecting sfp information...", kBusy, true},
    {"CDisplaySW_InformationView", 4, IDD_DISPLAY_FORM, "%s Software Information", true, kReportMonitor,
     "Display Software Information", "Collecting software information...", kCapture, false},
    {"CDisplayTEI_View", 5, IDD_DISPLAY_FORM, "TEI Values", true, kText, nullptr, nullptr, kNone, false},
    {"CDisplayTNOM_View", 6, IDD_DISPLAY_FORM, "TNOM Values", true, kText, nullptr, nullptr, kNone, false},
    {"CDisplayPQ_StatusView", 9, IDD_DISPLAY_FORM, "%s PQ Status", true, kStatusMonitor,
     "Display Paging Queue status", "Collecting PQ status info...", kBusy, true},
    {"CDisplayFaultyRU_View", 10, IDD_DISPLAY_FORM, "Faulty RUs", true, kTextUnderProgress,
     "Display Faulty RUs", "Searching for faulty RUs ...", kBusyAndCapture, false},
    {"CDisplayDetectedHW_InfoView", 11, IDD_DISPLAY_FORM, "Detected HW Information", true, kTextUnderProgress,
     "Display Detected HW Information", "Collecting HW information...", kCapture, true},
    {"CDisplayBatteryBackupTimeTestParametersView", 13, IDD_DISPLAY_FORM,
     "Battery Backup Time Test Parameters", true, kText, nullptr, nullptr, kNone, false},
    {"CDisplayBatteryBackupTimeTestResultView", 14, IDD_DISPLAY_FORM,
     "Battery Backup Time Test Result for %s", true, kTextUnderProgress,
     "Display Battery Backup Time Test Result", "Collecting battery backup time test result...", kCapture,
     false},
    {"CDisplayKolm_SW_DownloadView", 16, IDD_KOLM_SW_DOWNLOAD_FORM, "Kolm Software Download", true,
     kReportMonitor, "Display Kolm Software Download", "Collecting Kolm software download status...",
     kCapture, false},
    {"CDisplayTRXC_HW_AllocationView", 18, IDD_DISPLAY_FORM, "TRXC HW Allocation", true, kReportMonitor,
     "Display TRXC HW Allocation", "Collecting information...", kBusy, true},
    {"CDisplayMCTR_ConfigurationView", 19, IDD_DISPLAY_FORM, "MCTR Configuration", true, kReportMonitor,
     "Display MCTR Configuration", "Collecting information...", kBusy, true},
    {"CDisplayHubPosition_View", 20, IDD_DISPLAY_FORM, "Hub Position", true, kText, nullptr, nullptr, kNone,
     false},
    {"CDisplayCC_ConfigurationView", 21, IDD_DISPLAY_FORM, "Combined Cell Configuration", true,
     kReportMonitor, "Display Combined Cell Configuration", "Collecting information...", kBusy, true},
    {"CDisplayBatteryTestResultView", 14, IDD_DISPLAY_FORM, "Battery Test Result for %s", true,
     kTextUnderProgress, "Display Battery Test Result", "Collecting battery test result...", kCapture, false},
    {"CDisplayBatteryTestParametersView", 13, IDD_DISPLAY_FORM, "Battery Test Parameters", true, kText,
     nullptr, nullptr, kNone, false},
    {"CDisplayALD_StatusView", 22, IDD_DISPLAY_FORM, "ALD Status", true, kReportMonitor, "Display ALD Status",
     "Fetching ALD Status...", kBusyAndCapture, true},
};

} // namespace

// The span refers to the table itself, not to a copy, so a row reached through it has the address
// that SharesItsKind compares.
std::span<const DisplayViewRule> DisplayViewRules()
{
    return kRules;
}

// Compares the names exactly, capitals included; `viewClass` must not be null, since strcmp reads
// it. With "CDisplayTEI_View" the first five rows differ and the sixth, of kind 5, is returned.
const DisplayViewRule* FindDisplayViewRule(const char* viewClass)
{
    for (const DisplayViewRule& rule : kRules)
        if (std::strcmp(rule.viewClass, viewClass) == 0)
            return &rule;
    return nullptr;
}

// `rule` must be a row of the table, not a copy: a row is told from the others by its address, and
// a copy would meet its own original as if it were a second class of the same kind.
bool SharesItsKind(const DisplayViewRule& rule)
{
    // For CDisplayBatteryTestResultView, kind 14, the loop meets
    // CDisplayBatteryBackupTimeTestResultView first and answers true; for CDisplayTEI_View, kind
    // 5, the one match is the row itself and the answer is false.
    for (const DisplayViewRule& other : kRules)
        if (other.kind == rule.kind && &other != &rule)
            return true;
    return false;
}
