#include "velk/views/cabinet/cabinetkevoV2_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_objects.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetKevoV2_View, CCabinetSlotPairPage)

namespace
{

// In the widget-array order.
const ButtonRow kButtons[] = {
    VELK_SLOT_PAIR_ROW_BUTTONS(kJokaRows[0]), VELK_SLOT_PAIR_ROW_BUTTONS(kKevoV2RowC),
    {kKevoV2Sru[0], " ", btfVertical},        {kKevoV2Sru[1], " ", btfVertical},
    {kKevoV2Sru[2], " ", btfVertical},        {kKevoV2Sru[3], " ", btfVertical},
    {kKevoV2Sru[4], " ", btfVertical},        {kKevoV2Sru[5], " ", btfVertical},
    {kKevoV2Sru[6], " ", btfVertical},        {kKevoV2Sru[7], " ", btfVertical},
    {kKevoV2Sru[8], " ", btfVertical},        {kKevoV2PduB100, "", btfUnchanged},
    {kKevoV2PduD100, "", btfUnchanged},       VELK_KEVO_V2_SUPPORT_AND_RADIO_BUTTONS(kKevoV2Dadi),
};

const PageRules kRules{.buttons = kButtons, .fixed = kSupportPositions, .anyCabinet = true};

const PairRow kRows[] = {
    {1, kJokaRows[0], false},
    {21, kKevoV2RowC, false},
};

constexpr int kPowerRowShelf = 41;

} // namespace

CCabinetKevoV2_View::CCabinetKevoV2_View(int cabinetNo)
    : CCabinetKevoV2_View(kTemplate, cabinetNo, kRules, kRows, kKevoV2Dadi)
{
}

CCabinetKevoV2_View::CCabinetKevoV2_View(UINT templateId, int cabinetNo, const PageRules& rules,
                                         std::span<const PairRow> rows, std::span<const UINT> radios)
    : CCabinetSlotPairPage(templateId, cabinetNo, rules, rows, radios)
{
}

CCabinetKevoV2_View::~CCabinetKevoV2_View() = default;

void CCabinetKevoV2_View::PlacePower(FuncType funcType, int count, const CString& caption, int flag,
                                     CViewObjectButton* (CCabinetKevoV2_View::*position)(int shelf, int slot))
{
    for (int i = 0; i < count; ++i)
    {
        CRU_Obj* unit = m_pObjectManager->GetRU_Obj(funcType, i);
        if (unit == nullptr)
            continue;
        if (CViewObjectButton* button = (this->*position)(unit->GetShelf(), unit->GetSlot()))
            Bind(*button, int(funcType), unit->GetIndex(), caption, flag);
    }
}

CViewObjectButton* CCabinetKevoV2_View::PowerRowPosition(int shelf, int slot)
{
    return shelf == kPowerRowShelf && slot >= 1 && slot <= 9 ? Button(kKevoV2Sru[slot - 1]) : nullptr;
}

CViewObjectButton* CCabinetKevoV2_View::PduPosition(int shelf, int slot)
{
    if (shelf == kPowerRowShelf)
        return PowerRowPosition(shelf, slot);
    if (slot != 1)
        return nullptr;
    return shelf == 11 ? Button(kKevoV2PduB100) : shelf == 31 ? Button(kKevoV2PduD100) : nullptr;
}

void CCabinetKevoV2_View::UpdateRU_Widgets()
{
    if (m_pObjectManager != nullptr)
    {
        // A PDU of the power row one character a line, on a PDU position on one line.
        const int pdus = FunctionCount(ftPDU);
        for (int i = 0; i < pdus; ++i)
        {
            CRU_Obj* unit = m_pObjectManager->GetRU_Obj(ftPDU, i);
            if (unit == nullptr)
                continue;
            const bool row = unit->GetShelf() == kPowerRowShelf;
            if (CViewObjectButton* button = PduPosition(unit->GetShelf(), unit->GetSlot()))
                Bind(*button, int(ftPDU), unit->GetIndex(), "PDU", row ? btfVertical : btfUnchanged);
        }
        PlacePower(ftPSU, FunctionCount(ftPSU), VerticalText(" PSU"), btfLineFeeds,
                   &CCabinetKevoV2_View::PowerRowPosition);
        // Only BFU 0 is looked at.
        PlacePower(ftBFU, 1, VerticalText(" BFU"), btfLineFeeds, &CCabinetKevoV2_View::PowerRowPosition);
    }
    PlaceFixed();
}
