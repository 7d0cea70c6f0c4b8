// The page of a Gupa cabinet (cabinet type 6), one micro station: one button for the whole cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/micro_page.h"

class CCabinetGupa_View : public CCabinetMicroPage
{
    DECLARE_DYNAMIC(CCabinetGupa_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_GUPA;
    explicit CCabinetGupa_View(int cabinetNo);
    ~CCabinetGupa_View() override;
};
