/*
 * Builds the pages of the view bar, keeps them in step with the station and passes menu and
 * selection requests to one of them. Rebuild is the centre: it saves the widths, clears the old
 * pages, gathers the station facts, has DecideViewPages choose, and adds the new pages to both
 * m_AllViews and the sheet. The manager owns the pages and the bar, so a page has to leave the
 * sheet before it is deleted. Requests go through m_nActiveView, a remembered index that some
 * calls first refresh from the sheet and others use as it stands. If no bar could be made, the
 * pages still exist and the sheet steps are skipped.
 */
#include "velk/shell/view_manager.h"

#include "velk/shell/object_view.h"

#include "common/common.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/win_app.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/objects/units/ru.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/view_decision.h"
#include "velk/shell/view_page_registry.h"
#include "velk/shell/view_sheet.h"
#include "velk/views/base_view.h"

#include <vector>

using namespace velk::ui;
using namespace velk::shell;

// Set by the constructor and cleared by the destructor; while it is set, Create makes no second
// manager.
CViewManager* CViewManager::m_pMySelf = nullptr;

namespace
{

// Selectors handed to GetFuncs: which of the units of a type are listed, the expected or the
// prepared ones.
constexpr int kExpected = 3;
constexpr int kPrepared = 2;
constexpr int kSectors = 6;

// Copies the result into a vector, so that callers can use range loops, empty() and insert.
std::vector<FuncId> Funcs(CIDB_Obj* idb, FuncType funcType, int selector)
{
    CArray<FuncId, FuncId> list;
    idb->GetFuncs(funcType, selector, list);
    std::vector<FuncId> functions;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        functions.push_back(list[i]);
    return functions;
}

// A missing object gives an empty name. A cabinet without an object therefore passes the
// "Kolm_Jemi" filter and is counted.
CString NameOf(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

// A basic configuration of sectors 0 to 5 is of the "V" kind.
bool AnyBasicConfigOfKindV(CIDB_Obj* idb)
{
    for (int sector = 0; sector < kSectors; ++sector)
    {
        // One name with a capital V at any position, in any of the six sectors, is enough.
        CStringArray names;
        idb->GetCurrentBasicConfig(sector, names);
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            if (names[i].Find('V') >= 0)
                return true;
    }
    return false;
}

} // namespace

// A second call hands back the existing manager and drops the new arguments.
CViewManager* CViewManager::Create(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                                   CStatusBar* statusBar, CToolBar* toolBar, ContextMenuFunc contextMenu,
                                   ViewBusyFunc busy)
{
    VELK_TRACE_FUNCTION("CViewManager::Create()");
    if (!VELK_CHECK(m_pMySelf == NULL))
        VELK_ERROR_RETURN(m_pMySelf);
    auto* manager =
        new CViewManager(selectedObjectFooter, messageFooter, statusBar, toolBar, contextMenu, busy);
    // The index is set before Rebuild, which ends by selecting a page. The constructor has by then
    // stored m_pMySelf, so code reached from Rebuild can find the manager.
    manager->m_nActiveView = 0;
    manager->Rebuild();
    VELK_RETURN(manager);
}

CViewManager::CViewManager(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                           CStatusBar* statusBar, CToolBar* toolBar, ContextMenuFunc contextMenu,
                           ViewBusyFunc busy)
    : m_busy(busy), m_contextMenu(contextMenu), m_AllViews(new CArray<CBaseView*>),
      m_pObjectManager(CObjectManager::Get())
{
    // The callbacks and bars go into the state shared with the pages, so this has to be filled
    // before the first page is made.
    velk::views::ViewModuleState& module = velk::views::ViewModule();
    module.selectedObjectFooter = selectedObjectFooter;
    module.messageFooter = messageFooter;
    module.contextMenu = contextMenu;
    module.busy = busy;
    module.statusBar = statusBar;
    module.toolBar = toolBar;
    // Tells the first Rebuild to create the sheet's window; Rebuild clears it again.
    module.firstBuild = true;
    m_pMySelf = this;
}

CViewManager::~CViewManager()
{
    // Has to come first: the widths are read from the bar and the object page, which are both gone
    // a few lines later.
    SaveViewSettings();
    // The sheet lets go of the pages before they go, and goes with the bar.
    if (m_pFloatBar != nullptr && m_pFloatBar->GetPropertySheet() != nullptr)
    {
        CViewSheet* sheet = m_pFloatBar->GetPropertySheet();
        // Taking the last page each time leaves the indexes of the others unchanged.
        while (sheet->GetPageCount() > 0)
            sheet->RemovePage(sheet->GetPageCount() - 1);
    }
    DeletePages();
    delete m_AllViews;
    m_AllViews = nullptr;
    delete m_pFloatBar;
    m_pFloatBar = nullptr;
    m_busy = nullptr;
    m_contextMenu = nullptr;
    // The shared state is reset after the pages and the bar are deleted, so it is still filled
    // while their destructors run.
    velk::views::ResetViewModule();
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
}

void CViewManager::DeletePages()
{
    if (m_AllViews == nullptr)
        return;
    for (INT_PTR i = 0; i < m_AllViews->GetSize(); ++i)
        delete (*m_AllViews)[i];
    m_AllViews->RemoveAll();
}

void CViewManager::CreateViewBar()
{
    // Needs the main window to be a frame already. Otherwise m_pFloatBar stays null, and the next
    // Rebuild tries again.
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    auto* bar = new CFloatingDialogBar;
    if (!bar->Create(frame, velk::resources::kViewBarTemplate,
                     WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_BORDER_RIGHT, velk::resources::kViewBarId))
    {
        delete bar;
        return;
    }
    // Stored after Create has succeeded, so a non-null m_pFloatBar means a bar that was really
    // created.
    m_pFloatBar = bar;
    bar->EnableDocking(CBRS_ALIGN_LEFT);
    frame->DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
    frame->RecalcLayout();
    bar->ShowWindow(SW_SHOW);
}

void CViewManager::AddPage(CBaseView* page, UINT nameId, UINT commandId, const CString& caption)
{
    // The three lists grow together, so one index finds a page, its name and its command. They are
    // filled even without a sheet, which keeps GetView and GetViewName working without a bar.
    m_AllViews->Add(page);
    m_viewNameIds.Add(nameId);
    m_viewCommandIds.Add(commandId);
    CViewSheet* sheet = m_pFloatBar != nullptr ? m_pFloatBar->GetPropertySheet() : nullptr;
    if (sheet == nullptr)
        return;
    sheet->AddPage(page);
    // An empty caption leaves the tab with the text of the page's template. A caption also needs
    // the tab control's window, so one given before the sheet's window exists is not applied.
    if (caption.IsEmpty() || sheet->GetTabControl() == nullptr || !sheet->GetTabControl()->GetSafeHwnd())
        return;
    // TCITEM takes a writable buffer, hence the copy of the const caption. GetPageIndex is asked
    // for the position because during a rebuild the old first page can still be in the sheet.
    CString text = caption;
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.GetBuffer();
    sheet->GetTabControl()->SetItem(sheet->GetPageIndex(page), &item);
    text.ReleaseBuffer();
}

// The order of the steps is what keeps the sheet valid: save, remember the tab, empty the sheet
// down to one page, delete, decide, swap the first page, add the rest, select.
void CViewManager::Rebuild()
{
    VELK_TRACE_FUNCTION("CViewManager::Rebuild()");
    m_viewNameIds.RemoveAll();
    m_viewCommandIds.RemoveAll();
    if (!VELK_CHECK(m_AllViews != NULL))
        VELK_ERROR_RETURN();
    // Must run before the pages are deleted, since the object tree's width is asked of the old
    // object page.
    SaveViewSettings();

    // The sheet keeps one page (the old system overview page) until the new one is in, so that it is
    // never empty; the others leave the sheet before they are deleted.
    int remembered = 0;
    CBaseView* kept = nullptr;
    if (m_pFloatBar != nullptr)
    {
        CViewSheet* sheet = m_pFloatBar->GetPropertySheet();
        // Read before pages are removed, because removal can change the active index. Without a
        // window the first tab is taken.
        remembered = sheet->GetSafeHwnd() ? sheet->GetActiveIndex() : 0;
        while (sheet->GetPageCount() > 1)
            sheet->RemovePage(1);
        // This page is still in the sheet, so the loop below spares it; it is deleted after its
        // successor has been added.
        if (sheet->GetPageCount() == 1)
            kept = dynamic_cast<CBaseView*>(sheet->GetPage(0));
    }
    for (INT_PTR i = 0; i < m_AllViews->GetSize(); ++i)
        if ((*m_AllViews)[i] != kept)
            delete (*m_AllViews)[i];
    m_AllViews->RemoveAll();

    if (m_pFloatBar == nullptr)
        CreateViewBar();

    // The facts live until the end of this statement, and so do the raw pointers held by their RU
    // type reader; the plan itself keeps neither.
    const ViewPlan plan = DecideViewPages(GatherStationFacts());
    const ViewPagePlan& system = plan.pages.front();
    if (CBaseView* page = MakeViewPage(system.className, system.argument))
        AddPage(page, system.nameId, system.commandId, system.caption);
    CViewSheet* sheet = m_pFloatBar != nullptr ? m_pFloatBar->GetPropertySheet() : nullptr;
    // More than one page means that the old and the new overview are both in: the old one sits at
    // index 0 and can now go. On the first build the count is 1 and nothing is removed.
    if (sheet != nullptr && sheet->GetPageCount() > 1)
    {
        sheet->RemovePage(0);
        delete kept;
        kept = nullptr;
    }

    velk::views::ViewModuleState& module = velk::views::ViewModule();
    // The sheet's window is created once the first page is in and before the others follow,
    // because their captions are written through the tab control, which needs its window.
    if (module.firstBuild && m_pFloatBar != nullptr && !sheet->GetSafeHwnd())
    {
        m_pFloatBar->CreatePropertySheet();
        m_pFloatBar->SetSizes();
    }
    module.firstBuild = false;

    // Page 0 was added above. A class for which MakeViewPage returns null gets no tab, and the
    // pages after it move up by one.
    for (std::size_t i = 1; i < plan.pages.size(); ++i)
    {
        const ViewPagePlan& wanted = plan.pages[i];
        if (CBaseView* page = MakeViewPage(wanted.className, wanted.argument))
            AddPage(page, wanted.nameId, wanted.commandId, wanted.caption);
    }
    // Ends with the pages made so far and without selecting the remembered tab.
    if (plan.stopped)
        VELK_ERROR_RETURN();
    // The remembered value is an index, not a page: if the number of cabinets changed, the same
    // index can show another page, and one past the end falls back to the first.
    SelectView(remembered);
    VELK_RETURN();
}

// Fills the facts as far as the state allows. The early returns keep what is known so far and
// leave the rest at its defaults, so DecideViewPages can still choose by the state.
ViewStationFacts CViewManager::GatherStationFacts()
{
    ViewStationFacts facts;
    if (m_pObjectManager == nullptr)
        return facts;
    facts.state = m_pObjectManager->GetVelk_State();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (idb == nullptr || !(facts.state == oms_kolm_velk_state_local ||
                            facts.state == oms_kolm_velk_state_connected_local_IDB ||
                            facts.state == oms_kolm_velk_state_connected))
        return facts;

    // The cabinets: the expected ones but the "Kolm_Jemi" cabinets, then the expected cabinet
    // sub-units; the prepared sub-units where neither is there and the station is no support-system
    // controller.
    const std::vector<FuncId> expectedCabinets = Funcs(idb, ftCABINET, kExpected);
    // The order of this list becomes the order of the tabs, and its last entry matters to the
    // choice of the radio page.
    std::vector<int> numbers;
    for (const FuncId& cabinet : expectedCabinets)
        if (NameOf(m_pObjectManager->GetCabinetObj(cabinet.instance)).Find("Kolm_Jemi") < 0)
            numbers.push_back(cabinet.instance);
    const std::vector<FuncId> expectedSubUnits = Funcs(idb, ftCABINET_SUB, kExpected);
    for (const FuncId& subUnit : expectedSubUnits)
        numbers.push_back(subUnit.instance);
    CApp* app = CApp::GetAppObj();
    // The test uses the unfiltered list: a station whose expected cabinets are all "Kolm_Jemi"
    // ones does not fall back to the prepared sub-units. Without an application object the
    // fallback is allowed.
    if (expectedCabinets.empty() && expectedSubUnits.empty() &&
        !(app != nullptr && app->IsSupportSystemController()))
        for (const FuncId& subUnit : Funcs(idb, ftCABINET_SUB, kPrepared))
            numbers.push_back(subUnit.instance);

    const std::vector<FuncId> preparedDUs = Funcs(idb, ftDU, kPrepared);
    const std::vector<FuncId> expectedDUs = Funcs(idb, ftDU, kExpected);
    facts.preparedDUs = !preparedDUs.empty();
    facts.expectedDUs = !expectedDUs.empty();
    // Prepared and expected DUs are joined, as either kind standing in a cabinet marks it as
    // having a CDU-D.
    std::vector<FuncId> dus = preparedDUs;
    dus.insert(dus.end(), expectedDUs.begin(), expectedDUs.end());
    bool power48Asked = false;
    for (int number : numbers)
    {
        ViewCabinet cabinet;
        cabinet.number = number;
        cabinet.type = idb->GetCurrentCabinetType(number);
        for (const FuncId& du : dus)
            if (CRU_Obj::GetCabinetNo(ftDU, du.instance) == number)
                cabinet.hasCduD = true;
        // The power system is read once, after the loop, and just when one of these two types is
        // present; otherwise the default in the facts stands.
        power48Asked = power48Asked || cabinet.type == 50 || cabinet.type == 53;
        facts.cabinets.push_back(cabinet);
    }
    if (power48Asked)
        facts.cabinet0Power = idb->GetPowerSystem(kMainCabinet);

    facts.anyCDU = !Funcs(idb, ftCDU, kPrepared).empty() || !Funcs(idb, ftCDU, kExpected).empty();
    facts.basicConfigV = AnyBasicConfigOfKindV(idb);
    facts.cabinet0Type = idb->GetCurrentCabinetType(kMainCabinet);
    facts.splitter = m_pObjectManager->GetNoOfRU(ftSplitter) != 0;

    CDXU_Obj* mainUnit = m_pObjectManager->GetDXU_Obj();
    // The application object is part of the condition because the reader below calls it without a
    // check of its own.
    facts.mainUnitKnown = mainUnit != nullptr && app != nullptr;
    if (facts.mainUnitKnown)
    {
        facts.mainUnitName = NameOf(mainUnit);
        // Reading the RU type is put off until the newer family's page is being decided, so other
        // stations skip the query. The captured pointers are not owned, so the reader must not
        // outlive the main unit or the application object.
        facts.readMainUnitRuType = [mainUnit, app]() -> std::optional<BYTE>
        {
            FuncId first{};
            if (!mainUnit->FirstFuncId(first))
                return std::nullopt;
            // Stays 255 if the call writes nothing, which counts as a type that was read, not as a
            // failure.
            BYTE type = 255;
            app->GetRU_Type(ftDX, first.instance, type, "");
            if (VELK_FAILED())
                return std::nullopt;
            return type;
        };
    }
    return facts;
}

// Walks the pages in the sheet rather than m_AllViews, so without a bar nothing is refreshed.
void CViewManager::Update()
{
    CViewSheet* sheet = m_pFloatBar != nullptr ? m_pFloatBar->GetPropertySheet() : nullptr;
    if (sheet == nullptr)
        return;
    for (int i = 0; i < sheet->GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CBaseView*>(sheet->GetPage(i)))
            page->Refresh();
}

// An index past the last page selects the first: with 4 pages, index 5 becomes 0. The index is
// remembered and the footer set even when there is no sheet to switch.
void CViewManager::SelectView(int index)
{
    m_nActiveView = index <= GetNoOfViews() - 1 ? index : 0;
    CViewSheet* sheet = m_pFloatBar != nullptr ? m_pFloatBar->GetPropertySheet() : nullptr;
    if (sheet != nullptr && m_nActiveView < sheet->GetPageCount())
        sheet->SetActivePage(m_nActiveView);
    if (CBaseView* page = GetView(m_nActiveView))
        page->SetFooterText();
}

void CViewManager::SelectObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CViewManager::SelectObject()");
    if (!VELK_CHECK(m_AllViews != NULL))
        VELK_ERROR_RETURN();
    // The object goes to the remembered page; the sheet is not asked which tab is active.
    if (CBaseView* page = RememberedPage())
        page->SelectObject(object);
    VELK_RETURN();
}

