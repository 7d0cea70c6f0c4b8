#include "velk/resources/create_idb_resources.h"

#include "platform/ui/list_ctrl.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kGroup = kChild | BS_GROUPBOX;
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON | WS_TABSTOP;
constexpr DWORD kPush = kChild | BS_PUSHBUTTON | WS_TABSTOP;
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

constexpr DWORD kDropList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

const DialogControl kCableLengthControls[] = {
    {IDC_CABLE1_LABEL, ControlKind::kStatic, "Cabinet 0 <-> Cabinet 1:", kChild | SS_LEFT, 7, 10, 86, 8},
    {IDC_CABLE1, ControlKind::kComboBox, "", kDropList | WS_GROUP, 96, 8, 60, 60},
    {IDC_CABLE2_LABEL, ControlKind::kStatic, "Cabinet 1 <-> Cabinet 2:", WS_CHILD | SS_LEFT, 7, 30, 86, 8},
    {IDC_CABLE2, ControlKind::kComboBox, "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 96, 28,
     60, 60},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 49, 52, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kPush, 106, 52, 50, 14},
};

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const DialogTemplate kCreateIdbDialogs[] = {
    {IDD_CREATE_IDB, "Create IDB", "MS Shell Dlg", 8, kModal, 439, 321, kCreateIdbControls},
    {IDD_CREATE_IDB_ACTIVE_ANTENNA, "Antenna Selection", "MS Shell Dlg", 8, kModal, 208, 145,
     kActiveAntennaControls},
    {IDD_CREATE_IDB_CABLE_LENGTH, "Intercabinet Cable Length", "MS Shell Dlg", 8, kModal, 163, 73,
     kCableLengthControls},
};

const velk::ui::StringResource kCreateIdbStrings[] = {
    {IDS_INTERNAL_TRANSMISSION_NOTE,
     "Transmission type Internal requires an Kolm equipped for IP transmission"},
};

} // namespace

velk::ui::ResourceModule CreateIdbDialogTables()
{
    return {"", kCreateIdbDialogs, kCreateIdbStrings, {}};
}

} // namespace velk::resources
