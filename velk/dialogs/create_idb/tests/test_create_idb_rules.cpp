// The main dialog's button rules against the configuration database's answers: the cabinet buttons,
// the classic and radio-unit sector buttons, the CDU rule, OK, the focus moves and the double clicks.
#include "create_idb_fixture.h"

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace velk::resources;

// The enabled states of one New, Modify and Delete group held as a single value, so that a test
// compares all three with one EXPECT_EQ. The defaulted operator== compares member by member.
struct Buttons
{
    bool newOn, modifyOn, deleteOn;
    bool operator==(const Buttons&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, which is why it
// stands in the same namespace as Buttons. The flags print as 0 or 1, for example "new 1 modify 0
// delete 1".
void PrintTo(const Buttons& b, std::ostream* out)
{
    *out << "new " << b.newOn << " modify " << b.modifyOn << " delete " << b.deleteOn;
}

// The item is dereferenced without a check, so the id must belong to a control the open dialog
// has.
bool Enabled(velk::ui::CDialog& d, int id)
{
    return d.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

Buttons CabinetButtons(velk::ui::CDialog& d)
{
    return {Enabled(d, IDC_CABINET_NEW), Enabled(d, IDC_CABINET_MODIFY), Enabled(d, IDC_CABINET_DELETE)};
}

Buttons SectorButtons(velk::ui::CDialog& d)
{
    return {Enabled(d, IDC_SECTOR_NEW), Enabled(d, IDC_SECTOR_MODIFY), Enabled(d, IDC_SECTOR_DELETE)};
}

// Runs every count from an empty list to the full six cabinets with each pair of answers. The New
// answer is 0 or 3, not 0 or 1, so that a rule written as "equals 1" would fail: any positive
// number of offered types has to count as yes.
TEST_F(CreateIdbTest, CabinetButtonsFollowTheCabinetTypeQuestions)
{
    for (int n = 0; n <= 6; ++n)
        for (const int newAnswer : {0, 3})
            for (const int modifyAnswer : {0, 1})
            {
                // Many cases share the same assertions; this text tells which of them failed, for
                // example "3 cabinets, answers 0/1".
                const std::string label = std::to_string(n) + " cabinets, answers " +
                                          std::to_string(newAnswer) + "/" + std::to_string(modifyAnswer);
                ConfigParams config;
                for (int c = 0; c < n; ++c)
                    AddCabinet(config, ctHami);
                // The calls pile up over the cases. Cleared here, they let the searches below see
                // this case's questions only.
                filter.calls.clear();
                // Parameter 1 is the cabinet type question. Flag 0 asks it for a cabinet to be
                // added and flag 1 for one to be modified; every other question gets 1, so that
                // nothing else holds a button back.
                filter.answer = [&](const FilterCall& call)
                {
                    if (call.param == 1)
                        return call.flag == 0 ? newAnswer : modifyAnswer;
                    return 1;
                };
                // Filled inside the callback, while the dialog is open, and compared after Open
                // has returned.
                Buttons seen{};
                ConfigParams after;
                Open(config,
                     [&](CCreateIDB_Dialog& d)
                     {
                         seen = CabinetButtons(d);
                         after = d.Config();
                     });
                // The ends of the range override the answers. With no cabinet New is on even for
                // the answer 0, and with six it is off even for the answer 3. In between, three
                // cabinets with the answers 0/1 give New off, Modify on and Delete on.
                const Buttons expected = n == 0   ? Buttons{true, false, false}
                                         : n == 6 ? Buttons{false, modifyAnswer > 0, true}
                                                  : Buttons{newAnswer > 0, modifyAnswer > 0, true};
                EXPECT_EQ(seen, expected) << label;
                if (n == 0)
                    continue;
                // Modify asks for the last row's cabinet as though it and those after it were still open.
                const std::vector<FilterCall> modify = filter.Of("Filter", 1);
                // Searches from the back, because the buttons may be worked out more than once
                // while the dialog opens and the last question is the one that left them as seen.
                const auto asked = std::find_if(modify.rbegin(), modify.rend(),
                                                [](const FilterCall& c) { return c.flag == 1; });
                ASSERT_NE(asked, modify.rend()) << label;
                // For three cabinets the question carries index 2 and still a count of 3;
                // cabinet[2] has the type -1 and cabinet[1] keeps ctHami. The filter thus gets the
                // cabinets before the asked one as fixed choices.
                EXPECT_EQ(asked->index, n - 1) << label;
                EXPECT_EQ(asked->config.noOfCabinets, n) << label;
                EXPECT_EQ(asked->config.cabinet[n - 1].cabinetType, -1) << label;
                // With a single cabinet there is no row before the asked one, and n - 2 would
                // index below the array.
                if (n >= 2)
                {
                    EXPECT_EQ(asked->config.cabinet[n - 2].cabinetType, ctHami) << label;
                }
                EXPECT_EQ(after.noOfCabinets, n) << label << ": put back after the question";
                EXPECT_EQ(after.cabinet[n - 1].cabinetType, ctHami) << label;
                // The New question asks about the first free place, index n. With six cabinets
                // there is no such place, so no question is required.
                if (n < 6)
                {
                    const auto added = std::find_if(modify.rbegin(), modify.rend(),
                                                    [](const FilterCall& c) { return c.flag == 0; });
                    ASSERT_NE(added, modify.rend()) << label;
                    EXPECT_EQ(added->index, n) << label;
                }
            }
}

// Each of the three questions gets its own answer, in all combinations, so that a button following
// the wrong question shows up. Parameter 5 decides New, 13 decides Modify and 11 decides OK.
TEST_F(CreateIdbTest, ClassicSectorButtonsAndOkFollowTheirQuestions)
{
    for (int n = 0; n <= 6; ++n)
        for (const int frequency : {0, 1})
            for (const int antenna : {0, 1})
                for (const int combining : {0, 1})
                {
                    const std::string label = std::to_string(n) + " sectors, answers " +
                                              std::to_string(frequency) + std::to_string(antenna) +
                                              std::to_string(combining);
                    ConfigParams config;
                    AddCabinet(config, ctHami);
                    for (int s = 0; s < n; ++s)
                        AddSector(config, 1);
                    filter.calls.clear();
                    filter.answer = [&](const FilterCall& call)
                    {
                        switch (call.param)
                        {
                        case 5:
                            return frequency;
                        case 11:
                            return antenna;
                        case 13:
                            return combining;
                        default:
                            // The remaining questions, the cabinet ones among them, are answered
                            // with 1, so that only the three varied answers can turn anything off.
                            return 1;
                        }
                    };
                    Buttons seen{};
                    bool ok = false;
                    Open(config,
                         [&](CCreateIDB_Dialog& d)
                         {
                             seen = SectorButtons(d);
                             ok = Enabled(d, IDOK);
                         });
                    // Unlike the cabinet list, an empty sector list does not force New on: it
                    // follows the frequency answer from the start. At six sectors New is off
                    // whatever the answer, and Delete needs only a sector to delete.
                    const Buttons expected = n == 0   ? Buttons{frequency != 0, false, false}
                                             : n == 6 ? Buttons{false, combining != 0, true}
                                                      : Buttons{frequency != 0, combining != 0, true};
                    EXPECT_EQ(seen, expected) << label;
                    // OK looks neither at the frequency nor at the combining answer. Two sectors
                    // with the answers 0, 1, 0 leave New and Modify off and still allow OK, while
                    // no sector at all blocks it even when the antenna answer is 1.
                    EXPECT_EQ(ok, n >= 1 && antenna != 0) << label;
                    // The New question concerns the sector to be added: index n, one past the last
                    // existing one, with flag 0.
                    const std::vector<FilterCall> asked = filter.Of("Filter", 5);
                    if (n < 6)
                    {
                        ASSERT_FALSE(asked.empty()) << label;
                        EXPECT_EQ(asked.back().index, n) << label;
                        EXPECT_EQ(asked.back().flag, 0) << label;
                    }
                    if (n == 0)
                        continue;
                    // The Modify question: the current (last) row's sector with its antenna systems from the
                    // last one on cleared, the count kept.
                    const std::vector<FilterCall> modify = filter.Of("Filter", 13);
                    // Checked before back() is used, which is undefined on an empty vector.
                    ASSERT_FALSE(modify.empty()) << label;
                    EXPECT_EQ(modify.back().index, n - 1) << label;
                    EXPECT_EQ(modify.back().flag, 1) << label;
                    EXPECT_EQ(modify.back().config.antennaSector[n - 1].noOfAntennaSystems, 1) << label;
                    // The system is still counted but its frequency is back to -1, so the filter
                    // sees an open choice in a sector that has one system, not a sector without
                    // any.
                    EXPECT_EQ(modify.back().config.antennaSector[n - 1].antennaSystem[0].frequency, -1)
                        << label;
                }
}

// Goes through every triple of the four CDU values for three sectors, once with two cabinets of
// the same type and once with ctGupa as the second, and compares the Modify button with the rule
// written out below.
TEST_F(CreateIdbTest, CduRuleKeepsSectorsOfAnotherCduFromBeingChanged)
{
    filter.answer = [](const FilterCall&) { return 1; };
    const int kinds[] = {3, -4, -1, 1};
    for (const bool extension : {false, true})
        for (const int c0 : kinds)
            for (const int c1 : kinds)
                for (const int c2 : kinds)
                {
                    ConfigParams config;
                    AddCabinet(config, ctHami);
                    // The second cabinet's type alone makes the difference between the two halves
                    // of the test.
                    AddCabinet(config, extension ? ctGupa : ctHami);
                    for (const int cdu : {c0, c1, c2})
                        AddSector(config, 1, cdu);
                    // Two separate reasons lock the sectors. A first CDU of 3 with any second one
                    // but -1 locks even with the extension: 3,3,-1 is locked in both halves.
                    // Otherwise the first two must differ, the third must not be -1, none may be
                    // -4 and there must be no extension: 1,3,1 is locked without the extension and
                    // free with it, and 1,1,3 is free in both.
                    const bool locked = (c0 == 3 && c1 != -1) || (c0 != c1 && c2 != -1 && c0 != -4 &&
                                                                  c1 != -4 && c2 != -4 && !extension);
                    bool modify = true;
                    bool focusOnDelete = false;
                    Open(config,
                         [&](CCreateIDB_Dialog& d)
                         {
                             // Qt reports a focus widget only within the active window, so without
                             // this the focus comparison below would find none.
                             QApplication::setActiveWindow(d.GetWidget());
                             // Whatever row is current.
                             ClickRow(d, IDC_ANTENNA_LIST, 1);
                             modify = Enabled(d, IDC_SECTOR_MODIFY);
                             focusOnDelete = velk::ui::CWnd::GetFocus() == d.GetDlgItem(IDC_SECTOR_DELETE);
                         });
                    const std::string label = std::to_string(c0) + "," + std::to_string(c1) + "," +
                                              std::to_string(c2) + (extension ? " with extension" : "");
                    EXPECT_EQ(modify, !locked) << label;
                    if (locked)
                    {
                        // The focus is checked for locked stations only; for the others the test
                        // leaves open where it stands.
                        EXPECT_TRUE(focusOnDelete) << label;
                    }
                }
}

// Every filter question is answered with 1 here, so the counts in the record alone decide about
// OK.
TEST_F(CreateIdbTest, OkNeedsACabinetBeyondTheMasterChoiceASectorAndAnInterface)
{
    filter.answer = [](const FilterCall&) { return 1; };
    // The first three members describe the station and ok is the expected state of the OK button.
    struct Row
    {
        int cabinets, master, sectors;
        bool ok;
    };
    // The number of cabinets has to exceed the master value: 1 against 0 and 2 against 1 pass, 1
    // against 1 does not. The last two rows take away the sector, then the cabinet as well.
    const Row rows[] = {
        {1, 0, 1, true}, {1, 1, 1, false}, {2, 1, 1, true}, {1, 0, 0, false}, {0, 0, 0, false}};
    for (const Row& row : rows)
    {
        ConfigParams config;
        for (int c = 0; c < row.cabinets; ++c)
            AddCabinet(config, ctHami);
        config.masterCabinetType = row.master;
        for (int s = 0; s < row.sectors; ++s)
            AddSector(config, 2);
        bool ok = false;
        Open(config, [&](CCreateIDB_Dialog& d) { ok = Enabled(d, IDOK); });
        EXPECT_EQ(ok, row.ok) << row.cabinets << "/" << row.master << "/" << row.sectors;
    }
}

// A radio-unit station is asked through FiltrateStore, and only for method 0. The stored answer is
// varied for method 1 too, to show that it has no influence there.
TEST_F(CreateIdbTest, RadioUnitSectorsTakeTheSeparateFilterForOkInTheStandardMethodOnly)
{
    for (const int method : {0, 1})
        for (int n = 0; n <= 2; ++n)
            for (const int stored : {0, 2})
            {
                const std::string label = "method " + std::to_string(method) + ", " + std::to_string(n) +
                                          " sectors, " + std::to_string(stored);
                ConfigParams config;
                AddCabinet(config, ctJokaRUS, 0, 0, rutRUS);
                for (int s = 0; s < n; ++s)
                {
                    // Appends by hand: the old count is the index of the new sector, and the
                    // increment makes it part of the record.
                    AntennaSectorParams& sector = config.antennaSector[config.noOfAntennaSectors++];
                    sector.noOfAntennaSystems = 1;
                    sector.antennaSystem[0].rbbTX = 2;
                    sector.antennaSystem[0].maxNoOfRE = 1;
                }
                // Needed for the check that no FiltrateStore call was made: runs left from a case
                // before would make it fail.
                filter.calls.clear();
                filter.answer = [&](const FilterCall& call)
                { return call.name == "FiltrateStore" ? stored : 1; };
                Buttons seen{};
                bool ok = false;
                Open(
                    config,
                    [&](CCreateIDB_Dialog& d)
                    {
                        seen = SectorButtons(d);
                        ok = Enabled(d, IDOK);
                    },
                    method);
                // New is on for the first sector only, Modify as soon as there is one, and Delete
                // never. This holds for both methods and both stored answers.
                EXPECT_EQ(seen, (Buttons{n == 0, n >= 1, false})) << label;
                // With one sector and the stored answer 0, OK is off for method 0 and on for
                // method 1. Without a sector it is off for both.
                EXPECT_EQ(ok, n >= 1 && (method == 1 || stored >= 1)) << label;
                const std::vector<FilterCall> runs = filter.Of("FiltrateStore");
                if (method == 0 && n >= 1)
                {
                    ASSERT_FALSE(runs.empty()) << label;
                    EXPECT_EQ(runs.back().method, 0) << label;
                    // The index given here is the number of sectors, not the row of the last one:
                    // two sectors give 2.
                    EXPECT_EQ(runs.back().index, n) << label;
                }
                else
                    EXPECT_TRUE(runs.empty()) << label;
            }
}

// A disabled button must not keep the keyboard focus. Each scene puts the focus on a button, makes
// the rules turn that button off and checks which control has the focus then.
TEST_F(CreateIdbTest, FocusLeavesAButtonThatTheRulesTurnOff)
{
    filter.answer = [](const FilterCall&) { return 1; };
    // The last cabinet deleted: Delete gives the focus to New.
    ConfigParams one;
    AddCabinet(one, ctHami);
    Open(one,
         [&](CCreateIDB_Dialog& d)
         {
             QApplication::setActiveWindow(d.GetWidget());
             // The focus is set explicitly, so that the scene starts from the button that is about
             // to go off.
             d.GotoDlgCtrl(d.GetDlgItem(IDC_CABINET_DELETE));
             d.ClickDlgButton(IDC_CABINET_DELETE);
             EXPECT_EQ(velk::ui::CWnd::GetFocus(), d.GetDlgItem(IDC_CABINET_NEW));
         });

    // No further cabinet possible: New gives the focus to Modify.
    ConfigParams two;
    AddCabinet(two, ctHami);
    AddCabinet(two, ctHami);
    // Starts at 1 so that New is enabled and can take the focus. The lambda holds it by reference,
    // so the change made while the dialog is open reaches the next question.
    int newAnswer = 1;
    filter.answer = [&](const FilterCall& call) { return call.param == 1 && call.flag == 0 ? newAnswer : 1; };
    Open(two,
         [&](CCreateIDB_Dialog& d)
         {
             QApplication::setActiveWindow(d.GetWidget());
             d.GotoDlgCtrl(d.GetDlgItem(IDC_CABINET_NEW));
             newAnswer = 0;
             // Changing the answer alone does nothing; the click on a row makes the dialog ask
             // again and turn New off.
             ClickRow(d, IDC_CABINET_LIST, 1);
             EXPECT_EQ(velk::ui::CWnd::GetFocus(), d.GetDlgItem(IDC_CABINET_MODIFY));
         });

    // The last sector deleted: sector Delete gives the focus to sector New, or to cabinet New when no
    // sector can be added.
    for (const int frequency : {1, 0})
    {
        ConfigParams sectors;
        AddCabinet(sectors, ctHami);
        AddSector(sectors, 1);
        // Only the frequency question varies. With 1 a new sector is possible once the list is
        // empty, and with 0 sector New is off as well, so the focus has to go on to the cabinet
        // buttons.
        filter.answer = [&](const FilterCall& call) { return call.param == 5 ? frequency : 1; };
        Open(sectors,
             [&](CCreateIDB_Dialog& d)
             {
                 QApplication::setActiveWindow(d.GetWidget());
                 d.GotoDlgCtrl(d.GetDlgItem(IDC_SECTOR_DELETE));
                 d.ClickDlgButton(IDC_SECTOR_DELETE);
                 // The casts give both branches of the conditional the same type.
                 EXPECT_EQ(velk::ui::CWnd::GetFocus(),
                           d.GetDlgItem(frequency ? int(IDC_SECTOR_NEW) : int(IDC_CABINET_NEW)))
                     << frequency;
             });
    }

    // A radio-unit sector added: the focus goes from sector New to OK, or to Modify while OK is off.
    for (const int stored : {1, 0})
    {
        ConfigParams rus;
        AddCabinet(rus, ctJokaRUS, 0, 0, rutRUS);
        filter.answer = [&](const FilterCall& call) { return call.name == "FiltrateStore" ? stored : 1; };
        CreateIDB_SubDialogs slots;
        // Takes the place of the sector dialog: it adds a complete sector to the record and
        // answers IDOK, as if the user had filled it in and confirmed.
        slots.rusSector = [](CIDB_Obj*, ConfigParams* config, int, int)
        {
            AntennaSectorParams& sector = config->antennaSector[config->noOfAntennaSectors++];
            sector.noOfAntennaSystems = 1;
            sector.antennaSystem[0].rbbTX = 2;
            return INT_PTR(IDOK);
        };
        // Set before the dialog opens, so that the click on New reaches the replacement and no
        // real window.
        SetCreateIDB_SubDialogs(slots);
        Open(rus,
             [&](CCreateIDB_Dialog& d)
             {
                 QApplication::setActiveWindow(d.GetWidget());
                 d.GotoDlgCtrl(d.GetDlgItem(IDC_SECTOR_NEW));
                 d.ClickDlgButton(IDC_SECTOR_NEW);
                 // The added sector turns New off, since a radio-unit station gets only one. With
                 // the stored answer 0 OK is off too, which leaves Modify as the target.
                 EXPECT_EQ(velk::ui::CWnd::GetFocus(),
                           d.GetDlgItem(stored ? int(IDOK) : int(IDC_SECTOR_MODIFY)))
                     << stored;
             });
    }
}

TEST_F(CreateIdbTest, DoubleClicksOnEmptyListsAddOnlyWhereAdding)
{
    int cabinetDialogs = 0;
    int sectorDialogs = 0;
    CreateIDB_SubDialogs slots;
    // Counts the call and hands back no dialog, so nothing is shown and no cabinet gets entered.
    slots.cabinet = [&](CIDB_Obj*, ConfigParams*, int, int) -> std::unique_ptr<ICreateIDB_CabinetDialog>
    {
        ++cabinetDialogs;
        return nullptr;
    };
    slots.sector = [&](CIDB_Obj*, ConfigParams*, int, int, int, bool)
    {
        ++sectorDialogs;
        return INT_PTR(IDCANCEL);
    };
    SetCreateIDB_SubDialogs(slots);
    filter.answer = [](const FilterCall&) { return 1; };
    Open(ConfigParams(),
         [&](CCreateIDB_Dialog& d)
         {
             // Row -1 stands for a click that hits no row.
             ClickRow(d, IDC_ANTENNA_LIST, -1, NM_DBLCLK);
             EXPECT_EQ(sectorDialogs, 0) << "no cabinet: no sector";
             ClickRow(d, IDC_CABINET_LIST, -1, NM_DBLCLK);
             EXPECT_EQ(cabinetDialogs, 1) << "an empty cabinet list adds the first cabinet";
         });
    ConfigParams one;
    AddCabinet(one, ctHami);
    Open(one,
         [&](CCreateIDB_Dialog& d)
         {
             ClickRow(d, IDC_ANTENNA_LIST, -1, NM_DBLCLK);
             EXPECT_EQ(sectorDialogs, 1) << "a cabinet and no sector: New";
             EXPECT_EQ(d.Config().noOfAntennaSectors, 0) << "the cancelled sector is taken back";
         });
    // No sector can be added: the double click does nothing.
    filter.answer = [](const FilterCall& call) { return call.param == 5 ? 0 : 1; };
    Open(one,
         [&](CCreateIDB_Dialog& d)
         {
             ClickRow(d, IDC_ANTENNA_LIST, -1, NM_DBLCLK);
             // The counter runs on from the scene before, so 1 means that no further dialog was
             // opened.
             EXPECT_EQ(sectorDialogs, 1);
         });
}

} // namespace
