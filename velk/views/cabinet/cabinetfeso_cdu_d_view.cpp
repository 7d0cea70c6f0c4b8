#include "velk/views/cabinet/cabinetfeso_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetFeso_CduD_View, CCabinetFamilyView)

namespace
{

// In the template's order.
const ButtonRow kButtons[] = {
    {IDC_CAB_IDM, "IDM", btfUnchanged},   {IDC_CAB_TRU_0, "TRU", btfVertical},
    {IDC_CAB_TRU_1, "TRU", btfVertical},  {IDC_CAB_TRU_2, "TRU", btfVertical},
    {IDC_CAB_TRU_3, "TRU", btfVertical},  {IDC_CAB_TRU_4, "TRU", btfVertical},
    {IDC_CAB_TRU_5, "TRU", btfVertical},  {IDC_CAB_DU, "DU", btfUnchanged},
    {IDC_CAB_FU, "FU", btfVertical},      {IDC_CAB_CU_0, "CU", btfVertical},
    {IDC_CAB_CU_1, "CU", btfVertical},    {IDC_CAB_CU_2, "CU", btfVertical},
    {IDC_CAB_FAN_0, "FAN", btfUnchanged}, {IDC_CAB_FAN_1, "FAN", btfUnchanged},
    {IDC_CAB_PSU_0, "PSU", btfVertical},  {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},  {IDC_CAB_PSU_3, "PSU", btfVertical},
    {IDC_CAB_ECU, "ECU", btfVertical},    {IDC_CAB_DXU, "DXU", btfVertical},
};

const UINT kWidgetOrder[] = {IDC_CAB_DXU,   IDC_CAB_ECU,   IDC_CAB_TRU_0, IDC_CAB_TRU_1, IDC_CAB_TRU_2,
                             IDC_CAB_TRU_3, IDC_CAB_TRU_4, IDC_CAB_TRU_5, IDC_CAB_IDM,   IDC_CAB_CU_0,
                             IDC_CAB_CU_1,  IDC_CAB_CU_2,  IDC_CAB_DU,    IDC_CAB_FU,    IDC_CAB_FAN_0,
                             IDC_CAB_FAN_1, IDC_CAB_PSU_0, IDC_CAB_PSU_1, IDC_CAB_PSU_2, IDC_CAB_PSU_3};

const PageRules kRules{.buttons = kButtons,
                       .fixed = kFesoFixed,
                       .idm = IDC_CAB_IDM,
                       .dxu = IDC_CAB_DXU,
                       .ecu = IDC_CAB_ECU,
                       .truMap = kSixTruMap,
                       .widgetOrder = kWidgetOrder,
                       .cuMap = kThreeCuMap,
                       .du = IDC_CAB_DU,
                       .fu = IDC_CAB_FU};

} // namespace

CCabinetFeso_CduD_View::CCabinetFeso_CduD_View(int cabinetNo)
    : CCabinetFamilyView(kTemplate, cabinetNo, kRules)
{
}

CCabinetFeso_CduD_View::~CCabinetFeso_CduD_View() = default;

BOOL CCabinetFeso_CduD_View::OnInitDialog()
{
    velk::ui::CPropertyPage::OnInitDialog();
    return CCabinetFamilyView::OnInitDialog();
}
