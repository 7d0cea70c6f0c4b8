/*
 * Keeps the terminal's main-menu lists and open display views, and relays progress, busy, footer
 * and refresh calls to the functions handed to Create. Create builds the single instance; its
 * constructor installs hooks in the object classes, runs the registration tables and fills both
 * menus. Update can run again later to refill the views, repeat the update registrations and
 * rebuild the maintenance menu. Whether a menu command is enabled is worked out on demand by
 * walking the managed objects' operations. The static view list is kept with the active view last,
 * and closing, activating and text selection rely on that order.
 */
#include "velk/operation/operation_manager.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/mo.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/compare_hw_and_idb_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/link/connect_operations.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/password_dialog.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/registrations.h"
#include "velk/resources/menu_rows.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/resources.h"

#include "common/common.h"
#include "outside/configure/configure.h"
#include "velk/resources/command_ids.h"

#include <algorithm>

using namespace velk::resources;
using velk::resources::MenuRowData;
using velk::resources::MenuRowWhen;

// Set by the constructor and cleared by the destructor; the relays do nothing while it is null.
COperationManager* COperationManager::m_pMySelf = nullptr;
CArray<CBaseDisplayView*> COperationManager::m_viewList;
CCompareHW_AndIDB_View* COperationManager::m_compareView = nullptr;
CArray<COperStruct*>* COperationManager::m_maintenanceList = nullptr;
CArray<COperStruct*>* COperationManager::m_configurationList = nullptr;
// Points at entries that m_configurationList owns, so only the array itself may be deleted.
CArray<COperStruct*>* COperationManager::m_defineList = nullptr;

namespace
{

// The managed objects' information texts may wait for the station: the one progress window shows
// meanwhile (no delay, sliding, Cancel hidden). A window that exists already stays its owner's.
bool OpenInfoProgress(const CString& title, const CString& text)
{
    // False tells the caller that this call opened nothing, so it has nothing to close.
    if (CProgressDialog::GetProgressDialog() != nullptr)
        return false;
    CProgressDialog* const dialog = CProgressDialog::Create(0, 30, 1);
    dialog->Show(nullptr, 0, 0);
    dialog->SetWindowText(title);
    dialog->SetValue(text);
    return true;
}

void CloseInfoProgress()
{
    // Deletes whichever window is current, so it belongs only after an OpenInfoProgress that
    // returned true. Deleting a null pointer does nothing.
    delete CProgressDialog::GetProgressDialog();
}

int TerminalState()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetVelk_State() : oms_kolm_velk_state_undefined;
}

[[maybe_unused]] bool IdbLoaded(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

} // namespace

operation::RegistrationFacts operation::CurrentFacts()
{
    // Collected anew at each Register call, because the loaded IDB and with it fieldTechDirValid
    // can change between walks. Without an object manager or an IDB that fact is false.
    operation::RegistrationFacts facts;
    facts.production = COperationManager::IsProductionMode();
    facts.terminalType = CheckVelk_Type();
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    facts.fieldTechDirValid = idb != nullptr && idb->IsFieldTechDirValid();
    return facts;
}

