// The pico station's radio page end to end: a station that the content creates from its Hodu list,
// served by the station simulator over TCP/IP, connected and read by id; the view bar's radio page
// with its widgets and picture, and the tooltip of a feeder the mouse rests on.
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/views/hw_pico_view.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "platform/core/clock.h"
#include "test_support/created_idb.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::ProgramTest;

TEST_F(ProgramTest, ThePicoStationsRadioPageDrawsItsFeedersAndExplainsOneUnderTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(StationHoldingCreated("Hodu", 0, folder / "hodu.cfg"));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    auto* const page = dynamic_cast<CHW_PicoView*>(shell_test::ShowRadioPage(*frame, *views));
    ASSERT_NE(page, nullptr) << "the pico station's radio page, shown";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_pico_page.txt");
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture);
    EXPECT_IMAGE_GOLDEN(picture, "program_pico_page.png", samples);

    // The mouse rests on the middle of the first TX feeder.
    CArray<CCable_Handler*>* tx = page->Cables().Way(dwTX);
    ASSERT_NE(tx, nullptr) << "the created station has feeders";
    ASSERT_GT(tx->GetSize(), 0);
    CCable_Handler& feeder = *tx->GetAt(0);
    const int x = (feeder.StartPoint().x + feeder.EndPoint().x) / 2;
    const int y = (feeder.StartPoint().y + feeder.EndPoint().y) / 2;
    POINT screen{x, y};
    page->ClientToScreen(&screen);
    CCable_Handler::SetCursorProbe(
        [screen](POINT* p)
        {
            *p = screen;
            return TRUE;
        });
    page->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    CCable_Handler::ResetModule();
    EXPECT_TRUE(feeder.IsToolTipShown());
    const CableInfo info = feeder.GetCableInfo();
    const std::string shown = feeder.ToolTip().GetShownText().GetString();
    EXPECT_EQ(shown.rfind(std::string("Cable: ") + info.texts[CableInfo::kCableName].GetString() +
                              "\r\nDependency way: TX\r\nConnection points:\r\n  BSU ",
                          0),
              0u)
        << shown;
}

} // namespace
