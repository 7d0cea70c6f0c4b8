// The IDB object's questions about the units of the IDB in memory: the antenna sector of a unit or a
// radio, the antenna-system device of a sector's radios, the way a view draws under 4-way receiver
// diversity, the micro-cabinet tests, the RBB id and the texts of the configuration id, and the
// initial values of three station records.
#include "idb_obj.h"

#include "velk/facade/app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/radio_objects.h"

#include "general/general_log.h"

#include <cstring>
#include <iterator>
#include <vector>

namespace
{

// Transceivers are numbered 0 to 11. The search in ReMapDepWay ends at this bound, so a count that
// reaches 12 means that no transceiver matched.
constexpr int kTRX = 12;

// The last antenna among the units; false when there is none.
bool LastAntenna(const CArray<FuncId, FuncId>& units, FuncId& antenna)
{
    bool found = false;
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        if (units[i].funcType == ftANTENNA)
        {
            // The scan goes on after a match, so a later antenna replaces an earlier one. Without
            // a match the caller's value stays as it was passed.
            antenna = units[i];
            found = true;
        }
    return found;
}

// One transceiver of the RX map: its number and its letters of ways 2 and 3.
struct RxMapEntry
{
    int trx;
    // WayOfRxMap reads way2 as the replacement for dwRXA and way3 as the one for dwRXB.
    char way2;
    char way3;
};

// The RX map as (number, letter, letter) triples; false when it is not of that form.
bool ParseRxMap(const CString& map, std::vector<RxMapEntry>& entries)
{
    // The triples follow one another without a separator, since the two letters end each number:
    // "0AB12CD" gives {0, A, B} and {12, C, D}. An empty map is well formed and gives no entries.
    // On a false answer the entries read so far stay in the vector, so the caller must not use
    // them.
    const char* p = map.GetString();
    while (*p != '\0')
    {
        if (*p < '0' || *p > '9')
            return false;
        int trx = 0;
        while (*p >= '0' && *p <= '9')
            trx = trx * 10 + (*p++ - '0');
        // The order of the two tests matters: p[1] is read once p[0] is known not to be the
        // terminator, so a map cut off after its number is refused without reading past its end.
        if (p[0] == '\0' || p[1] == '\0')
            return false;
        entries.push_back({trx, p[0], p[1]});
        p += 2;
    }
    return true;
}

} // namespace

