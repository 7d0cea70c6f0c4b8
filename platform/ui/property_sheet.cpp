/*
 * Runs a set of pages behind one tab control, building a page's window when it is first activated
 * and showing or hiding it afterwards. A switch comes from code through SetActivePage or from the
 * user through the tab notifications in OnNotify; both ask the page being left, build the new one
 * and end in ShowActive. Tab positions match positions in m_pages, and m_active holds the page
 * shown, or -1 for none. The sheet keeps plain page pointers and never deletes a page.
 */
#include "platform/ui/property_sheet.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/internal/wnd_bridge.h"

#include <QWidget>

#include <algorithm>

namespace velk::ui
{

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId, HINSTANCE instance)
    : CDialog(templateId, nullptr, instance), m_captionId(captionId)
{
}

CString CPropertyPage::GetCaption() const
{
    CString caption;
    // The caption resource wins; without an id, or when it can't be loaded, the dialog template's
    // caption is used, and an empty one if there is none.
    if (m_captionId && LoadResourceString(m_instance, m_captionId, caption))
        return caption;
    return m_template && m_template->caption ? CString(m_template->caption) : CString();
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    // FALSE keeps this page active: SetActivePage and the TCN_SELCHANGING handler both stop the
    // switch on it.
    return UpdateData(TRUE);
}

QWidget* CPropertyPage::MakeDialogWidget(QWidget* parentWidget)
{
    // A page is always a child, whatever its template says.
    auto* page = new QWidget(parentWidget);
    return page;
}

bool CPropertyPage::BuildPage(CPropertySheet* sheet)
{
    // An already built page is kept with the contents of its controls, so calling this on every
    // switch is cheap.
    if (GetSafeHwnd())
        return true;
    if (!m_template)
        return false;
    // Set before Create, so code that runs during creation can already reach the sheet.
    m_sheet = sheet;
    m_modeless = true;
    if (!Create(sheet))
        return false;
    // Create shows a child dialog only with WS_VISIBLE; the sheet shows its active page itself.
    return true;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage) : m_startPage(selectPage)
{
    m_owner = parent;
    if (captionId)
        LoadResourceString(AfxGetResourceHandle(), captionId, m_caption);
}

CPropertySheet::CPropertySheet(LPCSTR caption, CWnd* parent, UINT selectPage)
    : m_caption(caption ? caption : ""), m_startPage(selectPage)
{
    m_owner = parent;
}

