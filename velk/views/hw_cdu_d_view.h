// The radio page of a station whose combiner is a CDU-D: its combining, distribution and filter units
// (CU, DU, FU) stand in the column of the older family's CDUs, and the ways of every TRU hop from unit
// to unit before they reach a TMA or an antenna. The page is drawn as the older family's: the segments
// between the widgets in the way kinds' pens, recomputed from the widgets at every paint; a faulty
// power-chain hop turns red on every TRU's chain that is drawn on the same spot.
#pragma once

#include "velk/views/hw_widget_view.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <array>
#include <span>

class CHW_CduD_View : public CHW_WidgetView
{
    DECLARE_DYNAMIC(CHW_CduD_View)
public:
    // The widget rows: the point tables' rows and the rows of a segment's ends.
    enum WidgetRow : int
    {
        wrTRU = 0,
        wrCU = 1,
        wrDU = 2,
        wrFU = 3,
        wrTMA_A = 4,
        wrTMA_B = 5,
        wrAntenna = 6,
        wrCount = 7,
    };
    static constexpr int kCuWidgets = 6;
    static constexpr int kDuWidgets = 2;
    static constexpr int kFuWidgets = 2;
    static constexpr int kTmaWidgets = 3;

    CHW_CduD_View();
    ~CHW_CduD_View() override;
    static CHW_CduD_View* GetView() { return s_pCurrentView; }

    // The row of a unit's function type: CU 1, DU 2, FU 3, any other 0.
    static int RuTypeToViewObjectType(UINT funcType);

    void Update() override;
    void UpdateRU_Widgets();

    // The widget of row wrCU, wrDU or wrFU and number n.
    CViewObjectButton& UnitWidget(int row, int n);
    CViewObjectButton& TmaWidget(int tmaFamily, int m)
    {
        return m_tma[std::size_t(tmaFamily)][std::size_t(m)];
    }

    void DrawConnections(Family family, velk::ui::CDC& dc, DepWayID kind) override;
    void CalculateConnectionsPoints() override;
    void SetUpdateRectangles() override;
    // Marks faulty every line record of the power way's list whose chain hop lies on the very spot of
    // line record `line`'s hop, and those hops.
    void SetFaultyLines(DepWayID kind, INT_PTR line);

protected:
    BOOL OnInitDialog() override;
    CViewObjectButton* UnitWidgetOf(UINT id) override;
    void AddUnitWidgets(CArray<CViewObjectButton*>& widgets) override;
    void WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way) override;
    void WalkPowerWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way) override;

private:
    using Point = velk::views::radio::Point;
    using PointRow = std::array<Point, kAntennaPoints>;

    void ConnectSegment(Family family, velk::ui::CDC& dc, DepWayID kind, const Segment& segment);
    const Point* PointOf(Family family, int row, int index) const;
    // The unit widgets of a row.
    std::span<CViewObjectButton> UnitWidgets(int row);

    std::array<CViewObjectButton, kCuWidgets> m_cu;
    std::array<CViewObjectButton, kDuWidgets> m_du;
    std::array<CViewObjectButton, kFuWidgets> m_fu;
    std::array<std::array<CViewObjectButton, kTmaWidgets>, 2> m_tma;
    std::array<PointRow, wrCount> m_points[sfCount]{};

    static CHW_CduD_View* s_pCurrentView;
};
