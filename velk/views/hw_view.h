// The radio page of the older family: the DXU, twelve TRUs, six CDUs, twelve TMAs and three antenna
// systems are widgets of the dialog template, and the radio ways between them are drawn on the page as
// coloured segments, each kind under its own check box. Update reads every TRU's five ways from the
// IDB into segment tables and line records; the page recomputes the segments' end points from the
// widgets at every paint, so a moved widget needs no bookkeeping.
#pragma once

#include "velk/views/hw_widget_view.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <array>

class CHW_View : public CHW_WidgetView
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
    static constexpr int kCduWidgets = 6;
    static constexpr int kTmaWidgets = 6;

    CHW_View();
    ~CHW_View() override;
    // The page alive now; one at a time.
    static CHW_View* GetView() { return s_pCurrentView; }

    void Update() override;
    void UpdateRU_Widgets();

    CViewObjectButton& CduWidget(int l) { return m_cdu[std::size_t(l)]; }
    CViewObjectButton& TmaWidget(int tmaFamily, int m)
    {
        return m_tma[std::size_t(tmaFamily)][std::size_t(m)];
    }

    void DrawConnections(Family family, velk::ui::CDC& dc, DepWayID kind) override;
    void CalculateConnectionsPoints() override;
    void SetUpdateRectangles() override;

protected:
    BOOL OnInitDialog() override;
    CViewObjectButton* UnitWidgetOf(UINT id) override;
    void AddUnitWidgets(CArray<CViewObjectButton*>& widgets) override;
    void WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way) override;
    void WalkPowerWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way) override;
    void BeforePaint() override;

private:
    using Point = velk::views::radio::Point;
    using PointRow = std::array<Point, kAntennaPoints>;

    // The segment painter of a family for one record.
    void ConnectSegment(Family family, velk::ui::CDC& dc, DepWayID kind, const Segment& segment);
    // The point of a table, or none when the row or index lies outside it.
    const Point* PointOf(Family family, int row, int index) const;
    void ClassifyLines(LineList list, INT_PTR first, int truCduCount, int cduAntSegment);

    int m_cduWidgetCount = kCduWidgets;
    std::array<CViewObjectButton, kCduWidgets> m_cdu;
    std::array<std::array<CViewObjectButton, kTmaWidgets>, 2> m_tma;
    std::array<PointRow, wrCount> m_points[sfCount]{};

    static CHW_View* s_pCurrentView;
};
