// What the standard configuration list's tests offer and build: a standard site configuration as the
// configuration database hands it, and the one classic station the database builds.
#pragma once

#include "general/config_params.h"
#include "general/conv_tables.h"
#include "general/scc_data.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace create_idb_test
{

// The basic configuration of antenna system 0 of each sector given, with `trx` as its largest TRX count.
inline SCC_Data SccEntry(const char* name, const char* noOfAnt, const std::vector<int>& sectorConfigs,
                         const char* info = "", int trx = 4)
{
    int grid[SCC_Data::NO_OF_SECTORS][SCC_Data::NO_OF_SLOTS];
    for (auto& row : grid)
        std::fill(std::begin(row), std::end(row), -1);
    for (std::size_t s = 0; s < sectorConfigs.size(); ++s)
        grid[s][0] = sectorConfigs[s];
    SCC_Data entry(name, grid, info);
    entry.m_noOfAntString = noOfAnt;
    for (std::size_t s = 0; s < sectorConfigs.size(); ++s)
        entry.m_maxNrTRX[s][0] = trx;
    return entry;
}

// A classic station of one cabinet and one sector that the configuration database builds, as
// "A18 2x2".
inline ConfigParams BuildableStation()
{
    ConfigParams params;
    params.transmissionType = titE1;
    params.noOfCabinets = 1;
    params.cabinet[0].cabinetType = ctBemi;
    params.cabinet[0].powerSystem = 1;
    params.cabinet[0].climateSystem = 4;
    params.noOfAntennaSectors = 1;
    params.antennaSector[0].noOfAntennaSystems = 1;
    params.antennaSector[0].antennaSystem[0].basicConfig = g_basicConfigTypeConvTableObj.TextToID("A18_2.2");
    params.sccString = "A18 2x2";
    return params;
}

} // namespace create_idb_test
