/*
 * Shared steps for radio pages that show antennas, TMAs and TRUs: unit lists come from the IDB,
 * fill the page's record lists, and end as captioned, placed widgets and as drawn cables and a
 * bus. Antennas and TMAs are gathered first with AddAntenna and AddTma. FinishLists then sorts
 * them and sets the TMA positions, which BindTmas and PlaceAntennasAndTmas read, so it has to run
 * before those two. The list records are plain heap pointers that the page has to release.
 */
#include "velk/views/hw_radio_family.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

#include "general/error_handler.h"

using namespace velk::resources;
using velk::ui::CDC;

namespace velk::views::radio
{
namespace
{

// Both tables are indexed by the antenna system number, so their entries must stay in the order of
// the antenna lists passed to the functions below.
constexpr UINT kCaptionIds[kSystems] = {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B, IDC_HW_ANT_CAPTION_C};
constexpr UINT kFirstAntennaIds[kSystems] = {IDC_HW_ANTENNA_A, IDC_HW_ANTENNA_B, IDC_HW_ANTENNA_C};

} // namespace

// Units read with 2 come first in the result, those read with 3 are appended without a check for
// duplicates. On false, units may already hold the first part, so callers must not use it.
bool ReadUnits(CIDB_Obj& idb, FuncType type, CArray<FuncId, FuncId>& units)
{
    CArray<FuncId, FuncId> expected;
    idb.GetFuncs(type, 2, units);
    if (::facade::NoErrorPending())
        idb.GetFuncs(type, 3, expected);
    if (!::facade::NoErrorPending())
        return false;
    units.Append(expected);
    return true;
}

const OffsetRow kOlderFamilyOffsets[5] = {
    {dwTX, -5, -5}, {dwRXA, 0, 0}, {dwRXB, 5, -10}, {dwPFWD, -10, 0}, {dwPREF, 10, 0},
};

// A kind without a row gets 0, the same as a row that holds 0: in the table above dwRXA stays
// unshifted with or without a TMA.
int OffsetOf(std::span<const OffsetRow> rows, DepWayID kind, bool tma)
{
    for (const OffsetRow& row : rows)
        if (row.kind == kind)
            return tma ? row.tmaOffset : row.offset;
    return 0;
}

// A full table drops the segment and returns false. The caller owns traced and has to pass the
// same flag for a whole drawing, otherwise the trace is repeated for every dropped segment.
bool Append(SegmentTable& table, const Segment& segment, bool& traced)
{
    if (table.count >= kSegmentsPerTable)
    {
        if (!traced)
            VELK_TRACE_MSG("More radio way segments than a segment table holds: the rest are not drawn");
        traced = true;
        return false;
    }
    table.records[table.count++] = segment;
    return true;
}

// The pen stays selected for the lifetime of the object. m_previous is initialised by selecting
// m_pen, so m_pen must be declared before it in the class. A faulty way is drawn 2 wide in
// kFaultyColour and its own colour is ignored.
SegmentPen::SegmentPen(CDC& dc, COLORREF colour, bool faulty)
    : m_dc(dc), m_pen(PS_SOLID, faulty ? 2 : 1, faulty ? CHW_BaseView::kFaultyColour : colour),
      m_previous(dc.SelectObject(&m_pen))
{
}

SegmentPen::~SegmentPen()
{
    // This runs before the member m_pen is destroyed, because a GDI pen must not be deleted while
    // it is selected. Nested SegmentPens have to end in reverse order.
    m_dc.SelectObject(m_previous);
}

// Draws half of an ellipse centred on one edge of the band, so the curve reaches half the band's
// width inwards. For a band from x 100 to 140 and points (100,20) and (100,80) the box is 80,20 to
// 120,80 and the curve bulges right to 120. The edge is chosen by an exact match of from.x with
// band.left; any other x counts as the right edge.
void HalfEllipse(CDC& dc, const RECT& band, Point from, Point to, int endNudge)
{
    const Point upper = from.y <= to.y ? from : to;
    const Point lower = from.y <= to.y ? to : from;
    const int width = Width(band);
    const bool leftEdge = from.x == band.left;
    const int centre = leftEdge ? band.left : band.right;
    const RECT box{centre - width / 2, upper.y, centre + width / 2, lower.y};
    // Counter-clockwise from the lower point to the upper one bulges right, the other way left.
    if (leftEdge)
        dc.Arc(&box, POINT{lower.x, lower.y}, POINT{upper.x + endNudge, upper.y});
    else
        dc.Arc(&box, POINT{upper.x, upper.y}, POINT{lower.x + endNudge, lower.y});
}

// The leg is a slanted line up to the bend and a level stub into the antenna. With to at (200,50)
// and stub 10 the bend is at (190,50).
void AntennaLeg(CDC& dc, Point from, Point to, int stub)
{
    const int bend = to.x - stub;
    dc.MoveTo(to.x, to.y);
    dc.LineTo(bend, to.y);
    dc.MoveTo(from.x, from.y);
    dc.LineTo(bend, to.y);
}

void Bus::Draw(CDC& dc) const
{
    velk::ui::CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    velk::ui::CPen* const previous = dc.SelectObject(&pen);
    for (int i = 0; i < stubCount; ++i)
    {
        dc.MoveTo(stubs[i].x, stubs[i].y);
        dc.LineTo(stubs[i].x - stubLength, stubs[i].y);
    }
    for (int i = 1; i < pointCount; ++i)
    {
        dc.MoveTo(points[i - 1].x, points[i - 1].y);
        dc.LineTo(points[i].x, points[i].y);
    }
    dc.SelectObject(previous);
}

// Walks the widgets and truList together, and next moves on only at a match, so truList must be in
// ascending instance order without duplicates. Every widget gets its point in truRow, but only
// listed TRUs join the bus. For instances 0 and 2 the TRUs take stubs 0 and 1 and points 1 and 2,
// the DXU takes stub 2 and point 0, and both counts are 3. The bus arrays need room for one entry
// more than the TRUs, and bus.stubLength must be set beforehand.
void TruPointsAndBus(const TruColumn& column, const CArray<FuncId, FuncId>& truList, std::span<Point> truRow,
                     Bus& bus)
{
    int count = 0;
    INT_PTR next = 0;
    for (std::size_t k = 0; k < column.trus.size() && k < truRow.size(); ++k)
    {
        const RECT r = CHW_BaseView::PlaceOnPage(column.trus[k], column.pageRect);
        const int middle = r.top + column.truHeight / 2;
        truRow[k] = {r.right, middle};
        if (next < truList.GetSize() && truList[next].instance == int(k))
        {
            bus.stubs[count] = {r.left, middle};
            // Counting up between the two writes keeps points one index ahead of stubs, which
            // leaves points[0] free for the DXU as the start of the line.
            ++count;
            bus.points[count] = {r.left - bus.stubLength, r.top + column.tru11Height / 2};
            ++next;
        }
    }
    const RECT dxu = CHW_BaseView::PlaceOnPage(*column.dxu, column.pageRect);
    const int dxuMiddle = dxu.top + column.dxuHeight / 2;
    bus.stubs[count] = {dxu.left, dxuMiddle};
    ++count;
    bus.points[0] = {dxu.left - bus.stubLength, dxuMiddle};
    bus.stubCount = count;
    bus.pointCount = count;
}

const CHW_BaseView::WayLabel kOlderFamilyWayLabels[5] = {
    {dwTX, IDC_HW_CHECK_TX, IDC_HW_LABEL_TX},       {dwRXA, IDC_HW_CHECK_RXA, IDC_HW_LABEL_RXA},
    {dwRXB, IDC_HW_CHECK_RXB, IDC_HW_LABEL_RXB},    {dwPFWD, IDC_HW_CHECK_PFWD, IDC_HW_LABEL_PFWD},
    {dwPREF, IDC_HW_CHECK_PREF, IDC_HW_LABEL_PREF},
};

// The result says whether an error is still pending after the recovery, not whether a way was
// found, so callers must also expect an empty way. The kind indexes kNames and has to lie within
// it.
bool ReadTruWay(CIDB_Obj& idb, int truInstance, DepWayID kind, CArray<FuncId, FuncId>& way)
{
    static const char* const kNames[] = {"", "TX", "RXA", "RXB", "PFWD", "PREF"};
    way.RemoveAll();
    if (idb.GetDependencyWay(ftTRX, BYTE(truInstance), BYTE(kind), way) != srOK)
    {
        (void)velk::RecoverInternalError();
        // A failed read may have left entries behind; the caller must not see part of a way.
        way.RemoveAll();
        DisplayUserInfo(BuildString("Couldn't get %s way for TRU %d", kNames[kind], truInstance), 0, 0,
                        false);
    }
    return ::facade::NoErrorPending();
}

void AddAntennaWidgets(CArray<CViewObjectButton*>& widgets, ConstAntennaLists antennas)
{
    for (const CArray<CHW_BaseView::AntRes*>& list : antennas)
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            if (list[i]->widget != nullptr)
                widgets.Add(list[i]->widget);
}

// Returns false only when a new antenna finds the list full. The duplicate check comes first, so
// an antenna already listed succeeds even in a full list.
bool AddAntenna(CArray<CHW_BaseView::AntRes*>& list, int system, int instance)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i]->instance == instance)
            return true;
    if (list.GetSize() >= kHwAntennasPerSystem)
    {
        CString text;
        text.Format("Antenna %d is not shown: antenna system %c shows %d antennas", instance,
                    char('A' + system), kHwAntennasPerSystem);
        VELK_TRACE_MSG(text.GetString());
        return false;
    }
    auto* record = new CHW_BaseView::AntRes;
    record->instance = instance;
    list.Add(record);
    return true;
}

