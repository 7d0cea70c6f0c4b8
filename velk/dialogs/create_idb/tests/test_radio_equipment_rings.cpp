// The radio equipment rows on CPRI rings: the term-RE locks, the values all-ring layouts force, the
// ring labels and OK's two checks.
#include "radio_equipment_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using radio_equipment_test::Dialog;
using radio_equipment_test::ListId;
using radio_equipment_test::RadioEquipmentTest;

class RingTest : public RadioEquipmentTest
{
protected:
    // A station of ring sectors (those in `ringSectors`, all when empty) whose REs carry the term RE and
    // port given row by row.
    static ConfigParams Ring(const std::vector<int>& res, const std::vector<int>& term,
                             const std::vector<int>& port, const std::vector<int>& ringSectors = {})
    {
        ConfigParams config = Station(res);
        for (int s = 0; s < static_cast<int>(res.size()); ++s)
            System(config, s).ring = rtNo;
        for (int s = 0; s < static_cast<int>(res.size()); ++s)
            if (ringSectors.empty() ||
                std::find(ringSectors.begin(), ringSectors.end(), s) != ringSectors.end())
                System(config, s).ring = rtYes;
        int row = 0;
        for (int s = 0; s < static_cast<int>(res.size()); ++s)
            for (int e = 0; e < res[s]; ++e, ++row)
            {
                RE(config, s, e).termRE = term[static_cast<std::size_t>(row)];
                RE(config, s, e).rePort = port[static_cast<std::size_t>(row)];
            }
        return config;
    }
    // Runs the cascade once, as any choice does.
    static void Cascade(Dialog& d)
    {
        Choose(d, ListId(0, Dialog::colNoOfTX), Selected(d, ListId(0, Dialog::colNoOfTX)).c_str());
    }
    static std::vector<std::string> Column(Dialog& d, int column)
    {
        std::vector<std::string> shown;
        for (int r = 0; r < d.RowCount(); ++r)
            shown.push_back(Selected(d, ListId(r, column)) + (Enabled(d, ListId(r, column)) ? "" : " (off)"));
        return shown;
    }
};

TEST_F(RingTest, AStationWithoutRingsLocksEveryTermREAndPassesBothChecks)
{
    ConfigParams config = Station({2, 1});
    EXPECT_EQ(Run(
                  config,
                  [](Dialog& d)
                  {
                      Cascade(d);
                      EXPECT_EQ(Column(d, Dialog::colTermRE),
                                (std::vector<std::string>{"No (off)", "No (off)", "No (off)"}));
                      for (int r = 0; r < 3; ++r)
                          EXPECT_EQ(Text(d, kRadioEquipmentRingLabels[r]), "Ring N/A");
                      d.ClickDlgButton(IDOK);
                  },
                  0, true),
              IDOK);
}

