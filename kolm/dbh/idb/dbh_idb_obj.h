// CDBH_IDB_Obj: one station's IDB in memory. The image (the raw big-endian bytes that travel to and
// from the station and that a binary IDB file stores) lives in an image slot of the IDB storage; the
// element tree over it points into the image, so getters and setters work on the image in place.
//
// The object is written one file per group, all in this folder (the records its accessors fill are
// the station protocol's, in kolm/kolm.h):
//   dbh_idb_obj.h/.cpp            the class; life cycle, states, the two flags, the struct revision
//   idb_internal.h                what the files of the in-memory IDB share
//   idb_accessor.cpp              the accessor convention every accessor follows (gates, fields, results)
//   idb_unit_lists.cpp            the expectation lists of the four generations
//   idb_unit_lookup.cpp           the kind of a function type and the unit lookups
//   idb_unit_index.h/.cpp         the index of the units the lookups answer from
//   idb_assembly.cpp              the element tree built from an image, the unit DBs in image order
//   idb_transfer.cpp              the image cut into segments for the station and rebuilt from them
//   idb_binary_file.cpp           ".dbb" files, the choice of format, the disk-space check
//   idb_text_file.cpp             ".dbt" files
//   idb_units_internal.h          helpers the unit accessors share
//   idb_units_names.cpp           unit names and type codes, the cabinet the station is
//   idb_units_product.cpp         a unit as a product: group, name, type code, product data
//   idb_units_expected.cpp        marking units expected or prepared
//   idb_units_cables.cpp          cables and cable sets, unit positions, port names
//   idb_units_ways.cpp            what a main unit records about other units
//   idb_units_sectors.cpp         the station's sectors and their basic configurations
//   idb_station_alarms.cpp        alarm inlets, alarm ports, the local/remote button
//   idb_station_cabinet.cpp       the frequency-band system type, node climate profiles and identifiers
//   idb_station_climate.cpp       the climate settings of the station
//   idb_station_power.cpp         the power system: batteries, battery test, system voltages
//   idb_exports_power_voltage.cpp the system voltages as the station takes them back
//   idb_radio_internal.h          what the transmission and radio accessors share
//   idb_radio_common.cpp          their helpers: plain texts, the function DBs of one unit
//   idb_radio_transmission.cpp    transmission and synchronisation
//   idb_radio_node.cpp            node, identity and configuration id
//   idb_radio_mctr.cpp            MCTR elements and the MF ring
//   idb_radio_antennas.cpp        antenna systems and supervision
//   idb_radio_ald.cpp             antenna line devices
//   idb_radio_ports.cpp           RI ports, shelves and hub positions
//   idb_radio_parameters.cpp      unit parameters found by their ids
//   idb_copy_compare.cpp          two IDBs compared unit DB by unit DB
//   idb_copy_data.cpp             the site's data carried over from another IDB
//   idb_copy_units.cpp            the copies from another IDB with rules of their own
//   idb_report.cpp                the site-specific data report and its order of sections
//   idb_report_units.cpp          its unit presence and position sections
//   idb_report_passive.cpp        its passive units and cables
//   idb_report_parameters.cpp     its site parameter lines of the passive units
//   idb_report_alarms.cpp         its alarm sections
//   idb_report_power.cpp          its power, battery and climate sections
//   idb_report_transmission.cpp   its transmission interface and TNOM sections
//   idb_report_sync.cpp           its synchronisation, identity, MCBS and NGS sections
//   idb_report_node.cpp           its node and CPRI sections
//   idb_report_antennas.cpp       its antenna supervision and ALD sections
//   idb_report_file.h/.cpp        the report file and its CR LF rule
//
// Everything runs on the user-interface thread; the state gates keep the exports that a progress
// callback lets in from seeing a half-built IDB.
#pragma once

#include "kolm/dbh/dbh_unitdb_block.h"
#include "kolm/kolm.h"

#include <array>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

class CDBH_CDB_Obj;
class CDBH_IDB_Element;
struct DBH_FieldRow;

using DBH_UnitDB_Array = CArray<CDBH_UnitDB_Block*, CDBH_UnitDB_Block* const&>;
using DBH_FuncIdList = CArray<FuncId, FuncId>;

class CDBH_IDB_Obj
{
public:
    // The names are those of the gate texts. 3 and 5 to 8 are never entered; 10 to 13 are reading
    // states this system never enters but admits wherever read_Kolm is admitted.
    enum IDB_State : int
    {
        created = 1,
        idle = 2,
        write_Kolm = 4,
        read_Kolm = 9,
        read_RU = 10,
        sub_read = 11,
        sub_read_Kolm = 12,
        read_finished = 13,
    };

    CDBH_IDB_Obj();
    ~CDBH_IDB_Obj();

    CDBH_IDB_Obj(const CDBH_IDB_Obj&) = delete;
    CDBH_IDB_Obj& operator=(const CDBH_IDB_Obj&) = delete;

    // ---- Life cycle, states and flags (dbh_idb_obj.cpp) ----

    // Releases the image slot, the element tree, every unit DB and the compressed image: state created.
    // The changed flag, the compare counters and the expected-BFU flag stay.
    void ClearIDB();
    DWORD DBH_IsChanged();
    void SetIsChanged(bool flag);
    // The revision named by the image's DB id; 201 on any failure.
    OMS_kolm_struct_rev_type GetStructRev();
    void SetExpBFUstate() { m_expectedBFU = 1; }
    void ClearExpBFUstate() { m_expectedBFU = 0; }
    DWORD GetExpBFUstate() const { return m_expectedBFU; }

    IDB_State GetIDB_State() const { return m_state.idb_State; }
    DWORD GetIDB_Size() const { return m_state.idb_size; }
    DWORD GetTransferSize() const { return m_state.transferSize; }
    DWORD GetTransferCount() const { return m_state.transferCount; }
    const BYTE* GetImage() const { return m_image; }
    CDBH_CDB_Obj* GetCDB() const { return m_cdb; }

    // The unit DBs of a kind (dbh_MainFunction to dbh_CableFunction): index n-1 belongs to unit n, null
    // for numbers the IDB does not hold. Null for any other kind.
    const DBH_UnitDB_Array* GetUnitDBs(int kind) const;
    // The unit DB of unit number of a kind; null when there is none.
    CDBH_UnitDB_Block* GetUnitDB(int kind, int number) const;
    // Places block (owned from now on) as unit number of a kind, growing the array with null entries;
    // a block already there is deleted. False for a kind or number out of range.
    bool SetUnitDB(int kind, int number, CDBH_UnitDB_Block* block);
    // Deletes every unit function DB and empties the four arrays.
    void ClearUnitDBs();

    // ---- Image assembly (idb_assembly.cpp) ----

    // Builds the element tree over image (idb_size bytes, already set): the CDB, then the unit DBs the
    // expectation lists call for, in image order. True and idle when all of it assembles.
    bool Assign(BYTE* image);
    // True when the item id at position is the unit DB that follows previousItemId in image order;
    // previousItemId becomes the one found.
    bool VerifyRU_Items(const BYTE* position, BYTE* previousItemId);
    // The unit DB after itemId in image order: kind and number, or kind 0 and number 255 after the last.
    void DBH_GetNextRU(const BYTE* itemId, int* funcTypeKind, WORD* index);

    // ---- Transfer with the station (idb_transfer.cpp) ----

    // Install: the station reads this IDB.
    void DBH_PrepareRead(bool compress);
    void GetPacket(WORD* length, BYTE** data, bool compress);
    void DBH_ReadIDBX_Done();
    // Read IDB: the station writes its IDB into this object.
    void DBH_PrepareWriteIDBX(DWORD size);
    void SetPacket(WORD length, const BYTE* data, bool compress);
    OMS_kolm_result_type DBH_WriteIDBX_Done();
    void DBH_ProcedureAbort();

    // ---- IDB files (idb_binary_file.cpp, idb_text_file.cpp) ----

