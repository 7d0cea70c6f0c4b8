// The main window's status bar: six panes (message line, progress place, terminal state, selected
// object, state icon, logo). Only the logo pane is drawn here; the frame lays the panes out.
#pragma once

#include "platform/ui/control_bars.h"

class CLogoStatusBar : public velk::ui::CStatusBar
{
public:
    // The logo pane's id (string "Logo on status bar") and the logo's bitmap.
    static constexpr UINT kLogoPane = 4002;
    static constexpr UINT kLogoBitmap = 4056;

    // The logo with its white parts transparent, from the pane's top left corner; other owner-drawn
    // panes are the class library's.
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
};
