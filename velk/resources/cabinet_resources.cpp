/*
 * Describes every cabinet page as constant data, with no layout worked out at run time. Each
 * control row gives an id, a kind, a caption, a style, then x, y, width and height; the arrays are
 * gathered by the dialog table near the end, and the one public function hands that table out.
 * Unit ids are shared between cabinets, so the same id names the DXU on many pages, but within one
 * array an id other than -1 must stay unique or a lookup by id finds just the first match. Row
 * order also counts, because Windows takes tab order from the order of creation.
 */
#include "velk/resources/cabinet_resources.h"

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

// Base for the controls that show as soon as their page does; the visible unit styles, the fills
// and the frames are all built on it. It carries no WS_TABSTOP, so fills and frames stay out of
// the keyboard's path and the unit styles add that bit themselves. A change here reaches almost
// every row below; the hidden unit style is spelled out separately because it must lack
// WS_VISIBLE.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// BS_OWNERDRAW means Windows doesn't paint the button or its caption: the parent dialog gets
// WM_DRAWITEM for it and must do the drawing, otherwise the position stays blank. The caption in
// each row is therefore window text for the painting code to read. The button type sits in the low
// four bits of the style, and owner draw is 0xB there, so another type can't be added with OR: 0xB
// | 0x1, the default push button, is still 0xB and the addition is lost without a warning.
constexpr DWORD kUnit = kChild | WS_TABSTOP | BS_OWNERDRAW;
// The same owner-drawn unit without WS_VISIBLE: the window is created and can be found by its id,
// but stays unseen until code shows it. The Buxe page needs this because its power column exists
// in two layouts on one spot: PSU 0 covers x 30 to 40 from y 41, and the other layout's PSU 0
// covers x 38 to 48 from y 44. Both layouts start hidden there, so neither is painted over the
// other before a choice is made. The alternative positions on the Fuvo, Jiru and Joka pages use
// the visible style and all start shown.
constexpr DWORD kHiddenUnit = WS_CHILD | WS_TABSTOP | BS_OWNERDRAW;
// A filled rectangle in the window background colour, used as the cabinet's body behind its units.
// A static control's type is a number in the low bits, not a set of flags: SS_WHITERECT is 6 and
// SS_BLACKFRAME is 7, and 6 | 7 gives 7, a frame with no fill. That is why a body with an outline
// takes two rows, as in the Bemi cabinet: a fill at 31, 30 of 136 by 108 and a frame at 31, 29 of
// 137 by 110.
constexpr DWORD kBody = kChild | SS_WHITERECT;
// A unit whose caption stands in the middle of its button both ways.
constexpr DWORD kCentredUnit = kUnit | BS_CENTER | BS_VCENTER;
// An outline with nothing painted inside it, so it can surround units or lie over a body. With a
// height of 1 it serves as a dividing line, as in the row at 64, 172 of 70 by 1 on the Bolu page.
// A static without SS_NOTIFY lets mouse hits pass through to what is beneath, so a frame doesn't
// take clicks from the buttons it encloses, even where its row comes after theirs. Nearly all
// frames and fills have the id -1, so code can't pick out a particular one by id.
constexpr DWORD kFrame = kChild | SS_BLACKFRAME;
// SS_CENTERIMAGE lies outside the bits that hold the static's type, so OR-ing it in leaves the
// control a black frame. Only two rows use this style, the outer edges of the two Gilu cabinets:
// 109 by 212 at 15, 7 and 94 by 212 at 133, 7. Their captions are empty, like those of the other
// frames.
constexpr DWORD kCentredFrame = kFrame | SS_CENTERIMAGE;
// A solid rectangle, grey in the default colours, used once: as the panel on the Joka page behind
// the power positions of shelf 1. It is the only static with an id of its own, so code can find it
// and show or hide it together with the nine buttons on it. The panel spans x 38 to 161 and y 207
// to 239, and the buttons run from x 54 to 144 and y 208 to 238, so they fit inside. It also
// covers part of row A1, whose slots stand from y 196 to 246, and it starts visible.
constexpr DWORD kGreyRect = kChild | SS_GRAYRECT;
// A property page: a child window, disabled until the sheet shows it.
constexpr DWORD kPage = WS_CHILD | WS_DISABLED | WS_CAPTION;
// The Fipo page was drawn as a pop-up dialog with a modal frame.
constexpr DWORD kPopup = WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;

// The Bemi cabinet: two fans on top, one CDU and two TRUs below them, then the ECU, the DXU, a DC/DC
// converter and two PSUs side by side, and the IDM under them.
const DialogControl kBemiControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 31, 30, 136, 108},
    {-1, ControlKind::kStatic, "", kFrame, 31, 29, 137, 110},
    {IDC_CAB_FAN_0, ControlKind::kButton, "Fan 0", kUnit, 39, 41, 60, 15},
    {IDC_CAB_FAN_1, ControlKind::kButton, "Fan 1", kUnit, 109, 41, 50, 15},
    {IDC_CAB_CDU, ControlKind::kButton, "CDU", kUnit, 39, 65, 30, 70},
    {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 69, 65, 15, 70},
    {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 83, 65, 15, 70},
    {IDC_CAB_ECU, ControlKind::kButton, "ECU", kUnit, 109, 65, 10, 40},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 119, 65, 10, 40},
    {IDC_CAB_DCDC, ControlKind::kButton, "DCDC", kUnit, 129, 65, 10, 40},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 139, 65, 10, 40},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 149, 65, 10, 40},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 109, 110, 50, 25},
};

// The Bira cabinet: four PSUs, the ECU and the DXU at the top left, six TRUs at the top right, the
// battery, BFU and IDM at the bottom left; the bottom right differs with and without a CDU-D.
#define VELK_BIRA_COMMON                                                                                     \
    {-1, ControlKind::kStatic, "", kBody, 13, 19, 172, 162},                                                 \
        {-1, ControlKind::kStatic, "", kFrame, 12, 18, 175, 165},                                            \
        {-1, ControlKind::kStatic, "", kFrame, 22, 23, 80, 15},                                              \
        {-1, ControlKind::kStatic, "", kFrame, 117, 23, 60, 15},                                             \
        {-1, ControlKind::kStatic, "", kFrame, 69, 136, 12, 44},                                             \
        {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 22, 43, 10, 40},                               \
        {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 32, 43, 10, 40},                               \
        {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 42, 43, 10, 40},                               \
        {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 52, 43, 10, 40},                               \
        {IDC_CAB_ECU, ControlKind::kButton, "ECU", kUnit, 62, 43, 10, 40},                                   \
        {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 72, 43, 10, 40},                                   \
        {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 117, 43, 10, 60},                              \
        {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 127, 43, 10, 60},                              \
        {IDC_CAB_TRU_2, ControlKind::kButton, "TRU 2", kUnit, 137, 43, 10, 60},                              \
        {IDC_CAB_TRU_3, ControlKind::kButton, "TRU 3", kUnit, 147, 43, 10, 60},                              \
        {IDC_CAB_TRU_4, ControlKind::kButton, "TRU 4", kUnit, 157, 43, 10, 60},                              \
        {IDC_CAB_TRU_5, ControlKind::kButton, "TRU 5", kUnit, 167, 43, 10, 60},                              \
        {IDC_CAB_BATTERY_0, ControlKind::kButton, "Battery 0", kUnit, 22, 92, 47, 88},                       \
        {IDC_CAB_BFU_0, ControlKind::kButton, "BFU 0", kUnit, 69, 92, 12, 44},                               \
    {                                                                                                        \
        IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 81, 92, 21, 88                                      \
    }

// The macro supplies the 20 rows that both Bira pages have in common, and the three CDUs here make
// 23. The macro's last row has no comma after it, so the comma at the point of use is needed. An
// edit to the macro moves the unit on both pages at once, while a change meant for one page
// belongs in that page's own array. The CDUs line up with the TRUs above them: three of width 20
// from x 117 reach 177, the same span as six TRUs of width 10, and they start at y 111, below the
// TRUs' end at 103.
const DialogControl kBiraControls[] = {
    VELK_BIRA_COMMON,
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 117, 111, 20, 70},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 137, 111, 20, 70},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 157, 111, 20, 70},
};

// The same 20 common rows, with five units in place of the three CDUs. The DU bar is 72 wide from
// x 109 and ends at y 123, where the FU and the CUs begin; their widths fill it exactly, 24 + 16 +
// 16 + 16 = 72. This block is wider than the CDU row it replaces, x 109 to 181 against 117 to 177.
// The CDU ids don't exist on this page and the DU, FU and CU ids don't exist on the other, so a
// lookup by id returns null when it asks the wrong variant.
const DialogControl kBiraCduDControls[] = {
    VELK_BIRA_COMMON,
    {IDC_CAB_DU, ControlKind::kButton, "DU", kUnit, 109, 110, 72, 13},
    {IDC_CAB_FU, ControlKind::kButton, "FU", kUnit, 109, 123, 24, 57},
    {IDC_CAB_CU_0, ControlKind::kButton, "CU 0", kUnit, 133, 123, 16, 57},
    {IDC_CAB_CU_1, ControlKind::kButton, "CU 1", kUnit, 149, 123, 16, 57},
    {IDC_CAB_CU_2, ControlKind::kButton, "CU 2", kUnit, 165, 123, 16, 57},
};

#undef VELK_BIRA_COMMON

// The Bolu cabinet, tall: the IDM bar, six TRUs, the combiner area (three CDUs, or with a CDU-D a DU
// bar above an FU and three CUs), two fans, four PSUs with the ECU and the DXU, the ACCU bar at the foot.
const DialogControl kBoluControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 56, 13, 86, 190},
    {-1, ControlKind::kStatic, "", kFrame, 62, 24, 73, 168},
    {-1, ControlKind::kStatic, "", kFrame, 58, 13, 82, 190},
    {-1, ControlKind::kStatic, "", kFrame, 64, 172, 70, 1},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 63, 14, 72, 10},
    {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 64, 24, 12, 40},
    {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 75, 24, 12, 40},
    {IDC_CAB_TRU_2, ControlKind::kButton, "TRU 2", kUnit, 87, 24, 12, 40},
    {IDC_CAB_TRU_3, ControlKind::kButton, "TRU 3", kUnit, 98, 24, 12, 40},
    {IDC_CAB_TRU_4, ControlKind::kButton, "TRU 4", kUnit, 109, 24, 12, 40},
    {IDC_CAB_TRU_5, ControlKind::kButton, "TRU 5", kUnit, 120, 24, 12, 40},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 63, 66, 24, 59},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 87, 66, 24, 59},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 111, 66, 24, 59},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 63, 127, 36, 10},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 99, 127, 36, 10},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 63, 137, 10, 30},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 73, 137, 10, 30},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 83, 137, 10, 30},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 93, 137, 10, 30},
    {IDC_CAB_ECU, ControlKind::kButton, "ECU", kUnit, 103, 137, 10, 30},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 113, 137, 10, 30},
    {IDC_CAB_ACCU, ControlKind::kButton, "ACCU", kUnit, 63, 181, 72, 10},
};