namespace
{

void Register(std::span<const operation::Registrant> table)
{
    operation::WalkRegistrants(table, operation::CurrentFacts(),
                               [](const operation::Registrant& row, int argument)
                               {
                                   if (row.init != nullptr)
                                       row.init(argument);
                               });
}

// Whether entry 2 of the maintenance menu speaks of maintenance modes: while connected without a
// read IDB the station's answer at connect decides, otherwise the family of the IDB's first cabinet.
bool SpeaksOfMaintenanceMode()
{
    CObjectManager* const manager = CObjectManager::Get();
    const int state = TerminalState();
    // GetInitialCabinetType stands in for the IDB here; ctNone or no station object means the
    // local/remote wording.
    if (state == oms_kolm_velk_state_connected_no_IDB || state == oms_kolm_velk_state_connected_local_IDB)
    {
        CKolm_Obj* const kolm = manager != nullptr ? manager->GetKolmObj() : nullptr;
        return kolm != nullptr && kolm->GetInitialCabinetType() != ctNone;
    }
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    const CabinetType cabinetType = idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctUnknown;
    // Everything but the older family speaks of maintenance modes. Without an IDB the type is
    // ctUnknown and its family decides.
    return GetKolm_Family(cabinetType) != kfOlderSeries;
}

bool RowHolds(const MenuRowData& row, bool production)
{
    switch (row.when)
    {
    case MenuRowWhen::kAlways:
        return true;
    case MenuRowWhen::kProduction:
        return production;
    case MenuRowWhen::kNotProduction:
        return !production;
    // This case and the next are exact opposites, so of two rows marked with them one is shown and
    // the other is not.
    case MenuRowWhen::kMaintenanceMode:
        return SpeaksOfMaintenanceMode();
    case MenuRowWhen::kLocalRemote:
        return !SpeaksOfMaintenanceMode();
    // 168 itself is excluded; 169 is the first revision that shows the row.
    case MenuRowWhen::kStructRevAbove168:
        return MainStructRevision() > 168;
    }
    return false;
}

// The station's information text shows the sections whose define operation some object offers.
void ApplicableDefineTexts(CStringArray& texts)
{
    // Installed as a callback on CKolm_Obj. It only appends, so without a manager the caller's
    // array stays as it was.
    const COperationManager* const operations = COperationManager::Get();
    if (operations == nullptr)
        return;
    CStringList applicable;
    operations->GetApplicableDefineOperations(applicable);
    for (POSITION at = applicable.GetHeadPosition(); at != nullptr;)
        texts.Add(applicable.GetNext(at));
}

} // namespace

COperationManager* COperationManager::Create(BusyFunc busy, ProgValFunc progVal, ProgBarFunc progBar,
                                             FooterTextFunc footerText, ViewsFunc updateViews,
                                             ViewsFunc rebuildViews, UINT menuId)
{
    VELK_TRACE_FUNCTION("COperationManager::Create()");
    if (m_pMySelf != nullptr)
    {
        // A second start-up is a fault of the caller, never a reason to end the running one.
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_pMySelf == NULL");
        VELK_RETURN(m_pMySelf);
    }
    // The pointer is not kept here because the constructor stores it in m_pMySelf itself.
    new COperationManager(busy, progVal, progBar, footerText, updateViews, rebuildViews, menuId);
    VELK_RETURN(m_pMySelf);
}

COperationManager::COperationManager(BusyFunc busy, ProgValFunc progVal, ProgBarFunc progBar,
                                     FooterTextFunc footerText, ViewsFunc updateViews, ViewsFunc rebuildViews,
                                     UINT menuId)
    : m_pProgValFunc(progVal), m_pProgBarFunc(progBar), m_pFooterTextFunc(footerText),
      m_pUpdateViewsFunc(updateViews), m_pRebuildViewsFunc(rebuildViews), m_pBusyFunc(busy)
{
    // Comes first, because the registrations and menus built further down can reach the manager
    // through its static functions.
    m_pMySelf = this;
    // The terminal object asks for the station password through the operations' dialog.
    CVelk_Obj::SetPasswordAskFunc(AskKolm_Password);
    CKolm_Obj::SetDefineTextsFunc(ApplicableDefineTexts);
    CMO_Obj::SetInfoProgress(&OpenInfoProgress, &CloseInfoProgress);
    // The menu texts and prompts the main frame shows, the display frames' menu.
    velk::resources::RegisterVelkResources();
    // The wizard steps: the rows of the automation table whose wizard flag is set, in its order.
    for (const AutomationOperation& row : AutomationOperations())
    {
        if (!row.wizardStep)
            continue;
        // The step is owned by m_wizardSteps and freed in the destructor together with what is
        // attached to it.
        auto* const step = new WizardSteps;
        step->nameID = static_cast<int>(row.commandId);
        step->name = row.name;
        m_wizardSteps.Add(step);
    }
    m_maintenanceList = new CArray<COperStruct*>;
    m_configurationList = new CArray<COperStruct*>;
    CDisplayFrameWindow::SetMainWindowMenu(menuId);
    const char* const path = GetVelkDataFilesPath();
    // A null path becomes an empty string, which GetVelk_Path later reports as no path.
    m_dataPath = path != nullptr ? path : "";
    Register(operation::ConstructionRegistrants());
    // The maintenance menu is filled inside Update and replaced at each later one; the
    // configuration menu is filled once, right after, with the conditions that hold now.
    Update();
    CreateConfigurationMenu();
}

