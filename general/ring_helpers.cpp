// The ring and sector questions of a configuration being created. They are asked while the
// technician edits the record, so they trust nothing in it: every count is taken within the arrays.
#include "general/general.h"

#include <algorithm>

namespace
{

int SectorsInUse(const ConfigParams* params)
{
    return std::clamp(params->noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

int AntennaSystemsInUse(const AntennaSectorParams& sector)
{
    return std::clamp(sector.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
}

int REsInUse(const AntennaSystemParams& antennaSystem)
{
    return std::clamp(antennaSystem.maxNoOfRE, 0, MAX_NO_OF_RE);
}

constexpr BYTE NO_RING = 255;

} // namespace

BYTE GetREInstance(const ConfigParams* params, int sector, int antennaSystem, int re)
{
    BYTE counter = 0;
    for (int s = 0; s < SectorsInUse(params); ++s)
    {
        const AntennaSectorParams& sectorParams = params->antennaSector[s];
        for (int a = 0; a < AntennaSystemsInUse(sectorParams); ++a)
        {
            const AntennaSystemParams& system = sectorParams.antennaSystem[a];
            for (int k = 0; k < REsInUse(system); ++k)
            {
                if (s == sector && a == antennaSystem && k == re)
                    return static_cast<BYTE>(system.re[k].instanceID & 0xFF);
                ++counter;
            }
        }
    }
    return counter;
}

int GetSector(const ConfigParams* params, int instance)
{
    for (int s = 0; s < SectorsInUse(params); ++s)
        for (int k = 0; k < REsInUse(params->antennaSector[s].antennaSystem[0]); ++k)
            if (GetREInstance(params, s, 0, k) == instance)
                return s;
    return -1;
}

int GetRE_RingMapping(const ConfigParams* params, BYTE (&mapping)[6])
{
    // Every RE of antenna system 0 of every sector gets an entry; the later ones count as
    // predecessors although only the first six are handed back.
    BYTE entries[MAX_NO_OF_ANTENNA_SECTORS * MAX_NO_OF_RE];
    std::fill(std::begin(entries), std::end(entries), NO_RING);

    int total = 0;
    for (int s = 0; s < SectorsInUse(params); ++s)
        total += REsInUse(params->antennaSector[s].antennaSystem[0]);

    BYTE counter = 0;
    bool ringSectorSeen = false;
    int prevPort = -1;
    int prevTerm = -1;
    int i = 0;
    for (int s = 0; s < SectorsInUse(params); ++s)
    {
        const AntennaSystemParams& system = params->antennaSector[s].antennaSystem[0];
        const bool ringSector = system.ring == 1;
        for (int k = 0; k < REsInUse(system); ++k, ++i)
        {
            const REParams& cur = system.re[k];
            if (!ringSector)
            {
                prevPort = cur.rePort;
                prevTerm = -1;
                if (s != 0 && i > 0 && entries[i - 1] != NO_RING)
                    ++counter;
                continue;
            }

            ringSectorSeen = true;
            const auto keep = [&] { return counter; };
            const auto advance = [&] { return ++counter; };
            BYTE entry = NO_RING;
            if (i == 0 || prevTerm == -1)
                entry = keep();
            else if (prevTerm == 1)
            {
                if (cur.termRE == 1)
                    entry = advance();
                else if (cur.termRE == 0)
                    entry = cur.rePort == 1 ? keep() : advance();
            }
            else if (prevTerm == 0)
            {
                if (cur.termRE == 1)
                    entry = prevPort == 0 ? keep() : advance();
                else if (cur.termRE == 0)
                {
                    if (prevPort == cur.rePort)
                        entry = keep();
                    else if (prevPort != 0 || cur.rePort != 1)
                        entry = advance();
                }
            }
            entries[i] = entry;

            // A ring that closes on the wrong port leaves its end RE, or its first, on no ring.
            if (i == total - 1)
            {
                if (prevTerm == 1 && cur.termRE == 0 && cur.rePort == 0)
                    entries[i] = NO_RING;
                if (prevTerm == 0 && cur.termRE == 0 && prevPort == 1 && cur.rePort == 0)
                    entries[i] = NO_RING;
            }
            else if (i == 1 && prevTerm == 0)
            {
                if (cur.termRE == 1 && prevPort == 1)
                    entries[0] = NO_RING;
                if (cur.termRE == 0 && prevPort == 1 && cur.rePort == 0)
                    entries[0] = NO_RING;
            }
            prevPort = cur.rePort;
            prevTerm = cur.termRE;
        }
    }

    if (!ringSectorSeen)
    {
        std::fill(std::begin(mapping), std::end(mapping), NO_RING);
        return 0;
    }
    std::copy(entries, entries + 6, mapping);
    return counter + 1;
}

int GetNumSectorsForRing(const ConfigParams* params, int ring)
{
    BYTE mapping[6];
    GetRE_RingMapping(params, mapping);
    int sectors[6];
    int found = 0;
    for (int position = 0; position < 6; ++position)
    {
        if (mapping[position] != ring)
            continue;
        // The position stands for the RE's instance number.
        const int sector = GetSector(params, position);
        if (sector != -1 && std::find(sectors, sectors + found, sector) == sectors + found)
            sectors[found++] = sector;
    }
    return found;
}
