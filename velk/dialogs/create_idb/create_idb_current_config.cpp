/*
 * Rebuilds a configuration record from the station's present IDB. ReadCurrentIDB makes one
 * CurrentIDB_ReadBack per call, whose Run clears the record and then fills in cabinets, sectors,
 * antenna systems with their radios, and station-wide fields, stopping at the first pending error.
 * The order matters: the main unit's type and the structure revision, read early, decide which
 * later questions are put to the station, and counters kept in the object number systems and
 * radios across all sectors. UpdateCrossCable then works on the finished antenna systems; it takes
 * all it needs as arguments.
 */
#include "velk/dialogs/create_idb/create_idb_current_config.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/config/idb_utils_operations.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/idb/current_config_fields.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/pcm.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/ru.h"

#include "general/basic_config_info.h"
#include "general/conv_tables.h"
#include "general/general.h"
#include "general/general_log.h"
#include "general/one_of.h"
#include "general/trace.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The station's chain records name their parts "slots", which the user-interface library defines away.
#undef slots

namespace
{

using current_config::ParseRbbId;
using current_config::RbbIdOf;
using current_config::RbbIdText;

using current_config::kDataPort1;
using current_config::kDataPort2;

constexpr int kStationDbb6 = 6; // the station's DBB codes that the record names otherwise
constexpr int kStationDbb7 = 7;
// The method for which AntennaSystems records the largest TRX count of the basic configuration;
// for other methods it writes -1.
constexpr int kExpert = 1;

// The calls to the station report failure through a pending error, so this is asked after them and
// before their results are used.
bool Ok()
{
    return facade::NoErrorPending();
}

void Note(const std::string& text)
{
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, ("Current IDB: " + text).c_str());
}

// The minimum is taken while the count is still unsigned. A count of 0xFFFFFFFF with room for 4
// gives 4; converted to int first, it would be -1.
int Bounded(DWORD count, std::size_t room)
{
    return int(std::min<DWORD>(count, DWORD(room)));
}

bool IsUsed(const AntennaSystemParams& system)
{
    return system.antennaSystemID != -1;
}

// Serves one read only: the counters, the sector count and the mixed text start from their initial
// values and are never reset.
class CurrentIDB_ReadBack
{
public:
    CurrentIDB_ReadBack(ConfigParams& config, int method, CIDB_Obj& idb, CObjectManager& manager, CApp& app)
        : m_config(config), m_method(method), m_idb(idb), m_manager(manager), m_app(app)
    {
    }

    bool Run()
    {
        // Rus() compares this type, so it has to be known before any step that treats RUS stations
        // differently.
        m_app.GetRU_Type(ftDX, 0, m_mainRuType, CString());
        m_config.Clear();
        if (!Ok() || !Ecm() || !Cabinets() || !Sectors() || !RusRecords() || !ConfigurationId())
            return false;
        // Read ahead of the antenna systems, because their radios take the mixed modes from these
        // capabilities.
        if (Rus() && Gate(CurrentIDB_Gate::MctrModes))
        {
            m_app.GetKolm_MCTR_Capabilities(m_capabilities);
            if (!Ok())
                return false;
        }
        if (!Scc())
            return false;
        m_config.noOfAntennaSectors = m_sectorCount;
        if (!SectorReRelation() || !AntennaSystems())
            return false;
        // The sector count and the radios' counts must be in the record by now. The returned
        // number is not used; a pending error is what stops the read.
        UpdateCrossCable(m_config, m_mainRuType, m_app);
        if (!Ok())
            return false;
        return Station();
    }

private:
    bool Rus() const { return m_mainRuType == rutDUG_Zuna; }
    bool Gate(CurrentIDB_Gate gate) const { return IsGateOpen(gate, m_rev); }

    bool Ecm()
    {
        CArray<FuncId, FuncId> ecm;
        m_idb.GetFuncs(ftECM, 3, ecm);
        if (!Ok())
            return false;
        // The second query, with 2 in place of 3, is made only when the first finds nothing. A hit
        // in either sets pduWithEcm to 1 for every cabinet.
        if (ecm.GetSize() == 0)
            m_idb.GetFuncs(ftECM, 2, ecm);
        m_ecm = ecm.GetSize() > 0;
        return Ok();
    }

