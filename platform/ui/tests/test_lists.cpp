/*
 * Exercises the list, tree, tab and property sheet controls through a host dialog that is built
 * from templates declared in the code. The fixture registers those templates and two icons, a test
 * then creates the host, and the control pointers are fetched from it by id, so nothing can be
 * looked up before Create() has succeeded. The host copies incoming notifications into vectors.
 * Tests drive a control through its methods or simulated clicks and then compare the control's
 * state with what the host recorded. Where a control has no method for a thing, such as its size
 * or a header click, the test reaches for the Qt widget beneath it.
 */
#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/icons.h"
#include "platform/ui/input.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/tree_ctrl.h"
#include "ui_fixture.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::SolidPng;
using velk::ui::test::UiTest;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kHostId = 700;
constexpr UINT kPageA = 701;
constexpr UINT kPageB = 702;
constexpr UINT kPageC = 703;
constexpr UINT kIconA = 704;
constexpr UINT kIconB = 705;
// Unscoped with an int base, so the enumerators convert by themselves to control ids. They count
// on from 710: kOwnerList is 711, kTree 712 and kTabs 713, clear of the dialog and icon ids that
// end at 705.
enum : int
{
    kList = 710,
    kOwnerList,
    kTree,
    kTabs,
};

// The styles decide what the tests may expect. kList sorts on insertion, so its row numbers are
// not the order of insertion. kOwnerList has no sort style, so a row stays at the index it was
// inserted at, and the painting test relies on that to tell row 1 from row 0.
const DialogControl kHostControls[] = {
    {kList, ControlKind::kListView, "",
     kChild | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING | WS_BORDER, 4, 4, 180, 80},
    {kOwnerList, ControlKind::kListView, "",
     kChild | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER |
         WS_BORDER,
     190, 4, 120, 80},
    {kTree, ControlKind::kTreeView, "", kChild | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER,
     4, 90, 100, 80},
    {kTabs, ControlKind::kTabControl, "", kChild | TCS_MULTILINE, 110, 90, 90, 80},
};
// One control table serves the three page templates, so the pages differ just in id, caption and
// size.
const DialogControl kPageControls[] = {
    {800, ControlKind::kStatic, "page", kChild, 4, 4, 40, 8},
};
// The page captions matter: the sheet test expects "Cabinet 0" as a tab's text. The page sizes are
// mixed on purpose of coverage: kPageB is the widest at 140 and kPageC the tallest at 110, so no
// one page is the largest both ways.
const DialogTemplate kDialogs[] = {
    {kHostId, "Lists", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_THICKFRAME, 320, 220, kHostControls},
    {kPageA, "System", "MS Sans Serif", 8, WS_CHILD, 120, 100, kPageControls},
    {kPageB, "Cabinet 0", "MS Sans Serif", 8, WS_CHILD, 140, 90, kPageControls},
    {kPageC, "Object", "MS Sans Serif", 8, WS_CHILD, 100, 110, kPageControls},
};

// The list's owner draws each row in a colour by its state, and records what it was asked.
class CRowList : public CListCtrl
{
public:
    // Holds copies, because the structure passed to DrawItem is good just for that call. Bounds,
    // item number and state can be read afterwards, but the hDC inside a copy must not be drawn on
    // once painting is over.
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        drawn.push_back(*item);
        CDC* dc = CDC::FromHandle(item->hDC);
        // The two colours are far apart so that one pixel tells the state: navy (0, 0, 128) for a
        // selected row, white for the others. The painting test compares against this navy, so the
        // two must change together.
        dc->FillSolidRect(&item->rcItem,
                          (item->itemState & ODS_SELECTED) ? RGB(0, 0, 128) : RGB(255, 255, 255));
    }
};

