// The pages of the Bira cabinet (type 2): four PSUs, the ECU and the DXU, six TRUs, the battery, a BFU
// and the IDM; below the TRUs three CDUs, or with a CDU-D a DU above an FU and three CUs.
#pragma once

#include "velk/views/cabinet/cabinet_family.h"

class CCabinetBira_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBira_View)
public:
    static constexpr UINT kTemplate = 8002;
    explicit CCabinetBira_View(int cabinetNo);
    ~CCabinetBira_View() override;
};

class CCabinetBira_CduD_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBira_CduD_View)
public:
    static constexpr UINT kTemplate = 8012;
    explicit CCabinetBira_CduD_View(int cabinetNo);
    ~CCabinetBira_CduD_View() override;

protected:
    // The CUs, the DU and the FU before the ECU and the TRUs.
    void UpdateMainRU_Widgets() override;
};

namespace velk::views::cabinet
{
// The TRU positions of the Bira pages by slot, and the fixed positions they share.
extern const SlotRow kBiraTruMap[6];
extern const FixedRow kBiraFixed[6];
} // namespace velk::views::cabinet
