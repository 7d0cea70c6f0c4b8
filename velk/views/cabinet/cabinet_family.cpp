/*
 * Drives a cabinet page from the PageRules it is given: the constructor makes one button per rule
 * row, OnInitDialog ties them to their controls, and PlaceAndBind puts units on them. Placing a
 * unit means giving a button a type and an instance; the button is found through Button(), often
 * with an id that ButtonForSlot took from a slot map. The id 0 stands for "no position" throughout
 * and leads to a null button. Placement has to be finished before the widget array is filled and
 * bound, because binding works on what the buttons hold by then. The Place steps share the object
 * manager, and most of them do nothing without one.
 */
#include "velk/views/cabinet/cabinet_family.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/fu.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/splitter_position.h"

using namespace velk::resources;
using namespace velk::ui;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetFamilyView, CCabinetBaseView)

namespace velk::views::cabinet
{

// Slots are matched exactly: slot 28 picks IDC_CAB_TRU_2, while 29 picks nothing, since the
// numbers between the multiples of 14 are not rounded.
const SlotRow kSixTruMap[6] = {{0, IDC_CAB_TRU_0},  {14, IDC_CAB_TRU_1}, {28, IDC_CAB_TRU_2},
                               {42, IDC_CAB_TRU_3}, {56, IDC_CAB_TRU_4}, {70, IDC_CAB_TRU_5}};
const SlotRow kThreeCduMap[3] = {{0, IDC_CAB_CDU_0}, {28, IDC_CAB_CDU_1}, {56, IDC_CAB_CDU_2}};
const SlotRow kThreeCuMap[3] = {{21, IDC_CAB_CU_0}, {42, IDC_CAB_CU_1}, {63, IDC_CAB_CU_2}};

UINT ButtonForSlot(std::span<const SlotRow> map, int slot)
{
    for (const SlotRow& row : map)
        if (row.slot == slot)
            return row.id;
    return 0;
}

// Works in two stages. The type of 8.0 decides alone for 2, 7 and 36, and for 48 with `ed`; any
// other value goes on to the current type, where 3 gives "d" and the rest no letter. So type 2
// gives no letter even if the current type is 3.
CString TruTypeLetter(int instance, bool ed)
{
    CApp* app = CObjectManager::GetApp();
    if (app == nullptr)
        return CString();
    // Neither query's result is checked, so both variables start at 0: a value left untouched
    // takes the default path here and ends as an empty letter below.
    BYTE type = 0;
    app->GetRU_Type8_0(ftTRX, instance, type);
    switch (type)
    {
    case 2:
        return CString();
    case 7:
        return "d";
    case 36:
        return "s";
    case 48:
        // Without `ed`, 48 is treated like an unlisted type and can still become "d" through the
        // current type.
        if (ed)
            return "Ed";
        break;
    default:
        break;
    }
    BYTE current = 0;
    app->GetRU_Type(ftTRX, instance, current, CString());
    return current == 3 ? CString("d") : CString();
}

} // namespace velk::views::cabinet

// Only a reference to the rules is kept, and the rules themselves hold spans, so both the rules
// and the arrays behind them must outlive the view. Constants at namespace scope meet this; a
// temporary would not.
CCabinetFamilyView::CCabinetFamilyView(UINT templateId, int cabinetNo, const PageRules& rules)
    : CCabinetBaseView(templateId), m_rules(rules), m_cabinetNo(cabinetNo)
{
    // Button i belongs to rule row i from here on. Button() and InitializeButton rely on the two
    // sequences having the same length and order.
    for (std::size_t i = 0; i < rules.buttons.size(); ++i)
        m_buttons.push_back(std::make_unique<CViewObjectButton>());
}

CCabinetFamilyView::~CCabinetFamilyView() = default;

// Looks among the page's own rows first and then translates an alternative id to its standard one.
// With an alternatives row {A, B} and a button row for A, both Button(A) and Button(B) return the
// same object. The view keeps ownership of the result.
CViewObjectButton* CCabinetFamilyView::Button(UINT id) const
{
    for (std::size_t i = 0; i < m_rules.buttons.size(); ++i)
        if (m_rules.buttons[i].id == id)
            return m_buttons[i].get();
    // The second condition keeps a row that names the same id twice from calling itself without
    // end.
    for (const AlternativeRow& row : m_rules.alternatives)
        if (row.alternative == id && row.standard != id)
            return Button(row.standard);
    return nullptr;
}

