// The configuration list: its own current row under keys and clicks, the rows' pictures (the current
// one in the highlight colours whatever the list's selection), and the "..." fitting measured.
#include "common_fixture.h"

#include "velk/shell/common/config_list_ctrl.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/input.h"

#include <QImage>
#include <QWidget>

#include <utility>

namespace
{

using common_test::CommonTest;
using velk::ui::CDC;
using velk::ui::ControlKind;
using velk::ui::CPoint;
using velk::ui::CRect;

// Puts a CConfigListCtrl in a small host dialog and checks its current row, its painting and its
// text fitting. The fixture creates the host and fills it with three rows before each test, and
// destroys it before the base teardown. Simulated keys and clicks move the current row, which the
// control keeps apart from the list's own selection; UpdateCurSel brings the first in line with
// the second. Painting is judged from grabbed pictures, by counting pixels or by comparing two
// lists, and FitText is checked against extents measured on a memory DC.
constexpr UINT kHostId = 9901;
constexpr UINT kListId = 9902;

// The list is owner-drawn, so the row pictures taken below show the control's own drawing and not
// the default report painting.
const velk::ui::DialogControl kHostControls[] = {
    {kListId, ControlKind::kListView, "",
     WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED |
         LVS_NOSORTHEADER | WS_BORDER | WS_TABSTOP,
     4, 4, 200, 90},
};
const velk::ui::DialogTemplate kHost = {kHostId, "Cabinets", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION,
                                        210,     100,        kHostControls};

class CHost : public velk::ui::CDialog
{
public:
    // The template has static storage, so the pointer kept here stays valid as long as any host
    // does.
    CHost() : CDialog(kHostId) { m_template = &kHost; }
    CConfigListCtrl list;

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        // Ties the member to the window made from the template; the list can be filled only after
        // Create has done this.
        velk::ui::DDX_Control(dx, kListId, list);
    }
};

class ConfigListTest : public CommonTest
{
protected:
    void SetUp() override
    {
        CommonTest::SetUp();
        // A fatal failure here leaves SetUp, so Fill never works on a host without a window, and
        // the test body is skipped.
        ASSERT_TRUE(host.Create());
        Fill(host);
    }
    // Shown, with two columns and three rows.
    static void Fill(CHost& list)
    {
        list.ShowWindow(SW_SHOW);
        list.list.InsertColumn(0, "Cabinet", LVCFMT_LEFT, 60);
        list.list.InsertColumn(1, "Type", LVCFMT_LEFT, 50);
        // Each row goes in at the present count, so the rows keep this order as 0, 1 and 2; the
        // index InsertItem returns places the second column's text.
        for (const char* row : {"Cabinet 0", "Cabinet 1", "Cabinet 2"})
            list.list.SetItemText(list.list.InsertItem(list.list.GetItemCount(), row), 1, "Bira");
    }
    void TearDown() override
    {
        host.DestroyWindow();
        CommonTest::TearDown();
    }
    CPoint RowCentre(int row)
    {
        CRect bounds;
        host.list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        return CPoint(bounds.left + 20, (bounds.top + bounds.bottom) / 2);
    }

    CHost host;
};

TEST_F(ConfigListTest, KeysAndClicksMoveItsOwnCurrentRow)
{
    EXPECT_EQ(host.list.GetCurSel(), -1) << "none at first";
    struct Step
    {
        const char* what;
        int key; // a key, or 0 for a click on `row`
        int row; // the row clicked (-2: below the rows)
        int current;
    };
    // The steps build on each other: each starts from the row the previous one left. Down from -1
    // gives 0 and stops at 2, while Up from 0 goes on to -1, no current row, and stays there.
    const Step steps[] = {
        {"Down", VK_DOWN, 0, 0},
        {"Down", VK_DOWN, 0, 1},
        {"Down", VK_DOWN, 0, 2},
        {"Down on the last", VK_DOWN, 0, 2},
        {"Up", VK_UP, 0, 1},
        {"Up", VK_UP, 0, 0},
        {"Up on row 0", VK_UP, 0, -1},
        {"Up again", VK_UP, 0, -1},
        {"click row 1", 0, 1, 1},
        {"click row 2", 0, 2, 2},
        {"click below the rows", 0, -2, -1},
    };
    for (const Step& step : steps)
    {
        if (step.key != 0)
        {
            ASSERT_TRUE(velk::ui::SimulateKey(host.list, step.key)) << step.what;
        }
        else
        {
            // A click below the rows starts from the centre of the last row and is then moved 60
            // down.
            CPoint at = step.row >= 0 ? RowCentre(step.row) : RowCentre(2);
            if (step.row < 0)
                at.y += 60;
            ASSERT_TRUE(velk::ui::SimulateClick(host.list, at)) << step.what;
        }
        EXPECT_EQ(host.list.GetCurSel(), step.current) << step.what;
    }
}

