// What the radio pages of a DUG share around their cable page: the way boxes and the Filter box with
// their owner-drawn labels, the Faults box, the paint of the shown ways, the mouse over and on the
// cables, the widget clicks, and the replacing of the end points after a scroll. Each page gives its
// boxes and paint order, its widgets by control, and how a way box and the faulty marks act.
#pragma once

#include "velk/views/cable_page.h"
#include "velk/views/hw_base_view.h"

#include <functional>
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
    // A feeder's radio-side port from the port names and codes of the unit it ends at: the last for
    // TX, the one before it for the other ways, an entry missing beside its fellow empty. False, the
    // texts left, for a way other than TX with fewer than two names.
    static bool SetRadioSidePort(const CStringArray& names, const CStringArray& codes, CableInfo& info);

protected:
    struct WayTables
    {
        std::span<const WayLabel> boxes;
        std::span<const DepWayID> paintOrder; // CPRI is drawn after these, unless the page has none
        bool paintCpri = true;
    };
    CHW_CablePageView(UINT templateId, const CCablePage::Policy& policy, WayTables tables);

    // The start of a page's life: its TX way shown, and the page registered as its kind's current one.
    template <class Page> void BeginPage(Page*& current)
    {
        m_wayStates[dwTX] = 1;
        current = static_cast<Page*>(this);
    }
    // The end: its cables and antennas freed, and the page out of the register when it is still in it.
    template <class Page> void EndPage(Page*& current, std::span<CArray<AntRes*>> antennas)
    {
        m_cables.EmptyCableHandler();
        for (CArray<AntRes*>& list : antennas)
            DeleteAntennas(list);
        if (current == this)
            current = nullptr;
    }
    // The start of a page's OnInitDialog: the page's rectangle into `viewRect`, the TX box ticked.
    void BeginInitDialog(RECT& viewRect);
    // The end, through the page's own steps: the connection points, the port names, the antennas, the
    // widgets and the update; then, unless `afterUpdate` answers false (the page is left as it is,
    // and so is the answer), the update rectangles, the owner's title, the extent and the widgets'
    // binding, the external objects, the Faults box (enabled on a connected station), the tooltips,
    // and the page marked initialised.
    template <class Page> bool EndInitDialog(Page& page, const std::function<bool()>& afterUpdate = nullptr)
    {
        CalculateConnectionsPoints();
        page.InitPortNameMaps();
        page.AddAntenna();
        page.UpdateRU_Widgets();
        page.FillWidgetArray();
        Update();
        if (afterUpdate && !afterUpdate())
            return false;
        SetUpdateRectangles();
        TitleAndBindWidgets();
        page.FindAndSetExternalObjects();
        FinishInitDialog();
        return true;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) override;
    void OnMouseMove(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDblClk(UINT flags, velk::ui::CPoint point) override;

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
    // What the page shows besides its cables once the Filter box, a widget click or a background
    // click has changed what the filter lets through; nothing unless the page has more.
    virtual void ReapplyFilter() {}
    // What the paint draws before the cables of the shown ways; nothing unless the page has more.
    virtual void PaintFirst(velk::ui::CDC&) {}

    void InvalidateUpdateRects();

    // The units of a record's way, from the main units that hold it and their ways.
    using WayUnits = std::function<void(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                                        const CArray<DepWayID, const DepWayID&>& mainWays)>;
    // A feeder's record and its ways; false when the feeder draws no cable.
    using FeederRecord =
        std::function<bool(CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& records)>;
    // The records of the station's cable objects (the two TRU-to-TRU cables left out), one per way,
    // the third way dropped when sector 0's first basic configuration is "F9dt_2.12"; then those of
    // its feeders, one per way of each, the ways other than TX of a feeder on three flagged as shared
    // by RXA and RXB. False when a cable gives other than four names or codes (reported) or a station
    // call failed: the page keeps the cables it had.
    bool CollectCableRecords(CArray<CableInfo>& records, const WayUnits& wayUnits,
                             const FeederRecord& feeder);
    // An entry of a list from the IDB; empty past its ends.
    static CString At(const CStringArray& list, INT_PTR n)
    {
        return n >= 0 && n < list.GetSize() ? list[n] : CString();
    }
    // The cabinet cables, FuncTypes 27, 28 and 42 to 45.
    static bool IsCAB_Cable(int funcType);
    // A feeder's dependency ways walked towards the radio side: for each (main unit, way) pair in turn
    // its units from the last, until a unit of the radio-side kinds is met after the feeder. The
    // feeder met after a cabinet cable continues it: the feeder's end A is that cable's end B.
    struct FeederWalk
    {
        bool met = false;
        INT_PTR position = -1; // of the feeder in `walked`
        CableInfo* continued = nullptr;
        bool endFound = false;
        FuncId end{};
        INT_PTR endPair = -1;
        CArray<FuncId, FuncId> walked; // the units of the last way walked
    };
    // The walk of a feeder record (its way set to each pair's in turn) over the main units and ways
    // given, with the records built so far.
    static void WalkFeeder(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                           const CArray<DepWayID, const DepWayID&>& mainWays, CArray<CableInfo>& records,
                           FeederWalk& walk);
    // A bias injector is drawn on the TX cable of its unit: the TX records of a flagged record's
    // cable take its bias-injector and TMA-between flags, wherever they stand in the list.
    static void HandBiasInjectorsToTx(CArray<CableInfo>& records);

    int m_wayStates[8] = {}; // by way id; CPRI always drawn
    int m_filter = 0;
    CCablePage m_cables;

private:
    void TitleAndBindWidgets();
    void FinishInitDialog();
    void OnCheckFilter();
    // A way box clicked or toggled by its label: the Filter box or a way's.
    void OnWayBox(const WayLabel& row);
    void AfterScroll();

    WayTables m_tables;
};
