// The radio page of the DXU cabinets with combining units end to end, each station served by the
// station simulator over TCP/IP, connected and read by id; the view bar's radio page with its widgets,
// cables and picture, and the radio ways inside the combining units under their box:
// - a station of cabinet type 9 from the IDB builder with an HCU, a CXU and a splitter between its TRUs
//   and CDU;
// - a station of cabinet type 11 from the IDB builder with three splitters and no CXU (radio
//   configuration 11);
// - the first stations the content creates from its Fuvo and Buxe lists (cabinet types 9 and 11).
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_fuvo_view.h"

#include "general/conv_tables.h"
#include "general/general.h"

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::CableTable;
using shell_test::ProgramTest;

class FuvoProgramTest : public ProgramTest
{
protected:
    // The internal ways of the page's combining units that are shown.
    static int ShownInside(CHW_Fuvo_View& page)
    {
        int shown = 0;
        for (int n = 0; n < CHW_Fuvo_View::kInternalUnits; ++n)
        {
            const CArray<CableInfo>& ways = page.InternalWidget(CHW_Fuvo_View::Internal(n)).GetRadioWays();
            for (INT_PTR i = 0; i < ways.GetSize(); ++i)
                shown += ways[i].IsShown() ? 1 : 0;
        }
        return shown;
    }

    // The station the simulator holds, connected and read: the view bar's radio page is the Fuvo page
    // of the radio configuration given, initialised, TX ticked and box 8382 enabled. Null when it is
    // not.
    CHW_Fuvo_View* ShowFuvoPage(CMainFrame*& frame, int radioConfig)
    {
        frame = StartProgram();
        EXPECT_NE(frame, nullptr);
        if (frame == nullptr)
            return nullptr;
        CViewManager* const views = frame->GetViewManager();
        EXPECT_NE(views, nullptr);
        if (views == nullptr)
            return nullptr;
        ConnectAndRead(frame);
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        auto* const page = dynamic_cast<CHW_Fuvo_View*>(shell_test::ShowRadioPage(*frame, *views));
        EXPECT_NE(page, nullptr) << "the Fuvo radio page, shown";
        if (page == nullptr)
            return nullptr;
        EXPECT_TRUE(page->IsWindowVisible());
        EXPECT_TRUE(page->Initialised()) << DataFile("velk.err");
        EXPECT_EQ(page->RadioConfigType(), radioConfig);
        EXPECT_TRUE(page->IsDlgButtonChecked(IDC_HW_CHECK_TX));
        EXPECT_TRUE(page->GetDlgItem(IDC_HW_CHECK_INTERNAL_WAYS)->IsWindowEnabled());
        return page;
    }

    // The page draws TX cables; the ways inside its combining units stay hidden until box 8382 is
    // ticked, and the box shows those of the ticked ways.
    static void TickTheInternalWaysBox(CHW_Fuvo_View& page)
    {
        EXPECT_NE(page.Cables().Way(dwTX), nullptr);
        EXPECT_EQ(ShownInside(page), 0);
        page.CheckDlgButton(IDC_HW_CHECK_INTERNAL_WAYS, BST_CHECKED);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_INTERNAL_WAYS, BN_CLICKED), 0);
        EXPECT_GT(ShownInside(page), 0);
    }

    // The page's picture, the main window resized to show it all, against its golden.
    static void ExpectPicture(CMainFrame& frame, CHW_Fuvo_View& page, const std::string& golden)
    {
        frame.GetWidget()->resize(1000, 900);
        velk::ui::test::PumpUntil([] { return false; }, 100);
        const QImage picture = page.Grab();
        EXPECT_IMAGE_GOLDEN(picture, golden, shell_test::WidgetSamples(page, picture));
    }

    // The first configuration of the list, created by the content: its radio page is the Fuvo page
    // with two CXUs, its widgets and cables as the golden table. The content's F, G, J and K families
    // run the PFWD and PREF ways from the CDU to the TRU cable, which is then last on its way: the
    // page still draws every cable of every way, the measurement cables among them, and reports
    // nothing.
    void ShowCreated(const char* list, const std::string& name)
    {
        ASSERT_NO_FATAL_FAILURE(StationHoldingCreated(list, 0, folder / (name + ".cfg")));
        CMainFrame* frame = nullptr;
        CHW_Fuvo_View* const page = ShowFuvoPage(frame, 7);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(std::string(page->GetDlgItem(IDC_HW_LABEL_INTERNAL_WAYS)->GetWindowText()), "CXU");
        for (const DepWayID way : {dwTX, dwRXA, dwRXB, dwPFWD, dwPREF})
            EXPECT_NE(page->Cables().Way(way), nullptr) << int(way);
        EXPECT_TRUE(page->GetDlgItem(IDC_HW_CHECK_PFWD)->IsWindowEnabled());
        EXPECT_TRUE(page->GetDlgItem(IDC_HW_CHECK_PREF)->IsWindowEnabled());
        // The TX cables run from the dTRUs to the CDU, the dTRUs' hybrid combiners inside them.
        std::istringstream cables(CableTable(*page));
        int txFromDtru = 0;
        for (std::string line; std::getline(cables, line);)
            if (line.rfind("1 ", 0) == 0 && line.find(" dTRU ") != std::string::npos)
            {
                ++txFromDtru;
                EXPECT_NE(line.find(" to CDU"), std::string::npos) << line;
            }
        EXPECT_EQ(txFromDtru, 2);
        EXPECT_GOLDEN(Buttons(*page) + CableTable(*page), "program_" + name + "_radio_page.txt");
        EXPECT_EQ(DataFile("velk.err").find("portNames.GetSize() == 4"), std::string::npos);
    }
};

