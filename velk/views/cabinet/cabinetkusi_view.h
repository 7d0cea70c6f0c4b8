// The page of the Kusi cabinet of the newer series (type 63): four fan groups, the PDU position of shelf
// 11, row A (shelf 1) of seven slot pairs, the SAU and the SCU, and six remote radio units beside the
// cabinet; units by shelf and slot, whatever their cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/slot_pair_page.h"

class CCabinetKusi_View : public CCabinetSlotPairPage
{
    DECLARE_DYNAMIC(CCabinetKusi_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_KUSI;
    explicit CCabinetKusi_View(int cabinetNo);
    ~CCabinetKusi_View() override;

protected:
    // The PDUs of shelf 11, slot 1, then the fixed positions.
    void UpdateRU_Widgets() override;
    // The main unit, then the remote radio units.
    void UpdateMainRU_Widgets() override;

private:
    // The radio units 0 to 5 on the next radio-unit position each, a radio group once, for its first
    // unit, named as the IDB names them. A name of neither remote kind ends the placement.
    void PlaceRemoteRadios();
};
