#include "velk/shell/floating_dialog_bar.h"

#include "common/common.h"
#include "platform/ui/cursors.h"
#include "platform/ui/gdi.h"
#include "platform/ui/system_metrics.h"
#include "velk/shell/size_tracker.h"
#include "velk/shell/view_sheet.h"
#include "velk/views/view_module.h"

#include <QMainWindow>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

using namespace velk::ui;

IMPLEMENT_DYNAMIC(CFloatingDialogBar, CDialogBar)

namespace
{

// The room between the bar's client edges and the sheet window.
constexpr int kSheetMargin = 6;
// How near the cursor must be to an edge of a floating bar for that edge to be the one dragged.
constexpr int kTopGrab = 19;
constexpr int kLeftGrab = 3;
constexpr int kDefaultSmallCaption = 12;
constexpr const char* kDefaultViewWidth = "380";

// Where `inner` lies, taken relative to the top-left corner of `outer` (both windows).
CRect RelativeTo(const CWnd& inner, const CWnd& outer)
{
    CRect innerRect;
    CRect outerRect;
    inner.GetWindowRect(&innerRect);
    outer.GetWindowRect(&outerRect);
    innerRect.OffsetRect(-outerRect.left, -outerRect.top);
    return innerRect;
}

// The widest the docked bar can be in the frame as it stands: the frame's width less what its own
// client window and the dock's borders need beside the bar. A bar wider than that would make the main
// window grow at every layout.
int RoomForBar(CFrameWnd* frame)
{
    QMainWindow* main = frame->MainWindowWidget();
    QWidget* central = main ? main->centralWidget() : nullptr;
    CRect client;
    frame->GetClientRect(&client);
    if (!central)
        return client.Width();
    // The client window keeps its minimum and the dock its separator.
    const int centralMinimum = std::max(central->minimumSizeHint().width(), central->minimumWidth());
    const int separator = main->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, main);
    const QMargins margins = main->contentsMargins();
    return main->width() - margins.left() - margins.right() - centralMinimum - separator;
}

CRect Grown(const CRect& rect, const CRect& growth)
{
    return CRect(rect.left + growth.left, rect.top + growth.top, rect.right + growth.right,
                 rect.bottom + growth.bottom);
}

} // namespace

CFloatingDialogBar::CFloatingDialogBar()
{
    // A width that is not a number reads as 0; the settings answer the default for an empty text.
    m_viewWidth = std::atoi(GetRegString(velk::constants::kVelkWindowsKey, velk::constants::kViewWindowWidth,
                                         kDefaultViewWidth, 0)
                                .GetString());
}

CFloatingDialogBar::~CFloatingDialogBar()
{
    if (m_PropertySheet && m_PropertySheet->GetSafeHwnd())
        m_PropertySheet->DestroyWindow();
    delete m_PropertySheet;
}

BOOL CFloatingDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id)
{
    // The sheet object is there before the bar's window: the bar is sized while it is made, and a
    // size without its sheet is an error, which ends the program at the start.
    if (!m_PropertySheet)
        m_PropertySheet = new CViewSheet;
    if (!CDialogBar::Create(parent, templateId, style, id))
        return FALSE;
    m_splitCursor = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
    return TRUE;
}

void CFloatingDialogBar::CreatePropertySheet()
{
    if (!VELK_CHECK(m_PropertySheet != NULL))
        return;
    m_PropertySheet->Create(this, WS_CHILD | WS_VISIBLE, 0);
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(kSheetMargin, kSheetMargin);
    m_PropertySheet->MoveWindow(&client);
}

void CFloatingDialogBar::SetSizes()
{
    if (!VELK_CHECK(m_PropertySheet != NULL))
        return;
    GetClientRect(&m_layoutClient);
    const CRect sheet = RelativeTo(*m_PropertySheet, *this);
    m_sheetRect = sheet;
    m_tabRect = CRect(sheet.left - 6, sheet.top - 2, sheet.right - 22, sheet.bottom - 12);
    m_pageRect = CRect(sheet.left - 2, sheet.top + 20, sheet.right - 26, sheet.bottom - 16);
    m_firstRowPageTop = sheet.top + 20;
    OnSize(SIZE_RESTORED, m_layoutClient.Width(), m_layoutClient.Height());
}

