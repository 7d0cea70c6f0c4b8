/*
 * Supplies the station's TEI text, fetched through GetTEI_Info, to CStationTextView.
 */
#include "velk/monitors/views/display_tei_view.h"

IMPLEMENT_DYNCREATE(CDisplayTEI_View, CBaseDisplayView)

CString CDisplayTEI_View::StationText(CKolm_Obj& station)
{
    CString text;
    station.GetTEI_Info(text);
    return text;
}
