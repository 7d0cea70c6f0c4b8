#include "velk/views/cabinet/cabinetfuvo_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetFuvo_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_FCU, "FCU", btfUnchanged},
    {IDC_CAB_CDU_0, "CDU", btfVertical},
    {IDC_CAB_CDU_1, "CDU", btfVertical},
    {IDC_CAB_CDU_2, "CDU", btfVertical},
    {IDC_CAB_CDU_N0, "CDU", btfVertical},
    {IDC_CAB_CDU_N1, "CDU", btfVertical},
    {IDC_CAB_CDU_N2, "CDU", btfVertical},
    {IDC_CAB_CDU_N3, "CDU", btfVertical},
    {IDC_CAB_CDU_N4, "CDU", btfVertical},
    {IDC_CAB_CDU_N5, "CDU", btfVertical},
    {IDC_CAB_ASU, "ASU", btfUnchanged},
    {IDC_CAB_HCU, "HCU", btfUnchanged},
    {IDC_CAB_SPLITTER_0, "SPLITTER", btfUnchanged},
    {IDC_CAB_CXU_0, "CXU", btfUnchanged},
    {IDC_CAB_CXU_1, "CXU", btfUnchanged},
    {IDC_CAB_TRU_0, "TRU", btfVertical},
    {IDC_CAB_TRU_1, "TRU", btfVertical},
    {IDC_CAB_TRU_2, "TRU", btfVertical},
    {IDC_CAB_TRU_3, "TRU", btfVertical},
    {IDC_CAB_TRU_4, "TRU", btfVertical},
    {IDC_CAB_TRU_5, "TRU", btfVertical},
    {IDC_CAB_IDM, "IDM", btfUnchanged},
    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_PSU_3, "PSU", btfVertical},
    {IDC_CAB_DXU, "DXU", btfVertical},
    {IDC_CAB_ALT_TMA_CM_0, "TMA-CM", btfVertical},
    {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
    {IDC_CAB_ALT_TMA_CM_1, "TMA-CM", btfVertical},
    {IDC_CAB_TMA_CM_1, "TMA-CM", btfVertical},
    {IDC_CAB_ALT_DXU, "DXU", btfVertical},
};

const FixedRow kFixed[] = {
    {IDC_CAB_PSU_0, 5, {0}}, {IDC_CAB_PSU_1, 5, {1}},        {IDC_CAB_PSU_2, 5, {2}},
    {IDC_CAB_PSU_3, 5, {3}}, {IDC_CAB_IDM, 32, {0}},         {IDC_CAB_ASU, 108, {0}},
    {IDC_CAB_HCU, 107, {0}}, {IDC_CAB_CXU_0, 79, {0}},       {IDC_CAB_CXU_1, 79, {1}},
    {IDC_CAB_FCU, 80, {0}},  {IDC_CAB_SPLITTER_0, 118, {0}},
};

const SlotRow kNarrowCduMap[] = {{0, IDC_CAB_CDU_N0},  {14, IDC_CAB_CDU_N1}, {28, IDC_CAB_CDU_N2},
                                 {42, IDC_CAB_CDU_N3}, {56, IDC_CAB_CDU_N4}, {70, IDC_CAB_CDU_N5}};

// Hidden buttons enter the array as well.
const UINT kWidgetOrder[] = {IDC_CAB_FCU,        IDC_CAB_CDU_0,   IDC_CAB_CDU_1,        IDC_CAB_CDU_2,
                             IDC_CAB_CDU_N0,     IDC_CAB_CDU_N1,  IDC_CAB_CDU_N2,       IDC_CAB_CDU_N3,
                             IDC_CAB_CDU_N4,     IDC_CAB_CDU_N5,  IDC_CAB_ASU,          IDC_CAB_HCU,
                             IDC_CAB_CXU_0,      IDC_CAB_CXU_1,   IDC_CAB_TRU_0,        IDC_CAB_TRU_1,
                             IDC_CAB_TRU_2,      IDC_CAB_TRU_3,   IDC_CAB_TRU_4,        IDC_CAB_TRU_5,
                             IDC_CAB_IDM,        IDC_CAB_PSU_0,   IDC_CAB_PSU_1,        IDC_CAB_PSU_2,
                             IDC_CAB_PSU_3,      IDC_CAB_DXU,     IDC_CAB_TMA_CM,       IDC_CAB_TMA_CM_1,
                             IDC_CAB_SPLITTER_0, IDC_CAB_ALT_DXU, IDC_CAB_ALT_TMA_CM_0, IDC_CAB_ALT_TMA_CM_1};

