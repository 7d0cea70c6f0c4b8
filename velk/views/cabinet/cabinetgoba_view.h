// The page of a Goba cabinet (cabinet type 5), one micro station: one button for the whole cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/micro_page.h"

class CCabinetGoba_View : public CCabinetMicroPage
{
    DECLARE_DYNAMIC(CCabinetGoba_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_GOBA;
    explicit CCabinetGoba_View(int cabinetNo);
    ~CCabinetGoba_View() override;
};
