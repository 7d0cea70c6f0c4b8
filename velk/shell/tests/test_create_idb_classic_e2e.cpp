// A classic station entered from scratch in the built terminal against the configuration database:
// the main dialog's cabinet New opens the cabinet dialog, its sector New the antenna sector dialog and
// that one's New the antenna system dialog, every dialog answered by script with what the database
// offers first.
#include "create_idb_script.h"
#include "program_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/resources/create_idb_resources.h"

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

TEST_F(ProgramTest, AClassicStationOfTwoCabinetsAndThreeSectorsIsEnteredFromScratch)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> cabinets;
    std::vector<std::string> systems;
    ConfigParams entered;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto& main = static_cast<CCreateIDB_Dialog&>(d);
            shell_test::EnterClassicStation(d, 2, 3);
            entered = main.Config();
            auto rows = [&d](int id)
            {
                std::vector<std::string> texts;
                const auto& list = *static_cast<velk::ui::CListCtrl*>(d.GetDlgItem(id));
                for (int r = 0; r < list.GetItemCount(); ++r)
                    texts.emplace_back(list.GetItemText(r, 1).GetString());
                return texts;
            };
            cabinets = rows(IDC_CABINET_LIST);
            systems = rows(IDC_ANTENNA_LIST);
            velk::ui::ClearScripts();
            d.ClickDlgButton(IDCANCEL);
        });
    frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    EXPECT_EQ(entered.noOfCabinets, 2);
    ASSERT_FALSE(cabinets.empty());
    for (const std::string& type : cabinets)
        EXPECT_NE(type, "Unknown");
    EXPECT_EQ(entered.noOfAntennaSectors, 3);
    for (int s = 0; s < 3; ++s)
    {
        const AntennaSystemParams& system = entered.antennaSector[s].antennaSystem[0];
        EXPECT_EQ(entered.antennaSector[s].noOfAntennaSystems, 1) << s;
        EXPECT_EQ(system.antennaSystemID, s) << "lettered in order";
        EXPECT_NE(system.frequency, -1) << s;
        EXPECT_NE(system.cduType, -1) << s;
    }
    EXPECT_EQ(systems.size(), 3u);
}

} // namespace