const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .truMap = kSixTruMap,
                       .widgetOrder = kWidgetOrder,
                       .anyCabinet = true,
                       .trusByObject = true,
                       .edLetter = true};

} // namespace

CCabinetFuvo_View::CCabinetFuvo_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetFuvo_View::~CCabinetFuvo_View() = default;

bool CCabinetFuvo_View::AlternativeLayout() const
{
    return m_cabinet0Type == ctFuvoV2 || m_cabinet0Type == ctFipoV3;
}

BOOL CCabinetFuvo_View::OnInitDialog()
{
    // The layout follows cabinet 0 and CDU 0, whichever cabinet the page shows.
    ReadLayoutFacts(m_cabinet0Type, m_cdu0Type);
    return CCabinetFamilyView::OnInitDialog();
}

void CCabinetFuvo_View::ArrangeLayout()
{
    const UINT standard[] = {IDC_CAB_FCU, IDC_CAB_PSU_3, IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1, IDC_CAB_DXU};
    const UINT alternative[] = {IDC_CAB_ALT_DXU, IDC_CAB_ALT_TMA_CM_0, IDC_CAB_ALT_TMA_CM_1};
    if (AlternativeLayout())
        for (UINT id : standard)
            Button(id)->SetInvisible();
    else
        for (UINT id : alternative)
            Button(id)->SetInvisible();
    // The splitter and the HCU share one place.
    const bool splitter = m_pObjectManager != nullptr && m_pObjectManager->GetNoOfRU(ftSplitter) > 0;
    Button(splitter ? IDC_CAB_HCU : IDC_CAB_SPLITTER_0)->SetInvisible();
    for (const SlotRow& wide : kThreeCduMap)
        Button(wide.id)->SetInvisible();
    for (const SlotRow& narrow : kNarrowCduMap)
        Button(narrow.id)->SetInvisible();
    for (const SlotRow& row : m_cdu0Type == cduK ? std::span<const SlotRow>(kNarrowCduMap)
                                                 : std::span<const SlotRow>(kThreeCduMap))
        Button(row.id)->SetVisible();
}

void CCabinetFuvo_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetFuvo_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    const bool alternative = AlternativeLayout();
    if (m_pObjectManager->GetDXU_Obj() != nullptr)
    {
        CViewObjectButton* dxu = Button(alternative ? IDC_CAB_ALT_DXU : IDC_CAB_DXU);
        dxu->SetWgtType(0, oetRU);
        dxu->SetWgtInstance(0);
    }

    const UINT standardTmaCms[] = {IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1};
    const UINT alternativeTmaCms[] = {IDC_CAB_ALT_TMA_CM_0, IDC_CAB_ALT_TMA_CM_1};
    if (!PlaceTmaCms(alternative ? std::span<const UINT>(alternativeTmaCms)
                                 : std::span<const UINT>(standardTmaCms)))
        VELK_FAILURE_RETURN();

    for (int n = 0; n < m_pObjectManager->GetNoOfRU(ftCDU); ++n)
    {
        CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(n);
        if (cdu == nullptr)
            continue;
        const int instance = cdu->GetIndex();
        const CString frequency = GetFreqForRU(ftCDU, instance);
        // Type K stands in the narrow row, types G and F in the wide one, each by slot; no other type
        // has a place on this page.
        const int code = cdu->GetCDU_Type();
        CViewObjectButton* button = nullptr;
        if (code == cduK)
            button = Button(ButtonForSlot(kNarrowCduMap, cdu->GetSlot()));
        else if (code == cduG || code == cduF)
            button = Button(ButtonForSlot(kThreeCduMap, cdu->GetSlot()));
        if (button == nullptr)
        {
            ReportNoPosition();
            VELK_ERROR_RETURN_RECOVER();
        }
        button->SetVisible();
        if (!frequency.IsEmpty())
        {
            CString type;
            cdu->GetCDU_Type(type);
            SetVerticalCaption(*button, CString(), "-" + type, frequency);
        }
        button->SetWgtType(4, oetRU);
        button->SetWgtInstance(instance);
    }

    if (!PlaceTrusByObject())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
