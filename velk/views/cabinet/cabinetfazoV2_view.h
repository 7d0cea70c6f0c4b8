// The page of the FazoV2 cabinets (types 43 and 45): as GexoV2 with a BFU in the ACCU's place, four
// PSUs and the IDM across the power row.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/v2_page.h"

class CCabinetFazoV2_View : public CCabinetV2Page
{
    DECLARE_DYNAMIC(CCabinetFazoV2_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_FAZO_V2;
    explicit CCabinetFazoV2_View(int cabinetNo);
    ~CCabinetFazoV2_View() override;
};
