// The radio equipment dialog's update cascade: one choice, and what the rows show after it.
#include "radio_equipment_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using radio_equipment_test::Dialog;
using radio_equipment_test::ListId;
using radio_equipment_test::RadioEquipmentTest;

// One user action: the list is found by row and column through ListId, and text is the label the
// entry shows, not the value stored in the record.
struct Choice
{
    int row;
    int column;
    const char* text;
};

// A list as the row shows it: its selection and whether it can be changed.
struct After
{
    int row;
    int column;
    const char* selected;
    bool enabled;
};

// A choice in one row can move or lock lists in other rows, so each case names just the lists
// whose outcome it settles. Rows count through the sectors: with {2, 1, 1, 1}, rows 0 and 1 belong
// to sector 0 and row 4 is the RE of sector 3.
TEST_F(RadioEquipmentTest, OneChoiceRerunsTheRulesOfEveryRow)
{
    struct Case
    {
        const char* label;
        std::vector<int> res;
        std::function<void(ConfigParams&)> change;
        int expert;
        std::vector<Choice> choices;
        std::vector<After> after;
    };
    const auto noChange = [](ConfigParams&) {};
    // Cascading is a property of the sector's system, not of an RE, so setting it once covers both
    // rows of a {2} station.
    const auto cascaded = [](ConfigParams& c) { System(c, 0).cascading = casYes; };
    const Case cases[] = {
        {"an ordinary RE to Mixed",
         {1},
         noChange,
         0,
         {{0, Dialog::colRadioMode, "Mixed"}},
         {{0, Dialog::colREPort, "Data 2", true}}},
        // Dual DUG asks for no port, which an ordinary RE's list lacks: the first entry stands.
        {"an ordinary RE to Dual DUG",
         {1},
         [](ConfigParams& c) { RE(c, 0).rePort = rpData2; },
         0,
         {{0, Dialog::colRadioMode, "Dual DUG"}},
         {{0, Dialog::colREPort, "Data 1", true}}},
        {"cascaded pair, Data 1 on the first",
         {2},
         cascaded,
         0,
         {{0, Dialog::colREPort, "Data 1"}},
         {{0, Dialog::colREPort, "Data 1", true}, {1, Dialog::colREPort, "N/A", true}}},
        {"cascaded pair, N/A on the first",
         {2},
         cascaded,
         0,
         {{0, Dialog::colREPort, "N/A"}},
         {{0, Dialog::colREPort, "N/A", true}, {1, Dialog::colREPort, "Data 2", true}}},
        {"cascaded pair, Mixed on the first",
         {2},
         cascaded,
         0,
         {{0, Dialog::colRadioMode, "Mixed"}},
         {{0, Dialog::colREPort, "N/A", true}, {1, Dialog::colREPort, "Data 2", false}}},
        {"VAV 11 first of two",
         {2},
         [](ConfigParams& c) { RE(c, 0).reType = retOvra11; },
         0,
         {},
         {{1, Dialog::colREType, "Ovra 11", false},
          {0, Dialog::colREPort, "Data 1", true},
          {1, Dialog::colREPort, "Data 2", true}}},
        {"VAV REs of two sectors make no pair",
         {1, 1},
         [](ConfigParams& c)
         {
             // Row 1 starts on the very port that row 0 is about to choose. Both rows ending on
             // Data 2 shows that a choice in one sector leaves the port in the other alone, unlike
             // the cascaded pairs above, where the second row gives way.
             for (const int s : {0, 1})
             {
                 RE(c, s).reType = retOvra21;
                 System(c, s).rbbCPRI = 2;
             }
             RE(c, 1).rePort = rpData2;
         },
         0,
         {{0, Dialog::colREPort, "Data 2"}},
         {{0, Dialog::colREPort, "Data 2", true}, {1, Dialog::colREPort, "Data 2", true}}},
        {"four sectors, one of two REs",
         {2, 1, 1, 1},
         noChange,
         0,
         {},
         {{0, Dialog::colRadioMode, "Single", false}, {4, Dialog::colRadioMode, "Single", false}}},
        {"four sectors, one of two REs, expert",
         {2, 1, 1, 1},
         noChange,
         1,
         {{4, Dialog::colRadioMode, "Mixed"}},
         {{4, Dialog::colRadioMode, "Mixed", true}}},
        {"expert type change resets TX, mode and port",
         {1},
         [](ConfigParams& c)
         {
             // The row starts on Mixed and Data 2 so that the reset to Single and Data 1 can be
             // seen. The standard case after this one also starts on Data 2 and keeps it, which
             // separates the two methods.
             RE(c, 0).mixedMode = mixMixed;
             RE(c, 0).rePort = rpData2;
         },
         1,
         {{0, Dialog::colREType, "Tesk 32"}},
         {{0, Dialog::colNoOfTX, "4", true},
          {0, Dialog::colRadioMode, "Single", true},
          {0, Dialog::colREPort, "Data 1", true}}},
        {"standard type change: only the TX follow",
         {1},
         [](ConfigParams& c) { RE(c, 0).rePort = rpData2; },
         0,
         {{0, Dialog::colREType, "Tesk 32"}},
         {{0, Dialog::colNoOfTX, "4", false}, {0, Dialog::colREPort, "Data 2", true}}},
    };
    for (const Case& c : cases)
    {
        // A fresh station for each case keeps one case's changes out of the next.
        ConfigParams config = Station(c.res);
        // The changes have to be in the record before Run, because the dialog makes its rows from
        // it.
        c.change(config);
        Run(
            config,
            [&](Dialog& d)
            {
                // The choices run in order, each on the lists the one before it left. With no
                // choices, the expectations describe the dialog as Run hands it over: the VAV 11
                // case already finds row 1 locked on the type of row 0.
                for (const Choice& choice : c.choices)
                    Choose(d, ListId(choice.row, choice.column), choice.text);
                for (const After& shown : c.after)
                {
                    const int id = ListId(shown.row, shown.column);
                    EXPECT_EQ(Selected(d, id), shown.selected) << c.label << " row " << shown.row;
                    EXPECT_EQ(Enabled(d, id), shown.enabled) << c.label << " row " << shown.row;
                }
            },
            c.expert);
    }
}

