// The page of the Gilu cabinet (type 20): the radio cabinet and the amplifier cabinet side by side,
// their units placed by shelf and slot, whatever cabinet the IDB gives the main unit, the CDUs and the
// TRUs.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetGilu_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetGilu_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_GILU;
    explicit CCabinetGilu_View(int cabinetNo);
    ~CCabinetGilu_View() override;

protected:
    // The FCU.
    void UpdateRU_Widgets() override;
    // The main unit, the MCPAs, CDUs, splitters and HCUs by shelf (and slot), then the TRUs by shelf
    // and slot; a unit that fits no position is passed over.
    void UpdateMainRU_Widgets() override;
    UINT TruPosition(CRU_Obj& tru) override;

private:
    // Each unit of the list whose object exists on the button its shelf (and slot) picks.
    void PlaceByShelf(const CArray<unsigned int, unsigned int>& instances, FuncType funcType,
                      UINT (*position)(int shelf, int slot));
};
