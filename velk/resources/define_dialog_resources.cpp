/*
 * Lays out the small modal dialogs that edit one group of equipment parameters each, as constant
 * data with no behaviour of its own. Shared style constants feed one control array per dialog,
 * each array is tied to its template id, size and font by a row of kDefineDialogs, and
 * DefineDialogTables hands that table and the message strings out as one module. A control array
 * therefore has to stand above the table that names it, and has no effect until a row does. List
 * entries, field values and the titles left empty have to come from the code that runs the
 * dialogs. Enter triggers OK by default, except in the TF compensation dialog, where Apply is the
 * default button.
 */
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/list_ctrl.h"
#include "platform/ui/tree_ctrl.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

// Base of the control styles in these arrays. WS_VISIBLE makes a control appear as soon as its
// dialog does, so one that should start hidden has to be hidden by the dialog's code, as with the
// master delay and combiner rows that share one place.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// Frame shared by the rows of kDefineDialogs. WS_CAPTION gives the bar on which a title set at run
// time appears, and WS_SYSMENU adds the close box. Windows reports the close box and Escape as
// IDCANCEL, even to a dialog that has no button with that id.
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// A row gives id, kind, text, style, then x, y, width and height in dialog units, which scale with
// the dialog's font. Row order is also the Tab order, so moving a row changes how the keyboard
// walks the dialog. The edit has no ES_NUMBER, so letters can be typed and the text has to be
// parsed before it is held against the 12 to 63 named in IDS_INVALID_TEI.
const DialogControl kDefineTEI_Controls[] = {
    {IDC_TEI_VALUE_LABEL, ControlKind::kStatic, "TEI Value:", kChild | SS_LEFT, 14, 12, 40, 8},
    {IDC_TEI_EDIT, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 60, 10, 40, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 18, 36, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 76, 36, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 134, 36, 50, 14},
};

// ES_NUMBER refuses typed letters, signs and points, but Windows still lets other text be pasted,
// and the style sets no range, so the value needs checking when it is read. The buttons are 50
// wide with gaps of 8: they start at 10, 68 and 126 and end at 176, which leaves the same margin
// of 10 on the right of the 186 wide dialog. Several dialogs below reuse these positions.
const DialogControl kDefineDelayControls[] = {
    {IDC_DELAY_LABEL, ControlKind::kStatic, "Delay (ns):", kChild | SS_LEFT, 12, 14, 48, 8},
    {IDC_DELAY_EDIT, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP, 64,
     12, 60, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 38, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 38, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 38, 50, 14},
};

// The list, Add and Remove start disabled, so the dialog's code has to enable them before the list
// can be edited; OK and Cancel work from the start. LVS_OWNERDRAWFIXED means the rows stay blank
// unless the parent answers WM_DRAWITEM, and it works in report view, hence LVS_REPORT.
// LVS_SHOWSELALWAYS keeps the chosen row marked while the focus is on Remove. The group box has id
// -1 because a control that is never looked up needs no id of its own.
const DialogControl kDefineESB_DelayControls[] = {
    {-1, ControlKind::kButton, "ESB Delay List", kChild | BS_GROUPBOX, 7, 7, 148, 112},
    {IDC_ESB_DELAY_LIST, ControlKind::kListView, "",
     kChild | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_OWNERDRAWFIXED |
         WS_BORDER | WS_DISABLED | WS_TABSTOP,
     14, 20, 134, 92},
    {IDC_ESB_DELAY_ADD, ControlKind::kButton, "Add", kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 163,
     20, 50, 14},
    {IDC_ESB_DELAY_REMOVE, ControlKind::kButton, "Remove", kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP,
     163, 38, 50, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 163, 87, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 163, 105, 50, 14},
};

// WS_GROUP on Yes opens the radio group, and within it the automatic buttons clear each other.
// Only Yes is a tab stop; No is reached with the arrow keys. No later control here carries
// WS_GROUP, so a second pair of radio buttons would need it on its first button, or all four would
// act as a single choice.
const DialogControl kDefineGPS_Controls[] = {
    {-1, ControlKind::kButton, "GPS Parameters", kChild | BS_GROUPBOX, 7, 7, 172, 62},
    {IDC_GPS_PRESENT_LABEL, ControlKind::kStatic, "GPS present:", kChild | SS_LEFT, 14, 20, 84, 8},
    {IDC_GPS_YES, ControlKind::kButton, "Yes", kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 102, 19,
     30, 10},
    {IDC_GPS_NO, ControlKind::kButton, "No", kChild | BS_AUTORADIOBUTTON, 138, 19, 30, 10},
    {IDC_GPS_RX_DELAY_LABEL, ControlKind::kStatic, "GPS RX delay (ns):", kChild | SS_LEFT, 14, 36, 84, 8},
    {IDC_GPS_RX_DELAY, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP,
     102, 34, 60, 12},
    {IDC_GPS_RX_DXU_DELAY_LABEL, ControlKind::kStatic, "GPS RX DXU delay (ns):", kChild | SS_LEFT, 14, 52, 84,
     8},
    {IDC_GPS_RX_DXU_DELAY, ControlKind::kEdit, "",
     kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP, 102, 50, 60, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 76, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 76, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 76, 50, 14},
};

