// The IDB object ("IDB"), made once by the object manager: the station's Installation Database as an
// object. Every long IDB transaction (read, open, install, save, build, site-data import and export)
// starts here, holds the object model's one progress slot while it runs and rebuilds the object tree
// afterwards. It also keeps the file name and the field-configuration folder, offers its own filtered
// operation table, and answers the IDB questions of the views, dialogs and unit objects.
#pragma once

#include "kolm/kolm_exports_idb.h"
#include "kolm/kolm_idb_records.h"
#include "velk/facade/app_records.h"
#include "velk/objects/base_object.h"

#include "general/config_params.h"

#include <functional>

class CObjectManager;

// The id of an RBB: "RBB", a blank, two digits, a blank, a digit and a letter.
struct RBB_Id
{
    int first = 0;
    int second = 0;
    int third = 0;
    int letter = 0; // a character code

    CString Format() const;
    // Accepts only a text that is exactly the formatted form of its four parts; the parts stay as they
    // were otherwise.
    bool Parse(const CString& text);
};

// A dependency way to be written for a unit instance, with the cabinet (0 or 1) it belongs to. Its
// kind is its first way id: the battery fuse ways 10, 11, 27 and 28 are checked against the battery
// voltage limits before they are activated.
struct DepWayRecord
{
    DepWay way;
    int cabinet = 0;

    int Kind() const { return way.wayIds.GetSize() > 0 ? way.wayIds[0] & 0xFF : -1; }
    bool IsBatteryWay() const;
};
using DepWayRecords = CArray<DepWayRecord*, DepWayRecord*>;

// What the battery voltage limits are judged on for one way: the battery's main disconnect voltage
// (0.1 V) and its flag byte, the cabinet's system voltage, and the backup-time test's switch and
// stop-test voltage (mV).
struct BatteryLimitValues
{
    int mainDisconnect = 0;
    BYTE flag = 0;
    float systemVoltage = 0.0f;
    BYTE testEnabled = 0;
    int stopVoltage = 0;
};

// The progress dialog's answer as the operation layer reads it: -1 while no progress dialog exists,
// else its response (1 cancel).
using ProgressDialogResponseFunc = int (*)();

// One cable of the cable mounting list: its name, product number and connection texts (the unit at
// the first end, its port, the unit at the second end, its port).
struct CableRecord
{
    CString name;
    CString productNo;
    CStringArray connections;
};