TEST_F(ConfigListTest, SetCurSelTakesRowsFromMinusOneToTheLastAndGetSelectedItemTheListsOwn)
{
    struct Row
    {
        int asked;
        int answer;
        int current;
    };
    // Order matters here: the 2 set by the third entry is what the refused requests leave in
    // place. 3 and 7 are answered with that unchanged 2, while -2 is answered with -2 itself and
    // the current row is still 2.
    const Row rows[] = {{1, 1, 1}, {-1, -1, -1}, {2, 2, 2}, {3, 2, 2}, {7, 2, 2}, {-2, -2, 2}, {0, 0, 0}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(host.list.SetCurSel(row.asked), row.answer) << row.asked;
        EXPECT_EQ(host.list.GetCurSel(), row.current) << row.asked;
    }
    // None of the SetCurSel calls above has selected anything in the list itself.
    EXPECT_EQ(host.list.GetSelectedItem(), -1);
    host.list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(host.list.GetSelectedItem(), 2);
    EXPECT_EQ(host.list.GetCurSel(), 0) << "the list's selection alone does not move the current row";
    // Takes over the list's selection: the current row was 0, the selected one is 2, so 2 is both
    // the answer and the new current row.
    EXPECT_EQ(host.list.UpdateCurSel(), 2);
    EXPECT_EQ(host.list.GetCurSel(), 2);
}

TEST_F(ConfigListTest, TheCurrentRowIsDrawnInTheHighlightColoursWhateverTheSelection)
{
    const int elements[] = {COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_WINDOW};
    // Three colours that cannot be mistaken for one another, so a pixel's value tells ground, text
    // and plain row apart.
    const COLORREF colours[] = {RGB(10, 120, 30), RGB(250, 250, 0), RGB(255, 255, 255)};
    ASSERT_TRUE(SetSysColors(3, elements, colours));
    // Selected and current row differ on purpose: drawing that went by the selection would
    // highlight row 0 and fail below.
    host.list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    host.list.SetCurSel(1);
    const QImage picture = host.list.Grab();
    // Item rectangles count from the contents' corner and the picture from the widget's, so this
    // offset is added to each point read.
    const QPoint offset = host.list.GetWidget()->contentsRect().topLeft();
    auto rowPixels = [&](int row)
    {
        CRect bounds;
        host.list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        std::map<QRgb, int> counts;
        // Two pixels are left off at the row's edges, and 98 columns are read, which covers the
        // first column (60 wide) and part of the second. The mask drops the alpha byte.
        for (int y = bounds.top + 2; y < bounds.bottom - 2; ++y)
            for (int x = bounds.left + 2; x < bounds.left + 100; ++x)
                ++counts[picture.pixel(QPoint(x, y) + offset) & 0xFFFFFF];
        return counts;
    };
    const auto current = rowPixels(1);
    const auto selected = rowPixels(0);
    const auto other = rowPixels(2);
    const QRgb highlight = qRgb(10, 120, 30) & 0xFFFFFF;
    const QRgb window = qRgb(255, 255, 255) & 0xFFFFFF;
    const QRgb highlightText = qRgb(250, 250, 0) & 0xFFFFFF;
    // The colour must be present before at() is used, since at() throws for a missing key.
    ASSERT_TRUE(current.count(highlight));
    // With 98 pixels to a line, more than 300 means over three full lines of ground, so a few
    // stray pixels are not enough.
    EXPECT_GT(current.at(highlight), 300) << "the current row's ground";
    EXPECT_TRUE(current.count(highlightText)) << "its text in the highlight-text colour";
    for (const auto* row : {&selected, &other})
    {
        EXPECT_FALSE(row->count(highlight)) << "only the current row is highlighted";
        ASSERT_TRUE(row->count(window));
        EXPECT_GT(row->at(window), 300);
    }
    // The text of the rows: the same words, in different colours.
    CRect first;
    host.list.GetItemRect(1, &first, LVIR_LABEL);
    // The corner of the label cell has the highlight too, so the ground fills the cell and does
    // not just lie behind the letters.
    EXPECT_EQ(picture.pixel(QPoint(first.left + 1, first.top + 1) + offset) & 0xFFFFFF, highlight);
}