    // Reads a binary or a text IDB file, told apart by the first seven bytes. A file that turns out
    // bad leaves the IDB held before the call as it was.
    OMS_kolm_result_type Open(const char* path, const Kolm_ProgressCallback& progress, bool changed);
    OMS_kolm_result_type OpenBinary(const char* path, const Kolm_ProgressCallback& progress);
    // Writes the IDB as binary (binary non-zero) or text; an existing file is replaced only by a
    // complete new one.
    OMS_kolm_result_type Save(const char* path, const Kolm_ProgressCallback& progress, int binary);
    OMS_kolm_result_type SaveBinary(const char* path, const Kolm_ProgressCallback& progress);
    OMS_kolm_result_type DBH_OpenAscii(const char* path, const Kolm_ProgressCallback& progress, bool changed);
    OMS_kolm_result_type DBH_SaveAscii(const char* path, const Kolm_ProgressCallback& progress);

    // ---- Unit lookups (idb_unit_lookup.cpp) ----

    int DBH_GetKindOfFunction(FuncType funcType);
    // The kind the table of function types gives, without an IDB; dbh_NoFunction for a type the
    // table leaves to the unit DBs (DBH_GetKindOfFunction looks those up in the IDB held).
    static int KindOfListedFunction(FuncType funcType);
    int DBH_GetIx(FuncType funcType, BYTE instance);
    // The unit behind a unit item id: FuncType and instance from its type element, or 163 and 255
    // when this IDB has no function DB for it. False when the id cannot be resolved.
    bool DBH_GetFuncTypeAndInstance(const BYTE* itemId, FuncType* funcType, BYTE* instance);
    DWORD IsExpected_RU(FuncType unit, BYTE instance);
    DWORD IsPrepared_RU(FuncType unit, BYTE instance);
    DWORD IsExpectedIsPrepared(int kind, FuncType unit, BYTE instance, char exp_prep);
    void GetExpOrPrep(FuncType unit, char exp_prep, DBH_FuncIdList& list);
    void GetExpectedFuncs(FuncType unit, DBH_FuncIdList& list);
    void GetPreparedFuncs(FuncType unit, DBH_FuncIdList& list);
    void GetFuncs(DBH_FuncIdList& mainList, DBH_FuncIdList& subList, DBH_FuncIdList& passiveList);

    // ---- Unit names, logical ids and cabinet type; expected and prepared units; connections and ways;
    //      cables, positions and port names; unit product data; sectors (idb_units_*.cpp) ----
    // Unit names, logical ids and cabinet type (idb_units_names.cpp). The name has room for 13; a radio
    // unit of a sector (sectorIx, 0xFF for none) is looked up through the sector-RE relation first.
    void GetRU_Name(FuncType unit, BYTE instance, char* name, BYTE sectorIx);
    void GetRU_Type(FuncType unit, BYTE instance, BYTE* ru_Type);
    void GetCorrectRU_Name(FuncType unit, char* name);
    // text has room for 25.
    void GetLogicalId(FuncType unit, BYTE instance, BYTE port, char* text);
    void GetCabinetInfo_3_0(BYTE cabinet_no, OMS_kolm_cabinet_info_3_0_type* cabinet_info);
    void SetCabinetInfo_3_0(BYTE cabinet_no, const OMS_kolm_cabinet_info_3_0_type* cabinet_info);
    CabinetType GetCabinetType(BYTE instance);
    // The name of the station's cabinet (room for 13): that of the cabinet's sub unit when one is
    // expected, else that of the cabinet unit, empty when neither is; instance 0 of either is named.
    // Asked inside a caller's frame, which sees whether it failed.
    void GetCabinetRU_Name(char* name);
    bool IsKolm_4_PCM_Capable();

    // Sectors (idb_units_sectors.cpp): the RE instance the relation gives a sector; 12 when none.
    OMS_kolm_result_type GetReInstanceFromSectorReRelation(BYTE sectorIx, BYTE* reInstance);
    // sectors has room for three ids.
    void GetSectorConfigs_3_0(WORD* sectors);
    void GetSectorConfigs15_0(OMS_kolm_sector_configs_type* sectors);
    // The first 12 characters of text as sector positions (room for 12); false for an empty text or
    // one with a character that is neither a blank nor '0' to '5'.
    bool SetAntennaSystemPositionList(const char* text, WORD* positions);
    OMS_kolm_result_type GetSectorReRelation(Kolm_Sector_ReRelation* relation);
    OMS_kolm_result_type SetSectorReRelation(const Kolm_Sector_ReRelation* relation);
    OMS_kolm_result_type GetKolm_REG_Configuration(REG_ConfigurationType* reg);
    OMS_kolm_result_type SetKolm_REG_Configuration(const REG_ConfigurationType* reg);

    // Expected and prepared units (idb_units_expected.cpp): the unit's entries in every copy of the
    // unit lists that covers it; a TRX or MCTR takes its connected sub units and its ways' units along.
    void SetExpected(FuncType unit, BYTE instance);
    void SetPrepared(FuncType unit, BYTE instance);
    void SetExpOrPrepMain(FuncType unit, BYTE instance, char exp_or_prep);
    void SetExpOrPrepSub(FuncType unit, BYTE instance, char exp_or_prep);
    void SetExpOrPrepPassive(FuncType unit, BYTE instance, char exp_or_prep);
    void SetExpOrPrepCable(FuncType unit, BYTE instance, char exp_or_prep);

    // Unit product data (idb_units_product.cpp). Text outputs have room for the field and a terminator.
    void GetRU_Name8_0(FuncType unit, BYTE instance, char* name);
    void GetRU_Type8_0(FuncType unit, BYTE instance, BYTE* ru_Type);
    void GetRU_Group(FuncType unit, BYTE instance, CString& group);
    void GetProdNo(FuncType unit, BYTE instance, char* text);
    void GetHW_Rev(FuncType unit, BYTE instance, char* text);
    void GetSerialNo(FuncType unit, BYTE instance, char* text);
    void GetHW_FreeText(FuncType unit, BYTE instance, char* text);
    // The four texts above, as the four getters one after another answer them while each that leaves
    // no error pending is followed by the next; a marked unit's identity element is found once.
    void GetIdentityTexts(FuncType unit, BYTE instance, char* productNumber, char* revision,
                          char* serialNumber, char* information);
    void GetProduction(FuncType unit, BYTE instance, OMS_kolm_production_type* productionData);
    // GetProduction of a unit the index shows marked, inside a caller's frame with no error pending:
    // answered without a frame and without a report; false (nothing written) where only GetProduction's
    // traced road can answer.
    bool IndexedProduction(FuncType unit, BYTE instance, OMS_kolm_production_type* productionData);
    void GetRU_ProdName(FuncType unit, BYTE instance, char* text);
    void GetFD_MarketName(FuncType unit, BYTE instance, char* text);
    void GetInitContRev(char* text);
    // name: 12 characters, blank-padded by the caller.
    void SetRU_Name(FuncType unit, BYTE instance, const char* name);
    void SetFD_Type8_0(FuncType unit, BYTE instance, const char* name, DWORD type);
    OMS_kolm_result_type DBH_SetProdNo(FuncType unit, BYTE instance, const char* text);
    OMS_kolm_result_type DBH_SetHW_Rev(FuncType unit, BYTE instance, const char* text);
    OMS_kolm_result_type SetSerialNo(FuncType unit, BYTE instance, const char* text);
    OMS_kolm_result_type DBH_SetHW_FreeText(FuncType unit, BYTE instance, const char* text);
    void SetProduction(FuncType unit, BYTE instance, const OMS_kolm_production_type* productionData);

    // Cables, positions and port names (idb_units_cables.cpp); 11 for a cable of no cable set.
    OMS_kolm_result_type GetCableSet(FuncType unit, BYTE instance, BYTE* cable_set_inst);
    void GetCables(BYTE cableSet, struct OMS_kolm_cable_list_type* cable_list);
    void GetPosition(FuncType unit, BYTE instance, OMS_kolm_position_type* pos);
    // GetPosition of a unit whose position element the index finds, inside a caller's frame with no
    // error pending: answered without a frame and without a report; false (nothing written) where only
    // GetPosition's traced road can answer.
    bool IndexedPosition(FuncType unit, BYTE instance, OMS_kolm_position_type* pos);
    void SetPosition(FuncType unit, BYTE instance, const OMS_kolm_position_type* pos);
    void DBH_GetPortNames(FuncType mainUnit, BYTE mainInstance, BYTE dep_way_id, FuncType unit,
                          BYTE unitInstance, CStringArray& names, CStringArray& numbers,
                          CStringArray& others);

