// ConfigParams: a station configuration as the technician chooses it when an IDB is created, or as it
// is rebuilt from a loaded IDB. The main program fills it; the ring and sector helpers of general read
// it. Both sides are built from this one declaration, so the field order and widths are fixed.
//
// "Undefined" is -1 in nearly every int field; counts, the RBB id and a few codes are 0 instead.
// Construction and Clear leave every field undefined.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

#include <iterator>

inline constexpr int MAX_NO_OF_CABINETS = 6;
inline constexpr int MAX_NO_OF_ANTENNA_SECTORS = 6;
inline constexpr int MAX_NO_OF_ANTENNA_SYSTEMS = 4;
inline constexpr int MAX_NO_OF_RE = 6;
inline constexpr int MAX_NO_OF_MCTR = 12;

// One cabinet of the configuration; the first one is the master.
struct CabinetParams
{
    int cabinetType = -1;     // CabinetType
    int powerSystem = -1;     // PowerSystemType
    int climateSystem = -1;   // ClimateSystemType
    int cableLength = -1;     // CableLengthType: the cable from the previous cabinet to this one
    int radioUnitTypeID = -1; // RadioUnitType: 2 rutRUS, 3 the remote kind; cabinet 0 decides the station
    int pduWithEcm = -1;

    void Clear() { *this = CabinetParams(); }

    bool operator==(const CabinetParams&) const = default;
};

// One MCTR of an antenna system's power block.
struct MCTR_PowerEntry
{
    int powerLevel = 0xFFFF;  // 0xFFFF: none
    int power_dBm10 = 0xFFFF; // in 0.1 dBm; 0xFFFF: none
    int power_mW = 0;
    int noOfTRX = 0;

    bool operator==(const MCTR_PowerEntry&) const = default;
};

// The count and entries of an antenna system's MCTR power configuration, as the record carries them.
struct MCTR_PowerBlock
{
    int count = 0;
    MCTR_PowerEntry entry[MAX_NO_OF_MCTR];

    void Clear() { *this = MCTR_PowerBlock(); }

    bool operator==(const MCTR_PowerBlock&) const = default;
};

// One radio equipment (RE) of an antenna system: eighteen words.
struct REParams
{
    int reType = -1;    // ReType
    int instanceID = 0; // the RE's instance; its low byte is the unit instance
    int parentID = -1;  // device id; -1 is not counted as a device
    int noOfTXInRE = -1;
    int noOfTRXInRE = -1;
    // The TRX counts of MCTRs A to D start at 0 and Clear zeroes them too: a record used again never
    // carries the TRX counts of its last configuration.
    int noOfTRXInMCTR[4] = {0, 0, 0, 0};
    int mixedMode = 0;                     // MixedType
    int mixedModeInMCTR[4] = {0, 4, 4, 4}; // capability words of MCTRs A to D
    int rePort = -1;                       // RePort: the active data port
    int termRE = -1;                       // TermRE: whether the RE terminates its ring
    int rusAntennaSystemVoltage = -1;
    int sharedRusType = -1; // half-band marker of a dual RBB: 0 or 1

    void Clear() { *this = REParams(); }

    bool operator==(const REParams&) const = default;
};
static_assert(sizeof(REParams) == 18 * sizeof(int), "an RE entry is eighteen words");

// The create-IDB dialogs speak of the RE entry by this name.
using RadioEquipmentParams = REParams;

// One antenna system of a sector.
struct AntennaSystemParams
{
    int antennaSystemID = -1;     // AntennaSystem: the letter "A" to "L"
    int frequency = -1;           // SystemType; -1: the antenna system is not defined
    int cduType = -1;             // CDU_Type
    int duplexer = -1;            // DuplexerType
    int tma = -1;                 // TMA_Type
    int antennaSystemDevice = -1; // AntennaSystemDeviceType
    int noOfTRX = -1;             // TRX count where the master cabinet is not a DUG with CPRI radios
    int activeAntennaType = -1;   // ActiveAntennaType
    int basicConfig = -1;         // BasicConfigType; 6007 marks an entry without radio configuration
    int txCombining = -1;         // TX_CombiningType
    int rxAntennaSharing = -1;    // RX_AntSharingType
    int rxDiversity = -1;         // RX_DiversityType
    int splitter = -1;            // SplitterType
    int cascading = -1;           // CascadingType: internal RBB cascading
    int rbbTX = 0;                // the three digits and the letter of the RBB id
    int rbbRX = 0;
    int rbbCPRI = 0;
    char rbbVariation = 0;
    int maxNoOfRE = -1; // RE entries in use; the TRX count where the master cabinet is a DUG with CPRI radios
    int mctrTRX = -1;   // TRX total of the antenna system's MCTRs
    MCTR_PowerBlock mctr;
    REParams re[MAX_NO_OF_RE];
    int ring = -1;       // 1 when the REs of this antenna system are on a CPRI ring
    int crossCable = -1; // CrossCableType
    int sharedRus = -1;  // role in a dual-sector pair: 0 primary, 1 secondary, -1 neither

