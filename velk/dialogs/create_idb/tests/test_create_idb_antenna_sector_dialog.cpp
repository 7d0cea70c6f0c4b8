// The antenna sector dialog against the recording filter, with the antenna system dialog stood in by a
// script: New's letters, Modify's set-aside, Delete and OK's renumbering, Cancel, the button rules, and
// the dialog run by the main dialog's sector New.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_antenna_sector_dialog.h"

#include "general/conv_tables.h"
#include "platform/ui/input.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <map>
#include <tuple>

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace velk::resources;

// What the antenna system dialog was opened with, and the sector as it saw it.
struct SystemRun
{
    int sector = -1;
    int system = -1;
    int letter = -1;
    bool isNew = false;
    bool splitter = false;
    // A copy taken before the script writes its slot, so what the sector dialog puts back
    // afterwards does not change it.
    AntennaSectorParams seen;
};

// Runs the real sector dialog on a plain ConfigParams. Only the antenna system dialog is replaced:
// each call of it takes the next entry of `answers` and adds one to `runs`. Tests therefore fill
// `answers` before the dialog is run and read `runs` afterwards. A test that loops has to clear
// `runs` itself, since both belong to the fixture and not to a single dialog.
class AntennaSectorTest : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        CreateIDB_SubDialogs dialogs;
        // The antenna system dialog: it defines its slot with its letter on `answer` IDOK.
        dialogs.antennaSystem = [this](CIDB_Obj*, ConfigParams* config, int, int sector, int system,
                                       int letter, bool isNew, bool splitter)
        {
            // Recorded before the answer is acted on, so `seen` shows the sector exactly as the
            // sector dialog handed it over.
            runs.push_back({sector, system, letter, isNew, splitter, config->antennaSector[sector]});
            // With no answer left the call counts as cancelled, so a test that only wants to know
            // whether the dialog was opened can leave `answers` empty.
            const INT_PTR answer = answers.empty() ? IDCANCEL : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            if (answer == IDOK)
            {
                // Only the slot is written, not noOfAntennaSystems: counting a system that was
                // accepted is left to the sector dialog, and the tests check that it does so.
                AntennaSystemParams& slot = config->antennaSector[sector].antennaSystem[system];
                // `letter` is a table index while the record holds an id, hence the conversion.
                // Index 2, for example, is stored as the id whose text is "C".
                slot.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(letter);
                slot.frequency = stGSM1800;
                slot.cduType = cduA;
            }
            return answer;
        };
        SetCreateIDB_SubDialogs(dialogs);
        // One value left for whatever the dialog asks, so the filter does not block the buttons.
        // The button test replaces this with answers per parameter and sector.
        filter.answer = [](const FilterCall&) { return 1; };
    }

    // The dialog on a sector, the script inside it; with `closes` the script ends the dialog itself, else
    // the dialog is cancelled after it.
    INT_PTR RunSector(ConfigParams& config, int sector, const std::function<void(velk::ui::CDialog&)>& script,
                      bool closes = false, int method = 0, bool splitter = false)
    {
        // The dialog gets the address of the caller's record and edits it in place, which is why
        // scripts can check `config` while the dialog is still open.
        CCreateIDB_AntennaSectorDialog dialog(nullptr, &config, method, sector, -1, splitter);
        // The script has to be registered before DoModal, which returns only once the dialog has
        // closed. The captured references stay valid because everything runs within this call.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(d);
                if (!closes)
                    d.ClickDlgButton(IDCANCEL);
            });
        return dialog.DoModal();
    }
    static std::string Letter(int id)
    {
        return g_antennaSystemConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP).GetString();
    }
    static std::vector<std::string> Letters(const AntennaSectorParams& sector)
    {
        std::vector<std::string> letters;
        // Slots past the count are not read, so a deleted or set-aside system cannot turn up in
        // the result.
        for (int a = 0; a < sector.noOfAntennaSystems; ++a)
            letters.push_back(Letter(sector.antennaSystem[a].antennaSystemID));
        return letters;
    }

    std::vector<INT_PTR> answers;
    std::vector<SystemRun> runs;
};

