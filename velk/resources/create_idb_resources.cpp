/*
 * Describes the Create IDB dialogs and their message texts as tables, which CreateIdbDialogTables
 * returns as one ResourceModule. Simple dialogs are written out as constant rows; those with a
 * regular grid are built once at start-up by functions that compute positions from row and column
 * constants and take control ids from shared id arrays. kCreateIdbDialogs then ties each set of
 * rows to its template id, caption and size, so it has to stand below the tables it names. The
 * order of rows is also the order of tabbing and of WS_GROUP groups. Filling the lists, drawing
 * owner-drawn entries and enabling controls are left to the code that runs the dialogs.
 */
#include "velk/resources/create_idb_resources.h"

#include "platform/ui/list_ctrl.h"

#include <array>
#include <vector>

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// A group box is just a frame with a title; the controls inside it are tied to it by position
// alone, so moving one means moving the other.
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
// Leaves WS_GROUP out on purpose of grouping: the first button of a set adds it and the following
// ones join. E1 has it, T1 and Internal do not, so those three exclude each other.
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
// LVS_OWNERDRAWFIXED makes the list ask for each row to be painted through WM_DRAWITEM, so a
// dialog using this style must handle that message or its rows stay blank. LVS_SHOWSELALWAYS keeps
// the selected row marked while the focus is on the buttons beside the list.
constexpr DWORD kOwnerList = kChild | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED |
                             LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;

// In the order of the dialog's control table.
const DialogControl kCreateIdbControls[] = {
    {-1, ControlKind::kButton, "Select Present Setup", kGroup, 7, 4, 425, 28},
    {IDC_DEFAULT_VALUES, ControlKind::kStatic, "Default Values:", kChild | SS_LEFT, 14, 17, 56, 8},
    {IDC_DEFAULT_IDB, ControlKind::kButton, "Previously Created IDB", kRadio | WS_GROUP, 74, 16, 100, 10},
    {IDC_CURRENT_IDB, ControlKind::kButton, "Current IDB", kRadio, 184, 16, 70, 10},
    {-1, ControlKind::kButton, "Cabinet Setup", kGroup, 7, 36, 425, 84},
    {IDC_CABINET_LIST, ControlKind::kListView, "", kOwnerList | WS_GROUP, 14, 48, 350, 66},
    {IDC_CABINET_NEW, ControlKind::kButton, "New", kPush, 374, 48, 50, 14},
    {IDC_CABINET_MODIFY, ControlKind::kButton, "Modify", kPush, 374, 66, 50, 14},
    {IDC_CABINET_DELETE, ControlKind::kButton, "Delete", kPush, 374, 84, 50, 14},
    {-1, ControlKind::kButton, "Antenna Sector Setup", kGroup, 7, 124, 425, 128},
    {IDC_ANTENNA_LIST, ControlKind::kListView, "", kOwnerList, 14, 136, 350, 74},
    {IDC_SECTOR_NEW, ControlKind::kButton, "New", kPush, 374, 136, 50, 14},
    {IDC_SECTOR_MODIFY, ControlKind::kButton, "Modify", kPush, 374, 154, 50, 14},
    {IDC_SECTOR_DELETE, ControlKind::kButton, "Delete", kPush, 374, 172, 50, 14},
    {IDC_SITE_CONFIG_LIST, ControlKind::kListView, "",
     kChild | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP, 14, 216, 350, 30},
    {-1, ControlKind::kStatic, "DBB", kChild | SS_LEFT, 374, 216, 40, 8},
    {IDC_DBB_COMBO, ControlKind::kComboBox, "",
     kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP,
     374, 228, 50, 80},
    {-1, ControlKind::kButton, "Transmission Setup", kGroup, 7, 256, 425, 34},
    {-1, ControlKind::kButton, "", WS_CHILD | BS_GROUPBOX, 7, 256, 425, 34},
    {-1, ControlKind::kStatic, "Qorv Equipment:", kChild | SS_LEFT, 14, 271, 56, 8},
    {IDC_QORV_COMBO, ControlKind::kComboBox, "",
     kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, 72, 269, 80, 60},
    {-1, ControlKind::kStatic, "Kolm Transmission Interface:", kChild | SS_LEFT, 166, 271, 100, 8},
    {IDC_TRANSMISSION_E1, ControlKind::kButton, "E1", kRadio | WS_GROUP, 270, 270, 30, 10},
    {IDC_TRANSMISSION_T1, ControlKind::kButton, "T1", kRadio, 304, 270, 30, 10},
    {IDC_TRANSMISSION_INTERNAL, ControlKind::kButton, "Internal", kRadio, 338, 270, 50, 10},
    {IDC_DISPLAY_DETECTED_HW, ControlKind::kButton, "Display Detected HW Information", kPush | WS_GROUP, 7,
     298, 130, 14},
    {IDC_CLEAR_ALL, ControlKind::kButton, "Clear &All", kPush, 144, 298, 50, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 324, 298, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 382, 298, 50, 14},
};