// Written out in full instead of sharing a macro with the page above, because even the common
// units stand elsewhere: the IDM is at 59, 29 here and at 63, 14 there. A change to a common unit
// therefore has to be made in both arrays. The rows are built on a width of 72 from x 59 to 131:
// six TRUs of 12, or an FU of 24 with three CUs of 16, or two fans of 36. Downwards, the DU ends
// at y 94 where the FU starts, and the ACCU ends at 208, on the bottom edge of the inner frame (29
// + 179).
const DialogControl kBoluCduDControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 55, 23, 80, 189},
    {-1, ControlKind::kStatic, "", kFrame, 59, 29, 72, 179},
    {-1, ControlKind::kStatic, "", kFrame, 54, 22, 82, 190},
    {-1, ControlKind::kStatic, "", kFrame, 60, 183, 70, 1},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 59, 29, 72, 10},
    {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 59, 39, 12, 40},
    {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 71, 39, 12, 40},
    {IDC_CAB_TRU_2, ControlKind::kButton, "TRU 2", kUnit, 83, 39, 12, 40},
    {IDC_CAB_TRU_3, ControlKind::kButton, "TRU 3", kUnit, 95, 39, 12, 40},
    {IDC_CAB_TRU_4, ControlKind::kButton, "TRU 4", kUnit, 107, 39, 12, 40},
    {IDC_CAB_TRU_5, ControlKind::kButton, "TRU 5", kUnit, 119, 39, 12, 40},
    {IDC_CAB_DU, ControlKind::kButton, "DU", kUnit, 59, 84, 72, 10},
    {IDC_CAB_FU, ControlKind::kButton, "FU", kUnit, 59, 94, 24, 39},
    {IDC_CAB_CU_0, ControlKind::kButton, "CU 0", kUnit, 83, 94, 16, 39},
    {IDC_CAB_CU_1, ControlKind::kButton, "CU 1", kUnit, 99, 94, 16, 39},
    {IDC_CAB_CU_2, ControlKind::kButton, "CU 2", kUnit, 115, 94, 16, 39},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 59, 139, 36, 10},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 95, 139, 36, 10},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 59, 149, 10, 30},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 69, 149, 10, 30},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 79, 149, 10, 30},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 89, 149, 10, 30},
    {IDC_CAB_ECU, ControlKind::kButton, "ECU", kUnit, 99, 149, 10, 30},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 109, 149, 10, 30},
    {IDC_CAB_ACCU, ControlKind::kButton, "ACCU", kUnit, 59, 198, 72, 10},
};

// The Feso cabinet: the IDM bar, six TRUs, three CDUs (or with a CDU-D a DU bar above an FU and three
// CUs), two fans and a row of four PSUs with the ECU and the DXU.
const DialogControl kFesoControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 57, 21, 83, 174},
    {-1, ControlKind::kStatic, "", kFrame, 62, 26, 72, 163},
    {-1, ControlKind::kStatic, "", kFrame, 58, 20, 82, 175},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 62, 26, 72, 10},
    {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 62, 36, 12, 40},
    {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 74, 36, 12, 40},
    {IDC_CAB_TRU_2, ControlKind::kButton, "TRU 2", kUnit, 86, 36, 12, 40},
    {IDC_CAB_TRU_3, ControlKind::kButton, "TRU 3", kUnit, 98, 36, 12, 40},
    {IDC_CAB_TRU_4, ControlKind::kButton, "TRU 4", kUnit, 110, 36, 12, 40},
    {IDC_CAB_TRU_5, ControlKind::kButton, "TRU 5", kUnit, 122, 36, 12, 40},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 62, 80, 24, 60},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 86, 80, 24, 60},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 110, 80, 24, 60},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 62, 146, 36, 10},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 97, 146, 36, 10},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 62, 156, 10, 30},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 71, 156, 10, 30},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 81, 156, 10, 30},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 91, 156, 10, 30},
    {IDC_CAB_ECU, ControlKind::kButton, "ECU", kUnit, 101, 156, 10, 30},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 111, 156, 10, 30},
};

// The IDM and the six TRUs stand exactly where they do on the page without a CDU-D, so a change to
// them has to be repeated in both arrays. Below y 76 the two pages part: the DU, FU and CU block
// ends at y 130, where the CDUs reach 140, so the fans move up from 146 to 136 and the power row
// from 156 to 146. The outer frame shrinks with them, from 175 high to 162, while the page itself
// keeps its size of 200 by 202. Anything placed lower than the power row has to allow for that
// shorter frame.
const DialogControl kFesoCduDControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 59, 21, 80, 160},
    {-1, ControlKind::kStatic, "", kFrame, 62, 26, 72, 150},
    {-1, ControlKind::kStatic, "", kFrame, 58, 20, 82, 162},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 62, 26, 72, 10},
    {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 62, 36, 12, 40},
    {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 74, 36, 12, 40},
    {IDC_CAB_TRU_2, ControlKind::kButton, "TRU 2", kUnit, 86, 36, 12, 40},
    {IDC_CAB_TRU_3, ControlKind::kButton, "TRU 3", kUnit, 98, 36, 12, 40},
    {IDC_CAB_TRU_4, ControlKind::kButton, "TRU 4", kUnit, 110, 36, 12, 40},
    {IDC_CAB_TRU_5, ControlKind::kButton, "TRU 5", kUnit, 122, 36, 12, 40},
    {IDC_CAB_DU, ControlKind::kButton, "DU", kUnit, 62, 81, 72, 10},
    {IDC_CAB_FU, ControlKind::kButton, "FU", kUnit, 62, 91, 24, 39},
    {IDC_CAB_CU_0, ControlKind::kButton, "CU 0", kUnit, 86, 91, 16, 39},
    {IDC_CAB_CU_1, ControlKind::kButton, "CU 1", kUnit, 102, 91, 16, 39},
    {IDC_CAB_CU_2, ControlKind::kButton, "CU 2", kUnit, 118, 91, 16, 39},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 62, 136, 36, 10},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 98, 136, 36, 10},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 62, 146, 10, 30},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 72, 146, 10, 30},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 82, 146, 10, 30},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 92, 146, 10, 30},
    {IDC_CAB_ECU, ControlKind::kButton, "ECU", kUnit, 102, 146, 10, 30},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 112, 146, 10, 30},
};

// The Fipo cabinet: the FCU at the top edge, three CDUs, one receiver splitter, six TRUs, the IDM bar,
// four PSUs, the DXU and a TMA-CM at the bottom.
const DialogControl kFipoControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 56, 7, 82, 212},
    {-1, ControlKind::kStatic, "", kBody, 56, 7, 83, 212},
    {-1, ControlKind::kStatic, "", kFrame, 56, 7, 78, 212},
    {-1, ControlKind::kStatic, "", kFrame, 62, 7, 76, 212},
    {-1, ControlKind::kStatic, "", kFrame, 65, 10, 20, 11},
    {-1, ControlKind::kStatic, "", kFrame, 109, 10, 20, 11},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 62, 21, 24, 65},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 86, 21, 24, 65},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 110, 21, 24, 65},
    {IDC_CAB_SPLITTER_0, ControlKind::kButton, "SPLITTER 0", kUnit, 61, 94, 71, 8},
    {IDC_CAB_TRU_0, ControlKind::kButton, "dTRU 0", kUnit, 62, 110, 12, 52},
    {IDC_CAB_TRU_1, ControlKind::kButton, "dTRU 1", kUnit, 73, 110, 12, 52},
    {IDC_CAB_TRU_2, ControlKind::kButton, "dTRU 2", kUnit, 85, 110, 12, 52},
    {IDC_CAB_TRU_3, ControlKind::kButton, "dTRU 3", kUnit, 97, 110, 12, 52},
    {IDC_CAB_TRU_4, ControlKind::kButton, "dTRU 4", kUnit, 109, 110, 12, 52},
    {IDC_CAB_TRU_5, ControlKind::kButton, "dTRU 5", kUnit, 120, 110, 12, 52},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 62, 162, 72, 8},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 62, 171, 10, 48},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 71, 171, 10, 48},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 80, 171, 10, 48},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 89, 171, 10, 48},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 99, 171, 10, 48},
    {IDC_CAB_FCU, ControlKind::kButton, "FCU", kUnit, 87, 10, 20, 11},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kUnit, 109, 171, 10, 48},
};

