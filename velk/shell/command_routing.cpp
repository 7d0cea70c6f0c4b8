// The main frame's command routing: a command id is looked up in the tables of the station objects
// and of the operation manager, in a fixed order, and the owner of the table that holds it enables
// and runs it. The same tables fill the built popups of the menu bar and the context menu of the
// selected object at every show.
#include "velk/shell/main_frame_window.h"

#include "outside/configure/configure.h"
#include "platform/ui/resources.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/object_selection_dialog.h"
#include "velk/shell/view_manager.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;
using namespace velk::ui;

int CMainFrame::m_menuOffset = 0;

namespace
{

// Positions of the menu bar's popups, counted from the menu offset.
constexpr int kKolmPopup = 0;
constexpr int kViewPopup = 2;
constexpr int kConfigurationPopup = 3;
constexpr int kMaintenancePopup = 4;
constexpr int kToolsPopup = 5;
// The first of the eight popup descriptions.
constexpr UINT kPopupDescriptions = 57616;

// Reports a missing manager with its condition text; the caller falls back to the class library.
bool Present(const void* manager, const char* condition)
{
    if (manager != nullptr)
        return true;
    VELK_TRACE_FUNCTION("CMainFrame::Present()");
    VELK_REQUIRE_TEXT(false, condition);
    VELK_ERROR_RETURN(false);
}

CString MenuText(UINT id)
{
    CString text;
    LoadResourceString(nullptr, id, text);
    return text;
}

// A member's text without the leading words its popup header already says: "&Define" turns
// "Define &Loss..." into "&Loss...".
CString ShortenedText(const CString& text, const CString& header)
{
    CString bare = header;
    bare.Remove('&');
    if (bare.IsEmpty() || text.Find(bare) != 0)
        return text;
    CString rest = text.Mid(header.GetLength());
    rest.TrimLeft();
    return rest;
}

void RemoveAllItems(CMenu& menu)
{
    while (menu.GetMenuItemCount() > 0)
        menu.DeleteMenu(0, MF_BYPOSITION);
}

} // namespace

void CMainFrame::ComputeMenuOffset()
{
    CMenu* const bar = GetMenu();
    m_menuOffset = bar != nullptr && bar->GetMenuItemCount() > 9 ? 1 : 0;
}

// ---- Classification ----------------------------------------------------------------------------------

bool CMainFrame::IsIDB_Operation(UINT commandId, int& index) const
{
    if (m_pObjectManager == nullptr || m_pObjectManager->GetIDB_Obj() == nullptr)
        return false;
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    for (int i = 0; i < idb->GetNoOfOperations(); ++i)
        if (idb->GetOperationFooterText(i) == commandId)
        {
            index = i;
            return true;
        }
    return false;
}

bool CMainFrame::IsVelk_Operation(UINT commandId, int& index) const
{
    if (m_pObjectManager == nullptr || m_pObjectManager->GetVelkObj() == nullptr)
        return false;
    CVelk_Obj* const velk = m_pObjectManager->GetVelkObj();
    for (int i = 0; i < CVelk_Obj::GetNoOfVelk_Operations(); ++i)
        if (velk->GetVelk_OperationFooterText(i) == commandId)
        {
            index = i;
            return true;
        }
    return false;
}

bool CMainFrame::IsView(UINT commandId, int& index) const
{
    if (m_pViewManager == nullptr)
        return false;
    for (int i = 0; i < m_pViewManager->GetNoOfViews(); ++i)
        if (m_pViewManager->GetViewFooterText(i) == commandId)
        {
            index = i;
            return true;
        }
    return false;
}

bool CMainFrame::IsMainMenuOperation(UINT commandId, UINT& nameId) const
{
    BYTE single = 0;
    return FindMainMenuEntry(commandId, nameId, single);
}

bool CMainFrame::IsOperation(UINT commandId, int& index) const
{
    if (m_pViewManager == nullptr || m_pViewManager->GetSelectedObject() == nullptr)
        return false;
    for (int i = 0; i < m_pViewManager->GetNoOfOperations(); ++i)
        if (m_pViewManager->GetOperationFooterTextID(i) == commandId)
        {
            index = i;
            return true;
        }
    return false;
}

