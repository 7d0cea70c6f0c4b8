// The two descriptions of the configuration of the IDB in memory: the report the IDB object's
// information view shows (and the field configuration's "idb_info.txt" and the site-data report carry),
// and the key-value map the automation interface answers.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/objects/config/idb_utils_operations.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/current_config_fields.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"

#include "common/registry_helpers.h"
#include "general/basic_config_info.h"
#include "platform/core/formatted_string.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace
{

using current_config::MctrAntennaSystem;
using current_config::ModeOf;
using current_config::SectorOfAntennaSystem;

// Subtracted from a link's in port or out port to get the row of the RE port table: 206 becomes
// row 0 and 207 becomes row 1.
constexpr int kDataPort1 = 206;

// These three states count as having an IDB in memory. In other states the text report says that
// none is present, and the key-value map is left as it was passed in.
bool HoldsIdb(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

CString Text(CConversionTable& table, int id)
{
    return table.ID_ToText(id, CT_PLAIN_LOOKUP);
}

// The family word of the radio groups' radios: the first word of their RE types.
CString RadioGroupFamily()
{
    // The test for a blank beyond position 0 keeps a text without a blank whole: "AB 12" gives
    // "AB", while "AB" stays "AB".
    CString word = Text(g_reTypeConvTableObj, 6);
    const int blank = word.Find(' ');
    return blank > 0 ? word.Left(blank) : word;
}

// The radio models by the MCTRs each carries: the RE-type rows whose radios carry two and four MCTRs.
int MctrsOfRadio(const CString& name)
{
    // Names are compared whole with the table texts, so the caller must already have turned
    // underscores into blanks. A name found in neither list counts as a radio with one MCTR.
    for (const int type : {4, 9, 11, 13, 15, 16, 17})
        if (name == Text(g_reTypeConvTableObj, type))
            return 2;
    for (const int type : {5, 8, 14})
        if (name == Text(g_reTypeConvTableObj, type))
            return 4;
    return 1;
}

// The dual-sector model of the four-MCTR family.
bool IsDualSectorRadio(const CString& name)
{
    // Row 16 is also in the two-MCTR list above, so such a radio moves the MCTR index on by two
    // although its radio mode is taken over four MCTRs.
    return name == Text(g_reTypeConvTableObj, 16);
}

// One report: the counters that run over its sectors start afresh with each.
class CConfigReport
{
public:
    // The four arguments are kept as references and must outlive the report. Text is appended to
    // what the caller's string already holds.
    CConfigReport(CIDB_Obj& idb, CApp& app, CObjectManager& manager, CString& text)
        : m_idb(idb), m_app(app), m_manager(manager), m_text(text)
    {
    }

    // Must be called before Run: the cabinet type decides whether the Qorv and DBB lines appear
    // and how the sector headings are worded. Until then it is -1.
    void SetCabinet0(int type) { m_cabinet0 = type; }

    // False when a call raised: the text ends where it was.
    bool Run(int rev)
    {
        // The sections build on each other. Cabinets leaves the cabinet text that Sectors passes
        // on, and the main unit type and the sector grid must be read before Sectors, which
        // chooses its blocks by them. A failed section stops the rest, and what was appended
        // before it stays in the text.
        m_rev = rev;
        if (!AddTransmissionInterface() || !AddQorvEquipment() || !AddDBB() || !Cabinets())
            return false;
        m_app.GetRU_Type(ftDX, 0, m_mainUnitType, CString());
        if (!Ok())
            return false;
        if (!VELK_CHECK(m_app.GetSectorConfigs(m_grid) == srOK))
            return false;
        if (!Ok())
            return false;
        return Sectors();
    }

private:
    // Asks whether a facade call has left an error pending. Some calls here return no usable
    // result, so this is checked after them, at times once for a group of calls.
    static bool Ok() { return facade::NoErrorPending(); }

    bool AddTransmissionInterface()
    {
        CPCM_Obj* pcm = m_manager.GetPCM_Obj();
        if (!VELK_CHECK(pcm != NULL))
            return false;
        int type = -1;
        pcm->GetTransmInterfType(type);
        if (!Ok())
            return false;
        m_text += "Transmission Interface: " + Text(g_transmissionInterfTypeConvTableObj, type) + "\r\n";
        return true;
    }

    bool AddQorvEquipment()
    {
        // Revisions up to 167 and cabinet type 41 have no such line. Leaving it out counts as
        // success, so the report goes on.
        if (!(m_rev > 167 && m_cabinet0 != 41))
            return true;
        CPCM_Obj* pcm = m_manager.GetPCM_Obj();
        if (!VELK_CHECK(pcm != NULL))
            return false;
        Qorv_EquipmentType qorv{};
        pcm->GetQorv_Equipment(qorv);
        if (!Ok())
            return false;
        m_text += "Qorv Equipment: " + Text(g_qorvEquipment_ConvTableObj, int(qorv)) + "\r\n";
        return true;
    }

    bool AddDBB()
    {
        // The line needs revision 173 or later and a main cabinet whose type passes the DUG test.
        // Otherwise the section succeeds without adding text.
        if (!(m_rev > 172 && IsDUGwithCPRI_Kolm(CabinetType(m_cabinet0))))
            return true;
        CString dbb;
        m_app.GetDBB(dbb);
        if (!Ok())
            return false;
        m_text += "DBB: " + dbb + "\r\n";
        return true;
    }

    bool Cabinets()
    {
        FuncType type = ftCABINET;
        CArray<FuncId, FuncId> cabinets;
        ServiceResult sr = srOK;
        // Two kinds of failure are told apart: a false return means that a call raised, while `sr`
        // carries the listing's own result, which must also be srOK.
        if (!current_config::ListCabinetUnits(m_app, m_manager, cabinets, type, sr) ||
            !VELK_CHECK(sr == srOK))
            return false;
        // "With ECM" when the IDB holds any ECM, prepared or expected.
        CArray<FuncId, FuncId> ecms;
        // The second listing is made when the first is empty, since one ECM is enough to settle
        // the wording. The answer holds for the station, so each cabinet's power line gets the
        // same suffix.
        m_app.GetFuncs(ftECM, 2, ecms, CString());
        if (ecms.GetSize() == 0)
            m_app.GetFuncs(ftECM, 3, ecms, CString());
        if (!Ok())
            return false;
        const CString ecm = ecms.GetSize() > 0 ? "(PDU With ECM)" : "(PDU Without ECM)";
        for (int i = 0; i < cabinets.GetSize(); ++i)
        {
            const int instance = cabinets[i].instance;
            const CabinetType cabinetType = m_app.GetCabinetType(BYTE(instance), CString());
            const PowerSystemType power = m_app.GetPowerSystem(BYTE(instance));
            const ClimateSystemType climate = m_idb.GetClimateSystem(instance);
            if (!Ok())
                return false;
            // Cabinets of the newer series are headed without their instance number.
            if (GetKolm_Family(cabinetType) == kfNewerSeries)
                m_text += "Cabinet :\r\n";
            else
                m_text += velk::FormattedString("Cabinet %d:\r\n", instance);
            m_text += "    Type: " + g_cabinetTypeConvTableObj.ID_ToText2(int(cabinetType)) + "\r\n";
            // The power lookup takes the cabinet type as well as the power system id, so it must
            // get this cabinet's type and not the main cabinet's.
            m_text +=
                "    Power System: " + g_powerSystemTypeConvTableObj.ID_ToText(int(power), cabinetType) +
                ecm + "\r\n";
            m_text += "    Climate System: " + Text(g_climateSystemTypeConvTableObj, int(climate)) + "\r\n";
            // Kept from the plain lookup, not from the ID_ToText2 text printed above, because
            // Sectors hands it to GetInfo. After the loop it holds the last listed cabinet's text,
            // or stays empty when no cabinet was listed.
            m_lastCabinetText = Text(g_cabinetTypeConvTableObj, int(cabinetType));
        }
        return true;
    }

    bool Sectors()
    {
        const CBasicConfig_Info info;
        const bool newer = GetKolm_Family(CabinetType(m_cabinet0)) == kfNewerSeries;
        const CString family = RadioGroupFamily();
        // Starts at -1 so that the first non-zero code becomes antenna system 0. If sectors 0 and
        // 1 hold one code each, their systems are 0 and 1.
        int running = -1;
        CString rusName;
        for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
            for (int i = 0; i < MAX_NO_OF_ANTENNA_SYSTEMS; ++i)
            {
                const int code = m_grid[s][i];
                if (code == 0)
                    continue;
                // Counted before the test for an unknown configuration, so an unknown code still
                // uses up an index. The index has to agree with SectorOfAntennaSystem and
                // GetAntennaText, which are compared with it; moving this below the test would
                // shift the systems that follow.
                ++running;
                const BasicConfigType basic = BasicConfigType(code);
                if (info.GetMaxNrAntennas(basic) < 1)
                {
                    m_text += velk::FormattedString("Antenna Sector %d: \r\n Unknown\r\n", s);
                    continue;
                }
                if (newer)
                    m_text += velk::FormattedString("Antenna sector %d: \r\n ", s);
                else
                    m_text += velk::FormattedString("Antenna sector %d, ", s) +
                              velk::FormattedString("antenna system %s: \r\n",
                                                    Text(g_antennaSystemConvTableObj, running).GetString());
                // The first radio among instances 0 to 5 that the IDB holds in this sector
                // supplies the name. It goes into the description and decides below whether the
                // antenna lines are written.
                for (int j = 0; j < 6; ++j)
                {
                    // Tested first so that the sector is not asked for an instance the IDB does
                    // not hold.
                    if (!m_idb.ExistsFuncId(FuncId{ftRUS, BYTE(j)}))
                        continue;
                    if (m_idb.GetRUS_Sector(j) != s)
                        continue;
                    m_app.GetRU_Name(ftRUS, j, rusName, 0, CString());
                    break;
                }
                if (!Ok())
                    return false;
                // The diversity text is shown only for the 2/4-way configurations, which the first
                // transceiver's choice decides (an IDB without that choice holds none of them).
                CString diversity = "2-Way";
                if (info.GetRX_Diversity(basic) == rxd2_4Way)
                {
                    TRX_4WRD flags;
                    m_app.Get4WRD(flags);
                    if (!Ok())
                        return false;
                    diversity = flags.trx[0][0] ? "4-Way" : "2-Way";
                }
                CString description;
                info.GetInfo(basic, m_lastCabinetText, description, diversity, m_mainUnitType, rusName);
                m_text += description;
                // The MCTR block belongs to main unit type 4 alone; the short circuit skips it for
                // other types. A false return means that a call raised, which ends the report.
                if (m_mainUnitType == 4 && !MctrBlock(s, i, running))
                    return false;
                // Radios of the radio-group family get no antenna lines. An empty name does not
                // contain the family word, so a sector without a named radio still gets them.
                if (rusName.Find(family) < 0)
                {
                    CString antenna;
                    // With `quiet` false, a missing logical id is also shown to the user as a
                    // message.
                    m_idb.GetAntennaText(antenna, running, false);
                    if (!Ok())
                        return false;
                    m_text += "    Antenna:\r\n    " + antenna + "\r\n";
                }
                if (m_rev >= 182 && !AddAntennaType(s))
                    return false;
                m_text += "\r\n";
            }
        return true;
    }

    bool AddAntennaType(int sector)
    {
        // The listing with selector 3 is searched before the one with selector 2, and the first
        // MCTR found in the sector supplies the single line. A sector without an MCTR gets no
        // line, which is not a failure.
        for (const int selector : {3, 2})
        {
            CArray<FuncId, FuncId> mctrs;
            m_app.GetFuncs(ftMCTR, selector, mctrs, CString());
            if (!Ok())
                return false;
            for (int m = 0; m < mctrs.GetSize(); ++m)
            {
                const int mctrSector = m_idb.GetSector(ftMCTR, mctrs[m].instance);
                if (!Ok())
                    return false;
                if (mctrSector != sector)
                    continue;
                MF_RUS_AntennaConfiguration configuration;
                const ServiceResult sr = m_app.GetRUS_AntennaConfiguration(mctrs[m], configuration);
                if (!Ok() || !VELK_CHECK(sr == srOK))
                    return false;
                m_text += "    Antenna Type:\r\n    " +
                          Text(g_externalAntennaTypeConvTableObj, int(configuration.externalAntenna)) +
                          "\r\n";
                return true;
            }
        }
        return true;
    }

    DWORD Capability(int k) const
    {
        // Indexes outside the table read as 0. The callers add offsets to a running index and may
        // step back by two, so they rely on this bound instead of checking it themselves.
        return k >= 0 && k < int(std::size(m_capabilities.capability)) ? m_capabilities.capability[k] : 0;
    }

    // Whether W is the first radio of its radio group, and whether that group holds a group cable.
    bool RadioGroupOf(int w, bool& first, bool& holdsCable)
    {
        // Both answers are cleared first, so each early return below reports "not first, no
        // cable". No configuration object, a negative group index and an index past the table are
        // all treated this way and still count as success.
        first = false;
        holdsCable = false;
        CConfigObj* config = m_manager.GetConfigObj();
        if (config == nullptr)
            return true;
        const int group = config->GetREGIndex(BYTE(w));
        if (!Ok())
            return false;
        if (group < 0)
            return true;
        REG_ConfigurationType reg;
        m_app.getKolm_REG_Configuration(reg);
        if (!Ok())
            return false;
        if (group >= int(std::size(reg.groups)))
            return true;
        const REG_ConfigurationGroup& units = reg.groups[group];
        // The stored unit count is limited to the array's size before it is used as a loop bound.
        const int count = std::min<int>(int(units.noOfUnits), int(std::size(units.units)));
        // The loop runs over all units because a cable may come after the radios. For the units
        // cable, radio 2, radio 3, asking about radio 2 gives first and cable, while radio 3 gives
        // cable but not first.
        bool seenRadio = false;
        for (int u = 0; u < count; ++u)
        {
            if (units.units[u].funcType == ftRUS_RUS_CPRI)
                holdsCable = true;
            if (units.units[u].funcType == ftRUS && !seenRadio)
            {
                seenRadio = true;
                first = units.units[u].instance == w;
            }
        }
        return true;
    }

    bool AddRadioMode(int previous, int w, const CString& name)
    {
        // A further link of the radio just handled adds nothing, as its MCTRs were counted at its
        // first link. Dual-sector radios are exempt: each of their links goes through the steps
        // below and moves the MCTR index.
        if (w == previous && !IsDualSectorRadio(name))
            return true;
        const int count = MctrsOfRadio(name);
        CString lines;
        int radioMode = 0;
        for (int p = 0; p < count; ++p)
        {
            // The MCTRs of successive radios lie one after another in the capability table. With
            // the index at 3, a two-MCTR radio reads entries 3 and 4, and the next radio starts at
            // 5. The radio mode is the highest mode among them.
            const int mode = ModeOf(Capability(m_mctrIndex + p));
            lines += velk::FormattedString("      Mode in Mctr %d: ", p) +
                     Text(g_mixedTypeConvTableObj, mode) + "\r\n";
            radioMode = std::max(radioMode, mode);
        }
        if (IsDualSectorRadio(name))
        {
            // The first such radio at index 0 reads entries 0 to 3 and moves the index to 2. The
            // second then starts from 2 - 2 = 0 and reads the same four, so both get the same
            // radio mode.
            const int start = m_dualSectorToggle ? m_mctrIndex - 2 : m_mctrIndex;
            m_dualSectorToggle = !m_dualSectorToggle;
            radioMode = 0;
            for (int p = 0; p < 4; ++p)
                radioMode = std::max(radioMode, ModeOf(Capability(start + p)));
        }
        // The mode text and the index are updated before the returns below. A radio that is left
        // out of the text still uses up its MCTRs, and MctrBlock still needs the mode text to
        // convert the RBB name.
        m_modeText = Text(g_mixedTypeConvTableObj, radioMode);
        m_mctrIndex += count;
        // From revision 180 on, a family radio is described only when it is the first of its radio
        // group. When the station has no group at all, its lines are left out.
        if (name.Find(RadioGroupFamily()) >= 0 && m_rev > 179)
        {
            if (m_manager.GetNoOfRU(ftREG) == 0)
                return true;
            bool first = false;
            bool holdsCable = false;
            if (!RadioGroupOf(w, first, holdsCable))
                return false;
            if (!first)
                return true;
        }
        m_text += velk::FormattedString("    RE %d: \r\n", m_reCounter);
        m_text += "      RE Type: " + name + "\r\n";
        m_text += "      Radio Mode: " + m_modeText + "\r\n";
        m_text += lines;
        return true;
    }

    bool MctrBlock(int s, int i, int running)
    {
        // True unless the "Production Mode" setting reads 1; it is handed on to the power
        // configuration.
        const bool normalise = GetRegDword("File", "Production Mode", 0, 1) != 1;
        Kolm_MCTR_Configuration record;
        // Initialised before the read, so that fields the read does not fill hold start values.
        CIDB_Obj::InitMCTRConfig(record);
        m_app.GetKolm_MCTR_Configuration(record);
        if (!Ok())
            return false;
        const CMCTR_PowerConfiguration power(record, 0, normalise);
        ConfigId_28_0_type configId;
        m_app.GetKolm_ConfigId_28_0(configId);
        if (!Ok())
            return false;
        ConfigParams params;
        m_idb.GetCurrentConfig(params, false, false);
        if (!Ok())
            return false;
        // Without a configuration-id name the system gets no block. Returning here also leaves the
        // running radio and MCTR counters where they were, because RadioEquipment has not been
        // called yet.
        const CString rbbName = CIDB_Obj::GetConfigIdText(configId, s, i);
        if (rbbName.IsEmpty())
            return true;
        int trx = 0;
        CString mctrLines;
        for (int k = 0; k < CMCTR_PowerConfiguration::kMCTRs; ++k)
        {
            if (!power.IsMCTR_Defined(k))
                continue;
            // An MCTR without an antenna keeps -1, which can never equal `running` because that is
            // at least 0 here.
            int antennaSystem = -1;
            if (!MctrAntennaSystem(m_idb, m_app, k, antennaSystem))
                return false;
            if (antennaSystem != running || SectorOfAntennaSystem(m_grid, antennaSystem) != s)
                continue;
            trx += power.GetNoOfTRX(k);
            CString line;
            line.Format("        %-7d\t%s\t%s\r\n", k, power.GetPowerLevelText(k).GetString(),
                        power.GetPowerDistributionText(k).GetString());
            // Held back until the loop is done: the TRX total, the radio equipment and the RBB
            // lines come first in the text.
            mctrLines += line;
        }
        m_text += velk::FormattedString("    TRX: %d\r\n", trx);
        // Set back for each antenna system, so one system's mode does not carry over to the next.
        // AddRadioMode replaces it when a radio is found; below revision 176 "Single" stands.
        m_modeText = "Single";
        if (m_rev >= 176 && !RadioEquipment(s, params))
            return false;
        // ConvertRBB changes its argument in place and depends on the mode text, so this has to
        // follow RadioEquipment.
        CString converted = rbbName;
        CIDBUtils_Operations::ConvertRBB(converted, m_modeText);
        m_text += velk::FormattedString("    RBB: %s\r\n", converted.GetString());
        // The TX branch count is the fifth character of the converted name: "abcd2x" would give
        // "2".
        m_text += velk::FormattedString("    Number of TX branches: %s\r\n", converted.Mid(4, 1).GetString());
        m_text += "    MCTR Power Configuration:\r\n";
        m_text += "        MCTR\tPower level\t\tPower distribution\r\n";
        m_text += mctrLines;
        return true;
    }

    // Walks the links of the radio chains and describes the radios that belong to sector `s`.
    // Which radios belong is decided in one of two ways, by revision, and the counters it moves
    // carry on into the next antenna system.
    bool RadioEquipment(int s, const ConfigParams& params)
    {
        // The capabilities must be filled before the walk, since AddRadioMode reads them through
        // Capability.
        CIDB_Obj::InitKolmMctrCapability(m_capabilities);
        m_app.GetKolm_MCTR_Capabilities(m_capabilities);
        ConnectedUnits chains;
        m_idb.GetRadioChains(chains);
        m_app.GetRU_Type(ftDX, 0, m_mainUnitType, CString());
        if (!Ok())
            return false;
        MFRing ring;
        if (m_mainUnitType == 4 && m_rev >= 181)
        {
            m_app.GetMFRing(ring);
            if (!Ok())
                return false;
        }
        Kolm_Sector_ReRelation relation;
        // An unfilled entry then holds -1 in both fields and matches no sector and no radio.
        for (Kolm_Sector_ReRelationEntry& entry : relation.entries)
            entry.sectorIndex = entry.reInstance = DWORD(-1);
        if (m_rev >= 200)
        {
            m_app.GetSector_ReRelation(relation);
            if (!Ok())
                return false;
        }
        // From revision 200 on, a single pass suffices because the relation table names each
        // sector's radios. Earlier, each pass looks for one radio by the running counter: if
        // sector 0 has two REs it takes radios 0 and 1, and sector 1 starts at radio 2.
        const int passes =
            m_rev >= 200 ? 1
                         : std::clamp(params.antennaSector[s].antennaSystem[0].maxNoOfRE, 0, MAX_NO_OF_RE);
        // As with the other counts below, the stored number is limited to the array's size before
        // it bounds a loop.
        const int ringEntries = std::min<int>(int(ring.number), int(std::size(ring.entry)));
        const int relations = std::min<int>(int(relation.noOfEntries), int(std::size(relation.entries)));
        const CString family = RadioGroupFamily();
        const int chainCount = std::min<int>(chains.noOfSlots, int(std::size(chains.slots)));
        for (int pass = 0; pass < passes; ++pass)
        {
            // Holds the radio of the last link taken in this pass; -1 matches no radio, so the
            // first link always counts as a new one.
            int previous = -1;
            for (int c = 0; c < chainCount; ++c)
            {
                const ConnectedUnitsSlot& chain = chains.slots[c];
                const int links = std::min<int>(chain.noOfEntries, int(std::size(chain.entries)));
                for (int n = 0; n < links; ++n)
                {
                    const ConnectedUnitsEntry& link = chain.entries[n];
                    const int w = link.instance;
                    bool taken = false;
                    if (m_rev >= 200)
                    {
                        for (int r = 0; r < relations && !taken; ++r)
                            taken = int(relation.entries[r].sectorIndex) == s &&
                                    int(relation.entries[r].reInstance) == w;
                    }
                    else
                        taken = w == m_radioCounter;
                    if (!taken)
                        continue;
                    CString name;
                    m_app.GetRU_Name(ftRUS, w, name, 0, CString());
                    if (!Ok())
                        return false;
                    // The RE-type comparisons in AddRadioMode are made on whole names with the
                    // table texts, so the name has to be adapted before that call.
                    name.Replace('_', ' ');
                    bool ringLink = false;
                    // A radio is treated as a ring link when it is an active path of a ring with
                    // fewer than three entries. Larger rings get the ordinary port lines.
                    if (ringEntries < 3)
                        for (int r = 0; r < ringEntries; ++r)
                            if (ring.entry[r].activePath == w)
                                ringLink = true;
                    // Comes before the port lines, because it writes the RE heading they stand
                    // under.
                    if (!AddRadioMode(previous, w, name))
                        return false;
                    const CString port = Text(g_rePortConvTableObj, int(link.inPort) - kDataPort1);
                    if (m_rev >= 180 && name.Find(family) >= 0 && m_manager.GetNoOfRU(ftREG) > 0)
                    {
                        bool first = false;
                        bool holdsCable = false;
                        if (!RadioGroupOf(w, first, holdsCable))
                            return false;
                        // The first radio of a group gets its port line in either case, the others
                        // only when the group holds no group cable.
                        if (first || !holdsCable)
                            m_text += velk::FormattedString("      In port: %s\r\n", port.GetString());
                    }
                    else if (w == previous && ringLink)
                        m_text += port + "\r\n";
                    else if (ringLink)
                    {
                        // Ends in a comma without a line break, since the radio's next link
                        // appends its own port and the break through the branch above. Two links
                        // with ports X and Y read "X,Y" on one line.
                        CString line;
                        line.Format("      In port for RE %d: %s,", w, port.GetString());
                        m_text += line;
                    }
                    else
                        m_text += velk::FormattedString("      In port: %s\r\n", port.GetString());
                    // The last link of a chain has no successor and so no out port line; the test
                    // also keeps the access to entry n + 1 within the chain.
                    if (n < links - 1 && name.Find(family) < 0)
                    {
                        CString line;
                        // The out port is stored with the following link, so the line names radio
                        // `w` but reads the port from the next entry.
                        line.Format("      Out port for RE %d: %s\r\n", w,
                                    Text(g_rePortConvTableObj, int(chain.entries[n + 1].outPort) - kDataPort1)
                                        .GetString());
                        m_text += line;
                    }
                    // Rises with each link taken, not with each radio, so a radio with two links
                    // moves it by two.
                    ++m_reCounter;
                    previous = w;
                }
            }
            // Moves on even when no link matched, so a radio missing from the chains does not hold
            // up the radios after it.
            if (m_rev < 200)
                ++m_radioCounter;
        }
        return true;
    }

    CIDB_Obj& m_idb;
    CApp& m_app;
    CObjectManager& m_manager;
    CString& m_text;
    int m_rev = 0;
    int m_cabinet0 = -1;
    BYTE m_mainUnitType = 0;
    // Filled once by Run, then read by Sectors and by MctrBlock, which uses it to find the sector
    // of an antenna system.
    int m_grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    CString m_lastCabinetText;
    Kolm_MCTR_Capabilities m_capabilities;
    // Next unread entry of the capability table. It runs on over the whole report, so the order in
    // which radios are visited decides which MCTRs each is given.
    int m_mctrIndex = 0;
    int m_reCounter = 0;
    // The radio looked for below revision 200; not reset between sectors, whose radios are
    // numbered on from each other.
    int m_radioCounter = 0;
    // Carries the mode of the last radio handled from AddRadioMode to MctrBlock.
    CString m_modeText = "Single";
    // Every second dual-sector radio of a report reads its four MCTRs from two before its own.
    bool m_dualSectorToggle = false;
};

// The oldest IDBs' version field: characters 1 and 2 as a number.
int VersionNumber(const CString& version)
{
    // "R12A" gives 12 and "R7A" gives 7, since the conversion stops at the first non-digit. A text
    // without a number there gives 0 and so counts as older than 20.
    return std::atoi(version.Mid(1, 2).GetString());
}

// The release a version field stands for; empty when the release table does not know it.
CString ReleaseOfVersion(const CString& version)
{
    // A label equal to the input is taken to mean that the table had no entry for it.
    const CString label = CIDB_Obj::MapVelkVersion(version);
    return label == version ? CString() : label;
}

// The record's fields have a fixed size and may fill it without a terminating zero, so the length
// is bounded by the field size.
CString Field(const char* field, std::size_t size)
{
    return CString(field, int(strnlen(field, size)));
}

} // namespace

// Finds the logical id of the antenna belonging to `antennaSystem` and turns it into an antenna
// type text. With `quiet` set, a missing id is not reported to the user; the result is the same
// either way.
void CIDB_Obj::GetAntennaText(CString& out, int antennaSystem, bool quiet)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetAntennaText()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    CArray<FuncId, FuncId> antennas;
    CArray<FuncId, FuncId> expected;
    m_pApp->GetFuncs(ftANTENNA, 2, antennas, CString());
    m_pApp->GetFuncs(ftANTENNA, 3, expected, CString());
    // Both listings are searched as one, the second after the first.
    antennas.Append(expected);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CString id;
    bool obtained = false;
    for (int a = 0; a < antennas.GetSize(); ++a)
    {
        int system = -1;
        m_pApp->GetAntennaSystem(antennas[a].instance, system);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (system != antennaSystem)
            continue;
        CString logical;
        // The search does not stop at a match. When several antennas belong to the system, the
        // last one decides, and if its id cannot be read, an earlier id is dropped.
        obtained = m_pApp->GetLogicalId(ftANTENNA, antennas[a].instance, logical, CString()) == srOK;
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        id = obtained ? logical : CString();
    }
    // Below revision 34 the logical id itself is the answer. It is empty when no antenna matched,
    // and no message is shown.
    if (GetStructRev() < 34)
    {
        out = id;
        VELK_RETURN();
    }
    // The flow goes on with an empty id, which matches none of the names below and so ends as kind
    // 4.
    if (!obtained)
    {
        out.Empty();
        if (!quiet)
            DisplayUserInfo("Couldn't get logical ID for the antenna !", MB_OK);
    }
    // The tests run in order and the first match wins: an id with both "ANTENNA" and "CEU" is kind
    // 0, not 3. Kind 4 covers ids that match none of them.
    int kind = 4;
    if (id.Find("ANT SYS") >= 0 || id.Find("ANTENNA") >= 0)
        kind = 0;
    else if (id.Find("AAU 500W") >= 0)
        kind = 1;
    else if (id.Find("AAU 1250W") >= 0)
        kind = 2;
    else if (id.Find("CEU") >= 0)
        kind = 3;
    out = Text(g_activeAntennaTypeConvTableObj, kind);
    VELK_RETURN();
}

