// The post-creation steps for radio equipment on CPRI links: the cables the links need, the MCTRs'
// radio relation, the link modes, the radio names, the sector relation and the rings; and the antenna
// supervision defaults.
#include "config_obj.h"

#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_units.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"

#include <algorithm>
#include <iterator>

namespace
{

// Takes the unit out of the list, when it is there.
void Remove(CArray<FuncId, FuncId>& list, const FuncId& unit)
{
    // Walks from the end because RemoveAt shifts the later elements down; a forward walk would
    // skip the element after each removal. It does not stop at the first match, so duplicates of
    // the unit go too.
    for (INT_PTR n = list.GetSize() - 1; n >= 0; --n)
        if (list[n] == unit)
            list.RemoveAt(n);
}

int Sectors(const ConfigParams& params)
{
    // The clamp keeps the loops over antennaSector inside MAX_NO_OF_ANTENNA_SECTORS whatever the
    // parameters say; a negative count becomes 0, and the loops then do nothing.
    return std::clamp(params.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

} // namespace

// Gives the loop limit for system.re that the steps here share. A count above MAX_NO_OF_RE is cut
// to it and traced, a negative one becomes 0 without a trace. The callers read the limit once into
// a local, so an oversized count is not traced again on each pass of a loop.
int CConfigObj::BoundedREs(const AntennaSystemParams& system)
{
    if (system.maxNoOfRE > MAX_NO_OF_RE)
    {
        CString text;
        text.Format("maxNoOfRE %d bounded to %d", system.maxNoOfRE, MAX_NO_OF_RE);
        VELK_TRACE_MSG(text.GetString());
    }
    return std::clamp(system.maxNoOfRE, 0, MAX_NO_OF_RE);
}

// Derives the cables from the CPRI links: each link needs one cable, and its place in the slot
// decides the type. PostCreateIDB calls it either without parameters, working from the links as
// they stand, or after PostCreateREConfiguration has stored new ones, so that order must stay.
bool CConfigObj::PostCreateCPRI_Cables(bool existingIdb)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateCPRI_Cables()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId, FuncId> unusedDug, unusedRus, dugPrepared, rusPrepared;
    if (!ReadFuncs(ftDUG_RUS, unusedDug, dugPrepared) || !ReadFuncs(ftRUS_RUS_CPRI, unusedRus, rusPrepared))
        VELK_FAILURE_RETURN(false);
    ConnectedUnits units;
    if (!ReadCPRI_Links(units))
        VELK_FAILURE_RETURN(false);
    CArray<FuncId, FuncId> dugExpected, rusExpected;
    BYTE dugCables = 0;
    BYTE rusCables = 0;
    // The first link of a slot takes a DUG to RUS cable, the further ones RUS to RUS cables, and
    // both kinds are numbered on across the slots. Two slots with 2 and 1 links expect ftDUG_RUS 0
    // and 1 and ftRUS_RUS_CPRI 0.
    for (BYTE s = 0; s < units.noOfSlots; ++s)
        for (BYTE k = 0; k < units.slots[s].noOfEntries; ++k)
        {
            const FuncId cable =
                k == 0 ? FuncId{ftDUG_RUS, dugCables++} : FuncId{ftRUS_RUS_CPRI, rusCables++};
            (k == 0 ? dugExpected : rusExpected).Add(cable);
            // What stays in the prepared lists after the loops is the cables no link asks for, so
            // an expected cable never stands in both lists handed to SetHeldFuncs.
            Remove(k == 0 ? dugPrepared : rusPrepared, cable);
        }
    if (!SetHeldFuncs(dugExpected, dugPrepared) || !SetHeldFuncs(rusExpected, rusPrepared))
        VELK_FAILURE_RETURN(false);
    if (existingIdb)
        m_pApp->Set_IsChanged(false);
    VELK_RETURN(true);
}

// Turns the port code of each MCTR into a pair of radio number and place within that radio. The
// radio number is not read from the data but counted along the entries, so the result depends on
// the MCTRs of one radio standing next to each other, the one on port A first.
bool CConfigObj::PostCreateMCTRReMCPARelation()
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateMCTRReMCPARelation()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    Kolm_MCTR_Infor information;
    if (m_pApp->GetMCTR_Infor(information) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    Kolm_MCTR_ReMCPARelation relation;
    relation.number = information.number;
    // Both words at -1 mark an MCTR without a relation. PostCreateRE_Functions compares reInstance
    // with instances from 0 up, so such an entry matches no radio there.
    for (Kolm_MCTR_ReMCPAEntry& entry : relation.entry)
        entry = {DWORD(-1), DWORD(-1)};
    // The MCTR's radio information is its dependent-unit entries: way id, item id, data length, then
    // the port codes. The first entry's port word names, high byte first, the radio's port that the
    // MCTR sits on: A (200) is the first MCTR of a radio, B, C and D (201, 212, 213) the second to
    // fourth of the same radio.
    int re = 0;
    const DWORD count = std::min<DWORD>(information.number, DWORD(std::size(information.entry)));
    // The loop raises re for each MCTR and the body takes it back for the second to fourth of a
    // radio. Ports 200, 201, 200 give the pairs (0, 1), (0, 2) and (1, 1).
    for (DWORD n = 0; n < count; ++n, ++re)
    {
        const BYTE* const data = information.entry[n].data;
        // The length is two bytes, high byte first: 1 and 4 give 260. With length 0 there is no
        // port code to read, so port becomes 0 and matches none of the codes.
        const int length = (data[3] << 8) | data[4];
        const BYTE port = length > 0 ? data[5] : 0;
        const int mcpa = port == 200 ? 1 : port == 201 ? 2 : port == 212 ? 3 : port == 213 ? 4 : 0;
        // An unrecognised port leaves the entry at -1, but the loop still raises re, so this MCTR
        // uses up a radio number.
        if (mcpa == 0)
            continue;
        if (mcpa > 1)
            --re;
        relation.entry[n] = {DWORD(re), DWORD(mcpa)};
    }
    const ServiceResult sr = m_pApp->SetMCTR_ReMCPARelation(relation);
    // A raised error leaves by the failure path; a plain result other than srOK only makes the
    // return value false. PostCreateIDB does not look at that value and goes on with its next
    // step, whereas a raised error ends the post-creation.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

bool CConfigObj::PostCreateCPRI_LinkConfiguration()
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateCPRI_LinkConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CPRI_LinkArray links;
    if (m_pApp->GetCPRILinkConfiguration(links) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // The links are read, changed in this one field and written back whole, so their other fields
    // keep the values they were read with.
    for (INT_PTR n = 0; n < links.GetSize(); ++n)
        links[n].interfacePortType = 1;
    const ServiceResult sr = m_pApp->SetCPRILinkConfiguration(links);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

// Gives each radio in the parameters the unit name of its RE type. The first call that fails ends
// the step, and the names set before it are not taken back.
bool CConfigObj::PostCreateRU_Names(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateRU_Names()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const CString name = RE_TypeUnitName(system.re[r].reType);
            // The RU is addressed by the low byte of the instance id, so an id of 259 would
            // address RU 3.
            if (m_pApp->SetRU_Name(ftRUS, system.re[r].instanceID & 0xFF, name) != srOK ||
                !facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

// Writes one pair of sector and radio instance per RE entry, in sector order. Sector 0 with radios
// 0 and 1 and sector 1 with radio 2 give (0, 0), (0, 1) and (1, 2); the entries after them stay at
// -1.
bool CConfigObj::PostCreateSectorReRelation(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateSectorReRelation()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    Kolm_Sector_ReRelation relation;
    for (Kolm_Sector_ReRelationEntry& entry : relation.entries)
        entry = {DWORD(-1), DWORD(-1)};
    DWORD n = 0;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        // A full record ends the filling without an error, and noOfEntries then tells how many
        // pairs were taken.
        for (int r = 0, res = BoundedREs(system); r < res && n < DWORD(std::size(relation.entries)); ++r)
            relation.entries[n++] = {DWORD(s), DWORD(system.re[r].instanceID)};
    }
    relation.noOfEntries = n;
    const ServiceResult sr = m_pApp->SetSector_ReRelation(relation);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

// Writes a row for each radio with termRE 1, pairing an active with a redundant DUG port. The DBB
// type chooses the port lists, and p is the ring position in them, counted through all sectors.
bool CConfigObj::PostCreateMFRing(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateMFRing()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    static const BYTE kOne[2][1] = {{206}, {207}};
    static const BYTE kTwo[2][2] = {{206, 207}, {208, 209}};
    static const BYTE kThree[2][3] = {{206, 207, 208}, {209, 210, 211}};
    const BYTE* a = nullptr;
    const BYTE* b = nullptr;
    // For any other DBB type ports stays 0 and both lists stay null. The check of p against ports
    // below then turns every radio away before a list is read.
    int ports = 0;
    const int dbb = params.dbb;
    if (dbb == 13 || dbb == 23 || dbb == 34)
        a = kOne[0], b = kOne[1], ports = 1;
    else if (dbb == 14 || dbb == 24 || dbb == 25 || dbb == 35 || dbb == 36)
        a = kTwo[0], b = kTwo[1], ports = 2;
    else if (dbb == 15 || dbb == 1)
        a = kThree[0], b = kThree[1], ports = 3;
    MFRing ring;
    int p = 0;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            if (re.termRE != 1)
                continue;
            // A ring row never runs past the port lists or the record.
            if (p >= ports || ring.number >= DWORD(std::size(ring.entry)))
            {
                CString text;
                text.Format("ring row %d beyond the DBB type's %d ring ports", p, ports);
                VELK_TRACE_MSG(text.GetString());
                ++p;
                continue;
            }
            MFRingEntry& row = ring.entry[ring.number++];
            // The radio's rePort decides which side is active. With two ring ports, position 0 and
            // rePort 0 give 206 active and 208 redundant; position 1 and rePort 1 give 209 active
            // and 207 redundant.
            row.activePath = re.rePort != 0 ? b[p] : a[p];
            row.redundantPath = re.rePort != 0 ? a[p] : b[p];
            row.funcType = BYTE(ftRUS);
            row.instance = DWORD(re.instanceID);
            ++p;
        }
        // A sector with ring 0 also uses up a position: when sector 0 is such a sector without a
        // termRE radio, the first row of sector 1 takes the second port pair.
        if (system.ring == 0)
            ++p;
    }
    const ServiceResult sr = m_pApp->SetMFRing(ring);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

namespace
{

// The link class of a DBB type: 1 to 3 rings, 4 to 7 cascades, 0 none.
int LinkClass(int dbb)
{
    switch (dbb)
    {
    case 13:
    case 23:
    case 34:
        return 1;
    case 14:
    case 24:
    case 25:
    case 35:
    case 36:
        return 2;
    case 15:
        return 3;
    case 9:
    case 20:
    case 31:
        return 4;
    case 10:
    case 21:
    case 32:
        return 5;
    case 11:
    case 22:
    case 33:
        return 6;
    case 12:
        return 7;
    default:
        return 0;
    }
}

// The number of link entries by class, sectors (1 to 6) and, for the rings, the ring mapping.
int EntryCount(int linkClass, int sectors, int rings)
{
    // The sector count indexes counts below, so it has to lie in 1 to 6; anything else has no
    // entries.
    if (sectors < 1 || sectors > 6)
        return 0;
    struct Row
    {
        int linkClass;
        int rings;
        int counts[6];
    };
    // A rings value of -1 fits any ring mapping, which the cascade classes use. Class 2 with one
    // ring and 4 sectors gives 4, class 5 with 4 sectors gives 2. A combination without a row,
    // such as class 1 with two rings, gives 0.
    static const Row kRows[] = {
        {1, 0, {3, 3, 3, 3, 0, 0}},  {1, 1, {2, 2, 2, 2, 2, 2}},  {2, 1, {2, 2, 2, 4, 4, 4}},
        {2, 2, {0, 4, 4, 4, 4, 4}},  {3, 1, {2, 2, 0, 0, 0, 0}},  {3, 2, {0, 4, 4, 4, 0, 0}},
        {3, 3, {0, 0, 6, 6, 6, 6}},  {4, -1, {1, 1, 1, 1, 1, 1}}, {5, -1, {1, 1, 1, 2, 2, 2}},
        {6, -1, {1, 1, 2, 2, 3, 3}}, {7, -1, {1, 2, 3, 3, 3, 3}},
    };
    for (const Row& row : kRows)
        if (row.linkClass == linkClass && (row.rings == -1 || row.rings == rings))
            return row.counts[sectors - 1];
    return 0;
}

// Adds a link to an entry; an entry holds six at most, a seventh is logged and left out.
void AddLink(ConnectedUnitsSlot& slot, BYTE out, BYTE in, BYTE instance)
{
    if (slot.noOfEntries >= BYTE(std::size(slot.entries)))
    {
        VELK_TRACE_MSG("a CPRI link entry holds six links: the link is left out");
        return;
    }
    // The order is out port, in port, unit type and radio instance. The order of the calls matters
    // as well, since PostCreateCPRI_Cables treats the first link of a slot as the one that needs a
    // DUG cable.
    slot.entries[slot.noOfEntries++] = {out, in, BYTE(ftRUS), instance};
}

} // namespace

// Rebuilds the whole link record from the parameters in one of three ways: cascade classes fill
// their entries from a port table, ring classes only set the entry count, and the DBB types
// without a class get entries sector by sector from their port list. Nothing that units held
// before is kept.
void CConfigObj::UpdateConnectedUnits(const ConfigParams& params, ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CConfigObj::UpdateConnectedUnits()");
    units = ConnectedUnits();
    const int linkClass = LinkClass(params.dbb);
    const int sectors = Sectors(params);
    BYTE ringMapping[6] = {};
    // The ring mapping is asked for in the ring classes only; the others pass 0, which the -1 rows
    // of EntryCount accept.
    const int rings = linkClass >= 1 && linkClass <= 3 ? GetRE_RingMapping(&params, ringMapping) : 0;
    const int count = std::min(EntryCount(linkClass, sectors, rings), int(std::size(units.slots)));
    if (linkClass >= 4)
    {
        BYTE cascade[6][6] = {};
        GetPortCascConfig(params.dbb, cascade);
        units.noOfSlots = BYTE(count);
        for (int e = 0; e < count; ++e)
            for (int s = 0; s < sectors; ++s)
            {
                // A zero in the table means that entry e does not serve sector s. Otherwise the
                // sector's first radio hangs on the port from the table, and each further one
                // links port 207 of the chain to its own 206.
                if (cascade[e][s] == 0)
                    continue;
                const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
                for (int j = 0, res = BoundedREs(system); j < res; ++j)
                    AddLink(units.slots[e], j == 0 ? cascade[e][s] : BYTE(207), 206,
                            GetREInstance(&params, s, 0, j));
            }
        VELK_RETURN();
    }
    if (linkClass >= 1)
    {
        // The DUG ports of the ring positions are not known for these classes: the entries are
        // counted, their links are not made.
        units.noOfSlots = BYTE(count);
        CString text;
        text.Format(
            "DBB type %d links its radios in rings: %d DUG link entries without links, the DUG port of "
            "each ring position is not known",
            params.dbb, count);
        VELK_TRACE_MSG(text.GetString());
        VELK_RETURN();
    }
    BYTE ports[6][4] = {};
    GetPortConfig(params.dbb, ports);
    // Reserves the next entry and counts it at once, so an entry that gets no link still holds its
    // place. Null means the record is full, and a caller that adds links must test for it.
    auto open = [&units]() -> ConnectedUnitsSlot*
    {
        if (units.noOfSlots >= BYTE(std::size(units.slots)))
        {
            VELK_TRACE_MSG("the main unit holds six CPRI link entries: the entry is left out");
            return nullptr;
        }
        return &units.slots[units.noOfSlots++];
    };
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        const int entries = BoundedREs(system);
        if (entries == 0)
            continue;
        // A sector whose first radio is shared or has a parent gets an empty entry: the later
        // sectors keep their positions, and no link is made for this one.
        if (system.re[0].sharedRusType == 1 || system.re[0].parentID >= 0)
        {
            open();
            continue;
        }
        const bool ring = system.ring == 1;
        // The port table holds four ports per sector, hence the second limit on j.
        for (int j = 0; j < entries && j < 4; ++j)
        {
            const REParams& re = system.re[j];
            // A second radio that continues the first is cascaded behind it.
            if (j > 0 && system.re[j - 1].sharedRusType == 0)
                continue;
            if (ports[s][j] == 0)
                continue;
            // Outside a ring the radio's rePort picks the in port: 0 gives 206, 1 gives 207, and
            // the clamp pulls other values to the nearer of the two. In a ring the first entry
            // comes in on 206 whatever rePort says, as 207 is used by the second entry.
            const BYTE in = ring ? BYTE(206) : BYTE(206 + std::clamp(re.rePort, 0, 1));
            ConnectedUnitsSlot* first = open();
            if (first == nullptr)
                break;
            AddLink(*first, ports[s][j], in, BYTE(re.instanceID));
            const bool cascaded = j + 1 < entries && re.sharedRusType == 0;
            if (cascaded)
                AddLink(*first, 207, 206, BYTE(system.re[j + 1].instanceID));
            // A ring is fed from two DUG ports, so it takes a second entry for the same radios
            // with 206 and 207 swapped. Two cascaded radios 0 and 1 give (port 0, 206) and (207,
            // 206) in the first entry, (port 1, 207) and (206, 207) in the second.
            if (ring && ports[s][1] != 0)
            {
                ConnectedUnitsSlot* second = open();
                if (second == nullptr)
                    break;
                AddLink(*second, ports[s][1], 207, BYTE(re.instanceID));
                if (cascaded)
                    AddLink(*second, 206, 207, BYTE(system.re[j + 1].instanceID));
            }
        }
    }
    VELK_RETURN();
}

// Computes the MCTR capabilities, the connected units and the configuration id from the parameters
// and stores them together at the end, so a failed read leaves all three as they were.
bool CConfigObj::PostCreateREConfiguration(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateREConfiguration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ConfigParams* const config = &params;
    if (!VELK_CHECK(config->noOfCabinets > 0))
        VELK_ERROR_RETURN(false);
    ConnectedUnits units;
    ConfigId_28_0_type configId;
    if (!ReadCPRI_Links(units) || m_pApp->GetKolm_ConfigId_28_0(configId) != srOK ||
        !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    configId.dbbKind = DWORD(params.dbb);
    // Starts the record over, so the links read above do not carry into the result. It works from
    // params.dbb and is not touched by the renumbering of dbbKind further down.
    UpdateConnectedUnits(params, units);
    // The capability word of each MCTR, radio by radio.
    Kolm_MCTR_Capabilities capabilities;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            const REParams& re = system.re[r];
            const int mctrs = std::clamp(re.noOfTXInRE, 0, 4);
            for (int j = 0; j < mctrs && capabilities.number < DWORD(std::size(capabilities.capability)); ++j)
            {
                // A shared RE of type 16 continues with its third and fourth MCTR.
                const int at = re.reType == 16 && re.sharedRusType == 1 ? j + 2 : j;
                if (at > 3)
                    break;
                const int mode = re.mixedModeInMCTR[at];
                DWORD word = 0;
                if (mode == 2 && re.termRE == 1)
                    word = 0x3;
                else if (mode == 1)
                    word = 0x1;
                else if (mode == 2)
                    word = 0x2;
                // A word is added for an unknown mode too, as 0, because the position in the list
                // is what ties a word to its MCTR.
                capabilities.capability[capabilities.number++] = word;
            }
        }
    }
    // The sectors' RBB names as their ids give them.
    const DWORD named = std::min<DWORD>(configId.noOfSectors, DWORD(std::size(configId.sector)));
    // The loop stays within the sectors the id declares, the size of its array and the sectors of
    // the parameters. Only the first RBB name is replaced, and only where the sector already has
    // one.
    for (DWORD s = 0; s < named && int(s) < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        RBB_Id id;
        id.first = system.rbbTX;
        id.second = system.rbbRX;
        id.third = system.rbbCPRI;
        id.letter = system.rbbVariation;
        if (configId.sector[s].noOfRBBs > 0)
        {
            configId.sector[s].rbb[0] = id.Format();
            configId.sector[s].rbb[0].MakeUpper();
        }
    }
    // The station knows the DBB types 6 and 7 as 1 and 2.
    if (configId.dbbKind == 6)
        configId.dbbKind = 1;
    else if (configId.dbbKind == 7)
        configId.dbbKind = 2;
    // The three stores run in this order and the first failure skips the rest; those already done
    // are not undone here.
    if (m_pApp->SetMCTR_Capabilities(capabilities) != srOK || !facade::NoErrorPending() ||
        m_pApp->Kolm_SetConnectedUnits(ftREC, 0, units) != srOK || !facade::NoErrorPending() ||
        m_pApp->SetKolm_Config_id_28_0(configId) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// Fills in a default path imbalance limit for sectors with receive diversity 1 or 2. Only an entry
// still at 255 is changed, so a value set earlier survives a repeated run.
bool CConfigObj::PostCreateAntennaSuperVision(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateAntennaSuperVision()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const ConfigParams* const config = &params;
    if (!VELK_CHECK(config->noOfCabinets > 0))
        VELK_ERROR_RETURN(false);
    for (int s = 0; s < Sectors(params); ++s)
    {
        // Sectors beyond the third share the third entry's list.
        const BYTE a = BYTE(s <= 2 ? s : 2);
        const BYTE b = BYTE(s <= 2 ? 0 : s - 2);
        Kolm_AntennaSupervisionEntry entry;
        if (m_pApp->GetAntennaSupervisionInfo(a, b, &entry) != srOK || !facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        const int diversity = params.antennaSector[s].antennaSystem[0].rxDiversity;
        if ((diversity == 1 || diversity == 2) && entry.pathImbalanceClass2 == 255)
        {
            entry.pathImbalanceClass2 = 60;
            if (m_pApp->SetAntennaSupervisionInfo(a, b, &entry) != srOK || !facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

bool CConfigObj::PostCreateREG_Configuration(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateREG_Configuration()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // One group per sector of integrated-antenna radios: the radio and its antenna, a radio of four
    // MCTRs each MCTR with its antenna; the RX cables between the halves of a dual radio and the ring's
    // CPRI cable. Antennas, MCTRs and cables are numbered on through the sectors.
    REG_ConfigurationType reg;
    // These counters live outside the sector loop because the numbers run on through the groups;
    // resetting one per sector would give the same unit number to two groups.
    int antenna = 0;
    int mctr = 0;
    int rxCable = 0;
    int ringCable = 0;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        const int entries = BoundedREs(system);
        if (entries == 0)
            continue;
        const REParams& re = system.re[0];
        const int mctrs = MCTRsOfRE(re);
        // Radios outside types 6 to 8 make no group, but their MCTRs still count, otherwise the
        // MCTR numbers of a later type 8 radio would start too low.
        if (re.reType < 6 || re.reType > 8)
        {
            for (int r = 0; r < entries; ++r)
                mctr += MCTRsOfRE(system.re[r]);
            continue;
        }
        if (reg.noOfGroups >= DWORD(std::size(reg.groups)))
            break;
        REG_ConfigurationGroup& group = reg.groups[reg.noOfGroups++];
        // Units beyond the group's capacity are dropped without a trace, while the counters in the
        // calls still move on.
        auto add = [&group](int funcType, int instance)
        {
            if (group.noOfUnits < DWORD(std::size(group.units)))
                group.units[group.noOfUnits++] = FuncId{FuncType(funcType), BYTE(instance)};
        };
        add(int(ftRUS), re.instanceID & 0xFF);
        // With 4 MCTRs and both counters at 0, a type 8 radio adds MCTR 0 with antenna 0 up to
        // MCTR 3 with antenna 3. The other two types add a single antenna.
        if (re.reType == 8)
            for (int j = 0; j < mctrs; ++j)
            {
                add(153, mctr + j);
                add(47, antenna++);
            }
        else
            add(47, antenna++);
        if (re.reType == 6)
        {
            // Both RX cables of the pair carry the same number, so the counter is raised only with
            // the second.
            add(154, rxCable);
            add(155, rxCable++);
        }
        if (re.termRE == 1)
            add(int(ftRUS_RUS_CPRI), ringCable++);
        // Moves on by the MCTRs of every entry in the sector, not just the first radio's. It has
        // to come after the units above, which number from the sector's first MCTR.
        for (int r = 0; r < entries; ++r)
            mctr += MCTRsOfRE(system.re[r]);
    }
    const ServiceResult sr = m_pApp->SetKolm_REG_Configuration(reg);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}

// Gives the radio instance of the entry after the given one. With sharedRusType 0, 1, 1 and a
// start at 0, the entries have the instances 0, 0 and 1, and the next sector begins at 2. An index
// outside the parameters or the arrays raises an error and returns -1.
int CConfigObj::NextREInstance(const ConfigParams& params, int sector, int re, int instance)
{
    VELK_TRACE_FUNCTION("CConfigObj::NextREInstance()");
    const ConfigParams* const config = &params;
    const int _inSectotIndex = sector;
    const int _inREIndexinSector = re;
    if (!VELK_CHECK(_inSectotIndex < config->noOfAntennaSectors) || sector < 0 ||
        sector >= MAX_NO_OF_ANTENNA_SECTORS)
        VELK_ERROR_RETURN(-1);
    const AntennaSystemParams& antennasystem = config->antennaSector[sector].antennaSystem[0];
    if (!VELK_CHECK(_inREIndexinSector < antennasystem.maxNoOfRE) || re < 0 || re >= MAX_NO_OF_RE)
        VELK_ERROR_RETURN(-1);
    // An entry that continues on the next one is the same radio.
    VELK_RETURN(antennasystem.re[re].sharedRusType == 0 ? instance : instance + 1);
}

// Collects the units that the radios of ring sectors need and hands them over in one call, with
// the prepared RUS units that are not among them. It reads the relation that
// PostCreateMCTRReMCPARelation writes, which PostCreateIDB runs earlier from revision 32.0 on.
bool CConfigObj::PostCreateRE_Functions(const ConfigParams& params)
{
    VELK_TRACE_FUNCTION("CConfigObj::PostCreateRE_Functions()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId, FuncId> unusedRE, preparedRE;
    if (!ReadFuncs(ftRUS, unusedRE, preparedRE))
        VELK_FAILURE_RETURN(false);
    Kolm_MCTR_ReMCPARelation relation;
    if (m_pApp->GetMCTR_ReMCPARelation(relation) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    const DWORD related = std::min<DWORD>(relation.number, DWORD(std::size(relation.entry)));
    CArray<FuncId, FuncId> expected;
    // Keeps the list free of duplicates: two entries of one radio share an instance, and several
    // MCTRs may depend on the same unit.
    auto expect = [&expected](const FuncId& unit)
    {
        for (INT_PTR n = 0; n < expected.GetSize(); ++n)
            if (expected[n] == unit)
                return;
        expected.Add(unit);
    };
    int instance = 0;
    for (int s = 0; s < Sectors(params); ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (int r = 0, res = BoundedREs(system); r < res; ++r)
        {
            if (system.ring == 1)
            {
                const FuncId re{ftRUS, BYTE(instance)};
                expect(re);
                expect(FuncId{ftRXD, BYTE(instance)});
                Remove(preparedRE, re);
                // The index in the relation is the MCTR's own number, so a match on the radio
                // instance names the MCTR directly. The units on its dependency ways 1 to 7 are
                // expected along with it.
                for (DWORD m = 0; m < related; ++m)
                {
                    if (relation.entry[m].reInstance != DWORD(instance))
                        continue;
                    expect(FuncId{ftMCTR, BYTE(m)});
                    for (BYTE way = 1; way <= 7; ++way)
                    {
                        CArray<FuncId, FuncId> units;
                        m_pApp->GetDependencyWay(ftMCTR, m, way, units);
                        if (!facade::NoErrorPending())
                            VELK_FAILURE_RETURN(false);
                        for (INT_PTR u = 0; u < units.GetSize(); ++u)
                            expect(units[u]);
                    }
                }
            }
            // Runs for sectors without a ring as well, since the instances are counted through all
            // sectors and a ring sector further on would otherwise start at the wrong radio.
            instance = NextREInstance(params, s, r, instance);
            if (instance < 0)
                VELK_FAILURE_RETURN(false);
        }
    }
    const ServiceResult sr = m_pApp->SetFuncs(expected, preparedRE, 1);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(sr == srOK);
}
