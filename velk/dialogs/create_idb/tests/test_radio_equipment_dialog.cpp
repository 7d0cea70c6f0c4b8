// The radio equipment dialog: its rows and labels, each list's first state, the values each list
// offers, the SCC text, OK's pair check, unit numbers and write-back, and Cancel.
#include "radio_equipment_fixture.h"

#include "general/conv_tables.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using radio_equipment_test::Dialog;
using radio_equipment_test::ListId;
using radio_equipment_test::RadioEquipmentTest;

// The form is checked three ways: its geometry against the template, its controls as a text table,
// and its picture at chosen rectangles. The text table shows which control changed when the
// picture differs.
TEST_F(RadioEquipmentTest, TheFormOfAThreeSectorStation)
{
    ConfigParams config = Station({1, 1, 1});
    Run(config,
        [](Dialog& d)
        {
            velk_test::ExpectTemplateGeometry(d);
            EXPECT_GOLDEN(velk_test::DialogControlTable(d), "create_idb/radio_equipment_three_sectors.txt");
            EXPECT_IMAGE_GOLDEN(d.Grab(), "create_idb/radio_equipment_three_sectors.png",
                                velk::ui::test::SamplesOf({{3, 25, 86, 12},
                                                           {89, 25, 80, 12},
                                                           {3, 85, 86, 12},
                                                           {394, 25, 102, 12},
                                                           {25, 150, 130, 12}}));
        });
}

TEST_F(RadioEquipmentTest, TheFormOfSixRowsWithARingSector)
{
    ConfigParams config = Station({2, 2, 2});
    // Station gives an RE two TRX on each of columns A and B. Six REs would make 24, so column B
    // is emptied to bring the station to 12, the total the TRX lists allow for.
    for (int s = 0; s < 3; ++s)
        for (REParams& re : System(config, s).re)
            re.noOfTRXInMCTR[1] = 0;
    // Only sector 1, rows 2 and 3, is on a ring, so the same form shows open term RE lists beside
    // locked ones. Row 2 starts on Yes and row 3 on Data 2, which puts values other than the first
    // entry on the form.
    System(config, 1).ring = rtYes;
    RE(config, 1, 0).termRE = treYes;
    RE(config, 1, 1).rePort = rpData2;
    Run(config,
        [](Dialog& d)
        {
            velk_test::ExpectTemplateGeometry(d);
            EXPECT_GOLDEN(velk_test::DialogControlTable(d), "create_idb/radio_equipment_six_rows.txt");
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "create_idb/radio_equipment_six_rows.png",
                velk::ui::test::SamplesOf({{3, 45, 86, 12}, {3, 65, 86, 12}, {282, 65, 53, 12}}));
        });
}

