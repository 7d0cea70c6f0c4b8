// CRU_Obj: the base of every replaceable unit (units, cables, antennas): the station functions the
// unit stands for, its physical position read and written through the facade, a frequency that the
// units of its radio path set, its fault monitors for the faulty-unit check, its information texts
// and the post-mortem and RE additional logs of a radio unit.
#pragma once

#include "velk/objects/base_object.h"

#include <initializer_list>

class CRU_Obj : public TOperTable<CRU_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CRU_Obj";
    // The FuncType is not kept: the object manager adds the unit's functions after making it.
    CRU_Obj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
            Velk_ObjectType velkObjectType);

    // ---- Overridden slots ----
    // The type, product and serial numbers, revision, comment, the two dates and the position.
    void GetMacroInfo(CMapStringToString& info) override; // 14

    // ---- The unit's own slots ----
    virtual void GetPositionInfo(CString& info);                              // 31
    virtual void GetMacroPositionInfo(CMapStringToString& info);              // 32
    virtual CString GetFaultMonitorHeader(const FaultMonitorStruct& monitor); // 33
    virtual void GetInventoryInfo(CString& info);                             // 34
    virtual void GetProductNo(CString& productNo);                            // 35
    virtual void GetFaltyRUString(CString& text);                             // 36
    virtual ServiceResult GetPostMortemLog(int instance, CString& log, FuncType funcType,
                                           ProgressRptFunc progress); // 37
    virtual ServiceResult GetREAdditionalLog(int instance, CString& log, FuncType funcType,
                                             ProgressRptFunc progress); // 38

    // ---- Functions ----
    // No check for duplicates.
    void AddFuncId(FuncType funcType, unsigned char instance);
    // 163: the whole list in place of `list`; any other FuncType: its functions appended.
    void GetFuncIdList(CArray<FuncId, FuncId>& list, FuncType funcType);
    // The FuncType of the first function; -1, with the check raised, when the unit has none.
    FuncType GetFuncType();
    // The first function; false, with "m_funcIdList.GetSize() > 0" raised and left pending for the
    // caller's error exit, when the unit has none.
    bool FirstFuncId(FuncId& first);
    int GetFrequency() const { return m_frequency; }
    void SetFrequency(int frequency) { m_frequency = frequency; }

    // ---- Position of the first function (0 when the unit has none or the read fails) ----
    int GetCabinetNo();
    int GetSlot();
    // Shelves 1, 21 and 31 of the cabinets whose shelves are numbered from 21 read 21, 41 and 51.
    int GetShelf();
    // '-' when the rack position is undefined, else its letter.
    char GetRack();
    // Of any function, through the facade: -1 when there is none yet or the read fails.
    static int GetCabinetNo(FuncType funcType, int instance);
    static int GetSlotNo(FuncType funcType, int instance);
    // Written to every function of the unit once the cabinet is known: 10 for a cabinet the IDB lacks.
    ServiceResult SetPosition(Position position);
    // 0 for cabinet 255 or a cabinet of the IDB, else 10.
    ServiceResult CheckPhysicalPosition(const Position& position);

    // ---- Fault monitors: appended to `monitors` ----
    void GetRU_FaultMonitors(CArray<FaultMonitorStruct>& monitors);
    // The monitors of the unit's logical functions ("Fault Status for ...").
    void GetLogicalRU_FaultMonitors(CArray<FaultMonitorStruct>& monitors);

protected:
    // The position of the first function; false, with the check or the read's error raised, when
    // there is none.
    bool ReadFirstPosition(Position& position);
    // The shelf as the cabinet numbers it (see GetShelf); false when the controller revision cannot
    // be read.
    bool RemappedShelf(BYTE shelf, CabinetType cabinetType, int& remapped);
    // The "Production Date"/"Service Date" texts of the first function: a date in the user's short
    // form, "Undefined" for "000000".
    void ReadProduction(CString& production, CString& service);
    void CollectFaultMonitors(CArray<FaultMonitorStruct>& monitors, bool logical);
    // The "HW Info:" lines of the inventory texts (the type line only when given), then the two date
    // lines; false, the text as far as built, when the dates cannot be read.
    bool AppendHW_Lines(CString& info, const CString* type, const CString& productNo, const CString& serialNo,
                        const CString& revision, const CString& comment);
    // The trace line of a read or write that the facade refused.
    static void TraceUnexpected(ServiceResult result);
    static bool IsOneOf(int value, std::initializer_list<int> values);
    // Whether the unit holds a function of the FuncType.
    bool HoldsFuncType(FuncType funcType) const;
    // Whether the connected station reports the capability; false with the error left pending when
    // the station object cannot tell.
    static bool StationHas(int capability);

    CArray<FuncId, FuncId> m_funcIdList;
    int m_frequency = -1;
};
