// CObjectManager: the owner of every station object of the main program and the one place where they
// are found. It makes the two facades and the fixed objects, builds the objects of an IDB's units
// into one object array per FuncType, handles the release of a link, and keeps the terminal and IDB
// objects current.
//
// The four layers of velk/objects, each including only the layers above it:
// - core: the base object with its slots and operation tables (base_object, oper_table, object_call,
//   main_frame_if); it knows no concrete class and asks the manager what it needs of one.
// - registry: this manager and the unit-class table's row type (object_manager.h, unit_class_table.h,
//   monitor_table_pass.h); concrete classes stand here as declarations only.
// - families: the concrete classes (units/, station/, idb/, config/).
// - factory: the list templates and the table that make the families' objects (object_lists.h,
//   unit_class_table.cpp, object_build.cpp); included by the files that build objects only.
#pragma once

#include "base_object.h"

#include <typeinfo>
#include <vector>

struct ConnectedUnits;
struct Kolm_MCTR_ReMCPARelation;
class CRU_Obj;
class CRU_PassiveObj;
class CVelk_Obj;
class CIDB_Obj;
class CKolm_Obj;
class CDXU_FlashCardObj;
class CMisc_OperationsObj;
class CExternalAlarmsObj;
class CPCM_Obj;
class CESB_Obj;
class CConfigObj;
class CKolm_MicroObj;
class CAntennaSystemObj;
class CSOCF_Obj;
class CSOTRXC_Obj;
class CAOTX_Obj;
class CAORX_Obj;
class CAOTS_Obj;
class CAOTF_Obj;
class CAOIS_Obj;
class CAODP_Obj;
class CAOMCTR_Obj;
class CAOCON_Obj;
class CExternalNodeObj;
class CDXU_Obj;
class CTRU_Obj;
class CECU_Obj;
class CCDU_Obj;
class CPSU_Obj;
class CBFU_Obj;
class CCabinetObj;
class CFAN_Obj;
class CBatteryObj;
class CALNA_A_Obj;
class CALNA_B_Obj;
class CBDM_Obj;
class CAntennaObj;
class CDU_Obj;
class CFU_Obj;
class CCU_Obj;
class CCXU_Obj;
class CFCU_Obj;
class CTMA_CM_Obj;
class CCabinetSub_Obj;
class CSplitterObj;
class CSCU_Obj;
class CSAU_Obj;
class CPDU_Obj;
class CRUS_Obj;
class CREG_Obj;
class CSU_Obj;

// The main frame's functions (the frame removes its views; updates its views; deletes toolbar buttons).
using IDB_IsRemovedFunc = void (*)();
using UpdateViewsFunc = void (*)();
using DeleteToolbarButtonFunc = void (*)(CArray<UINT>& commandIds);
// The listener of every handled disconnect report, with its reason.
using ResetFunc = void (*)(int reason);

// A record of the started-monitor list: an object with running monitors.
struct MonitorObjStruct
{
    CBaseObject* object = nullptr;
};

// The FuncType map: the object array of each FuncType's units, slot i the unit of instance i. A build
// registers about a hundred FuncTypes and looks one up for every unit it wires: the unit FuncTypes
// (below 256) are slots of one table, the few others (the logical units) a short list, and neither
// allocates per entry; beside them, the order in which the FuncTypes were first registered.
using ObjectArray = CArray<CRU_Obj*>;
class FuncTypeMap
{
public:
    FuncTypeMap();
    // The FuncType's array; null when it has none.
    ObjectArray* Lookup(FuncType funcType) const;
    // Gives the FuncType the array and answers the one it had (null when it had none).
    ObjectArray* Replace(FuncType funcType, ObjectArray* list);
    // The FuncTypes in the order they were first registered.
    const std::vector<FuncType>& InOrder() const { return m_order; }
    // Forgets every entry (the arrays are the caller's to free); the storage stays.
    void Clear();

private:
    static constexpr int kSlots = 256;
    static bool InTable(FuncType funcType) { return funcType >= 0 && funcType < kSlots; }
    struct Entry
    {
        FuncType funcType;
        ObjectArray* list;
    };
    ObjectArray* m_slots[kSlots] = {};
    bool m_registered[kSlots] = {};
    std::vector<Entry> m_others;
    std::vector<FuncType> m_order;
};

// A TRXC hardware-allocation report as the station object stores it: the number of allocated TRXs
// and, for TRX i, its entry (255: not allocated).
struct TRXC_Allocation
{
    DWORD noOfAllocatedTRX = 0;
    DWORD trxAllocation[12] = {};
};