// Each list's first state, from the record's values and the station's layout.
TEST_F(RadioEquipmentTest, EachListStartsLockedOrOpenByTheRowAndTheMethod)
{
    // Row and column pick the list under test. Its entries are compared as texts and in order, so
    // a reordered list fails as well as one with a wrong entry.
    struct Case
    {
        const char* label;
        std::vector<int> res;
        std::function<void(ConfigParams&)> change;
        int expert;
        int row;
        int column;
        std::vector<std::string> entries;
        bool enabled;
    };
    const auto noChange = [](ConfigParams&) {};
    const Case cases[] = {
        {"type on a first row",
         {1, 1, 1},
         noChange,
         0,
         0,
         Dialog::colREType,
         {"Tesk 01", "Tesk 02", "Tesk 12", "Tesk 32", "Tesk 32DS", "Tesk 13", "Tesk 14", "Ovra 21", "Ovra 32",
          "Radio Liba", "Radio Lodu", "Radio Mozu", "Radio Lupi"},
         true},
        {"type 4 on a second row", {2}, noChange, 0, 1, Dialog::colREType, {"Tesk 12"}, false},
        {"type 2 on a second row",
         {2},
         [](ConfigParams& c) { RE(c, 0, 1).reType = retRUSKe; },
         0,
         1,
         Dialog::colREType,
         {"Tesk 01", "Tesk 02"},
         true},
        {"TX standard", {1}, noChange, 0, 0, Dialog::colNoOfTX, {"2"}, false},
        {"TX expert", {1}, noChange, 1, 0, Dialog::colNoOfTX, {"1", "2"}, true},
        {"TX expert, type 1",
         {1},
         [](ConfigParams& c) { RE(c, 0).reType = retTesk01; },
         1,
         0,
         Dialog::colNoOfTX,
         {"2"},
         false},
        {"locked TX of -1",
         {1},
         [](ConfigParams& c) { RE(c, 0).noOfTXInRE = -1; },
         0,
         0,
         Dialog::colNoOfTX,
         {"-1"},
         false},
        {"radio, three sectors",
         {2, 1, 1},
         noChange,
         0,
         0,
         Dialog::colRadioMode,
         {"Single", "Mixed", "Dual DUG"},
         true},
        {"radio, four sectors, one of two REs",
         {2, 1, 1, 1},
         noChange,
         0,
         0,
         Dialog::colRadioMode,
         {"Single", "Mixed", "Dual DUG"},
         false},
        {"radio, four sectors of one RE",
         {1, 1, 1, 1},
         noChange,
         0,
         0,
         Dialog::colRadioMode,
         {"Single", "Mixed", "Dual DUG"},
         true},
        {"radio, four sectors, expert",
         {2, 1, 1, 1},
         noChange,
         1,
         0,
         Dialog::colRadioMode,
         {"Single", "Mixed", "Dual DUG"},
         true},
        {"term RE without a ring, -1",
         {1},
         [](ConfigParams& c) { RE(c, 0).termRE = -1; },
         0,
         0,
         Dialog::colTermRE,
         {"No"},
         false},
        {"term RE without a ring, 2",
         {1},
         [](ConfigParams& c) { RE(c, 0).termRE = treUnknown; },
         0,
         0,
         Dialog::colTermRE,
         {"No"},
         false},
        {"term RE on a ring",
         {1},
         [](ConfigParams& c) { System(c, 0).ring = rtYes; },
         0,
         0,
         Dialog::colTermRE,
         {"No", "Yes"},
         true},
        {"term RE expert", {1}, noChange, 1, 0, Dialog::colTermRE, {"No", "Yes"}, true},
        {"port of two REs, not cascaded", {2}, noChange, 0, 1, Dialog::colREPort, {"Data 1", "Data 2"}, true},
        {"port of a cascaded pair",
         {2},
         [](ConfigParams& c) { System(c, 0).cascading = casYes; },
         0,
         0,
         Dialog::colREPort,
         {"Data 1"},
         false},
        {"port -1 of a cascaded pair",
         {2},
         [](ConfigParams& c)
         {
             System(c, 0).cascading = casYes;
             // The locked port list holds one entry, made from the record's value: Data 1 in the
             // case before, "Unknown" for -1 here. The odd value is shown as such and not replaced
             // by a valid port.
             RE(c, 0).rePort = -1;
         },
         0,
         0,
         Dialog::colREPort,
         {"Unknown"},
         false},
        {"port of one VAV 21 without sharing",
         {1},
         [](ConfigParams& c) { RE(c, 0).reType = retOvra21; },
         0,
         0,
         Dialog::colREPort,
         {"Data 1", "Data 2"},
         true},
        {"port of two VAV 21",
         {2},
         [](ConfigParams& c)
         {
             // Both REs of the sector are VAV 21, which locks the port. The case before has a
             // single one without sharing, and its list is open with both ports.
             RE(c, 0, 0).reType = retOvra21;
             RE(c, 0, 1).reType = retOvra21;
         },
         0,
         0,
         Dialog::colREPort,
         {"Data 1"},
         false},
        {"port of one VAV 11 with sharing",
         {1},
         [](ConfigParams& c)
         {
             RE(c, 0).reType = retOvra11;
             // Sharing is set on the sector's system while the type is set on the RE; the pair of
             // settings still leaves both ports open.
             System(c, 0).rxAntennaSharing = rasYes;
         },
         0,
         0,
         Dialog::colREPort,
         {"Data 1", "Data 2"},
         true},
        {"port of three REs", {3}, noChange, 0, 0, Dialog::colREPort, {"Data 1"}, false},
        {"port of three REs, expert", {3}, noChange, 1, 0, Dialog::colREPort, {"Data 1", "Data 2"}, true},
        {"TRX B of one TX",
         {1},
         [](ConfigParams& c)
         {
             // One TX leaves column B without a transmitter, so its list is locked on 0. Index 1
             // of noOfTRXInMCTR is column B, which Station would otherwise fill with 2.
             RE(c, 0).reType = retTesk01;
             RE(c, 0).noOfTXInRE = 1;
             RE(c, 0).noOfTRXInMCTR[1] = 0;
         },
         0,
         0,
         Dialog::colTRX_B,
         {"0"},
         false},
        {"TRX C of two TX",
         {1},
         [](ConfigParams& c) { RE(c, 0).noOfTRXInMCTR[2] = 3; },
         0,
         0,
         Dialog::colTRX_C,
         {"0"},
         false},
        {"TRX C of four TX",
         {1},
         [](ConfigParams& c)
         {
             // Column C opens once the RE has four TX. The case before keeps two TX and shows a
             // locked 0 although the record holds 3 there, so the number of TX wins over the
             // stored value.
             RE(c, 0).reType = retTesk32;
             RE(c, 0).noOfTXInRE = 4;
             RE(c, 0).noOfTRXInMCTR[2] = 2;
         },
         0,
         0,
         Dialog::colTRX_C,
         {"1", "2", "3", "4"},
         true},
        {"TRX B of a second row, four-way",
         {2},
         [](ConfigParams& c) { System(c, 0).rxDiversity = rxd4Way; },
         0,
         1,
         Dialog::colTRX_B,
         {"2", "3", "4"},
         false},
        {"MCTR mode of a column without TRX", {1}, noChange, 0, 0, Dialog::colMCTRMode_C, {"NA"}, true},
        {"MCTR mode of a Single RE", {1}, noChange, 0, 0, Dialog::colMCTRMode_A, {"Single"}, true},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Station(c.res);
        c.change(config);
        // RunFirstFill shows the lists as first filled from the record. Results differ from those
        // under Run: a cascaded pair's port is locked on Data 1 here, whereas the cascade test can
        // choose N/A in the same list.
        RunFirstFill(
            config,
            [&](Dialog& d)
            {
                const int id = ListId(c.row, c.column);
                EXPECT_EQ(Entries(d, id), c.entries) << c.label;
                EXPECT_EQ(Enabled(d, id), c.enabled) << c.label;
            },
            c.expert);
    }
}

