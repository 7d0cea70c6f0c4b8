// The object manager's life: the facades and the fixed objects, the reports of the facades, the
// release of a link, the terminal's texts, and freeing the objects of an IDB.
#include "object_manager.h"

#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/config/config_obj.h"
#include "idb/idb_obj.h"
#include "object_call.h"
#include "object_lists.h"
#include "station/managed_objects.h"
#include "station/station_objects.h"
#include "units/unit_classes.h"

#include "outside/configure/configure.h"

#include <algorithm>
#include <utility>

CObjectManager* CObjectManager::m_pMySelf = nullptr;

ServiceResult CObjectManager::GetRadioChains(ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetRadioChains()");
    CIDB_Obj* const idb = m_pMySelf != nullptr ? m_pMySelf->m_pIDB_Obj : nullptr;
    if (idb == nullptr)
        VELK_RETURN(srError);
    VELK_RETURN(idb->GetRadioChains(units));
}

CObjectManager* CObjectManager::Create(IDB_IsRemovedFunc idbIsRemoved, UpdateViewsFunc updateViews,
                                       DeleteToolbarButtonFunc deleteToolbarButton)
{
    VELK_TRACE_FUNCTION("CObjectManager::Create()");
    if (m_pMySelf == nullptr)
    {
        new CObjectManager(idbIsRemoved, updateViews, deleteToolbarButton);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(m_pMySelf);
    }
    // A manager whose construction stopped early has no terminal or IDB object to refresh.
    if (m_pMySelf->m_pVelkObj != nullptr)
    {
        m_pMySelf->m_pVelkObj->Update();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(m_pMySelf);
    }
    if (m_pMySelf->m_pIDB_Obj != nullptr)
    {
        m_pMySelf->m_pIDB_Obj->Update();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(m_pMySelf);
    }
    VELK_RETURN(m_pMySelf);
}

