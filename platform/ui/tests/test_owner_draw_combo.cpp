// The owner-drawn drop-down list asks its owner to paint the closed box and each entry of the open
// list; the owner's drawing is what shows.
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"
#include "ui_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <string>
#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::UiTest;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kDialogId = 450;
enum : int
{
    kList = 451,
    kSorted,
};

// Both boxes carry CBS_HASSTRINGS, so they keep their entries' text themselves and the owner only
// paints. kSorted differs by CBS_SORT and is used by the ordering test.
const DialogControl kControls[] = {
    {kList, ControlKind::kComboBox, "",
     kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP, 4, 4, 80, 60},
    {kSorted, ControlKind::kComboBox, "",
     kChild | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS | WS_TABSTOP, 4, 24, 80, 60},
};
const DialogTemplate kTemplate = {kDialogId, "Lists", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION,
                                  120,       60,      kControls};

// One paint request, copied field by field, so a test can still read it after the handler and its
// DRAWITEMSTRUCT are gone.
struct Asked
{
    int id;
    int item;
    UINT action;
    UINT state;
    CRect rect;
};

// Paints each entry a colour of its own: blue when selected, green otherwise; the focus alone in yellow.
class CPaintingDialog : public CDialog
{
public:
    CPaintingDialog() : CDialog(kTemplate) {}
    std::vector<Asked> asked;

protected:
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item) override
    {
        // itemID is unsigned, so an empty box's "no entry" arrives as 0xFFFFFFFF; the cast to int
        // turns it back into the -1 the tests compare with.
        asked.push_back(
            {id, static_cast<int>(item->itemID), item->itemAction, item->itemState, item->rcItem});
        CDC* dc = CDC::FromHandle(item->hDC);
        if (item->itemAction == ODA_FOCUS)
            dc->FillSolidRect(&item->rcItem, RGB(255, 255, 0));
        else
            dc->FillSolidRect(&item->rcItem,
                              (item->itemState & ODS_SELECTED) ? RGB(0, 0, 255) : RGB(0, 160, 0));
    }
};

class OwnerDrawCombo : public UiTest
{
protected:
    QComboBox* Box(CDialog& dialog, int id)
    {
        // GetDlgItem's result is used at once, so the id must belong to a created dialog. A widget
        // of another kind gives null.
        return qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
    }
};

TEST_F(OwnerDrawCombo, ClosedBoxAsksForTheChosenEntryOrNone)
{
    CPaintingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* list = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kList));
    ASSERT_NE(list, nullptr);
    QComboBox* box = Box(dialog, kList);

    // Drops requests made while the dialog was being created, so what follows comes from the grab
    // alone.
    dialog.asked.clear();
    // grab() renders the widget before it returns, even when it is not on screen, so this test
    // needs no ShowWindow.
    box->grab();
    ASSERT_FALSE(dialog.asked.empty());
    EXPECT_EQ(dialog.asked.back().id, kList);
    EXPECT_EQ(dialog.asked.back().item, -1) << "nothing chosen";
    EXPECT_EQ(dialog.asked.back().action, ODA_DRAWENTIRE);

    list->AddString("E1");
    list->SetCurSel(0);
    list->EnableWindow(FALSE);
    dialog.asked.clear();
    const QImage closed = box->grab().toImage();
    ASSERT_FALSE(dialog.asked.empty());
    const Asked drawn = dialog.asked.back();
    EXPECT_EQ(drawn.item, 0);
    EXPECT_EQ(drawn.action, ODA_DRAWENTIRE);
    // The mask leaves two bits to compare: disabled must be set and selected clear, while other
    // state bits may be anything.
    EXPECT_EQ(drawn.state & (ODS_DISABLED | ODS_SELECTED), ODS_DISABLED);
    // The pixel check below samples inside this rectangle, so an empty one would make that check
    // meaningless.
    EXPECT_FALSE(drawn.rect.IsRectEmpty());
    // The owner's green shows in the middle of the box, not the toolkit's own disabled look.
    EXPECT_EQ(closed.pixelColor(drawn.rect.left + 2, (drawn.rect.top + drawn.rect.bottom) / 2),
              QColor(0, 160, 0));
}

TEST_F(OwnerDrawCombo, OpenListAsksForEachEntryWithItsSelection)
{
    CPaintingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.ShowWindow(SW_SHOW);
    auto* list = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kList));
    for (const char* text : {"one", "two", "three"})
        list->AddString(text);
    list->SetCurSel(1);
    QComboBox* box = Box(dialog, kList);
    box->showPopup();
    // Cleared after the popup is up, so painting done while opening does not count. The list must
    // then ask for exactly 0, 1, 2, each once and in order.
    dialog.asked.clear();
    const QImage open = box->view()->viewport()->grab().toImage();
    std::vector<int> entries;
    int selected = -1;
    for (const Asked& a : dialog.asked)
    {
        entries.push_back(a.item);
        if (a.state & ODS_SELECTED)
            selected = a.item;
        EXPECT_EQ(a.rect.Height(), box->fontMetrics().height()) << "every entry as high as the font";
    }
    EXPECT_EQ(entries, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(selected, 1);
    // Each row is one font height h tall, so row 1 covers h to 2h - 1. At y = h + 2 the sample
    // lies two pixels into "two", the selected entry, hence blue.
    EXPECT_EQ(open.pixelColor(2, box->fontMetrics().height() + 2), QColor(0, 0, 255));
    box->hidePopup();
}

TEST_F(OwnerDrawCombo, SortedListOrdersWithoutRegardToCase)
{
    CPaintingDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* sorted = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kSorted));
    for (const char* text : {"beta", "Gamma", "alpha", "Beta2"})
        sorted->AddString(text);
    std::vector<std::string> order;
    for (int i = 0; i < sorted->GetCount(); ++i)
    {
        CString text;
        sorted->GetLBText(i, text);
        order.emplace_back(text.GetString());
    }
    // A plain byte comparison would put capitals first: Beta2, Gamma, alpha, beta. Without regard
    // to case, "beta" is a prefix of "Beta2" and so comes before it.
    EXPECT_EQ(order, (std::vector<std::string>{"alpha", "beta", "Beta2", "Gamma"}));
}

} // namespace
