// CDBH_IDB_Obj: one station's IDB in memory. The image (the raw big-endian bytes that travel to and
// from the station and that a binary IDB file stores) lives in an image slot of the IDB storage; the
// element tree over it points into the image, so getters and setters work on the image in place.
//
// The object grows one file per group in this folder:
//   dbh_idb_obj.cpp        life cycle, states, the two flags, the struct revision
//   idb_accessor.cpp       the accessor convention every accessor follows (gates, fields, results)
//   idb_unit_lists.cpp     the expectation lists of the four generations
//   idb_assembly.cpp       the element tree built from an image, the unit DBs in image order
//   idb_transfer.cpp       the image cut into segments for the station and rebuilt from them
//   idb_binary_file.cpp    ".dbb" files, the choice of format, the disk-space check
//   idb_text_file.cpp      ".dbt" files
//   idb_unit_lookup.cpp    the kind of a function type and the unit lookups
//
// Everything runs on the user-interface thread; the state gates keep the exports that a progress
// callback lets in from seeing a half-built IDB.
#pragma once

#include "kolm/dbh/dbh_unitdb_block.h"
#include "kolm/protocol/kolm_protocol_types.h"

#include <functional>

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
    // (end of the unit accessors)

    // ---- Alarms and alarm ports; battery and power; cabinet parameters; climate; primary-node alarm
    //      clearing (idb_station_*.cpp) ----
    // (end of the alarm, power and climate accessors)

    // ---- Transmission and synchronisation; node, identity and configuration id; RI ports, shelves and
    //      hubs; unit parameters; antenna systems; ALDs; MCTR and the MF ring (idb_radio_*.cpp) ----
    // (end of the transmission and radio accessors)

    // ---- Comparison, data copy between IDBs, unit-state, battery and voltage copies (idb_copy_*.cpp) ----
    // (end of the comparison and copy accessors)

    // ---- What the element layer calls ----

    // The 12 characters of the unit's name (its type element's "RU Name"), terminated; name has room
    // for 13. False for a unit this IDB does not hold ("Illegal Functype").
    bool GetRU_Name(FuncType funcType, BYTE instance, char* name, int unused);
    // Removes the trailing blanks of a text.
    bool CutSpace(char* data);
    // Up to four bytes as one big-endian number.
    DWORD DBH_CountElementChecksum(DWORD length, const BYTE* element);
    // The 4 bytes of cabinet information of a cabinet (type first, then variant, climate and power
    // system), as the provider answers them; false when no provider is set or it has none.
    bool GetCabinetInfo_3_0(int cabinet, BYTE* info);

    // The IDB's structure revision as the element layer last bound or read it (the elements' own
    // gates); the object's gates ask the image itself (GetStructRev).
    OMS_kolm_struct_rev_type m_structRev = oms_kolm_struct_rev_unknown;
    // Where the cabinet information of struct revision 3:0 and later comes from (the station-level
    // configuration); empty until the owner of that data sets it.
    std::function<bool(int cabinet, BYTE* info)> m_cabinetInfo_3_0;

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
    // GetStructRev() at least atLeast; text names the condition ("GetStructRev() >=
    // oms_kolm_struct_rev_13_0"). A failed GetStructRev fails the gate without a second report.
    bool RevisionGate(OMS_kolm_struct_rev_type atLeast, const char* text);
    // The unit marked expected or prepared.
    bool UnitGate(FuncType unit, BYTE instance, const char* text = DBH_UNIT_GATE_TEXT);
    // Unsigned big-endian (1 to 4 bytes) and sign-and-magnitude (2 to 4 bytes) fields of an element,
    // offset counted from its Element ID byte. Bytes past the element's extent read as zero; a write
    // past it is refused and nothing is written.
    bool GetValue(const CDBH_IDB_Element* element, DWORD offset, WORD width, DWORD* value);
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
    // The file readers on an object that holds nothing yet.
    OMS_kolm_result_type ReadBinary(const char* path, const Kolm_ProgressCallback& progress);
    OMS_kolm_result_type ReadAscii(const char* path, const Kolm_ProgressCallback& progress, bool changed);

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

// FuncType answered for an item id that names no unit of this IDB.
constexpr FuncType DBH_NO_UNIT_FUNCTYPE = ftNoUnit;
constexpr BYTE DBH_NO_UNIT_INSTANCE = 255;
