/*
 * Runs the pages that draw radio cabling: it turns the object manager's cables and feeders into
 * one CableInfo record per way, and repaints those ways as boxes, filter, mouse and scrolling
 * change what is seen. Input handlers first update m_wayStates or m_filter, then refresh tooltips
 * or filter, and finally invalidate the update rectangles, so the next paint sees the new state.
 * Painting and the fault search go through CurrentPage(), because the page may be replaced while
 * messages are pumped. In CollectCableRecords cables come before feeders, since WalkFeeder looks
 * up a feeder's preceding cable among the records already made.
 */
#include "velk/views/hw_cable_page_view.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/cable.h"
#include "velk/objects/units/ru_passive.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/cable_info.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"

#include "platform/ui/gdi.h"

#include <algorithm>
#include <iterator>

using namespace velk::resources;

namespace
{

// WalkFeeder treats a feeder that directly follows one of these on a way as the continuation of
// that cable.
constexpr int kCabCables[] = {ftCAB_RXA, ftCAB_RXB, ftCAB_TXA_RXA, ftCAB_TXB_RXB, ftCAB_TXA, ftCAB_TXB};
// The units a feeder's radio side may end at.
constexpr int kRadioSideEnds[] = {ftCDU, ftCXU, ftRXD, ftHCOMB, ftCD_EXTERNAL, ftSplitter, ftRU_EXTERNAL};

template <std::size_t N> bool OneOf(const int (&list)[N], int value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace

CHW_CablePageView::CHW_CablePageView(UINT templateId, const CCablePage::Policy& policy, WayTables tables)
    : CHW_BaseView(templateId), m_cables(m_pObjectManager, this, policy), m_tables(tables)
{
    // Through this hook the base class's scroll and size handlers place this page's cables anew;
    // both lambdas hold a bare this, so they must not outlive the page.
    SetCableHook({&m_cables, [this] { AfterScroll(); }, [this] { InvalidateUpdateRects(); }});
}

// The rectangle is in screen coordinates. CheckDlgButton sends no click notification, so ticking
// the box here does not run OnCheckWay.
void CHW_CablePageView::BeginInitDialog(RECT& viewRect)
{
    GetWindowRect(&viewRect);
    CheckDlgButton(IDC_HW_CHECK_TX, BST_CHECKED);
}

void CHW_CablePageView::TitleAndBindWidgets()
{
    if (velk::ui::CWnd* owner = GetOwner() != nullptr ? GetOwner() : GetParent())
        owner->SetWindowText("Radio View");
    TakeExtentAndBindWidgets();
}

void CHW_CablePageView::FinishInitDialog()
{
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    // The Faults box can be used in terminal state 5 only, though the view itself is also enabled
    // in 2 and 4; without an IDB it is disabled.
    if (velk::ui::CWnd* faults = GetDlgItem(IDC_HW_CHECK_FAULTS))
        faults->EnableWindow(idb != nullptr && idb->GetVelk_State() == 5 ? TRUE : FALSE);
    ResetTooltips();
    // Set last, because from here on a resize places the widgets and cables anew and needs them
    // built.
    m_initialised = 1;
}

bool CHW_CablePageView::IsWayShown(DepWayID way) const
{
    // The range test must stay ahead of the index: it keeps a way outside dwCPRI to dwRXD from
    // reading beyond the states, and reports it as not shown.
    return way >= dwCPRI && way <= dwRXD && m_wayStates[way] != 0;
}

void CHW_CablePageView::InvalidateUpdateRects()
{
    for (const RECT& r : UpdateRects())
        InvalidateRect(&r, TRUE);
}

void CHW_CablePageView::OnPaint()
{
    // Constructed before the early return on purpose: CPaintDC validates the update region, and
    // without it Windows would keep sending WM_PAINT.
    velk::ui::CPaintDC dc(this);
    CHW_CablePageView* view = CurrentPage();
    if (view == nullptr)
        return;
    view->PaintFirst(dc);
    // Ways later in the table are drawn over earlier ones where cables cross. CPRI follows them
    // all and depends on the page's table, not on its way state.
    for (DepWayID way : m_tables.paintOrder)
        if (view->IsWayShown(way))
            view->ShowHideCable(dc, way, true);
    if (m_tables.paintCpri)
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
    // Stored before the calls below, so that tooltips and drawing work from the new state.
    m_wayStates[way] = IsDlgButtonChecked(int(check)) != 0 ? 1 : 0;
    ResetTooltips();
    {
        // The inner block releases the client DC before the rectangles are invalidated.
        velk::ui::CClientDC dc(this);
        ShowHideCable(dc, way, false);
    }
    InvalidateUpdateRects();
}

void CHW_CablePageView::OnCheckFilter()
{
    m_filter = IsDlgButtonChecked(IDC_HW_CHECK_FILTER) != 0 ? 1 : 0;
    ResetTooltips();
    ReapplyFilter();
    InvalidateUpdateRects();
}

void CHW_CablePageView::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    // A click on an owner-drawn label surfaces here: the base has already toggled the box and
    // returns its row, so the page only has to react as it would to the box itself.
    if (const WayLabel* toggled = DrawWayLabel(drawItem, m_tables.boxes.data(), m_tables.boxes.size(), true))
        OnWayBox(*toggled);
    CHW_BaseView::OnDrawItem(id, drawItem);
}

BOOL CHW_CablePageView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // The lambda runs only for a click on the box; commands from a label also end here, their
    // toggle being handled in OnDrawItem.
    if (IsWayBoxCommand(id, code, m_tables.boxes.data(), m_tables.boxes.size(),
                        [this](const WayLabel& row) { OnWayBox(row); }))
        return CHW_BaseView::OnCommand(wParam, lParam);
    if (id == IDC_HW_LABEL_FAULTS || id == IDC_HW_CHECK_FAULTS)
    {
        FindFaults();
        // The search pumps messages: a rebuild of the view bar may have deleted this page meanwhile.
        if (CurrentPage() != this)
            return TRUE;
        // The tick is read after the search, so a change made while messages were pumped counts.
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
            ReapplyFilter();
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
    // The call stands left of the || so that each extra handler gets the move; the other way
    // round, an earlier change would short-circuit it.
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
    {
        // Invalidating only queues the repaint, so the filter reapplied on the next line is in
        // place when it is drawn.
        InvalidateUpdateRects();
        ReapplyFilter();
    }
}

void CHW_CablePageView::OnLButtonDblClk(UINT, velk::ui::CPoint point)
{
    m_cables.DoubleClick(point.x, point.y);
}

// Also the hook's placing step after a resize. Connection points are recalculated before the cable
// ends; keep this order.
void CHW_CablePageView::AfterScroll()
{
    SetUpdateRectangles();
    CalculateConnectionsPoints();
    ResetTooltips();
    CalculateCableConnectionPoints();
}

// Appends to records without emptying them first. On false, the records added before the failure
// stay in the list, so the caller must not take it as complete.
bool CHW_CablePageView::CollectCableRecords(CArray<CableInfo>& records, const WayUnits& wayUnits,
                                            const FeederRecord& feeder)
{
    VELK_TRACE_FUNCTION("CHW_CablePageView::CollectCableRecords()");
    CApp* app = CObjectManager::GetApp();
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    if (!VELK_CHECK(app != NULL && idb != NULL))
        VELK_ERROR_RETURN(false);
    CStringArray basic;
    idb->GetCurrentBasicConfig(0, basic);
    // A sector 0 without a configuration text trims nothing.
    const bool trim =
        basic.GetSize() > 0 && g_basicConfigTypeConvTableObj.TextToID(basic[0]) == int(bcF9dt_2_12);
    CArray<CBaseObject*> cables;
    m_pObjectManager->GetCableObjects(cables);
    for (INT_PTR c = 0; c < cables.GetSize(); ++c)
    {
        auto* cable = dynamic_cast<CCableObj*>(cables[c]);
        if (cable == nullptr || cable->GetFuncType() == ftTRU_TRU_TX1 ||
            cable->GetFuncType() == ftTRU_TRU_TX2)
            continue;
        CStringArray names, codes;
        CArray<DepWayID, DepWayID> ways;
        // The names and codes come from the IDB: a cable that does not give four of each ends the
        // rebuild, reported.
        if (!ReadCableConnections(*cable, names, codes, ways))
            VELK_ERROR_RETURN_RECOVER(false);
        CString cableName;
        cable->GetName(cableName);
        CArray<FuncId, const FuncId&> mains;
        CArray<DepWayID, const DepWayID&> mainWays;
        app->GetDependencyWaysForRU(cable->GetFuncType(), BYTE(cable->GetIndex()), mains, mainWays);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        // Under this configuration a cable with three ways gets records for its first two only;
        // cables with any other number of ways are untouched.
        if (trim && ways.GetSize() == 3)
            ways.RemoveAt(2);
        for (INT_PTR w = 0; w < ways.GetSize(); ++w)
        {
            CableInfo info;
            info.wayId = ways[w];
            info.funcType = cable->GetFuncType();
            info.instance = BYTE(cable->GetIndex());
            SetCableEnds(info, names, codes, cableName);
            // Called once the ends and name are set, so the page's callback can read them. A cable
            // with two ways yields two records that differ in wayId and whatever the callback
            // adds.
            wayUnits(info, mains, mainWays);
            records.Add(info);
        }
    }

    CArray<CBaseObject*> feeders;
    m_pObjectManager->GetFeederObjects(feeders);
    for (INT_PTR f = 0; f < feeders.GetSize(); ++f)
    {
        auto* object = dynamic_cast<CRU_PassiveObj*>(feeders[f]);
        if (object == nullptr)
            continue;
        CableInfo info;
        info.funcType = object->GetFuncType();
        info.instance = BYTE(object->GetIndex());
        CArray<DepWayID> ways;
        // The page's callback fills the ends and ways of the feeder, and may look through the
        // cable records collected so far; false leaves the feeder out.
        if (!feeder(info, ways, records))
            continue;
        object->GetName(info.texts[CableInfo::kCableName]);
        CArray<FuncId, const FuncId&> mains;
        CArray<DepWayID, const DepWayID&> mainWays;
        app->GetDependencyWaysForRU(info.funcType, info.instance, mains, mainWays);
        for (INT_PTR w = 0; w < ways.GetSize(); ++w)
        {
            CableInfo record = info;
            record.wayId = ways[w];
            // Each way's copy starts with an empty unit list, so units left in info by the feeder
            // callback do not mix with those wayUnits adds.
            record.functions.RemoveAll();
            wayUnits(record, mains, mainWays);
            // Marks the receive records of a feeder carrying three ways: TX, RXA and RXB give 0,
            // 1, 1, while TX and RXA alone give 0, 0.
            record.flags[CableInfo::kRxaRxbFlag] = ways.GetSize() == 3 && ways[w] != dwTX ? 1 : 0;
            records.Add(record);
        }
    }
    // A station call that failed midway ends the rebuild as the failures above do.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// Copies the bias injector and TMA flags from any record of a feeder to its TX record, matched by
// type and instance. Records whose two ends name the same unit are passed over. If several
// qualify, the last one decides the TMA flag; a TX record that qualifies simply copies onto
// itself.
void CHW_CablePageView::HandBiasInjectorsToTx(CArray<CableInfo>& records)
{
    for (INT_PTR r = 0; r < records.GetSize(); ++r)
    {
        const CableInfo& info = records[r];
        if (!info.Has(CableInfo::kBiasInjectorFlag) ||
            info.texts[CableInfo::kEndA_Unit] == info.texts[CableInfo::kEndB_Unit])
            continue;
        for (INT_PTR k = 0; k < records.GetSize(); ++k)
        {
            CableInfo& tx = records.ElementAt(k);
            if (tx.funcType == info.funcType && tx.instance == info.instance && tx.wayId == dwTX)
            {
                tx.flags[CableInfo::kBiasInjectorFlag] = info.flags[CableInfo::kBiasInjectorFlag];
                tx.flags[CableInfo::kTmaBetweenFlag] = info.flags[CableInfo::kTmaBetweenFlag];
            }
        }
    }
}

bool CHW_CablePageView::SetRadioSidePort(const CStringArray& names, const CStringArray& codes,
                                         CableInfo& info)
{
    // Counted from the end of the lists: with four entries TX takes index 3 and a receive way
    // index 2. A receive way with fewer than two names returns false and leaves info unchanged.
    const INT_PTR back = info.wayId == dwTX ? 1 : 2;
    if (info.wayId != dwTX && names.GetSize() < back)
        return false;
    info.texts[CableInfo::kEndA_PortCode] = At(codes, codes.GetSize() - back);
    info.texts[CableInfo::kEndA_PortName] = At(names, names.GetSize() - back);
    return true;
}

bool CHW_CablePageView::IsCAB_Cable(int funcType)
{
    return OneOf(kCabCables, funcType);
}

// Searches each main unit's way backwards for the feeder, then on towards the front for the
// nearest radio-side unit. For CXU, CAB_TXA, feeder, antenna: the antenna is skipped, the feeder
// is met at position 2, CAB_TXA becomes the continued cable, and CXU is the end. Both loops stop
// there, so walk.walked still holds the way of endPair. info.wayId is overwritten with each way
// tried.
void CHW_CablePageView::WalkFeeder(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                                   const CArray<DepWayID, const DepWayID&>& mainWays,
                                   CArray<CableInfo>& records, FeederWalk& walk)
{
    CApp* app = CObjectManager::GetApp();
    for (INT_PTR i = 0; i < mains.GetSize() && i < mainWays.GetSize() && !walk.endFound; ++i)
    {
        info.wayId = mainWays[i];
        walk.walked.RemoveAll();
        app->GetDependencyWay(mains[i].funcType, mains[i].instance, BYTE(mainWays[i]), walk.walked);
        for (INT_PTR u = walk.walked.GetSize() - 1; u >= 0 && !walk.endFound; --u)
        {
            const FuncId unit = walk.walked[u];
            if (unit.funcType == info.funcType && unit.instance == info.instance)
            {
                walk.met = true;
                walk.position = u;
                const FuncId before = u > 0 ? walk.walked[u - 1] : FuncId{};
                if (u > 0 && IsCAB_Cable(before.funcType))
                    for (INT_PTR c = 0; c < records.GetSize() && walk.continued == nullptr; ++c)
                        if (records[c].funcType == before.funcType && records[c].instance == before.instance)
                        {
                            // Points into the array's storage, so it is valid only until a record
                            // is added. The first matching record is kept.
                            walk.continued = &records.ElementAt(c);
                            // The feeder's end A takes over the cable's end B. Adding kEndB_Unit
                            // finds the matching field only while kEndA_Unit is 0 and both ends
                            // keep unit, code and name in the same order.
                            for (int t : {CableInfo::kEndA_Unit, CableInfo::kEndA_PortCode,
                                          CableInfo::kEndA_PortName})
                                info.texts[t] = walk.continued->texts[t + CableInfo::kEndB_Unit];
                        }
                continue;
            }
            // Units behind the feeder are visited first, and the met test keeps a radio-side type
            // among them from being taken as the end.
            if (walk.met && OneOf(kRadioSideEnds, unit.funcType))
            {
                walk.endFound = true;
                walk.end = unit;
                walk.endPair = i;
            }
        }
    }
}
