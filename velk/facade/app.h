// The application facade: CApp, the one gateway of the object model to the station library. It binds
// kolm and pomu at start-up (through CKolm_App and CPomu_App) and releases them when it goes, makes
// the station monitor manager and the monitor-report text table, carries the link services, and
// turns the libraries' results into ServiceResult. The members of later groups keep the call pattern
// of app_call.h.
#pragma once

#include "app_records.h"
#include "facade_callbacks.h"

#include "kolm/kolm_exports_idb.h"
#include "kolm/kolm_idb_records.h"
#include "kolm/kolm_reply_records.h"
#include "kolm/kolm_results.h"
#include "pomu/pomu.h"

// The IDB exchange's types come with its exports (kolm_exports_idb.h); of the other subjects of the
// exports only these pass through the facade's declarations: the enumerations by their fixed
// underlying type, the record and the TCP/IP connection by pointer.
enum OMS_kolm_mo_class_type : int;
enum OMS_kolm_fault_class_type : int;
struct Kolm_AntennaSupervisionEntry;
struct RVELKIP_Connection;

class CKolm_App;
class CPomu_App;
class CTableOfMonitorRptInTxt;
class IMonitorManager;

// The REs of each sector, as the sector-RE relation of an IDB lists them.
struct SectorReList
{
    int noOfSectors = 0;
    int noOfRE[MAX_NO_OF_ANTENNA_SECTORS] = {};
    int re[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_RE] = {};
};

// The conversions open no frame, so that what they raise is still pending at their caller's next test.

// The station library's results, as the object model sees them; a value the station library does not
// give becomes srError with a trace message.
ServiceResult ConvertServiceResult(OMS_kolm_result_type result);
// The configuration database's results; any other value is srError.
ServiceResult ConvRC_Result(ReturnCode_e result);
// The revisions the station library knows; 146 to 154 and everything above 201 are unknown (201).
StructRev ConvertStructRev(OMS_kolm_struct_rev_type revision);
// The managed-object class and the fault-map kind of a station report; any other value raises and
// gives 0.
MO_Type ConvertMO_Type(OMS_kolm_mo_class_type moClass);
FaultMapType ConvertFaultMap(OMS_kolm_fault_class_type faultMap);