// The Dafo cabinet of two halves: on the left the IDM, three PSUs and the BFU, four battery positions
// between two DC/DC units; on the right three CDUs, the receiver splitter, the DXU, a TMA-CM and three
// TRUs, and the ACCU at the bottom; the FCU between the halves.
const DialogControl kDafoControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 22, 7, 157, 188},
    {-1, ControlKind::kStatic, "", kFrame, 22, 7, 158, 188},
    {-1, ControlKind::kStatic, "", kFrame, 31, 10, 65, 180},
    {-1, ControlKind::kStatic, "", kFrame, 106, 10, 65, 180},
    {-1, ControlKind::kStatic, "", kFrame, 31, 86, 65, 5},
    {-1, ControlKind::kStatic, "", kFrame, 31, 125, 65, 6},
    {-1, ControlKind::kStatic, "", kFrame, 31, 164, 65, 5},
    {-1, ControlKind::kStatic, "", kFrame, 106, 160, 65, 6},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 32, 32, 64, 19},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 32, 51, 10, 35},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 41, 51, 10, 35},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 51, 51, 10, 35},
    {IDC_CAB_BFU, ControlKind::kButton, "BFU", kUnit, 61, 51, 14, 35},
    {IDC_CAB_BATT_0, ControlKind::kButton, "BATT", kUnit, 32, 91, 16, 34},
    {IDC_CAB_BATT_2, ControlKind::kButton, "BATT", kUnit, 48, 91, 16, 34},
    {IDC_CAB_BATT_3, ControlKind::kButton, "BATT", kUnit, 32, 131, 16, 34},
    {IDC_CAB_BATT_1, ControlKind::kButton, "BATT", kUnit, 48, 131, 16, 34},
    {IDC_CAB_DCDC_0, ControlKind::kButton, "DC/DC 0", kUnit, 79, 91, 8, 34},
    {IDC_CAB_DCDC_1, ControlKind::kButton, "DC/DC 1", kUnit, 87, 91, 8, 34},
    {IDC_CAB_FCU_MIDDLE, ControlKind::kButton, "FCU", kUnit, 97, 10, 9, 24},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 106, 48, 21, 52},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 127, 48, 22, 52},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 149, 48, 22, 52},
    {IDC_CAB_SPLITTER, ControlKind::kButton, "SPLITTER", kUnit, 106, 100, 65, 10},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 111, 110, 12, 50},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA_CM", kUnit, 123, 110, 12, 50},
    {IDC_CAB_TRU_43, ControlKind::kButton, "TRU", kUnit, 135, 110, 12, 50},
    {IDC_CAB_TRU_57, ControlKind::kButton, "TRU", kUnit, 147, 110, 12, 50},
    {IDC_CAB_TRU_71, ControlKind::kButton, "TRU", kUnit, 159, 110, 12, 50},
    {IDC_CAB_ACCU, ControlKind::kButton, "ACCU", kUnit, 106, 166, 65, 24},
};

// The Gavi cabinet: the FCU at the top, three CDUs, the receiver splitter, and a bottom row with the
// IDM over two PSUs, the DXU and a TMA-CM beside three TRUs.
const DialogControl kGaviControls[] = {
    {-1, ControlKind::kStatic, "", kFrame, 57, 12, 79, 164},
    {-1, ControlKind::kStatic, "", kFrame, 62, 12, 70, 158},
    {-1, ControlKind::kStatic, "", kFrame, 65, 18, 18, 18},
    {-1, ControlKind::kStatic, "", kFrame, 110, 18, 18, 18},
    {IDC_CAB_FCU, ControlKind::kButton, "FCU", kUnit, 87, 18, 18, 17},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 62, 40, 23, 62},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 85, 40, 23, 62},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 108, 40, 23, 62},
    {IDC_CAB_SPLITTER, ControlKind::kButton, "SPLITTER", kUnit, 62, 102, 69, 10},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 62, 112, 40, 10},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 62, 122, 10, 50},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 72, 122, 10, 50},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 82, 122, 10, 50},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kUnit, 92, 122, 10, 50},
    {IDC_CAB_TRU_0, ControlKind::kButton, "dTRU 0", kUnit, 102, 112, 10, 60},
    {IDC_CAB_TRU_1, ControlKind::kButton, "dTRU 1", kUnit, 112, 112, 10, 60},
    {IDC_CAB_TRU_2, ControlKind::kButton, "dTRU 2", kUnit, 122, 112, 10, 60},
};

// The small Duvi cabinet: one position for each unit, a PSU, the DXU, a TMA-CM, one TRU and one CDU side
// by side, and the DC/DC converter below them.
const DialogControl kDuviControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 54, 36, 91, 114},
    {-1, ControlKind::kStatic, "", kFrame, 54, 36, 91, 114},
    {-1, ControlKind::kStatic, "", kFrame, 58, 54, 83, 96},
    {-1, ControlKind::kStatic, "", kFrame, 58, 36, 83, 19},
    {-1, ControlKind::kStatic, "", kFrame, 58, 122, 83, 24},
    {-1, ControlKind::kStatic, "", kFrame, 58, 54, 83, 1},
    {IDC_CAB_PSU, ControlKind::kButton, "PSU", kUnit, 58, 72, 12, 50},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 79, 72, 12, 50},
    {IDC_CAB_TMA_CM_SMALL, ControlKind::kButton, "TMA-CM", kUnit, 91, 72, 12, 50},
    {IDC_CAB_TRU, ControlKind::kButton, "dTRU", kUnit, 103, 55, 17, 67},
    {IDC_CAB_CDU, ControlKind::kButton, "CDU", kUnit, 120, 55, 21, 67},
    {IDC_CAB_DCDC, ControlKind::kButton, "DC/DC", kUnit, 66, 130, 50, 8},
};

// The Buxe cabinet of two halves: on the left four fans over the IDM, the PSU column (in one of two
// layouts), the ACCU, three lower CDUs or the battery; on the right the CDU row (three wide or six narrow
// positions), ASU, HCU, two CXUs and six TRUs; between them the FCU, two DC/DC units and the BFU.
const DialogControl kBuxeControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 23, 7, 152, 188},
    {-1, ControlKind::kStatic, "", kFrame, 23, 7, 152, 188},
    {-1, ControlKind::kStatic, "", kFrame, 29, 10, 65, 180},
    {-1, ControlKind::kStatic, "", kFrame, 104, 10, 65, 180},
    {-1, ControlKind::kStatic, "", kFrame, 29, 94, 65, 5},
    {-1, ControlKind::kStatic, "", kFrame, 29, 114, 65, 13},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 30, 11, 32, 11},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 61, 11, 32, 11},
    {IDC_CAB_FAN_2, ControlKind::kButton, "FAN 2", kUnit, 105, 11, 32, 11},
    {IDC_CAB_FAN_3, ControlKind::kButton, "FAN 3", kUnit, 136, 11, 32, 11},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 30, 22, 63, 19},
    {IDC_CAB_FCU_MIDDLE, ControlKind::kButton, "FCU", kUnit, 94, 22, 10, 24},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kHiddenUnit, 30, 41, 10, 53},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kHiddenUnit, 39, 41, 10, 53},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 1", kHiddenUnit, 49, 41, 10, 53},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kHiddenUnit, 57, 41, 10, 53},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kHiddenUnit, 66, 41, 10, 53},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kHiddenUnit, 75, 41, 9, 53},
    {IDC_CAB_TMA_CM_1, ControlKind::kButton, "TMA-CM", kHiddenUnit, 84, 41, 9, 53},
    {IDC_CAB_DCDC_0, ControlKind::kButton, "DC/DC 0", kUnit, 94, 63, 10, 20},
    {IDC_CAB_DCDC_1, ControlKind::kButton, "DC/DC 1", kUnit, 94, 82, 10, 20},
    {IDC_CAB_ACCU, ControlKind::kButton, "ACCU", kUnit, 30, 99, 63, 16},
    {IDC_CAB_CDU_3, ControlKind::kButton, "CDU 3", kUnit, 30, 126, 22, 64},
    {IDC_CAB_CDU_4, ControlKind::kButton, "CDU 4", kUnit, 51, 126, 22, 64},
    {IDC_CAB_CDU_5, ControlKind::kButton, "CDU 5", kUnit, 73, 126, 21, 64},
    {IDC_CAB_BATT, ControlKind::kButton, "BATT", kUnit, 71, 146, 20, 44},
    {IDC_CAB_BFU, ControlKind::kButton, "BFU", kHiddenUnit, 94, 145, 10, 35},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 105, 41, 21, 64},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 125, 41, 21, 64},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 145, 41, 21, 64},
    {IDC_CAB_CDU_N0, ControlKind::kButton, "CDU 0", kUnit, 105, 41, 11, 64},
    {IDC_CAB_CDU_N1, ControlKind::kButton, "CDU 0", kUnit, 115, 41, 11, 64},
    {IDC_CAB_CDU_N2, ControlKind::kButton, "CDU 0", kUnit, 125, 41, 11, 64},
    {IDC_CAB_CDU_N3, ControlKind::kButton, "CDU 0", kUnit, 136, 41, 11, 64},
    {IDC_CAB_CDU_N4, ControlKind::kButton, "CDU 0", kUnit, 146, 41, 11, 64},
    {IDC_CAB_CDU_N5, ControlKind::kButton, "CDU 0", kUnit, 156, 41, 11, 64},
    {IDC_CAB_ASU, ControlKind::kButton, "ASU", kUnit, 105, 106, 62, 8},
    {IDC_CAB_HCU, ControlKind::kButton, "HCU", kUnit, 105, 114, 62, 8},
    {IDC_CAB_CXU_0, ControlKind::kButton, "CXU 0", kUnit, 105, 122, 62, 8},
    {IDC_CAB_CXU_1, ControlKind::kButton, "CXU 1", kUnit, 105, 129, 62, 8},
    {IDC_CAB_TRU_0, ControlKind::kButton, "TRU 0", kUnit, 105, 137, 11, 52},
    {IDC_CAB_TRU_1, ControlKind::kButton, "TRU 1", kUnit, 116, 137, 11, 52},
    {IDC_CAB_TRU_2, ControlKind::kButton, "TRU 2", kUnit, 126, 137, 11, 52},
    {IDC_CAB_TRU_3, ControlKind::kButton, "TRU 3", kUnit, 136, 137, 11, 52},
    {IDC_CAB_TRU_4, ControlKind::kButton, "TRU 4", kUnit, 146, 137, 11, 52},
    {IDC_CAB_TRU_5, ControlKind::kButton, "TRU 5", kUnit, 156, 137, 11, 52},
    {IDC_CAB_ALT_BFU, ControlKind::kButton, "BFU 0", kHiddenUnit, 29, 44, 10, 53},
    {IDC_CAB_ALT_PSU_0, ControlKind::kButton, "PSU 0", kHiddenUnit, 38, 44, 10, 53},
    {IDC_CAB_ALT_PSU_1, ControlKind::kButton, "PSU 1", kHiddenUnit, 46, 44, 10, 53},
    {IDC_CAB_ALT_PSU_2, ControlKind::kButton, "PSU 2", kHiddenUnit, 54, 44, 10, 53},
    {IDC_CAB_ALT_PSU_3, ControlKind::kButton, "PSU 3", kHiddenUnit, 62, 44, 10, 53},
    {IDC_CAB_ALT_TMA_CM_0, ControlKind::kButton, "TMA-CM", kHiddenUnit, 71, 44, 7, 53},
    {IDC_CAB_ALT_TMA_CM_1, ControlKind::kButton, "TMA-CM", kHiddenUnit, 78, 44, 7, 53},
    {IDC_CAB_ALT_DXU, ControlKind::kButton, "DXU", kHiddenUnit, 84, 44, 10, 53},
};

