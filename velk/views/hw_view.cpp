/*
 * Turns the radio ways of the TRUs into segment and line records and draws them as lines between
 * the widgets of the page. Update empties the tables, collects the antennas and lets WalkTrus hand
 * each way to WalkSignalWay or WalkPowerWay, which append segments and line records; ClassifyLines
 * then ties line records to segments. At paint time CalculateConnectionsPoints fills m_points from
 * the widgets' places, and DrawConnections joins tables, fault marks and points into lines. Update
 * has to run before UpdateRU_Widgets, because the latter binds and places the antennas and TMAs
 * that the former collected.
 */
#include "velk/views/hw_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/antenna.h"
#include "velk/objects/units/cdu.h"
#include "velk/resources/radio_resources.h"

#include "general/error_handler.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;
using velk::ui::CDC;
using velk::ui::CPen;
namespace radio = velk::views::radio;
using radio::Height;
using radio::Width;

IMPLEMENT_DYNAMIC(CHW_View, CHW_WidgetView)

CHW_View* CHW_View::s_pCurrentView = nullptr;

namespace
{

// The systems of the antenna lists, boxes and captions.
constexpr int kSystems = velk::views::radio::kSystems;

} // namespace

CHW_View::CHW_View() : CHW_WidgetView(IDD_HW_VIEW)
{
    s_pCurrentView = this;
}

CHW_View::~CHW_View()
{
    // A page built before this one is destroyed has already taken the pointer over and must keep
    // it.
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

BOOL CHW_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_View::OnInitDialog()");
    for (int l = 0; l < kCduWidgets; ++l)
        m_cdu[std::size_t(l)].InitializeTextButton(UINT(kHwCduIds[std::size_t(l)]), this, "CDU",
                                                   btfUnchanged);
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        m_tma[0][std::size_t(m)].InitializeTextButton(UINT(kHwTmaA_Ids[std::size_t(m)]), this, "TMA",
                                                      btfUnchanged);
        m_tma[1][std::size_t(m)].InitializeTextButton(UINT(kHwTmaB_Ids[std::size_t(m)]), this, "TMA",
                                                      btfUnchanged);
    }
    // The unit column is bound first: its size is the reference of the points.
    BindCommonWidgets(btfLineFeeds, m_cdu[0]);
    // The order matters: Update fills the antenna and TMA lists, UpdateRU_Widgets gives them
    // widgets, and FinishInit puts those widgets into the page's array.
    Update();
    UpdateRU_Widgets();
    if (velk::ui::CWnd* owner = GetOwner())
        owner->SetWindowText("Radio View");
    FinishInit();
    VELK_RETURN(TRUE);
}

void CHW_View::AddUnitWidgets(CArray<CViewObjectButton*>& widgets)
{
    for (CViewObjectButton& w : m_cdu)
        widgets.Add(&w);
    // The TMAs in the member order: A and B alternate.
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        widgets.Add(&m_tma[0][std::size_t(m)]);
        widgets.Add(&m_tma[1][std::size_t(m)]);
    }
}

CViewObjectButton* CHW_View::UnitWidgetOf(UINT id)
{
    for (int l = 0; l < kCduWidgets; ++l)
        if (UINT(kHwCduIds[std::size_t(l)]) == id)
            return &m_cdu[std::size_t(l)];
    return TmaWidgetOf(id, m_tma[0], m_tma[1]);
}

void CHW_View::SetUpdateRectangles()
{
    SetBands(m_cdu[0], m_cdu[kCduWidgets - 1]);
}

