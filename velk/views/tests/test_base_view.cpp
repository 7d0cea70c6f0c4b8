// The page base on the real object model: binding by element kind, the single selection and its
// footers, the selected object's operations, the context menu and the page's own scrolling. The
// system overview page stands for every page; a probe page adds buttons of its own where a case
// needs them.
#include "views_fixture.h"

#include "velk/objects/units/psu.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/resources/view_resources.h"
#include "velk/views/empty_view.h"
#include "velk/views/system_overview_view.h"

#include "platform/ui/input.h"

#include <gtest/gtest.h>

namespace
{

using namespace velk::ui;
using views_test::PageHost;
using views_test::ViewsTest;

// These are the numbers the tests cast to FuncType, the same ones HoldSmallStation gives in its
// rows, so a button and the unit it stands for meet through them.
constexpr int kPSU = 5;
constexpr int kTRU = 1;
constexpr int kFan = 12;

// Opens up protected members of the page base, so a test can list loose buttons in the widget
// array and give the page an extent other than its template's.
class CProbePage : public CSystemOverviewView
{
public:
    // The order of the Add calls matters: SelectObject and Update take the first listed button of
    // an object. The page receives a bare pointer to a button that the test itself declares.
    void Add(CViewObjectButton* button) { m_pWidgetArray->Add(button); }
    // Sets just the two fields. The scroll test sends WM_SIZE afterwards, and the bars it then
    // checks follow from this extent.
    void SetPageSize(int width, int height)
    {
        m_pageWidth = width;
        m_pageHeight = height;
    }
};

// A button without a window, of a kind, type and instance.
struct LooseButton : CViewObjectButton
{
    // Takes the kind before the type, while SetWgtType takes the type first. Both are plain
    // integers, so a swapped pair would still compile.
    LooseButton(int kind, int type, int instance, const char* text = "")
    {
        SetWgtType(type, kind);
        SetWgtInstance(instance);
        SetText(text, btfUnchanged);
    }
};

// Holds the one small station these cases share. The third value of a row decides the look a bound
// button gets: 'E' (expected) leads to state 3 and 'P' (prepared) to state 1, unless a cabinet
// rule overrides it.
class BaseViewTest : public ViewsTest
{
protected:
    // The main unit, cabinet 0, PSUs 0 (prepared) and 1, TRUs 0 and 1 (prepared), a prepared fan.
    void HoldSmallStation(int cabinetType)
    {
        HoldObjects(cabinetType, {{0, 0, 'E'},
                                  {7, 0, 'E'},
                                  {kPSU, 0, 'P'},
                                  {kPSU, 1, 'E'},
                                  {kTRU, 0, 'E'},
                                  {kTRU, 1, 'P'},
                                  {kFan, 0, 'P'}});
    }
};

// PSU 0 is prepared in the station, so on cabinet type 12 its button gets state 1. On type 17 the
// same unit gives 3, while the prepared fan still gives 1, which shows that the override belongs
// to the PSUs and not to the whole cabinet.
TEST_F(BaseViewTest, UnitButtonsAreBoundByTypeAndInstanceAndLookExpectedByTheirRule)
{
    const struct
    {
        int cabinetType;
        int funcType;
        int instance;
        int state; // 0: no object bound
    } rows[] = {
        {12, kPSU, 0, 1},                   // prepared
        {12, kPSU, 1, 3},                   // expected
        {17, kPSU, 0, 3},                   // a PSU of cabinet type 17 always looks expected
        {17, kFan, 0, 1},                   // only its PSUs
        {17, kTRU, 0, 3}, {12, kPSU, 5, 0}, // no such unit
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << "cabinet " << row.cabinetType << " FuncType " << row.funcType
                                        << " instance " << row.instance);
        // The rows differ in cabinet type, so the objects of the row before are dropped before the
        // station is built again.
        manager->DeleteObjects();
        HoldSmallStation(row.cabinetType);
        CProbePage page;
        LooseButton button(oetRU, row.funcType, row.instance);
        page.SetClientPtr(&button);
        EXPECT_EQ(button.GetButtonState(), row.state);
        // For PSU 5, which the station does not hold, this asks that the button and the manager
        // agree that there is no object.
        EXPECT_EQ(button.GetObjectPtr(), manager->GetRU_Obj(FuncType(row.funcType), row.instance));
    }
    // Checked once after all the rows, so it also covers PSU 5: binding a button to a unit that is
    // not held must not be logged as an error.
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
}

