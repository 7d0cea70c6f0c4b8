// Icons loaded from a module's resources, held by handle as the system holds them, until DestroyIcon.
#pragma once

#include "platform/ui/resources.h"

#include <QImage>

#define IMAGE_BITMAP 0u
#define IMAGE_ICON 1u
#define LR_DEFAULTCOLOR 0x0000u
#define WM_SETICON 0x0080u
#define ICON_SMALL 0
#define ICON_BIG 1

// An icon (IMAGE_ICON) or bitmap (IMAGE_BITMAP) resource by id, scaled to cx x cy (0: its own size).
// Null when the module has no such resource or it cannot be read. Bitmaps come back as HICON too.
HICON LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
BOOL DestroyIcon(HICON icon);

namespace velk::ui
{

// The picture of a live icon handle; null for any other handle.
QImage IconImage(HICON icon);

} // namespace velk::ui
