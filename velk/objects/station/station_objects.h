// The fixed objects of the station side that the object manager makes once: the terminal, the
// station, the flash card and the host of the operations that belong to no unit. Their own issues
// grow them; here they have their constructors and what the object model core calls.
#pragma once

#include "kolm/kolm_exports_idb.h"
#include "kolm/kolm_idb_records.h"
#include "kolm/kolm_reply_records.h"
#include "velk/facade/app_records.h"
#include "velk/objects/base_object.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/check_records.h"
#include "velk/objects/station/read_key_attribute.h"
#include "velk/objects/units/ru_main.h"

#include "rvelk_ip/rvelk_ip.h"

#include <optional>
#include <span>
#include <vector>

// The terminal itself ("Velk"): the one way the terminal connects to a station, the parameters of
// the last connect, the station password (in memory only) and the terminal menu.
// Overwrite a secret's characters in place before the string lets them go: a password, or the two
// passwords of a connection record.
void WipeSecret(CString& secret);
void WipeSecrets(RVELKIP_Connection& connection);

class CVelk_Obj : public TOperTable<CVelk_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CVelk_Obj";
    CVelk_Obj();
    ~CVelk_Obj() override;

    // ---- Connection ----
    // Serial or PCM. With `secondLink` the Quil link connects (it must be disconnected), else the
    // station link (it must not be connected); 25 otherwise. The TEI, timeslot, speed and COM port
    // text are kept whether or not the link came up.
    ServiceResult Connect(unsigned int tei, BOOL secondLink, int unused, unsigned int timeslot,
                          int increasedSpeed, int quilFlag, int kolmFlag);
    // TCP/IP. A record given is kept whole; a null one (the second link joining the main link's
    // connection) keeps the stored copy.
    ServiceResult Connect(BOOL secondLink, RVELKIP_Connection* connection, ConnectResultType* outcome,
                          int unused, int installInProgress);
    // The station link: terminal state 3 to 5.
    bool IsConnected();
    // secondLink: the Quil link is connected; otherwise the station link.
    bool IsConnected(bool secondLink);
    // An IDB is loaded: terminal state 2, 4 or 5.
    bool HasIDB();
    int GetTEI() const { return m_tei; }
    int GetTimeslot() const { return m_timeslot; }
    int GetSocketError();
    ServiceResult WaitLAPDDisconnect();

    // ---- Station password: memory only, overwritten when replaced and when the object goes ----
    void SetKolm_Password(const CString& password);
    CString GetKolm_Password() const { return m_kolmPassword; }
    // How the user is asked: 0 with the typed password in `password`, 2 (cancelled) leaving it as it
    // was. The operation layer installs its password dialog.
    using PasswordAskFunc = int (*)(CString& password, const CString& message);
    static void SetPasswordAskFunc(PasswordAskFunc ask) { m_pPasswordAskFunc = ask; }
    // The station password dialog with the message line (empty on a first attempt); the password is
    // not stored here, the caller stores it with SetKolm_Password.
    int GetKolm_PasswordFromUser(CString& password, const CString& message);

    // ---- Terminal menu: the table entries whose fifth word (the menu flag) is set ----
    using TOperTable::AddOperFunc;
    // A terminal-menu entry.
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask)
    {
        OperTable().Add({nameID, footerID, fn, enabledMask, 1, 0, 0});
    }
    static int GetNoOfVelk_Operations();
    UINT GetVelk_OperationNameID(int i);
    UINT GetVelk_OperationFooterText(int i);
    bool IsVelk_OperationEnabled(int i);
    void Velk_Operate(int i);

    // The terminal's own entries have no expected mask; an own entry's run updates the views.
    bool IsOperationEnabled(int i) override;
    void Operate(int i) override;
    // The installation's revision text.
    void GetInfo(CString& info) override;
    // "Velk State" and "Connect parameters".
    void Update() override;

private:
    // Whether the link may connect now (the second link disconnected, the station link not
    // connected); the monitors of that link are stopped first.
    bool MayConnect(bool secondLink);
    // The terminal state, read through the facade, is one of the three (false with an error).
    bool TerminalStateIs(int a, int b, int c);
    // The i-th terminal-menu entry; null, with the error raised, when there is none.
    const OperStruct* FindVelk_Operation(int i);
    // Nonzero in production mode, read once a run.
    static DWORD ProductionMode();

    int m_timeslot = 0;
    CObjectManager* m_pObjectManager = nullptr;
    int m_tei = 63;
    int m_increasedSpeed = 1;
    RVELKIP_Connection m_connection;
    CString m_comPort = "Unknown";
    CString m_kolmPassword;
    static PasswordAskFunc m_pPasswordAskFunc;
};

