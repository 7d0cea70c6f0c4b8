// The page of a Hiva cabinet (cabinet types 7 and 41), one micro station: one button for the whole cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/micro_page.h"

class CCabinetHiva_View : public CCabinetMicroPage
{
    DECLARE_DYNAMIC(CCabinetHiva_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_HIVA;
    explicit CCabinetHiva_View(int cabinetNo);
    ~CCabinetHiva_View() override;
};
