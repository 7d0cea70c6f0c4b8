// The view manager: the floating view bar with its pages, which writes the status bar, asks for the
// context menu and switches the main window busy only through the frame's callbacks.
//
// What is here is what the main frame's start-up, callbacks and exit need; the view bar and its pages
// come with the view framework.
#pragma once

#include "general/general.h"

namespace velk::ui
{
class CMenu;
class CStatusBar;
class CToolBar;
} // namespace velk::ui

class CBaseObject;
class CFloatingDialogBar;

using ViewFooterFunc = void (*)(CString* text);
using ContextMenuFunc = velk::ui::CMenu* (*)();
using ViewBusyFunc = void (*)(int busy);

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

    // Refreshes every page; throws the pages away and builds them anew for the present IDB.
    void Update() { ++m_updates; }
    void Rebuild() { ++m_rebuilds; }
    int GetNoOfUpdates() const { return m_updates; }
    int GetNoOfRebuilds() const { return m_rebuilds; }

    // The page at `index` (the system overview page past the last) becomes the active one.
    void SelectView(int index);
    // The sheet's active page index (0 without a sheet).
    int GetActiveView() const;
    // The View menu's name id of a page (0 past the last).
    UINT GetViewName(int index) const;
    CFloatingDialogBar* GetFloatBar() const { return m_pFloatBar; }

    CBaseObject* GetSelectedObject() const { return m_selected; }
    void SetSelectedObject(CBaseObject* object) { m_selected = object; }

    // The callbacks as the frame gave them.
    ViewFooterFunc SelectedObjectFooter() const { return m_selectedObjectFooter; }
    ViewFooterFunc MessageFooter() const { return m_messageFooter; }
    ContextMenuFunc ContextMenu() const { return m_contextMenu; }
    ViewBusyFunc Busy() const { return m_busy; }

private:
    CViewManager(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                 velk::ui::CStatusBar* statusBar, velk::ui::CToolBar* toolBar, ContextMenuFunc contextMenu,
                 ViewBusyFunc busy);

    ViewFooterFunc m_selectedObjectFooter;
    ViewFooterFunc m_messageFooter;
    velk::ui::CStatusBar* m_statusBar;
    velk::ui::CToolBar* m_toolBar;
    ContextMenuFunc m_contextMenu;
    ViewBusyFunc m_busy;
    CBaseObject* m_selected = nullptr;
    CArray<UINT> m_viewNameIds;
    CArray<UINT> m_viewCommandIds;
    int m_nActiveView = -1;
    CFloatingDialogBar* m_pFloatBar = nullptr;
    int m_updates = 0;
    int m_rebuilds = 0;

    static CViewManager* m_pMySelf;
};