// One unit of the detected hardware, as the station object builds it from the detected functions.
struct DetectedRU_Info
{
    int mayExist = 0;
    CString name;      // display name
    BYTE instance = 0; // display instance
    WORD ruType = 0;
    CString productNo;
    CString serialNo; // right-trimmed
    Position position;
    CString positionText;
    CArray<FuncId, FuncId> funcIds; // every detected function merged into the unit
    int uchcSwitch = 2;             // 0 uncombined, 1 hybrid combiner, 2 no switch
    CString ruTypeName;             // radio model name
    CString groupId;                // only for the radio parts of one VAV unit
    CString spare;
};

// The station ("Kolm"); one exists at most.
class CKolm_Obj : public TOperTable<CKolm_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CKolm_Obj";
    CKolm_Obj();
    ~CKolm_Obj() override;
    static CKolm_Obj* Get() { return m_pMySelf; }

    // ---- Information text and macro map (kolm_info.cpp) ----
    // The menu texts of the define operations that some object of the current model offers; the
    // operation layer installs it (the objects know nothing of the operations). Without it no
    // section gated by a define operation is shown.
    using DefineTextsFunc = void (*)(CStringArray& texts);
    static void SetDefineTextsFunc(DefineTextsFunc texts) { m_pDefineTextsFunc = texts; }
    // "No IDB Present !" without an IDB; else the station's settings, section by section.
    void GetInfo(CString& text) override;
    // "Object Name", then the station's settings by key.
    void GetMacroInfo(CMapStringToString& map) override;

    // ---- Monitor texts and parameter names (kolm_params.cpp) ----
    // Fills the monitor-report text table from the station's names: the facade's result, 25 when an
    // error is left pending.
    ServiceResult FillMonitorRptTranslationTable();
    // The table, filled first (a list the station did not give reads "Unknown").
    CTableOfMonitorRptInTxt* GetMonitorRptTranslationTable() override;
    // The station's monitor parameter names of the kind, appended in the monitor manager's order.
    void GetParamNames(int kind, CStringArray& names) override;
    // The monitor object table's help text, else the monitor manager's.
    void GetParamInfo(const CString& name, CString& info) override;
    // 1 when the station answered the maintenance-mode query at the last connect, else 0 (also before
    // any connect); the connect operation records it.
    int GetInitialCabinetType() const { return m_initialCabinetType; }
    void SetInitialCabinetType(int answered) { m_initialCabinetType = answered != 0 ? 1 : 0; }

    // ---- Station-wide operations (kolm_operations.cpp) ----
    // Thin gates in front of the facade; each passes the facade's result on. The antenna line device
    // operations marked "connected" answer 11 without touching the link unless the terminal is
    // connected with the station's IDB (state 5).
    ServiceResult ALD_Calibrate(int unit, CString& reply);                     // connected
    ServiceResult ClearActiveAlarms(int unit, CString& reply);                 // connected
    ServiceResult AisgResetSoftware(int unit, CString& reply);                 // connected
    ServiceResult AisgSelfTest(int unit, CString& reply);                      // connected
    ServiceResult GetAISGDevData(ALD_DevData& data, int unit, CString& reply); // connected
    ServiceResult GetAISGDevInfo(ALD_DevInfo& info, int unit, CString& reply); // connected
    ServiceResult SetAISGDevData(CString& data, int unit, CString& reply);     // connected
    ServiceResult GetAlarmStatus(CString& status, int unit, CString& reply);   // connected
    ServiceResult GetTilt(int unit, int& tilt, CString& reply);                // connected
    ServiceResult SetTilt(int unit, int tilt, CString& reply);                 // connected
    ServiceResult GetConnectedALDs(Kolm_ALD_DependencyWay& ways, CString& reply);
    // The buttons of main unit `instance`.
    ServiceResult ChangeLocalRemoteState(int instance);
    ServiceResult ChangeMaintenanceMode(Velk_Type terminal, MaintenanceModeType mode, int instance);
    // A reset of main unit `instance`; the object manager keeps `reset` for the next disconnection.
    ServiceResult Reset(ResetFunc reset, int instance);

    void CheckBatteryBackupTimeAbort();
    ServiceResult checkTimeslot(int (&usage)[2 * kTimeslots]);
    ServiceResult CheckTimeslotPCM_C_D(TimeslotUsagePCM_C_D_List& usage);
    ServiceResult ClearTechnicianPresent();
    ServiceResult EnableEdTRU(const char* flag);
    ServiceResult IsEdTRUEnabled(int& enabled);
    // Only for a station with capability 22; 15 (not in the station) otherwise.
    ServiceResult GetBatteryLog(int ecNumber, SpecificDynamic_EC_Parameters& log);
    ServiceResult GetAlarmPortCapabilities(AlarmPortConfiguration& capabilities);
    ServiceResult GetBatteryBackupTime();
    ServiceResult SetBatteryBackupTime(CheckBatteryBackupTimeParameters& parameters);
    ServiceResult GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters);
    ServiceResult SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& parameters);
    ServiceResult GetKolm_BatteryTestParameters(BatteryTestParameters& parameters);
    ServiceResult SetKolm_BatteryTestParameters(BatteryTestParameters& parameters);
    ServiceResult StartBatteryTestOnDemand(int value);
    ServiceResult StopBatteryTestOnDemand();
    ServiceResult GetGPS_Data(GPS_Data& gps);
    ServiceResult SetGPS_Data(GPS_Data& gps);
    // Nonzero when the connected station has the capability.
    int GetKolm_Capabilities(Kolm_CapabilitieType capability);
    ServiceResult GetKolm_ECCascadingOrder(Kolm_EC_CascadingOrder& order);
    ServiceResult SetKolm_ECCascadingOrder(Kolm_EC_CascadingOrder& order);
    ServiceResult GetKolm_Identity(Kolm_Identity& identity);
    ServiceResult SetKolm_Identity(Kolm_Identity& identity);
    // The password reaches the station alone.
    ServiceResult SetKolm_Password(const CString& password);
    // Below IDB structure revision 171 the station has no node control: 0, the record untouched.
    ServiceResult GetKolm_NodeControl(Kolm_NodeControl& nodeControl);
    ServiceResult SetKolm_NodeControl(Kolm_NodeControl& nodeControl);
    // From revision 177 on; 29 below it.
    ServiceResult GetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions);
    ServiceResult SetKolm_SSHWUHubPosition(SSHWU_HubPosition& hubPositions, int sendToStation);
    // Below revision 195 the station has no shared cabinet: 0, the record untouched.
    ServiceResult GetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters& parameters);
    ServiceResult SetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters parameters);
    ServiceResult GetKolm_TF_HoldoverMode(int& mode);
    ServiceResult SetKolm_TF_HoldoverMode(int mode);
    ServiceResult GetTF_Compensation(int& value, int& source);
    ServiceResult SetTF_Compensation(int value);
    void GetTNOM_Info(TNOM_Information& tnom);
    ServiceResult SetTNOM_Info(TNOM_Information& tnom);
    ServiceResult StartCalibrate();
    ServiceResult StepCalibrate(int step);
    ServiceResult StopCalibrate(int value);
    ServiceResult ReadIDB_Element(ElementId id, IDB_Element& element);

    // ---- Texts and values of their own ----
    // The average transmit chain delay of the transceivers in ns; the note names each unit read as 0
    // once, or says "No TX Chain".
    WORD GetTransmissionChainDelay(CString& note);
    // The same for a radio-unit station, over the main unit's expected or prepared transceivers.
    WORD GetRUSTransmissionChainDelay(CString& note);
    // The GSM node, its external nodes and the support-system units' hub positions.
    void GetHubPositionInfo(CString& text);
    // One line per hub-position entry whose unit exists; " Undefined" without support-system control.
    void AppendExternalNodeUnits(CStringArray& lines, SSHWU_HubPosition& hubs, int supportControl);
    // The TNOM lines; nothing when the element cannot be read.
    void GetTNOM_InfoStr(CString& text);
    // The main unit's TEI and position, then each transceiver's TEI texts and position.
    void GetTEI_Info(CString& text);
    // Technician present ("O17" of the main unit reads "ACTIVE"); false when it cannot be read.
    bool IsTechnicianPresent();
    // 0 off, 1 flashing, 2 on, 3 not determined; the monitor read's result.
    ServiceResult GetLocalRemoteStatus(int& status);
    // A unit's "P16" and "P19" values (leading blanks skipped): the local/remote status (3 when not
    // told) and the maintenance mode (4 when not told).
    static int LocalRemoteStatusOf(const CString& value);
    static int MaintenanceModeOf(const CString& value);
    // 0 off, 1 fast flash, 2 on, 3 flash, 4 not determined; the monitor read's result.
    ServiceResult GetMaintenanceMode(int& mode);
    // At connect: 1 when the station answers the maintenance-mode query on the second link, else 0.
    void ReadInitialCabinetType();

    // ---- Unit names of the detected hardware (kolm_names.cpp) ----
    // The unit-name data file the maps are read from; empty: "unit_names.txt" beside the program.
    static void SetNamesFile(const CString& path);
    // Both maps, read again from the data file.
    void LoadNameMaps();
    void InitProductDataMap();
    void InitRU_NameMap();
    // The exact lookup of a product number.
    bool GetProductData(const CString& productNo, CString& name);
    // The IDB's name for a reported unit name: the map, then "TMA_CM", "BFU" and "Kolm Hodu" by
    // containment; false when neither knows it.
    bool GetRU_NameMapping(const CString& name, CString& mapped);
    // Names of station software 8.0 (type, band digits, last word) without the band digits.
    static void ParseRU_Name8_0(CString& name);
    // ParseRU_Name8_0, then the band text without its "GSM " lead, " Unknown" for "Unknown".
    static void FormObjectName(const CString& bandText, CString& name);
    // The leading letters, a blank and the following non-letters ("DRU9P" becomes "DRU 9").
    static void CovertKolmnameToIDBformat(CString& name);
    // 0 none, 1 DUG with RUG, 2 RUS, 3 DADI: the first unit that is one of them decides.
    static int GetDetectedRadioUnitType(const CArray<DetectedRU_Info*>& list);
    // The family and model part of a radio's name ("RUS ka", "DADI puA"); a name of another family,
    // or one without a blank, stays whole (right-trimmed).
    static void FirstPartOfRadioName(CString& displayName);
    // A radio model with its antenna built in: the pattern a detected name holds, the name shown for
    // it, and the combined model name that IDBs before structure revision 180 use (null: none).
    struct IntegratedAntennaModel
    {
        const char* pattern;
        const char* displayName;
        const char* olderName;
    };
    static std::span<const IntegratedAntennaModel> IntegratedAntennaModels();

    // ---- The detected hardware (kolm_detected_hw.cpp) ----
    // The detected units, merged, named and sorted; with the RUS hardware records and the alarm-port
    // capabilities the station offers. 15 without capability 14, 2 when the link is lost (the list
    // as far as built). The caller owns the units (DeleteDetectedRUs).
    ServiceResult GetDetectedRU_Info(CArray<DetectedRU_Info*>& list,
                                     CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHardware,
                                     AlarmPortConfiguration& alarmPorts);
    static void DeleteDetectedRUs(CArray<DetectedRU_Info*>& list);
    // The cabinet type the detected units make (64 when none tells).
    CabinetType GetDetectedCabinetType(const CArray<DetectedRU_Info*>& list, int mode);
    // Renamed by the detected cabinet type, then by name and instance, the radio units last in
    // instance order.
    void SortDetectedRUs(CArray<DetectedRU_Info*>& list);
    // A transceiver of RU type 54, 59 or 73 is among the functions.
    static bool UCHC_HW_Detected(const CArray<DetectedHW_Info, const DetectedHW_Info&>& detected);
    ServiceResult GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& information);
    ServiceResult GetUCHC_SwitchInformation(
        CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& switches);

    // ---- Software (kolm_software.cpp) ----
    // The main unit's packages and functionality, with the radio units' software when it can be read;
    // " Kolm SW information is not present in Base Station" and the read's result when it cannot.
    ServiceResult GetKolm_SW_Information(CString& text);
    // The radio units' RAM and flash software lines and each radio's loaded modules.
    ServiceResult GetRUS_SW_Information(const CArray<DetectedHW_Info, const DetectedHW_Info&>& detected,
                                        CString& ramLines, CString& flashLines, CString& reText);

    // ---- Small lookups of the detected hardware ----
    struct IntPair
    {
        int first;
        int second;
    };
    // The second value of the first pair whose first value is the key; 2 when none is.
    static int FindPairValue(int key, const CArray<IntPair>& pairs);
    // One entry per radio unit (instance order): the number of its radio functions (FuncType 153).
    void GetRU_FunctionCounts(CArray<int>& counts);
    // The group a flat index falls in over such counts, and the index within that group; -1 when
    // the index lies beyond the last group or there are no groups.
    static int GetGroupIndex(const CArray<int>& counts, int flatIndex);
    static int GetIndexInGroup(const CArray<int>& counts, int flatIndex);

    // ---- IDB checks and the station software's key attributes (kolm_checks.cpp) ----
    // One result line: 'i' the counts of both sides, 'o' the IDB count, 'w' a warning with both counts;
    // any other kind adds nothing.
    static void GetInfoString(char kind, CString& text, const CString& name, int idbCount, int hwCount);
    // Slave CPRI ports of a main unit of type 4: 29 with one "Info" line naming them, else 11.
    ServiceResult CheckIDBIndependent(CString& text);
    // What the IDB holds that the station software's key attributes do not name: 29 with the lines,
    // 30 when nothing; 11 outside states 4 and 5, without key attributes or when a unit type cannot be
    // read.
    ServiceResult CheckKeyAttribute(CString& text);
    // Qorv equipment together with TNOM use (revision 168 on): 29 with the advice, else 0.
    ServiceResult CheckTransmissionType(CString& advice, CString& differences, CIDB_Obj* idb, bool heading);
    // The IDB in memory against the check file (states 2, 4 and 5): 29 with the differences and the
    // release advice, 30 with its text; the comparison's result.
    ServiceResult CheckIDBVersion(CString& advice, CString& differences, CIDB_Obj* idb, const CString& path);
    // ---- What the configuration database says of the IDB (kolm_idb_type.cpp) ----
    // With `againstDatabase` the IDB type (appended to `type`) and, for a standard IDB, the version
    // check against "check.cfg" in the data-files folder; then, unless the database cannot build it at
    // all, the transmission check. 0 or 30 when consistent, 29 with the texts, or the version check's
    // result.
    ServiceResult GetCheckIDBInfo(CString& type, CString& advice, CString& differences, bool againstDatabase);
    // Appends "Standard IDB", "Expert IDB" or "Not supported (by Velk) IDB": whether the configuration
    // database builds the IDB's configuration (into `checkFile`) in standard mode, only in expert mode,
    // or not at all.
    void CheckIDBType(CString& type, CIDB_Obj* idb, const CString& checkFile);
    // A DUG main unit (revision 176 on) whose sector with a mixed-mode MCTR and internal RBB cascading
    // has a radio on a first data port: 1 expert, 0 not, -1 when it cannot be told.
    int isExpertModeforMixedmode();
    // The release number of a release text ("R12_3" gives 12): its first character dropped, the digits
    // that follow; 0 when none do.
    static int ReleaseNumber(const CString& release);
    // The terminal's release from its installation revision text: from seven characters before the
    // first "Build" (or its start), else after the first "Ver ", else empty.
    static CString TerminalRelease(const CString& revisionText);
    // Reads the station software's key attributes; the flag is set only by a successful read.
    ServiceResult EnableKeyAttribute(Kolm_SW_Revision step);
    // 1 supported, 0 not: nothing before a successful read, everything when the software has no list.
    int GetKeyAttribute(Key_Attribute attribute);
    int KeyAttributesAreAvailable() const { return m_keyAttributesAvailable; }
    // The CDU type code of a unit name by the letters after "CDU-"; -1 when unknown or too short.
    static int GetCDU_Type(const CString& name);

    // ---- What the hardware comparison shares (kolm_compare.cpp) ----
    // Puts a record of one side ("Kolm" the station's, else the IDB's) into its category: a new
    // instance, or the side of the instance of that number filled; false (nothing counted) when that
    // side is filled already. TMA records never merge. A new category takes `compareByCount`.
    static bool AddToRuMap(CheckIdbRuMap& map, const CString& key, CheckIdbRuInstanceInfo record,
                           const CString& source, BYTE compareByCount);
    // "*  " and the line about a unit one side lacks or the two sides name apart; both trimmed.
    static CString GetMismatchText(CString& hwName, CString& idbName);
    ServiceResult GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies);
    // The band of the first entry of the unit (never for instance 255); 32 when none.
    static SystemType LookUpRU_SystemType(const CArray<RU_Frequency, const RU_Frequency&>& frequencies,
                                          FuncType funcType, int instance);
    // Appends the IDB's units to compare, expected or not, by function type; the batteries of a
    // station with BFUs unless its power system is 19.
    void GetIDBRUList(CArray<CBaseObject*>& units);
    // The name the detected hardware shows for an IDB unit; unchanged where no rule names it.
    void GetDetectedIDB_CorrespondingName(FuncType funcType, int instance, int ruType, CString& name);
    // The two comparison keys of one radio ("%s %s %d": the model, the band text, the instance);
    // a side whose model no rule knows stays as passed.
    static void GetRUNames(const CheckIdbRuInstanceInfo& radio, CString& kolmStr, CString& idbStr);
    // The cabinet's name on both sides: the first detected unit with a cabinet function.
    void GetCabinetNames(const CArray<DetectedRU_Info*>& detected, const CArray<CBaseObject*>& idbUnits,
                         CString& kolmName, CString& idbName);
    // The band's text without its "GSM " lead.
    static CString BandText(int systemType);

    // ---- The hardware-versus-IDB comparison (kolm_compare_hw.cpp, kolm_compare_counts.cpp,
    //      kolm_compare_mabe.cpp, kolm_compare_mevu.cpp) ----
    using FrequencyList = CArray<RU_Frequency, const RU_Frequency&>;
    using DetectedList = CArray<DetectedRU_Info*>;
    using IdbUnitList = CArray<CBaseObject*>;
    // The detected hardware against the IDB: 29 with the inconsistency lines, 30 without; 12 for a
    // station that cannot be compared or an error left pending (kept for the caller); another result
    // of the detected-hardware read as it came. The information text is appended to.
    ServiceResult CompareHW_AndIDB(int allRadiosExpected, CString& text, CString& info);
    // The main units of both sides: false stops the comparison.
    bool CompareDX(CString& text, CString& info, CabinetType detCab, CabinetType idbCab,
                   const DetectedList& detected, const IdbUnitList& idbUnits);
    static bool IsPhysicalPositionEqual(const Position& idb, const Position& hw, CString& idbText,
                                        CString& hwText);
    // The older cabinet series, unit by unit, then by counts.
    ServiceResult CompareMabe(int allRadiosExpected, CString& text, CString& info, DetectedList& detected,
                              IdbUnitList& idbUnits, const AlarmPortConfiguration& alarmCaps);
    void GetIDBNoOfTMA(int& total, int& externallyPowered);
    void GetRUsNotFoundInHW(const IdbUnitList& idbUnits, const DetectedList& detected, CStringArray& names);
    bool IsFrequencyEqual(int systemType, CRU_Obj* unit, CString& band);
    bool IsFrequencyEqual(const CString& detectedName, CRU_Obj* unit, CString& band);
    static bool IsFrequencyEqual(int systemType, int band, CString& bandText);
    // The units judged by number.
    static bool IsOnDX(const CArray<FuncId, FuncId>& funcIds);
    ServiceResult Compare_CDUs(const DetectedList& detected, const IdbUnitList& idbUnits,
                               const FrequencyList& frequencies, CString& text, CString& info);
    void Compare_CXUs(const DetectedList& detected, const IdbUnitList& idbUnits,
                      const FrequencyList& frequencies, CString& text, CString& info);
    void Compare_RUs_without_freq(const DetectedList& detected, const IdbUnitList& idbUnits,
                                  CabinetType idbCab, CString& text, CString& info);
    // The detected side alone, for the detected-hardware view: count lines without a severity.
    void CollectInfoForCDU(const DetectedList& detected, CString& text);
    void CollectInfoForCXU(const DetectedList& detected, CString& text);
    void CollectInfoForRUs_without_freq(const DetectedList& detected, CString& text);
    // The newer cabinet series over check records.
    ServiceResult CompareMevu(int allRadiosExpected, CString& text, CString& info, DetectedList& detected,
                              const CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHw, IdbUnitList& idbUnits,
                              const AlarmPortConfiguration& alarmCaps);
    void CompareMevuCabinets(const DetectedList& detected, const IdbUnitList& idbUnits, CString& text,
                             CString& info);
    void CompareMevuRadio(CheckIdbRuMap& map, int allRadiosExpected, CString& text, CString& info,
                          CString& notes);
    void CompareMevuTMA(CheckIdbRuMap& map, CString& text, CString& info, CString& notes);
    void CompareMevuSCU(CheckIdbRuMap& map, CabinetType idbCab, CabinetType detCab, CString& text,
                        CString& info);
    static void CompareMevuRUsByCount(CheckIdbRuMap& map, CString& text, CString& info);
    static void CompareMevuAlarms(CheckIdbRuMap& map, CabinetType idbCab, AlarmPortConfiguration& cfg,
                                  CString& info);
    // The IDB's MCTRs against the radios' own hardware records (kolm_rus_hw.cpp): "Warning *  " lines for
    // an MCTR count, a power or a TRX count the hardware cannot take.
    CString TestRUS_HW_Info(const CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHw);
    void ConvertIDBRUsToCheckIdbType(const IdbUnitList& idbUnits, int radioKind, CheckIdbRuMap& map);
    void ConvertDetectedRUsToCheckIdbType(const DetectedList& detected, CabinetType detCab, int radioKind,
                                          CheckIdbRuMap& map, const AlarmPortConfiguration& alarmCaps);
    void ConvertAlarmsToCheckIDBType(const AlarmPortConfiguration& alarmCaps, CheckIdbRuMap& map);

    // ---- Event-monitor sweeps and the station software report (kolm_sweep.cpp) ----
    // Starts the event monitor on every expected managed object of the station in turn (SO CF, AO TF,
    // AO IS, AO CON, the DPs, the MCTRs with capability 61, then per expected TRU its TRXC, TX, RX and
    // timeslots), handling the waiting window messages after each.
    void StartEventMon(void* handle, CArray<CString*>& names, MonitorStopFunc stop,
                       EventReportFunc report) override;
    // Stops the handle's monitors: the station object's own, then the managed objects'.
    void StopMonitor(void* handle) override;
    // One software client: its window and report function (window, combined text).
    using SW_ReportFunc = void (*)(const void* window, const CString* text);
    struct SW_MonitorStruct
    {
        const void* window = nullptr;
        SW_ReportFunc report = nullptr;
    };
    // The first client starts the main units' software monitors; later clients share them.
    void StartSW_Mon(const void* window, SW_ReportFunc report);
    // Every record of the window goes; the last client leaving stops the monitors.
    void StopSW_Mon(const void* window);
    // The client value of a main unit: the FuncType in the high 16 bits, the instance in the low.
    static DWORD MakeClientPtr(unsigned int funcType, int instance)
    {
        return DWORD(instance) + (funcType << 16);
    }
    static unsigned int GetFuncType(DWORD client) { return client >> 16; }
    static int GetRU_Inst(DWORD client) { return int(client & 0xFFFF); }
    // A main unit's software text: stored in its slot (main unit, TRU 0 to 11, ECU 0 and 1) and the
    // combined text handed to every client. Another unit raises "Unknown RU Type".
    static void MainRU_SW_Report(const CRU_MainObj::SW_MonitorUser& unit, const CString& text);
    const CString& GetCombinedSW_Text() const { return m_swCombinedText; }
    INT_PTR GetNoOfSW_Clients() const { return m_swClients.GetSize(); }

    // ---- Faulty units (kolm_faulty.cpp) ----
    // The readable report of the units the station finds faulty (emptied first): 0 with faults, 11
    // when none was found, 14 on a time-out (with its note), 2 when the link was lost.
    ServiceResult GetFaultyRUs(CString& report);
    // Marks the unit objects the station finds faulty, every other expected unit cleared first.
    ServiceResult SetFaultyRUs();

    // ---- Second-link monitors the station offers by name (kolm_monitors.cpp) ----
    // The ALD status ("R79"), CC configuration ("O19") and TRXC hardware-allocation ("O16") monitors of
    // the main unit, started when the station offers the name; otherwise the callback gets "The Kolm
    // does not support this function." (ALD and CC answer 0 then, the allocation 25). 2 when the list
    // query was cancelled; a refused start drops its record and answers the start's result. Stopped
    // through StopMonitor with the same handle.
    ServiceResult StartALD_StatusMon(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                     const CString& name);
    ServiceResult StartCC_ConfigurationMon(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                           const CString& name);
    ServiceResult StartTRXC_HW_AllocationMon(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                             const CString& name);
    // The station software download monitor: "P15" with short monitor names, else
    // "MPSR/CSM/LOADIND"; 11 and the callback's "Kolm software download monitor not found in Kolm"
    // when the station lists neither.
    ServiceResult StartKolm_SW_DownloadMonitor(void* handle, MonitorReportFunc callback,
                                               MonitorStopFunc stop);

    // ---- The MCTR configuration (kolm_mctr.cpp) ----
    // The stored record, whole.
    void GetMCTR_Configuration(Kolm_MCTR_Configuration& configuration) const
    {
        configuration = m_mctrConfiguration;
    }
    // Writes both records into the IDB; the stored record stays.
    void SetMCTR_Configuration(Kolm_MCTR_Configuration& current, Kolm_MCTR_Configuration& previous);
    // Refreshes the stored record (from the IDB, or connected through the allocation monitor `name`,
    // waiting for its report unless it runs already) and copies it out, the milliwatt values aside.
    void LoadKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration, bool fromIdb,
                                     const CString& name);
    // Parses one report of the allocation monitor into the stored record; 25 when the station does not
    // support it or a label is missing.
    ServiceResult StoreMCTR_Configuration(const CString& report);
    // The allocation monitor's callback: the report of a station object is stored.
    static void MonitorReport(void* handle, CBaseObject* object, const CString& name, const CString& text);
    // Run after a report rebuilt the managed objects: the shell refreshes the views that show them.
    using MO_RebuiltFunc = void (*)();
    static void SetMO_RebuiltFunc(MO_RebuiltFunc rebuilt) { m_pMO_RebuiltFunc = rebuilt; }
    // How long a load waits for the report, in ms: the setting "MCTR Report Wait" under "Settings",
    // 30 s by default.
    static DWORD MCTR_ReportWaitMs();