// The narrow Fuvo cabinet: the FCU at the top edge, the CDU row (three wide or six narrow positions), the
// ASU, the HCU or the splitter in one place, two CXUs, six TRUs, the IDM bar, and the PSUs, the DXU and
// the TMA-CMs in one of two layouts; controls of the two layouts share places.
const DialogControl kFuvoControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 56, 7, 82, 212},
    {-1, ControlKind::kStatic, "", kFrame, 56, 7, 78, 212},
    {-1, ControlKind::kStatic, "", kFrame, 62, 7, 76, 212},
    {-1, ControlKind::kStatic, "", kFrame, 65, 10, 20, 11},
    {-1, ControlKind::kStatic, "", kFrame, 109, 10, 20, 11},
    {IDC_CAB_FCU, ControlKind::kButton, "FCU", kUnit, 87, 10, 20, 11},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU 0", kUnit, 62, 21, 24, 60},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU 1", kUnit, 86, 21, 24, 60},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU 2", kUnit, 110, 21, 24, 60},
    {IDC_CAB_CDU_N0, ControlKind::kButton, "CDU 0", kUnit, 62, 21, 12, 60},
    {IDC_CAB_CDU_N1, ControlKind::kButton, "CDU 0", kUnit, 73, 21, 12, 60},
    {IDC_CAB_CDU_N2, ControlKind::kButton, "CDU 0", kUnit, 85, 21, 12, 60},
    {IDC_CAB_CDU_N3, ControlKind::kButton, "CDU 0", kUnit, 97, 21, 12, 60},
    {IDC_CAB_CDU_N4, ControlKind::kButton, "CDU 0", kUnit, 109, 21, 12, 60},
    {IDC_CAB_CDU_N5, ControlKind::kButton, "CDU 0", kUnit, 121, 21, 12, 60},
    {IDC_CAB_ASU, ControlKind::kButton, "ASU", kUnit, 61, 81, 71, 8},
    {IDC_CAB_HCU, ControlKind::kButton, "HCU", kUnit, 61, 89, 71, 8},
    {IDC_CAB_SPLITTER_0, ControlKind::kButton, "SPLITTER", kUnit, 61, 89, 71, 8},
    {IDC_CAB_CXU_0, ControlKind::kButton, "CXU 0", kUnit, 61, 97, 71, 8},
    {IDC_CAB_CXU_1, ControlKind::kButton, "CXU 1", kUnit, 61, 105, 71, 8},
    {IDC_CAB_TRU_0, ControlKind::kButton, "dTRU 0", kUnit, 62, 113, 12, 50},
    {IDC_CAB_TRU_1, ControlKind::kButton, "dTRU 1", kUnit, 73, 113, 12, 50},
    {IDC_CAB_TRU_2, ControlKind::kButton, "dTRU 2", kUnit, 85, 113, 12, 50},
    {IDC_CAB_TRU_3, ControlKind::kButton, "dTRU 3", kUnit, 97, 113, 12, 50},
    {IDC_CAB_TRU_4, ControlKind::kButton, "dTRU 4", kUnit, 109, 113, 12, 50},
    {IDC_CAB_TRU_5, ControlKind::kButton, "dTRU 5", kUnit, 121, 113, 12, 50},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 62, 163, 72, 8},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 62, 171, 10, 48},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 71, 171, 10, 48},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 80, 171, 10, 48},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 89, 171, 10, 48},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 99, 171, 10, 48},
    {IDC_CAB_ALT_TMA_CM_0, ControlKind::kButton, "TMA-CM", kUnit, 105, 171, 10, 48},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kUnit, 109, 171, 10, 48},
    {IDC_CAB_ALT_TMA_CM_1, ControlKind::kButton, "TMA-CM", kUnit, 114, 171, 10, 48},
    {IDC_CAB_TMA_CM_1, ControlKind::kButton, "TMA-CM", kUnit, 119, 171, 10, 48},
    {IDC_CAB_ALT_DXU, ControlKind::kButton, "DXU", kUnit, 123, 171, 10, 48},
};

// The Gexo cabinet: the FCU across the top, a row of the IDM, the ACCU (or a fourth power supply), three
// PSUs, two TMA-CMs and the DXU, six DRUs, and three splitter positions under them.
const DialogControl kGexoControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 56, 4, 121, 173},
    {-1, ControlKind::kStatic, "", kFrame, 59, 5, 113, 171},
    {-1, ControlKind::kStatic, "", kFrame, 55, 5, 121, 171},
    {IDC_CAB_FCU, ControlKind::kButton, "FCU", kUnit, 59, 10, 113, 11},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kUnit, 59, 20, 15, 59},
    {IDC_CAB_ACCU, ControlKind::kButton, "ACCU", kUnit, 73, 20, 15, 59},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 87, 20, 15, 59},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 101, 20, 15, 59},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 115, 20, 15, 59},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kUnit, 129, 20, 15, 59},
    {IDC_CAB_TMA_CM_1, ControlKind::kButton, "TMA-CM", kUnit, 143, 20, 15, 59},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 157, 20, 15, 59},
    {IDC_CAB_DRU_0, ControlKind::kButton, "DRU 0", kUnit, 59, 83, 20, 65},
    {IDC_CAB_DRU_1, ControlKind::kButton, "DRU 1", kUnit, 78, 83, 20, 65},
    {IDC_CAB_DRU_2, ControlKind::kButton, "DRU 2", kUnit, 96, 83, 20, 65},
    {IDC_CAB_DRU_3, ControlKind::kButton, "DRU 3", kUnit, 116, 83, 20, 65},
    {IDC_CAB_DRU_4, ControlKind::kButton, "DRU 4", kUnit, 135, 83, 20, 65},
    {IDC_CAB_DRU_5, ControlKind::kButton, "DRU 5", kUnit, 153, 83, 20, 65},
    {IDC_CAB_SPLITTER_0, ControlKind::kButton, "SPLITTER 0", kUnit, 59, 152, 38, 11},
    {IDC_CAB_SPLITTER_1, ControlKind::kButton, "SPLITTER 1", kUnit, 96, 152, 39, 11},
    {IDC_CAB_SPLITTER_2, ControlKind::kButton, "SPLITTER 2", kUnit, 134, 152, 38, 11},
};

// The one-unit stations: the whole cabinet one button inside a black frame.
const DialogControl kGobaControls[] = {
    {IDC_CAB_MICRO, ControlKind::kButton, "Micro Kolm", kUnit, 62, 43, 75, 90},
    {-1, ControlKind::kStatic, "", kFrame | WS_BORDER, 34, 33, 130, 110},
};
// The geometry matches the array above, but the button has another id and caption, so the two
// can't be one array. Code that handles a click or paints the unit must know both ids. The frame
// at 34, 33 of 130 by 110 ends at x 164 and y 143, and the button ends at 137 and 133, which
// leaves 10 above and below it and 28 and 27 at the sides. The button's row comes first, yet the
// frame doesn't block it, because mouse hits pass through a plain static.
const DialogControl kHivaControls[] = {
    {IDC_CAB_MICRO_HIVA, ControlKind::kButton, "Cabinet Hiva", kUnit, 62, 43, 75, 90},
    {-1, ControlKind::kStatic, "", kFrame | WS_BORDER, 34, 33, 130, 110},
};

// The Hami cabinet: the fan across the top, the radio unit and its interface unit beside it below.
const DialogControl kHamiControls[] = {
    {IDC_CAB_IXU, ControlKind::kButton, "IXU", kUnit, 109, 63, 36, 75},
    {IDC_CAB_RRU, ControlKind::kButton, "RRU", kUnit, 55, 63, 55, 75},
    {IDC_CAB_FAN, ControlKind::kButton, "Fan", kUnit, 55, 38, 90, 25},
    {-1, ControlKind::kStatic, "", kFrame, 51, 34, 98, 109},
};