// One entry of the slot list that groups the TRX functions of one slot into one TRU object.
struct SlotEntry
{
    int slotIndex = 0;
    DWORD positionKey = 0; // cabinet * 65536 + shelf * 256 + slot (the instance for slot 255)
    BYTE expected = 0;
    CabinetType cabinetType = ctUnknown;
    CArray<BYTE> instances;
};
using SlotList = CArray<SlotEntry*>;

class CObjectManager
{
public:
    static CObjectManager* Create(IDB_IsRemovedFunc idbIsRemoved, UpdateViewsFunc updateViews,
                                  DeleteToolbarButtonFunc deleteToolbarButton);
    static CObjectManager* Get() { return m_pMySelf; }
    static CApp* GetApp() { return m_pMySelf != nullptr ? m_pMySelf->m_pApp : nullptr; }
    // The radio chains of the IDB object (CIDB_Obj::GetRadioChains), for those that hold no IDB
    // object of their own; srError, nothing raised, without a manager.
    static ServiceResult GetRadioChains(ConnectedUnits& units);
    ~CObjectManager();
    CObjectManager(const CObjectManager&) = delete;
    CObjectManager& operator=(const CObjectManager&) = delete;

    // ---- The facades' report functions ----
    static ProgressRptResponse ProgressReport(BYTE percent, CString& text);
    static void DisconnectedReport(int reason);
    static void MonitorReport(int kind, int instance, int monitorType, const CString& name,
                              const CString& value, int status);
    // The object a station report of kind 0 to 34 and the instance is for; null with the failure
    // reported ("m_pMySelf != NULL", "Illegal monObj", "pObj != NULL").
    static CBaseObject* ReportedObjectChecked(int kind, int instance, int monitorType);
    static void FaultMapReport(int kind, int instance, int monitorType, const CString& name,
                               CFaultMap* faultMap);
    static void Quil_MonitorReport(CBaseObject* object, void* handle, const CString& name,
                                   const CString& value);

    // ---- Terminal ----
    void SetCommunicationMode(bool overIP);
    void Update();
    int GetVelk_State();
    void GetVelk_StateFooterText(CString& text);
    // Stores the listener of the disconnect reports.
    void ResetStarted(ResetFunc reset) { m_pResetFunc = reset; }

    // ---- The fixed objects ----
    CVelk_Obj* GetVelkObj() const { return m_pVelkObj; }
    // Whether the station link and the second (Quil) link are up, as the terminal object tells; false
    // with the failure raised when there is no terminal object or a link's state cannot be read.
    bool GetLinksState(bool& stationUp, bool& secondUp);
    // The terminal object forgets the station's password (a disconnect that was asked to).
    void ForgetKolm_Password();
    CIDB_Obj* GetIDB_Obj() const { return m_pIDB_Obj; }
    CKolm_Obj* GetKolmObj() const { return m_pKolmObj; }
    CDXU_FlashCardObj* GetFlashCardObj() const { return m_pFlashCardObj; }
    CMisc_OperationsObj* GetMiscOperationsObj() const { return m_pMiscOperationsObj; }
    CQuil_App* GetQuilApp() const { return m_pQuilApp; }

    // ---- The objects of an IDB ----
    // Builds the objects of the units, cables, antennas and site items of the IDB in memory, and the
    // managed objects when connected. A step that fails ends it; what was made stays.
    void CreateObjects();
    // Frees the objects of the IDB, after the main frame has removed its views.
    void DeleteObjects();
    void DeleteMO_Objects();
    // Rebuilds the managed objects of the TRXs after a change of their hardware allocation.
    void UpdateMO_Objects(const TRXC_Allocation& allocation);
    // A new configuration object for the main cabinet's model; the old one stays when counting fails.
    void CreateConfigObject();
    void HandleNodeRoleDependantObjects(bool supportSystemController);
    // The RU type a main unit of unknown type (255) has in a cabinet type; 255 when it cannot tell.
    static int DerivedRU_Type(int cabinetType);
    // The slot index of TRX `instance` at `slot` of cabinet `cabinet` of type `cabinetType`, after
    // one of slot index `previous`.
    static int SlotIndex(int cabinetType, int slot, int instance, int cabinet, int previous);
    // Adds TRX functions to the slot list; the highest slot index computed (0 for none).
    int ArrangeSlotList(const CArray<FuncId, FuncId>& functions, SlotList& slots, BYTE expected);
    void ArrangeSlotListForUnknownCabinets(const CArray<FuncId, FuncId>& functions, SlotList& slots,
                                           BYTE expected);
    bool IsUpdatingMoObject() const { return m_bUpdatingMO; }
    const CArray<FuncType>& GetActiveList() const { return m_activeList; }
    const CArray<FuncType>& GetPassiveList() const { return m_passiveList; }
    const CArray<FuncType>& GetCableList() const { return m_cableList; }
    // The object array of a FuncType, null when it has none.
    ObjectArray* GetObjectArray(FuncType funcType) const;
    // The number of slots of a FuncType's array; the object of an instance, null for a gap.
    int GetNoOfRU(FuncType funcType) const;
    int GetNoOfTRUs() const;
    // The object of a FuncType's instance; some FuncTypes without objects of their own fall back to
    // the unit that carries them.
    CRU_Obj* GetRU_Obj(FuncType funcType, int instance);
    // Appends the existing objects: filter 0 all, 2 the prepared ones, 3 the expected ones.
    void GetRU_Objs(FuncType funcType, CArray<CBaseObject*>& out, int filter);

