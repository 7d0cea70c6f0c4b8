/*
 * Builds dialogs from in-memory templates and checks that the control classes keep their Windows
 * behaviour over the Qt widgets below them. The Controls fixture registers the dialog templates
 * and two bitmaps before a test body runs, so a dialog object needs only its template id. A test
 * then reaches a control by GetDlgItem or SubclassDlgItem, acts on it through the class or
 * directly through its Qt widget, and reads the result back. CControlsDialog records the
 * notifications that reach the parent, so tests clear that record just before the step they
 * measure. The tests of pictures made in code stand outside the fixture, register their own tables
 * and unregister them at the end.
 */
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/input.h"
#include "platform/ui/internal/resource_picture.h"
#include "platform/ui/resources.h"
#include "platform/ui/text_1252.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <set>
#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::SamplesOf;
using velk::ui::test::SolidPng;
using velk::ui::test::UiTest;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr UINT kDialogId = 400;
// The kPicture row of kControls names this bitmap by its number written as text, "401", so the two
// must change together.
constexpr UINT kBitmapId = 401;
constexpr UINT kOtherBitmapId = 402;
// Numbered on from 410, so kRevision is 424 and the range ends short of the radio buttons' 430. A
// new entry in the middle renumbers those after it, which does no harm as long as the names are
// used.
enum : int
{
    kOwnerDraw = 410,
    kGroup,
    kCheck,
    kList,
    kSortedList,
    kDropList,
    kDropDown,
    kProgress,
    kNotes,
    kNumber,
    kPicture,
    kFrame,
    kLine,
    kTgInstance,
    kRevision,
};

// Positions and sizes are dialog units, not pixels: a height of 63 comes to 63 * 13 / 8 = 102
// pixels, as the combo box test reckons it. For the two combo boxes the height covers the dropped
// list as well. The colour test's sample rectangles are taken from these numbers, so moving a
// control here means moving its sample there and renewing the golden image.
const DialogControl kControls[] = {
    {kOwnerDraw, ControlKind::kButton, "", kChild | BS_OWNERDRAW, 4, 4, 40, 20},
    {kGroup, ControlKind::kButton, "Serial Communication", kChild | BS_GROUPBOX, 50, 4, 100, 40},
    {kCheck, ControlKind::kButton, "Enable trace", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 56, 16, 80, 10},
    {kList, ControlKind::kListBox, "", kChild | LBS_NOTIFY | WS_VSCROLL | WS_BORDER, 4, 50, 60, 40},
    {kSortedList, ControlKind::kListBox, "", kChild | LBS_SORT | LBS_EXTENDEDSEL | WS_BORDER, 70, 50, 60, 40},
    {kDropList, ControlKind::kComboBox, "", kChild | CBS_DROPDOWNLIST | WS_VSCROLL, 140, 50, 60, 63},
    {kDropDown, ControlKind::kComboBox, "", kChild | CBS_DROPDOWN, 140, 70, 60, 37},
    {kProgress, ControlKind::kProgress, "", kChild, 4, 96, 134, 11},
    {kNotes, ControlKind::kEdit, "", kChild | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER, 4, 112,
     120, 40},
    {kNumber, ControlKind::kEdit, "", kChild | ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER, 130, 112, 40, 12},
    {kPicture, ControlKind::kBitmap, "401", kChild | SS_BITMAP, 176, 112, 10, 10},
    {kFrame, ControlKind::kStatic, "", kChild | SS_BLACKFRAME, 200, 4, 20, 20},
    {kLine, ControlKind::kStatic, "", kChild | SS_ETCHEDHORZ, 200, 30, 20, 2},
    {kTgInstance, ControlKind::kEdit, "", kChild | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER, 130,
     130, 47, 14},
    {kRevision, ControlKind::kStatic, "Velk Revision R1", kChild | SS_LEFT, 4, 158, 120, 9},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON, 180, 140, 40, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild, 180, 156, 40, 14},
};
constexpr UINT kRadioDialogId = 403;
// The five ids must stay consecutive and in the order of the buttons: the radio test walks from
// kSerial to kCurrentIdb by adding one.
enum : int
{
    kSerial = 430,
    kPcm,
    kTcpIp,
    kPreviousIdb,
    kCurrentIdb,
};
constexpr DWORD kRadio = kChild | BS_AUTORADIOBUTTON;
// WS_GROUP marks where a group starts, and a group runs up to the next control that has it.
// Serial, PCM and TCP/IP are therefore indices 0 to 2 of the first group, and the two IDB buttons
// are 0 and 1 of the second. The WS_GROUP on OK closes the second group.
const DialogControl kRadioControls[] = {
    {kSerial, ControlKind::kButton, "Serial", kRadio | WS_GROUP | WS_TABSTOP, 4, 4, 60, 10},
    {kPcm, ControlKind::kButton, "PCM", kRadio, 4, 16, 60, 10},
    {kTcpIp, ControlKind::kButton, "TCP/IP", kRadio, 4, 28, 60, 10},
    {kPreviousIdb, ControlKind::kButton, "Previously Created IDB", kRadio | WS_GROUP | WS_TABSTOP, 70, 4, 90,
     10},
    {kCurrentIdb, ControlKind::kButton, "Current IDB", kRadio, 70, 16, 90, 10},
    {IDOK, ControlKind::kButton, "OK", kChild | WS_GROUP | BS_DEFPUSHBUTTON, 120, 40, 40, 14},
};
constexpr UINT kCapitalsDialogId = 404;
enum : int
{
    kCapitalLine = 440,
    kCapitalNotes,
};
// One single-line and one multi-line edit, because they stand on different Qt widgets, QLineEdit
// and QPlainTextEdit, and the capitals have to work in both.
const DialogControl kCapitalsControls[] = {
    {kCapitalLine, ControlKind::kEdit, "", kChild | ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER, 4, 4, 100, 12},
    {kCapitalNotes, ControlKind::kEdit, "", kChild | ES_MULTILINE | ES_UPPERCASE | WS_BORDER, 4, 20, 100, 30},
};
// No template has WS_VISIBLE in its style. The focus test therefore shows its dialog itself before
// it moves the focus.
const DialogTemplate kDialogs[] = {
    {kDialogId, "Controls", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 230, 175, kControls},
    {kRadioDialogId, "Link", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 170, 60, kRadioControls},
    {kCapitalsDialogId, "Capitals", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 110, 56, kCapitalsControls},
};

// An owner-drawn button: green when drawn whole, red when pressed; a focus change draws nothing.
class CPaintedButton : public CButton
{
public:
    // Grows by one entry per DrawItem call, in step with `states`, so the last entries of both
    // belong to the same call.
    std::vector<UINT> actions;
    std::vector<UINT> states;

    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        actions.push_back(item->itemAction);
        states.push_back(item->itemState);
        // The return stands after the recording, so a focus request is seen by the test although
        // nothing is drawn. It tests a bit: a call that joined ODA_FOCUS to another action would
        // draw nothing either, so the button counts on one call per action.
        if (item->itemAction & ODA_FOCUS)
            return;
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, (item->itemState & ODS_SELECTED) ? RGB(255, 0, 0) : RGB(0, 200, 0));
    }
};

