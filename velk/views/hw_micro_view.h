// The radio page of a micro station: up to three micro cabinets, each one widget, and the antenna
// systems A, B and C with a widget per antenna. Every TRU of a cabinet draws one segment per TX, RXA
// and RXB way from its cabinet's widget to the way's first antenna, in the pens of the widget-drawn
// radio pages; a bus joins the cabinets on their left, and the cabinets' captions carry the bands of
// their CDUs. Its Faults box marks the micro-station objects, not the ways.
#pragma once

#include "velk/views/hw_base_view.h"
#include "velk/views/hw_radio_family.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <array>

class CHW_MicroView : public CHW_BaseView
{
    DECLARE_DYNAMIC(CHW_MicroView)
public:
    // The rows of the points and of a segment's ends.
    enum WidgetRow : int
    {
        wrMicro = 0,
        wrAntenna = 1,
        wrCount = 2,
    };
    using Segment = velk::views::radio::Segment;
    using SegmentTable = velk::views::radio::SegmentTable;
    static constexpr int kMicroWidgets = 3;
    static constexpr int kSystems = velk::views::radio::kSystems;

    CHW_MicroView();
    ~CHW_MicroView() override;
    static CHW_MicroView* GetView() { return s_pCurrentView; }

    void Update() override;
    void UpdateFreqText();

    const SegmentTable& Table(DepWayID kind) const { return m_tables[kind]; }
    const CArray<FuncId, FuncId>& Cabinets() const { return m_cabinets; }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    CViewObjectButton& MicroWidget(int n) { return m_micro[std::size_t(n)]; }
    const RECT& Band() const { return m_band; }
    bool IsWayShown(DepWayID kind) const { return m_wayFlags[kind] != 0; }

    void DrawConnectionsInMicroAnt_Wgt(velk::ui::CDC& dc, DepWayID kind);
    void ConnectInMainRU_Wgt(velk::ui::CDC& dc);
    void CalculateConnectionsPoints();
    void SetBand();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) override;

private:
    using Point = velk::views::radio::Point;

    void FillWidgetArray();
    void OnCheckWay(DepWayID kind, int checkId);
    void ConnectInMicroAnt_Wgt(velk::ui::CDC& dc, DepWayID kind, const Segment& segment);
    void WalkWay(const FuncId& cabinet, DepWayID kind, const CArray<FuncId, FuncId>& way);

    int m_wayFlags[dwRXB + 1] = {0, 1, 0, 0};
    RECT m_pageRect{};
    RECT m_microSize{};
    RECT m_antSysSize{};
    RECT m_band{};
    CArray<FuncId, FuncId> m_truList;
    CArray<FuncId, FuncId> m_cabinets;
    std::array<CViewObjectButton, kMicroWidgets> m_micro;
    std::array<CViewObjectButton, kSystems> m_antSys;
    CArray<AntRes*> m_antennas[kSystems];
    SegmentTable m_tables[dwRXB + 1];
    // Row 0 the MICRO widgets' right edges, row 1 the antennas by running index.
    std::array<std::array<Point, velk::views::radio::kAntennaPoints>, wrCount> m_points{};
    // The stubs of the cabinets and the bus's two ends.
    velk::views::radio::Bus m_bus;
    bool m_dropTraced = false;

    static CHW_MicroView* s_pCurrentView;
};