// The V2 cabinets: three fans on top, the IDM, the power row (GexoV2: the ACCU, two DC/DC converters
// one above the other and three PSUs; FazoV2: the BFU, two DC/DC converters and four PSUs), two TMA-CMs,
// the DXU and the IFB; six DRUs below, and three splitter positions under them.
const DialogControl kGexoV2Controls[] = {
    {-1, ControlKind::kStatic, "", kBody, 59, 5, 115, 171},
    {-1, ControlKind::kStatic, "", kFrame, 59, 5, 120, 171},
    {-1, ControlKind::kStatic, "", kFrame, 55, 5, 120, 171},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 66, 11, 33, 11},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 100, 11, 33, 11},
    {IDC_CAB_FAN_2, ControlKind::kButton, "FAN 2", kUnit, 134, 11, 33, 11},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kCentredUnit, 60, 27, 13, 64},
    {IDC_CAB_ACCU, ControlKind::kButton, "ACCU", kUnit, 72, 27, 13, 64},
    {IDC_CAB_DCDC_0, ControlKind::kButton, "DCDC", kUnit, 84, 57, 11, 34},
    {IDC_CAB_DCDC_1, ControlKind::kButton, "DCDC", kUnit, 84, 27, 11, 32},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 93, 27, 13, 64},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 104, 27, 13, 64},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 115, 27, 13, 64},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 149, 27, 13, 64},
    {IDC_CAB_DRU_0, ControlKind::kButton, "DRU 0", kUnit, 62, 93, 20, 64},
    {IDC_CAB_DRU_1, ControlKind::kButton, "DRU 1", kUnit, 80, 93, 20, 64},
    {IDC_CAB_DRU_2, ControlKind::kButton, "DRU 2", kUnit, 98, 93, 20, 64},
    {IDC_CAB_DRU_3, ControlKind::kButton, "DRU 3", kUnit, 116, 93, 20, 64},
    {IDC_CAB_DRU_4, ControlKind::kButton, "DRU 4", kUnit, 134, 93, 20, 64},
    {IDC_CAB_DRU_5, ControlKind::kButton, "DRU 5", kUnit, 152, 93, 20, 64},
    {IDC_CAB_SPLITTER_0, ControlKind::kButton, "SPLITTER 0", kUnit, 59, 160, 38, 11},
    {IDC_CAB_SPLITTER_1, ControlKind::kButton, "SPLITTER 1", kUnit, 95, 160, 39, 11},
    {IDC_CAB_SPLITTER_2, ControlKind::kButton, "SPLITTER 2", kUnit, 133, 160, 38, 11},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kUnit, 126, 27, 13, 64},
    {IDC_CAB_TMA_CM_1, ControlKind::kButton, "TMA-CM", kUnit, 137, 27, 13, 64},
    {IDC_CAB_IFB, ControlKind::kButton, "IFB", kUnit, 161, 27, 13, 64},
};
// Uses most of the ids of the array above in another arrangement: the IDM is a bar of 114 by 16
// here and an upright unit of 13 by 64 there, and the two DC/DC converters stand side by side
// instead of one above the other. The BFU and the fourth PSU exist only here and the ACCU only
// there. Units are mostly drawn a little wider than their spacing, so neighbours overlap slightly:
// the BFU ends at x 73 and the first converter starts at 71. The TMA-CMs and the IFB are the last
// rows, so the Tab key reaches them after the splitters, not in their place from left to right.
const DialogControl kFazoV2Controls[] = {
    {-1, ControlKind::kStatic, "", kBody, 55, 5, 125, 170},
    {-1, ControlKind::kStatic, "", kFrame, 51, 5, 129, 171},
    {-1, ControlKind::kStatic, "", kFrame, 55, 5, 129, 171},
    {IDC_CAB_FAN_0, ControlKind::kButton, "FAN 0", kUnit, 64, 10, 35, 11},
    {IDC_CAB_FAN_1, ControlKind::kButton, "FAN 1", kUnit, 101, 10, 32, 11},
    {IDC_CAB_FAN_2, ControlKind::kButton, "FAN 2", kUnit, 135, 10, 33, 11},
    {IDC_CAB_IDM, ControlKind::kButton, "IDM", kCentredUnit, 59, 21, 114, 16},
    {IDC_CAB_BFU_0, ControlKind::kButton, "BFU 0", kUnit, 61, 41, 12, 50},
    {IDC_CAB_DCDC_0, ControlKind::kButton, "DCDC", kUnit, 71, 41, 12, 50},
    {IDC_CAB_DCDC_1, ControlKind::kButton, "DCDC", kUnit, 81, 41, 12, 50},
    {IDC_CAB_PSU_0, ControlKind::kButton, "PSU 0", kUnit, 91, 41, 12, 50},
    {IDC_CAB_PSU_1, ControlKind::kButton, "PSU 1", kUnit, 102, 41, 12, 50},
    {IDC_CAB_PSU_2, ControlKind::kButton, "PSU 2", kUnit, 111, 41, 12, 50},
    {IDC_CAB_PSU_3, ControlKind::kButton, "PSU 3", kUnit, 121, 41, 12, 50},
    {IDC_CAB_DXU, ControlKind::kButton, "DXU", kUnit, 149, 41, 12, 50},
    {IDC_CAB_DRU_0, ControlKind::kButton, "DRU 0", kUnit, 61, 96, 20, 49},
    {IDC_CAB_DRU_1, ControlKind::kButton, "DRU 1", kUnit, 79, 96, 20, 49},
    {IDC_CAB_DRU_2, ControlKind::kButton, "DRU 2", kUnit, 97, 96, 20, 49},
    {IDC_CAB_DRU_3, ControlKind::kButton, "DRU 3", kUnit, 116, 96, 20, 49},
    {IDC_CAB_DRU_4, ControlKind::kButton, "DRU 4", kUnit, 133, 96, 20, 49},
    {IDC_CAB_DRU_5, ControlKind::kButton, "DRU 5", kUnit, 152, 96, 20, 49},
    {IDC_CAB_SPLITTER_0, ControlKind::kButton, "SPLITTER 0", kUnit, 59, 150, 42, 11},
    {IDC_CAB_SPLITTER_1, ControlKind::kButton, "SPLITTER 1", kUnit, 99, 150, 39, 11},
    {IDC_CAB_SPLITTER_2, ControlKind::kButton, "SPLITTER 2", kUnit, 135, 150, 36, 11},
    {IDC_CAB_TMA_CM, ControlKind::kButton, "TMA-CM", kUnit, 130, 41, 12, 50},
    {IDC_CAB_TMA_CM_1, ControlKind::kButton, "TMA-CM", kUnit, 140, 41, 12, 50},
    {IDC_CAB_IFB, ControlKind::kButton, "IFB", kUnit, 160, 41, 12, 50},
};

// The Gilu cabinets side by side: the radio cabinet with the FCU on top and three shelf groups of an
// HCU bar, two main-unit slots, eight TRUs and a splitter bar; the amplifier cabinet with three rows of
// four MCPAs and six CDU bars.
const DialogControl kGiluControls[] = {
    {-1, ControlKind::kStatic, "", kBody, 15, 7, 109, 212},
    {-1, ControlKind::kStatic, "", kBody, 133, 6, 93, 212},
    {-1, ControlKind::kStatic, "", kFrame, 41, 8, 22, 26},
    {-1, ControlKind::kStatic, "", kFrame, 81, 8, 22, 26},
    {-1, ControlKind::kStatic, "", kFrame, 20, 7, 100, 212},
    {-1, ControlKind::kStatic, "", kFrame, 138, 7, 84, 212},
    {-1, ControlKind::kStatic, "", kCentredFrame, 15, 7, 109, 212},
    {-1, ControlKind::kStatic, "", kCentredFrame, 133, 7, 94, 212},
    {IDC_CAB_FCU, ControlKind::kButton, "FCU", kUnit, 63, 10, 18, 20},
    {IDC_GILU_HCU_0, ControlKind::kButton, "HCU 0", kUnit, 21, 37, 97, 8},
    {int(kGiluDxu[0][0]), ControlKind::kButton, "DXU", kUnit, 21, 56, 9, 33},
    {int(kGiluDxu[0][1]), ControlKind::kButton, "DXU", kUnit, 30, 56, 9, 33},
    {int(kGiluTru[0][0]), ControlKind::kButton, "dTRU 0", kUnit, 39, 45, 10, 44},
    {int(kGiluTru[0][1]), ControlKind::kButton, "dTRU 2", kUnit, 49, 45, 10, 44},
    {int(kGiluTru[0][2]), ControlKind::kButton, "dTRU 3", kUnit, 59, 45, 10, 44},
    {int(kGiluTru[0][3]), ControlKind::kButton, "dTRU 4", kUnit, 69, 45, 10, 44},
    {int(kGiluTru[0][4]), ControlKind::kButton, "dTRU 5", kUnit, 79, 45, 10, 44},
    {int(kGiluTru[0][5]), ControlKind::kButton, "dTRU 6", kUnit, 89, 45, 10, 44},
    {int(kGiluTru[0][6]), ControlKind::kButton, "dTRU 7", kUnit, 99, 45, 10, 44},
    {int(kGiluTru[0][7]), ControlKind::kButton, "dTRU 8", kUnit, 109, 45, 10, 44},
    {IDC_CAB_SPLITTER_0, ControlKind::kButton, "SPLITTER 0", kUnit, 21, 89, 97, 8},
    {IDC_GILU_HCU_1, ControlKind::kButton, "HCU 1", kUnit, 21, 98, 97, 8},
    {int(kGiluDxu[1][0]), ControlKind::kButton, "DXU", kUnit, 21, 117, 9, 33},
    {int(kGiluDxu[1][1]), ControlKind::kButton, "DXU", kUnit, 30, 117, 9, 33},
    {int(kGiluTru[1][0]), ControlKind::kButton, "dTRU 24", kUnit, 39, 106, 10, 44},
    {int(kGiluTru[1][1]), ControlKind::kButton, "dTRU 10", kUnit, 49, 106, 10, 44},
    {int(kGiluTru[1][2]), ControlKind::kButton, "dTRU 11", kUnit, 59, 106, 10, 44},
    {int(kGiluTru[1][3]), ControlKind::kButton, "dTRU 12", kUnit, 69, 106, 10, 44},
    {int(kGiluTru[1][4]), ControlKind::kButton, "dTRU 13", kUnit, 79, 106, 10, 44},
    {int(kGiluTru[1][5]), ControlKind::kButton, "dTRU 14", kUnit, 89, 106, 10, 44},
    {int(kGiluTru[1][6]), ControlKind::kButton, "dTRU 15", kUnit, 99, 106, 10, 44},
    {int(kGiluTru[1][7]), ControlKind::kButton, "dTRU 16", kUnit, 109, 106, 10, 44},
    {IDC_CAB_SPLITTER_1, ControlKind::kButton, "SPLITTER 1", kUnit, 21, 150, 97, 8},
    {IDC_GILU_HCU_2, ControlKind::kButton, "HCU 2", kUnit, 21, 159, 97, 8},
    {int(kGiluDxu[2][0]), ControlKind::kButton, "DXU", kUnit, 21, 178, 9, 33},
    {int(kGiluDxu[2][1]), ControlKind::kButton, "DXU", kUnit, 30, 178, 9, 33},
    {int(kGiluTru[2][0]), ControlKind::kButton, "dTRU 17", kUnit, 39, 167, 10, 44},
    {int(kGiluTru[2][1]), ControlKind::kButton, "dTRU 18", kUnit, 49, 167, 10, 44},
    {int(kGiluTru[2][2]), ControlKind::kButton, "dTRU 19", kUnit, 59, 167, 10, 44},
    {int(kGiluTru[2][3]), ControlKind::kButton, "dTRU 20", kUnit, 69, 167, 10, 44},
    {int(kGiluTru[2][4]), ControlKind::kButton, "dTRU 21", kUnit, 79, 167, 10, 44},
    {int(kGiluTru[2][5]), ControlKind::kButton, "dTRU 22", kUnit, 89, 167, 10, 44},
    {int(kGiluTru[2][6]), ControlKind::kButton, "dTRU 23", kUnit, 99, 167, 10, 44},
    {int(kGiluTru[2][7]), ControlKind::kButton, "dTRU 9", kUnit, 109, 167, 10, 44},
    {IDC_CAB_SPLITTER_2, ControlKind::kButton, "SPLITTER 2", kUnit, 22, 211, 97, 8},
    {int(kGiluMcpa[2][0]), ControlKind::kButton, "MCPA 8", kUnit, 140, 10, 20, 39},
    {int(kGiluMcpa[2][1]), ControlKind::kButton, "MCPA 9", kUnit, 160, 10, 20, 39},
    {int(kGiluMcpa[2][2]), ControlKind::kButton, "MCPA 10", kUnit, 180, 10, 20, 39},
    {int(kGiluMcpa[2][3]), ControlKind::kButton, "MCPA 11", kUnit, 200, 10, 20, 39},
    {IDC_CAB_CDU_5, ControlKind::kButton, "CDU L 5", kUnit, 138, 60, 84, 10},
    {IDC_CAB_CDU_4, ControlKind::kButton, "CDU L 4", kUnit, 138, 69, 84, 10},
    {int(kGiluMcpa[1][0]), ControlKind::kButton, "MCPA 4", kUnit, 140, 80, 20, 39},
    {int(kGiluMcpa[1][1]), ControlKind::kButton, "MCPA 5", kUnit, 160, 80, 20, 39},
    {int(kGiluMcpa[1][2]), ControlKind::kButton, "MCPA 6", kUnit, 180, 80, 20, 39},
    {int(kGiluMcpa[1][3]), ControlKind::kButton, "MCPA 7", kUnit, 200, 80, 20, 39},
    {IDC_CAB_CDU_3, ControlKind::kButton, "CDU L 3", kUnit, 138, 130, 84, 10},
    {IDC_CAB_CDU_2, ControlKind::kButton, "CDU L 2", kUnit, 138, 139, 84, 10},
    {int(kGiluMcpa[0][0]), ControlKind::kButton, "MCPA 0", kUnit, 140, 150, 20, 39},
    {int(kGiluMcpa[0][1]), ControlKind::kButton, "MCPA 1", kUnit, 160, 150, 20, 39},
    {int(kGiluMcpa[0][2]), ControlKind::kButton, "MCPA 2", kUnit, 180, 150, 20, 39},
    {int(kGiluMcpa[0][3]), ControlKind::kButton, "MCPA 3", kUnit, 200, 150, 20, 39},
    {IDC_CAB_CDU_1, ControlKind::kButton, "CDU L 1", kUnit, 138, 200, 84, 10},
    {IDC_CAB_CDU_0, ControlKind::kButton, "CDU L 0", kUnit, 138, 209, 83, 10},
};