void CFloatingDialogBar::SetSizes(int rows)
{
    if (!VELK_CHECK(m_PropertySheet != NULL))
        return;
    CRect firstTab;
    CTabCtrl* tabs = m_PropertySheet->GetTabControl();
    if (tabs)
        tabs->GetItemRect(0, &firstTab);
    m_pageRect.top = firstTab.Height() * (rows - 1) + m_firstRowPageTop;
    // The page takes its new place at once, not only at the next resize.
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

bool CFloatingDialogBar::GetViewWidth(CString& width) const
{
    if (m_viewWidth < 0)
        return false;
    width.Format("%d", m_viewWidth);
    return true;
}

int CFloatingDialogBar::BarHeight(CControlBar* bar)
{
    if (!bar || !bar->GetSafeHwnd() || bar->IsFloating() || !bar->IsVisible())
        return 0;
    CRect rect;
    bar->GetWindowRect(&rect);
    return rect.Height();
}

CSize CFloatingDialogBar::CalcDynamicLayout(int length, DWORD mode)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    if (!IsFloating())
    {
        if (mode == LM_VERTDOCK)
        {
            CFrameWnd* frame = GetDockingFrame();
            CRect frameClient;
            if (frame)
                frame->GetClientRect(&frameClient);
            CSize size;
            size.cx = frame ? std::min<LONG>(m_viewWidth, RoomForBar(frame)) : m_viewWidth;
            size.cy = frameClient.Height() - BarHeight(velk::views::ViewModule().toolBar) -
                      BarHeight(velk::views::ViewModule().statusBar);
            size.cx = std::max<LONG>(size.cx, kMinDockedWidth);
            return size;
        }
        CSize size = CDialogBar::CalcDynamicLayout(length, mode);
        size.cx = std::max<LONG>(size.cx, kMinDockedWidth);
        return size;
    }
    if (mode & LM_COMMIT)
    {
        m_sizeDefault = m_floatingSize;
        return m_floatingSize;
    }
    if (mode & LM_MRUWIDTH)
    {
        m_grabbedY = (cursor.y >= -kTopGrab && cursor.y <= kTopGrab) ? HTTOP : HTBOTTOM;
        m_grabbedX = (cursor.x >= -kLeftGrab && cursor.x <= kLeftGrab) ? HTLEFT : HTRIGHT;
    }
    CSize size = CDialogBar::CalcDynamicLayout(length, mode);
    if (mode & LM_LENGTHY)
    {
        int caption = GetSystemMetrics(SM_CYSMCAPTION);
        if (caption == 0)
            caption = kDefaultSmallCaption;
        size.cy = m_grabbedY == HTTOP ? m_sizeDefault.cy - cursor.y - caption : cursor.y;
    }
    else if (!(mode & (LM_MRUWIDTH | LM_HORZDOCK | LM_VERTDOCK)))
        size.cx = m_grabbedX == HTLEFT ? m_sizeDefault.cx - cursor.x : cursor.x;
    size.cx = std::max<LONG>(size.cx, kMinFloatingWidth);
    size.cy = std::max<LONG>(size.cy, kMinFloatingHeight);
    m_floatingSize = size;
    return size;
}

LRESULT CFloatingDialogBar::OnNcHitTest(CPoint point)
{
    const LRESULT hit = CDialogBar::OnNcHitTest(point);
    if (!IsFloating())
    {
        CRect window;
        GetWindowRect(&window);
        CPoint inWindow(point.x - window.left, point.y - window.top);
        m_onStrip = m_sizingStrip.PtInRect(inWindow);
    }
    return hit;
}

BOOL CFloatingDialogBar::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (!IsFloating() && (hitTest & 1u) && wnd == this && m_onStrip)
    {
        ::SetCursor(m_splitCursor);
        return TRUE;
    }
    return CDialogBar::OnSetCursor(wnd, hitTest, message);
}

void CFloatingDialogBar::OnLButtonDown(UINT flags, CPoint point)
{
    if (IsFloating() || !m_onStrip)
        return;
    const int half = m_stripWidth / 2;
    CRect window;
    GetWindowRect(&window);
    const CRect start(point.x - half, 0, point.x + half, window.Height());
    CSizeTracker tracker(&start, CRectTracker::hatchInside);
    // A cancelled drag (Escape, the right button, no move) leaves the width as it was.
    if (!tracker.Track(this, point, FALSE, GetDockingFrame()))
        return;
    m_sizeDefault.cx += tracker.m_rect.right - (point.x + half);
    m_viewWidth = tracker.m_rect.right;
    Invalidate();
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    (void)flags;
}

void CFloatingDialogBar::OnLButtonDblClk(UINT, CPoint)
{
    // A double click does not toggle docking.
}

void CFloatingDialogBar::OnPaint()
{
    CPaintDC dc(this);
    if (IsFloating())
        return;
    CRect window;
    GetWindowRect(&window);
    const int half = m_stripWidth / 2;
    m_sizingStrip = CRect(window.Width() - half, 0, window.Width() + half, window.Height());
    CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CPen* old = dc.SelectObject(&black);
    dc.MoveTo(m_sizingStrip.left, 0);
    dc.LineTo(m_sizingStrip.left, window.Height());
    dc.SelectObject(&white);
    dc.MoveTo(m_sizingStrip.left + 1, 0);
    dc.LineTo(m_sizingStrip.left + 1, window.Height());
    dc.SelectObject(old);
}

void CFloatingDialogBar::OnSize(UINT type, int cx, int cy)
{
    CDialogBar::OnSize(type, cx, cy);
    if (!VELK_CHECK(m_PropertySheet != NULL))
        return;
    if (!m_PropertySheet->GetSafeHwnd() || m_PropertySheet->GetPageCount() == 0)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect growth(client.left - m_layoutClient.left, client.top - m_layoutClient.top,
                       client.right - m_layoutClient.right, client.bottom - m_layoutClient.bottom);
    const CRect sheet = Grown(m_sheetRect, growth);
    m_PropertySheet->MoveWindow(&sheet, TRUE);
    if (CTabCtrl* tabs = m_PropertySheet->GetTabControl())
    {
        const CRect tab = Grown(m_tabRect, growth);
        tabs->MoveWindow(&tab, TRUE);
    }
    if (CPropertyPage* page = m_PropertySheet->GetActivePage(); page && page->GetSafeHwnd())
    {
        const CRect area = Grown(m_pageRect, growth);
        page->MoveWindow(&area, TRUE);
    }
}
