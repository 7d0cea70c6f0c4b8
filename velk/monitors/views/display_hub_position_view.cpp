#include "velk/monitors/views/display_hub_position_view.h"

IMPLEMENT_DYNCREATE(CDisplayHubPosition_View, CBaseDisplayView)

CString CDisplayHubPosition_View::StationText(CKolm_Obj& station)
{
    CString text;
    station.GetHubPositionInfo(text);
    return text;
}