// The dialog most tests run on. It keeps what its controls tell it, and exchanges data only when a
// test asks for that.
class CControlsDialog : public CDialog
{
public:
    CControlsDialog() : CDialog(kDialogId) {}
    CPaintedButton painted;
    // The control's id and the notification code, in the order of arrival.
    std::vector<std::pair<int, UINT>> commands;
    UINT tgInstance = 0;
    // Off by default, so that the data exchange at initialisation or on OK leaves the kTgInstance
    // field and tgInstance alone. A test that wants the exchange sets it before the dialog is
    // made.
    bool exchange = false;

protected:
    BOOL OnInitDialog() override
    {
        // Attached before the base class goes on with the initialisation, so that the DrawItem
        // override above is in place by the time the button is painted.
        painted.SubclassDlgItem(kOwnerDraw, this);
        return CDialog::OnInitDialog();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // A control's notification carries the control's window in lParam, with the id in the low
        // word and the code in the high word of wParam. Commands without a control, as a menu
        // sends them, are left out of the record.
        if (lParam)
            commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        // Passed on after the recording, because the base class acts on the command: OK and Cancel
        // may close the dialog here.
        return CDialog::OnCommand(wParam, lParam);
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        if (!exchange)
            return;
        DDX_Text(dx, kTgInstance, tgInstance);
        // Must follow the DDX call of the same field directly, since a refused value puts the user
        // back into the field exchanged last. The limits are inclusive: 511 passes and 512 is
        // refused.
        DDV_MinMaxUInt(dx, tgInstance, 0, 511);
    }
};

// Paints itself and its controls on yellow with red text, as a dialog that answers the control-colour
// messages does.
class CYellowDialog : public CControlsDialog
{
public:
    // A member, because OnCtlColor hands out its handle and the painting uses it after the method
    // has returned. A local brush would be gone by then.
    CBrush brush{RGB(255, 255, 0)};
    // Who asked and with which CTLCOLOR_ kind. The dialog itself is entered as 0, its controls
    // under their ids.
    std::vector<std::pair<int, UINT>> asked;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind) override
    {
        // Called for its effects alone: its brush is dropped, and the colours are set after it so
        // that nothing the base class puts into the DC outlasts them.
        CControlsDialog::OnCtlColor(dc, wnd, kind);
        asked.emplace_back(wnd == this ? 0 : wnd->GetDlgCtrlID(), kind);
        dc->SetTextColor(RGB(255, 0, 0));
        dc->SetBkColor(RGB(255, 255, 0));
        return brush;
    }
};

// A multi-line edit that follows its own scrolling, as one that keeps check boxes on its lines does.
class CFollowingEdit : public CEdit
{
public:
    std::vector<std::pair<UINT, int>> scrolls; // the code and the first visible line after it
    // The first visible line after each wheel message.
    std::vector<int> wheels;

protected:
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override
    {
        // The base class scrolls first. Reading the first visible line before this call would give
        // the old position, 0 instead of 1 for the first step down.
        CEdit::OnVScroll(code, pos, bar);
        scrolls.emplace_back(code, GetFirstVisibleLine());
    }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override
    {
        const BOOL done = CEdit::OnMouseWheel(flags, delta, point);
        wheels.push_back(GetFirstVisibleLine());
        return done;
    }
};

// Gives each test the three dialog templates and the two bitmaps: 401 is plain blue and 402 plain
// magenta, so one pixel tells which of them a control shows.
class Controls : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The pixel bytes come first because the resource rows are built from them. Both are
        // members and so last for the whole test, whatever the registered table refers to.
        m_bitmaps = {SolidPng(QColor(0, 0, 255), 4), SolidPng(QColor(255, 0, 255), 4)};
        m_binaries = {{ResourceType::kBitmap, kBitmapId, m_bitmaps[0]},
                      {ResourceType::kBitmap, kOtherBitmapId, m_bitmaps[1]}};
        Register({"", kDialogs, {}, m_binaries});
    }
    std::vector<std::vector<unsigned char>> m_bitmaps;
    std::vector<BinaryResource> m_binaries;
};

// Walks one button through a whole paint, a focus change and a press, and looks at the last
// recorded action after each. Only the last one counts, because a grab may follow paints that the
// window system asked for.
TEST_F(Controls, OwnerDrawnButtonIsAskedPerItemActionAndKeepsItsLookOnAFocusOnlyPaint)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    QWidget* button = dialog.painted.GetWidget();
    dialog.GetWidget()->activateWindow();
    // Lets the activation take effect; without an active window the setFocus below would not bring
    // the focus state that the test expects.
    QCoreApplication::processEvents();
    const QPoint inside(5, 5);
    // Grabbing renders the widget at once, so DrawItem has run by the next line without waiting
    // for a paint event.
    QImage image = button->grab().toImage();
    ASSERT_FALSE(dialog.painted.actions.empty());
    EXPECT_EQ(dialog.painted.actions.back(), static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(image.pixelColor(inside), QColor(0, 200, 0));

    button->setFocus();
    image = button->grab().toImage();
    EXPECT_EQ(dialog.painted.actions.back(), static_cast<UINT>(ODA_FOCUS));
    EXPECT_TRUE(dialog.painted.states.back() & ODS_FOCUS);
    EXPECT_EQ(image.pixelColor(inside), QColor(0, 200, 0)) << "the look of the last paint stays";

    // Sets the pressed look without a click, so no BN_CLICKED comes from it. It is taken back
    // below, so that the simulated clicks start from a released button.
    qobject_cast<QPushButton*>(button)->setDown(true);
    image = button->grab().toImage();
    EXPECT_EQ(dialog.painted.actions.back(), static_cast<UINT>(ODA_SELECT));
    EXPECT_TRUE(dialog.painted.states.back() & ODS_SELECTED);
    EXPECT_EQ(image.pixelColor(inside), QColor(255, 0, 0));
    qobject_cast<QPushButton*>(button)->setDown(false);

    dialog.commands.clear();
    SimulateClick(dialog.painted, CPoint(3, 3));
    // The second press of a double click arrives as WM_LBUTTONDBLCLK in place of a button-down. It
    // gives BN_DOUBLECLICKED, and the release after it adds nothing, so exactly two notifications
    // are expected.
    SimulateMouse(dialog.painted, WM_LBUTTONDBLCLK, CPoint(3, 3));
    SimulateMouse(dialog.painted, WM_LBUTTONUP, CPoint(3, 3));
    EXPECT_EQ(dialog.commands,
              (std::vector<std::pair<int, UINT>>{{kOwnerDraw, BN_CLICKED}, {kOwnerDraw, BN_DOUBLECLICKED}}));
}