BOOL CCabinetFamilyView::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCabinetFamilyView::OnInitDialog()");
    for (std::size_t i = 0; i < m_rules.buttons.size(); ++i)
        InitializeButton(i);
    // Has to come before the placing, so that it cannot overwrite a state a button gets there.
    if (!m_rules.anyCabinet)
        for (const auto& button : m_buttons)
            button->SetButtonState(CViewObjectButton::kNoObject);
    ArrangeLayout();
    PlaceAndBind();
    VELK_RETURN(TRUE);
}

// The control may differ from row.id when a page overrides ControlOf, but the button is still
// looked up under row.id; the alternatives rows lead from the other control's id back to it.
void CCabinetFamilyView::InitializeButton(std::size_t member)
{
    const ButtonRow& row = m_rules.buttons[member];
    m_buttons[member]->InitializeTextButton(ControlOf(row), this, row.word, row.textFlag);
}

// Replaces the whole caption instead of extending the current text, so the result does not depend
// on what the button showed before.
void CCabinetFamilyView::Bind(CViewObjectButton& button, int funcType, int instance, const CString& caption,
                              int flag)
{
    button.SetWgtType(funcType, oetRU);
    button.SetWgtInstance(instance);
    // IDB names are shown as they stand.
    button.SetText(caption, flag);
}

// Counts functions, not units, so instances without an object are expected and left out. The index
// in the result is therefore not the instance: with four functions and objects only at 0 and 2,
// the unit of instance 2 is at index 1. Without an object manager the result is empty.
std::vector<CRU_Obj*> CCabinetFamilyView::UnitsByFunctionCount(FuncType funcType)
{
    std::vector<CRU_Obj*> units;
    const int count = FunctionCount(funcType);
    for (int i = 0; i < count && m_pObjectManager != nullptr; ++i)
        if (CRU_Obj* unit = m_pObjectManager->GetRU_Obj(funcType, i))
            units.push_back(unit);
    return units;
}

// The order matters: the two updates give the buttons type and instance, FillWidgetArray collects
// them, and the loop at the end binds what was collected. The updates return no result, so an
// update that ended early is still followed by filling and binding, and the units placed until
// then are shown.
void CCabinetFamilyView::PlaceAndBind()
{
    UpdateRU_Widgets();
    UpdateMainRU_Widgets();
    FillWidgetArray();
    if (CWnd* owner = GetOwner())
        owner->SetWindowText("Cabinet View");
    RECT client{};
    GetClientRect(&client);
    m_pageWidth = client.right - client.left;
    m_pageHeight = client.bottom - client.top;
    // Goes by the widget array, not by m_buttons: a button missing from the page's widget order is
    // not bound here.
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        SetClientPtr(m_pWidgetArray->GetAt(i));
}

// The low word of wParam is the control id and the high word the notification code. Either control
// of a position with two arrives at the same button. The message goes on to the base class even
// after a click was handled.
BOOL CCabinetFamilyView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // A position the page did not take over stays the template's plain control.
    CViewObjectButton* button = Button(id);
    if (button != nullptr && button->GetSafeHwnd() != nullptr)
    {
        if (code == BN_CLICKED)
            AnyButtonClick(button);
        else if (code == BN_DOUBLECLICKED)
            AnyButtonDoubleClick(button);
    }
    return CCabinetBaseView::OnCommand(wParam, lParam);
}

// The IDM comes second, so it would win if a page gave it the button of a fixed row.
void CCabinetFamilyView::UpdateRU_Widgets()
{
    PlaceFixed();
    PlaceIdm();
}

