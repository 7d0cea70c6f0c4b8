// The page of the KevoV2 cabinet with -48 VDC (types 50 and 53 when cabinet 0 has that power system):
// no power row; the radio rows C (shelf 41) and A (shelf 21), PDU positions above each and one below
// row A (shelves 51, 31 and 11), and six radio-unit positions. The station reports the shelves of
// such a cabinet one row further, so its units land in the same rows as on the other page.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinetkevoV2_view.h"

class CCabinetKevoV2_48_View : public CCabinetKevoV2_View
{
    DECLARE_DYNAMIC(CCabinetKevoV2_48_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_KEVOV2_48;
    explicit CCabinetKevoV2_48_View(int cabinetNo);
    ~CCabinetKevoV2_48_View() override;

protected:
    // The PDUs of slot 1 on the three PDU positions by shelf, then the fixed positions.
    void UpdateRU_Widgets() override;

private:
    CViewObjectButton* PduPosition(int shelf, int slot);
};