// Letters run through the whole station, not through one sector. Sector 0 holds two systems, A and
// B, so the first system of sector 1 is index 2, "C", and the next one offered is index 3. The
// first New is accepted and the second cancelled, which must leave both the count and the list as
// they were after the first.
TEST_F(AntennaSectorTest, NewLettersRunOnFromTheSectorsBeforeAndCancelKeepsTheSector)
{
    ConfigParams config;
    AddCabinet(config, ctBemi, 1, 1);
    AddSector(config, 2);
    // Makes sector 1 exist without any system in it, so the first New has to use slot 0.
    config.noOfAntennaSectors = 2;
    answers = {IDOK, IDCANCEL};
    const INT_PTR result = RunSector(
        config, 1,
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Antenna Systems for Sector 1");
            d.ClickDlgButton(IDC_ANTENNA_SYSTEM_NEW);
            const std::vector<std::string> once = Rows(d, IDC_ANTENNA_SYSTEM_LIST);
            d.ClickDlgButton(IDC_ANTENNA_SYSTEM_NEW);
            EXPECT_EQ(config.antennaSector[1].noOfAntennaSystems, 1);
            EXPECT_EQ(Rows(d, IDC_ANTENNA_SYSTEM_LIST), once);
            // OK letters the systems again, and "C" must survive that: the count has to start
            // after sector 0's systems and not at "A".
            d.ClickDlgButton(IDOK);
        },
        true);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(std::make_tuple(runs[0].sector, runs[0].system, runs[0].isNew), std::make_tuple(1, 0, true));
    EXPECT_EQ(g_antennaSystemConvTableObj.IndexToText(runs[0].letter), "C");
    // The second call gets slot 1 and index 3, so the system accepted just before already counts
    // for both.
    EXPECT_EQ(std::make_tuple(runs[1].system, runs[1].letter), std::make_tuple(1, 3));
    EXPECT_EQ(Letters(config.antennaSector[1]), (std::vector<std::string>{"C"}));
    EXPECT_EQ(config.noOfAntennaSectors, 2);
}

// Starting from A, B, C, deleting the first row leaves B, C in slots 0 and 1. The letters stay as
// they are while the dialog is open; OK turns them into A, B, and Cancel brings back all three
// systems.
TEST_F(AntennaSectorTest, DeleteMovesTheLaterSystemsUpAndOkLettersThemAfresh)
{
    for (const int button : {IDOK, IDCANCEL})
    {
        ConfigParams config;
        AddCabinet(config, ctBemi, 1, 1);
        AddSector(config, 3);
        // The dialog edits `config` itself, so the state to compare with after Cancel has to be
        // copied beforehand.
        const ConfigParams before = config;
        RunSector(
            config, 0,
            [&](velk::ui::CDialog& d)
            {
                ClickRow(d, IDC_ANTENNA_SYSTEM_LIST, 0);
                d.ClickDlgButton(IDC_ANTENNA_SYSTEM_DELETE);
                EXPECT_EQ(Letters(config.antennaSector[0]), (std::vector<std::string>{"B", "C"}));
                // The slot vacated at the end must be back at its defaults, not hold a second copy
                // of C.
                EXPECT_EQ(config.antennaSector[0].antennaSystem[2], AntennaSystemParams());
                EXPECT_EQ(Rows(d, IDC_ANTENNA_SYSTEM_LIST).size(), 2u);
                d.ClickDlgButton(button);
            },
            true);
        if (button == IDOK)
        {
            EXPECT_EQ(Letters(config.antennaSector[0]), (std::vector<std::string>{"A", "B"}));
        }
        else
        {
            EXPECT_EQ(config.antennaSector[0], before.antennaSector[0]);
        }
    }
}