// Tells each page, not just the active one.
void CViewManager::ObjectsRemoved()
{
    if (m_AllViews == nullptr)
        return;
    for (INT_PTR i = 0; i < m_AllViews->GetSize(); ++i)
        (*m_AllViews)[i]->ObjectsRemoved();
}

void CViewManager::ClearSelectionAfterMOUpdate()
{
    if (CBaseView* page = ObjectPage())
    {
        // The selection is dropped before the refresh, so the page is redrawn with nothing
        // selected. Without an object page, as after a stopped plan, nothing happens.
        page->SelectObject(nullptr);
        page->Refresh();
    }
}

int CViewManager::GetActiveView() const
{
    CViewSheet* sheet = m_pFloatBar != nullptr ? m_pFloatBar->GetPropertySheet() : nullptr;
    // Before the sheet has a window it has no active tab to report, so the first index is given.
    return sheet != nullptr && sheet->GetSafeHwnd() ? sheet->GetActiveIndex() : 0;
}

int CViewManager::GetNoOfViews() const
{
    return m_AllViews != nullptr ? static_cast<int>(m_AllViews->GetSize()) : 0;
}

UINT CViewManager::GetViewName(int index) const
{
    return index >= 0 && index < m_viewNameIds.GetSize() ? m_viewNameIds[index] : 0;
}

