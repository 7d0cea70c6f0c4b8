// The shelf-based pages of the newer series (Koru, Kixa): fifteen shelves laid over hidden
// placeholders, the main ones from the station's shelf records, the support and radio-unit positions
// as single-slot shelves the page lays out itself. A unit is placed by the shelf id it names, over a
// run of slots; a run that is taken or leaves the shelf shows nothing.
#pragma once

#include "velk/views/cabinet/cab_base.h"

#include <span>

class CConfigObj;

namespace velk::views::cabinet
{

// A single-slot shelf a page lays out itself: the shelf it is and the id units name it by.
struct SingleSlotShelf
{
    int member;
    int shelfId;
    int orientation;
};

} // namespace velk::views::cabinet

class CCabinetShelfPage : public CCabinetBaseView
{
    DECLARE_DYNAMIC(CCabinetShelfPage)
public:
    static constexpr int kShelves = 15;
    // The first shelf id of the radio-unit positions, 106 to 111.
    static constexpr int kFirstRadioUnitShelf = 106;

    CCabinetShelfPage(UINT templateId, int cabinetNo, std::span<const UINT, kShelves> controls);
    ~CCabinetShelfPage() override;

    int GetCabinetNo() const { return m_cabinetNo; }
    shelf& Shelf(int member) { return m_shelves[member]; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void InitializeShelf(int member, int shelfId, int slots, int orientation);
    void InitializeSingleSlotShelves(std::span<const velk::views::cabinet::SingleSlotShelf> shelves);
    // The first `count` radio-unit positions (at most six), one slot each, top to bottom.
    void PrepareRadioUnitShelves(int firstMember, int count);
    // The unit over `count` slots from `firstSlot` on every shelf of the widget array with that id.
    void Place(int shelfId, int firstSlot, int count, CRU_Obj* unit, const CString& text, int textFlag);
    // The windows of the slots no unit covers, then every slot's object.
    void FinishShelves();
    // The SAU, the SCU and the four fan groups into their single-slot shelves, as far as they exist.
    void PlaceSupportUnits(int sauShelf, int scuShelf, int firstFanShelf);

    shelf m_shelves[kShelves];
    std::span<const UINT, kShelves> m_controls;
    int m_cabinetNo;
};