// Checks the class of the wrapper with dynamic_cast and the widget below it with qobject_cast,
// since a template row has to give both.
TEST_F(Controls, TemplateKindsGiveTheirControlsAndRunTimeControlsJoinThem)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(qobject_cast<QGroupBox*>(dialog.GetDlgItem(kGroup)->GetWidget()));
    EXPECT_EQ(dialog.GetDlgItemText(kGroup), "Serial Communication");
    auto* check = dynamic_cast<CButton*>(dialog.GetDlgItem(kCheck));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->GetCheck(), BST_UNCHECKED);
    // The button is BS_AUTOCHECKBOX, so a click turns its state over without any help from the
    // dialog.
    check->Click();
    EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), static_cast<UINT>(BST_CHECKED));
    dialog.CheckDlgButton(kCheck, BST_UNCHECKED);
    EXPECT_EQ(check->GetCheck(), BST_UNCHECKED);

    // A check box made at run time inside a multi-line edit sits in the edit's client area.
    auto* notes = dynamic_cast<CEdit*>(dialog.GetDlgItem(kNotes));
    // Declared after the dialog, so it is destroyed before the dialog that holds its parent edit.
    CButton box;
    ASSERT_TRUE(box.Create("Step", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, RECT{4, 20, 100, 36},
                           notes, 7));
    EXPECT_EQ(notes->GetDlgItem(7), &box);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(box.GetWidget()));
    RECT placed;
    // The window rectangle is in screen coordinates and is taken back into the edit's client area
    // below. It must come out at the 4, 20 given to Create, so the edit's border and text margin
    // may not shift the box.
    box.GetWindowRect(&placed);
    notes->ScreenToClient(&placed);
    EXPECT_EQ(placed.left, 4);
    EXPECT_EQ(placed.top, 20);
    box.Click();
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
}

// After the inserts the list reads 08:00 a, 09:00 b, 10:00 c, 11:00 d, Monitor stopped. Index 9 is
// refused because only four items are there at that moment, while -1 means the end and answers 4.
TEST_F(Controls, ListBoxKeepsItemDataInsertsAtAnIndexAndSorts)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(kList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->AddString("09:00 b"), 0);
    EXPECT_EQ(list->AddString("11:00 d"), 1);
    EXPECT_EQ(list->InsertString(1, "10:00 c"), 1);
    EXPECT_EQ(list->InsertString(0, "08:00 a"), 0);
    EXPECT_EQ(list->InsertString(9, "past the end"), LB_ERR);
    EXPECT_EQ(list->InsertString(-1, "Monitor stopped"), 4);
    int marker = 0;
    list->SetItemDataPtr(2, &marker);
    CString text;
    list->GetText(2, text);
    EXPECT_EQ(text, "10:00 c");
    EXPECT_EQ(list->GetItemDataPtr(2), &marker);
    // An item that was given no data answers 0.
    EXPECT_EQ(list->GetItemData(4), 0u);
    EXPECT_EQ(list->GetCurSel(), LB_ERR);
    dialog.commands.clear();
    EXPECT_EQ(list->SetCurSel(4), 4);
    EXPECT_TRUE(dialog.commands.empty()) << "the program's selection is not told";
    auto* widget = qobject_cast<QListWidget*>(list->GetWidget());
    // Changing the row on the Qt widget stands for the user's choice and is told to the parent,
    // unlike SetCurSel above.
    widget->setCurrentRow(1);
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, UINT>>{{kList, LBN_SELCHANGE}}));
    // Answers the number of items left, not the index: five less one is 4.
    EXPECT_EQ(list->DeleteString(0), 4);

    auto* sorted = dynamic_cast<CListBox*>(dialog.GetDlgItem(kSortedList));
    for (const char* name : {"beta", "Alpha", "gamma", "alpha"})
        sorted->AddString(name);
    std::vector<CString> order;
    for (int i = 0; i < sorted->GetCount(); ++i)
    {
        sorted->GetText(i, text);
        order.push_back(text);
    }
    EXPECT_EQ(order, (std::vector<CString>{"Alpha", "alpha", "beta", "gamma"})) << "without regard to case";
}

TEST_F(Controls, MultipleSelectionListSelectsItemsAllOrNoneAndAnswersThemInListOrder)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* list = dynamic_cast<CListBox*>(dialog.GetDlgItem(kSortedList));
    ASSERT_NE(list, nullptr);
    for (const char* name : {"a", "b", "c", "d"})
        list->AddString(name);
    // SetSel answers 0 for success, not the index or the former state. The items are selected as 3
    // and then 1, so that the list order asked for below differs from the order of selection.
    EXPECT_EQ(list->SetSel(3), 0);
    EXPECT_EQ(list->SetSel(1), 0);
    EXPECT_EQ(list->SetSel(4), LB_ERR);
    EXPECT_EQ(list->GetSel(4), LB_ERR);
    EXPECT_EQ(list->GetSelCount(), 2) << "a second selection keeps the first";
    // Filled with -1, which is no index, so that a slot GetSelItems leaves alone cannot pass for
    // item 0.
    int items[4] = {-1, -1, -1, -1};
    EXPECT_EQ(list->GetSelItems(1, items), 1) << "no more than asked for";
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(list->GetSelItems(4, items), 2);
    EXPECT_EQ((std::vector<int>{items[0], items[1]}), (std::vector<int>{1, 3}));
    EXPECT_EQ(list->SetSel(3, FALSE), 0);
    EXPECT_EQ(list->GetSel(3), 0);
    EXPECT_EQ(list->GetSel(1), 1);
    // An index of -1 stands for all items: here it selects the four of them, and with FALSE it
    // clears them.
    list->SetSel(-1);
    EXPECT_EQ(list->GetSelCount(), 4);
    list->SetSel(-1, FALSE);
    EXPECT_EQ(list->GetSelCount(), 0);
}

// The focus moving from an edit to a combo box and back: each tells its parent as it gains and
// loses the focus, in the order the focus moves.
TEST_F(Controls, EditsAndComboBoxesTellTheirParentOfTheFocus)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // Qt hands out focus events only in an active window, so the dialog is shown, activated and
    // given time to process that before the focus moves.
    dialog.ShowWindow(SW_SHOW);
    dialog.GetWidget()->activateWindow();
    QCoreApplication::processEvents();
    dialog.GetDlgItem(kNumber)->SetFocus();
    // Cleared once the number edit has the focus, so its first EN_SETFOCUS stays out of the
    // comparison.
    dialog.commands.clear();
    dialog.GetDlgItem(kDropList)->SetFocus();
    dialog.GetDlgItem(kNumber)->SetFocus();
    const std::vector<std::pair<int, UINT>> focus = {{kNumber, EN_KILLFOCUS},
                                                     {kDropList, CBN_SETFOCUS},
                                                     {kDropList, CBN_KILLFOCUS},
                                                     {kNumber, EN_SETFOCUS}};
    EXPECT_EQ(dialog.commands, focus);
}

