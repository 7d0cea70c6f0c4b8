// The hub positions of the station: its own node, its external nodes and its support-system units,
// as the station object writes them.
#pragma once

#include "velk/monitors/views/station_text_view.h"

class CDisplayHubPosition_View : public CStationTextView<CDisplayHubPosition_View>
{
    DECLARE_DYNCREATE(CDisplayHubPosition_View)
public:
    static CString StationText(CKolm_Obj& station);
};