// Choices gives the values a list would offer for the row's present state, so the test can alter a
// row or the record and ask again without a user choice between.
TEST_F(RadioEquipmentTest, TheTypeListFollowsTheCabinetTheSectorAndTheDualSectorPairs)
{
    ConfigParams config = Station({1, 1, 1});
    Run(config,
        [](Dialog& d)
        {
            const std::vector<int> all{1, 3, 4, 5, 16, 9, 11, 7, 8, 13, 15, 14, 17};
            std::vector<int> last = all;
            // A primary's unit is offered to the sector after its own, and row 2 is in the last
            // sector, so its list is expected without retTesk32DS. std::erase removes by value and
            // keeps the order of the rest.
            std::erase(last, retTesk32DS);
            EXPECT_EQ(Choices(d, 0, Dialog::colREType), all);
            EXPECT_EQ(Choices(d, 2, Dialog::colREType), last);
            // A primary in sector 1 offers its unit to sector 2's row only, on an equal band.
            d.RowAt(1).TakeREType(retTesk32DS);
            // The unit entry stands where retTesk32DS was removed: index 4, after 1, 3, 4 and 5.
            // Its value is kUnitIdBase plus the primary's row, which keeps it apart from the plain
            // type numbers.
            std::vector<int> paired = last;
            paired.insert(paired.begin() + 4, Dialog::kUnitIdBase + 1);
            EXPECT_EQ(Choices(d, 2, Dialog::colREType), paired);
            // Row 0 lies before the primary, so its list does not change.
            EXPECT_EQ(Choices(d, 0, Dialog::colREType), all);
            // Only sector 2 changes its band. The offer disappears at once, which shows that the
            // list reads the frequencies from the record at each call.
            d.Config().antennaSector[2].antennaSystem[0].frequency = stGSM1800;
            EXPECT_EQ(Choices(d, 2, Dialog::colREType), last);
            // The equal band is put back because the steps below need the pair to be possible
            // again.
            d.Config().antennaSector[2].antennaSystem[0].frequency = stGSM900;
            // Taken by the row after, the unit is no longer offered further on.
            d.RowAt(2).TakeREType(Dialog::kUnitIdBase + 1);
            // FillCombo works on the list named by m_nControlId, so the id has to be set first.
            // The row already holds the unit's value from TakeREType, and the fill selects the
            // entry that matches it.
            d.RowAt(2).m_nControlId = ListId(2, Dialog::colREType);
            d.RowAt(2).FillCombo(paired);
            EXPECT_EQ(Selected(d, ListId(2, Dialog::colREType)), "DADI vimDS (RE 1)");
        });
    // With this cabinet type the list starts with 0, 2 and 10, and the entries of the other
    // station follow in the same order.
    ConfigParams rus = Station({1, 1, 1}, ctHami);
    Run(rus,
        [](Dialog& d)
        {
            EXPECT_EQ(Choices(d, 0, Dialog::colREType),
                      (std::vector<int>{0, 2, 10, 1, 3, 4, 5, 16, 9, 11, 7, 8, 13, 15, 14, 17}));
        });
    ConfigParams six = Station({1, 1, 1, 1, 1, 1});
    RE(six, 1).reType = retTesk32DS;
    RE(six, 2).reType = retTesk32DS;
    // The parent number is what makes row 2 a secondary of row 1; both carry the same type in the
    // record.
    RE(six, 2).parentID = 1;
    Run(six,
        [](Dialog& d)
        {
            EXPECT_EQ(Selected(d, ListId(2, Dialog::colREType)), "DADI vimDS (RE 1)");
            // Five sectors left of six once one is a secondary: the four-TX types fit again.
            EXPECT_EQ(Choices(d, 3, Dialog::colREType),
                      (std::vector<int>{1, 3, 4, 16, 9, 11, 7, 13, 15, 17}));
        });
}

