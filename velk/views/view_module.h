// The view framework's module state: the main frame's callbacks that the view manager hands to the
// framework when it is made. The pages write the status bar, ask for the context menu and switch the
// main window busy only through these; no page holds a pointer to the frame.
#pragma once

#include "platform/core/cstring.h"

namespace velk::ui
{
class CMenu;
class CStatusBar;
class CToolBar;
} // namespace velk::ui

// The frame's footer setters (selected object, short messages), its context menu built from the
// selected object's operations, and its busy switch.
using ViewFooterFunc = void (*)(CString* text);
using ContextMenuFunc = velk::ui::CMenu* (*)();
using ViewBusyFunc = void (*)(int busy);

namespace velk::views
{

struct ViewModuleState
{
    ViewFooterFunc selectedObjectFooter = nullptr;
    ViewFooterFunc messageFooter = nullptr;
    ContextMenuFunc contextMenu = nullptr;
    ViewBusyFunc busy = nullptr;
    // The main window's bars, whose heights the view bar leaves free when it sizes itself.
    velk::ui::CStatusBar* statusBar = nullptr;
    velk::ui::CToolBar* toolBar = nullptr;
    // True at program start: the first rebuild that finds the view bar without its sheet lays it out.
    bool firstBuild = true;
};

// The one state of the process; the view manager fills it at its construction and clears the
// callbacks when it goes (ResetViewModule).
ViewModuleState& ViewModule();
void ResetViewModule();

// Through the callbacks; nothing happens while one is not set.
void SetSelectedObjectFooter(const CString& text);
void SetMessageFooter(const CString& text);
velk::ui::CMenu* GetViewContextMenu();
void SetViewBusy(int busy);

// The main window busy until the scope ends, on every road out of a page's rebuild.
struct ViewBusyScope
{
    ViewBusyScope() { SetViewBusy(1); }
    ~ViewBusyScope() { SetViewBusy(0); }
    ViewBusyScope(const ViewBusyScope&) = delete;
    ViewBusyScope& operator=(const ViewBusyScope&) = delete;
};

} // namespace velk::views