    // Connections and dependency ways (idb_units_ways.cpp). The way and list records come from the C
    // heap, packed (2 + 8n and 1 + 8n bytes), and the caller frees them; 11 when there is no such way.
    void GetConnectedSubFuncs(FuncType unit, BYTE instance, DBH_FuncIdList& list);
    void GetConnectedMainFuncs(FuncType unit, BYTE instance, DBH_FuncIdList& list);
    OMS_kolm_result_type GetConnectedUnits(FuncType unit, BYTE instance, ConnectedUnits* units);
    OMS_kolm_result_type SetConnectedUnits(FuncType unit, BYTE instance, const ConnectedUnits* units);
    OMS_kolm_result_type GetDependencyWayId(FuncType unit, BYTE instance, BYTE dep_way_id,
                                            OMS_kolm_dep_way_type** dep_way);
    OMS_kolm_result_type GetDependentRUs(FuncType unit, BYTE instance, BYTE position,
                                         OMS_kolm_dep_way_type** dep_way);
    // Records of "MF Dependency Data 3:0" from the first; end is the end of the element, and a record
    // that would run past it gives null.
    const BYTE* DBH_GetDepWay3_0(const BYTE* dep_rel_data_3_0, int n, const BYTE* end);
    void DBH_GetNextDepWay3_0(const BYTE** dep_rel_data_3_0, const BYTE* end);
    OMS_kolm_dep_way_state_type DBH_GetDepWayState(FuncType unit, BYTE instance, BYTE dep_way_id);
    void SetDepWayState(FuncType unit, BYTE instance, BYTE dep_way_id, OMS_kolm_dep_way_state_type new_state);
    void GetNoOfDependentMainRUs(FuncType unit, BYTE instance, BYTE* no_of_dep_main_RUs);
    void GetDependentMainRUs(FuncType unit, BYTE instance, OMS_kolm_dep_RU_list_type** dep_RU_list);

protected:
    using DBH_ItemIdList = std::vector<std::array<BYTE, 2>>;
    void SetExpOrPrep(FuncType unit, BYTE instance, char letter);
    // The gates of a marking worker, then the unit's item number.
    bool WorkerGates(FuncType unit, BYTE instance, int kind, char letter, WORD* number);
    // Sets the entry of unit number of a kind in every copy that covers it; with checkOld an entry
    // that is neither 'E' nor 'P' fails (level 1), the copies before it written.
    bool WriteUnitMark(int kind, WORD number, char letter, bool checkOld);
    // The item ids of the connected sub units and of every unit of every dependency way of main unit
    // number; false, with nothing to write, when the elements are damaged.
    bool MainUnitDependants(WORD number, DBH_ItemIdList& subs, DBH_ItemIdList& wayUnits);
    struct DBH_DepWay
    {
        BYTE id = 0;
        DBH_ItemIdList units;
    };
    // The records of main unit number (idb_units_ways.cpp), read whole and checked against their
    // elements: its connected sub units (every list, or the first one only), its dependency ways.
    const class CDBH_MFDB_Obj* MainUnitDB(WORD number);
    bool ConnectedSubItems(WORD number, bool firstListOnly, DBH_ItemIdList& subs);
    bool DependencyWays(WORD number, std::vector<DBH_DepWay>& ways);
    bool AppendFuncIds(const DBH_ItemIdList& ids, DBH_FuncIdList& list);
    // The unit behind an item id as DBH_GetFuncTypeAndInstance answers it, without its trace frames;
    // false for an id that it reports as damaged (the caller takes the reporting road for those).
    bool PlainUnitOfItem(const BYTE* itemId, FuncId* unit) const;
    const CDBH_IDB_Element* ConnectedUnitsElement(FuncType unit, BYTE instance);
    OMS_kolm_result_type FetchDepWay(FuncType unit, BYTE instance, BYTE key, bool byPosition,
                                     OMS_kolm_dep_way_type** dep_way);
    // The gates of the way queries (state, kind, expected or prepared), then the ways of the main unit.
    bool MainUnitGates(FuncType unit, BYTE instance);
    bool MainUnitWays(FuncType unit, BYTE instance, std::vector<DBH_DepWay>& ways);
    // Whether the way names the unit; false where one of its units cannot be converted.
    bool WayHolds(const DBH_DepWay& way, const FuncId& unit, bool& holds);
    // Calls visit once for every candidate main unit one of whose ways holds the unit.
    bool ForEachDependentMainRU(FuncType unit, BYTE instance, const std::function<void(FuncId)>& visit);
    // The sector-RE relation (null below 32:0 and where the IDB lacks it) with its list row; the REG
    // configuration after its revision gate.
    const CDBH_IDB_Element* SectorReRelation(const DBH_FieldRow** list);
    const CDBH_IDB_Element* REG_Element(const char* gateText);
    // A product element of a unit (identity, production, type 8:0, product or market name); null when
    // the unit DB has none, with a level-7 note when missingIsDamage.
    // The "FD Physical position" of a marked unit.
    CDBH_IDB_Element* PositionElement(FuncType unit, BYTE instance);
    CDBH_IDB_Element* ProductElementOf(FuncType unit, BYTE instance, int which, bool missingIsDamage);
    void GetIdentityText(FuncType unit, BYTE instance, const DBH_FieldRow& field, bool unitGate, char* text);
    void GetNameText(FuncType unit, BYTE instance, int which, char* text);
    OMS_kolm_result_type SetIdentityText(FuncType unit, BYTE instance, const void* setterRow,
                                         const char* text);
    // The type element of a marked unit ("MF Type" or "MF Type_3:0" by revision, else "FD Type").
    bool UnitTypeElement(FuncType unit, BYTE instance, CDBH_IDB_Element** type);
    // The configuration identity of 3:0 and the offset of cabinet entry cabinet_no in it, after the
    // gates and the check that the entry exists; null on failure.
    CDBH_IDB_Element* CabinetEntry(BYTE cabinet_no, DWORD* first);
    // The configuration identity of 3:0 and its list row; false (nothing reported) when the IDB holds
    // none. Only cabinet numbers below `usable` name an entry: below the stored count, and never one
    // past the room of the element, whose position after the last entry holds other fields.
    bool CabinetEntries(CDBH_IDB_Element** element, const DBH_FieldRow** list, DWORD* usable);

public:
    // ---- Alarms and alarm ports; battery and power; cabinet parameters; climate; primary-node alarm
    //      clearing (idb_station_*.cpp) ----
    // Primary-node alarm clearing (idb_station_alarms.cpp): empties the eight alarm lists of the
    // primary node and detaches the SCU ports.
    OMS_kolm_result_type ClearPrimaryNodeAlarmsInIDB();