// A dialog that keeps a record of what its controls tell it. The vectors grow for as long as the
// host lives, so a test clears the one it is about to compare, or looks just at its last entry.
class CHost : public CDialog
{
public:
    CHost() : CDialog(kHostId) {}
    // Bound to the kOwnerList control in OnInitDialog, so its methods make sense only after the
    // host has been created.
    CRowList rows;
    std::vector<NMHDR> notes;
    // Row index of each click or double click; -1 stands for a click that hit no row.
    std::vector<int> clickedItems;
    std::vector<int> clickedColumns;
    // Pairs of row index and new state bits, one for each LVN_ITEMCHANGED.
    std::vector<std::pair<int, UINT>> changed;
    // Whole structures and not just headers, so that the action, the handle and the item data of a
    // selection can be checked after the notification has returned.
    std::vector<NMTREEVIEW> selections;

protected:
    BOOL OnInitDialog() override
    {
        // The control's window does not exist in the constructor, so this is the place to bind it.
        // From here on the list's draw requests arrive at CRowList::DrawItem.
        rows.SubclassDlgItem(kOwnerList, this);
        return CDialog::OnInitDialog();
    }
    // Records first and then hands the notification to the base class, whose result is returned,
    // so recording does not change how a control is answered.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // List and tree notifications begin with an NMHDR, so this view of lParam holds for them
        // all. The larger structure may be read only after the code has been checked, which is why
        // each cast below sits behind a test of header->code.
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        notes.push_back(*header);
        if (header->code == NM_CLICK || header->code == NM_DBLCLK)
            clickedItems.push_back(reinterpret_cast<NMITEMACTIVATE*>(lParam)->iItem);
        if (header->code == LVN_COLUMNCLICK)
            clickedColumns.push_back(reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem);
        if (header->code == LVN_ITEMCHANGED)
        {
            auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
            changed.emplace_back(nm->iItem, nm->uNewState);
        }
        if (header->code == TVN_SELCHANGED)
            selections.push_back(*reinterpret_cast<NMTREEVIEW*>(lParam));
        return CDialog::OnNotify(wParam, lParam, result);
    }
};

// Makes the templates and icons known before a test body runs. A test that creates a CHost or
// loads kIconA depends on this having happened.
class Lists : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Solid 16 by 16 pictures, green for kIconA and red for kIconB, the same size as the image
        // list that takes them.
        m_pngs = {SolidPng(QColor(0, 160, 0), 16), SolidPng(QColor(200, 0, 0), 16)};
        // The picture bytes and the rows naming them are members and not locals, so they last
        // through the test body and not just through SetUp.
        m_binaries = {{ResourceType::kIcon, kIconA, m_pngs[0]}, {ResourceType::kIcon, kIconB, m_pngs[1]}};
        Register({"", kDialogs, {}, m_binaries});
    }
    std::vector<std::vector<unsigned char>> m_pngs;
    std::vector<BinaryResource> m_binaries;
};

// Reads one column from the top row down. The result is in display order, so comparing it with a
// literal checks the sorting as well as the texts.
std::vector<CString> Column(CListCtrl& list, int column)
{
    std::vector<CString> out;
    for (int i = 0; i < list.GetItemCount(); ++i)
        out.push_back(list.GetItemText(i, column));
    return out;
}

