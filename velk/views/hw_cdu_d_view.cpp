/*
 * Turns the units along each TRU's ways into segments between the page's widgets and draws them.
 * Update resets the shared tables, then the two walks append segments by family and way kind, plus
 * one line record per unit, which may name the segment that shows its fault. A segment holds only
 * widget rows and indexes. CalculateConnectionsPoints works out the pixel positions from the
 * placed widgets, and PointOf joins the two while drawing. DrawConnections first carries the
 * faults from the line records to the segments, so it needs both the walks and the points to have
 * been done.
 */
#include "velk/views/hw_cdu_d_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/radio_resources.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"

#include <algorithm>

using namespace velk::resources;
using velk::ui::CDC;
namespace radio = velk::views::radio;
using radio::Height;
using radio::Width;

IMPLEMENT_DYNAMIC(CHW_CduD_View, CHW_WidgetView)

CHW_CduD_View* CHW_CduD_View::s_pCurrentView = nullptr;

namespace
{

constexpr int kSystems = radio::kSystems;

// The unit rows of the column: their function type, widget ids and caption.
struct UnitRow
{
    int row;
    FuncType type;
    const int* ids;
    int count;
    const char* text;
};
// The count of each row is also the loop bound over that row's widget array, so an id list must
// not be longer than the array UnitWidgets returns for it.
const UnitRow kUnitRows[] = {
    {CHW_CduD_View::wrCU, ftCU, kHwCuIds.data(), int(kHwCuIds.size()), "CU"},
    {CHW_CduD_View::wrDU, ftDU, kHwDuIds.data(), int(kHwDuIds.size()), "DU"},
    {CHW_CduD_View::wrFU, ftFU, kHwFuIds.data(), int(kHwFuIds.size()), "FU"},
};

// Relies on wrCU, wrDU and wrFU being consecutive in the enum, with the TRU below them and the
// TMAs and the antenna above.
bool IsUnitRow(int row)
{
    return row >= CHW_CduD_View::wrCU && row <= CHW_CduD_View::wrFU;
}

} // namespace

CHW_CduD_View::CHW_CduD_View() : CHW_WidgetView(IDD_HW_CDU_D_VIEW)
{
    s_pCurrentView = this;
}

CHW_CduD_View::~CHW_CduD_View()
{
    // A newer page may already have registered itself, and its pointer must survive the end of an
    // older one.
    if (s_pCurrentView == this)
        s_pCurrentView = nullptr;
}

int CHW_CduD_View::RuTypeToViewObjectType(UINT funcType)
{
    for (const UnitRow& row : kUnitRows)
        if (UINT(row.type) == funcType)
            return row.row;
    // Antennas and TMAs land here as well as TRUs, so a result of wrTRU only means "not a CU, DU
    // or FU". The walks therefore test it with IsUnitRow and look at the function type for the
    // rest.
    return wrTRU;
}

std::span<CViewObjectButton> CHW_CduD_View::UnitWidgets(int row)
{
    switch (row)
    {
    case wrCU:
        return m_cu;
    case wrDU:
        return m_du;
    case wrFU:
        return m_fu;
    default:
        return {};
    }
}

CViewObjectButton& CHW_CduD_View::UnitWidget(int row, int n)
{
    // The row must be one of the three unit rows and n below its widget count: for any other row
    // the span is empty and has no element to return.
    return UnitWidgets(row)[std::size_t(n)];
}

