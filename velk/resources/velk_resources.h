// The main program's resources: the dialog templates, bitmaps, menus and strings of the operations
// framework and the main window, registered once as the program's own module (the empty name).
#pragma once

#include "platform/ui/resources.h"
#include "velk/resources/command_ids.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

// Resource ids the operations framework uses.
enum : UINT
{
    IDD_PROGRESS = 6004,
    IDD_PASSWORD = 6117,
    IDD_FIELD_CONFIG_INFO = 6043, // "Field Configuration Information"
    IDC_FIELD_INFO_ATTACHED = 6808,
    IDC_FIELD_INFO_IDB = 6809,
    IDC_PROGRESS_TEXT = 6666,
    IDC_PROGRESS_BAR = 6597,
    IDC_PROGRESS_SLIDE = 6879,
    IDC_PASSWORD_EDIT = 6588,
    IDC_PASSWORD_USER = 7221,
    IDB_SLIDE_FIRST = 6075,
    IDB_SLIDE_LAST = 6079,
    IDR_DISPLAY_FRAME = 4001,         // the main window's menu bar and keys, which every display frame shows
    IDD_DISPLAY_FORM = 6039,          // the text form of most display views
    IDD_MONITOR_FORM = 6041,          // the monitor view's form
    IDD_KOLM_SW_DOWNLOAD_FORM = 6042, // the station software download view's form
    IDC_DISPLAY_TEXT = 6546,
};

// Width and height of the slide images in pixels.
constexpr int kSlideWidth = 42;
constexpr int kSlideHeight = 14;

// Registers the tables (again: the same tables); answers the program's module.
HINSTANCE RegisterVelkResources();

// The slide bitmap that goes with an active-caption colour.
UINT SlideBitmapFor(COLORREF activeCaption);

} // namespace velk::resources
