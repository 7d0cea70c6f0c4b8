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

const DialogControl kDefineTEI_Controls[] = {
    {IDC_TEI_VALUE_LABEL, ControlKind::kStatic, "TEI Value:", kChild | SS_LEFT, 14, 12, 40, 8},
    {IDC_TEI_EDIT, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 10, 40, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 18, 36, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 76, 36, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 134, 36, 50, 14},
};

const DialogControl kDefineTNOM_Controls[] = {
    {IDC_TNOM_GROUP, ControlKind::kButton, "TNOM Parameters", kChild | BS_GROUPBOX, 7, 7, 172, 88},
    {IDC_TNOM_USE_LABEL, ControlKind::kStatic, "TNOM Use:", kChild | SS_LEFT, 16, 24, 60, 8},
    {IDC_TNOM_ON, ControlKind::kButton, "On", kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 90, 23, 32,
     10},
    {IDC_TNOM_OFF, ControlKind::kButton, "Off", kChild | BS_AUTORADIOBUTTON, 130, 23, 32, 10},
    {IDC_TNOM_TIMESLOT_LABEL, ControlKind::kStatic, "TNOM Timeslot:", kChild | SS_LEFT, 16, 47, 60, 8},
    {IDC_TNOM_TIMESLOT_EDIT, ControlKind::kEdit, "",
     kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_GROUP | WS_TABSTOP, 90, 45, 40, 12},
    {IDC_TNOM_NODE_ID_LABEL, ControlKind::kStatic, "TNOM Node ID:", kChild | SS_LEFT, 16, 70, 60, 8},
    {IDC_TNOM_NODE_ID_EDIT, ControlKind::kEdit, "",
     kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP, 90, 68, 40, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 106, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 106, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 129, 106, 50, 14},
};

// The titles are set when the dialogs open.
const DialogTemplate kDefineDialogs[] = {
    {IDD_DEFINE_TEI, "", "MS Sans Serif", 8, kModal, 201, 61, kDefineTEI_Controls},
    {IDD_DEFINE_TNOM, "", "MS Sans Serif", 8, kModal, 186, 127, kDefineTNOM_Controls},
};

const velk::ui::StringResource kDefineStrings[] = {
    {IDS_INVALID_TEI, "Invalid TEI value!\r\n\r\nValid TEI values are 12 - 63."},
    {IDS_COULD_NOT_SET_TEI, "Couldn't set TEI!\r\n\r\nIllegal value!"},
};

} // namespace

velk::ui::ResourceModule DefineDialogTables()
{
    return {"", kDefineDialogs, kDefineStrings, {}};
}

} // namespace velk::resources