private:
    // Terminal state 5, read through the facade (false with an error pending).
    bool IsConnectedWithStationIdb();
    // The IDB object (raised when there is none) and the terminal state; true in states 2, 4 and 5.
    bool HasIDB_State(CIDB_Obj*& idb, int& state);
    static void ApplicableDefineTexts(CStringArray& texts);
    // The GPS record, read when the station offers GPS (asked only when connected); false when not
    // offered or not read, the error left pending for the caller.
    bool ReadOfferedGPS_Data(int state, GPS_Data& gps);
    void AppendPowerAndBattery(CString& text, int state, StructRev rev);
    ServiceResult ReadMonitorValue(const char* name, CString& value);

    // The station's answers while one comparison of hardware and IDB runs. Its steps ask for the
    // detected hardware and the frequencies again, and within the one call the station answers as it
    // did the first time: the later reads take the first answer instead of a round trip each. Only an
    // answer read whole, without an error, is kept.
    struct KeptStationAnswers
    {
        std::optional<FrequencyList> frequencies;
        // The detected units of the first detected-hardware read, and its records as it left them.
        std::optional<std::vector<DetectedRU_Info>> detected;
        CArray<RUS_HW_Info, const RUS_HW_Info&> rusHardware;
        AlarmPortConfiguration alarmPorts;
    };
    // Set for the run of CompareHW_AndIDB; null otherwise.
    KeptStationAnswers* m_keptAnswers = nullptr;

    static CKolm_Obj* m_pMySelf;
    static DefineTextsFunc m_pDefineTextsFunc;
    static CString m_namesFile;
    CMapStringToString m_productDataMap;
    CMapStringToString m_ruNameMap;
    CObjectManager* m_pObjectManager = nullptr;
    // Set when the MCTR configuration report arrives, cleared before a wait for a new one.
    BYTE m_mctrReportReceived = 0;
    // The MCTR configuration in force; whether a station report has been stored since the object came.
    Kolm_MCTR_Configuration m_mctrConfiguration;
    bool m_mctrReportStored = false;
    static MO_RebuiltFunc m_pMO_RebuiltFunc;
    // The shared steps of the name-driven starts: the list's answer (0 when the name is offered and
    // the start was tried), the start's result.
    enum class NamedStart
    {
        notOffered,
        cancelled,
        started,
        refused,
    };
    NamedStart StartNamedMonitor(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                 const CString& name, bool treatListFailureAsMissing, ServiceResult& result);
    // A record for a second-link monitor of the station object, counted.
    Quil_MonitorStruct* AddQuil_Record(void* handle, MonitorReportFunc callback, MonitorStopFunc stop,
                                       const CString& name);
    // The record leaves the list and the count (a start that the link refused).
    void DropQuil_Record(Quil_MonitorStruct* record);
    // The fault monitors of every expected unit object of FuncType 0 to 162 (the logical ones too),
    // each object visited once; `each` runs on every object visited.
    void CollectFaultMonitors(CArray<FaultMonitorStruct>& monitors, bool logical, void (*each)(CRU_Obj*));
    // The station-wide fault monitor's entry.
    static FaultMonitorStruct StationFaultEntry();
    // The "  in Cabinet: " line of a unit.
    static CString CabinetLine(FuncType funcType, int instance);
    // One waiting window message dispatched; false when none waits or the program is ending (`quit`
    // set, its request put back for the loops outside).
    static bool DispatchWaitingMessage(bool& quit);
    // SO CF, AO TF, AO IS and AO CON, in sweep order.
    static void CentralManagedObjects(CObjectManager& manager, CBaseObject* (&objects)[4]);
    // The number of DP objects (4 on a four-PCM station, else 2) and of MCTR objects.
    int NoOfDP_Objects();
    int NoOfMCTR_Objects();
    static constexpr int kTRU_TextSlots = 12;
    static constexpr int kECU_TextSlots = 2;
    CArray<SW_MonitorStruct*> m_swClients;
    CString m_swMainText;
    CString m_swTRU_Text[kTRU_TextSlots];
    CString m_swECU_Text[kECU_TextSlots];
    CString m_swCombinedText;
    // The IDB's configuration into the stored record.
    void ReadIDB_MCTR_Configuration();
    // Refreshes the stored record.
    void RefreshMCTR_Configuration(bool fromIdb, const CString& name);
    int m_keyAttributesAvailable = 0;
    CReadKey_Attribute m_readKeyAttribute{m_pQuilApp};
    int m_initialCabinetType = 0;
};

// The two fixed objects that host operations of no unit.
#include "dxu_flash_card.h"
#include "misc_operations.h"
