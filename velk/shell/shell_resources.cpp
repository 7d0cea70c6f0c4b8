/*
 * Supplies the main window's resources from code: menu, accelerators, strings, toolbar layout and
 * pictures. The tables are constants, while the pictures are painted with Qt, encoded as PNG and
 * kept in memory. RegisterShellResources hands both to the platform's resource registry in one
 * call, and must run before the resources are looked up by number. The numbers tie the parts
 * together, since one number can name resources of several kinds.
 */
#include "velk/shell/shell_resources.h"

#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <vector>

using namespace velk::ui;

namespace velk::shell
{
namespace
{

// Shared by the menu, the accelerators, the title string and the frame icon, so a change here
// moves them all together.
constexpr UINT kFrame = 4001;
// Names both the toolbar's layout and its bitmap, which have to stay a pair.
constexpr UINT kToolbar = 6800;

// The menu bar; the built popups (Kolm GSM, View, Configuration, Maintenance) are filled at run time,
// the others stand as the terminal shows them.
const MenuRow kMenuBar[] = {
    {0, 0, "&Kolm GSM", MF_POPUP},
    {1, ID_APP_EXIT, "E&xit"},
    {0, 0, "&Edit", MF_POPUP},
    {1, ID_EDIT_COPY, "&Copy"},
    {1, ID_EDIT_SELECT_ALL, "Select &All"},
    {0, 0, "&View", MF_POPUP},
    {1, AFX_IDW_TOOLBAR, "&Tool Bar"},
    {0, 0, "&Configuration", MF_POPUP},
    {0, 0, "&Maintenance", MF_POPUP},
    {0, 0, "&Tools", MF_POPUP},
    {1, 44034, "&Wizards..."},
    {1, 0, "", MF_SEPARATOR},
    {1, 44029, "&Options..."},
    {0, 0, "&Window", MF_POPUP},
    {1, ID_WINDOW_CASCADE, "&Cascade"},
    {1, ID_WINDOW_TILE_HORZ, "&Tile"},
    {1, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {1, 44031, "Cl&ose"},
    {1, 44032, "Close &All"},
    {1, 44033, "&Minimize All"},
    {0, 0, "&Help", MF_POPUP},
    {1, ID_HELP_INDEX, "&Contents..."},
    {1, ID_CONTEXT_HELP, "Context &help..."},
    {1, 0, "", MF_SEPARATOR},
    {1, ID_APP_ABOUT, "&About Velk..."},
};
// In the rows above, the first column is the level: a row with 1 belongs to the nearest popup with
// 0 before it, so the order of the rows is the structure of the menu.
const MenuResource kMenus[] = {{kFrame, kMenuBar}};

// With FVIRTKEY the letters are virtual key codes, which are the capitals, so Ctrl+C works
// whatever the state of Caps Lock. F1 and Shift+F1 need rows of their own because the modifiers
// must match exactly.
const AcceleratorRow kAcceleratorRows[] = {
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
    {FVIRTKEY | FCONTROL, 'A', ID_EDIT_SELECT_ALL},
    {FVIRTKEY, VK_F1, ID_HELP},
    {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},
};
const AcceleratorResource kAccelerators[] = {{kFrame, kAcceleratorRows}};

const StringResource kStrings[] = {
    {kFrame, "Velk"},
    {4002, "Logo on status bar"},
    {44024, "Searches the online documentation"},
    {46330, "IDB inconsistencies were found. Please run Check IDB to verify your IDB"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
};

// Connect, Disconnect | Create IDB (standard, expert) | Read IDB, Install | Define Present RUs.
const UINT kToolbarItems[] = {46042,        46141, ID_SEPARATOR, 46304,        46177,
                              ID_SEPARATOR, 46273, 46204,        ID_SEPARATOR, 46129};
// Each button is 16 by 15 pixels, the cell size ToolbarStrip draws. Separators take no picture, so
// the ten items use seven cells, in order; a new button needs a new cell at the same place in the
// strip.
const ToolbarResource kToolbars[] = {{kToolbar, 16, 15, kToolbarItems}};

// Encodes in memory: the buffer writes into the byte array, which is then copied into the vector
// type the resource entries are built from.
std::vector<unsigned char> Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

// The toolbar's seven pictures side by side on the transparent light grey.
QImage ToolbarStrip()
{
    QImage strip(16 * 7, 15, QImage::Format_RGB32);
    strip.fill(QColor(192, 192, 192));
    QPainter p(&strip);
    const QColor colours[] = {QColor(0, 128, 0),   QColor(128, 0, 0),   QColor(0, 0, 128),
                              QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 0),
                              QColor(0, 0, 0)};
    for (int b = 0; b < 7; ++b)
    {
        p.setPen(colours[b]);
        p.setBrush(colours[b]);
        // Cell b starts at x = 16 * b. The outline adds a pixel to the width and height, so cell 2
        // is painted from x = 35 to 44, well inside its range of 32 to 47.
        p.drawRect(16 * b + 3, 3, 9, 8);
    }
    return strip;
}

// The logo: dark letters on white, the white shown transparent on the status bar.
QImage Logo()
{
    QImage logo(95, 18, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setPen(QColor(0, 0, 96));
    p.setBrush(QColor(0, 0, 96));
    // A bar mark and a bar under it, independent of fonts.
    p.drawRect(4, 3, 10, 11);
    p.drawRect(20, 12, 70, 2);
    return logo;
}

QImage SolidIcon(const QColor& colour)
{
    // Unlike the two bitmaps, the icons have an alpha channel, so the area around the disc is
    // truly transparent and needs no key colour.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(colour);
    p.setBrush(colour);
    // With its outline the disc covers pixels 1 to 14, which leaves a clear border of one pixel in
    // the 16 by 16 icon.
    p.drawEllipse(1, 1, 13, 13);
    return icon;
}

// Members are initialised in the order of their declaration, so binaries must stay last: its
// entries are built from the encoded pictures above it.
struct Pictures
{
    std::vector<unsigned char> toolbar = Png(ToolbarStrip());
    std::vector<unsigned char> logo = Png(Logo());
    std::vector<unsigned char> frameIcon = Png(SolidIcon(QColor(0, 0, 96)));
    // The three state icons differ only in colour: green for 4045, amber for 4043 and red for
    // 4044.
    std::vector<unsigned char> state1 = Png(SolidIcon(QColor(0, 160, 0)));
    std::vector<unsigned char> inconsistent = Png(SolidIcon(QColor(224, 160, 0)));
    std::vector<unsigned char> state3 = Png(SolidIcon(QColor(200, 0, 0)));
    std::vector<BinaryResource> binaries{
        {ResourceType::kBitmap, kToolbar, toolbar}, {ResourceType::kBitmap, 4056, logo},
        {ResourceType::kIcon, kFrame, frameIcon},   {ResourceType::kIcon, 4045, state1},
        {ResourceType::kIcon, 4043, inconsistent},  {ResourceType::kIcon, 4044, state3},
    };
};

} // namespace

HINSTANCE RegisterShellResources()
{
    // Static, so the pictures are painted and encoded once, at the first call, and their bytes
    // stay in place until the program ends.
    static const Pictures pictures;
    return RegisterResources({"", {}, kStrings, pictures.binaries, kMenus, kAccelerators, kToolbars});
}

} // namespace velk::shell
