// The page of the Bemi cabinet (type 1): two fans, one CDU, two TRUs, the ECU, the DXU, a DC/DC
// converter, two PSUs and the IDM, which shows the cabinet's BDM in a station that has BDMs.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetBemi_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBemi_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_BEMI;
    explicit CCabinetBemi_View(int cabinetNo);
    ~CCabinetBemi_View() override;

protected:
    // The BDMs take the IDM's place in a station that has any.
    void UpdateRU_Widgets() override;
};
