// The radio page of the pico station: two base station units on the left, each feeding one antenna
// of antenna system A or B on the right through a TX and an RXA feeder cable drawn by the cable
// handlers of the page's cable map, with the end markers and their tooltips, the BSU bus, and the TX,
// RXA and RXB boxes that show or hide a way's cables.
#pragma once

#include "velk/views/cable_page.h"
#include "velk/views/hw_base_view.h"

#include "platform/core/containers.h"

#include <array>

class CHW_PicoView : public CHW_BaseView
{
    DECLARE_DYNAMIC(CHW_PicoView)
public:
    static constexpr int kBsuWidgets = 2;
    static constexpr int kSystems = 2;

    CHW_PicoView();
    ~CHW_PicoView() override;
    // The page alive now; one at a time.
    static CHW_PicoView* GetView() { return s_pCurrentView; }

    // Builds the feeder cables and the antenna-system captions.
    void Update() override;
    void UpdateRU_Widgets();
    void AddAntenna();
    void FillWidgetArray();
    void InitPortNameMaps();
    void CalculateConnectionsPoints();
    void CalculateCableConnectionPoints();
    void SetUpdateRectangles();

    void SetFeederCableInfo(CableInfo& info);
    static COLORREF GetColor(const CableInfo& info);
    POINT GetRU_Pos(const CString& unitText, int number);
    int GetAntResId(int instance) const;
    void SetConnectionPoint(CableInfo& info);
    void ConnectViewObjects(velk::ui::CDC& dc, const CableInfo& info);
    void ConnectInMainRU_Wgt(velk::ui::CDC& dc);
    void ShowHideCable(velk::ui::CDC& dc, int way, bool show);
    void ResetTooltips();
    void HideTooltips();

    CCablePage& Cables() { return m_cables; }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    CViewObjectButton& BsuWidget(int n) { return m_bsu[std::size_t(n)]; }
    CViewObjectButton& AntennaSystemWidget(int s) { return m_antSys[std::size_t(s)]; }
    const RECT& UpdateRect() const { return m_updateRect; }
    const CArray<velk::ui::CPoint>& MainUnitPoints() const { return m_mainRU_Points; }
    int BusOffset() const { return m_busOffset; }
    bool IsWayShown(DepWayID way) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) override;
    void OnMouseMove(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    void OnLButtonDblClk(UINT flags, velk::ui::CPoint point) override;

private:
    void OnCheckWay(DepWayID way, UINT check);
    void InvalidateUpdateRect();
    void AfterScroll();
    void ClearAntennas();

    int m_tx = 1;
    int m_rxa = 0;
    int m_rxb = 0;
    int m_busOffset = 0;
    RECT m_viewRect{};
    RECT m_updateRect{};
    RECT m_antSysSize[kSystems]{};
    POINT m_connectionPoints[kBsuWidgets]{};
    CArray<velk::ui::CPoint> m_mainRU_Points;
    std::array<CViewObjectButton, kBsuWidgets> m_bsu;
    std::array<CViewObjectButton, kSystems> m_antSys;
    CArray<AntRes*> m_antennas[kSystems];
    CMapStringToString m_portPositions;
    CCablePage m_cables;

    static CHW_PicoView* s_pCurrentView;
};
