// The base object: its construction and naming, the simple slots, the link release, the report of a
// dropped link, progress, and the root operation table with the enabling rule.
#include "base_object.h"

#include "main_frame_if.h"
#include "object_call.h"
#include "object_manager.h"

#include "outside/configure/configure.h"
#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

UINT CBaseObject::m_doubleClickFooterID = 0;
ObjectProgressFunc CBaseObject::m_pProgressFunc = nullptr;
CBaseObject* CBaseObject::m_pLastObject = nullptr;
int CBaseObject::m_nStartedMonitors = 0;
int CBaseObject::m_nStartedStatusMonitors = 0;
CMonitorCache* CBaseObject::m_pShortMonCache = nullptr;
CMonitorCache* CBaseObject::m_pLongMonCache = nullptr;

namespace
{

IMainFrame* g_mainFrame = nullptr;

template <class Record> void FreeRecords(CArray<Record*>& records)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        delete records[i];
    records.RemoveAll();
}

// Monitor records own the parameter names they were started with.
template <class Record> void FreeMonitorRecords(CArray<Record*>& records)
{
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
    {
        FreeRecords(records[i]->names);
        delete records[i];
    }
    records.RemoveAll();
}

void DeleteCache(CMonitorCache*& cache)
{
    if (cache == nullptr)
        return;
    POSITION pos = cache->GetStartPosition();
    while (pos != nullptr)
    {
        CString key;
        CStringArray* list = nullptr;
        cache->GetNextAssoc(pos, key, list);
        delete list;
    }
    delete cache;
    cache = nullptr;
}

// "<text><count>", as BuildString("<text>%d", count) gives it, without a formatted print: every
// object that goes writes two such lines.
std::array<char, 64> CountLine(std::string_view text, int count)
{
    std::array<char, 64> line{};
    const std::size_t length = std::min(text.size(), line.size() - 16);
    text.copy(line.data(), length);
    *std::to_chars(line.data() + length, line.data() + line.size() - 1, count).ptr = '\0';
    return line;
}

} // namespace

IMainFrame* SetMainFrame(IMainFrame* frame)
{
    IMainFrame* const previous = g_mainFrame;
    g_mainFrame = frame;
    return previous;
}

IMainFrame* GetMainFrame()
{
    return g_mainFrame;
}

// ---- Construction ----

CBaseObject::CBaseObject(const CString& typeText, int index, int monObjectKind,
                         Velk_ObjectType velkObjectType)
    : m_monObjectKind(monObjectKind), m_velkObjectType(velkObjectType), m_index(index), m_bExpected(true),
      m_objectGroup("Misc"), m_pApp(nullptr), m_faultText("NO FAULT"), m_pQuilApp(nullptr),
      m_bStoppingAll(false), m_bFaulty(false)
{
    // Every object of a build passes here; naming it cannot fail.
    VELK_TRACE_LOOKUP("CBaseObject::CBaseObject()");
    m_pLastObject = this;
    m_pApp = CApp::GetAppObj();
    m_pQuilApp = CQuil_App::GetQuil_Obj();
    // The type is matched by its length first: most types end the test there.
    const std::string_view type = typeText.str();
    if (type == "Kolm Hodu")
        m_objectGroup = index == 0 ? "CMRU" : "DMRU";
    if (index < 0)
        m_name = typeText;
    else if (type.find("ANTENNA SYSTEM") != std::string_view::npos)
        m_name.Format("%s-%s", typeText.GetString(),
                      g_antennaSystemConvTableObj.IndexToText(index).GetString());
    else
    {
        // Every object of a build is named here: the number is put after the type without a formatted
        // print ("%s-%d"), in a name sized once.
        char number[16] = {'-'};
        const int shown = type == "External Node" ? index + 1 : index;
        const char* const end = std::to_chars(number + 1, number + sizeof number, shown).ptr;
        const std::size_t numberLength = static_cast<std::size_t>(end - number);
        std::string& name = m_name.str();
        name.reserve(type.size() + numberLength);
        name.assign(type).append(number, numberLength);
    }
    VELK_RETURN();
}