    // External alarms and alarm ports (idb_station_alarms.cpp). The getters empty the caller's list
    // (deleting its records) and append records the caller owns.
    void GetExtal(ExternalAlarmList& extalList);
    // 10 and nothing written when a text is refused.
    OMS_kolm_result_type DBH_SetExtal(const ExternalAlarmList& extalList);
    void GetARAE_Faults(ARAE_FaultList& araeList);
    void SetARAE_Faults(const ARAE_FaultList& araeList);
    OMS_kolm_result_type GetAlarmPortConfiguration(AlarmPortConfiguration& config);
    OMS_kolm_result_type GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config);
    OMS_kolm_result_type SetAlarmPortConfiguration(AlarmPortConfiguration& config);
    OMS_kolm_result_type SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config, bool updateCount);
    OMS_kolm_result_type DBH_SetLocalRemoteButton(FuncType unit, BYTE instance, DWORD value);
    OMS_kolm_result_type SetMF_TechnicianPresent(BYTE value);

    // Battery and power (idb_station_power.cpp). Voltages in volts, tenths in the image.
    OMS_kolm_result_type GetBatteryParameters_26_0(Kolm_BatteryParameters* data);
    OMS_kolm_result_type SetBatteryParameters_26_0(Kolm_BatteryParameters* data);
    OMS_kolm_result_type GetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
    OMS_kolm_result_type SetBatteryParameters_34_0(Kolm_BatteryParameter2* data);
    OMS_kolm_result_type GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
    OMS_kolm_result_type SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data);
    OMS_kolm_result_type GetKolm_BatteryTestParameters(BatteryTestParameters& data);
    OMS_kolm_result_type SetKolm_BatteryTestParameters(BatteryTestParameters& data);
    OMS_kolm_result_type GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
    OMS_kolm_result_type SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data);
    OMS_kolm_result_type GetKolm_SharedBattery(int& sharedBattery);
    OMS_kolm_result_type SetKolm_SharedBattery(int sharedBattery);
    OMS_kolm_result_type GetPowerSupply(Kolm_PowerSupply* data);
    OMS_kolm_result_type SetPowerSupply(Kolm_PowerSupply* data);
    OMS_kolm_result_type GetPowerDistribution(Kolm_PowerDistribution* data);
    OMS_kolm_result_type SetPowerDistribution(Kolm_PowerDistribution* data);
    OMS_kolm_result_type GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
    OMS_kolm_result_type SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data);
    // Volts out; tenths of a volt in. Cabinet indexes of 6 and more are refused.
    OMS_kolm_result_type GetSystemVoltage(float& volts, BYTE cabinet);
    OMS_kolm_result_type SetSystemVoltage(float tenths, BYTE cabinet);
    OMS_kolm_result_type GetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);
    OMS_kolm_result_type SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf);

    // Cabinet parameters, system type and support units (idb_station_cabinet.cpp). Texts are read at
    // their full width, blanks kept.
    SystemType GetSystemType();
    OMS_kolm_result_type GetCabinetParameters_26_0(BYTE& entry, BYTE& climateProfile, CString& identifier);
    OMS_kolm_result_type GetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters& data);
    OMS_kolm_result_type SetKolm_SharedCabinetParameters(const CString& identifier);
    OMS_kolm_result_type GetKolm_SU_Attributes(SU_Attributes* data);

    // Climate (idb_station_climate.cpp).
    void SetClimateKolmConfigId_15_0(BYTE cabinet, BYTE value);
    OMS_kolm_result_type SetClimateCabinetParameters_26_0(BYTE cabinet, ClimateSystemType climateSystem,
                                                          BYTE climate, const DBH_FuncIdList& expectedFans,
                                                          const DBH_FuncIdList& preparedFans);
    OMS_kolm_result_type GetCabinetParameterInProfile(const CString& name, LONG& value);
    OMS_kolm_result_type GetClimateName(CString& name, int index);
    // Replaces climate index in place (index == the count adds one); 10 when the new content does not
    // fit the element.
    OMS_kolm_result_type DBH_SetClimateControlValues(const Kolm_ClimateControlData& data, int index);
    OMS_kolm_result_type GetKolm_ClimateControlMode(BYTE& value);
    OMS_kolm_result_type SetKolm_ClimateControlMode(BYTE value);
    OMS_kolm_result_type GetKolm_ClimateRegulationSystem(BYTE& value);
    OMS_kolm_result_type SetKolm_ClimateRegulationSystem(BYTE value);
    OMS_kolm_result_type SetKolm_Environment(bool& environment, CabinetType& cabinetType);

    // ---- Transmission and synchronisation; node, identity and configuration id; RI ports, shelves and
    //      hubs; unit parameters; antenna systems; ALDs; MCTR and the MF ring (idb_radio_*.cpp) ----
    // Transmission interface: the layout follows the interface type (E1 for 0 and 3, T1 for 1, the
    // 10-byte parameter otherwise); the setter refuses (10) a new DXU TEI that a marked transceiver has.
    void GetTransmissionInterfConf(OMS_kolm_transmission_interf_conf_type* trans_interf_conf);
    OMS_kolm_result_type SetTransmissionInterfConf(OMS_kolm_transmission_interf_conf_type* trans_interf_conf);
    // Before 10:0 the getter gives the defaults and the setter answers 11, neither reporting.
    void GetPCM_C_D_Element(PCM_C_D_Parameters* transm_params);
    OMS_kolm_result_type SetPCM_C_D_Element(PCM_C_D_Parameters* transm_params);
    void DBH_GetTEI(FuncType unit, BYTE instance, BYTE* tei);
    void GetFDL_Use(BYTE* fdl_use);
    void SetFDL_Use(BYTE fdl_use);
    OMS_kolm_result_type GetTNOM_Element(OMS_kolm_TNOM_element_type* tnom_element);
    OMS_kolm_result_type DBH_SetTNOM_Element(OMS_kolm_TNOM_element_type* tnom_element);
    OMS_kolm_result_type GetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element);
    OMS_kolm_result_type SetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element);
    OMS_kolm_result_type GetESB_Delay(WORD* delay);
    OMS_kolm_result_type SetESB_Delay(WORD delay);
    OMS_kolm_result_type GetGPS_Data(GPS_Data& gps);
    OMS_kolm_result_type SetGPS_Data(GPS_Data& gps);
    OMS_kolm_result_type GetKolm_TF_HoldoverMode(BYTE* mode);
    void SetKolm_TF_HoldoverMode(BYTE mode);
    // At most 15 entries; a stored count above 15 reads as 15.
    OMS_kolm_result_type GetESB_DelayList(ESB_DelayArray& list);
    OMS_kolm_result_type SetESB_DelayList(const ESB_DelayArray& esbDelayList);
    // 16 with the delay 0 for a unit that is neither a main nor a sub unit.
    OMS_kolm_result_type GetRU_Delay(FuncType unit, BYTE instance, WORD* delay);
    OMS_kolm_result_type GetKolm_Sync_Node_Priority(BYTE* priority);
    OMS_kolm_result_type SetKolm_Sync_Node_Priority(BYTE priority);
    // Node control: the station protocol interface assembles one record from the 26:0 getter, then the
    // 28:0 one, then the node information, each adding to the record's external nodes as it says.
    OMS_kolm_result_type GetKolm_NodeControl_26_0(Kolm_NodeControl& nodeControl);
    OMS_kolm_result_type GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
    OMS_kolm_result_type GetKolm_NodeControl_28_0(Kolm_NodeControl& nodeControl);
    OMS_kolm_result_type GetKolm_NodeInformation(Kolm_NodeControl& nodeControl);
    // More than 2 secondary nodes are stored as none.
    OMS_kolm_result_type SetKolm_NodeControl_26_0(Kolm_NodeControl& nodeControl);
    OMS_kolm_result_type SetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
    OMS_kolm_result_type SetKolm_NodeControl_28_0(Kolm_NodeControl& nodeControl);
    OMS_kolm_result_type SetKolm_NodeInformation(Kolm_NodeControl& nodeControl);
    OMS_kolm_result_type GetKolm_NGS_Configuration(NGS_ConfigurationType* config);
    OMS_kolm_result_type SetKolm_NGS_Configuration(NGS_ConfigurationType config);
    OMS_kolm_result_type GetKolm_Identity(Kolm_Identity* identity);
    OMS_kolm_result_type SetKolm_Identity(Kolm_Identity& identity);
    void GetConfigIdElement(OMS_kolm_IDB_config_type* kolm_Config_Id);
    // scc has room for 9.
    void GetSCC(char* scc);
    OMS_kolm_result_type GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId);
    // Leaves the changed flag as it was.
    OMS_kolm_result_type SetConfig_id_28_0(ConfigId_28_0_type& configId);
    // "Unknown" for an IDB older than 28:0 and for a kind not in the table.
    void GetDBB(CString& dbb);
    void GetQorv_Equipment(Qorv_EquipmentType& qorv);
    // Leaves the changed flag as it was.
    OMS_kolm_result_type SetQorv_Equipment(Qorv_EquipmentType qorv);
    // The CPRI links of the main unit 152/0 (12 for an IDB without them); the setter stores at most 6.
    OMS_kolm_result_type DBH_GetCPRILinkConfiguration(CPRI_LinkArray& links);
    OMS_kolm_result_type DBH_SetCPRILinkConfiguration(CPRI_LinkArray& links);
    // The list getters append to the caller's array unless said otherwise; the list setters of this
    // group but the CPRI one leave the changed flag as it was.
    OMS_kolm_result_type GetKolm_ShelfInfo(ShelfInfoArray& shelves);
    // Only the entries of marked units (and no SCU in a cabinet of type 51); the count is of those.
    OMS_kolm_result_type GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
    OMS_kolm_result_type SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
    OMS_kolm_result_type GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
    OMS_kolm_result_type SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data);
    // The getter replaces the array's contents; the setter sizes the array to its count.
    OMS_kolm_result_type GetKolm_EC_CascadingOrder_Data(Kolm_EC_CascadingOrder& order);
    OMS_kolm_result_type SetKolm_EC_CascadingOrder_Data(Kolm_EC_CascadingOrder& order);
    OMS_kolm_result_type GetKolm_Cadidate_RI_Port_List_Data(Cadidate_RI_Port_List_Data& ports);
    OMS_kolm_result_type SetKolm_Cadidate_RI_Port_List_Data(Cadidate_RI_Port_List_Data& ports);
    // Unit parameters, by their 4-byte id in the unit's lists; results 0 done, 11 not there or not
    // applicable, 10 a value of the wrong size (or a stored one above 2048 bytes), 12 failure. The
    // lookups answer the offset of the entry's id in its element; the threshold one takes the last match.
    OMS_kolm_result_type FindRU_DataParameter(FuncType unit, BYTE instance, const BYTE* id, DWORD* position);
    OMS_kolm_result_type FindRU_PassiveData(FuncType unit, BYTE instance, const BYTE* id, DWORD* position);
    OMS_kolm_result_type DBH_FindRU_SpecificThreshold(FuncType unit, BYTE instance, const BYTE* id,
                                                      DWORD* position);
    OMS_kolm_result_type GetRU_DataParameter(FuncType unit, BYTE instance, const BYTE* id, CByteArray& value);
    OMS_kolm_result_type GetRU_PassiveData(FuncType unit, BYTE instance, const BYTE* id, CByteArray& value);
    OMS_kolm_result_type GetRU_SpecificThreshold(FuncType unit, BYTE instance, const BYTE* id,
                                                 CByteArray& value);
    OMS_kolm_result_type SetRU_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                             const CByteArray& value);
    OMS_kolm_result_type DBH_SetRU_PassiveData(FuncType unit, BYTE instance, const BYTE* id,
                                               const CByteArray& value);
    OMS_kolm_result_type SetRU_SpecificThreshold(FuncType unit, BYTE instance, const BYTE* id,
                                                 const CByteArray& value);
    // Passive data for passive and cable units, specific thresholds for main and sub units.
    OMS_kolm_result_type GetParameter(FuncType unit, BYTE instance, const BYTE* id, CByteArray& value);
    OMS_kolm_result_type DBH_SetParameter(FuncType unit, BYTE instance, const BYTE* id,
                                          const CByteArray& value);
    // Data parameters of main and sub units, from 20:0 (11 before it).
    OMS_kolm_result_type GetFD_DataParameter(FuncType unit, BYTE instance, const BYTE* id, CByteArray& value);
    OMS_kolm_result_type DBH_SetFD_DataParameter(FuncType unit, BYTE instance, const BYTE* id,
                                                 const CByteArray& value);
    // A value of 1 to 4 bytes as one number; 0 for anything else.
    DWORD DBH_GetPassiveData(FuncType unit, BYTE instance, const char* id);

