/*
 * Binds the station's units to the buttons of slot-paired shelf rows and switches each pair
 * between its wide and narrow buttons. ArrangeLayout gives the starting visibility, which the
 * placing methods rely on: they change just the buttons whose state must differ from it. An update
 * places the main unit first and the radios after it. Units that match no row or slot are passed
 * over without an error.
 */
#include "velk/views/cabinet/slot_pair_page.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/reg.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetSlotPairPage, CCabinetFamilyView)

CCabinetSlotPairPage::CCabinetSlotPairPage(UINT templateId, int cabinetNo, const PageRules& rules,
                                           std::span<const PairRow> rows, std::span<const UINT> remotes)
    : CCabinetFamilyView(templateId, cabinetNo, rules), m_rows(rows), m_remotes(remotes)
{
}

CCabinetSlotPairPage::~CCabinetSlotPairPage() = default;

void CCabinetSlotPairPage::ArrangeLayout()
{
    // Remote positions start hidden, and PlaceRadios shows one for each radio it puts there.
    for (UINT id : m_remotes)
        Button(id)->SetInvisible();
    for (const PairRow& row : m_rows)
        for (std::size_t k = 0; k < row.pairs.size(); ++k)
        {
            const SlotPairIds& pair = row.pairs[k];
            // Both flags are false for a row hidden at the start, so all three buttons of each
            // pair go. In another row of seven pairs, pair 0 keeps its two narrow buttons and
            // pairs 1 to 6 keep their wide one.
            const bool shownWide = k > 0 && !row.hiddenAtStart;
            const bool shownNarrow = k == 0 && !row.hiddenAtStart;
            if (!shownWide)
                Button(pair.wide)->SetInvisible();
            if (!shownNarrow)
            {
                Button(pair.first)->SetInvisible();
                Button(pair.second)->SetInvisible();
            }
        }
}

void CCabinetSlotPairPage::FillWidgetArray()
{
    // The widget array gets plain pointers while m_buttons keeps the smart ones, so the buttons
    // must outlive their use through the array.
    for (const auto& button : m_buttons)
        m_pWidgetArray->Add(button.get());
}

const PairRow* CCabinetSlotPairPage::RowOfShelf(int shelf) const
{
    for (const PairRow& row : m_rows)
        if (row.shelf == shelf)
            return &row;
    return nullptr;
}

CString CCabinetSlotPairPage::VerticalText(const CString& text)
{
    // InsertNewLines changes its argument in place, so it works on a copy and the caller's text
    // stays as it was.
    CString vertical = text;
    InsertNewLines(vertical);
    return vertical;
}

CViewObjectButton* CCabinetSlotPairPage::MainUnitPosition(const PairRow& row, int slot)
{
    if (slot < 1 || slot > row.Slots())
        return nullptr;
    // Slots count from 1 and two share a pair: slot 5 gives (5 - 1) / 2 = 2 and, being odd, the
    // pair's first button; slot 6 gives pair 2 and its second.
    const SlotPairIds& pair = row.pairs[(slot - 1) / 2];
    CViewObjectButton* narrow = Button(slot % 2 == 1 ? pair.first : pair.second);
    if (slot <= 2)
    {
        // A row shown at the start already has pair 0's narrow buttons visible. In a hidden row
        // just this slot's button appears, and its neighbour stays hidden.
        if (row.hiddenAtStart)
            narrow->SetVisible();
        return narrow;
    }
    Button(pair.first)->SetVisible();
    Button(pair.second)->SetVisible();
    Button(pair.wide)->SetInvisible();
    return narrow;
}

void CCabinetSlotPairPage::PlaceInPair(const PairRow& row, int slot, int funcType, int instance,
                                       const CString& caption)
{
    // This check keeps the index into the pairs in range; a radio with slot 0 or one past the row
    // is not drawn.
    if (slot < 1 || slot > row.Slots())
        return;
    const SlotPairIds& pair = row.pairs[(slot - 1) / 2];
    CViewObjectButton* wide = Button(pair.wide);
    if (slot <= 2)
    {
        Button(pair.first)->SetInvisible();
        Button(pair.second)->SetInvisible();
        wide->SetVisible();
    }
    else if (row.hiddenAtStart)
        wide->SetVisible();
    Bind(*wide, funcType, instance, caption, btfLineFeeds);
}

