// The standard configuration list in its window: the record shown, the SCCs the database offers in name
// order, the preselected row, a click that puts its SCC into the record, Cancel that gives the record
// back, OK with its questions and the build, and the layout that follows the window's size.
#include "create_idb_fixture.h"
#include "standard_list_data.h"

#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "general/conv_tables.h"
#include "common/registry_helpers.h"
#include "general/shared_constants.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using ListDialog = CCreateIDB_StandardListDialog;

constexpr int kXY = bcNoRadioConfiguration;

using create_idb_test::BuildableStation;
using create_idb_test::SccEntry;

class StandardListWindow : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        // The list's remembered row is stored.
        UseInstalledSettings();
        filter.answer = [](const FilterCall&) { return 1; };
        filter.sccs = [this](const FilterCall&) { return entries; };
    }

    // A classic station of a Bira and a Gupa and three sectors, as the chain hands it to the list: no
    // basic configurations, TRX fields or active antenna types yet.
    static ConfigParams ThreeSectors()
    {
        ConfigParams config;
        AddCabinet(config, ctBira, 1, 4);
        AddCabinet(config, ctGupa, 1, 4);
        config.cabinet[1].cableLength = 1;
        for (int s = 0; s < 3; ++s)
            AddSector(config, 1, 2 + s);
        return config;
    }

    struct Options
    {
        bool preselect = true;
        bool currentIDB = false;
        bool showSplitter = false;
        bool showActiveAntenna = false;
    };
    // The list on the record, the script run in its window (the list cancelled when the script leaves
    // it open); its modal result.
    INT_PTR Run(ConfigParams& config, const std::function<void(ListDialog&)>& script, Options options)
    {
        std::unique_ptr<ListDialog> list(
            ListDialog::Create(CObjectManager::Get()->GetIDB_Obj(), options.showActiveAntenna, &config,
                               options.preselect, options.currentIDB, options.showSplitter));
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return -1;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                ended = false;
                script(static_cast<ListDialog&>(d));
                if (!ended && d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        const INT_PTR result = list->DoModal();
        built = list->Built();
        return result;
    }
    INT_PTR Run(ConfigParams& config, const std::function<void(ListDialog&)>& script)
    {
        return Run(config, script, Options{});
    }
    static CConfigListCtrl& SccList(velk::ui::CDialog& d)
    {
        return *static_cast<CConfigListCtrl*>(d.GetDlgItem(IDC_SCC_LIST));
    }
    static int Current(velk::ui::CDialog& d) { return SccList(d).GetCurSel(); }
    static velk::ui::CRect RectOf(velk::ui::CDialog& d, int id)
    {
        velk::ui::CRect rect;
        d.GetDlgItem(id)->GetWindowRect(&rect);
        d.ScreenToClient(&rect);
        return rect;
    }

    // OK, which ends the list once it builds, disables its button first; the list cancelled else.
    void PressOk(velk::ui::CDialog& d)
    {
        d.ClickDlgButton(IDOK);
        ended = !Enabled(d, IDOK);
    }

    std::vector<SCC_Data> entries;
    bool built = false;
    bool ended = false;
};