bool CMainFrame::IsSingleObjectOperation(UINT commandId) const
{
    UINT nameId = 0;
    BYTE single = 0;
    return FindMainMenuEntry(commandId, nameId, single) && single != 0;
}

bool CMainFrame::FindMainMenuEntry(UINT commandId, UINT& nameId, BYTE& single) const
{
    if (m_pOperationManager == nullptr)
        return false;
    const COperationManager& m = *m_pOperationManager;
    // The maintenance entries first, then the configuration entries.
    for (const bool configuration : {false, true})
    {
        const int count =
            configuration ? m.GetNoOfConfigurationOperations() : m.GetNoOfMaintenanceOperations();
        for (int i = 0; i < count; ++i)
        {
            const int footer = configuration ? m.GetConfigurationOperationFooterText(i)
                                             : m.GetMaintenanceOperationFooterText(i);
            if (static_cast<UINT>(footer) != commandId)
                continue;
            nameId = static_cast<UINT>(configuration ? m.GetConfigurationOperationNameID(i)
                                                     : m.GetMaintenanceOperationNameID(i));
            single = configuration ? m.GetConfigurationSingleObjectOperation(i)
                                   : m.GetMaintenanceSingleObjectOperation(i);
            return true;
        }
    }
    return false;
}

// ---- Enable state ------------------------------------------------------------------------------------

BOOL CMainFrame::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (code != CN_UPDATE_COMMAND_UI || extra == nullptr)
        return CMDIFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
    auto* const ui = static_cast<CCmdUI*>(extra);
    // The class library's title updates would otherwise replace the title the terminal set.
    RefreshVelk_TitleText();
    // A row that opens a submenu offers what its rows offer: open as soon as one of them is enabled,
    // not only when its first one is.
    if (ui->m_pSubMenu != nullptr)
    {
        ui->Enable(IsAnyRowEnabled(*ui->m_pSubMenu));
        return TRUE;
    }
    int index = 0;
    UINT nameId = 0;
    if (IsIDB_Operation(id, index))
    {
        ui->Enable(m_pObjectManager->GetIDB_Obj()->IsOperationEnabled(index));
        return TRUE;
    }
    if (IsVelk_Operation(id, index))
    {
        ui->Enable(m_pObjectManager->GetVelkObj()->IsVelk_OperationEnabled(index));
        return TRUE;
    }
    if (IsView(id, index))
    {
        ui->Enable(m_pViewManager->IsViewEnable(index));
        if (m_nActiveView != -1 && index == m_nActiveView)
        {
            CMenu* const bar = GetMenu();
            if (CMenu* const views = bar != nullptr ? bar->GetSubMenu(m_menuOffset + kViewPopup) : nullptr)
            {
                views->CheckMenuItem(static_cast<UINT>(m_nActiveView), MF_BYPOSITION | MF_CHECKED);
                if (m_nPreviousView != -1 && m_nPreviousView != m_nActiveView)
                    views->CheckMenuItem(static_cast<UINT>(m_nPreviousView), MF_BYPOSITION | MF_UNCHECKED);
            }
        }
        return TRUE;
    }
    if (IsMainMenuOperation(id, nameId))
    {
        if (IsMainMenuMode())
            ui->Enable(IsMainMenuCommandEnabled(id));
        else if (IsOperation(id, index))
            ui->Enable(m_pViewManager->IsOperationEnable(index));
        return TRUE;
    }
    if (IsOperation(id, index))
    {
        ui->Enable(m_pViewManager->IsOperationEnable(index));
        return TRUE;
    }
    if (id == ID_WINDOW_CLOSE || id == ID_WINDOW_CLOSE_ALL || id == ID_WINDOW_MINIMIZE_ALL ||
        id == ID_EDIT_COPY || id == ID_EDIT_SELECT_ALL)
    {
        if (!Present(m_pOperationManager, "m_pOperationManager != NULL"))
            return CMDIFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
        const bool anyView = COperationManager::GetNoOfViews() > 0;
        if (id == ID_EDIT_COPY)
            ui->Enable(COperationManager::IsTextInViewSelected());
        else if (id == ID_EDIT_SELECT_ALL)
            ui->Enable(anyView && COperationManager::SelectAllTextInView());
        else
            ui->Enable(anyView);
        return TRUE;
    }
    return CMDIFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