COperationManager::~COperationManager()
{
    // The hooks lead back to the operations, so they are taken out before anything is torn down.
    CVelk_Obj::SetPasswordAskFunc(nullptr);
    CKolm_Obj::SetDefineTextsFunc(nullptr);
    CMO_Obj::SetInfoProgress(nullptr, nullptr);
    // The views go with their frames; each leaves the list as it goes.
    while (m_viewList.GetSize() > 0)
        CloseView(m_viewList[0]);
    // Frees the entries that m_defineList also points at. The define array is then deleted without
    // touching its elements; deleting them too would free them twice.
    DeleteEntries(m_configurationList);
    delete m_defineList;
    m_defineList = nullptr;
    DeleteEntries(m_maintenanceList);
    for (int i = 0; i < m_wizardSteps.GetSize(); ++i)
    {
        delete m_wizardSteps[i]->attached;
        delete m_wizardSteps[i];
    }
    m_wizardSteps.RemoveAll();
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
    m_pProgValFunc = nullptr;
    m_pProgBarFunc = nullptr;
    m_pFooterTextFunc = nullptr;
    m_pUpdateViewsFunc = nullptr;
    m_pRebuildViewsFunc = nullptr;
    m_pBusyFunc = nullptr;
}

void COperationManager::Update()
{
    VELK_TRACE_FUNCTION("COperationManager::Update()");
    // A view's refill may pump messages and so close views: each view of the list as it stood is
    // refilled once, if it is still open.
    const CArray<CBaseDisplayView*> views = m_viewList;
    // InViewList compares only pointers, so a view already destroyed by a pumped message is
    // skipped without being touched.
    for (INT_PTR i = 0; i < views.GetSize(); ++i)
        if (InViewList(views[i]))
            views[i]->Update();
    Register(operation::UpdateRegistrants());
    CreateMaintenanceMenu();
    VELK_RETURN();
}

bool COperationManager::IsProductionMode()
{
    return GetRegDword("File", "Production Mode", 0, 1) == 1;
}

// ---- Relays ----

void COperationManager::SetBusy(int busy)
{
    // The guards let operations call this and the relays below at any time: without a manager or
    // without a function the call is dropped.
    if (m_pMySelf != nullptr && m_pMySelf->m_pBusyFunc != nullptr)
        m_pMySelf->m_pBusyFunc(busy);
}

void COperationManager::SetProgVal(int value)
{
    if (m_pMySelf != nullptr && m_pMySelf->m_pProgValFunc != nullptr)
        m_pMySelf->m_pProgValFunc(value);
}

void COperationManager::ShowProgBar(int show)
{
    if (m_pMySelf != nullptr && m_pMySelf->m_pProgBarFunc != nullptr)
        m_pMySelf->m_pProgBarFunc(show);
}

void COperationManager::ShowFooterText(CString* text)
{
    if (m_pMySelf != nullptr && m_pMySelf->m_pFooterTextFunc != nullptr)
        m_pMySelf->m_pFooterTextFunc(text);
}

void COperationManager::UpdateViews()
{
    if (m_pMySelf != nullptr && m_pMySelf->m_pUpdateViewsFunc != nullptr)
        m_pMySelf->m_pUpdateViewsFunc();
}

void COperationManager::RebuildViews()
{
    if (m_pMySelf != nullptr && m_pMySelf->m_pRebuildViewsFunc != nullptr)
        m_pMySelf->m_pRebuildViewsFunc();
}

// ---- Flags and paths ----

