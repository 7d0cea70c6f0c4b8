// Every global conversion table of the system and the enumerations they convert. The tables are
// filled once at start-up (InitGeneral, and the configuration-database facade for the port codes and
// climate controls) and are read-only afterwards; until then every table is empty.
#pragma once

#include "general/conv_table.h"
#include "general/kolm_types.h"
#include "platform/core/export.h"

// ---- Result and link texts -----------------------------------------------------------------------------

// Result of every service call.
enum ServiceResult : int
{
    srOK = 0,
    srFinished = 1,
    srCancel = 2,
    srConnectTimeout = 3,
    srNoIDB = 4,
    srWrongOperationalState = 5,
    srInsufficientFilePermission = 6,
    srIllegalFilename = 7,
    srFileMissing = 8,
    srTransferFault = 9,
    srIllegalValue = 10,
    srUndefined = 11,
    srIncompatible = 12,
    srIllegalIDB_File = 13,
    srTimeout = 14,
    srNotImplemented = 15,
    srBaseApplication = 16,
    srUnitsNotPulledOut = 17,
    srNotStabilized = 18,
    srCancelledByKolm = 19,
    srTimeslotNotOK = 20,
    srTimeslotNotAvailable = 21,
    srIDB_Changed = 22,
    srDisconnected = 23,
    srQuilLinkNotEstablished = 24,
    srError = 25,
    srUnableToOpenFile = 26,
    srNoMoreConfigurations = 27,
    srNoMatch = 28,
    srIDB_NotConforming = 29,
    srNoReasonForUpgrade = 30,
    srSSH_ClientMissing = 31,
    // An install failed after the whole IDB was sent; the terminal is on its local IDB again.
    srInstallFailedLocalIDB = 32,
    srL1Down = 33,
    srCouldNotReadElement = 34,
    srLocalVelkConnected = 35,
    srRemoteVelkConnected = 36,
    srRemoteVelkOverIP_Connected = 37,
    // A segment of a compressed log could not be unpacked and was left out.
    srLogSegmentOmitted = 38,
    srOtherVelkConnected = 39,
    // The flash card has too little room for the software copy.
    srFlashCardTooSmall = 40,
    srAuthenticationFailed = 41,
    srTooManyLoginAttempts = 42,
    // The station or the IDB does not offer the function at this structure revision.
    srNotForStructRev = 43,
};

// Result of a connect over TCP/IP.
enum ConnectResultType : int
{
    crInvalidHostAddress = -1,
    crNoError = 0,
    crBusyWithLocalVelk = 129,
    crBusyWithRemoteVelk = 130,
    crBusyWithOtherRemoteVelkOverIP = 131,
    crWrongPackageSize = 132,
    crMiscKolmError = 133,
    crConnectionResourceInUse = 193,
    crIncorrectPassword = 194,
    crMO_Failure = 195,
    crMiscBSC_Error = 196,
    crKolmTimeout = 197,
    crLLI_OML_NotActivated = 198,
    crTG_ForloppOngoing = 199,
    crMO_Blocked = 200,
    crMO_AlreadyConnected = 201,
    crProtocolError = -2,
    crSSH_ClientMissing = -3,
    crSocketError = 202,
};

// Reason of a disconnect of the TCP/IP link.
enum DisconnectReasonType : int
{
    drNoError = 0,
    drNoAckReceived = 1,
    drMiscKolmReason = 2,
    drMiscBSC_Reason = 67,
    drHeartbeatTimeout = 68,
    drLLI_Deactivated = 71,
    drConnectionResourceUndefined = 72,
    drNetworkFault = 73,
    drOperatorInitiated = 129,
    drMiscVelkReason = 130,
    drNoHeartbeat = -2,
};

// State of a station software download.
enum Kolm_SW_DownloadStatus : int
{
    swdsNotStarted = 0,
    swdsInProgress = 1,
    swdsCompleted = 2,
    swdsFailed = 3,
    swdsUnknown = 4,
};

// Result of a station software download.
enum Kolm_SW_DownloadResult : int
{
    swdrSucceeded = 0,
    swdrFailed = 1,
    swdrUnknown = 2,
};

// Functionality of the running station software.
enum Kolm_SW_FunctionalityType : int
{
    swfOrdinary = 0,
    swfBasic = 1,
};

// Kind of main unit for which station software is loaded.
enum LoadableDXU_Type : int
{
    ldtDXU_ziq_DXU_zoq = 0,
    ldtIXU_ziq = 1,
    ldtDXU_zuq = 2,
    ldtBSU = 3,
    ldtDUG10 = 5,
    ldtDUG20 = 4,
    ldtUnknown = 7,
};

// Source of a configuration value (the TF compensation).
enum ConfigurationSourceType : int
{
    csBSC = 0,
    csVelk = 1,
    csNotDefined = 2,
    csUnknown = 3,
};

extern VELK_GENERAL_API CConversionTable g_serviceResultTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_ConnectResultTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_ConnectResultTypeLogConvTableObj;
extern VELK_GENERAL_API CConversionTable g_DisconnectReasonTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_DisconnectReasonTypeLogConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Kolm_SW_DownloadStatusConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Kolm_SW_DownloadResultConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Kolm_SW_FunctionalityTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_LoadableDXU_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_ConfigurationSourceTypeConvTableObj;

// ---- IDB element and field texts -----------------------------------------------------------------------

