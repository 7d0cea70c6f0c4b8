/*
 * Places units on buttons by shelf and slot, with four slot-pair rows for the radios and two
 * separate groups of power positions. UpdateRU_Widgets binds the power units first, then hides the
 * shelf 1 group unless the main cabinet has the matching power system, and ends with the fixed
 * positions. UpdateMainRU_Widgets binds the main unit and then calls the inherited PlaceRadios,
 * for which RadioRow supplies the row.
 */
#include "velk/views/cabinet/cabinetjoka_view.h"

#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/objects/units/radio_objects.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetJoka_View, CCabinetSlotPairPage)

namespace
{

// Lists nine power buttons from one id array under a common caption flag; the array must hold at
// least nine ids.
#define VELK_JOKA_POWER(ids, flag)                                                                           \
    {ids[0], " ", flag}, {ids[1], " ", flag}, {ids[2], " ", flag}, {ids[3], " ", flag}, {ids[4], " ", flag}, \
        {ids[5], " ", flag}, {ids[6], " ", flag}, {ids[7], " ", flag},                                       \
    {                                                                                                        \
        ids[8], " ", flag                                                                                    \
    }

// In the widget-array order.
const ButtonRow kButtons[] = {
    VELK_SLOT_PAIR_ROW_BUTTONS(kJokaRows[0]),
    VELK_SLOT_PAIR_ROW_BUTTONS(kJokaRows[1]),
    VELK_SLOT_PAIR_ROW_BUTTONS(kJokaRows[2]),
    VELK_SLOT_PAIR_ROW_BUTTONS(kJokaRows[3]),
    {kJokaMainUnit[0], " ", btfUnchanged},
    {kJokaMainUnit[1], " ", btfUnchanged},
    VELK_JOKA_POWER(kJokaPowerShelf1, btfVertical),
    VELK_JOKA_POWER(kJokaPowerShelf2, btfUnchanged),
    VELK_SUPPORT_BUTTONS,
    VELK_REMOTE_BUTTONS(kJokaRemote),
};
#undef VELK_JOKA_POWER

// The page keeps the state its initialisation gave its buttons.
const PageRules kRules{.buttons = kButtons, .fixed = kSupportPositions, .anyCabinet = true};

// A1 and A3 show nothing until a unit is placed on them.
const PairRow kRows[] = {
    {1, kJokaRows[0], true},
    {3, kJokaRows[1], true},
    {11, kJokaRows[2], false},
    {23, kJokaRows[3], false},
};

// The power system whose cabinets hold power units in shelf 1.
constexpr int kShelfOnePowerSystem = 38;

} // namespace

CCabinetJoka_View::CCabinetJoka_View(int cabinetNo)
    : CCabinetSlotPairPage(kTemplate, cabinetNo, kRules, kRows, kJokaRemote)
{
}

CCabinetJoka_View::~CCabinetJoka_View() = default;

// Uses the object manager without testing it, so the caller must do that. A missing instance is
// skipped and does not end the loop, because later instances may still exist.
void CCabinetJoka_View::PlacePower(FuncType funcType, const char* word)
{
    const int count = FunctionCount(funcType);
    for (int i = 0; i < count; ++i)
    {
        CRU_Obj* unit = m_pObjectManager->GetRU_Obj(funcType, i);
        if (unit == nullptr)
            continue;
        const int shelf = unit->GetShelf();
        const int slot = unit->GetSlot();
        // Checked before either array is indexed, as slot - 1 must lie between 0 and 8; a unit in
        // shelf 2, slot 4 lands on kJokaPowerShelf2[3].
        if (slot < 1 || slot > 9)
            continue;
        // Shelf 1's positions are narrow and tall, shelf 2's wide and low.
        if (shelf == 1)
            Bind(*Button(kJokaPowerShelf1[slot - 1]), int(funcType), unit->GetIndex(), word, btfVertical);
        else if (shelf == 2)
            Bind(*Button(kJokaPowerShelf2[slot - 1]), int(funcType), unit->GetIndex(), word, btfLineFeeds);
    }
}

void CCabinetJoka_View::UpdateRU_Widgets()
{
    if (m_pObjectManager != nullptr)
    {
        PlacePower(ftPDU, "PDU");
        PlacePower(ftPSU, "PSU");
        PlacePower(ftBFU, "BFU");
    }
    CApp* app = CObjectManager::GetApp();
    // A missing application counts as a different power system, so shelf 1 is hidden then too. The
    // system is read for kMainCabinet, not for this page's own cabinet number.
    if (app == nullptr || app->GetPowerSystem(kMainCabinet) != PowerSystemType(kShelfOnePowerSystem))
    {
        // The units stay bound to their hidden buttons.
        if (velk::ui::CWnd* area = GetDlgItem(IDC_JOKA_SHELF_1_POWER))
            area->ShowWindow(SW_HIDE);
        for (UINT id : kJokaPowerShelf1)
            Button(id)->SetInvisible();
    }
    PlaceFixed();
}

void CCabinetJoka_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetJoka_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
    {
        const int shelf = dxu->GetShelf();
        const int slot = dxu->GetSlot();
        // Shelf 13 is not in kRows, so its two positions are tried after the row lookup finds
        // nothing. In a slot-pair row the caption is made vertical; in shelf 13 the plain word is
        // used.
        if (const PairRow* row = RowOfShelf(shelf))
        {
            if (CViewObjectButton* button = MainUnitPosition(*row, slot))
                Bind(*button, 0, 0, VerticalText("DUG"), btfLineFeeds);
        }
        else if (shelf == 13 && (slot == 1 || slot == 2))
            Bind(*Button(kJokaMainUnit[slot - 1]), 0, 0, "DUG", btfUnchanged);
    }
    if (!PlaceRadios())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// A radio in shelf 11, for example, gets the entry built on kJokaRows[2]; its slot plays no part
// in choosing the row.
const PairRow* CCabinetJoka_View::RadioRow(CRU_Obj& radio)
{
    return RowOfShelf(radio.GetShelf());
}
