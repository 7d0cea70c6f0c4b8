/*
 * Puts a Qt widget behind each view, keeps the parent frame's record of its active view in step
 * with it, and lets a form built from a dialog template scroll. A view clears itself from the
 * frame before its window is destroyed and again on deletion, so the frame holds no dangling
 * pointer. For forms, Create builds the controls and OnInitialUpdate then sets the sizes; until
 * sizes are set, resizing shows no bars. Bar codes, the wheel and resizing all change m_scroll
 * through ScrollToPosition, which clamps it and moves the contents.
 */
#include "platform/ui/view.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/gdi.h"
#include "platform/ui/help.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/wnd_bridge.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace velk::ui
{

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CFormView, CView)

CView::CView() = default;

CView::~CView()
{
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
}

BOOL CView::Create(LPCSTR, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                   CCreateContext*)
{
    // Without a parent that has a client widget there is nowhere to put the view, and a view that
    // already has a window is refused rather than given a second one.
    QWidget* container = parent ? parent->ClientWidget() : nullptr;
    if (!container || GetSafeHwnd())
        return FALSE;
    auto* widget = new QWidget(container);
    // RECT's right and bottom lie just outside the area, so plain differences give the size: left
    // 10 and right 110 make a width of 100.
    widget->setGeometry(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    widget->setAutoFillBackground(true);
    // A widget that could not be attached still belongs to this method and must be deleted here,
    // or it would stay behind as an empty child of the container.
    if (!Attach(widget, static_cast<int>(id), parent, style | WS_CHILD, 0))
    {
        delete widget;
        return FALSE;
    }
    SetWindowText(windowName);
    if (style & WS_VISIBLE)
        widget->show();
    return TRUE;
}

void CView::OnInitialUpdate() {}

BOOL CView::DestroyWindow()
{
    if (!GetSafeHwnd() && !GetWidget())
        return FALSE;
    // The frame lets go of the view while the view is still intact. Once CWnd::DestroyWindow has
    // run the object may be deleted, so no member may be touched after it.
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    // Ends in PostNcDestroy, which deletes the view.
    return CWnd::DestroyWindow();
}

void CView::PostNcDestroy()
{
    // With m_bAutoDelete TRUE the view must have been made with new and have no other owner. One
    // held as a member or on the stack needs the flag cleared before its window goes.
    if (m_bAutoDelete)
        delete this;
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    return CWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

void CView::OnActivateView(BOOL activate, CView*, CView*)
{
    if (!activate)
        return;
    // The focus goes to the view of the frame that is the active one.
    CFrameWnd* frame = GetParentFrame();
    // A view in an ordinary frame takes the focus at once. One in an MDI child takes it only if
    // that child is the active one, so that activating a view in a background child does not pull
    // the keyboard away from the front one.
    auto* mdi = frame ? dynamic_cast<CMDIChildWnd*>(frame) : nullptr;
    if (!mdi || !mdi->GetMDIFrame() || mdi->GetMDIFrame()->MDIGetActive() == mdi)
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

void CView::OnDraw(CDC*) {}

void CView::OnPaint()
{
    // A view whose own widget paints (a form) keeps that; OnDraw paints over it.
    Default();
    CPaintDC dc(this);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message)
{
    // When the base class refuses activation, the frame's active view and the focus stay as they
    // are.
    const int answer = CWnd::OnMouseActivate(topParent, hitTest, message);
    if (answer == MA_NOACTIVATE || answer == MA_NOACTIVATEANDEAT)
        return answer;
    if (CFrameWnd* frame = GetParentFrame())
    {
        // The view may be the active one while the focus is elsewhere. Calling OnActivateView
        // directly, with this view as both old and new, brings the focus back without a change of
        // active view.
        if (frame->GetActiveView() == this)
            OnActivateView(TRUE, this, this);
        else
            frame->SetActiveView(this);
    }
    return answer;
}

// ---- CFormView ----

CFormView::CFormView(UINT templateId, HINSTANCE instance)
    : m_template(FindDialogTemplate(instance, templateId)), m_instance(instance)
{
}

BOOL CFormView::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, CCreateContext* context)
{
    // The template was looked up in the constructor; an id that was not found shows up here as a
    // failed Create.
    if (!m_template || !CView::Create(className, windowName, style, rect, parent, id, context))
        return FALSE;
    GetWidget()->setFont(ChooseDialogFont(m_template->font, m_template->pointSize));
    if (!ControlFactory::BuildControls(*this, *m_template, m_instance, m_owned))
    {
        // Takes down the half-built form. This may delete the view as well, so only the constant
        // answer follows.
        DestroyWindow();
        return FALSE;
    }
    // The template's size is in dialog units and the scrolling works in pixels. m_sized stays
    // false here, so UpdateBars does nothing until OnInitialUpdate passes this size to
    // SetScrollSizes.
    m_total = CSize(DialogUnitsToPixelsX(m_template->cx), DialogUnitsToPixelsY(m_template->cy));
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    if (m_template)
        SetScrollSizes(MM_TEXT, m_total);
}

BOOL CFormView::PreTranslateMessage(MSG* msg)
{
    // The frames' accelerators come before the form's dialog keys, which would take them.
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame())
        if (frame->PreTranslateMessage(msg))
            return TRUE;
    // Covers a form whose frame stands alone: it has no frame above it and is not the main window,
    // so the loop above never reached the main window's accelerators.
    if (CWnd* main = AfxGetMainWnd();
        main && main->IsFrameWnd() && main != GetParentFrame() && !GetParentFrame()->GetParentFrame())
        if (main->PreTranslateMessage(msg))
            return TRUE;
    // Help is asked for from the control that got the key, so that it can concern that control;
    // the form itself stands in when the handle leads to no window.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1)
    {
        CWnd* focus = CWnd::FromHandle(msg->hwnd);
        AskForHelp(focus ? focus : this);
        return TRUE;
    }
    return FALSE;
}

BOOL CFormView::OnCommandHelp(WPARAM, LPARAM lParam)
{
    if (!m_template)
        return FALSE;
    // A context given in lParam wins. With 0 the form's own page is used: template id 120 gives
    // HID_BASE_RESOURCE + 120.
    ShowApplicationHelp(lParam ? static_cast<DWORD>(lParam) : HID_BASE_RESOURCE + m_template->id);
    return TRUE;
}

void CFormView::SetScrollSizes(int, SIZE total, SIZE page, SIZE line)
{
    m_total = total;
    m_page = CSize(page.cx ? page.cx : total.cx / 10, page.cy ? page.cy : total.cy / 10);
    m_line = CSize(line.cx ? line.cx : std::max<LONG>(1, m_page.cx / 10),
                   line.cy ? line.cy : std::max<LONG>(1, m_page.cy / 10));
    m_scaleToFit = false;
    m_sized = true;
    UpdateBars();
}

void CFormView::SetScaleToFitSize(SIZE total)
{
    m_total = total;
    // Set before scrolling home and hiding the bars; from then on UpdateBars returns early, so a
    // later resize does not bring them back. SetScrollSizes clears the flag again.
    m_scaleToFit = true;
    m_sized = true;
    ScrollToPosition(POINT{0, 0});
    ShowScrollBar(SB_BOTH, FALSE);
}

void CFormView::ScrollToPosition(POINT position)
{
    RECT client;
    GetClientRect(&client);
    // The furthest position is the total less the visible part, or 0 when everything fits. With a
    // total of 800 and 500 visible, a request for 400 becomes 300; coming from 100, dx is -200 and
    // the contents move left by 200.
    const int x = std::clamp<int>(position.x, 0, std::max<int>(0, m_total.cx - client.right));
    const int y = std::clamp<int>(position.y, 0, std::max<int>(0, m_total.cy - client.bottom));
    const int dx = m_scroll.x - x;
    const int dy = m_scroll.y - y;
    m_scroll = CPoint(x, y);
    if (dx || dy)
        ScrollWindow(dx, dy);
    if (IsScrollBarShown(SB_HORZ))
        SetScrollPos(SB_HORZ, x);
    if (IsScrollBarShown(SB_VERT))
        SetScrollPos(SB_VERT, y);
}

void CFormView::UpdateBars()
{
    if (!GetWidget() || !m_sized || m_scaleToFit)
        return;
    const int extent = GetWidget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, GetWidget());
    // The area without any bar; a bar needed in one direction takes room from the other.
    const QSize area = GetWidget()->contentsRect().size();
    // Example with bars 16 wide, an area of 500 x 400 and a total of 510 x 390: the width needs a
    // bar, which leaves a height of 384, so the height needs one too. One check each way is
    // enough, as a second bar can only be added once.
    bool horz = m_total.cx > area.width();
    bool vert = m_total.cy > area.height();
    if (horz && !vert)
        vert = m_total.cy > area.height() - extent;
    if (vert && !horz)
        horz = m_total.cx > area.width() - extent;
    const int w = area.width() - (vert ? extent : 0);
    const int h = area.height() - (horz ? extent : 0);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    ShowScrollBar(SB_HORZ, horz);
    if (horz)
    {
        // The range's end is inclusive. With a total of 510 and a page of 484 the thumb stops at
        // 509 - 484 + 1 = 26, which is also the limit ScrollToPosition works out.
        info.nMax = m_total.cx - 1;
        info.nPage = static_cast<UINT>(w);
        SetScrollInfo(SB_HORZ, &info);
    }
    ShowScrollBar(SB_VERT, vert);
    if (vert)
    {
        info.nMax = m_total.cy - 1;
        info.nPage = static_cast<UINT>(h);
        SetScrollInfo(SB_VERT, &info);
    }
    // What no longer needs scrolling comes back into place.
    ScrollToPosition(POINT{horz ? m_scroll.x : 0, vert ? m_scroll.y : 0});
}

