#include "velk/resources/monitor_dialog_resources.h"

#include "velk/resources/command_ids.h"

#include "platform/ui/tree_ctrl.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The labels, the check box and the buttons have no size of their own in the layout: these hold their
// texts, the buttons 50 x 14 as the program's other dialogs.
const DialogControl kMonitorSetupControls[] = {
    {IDC_MONITOR_PARAMETERS_LABEL, ControlKind::kStatic, "Parameters:", kChild | SS_LEFT, 16, 12, 60, 8},
    {IDC_MONITOR_PARAMETER_LIST, ControlKind::kListBox, "",
     kChild | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 16,
     24, 157, 54},
    {IDC_MONITOR_DESCRIPTION_LABEL, ControlKind::kStatic, "Description:", kChild | SS_LEFT, 186, 12, 60, 8},
    {IDC_MONITOR_DESCRIPTION, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 185, 24, 156, 54},
    {IDC_MONITOR_LOG_GROUP, ControlKind::kButton, "Monitor Log", kChild | BS_GROUPBOX, 16, 82, 326, 58},
    {IDC_MONITOR_LOG_TO_FILE, ControlKind::kButton, "Log to File:", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 29,
     105, 58, 12},
    {IDC_MONITOR_LOG_FILE_NAME, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 91,
     105, 159, 15},
    {IDC_MONITOR_BROWSE, ControlKind::kButton, "Browse ...", kChild | BS_PUSHBUTTON | WS_TABSTOP, 255, 105,
     50, 14},
    {IDC_MONITOR_START, ControlKind::kButton, "Start Monitor", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 121,
     149, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 187, 149, 50, 14},
};

constexpr DWORD kTree = kChild | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP |
                        TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;

// As above, the labels, the check box and the buttons sized to hold their texts; the arrows fit between
// the trees.
const DialogControl kMonitorSelectionControls[] = {
    {IDC_MONITOR_SELECTION_GROUP, ControlKind::kButton, "Monitor Selection", kChild | BS_GROUPBOX, 13, 7, 381,
     198},
    {IDC_AVAILABLE_MONITORS_LABEL, ControlKind::kStatic, "Available monitors:", kChild | SS_LEFT, 23, 18, 80,
     8},
    {IDC_MONITORS_TO_START_LABEL, ControlKind::kStatic, "Monitors to start:", kChild | SS_LEFT, 223, 17, 80,
     8},
    {IDC_AVAILABLE_MONITORS, ControlKind::kTreeView, "", kTree, 22, 30, 171, 120},
    {IDC_MONITORS_TO_START, ControlKind::kTreeView, "", kTree, 224, 30, 163, 120},
    {IDC_ADD_MONITOR, ControlKind::kButton, "--->", kChild | BS_PUSHBUTTON | WS_TABSTOP, 199, 41, 22, 14},
    {IDC_REMOVE_MONITOR, ControlKind::kButton, "<---", kChild | BS_PUSHBUTTON | WS_TABSTOP, 200, 103, 22, 14},
    {IDC_SELECTION_DESCRIPTION_LABEL, ControlKind::kStatic, "Monitor description:", kChild | SS_LEFT, 23, 157,
     80, 8},
    {IDC_SELECTION_DESCRIPTION, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 23, 167, 255, 34},
    {IDC_SELECTION_LOG_GROUP, ControlKind::kButton, "Monitor Log", kChild | BS_GROUPBOX, 13, 207, 381, 46},
    {IDC_MONITOR_LOG_TO_FILE, ControlKind::kButton, "Log to File:", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 21,
     225, 58, 12},
    {IDC_MONITOR_LOG_FILE_NAME, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 83,
     225, 136, 15},
    {IDC_MONITOR_BROWSE, ControlKind::kButton, "Browse ...", kChild | BS_PUSHBUTTON | WS_TABSTOP, 225, 225,
     50, 14},
    {IDOK, ControlKind::kButton, "Start monitor", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 138, 262, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 227, 262, 50, 14},
};

// The setup dialog's caption is set when it opens.
const DialogTemplate kMonitorDialogs[] = {
    {IDD_MONITOR_SETUP_DIALOG, "", "MS Sans Serif", 8, kModal, 359, 170, kMonitorSetupControls},
    {IDD_MONITOR_SELECTION_DIALOG, "Monitor", "MS Sans Serif", 8, kModal, 401, 285,
     kMonitorSelectionControls},
};

const velk::ui::StringResource kMonitorStrings[] = {
    {IDS_MONITOR_LOG_FILE_EXISTS,
     "Selected file exists!\r\nThe monitored information will be appended that file."},
    {IDS_MONITOR_NO_LOG_FILE_NAME, "No filename is given for log file.\r\n Monitor is not performed."},
    {IDS_MONITOR_NO_PARAMETER, "No parameter is selected.\r\n Monitor is not performed."},
    {IDS_INVALID_LOG_FILENAME, "Invalid log filename!"},
};

} // namespace

velk::ui::ResourceModule MonitorDialogTables()
{
    return {"", kMonitorDialogs, kMonitorStrings, {}};
}

} // namespace velk::resources
