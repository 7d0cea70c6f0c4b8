#include "velk/shell/view_manager.h"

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
