// The page of the Buxe cabinets (types 11, 19 and 39), the same for every cabinet of the station, of two
// halves: on the left four fans over the IDM, the PSU column with the DXU and the TMA-CMs (on type 39 an
// alternative column with the BFU), the ACCU, three lower CDUs or the battery; on the right the CDU row
// (three wide positions, or six narrow ones for CDUs of type K), ASU, HCU, two CXUs and six TRUs; between
// them the FCU, two DC/DC units and the BFU.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetBuxe_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBuxe_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_BUXE;
    explicit CCabinetBuxe_View(int cabinetNo);
    ~CCabinetBuxe_View() override;

protected:
    BOOL OnInitDialog() override;
    UINT ControlOf(const velk::views::cabinet::ButtonRow& row) override;
    void ArrangeLayout() override;
    void UpdateRU_Widgets() override;
    void UpdateMainRU_Widgets() override;
    void FillWidgetArray() override;

private:
    bool NarrowRow() const;

    CabinetType m_cabinet0Type = ctNone;
    int m_cdu0Type = 8; // the type code of CDU 0; 8 without one
    int m_cduCount = 0; // the CDUs of cabinet 0
};