    bool Cabinets()
    {
        FuncType type = ftCABINET;
        CArray<FuncId, FuncId> cabinets;
        ServiceResult listed = srOK;
        if (!current_config::ListCabinetUnits(m_app, m_manager, cabinets, type, listed))
            return false;
        // A listing that is refused without a pending error does not stop the read: the record
        // gets zero cabinets and the next steps go on.
        if (listed != srOK)
            cabinets.RemoveAll();
        int replaces20 = -1;
        int replaces26 = -1;
        if (cabinets.GetSize() > 0)
        {
            const CabinetType first = m_idb.GetCurrentCabinetType(cabinets[0].instance);
            if (!Ok())
                return false;
            if (first == ctGilu_1)
            {
                // Listed as sub-units, the cabinets themselves follow; listed as cabinets, they are
                // all there already and would count twice.
                if (type == ftCABINET_SUB)
                {
                    CArray<FuncId, FuncId> more;
                    m_app.GetFuncs(ftCABINET, 3, more, CString());
                    if (!Ok())
                        return false;
                    cabinets.Append(more);
                }
                if (CRU_Obj* mainUnit = m_manager.GetRU_Obj(ftDX, 0))
                {
                    const BYTE shelf = BYTE(mainUnit->GetShelf());
                    const BYTE slot = BYTE(mainUnit->GetSlot());
                    if (!Ok())
                        return false;
                    // Both translations depend on the main unit's shelf and slot, so they are
                    // worked out once here and used for each matching cabinet in the loop below.
                    replaces20 = int(m_app.TranslateCabinetType(ctGilu_1, shelf, slot));
                    replaces26 = int(m_app.TranslateCabinetType(ctGilu_7, shelf, slot));
                    if (!Ok())
                        return false;
                }
            }
        }
        int count = int(cabinets.GetSize());
        if (count > MAX_NO_OF_CABINETS)
        {
            // The record holds six cabinets; a count above it would send every reader past them.
            Note(std::to_string(count) + " cabinet units, the first " + std::to_string(MAX_NO_OF_CABINETS) +
                 " are taken");
            count = MAX_NO_OF_CABINETS;
        }
        m_config.noOfCabinets = count;
        for (int i = 0; i < count; ++i)
        {
            CabinetParams& cabinet = m_config.cabinet[i];
            const int instance = cabinets[i].instance;
            int cabinetType = int(m_idb.GetCurrentCabinetType(instance));
            if (!Ok())
                return false;
            // For these two types the record takes the translated type, not the one the IDB gives.
            // Other types are stored as they are.
            if (cabinetType == ctGilu_1)
                cabinetType = replaces20;
            else if (cabinetType == ctGilu_7)
                cabinetType = replaces26;
            cabinet.cabinetType = cabinetType;
            cabinet.radioUnitTypeID = Rus() ? rutRUS : rutTRU;
            cabinet.powerSystem = int(m_idb.GetPowerSystem(instance));
            if (!Ok())
                return false;
            cabinet.climateSystem = int(m_idb.GetClimateSystem(instance));
            if (!Ok())
                return false;
            cabinet.pduWithEcm = m_ecm ? 1 : 0;
        }
        return true;
    }

    bool Sectors()
    {
        m_app.GetSectorConfigs(m_grid);
        if (!Ok())
            return false;
        // Closes a gap in sector 1 by moving sector 2's first code down. First codes X,
        // bcNoRadioConfiguration, Y become X, Y, 0, so with nothing else in the grid m_sectorCount
        // ends at 2 and the sectors in use are neighbours.
        if (m_grid[1][0] == bcNoRadioConfiguration)
        {
            m_grid[1][0] = m_grid[2][0];
            m_grid[2][0] = 0;
        }
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        {
            // Each code other than 0 is one antenna system, and a sector counts as soon as it has
            // one.
            m_systems[s] = int(std::count_if(std::begin(m_grid[s]), std::end(m_grid[s]),
                                             [](int code) { return code != 0; }));
            if (m_systems[s] > 0)
                ++m_sectorCount;
        }
        // Gate compares against this revision. A gate asked before this point would be judged with
        // revision 0.
        m_rev = int(m_idb.GetStructRev());
        return Ok();
    }

