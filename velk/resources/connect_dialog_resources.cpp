/*
 * Describes the connection dialogs and one message text as constant tables, which
 * ConnectDialogTables hands over together as one ResourceModule. Each control row gives an id,
 * kind, text, window style, position and size in dialog units, and kConnectDialogs joins a
 * dialog's rows to its template id, caption, font, style and size. No behaviour lives here: the
 * rows fix just the state in which a dialog opens, such as which controls start hidden or
 * disabled. Row order matters, because the dialog manager takes tab order and WS_GROUP groups from
 * the order of the controls.
 */
#include "velk/resources/connect_dialog_resources.h"

#include "platform/ui/tree_ctrl.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

// Contains WS_VISIBLE, so a control that must start hidden cannot use it and spells out WS_CHILD
// instead, as the error lines of the two password dialogs do.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// CBS_DROPDOWN lets the user type a value as well as pick one. The height given to such a combo
// box covers its opened list, not the closed field, which is why rows 20 units apart can each ask
// for a height of 60.
constexpr DWORD kCombo = kChild | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

// WS_GROUP on "Stand Alone" opens the radio group and WS_GROUP on the TEI label closes it, so
// "Cascade" excludes "Stand Alone" and nothing else. ES_NUMBER keeps typed input to digits but
// sets no range: 99 can be typed as a timeslot although the text names 1-24 and 1-31. The TEI
// label has its own id, unlike the timeslot label, so code can address it.
const DialogControl kConnectKolmControls[] = {
    {IDC_STAND_ALONE, ControlKind::kButton, "Stand Alone",
     kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 10, 60, 10},
    {IDC_CASCADE, ControlKind::kButton, "Cascade", kChild | BS_AUTORADIOBUTTON, 90, 10, 60, 10},
    {IDC_TEI_LABEL, ControlKind::kStatic, "TEI value:", kChild | SS_LEFT | WS_GROUP, 14, 30, 40, 8},
    {IDC_TEI_VALUE, ControlKind::kEdit, "", kChild | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60,
     28, 40, 12},
    {-1, ControlKind::kStatic, "Timeslot:", kChild | SS_LEFT, 14, 48, 40, 8},
    {IDC_TIMESLOT, ControlKind::kEdit, "", kChild | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60,
     46, 40, 12},
    {-1, ControlKind::kStatic, "Valid timeslot values are:\n1-24 for T1\n1-31 for E1", kChild | SS_LEFT, 14,
     64, 90, 26},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 26, 97, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 92, 97, 50, 14},
};

// Drel and SARN form one radio group, ended by WS_GROUP on the "Username:" label. The name field
// is read-only and has no WS_TABSTOP, so tabbing passes it by. Labels share the id -1 and cannot
// be told apart by id; a label that code must change needs an id of its own.
const DialogControl kConnectRvelkipControls[] = {
    {-1, ControlKind::kStatic, "Name:", kChild | SS_LEFT, 10, 10, 40, 8},
    {IDC_CONNECTION_NAME, ControlKind::kEdit, "", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 60, 8,
     136, 12},
    {IDC_FAVORITES, ControlKind::kButton, "Favorites", kChild | BS_PUSHBUTTON | WS_TABSTOP, 146, 26, 50, 14},
    {IDC_INTERFACE_GROUP, ControlKind::kButton, "Connection interface", kChild | BS_GROUPBOX, 7, 44, 192, 96},
    {IDC_DREL, ControlKind::kButton, "Drel", kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 16, 56, 40,
     10},
    {IDC_SARN, ControlKind::kButton, "SARN", kChild | BS_AUTORADIOBUTTON, 70, 56, 40, 10},
    {-1, ControlKind::kStatic, "Username:", kChild | SS_LEFT | WS_GROUP, 16, 76, 40, 8},
    {IDC_DREL_USER, ControlKind::kComboBox, "", kCombo, 70, 74, 120, 60},
    {-1, ControlKind::kStatic, "IP address:", kChild | SS_LEFT, 16, 96, 40, 8},
    {IDC_DREL_ADDRESS, ControlKind::kComboBox, "", kCombo, 70, 94, 120, 60},
    {-1, ControlKind::kStatic, "Port no:", kChild | SS_LEFT, 16, 116, 40, 8},
    {IDC_DREL_PORT, ControlKind::kComboBox, "", kCombo, 70, 114, 120, 60},
    {IDC_BSC_GROUP, ControlKind::kButton, "BSC parameters", kChild | BS_GROUPBOX, 7, 146, 192, 110},
    {-1, ControlKind::kStatic, "IP address:", kChild | SS_LEFT, 16, 162, 40, 8},
    {IDC_BSC_ADDRESS, ControlKind::kComboBox, "", kCombo, 70, 160, 120, 60},
    {-1, ControlKind::kStatic, "Port no:", kChild | SS_LEFT, 16, 182, 40, 8},
    {IDC_BSC_PORT, ControlKind::kComboBox, "", kCombo, 70, 180, 120, 60},
    {-1, ControlKind::kStatic, "MO index:", kChild | SS_LEFT, 16, 202, 40, 8},
    {IDC_MO_INDEX, ControlKind::kComboBox, "", kCombo, 70, 200, 120, 60},
    {-1, ControlKind::kStatic, "Password:", kChild | SS_LEFT, 16, 222, 40, 8},
    {IDC_BSC_PASSWORD, ControlKind::kEdit, "", kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
     70, 220, 120, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 18, 264, 50, 14},
    {IDC_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 78, 264, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 138, 264, 50, 14},
};