// Numbers the antennas through all lists in turn: with three antennas in the first list, the
// second one of the next list is point 4. Sorting or adding changes these numbers, so points must
// be computed from the lists in the same state. Returns -1 for an unknown instance or one beyond
// kAntennaPoints.
int AntennaPointOf(ConstAntennaLists lists, int instance)
{
    int running = 0;
    for (const CArray<CHW_BaseView::AntRes*>& list : lists)
        for (INT_PTR i = 0; i < list.GetSize(); ++i, ++running)
            if (list[i]->instance == instance)
                return running < kAntennaPoints ? running : -1;
    return -1;
}

// Sector, system and order together identify a TMA; a repeated one is ignored. The list owns the
// new record until DeleteTmas.
void AddTma(CArray<CHW_BaseView::TmaRes*>& tmas, int sector, int order, int system)
{
    for (INT_PTR i = 0; i < tmas.GetSize(); ++i)
        if (tmas[i]->sector == sector && tmas[i]->antennaSystem == system && tmas[i]->tmaOrder == order)
            return;
    tmas.Add(new CHW_BaseView::TmaRes{sector, order, 0, system});
}

void DeleteTmas(CArray<CHW_BaseView::TmaRes*>& tmas)
{
    for (INT_PTR i = 0; i < tmas.GetSize(); ++i)
        delete tmas[i];
    tmas.RemoveAll();
}

