#include "idb_obj.h"

#include "kolm/kolm_exports_units.h"
#include "velk/facade/app.h"
#include "velk/facade/read_hold.h"
#include "velk/objects/config/config_obj.h"

#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "general/general_log.h"

CIDB_Obj* CIDB_Obj::m_pMySelf = nullptr;
CString CIDB_Obj::m_fieldTechPath;
bool CIDB_Obj::m_bLongCallRunning = false;
ProgressDialogResponseFunc CIDB_Obj::m_pDialogResponse = nullptr;

namespace
{

bool HoldsIdb(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// The placements whose entries the object offers.
bool Offered(const OperStruct& entry)
{
    const UINT placement = entry.expectedMask;
    return placement == 1 || placement == 2 || placement == 4 || placement == 5;
}

} // namespace

// The progress slot held by one long transaction, and given back on every exit. A second
// transaction while one runs gets no hold: the slot and the running transaction stay as they are.
class CLongCall
{
public:
    CLongCall(ObjectProgressFunc progress, const char* name)
    {
        if (CIDB_Obj::LongCallRunning())
        {
            const CString line = CString("Refused: ") + name + " while another IDB transaction runs";
            WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, line.GetString());
            return;
        }
        m_held = true;
        CIDB_Obj::m_bLongCallRunning = true;
        CBaseObject::SetProgressFunc(progress);
    }
    ~CLongCall() { Release(); }
    CLongCall(const CLongCall&) = delete;
    CLongCall& operator=(const CLongCall&) = delete;

    bool Held() const { return m_held; }
    void Release()
    {
        if (!m_held)
            return;
        CBaseObject::SetProgressFunc(nullptr);
        CIDB_Obj::m_bLongCallRunning = false;
        m_held = false;
    }

private:
    bool m_held = false;
};

namespace
{

// Reading-or-installing from here to the end of the scope.
class CReadingOrInstalling
{
public:
    explicit CReadingOrInstalling(CIDB_Obj& idb) : m_idb(idb) { m_idb.SetReadingOrInstalling(true); }
    ~CReadingOrInstalling() { m_idb.SetReadingOrInstalling(false); }
    CReadingOrInstalling(const CReadingOrInstalling&) = delete;
    CReadingOrInstalling& operator=(const CReadingOrInstalling&) = delete;

private:
    CIDB_Obj& m_idb;
};

} // namespace

CIDB_Obj::CIDB_Obj() : TOperTable("IDB", -1, -1, votNone), m_pObjectManager(CObjectManager::Get())
{
    m_fieldTechPath = GetRegString("File", "Field Tech Directory", CString(), 1);
    m_pMySelf = this;
}

CIDB_Obj::~CIDB_Obj()
{
    m_pObjectManager = nullptr;
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
}

// ---- The operation table ----

void CIDB_Obj::AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask)
{
    OperTable().Add({nameID, footerID, fn, enabledMask, 2, 0, 0});
}

void CIDB_Obj::AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, UINT placement,
                           BOOL hidden)
{
    OperTable().Add({nameID, footerID, fn, enabledMask, placement, hidden ? 0 : 4, 0});
}

void CIDB_Obj::AddPopupFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, int popupType)
{
    OperTable().Add({nameID, footerID, fn, enabledMask, 2, oitPopupEntry, popupType});
}

void CIDB_Obj::AddPopupHeader(UINT nameID, UINT footerID, int popupType, UINT placement)
{
    OperTable().Add({nameID, footerID, nullptr, 255, placement, oitPopupHeader, popupType});
}

void CIDB_Obj::DeletePopupFunc(UINT nameID, UINT footerID, OperFunc fn, int popupType)
{
    // The table removes by three keys; entries of other popups with the same three keys are put back
    // in their places.
    COperationTable& table = OperTable();
    CArray<OperStruct> kept;
    for (int i = 0; i < table.OwnCount(); ++i)
        kept.Add(table.Own(i));
    table.DeleteAllOper();
    for (INT_PTR i = 0; i < kept.GetSize(); ++i)
    {
        const OperStruct& entry = kept[i];
        if (entry.nameID == nameID && entry.footerID == footerID && entry.fn == fn &&
            entry.popupType == popupType)
            continue;
        table.Add(entry);
    }
}

