#include "velk/resources/result_view_resources.h"

#include "velk/resources/velk_resources.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kResultEdit = kChild | ES_MULTILINE | ES_READONLY | WS_BORDER | WS_TABSTOP;
// The details start hidden; the Show Details buttons bring them.
constexpr DWORD kDetailsEdit = WS_CHILD | ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDescriptionEdit =
    kChild | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;

// In resource order; the view lays them out anew for its size.
const DialogControl kCompareControls[] = {
    {IDC_HW_IDB_GROUP, ControlKind::kButton, "IDB and HW Comparison Status", kChild | BS_GROUPBOX, 7, 7, 180,
     92},
    {IDC_HW_IDB_RESULT, ControlKind::kEdit, "", kResultEdit, 12, 19, 170, 24},
    {IDC_HW_IDB_DETAILS_BUTTON, ControlKind::kButton, "Show Details...", kButton, 12, 49, 60, 14},
    {IDC_HW_IDB_DETAILS, ControlKind::kEdit, "", kDetailsEdit, 12, 69, 170, 24},
    {IDC_IDB_STATUS_GROUP, ControlKind::kButton, "IDB Status", kChild | BS_GROUPBOX, 7, 197, 180, 84},
    {IDC_IDB_TYPE_LABEL, ControlKind::kStatic, "IDB Type:", kChild | SS_LEFT, 12, 211, 40, 8},
    {IDC_IDB_TYPE, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 56,
     209, 126, 12},
    {IDC_IDB_CHECK_RESULT, ControlKind::kEdit, "", kResultEdit | WS_VSCROLL, 12, 227, 170, 48},
    {IDC_CAPABILITIES_GROUP, ControlKind::kButton, "IDB - Kolm SW Capabilities", kChild | BS_GROUPBOX, 7, 105,
     180, 86},
    {IDC_CAPABILITIES_RESULT, ControlKind::kEdit, "", kResultEdit, 12, 117, 170, 24},
    {IDC_CAPABILITIES_DETAILS_BUTTON, ControlKind::kButton, "Show Details...", kButton, 12, 147, 60, 14},
    {IDC_CAPABILITIES_DETAILS, ControlKind::kEdit, "", kDetailsEdit, 12, 167, 170, 18},
};

const DialogControl kFaultCodeControls[] = {
    {-1, ControlKind::kStatic, "MO faults:", kChild | SS_LEFT, 7, 5, 60, 8},
    {IDC_FAULT_REPORTS, ControlKind::kListBox, "",
     kChild | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 7, 15, 220, 40},
    {IDC_FAULT_DESCRIPTION_LABEL, ControlKind::kStatic, "Description:", kChild | SS_LEFT, 7, 60, 60, 8},
    {IDC_FAULT_DESCRIPTION, ControlKind::kEdit, "", kDescriptionEdit, 7, 70, 220, 40},
    {IDC_FAULT_ACTION_LABEL, ControlKind::kStatic, "Action:", kChild | SS_LEFT, 7, 115, 60, 8},
    {IDC_FAULT_ACTION, ControlKind::kEdit, "", kDescriptionEdit, 7, 125, 220, 30},
    {IDC_FAULT_RELATED_LABEL, ControlKind::kStatic, "Related faults:", kChild | SS_LEFT, 7, 160, 60, 8},
    {IDC_FAULT_RELATED, ControlKind::kEdit, "", kDescriptionEdit, 7, 170, 220, 30},
    {IDC_FAULT_STOP_MONITOR, ControlKind::kButton, "Stop Monitor", kButton, 65, 215, 50, 14},
    {IDC_FAULT_SHOW_SETUP, ControlKind::kButton, "Show Setup", kButton, 122, 215, 50, 14},
};

// Long lines wrap: no horizontal scrolling.
const DialogControl kMonitorControls[] = {
    {IDC_MONITOR_TEXT, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 4, 3, 101, 12},
    {IDC_MONITOR_STOP, ControlKind::kButton, "Stop Monitor", kButton, 3, 17, 50, 14},
    {IDC_MONITOR_SHOW_SETUP, ControlKind::kButton, "Show Setup", kButton, 55, 17, 50, 14},
};

const DialogControl kMonitorSetupControls[] = {
    {IDC_MONITOR_SETUP_LIST, ControlKind::kListBox, "",
     kChild | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 201, 61},
    {IDC_MONITOR_SETUP_CLOSE, ControlKind::kButton, "Close", kButton, 82, 80, 50, 14},
};

constexpr DWORD kOneLineText = kChild | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;

const DialogControl kSwDownloadControls[] = {
    {-1, ControlKind::kButton, "File package", kChild | BS_GROUPBOX, 7, 7, 140, 35},
    {-1, ControlKind::kStatic, "Download status:", kChild | SS_LEFT, 13, 16, 65, 10},
    {IDC_SW_DOWNLOAD_STATUS, ControlKind::kEdit, "", kOneLineText, 13, 26, 128, 12},
    {-1, ControlKind::kButton, "Current file", kChild | BS_GROUPBOX, 7, 43, 140, 58},
    {-1, ControlKind::kStatic, "Filename:", kChild | SS_LEFT, 13, 53, 71, 10},
    {IDC_SW_DOWNLOAD_FILE_NAME, ControlKind::kEdit, "", kOneLineText, 13, 63, 128, 12},
    {-1, ControlKind::kStatic, "Progress", kChild | SS_LEFT, 13, 77, 71, 10},
    {IDC_SW_DOWNLOAD_PROGRESS, ControlKind::kProgress, "Progress1", kChild | WS_BORDER | WS_DISABLED, 13, 85,
     128, 12},
    {-1, ControlKind::kStatic, "Downloaded files:", kChild | SS_LEFT, 7, 104, 76, 10},
    {IDC_SW_DOWNLOAD_FILES, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_HSCROLL |
         WS_VSCROLL | WS_TABSTOP,
     7, 114, 140, 70},
    {IDC_SW_DOWNLOAD_STOP, ControlKind::kButton, "Stop Monitor", kButton, 52, 189, 50, 14},
};

const DialogTemplate kForms[] = {
    {IDD_COMPARE_HW_IDB_FORM, "", "Microsoft Sans Serif", 8, WS_CHILD, 194, 305, kCompareControls},
    {IDD_FAULT_CODE_FORM, "", "MS Sans Serif", 8, WS_CHILD, 234, 237, kFaultCodeControls},
    {IDD_MONITOR_FORM, "", "MS Sans Serif", 8, WS_CHILD, 109, 39, kMonitorControls},
    // Its caption "Display Kolm Software Download" is never shown: the frame has its own.
    {IDD_KOLM_SW_DOWNLOAD_FORM, "Display Kolm Software Download", "MS Sans Serif", 8, WS_CHILD, 155, 210,
     kSwDownloadControls},
    {IDD_MONITOR_SETUP, "Setup", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 215, 101,
     kMonitorSetupControls},
};

} // namespace

velk::ui::ResourceModule ResultViewTables()
{
    return {"", kForms, {}, {}};
}

} // namespace velk::resources