TEST_F(BaseViewTest, OtherObjectsAreBoundByTypeAndTheMicroStationFollowsItsTransceiver)
{
    // The TRU rule needs both the cabinet type and the caption. Instance 1 gives state 1 on type
    // 41 with "Kolm Hodu", because TRU 1 is prepared, but 3 as soon as either the type or the
    // caption differs, because then the station object's own expected state counts.
    const struct
    {
        int cabinetType;
        const char* caption;
        int instance;
        int state;
    } rows[] = {
        {41, "Kolm Hodu", 0, 3}, // its TRU 0 is expected
        {41, "Kolm Hodu", 1, 1}, // its TRU 1 is prepared
        {41, "Kolm Hodu", 4, 1}, // no TRU 4: not expected
        {12, "Kolm Hodu", 1, 3}, // another cabinet type: the station object itself
        {41, "GSM Node", 1, 3},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << "cabinet " << row.cabinetType << " " << row.caption << " " << row.instance);
        manager->DeleteObjects();
        HoldSmallStation(row.cabinetType);
        CProbePage page;
        // The station object (type 1) is one whatever the instance; the instance names the TRU.
        LooseButton button(oetMiscObject, 1, 0, row.caption);
        button.SetWgtInstance(row.instance);
        CBaseObject* const station = manager->GetMiscObj(1, row.instance);
        ASSERT_NE(station, nullptr);
        page.SetClientPtr(&button);
        EXPECT_EQ(button.GetObjectPtr(), station);
        EXPECT_EQ(button.GetButtonState(), row.state);
    }
    // Another element kind binds nothing.
    CProbePage page;
    LooseButton unknown(2, 1, 0);
    // A state other than the fresh one is set first, so that the check below can tell an untouched
    // button from one that was reset to "no object".
    unknown.SetButtonState(1);
    page.SetClientPtr(&unknown);
    EXPECT_EQ(unknown.GetObjectPtr(), nullptr);
    EXPECT_EQ(unknown.GetButtonState(), 1);
    ClearErrorStatus();
}

// The refused call does not leave the earlier type in place: the button was made with type 7 and
// ends with -1, and the failed condition is logged by its text.
TEST_F(BaseViewTest, AButtonOfUnknownKindRefusesItsType)
{
    LooseButton button(oetRU, 7, 0);
    // Called for its side effect: what was logged until now is taken out, so the search below sees
    // the refusal alone.
    NewErrors();
    button.SetWgtType(9, oetUnknown);
    EXPECT_EQ(button.GetWgtType(), -1);
    EXPECT_NE(NewErrors().find("m_nType != oetUnknown"), std::string::npos);
    ClearErrorStatus();
}

// Selecting turns state 1 into 2 and 3 into 4, while 2 and 4 stay as they are. State 0 cannot be
// selected, and clicking such a button still ends the selection that was there.
TEST_F(BaseViewTest, AClickSelectsByTheButtonsStateAndTheNextClickRestoresIt)
{
    // Clicked in each state: the state while selected and whether anything is selected.
    const struct
    {
        int state;
        int selectedState;
        bool selected;
    } rows[] = {{0, 0, false}, {1, 2, true}, {2, 2, true}, {3, 4, true}, {4, 4, true}};
    HoldSmallStation(12);
    CProbePage page;
    LooseButton other(oetRU, kPSU, 1);
    page.SetClientPtr(&other);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.state);
        LooseButton button(oetRU, kTRU, 0);
        // The object is set directly instead of through SetClientPtr, which would derive the state
        // from TRU 0. This way each row can force its own state, and row 0 shows that the state
        // refuses the click even though an object is bound.
        button.SetObjectPtr(manager->GetRU_Obj(FuncType(kTRU), 0));
        button.SetButtonState(row.state);
        // Gives the page a selection to replace: PSU 1 goes from 3 to 4 here and must be back at 3
        // once the other button has been clicked.
        page.AnyButtonClick(&other);
        ASSERT_EQ(other.GetButtonState(), 4);
        page.AnyButtonClick(&button);
        EXPECT_EQ(other.GetButtonState(), 3) << "the button selected before gets its look back";
        EXPECT_EQ(button.GetButtonState(), row.selectedState);
        EXPECT_EQ(page.GetSelectedObject() != nullptr, row.selected);
        EXPECT_EQ(page.GetSelectedButton() != nullptr, row.selected);
        if (row.selected)
        {
            EXPECT_EQ(LastMessageFooter(), "");
            CString name;
            button.GetObjectPtr()->GetName(name);
            EXPECT_EQ(LastSelectedFooter(), name.GetString());
            // Clicked again it stays selected.
            page.AnyButtonClick(&button);
            EXPECT_EQ(button.GetButtonState(), row.selectedState);
            EXPECT_EQ(page.GetSelectedButton(), &button);
        }
        else
        {
            EXPECT_EQ(LastMessageFooter(), "Object is not available");
            // A refused click writes one blank to the selection footer, whereas deselecting writes
            // an empty text. The two are told apart on purpose here.
            EXPECT_EQ(LastSelectedFooter(), " ");
        }
        // Also makes the page let go of this round's button, which is destroyed at the end of the
        // loop body. The next round's first click restores the look of whatever was selected
        // before.
        page.SelectWgt(nullptr);
        // Guards the second click too. If that click had saved the state again, the row starting
        // at 1 would come back as 2, its selected look, instead of 1.
        EXPECT_EQ(button.GetButtonState(), row.state) << "deselected: the saved state";
        EXPECT_EQ(LastSelectedFooter(), "");
        EXPECT_EQ(LastMessageFooter(), "");
    }
}

