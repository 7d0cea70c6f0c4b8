#include "velk/views/cabinet/cabinetgilu_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetGilu_View, CCabinetFamilyView)

namespace
{

#define VELK_GILU_ROW(r)                                                                                     \
    {kGiluDxu[r][0], "DXU", btfVertical}, {kGiluDxu[r][1], "DXU", btfVertical},                              \
        {kGiluTru[r][0], "TRU", btfVertical}, {kGiluTru[r][1], "TRU", btfVertical},                          \
        {kGiluTru[r][2], "TRU", btfVertical}, {kGiluTru[r][3], "TRU", btfVertical},                          \
        {kGiluTru[r][4], "TRU", btfVertical}, {kGiluTru[r][5], "TRU", btfVertical},                          \
        {kGiluTru[r][6], "TRU", btfVertical},                                                                \
    {                                                                                                        \
        kGiluTru[r][7], "TRU", btfVertical                                                                   \
    }
#define VELK_GILU_MCPAS(r)                                                                                   \
    {kGiluMcpa[r][0], "MCPA", btfVertical}, {kGiluMcpa[r][1], "MCPA", btfVertical},                          \
        {kGiluMcpa[r][2], "MCPA", btfVertical},                                                              \
    {                                                                                                        \
        kGiluMcpa[r][3], "MCPA", btfVertical                                                                 \
    }

const ButtonRow kButtons[] = {
    {IDC_CAB_FCU, "FCU", btfUnchanged},
    {IDC_GILU_HCU_0, "HCU", btfUnchanged},
    VELK_GILU_ROW(0),
    {IDC_CAB_SPLITTER_0, "SPLITTER", btfUnchanged},
    {IDC_GILU_HCU_1, "HCU", btfUnchanged},
    VELK_GILU_ROW(1),
    {IDC_CAB_SPLITTER_1, "SPLITTER", btfUnchanged},
    {IDC_GILU_HCU_2, "HCU", btfUnchanged},
    VELK_GILU_ROW(2),
    {IDC_CAB_SPLITTER_2, "SPLITTER", btfUnchanged},
    VELK_GILU_MCPAS(2),
    {IDC_CAB_CDU_5, "CDU", btfUnchanged},
    {IDC_CAB_CDU_4, "CDU", btfUnchanged},
    VELK_GILU_MCPAS(1),
    {IDC_CAB_CDU_3, "CDU", btfUnchanged},
    {IDC_CAB_CDU_2, "CDU", btfUnchanged},
    VELK_GILU_MCPAS(0),
    {IDC_CAB_CDU_1, "CDU", btfUnchanged},
    {IDC_CAB_CDU_0, "CDU", btfUnchanged},
};
#undef VELK_GILU_ROW
#undef VELK_GILU_MCPAS

#define VELK_GILU_TRUS(r)                                                                                    \
    kGiluTru[r][0], kGiluTru[r][1], kGiluTru[r][2], kGiluTru[r][3], kGiluTru[r][4], kGiluTru[r][5],          \
        kGiluTru[r][6], kGiluTru[r][7]
#define VELK_GILU_MCPAS(r) kGiluMcpa[r][0], kGiluMcpa[r][1], kGiluMcpa[r][2], kGiluMcpa[r][3]
// The MCPAs in id order, shelves 8, 5 and 2.
const UINT kWidgetOrder[] = {
    IDC_CAB_FCU,        IDC_GILU_HCU_0,     IDC_GILU_HCU_1,     IDC_GILU_HCU_2,     IDC_CAB_SPLITTER_0,
    IDC_CAB_SPLITTER_1, IDC_CAB_SPLITTER_2, VELK_GILU_MCPAS(0), VELK_GILU_MCPAS(1), VELK_GILU_MCPAS(2),
    IDC_CAB_CDU_0,      IDC_CAB_CDU_1,      IDC_CAB_CDU_2,      IDC_CAB_CDU_3,      IDC_CAB_CDU_4,
    IDC_CAB_CDU_5,      VELK_GILU_TRUS(0),  VELK_GILU_TRUS(1),  VELK_GILU_TRUS(2),  kGiluDxu[0][0],
    kGiluDxu[0][1],     kGiluDxu[1][0],     kGiluDxu[1][1],     kGiluDxu[2][0],     kGiluDxu[2][1],
};
#undef VELK_GILU_MCPAS
#undef VELK_GILU_TRUS

// The page keeps the state its initialisation gave its buttons.
const PageRules kRules{.buttons = kButtons, .widgetOrder = kWidgetOrder, .anyCabinet = true};

// The row of a shelf of the radio cabinet's three groups (3, 6, 9); -1 for any other.
int RadioRow(int shelf)
{
    return shelf == 3 ? 0 : shelf == 6 ? 1 : shelf == 9 ? 2 : -1;
}

UINT DxuPosition(int shelf, int slot)
{
    const int row = RadioRow(shelf);
    if (row < 0 || (slot != 0 && slot != 10))
        return 0;
    return kGiluDxu[row][slot / 10];
}

UINT McpaPosition(int shelf, int slot)
{
    const int row = shelf == 8 ? 0 : shelf == 5 ? 1 : shelf == 2 ? 2 : -1;
    if (row < 0 || slot < 0 || slot > 60 || slot % 20 != 0)
        return 0;
    return kGiluMcpa[row][slot / 20];
}

UINT CduPosition(int shelf, int)
{
    switch (shelf)
    {
    case 3:
        return IDC_CAB_CDU_5;
    case 4:
        return IDC_CAB_CDU_4;
    case 6:
        return IDC_CAB_CDU_3;
    case 7:
        return IDC_CAB_CDU_2;
    case 9:
        return IDC_CAB_CDU_1;
    case 10:
        return IDC_CAB_CDU_0;
    default:
        return 0;
    }
}

UINT SplitterPosition(int shelf, int)
{
    return shelf == 4    ? UINT(IDC_CAB_SPLITTER_0)
           : shelf == 7  ? UINT(IDC_CAB_SPLITTER_1)
           : shelf == 10 ? UINT(IDC_CAB_SPLITTER_2)
                         : 0;
}

UINT HcuPosition(int shelf, int)
{
    return shelf == 2   ? UINT(IDC_GILU_HCU_0)
           : shelf == 5 ? UINT(IDC_GILU_HCU_1)
           : shelf == 8 ? UINT(IDC_GILU_HCU_2)
                        : 0;
}

} // namespace

