/*
 * Places units on buttons by the shelf and slot they report. The static tables describe the
 * buttons and the slot pairs to the base page. UpdateRU_Widgets binds the power units and then the
 * fixed positions, while UpdateMainRU_Widgets binds the main unit and leaves the radios to the
 * inherited PlaceRadios. A power unit or main unit whose shelf or slot has no position here is
 * passed over.
 */
#include "velk/views/cabinet/cabinetjiru_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/objects/units/radio_objects.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetJiru_View, CCabinetSlotPairPage)

namespace
{

// Expands to the three buttons of slot pair k, the wide one before the first and second, so that
// the table below stays in widget-array order.
#define VELK_JIRU_PAIR(k)                                                                                    \
    {kJiruPairs[k].wide, " ", btfVertical}, {kJiruPairs[k].first, " ", btfVertical},                         \
    {                                                                                                        \
        kJiruPairs[k].second, " ", btfVertical                                                               \
    }

// In the widget-array order.
const ButtonRow kButtons[] = {
    {kJiruMainUnit[0], " ", btfVertical},
    {kJiruMainUnit[1], " ", btfVertical},
    {kJiruMainUnit[2], " ", btfVertical},
    VELK_JIRU_PAIR(0),
    VELK_JIRU_PAIR(1),
    VELK_JIRU_PAIR(2),
    VELK_JIRU_PAIR(3),
    VELK_JIRU_PAIR(4),
    VELK_JIRU_PAIR(5),
    VELK_JIRU_PAIR(6),
    {kJiruPower[0], " ", btfVertical},
    {kJiruPower[1], " ", btfVertical},
    {kJiruPower[2], " ", btfVertical},
    {kJiruPower[3], " ", btfVertical},
    {kJiruPower[4], " ", btfVertical},
    {kJiruPower[5], " ", btfVertical},
    {kJiruPower[6], " ", btfVertical},
    {kJiruPower[7], " ", btfVertical},
    {kJiruPower[8], " ", btfVertical},
    {IDC_CAB_SCU, "SCU", btfUnchanged},
    {IDC_CAB_FAN_GRP_0, "FAN GRP", btfUnchanged},
    {IDC_CAB_FAN_GRP_1, "FAN GRP", btfUnchanged},
    {IDC_CAB_FAN_GRP_2, "FAN GRP", btfUnchanged},
    {IDC_CAB_FAN_GRP_3, "FAN GRP", btfUnchanged},
    {IDC_CAB_SAU, "SAU", btfUnchanged},
    {kJiruRemote[0], "", btfVertical},
    {kJiruRemote[1], "", btfVertical},
    {kJiruRemote[2], "", btfVertical},
    {kJiruRemote[3], "", btfVertical},
    {kJiruRemote[4], "", btfVertical},
    {kJiruRemote[5], "", btfVertical},
};
#undef VELK_JIRU_PAIR

// The page keeps the state its initialisation gave its buttons.
const PageRules kRules{.buttons = kButtons, .fixed = kSupportPositions, .anyCabinet = true};

// As the only row, kRows[0] serves both a main unit standing in shelf 12 and the radios.
const PairRow kRows[] = {{12, kJiruPairs, false}};

constexpr int kPowerShelf = 22;

} // namespace

CCabinetJiru_View::CCabinetJiru_View(int cabinetNo)
    : CCabinetSlotPairPage(kTemplate, cabinetNo, kRules, kRows, kJiruRemote)
{
}

CCabinetJiru_View::~CCabinetJiru_View() = default;

// Walks instances 0 to count - 1 through the object manager without testing that pointer, so the
// caller has to test it first.
void CCabinetJiru_View::PlacePower(FuncType funcType, int count, const char* word)
{
    // Built once, since the units of one call share the same word; it is already vertical, hence
    // btfLineFeeds and not btfVertical in the Bind call.
    const CString caption = VerticalText(word);
    for (int i = 0; i < count; ++i)
    {
        CRU_Obj* unit = m_pObjectManager->GetRU_Obj(funcType, i);
        if (unit == nullptr || unit->GetShelf() != kPowerShelf)
            continue;
        const int slot = unit->GetSlot();
        // Slots count from 1 and the array from 0: slot 9 takes kJiruPower[8], while slots 0 and
        // 10 lie outside the nine positions and are skipped.
        if (slot >= 1 && slot <= 9)
            Bind(*Button(kJiruPower[slot - 1]), int(funcType), unit->GetIndex(), caption, btfLineFeeds);
    }
}

void CCabinetJiru_View::UpdateRU_Widgets()
{
    if (m_pObjectManager != nullptr)
    {
        PlacePower(ftPDU, FunctionCount(ftPDU), " PDU");
        PlacePower(ftPSU, FunctionCount(ftPSU), " PSU");
        // Only BFU 0 is looked at.
        PlacePower(ftBFU, 1, " BFU");
    }
    PlaceFixed();
}

void CCabinetJiru_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetJiru_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
    {
        const int shelf = dxu->GetShelf();
        const int slot = dxu->GetSlot();
        // Stays null when the main unit stands in neither shelf or its slot has no position, and
        // then nothing is bound. Shelf 1, slot 2, for instance, gives kJiruMainUnit[1].
        CViewObjectButton* button = nullptr;
        if (shelf == 12)
            button = MainUnitPosition(kRows[0], slot);
        else if (shelf == 1 && slot >= 1 && slot <= 3)
            button = Button(kJiruMainUnit[slot - 1]);
        if (button != nullptr)
            Bind(*button, 0, 0, VerticalText("DUG"), btfLineFeeds);
    }
    if (!PlaceRadios())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

const PairRow* CCabinetJiru_View::RadioRow(CRU_Obj&)
{
    return &kRows[0];
}
