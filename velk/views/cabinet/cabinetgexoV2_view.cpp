#include "velk/views/cabinet/cabinetgexoV2_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetGexoV2_View, CCabinetV2Page)

namespace
{

// In the widget-array order.
const ButtonRow kButtons[] = {
    {IDC_CAB_FAN_0, "FAN", btfUnchanged},
    {IDC_CAB_FAN_1, "FAN", btfUnchanged},
    {IDC_CAB_FAN_2, "FAN", btfUnchanged},
    {IDC_CAB_IDM, "IDM", btfVertical},
    {IDC_CAB_ACCU, "ACCU", btfVertical},
    {IDC_CAB_DCDC_0, "DC", btfVertical},
    {IDC_CAB_DCDC_1, "DC", btfVertical},
    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_DRU_0, "DRU", btfVertical},
    {IDC_CAB_DRU_1, "DRU", btfVertical},
    {IDC_CAB_DRU_2, "DRU", btfVertical},
    {IDC_CAB_DRU_3, "DRU", btfVertical},
    {IDC_CAB_DRU_4, "DRU", btfVertical},
    {IDC_CAB_DRU_5, "DRU", btfVertical},
    {IDC_CAB_SPLITTER_0, "SPLITTER", btfUnchanged},
    {IDC_CAB_SPLITTER_1, "SPLITTER", btfUnchanged},
    {IDC_CAB_SPLITTER_2, "SPLITTER", btfUnchanged},
    {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
    {IDC_CAB_TMA_CM_1, "TMA-CM", btfVertical},
    {IDC_CAB_IFB, "IFB", btfVertical},
};

// Every cabinet's page shows instance 0 of a kind.
const FixedRow kFixed[] = {
    {IDC_CAB_FAN_0, 12, {0, 0, 0}}, {IDC_CAB_FAN_1, 12, {1, 1, 1}},  {IDC_CAB_FAN_2, 12, {2, 2, 2}},
    {IDC_CAB_ACCU, 10, {0, 0, 0}},  {IDC_CAB_PSU_0, 5, {0, 0, 0}},   {IDC_CAB_PSU_1, 5, {1, 1, 1}},
    {IDC_CAB_PSU_2, 5, {2, 2, 2}},  {IDC_CAB_DCDC_0, 31, {0, 0, 0}}, {IDC_CAB_DCDC_1, 31, {1, 1, 1}},
    {IDC_CAB_IDM, 32, {0, 0, 0}},   {IDC_CAB_IFB, 5004, {0, 0, 0}},
};

const UINT kWidgetOrder[] = {IDC_CAB_FAN_0,  IDC_CAB_FAN_1,      IDC_CAB_FAN_2,      IDC_CAB_IDM,
                             IDC_CAB_ACCU,   IDC_CAB_DCDC_0,     IDC_CAB_DCDC_1,     IDC_CAB_PSU_0,
                             IDC_CAB_PSU_1,  IDC_CAB_PSU_2,      IDC_CAB_DXU,        IDC_CAB_DRU_0,
                             IDC_CAB_DRU_1,  IDC_CAB_DRU_2,      IDC_CAB_DRU_3,      IDC_CAB_DRU_4,
                             IDC_CAB_DRU_5,  IDC_CAB_SPLITTER_0, IDC_CAB_SPLITTER_1, IDC_CAB_SPLITTER_2,
                             IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1,   IDC_CAB_IFB};

const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .dxu = IDC_CAB_DXU,
                       .widgetOrder = kWidgetOrder,
                       .anyCabinet = true};

} // namespace

CCabinetGexoV2_View::CCabinetGexoV2_View(int cabinetNo) : CCabinetV2Page(kTemplate, cabinetNo, kRules) {}

CCabinetGexoV2_View::~CCabinetGexoV2_View() = default;
