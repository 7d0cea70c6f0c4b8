// The configuration record rebuilt from the IDB in memory: the same record the create-IDB dialogs fill
// when the user chooses a configuration, read back for the reports, the IDB-type check and the dialogs
// that start from the current configuration. Nothing in the IDB changes.
#include "idb_obj.h"

#include "kolm/kolm_exports_units.h"
#include "velk/facade/app.h"
#include "velk/objects/config/idb_utils_operations.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/current_config_fields.h"
#include "velk/objects/idb/data_file.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"

#include "general/basic_config_info.h"
#include "general/general_log.h"
#include "general/one_of.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using current_config::MctrAntennaSystem;
using current_config::ModeOf;
using current_config::ParseRbbId;
using current_config::RbbIdOf;
using current_config::RbbIdText;
using current_config::REType;
using current_config::SectorOfAntennaSystem;
using current_config::TxCountOfRE;

using current_config::kDataPort1;
using current_config::kDataPort2;
constexpr int kFilterResultRoom = CIDB_Obj::kFilterResultRoom;

// The product numbers of the inter-cabinet cables, in the order of their length codes 1, 1, 2 and 3,
// kept in a data file beside the program: they are the maker's product data.
struct CableNumbers
{
    // Set even when reading the file fails, so the default file is tried once and not again for
    // each cable compared.
    bool loaded = false;
    // The position in this list selects the length code, so the order of the file's lines matters.
    std::vector<CString> numbers;
};

CableNumbers& InterCabinetCables()
{
    static CableNumbers cables;
    return cables;
}

// Loads the default file only if nothing was loaded yet; an earlier explicit call of
// LoadInterCabinetCables with another path therefore stays in force.
void LoadDefaultInterCabinetCables()
{
    if (InterCabinetCables().loaded)
        return;
    CIDB_Obj::LoadInterCabinetCables(idb_data::BesideProgram("inter_cabinet_cables.txt"));
}

// The length code of a cable's product number; 0 for none of the four.
int CableLengthCode(const CString& productNumber)
{
    static constexpr int kCodes[] = {1, 1, 2, 3};
    LoadDefaultInterCabinetCables();
    const std::vector<CString>& numbers = InterCabinetCables().numbers;
    // The loop stops at the shorter of the two lists, so a short or unread file simply matches
    // less. A number equal to the third line gives code 2.
    for (std::size_t i = 0; i < numbers.size() && i < std::size(kCodes); ++i)
        if (!numbers[i].IsEmpty() && productNumber == numbers[i])
            return kCodes[i];
    return 0;
}

// One fill of the record: what the two passes share.
class CurrentConfigFill
{
public:
    // Keeps references only, so the four objects must outlive the fill. The members gather state
    // during Run, which is why each fill uses a new object.
    CurrentConfigFill(CIDB_Obj& idb, CApp& app, CObjectManager& manager, ConfigParams& params)
        : m_idb(idb), m_app(app), m_manager(manager), m_params(params)
    {
    }

    // False when a facade call raised (the error left pending) or an index from the IDB was out of
    // bounds (raised here).
    bool Run(bool skipDevices, bool fillTRX)
    {
        m_rev = int(m_idb.GetStructRev());
        if (!Ok())
            return false;
        // A grid that cannot be read without an error being raised ends the fill as a success,
        // with the record left as the caller passed it.
        if (m_app.GetSectorConfigs(m_grid) != srOK || !Ok())
            return Ok();
        // The cabinets come first because they set m_cabinet0, which decides in the later steps
        // whether a count goes to maxNoOfRE or to noOfTRX.
        if (!Cabinets() || !InterCabinetCable())
            return false;
        Sectors();
        // The order carries data: the antenna list serves the first pass, and the station's
        // records serve the second. StationFields needs the cabinet count and type found before.
        if (!Antennas() || !FirstPass() || !StationReads() || !SecondPass(fillTRX) || !StationFields())
            return false;
        // The device step comes last because its filter works on the record that the earlier steps
        // have filled.
        return skipDevices || AntennaSystemDevices();
    }

private:
    static bool Ok() { return facade::NoErrorPending(); }

    bool IsCpriMainUnitCabinet() const { return IsDUGwithCPRI_Kolm(CabinetType(m_cabinet0)); }
    CString Cabinet0Text() const { return g_cabinetTypeConvTableObj.ID_ToText(m_cabinet0, CT_PLAIN_LOOKUP); }

