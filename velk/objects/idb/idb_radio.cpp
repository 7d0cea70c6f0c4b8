// The IDB object's answers about the radio structure of the IDB in memory: the basic configurations
// of the sectors, 4-way receiver diversity, the radio configuration type the radio views draw by and
// the station object's TRX-to-MCTR allocation.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/facade/read_hold.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/basic_config_info.h"

#include <iterator>

namespace
{

// In any other state the methods below leave names, map and configuration type empty or 0 and do
// not load the transceiver allocation.
bool HoldsIdb(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// The basic configuration behind a name of the basic-configuration table.
BasicConfigType BasicConfigOf(const CString& name)
{
    return BasicConfigType(g_basicConfigTypeConvTableObj.TextToID(name));
}

} // namespace

// What the names mean depends on the revision: from 124 they are the antenna systems of the asked
// sector, from 4 to 123 the first system of sectors 0 to 2, and before that three texts from the
// identity record. Names are appended, so callers pass an empty array. Without an IDB nothing is
// added.
void CIDB_Obj::GetCurrentBasicConfig(int sector, CStringArray& names)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentBasicConfig()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    if (!HoldsIdb(GetVelk_State()))
        VELK_RETURN();
    const StructRev revision = GetStructRev();
    if (revision >= 4)
    {
        // The sector indexes the grid just from revision 124 on; the older forms ignore it, so it
        // is not checked for them.
        if (revision >= 124 && !VELK_REQUIRE_TEXT(sector >= 0 && sector < MAX_NO_OF_ANTENNA_SECTORS,
                                                  "sector < g_maxNoOfAntennaSectors"))
            VELK_ERROR_RETURN();
        int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
        const ServiceResult sr = m_pApp->GetSectorConfigs(grid);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!VELK_CHECK(sr == srOK))
            VELK_ERROR_RETURN();
        if (revision >= 124)
        {
            // Undefined configurations are converted as well, so a name's place in the array is
            // its antenna system number.
            for (const int code : grid[sector])
                names.Add(g_basicConfigTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP));
        }
        else
        {
            for (int s = 0; s < 3; ++s)
                names.Add(g_basicConfigTypeConvTableObj.ID_ToText(grid[s][0], CT_PLAIN_LOOKUP));
        }
        VELK_RETURN();
    }
    IDB_ConfigIdentity identity;
    const ServiceResult sr = m_pApp->GetCurrentConfig(identity);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!VELK_CHECK(sr == srOK))
        VELK_ERROR_RETURN();
    // Three names of twelve characters each, each cut at its first NUL.
    for (int piece = 0; piece < 3; ++piece)
    {
        const char* const start = identity.basicConfigs + 12 * piece;
        int length = 0;
        // The length is tested before the character is read, because a name that fills all twelve
        // characters has no NUL and would run on into the next one.
        while (length < 12 && start[length] != '\0')
            ++length;
        // An empty field still adds an empty name, which keeps the three names at places 0 to 2.
        names.Add(CString(start, length));
    }
    VELK_RETURN();
}

// Answers from the active read hold when it already has the value; otherwise ReadRX4way asks the
// database and the hold, if there is one, keeps the result.
bool CIDB_Obj::IsRX4way()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::IsRX4way()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    CReadHold::Answers* held = CReadHold::Held();
    if (held != nullptr && held->rx4way.has_value())
        VELK_RETURN(*held->rx4way);
    const bool rx4way = ReadRX4way();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // Stored after the error test, so a failed read is not remembered as a "no" and the next
    // question asks again.
    if (held != nullptr)
        held->rx4way = rx4way;
    VELK_RETURN(rx4way);
}

// The first configuration name decides for the whole station: rxd4Way is a yes, rxd2_4Way depends
// on the transceiver flags, and anything else is a no. Without a name, as when no IDB is in
// memory, the answer is false.
bool CIDB_Obj::ReadRX4way()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ReadRX4way()");
    CStringArray names;
    GetCurrentBasicConfig(0, names);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (names.GetSize() == 0)
        VELK_RETURN(false);
    const CBasicConfig_Info info;
    const RX_DiversityType diversity = info.GetRX_Diversity(BasicConfigOf(names[0]));
    if (diversity == rxd4Way)
        VELK_RETURN(true);
    if (diversity != rxd2_4Way)
        VELK_RETURN(false);
    // The diversity is chosen per transceiver: the first one's decides.
    TRX_4WRD flags;
    m_pApp->Get4WRD(flags);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(flags.trx[0][0]);
}

// Writes the map text that ReMapDepWay later applies, in the number and two letters form that
// ParseRxMap reads.
void CIDB_Obj::SetRxMapInfo()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SetRxMapInfo()");
    // Emptied first, so each early return leaves an empty map, with which ReMapDepWay changes no
    // way.
    m_rxMapInfo.Empty();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    if (!HoldsIdb(GetVelk_State()) || !IsRX4way())
        VELK_RETURN();
    RX_AntennaWayMappings mappings;
    // The dashes mark what the database does not fill in, so that the loop below can recognise it.
    for (auto& letters : mappings.mapping)
        letters[0] = letters[1] = '-';
    m_pApp->GetRX_AntennaWayMappings(mappings);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int i = 0; i < int(std::size(mappings.mapping)); ++i)
    {
        const char* const letters = mappings.mapping[i];
        // Letters A and C for transceiver 0, none for 1, and B with a dash for 2 give "0AC2B-".
        // One letter is enough to keep an entry; its dash later leaves that way unchanged.
        if (letters[0] != '-' || letters[1] != '-')
            m_rxMapInfo.AppendFormat("%d%c%c", i, letters[0], letters[1]);
    }
    VELK_RETURN();
}