// While the system dialog is open, the systems after the chosen row are taken out of the record
// and the count is cut to match. For row 0 of three, the dialog sees a count of 1 and default
// values in slots 1 and 2. Both come back afterwards, whichever way it was closed.
TEST_F(AntennaSectorTest, ModifyShowsTheSystemDialogOnlyTheSystemsBeforeTheRow)
{
    for (const INT_PTR answer : {IDOK, IDCANCEL})
    {
        // The fixture outlives each pass of the loop; without this the second pass would find two
        // runs.
        runs.clear();
        ConfigParams config;
        AddCabinet(config, ctBemi, 1, 1);
        AddSector(config, 3);
        const ConfigParams before = config;
        answers = {answer};
        RunSector(config, 0,
                  [&](velk::ui::CDialog& d)
                  {
                      ClickRow(d, IDC_ANTENNA_SYSTEM_LIST, 0);
                      d.ClickDlgButton(IDC_ANTENNA_SYSTEM_MODIFY);
                      // The others are back either way; only the system dialog's OK keeps its change.
                      const AntennaSectorParams& now = config.antennaSector[0];
                      EXPECT_EQ(now.noOfAntennaSystems, 3);
                      EXPECT_EQ(now.antennaSystem[1], before.antennaSector[0].antennaSystem[1]);
                      EXPECT_EQ(now.antennaSystem[2], before.antennaSector[0].antennaSystem[2]);
                      // The script writes stGSM1800 only on OK, so stGSM900 here means that the
                      // system kept its old values.
                      EXPECT_EQ(now.antennaSystem[0].frequency, answer == IDOK ? stGSM1800 : stGSM900);
                  });
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(std::make_tuple(runs[0].system, runs[0].letter, runs[0].isNew),
                  std::make_tuple(0, 0, false));
        EXPECT_EQ(runs[0].seen.noOfAntennaSystems, 1);
        EXPECT_EQ(runs[0].seen.antennaSystem[1], AntennaSystemParams());
        EXPECT_EQ(runs[0].seen.antennaSystem[2], AntennaSystemParams());
        // RunSector cancels the sector dialog after the script, so even a change accepted in the
        // system dialog is undone.
        EXPECT_EQ(config.antennaSector[0], before.antennaSector[0]) << "Cancel puts the sector back";
    }
}

