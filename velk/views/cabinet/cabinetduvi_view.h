// The page of the small Duvi cabinet (type 17), the same for every cabinet of the station: one position
// for each unit, a PSU, the DXU, a TMA-CM, one TRU and one CDU side by side, and the DC/DC converter.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetDuvi_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetDuvi_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_DUVI;
    explicit CCabinetDuvi_View(int cabinetNo);
    ~CCabinetDuvi_View() override;

protected:
    // Instance 0 of each unit kind, by no slot.
    void UpdateMainRU_Widgets() override;
};
