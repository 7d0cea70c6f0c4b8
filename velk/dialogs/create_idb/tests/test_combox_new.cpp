// The Create-IDB dialogs' drop-down list as it looks: readable when disabled, the selection in the
// highlight colours, a focus rectangle only on an empty box, the text centred on the font.
#include "velk/dialogs/create_idb/combox_new.h"

#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>

namespace
{

using namespace velk::ui;

constexpr UINT kDialogId = 6990;
constexpr int kBox = 6991;
const DialogControl kControls[] = {
    {kBox, ControlKind::kComboBox, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x213, 4, 4, 100, 60},
};
const DialogTemplate kTemplate = {kDialogId, "Box", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION,
                                  140,       60,    kControls};

class CBoxDialog : public CDialog
{
public:
    CBoxDialog() : CDialog(kTemplate) {}
    CComboxNew box;

protected:
    BOOL OnInitDialog() override
    {
        box.SubclassDlgItem(kBox, this);
        return CDialog::OnInitDialog();
    }
};

QColor Sys(int index)
{
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// How many pixels of a picture's part have the colour.
int Count(const QImage& picture, const QRect& part, const QColor& colour)
{
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            n += picture.pixelColor(x, y) == colour;
    return n;
}

// Text pixels, smoothed at their edges: dark ones (near black) or light ones (near white).
int CountText(const QImage& picture, const QRect& part, bool light)
{
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
        {
            const int v = picture.pixelColor(x, y).value();
            n += light ? v > 230 : v < 60;
        }
    return n;
}

class ComboxNew : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create());
        dialog.ShowWindow(SW_SHOW);
        combo = qobject_cast<QComboBox*>(dialog.box.GetWidget());
        ASSERT_NE(combo, nullptr);
    }
    // The closed box's entry part, inside the frame.
    QRect Field() const
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                              combo);
    }

    CBoxDialog dialog;
    QComboBox* combo = nullptr;
};

TEST_F(ComboxNew, DisabledSingleEntryStaysBlackOnTheButtonFace)
{
    dialog.box.AddString("Integrated");
    dialog.box.SetCurSel(0);
    dialog.box.EnableWindow(FALSE);
    const QImage closed = combo->grab().toImage();
    const QRect field = Field();
    EXPECT_GT(Count(closed, field, Sys(COLOR_BTNFACE)), field.width() * field.height() / 2);
    EXPECT_GT(CountText(closed, field, false), 10) << "the text is black, not greyed";
    EXPECT_EQ(Count(closed, field, Sys(COLOR_GRAYTEXT)), 0);
}

TEST_F(ComboxNew, SelectedEntryIsWhiteOnTheHighlightAndNoEntryHasAFocusRectangle)
{
    for (const char* text : {"No Qorv", "Moqa", "Other"})
        dialog.box.AddString(text);
    dialog.box.SetCurSel(1);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    const QImage open = view->viewport()->grab().toImage();
    const QRect first = view->visualRect(view->model()->index(0, 0));
    const QRect chosen = view->visualRect(view->model()->index(1, 0));
    combo->hidePopup();
    EXPECT_GT(Count(open, chosen, Sys(COLOR_HIGHLIGHT)), chosen.width() * chosen.height() / 2);
    EXPECT_GT(CountText(open, chosen, true), 10);
    EXPECT_EQ(Count(open, first, Sys(COLOR_HIGHLIGHT)), 0);
    EXPECT_GT(CountText(open, first, false), 10);
    // An entry's corner is never dotted.
    EXPECT_NE(open.pixelColor(first.topLeft()), QColor(0, 0, 0));
}

TEST_F(ComboxNew, EmptyBoxWithTheFocusShowsOnlyTheFocusRectangle)
{
    dialog.box.SetCurSel(-1);
    QApplication::setActiveWindow(dialog.GetWidget());
    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    const QImage focused = combo->grab().toImage();
    const QRect field = Field();
    // The dotted rectangle runs along the field's edge; its inside stays empty.
    EXPECT_GT(Count(focused, QRect(field.left(), field.top(), field.width(), 1), QColor(0, 0, 0)), 3);
    EXPECT_EQ(Count(focused, field.adjusted(2, 2, -2, -2), QColor(0, 0, 0)), 0);
}

TEST(ComboxNewText, CentresOnTheFontAndMayStartAboveALowEntry)
{
    struct Row
    {
        RECT entry;
        int height;
        LONG top, bottom;
    };
    const Row rows[] = {
        {{0, 0, 50, 20}, 13, 3, 18},   // taller: 7 pixels spare, 3 above
        {{0, 10, 50, 30}, 13, 13, 28}, // lower down: the bottom is taken against the new top
        {{0, 0, 50, 10}, 13, -1, 11},  // lower than the font: starts above the entry
        {{0, 0, 50, 13}, 13, 0, 13},
    };
    for (const Row& row : rows)
    {
        const RECT text = CComboxNew::CentredText(row.entry, row.height);
        EXPECT_EQ(text.top, row.top) << row.entry.top << "-" << row.entry.bottom;
        EXPECT_EQ(text.bottom, row.bottom) << row.entry.top << "-" << row.entry.bottom;
        EXPECT_EQ(text.left, row.entry.left);
        EXPECT_EQ(text.right, row.entry.right);
    }
}

} // namespace