    // Lists the cabinets, translates two of the cabinet types where needed and fills one record
    // entry per cabinet. It also leaves the two forms of the first cabinet's type, translated and
    // as stored, for the later steps.
    bool Cabinets()
    {
        const FuncType type = m_manager.GetNoOfRU(ftCABINET_SUB) > 0 ? ftCABINET_SUB : ftCABINET;
        const int selector = m_app.IsSupportSystemController() ? 3 : 2;
        if (!Ok())
            return false;
        CArray<FuncId, FuncId> cabinets;
        m_app.GetFuncs(type, selector, cabinets, CString());
        if (!Ok())
            return false;
        // With no cabinet listed, the main cabinet's type stands in, so the later rules still have
        // a type to go by.
        const int firstType = cabinets.GetSize() > 0 ? int(m_idb.GetCurrentCabinetType(cabinets[0].instance))
                                                     : int(m_idb.GetCurrentCabinetType(kMainCabinet));
        if (!Ok())
            return false;
        const bool firstIs20 = firstType == 20;
        int replaces20 = -1;
        int replaces26 = -1;
        if (firstIs20)
        {
            // Listed as cabinet sub-units, the cabinets themselves follow; listed as cabinets, they
            // are all there already.
            if (type == ftCABINET_SUB)
            {
                CArray<FuncId, FuncId> more;
                m_app.GetFuncs(ftCABINET, selector, more, CString());
                if (!Ok())
                    return false;
                cabinets.Append(more);
            }
            // Without main unit 0 there is no position to translate from: both replacements stay
            // -1, and that value then goes into the record as the cabinet type.
            if (m_manager.GetRU_Obj(ftDX, 0) != nullptr)
            {
                Position position;
                m_app.GetPosition(ftDX, 0, position);
                if (!Ok())
                    return false;
                replaces20 = int(m_app.TranslateCabinetType(ctGilu_1, position.shelf, position.slot));
                replaces26 = int(m_app.TranslateCabinetType(ctGilu_7, position.shelf, position.slot));
                if (!Ok())
                    return false;
            }
        }
        int count = int(cabinets.GetSize());
        if (count > MAX_NO_OF_CABINETS)
        {
            WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                     ("Current configuration: " + std::to_string(count) +
                      " cabinets in the IDB, the first six are taken")
                         .c_str());
            // The record has room for MAX_NO_OF_CABINETS entries; the cut keeps the loop below
            // inside the array.
            count = MAX_NO_OF_CABINETS;
        }
        m_params.noOfCabinets = count;
        for (int i = 0; i < count; ++i)
        {
            CabinetParams& cabinet = m_params.cabinet[i];
            const int instance = cabinets[i].instance;
            int cabinetType = int(m_idb.GetCurrentCabinetType(instance));
            // These two types are never stored as read. The first takes its replacement, and the
            // second does so only when the first cabinet is of type 20; otherwise it becomes -1.
            if (cabinetType == ctGilu_1)
                cabinetType = replaces20;
            else if (cabinetType == ctGilu_7)
                cabinetType = firstIs20 ? replaces26 : -1;
            cabinet.cabinetType = cabinetType;
            // A cabinet entry the IDB lacks fails the first read: the second would tell it again.
            cabinet.powerSystem = int(m_idb.GetPowerSystem(instance));
            if (!Ok())
                return false;
            cabinet.climateSystem = int(m_idb.GetClimateSystem(instance));
            // The length starts at 0 for each cabinet; InterCabinetCable later sets it on the
            // second cabinet only.
            cabinet.cableLength = 0;
            if (!Ok())
                return false;
            // Rules that use m_cabinet0 see the translated type. For a first cabinet of type 20
            // that is the replacement derived from the main unit's position.
            if (i == 0)
                m_cabinet0 = firstIs20 ? replaces20 : cabinetType;
        }
        if (count == 0)
            m_cabinet0 = firstType;
        // The rules below read the first cabinet's own type, as the IDB holds it.
        m_cabinet0Stored = firstType;
        return true;
    }

    // Finds the length code by comparing the product numbers of the fitted cables with the loaded
    // list. Cables whose number is not in the list are passed over, and with no match the length
    // stays 0.
    bool InterCabinetCable()
    {
        if (m_params.noOfCabinets < 2)
            return true;
        int code = -1;
        for (const FuncType type : {ftHLOUT_HLIN, ftCAB_CAB_HLIO})
        {
            for (const int selector : {3, 2})
            {
                CArray<FuncId, FuncId> cables;
                m_app.GetFuncs(type, selector, cables, CString());
                if (!Ok())
                    return false;
                bool found = false;
                for (int i = 0; i < cables.GetSize() && !found; ++i)
                {
                    CString number, revision, serial, freeText, name;
                    m_app.GetHW_Info(type, cables[i].instance, number, revision, serial, freeText, name);
                    if (!Ok())
                        return false;
                    number.Trim();
                    if (const int length = CableLengthCode(number); length > 0)
                    {
                        code = length;
                        found = true;
                    }
                }
                // The break leaves the selector loop only, so a match under selector 3 spares
                // selector 2, but the second cable type is still searched. With code 2 from the
                // first type and 3 from the second, the result is 3.
                if (found)
                    break;
            }
        }
        if (code > 0)
            m_params.cabinet[1].cableLength = code;
        // Two cabinets of this type whose first grid code has CDU value 2 take length 1, whatever
        // the product numbers gave; the rule must therefore come after the search.
        const CBasicConfig_Info info;
        if (m_params.cabinet[0].cabinetType == ctBolu && m_params.cabinet[1].cabinetType == ctBolu &&
            int(info.GetCDU(BasicConfigType(m_grid[0][0]))) == 2)
            m_params.cabinet[1].cableLength = 1;
        return true;
    }

    // Counts in two ways: a cell with bcNoRadioConfiguration is an antenna system of its sector
    // but does not make the sector count as an antenna sector. A sector holding only that code has
    // one system and adds nothing to noOfAntennaSectors.
    void Sectors()
    {
        int antennaSectors = 0;
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        {
            int systems = 0;
            bool radio = false;
            for (const int code : m_grid[s])
            {
                if (code != 0)
                    ++systems;
                if (code != 0 && code != bcNoRadioConfiguration)
                    radio = true;
            }
            m_params.antennaSector[s].noOfAntennaSystems = systems;
            if (radio)
                ++antennaSectors;
        }
        m_params.noOfAntennaSectors = antennaSectors;
    }

    // Joins the antennas of both selectors into one list. FirstPass takes the first antenna that
    // matches, so those of selector 2 have precedence.
    bool Antennas()
    {
        CArray<FuncId, FuncId> expected;
        m_app.GetFuncs(ftANTENNA, 2, m_antennas, CString());
        m_app.GetFuncs(ftANTENNA, 3, expected, CString());
        m_antennas.Append(expected);
        return Ok();
    }

    // The RX diversity of a code: the 2/4-way configurations take the first transceiver's choice.
    bool RxDiversity(BasicConfigType code, int& diversity)
    {
        diversity = int(CBasicConfig_Info().GetRX_Diversity(code));
        return current_config::ResolveRxDiversity(m_app, diversity);
    }

    // Derives each system's fields from its basic configuration code and adds the type of its
    // antenna. Cells with bcNoRadioConfiguration get just that code and take no number here.
    bool FirstPass()
    {
        const CBasicConfig_Info info;
        // Numbers the radio cells across all sectors, from 0; the antennas are matched to a cell
        // by this number.
        int running = -1;
        int counter = 0;
        // Declared outside the loops on purpose of effect: a system for which no antenna is found
        // takes the type found last. Until a first one is found, activeAntennaType keeps the
        // caller's value.
        bool haveRuType = false;
        BYTE ruType = 0;
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
            for (int g = 0; g < MAX_NO_OF_ANTENNA_SYSTEMS; ++g)
            {
                const int code = m_grid[s][g];
                AntennaSystemParams& system = m_params.antennaSector[s].antennaSystem[g];
                if (code == bcNoRadioConfiguration)
                {
                    system.basicConfig = bcNoRadioConfiguration;
                    continue;
                }
                if (code == 0)
                    continue;
                ++running;
                const BasicConfigType basic = BasicConfigType(code);
                system.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(counter++);
                system.frequency = int(info.GetFrequency(basic));
                system.cduType = int(info.GetCDU(basic));
                system.duplexer = int(info.GetDuplexer(basic));
                system.tma = int(info.GetTMA(basic));
                system.txCombining = int(info.GetTX_Combining(basic, Cabinet0Text()));
                system.rxAntennaSharing = int(info.GetRX_AntSharing(basic));
                if (!RxDiversity(basic, system.rxDiversity))
                    return false;
                system.splitter = int(info.GetSplitter(basic));
                (IsCpriMainUnitCabinet() ? system.maxNoOfRE : system.noOfTRX) = info.GetMaxNrTRX(basic);
                for (int a = 0; a < m_antennas.GetSize(); ++a)
                {
                    int antennaSystem = -1;
                    m_app.GetAntennaSystem(m_antennas[a].instance, antennaSystem);
                    if (!Ok())
                        return false;
                    if (antennaSystem != running)
                        continue;
                    m_app.GetRU_Type(ftANTENNA, m_antennas[a].instance, ruType, CString());
                    if (!Ok())
                        return false;
                    haveRuType = true;
                    break;
                }
                if (haveRuType)
                    system.activeAntennaType = ruType;
            }
        return true;
    }

    // Reads the station records that SecondPass works from, each only when the structure revision
    // and the main unit type have it. A record that is not read keeps its initial state, and the
    // helpers then find no entries in it.
    bool StationReads()
    {
        if (m_rev >= 200)
        {
            char hasRelation = 0;
            m_app.restoreREInstanceIDtoConfigParams(&m_params, &hasRelation);
            if (!Ok())
                return false;
            // When set, RadioEquipment keeps the instance numbers now in the record instead of
            // numbering the radios itself.
            m_instancesRestored = hasRelation == 1;
            // Without the element no name is looked up through it.
            if (m_app.GetSector_ReRelation(m_sectorRelation) != srOK)
                m_sectorRelation.noOfEntries = 0;
            if (!Ok())
                return false;
        }
        // Both records are initialised before the conditions below, since SecondPass reads the
        // capabilities even when the station did not supply them.
        CIDB_Obj::InitMCTRConfig(m_mctrRecord);
        CIDB_Obj::InitKolmMctrCapability(m_capabilities);
        // An IDB without a main unit has no main-unit type to read.
        if (m_idb.ExistsFuncId(FuncId{ftDX, 0}))
            m_app.GetRU_Type(ftDX, 0, m_mainUnitType, CString());
        if (!Ok())
            return false;
        if (m_rev >= 176 && m_mainUnitType == 4)
        {
            m_app.GetKolm_MCTR_Capabilities(m_capabilities);
            if (!Ok())
                return false;
        }
        // The configuration id exists from 28:0 on.
        if (m_rev >= 173)
        {
            m_app.GetKolm_ConfigId_28_0(m_configId);
            if (!Ok())
                return false;
        }
        // The MCTR, chain, relation and ring records are read for main unit type 4 only; for other
        // types the fill is complete at this point.
        if (m_mainUnitType != 4)
            return true;
        m_app.GetKolm_MCTR_Configuration(m_mctrRecord);
        if (!Ok())
            return false;
        // Mode 0 takes the levels from the table's first column, and normalising replaces a level
        // the radio type does not allow by the default level, so the record may show another level
        // than the station stores.
        m_power = CMCTR_PowerConfiguration(m_mctrRecord, 0, true);
        // A DUG without a REC has no radio chains, relations or ring to read.
        const bool holdsRec = m_idb.HoldsREC();
        if (!Ok())
            return false;
        if (!holdsRec)
            return true;
        m_app.Kolm_GetConnectedUnits(ftREC, 0, m_chains);
        if (!Ok())
            return false;
        if (m_rev >= 177)
        {
            m_app.GetMCTR_ReMCPARelation(m_relation);
            if (!Ok())
                return false;
        }
        // The ring needs a revision above 180, the same limit RadioEquipment uses before it calls
        // Ring.
        if (m_rev > 180)
        {
            m_app.GetMFRing(m_ring);
            if (!Ok())
                return false;
        }
        return true;
    }

    // The three counts below are bounded by their arrays, as they come from the station's records
    // and are used directly as loop limits.
    int ChainCount() const { return std::min<int>(m_chains.noOfSlots, int(std::size(m_chains.slots))); }
    static int LinkCount(const ConnectedUnitsSlot& slot)
    {
        return std::min<int>(slot.noOfEntries, int(std::size(slot.entries)));
    }
    int RingCount() const { return std::min<int>(int(m_ring.number), int(std::size(m_ring.entry))); }

    // Goes through the grid again with the station's records at hand and adds the RBB, the MCTRs
    // and the radios of each system. fillTRX decides whether the TRX or radio count comes from the
    // code or is set to -1.
    bool SecondPass(bool fillTRX)
    {
        const CBasicConfig_Info info;
        int running = -1;
        int counter = 0;
        int reNumber = 0;
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        {
            int systems = 0;
            for (const int code : m_grid[s])
                if (code != 0)
                    ++systems;
            m_params.antennaSector[s].noOfAntennaSystems = systems;
            for (int g = 0; g < MAX_NO_OF_ANTENNA_SYSTEMS; ++g)
            {
                const int code = m_grid[s][g];
                if (code == 0)
                    continue;
                // Advanced for each cell in use, before the antenna check, because
                // SectorOfAntennaSystem counts in the same way. If the second of three cells has
                // no antennas, the third still has number 2, while the IDs taken from counter go
                // on without a gap.
                ++running;
                const BasicConfigType basic = BasicConfigType(code);
                if (info.GetMaxNrAntennas(basic) <= 0)
                    continue;
                AntennaSystemParams& system = m_params.antennaSector[s].antennaSystem[g];
                system.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(counter++);
                // For main unit type 4 this sets mctrTRX to 0, so it must come before RbbAndMctrs,
                // which adds to it.
                current_config::FillFromCode(system, basic, Cabinet0Text(), m_mainUnitType == 4);
                if (!current_config::ResolveRxDiversity(m_app, system.rxDiversity))
                    return false;
                system.sharedRus = 0;
                // Must run before RadioEquipment, which reads the RBB id and m_rbbName that are
                // set here.
                if (!RbbAndMctrs(system, s, g, running))
                    return false;
                if (fillTRX)
                {
                    (IsCpriMainUnitCabinet() ? system.maxNoOfRE : system.noOfTRX) = info.GetMaxNrTRX(basic);
                    if (m_mainUnitType == 4 && m_rev > 175)
                    {
                        const int mode = s < int(std::size(m_capabilities.capability))
                                             ? ModeOf(m_capabilities.capability[s])
                                             : 0;
                        // The count comes from the code or from what the record held, so it is
                        // bounded at both ends before it indexes the radios.
                        const int entries = std::clamp(system.maxNoOfRE, 0, MAX_NO_OF_RE);
                        for (int n = 0; n < entries; ++n)
                            system.re[n].mixedMode = mode;
                    }
                }
                else
                    (IsCpriMainUnitCabinet() ? system.maxNoOfRE : system.noOfTRX) = -1;
                // Comes after the count was written, because it puts its own bounded count into
                // maxNoOfRE, also when fillTRX is false. reNumber runs on from system to system.
                if (m_mainUnitType == 4 && !RadioEquipment(system, basic, s, reNumber))
                    return false;
            }
        }
        return true;
    }

    // The configuration id's RBB name of sector slot and position, as the two passes place them.
    CString ConfigIdName(int s, int g) const
    {
        int slot = s;
        int position = g;
        // Grid sectors from the fourth on are further positions of the configuration id's third
        // sector: s = 3 is position 1 and s = 4 is position 2. The position g plays no part for
        // them.
        if (s >= 3)
        {
            slot = 2;
            position = s - 2;
        }
        // Sectors and positions beyond the stored counts, or beyond three sectors of four names,
        // give an empty name, which the callers take as no RBB.
        if (slot >= int(std::min<DWORD>(m_configId.noOfSectors, 3)) ||
            position >= int(std::min<DWORD>(m_configId.sector[slot].noOfRBBs, 4)))
            return CString();
        return m_configId.sector[slot].rbb[position];
    }

    // Sets the system's RBB id from the configuration id and collects the MCTRs that transmit on
    // this antenna system. Without a name for the cell no MCTR is added, and mctrTRX stays 0.
    bool RbbAndMctrs(AntennaSystemParams& system, int s, int g, int running)
    {
        // Cleared for each system, so that RadioEquipment cannot convert the name of the system
        // before.
        m_rbbName = CString();
        if (!(m_rev > 172 && m_mainUnitType == 4))
            return true;
        m_rbbName = ConfigIdName(s, g);
        if (m_rbbName.IsEmpty())
            return true;
        // The result is not needed: a text that does not parse leaves the RBB fields as they were.
        ParseRbbId(system, RbbIdText(m_rbbName));
        for (int k = 0; k < CMCTR_PowerConfiguration::kMCTRs; ++k)
        {
            if (!m_power.IsMCTR_Defined(k))
                continue;
            int antennaSystem = -1;
            // An MCTR without a transmitting antenna comes back as -1, which never equals the
            // running number and so is skipped below.
            if (!MctrAntennaSystem(m_idb, m_app, k, antennaSystem))
                return false;
            if (antennaSystem != running || SectorOfAntennaSystem(m_grid, antennaSystem) != s)
                continue;
            current_config::AddMctr(system, m_power, k);
        }
        return true;
    }

    int TrxOfMctr(int k) const { return current_config::TrxOfMctr(m_power, k); }

    // Fills one entry per radio in steps that build on each other: instance, name and type, then
    // default MCTR values, then the related MCTRs, and at last the CPRI port and the ring. An
    // error in any facade read ends the whole fill.
    bool RadioEquipment(AntennaSystemParams& system, BasicConfigType basic, int s, int& reNumber)
    {
        const CBasicConfig_Info info;
        int count = info.GetMaxNrTRX(basic);
        if (count > MAX_NO_OF_RE)
        {
            WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                     ("Current configuration: an RE count of " + std::to_string(count) +
                      " for one antenna system, six are taken")
                         .c_str());
            // reNumber advances with this bounded count, so the radios of the next system follow
            // directly on the ones taken here.
            count = MAX_NO_OF_RE;
        }
        count = std::max(count, 0);
        system.maxNoOfRE = count;
        bool ringConnected = false;
        // Read before the loop, because ParseRbbId inside it can change the system's RBB id; the
        // checks for the dual RBBs thus see the same text for each radio.
        const RBB_Id rbb = RbbIdOf(system);
        const CString rbbText = rbb.Format();
        for (int n = 0; n < count; ++n, ++reNumber)
        {
            REParams& re = system.re[n];
            // Without restored numbers the radios are numbered in grid order through all sectors.
            if (!m_instancesRestored)
                re.instanceID = reNumber;
            const int instance = re.instanceID & 0xFF;
            CString name;
            if (!current_config::RadioName(m_app, m_sectorRelation, instance, s, name))
                return false;
            name.Trim();
            re.reType = REType(name, m_cabinet0Stored);
            // The starting assumption is that the radio's own number is also the index of its
            // MCTR. RelatedMctrs replaces this when the relation lists the radio.
            re.noOfTRXInRE = re.noOfTRXInMCTR[0] = TrxOfMctr(instance);
            re.noOfTRXInMCTR[1] = re.noOfTRXInMCTR[2] = re.noOfTRXInMCTR[3] = 0;
            re.mixedMode = re.mixedModeInMCTR[0] = 0;
            re.rePort = re.termRE = 0;
            re.mixedModeInMCTR[1] = re.mixedModeInMCTR[2] = re.mixedModeInMCTR[3] = 4;
            re.noOfTXInRE = 1;
            // A dual RBB carries half the band on each RE: one pair of MCTRs stays empty.
            int zeroFrom = -1;
            if (m_rev >= 200 && rbbText == "RBB 22 1f")
            {
                // Makes RelatedMctrs count no TRX for the third and fourth MCTR of the radio; the
                // other dual RBB below does the same for the first and second.
                zeroFrom = 2;
                if (count > 1)
                    system.re[1].sharedRusType = 0;
            }
            else if (m_rev >= 200 && rbbText == "RBB 22 1g")
            {
                zeroFrom = 0;
                if (count > 1)
                    system.re[1].sharedRusType = 1;
            }
            if (m_rev == 176)
            {
                // At revision 176 each radio takes the same capability word. Bit 2 prevails: a
                // word of 3 gives mode 2, a word of 1 stays 1.
                re.mixedMode = int(m_capabilities.capability[1]);
                if (CConfigObj::IsMCTRCapabilityBitSet(2, m_capabilities.capability[1]))
                    re.mixedMode = 2;
            }
            else if (m_rev >= 177)
                RelatedMctrs(re, instance, zeroFrom);
            // Must come before Ring, whose port choice replaces this one for a radio found on a
            // ring path. ringConnected holds what the earlier radios of the system found.
            if (!SecondCpriPort(re, instance, system.cascading, count, ringConnected))
                return false;
            re.noOfTXInRE = TxCountOfRE(re.reType);
            if (!m_rbbName.IsEmpty())
            {
                // Each radio converts a fresh copy of the name, so conversions do not build on one
                // another. The system keeps the id from the last radio whose text parsed.
                CString converted = m_rbbName;
                CIDBUtils_Operations::ConvertRBB(
                    converted, g_mixedTypeConvTableObj.ID_ToText(re.mixedMode, CT_PLAIN_LOOKUP));
                ParseRbbId(system, RbbIdText(converted));
            }
            if (m_rev > 180 && !Ring(system, re, instance, ringConnected))
                return false;
        }
        return true;
    }

    // Collects up to four MCTRs of the radio in the relation's order. With MCTRs of 4 and 2 TRX
    // and capabilities 1 and 2, the radio gets 6 TRX; the joined bits are 3, so its mixed mode is
    // 2.
    void RelatedMctrs(REParams& re, int instance, int zeroFrom)
    {
        int taken = 0;
        int sum = 0;
        DWORD modes = 0;
        const int entries = std::min<int>(int(m_relation.number), int(std::size(m_relation.entry)));
        for (int r = 0; r < entries && taken < 4; ++r)
        {
            if (int(m_relation.entry[r].reInstance) != instance)
                continue;
            const int k = int(m_relation.entry[r].mcpaIndex);
            // An index beyond the capability record counts as capability 0, and TrxOfMctr bounds
            // the index for itself in the same way.
            const DWORD capability =
                k >= 0 && k < int(std::size(m_capabilities.capability)) ? m_capabilities.capability[k] : 0;
            re.mixedModeInMCTR[taken] = int(capability);
            modes |= capability;
            // zeroFrom is a position among this radio's MCTRs, not an MCTR index: with 2, the
            // third and fourth matches found are zeroed. Their capabilities still count towards
            // the mode.
            const bool zeroed = zeroFrom >= 0 && (taken == zeroFrom || taken == zeroFrom + 1);
            re.noOfTRXInMCTR[taken] = zeroed ? 0 : TrxOfMctr(k);
            sum += re.noOfTRXInMCTR[taken];
            ++taken;
        }
        // A radio the relation does not list keeps the values RadioEquipment set beforehand.
        if (taken == 0)
            return;
        re.noOfTRXInRE = sum;
        re.mixedMode = int(modes);
        if (CConfigObj::IsMCTRCapabilityBitSet(2, modes))
            re.mixedMode = 2;
    }

    // Searches the chains for the radio and sets port 1 when its link comes in on the second data
    // port. A radio that enters on another port keeps port 0.
    bool SecondCpriPort(REParams& re, int instance, int cascading, int count, bool ringConnected)
    {
        if (m_rev <= 175)
            return true;
        for (int c = 0; c < ChainCount(); ++c)
        {
            const ConnectedUnitsSlot& chain = m_chains.slots[c];
            const int links = LinkCount(chain);
            for (int l = 0; l < links; ++l)
            {
                const ConnectedUnitsEntry& link = chain.entries[l];
                if (link.instance != instance || link.inPort != kDataPort2)
                    continue;
                re.rePort = 1;
                // Port 2 is for the last radio of a cascaded pair outside a ring whose chain runs
                // from the higher to the lower instance. With a chain of radios 1 and 0, radio 0
                // entering on the second port gets 2.
                if (l == links - 1 && count == 2 && cascading == 1 && !ringConnected && links >= 2 &&
                    chain.entries[1].instance < chain.entries[0].instance)
                    re.rePort = 2;
            }
        }
        return true;
    }

    // Marks a radio listed in the ring record, then looks for it on the chains that start at a
    // ring's main unit ports. The radio's antenna voltage is read here too, whether or not there
    // is a ring.
    bool Ring(AntennaSystemParams& system, REParams& re, int instance, bool& ringConnected)
    {
        bool onRing = false;
        for (int r = 0; r < RingCount(); ++r)
            if (int(m_ring.entry[r].instance) == instance)
                onRing = true;
        if (onRing)
            re.termRE = 1;
        for (int r = 0; r < RingCount(); ++r)
        {
            const MFRingEntry& entry = m_ring.entry[r];
            for (int c = 0; c < ChainCount(); ++c)
            {
                const ConnectedUnitsSlot& chain = m_chains.slots[c];
                const int links = LinkCount(chain);
                if (links == 0)
                    continue;
                const BYTE start = chain.entries[0].outPort;
                // The first link's outPort tells where the chain starts. A chain on the active
                // path counts for each radio, one on the redundant path only for a radio the ring
                // record does not list itself.
                if (start != entry.activePath && (onRing || start != entry.redundantPath))
                    continue;
                for (int l = 0; l < links; ++l)
                {
                    const ConnectedUnitsEntry& link = chain.entries[l];
                    if (FuncType(link.funcType) != ftRUS || link.instance != instance)
                        continue;
                    // Stays set for the remaining radios of the system, since RadioEquipment keeps
                    // it outside its loop; SecondCpriPort then no longer gives port 2.
                    ringConnected = true;
                    system.ring = 1;
                    // Replaces the port set by SecondCpriPort. If the radio is on more than one
                    // matching chain, the last one decides.
                    re.rePort = link.inPort == kDataPort1 ? 0 : 1;
                }
            }
        }
        re.rusAntennaSystemVoltage = m_app.GetRUS_AntennaSystemVoltageConfig(instance);
        if (!Ok())
            return false;
        // The device belongs to the system but is derived per radio, so a later radio can
        // overwrite an earlier one's choice. Voltage 0 without a TMA value of 1 leaves it
        // unchanged.
        if (re.rusAntennaSystemVoltage == 1)
            system.antennaSystemDevice = 1;
        else if (re.rusAntennaSystemVoltage == 0 && system.tma == 1)
            system.antennaSystemDevice = 7;
        return true;
    }

    bool StationFields()
    {
        if (CPCM_Obj* pcm = m_manager.GetPCM_Obj())
        {
            // Starts from the record's own value and is written back only after the error check,
            // so a failed read does not change the transmission type.
            int interfaceType = m_params.transmissionType;
            pcm->GetTransmInterfType(interfaceType);
            if (!Ok())
                return false;
            m_params.transmissionType = interfaceType;
        }
        const bool micro = m_cabinet0 == 16 || m_cabinet0 == 12 || m_cabinet0 == 15;
        // An IDB without TRX 0 has no position of it to read: its word stays 0.
        if (micro && m_idb.ExistsFuncId(FuncId{ftTRX, 0}))
        {
            Position position;
            // The position is zeroed first, so the test below finds nothing but zeros if the read
            // fills none of the three fields.
            position.cabinet = position.shelf = position.slot = 0;
            m_app.GetPosition(ftTRX, 0, position);
            if (!Ok())
                return false;
            m_params.masterCabinetType =
                position.cabinet != 0 || position.shelf != 0 || position.slot != 0 ? 1 : 0;
        }
        // Set to 1 only for the three cabinet types above with more than one cabinet, and cleared
        // in all other cases, so no value of the caller survives.
        m_params.extraCode = micro && m_params.noOfCabinets > 1 ? 1 : 0;
        return true;
    }

    // Settles each system's basic configuration code by asking FilterConfigParams which codes fit
    // the filled record. If no sector yields a choice, the codes of the grid are taken instead.
    bool AntennaSystemDevices()
    {
        bool anyChosen = false;
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        {
            AntennaSectorParams& sector = m_params.antennaSector[s];
            if (sector.noOfAntennaSystems == 0)
                continue;
            // A sector that starts with the no-radio code gets fixed values and is not filtered.
            // Its basicConfig is kept, and it does not count as a choice made.
            if (sector.antennaSystem[0].basicConfig == bcNoRadioConfiguration)
            {
                AntennaSystemParams& system = sector.antennaSystem[0];
                system.antennaSystemID = -1;
                system.frequency = -1;
                system.cduType = 6;
                system.duplexer = 0;
                system.tma = 0;
                system.activeAntennaType = -1;
                system.txCombining = system.rxDiversity = system.splitter = 0;
                (IsCpriMainUnitCabinet() ? system.maxNoOfRE : system.noOfTRX) = 0;
                for (REParams& re : system.re)
                {
                    re.noOfTXInRE = 2;
                    re.noOfTRXInMCTR[3] = 0;
                    re.mixedModeInMCTR[3] = 0;
                }
                continue;
            }
            std::vector<int> possible(kFilterResultRoom);
            // The filter gets the address of this pointer, while the results are read from the
            // vector, so the vector must live until the sector is done.
            void* result = possible.data();
            const int n = m_idb.FilterConfigParams(0, 12, m_params, s, 0, &result);
            if (!Ok())
                return false;
            // A negative or too large answer is cut to the buffer's room before it limits the
            // reads below.
            const int found = std::clamp(n, 0, kFilterResultRoom);
            int next = 0;
            for (int g = 0; g < MAX_NO_OF_ANTENNA_SYSTEMS; ++g)
            {
                AntennaSystemParams& system = sector.antennaSystem[g];
                if (system.antennaSystemID < 0)
                    continue;
                // As many candidates as systems means they are handed out in order: two systems
                // take the first and the second. With any other number a system takes its own grid
                // code, and only if that is among the candidates.
                if (found == sector.noOfAntennaSystems)
                {
                    if (next < found)
                    {
                        system.basicConfig = possible[std::size_t(next++)];
                        anyChosen = true;
                    }
                }
                else
                {
                    const int own = m_grid[s][g];
                    if (std::find(possible.begin(), possible.begin() + found, own) !=
                        possible.begin() + found)
                    {
                        system.basicConfig = own;
                        anyChosen = true;
                    }
                }
            }
        }
        // One choice in any sector is enough to skip this step; it then leaves systems without a
        // choice as they are.
        if (!anyChosen)
            for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
                for (int g = 0; g < MAX_NO_OF_ANTENNA_SYSTEMS; ++g)
                    if (m_grid[s][g] != 0)
                        m_params.antennaSector[s].antennaSystem[g].basicConfig = m_grid[s][g];
        return true;
    }

    CIDB_Obj& m_idb;
    CApp& m_app;
    CObjectManager& m_manager;
    ConfigParams& m_params;
    int m_rev = 0;
    // The basic configuration code per sector and position; 0 marks an empty cell, and the
    // numbering of the antenna systems rests on that.
    int m_grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    // The first cabinet's type after translation. The next field holds it as stored, which REType
    // needs to tell the meaning of a bare "RUS".
    int m_cabinet0 = -1;
    int m_cabinet0Stored = -1;
    CArray<FuncId, FuncId> m_antennas;
    bool m_instancesRestored = false;
    Kolm_Sector_ReRelation m_sectorRelation;
    // Stays 0 when there is no main unit; the value 4 opens the MCTR and radio steps.
    BYTE m_mainUnitType = 0;
    Kolm_MCTR_Configuration m_mctrRecord;
    Kolm_MCTR_Capabilities m_capabilities;
    ConfigId_28_0_type m_configId;
    CMCTR_PowerConfiguration m_power;
    ConnectedUnits m_chains;
    Kolm_MCTR_ReMCPARelation m_relation;
    MFRing m_ring;
    // The configuration id's name for the system in work, passed from RbbAndMctrs to
    // RadioEquipment.
    CString m_rbbName;
};

} // namespace