    bool RusRecords()
    {
        if (!Rus())
            return true;
        Kolm_MCTR_Configuration record;
        m_app.GetKolm_MCTR_Configuration(record);
        if (!Ok())
            return false;
        // Kept for the whole read: the antenna systems later ask it which MCTRs are defined and
        // how many TRXs each has.
        m_power = CMCTR_PowerConfiguration(record, 0, true);
        // The IDB holds the connected units from the configuration id's revision on; asked before
        // it, the station library refuses.
        if (!Gate(CurrentIDB_Gate::ConfigurationId))
            return true;
        m_idb.GetRadioChains(m_units);
        if (!Ok())
            return false;
        // The ring is the REC's: a station without one has none, and asking for it fails a requirement.
        if (Gate(CurrentIDB_Gate::MfRing))
            m_holdsRec = m_idb.HoldsREC();
        return Ok();
    }

    bool ConfigurationId()
    {
        if (!Rus() || !Gate(CurrentIDB_Gate::ConfigurationId))
            return true;
        m_app.GetKolm_ConfigId_28_0(m_configId);
        if (!Ok())
            return false;
        const int dbb = int(m_configId.dbbKind);
        // Codes 6 and 7 become dbb10_01 and dbb10_02; any other code has the same number in the
        // record.
        m_config.dbb = dbb == kStationDbb6 ? dbb10_01 : dbb == kStationDbb7 ? dbb10_02 : dbb;
        for (int s = 0; s < 4; ++s)
        {
            // Sectors 0 to 2 take the first name of their own group, while sector 3 takes the
            // second name of group 2. SlotName follows the same layout.
            const CString& name = s < 3 ? m_configId.sector[s].rbb[0] : m_configId.sector[2].rbb[1];
            // Only a whole RBB id changes the fields: a shorter name has no digits to take.
            if (!name.IsEmpty())
                ParseRbbId(m_config.antennaSector[s].antennaSystem[0], name);
        }
        return true;
    }

    bool Scc()
    {
        const CString scc = m_app.GetSCCString();
        if (!Ok())
            return false;
        m_config.sccString = ExpandSccString(scc);
        return true;
    }

    bool SectorReRelation()
    {
        // The relation numbers the radios of a station of RUS units; any other station's record keeps
        // its RE entries clear, whatever the IDB holds there.
        if (!Rus() || !Gate(CurrentIDB_Gate::SectorReRelation))
            return true;
        Kolm_Sector_ReRelation& relation = m_sectorRelation;
        // The preset lets an answer that leaves the count alone be told from a real one: read as
        // int it is -1, which fails the test for more than 0 below.
        relation.noOfEntries = DWORD(-1);
        m_app.GetSector_ReRelation(relation);
        if (!Ok())
            return false;
        CApp::restoreReInstanceFromReRelation(m_config, relation);
        m_instancesRestored = int(relation.noOfEntries) > 0;
        // RadioName is given this relation later, so the preset must not stay in it as a count of
        // over four billion.
        if (!m_instancesRestored)
            relation.noOfEntries = 0;
        return Ok();
    }

