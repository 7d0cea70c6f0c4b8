// The page of the Jufe cabinet of the newer series (types 61 and 62): the Kalu page's twin, its
// positions under other control ids on a template of its own.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinetkalu_view.h"

class CCabinetJufe_View : public CCabinetKalu_View
{
    DECLARE_DYNAMIC(CCabinetJufe_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_JUFE;
    explicit CCabinetJufe_View(int cabinetNo);
    ~CCabinetJufe_View() override;
};
