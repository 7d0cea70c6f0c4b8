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

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const DialogTemplate kNodeDialogs[] = {
    {IDD_ADD_NEW_NODE, "New node", "MS Shell Dlg", 8, kModal, 240, 146, kAddNewNodeControls},
};

} // namespace

velk::ui::ResourceModule NodeDialogTables()
{
    return {"", kNodeDialogs, {}, {}};
}

} // namespace velk::resources