// The height of a combo box row is that of the opened list, not of the closed box, whose height
// follows from the font. That is why the list at y 12 with height 48 reaches 60 on paper and yet
// does not cover the buttons at y 38. Too small a height leaves no room for the entries when the
// list opens.
const DialogControl kDefineTF_HoldoverModeControls[] = {
    {IDC_TF_HOLDOVER_MODE_LABEL, ControlKind::kStatic, "TF Holdover Mode:", kChild | SS_LEFT, 12, 14, 64, 8},
    {IDC_TF_HOLDOVER_MODE_LIST, ControlKind::kComboBox, "",
     kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 80, 12, 94, 48},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 38, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 38, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 38, 50, 14},
};

// Static text that takes no focus. SS_NOPREFIX is not set, so an ampersand in a label would be
// taken as an access key mark and not be drawn; write it twice to show one.
constexpr DWORD kLabel = kChild | SS_LEFT;
// For whole numbers without a sign, such as the delays in ns. A compensation can be negative: by
// the formula TF = M - S - ESB, M 100, S 200 and ESB 50 give -150, whose minus sign could not be
// typed here. The New Value field of that dialog therefore spells out its own styles without
// ES_NUMBER.
constexpr DWORD kNumber = kChild | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP;
// For results and present values that the program writes and the user can only read. ES_READONLY
// still allows the text to be selected and copied, which a disabled field would not, and without
// WS_TABSTOP the Tab key passes it by.
constexpr DWORD kShown = kChild | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER;
// CBS_DROPDOWNLIST limits the user to the entries offered, so no free text needs parsing, though
// the selection can still be empty until one is set. Without CBS_SORT the entries keep the order
// in which they were added, so an index can stand for a value.
constexpr DWORD kList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The combiner row stands where the master delay row does: one of the two is shown.
const DialogControl kDefineTF_CompensationControls[] = {
    {-1, ControlKind::kButton, "Master Information", kChild | BS_GROUPBOX, 7, 7, 276, 100},
    {IDC_TF_MASTER_KOLM_LABEL, ControlKind::kStatic, "Master Kolm:", kLabel, 14, 21, 134, 8},
    {IDC_TF_MASTER_KOLM, ControlKind::kComboBox, "", kList, 152, 19, 64, 60},
    {IDC_TF_MASTER_DELAY_LABEL, ControlKind::kStatic, "Master Transmitter Chain Delay (M):", kLabel, 14, 37,
     112, 8},
    {IDC_TF_MASTER_DELAY_INPUT, ControlKind::kEdit, "", kNumber, 152, 35, 64, 12},
    {IDC_TF_MASTER_DELAY_UNIT, ControlKind::kStatic, "ns", kLabel, 220, 37, 12, 8},
    {IDC_TF_COMBINER_LABEL, ControlKind::kStatic, "Combiner:", kLabel, 14, 37, 134, 8},
    {IDC_TF_COMBINER, ControlKind::kComboBox, "", kList, 152, 35, 64, 48},
    {IDC_TF_TMA_LABEL, ControlKind::kStatic, "TMA:", kLabel, 14, 53, 134, 8},
    {IDC_TF_TMA, ControlKind::kComboBox, "", kList, 152, 51, 64, 48},
    {IDC_TF_FEEDER_LABEL, ControlKind::kStatic, "Feeder Delay:", kLabel, 14, 69, 134, 8},
    {IDC_TF_FEEDER_DELAY, ControlKind::kEdit, "", kNumber, 152, 67, 64, 12},
    {IDC_TF_FEEDER_UNIT, ControlKind::kStatic, "ns", kLabel, 220, 69, 12, 8},
    {IDC_TF_ESB_LABEL, ControlKind::kStatic, "Master-Slave ESB Delay (ESB):", kLabel, 14, 87, 134, 8},
    {IDC_TF_ESB_DELAY, ControlKind::kEdit, "", kNumber, 152, 85, 64, 12},
    {IDC_TF_ESB_UNIT, ControlKind::kStatic, "ns", kLabel, 220, 87, 12, 8},
    {IDC_TF_APPLY, ControlKind::kButton, "Apply", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 240, 84, 40, 14},
    {-1, ControlKind::kButton, "TF Compensation Recommendation", kChild | BS_GROUPBOX, 7, 112, 276, 76},
    {-1, ControlKind::kStatic, "(TF = M - S - ESB)", kLabel, 14, 124, 134, 8},
    {IDC_TF_M_LABEL, ControlKind::kStatic, "Master Transmitter Chain Delay (M):", kLabel, 14, 140, 134, 8},
    {IDC_TF_M, ControlKind::kEdit, "", kShown, 152, 138, 64, 12},
    {-1, ControlKind::kStatic, "ns", kLabel, 220, 140, 12, 8},
    {IDC_TF_S_LABEL, ControlKind::kStatic, "Slave Transmitter Chain Delay (S):", kLabel, 14, 156, 134, 8},
    {IDC_TF_S, ControlKind::kEdit, "", kShown, 152, 154, 64, 12},
    {-1, ControlKind::kStatic, "ns", kLabel, 220, 156, 12, 8},
    {IDC_TF_TF_LABEL, ControlKind::kStatic, "Recommended TF Compensation (TF):", kLabel, 14, 172, 134, 8},
    {IDC_TF_TF, ControlKind::kEdit, "", kShown, 152, 170, 64, 12},
    {-1, ControlKind::kStatic, "ns", kLabel, 220, 172, 12, 8},
    {-1, ControlKind::kButton, "Manually Configured TF Compensation", kChild | BS_GROUPBOX, 7, 193, 276, 62},
    {IDC_TF_SOURCE_LABEL, ControlKind::kStatic, "Source:", kLabel, 14, 207, 134, 8},
    {IDC_TF_SOURCE, ControlKind::kEdit, "", kShown, 152, 205, 64, 12},
    {IDC_TF_PRESENT_LABEL, ControlKind::kStatic, "Present Value:", kLabel, 14, 223, 134, 8},
    {IDC_TF_PRESENT_VALUE, ControlKind::kEdit, "", kShown, 152, 221, 64, 12},
    {-1, ControlKind::kStatic, "ns", kLabel, 220, 223, 12, 8},
    {IDC_TF_NEW_LABEL, ControlKind::kStatic, "New Value:", kLabel, 14, 239, 134, 8},
    {IDC_TF_NEW_VALUE, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 152, 237, 64,
     12},
    {IDC_TF_NEW_UNIT, ControlKind::kStatic, "ns", kLabel, 220, 239, 12, 8},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_PUSHBUTTON | WS_TABSTOP, 58, 262, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 120, 262, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 182, 262, 50, 14},
};