BOOL CHW_CduD_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CHW_CduD_View::OnInitDialog()");
    // The text given here is the base that UpdateRU_Widgets later reads back and extends with the
    // band, so the buttons must be set up before it runs.
    for (const UnitRow& row : kUnitRows)
        for (int n = 0; n < row.count; ++n)
            UnitWidget(row.row, n).InitializeTextButton(UINT(row.ids[n]), this, row.text, btfUnchanged);
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        m_tma[0][std::size_t(m)].InitializeTextButton(UINT(kHwTmaA_Ids[std::size_t(m)]), this, "TMA",
                                                      btfUnchanged);
        m_tma[1][std::size_t(m)].InitializeTextButton(UINT(kHwTmaB_Ids[std::size_t(m)]), this, "TMA",
                                                      btfUnchanged);
    }
    // The unit column is bound first: its size is the reference of the points.
    BindCommonWidgets(btfUnchanged, m_cu[0]);
    Update();
    UpdateRU_Widgets();
    // Unlike the other radio pages, this one leaves its owner's caption as it is.
    FinishInit();
    VELK_RETURN(TRUE);
}

void CHW_CduD_View::AddUnitWidgets(CArray<CViewObjectButton*>& widgets)
{
    for (const UnitRow& row : kUnitRows)
        for (CViewObjectButton& w : UnitWidgets(row.row))
            widgets.Add(&w);
    // The TMAs in the member order: A and B alternate.
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        widgets.Add(&m_tma[0][std::size_t(m)]);
        widgets.Add(&m_tma[1][std::size_t(m)]);
    }
}

CViewObjectButton* CHW_CduD_View::UnitWidgetOf(UINT id)
{
    // Ids outside the three unit rows are left to the TMA lookup, which gets the A widgets before
    // the B ones.
    for (const UnitRow& row : kUnitRows)
        for (int n = 0; n < row.count; ++n)
            if (UINT(row.ids[n]) == id)
                return &UnitWidget(row.row, n);
    return TmaWidgetOf(id, m_tma[0], m_tma[1]);
}

void CHW_CduD_View::SetUpdateRectangles()
{
    // DU 0 is the topmost and CU 5 the lowest widget of the unit column.
    SetBands(m_du[0], m_cu[kCuWidgets - 1]);
}

void CHW_CduD_View::CalculateConnectionsPoints()
{
    auto place = [this](const velk::ui::CWnd& widget) { return PlaceOnPage(widget, m_pageRect); };
    TruPointsAndBus(m_points[sfTRU_CDU][wrTRU]);
    // Half a unit widget's height is used for the TMAs too, not only for the units.
    const int half = Height(m_unitSize) / 2;
    for (const UnitRow& row : kUnitRows)
        for (int n = 0; n < row.count; ++n)
        {
            const RECT r = place(UnitWidget(row.row, n));
            const std::size_t at = std::size_t(n);
            // Lines from the TRUs, and the power chain's hops, meet a unit at its left edge; lines
            // towards TMAs, antennas and other units on a signal way leave from its right edge.
            m_points[sfTRU_CDU][std::size_t(row.row)][at] = {r.left, r.top + half};
            // Every unit's right edge, so that a TMA after a CU or DU starts at its unit too.
            for (Family family : {sfCDU_TMA_A, sfCDU_TMA_B, sfCDU_Ant})
                m_points[family][std::size_t(row.row)][at] = {r.right, r.top + half};
        }
    for (int m = 0; m < kTmaWidgets; ++m)
    {
        const RECT a = place(m_tma[0][std::size_t(m)]);
        m_points[sfCDU_TMA_A][wrTMA_A][std::size_t(m)] = {a.left, a.top + half};
        const RECT b = place(m_tma[1][std::size_t(m)]);
        m_points[sfCDU_TMA_B][wrTMA_B][std::size_t(m)] = {b.left, b.top + half};
    }
    // Row 6: the antennas of A, then B, then C, by a running index.
    std::size_t running = 0;
    // The index runs on across the systems: with two antennas in A and three in B, B's first is
    // point 2. ConnectSegment asks AntennaPointOf for the same running index, so both must go
    // through the lists in the same order.
    for (const CArray<AntRes*>& list : m_antennas)
    {
        const int n = int(list.GetSize());
        // An empty system has no share of the height to work out, and dividing by its count would
        // be a division by zero.
        if (n == 0)
            continue;
        const int share = Height(m_antSysSize) / n;
        for (INT_PTR i = 0; i < list.GetSize() && running < std::size_t(radio::kAntennaPoints);
             ++i, ++running)
        {
            // An antenna without a window gets no new point, but the loop still advances the
            // index, so the antennas after it keep their places.
            if (list[i]->widget == nullptr || list[i]->widget->GetSafeHwnd() == nullptr)
                continue;
            const RECT r = place(*list[i]->widget);
            // The point lies half a share plus n pixels below the widget's top. With a system
            // height of 60 and three antennas the share is 20, which gives 10 + 3 = 13 pixels.
            m_points[sfCDU_Ant][wrAntenna][running] = {r.left, r.top + share / 2 + n};
        }
    }
}

