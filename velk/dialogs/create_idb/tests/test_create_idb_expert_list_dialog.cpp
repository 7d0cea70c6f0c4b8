// The expert configuration list in its window against the recording filter: one list of basic
// configurations per antenna system, what each list writes into the record, the radio-unit sectors'
// one-sector question, the description of the list in focus, Cancel, and OK with its questions, the
// re-use and the expert build.
#include "create_idb_fixture.h"
#include "standard_list_data.h"

#include "velk/dialogs/create_idb/create_idb_expert_list_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "general/conv_tables.h"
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
using ExpertList = CCreateIDB_ExpertListDialog;

// Each test builds a station record, scripts the fake configuration filter with the codes it shall
// offer, and runs the modal list through Run, which plays a script inside the open window. Scripts
// look at the controls and the record while the list is open; the checks after Run look at the
// record, the filter's recorded calls and the modal result. The order matters: filter answers and
// sub-dialog slots have to be in place before Run, because the list asks for its codes as it
// opens. The ExpertListOk tests go on through OK to a real build and look for its file.
constexpr int kBasicConfig = 12;

class ExpertListTest : public CreateIdbTest
{
protected:
    // A classic station of one Bira and `sectors` sectors of `systems` antenna systems each.
    static ConfigParams Classic(int sectors, int systems)
    {
        // AddSector fills the next free sector, so Classic(2, 2) defines slots 0 and 1 for sector
        // 0 and slots 4 and 5 for sector 1; the slot step is four whatever the number of systems
        // in use.
        ConfigParams config;
        AddCabinet(config, ctBira, 1, 4);
        for (int s = 0; s < sectors; ++s)
            AddSector(config, systems);
        return config;
    }
    static int Code(const char* name) { return g_basicConfigTypeConvTableObj.TextToID(name); }
    static std::string Name(int code)
    {
        return g_basicConfigTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP).GetString();
    }
    // The codes the database offers for each antenna-system slot (4 s + j), none for the others.
    void OfferBySlot(std::map<int, std::vector<int>> bySlot)
    {
        // The map is captured by copy, as the filter keeps the function long after this call has
        // returned. With {0, {a18, c18}} a question for parameter 12 at index 0 gets the count 2,
        // while index 5 or another parameter gets 0.
        filter.answer = [bySlot](const FilterCall& call)
        {
            const auto it = bySlot.find(call.index);
            return call.param == kBasicConfig && it != bySlot.end() ? static_cast<int>(it->second.size()) : 0;
        };
        // The count above and the values here come from the same map entry, so they agree; change
        // one only together with the other.
        filter.values = [bySlot](const FilterCall& call)
        {
            const auto it = bySlot.find(call.index);
            return call.param == kBasicConfig && it != bySlot.end() ? it->second : std::vector<int>();
        };
    }
    // The list on the record, the script run in its window (the list cancelled when the script leaves
    // it open); its modal result.
    INT_PTR Run(ConfigParams& config, const std::function<void(ExpertList&)>& script)
    {
        // The list is deleted when Run returns. The class refuses a second instance while one
        // lives, so tests that call Run in a loop depend on this ownership.
        std::unique_ptr<ExpertList> list(ExpertList::Create(CObjectManager::Get()->GetIDB_Obj(), 0, &config));
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return -1;
        // The script is handed over before DoModal, since that call comes back only when the list
        // has ended.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                // Reset for each run, or an OK in an earlier case of the same test would keep a
                // list left open from being cancelled.
                ended = false;
                script(static_cast<ExpertList&>(d));
                // Cancel is pressed only if OK has not already ended the list and the window still
                // runs its modal loop. Without it a script that merely looks would leave DoModal
                // waiting.
                if (!ended && d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        const INT_PTR result = list->DoModal();
        // Read before the list goes out of scope; the tests look at the copy.
        built = list->Built();
        return result;
    }
    static int Id(int s, int j) { return kExpertBasicConfigIds[s][j]; }
    // OK, which ends the list once it builds, disables its button first; the list cancelled else.
    void PressOk(velk::ui::CDialog& d)
    {
        d.ClickDlgButton(IDOK);
        // A disabled OK button is taken as the sign that the build went ahead. After No to
        // overwriting the button is still enabled, so ended stays false and Run cancels the list.
        ended = !Enabled(d, IDOK);
    }
    std::string ConfigCfg() const
    {
        CString data;
        COperationManager::Get()->GetVelk_Path(data);
        // The file name is appended without a separator, so this relies on the path ending with
        // one.
        return std::string(data.GetString()) + "config.cfg";
    }

    bool built = false;
    bool ended = false;
};

