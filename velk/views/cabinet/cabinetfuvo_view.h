// The page of the narrow Fuvo cabinets (types 9, 36, 37 and 40), the same for every cabinet of the
// station: the FCU at the top edge, a CDU row (three wide positions, or six narrow ones for CDUs of type
// K), the ASU, the HCU or the receiver splitter in one place, two CXUs, six TRUs, the IDM bar and at the
// bottom the PSUs, the DXU and two TMA-CMs in one of two layouts (types 36 and 40 the alternative one).
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetFuvo_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetFuvo_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_FUVO;
    explicit CCabinetFuvo_View(int cabinetNo);
    ~CCabinetFuvo_View() override;

protected:
    BOOL OnInitDialog() override;
    void ArrangeLayout() override;
    void UpdateMainRU_Widgets() override;

private:
    bool AlternativeLayout() const;

    CabinetType m_cabinet0Type = ctNone;
    int m_cdu0Type = 8; // the type code of CDU 0; 8 without one
};
