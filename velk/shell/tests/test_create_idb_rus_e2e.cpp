// Create IDB of the built terminal for a station of radio units, against the configuration database:
// the cabinet dialog takes a radio-unit cabinet, sector New opens the RUS antenna sector dialog, its
// "RE Setup" the radio equipment dialog, whose choices become the site configuration text that the
// main dialog shows and the RE records of the sectors; OK runs a setup still pending, and the main
// dialog lists the sectors in its radio-unit columns.
#include "create_idb_script.h"
#include "program_fixture.h"

#include "velk/dialogs/create_idb/tests/list_text.h"
#include "velk/dialogs/tests/hub_position_host.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "general/conv_tables.h"

#include <filesystem>

namespace
{

using hub_test::Choose;
using hub_test::Selected;
using shell_test::ProgramTest;
using namespace velk::resources;

// The radio equipment dialog's list of a column (0 RE type ... 5 TRX on MCTR A ...) on a row.
int RadioEquipmentList(int column, int row)
{
    return kRadioEquipmentLists[column][row];
}
constexpr int kTrxOnA = 5;

class RusCreateIdbTest : public ProgramTest
{
protected:
    // The main dialog's cabinet New with the radio-unit cabinet `cabinetType` chosen, then its sector New
    // with `sector` run in the RUS antenna sector dialog (which closes it); the templates shown noted.
    void EnterRusStation(velk::ui::CDialog& main, std::function<void(velk::ui::CDialog&)> sector)
    {
        velk::ui::ScriptDialog(
            [this](velk::ui::CDialog& cabinet)
            {
                shown.push_back(cabinet.GetTemplateId());
                Choose(cabinet, IDC_CABINET_TYPE, cabinetType);
                cabinet.ClickDlgButton(IDOK);
            });
        main.ClickDlgButton(IDC_CABINET_NEW);
        velk::ui::ClearDialogScripts();
        velk::ui::ScriptDialog(
            [this, sector](velk::ui::CDialog& d)
            {
                shown.push_back(d.GetTemplateId());
                sector(d);
            });
        main.ClickDlgButton(IDC_SECTOR_NEW);
        velk::ui::ClearDialogScripts();
    }
    // Create IDB by the standard method, the main dialog taking a RUS station through `sector`, then
    // cancelled: its configuration and site list noted, and the three dialogs of the chain shown.
    void CreateRusStation(CMainFrame& frame, std::function<void(velk::ui::CDialog&)> sector)
    {
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& main)
            {
                EnterRusStation(main, sector);
                entered = static_cast<CCreateIDB_Dialog&>(main).Config();
                site = shell_test::ListRows(main, IDC_SITE_CONFIG_LIST, 0, 1);
                const auto& list = *static_cast<velk::ui::CListCtrl*>(main.GetDlgItem(IDC_ANTENNA_LIST));
                sectorColumns = create_idb_test::ListHeaders(list, false);
                sectorRows = create_idb_test::ListRows(list);
                const auto& sites = *static_cast<velk::ui::CListCtrl*>(main.GetDlgItem(IDC_SITE_CONFIG_LIST));
                siteColumns = create_idb_test::ListHeaders(sites, false);
                siteRows = create_idb_test::ListRows(sites);
                main.ClickDlgButton(IDCANCEL);
            });
        frame.SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
        velk::ui::ClearDialogScripts();
        EXPECT_EQ(shown, (std::vector<UINT>{IDD_CREATE_IDB_CABINET, IDD_CREATE_IDB_ANTENNA_SECTOR_RUS,
                                            IDD_CREATE_IDB_RADIO_EQUIPMENT}));
    }
    // In the sector dialog: three sectors chosen, then `button` pressed, the radio equipment dialog it
    // opens run by `equipment` (its template noted).
    void ThreeSectorsThen(velk::ui::CDialog& sector, int button,
                          std::function<void(velk::ui::CDialog&)> equipment)
    {
        Choose(sector, IDC_RUS_NUMBER_OF_SECTORS, "3");
        velk::ui::ScriptDialog(
            [this, equipment](velk::ui::CDialog& d)
            {
                shown.push_back(d.GetTemplateId());
                equipment(d);
            });
        sector.ClickDlgButton(button);
    }
    // Create IDB by the standard method to its end: the RUS station entered through `sector`, then the
    // main dialog's OK, every step of its chain taking OK and the standard list run by `list`. A list
    // that built ends the main dialog; else the list and the main dialog are left by Cancel.
    void BuildRusStation(CMainFrame& frame, std::function<void(velk::ui::CDialog&)> sector,
                         std::function<void(velk::ui::CDialog&)> list)
    {
        built = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& main)
            {
                EnterRusStation(main, sector);
                entered = static_cast<CCreateIDB_Dialog&>(main).Config();
                for (int n = 0; n < 3; ++n)
                    velk::ui::ScriptDialog(
                        shell_test::ChainStep(IDD_CREATE_IDB_STANDARD_LIST, shown, built, list));
                main.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                velk::ui::ClearDialogScripts();
                if (!built)
                    main.ClickDlgButton(IDCANCEL);
            });
        frame.SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
        velk::ui::ClearDialogScripts();
    }
    // The standard list as it opens: its SCC rows, the current one and whether OK can be pressed.
    struct StandardList
    {
        std::vector<std::string> rows;
        std::string current;
        bool ok = false;
    };
    static StandardList Listed(velk::ui::CDialog& d)
    {
        StandardList listed;
        listed.rows = shell_test::ListRows(d, IDC_SCC_LIST, 0, 0);
        auto& list = *static_cast<CConfigListCtrl*>(d.GetDlgItem(IDC_SCC_LIST));
        if (list.GetCurSel() >= 0)
            listed.current = list.GetItemText(list.GetCurSel(), 0).GetString();
        listed.ok = d.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
        return listed;
    }
    std::string ConfigCfg() const { return (folder / "data" / "config.cfg").string(); }
    void RunTheStandardListOfThreeSectors(CMainFrame& frame);

    const char* cabinetType = "Joka RUS";
    bool built = false;
    std::vector<UINT> shown;
    ConfigParams entered;
    std::vector<std::string> site;
    // The main dialog's sector and site lists: their headers and their rows, cells joined by "|".
    std::vector<std::string> sectorColumns;
    std::vector<std::string> sectorRows;
    std::vector<std::string> siteColumns;
    std::vector<std::string> siteRows;
};

