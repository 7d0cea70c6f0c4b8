// What the radio pages of a DUG share around their cable page: the way boxes and the Filter box with
// their owner-drawn labels, the Faults box, the paint of the shown ways, the mouse over and on the
// cables, the widget clicks, and the replacing of the end points after a scroll. Each page gives its
// boxes and paint order, its widgets by control, and how a way box and the faulty marks act.
#pragma once

#include "velk/views/cable_page.h"
#include "velk/views/hw_base_view.h"

#include <span>
#include <vector>

class CHW_CablePageView : public CHW_BaseView, public CHW_BaseView::CableEnds
{
public:
    CCablePage& Cables() { return m_cables; }
    bool IsWayShown(DepWayID way) const;
    void ResetTooltips() { m_cables.ResetTooltips(); }
    void HideTooltips() { m_cables.HideTooltips(); }
    virtual void ShowHideCable(velk::ui::CDC& dc, int way, bool show) = 0;
    // The cables that stand apart from the cable map; none unless the page has them.
    virtual std::vector<CCable_Handler*> ExtraCables() const { return {}; }

protected:
    struct WayTables
    {
        std::span<const WayLabel> boxes;
        std::span<const DepWayID> paintOrder; // CPRI is drawn after these, always
    };
    CHW_CablePageView(UINT templateId, const CCablePage::Policy& policy, WayTables tables);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) override;
    void OnMouseMove(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDblClk(UINT flags, velk::ui::CPoint point) override;

    // What the page draws before the shown ways; nothing unless the page has such.
    virtual void PaintBeforeCables(velk::ui::CDC&) {}
    // The page that is shown now (null when none), which paints and outlives a fault search.
    virtual CHW_CablePageView* CurrentPage() const = 0;
    // A way's box ticked or unticked: its state taken, its cables hidden with the marker tooltips,
    // and the next paint draws the ways shown.
    virtual void OnCheckWay(DepWayID way, UINT check);
    // The Faults box: the search for faulty units, then the faulty marks of the cables drawn.
    virtual void FindFaults() = 0;
    virtual void ShowFaultyLines(bool faultyOn) = 0;
    // The page's widget bound to a control; null when none is.
    virtual CViewObjectButton* WidgetOf(UINT id) = 0;
    virtual std::span<const RECT> UpdateRects() const = 0;
    virtual void SetUpdateRectangles() = 0;
    virtual void CalculateConnectionsPoints() = 0;
    virtual void CalculateCableConnectionPoints() = 0;

    void InvalidateUpdateRects();

    int m_wayStates[8] = {}; // by way id; CPRI always drawn
    int m_filter = 0;
    CCablePage m_cables;

private:
    void OnCheckFilter();
    // A way box clicked or toggled by its label: the Filter box or a way's.
    void OnWayBox(const WayLabel& row);
    void AfterScroll();

    WayTables m_tables;
};