void COperationManager::WizardRunning(bool running)
{
    // Stopping the wizard also resets m_wizardFromCreate; starting it leaves that flag alone, so
    // it may be set before or after the start.
    m_wizardRunning = running ? 1 : 0;
    if (!running)
        m_wizardFromCreate = 0;
}

void COperationManager::DisconnectOnVelk_Exit()
{
    VELK_TRACE_FUNCTION("COperationManager::DisconnectOnVelk_Exit()");
    CObjectManager* objects = CObjectManager::Get();
    if (objects == nullptr || objects->GetVelkObj() == nullptr)
        VELK_RETURN();
    // Raised before the disconnects, so that code running during them can see that the exit is
    // under way. It is left alone when there is no terminal object.
    m_quitting = 1;
    CVelk_Obj* const terminal = objects->GetVelkObj();
    if (terminal->IsConnected(false))
        CDisconnectVelk_Link::Operate(terminal);
    // Asked only after the first disconnect has run, so a second link that went down with it is
    // not disconnected again.
    if (terminal->IsConnected(true))
        CDisconnectQuil_Link::Operate(terminal);
    VELK_RETURN();
}

void COperationManager::WaitWhileLinksGoDown(DWORD limitMs)
{
    VELK_TRACE_FUNCTION("COperationManager::WaitWhileLinksGoDown()");
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
        VELK_RETURN();
    // How often the links are looked at while they go.
    constexpr ULONGLONG kLookMs = 50;
    // Each wait is the smaller of 50 ms and the time left: with a limit of 120 the waits are about
    // 50, 50 and 20. Since now < end holds inside the loop, the unsigned subtraction cannot wrap.
    // A limit of 0 returns without looking at the links.
    const ULONGLONG end = GetTickCount64() + limitMs;
    for (ULONGLONG now = GetTickCount64(); now < end && app->IsLinkGoingDown(); now = GetTickCount64())
        velk::WaitDispatchingTimers(static_cast<DWORD>(std::min(kLookMs, end - now)));
    VELK_RETURN();
}

bool COperationManager::GetVelk_Path(CString& path) const
{
    // The path is written in both cases; false means it is empty.
    path = m_dataPath;
    return !path.IsEmpty();
}

// ---- Main-menu lists ----

COperStruct* COperationManager::NewEntry(int nameID, int footerID, int popupType, int itemType, BYTE single)
{
    // The struct wants the item type before the popup type, the reverse of the parameters here.
    // Swapping them would compile, as both are passed as int.
    return new COperStruct{nameID, footerID, itemType, popupType, single};
}

void COperationManager::DeleteEntries(CArray<COperStruct*>*& list)
{
    if (list == nullptr)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
        delete (*list)[i];
    delete list;
    // The caller's pointer is nulled through the reference, so the getters see an empty menu and
    // the Add functions make a new array.
    list = nullptr;
}

void COperationManager::AddMaintenanceFunc(int nameID, int footerID, int popupType, int itemType, BYTE single)
{
    if (m_maintenanceList == nullptr)
        m_maintenanceList = new CArray<COperStruct*>;
    m_maintenanceList->Add(NewEntry(nameID, footerID, popupType, itemType, single));
}

void COperationManager::AddConfigurationFunc(int nameID, int footerID, int popupType, int itemType,
                                             BYTE single)
{
    if (m_configurationList == nullptr)
        m_configurationList = new CArray<COperStruct*>;
    m_configurationList->Add(NewEntry(nameID, footerID, popupType, itemType, single));
}

void COperationManager::AddDefineFunc(int nameID, int footerID, int popupType, int itemType, BYTE single)
{
    // A define entry is a configuration entry too, owned by the configuration list.
    AddConfigurationFunc(nameID, footerID, popupType, itemType, single);
    if (m_defineList == nullptr)
        m_defineList = new CArray<COperStruct*>;
    // The entry just appended is the last one of the configuration list, and both lists then share
    // the same pointer.
    m_defineList->Add((*m_configurationList)[m_configurationList->GetSize() - 1]);
}