// Sector New opens the RUS antenna sector dialog; three sectors chosen and OK, which runs the RE setup
// still pending: the main dialog lists the sectors in the radio-unit columns and the site beside them.
TEST_F(RusCreateIdbTest, ThreeSectorsAndOKShowTheRadioUnitColumnsAndTheSiteList)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    CreateRusStation(*frame,
                     [&](velk::ui::CDialog& sector) {
                         ThreeSectorsThen(sector, IDOK,
                                          [](velk::ui::CDialog& equipment)
                                          { equipment.ClickDlgButton(IDOK); });
                     });
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_EQ(entered.noOfAntennaSectors, 3);
    EXPECT_EQ(sectorColumns, (std::vector<std::string>{"Sector", "Frequency", "RX Diversity", "RX Share",
                                                       "RUS", "TMA", "Mixed Mode", "RBB"}));
    // Each sector with the database's first choices and the one RBB they allow.
    std::vector<std::string> rows;
    for (const char* sector : {"0", "1", "2"})
        rows.push_back(std::string(sector) + "|GSM 800 (B5)|2-Way|No|1|No|Single|RBB 12 1a");
    EXPECT_EQ(sectorRows, rows);
    EXPECT_EQ(siteColumns, (std::vector<std::string>{"SCC", "No. of Ant.", "Port Setup"}));
    EXPECT_EQ(siteRows, std::vector<std::string>{"3x3|3x2|No External Cascaded RBB"});
    EXPECT_STREQ(entered.sccString.GetString(), "3x3");
}

TEST_F(RusCreateIdbTest, RESetupOpensTheRadioEquipmentDialogWhoseChoiceBecomesTheSiteConfigurationText)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    std::vector<std::string> offered;
    std::string before;
    std::string after;
    CreateRusStation(
        *frame,
        [&](velk::ui::CDialog& sector)
        {
            ThreeSectorsThen(sector, IDC_RUS_RE_SETUP,
                             [&](velk::ui::CDialog& equipment)
                             {
                                 // A row for each sector's one RE, the rows beyond them empty.
                                 for (int row = 0; row < kRadioEquipmentRows; ++row)
                                     offered.push_back(Selected(equipment, RadioEquipmentList(0, row)));
                                 CString text;
                                 equipment.GetDlgItemText(IDC_RE_SCC, text);
                                 before = text.GetString();
                                 Choose(equipment, RadioEquipmentList(kTrxOnA, 0), "2");
                                 equipment.GetDlgItemText(IDC_RE_SCC, text);
                                 after = text.GetString();
                                 equipment.ClickDlgButton(IDOK);
                             });
            velk::ui::ClearDialogScripts();
            // The setup ran: OK opens no second radio equipment dialog.
            velk::ui::ScriptDialog([&](velk::ui::CDialog& again) { shown.push_back(again.GetTemplateId()); });
            sector.ClickDlgButton(IDOK);
        });
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(offered, (std::vector<std::string>{"RUS ka", "RUS ka", "RUS ka", "", "", ""}));
    EXPECT_EQ(before, "3x3");
    EXPECT_EQ(after, "2+3+3") << "the text follows the choice";
    ASSERT_FALSE(site.empty());
    EXPECT_EQ(site.front().substr(0, site.front().find('|')), "2+3+3");
    EXPECT_STREQ(entered.sccString.GetString(), "2+3+3");
    ASSERT_EQ(entered.noOfAntennaSectors, 3);
    for (int s = 0; s < 3; ++s)
    {
        const REParams& re = entered.antennaSector[s].antennaSystem[0].re[0];
        SCOPED_TRACE(s);
        EXPECT_EQ(re.reType, retRUSKa);
        EXPECT_EQ(re.noOfTRXInMCTR[0], s == 0 ? 2 : 3);
        EXPECT_EQ(re.instanceID & 0xFF, s) << "the units numbered in row order";
    }
}

