/*
 * Hit-tests a rectangle and drags it with the mouse inside a nested Qt event loop. Track picks a
 * handle through HitTest and TrackRubberBand starts from an empty rectangle; both hand over to
 * TrackHandle, which blocks until the drag ends. An event filter on the application feeds mouse
 * positions to a closure that recomputes m_rect, passes it through the virtual AdjustRect, then
 * redraws and reports a change. The overlay band outlives a single drag and is hidden, not
 * deleted, between drags.
 */
#include "platform/ui/rect_tracker.h"

#include "platform/ui/cursors.h"
#include "platform/ui/gdi.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>

#include <functional>

namespace velk::ui
{

// The rubber band that shows the tracking rectangle over the window.
struct CRectTracker::Overlay
{
    // The band is a child of the window's widget and dies with it; the guarded pointer then turns
    // null, so the destructor does not delete it twice.
    QPointer<QRubberBand> band;
};

namespace
{

// Takes every mouse event of the application while a tracker runs, before any window sees it.
class CTrackFilter : public QObject
{
public:
    std::function<void(QPoint global)> onMove;
    std::function<void(bool cancelled)> onEnd;
    bool done = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The filter stays installed until the loop has unwound, so events arriving after the end
        // go on to their windows.
        if (done)
            return false;
        switch (event->type())
        {
        case QEvent::MouseMove:
            onMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            {
                // The release position counts as a last move, so the final rectangle is right even
                // when no move event came before it.
                onMove(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                End(false);
            }
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                End(true);
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                End(true);
            // Other keys are swallowed too, so typing does not reach a window during the drag.
            return true;
        default:
            return false;
        }
    }

private:
    void End(bool cancelled)
    {
        done = true;
        onEnd(cancelled);
    }
};

} // namespace

CRectTracker::CRectTracker() = default;

CRectTracker::CRectTracker(const RECT* rect, UINT style) : m_nStyle(style)
{
    if (rect)
        m_rect = *rect;
}

CRectTracker::~CRectTracker()
{
    if (m_overlay && m_overlay->band)
        delete m_overlay->band.data();
}

int CRectTracker::HitTest(CPoint point) const
{
    CRect r = m_rect;
    // Works on a copy: m_rect may have its edges swapped after a drag across itself.
    r.NormalizeRect();
    const int h = m_nHandleSize;
    const bool left = std::abs(point.x - r.left) <= h;
    const bool right = std::abs(point.x - r.right) <= h;
    const bool top = std::abs(point.y - r.top) <= h;
    const bool bottom = std::abs(point.y - r.bottom) <= h;
    if ((m_nStyle & (resizeInside | resizeOutside)) != 0)
    {
        // Corners go before edges because their zones overlap. With a handle size of 4 and a left
        // edge at 10, x from 6 to 14 counts as left; if y is also near the top, the corner wins.
        if (left && top)
            return hitTopLeft;
        if (right && top)
            return hitTopRight;
        if (right && bottom)
            return hitBottomRight;
        if (left && bottom)
            return hitBottomLeft;
        if (top && point.x > r.left && point.x < r.right)
            return hitTop;
        if (bottom && point.x > r.left && point.x < r.right)
            return hitBottom;
        if (left && point.y > r.top && point.y < r.bottom)
            return hitLeft;
        if (right && point.y > r.top && point.y < r.bottom)
            return hitRight;
    }
    // Without a resize style only the inside counts, so a point just outside an edge is
    // hitNothing.
    return r.PtInRect(point) ? hitMiddle : hitNothing;
}

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL, CWnd* clipTo)
{
    const int handle = HitTest(point);
    if (handle < 0)
        return FALSE;
    return TrackHandle(handle, wnd, point, clipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL)
{
    // The press point stays as the fixed corner. Pressing at (50,50) and dragging to (30,80) gives
    // left 50, right 30, top 50, bottom 80: the edges are not put in order here.
    m_rect = CRect(point.x, point.y, point.x, point.y);
    return TrackHandle(hitBottomRight, wnd, point, nullptr);
}

void CRectTracker::AdjustRect(int, RECT*) {}

void CRectTracker::OnChangedRect(const CRect&) {}

void CRectTracker::DrawTrackerRect(const RECT* rect, CWnd*, CDC*, CWnd* wnd)
{
    // Recorded before the window check, so the last rectangle and the count are kept even when
    // there is no widget to draw on.
    m_lastDrawn = rect ? CRect(*rect) : CRect();
    ++m_draws;
    if (!wnd || !wnd->GetWidget())
        return;
    if (!m_overlay)
        m_overlay = std::make_unique<Overlay>();
    if (!m_overlay->band)
        m_overlay->band = new QRubberBand(QRubberBand::Rectangle, wnd->GetWidget());
    // A rectangle of zero width but positive height is empty too, yet it is not hidden here; only
    // one without height is.
    if (m_lastDrawn.IsRectEmpty() && m_lastDrawn.Height() <= 0)
    {
        m_overlay->band->hide();
        return;
    }
    const QPoint offset = ClientOffset(wnd);
    m_overlay->band->setGeometry(
        QRect(m_lastDrawn.left, m_lastDrawn.top, m_lastDrawn.Width(), m_lastDrawn.Height())
            .translated(offset));
    m_overlay->band->show();
    m_overlay->band->raise();
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo)
{
    if (!wnd || !wnd->GetWidget() || !QApplication::instance())
        return FALSE;
    const CRect saved = m_rect;
    CClientDC dc(wnd);
    wnd->SetCapture();
    DrawTrackerRect(&m_rect, clipTo, &dc, wnd);
    QEventLoop loop;
    bool cancelled = false;
    CTrackFilter filter;
    filter.onMove = [&](QPoint global)
    {
        CPoint at(global.x(), global.y());
        wnd->ScreenToClient(&at);
        const int dx = at.x - point.x;
        const int dy = at.y - point.y;
        // Starts from the saved rectangle each time, with the whole distance from the press point,
        // so what AdjustRect changed in one move does not pile up in the next. A left edge at 10,
        // pressed at x 12 and dragged to 20, becomes 18.
        CRect moved = saved;
        switch (handle)
        {
        case hitMiddle:
            moved.OffsetRect(dx, dy);
            break;
        case hitTopLeft:
            moved.left += dx;
            moved.top += dy;
            break;
        case hitTopRight:
            moved.right += dx;
            moved.top += dy;
            break;
        case hitBottomRight:
            moved.right += dx;
            moved.bottom += dy;
            break;
        case hitBottomLeft:
            moved.left += dx;
            moved.bottom += dy;
            break;
        case hitTop:
            moved.top += dy;
            break;
        case hitBottom:
            moved.bottom += dy;
            break;
        case hitLeft:
            moved.left += dx;
            break;
        case hitRight:
            moved.right += dx;
            break;
        default:
            break;
        }
        AdjustRect(handle, &moved);
        // Compared after AdjustRect, so a move it fully undoes causes neither a redraw nor a
        // notification. OnChangedRect runs with m_rect already new and gets the old one.
        if (moved != m_rect)
        {
            const CRect old = m_rect;
            m_rect = moved;
            DrawTrackerRect(&m_rect, clipTo, &dc, wnd);
            OnChangedRect(old);
        }
    };
    filter.onEnd = [&](bool cancel)
    {
        cancelled = cancel;
        loop.quit();
    };
    QApplication::instance()->installEventFilter(&filter);
    if (IsUnattended())
    {
        // Nobody moves the mouse: the input waiting now is all there is.
        for (int round = 0; round < 3 && !filter.done; ++round)
        {
            // Handling one event can post others, hence up to three rounds; they stop early once
            // the drag has ended.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        if (!filter.done)
            cancelled = true;
    }
    else if (!filter.done)
        loop.exec();
    QApplication::instance()->removeEventFilter(&filter);
    // An empty rectangle makes the base drawing hide its band; this runs after cancelled drags as
    // well.
    const CRect none;
    DrawTrackerRect(&none, clipTo, &dc, wnd);
    ReleaseCapture();
    if (cancelled)
    {
        // The rectangle is put back without calling OnChangedRect, so a derived class that follows
        // changes there must look at the FALSE result.
        m_rect = saved;
        return FALSE;
    }
    // A release that leaves the rectangle where it began also gives FALSE, the same as a cancel.
    return m_rect != saved ? TRUE : FALSE;
}

} // namespace velk::ui
