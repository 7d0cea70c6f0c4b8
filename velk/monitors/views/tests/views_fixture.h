// What the display views' tests share: the program's main window offscreen over a station in memory,
// the views installed as the program installs them, and a hook inside the Quil link's faulty-unit and
// SFP reads, where a test acts while a view waits on the station.
#pragma once

#include "operation_fixture.h"

#include "velk/monitors/views/display_view_engine.h"
#include "velk/monitors/views/install_display_views.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/velk_resources.h"

#include "test_support/golden_image.h"

#include <string>

namespace views_test
{

class ViewsTest : public operation_test::OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}}, 5);
        ASSERT_TRUE(window.Open(800, 600));
        InstallDisplayViews();
        Pump();
    }
    void TearDown() override
    {
        RemoveDisplayViews();
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        OperationTest::TearDown();
    }
    static CKolm_Obj* Station() { return CKolm_Obj::Get(); }
    // The newest open view, when it is of that class.
    template <class View> static View* Newest()
    {
        const int count = COperationManager::GetNoOfViews();
        return count > 0 ? dynamic_cast<View*>(COperationManager::GetView(count - 1)) : nullptr;
    }
    static std::string Title(CBaseDisplayView* view)
    {
        CString title;
        view->GetParentFrame()->GetWindowText(title);
        return title.GetString();
    }
    static std::string TextOf(CRuledDisplayView* view) { return view->Text().GetString(); }
    // The view at 360 x 220 against its golden picture: the edit 5 pixels inside the view, the text in
    // it; the samples are the margin, the edit's border and its empty lower right.
    static ::testing::AssertionResult MatchesItsPicture(CRuledDisplayView* view)
    {
        view->MoveWindow(0, 0, 360, 220);
        Pump();
        const std::string name = std::string("view_") + view->Rule().viewClass + ".png";
        return velk_test::ImageMatchesGolden(view->Grab(), name, {{2, 2}, {357, 217}, {5, 110}, {340, 200}});
    }

    operation_test::MainWindow window;
};

} // namespace views_test
