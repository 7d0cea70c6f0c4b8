// The view pages' resources: the system overview page (8000) and the empty page (8016), the "not
// connected" mark (8116), the object buttons' striped patterns (8130, 8132) and the message 8162.
// They belong to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_SYSTEM_OVERVIEW = 8000,
    IDD_EMPTY_VIEW = 8016,
    IDB_NOT_CONNECTED = 8116,
    IDB_LIGHT_STRIPES = 8130,
    IDB_DARK_STRIPES = 8132,
    IDS_OBJECT_NOT_AVAILABLE = 8162,
    // The system overview page's controls.
    IDC_SYS_IDB = 8100,
    IDC_SYS_VELK_LOCAL = 8101,
    IDC_SYS_ALARMS = 8102,
    IDC_SYS_BSC = 8103,
    IDC_SYS_TRANSMISSION = 8104,
    IDC_SYS_STATION = 8105,
    IDC_SYS_LOCAL_MARK = 8161,
    IDC_SYS_REMOTE_MARK = 8164,
    IDC_SYS_REMOTE_LINE_DOWN = 8294,
    IDC_SYS_REMOTE_LINE_ACROSS = 8297,
    IDC_SYS_LOCAL_LINE = 8300,
    IDC_SYS_VELK_REMOTE = 8447,
    IDC_SYS_EXT_NODE_FIRST = 8526, // to 8532
    IDC_SYS_FRAME = 8533,
    IDC_SYS_MODEL = 8539,
    // The empty page's text.
    IDC_EMPTY_TEXT = 8275,
};

// The pixels of a striped pattern: diagonal stripes four pixels wide, each row one pixel to the left
// of the row above; grey where the stripe index is even.
COLORREF StripePixel(UINT bitmapId, int x, int y);

// The pages' tables; they live as long as the program.
velk::ui::ResourceModule ViewTables();

} // namespace velk::resources
