#include "velk/resources/tools_dialog_resources.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kPathEdit = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const DialogControl kSetupControls[] = {
    {IDC_SERIAL_GROUP, ControlKind::kButton, "Serial Communication", kChild | BS_GROUPBOX, 18, 13, 217, 52},
    {IDC_COM_PORT_LABEL, ControlKind::kStatic, "COM Port Number:", kChild | SS_LEFT, 28, 29, 68, 11},
    {IDC_COM_PORT, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 127, 27,
     99, 63},
    {IDC_SPEED_LABEL, ControlKind::kStatic, "Increased Transmission Speed:", kChild | SS_LEFT, 28, 46, 100,
     8},
    {IDC_SPEED, ControlKind::kComboBox, "", kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 127, 43, 99, 37},
    {IDC_FIELD_GROUP, ControlKind::kButton, "Field Configuration settings", kChild | BS_GROUPBOX, 18, 76, 217,
     52},
    {-1, ControlKind::kStatic, "Field Configuration path:", kChild | SS_LEFT, 26, 92, 77, 8},
    {IDC_FIELD_PATH, ControlKind::kEdit, "", kPathEdit, 26, 103, 200, 12},
    // Shown in Production Mode only.
    {IDC_TRACE_LOG, ControlKind::kButton, "Enable Velk Trace log (restart required)",
     WS_CHILD | BS_AUTOCHECKBOX | WS_TABSTOP, 22, 205, 141, 10},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 68, 236, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 134, 236, 50, 14},
};

const DialogControl kRemoteSetupControls[] = {
    {IDC_FIELD_GROUP, ControlKind::kButton, "Field Configuration settings", kChild | BS_GROUPBOX, 18, 15, 217,
     63},
    {-1, ControlKind::kStatic, "Field Configuration path:", kChild | SS_LEFT, 27, 39, 77, 8},
    {IDC_FIELD_PATH, ControlKind::kEdit, "", kPathEdit, 26, 49, 200, 12},
    {IDC_CONNECTION_GROUP, ControlKind::kButton, "Connection Parameter settings", kChild | BS_GROUPBOX, 18,
     90, 217, 59},
    {-1, ControlKind::kStatic, "Connection Parameter directory path:", kChild | SS_LEFT, 27, 113, 118, 8},
    {IDC_CONNECTION_PATH, ControlKind::kEdit, "", kPathEdit, 25, 124, 200, 12},
    {IDC_TRACE_LOG, ControlKind::kButton, "Enable Velk Trace log (restart required)",
     WS_CHILD | BS_AUTOCHECKBOX | WS_TABSTOP, 27, 229, 141, 10},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 71, 252, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 137, 252, 50, 14},
};

const DialogControl kWizardControls[] = {
    {-1, ControlKind::kStatic, "Wizard:", kChild | SS_LEFT, 24, 14, 131, 11},
    {IDC_WIZARD_LIST, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 24, 25,
     163, 57},
    {IDC_WIZARD_TEXT, ControlKind::kEdit, "", kChild | ES_MULTILINE | ES_READONLY | WS_BORDER, 24, 46, 163,
     120},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | BS_CENTER | BS_VCENTER | WS_TABSTOP, 43,
     177, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 116, 176, 50, 14},
};

const DialogTemplate kDialogs[] = {
    {IDD_VELK_SETUP, "Options", "MS Sans Serif", 8, kDialog, 252, 258, kSetupControls},
    {IDD_REMOTE_VELK_SETUP, "Options", "MS Sans Serif", 8, kDialog, 254, 278, kRemoteSetupControls},
    {IDD_VELK_WIZARD, "Wizards", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 209, 207,
     kWizardControls},
};

const velk::ui::StringResource kStrings[] = {
    {IDS_OTHER_VELK_RUNNING,
     "More than one instance of the Velk product is running.\nPlease close all other Velk instances before "
     "running a wizard!\n\n(This includes any other Velk, Remote Velk or Remote Velk over IP running on this "
     "machine)"},
};

} // namespace

velk::ui::ResourceModule ToolsDialogTables()
{
    return {"", kDialogs, kStrings, {}};
}

} // namespace velk::resources
