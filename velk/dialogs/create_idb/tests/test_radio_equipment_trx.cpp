// The radio equipment rows' TRX spread over the MCTR columns, the station held to twelve TRX, and the
// MCTR modes that follow the radio mode.
#include "radio_equipment_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using namespace velk::resources;
using radio_equipment_test::Dialog;
using radio_equipment_test::ListId;
using radio_equipment_test::RadioEquipmentTest;

// Gives the row's four TRX columns as a vector, so that one EXPECT_EQ compares them together and a
// failure prints the whole spread.
std::vector<int> TRX(const Dialog::REConfigParameter& row)
{
    return {row.m_nTRX, row.m_nTRX + 4};
}

// Copies as many values as it is given, so the list must not be longer than m_nTRX. The callers
// pass four values, zeros included, so that nothing of an earlier setting stays in a column.
void SetTRX(Dialog::REConfigParameter& row, const std::vector<int>& trx)
{
    std::copy(trx.begin(), trx.end(), row.m_nTRX);
}

// UpdateTRX divides the total over the driven columns and hands the remainder out from the first
// one on: 5 over two columns gives 3 and 2, 6 over four gives 2, 2, 1, 1. A driven column gets at
// least one, so 3 over four columns comes out as 1, 1, 1, 1, a total of 4.
TEST_F(RadioEquipmentTest, TheTRXOfAnREAreSpreadOverTheColumnsItsTypeDrives)
{
    struct Case
    {
        const char* label;
        int reType;
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {"type 4, 5 on A", retTesk12, {5, 0, 0, 0}, {3, 2, 0, 0}},
        {"type 5, 6 on A", retTesk32, {6, 0, 0, 0}, {2, 2, 1, 1}},
        {"type 5, 3 on A", retTesk32, {3, 0, 0, 0}, {1, 1, 1, 1}},
        {"type 0, 5 on A", retRUSKa, {5, 0, 0, 0}, {4, 0, 0, 0}},
        {"type 2, 6 on A and B", retRUSKe, {4, 2, 0, 0}, {6, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Station({1});
        Run(config,
            [&](Dialog& d)
            {
                Dialog::REConfigParameter& row = d.RowAt(0);
                row.m_nREType = c.reType;
                SetTRX(row, c.before);
                // Despite the variable's name, the result is the row's new total and not the
                // difference: 3 spread as 1, 1, 1, 1 returns 4.
                const int added = d.UpdateTRX(0);
                EXPECT_EQ(TRX(row), c.after) << c.label;
                // A column a list could not show would be lost on OK.
                for (int m = 0; m < 4; ++m)
                    EXPECT_EQ(Selected(d, ListId(0, Dialog::colTRX_A + m)), std::to_string(c.after[m]))
                        << c.label;
                EXPECT_EQ(added, c.after[0] + c.after[1] + c.after[2] + c.after[3]) << c.label;
            });
    }
}

TEST_F(RadioEquipmentTest, TheSecondREOfAFourWaySectorCopiesTheFirstLocked)
{
    ConfigParams config = Station({2});
    System(config, 0).rxDiversity = rxd4Way;
    RE(config, 0, 0).noOfTRXInMCTR[0] = 3;
    RE(config, 0, 0).noOfTRXInMCTR[1] = 1;
    Run(config,
        [](Dialog& d)
        {
            // Row 0 is brought up to date before row 1, because the second RE takes its columns
            // from the first.
            d.UpdateTRX(0);
            d.UpdateTRX(1);
            EXPECT_EQ(TRX(d.RowAt(1)), (std::vector<int>{3, 2, 0, 0}));
            // A list with a single entry leaves the user nothing else to choose, which is how the
            // lock is checked.
            EXPECT_EQ(Entries(d, ListId(1, Dialog::colTRX_A)), std::vector<std::string>{"3"});
            EXPECT_EQ(Entries(d, ListId(1, Dialog::colTRX_B)), std::vector<std::string>{"2"});
        });
}

// ReduceTRX returns what it could not take away. The columns 3, 2, 1, 1 can give 2 + 1 = 3 before
// each stands at one, so asking for 3 leaves 0 and asking for 5 leaves 2.
TEST_F(RadioEquipmentTest, ReduceTRXLowersTheColumnsDownToOneEach)
{
    ConfigParams config = Station({1});
    Run(config,
        [](Dialog& d)
        {
            Dialog::REConfigParameter& row = d.RowAt(0);
            row.m_nREType = retTesk32;
            SetTRX(row, {3, 2, 1, 1});
            EXPECT_EQ(d.ReduceTRX(0, 3), 0);
            EXPECT_EQ(TRX(row), (std::vector<int>{1, 1, 1, 1}));
            // The columns are filled again because the call before has already lowered them.
            SetTRX(row, {3, 2, 1, 1});
            EXPECT_EQ(d.ReduceTRX(0, 5), 2);
            EXPECT_EQ(TRX(row), (std::vector<int>{1, 1, 1, 1}));
            // A type of one column lowers only A.
            row.m_nREType = retTesk01;
            SetTRX(row, {3, 2, 0, 0});
            // A gives 2 of the 5 and stops at one, which leaves 3. The 2 in B stays, though it is
            // above one.
            EXPECT_EQ(d.ReduceTRX(0, 5), 3);
            EXPECT_EQ(TRX(row), (std::vector<int>{1, 2, 0, 0}));
        });
}

TEST_F(RadioEquipmentTest, AStationOverTwelveTRXIsBroughtBackToTwelve)
{
    ConfigParams config = Station({1, 1, 1});
    for (int s = 0; s < 3; ++s)
        RE(config, s).noOfTRXInRE = 6;
    Run(config,
        [](Dialog& d)
        {
            for (int r = 0; r < 3; ++r)
                SetTRX(d.RowAt(r), {3, 3, 0, 0});
            // Three rows of 6 make 18, so 6 have to go. Row 0 gives 4 and ends at 1, 1; row 1
            // gives the last 2 from its A column; row 2 is not reached. That leaves 2 + 4 + 6 =
            // 12.
            d.LimitTotalTRX(d.GetTotalTRX(-1) - Dialog::kStationTRX);
            EXPECT_EQ(TRX(d.RowAt(0)), (std::vector<int>{1, 1, 0, 0}));
            EXPECT_EQ(TRX(d.RowAt(1)), (std::vector<int>{1, 3, 0, 0}));
            EXPECT_EQ(TRX(d.RowAt(2)), (std::vector<int>{3, 3, 0, 0}));
            EXPECT_EQ(d.GetTotalTRX(-1), Dialog::kStationTRX);
        });
    // An RE whose record never had its TRX confirmed counts one, and the others still give way.
    ConfigParams unconfirmed = Station({1, 1, 1, 1});
    for (int s = 0; s < 4; ++s)
    {
        RE(unconfirmed, s).reType = retTesk01;
        RE(unconfirmed, s).noOfTRXInRE = 4;
    }
    RE(unconfirmed, 0).noOfTRXInRE = -1;
    Run(unconfirmed,
        [](Dialog& d)
        {
            for (int r = 0; r < 4; ++r)
                SetTRX(d.RowAt(r), {4, 0, 0, 0});
            // The columns hold 16, so 4 have to go: row 0 gives 3 and row 1 gives 1, leaving 1 + 3
            // + 4 + 4 = 12.
            d.LimitTotalTRX(4);
            EXPECT_EQ(TRX(d.RowAt(0)), (std::vector<int>{1, 0, 0, 0}));
            EXPECT_EQ(TRX(d.RowAt(1)), (std::vector<int>{3, 0, 0, 0}));
            EXPECT_EQ(d.GetTotalTRX(-1), Dialog::kStationTRX);
        });
}

TEST_F(RadioEquipmentTest, TheMCTRModesFollowARadioModeChange)
{
    struct Case
    {
        const char* label;
        int reType;
        int tx;
        std::vector<int> trx;
        std::vector<std::string> modes;
    };
    const Case cases[] = {
        {"four TX", retTesk32, 4, {1, 1, 1, 1}, {"Mixed", "Mixed", "Mixed", "Mixed"}},
        {"type 4 of two TX", retTesk12, 2, {2, 2, 0, 0}, {"Mixed", "Mixed", "NA", "NA"}},
    };
    for (const Case& c : cases)
    {
        ConfigParams config = Station({1});
        REParams& re = RE(config, 0);
        re.reType = c.reType;
        re.noOfTXInRE = c.tx;
        std::copy(c.trx.begin(), c.trx.end(), re.noOfTRXInMCTR);
        Run(config,
            [&](Dialog& d)
            {
                Choose(d, ListId(0, Dialog::colRadioMode), "Mixed");
                // The loop relies on the four mode columns having consecutive ids; a column put in
                // between them would shift the ones that are checked.
                for (int m = 0; m < 4; ++m)
                    EXPECT_EQ(Selected(d, ListId(0, Dialog::colMCTRMode_A + m)), c.modes[m]) << c.label << m;
                // Choosing the radio mode has already carried the change through, so a second call
                // must report none.
                EXPECT_FALSE(d.RadioModeChanged(0)) << c.label;
                // Once refreshed, a column's own choice stands: Single beside a Mixed one.
                Choose(d, ListId(0, Dialog::colMCTRMode_B), "Single");
                EXPECT_EQ(d.RowAt(0).m_nMCTRMode[1], mixSingle) << c.label;
                EXPECT_EQ(Selected(d, ListId(0, Dialog::colMCTRMode_A)), "Mixed") << c.label;
            });
    }
}

TEST_F(RadioEquipmentTest, TheHalvesOfADualSectorUnitStoreTheOtherPairAsNA)
{
    ConfigParams config = Station({1, 1, 1});
    RE(config, 0).reType = retTesk32DS;
    RE(config, 1).reType = retTesk32DS;
    // The parent makes RE 1 the secondary of RE 0. The primary then keeps the first two columns
    // and the secondary the last two.
    RE(config, 1).parentID = 0;
    Run(config,
        [](Dialog& d)
        {
            d.OnSelchangeMCTRMode();
            EXPECT_EQ(d.RowAt(0).m_nMCTRMode[2], mixNA);
            EXPECT_EQ(d.RowAt(0).m_nMCTRMode[3], mixNA);
            EXPECT_EQ(d.RowAt(1).m_nMCTRMode[0], mixNA);
            EXPECT_EQ(d.RowAt(1).m_nMCTRMode[1], mixNA);
            // A primary whose row after it is no secondary of its unit, or is none, reads no other row.
            d.RowAt(2).TakeREType(retTesk32DS);
            // Row 2 is the last row, so no secondary can follow it. Its third column gets a TRX
            // and a real mode first, so that the NA expected below has to come from the handler.
            d.RowAt(2).m_nTRX[2] = 1;
            d.RowAt(2).m_nMCTRMode[2] = mixSingle;
            d.OnSelchangeMCTRMode();
            EXPECT_EQ(d.RowAt(2).m_nMCTRMode[2], mixNA);
        });
}

} // namespace
