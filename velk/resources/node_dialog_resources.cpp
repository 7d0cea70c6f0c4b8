#include "velk/resources/node_dialog_resources.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kList = kChild | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kReadOnly = kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;

const DialogControl kAddNewNodeControls[] = {
    {-1, ControlKind::kStatic, "Hub address:", kChild | SS_LEFT, 7, 9, 70, 8},
    {IDC_HUB_ADDRESS, ControlKind::kComboBox, "", kList, 80, 7, 90, 100},
    {IDC_HUB_ADDRESS_TEXT, ControlKind::kEdit, "", kReadOnly, 176, 7, 57, 12},
    {IDC_ALL_HUB_POSITIONS_NEW_NODE, ControlKind::kButton, "All hub positions",
     kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 80, 24, 90, 10},
    {IDC_CASCADING_ORDER_LABEL, ControlKind::kStatic, "Cascading order:", kChild | SS_LEFT, 7, 42, 70, 8},
    {IDC_CASCADING_ORDER, ControlKind::kComboBox, "", kList, 80, 40, 90, 100},
    {IDC_CASCADING_ORDER_TEXT, ControlKind::kEdit, "", kReadOnly, 176, 40, 57, 12},
    {-1, ControlKind::kStatic, "Logical Name:", kChild | SS_LEFT, 7, 60, 70, 8},
    {IDC_NEW_NODE_LOGICAL_NAME, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 80,
     58, 153, 12},
    {IDC_FULL_NAME_LABEL, ControlKind::kStatic, "Full Distinguished Name:", kChild | SS_LEFT, 7, 77, 100, 8},
    {IDC_NEW_NODE_FULL_NAME, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_UPPERCASE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 88, 226,
     28},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 65, 124, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 125, 124, 50, 14},
};

constexpr DWORD kLabel = kChild | SS_LEFT;
constexpr DWORD kName =
    kChild | ES_MULTILINE | ES_UPPERCASE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;

const DialogControl kNodeParametersControls[] = {
    {IDC_NODE_TAB, ControlKind::kTabControl, "", kChild | WS_TABSTOP, 7, 7, 286, 184},
    {IDC_ALL_HUB_POSITIONS, ControlKind::kButton, "All hub positions", kChild | BS_AUTOCHECKBOX | WS_TABSTOP,
     7, 198, 90, 10},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 129, 214, 50, 14},
    {IDC_NODE_RESET, ControlKind::kButton, "Reset", kPush, 186, 214, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 243, 214, 50, 14},
};

const DialogControl kOwnHubPositionControls[] = {
    {IDC_SUPPORT_SYSTEM_LABEL, ControlKind::kStatic, "Support system control:", kLabel, 7, 9, 80, 8},
    {IDC_SUPPORT_SYSTEM_TRUE, ControlKind::kButton, "True",
     kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 90, 8, 40, 10},
    {IDC_SUPPORT_SYSTEM_FALSE, ControlKind::kButton, "False", kChild | BS_AUTORADIOBUTTON, 135, 8, 40, 10},
    {IDC_OWN_HUB_LABEL, ControlKind::kStatic, "Hub position:", kLabel, 7, 27, 80, 8},
    {IDC_OWN_HUB_POSITION, ControlKind::kComboBox, "", kList | WS_GROUP, 90, 25, 52, 100},
    {IDC_OWN_HUB_TEXT, ControlKind::kEdit, "", kReadOnly, 146, 25, 127, 12},
    {IDC_OWN_ORDER_LABEL, ControlKind::kStatic, "Cascading order:", kLabel, 7, 45, 80, 8},
    {IDC_OWN_CASCADING_ORDER, ControlKind::kComboBox, "", kList, 90, 43, 52, 100},
    {-1, ControlKind::kStatic, "Shared Cabinet Identifier:", kLabel, 7, 63, 80, 8},
    {IDC_SHARED_CABINET_ID, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 90, 61,
     183, 12},
    {IDC_OWN_LOGICAL_LABEL, ControlKind::kStatic, "Logical Name:", kLabel, 7, 81, 90, 8},
    {IDC_OWN_LOGICAL_NAME, ControlKind::kEdit, "", kName, 7, 92, 266, 24},
    {IDC_OWN_FULL_LABEL, ControlKind::kStatic, "Full Distinguished Name:", kLabel, 7, 121, 100, 8},
    {IDC_OWN_FULL_NAME, ControlKind::kEdit, "", kName, 7, 132, 266, 24},
};

