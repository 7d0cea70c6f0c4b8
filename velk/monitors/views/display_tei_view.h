// The TEI, radio-unit instance and position of the station's units.
#pragma once

#include "velk/monitors/views/station_text_view.h"

class CDisplayTEI_View : public CStationTextView<CDisplayTEI_View>
{
    DECLARE_DYNCREATE(CDisplayTEI_View)
public:
    static CString StationText(CKolm_Obj& station);
};