class CIDB_Obj : public TOperTable<CIDB_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CIDB_Obj";
    // The answer of a long call refused because another one holds the progress slot.
    static constexpr ServiceResult kRefused = srError;

    CIDB_Obj();
    ~CIDB_Obj() override;
    // The one IDB object, null before it is made and after it is gone.
    static CIDB_Obj* Get() { return m_pMySelf; }

    // ---- The operation table ----
    // Its entries carry a placement where other tables carry the expected mask: 1, 2, 4 and 5 are
    // offered, 3 (and any other) stays in the table unseen. The object's operations are the offered
    // entries alone, in table order (the root's entries are not among them).
    using TOperTable::AddOperFunc;
    // Placement 2, a plain hidden entry (item type 0), popup 0.
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask);
    // Item type 0 when hidden, else 4; popup 0.
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, UINT placement,
                            BOOL hidden);
    // Placement 2, item type 2.
    static void AddPopupFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, int popupType);
    // No function, enabled in every state, item type 1.
    static void AddPopupHeader(UINT nameID, UINT footerID, int popupType, UINT placement = 2);
    // Removes every entry equal in all four.
    static void DeletePopupFunc(UINT nameID, UINT footerID, OperFunc fn, int popupType);

    int GetNoOfOperations() override;
    UINT GetOperationNameID(int i) override;
    // The offered entry's function while it is enabled, else null.
    OperFunc GetOperationID(int i) override;
    UINT GetOperationFooterText(int i) override;
    int GetItemType(int i) override;
    int GetPopupType(int i) override;
    // The terminal state's bit in the entry's enabled mask; the expected flag plays no part.
    bool IsOperationEnabled(int i) override;
    void Operate(int i) override;

    // ---- The long transactions ----
    // Each holds the progress slot with `progress` for its duration. While another one holds it (a
    // menu command reached through the message pump during a read) the call is refused: logged,
    // answered 25, the running call untouched.
    // Reads the IDB from the station (23 without a connection); 0 and 2 (cancelled) rebuild the
    // objects. The file name is emptied.
    ServiceResult Read(ObjectProgressFunc progress);
    // Opens an IDB file. `existingIdb` false for an IDB just built; `params` the configuration it was
    // built from, or null. A failure that leaves no IDB (state 1 or 3) leaves no objects either.
    ServiceResult Open(ObjectProgressFunc progress, const CString& path, unsigned long copyMask,
                       bool fieldTech, bool existingIdb, const ConfigParams* params);
    // Installs the IDB in memory into the station; `stationProgress` is what kolm calls during the
    // install (the Quil link's release). A cancel on the progress dialog ends the station's global
    // function and answers 2. Without `keepObjects` a successful install rebuilds the objects and, when
    // connected, tells which settings the installed main unit cannot use.
    ServiceResult Install(ObjectProgressFunc progress, Kolm_InstallNotification stationProgress,
                          bool keepObjects);
    ServiceResult Save(ObjectProgressFunc progress, const CString& path, bool binary, bool fieldTech,
                       bool rememberName);
    // The configuration database writes the IDB built from `params` to `outputPath`.
    ServiceResult BuildConfig(ObjectProgressFunc progress, const ConfigParams& params,
                              const CString& outputPath, int mode);
    ServiceResult ImportSiteSpecificData(ObjectProgressFunc progress, const CString& path,
                                         unsigned long groupMask);
    ServiceResult ExportSiteSpecificData(ObjectProgressFunc progress, const CString& path);

    // The configuration object of the cabinet model finishes the IDB.
    void PostCreateIDB(bool existingIdb, const ConfigParams* params, unsigned long copyMask);
    // After an operation changed the IDB's unit lists: the objects anew, then the manager's update.
    void Modify();
    // 0 created by this program, 1 opened from a field configuration, 2 read or opened.
    void ChangeIDB_OperState(int state) { m_idbOperState = state; }
    int GetIDB_OperState() const { return m_idbOperState; }

    // True while an IDB is being read from or installed on the station.
    bool ReadingOrInstalling() const { return m_bReadingOrInstalling; }
    void SetReadingOrInstalling(bool running) { m_bReadingOrInstalling = running; }
    // Whether a long transaction holds the progress slot.
    static bool LongCallRunning();
    // The hook through which Install reads the progress dialog's answer; the operation layer sets it.
    static void SetProgressDialogResponse(ProgressDialogResponseFunc response)
    {
        m_pDialogResponse = response;
    }

    // ---- File name and field-configuration folder ----
    const CString& GetFilename() const { return m_fileName; }
    // Whether the IDB in memory belongs to the current field-configuration folder.
    bool IsFieldTechDirValid() const { return m_bFieldTechDirValid; }
    // Stores the folder and marks it valid.
    void SetCurrentFieldTechPath(const CString& path);
    static CString GetCurrentFieldTechPath();

    // ---- Texts ----
    // "IDB Filename" with its saved marker (or "<none>") and the creating release, with an IDB.
    void GetInfo(CString& info) override;
    // "Object Name", "File Name" (or "none") and, with an IDB, "Version".
    void GetMacroInfo(CMapStringToString& info) override;
    // The label of the terminal release that created the IDB; empty below revision 4 and on a failed read.
    CString GetVelk_Rev();
    // The first release row whose key occurs in the text gives its label; no row the text itself.
    static CString MapVelkVersion(const CString& revision);
    // Replaces the release rows by those of the file ("key<TAB>label" lines, "#" comments); false
    // when it cannot be read (no rows then). Without a call the file beside the program is read.
    static bool LoadReleaseMap(const CString& path);

    // ---- The current configuration ----
    // The record the create-IDB dialogs would have filled for the IDB in memory: every field the IDB
    // tells is written, the others keep the caller's values. `skipDevices` leaves the basic
    // configurations of the antenna systems as the first pass set them; `fillTRX` writes the TRX counts
    // (else -1). A raised facade error ends the fill with the record so far, the error left pending.
    void GetCurrentConfig(ConfigParams& params, bool skipDevices, bool fillTRX);
    // The product numbers of the four inter-cabinet cables (one a line, "#" comments), in the order of
    // their length codes; false when the file cannot be read (no numbers then). Without a call the
    // file beside the program is read.
    static bool LoadInterCabinetCables(const CString& path);
    // Appends the configuration report of the IDB in memory to `text`.
    void GetCurrentConfigText(CString& text);
    // The kind of active antenna of an antenna system, by the logical id of its last antenna (before
    // revision 34 the logical id itself); unless `quiet` the user is told when no id could be read.
    void GetAntennaText(CString& out, int antennaSystem, bool quiet);
    // The configuration values of the IDB in memory as keys of `map`; none without an IDB.
    void GetCurrentMacroConfigText(CMapStringToString& map);
    // The info text of an IDB just built from `params`: method 1 the expert method, any other the
    // standard one.
    void CreateTmpInfoFile(const ConfigParams& params, int method);
    const CString& GetIDB_InfoText() const { return m_idbInfoText; }
    // A field configuration's "idb_info.txt": the info text (of a read or opened IDB, the current
    // configuration report), written and left read-only. 0, or 25 when the file cannot be made.
    ServiceResult SaveIDB_Info(const CString& path);

    // ---- The lists ----
    // The cable mounting list: 0 written, 26 when the file cannot be made, 25 when a call inside raised
    // (the file is closed either way).
    ServiceResult SaveCableList(ObjectProgressFunc progress, const CString& path);
    // By the first end and its port (transceivers 10 and 11 after 9), stable; the transceivers' first.
    static void ArrangeCables(CArray<CableRecord, const CableRecord&>& cables);
    // The inventory list: every mounted unit, cable and antenna of the IDB with its inventory text.
    // Results as for the cable list.
    ServiceResult SaveInventory(ObjectProgressFunc progress, const CString& path);
    // The RX/TX antenna mapping of transceivers (or radios) 0 to 5. Results as for the cable list.
    ServiceResult SaveRX_TX_AntennaMapping(ObjectProgressFunc progress, const CString& path);
    // The site-specific data: the configuration report, from revision 173 on the MCTR power table, and
    // the station library's report of the IDB in memory (`idbFile` empty) or of the named IDB file,
    // with the sections of `defineOperations` and the two flags. 0; 26 when the file cannot be made;
    // 25 when a call before the library's report raised; else the library's result.
    ServiceResult SaveSiteSpecificData(ObjectProgressFunc progress, const CString& path,
                                       const CList<CString, CString>& defineOperations,
                                       const CString& idbFile, int withSystemVoltage,
                                       int withBatteryParameters);
    // The inventory note: the model that comes in a two-port and a four-port variant, then the note's
    // two lines ("#" comments); false when the file cannot be read (no note then). Without a call the
    // file beside the program is read.
    static bool LoadInventoryNote(const CString& path);
    // The note's model and its two lines; false while the file names no model.
    static bool GetInventoryNote(CString& model, CString& line1, CString& line2);

    // ---- State queries ----
    // Reads the terminal state; nothing else changes.
    void Update() override;
    int GetVelk_State();
    // The IDB in memory has changes not saved; false without an IDB.
    bool IsChanged();
    // The master cabinet is the first; its type is the station's.
    static constexpr int kMasterCabinet = 0;
    // The type of a cabinet of the IDB in the states that hold one (2, 4 and 5), else 64 (unknown).
    CabinetType GetCurrentCabinetType(int cabinet);
    CabinetType GetCurrentCabinetType(int cabinet, const CString& name);
    // The function is in the expected or the prepared list of its FuncType.
    bool ExistsFuncId(const FuncId& function);
    // The IDB holds the REC, the DUG's unit whose connected units are the radio chains. A DUG station
    // may have none; the station library refuses its records then, so they are asked only after this.
    bool HoldsREC();
    // The REC's connected units when the IDB holds a REC; without one, no chains and srOK, as a DUG
    // without a REC has no radio chains. srError when the IDB cannot be asked.
    ServiceResult GetRadioChains(ConnectedUnits& units);
    // The facade's function list of the IDB in memory: selector 3 expected, 2 prepared.
    void GetFuncs(FuncType funcType, int selector, CArray<FuncId, FuncId>& functions);
    // The IDB's structure revision in the states that hold one, else (and on a failed read) 201.
    StructRev GetStructRev();
    // The station software's IDB revision while connected (states 3 to 5), else 201.
    StructRev GetBasRev();

    // ---- Radio configuration (recomputed after every read, open and install) ----
    // Per transceiver with 4-way receiver diversity its number and its letters of ways 2 and 3.
    const CString& GetRxMapInfo() const { return m_rxMapInfo; }
    void SetRxMapInfo();
    // Whether the station's receivers have 4-way diversity; under a read hold the first answer is kept.
    bool IsRX4way();
    int GetRadioConfigType() const { return m_radioConfigType; }
    void SetRadioConfigType();
    // What the radio configuration type is chosen by: the object counts of FuncTypes 118 (splitters),
    // 79 (CXU), 107 and 108 (ASU), the master cabinet's type and the first basic configurations of
    // sectors 0 and 1.
    struct RadioConfigInputs
    {
        int cabinetType = ctUnknown;
        int splitters = 0;
        int cxu = 0;
        int u107 = 0;
        int asu = 0;
        BasicConfigType bc0 = bcNoBasicConfig;
        BasicConfigType bc1 = bcNoBasicConfig;
    };
    static int RadioConfigRule(const RadioConfigInputs& in);
    // The way of the transceiver's letter in the RX map for way 2 or 3 (its first or second letter:
    // A 2, B 3, C 6, D 7); the way unchanged when the map does not hold the transceiver or its letter
    // is none of these.
    static DepWayID WayOfRxMap(const CString& map, int trx, DepWayID way);
    // The basic-configuration names of a sector by the IDB's revision; nothing without an IDB.
    void GetCurrentBasicConfig(int sector, CStringArray& names);
    // The way a view draws for the unit under 4-way receiver diversity: ways 2 and 3 become the way
    // of the transceiver's letter in the RX map; any failure leaves the way as it is.
    void ReMapDepWay(const FuncId& unit, DepWayID& way);
    // The station object's TRX-to-MCTR allocation refreshed for the IDB in memory: from the IDB,
    // but connected to a station with CPRI radios (main unit of type 4) that has capability 52 through
    // the station's allocation monitor "O16". Nothing without an IDB.
    void LoadTrxMapping();

    // ---- Plain questions of the facade ----
    ServiceResult GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                   CArray<FuncId, FuncId>& units);
    int GetDepwayState(FuncType funcType, int instance, BYTE wayId);
    ServiceResult GetAntennaSystem(int instance, int& system);
    ServiceResult GetBlockComment(int configParam, int code, CString& comment);
    ServiceResult GetSCC_Comment(const ConfigParams& config, CString& comment);
    ServiceResult GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
    ServiceResult GetKolm_ALD_Entries(int& entries);
    // The expected and prepared unit lists written back.
    ServiceResult SetRUs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared);
    ServiceResult SetKolm_Environment(bool environment, CabinetType cabinetType);
    int FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                           CArray<SCC_Data, SCC_Data&>& found);
    int FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                           void** result);
    // The still possible values of one parameter for the partly filled configuration, at most
    // kFilterValueRoom of them in `values` in the database's order (the first preferred); flag 0 lets a
    // field at -1 match any value, 1 asks for exact agreement. 0 when nothing is possible or the call
    // raised.
    static constexpr int kFilterValueRoom = 255;
    // No list of the configuration database is longer than this (its raw list of basic configurations
    // is cut there).
    static constexpr int kFilterResultRoom = 12680;
    int FilterConfigParams(int mode, int wantedParam, ConfigParams* config, int index, int* values,
                           int exact);
    int FiltrateRestore(int wantedParam, int* values, int capacity, int sector, int slot);
    int FiltrateRestore(int wantedParam, char** texts, int capacity, int sector, int slot);
    bool FilterUpdateBasicConfig(ConfigParams& config);
    // The separate filter run for a radio-unit configuration, its results held for FiltrateRestore:
    // `values[index]` is the filter's sector word and nothing is kept across runs; 0 when nothing matches.
    int FiltrateStore(int mode, ConfigParams& config, int count, int index, const int* values);
    // The IDB in memory against a file: the differences; 25 when the call raised.
    ServiceResult CheckIDB(const CString& path, CStringArray& differences);
    // True when the CPRI link configuration reads with 0 or 1.
    bool GetCPRILinkConfiguration(CPRI_LinkArray& links);
    // The revision of a file's IDB, in the states that hold one; else 201.
    StructRev GetStructRev(const CString& fileName);
    // With an IDB from revision 3:0 on, a cabinet's power system; else 45.
    PowerSystemType GetPowerSystem(int cabinet);
    // Named: only for the terminal's own IDB (state 2); else 45.
    PowerSystemType GetPowerSystem(int cabinet, CString& name);
    // With an IDB from revision 3:0 on, a cabinet's climate system; else 36.
    ClimateSystemType GetClimateSystem(int cabinet);
    // With an IDB, its standard site configuration; else empty.
    CString GetCurrentSCC_String();
    // The band of the first basic configuration of sector 0.
    virtual int GetFrequency(SystemType& frequency); // 31

    // ---- Checks ----
    // Every transmission setting of the IDB is a known value; else the user is told which are not
    // (they must be corrected before an install) and the answer is false.
    bool CheckPCM_Parameters();
    // Whether the IDB's setting of a kind (0 receiver sensitivity, 1 FDL use, 2 LBO, 3 TF holdover
    // mode) is the neutral value every main unit supports; one that cannot be read counts as neutral.
    bool CheckTF_HoldoverMode(int kind);
    // The hardware variants of main units that lack settings: the older ones (zaq, zyq) and the later
    // one (zeq); any other supports them all.
    enum MainUnitKind
    {
        kOtherMainUnit,
        kOlderMainUnit,
        kLaterMainUnit
    };
    // The names, one a line, of the settings the main unit cannot use at the revision with the
    // interface type (0 E1, 1 T1): those whose value is not neutral (`neutral` of its kind, asked
    // only where the variant and the revision make it matter) and, on the older variants from 44 on,
    // the TF compensation. Empty when it can use them all.
    static CString UnsupportedSettings(MainUnitKind kind, int interfaceType, StructRev structRev,
                                       const std::function<bool(int setting)>& neutral);
    // 10 with the reason in `message` when a battery fuse way of the cabinet may not be activated (the
    // system voltage outside its battery's window, or a backup-time test stopping too close to the main
    // disconnect voltage); else 0. The first failing way ends the check.
    int CheckLimits(const DepWayRecords& ways, int cabinet, CString& message);
    // One way's limits at the structure revision: 0 or 10, the reason in `message`.
    static int CheckBatteryLimits(const BatteryLimitValues& values, StructRev structRev, CString& message);
    // Writes the way states of the unit type. Activating the power ways of an IDB from 84 on with
    // batteries checks both cabinets first: when one fails, only the ways that may be written are, and
    // the answer is 10 when that write succeeded (the reason left in `message`).
    ServiceResult SetDepwayState(FuncType funcType, DepWayRecords& ways, CArray<DepWay*, DepWay*>& prepared,
                                 CString& message);
    // The ways written when a cabinet's check failed: the battery ways of a cabinet that passed, and
    // every other way.
    static void ReducedWays(const DepWayRecords& ways, const bool passed[2],
                            CArray<DepWay*, DepWay*>& reduced);

    // ---- Units and cabinets ----
    // The antenna sector (0 to 5) of the antenna on the unit's TX way; -1 when none can be told.
    int GetSector(FuncType funcType, int instance);
    // The sector of the last antenna on the first way of each of the radio unit's MCTRs that holds one.
    int GetRUS_Sector(int instance);
    // The kind of antenna-system device the radios of a sector carry, by the ports of the radio
    // units' device rows (one row a radio port): 5 when a port has an RIU, else 6 when one has an
    // ATMA, else 0; 0 too when a call raised.
    int GetAntennaSystemDeviceForSector(int sector);
    // The master cabinet is of type 5, 6 or 7.
    bool IsAMD_Micro();
    // The master cabinet is of type 12 or 15 and an expected cabinet is of type 6.
    bool IsMixedMicro();
    // The unit type of the main unit; 255 when it cannot be read.
    BYTE GetMainUnitType();
    // The station records zeroed; 0.
    static int InitMCTRConfig(Kolm_MCTR_Configuration& configuration);
    static int InitMCTRConfig(Kolm_MCTR_Infor& information);
    static int InitKolmMctrCapability(Kolm_MCTR_Capabilities& capabilities);
    // An RBB text of the configuration id: groups 0 to 2 their sector's RBB `index` (0 to 3), groups
    // 3 to 5 the last three RBBs of the third sector, a higher group that sector's RBB `index`; empty
    // for an index beyond them.
    static CString GetConfigIdText(const ConfigId_28_0_type& configId, int group, int index);