class CApp
{
public:
    // Made once, by the object manager, with its report functions. A second call reports
    // "m_pMySelf == NULL" and answers the instance there is.
    static CApp* Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                        MonitorValueRptFunc monitorValueReport, FaultMapRptFunc faultMapReport);
    static CApp* GetAppObj() { return m_pMySelf; }
    // Deletes the monitor manager, then ends kolm and pomu, then the text table.
    ~CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;

    // ---- The link ----
    // Serial or PCM; the password reaches kolm only.
    ServiceResult ConnectKolm(unsigned int linkParam1, unsigned int linkParam2, int linkParam3,
                              int linkParam4, CString password);
    // TCP/IP; `outcome` is what the connect to the controller answered.
    ServiceResult ConnectKolm(RVELKIP_Connection* connection, ConnectResultType& outcome,
                              int installInProgress);
    // Releases the link; a nonzero flag makes kolm forget the station password of the last connect.
    ServiceResult DisconnectKolm(int forgetPassword);
    ServiceResult WaitDisconnectKolm();
    // A link that was taken down is still going (its stop waits for the far end's answer).
    bool IsLinkGoingDown();
    ServiceResult DisconnectBattery();
    // Nonzero: TCP/IP for the next connect.
    void SetCommunicationMode(int mode);
    void SetCancelStatus(int cancel);
    int GetSocketError();
    // 0 undefined, 1 initialised, 2 local IDB, 3 connected without IDB, 4 connected with a local IDB,
    // 5 connected.
    int GetVelk_State();
    // The unit in the IDB in memory (empty file name) or in the named IDB file.
    bool IsPrepared(FuncType funcType, BYTE instance, const CString& fileName);

    // ---- Conversions ----
    // 0 to 255 as a byte; any other value raises and gives 0, with which the caller goes on.
    static BYTE IntToBYTE(int value);
    static BYTE UIntToBYTE(unsigned int value);
    // One decimal integer ("%d") from the text; without one it raises "res == 1" and `value` keeps what
    // it held.
    static void StringToInt(const CString& text, int& value);
    // "RX0001" as the four bytes of a station parameter identifier: the two letters, then the digits
    // packed two to a byte. A non-digit raises and leaves the bytes not yet written as they were.
    static void GetParameterID(const CString& text, BYTE id[4]);

    // ==== Configuration building and restore (app_config_build.cpp, app_config_restore.cpp) ====
    // Between the Create-IDB dialogs' ConfigParams and the configuration database; a member that
    // reaches pomu answers srError (0, -1 or false) when the facade has no pomu binding.

    // ---- Building and filtering ----
    // Writes the IDB of the configuration as a text file: srOK, srUnableToOpenFile, srNoMatch or
    // srError.
    ServiceResult BuildConfiguration(const ConfigParams& config, const CString& fileName, int mode);
    // Fills a record that holds -1 in every word; `mode` goes into word 6 as it is.
    static void ConfigParamsToConfigDefineCodes(const ConfigParams& config, ConfigDefineCodes& codes,
                                                int mode);
    // -1 becomes -2 (any) in the compared words.
    static void ConfigDefineCodesConvertUndefinedToAll(ConfigDefineCodes& codes);
    // Fills the filter words of the configuration; the others keep what the caller put there. With more
    // than three sectors a DBB code of 6 or 7 becomes 2 in `config` itself.
    static void ConfigParamsToFilterConfigParams(ConfigParams& config, ConfigFilter& filter, int index);
    // The site configurations (wanted parameter 16 only) appended to `found`: their number.
    int FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                           CArray<SCC_Data, SCC_Data&>& found);
    // The still possible values of one parameter, in pomu's own list: their number.
    int FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                           void** result);
    bool FilterUpdateBasicConfig(ConfigParams& config);
    // The results of the last separate filter; -1 without a call for a parameter without a mapping.
    int FiltrateRestore(int wantedParam, int* values, int capacity, int sector, int slot);
    int FiltrateRestore(int wantedParam, char** texts, int capacity, int sector, int slot);
    int FiltrateStore(int mode, ConfigParams& config, int count, int index, BYTE keep);
    // The description of a code of one configuration parameter's table.
    ServiceResult GetBlockComment(int configParam, int code, CString& comment);
    // The explanation of the configuration.
    ServiceResult GetSCC_Comment(const ConfigParams& config, CString& comment);

    // ---- The configuration of the IDB in memory ----
    // The site configuration as display text; empty when it cannot be read.
    CString GetSCCString();
    // The basic-configuration codes of the six sectors' four antenna systems; srError and the array
    // untouched when they cannot be read.
    ServiceResult GetSectorConfigs(int (&configs)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS]);
    // Antenna systems per sector (its nonzero codes) and the number of sectors that have any.
    static ServiceResult
    getAntennaSectors(int (&systems)[MAX_NO_OF_ANTENNA_SECTORS], int& sectors,
                      const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS]);
    // The sector of an RE; -1 when none, -2 without a record.
    int GetSector(ConfigParams* config, int reNumber, int shared);
    // Brings the configuration in line with the IDB in memory; `hasRelation` becomes 1 when the IDB
    // has a sector-RE relation. 43 for IDBs before "55:0".
    ServiceResult restoreREInstanceIDtoConfigParams(ConfigParams* config, char* hasRelation);
    static ServiceResult restoreReInstanceFromReRelation(ConfigParams& config,
                                                         const Kolm_Sector_ReRelation& relation);
    static ServiceResult restoreSectorConfig(const Kolm_Sector_ReRelation& relation, SectorReList& list);
    static ServiceResult restoreReInstance(ConfigParams& config, const SectorReList& list);

    // ---- Element records passed straight through ----
    ServiceResult GetAntennaSystemType17_0(AntennaSystemType17_0Data& data);
    ServiceResult SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data);
    ServiceResult Get4WRD(TRX_4WRD& flags);
    ServiceResult Set4WRD(const TRX_4WRD& flags);
    ServiceResult GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
    ServiceResult SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
    bool GetCompareDB_Result(DB_Compare_t selector);

    // ==== Station queries (app_queries_*.cpp) ====
    // One export each under the call pattern: SR is the export's result converted, OK/25 srOK or srError
    // by the pending status, "none" returns nothing and leaves the judgement to the caller's own test.

    // ---- IDB, files and structure ----
    ServiceResult CheckIDB(CString fileName, CStringArray& differences);
    ServiceResult CopyIDB_FileToBinaryFile(CString sourceFileName, CString targetFileName);
    ServiceResult ExportSiteSpecificData(const CString& fileName);
    ServiceResult GetTemp_IDB_Information(CString& description, CString fileName);
    ServiceResult GetDBB(CString& dbb);
    ServiceResult GetInitContRev(CString& initContRev);
    // srError with an error pending, the caller's record as it was.
    ServiceResult GetCurrentConfig(IDB_ConfigIdentity& identity);
    // 201 (unknown) with an error pending.
    StructRev GetStructRev();
    StructRev GetStructRev(CString& fileName);
    // The revision of the connected station's software.
    StructRev GetBasRev();
    // Selector 3: the expected units of the type, 2: the prepared ones, any other: none. The list is
    // emptied first, so a failed read (srError) leaves it empty.
    ServiceResult GetFuncs(FuncType funcType, int selector, CArray<FuncId, FuncId>& units, CString fileName);
    void ClearGlobalFunction();
    ServiceResult ClearPrimaryNodeAlarmsInIDB();
    ServiceResult ClearTechnicianPresent();
    // Mode 1: 2 in production mode, else 1; any other mode 0.
    int GetConfMode(int mode);

    // ---- Units, positions, connections and cabinet ----
    ServiceResult GetHW_Info(FuncType funcType, int instance, CString& productNumber, CString& revision,
                             CString& serialNumber, CString& freeText, CString& name);
    ServiceResult GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& names);
    ServiceResult GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& names);
    ServiceResult GetDetectedHW_Info(CArray<DetectedHW_Info, const DetectedHW_Info&>& units);
    void GetRU_Type(FuncType funcType, int instance, BYTE& type, const CString& fileName);
    void GetRU_Type8_0(FuncType funcType, int instance, BYTE& type);
    ServiceResult GetRU_Group(FuncType funcType, int instance, CString& group);
    ServiceResult GetLogicalId(FuncType funcType, int instance, CString& logicalId, const CString& fileName);
    // The side is the rack-position table's id of the letter (9 for a letter it lacks).
    void GetPosition(FuncType funcType, int instance, Position& position);
    void GetProduction(FuncType funcType, int instance, CString& dateOfProduction, CString& dateOfService);
    ServiceResult GetCableSet(FuncType funcType, int instance, BYTE& cableSet);
    ServiceResult GetConnectedMainFuncs(FuncType funcType, int instance, CArray<FuncId, FuncId>& units);
    ServiceResult GetConnectedSubFuncs(FuncType funcType, int instance, CArray<FuncId, FuncId>& units);
    ServiceResult Kolm_GetConnectedUnits(FuncType funcType, BYTE instance, ConnectedUnits& units);
    ServiceResult GetPortNames(FuncType mainType, int mainInstance, BYTE port, FuncType funcType,
                               int instance, CStringArray& names, CStringArray& numbers,
                               CStringArray& others);
    ServiceResult GetTMAPortInfo(FuncType funcType, int instance, FuncType tmaType, int tmaInstance,
                                 CString& portName, int& portNumber);
    // The TMA parameter set ("RX0007"); 5 (unknown) when the unit has none.
    ServiceResult GetTMA_Type(FuncType funcType, BYTE instance, int& tmaType);
    ServiceResult GetCDU_TRU_Delay(FuncType funcType, BYTE instance, WORD& delay);
    void GetKolm_ShelfInfo(ShelfInfoArray& shelves);
    ServiceResult GetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions);
    ServiceResult GetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
    ServiceResult Get_Kolm_SU_Attributes(SU_Attributes* attributes);
    ServiceResult GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
    ServiceResult GetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
    // Index -1: the node's own order; an entry's index: that entry; any other index -1.
    int GetCascadingOrder(int index);
    ServiceResult getKolm_REG_Configuration(REG_ConfigurationType& reg);
    ServiceResult GetExtendedCabinetCapabilities(
        CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);
    // Capability 0 with the one byte `flag` points to, sent to the station.
    ServiceResult EnableEdTRU(BYTE* flag);
    ServiceResult GetKolm_CabinetParameterInProfile(CString& parameterName, LONG* value);
    ServiceResult GetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters& parameters);
    bool GetKolm_Capabilities(Kolm_CapabilitieType capability);
    SystemType GetSystemType();

    // ---- Radio units, RUS, antennas and MCTR ----
    ServiceResult GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies);
    ServiceResult GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& information);
    ServiceResult GetRUS_SW_Information(RUS_SW_Info& information);
    ServiceResult GetExtRUS_SW_Information(BYTE unit, ExtRUS_SW_Info& information);
    ServiceResult GetKolm_SW_Information(Kolm_SW_Information& information);
    ServiceResult GetUCHC_SwitchInformation(
        CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& information);
    ServiceResult GetRXPathImbalanceHistogram(BYTE trx, RXPathImbalanceHistogram& histogram);
    ServiceResult GetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration);
    ServiceResult GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
    ServiceResult GetAntennaSystemDeviceInfo(BYTE index, RUS_AntennaDevice& device);
    // The voltage setting of the antenna system; -1 when it has none or the element cannot be read.
    int GetRUS_AntennaSystemVoltageConfig(int antennaSystem);
    ServiceResult GetAntennaSupervisionInfo(BYTE sector, BYTE entry,
                                            Kolm_AntennaSupervisionEntry* supervision);
    ServiceResult GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
    ServiceResult GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
    ServiceResult GetKolm_ALD_Entries(int& entries);
    ServiceResult GetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
    // Below "28:0" srOK and the record as the caller set it.
    ServiceResult GetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration);
    ServiceResult GetMCTR_Infor(Kolm_MCTR_Infor& information);
    ServiceResult GetMCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
    ServiceResult GetMFRing(MFRing& ring);
    ServiceResult GetSector_ReRelation(Kolm_Sector_ReRelation& relation);
    // The radio equipment's number in the configuration (entries counted from the first sector on),
    // from "55:0" on its stored instance.
    int GetREInstance(ConfigParams* config, int sector, int antennaSystem, int entry);
    ServiceResult GetKolm_NGS_Configuration(NGS_ConfigurationType* configuration);
    ServiceResult GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId);
    ServiceResult GetKolm_Identity(Kolm_Identity* identity);

    // ---- Transmission, synchronisation and node ----
    // Elements 0 to 31 PCM A, 32 to 63 PCM B, by timeslot; those beyond the station's count keep theirs.
    ServiceResult CheckTimeslot(int (&usage)[2 * kTimeslots]);
    ServiceResult CheckTimeslot_PCM_C_D(TimeslotUsagePCM_C_D_List& usage);
    ServiceResult GetPCM_C_D_Parameters(PCM_C_D_Parameters& parameters);
    // PCM A, PCM B: 1 when that line is a synchronisation source, else 0.
    ServiceResult GetSynchSource(int (&sources)[2]);
    ServiceResult GetTransmInterfType(int& interfaceType);
    ServiceResult GetNetworkTopology(int& topology);
    ServiceResult GetFDL_Use(int& fdlUse);
    ServiceResult GetTEI(FuncType funcType, int instance, BYTE* tei);
    void GetTNOM_Info(TNOM_Information& tnom);
    ServiceResult GetTF_Compensation(int& value, int& source);
    ServiceResult GetKolm_TF_HoldoverMode(int& mode);
    ServiceResult GetKolm_Sync_Node_Priority(BYTE* priority);
    ServiceResult GetESB_Delay(WORD& delay);
    ServiceResult GetESB_DelayList(ESB_DelayArray& delays);
    ServiceResult GetCPRILinkConfiguration(CPRI_LinkArray& links);
    ServiceResult GetGPS_Data(GPS_Data& gps);
    ServiceResult GetKolm_NodeControl(Kolm_NodeControl& nodeControl);
    ServiceResult GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
    ServiceResult GetQorv_Equipment(Qorv_EquipmentType& qorv);

    // ---- Power, battery, climate and alarms ----
    ServiceResult GetPowerSupply(Kolm_PowerSupply* supply);
    ServiceResult GetPowerDistribution(Kolm_PowerDistribution* distribution);
    ServiceResult GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* setup);
    ServiceResult GetSystemVoltage(float& volts, BYTE cabinet);
    ServiceResult GetBatteryParameters_26_0(Kolm_BatteryParameters* parameters);
    ServiceResult GetBatteryParameters_34_0(Kolm_BatteryParameter2* parameters);
    ServiceResult GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& parameters);
    ServiceResult GetKolm_BatteryTestParameters(BatteryTestParameters& parameters);
    ServiceResult GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters);
    // Waits for the report of the backup-time check running on the station.
    ServiceResult GetBatteryBackupTime();
    void StopBatteryBackupTime();
    ServiceResult GetKolm_SharedBattery(int& sharedBattery);
    ServiceResult GetClimateName(CString& name, int cabinet);
    ServiceResult GetKolm_ClimateControlMode(int& mode);
    ServiceResult GetKolm_ClimateRegulationSystem(int& system);
    ServiceResult GetAlarmPortCapabilities(AlarmPortConfiguration& capabilities);
    ServiceResult GetAlarmPortConfigStatus(CByteArray& status);
    ServiceResult GetAlarmPortConfiguration(AlarmPortConfiguration& configuration);
    ServiceResult GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& configuration);
    // The records are new ones the caller owns (the array's old ones are freed first).
    ServiceResult GetExtal(ExternalAlarmList& alarms);
    ServiceResult GetARAE_Faults(ARAE_FaultList& faults);

    // ==== Station settings, commands and IDB operations (app_settings_*.cpp) ====
    // SR, 25: srError when an error is pending after the call, else the export's result converted.
    // A "through" setter writes the station first while connected and the IDB only once the station
    // accepted; kolm decides where a value lands.

    // ---- IDB operations and the changed flag ----
    ServiceResult ReadIDB();
    // `notify` hears once, after the station took the first segment, whether the link is TCP/IP (1);
    // never when the caller reconnects itself.
    ServiceResult InstallIDB(Kolm_InstallNotification notify, bool callerReconnects);
    ServiceResult OpenIDB(CString& fileName, unsigned long copyMask, bool markChanged);
    ServiceResult SaveIDB(CString& fileName, OMS_kolm_bool_type binary);
    ServiceResult ReadIDB_Element(ElementId id, IDB_Element& element);
    ServiceResult ImportSiteSpecificData(const CString& fileName, unsigned long copyMask);
    // Appends the report of the IDB in memory (empty file name) or of the named file to `out`.
    ServiceResult SaveSiteSpecificData(std::ostream& out, CUIntArray& alnaFrequencies,
                                       const CList<CString, CString>& defineOperations,
                                       const CArray<CString, CString>& extraSections, const CString& fileName,
                                       int withSystemVoltage, int withBatteryParameters);
    // True also with an error pending, so that a caller about to drop the IDB asks the user.
    bool IsIDB_Changed();
    void Set_IsChanged(bool changed);
    bool IsExpected(FuncType funcType, BYTE instance, const CString& fileName);
    ServiceResult SetFuncs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared, int anyState);

    // ---- Station commands ----
    ServiceResult StartCalibrate();
    ServiceResult StepCalibrate(short step);
    ServiceResult StopCalibrate(bool save);
    ServiceResult StartBatteryTestOnDemand(int forced);
    ServiceResult StopBatteryTestOnDemand();
    ServiceResult SetBatteryBackupTime(CheckBatteryBackupTimeParameters& parameters);
    ServiceResult ReconnectBattery();
    ServiceResult ResetSupportSystemUnit(const FuncId& unit);
    ServiceResult SendKolm_ConfigurationData(BYTE unit, BYTE kind, const BYTE* data, int length,
                                             CString& reply);
    ServiceResult SetExtendedCabinetCapabilities(
        const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& capabilities);
    // The password reaches the station alone: no trace, log or dump holds it.
    ServiceResult SetKolm_Password(const CString& password);

    // ---- Transmission interface ----
    // The main control unit's TEI (FuncType 0 only), into the IDB of a local terminal.
    ServiceResult SetTEI(FuncType funcType, int tei);
    // Interface type, CRC-4 and spare bits; every other byte of the configuration keeps its value.
    ServiceResult SetTransmissionInterfG703(const G703_Settings& settings, const BYTE& interfaceType,
                                            const int& anyState);
    ServiceResult SetSynchSource(const int (&sources)[2], const int& anyState);
    // Ids of the line build-out table for PCM A and B; one the table lacks is srIllegalValue.
    ServiceResult SetLBO_T1(const int (&lbo)[2]);
    ServiceResult SetNetworkTopology(BYTE topology, const int& anyState);
    ServiceResult SetFDL_Use(BYTE fdlUse);
    ServiceResult SetReceiver_Sensitivity(const int (&sensitivity)[2], const int& anyState);
    ServiceResult SetPCM_C_D_Parameters(const PCM_C_D_Parameters& parameters, const int& anyState);
    ServiceResult SetTNOM_Info(const TNOM_Information& tnom, const int& anyState);
    ServiceResult SetQorv_Equipment(const Qorv_EquipmentType& qorv);

    // ---- Units, hardware data and alarms ----
    ServiceResult SetHW_Info(FuncType funcType, int instance, const CString& productNumber,
                             const CString& revision, const CString& serialNumber, const CString& freeText);
    ServiceResult SetHW_Info(FuncType funcType, int instance, const CString& productNumber,
                             const CString& revision, const CString& serialNumber, const CString& freeText,
                             const CString& unitTypeName, BYTE unitType, const CString& productionDate);
    ServiceResult SetRU_Name(FuncType funcType, int instance, CString name);
    ServiceResult Kolm_SetConnectedUnits(FuncType funcType, BYTE instance, ConnectedUnits& units);
    ServiceResult SetKolm_Parameters(CArray<RU_PassiveData, const RU_PassiveData&>& parameters);
    ServiceResult SetAlarmInlets(const ExternalAlarmList& alarms, const ARAE_FaultList& faults,
                                 const int& anyState);
    ServiceResult SetAlarmPortConfiguration(AlarmPortConfiguration& configuration);
    ServiceResult SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& configuration, bool updateCount);
    ServiceResult SetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions, bool sendToStation);
    ServiceResult SetKolm_EC_CascadingOrder(Kolm_EC_CascadingOrder& order);
    ServiceResult SetKolm_Shared_Cabinet_Parameters(Kolm_SharedCabinetParameters& parameters);
    ServiceResult SetKolm_Environment(const bool& environment, const CabinetType& cabinetType);
    ServiceResult SetKolm_Config_id_28_0(ConfigId_28_0_type& configId);

    // ---- Antennas, radio units and radio configuration ----
    ServiceResult SetAntennaSupervisionInfo(BYTE sector, BYTE entry,
                                            Kolm_AntennaSupervisionEntry* supervision);
    ServiceResult SetAntennaSystemDeviceInfo(BYTE index, RUS_AntennaDevice& device);
    ServiceResult SetAntennaSystemDevices(RUS_AntennaDeviceArray& devices);
    ServiceResult SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* configuration);
    ServiceResult SetRUS_AntennaConfiguration(FuncId mainUnit, MF_RUS_AntennaConfiguration& configuration);
    ServiceResult SetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
    ServiceResult SetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
    ServiceResult SetKolm_ALD_UniqueId(BYTE aldNumber, CString& uniqueId);
    ServiceResult SetCPRILinkConfiguration(CPRI_LinkArray& links);
    ServiceResult SetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
    ServiceResult SetMCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
    ServiceResult SetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& current,
                                             Kolm_MCTR_Configuration& previous);
    ServiceResult SetMCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
    ServiceResult SetSector_ReRelation(Kolm_Sector_ReRelation& relation);
    ServiceResult SetMFRing(MFRing& ring);
    ServiceResult SetKolm_REG_Configuration(REG_ConfigurationType& reg);
    ServiceResult SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
    ServiceResult SetKolm_NGS_Configuration(NGS_ConfigurationType configuration);

    // ---- Power, battery, climate, node and timing ----
    ServiceResult SetPowerSupply(Kolm_PowerSupply* supply);
    ServiceResult SetPowerDistribution(Kolm_PowerDistribution* distribution);
    ServiceResult SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* setup);
    // In volts, as GetSystemVoltage gives them; the station library takes tenths of a volt.
    ServiceResult SetSystemVoltage(float volts, BYTE cabinet);
    ServiceResult SetBatteryParameters_26_0(Kolm_BatteryParameters* parameters);
    ServiceResult SetBatteryParameters_34_0(Kolm_BatteryParameter2* parameters);
    ServiceResult SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& parameters);
    ServiceResult SetKolm_BatteryTestParameters(BatteryTestParameters& parameters);
    ServiceResult SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters);
    ServiceResult SetKolm_SharedBattery(int sharedBattery);
    ServiceResult SetClimateCabinetParameter_26_0(BYTE cabinet, ClimateSystemType climateSystem, BYTE climate,
                                                  CabinetType cabinetType,
                                                  Kolm_ClimateRegulationSystem regulationSystem);
    ServiceResult SetClimateControlValues(Kolm_ClimateControlData& data, int block);
    ServiceResult SetKolm_ClimateControlMode(BYTE mode);
    ServiceResult SetKolm_ClimateRegulationSystem(BYTE system);
    ServiceResult SetKolm_NodeControl(Kolm_NodeControl& nodeControl);
    ServiceResult SetKolm_Sync_Node_Priority(BYTE priority);
    ServiceResult SetKolm_TF_HoldoverMode(BYTE mode);
    // The value is marked as set by the terminal (source 1).
    ServiceResult SetTF_Compensation(int value, int idbOnly);
    ServiceResult SetGPS_Data(GPS_Data& gps);
    ServiceResult SetKolm_Identity(Kolm_Identity& identity);
    ServiceResult SetESB_Delay(WORD delay, int anyState);
    ServiceResult SetESB_DelayList(const ESB_DelayArray& delays);

    // ==== Station parameters by identifier (app_parameters.cpp) ====
    // Losses and gains in decibels (3/256 dB a unit), delays in nanoseconds (375/104 ns a unit).

    // 'A' to 'L' as 0 to 11, any other letter 12.
    ServiceResult GetAntennaSystem(int instance, int& system);
    // A value of neither one nor two bytes, or beyond +-384 dB, reads as 0 with srUndefined.
    ServiceResult GetCableLoss(FuncType funcType, BYTE instance, double& loss);
    ServiceResult GetFeederLoss(FuncType funcType, BYTE instance, double& loss);
    // Rounded half away from zero and kept to the signed 16-bit range.
    ServiceResult SetCableLoss(FuncType funcType, unsigned int instance, double loss);
    ServiceResult SetFeederLoss(FuncType funcType, BYTE instance, double loss);
    // A value shorter than two bytes is srUndefined, the caller's delay as it was.
    ServiceResult GetDelay(FuncType funcType, BYTE instance, WORD& delay);
    ServiceResult SetDelay(FuncType funcType, BYTE instance, WORD delay);
    ServiceResult GetALNA_ARFCN_Info(FuncType funcType, BYTE instance, short& first, short& second);
    // The table becomes the value's bytes but its last two, which are the gain.
    ServiceResult GetALNA_Gain(FuncType funcType, BYTE instance, CByteArray& table, float& gain);
    ServiceResult GetALNA_SUP_Limits(FuncType funcType, BYTE instance, short& limit1, short& limit2,
                                     short& limit3, short& limit4);
    ServiceResult GetALNA_TX_Delay(FuncType funcType, BYTE instance, WORD& delay);
    // Ids of the VSWR class table (8 unknown); a value shorter than four bytes is srUndefined.
    ServiceResult GetVSWR_Class1(int instance, int& vswrClass);
    ServiceResult GetVSWR_Class2(int instance, int& vswrClass);
    // Ids of the VSWR supervision table (2 unknown).
    ServiceResult GetVSWR_Supervision(int instance, int& supervision);
    // The three values in one write.
    ServiceResult SetVSWR_Limits(FuncType funcType, BYTE instance, int class1, int class2, int supervision);
    // The IP switch of the first expected main control unit; srError without one.
    ServiceResult EnableIP(const BYTE& enabled);
    ServiceResult IsIPEnabled(int& enabled);
    // Twelve parameters from "12:0" on, six before (the later fields then keep their values).
    ServiceResult GetBatteryParameters(BYTE instance, BatteryParameterRecord* record);

    // ==== Cabinet model of a cabinet (app_cabinet_model.cpp) ====
    // The cabinet model of a cabinet of the IDB in memory (empty file name) or of the named file; 64
    // (unknown) when the IDB does not tell it.
    CabinetType GetCabinetType(const BYTE& cabinet, CString fileName);
    // Through the configuration object of the model with sub-types: the general type of a sub-type,
    // and the sub-type of a general type for the main unit at the two position bytes.
    CabinetType TranslateCabinetType(const CabinetType& cabinetType);
    CabinetType TranslateCabinetType(const CabinetType& cabinetType, const BYTE& first, const BYTE& second);

    // ==== Composite equipment (app_equipment.cpp) ====
    // On cabinet types 12 and 15 the cabinet number is first taken as an expected cabinet's instance
    // and becomes that cabinet's place in the list. 45 (unknown) when the information cannot be read.
    PowerSystemType GetPowerSystem(BYTE cabinet);
    PowerSystemType GetPowerSystem(BYTE cabinet, CString& fileName);
    // 36 (unknown) when the information cannot be read; from "26:0" on the variant of the first
    // cabinet's climate profile.
    ClimateSystemType GetClimateSystem(BYTE cabinet);
    ServiceResult GetCabinetParameters_26_0(const BYTE& cabinet, BYTE& climateProfile, CString& identifier,
                                            CString fileName);
    // Line A, line B, as ids of their tables.
    ServiceResult GetReceiver_Sensitivity(int (&sensitivity)[2]);
    ServiceResult GetLBO_T1(int (&lbo)[2]);
    // The record is left as it was on a T1 line.
    ServiceResult GetTransmissionInterfG703(G703_Settings* settings);
    // The interface to T1 (DS1), with the line build-out "Long h.,  0 dB" coming from E1.
    ServiceResult SetTransmissionInterfDS1();
    ServiceResult SetRUS_AntennaSystemVoltageConfig(int antennaSystem, int voltage);
    // srUndefined when the capability carries no value.
    ServiceResult IsEdTRUEnabled(int& enabled);

    // ==== Node control and external nodes (app_nodes.cpp) ====
    // Only stations of the newer series have node control; the others answer empty texts, hub position
    // 99 ("NA") and support-system control 0. Index -1 is the station itself, 0 to 6 an external node.
    void GetExternalNodes(CArray<ExternalNodeDataType, const ExternalNodeDataType&>& nodes);
    // Beyond the external nodes: numbers 0, hub position 99, empty texts.
    ExternalNodeDataType GetExternalNodes(int index);
    CString GetLogicalName(int index);
    CString GetFullDistinguishedName(int index);
    int GetHubPosition(int index);
    // The station's own only from "28:0" on.
    int GetSupportSystemControl(int index);
    // True unless the terminal holds an IDB of the newer series whose node does not control the
    // support system.
    bool IsSupportSystemController();
    int GetRadioAccessTechnology(int index);

    // ==== Unit topology (app_topology.cpp) ====
    // Appends the units of the way in path order; srCancel, the list as it was, when the unit has no
    // such way.
    ServiceResult GetDependencyWay(FuncType funcType, unsigned int instance, BYTE wayId,
                                   CArray<FuncId, FuncId>& units);
    // The same, only the CDUs, antennas, DUs, FUs and CUs of the way.
    ServiceResult GetDependentRUs(FuncType funcType, int instance, BYTE wayId, CArray<FuncId, FuncId>& units);
    // The main units that depend on the unit, in the station library's order.
    ServiceResult GetDependentMainRU(FuncType funcType, unsigned int instance, CArray<FuncId, FuncId>& units);
    // Parallel lists: a main unit and one of its ways 1 to 7 that passes through the unit.
    bool GetDependencyWaysForRU(FuncType funcType, BYTE instance, CArray<FuncId, const FuncId&>& mainUnits,
                                CArray<DepWayID, const DepWayID&>& wayIds);
    // 0 no such way, 1 the first unit neither expected nor prepared, 2 prepared, 3 expected.
    int GetDepwayState(FuncType funcType, int instance, BYTE wayId);
    ServiceResult SetDepwayState(FuncType funcType, CArray<DepWay*, DepWay*>& expected,
                                 CArray<DepWay*, DepWay*>& prepared);
    // Appends the antennas of the type once per transmit way through them.
    ServiceResult GetTX_Funcs(FuncType funcType, CArray<FuncId, FuncId>& antennas);
    // The energy control unit whose battery way holds the battery; srError when none does.
    ServiceResult GetEC_Instance(BYTE battery, BYTE& energyControlUnit);
    // The index of the last REG that holds the unit, -1 when none does.
    bool GetContainingREG_Instance(FuncType funcType, BYTE instance, int& index);
    // The number of the radio unit at the position of the expected, then prepared list: the members
    // of one REG share one; -1 past the list.
    int GetRESequenceNumber(int position);
    ServiceResult GetCablesRUs(int cabinet, CArray<FuncId, FuncId>& units);
    // Every CDU and CDU cable on a power way of a transceiver that the unit is on.
    ServiceResult SetCDU_PowerSupervision(FuncType funcType, BYTE instance, int on);
    // Underscores as blanks unless the first is the second character; "KAVU" names cut to seven.
    ServiceResult GetRU_Name(FuncType funcType, int instance, CString& name, BYTE selector,
                             const CString& fileName);
    ServiceResult SetPosition(FuncType funcType, int instance, Position* position);

    // ==== Battery data from the station (app_battery_data.cpp) ====
    // The station's answers go to the caller's record, item by item, for the caller to read.
    ServiceResult GetBatteryBackupTimeTestResult(BYTE energyControlUnit,
                                                 SpecificDynamic_EC_Parameters& parameters);
    ServiceResult GetBatteryTestResult(const CString& parameterId, BYTE energyControlUnit,
                                       SpecificDynamic_EC_Parameters& parameters);
    // srUndefined, the station not asked, when no energy control unit serves the battery.
    ServiceResult GetBatteryLog(BYTE battery, SpecificDynamic_EC_Parameters& parameters);
    // Year since 2000, month, day; srUndefined, the outputs as they were, when the station's answer
    // holds no date of three bytes.
    ServiceResult GetInServiceDate(BYTE battery, BYTE& year, BYTE& month, BYTE& day);
    // Only while connected.
    ServiceResult GetInServiceDateKolmMevu(BYTE& year, BYTE& month, BYTE& day);
    ServiceResult SetInServiceDate(BYTE battery, BYTE year, BYTE month, BYTE day);
    ServiceResult SetInServiceDateKolmMevu(BYTE year, BYTE month, BYTE day);

    // ==== Station monitors of the objects (app_monitors.cpp) ====
    // Through the monitor manager, its answer unchanged. Note the argument order of StopMon.
    ServiceResult StartMon(const CString& monitorName, int monitorType, int kind, int instance);
    ServiceResult StopMon(const CString& monitorName, int kind, int instance, int monitorType);
    // The manager's answer; one other than srOK is reported (ensure) and passed on.
    ServiceResult GetParamNames(int kind, int monitorType, CArray<CString*>& names);
    ServiceResult GetParamInfo(const CString& monitorName, CString& info);
    // The monitor-report text table filled with the station's fault names (classes 0 to 9 but 6 and
    // 7, fault maps 0 to 4) and unit names (classes 0 and 1, as fault map 5); the first failing call
    // ends it, its entries stored as "Unknown". srCancel when cancelled, srError after a failure.
    ServiceResult GetMonitorRptTranslationTable();

private:
    CApp(ProgressRptFunc progress, DisconnectedRptFunc disconnected, MonitorValueRptFunc monitorValueReport,
         FaultMapRptFunc faultMapReport);

    // Owned. One whose creation failed stays null, and so do those after it: a member that needs
    // one checks it first and answers srError.
    IMonitorManager* m_pMonitorManager = nullptr;
    CKolm_App* m_pKolmApp = nullptr;
    CPomu_App* m_pPomuApp = nullptr;
    CTableOfMonitorRptInTxt* m_pMonitorRptTxt = nullptr;

    static CApp* m_pMySelf;
};