TEST_F(Controls, ComboBoxesDropDownListAndDropDown)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* ports = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kDropList));
    auto* speed = dynamic_cast<CComboBox*>(dialog.GetDlgItem(kDropDown));
    ASSERT_NE(ports, nullptr);
    ASSERT_NE(speed, nullptr);
    EXPECT_FALSE(qobject_cast<QComboBox*>(ports->GetWidget())->isEditable());
    EXPECT_TRUE(qobject_cast<QComboBox*>(speed->GetWidget())->isEditable());
    // The template's 63 units are 102 pixels for box and list together. The closed box has to be
    // lower than that.
    EXPECT_LT(ports->GetWidget()->height(), 63 * 13 / 8) << "the dropped list is not the box's height";
    ports->AddString("Scanning COM1 & COM2");
    // COM1 to COM3 land on indices 1 to 3 behind the scanning entry at 0, so index 2 below is
    // COM2.
    for (int n = 1; n <= 3; ++n)
    {
        CString name;
        name.Format("COM%d", n);
        ports->AddString(name);
    }
    EXPECT_EQ(ports->GetCurSel(), CB_ERR) << "nothing chosen at first";
    EXPECT_EQ(ports->SetCurSel(2), 2);
    EXPECT_EQ(ports->GetWindowText(), "COM2");
    ports->SetItemData(3, 33);
    EXPECT_EQ(ports->GetItemData(3), 33u);
    // Starting after -1 searches from the first item. The match ignores case, so com3 finds COM3
    // at index 3.
    EXPECT_EQ(ports->SelectString(-1, "com3"), 3);
    dialog.commands.clear();
    // Emits the signal Qt sends when the user picks an entry. It does not change the current item,
    // so only the notification is tested here.
    qobject_cast<QComboBox*>(ports->GetWidget())->activated(1);
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, UINT>>{{kDropList, CBN_SELCHANGE}}));

    speed->AddString("Disabled");
    speed->AddString("Enabled");
    speed->SetCurSel(1);
    EXPECT_EQ(speed->GetCurSel(), 1);
    speed->SetWindowText("Other");
    EXPECT_EQ(speed->GetCurSel(), CB_ERR) << "typed text that is no item is no selection";
    EXPECT_EQ(speed->GetWindowText(), "Other");
}

// The range starts as 0 to 100. Once it is 1 to 100, a position of 0 becomes 1 and one of 250
// becomes 100.
TEST_F(Controls, ProgressBarRangeAndPosition)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* bar = dynamic_cast<CProgressCtrl*>(dialog.GetDlgItem(kProgress));
    ASSERT_NE(bar, nullptr);
    int low = -1;
    int high = -1;
    bar->GetRange(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    bar->SetRange(1, 100);
    EXPECT_EQ(bar->SetPos(0), 1) << "clamped into the range";
    EXPECT_EQ(bar->GetPos(), 1);
    bar->SetPos(250);
    EXPECT_EQ(bar->GetPos(), 100);

    CProgressCtrl made;
    // Made without WS_VISIBLE, so it stays hidden. Its position must work all the same.
    ASSERT_TRUE(made.Create(WS_CHILD, RECT{10, 10, 140, 30}, &dialog, 4008));
    EXPECT_EQ(dialog.GetDlgItem(4008), &made);
    EXPECT_FALSE(made.IsWindowVisible());
    made.SetPos(42);
    EXPECT_EQ(made.GetPos(), 42);
}

TEST_F(Controls, MultiLineEditSelectionCountsLineEndsAsTwoAndCopiesToTheClipboard)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* notes = dynamic_cast<CEdit*>(dialog.GetDlgItem(kNotes));
    ASSERT_NE(notes, nullptr);
    notes->SetWindowText("first\r\nsecond\r\nthird");
    EXPECT_EQ(notes->GetWindowText(), "first\r\nsecond\r\nthird");
    EXPECT_EQ(notes->GetWindowTextLength(), 20);
    EXPECT_EQ(notes->GetLineCount(), 3);
    int start = -1;
    int end = -1;
    // From 0 to -1 selects the whole text, and GetSel answers the real end, 20, instead of the -1.
    notes->SetSel(0, -1);
    notes->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 20);
    notes->SetSel(7, 13);
    notes->GetSel(start, end);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 13);
    notes->Copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("second"));
    // Position 2 to 9 takes "rst", the two characters of the line end at 5 and 6, and "se". The
    // clipboard must get the line end as \r\n too.
    notes->SetSel(2, 9);
    notes->SendMessage(WM_COPY);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("rst\r\nse"));
    notes->SetSel(-1, -1);
    notes->GetSel(start, end);
    EXPECT_EQ(start, end) << "no selection left";
    EXPECT_EQ(notes->LineIndex(2), 15);
    EXPECT_EQ(notes->GetFirstVisibleLine(), 0);
}

// Appending leaves the text and the caret as a selection at the end replaced would, whatever the
// user had selected.
TEST_F(Controls, AMultiLineEditAppendsAtItsEndWithTheCaretAfterTheText)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* notes = dynamic_cast<CEdit*>(dialog.GetDlgItem(kNotes));
    ASSERT_NE(notes, nullptr);
    notes->SetWindowText("first\r\n");
    // A selection left by the user, which the append must neither replace nor keep. The caret ends
    // at 7 + 8 + 7 + 2 = 24, the length of the whole text.
    notes->SetSel(0, 3);
    notes->AppendText("second\r\nthird\r\n\r\n");
    EXPECT_EQ(notes->GetWindowText(), "first\r\nsecond\r\nthird\r\n\r\n");
    EXPECT_EQ(notes->GetLineCount(), 5);
    int start = -1;
    int end = -1;
    notes->GetSel(start, end);
    EXPECT_EQ(start, 24);
    EXPECT_EQ(end, 24);

    notes->SetSel(0, 3);
    // The 15 characters taken off the front are "first\r\n" and "second\r\n", 7 and 8. Of the 24
    // there were, 9 stay, and the 6 of "fourth" bring the caret to 15 again.
    notes->AppendText("fourth", 15); // the two first lines go in the same edit
    EXPECT_EQ(notes->GetWindowText(), "third\r\n\r\nfourth");
    EXPECT_EQ(notes->GetLineCount(), 3);
    notes->GetSel(start, end);
    EXPECT_EQ(start, 15);
    EXPECT_EQ(end, 15);
}

TEST_F(Controls, MultiLineEditPositionsInsideALineEndOrPastTheTextMoveToTheNextCharacter)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* notes = dynamic_cast<CEdit*>(dialog.GetDlgItem(kNotes));
    ASSERT_NE(notes, nullptr);
    // The line ends lie at 2 and 3 and at 4 and 5, "cd" is at 6 and 7, and the text ends at 8.
    // Positions 3 and 5 fall between \r and \n.
    notes->SetWindowText("ab\r\n\r\ncd");
    struct Case
    {
        int asked;
        int caret;
        int line;
    };
    for (const Case c : {Case{0, 0, 0}, Case{2, 2, 0}, Case{3, 4, 1}, Case{4, 4, 1}, Case{5, 6, 2},
                         Case{7, 7, 2}, Case{8, 8, 2}, Case{12, 8, 2}})
    {
        notes->SetSel(c.asked, c.asked);
        int start = -1;
        int end = -1;
        notes->GetSel(start, end);
        EXPECT_EQ(start, c.caret) << c.asked;
        EXPECT_EQ(end, c.caret) << c.asked;
        EXPECT_EQ(notes->LineFromChar(c.asked), c.line) << c.asked;
    }
    EXPECT_EQ(notes->LineIndex(1), 4);
    EXPECT_EQ(notes->LineIndex(2), 6);
    EXPECT_EQ(notes->LineLength(6), 2);
    EXPECT_EQ(notes->LineLength(4), 0);
    // The end at 3 moves to 4, so the cut takes "b" and the whole line end and leaves "a", \r\n
    // and "cd", 5 characters.
    notes->SetSel(1, 3);
    notes->ReplaceSel("");
    EXPECT_EQ(notes->GetWindowText(), "a\r\ncd") << "a cut ending inside a line end takes it whole";
    EXPECT_EQ(notes->GetWindowTextLength(), 5);
}

