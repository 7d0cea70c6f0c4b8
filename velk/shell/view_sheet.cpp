/*
 * Ties the tabs of the view bar to the view manager. A tab notification carries the new page index
 * to the manager, painting watches the number of tab rows and passes a change on to the floating
 * bar, and F1 turns the active view's name into a help topic. The last row count is the only state
 * kept here.
 */
#include "velk/shell/view_sheet.h"

#include "platform/ui/help.h"
#include "platform/ui/menu.h"
#include "platform/ui/resources.h"
#include "platform/ui/win_app.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/view_manager.h"
#include "velk/views/view_module.h"

using namespace velk::ui;
using namespace velk::resources;

IMPLEMENT_DYNAMIC(CViewSheet, CPropertySheet)

namespace
{

struct HelpRow
{
    const char* word;
    DWORD context;
};
// The first word the view's name holds names its help topic.
constexpr HelpRow kHelpRows[] = {
    {"System", kSystemViewHelp},
    {"Cabinet", kCabinetViewHelp},
    {"Radio", kRadioViewHelp},
    {"Object", kObjectViewHelp},
};

// GetKeyState reports a held key in the high bit; the low bit is the toggle state and has to be
// masked out.
bool AnyModifierDown()
{
    return (GetKeyState(VK_SHIFT) & 0x8000) || (GetKeyState(VK_CONTROL) & 0x8000) ||
           (GetKeyState(VK_MENU) & 0x8000);
}

} // namespace

CViewSheet::CViewSheet() : CPropertySheet(static_cast<UINT>(0)) {}

CViewSheet::~CViewSheet() = default;

BOOL CViewSheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->code == TCN_SELCHANGE && CViewManager::Get() != nullptr)
        CViewManager::Get()->SelectView(GetActiveIndex());
    return CPropertySheet::OnNotify(wParam, lParam, result);
}

void CViewSheet::OnPaint()
{
    CPropertySheet::OnPaint();
    CTabCtrl* tabs = GetTabControl();
    if (!tabs || !tabs->GetSafeHwnd())
        return;
    const int rows = tabs->GetRowCount();
    if (rows == m_tabRows)
        return;
    // Stored before the page is laid out, so that a paint caused by the layout finds equal counts
    // and stops above. As the count starts at 0, a first paint with 1 row comes through here.
    m_tabRows = rows;
    SetActivePage(GetActiveIndex());
    if (auto* bar = dynamic_cast<CFloatingDialogBar*>(GetParent()))
        bar->SetSizes(rows);
}

void CViewSheet::OnContextMenu(CWnd*, CPoint point)
{
    if (CMenu* menu = velk::views::GetViewContextMenu())
        menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}

BOOL CViewSheet::OnHelpInfo(HELPINFO* helpInfo)
{
    CWnd* main = AfxGetMainWnd();
    CViewManager* manager = CViewManager::Get();
    if (AnyModifierDown() || !main || !manager)
        return CPropertySheet::OnHelpInfo(helpInfo);
    CString name;
    LoadResourceString(nullptr, manager->GetViewName(manager->GetActiveView()), name);
    // A word at the very start is found at position 0, hence >= 0. A name without any of the words
    // falls through to the general help command.
    for (const HelpRow& row : kHelpRows)
        if (name.Find(row.word) >= 0)
        {
            HtmlHelp(main->GetSafeHwnd(), nullptr, HH_HELP_CONTEXT, row.context);
            return TRUE;
        }
    main->SendMessage(WM_COMMAND, ID_HELP, 0);
    return TRUE;
}