// The active antenna and cable length templates give no positions: these rows are ours.
const DialogControl kActiveAntennaControls[] = {
    {-1, ControlKind::kButton, "Select Antenna type for each sector", kGroup, 7, 7, 194, 110},
    {IDC_ACTIVE_ANTENNA_LIST, ControlKind::kListView, "", kOwnerList | WS_GROUP, 14, 20, 180, 90},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 94, 124, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 151, 124, 50, 14},
};

// CBS_DROPDOWNLIST allows a choice from the list and no typing. As with other combo boxes here,
// the height in a row is that of the opened list.
constexpr DWORD kDropList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// The second label and list start hidden, which is why they spell out WS_CHILD instead of using
// kChild or kDropList, both of which contain WS_VISIBLE. The buttons at y 52 stay below the second
// row, so showing it needs no change of layout.
const DialogControl kCableLengthControls[] = {
    {IDC_CABLE1_LABEL, ControlKind::kStatic, "Cabinet 0 <-> Cabinet 1:", kChild | SS_LEFT, 7, 10, 86, 8},
    {IDC_CABLE1, ControlKind::kComboBox, "", kDropList | WS_GROUP, 96, 8, 60, 60},
    {IDC_CABLE2_LABEL, ControlKind::kStatic, "Cabinet 1 <-> Cabinet 2:", WS_CHILD | SS_LEFT, 7, 30, 86, 8},
    {IDC_CABLE2, ControlKind::kComboBox, "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 96, 28,
     60, 60},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 49, 52, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 106, 52, 50, 14},
};

// A list that stays readable while disabled (CComboxNew draws its entries).
constexpr DWORD kOwnerDropList = kDropList | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// Holds explaining text that wraps over several lines and cannot be edited. It has no WS_TABSTOP,
// so tabbing skips it, and no scroll bar; the two dialogs that may show longer text add WS_VSCROLL
// themselves.
constexpr DWORD kDescription = kChild | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_BORDER;

// The cabinet dialog: each list with its description beside it, the PDU choice under the power list.
const DialogControl kCabinetControls[] = {
    {-1, ControlKind::kButton, "Cabinet Type", kGroup, 7, 7, 286, 40},
    {IDC_CABINET_TYPE, ControlKind::kComboBox, "", kDropList | WS_GROUP, 14, 20, 120, 100},
    {IDC_CABINET_TYPE_TEXT, ControlKind::kEdit, "", kDescription, 140, 19, 146, 22},
    {-1, ControlKind::kButton, "Power System", kGroup, 7, 51, 286, 62},
    {IDC_POWER_SYSTEM, ControlKind::kComboBox, "", kOwnerDropList | WS_GROUP, 14, 64, 120, 100},
    {IDC_POWER_SYSTEM_TEXT, ControlKind::kEdit, "", kDescription, 140, 63, 146, 22},
    {IDC_PDU_WITH_ECM, ControlKind::kComboBox, "", kDropList, 14, 90, 120, 60},
    {IDC_PDU_WITH_ECM_TEXT, ControlKind::kEdit, "", kDescription, 140, 89, 146, 18},
    {-1, ControlKind::kButton, "Climate System", kGroup, 7, 117, 286, 40},
    {IDC_CLIMATE_SYSTEM, ControlKind::kComboBox, "", kOwnerDropList | WS_GROUP, 14, 130, 120, 100},
    {IDC_CLIMATE_SYSTEM_TEXT, ControlKind::kEdit, "", kDescription, 140, 129, 146, 22},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 186, 164, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 243, 164, 50, 14},
};

// The option picker of the master-cabinet and transceiver-group choices.
const DialogControl kCabinetOptionControls[] = {
    {IDC_OPTION_GROUP, ControlKind::kButton, "Selection", kGroup, 7, 7, 186, 68},
    {IDC_OPTION_LIST, ControlKind::kComboBox, "", kDropList | WS_GROUP, 14, 20, 172, 80},
    {IDC_OPTION_TEXT, ControlKind::kEdit, "", kDescription, 14, 38, 172, 30},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 86, 82, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 143, 82, 50, 14},
};

// The antenna sector dialog: the sector's antenna systems and their buttons beside them.
const DialogControl kAntennaSectorControls[] = {
    {IDC_ANTENNA_SYSTEM_LIST, ControlKind::kListView, "", kOwnerList | WS_GROUP, 7, 7, 380, 100},
    {IDC_ANTENNA_SYSTEM_NEW, ControlKind::kButton, "New", kPush | WS_GROUP, 394, 7, 50, 14},
    {IDC_ANTENNA_SYSTEM_MODIFY, ControlKind::kButton, "Modify", kPush, 394, 25, 50, 14},
    {IDC_ANTENNA_SYSTEM_DELETE, ControlKind::kButton, "Delete", kPush, 394, 43, 50, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 337, 114, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 394, 114, 50, 14},
};

