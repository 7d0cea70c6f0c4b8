// The radio pages whose units are widgets of the dialog template and whose ways are segments drawn
// between them: the DXU over a column of twelve TRUs, a column of combining units, TMAs and three
// antenna-system boxes. This part holds what the older family's page and the CDU-D page do alike: the
// segment tables and the bus, the TRU walk of Update, the way boxes with their labels, the Faults box,
// the clicks on widgets, the paint of the bands, the binding of the fixed widgets and the captions of
// the TRUs, TMAs and antennas. Each page gives its rows, points, walks and painters.
#pragma once

#include "velk/views/hw_base_view.h"
#include "velk/views/hw_radio_family.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <array>
#include <span>

class CIDB_Obj;

class CHW_WidgetView : public CHW_BaseView
{
    DECLARE_DYNAMIC(CHW_WidgetView)
public:
    // The segment families, each with a table per way kind (the kinds are the ways dwTX to dwPREF).
    enum Family : int
    {
        sfTRU_CDU,
        sfCDU_TMA_A,
        sfCDU_TMA_B,
        sfCDU_Ant,
        sfCount,
    };
    // The line-record classes.
    enum SegmentClass : int
    {
        scNone = 0,
        scTRU_CDU = 1,
        scCDU_Ant = 2,
    };
    using Segment = velk::views::radio::Segment;
    using SegmentTable = velk::views::radio::SegmentTable;
    static constexpr int kSegmentsPerTable = velk::views::radio::kSegmentsPerTable;
    static constexpr int kAntennaPoints = velk::views::radio::kAntennaPoints;
    static constexpr int kTruWidgets = 12;
    static constexpr int kSystems = velk::views::radio::kSystems;

    ~CHW_WidgetView() override;

    const SegmentTable& Table(Family family, DepWayID kind) const { return m_tables[family][kind]; }
    const CArray<FuncId, FuncId>& TruList() const { return m_truList; }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    const CArray<TmaRes*>& Tmas(int tmaFamily) const { return m_tmas[tmaFamily]; }
    CViewObjectButton& TruWidget(int k) { return m_tru[std::size_t(k)]; }
    CViewObjectButton& DxuWidget() { return m_dxu; }
    bool IsWayShown(DepWayID kind) const { return m_wayFlags[kind] != 0; }

    // Table painters and the bus, for the page's paint and for tests with a recorder on their DC.
    virtual void DrawConnections(Family family, velk::ui::CDC& dc, DepWayID kind) = 0;
    void ConnectInMainRU_Wgt(velk::ui::CDC& dc);
    virtual void CalculateConnectionsPoints() = 0;
    virtual void SetUpdateRectangles() = 0;

protected:
    explicit CHW_WidgetView(UINT templateId);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) override;

    // The page's own fixed widget of a control id (its unit column and TMAs); null when none.
    virtual CViewObjectButton* UnitWidgetOf(UINT id) = 0;
    // The unit column's and TMAs' widgets in member order, for the widget list.
    virtual void AddUnitWidgets(CArray<CViewObjectButton*>& widgets) = 0;
    // The walks of one TRU's way.
    virtual void WalkSignalWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way) = 0;
    virtual void WalkPowerWay(const FuncId& tru, DepWayID kind, const CArray<FuncId, FuncId>& way) = 0;
    // What a paint takes again before the points.
    virtual void BeforePaint() {}

    // Binds the DXU, the TRUs (TRU 0 with the given layout) and the antenna-system boxes, and takes the
    // widget sizes and the bus stub length; `unitSize` is the unit column's reference widget.
    void BindCommonWidgets(int tru0Layout, velk::ui::CWnd& unitSize);
    // The end of OnInitDialog: the widget list, the bands, the points, the extent, the objects, the
    // Faults box.
    void FinishInit();
    // The counts of every table, the bus and the TRU list set back for a new Update.
    void ResetTables();
    // The TRUs read and each of their five ways walked. False when an error stands.
    bool WalkTrus(CIDB_Obj& idb);
    // The TRU captions, the TMA widgets of the records and the antenna and TMA widgets placed; false
    // when an error stands.
    bool CaptionAndPlace(CIDB_Obj& idb, std::span<CViewObjectButton> tmaA, std::span<CViewObjectButton> tmaB);
    bool Append(Family family, DepWayID kind, const Segment& segment);
    // Band 1 between the TRU column and the unit column, band 2 between the unit column and the
    // antenna-system boxes, from the unit column's topmost and lowest widgets.
    void SetBands(const velk::ui::CWnd& columnTop, const velk::ui::CWnd& columnBottom);
    // The TRUs' row of points and the bus.
    void TruPointsAndBus(std::span<velk::views::radio::Point> truRow);
    // The TMA widget of a control id among the two kinds; null when none.
    static CViewObjectButton* TmaWidgetOf(UINT id, std::span<CViewObjectButton> tmaA,
                                          std::span<CViewObjectButton> tmaB);
    CIDB_Obj* Idb() const;
    static LineList LinesOf(DepWayID kind);

    int m_wayFlags[dwPREF + 1] = {0, 1, 0, 0, 0, 0};
    RECT m_pageRect{};
    RECT m_truSize{};
    RECT m_tru11Size{};
    RECT m_unitSize{};
    RECT m_dxuSize{};
    RECT m_antSysSize{};
    CArray<FuncId, FuncId> m_truList;
    CViewObjectButton m_dxu;
    std::array<CViewObjectButton, kTruWidgets> m_tru;
    std::array<CViewObjectButton, kSystems> m_antSys;
    CArray<AntRes*> m_antennas[kSystems];
    CArray<TmaRes*> m_tmas[2];
    SegmentTable m_tables[sfCount][dwPREF + 1];
    velk::views::radio::Bus m_bus;
    bool m_dropTraced = false;

    void ClearAntennasAndTmas();

private:
    void OnCheckWay(DepWayID kind, int checkId);
    void InvalidateBands();

    // The widget-drawn page alive now: a Faults search pumps messages and may outlive it.
    static CHW_WidgetView* s_pCurrentView;
};