// Two limits act on a list: what the RE can still take beside its other columns, and what the
// station can still take up to twelve TRX. The column's own present value is added back to both,
// as a new choice replaces it.
TEST_F(RadioEquipmentTest, TheTRXListsKeepToTheRoomOfTheREAndTheStation)
{
    struct Case
    {
        const char* label;
        int reType;
        int diversity;
        std::vector<int> trx; // A to D
        int column;
        // The station total is handed in on its own and need not match trx, so the limit can be
        // tried without filling other rows.
        int total;
        std::vector<int> values;
    };
    // Station limit: 6 on A with a total of 12 leaves 12 - 12 + 6 = 6, so 8 drops out; a total of
    // 15 with 2 on A leaves -1 and an empty list. RE limit: capacity 8 with 4 and 2 on the other
    // columns leaves 2 for B, hence 1 and 2. Column A at 0 offers 1 to 4, while B at 0 offers just
    // 0.
    const Case cases[] = {
        {"type 2, 6 on A, total 6", retRUSKe, rxd2Way, {6, 0, 0, 0}, Dialog::colTRX_A, 6, {1, 2, 3, 4, 6, 8}},
        {"type 2, 6 on A, total 12", retRUSKe, rxd2Way, {6, 0, 0, 0}, Dialog::colTRX_A, 12, {1, 2, 3, 4, 6}},
        {"four-way, type 5, 2 on A, total 8",
         retTesk32,
         rxd4Way,
         {2, 0, 0, 0},
         Dialog::colTRX_A,
         8,
         {2, 3, 4}},
        {"B of 0", retTesk32, rxd2Way, {2, 0, 0, 0}, Dialog::colTRX_B, 2, {0}},
        {"A of 0", retTesk32, rxd2Way, {0, 2, 0, 0}, Dialog::colTRX_A, 2, {1, 2, 3, 4}},
        {"type 4, capacity 8 less the others",
         retTesk12,
         rxd2Way,
         {2, 3, 0, 0},
         Dialog::colTRX_A,
         5,
         {1, 2, 3, 4}},
        {"type 4, B beside 4 and 2", retTesk12, rxd2Way, {4, 2, 2, 0}, Dialog::colTRX_B, 8, {1, 2}},
        {"type 1, capacity 4", retTesk01, rxd2Way, {1, 2, 0, 0}, Dialog::colTRX_A, 3, {1, 2}},
        {"station over twelve", retTesk12, rxd2Way, {2, 0, 0, 0}, Dialog::colTRX_A, 15, {}},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Station({1, 1, 1});
        // Diversity belongs to the sector's system, so it goes into the record and not into the
        // row. With four-way the offered values start at 2 instead of 1.
        System(config, 0).rxDiversity = c.diversity;
        Run(config,
            [&](Dialog& d)
            {
                Dialog::REConfigParameter& row = d.RowAt(0);
                // The row's fields are written directly, without a user choice, so no cascade
                // corrects them and the list rule is tested on exactly these numbers.
                row.m_nREType = c.reType;
                std::copy(c.trx.begin(), c.trx.end(), row.m_nTRX);
                EXPECT_EQ(Choices(d, 0, c.column, c.total), c.values) << c.label;
            });
    }
}