// The antenna system dialog: one labelled list a row, in the order of the cascade.
const DialogControl kAntennaSystemControls[] = {
    {-1, ControlKind::kStatic, "Frequency:", kChild | SS_LEFT, 7, 9, 80, 8},
    {IDC_AS_FREQUENCY, ControlKind::kComboBox, "", kOwnerDropList | WS_GROUP, 90, 7, 110, 100},
    {-1, ControlKind::kStatic, "CDU Type:", kChild | SS_LEFT, 7, 27, 80, 8},
    {IDC_AS_CDU_TYPE, ControlKind::kComboBox, "", kOwnerDropList | CBS_SORT, 90, 25, 110, 100},
    {-1, ControlKind::kStatic, "Duplexer:", kChild | SS_LEFT, 7, 45, 80, 8},
    {IDC_AS_DUPLEXER, ControlKind::kComboBox, "", kOwnerDropList, 90, 43, 110, 100},
    {-1, ControlKind::kStatic, "TMA:", kChild | SS_LEFT, 7, 63, 80, 8},
    {IDC_AS_TMA, ControlKind::kComboBox, "", kOwnerDropList, 90, 61, 110, 100},
    {-1, ControlKind::kStatic, "TX Combining:", kChild | SS_LEFT, 7, 81, 80, 8},
    {IDC_AS_TX_COMBINING, ControlKind::kComboBox, "", kOwnerDropList, 90, 79, 110, 100},
    {-1, ControlKind::kStatic, "RX Antenna Sharing:", kChild | SS_LEFT, 7, 99, 80, 8},
    {IDC_AS_RX_ANT_SHARING, ControlKind::kComboBox, "", kOwnerDropList, 90, 97, 110, 100},
    {-1, ControlKind::kStatic, "RX Diversity:", kChild | SS_LEFT, 7, 117, 80, 8},
    {IDC_AS_RX_DIVERSITY, ControlKind::kComboBox, "", kOwnerDropList, 90, 115, 110, 100},
    {IDC_AS_SPLITTER_LABEL, ControlKind::kStatic, "Splitter:", kChild | SS_LEFT, 7, 135, 80, 8},
    {IDC_AS_SPLITTER, ControlKind::kComboBox, "", kOwnerDropList, 90, 133, 110, 100},
    {IDC_AS_TRX_LABEL, ControlKind::kStatic, "Max Number of TRXs:", kChild | SS_LEFT, 7, 153, 80, 8},
    {IDC_AS_TRX, ControlKind::kComboBox, "", kOwnerDropList, 90, 151, 110, 100},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 93, 173, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 150, 173, 50, 14},
};

// The radio equipment dialog: column headers, then row by row its labels and its thirteen lists (all
// starting disabled), then the SCC and Total fields and the buttons.
constexpr short kRadioEquipmentRowY[kRadioEquipmentRows] = {25, 45, 65, 85, 105, 125};
// Left edges of the lists, to be kept in step with kRadioEquipmentListCx and with the headers,
// which repeat these numbers. Column 0 runs from 89 to 89 + 80 = 169 and column 1 starts at 172, a
// gap of 3.
constexpr short kRadioEquipmentListX[kRadioEquipmentColumns] = {89,  172, 227, 282, 338, 394, 420,
                                                                446, 472, 502, 554, 605, 656};
// Widths by the same column index: the four narrow 24-unit lists are the A to D counts, the four
// of 49 the A to D modes.
constexpr short kRadioEquipmentListCx[kRadioEquipmentColumns] = {80, 52, 52, 53, 53, 24, 24,
                                                                 24, 24, 49, 49, 49, 49};
// The bound comes from kRadioEquipmentRows: if that grows without a new text here, the added
// entries are null pointers, and the row heights above become 0.
constexpr const char* kRadioEquipmentRETexts[kRadioEquipmentRows] = {"RE 0", "RE 1", "RE 2",
                                                                     "RE 3", "RE 4", "RE 5"};