void CHW_View::CalculateConnectionsPoints()
{
    // The points are relative to m_pageRect, which SetUpdateRectangles refreshes, so that call has
    // to come first; OnPaint and FinishInit keep this order.
    auto place = [this](const velk::ui::CWnd& widget) { return PlaceOnPage(widget, m_pageRect); };
    TruPointsAndBus(m_points[sfTRU_CDU][wrTRU]);

    // m_cduWidgetCount holds the object manager's number and may exceed the six widgets, so it is
    // capped before it indexes them. With 8 CDUs, cdus is 6.
    const int cdus = std::min(m_cduWidgetCount, int(kCduWidgets));
    for (int l = 0; l < cdus; ++l)
    {
        const RECT r = place(m_cdu[std::size_t(l)]);
        const int middle = r.top + Height(m_unitSize) / 2;
        // Lines from the TRUs end at the left edge, lines towards TMAs and antennas start at the
        // right edge, so each CDU has one point per family.
        m_points[sfTRU_CDU][wrCDU][std::size_t(l)] = {r.left, middle};
        for (Family family : {sfCDU_TMA_A, sfCDU_TMA_B, sfCDU_Ant})
            m_points[family][wrCDU][std::size_t(l)] = {r.right, middle};
    }
    for (int m = 0; m < cdus; ++m)
    {
        const RECT a = place(m_tma[0][std::size_t(m)]);
        m_points[sfCDU_TMA_A][wrTMA_A][std::size_t(m)] = {a.left, a.top + Height(m_unitSize) / 2};
        const RECT b = place(m_tma[1][std::size_t(m)]);
        m_points[sfCDU_TMA_B][wrTMA_B][std::size_t(m)] = {b.left, b.top + Height(m_unitSize) / 2};
    }
    // Row 4: the antennas of A, then B, then C, by a running index.
    std::size_t running = 0;
    for (const CArray<AntRes*>& list : m_antennas)
    {
        const int n = int(list.GetSize());
        if (n == 0)
            continue;
        // The point lies half a slice down, plus one pixel for each antenna of the system: a box
        // 90 high with 3 antennas gives share 30, so the point is 15 + 3 = 18 below the antenna
        // widget's top.
        const int share = Height(m_antSysSize) / n;
        for (INT_PTR i = 0; i < list.GetSize() && running < std::size_t(kAntennaPoints); ++i, ++running)
        {
            // The loop still advances running here: an antenna without a window uses up its index,
            // so the points behind it stay in step with the lists.
            if (list[i]->widget == nullptr || list[i]->widget->GetSafeHwnd() == nullptr)
                continue;
            const RECT r = place(*list[i]->widget);
            m_points[sfCDU_Ant][wrAntenna][running] = {r.left, r.top + share / 2 + n};
        }
    }
}

const CHW_View::Point* CHW_View::PointOf(Family family, int row, int index) const
{
    if (row < 0 || row >= wrCount || index < 0)
        return nullptr;
    // The CDU and TMA points exist for the CDU widgets in use only; an IDB's CDU beyond them has none.
    const int cdus = std::min(m_cduWidgetCount, int(kCduWidgets));
    const int size = row == wrTRU ? kTruWidgets : row == wrAntenna ? kAntennaPoints : cdus;
    // Antenna points are filled in the sfCDU_Ant table only, so the antenna row of another family
    // is refused rather than read as zeros.
    if (index >= size || (row == wrAntenna && family != sfCDU_Ant))
        return nullptr;
    return &m_points[family][std::size_t(row)][std::size_t(index)];
}

// ---- Drawing ----