TEST_F(StandardListWindow, TheFormShowsTheRecordAndTheSCCsInNameOrder)
{
    entries = {SccEntry("S 3", "3x2", {1, 2, 3}, "third"), SccEntry("S 1", "3x4", {4, 5, 6}, "first"),
               SccEntry("S 2", "1+1+1", {7, 8, 9}, "second")};
    ConfigParams config = ThreeSectors();
    Run(config,
        [&](ListDialog& d)
        {
            EXPECT_GOLDEN(velk_test::DialogControlTable(d), "create_idb/standard_list_dialog.txt");
            EXPECT_IMAGE_GOLDEN(d.Grab(), "create_idb/standard_list_dialog.png",
                                velk::ui::test::SamplesOf({{13, 24, 413, 10},
                                                           {13, 103, 413, 10},
                                                           {14, 195, 128, 30},
                                                           {162, 205, 264, 54},
                                                           {13, 276, 10, 10},
                                                           {163, 274, 50, 14}}));
            EXPECT_STREQ(d.GetWindowText().GetString(), "Final Configuration Selection");
            EXPECT_EQ(
                create_idb_test::ListHeaders(List(d, IDC_SELECTED_CABINETS), true),
                (std::vector<std::string>{"No/60", "Type/90", "Power/180", "Climate/180", "Cable/100"}));
            const std::string power1 = g_powerSystemTypeConvTableObj.ID_ToText(1, ctBira).GetString();
            const std::string climate4 =
                g_climateSystemTypeConvTableObj.ID_ToText(4, CT_PLAIN_LOOKUP).GetString();
            const std::string cable1 =
                g_cableLengthTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP).GetString();
            EXPECT_EQ(
                Rows(d, IDC_SELECTED_CABINETS),
                (std::vector<std::string>{
                    "0|Bira|" + power1 + "|" + climate4 + "|--",
                    "1|Gupa|" + std::string(g_powerSystemTypeConvTableObj.ID_ToText(1, ctGupa).GetString()) +
                        "|" + climate4 + "|" + cable1}));
            EXPECT_EQ(List(d, IDC_SELECTED_SECTORS).GetItemCount(), 3);
            EXPECT_EQ(create_idb_test::ListHeaders(SccList(d), true),
                      (std::vector<std::string>{"SCC/90", "No. of Ant./80", "/85"}));
            EXPECT_EQ(Rows(d, IDC_SCC_LIST),
                      (std::vector<std::string>{"S 1|3x4|first", "S 2|1+1+1|second", "S 3|3x2|third"}));
            // Each row finds its own entry, whatever its place.
            for (int row = 0; row < 3; ++row)
            {
                ClickRow(d, IDC_SCC_LIST, row);
                const SCC_Data& entry = entries[SccList(d).GetItemData(row)];
                EXPECT_STREQ(config.sccString.GetString(), entry.m_name.GetString()) << row;
                EXPECT_EQ(config.antennaSector[2].antennaSystem[0].basicConfig, entry.m_basicConfig[2][0]);
            }
        });
}

TEST_F(StandardListWindow, TheRowThatIsCurrentWhenTheListOpens)
{
    struct Case
    {
        const char* label;
        std::vector<SCC_Data> entries;
        bool preselect;
        previous_config::RememberedRow remembered;
        int current; // -1: none, OK disabled
    };
    const SCC_Data a = SccEntry("A", "1x2", {1}, "x");
    const SCC_Data b = SccEntry("B", "1x2", {2}, "x");
    const SCC_Data b2 = SccEntry("B", "1x2", {3}, "x");
    const Case cases[] = {
        {"one SCC, no preselection", {b}, false, {}, 0},
        {"several, preselected", {b, a}, true, {}, 0},
        {"several, not preselected", {b, a}, false, {}, -1},
        {"the remembered row", {a, b, SccEntry("C", "1x2", {4}, "x")}, true, {"B", "1x2", "x"}, 1},
        {"the last equal row wins", {b, a, b2}, true, {"B", "1x2", "x"}, 2},
        {"a remembered row that differs in one cell", {a, b}, true, {"B", "1x2", "y"}, 0},
        {"nothing fits", {}, true, {}, -1},
    };
    for (const Case& c : cases)
    {
        entries = c.entries;
        namespace k = velk::constants;
        SetRegValue(k::kConfigKey, "SCC", c.remembered.scc, 1);
        SetRegValue(k::kConfigKey, "No of antennas", c.remembered.noOfAnt, 1);
        SetRegValue(k::kConfigKey, "SCC Info", c.remembered.sccInfo, 1);
        ConfigParams config = ThreeSectors();
        Run(
            config,
            [&](ListDialog& d)
            {
                EXPECT_EQ(Current(d), c.current) << c.label;
                EXPECT_EQ(Enabled(d, IDOK), c.current >= 0) << c.label;
                if (c.current >= 0)
                {
                    const SCC_Data& entry = c.entries[SccList(d).GetItemData(c.current)];
                    EXPECT_EQ(config.antennaSector[0].antennaSystem[0].basicConfig, entry.m_basicConfig[0][0])
                        << c.label << ": the current row is in the record";
                }
                if (c.label == std::string("several, not preselected"))
                {
                    ClickRow(d, IDC_SCC_LIST, 1);
                    EXPECT_EQ(Current(d), 1);
                    EXPECT_TRUE(Enabled(d, IDOK)) << "a click enables OK";
                    ClickRow(d, IDC_SCC_LIST, -1);
                    EXPECT_EQ(Current(d), -1) << "a click beside the rows leaves none";
                    EXPECT_FALSE(Enabled(d, IDOK));
                }
            },
            Options{c.preselect});
    }
}

