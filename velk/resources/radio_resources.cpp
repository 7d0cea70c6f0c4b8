/*
 * Lays out two alternative radio pages as constant tables, one for the older family and one for
 * the pico station, and hands them out through RadioTables. The unit boxes, antenna widgets and
 * filter labels are owner-drawn buttons, so the tables fix their ids, places and initial
 * visibility while their look comes from the code that paints them. Controls with the same role on
 * both pages share an id, which lets one piece of code address either page. Ids of repeated units
 * come from arrays or from a base plus an index, so the order within those groups matters.
 */
#include "velk/resources/radio_resources.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

// Base of the styles for controls that are visible from the start. The hidden antenna controls and
// the page style spell out WS_CHILD themselves, because a flag that is already in a constant
// cannot be taken out again by adding others to it.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// With BS_OWNERDRAW the system paints nothing: the parent window receives WM_DRAWITEM and has to
// draw the box, its text and its focus mark, so a caption such as "TRU 0" shows only if that code
// draws it. The units follow a fixed grid: TRU i stands at y 59 + 24 * i, which puts TRU 11 at
// 323. The TMA arrays run through the antenna systems first: index 0, 1, 2 is the upper place in
// A, B, C and 3, 4, 5 the lower one. System A thus reads downwards as A[0] at 77, B[0] at 91, A[3]
// at 106, B[3] at 120.
constexpr DWORD kUnit = kChild | WS_TABSTOP | BS_OWNERDRAW;
// The same as kUnit without WS_VISIBLE. The window exists from the start, so its id can be looked
// up, but it is neither painted nor reached by the Tab key until it is shown. Each antenna system
// has fifteen such slots, base id plus 0 to 14, so the bases must lie at least fifteen ids apart.
// All slots of one system start on the same rectangle, the top 10 units of its box (y 78 for
// system A on the larger page), so code that shows several of them has to move them first or they
// cover one another.
constexpr DWORD kHiddenUnit = WS_CHILD | WS_TABSTOP | BS_OWNERDRAW;
// SS_CENTER centres each line, and the line break in "Antenna\nSystem A" gives two lines, for
// which the 16 or 17 units of height are meant. The style belongs on kStatic controls only: static
// and button styles share the same low bits, so on a button this value would select a button type
// instead.
constexpr DWORD kCaption = kChild | SS_CENTER;
// BS_AUTOCHECKBOX flips its own mark on a click, so the page only has to read the state. The boxes
// have no text and measure 10 by 10; the caption is a separate owner-drawn button starting one
// unit to the right, as with TX at x 30 to 40 and its label at 41. A click on that label therefore
// does not change the check box by itself. When moving a filter, move both rows: the pairs are 42
// units apart on the larger page and 40 on the pico page.
constexpr DWORD kCheck = kChild | WS_TABSTOP | BS_AUTOCHECKBOX;
// The coloured labels of the way filters draw their own text.
constexpr DWORD kLabel = kChild | BS_OWNERDRAW;
// A property page: a child window, disabled until the sheet shows it.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | WS_CAPTION;