void COperationManager::CreateMaintenanceMenu()
{
    // The old entries are deleted first, so entry pointers must not be held across an Update.
    DeleteEntries(m_maintenanceList);
    m_maintenanceList = new CArray<COperStruct*>;
    const bool production = IsProductionMode();
    for (const MenuRowData& row : velk::resources::MaintenanceRows())
        if (RowHolds(row, production))
            AddMaintenanceFunc(row.nameID, row.footerID, row.popupType, row.itemType, row.single);
}

void COperationManager::CreateConfigurationMenu()
{
    // Three tables in menu order, with the define rows in the middle. The first define row that
    // holds becomes index 0 of m_defineList, the one GetAllDefineOperations leaves out. Nothing is
    // cleared beforehand, so a second call would list the rows twice.
    const bool production = IsProductionMode();
    for (const MenuRowData& row : velk::resources::ConfigurationRowsBefore())
        if (RowHolds(row, production))
            AddConfigurationFunc(row.nameID, row.footerID, row.popupType, row.itemType, row.single);
    for (const MenuRowData& row : velk::resources::DefineRows())
        if (RowHolds(row, production))
            AddDefineFunc(row.nameID, row.footerID, row.popupType, row.itemType, row.single);
    for (const MenuRowData& row : velk::resources::ConfigurationRowsAfter())
        if (RowHolds(row, production))
            AddConfigurationFunc(row.nameID, row.footerID, row.popupType, row.itemType, row.single);
}

const COperStruct* COperationManager::Entry(const CArray<COperStruct*>* list, int i)
{
    // An index outside the list is the array's invalid-argument error.
    return list != nullptr ? (*list)[i] : nullptr;
}

int COperationManager::GetNoOfMaintenanceOperations() const
{
    return m_maintenanceList != nullptr ? m_maintenanceList->GetSize() : 0;
}

int COperationManager::GetNoOfConfigurationOperations() const
{
    return m_configurationList != nullptr ? m_configurationList->GetSize() : 0;
}

// Writes one getter for each use below. GetMaintenanceItemType(i), for instance, returns itemType
// of entry i of m_maintenanceList, or 4 when that list does not exist. The fallback covers a
// missing list only, not an index out of range.
#define VELK_LIST_FIELD(name, list, field, type, missing)                                                    \
    type COperationManager::name(int i) const                                                                \
    {                                                                                                        \
        const COperStruct* const entry = Entry(list, i);                                                     \
        return entry != nullptr ? static_cast<type>(entry->field) : (missing);                               \
    }

VELK_LIST_FIELD(GetMaintenanceOperationNameID, m_maintenanceList, nameID, int, 0)
VELK_LIST_FIELD(GetMaintenanceOperationFooterText, m_maintenanceList, footerID, int, 0)
VELK_LIST_FIELD(GetMaintenanceItemType, m_maintenanceList, itemType, int, 4)
VELK_LIST_FIELD(GetMaintenancePopupType, m_maintenanceList, popupType, int, 0)
VELK_LIST_FIELD(GetMaintenanceSingleObjectOperation, m_maintenanceList, singleObjectOperation, BYTE, 0)
VELK_LIST_FIELD(GetConfigurationOperationNameID, m_configurationList, nameID, int, 0)
VELK_LIST_FIELD(GetConfigurationOperationFooterText, m_configurationList, footerID, int, 0)
VELK_LIST_FIELD(GetConfigurationItemType, m_configurationList, itemType, int, 4)
VELK_LIST_FIELD(GetConfigurationPopupType, m_configurationList, popupType, int, 0)
VELK_LIST_FIELD(GetConfigurationSingleObjectOperation, m_configurationList, singleObjectOperation, BYTE, 0)

#undef VELK_LIST_FIELD

void COperationManager::GetAllDefineOperations(CArray<UINT>& ids) const
{
    if (m_defineList == nullptr)
        return;
    // The header is not a command of its own.
    for (int i = 1; i < m_defineList->GetSize(); ++i)
        ids.Add(static_cast<UINT>((*m_defineList)[i]->nameID));
}

