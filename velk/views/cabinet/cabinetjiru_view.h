// The page of the Jiru cabinet of the newer series (types 52 and 54): fan groups, the support control
// and alarm units, the main unit's short shelf, the power row of shelf 22, the seven slot pairs of
// shelf 12 and six remote radio positions; units by shelf and slot, whatever their cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/slot_pair_page.h"

class CCabinetJiru_View : public CCabinetSlotPairPage
{
    DECLARE_DYNAMIC(CCabinetJiru_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_JIRU;
    explicit CCabinetJiru_View(int cabinetNo);
    ~CCabinetJiru_View() override;

protected:
    // The PDUs, PSUs and BFU 0 of shelf 22 by slot, then the fixed positions.
    void UpdateRU_Widgets() override;
    // The main unit, then the radios.
    void UpdateMainRU_Widgets() override;
    // Every radio in the cabinet goes to shelf 12's pairs by its slot; its shelf is not asked.
    const velk::views::cabinet::PairRow* RadioRow(CRU_Obj& radio) override;

private:
    // Each unit of the type below the number of its functions that stands in shelf 22, slot 1 to 9.
    void PlacePower(FuncType funcType, int count, const char* word);
};
