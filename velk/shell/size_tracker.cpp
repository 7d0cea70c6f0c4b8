#include "velk/shell/size_tracker.h"

#include "platform/ui/wnd.h"

void CSizeTracker::DrawTrackerRect(const RECT* rect, velk::ui::CWnd* clipTo, velk::ui::CDC* dc,
                                   velk::ui::CWnd* wnd)
{
    if (!rect || !wnd)
    {
        CRectTracker::DrawTrackerRect(rect, clipTo, dc, wnd);
        return;
    }
    RECT client{};
    wnd->GetClientRect(&client);
    // The end of tracking draws an empty rectangle, which must stay empty.
    const bool ending = rect->right <= rect->left && rect->bottom <= rect->top;
    const RECT line{rect->left, 0, rect->right, ending ? 0 : client.bottom};
    CRectTracker::DrawTrackerRect(&line, clipTo, dc, wnd);
}