// WS_GROUP on the timeslot field closes the radio group opened by On, so the arrow keys move
// between On and Off and do not run into the edits. Keep it on the first control after the buttons
// if rows are inserted. ES_NUMBER sets no upper limit for the timeslot or node ID, so a range has
// to be checked in code.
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

// The caption beside the list is a read-only edit without a border, so it looks like a label while
// its text is filled in at run time. The description lacks ES_AUTOHSCROLL, so long lines wrap at
// the width of the box instead of running off to the right; hard breaks in its text must be \r\n,
// as a multiline edit expects.
const DialogControl kDefineClimateControls[] = {
    {-1, ControlKind::kButton, "Climate Control", kChild | BS_GROUPBOX, 7, 7, 206, 84},
    {IDC_CLIMATE_LABEL, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | ES_READONLY, 14, 21, 60, 12},
    {IDC_CLIMATE_LIST, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 78,
     19, 128, 80},
    {IDC_CLIMATE_DESCRIPTION, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_BORDER | WS_VSCROLL, 14, 38, 192, 46},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 28, 98, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 85, 98, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 142, 98, 50, 14},
};

// The Close button carries IDOK and there is no Cancel button, yet Escape still arrives as
// IDCANCEL, so both ids need an answer. Close is also the first tab stop and gets the focus when
// the dialog opens, unless the code sets it elsewhere. The PDU list has CBS_SORT, so an entry's
// index follows its text and not the order of adding; tie data to the entry itself.
// TVS_SHOWSELALWAYS keeps the chosen node visible while the buttons beside the tree are used.
const DialogControl kDefineECMandEfuseControls[] = {
    {IDOK, ControlKind::kButton, "Close", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 195, 220, 55, 14},
    {IDC_ECM_PDU_LIST, ControlKind::kComboBox, "",
     kChild | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 17, 16, 110, 101},
    {-1, ControlKind::kButton, "PDU", kChild | BS_GROUPBOX, 7, 3, 263, 213},
    {IDC_ECM_TREE, ControlKind::kTreeView, "",
     kChild | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
     17, 41, 110, 166},
    {IDC_ECM_UPDATE, ControlKind::kButton, "Update  Efuse of PDU", kChild | BS_PUSHBUTTON | WS_TABSTOP, 151,
     15, 99, 14},
    {IDC_ECM_NOT_PRESENT, ControlKind::kButton, "Set ECM to Not Present", kChild | BS_PUSHBUTTON | WS_TABSTOP,
     151, 56, 99, 14},
    {IDC_ECM_GROUP, ControlKind::kButton, "ECM", kChild | BS_GROUPBOX, 138, 41, 124, 42},
    {IDC_EFUSE_GROUP, ControlKind::kButton, "Efuse", kChild | BS_GROUPBOX, 138, 93, 124, 115},
    {IDC_EFUSE_COLD_START_LABEL, ControlKind::kStatic, "Cold Start:", kChild | SS_LEFT, 156, 111, 36, 8},
    {IDC_EFUSE_LOAD_TYPE_LABEL, ControlKind::kStatic, "Load Type:", kChild | SS_LEFT, 156, 136, 37, 8},
    {IDC_EFUSE_REMOTE_LABEL, ControlKind::kStatic, "Remote:", kChild | SS_LEFT, 156, 162, 28, 8},
    {IDC_EFUSE_COLD_START, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
     195, 108, 55, 44},
    {IDC_EFUSE_LOAD_TYPE, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
     195, 133, 55, 47},
    {IDC_EFUSE_REMOTE, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 195,
     161, 55, 51},
    {IDC_EFUSE_APPLY, ControlKind::kButton, "Apply Efuse Setting", kChild | BS_PUSHBUTTON | WS_TABSTOP, 151,
     185, 99, 14},
};