TEST_F(ExpertListTest, TheFormShowsTheRecordAndOneListPerAntennaSystem)
{
    const int a18 = Code("A18_2.2");
    const int c18 = Code("C18_2.4");
    OfferBySlot({{0, {a18, c18}}, {1, {c18}}, {4, {a18}}});
    ConfigParams config = Classic(2, 2);
    // This is slot 4 * 1 + 1 = 5, which is why 5 is absent from the slots asked below.
    config.antennaSector[1].antennaSystem[1].frequency = -1; // not defined: no question, no choices
    Run(config,
        [&](ExpertList& d)
        {
            EXPECT_GOLDEN(velk_test::DialogControlTable(d), "create_idb/expert_list_dialog.txt");
            EXPECT_IMAGE_GOLDEN(d.Grab(), "create_idb/expert_list_dialog.png",
                                velk::ui::test::SamplesOf({{14, 16, 389, 10},
                                                           {14, 80, 389, 10},
                                                           {78, 150, 78, 12},
                                                           {14, 260, 389, 36},
                                                           {149, 310, 50, 14}}));
            EXPECT_STREQ(d.GetWindowText().GetString(), "Select Final Configuration");
            EXPECT_EQ(
                create_idb_test::ListHeaders(List(d, IDC_SELECTED_CABINETS), true),
                (std::vector<std::string>{"No/50", "Type/90", "Power/180", "Climate/180", "Cable/100"}));
            EXPECT_EQ(Entries(d, Id(0, 0)), (std::vector<std::string>{Name(a18), Name(c18)}));
            EXPECT_TRUE(Enabled(d, Id(0, 0)));
            // One code: chosen and fixed. None: empty and disabled.
            EXPECT_EQ(Entries(d, Id(0, 1)), std::vector<std::string>{Name(c18)});
            EXPECT_EQ(Selected(d, Id(0, 1)), Name(c18));
            EXPECT_FALSE(Enabled(d, Id(0, 1)));
            EXPECT_EQ(Entries(d, Id(1, 1)), std::vector<std::string>{});
            EXPECT_FALSE(Enabled(d, Id(1, 1)));
            // The record has only sectors 0 and 1, yet the form holds lists for further sectors;
            // those have to be disabled.
            EXPECT_FALSE(Enabled(d, Id(2, 0)));
            EXPECT_TRUE(Enabled(d, IDOK));
        });
    // The recorded calls are gathered after the list has closed, so questions asked at any time
    // while it was open count as well.
    std::vector<int> asked;
    for (const FilterCall& call : filter.Of("Filter", kBasicConfig))
    {
        EXPECT_EQ(call.method, 1);
        asked.push_back(call.index);
    }
    // Every defined antenna system is asked once, by its slot; the undefined ones are not.
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 4}));
    // Slot 1 had a single code, which the list chose by itself and wrote on opening. Cancel must
    // therefore undo even what the user never touched.
    EXPECT_EQ(config.antennaSector[0].antennaSystem[1].basicConfig, -1) << "Cancel gives the record back";
}