TEST_F(Lists, ReportListSortsOnInsertionKeepsDataAndStatesAndTellsItsParent)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    // The cast doubles as a check: it gives null if the id is absent or the template produced
    // another class of control, and the assertion then stops the test before the pointer is used.
    auto* list = dynamic_cast<CListCtrl*>(host.GetDlgItem(kList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->InsertColumn(0, "Name", LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(list->InsertColumn(1, "Type", LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list->InsertColumn(2, "Present", LVCFMT_LEFT, 60), 2);
    // The mask asks for the width alone. cx starts at 0, so the 60 expected below must have been
    // written by GetColumn.
    LVCOLUMN column{LVCF_WIDTH, 0, 0, nullptr, 0, 0};
    EXPECT_TRUE(list->GetColumn(1, &column));
    EXPECT_EQ(column.cx, 60);
    EXPECT_FALSE(list->GetColumn(3, &column)) << "past the last column";

    // Just the addresses are used. Three distinct pointers serve as row data and show whether the
    // data travels with its row during sorting.
    int objects[3] = {};
    const char* names[] = {"TRU 1", "dxu 0", "CDU 2"};
    for (int i = 0; i < 3; ++i)
    {
        // Position 99 is no more than a request here, since the sorted list picks the place and
        // returns it. "TRU 1" goes to 0, then "dxu 0" goes to 0 before it, then "CDU 2" goes to 0
        // again. The cell text and the data must use the returned index, or they would land on
        // another row.
        const int at = list->InsertItem(99, names[i]);
        list->SetItemText(at, 1, "RU");
        list->SetItemData(at, reinterpret_cast<DWORD_PTR>(&objects[i]));
    }
    EXPECT_EQ(Column(*list, 0), (std::vector<CString>{"CDU 2", "dxu 0", "TRU 1"}))
        << "sorted without regard to case";
    // Row 1 is "dxu 0", the second one inserted, so it must still carry the second address
    // although a later insertion pushed it down.
    EXPECT_EQ(list->GetItemData(1), reinterpret_cast<DWORD_PTR>(&objects[1]));
    // Four bytes hold three characters and the terminator, so "TRU 1" has to come back as "TRU"
    // and not run past the end.
    char buffer[4];
    LVITEM item{LVIF_TEXT | LVIF_PARAM, 2, 0, 0, 0, buffer, sizeof buffer, 0, 0};
    ASSERT_TRUE(list->GetItem(&item));
    EXPECT_STREQ(buffer, "TRU") << "cut to the buffer";
    EXPECT_EQ(item.lParam, reinterpret_cast<LPARAM>(&objects[0]));

    // Drops what the insertions may have caused, so that the last entry below comes from
    // SetItemState.
    host.changed.clear();
    // The first argument gives the bits and the second says which of them to touch; both are
    // needed to set selection and focus.
    list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(list->GetItemState(1, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    // Starting from -1 makes the search begin with row 0.
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 1);
    ASSERT_FALSE(host.changed.empty());
    EXPECT_EQ(host.changed.back().first, 1);
    EXPECT_TRUE(host.changed.back().second & LVIS_SELECTED);
    // Row 1 is still selected at this point. Under LVS_SINGLESEL the new selection has to replace
    // it, so the count stays at 1.
    list->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list->GetSelectedCount(), 1) << "single selection";

    // A click below the rows leaves nothing selected and tells item -1.
    RECT last;
    // Row 2 is the last of three, so a point ten pixels below its bottom edge is in the empty part
    // of the list.
    list->GetItemRect(2, &last, LVIR_BOUNDS);
    host.clickedItems.clear();
    SimulateClick(*list, CPoint(20, last.bottom + 10));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), -1);
    EXPECT_EQ(host.clickedItems, (std::vector<int>{-1}));
    SimulateClick(*list, CPoint(20, (last.top + last.bottom) / 2));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(host.clickedItems.back(), 2);

    auto* tree = qobject_cast<QTreeWidget*>(list->GetWidget());
    // Emits the header's signal directly in place of a mouse event. This covers the way from the
    // signal to LVN_COLUMNCLICK, where section 1 must arrive as iSubItem 1, but not the hit test
    // inside the header.
    tree->header()->sectionClicked(1);
    EXPECT_EQ(host.clickedColumns, (std::vector<int>{1}));
    RECT header;
    list->GetItemRect(0, &header, LVIR_BOUNDS);
    // One pixel of slack is allowed where the header and the first row meet.
    EXPECT_GE(header.top, tree->header()->height() - 1) << "client coordinates start above the header";
}

TEST_F(Lists, OwnerDrawnRowsAreAskedWithTheirBoundsAndState)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    host.rows.InsertColumn(0, "Cabinet", LVCFMT_LEFT, 60);
    host.rows.InsertColumn(1, "Type", LVCFMT_LEFT, 50);
    host.rows.InsertItem(0, "Cabinet 0");
    host.rows.InsertItem(1, "Cabinet 1");
    // Must come before the picture is taken. The loop below checks each recorded draw, so a row 1
    // painted while unselected would fail it.
    host.rows.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // Taking the picture makes the rows paint, which fills `drawn` through CRowList::DrawItem. The
    // size is checked with "at least" because a row may be painted more than once.
    const QImage picture = host.rows.Grab();
    ASSERT_GE(host.rows.drawn.size(), 2u);
    for (const DRAWITEMSTRUCT& item : host.rows.drawn)
    {
        RECT bounds;
        host.rows.GetItemRect(static_cast<int>(item.itemID), &bounds, LVIR_BOUNDS);
        EXPECT_EQ(CRect(item.rcItem), CRect(bounds)) << item.itemID;
        EXPECT_EQ(item.CtlType, static_cast<UINT>(ODT_LISTVIEW));
        EXPECT_EQ((item.itemState & ODS_SELECTED) != 0, item.itemID == 1) << item.itemID;
    }
    RECT second;
    host.rows.GetItemRect(1, &second, LVIR_BOUNDS);
    // GetItemRect counts from the client area, while the picture includes the widget's border, so
    // the corner of the contents is added. An x of 30 is halfway across the 60 wide first column.
    const QPoint inside =
        QPoint(30, (second.top + second.bottom) / 2) + host.rows.GetWidget()->contentsRect().topLeft();
    EXPECT_EQ(picture.pixelColor(inside), QColor(0, 0, 128)) << "the owner's pixels, where the row is";
}

