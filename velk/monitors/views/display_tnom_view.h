// The TNOM settings of the station, or a note that they do not apply to an IDB of a Qorv (IP
// transmission, or from revision 168 a Qorv equipment type); revision 201 always shows them.
#pragma once

#include "velk/monitors/views/station_text_view.h"

class CDisplayTNOM_View : public CStationTextView<CDisplayTNOM_View>
{
    DECLARE_DYNCREATE(CDisplayTNOM_View)
public:
    static CString StationText(CKolm_Obj& station);
};
