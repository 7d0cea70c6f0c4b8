#include "velk/views/hw_cable_page_view.h"

#include "velk/resources/radio_resources.h"

#include "platform/ui/gdi.h"

using namespace velk::resources;

CHW_CablePageView::CHW_CablePageView(UINT templateId, const CCablePage::Policy& policy, WayTables tables)
    : CHW_BaseView(templateId), m_cables(m_pObjectManager, this, policy), m_tables(tables)
{
    SetCableHook({&m_cables, [this] { AfterScroll(); }, [this] { InvalidateUpdateRects(); }});
}

bool CHW_CablePageView::IsWayShown(DepWayID way) const
{
    return way >= dwCPRI && way <= dwRXD && m_wayStates[way] != 0;
}

void CHW_CablePageView::InvalidateUpdateRects()
{
    for (const RECT& r : UpdateRects())
        InvalidateRect(&r, TRUE);
}

void CHW_CablePageView::OnPaint()
{
    velk::ui::CPaintDC dc(this);
    CHW_CablePageView* view = CurrentPage();
    if (view == nullptr)
        return;
    view->PaintBeforeCables(dc);
    for (DepWayID way : m_tables.paintOrder)
        if (view->IsWayShown(way))
            view->ShowHideCable(dc, way, true);
    view->ShowHideCable(dc, dwCPRI, true);
}

void CHW_CablePageView::OnWayBox(const WayLabel& row)
{
    if (row.check == IDC_HW_CHECK_FILTER)
        OnCheckFilter();
    else
        OnCheckWay(row.way, row.check);
}

void CHW_CablePageView::OnCheckWay(DepWayID way, UINT check)
{
    m_wayStates[way] = IsDlgButtonChecked(int(check)) != 0 ? 1 : 0;
    ResetTooltips();
    {
        velk::ui::CClientDC dc(this);
        ShowHideCable(dc, way, false);
    }
    InvalidateUpdateRects();
}

void CHW_CablePageView::OnCheckFilter()
{
    m_filter = IsDlgButtonChecked(IDC_HW_CHECK_FILTER) != 0 ? 1 : 0;
    ResetTooltips();
    InvalidateUpdateRects();
}

void CHW_CablePageView::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    if (const WayLabel* toggled = DrawWayLabel(drawItem, m_tables.boxes.data(), m_tables.boxes.size(), true))
        OnWayBox(*toggled);
    CHW_BaseView::OnDrawItem(id, drawItem);
}

BOOL CHW_CablePageView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (IsWayBoxCommand(id, code, m_tables.boxes.data(), m_tables.boxes.size(),
                        [this](const WayLabel& row) { OnWayBox(row); }))
        return CHW_BaseView::OnCommand(wParam, lParam);
    if (id == IDC_HW_LABEL_FAULTS || id == IDC_HW_CHECK_FAULTS)
    {
        FindFaults();
        // The search pumps messages: a rebuild of the view bar may have deleted this page meanwhile.
        if (CurrentPage() != this)
            return TRUE;
        ShowFaultyLines(IsDlgButtonChecked(IDC_HW_CHECK_FAULTS) != 0);
        return CHW_BaseView::OnCommand(wParam, lParam);
    }
    CViewObjectButton* widget = WidgetOf(id);
    if (widget != nullptr && code == BN_CLICKED)
    {
        AnyButtonClick(widget);
        if (m_filter != 0)
        {
            ResetTooltips();
            InvalidateUpdateRects();
        }
    }
    else if (widget != nullptr && code == BN_DOUBLECLICKED)
        AnyButtonDoubleClick(widget);
    return CHW_BaseView::OnCommand(wParam, lParam);
}

void CHW_CablePageView::OnMouseMove(UINT flags, velk::ui::CPoint point)
{
    const int both = m_wayStates[dwRXA] != 0 && m_wayStates[dwRXB] != 0 ? 1 : 0;
    bool changed = m_cables.MouseMove(point.x, point.y, both) != 0;
    for (CCable_Handler* handler : ExtraCables())
        changed = m_cables.MouseMoveExtra(*handler, point.x, point.y, both) != 0 || changed;
    if (changed)
        InvalidateUpdateRects();
    CHW_BaseView::OnMouseMove(flags, point);
}

void CHW_CablePageView::OnLButtonDown(UINT flags, velk::ui::CPoint point)
{
    CHW_BaseView::OnLButtonDown(flags, point);
    if (m_filter != 0)
        InvalidateUpdateRects();
}

void CHW_CablePageView::OnLButtonDblClk(UINT, velk::ui::CPoint point)
{
    m_cables.DoubleClick(point.x, point.y);
}

void CHW_CablePageView::AfterScroll()
{
    SetUpdateRectangles();
    CalculateConnectionsPoints();
    ResetTooltips();
    CalculateCableConnectionPoints();
}
