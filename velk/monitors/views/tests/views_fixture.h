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
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/help.h"
#include "test_support/desktop_opener.h"
#include "test_support/golden_image.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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
    // The user's Cancel in the progress dialog of the wait that runs, from inside the station's
    // answer: what makes a wait that ends cancelled the user's and not the link's.
    static void PressProgressCancel()
    {
        if (CProgressDialog* const dialog = CProgressDialog::GetProgressDialog())
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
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
    // How many calls the Quil link double noted that begin with `prefix`.
    int CountCalls(const std::string& prefix) const
    {
        int n = 0;
        for (const std::string& call : quil.calls)
            n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The view as the user sees it against its golden picture: the edit 5 pixels inside the view, the
    // text in it; the samples are the margin, the edit's border and its empty lower right.
    static void ExpectPicture(CRuledDisplayView* view)
    {
        view->MoveWindow(0, 0, 360, 220);
        Pump();
        const std::string name = std::string("view_") + view->Rule().viewClass + ".png";
        EXPECT_TRUE(
            velk_test::ImageMatchesGolden(view->Grab(), name, {{2, 2}, {357, 217}, {5, 110}, {340, 200}}));
    }

    // The help pages that open while `run` runs, the application's help a folder in `folder` holding
    // the page of `context`, and a stand-in opener on PATH.
    static std::vector<std::string> HelpPagesOpened(const std::filesystem::path& folder, DWORD context,
                                                    const std::function<void()>& run)
    {
        velk_test::StandInOpener opener;
        std::vector<std::string> opened;
        velk::ui::SetLaunchRecorder(
            [&](const std::vector<std::string>& argv)
            {
                opened.push_back(argv.back());
                return true;
            });
        const std::filesystem::path help = folder / "velk.chm";
        std::filesystem::create_directories(help);
        std::ofstream(help / (std::to_string(context) + ".html")) << "topic";
        velk::ui::SetApplicationHelpFile(help.string());
        run();
        velk::ui::SetLaunchRecorder(nullptr);
        velk::ui::SetApplicationHelpFile("");
        return opened;
    }

    operation_test::MainWindow window;
};

} // namespace views_test
