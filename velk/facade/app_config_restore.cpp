// The configuration of the IDB in memory in the create-IDB form: its site configuration text, the
// basic configurations of its sectors, the sector of an RE, and the RE numbering brought back into a
// ConfigParams after an IDB has been read or opened.
#include "app_call.h"
#include "app_config.h"
#include "kolm/kolm_exports_node.h"
#include "read_hold.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{

// The two-sector forms of the SCC text and how they are shown.
constexpr struct
{
    const char* stored;
    const char* shown;
} kSccForms[] = {
    {"32 32", "3x2|3x2"},       {"24 22", "2x4|2x2"},    {"22 22", "2x2|2x2"},
    {"112 112", "1+1+2|1+1+2"}, {"32 112", "3x2|1+1+2"},
};

} // namespace

namespace facade
{

// Works in three steps: cut the trailing blanks, make a capital X in second place small, then look
// for the whole text in kSccForms. "32 32" followed by blanks gives "3x2|3x2", while "2X4" has no
// entry and comes back as "2x4".
CString SccDisplayText(const char* scc)
{
    CString text(scc);
    // The blanks must go before the comparison below, which matches whole texts only.
    text.TrimRight(" ");
    if (text.GetLength() >= 2 && text[1] == 'X')
        text.SetAt(1, 'x');
    for (const auto& form : kSccForms)
        if (text == form.stored)
            return CString(form.shown);
    return text;
}

// Only the first antenna system of the second and third sector takes part. With first-column codes
// {5, bcNoRadioConfiguration, 7} the result is {5, 7, 0}; without the marker in the second sector
// the grid stays as it is.
void MoveMarkedSector(int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS])
{
    if (grid[1][0] != bcNoRadioConfiguration)
        return;
    grid[1][0] = grid[2][0];
    grid[2][0] = 0;
}

// Gives the RE entries in use one running number through all sectors and antenna systems. Two used
// systems with room for 2 and 3 entries get 0, 1 and 2, 3, 4. A system is passed over, and uses up
// no numbers, when its grid code is 0, the main unit is not a rutDUG_Zuna or its configuration has
// no antennas.
void NumberReEntries(ConfigParams& config,
                     const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS],
                     const int (&systems)[MAX_NO_OF_ANTENNA_SECTORS], BYTE mainUnitType, bool withRelation)
{
    const CBasicConfig_Info info;
    int number = 0;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        AntennaSectorParams& sector = config.antennaSector[s];
        // Set before any system is passed over, so each sector gets its count even when none of
        // its entries is numbered.
        sector.noOfAntennaSystems = systems[s];
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
        {
            AntennaSystemParams& system = sector.antennaSystem[a];
            if (grid[s][a] == 0 || mainUnitType != rutDUG_Zuna ||
                info.GetMaxNrAntennas(static_cast<BasicConfigType>(grid[s][a])) < 1)
                continue;
            const int entries = std::min(system.maxNoOfRE, MAX_NO_OF_RE);
            // With a relation the instance IDs came from the sector-RE pairs and must not be
            // overwritten, so the loop then only counts.
            for (int e = 0; e < entries; ++e, ++number)
                if (!withRelation)
                    system.re[e].instanceID = number;
        }
    }
}

} // namespace facade

CString CApp::GetSCCString()
{
    VELK_TRACE_FUNCTION("CApp::GetSCCString()");
    char scc[16] = {};
    Kolm_GetSCC(scc);
    if (!facade::NoErrorPending())
        VELK_RETURN(CString());
    // Ends the text inside the buffer whatever the library wrote to its last byte, since the
    // conversion to CString reads up to a zero.
    scc[sizeof scc - 1] = '\0';
    VELK_RETURN(facade::SccDisplayText(scc));
}

namespace
{

// The sector grid as the station library gives it, without a hold.
ServiceResult ReadSectorConfigs(int (&configs)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS])
{
    VELK_TRACE_FUNCTION("CApp::GetSectorConfigs()");
    OMS_kolm_sector_configs_type sectors;
    Kolm_GetSectorConfigs(&sectors);
    // Leaves before the caller's grid is touched, so a failed read keeps what the caller had put
    // there.
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    // The grid holds a few codes many times over: each code is looked up once.
    constexpr int kEntries = MAX_NO_OF_ANTENNA_SECTORS * MAX_NO_OF_ANTENNA_SYSTEMS;
    // Sized for the case that every cell holds a different code, so the lists cannot overflow.
    int codes[kEntries];
    int normalised[kEntries];
    int known = 0;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
        {
            const int code = sectors.sector[s][a];
            int n = 0;
            while (n < known && codes[n] != code)
                ++n;
            // The search ran to the end, so the code is new. For cells 7, 7, 0, 7 the conversion
            // table is asked twice, once for 7 and once for 0.
            if (n == known)
            {
                codes[n] = code;
                normalised[n] = facade::Normalised(g_basicConfigTypeConvTableObj, code);
                ++known;
            }
            configs[s][a] = normalised[n];
        }
    VELK_RETURN(srOK);
}

} // namespace

