// The rectangle tracker of the view bar's edge and the object page's splitter: its tracking line
// spans the full client height of the window it is drawn in, whatever the tracked rectangle's height.
#pragma once

#include "platform/ui/rect_tracker.h"

class CSizeTracker : public velk::ui::CRectTracker
{
public:
    using CRectTracker::CRectTracker;
    void DrawTrackerRect(const RECT* rect, velk::ui::CWnd* clipTo, velk::ui::CDC* dc,
                         velk::ui::CWnd* wnd) override;
};