// The order decides what is still shown when a step fails: a CDU, or a CU on a CDU-D page, without
// a position ends the update before the ECU and the TRUs, whereas a TRU without one leaves all the
// other units in place.
void CCabinetFamilyView::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetFamilyView::UpdateMainRU_Widgets()");
    // A filled cuMap is what marks a page as one for a CDU-D; there is no separate flag. Such a
    // page never reaches PlaceCdus, even if its cduMap is filled too.
    const bool cduD = !m_rules.cuMap.empty();
    CArray<unsigned int, unsigned int> trus, cus, dus, fus, ecus;
    GetRUsInCabinet(trus, m_cabinetNo, ftTRX);
    if (cduD)
    {
        GetRUsInCabinet(cus, m_cabinetNo, ftCU);
        GetRUsInCabinet(dus, m_cabinetNo, ftDU);
        GetRUsInCabinet(fus, m_cabinetNo, ftFU);
    }
    GetRUsInCabinet(ecus, m_cabinetNo, ftECU);
    PlaceDxu();
    PlaceTmaCmAndSplitter();
    if (!(cduD ? PlaceCduD(cus, dus, fus) : PlaceCdus()))
        VELK_ERROR_RETURN_RECOVER();
    PlaceEcus(ecus);
    // The two ways fail for different reasons. PlaceTrusByObject returns false with an error of
    // the object model pending; PlaceTrus does so for a slot without a button, which it has
    // already reported.
    if (m_rules.trusByObject)
    {
        if (!PlaceTrusByObject())
            VELK_FAILURE_RETURN();
    }
    else if (!PlaceTrus(trus))
        VELK_ERROR_RETURN_RECOVER();
    VELK_RETURN();
}

// Ids without a button are skipped. A standard id and its alternative give the same button, so a
// widget order naming both would add it twice.
void CCabinetFamilyView::FillWidgetArray()
{
    for (UINT id : m_rules.widgetOrder)
        if (CViewObjectButton* button = Button(id))
            m_pWidgetArray->Add(button);
}

void CCabinetFamilyView::PlaceFixed()
{
    // Other cabinets than 0 to 2 have no fixed units of their own on these pages.
    if (!m_rules.anyCabinet && (m_cabinetNo < 0 || m_cabinetNo > 2))
        return;
    // Chooses the column of FixedRow::instance, which has just three entries; the range check
    // above keeps the index inside. A row with instances {0, 2, 4} gives 2 in cabinet 1, and 0 on
    // a page for any cabinet.
    const int column = m_rules.anyCabinet ? 0 : m_cabinetNo;
    for (const FixedRow& row : m_rules.fixed)
        if (CViewObjectButton* button = Button(row.id))
        {
            button->SetWgtType(row.funcType, oetRU);
            button->SetWgtInstance(row.instance[column]);
        }
}

// Goes by the functions the IDB expects, not by existing unit objects, so an IDM can be placed
// without an object for it. The cabinet number is compared directly, also on a page for any
// cabinet. Of several matches the last one stays on the button.
void CCabinetFamilyView::PlaceIdm()
{
    CViewObjectButton* idm = Button(m_rules.idm);
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (idm == nullptr || idb == nullptr)
        return;
    CArray<FuncId, FuncId> expected;
    idb->GetFuncs(ftIDM, 3, expected);
    for (INT_PTR i = 0; i < expected.GetSize(); ++i)
        if (CRU_Obj::GetCabinetNo(ftIDM, expected[i].instance) == m_cabinetNo)
        {
            idm->SetWgtType(32, oetRU);
            idm->SetWgtInstance(expected[i].instance);
        }
}

// Accepts null, so callers can hand over the result of a lookup untested. A page for any cabinet
// drops the comparison of numbers but still needs the unit to exist.
bool CCabinetFamilyView::InThisCabinet(CRU_Obj* unit)
{
    return unit != nullptr && (m_rules.anyCabinet || unit->GetCabinetNo() == m_cabinetNo);
}

// Neither unit is asked for its cabinet. The TMA-CM must exist as object 0, while for the splitter
// a count above zero is enough.
void CCabinetFamilyView::PlaceTmaCmAndSplitter()
{
    if (m_pObjectManager == nullptr)
        return;
    CViewObjectButton* tmaCm = Button(m_rules.tmaCm);
    if (tmaCm != nullptr && m_pObjectManager->GetTMA_CM_Obj(0) != nullptr)
    {
        tmaCm->SetWgtType(99, oetRU);
        tmaCm->SetWgtInstance(0);
    }
    CViewObjectButton* splitter = Button(m_rules.splitter);
    if (splitter != nullptr && m_pObjectManager->GetNoOfRU(ftSplitter) > 0)
    {
        splitter->SetWgtType(118, oetRU);
        splitter->SetWgtInstance(0);
    }
}

