/*
 * Holds the layout of two modal dialogs, one that runs a battery check and one for a battery
 * change, together with the messages that go with them. Controls are described row by row,
 * gathered into kDialogs, and returned with kStrings as one module. Several control ids have the
 * same numbers as in the backup-time test forms (6842 is the previous date in both), so a control
 * must be looked up through its own dialog.
 */
#include "velk/resources/battery_check_resources.h"

#include "velk/resources/command_ids.h"

#include "platform/ui/controls.h"
#include "platform/ui/date_time_ctrl.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_READONLY bars typing but leaves the field enabled, so it can still take the focus and have
// its text copied.
constexpr DWORD kReadOnly = kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kTimePicker = kChild | WS_TABSTOP | DTS_UPDOWN | DTS_TIMEFORMAT;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The group boxes are mere frames: what lies in one is decided by coordinates alone. The
// previous-test box runs from 44 to 44 + 62 = 106 and the next starts at 111, so a row added there
// must push down everything below it and raise the dialog's height of 217. Start Test has the id
// of OK and is the default button, so Enter starts the test.
const DialogControl kCheckControls[] = {
    {IDC_CB_EXPECTED_GROUP, ControlKind::kButton, "Expected Backup Time", kGroup, 7, 7, 236, 32},
    {IDC_CB_EXPECTED_LABEL, ControlKind::kStatic, "Cabinet 0 (hr. and min.):", kLabel, 15, 21, 95, 8},
    {IDC_CB_EXPECTED_TIME, ControlKind::kDateTimePicker, "", kTimePicker, 115, 19, 45, 14},
    {IDC_CB_PREVIOUS_GROUP, ControlKind::kButton, "Previous Test", kGroup, 7, 44, 236, 62},
    {IDC_CB_PREVIOUS_DATE_LABEL, ControlKind::kStatic, "Test Date:", kLabel, 15, 58, 95, 8},
    {IDC_CB_PREVIOUS_DATE, ControlKind::kEdit, "", kReadOnly, 115, 56, 70, 12},
    {IDC_CB_PREVIOUS_RESULT_LABEL, ControlKind::kStatic, "Test Result:", kLabel, 15, 73, 95, 8},
    {IDC_CB_PREVIOUS_RESULT, ControlKind::kEdit, "", kReadOnly, 115, 71, 70, 12},
    {IDC_CB_PREVIOUS_DURATION_LABEL, ControlKind::kStatic, "Tested for (hr:min):", kLabel, 15, 88, 95, 8},
    {IDC_CB_PREVIOUS_DURATION, ControlKind::kEdit, "", kReadOnly, 115, 86, 70, 12},
    {IDC_CB_RESULT_GROUP, ControlKind::kButton, "Test result", kGroup, 7, 111, 236, 78},
    {IDC_CB_LOG_TO_FILE, ControlKind::kButton, "Log to File:", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 15, 125,
     95, 10},
    {IDC_CB_LOG_PATH, ControlKind::kEdit, "", kEdit, 15, 139, 165, 12},
    {IDC_CB_BROWSE, ControlKind::kButton, "Browse...", kPush, 186, 138, 50, 14},
    {IDC_CB_VOLTAGE_LABEL, ControlKind::kStatic, "System voltage (V):", kLabel, 15, 158, 95, 8},
    {IDC_CB_VOLTAGE, ControlKind::kEdit, "", kReadOnly, 115, 156, 70, 12},
    {IDC_CB_ELAPSED_LABEL, ControlKind::kStatic, "Time (hr:min):", kLabel, 15, 173, 95, 8},
    {IDC_CB_ELAPSED, ControlKind::kEdit, "", kReadOnly, 115, 171, 70, 12},
    {IDC_CB_START, ControlKind::kButton, "Start Test", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 196, 55,
     14},
    {IDC_CB_STOP, ControlKind::kButton, "Stop Test", kPush, 67, 196, 55, 14},
    {IDC_CB_RESET, ControlKind::kButton, "Reset", kPush, 127, 196, 55, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 188, 196, 55, 14},
};

// The text is 36 units high, room for four lines of 8, because a message such as
// IDS_BATTERY_DISCONNECTED takes three with its blank line. Neither battery button has the id of
// OK or the default style, so the template makes neither the action of the Enter key.
const DialogControl kChangeControls[] = {
    {IDC_CHANGE_BATTERY_TEXT, ControlKind::kStatic, "Click to disconnect battery:", kLabel, 10, 10, 170, 36},
    {IDC_DISCONNECT_BATTERY, ControlKind::kButton, "Disconnect", kPush, 10, 52, 50, 14},
    {IDC_RECONNECT_BATTERY, ControlKind::kButton, "Reconnect", kPush, 70, 52, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 130, 52, 50, 14},
};

const DialogTemplate kDialogs[] = {
    {IDD_CHECK_BATTERY_BACKUP_TIME, "Check Battery Backup Time", "MS Shell Dlg", 8, kModal, 250, 217,
     kCheckControls},
    {IDD_CHANGE_BATTERY, "Change Battery", "MS Shell Dlg", 8, kModal, 190, 73, kChangeControls},
};

// Line breaks are written as \r\n, the form that Windows controls expect.
const velk::ui::StringResource kStrings[] = {
    {IDS_CLICK_TO_DISCONNECT_BATTERY, "Click to disconnect battery"},
    {IDS_BATTERY_DISCONNECTED, "Battery disconnected.\r\n\r\nReplace battery and click Reconnect"},
    {IDS_CHECK_BATTERY_COMPLETED, "Check Battery Backup Time Completed"},
    {IDS_CHECK_BATTERY_CANCELLED, "Check Battery Backup Time Test Cancelled"},
    {IDS_CHECK_BATTERY_FAILED, "Check Battery Backup Time Test Failed"},
};

} // namespace

velk::ui::ResourceModule BatteryCheckTables()
{
    // The third place takes the string table; both tables have static storage and stay valid after
    // the return.
    return {"", kDialogs, kStrings, {}};
}

} // namespace velk::resources