// Replaces the whole list, also when the file cannot be read: the list is then empty and
// CableLengthCode answers 0 for any number.
bool CIDB_Obj::LoadInterCabinetCables(const CString& path)
{
    CableNumbers& cables = InterCabinetCables();
    cables.loaded = true;
    cables.numbers.clear();
    std::vector<std::string> lines;
    if (!idb_data::ReadLines(path, lines))
        return false;
    for (std::size_t i = 0; i < lines.size() && i < 4; ++i)
    {
        // Trimmed like the numbers read from the station, since the two are compared for equality.
        // A number that is blank after trimming keeps its place, so the ones after it keep their
        // length codes.
        CString number(lines[i]);
        number.Trim();
        cables.numbers.push_back(number);
    }
    return true;
}

// On failure the error is left pending and the record may be partly filled, so a caller must check
// for the error before using it.
void CIDB_Obj::GetCurrentConfig(ConfigParams& params, bool skipDevices, bool fillTRX)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentConfig()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CurrentConfigFill fill(*this, *m_pApp, *m_pObjectManager, params);
    if (!fill.Run(skipDevices, fillTRX))
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// The bit of mode 2 prevails over that of mode 1: capability 3 gives 2, 1 gives 1, and 4 gives 0.
int current_config::ModeOf(DWORD capability)
{
    if (CConfigObj::IsMCTRCapabilityBitSet(2, capability))
        return 2;
    return CConfigObj::IsMCTRCapabilityBitSet(1, capability) ? 1 : 0;
}

