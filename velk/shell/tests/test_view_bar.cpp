#include "view_bar_fixture.h"

#include "platform/ui/input.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/size_tracker.h"
#include "velk/shell/view_sheet.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QMouseEvent>

#include <memory>
#include <optional>

namespace
{

using namespace velk::ui;
using velk::resources::kViewBarId;
using velk::resources::kViewBarTemplate;

// A page of the sheet: the bar's own empty template serves, the sheet only needs a child dialog.
class CPlainPage : public CPropertyPage
{
public:
    CPlainPage() : CPropertyPage(kViewBarTemplate) {}
};

class ViewBar : public shell_test::ViewBarTest
{
protected:
    // The bar as the view manager docks it: left, in the frame's left dock bar.
    CFloatingDialogBar* MakeBar(CMainFrame* frame)
    {
        auto* bar = new CFloatingDialogBar;
        m_bar.reset(bar);
        EXPECT_TRUE(bar->Create(frame, kViewBarTemplate,
                                WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_BORDER_RIGHT, kViewBarId));
        bar->EnableDocking(CBRS_ALIGN_LEFT);
        frame->DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
        frame->RecalcLayout();
        return bar;
    }
    void AddPages(CFloatingDialogBar* bar, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            m_pages.push_back(std::make_unique<CPlainPage>());
            bar->GetPropertySheet()->AddPage(m_pages.back().get());
        }
    }
    // The mouse over `from` (the hit test), a press there, moves to the x positions with the button held, and
    // the release at the last one unless the drag is given up (no release: the tracker ends as cancelled).
    static void Drag(CFloatingDialogBar* bar, CPoint from, std::vector<int> xs, bool release)
    {
        SimulateMouse(*bar, WM_MOUSEMOVE, from);
        for (int x : xs)
            QueueMouse(*bar, WM_MOUSEMOVE, CPoint(x, from.y), MK_LBUTTON);
        if (release)
            QueueMouse(*bar, WM_LBUTTONUP, CPoint(xs.back(), from.y));
        // The press as its window message, so that the tracking loop takes the queued input (a Qt
        // press being delivered holds the events posted behind it back).
        bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    }
    static int DockedWidth(CFloatingDialogBar* bar) { return bar->DockWidget()->width(); }
    void TearDown() override
    {
        m_bar.reset();
        m_pages.clear();
        shell_test::ViewBarTest::TearDown();
    }
    std::unique_ptr<CFloatingDialogBar> m_bar;
    std::vector<std::unique_ptr<CPlainPage>> m_pages;
};

TEST_F(ViewBar, DockedWidthComesFromTheSettingsAndIsLimitedToTheFrame)
{
    struct Case
    {
        std::optional<const char*> stored;
        int width;
    };
    // A text that is not a number reads as 0; the docked bar keeps 10 pixels.
    const Case cases[] = {{std::nullopt, 380}, {"", 380}, {"250", 250}, {"abc", 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored.value_or("(missing)"));
        if (c.stored)
            StoreWindowsValue(velk::constants::kViewWindowWidth, *c.stored);
        CMainFrame* frame = Start(false);
        ASSERT_NE(frame, nullptr);
        frame->MoveWindow(0, 0, 800, 600);
        CFloatingDialogBar* bar = MakeBar(frame);
        EXPECT_EQ(DockedWidth(bar), c.width);
        m_bar.reset();
        frame->DestroyWindow();
    }
    // A stored width past the frame: the bar takes what the frame's client window leaves, and the
    // frame keeps its size however often it is laid out.
    StoreWindowsValue(velk::constants::kViewWindowWidth, "2000");
    CMainFrame* frame = Start(false);
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    CFloatingDialogBar* bar = MakeBar(frame);
    frame->RecalcLayout();
    frame->RecalcLayout();
    CRect outer;
    frame->GetWindowRect(&outer);
    EXPECT_EQ(outer.Width(), 800);
    CRect client;
    frame->GetClientRect(&client);
    EXPECT_LT(DockedWidth(bar), client.Width());
    EXPECT_GT(DockedWidth(bar), client.Width() / 2);
    CString text;
    ASSERT_TRUE(bar->GetViewWidth(text));
    EXPECT_EQ(text, "2000");
}

