// The page of the GexoV2 cabinets (types 44 and 46): three fans, the IDM, the ACCU, two DC/DC
// converters, three PSUs, two TMA-CMs, the DXU, the IFB, six DRUs and three splitter positions.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/v2_page.h"

class CCabinetGexoV2_View : public CCabinetV2Page
{
    DECLARE_DYNAMIC(CCabinetGexoV2_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_GEXO_V2;
    explicit CCabinetGexoV2_View(int cabinetNo);
    ~CCabinetGexoV2_View() override;
};
