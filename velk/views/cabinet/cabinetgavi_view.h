// The page of the small Gavi cabinet (type 13), the same for every cabinet of the station: the FCU at
// the top, three CDUs, the receiver splitter, the IDM over two PSUs, the DXU and a TMA-CM beside three TRUs.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetGavi_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetGavi_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_GAVI;
    explicit CCabinetGavi_View(int cabinetNo);
    ~CCabinetGavi_View() override;
};