TEST_F(ExpertListTest, TheListsWriteTheirCodesAndCancelPutsTheOpeningCodesBack)
{
    const int a18 = Code("A18_2.2");
    const int c18 = Code("C18_2.4");
    OfferBySlot({{0, {a18, c18}}, {1, {c18}}, {4, {a18}}});
    ConfigParams config = Classic(2, 2);
    // Slot 5 is offered no code, so its list has nothing to write. The odd value shows that
    // neither opening nor Cancel disturbs such a field.
    config.antennaSector[1].antennaSystem[1].basicConfig = 77; // no list writes it
    ConfigParams during;
    Run(config,
        [&](ExpertList& d)
        {
            Choose(d, Id(0, 0), Name(c18).c_str());
            // The record is copied while the list is open, as the Cancel that Run presses
            // afterwards puts the old codes back.
            during = config;
        });
    // Only this code comes from the choice in the script. The next two were single offers, written
    // on opening.
    EXPECT_EQ(during.antennaSector[0].antennaSystem[0].basicConfig, c18);
    EXPECT_EQ(during.antennaSector[0].antennaSystem[1].basicConfig, c18);
    EXPECT_EQ(during.antennaSector[1].antennaSystem[0].basicConfig, a18);
    EXPECT_EQ(during.antennaSector[1].antennaSystem[1].basicConfig, 77);
    for (int s = 0; s < 2; ++s)
        EXPECT_EQ(config.antennaSector[s].antennaSystem[0].basicConfig, -1) << s;
    EXPECT_EQ(config.antennaSector[1].antennaSystem[1].basicConfig, 77);
}

TEST_F(ExpertListTest, OKNeedsAChoiceForEveryConfiguredSector)
{
    const int a18 = Code("A18_2.2");
    struct Case
    {
        const char* label;
        std::map<int, std::vector<int>> offered;
        bool ok;
        // The codes expected in the record for sector 0 and sector 1 while the list is open; -1
        // means that nothing was written.
        int written00, written10;
    };
    // The three cases show that order counts. With sector 1 empty, sector 0 still gets its single
    // code; with sector 0 empty, sector 1 keeps -1 although a code is offered for it. In both
    // cases OK stays disabled.
    const Case cases[] = {
        {"both sectors offered", {{0, {a18}}, {4, {a18}}}, true, a18, a18},
        {"sector 1 empty", {{0, {a18}}}, false, a18, -1},
        {"sector 0 empty: nothing preselected", {{4, {a18}}}, false, -1, -1},
    };
    for (const Case& c : cases)
    {
        OfferBySlot(c.offered);
        ConfigParams config = Classic(2, 1);
        ConfigParams during;
        bool ok = false;
        Run(config,
            [&](ExpertList& d)
            {
                ok = Enabled(d, IDOK);
                during = config;
            });
        EXPECT_EQ(ok, c.ok) << c.label;
        EXPECT_EQ(during.antennaSector[0].antennaSystem[0].basicConfig, c.written00) << c.label;
        EXPECT_EQ(during.antennaSector[1].antennaSystem[0].basicConfig, c.written10) << c.label;
    }
}

TEST_F(ExpertListTest, RadioUnitSectorsAskTheDatabaseForTheirOwnSectorAlone)
{
    const int a18 = Code("A18_2.2");
    // The slot-by-slot question finds nothing here, so a code in the lists can only have come by
    // way of the stored filter result below.
    filter.answer = [](const FilterCall&) { return 0; };
    filter.restored = [&](const FilterCall& call)
    { return call.param == kBasicConfig ? std::vector<int>{a18} : std::vector<int>(); };
    ConfigParams config;
    AddCabinet(config, ctJokaRUS, 3, 0, rutRUS);
    for (int s = 0; s < 3; ++s)
        AddSector(config, 2);
    // A radio-unit station describes its sectors by the RBB of their first antenna system.
    config.antennaSector[0].antennaSystem[0].rbbTX = 1;
    Run(config,
        [&](ExpertList& d)
        {
            EXPECT_EQ(create_idb_test::ListHeaders(List(d, IDC_EXPERT_SYSTEMS), false),
                      (std::vector<std::string>{"Sector", "Frequency", "RX Diversity", "RX Share", "RUS",
                                                "TMA", "Mixed Mode", "RBB"}));
            // The one question per sector fills the list of the first antenna system alone; the
            // second list stays empty although both systems are defined.
            for (int s = 0; s < 3; ++s)
            {
                EXPECT_EQ(Entries(d, Id(s, 0)), std::vector<std::string>{Name(a18)}) << s;
                EXPECT_EQ(Entries(d, Id(s, 1)), std::vector<std::string>{}) << s;
            }
        });
    EXPECT_TRUE(filter.Of("Filter", kBasicConfig).empty());
    const std::vector<FilterCall> stored = filter.Of("FiltrateStore");
    // A hard stop, as the loop below indexes three recorded calls.
    ASSERT_EQ(stored.size(), 3u);
    for (int s = 0; s < 3; ++s)
    {
        // Each question carries its own copy of the record, cut down to one sector that stays at
        // its own index. For s = 2 the count says 1, sectors 0 and 1 have no systems and frequency
        // -1, and sector 2 keeps both its systems.
        const ConfigParams& copy = stored[static_cast<std::size_t>(s)].config;
        EXPECT_EQ(stored[static_cast<std::size_t>(s)].method, 1);
        EXPECT_EQ(copy.noOfAntennaSectors, 1) << s;
        for (int other = 0; other < 3; ++other)
        {
            EXPECT_EQ(copy.antennaSector[other].noOfAntennaSystems, other == s ? 2 : 0) << s << other;
            EXPECT_EQ(copy.antennaSector[other].antennaSystem[0].frequency, other == s ? 8 : -1)
                << s << other;
        }
    }
}

