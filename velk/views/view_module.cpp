/*
 * Holds the module state in a function-local static, made on the first call, and routes footer
 * texts, the menu request and the busy switch through the callbacks set in it.
 */
#include "velk/views/view_module.h"

namespace velk::views
{

ViewModuleState& ViewModule()
{
    static ViewModuleState state;
    return state;
}

void ResetViewModule()
{
    ViewModule() = ViewModuleState{};
}

void SetSelectedObjectFooter(const CString& text)
{
    if (ViewFooterFunc footer = ViewModule().selectedObjectFooter)
    {
        // The callback takes a non-const pointer, so it works on a copy.
        CString copy = text;
        footer(&copy);
    }
}

void SetMessageFooter(const CString& text)
{
    if (ViewFooterFunc footer = ViewModule().messageFooter)
    {
        CString copy = text;
        footer(&copy);
    }
}

velk::ui::CMenu* GetViewContextMenu()
{
    ContextMenuFunc menu = ViewModule().contextMenu;
    return menu != nullptr ? menu() : nullptr;
}

void SetViewBusy(int busy)
{
    if (ViewBusyFunc switchBusy = ViewModule().busy)
        switchBusy(busy);
}

} // namespace velk::views