TEST_F(Controls, NumbersOnlyAndLimitedEditsTakeTypingTheSystemsWay)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* number = dynamic_cast<CEdit*>(dialog.GetDlgItem(kNumber));
    auto* line = qobject_cast<QLineEdit*>(number->GetWidget());
    line->setFocus();
    // QLineEdit::insert goes through the same checks as typing, unlike setting the text. The
    // digits around the letter are dropped with it.
    line->insert("12a3");
    EXPECT_EQ(number->GetWindowText(), "") << "a typed non-digit is refused whole";
    line->insert("123");
    // The field already holds three digits when the limit is set, so the next one is refused.
    number->SetLimitText(3);
    line->insert("4");
    EXPECT_EQ(number->GetWindowText(), "123");
    EXPECT_EQ(number->GetLimitText(), 3u);
    number->SetWindowText("123456");
    EXPECT_EQ(number->GetWindowText(), "123456") << "the program's text is not cut to the limit";
}

TEST_F(Controls, UpperCaseEditsTurnTypedAndPastedLettersIntoCapitals)
{
    CDialog dialog(kCapitalsDialogId);
    ASSERT_TRUE(dialog.Create());
    auto* line = qobject_cast<QLineEdit*>(dialog.GetDlgItem(kCapitalLine)->GetWidget());
    auto* notes = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(kCapitalNotes)->GetWidget());
    ASSERT_NE(line, nullptr);
    ASSERT_NE(notes, nullptr);
    line->setFocus();
    line->insert("ab-1c");
    EXPECT_EQ(dialog.GetDlgItemText(kCapitalLine), "AB-1C");
    notes->setFocus();
    for (const char* typed : {"x", "y", "1", "?"})
    {
        // The key code is 0 and the edit works from the event's text alone. One character per
        // event goes the way of typing.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(typed));
        QCoreApplication::sendEvent(notes, &key);
    }
    EXPECT_EQ(dialog.GetDlgItemText(kCapitalNotes), "XY1?");
    // Pasting enters the edit by another way than key presses, so it is tested on its own. The
    // text goes in after what was typed.
    QGuiApplication::clipboard()->setText("pasted");
    notes->paste();
    EXPECT_EQ(dialog.GetDlgItemText(kCapitalNotes), "XY1?PASTED");
    dialog.DestroyWindow();
}

// Follows the ownership of bitmaps as well as their look. SetBitmap hands back the bitmap the
// control held, and whoever takes it must delete it; one that was not taken goes with its control.
TEST_F(Controls, PicturesFramesAndLinesFromTheTemplate)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* picture = dynamic_cast<CStatic*>(dialog.GetDlgItem(kPicture));
    ASSERT_NE(picture, nullptr);
    const HBITMAP first = picture->GetBitmap();
    ASSERT_NE(first, nullptr) << "bitmap 401 of the template";
    QImage shown = picture->Grab();
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(0, 0, 255));
    const HBITMAP second = ::LoadBitmap(nullptr, MAKEINTRESOURCE(kOtherBitmapId));
    EXPECT_EQ(picture->SetBitmap(second), first) << "the one it held comes back to be deleted";
    EXPECT_TRUE(DeleteObject(first));
    EXPECT_EQ(picture->Grab().pixelColor(1, 1), QColor(255, 0, 255));
    // Taken out of the control before the delete, so that the control does not keep the handle of
    // a deleted bitmap.
    picture->SetBitmap(nullptr);
    DeleteObject(second);

    // A member taking the picture over answers the template's bitmap too, and a template's bitmap
    // that nobody took back goes with its control.
    const int bitmapsBefore = GdiObjectsAlive().bitmaps;
    {
        CControlsDialog taken;
        ASSERT_TRUE(taken.Create());
        const HBITMAP fromTemplate = dynamic_cast<CStatic*>(taken.GetDlgItem(kPicture))->GetBitmap();
        // Creating the dialog loads one bitmap for its picture control, hence one more than
        // before.
        EXPECT_EQ(GdiObjectsAlive().bitmaps, bitmapsBefore + 1);
        CStatic member;
        ASSERT_TRUE(member.SubclassDlgItem(kPicture, &taken));
        EXPECT_EQ(member.GetBitmap(), fromTemplate);
        EXPECT_EQ(member.SetBitmap(nullptr), fromTemplate);
        // Brings the count back to bitmapsBefore. The dialog `kept` then loads its own, so the
        // count is one above again and not two.
        EXPECT_TRUE(DeleteObject(fromTemplate));
        CControlsDialog kept;
        ASSERT_TRUE(kept.Create());
        EXPECT_EQ(GdiObjectsAlive().bitmaps, bitmapsBefore + 1);
        // `taken` has no bitmap left to free. The one still alive goes with `kept`, and the count
        // must be back at its start after the block.
        taken.DestroyWindow();
        kept.DestroyWindow();
    }
    EXPECT_EQ(GdiObjectsAlive().bitmaps, bitmapsBefore) << "no bitmap left behind";

    // The point at 0, 5 lies on the frame's left edge, and 5, 5 lies inside it.
    const QImage frame = dialog.GetDlgItem(kFrame)->Grab();
    EXPECT_EQ(frame.pixelColor(0, 5), QColor(0, 0, 0)) << "black frame";
    EXPECT_NE(frame.pixelColor(5, 5), QColor(0, 0, 0)) << "hollow";
    const QImage etched = dialog.GetDlgItem(kLine)->Grab();
    // An etched line is a grey row with a white row directly under it.
    EXPECT_EQ(etched.pixelColor(5, 0), QColor(128, 128, 128));
    EXPECT_EQ(etched.pixelColor(5, 1), QColor(255, 255, 255));
}