// Gives null for an end that has no point in this family. The limits are the widget counts, not
// the wider array rows, so an unused slot is never taken for a position. A TMA row has points only
// in its own family, and the antenna row only in sfCDU_Ant.
const CHW_CduD_View::Point* CHW_CduD_View::PointOf(Family family, int row, int index) const
{
    if (row < 0 || row >= wrCount || index < 0)
        return nullptr;
    int size = 0;
    switch (row)
    {
    case wrTRU:
        size = kTruWidgets;
        break;
    case wrCU:
        size = kCuWidgets;
        break;
    case wrDU:
        size = kDuWidgets;
        break;
    case wrFU:
        size = kFuWidgets;
        break;
    case wrTMA_A:
        size = family == sfCDU_TMA_A ? kTmaWidgets : 0;
        break;
    case wrTMA_B:
        size = family == sfCDU_TMA_B ? kTmaWidgets : 0;
        break;
    default:
        size = family == sfCDU_Ant ? radio::kAntennaPoints : 0;
        break;
    }
    if (index >= size)
        return nullptr;
    return &m_points[family][std::size_t(row)][std::size_t(index)];
}

// ---- Drawing ----

void CHW_CduD_View::ConnectSegment(Family family, CDC& dc, DepWayID kind, const Segment& segment)
{
    int toIndex = segment.toIndex;
    // The antenna ends name the antenna's instance; its point is at its running index.
    if (family == sfCDU_Ant && segment.toRow == wrAntenna)
        toIndex = radio::AntennaPointOf(m_antennas, toIndex);
    const Point* fromPoint = PointOf(family, segment.fromRow, segment.fromIndex);
    const Point* toPoint = PointOf(family, segment.toRow, toIndex);
    // A segment with an end that cannot be placed is left out, rather than drawn to a wrong spot.
    if (fromPoint == nullptr || toPoint == nullptr)
        return;
    // Copies, so that the way kind's offset does not move the stored points, which the other kinds
    // share.
    Point from = *fromPoint;
    Point to = *toPoint;
    const bool tma = family == sfCDU_TMA_A || family == sfCDU_TMA_B;
    const int offset = radio::OffsetOf(radio::kOlderFamilyOffsets, kind, tma);
    from.y += offset;
    to.y += offset;
    radio::SegmentPen pen(dc, WayColour(kind), segment.faulty != 0);
    // Equal x means that both ends are units of the same column. A straight line would run along
    // the widgets' edge, so the hop is drawn as an arc. The same holds for unit-to-unit hops in
    // sfCDU_Ant, on the column's right side.
    if (family == sfTRU_CDU && from.x == to.x)
        // A power chain's arc ends a pixel right of the unit column's edge.
        radio::HalfEllipse(dc, m_updateRect1, from, to, kind == dwPFWD || kind == dwPREF ? 1 : 0);
    else if (family == sfCDU_Ant && from.x == to.x)
        radio::HalfEllipse(dc, m_updateRect2, from, to);
    else if (family == sfCDU_Ant)
        radio::AntennaLeg(dc, from, to, Width(m_antSysSize));
    else
    {
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
}

void CHW_CduD_View::SetFaultyLines(DepWayID kind, INT_PTR line)
{
    // Hops are compared by the pixels of their ends, not by segment index: two TRUs whose chains
    // both run from CU 0 to FU 0 have two segments on one spot, and the one drawn last would hide
    // the other's colour. The record given must already be of class scTRU_CDU, as the caller
    // checks.
    SegmentTable& table = m_tables[sfTRU_CDU][kind];
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    auto ends = [this, &table](int index, Point& from, Point& to)
    {
        // An index outside the table, or an end without a point, answers false and leaves both
        // points as they were.
        if (index < 0 || index >= table.count)
            return false;
        const Segment& s = table.records[index];
        const Point* f = PointOf(sfTRU_CDU, s.fromRow, s.fromIndex);
        const Point* t = PointOf(sfTRU_CDU, s.toRow, s.toIndex);
        if (f == nullptr || t == nullptr)
            return false;
        from = *f;
        to = *t;
        return true;
    };
    Point from, to;
    if (line < 0 || line >= lines.GetSize() || !ends(lines[line]->segmentIndex, from, to))
        return;
    for (INT_PTR j = 0; j < lines.GetSize(); ++j)
    {
        LineRU& other = *lines[j];
        Point f, t;
        // The class has to be tested first: a record without a segment carries index 0, which
        // would otherwise pass for the table's first hop.
        if (other.segmentClass != scTRU_CDU || !ends(other.segmentIndex, f, t))
            continue;
        if (f.x == from.x && f.y == from.y && t.x == to.x && t.y == to.y)
        {
            other.faulty = 1;
            table.records[other.segmentIndex].faulty = 1;
        }
    }
}

void CHW_CduD_View::DrawConnections(Family family, CDC& dc, DepWayID kind)
{
    if (!radio::FamilyDraws(family == sfTRU_CDU, kind))
        return;
    SegmentTable& table = m_tables[family][kind];
    // The walks tie line records to segments of these two families only, so a TMA segment takes no
    // fault from them here.
    if (family == sfTRU_CDU || family == sfCDU_Ant)
    {
        const int segmentClass = family == sfTRU_CDU ? scTRU_CDU : scCDU_Ant;
        const bool chain = kind == dwPFWD || kind == dwPREF;
        // Cleared at each paint and set again from the line records, so the records decide which
        // segments are red.
        for (int i = 0; i < table.count; ++i)
            table.records[i].faulty = 0;
        const CArray<LineRU*>& lines = Lines(LinesOf(kind));
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            const LineRU& line = *lines[i];
            if (!line.faulty || line.segmentClass != segmentClass || line.segmentIndex < 0 ||
                line.segmentIndex >= table.count)
                continue;
            table.records[line.segmentIndex].faulty = 1;
            if (chain)
                SetFaultyLines(kind, i);
        }
    }
    // Drawn in a loop of its own, after all marking, because SetFaultyLines can also mark a
    // segment that stands earlier in the table.
    for (int i = 0; i < table.count; ++i)
        ConnectSegment(family, dc, kind, table.records[i]);
}

