// What the automation server hands the operation manager for one request, and the tables through which
// the manager finds what to run: the automation operation table (the request's operation index gives
// the command and whether it is a wizard step), the parameterised-entry table (command id to the
// manager's entry) and the automation entries of the operation and dialog classes, which each class
// installs under its target when it starts. An object offers a command only once its class registered
// it, so a target whose class is not built cannot be reached through a menu entry; called anyway, it
// fails with a log line.
#pragma once

#include "general/general.h"
#include "rvelk_ip/rvelk_ip.h"

#include <any>
#include <functional>
#include <span>

class CBaseObject;
class COperationManager;

// Run styles of a request (the visual mode the server sets while it runs).
inline constexpr int VELK_RUN_NODIALOG = 0;
inline constexpr int VELK_RUN_WITHDIALOG = 1;
inline constexpr int VELK_RUN_NORMAL = 2;

// The common head of every request, then the command's own values: one block of the command's type
// (VelkConnectRun, VelkCreateIDBRun, VelkFieldConfigRun, VelkFileRun, or a dialog's block), which the
// entry takes out with std::any_cast; an entry handed a block of another type fails.
struct VelkRun
{
    int operationIndex = 0;
    CString objectName;
    int objectInstance = 0;
    int runStyle = VELK_RUN_NORMAL;
    std::any values;
};

// The field-configuration blocks: folder, configuration name and notes.
struct VelkFieldConfigRun
{
    CString folder;
    CString name;
    CString notes;
};

// The Connect automation block: TEI and timeslot as decimal texts, the connection record, and the
// result text the automation client reads.
struct VelkConnectRun
{
    CString tei;
    CString timeslot;
    RVELKIP_Connection connection;
    CString result;
};

// A file name: Attach Information's document, Open IDB's and Save IDB's file.
struct VelkFileRun
{
    CString fileName;
};

// The import of site-specific data: 22 flags in the block's order, then the ".ssb" file's name.
struct VelkSiteSpecDataImportRun
{
    static constexpr int kFlags = 22;
    static constexpr int kMaxFileName = 511;
    int flags[kFlags] = {};
    CString fileName;
};

// The TEI dialog's block: the TEI (property TEIValue).
struct VelkDefineTEI_Run
{
    BYTE tei = 0;
};

// The node parameters dialog's block: SupportSystemControl, HubPositionGSM_Node, LogicalName (a
// fixed text of 256 characters, zero-terminated when shorter), NoOfExternalNodes and the external
// nodes' HubPositionExtNode.
struct VelkDefineNodeParameters_Run
{
    short supportSystemControl = 0;
    int hubPositionGSM_Node = 0;
    char logicalName[256] = {};
    int noOfExternalNodes = 0;
    int hubPositionExtNode[7] = {};
};

// The delay dialog's block on a feeder: the delay in ns.
struct VelkDefineDelayRun
{
    DWORD delay = 0;
};

// The loss dialog's block on a loss cable or a feeder: the loss in dB.
struct VelkDefineLossRun
{
    double loss = 0;
};

// The VSWR limits dialog's block: the two alarm classes and the supervision, as their codes.
struct VelkDefineVSWR_LimitsRun
{
    int class1 = 0;
    int class2 = 0;
    int supervision = 0;
};

// The ALNA/TMA dialog's block: the values the dialog shows, frequencies in MHz, delays in ns, gain
// in dB. What the dialog keeps as read (the gain's leading bytes, the third and fourth supervision
// values) is not in it.
struct VelkDefineTMA_Run
{
    int tmaType = 0;
    DWORD rxDelay = 0;
    DWORD txDelay = 0;
    double gain = 0;
    double lowFrequency = 0;
    double highFrequency = 0;
    int lowLimit = 0;
    int highLimit = 0;
};

// The ESB delay list's block: fifteen entries of TG instance and delay, then the number in use.
struct VelkDefineESB_DelayRun
{
    struct Entry
    {
        WORD tgInstance = 0;
        WORD delay = 0;
    };
    static constexpr int kEntries = 15;
    Entry entries[kEntries];
    int inUse = 0;
};

// The GPS dialog's block (properties GPSpresent, GPSRXdelay, GPSRXDXUdelay).
struct VelkDefineGPS_Run
{
    int present = 0;
    int rxDelay = 0;
    int rxDxuDelay = 0;
};

// The TF compensation dialog's block (properties MasterKolm, Combiner, TMA, FeederDelay,
// MasterTransmitterChainDelay, CurrentTFCompensation).
struct VelkDefineTF_CompensationRun
{
    int masterKolm = 0;
    int combiner = 0;
    int tma = 0;
    int feederDelay = 0;
    int masterDelay = 0;
    int tfCompensation = 0;
};