TEST_F(StandardListWindow, AChoiceFillsTheRecordsTRXFieldsByTheFirstCabinetsFamilyAndShowsTheComment)
{
    entries = {SccEntry("S", "1x2", {11}, "", 6)};
    filter.sccComment = [](const ConfigParams& config)
    { return "comment of " + std::string(config.sccString.GetString()); };
    for (const int type : {ctBira, ctJokaRUS})
    {
        ConfigParams config;
        AddCabinet(config, type);
        AddSector(config, 1);
        Run(config,
            [&](ListDialog& d)
            {
                CString text;
                d.GetDlgItemText(IDC_SCC_DESCRIPTION, text);
                EXPECT_STREQ(text.GetString(), "comment of S");
            });
        // Cancel gives the TRX field back; what it held while the row was chosen is in the comment call.
        const std::vector<FilterCall> comments = filter.Of("SCC_Comment");
        ASSERT_FALSE(comments.empty()) << type;
        const ConfigParams& chosen = comments.back().config;
        const AntennaSystemParams& system = chosen.antennaSector[0].antennaSystem[0];
        EXPECT_EQ(system.basicConfig, 11) << type;
        EXPECT_EQ(type == ctJokaRUS ? system.maxNoOfRE : system.noOfTRX, 6) << type;
        EXPECT_EQ(type == ctJokaRUS ? system.noOfTRX : system.maxNoOfRE, -1) << type;
    }
}

