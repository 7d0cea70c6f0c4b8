// What every cable-drawn radio page shares: the cable map (one list of cable handlers per dependency
// way, owned), the marker tooltips (one per marker colour of the page), the end markers that register
// their squares with those tooltips, and the walks of the map on paint, mouse moves and double clicks.
// A page gives its policy (its marker colours) and keeps its own placement and colour rules.
#pragma once

#include "velk/views/cable_handler.h"

#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/ui/tooltip_ctrl.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CObjectManager;
class CRU_Obj;
class CViewObjectButton;

namespace velk::ui
{
class CDC;
class CWnd;
} // namespace velk::ui

class CCablePage
{
public:
    static constexpr COLORREF kBiasInjectorFill = 0xF0DCCF;
    struct Policy
    {
        // One marker tooltip per colour, in this order; a marker of another colour gets none.
        std::vector<COLORREF> markerColours;
        // The radio-group and external-unit rules of ShowHideCable (the pages of the newer series).
        bool radioGroupRules = false;
        // The fill of the bias-injector box.
        COLORREF biasInjectorFill = kBiasInjectorFill;
    };
    // Whether a cable shows, from the show asked for (a page without a filter answers `show`).
    using CableFilter = std::function<bool(const CableInfo& info, bool show)>;
    // Draws the two end markers of a shown cable.
    using MarkerPainter = std::function<void(velk::ui::CDC& dc, const CableInfo& info)>;
    // What the filter of the newer pages needs: the Filter box, the selected widget (null: none) and
    // the IDB's structure revision.
    struct FilterState
    {
        bool filterOn = false;
        const CViewObjectButton* selected = nullptr;
        StructRev revision = 0;
    };
    static constexpr int kCableOffset = 4;
    static constexpr int kBiasInjectorOffset = 8;

    CCablePage(CObjectManager* manager, velk::ui::CWnd* page, Policy policy);
    ~CCablePage();
    CCablePage(const CCablePage&) = delete;
    CCablePage& operator=(const CCablePage&) = delete;

    // Deletes every handler and list.
    void EmptyCableHandler();
    // A handler for the record in its way's list, shifted by the offset its bias box asks for.
    CCable_Handler* AddCable(CableInfo& info, COLORREF colour);
    // The list of a way; null when the way has none.
    CArray<CCable_Handler*>* Way(int way);
    // The ways and their lists in map order: the order in which the ways were first added.
    std::vector<std::pair<int, CArray<CCable_Handler*>*>> Ways() const;

    void ResetTooltips();
    void HideTooltips();
    void RelayEvent(MSG* msg);
    // The tooltip of a marker colour; null for a colour the page has none for.
    velk::ui::CToolTipCtrl* MarkerTooltip(COLORREF colour);

    // A 4 x 4 square of the colour, or an 8 x 4 bias-injector box, registered as tool 1 of the
    // colour's tooltip with the port text.
    void DrawConnectionMarker(velk::ui::CDC& dc, int x, int y, const CString& port, COLORREF colour,
                              bool biasInjector);

    // Every cable of the way shown or hidden as `filter` decides, under the policy's radio-group rules
    // from IDB revision 180 on; a shown cable gets its end markers.
    void ShowHideCable(velk::ui::CDC& dc, int way, bool show, StructRev revision, const CableFilter& filter,
                       const MarkerPainter& markers);
    // A cable outside the map (the links between main units, the candidate ports): filter, markers and
    // visibility, without the radio-group rules.
    static void ShowHideExtraCable(velk::ui::CDC& dc, CCable_Handler& handler, bool show,
                                   const CableFilter& filter, const MarkerPainter& markers);
    // The Filter box of the newer pages: with it ticked and a widget selected, a cable shows only when a
    // unit of its list stands for that widget.
    bool FilterShowCable(const CableInfo& info, bool show, const FilterState& state) const;

    // The object whose faulty flag decides a cable's mark; null: none.
    using DecidingObject = std::function<CRU_Obj*(const CableInfo& info)>;
    // With faulty on, every cable of the map whose deciding object (by default its own) is found faulty
    // is marked so (the others keep their mark); with it off every mark is cleared.
    void SetFaultyLines(bool faultyOn, const DecidingObject& decider = nullptr);

    // Every cable of the ways 0 to 7 placed anew: a copy of its record with both end y cleared goes
    // through `place`, and the handler takes it.
    void PlaceCables(const std::function<void(int way, CableInfo& info)>& place);

    // The first handler (map and list order) whose ShowToolTip answers 1 or 2 and that answer; a 2 is
    // followed by a second ShowToolTip of that handler. 0 when none answered.
    int MouseMove(int x, int y, int rxaAndRxb);
    // A cable outside the map offered the mouse as MouseMove offers each of the map's; its answer.
    int MouseMoveExtra(CCable_Handler& handler, int x, int y, int rxaAndRxb);
    void DoubleClick(int x, int y);

private:
    CObjectManager* m_manager;
    velk::ui::CWnd* m_page;
    Policy m_policy;
    // Way id to its CArray<CCable_Handler*>; lists and handlers owned.
    CMapWordToPtr m_cables;
    std::vector<std::unique_ptr<velk::ui::CToolTipCtrl>> m_tooltips;
};