TEST_F(Lists, TreeKeepsHandlesDataImagesAndSortedSiblings)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    auto* tree = dynamic_cast<CTreeCtrl*>(host.GetDlgItem(kTree));
    ASSERT_NE(tree, nullptr);
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 50, 50));
    const HICON first = LoadImage(nullptr, MAKEINTRESOURCE(kIconA), IMAGE_ICON, 16, 16, 0);
    const HICON second = LoadImage(nullptr, MAKEINTRESOURCE(kIconB), IMAGE_ICON, 16, 16, 0);
    EXPECT_EQ(images.Add(first), 0);
    EXPECT_EQ(images.Add(second), 1);
    // The return value is the list that was set before, so null here means there was none.
    EXPECT_EQ(tree->SetImageList(&images, TVSIL_NORMAL), nullptr);
    // A bitmap's pixels of the mask colour are transparent until the list has a background colour.
    QImage masked(16, 16, QImage::Format_RGB32);
    masked.fill(QColor(255, 0, 255));
    // A single pixel of another colour shows that just the mask colour is treated as transparent:
    // (3, 3) must stay navy while (0, 0) changes with the background.
    masked.setPixel(3, 3, qRgb(0, 0, 128));
    CBitmap strip;
    ASSERT_TRUE(strip.CreateFromImage(masked));
    CImageList pictures;
    ASSERT_TRUE(pictures.Create(16, 16, ILC_COLOR24 | ILC_MASK, 2, 2));
    ASSERT_EQ(pictures.Add(&strip, RGB(255, 0, 255)), 0);
    EXPECT_EQ(pictures.GetImage(0).pixelColor(0, 0).alpha(), 0);
    // Returns the former background. CLR_NONE is the state in which masked pixels stay
    // transparent; after the call the same pixel comes out in the window colour, expected to be
    // white.
    EXPECT_EQ(pictures.SetBkColor(GetSysColor(COLOR_WINDOW)), CLR_NONE);
    EXPECT_EQ(pictures.GetImage(0).pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(pictures.GetImage(0).pixelColor(3, 3), QColor(0, 0, 128));

    const HTREEITEM root = tree->InsertItem("Objects", 0, 1);
    // The three names tell the two ways of sorting apart. Without regard to case the order is
    // Misc, mo, RU; by character code it would be Misc, RU, mo, because capitals come before small
    // letters.
    const HTREEITEM misc = tree->InsertItem("Misc", 0, 1, root, TVI_SORT);
    const HTREEITEM ru = tree->InsertItem("RU", 0, 1, root, TVI_SORT);
    const HTREEITEM mo = tree->InsertItem("mo", 0, 1, root, TVI_SORT);
    const HTREEITEM active = tree->InsertItem("Active", 0, 1, ru);
    int data = 0;
    tree->SetItemData(active, reinterpret_cast<DWORD_PTR>(&data));
    EXPECT_EQ(tree->GetChildItem(root), misc);
    EXPECT_EQ(tree->GetNextSiblingItem(misc), mo) << "sorted without regard to case";
    EXPECT_EQ(tree->GetNextSiblingItem(mo), ru);
    EXPECT_EQ(tree->GetParentItem(active), ru);
    EXPECT_EQ(tree->GetItemText(mo), "mo");
    // Counts the items at every depth: Objects, its three children and Active below RU.
    EXPECT_EQ(tree->GetCount(), 5u);
    int image = -1;
    int selectedImage = -1;
    ASSERT_TRUE(tree->GetItemImage(active, image, selectedImage));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selectedImage, 1);
    EXPECT_EQ(tree->GetSelectedItem(), nullptr) << "nothing selected until someone selects";
    // Bold labels: set on insertion or later, and read back through the state mask.
    const HTREEITEM bold =
        tree->InsertItem(TVIF_TEXT | TVIF_STATE, "Bold", 0, 0, TVIS_BOLD, TVIS_BOLD, 0, root, TVI_LAST);
    EXPECT_EQ(tree->GetItemState(bold, TVIS_BOLD), TVIS_BOLD);
    // The second argument limits which bits are reported, so a mask of 0 gives 0 even for a bold
    // item.
    EXPECT_EQ(tree->GetItemState(bold, 0), 0u);
    EXPECT_EQ(tree->GetItemState(mo, TVIS_BOLD), 0u);
    EXPECT_TRUE(tree->SetItemState(mo, TVIS_BOLD, TVIS_BOLD));
    EXPECT_EQ(tree->GetItemState(mo, TVIS_BOLD), TVIS_BOLD);
    // A state of 0 with the bold bit in the mask clears that bit; the mask says what may change
    // and the state what it becomes.
    EXPECT_TRUE(tree->SetItemState(mo, 0, TVIS_BOLD));
    EXPECT_EQ(tree->GetItemState(mo, TVIS_BOLD), 0u);
    // Takes the extra item out again, so the tree is back to five items for the count at the end.
    EXPECT_TRUE(tree->DeleteItem(bold));

    host.selections.clear();
    EXPECT_TRUE(tree->Expand(root, TVE_EXPAND));
    EXPECT_TRUE(tree->SelectItem(active));
    EXPECT_EQ(tree->GetSelectedItem(), active);
    ASSERT_FALSE(host.selections.empty());
    // The action tells how a selection came about. One made by the program is neither mouse nor
    // keyboard, hence TVC_UNKNOWN.
    EXPECT_EQ(host.selections.back().action, static_cast<UINT>(TVC_UNKNOWN));
    EXPECT_EQ(host.selections.back().itemNew.hItem, active);
    EXPECT_EQ(host.selections.back().itemNew.lParam, reinterpret_cast<LPARAM>(&data));

    EXPECT_TRUE(tree->DeleteItem(ru));
    EXPECT_EQ(tree->GetItemText(active), "") << "its children go with it; the handle leads nowhere";
    EXPECT_FALSE(tree->SetItemText(active, "x"));
    // Five items less RU and its child Active leaves Objects, Misc and mo.
    EXPECT_EQ(tree->GetCount(), 3u);
    // The icons were loaded without LR_SHARED, so they belong to the test, which destroys them
    // once the image list has been used.
    DestroyIcon(first);
    DestroyIcon(second);
}

