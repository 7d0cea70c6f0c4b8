// The page of the small Gavi cabinet (type 13), the same for every cabinet of the station: the FCU at
// the top, three CDUs, the receiver splitter, the IDM over two PSUs, the DXU and a TMA-CM beside three TRUs.
#pragma once

#include "velk/views/cabinet/cabinet_family.h"

class CCabinetGavi_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetGavi_View)
public:
    static constexpr UINT kTemplate = 8021;
    explicit CCabinetGavi_View(int cabinetNo);
    ~CCabinetGavi_View() override;
};
