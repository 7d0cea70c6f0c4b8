// The RUG radio page end to end: a station of a DUG with RUG radio units from the IDB builder (the
// content's list of that cabinet brings RUS cables that no RUG page draws), served by the station
// simulator over TCP/IP, connected and read by id; the view bar's radio page with its widgets, cables
// and picture.
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_rug_view.h"

#include "general/general.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// The builder's type element writer, which the fixture keeps to itself.
struct Types : IdbTest
{
    using IdbTest::SetType;
};

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

TEST_F(ProgramTest, TheRugRadioPageOfADugWithRugRadioUnits)
{
    // Four TRXs in two RUGs; TRX 0 feeds antenna 0 (system A) over feeder 38:0 and TMA 20:0, TRX 2
    // antenna 1 (system B) over feeder 40:0. Every TRX has each radio way, as the station's do.
    const std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'},  {0, 0, 'E'},  {1, 0, 'E'},  {1, 1, 'E'},  {1, 2, 'E'}, {1, 3, 'E'},
        {38, 0, 'E'}, {40, 0, 'E'}, {20, 0, 'E'}, {47, 0, 'E'}, {47, 1, 'E'}};
    std::vector<idb_builder::UnitWay> ways;
    for (int trx = 0; trx < 4; ++trx)
        for (BYTE way = 1; way <= 7; ++way)
        {
            std::vector<std::pair<int, int>> on;
            if (trx == 0 && way <= 3)
                on = {{38, 0}, {20, 0}, {47, 0}};
            else if (trx == 2 && way == 1)
                on = {{40, 0}, {47, 1}};
            ways.push_back({1, trx, way, on});
        }
    std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
    parameters[{47, 0}].push_back({"RX0001", {BYTE('A')}});
    parameters[{47, 1}].push_back({"RX0001", {BYTE('B')}});
    const idb_builder::Bytes image = StationImage(
        ctKevoRUG, functions, {}, parameters,
        [&functions]
        {
            // The names the station gives its units, the main unit's RU type 0 among them.
            const std::map<int, std::pair<const char*, BYTE>> names = {{ftDX, {"DUG", 0}},
                                                                       {ftALNA_A, {"TMA_A", 0}},
                                                                       {ftFEED_TXA_RXA, {"FEEDER", 0}},
                                                                       {ftFEED_TXA, {"FEEDER", 0}}};
            for (const idb_builder::Unit& unit : UnitsOf(functions))
                if (const auto name = names.find(int(unit.funcType)); name != names.end())
                    Types::SetType(*global_IDB, unit.kind, unit.number, name->second.first,
                                   name->second.second);
        },
        ways);
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_RUG_View*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the RUG radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_HW_CHECK_TX));
    ASSERT_NE(page->Cables().Way(dwCPRI), nullptr) << DataFile("velk.err");
    EXPECT_EQ(page->Cables().Way(dwCPRI)->GetSize(), 2) << "a Y-link to each RUG";
    ASSERT_NE(page->Cables().Way(dwTX), nullptr);
    EXPECT_EQ(page->Cables().Way(dwTX)->GetSize(), 2) << "the two feeders";
    EXPECT_GOLDEN(Buttons(*page), "program_rug_page.txt");
    frame->GetWidget()->resize(1000, 900);
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_rug_page.png", samples);
}

} // namespace