// Four sectors on one CPRI ring, term REs chosen in sectors 0 and 2: the dialog forces the REs between
// them off the term-RE choice and onto the ports that close both rings; OK runs the ring checks, which
// refuse a ring without a term RE and take this one, and the main dialog's site list shows the text.
TEST_F(RusCreateIdbTest, FourRingSectorsWithTermREsInSectorsZeroAndTwo)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    const auto column = [](velk::ui::CDialog& d, int c)
    {
        std::vector<std::string> shown;
        for (int row = 0; row < 4; ++row)
        {
            const int id = RadioEquipmentList(c, row);
            shown.push_back(Selected(d, id) + (d.GetDlgItem(id)->IsWindowEnabled() ? "" : " (off)"));
        }
        return shown;
    };
    std::vector<std::string> refused;
    std::vector<std::string> term;
    std::vector<std::string> ports;
    std::vector<std::string> labels;
    std::string scc;
    CreateRusStation(
        *frame,
        [&](velk::ui::CDialog& sector)
        {
            Choose(sector, IDC_RUS_NUMBER_OF_SECTORS, "4");
            for (int s = 0; s < 4; ++s)
                Choose(sector, kRusRingIds[s], "Yes");
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& equipment)
                {
                    shown.push_back(equipment.GetTemplateId());
                    // No term RE on the ring yet: OK tells so.
                    equipment.ClickDlgButton(IDOK);
                    refused = boxes;
                    boxes.clear();
                    Choose(equipment, RadioEquipmentList(CCreateIDB_RadioEquipmentDialog::colTermRE, 0),
                           "Yes");
                    Choose(equipment, RadioEquipmentList(CCreateIDB_RadioEquipmentDialog::colTermRE, 2),
                           "Yes");
                    term = column(equipment, CCreateIDB_RadioEquipmentDialog::colTermRE);
                    ports = column(equipment, CCreateIDB_RadioEquipmentDialog::colREPort);
                    for (int row = 0; row < 4; ++row)
                    {
                        CString text;
                        equipment.GetDlgItemText(kRadioEquipmentRingLabels[row], text);
                        labels.push_back(text.GetString());
                    }
                    CString text;
                    equipment.GetDlgItemText(IDC_RE_SCC, text);
                    scc = text.GetString();
                    equipment.ClickDlgButton(IDOK);
                });
            sector.ClickDlgButton(IDC_RUS_RE_SETUP);
            velk::ui::ClearDialogScripts();
            sector.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(refused, (std::vector<std::string>{"No Term RE is selected,please select Term RE"}));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(term, (std::vector<std::string>{"Yes", "No (off)", "Yes", "No (off)"}));
    EXPECT_EQ(ports, (std::vector<std::string>{"Data 1", "Data 2 (off)", "Data 1 (off)", "Data 2 (off)"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"Ring 0", "Ring 0", "Ring 1", "Ring 1"}));
    ASSERT_FALSE(scc.empty());
    ASSERT_FALSE(site.empty());
    EXPECT_EQ(site.front().substr(0, site.front().find('|')), scc);
    EXPECT_EQ(std::string(entered.sccString.GetString()), scc);
    ASSERT_EQ(entered.noOfAntennaSectors, 4);
    const int termREs[] = {treYes, treNo, treYes, treNo};
    const int rePorts[] = {rpData1, rpData2, rpData1, rpData2};
    for (int s = 0; s < 4; ++s)
    {
        SCOPED_TRACE(s);
        const REParams& re = entered.antennaSector[s].antennaSystem[0].re[0];
        EXPECT_EQ(entered.antennaSector[s].antennaSystem[0].ring, rtYes);
        EXPECT_EQ(re.termRE, termREs[s]);
        EXPECT_EQ(re.rePort, rePorts[s]);
    }
}