// One ordinary RE on Dual DUG removes Mixed from the lists of the other rows, while its own list
// keeps all three modes, so that row can still be moved away from Dual DUG.
TEST_F(RadioEquipmentTest, ADualDUGWithoutAnRRUTakesMixedFromTheOthers)
{
    ConfigParams config = Station({1, 1, 1});
    RE(config, 0).mixedMode = mixDualDUG;
    Run(config,
        [](Dialog& d)
        {
            EXPECT_EQ(Entries(d, ListId(0, Dialog::colRadioMode)),
                      (std::vector<std::string>{"Single", "Mixed", "Dual DUG"}));
            for (const int r : {1, 2})
                EXPECT_EQ(Entries(d, ListId(r, Dialog::colRadioMode)),
                          (std::vector<std::string>{"Single", "Dual DUG"}));
        });
}

TEST_F(RadioEquipmentTest, ASecondaryShowsItsPrimarysModeAndPort)
{
    ConfigParams config = Station({1, 1});
    RE(config, 0).reType = retTesk32DS;
    RE(config, 1).reType = retTesk32DS;
    // The parent number 0 points at row 0 and turns row 1 into the secondary of that unit. The
    // equal types alone would leave two primaries.
    RE(config, 1).parentID = 0;
    Run(config,
        [](Dialog& d)
        {
            Choose(d, ListId(0, Dialog::colRadioMode), "Mixed");
            // The secondary's type entry names the unit it shares, here the one of row 0, instead
            // of a type of its own.
            EXPECT_EQ(Selected(d, ListId(1, Dialog::colREType)), "DADI vimDS (RE 0)");
            EXPECT_EQ(Selected(d, ListId(1, Dialog::colRadioMode)), "Mixed");
            EXPECT_FALSE(Enabled(d, ListId(1, Dialog::colRadioMode)));
            // Compared with the primary's list and not with a fixed name, so the check holds
            // whatever port the cascade gives the primary after the change to Mixed.
            EXPECT_EQ(Selected(d, ListId(1, Dialog::colREPort)), Selected(d, ListId(0, Dialog::colREPort)));
            EXPECT_FALSE(Enabled(d, ListId(1, Dialog::colREPort)));
        });
}