// Headers above a block of four sit at y 3 with their A to D letters at y 13, while single headers
// sit at y 12. "Term RE" is the one header with an id of its own, so code can reach it at run
// time.
const DialogControl kRadioEquipmentHeaders[] = {
    {-1, ControlKind::kStatic, "RE Type", kChild | SS_LEFT, 89, 12, 80, 8},
    {-1, ControlKind::kStatic, "Number of TX", kChild | SS_LEFT, 172, 12, 52, 8},
    {-1, ControlKind::kStatic, "Radio Mode", kChild | SS_LEFT, 227, 12, 52, 8},
    {IDC_RE_TERM_RE_HEADER, ControlKind::kStatic, "Term RE", kChild | SS_LEFT, 282, 12, 53, 8},
    {-1, ControlKind::kStatic, "RE Port", kChild | SS_LEFT, 338, 12, 53, 8},
    {-1, ControlKind::kStatic, "Number of TRX/MCTR", kChild | SS_LEFT, 394, 3, 102, 8},
    {-1, ControlKind::kStatic, "A", kChild | SS_CENTER, 394, 13, 24, 8},
    {-1, ControlKind::kStatic, "B", kChild | SS_CENTER, 420, 13, 24, 8},
    {-1, ControlKind::kStatic, "C", kChild | SS_CENTER, 446, 13, 24, 8},
    {-1, ControlKind::kStatic, "D", kChild | SS_CENTER, 472, 13, 24, 8},
    {-1, ControlKind::kStatic, "MCTR mode", kChild | SS_LEFT, 502, 3, 100, 8},
    {-1, ControlKind::kStatic, "A", kChild | SS_CENTER, 502, 13, 49, 8},
    {-1, ControlKind::kStatic, "B", kChild | SS_CENTER, 554, 13, 49, 8},
    {-1, ControlKind::kStatic, "C", kChild | SS_CENTER, 605, 13, 49, 8},
    {-1, ControlKind::kStatic, "D", kChild | SS_CENTER, 656, 13, 49, 8},
};
// Both fields are read-only but keep WS_TABSTOP, so the keyboard can reach them to copy their
// text.
const DialogControl kRadioEquipmentFooter[] = {
    {-1, ControlKind::kStatic, "SCC:", kChild | SS_LEFT, 3, 152, 20, 8},
    {IDC_RE_SCC, ControlKind::kEdit, "", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 25,
     150, 130, 12},
    {-1, ControlKind::kStatic, "Total:", kChild | SS_LEFT, 170, 152, 24, 8},
    {IDC_RE_TOTAL, ControlKind::kEdit, "", kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
     196, 150, 30, 12},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 612, 172, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 670, 172, 50, 14},
};
// The 3 stands for the sector, ring and RE labels that RadioEquipmentControls writes in each row.
// With six rows and thirteen columns this gives 15 + 6 * (3 + 13) + 6 = 117 controls.
constexpr std::size_t kRadioEquipmentControlCount = std::size(kRadioEquipmentHeaders) +
                                                    kRadioEquipmentRows * (3 + kRadioEquipmentColumns) +
                                                    std::size(kRadioEquipmentFooter);

// Builds the grid in one pass: headers, then each row's three labels and its lists from left to
// right, then the footer. Writing row by row makes the tab order follow the rows rather than the
// columns.
std::array<DialogControl, kRadioEquipmentControlCount> RadioEquipmentControls()
{
    std::array<DialogControl, kRadioEquipmentControlCount> controls{};
    // Next free slot, raised by every write and not checked against the size. It must end exactly
    // at kRadioEquipmentControlCount: one more control per row without raising the 3 there would
    // write past the array, one fewer would leave empty controls at the end.
    std::size_t at = 0;
    for (const DialogControl& header : kRadioEquipmentHeaders)
        controls[at++] = header;
    for (int row = 0; row < kRadioEquipmentRows; ++row)
    {
        const short y = kRadioEquipmentRowY[row];
        // Two units lower than the lists, so the label text lines up with the text inside a closed
        // list: lists at y 25 have labels at y 27.
        const short labelY = static_cast<short>(y + 2);
        // "Sector 5" must not wrap in the room before the ring label.
        controls[at++] = {kRadioEquipmentSectorLabels[row],
                          ControlKind::kStatic,
                          "",
                          kChild | SS_LEFTNOWORDWRAP,
                          3,
                          labelY,
                          32,
                          8};
        // The sector and ring labels start with no text but have ids, so code can fill them in.
        // They take x 3 to 35 and 35 to 69 and leave the RE label its place at 71.
        controls[at++] = {kRadioEquipmentRingLabels[row],
                          ControlKind::kStatic,
                          "",
                          kChild | SS_LEFTNOWORDWRAP,
                          35,
                          labelY,
                          34,
                          8};
        // This label has a fixed text and starts disabled like the lists of its row, so code that
        // enables a row has to enable it too.
        controls[at++] = {kRadioEquipmentRELabels[row],
                          ControlKind::kStatic,
                          kRadioEquipmentRETexts[row],
                          kChild | SS_LEFT | WS_DISABLED,
                          71,
                          labelY,
                          17,
                          8};
        // kRadioEquipmentLists is indexed by column first and row second. Swapping the two would
        // give lists the ids of other cells.
        for (int column = 0; column < kRadioEquipmentColumns; ++column)
            controls[at++] = {kRadioEquipmentLists[column][row],
                              ControlKind::kComboBox,
                              "",
                              kOwnerDropList | WS_DISABLED,
                              kRadioEquipmentListX[column],
                              y,
                              kRadioEquipmentListCx[column],
                              100};
    }
    for (const DialogControl& footer : kRadioEquipmentFooter)
        controls[at++] = footer;
    // At this point the slots used equal the array size, since both come from the same header, row
    // and footer counts.
    return controls;
}
// Filled when the program starts, and defined above kCreateIdbDialogs because initialisation
// within a file runs from top to bottom.
const std::array<DialogControl, kRadioEquipmentControlCount> kRadioEquipmentControls =
    RadioEquipmentControls();
