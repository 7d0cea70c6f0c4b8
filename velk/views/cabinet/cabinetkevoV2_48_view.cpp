/*
 * Adapts the KevoV2 page to the -48 VDC layout by giving the base class other shelf numbers,
 * buttons and radio positions. The override of UpdateRU_Widgets looks up each PDU, asks
 * PduPosition for its button and binds it, then handles the fixed positions.
 */
#include "velk/views/cabinet/cabinetkevoV2_48_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_objects.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetKevoV2_48_View, CCabinetKevoV2_View)

namespace
{

// In the widget-array order.
const ButtonRow kButtons[] = {
    VELK_SLOT_PAIR_ROW_BUTTONS(kJokaRows[0]), VELK_SLOT_PAIR_ROW_BUTTONS(kKevoV2RowC),
    {kKevoV2PduB100, "", btfUnchanged},       {kKevoV2PduD100, "", btfUnchanged},
    {kKevoV2PduAX100, "", btfUnchanged},      VELK_KEVO_V2_SUPPORT_AND_RADIO_BUTTONS(kKevoV2_48Dadi),
};

const PageRules kRules{.buttons = kButtons, .fixed = kSupportPositions, .anyCabinet = true};

// The shelves as the station reports them under -48 VDC.
const PairRow kRows[] = {
    {21, kJokaRows[0], false},
    {41, kKevoV2RowC, false},
};

} // namespace

CCabinetKevoV2_48_View::CCabinetKevoV2_48_View(int cabinetNo)
    : CCabinetKevoV2_View(kTemplate, cabinetNo, kRules, kRows, kKevoV2_48Dadi)
{
}

CCabinetKevoV2_48_View::~CCabinetKevoV2_48_View() = default;

// Only slot 1 has positions, whatever the shelf: shelf 51, slot 1 gives kKevoV2PduD100, while
// shelf 51, slot 2 gives null, and the caller then binds nothing.
CViewObjectButton* CCabinetKevoV2_48_View::PduPosition(int shelf, int slot)
{
    if (slot != 1)
        return nullptr;
    switch (shelf)
    {
    case 31:
        return Button(kKevoV2PduB100);
    case 51:
        return Button(kKevoV2PduD100);
    case 11:
        return Button(kKevoV2PduAX100);
    default:
        return nullptr;
    }
}

void CCabinetKevoV2_48_View::UpdateRU_Widgets()
{
    // Without an object manager only the PDUs are left out; PlaceFixed still runs. Within the
    // loop, a missing instance or a PDU without a position does not stop the ones after it.
    if (m_pObjectManager != nullptr)
    {
        const int pdus = FunctionCount(ftPDU);
        for (int i = 0; i < pdus; ++i)
            if (CRU_Obj* unit = m_pObjectManager->GetRU_Obj(ftPDU, i))
                if (CViewObjectButton* button = PduPosition(unit->GetShelf(), unit->GetSlot()))
                    Bind(*button, int(ftPDU), unit->GetIndex(), "PDU", btfLineFeeds);
    }
    PlaceFixed();
}