    // Walks the sector grid row by row. m_counter advances for every code other than 0, m_number
    // only for systems that have antennas. If the first code has none and the second has some, the
    // second system is matched to its antennas as 1 but gets the antenna system ID at index 0.
    bool AntennaSystems()
    {
        const CBasicConfig_Info info;
        // This is the type as the IDB gives it, without the translation made in Cabinets; the RE
        // types and the master cabinet test rely on it.
        m_cabinet0Type = int(m_idb.GetCurrentCabinetType(CIDB_Obj::kMasterCabinet));
        if (!Ok())
            return false;
        const CString cabinetText = g_cabinetTypeConvTableObj.ID_ToText(m_cabinet0Type, CT_PLAIN_LOOKUP);
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SECTORS; ++a)
        {
            m_config.antennaSector[a].noOfAntennaSystems = m_systems[a];
            for (int b = 0; b < MAX_NO_OF_ANTENNA_SYSTEMS; ++b)
            {
                const int code = m_grid[a][b];
                if (code == 0)
                    continue;
                ++m_counter;
                const BasicConfigType basic = BasicConfigType(code);
                if (info.GetMaxNrAntennas(basic) <= 0)
                    continue;
                AntennaSystemParams& system = m_config.antennaSector[a].antennaSystem[b];
                system.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(m_number++);
                current_config::FillFromCode(system, basic, cabinetText, Rus());
                if (!current_config::ResolveRxDiversity(m_app, system.rxDiversity))
                    return false;
                system.ring = 0;
                // RbbSlotAndMctrs has to come before RadioEquipment, which converts the slot name
                // it leaves in m_slotName.
                if (!Device(system, a, basic) || !RbbSlotAndMctrs(system, a, b))
                    return false;
                // The conditional picks the field to write, not the value: maxNoOfRE for a cabinet
                // with CPRI, noOfTRX for the others.
                const int maxTRX = info.GetMaxNrTRX(basic);
                (IsDUGwithCPRI_Kolm(CabinetType(m_config.cabinet[0].cabinetType)) ? system.maxNoOfRE
                                                                                  : system.noOfTRX) =
                    m_method == kExpert ? maxTRX : -1;
                if (Rus())
                {
                    // Replaces a -1 the line above may have written, since RadioEquipment uses
                    // this field as its number of radios for every method.
                    system.maxNoOfRE = maxTRX;
                    if (!RadioEquipment(system, a, basic))
                        return false;
                }
            }
        }
        return true;
    }

    bool Device(AntennaSystemParams& system, int a, BasicConfigType basic)
    {
        system.antennaSystemDevice = asdNo;
        if (Rus() && Gate(CurrentIDB_Gate::MctrModes))
        {
            system.antennaSystemDevice = m_idb.GetAntennaSystemDeviceForSector(a);
            if (!Ok())
                return false;
        }
        // A TMA changes only asdNo and asdRIU; any other device read from the IDB stays. For a RUS
        // station Ring may replace the result once it knows the voltage.
        if (CBasicConfig_Info().GetTMA(basic) == tmaYes)
        {
            if (system.antennaSystemDevice == asdNo)
                system.antennaSystemDevice = asd17VCWA;
            else if (system.antennaSystemDevice == asdRIU)
                system.antennaSystemDevice = asdRIUTMA;
        }
        return true;
    }

    // The configuration id's name for sector a, position b; empty when it holds none there.
    CString SlotName(int a, int b) const
    {
        if (!Rus() || !Gate(CurrentIDB_Gate::ConfigurationId))
            return CString();
        // Sectors above 2 share the third group and are told apart by the index: sector 3 reads
        // group 2, index 1, and sector 4 reads index 2. For sectors 0 to 2 the index is the
        // system's position b.
        const int group = std::min(a, 2);
        const int index = a > 2 ? a - 2 : b;
        if (group >= Bounded(m_configId.noOfSectors, std::size(m_configId.sector)))
            return CString();
        const ConfigId_28_0_Sector& names = m_configId.sector[group];
        if (index >= Bounded(names.noOfRBBs, std::size(names.rbb)))
            return CString();
        return names.rbb[index];
    }

    // Gives the system its RBB name and those MCTRs whose transmit path ends at it. An MCTR
    // belongs here when the first antenna on its TX way lies in sector a and carries the system
    // number m_counter, so the caller must have advanced the counter for this system already.
    bool RbbSlotAndMctrs(AntennaSystemParams& system, int a, int b)
    {
        m_slotName = SlotName(a, b);
        if (!m_slotName.IsEmpty())
            ParseRbbId(system, RbbIdText(m_slotName));
        if (!Rus())
            return true;
        for (int m = 0; m < CMCTR_PowerConfiguration::kMCTRs; ++m)
        {
            if (!m_power.IsMCTR_Defined(m))
                continue;
            CArray<FuncId, FuncId> way;
            const ServiceResult found = m_app.GetDependencyWay(ftMCTR, unsigned(m), BYTE(dwTX), way);
            if (!Ok())
                return false;
            int antennaSystem = -1;
            int sector = -1;
            for (int u = 0; found == srOK && u < way.GetSize(); ++u)
            {
                if (way[u].funcType != ftANTENNA)
                    continue;
                if (CAntennaObj* antenna = m_manager.GetAntennaObj(way[u].instance))
                {
                    antennaSystem = antenna->GetAntennaSystemType();
                    sector = antenna->GetSector();
                    if (!Ok())
                        return false;
                }
                // Only the first antenna on the way decides, even when its object cannot be had;
                // sector and system then stay -1 and the MCTR is passed over.
                break;
            }
            if (sector != a || antennaSystem != m_counter)
                continue;
            current_config::AddMctr(system, m_power, m);
        }
        return true;
    }

    int TrxOfMctr(int m) const { return current_config::TrxOfMctr(m_power, m); }
    // An index outside the array reads as no capability, so callers may pass any MCTR number.
    DWORD Capability(int m) const
    {
        return m >= 0 && m < int(std::size(m_capabilities.capability)) ? m_capabilities.capability[m] : 0;
    }
    int PortCount() const { return Bounded(m_units.noOfSlots, std::size(m_units.slots)); }
    static int UnitCount(const ConnectedUnitsSlot& port)
    {
        return Bounded(port.noOfEntries, std::size(port.entries));
    }

    // Fills the radios of one system. Each starts with the values of a single radio on data port 1
    // with one MCTR, and the steps further down replace these where the revision lets the station
    // be asked. m_reNumber runs on across systems and sectors, so after a first system of two
    // radios the next one starts at 2.
    bool RadioEquipment(AntennaSystemParams& system, int a, BasicConfigType basic)
    {
        int entries = system.maxNoOfRE;
        if (entries > MAX_NO_OF_RE)
        {
            // Each antenna system holds six RE entries; the rest would be written past them.
            Note("an antenna system of " + std::to_string(entries) + " REs in sector " + std::to_string(a) +
                 ", the first " + std::to_string(MAX_NO_OF_RE) + " are read");
            entries = MAX_NO_OF_RE;
        }
        // Declared outside the loop because the RBB id is rewritten for each radio further down.
        // Once set, a flag also holds for the system's remaining radios.
        bool flag1f = false;
        bool flag1g = false;
        for (int k = 0; k < entries; ++k, ++m_reNumber)
        {
            REParams& re = system.re[k];
            // The running number is only the fallback; instances restored from the sector relation
            // must not be overwritten.
            if (!m_instancesRestored)
                re.instanceID = m_reNumber;
            const int i = re.instanceID;
            CString name;
            if (!current_config::RadioName(m_app, m_sectorRelation, i, a, name))
                return false;
            name.Trim();
            re.reType = current_config::REType(name, m_cabinet0Type);
            re.noOfTRXInRE = re.noOfTRXInMCTR[0] = TrxOfMctr(i);
            re.noOfTRXInMCTR[1] = re.noOfTRXInMCTR[2] = re.noOfTRXInMCTR[3] = 0;
            re.rePort = rpData1;
            re.mixedMode = mixSingle;
            re.mixedModeInMCTR[0] = mixSingle;
            re.mixedModeInMCTR[1] = re.mixedModeInMCTR[2] = re.mixedModeInMCTR[3] = mixNA;
            re.noOfTXInRE = 1;
            re.termRE = treNo;
            if (Gate(CurrentIDB_Gate::SectorReRelation))
            {
                const CString rbb = RbbIdOf(system).Format();
                if (rbb == "RBB 22 1f")
                {
                    flag1f = true;
                    system.re[0].sharedRusType = 0;
                }
                else if (rbb == "RBB 22 1g")
                {
                    flag1g = true;
                    system.re[0].sharedRusType = 1;
                }
            }
            if (Gate(CurrentIDB_Gate::MctrReRelation))
            {
                if (!SpreadOverMctrs(re, i, flag1f, flag1g))
                    return false;
            }
            else if (Gate(CurrentIDB_Gate::MctrModes))
            {
                re.mixedModeInMCTR[0] = int(Capability(1));
                re.mixedMode =
                    CConfigObj::IsMCTRCapabilityBitSet(2, Capability(1)) ? mixDualDUG : int(Capability(1));
            }
            // Must follow the rpData1 default above and precede Ring, which has the last word on
            // the port of a radio in a ring.
            SecondPort(system, re, i);
            // Looks for the type whose table text equals the radio's name, and the first match
            // wins. Without a match the TX count is asked for -1.
            int textType = -1;
            for (int id = retRUSKa; id <= retRRULupi && textType < 0; ++id)
                if (name == g_reTypeConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP))
                    textType = id;
            re.noOfTXInRE = current_config::TxCountOfRE(textType);
            // The first radio with a mode other than "Single" fixes this text for all later radios
            // and systems, since the member is not reset. The slot name is converted afresh with
            // it each time, so conversions do not pile up.
            if (m_mixedText == "Single")
                m_mixedText = g_mixedTypeConvTableObj.IndexToText(re.mixedMode);
            CString converted = m_slotName;
            CIDBUtils_Operations::ConvertRBB(converted, m_mixedText);
            ParseRbbId(system, RbbIdText(converted));
            if (Gate(CurrentIDB_Gate::MfRing) && !Ring(system, re, i, basic))
                return false;
        }
        return true;
    }

    // Sums up the MCTRs that drive radio i. The position of an entry in the relation is the MCTR's
    // number, and matches fill slots 0 to 3 in order. With four MCTRs of 2 TRXs each, flag1f
    // leaves 2, 2, 0, 0 and flag1g leaves 0, 0, 2, 2, so the radio gets 4 TRXs either way.
    bool SpreadOverMctrs(REParams& re, int i, bool flag1f, bool flag1g)
    {
        Kolm_MCTR_ReMCPARelation relation;
        m_app.GetMCTR_ReMCPARelation(relation);
        if (!Ok())
            return false;
        int t[4] = {0, 0, 0, 0};
        int n = 0;
        DWORD modes = DWORD(re.mixedMode);
        for (int m = 0; m < Bounded(relation.number, std::size(relation.entry)); ++m)
        {
            if (int(relation.entry[m].reInstance) != i)
                continue;
            // A match beyond the fourth lands in the last slot again, which keeps the index within
            // the arrays.
            const int slot = std::min(n++, 3);
            const bool halfBandOff = (slot <= 1 && flag1g) || (slot >= 2 && flag1f);
            t[slot] = halfBandOff ? 0 : TrxOfMctr(m);
            re.mixedModeInMCTR[slot] = int(Capability(m));
            // The modes are gathered from every matching MCTR, including those whose TRXs were set
            // to zero above.
            modes |= Capability(m);
        }
        re.noOfTRXInRE = 0;
        for (int slot = 0; slot < 4; ++slot)
        {
            re.noOfTRXInMCTR[slot] = t[slot];
            re.noOfTRXInRE += t[slot];
        }
        re.mixedMode = CConfigObj::IsMCTRCapabilityBitSet(2, modes) ? mixDualDUG : int(modes);
        return true;
    }

    // Moves radio i to data port 2 if a unit list shows it connected there. The exception is the
    // last unit of a cascade of two without a ring whose first instance is the higher one. With
    // instances 1, 0 on the port, radio 0 gets rpNA; with 0, 1 radio 1 keeps rpData2.
    void SecondPort(const AntennaSystemParams& system, REParams& re, int i) const
    {
        if (!Gate(CurrentIDB_Gate::MctrModes))
            return;
        for (int p = 0; p < PortCount(); ++p)
        {
            const ConnectedUnitsSlot& port = m_units.slots[p];
            const int units = UnitCount(port);
            for (int u = 0; u < units; ++u)
            {
                if (port.entries[u].inPort != kDataPort2 || port.entries[u].instance != i)
                    continue;
                re.rePort = rpData2;
                if (system.maxNoOfRE == 2 && system.cascading == casYes && system.ring != 1 && units >= 2 &&
                    port.entries[0].instance > port.entries[1].instance && u == units - 1)
                    re.rePort = rpNA;
            }
        }
    }

    // Marks the radio and its system as part of a ring, then settles the antenna device from the
    // radio's voltage. Without a REC the ring record stays as constructed and only the voltage is
    // asked for.
    bool Ring(AntennaSystemParams& system, REParams& re, int i, BasicConfigType basic)
    {
        MFRing ring;
        if (m_holdsRec)
            m_app.GetMFRing(ring);
        if (!Ok())
            return false;
        for (int r = 0; r < Bounded(ring.number, std::size(ring.entry)); ++r)
        {
            const MFRingEntry& entry = ring.entry[r];
            // Has to be known before the ports are walked, because the choice of port below
            // depends on it.
            if (int(entry.instance) == i)
                re.termRE = treYes;
            for (int p = 0; p < PortCount(); ++p)
            {
                const ConnectedUnitsSlot& port = m_units.slots[p];
                const int units = UnitCount(port);
                if (units == 0)
                    continue;
                // The first unit's outPort stands for the whole list when it is compared with the
                // ring's two paths.
                const BYTE number = port.entries[0].outPort;
                if (number != entry.activePath && number != entry.redundantPath)
                    continue;
                for (int u = 0; u < units; ++u)
                {
                    const ConnectedUnitsEntry& unit = port.entries[u];
                    if (FuncType(unit.funcType) != ftRUS || unit.instance != i)
                        continue;
                    system.ring = 1;
                    // A terminating radio can be found on both paths, and the redundant one must
                    // not replace its port. Reached by data port 1 on the active path and data
                    // port 2 on the redundant one, it ends with rpData1 in whichever order the
                    // lists come.
                    if (!(re.termRE == treYes && number == entry.redundantPath))
                        re.rePort = unit.inPort != kDataPort1 ? rpData2 : rpData1;
                }
            }
        }
        const int voltage = m_app.GetRUS_AntennaSystemVoltageConfig(i);
        if (!Ok())
            return false;
        re.rusAntennaSystemVoltage = voltage;
        // The device belongs to the system, so each radio with a matching voltage writes it again
        // and the last one counts. Any other combination keeps what Device chose.
        if (voltage == 1)
            system.antennaSystemDevice = asd12VCWA;
        else if (voltage == 0 && CBasicConfig_Info().GetTMA(basic) == tmaYes)
            system.antennaSystemDevice = asdEXTTMA;
        else if (voltage == 3 && system.tma == tmaYes)
            system.antennaSystemDevice = asd30VTMA;
        return true;
    }

    bool Station()
    {
        if (CPCM_Obj* pcm = m_manager.GetPCM_Obj())
        {
            // The record's own value goes in as the starting value, so a call that does not set it
            // changes nothing.
            int interfaceType = m_config.transmissionType;
            pcm->GetTransmInterfType(interfaceType);
            if (!Ok())
                return false;
            m_config.transmissionType = interfaceType;
            if (Gate(CurrentIDB_Gate::QorvEquipment))
            {
                Qorv_EquipmentType qorv = Qorv_EquipmentType(m_config.qorvType);
                pcm->GetQorv_Equipment(qorv);
                if (!Ok())
                    return false;
                m_config.qorvType = int(qorv);
            }
        }
        // Below the gate's revision the equipment is derived from whether IP is enabled: 1 gives
        // qePSTU, anything else qeNoQorv.
        if (!Gate(CurrentIDB_Gate::QorvEquipment))
        {
            int enabled = 0;
            m_app.IsIPEnabled(enabled);
            if (!Ok())
                return false;
            m_config.qorvType = enabled == 1 ? qePSTU : qeNoQorv;
        }
        // For these three cabinet types the record also tells where TRX 0 sits: 0 in cabinet 0, 1
        // in any other cabinet.
        if (OneOf(m_cabinet0Type, {ctDiro, ctHami, ctHeko}))
        {
            Position position;
            m_app.GetPosition(ftTRX, 0, position);
            if (!Ok())
                return false;
            m_config.masterCabinetType = position.cabinet != 0 ? 1 : 0;
        }
        return true;
    }

    ConfigParams& m_config;
    int m_method;
    CIDB_Obj& m_idb;
    CObjectManager& m_manager;
    CApp& m_app;
    BYTE m_mainRuType = 0;
    bool m_ecm = false;
    int m_grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    int m_systems[MAX_NO_OF_ANTENNA_SECTORS] = {};
    int m_sectorCount = 0;
    int m_rev = 0;
    int m_cabinet0Type = -1;
    CMCTR_PowerConfiguration m_power;
    ConnectedUnits m_units;
    ConfigId_28_0_type m_configId;
    Kolm_MCTR_Capabilities m_capabilities;
    Kolm_Sector_ReRelation m_sectorRelation;
    bool m_instancesRestored = false;
    bool m_holdsRec = false;
    int m_counter = -1;
    int m_number = 0;
    int m_reNumber = 0;
    CString m_slotName;
    CString m_mixedText = "Single";
};

} // namespace