int current_config::SectorOfAntennaSystem(
    const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS], int system)
{
    // Starting at -1 makes the first cell in use number 0. With two cells used in sector 0 and one
    // in sector 1, system 2 lies in sector 1; a number past the last cell gives -1.
    int count = -1;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (const int code : grid[s])
            if (code != 0 && ++count == system)
                return s;
    return -1;
}

// Follows the MCTR's TX way to its first antenna and takes that antenna's system. True with -1
// means that there is no such antenna; false is kept for a raised error.
bool current_config::MctrAntennaSystem(CIDB_Obj& idb, CApp& app, int k, int& antennaSystem)
{
    antennaSystem = -1;
    // Either of the two questions may itself have raised an error, so the pending state decides
    // the answer rather than a plain true.
    if (!idb.ExistsFuncId(FuncId{ftMCTR, BYTE(k)}) || app.GetDepwayState(ftMCTR, k, BYTE(dwTX)) == 0)
        return facade::NoErrorPending();
    CArray<FuncId, FuncId> units;
    app.GetDependentRUs(ftMCTR, k, BYTE(dwTX), units);
    if (!facade::NoErrorPending())
        return false;
    for (int u = 0; u < units.GetSize(); ++u)
        if (units[u].funcType == ftANTENNA)
        {
            app.GetAntennaSystem(units[u].instance, antennaSystem);
            return facade::NoErrorPending();
        }
    return true;
}