// Follows the transmit way from the unit to its last antenna, takes that antenna's system number
// and turns it into a sector. The answer is -1 when the way reaches no antenna or a call fails.
int CIDB_Obj::GetSector(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetSector()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(-1);
    CArray<FuncId, FuncId> units;
    const ServiceResult sr = m_pApp->GetDependentRUs(funcType, instance, BYTE(dwTX), units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    FuncId antenna{};
    if (sr != srOK || !LastAntenna(units, antenna))
        VELK_RETURN(-1);
    int system = 0;
    if (m_pApp->GetAntennaSystem(antenna.instance, system) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    // Below revision 124 the system number serves as the sector itself: 1 and 2 stand, and any
    // other number becomes 0.
    if (GetStructRev() < 124)
        VELK_RETURN(system == 1 || system == 2 ? system : 0);
    // The antenna system counts the defined basic configurations across the sectors.
    const int wanted = system >= 0 && system <= 11 ? system : 0;
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    if (m_pApp->GetSectorConfigs(grid) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(-1);
    // Starting at -1 gives the first defined configuration the number 0. With wanted 1 and two
    // configurations defined in sector 0, the count reaches 1 there and the answer is 0; with one
    // each in sectors 0 and 1, the answer is 1.
    int count = -1;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (const int code : grid[s])
        {
            if (code != bcNoBasicConfig)
                ++count;
            if (count == wanted)
                VELK_RETURN(s);
        }
    // Reached when the grid defines too few configurations to count up to the wanted number.
    VELK_RETURN(-1);
}

// Goes from the radio through its MCTR functions to an antenna and takes the sector from the
// antenna object. When several MCTRs reach an antenna, the last of them decides, because each one
// overwrites the sector.
int CIDB_Obj::GetRUS_Sector(int instance)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetRUS_Sector()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(-1);
    CRUS_Obj* const radio = m_pObjectManager->GetRUS_Obj(instance);
    if (radio == nullptr)
        VELK_RETURN(-1);
    CArray<FuncId, FuncId> functions;
    radio->GetFuncIdList(functions, ftNoUnit);
    int sector = -1;
    for (INT_PTR f = 0; f < functions.GetSize(); ++f)
    {
        if (functions[f].funcType != ftMCTR)
            continue;
        // The order is a preference: the transmit way is tried first, and a receive way is used
        // when the ways before it led to no antenna object.
        for (const DepWayID way : {dwTX, dwRXA, dwRXB, dwRXC, dwRXD})
        {
            CArray<FuncId, FuncId> units;
            m_pApp->GetDependentRUs(ftMCTR, functions[f].instance, BYTE(way), units);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(sector);
            FuncId antenna{};
            if (!LastAntenna(units, antenna))
                continue;
            // The antenna's own sector: an antenna has no ways to read one from.
            CAntennaObj* const object = m_pObjectManager->GetAntennaObj(antenna.instance);
            if (object == nullptr)
                continue;
            sector = object->GetSector();
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(sector);
            // Leaves the loop over the ways but not the one over the functions, so the next MCTR
            // is still examined.
            break;
        }
    }
    VELK_RETURN(sector);
}

// Finds the device rows whose radio belongs to the sector and gathers the flags of their ports.
// The answer is 5 when a port reports a RIU, otherwise 6 when one reports an ATMA, and 0 for
// neither.
int CIDB_Obj::GetAntennaSystemDeviceForSector(int sector)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetAntennaSystemDeviceForSector()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    // The sector indexes params.antennaSector below, so it must be in range before the loop that
    // counts the shift.
    if (!VELK_REQUIRE_TEXT(sector >= 0 && sector < MAX_NO_OF_ANTENNA_SECTORS,
                           "sector < g_maxNoOfAntennaSectors"))
        VELK_ERROR_RETURN(0);
    RUS_AntennaDeviceArray devices;
    m_pApp->GetRUS_AntennaSystemDevices(devices);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    ConfigParams params;
    GetCurrentConfig(params, false, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(0);
    // The device rows of the entries that name a parent come before the asked sector's.
    int shift = 0;
    // The asked sector's own entries count too, and just the first antenna system of a sector is
    // looked at. With one parented entry in sector 0 and two in sector 1, the shift for sector 1
    // is 3.
    for (int s = 0; s <= sector; ++s)
    {
        const AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        for (const REParams& re : system.re)
            if (re.parentID != -1)
                ++shift;
    }
    const int rows = int(devices.GetSize());
    const int deviceId = params.antennaSector[sector].antennaSystem[0].re[0].parentID;
    bool riu = false;
    bool atma = false;
    for (int i = 0; i < rows; ++i)
    {
        // The first half of the rows are the radios' first ports, the second half their second ports.
        const int radio = i < rows / 2 ? i : i - rows / 2;
        // Both halves of the rows ask about the same radios: with 6 rows, row 1 and row 4 both ask
        // for radio 1.
        const int found = m_pApp->GetSector(&params, radio, deviceId);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(0);
        if (found != sector)
            continue;
        const int e = i + shift;
        // The shift can carry a matching row past the end of the array. Such a row is logged and
        // left out, and the remaining rows still count.
        if (e >= rows)
        {
            WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                     ("Antenna-system device of sector " + std::to_string(sector) + ": row " +
                      std::to_string(e) + " beyond the " + std::to_string(rows) + " rows, skipped")
                         .c_str());
            continue;
        }
        for (const RUS_AntennaPort& port : devices[e].port)
        {
            riu = riu || port.riuPresent == 1;
            atma = atma || port.atmaPresent == 1;
        }
    }
    // The flags are gathered over all matching rows first, so a RIU wins over an ATMA whichever
    // row comes first.
    VELK_RETURN(riu ? 5 : atma ? 6 : 0);
}

// Finds the transceiver the unit belongs to and replaces the way by the one the RX map names for
// it. The way is both input and output, and it keeps its value on every early return.
void CIDB_Obj::ReMapDepWay(const FuncId& unit, DepWayID& way)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ReMapDepWay()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // IsRX4way comes last because it may have to ask the database; an empty map or another way
    // settles the matter without it.
    if (m_rxMapInfo.IsEmpty() || (way != dwRXA && way != dwRXB) || !IsRX4way())
        VELK_FAILURE_RETURN();
    // The transceiver an MCTR carries, by the station's TRX-to-MCTR entries.
    const auto trxOfMCTR = [this](int mctr, int& trx)
    {
        // A false answer means either a failed read or an MCTR that no transceiver names, so the
        // callers look at the pending error to tell the two apart.
        Kolm_MCTR_Configuration configuration;
        if (m_pApp->GetKolm_MCTR_Configuration(configuration) != srOK || !facade::NoErrorPending())
            return false;
        // The loop variable is the caller's output. Entry 38 + n holds the MCTR of transceiver n,
        // so a match at value[41] gives transceiver 3. Without a match it is left at 12.
        for (trx = 0; trx < kTRX; ++trx)
            if (configuration.value[38 + trx] == DWORD(mctr))
                return true;
        return false;
    };
    int trx = -1;
    if (unit.funcType == ftMCTR)
    {
        if (!trxOfMCTR(unit.instance, trx))
        {
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            VELK_REQUIRE_TEXT(false, "t < g_maxNoOfTRX");
            VELK_ERROR_RETURN();
        }
    }
    else if (unit.funcType == ftTRX)
        trx = unit.instance;
    else
    {
        // Any other unit is traced back through its main units: the first one whose dependency way
        // contains the unit supplies the transceiver.
        CArray<FuncId, FuncId> mains;
        m_pApp->GetDependentMainRU(unit.funcType, unit.instance, mains);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        for (INT_PTR m = 0; m < mains.GetSize() && trx < 0; ++m)
        {
            CArray<FuncId, FuncId> units;
            m_pApp->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(way), units);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            bool onWay = false;
            for (INT_PTR u = 0; u < units.GetSize(); ++u)
                onWay = onWay || (units[u].funcType == unit.funcType && units[u].instance == unit.instance);
            if (!onWay)
                continue;
            // The instance of a main unit that is not an MCTR is taken directly as the transceiver
            // number.
            if (mains[m].funcType != ftMCTR)
                trx = mains[m].instance;
            else if (!trxOfMCTR(mains[m].instance, trx))
            {
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                VELK_REQUIRE_TEXT(false, "mctr_trx_inst < g_maxNoOfTRX");
                VELK_ERROR_RETURN();
            }
        }
        // No main unit has this unit on the asked way, so there is no transceiver to look up and
        // the way stays.
        if (trx < 0)
            VELK_RETURN();
    }
    way = WayOfRxMap(m_rxMapInfo, trx, way);
    VELK_RETURN();
}