// The Jiru cabinet: four fan groups on top, the SCU, the main unit's short shelf, the power row of shelf
// 22, the seven slot pairs of shelf 12 and the SAU; six remote radio positions above the cabinet.
const DialogControl kJiruControls[] = {
    {-1, ControlKind::kStatic, "", kFrame, 30, 91, 5, 197},
    {-1, ControlKind::kStatic, "", kFrame, 194, 91, 5, 197},
    {-1, ControlKind::kStatic, "", kFrame, 35, 91, 159, 197},
    {-1, ControlKind::kStatic, "", kBody, 35, 117, 159, 22},
    {-1, ControlKind::kStatic, "", kFrame, 35, 117, 159, 22},
    {-1, ControlKind::kStatic, "", kBody, 35, 141, 29, 52},
    {-1, ControlKind::kStatic, "", kFrame, 35, 141, 29, 52},
    {-1, ControlKind::kStatic, "", kBody, 65, 141, 128, 32},
    {-1, ControlKind::kStatic, "", kFrame, 65, 141, 128, 32},
    {-1, ControlKind::kStatic, "", kBody, 65, 179, 128, 52},
    {-1, ControlKind::kStatic, "", kFrame, 65, 179, 128, 52},
    {IDC_CAB_FAN_GRP_0, ControlKind::kButton, "FAN GRP 0", kUnit, 35, 93, 39, 21},
    {IDC_CAB_FAN_GRP_1, ControlKind::kButton, "FAN GRP 1", kUnit, 75, 93, 39, 21},
    {IDC_CAB_FAN_GRP_2, ControlKind::kButton, "FAN GRP 2", kUnit, 115, 93, 39, 21},
    {IDC_CAB_FAN_GRP_3, ControlKind::kButton, "FAN GRP 3", kUnit, 155, 93, 39, 21},
    {IDC_CAB_SCU, ControlKind::kButton, "SCU 0", kUnit, 97, 119, 35, 18},
    {IDC_CAB_SAU, ControlKind::kButton, "SAU 0", kUnit, 37, 245, 35, 18},
    {int(kJiruMainUnit[0]), ControlKind::kButton, "MRU A100", kUnit, 36, 142, 9, 50},
    {int(kJiruMainUnit[1]), ControlKind::kButton, "MRU A101", kUnit, 45, 142, 9, 50},
    {int(kJiruMainUnit[2]), ControlKind::kButton, "MRU A102", kUnit, 54, 142, 9, 50},
    {int(kJiruPower[0]), ControlKind::kButton, "SRU C200", kUnit, 66, 142, 14, 30},
    {int(kJiruPower[1]), ControlKind::kButton, "SRU C201", kUnit, 80, 142, 14, 30},
    {int(kJiruPower[2]), ControlKind::kButton, "SRU C202", kUnit, 94, 142, 14, 30},
    {int(kJiruPower[3]), ControlKind::kButton, "SRU C203", kUnit, 108, 142, 14, 30},
    {int(kJiruPower[4]), ControlKind::kButton, "SRU C204", kUnit, 122, 142, 14, 30},
    {int(kJiruPower[5]), ControlKind::kButton, "SRU C205", kUnit, 136, 142, 14, 30},
    {int(kJiruPower[6]), ControlKind::kButton, "SRU C206", kUnit, 150, 142, 14, 30},
    {int(kJiruPower[7]), ControlKind::kButton, "SRU C207", kUnit, 164, 142, 14, 30},
    {int(kJiruPower[8]), ControlKind::kButton, "SRU C208", kUnit, 178, 142, 14, 30},
    {int(kJiruPairs[0].wide), ControlKind::kButton, "MRU B201A", kUnit, 66, 180, 18, 50},
    {int(kJiruPairs[0].first), ControlKind::kButton, "MRU B201B", kUnit, 66, 180, 9, 50},
    {int(kJiruPairs[0].second), ControlKind::kButton, "MRU B202B", kUnit, 75, 180, 9, 50},
    {int(kJiruPairs[1].wide), ControlKind::kButton, "MRU B203A", kUnit, 84, 180, 18, 50},
    {int(kJiruPairs[1].first), ControlKind::kButton, "MRU B203B", kUnit, 84, 180, 9, 50},
    {int(kJiruPairs[1].second), ControlKind::kButton, "MRU B204B", kUnit, 93, 180, 9, 50},
    {int(kJiruPairs[2].wide), ControlKind::kButton, "MRU B205A", kUnit, 102, 180, 18, 50},
    {int(kJiruPairs[2].first), ControlKind::kButton, "MRU B205B", kUnit, 102, 180, 9, 50},
    {int(kJiruPairs[2].second), ControlKind::kButton, "MRU B206B", kUnit, 111, 180, 9, 50},
    {int(kJiruPairs[3].wide), ControlKind::kButton, "MRU B207A", kUnit, 120, 180, 18, 50},
    {int(kJiruPairs[3].first), ControlKind::kButton, "MRU B207B", kUnit, 120, 180, 9, 50},
    {int(kJiruPairs[3].second), ControlKind::kButton, "MRU B208B", kUnit, 129, 180, 9, 50},
    {int(kJiruPairs[4].wide), ControlKind::kButton, "MRU B209A", kUnit, 138, 180, 18, 50},
    {int(kJiruPairs[4].first), ControlKind::kButton, "MRU B209B", kUnit, 138, 180, 9, 50},
    {int(kJiruPairs[4].second), ControlKind::kButton, "MRU B210B", kUnit, 147, 180, 9, 50},
    {int(kJiruPairs[5].wide), ControlKind::kButton, "MRU B211A", kUnit, 156, 180, 18, 50},
    {int(kJiruPairs[5].first), ControlKind::kButton, "MRU B211B", kUnit, 156, 180, 9, 50},
    {int(kJiruPairs[5].second), ControlKind::kButton, "MRU B212B", kUnit, 165, 180, 9, 50},
    {int(kJiruPairs[6].wide), ControlKind::kButton, "MRU B213A", kUnit, 174, 180, 18, 50},
    {int(kJiruPairs[6].first), ControlKind::kButton, "MRU B213B", kUnit, 174, 180, 9, 50},
    {int(kJiruPairs[6].second), ControlKind::kButton, "MRU B214B", kUnit, 183, 180, 9, 50},
    {int(kJiruRemote[0]), ControlKind::kButton, "Remote", kUnit, 13, 10, 18, 69},
    {int(kJiruRemote[1]), ControlKind::kButton, "Remote", kUnit, 39, 10, 18, 69},
    {int(kJiruRemote[2]), ControlKind::kButton, "Remote", kUnit, 65, 10, 18, 69},
    {int(kJiruRemote[3]), ControlKind::kButton, "Remote", kUnit, 91, 10, 18, 69},
    {int(kJiruRemote[4]), ControlKind::kButton, "Remote", kUnit, 117, 10, 18, 69},
    {int(kJiruRemote[5]), ControlKind::kButton, "Remote", kUnit, 143, 10, 18, 69},
};

