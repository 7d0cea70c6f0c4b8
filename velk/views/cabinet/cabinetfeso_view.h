// The pages of the Feso cabinet (type 4), from top to bottom: the IDM bar, six TRUs, three CDUs (or
// with a CDU-D a DU bar above an FU and three CUs), two fans, and four PSUs with the ECU and the DXU.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetFeso_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetFeso_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_FESO;
    explicit CCabinetFeso_View(int cabinetNo);
    ~CCabinetFeso_View() override;
};

class CCabinetFeso_CduD_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetFeso_CduD_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_FESO_CDU_D;
    explicit CCabinetFeso_CduD_View(int cabinetNo);
    ~CCabinetFeso_CduD_View() override;

protected:
    // The dialog's own initialisation first, then the family's.
    BOOL OnInitDialog() override;
};

namespace velk::views::cabinet
{
// The fixed positions both Feso pages share.
extern const FixedRow kFesoFixed[6];
} // namespace velk::views::cabinet