// ---- Update: the ways into segments and line records ----

void CHW_CduD_View::WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    CIDB_Obj* const idb = Idb();
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    // The list and the tables are shared by the TRUs' walks. These sizes mark where this walk's
    // own records and segments begin.
    const INT_PTR first = lines.GetSize();
    const int truCduCount = m_tables[sfTRU_CDU][kind].count;
    const int cduAntCount = m_tables[sfCDU_Ant][kind].count;
    // Row and index hold the widget reached so far, where the next segment starts. For TRU 2 with
    // the way CU 1, DU 0, antenna 3 the segments are TRU 2 to CU 1 in sfTRU_CDU, then CU 1 to DU 0
    // and DU 0 to antenna 3 in sfCDU_Ant.
    int row = wrTRU;
    int index = tru.instance;
    int k = 0;
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        const FuncId& unit = way[u];
        const int n = unit.instance;
        const int unitRow = RuTypeToViewObjectType(UINT(unit.funcType));
        if (IsUnitRow(unitRow) && row == wrTRU)
        {
            // At most one such segment arises per walk, since the row never returns to wrTRU. So k
            // is 0 or 1, and a stored segment stands at truCduCount.
            if (Append(sfTRU_CDU, kind, {wrTRU, index, 0, unitRow, n}))
                ++k;
            row = unitRow;
            index = n;
        }
        else if (IsUnitRow(unitRow) && IsUnitRow(row))
        {
            Append(sfCDU_Ant, kind, {row, index, 0, unitRow, n});
            row = unitRow;
            index = n;
        }
        else if ((unit.funcType == ftALNA_A || unit.funcType == ftALNA_B) && IsUnitRow(row))
        {
            const bool a = unit.funcType == ftALNA_A;
            // The end index 0 is provisional: the TMA's widget follows from the antenna system,
            // which is known only once the way reaches its antenna.
            Append(a ? sfCDU_TMA_A : sfCDU_TMA_B, kind, {row, index, 0, a ? wrTMA_A : wrTMA_B, 0});
            row = a ? wrTMA_A : wrTMA_B;
            index = n;
        }
        else if (unit.funcType == ftANTENNA && (IsUnitRow(row) || row == wrTMA_A || row == wrTMA_B))
        {
            int system = 0;
            // A failed lookup with no error pending only leaves the antenna undrawn, while a
            // pending error ends the walk.
            const bool known = idb->GetAntennaSystem(unit.instance, system) == srOK;
            if (!facade::NoErrorPending())
                return;
            if (known)
            {
                const bool listed = system >= 0 && system < kSystems;
                if (listed)
                    radio::AddAntenna(m_antennas[system], system, n);
                if (IsUnitRow(row) && listed)
                    Append(sfCDU_Ant, kind, {row, index, 0, wrAntenna, n});
                else if (!IsUnitRow(row))
                {
                    const int tmaFamily = row == wrTMA_A ? 0 : 1;
                    SegmentTable& table = m_tables[tmaFamily == 0 ? sfCDU_TMA_A : sfCDU_TMA_B][kind];
                    // The completion count is the number of this kind's TMA segments that have met
                    // their antenna, and so the index of the one to finish now. The bound covers a
                    // segment that Append did not store.
                    if (table.completion < table.count)
                        table.records[table.completion].toIndex =
                            g_antennaSystemConvTableObj.ID_ToIndex(system);
                    ++table.completion;
                    const int sector = GetSector(UINT(system));
                    if (!facade::NoErrorPending())
                        return;
                    radio::AddTma(m_tmas[tmaFamily], sector, n, system);
                }
                // No branch above accepts a start at the antenna row, so units listed after the
                // antenna give line records but no segments.
                row = wrAntenna;
                index = n;
            }
        }
        lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
    }

    // Class 1: the records before the unit the TRU-CDU segment reaches point at that segment.
    const INT_PTR end = lines.GetSize();
    if (k > 0)
        for (INT_PTR i = first; i < end && !IsUnitRow(RuTypeToViewObjectType(lines[i]->FuncType)); ++i)
        {
            lines[i]->segmentClass = scTRU_CDU;
            lines[i]->segmentIndex = truCduCount;
        }
    // Class 2: from that unit to before the antenna, the walk's first CDU-antenna segment; a walk that
    // made none (straight into a TMA) names no other TRU's.
    if (k == 0 || m_tables[sfCDU_Ant][kind].count == cduAntCount)
        return;
    // With a way TRU 2, CU 1, DU 0, antenna 3, the TRU's record already names the TRU-CDU segment.
    // CU 1 and DU 0 now both name the hop from CU 1 to DU 0, and the antenna's record stays
    // without a segment.
    bool met = false;
    for (INT_PTR i = first; i < end && lines[i]->FuncType != UINT(ftANTENNA); ++i)
    {
        met = met || IsUnitRow(RuTypeToViewObjectType(lines[i]->FuncType));
        if (!met)
            continue;
        lines[i]->segmentClass = scCDU_Ant;
        lines[i]->segmentIndex = cduAntCount;
    }
}