// The E1 settings stand right of the topology and synchronisation group, the T1 settings below it.
const DialogControl kDefinePCM_Controls[] = {
    {-1, ControlKind::kButton, "Transmission Configuration Parameters", kChild | BS_GROUPBOX, 7, 7, 336, 190},
    {IDC_PCM_QORV_LABEL, ControlKind::kStatic, "Qorv Equipment:", kLabel, 14, 22, 84, 8},
    {IDC_PCM_QORV, ControlKind::kComboBox, "", kList, 100, 20, 74, 60},
    {IDC_PCM_INTERFACE_LABEL, ControlKind::kStatic, "Transmission Interface:", kLabel, 14, 40, 84, 8},
    {IDC_PCM_INTERFACE, ControlKind::kComboBox, "", kList, 100, 38, 74, 48},
    {IDC_PCM_SYNC_GROUP, ControlKind::kButton, "", kChild | BS_GROUPBOX, 14, 54, 160, 52},
    {IDC_PCM_TOPOLOGY_LABEL, ControlKind::kStatic, "Network Topology:", kLabel, 20, 66, 64, 8},
    {IDC_PCM_TOPOLOGY, ControlKind::kComboBox, "", kList, 88, 64, 80, 48},
    {IDC_PCM_SYNC_LABEL, ControlKind::kStatic, "Sync Source:", kLabel, 20, 82, 64, 8},
    {IDC_PCM_SYNC_A, ControlKind::kButton, "PCM A", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 88, 81, 36, 10},
    {IDC_PCM_SYNC_B, ControlKind::kButton, "PCM B", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 128, 81, 36, 10},
    {IDC_PCM_SYNC_C, ControlKind::kButton, "PCM C", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 88, 93, 36, 10},
    {IDC_PCM_SYNC_D, ControlKind::kButton, "PCM D", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 128, 93, 36, 10},
    {IDC_PCM_E1_GROUP, ControlKind::kButton, "E1", kChild | BS_GROUPBOX, 180, 54, 156, 140},
    {IDC_PCM_CRC4_LABEL, ControlKind::kStatic, "CRC-4:", kLabel, 186, 68, 80, 8},
    {IDC_PCM_CRC4, ControlKind::kComboBox, "", kList, 268, 66, 62, 48},
    {IDC_PCM_SPARE_BITS_LABEL, ControlKind::kStatic, "Spare Bits (sa4-sa8):", kLabel, 186, 86, 80, 8},
    {IDC_PCM_SPARE_BITS, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 268, 84,
     62, 12},
    {IDC_PCM_RX_A_LABEL, ControlKind::kStatic, "Receiver Sensitivity A:", kLabel, 186, 104, 80, 8},
    {IDC_PCM_RX_A, ControlKind::kComboBox, "", kList, 268, 102, 62, 48},
    {IDC_PCM_RX_B_LABEL, ControlKind::kStatic, "Receiver Sensitivity B:", kLabel, 186, 122, 80, 8},
    {IDC_PCM_RX_B, ControlKind::kComboBox, "", kList, 268, 120, 62, 48},
    {IDC_PCM_RX_C_LABEL, ControlKind::kStatic, "Receiver Sensitivity C:", kLabel, 186, 140, 80, 8},
    {IDC_PCM_RX_C, ControlKind::kComboBox, "", kList, 268, 138, 62, 48},
    {IDC_PCM_RX_D_LABEL, ControlKind::kStatic, "Receiver Sensitivity D:", kLabel, 186, 158, 80, 8},
    {IDC_PCM_RX_D, ControlKind::kComboBox, "", kList, 268, 156, 62, 48},
    {IDC_PCM_T1_GROUP, ControlKind::kButton, "T1", kChild | BS_GROUPBOX, 14, 110, 160, 84},
    {IDC_PCM_LBO_A_LABEL, ControlKind::kStatic, "LBO A:", kLabel, 20, 124, 40, 8},
    {IDC_PCM_LBO_A, ControlKind::kComboBox, "", kList, 62, 122, 106, 120},
    {IDC_PCM_LBO_B_LABEL, ControlKind::kStatic, "LBO B:", kLabel, 20, 138, 40, 8},
    {IDC_PCM_LBO_B, ControlKind::kComboBox, "", kList, 62, 136, 106, 120},
    {IDC_PCM_LBO_C_LABEL, ControlKind::kStatic, "LBO C:", kLabel, 20, 152, 40, 8},
    {IDC_PCM_LBO_C, ControlKind::kComboBox, "", kList, 62, 150, 106, 120},
    {IDC_PCM_LBO_D_LABEL, ControlKind::kStatic, "LBO D:", kLabel, 20, 166, 40, 8},
    {IDC_PCM_LBO_D, ControlKind::kComboBox, "", kList, 62, 164, 106, 120},
    {IDC_PCM_FDL_LABEL, ControlKind::kStatic, "FDL Use:", kLabel, 20, 180, 40, 8},
    {IDC_PCM_FDL, ControlKind::kComboBox, "", kList, 62, 178, 106, 48},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 108, 205, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 168, 205, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 228, 205, 50, 14},
};