// DBB type of a radio-equipment configuration.
enum DBB_Type : int
{
    dbbUndefined = 0,
    dbb10_01 = 1,
    dbb10_02 = 2,
    dbb10_21 = 9,
    dbb10_22 = 10,
    dbb10_23 = 11,
    dbb10_24 = 12,
    dbb10_44 = 3,
    dbb10_45 = 4,
    dbb10_50 = 13,
    dbb10_51 = 14,
    dbb10_52 = 15,
    dbb10_99 = 5,
    dbb20_01 = 6,
    dbb20_06 = 7,
    dbb20_99 = 8,
    dbb11_01 = 16,
    dbb11_02 = 17,
    dbb11_03 = 18,
    dbb11_04 = 19,
    dbb11_21 = 20,
    dbb11_22 = 21,
    dbb11_23 = 22,
    dbb11_24 = 23,
    dbb11_25 = 24,
    dbb11_26 = 25,
    dbb12_01 = 26,
    dbb12_02 = 27,
    dbb12_03 = 28,
    dbb12_04 = 29,
    dbb12_05 = 30,
    dbb12_21 = 31,
    dbb12_22 = 32,
    dbb12_23 = 33,
    dbb12_24 = 34,
    dbb12_25 = 35,
    dbb12_26 = 36,
    dbbUnknown = 37,
};

// Connection field (port) of a unit.
enum ConnectionFieldType : int
{
    cfA1 = 1,
    cfA2 = 2,
    cfA3 = 3,
    cfA4 = 4,
    cfB1 = 5,
    cfB2 = 6,
    cfB3 = 7,
    cfB4 = 8,
    cfC1 = 9,
    cfC2 = 10,
    cfC3 = 11,
    cfC4 = 12,
    cfD1 = 13,
    cfD2 = 14,
    cfD3 = 15,
    cfH1 = 16,
    cfH2 = 17,
    cfH3 = 18,
    cfJ1 = 19,
    cfJ2 = 20,
    cfJ3 = 21,
    cf1A = 22,
    cf1B = 23,
    cf2A = 24,
    cf2B = 25,
    cf3A = 26,
    cf3B = 27,
    cfX2 = 28,
    cfX3 = 29,
    cfRx1 = 30,
    cfRx2 = 31,
    cfTx1 = 32,
    cfTx2 = 33,
    cfA5 = 34,
    cfA6 = 35,
    cfB5 = 36,
    cfB6 = 37,
    cfA7 = 38,
    cfA8 = 39,
    cfA9 = 40,
    cfA10 = 41,
    cfA11 = 42,
    cfA12 = 43,
    cfT1 = 44,
    cfT2 = 45,
    cfT3 = 46,
    cfT4 = 47,
    cfM1 = 48,
    cfM2 = 49,
    cfM3 = 50,
    cfM4 = 51,
};

// Capability attribute of the station software.
enum Key_Attribute : int
{
    kaDafo = 0,
    kaDiro = 1,
    kaGavi = 2,
    kaFipo = 3,
    kaGilu = 4,
    kaGupa_EXT = 5,
    kaHami = 6,
    kaHami_IDB = 7,
    kaHeko = 8,
    ka6CDU = 9,
    kaCDUD = 10,
    kaCDUF = 11,
    kaCDU_F19 = 12,
    kaCTRU = 13,
    kaDRU = 14,
    kaEDTRU = 15,
    kaHCU = 16,
    kaSPLITTER = 17,
    kaSPL_CXU_RX_CBL = 18,
    kaPSTU = 19,
    kaNCH = 20,
    kaMIX4 = 21,
    kaGSM450 = 22,
    kaQORV = 23,
    kaBSU = 24,
    kaDUG_zemo = 25,
    kaRUG_zoli = 26,
    kaNOT_KOLMMabe = 27,
    kaQORV_MIXEDMACRO = 28,
    kaDUG_zuna = 29,
    kaRUS = 30,
    kaTESK = 31,
    kaMMR = 32,
    kaCASCADE = 33,
    kaRUS_DUALTX = 34,
    kaMULTI_POW_SUBRACK = 35,
    kaOVRA = 36,
    kaRING_TOPOLOGY = 37,
    kaIDL2_SYNCH = 38,
    kaDUAL_DUG = 39,
    ka4TXRX = 40,
    kaCLM_TS = 41,
    kaPDU_SUPPORT_ECM = 42,
    kaMSMM_CBS = 43,
    kaMS_MUL_CAB = 44,
    kaHW_PID_RRU = 45,
    kaMSMM_NGS_INCI_OUT = 46,
    kaUnknown = 47,
};

// Dependency way of a unit.
enum DepWayID : int
{
    dwCPRI = 0,
    dwTX = 1,
    dwRXA = 2,
    dwRXB = 3,
    dwPFWD = 4,
    dwPREF = 5,
    dwRXC = 6,
    dwRXD = 7,
    dwBATTERYFUNC0WAY = 10,
    dwBATTERYFUNC1WAY = 11,
    dwPSUFUNC0WAY = 12,
    dwPSUFUNC1WAY = 13,
    dwPSUFUNC2WAY = 14,
    dwPSUFUNC3WAY = 15,
    dwCLIMATEFUNCWAY = 16,
    dwHEXCHFUNC0WAY = 17,
    dwHEATINGFUNC0WAY = 18,
    dwBDMFUNC0WAY = 19,
    dwIDMFUNC0WAY = 20,
    dwFANFUNC0WAY = 21,
    dwFANFUNC1WAY = 22,
};