// Both buttons are bound to TRU 0, so the object alone does not name a button and the order in the
// widget array has to decide.
TEST_F(BaseViewTest, SelectObjectAndUpdateTakeTheFirstButtonOfTheObject)
{
    HoldSmallStation(12);
    CProbePage page;
    CBaseObject* const tru = manager->GetRU_Obj(FuncType(kTRU), 0);
    LooseButton unbound(oetRU, kTRU, 9);
    LooseButton first(oetRU, kTRU, 0);
    LooseButton second(oetRU, kTRU, 0);
    page.Add(&first);
    page.Add(&second);
    page.SetClientPtr(&first);
    page.SetClientPtr(&second);
    page.SelectObject(tru);
    EXPECT_EQ(page.GetSelectedButton(), &first);
    EXPECT_EQ(first.GetButtonState(), 4);
    // The user took the second; after a rebinding Update goes back to the first.
    page.AnyButtonClick(&second);
    page.Update();
    EXPECT_EQ(page.GetSelectedButton(), &first);
    EXPECT_EQ(second.GetButtonState(), 3);

    // With every button bound, no object selects nothing; an unbound button first takes it and
    // leaves nothing selected.
    page.SelectObject(nullptr);
    // No listed button has a null object at this point, so the search finds nothing and the
    // earlier selection stays.
    EXPECT_EQ(page.GetSelectedButton(), &first);
    // There is no TRU 9, so this button keeps a null object. It becomes the match for a null
    // search, and as it has no object to select, the page ends with no selection.
    page.Add(&unbound);
    page.SetClientPtr(&unbound);
    page.SelectObject(nullptr);
    EXPECT_EQ(page.GetSelectedButton(), nullptr);
    EXPECT_EQ(first.GetButtonState(), 3);
    // Update with nothing selected changes nothing.
    page.Update();
    EXPECT_EQ(page.GetSelectedButton(), nullptr);
}

TEST_F(BaseViewTest, FootersOfTheActivePage)
{
    HoldSmallStation(12);
    CProbePage page;
    page.SetFooterText();
    EXPECT_EQ(LastSelectedFooter(), "");
    EXPECT_EQ(LastMessageFooter(), "");
    LooseButton button(oetRU, kPSU, 1);
    page.SetClientPtr(&button);
    page.AnyButtonClick(&button);
    // Emptied so that the check below sees just what SetFooterText writes, not the message footer
    // written by the click.
    messageFooters.clear();
    page.SetFooterText();
    CString name;
    button.GetObjectPtr()->GetName(name);
    EXPECT_EQ(LastSelectedFooter(), name.GetString());
    EXPECT_TRUE(messageFooters.empty()) << "the message footer is left alone";
    page.SetObjectName(nullptr);
    EXPECT_EQ(LastSelectedFooter(), " ");
    // A unit's frequency for the captions; nothing for a unit that is not there.
    EXPECT_EQ(page.GetFreqForRU(FuncType(kPSU), 7), "");
}

