// The ring and sector questions of a configuration being created, and the record they read.
#include "general/general.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

struct RE
{
    int termRE;
    int rePort;
};

// One sector: its ring flag and the REs of its antenna system 0.
struct Sector
{
    bool ring;
    std::vector<RE> res;
};

// Instances count up from 0 in running order.
ConfigParams Build(const std::vector<Sector>& sectors)
{
    ConfigParams params;
    params.noOfAntennaSectors = static_cast<int>(sectors.size());
    int instance = 0;
    for (size_t s = 0; s < sectors.size(); ++s)
    {
        AntennaSectorParams& sector = params.antennaSector[s];
        sector.noOfAntennaSystems = 1;
        AntennaSystemParams& system = sector.antennaSystem[0];
        system.ring = sectors[s].ring ? 1 : 0;
        system.maxNoOfRE = static_cast<int>(sectors[s].res.size());
        for (size_t k = 0; k < sectors[s].res.size(); ++k)
        {
            system.re[k].instanceID = instance++;
            system.re[k].termRE = sectors[s].res[k].termRE;
            system.re[k].rePort = sectors[s].res[k].rePort;
        }
    }
    return params;
}

std::vector<int> Mapping(const ConfigParams& params, int* rings = nullptr)
{
    BYTE mapping[6] = {1, 2, 3, 4, 5, 6};
    const int result = GetRE_RingMapping(&params, mapping);
    if (rings)
        *rings = result;
    return std::vector<int>(mapping, mapping + 6);
}

constexpr int X = 255;

} // namespace

TEST(ConfigParams, ConstructedAndClearedAreEqual)
{
    const ConfigParams fresh;
    ConfigParams used;
    used.transmissionType = 1;
    used.qorvType = 2;
    used.noOfCabinets = 3;
    used.cabinet[5].radioUnitTypeID = 2;
    used.noOfAntennaSectors = 6;
    used.sccString = "3x2";
    used.dbb = 7;
    used.spare = 8;
    used.antennaSector[2].noOfAntennaSystems = 4;
    AntennaSystemParams& system = used.antennaSector[5].antennaSystem[3];
    system.basicConfig = 4014;
    system.rbbTX = 1;
    system.rbbVariation = 'A';
    system.mctr.count = 2;
    system.mctr.entry[11].power_mW = 20000;
    system.re[5].instanceID = 9;
    system.re[5].mixedModeInMCTR[3] = 1;
    system.ring = 1;
    system.sharedRus = 0;
    EXPECT_FALSE(used == fresh);
    used.Clear();
    EXPECT_TRUE(used == fresh);

    EXPECT_EQ(fresh.transmissionType, -1);
    EXPECT_EQ(fresh.cabinet[0].cabinetType, -1);
    EXPECT_EQ(fresh.antennaSector[0].antennaSystem[0].mctr.entry[0].powerLevel, 0xFFFF);
    EXPECT_EQ(fresh.antennaSector[0].antennaSystem[0].re[0].instanceID, 0);
    EXPECT_EQ(fresh.antennaSector[0].antennaSystem[0].re[0].rePort, -1);
    EXPECT_EQ(fresh.antennaSector[0].antennaSystem[0].re[0].mixedModeInMCTR[1], 4);

    // A reused record carries no TRX counts of its last configuration.
    used.antennaSector[0].antennaSystem[0].re[0].noOfTRXInMCTR[2] = 3;
    used.Clear();
    EXPECT_EQ(used.antennaSector[0].antennaSystem[0].re[0].noOfTRXInMCTR[2], 0);
    EXPECT_TRUE(used == fresh);
}