// The Joka cabinet: fan groups and the SCU on top, rows B1 and C3 above, A1 and A3 below, the column of
// shelf 2's power positions and the SAU between them, the main unit's shelf 13, the power positions of
// shelf 1 over row A1 and six remote radio positions above the cabinet.
const DialogControl kJokaControls[] = {
    {-1, ControlKind::kStatic, "", kFrame, 30, 89, 5, 167},
    {-1, ControlKind::kStatic, "", kFrame, 329, 89, 5, 167},
    {-1, ControlKind::kStatic, "", kFrame, 35, 89, 294, 167},
    {-1, ControlKind::kStatic, "", kBody, 166, 119, 32, 92},
    {-1, ControlKind::kStatic, "", kFrame, 166, 119, 32, 92},
    {-1, ControlKind::kStatic, "", kBody, 35, 195, 128, 52},
    {-1, ControlKind::kStatic, "", kFrame, 35, 195, 128, 52},
    {-1, ControlKind::kStatic, "", kBody, 201, 195, 128, 52},
    {-1, ControlKind::kStatic, "", kFrame, 201, 195, 128, 52},
    {-1, ControlKind::kStatic, "", kBody, 35, 119, 128, 52},
    {-1, ControlKind::kStatic, "", kFrame, 35, 119, 128, 52},
    {-1, ControlKind::kStatic, "", kBody, 201, 119, 128, 52},
    {-1, ControlKind::kStatic, "", kFrame, 201, 119, 128, 52},
    {-1, ControlKind::kStatic, "", kBody, 201, 173, 52, 12},
    {-1, ControlKind::kStatic, "", kFrame, 201, 173, 52, 20},
    {IDC_JOKA_SHELF_1_POWER, ControlKind::kStatic, "", kGreyRect, 38, 207, 123, 32},
    {int(kJokaRows[0][0].wide), ControlKind::kButton, "MRU A101A", kUnit, 36, 196, 18, 50},
    {int(kJokaRows[0][0].first), ControlKind::kButton, "MRU A101B", kUnit, 36, 196, 9, 50},
    {int(kJokaRows[0][0].second), ControlKind::kButton, "MRU A102B", kUnit, 45, 196, 9, 50},
    {int(kJokaRows[0][1].wide), ControlKind::kButton, "MRU A103A", kUnit, 54, 196, 18, 50},
    {int(kJokaRows[0][1].first), ControlKind::kButton, "MRU A103B", kUnit, 54, 196, 9, 50},
    {int(kJokaRows[0][1].second), ControlKind::kButton, "MRU A104B", kUnit, 63, 196, 9, 50},
    {int(kJokaRows[0][2].wide), ControlKind::kButton, "MRU A105A", kUnit, 72, 196, 18, 50},
    {int(kJokaRows[0][2].first), ControlKind::kButton, "MRU A105B", kUnit, 72, 196, 9, 50},
    {int(kJokaRows[0][2].second), ControlKind::kButton, "MRU A106B", kUnit, 81, 196, 9, 50},
    {int(kJokaRows[0][3].wide), ControlKind::kButton, "MRU A107A", kUnit, 90, 196, 18, 50},
    {int(kJokaRows[0][3].first), ControlKind::kButton, "MRU A107B", kUnit, 90, 196, 9, 50},
    {int(kJokaRows[0][3].second), ControlKind::kButton, "MRU A108B", kUnit, 99, 196, 9, 50},
    {int(kJokaRows[0][4].wide), ControlKind::kButton, "MRU A109A", kUnit, 108, 196, 18, 50},
    {int(kJokaRows[0][4].first), ControlKind::kButton, "MRU A109B", kUnit, 108, 196, 9, 50},
    {int(kJokaRows[0][4].second), ControlKind::kButton, "MRU A110B", kUnit, 117, 196, 9, 50},
    {int(kJokaRows[0][5].wide), ControlKind::kButton, "MRU A111A", kUnit, 126, 196, 18, 50},
    {int(kJokaRows[0][5].first), ControlKind::kButton, "MRU A111B", kUnit, 126, 196, 9, 50},
    {int(kJokaRows[0][5].second), ControlKind::kButton, "MRU A112B", kUnit, 135, 196, 9, 50},
    {int(kJokaRows[0][6].wide), ControlKind::kButton, "MRU A113A", kUnit, 144, 196, 18, 50},
    {int(kJokaRows[0][6].first), ControlKind::kButton, "MRU A113B", kUnit, 144, 196, 9, 50},
    {int(kJokaRows[0][6].second), ControlKind::kButton, "MRU A114B", kUnit, 153, 196, 9, 50},
    {int(kJokaRows[1][0].wide), ControlKind::kButton, "MRU A301A", kUnit, 202, 196, 18, 50},
    {int(kJokaRows[1][0].first), ControlKind::kButton, "MRU A301B", kUnit, 202, 196, 9, 50},
    {int(kJokaRows[1][0].second), ControlKind::kButton, "MRU A302B", kUnit, 211, 196, 9, 50},
    {int(kJokaRows[1][1].wide), ControlKind::kButton, "MRU A303A", kUnit, 220, 196, 18, 50},
    {int(kJokaRows[1][1].first), ControlKind::kButton, "MRU A303B", kUnit, 220, 196, 9, 50},
    {int(kJokaRows[1][1].second), ControlKind::kButton, "MRU A304B", kUnit, 229, 196, 9, 50},
    {int(kJokaRows[1][2].wide), ControlKind::kButton, "MRU A305A", kUnit, 238, 196, 18, 50},
    {int(kJokaRows[1][2].first), ControlKind::kButton, "MRU A305B", kUnit, 238, 196, 9, 50},
    {int(kJokaRows[1][2].second), ControlKind::kButton, "MRU A306B", kUnit, 247, 196, 9, 50},
    {int(kJokaRows[1][3].wide), ControlKind::kButton, "MRU A307A", kUnit, 256, 196, 18, 50},
    {int(kJokaRows[1][3].first), ControlKind::kButton, "MRU A307B", kUnit, 256, 196, 9, 50},
    {int(kJokaRows[1][3].second), ControlKind::kButton, "MRU A308B", kUnit, 265, 196, 9, 50},
    {int(kJokaRows[1][4].wide), ControlKind::kButton, "MRU A309A", kUnit, 274, 196, 18, 50},
    {int(kJokaRows[1][4].first), ControlKind::kButton, "MRU A309B", kUnit, 274, 196, 9, 50},
    {int(kJokaRows[1][4].second), ControlKind::kButton, "MRU A310B", kUnit, 283, 196, 9, 50},
    {int(kJokaRows[1][5].wide), ControlKind::kButton, "MRU A311A", kUnit, 292, 196, 18, 50},
    {int(kJokaRows[1][5].first), ControlKind::kButton, "MRU A311B", kUnit, 292, 196, 9, 50},
    {int(kJokaRows[1][5].second), ControlKind::kButton, "MRU A312B", kUnit, 301, 196, 9, 50},
    {int(kJokaRows[1][6].wide), ControlKind::kButton, "MRU A313A", kUnit, 310, 196, 18, 50},
    {int(kJokaRows[1][6].first), ControlKind::kButton, "MRU A313B", kUnit, 310, 196, 9, 50},
    {int(kJokaRows[1][6].second), ControlKind::kButton, "MRU A314B", kUnit, 319, 196, 9, 50},
    {int(kJokaRows[2][0].wide), ControlKind::kButton, "MRU B101A", kUnit, 36, 120, 18, 50},
    {int(kJokaRows[2][0].first), ControlKind::kButton, "MRU B101B", kUnit, 36, 120, 9, 50},
    {int(kJokaRows[2][0].second), ControlKind::kButton, "MRU B102B", kUnit, 45, 120, 9, 50},
    {int(kJokaRows[2][1].wide), ControlKind::kButton, "MRU B103A", kUnit, 54, 120, 18, 50},
    {int(kJokaRows[2][1].first), ControlKind::kButton, "MRU B103B", kUnit, 54, 120, 9, 50},
    {int(kJokaRows[2][1].second), ControlKind::kButton, "MRU B104B", kUnit, 63, 120, 9, 50},
    {int(kJokaRows[2][2].wide), ControlKind::kButton, "MRU B105A", kUnit, 72, 120, 18, 50},
    {int(kJokaRows[2][2].first), ControlKind::kButton, "MRU B105B", kUnit, 72, 120, 9, 50},
    {int(kJokaRows[2][2].second), ControlKind::kButton, "MRU B106B", kUnit, 81, 120, 9, 50},
    {int(kJokaRows[2][3].wide), ControlKind::kButton, "MRU B107A", kUnit, 90, 120, 18, 50},
    {int(kJokaRows[2][3].first), ControlKind::kButton, "MRU B107B", kUnit, 90, 120, 9, 50},
    {int(kJokaRows[2][3].second), ControlKind::kButton, "MRU B108B", kUnit, 99, 120, 9, 50},
    {int(kJokaRows[2][4].wide), ControlKind::kButton, "MRU B109A", kUnit, 108, 120, 18, 50},
    {int(kJokaRows[2][4].first), ControlKind::kButton, "MRU B109B", kUnit, 108, 120, 9, 50},
    {int(kJokaRows[2][4].second), ControlKind::kButton, "MRU B110B", kUnit, 117, 120, 9, 50},
    {int(kJokaRows[2][5].wide), ControlKind::kButton, "MRU B111A", kUnit, 126, 120, 18, 50},
    {int(kJokaRows[2][5].first), ControlKind::kButton, "MRU B111B", kUnit, 126, 120, 9, 50},
    {int(kJokaRows[2][5].second), ControlKind::kButton, "MRU B112B", kUnit, 135, 120, 9, 50},
    {int(kJokaRows[2][6].wide), ControlKind::kButton, "MRU B113A", kUnit, 144, 120, 18, 50},
    {int(kJokaRows[2][6].first), ControlKind::kButton, "MRU B113B", kUnit, 144, 120, 9, 50},
    {int(kJokaRows[2][6].second), ControlKind::kButton, "MRU B114B", kUnit, 153, 120, 9, 50},
    {int(kJokaRows[3][0].wide), ControlKind::kButton, "MRU C301A", kUnit, 202, 120, 18, 50},
    {int(kJokaRows[3][0].first), ControlKind::kButton, "MRU C301B", kUnit, 202, 120, 9, 50},
    {int(kJokaRows[3][0].second), ControlKind::kButton, "MRU C302B", kUnit, 211, 120, 9, 50},
    {int(kJokaRows[3][1].wide), ControlKind::kButton, "MRU C303A", kUnit, 220, 120, 18, 50},
    {int(kJokaRows[3][1].first), ControlKind::kButton, "MRU C303B", kUnit, 220, 120, 9, 50},
    {int(kJokaRows[3][1].second), ControlKind::kButton, "MRU C304B", kUnit, 229, 120, 9, 50},
    {int(kJokaRows[3][2].wide), ControlKind::kButton, "MRU C305A", kUnit, 238, 120, 18, 50},
    {int(kJokaRows[3][2].first), ControlKind::kButton, "MRU C305B", kUnit, 238, 120, 9, 50},
    {int(kJokaRows[3][2].second), ControlKind::kButton, "MRU C306B", kUnit, 247, 120, 9, 50},
    {int(kJokaRows[3][3].wide), ControlKind::kButton, "MRU C307A", kUnit, 256, 120, 18, 50},
    {int(kJokaRows[3][3].first), ControlKind::kButton, "MRU C307B", kUnit, 256, 120, 9, 50},
    {int(kJokaRows[3][3].second), ControlKind::kButton, "MRU C308B", kUnit, 265, 120, 9, 50},
    {int(kJokaRows[3][4].wide), ControlKind::kButton, "MRU C309A", kUnit, 274, 120, 18, 50},
    {int(kJokaRows[3][4].first), ControlKind::kButton, "MRU C309B", kUnit, 274, 120, 9, 50},
    {int(kJokaRows[3][4].second), ControlKind::kButton, "MRU C310B", kUnit, 283, 120, 9, 50},
    {int(kJokaRows[3][5].wide), ControlKind::kButton, "MRU C311A", kUnit, 292, 120, 18, 50},
    {int(kJokaRows[3][5].first), ControlKind::kButton, "MRU C311B", kUnit, 292, 120, 9, 50},
    {int(kJokaRows[3][5].second), ControlKind::kButton, "MRU C312B", kUnit, 301, 120, 9, 50},
    {int(kJokaRows[3][6].wide), ControlKind::kButton, "MRU C313A", kUnit, 310, 120, 18, 50},
    {int(kJokaRows[3][6].first), ControlKind::kButton, "MRU C313B", kUnit, 310, 120, 9, 50},
    {int(kJokaRows[3][6].second), ControlKind::kButton, "MRU C314B", kUnit, 319, 120, 9, 50},
    {IDC_CAB_FAN_GRP_2, ControlKind::kButton, "FAN GRP 2", kUnit, 45, 94, 43, 21},
    {IDC_CAB_FAN_GRP_3, ControlKind::kButton, "FAN GRP 3", kUnit, 108, 94, 43, 21},
    {IDC_CAB_FAN_GRP_0, ControlKind::kButton, "FAN GRP 0", kUnit, 211, 94, 43, 21},
    {IDC_CAB_FAN_GRP_1, ControlKind::kButton, "FAN GRP 1", kUnit, 274, 94, 43, 21},
    {IDC_CAB_SCU, ControlKind::kButton, "SCU 0", kUnit, 167, 94, 30, 18},
    {int(kJokaPowerShelf2[0]), ControlKind::kButton, "SRU A200", kUnit, 167, 120, 30, 10},
    {int(kJokaPowerShelf2[1]), ControlKind::kButton, "SRU A201", kUnit, 167, 130, 30, 10},
    {int(kJokaPowerShelf2[2]), ControlKind::kButton, "SRU A202", kUnit, 167, 140, 30, 10},
    {int(kJokaPowerShelf2[3]), ControlKind::kButton, "SRU A203", kUnit, 167, 150, 30, 10},
    {int(kJokaPowerShelf2[4]), ControlKind::kButton, "SRU A204", kUnit, 167, 160, 30, 10},
    {int(kJokaPowerShelf2[5]), ControlKind::kButton, "SRU A205", kUnit, 167, 170, 30, 10},
    {int(kJokaPowerShelf2[6]), ControlKind::kButton, "SRU A206", kUnit, 167, 180, 30, 10},
    {int(kJokaPowerShelf2[7]), ControlKind::kButton, "SRU A207", kUnit, 167, 190, 30, 10},
    {int(kJokaPowerShelf2[8]), ControlKind::kButton, "SRU A208", kUnit, 167, 200, 30, 10},
    {IDC_CAB_SAU, ControlKind::kButton, "SAU 0", kUnit, 167, 220, 30, 18},
    {int(kJokaMainUnit[0]), ControlKind::kButton, "MRU B300", kUnit, 202, 174, 50, 9},
    {int(kJokaMainUnit[1]), ControlKind::kButton, "MRU B301", kUnit, 202, 183, 50, 9},
    {int(kJokaPowerShelf1[0]), ControlKind::kButton, "SRU A100", kUnit, 54, 208, 10, 30},
    {int(kJokaPowerShelf1[1]), ControlKind::kButton, "SRU A100", kUnit, 64, 208, 10, 30},
    {int(kJokaPowerShelf1[2]), ControlKind::kButton, "SRU A100", kUnit, 74, 208, 10, 30},
    {int(kJokaPowerShelf1[3]), ControlKind::kButton, "SRU A100", kUnit, 84, 208, 10, 30},
    {int(kJokaPowerShelf1[4]), ControlKind::kButton, "SRU A100", kUnit, 94, 208, 10, 30},
    {int(kJokaPowerShelf1[5]), ControlKind::kButton, "SRU A100", kUnit, 104, 208, 10, 30},
    {int(kJokaPowerShelf1[6]), ControlKind::kButton, "SRU A100", kUnit, 114, 208, 10, 30},
    {int(kJokaPowerShelf1[7]), ControlKind::kButton, "SRU A100", kUnit, 124, 208, 10, 30},
    {int(kJokaPowerShelf1[8]), ControlKind::kButton, "SRU A100", kUnit, 134, 208, 10, 30},
    {int(kJokaRemote[0]), ControlKind::kButton, "Remote", kUnit, 30, 12, 18, 69},
    {int(kJokaRemote[1]), ControlKind::kButton, "Remote", kUnit, 56, 12, 18, 69},
    {int(kJokaRemote[2]), ControlKind::kButton, "Remote", kUnit, 82, 12, 18, 69},
    {int(kJokaRemote[3]), ControlKind::kButton, "Remote", kUnit, 108, 12, 18, 69},
    {int(kJokaRemote[4]), ControlKind::kButton, "Remote", kUnit, 134, 12, 18, 69},
    {int(kJokaRemote[5]), ControlKind::kButton, "Remote", kUnit, 160, 12, 18, 69},
};