// With the map "0CD" and transceiver 0, dwRXA becomes dwRXC and dwRXB becomes dwRXD. A transceiver
// that is not in the map keeps its way.
DepWayID CIDB_Obj::WayOfRxMap(const CString& map, int trx, DepWayID way)
{
    std::vector<RxMapEntry> entries;
    // One malformed part discards the whole map, even when the entry of this transceiver was read
    // before it.
    if (!ParseRxMap(map, entries))
    {
        const CString line = "Map info for configuration malformed: " + map;
        WriteLog(7, VELK_SOURCE_FILE, __LINE__, line.GetString());
        return way;
    }
    for (const RxMapEntry& entry : entries)
    {
        if (entry.trx != trx)
            continue;
        // Every way but dwRXA takes the second letter, so callers should pass just dwRXA or dwRXB,
        // as ReMapDepWay does.
        switch (way == dwRXA ? entry.way2 : entry.way3)
        {
        case 'A':
            return dwRXA;
        case 'B':
            return dwRXB;
        case 'C':
            return dwRXC;
        case 'D':
            return dwRXD;
        // This also covers the '-' that SetRxMapInfo writes for a letter that was not given.
        default:
            return way;
        }
    }
    return way;
}

bool CIDB_Obj::IsAMD_Micro()
{
    const int type = GetCurrentCabinetType(kMainCabinet);
    return type == 5 || type == 6 || type == 7;
}

