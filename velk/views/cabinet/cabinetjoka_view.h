// The page of the Joka cabinet of the newer series (types 48 and 55): fan groups and the SCU on top,
// four radio shelves of seven slot pairs (rows B1 and C3 above, A1 and A3 below), the power positions of
// shelf 2 and the SAU between them, the main unit's shelf 13, the power positions of shelf 1 (shown
// with power system 38 only) and six remote radio positions; units by shelf and slot, whatever their
// cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/slot_pair_page.h"

class CCabinetJoka_View : public CCabinetSlotPairPage
{
    DECLARE_DYNAMIC(CCabinetJoka_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_JOKA;
    explicit CCabinetJoka_View(int cabinetNo);
    ~CCabinetJoka_View() override;

protected:
    // The PDUs, PSUs and BFUs of shelves 1 and 2 by slot; without power system 38 in cabinet 0 the
    // shelf-1 positions are hidden; then the fixed positions.
    void UpdateRU_Widgets() override;
    // The main unit, then the radios.
    void UpdateMainRU_Widgets() override;
    // A radio in the cabinet goes to the row of its shelf.
    const velk::views::cabinet::PairRow* RadioRow(CRU_Obj& radio) override;

private:
    void PlacePower(FuncType funcType, const char* word);
};