TEST_F(StandardListWindow, AnEmptySector1MovesItsSystemAndCancelGivesTheRecordBackAfterAClickBesideTheRows)
{
    entries = {SccEntry("A Plain", "3x2", {1, 2, 3}), SccEntry("B XY", "2+0+2", {1, kXY, 9})};
    const ConfigParams passed = ThreeSectors();
    ConfigParams config = passed;
    config.antennaSector[2].noOfAntennaSystems = 0;
    config.antennaSector[2].antennaSystem[0] = AntennaSystemParams();
    config.noOfAntennaSectors = 2;
    const ConfigParams before = config;
    const int cdu1 = config.antennaSector[1].antennaSystem[0].cduType;
    EXPECT_EQ(Run(config,
                  [&](ListDialog& d)
                  {
                      ClickRow(d, IDC_SCC_LIST, 1);
                      EXPECT_TRUE(d.HoldsPlaceholder());
                      EXPECT_EQ(config.antennaSector[1].antennaSystem[0].cduType, 6);
                      EXPECT_EQ(config.antennaSector[2].antennaSystem[0].cduType, cdu1);
                      ClickRow(d, IDC_SCC_LIST, 0);
                      EXPECT_FALSE(d.HoldsPlaceholder()) << "another choice moves it back";
                      EXPECT_EQ(config.antennaSector[1].antennaSystem[0].cduType, cdu1);
                      ClickRow(d, IDC_SCC_LIST, 1);
                      ClickRow(d, IDC_SCC_LIST, -1);
                      EXPECT_EQ(Current(d), -1);
                      d.ClickDlgButton(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(config, before) << "the main dialog gets its record back";
}

TEST_F(StandardListWindow, TheCurrentIDBsSCCIsFoundWhateverItsCase)
{
    // An IDB built from "A18 2x2": the database keeps its name in capitals.
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    ConfigParams built = BuildableStation();
    {
        std::unique_ptr<ListDialog> list(ListDialog::Create(idb, false, &built, true, false, false));
        ASSERT_EQ(list->CreateMacro_IDB(), srOK) << NewErrors();
    }
    ASSERT_STREQ(idb->GetCurrentSCC_String().GetString(), "A18 2X2");
    entries = {SccEntry("A18 2x1", "1x1", {1}, "i"), SccEntry("A18 2x2", "1x2", {2}, "i"),
               SccEntry("B", "1x2", {3}, "i")};
    ConfigParams config = ThreeSectors();
    Run(
        config, [&](ListDialog& d) { EXPECT_EQ(Current(d), 1); }, Options{true, true});
}

TEST_F(StandardListWindow, TheLayoutFollowsTheClientSize)
{
    entries = {SccEntry("S", "1x2", {1})};
    ConfigParams config = ThreeSectors();
    create_idb_test::HelpTopics help(folder);
    Run(config,
        [&](ListDialog& d)
        {
            std::string table;
            auto note = [&](const char* step)
            {
                table += std::string(step) + "\n";
                for (const int id : std::initializer_list<int>{
                         IDC_SELECTED_CABINETS, IDC_SECTOR_SETUP_LABEL, IDC_SELECTED_SECTORS,
                         IDC_SELECTED_PARAMETERS, IDC_SCC_LIST, IDC_DESCRIPTION_LABEL, IDC_SCC_DESCRIPTION,
                         IDC_SELECT_CONFIGURATION, IDC_RUN_WIZARD, IDOK, IDCANCEL})
                {
                    const velk::ui::CRect r = RectOf(d, id);
                    table += "  " + std::to_string(id) + " " + std::to_string(r.left) + "," +
                             std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                             std::to_string(r.bottom) + "\n";
                }
                table += "  columns";
                for (const int c : {0, 4})
                    table += " " + std::to_string(List(d, IDC_SELECTED_CABINETS).GetColumnWidth(c));
                for (const int c : {0, 7, 8})
                    table += " " + std::to_string(List(d, IDC_SELECTED_SECTORS).GetColumnWidth(c));
                for (const int c : {0, 1, 2})
                    table += " " + std::to_string(SccList(d).GetColumnWidth(c));
                table += "\n";
            };
            auto resize = [&](int w, int h) { d.GetWidget()->resize(w, h); };
            note("opened");
            resize(760, 617);
            note("760x617");
            // Steps too small to move anything add up.
            resize(761, 618);
            note("761x618");
            resize(764, 619);
            note("764x619");
            resize(765, 620);
            note("765x620");
            resize(900, 700);
            note("900x700");
            resize(600, 450);
            note("600x450");
            // Below 200 pixels of height only OK and Cancel move.
            d.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(700, 150));
            note("700x150 (told)");
            d.SendMessage(WM_SIZE, SIZE_MAXHIDE, MAKELPARAM(800, 500));
            note("800x500 (SIZE_MAXHIDE)");
            EXPECT_GOLDEN(table, "create_idb/standard_list_layout.txt");

            resize(300, 200);
            velk::ui::CRect window;
            d.GetWindowRect(&window);
            EXPECT_EQ(window.Width(), 550);
            EXPECT_EQ(window.Height(), 400);

            d.SendMessage(WM_HELP, 0, 0);
            EXPECT_EQ(help.Last(), "137072.html");
        });
}

class StandardListOk : public StandardListWindow
{
protected:
    void SetUp() override
    {
        StandardListWindow::SetUp();
        const int a18 = g_basicConfigTypeConvTableObj.TextToID("A18_2.2");
        entries = {SccEntry("A18 2x2", "2x2", {a18}, "info", -1)};
    }
    static std::string Text(UINT id) { return OperationText(id).GetString(); }
    std::string ConfigCfg() const
    {
        CString data;
        COperationManager::Get()->GetVelk_Path(data);
        return std::string(data.GetString()) + "config.cfg";
    }
};

TEST_F(StandardListOk, WithoutAnIdbOkAsksNothingAndBuildsAndOpensConfigCfg)
{
    SetState(oms_kolm_velk_state_connected_no_IDB);
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 2);
    ListDialog* shown = nullptr;
    bool okDuringBuild = true;
    bool progressDuringBuild = false;
    std::vector<int> positions;
    CreateIDB_SubDialogs slots;
    slots.ngsReuse = [&](CIDB_Obj*, const ConfigParams&)
    {
        okDuringBuild = Enabled(*shown, IDOK);
        CProgressDialog* progress = CProgressDialog::GetProgressDialog();
        progressDuringBuild = progress != nullptr;
        if (progress != nullptr)
            // The opening fills the second half of the bar: the percentage modulo 256, halved, plus 50.
            for (const int percent : {0, 20, 100, 300})
            {
                ListDialog::ProgressRpt(percent, "opening");
                positions.push_back(progress->ProgressControl()->GetPos());
            }
        // The progress pumps messages: a size meanwhile only lays the window out.
        shown->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(700, 560));
    };
    SetCreateIDB_SubDialogs(slots);
    ConfigParams config = BuildableStation();
    EXPECT_EQ(Run(config,
                  [&](ListDialog& d)
                  {
                      shown = &d;
                      PressOk(d);
                  }),
              IDOK);
    EXPECT_TRUE(built) << NewErrors();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_FALSE(okDuringBuild);
    EXPECT_TRUE(progressDuringBuild);
    EXPECT_EQ(positions, (std::vector<int>{50, 60, 100, 72}));
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(ConfigCfg()));
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    EXPECT_STREQ(idb->GetCurrentSCC_String().GetString(), "A18 2X2");
    const previous_config::RememberedRow stored = previous_config::GetPreviousListConfig();
    EXPECT_STREQ(stored.scc.GetString(), "A18 2x2");
    EXPECT_STREQ(stored.noOfAnt.GetString(), "2x2");
    EXPECT_STREQ(stored.sccInfo.GetString(), "info");
}

