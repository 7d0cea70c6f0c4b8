// The radio page of the DokaV2 model: the main unit over the three radio units, two tall boxes for the
// external splitters or the EHCUs of the radio configuration between them and the antennas, which the
// cables reach from either side.
#pragma once

#include "velk/views/hw_lezu_doka_view.h"
#include "velk/views/radio_view_object_button.h"

class CHW_DokaV2_View : public CHW_LezuDokaView
{
    DECLARE_DYNAMIC(CHW_DokaV2_View)
public:
    enum Position
    {
        kRru0,
        kRru1,
        kRru2,
        kSplitter0,
        kSplitter1,
        kPositions
    };

    CHW_DokaV2_View();
    ~CHW_DokaV2_View() override;
    static CHW_DokaV2_View* GetView() { return s_pCurrentView; }

    POINT GetRU_Pos(const CString& unit, int n) override;

    // The page's state, for the tests.
    int RadioConfigType() const { return m_radioConfigType; }
    CRadioViewObjectButton& SplitterWidget(int n) { return m_splitter[std::size_t(n)]; }
    POINT Position(int p) const { return m_positions[p]; }

protected:
    CHW_CablePageView* CurrentPage() const override { return s_pCurrentView; }
    CString MainUnitText() const override { return "MU"; }
    void InitModelButtons() override;
    void UpdateModelWidgets() override;
    void AddModelLastWidgets() override;
    CViewObjectButton* ModelWidgetOf(UINT id) override;
    int LowestBoxId() const override;
    void CalculateModelPoints() override;
    int AntennaShare(int sector, int count) const override;
    void OnCheckWay(DepWayID way, UINT check) override;
    bool IsFeederEnd(FuncType funcType) const override;
    bool NoFeederEnd(CableInfo& info, const CArray<FuncId>& mains, FuncId& other, CStringArray& names,
                     CStringArray& codes) override;
    bool ClassifyEnd(const CString& unit, const CString& port, int end, int n, POINT& at, CString& code,
                     int& leftShift) override;
    void WayOffsets(CableInfo& info) override;

private:
    int m_radioConfigType = 0;
    std::array<CRadioViewObjectButton, 2> m_splitter;
    RECT m_splitterSize[2]{};
    POINT m_positions[kPositions]{};

    static CHW_DokaV2_View* s_pCurrentView;
};
