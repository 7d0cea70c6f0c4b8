// The cabinet base and its shelves: the slot layout of a real control in a window, the runs a unit
// covers and the slot buttons' windows, the slot ids, the vertical captions and when a cabinet page
// can be shown.
#include "views_fixture.h"

#include "velk/views/cabinet/cab_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace velk::ui;

constexpr UINT kShelfControl = 100;
constexpr UINT kOtherShelfControl = 101;

const DialogControl kShelfControls[] = {
    {kShelfControl, ControlKind::kButton, "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 10, 50, 20},
    {kOtherShelfControl, ControlKind::kButton, "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 10, 40, 50, 20},
};

// A frameless page: its window rectangle is its client area, as a cabinet page's is in the sheet.
class CShelfHost : public CDialog
{
public:
    CShelfHost() : CDialog(Template()) {}
    static const DialogTemplate& Template()
    {
        static const DialogTemplate page{1,   "Shelves", "MS Sans Serif", 8, WS_POPUP | WS_VISIBLE,
                                         200, 120,       kShelfControls};
        return page;
    }
};

class ShelfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::resources::RegisterVelkResources();
        ASSERT_TRUE(host.Create());
        host.MoveWindow(0, 0, 400, 300);
    }
    void TearDown() override
    {
        shelves.clear();
        host.DestroyWindow();
        UnregisterResources("");
    }
    // A shelf takes its control's window with it: a fresh page for the next shelf on the same control.
    void Reopen()
    {
        shelves.clear();
        host.DestroyWindow();
        ASSERT_TRUE(host.Create());
        host.MoveWindow(0, 0, 400, 300);
    }

    // The shelf over control `id`, first sized to exactly width x height pixels at (20, 30).
    shelf& MakeShelf(int number, int slots, int orientation, int width, int height, UINT id = kShelfControl)
    {
        host.GetDlgItem(static_cast<int>(id))->MoveWindow(20, 30, width, height);
        shelves.push_back(std::make_unique<shelf>());
        shelves.back()->Initialize(id, &host, number, slots, orientation);
        return *shelves.back();
    }

    // The slot's window in the page's coordinates; empty when it has none.
    RECT SlotWindow(const shelf& s, int slot)
    {
        RECT rect{};
        cabinetRu* button = s.GetSlot(slot);
        if (button == nullptr || button->GetSafeHwnd() == nullptr)
            return rect;
        button->GetWindowRect(&rect);
        host.ScreenToClient(&rect);
        return rect;
    }

    CShelfHost host;
    std::vector<std::unique_ptr<shelf>> shelves;
};

std::vector<int> Extents(const shelf& s, int orientation)
{
    std::vector<int> sizes;
    for (int i = 1; i <= s.GetNoOfSlots(); ++i)
    {
        const RECT& r = s.GetSlot(i)->GetSlotRect();
        sizes.push_back(orientation == 1 ? r.bottom - r.top : r.right - r.left);
    }
    return sizes;
}

TEST_F(ShelfTest, SlotsShareTheShelfWithTheRemainderOnTheFirstSlots)
{
    struct Case
    {
        int orientation, width, height, slots;
        std::vector<int> sizes;
    };
    const Case cases[] = {
        {0, 100, 20, 3, {34, 33, 33}},
        {1, 20, 50, 4, {13, 13, 12, 12}},
        {0, 90, 20, 3, {30, 30, 30}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.orientation);
        shelf& s = MakeShelf(0, c.slots, c.orientation, c.width, c.height);
        EXPECT_EQ(s.GetNoOfSlots(), c.slots);
        EXPECT_EQ(Extents(s, c.orientation), c.sizes);
        // The slots follow one another from the shelf's first edge and span its other extent.
        const RECT& shelfRect = s.GetShelfRect();
        EXPECT_EQ(shelfRect.right - shelfRect.left, c.width);
        int edge = c.orientation == 1 ? shelfRect.top : shelfRect.left;
        for (int i = 1; i <= c.slots; ++i)
        {
            const RECT& r = s.GetSlot(i)->GetSlotRect();
            EXPECT_EQ(c.orientation == 1 ? r.top : r.left, edge);
            EXPECT_EQ(c.orientation == 1 ? r.right - r.left : r.bottom - r.top,
                      c.orientation == 1 ? c.width : c.height);
            edge += c.sizes[static_cast<size_t>(i - 1)];
        }
        EXPECT_EQ(edge, c.orientation == 1 ? shelfRect.bottom : shelfRect.right);
        // No slot has a window before it is placed or completed.
        EXPECT_EQ(s.GetSlot(1)->GetSafeHwnd(), nullptr);
        EXPECT_EQ(s.GetSlot(0), nullptr);
        EXPECT_EQ(s.GetSlot(c.slots + 1), nullptr);
        Reopen();
    }
}