// Brings a name into the form the RBB parser and the comparisons use, with a small last letter:
// "RBB 22 1F" becomes "RBB 22 1f". Names below nine characters have no such letter and pass
// unchanged.
CString current_config::RbbIdText(const CString& name)
{
    if (name.GetLength() < 9)
        return name;
    CString text = name;
    text.Delete(8);
    CString last = name.Right(1);
    last.MakeLower();
    return text + last;
}

void current_config::SetRbbId(AntennaSystemParams& system, const RBB_Id& id)
{
    system.rbbTX = id.first;
    system.rbbRX = id.second;
    system.rbbCPRI = id.third;
    system.rbbVariation = char(id.letter);
}

RBB_Id current_config::RbbIdOf(const AntennaSystemParams& system)
{
    RBB_Id id;
    id.first = system.rbbTX;
    id.second = system.rbbRX;
    id.third = system.rbbCPRI;
    id.letter = system.rbbVariation;
    return id;
}

bool current_config::ParseRbbId(AntennaSystemParams& system, const CString& text)
{
    // Parsing works on a copy of the system's present id, which is written back only on success,
    // so a bad text cannot leave half an id behind.
    RBB_Id id = RbbIdOf(system);
    if (!id.Parse(text))
        return false;
    SetRbbId(system, id);
    return true;
}

