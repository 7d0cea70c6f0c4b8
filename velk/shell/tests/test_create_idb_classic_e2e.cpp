// A classic station entered from scratch in the built terminal against the configuration database:
// the main dialog's cabinet New opens the cabinet dialog, its sector New the antenna sector dialog and
// that one's New the antenna system dialog, every dialog answered by script with what the database
// offers first.
#include "program_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/resources/create_idb_resources.h"

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

// Every dialog of the chain takes its first offers: the cabinet dialog its classic type, a picker and
// the system dialog their OK, the sector dialog one new antenna system and OK.
void TakeFirstOffers(velk::ui::CDialog& d)
{
    auto shown = [&d](int id) { return d.GetDlgItem(id) != nullptr && d.GetDlgItem(id)->IsWindowVisible(); };
    switch (d.GetTemplateId())
    {
    case IDD_CREATE_IDB_ANTENNA_SECTOR:
        for (int i = 0; i < 2; ++i)
            velk::ui::ScriptDialog(TakeFirstOffers);
        d.ClickDlgButton(IDC_ANTENNA_SYSTEM_NEW);
        break;
    case IDD_CREATE_IDB_CABINET:
    {
        // An older-series type that the database lets a second cabinet and three sectors join.
        auto& types = *static_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_CABINET_TYPE));
        const int classic = types.FindStringExact(-1, "Bira");
        ASSERT_GE(classic, 0);
        types.SetCurSel(classic);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CABINET_TYPE, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(types.GetSafeHwnd()));
        break;
    }
    case IDD_CABINET_OPTIONS:
        break;
    default:
        break;
    }
    if (d.GetTemplateId() != IDD_CREATE_IDB_ANTENNA_SECTOR && !shown(IDOK))
        d.ClickDlgButton(IDCANCEL);
    else if (d.GetSafeHwnd() != nullptr)
        d.ClickDlgButton(d.GetDlgItem(IDOK)->IsWindowEnabled() ? IDOK : IDCANCEL);
}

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
            for (int i = 0; i < 2 && main.Config().noOfCabinets < 2; ++i)
            {
                for (int n = 0; n < 3; ++n)
                    velk::ui::ScriptDialog(TakeFirstOffers);
                d.ClickDlgButton(IDC_CABINET_NEW);
            }
            for (int s = 0; s < 3; ++s)
            {
                for (int n = 0; n < 3; ++n)
                    velk::ui::ScriptDialog(TakeFirstOffers);
                d.ClickDlgButton(IDC_SECTOR_NEW);
            }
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
