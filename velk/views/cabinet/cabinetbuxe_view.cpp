/*
 * Fills one page that serves the Buxe cabinet types, with a layout that depends on cabinet 0 and
 * on its CDUs. OnInitDialog stores the cabinet type, the type of CDU 0 and the CDU count, and the
 * other overrides read these three members. ControlOf and ArrangeLayout choose the PSU column, the
 * CDU row and battery or lower CDUs; the update methods then bind units to the buttons, and
 * FillWidgetArray lists them to match the CDU count.
 */
#include "velk/views/cabinet/cabinetbuxe_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetBuxe_View, CCabinetFamilyView)

namespace
{

const ButtonRow kButtons[] = {
    {IDC_CAB_FAN_0, "FAN", btfUnchanged},      {IDC_CAB_FAN_1, "FAN", btfUnchanged},
    {IDC_CAB_FAN_2, "FAN", btfUnchanged},      {IDC_CAB_FAN_3, "FAN", btfUnchanged},
    {IDC_CAB_IDM, "IDM", btfUnchanged},        {IDC_CAB_FCU_MIDDLE, "FCU", btfVertical},
    {IDC_CAB_PSU_0, "PSU", btfVertical},       {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},       {IDC_CAB_PSU_3, "PSU", btfVertical},
    {IDC_CAB_DXU, "DXU", btfVertical},         {IDC_CAB_TMA_CM, "TMA-CM", btfVertical},
    {IDC_CAB_TMA_CM_1, "TMA-CM", btfVertical}, {IDC_CAB_DCDC_0, "DC", btfVertical},
    {IDC_CAB_DCDC_1, "DC", btfVertical},       {IDC_CAB_ACCU, "ACCU", btfUnchanged},
    {IDC_CAB_CDU_3, "CDU", btfVertical},       {IDC_CAB_CDU_4, "CDU", btfVertical},
    {IDC_CAB_CDU_5, "CDU", btfVertical},       {IDC_CAB_BATT, "BATT", btfVertical},
    {IDC_CAB_BFU, "BFU", btfVertical},         {IDC_CAB_CDU_0, "CDU", btfVertical},
    {IDC_CAB_CDU_1, "CDU", btfVertical},       {IDC_CAB_CDU_2, "CDU", btfVertical},
    {IDC_CAB_CDU_N0, "CDU", btfVertical},      {IDC_CAB_CDU_N1, "CDU", btfVertical},
    {IDC_CAB_CDU_N2, "CDU", btfVertical},      {IDC_CAB_CDU_N3, "CDU", btfVertical},
    {IDC_CAB_CDU_N4, "CDU", btfVertical},      {IDC_CAB_CDU_N5, "CDU", btfVertical},
    {IDC_CAB_ASU, "ASU", btfUnchanged},        {IDC_CAB_HCU, "HCU", btfUnchanged},
    {IDC_CAB_CXU_0, "CXU", btfUnchanged},      {IDC_CAB_CXU_1, "CXU", btfUnchanged},
    {IDC_CAB_TRU_0, "TRU", btfVertical},       {IDC_CAB_TRU_1, "TRU", btfVertical},
    {IDC_CAB_TRU_2, "TRU", btfVertical},       {IDC_CAB_TRU_3, "TRU", btfVertical},
    {IDC_CAB_TRU_4, "TRU", btfVertical},       {IDC_CAB_TRU_5, "TRU", btfVertical},
};

// The PSU column of type 39.
const AlternativeRow kAlternatives[] = {
    {IDC_CAB_PSU_0, IDC_CAB_ALT_PSU_0},       {IDC_CAB_PSU_1, IDC_CAB_ALT_PSU_1},
    {IDC_CAB_PSU_2, IDC_CAB_ALT_PSU_2},       {IDC_CAB_PSU_3, IDC_CAB_ALT_PSU_3},
    {IDC_CAB_DXU, IDC_CAB_ALT_DXU},           {IDC_CAB_TMA_CM, IDC_CAB_ALT_TMA_CM_0},
    {IDC_CAB_TMA_CM_1, IDC_CAB_ALT_TMA_CM_1}, {IDC_CAB_BFU, IDC_CAB_ALT_BFU},
};

// One instance per row instead of three, since the page looks the same for every cabinet:
// IDC_CAB_FAN_3 stands for fan 3 whichever cabinet number was passed in.
const FixedRow kFixed[] = {
    {IDC_CAB_FCU_MIDDLE, 80, {0}}, {IDC_CAB_FAN_0, 12, {0}}, {IDC_CAB_FAN_1, 12, {1}},
    {IDC_CAB_FAN_2, 12, {2}},      {IDC_CAB_FAN_3, 12, {3}}, {IDC_CAB_BFU, 6, {0}},
    {IDC_CAB_PSU_0, 5, {0}},       {IDC_CAB_PSU_1, 5, {1}},  {IDC_CAB_PSU_2, 5, {2}},
    {IDC_CAB_PSU_3, 5, {3}},       {IDC_CAB_IDM, 32, {0}},   {IDC_CAB_DCDC_0, 31, {0}},
    {IDC_CAB_DCDC_1, 31, {1}},     {IDC_CAB_ASU, 108, {0}},  {IDC_CAB_HCU, 107, {0}},
};

// The position in this array is the CDU's index, so CDU 4 goes to IDC_CAB_CDU_4. ArrangeLayout
// also relies on the split into 0 to 2 for the upper row and 3 to 5 for the lower positions.
const UINT kWideCdus[] = {IDC_CAB_CDU_0, IDC_CAB_CDU_1, IDC_CAB_CDU_2,
                          IDC_CAB_CDU_3, IDC_CAB_CDU_4, IDC_CAB_CDU_5};
// Narrow positions go by slot, in steps of 14: a CDU in slot 28 gets IDC_CAB_CDU_N2.
const SlotRow kNarrowCduMap[] = {{0, IDC_CAB_CDU_N0},  {14, IDC_CAB_CDU_N1}, {28, IDC_CAB_CDU_N2},
                                 {42, IDC_CAB_CDU_N3}, {56, IDC_CAB_CDU_N4}, {70, IDC_CAB_CDU_N5}};

// Names no IDM rule because kFixed places the IDM as instance 0, and no widget order because
// FillWidgetArray builds it from the CDU count.
const PageRules kRules{.buttons = kButtons,
                       .fixed = kFixed,
                       .dxu = IDC_CAB_DXU,
                       .truMap = kSixTruMap,
                       .anyCabinet = true,
                       .trusByObject = true,
                       .edLetter = true,
                       .alternatives = kAlternatives};

} // namespace