// Counters at namespace scope, because the operations are registered as plain functions that have
// no test object to count in.
int g_runs[2] = {0, 0};
void RunFirst(CBaseObject*)
{
    ++g_runs[0];
}
void RunSecond(CBaseObject*)
{
    ++g_runs[1];
}

// Without a selection the queries answer with fixed defaults: item type 4, popup type 0 and ids of
// 0. Operate then has to return without doing anything.
TEST_F(BaseViewTest, TheSelectedObjectsOperationsAndOnlyEnabledOnesRun)
{
    HoldSmallStation(12);
    CProbePage page;
    // Nothing selected.
    EXPECT_EQ(page.GetNoOfOperations(), 0);
    EXPECT_EQ(page.GetOperationNameID(0), 0u);
    EXPECT_EQ(page.GetOperationFooterTextID(0), 0u);
    EXPECT_EQ(page.GetItemType(0), 4);
    EXPECT_EQ(page.GetPopupType(0), 0);
    EXPECT_FALSE(page.IsOperationEnable(0));
    page.Operate(0);

    // The PSU offers an entry of every state and one enabled in none.
    CPSU_Obj::AddOperFunc(7001, 7002, RunFirst, 255, 0, TRUE, oitPlain, 0);
    // The fourth argument makes the difference: 255 enables the first entry in the PSU's state and
    // 0 leaves this one disabled. New entries go to the end of the list, so this is the last one
    // and 7001 the one before it.
    CPSU_Obj::AddOperFunc(7003, 7004, RunSecond, 0, 0, TRUE, oitPopupEntry, 6);
    LooseButton button(oetRU, kPSU, 1);
    page.SetClientPtr(&button);
    page.AnyButtonClick(&button);
    CBaseObject* const psu = page.GetSelectedObject();
    ASSERT_NE(psu, nullptr);
    // Counting from the end keeps the test independent of how many operations the PSU offers by
    // itself.
    const int last = psu->GetNoOfOperations() - 1;
    EXPECT_EQ(page.GetNoOfOperations(), psu->GetNoOfOperations());
    EXPECT_EQ(page.GetOperationNameID(last), 7003u);
    EXPECT_EQ(page.GetOperationFooterTextID(last), 7004u);
    EXPECT_EQ(page.GetItemType(last), oitPopupEntry);
    EXPECT_EQ(page.GetPopupType(last), 6);
    EXPECT_FALSE(page.IsOperationEnable(last));
    EXPECT_TRUE(page.IsOperationEnable(last - 1));
    g_runs[0] = g_runs[1] = 0;
    page.Operate(last);
    EXPECT_EQ(g_runs[0] + g_runs[1], 0) << "an index the object does not enable runs nothing";
    page.Operate(last - 1);
    EXPECT_EQ(g_runs[0], 1);
    // The entries were added to the class and not to one PSU, so they would stay for later tests
    // in the same process. They are removed with the same ids and function they were added with.
    CPSU_Obj::DeleteOperFunc(7001, 7002, RunFirst);
    CPSU_Obj::DeleteOperFunc(7003, 7004, RunSecond);
}