// The image reader is told a resource picture's format by its signature, and nothing else passes as
// one.
TEST(PictureFormat, TellsBitmapsAndPngByTheirSignatureAndNothingElse)
{
    struct Case
    {
        std::vector<unsigned char> bytes;
        const char* format; // null: none
    };
    // Two letters mark a bitmap, so six bytes are enough. A PNG needs its full eight-byte
    // signature; the first four alone give none.
    const Case cases[] = {
        {{'B', 'M', 0x36, 0, 0, 0}, "BMP"},
        {{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, "PNG"},
        {{0x89, 'P', 'N', 'G'}, nullptr}, // cut short
        {{'B'}, nullptr},
        {{}, nullptr},
        {{'G', 'I', 'F', '8', '9', 'a'}, nullptr},
    };
    for (const Case& c : cases)
    {
        const char* format = PictureFormat(c.bytes);
        EXPECT_STREQ(format == nullptr ? "(none)" : format, c.format == nullptr ? "(none)" : c.format)
            << c.bytes.size() << " bytes";
    }
}

// A picture made in code is drawn at its first lookup, not at registration, and once; registering
// the tables again draws it anew.
TEST(ResourcePictureMadeInCode, IsDrawnAtItsFirstLookupOnce)
{
    // Static, so that the lambda in the row can count without capturing anything. It is set to 0
    // again below because a static keeps its value when the test is run repeatedly in one process.
    static int drawn = 0;
    drawn = 0;
    const BinaryResource rows[] = {{ResourceType::kBitmap,
                                    7,
                                    {},
                                    []
                                    {
                                        ++drawn;
                                        QImage picture(3, 2, QImage::Format_RGB32);
                                        picture.fill(QColor(10, 20, 30));
                                        return picture;
                                    }}};
    const HINSTANCE module = RegisterResources({"drawn.dll", {}, {}, rows});
    EXPECT_EQ(drawn, 0);
    const BinaryResource* first = FindBinaryResource(module, ResourceType::kBitmap, 7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(drawn, 1);
    const QImage read = ResourcePicture(first->data);
    EXPECT_EQ(read.size(), QSize(3, 2));
    EXPECT_EQ(read.pixelColor(2, 1), QColor(10, 20, 30));
    // The same address as at the first lookup: the bytes are kept, not drawn and encoded again.
    EXPECT_EQ(FindBinaryResource(module, ResourceType::kBitmap, 7)->data.data(), first->data.data());
    EXPECT_EQ(drawn, 1);
    // The type belongs to the key, so an icon with the bitmap's id is not found.
    EXPECT_EQ(FindBinaryResource(module, ResourceType::kIcon, 7), nullptr);
    RegisterResources({"drawn.dll", {}, {}, rows});
    ASSERT_NE(FindBinaryResource(module, ResourceType::kBitmap, 7), nullptr);
    EXPECT_EQ(drawn, 2);
    // Removed by name before `rows`, a local array, goes out of scope.
    UnregisterResources("drawn.dll");
}

// The windows take a picture made in code as the picture itself, with the pixels that its bytes read
// back give, in every form it is drawn in; both roads draw it once, and drawing on a bitmap loaded
// from it leaves the picture as it was.
TEST(ResourcePictureMadeInCode, GivesThePixelsOfItsBytesToTheWindowsAndKeepsThemUnchanged)
{
    static int drawn = 0;
    // Static as well, so that the lambdas in the rows can call it without a capture.
    static QImage (*const draw)(QImage::Format) = [](QImage::Format format)
    {
        ++drawn;
        QImage picture(4, 3, format);
        picture.fill(QColor(200, 100, 50));
        // In the forms with alpha one pixel is half transparent and one wholly so. A premultiplied
        // image loses the colour of the latter, so the loop below compares the two roads with each
        // other and not with these colours.
        picture.setPixelColor(1, 2, QColor(0, 40, 80, format == QImage::Format_RGB32 ? 255 : 128));
        picture.setPixelColor(3, 0, QColor(10, 20, 30, format == QImage::Format_RGB32 ? 255 : 0));
        return picture;
    };
    struct Case
    {
        ResourceType type;
        UINT id;
        QImage::Format expected; // the form the picture is handed over in
    };
    // Icon 3 is drawn premultiplied and must still be handed over as plain ARGB32, the same form
    // as icon 2.
    const Case cases[] = {
        {ResourceType::kBitmap, 1, QImage::Format_RGB32},
        {ResourceType::kIcon, 2, QImage::Format_ARGB32},
        {ResourceType::kIcon, 3, QImage::Format_ARGB32},
    };
    const BinaryResource rows[] = {
        {ResourceType::kBitmap, 1, {}, [] { return draw(QImage::Format_RGB32); }},
        {ResourceType::kIcon, 2, {}, [] { return draw(QImage::Format_ARGB32); }},
        {ResourceType::kIcon, 3, {}, [] { return draw(QImage::Format_ARGB32_Premultiplied); }},
    };
    const HINSTANCE module = RegisterResources({"both_roads.dll", {}, {}, rows});
    for (const Case& c : cases)
    {
        // Counted afresh for each picture. The image, its bytes and the image once more are asked
        // for, and together they may cost one drawing.
        drawn = 0;
        const QImage image = ResourceImage(module, c.type, c.id);
        EXPECT_EQ(image.format(), c.expected) << c.id;
        const BinaryResource* bytes = FindBinaryResource(module, c.type, c.id);
        ASSERT_NE(bytes, nullptr) << c.id;
        EXPECT_EQ(ResourcePicture(bytes->data), image) << c.id;
        EXPECT_EQ(ResourceImage(module, c.type, c.id), image) << c.id;
        EXPECT_EQ(drawn, 1) << c.id;
    }
    // Id 2 is registered, but as an icon.
    EXPECT_TRUE(ResourceImage(module, ResourceType::kBitmap, 2).isNull()) << "no bitmap of that id";

    const QImage before = ResourceImage(module, ResourceType::kBitmap, 1);
    const HBITMAP loaded = ::LoadBitmap(module, MAKEINTRESOURCE(1));
    CBitmap* bitmap = CBitmap::FromHandle(loaded);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->GetImage(), before);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap* old = dc.SelectObject(bitmap);
    dc.FillSolidRect(0, 0, 4, 3, RGB(0, 255, 0));
    // The old bitmap goes back into the DC before the DC and the bitmap are deleted, as a bitmap
    // still selected into a DC cannot be deleted.
    dc.SelectObject(old);
    dc.DeleteDC();
    EXPECT_EQ(bitmap->GetImage().pixelColor(1, 2), QColor(0, 255, 0));
    EXPECT_TRUE(::DeleteObject(loaded));
    EXPECT_EQ(ResourceImage(module, ResourceType::kBitmap, 1), before);
    // QImage copies share their pixels, so `before` could change along with the stored picture and
    // still equal it. The fixed colour settles that the green did not reach it.
    EXPECT_EQ(ResourceImage(module, ResourceType::kBitmap, 1).pixelColor(1, 2), QColor(0, 40, 80));
    UnregisterResources("both_roads.dll");
}

// A plain bitmap file of 32 bits a pixel is read directly, rows bottom up or (a negative height) top
// down, opaque; pictures in other forms come through the image reader; bytes cut short are not read
// past their end, and no picture at all gives none.
TEST_F(Controls, AResourcePictureInAnyFormItsReaderKnowsAndNoneFromBrokenBytes)
{
    // Builds a bitmap file of two by two pixels by hand: 14 bytes of file header, 40 of picture
    // header, then 16 of pixels, 70 in all. Only the height differs between calls.
    const auto direct = [](int height)
    {
        std::vector<unsigned char> bytes(54, 0);
        const auto put = [&bytes](std::size_t at, std::uint32_t value)
        {
            // Lowest byte first, as the format wants it: 54 becomes 36 00 00 00 in hex, and a
            // height of -2 becomes FE FF FF FF.
            for (int i = 0; i < 4; ++i)
                bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * i));
        };
        bytes[0] = 'B';
        bytes[1] = 'M';
        put(2, 54 + 16);
        // Where the pixels start, directly behind the two headers. The entries after it are the
        // size of the picture header, the width, the height, one plane and 32 bits a pixel.
        put(10, 54);
        put(14, 40);
        put(18, 2);
        put(22, static_cast<std::uint32_t>(height));
        bytes[26] = 1;
        bytes[28] = 32;
        // Two rows of two pixels, blue green red and an unused byte each: first red, blue; then green, white.
        for (const unsigned char b : {0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0})
            bytes.push_back(b);
        return bytes;
    };
    for (const int height : {2, -2})
    {
        const QImage read = ResourcePicture(direct(height));
        ASSERT_EQ(read.size(), QSize(2, 2)) << height;
        // With height 2 the file's first row is the bottom one, y = 1; with -2 it is the top one,
        // y = 0. Red and blue are expected in that row both times.
        const int first = height > 0 ? 1 : 0; // the row the file holds first
        EXPECT_EQ(read.pixel(0, first), qRgb(255, 0, 0)) << height;
        EXPECT_EQ(read.pixel(1, first), qRgb(0, 0, 255)) << height;
        EXPECT_EQ(read.pixel(0, 1 - first), qRgb(0, 255, 0)) << height;
        EXPECT_EQ(read.pixel(1, 1 - first), qRgb(255, 255, 255)) << height;
    }

    QImage source(5, 3, QImage::Format_ARGB32);
    source.fill(QColor(200, 10, 30, 255));
    // A transparent corner shows whether the PNG road keeps the alpha. The BMP road is tested with
    // the opaque copy below.
    source.setPixelColor(4, 2, QColor(0, 0, 0, 0));
    const auto bytesOf = [](const QImage& image, const char* format)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return std::vector<unsigned char>(bytes.begin(), bytes.end());
    };
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ResourcePicture(bytesOf(source, "PNG")).convertToFormat(QImage::Format_ARGB32), source);
    EXPECT_EQ(ResourcePicture(bytesOf(opaque, "BMP")).convertToFormat(QImage::Format_RGB32), opaque);

    // One byte short, 69 instead of 70. Both no picture and one of the full size are accepted; the
    // point is that reading stops at the end of the bytes.
    std::vector<unsigned char> cut = direct(2);
    cut.resize(cut.size() - 1);
    const QImage partial = ResourcePicture(cut);
    EXPECT_TRUE(partial.isNull() || partial.size() == QSize(2, 2));
    // Has the signature of a bitmap but no complete header, so the signature alone does not make a
    // picture.
    EXPECT_TRUE(ResourcePicture(std::vector<unsigned char>{'B', 'M', 1, 2, 3}).isNull());
    EXPECT_TRUE(ResourcePicture(std::vector<unsigned char>{}).isNull());
}