extern VELK_GENERAL_API CConversionTable g_DBB_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_connectionFieldTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_KeyAttributeTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_depWayIDConvTableObj;

// ---- Managed object, alarm and fault texts -------------------------------------------------------------

// Type of a managed object.
enum MO_Type : int
{
    motSOCF = 0,
    motSOTRXC = 1,
    motAOTX = 2,
    motAORX = 3,
    motAOTS = 4,
    motAOTF = 5,
    motAOIS = 6,
    motAODP = 7,
    motAOCON = 8,
    motAOMCTR = 9,
    motUnknown = 10,
};

// State of a managed object.
enum Mo_StateType : int
{
    mosRESET = 0,
    mosSTARTED = 1,
    mosENABLED = 2,
    mosDISABLED = 3,
    mosUnknown = 4,
};

// Kind of fault map.
enum FaultMapType : int
{
    fmtI1A = 0,
    fmtI1B = 1,
    fmtI2A = 2,
    fmtE1 = 3,
    fmtE2 = 4,
    fmtRUMap = 5,
    fmtUnknown = 6,
};

// Polarity of an alarm inlet.
enum AlarmType : int
{
    altClosing = 0,
    altBreaking = 1,
    altUnknown = 2,
};

// Define or undefine.
enum ActionType : int
{
    actDefine = 0,
    actUndefine = 1,
};

// Severity of an external alarm.
enum SeverityLevType : int
{
    sltLevel1 = 1,
    sltLevel2 = 2,
    sltUnknown = 3,
};

// Id of an external alarm.
enum AlarmID : int
{
    // 0 to 63 are the alarm ids themselves.
    aidUnknown = 64,
};

// Functionality of an ARAE inlet.
enum AraeFunctionalityType : int
{
    afuRX = 0,
    afuTX = 1,
    afuRXTX = 2,
    afuTXMCPA = 3,
    afuUnknown = 4,
};

// Fault class of an ARAE inlet.
enum AraeFaultClassType : int
{
    afcClass1 = 1,
    afcClass2 = 2,
    afcUnknown = 3,
};

extern VELK_GENERAL_API CConversionTable g_MO_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_mo_StateTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_faultMapTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_alarmTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_actionTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_severityLevTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_alarmID_ConvTableObj;
extern VELK_GENERAL_API CConversionTable g_araeFunctionalityTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_araeFaultClassTypeConvTableObj;

// ---- Monitor names and mode texts ----------------------------------------------------------------------

// Maintenance mode of a unit.
enum MaintenanceModeType : int
{
    mmtNoMaintenanceMode = 0,
    mmtAlarmSuppressed = 1,
    mmtFullMaintenanceMode = 2,
    mmtChangingState = 3,
    mmtUnknown = 4,
};

// Local or remote mode of a unit.
enum RU_ModeType : int
{
    rumRemote = 0,
    rumChangingState = 1,
    rumLocal = 2,
    rumUnknown = 3,
};

// Mode of the battery test.
enum TestMode : int
{
    tmAutomatic = 0,
    tmConfigured = 1,
    tmDisabled = 2,
    tmUnknown = 3,
};

// Role of a DUG in a node group.
enum DuModeType : int
{
    dumMasterDUG = 0,
    dumSlaveDUG = 1,
};

// NGS configuration of the station.
enum NGS_ConfigurationType : int
{
    ngsNGSOff = 0,
    ngsBasicNGS = 1,
    ngsNGSOut = 2,
};

// Master or slave role.
enum ModeType : int
{
    mdtMaster = 0,
    mdtSlave = 1,
    mdtUndefined = 2,
};

extern VELK_GENERAL_API CConversionTable g_logicalMonitorNamesConvTableObj;
extern VELK_GENERAL_API CConversionTable g_MaintenanceModeTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_RU_ModeTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_testModeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_duModeTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_ngsModeTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_modeTypeConvTableObj;

// ---- Cabinet, band and CDU texts -----------------------------------------------------------------------

// Cabinet models.
enum CabinetType : int
{
    ctNone = 0, // no IDB to read a cabinet type from
    ctBemi = 1,
    ctBira = 2,
    ctBolu = 3,
    ctFeso = 4,
    ctGoba = 5,
    ctGupa = 6,
    ctHiva = 7,
    ctFuvo = 9,
    ctFowa = 10,
    ctBuxe = 11,
    ctHami = 12,
    ctGavi = 13,
    ctDafo = 14,
    ctHeko = 15,
    ctDiro = 16,
    ctDuvi = 17,
    ctFipo = 18,
    ctBuxeI = 19,
    ctGilu_1 = 20,
    ctGilu_2 = 21,
    ctGilu_3 = 22,
    ctGilu_4 = 23,
    ctGilu_5 = 24,
    ctGilu_6 = 25,
    ctGilu_7 = 26,
    ctGilu_8 = 27,
    ctGilu_9 = 28,
    ctGilu_10 = 29,
    ctGilu_11 = 30,
    ctGilu_12 = 31,
    ctFazo = 32,
    ctGexo = 33,
    ctDezu = 34,
    ctDoka = 35,
    ctFuvoV2 = 36,
    ctFipoV2 = 37,
    ctJabo = 38,
    ctBuxeV3 = 39,
    ctFipoV3 = 40,
    ctHodu = 41,
    ctHupe = 42,
    ctFazoV2 = 43,
    ctGexoV2 = 44,
    ctHupeV2 = 45,
    ctJaboV2 = 46,
    ctDokaV2 = 47,
    ctJiruRUS = 52,
    ctJiruRUG = 54,
    ctJokaRUS = 48,
    ctJokaRUG = 55,
    ctKevo = 49,
    ctKevoRUS = 53,
    ctKevoRUG = 50,
    ctKixaRUS = 56,
    ctKoru = 57,
    ctLafe = 51,
    ctKixaRUG = 58,
    ctKaluRUS = 59,
    ctKaluRUG = 60,
    ctJufeRUS = 61,
    ctJufeRUG = 62,
    ctKusi = 63,
    ctUnknown = 64,
};