// ---- Running a command -------------------------------------------------------------------------------

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's notification is the class library's.
    if (HIWORD(wParam) != 0)
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    if (!Present(m_pObjectManager, "m_pObjectManager != NULL"))
        return CMDIFrameWnd::OnCommand(wParam, lParam);
    const UINT id = LOWORD(wParam);
    int index = 0;
    UINT nameId = 0;
    if (IsSingleObjectOperation(id))
    {
        OpenDialog(id);
        return TRUE;
    }
    if (IsVelk_Operation(id, index))
        Velk_Operate(index);
    else if (IsView(id, index))
    {
        if (index != m_nActiveView)
        {
            m_pViewManager->SelectView(index);
            m_nPreviousView = m_nActiveView;
            m_nActiveView = index;
            // Hidden and shown again, so that the frame lays itself out anew.
            ShowControlBar(&m_wndStatusBar, FALSE, FALSE);
            ShowControlBar(&m_wndStatusBar, TRUE, FALSE);
        }
    }
    else if (IsToolbarSwitch(id))
    {
        // The class library shows or hides the toolbar below.
    }
    else if (IsMainMenuMode() && IsMainMenuOperation(id, nameId))
    {
        // Maintenance mode and local/remote state run on their one object, never through the selection.
        if (id == ID_CHANGE_MAINTENANCE_MODE_FOOTER || id == ID_CHANGE_LOCAL_REMOTE_STATE_FOOTER)
            OpenDialog(id);
        else
            RunOnSelectedObjects(id, nameId);
        return TRUE;
    }
    else if (IsOperation(id, index))
    {
        if (Present(m_pViewManager, "m_pViewManager != NULL"))
            m_pViewManager->Operate(index);
    }
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::RunOnSelectedObjects(UINT commandId, UINT nameId)
{
    CObjectSelectionDialog dialog(static_cast<int>(commandId), static_cast<int>(nameId), nullptr);
    dialog.DoModal();
}

// ---- Menus -------------------------------------------------------------------------------------------

void CMainFrame::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu)
{
    ComputeMenuOffset();
    CMenu* const bar = GetMenu();
    if (!sysMenu && popup != nullptr && bar != nullptr &&
        GetParentMenu(popup->GetSafeHmenu()) == bar->GetSafeHmenu())
    {
        const int position = static_cast<int>(index) - m_menuOffset;
        if (position == kKolmPopup || position == kViewPopup || position == kConfigurationPopup ||
            position == kMaintenancePopup || position == kToolsPopup)
            UpdatePopupMenu(position);
    }
    if (sysMenu || popup == nullptr || !IsMainMenuMode())
    {
        CMDIFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
        return;
    }
    // Each row's enable query walks every object: the rows are asked together, once per show.
    AnswerMenuEnableQueries(*popup);
    struct CycleEnd
    {
        CMainFrame& frame;
        ~CycleEnd()
        {
            frame.m_askedMenuCommands.clear();
            frame.m_enabledMenuCommands.clear();
        }
    } end{*this};
    CMDIFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
}

std::vector<int> CMainFrame::MenuOperationCommands(CMenu& popup) const
{
    std::vector<int> commands;
    for (int i = 0; i < static_cast<int>(popup.GetMenuItemCount()); ++i)
    {
        const UINT id = popup.GetMenuItemID(i);
        if (id == 0xFFFFFFFFu)
        {
            if (CMenu* const members = popup.GetSubMenu(i))
            {
                const std::vector<int> rows = MenuOperationCommands(*members);
                commands.insert(commands.end(), rows.begin(), rows.end());
            }
            continue;
        }
        UINT nameId = 0;
        if (id != 0 && IsMainMenuOperation(id, nameId))
            commands.push_back(static_cast<int>(id));
    }
    return commands;
}

