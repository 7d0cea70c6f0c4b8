// The page of the Lafe cabinet of the newer series (type 51): two main-unit positions in shelf 1, the
// SAU, one fan group and as many radio-unit positions (at most six) as the station has remote radio
// units; the positions it does not need stay plain drawings of the template.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetLafe_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetLafe_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_LAFE;
    explicit CCabinetLafe_View(int cabinetNo);
    ~CCabinetLafe_View() override;

protected:
    // FALSE, with only the main-unit positions taken over, when the number of radio units cannot be
    // read.
    BOOL OnInitDialog() override;
    // The main unit by its slot, then radio units 0 to 5 on the positions taken over, in turn.
    void UpdateMainRU_Widgets() override;
    // The positions taken over, in member order.
    void FillWidgetArray() override;

private:
    int m_radioPositions = 0;
};