// The index of the station's first cabinet, the main unit's, whose type, power and climate systems
// decide the station's family and layout.
inline constexpr int kMainCabinet = 0;

// Whether a cabinet type is in one of the named sets below.
template <int N> constexpr bool IsIn(const CabinetType (&set)[N], int type)
{
    for (const CabinetType member : set)
        if (member == type)
            return true;
    return false;
}

// The cabinets of types 5 to 7: no ECU software on the main unit, no battery page, no TRU software labels.
inline constexpr CabinetType kCompactCabinets[] = {ctGoba, ctGupa, ctHiva};
// The cabinets whose transceivers are offered neither Display Status nor Reset of their own.
inline constexpr CabinetType kNoTruOperationCabinets[] = {ctGoba, ctGupa, ctHiva, ctHodu};
// The cabinets whose ECUs are neither objects of their own nor functions of the main unit.
inline constexpr CabinetType kNoEcuCabinets[] = {ctGoba, ctGupa, ctHiva, ctDezu};
// The cabinets without an ESB.
inline constexpr CabinetType kNoEsbCabinets[] = {ctGoba, ctGupa, ctHiva, ctHami,
                                                 ctHeko, ctDiro, ctDezu, ctHodu};
// The cabinets whose first cabinet may hold the IXU only.
inline constexpr CabinetType kIxuCabinets[] = {ctHami, ctHeko, ctDiro};
// The cabinets whose first three radio units are named "RRU n".
inline constexpr CabinetType kRruCabinets[] = {ctHami, ctHeko, ctDiro, ctDezu, ctDoka, ctDokaV2};
// The cabinets of the Doka family, whose units have no cabinet of their own in the IDB.
inline constexpr CabinetType kDokaCabinets[] = {ctDezu, ctDoka, ctDokaV2};
// The cabinets that share a sector cabinet.
inline constexpr CabinetType kSharedSectorCabinets[] = {ctFazo,   ctGexo,   ctJabo,   ctHupe,
                                                        ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2};
// The shared-sector cabinets with an IFB.
inline constexpr CabinetType kIfbCabinets[] = {ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2};
// The cabinets whose BFU is a "BFU_pu", whose fans are not counted and whose FCUs are functions.
inline constexpr CabinetType kBfuPuCabinets[] = {ctFuvoV2, ctBuxeV3, ctFipoV3, ctFazoV2,
                                                 ctGexoV2, ctHupeV2, ctJaboV2};
// The cabinets whose main unit, when the IDB names no RU type for it, is taken as a DXU.
inline constexpr CabinetType kDerivedDxuCabinets[] = {ctFuvo,   ctBuxe,   ctGavi,   ctDafo,
                                                      ctDuvi,   ctFipo,   ctBuxeI,  ctGilu_1,
                                                      ctFuvoV2, ctFipoV2, ctBuxeV3, ctFipoV3};
// The cabinets whose ECU runs the battery backup time test, and those whose DXU does.
inline constexpr CabinetType kBatteryTestEcuCabinets[] = {ctBemi, ctBira, ctBolu, ctFeso};
inline constexpr CabinetType kBatteryTestDxuCabinets[] = {ctFuvo,   ctBuxe,   ctGavi,   ctDafo,   ctFipo,
                                                          ctBuxeI,  ctFuvoV2, ctFipoV2, ctBuxeV3, ctFipoV3,
                                                          ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2};

// Frequency bands.
enum SystemType : int
{
    stGSM1800 = 1,
    stGSM1900 = 2,
    stGSM450 = 4,
    stGSM900 = 8,
    stGSM800 = 16,
    stGSM800_1900 = 18,
    stGSM900_1800 = 9,
    stGSM900_1900 = 10,
    stGSM800_1800 = 17,
    stUnknown = 32,
};

// CDU types.
enum CDU_Type : int
{
    cduMG = -12,
    cduMF = -11,
    cduMD = -10,
    cduK = -9,
    cduMC = -8,
    cduMB = -7,
    cduMA = -6,
    cduT = -5,
    cduJ = -4,
    cduN = -3,
    cduA = 1,
    cduC = 2,
    cduD = 3,
    cduCplus = 4,
    cduV = 5,
    cduX = 6,
    cduM = 7,
    cduG = 8,
    cduF = 9,
    cduL = 10,
    cduUnknown = 11,
};

// Kinds of the older stations.
enum Kolm_Type : int
{
    ktKolmTavi = 0,
    ktKolmBavo = 1,
    ktKolmGSM = 2,
    ktUnknown = 3,
};