TEST_F(ShelfTest, OtherOrientationsGiveEverySlotTheWholeShelfAndNoSlotCountNoSlots)
{
    shelf& odd = MakeShelf(0, 2, 5, 60, 20);
    ASSERT_EQ(odd.GetNoOfSlots(), 2);
    for (int i = 1; i <= 2; ++i)
    {
        const RECT& r = odd.GetSlot(i)->GetSlotRect();
        EXPECT_EQ(r.left, odd.GetShelfRect().left);
        EXPECT_EQ(r.right, odd.GetShelfRect().right);
        EXPECT_EQ(r.bottom, odd.GetShelfRect().bottom);
    }
    shelf& none = MakeShelf(1, 0, 0, 60, 20, kOtherShelfControl);
    EXPECT_EQ(none.GetSlot(1), nullptr);
    EXPECT_TRUE(none.IsSlotRangeOccupied(1, 1));
    none.CreateEmptySlots();
    EXPECT_EQ(none.GetShelfId(), 1);
}

TEST_F(ShelfTest, AUnitOverARunWidensItsFirstSlotAndTheRestGetEmptyButtons)
{
    shelf& s = MakeShelf(0, 4, 0, 100, 40);
    s.InsertRU(3, 2, nullptr, "TRU", btfVertical);
    cabinetRu* third = s.GetSlot(3);
    ASSERT_NE(third->GetSafeHwnd(), nullptr);
    EXPECT_EQ(third->GetSpan(), 2);
    EXPECT_EQ(third->GetText(), "TRU");
    EXPECT_EQ(third->GetTextFlag(), btfVertical);
    EXPECT_EQ(s.GetSlot(4)->GetSafeHwnd(), nullptr);
    // Slots 25, 25, 25, 25 from x 20: the run starts at 70 and is two slots wide.
    const RECT run = SlotWindow(s, 3);
    EXPECT_EQ(run.left, 70);
    EXPECT_EQ(run.top, 30);
    EXPECT_EQ(run.right, 120);
    EXPECT_EQ(run.bottom, 70);

    // Slot 4 is taken: nothing more goes there.
    EXPECT_TRUE(s.IsSlotRangeOccupied(4, 1));
    s.InsertRU(4, 1, nullptr, "PSU", btfUnchanged);
    EXPECT_EQ(s.GetSlot(4)->GetSafeHwnd(), nullptr);

    s.CreateEmptySlots();
    for (int slot : {1, 2})
    {
        SCOPED_TRACE(slot);
        const RECT r = SlotWindow(s, slot);
        EXPECT_EQ(r.left, 20 + 25 * (slot - 1));
        EXPECT_EQ(r.right - r.left, 25);
        EXPECT_EQ(s.GetSlot(slot)->GetText(), "");
        EXPECT_EQ(s.GetSlot(slot)->GetButtonState(), CViewObjectButton::kNoObject);
    }
    EXPECT_EQ(s.GetSlot(4)->GetSafeHwnd(), nullptr);
    // The run is still two slots wide: completing the shelf does not touch placed units.
    EXPECT_EQ(SlotWindow(s, 3).right, 120);
}