// The frequency field leaves out ES_NUMBER, so a decimal point can be typed, and so can any other
// character; the text must be parsed before use. With no Reset button, the two that remain span 36
// to 150, which centres them in the 186 wide dialog with 36 on either side.
const DialogControl kCalibrateOscillatorControls[] = {
    {IDC_CALIBRATE_FREQUENCY_LABEL, ControlKind::kStatic, "Measured frequency (Hz):", kChild | SS_LEFT, 12,
     14, 84, 8},
    {IDC_CALIBRATE_FREQUENCY, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 98,
     12, 76, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 36, 38, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 100, 38, 50, 14},
};

// LBS_NOTIFY makes the list box report a change of selection to the dialog; without it the code
// would not hear that another link was picked and could not refresh the line speed and mode below.
// There is no LBS_SORT, so links stay in the order added. The line speed starts disabled and the
// mode enabled, so code that allows a speed to be chosen must enable that list itself.
const DialogControl kDefineCPRI_Controls[] = {
    {IDC_CPRI_LINKS, ControlKind::kListBox, "", kChild | LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 7,
     7, 172, 64},
    {IDC_CPRI_LINE_SPEED_LABEL, ControlKind::kStatic, "Line speed:", kLabel, 7, 80, 44, 8},
    {IDC_CPRI_LINE_SPEED, ControlKind::kComboBox, "", kList | WS_DISABLED, 54, 78, 80, 48},
    {IDC_CPRI_MODE_LABEL, ControlKind::kStatic, "Mode:", kLabel, 7, 97, 44, 8},
    {IDC_CPRI_MODE, ControlKind::kComboBox, "", kList, 54, 95, 80, 48},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 118, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 118, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 118, 50, 14},
};

