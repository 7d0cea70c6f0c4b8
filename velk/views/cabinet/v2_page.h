// The pages of the V2 cabinets with six DRUs: one page a station, showing its units by instance
// whatever cabinet they stand in; GexoV2 and FazoV2 differ in their power rows only.
#pragma once

#include "velk/views/cabinet/cabinet_family.h"

class CCabinetV2Page : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetV2Page)
public:
    using CCabinetFamilyView::CCabinetFamilyView;
    ~CCabinetV2Page() override;

protected:
    // The main unit, TMA-CMs 0 and 1, the splitters by position and the DRUs by their place.
    void UpdateMainRU_Widgets() override;
};
