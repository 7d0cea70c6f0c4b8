/*
 * Hands the family's PlaceByPosition the button ids of two TMA-CMs, three splitters and six DRUs,
 * each array in ascending number, and leaves all placing and binding to the family class.
 */
#include "velk/views/cabinet/v2_page.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;

IMPLEMENT_DYNAMIC(CCabinetV2Page, CCabinetFamilyView)

CCabinetV2Page::~CCabinetV2Page() = default;

void CCabinetV2Page::UpdateMainRU_Widgets()
{
    static const UINT tmaCms[] = {IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1};
    static const UINT splitters[] = {IDC_CAB_SPLITTER_0, IDC_CAB_SPLITTER_1, IDC_CAB_SPLITTER_2};
    static const UINT drus[] = {IDC_CAB_DRU_0, IDC_CAB_DRU_1, IDC_CAB_DRU_2,
                                IDC_CAB_DRU_3, IDC_CAB_DRU_4, IDC_CAB_DRU_5};
    PlaceByPosition(tmaCms, splitters, drus);
}