// The fitted texts are kept from one paint to the next: after its column narrows, or its text changes,
// a painted list looks as a list first painted so.
TEST_F(ConfigListTest, ARepaintFitsTextsAgainForANewWidthOrText)
{
    const char* const wide = "Cabinet 0 with a description wider than its column";
    auto prepare = [&](CHost& list, int width, const char* text)
    {
        list.list.SetColumnWidth(0, width);
        list.list.SetItemText(0, 0, text);
    };
    prepare(host, 110, wide);
    // This first picture makes the list fit its text for width 110, which the steps below must not
    // reuse.
    const QImage first = host.list.Grab();
    CHost fresh;
    ASSERT_TRUE(fresh.Create());
    Fill(fresh);
    // The first step changes only the width, from 110 to 70, and the second only the text, so each
    // cause of a new fitting is tried alone.
    for (const auto& [width, text] :
         {std::pair{70, wide}, std::pair{70, "Cabinet 0 with another description"}})
    {
        SCOPED_TRACE(text);
        prepare(host, width, text);
        prepare(fresh, width, text);
        const QImage expected = fresh.list.Grab();
        // If the change did not show in the picture, the comparison that follows would prove
        // nothing.
        EXPECT_NE(expected, first);
        EXPECT_EQ(host.list.Grab(), expected);
    }
    fresh.DestroyWindow();
}

TEST_F(ConfigListTest, ATextTooWideIsCutToWhatFitsWithDotsDownToOneCharacter)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    const CString text = "Cabinet Bira 2 with a long description";
    const int dots = dc.GetTextExtent("...").cx;
    const int whole = dc.GetTextExtent(text).cx;
    // Widths run from 0 to two past the full fit, so both sides of the boundary are tried for each
    // margin.
    for (int margin : {4, 12})
        for (int width = 0; width <= whole + margin + 2; ++width)
        {
            const CString fitted = CConfigListCtrl::FitText(dc, text, width, margin);
            // The boundary belongs to the fitting side: text plus margin exactly as wide as the
            // cell is left uncut.
            if (whole + margin <= width)
            {
                EXPECT_EQ(fitted, text) << width;
                continue;
            }
            // Four is one kept character and three dots, the shortest result for a text that does
            // not fit, even at width 0.
            ASSERT_GE(fitted.GetLength(), 4) << width;
            ASSERT_EQ(fitted.Right(3), "...") << width;
            const CString kept = fitted.Left(fitted.GetLength() - 3);
            EXPECT_EQ(text.Left(kept.GetLength()), kept) << "leading characters, width " << width;
            // A single kept character is the floor and may overrun the width; only longer results
            // must fit.
            if (kept.GetLength() > 1)
            {
                EXPECT_LE(dc.GetTextExtent(kept).cx + dots + margin, width) << width;
            }
            // One more character would no longer fit, so the cut is the longest possible.
            const CString oneMore = text.Left(kept.GetLength() + 1);
            EXPECT_GT(dc.GetTextExtent(oneMore).cx + dots + margin, width)
                << "as many as fit, width " << width;
        }
    EXPECT_EQ(CConfigListCtrl::FitText(dc, text, 0, 4), "C...");
    // An empty text gains no dots although the margin of 4 alone exceeds the width 0.
    EXPECT_EQ(CConfigListCtrl::FitText(dc, "", 0, 4), "");
}

} // namespace