// The standard run to its end: three sectors of the cabinet with the database's first choices (one RE
// of one TX each, RBB 12 1a, the one cabinet's cable code 0). The standard list offers the one
// configuration the database holds for them ("3x1"), preselected and named, as a single SCC of radio
// units is, by the record's TRX distribution; its OK builds "config.cfg" and opens it as the terminal's
// IDB under that name.
void RusCreateIdbTest::RunTheStandardListOfThreeSectors(CMainFrame& frame)
{
    NoteBoxes(4);
    StandardList listed;
    bool progressGone = false;
    BuildRusStation(
        frame,
        [&](velk::ui::CDialog& sector) {
            ThreeSectorsThen(sector, IDOK,
                             [](velk::ui::CDialog& equipment) { equipment.ClickDlgButton(IDOK); });
        },
        [&](velk::ui::CDialog& list)
        {
            listed = Listed(list);
            list.ClickDlgButton(IDOK);
            progressGone = CProgressDialog::GetProgressDialog() == nullptr;
        });
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(shown, (std::vector<UINT>{IDD_CREATE_IDB_CABINET, IDD_CREATE_IDB_ANTENNA_SECTOR_RUS,
                                        IDD_CREATE_IDB_RADIO_EQUIPMENT, IDD_CREATE_IDB_STANDARD_LIST}));
    EXPECT_STREQ(entered.sccString.GetString(), "3x3");
    EXPECT_EQ(listed.rows, std::vector<std::string>{"3x3"});
    EXPECT_EQ(listed.current, "3x3");
    EXPECT_TRUE(listed.ok);
    ASSERT_TRUE(built);
    EXPECT_TRUE(progressGone);
    EXPECT_TRUE(std::filesystem::exists(ConfigCfg()));
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
    EXPECT_STREQ(CObjectManager::Get()->GetIDB_Obj()->GetCurrentSCC_String().GetString(), "3x3");
    EXPECT_GT(frame.GetViewManager()->GetNoOfViews(), 0) << "the new IDB's pages on the view bar";
}

TEST_F(RusCreateIdbTest, TheStandardRunOfThreeSectorsBuildsTheOneConfigurationTheDatabaseOffers)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    RunTheStandardListOfThreeSectors(*frame);
}

// The same run on a Lafe, whose main unit reads back as the DUG of RUS units, then "Current IDB" of the
// new IDB: its three radios read back with their TX and TRX, and the station keeps its DBB.
TEST_F(RusCreateIdbTest, TheCurrentIdbOfTheBuiltStationReadsItsRadiosBack)
{
    cabinetType = "Lafe";
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(RunTheStandardListOfThreeSectors(*frame));
    NoteBoxes(4);
    const shell_test::CurrentIdbShown current =
        shell_test::PressCurrentIdb(*frame, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_TRUE(current.offered);
    EXPECT_EQ(current.config.cabinet[0].radioUnitTypeID, rutRUS);
    ASSERT_EQ(current.config.noOfAntennaSectors, 3);
    for (int s = 0; s < 3; ++s)
    {
        SCOPED_TRACE(s);
        const REParams& built = entered.antennaSector[s].antennaSystem[0].re[0];
        const REParams& read = current.config.antennaSector[s].antennaSystem[0].re[0];
        EXPECT_EQ(read.noOfTXInRE, built.noOfTXInRE);
        EXPECT_EQ(read.noOfTRXInRE, built.noOfTRXInRE);
    }
    EXPECT_EQ(current.config.dbb, entered.dbb) << "the station's DBB";
}

// Four sectors of the database's first choices: the database holds no configuration of more than three
// sectors for the cabinet, so the list opens empty with OK off, and Cancel is the way out, with nothing
// built.
TEST_F(RusCreateIdbTest, AStationTheDatabaseHasNoConfigurationForListsNoneAndOnlyCancelLeadsOut)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(4);
    StandardList listed;
    listed.ok = true;
    BuildRusStation(
        *frame,
        [&](velk::ui::CDialog& sector)
        {
            Choose(sector, IDC_RUS_NUMBER_OF_SECTORS, "4");
            velk::ui::ScriptDialog([](velk::ui::CDialog& equipment) { equipment.ClickDlgButton(IDOK); });
            sector.ClickDlgButton(IDOK);
        },
        [&](velk::ui::CDialog& list) { listed = Listed(list); });
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(entered.noOfAntennaSectors, 4);
    EXPECT_EQ(shown.back(), UINT(IDD_CREATE_IDB_STANDARD_LIST));
    EXPECT_EQ(listed.rows, std::vector<std::string>{});
    EXPECT_EQ(listed.current, "");
    EXPECT_FALSE(listed.ok);
    EXPECT_FALSE(built);
    EXPECT_FALSE(std::filesystem::exists(ConfigCfg()));
    EXPECT_NE(State(), oms_kolm_velk_state_local);
}
} // namespace