CBaseObject::~CBaseObject()
{
    VELK_TRACE_FUNCTION("CBaseObject::~CBaseObject()");
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr || !manager->IsUpdatingMoObject())
    {
        StopAllMonitors(false, m_bStoppingAll, false);
        StopAllMonitors(true, m_bStoppingAll, false);
    }
    FreeRecords(m_statusParamDefs);
    FreeRecords(m_spareStatusParamDefs);
    FreeMonitorRecords(m_eventMonitors);
    FreeMonitorRecords(m_quilMonitors);
    FreeRecords(m_statusParams);
    FreeRecords(m_statusMonitors);
    // The caches are shared: deleting any object drops them for all.
    DeleteCache(m_pShortMonCache);
    DeleteCache(m_pLongMonCache);
    VELK_TRACE_MSG(CountLine("Number of started Monitors = ", m_nStartedMonitors).data());
    VELK_TRACE_MSG(CountLine("Number of started Status Monitors = ", m_nStartedStatusMonitors).data());
    m_pApp = nullptr;
    m_pQuilApp = nullptr;
    if (m_pLastObject == this)
        m_pLastObject = nullptr;
    VELK_RETURN();
}

// ---- Simple slots ----

void CBaseObject::GetName(CString& name)
{
    name = m_name;
}

bool CBaseObject::IsExpected()
{
    return m_bExpected;
}

void CBaseObject::SetExpected(bool expected)
{
    m_bExpected = expected;
}

void CBaseObject::GetInfo(CString& /*info*/) {}

void CBaseObject::GetMacroInfo(CMapStringToString& info)
{
    info.SetAt("Object Name", m_name);
}

CTableOfMonitorRptInTxt* CBaseObject::GetMonitorRptTranslationTable()
{
    return nullptr;
}

void CBaseObject::GetParamNames(int /*selector*/, CStringArray& /*names*/) {}

CString CBaseObject::GetObjectGroup()
{
    return m_objectGroup;
}

void CBaseObject::Update() {}

void CBaseObject::AddStatusParam(CString monitorName, CString shortName, CString displayName, int kind,
                                 FuncType funcType, int ruInstance)
{
    StatusParamStruct defined{
        std::move(monitorName), std::move(shortName), std::move(displayName), kind, funcType, ruInstance, ""};
    const INT_PTR spares = m_spareStatusParamDefs.GetSize();
    if (spares == 0)
    {
        m_statusParamDefs.Add(new StatusParamStruct(std::move(defined)));
        return;
    }
    StatusParamStruct* const spare = m_spareStatusParamDefs[spares - 1];
    m_spareStatusParamDefs.RemoveAt(spares - 1);
    *spare = std::move(defined);
    m_statusParamDefs.Add(spare);
}