void CHW_View::ConnectSegment(Family family, CDC& dc, DepWayID kind, const Segment& segment)
{
    int toRow = segment.toRow;
    int toIndex = segment.toIndex;
    // The antenna ends name the antenna's instance; its point is at its running index.
    if (family != sfTRU_CDU && toRow == wrAntenna)
        toIndex = radio::AntennaPointOf(m_antennas, toIndex);
    const Point* fromPoint = PointOf(family, segment.fromRow, segment.fromIndex);
    if (fromPoint == nullptr)
        return;
    Point from = *fromPoint;
    Point to;
    if (family == sfCDU_TMA_A || family == sfCDU_TMA_B)
    {
        // A TMA segment ends in the TMA column next to its CDU, hence the lookup by fromIndex; of
        // the antenna point only the height is used.
        const Point* column = PointOf(family, toRow, segment.fromIndex);
        const Point* antenna = PointOf(sfCDU_Ant, wrAntenna, toIndex);
        if (column == nullptr || antenna == nullptr)
            return;
        to = {column->x, antenna->y};
    }
    else
    {
        const Point* end = PointOf(family, toRow, toIndex);
        if (end == nullptr)
            return;
        to = *end;
    }
    const bool tma = family == sfCDU_TMA_A || family == sfCDU_TMA_B;
    const int offset = radio::OffsetOf(radio::kOlderFamilyOffsets, kind, tma);
    from.y += offset;
    to.y += offset;
    radio::SegmentPen pen(dc, WayColour(kind), segment.faulty != 0);
    switch (family)
    {
    case sfTRU_CDU:
        // Equal x means both ends lie in one column, as when a way runs from CDU 0 to CDU 1: a
        // straight line would run along the widgets' edges, so an arc is drawn instead.
        if (from.x != to.x)
        {
            dc.MoveTo(from.x, from.y);
            dc.LineTo(to.x, to.y);
        }
        else
            radio::HalfEllipse(dc, m_updateRect1, from, to);
        break;
    case sfCDU_Ant:
        if (from.x != to.x)
            // Along the TMA column to the antenna, then across to the CDU.
            radio::AntennaLeg(dc, from, to, Width(m_antSysSize));
        else
            radio::HalfEllipse(dc, m_updateRect2, from, to);
        break;
    default:
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
        break;
    }
}

void CHW_View::DrawConnections(Family family, CDC& dc, DepWayID kind)
{
    if (!radio::FamilyDraws(family == sfTRU_CDU, kind))
        return;
    SegmentTable& table = m_tables[family][kind];
    // The fault marks are worked out anew at each drawing from the line records, so a cleared
    // fault loses its mark without an Update. ClassifyLines knows these two classes only, which is
    // why the TMA families skip this.
    if (family == sfTRU_CDU || family == sfCDU_Ant)
    {
        const int segmentClass = family == sfTRU_CDU ? scTRU_CDU : scCDU_Ant;
        for (int i = 0; i < table.count; ++i)
            table.records[i].faulty = 0;
        const CArray<LineRU*>& lines = Lines(LinesOf(kind));
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            const LineRU& line = *lines[i];
            // A unit without a class or with an index beyond the table must not mark or overrun a
            // record; one faulty unit is enough to mark the whole segment.
            if (line.faulty && line.segmentClass == segmentClass && line.segmentIndex >= 0 &&
                line.segmentIndex < table.count)
                table.records[line.segmentIndex].faulty = 1;
        }
    }
    for (int i = 0; i < table.count; ++i)
        ConnectSegment(family, dc, kind, table.records[i]);
}

void CHW_View::BeforePaint()
{
    m_tru[0].GetClientRect(&m_truSize);
    m_cdu[0].GetClientRect(&m_unitSize);
    m_antSys[0].GetClientRect(&m_antSysSize);
}

// ---- Update: the ways into segments and line records ----