// The step a refill of a row's list of the column belongs to.
std::string StepOf(int row, int column)
{
    // Columns that match no branch below count as the type step. The TRX test relies on columns A
    // to D being contiguous, and the last test has no upper bound, so a column added after the
    // MCTR modes would be logged as "mctr".
    const char* step = "type";
    if (column == Dialog::colNoOfTX)
        step = "tx";
    else if (column == Dialog::colRadioMode)
        step = "mode";
    else if (column == Dialog::colTermRE)
        step = "term";
    else if (column == Dialog::colREPort)
        step = "port";
    else if (column >= Dialog::colTRX_A && column <= Dialog::colTRX_D)
        step = "trx";
    else if (column >= Dialog::colMCTRMode_A)
        step = "mctr";
    // The four TRX columns of a row share one name, for example "1:trx" for row 1, which lets the
    // log below fold them into a single step.
    return std::to_string(row) + ":" + step;
}

// The cascade's steps as the refills of the lists show them, one user choice after the start: each
// row's type, TX, mode, port and TRX in row order, the term REs, then type and TRX of each row again,
// then the MCTR modes.
TEST_F(RadioEquipmentTest, TheCascadeRefillsTheListsInTheOrderOfItsSteps)
{
    struct Case
    {
        const char* label;
        std::vector<int> res;
        int expert;
        std::vector<std::string> steps;
    };
    // Both cases expect the same sequence: neither the expert method nor the split of two rows
    // over two sectors changes the order.
    const Case cases[] = {
        {"one sector of two REs",
         {2},
         0,
         {"0:type", "0:tx", "0:mode", "0:port", "0:trx", "1:type", "1:tx", "1:mode", "1:port", "1:trx",
          "0:term", "1:term", "0:type", "0:trx", "1:type", "1:trx", "0:mctr", "1:mctr"}},
        {"two sectors, expert",
         {1, 1},
         1,
         {"0:type", "0:tx", "0:mode", "0:port", "0:trx", "1:type", "1:tx", "1:mode", "1:port", "1:trx",
          "0:term", "1:term", "0:type", "0:trx", "1:type", "1:trx", "0:mctr", "1:mctr"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        ConfigParams config = Station(c.res);
        Run(
            config,
            [&](Dialog& d)
            {
                std::vector<std::string> steps;
                std::vector<QMetaObject::Connection> watches;
                // The watches are set once the dialog is up, so the fills made while it opened
                // stay out of the log.
                for (int r = 0; r < d.RowCount(); ++r)
                    for (int column = 0; column < Dialog::kColumns; ++column)
                    {
                        auto* combo = qobject_cast<QComboBox*>(d.GetDlgItem(ListId(r, column))->GetWidget());
                        ASSERT_NE(combo, nullptr);
                        // A refill is noticed by the entries it inserts into the combo's model.
                        // The step name is copied into the lambda because row and column move on,
                        // while steps is shared by reference among all watches.
                        watches.push_back(QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted,
                                                           [&steps, step = StepOf(r, column)]
                                                           {
                                                               // Inserting several entries, or filling neighbouring
                                                               // lists of one step, signals more than once, so only
                                                               // a change of step is logged. A step that returns
                                                               // later, such as "0:type" after the term REs, is
                                                               // logged again. The test for empty comes first
                                                               // because back() needs an element.
                                                               if (steps.empty() || steps.back() != step)
                                                                   steps.push_back(step);
                                                           }));
                    }
                Choose(d, ListId(0, Dialog::colRadioMode), "Mixed");
                // The watches refer to steps, a local of this callback, while the dialog and its
                // combos outlive it. Without disconnecting, a later refill would write to a vector
                // that is gone.
                for (const QMetaObject::Connection& watch : watches)
                    QObject::disconnect(watch);
                EXPECT_EQ(steps, c.steps);
            },
            c.expert);
    }
}

} // namespace