// The older family's radio page: the DXU over a column of twelve TRUs, the CDUs beside them, the TMAs
// and the three antenna-system boxes to the right (the boxes stay hidden: the antenna widgets are laid
// over them), the way filters along the top and the Faults box at the bottom.
const DialogControl kHwViewControls[] = {
    {IDC_HW_DXU, ControlKind::kButton, "DXU", kUnit, 30, 35, 35, 20},
    {kHwTruIds[0], ControlKind::kButton, "TRU 0", kUnit, 30, 59, 35, 20},
    {kHwTruIds[1], ControlKind::kButton, "TRU 1", kUnit, 30, 83, 35, 20},
    {kHwTruIds[2], ControlKind::kButton, "TRU 2", kUnit, 30, 107, 35, 20},
    {kHwTruIds[3], ControlKind::kButton, "TRU 3", kUnit, 30, 131, 35, 20},
    {kHwTruIds[4], ControlKind::kButton, "TRU 4", kUnit, 30, 155, 35, 20},
    {kHwTruIds[5], ControlKind::kButton, "TRU 5", kUnit, 30, 179, 35, 20},
    {kHwTruIds[6], ControlKind::kButton, "TRU 6", kUnit, 30, 203, 35, 20},
    {kHwTruIds[7], ControlKind::kButton, "TRU 7", kUnit, 30, 227, 35, 20},
    {kHwTruIds[8], ControlKind::kButton, "TRU 8", kUnit, 30, 251, 35, 20},
    {kHwTruIds[9], ControlKind::kButton, "TRU 9", kUnit, 30, 275, 35, 20},
    {kHwTruIds[10], ControlKind::kButton, "TRU 10", kUnit, 30, 299, 35, 20},
    {kHwTruIds[11], ControlKind::kButton, "TRU 11", kUnit, 30, 323, 35, 20},
    {kHwCduIds[0], ControlKind::kButton, "CDU 0", kUnit, 95, 70, 35, 20},
    {kHwCduIds[1], ControlKind::kButton, "CDU 1", kUnit, 95, 118, 35, 20},
    {kHwCduIds[2], ControlKind::kButton, "CDU 2", kUnit, 95, 168, 35, 20},
    {kHwCduIds[3], ControlKind::kButton, "CDU 3", kUnit, 95, 215, 35, 20},
    {kHwCduIds[4], ControlKind::kButton, "CDU 4", kUnit, 95, 263, 35, 20},
    {kHwCduIds[5], ControlKind::kButton, "CDU 5", kUnit, 95, 311, 35, 20},
    {kHwTmaA_Ids[0], ControlKind::kButton, "TMA", kUnit, 186, 77, 32, 15},
    {kHwTmaA_Ids[1], ControlKind::kButton, "TMA", kUnit, 186, 177, 32, 15},
    {kHwTmaA_Ids[2], ControlKind::kButton, "TMA", kUnit, 186, 270, 32, 15},
    {kHwTmaA_Ids[3], ControlKind::kButton, "TMA", kUnit, 186, 106, 32, 15},
    {kHwTmaA_Ids[4], ControlKind::kButton, "TMA", kUnit, 186, 205, 32, 15},
    {kHwTmaA_Ids[5], ControlKind::kButton, "TMA", kUnit, 186, 299, 32, 15},
    {kHwTmaB_Ids[0], ControlKind::kButton, "TMA", kUnit, 186, 91, 32, 15},
    {kHwTmaB_Ids[1], ControlKind::kButton, "TMA", kUnit, 186, 191, 32, 15},
    {kHwTmaB_Ids[2], ControlKind::kButton, "TMA", kUnit, 186, 285, 32, 15},
    {kHwTmaB_Ids[3], ControlKind::kButton, "TMA", kUnit, 186, 120, 32, 15},
    {kHwTmaB_Ids[4], ControlKind::kButton, "TMA", kUnit, 186, 219, 32, 15},
    {kHwTmaB_Ids[5], ControlKind::kButton, "TMA", kUnit, 186, 313, 32, 15},
    {IDC_HW_ANT_SYS_A, ControlKind::kButton, "Antenna", kHiddenUnit, 218, 78, 32, 50},
    {IDC_HW_ANT_SYS_B, ControlKind::kButton, "Antenna", kHiddenUnit, 218, 178, 32, 50},
    {IDC_HW_ANT_SYS_C, ControlKind::kButton, "Antenna", kHiddenUnit, 218, 270, 32, 50},
    {IDC_HW_ANT_CAPTION_A, ControlKind::kStatic, "Antenna\nSystem A", kCaption, 212, 59, 38, 17},
    {IDC_HW_ANT_CAPTION_B, ControlKind::kStatic, "Antenna\nSystem B", kCaption, 212, 159, 38, 17},
    {IDC_HW_ANT_CAPTION_C, ControlKind::kStatic, "Antenna\nSystem C", kCaption, 212, 251, 38, 17},
    {IDC_HW_ANTENNA_A + 0, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 1, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 2, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 3, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 4, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 5, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 6, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 7, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 8, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 9, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 10, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 11, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 12, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 13, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_A + 14, ControlKind::kButton, "", kHiddenUnit, 218, 78, 32, 10},
    {IDC_HW_ANTENNA_B + 0, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 1, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 2, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 3, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 4, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 5, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 6, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 7, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 8, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 9, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 10, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 11, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 12, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 13, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_B + 14, ControlKind::kButton, "", kHiddenUnit, 218, 178, 32, 10},
    {IDC_HW_ANTENNA_C + 0, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 1, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 2, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 3, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 4, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 5, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 6, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 7, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 8, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 9, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 10, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 11, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 12, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 13, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_ANTENNA_C + 14, ControlKind::kButton, "", kHiddenUnit, 218, 270, 32, 10},
    {IDC_HW_CHECK_TX, ControlKind::kButton, "", kCheck, 30, 10, 10, 10},
    {IDC_HW_CHECK_RXA, ControlKind::kButton, "", kCheck, 72, 10, 10, 10},
    {IDC_HW_CHECK_RXB, ControlKind::kButton, "", kCheck, 114, 10, 10, 10},
    {IDC_HW_CHECK_PFWD, ControlKind::kButton, "", kCheck, 156, 10, 10, 10},
    {IDC_HW_CHECK_PREF, ControlKind::kButton, "", kCheck, 198, 10, 10, 10},
    {IDC_HW_LABEL_TX, ControlKind::kButton, "TX", kLabel, 41, 9, 28, 12},
    {IDC_HW_LABEL_RXA, ControlKind::kButton, "RXA", kLabel, 83, 9, 28, 12},
    {IDC_HW_LABEL_RXB, ControlKind::kButton, "RXB", kLabel, 125, 9, 28, 12},
    {IDC_HW_LABEL_PFWD, ControlKind::kButton, "PFWD", kLabel, 167, 9, 28, 12},
    {IDC_HW_LABEL_PREF, ControlKind::kButton, "PREF", kLabel, 209, 9, 28, 12},
    {IDC_HW_CHECK_FAULTS, ControlKind::kButton, "", kCheck, 30, 372, 10, 10},
    {IDC_HW_LABEL_FAULTS, ControlKind::kButton, "Faults", kLabel, 41, 371, 30, 12},
};