// Collects the unit counts, the main cabinet type and the basic configurations, and leaves the
// decision to RadioConfigRule. The type is 0 after any early return.
void CIDB_Obj::SetRadioConfigType()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::SetRadioConfigType()");
    m_radioConfigType = 0;
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    if (!HoldsIdb(GetVelk_State()))
        VELK_RETURN();
    const int spl = m_pObjectManager->GetNoOfRU(ftSplitter);
    const int cxu = m_pObjectManager->GetNoOfRU(ftCXU);
    const int u107 = m_pObjectManager->GetNoOfRU(ftHC);
    const int asu = m_pObjectManager->GetNoOfRU(ftASU);
    const int cabinetType = GetCurrentCabinetType(kMainCabinet);
    CStringArray sector0;
    GetCurrentBasicConfig(0, sector0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const BasicConfigType bc0 = sector0.GetSize() > 0 ? BasicConfigOf(sector0[0]) : bcNoBasicConfig;
    RadioConfigInputs in;
    in.cabinetType = cabinetType;
    in.splitters = spl;
    in.cxu = cxu;
    in.u107 = u107;
    in.asu = asu;
    in.bc0 = bc0;
    // RadioConfigRule looks at the second configuration for this cabinet type alone, so the extra
    // question is not asked for others.
    if (cabinetType == ctDoka)
    {
        CStringArray sector1;
        GetCurrentBasicConfig(1, sector1);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Below revision 124 the names are the first of sectors 0, 1 and 2.
        const INT_PTR at = GetStructRev() >= 124 ? 0 : 1;
        // From revision 124 the array holds sector 1 itself and its first name is the one wanted.
        // Before that it holds one name per sector, so sector 1 is at place 1.
        in.bc1 = sector1.GetSize() > at ? BasicConfigOf(sector1[at]) : bcNoBasicConfig;
    }
    const int type = RadioConfigRule(in);
    m_radioConfigType = type;
    VELK_RETURN();
}

// Decides from its inputs alone, without asking the database for the station's data. The rules
// overlap, so their order is part of the result, and the last block may replace the type chosen
// before it.
int CIDB_Obj::RadioConfigRule(const RadioConfigInputs& in)
{
    const CBasicConfig_Info info;
    // Stays when no rule fits, for example with a single splitter and no other counted unit in a
    // cabinet outside the two types below.
    int type = 10;
    if (in.cabinetType == ctDoka || in.cabinetType == ctDokaV2)
    {
        // The splitters are tested before u107: two splitters together with one u107 give 12, not
        // 13.
        if (in.splitters == 2)
            type = 12;
        else if (in.u107 == 1)
            type = 13;
        else if (in.u107 == 2)
            type = 14;
        else
            type = 0;
    }
    else if (in.asu == 2)
    {
        const bool shared = info.GetRX_AntSharing(in.bc0) == rasYes;
        // One u107 gives 1 with a shared antenna and 2 without; any other number of them gives 3
        // or 4.
        type = in.u107 == 1 ? (shared ? 1 : 2) : (shared ? 3 : 4);
    }
    else if (in.u107 == 1 && in.splitters == 1)
        type = 5;
    else if (in.u107 == 1 && in.cxu == 1)
        type = 6;
    else if (in.cxu == 2 && in.splitters == 0)
        type = 7;
    else if ((in.cxu == 1 || in.cxu == 2) && in.splitters == 2)
        type = info.GetMaxNrTRX(in.bc0) == 4 ? 8 : 9;
    else if (in.cxu == 0 && in.splitters >= 2)
        type = 11;
    // A ctDokaV2 cabinet keeps the type found above. For ctDoka, two splitters first give 12,
    // which becomes 15 when sector 0 combines four transceivers eight ways and stays 12 when none
    // of the three tests holds.
    if (in.cabinetType == ctDoka)
    {
        // The model's own combining: eight-way combining of four transceivers in sector 0 or 1.
        const CString cabinetText = g_cabinetTypeConvTableObj.ID_ToText(35, CT_PLAIN_LOOKUP);
        const auto eightWay = [&](BasicConfigType bc)
        { return info.GetTX_Combining(bc, cabinetText) == TX_CombiningType(8); };
        const auto combinesFour = [&](BasicConfigType bc)
        { return eightWay(bc) && info.GetMaxNrTRX(bc) == 4; };
        // Sector 0 is asked before sector 1, so 15 wins when both combine four. Type 17 is left
        // for eight-way combining in sector 0 with another number of transceivers; in sector 1
        // that changes nothing.
        if (combinesFour(in.bc0))
            type = 15;
        else if (combinesFour(in.bc1))
            type = 16;
        else if (eightWay(in.bc0))
            type = 17;
    }
    return type;
}

// Has the station object load the allocation, after choosing whether it comes from the IDB or from
// the station. The record filled here is a local one and is dropped on return.
void CIDB_Obj::LoadTrxMapping()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::LoadTrxMapping()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    const int state = GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!HoldsIdb(state))
        VELK_RETURN();
    CKolm_Obj* const station = m_pObjectManager->GetKolmObj();
    if (!VELK_CHECK(station != NULL))
        VELK_ERROR_RETURN();
    const BYTE mainUnitType = GetMainUnitType();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Only a connected station with CPRI radios that offers the allocation monitor tells it itself.
    bool fromIdb = true;
    // The capability is asked for this main unit type in the connected state alone; in every other
    // case the IDB stays the source.
    if (mainUnitType == rutDUG_Zuna && state == oms_kolm_velk_state_connected)
    {
        const bool offered = station->GetKolm_Capabilities(kcAlarmPortConfiguration) != 0;
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        fromIdb = !offered;
    }
    Kolm_MCTR_Configuration configuration;
    station->LoadKolm_MCTR_Configuration(configuration, fromIdb, "O16");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
