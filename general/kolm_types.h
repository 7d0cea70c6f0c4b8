// The station types that every module shares with the station protocol library: unit identities,
// the alarm-port configuration, the fan-group states and the station capabilities. They live here,
// at the bottom of the system, so that general's helpers can take them; the protocol library
// re-exports this header.
#pragma once

#include "platform/core/containers.h"
#include "platform/core/export.h"
#include "platform/core/win_types.h"

// The kind of a station function or unit, each code named once, by the unit name the IDB content
// knows it by, else by its kind and number. The station reports codes beyond these; every 32-bit
// value is a valid FuncType.
enum FuncType : int
{
    ftDX = 0,  // the central main unit
    ftTRX = 1, // a transceiver unit
    ftECU = 2,
    ftPassiveUnit3 = 3,
    ftCDU = 4,
    ftPSU = 5,
    ftBFU = 6,
    ftCABINET = 7, // a cabinet
    ftHEATING_UNIT = 8,
    ftACTIVE_COOLER = 9,
    ftACCU = 10,
    ftSUBRACK = 11,
    ftFAN = 12,
    ftBATTERY = 13, // a battery
    ftINT_TEMP_SENSOR = 14,
    ftHUM_SENSOR = 15,
    ftPassiveUnit16 = 16,
    ftCableset = 17, // a cable set
    ftFEED_RXA = 18,
    ftFEED_RXB = 19,
    ftALNA_A = 20,
    ftALNA_B = 21,
    ftCDU_TRU_RXA = 22,
    ftCDU_TRU_RXB = 23,
    ftCDU_TRU_TX = 24,
    ftCDU_TRU_PFWD = 25,
    ftCDU_TRU_PREF = 26,
    ftCAB_RXA = 27,
    ftCAB_RXB = 28,
    ftBATTERY_BOX = 29,
    ftHEAT_EXCHANGER = 30,
    ftDC_DC_CONVERTER = 31,
    ftIDM = 32,
    ftEACU = 33,
    ftH_E_EXT_FAN = 34,
    ftH_E_INT_FAN = 35,
    ftPBC = 36,
    ftA_C_EXT_FAN = 37,
    ftFEED_TXA_RXA = 38,
    ftFEED_TXB_RXB = 39,
    ftFEED_TXA = 40,
    ftFEED_TXB = 41,
    ftCAB_TXA_RXA = 42,
    ftCAB_TXB_RXB = 43,
    ftCAB_TXA = 44,
    ftCAB_TXB = 45,
    ftBDM = 46,
    ftANTENNA = 47, // an antenna
    ftFEED_TXC = 49,
    ftCAB_TXC = 50,
    ftCable51 = 51,
    ftCable52 = 52,
    ftCable53 = 53,
    ftCable54 = 54,
    ftDPX_RXIN = 55,
    ftPSU_MICRO = 56,
    ftHLOUT_HLIN = 57,
    ftCable58 = 58,
    ftTXU = 59,
    ftRXU = 60,
    ftCU_TX_TX = 61,
    ftFU_CU_PFWD = 62,
    ftFU_CU_PREFL = 63,
    ftDU = 64,
    ftFU = 65,
    ftCU = 66,
    ftCAB_HLIN = 67,
    ftCAB_HLOUT = 68,
    ftCAB_CAB_HLIO = 69,
    ftPassiveUnit70 = 70,
    ftFEED_RXC = 71,
    ftFeeder72 = 72,
    ftFeederCable73 = 73,
    ftFeederCable74 = 74,
    ftEXT_TEMP_SENSOR = 75,
    ftA_C_INT_FAN = 76,
    ftPSA = 77,
    ftSubUnit78 = 78,
    ftCXU = 79,
    ftFCU = 80,
    ftCCU_01 = 82,
    ftACCU_CON_BOX = 83,
    ftACT_COOL_FAN = 85,
    ftCXU_TRU_RXA = 88,
    ftCXU_TRU_RXB = 89,
    ftCDU_CDU_PFWD = 90,
    ftCDU_CDU_PREF = 91,
    ftTRU_TRU_TX1 = 92,
    ftTRU_TRU_TX2 = 93,
    ftCDU_CXU_RXA = 94,
    ftCDU_CXU_RXB = 95,
    ftCDU_TX_TX = 96,
    ftACCU_02_DU = 97,
    ftRXD = 98,
    ftTMA_CM = 99,
    ftHCOMB = 100,
    ftCN = 101,
    ftCABINET_SUB = 102, // a cabinet sub-unit
    ftTIM = 103,
    ftRXBP = 104,
    ftRRU_RXBP_RXA = 105,
    ftRRU_RXBP_RXB = 106,
    ftHC = 107,
    ftASU = 108,
    ftCD_EXTERNAL = 109,
    ftCDU_HCU_TX = 110,
    ftHCU_TRU_TX = 111,
    ftCDU_ASU_RXA = 112,
    ftCDU_ASU_RXB = 113,
    ftASU_CDU_RXB = 114,
    ftASU_CXU_RXA = 115,
    ftASU_CXU_RXB = 116,
    ftASU_CDU_RXA = 117,
    ftSplitter = 118,
    ftSPLITTER_TRU_RXA = 119,
    ftSPLITTER_TRU_RXB = 120,
    ftCDU_SPLITTER_RXA = 121,
    ftCDU_SPLITTER_RXB = 122,
    ftMCPA = 123,
    ftMCPA_CDU_TX = 124,
    ftCDU_MCPA_TX = 125,
    ftCDU_CDU_RXA = 126,
    ftCDU_CDU_RXB = 127,
    ftSPLITTER_CXU_RXA = 128,
    ftSPLITTER_CXU_RXB = 129,
    ftDRU_DRU_RXA = 130,
    ftDRU_DRU_RXB = 131,
    ftDRU_SPLITTER_RXA = 132,
    ftDRU_SPLITTER_RXB = 133,
    ftSPLITTER_DRU_RXA = 134,
    ftSPLITTER_DRU_RXB = 135,
    ftPSU_A = 136,
    ftRU_EXTERNAL = 137,
    ftRXBP_DRU_RXA = 138,
    ftRXBP_DRU_RXB = 139,
    ftCDU_RXBP_RXB = 141,
    ftSCU = 142,
    ftSAU = 143,
    ftPDU = 144,
    ftSHU = 145,
    ftPF = 146,
    ftRIU = 147,
    ftATMA = 148,
    ftRUG_RUG_RXA = 149,
    ftRUG_RUG_RXB = 150,
    ftRUS = 151,  // a radio unit
    ftREC = 152,  // the main unit that holds the CPRI link configuration and the ring
    ftMCTR = 153, // a multi-carrier transceiver
    ftRUS_RUS_RXA = 154,
    ftRUS_RUS_RXB = 155,
    ftDUG_RUS = 156,
    ftRUS_RUS_CPRI = 157,
    ftREG = 158, // a radio-equipment group
    ftSXU = 159,
    ftECM = 161,
    ftSU = 162,
    ftNoUnit = 163, // answered where there is no unit
    ftRRU_RRU_RXA = 5001,
    ftRRU_RRU_RXB = 5002,
    ftPseudoUnit = 5004, // a pseudo unit without a function DB of its own; it counts as expected wherever it
                         // is asked for
    ftY_Link = 5005,     // the Y-link records: one per TRU, from the DUG's RI port