CObjectManager::CObjectManager(IDB_IsRemovedFunc idbIsRemoved, UpdateViewsFunc updateViews,
                               DeleteToolbarButtonFunc deleteToolbarButton)
    : m_pUpdateViewsFunc(updateViews), m_pDeleteToolbarButtonFunc(deleteToolbarButton),
      m_pIDB_IsRemovedFunc(idbIsRemoved)
{
    VELK_TRACE_FUNCTION("CObjectManager::CObjectManager()");
    m_pMySelf = this;
    m_pMonitorObjects = new CArray<MonitorObjStruct*>();
    // The facade asks the cabinet model's object to translate sub-types.
    SetCabinetSubTypeConfigFactory(&MakeCabinetSubTypeConfig);
    const int terminalType = CheckVelk_Type();
    m_pApp = CApp::Create(&CObjectManager::ProgressReport, &CObjectManager::DisconnectedReport,
                          &CObjectManager::MonitorReport, &CObjectManager::FaultMapReport);
    if (m_pApp == nullptr || !facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    m_pQuilApp = CQuil_App::Create(&CObjectManager::ProgressReport, &CObjectManager::DisconnectedReport,
                                   &CObjectManager::Quil_MonitorReport);
    if (m_pQuilApp == nullptr || !facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    SetCommunicationMode(terminalType == 2);
    m_pMiscOperationsObj = new CMisc_OperationsObj();
    m_pVelkObj = new CVelk_Obj();
    m_pIDB_Obj = new CIDB_Obj();
    m_pKolmObj = new CKolm_Obj();
    m_pFlashCardObj = new CDXU_FlashCardObj();
    VELK_RETURN();
}

CObjectManager::~CObjectManager()
{
    VELK_TRACE_FUNCTION("CObjectManager::~CObjectManager()");
    delete m_pMiscOperationsObj;
    delete m_pVelkObj;
    delete m_pIDB_Obj;
    delete m_pKolmObj;
    delete m_pFlashCardObj;
    delete m_pConfigObj;
    m_pConfigObj = nullptr;
    m_pMiscOperationsObj = nullptr;
    m_pVelkObj = nullptr;
    m_pIDB_Obj = nullptr;
    m_pKolmObj = nullptr;
    m_pFlashCardObj = nullptr;
    DeleteObjects();
    delete m_pApp;
    m_pApp = nullptr;
    delete m_pQuilApp;
    m_pQuilApp = nullptr;
    // Every class's table, the root's among them, through the one registry.
    COperationTable::DeleteAllRegistered();
    // Last: the objects' destructors report their stopped monitors to this list.
    DeleteObjectList(m_pMonitorObjects);
    m_pUpdateViewsFunc = nullptr;
    m_pDeleteToolbarButtonFunc = nullptr;
    m_pIDB_IsRemovedFunc = nullptr;
    m_pResetFunc = nullptr;
    m_pMySelf = nullptr;
    VELK_RETURN();
}

// ---- The facades' reports ----

ProgressRptResponse CObjectManager::ProgressReport(BYTE percent, CString& text)
{
    return CBaseObject::ProgressReport(percent, text) == 1 ? prrCancel : prrGoOn;
}

void CObjectManager::DisconnectedReport(int reason)
{
    VELK_TRACE_FUNCTION("CObjectManager::DisconnectedReport()");
    if (!VELK_ENSURE(m_pMySelf != NULL))
        VELK_ERROR_RETURN();
    CObjectManager& self = *m_pMySelf;
    if (self.m_pIDB_Obj == nullptr || !self.m_pIDB_Obj->ReadingOrInstalling())
    {
        CBaseObject::DisconnectedReport(reason);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    self.StopAllMonitors(0);
    if (self.m_pVelkObj != nullptr)
    {
        self.m_pVelkObj->Disconnect(false, 0, true);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    self.StopAllMonitors(1);
    const bool secondUp = self.m_pVelkObj != nullptr && self.m_pVelkObj->IsConnected(true);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (secondUp)
    {
        self.m_pVelkObj->Disconnect(true, 0, true);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    const int state = self.GetVelk_State();
    switch (state)
    {
    case oms_kolm_velk_state_init:
        self.DeleteObjects();
        break;
    case oms_kolm_velk_state_local:
        break;
    case oms_kolm_velk_state_connected_no_IDB:
    case oms_kolm_velk_state_connected_local_IDB:
    case oms_kolm_velk_state_connected:
        VELK_TRACE_MSG(BuildString("Unexpected Velk State: %d", state));
        break;
    default:
        VELK_RAISE("Illegal Velk State !");
        VELK_ERROR_RETURN();
    }
    self.Update();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (self.m_pUpdateViewsFunc != nullptr)
        self.m_pUpdateViewsFunc();
    if (self.m_pResetFunc != nullptr)
        self.m_pResetFunc(reason);
    VELK_RETURN();
}

void CObjectManager::Quil_MonitorReport(CBaseObject* object, void* handle, const CString& name,
                                        const CString& value)
{
    VELK_TRACE_FUNCTION("CObjectManager::Quil_MonitorReport()");
    if (!VELK_CHECK(m_pMySelf != NULL))
        VELK_ERROR_RETURN();
    // A late report may name an object that a rebuild deleted. An object with a second-link monitor
    // is in the started-monitor list, and a deleted one has left it: only a listed object gets it.
    const CArray<MonitorObjStruct*>* const listed = m_pMySelf->m_pMonitorObjects;
    for (INT_PTR i = 0; object != nullptr && listed != nullptr && i < listed->GetSize(); ++i)
        if ((*listed)[i]->object == object)
        {
            object->Quil_MonitorReport(handle, name, value);
            VELK_RETURN();
        }
    VELK_TRACE_MSG("Second-link report for an object that no longer exists: dropped");
    VELK_RETURN();
}

// ---- Terminal ----

void CObjectManager::SetCommunicationMode(bool overIP)
{
    VELK_TRACE_FUNCTION("CObjectManager::SetCommunicationMode()");
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->SetCommunicationMode(overIP ? 1 : 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    m_pQuilApp->SetCommunicationMode(overIP ? 1 : 0);
    VELK_RETURN();
}

void CObjectManager::Update()
{
    VELK_TRACE_FUNCTION("CObjectManager::Update()");
    if (m_pVelkObj != nullptr)
    {
        m_pVelkObj->Update();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    if (m_pIDB_Obj != nullptr)
    {
        m_pIDB_Obj->Update();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    // A link up again: its next drop is told.
    const bool linkUp =
        m_pVelkObj != nullptr && (m_pVelkObj->IsConnected(false) || m_pVelkObj->IsConnected(true));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (linkUp)
        CBaseObject::ForgetToldDrop();
    const int state = GetVelk_State();
    if (state == oms_kolm_velk_state_init || state == oms_kolm_velk_state_local)
    {
        // Without a link the units' CDU power supervision is on again.
        for (int n = 0; n < GetNoOfRU(ftFU); ++n)
            if (auto* const fu = dynamic_cast<CFU_Obj*>(GetRU_Obj(ftFU, n));
                fu != nullptr && fu->IsExpected())
                fu->ResetCDU_PowerSupervision();
        for (int n = 0; n < GetNoOfRU(ftCDU); ++n)
            if (auto* const cdu = dynamic_cast<CCDU_Obj*>(GetRU_Obj(ftCDU, n));
                cdu != nullptr && cdu->IsExpected())
                cdu->ResetCDU_PowerSupervision();
    }
    UpdateMonitorObjectTable();
    VELK_RETURN();
}

bool CObjectManager::GetLinksState(bool& stationUp, bool& secondUp)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetLinksState()");
    if (!VELK_CHECK(m_pVelkObj != NULL))
        VELK_ERROR_RETURN(false);
    stationUp = m_pVelkObj->IsConnected(false);
    secondUp = m_pVelkObj->IsConnected(true);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

void CObjectManager::ForgetKolm_Password()
{
    if (m_pVelkObj != nullptr)
        m_pVelkObj->SetKolm_Password("");
}

int CObjectManager::GetVelk_State()
{
    VELK_TRACE_FUNCTION("CObjectManager::GetVelk_State()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    const int state = m_pApp->GetVelk_State();
    VELK_RETURN(state);
}

void CObjectManager::GetVelk_StateFooterText(CString& text)
{
    VELK_TRACE_FUNCTION("CObjectManager::GetVelk_StateFooterText()");
    static const char* const kTexts[] = {
        "Undefined", "Init", "Local IDB", "Connected (No IDB)", "Connected (Local IDB)", "Connected"};
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (state < 0 || state > 5)
    {
        VELK_RAISE("Undefined Velk State");
        VELK_ERROR_RETURN();
    }
    text = kTexts[state];
    VELK_RETURN();
}

// ---- The FuncType map ----

FuncTypeMap::FuncTypeMap()
{
    // Made with the manager; the largest build registers over a hundred FuncTypes.
    m_others.reserve(32);
    m_order.reserve(192);
}

ObjectArray* FuncTypeMap::Lookup(FuncType funcType) const
{
    if (InTable(funcType))
        return m_slots[funcType];
    for (const Entry& entry : m_others)
        if (entry.funcType == funcType)
            return entry.list;
    return nullptr;
}

ObjectArray* FuncTypeMap::Replace(FuncType funcType, ObjectArray* list)
{
    if (InTable(funcType))
    {
        if (!m_registered[funcType])
        {
            m_registered[funcType] = true;
            m_order.push_back(funcType);
        }
        return std::exchange(m_slots[funcType], list);
    }
    for (Entry& entry : m_others)
        if (entry.funcType == funcType)
            return std::exchange(entry.list, list);
    m_others.push_back(Entry{funcType, list});
    m_order.push_back(funcType);
    return nullptr;
}

void FuncTypeMap::Clear()
{
    for (const FuncType funcType : m_order)
        if (InTable(funcType))
        {
            m_slots[funcType] = nullptr;
            m_registered[funcType] = false;
        }
    m_others.clear();
    m_order.clear();
}

// ---- The objects of an IDB ----

int CObjectManager::GetMaxInstNo(const CArray<FuncId, FuncId>& list)
{
    int highest = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        highest = std::max(highest, static_cast<int>(list[i].instance));
    return highest;
}

bool CObjectManager::CreateObjectList3(ObjectArray*& list, FuncType funcType)
{
    return BuildObjectList(list, funcType, true,
                           [funcType](int instance) -> CRU_Obj*
                           { return new CRU_PassiveObj("Dummy", instance, funcType, -1, votNone); });
}

void CObjectManager::PlaceObject(ObjectArray& list, int instance, CRU_Obj* object, FuncType funcType,
                                 bool expected)
{
    // The IDB names each unit once; should it name one twice, the object built last keeps the slot and
    // the one it pushes out goes.
    delete list.GetAt(instance);
    list.SetAt(instance, object);
    object->SetExpected(expected);
    object->AddFuncId(funcType, static_cast<unsigned char>(instance));
}

void CObjectManager::RegisterFuncType(FuncType funcType, int kind, ObjectArray* list)
{
    // The creation pass makes the map first; a FuncType built on its own finds one too.
    if (m_pFuncTypeMap == nullptr)
        m_pFuncTypeMap = &m_funcTypeMap;
    // Built twice in one pass: the earlier array goes rather than being lost.
    ObjectArray* earlier = m_pFuncTypeMap->Replace(funcType, list);
    if (earlier != list)
        DeleteObjectList(earlier);
    if (kind == 0)
        m_activeList.Add(funcType);
    else if (kind == 1)
        m_passiveList.Add(funcType);
    else if (kind == 2)
        m_cableList.Add(funcType);
}

// ---- Started monitors ----

void CObjectManager::StopAllMonitors(int pass)
{
    VELK_TRACE_FUNCTION("CObjectManager::StopAllMonitors()");
    m_bStopInProgress = 1;
    const bool secondLink = pass == 1;
    // The second link's client stops its monitors in one call. The station link's pass leaves the
    // client alone: monitors that objects hold on the second link stay, and the second-link parts of
    // status views are stopped by their handles as the views go.
    if (secondLink && m_pQuilApp != nullptr)
    {
        (void)m_pQuilApp->StopAllMonitors();
        if (!facade::NoErrorPending())
        {
            m_bStopInProgress = 0;
            VELK_FAILURE_RETURN();
        }
    }
    // A stop may pump messages; the list is walked by index and read again each time, since no
    // record is added or removed while the pass runs.
    for (INT_PTR i = 0; m_pMonitorObjects != nullptr && i < m_pMonitorObjects->GetSize(); ++i)
        if (CBaseObject* const object = (*m_pMonitorObjects)[i]->object)
            object->StopAllMonitors(secondLink, secondLink, false);
    for (INT_PTR i = 0; m_pMonitorObjects != nullptr && i < m_pMonitorObjects->GetSize();)
    {
        CBaseObject* const object = (*m_pMonitorObjects)[i]->object;
        if (object == nullptr || !object->IsAnyMonitorStarted())
        {
            delete (*m_pMonitorObjects)[i];
            m_pMonitorObjects->RemoveAt(i);
        }
        else
            ++i;
    }
    m_bStopInProgress = 0;
    VELK_RETURN();
}

namespace
{

// Whether any state the TRX's controller object gives is 1 (off).
bool AnyTimeslotOff(CSOTRXC_Obj* trxc, void (CSOTRXC_Obj::*states)(CArray<int>&))
{
    if (trxc == nullptr)
        return false;
    CArray<int> found;
    (trxc->*states)(found);
    if (!facade::NoErrorPending())
        return false;
    for (INT_PTR i = 0; i < found.GetSize(); ++i)
        if (found[i] == 1)
            return true;
    return false;
}

} // namespace

bool CObjectManager::IsAnyMeasurementReportDisabled(int trx)
{
    return AnyTimeslotOff(GetSOTRXC_Obj(trx), &CSOTRXC_Obj::GetMeasReportStatus);
}

bool CObjectManager::IsAnySSQIU_Disabled(int trx)
{
    return AnyTimeslotOff(GetSOTRXC_Obj(trx), &CSOTRXC_Obj::GetSSQIU_Status);
}

bool CObjectManager::IsAnyMeasurementReportDisabled()
{
    if (m_pSOTRXC_Objs == nullptr)
        return false;
    // Every TRX is asked, also after one answered true.
    bool any = false;
    for (INT_PTR trx = 0, count = m_pSOTRXC_Objs->GetSize(); trx < count; ++trx)
        any = IsAnyMeasurementReportDisabled(int(trx)) || any;
    return any;
}

bool CObjectManager::IsAnySSQIU_Disabled()
{
    if (m_pSOTRXC_Objs == nullptr)
        return false;
    bool any = false;
    for (INT_PTR trx = 0, count = m_pSOTRXC_Objs->GetSize(); trx < count; ++trx)
        any = IsAnySSQIU_Disabled(int(trx)) || any;
    return any;
}

void CObjectManager::TurnOnSSQIU_AndMeasReport()
{
    VELK_TRACE_FUNCTION("CObjectManager::TurnOnSSQIU_AndMeasReport()");
    if (m_pSOTRXC_Objs == nullptr)
        VELK_RETURN();
    // The list is read again each time: a report inside a switch-on may change it.
    for (INT_PTR trx = 0; m_pSOTRXC_Objs != nullptr && trx < m_pSOTRXC_Objs->GetSize(); ++trx)
    {
        CSOTRXC_Obj* const trxc = m_pSOTRXC_Objs->GetAt(trx);
        if (trxc == nullptr)
            continue;
        if (IsAnyMeasurementReportDisabled(int(trx)))
            trxc->TurnOnAllMeasReport();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (IsAnySSQIU_Disabled(int(trx)))
            trxc->TurnOnAllSSQIU();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}