// Compares the name with the table text of each id in the range, so only an exact match counts.
// The bare name "RUS" is not enough by itself: the stored type of the first cabinet decides
// between two types. An unknown or empty name gives -1.
int current_config::REType(const CString& name, int cabinet0Type)
{
    for (int id = retRUSKa; id <= retRRULupi; ++id)
        if (name == g_reTypeConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP))
            return id;
    if (name == "RUS")
        return OneOf(cabinet0Type, {ctKoru, ctLafe, ctKusi}) ? retTesk01 : retRUSKa;
    return -1;
}

int current_config::TxCountOfRE(int reType)
{
    if (OneOf(reType, {retTesk12, retTesk13, retTesk14, retRRULiba, retRRULodu, retTesk32DS, retRRULupi}))
        return 2;
    if (OneOf(reType, {retTesk32, retOvra32, retRRUMozu}))
        return 4;
    // Types not listed above, including the -1 of an unknown radio, count as one transmitter.
    return 1;
}

// Lists the cabinet sub-units if the station has any, else the cabinets. The return value speaks
// only of raised errors; the service result is handed out separately in listed.
bool current_config::ListCabinetUnits(CApp& app, CObjectManager& manager, CArray<FuncId, FuncId>& cabinets,
                                      FuncType& type, ServiceResult& listed)
{
    type = manager.GetNoOfRU(ftCABINET_SUB) > 0 ? ftCABINET_SUB : ftCABINET;
    listed = app.GetFuncs(type, 3, cabinets, CString());
    if (!facade::NoErrorPending())
        return false;
    if (listed != srOK || cabinets.GetSize() > 0 || type != ftCABINET_SUB)
        return true;
    const bool controller = app.IsSupportSystemController();
    if (!facade::NoErrorPending())
        return false;
    // The second listing with selector 2 is tried only for sub-units that gave an empty list, and
    // only without a system controller.
    if (!controller)
        listed = app.GetFuncs(ftCABINET_SUB, 2, cabinets, CString());
    return facade::NoErrorPending();
}