TEST(RingHelpers, RingMappingCases)
{
    struct Case
    {
        const char* what;
        std::vector<Sector> sectors;
        std::vector<int> mapping;
        int rings;
    };
    const Case cases[] = {
        {"no sector", {}, {X, X, X, X, X, X}, 0},
        {"no ring sector", {{false, {{1, 0}, {0, 1}}}, {false, {{1, 1}}}}, {X, X, X, X, X, X}, 0},
        {"one ring closed on data 2",
         {{true, {{1, 1}}}, {true, {{0, 1}}}, {true, {{0, 1}}}},
         {0, 0, 0, X, X, X},
         1},
        {"every RE terminates",
         {{true, {{1, 0}}}, {true, {{1, 0}}}, {true, {{1, 0}}}},
         {0, 1, 2, X, X, X},
         3},
        {"a second ring", {{true, {{1, 0}}}, {true, {{0, 0}}}, {true, {{0, 0}}}}, {0, 1, 1, X, X, X}, 2},
        {"the last RE on the wrong port", {{true, {{1, 0}}}, {true, {{0, 0}}}}, {0, X, X, X, X, X}, 2},
        {"data 1 then data 2", {{true, {{0, 0}}}, {true, {{0, 1}}}, {true, {{0, 1}}}}, {0, X, 0, X, X, X}, 1},
        {"first RE corrected", {{true, {{0, 1}}}, {true, {{1, 0}}}, {true, {{1, 0}}}}, {X, 1, 2, X, X, X}, 3},
        {"ring then non-ring", {{true, {{1, 0}, {0, 1}}}, {false, {{1, 0}}}}, {0, 0, X, X, X, X}, 2},
        {"non-ring first", {{false, {{1, 0}}}, {true, {{1, 0}}}, {true, {{0, 1}}}}, {X, 0, 0, X, X, X}, 1},
        {"unknown termination", {{true, {{1, 0}}}, {true, {{2, 0}}}}, {0, X, X, X, X, X}, 1},
    };
    for (const Case& c : cases)
    {
        int rings = -1;
        EXPECT_EQ(Mapping(Build(c.sectors), &rings), c.mapping) << c.what;
        EXPECT_EQ(rings, c.rings) << c.what;
    }
}

TEST(RingHelpers, SixSectorsOfSixREs)
{
    // Thirty-six REs: all of them take part, the first six are handed back.
    std::vector<Sector> sectors(6, Sector{true, std::vector<RE>(6, RE{1, 0})});
    int rings = 0;
    EXPECT_EQ(Mapping(Build(sectors), &rings), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rings, 36);

    // Later REs still count as predecessors: a non-ring RE after the thirtieth advances the counter.
    sectors[5].ring = false;
    EXPECT_EQ(Mapping(Build(sectors), &rings), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rings, 31);

    const ConfigParams params = Build(sectors);
    EXPECT_EQ(GetREInstance(&params, 5, 0, 5), 35);
    EXPECT_EQ(GetSector(&params, 35), 5);
    EXPECT_EQ(GetSector(&params, 36), -1);
    EXPECT_EQ(GetNumSectorsForRing(&params, 3), 1);
}

TEST(RingHelpers, CountsOutOfRangeStayInsideTheRecord)
{
    std::vector<Sector> sectors(6, Sector{true, std::vector<RE>(6, RE{1, 0})});
    ConfigParams params = Build(sectors);
    params.noOfAntennaSectors = 7;
    for (AntennaSectorParams& sector : params.antennaSector)
    {
        sector.noOfAntennaSystems = 5;
        sector.antennaSystem[0].maxNoOfRE = 9;
    }
    // Taken as six sectors of four antenna systems of six REs.
    int rings = 0;
    EXPECT_EQ(Mapping(params, &rings), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rings, 36);
    EXPECT_EQ(GetREInstance(&params, 6, 0, 0), 36) << "no seventh sector: the count of REs";
    EXPECT_EQ(GetSector(&params, 35), 5);
    EXPECT_EQ(GetNumSectorsForRing(&params, 0), 1);

    ConfigParams negative = Build(sectors);
    negative.noOfAntennaSectors = -3;
    EXPECT_EQ(Mapping(negative, &rings), (std::vector<int>{X, X, X, X, X, X}));
    EXPECT_EQ(rings, 0);
    EXPECT_EQ(GetREInstance(&negative, 0, 0, 0), 0);
    EXPECT_EQ(GetSector(&negative, 0), -1);
    negative.noOfAntennaSectors = 2;
    negative.antennaSector[0].antennaSystem[0].maxNoOfRE = -4;
    negative.antennaSector[1].noOfAntennaSystems = -1;
    EXPECT_EQ(Mapping(negative, &rings), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rings, 6);
    EXPECT_EQ(GetREInstance(&negative, 1, 0, 0), 0) << "sector 1 has no antenna system in use";
}