// The first OK sends 512 to the range check, which shows its message and keeps the dialog open.
// The second sends 511 and closes it, so exactly one message is expected.
TEST_F(Controls, DataExchangeRefusesAValueOutOfRangeWithTheClassLibrarysMessage)
{
    CControlsDialog dialog;
    dialog.exchange = true;
    std::vector<std::string> shown;
    // Both scripts are set up before DoModal, which does not return until the dialog closes; they
    // act from inside it.
    ScriptMessageBox(
        [&](QMessageBox& box)
        {
            shown.push_back(box.text().toStdString());
            return std::optional<int>(IDOK);
        });
    ScriptDialog(
        [&](CDialog& d)
        {
            EXPECT_EQ(d.GetDlgItemText(kTgInstance), "0") << "filled from the member";
            d.SetDlgItemText(kTgInstance, "512");
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(d.IsWindowVisible()) << "still open";
            int start = -1;
            int end = -1;
            static_cast<CEdit*>(d.GetDlgItem(kTgInstance))->GetSel(start, end);
            // The three characters of "512" are selected, so the next typing replaces the refused
            // value.
            EXPECT_EQ(end - start, 3) << "the field's text selected again";
            d.SetDlgItemText(kTgInstance, "511");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.tgInstance, 511u);
    EXPECT_EQ(shown, (std::vector<std::string>{"Please enter an integer between 0 and 511."}));

    CDataExchange dx(nullptr, TRUE);
    // The answer has to be there before the check, as the check puts up a message box. The text is
    // one character over its limit, 51 against 50.
    ScriptMessageBoxAnswer(IDOK);
    DDV_MaxChars(&dx, CString('x', 51), 50);
    EXPECT_TRUE(dx.Failed());
    EXPECT_EQ(FormatPrompt(AFX_IDP_PARSE_STRING_SIZE, "50"), "Please enter no more than 50 characters.");
}

TEST_F(Controls, ControlColourAnswersPaintTheDialogAndItsControls)
{
    const QColor yellow(255, 255, 0);
    CYellowDialog dialog;
    ASSERT_TRUE(dialog.Create());
    const QImage picture = dialog.Grab();
    // The samples are in the template's dialog units and lie where no letters are drawn, apart
    // from text the fonts of a machine could change. Text colour is looked at separately below.
    EXPECT_IMAGE_GOLDEN(picture, "control_colours.png",
                        SamplesOf({
                            {100, 158, 20, 9},  // the revision text's empty end
                            {124, 16, 12, 10},  // the check box's empty end
                            {60, 30, 80, 8},    // inside the group box, below the check box
                            {130, 112, 40, 12}, // the number edit's field
                            {176, 112, 1, 1},   // the bitmap (4 x 4 pixels at the corner)
                            {200, 4, 1, 20},    // the black frame's left edge
                        }));
    EXPECT_EQ(picture.pixelColor(1, 1), yellow) << "the dialog's background";
    const QImage label = dialog.GetDlgItem(kRevision)->Grab();
    // Letter edges are blended with the yellow ground, so the search takes any pixel that is
    // strongly red with little green. The ground itself has a green of 255 and cannot pass.
    bool red = false;
    for (int y = 0; y < label.height() && !red; ++y)
        for (int x = 0; x < label.width() && !red; ++x)
            red = label.pixelColor(x, y).red() > 200 && label.pixelColor(x, y).green() < 120;
    EXPECT_TRUE(red) << "the text in the DC's text colour";
    const QImage number = dialog.GetDlgItem(kNumber)->Grab();
    EXPECT_EQ(number.pixelColor(number.width() / 2, number.height() / 2), yellow) << "an edit's field";

    // A set, because one picture may ask a control more than once and the order of asking does not
    // matter.
    std::set<std::pair<int, UINT>> asked(dialog.asked.begin(), dialog.asked.end());
    EXPECT_EQ(asked, (std::set<std::pair<int, UINT>>{{0, CTLCOLOR_DLG},
                                                     {kRevision, CTLCOLOR_STATIC},
                                                     {kCheck, CTLCOLOR_STATIC},
                                                     {kGroup, CTLCOLOR_STATIC},
                                                     {kPicture, CTLCOLOR_STATIC},
                                                     {kNotes, CTLCOLOR_STATIC},
                                                     {kNumber, CTLCOLOR_EDIT},
                                                     {kTgInstance, CTLCOLOR_EDIT},
                                                     {kList, CTLCOLOR_LISTBOX},
                                                     {kSortedList, CTLCOLOR_LISTBOX}}))
        << "the dialog's picture paints them all: a read-only edit asks as a static; frames, lines, combo "
           "boxes and push buttons do not ask";

    // The counterpart without an OnCtlColor override: it shows that the yellow above comes from
    // the answer and not from the usual look.
    CControlsDialog plain;
    ASSERT_TRUE(plain.Create());
    EXPECT_NE(plain.Grab().pixelColor(1, 1), yellow) << "no answer, the usual look";
}

TEST_F(Controls, AMultiLineEditHearsOfItsOwnScrollingAfterItScrolled)
{
    CControlsDialog dialog;
    ASSERT_TRUE(dialog.Create());
    CFollowingEdit notes;
    ASSERT_TRUE(notes.SubclassDlgItem(kNotes, &dialog));
    CString text;
    // Forty lines are far more than the field shows at a height of 40 units, 65 pixels, so there
    // is room to scroll.
    for (int line = 0; line < 40; ++line)
        text += "step\r\n";
    notes.SetWindowText(text);
    auto* bar = qobject_cast<QPlainTextEdit*>(notes.GetWidget())->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_FALSE(notes.scrolls.empty());
    EXPECT_EQ(notes.scrolls.front(), (std::pair<UINT, int>{SB_LINEDOWN, 1}));

    notes.scrolls.clear();
    SimulateWheel(notes, CPoint(20, 20), -120);
    ASSERT_EQ(notes.wheels.size(), 1u);
    EXPECT_GT(notes.wheels.back(), 1) << "read after the edit's own wheel handling";
    // Back to the top, because cursorRect answers positions in the visible area: with the view
    // scrolled, the first line would lie above it and could not match the formatting rectangle.
    notes.LineScroll(-notes.GetFirstVisibleLine());
    EXPECT_EQ(notes.GetFirstVisibleLine(), 0);

    // The formatting rectangle starts where the first line's text does, in the client area.
    RECT format;
    notes.GetRect(&format);
    auto* plain = qobject_cast<QPlainTextEdit*>(notes.GetWidget());
    const QRect first = plain->cursorRect(QTextCursor(plain->document()));
    const QRect third = plain->cursorRect(QTextCursor(plain->document()->findBlockByNumber(2)));
    EXPECT_EQ(first.top(), format.top);
    EXPECT_EQ(first.left(), format.left);
    EXPECT_EQ(third.left(), format.left);
    RECT client;
    notes.GetClientRect(&client);
    EXPECT_EQ(client.right - format.right, format.left) << "the same margin on both sides";
}

// Exchanges a check box, a list box's and a drop-down list's selection and a drop-down's text.
class CStateDialog : public CControlsDialog
{
public:
    // None of the four starting values is what an untouched control shows, so the first check of
    // the test can see that they were carried over.
    int checked = BST_CHECKED;
    int listIndex = 1;
    int dropIndex = 2;
    CString dropText = "OMC";

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Check(dx, kCheck, checked);
        DDX_LBIndex(dx, kList, listIndex);
        DDX_CBIndex(dx, kDropList, dropIndex);
        DDX_CBString(dx, kDropDown, dropText);
    }
    // The items go in before the base class runs, since it fills the controls from the members:
    // indices 1 and 2 can be selected only when the items are there. The drop-down gets BSC and
    // not the OMC of dropText.
    BOOL OnInitDialog() override
    {
        for (const char* text : {"a", "b", "c"})
        {
            static_cast<CListBox*>(GetDlgItem(kList))->AddString(text);
            static_cast<CComboBox*>(GetDlgItem(kDropList))->AddString(text);
        }
        static_cast<CComboBox*>(GetDlgItem(kDropDown))->AddString("BSC");
        return CControlsDialog::OnInitDialog();
    }
};

