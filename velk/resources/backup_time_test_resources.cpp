/*
 * Holds the constant layout of a modal dialog with a tab control and of the four pages that stand
 * inside it, and hands it out through one function. The style constants go into the rows of one
 * control array for each form, and kDialogs ties those arrays to the forms' ids, styles and sizes.
 * No field is filled and no button answered here; that is left to the code that uses the ids.
 */
#include "velk/resources/backup_time_test_resources.h"

#include "velk/resources/define_dialog_resources.h"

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
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kReadOnly = kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// DTS_TIMEFORMAT makes the picker hold a time instead of a date, and DTS_UPDOWN gives it arrows in
// place of a drop-down calendar.
constexpr DWORD kTimePicker = kChild | WS_TABSTOP | DTS_UPDOWN | DTS_TIMEFORMAT;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// Without WS_VISIBLE a page stays hidden until it is shown, so the pages do not cover one another.
// DS_CONTROL lets the Tab key walk from the dialog into the page's controls.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;

// The pages fill the tab's display area, which sizes them; their Reset stands bottom right.
constexpr short kPageWidth = 240;
constexpr short kPageHeight = 126;
// Reset is 50 by 14 units: 183 + 50 = 233 leaves 7 to the right edge of a page, and 106 + 14 = 120
// leaves 6 below it. A change of the page size must move both values along.
constexpr short kResetX = 183;
constexpr short kResetY = 106;

const DialogControl kDialogControls[] = {
    {IDC_BACKUP_TIME_TEST_TAB, ControlKind::kTabControl, "", kChild | WS_TABSTOP, 7, 7, 246, 146},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 146, 160, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 203, 160, 50, 14},
};

// WS_GROUP on Yes opens the radio group and WS_GROUP on Reset ends it, so choosing Yes or No
// clears just the other. The group follows the order of the rows, so new controls belong outside
// that run.
const DialogControl kEnableDisableControls[] = {
    {IDC_BT_ENABLE_LABEL, ControlKind::kStatic, "Enable test:", kLabel, 10, 14, 70, 8},
    {IDC_BT_ENABLE_YES, ControlKind::kButton, "Yes", kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 90,
     13, 40, 10},
    {IDC_BT_ENABLE_NO, ControlKind::kButton, "No", kChild | BS_AUTORADIOBUTTON, 135, 13, 40, 10},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush | WS_GROUP, kResetX, kResetY, 50, 14},
};

// The first picker lacks DTS_TIMEFORMAT and so takes the date, the second the time of day. The two
// edit fields have no ES_NUMBER, so the template does not hold them to digits.
const DialogControl kStartStopControls[] = {
    {IDC_BT_START_LABEL, ControlKind::kStatic, "Start at:", kLabel, 10, 14, 75, 8},
    {IDC_BT_FIRST_DATE, ControlKind::kDateTimePicker, "", kChild | WS_TABSTOP, 90, 12, 70, 14},
    {IDC_BT_TEST_TIME, ControlKind::kDateTimePicker, "", kTimePicker, 165, 12, 45, 14},
    {IDC_BT_INTERVAL_LABEL, ControlKind::kStatic, "Test Interval(days):", kLabel, 10, 36, 75, 8},
    {IDC_BT_INTERVAL, ControlKind::kEdit, "", kEdit, 90, 34, 40, 12},
    {IDC_BT_STOP_VOLTAGE_LABEL, ControlKind::kStatic, "Stop At Voltage (V):", kLabel, 10, 56, 75, 8},
    {IDC_BT_STOP_VOLTAGE, ControlKind::kEdit, "", kEdit, 90, 54, 40, 12},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, kResetX, kResetY, 50, 14},
};

const DialogControl kExpectedControls[] = {
    {IDC_BT_CABINET0_LABEL, ControlKind::kStatic, "Cabinet 0 (hr. and min.):", kLabel, 10, 14, 95, 8},
    {IDC_BT_CABINET0_TIME, ControlKind::kDateTimePicker, "", kTimePicker, 110, 12, 45, 14},
    {IDC_BT_CABINET1_LABEL, ControlKind::kStatic, "Cabinet 1 (hr. and min.):", kLabel, 10, 36, 95, 8},
    {IDC_BT_CABINET1_TIME, ControlKind::kDateTimePicker, "", kTimePicker, 110, 34, 45, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, kResetX, kResetY, 50, 14},
};

const DialogControl kPreviousNextControls[] = {
    {IDC_BT_PREVIOUS_DATE_LABEL, ControlKind::kStatic, "Previous Test Date:", kLabel, 10, 14, 100, 8},
    {IDC_BT_PREVIOUS_DATE, ControlKind::kEdit, "", kReadOnly, 115, 12, 70, 12},
    {IDC_BT_PREVIOUS_RESULT_LABEL, ControlKind::kStatic, "Previous Test Result:", kLabel, 10, 32, 100, 8},
    {IDC_BT_PREVIOUS_RESULT, ControlKind::kEdit, "", kReadOnly, 115, 30, 70, 12},
    {IDC_BT_PREVIOUS_DURATION_LABEL, ControlKind::kStatic, "Previous Tested for (hr:min):", kLabel, 10, 50,
     100, 8},
    {IDC_BT_PREVIOUS_DURATION, ControlKind::kEdit, "", kReadOnly, 115, 48, 70, 12},
    {IDC_BT_NEXT_LABEL, ControlKind::kStatic, "Next Test:", kLabel, 10, 68, 100, 8},
    {IDC_BT_NEXT_DATE, ControlKind::kEdit, "", kReadOnly, 115, 66, 70, 12},
    {IDC_BT_NEXT_TIME, ControlKind::kEdit, "", kReadOnly, 190, 66, 35, 12},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, kResetX, kResetY, 50, 14},
};

// The pages carry no caption, so the tabs' titles have to come from the code that builds the tab
// control.
const DialogTemplate kDialogs[] = {
    {IDD_DEFINE_BATTERY_BACKUP_TIME_TEST, "Define Battery Backup Time Test Parameters", "MS Shell Dlg", 8,
     kModal, 260, 181, kDialogControls},
    {IDD_ENABLE_DISABLE_BACKUP_TIME_TEST, "", "MS Shell Dlg", 8, kPage, kPageWidth, kPageHeight,
     kEnableDisableControls},
    {IDD_START_STOP_BACKUP_TIME_TEST, "", "MS Shell Dlg", 8, kPage, kPageWidth, kPageHeight,
     kStartStopControls},
    {IDD_EXPECTED_BACKUP_TIME, "", "MS Shell Dlg", 8, kPage, kPageWidth, kPageHeight, kExpectedControls},
    {IDD_PREVIOUS_NEXT_TEST, "", "MS Shell Dlg", 8, kPage, kPageWidth, kPageHeight, kPreviousNextControls},
};

} // namespace

velk::ui::ResourceModule BackupTimeTestTables()
{
    return {"", kDialogs, {}, {}};
}

} // namespace velk::resources