// Answers from the grid kept in the current hold if there is one, and otherwise reads the station
// library and keeps the result for the next call. All callers within one hold therefore see the
// same grid.
ServiceResult CApp::GetSectorConfigs(int (&configs)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS])
{
    // A build asks it for every radio's band.
    CReadHold::Answers* held = CReadHold::Held();
    // With an error already pending the hold is neither used nor filled, and the plain read
    // reports the error.
    if (held == nullptr || !facade::NoErrorPending())
        return ReadSectorConfigs(configs);
    if (held->sectorConfigs)
    {
        std::copy_n(&(*held->sectorConfigs)[0][0], CReadHold::kSectorGridEntries, &configs[0][0]);
        return srOK;
    }
    const ServiceResult result = ReadSectorConfigs(configs);
    // Only a good answer is kept; after a failure the next call reads again.
    if (result == srOK && facade::NoErrorPending())
    {
        held->sectorConfigs.emplace();
        std::copy_n(&configs[0][0], CReadHold::kSectorGridEntries, &(*held->sectorConfigs)[0][0]);
    }
    return result;
}

// Counts the non-zero codes of each sector, and the sectors that have at least one. Counts of {2,
// 0, 1} give sectors = 2, so this is a number of used sectors and not the highest one in use.
ServiceResult CApp::getAntennaSectors(int (&systems)[MAX_NO_OF_ANTENNA_SECTORS], int& sectors,
                                      const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS])
{
    VELK_TRACE_FUNCTION("CApp::getAntennaSectors()");
    sectors = 0;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        systems[s] = static_cast<int>(
            std::count_if(std::begin(grid[s]), std::end(grid[s]), [](int code) { return code != 0; }));
        if (systems[s] > 0)
            ++sectors;
    }
    VELK_RETURN(srOK);
}

// Returns the zero-based sector of an RE, -1 when it is found nowhere and -2 without a config.
// From "55:0" on the sector-RE pairs are asked first; if they cannot be read or do not name the
// RE, the entries of the ConfigParams are searched as on older revisions.
int CApp::GetSector(ConfigParams* config, int reNumber, int shared)
{
    VELK_TRACE_FUNCTION("CApp::GetSector()");
    if (!VELK_REQUIRE(config != NULL))
        VELK_ERROR_RETURN(-2);
    if (GetStructRev() >= oms_kolm_struct_rev_55_0)
    {
        Kolm_Sector_ReRelation relation;
        if (GetSector_ReRelation(relation) == srOK)
        {
            const int pairs =
                std::min<int>(relation.noOfEntries, static_cast<int>(std::size(relation.entries)));
            for (int i = 0; i < pairs; ++i)
            {
                const Kolm_Sector_ReRelationEntry& pair = relation.entries[i];
                // A pair beyond the sixth sector names no sector of the record.
                if (static_cast<int>(pair.reInstance) != reNumber ||
                    pair.sectorIndex >= MAX_NO_OF_ANTENNA_SECTORS)
                    continue;
                const int sector = static_cast<int>(pair.sectorIndex);
                // The second sector of a shared radio counts one further.
                const int mark = config->antennaSector[sector].antennaSystem[0].re[0].sharedRusType;
                // A mark of -1 never moves the sector on, 0 does so only when the caller passes a
                // shared value, and any other mark always does. For a pair naming sector 1 with
                // mark 0, shared = -1 gives 1 and shared = 3 gives 2.
                const bool second = mark != -1 && (mark != 0 || shared != -1);
                VELK_RETURN(second ? sector + 1 : sector);
            }
        }
    }
    const int sectors = std::clamp(config->noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
    for (int s = 0; s < sectors; ++s)
    {
        // A sector without antenna systems has no RE entries in use.
        if (config->antennaSector[s].noOfAntennaSystems < 1)
            continue;
        const int entries = std::clamp(config->antennaSector[s].antennaSystem[0].maxNoOfRE, 0, MAX_NO_OF_RE);
        for (int e = 0; e < entries; ++e)
            if (GetREInstance(config, s, 0, e) == reNumber)
                VELK_RETURN(s);
    }
    VELK_RETURN(-1);
}

// Reads the unit type and the sector grid, takes the instance IDs from the sector-RE pairs if
// there are any, and numbers the entries itself if not. An error pending after any of these reads
// ends in the log line and srError. Before "55:0" the answer is srNotForStructRev, by which time
// the number of sectors is already set.
ServiceResult CApp::restoreREInstanceIDtoConfigParams(ConfigParams* config, char* hasRelation)
{
    VELK_TRACE_FUNCTION("CApp::restoreREInstanceIDtoConfigParams()");
    if (!VELK_REQUIRE(config != NULL) || !VELK_REQUIRE(hasRelation != NULL))
        VELK_ERROR_RETURN(srError);
    BYTE mainUnitType = 0;
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS];
    std::fill(&grid[0][0], &grid[0][0] + MAX_NO_OF_ANTENNA_SECTORS * MAX_NO_OF_ANTENNA_SYSTEMS, -1);
    bool read = false;
    GetRU_Type(ftDX, 0, mainUnitType, CString());
    if (facade::NoErrorPending() && GetSectorConfigs(grid) == srOK)
        read = true;
    if (read)
    {
        int systems[MAX_NO_OF_ANTENNA_SECTORS] = {};
        // Counted before the marked sector is moved, so the counts describe the grid as it was
        // read, while the numbering below works on the moved one.
        getAntennaSectors(systems, config->noOfAntennaSectors, grid);
        facade::MoveMarkedSector(grid);
        const StructRev revision = GetStructRev();
        if (!facade::NoErrorPending())
            read = false;
        else if (revision < oms_kolm_struct_rev_55_0)
            VELK_RETURN(srNotForStructRev);
        else
        {
            Kolm_Sector_ReRelation relation;
            const ServiceResult result = GetSector_ReRelation(relation);
            if (!facade::NoErrorPending())
                read = false;
            else
            {
                // A result other than srOK without a pending error is not a failure here: the
                // entries are then numbered without pairs.
                if (result == srOK)
                {
                    restoreReInstanceFromReRelation(*config, relation);
                    // The flag is only ever raised here, never cleared. The caller must set it to
                    // 0 beforehand, or the numbering below writes no IDs.
                    if (relation.noOfEntries >= 1)
                        *hasRelation = 1;
                }
                facade::NumberReEntries(*config, grid, systems, mainUnitType, *hasRelation != 0);
            }
        }
    }
    if (!read)
    {
        WriteLog(TRACED, VELK_SOURCE_FILE, __LINE__,
                 "CApp::restoreREInstanceIDtoConfigParams() return with error");
        VELK_RETURN(srError);
    }
    VELK_RETURN(srOK);
}