void CHW_View::WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    // A small state machine follows the way: 0 at the TRU, 1 after a CDU, 2 after a TMA of A, 3
    // after one of B, 4 once the antenna is handled. States 0 to 3 equal the WidgetRow of the last
    // unit, which lets state serve as the row a segment starts from. For TRU 3, CDU 1, antenna 4
    // the segments are {0, 3, 0, 1, 1} and {1, 1, 0, 4, 4}.
    CIDB_Obj* const idb = Idb();
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    // Both marks are taken before the loop, since they tell ClassifyLines which line records and
    // TRU-CDU segments belong to this way alone.
    const INT_PTR first = lines.GetSize();
    const int truCduCount = m_tables[sfTRU_CDU][kind].count;
    int cduAntSegment = -1;
    int state = 0;
    int previous = tru.instance;
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        const FuncId& unit = way[u];
        if (state <= 3)
        {
            if (unit.funcType == ftCDU)
            {
                Append(sfTRU_CDU, kind, {state, previous, 0, wrCDU, unit.instance});
                state = 1;
                previous = unit.instance;
            }
            else if (unit.funcType == ftALNA_A && state == 1)
            {
                // The end index 0 is a placeholder: the antenna comes later in the way and fills
                // it in through table.completion.
                Append(sfCDU_TMA_A, kind, {wrCDU, previous, 0, wrTMA_A, 0});
                state = 2;
                previous = unit.instance;
            }
            else if (unit.funcType == ftALNA_B && state == 1)
            {
                Append(sfCDU_TMA_B, kind, {wrCDU, previous, 0, wrTMA_B, 0});
                state = 3;
                previous = unit.instance;
            }
            else if (unit.funcType == ftANTENNA && state >= 1 && idb != nullptr)
            {
                int system = 0;
                const bool known = idb->GetAntennaSystem(unit.instance, system) == srOK;
                if (!facade::NoErrorPending())
                    return;
                if (known && state == 1)
                {
                    // A system other than A, B or C has no antenna point: no segment for it.
                    if (system >= 0 && system < kSystems &&
                        Append(sfCDU_Ant, kind, {wrCDU, previous, 0, wrAntenna, unit.instance}))
                        cduAntSegment = m_tables[sfCDU_Ant][kind].count - 1;
                    state = 4;
                    previous = unit.instance;
                }
                else if (known)
                {
                    const int tmaFamily = state == 2 ? 0 : 1;
                    if (system >= 0 && system < kSystems)
                        radio::AddAntenna(m_antennas[system], system, unit.instance);
                    // completion is the index of the next record to receive its antenna. With
                    // count 2 and completion 1, record 1 gets this instance and completion becomes
                    // 2; the comparison guards against a record that Append did not store.
                    SegmentTable& table = m_tables[state == 2 ? sfCDU_TMA_A : sfCDU_TMA_B][kind];
                    if (table.completion < table.count)
                        table.records[table.completion].toIndex = unit.instance;
                    ++table.completion;
                    const int sector = GetSector(UINT(system));
                    if (!facade::NoErrorPending())
                        return;
                    radio::AddTma(m_tmas[tmaFamily], sector, unit.instance, system);
                    state = 4;
                    previous = unit.instance;
                }
            }
        }
        // Each unit is recorded, also one that made no segment, because its fault may have to
        // colour a segment of the way. ResetTables clears the list before the ways are walked
        // again.
        lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
    }
    ClassifyLines(LinesOf(kind), first, truCduCount, cduAntSegment);
}

void CHW_View::WalkPowerWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    const INT_PTR first = lines.GetSize();
    const int truCduCount = m_tables[sfTRU_CDU][kind].count;
    int previous = tru.instance;
    int fromRow = wrTRU;
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        const FuncId& unit = way[u];
        // Only CDUs make segments here: for TRU 2, CDU 0, CDU 1 they run from row 0 index 2 to CDU
        // 0, then from row 1 index 0 to CDU 1.
        if (unit.funcType == ftCDU)
        {
            Append(sfTRU_CDU, kind, {fromRow, previous, 0, wrCDU, unit.instance});
            fromRow = wrCDU;
            previous = unit.instance;
        }
        lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
    }
    ClassifyLines(LinesOf(kind), first, truCduCount, -1);
}

