#include "kolm/kolm_results.h"
#include "velk/views/empty_view.h"

#include "velk/objects/object_manager.h"
#include "velk/resources/view_resources.h"

using namespace velk::ui;

IMPLEMENT_DYNAMIC(CEmptyView, CBaseView)

CEmptyView::CEmptyView(int pageKind) : CBaseView(kTemplate)
{
    m_pageKind = pageKind;
}

BOOL CEmptyView::OnInitDialog()
{
    CBaseView::OnInitDialog();
    const int state =
        m_pObjectManager != nullptr ? m_pObjectManager->GetVelk_State() : oms_kolm_velk_state_init;
    // Initialised, or connected without an IDB.
    if (state == oms_kolm_velk_state_init || state == oms_kolm_velk_state_connected_no_IDB)
        SetDlgItemText(velk::resources::IDC_EMPTY_TEXT, "No IDB is present !");
    return TRUE;
}

// A right click on the page is answered by no one: the page's sheet does not see it either.
void CEmptyView::OnContextMenu(CWnd*, CPoint) {}

void CEmptyView::OnLButtonDown(UINT flags, CPoint point)
{
    CPropertyPage::OnLButtonDown(flags, point);
}

void CEmptyView::OnSize(UINT type, int cx, int cy)
{
    CPropertyPage::OnSize(type, cx, cy);
}

void CEmptyView::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    CPropertyPage::OnHScroll(code, pos, bar);
}

void CEmptyView::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    CPropertyPage::OnVScroll(code, pos, bar);
}