    // The logical units that the main program's object manager creates; they have no unit in the
    // station of their own.
    ftLogicalAntenna = 10000,
    ftLogicalBatteryTempSensor = 10001,
    ftLogicalBFU_FuseOrCircuitBreaker = 10002,
    ftLogicalCDU_Bus = 10003,
    ftLogicalIOM_Bus = 10004,
    ftLogicalEnvironment = 10005,
    ftLogicalEPC_Bus = 10006,
    ftLogicalFlashCard = 10007,
    ftLogicalGPS_Receiver = 10008,
    ftLogicalGPS_ReceiverDXU = 10009,
    ftLogicalLocalBus = 10010,
    ftLogicalMicroStation = 10011,
    ftLogicalPSU_DC_Cable = 10012,
    ftLogicalStationDB = 10013,
    ftLogicalTimingBus = 10014,
    ftLogicalTMA_CM_Cable = 10015,
    ftLogicalTS = 10016,
    ftLogicalX_Bus = 10017,
    ftLogicalY_Link = 10018,
    ftLogicalQIM = 10019,
};

// The RU type codes of the units (the station's unit-type numbering) that the rules tell apart: the
// type byte of a main unit in the IDB, and the hardware type a station reports for each unit it
// detects. A cabinet's own unit reports its model, and the detected cabinet type follows from it.
enum RU_Type : int
{
    rutDXU = 6,           // the main unit of an older cabinet
    rutSectorDXU = 53,    // the main unit of a cabinet that shares a sector cabinet
    rutDUG_Zuna = 4,      // a DUG zuna: the radio units on CPRI links, the TRX functions on the main unit
    rutDUG_ZunaCPRI = 69, // a DUG zuna as a cabinet with CPRI radio units reports it
    rutDUG_ZunaAlt = 88,  // the other code a DUG zuna reports
    rutDUG_Zemo = 74,     // a DUG zemo: the main unit of a cabinet with RUGs
    rutUnknown = 255,     // no type known
    rutExternalRU = 1,    // the type byte of a cabinet unit that is a GSM external RU