void CHW_View::ClassifyLines(LineList list, INT_PTR first, int truCduCount, int cduAntSegment)
{
    CArray<LineRU*>& lines = m_lines[list];
    const INT_PTR end = lines.GetSize();
    const DepWayID kind = list == llTX     ? dwTX
                          : list == llRXA  ? dwRXA
                          : list == llRXB  ? dwRXB
                          : list == llPFWD ? dwPFWD
                                           : dwPREF;
    const int segments = m_tables[sfTRU_CDU][kind].count;
    int cdus = 0;
    INT_PTR lastCdu = -1;
    for (INT_PTR i = first; i < end; ++i)
        if (lines[i]->FuncType == UINT(ftCDU))
        {
            ++cdus;
            lastCdu = i;
        }
    // Class 1: a unit before a CDU points at the TRU-CDU segment that leaves it. Only an index of a
    // segment this way made: a way without CDU names none, and another TRU's would turn red.
    int index = truCduCount;
    int met = 0;
    // With truCduCount 4 and a way of unit, CDU, unit, CDU, antenna, the first unit gets segment 4
    // and the second gets 5; the second CDU ends the loop, so the antenna gets no class here.
    for (INT_PTR i = first; i < end && (cdus == 0 || met < cdus); ++i)
    {
        if (lines[i]->FuncType == UINT(ftCDU))
        {
            ++index;
            ++met;
            continue;
        }
        if (index < segments && index >= truCduCount)
        {
            lines[i]->segmentClass = scTRU_CDU;
            lines[i]->segmentIndex = index;
        }
    }
    // Class 2: from the last CDU to before the antenna, the CDU-antenna segment of this way; a way
    // that made none (through a TMA, or without CDU) gives no class 2.
    if (cduAntSegment < 0 || lastCdu < 0)
        return;
    // The last CDU belongs to this class, not to class 1, so its fault marks the leg to the
    // antenna.
    for (INT_PTR i = lastCdu; i < end && lines[i]->FuncType != UINT(ftANTENNA); ++i)
    {
        lines[i]->segmentClass = scCDU_Ant;
        lines[i]->segmentIndex = cduAntSegment;
    }
}

void CHW_View::Update()
{
    VELK_TRACE_FUNCTION("CHW_View::Update()");
    ResetTables();
    ClearAntennasAndTmas();
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();

    CArray<FuncId, FuncId> expected, others;
    idb->GetFuncs(ftANTENNA, 3, expected);
    if (facade::NoErrorPending())
        idb->GetFuncs(ftANTENNA, 2, others);
    if (facade::NoErrorPending())
    {
        // Antennas are listed here even if no TRU's way reaches them; the walk over the ways later
        // adds those behind a TMA.
        for (const CArray<FuncId, FuncId>* list : {&expected, &others})
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
            {
                CAntennaObj* const antenna = m_pObjectManager->GetAntennaObj((*list)[i].instance);
                if (antenna == nullptr)
                    continue;
                const int system = antenna->GetAntennaSystemType();
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                if (system >= 0 && system < kSystems)
                    radio::AddAntenna(m_antennas[system], system, (*list)[i].instance);
            }
    }
    else
        (void)velk::RecoverInternalError();

    if (!WalkTrus(*idb))
        VELK_FAILURE_RETURN();
    // Comes last because the walk over the ways still adds antennas and TMAs to the lists.
    radio::FinishLists(*this, m_antennas, m_tmas);
    VELK_RETURN();
}

// ---- The widgets' captions and places ----

void CHW_View::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_View::UpdateRU_Widgets()");
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();

    m_cduWidgetCount = m_pObjectManager->GetNoOfRU(ftCDU);
    for (int n = 0; n < m_cduWidgetCount; ++n)
    {
        // The CDU's number is also its widget's index, so a missing CDU leaves its widget with the
        // initial caption and does not shift the next ones.
        CCDU_Obj* const cdu = m_pObjectManager->GetCDU_Obj(n);
        if (cdu == nullptr)
            continue;
        if (n >= kCduWidgets)
        {
            // The IDB's units decide this: its fault is reported, the page goes on without them.
            VELK_DATA_ERROR("tmpButton != NULL");
            VELK_FAILURE_RETURN();
        }
        CViewObjectButton& widget = m_cdu[std::size_t(n)];
        CString type;
        cdu->GetCDU_Type(type);
        CString caption = widget.GetText() + "-" + type;
        const CString band = GetFreqForRU(ftCDU, n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (!band.IsEmpty())
            caption += "\n" + BandCaption(band);
        widget.SetText(caption, btfLineFeeds);
        widget.SetWgtType(ftCDU, oetRU);
        widget.SetWgtInstance(n);
    }

    if (!CaptionAndPlace(*idb, m_tma[0], m_tma[1]))
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
