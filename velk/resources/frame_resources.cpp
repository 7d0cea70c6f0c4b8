#include "velk/resources/frame_resources.h"

#include "platform/ui/frame_wnd.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/menu.h"
#include "velk/resources/command_ids.h"

#include <QImage>
#include <QPainter>

using namespace velk::ui;

namespace velk::resources
{
namespace
{

constexpr UINT kFrame = 4001;
constexpr UINT kToolbar = 6800;

// The menu bar of the main window and every display frame; the built popups (Kolm GSM, View, Configuration,
// Maintenance) are filled at run time, the others stand as the terminal shows them.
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
    {1, ID_WIZARDS, "&Wizards..."},
    {1, 0, "", MF_SEPARATOR},
    {1, ID_OPTIONS, "&Options..."},
    {0, 0, "&Window", MF_POPUP},
    {1, ID_WINDOW_CASCADE, "&Cascade"},
    {1, ID_WINDOW_TILE_HORZ, "&Tile"},
    {1, ID_WINDOW_ARRANGE, "&Arrange Icons"},
    {1, ID_WINDOW_CLOSE, "Cl&ose"},
    {1, ID_WINDOW_CLOSE_ALL, "Close &All"},
    {1, ID_WINDOW_MINIMIZE_ALL, "&Minimize All"},
    {0, 0, "&Help", MF_POPUP},
    {1, ID_HELP_FINDER, "&Contents..."},
    {1, ID_CONTEXT_HELP, "Context &help..."},
    {1, 0, "", MF_SEPARATOR},
    {1, ID_APP_ABOUT, "&About Velk..."},
};
const MenuResource kMenus[] = {{kFrame, kMenuBar}};

const StringResource kStrings[] = {
    {kFrame, "Velk"},
    {4002, "Logo on status bar"},
    {ID_HELP_SEARCH, "Searches the online documentation"},
    {IDS_IDB_INCONSISTENCIES, "IDB inconsistencies were found. Please run Check IDB to verify your IDB"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    // What the menu bar's popups hold, shown while one is highlighted.
    {57616, "Velk to Kolm connection"},
    {57617, "Contains edit commands"},
    {57618, "Display one of the views"},
    {57619, "Configuration related operations"},
    {57620, "Maintenance related operations"},
    {57621, "Contains tools commands"},
    {57622, "Organize the windows"},
    {57623, "Online help for the Velk"},
};

// The splash window (4021) and the about box (4000); the pictures are chosen at run time by the
// terminal type, the revision text comes from the installation.
const DialogControl kSplashControls[] = {
    {4012, ControlKind::kStatic, "Velk Revision R1", WS_CHILD | WS_VISIBLE | SS_LEFT, 148, 87, 208, 9},
    {4015, ControlKind::kBitmap, "4002", WS_CHILD | WS_VISIBLE, 7, 7, 133, 182},
    {4014, ControlKind::kBitmap, "4022", WS_CHILD | WS_VISIBLE, 146, 67, 177, 15},
    {-1, ControlKind::kBitmap, "4019", WS_CHILD | WS_VISIBLE, 211, 7, 67, 54},
};
const DialogControl kAboutControls[] = {
    {IDOK, ControlKind::kButton, "Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 133, 210, 45,
     14},
    {4016, ControlKind::kBitmap, "4018", WS_CHILD | WS_VISIBLE, 5, 64, 175, 34},
    {4012, ControlKind::kStatic, "Velk Revision R1", WS_CHILD | WS_VISIBLE | SS_LEFT, 7, 128, 175, 18},
    {-1, ControlKind::kBitmap, "4019", WS_CHILD | WS_VISIBLE, 59, 4, 67, 54},
    {-1, ControlKind::kStatic, "For Halvex support, contact your local Halvex office",
     WS_CHILD | WS_VISIBLE | SS_LEFT, 7, 189, 178, 14},
    {-1, ControlKind::kBitmap, "4022", WS_CHILD | WS_VISIBLE, 5, 109, 177, 15},
    {4031, ControlKind::kStatic, "Build: ", WS_CHILD | WS_VISIBLE | SS_LEFT, 7, 156, 153, 8},
};
// The object selection (101): the objects on which a main-menu operation runs.
const DialogControl kObjectSelectionControls[] = {
    {-1, ControlKind::kStatic, "Select object for operation:", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 6, 175,
     11},
    {4001, ControlKind::kListView, "",
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
         LVS_SORTASCENDING,
     10, 20, 181, 148},
    {4004, ControlKind::kButton, "&Run", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 41, 179, 50,
     14},
    {IDCANCEL, ControlKind::kButton, "&Close", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 109, 179,
     50, 14},
};
const DialogTemplate kDialogs[] = {
    {101, "Object Selection", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 201,
     202, kObjectSelectionControls},
    {4021, "", "MS Sans Serif", 8, WS_POPUP | WS_VISIBLE, 363, 205, kSplashControls},
    {4000, "About Velk", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 185, 234,
     kAboutControls},
};

// Connect, Disconnect | Create IDB (standard, expert) | Read IDB, Install | Define Present RUs.
const UINT kToolbarItems[] = {ID_CONNECT_FOOTER,
                              ID_DISCONNECT_FOOTER,
                              ID_SEPARATOR,
                              ID_CREATE_IDB_STANDARD_METHOD_FOOTER,
                              ID_CREATE_IDB_EXPERT_METHOD_FOOTER,
                              ID_SEPARATOR,
                              ID_READ_IDB_FOOTER,
                              ID_INSTALL_IDB_FOOTER,
                              ID_SEPARATOR,
                              ID_DEFINE_PRESENT_RUS_FOOTER};
// The desktop's icons of those buttons by their freedesktop names: the link up and down, a new IDB and
// one by its properties, the IDB down from the station and up to it, a search for the present units.
const char* const kToolbarIcons[] = {"network-transmit-receive",
                                     "network-offline",
                                     "document-new",
                                     "document-properties",
                                     "go-down",
                                     "go-up",
                                     "system-search"};
const ToolbarResource kToolbars[] = {{kToolbar, 16, 15, kToolbarItems, kToolbarIcons}};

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

// A picture of the dialogs: a frame in the colour of its kind on white, the same for every font.
QImage Picture(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(colour);
    p.setBrush(colour);
    p.drawRect(2, 2, width - 5, height - 5);
    return picture;
}

QImage SolidIcon(const QColor& colour)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(colour);
    p.setBrush(colour);
    p.drawEllipse(1, 1, 13, 13);
    return icon;
}

// Splash (local, remote), about box (local, remote), the mark and the band of both, each drawn when
// a window first shows it.
const BinaryResource kBinaries[] = {
    {ResourceType::kBitmap, 4002, {}, [] { return Picture(200, 296, QColor(0, 64, 128)); }},
    {ResourceType::kBitmap, 4023, {}, [] { return Picture(200, 296, QColor(0, 128, 64)); }},
    {ResourceType::kBitmap, 4018, {}, [] { return Picture(262, 55, QColor(0, 64, 128)); }},
    {ResourceType::kBitmap, 4024, {}, [] { return Picture(262, 55, QColor(0, 128, 64)); }},
    {ResourceType::kBitmap, 4019, {}, [] { return Picture(100, 88, QColor(0, 0, 96)); }},
    {ResourceType::kBitmap, 4022, {}, [] { return Picture(265, 24, QColor(96, 96, 96)); }},
    {ResourceType::kBitmap, kToolbar, {}, ToolbarStrip},
    {ResourceType::kBitmap, 4056, {}, Logo},
    {ResourceType::kIcon, kFrame, {}, [] { return SolidIcon(QColor(0, 0, 96)); }},
    {ResourceType::kIcon, 4045, {}, [] { return SolidIcon(QColor(0, 160, 0)); }},
    {ResourceType::kIcon, 4043, {}, [] { return SolidIcon(QColor(224, 160, 0)); }},
    {ResourceType::kIcon, 4044, {}, [] { return SolidIcon(QColor(200, 0, 0)); }},
};

} // namespace

ResourceModule FrameTables()
{
    return {"", kDialogs, kStrings, kBinaries, kMenus, {}, kToolbars};
}

} // namespace velk::resources