private:
    // The offered entry of index i (std::invalid_argument outside the list).
    const OperStruct& OfferedEntry(int i);
    // The revision of the IDB in memory (or of the file), 201 without an IDB or on a failed read.
    StructRev LoadedRevision(const CString* fileName);
    // The file name with its saved marker; empty without a name.
    CString SavedFileName();
    // "IDB Filename: " with the saved marker, or "<none>", and an empty line.
    CString FileNameLine();
    // Whether an antenna-line item of the inventory is on a way of one of the MCTRs; false when a
    // call raised.
    bool HangsOnRadio(const CArray<FuncId, FuncId>& mctrs, FuncType funcType, int instance, bool& found);
    // Empties the objects and, when an IDB is in memory, builds them anew.
    void RebuildObjects(bool postCreate);
    // IsRX4way as the IDB answers it: the first sector's first basic configuration and, where that
    // leaves the choice to each transceiver, the first one's diversity flag.
    bool ReadRX4way();
    // The IDB in memory is of a revision that holds the cabinets' power and climate systems.
    bool HoldsCabinetInformation();
    // After an install: tells the user which settings of the installed IDB the main unit cannot use.
    // Nothing without a main-unit object.
    void ReportMainUnitCapabilities();

    CObjectManager* m_pObjectManager;
    CString m_fileName;
    bool m_bFieldTechDirValid = false;
    CString m_rxMapInfo;
    int m_idbOperState = 2;
    bool m_bReadingOrInstalling = false;
    int m_radioConfigType = 0;
    CString m_idbInfoText;

    static CIDB_Obj* m_pMySelf;
    static CString m_fieldTechPath;
    static bool m_bLongCallRunning;
    static ProgressDialogResponseFunc m_pDialogResponse;
    friend class CLongCall;
};