protected:
    // The three parameter lists of a unit, and none.
    enum DBH_ParameterList
    {
        dbh_list_none,
        dbh_list_data,
        dbh_list_passive,
        dbh_list_thresholds,
    };
    CDBH_IDB_Element* ParameterElement(FuncType unit, BYTE instance, int list);
    OMS_kolm_result_type FindParameterEntry(FuncType unit, BYTE instance, const BYTE* id, int kindWanted,
                                            CDBH_IDB_Element** element, DWORD* position);
    OMS_kolm_result_type FindThresholdEntry(FuncType unit, BYTE instance, const BYTE* id,
                                            CDBH_IDB_Element** element, DWORD* position);
    OMS_kolm_result_type GetParameterValue(FuncType unit, BYTE instance, const BYTE* id, int list,
                                           CByteArray& value);
    OMS_kolm_result_type SetParameterValue(FuncType unit, BYTE instance, const BYTE* id, int list,
                                           const CByteArray& value);
    // The list a parameter id goes to for the unit (-1 on a failed gate).
    int ParameterRoute(FuncType unit, BYTE instance, const BYTE* id, const char* unitGateText);
    int DataParameterRoute(FuncType unit, BYTE instance, const BYTE* id, const char* unitGateText);

public:
    // Antenna systems and supervision. No changed flag unless said.
    OMS_kolm_result_type Get4WRD(TRX_4WRD& flags);
    OMS_kolm_result_type Set4WRD(const TRX_4WRD& flags);
    OMS_kolm_result_type GetAntennaSystemType17_0(AntennaSystemType17_0Data& data);
    OMS_kolm_result_type SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data);
    // The 79 bytes of the supervision element, as the station takes them.
    void GetAntennaSupervisionElement(BYTE* AntennaSupervisionElement);
    // A sector of 3 or more names entry (sector - 2) of the last block. 1 when the entry was there.
    int GetAntennaSupervisionInfo(BYTE sector, BYTE entry, AntennaSupervisionEntry* ant_supervision_info);
    // Writes an existing entry only; marks the IDB changed either way.
    void SetAntennaSupervisionInfo(BYTE sector, BYTE entry, AntennaSupervisionEntry* ant_supervision_info);
    OMS_kolm_result_type GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
    OMS_kolm_result_type SetRX_AntennaWayMappings(const RX_AntennaWayMappings& mappings);
    // Before 6:0: 3 and 3; the setter answers 11. The setter marks the IDB changed.
    void GetReceiver_Sensitivity(BYTE* aUse, BYTE* bUse);
    OMS_kolm_result_type SetReceiver_Sensitivity(OMS_kolm_Receiver_Sensitivity_element_type* rec_sens);
    // The RIU and ATMA devices of the RUS units: 2 ports a unit from 31:0, 8 in the element of 45:0.
    OMS_kolm_result_type GetRUS_AntennaSystemDevice(BYTE ru_instance, RUS_AntennaDevice& device);
    OMS_kolm_result_type GetRUS_AntennaSystemDevice_45_0(BYTE ru_instance, RUS_AntennaDevice& device);
    OMS_kolm_result_type GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
    OMS_kolm_result_type GetRUS_AntennaSystemDevices_45_0(RUS_AntennaDeviceArray& devices);
    OMS_kolm_result_type SetRUS_AntennaSystemDevice(BYTE ru_instance, const RUS_AntennaDevice& device);
    OMS_kolm_result_type SetRUS_AntennaSystemDevice_45_0(BYTE ru_instance, const RUS_AntennaDevice& device);
    // At most 6 units; each device's number of ports is set to its layout's.
    OMS_kolm_result_type SetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices);
    OMS_kolm_result_type SetRUS_AntennaSystemDevices_45_0(RUS_AntennaDeviceArray& devices);
    OMS_kolm_result_type GetMF_RUS_AntennaConfiguration(FuncType unit, BYTE instance,
                                                        MF_RUS_AntennaConfiguration& configuration);
    OMS_kolm_result_type SetMF_RUS_AntennaConfiguration(FuncType unit, BYTE instance,
                                                        const MF_RUS_AntennaConfiguration& configuration);
    // The port name and the flag of the TMA unit in the main unit's dependent-unit data; left as they
    // were when no entry names it.
    void GetTMAPortInfo(FuncType unit, BYTE instance, FuncType tmaUnit, BYTE tmaInstance, CString& portName,
                        DWORD& flag);

protected:
    // The addressed supervision entry; true when it lies inside the counts.
    bool SupervisionEntry(BYTE sector, BYTE entry, CDBH_IDB_Element** element, DWORD* block, DWORD* slot);
    // The RUS device accessors by layout row (0 the 31:0 layout, 1 the 45:0 one).
    OMS_kolm_result_type GetRusDevice(int layoutRow, BYTE ru_instance, RUS_AntennaDevice& device);
    OMS_kolm_result_type GetRusDevices(int layoutRow, RUS_AntennaDeviceArray& devices);
    OMS_kolm_result_type SetRusDevice(int layoutRow, BYTE ru_instance, const RUS_AntennaDevice& device);
    OMS_kolm_result_type SetRusDevices(int layoutRow, RUS_AntennaDeviceArray& devices);

