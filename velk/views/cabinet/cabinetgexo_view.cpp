#include "velk/views/cabinet/cabinetgexo_view.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/splitter_position.h"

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
    m_outdoorEnclosure = idb != nullptr && idb->GetClimateSystem(0) == kOutdoorEnclosure;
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
    VELK_TRACE_FUNCTION("CCabinetGexo_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    PlaceDxu();
    const UINT tmaCms[] = {IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1};
    if (!PlaceTmaCms(tmaCms))
        VELK_FAILURE_RETURN();

    // Each splitter on the position its cables give; of two on one position the later one.
    const int splitters = m_pObjectManager->GetNoOfRU(FuncType(118));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int n = 0; n < splitters; ++n)
    {
        if (m_pObjectManager->GetRU_Obj(FuncType(118), n) == nullptr)
            continue;
        const int position = GetSplitterPos(*m_pObjectManager, n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (position < 0 || position > 2)
            continue;
        Button(kSplitters[position])->SetWgtType(118, oetRU);
        Button(kSplitters[position])->SetWgtInstance(n);
    }

    // The DRUs by their place in the object list, not by slot; a seventh has no place.
    const int drus = m_pObjectManager->GetNoOfRU(FuncType(1));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CApp* app = CObjectManager::GetApp();
    for (int n = 0; n < drus && n < static_cast<int>(std::size(kDrus)); ++n)
    {
        CTRU_Obj* dru = m_pObjectManager->GetTRU_Obj(n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (dru == nullptr)
            continue;
        CString caption = "DRU";
        CString productNumber, revision, serialNumber, freeText, name;
        // Hardware information that cannot be read leaves the caption "DRU"; a raised error ends the
        // update as any failed query of the object model does.
        const ServiceResult read = app != nullptr ? app->GetHW_Info(FuncType(1), 2 * n, productNumber,
                                                                    revision, serialNumber, freeText, name)
                                                  : srOK;
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (app != nullptr && read == srOK && name.Find("EDRU") >= 0)
            caption = "E" + caption;
        InsertNewLines(caption);
        CViewObjectButton* button = Button(kDrus[n]);
        button->SetText(caption + GetFreqForRU(FuncType(1), n), btfLineFeeds);
        button->SetWgtType(1, oetRU);
        button->SetWgtInstance(n);
    }
    VELK_RETURN();
}