// The pico station's radio page: the way filters and the Faults box along the top, the two BSUs on
// the left and antenna systems A and B on the right (hidden boxes the antenna widgets are laid over).
const DialogControl kHwPicoViewControls[] = {
    {IDC_HW_CHECK_TX, ControlKind::kButton, "", kCheck, 10, 5, 10, 10},
    {IDC_HW_LABEL_TX, ControlKind::kButton, "TX", kLabel, 21, 5, 23, 10},
    {IDC_HW_CHECK_RXA, ControlKind::kButton, "", kCheck, 50, 5, 10, 10},
    {IDC_HW_LABEL_RXA, ControlKind::kButton, "RXA", kLabel, 61, 5, 23, 10},
    {IDC_HW_CHECK_RXB, ControlKind::kButton, "", kCheck, 90, 5, 10, 10},
    {IDC_HW_LABEL_RXB, ControlKind::kButton, "RXB", kLabel, 101, 5, 23, 10},
    {IDC_HW_CHECK_FAULTS, ControlKind::kButton, "", kCheck, 130, 5, 10, 10},
    {IDC_HW_LABEL_FAULTS, ControlKind::kButton, "Faults", kLabel, 141, 5, 23, 10},
    {IDC_HW_PICO_BSU0, ControlKind::kButton, "BSU 0", kUnit, 19, 30, 50, 32},
    {IDC_HW_PICO_BSU1, ControlKind::kButton, "BSU 1", kUnit, 19, 95, 50, 32},
    {IDC_HW_ANT_SYS_A, ControlKind::kButton, "Antenna", kHiddenUnit, 165, 37, 35, 47},
    {IDC_HW_ANT_SYS_B, ControlKind::kButton, "Antenna", kHiddenUnit, 165, 102, 35, 47},
    {IDC_HW_ANT_CAPTION_A, ControlKind::kStatic, "Antenna\nSystem A", kCaption, 165, 21, 35, 16},
    {IDC_HW_ANT_CAPTION_B, ControlKind::kStatic, "Antenna\nSystem B", kCaption, 165, 85, 35, 16},
    {IDC_HW_ANTENNA_A + 0, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 1, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 2, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 3, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 4, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 5, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 6, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 7, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 8, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 9, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 10, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 11, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 12, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 13, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_A + 14, ControlKind::kButton, "", kHiddenUnit, 165, 37, 35, 10},
    {IDC_HW_ANTENNA_B + 0, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 1, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 2, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 3, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 4, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 5, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 6, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 7, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 8, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 9, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 10, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 11, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 12, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 13, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
    {IDC_HW_ANTENNA_B + 14, ControlKind::kButton, "", kHiddenUnit, 165, 102, 35, 10},
};

// Both pages carry the title "Hardware", which a Win32 property sheet takes as the tab text unless
// the page overrides it. The sizes fit the outermost controls closely: the antenna boxes end at x
// 250 (218 + 32) in a page 250 wide, and at 200 (165 + 35) in one of 201, so a wider antenna
// column needs a wider page. The pico page has no DXU, TRU, CDU or TMA, no PFWD or PREF filter and
// no antenna system C, so code shared by both pages must expect a lookup of those ids to find
// nothing there.
const DialogTemplate kDialogs[] = {
    {IDD_HW_VIEW, "Hardware", "MS Sans Serif", 8, kPage, 250, 410, kHwViewControls},
    {IDD_HW_PICO_VIEW, "Hardware", "MS Sans Serif", 8, kPage, 201, 214, kHwPicoViewControls},
};

} // namespace

// Both pages are handed out together, whichever station is in use; choosing between them by
// IDD_HW_VIEW or IDD_HW_PICO_VIEW is left to the code that opens the page. The tables behind the
// result are constants with static storage, so asking more than once describes the same rows
// again.
velk::ui::ResourceModule RadioTables()
{
    // The fields are filled by position, and the dialogs are the second. The third, which takes
    // the string table, is empty because the texts of these pages stand directly in their control
    // rows. A string table added later would go into that third place.
    return {"", kDialogs, {}, {}};
}

} // namespace velk::resources