ServiceResult CApp::restoreReInstanceFromReRelation(ConfigParams& config,
                                                    const Kolm_Sector_ReRelation& relation)
{
    VELK_TRACE_FUNCTION("CApp::restoreReInstanceFromReRelation()");
    SectorReList list;
    restoreSectorConfig(relation, list);
    restoreReInstance(config, list);
    VELK_RETURN(srOK);
}

// Groups the pairs by sector and keeps their order within each one. The pairs (sector 1, RE 4),
// (0, 2), (1, 5) give sector 0 {2}, sector 1 {4, 5} and noOfSectors = 2. It appends, so the list
// has to come in empty.
ServiceResult CApp::restoreSectorConfig(const Kolm_Sector_ReRelation& relation, SectorReList& list)
{
    VELK_TRACE_FUNCTION("CApp::restoreSectorConfig()");
    const int pairs = std::min<int>(relation.noOfEntries, static_cast<int>(std::size(relation.entries)));
    for (int i = 0; i < pairs; ++i)
    {
        const Kolm_Sector_ReRelationEntry& pair = relation.entries[i];
        if (pair.sectorIndex >= MAX_NO_OF_ANTENNA_SECTORS)
        {
            VELK_TRACE_MSG("A sector-RE pair names a sector beyond the sixth: skipped");
            continue;
        }
        const int sector = static_cast<int>(pair.sectorIndex);
        if (list.noOfRE[sector] >= MAX_NO_OF_RE)
        {
            VELK_TRACE_MSG("A sector-RE pair names a seventh RE of its sector: skipped");
            continue;
        }
        list.re[sector][list.noOfRE[sector]++] = static_cast<int>(pair.reInstance);
        // The pairs need not come in sector order: the highest sector counts.
        list.noOfSectors = std::max(list.noOfSectors, sector + 1);
    }
    VELK_RETURN(srOK);
}

// Writes the list into the first antenna system of each sector and leaves the entries beyond a
// sector's count alone.
ServiceResult CApp::restoreReInstance(ConfigParams& config, const SectorReList& list)
{
    VELK_TRACE_FUNCTION("CApp::restoreReInstance()");
    // Kept across all sectors, because a shared RE shows up again in a later one.
    std::vector<int> seen;
    const int sectors = std::clamp(list.noOfSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
    for (int s = 0; s < sectors; ++s)
    {
        AntennaSystemParams& system = config.antennaSector[s].antennaSystem[0];
        const int entries = std::clamp(list.noOfRE[s], 0, MAX_NO_OF_RE);
        for (int j = 0; j < entries; ++j)
        {
            const int re = list.re[s][j];
            const bool shared = std::find(seen.begin(), seen.end(), re) != seen.end();
            system.re[j].instanceID = re;
            // The first appearance of an RE has no parent; each later one names the RE itself.
            // Sectors {3, 4} and {4, 5} give the parents -1, -1 and 4, -1.
            system.re[j].parentID = shared ? re : -1;
            seen.push_back(re);
        }
    }
    VELK_RETURN(srOK);
}