TEST_F(ExpertListTest, EachListDescribesItsOwnSelection)
{
    std::map<int, std::vector<int>> offered;
    // Six sectors of four systems make 24 slots. Two codes each keep the lists from being fixed to
    // a single choice, and the second code is different for every slot, so a description taken
    // from the wrong list shows. Sector 2, system 3 is slot 11 and must give code 1011.
    for (int n = 0; n < 24; ++n)
        offered[n] = {Code("A18_2.2"), 1000 + n};
    OfferBySlot(offered);
    filter.comment = [](int table, int code)
    { return "table " + std::to_string(table) + " code " + std::to_string(code); };
    ConfigParams config = Classic(6, 4);
    Run(config,
        [&](ExpertList& d)
        {
            for (int s = 0; s < 6; ++s)
                for (int j = 0; j < 4; ++j)
                {
                    velk::ui::CComboBox& box = Combo(d, Id(s, j));
                    // Setting the selection from code sends no notification, so the script sends
                    // the focus message itself. Only focus is reported here, so the description
                    // has to follow focus and not just a changed selection.
                    box.SetCurSel(1);
                    d.SendMessage(WM_COMMAND, MAKEWPARAM(Id(s, j), CBN_SETFOCUS),
                                  reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
                    EXPECT_EQ(std::string(d.GetDlgItemText(IDC_SCC_DESCRIPTION).GetString()),
                              "table 12 code " + std::to_string(1000 + 4 * s + j))
                        << s << " " << j;
                }
            // A change without a selection describes code 0 and writes nothing.
            const int before = config.antennaSector[5].antennaSystem[0].basicConfig;
            velk::ui::CComboBox& f = Combo(d, Id(5, 0));
            // Index -1 clears the selection, which is the state the handler has to survive.
            f.SetCurSel(-1);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(Id(5, 0), CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(f.GetSafeHwnd()));
            EXPECT_EQ(std::string(d.GetDlgItemText(IDC_SCC_DESCRIPTION).GetString()), "table 12 code 0");
            EXPECT_EQ(config.antennaSector[5].antennaSystem[0].basicConfig, before);
        });
}

class ExpertListOk : public ExpertListTest
{
protected:
    void SetUp() override
    {
        ExpertListTest::SetUp();
        const int a18 = Code("A18_2.2");
        // With one code for slot 0 the list chooses it on opening, so OK can be pressed without
        // any choice in the script. The stations below give their first antenna system a frequency
        // so that this slot is asked for.
        OfferBySlot({{0, {a18}}});
    }
    static std::string Text(UINT id) { return OperationText(id).GetString(); }
};

TEST_F(ExpertListOk, WithoutAnIdbOkAsksNothingAndBuildsInExpertMode)
{
    // Without an IDB in the terminal there is nothing to overwrite or re-use, so neither question
    // may come.
    SetState(oms_kolm_velk_state_connected_no_IDB);
    std::vector<std::string> boxes;
    // There is room for two boxes though none is expected, so a question that did come would show
    // up in the list.
    NoteBoxes(boxes, 2);
    std::vector<int> positions;
    CreateIDB_SubDialogs slots;
    // This slot is called while the progress window is still up, which gives the test a moment to
    // look at the bar from inside the OK handling.
    slots.ngsReuse = [&](CIDB_Obj*, const ConfigParams&)
    {
        // The build has ended, the opening fills the second half.
        if (CProgressDialog* progress = CProgressDialog::GetProgressDialog(); progress != nullptr)
        {
            ExpertList::ProgressRpt(100, "opening");
            positions.push_back(progress->ProgressControl()->GetPos());
        }
    };
    SetCreateIDB_SubDialogs(slots);
    ConfigParams config = create_idb_test::BuildableStation();
    config.antennaSector[0].antennaSystem[0].frequency = 8;
    EXPECT_EQ(Run(config, [&](ExpertList& d) { PressOk(d); }), IDOK);
    EXPECT_TRUE(built) << NewErrors();
    EXPECT_EQ(boxes, std::vector<std::string>{});
    // The single entry tells two things: the slot ran once with a progress window present, and the
    // opening's own 100 per cent lands at the end of the whole bar.
    EXPECT_EQ(positions, std::vector<int>{100});
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(ConfigCfg()));
    // The terminal's IDB is the one built, with the chosen basic configuration.
    int configs[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    // The codes are read back from the application and not from the record, so this shows that the
    // built IDB was really taken over.
    ASSERT_EQ(CObjectManager::GetApp()->GetSectorConfigs(configs), srOK);
    EXPECT_EQ(configs[0][0], Code("A18_2.2"));
}

TEST_F(ExpertListOk, WithAnIdbTheQuestionsDecideWhatIsBuilt)
{
    const std::string overwrite = Text(IDS_OVERWRITE_VELK_IDB);
    const std::string reuse = "Do you want to re-use the data from the previous configuration?";
    struct Case
    {
        const char* label;
        // The answers are used up in the order of the boxes. The first case has only one, because
        // No to overwriting must end the questions.
        std::vector<int> answers; // overwrite, then re-use
        INT_PTR reuseResult;
        std::vector<std::string> boxes;
        bool builds;
        unsigned long mask;
    };
    // Cancelling the re-use dialog does not cancel the build: the third case still builds, just as
    // the plain No to re-use does.
    const Case cases[] = {
        {"No to overwriting: the list stays open", {IDNO}, IDOK, {overwrite}, false, 0},
        {"no re-use", {IDYES, IDNO}, IDOK, {overwrite, reuse}, true, 0},
        {"the re-use dialog cancelled", {IDYES, IDYES}, IDCANCEL, {overwrite, reuse}, true, 0},
        {"re-use chosen", {IDYES, IDYES}, IDOK, {overwrite, reuse}, true, 0x4},
    };
    for (const Case& c : cases)
    {
        std::vector<CreateIDB_ReuseRequest> requests;
        std::vector<unsigned long> masks;
        CreateIDB_SubDialogs slots;
        // The checks run before the re-use dialog and may fill in the request. The 1 set here must
        // arrive in the request that the dialog gets.
        slots.siteDataReuseChecks = [](CIDB_Obj*, const ConfigParams&, CreateIDB_ReuseRequest& request)
        { request.mcbsReuse = 1; };
        slots.siteDataReuse = [&](const CreateIDB_ReuseRequest& request)
        {
            requests.push_back(request);
            return CreateIDB_ReuseAnswer{c.reuseResult, 0x4};
        };
        SetCreateIDB_SubDialogs(slots);
        // A file left by the previous case would make the check for its existence below
        // meaningless.
        std::filesystem::remove(ConfigCfg());
        std::vector<std::string> boxes;
        velk::ui::NoteMessageBoxes(boxes, static_cast<int>(c.boxes.size()), c.answers);
        ConfigParams config = create_idb_test::BuildableStation();
        config.antennaSector[0].antennaSystem[0].frequency = 8;
        config.antennaSector[0].antennaSystem[0].cduType = -4;
        bool stayed = false;
        const INT_PTR result = Run(config,
                                   [&](ExpertList& d)
                                   {
                                       PressOk(d);
                                       // Noted inside the script, before Run presses Cancel on a
                                       // list that is still open.
                                       stayed = !ended;
                                   });
        EXPECT_EQ(boxes, c.boxes) << c.label;
        EXPECT_EQ(stayed, !c.builds) << c.label;
        // When the list stays open it is Run's own Cancel that ends it, hence IDCANCEL for the
        // first case.
        EXPECT_EQ(result, c.builds ? IDOK : IDCANCEL) << c.label;
        EXPECT_EQ(built, c.builds) << c.label << NewErrors();
        EXPECT_EQ(std::filesystem::exists(ConfigCfg()), c.builds) << c.label;
        // The re-use dialog is reached only with a second answer of Yes, so the first two cases
        // make no request and the last two make one each.
        EXPECT_EQ(requests.size(), c.answers.size() == 2 && c.answers[1] == IDYES ? 1u : 0u) << c.label;
        for (const CreateIDB_ReuseRequest& r : requests)
        {
            EXPECT_EQ(r.noOfAntennaSectors, 0) << "the expert list does not tell the sectors";
            EXPECT_EQ(r.config, nullptr) << "nor the transmission";
            EXPECT_TRUE(r.allCduJ);
            EXPECT_EQ(r.mcbsReuse, 1);
            EXPECT_EQ(r.dxType, 0);
            EXPECT_STREQ(r.title.GetString(), "Re-use Site Specific Data");
        }
    }
}

TEST_F(ExpertListOk, AFailedBuildSaysSoAndStillEndsWithOk)
{
    SetState(oms_kolm_velk_state_connected_no_IDB);
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 1);
    ConfigParams config = create_idb_test::BuildableStation();
    config.antennaSector[0].antennaSystem[0].frequency = 8;
    // A cabinet type that the build cannot handle makes it fail after OK has been accepted.
    config.cabinet[0].cabinetType = 99;
    // The result is IDOK although nothing was saved, so a caller has to ask Built() to learn
    // whether there is a new IDB.
    EXPECT_EQ(Run(config, [&](ExpertList& d) { PressOk(d); }), IDOK);
    // The failed build leaves errors behind on purpose; they are cleared so that they do not
    // outlast this check.
    ClearErrorStatus();
    EXPECT_FALSE(built);
    EXPECT_EQ(boxes, std::vector<std::string>{Text(IDS_COULD_NOT_SAVE_IDB)});
}

