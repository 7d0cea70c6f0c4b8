// The view manager: the owner of the view bar's pages. The main frame makes it once, asks it to
// rebuild whenever the station's picture changes (it throws every page away and builds the set that
// fits the present IDB), and forwards its questions about the selected object and its operations to
// the active page. It keeps the bar's widths in the settings. The pages reach the frame only through
// the callbacks it hands the view framework (velk/views/view_module.h).
#pragma once

#include "general/general.h"
#include "velk/views/view_module.h"

namespace velk::ui
{
class CStatusBar;
class CToolBar;
} // namespace velk::ui

class CBaseObject;
class CBaseView;
class CFloatingDialogBar;
class CObjectManager;

namespace velk::shell
{
struct ViewStationFacts;
}

class CViewManager
{
public:
    static CViewManager* Create(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                                velk::ui::CStatusBar* statusBar, velk::ui::CToolBar* toolBar,
                                ContextMenuFunc contextMenu, ViewBusyFunc busy);
    static CViewManager* Get() { return m_pMySelf; }
    virtual ~CViewManager();
    CViewManager(const CViewManager&) = delete;
    CViewManager& operator=(const CViewManager&) = delete;

    // ---- Pages ----
    void Rebuild();
    // Refreshes every page of the sheet, in tab order.
    void Update();
    // The page at `index` (the system overview page past the last) becomes the active one.
    void SelectView(int index);
    void SelectObject(CBaseObject* object);
    // The object manager deleted its objects: no page keeps a pointer to one until the next rebuild.
    void ObjectsRemoved();
    // After the station's managed objects were made anew: the object page selects nothing.
    void ClearSelectionAfterMOUpdate();
    // The sheet's active page index (0 without a sheet).
    int GetActiveView() const;
    CFloatingDialogBar* GetFloatBar() const { return m_pFloatBar; }
    int GetNoOfViews() const;
    // The View menu's name id and command id of a page (0 past the last).
    UINT GetViewName(int index) const;
    UINT GetViewFooterText(int index) const;
    bool IsViewEnable(int index) const;
    // The page at `index`, or null.
    CBaseView* GetView(int index) const;
    void SaveViewSettings();

    // ---- Operations of the selected object, through the page ----
    int GetNoOfOperations();
    UINT GetOperationMenuTextID(int index);
    UINT GetOperationFooterTextID(int index);
    int GetItemType(int index);
    int GetPopupType(int index);
    bool IsOperationEnable(int index);
    void Operate(int index);
    CBaseObject* GetSelectedObject();

    // What the rebuild reads of the station, gathered once (exposed for the tests).
    velk::shell::ViewStationFacts GatherStationFacts();

private:
    CViewManager(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                 velk::ui::CStatusBar* statusBar, velk::ui::CToolBar* toolBar, ContextMenuFunc contextMenu,
                 ViewBusyFunc busy);
    // The page the operation queries use: the sheet's active one (remembered) or the remembered one.
    CBaseView* ActivePageRemembered();
    CBaseView* RememberedPage() const;
    // The object page wherever it stands (a rebuild that stopped early has none at the end).
    CBaseView* ObjectPage() const;
    void CreateViewBar();
    void DeletePages();
    void AddPage(CBaseView* page, UINT nameId, UINT commandId, const CString& caption);

    ViewBusyFunc m_busy;
    ContextMenuFunc m_contextMenu;
    CArray<CBaseView*>* m_AllViews;
    int m_nActiveView = -1;
    CObjectManager* m_pObjectManager;
    CArray<UINT> m_viewNameIds;
    CArray<UINT> m_viewCommandIds;
    CFloatingDialogBar* m_pFloatBar = nullptr;

    static CViewManager* m_pMySelf;
};