bool CMainFrame::IsAnyRowEnabled(CMenu& popup)
{
    for (int i = 0; i < static_cast<int>(popup.GetMenuItemCount()); ++i)
    {
        const UINT id = popup.GetMenuItemID(i);
        if (id == 0xFFFFFFFFu)
        {
            CMenu* const members = popup.GetSubMenu(i);
            if (members != nullptr && IsAnyRowEnabled(*members))
                return true;
            continue;
        }
        if (id == 0)
            continue;
        // The row's state as its own query gives it, asked without a menu to set.
        CCmdUI row;
        row.m_nID = id;
        if (OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &row, nullptr) && row.m_bEnableChanged && row.m_bEnabled)
            return true;
    }
    return false;
}

void CMainFrame::AnswerMenuEnableQueries(CMenu& popup)
{
    m_askedMenuCommands.clear();
    m_enabledMenuCommands.clear();
    if (m_pOperationManager == nullptr)
        return;
    const std::vector<int> commands = MenuOperationCommands(popup);
    m_pOperationManager->GetEnabledMenuCommands(commands, m_enabledMenuCommands);
    m_askedMenuCommands.insert(commands.begin(), commands.end());
}

bool CMainFrame::IsMainMenuCommandEnabled(UINT commandId) const
{
    // A row the cycle's handlers added after the answers were taken is asked on its own.
    if (m_askedMenuCommands.count(static_cast<int>(commandId)) != 0)
        return m_enabledMenuCommands.count(static_cast<int>(commandId)) != 0;
    return m_pOperationManager->IsMenuEnabled(static_cast<int>(commandId));
}

void CMainFrame::UpdatePopupMenu(int position)
{
    SetMainMenuMode(true);
    CMenu* const bar = GetMenu();
    CMenu* const popup = bar != nullptr ? bar->GetSubMenu(m_menuOffset + position) : nullptr;
    if (popup == nullptr)
        return;
    RemoveAllItems(*popup);
    if (!Present(m_pObjectManager, "m_pObjectManager != NULL"))
        return;
    switch (position)
    {
    case kKolmPopup:
    {
        CVelk_Obj* const velk = m_pObjectManager->GetVelkObj();
        for (int i = 0; velk != nullptr && i < CVelk_Obj::GetNoOfVelk_Operations(); ++i)
            popup->AppendMenu(MF_STRING, velk->GetVelk_OperationFooterText(i),
                              MenuText(velk->GetVelk_OperationNameID(i)));
        popup->AppendMenu(MF_SEPARATOR);
        popup->AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
        break;
    }
    case kViewPopup:
    {
        if (!Present(m_pViewManager, "m_pViewManager != NULL"))
            return;
        m_nPreviousView = m_nActiveView;
        m_nActiveView = m_pViewManager->GetActiveView();
        for (int i = 0; i < m_pViewManager->GetNoOfViews(); ++i)
            popup->AppendMenu(MF_STRING | (i == m_nActiveView ? MF_CHECKED : 0u),
                              m_pViewManager->GetViewFooterText(i), MenuText(m_pViewManager->GetViewName(i)));
        popup->AppendMenu(MF_SEPARATOR);
        popup->AppendMenu(MF_STRING, AFX_IDW_TOOLBAR, "&Tool Bar");
        break;
    }
    case kConfigurationPopup:
    case kMaintenancePopup:
    {
        if (m_pOperationManager == nullptr)
            return;
        COperationManager& m = *m_pOperationManager;
        const bool configuration = position == kConfigurationPopup;
        const int count =
            configuration ? m.GetNoOfConfigurationOperations() : m.GetNoOfMaintenanceOperations();
        const auto nameOf = [&](int i)
        {
            return static_cast<UINT>(configuration ? m.GetConfigurationOperationNameID(i)
                                                   : m.GetMaintenanceOperationNameID(i));
        };
        const auto commandOf = [&](int i)
        {
            return static_cast<UINT>(configuration ? m.GetConfigurationOperationFooterText(i)
                                                   : m.GetMaintenanceOperationFooterText(i));
        };
        const auto typeOf = [&](int i)
        { return configuration ? m.GetConfigurationItemType(i) : m.GetMaintenanceItemType(i); };
        const auto popupOf = [&](int i)
        { return configuration ? m.GetConfigurationPopupType(i) : m.GetMaintenancePopupType(i); };
        // A command that opens the object selection first says so with "...".
        const auto itemText = [&](UINT command, CString text)
        {
            if (!IsSingleObjectOperation(command) && text.Right(3) != "...")
                text += "...";
            return text;
        };
        for (int i = 0; i < count; ++i)
        {
            switch (typeOf(i))
            {
            case 0:
                popup->AppendMenu(MF_STRING, commandOf(i), itemText(commandOf(i), MenuText(nameOf(i))));
                break;
            case 1:
            {
                CMenu members;
                members.CreatePopupMenu();
                const CString header = MenuText(nameOf(i));
                for (int k = 0; k < count; ++k)
                    if (typeOf(k) == 2 && popupOf(k) == popupOf(i))
                        members.AppendMenu(
                            MF_STRING, commandOf(k),
                            itemText(commandOf(k), ShortenedText(MenuText(nameOf(k)), header)));
                popup->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(members.Detach()), header);
                break;
            }
            case 3:
                popup->AppendMenu(MF_SEPARATOR);
                break;
            default:
                break;
            }
        }
        break;
    }
    case kToolsPopup:
        popup->AppendMenu(MF_STRING | (IsWin2000OrLater() ? 0u : MF_GRAYED), ID_WIZARDS, "&Wizards...");
        popup->AppendMenu(MF_SEPARATOR);
        popup->AppendMenu(MF_STRING, CheckVelk_Type() == 0 ? ID_OPTIONS : ID_REMOTE_OPTIONS, "&Options...");
        break;
    default:
        break;
    }
}

