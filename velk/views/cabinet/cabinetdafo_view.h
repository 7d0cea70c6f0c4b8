// The page of the Dafo cabinet (type 14), the same for every cabinet of the station, of two halves: on
// the left the IDM, three PSUs, the BFU and four battery positions between two DC/DC units; on the right
// three CDUs, the receiver splitter, the DXU, a TMA-CM, three TRUs and the ACCU; the FCU between them.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

class CCabinetDafo_View : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetDafo_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_DAFO;
    explicit CCabinetDafo_View(int cabinetNo);
    ~CCabinetDafo_View() override;
};
