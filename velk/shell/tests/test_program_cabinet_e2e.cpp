// The cabinet pages of the newer series end to end: stations that the content creates from its Kalu,
// Jufe, Kusi and Doka lists, served by the station simulator over TCP/IP, connected and read by
// id; the view bar's page of cabinet 0 is the decision's, with its bindings and its picture, and the
// main-remote page's frame is as wide as the station's radio units make it.
#include "program_fixture.h"

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_main_remote_view.h"
#include "velk/views/cabinet/cabinetjufe_view.h"
#include "velk/views/cabinet/cabinetkalu_view.h"
#include "velk/views/cabinet/cabinetkusi_view.h"

#include "platform/ui/dialog_units.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::PageNames;

struct Station
{
    const char* list;
    bool (*isPage)(CBaseView*);
};

template <class Page> bool Is(CBaseView* page)
{
    return dynamic_cast<Page*>(page) != nullptr;
}

class CabinetProgramTest : public shell_test::ProgramTest, public testing::WithParamInterface<Station>
{
};

TEST_P(CabinetProgramTest, CabinetZeroOfACreatedStationIsTheDecisionsPageWithItsUnits)
{
    const Station& station0 = GetParam();
    const std::string list = station0.list;
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation(list));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    const std::vector<UINT> names = PageNames(*views);
    const auto cabinet = std::find(names.begin(), names.end(), CabinetViewName(0));
    ASSERT_NE(cabinet, names.end()) << "the view bar has a page for cabinet 0";
    const int index = static_cast<int>(cabinet - names.begin());
    frame->SendMessage(WM_COMMAND, CabinetViewCommand(0));
    EXPECT_EQ(views->GetActiveView(), index);
    CBaseView* const page = views->GetView(index);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(station0.isPage(page)) << "the decision's page for the " << list << " cabinet";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_cabinet_" + list + ".txt");

    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(
        *page, picture, [](const RECT& r) { return QPoint(r.right - 3, r.bottom - 3); });
    EXPECT_IMAGE_GOLDEN(picture, "program_cabinet_" + list + ".png", samples);

    if (auto* const mainRemote = dynamic_cast<CCabinetMainRemoteView*>(page))
    {
        // One step for each radio unit shown after the first.
        int shown = 0;
        for (UINT id : {IDC_CAB_RRU_1, IDC_CAB_RRU_2})
            shown += mainRemote->Button(id)->IsWindowVisible() ? 1 : 0;
        const QRect frameAt = velk::ui::DialogUnitsToPixels(51, 42, 104, 89);
        const int step = velk::ui::DialogUnitsToPixels(95, 49, 55, 75).width() + 5;
        RECT placed;
        mainRemote->GetDlgItem(IDC_CAB_MAIN_REMOTE_FRAME)->GetWindowRect(&placed);
        mainRemote->ScreenToClient(&placed);
        EXPECT_EQ(placed.right - placed.left, frameAt.width() + shown * step);
        EXPECT_EQ(shown, std::min(CObjectManager::Get()->GetNoOfRU(ftTRX), 3) - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NewerSeries, CabinetProgramTest,
    testing::Values(Station{"Kalu", &Is<CCabinetKalu_View>}, Station{"Jufe", &Is<CCabinetJufe_View>},
                    Station{"Kusi", &Is<CCabinetKusi_View>}, Station{"Doka", &Is<CCabinetMainRemoteView>}),
    [](const testing::TestParamInfo<Station>& info) { return std::string(info.param.list); });

} // namespace
