// The class library's rectangle tracker. Track runs a loop on the mouse: it captures the mouse for
// the window, moves m_rect with the mouse (a press inside the rectangle moves it whole, on a handle
// moves that edge or corner) and ends at the button's release (TRUE when the rectangle changed) or on
// Escape or the right button (FALSE, the rectangle as it was). The tracking rectangle is drawn through
// the virtual DrawTrackerRect, which a derived tracker can change (CSizeTracker spans the window's
// height); the base shows it as a rubber band over the window.
//
// Tests drive the loop with input queued before Track is called (QueueMouse on the window, input.h):
// when nobody can answer (unattended), Track takes the input that is waiting and, without a release
// among it, ends as cancelled.
#pragma once

#include "platform/ui/geometry.h"

#include <memory>

namespace velk::ui
{

class CWnd;
class CDC;

class CRectTracker
{
public:
    enum StyleFlags
    {
        solidLine = 1,
        dottedLine = 2,
        hatchedBorder = 4,
        resizeInside = 8,
        resizeOutside = 16,
        hatchInside = 32,
    };
    enum TrackerHit
    {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    CRectTracker();
    CRectTracker(const RECT* rect, UINT style);
    virtual ~CRectTracker();
    CRectTracker(const CRectTracker&) = delete;
    CRectTracker& operator=(const CRectTracker&) = delete;

    // `point` in the window's client coordinates, as m_rect.
    BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
    BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);
    int HitTest(CPoint point) const;

    // Called with the rectangle to show while tracking (and an empty one at the end).
    virtual void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
    virtual void AdjustRect(int handle, RECT* rect);
    virtual void OnChangedRect(const CRect& rectOld);

    // The rectangle the base drawing showed last (empty once tracking ended), for tests.
    CRect LastDrawnRect() const { return m_lastDrawn; }
    int DrawCount() const { return m_draws; }

    CRect m_rect;
    UINT m_nStyle = 0;
    CSize m_sizeMin;
    int m_nHandleSize = 4;

private:
    BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo);

    CRect m_lastDrawn;
    int m_draws = 0;
    struct Overlay;
    std::unique_ptr<Overlay> m_overlay;
};

} // namespace velk::ui