const OperStruct& CIDB_Obj::OfferedEntry(int i)
{
    COperationTable& table = OperTable();
    int seen = 0;
    for (int k = 0; k < table.OwnCount(); ++k)
    {
        const OperStruct& entry = table.Own(k);
        if (!Offered(entry))
            continue;
        if (seen == i)
            return entry;
        ++seen;
    }
    throw std::invalid_argument("no operation " + std::to_string(i) + " offered by the IDB object");
}

int CIDB_Obj::GetNoOfOperations()
{
    COperationTable& table = OperTable();
    int offered = 0;
    for (int k = 0; k < table.OwnCount(); ++k)
        if (Offered(table.Own(k)))
            ++offered;
    return offered;
}

UINT CIDB_Obj::GetOperationNameID(int i)
{
    return OfferedEntry(i).nameID;
}

OperFunc CIDB_Obj::GetOperationID(int i)
{
    const OperStruct& entry = OfferedEntry(i);
    return IsOperationEnabled(i) ? entry.fn : nullptr;
}

UINT CIDB_Obj::GetOperationFooterText(int i)
{
    return OfferedEntry(i).footerID;
}

int CIDB_Obj::GetItemType(int i)
{
    return OfferedEntry(i).itemType;
}

int CIDB_Obj::GetPopupType(int i)
{
    return OfferedEntry(i).popupType;
}

bool CIDB_Obj::IsOperationEnabled(int i)
{
    const UINT enabledMask = OfferedEntry(i).enabledMask;
    return (GetCurrentState() & enabledMask) != 0;
}

void CIDB_Obj::Operate(int i)
{
    if (const OperFunc fn = OfferedEntry(i).fn)
        fn(this);
}

// ---- The long transactions ----

bool CIDB_Obj::LongCallRunning()
{
    return m_bLongCallRunning || CBaseObject::GetProgressFunc() != nullptr;
}

void CIDB_Obj::RebuildObjects(bool postCreate)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::RebuildObjects()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    m_pObjectManager->DeleteObjects();
    if (HoldsIdb(GetVelk_State()))
    {
        if (postCreate)
            PostCreateIDB(true, nullptr, 0);
        m_pObjectManager->CreateObjects();
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

ServiceResult CIDB_Obj::Read(ObjectProgressFunc progress)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Read()");
    CLongCall call(progress, "Read");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srError);
    CReadingOrInstalling running(*this);
    const int state = GetVelk_State();
    ServiceResult result = srDisconnected;
    if (state == oms_kolm_velk_state_connected_no_IDB || state == oms_kolm_velk_state_connected_local_IDB ||
        state == oms_kolm_velk_state_connected)
        result = m_pApp->ReadIDB();
    const bool sound = facade::NoErrorPending();
    call.Release();
    m_fileName.Empty();
    if (!sound)
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
        m_bFieldTechDirValid = false;
    if (result == srOK || result == srCancel)
        RebuildObjects(true);
    SetReadingOrInstalling(false);
    SetRxMapInfo();
    SetRadioConfigType();
    LoadTrxMapping();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CIDB_Obj::Open(ObjectProgressFunc progress, const CString& path, unsigned long copyMask,
                             bool fieldTech, bool existingIdb, const ConfigParams* params)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Open()");
    CLongCall call(progress, "Open");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srError);
    CString name = path;
    const ServiceResult result = m_pApp->OpenIDB(name, copyMask, !existingIdb);
    const bool sound = facade::NoErrorPending();
    call.Release();
    if (result != srOK || !sound)
    {
        // kolm drops the IDB it held when an open fails: then no object may stand for it.
        const int state = GetVelk_State();
        if (state == oms_kolm_velk_state_init || state == oms_kolm_velk_state_connected_no_IDB)
        {
            m_fileName.Empty();
            m_pObjectManager->DeleteObjects();
        }
        SetRxMapInfo();
        SetRadioConfigType();
        VELK_FAILURE_RETURN(result);
    }
    m_bFieldTechDirValid = fieldTech;
    m_fileName = path;
    m_pObjectManager->DeleteObjects();
    if (HoldsIdb(GetVelk_State()))
    {
        PostCreateIDB(existingIdb, params, copyMask);
        // What the follow-up processing corrects in an existing file is no change of the user's.
        if (existingIdb)
            m_pApp->Set_IsChanged(false);
        m_pObjectManager->CreateObjects();
    }
    SetRxMapInfo();
    SetRadioConfigType();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CIDB_Obj::Install(ObjectProgressFunc progress, Kolm_InstallNotification stationProgress,
                                bool keepObjects)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Install()");
    CLongCall call(progress, "Install");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srError);
    CReadingOrInstalling running(*this);
    ServiceResult result = m_pApp->InstallIDB(stationProgress, keepObjects);
    const bool sound = facade::NoErrorPending();
    if (m_pDialogResponse != nullptr && m_pDialogResponse() == 1)
    {
        m_pApp->ClearGlobalFunction();
        result = srCancel;
    }
    call.Release();
    if (!sound)
        VELK_FAILURE_RETURN(result);
    if (result == srOK && !keepObjects)
    {
        m_bFieldTechDirValid = false;
        m_pObjectManager->DeleteObjects();
        const int state = GetVelk_State();
        if (HoldsIdb(state))
            m_pObjectManager->CreateObjects();
        if (state == oms_kolm_velk_state_connected)
        {
            ReportMainUnitCapabilities();
            SetRxMapInfo();
            SetRadioConfigType();
        }
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CIDB_Obj::Save(ObjectProgressFunc progress, const CString& path, bool binary, bool fieldTech,
                             bool rememberName)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Save()");
    CLongCall call(progress, "Save");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    CString name = path;
    const ServiceResult result = m_pApp->SaveIDB(name, binary ? oms_kolm_bool_true : oms_kolm_bool_false);
    call.Release();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
    {
        m_bFieldTechDirValid = fieldTech;
        if (rememberName)
            m_fileName = path;
    }
    VELK_RETURN(result);
}

