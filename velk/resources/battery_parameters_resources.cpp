/*
 * Holds the layout of a modal dialog with a tab control and of its four pages, where most rows are
 * a label with its field. VELK_BP_ROW writes such a pair from the top of its group and a row
 * number: top 110 and row 4 give the label y 110 + 16 + 72 = 198 and the field y 195. Controls of
 * a second battery group use the hidden styles, so a page that shows that group must show its box,
 * labels and fields alike. The finished arrays meet in kBatteryParametersDialogs, which the one
 * public function returns.
 */
#include "velk/resources/battery_parameters_resources.h"

#include "velk/resources/define_dialog_resources.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A page lives inside the tab control's display area: no frame, shown by the tab control.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;
constexpr DWORD kLabel = kChild | SS_LEFT;
// The hidden styles start from WS_CHILD instead of kChild, since kChild brings WS_VISIBLE with it.
// Apart from that bit each must match its visible twin, or the two battery groups would look or
// behave differently once shown.
constexpr DWORD kHiddenLabel = WS_CHILD | SS_LEFT;
// In a VELK_BP_ROW call kEdit can stand twice in a row: the first is pasted behind ControlKind::
// and names the kind of control, the second is this style.
constexpr DWORD kEdit = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kHiddenEdit = WS_CHILD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// CBS_DROPDOWNLIST allows a choice from the list but no typing. Without CBS_SORT the entries keep
// the order in which they are added.
constexpr DWORD kList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kHiddenList = WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kPicker = kChild | WS_TABSTOP;
constexpr DWORD kHiddenPicker = WS_CHILD | WS_TABSTOP;
constexpr DWORD kHiddenBox = WS_CHILD | BS_GROUPBOX;
constexpr DWORD kBox = kChild | BS_GROUPBOX;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;

// One row of a group: the label three units below its field's top, a row every 18 units.
#define VELK_BP_ROW(label, text, labelStyle, field, kind, style, top, row)                                   \
    {label, ControlKind::kStatic, text, labelStyle, 14, short((top) + 16 + 18 * (row)), 140, 8},             \
    {                                                                                                        \
        field, ControlKind::kind, "", style, 160, short((top) + 13 + 18 * (row)), 60, 14                     \
    }

const DialogControl kBatteryParametersControls[] = {
    // Wide enough for the four tabs in one row.
    {IDC_BATTERY_PARAMETERS_TAB, ControlKind::kTabControl, "", kChild | WS_TABSTOP, 7, 7, 330, 252},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 233, 266, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 287, 266, 50, 14},
};

// The first group from y 4, the second from y 4 + the group's height and 6.
const DialogControl kReconnectDisconnectControls[] = {
    {IDC_BATTERY_GROUP1, ControlKind::kButton, "", kHiddenBox, 7, 4, 220, 64},
    VELK_BP_ROW(IDC_PRIORITIZED_LABEL, "Disconnect level prioritized (V):", kLabel, IDC_PRIORITIZED, kEdit,
                kEdit, 4, 0),
    VELK_BP_ROW(IDC_MAIN_LABEL, "Disconnect level main (V):", kLabel, IDC_MAIN, kEdit, kEdit, 4, 1),
    VELK_BP_ROW(IDC_RECONNECT_LABEL, "Reconnect level (V):", kLabel, IDC_RECONNECT, kEdit, kEdit, 4, 2),
    {IDC_BATTERY_GROUP2, ControlKind::kButton, "", kHiddenBox, 7, 74, 220, 64},
    VELK_BP_ROW(IDC_PRIORITIZED2_LABEL, "Disconnect level prioritized (V):", kHiddenLabel, IDC_PRIORITIZED2,
                kEdit, kHiddenEdit, 74, 0),
    VELK_BP_ROW(IDC_MAIN2_LABEL, "Disconnect level main (V):", kHiddenLabel, IDC_MAIN2, kEdit, kHiddenEdit,
                74, 1),
    VELK_BP_ROW(IDC_RECONNECT2_LABEL, "Reconnect level (V):", kHiddenLabel, IDC_RECONNECT2, kEdit,
                kHiddenEdit, 74, 2),
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, 170, 146, 50, 14},
};

