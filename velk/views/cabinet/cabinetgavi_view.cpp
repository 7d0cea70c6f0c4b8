#include "velk/views/cabinet/cabinetgavi_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetGavi_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_FCU, "FCU", btfUnchanged},
    {IDC_CAB_CDU_0, "CDU", btfVertical},
    {IDC_CAB_CDU_1, "CDU", btfVertical},
    {IDC_CAB_CDU_2, "CDU", btfVertical},
    {IDC_CAB_SPLITTER, "SPLITTER", btfUnchanged},
    {IDC_CAB_IDM, "IDM", btfUnchanged},
    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
    {IDC_CAB_TRU_0, "TRU", btfVertical},
    {IDC_CAB_TRU_1, "TRU", btfVertical},
    {IDC_CAB_TRU_2, "TRU", btfVertical},
};

const FixedRow kFixed[] = {
    {IDC_CAB_PSU_0, 5, {0}}, {IDC_CAB_PSU_1, 5, {1}}, {IDC_CAB_IDM, 32, {0}}, {IDC_CAB_FCU, 80, {0}}};

const SlotRow kTruMap[] = {{43, IDC_CAB_TRU_0}, {57, IDC_CAB_TRU_1}, {71, IDC_CAB_TRU_2}};

const UINT kWidgetOrder[] = {IDC_CAB_FCU,   IDC_CAB_CDU_0,  IDC_CAB_CDU_1,   IDC_CAB_CDU_2, IDC_CAB_TRU_0,
                             IDC_CAB_TRU_1, IDC_CAB_TRU_2,  IDC_CAB_IDM,     IDC_CAB_PSU_0, IDC_CAB_PSU_1,
                             IDC_CAB_DXU,   IDC_CAB_TMA_CM, IDC_CAB_SPLITTER};

// This page takes a CDU's slot from the unit's position in the IDB.
const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .dxu = IDC_CAB_DXU,
                       .cduMap = kThreeCduMap,
                       .truMap = kTruMap,
                       .widgetOrder = kWidgetOrder,
                       .cduSlotByQuery = true,
                       .anyCabinet = true,
                       .trusByObject = true,
                       .tmaCm = IDC_CAB_TMA_CM,
                       .splitter = IDC_CAB_SPLITTER};

} // namespace

CCabinetGavi_View::CCabinetGavi_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetGavi_View::~CCabinetGavi_View() = default;