// The standard configuration list gives no positions: these rows are ours, placed where the list's own
// layout puts them at this size (lists of equal height, the description beside the SCC list).
constexpr DWORD kReadOnlyList =
    kChild | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP;
// Unlike in most tables here, no row has the id -1: the dialog's template has a sizing frame, and
// labels and frames with ids can be found and moved when the size changes. LVS_SORTASCENDING
// orders the SCC list by item text, so an item's index says nothing about the order in which it
// was added.
const DialogControl kStandardListControls[] = {
    {IDC_SELECTED_PARAMETERS, ControlKind::kButton, "Selected Parameters", kGroup, 6, 4, 426, 172},
    {IDC_CABINET_SETUP_LABEL, ControlKind::kStatic, "Cabinet Setup:", kChild | SS_LEFT, 13, 14, 80, 8},
    {IDC_SELECTED_CABINETS, ControlKind::kListView, "", kReadOnlyList | WS_GROUP, 13, 24, 413, 64},
    {IDC_SECTOR_SETUP_LABEL, ControlKind::kStatic, "Antenna Sector Setup:", kChild | SS_LEFT, 13, 93, 80, 10},
    {IDC_SELECTED_SECTORS, ControlKind::kListView, "", kReadOnlyList, 13, 103, 413, 64},
    {IDC_SELECT_CONFIGURATION, ControlKind::kButton, "Select Configuration", kGroup, 6, 184, 426, 85},
    {IDC_SCC_LIST, ControlKind::kListView, "", kOwnerList | LVS_SORTASCENDING | WS_GROUP, 14, 195, 128, 64},
    {IDC_DESCRIPTION_LABEL, ControlKind::kStatic, "Description:", kChild | SS_LEFT, 162, 195, 47, 10},
    {IDC_SCC_DESCRIPTION, ControlKind::kEdit, "", kDescription | WS_VSCROLL, 162, 205, 264, 54},
    {IDC_RUN_WIZARD, ControlKind::kButton, "Run Kolm configuration wizard",
     kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 13, 276, 130, 10},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 163, 274, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 226, 274, 50, 14},
};
// The RUS antenna sector dialog: the number of sectors above, one row a sector under the column labels,
// each row's lists in the column order, then its RBB box and its RBB list on the same place. The
// frequency column is wider than the others, so that its longest band name, "GSM 900 (B0/B8)", shows
// whole in the closed list.
constexpr short kRusColumnX = 40;
// Distance between the left edges of neighbouring columns; with lists 56 wide it leaves a gap of
// 4.
constexpr short kRusColumnStep = 60;
constexpr short kRusColumnWidth = 56;
// The 28 units beyond kRusColumnWidth push all later columns to the right, which both kRusWidth
// and the x helper in RusSectorControls add in. Changing this number moves the columns and widens
// the dialog together.
constexpr short kRusFrequencyWidth = 84;
// Nine columns plus the extra frequency width: 40 + 9 * 60 + 84 - 56 = 608. The last column ends
// at 548 + 56 = 604, inside that width.
constexpr short kRusWidth = kRusColumnX + 9 * kRusColumnStep + kRusFrequencyWidth - kRusColumnWidth;
// The headings start at y 26 and are 16 high, so they end exactly where the first row begins.
constexpr short kRusFirstRowY = 42;
constexpr short kRusRowStep = 18;

