// The progress dialog: the delayed show and its switch, the hidden and windowless runs, the two tick
// modes, Cancel with both library statuses, the pump inside SetValue and the picture by caption colour.
#include "operation_fixture.h"

#include "velk/resources/velk_resources.h"

#include "kolm/protocol/tcom.h"
#include "quil_client/internal/quil_com.h"

namespace
{

using operation_test::OperationTest;
using velk::resources::IDC_PROGRESS_TEXT;
using velk::ui::CRect;

class ProgressDialogTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        journal.calls.clear();
    }

    static bool CancelVisible(CProgressDialog& dialog)
    {
        return dialog.GetDlgItem(IDCANCEL)->IsWindowVisible();
    }
    static CRect ImageRect(CProgressDialog& dialog)
    {
        CRect rect;
        dialog.SlideImage()->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }
};

TEST_F(ProgressDialogTest, DelayedDialogStaysHiddenWhenTheOperationEndsInTimeAndBusyEndsWithIt)
{
    CProgressDialog* const dialog = CProgressDialog::Create(10000, 30, 1);
    ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
    EXPECT_EQ(journal.busy, 1);
    Advance(9999, 100);
    EXPECT_EQ(dialog->SetValue(0, CString()), 0);
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_FALSE(CProgressDialog::IsShown());
    EXPECT_FALSE(CancelVisible(*dialog));
    EXPECT_EQ(journal.busy, 1);
    delete dialog;
    EXPECT_EQ(journal.busy, 0);
    EXPECT_EQ(journal.Last("bar"), "bar 0");
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
}

TEST_F(ProgressDialogTest, SwitchOffAtTheDelayKeepsItHiddenUntilOnAndTheNextPeriodThenCancelShows)
{
    CProgressDialog* const dialog = CProgressDialog::Create(10000, 30, 1);
    ASSERT_TRUE(dialog->Show(nullptr, 0, 0));
    g_canShowCancelDlg = false;
    Advance(10000, 100);
    EXPECT_FALSE(CProgressDialog::IsShown());
    g_canShowCancelDlg = true;
    Advance(9900, 100);
    EXPECT_FALSE(CProgressDialog::IsShown());
    EXPECT_EQ(journal.busy, 1);
    Advance(100, 100);
    EXPECT_TRUE(CProgressDialog::IsShown());
    EXPECT_TRUE(dialog->IsWindowVisible());
    // Shown after the delay, Cancel is offered although the caller asked for none.
    EXPECT_TRUE(CancelVisible(*dialog));
    EXPECT_EQ(journal.busy, 0);
    // The simulated progress runs from then on.
    const CRect before = ImageRect(*dialog);
    Advance(30, 30);
    EXPECT_TRUE(dialog->SlideImage()->IsWindowVisible());
    EXPECT_EQ(ImageRect(*dialog).left, before.left + 2);
}

TEST_F(ProgressDialogTest, WithoutVisualModeNothingShowsAndTheFrameBarTakesTheValues)
{
    g_visualMode = 0;
    for (const int delay : {0, 10000})
    {
        journal.calls.clear();
        CProgressDialog* const dialog = CProgressDialog::Create(delay, 30, 0);
        ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
        Advance(20000, 1000);
        EXPECT_EQ(dialog->SetValue(40, CString("Reading")), 0);
        EXPECT_FALSE(dialog->IsWindowVisible()) << delay;
        EXPECT_FALSE(CProgressDialog::IsShown()) << delay;
        EXPECT_EQ(journal.Last("pos"), "pos 40");
        EXPECT_EQ(journal.Last("footer"), "");
        EXPECT_EQ(dialog->ProgressControl()->GetPos(), 1) << "the dialog's own bar stays";
        delete dialog;
    }
}

TEST_F(ProgressDialogTest, HiddenRunPumpsAndFeedsTheFooterButNeverShows)
{
    CProgressDialog* const dialog = CProgressDialog::Create(0, 30, 1);
    ASSERT_TRUE(dialog->Show(nullptr, 0, 1));
    EXPECT_EQ(journal.Last("bar"), "bar 0");
    EXPECT_EQ(dialog->SetValue(10, CString("Updating operations...")), 0);
    EXPECT_FALSE(dialog->IsWindowVisible());
    EXPECT_FALSE(CancelVisible(*dialog));
    EXPECT_EQ(journal.Last("footer"), "footer Updating operations...");
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PROGRESS_TEXT), "Updating operations...");
}

TEST_F(ProgressDialogTest, CountingReachesTheEndAfterAHundredTicksAndStaysThere)
{
    CProgressDialog* const dialog = CProgressDialog::Create(0, 10, 0);
    ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
    EXPECT_TRUE(dialog->IsWindowVisible());
    dialog->StartProgressTimer();
    Advance(990, 10); // 99 ticks: the bar stands at 98
    EXPECT_LT(dialog->ProgressControl()->GetPos(), 100);
    Advance(20, 10);
    EXPECT_EQ(dialog->ProgressControl()->GetPos(), 100);
    Advance(500, 10);
    EXPECT_EQ(dialog->ProgressControl()->GetPos(), 100);
}