bool COperationManager::IsMenuEnabled(int commandId) const
{
    // The single-command form of the walk below; it goes through the objects at every call, so
    // several commands are better asked for together.
    std::set<int> enabled;
    GetEnabledMenuCommands({commandId}, enabled);
    return enabled.count(commandId) != 0;
}

void COperationManager::GetEnabledMenuCommands(const std::vector<int>& commandIds,
                                               std::set<int>& enabled) const
{
    // Only adds to enabled: with no object manager or an empty request the set is left as it came.
    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr || commandIds.empty())
        return;
    CArray<CBaseObject*> all;
    objects->GetAllObjects(all, false);
    const bool connected = objects->GetVelk_State() == oms_kolm_velk_state_connected;
    // Per object only the first operation carrying a command decides for it; a command stays open
    // until some object enables it.
    std::vector<int> open = commandIds;
    // Duplicates are removed because the loops count on open holding each command once: with 7, 7
    // requested, seen could never reach the size of open and one erase would leave a 7 behind.
    std::sort(open.begin(), open.end());
    open.erase(std::unique(open.begin(), open.end()), open.end());
    std::vector<int> seen;
    for (INT_PTR o = 0; o < all.GetSize() && !open.empty(); ++o)
    {
        CBaseObject* const object = all[o];
        seen.clear();
        const int operations = object->GetNoOfOperations();
        for (int i = 0; i < operations && seen.size() < open.size(); ++i)
        {
            // Menu commands are matched by the operation's footer text ID, which serves as the
            // command ID.
            const int commandId = static_cast<int>(object->GetOperationFooterText(i));
            if (std::find(open.begin(), open.end(), commandId) == open.end() ||
                std::find(seen.begin(), seen.end(), commandId) != seen.end())
                continue;
            // Noted before the enabled test, so a disabled first operation also rules out later
            // ones with the same command on this object. Another object can still enable it.
            seen.push_back(commandId);
            // An antenna system offers the VSWR limits of its TX antennas; without an expected one
            // there is nothing to define on a connected station.
            bool counts = true;
            if (connected && commandId == ID_DEFINE_VSWR_LIMITS_FOOTER)
            {
                CString name;
                object->GetName(name);
                if (name.Find("ANTENNA SYSTEM") >= 0)
                {
                    CAntennaSystemObj* const system = objects->GetAntennaSystemObj(object->GetIndex());
                    counts = system != nullptr && system->HasExpectedTX_Antennas();
                }
            }
            if (counts && object->IsOperationEnabled(i))
                enabled.insert(commandId);
        }
        // Commands enabled by this object are answered; the rest stay open.
        for (const int commandId : seen)
            if (enabled.count(commandId) != 0)
                open.erase(std::find(open.begin(), open.end(), commandId));
    }
}

bool COperationManager::IsOperationApplicable(UINT nameID) const
{
    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr)
        return false;
    CArray<CBaseObject*> all;
    objects->GetAllObjects(all, false);
    for (INT_PTR o = 0; o < all.GetSize(); ++o)
    {
        CBaseObject* const object = all[o];
        const int operations = object->GetNoOfOperations();
        // Compares name IDs and ignores whether the operation is enabled: offering it on one
        // object is enough.
        for (int i = 0; i < operations; ++i)
            if (object->GetOperationNameID(i) == nameID)
                return true;
    }
    return false;
}

void COperationManager::GetApplicableDefineOperations(CList<UINT, UINT>& ids) const
{
    CArray<UINT> all;
    GetAllDefineOperations(all);
    // Each ID costs a walk over the objects; the order of the define list is kept.
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        if (IsOperationApplicable(all[i]))
            ids.AddTail(all[i]);
}

void COperationManager::GetApplicableDefineOperations(CStringList& texts) const
{
    CList<UINT, UINT> ids;
    GetApplicableDefineOperations(ids);
    for (POSITION at = ids.GetHeadPosition(); at != nullptr;)
    {
        CString text;
        // The name ID doubles as the string resource ID; one without a loadable text is left out.
        if (velk::ui::LoadResourceString(nullptr, ids.GetNext(at), text))
            texts.AddTail(text);
    }
}