UINT CViewManager::GetViewFooterText(int index) const
{
    // The command id serves as the id of the footer text as well, so there is no separate list of
    // footers.
    return index >= 0 && index < m_viewCommandIds.GetSize() ? m_viewCommandIds[index] : 0;
}

bool CViewManager::IsViewEnable(int index) const
{
    return GetView(index) != nullptr;
}

CBaseView* CViewManager::GetView(int index) const
{
    // The one bounds check for page access: an index out of range, or a manager without its page
    // list, gives null, which callers test for.
    return index >= 0 && index < GetNoOfViews() ? (*m_AllViews)[index] : nullptr;
}

// Takes over the sheet's active tab as the remembered one. The calls that describe the menu come
// through here; IsOperationEnable, Operate and GetSelectedObject use the stored index. If tab 3 is
// active while m_nActiveView holds 0, GetNoOfOperations stores 3 and a following Operate(1)
// reaches page 3; without that query it would reach page 0.
CBaseView* CViewManager::ActivePageRemembered()
{
    m_nActiveView = GetActiveView();
    return GetView(m_nActiveView);
}

CBaseView* CViewManager::RememberedPage() const
{
    return GetView(m_nActiveView);
}

CBaseView* CViewManager::ObjectPage() const
{
    // Searches from the end, where the plan puts the object page. The std::string makes this a
    // comparison of text, not of pointers.
    for (int i = GetNoOfViews() - 1; i >= 0; --i)
        if (std::string((*m_AllViews)[i]->GetRuntimeClass()->m_lpszClassName) == kObjectViewClass)
            return (*m_AllViews)[i];
    return nullptr;
}