void CCabinetFamilyView::PlaceDxu()
{
    CViewObjectButton* dxu = Button(m_rules.dxu);
    if (dxu == nullptr || m_pObjectManager == nullptr)
        return;
    if (InThisCabinet(m_pObjectManager->GetDXU_Obj()))
    {
        dxu->SetWgtType(0, oetRU);
        dxu->SetWgtInstance(0);
    }
}

// Starts from the text the button holds, normally the unit word from initialisation, so it must
// run after InitializeButton. The frequency is added after InsertNewLines because it brings its
// own line feeds and must not be broken up again.
void CCabinetFamilyView::SetVerticalCaption(CViewObjectButton& button, const CString& prefix,
                                            const CString& suffix, const CString& frequency)
{
    CString caption = prefix + button.GetText() + suffix;
    InsertNewLines(caption);
    button.SetText(caption + frequency, btfLineFeeds);
}

void CCabinetFamilyView::ReportNoPosition()
{
    VELK_DATA_ERROR("tmpButton != NULL");
}

// Walks all CDU objects and keeps those of this cabinet. A page with neither a map nor a common
// button returns true, so that the update goes on to the ECU and the TRUs.
bool CCabinetFamilyView::PlaceCdus()
{
    if ((m_rules.cduMap.empty() && m_rules.everyCdu == 0) || m_pObjectManager == nullptr)
        return true;
    for (int n = 0; n < m_pObjectManager->GetNoOfRU(ftCDU); ++n)
    {
        CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(n);
        if (!InThisCabinet(cdu))
            continue;
        // The unit's own index, not the loop counter, is used for the frequency, the slot query
        // and the button's instance.
        const int instance = cdu->GetIndex();
        const CString frequency = GetFreqForRU(ftCDU, instance);
        const int slot = m_rules.cduSlotByQuery ? CRU_Obj::GetSlotNo(ftCDU, instance) : cdu->GetSlot();
        // With a common button the slot plays no part, and the last CDU of the cabinet gives that
        // button its instance. Otherwise slot 28 in kThreeCduMap picks IDC_CAB_CDU_1, and a slot
        // outside the map ends the step.
        CViewObjectButton* button =
            Button(m_rules.everyCdu != 0 ? m_rules.everyCdu : ButtonForSlot(m_rules.cduMap, slot));
        if (button == nullptr)
        {
            ReportNoPosition();
            return false;
        }
        // Without a frequency the caption keeps its unit word, and the type is not added either.
        if (!frequency.IsEmpty())
        {
            CString type;
            cdu->GetCDU_Type(type);
            SetVerticalCaption(*button, CString(), "-" + type, frequency);
        }
        button->SetWgtType(4, oetRU);
        button->SetWgtInstance(instance);
    }
    return true;
}