// Covers the step calculation without a window: the content width W, the bar's limit L, the
// visible extent S, the current offset X and the position p go in, and the new offset and position
// come out.
TEST_F(BaseViewTest, ScrollStepsFollowTheirTable)
{
    using velk::views::NextScrollStep;
    // One position is worth W / L = 600 / 100 = 6 pixels, so a line left from 50 gives position 49
    // and offset -294. A page moves the offset by S = 200 and the position by 33: -300/50 becomes
    // -100/17. Offsets stay between -W and 0, but a thumb position of 120 is returned as it came,
    // although its -720 is held at -600.
    const struct
    {
        UINT code;
        int thumb, W, L, S, X, p;
        int offset, position;
    } rows[] = {
        {SB_LINERIGHT, 0, 600, 100, 200, -594, 99, -600, 100},
        {SB_LINERIGHT, 0, 600, 100, 200, -600, 100, -600, 100}, // at the end
        {SB_LINERIGHT, 0, 600, 100, 200, 0, 0, -6, 1},
        {SB_LINELEFT, 0, 600, 100, 200, -6, 1, 0, 0},
        {SB_LINELEFT, 0, 600, 100, 200, 0, 0, 0, 0}, // at the start: -((0-1)*6) is above 0
        {SB_LINELEFT, 0, 600, 100, 200, -300, 50, -294, 49},
        {SB_PAGERIGHT, 0, 600, 100, 200, 0, 0, -200, 33},
        {SB_PAGERIGHT, 0, 600, 100, 200, -500, 90, -600, 100},
        {SB_PAGELEFT, 0, 600, 100, 200, -300, 50, -100, 17},
        {SB_PAGELEFT, 0, 600, 100, 200, -100, 20, 0, 0},
        {SB_THUMBTRACK, 50, 600, 100, 200, 0, 0, -300, 50},
        {SB_THUMBTRACK, 120, 600, 100, 200, 0, 0, -600, 120}, // held at -W
        {SB_ENDSCROLL, 0, 600, 100, 200, -300, 50, -300, 50},
        // No page or no limit: no step, where the division would have been by zero.
        {SB_LINERIGHT, 0, 600, 0, 200, -30, 5, -30, 5},
        {SB_PAGERIGHT, 0, 0, 100, 200, 0, 5, 0, 5},
        {SB_THUMBTRACK, 50, 600, 0, 200, 0, 5, 0, 5},
    };
    for (const auto& row : rows)
    {
        const velk::views::ScrollStep step =
            NextScrollStep(row.code, row.thumb, row.W, row.L, row.S, row.X, row.p);
        EXPECT_EQ(step.offset, row.offset) << "code " << row.code << " from " << row.X << "/" << row.p;
        EXPECT_EQ(step.position, row.position) << "code " << row.code << " from " << row.X << "/" << row.p;
    }
}

// Drives the same arithmetic through window messages and checks that the child controls really
// move and return.
TEST_F(BaseViewTest, ThePageScrollsItsContentAndComesBackWhenItFitsAgain)
{
    HoldSmallStation(12);
    PageHost<CProbePage> view;
    ASSERT_TRUE(view.Open());
    CProbePage& page = view.page;
    page.MoveWindow(0, 0, 300, 200);
    // Content of 600 x 150 in a window of 300 x 200 overflows in width alone, which is why just
    // the horizontal bar is expected.
    page.SetPageSize(600, 150);
    page.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_TRUE(page.IsScrollBarShown(SB_HORZ));
    EXPECT_FALSE(page.IsScrollBarShown(SB_VERT));
    // 100 is the upper end of the default range of a Windows scroll bar. With the width of 600 it
    // gives the 6 pixels per position used below.
    ASSERT_EQ(page.GetScrollLimit(SB_HORZ), 100) << "the range is never set";

    CWnd* const idb = page.GetDlgItem(velk::resources::IDC_SYS_IDB);
    RECT before;
    idb->GetWindowRect(&before);
    // Put somewhere else first, to show that tracking takes the thumb position from the message:
    // 50 * 6 gives -300, whatever the bar said.
    page.SetScrollPos(SB_HORZ, 99);
    NewErrors();
    EnableVelkTraces(true);
    page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 50), 0);
    EXPECT_EQ(page.GetScrollOffsetX(), -300);
    EXPECT_EQ(page.GetScrollPos(SB_HORZ), 50);
    EXPECT_NE(NewErrors().find("m_totalScrollSizeX = -300"), std::string::npos);
    EnableVelkTraces(false);
    // The line step starts from the bar's position, not from the current offset. From 99 it goes
    // to 100 and so to -600, although the content stood at -300.
    page.SetScrollPos(SB_HORZ, 99);
    page.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_EQ(page.GetScrollOffsetX(), -600);
    EXPECT_EQ(page.GetScrollPos(SB_HORZ), 100);
    RECT after;
    idb->GetWindowRect(&after);
    EXPECT_EQ(after.left - before.left, -600) << "the content moved with the offset";

    // Wide enough again: the bar goes and the content comes back.
    page.MoveWindow(0, 0, 640, 200);
    page.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 200));
    EXPECT_FALSE(page.IsScrollBarShown(SB_HORZ));
    EXPECT_EQ(page.GetScrollOffsetX(), 0);
    EXPECT_EQ(page.GetScrollPos(SB_HORZ), 0);
    idb->GetWindowRect(&after);
    // The controls must be back at their exact starting place, so hiding the bar has to undo the
    // whole shift of -600 and not merely reset the offset.
    EXPECT_EQ(after.left, before.left);
}