namespace
{

// Each write saves the settings file to the disk, and a rebuild stores widths that seldom changed:
// a width the user's settings already hold is not written again.
void StoreWidth(const char* valueName, const CString& width)
{
    // An empty width is written regardless, because a missing value also reads as empty and the
    // comparison could not tell the two apart.
    if (width.IsEmpty() || GetRegString(velk::constants::kVelkWindowsKey, valueName, CString(), 0) != width)
        SetRegValue(velk::constants::kVelkWindowsKey, valueName, width, 0);
}

} // namespace

void CViewManager::SaveViewSettings()
{
    CString width;
    // A getter that returns false leaves the stored width as it was, so a bar that cannot give its
    // width does not overwrite the setting.
    if (m_pFloatBar != nullptr && m_pFloatBar->GetViewWidth(width))
        StoreWidth(velk::constants::kViewWindowWidth, width);
    // The cast passes null through, so this is harmless on the first build, when there are no
    // pages yet.
    auto* objectPage = dynamic_cast<CObject_View*>(ObjectPage());
    if (objectPage != nullptr && objectPage->GetObjectTreeWidth(width))
        StoreWidth(velk::constants::kObjectTreeWidth, width);
}

int CViewManager::GetNoOfOperations()
{
    // Updates the remembered page first, so the operation indexes used later belong to the page
    // counted here.
    CBaseView* page = ActivePageRemembered();
    return page != nullptr ? page->GetNoOfOperations() : 0;
}