// Each entry gives the dialog id, caption, font, point size, style, width, height and control
// array. No row count is written, so a row added to an array needs no change here, but the width
// and height must still hold it. Goba and Gupa share one array, so an edit to it alters both
// dialogs. Fipo alone uses the pop-up style, and Jiru alone names another font. Windows scales
// dialog coordinates by the font, so a new face or size resizes the whole page. The Joka caption
// is a single byte above the ASCII range, so how it reads depends on the code page.
const DialogTemplate kDialogs[] = {
    {IDD_CABINET_BEMI, "cab", "MS Sans Serif", 8, kPage, 200, 169, kBemiControls},
    {IDD_CABINET_BIRA, "cab", "MS Sans Serif", 8, kPage, 200, 202, kBiraControls},
    {IDD_CABINET_BIRA_CDU_D, "cab", "MS Sans Serif", 8, kPage, 200, 202, kBiraCduDControls},
    {IDD_CABINET_BOLU, "cab", "MS Sans Serif", 8, kPage, 200, 241, kBoluControls},
    {IDD_CABINET_BOLU_CDU_D, "cab", "MS Sans Serif", 8, kPage, 200, 231, kBoluCduDControls},
    {IDD_CABINET_FESO, "cab", "MS Sans Serif", 8, kPage, 200, 202, kFesoControls},
    {IDD_CABINET_FESO_CDU_D, "cab", "MS Sans Serif", 8, kPage, 200, 202, kFesoCduDControls},
    {IDD_CABINET_FUVO, "Cabinet view Fuvo", "MS Sans Serif", 8, kPage, 200, 226, kFuvoControls},
    {IDD_CABINET_BUXE, "Cabinet view Buxe", "MS Sans Serif", 8, kPage, 200, 202, kBuxeControls},
    {IDD_CABINET_GAVI, "Cabinet view Gavi", "MS Sans Serif", 8, kPage, 207, 193, kGaviControls},
    {IDD_CABINET_DAFO, "Cabinet view Dafo", "MS Sans Serif", 8, kPage, 200, 202, kDafoControls},
    {IDD_CABINET_DUVI, "Cabinet view Duvi", "MS Sans Serif", 8, kPage, 203, 210, kDuviControls},
    {IDD_CABINET_GEXO, "Cabinet view Gexo", "MS Sans Serif", 8, kPage, 248, 209, kGexoControls},
    {IDD_CABINET_FIPO, "Cabinet view Fipo", "MS Sans Serif", 8, kPopup, 200, 226, kFipoControls},
    {IDD_CABINET_GOBA, "cab", "MS Sans Serif", 8, kPage, 200, 178, kGobaControls},
    {IDD_CABINET_GUPA, "cab", "MS Sans Serif", 8, kPage, 200, 178, kGobaControls},
    {IDD_CABINET_HIVA, "cab", "MS Sans Serif", 8, kPage, 200, 178, kHivaControls},
    {IDD_CABINET_HAMI, "cab", "MS Sans Serif", 8, kPage, 201, 177, kHamiControls},
    {IDD_CABINET_GEXO_V2, "Cabinet view GexoV2", "MS Sans Serif", 8, kPage, 248, 209, kGexoV2Controls},
    {IDD_CABINET_FAZO_V2, "Cabinet view FazoV2", "MS Sans Serif", 8, kPage, 248, 209, kFazoV2Controls},
    {IDD_CABINET_GILU, "Cabinet view Gilu", "MS Sans Serif", 8, kPage, 247, 226, kGiluControls},
    {IDD_CABINET_JIRU, "$", "MS Shell Dlg", 8, kPage, 335, 318, kJiruControls},
    {IDD_CABINET_JOKA, "\xa7", "MS Sans Serif", 8, kPage, 447, 363, kJokaControls},
};

} // namespace

// The only way to these tables from outside, since everything above sits in an unnamed namespace.
// The table and its arrays are static constants, so they live as long as the program, and a caller
// may keep the returned module without copying the rows. Each call builds its result from the same
// data and changes nothing, so repeated calls are harmless. A new cabinet becomes reachable once
// its array stands above the dialog table and an entry there names it; this function needs no
// edit.
velk::ui::ResourceModule CabinetTables()
{
    // The values are matched to the module's members by position, so this line depends on the
    // order in which ResourceModule declares them. Only the dialog list is filled; the two empty
    // braces leave the last two members without entries, as this module supplies dialogs and
    // nothing else.
    return {"", kDialogs, {}, {}};
}

} // namespace velk::resources