extern VELK_GENERAL_API CConversionTable g_cabinetTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_systemTypeConvTableObj;
// Short band labels of the hardware views; its ids are SystemType values, plus 0 and 3.
extern VELK_GENERAL_API CConversionTable g_frequencyConvTableObj;
extern VELK_GENERAL_API CConversionTable g_CDU_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Kolm_TypeConvTableObj;

// ---- Transmission texts --------------------------------------------------------------------------------

// Network topology of the PCM link.
enum NetworkTopologyType : int
{
    nttStandAlone = 1,
    nttCascade = 2,
    nttUnknown = 3,
};

// T1 line build-out.
enum LBO_T1_Type : int
{
    lboLongHaul0dB = 1,
    lboLongHaul7_5dB = 2,
    lboLongHaul15dB = 3,
    lboLongHaul22_5dB = 4,
    lboLongHaulALBO0dB = 5,
    lboLongHaulALBO7_5dB = 6,
    lboLongHaulALBO15dB = 7,
    lboLongHaulALBO22_5dB = 8,
    lboShortHaul0_133ft = 20,
    lboShortHaul133_266ft = 21,
    lboShortHaul266_399ft = 22,
    lboShortHaul399_533ft = 23,
    lboShortHaul533_655ft = 24,
    lboUnknown = 25,
};

// Receiver sensitivity.
enum Receiver_Sensitivity_Type : int
{
    rstLongHaul = 1,
    rstShortHaul = 2,
    rstUnknown = 3,
};

// Transmission interface kind.
enum TransmissionInterfType : int
{
    titE1 = 0,
    titT1 = 1,
    titInternal = 2,
    titInternal3 = 3,
    titUnknown = 4,
};

// CRC-4 of an E1 link.
enum CRC_4_Type : int
{
    crcDeactivated = 0,
    crcActivated = 1,
    crcUnknown = 2,
};

// Use of the facility data link of a T1 link.
enum FdlUseType : int
{
    fdlOnlyForRAI = 1,
    fdlCSUANSI = 2,
    fdlUnknown = 3,
};

// Use of a PCM timeslot.
enum TimeslotUsageType : int
{
    tsuFree = 0,
    tsuTNOM = 1,
    tsuCurrentIS_Config = 2,
    tsuCF = 3,
    tsuVelk = 4,
    tsuQuil = 5,
    tsuCascade = 6,
    tsuReserved = 7,
};

// TNOM use.
enum TNOM_Type : int
{
    tnomOff = 0,
    tnomOn = 1,
};

// The station's TF holdover mode.
enum Kolm_TF_HoldoverModeType : int
{
    tfhIntraCell = 0,
    tfhInterCell = 1,
    tfhUnknown = 2,
};

// CPRI line speed.
enum LineSpeedType : int
{
    lst1_23Gbps = 0,
    lst2_46Gbps = 1,
    lstUndefined = 2,
};

// CPRI interface type.
enum InterfaceTypeType : int
{
    ittElectrical = 0,
    ittOptical = 1,
    ittUndefined = 2,
};

extern VELK_GENERAL_API CConversionTable g_networkTopologyTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_LBO_T1_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Receiver_Sensitivity_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_transmissionInterfTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_CRC_4_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_fdlUseTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_timeslotUsageTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_TNOM_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Kolm_TF_HoldoverModeTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_lineSpeedTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_interfaceTypeTypeConvTableObj;

// ---- Power, battery and climate texts ------------------------------------------------------------------

// Power systems.
enum PowerSystemType : int
{
    pstNoPowerSystem = 0,
    pst230VACNoBackup_1 = 1,
    pst230VACNoBackup_2 = 2,
    pst230VACOutdoorBattery_3 = 3,
    pst230VACOutdoorBattery_4 = 4,
    pst230VACOutdoorBattery_5 = 5,
    pst230_115VACInternalBattery = 6,
    pst230VACIndoorBattery = 7,
    pstPlus24VDC_8 = 8,
    pstMinus48VDC_9 = 9,
    pst230_115VACExternalBattery_10 = 10,
    pst230_115VACNoBackup_11 = 11,
    pst230_115VAC2ExternalBatteries = 12,
    pst120_250VACOptionalBackup_14 = 14,
    pstMinus48VDC_15 = 15,
    pstPlus24VDC_17 = 17,
    pst200_250VACOutdoorBattery_18 = 18,
    pst200_250VACNoBackup_19 = 19,
    pst230_115VACNoBackup_20 = 20,
    pst230_115VACExternalBattery_21 = 21,
    pstMinus48VDC_22 = 22,
    pstMinus48VDC_23 = 23,
    pst120_250VACOptionalBackup_24 = 24,
    pst200_250VACOutdoorBattery_25 = 25,
    pst200_250VACNoBackup_26 = 26,
    pstPlus24VDC_27 = 27,
    pst120_250VACOptionalBackup_28 = 28,
    pstMinus48VDC_29 = 29,
    pstMinus48VDC_30 = 30,
    pst120_250VACOptionalBackup_31 = 31,
    pstPlus24VDC_32 = 32,
    pstMinus48VDC_33 = 33,
    pstMinus48VDC2Wires = 34,
    pstPlus24VDC_35 = 35,
    pstMinus48_Minus60VDC = 36,
    pst100_250VACOptionalBackup0_1BFU_37 = 37,
    pst100_250VACOptionalBackup0_2BFUs_38 = 38,
    pstMinus48VDC_39 = 39,
    pstMinus48VDC_40 = 40,
    pst100_250VACOptionalBackup0_2BFUs_41 = 41,
    pst100_250VACOptionalBackup0_4BFUs = 42,
    pst100_250VACOptionalBackup0_1BFU_43 = 43,
    pst100_250VACOptionalBackup0_1BFU_44 = 44,
    pstUnknown = 45,
};

