/*
 * Implements the placement shared by the Kalu page and its twin. The public constructor passes
 * this file's tables to the protected one, which a derived page calls with its own.
 * UpdateRU_Widgets then binds the power units through the ids in m_power, so PlacePower works for
 * either page without knowing its controls.
 */
#include "velk/views/cabinet/cabinetkalu_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_objects.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetKalu_View, CCabinetSlotPairPage)

namespace
{

// In the widget-array order.
const ButtonRow kButtons[] = {
    VELK_TWIN_BUTTONS(kKaluRowA, kKaluRowC, kKaluRowD, kKaluRowE, kKaluPdu, kKaluDadi),
};

const PageRules kRules{.buttons = kButtons, .fixed = kTwinSupportPositions, .anyCabinet = true};

const PairRow kRows[] = {
    {1, kKaluRowA, false},
    {21, kKaluRowC, false},
};

const TwinPowerIds kPower{kKaluRowD, kKaluRowE, kKaluPdu};

constexpr int kPduShelf = 11;
constexpr int kRowDShelf = 31;
constexpr int kRowEShelf = 41;

} // namespace

CCabinetKalu_View::CCabinetKalu_View(int cabinetNo)
    : CCabinetKalu_View(kTemplate, cabinetNo, kRules, kRows, kKaluDadi, kPower)
{
}

// The power ids are kept by reference, so a temporary argument would leave m_power dangling once
// construction ends.
CCabinetKalu_View::CCabinetKalu_View(UINT templateId, int cabinetNo, const PageRules& rules,
                                     std::span<const PairRow> rows, std::span<const UINT> radios,
                                     const TwinPowerIds& power)
    : CCabinetSlotPairPage(templateId, cabinetNo, rules, rows, radios), m_power(power)
{
}

CCabinetKalu_View::~CCabinetKalu_View() = default;

void CCabinetKalu_View::PlacePower(FuncType funcType, const char* word)
{
    for (CRU_Obj* unit : UnitsByFunctionCount(funcType))
    {
        const int shelf = unit->GetShelf();
        const int slot = unit->GetSlot();
        // The rows' slots from 1; BFUs of shelf 21 and row D's slots 10 to 16 have no position.
        auto inRow = [slot](std::span<const UINT> row)
        { return slot >= 1 && slot <= int(row.size()) ? row[std::size_t(slot - 1)] : UINT(0); };
        // Zero means no position, and the unit is then not bound. Shelf 41, slot 16 gives
        // rowE[15], while slot 17 exceeds the sixteen ids and leaves zero.
        UINT id = 0;
        int flag = btfVertical;
        // Shelf and slot decide here, not the unit type: a PSU reported in shelf 11, slot 1 would
        // take this position as well.
        if (shelf == kPduShelf && slot == 1)
        {
            id = m_power.pdu;
            flag = btfLineFeeds;
        }
        else if (shelf == kRowDShelf)
            id = inRow(m_power.rowD);
        else if (shelf == kRowEShelf)
            id = inRow(m_power.rowE);
        if (id != 0)
            Bind(*Button(id), int(funcType), unit->GetIndex(), word, flag);
    }
}

void CCabinetKalu_View::UpdateRU_Widgets()
{
    PlacePower(ftPDU, "PDU");
    PlacePower(ftPSU, "PSU");
    PlacePower(ftBFU, "BFU");
    PlaceFixed();
}
