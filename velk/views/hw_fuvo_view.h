// The radio page of the DXU cabinets with combining units: the DXU over up to six TRUs, the CXUs, the
// HCU, the splitters or ASUs as tall columns, the CDU column with its MCPAs, the external CDU and DRUs,
// the six antenna systems with their antennas and TMAs, and the cables between them, drawn by the
// cable page. Inside the combining units it draws the radio ways that join each incoming cable to
// the outgoing one, under their own box.
#pragma once

#include "velk/views/hw_cable_page_view.h"
#include "velk/views/radio_view_object_button.h"

#include "platform/core/containers.h"

#include <array>
#include <optional>

class CHW_Fuvo_View : public CHW_CablePageView
{
    DECLARE_DYNAMIC(CHW_Fuvo_View)
public:
    static constexpr int kTrus = 6;
    static constexpr int kCdus = 6;
    static constexpr int kSystems = 6;
    static constexpr int kTmaWidgets = 24;
    // The connection points, in this order.
    enum Point : int
    {
        pDXU = 0,
        pTRU0 = 1,
        pCXU0 = 7,
        pCXU1 = 8,
        pHCU = 9,
        pCDU0 = 10,
        pMCPA0 = 16,
        pMCPA1 = 17,
        pSPLITTER0 = 18,
        pCDU_EXT = 21,
        pEXT_DRU0 = 22,
        kPoints = 24,
    };
    // The internal-unit widgets: CXU 0, CXU 1, HCU, SPLITTER (or ASU) 0, 1, 2.
    enum Internal : int
    {
        iuCXU0,
        iuCXU1,
        iuHCU,
        iuSPLITTER0,
        iuSPLITTER1,
        iuSPLITTER2,
        kInternalUnits,
    };

    CHW_Fuvo_View();
    ~CHW_Fuvo_View() override;
    static CHW_Fuvo_View* GetView() { return s_pCurrentView; }

    void Update() override;
    void ArrangeRUs();
    void UpdateRU_Widgets();
    void FillWidgetArray();
    void CalculateConnectionsPoints() override;
    void CalculateCableConnectionPoints() override;
    void SetUpdateRectangles() override;
    void FindAndSetExternalObjects();

    void InitPortNameMaps();
    void AddAntenna() { AddAntennas(m_antennas, kSystems); }
    bool SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways, CArray<CableInfo>& cables);
    POINT GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port) override;
    POINT GetPortOffset(const CString& unit, const CString& port, int end) override;
    // As GetPortOffset, for the record whose ends decide the CXU-splitter map and the CDU's left side.
    POINT GetPortOffset(const CableInfo& info, const CString& unit, const CString& port, int end);
    POINT GetCabinetPortPos(const CString& unit, const CString& port);
    bool SetFeederConnectionPoint(CableInfo& info);
    void SetConnectionPoint(CableInfo& info);
    CViewObjectButton* GetTMAbutton(int funcType, int position) override;
    int GetAntResId(int instance) const override;

    void SetASU_CXU_HCU_SPLITTER_InternalRadioWays();
    void CalculateInternalConnectionPoints(const FuncId& unit, DepWayID way, CArray<CableInfo>& ways);
    void EnableInternalRadioWay(DepWayID way, bool on);
    static COLORREF GetColor(const CableInfo& info);
    void ShowHideCable(velk::ui::CDC& dc, int way, bool show) override;
    bool FilterShowCable(const CableInfo& info, bool show) const;
    void ConnectViewObjects(velk::ui::CDC& dc, const CableInfo& info);
    void ConnectInMainRU_Wgt(velk::ui::CDC& dc);

    // The page's state, for the tests.
    CViewObjectButton& TruWidget(int n) { return m_tru[std::size_t(n)]; }
    CViewObjectButton& CduWidget(int n) { return m_cdu[std::size_t(n)]; }
    CRadioViewObjectButton& InternalWidget(Internal n) { return m_internal[std::size_t(n)]; }
    CViewObjectButton& TmaWidget(int n) { return m_tma[std::size_t(n)]; }
    CViewObjectButton& AntennaSystemWidget(int s) { return m_antSys[std::size_t(s)]; }
    CViewObjectButton& DxuWidget() { return m_dxu; }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    POINT ConnectionPoint(int n) const { return m_points[n]; }
    const RECT& UpdateRect(int n) const { return m_updateRects[std::size_t(n)]; }
    bool Initialised() const { return m_initialised != 0; }
    bool CduK() const { return m_cduK != 0; }
    int RadioConfigType() const { return m_radioConfigType; }

protected:
    BOOL OnInitDialog() override;
    void PaintFirst(velk::ui::CDC& dc) override;
    CHW_CablePageView* CurrentPage() const override { return s_pCurrentView; }
    void OnCheckWay(DepWayID way, UINT check) override;
    void FindFaults() override;
    void ShowFaultyLines(bool faultyOn) override;
    CViewObjectButton* WidgetOf(UINT id) override;
    std::span<const RECT> UpdateRects() const override { return m_updateRects; }
    void ReapplyFilter() override;

private:
    // The units of one way of each of the main units that hold it, each main unit at half its instance.
    void AddWayUnits(CableInfo& info, const CArray<FuncId, const FuncId&>& mains,
                     const CArray<DepWayID, const DepWayID&>& mainWays);
    CString TrxName();
    void OnCheckInternalWays();
    // The internal ways of the radio ways whose boxes are ticked shown, the others hidden.
    void ApplyInternalWays();
    POINT InternalPoint(const FuncId& unit) const;
    // The last cable of the way's list that is the unit; none when the list has no such cable.
    std::optional<CableInfo> LastCableOf(DepWayID way, const FuncId& unit);

    CabinetType m_cabinetType = ctUnknown;
    int m_internalWays = 0;
    BYTE m_cduK = 0;
    int m_cduWidgetCount = kCdus;
    int m_cduListCount = 0;
    int m_truWidgetCount = kTrus;
    int m_busOffset = 0;
    int m_radioConfigType = 0;
    RECT m_viewRect{};
    RECT m_truSize{}, m_dxuSize{}, m_cxuSize{}, m_hcuSize{}, m_cduSize{}, m_extDruSize{}, m_mcpaSize{};
    RECT m_antSysSize[kSystems]{};
    std::array<RECT, 4> m_updateRects{};
    std::array<CViewObjectButton, kCdus> m_cdu;
    CViewObjectButton m_extCdu;
    std::array<CViewObjectButton, 2> m_extDru;
    std::array<CViewObjectButton, 2> m_mcpa;
    std::array<CRadioViewObjectButton, kInternalUnits> m_internal;
    std::array<CViewObjectButton, kTrus> m_tru;
    CViewObjectButton m_dxu;
    std::array<CViewObjectButton, kTmaWidgets> m_tma; // A0, B0, A1, B1, ...
    std::array<CViewObjectButton, kSystems> m_antSys;
    CArray<AntRes*> m_antennas[kSystems];
    POINT m_points[kPoints]{};
    CArray<POINT> m_mainPoints;
    // Port code to position code, by the unit kind.
    CMapStringToString m_cxuSplitterMap, m_asuMap, m_truMap, m_cduMap, m_cnuMap, m_cxuMap, m_hcuMap,
        m_mcpaMap, m_cduLMap;

    static CHW_Fuvo_View* s_pCurrentView;
};