// A Mixed RE needs at least one mixed column that carries TRX. The last such column offers 1
// alone, so that it cannot be switched away, and a column without TRX offers 4, shown as "NA".
TEST_F(RadioEquipmentTest, TheMCTRModeListsKeepOneMixedColumnWithTRX)
{
    struct Case
    {
        const char* label;
        int radioMode;
        bool ownUnit;
        int reType;
        std::vector<int> trx, modes;
        std::vector<std::vector<int>> lists; // A to D
    };
    // With only A mixed, A is held at 1 and the others may be 0 or 1. With the mixed mode on C,
    // which has no TRX, an ordinary RE has none that counts, so A and B are both held at 1. A
    // primary in the same state keeps A and B open: its mixed C counts even without TRX.
    const Case cases[] = {
        {"single", mixSingle, true, retTesk32, {1, 1, 1, 1}, {0, 0, 0, 0}, {{0}, {0}, {0}, {0}}},
        {"dual DUG, no TRX on D",
         mixDualDUG,
         true,
         retTesk32,
         {1, 1, 1, 0},
         {2, 2, 2, 4},
         {{2}, {2}, {2}, {4}}},
        {"mixed on A only",
         mixMixed,
         true,
         retTesk32,
         {1, 1, 1, 1},
         {1, 0, 0, 0},
         {{1}, {0, 1}, {0, 1}, {0, 1}}},
        {"mixed on a column without TRX",
         mixMixed,
         true,
         retTesk32,
         {1, 1, 0, 0},
         {0, 0, 1, 0},
         {{1}, {1}, {4}, {4}}},
        {"primary, mixed C without TRX",
         mixMixed,
         true,
         retTesk32DS,
         {1, 1, 0, 0},
         {0, 0, 1, 0},
         {{0, 1}, {0, 1}, {4}, {4}}},
        {"secondary, mixed A",
         mixMixed,
         false,
         retTesk32DS,
         {1, 1, 1, 1},
         {1, 0, 0, 0},
         {{1}, {1}, {0, 1}, {0, 1}}},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Station({1, 1});
        Run(config,
            [&](Dialog& d)
            {
                Dialog::REConfigParameter& row = d.RowAt(1);
                row.m_nREType = c.reType;
                // Clearing m_bOwnUnit is enough to have the row treated as a secondary; no primary
                // is set up in row 0.
                row.m_bOwnUnit = c.ownUnit;
                row.m_nRadioMode = c.radioMode;
                std::copy(c.trx.begin(), c.trx.end(), row.m_nTRX);
                std::copy(c.modes.begin(), c.modes.end(), row.m_nMCTRMode);
                // The four mode columns must be contiguous and in the order A to D, since the
                // column number is computed from the first.
                for (int m = 0; m < 4; ++m)
                    EXPECT_EQ(Choices(d, 1, Dialog::colMCTRMode_A + m), c.lists[m])
                        << c.label << " column " << m;
            });
    }
}

TEST_F(RadioEquipmentTest, AListSelectsTheRowsValueOrElseItsFirstEntry)
{
    ConfigParams config = Station({1});
    // No entry has the value -1, so the list falls back to its first one. The row takes over that
    // value too, so m_nREType becomes retTesk01 and does not keep a type the user cannot see.
    RE(config, 0).reType = -1;
    // Dual DUG is in the mode list, so it stays selected although it is the last entry; the
    // fallback applies only to values the list lacks.
    RE(config, 0).mixedMode = mixDualDUG;
    RunFirstFill(config,
                 [](Dialog& d)
                 {
                     EXPECT_EQ(Selected(d, ListId(0, Dialog::colREType)), "Tesk 01");
                     EXPECT_EQ(d.RowAt(0).m_nREType, retTesk01);
                     EXPECT_EQ(Selected(d, ListId(0, Dialog::colRadioMode)), "Dual DUG");
                     EXPECT_EQ(Selected(d, ListId(0, Dialog::colTRX_A)), "2");
                     // Two TRX on A and two on B make 4, and one sector with 4 reads "1x4".
                     EXPECT_EQ(Text(d, IDC_RE_TOTAL), "4");
                     EXPECT_EQ(Text(d, IDC_RE_SCC), "1x4");
                     // A lone VAV 11 is fixed: its type list is disabled.
                     Dialog::REConfigParameter& row = d.RowAt(0);
                     row.m_nControlId = ListId(0, Dialog::colREType);
                     row.FillCombo({retOvra11});
                     EXPECT_FALSE(Enabled(d, ListId(0, Dialog::colREType)));
                 });
}

