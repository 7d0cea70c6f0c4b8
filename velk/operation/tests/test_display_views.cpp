// Display views and frames: the cascade of new frames, the view list's order through activation and
// closing, Window Close / Close All / Minimize All, Select All and Copy on the text field, and finding
// an open view by object name and kind; views of managed objects after those were made anew.
#include "operation_fixture.h"

#include "velk/objects/station/managed_objects.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/view.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>

#include <map>

namespace
{

using operation_test::OperationTest;
using velk::resources::IDC_DISPLAY_TEXT;
using velk::ui::CRect;

// A single-object text view of the kind the test asks for.
class CTestDisplayView : public CBaseDisplayView
{
    DECLARE_DYNCREATE(CTestDisplayView)
public:
    // The frame creates the view through its runtime class, which passes no arguments. The kind
    // and the single-object flag therefore go through these statics and must be set before the
    // frame is loaded.
    static inline int nextKind = 0;
    static inline int nextSingle = 1;
    int updates = 0;
    int refreshes = 0;
    // A view whose refill closes another, as a refill that pumps may.
    CBaseDisplayView* closesOnUpdate = nullptr;
    CTestDisplayView() : CBaseDisplayView(velk::resources::IDD_DISPLAY_FORM)
    {
        m_viewKind = nextKind;
        m_singleObject = nextSingle;
    }
    void Update() override
    {
        ++updates;
        if (closesOnUpdate != nullptr)
            closesOnUpdate->GetParentFrame()->DestroyWindow();
        // Cleared after use, because the view it points to is gone and a later refill must not
        // touch it.
        closesOnUpdate = nullptr;
    }
    // Needs the view's window, since the text goes into a control of the form; Open calls it once
    // the frame is loaded.
    void SetObject(CBaseObject* object, const char* text)
    {
        SetObj(object);
        GetDlgItem(IDC_DISPLAY_TEXT)->SetWindowText(text);
    }
    velk::ui::CEdit* Edit() const { return TextField(); }
    // Counts the call and does nothing else, so a test can tell which views were asked to refresh.
    void RefreshMonitorObjects() override { ++refreshes; }
};
IMPLEMENT_DYNCREATE(CTestDisplayView, CBaseDisplayView)

// A display frame that counts its minimisations.
class CCountingFrame : public CDisplayFrameWindow
{
    DECLARE_DYNCREATE(CCountingFrame)
public:
    // How often each frame went from shown to minimised.
    static inline std::map<const void*, int> minimised;

protected:
    void OnSize(UINT type, int cx, int cy) override
    {
        // Only the step into the minimised state counts: a second SIZE_MINIMIZED in a row adds
        // nothing, while restoring and minimising again adds one.
        if (type == SIZE_MINIMIZED && !m_isMinimised)
            ++minimised[this];
        m_isMinimised = type == SIZE_MINIMIZED;
        CDisplayFrameWindow::OnSize(type, cx, cy);
    }

private:
    bool m_isMinimised = false;
};
IMPLEMENT_DYNCREATE(CCountingFrame, CDisplayFrameWindow)

class DisplayViewTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        mainFrame = new velk::ui::CMDIFrameWnd;
        // Its sub-windows go after it (Qt deletes them later): the frame is deleted once they are gone.
        mainFrame->m_bAutoDelete = FALSE;
        ASSERT_TRUE(mainFrame->LoadFrame(velk::resources::IDR_DISPLAY_FRAME));
        mainFrame->MainWindowWidget()->resize(800, 600);
        mainFrame->ShowWindow(SW_SHOW);
        Pump();
        // The map is static and keyed by address. A new frame may get the address of an earlier
        // one, so old counts must not survive into this test.
        CCountingFrame::minimised.clear();
    }
    void TearDown() override
    {
        // The views go first, while the main frame that holds them still exists.
        COperationManager::RemoveAllViews();
        // A test may already have destroyed the main window; the guard avoids a second
        // DestroyWindow.
        if (mainFrame->GetSafeHwnd() != nullptr)
            mainFrame->DestroyWindow();
        Pump();
        // Deferred deletions are asked for by name, as ordinary event processing may leave them
        // queued. They must be done before the main frame object is deleted below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete mainFrame;
        OperationTest::TearDown();
    }

    // Opens a frame as the display operations do.
    CTestDisplayView* Open(CBaseObject* object, int kind = 2, const char* text = "",
                           const velk::ui::CRuntimeClass* frameClass = RUNTIME_CLASS(CDisplayFrameWindow))
    {
        auto* const frame = dynamic_cast<CDisplayFrameWindow*>(frameClass->CreateObject());
        if (frame == nullptr)
            return nullptr;
        velk::ui::CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CTestDisplayView);
        // LoadFrame builds the view, whose constructor reads this value, so setting it later would
        // have no effect on this view.
        CTestDisplayView::nextKind = kind;
        if (!frame->LoadFrame(velk::resources::IDD_DISPLAY_FORM, 0xCF0000, mainFrame, &context))
            return nullptr;
        frame->ActivateFrame();
        auto* const view = dynamic_cast<CTestDisplayView*>(frame->GetView());
        if (view != nullptr)
            view->SetObject(object, text);
        Pump();
        return view;
    }
    // Uses the restored rectangle, which stays the same while the frame is minimised or maximised.
    // GetWindowPlacement requires the length field to be filled in beforehand.
    static std::string FrameRect(CBaseDisplayView* view)
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        view->GetParentFrame()->GetWindowPlacement(&placement);
        return Text(CRect(placement.rcNormalPosition));
    }
    static std::string Text(const CRect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }
    static int Top(CBaseDisplayView* view)
    {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        view->GetParentFrame()->GetWindowPlacement(&placement);
        return placement.rcNormalPosition.top;
    }
    // Measured anew at each call, as the state of the child frames can change the client area.
    CRect Client() const
    {
        CRect client;
        mainFrame->GetMDIClient()->GetClientRect(&client);
        return client;
    }
    CBaseObject* Velk() const { return CObjectManager::Get()->GetVelkObj(); }
    CBaseObject* Kolm() const { return CObjectManager::Get()->GetKolmObj(); }
    CBaseObject* Idb() const { return CObjectManager::Get()->GetIDB_Obj(); }

    velk::ui::CMDIFrameWnd* mainFrame = nullptr;
};