    // ---- Lookups: typed getters ----
    CDXU_Obj* GetDXU_Obj();
    CTRU_Obj* GetTRU_Obj(int n);
    CECU_Obj* GetECU_Obj(int n);
    CCDU_Obj* GetCDU_Obj(int n);
    CPSU_Obj* GetPSU_Obj(int n);
    CBFU_Obj* GetBFU_Obj(int n);
    CCabinetObj* GetCabinetObj(int n);
    CFAN_Obj* GetFAN_Obj(int n);
    CBatteryObj* GetBatteryObj(int n);
    CALNA_A_Obj* GetALNA_A_Obj(int n);
    CALNA_B_Obj* GetALNA_B_Obj(int n);
    CBDM_Obj* GetBDM_Obj(int n);
    CAntennaObj* GetAntennaObj(int n);
    CDU_Obj* GetDU_Obj(int n);
    CFU_Obj* GetFU_Obj(int n);
    CCU_Obj* GetCU_Obj(int n);
    CCXU_Obj* GetCXU_Obj(int n);
    CFCU_Obj* GetFCU_Obj(int n);
    CTMA_CM_Obj* GetTMA_CM_Obj(int n);
    CCabinetSub_Obj* GetCabinetSub_Obj(int n);
    CSplitterObj* GetSplitterObj(int n);
    CSCU_Obj* GetSCU_Obj(int n);
    CSAU_Obj* GetSAU_Obj(int n);
    CPDU_Obj* GetPDU_Obj(int n);
    CRUS_Obj* GetRUS_Obj(int n);
    CREG_Obj* GetREG_Obj(int n);
    CSU_Obj* GetSU_Obj(int n);

    // ---- Lookups: single objects and objects by index ----
    CVelk_Obj* GetVelk_Obj() const { return m_pVelkObj; }
    CKolm_Obj* GetKolm_Obj() const { return m_pKolmObj; }
    CMisc_OperationsObj* GetMisc_OperationsObject() const { return m_pMiscOperationsObj; }
    CDXU_FlashCardObj* GetDXU_FlashCardObj() const { return m_pFlashCardObj; }
    CPCM_Obj* GetPCM_Obj() const { return m_pPCM_Obj; }
    CESB_Obj* GetESB_Obj() const { return m_pESB_Obj; }
    CExternalAlarmsObj* GetExternalAlarmsObj() const { return m_pExternalAlarmsObj; }
    CSOCF_Obj* GetSOCF_Obj() const { return m_pSOCF_Obj; }
    CAOTF_Obj* GetAOTF_Obj() const { return m_pAOTF_Obj; }
    CAOIS_Obj* GetAOIS_Obj() const { return m_pAOIS_Obj; }
    CAOCON_Obj* GetAOCON_Obj() const { return m_pAOCON_Obj; }
    CArray<MonitorObjStruct*>* GetMonitorObjects() const { return m_pMonitorObjects; }
    // Made first when none exists.
    CConfigObj* GetConfigObj();
    CAntennaSystemObj* GetAntennaSystemObj(int n);
    CExternalNodeObj* GetExternalNodeObj(int n);
    CKolm_MicroObj* GetKolm_MicroObj(int n);
    CSOTRXC_Obj* GetSOTRXC_Obj(int n);
    CAOTX_Obj* GetAOTX_Obj(int n);
    CAORX_Obj* GetAORX_Obj(int n);
    CAODP_Obj* GetAODP_Obj(int n);
    CAOMCTR_Obj* GetAOMCTR_Obj(int n);
    CAOTS_Obj* GetAOTS_Obj(int trx, int timeslot);