TEST_F(FuvoProgramTest, TheFuvoRadioPageOfACabinetWithCombiningUnits)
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
    CMainFrame* frame = nullptr;
    CHW_Fuvo_View* const page = ShowFuvoPage(frame, 5);
    ASSERT_NE(page, nullptr);
    EXPECT_GOLDEN(Buttons(*page), "program_fuvo_page.txt");
    // The box shows the TX way inside the HCU.
    TickTheInternalWaysBox(*page);
    CRadioViewObjectButton& hcu = page->InternalWidget(CHW_Fuvo_View::iuHCU);
    ASSERT_GT(hcu.GetRadioWays().GetSize(), 0);
    EXPECT_TRUE(hcu.GetRadioWays()[0].IsShown());
    ExpectPicture(*frame, *page, "program_fuvo_page.png");
}

// Cabinet type 11 with three splitters and no CXU: TRX 0's RXA way from CDU 0 over splitter 0, TRX 2's
// over splitter 1, TRX 0's RXB way over splitter 2; with RXA and RXB ticked the box shows each
// splitter's way inside it.
TEST_F(FuvoProgramTest, TheRadioPageOfACabinetOfType11WithSplittersOnly)
{
    const std::vector<std::tuple<int, int, char>> functions = {
        {7, 0, 'E'},   {0, 0, 'E'},   {1, 0, 'E'},   {1, 1, 'E'},   {1, 2, 'E'},   {1, 3, 'E'},
        {4, 0, 'E'},   {4, 1, 'E'},   {118, 0, 'E'}, {118, 1, 'E'}, {118, 2, 'E'}, {24, 0, 'E'},
        {24, 1, 'E'},  {119, 0, 'E'}, {119, 1, 'E'}, {120, 0, 'E'}, {121, 0, 'E'}, {121, 1, 'E'},
        {122, 0, 'E'}, {38, 0, 'E'},  {38, 1, 'E'},  {47, 0, 'E'},  {47, 1, 'E'}};
    const std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> on = {
        {{0, 1}, {{24, 0}, {4, 0}, {38, 0}, {47, 0}}},
        {{0, 2}, {{119, 0}, {118, 0}, {121, 0}, {4, 0}, {38, 0}, {47, 0}}},
        {{0, 3}, {{120, 0}, {118, 2}, {122, 0}, {4, 0}, {38, 0}, {47, 0}}},
        {{2, 1}, {{24, 1}, {4, 1}, {38, 1}, {47, 1}}},
        {{2, 2}, {{119, 1}, {118, 1}, {121, 1}, {4, 1}, {38, 1}, {47, 1}}},
    };
    std::vector<idb_builder::UnitWay> ways;
    for (int trx = 0; trx < 4; ++trx)
        for (BYTE way = 1; way <= 7; ++way)
        {
            const auto found = on.find({trx, way});
            ways.push_back(
                {1, trx, way, found != on.end() ? found->second : std::vector<std::pair<int, int>>{}});
        }
    std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
    parameters[{47, 0}].push_back({"RX0001", {BYTE('A')}});
    parameters[{47, 1}].push_back({"RX0001", {BYTE('B')}});
    const idb_builder::Bytes image = StationImage(
        ctBuxe, functions, {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 14}, {1, 3, 0, 14}}, parameters,
        [&functions]
        {
            NameUnits(functions, {{ftDX, {"DXU", 0}},
                                  {ftCDU, {"CDU", 0}},
                                  {ftSplitter, {"SPLITTER", 0}},
                                  {ftFEED_TXA_RXA, {"FEEDER", 0}}});
        },
        ways);
    StationHolding(image);
    CMainFrame* frame = nullptr;
    CHW_Fuvo_View* const page = ShowFuvoPage(frame, 11);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(std::string(page->GetDlgItem(IDC_HW_LABEL_INTERNAL_WAYS)->GetWindowText()), "SPLITTER");
    for (const int box : {int(IDC_HW_CHECK_RXA), int(IDC_HW_CHECK_RXB)})
    {
        page->CheckDlgButton(box, BST_CHECKED);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(box, BN_CLICKED), 0);
    }
    TickTheInternalWaysBox(*page);
    for (const CHW_Fuvo_View::Internal splitter :
         {CHW_Fuvo_View::iuSPLITTER0, CHW_Fuvo_View::iuSPLITTER1, CHW_Fuvo_View::iuSPLITTER2})
    {
        const CArray<CableInfo>& inside = page->InternalWidget(splitter).GetRadioWays();
        ASSERT_EQ(inside.GetSize(), 1) << int(splitter);
        EXPECT_TRUE(inside[0].IsShown()) << int(splitter);
    }
    EXPECT_GOLDEN(Buttons(*page) + CableTable(*page), "program_fuvo_type11_radio_page.txt");
    ExpectPicture(*frame, *page, "program_fuvo_type11_radio_page.png");
}

TEST_F(FuvoProgramTest, TheRadioPageOfACreatedFuvoStation)
{
    ShowCreated("Fuvo", "fuvo");
}

TEST_F(FuvoProgramTest, TheRadioPageOfACreatedBuxeStation)
{
    ShowCreated("Buxe", "buxe");
}

} // namespace
