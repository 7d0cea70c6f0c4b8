/*
 * Describes the Bira page with three CDUs purely as data: captions, fixed instances, slot maps and
 * widget order go through kRules to the base class, and no update step is overridden. It also
 * defines kBiraFixed, which the CDU-D variant of the page uses too.
 */
#include "velk/views/cabinet/cabinetbira_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetBira_View, CCabinetFamilyView)

namespace velk::views::cabinet
{

// Instances are listed for cabinets 0, 1 and 2: batteries and BFUs count two to a cabinet, PSUs
// ten, so IDC_CAB_PSU_2 in cabinet 1 is PSU 12. The extern declaration in the header gives this
// constant external linkage, and its size of 6 has to change together with the array here.
const FixedRow kBiraFixed[6] = {
    {IDC_CAB_BATTERY_0, 13, {0, 2, 4}}, {IDC_CAB_BFU_0, 6, {0, 2, 4}},   {IDC_CAB_PSU_0, 5, {0, 10, 20}},
    {IDC_CAB_PSU_1, 5, {1, 11, 21}},    {IDC_CAB_PSU_2, 5, {2, 12, 22}}, {IDC_CAB_PSU_3, 5, {3, 13, 23}},
};

} // namespace velk::views::cabinet

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_ECU, "ECU", btfVertical},
    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_TRU_0, "TRU", btfVertical},
    {IDC_CAB_TRU_1, "TRU", btfVertical},
    {IDC_CAB_TRU_2, "TRU", btfVertical},
    {IDC_CAB_TRU_3, "TRU", btfVertical},
    {IDC_CAB_TRU_4, "TRU", btfVertical},
    {IDC_CAB_TRU_5, "TRU", btfVertical},
    {IDC_CAB_CDU_0, "CDU", btfVertical},
    {IDC_CAB_CDU_1, "CDU", btfVertical},
    {IDC_CAB_CDU_2, "CDU", btfVertical},
    {IDC_CAB_BFU_0, "BFU", btfVertical},
    {IDC_CAB_BATTERY_0, "Battery", btfUnchanged},
    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_PSU_3, "PSU", btfVertical},
    {IDC_CAB_IDM, "IDM", btfVertical},
};

const UINT kWidgetOrder[] = {IDC_CAB_ECU,   IDC_CAB_DXU,   IDC_CAB_TRU_0, IDC_CAB_TRU_1,     IDC_CAB_TRU_2,
                             IDC_CAB_TRU_3, IDC_CAB_TRU_4, IDC_CAB_TRU_5, IDC_CAB_IDM,       IDC_CAB_CDU_0,
                             IDC_CAB_CDU_1, IDC_CAB_CDU_2, IDC_CAB_BFU_0, IDC_CAB_BATTERY_0, IDC_CAB_PSU_0,
                             IDC_CAB_PSU_1, IDC_CAB_PSU_2, IDC_CAB_PSU_3};

// Both slot maps are shared family tables, so a change to them reaches other cabinet pages as
// well. Rules not named here keep their defaults.
const PageRules kRules{.buttons = kButtons,
                       .fixed = kBiraFixed,
                       .idm = IDC_CAB_IDM,
                       .dxu = IDC_CAB_DXU,
                       .ecu = IDC_CAB_ECU,
                       .cduMap = kThreeCduMap,
                       .truMap = kSixTruMap,
                       .widgetOrder = kWidgetOrder};

} // namespace

CCabinetBira_View::CCabinetBira_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetBira_View::~CCabinetBira_View() = default;