void CMainFrame::BuildContextMenu()
{
    if (!Present(m_pViewManager, "m_pViewManager != NULL"))
        return;
    RemoveAllItems(*m_pContextMenu);
    CViewManager& views = *m_pViewManager;
    const int count = views.GetNoOfOperations();
    for (int i = 0; i < count; ++i)
    {
        const int type = views.GetItemType(i);
        if (type == 0)
            m_pContextMenu->AppendMenu(MF_STRING, views.GetOperationFooterTextID(i),
                                       MenuText(views.GetOperationMenuTextID(i)));
        if (type != 1)
            continue;
        // A header without members shows nothing here.
        CMenu members;
        members.CreatePopupMenu();
        const CString header = MenuText(views.GetOperationMenuTextID(i));
        for (int k = 0; k < count; ++k)
            if (views.GetItemType(k) == 2 && views.GetPopupType(k) == views.GetPopupType(i))
                members.AppendMenu(MF_STRING, views.GetOperationFooterTextID(k),
                                   ShortenedText(MenuText(views.GetOperationMenuTextID(k)), header));
        if (members.GetMenuItemCount() > 0)
            m_pContextMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(members.Detach()), header);
    }
}

void CMainFrame::OnMenuSelect(UINT itemId, UINT flags, HMENU menu)
{
    ComputeMenuOffset();
    CMenu* const bar = GetMenu();
    if (flags != 0xFFFF && (flags & MF_POPUP) != 0 && bar != nullptr && menu == bar->GetSafeHmenu() &&
        static_cast<int>(itemId) >= m_menuOffset && static_cast<int>(itemId) <= m_menuOffset + 8)
        SetMessageText(kPopupDescriptions + itemId - static_cast<UINT>(m_menuOffset));
    CMDIFrameWnd::OnMenuSelect(itemId, flags, menu);
}

void CMainFrame::OnContextMenu(CWnd*, CPoint point)
{
    if (m_bBusy)
        return;
    BuildContextMenu();
    m_pContextMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
