/*
 * Describes the power and battery dialog as constant tables: a modal frame holding a tab control
 * with OK and Cancel, and four child dialogs that serve as its pages. The style constants feed the
 * control tables, the control tables are attached to templates with a size and a font, and
 * PowerBatteryTables hands the templates out together with the strings. Nothing here creates a
 * window or checks a value. Positions and sizes are in dialog units, so they scale with the font
 * named in the template.
 */
#include "velk/resources/power_battery_resources.h"

#include "velk/resources/command_ids.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

// Base of the control styles below. Without WS_VISIBLE a control would be created but stay hidden
// until some code showed it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// WS_SYSMENU puts the close box in the title bar and needs WS_CAPTION beside it. WS_VISIBLE is
// absent, unlike in the control styles.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A page lives inside the tab control's display area: no frame, shown by the tab control.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
// SS_LEFT is zero and only states the intent. Such a static wraps at its width, and the labels are
// 8 units high, so a longer text needs a wider label or its last words are cut off.
constexpr DWORD kLabel = kChild | SS_LEFT;
// Without ES_AUTOHSCROLL an edit accepts no more text than fits its width. The voltage fields use
// this style, as they need a decimal separator.
constexpr DWORD kEdit = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// ES_NUMBER refuses typed characters other than digits, so no sign and no decimals. It sets no
// range, and pasted text can get past it.
constexpr DWORD kDigits = kEdit | ES_NUMBER;
// The user can pick from the list but not type. The height given for such a combo box includes its
// dropped list, hence values like 34 or 97 for a one-line control.
constexpr DWORD kList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Button types are values of one field and not separate flags, so the OK button, check box and
// group box start from kChild instead of this.
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;

// The tab control ends at x 278 (7 + 271), the right edge of Cancel (228 + 50), which leaves a
// margin of 7 in the 285 wide frame. Row order is also the order of the Tab key.
const DialogControl kPowerAndBatteryControls[] = {
    {IDC_POWER_AND_BATTERY_TAB, ControlKind::kTabControl, "", kChild | WS_TABSTOP, 7, 7, 271, 304},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 167, 318, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 228, 318, 50, 14},
};

// The untitled group box spans y 7 to 51 and so encloses the nominal voltage and the extended
// range box. The setup list reaches y 135, past the top of Reset at 124, but only while it is
// dropped down.
const DialogControl kPowerSupplyControls[] = {
    {IDC_PS_GROUP, ControlKind::kButton, "", kChild | BS_GROUPBOX, 7, 7, 209, 44},
    {IDC_PS_NOMINAL_LABEL, ControlKind::kStatic, "Nominal voltage (V):", kLabel, 14, 18, 79, 8},
    {IDC_PS_NOMINAL, ControlKind::kEdit, "", kEdit, 166, 18, 45, 14},
    {IDC_PS_EXTENDED_RANGE, ControlKind::kButton, "Extended Range", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 14,
     33, 88, 8},
    {IDC_PS_CEASE_OFFSET_LABEL, ControlKind::kStatic, "System undervoltage alarm cease offset (V):", kLabel,
     14, 63, 149, 8},
    {IDC_PS_CEASE_OFFSET, ControlKind::kEdit, "", kEdit, 166, 63, 45, 14},
    {IDC_PS_ALARM_LEVEL_LABEL, ControlKind::kStatic, "System undervoltage alarm level (V):", kLabel, 14, 82,
     148, 8},
    {IDC_PS_ALARM_LEVEL, ControlKind::kEdit, "", kEdit, 166, 82, 45, 14},
    {IDC_PS_SETUP_LABEL, ControlKind::kStatic, "Power system setup:", kLabel, 14, 101, 148, 8},
    {IDC_PS_SETUP, ControlKind::kComboBox, "", kList, 166, 101, 45, 34},
    {IDC_PB_RESET, ControlKind::kButton, "Reset", kPush, 166, 124, 45, 14},
};

// Edits stand 18 units apart at y 10, 28 and 46, with Reset next at 64. IDC_PB_RESET recurs on
// each page, which works because a control id is looked up within its own page window.
const DialogControl kPowerDistributionControls[] = {
    {IDC_PD_MAIN_LABEL, ControlKind::kStatic, "Main load undervoltage disconnect (V):", kLabel, 11, 13, 128,
     8},
    {IDC_PD_MAIN, ControlKind::kEdit, "", kEdit, 160, 10, 40, 14},
    {IDC_PD_PRIORITY_LABEL, ControlKind::kStatic, "Priority load undervoltage disconnect (V):", kLabel, 11,
     31, 143, 8},
    {IDC_PD_PRIORITY, ControlKind::kEdit, "", kEdit, 160, 28, 40, 14},
    {IDC_PD_CEASE_OFFSET_LABEL, ControlKind::kStatic, "Undervoltage disconnect cease offset (V):", kLabel, 11,
     49, 145, 8},
    {IDC_PD_CEASE_OFFSET, ControlKind::kEdit, "", kEdit, 160, 46, 40, 14},
    {IDC_PB_RESET, ControlKind::kButton, "Reset", kPush, 160, 64, 50, 14},
};