// Captions are only hidden here, not shown again when a system gains antennas. Systems beyond the
// passed lists keep their captions as they are.
void HideEmptySystems(CHW_BaseView& page, ConstAntennaLists antennas)
{
    for (std::size_t s = 0; s < antennas.size() && s < std::size_t(kSystems); ++s)
        if (antennas[s].GetSize() == 0)
            if (velk::ui::CWnd* caption = page.GetDlgItem(int(kCaptionIds[s])))
                caption->ShowWindow(SW_HIDE);
}

void FinishLists(CHW_BaseView& page, AntennaLists antennas, std::span<CArray<CHW_BaseView::TmaRes*>> tmas)
{
    HideEmptySystems(page, antennas);
    for (CArray<CHW_BaseView::AntRes*>& list : antennas)
        if (list.GetSize() > 0)
            CHW_BaseView::SortAntennas(list);
    for (CArray<CHW_BaseView::TmaRes*>& list : tmas)
        if (list.GetSize() > 0)
        {
            CHW_BaseView::SortTmas(list);
            CHW_BaseView::SetTmaPositions(list);
        }
}

// The type letter and the band are added around the widget's present text, so it must still be the
// bare text; a second run would add them again. On false, the widgets handled before the failure
// keep their new captions.
bool CaptionTrus(CHW_BaseView& page, CIDB_Obj& idb, std::span<CViewObjectButton> trus)
{
    VELK_TRACE_FUNCTION("CaptionTrus()");
    CArray<FuncId, FuncId> units;
    if (!ReadUnits(idb, ftTRX, units))
        VELK_RETURN(false);
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
    {
        const int instance = units[i].instance;
        if (instance >= int(trus.size()))
        {
            // The IDB's units decide this: its fault is reported, the page goes on without them.
            VELK_DATA_ERROR("tmpButton != NULL");
            VELK_RETURN(false);
        }
        CViewObjectButton& widget = trus[std::size_t(instance)];
        CString caption = velk::views::cabinet::TruTypeLetter(instance) + widget.GetText();
        const CString band = page.GetFreqForRU(ftTRX, instance);
        if (!::facade::NoErrorPending())
            VELK_RETURN(false);
        if (!band.IsEmpty())
            caption += "\n" + CBaseView::BandCaption(band);
        widget.SetText(caption, btfLineFeeds);
        widget.SetWgtType(ftTRX, oetRU);
        widget.SetWgtInstance(instance);
    }
    VELK_RETURN(true);
}