ServiceResult CIDB_Obj::BuildConfig(ObjectProgressFunc progress, const ConfigParams& params,
                                    const CString& outputPath, int mode)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::BuildConfig()");
    CLongCall call(progress, "BuildConfig");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->BuildConfiguration(params, outputPath, mode);
    call.Release();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CIDB_Obj::ImportSiteSpecificData(ObjectProgressFunc progress, const CString& path,
                                               unsigned long groupMask)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ImportSiteSpecificData()");
    CLongCall call(progress, "ImportSiteSpecificData");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL) || !VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->ImportSiteSpecificData(path, groupMask);
    call.Release();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result == srOK)
    {
        m_pObjectManager->DeleteObjects();
        m_pObjectManager->CreateObjects();
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CIDB_Obj::ExportSiteSpecificData(ObjectProgressFunc progress, const CString& path)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ExportSiteSpecificData()");
    CLongCall call(progress, "ExportSiteSpecificData");
    if (!call.Held())
        VELK_RETURN(kRefused);
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->ExportSiteSpecificData(path);
    call.Release();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

void CIDB_Obj::PostCreateIDB(bool existingIdb, const ConfigParams* params, unsigned long copyMask)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::PostCreateIDB()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    m_pObjectManager->CreateConfigObject();
    if (CConfigObj* const config = m_pObjectManager->GetConfigObj())
        config->PostCreateIDB(existingIdb, params, copyMask);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CIDB_Obj::Modify()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Modify()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    m_pObjectManager->DeleteObjects();
    if (HoldsIdb(GetVelk_State()))
        m_pObjectManager->CreateObjects();
    m_pObjectManager->Update();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// ---- File name and field-configuration folder ----

void CIDB_Obj::SetCurrentFieldTechPath(const CString& path)
{
    m_fieldTechPath = path;
    m_bFieldTechDirValid = true;
}

CString CIDB_Obj::GetCurrentFieldTechPath()
{
    return m_fieldTechPath;
}

// ---- State queries ----

void CIDB_Obj::Update()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::Update()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

int CIDB_Obj::GetVelk_State()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetVelk_State()");
    if (m_pObjectManager != nullptr)
        VELK_RETURN(m_pObjectManager->GetVelk_State());
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(m_pApp->GetVelk_State());
}

bool CIDB_Obj::IsChanged()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::IsChanged()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    if (!HoldsIdb(GetVelk_State()))
        VELK_RETURN(false);
    const bool changed = m_pApp->IsIDB_Changed();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(changed);
}

