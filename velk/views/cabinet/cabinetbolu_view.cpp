/*
 * Describes the Bolu page with three CDUs purely as data, which the base class receives through
 * kRules; no update step is overridden here. The fixed positions are defined in a named namespace
 * so that the CDU-D variant can share them, while captions, widget order and rules stay private to
 * this page.
 */
#include "velk/views/cabinet/cabinetbolu_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

// Supplies the MFC runtime class data that DECLARE_DYNAMIC announces in the class; the second name
// must be the direct base for IsKindOf to follow the chain.
IMPLEMENT_DYNAMIC(CCabinetBolu_View, CCabinetFamilyView)

namespace velk::views::cabinet
{

// The fans of a Bolu cabinet are its third and fourth: 2 and 3 in cabinet 0.
const FixedRow kBoluFixed[7] = {
    {IDC_CAB_ACCU, 10, {0, 1, 2}},   {IDC_CAB_PSU_0, 5, {0, 10, 20}}, {IDC_CAB_PSU_1, 5, {1, 11, 21}},
    {IDC_CAB_PSU_2, 5, {2, 12, 22}}, {IDC_CAB_PSU_3, 5, {3, 13, 23}}, {IDC_CAB_FAN_0, 12, {2, 6, 10}},
    {IDC_CAB_FAN_1, 12, {3, 7, 11}},
};

} // namespace velk::views::cabinet

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_ECU, "ECU", btfVertical},    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_TRU_0, "TRU", btfVertical},  {IDC_CAB_TRU_1, "TRU", btfVertical},
    {IDC_CAB_TRU_2, "TRU", btfVertical},  {IDC_CAB_TRU_3, "TRU", btfVertical},
    {IDC_CAB_TRU_4, "TRU", btfVertical},  {IDC_CAB_TRU_5, "TRU", btfVertical},
    {IDC_CAB_IDM, "IDM", btfUnchanged},   {IDC_CAB_CDU_0, "CDU", btfVertical},
    {IDC_CAB_CDU_1, "CDU", btfVertical},  {IDC_CAB_CDU_2, "CDU", btfVertical},
    {IDC_CAB_PSU_0, "PSU", btfVertical},  {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},  {IDC_CAB_PSU_3, "PSU", btfVertical},
    {IDC_CAB_ACCU, "ACCU", btfUnchanged}, {IDC_CAB_FAN_0, "FAN", btfUnchanged},
    {IDC_CAB_FAN_1, "FAN", btfUnchanged},
};

// Holds the same 19 buttons as kButtons, each once, in a different sequence: the DXU leads and the
// PSUs close. A button added to one table needs a row in the other.
const UINT kWidgetOrder[] = {IDC_CAB_DXU,   IDC_CAB_ECU,   IDC_CAB_TRU_0, IDC_CAB_TRU_1, IDC_CAB_TRU_2,
                             IDC_CAB_TRU_3, IDC_CAB_TRU_4, IDC_CAB_TRU_5, IDC_CAB_IDM,   IDC_CAB_CDU_0,
                             IDC_CAB_CDU_1, IDC_CAB_CDU_2, IDC_CAB_ACCU,  IDC_CAB_FAN_0, IDC_CAB_FAN_1,
                             IDC_CAB_PSU_0, IDC_CAB_PSU_1, IDC_CAB_PSU_2, IDC_CAB_PSU_3};

const PageRules kRules{.buttons = kButtons,
                       .fixed = kBoluFixed,
                       .idm = IDC_CAB_IDM,
                       .dxu = IDC_CAB_DXU,
                       .ecu = IDC_CAB_ECU,
                       .cduMap = kThreeCduMap,
                       .truMap = kSixTruMap,
                       .widgetOrder = kWidgetOrder};

} // namespace

CCabinetBolu_View::CCabinetBolu_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetBolu_View::~CCabinetBolu_View() = default;