    // ---- Lookups: collectors (append to `out`) and searches ----
    void GetAllObjects(CArray<CBaseObject*>& out, bool skipUnits);
    void GetAllMisc_Objects(CArray<CBaseObject*>& out, bool skipMicro);
    // Types 0 antenna systems, 1 station, 2 terminal, 3 alarm inlets, 4 transmission, 5 IDB, 6 micro
    // stations, 7 ESB, 8 flash card, 9 external nodes.
    void GetMiscObjs(int type, CArray<CBaseObject*>& out);
    CBaseObject* GetMiscObj(int type, int index);
    void GetAllSO_Objects(CArray<CBaseObject*>& out);
    void GetAllMOs_OnSO(CBaseObject* so, CArray<CBaseObject*>& out);
    // Whole object arrays, null entries included.
    void GetActiveRU_Objects(CArray<CBaseObject*>& out);
    void GetPassiveRU_Objects(CArray<CBaseObject*>& out);
    void GetCableObjects(CArray<CBaseObject*>& out);
    void GetFeederObjects(CArray<CBaseObject*>& out);
    // The objects with an operation of that footer text, each once.
    void GetObjects(int footerTextId, CArray<CBaseObject*>& out);
    CBaseObject* GetObject(const Velk_ObjectId& id);
    // The TRU (or, on stations whose radios are RUS, the RUS) whose functions hold the function.
    CTRU_Obj* GetContainingTRU_Obj(const FuncId& function);
    // The highest instance of a function list, 0 for an empty one.
    static int GetMaxInstNo(const CArray<FuncId, FuncId>& list);

    // Builds the object array of one FuncType with list builder 1 (T(instance)), 2 (T(FuncType,
    // instance)) or 3 (the generic passive unit "Dummy"), registers it and names the FuncType in the
    // list of its kind (0 active, 1 passive, 2 cables). Always true.
    template <class T, int Builder> bool CreateFuncType(FuncType funcType, int kind);
    template <class T> bool CreateObjectList1(ObjectArray*& list, FuncType funcType);
    template <class T> bool CreateObjectList2(ObjectArray*& list, FuncType funcType);
    bool CreateObjectList3(ObjectArray*& list, FuncType funcType);
    // Frees the elements in slot order (null slots only removed), then the array; the pointer
    // becomes null. Always true.
    template <class T> static bool DeleteObjectList(CArray<T*>*& list);

    // ---- Started monitors ----
    // Whether a listed object's second-link monitor carries the name; station monitors are not asked.
    bool IsMonitorStarted(CBaseObject* object, const CString& name);
    // Stops the monitors of the station link (pass 0) or the second link (pass 1) of every object
    // in the started-monitor list.
    void StopAllMonitors(int pass);
    // Records an object that started a monitor; drops its record when it has no monitor left.
    void AddStartedMonitor(CBaseObject* object);
    void MonitorStopped(CBaseObject* object);
    // The idle-mode and measurement reports of every TRX back on over the second link.
    void TurnOnSSQIU_AndMeasReport();
    // Whether a timeslot of the TRX (of any TRX) has its second-link measurement reports (idle-mode
    // reports) off; false without the TRX's managed object.
    bool IsAnyMeasurementReportDisabled(int trx);
    bool IsAnyMeasurementReportDisabled();
    bool IsAnySSQIU_Disabled(int trx);
    bool IsAnySSQIU_Disabled();

    // ---- The monitor object table ----
    // Tells the monitor object table which monitors the connected station offers for which object
    // and gives the objects their second-link status parameters. Outside state 5 the table keeps its
    // rows; without a main unit object the pass cannot start.
    void UpdateMonitorObjectTable();
    // The TMA current and voltage monitors of one ALNA unit: the numbers by its TMA port and TMA CM,
    // registered for the TRU the unit's way runs from.
    void AddTMA_Monitor(FuncType funcType, BYTE instance, int port, int cmInstance, int cmCount);
    // One second-link parameter for every expected object of the FuncType, named with its index; the
    // RU instance by the rule: -1 none, 0 or below the index, n above 0 1 for indexes above n, else 0.
    void AddRU_StatusParams(FuncType funcType, const char* monitorFormat, const char* shortFormat,
                            int funcTypeField, int instanceRule, const char* displayName);

private:
    CObjectManager(IDB_IsRemovedFunc idbIsRemoved, UpdateViewsFunc updateViews,
                   DeleteToolbarButtonFunc deleteToolbarButton);

    // Reads both unit lists of a FuncType and builds one object per unit with `make`: the
    // expected ones, then (unless `withPrepared` is false) the prepared ones.
    template <class Make>
    bool BuildObjectList(ObjectArray*& list, FuncType funcType, bool withPrepared, Make make);
    // Puts an object in its slot; one that a repeated instance pushes out is deleted.
    static void PlaceObject(ObjectArray& list, int instance, CRU_Obj* object, FuncType funcType,
                            bool expected);
    void RegisterFuncType(FuncType funcType, int kind, ObjectArray* list);

