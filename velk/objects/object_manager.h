// CObjectManager: the owner of every station object of the main program and the one place where they
// are found. It makes the two facades and the fixed objects, builds the objects of an IDB's units
// into one object array per FuncType, handles the release of a link, and keeps the terminal and IDB
// objects current.
#pragma once

#include "base_object.h"

#include <typeinfo>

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

// The FuncType map: the object array of each FuncType's units, slot i the unit of instance i.
using ObjectArray = CArray<CRU_Obj*>;
using FuncTypeMap = CMap<FuncType, FuncType, ObjectArray*, ObjectArray*>;

class CObjectManager
{
public:
    static CObjectManager* Create(IDB_IsRemovedFunc idbIsRemoved, UpdateViewsFunc updateViews,
                                  DeleteToolbarButtonFunc deleteToolbarButton);
    static CObjectManager* Get() { return m_pMySelf; }
    static CApp* GetApp() { return m_pMySelf != nullptr ? m_pMySelf->m_pApp : nullptr; }
    ~CObjectManager();
    CObjectManager(const CObjectManager&) = delete;
    CObjectManager& operator=(const CObjectManager&) = delete;

    // ---- The facades' report functions ----
    static ProgressRptResponse ProgressReport(BYTE percent, CString& text);
    static void DisconnectedReport(int reason);
    static void MonitorReport(int kind, int instance, int monitorType, const CString& name,
                              const CString& value, int status);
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
    CIDB_Obj* GetIDB_Obj() const { return m_pIDB_Obj; }
    CKolm_Obj* GetKolmObj() const { return m_pKolmObj; }
    CDXU_FlashCardObj* GetFlashCardObj() const { return m_pFlashCardObj; }
    CMisc_OperationsObj* GetMiscOperationsObj() const { return m_pMiscOperationsObj; }
    CQuil_App* GetQuilApp() const { return m_pQuilApp; }

    // ---- The objects of an IDB ----
    // Frees the objects of the IDB, after the main frame has removed its views.
    void DeleteObjects();
    bool IsUpdatingMoObject() const { return m_bUpdatingMO; }
    const CArray<FuncType>& GetActiveList() const { return m_activeList; }
    const CArray<FuncType>& GetPassiveList() const { return m_passiveList; }
    const CArray<FuncType>& GetCableList() const { return m_cableList; }
    // The object array of a FuncType, null when it has none.
    ObjectArray* GetObjectArray(FuncType funcType) const;
    // The number of slots of a FuncType's array; the object of an instance, null for a gap.
    int GetNoOfRU(FuncType funcType) const;
    CRU_Obj* GetRU_Obj(FuncType funcType, int instance) const;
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
    // Stops the monitors of the station link (pass 0) or the second link (pass 1) of every object
    // in the started-monitor list.
    void StopAllMonitors(int pass);
    // The idle-mode and measurement reports of every TRX back on over the second link.
    void TurnOnSSQIU_AndMeasReport();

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

    UpdateViewsFunc m_pUpdateViewsFunc;
    DeleteToolbarButtonFunc m_pDeleteToolbarButtonFunc;
    CQuil_App* m_pQuilApp = nullptr;
    CApp* m_pApp = nullptr;
    IDB_IsRemovedFunc m_pIDB_IsRemovedFunc;
    FuncTypeMap* m_pFuncTypeMap = nullptr;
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
};

#include "object_lists.h"