    // Transceiver units of two transceivers each (their TRX functions count in pairs).
    rutDTRU = 7,      // a DTRU; in a Doka cabinet it is named RRU_N
    rutEDTRU = 48,    // a DTRU of the E variant, named with an "E" in front
    rutDRU = 54,      // a DRU, with a UC/HC switch
    rutRRU_C = 56,    // the remote radio unit of a Dezu cabinet
    rutRRU_N = 57,    // the remote radio unit of a Doka cabinet
    rutEDRU = 59,     // a DRU of the E variant, with a UC/HC switch
    rutRUG_Zoli = 73, // a RUG zoli: a radio unit of two transceivers on a DUG zemo
    // Remote radio units that only their name tells apart.
    rutRRU = 36,       // a remote radio unit; one named RRU_C makes the cabinet a Dezu
    rutRRU_N_Alt = 62, // another code a remote radio unit reports; one named RRU_N makes it a Doka
    // Radio units that the station reports as transceivers.
    rutRadioAsTRX = 76,
    rutRadioAsTRX_Alt = 77,

    // The units of the one-unit cabinets: their transceivers count in fours, and their energy control
    // (and for a Hodu the main unit, for a Lafe the support unit) is no unit of its own.
    rutHami = 41,
    rutHeko = 45,
    rutDiro = 46,
    rutHodu = 60,
    rutLafe = 78,

    // The cabinet units, by the model they report (a name tells the variants apart).
    rutFuvo = 35, // Fuvo, Fuvo_V2, Gexo_V2, Jabo_V2, and the Doka cabinets' own
    rutBuxe = 37, // Buxe, BuxeI, Buxe_V3, Fazo_V2, Hupe_V2
    rutGavi = 44, // Gavi, Duvi
    rutDafo = 47,
    rutFipo = 49, // Fipo, Fipo_V2, Fipo_V3
    rutGilu = 50, // a Gilu: its configuration follows from the main unit's shelf and slot
    rutJoka = 71,
    rutKevo = 72,
    rutKevoAlt = 75,
    rutJiru = 79,
    rutKixa = 83,
    rutKoru = 86,
    rutKalu = 93,
    rutJufe = 99,
    rutKusi = 100,