// Pairs the sorted units with the TMAs by index, so tmas must already be sorted; surplus units or
// TMAs stay unbound. A bad position ends the binding but not the visibility pass. With positions 0
// and 2 among four widgets, widgets 1 and 3 are hidden.
bool BindTmas(CIDB_Obj& idb, FuncType type, const CArray<CHW_BaseView::TmaRes*>& tmas,
              std::span<CViewObjectButton> widgets)
{
    VELK_TRACE_FUNCTION("BindTmas()");
    CArray<FuncId, FuncId> units;
    if (!ReadUnits(idb, type, units))
        VELK_RETURN(false);
    CHW_BaseView::SortRUArray(units);
    bool placed = true;
    for (INT_PTR j = 0; j < units.GetSize() && j < tmas.GetSize(); ++j)
    {
        const int position = tmas[j]->tmaPosition;
        if (position < 0 || position >= int(widgets.size()))
        {
            VELK_DATA_ERROR("tmpButton != NULL");
            placed = false;
            break;
        }
        CViewObjectButton& widget = widgets[std::size_t(position)];
        widget.SetText(widget.GetText(), btfLineFeeds);
        widget.SetWgtType(type, oetRU);
        widget.SetWgtInstance(units[j].instance);
    }
    for (std::size_t m = 0; m < widgets.size(); ++m)
    {
        bool used = false;
        for (INT_PTR j = 0; j < tmas.GetSize() && !used; ++j)
            used = tmas[j]->tmaPosition == int(m);
        if (used)
            widgets[m].SetVisible();
        else
            widgets[m].SetInvisible();
    }
    VELK_RETURN(placed);
}

// Each system's box is cut into equal slices, one per antenna, and a TMA goes one box width to the
// left at the height of its slice. The slice height comes from boxes[0] for all systems, so boxes
// must not be empty and should be equally high. A height of 200 with four antennas gives slices of
// 50.
void PlaceAntennasAndTmas(CHW_BaseView& page, ConstAntennaLists antennas, std::span<CViewObjectButton> boxes,
                          std::span<const CArray<CHW_BaseView::TmaRes*>> tmas,
                          std::span<std::span<CViewObjectButton>> tmaWidgets)
{
    RECT boxSize{};
    boxes[0].GetClientRect(&boxSize);
    int firstInstance[kSystems] = {0, 0, 0};
    int share[kSystems] = {0, 0, 0};
    for (std::size_t s = 0; s < antennas.size() && s < boxes.size() && s < std::size_t(kSystems); ++s)
    {
        const CArray<CHW_BaseView::AntRes*>& list = antennas[s];
        // A system without antennas has no slices: its box is not divided.
        if (list.GetSize() == 0)
            continue;
        share[s] = Height(boxSize) / int(list.GetSize());
        firstInstance[s] = list[0]->instance;
        RECT box;
        boxes[s].GetWindowRect(&box);
        page.ScreenToClient(&box);
        for (INT_PTR m = 0; m < list.GetSize(); ++m)
            page.PlaceAntennaWidget(*list[m], kFirstAntennaIds[s], int(m), box, share[s]);
    }
    for (std::size_t family = 0; family < tmas.size() && family < tmaWidgets.size(); ++family)
    {
        const CArray<CHW_BaseView::TmaRes*>& list = tmas[family];
        const std::span<CViewObjectButton> widgets = tmaWidgets[family];
        for (INT_PTR j = 0; j < list.GetSize(); ++j)
        {
            const CHW_BaseView::TmaRes& tma = *list[j];
            const int system = tma.antennaSystem;
            // The share test skips a TMA whose system has no antennas, since there is no slice to
            // put it in.
            if (tma.sector < 0 || tma.sector >= int(boxes.size()) || tma.tmaPosition < 0 ||
                tma.tmaPosition >= int(widgets.size()) || system < 0 || system >= kSystems ||
                share[system] == 0)
                continue;
            RECT box;
            boxes[std::size_t(tma.sector)].GetWindowRect(&box);
            page.ScreenToClient(&box);
            // The order counts in antenna instances, so the system's lowest instance is
            // subtracted: order 5 with first instance 4 and slices of 50 lands 50 below the top of
            // the box.
            const int top = box.top + (tma.tmaOrder - firstInstance[system]) * share[system];
            widgets[std::size_t(tma.tmaPosition)].MoveWindow(box.left - Width(box), top, Width(box),
                                                             share[system], TRUE);
        }
    }
}

} // namespace velk::views::radio