// The TF holdover mode dialog's block (property TF_HoldoverMode).
struct VelkDefineTF_HoldoverModeRun
{
    int mode = 0;
};

// The TNOM dialog's block: TNOM use (an automation boolean, nonzero on), the timeslot and the node id.
struct VelkDefineTNOM_Run
{
    short use = 0;
    BYTE timeslot = 0;
    DWORD nodeId = 0;
};

// The transmission dialog's block: the ids of the interface, the Qorv equipment, the network topology
// and CRC-4, the spare bits (a zero-terminated text in its field, or the whole field), the receiver
// sensitivity and LBO ids of PCM A to D, the FDL use id and the synchronisation sources A to D
// (automation booleans, nonzero used).
struct VelkDefinePCM_Run
{
    int interfaceType = 0;
    int qorv = 0;
    int topology = 0;
    int crc4 = 0;
    char spareBits[64] = {};
    int receiverSensitivity[4] = {};
    int lbo[4] = {};
    int fdlUse = 0;
    short sync[4] = {};
};

// The climate dialog's block: the climate name (property ClimateName).
struct VelkDefineClimate_Run
{
    CString climateName;
};

// The CPRI link dialog's block: per RI port, in port order 206 to 211, the line speed ids, then the
// interface port type ids, then the link mode ids.
struct VelkDefineCPRI_Run
{
    static constexpr int kPorts = 6;
    int lineSpeed[kPorts] = {};
    int interfacePortType[kPorts] = {};
    int linkMode[kPorts] = {};
};

// The battery parameters dialog's block: the number of cabinets, then per cabinet slot (0 and 1) the
// values of one battery group and one cabinet: the three voltages in volts, the alarm raise limit,
// the charging mode, the two boost charge times (hours), the days between boost charging, the first
// boost charging and in-service dates (six digits yymmdd), and the system voltage in volts.
struct VelkBatteryParametersRun
{
    static constexpr int kSlots = 2;
    int cabinetCount = 0;
    double disconnectLevelPrioritized[kSlots] = {};
    double disconnectLevelMain[kSlots] = {};
    double reconnectLevel[kSlots] = {};
    int alarmRaiseLimit[kSlots] = {};
    int chargingMode[kSlots] = {};
    int boostChargeTimeBoostTime[kSlots] = {};
    int boostChargeTimeBoostEvent[kSlots] = {};
    int daysBetweenBoostCharging[kSlots] = {};
    char performFirstBoostCharging[kSlots][64] = {};
    char inServiceDate[kSlots][64] = {};
    float systemVoltage[kSlots] = {};
};

// The backup-time test parameters dialog's block: the test on (nonzero) or off, the days between tests,
// the stop voltage in volts, the first test's date (six digits yymmdd) and time (four digits hhmm), and
// the expected backup times of cabinets 0 and 1 (four digits hhmm).
struct VelkDefineBatteryBackupTimeTestParameters_Run
{
    BYTE testEnabled = 0;
    WORD performTestEveryDay = 0;
    float stopTestAtVoltage = 0.0f;
    CString performTestFirstDate;
    CString performTestFirstTime;
    CString expectedBackupTime1;
    CString expectedBackupTime2;
};

// The battery test parameters dialog's block: the minimum backup time (minutes) and state of health
// (percent), the test mode, the day of the month, twelve month entries and the start time (four
// digits hhmm).
struct VelkDefineBatteryTestParameters_Run
{
    static constexpr int kMonths = 12;
    int minimumBackupTime = 0;
    int minimumStateOfHealth = 0;
    int testMode = 0;
    int testStartDay = 0;
    int testStartMonth[kMonths] = {};
    CString testStartTime;
};

// The backup-time check's block: the expected backup time of cabinet 0 (four digits hhmm).
struct VelkCheckBatteryBackupTime_Run
{
    CString expectedBackupTime;
};

// Result codes: pending until the request is done (the server answers a request carried out with the
// code still pending as done), and those the dispatch sets.
inline constexpr int kAutomationPending = 1;
inline constexpr int kAutomationDone = 0;
inline constexpr int kAutomationNotOffered = 2;
inline constexpr int kAutomationCancelled = 5;
inline constexpr int kAutomationLogIncomplete = 6;

// What the client reads back: the code (pending until the request is done, see AutomationCommand),
// the command's text (a log, its location, the Connect result text) and the key/value map of Check IDB
// and Get Info.
struct VelkResult
{
    int code = kAutomationPending;
    CString text;
    CMapStringToString map;
};

// ---- The automation operation table ----
struct AutomationOperation
{
    const char* name;
    UINT commandId;
    bool wizardStep;
};
// In operation-index order.
std::span<const AutomationOperation> AutomationOperations();
// The row's command id; 0 for an index outside the table.
UINT AutomationCommandId(int operationIndex);
// The operation index of the command's row; -1 when it has none.
int AutomationOperationIndex(UINT commandId);