TEST_F(RadioEquipmentTest, TheSccTextCountsTheSectorsTRX)
{
    struct Case
    {
        const char* label;
        std::vector<int> sectorTRX;
        // An index into the sectors; -1 means that no sector gets four-way diversity.
        int fourWaySector;
        const char* scc;
    };
    // Equal counts fold into number times count, different ones are joined by plus signs in sector
    // order. Counts outside 1 to 12 are dropped, and a dash stands when none remains. Four-way
    // halves the count: 8 becomes 4, equals the other sector's 4, and the text is "2x4".
    const Case cases[] = {
        {"three of 4", {4, 4, 4}, -1, "3x4"},
        {"4, 4, 2", {4, 4, 2}, -1, "4+4+2"},
        {"a sector of 0 left out", {4, 0, 2}, -1, "4+2"},
        {"none in 1 to 12", {0, 13}, -1, "-"},
        {"four-way 8 counts 4", {8, 4}, 0, "2x4"},
    };
    for (const Case& c : cases)
    {
        // The parentheses matter: they make one element of value 1, that is one RE, for each
        // sector. Braces would make a list of two numbers.
        ConfigParams config = Station(std::vector<int>(c.sectorTRX.size(), 1));
        if (c.fourWaySector >= 0)
            System(config, c.fourWaySector).rxDiversity = rxd4Way;
        EXPECT_EQ(std::string(SccStringOfSectors(config, c.sectorTRX).GetString()), c.scc) << c.label;
    }
    // Sector 0 has two REs of 4 TRX and 3 more on column C of the second, so 4 + 4 + 3 = 11;
    // sector 1 keeps its 4.
    ConfigParams config = Station({2, 1});
    RE(config, 0, 1).noOfTRXInMCTR[2] = 3;
    // The dialog is built but not run: the text is counted from the record alone, without rows or
    // lists. It is both returned and stored in sccString.
    Dialog dialog(&config, 0);
    EXPECT_EQ(std::string(dialog.StoreSccStringFromConfig().GetString()), "11+4");
    EXPECT_EQ(std::string(config.sccString.GetString()), "11+4");
}

// OK checks the pairs before it writes. A refusal shows one message, leaves the record alone and
// keeps the dialog open.
TEST_F(RadioEquipmentTest, OkRefusesDualSectorPairsThatDoNotMatchAndWritesNothing)
{
    struct Case
    {
        const char* label;
        int sectors;
        std::vector<int> primaries, secondaries;
        bool passes;
    };
    // A primary without a secondary fails even with four sectors. Beyond that the sector count
    // fixes the number of pairs: two for five sectors, three for six, so two matched pairs pass
    // with five sectors and fail with six.
    const Case cases[] = {
        {"none", 6, {}, {}, true},
        {"a primary without its secondary", 4, {0}, {}, false},
        {"five sectors, one pair", 5, {0}, {1}, false},
        {"five sectors, two pairs", 5, {0, 2}, {1, 3}, true},
        {"six sectors, one pair", 6, {0}, {1}, false},
        {"six sectors, two pairs", 6, {0, 2}, {1, 3}, false},
        {"six sectors, three pairs", 6, {0, 2, 4}, {1, 3, 5}, true},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Station(std::vector<int>(static_cast<std::size_t>(c.sectors), 1));
        for (const int p : c.primaries)
            RE(config, p).reType = retTesk32DS;
        for (const int s : c.secondaries)
        {
            RE(config, s).reType = retTesk32DS;
            // Each secondary belongs to the sector just before it. With one RE per sector, sector
            // and row numbers coincide, so s - 1 is also the primary's row.
            RE(config, s).parentID = s - 1;
        }
        std::vector<std::string> texts;
        // Noting has to start before Run, since the message comes up inside the callback, during
        // the click on OK.
        NoteBoxes(texts, 1);
        const INT_PTR result = Run(
            config,
            [&](Dialog& d)
            {
                // The copy is taken with the dialog already open, so the comparison covers what
                // the click on OK does and not what opening may have changed.
                const ConfigParams before = config;
                d.ClickDlgButton(IDOK);
                // An accepted OK has ended the dialog, so nothing is left to click. After a
                // refusal it is still open, and Cancel is needed for Run to return.
                if (c.passes)
                    return;
                EXPECT_EQ(config, before) << c.label;
                d.ClickDlgButton(IDCANCEL);
            },
            0, true);
        EXPECT_EQ(result, c.passes ? IDOK : IDCANCEL) << c.label;
        EXPECT_EQ(
            texts,
            c.passes
                ? std::vector<std::string>{}
                : std::vector<
                      std::
                          string>{"VAVvimDS configuration is not correct:\nPrimary and Secondary pair not "
                                  "match or pair number wrong.\n(Note: VAVvim DS pairs number should be 2 if "
                                  "sector number is 5, 3 if sector number is 6)"})
            << c.label;
    }
}