TEST_F(StandardListOk, WithAnIdbTheQuestionsDecideWhetherItIsBuilt)
{
    struct Case
    {
        const char* label;
        std::vector<int> answers; // re-use, then overwrite
        bool reuseDialog;
        INT_PTR reuseResult;
        std::vector<std::string> boxes;
        bool builds;
    };
    const std::string reuse = "Do you want to re-use the data in the previous configuration?";
    const std::string overwrite = Text(IDS_OVERWRITE_VELK_IDB);
    const Case cases[] = {
        {"No to overwriting", {IDNO, IDNO}, true, IDOK, {reuse, overwrite}, false},
        {"the re-use dialog cancelled", {IDYES}, true, IDCANCEL, {reuse}, false},
        {"no re-use dialog",
         {IDYES},
         false,
         IDOK,
         {reuse, "This function is not available for this configuration"},
         false},
        {"re-use chosen, then Yes", {IDYES, IDYES}, true, IDOK, {reuse, overwrite}, true},
        {"Yes to overwriting", {IDNO, IDYES}, true, IDOK, {reuse, overwrite}, true},
    };
    for (const Case& c : cases)
    {
        std::vector<CreateIDB_ReuseRequest> requests;
        CreateIDB_SubDialogs slots;
        if (c.reuseDialog)
            slots.siteDataReuse = [&](const CreateIDB_ReuseRequest& request)
            {
                requests.push_back(request);
                return CreateIDB_ReuseAnswer{c.reuseResult, 0};
            };
        SetCreateIDB_SubDialogs(slots);
        std::filesystem::remove(ConfigCfg());
        std::vector<std::string> boxes;
        velk::ui::NoteMessageBoxes(boxes, static_cast<int>(c.boxes.size()), c.answers);
        ConfigParams config = BuildableStation();
        bool stayed = false;
        const INT_PTR result = Run(config,
                                   [&](ListDialog& d)
                                   {
                                       PressOk(d);
                                       stayed = !ended;
                                   });
        EXPECT_EQ(boxes, c.boxes) << c.label;
        EXPECT_EQ(stayed, !c.builds) << c.label;
        EXPECT_EQ(result, c.builds ? IDOK : IDCANCEL) << c.label;
        EXPECT_EQ(built, c.builds) << c.label << NewErrors();
        EXPECT_EQ(std::filesystem::exists(ConfigCfg()), c.builds) << c.label;
        EXPECT_EQ(requests.size(), c.answers[0] == IDYES && c.reuseDialog ? 1u : 0u) << c.label;
    }
}