// The installation date is a read-only text until the window layer has a date picker.
const DialogControl kBatteryParametersControls[] = {
    {IDC_BP_CHARGING_MODE_LABEL, ControlKind::kStatic, "Charging mode:", kLabel, 11, 13, 52, 8},
    {IDC_BP_CHARGING_MODE, ControlKind::kComboBox, "", kList, 155, 10, 61, 34},
    {IDC_BP_BATTERY_TYPE_LABEL, ControlKind::kStatic, "Battery type:", kLabel, 11, 31, 44, 8},
    {IDC_BP_BATTERY_TYPE, ControlKind::kComboBox, "", kList, 155, 28, 61, 46},
    {IDC_BP_MAX_CURRENT_LABEL, ControlKind::kStatic, "Charge max current (A):", kLabel, 11, 49, 80, 8},
    {IDC_BP_MAX_CURRENT, ControlKind::kEdit, "", kDigits, 155, 45, 50, 12},
    {IDC_BP_HIGH_TEMP_LABEL, ControlKind::kStatic,
     "Battery disconnect high temperature (\xB0"
     "C):",
     kLabel, 11, 67, 136, 8},
    {IDC_BP_HIGH_TEMP, ControlKind::kEdit, "", kDigits, 155, 62, 50, 12},
    {IDC_BP_TEMP_CEASE_LABEL, ControlKind::kStatic,
     "Battery disconnect temp. cease offset (\xB0"
     "C):",
     kLabel, 11, 85, 142, 8},
    {IDC_BP_TEMP_CEASE, ControlKind::kEdit, "", kDigits, 155, 80, 50, 12},
    {IDC_BP_DATE_LABEL, ControlKind::kStatic, "Battery Installation Date:", kLabel, 11, 103, 82, 8},
    {IDC_BP_DATE, ControlKind::kDateTimePicker, "", kChild | WS_TABSTOP | WS_DISABLED, 155, 100, 61, 12},
    {IDC_BP_CLIMATE_LABEL, ControlKind::kStatic, "Climate control mode:", kLabel, 11, 121, 70, 8},
    {IDC_BP_CLIMATE, ControlKind::kComboBox, "", kList, 155, 118, 85, 34},
    {IDC_PB_RESET, ControlKind::kButton, "Reset", kPush, 155, 136, 50, 14},
};

// Thirteen rows, one every 18 units from y 10: the label three units below its edit's top.
#define VELK_BT_ROW(field, label, text, style, row)                                                          \
    {label, ControlKind::kStatic, text, kLabel, 11, short(13 + 18 * (row)), 148, 8},                         \
    {                                                                                                        \
        field, ControlKind::kEdit, "", style, 162, short(10 + 18 * (row)), 40, 14                            \
    }