// The three editing buttons come first in the table but start disabled, so the tree is the first
// control that can take the focus until code enables them. TVS_SHOWSELALWAYS keeps the selected
// entry marked after the focus moves to a button that acts on it.
const DialogControl kConnectionParametersControls[] = {
    {IDC_SAVE_CONNECTION, ControlKind::kButton, "Save Connection As...",
     kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 7, 212, 84, 14},
    {IDC_REMOVE, ControlKind::kButton, "Remove", kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 97, 212,
     44, 14},
    {IDC_ADD_FOLDER, ControlKind::kButton, "Add Folder", kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP,
     145, 212, 44, 14},
    {IDC_PARAMETER_SET_TREE, ControlKind::kTreeView, "",
     kChild | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7,
     7, 182, 198},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 85, 231, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 139, 231, 50, 14},
};

// The location is shown read-only and outside the tab order, which leaves the name as the first
// tab stop.
const DialogControl kAddNewControls[] = {
    {-1, ControlKind::kStatic, "Location:", kChild | SS_LEFT, 7, 9, 36, 8},
    {IDC_NEW_LOCATION, ControlKind::kEdit, "", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 46, 7, 133,
     12},
    {IDC_NEW_NAME_LABEL, ControlKind::kStatic, "Name:", kChild | SS_LEFT, 7, 29, 36, 8},
    {IDC_NEW_NAME, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 46, 27, 133, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 75, 57, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 129, 57, 50, 14},
};

// ES_PASSWORD masks what is typed on screen; the control still returns the plain text to the code
// that reads it.
constexpr DWORD kPassword = kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The failure line lacks WS_VISIBLE and stays hidden until code shows it. There is no IDCANCEL
// button, yet the dialog manager still reports Esc as IDCANCEL, so a handler has to expect that
// besides IDOK, IDC_SKIP_KOLM and IDC_SKIP_ALL, which is IDABORT. IDC_STATION_BSC_PASSWORD has the
// same number as IDC_NEW_NAME; this works because an id is looked up within one dialog.
const DialogControl kDrelBscPasswordControls[] = {
    {-1, ControlKind::kStatic, "Drel Password", kChild | SS_LEFT, 7, 9, 60, 8},
    {IDC_DREL_PASSWORD, ControlKind::kEdit, "", kPassword, 72, 7, 148, 12},
    {-1, ControlKind::kStatic, "BSC Password", kChild | SS_LEFT, 7, 27, 60, 8},
    {IDC_STATION_BSC_PASSWORD, ControlKind::kEdit, "", kPassword, 72, 25, 148, 12},
    {IDC_CONNECTION_FAILED, ControlKind::kStatic,
     "Connection failed: Check password and connection parameters.", WS_CHILD | SS_LEFT, 7, 46, 213, 8},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 58, 73, 50, 14},
    {IDC_SKIP_KOLM, ControlKind::kButton, "Skip Kolm", kChild | BS_PUSHBUTTON | WS_TABSTOP, 114, 73, 50, 14},
    {IDC_SKIP_ALL, ControlKind::kButton, "Skip All", kChild | BS_PUSHBUTTON | WS_TABSTOP, 170, 73, 50, 14},
};