// Builds the sector grid from the constants above: the sector count, nine headings, six rows and
// the buttons. Eight columns come from kLists; the ninth, RBB, is added separately because it
// needs two controls in one cell.
std::vector<DialogControl> RusSectorControls()
{
    static const char* const kColumns[] = {
        "Frequency", "RX diversity",          "Antenna Sharing", "RE",
        "TMA",       "Internal Cascaded RBB", "Ring RBB",        "Analog Cross Connect",
        "RBB"};
    static const char* const kRows[] = {"Sector 0", "Sector 1", "Sector 2",
                                        "Sector 3", "Sector 4", "Sector 5"};
    // One id array per column, in the same order as the first eight headings in kColumns;
    // reordering one without the other puts lists under the wrong heading. Each array is read at
    // indexes 0 to 5, one id per sector.
    static const int* const kLists[kRusSectorColumns] = {
        kRusFrequencyIds, kRusRxDiversityIds, kRusAntennaSharingIds, kRusRECountIds,
        kRusTmaIds,       kRusCascadingIds,   kRusRingIds,           kRusCrossConnectIds};
    const auto x = [](int column)
    {
        // Columns after the first shift by the extra frequency width. x(0) is 40, x(1) is 40 + 60
        // + 28 = 128 and x(8) is 40 + 480 + 28 = 548.
        return static_cast<short>(kRusColumnX + column * kRusColumnStep +
                                  (column > 0 ? kRusFrequencyWidth - kRusColumnWidth : 0));
    };
    const auto width = [](int column) { return column == 0 ? kRusFrequencyWidth : kRusColumnWidth; };
    std::vector<DialogControl> controls{
        {-1, ControlKind::kStatic, "Number of Sectors:", kChild | SS_LEFT, 7, 9, 66, 8},
        {IDC_RUS_NUMBER_OF_SECTORS, ControlKind::kComboBox, "", kDropList | WS_GROUP, 76, 7, 40, 100},
    };
    // Runs to 9, not kRusSectorColumns, to include the RBB heading. The height of 16 gives long
    // headings such as "Analog Cross Connect" a second line in a narrow column.
    for (int column = 0; column < 9; ++column)
        controls.push_back(
            {-1, ControlKind::kStatic, kColumns[column], kChild | SS_LEFT, x(column), 26, width(column), 16});
    for (int sector = 0; sector < 6; ++sector)
    {
        const auto y = static_cast<short>(kRusFirstRowY + sector * kRusRowStep);
        controls.push_back(
            {-1, ControlKind::kStatic, kRows[sector], kChild | SS_LEFT, 7, static_cast<short>(y + 2), 30, 8});
        // WS_GROUP on column 0 starts a new group with each sector, so one row's lists do not run
        // on into the next.
        for (int column = 0; column < kRusSectorColumns; ++column)
            controls.push_back({kLists[column][sector], ControlKind::kComboBox, "",
                                kDropList | (column == 0 ? WS_GROUP : 0), x(column), y, width(column), 100});
        // Box and list share x(8) and y and both start visible, so showing one properly means
        // hiding the other. They have separate ids for that.
        controls.push_back({kRusRBBEditIds[sector], ControlKind::kEdit, "",
                            kChild | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, x(8), y, kRusColumnWidth, 12});
        // CBS_SORT orders the entries by their text, so code should find an entry by its text or
        // item data and not by the position at which it was added.
        controls.push_back({kRusRBBListIds[sector], ControlKind::kComboBox, "", kOwnerDropList | CBS_SORT,
                            x(8), y, kRusColumnWidth, 100});
    }
    // Places the buttons 6 units under the last row: 42 + 6 * 18 + 6 = 156. They end at 170, and
    // the template's height, built from the same constants, is 176, so both follow a change of the
    // row step.
    const auto buttons = static_cast<short>(kRusFirstRowY + 6 * kRusRowStep + 6);
    controls.push_back(
        {IDC_RUS_RE_SETUP, ControlKind::kButton, "RE Setup", kPush | WS_GROUP, 7, buttons, 50, 14});
    // OK and Cancel use the column positions, x 488 and 548, and so stay at the right when the
    // columns are moved.
    controls.push_back({IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                        x(7), buttons, 50, 14});
    controls.push_back({IDCANCEL, ControlKind::kButton, "Cancel", kPush, x(8), buttons, 50, 14});
    return controls;
}

// Built once and constant from then on, so the same rows serve each opening of the dialog.
const std::vector<DialogControl> kRusSectorControls = RusSectorControls();

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The expert list: the configured cabinets and antenna systems, then a row of four basic-configuration
// lists per sector, the description of the one in focus, and OK and Cancel.
constexpr short kExpertRowY = 150;
// Six rows from y 150 put the last at 150 + 5 * 16 = 230. The description frame starts at a fixed
// y 248, so a larger step needs that frame, the buttons and the height moved too.
constexpr short kExpertRowStep = 16;
constexpr short kExpertListX = 78;
// Lists are 78 wide, which leaves 4 between them; the fourth starts at 78 + 3 * 82 = 324 and ends
// at 402.
constexpr short kExpertListStep = 82;

// Adds the two overview lists first, then label and four lists for each sector, then description
// and buttons. IDC_SELECTED_CABINETS and IDC_SCC_DESCRIPTION also occur in the standard list
// dialog; ids need to be unique within one dialog, so a lookup has to go through the right window.
std::vector<DialogControl> ExpertListControls()
{
    static const char* const kRows[] = {"Antenna Sector 0:", "Antenna Sector 1:", "Antenna Sector 2:",
                                        "Antenna Sector 3:", "Antenna Sector 4:", "Antenna Sector 5:"};
    std::vector<DialogControl> controls{
        {-1, ControlKind::kButton, "Configured Parameters", kGroup, 7, 4, 403, 140},
        {IDC_SELECTED_CABINETS, ControlKind::kListView, "", kReadOnlyList | WS_GROUP, 14, 16, 389, 58},
        {IDC_EXPERT_SYSTEMS, ControlKind::kListView, "", kReadOnlyList, 14, 80, 389, 58},
    };
    for (int s = 0; s < 6; ++s)
    {
        const short y = static_cast<short>(kExpertRowY + s * kExpertRowStep);
        controls.push_back(
            {-1, ControlKind::kStatic, kRows[s], kChild | SS_LEFT, 10, static_cast<short>(y + 2), 64, 8});
        // kExpertBasicConfigIds is indexed by sector first, the other way round from
        // kRadioEquipmentLists. All 24 lists start disabled, so code has to enable those that
        // offer a choice.
        for (int a = 0; a < 4; ++a)
            controls.push_back({kExpertBasicConfigIds[s][a], ControlKind::kComboBox, "",
                                kDropList | WS_DISABLED,
                                static_cast<short>(kExpertListX + a * kExpertListStep), y, 78, 100});
    }
    controls.push_back({-1, ControlKind::kButton, "Description Of Currently Selected Antenna Sector", kGroup,
                        7, 248, 403, 54});
    controls.push_back(
        {IDC_SCC_DESCRIPTION, ControlKind::kEdit, "", kDescription | WS_VSCROLL, 14, 260, 389, 36});
    controls.push_back({IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                        149, 310, 50, 14});
    controls.push_back({IDCANCEL, ControlKind::kButton, "Cancel", kPush, 218, 310, 50, 14});
    return controls;
}

