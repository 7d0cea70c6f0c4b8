// The pages of the Bolu cabinet (type 3), tall, from top to bottom: the IDM bar, six TRUs, the combiner
// area, two fans, four PSUs with the ECU and the DXU, and the ACCU bar; the combiner area holds three
// CDUs, or with a CDU-D a DU bar above an FU and three CUs.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetBolu_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBolu_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_BOLU;
    explicit CCabinetBolu_View(int cabinetNo);
    ~CCabinetBolu_View() override;
};

class CCabinetBolu_CduD_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetBolu_CduD_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_BOLU_CDU_D;
    explicit CCabinetBolu_CduD_View(int cabinetNo);
    ~CCabinetBolu_CduD_View() override;
};

namespace velk::views::cabinet
{
// The fixed positions both Bolu pages share.
extern const FixedRow kBoluFixed[7];
} // namespace velk::views::cabinet