    // The creation steps of CreateObjects.
    bool ReadFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared);
    void CreateActiveRU_Objects(int cabinetType);
    void CreateECM_Objects();
    void CreatePassiveRU_Objects();
    void CreatePassiveRU_Cable_Objects();
    void AddAntennaObjects();
    void AddAntennaSystemObjects();
    void CreateTRU_Objects();
    void CreateTRU_ObjectsForUnknownCabinets();
    void AddWayUnits(CTRU_Obj& tru);
    void CreateRUS_Objects();
    void CreateREG_Objects();
    void CreateMO_Objects();
    void CreateTS_Objects();
    void CreateMicroObjects();
    void CreateLogicalRU_Objects();
    void CreateMiscObjects();
    // Stops an object's monitors on both links, drops its started-monitor records and deletes it.
    void RetireObject(CBaseObject* object);
    // Retires every managed object and empties their lists (a build that finds the last build's).
    void RetireManagedObjects();
    // The MCTR-to-RE relation when the IDB is above revision 176, else one of count 0.
    Kolm_MCTR_ReMCPARelation ReadMCTR_Relation(bool read);
    template <class T> T* Typed(FuncType funcType, int n) { return dynamic_cast<T*>(GetRU_Obj(funcType, n)); }

    UpdateViewsFunc m_pUpdateViewsFunc;
    DeleteToolbarButtonFunc m_pDeleteToolbarButtonFunc;
    CQuil_App* m_pQuilApp = nullptr;
    CApp* m_pApp = nullptr;
    IDB_IsRemovedFunc m_pIDB_IsRemovedFunc;
    // The map of the objects while they exist, else null. Its storage stays from build to build: a
    // build then allocates nothing for it.
    FuncTypeMap* m_pFuncTypeMap = nullptr;
    FuncTypeMap m_funcTypeMap;
    CArray<FuncType> m_activeList;
    CArray<FuncType> m_passiveList;
    CArray<FuncType> m_cableList;
    CKolm_Obj* m_pKolmObj = nullptr;
    CExternalAlarmsObj* m_pExternalAlarmsObj = nullptr;
    CPCM_Obj* m_pPCM_Obj = nullptr;
    CVelk_Obj* m_pVelkObj = nullptr;
    CIDB_Obj* m_pIDB_Obj = nullptr;
    CESB_Obj* m_pESB_Obj = nullptr;
    CDXU_FlashCardObj* m_pFlashCardObj = nullptr;
    CConfigObj* m_pConfigObj = nullptr;
    CArray<CKolm_MicroObj*>* m_pAllMicroKolm_Obj = nullptr;
    CArray<CAntennaSystemObj*>* m_pAntennaSystemObjs = nullptr;
    CMisc_OperationsObj* m_pMiscOperationsObj = nullptr;
    CSOCF_Obj* m_pSOCF_Obj = nullptr;
    CArray<CSOTRXC_Obj*>* m_pSOTRXC_Objs = nullptr;
    CArray<CAOTX_Obj*>* m_pAOTX_Objs = nullptr;
    CArray<CAORX_Obj*>* m_pAORX_Objs = nullptr;
    CArray<CArray<CAOTS_Obj*>*>* m_pAOTS_Objs = nullptr;
    CAOTF_Obj* m_pAOTF_Obj = nullptr;
    CAOIS_Obj* m_pAOIS_Obj = nullptr;
    CArray<CAODP_Obj*>* m_pAODP_Objs = nullptr;
    CArray<CAOMCTR_Obj*>* m_pAOMCTR_Objs = nullptr;
    CAOCON_Obj* m_pAOCON_Obj = nullptr;
    CArray<CExternalNodeObj*>* m_pExternalNodeObjs = nullptr;
    CArray<MonitorObjStruct*>* m_pMonitorObjects = nullptr;
    int m_bStopInProgress = 0;
    ResetFunc m_pResetFunc = nullptr;
    bool m_bUpdatingMO = false;

    static CObjectManager* m_pMySelf;

    friend class CMonitorTablePass;
};

template <class T> bool CObjectManager::DeleteObjectList(CArray<T*>*& list)
{
    if (list == nullptr)
        return true;
    while (list->GetSize() > 0)
    {
        delete list->GetAt(0);
        list->RemoveAt(0);
    }
    delete list;
    list = nullptr;
    return true;
}
