// The MCTR power configuration: records read into MCTRs, the level and distribution texts, the
// allowed levels, the defaults, the allocation patterns and the two records it builds, over an IDB
// in memory whose radio names decide the RE types.
#include "objects_fixture.h"

#include "velk/objects/config/mctr_power_configuration.h"

namespace
{

using objects_test::ObjectsTest;
using Config = CMCTR_PowerConfiguration;

// A stored record: per TRX its MCTR (255 none) and level, per MCTR its powers.
Kolm_MCTR_Configuration Record(std::initializer_list<std::pair<int, int>> trx)
{
    Kolm_MCTR_Configuration record;
    record.value[0] = 12;
    record.value[25] = 12;
    for (int i = 0; i < 12; ++i)
    {
        record.value[1 + i] = 0xFFFF;
        record.value[13 + i] = 0;
        record.value[26 + i] = 0xFFFF;
        record.value[38 + i] = 255;
    }
    int t = 0;
    for (const auto& [mctr, level] : trx)
    {
        record.value[38 + t] = DWORD(mctr);
        record.value[26 + t] = DWORD(level);
        ++t;
    }
    return record;
}

class MctrPowerTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        ASSERT_NE(MakeManager(), nullptr);
    }
    // Radio units (FuncType 151) by name, at a revision before the MCTR-RE-MCPA relation.
    void HoldRadios(std::initializer_list<const char*> names)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        std::vector<idb_builder::Unit> units = {{dbh_MainFunction, 1, FuncType(0), 0}};
        const int kind = KindOf(FuncType(151));
        BYTE instance = 0;
        for (const char* name : names)
        {
            (void)name;
            units.push_back(
                {kind, kind == dbh_MainFunction ? instance + 2 : instance + 1, FuncType(151), instance});
            ++instance;
        }
        Hold(units, false, oms_kolm_struct_rev_14_0);
        instance = 0;
        for (const char* name : names)
        {
            Types::SetType(*global_IDB, kind, kind == dbh_MainFunction ? instance + 2 : instance + 1, name,
                           1);
            ++instance;
        }
    }
};

TEST_F(MctrPowerTest, ARecordGivesItsMCTRsTrxListsAndTexts)
{
    HoldRadios({});
    // TRX 0 and 1 on MCTR 0 at 43 dBm each, TRX 2 on none, TRX 3 on MCTR 2 at 41 dBm; MCTR 1 has a
    // power but no TRX.
    Kolm_MCTR_Configuration record = Record({{0, 430}, {0, 430}, {255, 430}, {2, 411}, {2, 999}});
    record.value[2] = 400;
    const Config config(record, 0, false);
    EXPECT_EQ(config.GetNoOfMCTR(), 2);
    EXPECT_EQ(config.GetNoOfTRX(0), 2);
    EXPECT_EQ(config.GetNoOfTRX(1), 0);
    EXPECT_FALSE(config.IsMCTR_Defined(1));
    EXPECT_EQ(config.GetDefinedMCTR(1), 2);
    EXPECT_EQ(config.GetDefinedMCTR(2), -1);
    EXPECT_EQ(config.GetTrxListText(0), "0,1,");
    EXPECT_EQ(config.GetTrxListText(2), "3,4,");
    EXPECT_EQ(config.GetTrxMCTR(2), 255);

    EXPECT_EQ(config.GetPowerLevelText(0), " 46 (dBm) ( 40 W)       ");
    EXPECT_EQ(config.GetPowerDistributionText(0), "2x43 dBm (2x20 W)");
    EXPECT_EQ(config.GetPowerLevelText(1), "Undefined                 ");
    EXPECT_EQ(config.GetPowerDistributionText(1), "Undefined");
    // The last TRX's level stands for its MCTR: 999 is in no row.
    EXPECT_EQ(config.GetPowerLevelRow(2), 17);
    EXPECT_EQ(config.GetPowerLevelText(2), "Undefined                 ");

    const Config single(Record({{0, 411}}), 0, false);
    EXPECT_EQ(single.GetPowerDistributionText(0), "1x41 dBm (1x12.5 W)");
    // A TRX count beyond the distribution table reads as no level.
    Config nine(
        Record({{0, 380}, {0, 380}, {0, 380}, {0, 380}, {0, 380}, {0, 380}, {0, 380}, {0, 380}, {0, 380}}), 0,
        false);
    EXPECT_EQ(nine.GetPowerLevelIndex(0), 17);

    // Station mode: the station's own values.
    Kolm_MCTR_Configuration station = Record({{0, 0xFFFF}});
    station.value[1] = 437;
    station.value[13] = 25000;
    const Config fromStation(station, 3, false);
    EXPECT_EQ(fromStation.GetPowerLevelText(0), " 43 (dBm) ( 25 W)            ");
    EXPECT_EQ(fromStation.GetPowerDistributionText(0), "Unavailable");
    station.value[13] = 0xFFFF;
    EXPECT_EQ(Config(station, 3, false).GetPowerLevelText(0), " 43 (dBm) (Unavailable)            ");
}