// Battery backup.
enum BatteryBackupType : int
{
    bbtNoBackup = 0,
    bbtBatteryBackup = 1,
    bbtUnknown = 2,
};

// Climate systems.
enum ClimateSystemType : int
{
    clsNoClimateSystem = 0,
    clsFanFilter_1 = 1,
    clsHeatExchanger_2 = 2,
    clsHeatExchanger_3 = 3,
    clsVavConditioner = 4,
    clsVavCondHeatExch_5 = 5,
    clsFanFilter_6 = 6,
    clsCoolingByConvection = 7,
    clsVavCondHeatExch_8 = 8,
    clsHeatExchanger_9 = 9,
    clsFanUnit = 10,
    clsVavCondHeatExch_11 = 11,
    clsHeatExchanger_12 = 12,
    clsFanFilter_13 = 13,
    clsIndoorFan = 14,
    clsOutdoorEnclosure = 15,
    clsStandard_16 = 16,
    clsExtended_17 = 17,
    clsStandard_18 = 18,
    clsExtended_19 = 19,
    clsStandard_20 = 20,
    clsStandard_21 = 21,
    clsStandard_22 = 22,
    clsStandard_23 = 23,
    clsStandard_24 = 24,
    clsStandard_25 = 25,
    clsDACStandard_26 = 26,
    clsDACExtended_27 = 27,
    clsTSExtended_28 = 28,
    clsTSStandard_29 = 29,
    clsDACStandard_30 = 30,
    clsDACExtended_31 = 31,
    clsTSExtended_32 = 32,
    clsTSStandard_33 = 33,
    clsDACStandard_34 = 34,
    clsHEXStandard = 35,
    clsUnknown = 36,
};

// Climate profile.
enum ClimateProfile : int
{
    cpStandard = 0,
    cpExtended = 1,
    cpUnknown = 2,
};

// Climate control mode of the station.
enum Kolm_ClimateControlMode : int
{
    ccmNormal = 0,
    ccmBatteryLifeExtension = 1,
};

// Battery charging modes.
enum ChargingMode : int
{
    chmTempCompensated = 0,
    chmFixedVoltage = 1,
    chmFixedVoltageBoostEvent = 2,
    chmFixedVoltageBoostTime = 3,
    chmFixedVoltageBoostEventTime = 4,
    chmTempCompensatedBoostEvent = 5,
    chmTempCompensatedBoostTime = 6,
    chmTempCompensatedBoostEventTime = 7,
};

// What started a battery test.
enum BatteryTestInitiation : int
{
    btiUNDEFINED = 0,
    btiAUTOMATICPERIODIC = 1,
    btiCONFIGUREDPERIODIC = 2,
    btiMAINSFAILURE = 3,
    btiONDEMAND = 4,
    btiONDEMANDFORCED = 5,
};

// Result of a battery test.
enum BatteryTestOutcome : int
{
    btoUNDEFINED = 0,
    btoPASSED = 1,
    btoFAILED = 2,
};

// PDU with or without ECM.
enum PduWithECMType : int
{
    pduPDUWithECM = 1,
    pduPDUWithoutECM = 0,
};

// Whether a node is the support system controller.
enum SupportSystemControllerType : int
{
    sscFalse = 0,
    sscTrue = 1,
    sscUnknown = 2,
};

extern VELK_GENERAL_API CConversionTable g_powerSystemTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_batteryBackupTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_climateSystemTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_climateProfileTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_Kolm_ClimateControlModeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_ChargingModeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_batteryTestInitiationConvTableObj;
extern VELK_GENERAL_API CConversionTable g_batteryTestOutcomeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_pduWithECMTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_supportSystemControllerTypeConvTableObj;

// ---- Antenna, TMA and ALD texts ------------------------------------------------------------------------

// Antenna-system letters.
enum AntennaSystem : int
{
    asA = 0,
    asB = 1,
    asC = 2,
    asD = 3,
    asE = 4,
    asF = 5,
    asG = 6,
    asH = 7,
    asI = 8,
    asJ = 9,
    asK = 10,
    asL = 11,
    asUnknown = 12,
};

// Duplexer.
enum DuplexerType : int
{
    dupNo = 0,
    dupYes = 1,
    dupUnknown = 2,
};

// TMA present.
enum TMA_Type : int
{
    tmaNo = 0,
    tmaYes = 1,
    tmaUnknown = 2,
};

// Device on a radio unit's antenna system.
enum AntennaSystemDeviceType : int
{
    asdNo = 0,
    asd12VCWA = 1,
    asd17VCWA = 2,
    asd30VTMA = 3,
    asdRIUTMA = 4,
    asdRIU = 5,
    asdATMA = 6,
    asdEXTTMA = 7,
    asdUnknown = 8,
};

// Active antenna kind.
enum ActiveAntennaType : int
{
    aatAU = 0,
    aatAAU500W = 1,
    aatAAU1250W = 2,
    aatCEUAU = 3,
    aatUnknown = 4,
};

