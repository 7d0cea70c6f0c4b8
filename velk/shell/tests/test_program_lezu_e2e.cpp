// The Lezu and DokaV2 radio pages end to end: stations that the content creates from its Hami and
// Doka lists (with and without external splitters), served by the station simulator over TCP/IP, connected
// and read by id; the view bar's radio page is the one the cabinet type and the splitters choose, with its
// widgets, cables and picture.
#include "program_fixture.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_dokaV2_view.h"
#include "velk/views/hw_lezu_view.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "test_support/created_idb.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::CableTable;
using shell_test::ProgramTest;

class LezuDokaProgramTest : public ProgramTest
{
protected:
    // Configuration `index` of the cabinet's first list, built, held by the simulator, connected and
    // read; its radio page as its golden table and picture.
    void ShowCreated(const char* list, int index, const std::string& name)
    {
        ASSERT_NO_FATAL_FAILURE(StationHoldingCreated(list, index, folder / (name + ".cfg")));
        CMainFrame* const frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        CViewManager* const views = frame->GetViewManager();
        ASSERT_NE(views, nullptr);
        ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

        auto* const page = dynamic_cast<CHW_LezuDokaView*>(shell_test::ShowRadioPage(*frame, *views));
        ASSERT_NE(page, nullptr) << "the radio page, shown";
        // The page the view manager's choice names: DokaV2 for type 47 and for 35 with splitters.
        const bool splitters = CObjectManager::Get()->GetNoOfRU(ftSplitter) > 0;
        const bool doka = dynamic_cast<CHW_DokaV2_View*>(page) != nullptr;
        EXPECT_EQ(doka, page->Cabinet() == ctDokaV2 || (page->Cabinet() == ctDoka && splitters))
            << int(page->Cabinet());
        EXPECT_TRUE(page->IsWindowVisible());
        EXPECT_GOLDEN(Buttons(*page) + CableTable(*page), "program_" + name + "_radio_page.txt");
        velk::ui::test::PumpUntil([] { return false; }, 100);
        const QImage picture = page->Grab();
        EXPECT_IMAGE_GOLDEN(picture, "program_" + name + "_radio_page.png",
                            shell_test::WidgetSamples(*page, picture));
    }
};

TEST_F(LezuDokaProgramTest, TheRadioPageOfACreatedHamiStation)
{
    ShowCreated("Hami", 0, "hami");
}

TEST_F(LezuDokaProgramTest, TheRadioPageOfACreatedDokaStation)
{
    ShowCreated("Doka", 0, "doka");
}

// The list's configurations from 41 on have external splitters: the DokaV2 page.
TEST_F(LezuDokaProgramTest, TheRadioPageOfACreatedDokaStationWithSplitters)
{
    ShowCreated("Doka", 41, "doka_splitters");
}

} // namespace
