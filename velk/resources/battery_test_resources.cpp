/*
 * Holds the layout of two modal dialogs, one that sets the parameters of a battery test and one
 * that starts a test on demand. The control arrays are gathered in kDialogs and returned as one
 * module without strings. The lists are empty in the templates, so the dialogs' code has to fill
 * them.
 */
#include "velk/resources/battery_test_resources.h"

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
constexpr DWORD kDefault = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
// ES_NUMBER stops the typing of anything but digits; it sets no range, so a percentage above 100
// can still be entered.
constexpr DWORD kNumber = kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP;
constexpr DWORD kEdit = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kTimePicker = kChild | WS_TABSTOP | DTS_UPDOWN | DTS_TIMEFORMAT;
// Unsorted: the months are kept in number order, which text order would break ("10" before "2").
constexpr DWORD kMonthList = kChild | LBS_NOTIFY | LBS_EXTENDEDSEL | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The month lists stand on either side of the two arrow buttons, with 11 units between (7 + 70 =
// 77 to 88, and 88 + 36 = 124 to 135). The arrows point the way a month moves, so swapping the
// lists would mean swapping the button ids too. The start day uses kEdit, so its label's 1..31 is
// not enforced by the template. The label with id -1 cannot be told apart by id.
const DialogControl kParametersControls[] = {
    {IDC_BTP_BACKUP_TIME_LABEL, ControlKind::kStatic, "Minimum Backup Time (minutes):", kLabel, 7, 10, 115,
     8},
    {IDC_BTP_BACKUP_TIME, ControlKind::kEdit, "", kNumber, 125, 8, 50, 12},
    {IDC_BTP_HEALTH_LABEL, ControlKind::kStatic, "Minimum State Of Health (%):", kLabel, 7, 28, 115, 8},
    {IDC_BTP_HEALTH, ControlKind::kEdit, "", kNumber, 125, 26, 50, 12},
    {IDC_BTP_MODE_LABEL, ControlKind::kStatic, "Test Mode:", kLabel, 7, 46, 115, 8},
    {IDC_BTP_MODE, ControlKind::kComboBox, "", kDropList, 125, 44, 80, 60},
    {-1, ControlKind::kStatic, "Test Start Time (hour:minute):", kLabel, 7, 64, 115, 8},
    {IDC_BTP_START_TIME, ControlKind::kDateTimePicker, "", kTimePicker, 125, 62, 50, 14},
    {IDC_BTP_START_DAY_LABEL, ControlKind::kStatic, "Test Start Day (1..31):", kLabel, 7, 84, 115, 8},
    {IDC_BTP_START_DAY, ControlKind::kEdit, "", kEdit, 125, 82, 30, 12},
    {IDC_BTP_MONTH_LABEL, ControlKind::kStatic, "Test Start Month:", kLabel, 7, 102, 115, 8},
    {IDC_BTP_SELECTED_LABEL, ControlKind::kStatic, "Selected:", kLabel, 7, 116, 70, 8},
    {IDC_BTP_SELECTED, ControlKind::kListBox, "", kMonthList, 7, 126, 70, 66},
    {IDC_BTP_NOT_SELECTED_LABEL, ControlKind::kStatic, "Not Selected:", kLabel, 135, 116, 70, 8},
    {IDC_BTP_NOT_SELECTED, ControlKind::kListBox, "", kMonthList, 135, 126, 70, 66},
    {IDC_BTP_TO_NOT_SELECTED, ControlKind::kButton, ">>", kPush, 88, 138, 36, 14},
    {IDC_BTP_TO_SELECTED, ControlKind::kButton, "<<", kPush, 88, 162, 36, 14},
    {IDOK, ControlKind::kButton, "OK", kDefault, 7, 202, 58, 14},
    {IDC_BTP_RESET, ControlKind::kButton, "Reset", kPush, 77, 202, 58, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 147, 202, 58, 14},
};

// CBS_SORT orders the entries by text, so an entry's index need not be the order in which it was
// added; code must identify the choice by its text or item data. Start has the id of OK, so
// confirming the dialog is what asks for the test.
const DialogControl kStartOnDemandControls[] = {
    {IDC_BTD_FORCED_LABEL, ControlKind::kStatic, "Forced:", kLabel, 12, 22, 40, 8},
    {IDC_BTD_FORCED, ControlKind::kComboBox, "", kDropList | CBS_SORT, 56, 20, 110, 48},
    {IDOK, ControlKind::kButton, "Start", kDefault, 36, 64, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 100, 64, 50, 14},
};

const DialogTemplate kDialogs[] = {
    {IDD_DEFINE_BATTERY_TEST_PARAMETERS, "Define Battery Test Parameters", "MS Shell Dlg", 8, kModal, 212,
     224, kParametersControls},
    {IDD_START_BATTERY_TEST_ON_DEMAND, "Start Battery Test on Demand", "MS Shell Dlg", 8, kModal, 186, 90,
     kStartOnDemandControls},
};

} // namespace

velk::ui::ResourceModule BatteryTestTables()
{
    return {"", kDialogs, {}, {}};
}

} // namespace velk::resources
