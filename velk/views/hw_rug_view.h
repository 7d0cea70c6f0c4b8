// The radio page of a DUG with RUG radio units: the DUG bar on the left, up to six RUGs in a column with
// their external radio units below them, the six antenna systems stacked on the right with their
// antennas and TMAs, and the cables between them, drawn by the cable page: the station's cable objects,
// the feeders (one that continues a CAB cable starts where that cable ends) and one Y-link cable from
// the DUG's RI port to each RUG.
#pragma once

#include "velk/views/hw_cable_page_view.h"

#include "platform/core/containers.h"

#include <array>

class CHW_RUG_View : public CHW_CablePageView
{
    DECLARE_DYNAMIC(CHW_RUG_View)
public:
    static constexpr int kPositions = 6;
    static constexpr int kTmaPositions = 12;
    static constexpr int kTmaWidgets = 2 * kTmaPositions;
    // The connection points: the DUG, the RUGs of rows 0 to 5, their external units.
    static constexpr int kRuPoint = 1;
    static constexpr int kExternalPoint = 7;
    static constexpr int kPoints = 13;
    // The Y-link records' own FuncType: one per TRU, from the DUG's RI port.
    static constexpr FuncType kYLinkType = ftY_Link;

    CHW_RUG_View();
    ~CHW_RUG_View() override;
    static CHW_RUG_View* GetView() { return s_pCurrentView; }

    void Update() override;
    // The RUGs stand in the column the template gives them: nothing to arrange.
    void ArrangeRUs() {}
    void UpdateRU_Widgets();
    void FillWidgetArray();
    void AddAntenna();

    void InitPortNameMaps();
    void CalculateConnectionsPoints() override;
    void CalculateCableConnectionPoints() override;
    void SetUpdateRectangles() override;
    POINT GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port) override;
    POINT GetPortOffset(const CString& unit, const CString& port, int end) override;
    CViewObjectButton* GetTMAbutton(int funcType, int position) override;
    int GetAntResId(int instance) const override;
    void SetConnectionPoint(CableInfo& info);

    void AddDUG_RUG_Cables(CArray<CableInfo>& cables);
    // The DUG port code and RI port name of a TRU's units; both empty for a first instance not listed.
    static void GetDugRugPorts(const CArray<FuncId, FuncId>& units, CString& portCode, CString& portName);
    bool SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& cables);
    static COLORREF GetColor(const CableInfo& info);
    void FindAndSetExternalObjects();
    void ConnectViewObjects(velk::ui::CDC& dc, const CableInfo& info);
    void ShowHideCable(velk::ui::CDC& dc, int way, bool show) override;
    bool FilterShowCable(const CableInfo& info, bool show) const;
    // The faulty marks of the cables, each decided by the TRU that holds its unit.
    void SetFaultyLines(bool faultyOn);

    // The page's state, for the tests.
    CViewObjectButton& RuWidget(int n) { return m_ru[std::size_t(n)]; }
    CViewObjectButton& ExternalWidget(int n) { return m_external[std::size_t(n)]; }
    CViewObjectButton& DugBar() { return m_dug; }
    CViewObjectButton& TmaWidget(int n) { return m_tma[std::size_t(n)]; }
    CViewObjectButton& AntennaSystemWidget(int s) { return m_antSys[std::size_t(s)]; }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    POINT ConnectionPoint(int n) const { return m_points[n]; }
    const RECT& UpdateRect(int n) const { return m_updateRects[n]; }

protected:
    BOOL OnInitDialog() override;
    CHW_CablePageView* CurrentPage() const override { return s_pCurrentView; }
    void FindFaults() override;
    void ShowFaultyLines(bool faultyOn) override;
    CViewObjectButton* WidgetOf(UINT id) override;
    std::span<const RECT> UpdateRects() const override { return m_updateRects; }

private:
    // The units of one way of each of the main units that hold it, each main unit first (as the TRU
    // holding it when it lies in one).
    void AddWayUnits(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                     const CArray<DepWayID, const DepWayID&>& mainWays);
    CString TrxName();

    CabinetType m_cabinetType = ctUnknown;
    RECT m_viewRect{};
    RECT m_ruSize{};
    RECT m_antSysSize[kPositions]{};
    RECT m_updateRects[2]{};
    std::array<CViewObjectButton, kPositions> m_external;
    std::array<CViewObjectButton, kPositions> m_ru;
    CViewObjectButton m_dug;
    std::array<CViewObjectButton, kTmaWidgets> m_tma; // A0, B0, A1, B1, ...
    std::array<CViewObjectButton, kPositions> m_antSys;
    CArray<AntRes*> m_antennas[kPositions];
    POINT m_points[kPoints]{};
    CMapStringToString m_portPositions;
    CMapStringToString m_dugPortPositions;

    static CHW_RUG_View* s_pCurrentView;
};