public:
    // Antenna line devices, from 39:0 and in idle only; the setters mark the IDB changed.
    OMS_kolm_result_type GetKolm_ALD_Entries(DWORD* count);
    OMS_kolm_result_type DBH_GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way);
    OMS_kolm_result_type DBH_SetKolm_ALD_DependencyWay(const Kolm_ALD_DependencyWay& way);
    OMS_kolm_result_type SetKolm_ALD_UniqueId(BYTE index, CString uniqueId);
    OMS_kolm_result_type GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data);
    OMS_kolm_result_type SetKolm_ALD_AntennaData(const Kolm_ALD_AntennaData& data);

protected:
    // The two gates of every ALD accessor: idle, then 39:0.
    bool ALD_Gates();

public:
    // MCTR elements and the MF ring; only the configuration setters mark the IDB changed.
    OMS_kolm_result_type GetMCTR_Capability(Kolm_MCTR_Capabilities& capabilities);
    OMS_kolm_result_type SetMCTR_Capability(const Kolm_MCTR_Capabilities& capabilities);
    OMS_kolm_result_type GetMCTR_Configuration(Kolm_MCTR_Configuration& configuration);
    OMS_kolm_result_type GetMCTR_Configuration31_0(Kolm_MCTR_Configuration& configuration);
    OMS_kolm_result_type SetMCTR_Configuration(const Kolm_MCTR_Configuration& configuration);
    OMS_kolm_result_type SetMCTR_Configuration31_0(const Kolm_MCTR_Configuration& configuration);
    OMS_kolm_result_type GetMCTRReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
    // Also the RE instance of entry j into the j-th expected or prepared MCTR unit.
    OMS_kolm_result_type SetMCTRReMCPARelation(const Kolm_MCTR_ReMCPARelation& relation);
    // One entry for each expected or prepared MCTR unit.
    OMS_kolm_result_type GetMCTRInfor(Kolm_MCTR_Infor& info);
    // The ring of the main unit 152/0.
    OMS_kolm_result_type GetMFRing(MFRing& ring);
    OMS_kolm_result_type SetMFRing(const MFRing& ring);

protected:
    // The configuration accessors by element row (0 the 28:0 element, 1 the 31:0 one).
    OMS_kolm_result_type GetConfiguration(int row, Kolm_MCTR_Configuration& configuration);
    OMS_kolm_result_type SetConfiguration(int row, const Kolm_MCTR_Configuration& configuration);
    // The expected, then the prepared MCTR units.
    bool ListMCTR_Units(DBH_FuncIdList& units);

public:
    // ---- Comparison, data copy between IDBs, unit-state, battery and voltage copies (idb_copy_*.cpp) ----
    // The unit DBs that differ from the other IDB's, appended to texts as a head text per unit and the
    // element comparison's lines: 26 differences found, 27 none, 12 failure.
    OMS_kolm_result_type Compare(const CDBH_IDB_Obj& other, CStringArray& texts);
    // One kind of unit DB against the other IDB's of the same kind; 26 or 27.
    OMS_kolm_result_type CompareElement(const char* name, const DBH_UnitDB_Array& mine,
                                        const DBH_UnitDB_Array& theirs, CStringArray& texts);
    // Counts the units that only one of the two IDBs holds into the compare counters. The verdict: 1
    // when this IDB holds a unit the other lacks, else -1 when the other holds one this IDB lacks, else 0.
    LONG CompareDB_FuncTypes(CDBH_IDB_Obj* otherIDB);
    // One question about the counters of the last CompareDB_FuncTypes, by selector 0 to 7 (the
    // station protocol interface's DB_Compare_t); false for any other selector.
    bool GetCompareDB_Result(int selector) const;

    // Copies the data groups that mask selects from source into this IDB, in their fixed order. 0 when
    // done; otherwise 12 (10 when this IDB refused a text) and this IDB holds exactly what it held before
    // the call, changed flag and expected-BFU flag included. A destination that lacks what a group needs
    // has that part skipped with a trace note, so IDBs of any two revisions from 3:0 on can be copied.
    OMS_kolm_result_type CopyIDB_Data(CDBH_IDB_Obj* source, DWORD mask);
    // The parameter id (4 bytes) of every unit of funcType that both IDBs mark; 0, or the failure result.
    OMS_kolm_result_type CopyParameterData(CDBH_IDB_Obj* source, FuncType funcType, const BYTE* id);
    // These three stop at the first stored error, leaving what they wrote; true when they ran to the end.
    // The expected and prepared marks of the support units (with nodeUnits also the node units) and the
    // ECU's ways 10 to 15, for units this IDB holds; clears the expected-BFU flag.
    bool CopyRU_ExpectedState(CDBH_IDB_Obj* source, bool nodeUnits);
    // The data parameters of the batteries both IDBs mark, unless this IDB's system voltages do not suit
    // the source's batteries.
    bool CopyBatteryParameters(CDBH_IDB_Obj* source);
    // The system voltages both IDBs have, unchecked or within the window this IDB's batteries allow.
    bool CopySystemVoltage(CDBH_IDB_Obj* source, BYTE powerSystem, BYTE sourcePowerSystem, DWORD mask);

protected:
    // The compare counters, in their declared order.
    enum DBH_CompareCounter
    {
        dbh_compare_verdict,
        dbh_compare_main_only_other,
        dbh_compare_sub_only_other,
        dbh_compare_passive_only_other,
        dbh_compare_main_only_this,
        dbh_compare_sub_only_this,
        dbh_compare_passive_only_this,
    };
    // Whether this IDB marks the unit expected or prepared; false when the lookup failed.
    bool MarkedHere(FuncType unit, BYTE instance, bool* marked);
    // The units of funcType this IDB marks expected, then those it marks prepared (appended to units).
    bool MarkedUnits(FuncType funcType, DBH_FuncIdList& units);
    // The "PF Passive Data" element of a passive or cable unit this IDB marks; null when it has none.
    CDBH_IDB_Element* PassiveDataElement(FuncType unit, BYTE instance);
    // One run of CopyIDB_Data: the facts of both IDBs and the groups in their order (idb_copy_data.cpp).
    struct DBH_CopyRun;

public:
    // ---- The site-specific data report (idb_report_*.cpp) ----
    // Appends the report to out (the caller has written its head lines); the IDB is only read. A section
    // tied to a "Define" operation is written only when its text is in defineOperations; extraTexts[0]
    // follows the CPRI section; alnaSystemTypes gives the ALNA units their radio system type in the
    // order the passive section meets them. 0, or 12 after a failed read or a cancel (what was written
    // stays). Line ends are "\n": the file the caller opens maps them (DBH_ReportFile).
    OMS_kolm_result_type
    SaveSiteSpecificData(std::ostream& out, const CList<CString, CString>& defineOperations,
                         const CArray<CString, CString>& extraTexts, CUIntArray& alnaSystemTypes,
                         const Kolm_ProgressCallback& progress, int includePowerData, int includeBatteryTest);
    // The section writers; a failure is left in the error status.
    void SaveTransmissionInterface(std::ostream& out);
    void DBH_SaveTNOM_Information(std::ostream& out);
    void DBH_SaveExternalAlarms(std::ostream& out);
    void DBH_SaveARAE_Faults(std::ostream& out);
    void SaveRU_Info(std::ostream& out);
    void SaveRU_Position(std::ostream& out);
    void DBH_SavePassiveRU_HW_Information(CUIntArray& alnaSystemTypes, std::ostream& out);
    // The site parameter lines of one passive unit.
    void SaveCableParameters(FuncType unit, BYTE instance, std::ostream& out);
    void SaveLossAndDelayParameters(FuncType unit, BYTE instance, std::ostream& out);
    void SaveVSWR_Parameters(FuncType unit, BYTE instance, bool onPath, std::ostream& out);
    void SaveALNA_Parameters(FuncType unit, BYTE instance, UINT systemType, std::ostream& out);
    void DBH_SaveBatteryParameters(FuncType unit, BYTE instance, std::ostream& out);
    // The texts of the power block; lines end with "\r\n".
    static CString PowerSupplyReportText(const Kolm_PowerSupply& data, bool withNominalVoltage);
    static CString PowerDistributionReportText(const Kolm_PowerDistribution& data);
    static CString PowerSystemSetupReportText(const Kolm_PowerSystemSetup& data);
    static CString BatteryParametersReportText(const Kolm_BatteryParameters& data);
    static CString ChargingParameterSetReportText(const Kolm_BatteryType& set);
    static CString ChargeMaxCurrentReportText(const Kolm_BatteryParameter2& data);
    static CString ReplaceChargeMaxCurrent(const Kolm_BatteryParameter2& data, CString text);

