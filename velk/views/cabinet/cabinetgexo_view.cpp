#include "velk/views/cabinet/cabinetgexo_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetGexo_View, CCabinetFamilyView)

namespace
{

constexpr ClimateSystemType kOutdoorEnclosure = ClimateSystemType(15);

const ButtonRow kButtons[] = {
    {IDC_CAB_FCU, "FCU", btfUnchanged},
    {IDC_CAB_IDM, "IDM", btfVertical},
    {IDC_CAB_ACCU, "ACCU", btfVertical},
    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
    {IDC_CAB_TMA_CM_1, "TMA-CM", btfVertical},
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
};

const UINT kDrus[] = {IDC_CAB_DRU_0, IDC_CAB_DRU_1, IDC_CAB_DRU_2,
                      IDC_CAB_DRU_3, IDC_CAB_DRU_4, IDC_CAB_DRU_5};
const UINT kSplitters[] = {IDC_CAB_SPLITTER_0, IDC_CAB_SPLITTER_1, IDC_CAB_SPLITTER_2};

const UINT kWidgetOrder[] = {IDC_CAB_FCU,        IDC_CAB_PSU_0,     IDC_CAB_PSU_1, IDC_CAB_PSU_2,
                             IDC_CAB_IDM,        IDC_CAB_ACCU,      IDC_CAB_DXU,   IDC_CAB_TMA_CM,
                             IDC_CAB_TMA_CM_1,   IDC_CAB_DRU_0,     IDC_CAB_DRU_1, IDC_CAB_DRU_2,
                             IDC_CAB_DRU_3,      IDC_CAB_DRU_4,     IDC_CAB_DRU_5, IDC_CAB_SPLITTER_0,
                             IDC_CAB_SPLITTER_1, IDC_CAB_SPLITTER_2};

const PageRules kRules{
    .buttons = kButtons, .dxu = IDC_CAB_DXU, .widgetOrder = kWidgetOrder, .anyCabinet = true};

} // namespace

CCabinetGexo_View::CCabinetGexo_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetGexo_View::~CCabinetGexo_View() = default;

BOOL CCabinetGexo_View::OnInitDialog()
{
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    m_outdoorEnclosure = idb != nullptr && idb->GetClimateSystem(kMainCabinet) == kOutdoorEnclosure;
    return CCabinetFamilyView::OnInitDialog();
}

void CCabinetGexo_View::ArrangeLayout()
{
    // In an outdoor enclosure the ACCU's place holds a power supply.
    if (m_outdoorEnclosure)
        Button(IDC_CAB_ACCU)->SetText("PSU", btfVertical);
}

void CCabinetGexo_View::UpdateRU_Widgets()
{
    const int first = m_outdoorEnclosure ? 1 : 0;
    const UINT psus[] = {IDC_CAB_PSU_0, IDC_CAB_PSU_1, IDC_CAB_PSU_2};
    for (int n = 0; n < 3; ++n)
    {
        Button(psus[n])->SetWgtType(136, oetRU);
        Button(psus[n])->SetWgtInstance(first + n);
    }
    CViewObjectButton* accu = Button(IDC_CAB_ACCU);
    accu->SetWgtType(m_outdoorEnclosure ? 136 : 10, oetRU);
    accu->SetWgtInstance(0);
    Button(IDC_CAB_FCU)->SetWgtType(80, oetRU);
    Button(IDC_CAB_FCU)->SetWgtInstance(0);
    Button(IDC_CAB_IDM)->SetWgtType(32, oetRU);
    Button(IDC_CAB_IDM)->SetWgtInstance(0);
}

void CCabinetGexo_View::UpdateMainRU_Widgets()
{
    const UINT tmaCms[] = {IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1};
    PlaceByPosition(tmaCms, kSplitters, kDrus);
}
