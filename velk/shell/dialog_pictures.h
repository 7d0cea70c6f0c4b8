// What the splash window and the about box share: the picture of the terminal type, the
// installation's revision text, and controls painted on white.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"

namespace velk::shell
{

// Sets the local or the remote picture into the control; `held` is the bitmap the dialog owns.
void SelectTerminalBitmap(velk::ui::CStatic& picture, HBITMAP& held, UINT localBitmap, UINT remoteBitmap);
// The installation's revision text into the control; the template's caption stays when there is none.
void SetRevisionText(velk::ui::CDialog& dialog, int control);
// After the class library's colours: white, opaque text background and the dialog's white brush.
HBRUSH PaintOnWhite(velk::ui::CDC* dc, velk::ui::CBrush& white);

} // namespace velk::shell