// ---- Display views ----

bool COperationManager::InViewList(const CBaseDisplayView* view)
{
    for (INT_PTR i = 0; i < m_viewList.GetSize(); ++i)
        if (m_viewList[i] == view)
            return true;
    return false;
}

void COperationManager::AddView(CBaseDisplayView* view)
{
    m_viewList.Add(view);
}

void COperationManager::RemoveView(CBaseDisplayView* view)
{
    INT_PTR found = -1;
    for (INT_PTR i = 0; i < m_viewList.GetSize() && found < 0; ++i)
        if (m_viewList[i] == view)
            found = i;
    if (found < 0)
    {
        LogError(TRACE_ERROR_RAISED, VELK_SOURCE_FILE, __LINE__, "Could not find the operation");
        return;
    }
    m_viewList.RemoveAt(found);
    if (m_viewList.GetSize() == 0)
    {
        CDisplayFrameWindow::SetVerticalPlacement(0);
        return;
    }
    // While shutting down, the next frame is not brought forward, as it is about to close too.
    if (m_pMySelf != nullptr && m_pMySelf->IsShuttingDown())
        return;
    CBaseDisplayView* const last = m_viewList[m_viewList.GetSize() - 1];
    velk::ui::CFrameWnd* const frame = last->GetParentFrame();
    if (frame == nullptr || frame->GetSafeHwnd() == nullptr)
        return;
    if (frame->IsIconic())
        frame->ShowWindow(SW_RESTORE);
    else if (auto* const child = dynamic_cast<velk::ui::CMDIChildWnd*>(frame))
        child->MDIActivate();
    else
        frame->ActivateFrame();
}

bool COperationManager::RemoveView(const CString& objectName, int& index, int kind)
{
    // IsInViewList fills index with the position the view had before it was closed. Without a
    // match nothing closes and index keeps its value; the answer is true in both cases.
    if (IsInViewList(objectName, index, kind))
        CloseView(m_viewList[index]);
    return true;
}

void COperationManager::MoveViewToLast(CBaseDisplayView* view)
{
    for (INT_PTR i = 0; i < m_viewList.GetSize(); ++i)
        if (m_viewList[i] == view)
        {
            m_viewList.RemoveAt(i);
            m_viewList.Add(view);
            return;
        }
    LogError(TRACE_ERROR_RAISED, VELK_SOURCE_FILE, __LINE__, "Couldn't find the view to move last...");
}

