// What the widget-drawn radio pages have in common: the segment record and its tables of fixed size,
// the pens and offsets of the way kinds, the half ellipse of two ends in one column, the bent line to
// an antenna, the bus of the main units, the antenna records by system with their running point index,
// the TMA records, and the captions and places of the TRU, TMA and antenna widgets. Each page keeps its
// own rows, tables and offsets and draws through these.
#pragma once

#include "velk/views/hw_base_view.h"

#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/ui/gdi.h"

#include <span>

class CIDB_Obj;

namespace velk::views::radio
{

struct Point
{
    int x = 0;
    int y = 0;
};

// One drawn line. Only the from-end's faulty flag is used.
struct Segment
{
    int fromRow = 0;
    int fromIndex = 0;
    BYTE faulty = 0;
    int toRow = 0;
    int toIndex = 0;
};

inline int Width(const RECT& r)
{
    return r.right - r.left;
}
inline int Height(const RECT& r)
{
    return r.bottom - r.top;
}

// The kinds a family of segments draws: the power ways run between the TRUs and the unit column only.
inline bool FamilyDraws(bool truToUnitFamily, DepWayID kind)
{
    return kind >= dwTX && (truToUnitFamily ? kind <= dwPREF : kind <= dwRXB);
}

inline constexpr int kSegmentsPerTable = 100;
inline constexpr int kAntennaPoints = 99;
inline constexpr int kSystems = 3;

struct SegmentTable
{
    Segment records[kSegmentsPerTable];
    int count = 0;
    int completion = 0; // the TMA tables' records whose antenna is filled in
};

// Appends a segment; false when the table is full, told once in the trace while `traced` is false.
bool Append(SegmentTable& table, const Segment& segment, bool& traced);

// How far a way kind's segments lie off the widgets' middles: to units and antennas, and to TMAs.
struct OffsetRow
{
    DepWayID kind;
    int offset;
    int tmaOffset;
};
// The older family's kinds, which the CDU-D page shares.
extern const OffsetRow kOlderFamilyOffsets[5];
int OffsetOf(std::span<const OffsetRow> rows, DepWayID kind, bool tma);

// The pen of a segment (faulty: red, 2 pixels) selected for the scope, the previous one restored after.
class SegmentPen
{
public:
    SegmentPen(velk::ui::CDC& dc, COLORREF colour, bool faulty);
    ~SegmentPen();
    SegmentPen(const SegmentPen&) = delete;
    SegmentPen& operator=(const SegmentPen&) = delete;

private:
    velk::ui::CDC& m_dc;
    velk::ui::CPen m_pen;
    velk::ui::CPen* m_previous;
};

// Two ends in one column: a half ellipse as wide as the band, centred on the band's edge the ends lie
// on and bulging into it. `endNudge` moves the end point's x off the edge.
void HalfEllipse(velk::ui::CDC& dc, const RECT& band, Point from, Point to, int endNudge = 0);
// A line to an antenna: from the antenna leftwards by `stub`, then from the unit to that bend.
void AntennaLeg(velk::ui::CDC& dc, Point from, Point to, int stub);

// The main units' bus: a stub leftwards from each stub point, and lines between consecutive points.
struct Bus
{
    Point stubs[15]{};
    int stubCount = 0;
    Point points[13]{};
    int pointCount = 0;
    int stubLength = 0;
    void Draw(velk::ui::CDC& dc) const;
};

// The TRUs' points (right edges) and the bus: a stub for each TRU met in the list's ascending order,
// then the DXU's; the bus runs from the DXU's stub end through the TRUs'.
struct TruColumn
{
    std::span<CViewObjectButton> trus;
    CViewObjectButton* dxu;
    RECT pageRect;
    int truHeight;   // the reference heights of the middles
    int tru11Height; // of the TRUs' bus points
    int dxuHeight;
};
void TruPointsAndBus(const TruColumn& column, const CArray<FuncId, FuncId>& truList, std::span<Point> truRow,
                     Bus& bus);

// The older family's way filters and their labels.
extern const CHW_BaseView::WayLabel kOlderFamilyWayLabels[5];
// A TRU's way; one that cannot be read shows its message and is empty. False when an error stands.
bool ReadTruWay(CIDB_Obj& idb, int truInstance, DepWayID kind, CArray<FuncId, FuncId>& way);

using AntennaLists = std::span<CArray<CHW_BaseView::AntRes*>>;
using ConstAntennaLists = std::span<const CArray<CHW_BaseView::AntRes*>>;

// The widgets of the antenna records, list by list, appended to a page's widget list.
void AddAntennaWidgets(CArray<CViewObjectButton*>& widgets, ConstAntennaLists antennas);
// A record for the antenna in its system's list once; beyond the widgets of a system it is dropped
// with a trace message.
bool AddAntenna(CArray<CHW_BaseView::AntRes*>& list, int system, int instance);
// The running index of the antenna's point over the lists in turn; -1 without one.
int AntennaPointOf(ConstAntennaLists lists, int instance);
// A TMA record unless the list holds one of the same sector, system and order.
void AddTma(CArray<CHW_BaseView::TmaRes*>& tmas, int sector, int order, int system);
void DeleteTmas(CArray<CHW_BaseView::TmaRes*>& tmas);
// Hides the caption of every system without antennas.
void HideEmptySystems(CHW_BaseView& page, ConstAntennaLists antennas);
// Hides the caption of every system without antennas and sorts the others; sorts and numbers the TMA
// lists that hold records.
void FinishLists(CHW_BaseView& page, AntennaLists antennas, std::span<CArray<CHW_BaseView::TmaRes*>> tmas);

// The units of a type, list 2 followed by list 3; false when the IDB failed.
bool ReadUnits(CIDB_Obj& idb, FuncType type, CArray<FuncId, FuncId>& units);
// The TRU captions of the older family: the TRU kind letter, the text and the band. False when the
// IDB failed or named a TRU without a widget (reported).
bool CaptionTrus(CHW_BaseView& page, CIDB_Obj& idb, std::span<CViewObjectButton> trus);
// Binds the TMA units of a type to the widgets of their records' positions and shows only those.
// False when the IDB failed or a record's position has no widget (reported).
bool BindTmas(CIDB_Obj& idb, FuncType type, const CArray<CHW_BaseView::TmaRes*>& tmas,
              std::span<CViewObjectButton> widgets);
// One widget per antenna over its system's slice of the box, and each TMA beside its antenna.
void PlaceAntennasAndTmas(CHW_BaseView& page, ConstAntennaLists antennas, std::span<CViewObjectButton> boxes,
                          std::span<const CArray<CHW_BaseView::TmaRes*>> tmas,
                          std::span<std::span<CViewObjectButton>> tmaWidgets);

} // namespace velk::views::radio