// Style of the two port lists. LBS_EXTENDEDSEL allows several rows to be picked, so the selection
// has to be read as a set of indexes and not as one current row. Delete picked rows from the
// highest index down: with rows 1 and 3 picked, deleting 1 first moves the old row 3 to 2, and
// deleting 3 then hits the old row 4. LBS_SORT orders by text, so "10" comes before "2", and a
// row's index may change whenever another is added.
constexpr DWORD kPortList =
    kChild | LBS_NOTIFY | LBS_SORT | LBS_EXTENDEDSEL | WS_BORDER | WS_VSCROLL | WS_DISABLED | WS_TABSTOP;

// Both port lists and both arrow buttons start disabled and have to be enabled together, since a
// port can be moved only with a usable list to pick from and a usable arrow. The group box and
// headings have ids of their own, so code can reach them along with the lists. The dialog has no
// Reset button, and Cancel is the way to leave without confirming.
const DialogControl kDefineNodeGroupSynchControls[] = {
    {IDC_NGS_MODE_LABEL, ControlKind::kStatic, "NGS Mode :", kLabel, 7, 10, 76, 8},
    {IDC_NGS_MODE, ControlKind::kComboBox, "", kList, 86, 8, 90, 60},
    {IDC_NGS_DU_MODE_LABEL, ControlKind::kStatic, "DU Mode :", kLabel, 7, 28, 76, 8},
    {IDC_NGS_DU_MODE, ControlKind::kComboBox, "", kList, 86, 26, 90, 48},
    {IDC_NGS_PRIORITY_LABEL, ControlKind::kStatic, "Synch Node Priority :", kLabel, 7, 46, 76, 8},
    {IDC_NGS_PRIORITY, ControlKind::kComboBox, "", kList, 86, 44, 90, 120},
    {IDC_NGS_CANDIDATE_GROUP, ControlKind::kButton, "Candidate RI Port List", kChild | BS_GROUPBOX, 7, 64,
     169, 88},
    {IDC_NGS_UNDEFINED_LABEL, ControlKind::kStatic, "Undefined", kLabel, 14, 76, 50, 8},
    {IDC_NGS_UNDEFINED, ControlKind::kListBox, "", kPortList, 14, 87, 56, 58},
    {IDC_NGS_TO_DEFINED, ControlKind::kButton, "--->", kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP, 76,
     96, 26, 14},
    {IDC_NGS_TO_UNDEFINED, ControlKind::kButton, "<---", kChild | BS_PUSHBUTTON | WS_DISABLED | WS_TABSTOP,
     76, 116, 26, 14},
    {IDC_NGS_DEFINED_LABEL, ControlKind::kStatic, "Defined", kLabel, 108, 76, 50, 8},
    {IDC_NGS_DEFINED, ControlKind::kListBox, "", kPortList, 108, 87, 56, 58},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 36, 160, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 98, 160, 50, 14},
};

// Same as kNumber but without ES_NUMBER, so signs and decimal points can be typed. The loss field
// needs this, as its message names -384 as a legal value. Letters get through as well, so whoever
// reads such a field must handle text that is not a number.
constexpr DWORD kText = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The loss, VSWR limits and ALNA/TMA dialogs carry one labelled field per value, OK, Reset and Cancel.
const DialogControl kDefineLossControls[] = {
    {IDC_LOSS_LABEL, ControlKind::kStatic, "Loss (dB):", kLabel, 12, 14, 48, 8},
    {IDC_LOSS_EDIT, ControlKind::kEdit, "", kText, 64, 12, 60, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 38, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 38, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 38, 50, 14},
};

// The two class lists can be set independently of each other, so the template cannot keep the rule
// in IDS_VSWR_CLASS_ORDER that class 1 is below class 2. It has to be tested once both selections
// are known, and equal classes break it too.
const DialogControl kDefineVSWR_LimitsControls[] = {
    {IDC_VSWR_CLASS1_LABEL, ControlKind::kStatic, "VSWR Class 1:", kLabel, 12, 14, 70, 8},
    {IDC_VSWR_CLASS1, ControlKind::kComboBox, "", kList, 86, 12, 88, 80},
    {IDC_VSWR_CLASS2_LABEL, ControlKind::kStatic, "VSWR Class 2:", kLabel, 12, 32, 70, 8},
    {IDC_VSWR_CLASS2, ControlKind::kComboBox, "", kList, 86, 30, 88, 80},
    {IDC_VSWR_SUPERVISION_LABEL, ControlKind::kStatic, "VSWR Supervision:", kLabel, 12, 50, 70, 8},
    {IDC_VSWR_SUPERVISION, ControlKind::kComboBox, "", kList, 86, 48, 88, 48},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 74, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 74, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 74, 50, 14},
};