// Each case builds a station, says which filter questions still have values left, and gives the
// button states expected in the dialog as it opens, before a row is clicked.
TEST_F(AntennaSectorTest, ButtonsFollowTheDatabaseAndTheCabinetFamiliesRules)
{
    struct Case
    {
        const char* name;
        std::function<void(ConfigParams&)> build;
        int sector;
        // The values left per (parameter, sector); 0 for any not listed.
        std::map<std::pair<int, int>, int> left;
        // Given in this order at the end of each case: New, Modify, Delete, OK.
        bool newOn, modifyOn, deleteOn, okOn;
    };
    // `systems` gives the number of systems per sector, `combining` the txCombining of each
    // sector's first system. A shorter `combining` leaves the remaining sectors as AddSector made
    // them.
    const auto sectors = [](std::vector<int> systems, std::vector<int> combining = {})
    {
        // Captured by value because the returned function is kept in the case table and runs after
        // these parameters are gone.
        return [=](ConfigParams& config)
        {
            AddCabinet(config, ctBemi, 1, 1);
            for (std::size_t s = 0; s < systems.size(); ++s)
            {
                AddSector(config, systems[s]);
                if (s < combining.size())
                    config.antennaSector[s].antennaSystem[0].txCombining = combining[s];
            }
        };
    };
    const auto extension = [](int sectorCount)
    {
        return [=](ConfigParams& config)
        {
            AddCabinet(config, ctHami, 1, 1);
            AddCabinet(config, ctGupa, 1, 1);
            for (int s = 0; s < sectorCount; ++s)
                AddSector(config, 1);
        };
    };
    // Same station as `sectors` with one system each, except for the CDU type, so differing
    // results come from cduMA alone.
    const auto noCdu = [](int sectorCount)
    {
        return [=](ConfigParams& config)
        {
            AddCabinet(config, ctBemi, 1, 1);
            for (int s = 0; s < sectorCount; ++s)
                AddSector(config, 1, cduMA);
        };
    };
    // Many cases are contrasts. In the extension cabinet cases New follows parameter 6, Modify
    // parameter 5 of the dialog's own sector, and OK parameter 11; the entry {5, 3} therefore does
    // nothing for sector 2. "Four systems" has New off although a value is left. An uncombined
    // second sector has New off after one system in sector 0, but on after two; an uncombined
    // third sector has it off after combinings 1 and 2, but on after 1 and 1.
    const Case cases[] = {
        {"empty sector", sectors({0}), 0, {{{5, 0}, 1}}, true, false, false, false},
        {"one system, more possible", sectors({1}), 0, {{{5, 0}, 1}}, true, true, true, true},
        {"two systems, no more", sectors({2}), 0, {}, false, false, true, true},
        {"four systems", sectors({4}), 0, {{{5, 0}, 1}}, false, true, true, true},
        {"extension cabinet asks CDU types", extension(1), 0, {{{6, 0}, 1}}, true, false, true, false},
        {"extension cabinet, no CDU type left",
         extension(1),
         0,
         {{{5, 0}, 1}, {{11, 0}, 1}},
         false,
         true,
         true,
         true},
        {"extension cabinet, third sector with active antennas",
         extension(3),
         2,
         {{{6, 2}, 1}, {{11, 0}, 1}},
         true,
         false,
         true,
         true},
        {"extension cabinet, third sector without",
         extension(3),
         2,
         {{{6, 2}, 1}, {{5, 3}, 1}},
         true,
         false,
         true,
         false},
        {"no CDU, four sectors", noCdu(4), 0, {{{5, 3}, 1}, {{5, 0}, 1}}, false, true, true, true},
        {"no CDU, three sectors", noCdu(3), 0, {{{5, 2}, 1}, {{5, 0}, 1}}, true, true, true, true},
        {"uncombined second sector",
         sectors({1, 1}, {1, txcUncombined}),
         1,
         {{{5, 1}, 1}},
         false,
         true,
         true,
         true},
        {"second sector after two systems",
         sectors({2, 1}, {1, txcUncombined}),
         1,
         {{{5, 1}, 1}},
         true,
         true,
         true,
         true},
        {"uncombined third sector",
         sectors({1, 1, 1}, {1, 2, txcUncombined}),
         2,
         {{{5, 2}, 1}},
         false,
         true,
         true,
         true},
        {"third sector, same combining before",
         sectors({1, 1, 1}, {1, 1, txcUncombined}),
         2,
         {{{5, 2}, 1}},
         true,
         true,
         true,
         true},
        {"fourth sector after single systems",
         sectors({1, 1, 1, 1}),
         3,
         {{{5, 3}, 1}},
         false,
         true,
         true,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        filter.answer = [&c](const FilterCall& call)
        {
            // Looked up by parameter and index together, so a value left for one sector does not
            // count for another.
            const auto it = c.left.find({call.param, call.index});
            return it != c.left.end() ? it->second : 0;
        };
        ConfigParams config;
        c.build(config);
        RunSector(config, c.sector,
                  [&](velk::ui::CDialog& d)
                  {
                      EXPECT_EQ(Enabled(d, IDC_ANTENNA_SYSTEM_NEW), c.newOn);
                      EXPECT_EQ(Enabled(d, IDC_ANTENNA_SYSTEM_MODIFY), c.modifyOn);
                      EXPECT_EQ(Enabled(d, IDC_ANTENNA_SYSTEM_DELETE), c.deleteOn);
                      EXPECT_EQ(Enabled(d, IDOK), c.okOn);
                  });
    }
}

// Row -1 is a double click on the empty part of the list. It must act like New, but only if the
// station has a cabinet. The system dialog cancels here, as `answers` is empty, and the number of
// runs shows whether it was opened.
TEST_F(AntennaSectorTest, DoubleClickWithoutARowAddsASystemOnlyToAStationWithCabinets)
{
    for (const bool cabinets : {false, true})
    {
        runs.clear();
        ConfigParams config;
        if (cabinets)
            AddCabinet(config, ctBemi, 1, 1);
        // One sector without systems, so there is no row that the click could have hit.
        config.noOfAntennaSectors = 1;
        RunSector(config, 0,
                  [&](velk::ui::CDialog& d) { ClickRow(d, IDC_ANTENNA_SYSTEM_LIST, -1, NM_DBLCLK); });
        EXPECT_EQ(runs.size(), cabinets ? 1u : 0u);
    }
}

// The text of both runs is gathered in one string and compared once after the loop, so the golden
// file holds the two methods one after the other.
TEST_F(AntennaSectorTest, ControlsAndColumnsInBothMethodsAndTheCreateIdbTopic)
{
    const create_idb_test::HelpTopics topics(folder);
    std::string golden;
    for (const auto& [method, splitter] : {std::pair{0, false}, std::pair{1, true}})
    {
        ConfigParams config;
        AddCabinet(config, ctBemi, 1, 1);
        // Sector 0's two systems come before the sector shown, so the row listed for sector 1 is
        // not the station's first system.
        AddSector(config, 2);
        AddSector(config, 1);
        RunSector(
            config, 1,
            [&](velk::ui::CDialog& d)
            {
                golden += "== method " + std::to_string(method) + (splitter ? ", splitter" : "") + " \"" +
                          d.GetWindowText().GetString() + "\"\n" + velk_test::DialogControlTable(d);
                for (const std::string& header :
                     create_idb_test::ListHeaders(List(d, IDC_ANTENNA_SYSTEM_LIST), true))
                    golden += header + "\n";
                for (const std::string& row : Rows(d, IDC_ANTENNA_SYSTEM_LIST))
                    golden += row + "\n";
                // Geometry, image and help topic are checked for method 0 only; method 1 adds just
                // its text to the golden.
                if (method != 0)
                    return;
                velk_test::ExpectTemplateGeometry(d);
                EXPECT_IMAGE_GOLDEN(
                    d.Grab(), "create_idb/antenna_sector_dialog.png",
                    velk::ui::test::SamplesOf(
                        {{7, 7, 380, 12}, {7, 60, 380, 40}, {394, 7, 50, 14}, {337, 114, 50, 14}}));
                velk::ui::SimulateKey(*d.GetDlgItem(IDC_ANTENNA_SYSTEM_NEW), VK_F1);
                EXPECT_EQ(topics.Last(), "137072.html");
            },
            false, method, splitter);
    }
    EXPECT_GOLDEN(golden, "create_idb/antenna_sector_dialog_controls.txt");
}

// Goes through both real dialogs, with only the antenna system dialog still scripted. It shows
// that the main dialog opens the sector dialog on a new sector and takes over what was entered
// there.
TEST_F(AntennaSectorTest, MainDialogsSectorNewRunsTheSectorDialogAndListsTheSystemsEntered)
{
    InstallCreateIDB_AntennaSectorDialog();
    answers = {IDOK, IDOK};
    ConfigParams config;
    AddCabinet(config, ctBemi, 1, 1);
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // Registered before the click on Sector New, because that click runs the sector
             // dialog and does not return until it is closed.
             velk::ui::ScriptDialog(
                 [&](velk::ui::CDialog& sector)
                 {
                     EXPECT_EQ(sector.GetWindowText(), "Antenna Systems for Sector 0");
                     sector.ClickDlgButton(IDC_ANTENNA_SYSTEM_NEW);
                     sector.ClickDlgButton(IDC_ANTENNA_SYSTEM_NEW);
                     sector.ClickDlgButton(IDOK);
                 });
             d.ClickDlgButton(IDC_SECTOR_NEW);
             EXPECT_EQ(d.Config().noOfAntennaSectors, 1);
             EXPECT_EQ(Letters(d.Config().antennaSector[0]), (std::vector<std::string>{"A", "B"}));
             // The main list has a row per antenna system, not per sector: one sector with systems
             // A and B gives two rows.
             EXPECT_EQ(Rows(d, IDC_ANTENNA_LIST).size(), 2u);
         });
}

} // namespace
