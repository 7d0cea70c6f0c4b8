// The radio page of the newer series: the DUG bar on the left, up to six radio units in a column with
// their external radio units below them, the radio groups in a right-hand column, the six antenna
// systems with their antennas and TMAs, the DUx markers of the candidate RI ports, the boxes of a second
// DUG reached over IDL2, and the cables of every dependency way between them, drawn by the cable page.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/views/hw_cable_page_view.h"

#include "platform/core/containers.h"

#include <array>
#include <memory>
#include <vector>

class CHW_Mevu_View : public CHW_CablePageView
{
    DECLARE_DYNAMIC(CHW_Mevu_View)
public:
    static constexpr int kPositions = 6;
    static constexpr int kTmaPositions = 12;
    static constexpr int kTmaWidgets = 2 * kTmaPositions;
    static constexpr int kSecondDugBoxes = 4;
    // The connection points: the DUG, radio units, radio groups, external units, IDL2 ends 1 and 2.
    static constexpr int kRuPoint = 1;
    static constexpr int kVavPoint = 7;
    static constexpr int kExternalPoint = 13;
    static constexpr int kIdl2Point = 18; // plus 1 or 2
    static constexpr int kPoints = 21;

    CHW_Mevu_View();
    ~CHW_Mevu_View() override;
    static CHW_Mevu_View* GetView() { return s_pCurrentView; }

    void Update() override;
    void ArrangeRUs();
    void UpdateRU_Widgets();
    void ArrangeAntennaSystems(CArray<AntRes*>& list, UINT systemId, int height, int sector);
    void FillWidgetArray();
    BOOL LoadCandidateRI_Ports();
    void AddAntenna();
    int GetAntResId(int instance) const override;
    CViewObjectButton* GetTMAbutton(int funcType, int position) override;

    void InitPortNameMaps();
    void CalculateConnectionsPoints() override;
    void CalculateCableConnectionPoints() override;
    void SetUpdateRectangles() override;
    POINT GetRU_Pos(const CableInfo& info, int end, int& instance, CString& unit, CString& port) override;
    POINT GetPortOffset(const CString& unit, const CString& port, int end) override;
    static int GetREInstNo(const CString& text);
    // The DUG layout variant 0 to 5 by the IDL2 data and the number of radio units.
    static int DugLayoutFor(const Kolm_DU_IDL2_Data& idl2, int radioUnits);
    // The antenna line of a radio group's widget from its first and last antenna (-1: none).
    static CString AntennaLine(int first, int last);
    bool IsTermRE(int instance);
    bool IsTermRE(int instance, int dugPort);
    void GetRedundantPorts(CArray<int>& instances, CArray<int>& ports);
    bool SetFeederCableInfo(CableInfo& info, CArray<DepWayID>& ways);
    void FindAndSetExternalObjects();
    void SetConnectionPoint(CableInfo& info);
    void ConnectViewObjects(velk::ui::CDC& dc, const CableInfo& info);
    void ShowHideCable(velk::ui::CDC& dc, int way, bool show) override;
    bool FilterShowCable(const CableInfo& info, bool show) const;
    static COLORREF GetColor(const CableInfo& info);

    // The page's state, for the tests.
    int DugLayout() const { return m_dugLayout; }
    bool Idl2OnRiE() const { return m_idl2OnRiE != 0; }
    bool Idl2OnRiF() const { return m_idl2OnRiF != 0; }
    CViewObjectButton& RuWidget(int n) { return m_ru[std::size_t(n)]; }
    CViewObjectButton& VavWidget(int n) { return m_vav[std::size_t(n)]; }
    CViewObjectButton& ExternalWidget(int n) { return m_external[std::size_t(n)]; }
    CViewObjectButton& DugBar() { return m_dug; }
    CViewObjectButton& TmaWidget(int n) { return m_tma[std::size_t(n)]; }
    CViewObjectButton& AntennaSystemWidget(int s) { return m_antSys[std::size_t(s)]; }
    CViewObjectButton& SecondDugBox(int n) { return m_secondDug[std::size_t(n)]; }
    CViewObjectButton& DuxMarker(int row, bool upper)
    {
        return (upper ? m_duxUpper : m_duxLower)[std::size_t(row)];
    }
    const CArray<AntRes*>& Antennas(int system) const { return m_antennas[system]; }
    POINT ConnectionPoint(int n) const { return m_points[n]; }
    const RECT& UpdateRect(int n) const { return m_updateRects[n]; }
    // The IDL2 and candidate-port cables, which stand apart from the cable map.
    std::vector<CCable_Handler*> ExtraCables() const override;

protected:
    BOOL OnInitDialog() override;
    CHW_CablePageView* CurrentPage() const override { return s_pCurrentView; }
    void OnCheckWay(DepWayID way, UINT check) override;
    void FindFaults() override;
    void ShowFaultyLines(bool faultyOn) override;
    CViewObjectButton* WidgetOf(UINT id) override;
    std::span<const RECT> UpdateRects() const override { return m_updateRects; }

private:
    void ChooseDuxMarkers();
    void DeleteExtraCables();
    // The RE name of a radio unit number, trimmed; empty when it has none.
    CString RE_Name(int number);
    // Whether the radio unit is the first of its radio group and the group's object exists.
    bool IsFirstOfGroup(int number);
    // The external radio units, expected then prepared, that hang below a radio unit of rows 0 to 5.
    struct ExternalAt
    {
        FuncId unit;
        FuncId main;
    };
    std::vector<ExternalAt> ExternalUnits();
    int& WayState(DepWayID way);

    BYTE m_idl2OnRiF = 0;
    BYTE m_idl2OnRiE = 0;
    BYTE m_hasVavGroups = 0;
    int m_dugLayout = 0;
    int m_candidatePorts = 0;
    Cadidate_RI_Port_List_Data m_candidates;
    Kolm_DU_IDL2_Data m_idl2;
    CableInfo m_idl2Records[2];
    std::unique_ptr<CCable_Handler> m_idl2Cables[2];
    CArray<CableInfo> m_candidateRecords;
    std::vector<std::unique_ptr<CCable_Handler>> m_candidateCables;
    RECT m_viewRect{};
    RECT m_updateRects[3]{};
    RECT m_ruSize{};
    RECT m_antSysSize[kPositions]{};
    std::array<CViewObjectButton, kPositions> m_ru;
    std::array<CViewObjectButton, kPositions> m_vav;
    std::array<CViewObjectButton, kPositions> m_external;
    CViewObjectButton m_dug;
    CViewObjectButton m_spareDug;
    std::array<CViewObjectButton, kTmaWidgets> m_tma; // A0, B0, A1, B1, ...
    std::array<CViewObjectButton, kPositions> m_antSys;
    std::array<CViewObjectButton, kSecondDugBoxes> m_secondDug;
    std::array<CViewObjectButton, kPositions> m_duxUpper;
    std::array<CViewObjectButton, kPositions> m_duxLower;
    CArray<AntRes*> m_antennas[kPositions];
    POINT m_points[kPoints]{};
    CMapStringToString m_portPositions;
    CMapStringToString m_dugPortPositions;

    static CHW_Mevu_View* s_pCurrentView;
};
