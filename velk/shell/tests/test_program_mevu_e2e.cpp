// The newer series' radio page end to end: a station that the content creates from its Kevo RUS list,
// and one of radio units that the IDB builder makes, served by the station simulator over TCP/IP,
// connected and read by id; the view bar's radio page with its widgets, its picture and its Filter.
#include "chain_station.h"
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/objects/units/ru.h"
#include "velk/views/hw_mevu_view.h"
#include "velk/views/tests/shown_cables.h"

#include "platform/core/clock.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

// The content's Kevo station of radio groups (Kevo/1) with its DUG of RU type 4, the RUS stations' DUG,
// and a second DUG on RI E, neither of which the content writes there: the decision's radio page is the
// newer series' page with the short DUG bar, the second DUG's boxes 8869 and 8122 and both IDL2 cables;
// the station has no radio units of its own, so it counts as one of radio groups only and its TX box
// is off.
TEST_F(ProgramTest, TheNewerSeriesRadioPageShowsTheSecondDugOverIdl2)
{
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Kevo/1", pstMinus48VDC_33,
                                               [this]
                                               {
                                                   struct Types : IdbTest
                                                   {
                                                       using IdbTest::SetType;
                                                   };
                                                   const int dx = global_IDB->DBH_GetIx(ftDX, 0);
                                                   ASSERT_GE(dx, 0);
                                                   Types::SetType(*global_IDB, dbh_MainFunction, dx + 1,
                                                                  "DUG", 4);
                                                   Kolm_DU_IDL2_Data idl2;
                                                   idl2.numberOfEntries = 2;
                                                   idl2.port[0] = 210;
                                                   idl2.port[1] = 211;
                                                   ASSERT_EQ(app->SetKolm_DU_IDL2_Data(idl2), srOK);
                                               }));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_Mevu_View*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the newer series' radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_EQ(page->DugLayout(), 5);
    EXPECT_TRUE(page->SecondDugBox(0).IsWindowVisible());
    EXPECT_TRUE(page->SecondDugBox(1).IsWindowVisible());
    EXPECT_EQ(page->ExtraCables().size(), 2u);
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_HW_CHECK_TX));
    EXPECT_GOLDEN(Buttons(*page), "program_mevu_page.txt");
    frame->GetWidget()->resize(1000, 900);
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_mevu_page.png", samples);
}

// A station of a DUG and three radio units, two in a cascade on DUG port 206 and one alone on 207, each
// with its MCTR, whose port data tell the radio each MCTR belongs to; MCTR 0 feeds antenna 0 through a
// feeder and a TMA on the TX, RXA and RXB ways. Read from the station, the radio units hold their
// MCTRs: with Filter ticked, a click on a radio unit keeps the cables that run through it.
TEST_F(ProgramTest, FilterTickedAndARadioUnitClickedKeepItsCables)
{
    const std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'},   {0, 0, 'E'},   {152, 0, 'E'}, {151, 0, 'E'}, {151, 1, 'E'}, {151, 2, 'E'},
        {153, 0, 'E'}, {153, 1, 'E'}, {153, 2, 'E'}, {156, 0, 'E'}, {156, 1, 'E'}, {157, 0, 'E'},
        {38, 0, 'E'},  {20, 0, 'E'},  {47, 0, 'E'},  {47, 1, 'E'},  {98, 0, 'E'}};
    std::vector<idb_builder::UnitWay> ways;
    std::vector<idb_builder::UnitPorts> ports;
    for (int mctr = 0; mctr < 3; ++mctr)
    {
        for (BYTE way : {1, 2, 3, 6, 7})
        {
            std::vector<std::pair<int, int>> on;
            if (mctr == 0 && way <= 3)
                on = {{38, 0}, {20, 0}, {47, 0}};
            else if (mctr == 1 && way == 1)
                on = {{47, 1}};
            // The RX divider on MCTR 0's RXA way is its radio's.
            if (mctr == 0 && way == 2)
                on.insert(on.begin(), {98, 0});
            ways.push_back({153, mctr, way, on});
        }
        // Each MCTR is the first of its radio: its way 1 starts on the radio's port A (200).
        ports.push_back({153, mctr, 1, {151, mctr}, {200, 0xCA}});
    }
    const std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters = {
        {{47, 0}, {{"RX0001", {BYTE('A')}}}}, {{47, 1}, {{"RX0001", {BYTE('B')}}}}};
    StationHolding(StationImage(
        48, functions, {}, parameters,
        [&]
        {
            NameUnits(functions, {{ftDX, {"DUG", 4}},
                                  {ftRUS, {"RUS 01", 1}},
                                  {ftALNA_A, {"TMA_A", 0}},
                                  {38, {"FEEDER", 0}},
                                  {ftDUG_RUS, {"DUG_RUS", 0}},
                                  {ftRUS_RUS_CPRI, {"RUS_RUS_CPRI", 0}}});
            ASSERT_NO_FATAL_FAILURE(objects_test::GiveRadioChains(*app));
            Cadidate_RI_Port_List_Data none;
            ASSERT_EQ(app->SetKolm_Cadidate_RI_Port_List(none), srOK);
            MFRing ring{};
            ASSERT_EQ(app->SetMFRing(ring), srOK);
        },
        ways, nullptr, ports));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    for (int n = 0; n < 3; ++n)
    {
        CRU_Obj* const radio = CObjectManager::Get()->GetRU_Obj(ftRUS, n);
        ASSERT_NE(radio, nullptr) << n;
        CArray<FuncId, FuncId> mctrs;
        radio->GetFuncIdList(mctrs, ftMCTR);
        ASSERT_EQ(mctrs.GetSize(), 1) << n;
        EXPECT_EQ(int(mctrs[0].instance), n);
    }
    auto* const page = dynamic_cast<CHW_Mevu_View*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the newer series' radio page, shown";
    const auto visible = [page] { return views_test::ShownCables(*page, page->Cables()); };
    const auto click = [page](int box)
    {
        page->CheckDlgButton(box, BST_CHECKED);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(box, BN_CLICKED), 0);
    };
    click(IDC_HW_CHECK_RXA);
    EXPECT_EQ(visible(), "0:156:0 0:156:1 0:157:0 1:38:0 2:38:0 ");
    click(IDC_HW_CHECK_FILTER);
    // Radio unit 0 keeps its DUG cable, the cable on to radio unit 1 of its chain and the RXA feeder
    // through its RX divider; radio unit 1 the two cables of its chain; radio unit 2 its own.
    const char* const kept[] = {"0:156:0 0:157:0 2:38:0 ", "0:156:0 0:157:0 ", "0:156:1 "};
    for (int n = 0; n < 3; ++n)
    {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kHwTruIds[std::size_t(n)], BN_CLICKED), 0);
        ASSERT_EQ(page->GetSelectedButton(), &page->RuWidget(n));
        EXPECT_EQ(visible(), kept[n]) << n;
    }
    EXPECT_EQ(DataFile("velk.err"), "");
}

} // namespace