// ---- The automation entries of the operation and dialog classes ----
enum class AutomationTarget : int
{
    kAttachDocument,
    kChangeLocalRemoteDXU,
    kChangeLocalRemoteDUG,
    kChangeLocalRemoteTRU,
    kChangeLocalRemoteKolm,
    kChangeLocalRemoteMicro,
    kCompareHW_AndIDB,
    kCreateIDB_Standard,
    kConnectKolm,
    kCreateZip,
    kDefineTMA_A,
    kDefineTMA_B,
    kDefineBatteryParameters,
    kDefineBatteryBackupTimeTest,
    kLossHLOUT_HLIN,
    kLossCAB_CAB_HLIO,
    kLossFeeder,
    kLossCAB_HLIN,
    kLossCAB_HLOUT,
    kLossFeederCable,
    kLossRRU_RXBP,
    kDefineClimate,
    kDefineDelay,
    kDefineESBDelay,
    kDefineGPS,
    kDefineHW,
    kDefineHW_CabinetSub,
    kDefineAlarmInlets,
    kDefinePCM,
    kDefineTEI,
    kDefineTEI_Micro,
    kDefineTF_Compensation,
    kDefineTNOM,
    kVSWR_AntennaSystem,
    kVSWR_TX_Antenna,
    kDefinePresentRUs,
    kDefineKolmIdentity,
    kDefineTF_HoldoverMode,
    kLogMicro,
    kLogDXU,
    kLogTRU,
    kLogECU,
    kLogRUS,
    kLogREG,
    kQuilWizard,
    kOpenFieldConfig,
    kGetInfo,
    kImportSiteSpecificData,
    kMonitorSetup,
    kOpenIDB,
    kResetDXU,
    kResetDUG,
    kResetTRU,
    kResetRUS,
    kResetKolm,
    kResetMicro,
    kSaveFieldConfig,
    kSaveIDB,
    kSetMeasReport,
    kSetSSQIU,
    kUnzip,
    kAntennaSupervision,
    kRXPathImbalance,
    kCheckBatteryBackupTime,
    kDefineCPRI,
    kDefineMCTR,
    kPostMortemLog,
    kDefineNodeParameters,
    kDefineCabinetLayout,
    kListLoadModuleContainersLog,
    kDefineBatteryTestParameters,
    kALDSystemSetup,
    kDisplayALDData,
    kDefineALDData,
    kREAdditionalLog,
    kDefineECMandEfuses,
    kMSMMCPRIBaseSynch,
    kCount
};

// One class's automation entry: runs the command on the object with the request's values (the visual
// mode says whether its dialog shows) and answers whether it was carried out. The log fetchers
// (kPostMortemLog, kREAdditionalLog) put the log file's path into result.text; the log readers
// (kLog*, kListLoadModuleContainersLog) the log text; kCompareHW_AndIDB and kGetInfo fill result.map;
// kConnectKolm puts the ServiceResult's text into the block's result text.
using AutomationEntry = std::function<bool(CBaseObject* object, VelkRun& block, VelkResult& result)>;

// The class's name and function, as logs and tests name the target.
const char* AutomationTargetName(AutomationTarget target);
// Installs a class's entry (an empty one removes it) and answers the one it replaces. The classes of
// this library are installed from the start; a dialog class installs its own in its InitOperations.
AutomationEntry SetAutomationEntry(AutomationTarget target, AutomationEntry entry);
bool HasAutomationEntry(AutomationTarget target);
// Runs the target's entry; false (and a log line) when none is installed.
bool RunAutomationEntry(AutomationTarget target, CBaseObject* object, VelkRun& block, VelkResult& result);
// Back to the entries of this library's classes alone (tests).
void ResetAutomationEntries();

// ---- The parameterised-entry table ----
using AutomationMember = bool (COperationManager::*)(VelkRun& block, VelkResult& result, CBaseObject* object);
struct ParameterEntry
{
    UINT commandId;
    const char* entry;
    AutomationMember member;
};
// In command-id order; every command with a parameterised entry.
std::span<const ParameterEntry> ParameterEntries();
const ParameterEntry* FindParameterEntry(UINT commandId);

// The object names by which the name-dispatched entries choose their target.
struct NamedTarget
{
    const char* objectName;
    AutomationTarget target;
};
std::span<const NamedTarget> LossTargets();
std::span<const NamedTarget> DelayTargets();
std::span<const NamedTarget> TEI_Targets();
std::span<const NamedTarget> HardwareInfoTargets();
std::span<const NamedTarget> LocalRemoteTargets();
// The target of `name` in the list; false when the name is not in it.
bool FindNamedTarget(std::span<const NamedTarget> list, const CString& name, AutomationTarget& target);