const DialogControl kExternalHubPositionControls[] = {
    {IDC_EXTERNAL_NODES, ControlKind::kListBox, "", kChild | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP,
     7, 7, 266, 52},
    {IDC_EXTERNAL_HUB_LABEL, ControlKind::kStatic, "Hub position:", kLabel, 7, 66, 60, 8},
    {IDC_EXTERNAL_HUB_POSITION, ControlKind::kComboBox, "", kList, 70, 64, 70, 100},
    {IDC_EXTERNAL_HUB_TEXT, ControlKind::kEdit, "", kReadOnly, 146, 64, 127, 12},
    {IDC_ADD_NODE, ControlKind::kButton, "Add node", kPush, 7, 81, 60, 14},
    {IDC_DELETE_NODE, ControlKind::kButton, "Delete node", kPush, 70, 81, 60, 14},
    {IDC_EXTERNAL_ORDER_LABEL, ControlKind::kStatic, "Cascading order:", kLabel, 7, 102, 60, 8},
    {IDC_EXTERNAL_CASCADING_ORDER, ControlKind::kComboBox, "", kList, 70, 100, 70, 100},
    {IDC_EXTERNAL_LOGICAL_LABEL, ControlKind::kStatic, "Logical Name:", kLabel, 7, 120, 60, 8},
    {IDC_EXTERNAL_LOGICAL_NAME, ControlKind::kEdit, "", kReadOnly, 70, 118, 203, 12},
    {IDC_EXTERNAL_FULL_LABEL, ControlKind::kStatic, "Full Distinguished Name:", kLabel, 7, 136, 100, 8},
    {IDC_EXTERNAL_FULL_NAME, ControlKind::kEdit, "", kReadOnly, 7, 146, 266, 12},
};

const DialogControl kSupportSystemHubPositionControls[] = {
    {IDC_SUPPORT_SYSTEM_UNITS, ControlKind::kListBox, "",
     kChild | LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, 7, 7, 266, 100},
    {IDC_UNIT_HUB_LABEL, ControlKind::kStatic, "Hub position:", kLabel, 7, 115, 60, 8},
    {IDC_UNIT_HUB_POSITION, ControlKind::kComboBox, "", kList, 70, 113, 70, 100},
    {IDC_UNIT_HUB_TEXT, ControlKind::kEdit, "", kReadOnly, 146, 113, 127, 12},
};

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A page lives inside the tab control's display area: no frame, shown by the tab control.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL;

const DialogTemplate kNodeDialogs[] = {
    {IDD_DEFINE_NODE_PARAMETERS, "Define Node Parameters", "MS Shell Dlg", 8, kModal, 300, 235,
     kNodeParametersControls},
    {IDD_ADD_NEW_NODE, "New node", "MS Shell Dlg", 8, kModal, 240, 146, kAddNewNodeControls},
    {IDD_OWN_HUB_POSITION, "", "MS Shell Dlg", 8, kPage, 280, 162, kOwnHubPositionControls},
    {IDD_EXTERNAL_HUB_POSITION, "", "MS Shell Dlg", 8, kPage, 280, 162, kExternalHubPositionControls},
    {IDD_SUPPORT_SYSTEM_HUB_POSITION, "", "MS Shell Dlg", 8, kPage, 280, 162,
     kSupportSystemHubPositionControls},
};

} // namespace

velk::ui::ResourceModule NodeDialogTables()
{
    return {"", kNodeDialogs, {}, {}};
}

} // namespace velk::resources