    void Clear()
    {
        antennaSystemID = frequency = cduType = duplexer = tma = antennaSystemDevice = noOfTRX = -1;
        activeAntennaType = basicConfig = txCombining = rxAntennaSharing = rxDiversity = splitter = -1;
        cascading = -1;
        rbbTX = rbbRX = rbbCPRI = 0;
        rbbVariation = 0;
        maxNoOfRE = mctrTRX = -1;
        mctr.Clear();
        for (REParams& entry : re)
            entry.Clear();
        ring = crossCable = sharedRus = -1;
    }

    bool operator==(const AntennaSystemParams&) const = default;
};

// One antenna sector.
struct AntennaSectorParams
{
    int noOfAntennaSystems = 0;
    AntennaSystemParams antennaSystem[MAX_NO_OF_ANTENNA_SYSTEMS];

    void Clear()
    {
        noOfAntennaSystems = 0;
        for (AntennaSystemParams& system : antennaSystem)
            system.Clear();
    }

    bool operator==(const AntennaSectorParams&) const = default;
};

struct ConfigParams
{
    int transmissionType = -1; // TransmissionInterfType: 0 E1, 1 T1, 3 internal
    int qorvType = 0;          // Qorv_EquipmentType
    int masterCabinetType = 0; // for a first cabinet of type 12, 15 or 16: 1 IXU only, 0 IXU/RRU
    int extraCode = 0;         // extra build code for the configuration database
    int noOfCabinets = 0;
    CabinetParams cabinet[MAX_NO_OF_CABINETS];
    int noOfAntennaSectors = 0;
    CString sccString; // the chosen standard site configuration
    AntennaSectorParams antennaSector[MAX_NO_OF_ANTENNA_SECTORS];
    int dbb = 0;   // DBB_Type
    int spare = 0; // carried for the configuration database, read by nobody here

    void Clear()
    {
        transmissionType = -1;
        qorvType = 0;
        masterCabinetType = 0;
        extraCode = 0;
        noOfCabinets = 0;
        noOfAntennaSectors = 0;
        sccString.Empty();
        for (CabinetParams& c : cabinet)
            c.Clear();
        for (AntennaSectorParams& sector : antennaSector)
            sector.Clear();
        dbb = 0;
        spare = 0;
    }

    // Field by field, the configuration text included.
    bool operator==(const ConfigParams&) const = default;
};

// The words of the records by position, as the configuration database's define-codes and filter
// records count them: word n of a record is the field at index n here. Positions that are no int of
// their own (an antenna system's letter at 17, the MCTR arrays of an RE entry) hold nullptr.
namespace config_words
{

inline constexpr int CabinetParams::*const kCabinet[] = {
    &CabinetParams::cabinetType, &CabinetParams::powerSystem,     &CabinetParams::climateSystem,
    &CabinetParams::cableLength, &CabinetParams::radioUnitTypeID, &CabinetParams::pduWithEcm,
};
static_assert(std::size(kCabinet) == 6, "a cabinet is six words");

// Words 0 to 19 of an antenna system; its MCTR block, RE entries and last three words follow.
inline constexpr int AntennaSystemParams::*const kAntennaSystem[] = {
    &AntennaSystemParams::antennaSystemID,
    &AntennaSystemParams::frequency,
    &AntennaSystemParams::cduType,
    &AntennaSystemParams::duplexer,
    &AntennaSystemParams::tma,
    &AntennaSystemParams::antennaSystemDevice,
    &AntennaSystemParams::noOfTRX,
    &AntennaSystemParams::activeAntennaType,
    &AntennaSystemParams::basicConfig,
    &AntennaSystemParams::txCombining,
    &AntennaSystemParams::rxAntennaSharing,
    &AntennaSystemParams::rxDiversity,
    &AntennaSystemParams::splitter,
    &AntennaSystemParams::cascading,
    &AntennaSystemParams::rbbTX,
    &AntennaSystemParams::rbbRX,
    &AntennaSystemParams::rbbCPRI,
    nullptr, // the letter rbbVariation, one byte
    &AntennaSystemParams::maxNoOfRE,
    &AntennaSystemParams::mctrTRX,
};
static_assert(std::size(kAntennaSystem) == 20, "an antenna system's leading words are 0 to 19");

// The eighteen words of an RE entry.
inline constexpr int REParams::*const kRE[] = {
    &REParams::reType,
    &REParams::instanceID,
    &REParams::parentID,
    &REParams::noOfTXInRE,
    &REParams::noOfTRXInRE,
    nullptr,
    nullptr,
    nullptr,
    nullptr, // words 5 to 8: noOfTRXInMCTR
    &REParams::mixedMode,
    nullptr,
    nullptr,
    nullptr,
    nullptr, // words 10 to 13: mixedModeInMCTR
    &REParams::rePort,
    &REParams::termRE,
    &REParams::rusAntennaSystemVoltage,
    &REParams::sharedRusType,
};
static_assert(std::size(kRE) == 18, "an RE entry is eighteen words");

} // namespace config_words

// Word n of a record, for the positions the tables above name.
inline int ConfigWord(const CabinetParams& cabinet, int word)
{
    return cabinet.*config_words::kCabinet[word];
}
inline int ConfigWord(const AntennaSystemParams& system, int word)
{
    return system.*config_words::kAntennaSystem[word];
}
inline int ConfigWord(const REParams& entry, int word)
{
    return entry.*config_words::kRE[word];
}