CCabinetBuxe_View::CCabinetBuxe_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetBuxe_View::~CCabinetBuxe_View() = default;

// CDU 0 alone decides the row for the whole page.
bool CCabinetBuxe_View::NarrowRow() const
{
    return m_cdu0Type == cduK;
}

BOOL CCabinetBuxe_View::OnInitDialog()
{
    // The layout follows cabinet 0 and CDU 0, whichever cabinet the page shows.
    ReadLayoutFacts(m_cabinet0Type, m_cdu0Type);
    CArray<unsigned int, unsigned int> cdus;
    GetRUsInCabinet(cdus, 0, ftCDU);
    m_cduCount = static_cast<int>(cdus.GetSize());
    // Must come after the three members are set, so that hooks run from the base call see the real
    // values. The defaults would select the standard PSU column and the battery.
    return CCabinetFamilyView::OnInitDialog();
}

// Lets one button name serve two columns. On ctBuxeV3 the row IDC_CAB_PSU_0 is tied to the control
// IDC_CAB_ALT_PSU_0, while the rest of the code keeps asking for Button(IDC_CAB_PSU_0). Rows
// without an alternative keep their own control.
UINT CCabinetBuxe_View::ControlOf(const ButtonRow& row)
{
    if (m_cabinet0Type == ctBuxeV3)
        for (const AlternativeRow& alternative : kAlternatives)
            if (alternative.standard == row.id)
                return alternative.alternative;
    return row.id;
}

void CCabinetBuxe_View::ArrangeLayout()
{
    if (m_cabinet0Type == ctBuxeV3)
        Button(IDC_CAB_FCU_MIDDLE)->SetInvisible();
    // The standard ids already lead to the column ControlOf picked, so this shows the right one
    // for either type.
    for (const AlternativeRow& alternative : kAlternatives)
        Button(alternative.standard)->SetVisible();
    // Both CDU rows are hidden first and the battery is shown; the branches below then only have
    // to state what differs.
    for (UINT id : kWideCdus)
        Button(id)->SetInvisible();
    for (const SlotRow& narrow : kNarrowCduMap)
        Button(narrow.id)->SetInvisible();
    Button(IDC_CAB_BATT)->SetVisible();
    if (NarrowRow())
    {
        for (const SlotRow& narrow : kNarrowCduMap)
            Button(narrow.id)->SetVisible();
        return;
    }
    for (int i = 0; i < 3; ++i)
        Button(kWideCdus[i])->SetVisible();
    // More than three CDUs take the battery's place.
    if (m_cduCount > 3)
    {
        // All three lower positions appear together: with four CDUs, IDC_CAB_CDU_4 and
        // IDC_CAB_CDU_5 are visible too, though no wide CDU fills them.
        for (int i = 3; i < 6; ++i)
            Button(kWideCdus[i])->SetVisible();
        Button(IDC_CAB_BATT)->SetInvisible();
    }
}

void CCabinetBuxe_View::UpdateRU_Widgets()
{
    PlaceFixed();
    // The same limit as in ArrangeLayout, seen from the other side: up to three CDUs leave the
    // battery its place, and from four on its button gets no unit.
    if (m_cduCount < 4)
    {
        Button(IDC_CAB_BATT)->SetWgtType(13, oetRU);
        Button(IDC_CAB_BATT)->SetWgtInstance(0);
    }
    CViewObjectButton* accu = Button(IDC_CAB_ACCU);
    // The ACCU button stands for a different unit type on ctBuxe than on the other cabinet types;
    // the instance is 0 in both cases.
    accu->SetWgtType(m_cabinet0Type == ctBuxe ? 97 : 10, oetRU);
    accu->SetWgtInstance(0);
}

