/*
 * Fills the Bira page for a cabinet with a CDU-D, where CUs, a DU and an FU stand in the place of
 * the CDUs. The tables feed the base class as on the plain Bira page, but the CDU slot map is
 * empty, so UpdateMainRU_Widgets places the CDU-D's units itself. It collects the cabinet's
 * instances per unit type, writes frequencies into the captions, binds type and instance to the
 * buttons, and leaves DXU, ECUs and TRUs to base helpers.
 */
#include "velk/views/cabinet/cabinetbira_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/fu.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetBira_CduD_View, CCabinetFamilyView)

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
    {IDC_CAB_CU_0, "CU", btfVertical},
    {IDC_CAB_CU_1, "CU", btfVertical},
    {IDC_CAB_CU_2, "CU", btfVertical},
    {IDC_CAB_DU, "DU", btfUnchanged},
    {IDC_CAB_FU, "FU", btfVertical},
    {IDC_CAB_BFU_0, "BFU", btfVertical},
    {IDC_CAB_BATTERY_0, "Battery", btfUnchanged},
    {IDC_CAB_PSU_0, "PSU", btfVertical},
    {IDC_CAB_PSU_1, "PSU", btfVertical},
    {IDC_CAB_PSU_2, "PSU", btfVertical},
    {IDC_CAB_PSU_3, "PSU", btfVertical},
    {IDC_CAB_IDM, "IDM", btfVertical},
};

// Pairs a slot number with its button: a CU in slot 42 goes to IDC_CAB_CU_1.
const SlotRow kCuMap[] = {{21, IDC_CAB_CU_0}, {42, IDC_CAB_CU_1}, {63, IDC_CAB_CU_2}};

const UINT kWidgetOrder[] = {IDC_CAB_DXU,       IDC_CAB_ECU,   IDC_CAB_TRU_0, IDC_CAB_TRU_1, IDC_CAB_TRU_2,
                             IDC_CAB_TRU_3,     IDC_CAB_TRU_4, IDC_CAB_TRU_5, IDC_CAB_IDM,   IDC_CAB_CU_0,
                             IDC_CAB_CU_1,      IDC_CAB_CU_2,  IDC_CAB_DU,    IDC_CAB_FU,    IDC_CAB_BFU_0,
                             IDC_CAB_BATTERY_0, IDC_CAB_PSU_0, IDC_CAB_PSU_1, IDC_CAB_PSU_2, IDC_CAB_PSU_3};

// No CDUs by slot: the page shows the CDU-D's units instead.
const PageRules kRules{kButtons,    kBiraFixed, IDC_CAB_IDM, IDC_CAB_DXU,
                       IDC_CAB_ECU, {},         kBiraTruMap, kWidgetOrder};

} // namespace

CCabinetBira_CduD_View::CCabinetBira_CduD_View(int cabinetNo)
    : CCabinetFamilyView(kTemplate, cabinetNo, kRules)
{
}

CCabinetBira_CduD_View::~CCabinetBira_CduD_View() = default;

void CCabinetBira_CduD_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetBira_CduD_View::UpdateMainRU_Widgets()");
    CArray<unsigned int, unsigned int> trus, cus, dus, fus, ecus;
    GetRUsInCabinet(trus, m_cabinetNo, FuncType(1));
    GetRUsInCabinet(cus, m_cabinetNo, FuncType(66));
    GetRUsInCabinet(dus, m_cabinetNo, FuncType(64));
    GetRUsInCabinet(fus, m_cabinetNo, FuncType(65));
    GetRUsInCabinet(ecus, m_cabinetNo, FuncType(2));
    // Comes before the null check, so the DXU step runs even without an object manager; the loops
    // below dereference the manager and cannot.
    PlaceDxu();
    if (m_pObjectManager == nullptr)
        VELK_RETURN();

    for (INT_PTR i = 0; i < cus.GetSize(); ++i)
    {
        const int instance = static_cast<int>(cus[i]);
        const CString frequency = GetFreqForRU(FuncType(66), instance);
        // A slot that has no row in kCuMap yields no button. That ends the whole update, so later
        // CUs, the DU, the FU, the ECUs and the TRUs are not reached.
        CViewObjectButton* button = Button(ButtonForSlot(kCuMap, CRU_Obj::GetSlotNo(FuncType(66), instance)));
        if (button == nullptr)
        {
            ReportNoPosition();
            VELK_ERROR_RETURN_RECOVER();
        }
        if (!frequency.IsEmpty())
            SetVerticalCaption(*button, CString(), CString(), frequency);
        // Caption and identity are independent: the frequency is written for a listed CU that has
        // one, while type and instance also need its object to pass this test.
        if (InThisCabinet(m_pObjectManager->GetCU_Obj(instance)))
        {
            button->SetWgtType(66, oetRU);
            button->SetWgtInstance(instance);
        }
    }

    // The page has one DU position, so DUs in the list share this button. Frequencies add up in
    // its text: "DU" followed by a frequency "900" gives "DU 900", and a second DU would append
    // another. Type and instance are overwritten instead, so the last DU that passes the cabinet
    // test sets them.
    CViewObjectButton* du = Button(IDC_CAB_DU);
    for (INT_PTR i = 0; i < dus.GetSize(); ++i)
    {
        const int instance = static_cast<int>(dus[i]);
        const CString frequency = GetFreqForRU(FuncType(64), instance);
        // The DU's bar is one line wide: its frequency stands behind a blank.
        if (!frequency.IsEmpty())
            du->SetText(du->GetText() + " " + frequency, btfUnchanged);
        if (InThisCabinet(m_pObjectManager->GetDU_Obj(instance)))
        {
            du->SetWgtType(64, oetRU);
            du->SetWgtInstance(instance);
        }
    }

    // One position again, hence no slot lookup and no error path: with several FUs the last one in
    // this cabinet gives the button its instance.
    CViewObjectButton* fu = Button(IDC_CAB_FU);
    for (INT_PTR i = 0; i < fus.GetSize(); ++i)
    {
        const int instance = static_cast<int>(fus[i]);
        const CString frequency = GetFreqForRU(FuncType(65), instance);
        if (!frequency.IsEmpty())
            SetVerticalCaption(*fu, CString(), CString(), frequency);
        if (InThisCabinet(m_pObjectManager->GetFU_Obj(instance)))
        {
            fu->SetWgtType(65, oetRU);
            fu->SetWgtInstance(instance);
        }
    }

    // The TRUs go last because placing them can fail; by then the other units are already on the
    // page.
    PlaceEcus(ecus);
    if (!PlaceTrus(trus))
        VELK_ERROR_RETURN_RECOVER();
    VELK_RETURN();
}
