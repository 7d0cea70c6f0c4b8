// The base of every cabinet page and the widgets of the shelf-based ones. A cabinet page is enabled
// while an IDB is loaded; it finds the units of one type that stand in its cabinet and turns captions
// into their vertical form. A shelf is an object button laid over one control of the page that divides
// its area into a row or a column of equal slots, each a slot button of its own, over which the page
// places a unit across a run of one or more slots.
#pragma once

#include "velk/views/base_view.h"

#include "general/general.h"
#include "platform/core/containers.h"

#include <span>

class CConfigObj;
class CRU_Obj;

class CCabinetBaseView : public CBaseView
{
    DECLARE_DYNAMIC(CCabinetBaseView)
public:
    explicit CCabinetBaseView(UINT templateId);
    ~CCabinetBaseView() override;

    // Appends the instance of every expected, then every prepared unit of the type whose cabinet is
    // `cabinet`; the array is not cleared, and a unit in both lists comes twice.
    void GetRUsInCabinet(CArray<unsigned int, unsigned int>& instances, int cabinet, FuncType funcType);
    // Each character followed by a line feed, the last one included.
    static void InsertNewLines(CString& text);
    // The number of functions of the type in the IDB, prepared and expected.
    int FunctionCount(FuncType funcType);
    // A radio's caption from its RE name: the first word one letter a line, then what follows its
    // blank (nothing for a name without a blank), two line feeds and the band.
    static CString RadioCaption(const CString& reName, const CString& frequency);
    // A remote radio unit's caption: the same from its market name, whose whole text stands where it
    // has no blank.
    static CString RadioUnitCaption(const CString& reName, const CString& frequency);
    // The radio units a page prepares positions for: remote radio units and each radio group once
    // (its first RE), of the RE names in index order.
    static int CountRadioUnits(std::span<const CString> reNames, CConfigObj* config);
    // The count over the RE names of the station's RUS objects; false when the number of RUS objects
    // cannot be read.
    bool CountStationRadioUnits(int& count);
    // The RE name of radio equipment i, blanks trimmed at both ends; empty without a configuration.
    static CString TrimmedRE_Name(CConfigObj* config, int i);
    // The radio's object to show: itself, or for a radio of a group its group when it is the group's
    // first RE; none when the group is shown by another RE. False when the object model left an error.
    bool ShownObject(CRU_Obj*& unit, const CString& reName, int index, CConfigObj* config);
    // Terminal states 2 (IDB loaded), 4 (connected, IDB loaded) and 5 (connected).
    bool IsViewEnable() override;
};

// One slot of a shelf. Its window is a child of the page, not of the shelf.
class cabinetRu : public CViewObjectButton
{
public:
    cabinetRu();

    void SetSlotData(UINT id, velk::ui::CWnd* parent, const RECT& slotRect, int span);
    // A unit also gives the button its widget type (the unit's FuncType, a replaceable unit) and
    // its instance (the unit's index).
    void SetRU(CRU_Obj* unit);
    void SetSpan(int span) { m_span = span; }
    // The button over the slot, widened to the right by the span, in the page's font.
    void CreateSlotWindow();
    UINT GetId() const { return m_id; }

    const RECT& GetSlotRect() const { return m_slotRect; }
    CRU_Obj* GetRU() const { return m_pRU; }
    void ForgetObject() override;
    int GetSpan() const { return m_span; }
    bool IsOccupied() const { return m_occupied != 0; }
    void SetOccupied() { m_occupied = 1; }

private:
    RECT m_slotRect{};
    CRU_Obj* m_pRU = nullptr;
    UINT m_id = 0;
    int m_span = 0;
    velk::ui::CWnd* m_pParent = nullptr;
    BYTE m_occupied = 0;
};

class shelf : public CViewObjectButton
{
public:
    // Slot buttons take ids from a block no dialog template uses, by shelf number and slot, so that
    // they are unique within their page (for shelf numbers 0 to kMaxShelves - 1 and up to kMaxSlots
    // slots) and never meet OK, Cancel or a template's control.
    static constexpr UINT kFirstSlotId = 0xC000;
    static constexpr int kMaxSlots = 128;
    static constexpr int kMaxShelves = 64;
    static UINT SlotId(int shelfNumber, int slotIndex);

    shelf();
    ~shelf() override;

    // Orientation 0: a row of slots from the left, 1: a column from the top; any other value gives
    // every slot the whole shelf.
    void Initialize(UINT id, velk::ui::CWnd* parent, int shelfNumber, int slotCount, int orientation);
    int GetShelfId() const { return m_shelfNumber; }
    int GetNoOfSlots() const { return m_noOfSlots; }
    // Counted from 1; none outside 1 to the number of slots.
    cabinetRu* GetSlot(int slot) const;
    cabinetRu* FindSlot(UINT id) const;
    // True when a slot of the run is taken or the run leaves the shelf.
    bool IsSlotRangeOccupied(int firstSlot, int length) const;
    void InsertRU(int firstSlot, int length, CRU_Obj* unit, const CString& text, int textFlag);
    // The windows of the slots no unit covers.
    void CreateEmptySlots();
    const RECT& GetShelfRect() const { return m_shelfRect; }

private:
    int m_shelfNumber = -1;
    RECT m_shelfRect{};
    CArray<cabinetRu*> m_slots;
    int m_orientation = 0;
    int m_noOfSlots = 0;
    velk::ui::CWnd* m_pParent = nullptr;
};