void CCabinetBuxe_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetBuxe_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    PlaceDxu();

    // Goes through the CDUs by number without a cabinet filter. Numbers without an object are
    // skipped, and the instance is taken from the object, not from the loop counter.
    for (int n = 0; n < m_pObjectManager->GetNoOfRU(ftCDU); ++n)
    {
        CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(n);
        if (cdu == nullptr)
            continue;
        const int instance = cdu->GetIndex();
        const CString frequency = GetFreqForRU(ftCDU, instance);
        // CDUs of type K stand by slot in the narrow row, the others by index in the wide positions.
        CViewObjectButton* button = nullptr;
        if (cdu->GetCDU_Type() == cduK)
            button = Button(ButtonForSlot(kNarrowCduMap, cdu->GetSlot()));
        else if (instance >= 0 && instance < static_cast<int>(std::size(kWideCdus)))
            button = Button(kWideCdus[instance]);
        // Reached by a type K CDU whose slot has no narrow position, or by another CDU with an
        // index outside 0 to 5. It ends the update before TMA-CMs, CXUs and TRUs.
        if (button == nullptr)
        {
            ReportNoPosition();
            VELK_ERROR_RETURN_RECOVER();
        }
        CString type;
        cdu->GetCDU_Type(type);
        // Builds on the button's current text, so it expects the plain "CDU" there; a second pass
        // over an unreset button would append the type again. The frequency is added after
        // InsertNewLines and so is not split by it.
        CString caption = button->GetText() + type;
        InsertNewLines(caption);
        button->SetText(caption + frequency, btfLineFeeds);
        button->SetWgtType(4, oetRU);
        button->SetWgtInstance(instance);
    }

    // Either column's TMA-CMs: the buttons are named by their standard controls.
    const UINT tmaCms[] = {IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1};
    if (!PlaceTmaCms(tmaCms))
        VELK_FAILURE_RETURN();

    CArray<unsigned int, unsigned int> cxus;
    GetRUsInCabinet(cxus, 0, ftCXU);
    for (INT_PTR i = 0; i < cxus.GetSize(); ++i)
    {
        const int instance = static_cast<int>(cxus[i]);
        // There are two CXU positions, so instance 2 and above is passed over quietly, unlike a
        // CDU without a position, which stops the update.
        if (instance > 1 || m_pObjectManager->GetRU_Obj(ftCXU, instance) == nullptr)
            continue;
        CViewObjectButton* button = Button(instance == 0 ? IDC_CAB_CXU_0 : IDC_CAB_CXU_1);
        button->SetWgtType(79, oetRU);
        button->SetWgtInstance(instance);
        button->SetText("CXU ", btfLineFeeds);
    }

    if (!PlaceTrusByObject())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Adds the narrow CDUs and the upper wide ones in either layout, including those ArrangeLayout
// hid. Only the middle part varies: four or more CDUs give 39 entries, with three lower CDUs, and
// fewer give 37, with the battery. Entries after it therefore shift by two between the cases.
void CCabinetBuxe_View::FillWidgetArray()
{
    const UINT head[] = {IDC_CAB_CDU_N0, IDC_CAB_CDU_N1, IDC_CAB_CDU_N2,     IDC_CAB_CDU_N3,
                         IDC_CAB_CDU_N4, IDC_CAB_CDU_N5, IDC_CAB_FCU_MIDDLE, IDC_CAB_FAN_0,
                         IDC_CAB_FAN_1,  IDC_CAB_FAN_2,  IDC_CAB_FAN_3,      IDC_CAB_DCDC_0,
                         IDC_CAB_DCDC_1, IDC_CAB_CDU_0,  IDC_CAB_CDU_1,      IDC_CAB_CDU_2};
    const UINT lower[] = {IDC_CAB_CDU_3, IDC_CAB_CDU_4, IDC_CAB_CDU_5};
    const UINT battery[] = {IDC_CAB_BATT};
    const UINT tail[] = {IDC_CAB_ASU,   IDC_CAB_HCU,    IDC_CAB_CXU_0,    IDC_CAB_CXU_1, IDC_CAB_TRU_0,
                         IDC_CAB_TRU_1, IDC_CAB_TRU_2,  IDC_CAB_TRU_3,    IDC_CAB_TRU_4, IDC_CAB_TRU_5,
                         IDC_CAB_IDM,   IDC_CAB_PSU_0,  IDC_CAB_PSU_1,    IDC_CAB_PSU_2, IDC_CAB_PSU_3,
                         IDC_CAB_DXU,   IDC_CAB_TMA_CM, IDC_CAB_TMA_CM_1, IDC_CAB_BFU,   IDC_CAB_ACCU};
    for (UINT id : head)
        m_pWidgetArray->Add(Button(id));
    if (m_cduCount > 3)
        for (UINT id : lower)
            m_pWidgetArray->Add(Button(id));
    else
        for (UINT id : battery)
            m_pWidgetArray->Add(Button(id));
    for (UINT id : tail)
        m_pWidgetArray->Add(Button(id));
}