bool CCabinetSlotPairPage::PlaceRadios()
{
    VELK_TRACE_FUNCTION("CCabinetSlotPairPage::PlaceRadios()");
    // Having no object manager counts as success, because no error is pending that the caller
    // would have to stop for.
    if (m_pObjectManager == nullptr)
        VELK_RETURN(true);
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    CApp* app = CObjectManager::GetApp();
    // Counts the remote positions already used. They fill in instance order, and radios standing
    // in the cabinet use none, so instances 1 and 4 as the only remote ones take positions 0 and
    // 1.
    std::size_t remote = 0;
    for (int i = 0; i < 6; ++i)
    {
        CTRU_Obj* radio = m_pObjectManager->GetTRU_Obj(i);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (radio == nullptr)
            continue;
        // These two may be replaced by the group's below. The frequency is read before that, so it
        // belongs to the radio even when the button is bound to its group.
        int funcType = int(radio->GetFuncType());
        int instance = radio->GetIndex();
        const CString frequency = GetFreqForRU(FuncType(funcType), instance);

        CString name;
        if (config != nullptr)
            config->GetRE_Name(name, i);
        name.Trim();
        const bool group = name.Find(velk::constants::kRadioGroupTypeWord) >= 0;
        CString kind;
        if (group)
        {
            // A radio group is shown once, for its first radio unit, with the radio's band.
            const int g = config->GetREGIndex(BYTE(i));
            CREG_Obj* reg = m_pObjectManager->GetREG_Obj(g);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
            // The group's other radios end here before a remote position is taken. With radios 2
            // and 3 in a group whose first is 2, radio 3 leaves no gap.
            if (reg == nullptr || config->GetFirstREinREG(g) != i)
                continue;
            funcType = int(reg->GetFuncType());
            instance = reg->GetIndex();
        }
        else if (app != nullptr)
            kind = CConfigObj::GetTRX_Name(app->GetCabinetType(kMainCabinet, CString()));

        if (group || name.Find("RRU") >= 0)
        {
            // With the positions used up the loop still goes on, since a later radio may stand in
            // the cabinet and need its pair.
            if (remote >= m_remotes.size())
                continue;
            CViewObjectButton* button = Button(m_remotes[remote++]);
            button->SetVisible();
            Bind(*button, funcType, instance, RadioUnitCaption(name, frequency), btfLineFeeds);
            continue;
        }

        CString caption;
        // The kind stays empty when there is no application object, and the caption then comes
        // from RadioCaption.
        if (kind.Find("RUG") >= 0)
            caption = VerticalText(kind) + frequency;
        else
            caption = RadioCaption(name, frequency);
        if (const PairRow* row = RadioRow(*radio))
            PlaceInPair(*row, radio->GetSlot(), funcType, instance, caption);
    }
    VELK_RETURN(true);
}

const PairRow* CCabinetSlotPairPage::RadioRow(CRU_Obj& radio)
{
    return RowOfShelf(radio.GetShelf());
}

void CCabinetSlotPairPage::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetSlotPairPage::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    PlaceMainUnit();
    // A failure here leaves the main unit bound, along with the radios placed before the error.
    if (!PlaceRadios())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CCabinetSlotPairPage::PlaceMainUnit()
{
    // Each step may yield nothing, and then no button is touched. The binding uses type 0 and
    // instance 0 rather than values read from the unit.
    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
        if (const PairRow* row = RowOfShelf(dxu->GetShelf()))
            if (CViewObjectButton* button = MainUnitPosition(*row, dxu->GetSlot()))
                Bind(*button, 0, 0, VerticalText("DUG"), btfLineFeeds);
}
