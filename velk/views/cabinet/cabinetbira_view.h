// The pages of the Bira cabinet (type 2): four PSUs, the ECU and the DXU, six TRUs, the battery, a BFU
// and the IDM; below the TRUs three CDUs, or with a CDU-D a DU above an FU and three CUs.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetBira_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBira_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_BIRA;
    explicit CCabinetBira_View(int cabinetNo);
    ~CCabinetBira_View() override;
};

class CCabinetBira_CduD_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBira_CduD_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_BIRA_CDU_D;
    explicit CCabinetBira_CduD_View(int cabinetNo);
    ~CCabinetBira_CduD_View() override;
};

namespace velk::views::cabinet
{
// The fixed positions both Bira pages share.
extern const FixedRow kBiraFixed[6];
} // namespace velk::views::cabinet