CCabinetGilu_View::CCabinetGilu_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetGilu_View::~CCabinetGilu_View() = default;

void CCabinetGilu_View::UpdateRU_Widgets()
{
    CViewObjectButton* fcu = Button(IDC_CAB_FCU);
    fcu->SetWgtType(80, oetRU);
    fcu->SetWgtInstance(0);
}

UINT CCabinetGilu_View::TruPosition(CRU_Obj& tru)
{
    const int row = RadioRow(tru.GetShelf());
    const int slot = tru.GetSlot();
    if (row < 0 || slot < 20 || slot > 76 || (slot - 20) % 8 != 0)
        return 0;
    return kGiluTru[row][(slot - 20) / 8];
}

void CCabinetGilu_View::PlaceByShelf(const CArray<unsigned int, unsigned int>& instances, FuncType funcType,
                                     UINT (*position)(int shelf, int slot))
{
    for (INT_PTR i = 0; i < instances.GetSize(); ++i)
    {
        const int instance = int(instances[i]);
        CRU_Obj* unit = m_pObjectManager->GetRU_Obj(funcType, instance);
        if (unit == nullptr)
            continue;
        if (CViewObjectButton* button = Button(position(unit->GetShelf(), unit->GetSlot())))
        {
            button->SetWgtType(int(funcType), oetRU);
            button->SetWgtInstance(instance);
        }
    }
}

void CCabinetGilu_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetGilu_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    // The splitters and HCUs of the radio cabinet, the MCPAs of the amplifier cabinet.
    CArray<unsigned int, unsigned int> splitters, mcpas, hcus;
    GetRUsInCabinet(splitters, 0, ftSplitter);
    GetRUsInCabinet(mcpas, 1, ftMCPA);
    GetRUsInCabinet(hcus, 0, ftHC);

    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
        if (CViewObjectButton* button = Button(DxuPosition(dxu->GetShelf(), dxu->GetSlot())))
        {
            button->SetWgtType(0, oetRU);
            button->SetWgtInstance(0);
        }

    PlaceByShelf(mcpas, ftMCPA, &McpaPosition);

    // The number of CDUs is asked again after each one.
    for (int n = 0; n < m_pObjectManager->GetNoOfRU(ftCDU); ++n)
    {
        CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(n);
        if (cdu == nullptr)
            continue;
        CViewObjectButton* button = Button(CduPosition(cdu->GetShelf(), 0));
        if (button == nullptr)
            continue;
        const int instance = cdu->GetIndex();
        const CString frequency = GetFreqForRU(ftCDU, instance);
        if (!frequency.IsEmpty())
        {
            // The bars are one line high: the caption stays horizontal.
            CString type;
            cdu->GetCDU_Type(type);
            button->SetText(button->GetText() + "-" + type + frequency, btfLineFeeds);
        }
        button->SetWgtType(4, oetRU);
        button->SetWgtInstance(instance);
    }

    PlaceByShelf(splitters, ftSplitter, &SplitterPosition);
    PlaceByShelf(hcus, ftHC, &HcuPosition);
    if (!PlaceTrusByObject())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}