// Links each CU or FU to the next one in the way; other units, a DU among them, only lie on the
// hop. For TRU 0, CU 0, DU 0, FU 1 there is one hop, CU 0 to FU 1, and the DU's record names it.
void CHW_CduD_View::WalkPowerWay(const FuncId&, DepWayID kind, const CArray<FuncId, FuncId>& way)
{
    // The chain starts at the way's first CU or FU: a unit listed before it (the TRU) is no hop's end.
    CArray<LineRU*>& lines = Lines(LinesOf(kind));
    SegmentTable& chain = m_tables[sfTRU_CDU][kind];
    int row = -1;
    int index = 0;
    // The first record since the last chain unit. Records from here on belong to the next hop, if
    // one is stored.
    INT_PTR pending = lines.GetSize();
    for (INT_PTR u = 0; u < way.GetSize(); ++u)
    {
        const FuncId& unit = way[u];
        if (unit.funcType == ftCU || unit.funcType == ftFU)
        {
            const int unitRow = RuTypeToViewObjectType(UINT(unit.funcType));
            // No hop from a unit to itself.
            if (row >= 0 && !(row == unitRow && index == unit.instance) &&
                Append(sfTRU_CDU, kind, {row, index, 0, unitRow, unit.instance}))
                // The units between two chain units are the hop's.
                for (INT_PTR i = pending; i < lines.GetSize(); ++i)
                {
                    lines[i]->segmentClass = scTRU_CDU;
                    lines[i]->segmentIndex = chain.count - 1;
                }
            row = unitRow;
            index = unit.instance;
            // Added after the loop above, so the chain unit's own record names no hop.
            lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
            pending = lines.GetSize();
            continue;
        }
        lines.Add(new LineRU{UINT(unit.funcType), unit.instance, scNone, 0, 0});
    }
}

