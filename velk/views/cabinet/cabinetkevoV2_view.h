// The page of the KevoV2 cabinet of the newer series (types 50 and 53 without -48 VDC): fan groups on
// top, the SCU and SAU, the power row of shelf 41, the radio rows C (shelf 21) and A (shelf 1) of
// seven slot pairs with a PDU position above each, and six radio-unit positions; units by shelf and
// slot, whatever their cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/slot_pair_page.h"

// The buttons both KevoV2 pages end with, in their widget-array order: the SCU, the fan groups, the
// SAU and the six radio-unit positions.
#define VELK_KEVO_V2_SUPPORT_AND_RADIO_BUTTONS(radios)                                                       \
    {velk::resources::IDC_CAB_SCU, "SCU", btfUnchanged},                                                     \
        {velk::resources::IDC_CAB_FAN_GRP_0, "FAN\nGRP", btfLineFeeds},                                      \
        {velk::resources::IDC_CAB_FAN_GRP_1, "FAN\nGRP", btfLineFeeds},                                      \
        {velk::resources::IDC_CAB_FAN_GRP_2, "FAN\nGRP", btfLineFeeds},                                      \
        {velk::resources::IDC_CAB_FAN_GRP_3, "FAN\nGRP", btfLineFeeds},                                      \
        {velk::resources::IDC_CAB_SAU, "SAU", btfUnchanged}, {radios[0], "", btfVertical},                   \
        {radios[1], "", btfVertical}, {radios[2], "", btfVertical}, {radios[3], "", btfVertical},            \
        {radios[4], "", btfVertical},                                                                        \
    {                                                                                                        \
        radios[5], "", btfVertical                                                                           \
    }

class CCabinetKevoV2_View : public CCabinetSlotPairPage
{
    DECLARE_DYNAMIC(CCabinetKevoV2_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_KEVOV2;
    explicit CCabinetKevoV2_View(int cabinetNo);
    ~CCabinetKevoV2_View() override;

protected:
    CCabinetKevoV2_View(UINT templateId, int cabinetNo, const velk::views::cabinet::PageRules& rules,
                        std::span<const velk::views::cabinet::PairRow> rows, std::span<const UINT> radios);
    // The PDUs and PSUs of the power row and the PDU positions, BFU 0 over both; then the fixed
    // positions. A later unit on a power position takes it.
    void UpdateRU_Widgets() override;

    // Each unit of the type below the number of its functions: where `position` names a button for
    // its shelf and slot, bound there with the caption.
    void PlacePower(FuncType funcType, int count, const CString& caption, int flag,
                    CViewObjectButton* (CCabinetKevoV2_View::*position)(int shelf, int slot));

private:
    CViewObjectButton* PowerRowPosition(int shelf, int slot);
    CViewObjectButton* PduPosition(int shelf, int slot);
};