TEST_F(ExpertListOk, TheMainDialogsExpertMethodOpensTheExpertList)
{
    // This puts the real list behind the configurationList slot that the test calls below, in
    // place of a fake.
    InstallCreateIDB_ExpertListDialog();
    SetState(oms_kolm_velk_state_connected_no_IDB);
    create_idb_test::HelpTopics help(folder);
    ConfigParams config = create_idb_test::BuildableStation();
    config.antennaSector[0].antennaSystem[0].frequency = 8;
    CreateIDB_ListStep step;
    step.idb = CObjectManager::Get()->GetIDB_Obj();
    step.config = &config;
    step.method = 1;
    std::string caption;
    // Help is sent before OK, since the window has to be alive to answer it. The script must be
    // set first because the slot runs the list modally.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            caption = d.GetWindowText().GetString();
            d.SendMessage(WM_HELP, 0, 0);
            d.ClickDlgButton(IDOK);
        });
    const CreateIDB_ListOutcome outcome = GetCreateIDB_SubDialogs().configurationList(step);
    EXPECT_EQ(caption, "Select Final Configuration");
    EXPECT_EQ(help.Last(), "137072.html");
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_TRUE(outcome.built) << NewErrors();
    // The step deleted its list: the next one is made, and a second beside it refused.
    const std::unique_ptr<ExpertList> first(ExpertList::Create(step.idb, 0, &config));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ExpertList::Create(step.idb, 0, &config), nullptr);
    EXPECT_NE(NewErrors().find("An instance of this class has already been created"), std::string::npos);
    ClearErrorStatus();
}

} // namespace