void CHW_CduD_View::Update()
{
    VELK_TRACE_FUNCTION("CHW_CduD_View::Update()");
    // The walks only append, so without the reset a second update would add its segments to those
    // of the first.
    ResetTables();
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    // No antenna is listed beforehand: the lists hold the antennas that a way reaches.
    if (!WalkTrus(*idb))
        VELK_FAILURE_RETURN();
    radio::FinishLists(*this, m_antennas, m_tmas);
    VELK_RETURN();
}

// ---- The widgets' captions and places ----

void CHW_CduD_View::UpdateRU_Widgets()
{
    VELK_TRACE_FUNCTION("CHW_CduD_View::UpdateRU_Widgets()");
    CIDB_Obj* const idb = Idb();
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN();
    for (const UnitRow& row : kUnitRows)
    {
        CArray<FuncId, FuncId> units;
        if (!radio::ReadUnits(*idb, row.type, units))
            VELK_FAILURE_RETURN();
        for (INT_PTR i = 0; i < units.GetSize(); ++i)
        {
            const int n = units[i].instance;
            // The instance picks the widget, so one past the row's last button has nothing to show
            // it. Units handled before it keep their new captions, but the later ones and the TMAs
            // are not reached.
            if (n >= row.count)
            {
                // The IDB's units decide this: its fault is reported, the page goes on without them.
                VELK_DATA_ERROR("tmpButton != NULL");
                VELK_FAILURE_RETURN();
            }
            CViewObjectButton& widget = UnitWidget(row.row, n);
            CString caption = widget.GetText();
            const CString band = GetFreqForRU(row.type, n);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // The band goes on a second line under the unit's name, which is why the text is set
            // with btfLineFeeds. A unit without a band keeps its one-line caption.
            if (!band.IsEmpty())
                caption += "\n" + BandCaption(band);
            widget.SetText(caption, btfLineFeeds);
            widget.SetWgtType(row.type, oetRU);
            widget.SetWgtInstance(n);
        }
    }
    if (!CaptionAndPlace(*idb, m_tma[0], m_tma[1]))
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
