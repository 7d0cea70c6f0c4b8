// Where a window paints while it handles WM_PAINT: the widget of the paint event under way and the
// offset of the window's client origin in it. Internal to platform/ui.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace velk::ui
{

class CWnd;

struct PaintTarget
{
    QWidget* widget = nullptr;
    QPoint offset;
    QRect rect;
};

// The paint event of `wnd` under way now; an empty target outside one.
PaintTarget CurrentPaintTarget(CWnd* wnd);

} // namespace velk::ui