TEST_F(ShelfTest, RunsThatLeaveTheShelfPlaceNothing)
{
    shelf& s = MakeShelf(0, 4, 0, 100, 40);
    struct Run
    {
        int first, length;
        bool occupied;
    };
    const Run runs[] = {{4, 2, true}, {5, 1, true}, {0, 1, true}, {1, 0, true}, {1, 4, false}, {4, 1, false}};
    for (const Run& run : runs)
    {
        SCOPED_TRACE(std::to_string(run.first) + "+" + std::to_string(run.length));
        EXPECT_EQ(s.IsSlotRangeOccupied(run.first, run.length), run.occupied);
        if (run.occupied)
            s.InsertRU(run.first, run.length, nullptr, "X", btfUnchanged);
    }
    for (int slot = 1; slot <= 4; ++slot)
    {
        EXPECT_EQ(s.GetSlot(slot)->GetSafeHwnd(), nullptr);
        EXPECT_FALSE(s.GetSlot(slot)->IsOccupied());
    }
}

TEST_F(ShelfTest, SlotIdsAreUniqueWithinThePageAndMapBack)
{
    // Two shelves of a page with many slots: no id twice, none that OK, Cancel or a template uses.
    shelf& first = MakeShelf(0, 110, 0, 330, 20);
    shelf& second = MakeShelf(1, 110, 1, 20, 330, kOtherShelfControl);
    std::set<UINT> ids;
    for (const shelf* s : {&first, &second})
        for (int slot = 1; slot <= s->GetNoOfSlots(); ++slot)
        {
            const UINT id = s->GetSlot(slot)->GetId();
            EXPECT_TRUE(ids.insert(id).second) << id;
            EXPECT_GE(id, shelf::kFirstSlotId);
            EXPECT_EQ(s->FindSlot(id), s->GetSlot(slot));
        }
    EXPECT_EQ(ids.size(), 220U);
    EXPECT_EQ(first.FindSlot(second.GetSlot(1)->GetId()), nullptr);
    for (UINT taken : {1U, 2U, 8369U, 0U})
        EXPECT_EQ(first.FindSlot(taken), nullptr);

    // A slot's window carries its id: the page maps its notification back to the slot.
    first.CreateEmptySlots();
    CWnd* window = host.GetDlgItem(static_cast<int>(first.GetSlot(102)->GetId()));
    EXPECT_EQ(window, first.GetSlot(102));
}

TEST(CabinetBase, InsertNewLinesPutsALineFeedBehindEveryCharacter)
{
    const std::pair<const char*, const char*> cases[] = {{"PSU", "P\nS\nU\n"}, {"", ""}, {"C+", "C\n+\n"}};
    for (const auto& [in, out] : cases)
    {
        CString text(in);
        CCabinetBaseView::InsertNewLines(text);
        EXPECT_EQ(text, out);
    }
    CString psu("PSU");
    CCabinetBaseView::InsertNewLines(psu);
    EXPECT_EQ(psu.GetLength(), 6);
}

} // namespace

namespace
{

class CabinetBaseTest : public views_test::ViewsTest
{
};

TEST_F(CabinetBaseTest, UnitsOfTheCabinetComeExpectedFirstThenPreparedAndThePageIsEnabledWithAnIdb)
{
    CCabinetBaseView page(8002);
    EXPECT_EQ(page.GetPageKind(), CBaseView::kCabinetPage);
    const int before = manager->GetVelk_State();
    EXPECT_FALSE(page.IsViewEnable()) << before;

    HoldObjects(2, {{7, 0, 'E'}, {1, 4, 'P'}, {1, 1, 'E'}, {1, 2, 'E'}, {1, 0, 'E'}, {2, 0, 'E'}});
    ASSERT_EQ(manager->GetVelk_State(), 2);
    EXPECT_TRUE(page.IsViewEnable());
    Place(FuncType(1), 2, 1, 0, 0, 14);

    // TRU 2 stands in cabinet 1, the others in cabinet 0; the array is appended to, not cleared.
    CArray<unsigned int, unsigned int> trus;
    trus.Add(99);
    page.GetRUsInCabinet(trus, 0, FuncType(1));
    std::vector<unsigned int> got;
    for (INT_PTR i = 0; i < trus.GetSize(); ++i)
        got.push_back(trus[i]);
    EXPECT_EQ(got, (std::vector<unsigned int>{99, 1, 0, 4}));

    CArray<unsigned int, unsigned int> elsewhere;
    page.GetRUsInCabinet(elsewhere, 1, FuncType(1));
    ASSERT_EQ(elsewhere.GetSize(), 1);
    EXPECT_EQ(elsewhere[0], 2U);
}

} // namespace