bool COperationManager::IsInViewList(const CString& objectName, int& index, int kind)
{
    for (INT_PTR i = 0; i < m_viewList.GetSize(); ++i)
    {
        CBaseDisplayView* const view = m_viewList[i];
        // Only single-type views with an object can match; the name is taken from the object, not
        // from the view.
        if (!view->IsSingleType() || view->GetObject() == nullptr)
            continue;
        CString name;
        view->GetObject()->GetName(name);
        if (name == objectName && view->GetViewKind() == kind)
        {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

CBaseDisplayView* COperationManager::GetView(int index)
{
    // The range check turns a bad index into null, where the array's own operator would raise an
    // error.
    return index >= 0 && index < m_viewList.GetSize() ? m_viewList[index] : nullptr;
}

// Afterwards the view is off the list, which the loops in RemoveAllViews and the destructor need
// in order to end. Destroying the frame may delete the view, so from there on only its address may
// be used.
void COperationManager::CloseView(CBaseDisplayView* view)
{
    velk::ui::CFrameWnd* const frame = view->GetParentFrame();
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr)
        frame->DestroyWindow();
    // A view whose frame is gone (or that never had one) leaves the list here, so that no walk meets
    // it twice.
    if (InViewList(view))
        RemoveView(view);
}

void COperationManager::RemoveActiveView()
{
    if (m_viewList.GetSize() > 0)
        CloseView(m_viewList[m_viewList.GetSize() - 1]);
}

void COperationManager::RemoveAllViews()
{
    while (m_viewList.GetSize() > 0)
        CloseView(m_viewList[0]);
    // The compare windows are closed through their own class, as the loop above covers only
    // m_viewList.
    CCompareHW_AndIDB_View::RemoveAllFrames();
    CDisplayFrameWindow::SetVerticalPlacement(0);
}

void COperationManager::MinimizeAllViews()
{
    // Minimising the active frame activates another, whose view moves last: the walk takes the list
    // as it stood, so that every frame is minimised once.
    const CArray<CBaseDisplayView*> views = m_viewList;
    for (INT_PTR i = views.GetSize() - 1; i >= 0; --i)
    {
        if (!InViewList(views[i]))
            continue;
        velk::ui::CFrameWnd* const frame = views[i]->GetParentFrame();
        if (frame == nullptr || frame->GetSafeHwnd() == nullptr)
            continue;
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        // The placement is read first and only showCmd is changed, so the frame keeps its normal
        // position and size for a later restore.
        frame->GetWindowPlacement(&placement);
        placement.showCmd = SW_MINIMIZE;
        frame->SetWindowPlacement(&placement);
    }
}

// Reattaches open views to rebuilt objects by name. A managed view whose name no longer belongs to
// any object is closed, since it would go on pointing at an object that is gone.
void COperationManager::UpdateObjAssociateView()
{
    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr)
        return;
    CArray<CBaseObject*> serviceObjects;
    objects->GetAllSO_Objects(serviceObjects);
    // Only a match at position 0 counts: TX-3 is managed, MTX-3 is not.
    static const char* const kManagedPrefixes[] = {"TRXC-", "TX-", "RX-", "TS"};
    // No step in the loop header: closing the view at index 1 of A, B, C moves C to index 1, and
    // stepping on would miss it. The branches that keep their view step on by themselves.
    for (INT_PTR i = 0; i < m_viewList.GetSize();)
    {
        CBaseDisplayView* const view = m_viewList[i];
        CString name;
        view->GetViewName(name);
        bool managed = false;
        for (const char* prefix : kManagedPrefixes)
            managed = managed || name.Find(prefix) == 0;
        if (!view->IsSingleType())
        {
            ++i;
            continue;
        }
        if (!managed)
        {
            // The station's fault-code view keeps its object but follows the rebuilt monitor objects.
            if (name.Find("Kolm") == 0 && view->GetViewKind() == 15)
                view->RefreshMonitorObjects();
            ++i;
            continue;
        }
        bool found = false;
        for (INT_PTR so = 0; so < serviceObjects.GetSize(); ++so)
        {
            CString soName;
            serviceObjects[so]->GetName(soName);
            // A service object's own name is tried before those of its managed objects.
            if (soName == name)
            {
                view->SetObj(serviceObjects[so]);
                found = true;
                break;
            }
            // Reached with found set after a managed object matched under an earlier service
            // object; the lookup of further managed objects is then spared.
            if (found)
                continue;
            CArray<CBaseObject*> managedObjects;
            objects->GetAllMOs_OnSO(serviceObjects[so], managedObjects);
            for (INT_PTR mo = 0; mo < managedObjects.GetSize() && !found; ++mo)
            {
                CString moName;
                managedObjects[mo]->GetName(moName);
                if (moName == name)
                {
                    view->SetObj(managedObjects[mo]);
                    found = true;
                }
            }
        }
        if (found)
        {
            ++i;
            continue;
        }
        // The index now holds the next view.
        CloseView(view);
    }
}

bool COperationManager::SelectAllTextInView()
{
    if (m_viewList.GetSize() == 0)
        return false;
    // Only the active view, the last in the list, is asked.
    return m_viewList[m_viewList.GetSize() - 1]->IsSelectAllTextAvailable();
}

bool COperationManager::IsTextInViewSelected()
{
    const bool inView = m_viewList.GetSize() > 0 && m_viewList[m_viewList.GetSize() - 1]->IsTextSelected();
    // The compare view is held apart from the list, so its selection is asked for separately;
    // either one is enough.
    const bool inCompareView = m_compareView != nullptr && m_compareView->IsTextSelected();
    return inView || inCompareView;
}
