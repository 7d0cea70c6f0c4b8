// The pages of the newer cabinets, Jiru and Joka: radio shelves of fourteen slots drawn as seven slot
// pairs, each either one wide button over both slots or two narrow ones over a slot each; the main unit
// on the narrow button of its slot, a radio on the wide button of its pair; remote radio units on
// positions above the cabinet. The units are placed by shelf and slot whatever their cabinet.
#pragma once

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinet_family.h"

namespace velk::views::cabinet
{

// A radio shelf of slot pairs (seven or eight). A row hidden at the start shows none of its buttons
// until a unit is placed on it; the others show the narrow buttons of pair 0 and the wide ones of the
// later pairs.
struct PairRow
{
    int shelf;
    std::span<const velk::resources::SlotPairIds> pairs;
    bool hiddenAtStart;

    int Slots() const { return 2 * int(pairs.size()); }
};

// The support units every page of the series shows at fixed positions, whatever the cabinet number.
inline constexpr FixedRow kSupportPositions[] = {
    {velk::resources::IDC_CAB_SCU, 142, {0, 0, 0}},      {velk::resources::IDC_CAB_SAU, 143, {0, 0, 0}},
    {velk::resources::IDC_CAB_FAN_GRP_0, 12, {0, 0, 0}}, {velk::resources::IDC_CAB_FAN_GRP_1, 12, {1, 1, 1}},
    {velk::resources::IDC_CAB_FAN_GRP_2, 12, {2, 2, 2}}, {velk::resources::IDC_CAB_FAN_GRP_3, 12, {3, 3, 3}},
};

} // namespace velk::views::cabinet

// The buttons of a row of seven pairs in their widget-array order, each pair as its wide, first and
// second button, with one blank drawn one character a line.
#define VELK_SLOT_PAIR_BUTTONS(pairs, k)                                                                     \
    {pairs[k].wide, " ", btfVertical}, {pairs[k].first, " ", btfVertical},                                   \
    {                                                                                                        \
        pairs[k].second, " ", btfVertical                                                                    \
    }
#define VELK_SLOT_PAIR_ROW_BUTTONS(pairs)                                                                    \
    VELK_SLOT_PAIR_BUTTONS(pairs, 0), VELK_SLOT_PAIR_BUTTONS(pairs, 1), VELK_SLOT_PAIR_BUTTONS(pairs, 2),    \
        VELK_SLOT_PAIR_BUTTONS(pairs, 3), VELK_SLOT_PAIR_BUTTONS(pairs, 4),                                  \
        VELK_SLOT_PAIR_BUTTONS(pairs, 5), VELK_SLOT_PAIR_BUTTONS(pairs, 6)
// The SCU, the SAU and fan groups 0 to 3 with their unit words on one line.
#define VELK_SUPPORT_BUTTONS                                                                                 \
    {velk::resources::IDC_CAB_SCU, "SCU", btfUnchanged},                                                     \
        {velk::resources::IDC_CAB_SAU, "SAU", btfUnchanged},                                                 \
        {velk::resources::IDC_CAB_FAN_GRP_0, "FAN GRP", btfUnchanged},                                       \
        {velk::resources::IDC_CAB_FAN_GRP_1, "FAN GRP", btfUnchanged},                                       \
        {velk::resources::IDC_CAB_FAN_GRP_2, "FAN GRP", btfUnchanged},                                       \
    {                                                                                                        \
        velk::resources::IDC_CAB_FAN_GRP_3, "FAN GRP", btfUnchanged                                          \
    }
// Six remote radio positions, empty until a radio is placed.
#define VELK_REMOTE_BUTTONS(remotes)                                                                         \
    {remotes[0], "", btfVertical}, {remotes[1], "", btfVertical}, {remotes[2], "", btfVertical},             \
        {remotes[3], "", btfVertical}, {remotes[4], "", btfVertical},                                        \
    {                                                                                                        \
        remotes[5], "", btfVertical                                                                          \
    }
// The same for a row of eight pairs.
#define VELK_EIGHT_SLOT_PAIR_ROW_BUTTONS(pairs)                                                              \
    VELK_SLOT_PAIR_ROW_BUTTONS(pairs), VELK_SLOT_PAIR_BUTTONS(pairs, 7)

class CCabinetSlotPairPage : public CCabinetFamilyView
{
    DECLARE_DYNAMIC(CCabinetSlotPairPage)
public:
    CCabinetSlotPairPage(UINT templateId, int cabinetNo, const velk::views::cabinet::PageRules& rules,
                         std::span<const velk::views::cabinet::PairRow> rows, std::span<const UINT> remotes);
    ~CCabinetSlotPairPage() override;

protected:
    // The remote positions and the buttons a row does not show at the start are hidden.
    void ArrangeLayout() override;
    // Every button, in the order of the rules' buttons.
    void FillWidgetArray() override;

    // The row of the shelf; none when the page has no such row.
    const velk::views::cabinet::PairRow* RowOfShelf(int shelf) const;
    // The narrow button of the slot (1 to the row's last) for the main unit: in the later pairs the pair then
    // shows its narrow buttons instead of its wide one; pair 0's narrow button is shown where its row hides
    // it. None for another slot.
    CViewObjectButton* MainUnitPosition(const velk::views::cabinet::PairRow& row, int slot);
    // The main unit's caption on the pairs: "DUG", one character per line.
    static CString VerticalText(const CString& text);
    // The radios of instances 0 to 5, each either on the next remote position or, standing in the
    // cabinet, on the wide button of the pair its slot picks in the row RadioRow gives. False when an
    // error of the object model is left pending: the update ends there.
    bool PlaceRadios();
    // The row of a radio that stands in the cabinet; none shows it nowhere. By default the row of its
    // shelf.
    virtual const velk::views::cabinet::PairRow* RadioRow(CRU_Obj& radio);
    // By default the main unit (PlaceMainUnit), then the radios.
    void UpdateMainRU_Widgets() override;
    // The main unit on the narrow button of its slot in the row of its shelf; nowhere for another
    // shelf or slot.
    void PlaceMainUnit();

private:
    // The wide button of the slot's pair gets the unit: pair 0 shows it in place of its narrow ones,
    // pairs 1 to 6 show it where the row hides it.
    void PlaceInPair(const velk::views::cabinet::PairRow& row, int slot, int funcType, int instance,
                     const CString& caption);

    std::span<const velk::views::cabinet::PairRow> m_rows;
    std::span<const UINT> m_remotes;
};