    // Power, climate and distribution units.
    rutPSU_AC = 15,
    rutPSU_DC = 16,
    rutPSU_DC_Alt = 17,
    rutPSU_AC_Alt = 18,
    rutBFU_pu = 23,      // a BFU, named BFU_pu in the cabinets that have one
    rutBFU_puExtra = 33, // a further unit those cabinets report beside their BFU_pu; it is dropped
    rutCCU_HE = 42,      // a climate unit counted as CCU_01_HE
    rutCCU_CO = 43,      // a climate unit counted as CCU_01_CO
};

// The identity of one unit. Arrays of it are passed between libraries, so its layout is fixed:
// the function type, then the instance, padded to 8 bytes.
struct FuncId
{
    FuncType funcType;
    BYTE instance;

    friend bool operator==(const FuncId& a, const FuncId& b)
    {
        return a.funcType == b.funcType && a.instance == b.instance;
    }
    friend bool operator!=(const FuncId& a, const FuncId& b) { return !(a == b); }
};
static_assert(sizeof(FuncId) == 8, "FuncId crosses library boundaries as 8 bytes");

// The alarm ports of a station. The four lists run in step: entry i of each belongs to unit i, so
// units and their entries are always appended together.
struct AlarmPortConfiguration
{
    CArray<FuncId, FuncId> funcList;
    CByteArray portInstanceList;
    CByteArray portIdList;
    CWordArray capabilityList;

    // One flag byte per alarm inlet, 1 where the unit's inlet mask has the bit set. Flags run by inlet
    // position (16 inlets per port id 0 to 5, 8 per port id from 6 on, a radio unit having 8) when radio
    // units are among the units, with at least enough for the highest radio unit's port id, or when
    // every unit has a port id of its own, with each unit's range; a station whose units repeat a port
    // id does not number them, and each unit adds its 16 flags in turn.
    void GetInletFlags(CByteArray& flags) const
    {
        const INT_PTR units = funcList.GetSize();
        auto ported = [this](INT_PTR i) { return i < portIdList.GetSize() && i < capabilityList.GetSize(); };
        auto firstInlet = [this](INT_PTR i)
        { return portIdList[i] <= 5 ? portIdList[i] * 16 : portIdList[i] * 8 + 48; };
        int highestRadio = -1;
        bool distinct = true;
        for (INT_PTR i = 0; i < units; ++i)
        {
            if (!ported(i))
            {
                distinct = false;
                continue;
            }
            if (funcList[i].funcType == ftRUS && portIdList[i] > highestRadio)
                highestRadio = portIdList[i];
            for (INT_PTR j = 0; j < i; ++j)
                distinct = distinct && portIdList[j] != portIdList[i];
        }
        if (highestRadio < 0 && !distinct)
        {
            for (INT_PTR i = 0; i < units; ++i)
                for (int bit = 0; bit < 16; ++bit)
                    flags.Add(BYTE(ported(i) && (capabilityList[i] >> bit) & 1));
            return;
        }
        const INT_PTR base = flags.GetSize();
        INT_PTR size = highestRadio < 0 ? 0 : highestRadio * 8 + 56;
        for (INT_PTR i = 0; highestRadio < 0 && i < units; ++i)
            if (firstInlet(i) + 16 > size)
                size = firstInlet(i) + 16;
        flags.SetSize(base + size);
        for (INT_PTR i = base; i < flags.GetSize(); ++i)
            flags[i] = 0;
        for (INT_PTR i = 0; i < units; ++i)
        {
            if (!ported(i))
                continue;
            const int first = firstInlet(i);
            const int inlets = funcList[i].funcType == ftRUS ? 8 : 16;
            for (int bit = 0; bit < inlets; ++bit)
                if ((capabilityList[i] >> bit) & 1)
                {
                    // A unit whose inlets lie beyond the radio units' range widens the flags to them.
                    const INT_PTR position = base + first + bit;
                    while (flags.GetSize() <= position)
                        flags.Add(0);
                    flags[position] = 1;
                }
        }
    }
};

// The antenna line devices of a station as its IDB holds them and as the Quil link reports them
// (the Quil link fills neither the function type nor the sub units). The device type, the RE port
// and the connection status are identifiers of the ALD conversion tables.
struct Kolm_ALD_SubUnit
{
    DWORD instanceData = 0;
    DWORD subUnitInstance = 0;
    DWORD antennaDataRef = 0;
};