// A page that counts how often it is initialised and activated, which lets the sheet test tell
// creating a page from merely showing it.
class CPage : public CPropertyPage
{
public:
    explicit CPage(UINT id) : CPropertyPage(id) {}
    int inits = 0;
    int activations = 0;
    bool keep = false; // as a page whose data is refused

protected:
    // FALSE refuses to let the page go. The base class is asked only when the page does not
    // refuse.
    BOOL OnKillActive() override { return keep ? FALSE : CPropertyPage::OnKillActive(); }
    BOOL OnInitDialog() override
    {
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnSetActive() override
    {
        ++activations;
        return CPropertyPage::OnSetActive();
    }
};

class CRecordingSheet : public CPropertySheet
{
public:
    std::vector<int> activeAtChange;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // The index is read before the base class handles the notification, so the record shows
        // what the sheet already reports at that moment and not what it reports afterwards.
        if (reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE)
            activeAtChange.push_back(GetActiveIndex());
        return CPropertySheet::OnNotify(wParam, lParam, result);
    }
};

// One level sorted by text without regard to case, equal texts kept in order; the items below move
// with their parents unsorted, and the open item and the selection stay.
TEST_F(Lists, TreeSortsTheChildrenOfOneItem)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    auto* tree = dynamic_cast<CTreeCtrl*>(host.GetDlgItem(kTree));
    ASSERT_NE(tree, nullptr);
    const HTREEITEM root = tree->InsertItem("Monitors");
    const HTREEITEM beta = tree->InsertItem("beta", root);
    // "Alpha" and "alpha" are equal when case is ignored, so their order after sorting shows
    // whether equal texts keep their places. "beta" was inserted ahead of both and has to move.
    const HTREEITEM first = tree->InsertItem("Alpha", root);
    const HTREEITEM second = tree->InsertItem("alpha", root);
    // The children go in as z and then y, the wrong way round, so a sort that went deeper than one
    // level would be noticed.
    const HTREEITEM z = tree->InsertItem("z", beta);
    const HTREEITEM y = tree->InsertItem("y", beta);
    tree->Expand(root, TVE_EXPAND);
    tree->Expand(beta, TVE_EXPAND);
    tree->SelectItem(y);
    ASSERT_TRUE(tree->SortChildren(root));
    std::vector<HTREEITEM> order;
    // Walks the sibling chain to its null end, which also shows that the links between the moved
    // items are whole.
    for (HTREEITEM item = tree->GetChildItem(root); item != nullptr; item = tree->GetNextSiblingItem(item))
        order.push_back(item);
    EXPECT_EQ(order, (std::vector<HTREEITEM>{first, second, beta}));
    EXPECT_EQ(tree->GetChildItem(beta), z) << "one level only";
    EXPECT_EQ(tree->GetNextSiblingItem(z), y);
    EXPECT_EQ(tree->GetSelectedItem(), y);
    auto* widget = qobject_cast<QTreeWidget*>(tree->GetWidget());
    // The current item is y, so its parent is beta: the item that was moved must still be open.
    EXPECT_TRUE(widget->currentItem()->parent()->isExpanded());
    EXPECT_TRUE(tree->SortChildren(TVI_ROOT));
}

