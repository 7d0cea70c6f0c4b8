// The steps of bringing a ConfigParams in line with a loaded IDB that work on what was read: the SCC
// text as shown, the sector grid, the sector list of the sector-RE relation and the RE numbering.
#include "facade_fixture.h"

#include "velk/facade/app_config.h"

#include <string>
#include <vector>

namespace facade_test
{
namespace
{

using Grid = int[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS];

constexpr int kFourAntennas = 1; // "A9d_4.4"
constexpr int kNoAntenna = 6007; // "XY_0.0/4", the marker of a sector without its own radio
constexpr int kMainUnitDug = 4;

Kolm_Sector_ReRelation Relation(std::vector<std::pair<int, int>> pairs)
{
    Kolm_Sector_ReRelation relation;
    relation.noOfEntries = static_cast<DWORD>(pairs.size());
    for (std::size_t i = 0; i < pairs.size() && i < std::size(relation.entries); ++i)
        relation.entries[i] = {static_cast<DWORD>(pairs[i].first), static_cast<DWORD>(pairs[i].second)};
    return relation;
}

std::string ListText(const SectorReList& list)
{
    std::string text = std::to_string(list.noOfSectors) + ":";
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        text += " [";
        for (int j = 0; j < list.noOfRE[s]; ++j)
            text += (j ? "," : "") + std::to_string(list.re[s][j]);
        text += "]";
    }
    return text;
}

using ConfigRestoreTest = FacadeTest;

TEST_F(ConfigRestoreTest, TheSccTextAsShown)
{
    const char* const kCases[][2] = {
        {"32 32", "3x2|3x2"},
        {"24 22", "2x4|2x2"},
        {"22 22   ", "2x2|2x2"},
        {"112 112", "1+1+2|1+1+2"},
        {"32 112", "3x2|1+1+2"},
        {"2X4", "2x4"},
        {"3X2 ", "3x2"},
        {"X", "X"},
        {"XX", "Xx"},
        {"32 32 1", "32 32 1"},
        {"1x4", "1x4"},
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(facade::SccDisplayText(c[0]).str(), c[1]) << c[0];
}

TEST_F(ConfigRestoreTest, AntennaSystemsPerSectorAndTheMarkedSecondSector)
{
    Grid grid = {};
    int systems[MAX_NO_OF_ANTENNA_SECTORS] = {9, 9, 9, 9, 9, 9};
    int sectors = 9;
    EXPECT_EQ(CApp::getAntennaSectors(systems, sectors, grid), srOK);
    EXPECT_EQ(sectors, 0);
    for (int count : systems)
        EXPECT_EQ(count, 0);

    Grid mixed = {{1, 0, 1, -1}, {kNoAntenna, 0, 0, 0}, {5, 0, 0, 0}, {}, {0, 0, 0, 7}, {}};
    CApp::getAntennaSectors(systems, sectors, mixed);
    EXPECT_EQ(sectors, 4);
    EXPECT_EQ(std::vector<int>(std::begin(systems), std::end(systems)), (std::vector<int>{3, 1, 1, 0, 1, 0}));

    facade::MoveMarkedSector(mixed);
    EXPECT_EQ(mixed[1][0], 5);
    EXPECT_EQ(mixed[2][0], 0);
    facade::MoveMarkedSector(mixed); // no marker any more
    EXPECT_EQ(mixed[1][0], 5);
}

TEST_F(ConfigRestoreTest, TheSectorListOfTheRelation)
{
    SectorReList list;
    CApp::restoreSectorConfig(Relation({{0, 5}, {0, 7}, {1, 5}}), list);
    EXPECT_EQ(ListText(list), "2: [5,7] [5] [] [] [] []");

    // Pairs out of order keep every sector; a sector past the sixth and a seventh RE are skipped.
    SectorReList unordered;
    CApp::restoreSectorConfig(
        Relation({{2, 1}, {0, 2}, {6, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {-1, 11}}),
        unordered);
    EXPECT_EQ(ListText(unordered), "3: [2] [4,5,6,7,8,9] [1] [] [] []");

    // A count beyond the record's pairs reads only the pairs there are.
    Kolm_Sector_ReRelation full = Relation({});
    for (DWORD i = 0; i < std::size(full.entries); ++i)
        full.entries[i] = {i % 6, i};
    full.noOfEntries = 200;
    SectorReList all;
    CApp::restoreSectorConfig(full, all);
    EXPECT_EQ(ListText(all), "6: [0,6,12,18] [1,7,13,19] [2,8,14,20] [3,9,15,21] [4,10,16,22] [5,11,17,23]");
}

TEST_F(ConfigRestoreTest, TheRelationNumbersTheEntriesAndMarksASharedRe)
{
    ConfigParams config;
    EXPECT_EQ(CApp::restoreReInstanceFromReRelation(config, Relation({{0, 5}, {0, 7}, {1, 5}})), srOK);
    const REParams* zero = config.antennaSector[0].antennaSystem[0].re;
    const REParams* one = config.antennaSector[1].antennaSystem[0].re;
    EXPECT_EQ(zero[0].instanceID, 5);
    EXPECT_EQ(zero[0].parentID, -1);
    EXPECT_EQ(zero[1].instanceID, 7);
    EXPECT_EQ(zero[1].parentID, -1);
    EXPECT_EQ(one[0].instanceID, 5);
    EXPECT_EQ(one[0].parentID, 5) << "RE 5 appeared in sector 0";
    EXPECT_EQ(config.antennaSector[2].antennaSystem[0].re[0], REParams()) << "an unlisted sector";
}

TEST_F(ConfigRestoreTest, TheRunningNumberCountsAcrossSectorsAndWritesOnlyWithoutRelation)
{
    // The basic-configuration names, which the program fills once at start-up.
    static const bool filled = (InitGeneral(), true);
    ASSERT_TRUE(filled);
    const Grid grid = {{kFourAntennas, kFourAntennas, 0, 0}, {kNoAntenna, 0, 0, 0}, {kFourAntennas, 0, 0, 0}};
    const int systems[MAX_NO_OF_ANTENNA_SECTORS] = {2, 1, 1, 0, 0, 0};
    auto make = []
    {
        ConfigParams config;
        for (int s = 0; s < 3; ++s)
            for (int a = 0; a < 2; ++a)
            {
                AntennaSystemParams& system = config.antennaSector[s].antennaSystem[a];
                system.maxNoOfRE = 2;
                system.re[0].instanceID = system.re[1].instanceID = 99;
            }
        return config;
    };
    ConfigParams config = make();
    facade::NumberReEntries(config, grid, systems, kMainUnitDug, false);
    const auto number = [&](int s, int a, int e)
    { return config.antennaSector[s].antennaSystem[a].re[e].instanceID; };
    // Sector 0's two systems take 0 to 3; sector 1 has no antenna; sector 2 goes on with 4 and 5.
    EXPECT_EQ((std::vector<int>{number(0, 0, 0), number(0, 0, 1), number(0, 1, 0), number(0, 1, 1),
                                number(1, 0, 0), number(2, 0, 0), number(2, 0, 1), number(2, 1, 0)}),
              (std::vector<int>{0, 1, 2, 3, 99, 4, 5, 99}));
    EXPECT_EQ(config.antennaSector[0].noOfAntennaSystems, 2);
    EXPECT_EQ(config.antennaSector[2].noOfAntennaSystems, 1);

    for (const auto& [mainUnit, relation] : {std::pair{kMainUnitDug, true}, std::pair{2, false}})
    {
        config = make();
        facade::NumberReEntries(config, grid, systems, static_cast<BYTE>(mainUnit), relation);
        EXPECT_EQ(number(0, 0, 0), 99) << mainUnit;
        EXPECT_EQ(number(2, 0, 1), 99) << mainUnit;
        EXPECT_EQ(config.antennaSector[0].noOfAntennaSystems, 2) << "the counts are stored in any case";
    }
}

TEST_F(ConfigRestoreTest, GetSectorWithoutARecord)
{
    CApp* app = MakeApp();
    EXPECT_EQ(app->GetSector(nullptr, 5, -1), -2);
    EXPECT_NE(NewErrors().find("config != NULL"), std::string::npos);
}

} // namespace
} // namespace facade_test