TEST_F(ProgressDialogTest, SlidingImageMovesTwoPixelsATickAndWrapsAtTheBarsEnd)
{
    CProgressDialog* const dialog = CProgressDialog::Create(0, 30, 1);
    ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
    EXPECT_FALSE(dialog->SlideImage()->IsWindowVisible());
    CRect bar;
    dialog->ProgressControl()->GetWindowRect(&bar);
    dialog->ScreenToClient(&bar);
    const CRect start = ImageRect(*dialog);
    dialog->StartProgressTimer();
    int ticks = 0;
    CRect image = start;
    // Slide until the image comes back to its start; it never passes the bar's end by more than a step.
    do
    {
        Advance(30, 30);
        ++ticks;
        const CRect now = ImageRect(*dialog);
        if (now.left != start.left)
        {
            ASSERT_EQ(now.left, image.left + 2) << ticks;
        }
        ASSERT_LE(now.right + 4, bar.right + 1) << ticks;
        image = now;
    } while (image.left != start.left && ticks < 1000);
    EXPECT_EQ(image.left, start.left);
    EXPECT_GT(ticks, 10);
    EXPECT_EQ(ticks - 1, (bar.right - 4 - start.right + 1) / 2);
    EXPECT_EQ(image.Width(), start.Width());
}

TEST_F(ProgressDialogTest, CancelTellsBothLibrariesFreezesTheBarAndTheNextDialogClearsThem)
{
    CProgressDialog* const dialog = CProgressDialog::Create(0, 30, 1);
    NewErrors();
    EXPECT_EQ(dialog->SetValue(0, CString()), 1) << "before Show the cancel flag of the construction";
#ifndef NDEBUG
    EXPECT_NE(NewErrors().find("Show() before SetValue()"), std::string::npos)
        << "the caller's fault is noted";
#endif
    ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
    EXPECT_EQ(dialog->SetValue(30, CString("Reading IDB")), 0);
    const std::uint64_t before = clock->MonotonicMs();
    ASSERT_TRUE(dialog->ClickDlgButton(IDCANCEL));
    EXPECT_GE(clock->MonotonicMs() - before, 500u);
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PROGRESS_TEXT), "Cancelling, please wait...");
    EXPECT_FALSE(dialog->GetDlgItem(IDCANCEL)->IsWindowEnabled());
    EXPECT_TRUE(dialog->IsWindowVisible()) << "the dialog stays open";
    EXPECT_EQ(g_cancel_status, 1);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 1);
    EXPECT_EQ(dialog->GetResponse(), 1);
    EXPECT_EQ(dialog->SetValue(60, CString("Still reading")), 1);
    EXPECT_EQ(dialog->ProgressControl()->GetPos(), 30);
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PROGRESS_TEXT), "Still reading");
    delete dialog;
    EXPECT_EQ(g_cancel_status, 0);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 0);

    g_cancel_status = 1;
    CQuil_Com::SetCancel(1);
    CProgressDialog* const next = CProgressDialog::Create(0, 30, 1);
    EXPECT_EQ(g_cancel_status, 0);
    EXPECT_EQ(CQuil_Com::m_cancel.load(), 0);
    // A second Create while one runs is logged and answers the running dialog.
    EXPECT_EQ(CProgressDialog::Create(0, 30, 1), next);
    EXPECT_NE(NewErrors().find("m_mySelf == NULL"), std::string::npos);
}

// A window whose one message runs the operation manager's update, as a menu command would.
LRESULT UpdateOnCommand(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP)
    {
        COperationManager::Get()->Update();
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(ProgressDialogTest, MessagePostedBeforeSetValueRunsTheManagersUpdateInsideIt)
{
    COperationManager* const manager = COperationManager::Get();
    EXPECT_EQ(manager->GetMaintenanceOperationNameID(1), 46397);
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = UpdateOnCommand;
    windowClass.lpszClassName = "VelkOperationTestWindow";
    RegisterClass(&windowClass);
    HWND const window =
        CreateWindow("VelkOperationTestWindow", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);

    CProgressDialog* const dialog = CProgressDialog::Create(10000, 30, 1);
    ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
    // Connected without an IDB to a station that did not answer the maintenance-mode query.
    SetState(3);
    ASSERT_TRUE(PostMessage(window, WM_APP, 0, 0));
    EXPECT_EQ(manager->GetMaintenanceOperationNameID(1), 46397);
    EXPECT_EQ(dialog->SetValue(0, CString()), 0);
    EXPECT_EQ(manager->GetMaintenanceOperationNameID(1), 46022);
    DestroyWindow(window);
}

TEST_F(ProgressDialogTest, SlideImageFollowsTheActiveCaptionColour)
{
    struct Row
    {
        COLORREF caption;
        UINT bitmap;
    };
    const Row rows[] = {{RGB(139, 161, 105), 6078}, {RGB(10, 36, 106), 6076}, {RGB(0, 0, 128), 6075},
                        {RGB(192, 192, 192), 6079}, {RGB(10, 36, 107), 6077}, {RGB(255, 255, 255), 6077}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(velk::resources::SlideBitmapFor(row.caption), row.bitmap);
        const int element = COLOR_ACTIVECAPTION;
        SetSysColors(1, &element, &row.caption);
        CProgressDialog* const dialog = CProgressDialog::Create(0, 30, 1);
        ASSERT_TRUE(dialog->Show(nullptr, 1, 0));
        velk::ui::CBitmap expected;
        ASSERT_TRUE(expected.LoadBitmap(row.bitmap));
        const QImage shown = velk::ui::CBitmap::FromHandle(dialog->SlideImage()->GetBitmap())->GetImage();
        EXPECT_EQ(shown.size(), QSize(velk::resources::kSlideWidth, velk::resources::kSlideHeight));
        EXPECT_EQ(shown, expected.GetImage()) << row.bitmap;
        delete dialog;
    }
    // The five pictures differ from each other.
    std::vector<QImage> images;
    for (UINT id = velk::resources::IDB_SLIDE_FIRST; id <= velk::resources::IDB_SLIDE_LAST; ++id)
    {
        velk::ui::CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmap(id));
        for (const QImage& other : images)
            EXPECT_NE(bitmap.GetImage(), other) << id;
        images.push_back(bitmap.GetImage());
    }
}

} // namespace