TEST(RingHelpers, REInstancesAndSectors)
{
    ConfigParams params;
    EXPECT_EQ(GetREInstance(&params, 0, 0, 0), 0);
    EXPECT_EQ(GetSector(&params, 0), -1);
    EXPECT_EQ(GetNumSectorsForRing(&params, 0), 0);
    EXPECT_EQ(GetNumSectorsForRing(&params, 255), 0);

    params.noOfAntennaSectors = 2;
    params.antennaSector[0].noOfAntennaSystems = 2;
    params.antennaSector[0].antennaSystem[0].maxNoOfRE = 2;
    params.antennaSector[0].antennaSystem[0].re[0].instanceID = 0x105; // the low byte counts
    params.antennaSector[0].antennaSystem[0].re[1].instanceID = 7;
    params.antennaSector[0].antennaSystem[1].maxNoOfRE = 1;
    params.antennaSector[0].antennaSystem[1].re[0].instanceID = 8;
    params.antennaSector[1].noOfAntennaSystems = 1;
    params.antennaSector[1].antennaSystem[0].maxNoOfRE = 1;
    params.antennaSector[1].antennaSystem[0].re[0].instanceID = 9;

    EXPECT_EQ(GetREInstance(&params, 0, 0, 0), 5);
    EXPECT_EQ(GetREInstance(&params, 0, 1, 0), 8);
    EXPECT_EQ(GetREInstance(&params, 1, 0, 0), 9);
    // No such RE: the number of REs in use.
    EXPECT_EQ(GetREInstance(&params, 0, 0, 2), 4);
    EXPECT_EQ(GetREInstance(&params, 3, 0, 0), 4);

    EXPECT_EQ(GetSector(&params, 5), 0);
    EXPECT_EQ(GetSector(&params, 7), 0);
    EXPECT_EQ(GetSector(&params, 8), -1) << "only antenna system 0 is searched";
    EXPECT_EQ(GetSector(&params, 9), 1);
    EXPECT_EQ(GetSector(&params, 0x105), -1);
    EXPECT_EQ(GetSector(&params, -1), -1);

    // A sector without antenna systems compares the RE count in place of its instances.
    params.antennaSector[0].noOfAntennaSystems = 0;
    EXPECT_EQ(GetSector(&params, 1), 0);
    EXPECT_EQ(GetSector(&params, 5), -1);
}

TEST(RingHelpers, SectorsOfARing)
{
    // Instances 0, 1, 2 in sectors 0, 1, 2; mapping 0, 1, 1.
    const ConfigParams params = Build({{true, {{1, 0}}}, {true, {{0, 0}}}, {true, {{0, 0}}}});
    EXPECT_EQ(GetNumSectorsForRing(&params, 0), 1);
    EXPECT_EQ(GetNumSectorsForRing(&params, 1), 2);
    EXPECT_EQ(GetNumSectorsForRing(&params, 2), 0);
    // 255: the positions 3 to 5, which are no instance of this record.
    EXPECT_EQ(GetNumSectorsForRing(&params, 255), 0);

    // Two REs of one sector on one ring count the sector once; 255 counts the sector of instance 2.
    const ConfigParams two = Build({{true, {{1, 0}, {0, 1}}}, {true, {{0, 0}}}});
    EXPECT_EQ(Mapping(two), (std::vector<int>{0, 0, X, X, X, X}));
    EXPECT_EQ(GetNumSectorsForRing(&two, 0), 1);
    EXPECT_EQ(GetNumSectorsForRing(&two, 255), 1);
}