void CFormView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

void CFormView::ScrollBy(int bar, UINT code, UINT pos)
{
    RECT client;
    GetClientRect(&client);
    const int page =
        bar == SB_HORZ ? (m_page.cx ? m_page.cx : client.right) : (m_page.cy ? m_page.cy : client.bottom);
    const int line = bar == SB_HORZ ? m_line.cx : m_line.cy;
    int at = bar == SB_HORZ ? m_scroll.x : m_scroll.y;
    // The horizontal codes have the same values as the vertical ones, so one switch serves both
    // bars. Results may overshoot either end, as SB_BOTTOM does on purpose by asking for the whole
    // total; ScrollToPosition cuts them back.
    switch (code)
    {
    case SB_LINEUP:
        at -= line;
        break;
    case SB_LINEDOWN:
        at += line;
        break;
    case SB_PAGEUP:
        at -= page;
        break;
    case SB_PAGEDOWN:
        at += page;
        break;
    case SB_TOP:
        at = 0;
        break;
    case SB_BOTTOM:
        at = bar == SB_HORZ ? m_total.cx : m_total.cy;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        at = static_cast<int>(pos);
        break;
    default:
        return;
    }
    ScrollToPosition(bar == SB_HORZ ? POINT{at, m_scroll.y} : POINT{m_scroll.x, at});
}

void CFormView::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // A non-null bar means a scroll bar control inside the form sent the message, which must not
    // move the form itself.
    if (!bar)
        ScrollBy(SB_HORZ, code, pos);
}

void CFormView::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    if (!bar)
        ScrollBy(SB_VERT, code, pos);
}

BOOL CFormView::OnMouseWheel(UINT, short delta, CPoint)
{
    if (!IsScrollBarShown(SB_VERT))
        return FALSE;
    // One notch (WHEEL_DELTA) moves three lines: with a line of 6 that is 18 pixels, upwards for a
    // positive delta. Multiplying before dividing keeps part notches from fine wheels: a third of
    // a notch still gives 6.
    ScrollToPosition(POINT{m_scroll.x, m_scroll.y - delta * 3 * std::max<LONG>(1, m_line.cy) / WHEEL_DELTA});
    return TRUE;
}

} // namespace velk::ui