struct Kolm_ALD_Device
{
    CString uniqueId;
    DWORD deviceType = 0;
    DWORD aldInstance = 0;
    DWORD funcType = 0;
    DWORD reInstance = 0;
    DWORD rePort = 0;
    DWORD noOfSubUnits = 0;
    Kolm_ALD_SubUnit subUnit[4];
    DWORD connectionStatus = 0;
};

struct Kolm_ALD_DependencyWay
{
    DWORD noOfDevices = 0;
    Kolm_ALD_Device device[50];
};

// The climate regulation system stored in the IDB; its values select the fan-group tables.
enum Kolm_ClimateRegulationSystem : int
{
    crsRegulationSystem0 = 0,
    crsRegulationSystem1 = 1,
    crsRegulationSystem2 = 2,
};

// The state of one fan-group position as the climate-cabinet write takes it.
enum FuncStateType : int
{
    fsNothingKnown = 0,
    fsNeither = 1,
    fsPrepared = 2,
    fsExpected = 3,
};

// A station capability code, as the station lists it in its capability reply.
enum Kolm_CapabilitieType : int
{
    kcResetAfterInstall = 0,
    kcReceiverSensitivity = 1,
    kc6TRX = 2,
    kcSoftwareOnRequest = 4, // the software information read directly
    kcFourPCM = 6,
    kcFaultNamesXFR = 9,
    kcUnitNamesXFR = 10,
    kcSystemVoltage = 11, // the system voltage set while connected
    kcBatteryParameters = 12,
    kcDetectedHW = 14, // the detected hardware information
    kcGPS_ParametersConnected = 15,
    kcBatteryParametersToo = 16, // the battery parameters also under this capability
    kcBackupTimeTest = 17,
    kcTF_HoldoverMode = 18,
    kcTMA_Type = 21,
    kcBatteryInServiceDate = 22,
    kcESB_DelayList = 25, // the ESB delay of each master TG instance
    kcCompressedIDB_Transfer = 26,
    kcShortMonitorNames = 30, // the second-link monitors asked for by their short names
    kcStationFaultMonitor = 31,
    kcTimeStampsInFaultMaps = 33,
    kcRU_Frequencies = 37,
    kcUC_HC_Switch = 39,
    kcDetailedLogs = 40, // a detailed log beside the general one
    kcBackupTimeCheckConnected =
        41, // the backup time checked while connected: the stop voltage is the station's
    kcNodeControl = 50,
    kcAlarmPortConfiguration = 52,
    kcAlarmInlets = 53, // alarm inlets as element 28
    kcClimateControlMode = 54,
    kcTMA_CM_Units = 55,
    kcNodeInformation = 56,
    kcSupportSystemReset = 57,
    kcRE_SW_Information = 58, // the radio units' software read RE by RE
    kcHubPosition = 59,
    kcMCTR_EventMonitors = 61,
    kcBatteryVariants = 62, // shared battery, battery test parameters and the second battery data
    kcChargeMaxCurrent = 63,
    kcExtendedAlarmPorts = 64,
    kcBatteryData3 = 65,
    kcTerminalPassword = 66,
    kcProductName = 70,
    kcDetectedHW_InParts = 71,
    kcBatteryData4 = 72,
    kcMarketName = 73,
};

// The capabilities of the station connected last. Only the station protocol library writes it, at
// every connect; a code without an entry counts as not offered.
extern VELK_GENERAL_API CMap<Kolm_CapabilitieType, Kolm_CapabilitieType, bool, bool> g_Kolm_HasCapabilities;

// The kind of value a station monitor reports (0 fault map, 1 software revision text, 3 managed-object
// state; 2, 4, 5 and 7 are fault-map variants). The protocol passes it through uninterpreted.
enum OMS_kolm_mon_datatype_type : int
{
};