// Rows stand 18 units apart: the inputs start at y 12, and the eighth, at 12 + 7 * 18 = 138, is
// the last. The buttons at 164 end at 178, which leaves 8 at the bottom of the 186 high dialog. A
// further row therefore means moving the buttons down by 18 and raising the height in
// kDefineDialogs by as much. All the fields start enabled, so any that should be locked for a
// given type must be locked in code.
const DialogControl kDefineALNA_TMA_Controls[] = {
    {IDC_ALNA_TYPE_LABEL, ControlKind::kStatic, "TMA type:", kLabel, 12, 14, 96, 8},
    {IDC_ALNA_TYPE, ControlKind::kComboBox, "", kList, 112, 12, 96, 80},
    {IDC_ALNA_RX_DELAY_LABEL, ControlKind::kStatic, "RX delay (ns):", kLabel, 12, 32, 96, 8},
    {IDC_ALNA_RX_DELAY, ControlKind::kEdit, "", kText, 112, 30, 60, 12},
    {IDC_ALNA_TX_DELAY_LABEL, ControlKind::kStatic, "TX delay (ns):", kLabel, 12, 50, 96, 8},
    {IDC_ALNA_TX_DELAY, ControlKind::kEdit, "", kText, 112, 48, 60, 12},
    {IDC_ALNA_GAIN_LABEL, ControlKind::kStatic, "Gain (dB):", kLabel, 12, 68, 96, 8},
    {IDC_ALNA_GAIN, ControlKind::kEdit, "", kText, 112, 66, 60, 12},
    {IDC_ALNA_LOW_FREQUENCY_LABEL, ControlKind::kStatic, "Low frequency (MHz):", kLabel, 12, 86, 96, 8},
    {IDC_ALNA_LOW_FREQUENCY, ControlKind::kEdit, "", kText, 112, 84, 60, 12},
    {IDC_ALNA_HIGH_FREQUENCY_LABEL, ControlKind::kStatic, "High frequency (MHz):", kLabel, 12, 104, 96, 8},
    {IDC_ALNA_HIGH_FREQUENCY, ControlKind::kEdit, "", kText, 112, 102, 60, 12},
    {IDC_ALNA_LOW_LIMIT_LABEL, ControlKind::kStatic, "Supervision low limit:", kLabel, 12, 122, 96, 8},
    {IDC_ALNA_LOW_LIMIT, ControlKind::kEdit, "", kText, 112, 120, 60, 12},
    {IDC_ALNA_HIGH_LIMIT_LABEL, ControlKind::kStatic, "Supervision high limit:", kLabel, 12, 140, 96, 8},
    {IDC_ALNA_HIGH_LIMIT, ControlKind::kEdit, "", kText, 112, 138, 60, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 164, 50, 14},
    {IDC_DEFINE_RESET, ControlKind::kButton, "Reset", kChild | BS_PUSHBUTTON | WS_TABSTOP, 68, 164, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 126, 164, 50, 14},
};

