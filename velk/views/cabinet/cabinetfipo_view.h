// The page of the Fipo cabinet (type 18), the same for every cabinet of the station: the FCU at the
// top edge, three CDUs, one receiver splitter, six TRUs, the IDM bar, four PSUs, the DXU and a TMA-CM.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetFipo_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetFipo_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_FIPO;
    explicit CCabinetFipo_View(int cabinetNo);
    ~CCabinetFipo_View() override;
};