TEST_F(RadioEquipmentTest, OkNumbersTheUnitsAndWritesEveryRow)
{
    // Twelve TRX: 4 + 2 in sector 0, 2 in each other sector.
    ConfigParams config = Station({2, 1, 1, 1});
    // With column B emptied these four REs hold 2 TRX each; the first RE of sector 0 keeps its 4.
    for (REParams* re : {&RE(config, 0, 1), &RE(config, 1), &RE(config, 2), &RE(config, 3)})
        re->noOfTRXInMCTR[1] = 0;
    RE(config, 1).reType = retTesk32DS;
    RE(config, 2).reType = retTesk32DS;
    // Parent numbers count rows, not sectors: sector 0 fills rows 0 and 1, so the primary in
    // sector 1 is row 2.
    RE(config, 2).parentID = 2;
    RE(config, 3).termRE = treUnknown;
    EXPECT_EQ(Run(
                  config,
                  [](Dialog& d)
                  {
                      // Column A of row 0 goes from 2 to 1, giving that RE 1 + 2 = 3 TRX and
                      // sector 0 a total of 5. The choice also runs the cascade, on which the
                      // secondary's columns checked below depend.
                      Choose(d, ListId(0, Dialog::colTRX_A), "1");
                      d.ClickDlgButton(IDOK);
                  },
                  0, true),
              IDOK);
    // In shared, -1 is an RE outside any pair, 0 a primary and 1 a secondary.
    struct Want
    {
        int sector, re, instance, parent, shared;
    };
    // Numbers go to units, not rows: the secondary in sector 2 repeats its primary's 2, and the RE
    // of sector 3, in row 4, therefore gets 3.
    for (const Want& w : {Want{0, 0, 0, -1, -1}, Want{0, 1, 1, -1, -1}, Want{1, 0, 2, -1, 0},
                          Want{2, 0, 2, 2, 1}, Want{3, 0, 3, -1, -1}})
    {
        const REParams& re = RE(config, w.sector, w.re);
        EXPECT_EQ(re.instanceID, w.instance) << w.sector << "/" << w.re;
        EXPECT_EQ(re.parentID, w.parent) << w.sector << "/" << w.re;
        EXPECT_EQ(re.sharedRusType, w.shared) << w.sector << "/" << w.re;
        // The sector's system carries the same sharing value as its RE.
        EXPECT_EQ(System(config, w.sector).sharedRus, w.shared) << w.sector;
    }
    const REParams& first = RE(config, 0, 0);
    EXPECT_EQ(first.reType, retTesk12);
    EXPECT_EQ(first.noOfTXInRE, 2);
    EXPECT_EQ(first.noOfTRXInRE, 3);
    EXPECT_EQ((std::vector<int>(first.noOfTRXInMCTR, first.noOfTRXInMCTR + 4)),
              (std::vector<int>{1, 2, 0, 0}));
    // Columns C and D have no TRX and are written as 4, while A and B of this Single RE are
    // written as 0.
    EXPECT_EQ((std::vector<int>(first.mixedModeInMCTR, first.mixedModeInMCTR + 4)),
              (std::vector<int>{0, 0, 4, 4}));
    EXPECT_EQ(first.rePort, rpData1);
    // The unknown value set before the run is not kept: the list without a ring offers No, and OK
    // writes that.
    EXPECT_EQ(RE(config, 3).termRE, treNo);
    // The sector's sum covers both of its REs: 3 + 2.
    EXPECT_EQ(System(config, 0).mctrTRX, 5);
    // The change re-spread the secondary's TRX onto its own columns C and D.
    const REParams& secondary = RE(config, 2);
    EXPECT_EQ((std::vector<int>(secondary.noOfTRXInMCTR, secondary.noOfTRXInMCTR + 4)),
              (std::vector<int>{0, 0, 1, 1}));
    // Written by OK from the new counts, so sector 0 appears with 5 and not with its earlier 6.
    EXPECT_EQ(std::string(config.sccString.GetString()), "5+2+2+2");
}