// True when the main cabinet is of type 12 or 15 and at least one cabinet is a ctGupa. Any other
// main cabinet is settled before the cabinets are listed.
bool CIDB_Obj::IsMixedMicro()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::IsMixedMicro()");
    const int master = GetCurrentCabinetType(kMainCabinet);
    if (master != 12 && master != 15)
        VELK_RETURN(false);
    CArray<FuncId, FuncId> cabinets;
    GetFuncs(ftCABINET, 3, cabinets);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (INT_PTR i = 0; i < cabinets.GetSize(); ++i)
        if (GetCurrentCabinetType(cabinets[i].instance) == ctGupa)
            VELK_RETURN(true);
    VELK_RETURN(false);
}

BYTE CIDB_Obj::GetMainUnitType()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetMainUnitType()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(BYTE(255));
    // 255 is the answer for an unknown type: it is returned when the app is missing, and it
    // remains when the call writes nothing.
    BYTE type = 255;
    m_pApp->GetRU_Type(ftDX, 0, type, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(type);
    VELK_RETURN(type);
}

int CIDB_Obj::InitMCTRConfig(Kolm_MCTR_Configuration& configuration)
{
    // Assigning a fresh record replaces every field, so nothing the caller had stored survives.
    configuration = Kolm_MCTR_Configuration();
    return 0;
}

int CIDB_Obj::InitMCTRConfig(Kolm_MCTR_Infor& information)
{
    information.number = 0;
    for (Kolm_MCTR_InforEntry& entry : information.entry)
        entry = Kolm_MCTR_InforEntry();
    return 0;
}

int CIDB_Obj::InitKolmMctrCapability(Kolm_MCTR_Capabilities& capabilities)
{
    capabilities = Kolm_MCTR_Capabilities();
    return 0;
}

CString CIDB_Obj::GetConfigIdText(const ConfigId_28_0_type& configId, int group, int index)
{
    // The record as the station stores it is a row of words: the sector count, then per sector its
    // RBB count and four RBB texts, then the DBB kind. Position p names the word at p.
    int position = -1;
    // Groups 0 to 2 are sectors: group 1, index 2 gives position 9, which is sector[1].rbb[2].
    // Groups 3 to 5 ignore the index and give positions 13 to 15, the last three texts of sector
    // 2. Higher groups give positions 12 to 15, all four texts of sector 2.
    if (group >= 0 && group <= 2)
        position = index >= 0 && index <= 3 ? 5 * group + index + 2 : -1;
    else if (group >= 3 && group <= 5)
        position = 10 + group;
    else if (group > 5)
        position = index >= 0 && index <= 3 ? 12 + index : -1;
    // The texts lie at positions 2 to 5, 7 to 10 and 12 to 15. Positions 6 and 11, where the
    // remainder is 4, hold RBB counts, and a refused index or a negative group leaves -1; all of
    // these give an empty text.
    if (position < 2 || position > 15 || (position - 2) % 5 == 4)
        return CString();
    return configId.sector[(position - 2) / 5].rbb[(position - 2) % 5];
}

CString RBB_Id::Format() const
{
    // The values 1, 2, 3 and 'A' give "RBB 12 3A", nine characters whose fixed places Parse relies
    // on.
    CString text;
    text.Format("RBB %d%d %d%c", first, second, third, char(letter));
    return text;
}

bool RBB_Id::Parse(const CString& text)
{
    if (text.GetLength() < 9)
        return false;
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (!isLetter(text[8]))
        return false;
    // Read into a local record, so a refused text leaves this object unchanged.
    RBB_Id read;
    read.first = text[4] - '0';
    read.second = text[5] - '0';
    read.third = text[7] - '0';
    read.letter = text[8];
    // Writing the record back and comparing checks whatever was not tested above: the prefix, the
    // spaces, that the numbers are single digits, and that nothing follows the letter.
    if (read.Format() != text)
        return false;
    *this = read;
    return true;
}