CPropertySheet::~CPropertySheet()
{
    // Pages still listed must exist at this point if the sheet has its window, since DestroyWindow
    // calls into each of them.
    DestroyWindow();
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style, DWORD exStyle)
{
    if (GetSafeHwnd())
        return FALSE;
    // -1 stands for the default style, a visible child.
    if (style == static_cast<DWORD>(-1))
        style = WS_CHILD | WS_VISIBLE;
    QWidget* container = parent ? parent->ClientWidget() : nullptr;
    auto* widget = new QWidget(container);
    widget->setAutoFillBackground(true);
    if (!Attach(widget, 0, parent, style, exStyle))
    {
        // The widget is still this function's to delete when Attach fails.
        delete widget;
        return FALSE;
    }
    SetWindowText(m_caption);
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | TCS_MULTILINE, RECT{0, 0, 0, 0}, this, AFX_IDC_TAB_CONTROL))
        return FALSE;
    // Large enough for the largest page below the tabs.
    QSize page;
    for (CPropertyPage* p : m_pages)
        if (const DialogTemplate* t = p->GetTemplate())
            page = page.expandedTo(DialogUnitsToPixels(0, 0, t->cx, t->cy).size());
    // Inserted in the order of m_pages, so that a tab index is also a page index. The tabs go in
    // before AdjustRect, as the room they take can depend on them.
    for (CPropertyPage* p : m_pages)
        m_tabs.InsertItem(m_tabs.GetItemCount(), p->GetCaption());
    // Each dimension is the largest of any page: pages of 200 x 100 and 150 x 180 pixels need 200
    // x 180. AdjustRect with TRUE then turns this page area into the size of the whole tab
    // control.
    RECT display{0, 0, page.width(), page.height()};
    m_tabs.AdjustRect(TRUE, &display);
    const int width = display.right - display.left;
    const int height = display.bottom - display.top;
    widget->resize(width, height);
    m_tabs.MoveWindow(0, 0, width, height);
    widget->setVisible((style & WS_VISIBLE) != 0);
    if (!m_pages.empty())
        SetActivePage(std::min<int>(static_cast<int>(m_startPage), GetPageCount() - 1));
    return TRUE;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    // Null and a page already listed are ignored; a second entry would make GetPageIndex
    // ambiguous.
    if (!page || GetPageIndex(page) >= 0)
        return;
    m_pages.push_back(page);
    page->m_sheet = this;
    if (GetSafeHwnd())
    {
        m_tabs.InsertItem(m_tabs.GetItemCount(), page->GetCaption());
        // The first page of an empty, existing sheet has to be activated here, because Create had
        // none to show.
        if (m_pages.size() == 1)
            SetActivePage(0);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page)
{
    // An unknown page gives index -1, which the other overload ignores.
    RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
    const bool wasActive = index == m_active;
    // Moves to a neighbour while the old indexes still hold. Removing active page 0 of three
    // activates page 1, which becomes index 0 after the erase below.
    if (wasActive && GetPageCount() > 1)
        SetActivePage(index == 0 ? 1 : index - 1);
    m_pages.erase(m_pages.begin() + index);
    if (GetSafeHwnd())
        m_tabs.DeleteItem(index);
    // Pages behind the removed one move down by one. If the removed page is still the active one,
    // being the last or having refused to be left, no page is active.
    if (m_active > index)
        --m_active;
    else if (m_active == index)
        m_active = -1;
    if (m_active >= 0)
        m_tabs.SetCurSel(m_active);
    page->DestroyWindow();
    page->m_sheet = nullptr;
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const
{
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const
{
    // The tab control's selection, as the class library answers it once the sheet has its window.
    return GetSafeHwnd() ? m_tabs.GetCurSel() : static_cast<int>(m_startPage);
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(m_active);
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    // Null until the sheet has its window; the cast lets this const getter hand out the control
    // for changes.
    return GetSafeHwnd() ? const_cast<CTabCtrl*>(&m_tabs) : nullptr;
}

// The area for a page in the sheet's client coordinates: the tab control's window rectangle, less
// what AdjustRect with FALSE takes off for the tabs and borders.
CRect CPropertySheet::PageRect() const
{
    RECT window;
    m_tabs.GetWindowRect(&window);
    ScreenToClient(&window);
    m_tabs.AdjustRect(FALSE, &window);
    return CRect(window);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page)
{
    return SetActivePage(GetPageIndex(page));
}

BOOL CPropertySheet::SetActivePage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return FALSE;
    if (!GetSafeHwnd())
    {
        // Without a window the choice is only remembered; Create activates it.
        m_startPage = static_cast<UINT>(index);
        return TRUE;
    }
    CPropertyPage* old = GetPage(m_active);
    if (old && old != page && old->GetSafeHwnd() && !old->OnKillActive())
    {
        // The old page refused, so the tab selection is put back to match m_active.
        m_tabs.SetCurSel(m_active);
        return FALSE;
    }
    // Built before the tab selection changes, so a failure leaves the old page visible and
    // selected.
    if (!page->BuildPage(this))
        return FALSE;
    m_tabs.SetCurSel(index);
    ShowActive(index, page, old);
    return TRUE;
}

void CPropertySheet::ShowActive(int index, CPropertyPage* page, CPropertyPage* old)
{
    // Set before OnSetActive, so a page that asks the sheet for its active page there finds
    // itself.
    m_active = index;
    const CRect area = PageRect();
    page->MoveWindow(&area);
    // The new page is shown before the old one is hidden, so the area is never left without a page
    // between the two.
    page->ShowWindow(SW_SHOW);
    if (old && old != page)
        old->ShowWindow(SW_HIDE);
    page->OnSetActive();
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The base class gets the first chance; what it handles never reaches the tab handling below.
    if (CWnd::OnNotify(wParam, lParam, result))
        return TRUE;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || header->hwndFrom != m_tabs.GetSafeHwnd())
        return FALSE;
    if (header->code == TCN_SELCHANGING)
    {
        // The page being left may keep the sheet where it is.
        CPropertyPage* old = GetPage(m_active);
        *result = old && old->GetSafeHwnd() && !old->OnKillActive() ? TRUE : FALSE;
        return TRUE;
    }
    if (header->code == TCN_SELCHANGE)
    {
        // By now the tab control has already moved its selection, so only the pages have to
        // follow. Nothing is done when it matches m_active.
        const int wanted = m_tabs.GetCurSel();
        if (wanted != m_active)
        {
            const int before = m_active;
            m_active = -1; // the page being left has answered at TCN_SELCHANGING
            CPropertyPage* old = GetPage(before);
            CPropertyPage* page = GetPage(wanted);
            if (page && page->BuildPage(this))
                ShowActive(wanted, page, old);
            else
                m_active = before;
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* msg)
{
    // The dialog keys of the active page's controls, as the system's sheet: F1 asks for help.
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1)
    {
        // Help is asked for the control that has the key message, or for the sheet when no window
        // object belongs to it.
        CWnd* focus = CWnd::FromHandle(msg->hwnd);
        AskForHelp(focus ? focus : this);
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::DestroyWindow()
{
    // Makes a second call harmless, such as the destructor's after an explicit one.
    if (!GetSafeHwnd() && !GetWidget())
        return FALSE;
    for (CPropertyPage* page : m_pages)
        page->DestroyWindow();
    m_tabs.DestroyWindow();
    // The pages stay listed, so a later Create can build them again and finds no active page to
    // leave.
    m_active = -1;
    return CWnd::DestroyWindow();
}

} // namespace velk::ui
