// The page of the Koru cabinet of the newer series (type 57): shelves 1 and 2 from the station's shelf
// records (with -48 VDC the record of position 2 lays out the main unit's shelf 122, which takes the
// main unit and the PDUs), power units in mirrored slots, the SAU, the SCU, four fan groups and up to
// six radio-unit positions.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/shelf_page.h"

class CCabinetKoru_View : public CCabinetShelfPage
{
    DECLARE_DYNAMIC(CCabinetKoru_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_KORU;
    explicit CCabinetKoru_View(int cabinetNo);
    ~CCabinetKoru_View() override;

protected:
    BOOL OnInitDialog() override;

private:
    void FillWidgetArray();
    // The PDUs, PSUs and BFU 0 by shelf and mirrored slot, then the support units.
    void UpdateRU_Widgets();
    // The main unit, then the radios of indexes 0 to 5 on the radio-unit positions in turn.
    void UpdateMainRU_Widgets();

    bool m_minus48 = false;
};