TEST_F(DisplayViewTest, NewFramesCascadeWithThePreviousFramesExtentAndWrapAtTheBottom)
{
    const CRect client = Client();
    // A new frame is as high as the client height divided by 1.3, rounded down: 500 would give
    // 384.
    const int height = static_cast<int>(client.Height() / 1.3);
    CTestDisplayView* const first = Open(Velk());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(FrameRect(first), Text(CRect(0, 0, client.Width(), height)));
    EXPECT_EQ(CDisplayFrameWindow::GetVerticalPlacement(), 1);

    // The frame before the new one in the list gives the horizontal extent of its restored rectangle,
    // whether it is normal, minimised or maximised.
    for (const int show : {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED})
    {
        // Removing all views also resets the cascade, so the frame opened next is at the top and
        // the one after it is one step of 20 down.
        COperationManager::RemoveAllViews();
        CTestDisplayView* const previous = Open(Velk());
        // The show value shifts the rectangle so that each round has its own: 31 to 332 for normal
        // (1), 32 to 334 for minimised (2), 33 to 336 for maximised (3).
        const CRect moved(30 + show, 5, 330 + 2 * show, 200);
        previous->GetParentFrame()->SetWindowPos(nullptr, moved.left, moved.top, moved.Width(),
                                                 moved.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        previous->GetParentFrame()->ShowWindow(show);
        Pump();
        // Taken after the previous frame has changed state and just before the new one opens,
        // because the new frame's height follows from the client height at that time.
        const int clientHeight = Client().Height();
        CTestDisplayView* const next = Open(Idb());
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(FrameRect(next),
                  Text(CRect(moved.left, 20, moved.right, 20 + static_cast<int>(clientHeight / 1.3))))
            << show;
        // Opening the next frame must leave the previous one's restored rectangle alone.
        EXPECT_EQ(FrameRect(previous), Text(moved)) << show;
    }
    COperationManager::RemoveAllViews();
    Open(Velk());
    int k = 1;
    // Down to the bottom, then back to the top.
    const int last = (Client().Height() - static_cast<int>(Client().Height() / 1.3)) / 20;
    // The number of steps is the room below a frame divided by 20. With a client height of 500 and
    // a frame height of 384 that is 116 / 20 = 5, so the tops run from 20 to 100 before the next
    // frame goes back to 0.
    for (; k <= last; ++k)
        ASSERT_EQ(Top(Open(Kolm())), 20 * k);
    EXPECT_EQ(Top(Open(Kolm())), 0);
    EXPECT_EQ(Top(Open(Kolm())), 20);

    // Closing every view puts the next frame at the top again.
    COperationManager::RemoveAllViews();
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_EQ(CDisplayFrameWindow::GetVerticalPlacement(), 0);
    CTestDisplayView* const again = Open(Velk());
    EXPECT_EQ(Top(again), 0);
    // Closes the last view through its own frame and not through the manager; the cascade must
    // start over in this case too.
    again->GetParentFrame()->DestroyWindow();
    EXPECT_EQ(CDisplayFrameWindow::GetVerticalPlacement(), 0) << "the last view's going";
}

TEST_F(DisplayViewTest, ActivationMovesAViewLastAndClosingTheLastBringsBackTheNewLast)
{
    CTestDisplayView* const a = Open(Velk());
    CTestDisplayView* const b = Open(Kolm());
    CTestDisplayView* const c = Open(Idb());
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(COperationManager::GetView(2), c);
    // Activation moves a from the front to the end: a, b, c becomes b, c, a.
    static_cast<velk::ui::CMDIChildWnd*>(a->GetParentFrame())->MDIActivate();
    Pump();
    EXPECT_EQ(COperationManager::GetView(0), b);
    EXPECT_EQ(COperationManager::GetView(1), c);
    EXPECT_EQ(COperationManager::GetView(2), a);
    EXPECT_EQ(COperationManager::GetView(3), nullptr);

    // The active view is the last in the list, here a. Once it is closed the new last one, c, must
    // come to the front.
    COperationManager::RemoveActiveView();
    Pump();
    EXPECT_EQ(COperationManager::GetNoOfViews(), 2);
    EXPECT_EQ(mainFrame->MDIGetActive(), c->GetParentFrame());
    EXPECT_EQ(COperationManager::GetView(1), c);

    // A minimised new last is restored rather than activated.
    c->GetParentFrame()->ShowWindow(SW_MINIMIZE);
    static_cast<velk::ui::CMDIChildWnd*>(b->GetParentFrame())->MDIActivate();
    Pump();
    ASSERT_EQ(COperationManager::GetView(1), b);
    // Activates c to make it last again, giving b, c. It is then minimised anew, so that it is
    // both last and an icon.
    static_cast<velk::ui::CMDIChildWnd*>(c->GetParentFrame())->MDIActivate();
    Pump();
    c->GetParentFrame()->ShowWindow(SW_MINIMIZE);
    // The list's last is c (minimised); moving b last by hand and closing it brings c back.
    COperationManager::MoveViewToLast(b);
    ASSERT_EQ(COperationManager::GetView(0), c);
    ASSERT_TRUE(c->GetParentFrame()->IsIconic());
    COperationManager::RemoveActiveView();
    Pump();
    EXPECT_FALSE(c->GetParentFrame()->IsIconic());

    // Views that are not in the list: logged, nothing changes.
    NewErrors();
    // The fixture's own address serves as a pointer that cannot be in the view list.
    COperationManager::MoveViewToLast(reinterpret_cast<CBaseDisplayView*>(this));
    EXPECT_NE(NewErrors().find("Couldn't find the view to move last..."), std::string::npos);
    COperationManager::RemoveView(reinterpret_cast<CBaseDisplayView*>(this));
    EXPECT_NE(NewErrors().find("Could not find the operation"), std::string::npos);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
}

TEST_F(DisplayViewTest, MinimizeAllOncePerFrameAndNothingActivatedWhileShuttingDown)
{
    std::vector<CTestDisplayView*> views;
    for (int i = 0; i < 3; ++i)
        views.push_back(Open(Velk(), 2, "", RUNTIME_CLASS(CCountingFrame)));
    COperationManager::MinimizeAllViews();
    Pump();
    for (CTestDisplayView* view : views)
    {
        EXPECT_TRUE(view->GetParentFrame()->IsIconic());
        // Exactly one: minimising a frame may hand activation to the next one, and that must not
        // bring back and minimise a frame a second time.
        EXPECT_EQ(CCountingFrame::minimised[view->GetParentFrame()], 1);
    }
    // This announces the shutdown but leaves the three views in the list; they are still reachable
    // by index afterwards.
    COperationManager::Get()->AnnihilateDisplayViews();
    // Both pointers are kept to compare addresses. The view behind last is destroyed by
    // RemoveActiveView and must not be used after it.
    const CBaseDisplayView* const last = COperationManager::GetView(2);
    const CBaseDisplayView* const before = COperationManager::GetView(1);
    COperationManager::RemoveActiveView();
    Pump();
    EXPECT_EQ(COperationManager::GetNoOfViews(), 2);
    EXPECT_NE(COperationManager::GetView(1), last);
    EXPECT_TRUE(COperationManager::GetView(1) == before && before->GetParentFrame()->IsIconic())
        << "not restored during exit";
}

TEST_F(DisplayViewTest, SelectAllAndCopyOnTheLastViewsTextField)
{
    // With no view open both questions answer false, and RemoveActiveView must cope with the empty
    // list.
    EXPECT_FALSE(COperationManager::SelectAllTextInView());
    EXPECT_FALSE(COperationManager::IsTextInViewSelected());
    COperationManager::RemoveActiveView();

    CTestDisplayView* const empty = Open(Velk(), 2, "");
    EXPECT_FALSE(COperationManager::SelectAllTextInView()) << "nothing to select";
    CTestDisplayView* const view = Open(Kolm(), 2, "TRU-0 Faulty");
    ASSERT_EQ(COperationManager::GetView(1), view);
    struct Row
    {
        int start, end;
        bool selectAll, selected;
    };
    // The text has 12 characters. Select All is on offer as long as some of them are unselected,
    // so 0 to 11 and 1 to 12 answer true, while 0 to 12 and 0 to -1 (everything) answer false.
    const Row rows[] = {{0, 0, true, false}, {3, 3, true, false},  {0, 11, true, true},
                        {1, 12, true, true}, {0, 12, false, true}, {0, -1, false, true}};
    for (const Row& row : rows)
    {
        view->Edit()->SetSel(row.start, row.end);
        // The call reports whether there is something left to select and does not select it: after
        // it, the row with an empty selection still counts as not selected.
        EXPECT_EQ(COperationManager::SelectAllTextInView(), row.selectAll) << row.start << "," << row.end;
        EXPECT_EQ(COperationManager::IsTextInViewSelected(), row.selected) << row.start << "," << row.end;
    }
    // The Edit commands of the frame reach the view.
    view->Edit()->SetSel(0, 0);
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL, 0);
    // False here means that the command did its work: the whole text is now selected.
    EXPECT_FALSE(COperationManager::SelectAllTextInView());
    view->Edit()->SetSel(6, 12);
    // Emptied first, so that text left on the clipboard by something else cannot pass for the
    // copied word, which is characters 6 to 12.
    QGuiApplication::clipboard()->clear();
    view->GetParentFrame()->SendMessage(WM_COMMAND, ID_EDIT_COPY, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Faulty");

    // Activating another view clears the selection of both.
    view->Edit()->SetSel(0, -1);
    static_cast<velk::ui::CMDIChildWnd*>(empty->GetParentFrame())->MDIActivate();
    Pump();
    int start = 0, end = 0;
    view->Edit()->GetSel(start, end);
    // Equal ends mean that no characters are selected.
    EXPECT_EQ(start, end);
    EXPECT_EQ(COperationManager::GetView(1), empty);
}

TEST_F(DisplayViewTest, FindsAnOpenViewByObjectNameAndKindAndClosesIt)
{
    Open(Velk(), 2);
    Open(Kolm(), 2);
    Open(Kolm(), 0);
    CTestDisplayView::nextSingle = 0;
    CTestDisplayView* const monitor = Open(Idb(), 1);
    // Put back at once, since the static would otherwise apply to views opened by later tests as
    // well.
    CTestDisplayView::nextSingle = 1;
    CString name;
    monitor->GetViewName(name);
    EXPECT_EQ(name, "") << "a view of several objects keeps its own name";
    struct Row
    {
        const char* name;
        int kind;
        bool found;
        int index;
    };
    // The name and the kind must both match, and upper and lower case differ. "IDB" is not found
    // because the view over that object keeps its own, empty name.
    const Row rows[] = {{"Kolm", 2, true, 1}, {"Kolm", 0, true, 2},  {"Kolm", 1, false, -1},
                        {"Velk", 2, true, 0}, {"IDB", 1, false, -1}, {"kolm", 2, false, -1}};
    for (const Row& row : rows)
    {
        // Starts at -1 so that the rows without a match also show that the index is left
        // untouched.
        int index = -1;
        EXPECT_EQ(COperationManager::IsInViewList(row.name, index, row.kind), row.found)
            << row.name << row.kind;
        EXPECT_EQ(index, row.index) << row.name << row.kind;
    }
    int index = -1;
    EXPECT_TRUE(COperationManager::RemoveView(CString("Kolm"), index, 2));
    Pump();
    EXPECT_EQ(COperationManager::GetNoOfViews(), 3);
    EXPECT_FALSE(COperationManager::IsInViewList("Kolm", index, 2));
    // Asking to remove a view that is not open also answers true, so the result does not tell
    // whether a view was closed.
    EXPECT_TRUE(COperationManager::RemoveView(CString("Nothing"), index, 2));
    EXPECT_EQ(COperationManager::GetNoOfViews(), 3);

    // Binding null leaves the name; every view is refilled at the manager's update.
    CTestDisplayView* const first = static_cast<CTestDisplayView*>(COperationManager::GetView(0));
    first->SetObj(nullptr);
    first->GetViewName(name);
    EXPECT_EQ(name, "Velk");
    COperationManager::Get()->Update();
    for (int i = 0; i < COperationManager::GetNoOfViews(); ++i)
        EXPECT_EQ(static_cast<CTestDisplayView*>(COperationManager::GetView(i))->updates, 1) << i;
}

TEST_F(DisplayViewTest, WalksThatCloseViewsNeitherSkipNorRepeatOneAndTheManagerClosesTheRest)
{
    CTestDisplayView* const a = Open(Velk());
    CTestDisplayView* const b = Open(Kolm());
    CTestDisplayView* const c = Open(Idb());
    CTestDisplayView* const d = Open(Velk(), 0);
    ASSERT_TRUE(a && b && c && d);
    // a's refill closes b, c's refill closes a (already refilled).
    a->closesOnUpdate = b;
    c->closesOnUpdate = a;
    // The walk refills a, which closes b; then c, which closes a; then d. By then c has moved from
    // third to first place in the list, so a walk by plain index would lose its position.
    COperationManager::Get()->Update();
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 2);
    EXPECT_EQ(c->updates, 1);
    EXPECT_EQ(d->updates, 1);
    COperationManager::MinimizeAllViews();
    Pump();
    EXPECT_TRUE(c->GetParentFrame()->IsIconic());
    EXPECT_TRUE(d->GetParentFrame()->IsIconic());
    // The manager going closes the views still open.
    delete COperationManager::Get();
    Pump();
    // The count can still be asked for after the manager object is deleted.
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_EQ(mainFrame->MDIGetActive(), nullptr);
}

