/*
 * Serves dialogs that show a picture chosen by terminal type, the installed revision and
 * white-painted controls.
 */
#include "velk/shell/dialog_pictures.h"

#include "outside/configure/configure.h"

using namespace velk::ui;

namespace velk::shell
{

void SelectTerminalBitmap(CStatic& picture, HBITMAP& held, UINT localBitmap, UINT remoteBitmap)
{
    const UINT id = CheckVelk_Type() == 0 ? localBitmap : remoteBitmap;
    HBITMAP bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
    HBITMAP previous = picture.SetBitmap(bitmap);
    // The control's old picture may be the bitmap in `held`, which is deleted below; without the
    // comparison it would be deleted twice. Both go only after the control has the new one.
    if (previous != nullptr && previous != held)
        ::DeleteObject(previous);
    if (held != nullptr)
        ::DeleteObject(held);
    held = bitmap;
}

void SetRevisionText(CDialog& dialog, int control)
{
    char revision[260] = {};
    if (GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision))
        dialog.SetDlgItemText(control, revision);
}

HBRUSH PaintOnWhite(CDC* dc, CBrush& white)
{
    dc->SetBkColor(RGB(255, 255, 255));
    dc->SetBkMode(OPAQUE);
    return white;
}

} // namespace velk::shell
