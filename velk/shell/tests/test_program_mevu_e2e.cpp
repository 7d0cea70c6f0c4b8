// The newer series' radio page end to end: a station that the content creates from its Kevo RUS list,
// served by the station simulator over TCP/IP, connected and read by id; the view bar's radio page
// with its widgets and picture.
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_mevu_view.h"

#include "platform/core/clock.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

// The content's Kevo RUS station with a second DUG on RI E, which the content does not write: the
// decision's radio page is the newer series' page with the short DUG bar, the second DUG's boxes 8869
// and 8122 and both IDL2 cables; the content's station has no radio units of its own, so it counts as
// one of radio groups only and its TX box is off.
TEST_F(ProgramTest, TheNewerSeriesRadioPageShowsTheSecondDugOverIdl2)
{
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation("Kevo/1", pstMinus48VDC_33,
                                               [this]
                                               {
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

} // namespace
