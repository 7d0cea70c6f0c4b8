// The page of the Gexo cabinets (types 32, 33, 38 and 42), the same for every cabinet of the station:
// the FCU across the top, the IDM, the ACCU (a fourth power supply in an outdoor enclosure), three PSUs,
// two TMA-CMs and the DXU, six DRUs by their place in the object list, and the splitters under the DRUs
// they serve.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetGexo_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetGexo_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_GEXO;
    explicit CCabinetGexo_View(int cabinetNo);
    ~CCabinetGexo_View() override;

protected:
    BOOL OnInitDialog() override;
    void ArrangeLayout() override;
    void UpdateRU_Widgets() override;
    void UpdateMainRU_Widgets() override;

private:
    bool m_outdoorEnclosure = false; // cabinet 0's climate system is 15
};
