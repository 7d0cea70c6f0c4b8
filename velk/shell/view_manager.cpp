#include "velk/shell/view_manager.h"

#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/view_sheet.h"

CViewManager* CViewManager::m_pMySelf = nullptr;

CViewManager* CViewManager::Create(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                                   velk::ui::CStatusBar* statusBar, velk::ui::CToolBar* toolBar,
                                   ContextMenuFunc contextMenu, ViewBusyFunc busy)
{
    if (m_pMySelf == nullptr)
        new CViewManager(selectedObjectFooter, messageFooter, statusBar, toolBar, contextMenu, busy);
    return m_pMySelf;
}

CViewManager::CViewManager(ViewFooterFunc selectedObjectFooter, ViewFooterFunc messageFooter,
                           velk::ui::CStatusBar* statusBar, velk::ui::CToolBar* toolBar,
                           ContextMenuFunc contextMenu, ViewBusyFunc busy)
    : m_selectedObjectFooter(selectedObjectFooter), m_messageFooter(messageFooter), m_statusBar(statusBar),
      m_toolBar(toolBar), m_contextMenu(contextMenu), m_busy(busy)
{
    m_pMySelf = this;
}

CViewManager::~CViewManager()
{
    if (m_pMySelf == this)
        m_pMySelf = nullptr;
}

void CViewManager::SelectView(int index)
{
    const int count =
        m_pFloatBar && m_pFloatBar->GetPropertySheet() ? m_pFloatBar->GetPropertySheet()->GetPageCount() : 0;
    m_nActiveView = index <= count - 1 ? index : 0;
    if (m_pFloatBar && m_pFloatBar->GetPropertySheet() && count > 0)
        m_pFloatBar->GetPropertySheet()->SetActivePage(m_nActiveView);
}

int CViewManager::GetActiveView() const
{
    CViewSheet* sheet = m_pFloatBar ? m_pFloatBar->GetPropertySheet() : nullptr;
    return sheet && sheet->GetSafeHwnd() ? sheet->GetActiveIndex() : 0;
}

UINT CViewManager::GetViewName(int index) const
{
    return index >= 0 && index < m_viewNameIds.GetSize() ? m_viewNameIds[index] : 0;
}