// Puts a plus sign between the characters of a text that starts with one: "+221" becomes "2+2+1".
// A text without the leading sign, or an empty one, comes back unchanged, and "+" alone gives an
// empty text.
CString ExpandSccString(const CString& scc)
{
    if (scc.IsEmpty() || scc[0] != '+')
        return scc;
    CString joined;
    for (int i = 1; i < scc.GetLength(); ++i)
    {
        if (i > 1)
            joined += '+';
        joined += scc[i];
    }
    return joined;
}

// A gate opens at its row's revision and stays open for all higher ones. A gate without a row is
// closed at every revision.
bool IsGateOpen(CurrentIDB_Gate gate, int revision)
{
    for (const CurrentIDB_GateRow& row : kCurrentIDB_Gates)
        if (row.gate == gate)
            return revision >= row.fromRevision;
    return false;
}

// False means an error is pending. The record has then been cleared and holds only what the steps
// before the error wrote, so it must not be taken as a configuration.
bool ReadCurrentIDB(ConfigParams& config, int method, CIDB_Obj& idb, CObjectManager& manager, CApp& app)
{
    VELK_TRACE_FUNCTION("ReadCurrentIDB()");
    VELK_RETURN(CurrentIDB_ReadBack(config, method, idb, manager, app).Run());
}