const std::vector<DialogControl> kExpertListControls = ExpertListControls();

// The import of site-specific data: its check boxes in two columns, each explaining text under its box,
// then OK, Cancel and "Display ...".
std::vector<DialogControl> SiteDataControls()
{
    // Label c belongs to kSiteDataCheckBoxIds[c], so an entry added or moved here needs the same
    // change there and in the loop's count of 29. "&&" shows as a single "&", because a lone one
    // would underline the next letter as an access key.
    static const char* const kLabels[] = {"Activation/Deactivation of",
                                          "VSWR Limits and VSWR Supervision Parameters",
                                          "External Alarms",
                                          "ARAE Faults",
                                          "TNOM Information",
                                          "Loss Values",
                                          "Passive RU HW Information",
                                          "Transmission Parameters",
                                          "ALNA/TMA Parameters",
                                          "All Parameters",
                                          "Delay Values",
                                          "TF Compensation and ESB Delay values",
                                          "Climate Control",
                                          "System Voltage",
                                          "Battery Parameters && Battery Backup",
                                          "GPS Parameters",
                                          "TF holdover mode",
                                          "Kolm Identity",
                                          "Antenna Supervision values",
                                          "Power && Battery Parameters",
                                          "ESB Delay List",
                                          "MCTR parameters",
                                          "Node parameters",
                                          "CPRI parameters",
                                          "RU Position",
                                          "Climate control mode",
                                          "Battery Test Parameters",
                                          "ALD data",
                                          "NGS parameters"};
    struct Text
    {
        // Id of the check box under which the text goes. If no box has this id the text is dropped
        // without notice, since the loop adds a text just when it meets its box.
        int after;
        int id;
        const char* text;
        // Also decides how far the following boxes move down, so it must cover all lines the text
        // wraps to in its width of 183.
        short height;
    };
    static const Text kTexts[] = {
        {6357, IDC_SITE_DATA_ACTIVATION_TEXT, "BFU, DC/DC Converter, PDU, PSU, SAU", 10},
        {6775, IDC_SITE_DATA_TRANSMISSION_TEXT,
         "TEI, Transmission Interface Type, Spare Bits, CRC-4, LBO, Sync Source, Network Topology, FDL Use, "
         "Receiver Sensitivity, Abis over IP",
         26},
        {6353, IDC_SITE_DATA_BATTERY_TEXT, "Time Test Parameters", 10},
    };
    std::vector<DialogControl> controls;
    short y = 8;
    short x = 10;
    // Lays out from the top with y as the next free line. The first column has 15 boxes, and even
    // with all three texts in it would end at 8 + 15 * 13 + 11 + 27 + 11 = 252, just above the
    // buttons at 254; another box or a longer text could run into them.
    for (int c = 0; c < 29; ++c)
    {
        // Boxes 0 to 14 fill the left column. Box 15, "GPS Parameters", starts the right one back
        // at the top.
        if (c == 15)
        {
            x = 215;
            y = 8;
        }
        const int id = kSiteDataCheckBoxIds[c];
        controls.push_back(
            {id, ControlKind::kButton, kLabels[c], kChild | BS_AUTOCHECKBOX | WS_TABSTOP, x, y, 195, 10});
        // Advances before the texts are looked up, so y already points below the box when a text
        // is placed.
        y = static_cast<short>(y + 13);
        for (const Text& text : kTexts)
            if (text.after == id)
            {
                // Indented by 12 and drawn 2 higher than the next line, close under its box: a box
                // at y 8 ends at 18, y becomes 21 and the text starts at 19. With a text 10 high
                // the next box then goes to 21 + 10 + 1 = 32.
                controls.push_back({text.id, ControlKind::kStatic, text.text, kChild | SS_LEFT,
                                    static_cast<short>(x + 12), static_cast<short>(y - 2), 183, text.height});
                y = static_cast<short>(y + text.height + 1);
            }
    }
    controls.push_back({IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                        120, 254, 50, 14});
    controls.push_back({IDCANCEL, ControlKind::kButton, "Cancel", kPush, 180, 254, 50, 14});
    controls.push_back({IDC_SITE_DATA_DISPLAY, ControlKind::kButton, "Display ...", kPush, 240, 254, 50, 14});
    return controls;
}