TEST_F(Lists, SheetMakesPagesWhenFirstShownAndFollowsItsTabs)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    // The pages are declared before the sheet and so are destroyed after it; the sheet is given
    // their addresses and must not outlive them.
    CPage system(kPageA);
    CPage cabinet(kPageB);
    CPage object(kPageC);
    CRecordingSheet sheet;
    sheet.AddPage(&system);
    sheet.AddPage(&cabinet);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    // Added after Create() on purpose of the check below, which expects a third tab to appear on a
    // sheet that already has its window.
    sheet.AddPage(&object);
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetItemCount(), 3);
    EXPECT_EQ(tabs->GetItemText(1), "Cabinet 0") << "the template's caption";
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(system.inits, 1);
    EXPECT_EQ(cabinet.GetSafeHwnd(), nullptr) << "made when first shown";

    RECT tab;
    tabs->GetItemRect(2, &tab);
    SimulateClick(*tabs, CPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2));
    EXPECT_EQ(sheet.activeAtChange, (std::vector<int>{2})) << "the new index already, at TCN_SELCHANGE";
    EXPECT_EQ(sheet.GetActivePage(), &object);
    EXPECT_EQ(object.inits, 1);
    EXPECT_TRUE(object.IsWindowVisible());
    EXPECT_FALSE(system.IsWindowVisible());
    RECT placed;
    object.GetWindowRect(&placed);
    sheet.ScreenToClient(&placed);
    RECT display;
    tabs->GetWindowRect(&display);
    sheet.ScreenToClient(&display);
    // With FALSE the call turns the control's outer rectangle into the area left for a page. Both
    // rectangles are in the sheet's client coordinates by now, so they can be compared directly.
    tabs->AdjustRect(FALSE, &display);
    EXPECT_EQ(placed.left, display.left);
    EXPECT_EQ(placed.top, display.top);

    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(cabinet.inits, 1);
    EXPECT_EQ(cabinet.activations, 1);
    // Removes the page while it is the active one. The page object is a local and lives on, but
    // its window must be gone, as the null handle below shows.
    sheet.RemovePage(1);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(tabs->GetItemCount(), 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 0) << "the page before the removed active one";
    EXPECT_EQ(cabinet.GetSafeHwnd(), nullptr);

    // A page that refuses to be left keeps the sheet on it, whether the user or the program asks.
    system.keep = true;
    // After the removal tab 1 belongs to `object`, the page that was at index 2 before.
    tabs->GetItemRect(1, &tab);
    SimulateClick(*tabs, CPoint((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2));
    EXPECT_EQ(sheet.GetActivePage(), &system);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    // The one entry is from the first click on a tab. The refused click adds none, and neither did
    // the successful SetActivePage(1) earlier.
    EXPECT_EQ(sheet.activeAtChange.size(), 1u) << "no change told";
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_TRUE(system.IsWindowVisible());
    EXPECT_FALSE(object.IsWindowVisible());
}