// The titles are set when the dialogs open, save the ESB delay list's, the transmission dialog's, the
// calibrate oscillator dialog's and the ECM and efuse dialog's.
const DialogTemplate kDefineDialogs[] = {
    {IDD_DEFINE_TEI, "", "MS Sans Serif", 8, kModal, 201, 61, kDefineTEI_Controls},
    {IDD_DEFINE_DELAY, "", "MS Sans Serif", 8, kModal, 186, 60, kDefineDelayControls},
    {IDD_DEFINE_ESB_DELAY, "Define ESB Delay List", "MS Shell Dlg", 8, kModal, 220, 126,
     kDefineESB_DelayControls},
    {IDD_DEFINE_GPS, "", "MS Sans Serif", 8, kModal, 186, 96, kDefineGPS_Controls},
    {IDD_DEFINE_TF_COMPENSATION, "", "MS Sans Serif", 8, kModal, 290, 284, kDefineTF_CompensationControls},
    {IDD_DEFINE_TF_HOLDOVER_MODE, "", "MS Sans Serif", 8, kModal, 186, 60, kDefineTF_HoldoverModeControls},
    {IDD_DEFINE_TNOM, "", "MS Sans Serif", 8, kModal, 186, 127, kDefineTNOM_Controls},
    {IDD_DEFINE_CLIMATE, "", "MS Sans Serif", 8, kModal, 220, 119, kDefineClimateControls},
    {IDD_DEFINE_ECM_AND_EFUSES, "Define ECM and Efuses", "MS Sans Serif", 8, kModal, 277, 247,
     kDefineECMandEfuseControls},
    {IDD_DEFINE_PCM, "Define Transmission", "MS Sans Serif", 8, kModal, 350, 226, kDefinePCM_Controls},
    {IDD_CALIBRATE_OSCILLATOR, "Calibrate Optional Oscillator", "MS Sans Serif", 8, kModal, 186, 60,
     kCalibrateOscillatorControls},
    {IDD_DEFINE_CPRI, "Define CPRI parameters", "MS Sans Serif", 8, kModal, 186, 139, kDefineCPRI_Controls},
    {IDD_DEFINE_NODE_GROUP_SYNCH, "Define Node Group Synchronization", "MS Sans Serif", 8, kModal, 183, 181,
     kDefineNodeGroupSynchControls},
    {IDD_DEFINE_LOSS, "", "MS Sans Serif", 8, kModal, 186, 60, kDefineLossControls},
    {IDD_DEFINE_VSWR_LIMITS, "", "MS Sans Serif", 8, kModal, 186, 96, kDefineVSWR_LimitsControls},
    {IDD_DEFINE_ALNA_TMA, "", "MS Sans Serif", 8, kModal, 220, 186, kDefineALNA_TMA_Controls},
};

// Limits such as 12 - 63 for the TEI and -384 to 384 for the loss appear here only as words; no
// template enforces them, so a change to a check in code has to be repeated in its message. The %1
// in IDS_COULD_NOT_SET_LOSS is a placeholder that must be filled in before the text is shown, or
// the user sees it literally.
const velk::ui::StringResource kDefineStrings[] = {
    {IDS_INVALID_TEI, "Invalid TEI value!\r\n\r\nValid TEI values are 12 - 63."},
    {IDS_COULD_NOT_SET_TEI, "Couldn't set TEI!\r\n\r\nIllegal value!"},
    {IDS_NO_FDL_USE, "Couldn't Get the FDL Use Parameter!"},
    {IDS_NO_LBO, "Couldn't Get LBO Parameters!"},
    {IDS_NO_SYNC_SOURCE, "At least one of the PCM link must be used as synch. source."},
    {IDS_SYNC_B_D_CASCADE,
     "PCM B and PCM D are not available as synch source when Network Topology is Cascade."},
    {IDS_SYNC_ONLY_PCM_A,
     "Only PCM A is available as synch. source for Kolm Goba, Kolm Gupa and Kolm Hiva\r\n when "
     "Network Topology is Stand alone ."},
    {IDS_CASCADE_SYNC_B, "Network topology can't be cascade\r\nbecause PCM B is used as sync. source."},
    {IDS_NO_NETWORK_TOPOLOGY, "Couldn't Get Network Topology."},
    {IDS_CHANGE_TRANSMISSION,
     "Do you really want to change the parameters?\r\n\r\n Note: incorrectly set parameters "
     "may lead to loss of communiction between the Kolm and the BSC."},
    {IDS_UNKNOWN_ILLEGAL, "Unknown is an illegal value"},
    {IDS_COULD_NOT_SET_LOSS, "Couldn't set loss value!\r\n\r\n%1"},
    {IDS_ILLEGAL_LOSS, "Illegal value.\r\nLegal values are -384 to 384."},
    {IDS_VSWR_CLASS_ORDER, "VSWR Class 1 < VSWR Class 2 !"},
};

} // namespace

// Takes no input and builds a new module value on each call from the arrays above. Those have
// static lifetime, so references to them stay good until the program ends. They are const and not
// constexpr, so the language does not promise that they are filled before another file's static
// initialisers run; call this from code that starts later.
velk::ui::ResourceModule DefineDialogTables()
{
    // The values go in by position, so dialogs come before strings to match the order of the
    // members in ResourceModule, and the last braces leave that member empty. No count is given
    // and no end row closes the tables: their length comes from the array types, so a row can be
    // added without touching this line, but passing a bare pointer instead would lose the length.
    return {"", kDefineDialogs, kDefineStrings, {}};
}

} // namespace velk::resources