const std::vector<DialogControl> kSiteDataControls = SiteDataControls();

// Grid dialogs depend on their tables being filled already, so keep this below them. The standard
// list swaps DS_MODALFRAME for WS_THICKFRAME so that the user can resize it. The RUS dialog takes
// its size from the layout constants, while the other sizes are typed by hand and must be raised
// along with their rows.
const DialogTemplate kCreateIdbDialogs[] = {
    {IDD_CREATE_IDB, "Create IDB", "MS Shell Dlg", 8, kModal, 439, 321, kCreateIdbControls},
    {IDD_CREATE_IDB_ACTIVE_ANTENNA, "Antenna Selection", "MS Shell Dlg", 8, kModal, 208, 145,
     kActiveAntennaControls},
    {IDD_CREATE_IDB_CABLE_LENGTH, "Intercabinet Cable Length", "MS Shell Dlg", 8, kModal, 163, 73,
     kCableLengthControls},
    {IDD_CREATE_IDB_CABINET, "Define Setup for Cabinet", "MS Shell Dlg", 8, kModal, 300, 185,
     kCabinetControls},
    {IDD_CREATE_IDB_ANTENNA_SECTOR, "Antenna Systems for Sector", "MS Shell Dlg", 8, kModal, 451, 135,
     kAntennaSectorControls},
    {IDD_CREATE_IDB_ANTENNA_SYSTEM, "Define Antenna System", "MS Shell Dlg", 8, kModal, 207, 194,
     kAntennaSystemControls},
    {IDD_CREATE_IDB_RADIO_EQUIPMENT, "Radio Equipment Setup", "MS Shell Dlg", 8, kModal, 727, 194,
     kRadioEquipmentControls},
    {IDD_CABINET_OPTIONS, "Define Cabinet Options  ", "MS Shell Dlg", 8, kModal, 200, 103,
     kCabinetOptionControls},
    {IDD_CREATE_IDB_STANDARD_LIST, "Final Configuration Selection", "MS Shell Dlg", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 440, 318, kStandardListControls},
    {IDD_CREATE_IDB_ANTENNA_SECTOR_RUS, "Antenna Sector Setup", "MS Shell Dlg", 8, kModal, kRusWidth,
     kRusFirstRowY + 6 * kRusRowStep + 26, kRusSectorControls},
    {IDD_CREATE_IDB_EXPERT_LIST, "Select Final Configuration", "MS Shell Dlg", 8, kModal, 417, 330,
     kExpertListControls},
    {IDD_IMPORT_SITE_SPECIFIC_DATA, "Import Site Specific Data", "MS Shell Dlg", 8, kModal, 420, 276,
     kSiteDataControls},
};

// Texts with %d are format strings, and the caller must pass as many integers, in the same order:
// IDS_SECTORS_IN_RING takes the ring and then the limit, IDS_TERM_RE_RING_MISMATCH the number of
// Term REs and then of rings. Rewording a text must keep that order.
const velk::ui::StringResource kCreateIdbStrings[] = {
    {IDS_INTERNAL_TRANSMISSION_NOTE,
     "Transmission type Internal requires an Kolm equipped for IP transmission"},
    {IDS_TRANSCEIVER_GROUP, "Transceiver Group (DXU)"},
    {IDS_IXU_ONLY, "IXU Only"},
    {IDS_IXU_AND_RRU, "IXU and RRU"},
    {IDS_IXU_RRU, "IXU/RRU"},
    {IDS_IXU, "IXU"},
    {IDS_MASTER_CABINET_TYPE, "Master Cabinet Type"},
    {IDS_NO_TERM_RE_SELECTED, "No Term RE is selected,please select Term RE"},
    {IDS_SECTORS_IN_RING, "The number of Sector in Ring %d should be less than %d"},
    {IDS_ACTIVE_RE_PORT_INVALID, "Active RE port in RE%d is invalid"},
    {IDS_TERM_RE_RING_MISMATCH, "Number of Term RE(%d) does not match number of ring(%d)"},
    {IDS_RE_NOT_IN_SAME_RING, "REs in Sector %d are not in the same Ring"},
    {IDS_TERM_RE_OVER_3, "Number of Term RE is over 3"},
};

} // namespace

// Call this after static initialisation. Several tables are computed at start-up, and a static
// initialiser in another file could run before them and find them empty.
velk::ui::ResourceModule CreateIdbDialogTables()
{
    return {"", kCreateIdbDialogs, kCreateIdbStrings, {}};
}

} // namespace velk::resources