protected:
    // What the report works out once and its own sections share.
    struct DBH_ReportContext
    {
        OMS_kolm_struct_rev_type rev;
        CabinetType cabinetType;
        int family;
        int cabinetCount;
        int cabinetSubCount;
        int voltageListCount; // the count the system voltage list used; -1 when it was not written
    };
    void SaveTF_Compensation(const DBH_ReportContext& report, std::ostream& out);
    void SaveESB_DelayList(std::ostream& out);
    void SaveGPS_Data(const DBH_ReportContext& report, std::ostream& out);
    void SaveTF_HoldoverMode(std::ostream& out);
    void SaveKolm_Identity(std::ostream& out);
    void SaveMCBS_Configuration(std::ostream& out);
    void SaveNGS_Configuration(std::ostream& out);
    void SaveNewerFamilyPower(const DBH_ReportContext& report, std::ostream& out);
    // False when the power system or cabinet type has no list.
    bool SaveSystemVoltageList(DBH_ReportContext& report, std::ostream& out);
    void SaveBatteryBackupTimeTest(const DBH_ReportContext& report, std::ostream& out);
    void SaveBatteryTestParameters(std::ostream& out);
    void SaveNodeParameters(const DBH_ReportContext& report, std::ostream& out);
    void SaveCPRI_Characteristics(const CArray<CString, CString>& extraTexts, std::ostream& out);
    void SaveAntennaSupervision(std::ostream& out);
    void SaveALD_Data(std::ostream& out);
    // Expected and prepared units of a FuncType together; -1 after a failed list.
    int ExpectedAndPreparedCount(FuncType unit);
    // The mixed-cabinet flag of the alarm sections.
    bool MixedCabinets(CabinetType cabinetType);
    // The family the report's sections follow: an IDB below 3:0 is of the older series whatever its
    // cabinet text names.
    Kolm_Family ReportFamily(CabinetType cabinetType);

public:
    // ---- Accessors the station exports of units, hardware and cabinets need (idb_exports_units_*.cpp) ----

    // ---- Accessors the station exports of power, antennas and alarms need (idb_exports_power_*.cpp) ----
    // The "System Voltage" element as stored: one 16-bit value a cabinet, in millivolts, as many as its
    // entry count says (idb_exports_power_voltage.cpp).
    OMS_kolm_result_type GetSystemVoltageEntries(std::vector<WORD>& millivolts);

    // ---- Accessors the station exports of transmission, node and radio need (idb_exports_radio_*.cpp) ----

    // ---- What the element layer calls ----

    // Removes the trailing blanks of a text.
    bool CutSpace(char* data);
    // Up to four bytes as one big-endian number.
    DWORD DBH_CountElementChecksum(DWORD length, const BYTE* element);
    // Whether GetCabinetInfo_3_0 answers for the cabinet, asked without a report: an IDB without an
    // image, below 3:0, or whose configuration identity does not list the cabinet holds no cabinet
    // information. A state that reads nothing is still the accessor's to report.
    bool HoldsCabinetInfo_3_0(BYTE cabinet_no);

    // The IDB's structure revision as the element layer last bound or read it (the elements' own
    // gates); the object's gates ask the image itself (GetStructRev).
    OMS_kolm_struct_rev_type m_structRev = oms_kolm_struct_rev_unknown;

protected:
    // ---- The accessor convention (idb_accessor.cpp) ----
    // Every accessor: its state gate first, then its revision gate, its unit gate, then its fields read
    // or written in place, each conversion followed by the error-status test; 0 on success, 12 on
    // every failure, 10 for a refused text; most setters mark the IDB changed after the last byte.

    enum DBH_StateGate
    {
        dbh_gate_idle_or_reading, // most getters
        dbh_gate_idle,            // most setters
        dbh_gate_created_or_idle, // operations that replace the whole IDB
    };
    // Raises the gate's text (level 0) when the state does not pass it.
    bool StateGate(DBH_StateGate gate);
    // Whether the state passes the gate, told to no one.
    bool StateAdmits(DBH_StateGate gate) const;
    // GetStructRev() at least atLeast; text names the condition ("GetStructRev() >=
    // oms_kolm_struct_rev_13_0"). A failed GetStructRev fails the gate without a second report.
    bool RevisionGate(OMS_kolm_struct_rev_type atLeast, const char* text);
    // The unit marked expected or prepared.
    bool UnitGate(FuncType unit, BYTE instance, const char* text = DBH_UNIT_GATE_TEXT);
    // The mark of a unit of a listed kind with one letter, from the unit index and without a frame:
    // false where only the traced road can answer (an error pending, a state outside the gate, a
    // revision not read yet, a mark without its unit DB met before the unit).
    bool MarkOf(int kind, FuncType unit, BYTE instance, char exp_prep, bool& marked);
    // IsExpectedIsPrepared and UnitGate on the traced road, with their reports.
    DWORD ReportedMark(int kind, FuncType unit, BYTE instance, char exp_prep);
    bool ReportedUnitGate(FuncType unit, BYTE instance, const char* text);
    // Unsigned big-endian (1 to 4 bytes) and sign-and-magnitude (2 to 4 bytes) fields of an element,
    // offset counted from its Element ID byte. Bytes past the element's extent read as zero; a write
    // past it is refused and nothing is written.
    bool GetValue(const CDBH_IDB_Element* element, DWORD offset, WORD width, DWORD* value);
    // The four numbers of a position element into pos; false (pos untouched) when one cannot be read.
    bool ReadPosition(const CDBH_IDB_Element* position, OMS_kolm_position_type* pos);
    bool SetValue(CDBH_IDB_Element* element, DWORD offset, WORD width, DWORD value);
    bool GetSignedValue(const CDBH_IDB_Element* element, DWORD offset, WORD width, LONG* value);
    bool SetSignedValue(CDBH_IDB_Element* element, DWORD offset, WORD width, LONG value);
    // Fixed-width text: read terminated without its trailing blanks into text (room for width + 1);
    // written blank-padded after the character check (10 and "Not legal ascii format" when refused).
    bool GetText(const CDBH_IDB_Element* element, DWORD offset, WORD width, char* text);
    OMS_kolm_result_type SetText(CDBH_IDB_Element* element, DWORD offset, WORD width, const char* text);
    // The same by a field's named row of its element class.
    bool GetValue(const CDBH_IDB_Element* element, const DBH_FieldRow& field, DWORD* value);
    bool SetValue(CDBH_IDB_Element* element, const DBH_FieldRow& field, DWORD value);
    bool GetSignedValue(const CDBH_IDB_Element* element, const DBH_FieldRow& field, LONG* value);
    bool SetSignedValue(CDBH_IDB_Element* element, const DBH_FieldRow& field, LONG value);
    bool GetText(const CDBH_IDB_Element* element, const DBH_FieldRow& field, char* text);
    OMS_kolm_result_type SetText(CDBH_IDB_Element* element, const DBH_FieldRow& field, const char* text);
    // After the last byte of a setter that marks the IDB changed.
    void MarkChanged() { m_state.changed = 1; }
    static OMS_kolm_result_type Result(bool ok) { return ok ? oms_kolm_result_ok : oms_kolm_result_not_ok; }

public:
    static constexpr const char* DBH_UNIT_GATE_TEXT =
        "(IsExpected( unit, instance)) || (IsPrepared( unit, instance))";

