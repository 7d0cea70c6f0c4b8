// The page of the Kixa cabinet of the newer series (types 56 and 58): shelves 1, 11 and 21 from the
// station's shelf records, a radio over two slots of its shelf, the SAU, the SCU, four fan groups and up
// to six radio-unit positions.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/shelf_page.h"

class CCabinetKixa_View : public CCabinetShelfPage
{
    DECLARE_DYNAMIC(CCabinetKixa_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_KIXA;
    explicit CCabinetKixa_View(int cabinetNo);
    ~CCabinetKixa_View() override;

protected:
    BOOL OnInitDialog() override;

private:
    // The PDUs, PSUs and BFU 0 by shelf and slot, then the support units.
    void UpdateRU_Widgets();
    // The main unit, then the radios of indexes 0 to 5: a radio in its shelf over two slots, a remote
    // radio unit on the next radio-unit position.
    void UpdateMainRU_Widgets();
};
