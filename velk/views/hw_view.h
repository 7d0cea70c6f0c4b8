// The radio page of the older family: the DXU, twelve TRUs, six CDUs, twelve TMAs and three antenna
// systems are widgets of the dialog template, and the radio ways between them are drawn on the page as
// coloured segments, each kind under its own check box. Update reads every TRU's five ways from the
// IDB into segment tables and line records; the page recomputes the segments' end points from the
// widgets at every paint, so a moved widget needs no bookkeeping.
#pragma once

#include "velk/views/hw_base_view.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <array>
#include <memory>
#include <vector>

class CHW_View : public CHW_BaseView
{
    DECLARE_DYNAMIC(CHW_View)
public:
    // The widget rows: the point tables' rows and the rows of a segment's ends.
    enum WidgetRow : int
    {
        wrTRU = 0,
        wrCDU = 1,
        wrTMA_A = 2,
        wrTMA_B = 3,
        wrAntenna = 4,
        wrCount = 5,
    };
    // The segment families, each with a table per way kind (the kinds are the ways dwTX to dwPREF).
    enum Family : int
    {
        sfTRU_CDU,
        sfCDU_TMA_A,
        sfCDU_TMA_B,
        sfCDU_Ant,
        sfCount,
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
    static constexpr int kSegmentsPerTable = 100;
    static constexpr int kAntennaPoints = 99;
    static constexpr int kTruWidgets = 12;
    static constexpr int kCduWidgets = 6;
    static constexpr int kTmaWidgets = 6;
    struct SegmentTable
    {
        Segment records[kSegmentsPerTable];
        int count = 0;
        int completion = 0; // the TMA tables' records whose antenna is filled in
    };
    // The line-record classes.
    enum SegmentClass : int
    {
        scNone = 0,
        scTRU_CDU = 1,
        scCDU_Ant = 2,
    };

    CHW_View();
    ~CHW_View() override;
    // The page alive now; one at a time.
    static CHW_View* GetView() { return s_pCurrentView; }

    void Update() override;
    void UpdateRU_Widgets();

    const SegmentTable& Table(Family family, DepWayID kind) const { return m_tables[family][kind]; }
    const CArray<FuncId, FuncId>& TruList() const { return m_truList; }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    const CArray<TmaRes*>& Tmas(int tmaFamily) const { return m_tmas[tmaFamily]; }
    CViewObjectButton& TruWidget(int k) { return m_tru[std::size_t(k)]; }
    CViewObjectButton& CduWidget(int l) { return m_cdu[std::size_t(l)]; }
    CViewObjectButton& TmaWidget(int tmaFamily, int m)
    {
        return m_tma[std::size_t(tmaFamily)][std::size_t(m)];
    }
    CViewObjectButton& DxuWidget() { return m_dxu; }
    bool IsWayShown(DepWayID kind) const { return m_wayFlags[kind] != 0; }

    // Table painters and the bus, for the page's paint and for tests with a recorder on their DC.
    void DrawConnections(Family family, velk::ui::CDC& dc, DepWayID kind);
    void ConnectInMainRU_Wgt(velk::ui::CDC& dc);
    void CalculateConnectionsPoints();
    void SetUpdateRectangles();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) override;

private:
    struct Point
    {
        int x = 0;
        int y = 0;
    };
    using PointRow = std::array<Point, kAntennaPoints>;

    void FillWidgetArray();
    void OnCheckWay(DepWayID kind, int checkId);
    void InvalidateBands();
    // The segment painter of a family for one record.
    void ConnectSegment(Family family, velk::ui::CDC& dc, DepWayID kind, const Segment& segment);
    void HalfEllipse(velk::ui::CDC& dc, const RECT& band, Point from, Point to);
    // The point of a table, or none when the row or index lies outside it.
    const Point* PointOf(Family family, int row, int index) const;
    // The running index of row 4 that the antenna of that instance has; -1 when it has none.
    int AntennaPointOf(int instance) const;

    // The walks of Update.
    void WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way);
    void WalkPowerWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way);
    void ClassifyLines(LineList list, INT_PTR first, int truCduCount, int cduAntSegment);
    // Appends a segment; false (and one trace for the page) when its table is full.
    bool Append(Family family, DepWayID kind, const Segment& segment);
    bool AddAntenna(int system, int instance);
    void ClearAntennasAndTmas();
    static LineList LinesOf(DepWayID kind);

    // The way flags by kind (index 0 unused).
    int m_wayFlags[dwPREF + 1] = {0, 1, 0, 0, 0, 0};
    int m_truWidgetCount = kTruWidgets;
    int m_cduWidgetCount = kCduWidgets;
    int m_dxuWidgetCount = 1;
    int m_busStubLength = 0;
    RECT m_pageRect{};
    RECT m_truSize{};
    RECT m_tru11Size{};
    RECT m_cduSize{};
    RECT m_dxuSize{};
    RECT m_antSysSize{};
    CArray<FuncId, FuncId> m_truList;
    CViewObjectButton m_dxu;
    std::array<CViewObjectButton, kTruWidgets> m_tru;
    std::array<CViewObjectButton, kCduWidgets> m_cdu;
    std::array<std::array<CViewObjectButton, kTmaWidgets>, 2> m_tma;
    std::array<CViewObjectButton, 3> m_antSys;
    CArray<AntRes*> m_antennas[3];
    CArray<TmaRes*> m_tmas[2];

    SegmentTable m_tables[sfCount][dwPREF + 1];
    std::array<PointRow, wrCount> m_points[sfCount]{};
    Point m_busStubPoints[15]{};
    Point m_busPoints[13]{};
    int m_busPointCount = 0;
    bool m_dropTraced = false;

    static CHW_View* s_pCurrentView;
};