// Sets crossCable for the used systems of a RUS station. The result is 10 when the record has no
// cabinets or no sectors and 0 otherwise, also after an error, so a caller has to look at the
// error state as well.
int UpdateCrossCable(ConfigParams& config, BYTE mainRuType, CApp& app)
{
    VELK_TRACE_FUNCTION("UpdateCrossCable()");
    if (mainRuType != rutDUG_Zuna)
        VELK_RETURN(0);
    const int rev = int(app.GetStructRev());
    if (!Ok() || !IsGateOpen(CurrentIDB_Gate::MctrReRelation, rev))
        VELK_RETURN(0);
    if (config.noOfCabinets == 0 || config.noOfAntennaSectors == 0)
        VELK_RETURN(10);
    // Starting values: not applicable with one RE, no cable otherwise. A link found below
    // overwrites both.
    for (AntennaSectorParams& sector : config.antennaSector)
        for (AntennaSystemParams& system : sector.antennaSystem)
            if (IsUsed(system))
                system.crossCable = system.maxNoOfRE == 1 ? cctNA : cctNo;
    Kolm_MCTR_ReMCPARelation relation;
    app.GetMCTR_ReMCPARelation(relation);
    if (!Ok())
        VELK_RETURN(0);
    std::vector<int> usedPositions;
    int total = 0;
    for (AntennaSectorParams& sector : config.antennaSector)
    {
        const AntennaSystemParams& first = sector.antennaSystem[0];
        const int firstRE = total;
        // Radios are numbered through the sectors by the first system of each. Counts of 2, 1 with
        // sharedRusType 1, and 3 give the ranges 0 to 1, none, and 2 to 4; the middle sector's
        // range is empty, so nothing can match it. The maximum keeps a count of -1 from moving the
        // numbering back.
        if (!(first.maxNoOfRE == 1 && first.re[0].sharedRusType == 1))
            total += std::max(first.maxNoOfRE, 0);
        bool found = false;
        for (int e = 0; e < Bounded(relation.number, std::size(relation.entry)) && !found; ++e)
        {
            const int re = int(relation.entry[e].reInstance);
            if (re < firstRE || re > total - 1)
                continue;
            CArray<FuncId, FuncId> way;
            const ServiceResult result = app.GetDependencyWay(ftMCTR, unsigned(e), BYTE(dwRXA), way);
            if (!Ok())
                VELK_RETURN(0);
            for (int k = 0; result == srOK && k < way.GetSize() && !found; ++k)
            {
                // A link counts once for the whole station and is remembered by its position in
                // the way, not by its instance. If an earlier sector took position 3, a link at 3
                // is passed over here and the search goes on behind it.
                if (way[k].funcType != ftRUS_RUS_RXA ||
                    std::find(usedPositions.begin(), usedPositions.end(), k) != usedPositions.end())
                    continue;
                usedPositions.push_back(k);
                // One link is enough for the sector: all its used systems are marked, and found
                // ends both searches.
                for (AntennaSystemParams& system : sector.antennaSystem)
                    if (IsUsed(system))
                        system.crossCable = cctYes;
                found = true;
            }
        }
    }
    VELK_RETURN(0);
}