using objects_test::Allocation;

TEST_F(DisplayViewTest, ViewsOfManagedObjectsTakeTheNewObjectOfTheirNameOrClose)
{
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'E'}}, 5);
    CObjectManager* const objects = CObjectManager::Get();
    // Both objects are checked before views are opened on them, because the lookups below go
    // through the same units.
    ASSERT_NE(objects->GetSOTRXC_Obj(1), nullptr);
    ASSERT_NE(objects->GetAOTS_Obj(2, 3), nullptr);
    CTestDisplayView* const so1 = Open(objects->GetSOTRXC_Obj(1));
    CTestDisplayView* const tx1 = Open(objects->GetAOTX_Obj(1));
    CTestDisplayView* const so2 = Open(objects->GetSOTRXC_Obj(2));
    CTestDisplayView* const ts23 = Open(objects->GetAOTS_Obj(2, 3));
    CTestDisplayView* const velk = Open(Velk());
    CTestDisplayView* const faults = Open(Kolm(), 15);
    CTestDisplayView* const kolm = Open(Kolm(), 2);
    ASSERT_TRUE(so1 && tx1 && so2 && ts23 && velk && faults && kolm);
    // Kept to prove that the view of TRX 2 still has the very same object and not a new one of the
    // same name.
    CBaseObject* const oldTs23 = objects->GetAOTS_Obj(2, 3);

    // TRX 1 goes and comes back: its views take the new objects, TRX 2's keep theirs.
    objects->UpdateMO_Objects(Allocation(2, {0, 255, 1}));
    // A 255 in an allocation leaves out the TRX at that place, and the first number counts those
    // present. TRX 1 is back before the views are matched, so its views find new objects and stay
    // open.
    objects->UpdateMO_Objects(Allocation(3, {0, 1, 2}));
    COperationManager::UpdateObjAssociateView();
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 7);
    EXPECT_EQ(so1->GetObject(), objects->GetSOTRXC_Obj(1));
    EXPECT_EQ(tx1->GetObject(), objects->GetAOTX_Obj(1)) << "an MO found under its SO";
    EXPECT_EQ(ts23->GetObject(), oldTs23);
    EXPECT_EQ(velk->GetObject(), Velk());
    EXPECT_EQ(faults->refreshes, 1) << "the station's fault-code view follows the monitor objects";
    // The same object as in the fault-code view, but opened as kind 2: the kind decides who is
    // refreshed.
    EXPECT_EQ(kolm->refreshes, 0);

    // TRX 2 goes: both of its views close, side by side in the list, and no other view is skipped.
    objects->UpdateMO_Objects(Allocation(2, {0, 1, 255}));
    // The objects of TRX 2 are gone and nothing of their name has come back, so their views cannot
    // be bound again.
    COperationManager::UpdateObjAssociateView();
    Pump();
    std::vector<CBaseDisplayView*> left;
    for (int i = 0; i < COperationManager::GetNoOfViews(); ++i)
        left.push_back(COperationManager::GetView(i));
    // The order is checked as well: closing two neighbours must leave the others in their places
    // relative to each other.
    EXPECT_EQ(left, (std::vector<CBaseDisplayView*>{so1, tx1, velk, faults, kolm}));
    // One refresh for each UpdateObjAssociateView call, also when that call closes other views.
    EXPECT_EQ(faults->refreshes, 2);
    EXPECT_EQ(so1->GetObject(), objects->GetSOTRXC_Obj(1));
}

} // namespace