TEST_F(ViewBar, DraggingTheRightEdgeWidensTheDockedBar)
{
    StoreWindowsValue(velk::constants::kViewWindowWidth, "250");
    CMainFrame* frame = Start(false);
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    CFloatingDialogBar* bar = MakeBar(frame);
    bar->UpdateWindow();
    QApplication::processEvents();
    ASSERT_EQ(bar->GetSizingStrip(), CRect(250 - 9, 0, 250 + 9, bar->DockWidget()->height()));

    // The press 9 pixels inside the edge, so that the tracked rectangle's right edge is the bar's.
    const CPoint press(250 - 9, 100);
    Drag(bar, press, {press.x + 20, press.x + 40}, true);
    EXPECT_EQ(bar->GetStoredViewWidth(), 290);
    EXPECT_EQ(DockedWidth(bar), 290);

    // A press outside the strip, or a drag given up, changes nothing.
    Drag(bar, CPoint(100, 100), {160}, true);
    bar->UpdateWindow();
    const CPoint edge(290 - 9, 100);
    Drag(bar, edge, {edge.x + 30}, false);
    EXPECT_EQ(bar->GetStoredViewWidth(), 290);
}

// Keeps the last line the tracker showed while tracking.
class CWatchedTracker : public CSizeTracker
{
public:
    using CSizeTracker::CSizeTracker;
    void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override
    {
        CSizeTracker::DrawTrackerRect(rect, clipTo, dc, wnd);
        if (!LastDrawnRect().IsRectEmpty())
            shown = LastDrawnRect();
    }
    CRect shown;
};

TEST_F(ViewBar, SizeTrackerLineSpansTheWindowHeight)
{
    CMainFrame* frame = Start(false);
    ASSERT_NE(frame, nullptr);
    CFloatingDialogBar* bar = MakeBar(frame);
    const CRect start(40, 20, 44, 30);
    CWatchedTracker tracker(&start, CRectTracker::hatchInside);
    QueueMouse(*bar, WM_MOUSEMOVE, CPoint(52, 25), MK_LBUTTON);
    QueueMouse(*bar, WM_LBUTTONUP, CPoint(52, 25));
    ASSERT_TRUE(tracker.Track(bar, CPoint(42, 25)));
    CRect client;
    bar->GetClientRect(&client);
    EXPECT_EQ(tracker.m_rect, CRect(50, 20, 54, 30));
    EXPECT_EQ(tracker.shown, CRect(50, 0, 54, client.bottom));
}

TEST_F(ViewBar, FloatingBarKeepsItsMinimumSize)
{
    CMainFrame* frame = Start(false);
    ASSERT_NE(frame, nullptr);
    CFloatingDialogBar* bar = MakeBar(frame);
    frame->FloatControlBar(bar, CPoint(100, 100));
    ASSERT_TRUE(bar->IsFloating());
    bar->m_sizeDefault = CSize(20, 20);
    for (DWORD mode : {LM_HORZ | LM_MRUWIDTH, LM_HORZ | LM_LENGTHY, static_cast<DWORD>(LM_HORZ)})
    {
        const CSize size = bar->CalcDynamicLayout(5, mode);
        EXPECT_GE(size.cx, 180) << mode;
        EXPECT_GE(size.cy, 130) << mode;
    }
    const CSize last = bar->GetFloatingSize();
    EXPECT_EQ(bar->CalcDynamicLayout(-1, LM_HORZ | LM_COMMIT), last);
    EXPECT_EQ(bar->m_sizeDefault, last);
}

TEST_F(ViewBar, WrappedTabsMoveThePageDownByOneTabHeight)
{
    CMainFrame* frame = Start(false);
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    CFloatingDialogBar* bar = MakeBar(frame);
    AddPages(bar, 1);
    bar->CreatePropertySheet();
    bar->SetSizes();
    CViewSheet* sheet = bar->GetPropertySheet();
    sheet->UpdateWindow();
    QApplication::processEvents();
    ASSERT_EQ(sheet->GetTabRowCount(), 1);
    const CRect oneRow = bar->GetPageRect();

    // Tabs up to the first that wraps into a second row.
    for (int added = 0; added < 30 && sheet->GetTabControl()->GetRowCount() < 2; ++added)
        AddPages(bar, 1);
    sheet->Invalidate();
    sheet->UpdateWindow();
    QApplication::processEvents();
    ASSERT_EQ(sheet->GetTabRowCount(), sheet->GetTabControl()->GetRowCount());
    ASSERT_EQ(sheet->GetTabRowCount(), 2);
    CRect tab;
    sheet->GetTabControl()->GetItemRect(0, &tab);
    EXPECT_EQ(bar->GetPageRect().top, oneRow.top + tab.Height());
    CRect page;
    sheet->GetActivePage()->GetWindowRect(&page);
    CRect sheetRect;
    sheet->GetWindowRect(&sheetRect);
    EXPECT_EQ(page.top - sheetRect.top, bar->GetPageRect().top);
}

} // namespace
