// The page of the Kalu cabinet of the newer series (types 59 and 60): eight fan groups, the SCU and the
// SAU, the power rows E (shelf 41) and D (shelf 31), the radio rows C (shelf 21) and A (shelf 1) of
// eight slot pairs, the PDU position of shelf 11 and six radio-unit positions; units by shelf and
// slot, whatever their cabinet. The Jufe page is its twin on another template.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/slot_pair_page.h"

namespace velk::views::cabinet
{

// A twin's power positions: row D by slot 1 to 9, row E by slot 1 to 16, the PDU position.
struct TwinPowerIds
{
    std::span<const UINT> rowD;
    std::span<const UINT> rowE;
    UINT pdu;
};

// The support units of both twins at their fixed positions, whatever the cabinet number.
inline constexpr FixedRow kTwinSupportPositions[] = {
    {velk::resources::IDC_CAB_SCU, 142, {0, 0, 0}},      {velk::resources::IDC_CAB_SAU, 143, {0, 0, 0}},
    {velk::resources::IDC_CAB_FAN_GRP_0, 12, {0, 0, 0}}, {velk::resources::IDC_CAB_FAN_GRP_1, 12, {1, 1, 1}},
    {velk::resources::IDC_CAB_FAN_GRP_2, 12, {2, 2, 2}}, {velk::resources::IDC_CAB_FAN_GRP_3, 12, {3, 3, 3}},
    {velk::resources::IDC_CAB_FAN_GRP_4, 12, {4, 4, 4}}, {velk::resources::IDC_CAB_FAN_GRP_5, 12, {5, 5, 5}},
    {velk::resources::IDC_CAB_FAN_GRP_6, 12, {6, 6, 6}}, {velk::resources::IDC_CAB_FAN_GRP_7, 12, {7, 7, 7}},
};

} // namespace velk::views::cabinet

// The buttons of a twin in their widget-array order: rows A and C pair by pair, rows D and E, the PDU
// position, the SCU, the SAU, the eight fan groups and the six radio-unit positions.
#define VELK_TWIN_NARROW(ids, k)                                                                             \
    {                                                                                                        \
        ids[k], " ", btfVertical                                                                             \
    }
#define VELK_TWIN_NARROW_9(ids)                                                                              \
    VELK_TWIN_NARROW(ids, 0), VELK_TWIN_NARROW(ids, 1), VELK_TWIN_NARROW(ids, 2), VELK_TWIN_NARROW(ids, 3),  \
        VELK_TWIN_NARROW(ids, 4), VELK_TWIN_NARROW(ids, 5), VELK_TWIN_NARROW(ids, 6),                        \
        VELK_TWIN_NARROW(ids, 7), VELK_TWIN_NARROW(ids, 8)
#define VELK_TWIN_NARROW_16(ids)                                                                             \
    VELK_TWIN_NARROW_9(ids), VELK_TWIN_NARROW(ids, 9), VELK_TWIN_NARROW(ids, 10), VELK_TWIN_NARROW(ids, 11), \
        VELK_TWIN_NARROW(ids, 12), VELK_TWIN_NARROW(ids, 13), VELK_TWIN_NARROW(ids, 14),                     \
        VELK_TWIN_NARROW(ids, 15)
#define VELK_TWIN_BUTTONS(rowA, rowC, rowD, rowE, pdu, radios)                                               \
    VELK_EIGHT_SLOT_PAIR_ROW_BUTTONS(rowA), VELK_EIGHT_SLOT_PAIR_ROW_BUTTONS(rowC),                          \
        VELK_TWIN_NARROW_9(rowD), VELK_TWIN_NARROW_16(rowE), {pdu, " ", btfVertical}, VELK_SUPPORT_BUTTONS,  \
        {velk::resources::IDC_CAB_FAN_GRP_4, "FAN GRP", btfUnchanged},                                       \
        {velk::resources::IDC_CAB_FAN_GRP_5, "FAN GRP", btfUnchanged},                                       \
        {velk::resources::IDC_CAB_FAN_GRP_6, "FAN GRP", btfUnchanged},                                       \
        {velk::resources::IDC_CAB_FAN_GRP_7, "FAN GRP", btfUnchanged}, VELK_REMOTE_BUTTONS(radios)

class CCabinetKalu_View : public CCabinetSlotPairPage
{
    DECLARE_DYNAMIC(CCabinetKalu_View)
public:
    static constexpr UINT kTemplate = velk::resources::IDD_CABINET_KALU;
    explicit CCabinetKalu_View(int cabinetNo);
    ~CCabinetKalu_View() override;

protected:
    CCabinetKalu_View(UINT templateId, int cabinetNo, const velk::views::cabinet::PageRules& rules,
                      std::span<const velk::views::cabinet::PairRow> rows, std::span<const UINT> radios,
                      const velk::views::cabinet::TwinPowerIds& power);
    // The PDUs, then the PSUs, then the BFUs on the PDU position and rows D and E, a later unit taking
    // a position; then the fixed positions.
    void UpdateRU_Widgets() override;

private:
    // Each unit of the type below the number of its functions, where its shelf and slot name a
    // position.
    void PlacePower(FuncType funcType, const char* word);

    const velk::views::cabinet::TwinPowerIds& m_power;
};
