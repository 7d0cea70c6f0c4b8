/*
 * Carries what an update handler sets to the menu item or, without a menu, to the window in
 * m_pOther; DoUpdate sends the query that makes a handler call Enable, SetCheck or SetText.
 */
#include "platform/ui/command_map.h"

#include "platform/ui/menu.h"
#include "platform/ui/wnd.h"

namespace velk::ui
{

void CCmdUI::Enable(BOOL on)
{
    m_bEnableChanged = TRUE;
    m_bEnabled = on;
    if (m_pMenu)
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    else if (m_pOther)
        m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check)
{
    m_nCheck = check;
    if (m_pMenu)
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
    else if (auto* button = dynamic_cast<CButton*>(m_pOther))
        button->SetCheck(check);
}

void CCmdUI::SetText(LPCSTR text)
{
    if (m_pMenu)
    {
        const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        // 0xFFFFFFFF means there is no such item; submenus and separators keep their text. For the
        // rest, grey and check are passed along so that the new text does not lose them.
        if (state == 0xFFFFFFFFu || (state & (MF_POPUP | MF_SEPARATOR)))
            return;
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_CHECKED)), m_nID,
                            text);
    }
    else if (m_pOther)
        m_pOther->SetWindowText(text);
}

BOOL CCmdUI::DoUpdate(CWnd* target, BOOL disableIfNoHandler)
{
    if (!target)
        return FALSE;
    m_bEnableChanged = FALSE;
    const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (disableIfNoHandler && !m_bEnableChanged)
    {
        AFX_CMDHANDLERINFO info{nullptr};
        // With info given, OnCmdMsg only looks for a handler; the command does not run.
        Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}

} // namespace velk::ui