CabinetType CIDB_Obj::GetCurrentCabinetType(int cabinet)
{
    return GetCurrentCabinetType(cabinet, CString());
}

CabinetType CIDB_Obj::GetCurrentCabinetType(int cabinet, const CString& name)
{
    const auto read = [&]() -> CabinetType
    {
        VELK_TRACE_FUNCTION("CIDB_Obj::GetCurrentCabinetType()");
        if (!VELK_CHECK(m_pApp != NULL))
            VELK_ERROR_RETURN(ctUnknown);
        if (!HoldsIdb(GetVelk_State()))
            VELK_RETURN(ctUnknown);
        const BYTE number = CApp::IntToBYTE(cabinet);
        const CabinetType type = m_pApp->GetCabinetType(number, name);
        if (!facade::NoErrorPending())
            VELK_RETURN(ctUnknown);
        VELK_RETURN(type);
    };
    // Every unit's position text asks the main cabinet's.
    CReadHold::Answers* held = CReadHold::Held();
    if (held == nullptr || cabinet != kMainCabinet || !name.IsEmpty() || !facade::NoErrorPending())
        return read();
    if (held->mainCabinetType)
        return *held->mainCabinetType;
    const CabinetType type = read();
    if (facade::NoErrorPending())
        held->mainCabinetType = type;
    return type;
}

bool CIDB_Obj::ExistsFuncId(const FuncId& function)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::ExistsFuncId()");
    for (const int selector : {3, 2})
    {
        CArray<FuncId, FuncId> functions;
        GetFuncs(function.funcType, selector, functions);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        for (INT_PTR i = 0; i < functions.GetSize(); ++i)
            if (functions[i].instance == function.instance)
                VELK_RETURN(true);
    }
    VELK_RETURN(false);
}

bool CIDB_Obj::HoldsREC()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::HoldsREC()");
    const bool held = ExistsFuncId(FuncId{ftREC, 0});
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(held);
}

ServiceResult CIDB_Obj::GetRadioChains(ConnectedUnits& units)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetRadioChains()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const bool held = HoldsREC();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (!held)
    {
        units.noOfSlots = 0;
        VELK_RETURN(srOK);
    }
    VELK_RETURN(m_pApp->Kolm_GetConnectedUnits(ftREC, 0, units));
}

void CIDB_Obj::GetFuncs(FuncType funcType, int selector, CArray<FuncId, FuncId>& functions)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetFuncs()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const ServiceResult result = m_pApp->GetFuncs(funcType, selector, functions, "");
    if (!facade::NoErrorPending())
    {
        CString line;
        line.Format("Unexpected ServiceResult = %d", int(result));
        WriteLog(7, VELK_SOURCE_FILE, __LINE__, line.GetString());
        VELK_FAILURE_RETURN();
    }
    VELK_RETURN();
}

StructRev CIDB_Obj::GetStructRev()
{
    return LoadedRevision(nullptr);
}

StructRev CIDB_Obj::LoadedRevision(const CString* fileName)
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetStructRev()");
    constexpr StructRev kWithoutIdb = 201;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kWithoutIdb);
    if (!HoldsIdb(GetVelk_State()))
        VELK_RETURN(kWithoutIdb);
    CString name = fileName != nullptr ? *fileName : CString();
    const StructRev revision = fileName != nullptr ? m_pApp->GetStructRev(name) : m_pApp->GetStructRev();
    if (!facade::NoErrorPending())
        VELK_RETURN(kWithoutIdb);
    VELK_RETURN(revision);
}

StructRev CIDB_Obj::GetBasRev()
{
    VELK_TRACE_FUNCTION("CIDB_Obj::GetBasRev()");
    constexpr StructRev kUnconnected = 201;
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(kUnconnected);
    const int state = GetVelk_State();
    if (state != oms_kolm_velk_state_connected_no_IDB && state != oms_kolm_velk_state_connected_local_IDB &&
        state != oms_kolm_velk_state_connected)
        VELK_RETURN(kUnconnected);
    const StructRev revision = m_pApp->GetBasRev();
    if (!facade::NoErrorPending())
        VELK_RETURN(kUnconnected);
    VELK_RETURN(revision);
}
