#include "velk/views/cabinet/cabinetfipo_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetFipo_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_CDU_0, "CDU", btfVertical}, {IDC_CAB_CDU_1, "CDU", btfVertical},
    {IDC_CAB_CDU_2, "CDU", btfVertical}, {IDC_CAB_SPLITTER_0, "SPLITTER", btfUnchanged},
    {IDC_CAB_TRU_0, "TRU", btfVertical}, {IDC_CAB_TRU_1, "TRU", btfVertical},
    {IDC_CAB_TRU_2, "TRU", btfVertical}, {IDC_CAB_TRU_3, "TRU", btfVertical},
    {IDC_CAB_TRU_4, "TRU", btfVertical}, {IDC_CAB_TRU_5, "TRU", btfVertical},
    {IDC_CAB_IDM, "IDM", btfUnchanged},  {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical}, {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_PSU_3, "PSU", btfVertical}, {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_FCU, "FCU", btfUnchanged},  {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
};

// The IDM and the splitter are always instance 0.
const FixedRow kFixed[] = {
    {IDC_CAB_PSU_0, 5, {0}}, {IDC_CAB_PSU_1, 5, {1}},        {IDC_CAB_PSU_2, 5, {2}}, {IDC_CAB_PSU_3, 5, {3}},
    {IDC_CAB_IDM, 32, {0}},  {IDC_CAB_SPLITTER_0, 118, {0}}, {IDC_CAB_FCU, 80, {0}},
};

const UINT kWidgetOrder[] = {IDC_CAB_FCU,   IDC_CAB_CDU_0, IDC_CAB_CDU_1, IDC_CAB_CDU_2, IDC_CAB_SPLITTER_0,
                             IDC_CAB_TRU_0, IDC_CAB_TRU_1, IDC_CAB_TRU_2, IDC_CAB_TRU_3, IDC_CAB_TRU_4,
                             IDC_CAB_TRU_5, IDC_CAB_IDM,   IDC_CAB_PSU_0, IDC_CAB_PSU_1, IDC_CAB_PSU_2,
                             IDC_CAB_PSU_3, IDC_CAB_DXU,   IDC_CAB_TMA_CM};

const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .dxu = IDC_CAB_DXU,
                       .cduMap = kThreeCduMap,
                       .truMap = kSixTruMap,
                       .widgetOrder = kWidgetOrder,
                       .anyCabinet = true,
                       .trusByObject = true,
                       .edLetter = true,
                       .tmaCm = IDC_CAB_TMA_CM};

} // namespace

CCabinetFipo_View::CCabinetFipo_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetFipo_View::~CCabinetFipo_View() = default;
