// Dialog units to pixels with the fixed base units 6 x 13, whatever font Linux draws with, because
// pixel figures elsewhere rest on those units: x = MulDiv(d, 6, 4), y = MulDiv(d, 13, 8). The dialog's
// font is then chosen to fit those units.
#pragma once

#include "platform/ui/ui_defs.h"

#include <QFont>
#include <QRect>

namespace velk::ui
{

constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 13;

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
// Each of x, y, cx and cy converted on its own, as the system does for a template's controls.
QRect DialogUnitsToPixels(int x, int y, int cx, int cy);
// MapDialogRect: each side converted.
void MapDialogRect(RECT* rect);

// The horizontal base unit a font gives, measured as the system the units come from measures it: the
// mean width of the 52 letters A-Z and a-z, in whole pixels. A face's own average character width is
// narrower than that on this machine's faces, and a font chosen by it draws the captions wider than
// the controls the templates made for them.
int DialogBaseUnitX(const QFont& font);
// The template's face at the largest pixel size whose base unit and line fit 6 x 13.
QFont ChooseDialogFont(const char* face, int pointSize);

} // namespace velk::ui
