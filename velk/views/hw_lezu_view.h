// The radio page of the Lezu cabinets: the main unit over the three radio units, the RXBP or external
// RRU box between them (one slot lower with the RXBP offset; up to three RXBPs on cabinet type 12), two
// micro cabinets below, and the antennas; on cabinet type 35 with dependency ways the configuration
// refuses, the feeders of the 1x4 and 1x6 configurations built by the page with their RRU-to-RRU links.
#pragma once

#include "velk/views/hw_lezu_doka_view.h"

class CHW_Lezu_View : public CHW_LezuDokaView
{
    DECLARE_DYNAMIC(CHW_Lezu_View)
public:
    // The unit positions: RRU 0 to 2, RXBP slots 0 to 2, micro cabinets 1 and 2.
    enum Position
    {
        kRru0,
        kRru1,
        kRru2,
        kRxbp0,
        kRxbp1,
        kRxbp2,
        kMicro1,
        kMicro2,
        kPositions
    };

    CHW_Lezu_View();
    ~CHW_Lezu_View() override;
    static CHW_Lezu_View* GetView() { return s_pCurrentView; }

    // 1 moves the RXBP or external-RRU box one slot down, from the station's basic configurations.
    static int RxbpOffset(CabinetType cabinet, const CStringArray& basicConfigs, int externalRrus);

    POINT GetRU_Pos(const CString& unit, int n) override;
    bool BuildDoka_1x4_1x6_cableList(const CArray<CBaseObject*>& feeders, CArray<CableInfo>& output);
    static void SortRUConnectionPoint(CableInfo& info);
    void FindAndSetExternalObjects();
    void getExternalFuncIds(const FuncId& start, const CArray<FuncId, FuncId>& mains,
                            CArray<FuncId, FuncId>& out);

    // The page's state, for the tests.
    int GetRxbpOffset() const { return m_rxbpOffset; }
    bool DependencyWayDataCorrect() const { return m_depWayData; }
    CViewObjectButton& RxbpWidget(int n) { return m_rxbp[std::size_t(n)]; }
    CViewObjectButton& MicroWidget(int n) { return m_micro[std::size_t(n)]; }
    POINT Position(int p) const { return m_positions[p]; }

protected:
    CHW_CablePageView* CurrentPage() const override { return s_pCurrentView; }
    void BeforeInit() override;
    CString MainUnitText() const override;
    void InitModelButtons() override;
    void UpdateModelWidgets() override;
    void AddModelUnitWidgets() override;
    void AddModelLastWidgets() override;
    CViewObjectButton* ModelWidgetOf(UINT id) override;
    int LowestBoxId() const override;
    void CalculateModelPoints() override;
    bool SkipsTreePoint(POINT point) const override;
    void AfterInit() override;
    bool MarksAtOwnX(const CString& firstUnit) const override;
    bool IsFeederEnd(FuncType funcType) const override;
    bool NoFeederEnd(CableInfo& info, const CArray<FuncId>& mains, FuncId& other, CStringArray& names,
                     CStringArray& codes) override;
    void AdjustFirstUnit(CableInfo& info) override;
    SecondEnd ModelSecondEnd(CableInfo& info, const CArray<FuncId, FuncId>& units, const FuncId& wayMain,
                             const CArray<FuncId>& mains, const FuncId& other) override;
    bool SkipsCable(FuncType funcType) const override;
    bool ModelFeederRecords(const CArray<CBaseObject*>& feeders, CArray<CableInfo>& records,
                            bool& way3) override;
    void BeforeHandler(CableInfo& info) override;
    bool ClassifyEnd(const CString& unit, const CString& port, int end, int n, POINT& at, CString& code,
                     int& leftShift) override;
    void WayOffsets(CableInfo& info) override;

private:
    // The first RXBP button's control and text by the cabinet type and the offset.
    UINT FirstRxbpId() const;
    int RxbpWidth() const { return m_rxbpSize.right - m_rxbpSize.left; }
    int RxbpHeight() const { return m_rxbpSize.bottom - m_rxbpSize.top; }
    // RXBP n renumbered by the offset, for a unit text that begins with "RXBP".
    CString RenumberedRxbp(const CString& unit) const;

    int m_rxbpOffset = 0;
    bool m_depWayData = true;
    std::array<CViewObjectButton, 3> m_rxbp; // the first, then on cabinet type 12 the second and third
    std::array<CViewObjectButton, 2> m_micro;
    RECT m_microSize{};
    RECT m_rxbpSize{};
    POINT m_positions[kPositions]{};

    static CHW_Lezu_View* s_pCurrentView;
};