TEST_F(Lists, TabsWrapIntoRowsWithTheSelectedRowNextToThePages)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    auto* tabs = dynamic_cast<CTabCtrl*>(host.GetDlgItem(kTabs));
    ASSERT_NE(tabs, nullptr);
    for (const char* name : {"System", "Cabinet 0", "Cabinet 1", "Radio", "Object"})
        tabs->InsertItem(tabs->GetItemCount(), name);
    // Wide enough for the five tabs in one row, which gives the height of a single row for the
    // sums below.
    tabs->GetWidget()->resize(400, 100);
    EXPECT_EQ(tabs->GetRowCount(), 1);
    RECT first;
    tabs->GetItemRect(0, &first);
    const int height = first.bottom - first.top;

    tabs->GetWidget()->resize(120, 100);
    const int rows = tabs->GetRowCount();
    ASSERT_GE(rows, 2);
    // Returns the previous selection, which was already tab 0.
    EXPECT_EQ(tabs->SetCurSel(0), 0);
    tabs->GetItemRect(0, &first);
    // Rows start 2 pixels from the top. With three rows of 20 the lowest one starts at 2 + 2 * 20
    // = 42.
    EXPECT_EQ(first.top, 2 + (rows - 1) * height) << "the selected tab's row is the lowest";
    tabs->SetCurSel(tabs->GetItemCount() - 1);
    RECT last;
    tabs->GetItemRect(tabs->GetItemCount() - 1, &last);
    EXPECT_EQ(last.top, 2 + (rows - 1) * height);
    tabs->GetItemRect(0, &first);
    EXPECT_LT(first.top, last.top) << "the first tab's row moved up with the selection";
    // Rows are stretched to the control's width.
    int widest = 0;
    for (int i = 0; i < tabs->GetItemCount(); ++i)
    {
        RECT r;
        tabs->GetItemRect(i, &r);
        widest = std::max<int>(widest, r.right);
    }
    // The same 2 pixel margin applies on the right, so the widest row ends at 118.
    EXPECT_EQ(widest, 120 - 2);
    RECT display{0, 0, 120, 100};
    tabs->AdjustRect(FALSE, &display);
    // The page area begins below the rows with 2 more pixels between: three rows of 20 would give
    // 2 + 60 + 2 = 64.
    EXPECT_EQ(display.top, 2 + rows * height + 2);
}

TEST_F(Lists, ATabsCaptionIsDrawnWhole)
{
    CHost host;
    ASSERT_TRUE(host.Create());
    auto* tabs = dynamic_cast<CTabCtrl*>(host.GetDlgItem(kTabs));
    ASSERT_NE(tabs, nullptr);
    tabs->InsertItem(0, "System");
    tabs->InsertItem(1, "Cabinet 0");
    QWidget* widget = tabs->GetWidget();
    widget->resize(400, 100);
    const QImage image = widget->grab().toImage();
    const int textWidth = QFontMetrics(widget->font()).horizontalAdvance("Cabinet 0");
    RECT tab;
    tabs->GetItemRect(1, &tab);
    // The columns of the tab that hold the caption's ink: as wide as the text, not cut at either side.
    const QRgb background = image.pixel(tab.left + 2, tab.top + (tab.bottom - tab.top) / 2);
    int first = -1, last = -1;
    for (int x = tab.left; x < tab.right; ++x)
    {
        // Counts the pixels in this column that are more than 60 grey levels darker than the
        // background, so that faint smoothing at the edge of a letter is not taken for ink.
        int dark = 0;
        for (int y = tab.top + 2; y < tab.bottom - 2; ++y)
            dark += qGray(image.pixel(x, y)) + 60 < qGray(background) ? 1 : 0;
        // A column dark almost from top to bottom is the tab's frame, not its caption.
        if (dark == 0 || dark >= tab.bottom - tab.top - 6)
            continue;
        if (first < 0)
            first = x;
        last = x;
    }
    ASSERT_GE(first, 0) << "no caption drawn";
    // The advance includes the blank space beside the outer letters, which leaves no ink, so the
    // measured width may fall short by up to 3 pixels.
    EXPECT_GE(last - first + 1, textWidth - 3) << "caption cut: ink " << first << ".." << last;
}

} // namespace