private:
    // One entry of an alarm-port configuration element (both forms): false when a field cannot be read.
    bool ReadAlarmPortEntry(CDBH_IDB_Element* ports, DWORD entry, DWORD& funcType, DWORD& instance,
                            DWORD& portInstance, DWORD& portId);

    // The index of the units (idb_unit_index.cpp): made on first use, for the IDB as it stands at
    // the struct revision rev. Assembly, ClearIDB, the unit-DB setters and every written mark forget it.
    struct DBH_UnitIndex;
    const DBH_UnitIndex& UnitIndex(OMS_kolm_struct_rev_type rev);
    void ForgetUnitIndex();
    std::unique_ptr<DBH_UnitIndex> m_unitIndex;
    // The index that shows the unit marked expected or prepared (kind: its listed kind), without a
    // frame: null where the unit is marked neither way or only the traced road can answer (as MarkOf).
    const DBH_UnitIndex* MarkedInIndex(FuncType unit, BYTE instance, int* kind);
    // DBH_GetIx of a marked unit the index holds a unit DB for, answered without a report inside a
    // caller's frame with no error pending; false where only the traced road can answer.
    bool IndexedIx(FuncType unit, BYTE instance, int* kind, int* ix);
    // The array index of a unit of kind in index; false when the index holds no unit DB for it.
    static bool IxInIndex(const DBH_UnitIndex& index, int kind, FuncType unit, BYTE instance, int* ix);
    // ProductElementOf for a unit that MarkedInIndex has just shown marked in index (kind: its kind),
    // without asking for the index again.
    CDBH_IDB_Element* MarkedProductElement(const DBH_UnitIndex& index, int kind, FuncType unit, BYTE instance,
                                           int which, bool missingIsDamage);
    // The element of MarkedProductElement that the index answers for without a frame inside a caller's
    // frame; null where only the traced road can answer.
    CDBH_IDB_Element* IndexedProductElement(const DBH_UnitIndex& index, int kind, FuncType unit,
                                            BYTE instance, int which);
    // The traced road of ProductElementOf, which a unit the index does not answer for takes.
    CDBH_IDB_Element* TracedProductElement(FuncType unit, BYTE instance, int which, bool missingIsDamage);
    // UnitGate that also gives the index that shows the unit marked (null when the traced road
    // answered), and its kind.
    bool MarkedUnitGate(FuncType unit, BYTE instance, const char* text, const DBH_UnitIndex** marked,
                        int* kind);
    // The ways of a candidate main unit of the dependants' walk, read through MainUnitWays the first
    // time and kept with the index after; null when they cannot be read.
    struct DBH_MainWays;
    std::shared_ptr<const DBH_MainWays> KeptMainWays(const FuncId& unit, OMS_kolm_struct_rev_type rev);
    // The dependants' walk over the candidates and the ways just read for them, kept with the index at
    // rev where every way reads plainly.
    struct DBH_Dependants;
    void KeepDependants(const std::vector<FuncId>& candidates,
                        std::vector<std::shared_ptr<const DBH_MainWays>> ways, OMS_kolm_struct_rev_type rev);
    // The cabinet type of a cabinet as GetCabinetType last worked it out at rev (3:0 on), kept with the
    // index; null when none is kept or what it was read from has changed since.
    struct DBH_KeptCabinetType;
    const DBH_KeptCabinetType* KeptCabinetType(BYTE instance, OMS_kolm_struct_rev_type rev);
    // Keeps type, worked out from the type element of unit (ftNoUnit: none) and the cabinet entries, and
    // with readMainUnit the main unit's type element; nothing while an error is pending. Returns type.
    CabinetType KeepCabinetType(BYTE instance, OMS_kolm_struct_rev_type rev, FuncType unit, bool readMainUnit,
                                CabinetType type);
    // The station's cabinet name as GetCabinetRU_Name last read it, kept with the index; null when none
    // is kept, only the traced road may answer, or the type element it was read from has changed since.
    struct DBH_KeptCabinetName;
    const DBH_KeptCabinetName* KeptCabinetName();
    // Keeps name, read from instance 0 of unit (ftNoUnit: none); nothing while an error is pending.
    void KeepCabinetName(FuncType unit, const char* name);
    // The connected sub units of main unit number, read quietly the first time and kept with the index
    // after; null when the quiet reading refuses them.
    struct DBH_MainSubs;
    std::shared_ptr<const DBH_MainSubs> KeptMainSubs(const DBH_UnitIndex& index, WORD number,
                                                     OMS_kolm_struct_rev_type rev);

    // The unit DBs by kind, owned; reach them through GetUnitDBs, GetUnitDB and SetUnitDB.
    DBH_UnitDB_Array m_mfdb;
    DBH_UnitDB_Array m_sfdb;
    DBH_UnitDB_Array m_pfdb;
    DBH_UnitDB_Array m_cfdb;

    struct DBH_IDB_State
    {
        IDB_State idb_State = created;
        DWORD changed = 0;
        DWORD transferSize = 0;  // bytes to send, or the size the station announced
        DWORD transferCount = 0; // bytes sent or received so far
        DWORD idb_size = 0;
    };

    // The entry of unit n of a kind in the list the image order follows (the newest generation of the
    // struct revision); 0 when the list or the entry is missing.
    BYTE ImageListEntry(int kind, int number, OMS_kolm_struct_rev_type rev) const;
    // The entry the lookups read: low numbers from the base list, higher ones from the newer copies.
    BYTE LookupListEntry(int kind, int number, OMS_kolm_struct_rev_type rev) const;
    // VerifyRU_Items at a known struct revision (the assembly asks the DB id once, not once a unit).
    bool VerifyNextRU(const BYTE* position, BYTE* previousItemId, OMS_kolm_struct_rev_type rev);
    // The marked unit after number of a kind in image order; kind 0 and number 255 after the last.
    void NextMarkedRU(int kind, int number, OMS_kolm_struct_rev_type rev, int* nextKind,
                      WORD* nextNumber) const;
    // The highest unit number of a kind at a struct revision (31 or 63, 63, 320 or 350, 254, 254).
    static int LastUnitNumber(int kind, OMS_kolm_struct_rev_type rev);
    // Type element bytes of a unit DB: "Functype" and "Instance Data".
    static bool UnitIdentity(const CDBH_UnitDB_Block* block, BYTE* funcType, BYTE* instance);
    DBH_UnitDB_Array* UnitArray(int kind);

    // Takes over the IDB of other (an object just read from a file): its image is copied into a new
    // slot of this object and assembled here; other is cleared. False leaves this object created.
    bool TakeOver(CDBH_IDB_Obj& other);
    // Reads a file open for reading, which it takes over and closes, with the binary or the text reader:
    // on this object when it holds nothing, else on a fresh one that takes its place only when it
    // assembled.
    OMS_kolm_result_type ReadFile(FilehObj** file, const Kolm_ProgressCallback& progress, bool changed,
                                  bool binary);
    // The file readers on an object that holds nothing yet; each reads the open file from its start.
    OMS_kolm_result_type ReadBinary(FilehObj** file, const Kolm_ProgressCallback& progress);
    OMS_kolm_result_type ReadAscii(FilehObj** file, const Kolm_ProgressCallback& progress, bool changed);

    DBH_IDB_State m_state;
    // The zlib-compressed image of an install, or the segments of a compressed read; array new.
    BYTE* m_compressed_idb = nullptr;
    DWORD m_compressedLength = 0;
    BYTE* m_image = nullptr;
    CDBH_CDB_Obj* m_cdb = nullptr;
    LONG m_compareCounters[7] = {};
    DWORD m_expectedBFU = 0;
    // The compress mode an install was prepared with; packets are handed out of that source only.
    bool m_readCompressed = false;
    // The result a read from the station ends with once outside data has spoilt it (9: sizes past the
    // image or the announcement, an image that does not uncompress; 12: no image slot); 0 while sound.
    // Later segments are dropped.
    OMS_kolm_result_type m_writeFailure = oms_kolm_result_ok;
};

// Answered for an item id that names no unit of this IDB, beside ftNoUnit.
constexpr BYTE DBH_NO_UNIT_INSTANCE = 255;