UINT CViewManager::GetOperationMenuTextID(int index)
{
    CBaseView* page = ActivePageRemembered();
    return page != nullptr ? page->GetOperationNameID(index) : 0;
}

UINT CViewManager::GetOperationFooterTextID(int index)
{
    CBaseView* page = ActivePageRemembered();
    return page != nullptr ? page->GetOperationFooterTextID(index) : 0;
}

int CViewManager::GetItemType(int index)
{
    CBaseView* page = ActivePageRemembered();
    return page != nullptr ? page->GetItemType(index) : 0;
}

int CViewManager::GetPopupType(int index)
{
    CBaseView* page = ActivePageRemembered();
    return page != nullptr ? page->GetPopupType(index) : 0;
}

bool CViewManager::IsOperationEnable(int index)
{
    // Uses the remembered page on purpose of the index: it refers to the operations of the page
    // that was last queried or selected.
    CBaseView* page = RememberedPage();
    return page != nullptr && page->IsOperationEnable(index);
}

void CViewManager::Operate(int index)
{
    if (CBaseView* page = RememberedPage())
        page->Operate(index);
}

CBaseObject* CViewManager::GetSelectedObject()
{
    CBaseView* page = RememberedPage();
    return page != nullptr ? page->GetSelectedObject() : nullptr;
}