// The Ctrl and Shift clicks come first and must keep the selection, so the plain click at the end
// still has something to clear.
TEST_F(BaseViewTest, BackgroundClicksClearTheSelectionOnlyWithoutModifiers)
{
    HoldSmallStation(12);
    PageHost<CProbePage> view;
    ASSERT_TRUE(view.Open());
    CProbePage& page = view.page;
    const CPoint background(5, 300);
    page.AnyButtonClick(&page.IdbButton());
    ASSERT_NE(page.GetSelectedObject(), nullptr);
    SimulateMouse(page, WM_LBUTTONDOWN, background, MK_LBUTTON | MK_CONTROL);
    // On release the left button is no longer down, so the flags carry the modifier alone. The
    // page must respect it on this message as well.
    SimulateMouse(page, WM_LBUTTONUP, background, MK_CONTROL);
    EXPECT_NE(page.GetSelectedObject(), nullptr);
    SimulateMouse(page, WM_LBUTTONDOWN, background, MK_LBUTTON | MK_SHIFT);
    SimulateMouse(page, WM_LBUTTONUP, background, MK_SHIFT);
    EXPECT_NE(page.GetSelectedObject(), nullptr);
    SimulateClick(page, background);
    EXPECT_EQ(page.GetSelectedObject(), nullptr);
    EXPECT_EQ(LastSelectedFooter(), "");
    EXPECT_EQ(LastMessageFooter(), "");
}

// The menu hook below is a lambda without captures, so it reaches the test's menu through this
// pointer. The menu is a local of the test, hence the reset to null at its end.
CMenu* g_menu = nullptr;

TEST_F(BaseViewTest, TheContextMenuSelectsTheButtonUnderItAndSendsTheChoiceToTheMainWindow)
{
    HoldSmallStation(12);
    PageHost<CProbePage> view;
    ASSERT_TRUE(view.Open());
    CProbePage& page = view.page;
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 46042, "&Connect");
    g_menu = &menu;
    velk::views::ViewModule().contextMenu = []() -> CMenu*
    {
        ++menuAsked;
        return g_menu;
    };
    int chosenOn = 0;
    // Takes the place of the user: it is called with the menu being shown and returns the command
    // chosen from it. The item count it stores proves that the menu with the single entry was the
    // one tracked.
    ScriptPopupMenu(
        [&](CMenu& shown)
        {
            chosenOn = shown.GetMenuItemCount();
            return 46042u;
        });
    CWnd* const station = page.GetDlgItem(velk::resources::IDC_SYS_STATION);
    // Sent to the station's own control rather than to the page, with nothing selected before, so
    // the selection checked below can come only from this context menu.
    SimulateContextMenu(*station, CPoint(3, 3));
    EXPECT_EQ(menuAsked, 1);
    EXPECT_EQ(chosenOn, 1) << "the menu was tracked";
    EXPECT_EQ(page.GetSelectedButton(), &page.StationButton());
    // The script refers to chosenOn, a local of this test, so it is removed before that variable
    // goes away.
    ClearScripts();
    g_menu = nullptr;
}

// The page kind is given by the caller and not fixed by the class, so it is read back. States 1
// and 3 are the ones reported as having no IDB; 2, 4 and 5 get the text about an unknown
// configuration.
TEST_F(BaseViewTest, TheEmptyPageSaysWhetherAnIdbIsPresentAndHasNoContextMenu)
{
    for (const int state : {1, 2, 3, 4, 5})
    {
        SCOPED_TRACE(state);
        SetState(state);
        PageHost<CEmptyView> view(CBaseView::kRadioPage);
        ASSERT_TRUE(view.Open());
        EXPECT_EQ(view.page.GetPageKind(), CBaseView::kRadioPage);
        EXPECT_TRUE(view.page.IsViewEnable());
        const CString text = view.page.GetDlgItemText(velk::resources::IDC_EMPTY_TEXT);
        if (state == 1 || state == 3)
            EXPECT_EQ(text, "No IDB is present !");
        else
            EXPECT_EQ(text,
                      "View information for current configuration is not known to this Velk.\r\n\r\nThe "
                      "objects are selectable from the Object view.");
        SimulateContextMenu(view.page, CPoint(10, 10));
        EXPECT_EQ(menuAsked, 0);
    }
}

} // namespace