TEST_F(MctrPowerTest, TwentyFiveWattsOnAnIntegratedAntennaRadioShowAs24)
{
    HoldRadios({"Ovra 21", "Tesk 01"});
    const Config config(Record({{0, 439}, {1, 439}}), 0, false);
    EXPECT_EQ(config.GetRE_Type(0), 7);
    EXPECT_EQ(config.GetRE_Type(1), 1);
    EXPECT_EQ(config.GetPowerLevelText(0), " 44 (dBm) ( 24 W)       ");
    EXPECT_EQ(config.GetPowerLevelText(1), " 44 (dBm) ( 25 W)       ");

    // The bare family names stand for their first types.
    HoldRadios({"RUS", "Tesk"});
    EXPECT_EQ(config.GetRE_Type(0), 0);
    EXPECT_EQ(config.GetRE_Type(1), 1);
}

TEST_F(MctrPowerTest, AllowedLevelsValidityAndDefaults)
{
    struct Case
    {
        int row, trx, reType;
        bool allowed;
    };
    const Case cases[] = {
        {5, 1, 0, true},   {10, 1, 1, true}, {6, 1, 0, false},  {9, 2, 3, true},   {9, 2, 0, false},
        {3, 6, 2, true},   {3, 6, 0, false}, {2, 8, 12, true},  {1, 4, 8, true},   {5, 5, -1, false},
        {2, 7, -1, false}, {4, 2, -1, true}, {5, 1, 18, false}, {5, 9, -1, false}, {2, 1, 16, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Config::IsPowerLevelAllowed(c.row, c.trx, c.reType), c.allowed)
            << "row " << c.row << " trx " << c.trx << " type " << c.reType;

    HoldRadios({});
    EXPECT_TRUE(Config(Record({{0, 430}, {1, 430}}), 0, false).IsValidFor(0));
    // MCTR 0 and 2 defined, 1 not: a gap.
    EXPECT_FALSE(Config(Record({{0, 430}, {2, 430}}), 0, false).IsValidFor(0));
    EXPECT_FALSE(Config().IsValidFor(0));
    EXPECT_FALSE(Config(Record({{0, 439}}), 0, false).IsValidFor(0));

    // Defaults by TRX count (below 1 as 3, above 8 as 8) for a radio that cannot be told.
    const Config three(3, 2);
    EXPECT_EQ(three.GetNoOfMCTR(), 3);
    EXPECT_EQ(three.GetEntry(2).powerLevel, 430);
    EXPECT_EQ(three.GetEntry(3).powerLevel, 0xFFFF);
    EXPECT_EQ(Config(1, 0).GetEntry(0).noOfTRX, 3);
    EXPECT_EQ(Config(1, 9).GetEntry(0).powerLevel, 400);
    EXPECT_EQ(Config(13, 1).GetNoOfMCTR(), 12);
    // Normalising replaces a level the type does not allow by the default.
    EXPECT_EQ(Config(Record({{0, 439}}), 0, true).GetEntry(0).powerLevel, 430);
    EXPECT_EQ(Config(Record({{0, 460}}), 0, true).GetEntry(0).powerLevel, 460);

    EXPECT_EQ(Config::LookupPowerLevel(12, 2), 460);
    EXPECT_EQ(Config::LookupPowerLevel(17, 5), 0xFFFF);
    EXPECT_EQ(Config::LookupPowerLevel(5, 9), 0xFFFF);
    Config settable(Record({{0, 430}}), 0, false);
    EXPECT_TRUE(settable.SetPowerLevel(0, 448));
    EXPECT_FALSE(settable.SetPowerLevel(0, 447));
    EXPECT_FALSE(settable.SetPowerLevel(1, 448));
    EXPECT_EQ(settable.GetEntry(0).powerLevel, 448);
}

TEST_F(MctrPowerTest, EachPatternByTrxPair)
{
    struct Case
    {
        int first, second;
        const char* cells;
    };
    const Case cases[] = {
        {2, 3, "00AB12CD01AB13CD12CD01AB13CD00AB01AB13CD00AB12CD"},
        {3, 2, "00AB12CD01AB12CD12CD00AB13CD01AB00AB13CD00AB13CD"},
        {2, 4, "00AB13CD01AB13CD12CD01AB13CD01AB00AB12CD01AB13CD"},
        {4, 2, "00AB12CD11AB12CD12CD00AB13CD00AB00AB12CD01AB13CD"},
        {2, 2, "00AB12CD13CD01AB01AB13CD12CD00AB00AB12CD13CD01AB"},
        {4, 3, "00AB12CD13CD01AB01AB13CD12CD00AB00AB12CD13CD01AB"},
    };
    for (const Case& c : cases)
    {
        CString all;
        for (int n = 0; n < 12; ++n)
            all += Config::PatternCell(c.first, c.second, n);
        EXPECT_EQ(all, c.cells) << c.first << "/" << c.second;
        EXPECT_EQ(Config::PatternCell(c.first, c.second, 12), "-");
    }
}

// Powers to 480 pass unchanged; above it the MCTR is capped at 480 and its TRX split by their count.
TEST_F(MctrPowerTest, BuildingTheRecordsCapsAndSplitsPowersAbove480)
{
    HoldRadios({});
    // MCTR 0: one TRX at 48 dBm (478); MCTR 1: one at 489; MCTR 2: two at 460 (490 whole); MCTR 3:
    // three at 448 (495 whole); MCTR 4: four at 430 (490 whole).
    const Config config(Record({{0, 478},
                                {1, 489},
                                {2, 460},
                                {2, 460},
                                {3, 448},
                                {3, 448},
                                {3, 448},
                                {4, 430},
                                {4, 430},
                                {4, 430},
                                {4, 430}}),
                        0, false);
    Kolm_MCTR_Configuration mctr;
    config.BuildMCTR_Configuration(mctr);
    EXPECT_EQ(mctr.value[0], 12u);
    EXPECT_EQ(mctr.value[25], 12u);
    const DWORD powers[] = {478, 489, 490, 495, 490, 0xFFFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mctr.value[1 + i], powers[i]) << i;
    const DWORD map[] = {0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 255};
    for (int t = 0; t < 12; ++t)
    {
        EXPECT_EQ(mctr.value[38 + t], map[t]) << t;
        EXPECT_EQ(mctr.value[26 + t],
                  map[t] == 255 ? 0xFFFFu : DWORD(config.GetEntry(int(map[t])).powerLevel))
            << t;
    }

    Kolm_MCTR_Configuration trx;
    EXPECT_TRUE(config.BuildTRX_PowerConfiguration(trx));
    const DWORD capped[] = {478, 480, 480, 480, 480, 0xFFFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(trx.value[1 + i], capped[i]) << i;
    const DWORD levels[] = {478, 480, 450, 450, 430, 430, 430, 420, 420, 420, 420, 0xFFFF};
    for (int t = 0; t < 12; ++t)
    {
        EXPECT_EQ(trx.value[26 + t], levels[t]) << t;
        EXPECT_EQ(trx.value[38 + t], map[t]) << t;
    }

    // More than four TRX: the first four at 420, the others on no MCTR.
    const Config six(Record({{0, 411}, {0, 411}, {0, 411}, {0, 411}, {0, 411}, {0, 411}}), 0, false);
    ASSERT_TRUE(six.BuildTRX_PowerConfiguration(trx));
    EXPECT_EQ(trx.value[1], 480u);
    for (int t = 0; t < 6; ++t)
    {
        EXPECT_EQ(trx.value[26 + t], t < 4 ? 420u : 0xFFFFu) << t;
        EXPECT_EQ(trx.value[38 + t], t < 4 ? 0u : 255u) << t;
    }

    // Nothing above 480: copied unchanged, and no split.
    const Config low(Record({{0, 478}, {1, 430}, {1, 430}}), 0, false);
    EXPECT_FALSE(low.BuildTRX_PowerConfiguration(trx));
    EXPECT_EQ(trx.value[1], 478u);
    EXPECT_EQ(trx.value[2], 460u);
    EXPECT_EQ(trx.value[38 + 2], 1u);
}

} // namespace
