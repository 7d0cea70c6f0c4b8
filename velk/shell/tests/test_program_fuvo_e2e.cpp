// The radio page of a DXU cabinet with combining units end to end: a station of cabinet type 9 from the
// IDB builder with an HCU, a CXU and a splitter between its TRUs and CDU, served by the station
// simulator over TCP/IP, connected and read by id; the view bar's radio page with its widgets and
// picture, and the radio ways inside the combining units under their box.
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_fuvo_view.h"

#include "general/conv_tables.h"
#include "general/general.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

TEST_F(ProgramTest, TheFuvoRadioPageOfACabinetWithCombiningUnits)
{
    // TRU 0 (TRX 0, 1) and TRU 1 (TRX 2, 3) in slots 0 and 14. TRX 0's TX way runs over the HCU to
    // CDU 0, its RXA way from CDU 0 over the splitter and the CXU, both on over feeder 38:0 to antenna 0.
    const std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'},  {0, 0, 'E'},   {1, 0, 'E'},   {1, 1, 'E'},   {1, 2, 'E'},   {1, 3, 'E'},
        {4, 0, 'E'},  {107, 0, 'E'}, {79, 0, 'E'},  {118, 0, 'E'}, {111, 0, 'E'}, {110, 0, 'E'},
        {88, 0, 'E'}, {128, 0, 'E'}, {121, 0, 'E'}, {38, 0, 'E'},  {47, 0, 'E'}};
    std::vector<idb_builder::UnitWay> ways;
    for (int trx = 0; trx < 4; ++trx)
        for (BYTE way = 1; way <= 7; ++way)
        {
            std::vector<std::pair<int, int>> on;
            if (trx == 0 && way == 1)
                on = {{111, 0}, {107, 0}, {110, 0}, {4, 0}, {38, 0}, {47, 0}};
            else if (trx == 0 && way == 2)
                on = {{88, 0}, {79, 0}, {128, 0}, {118, 0}, {121, 0}, {4, 0}, {38, 0}, {47, 0}};
            ways.push_back({1, trx, way, on});
        }
    std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
    parameters[{47, 0}].push_back({"RX0001", {BYTE('A')}});
    const idb_builder::Bytes image = StationImage(
        ctFuvo, functions, {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 14}, {1, 3, 0, 14}}, parameters,
        [&functions]
        {
            NameUnits(functions, {{ftDX, {"DXU", 0}},
                                  {ftCDU, {"CDU", 0}},
                                  {ftHC, {"HCU", 0}},
                                  {ftCXU, {"CXU", 0}},
                                  {ftSplitter, {"SPLITTER", 0}},
                                  {ftFEED_TXA_RXA, {"FEEDER", 0}}});
        },
        ways);
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_Fuvo_View*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the Fuvo radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_TRUE(page->Initialised()) << DataFile("velk.err");
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_HW_CHECK_TX));
    ASSERT_NE(page->Cables().Way(dwTX), nullptr) << DataFile("velk.err");
    EXPECT_GOLDEN(Buttons(*page), "program_fuvo_page.txt");

    // The box shows the TX way inside the HCU.
    CRadioViewObjectButton& hcu = page->InternalWidget(CHW_Fuvo_View::iuHCU);
    ASSERT_GT(hcu.GetRadioWays().GetSize(), 0);
    EXPECT_FALSE(hcu.GetRadioWays()[0].IsShown());
    page->CheckDlgButton(IDC_HW_CHECK_INTERNAL_WAYS, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_INTERNAL_WAYS, BN_CLICKED), 0);
    EXPECT_TRUE(hcu.GetRadioWays()[0].IsShown());

    frame->GetWidget()->resize(1000, 900);
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_fuvo_page.png", samples);
}

} // namespace
