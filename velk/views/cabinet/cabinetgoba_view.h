// The page of a Goba cabinet (cabinet type 5), one micro station: one button for the whole cabinet.
#pragma once

#include "velk/views/cabinet/micro_page.h"

class CCabinetGoba_View : public CCabinetMicroPage
{
    DECLARE_DYNAMIC(CCabinetGoba_View)
public:
    static constexpr UINT kTemplate = 8328;
    explicit CCabinetGoba_View(int cabinetNo);
    ~CCabinetGoba_View() override;
};