// Only the CUs are placed by slot, so only they can make the step fail, and then the DU and the FU
// are not reached. The DU and the FU have one button each: with several units in a list, the last
// one in this cabinet sets its instance.
bool CCabinetFamilyView::PlaceCduD(const CArray<unsigned int, unsigned int>& cus,
                                   const CArray<unsigned int, unsigned int>& dus,
                                   const CArray<unsigned int, unsigned int>& fus)
{
    if (m_pObjectManager == nullptr)
        return true;
    for (INT_PTR i = 0; i < cus.GetSize(); ++i)
    {
        const int instance = static_cast<int>(cus[i]);
        const CString frequency = GetFreqForRU(ftCU, instance);
        CViewObjectButton* button = Button(ButtonForSlot(m_rules.cuMap, CRU_Obj::GetSlotNo(ftCU, instance)));
        if (button == nullptr)
        {
            ReportNoPosition();
            return false;
        }
        if (!frequency.IsEmpty())
            SetVerticalCaption(*button, CString(), CString(), frequency);
        // The caption above follows the cabinet's list alone; type and instance also need an
        // existing object that stands in this cabinet.
        if (InThisCabinet(m_pObjectManager->GetCU_Obj(instance)))
        {
            button->SetWgtType(66, oetRU);
            button->SetWgtInstance(instance);
        }
    }

    if (CViewObjectButton* du = Button(m_rules.du))
        for (INT_PTR i = 0; i < dus.GetSize(); ++i)
        {
            const int instance = static_cast<int>(dus[i]);
            const CString frequency = GetFreqForRU(ftDU, instance);
            // The DU's bar is one line high: its frequency stands behind a blank.
            if (!frequency.IsEmpty())
                du->SetText(du->GetText() + " " + frequency, btfUnchanged);
            if (InThisCabinet(m_pObjectManager->GetDU_Obj(instance)))
            {
                du->SetWgtType(64, oetRU);
                du->SetWgtInstance(instance);
            }
        }

    if (CViewObjectButton* fu = Button(m_rules.fu))
        for (INT_PTR i = 0; i < fus.GetSize(); ++i)
        {
            const int instance = static_cast<int>(fus[i]);
            const CString frequency = GetFreqForRU(ftFU, instance);
            if (!frequency.IsEmpty())
                SetVerticalCaption(*fu, CString(), CString(), frequency);
            if (InThisCabinet(m_pObjectManager->GetFU_Obj(instance)))
            {
                fu->SetWgtType(65, oetRU);
                fu->SetWgtInstance(instance);
            }
        }
    return true;
}

// All ECUs share one button, so the last one that passes the test stays, and no slot can be
// without a position.
void CCabinetFamilyView::PlaceEcus(const CArray<unsigned int, unsigned int>& ecus)
{
    CViewObjectButton* ecu = Button(m_rules.ecu);
    if (ecu == nullptr || m_pObjectManager == nullptr)
        return;
    for (INT_PTR i = 0; i < ecus.GetSize(); ++i)
        if (InThisCabinet(m_pObjectManager->GetECU_Obj(static_cast<int>(ecus[i]))))
        {
            ecu->SetWgtType(2, oetRU);
            ecu->SetWgtInstance(static_cast<int>(ecus[i]));
        }
}

// Uses the slot twice: the queried slot picks the button for the caption, and the object's own
// slot picks the one that gets type and instance. Only a miss of the first is reported and ends
// the step; a miss of the second just leaves the unit unplaced.
bool CCabinetFamilyView::PlaceTrus(const CArray<unsigned int, unsigned int>& trus)
{
    if (m_pObjectManager == nullptr)
        return true;
    for (INT_PTR i = 0; i < trus.GetSize(); ++i)
    {
        const int h = static_cast<int>(trus[i]);
        const CString frequency = GetFreqForRU(ftTRX, h);
        CViewObjectButton* button = Button(ButtonForSlot(m_rules.truMap, CRU_Obj::GetSlotNo(ftTRX, h)));
        if (button == nullptr)
        {
            ReportNoPosition();
            return false;
        }
        if (!frequency.IsEmpty())
            SetVerticalCaption(*button, velk::views::cabinet::TruTypeLetter(h), CString(), frequency);
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(h);
        if (!InThisCabinet(tru))
            continue;
        if (CViewObjectButton* own = Button(ButtonForSlot(m_rules.truMap, tru->GetSlot())))
        {
            own->SetWgtType(1, oetRU);
            own->SetWgtInstance(h);
        }
    }
    return true;
}

UINT CCabinetFamilyView::TruPosition(CRU_Obj& tru)
{
    return ButtonForSlot(m_rules.truMap, tru.GetSlot());
}