// The macro takes the edit's id first but emits the label first, and it leaves the comma after the
// pair to the caller. Row 12 puts its label at y 229 and its edit at 226 to 240, just above the
// shared battery list at 246; a fourteenth row would collide with it. The degree sign is split
// from the C because C is a hex digit and would be read as part of the \xB0 escape. CBS_SORT
// orders added items by text, so an item's position need not match the order of adding.
const DialogControl kBatteryTypeParametersControls[] = {
    VELK_BT_ROW(IDC_BT_FLOAT_CHARGE, IDC_BT_FLOAT_CHARGE_LABEL, "Float Charge voltage (V):", kEdit, 0),
    VELK_BT_ROW(IDC_BT_ELEVATED_CHARGE, IDC_BT_ELEVATED_CHARGE_LABEL, "Elevated charge voltage (V):", kEdit,
                1),
    VELK_BT_ROW(IDC_BT_EQUALIZE_INTERVAL, IDC_BT_EQUALIZE_INTERVAL_LABEL,
                "Equalize charge cyclic interval (days):", kDigits, 2),
    VELK_BT_ROW(IDC_BT_EQUALIZE_TIME, IDC_BT_EQUALIZE_TIME_LABEL, "Equalize charge time (hours):", kDigits,
                3),
    VELK_BT_ROW(IDC_BT_CONNECT_TIME, IDC_BT_CONNECT_TIME_LABEL,
                "Intermittent charge connect time (hours):", kDigits, 4),
    VELK_BT_ROW(IDC_BT_CONNECT_VOLTAGE, IDC_BT_CONNECT_VOLTAGE_LABEL,
                "Intermittent charge connect voltage (V):", kEdit, 5),
    VELK_BT_ROW(IDC_BT_DISCONNECT_TIME, IDC_BT_DISCONNECT_TIME_LABEL,
                "Intermittent charge disconnect time (hours):", kDigits, 6),
    VELK_BT_ROW(IDC_BT_BOOST_TIME, IDC_BT_BOOST_TIME_LABEL, "Boost charge time (hours):", kDigits, 7),
    VELK_BT_ROW(IDC_BT_BOOST_TRIGGER, IDC_BT_BOOST_TRIGGER_LABEL, "Boost charge trigger voltage (V):", kEdit,
                8),
    VELK_BT_ROW(IDC_BT_NOMINAL_TEMP, IDC_BT_NOMINAL_TEMP_LABEL,
                "Nominal temperature (\xB0"
                "C):",
                kEdit, 9),
    VELK_BT_ROW(IDC_BT_COMP_MAX, IDC_BT_COMP_MAX_LABEL, "Temp. compensation max voltage (V):", kEdit, 10),
    VELK_BT_ROW(IDC_BT_COMP_MIN, IDC_BT_COMP_MIN_LABEL, "Temp. compensation min voltage (V):", kEdit, 11),
    VELK_BT_ROW(IDC_BT_COMP_SLOPE, IDC_BT_COMP_SLOPE_LABEL,
                "Temp. compensation voltage slope (V/\xB0"
                "C):",
                kEdit, 12),
    {IDC_BT_SHARED_LABEL, ControlKind::kStatic, "Shared Battery:", kLabel, 12, 247, 60, 8},
    {IDC_BT_SHARED, ControlKind::kComboBox, "", kList | CBS_SORT, 162, 246, 40, 97},
    {IDC_PB_RESET, ControlKind::kButton, "Reset", kPush, 159, 263, 50, 14},
};

#undef VELK_BT_ROW

// Only the frame gets kModal; the four pages are children. Each control table is passed whole, so
// its row count follows from the array. Changing the font or its size rescales every position in
// that dialog.
const DialogTemplate kPowerBatteryDialogs[] = {
    {IDD_DEFINE_POWER_AND_BATTERY, "", "MS Sans Serif", 8, kModal, 285, 339, kPowerAndBatteryControls},
    {IDD_POWER_SUPPLY, "", "MS Sans Serif", 8, kPage, 223, 151, kPowerSupplyControls},
    {IDD_POWER_DISTRIBUTION, "", "MS Sans Serif", 8, kPage, 221, 124, kPowerDistributionControls},
    {IDD_BATTERY_PARAMETERS, "", "MS Sans Serif", 8, kPage, 242, 171, kBatteryParametersControls},
    {IDD_BATTERY_TYPE_PARAMETERS, "", "MS Sans Serif", 8, kPage, 225, 295, kBatteryTypeParametersControls},
};

// The first five rows name settings without the unit and colon that the page labels carry; the
// rest are choices for the charging mode, battery type and climate lists. "User Defined" appears
// under two ids, so one can be reworded without the other.
const velk::ui::StringResource kPowerBatteryStrings[] = {
    {IDS_NOMINAL_VOLTAGE, "Nominal voltage"},
    {IDS_SYSTEM_UNDERVOLTAGE_CEASE_OFFSET, "System undervoltage alarm cease offset"},
    {IDS_SYSTEM_UNDERVOLTAGE_ALARM_LEVEL, "System undervoltage alarm level"},
    {IDS_MAIN_LOAD_UNDERVOLTAGE_DISCONNECT, "Main load undervoltage disconnect"},
    {IDS_PRIORITY_LOAD_UNDERVOLTAGE_DISCONNECT, "Priority load undervoltage disconnect"},
    {IDS_CHARGING_MODE_USER_DEFINED, "User Defined"},
    {IDS_CHARGING_MODE_AUTOMATIC, "Automatic"},
    {IDS_BATTERY_TYPE_01, "Type 01"},
    {IDS_BATTERY_TYPE_02, "Type 02"},
    {IDS_BATTERY_TYPE_USER_DEFINED, "User Defined"},
    {IDS_CLIMATE_MODE_NORMAL, "Normal"},
    {IDS_CLIMATE_MODE_BATTERY_LIFE_EXTENSION, "Battery life extension"},
};

} // namespace

velk::ui::ResourceModule PowerBatteryTables()
{
    // The fields are filled by position: dialogs second, strings third, the outer two left empty.
    return {"", kPowerBatteryDialogs, kPowerBatteryStrings, {}};
}

} // namespace velk::resources
