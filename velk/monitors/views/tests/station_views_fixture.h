// What the display views' tests against the station simulator share: the program's main window
// offscreen over a terminal connected to the simulator on both links, the views installed as the
// program installs them, and the checks that a wait left nothing held.
#pragma once

#include "station_link_fixture.h"

#include "velk/monitors/views/display_view_engine.h"
#include "velk/monitors/views/install_display_views.h"
#include "velk/operation/progress_dialog.h"

#include "platform/ui/cursors.h"

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace views_test
{

class StationViewsBase : public operation_test::StationLinkTest
{
protected:
    explicit StationViewsBase(std::vector<std::tuple<int, int, char>> units)
        : StationLinkTest(std::move(units), 2, &QuilClientAdapter())
    {
    }
    void SetUp() override
    {
        StationLinkTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(window.Open(800, 600));
        InstallDisplayViews();
        Pump();
    }
    void TearDown() override
    {
        RemoveDisplayViews();
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        StationLinkTest::TearDown();
    }
    template <class View = CRuledDisplayView> static View* Newest()
    {
        const int count = COperationManager::GetNoOfViews();
        return count > 0 ? dynamic_cast<View*>(COperationManager::GetView(count - 1)) : nullptr;
    }
    static std::string TextOf(CRuledDisplayView* view) { return view->Text().GetString(); }
    // Nothing of the wait is left: not busy, no capture, no progress dialog, no progress callback.
    void ExpectNothingHeld()
    {
        EXPECT_EQ(journal.busy, 0);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    }
    // Pumps for up to two seconds of the real clock until the condition holds.
    template <class Condition> static bool PumpUntil(Condition condition)
    {
        for (int i = 0; i < 200 && !condition(); ++i)
        {
            Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    }

    operation_test::MainWindow window;
};

} // namespace views_test