// TMA parameter set.
enum TMA_ParameterType : int
{
    tmpGSM = 0,
    tmpTDMA = 1,
    tmpGSMBypass = 2,
    tmpTDMABypass = 3,
    tmpExternallyPowered = 4,
    tmpUnknown = 5,
};

// VSWR supervision limits.
enum VswrType : int
{
    vtDefault = 0,
    vtUserDefined = 1,
    vtUnknown = 2,
};

// VSWR classes.
enum VswrClType : int
{
    vcl1_5 = 0,
    vcl1_6 = 1,
    vcl1_7 = 2,
    vcl1_8 = 3,
    vcl2_0 = 4,
    vcl2_2 = 5,
    vcl2_5 = 6,
    vcl2_8 = 7,
    vclUnknown = 8,
};

// Antenna-system voltage.
enum TMAvoltage_type : int
{
    tvUnknownVoltage = -1,
    tvNoVoltage = 0,
    tv12V = 1,
    tv17V = 2,
    tv30V = 3,
};

// Internal or external antenna.
enum ExternalAntennaType : int
{
    eatInternal = 0,
    eatExternal = 1,
    eatUndefined = 255,
};

// Feeder supervision.
enum FeederSupervisionType : int
{
    fstOff = 0,
    fstOn = 1,
    fstUndefined = 255,
};

// Cross cable between radio units.
enum CrossCableType : int
{
    cctNA = 0,
    cctNo = 1,
    cctYes = 2,
    cctUnknown = 3,
};

// Cable lengths.
enum CableLengthType : int
{
    cltUndefined = 0,
    clt3M = 1,
    clt8_5M = 2,
    clt10M = 3,
    cltUnknown = 4,
};

// Radio-unit port of an ALD.
enum RePortALD : int
{
    rpaRFA = 0,
    rpaRFB = 1,
    rpaRFC = 2,
    rpaRFD = 3,
    rpaRFE = 4,
    rpaRFF = 5,
    rpaRFG = 6,
    rpaRFH = 7,
    rpaRET = 128,
    rpaNA = 255,
};

// ALD device types.
enum DeviceTypeALD : int
{
    dtaNotConfigured = 0,
    dtaSRET = 1,
    dtaATMA = 2,
    dtaMRET = 17,
};

// ALD connection status.
enum ConnStatusALD : int
{
    csaYES = 0,
    csaNO = 1,
    csaDISABLED = 2,
};

extern VELK_GENERAL_API CConversionTable g_antennaSystemConvTableObj;
extern VELK_GENERAL_API CConversionTable g_duplexerTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_TMA_TypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_antennaSystemDeviceTypeTableObj;
extern VELK_GENERAL_API CConversionTable g_activeAntennaTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_TMA_ParameterTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_vswrTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_vswrClTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_rusAntennaSystemVoltageConvTableObj;
extern VELK_GENERAL_API CConversionTable g_externalAntennaTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_feederSupervisionTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_crossCableTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_cableLengthTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_rePortALDConvTableObj;
extern VELK_GENERAL_API CConversionTable g_deviceTypeALDConvTableObj;
extern VELK_GENERAL_API CConversionTable g_connStatusALDConvTableObj;

// ---- Radio equipment and configuration texts -----------------------------------------------------------

// Radio-equipment models.
enum ReType : int
{
    retRUSKa = 0,
    retTesk01 = 1,
    retRUSKe = 2,
    retTesk02 = 3,
    retTesk12 = 4,
    retTesk32 = 5,
    retOvra11 = 6,
    retOvra21 = 7,
    retOvra32 = 8,
    retTesk13 = 9,
    retRUSKi = 10,
    retTesk14 = 11,
    retRUSKo = 12,
    retRRULiba = 13,
    retRRUMozu = 14,
    retRRULodu = 15,
    retTesk32DS = 16,
    retRRULupi = 17,
    retUnknown = 18,
};

// Radio unit kinds of a cabinet.
enum RadioUnitType : int
{
    rutTRU = 0,
    rutRUG = 1,
    rutRUS = 2,
    rutTesk = 3,
};

// Names of pseudo units.
enum FakeRUNames : int
{
    frnRRURRURXA = 5001,
    frnRRURRURXB = 5002,
    frnIFB = 5004,
};

// TX combining.
enum TX_CombiningType : int
{
    txcNotDefined = 0,
    txcNo = 1,
    txcFilterCombiner = 2,
    txcUncombined = 3,
    txcDTRUHybridCombiner = 4,
    txcHCU = 5,
    txcHCURXAntennaSharing = 6,
    txcFilterCombRXAntennaSharing = 7,
    txcHybridCombiner = 8,
    txcUncombinedDTRUHybridCombiner = 9,
    txcUncombinedHybridCombiner = 10,
    txcEHCU = 11,
    txcUnknown = 12,
};

// RX antenna sharing.
enum RX_AntSharingType : int
{
    rasNo = 0,
    rasYes = 1,
    rasUnknown = 2,
};

// RX diversity.
enum RX_DiversityType : int
{
    rxd2_4Way = -2,
    rxdNo = 0,
    rxd2Way = 1,
    rxd4Way = 2,
    rxdUnknown = 3,
};

// Cascading.
enum CascadingType : int
{
    casNo = 0,
    casYes = 1,
    casUnknown = 2,
};