ServiceResult CBaseObject::GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error)
{
    VELK_TRACE_FUNCTION("CBaseObject::GetSfpInfo()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (state != oms_kolm_velk_state_connected)
        VELK_RETURN(srUndefined);
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(m_pQuilApp->GetSfpInfo(unit, port, information, error));
}

bool CBaseObject::IsFaulty()
{
    VELK_TRACE_FUNCTION("CBaseObject::IsFaulty()");
    if (!VELK_CHECK(m_pQuilApp != NULL))
        VELK_ERROR_RETURN(false);
    for (INT_PTR i = 0; i < m_statusParamDefs.GetSize(); ++i)
    {
        const StatusParamStruct& param = *m_statusParamDefs[i];
        bool faulty = false;
        if (param.kind == 2 && param.displayName.Find("Fault Status for") < 0)
        {
            CString value;
            m_pQuilApp->GetMonitorValue(param.funcType, param.ruInstance, param.monitorName, value);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            faulty = value == "FAULTY";
        }
        m_pQuilApp->NoMore();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (faulty)
            VELK_RETURN(true);
    }
    VELK_RETURN(false);
}

// ---- The links ----

ServiceResult CBaseObject::Disconnect(bool secondLink, int quilArgument, bool forgetPassword)
{
    VELK_TRACE_FUNCTION("CBaseObject::Disconnect()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    CObjectManager* const manager = CObjectManager::Get();
    if (secondLink)
    {
        if (!VELK_CHECK(m_pQuilApp != NULL))
            VELK_ERROR_RETURN(srError);
        const Quil_StateType quilState = m_pQuilApp->GetQuil_State();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        if (quilState != dstConnected)
            VELK_RETURN(srError);
        if (manager != nullptr)
        {
            manager->StopAllMonitors(1);
            manager->TurnOnSSQIU_AndMeasReport();
        }
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        const ServiceResult result = m_pQuilApp->Disconnect(quilArgument);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        VELK_RETURN(result);
    }
    if (state >= 3 && state <= 5 && manager != nullptr)
    {
        manager->StopAllMonitors(0);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
    }
    if (forgetPassword && manager != nullptr)
        manager->ForgetKolm_Password();
    const ServiceResult result = m_pApp->DisconnectKolm(forgetPassword ? 1 : 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    VELK_RETURN(result);
}

bool CBaseObject::m_bDropTold = false;

void CBaseObject::DisconnectedReport(int reason)
{
    VELK_TRACE_FUNCTION("CBaseObject::DisconnectedReport()");
    CString text = g_serviceResultTypeConvTableObj.ID_ToText(srDisconnected, CT_PLAIN_LOOKUP);
    const CString reasonText =
        reason == -1 ? CString() : g_DisconnectReasonTypeConvTableObj.ID_ToText(reason, CT_PLAIN_LOOKUP);
    bool tell = false;
    if (CheckVelk_Type() != 2 && GetRegDword("File", "Production Mode", 0, 1) != 0)
    {
        // A running operation reports the failure itself.
        if (m_pProgressFunc != nullptr)
            VELK_RETURN();
        if (reason != -1)
            text += "\r\n" + reasonText;
        tell = true;
    }
    else
    {
        CObjectManager* const manager = CObjectManager::Get();
        if (!VELK_CHECK(manager != NULL))
            VELK_ERROR_RETURN();
        bool stationUp = false;
        bool secondUp = false;
        if (!manager->GetLinksState(stationUp, secondUp))
            VELK_FAILURE_RETURN();
        // One link still up: this report is the drop. Both down: the drop, unless it was told already
        // (the second release of a physical link both links shared).
        tell = stationUp != secondUp || (!stationUp && !m_bDropTold);
        if (tell && reason != -1)
            LogResultAndReason(2, reason, text + "\r\n" + reasonText);
    }
    if (tell)
    {
        // Told before the box: a second report of the same drop comes in under its modal loop.
        m_bDropTold = true;
        if (IMainFrame* const frame = GetMainFrame())
            frame->SetVelk_TitleText("");
        DisplayUserInfo(text.GetString(), MB_OK | MB_ICONEXCLAMATION);
    }
    VELK_RETURN();
}

int CBaseObject::ProgressReport(int percent, const CString& text)
{
    return m_pProgressFunc != nullptr ? m_pProgressFunc(percent, text) : 0;
}

// ---- The root operation table ----

COperationTable& CBaseObject::OperTable()
{
    static COperationTable table("CBaseObject", nullptr);
    return table;
}

void CBaseObject::AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, UINT expectedMask,
                              BOOL hasItemType, int itemType, int popupType)
{
    OperTable().Add(
        {nameID, footerID, fn, enabledMask, expectedMask, hasItemType ? itemType : oitHidden, popupType});
}

void CBaseObject::AddPopupFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, int popupType)
{
    OperTable().Add({nameID, footerID, fn, enabledMask, 0, oitPopupEntry, popupType});
}

void CBaseObject::AddPopupHeader(UINT nameID, UINT footerID, int popupType)
{
    OperTable().Add({nameID, footerID, nullptr, 255, 0, oitPopupHeader, popupType});
}

int CBaseObject::GetNoOfOperations()
{
    return OperTable().OwnCount();
}

UINT CBaseObject::GetOperationNameID(int i)
{
    return OperTable().Own(i).nameID;
}

OperFunc CBaseObject::GetOperationID(int i)
{
    const OperFunc fn = OperTable().Own(i).fn;
    return IsOperationEnabled(i) ? fn : nullptr;
}

UINT CBaseObject::GetOperationFooterText(int i)
{
    return OperTable().Own(i).footerID;
}

int CBaseObject::GetItemType(int i)
{
    return OperTable().Own(i).itemType;
}

int CBaseObject::GetPopupType(int i)
{
    return OperTable().Own(i).popupType;
}

bool CBaseObject::IsOperationEnabled(int i)
{
    return EnabledBy(OperTable().Own(i), m_bExpected);
}

void CBaseObject::Operate(int i)
{
    if (const OperFunc fn = OperTable().Own(i).fn)
        fn(this);
}

void CBaseObject::DoubleClick()
{
    COperationTable& table = OperTable();
    for (int i = 0; i < table.OwnCount(); ++i)
    {
        const OperStruct& entry = table.Own(i);
        if (entry.footerID == m_doubleClickFooterID)
        {
            if (entry.fn != nullptr)
                entry.fn(this);
            return;
        }
    }
}

bool CBaseObject::EnabledBy(const OperStruct& entry, bool expected)
{
    if ((GetCurrentState() & entry.enabledMask) == 0)
        return false;
    return (GetCurrentState() & entry.expectedMask) == 0 || expected;
}

int CBaseObject::GetCurrentState()
{
    VELK_TRACE_FUNCTION("CBaseObject::GetCurrentState()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(1);
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(1);
    if (state < 1 || state > 5)
    {
        VELK_RAISE("Invalid Velk State !");
        VELK_ERROR_RETURN(1);
    }
    VELK_RETURN(1 << (state - 1));
}