int current_config::TrxOfMctr(const CMCTR_PowerConfiguration& power, int k)
{
    // Callers pass radio instances and relation indexes here, which can lie beyond the twelve
    // MCTRs; those count as 0 TRX.
    return k >= 0 && k < CMCTR_PowerConfiguration::kMCTRs ? power.GetNoOfTRX(k) : 0;
}

void current_config::AddMctr(AntennaSystemParams& system, const CMCTR_PowerConfiguration& power, int k)
{
    // The total is raised before the room is checked, so it includes MCTRs that no longer fit into
    // the list.
    system.mctrTRX += power.GetNoOfTRX(k);
    if (system.mctr.count >= MAX_NO_OF_MCTR)
        return;
    MCTR_PowerEntry& entry = system.mctr.entry[system.mctr.count++];
    entry.powerLevel = power.GetEntry(k).powerLevel;
    entry.noOfTRX = power.GetNoOfTRX(k);
}

void current_config::FillFromCode(AntennaSystemParams& system, BasicConfigType code,
                                  const CString& cabinetText, bool rus)
{
    const CBasicConfig_Info info;
    system.frequency = int(info.GetFrequency(code));
    // With rus set, the CDU, duplexer, combining and splitter fields keep their earlier values,
    // and the TRX total is cleared for AddMctr to build up again.
    if (rus)
        system.mctrTRX = 0;
    else
    {
        system.cduType = int(info.GetCDU(code));
        system.duplexer = int(info.GetDuplexer(code));
        system.txCombining = int(info.GetTX_Combining(code, cabinetText));
        system.splitter = int(info.GetSplitter(code));
    }
    system.tma = int(info.GetTMA(code));
    system.rxAntennaSharing = int(info.GetRX_AntSharing(code));
    system.rxDiversity = int(info.GetRX_Diversity(code));
    system.cascading = int(info.GetRBBCascIntern(code));
}

