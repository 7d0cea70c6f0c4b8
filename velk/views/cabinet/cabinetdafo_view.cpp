/*
 * Describes the Dafo page entirely as data: the constructor passes kRules to the base class, and
 * neither layout nor update steps are overridden. The page does not depend on the cabinet number,
 * so the fixed rows carry a single instance each, and TRUs, the TMA-CM and the splitter are
 * switched on through rules.
 */
#include "velk/views/cabinet/cabinetdafo_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetDafo_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_IDM, "IDM", btfUnchanged},    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},   {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_BFU, "BFU", btfVertical},     {IDC_CAB_BATT_0, "BATT", btfVertical},
    {IDC_CAB_BATT_2, "BATT", btfVertical}, {IDC_CAB_BATT_3, "BATT", btfVertical},
    {IDC_CAB_BATT_1, "BATT", btfVertical}, {IDC_CAB_DCDC_0, "DC", btfVertical},
    {IDC_CAB_DCDC_1, "DC", btfVertical},   {IDC_CAB_FCU_MIDDLE, "FCU", btfVertical},
    {IDC_CAB_CDU_0, "CDU", btfVertical},   {IDC_CAB_CDU_1, "CDU", btfVertical},
    {IDC_CAB_CDU_2, "CDU", btfVertical},   {IDC_CAB_SPLITTER, "SPLITTER", btfUnchanged},
    {IDC_CAB_DXU, "DXU", btfVertical},     {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
    {IDC_CAB_TRU_43, "TRU", btfVertical},  {IDC_CAB_TRU_57, "TRU", btfVertical},
    {IDC_CAB_TRU_71, "TRU", btfVertical},  {IDC_CAB_ACCU, "ACCU", btfUnchanged},
};

// The four battery positions all stand for battery 0.
const FixedRow kFixed[] = {
    {IDC_CAB_FCU_MIDDLE, 80, {0}}, {IDC_CAB_BFU, 6, {0}},     {IDC_CAB_PSU_0, 5, {0}},
    {IDC_CAB_PSU_1, 5, {1}},       {IDC_CAB_PSU_2, 5, {2}},   {IDC_CAB_IDM, 32, {0}},
    {IDC_CAB_BATT_0, 13, {0}},     {IDC_CAB_BATT_1, 13, {0}}, {IDC_CAB_BATT_2, 13, {0}},
    {IDC_CAB_BATT_3, 13, {0}},     {IDC_CAB_DCDC_0, 31, {0}}, {IDC_CAB_DCDC_1, 31, {1}},
    {IDC_CAB_ACCU, 10, {0}},
};

// The control names carry the slot number: a TRU in slot 57 goes to IDC_CAB_TRU_57.
const SlotRow kTruMap[] = {{43, IDC_CAB_TRU_43}, {57, IDC_CAB_TRU_57}, {71, IDC_CAB_TRU_71}};

// Lists the 22 buttons of kButtons once each. The batteries run 0, 1, 2, 3 here but 0, 2, 3, 1 in
// the caption table, so the two cannot be matched by position.
const UINT kWidgetOrder[] = {
    IDC_CAB_FCU_MIDDLE, IDC_CAB_DCDC_0, IDC_CAB_DCDC_1, IDC_CAB_CDU_0,   IDC_CAB_CDU_1,  IDC_CAB_CDU_2,
    IDC_CAB_TRU_43,     IDC_CAB_TRU_57, IDC_CAB_TRU_71, IDC_CAB_IDM,     IDC_CAB_PSU_0,  IDC_CAB_PSU_1,
    IDC_CAB_PSU_2,      IDC_CAB_DXU,    IDC_CAB_BATT_0, IDC_CAB_BATT_1,  IDC_CAB_BATT_2, IDC_CAB_BATT_3,
    IDC_CAB_BFU,        IDC_CAB_ACCU,   IDC_CAB_TMA_CM, IDC_CAB_SPLITTER};

// Designated initialisers must follow the field order of PageRules. The IDM has no rule of its
// own, as kFixed already places it as instance 0, and the three CDUs use the slot map shared with
// other pages.
const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .dxu = IDC_CAB_DXU,
                       .cduMap = kThreeCduMap,
                       .truMap = kTruMap,
                       .widgetOrder = kWidgetOrder,
                       .anyCabinet = true,
                       .trusByObject = true,
                       .tmaCm = IDC_CAB_TMA_CM,
                       .splitter = IDC_CAB_SPLITTER};

} // namespace

CCabinetDafo_View::CCabinetDafo_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetDafo_View::~CCabinetDafo_View() = default;