// Checks for a pending error after the count and after each object lookup, so that an error is not
// mistaken for a missing TRU. A missing object or a slot without a button only skips that TRU,
// without a report.
bool CCabinetFamilyView::PlaceTrusByObject()
{
    VELK_TRACE_FUNCTION("CCabinetFamilyView::PlaceTrusByObject()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN(true);
    const int count = m_pObjectManager->GetNoOfRU(ftTRX);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (int n = 0; n < count; ++n)
    {
        CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (tru == nullptr)
            continue;
        CViewObjectButton* button = Button(TruPosition(*tru));
        if (button == nullptr)
            continue;
        // The letter is asked for by transceiver function and the frequency by unit: TRU 3 uses
        // function 6 here but instance 3 below. The caption starts from the fixed word, so placing
        // again does not lengthen it.
        CString caption = TruTypeLetter(2 * n, m_rules.edLetter) + "TRU";
        InsertNewLines(caption);
        button->SetText(caption + GetFreqForRU(ftTRX, n), btfLineFeeds);
        button->SetWgtType(1, oetRU);
        button->SetWgtInstance(n);
    }
    VELK_RETURN(true);
}

// Each id in `buttons` must belong to a button of the page, because the lookup result is used
// directly. A missing TMA-CM leaves its own button without a unit; the later ones do not move up.
bool CCabinetFamilyView::PlaceTmaCms(std::span<const UINT> buttons)
{
    VELK_TRACE_FUNCTION("CCabinetFamilyView::PlaceTmaCms()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN(true);
    const int count = m_pObjectManager->GetNoOfRU(ftTMA_CM);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (int n = 0; n < count && n < static_cast<int>(buttons.size()); ++n)
        if (m_pObjectManager->GetTMA_CM_Obj(n) != nullptr)
        {
            CViewObjectButton* button = Button(buttons[static_cast<std::size_t>(n)]);
            button->SetWgtType(99, oetRU);
            button->SetWgtInstance(n);
        }
    VELK_RETURN(true);
}

// cabinet0Type is written only when there is an IDB, so the caller must give it a value
// beforehand. cdu0Type is always set, to cduG when CDU 0 cannot be found.
void CCabinetFamilyView::ReadLayoutFacts(CabinetType& cabinet0Type, int& cdu0Type)
{
    cdu0Type = cduG;
    if (m_pObjectManager == nullptr)
        return;
    if (CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj())
        cabinet0Type = idb->GetCurrentCabinetType(kMainCabinet);
    if (CCDU_Obj* cdu = m_pObjectManager->GetCDU_Obj(0))
        cdu0Type = cdu->GetCDU_Type();
}

// The ids in all three spans must have buttons on the page, since the results of Button() are used
// without a test. Splitters go by cable position, whereas TMA-CMs and DRUs go by index.
void CCabinetFamilyView::PlaceByPosition(std::span<const UINT> tmaCms, std::span<const UINT> splitters,
                                         std::span<const UINT> drus)
{
    VELK_TRACE_FUNCTION("CCabinetFamilyView::PlaceByPosition()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    PlaceDxu();
    if (!PlaceTmaCms(tmaCms))
        VELK_FAILURE_RETURN();

    // Each splitter on the position its cables give; of two on one position the later one.
    const int splitterCount = m_pObjectManager->GetNoOfRU(ftSplitter);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (int n = 0; n < splitterCount; ++n)
    {
        if (m_pObjectManager->GetRU_Obj(ftSplitter, n) == nullptr)
            continue;
        const int position = GetSplitterPos(*m_pObjectManager, n);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // The size is cast to int so that the comparison stays signed. A splitter whose position
        // is negative or past the last button is passed over.
        if (position < 0 || position >= static_cast<int>(splitters.size()))
            continue;
        Button(splitters[std::size_t(position)])->SetWgtType(118, oetRU);
        Button(splitters[std::size_t(position)])->SetWgtInstance(n);
    }

    // The DRUs by their place in the object list, not by slot; one past the buttons has no place.
    const int count = m_pObjectManager->GetNoOfRU(ftTRX);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CApp* app = CObjectManager::GetApp();
    for (int n = 0; n < count && n < static_cast<int>(drus.size()); ++n)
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
        const ServiceResult read = app != nullptr ? app->GetHW_Info(ftTRX, 2 * n, productNumber, revision,
                                                                    serialNumber, freeText, name)
                                                  : srOK;
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Find gives 0 for a match at the start and -1 for none, hence the comparison with 0. The
        // "E" has to be added before InsertNewLines, so that it is set vertically with the rest.
        if (app != nullptr && read == srOK && name.Find("EDRU") >= 0)
            caption = "E" + caption;
        InsertNewLines(caption);
        CViewObjectButton* button = Button(drus[std::size_t(n)]);
        button->SetText(caption + GetFreqForRU(ftTRX, n), btfLineFeeds);
        button->SetWgtType(1, oetRU);
        button->SetWgtInstance(n);
    }
    VELK_RETURN();
}