// Ring.
enum RingType : int
{
    rtNo = 0,
    rtYes = 1,
    rtUnknown = 2,
};

// Terminating radio equipment.
enum TermRE : int
{
    treNo = 0,
    treYes = 1,
    treUnknown = 2,
};

// Splitter.
enum SplitterType : int
{
    splNo = 0,
    splYes = 1,
    splUnknown = 2,
};

// Combiner kind of the older stations.
enum CombinerType : int
{
    cmbFCOMB = 0,
    cmbHCOMB = 1,
};

// Radio mode.
enum MixedType : int
{
    mixSingle = 0,
    mixMixed = 1,
    mixDualDUG = 2,
    mixNA = 4,
};

// Data port of radio equipment.
enum RePort : int
{
    rpData1 = 0,
    rpData2 = 1,
    rpNA = 2,
    rpUnknown = 3,
};

// Radio access technology of a node.
enum RadioAccessTechnologyType : int
{
    ratNotAvailable = 0,
    ratGSM = 1,
    ratWCDMA = 2,
    ratLTE = 3,
    ratNotAvailable4 = 4,
    ratTRANSMISSION = 5,
    ratUnknown = 6,
};

// MCPA redundancy switch of an alarm inlet.
enum MCPA_RedundancySwitchType : int
{
    mrsDisabled = 1,
    mrsEnabled = 2,
    mrsUnknown = 3,
};

extern VELK_GENERAL_API CConversionTable g_reTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_radioUnitTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_fakeRUNamesConvTableObj;
extern VELK_GENERAL_API CConversionTable g_tx_combiningTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_rx_antSharingTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_rx_diversityTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_cascadingTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_ringTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_termREConvTableObj;
extern VELK_GENERAL_API CConversionTable g_splitterTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_CombinerTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_mixedTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_rePortConvTableObj;
extern VELK_GENERAL_API CConversionTable g_radioAccessTechnologyTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_MCPA_RedundancySwitchTypeConvTableObj;

// ---- Node, site and position texts ---------------------------------------------------------------------

// Hub positions.
enum HubPosition : int
{
    hpA1 = 0,
    hpA2 = 1,
    hpA3 = 2,
    hpA4 = 3,
    hpA5 = 4,
    hpA6 = 5,
    hpA7 = 6,
    hpA8 = 7,
    hpB1 = 8,
    hpB2 = 9,
    hpB3 = 10,
    hpB4 = 11,
    hpB5 = 12,
    hpB6 = 13,
    hpB7 = 14,
    hpB8 = 15,
    hpAin = 16,
    hpBin = 17,
    hpECA = 18,
    hpECB = 19,
    hpECC = 20,
    hpECD = 21,
    hpECE = 22,
    hpECX = 23,
    hpECY = 24,
    hpECZ = 25,
    hpNA = 99,
};

// Rack position letters.
enum RackPosType : int
{
    rptLeft = 0,
    rptRight = 1,
    rptDoor = 2,
    rptTop = 3,
    rptBottom = 4,
    rptAuxiliaryCabinet = 5,
    rptCenter = 6,
    rptRightSide = 7,
    rptLeftSide = 8,
    rptNotGiven = 9,
};

// Qorv equipment at the site.
enum Qorv_EquipmentType : int
{
    qeNoQorv = 0,
    qePSTU = 1,
    qeIntegrated = 2,
    qeOther = 3,
    qeMoqa = 4,
    qeUnknown = 256,
};

// Usage of an alarm inlet.
enum InletUsageType : int
{
    iuNotUsed = 0,
    iuExternalAlarm = 1,
    iuSmokeAlarm = 2,
    iuNotSupported = 3,
    iuARAEFault = 4,
    iuMCPAFault = 5,
};

extern VELK_GENERAL_API CConversionTable g_hubPositionConvTableObj;
extern VELK_GENERAL_API CConversionTable g_rackPosTypeConvTableObj;
extern VELK_GENERAL_API CConversionTable g_qorvEquipment_ConvTableObj;
extern VELK_GENERAL_API CConversionTable g_inletUsageTypeConvTableObj;

// ---- Basic-configuration names -------------------------------------------------------------------------

// A basic configuration by its id; the ids are shared with the IDB and the configuration database.
enum BasicConfigType : int
{
    bcNoBasicConfig = 0,
    bcF9dt_2_12 = 5301,            // "F9dt_2.12": the RUG page draws a cable object's first two ways only
    bcNoRadioConfiguration = 6007, // "XY_0.0/4": a sector without radio configuration
    bcUnknown = 12680,
};

extern VELK_GENERAL_API CConversionTable g_basicConfigTypeConvTableObj;

// ---- Filled by the configuration-database facade -------------------------------------------------------

// Port code (1 to 213) to the hardware names of the port, ending with {214, "Unknown"}.
extern VELK_GENERAL_API CConversionTable g_portCodeTypeConvTableObj;
// Climate system to the names of its climate-control sets.
extern VELK_GENERAL_API CConversionTable g_climateControlNameConvTableObj;
// Climate rows: climate system and set name to parameter ids, and to parameter values.
extern VELK_GENERAL_API CConversionTable g_climateControlParamIdConvTableObj;
extern VELK_GENERAL_API CConversionTable g_climateControlParamDataConvTableObj;

// Fills the 92 tables of general, in their fixed order. The main program calls it once per run; a
// second call appends every row again.
VELK_GENERAL_API void InitGeneral();
