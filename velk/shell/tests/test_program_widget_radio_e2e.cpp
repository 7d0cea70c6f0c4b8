// The CDU-D and micro stations' radio pages end to end: a station of the IDB builder with DUs, FUs and
// CUs, and one the content creates from its Goba list, served by the station simulator over TCP/IP,
// connected and read by id; the view bar's radio page with its widgets and picture, and the micro
// page's Faults box over the micro-station objects.
#include "program_fixture.h"

#include "velk/objects/object_manager.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_cdu_d_view.h"
#include "velk/views/hw_micro_view.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

// The antenna paths are laid out so that both transceivers share one CU and one FU and part only
// at the antenna, which makes shared hops visible in the count checked at the end.
TEST_F(ProgramTest, TheRadioPageOfAStationWithACduDShowsItsUnitHops)
{
    // Keyed by unit type and instance: antenna 47:0 carries system A and antenna 47:1 system B, so
    // the two TX paths end in different systems.
    std::map<std::pair<int, int>, idb_builder::ParameterValues> systems;
    systems[{47, 0}] = idb_builder::ParameterValues{{"RX0001", {BYTE('A')}}};
    systems[{47, 1}] = idb_builder::ParameterValues{{"RX0001", {BYTE('B')}}};
    // Each way entry reads unit type, instance, way number, then the units passed in order from
    // the transceiver outwards. Way 1 of 1:0 runs 66:0, 65:0, 47:0, while its way 2 enters through
    // 64:0 instead of 66:0 and joins the same 65:0. Way 4 stops at 65:0 and reaches no antenna.
    StationHolding(StationImage(ctBira,
                                {{7, 0, 'E'},
                                 {0, 0, 'E'},
                                 {1, 0, 'E'},
                                 {1, 1, 'E'},
                                 {66, 0, 'E'},
                                 {64, 0, 'E'},
                                 {65, 0, 'E'},
                                 {47, 0, 'E'},
                                 {47, 1, 'E'}},
                                {}, systems, nullptr,
                                {{1, 0, 1, {{66, 0}, {65, 0}, {47, 0}}},
                                 {1, 0, 2, {{64, 0}, {65, 0}, {47, 0}}},
                                 {1, 0, 4, {{66, 0}, {65, 0}}},
                                 {1, 1, 1, {{66, 0}, {65, 0}, {47, 1}}}}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_CduD_View*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the CDU-D station's radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_cdu_d_page.txt");
    // Hops are counted per transceiver and not merged: 1:0 gives 66:0 to 65:0 and 65:0 to 47:0,
    // 1:1 gives 66:0 to 65:0 again and 65:0 to 47:1, so 2 + 2 = 4.
    EXPECT_EQ(page->Table(CHW_WidgetView::sfCDU_Ant, dwTX).count, 4)
        << "CU 0 to FU 0 and FU 0 to the antenna, twice";
    // The condition never holds, so events are pumped until the time limit, letting pending
    // painting finish before the grab.
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_cdu_d_page.png", samples);
}

// The golden table and picture are taken before the Faults box is ticked, so they hold the
// unmarked page.
TEST_F(ProgramTest, TheMicroStationsRadioPageShowsItsCabinetAndMarksAFaultyOne)
{
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Goba"));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_MicroView*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the micro station's radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_micro_page.txt");
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_micro_page.png", samples);

    // The second link answers FAULTY for the cabinet's micro-station object.
    m_quil.values["OMS/RU/MICRO_CABINET-0/FAULT_STATUS"] = "FAULTY";
    NoteBoxes(2);
    // Setting the check state sends no notification, so the click is sent by hand afterwards.
    // SendMessage returns only once the handler has run, so the results can be checked at once.
    page->CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    CArray<CBaseObject*> micros;
    CObjectManager::Get()->GetMiscObjs(CHW_BaseView::kMicroStationObjects, micros);
    ASSERT_GT(micros.GetSize(), 0);
    // The fault is checked first on the object, then on the widget that draws it.
    EXPECT_TRUE(micros[0]->GetFaulty());
    EXPECT_EQ(page->MicroWidget(0).GetFaulty(), 1);
}

} // namespace