TEST_F(RingTest, OkTellsWhatIsWrongWithTheRingsAndStaysOpen)
{
    struct Case
    {
        const char* label;
        std::vector<int> res, term, port, ringSectors;
        int expert;
        const char* message;
    };
    const Case cases[] = {
        {"three REs on a ring without a term RE",
         {3},
         {0, 0, 0},
         {0, 0, 0},
         {},
         0,
         "No Term RE is selected,please select Term RE"},
        {"four term REs", {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {}, 0, "Number of Term RE is over 3"},
        {"four term REs, expert",
         {1, 1, 1, 1},
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         {},
         1,
         "Number of Term RE is over 3"},
        {"a ring over four sectors with two term REs",
         {1, 1, 1, 1, 1, 1},
         {0, 1, 0, 0, 1, 0},
         {0, 0, 1, 1, 1, 1},
         {},
         0,
         "The number of Sector in Ring 0 should be less than 4"},
        {"two sectors on a ring beside one without",
         {1, 1, 1},
         {0, 1, 0},
         {0, 0, 0},
         {0, 1},
         0,
         "The number of Sector in Ring 0 should be less than 2"},
        {"two rings, one term RE",
         {1, 1, 1},
         {1, 0, 0},
         {0, 0, 0},
         {},
         0,
         "Number of Term RE(1) does not match number of ring(2)"},
        {"a row off the ring", {1, 1}, {1, 0}, {0, 0}, {}, 0, "Active RE port in RE1 is invalid"},
        {"one sector on two rings", {2}, {1, 1}, {0, 0}, {}, 0, "REs in Sector 0 are not in the same Ring"},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Ring(c.res, c.term, c.port, c.ringSectors);
        for (int s = 0; s < static_cast<int>(c.res.size()); ++s)
            RE(config, s).instanceID = 9;
        std::vector<std::string> texts;
        NoteBoxes(texts, 1);
        RunFirstFill(
            config,
            [&](Dialog& d)
            {
                d.ClickDlgButton(IDOK);
                EXPECT_TRUE(d.IsModalLoopRunning()) << c.label;
                // The unit numbers are in the record already.
                EXPECT_EQ(RE(d.Config(), 0).instanceID, 0) << c.label;
            },
            c.expert);
        EXPECT_EQ(texts, std::vector<std::string>{c.message}) << c.label;
    }
}

TEST_F(RingTest, TheSectorsARingMaySpanFollowTheTermREs)
{
    const std::pair<std::vector<int>, int> cases[] = {
        {{0, 0, 0, 0}, 0}, {{1, 0, 0, 0}, 6}, {{1, 0, 1, 0}, 3}, {{1, 1, 1, 0}, 2}, {{1, 1, 1, 1}, 6},
    };
    for (const auto& [term, most] : cases)
    {
        ConfigParams config = Ring({1, 1, 1, 1}, term, {0, 0, 0, 0});
        RunFirstFill(config, [&, most = most](Dialog& d) { EXPECT_EQ(d.GetMaxNumberOfSector(), most); });
    }
}

TEST_F(RingTest, FourRingSectorsWithTermREsInSectorsZeroAndTwoForceTheOthers)
{
    ConfigParams config = Ring({1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0});
    EXPECT_EQ(Run(
                  config,
                  [](Dialog& d)
                  {
                      Choose(d, ListId(0, Dialog::colTermRE), "Yes");
                      Choose(d, ListId(2, Dialog::colTermRE), "Yes");
                      EXPECT_EQ(Column(d, Dialog::colTermRE),
                                (std::vector<std::string>{"Yes", "No (off)", "Yes", "No (off)"}));
                      // The last RE, after the last term RE, ends the second ring on Data 2.
                      EXPECT_EQ(Column(d, Dialog::colREPort),
                                (std::vector<std::string>{"Data 1", "Data 2 (off)", "Data 1 (off)",
                                                          "Data 2 (off)"}));
                      EXPECT_EQ(RE(d.Config(), 1).rePort, rpData2);
                      std::vector<std::string> labels;
                      for (int r = 0; r < 4; ++r)
                          labels.push_back(Text(d, kRadioEquipmentRingLabels[r]));
                      EXPECT_EQ(labels, (std::vector<std::string>{"Ring 0", "Ring 0", "Ring 1", "Ring 1"}));
                      d.ClickDlgButton(IDOK);
                  },
                  0, true),
              IDOK);
    EXPECT_EQ(RE(config, 0).termRE, treYes);
    EXPECT_EQ(RE(config, 3).rePort, rpData2);
}

TEST_F(RingTest, SixRingSectorsWithThreeTermREsInARowKeepOnlyTheOuterOnes)
{
    ConfigParams config = Ring({1, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0});
    Run(config,
        [](Dialog& d)
        {
            Cascade(d);
            const std::vector<std::string> term = Column(d, Dialog::colTermRE);
            EXPECT_EQ(term[1], "No (off)");
            EXPECT_EQ(term[3], "No (off)");
            EXPECT_EQ(Selected(d, ListId(1, Dialog::colREPort)), "Data 2");
            EXPECT_EQ(RE(d.Config(), 1).termRE, treNo);
        });
    // Term REs in sectors 2 and 3 end the rings before sectors 4 and 5; one in sector 4 ends the last.
    const std::pair<std::vector<int>, std::vector<std::string>> six[] = {
        {{0, 0, 1, 1, 0, 0}, {"No", "No", "Yes", "Yes", "No (off)", "No (off)"}},
        {{0, 0, 0, 0, 1, 0}, {"No", "No", "No", "No", "Yes", "No (off)"}},
    };
    for (const auto& [chosen, term] : six)
    {
        ConfigParams station = Ring({1, 1, 1, 1, 1, 1}, chosen, {0, 0, 0, 0, 0, 0});
        Run(station, [&, term = term](Dialog& d) { EXPECT_EQ(Column(d, Dialog::colTermRE), term); });
    }
    // In the expert method the term REs stay free, unless a rule forces one: the 1-2-1 layout is left
    // as chosen, four sectors of one RE get sector 1's forced to No.
    const std::pair<std::vector<int>, std::vector<std::string>> layouts[] = {
        {{1, 2, 1}, {"Yes", "No", "No", "No"}},
        {{1, 1, 1, 1}, {"Yes", "No (off)", "No", "No"}},
    };
    for (const auto& [res, term] : layouts)
    {
        ConfigParams config = Ring(res, {1, 0, 0, 0}, {0, 0, 0, 0});
        Run(
            config, [&, term = term](Dialog& d) { EXPECT_EQ(Column(d, Dialog::colTermRE), term); }, 1);
    }
}

} // namespace
