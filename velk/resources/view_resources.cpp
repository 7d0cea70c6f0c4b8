/*
 * Describes the system overview page and the empty page, with one message and three bitmaps that
 * are computed, not loaded. StripePixel is the one rule for the striped patterns: Stripes builds
 * the bitmaps from it, so callers of StripePixel and users of the bitmaps get the same pixels.
 * ViewTables joins the tables into one module under the empty name.
 */
#include "velk/resources/view_resources.h"

#include "platform/ui/resources.h"

#include "platform/ui/ui_defs.h"

#include <QImage>
#include <QPainter>

using namespace velk::ui;

namespace velk::resources
{
namespace
{

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
// BS_OWNERDRAW leaves the painting of these buttons to the program; the standard button look is
// not drawn.
constexpr DWORD kObjectButton = kChild | WS_TABSTOP | BS_OWNERDRAW;
// A black rectangle one unit wide or high serves as a line.
constexpr DWORD kLine = kChild | SS_BLACKRECT;

// The system overview: the site with the terminal, the IDB, the station with its transmission and
// alarm inlets, the BSC and seven external nodes; the local or the remote link is shown.
const DialogControl kSystemControls[] = {
    {IDC_SYS_IDB, ControlKind::kButton, "&Installation Data Base", kObjectButton, 78, 187, 80, 23},
    {IDC_SYS_VELK_LOCAL, ControlKind::kButton, "&Velk", kObjectButton, 99, 156, 40, 23},
    {IDC_SYS_VELK_REMOTE, ControlKind::kButton, "&Velk", kObjectButton, 91, 156, 55, 23},
    {IDC_SYS_ALARMS, ControlKind::kButton, "&External Alarms", kObjectButton, 36, 42, 50, 29},
    {IDC_SYS_BSC, ControlKind::kButton, "&BSC", kObjectButton, 7, 81, 23, 23},
    {IDC_SYS_TRANSMISSION, ControlKind::kButton, "&Transmission", kObjectButton, 36, 81, 50, 23},
    {IDC_SYS_STATION, ControlKind::kButton, "&Kolm GSM", kObjectButton, 97, 77, 54, 30},
    {8526, ControlKind::kButton, "Ext. node 1", kObjectButton, 169, 29, 50, 14},
    {8527, ControlKind::kButton, "Ext. node 2", kObjectButton, 169, 46, 50, 14},
    {8528, ControlKind::kButton, "Ext. node 3", kObjectButton, 169, 63, 50, 14},
    {8529, ControlKind::kButton, "Ext. node 4", kObjectButton, 169, 80, 50, 14},
    {8530, ControlKind::kButton, "Ext. node 5", kObjectButton, 169, 97, 50, 14},
    {8531, ControlKind::kButton, "Ext. node 6", kObjectButton, 169, 114, 50, 14},
    {8532, ControlKind::kButton, "Ext. node 7", kObjectButton, 169, 131, 50, 14},
    {IDC_SYS_LOCAL_LINE, ControlKind::kStatic, "", kLine, 117, 107, 1, 50},
    {IDC_SYS_LOCAL_MARK, ControlKind::kBitmap, "8116", kChild | SS_BITMAP, 117, 116, 13, 11},
    {IDC_SYS_REMOTE_LINE_DOWN, ControlKind::kStatic, "", kLine, 17, 103, 1, 65},
    {IDC_SYS_REMOTE_LINE_ACROSS, ControlKind::kStatic, "", kLine, 18, 167, 73, 1},
    {IDC_SYS_REMOTE_MARK, ControlKind::kBitmap, "8116", kChild | SS_BITMAP, 17, 115, 13, 11},
    // The BSC to the transmission, the transmission and the alarm inlets to the station's frame.
    {-1, ControlKind::kStatic, "", kLine, 30, 92, 6, 1},
    {-1, ControlKind::kStatic, "", kLine, 86, 92, 11, 1},
    {-1, ControlKind::kStatic, "", kLine, 86, 56, 5, 1},
    {IDC_SYS_FRAME, ControlKind::kButton, "", kChild | BS_GROUPBOX, 91, 22, 137, 127},
    {IDC_SYS_MODEL, ControlKind::kStatic, "Static", kChild | SS_LEFT, 95, 30, 67, 8},
};

const DialogControl kEmptyControls[] = {
    {IDC_EMPTY_TEXT, ControlKind::kStatic,
     "View information for current configuration is not known to this Velk.\r\n\r\nThe objects are "
     "selectable from the Object view.",
     kChild | SS_LEFT, 22, 19, 162, 40},
};

const DialogTemplate kDialogs[] = {
    {IDD_SYSTEM_OVERVIEW, "System", "MS Sans Serif", 8, WS_CHILD | WS_CAPTION, 242, 246, kSystemControls},
    {IDD_EMPTY_VIEW, "Empty view", "MS Sans Serif", 8, WS_CHILD | WS_CAPTION, 200, 95, kEmptyControls},
};

const StringResource kStrings[] = {
    {IDS_OBJECT_NOT_AVAILABLE, "Object is not available"},
};

// The image is one period of the pattern. The colour depends on (x + y) % 8, which repeats after
// eight pixels in both directions, so copies laid side by side join without a seam.
QImage Stripes(UINT bitmapId)
{
    QImage image(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
        {
            // The channels are taken apart and put together again because COLORREF has red in its
            // lowest byte and QRgb has blue there.
            const COLORREF c = StripePixel(bitmapId, x, y);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    return image;
}

// A red cross over the link, on the dialog's grey.
QImage NotConnectedMark()
{
    // The format has no transparency, so the ground has to be filled with a colour before the
    // cross is drawn.
    QImage image(20, 18, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    p.drawLine(3, 3, 16, 14);
    p.drawLine(16, 3, 3, 14);
    return image;
}

const BinaryResource kBinaries[] = {
    {ResourceType::kBitmap, IDB_LIGHT_STRIPES, {}, [] { return Stripes(IDB_LIGHT_STRIPES); }},
    {ResourceType::kBitmap, IDB_DARK_STRIPES, {}, [] { return Stripes(IDB_DARK_STRIPES); }},
    {ResourceType::kBitmap, IDB_NOT_CONNECTED, {}, NotConnectedMark},
};

} // namespace

// Along a row the first four pixels are grey and the next four coloured. At (3, 0) the sum is 3,
// grey; at (3, 1) it is 4, coloured, which is the shift to the left. Coordinates are expected from
// 0 up: a negative sum has a remainder below 4 and would come out grey throughout.
COLORREF StripePixel(UINT bitmapId, int x, int y)
{
    const bool grey = ((x + y) % 8) < 4;
    if (grey)
        return RGB(153, 153, 153);
    // An id other than the dark one gets the light colour.
    return bitmapId == IDB_DARK_STRIPES ? RGB(51, 51, 153) : RGB(207, 220, 240);
}

ResourceModule ViewTables()
{
    return {"", kDialogs, kStrings, kBinaries};
}

} // namespace velk::resources