TEST_F(StandardListOk, TheReuseDialogIsToldTheRecordsValues)
{
    ConfigParams config;
    AddCabinet(config, ctJokaRUS, 3, 0, rutRUS);
    config.noOfAntennaSectors = 2;
    for (int s = 0; s < 2; ++s)
    {
        AntennaSystemParams& system = config.antennaSector[s].antennaSystem[0];
        config.antennaSector[s].noOfAntennaSystems = 1;
        system.cduType = -4;
        system.maxNoOfRE = 2;
        system.re[0].reType = s;
        system.re[1].reType = s == 0 ? 18 : 17; // beyond the table: left out
        system.re[2].reType = 5;                // past maxNoOfRE: left out
    }
    entries = {SccEntry("R", "2x1", {1, 2}, "", 2)};
    std::vector<CreateIDB_ReuseRequest> requests;
    CreateIDB_SubDialogs slots;
    slots.siteDataReuseChecks = [](CIDB_Obj*, const ConfigParams&, CreateIDB_ReuseRequest& request)
    {
        request.tmaReuse = true;
        request.aldReuse = 1;
    };
    slots.siteDataReuse = [&](const CreateIDB_ReuseRequest& request)
    {
        requests.push_back(request);
        return CreateIDB_ReuseAnswer{IDCANCEL, 0};
    };
    SetCreateIDB_SubDialogs(slots);
    std::vector<std::string> boxes;
    velk::ui::NoteMessageBoxes(boxes, 1, {IDYES});
    Run(config, [&](ListDialog& d) { PressOk(d); });
    ASSERT_EQ(requests.size(), 1u);
    const CreateIDB_ReuseRequest& r = requests[0];
    EXPECT_EQ(r.powerSystem, 3);
    EXPECT_EQ(r.cabinetType, ctJokaRUS);
    EXPECT_EQ(r.noOfAntennaSectors, 2);
    EXPECT_FALSE(r.allCduJ) << "the unused antenna systems have no CDU J";
    EXPECT_TRUE(r.tmaReuse);
    EXPECT_EQ(r.aldReuse, 1);
    EXPECT_EQ(r.mcbsReuse, 0);
    std::vector<std::string> types;
    for (const CString& t : r.reTypes)
        types.emplace_back(t.GetString());
    auto re = [](int type)
    { return std::string(g_reTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP).GetString()); };
    EXPECT_EQ(types, (std::vector<std::string>{re(0), re(1), re(17)}));
    EXPECT_EQ(r.dxType, 4);
    EXPECT_STREQ(r.title.GetString(), "Re-use Site Specific Data");
}

TEST_F(StandardListOk, AFailedBuildSaysSoClosesWithOkAndTellsTheMainDialogNothingWasBuilt)
{
    InstallCreateIDB_StandardListDialog();
    for (const int type : {99, int(ctHami)})
    {
        SetState(oms_kolm_velk_state_connected_no_IDB);
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 1);
        ConfigParams config = BuildableStation();
        config.cabinet[0].cabinetType = type;
        CreateIDB_ListStep step;
        step.idb = CObjectManager::Get()->GetIDB_Obj();
        step.config = &config;
        velk::ui::ScriptDialog(
            [](velk::ui::CDialog& d)
            {
                d.ClickDlgButton(IDC_RUN_WIZARD);
                d.ClickDlgButton(IDOK);
            });
        const CreateIDB_ListOutcome outcome = GetCreateIDB_SubDialogs().configurationList(step);
        ClearErrorStatus();
        EXPECT_EQ(outcome.result, IDOK) << type;
        if (type == ctHami)
        {
            // The one-cabinet station of these types gets the extra build code with the window.
            EXPECT_EQ(config.extraCode, 1);
            continue;
        }
        EXPECT_FALSE(outcome.built);
        EXPECT_TRUE(outcome.runWizard) << "asked for, but the main dialog starts it only after a build";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0] == Text(IDS_COULD_NOT_SAVE_IDB) || boxes[0] == Text(IDS_SAVE_IDB_ILLEGAL_NAME) ||
                    boxes[0] == Text(IDS_SAVE_IDB_NO_PERMISSION))
            << boxes[0];
    }
}

} // namespace