// "Set password" and "Clear password" are one radio group although labels and edits stand between
// them: a group runs until the next WS_GROUP, so adding that style to a row in between would split
// the pair. The OK button carries IDC_WIZARD_OK rather than IDOK, so a press does not arrive as
// the standard OK command.
const DialogControl kSetKolmPasswordControls[] = {
    {-1, ControlKind::kStatic, "Connection file:", kChild | SS_LEFT, 7, 7, 100, 8},
    {IDC_CONNECTION_FILE, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 18,
     200, 12},
    {IDC_SELECT_FILE, ControlKind::kButton, "Select File", kChild | BS_PUSHBUTTON | WS_TABSTOP, 214, 17, 52,
     14},
    {IDC_PASSWORD_CONFIRMATION, ControlKind::kStatic, "Invalid password confirmation. Type again.",
     WS_CHILD | SS_LEFT, 7, 36, 259, 8},
    {-1, ControlKind::kButton, "", kChild | BS_GROUPBOX, 7, 46, 259, 74},
    {IDC_SET_PASSWORD, ControlKind::kButton, "Set password",
     kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 14, 56, 100, 10},
    {IDC_NEW_PASSWORD_LABEL, ControlKind::kStatic, "Kolm Password:", kChild | SS_LEFT, 26, 72, 60, 8},
    {IDC_NEW_PASSWORD, ControlKind::kEdit, "", kPassword, 90, 70, 120, 12},
    {IDC_CONFIRM_LABEL, ControlKind::kStatic, "Confirm:", kChild | SS_LEFT, 26, 88, 60, 8},
    {IDC_CONFIRM_PASSWORD, ControlKind::kEdit, "", kPassword, 90, 86, 120, 12},
    {IDC_CLEAR_PASSWORD, ControlKind::kButton, "Clear password", kChild | BS_AUTORADIOBUTTON, 14, 104, 100,
     10},
    {-1, ControlKind::kStatic, "Progress Information:", kChild | SS_LEFT, 7, 126, 100, 8},
    {IDC_PROGRESS_INFORMATION, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 7, 137, 259, 128},
    {IDC_WIZARD_OK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 160, 271, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 216, 271, 50, 14},
};

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// Sizes are typed by hand, not derived from the rows. In the first dialog the buttons end at 97 +
// 14 = 111 of 118 units, so a new row there means moving the buttons and raising the height as
// well.
const DialogTemplate kConnectDialogs[] = {
    {IDD_CONNECT_KOLM, "Connect", "MS Shell Dlg", 8, kModal, 169, 118, kConnectKolmControls},
    {IDD_CONNECT_RVELKIP, "Connect", "MS Shell Dlg", 8, kModal, 206, 287, kConnectRvelkipControls},
    {IDD_CONNECTION_PARAMETERS, "Favorite List", "MS Shell Dlg", 8, kModal, 196, 252,
     kConnectionParametersControls},
    {IDD_ADD_NEW, "New", "MS Shell Dlg", 8, kModal, 186, 78, kAddNewControls},
    {IDD_SET_KOLM_PASSWORD, "Set Kolm password", "MS Shell Dlg", 8, kModal, 273, 292,
     kSetKolmPasswordControls},
    {IDD_DREL_BSC_PASSWORD, "Password", "MS Shell Dlg", 8, kModal, 227, 94, kDrelBscPasswordControls},
};

const velk::ui::StringResource kConnectStrings[] = {
    {IDS_AUTOMATION_VALUES_WRONG,
     "Supplied automation parameters were not correct ! \r\n\r\nThe dialog will be "
     "opened with default values from IDB."},
};

} // namespace

velk::ui::ResourceModule ConnectDialogTables()
{
    // The arrays are passed whole, so a dialog or string added to them needs no change here.
    return {"", kConnectDialogs, kConnectStrings, {}};
}

} // namespace velk::resources