// The charging mode rows are written out because their list is wider than the macro's 60 units;
// they keep its row 0 positions (4 + 16 = 20 and 4 + 13 = 17) and its right edge, 80 + 140 = 220.
// The list's height of 80 includes the part that drops down. Each box is 10 + 18 * 5 = 100 high
// for five rows, so another row needs 18 more and moves all that follows.
const DialogControl kChargingParametersControls[] = {
    {IDC_BATTERY_GROUP1, ControlKind::kButton, "", kHiddenBox, 7, 4, 220, 100},
    {IDC_CHARGING_MODE_LABEL, ControlKind::kStatic, "Charging mode:", kLabel, 14, 20, 60, 8},
    {IDC_CHARGING_MODE, ControlKind::kComboBox, "", kList, 80, 17, 140, 80},
    VELK_BP_ROW(IDC_FIRST_BOOST_LABEL, "Perform first boost charging:", kLabel, IDC_FIRST_BOOST,
                kDateTimePicker, kPicker, 4, 1),
    VELK_BP_ROW(IDC_DAYS_BETWEEN_LABEL, "Days between boost charging:", kLabel, IDC_DAYS_BETWEEN, kEdit,
                kEdit, 4, 2),
    VELK_BP_ROW(IDC_BOOST_TIME_LABEL, "Boost charge time, boost time (hours):", kLabel, IDC_BOOST_TIME, kEdit,
                kEdit, 4, 3),
    VELK_BP_ROW(IDC_BOOST_EVENT_LABEL, "Boost charge time, boost event (hours):", kLabel, IDC_BOOST_EVENT,
                kEdit, kEdit, 4, 4),
    {IDC_BATTERY_GROUP2, ControlKind::kButton, "", kHiddenBox, 7, 110, 220, 100},
    {IDC_CHARGING_MODE2_LABEL, ControlKind::kStatic, "Charging mode:", kHiddenLabel, 14, 126, 60, 8},
    {IDC_CHARGING_MODE2, ControlKind::kComboBox, "", kHiddenList, 80, 123, 140, 80},
    VELK_BP_ROW(IDC_FIRST_BOOST2_LABEL, "Perform first boost charging:", kHiddenLabel, IDC_FIRST_BOOST2,
                kDateTimePicker, kHiddenPicker, 110, 1),
    VELK_BP_ROW(IDC_DAYS_BETWEEN2_LABEL, "Days between boost charging:", kHiddenLabel, IDC_DAYS_BETWEEN2,
                kEdit, kHiddenEdit, 110, 2),
    VELK_BP_ROW(IDC_BOOST_TIME2_LABEL, "Boost charge time, boost time (hours):", kHiddenLabel,
                IDC_BOOST_TIME2, kEdit, kHiddenEdit, 110, 3),
    VELK_BP_ROW(IDC_BOOST_EVENT2_LABEL, "Boost charge time, boost event (hours):", kHiddenLabel,
                IDC_BOOST_EVENT2, kEdit, kHiddenEdit, 110, 4),
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, 170, 218, 50, 14},
};

// The degree sign is a string of its own because a hex escape takes every hex digit after it, and
// the C would be read as part of the number. The compiler joins the pieces after the macro has
// taken them as one argument. The byte B0 is the degree sign in Latin-1 and Windows-1252, not in
// UTF-8.
const DialogControl kAuxiliaryControls[] = {
    {IDC_BATTERY_GROUP1, ControlKind::kButton, "", kHiddenBox, 7, 4, 220, 46},
    VELK_BP_ROW(IDC_ALARM_RAISE_LABEL,
                "Alarm Raise Limit (\xB0"
                "C):",
                kLabel, IDC_ALARM_RAISE, kEdit, kEdit, 4, 0),
    VELK_BP_ROW(IDC_IN_SERVICE_LABEL, "In service date:", kLabel, IDC_IN_SERVICE, kDateTimePicker, kPicker, 4,
                1),
    {IDC_BATTERY_GROUP2, ControlKind::kButton, "", kHiddenBox, 7, 56, 220, 46},
    VELK_BP_ROW(IDC_ALARM_RAISE2_LABEL,
                "Alarm Raise Limit (\xB0"
                "C):",
                kHiddenLabel, IDC_ALARM_RAISE2, kEdit, kHiddenEdit, 56, 0),
    VELK_BP_ROW(IDC_IN_SERVICE2_LABEL, "In service date:", kHiddenLabel, IDC_IN_SERVICE2, kDateTimePicker,
                kHiddenPicker, 56, 1),
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, 170, 110, 50, 14},
};

// Unlike the battery groups, both cabinet boxes and their fields are visible from the start. The
// boxes have no caption in the template, so a title has to be set at run time.
const DialogControl kSystemVoltageControls[] = {
    {IDC_CABINET_GROUP, ControlKind::kButton, "", kBox, 7, 4, 220, 34},
    VELK_BP_ROW(IDC_SYSTEM_VOLTAGE_LABEL, "System Voltage (V):", kLabel, IDC_SYSTEM_VOLTAGE, kEdit, kEdit, 4,
                0),
    {IDC_CABINET_GROUP2, ControlKind::kButton, "", kBox, 7, 44, 220, 34},
    VELK_BP_ROW(IDC_SYSTEM_VOLTAGE2_LABEL, "System Voltage (V):", kLabel, IDC_SYSTEM_VOLTAGE2, kEdit, kEdit,
                44, 0),
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kPush, 170, 86, 50, 14},
};

#undef VELK_BP_ROW

// Sizes are in dialog units, which scale with the font, so the pages must keep the font of the
// dialog around them to fit its tab control. The pages share one size, which the charging page
// nearly fills: its Reset ends at 218 + 14 = 232 of 236.
const DialogTemplate kBatteryParametersDialogs[] = {
    {IDD_DEFINE_BATTERY_PARAMETERS, "Define Battery Parameters", "MS Sans Serif", 8, kModal, 344, 287,
     kBatteryParametersControls},
    {IDD_RECONNECT_DISCONNECT_VOLTAGE, "", "MS Sans Serif", 8, kPage, 234, 236, kReconnectDisconnectControls},
    {IDD_CHARGING_PARAMETERS, "", "MS Sans Serif", 8, kPage, 234, 236, kChargingParametersControls},
    {IDD_AUXILIARY, "", "MS Sans Serif", 8, kPage, 234, 236, kAuxiliaryControls},
    {IDD_DEFINE_SYSTEM_VOLTAGE, "", "MS Sans Serif", 8, kPage, 234, 236, kSystemVoltageControls},
};

} // namespace

velk::ui::ResourceModule BatteryParametersTables()
{
    return {"", kBatteryParametersDialogs, {}, {}};
}

} // namespace velk::resources