// Appends to `text` and does not clear it. Without an IDB it adds a notice; up to revision 3 it
// writes the few fields of the identity record; later revisions go through CConfigReport.
void CIDB_Obj::GetCurrentConfigText(CString& text)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentConfigText()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    if (!HoldsIdb(GetVelk_State()))
    {
        text += "\r\nNo IDB Present !";
        VELK_RETURN();
    }
    const int rev = int(GetStructRev());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (rev <= 3)
    {
        IDB_ConfigIdentity identity;
        const ServiceResult sr = m_pApp->GetCurrentConfig(identity);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!VELK_CHECK(sr == srOK))
            VELK_ERROR_RETURN();
        const CString version = Field(identity.initContRev, sizeof identity.initContRev);
        text += "Configuration: " + Field(identity.configName, sizeof identity.configName);
        // Numbers below 20 are translated by the release table, and from 20 on the field is
        // printed as it is: "R19A" is looked up, "R20A" is not.
        if (VersionNumber(version) < 20)
        {
            const CString release = ReleaseOfVersion(version);
            if (!release.IsEmpty())
                text += "\r\nCreated by Velk version: " + release;
            else
                text += "\r\nCreated by Velk version: Unknown. (IDB version = " + version + ")";
        }
        else
            text += "\r\nCreated by Velk version: " + version;
        text += "\r\nCabinet Config: " + Field(identity.cabinetConfig, sizeof identity.cabinetConfig);
        text += "\r\nSCC: " + Field(identity.scc, sizeof identity.scc);
        const CString basic = Field(identity.basicConfigs, sizeof identity.basicConfigs);
        // The configurations are packed as pieces of 12 characters. With 12 characters the second
        // piece is empty and skipped; with 24 there are two. The third appears only when all 36
        // characters are there.
        if (basic.GetLength() >= 12)
        {
            const CString pieces[3] = {basic.Mid(0, 12), basic.Mid(12, 12),
                                       basic.GetLength() >= 36 ? basic.Mid(24, 12) : CString()};
            for (int p = 0; p < 3; ++p)
                if (!pieces[p].IsEmpty())
                    text += velk::FormattedString("\r\nBasic Config %d: ", p + 1) + pieces[p];
        }
        VELK_RETURN();
    }
    // A fresh report for each call starts the running counters at zero. Keeping it would continue
    // the radio and MCTR numbering of the previous text.
    CConfigReport report(*this, *m_pApp, *m_pObjectManager, text);
    report.SetCabinet0(int(GetCurrentCabinetType(kMainCabinet)));
    if (!report.Run(rev))
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Follows the same split by revision as GetCurrentConfigText but sets keys in `map`, leaving other
// entries in place. When a call fails midway, the keys set so far remain.
void CIDB_Obj::GetCurrentMacroConfigText(CMapStringToString& map)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentMacroConfigText()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    if (!HoldsIdb(GetVelk_State()))
        VELK_RETURN();
    const int rev = int(GetStructRev());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (rev <= 3)
    {
        IDB_ConfigIdentity identity;
        const ServiceResult sr = m_pApp->GetCurrentConfig(identity);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!VELK_CHECK(sr == srOK))
            VELK_ERROR_RETURN();
        const CString version = Field(identity.initContRev, sizeof identity.initContRev);
        map.SetAt("File Name", Field(identity.configName, sizeof identity.configName));
        if (VersionNumber(version) < 20)
        {
            // An unknown release sets no "Version" key, whereas the text form spells out that it
            // is unknown.
            if (const CString release = ReleaseOfVersion(version); !release.IsEmpty())
                map.SetAt("Version", release);
        }
        else
            map.SetAt("Version", version);
        map.SetAt("SCC", Field(identity.scc, sizeof identity.scc));
        const CString basic = Field(identity.basicConfigs, sizeof identity.basicConfigs);
        if (basic.GetLength() >= 12)
        {
            // A field of exactly 12 characters gives "Basic Config 2" an empty value, so the
            // second key is present whenever the first one is.
            map.SetAt("Basic Config 1", basic.Mid(0, 12));
            map.SetAt("Basic Config 2", basic.Mid(12, 12));
        }
        if (basic.GetLength() >= 36)
            map.SetAt("Basic Config 3", basic.Mid(24, 12));
        VELK_RETURN();
    }
    CPCM_Obj* pcm = m_pObjectManager->GetPCM_Obj();
    if (!VELK_CHECK(pcm != NULL))
        VELK_ERROR_RETURN();
    int transmission = -1;
    pcm->GetTransmInterfType(transmission);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    map.SetAt("Transmission Interface Type", Text(g_transmissionInterfTypeConvTableObj, transmission));
    // Sub-units are preferred when there are any. This choice must match the listing below,
    // because the instances there are numbered within the chosen type.
    const FuncType cabinetType = m_pObjectManager->GetNoOfRU(ftCABINET_SUB) > 0 ? ftCABINET_SUB : ftCABINET;
    CArray<FuncId, FuncId> cabinets;
    const ServiceResult listed = m_pApp->GetFuncs(cabinetType, 3, cabinets, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!VELK_CHECK(listed == srOK))
        VELK_ERROR_RETURN();
    const int cabinet0 = int(GetCurrentCabinetType(kMainCabinet));
    for (int i = 0; i < cabinets.GetSize(); ++i)
    {
        const int instance = cabinets[i].instance;
        const CabinetType type = m_pApp->GetCabinetType(BYTE(instance), CString());
        const PowerSystemType power = m_pApp->GetPowerSystem(BYTE(instance));
        const ClimateSystemType climate = GetClimateSystem(instance);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        const CString n = velk::FormattedString("%d", instance);
        map.SetAt("Cabinet " + n + " Type", Text(g_cabinetTypeConvTableObj, int(type)));
        // With main cabinet type 17 and power system 14, a fixed text replaces the table's. The
        // test is on the main cabinet, so it applies to each listed unit with that power system.
        map.SetAt("Power System " + n + " Type",
                  cabinet0 == 17 && int(power) == 14
                      ? CString("120 - 250 VAC")
                      : g_powerSystemTypeConvTableObj.ID_ToText(int(power), type));
        map.SetAt("Climate System " + n + " Type", Text(g_climateSystemTypeConvTableObj, int(climate)));
    }
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    const ServiceResult sr = m_pApp->GetSectorConfigs(grid);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!VELK_CHECK(sr == srOK))
        VELK_ERROR_RETURN();
    const CBasicConfig_Info info;
    const CString cabinetText = Text(g_cabinetTypeConvTableObj, cabinet0);
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        int systems = 0;
        // Unknown configurations are not counted here, although they do take a running index
        // below. The key is set for each sector, with "0" for an empty one.
        for (const int code : grid[s])
            if (code != 0 && info.GetMaxNrAntennas(BasicConfigType(code)) >= 1)
                ++systems;
        map.SetAt(velk::FormattedString("Antenna Systems in Sector %d", s),
                  velk::FormattedString("%d", systems));
    }
    int running = -1;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (int i = 0; i < MAX_NO_OF_ANTENNA_SYSTEMS; ++i)
        {
            const int code = grid[s][i];
            if (code == 0)
                continue;
            // Advanced before the unknown configurations are skipped, as in the report, because
            // GetAntennaText matches this number against the antennas' own system index.
            ++running;
            const BasicConfigType basic = BasicConfigType(code);
            if (info.GetMaxNrAntennas(basic) < 1)
                continue;
            CString position;
            position.Format("%d:%d", s, i);
            map.SetAt("Building Block " + position, Text(g_basicConfigTypeConvTableObj, code));
            // Collected in a map of its own so that the sector and slot can be added to each key.
            // A key "X" of sector 1, slot 0 becomes "X 1:0", which keeps the systems from
            // overwriting each other.
            CMapStringToString keys;
            info.GetMacroInfo(basic, cabinetText, keys);
            POSITION at = keys.GetStartPosition();
            while (at != nullptr)
            {
                CString key;
                CString value;
                keys.GetNextAssoc(at, key, value);
                map.SetAt(key + " " + position, value);
            }
            CString antenna;
            // Quiet, so that an automation call is not held up by a message box.
            GetAntennaText(antenna, running, true);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            map.SetAt("Antenna Type", antenna);
        }
    VELK_RETURN();
}