TEST_F(RadioEquipmentTest, CancelPutsBackTheRecordAsItCame)
{
    ConfigParams config = Station({2, 1, 1});
    // A field that no choice below touches, set to a recognisable number so that its loss would
    // show in the comparison.
    config.cabinet[1].cabinetType = 77;
    config.sccString = "old";
    // Copied before Run, so Cancel has to undo whatever opening the dialog changed as well as the
    // choices.
    const ConfigParams before = config;
    EXPECT_EQ(Run(
                  config,
                  [](Dialog& d)
                  {
                      // The three choices fall in three sectors: rows 0 and 1 are sector 0, row 2
                      // is sector 1 and row 3 is sector 2.
                      Choose(d, ListId(0, Dialog::colREType), "Ovra 21");
                      Choose(d, ListId(2, Dialog::colTRX_A), "1");
                      Choose(d, ListId(3, Dialog::colRadioMode), "Mixed");
                      // Written straight into the dialog's record, past the lists, to show that
                      // Cancel restores the whole record and not just the values of the rows.
                      d.Config().sccString = "changed";
                      d.ClickDlgButton(IDCANCEL);
                  },
                  0, true),
              IDCANCEL);
    EXPECT_EQ(config, before);
}

// A parent counts only if it is an earlier row. Row 0 naming itself and row 1 naming row 5 of
// three both fall back to units of their own, while row 2 keeps its valid parent.
TEST_F(RadioEquipmentTest, AParentThatIsNoRowBeforeMakesTheREItsOwnUnit)
{
    ConfigParams config = Station({1, 1, 1});
    RE(config, 0).parentID = 0; // itself
    RE(config, 1).parentID = 5; // no sector
    RE(config, 2).reType = retTesk32DS;
    RE(config, 2).parentID = 1;
    RE(config, 0).noOfTRXInMCTR[1] = 0;
    RE(config, 1).noOfTRXInMCTR[0] = 1;
    RE(config, 1).noOfTRXInMCTR[1] = 0;
    // Row 1 has to be a primary for row 2 to share its unit. Its own bad parent number must be
    // dropped first, or row 2 would hang on a row that is itself a secondary.
    RE(config, 1).reType = retTesk32DS;
    // This 1 on column C is the value the secondary's record is expected to show once the dialog
    // is open.
    RE(config, 1).noOfTRXInMCTR[2] = 1;
    EXPECT_EQ(Run(
                  config,
                  [](Dialog& d)
                  {
                      EXPECT_EQ(d.RowAt(0).m_nParentRow, -1);
                      EXPECT_TRUE(d.RowAt(0).m_bOwnUnit);
                      EXPECT_EQ(d.RowAt(1).m_nParentRow, -1);
                      EXPECT_EQ(d.RowAt(1).m_unitId, Dialog::kUnitIdBase + 1);
                      EXPECT_EQ(d.RowAt(2).m_nParentRow, 1);
                      // The secondary's C and D come from its primary before the rows are made.
                      EXPECT_EQ(RE(d.Config(), 2).noOfTRXInMCTR[2], 1);
                      d.ClickDlgButton(IDOK);
                  },
                  0, true),
              IDOK);
    // The number 5 is not carried through: OK writes -1, the mark for an RE without a parent.
    EXPECT_EQ(RE(config, 1).parentID, -1);
    EXPECT_EQ(RE(config, 2).parentID, 1);
    // The secondary is written with its primary's unit number, 1, and not with its own row number,
    // 2.
    EXPECT_EQ(RE(config, 2).instanceID, 1);
}

TEST_F(RadioEquipmentTest, MoreThanSixREsShowAndWriteTheFirstSix)
{
    ConfigParams config = Station({4, 3});
    // Type and instance number differ from those of the other REs, so a write to the seventh RE
    // would show in the comparison at the end.
    RE(config, 1, 2).reType = retTesk01;
    RE(config, 1, 2).instanceID = 9;
    const REParams seventh = RE(config, 1, 2);
    EXPECT_EQ(Run(
                  config,
                  [](Dialog& d)
                  {
                      EXPECT_EQ(d.RowCount(), 6);
                      d.ClickDlgButton(IDOK);
                  },
                  0, true),
              IDOK);
    // Four REs in sector 0 put the second RE of sector 1 in row 5, the last row shown, and it is
    // numbered like the rows before it.
    EXPECT_EQ(RE(config, 1, 1).instanceID, 5);
    // The whole RE is compared, so OK may not touch any of its fields, not just the number.
    EXPECT_EQ(RE(config, 1, 2), seventh);
}

} // namespace