bool current_config::ResolveRxDiversity(CApp& app, int& diversity)
{
    if (diversity != int(rxd2_4Way))
        return true;
    TRX_4WRD flags;
    app.Get4WRD(flags);
    if (!facade::NoErrorPending())
        return false;
    // The first flag of the first transceiver speaks for the whole station; the other flags are
    // not looked at.
    diversity = flags.trx[0][0] ? int(rxd4Way) : int(rxd2Way);
    return true;
}

// Checks that the IDB holds the radio before asking for its name. A radio it does not hold is no
// error: the name stays empty, the log tells of it, and REType then answers -1.
bool current_config::RadioName(CApp& app, const Kolm_Sector_ReRelation& relation, int instance, int sector,
                               CString& name)
{
    name.Empty();
    // The library names a radio of a sector through the relation's first radio of that sector.
    BYTE named = BYTE(instance);
    // If the relation lists radios 3 and 4 for the sector, the check for radio 4 is made on radio
    // 3, while the name is still asked for with instance 4. An empty relation leaves the radio's
    // own number in use.
    const int entries = std::clamp(int(relation.noOfEntries), 0, int(std::size(relation.entries)));
    for (int e = 0; e < entries; ++e)
        if (int(relation.entries[e].sectorIndex) == sector)
        {
            named = BYTE(relation.entries[e].reInstance);
            break;
        }
    // The count is the basic configuration's; a created IDB holds its radios only once they are
    // placed, and the station library refuses the name of a radio it does not hold.
    const bool held = app.IsExpected(ftRUS, named, CString()) || app.IsPrepared(ftRUS, named, CString());
    if (!facade::NoErrorPending())
        return false;
    if (!held)
    {
        WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                 ("Current configuration: the IDB holds no radio " + std::to_string(instance)).c_str());
        return true;
    }
    app.GetRU_Name(ftRUS, instance, name, BYTE(sector), CString());
    return facade::NoErrorPending();
}