// First from the members to the controls at initialisation, then back by UpdateData(TRUE), then a
// text alone out again by UpdateData(FALSE).
TEST_F(Controls, DataExchangeCarriesChecksSelectionsAndComboTextBothWays)
{
    CStateDialog dialog;
    ASSERT_TRUE(dialog.Create());
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(kList));
    auto* dropList = static_cast<CComboBox*>(dialog.GetDlgItem(kDropList));
    auto* dropDown = static_cast<CComboBox*>(dialog.GetDlgItem(kDropDown));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kCheck), static_cast<UINT>(BST_CHECKED))
        << "filled at initialisation";
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(dropList->GetCurSel(), 2);
    EXPECT_EQ(dropDown->GetWindowText(), "OMC") << "a text that is no item stands in the edit";
    EXPECT_EQ(dropDown->GetCurSel(), CB_ERR);

    dialog.CheckDlgButton(kCheck, BST_UNCHECKED);
    // Clears the selection, which comes back into listIndex as LB_ERR, that is -1.
    list->SetCurSel(-1);
    dropList->SetCurSel(0);
    dropDown->SetWindowText("BSC");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.checked, BST_UNCHECKED);
    EXPECT_EQ(dialog.listIndex, LB_ERR);
    EXPECT_EQ(dialog.dropIndex, 0);
    EXPECT_EQ(dialog.dropText, "BSC");
    dialog.dropText = "bsc";
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(dropDown->GetCurSel(), 0) << "an item that begins with the text, in any case, is chosen";
}

// Two groups of auto radio buttons, each exchanged as the index of its checked button.
class CRadioDialog : public CDialog
{
public:
    CRadioDialog() : CDialog(kRadioDialogId) {}
    // The checked button's place in its group, counted from 0: 1 is PCM. For idb, -1 means that no
    // button is checked.
    int link = 1;
    int idb = -1;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // Only the first button of a group is named; the rest are found by WS_GROUP in the
        // template. Naming a button in the middle would break the index.
        DDX_Radio(dx, kSerial, link);
        DDX_Radio(dx, kPreviousIdb, idb);
    }
};

TEST_F(Controls, RadioGroupsRunFromOneGroupControlToTheNextAndExchangeTheCheckedIndex)
{
    CRadioDialog dialog;
    ASSERT_TRUE(dialog.Create());
    // The states of all five buttons in template order, three of the link group and then two of
    // the other.
    const auto checks = [&]
    {
        std::vector<UINT> out;
        for (int id = kSerial; id <= kCurrentIdb; ++id)
            out.push_back(dialog.IsDlgButtonChecked(id));
        return out;
    };
    EXPECT_EQ(checks(), (std::vector<UINT>{0, 1, 0, 0, 0})) << "filled at initialisation; -1 checks none";

    // Clicks the middle of the button as the user would, so the automatic clearing of the rest of
    // the group is tested too. CheckDlgButton would bypass it.
    const auto click = [&](int id)
    {
        CWnd* radio = dialog.GetDlgItem(id);
        RECT r;
        radio->GetClientRect(&r);
        return SimulateClick(*radio, CPoint(r.right / 2, r.bottom / 2));
    };
    ASSERT_TRUE(click(kTcpIp));
    EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 1, 0, 0}));
    ASSERT_TRUE(click(kCurrentIdb));
    // The second click on a checked radio button must leave it checked; a check box would be
    // cleared.
    ASSERT_TRUE(click(kCurrentIdb));
    EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 1, 0, 1})) << "the other group keeps its choice";
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    // TCP/IP is the third of its group, index 2, and Current IDB the second of its own, index 1:
    // the count starts again with each group.
    EXPECT_EQ(dialog.link, 2);
    EXPECT_EQ(dialog.idb, 1);

    dialog.link = 0;
    // On the way out, -1 has to uncheck the button chosen before, not just leave the group alone.
    dialog.idb = -1;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_EQ(checks(), (std::vector<UINT>{1, 0, 0, 0, 0}));
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.idb, -1) << "no button checked";
}

} // namespace
