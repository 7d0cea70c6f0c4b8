/*
 * Supplies what cabinet pages share: finding and counting units in the IDB, composing radio
 * captions, and laying out shelves of slot buttons. A shelf is first divided by Initialize, which
 * creates slot objects without windows; InsertRU then places units over runs of slots, and
 * CreateEmptySlots finally gives the slots left over their windows. The occupied mark on each slot
 * connects these steps, so their order matters. Slot rectangles stay in screen coordinates until
 * CreateSlotWindow converts them for the page, which is the parent of the slot windows.
 */
#include "velk/views/cabinet/cab_base.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/ru.h"

#include "general/shared_constants.h"

#include <vector>

using namespace velk::ui;

IMPLEMENT_DYNAMIC(CCabinetBaseView, CBaseView)

CCabinetBaseView::CCabinetBaseView(UINT templateId) : CBaseView(templateId)
{
    m_pageKind = kCabinetPage;
}

CCabinetBaseView::~CCabinetBaseView() = default;

void CCabinetBaseView::GetRUsInCabinet(CArray<unsigned int, unsigned int>& instances, int cabinet,
                                       FuncType funcType)
{
    VELK_TRACE_FUNCTION("CCabinetBaseView::GetRUsInCabinet()");
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (idb == nullptr)
        VELK_RETURN();
    CArray<FuncId, FuncId> units;
    // The expected units (3) are collected before the prepared ones (2), and this order carries
    // through to the result.
    idb->GetFuncs(funcType, 3, units);
    CArray<FuncId, FuncId> prepared;
    idb->GetFuncs(funcType, 2, prepared);
    for (INT_PTR i = 0; i < prepared.GetSize(); ++i)
        units.Add(prepared[i]);
    // A unit whose cabinet cannot be read answers -1, which matches no cabinet.
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        if (CRU_Obj::GetCabinetNo(funcType, units[i].instance) == cabinet)
            instances.Add(units[i].instance);
    VELK_RETURN();
}

// Builds the result in a second string, because the loop still reads the length and characters of
// the first. "RRU" becomes "R\nR\nU\n".
void CCabinetBaseView::InsertNewLines(CString& text)
{
    CString vertical;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        vertical += text[i];
        vertical += '\n';
    }
    text = vertical;
}

int CCabinetBaseView::FunctionCount(FuncType funcType)
{
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (idb == nullptr)
        return 0;
    CArray<FuncId, FuncId> prepared, expected;
    idb->GetFuncs(funcType, 2, prepared);
    idb->GetFuncs(funcType, 3, expected);
    // A plain sum, so a function found in both lists counts twice.
    return int(prepared.GetSize() + expected.GetSize());
}

// "RRU 12" with band "900" becomes "R\nR\nU\n12\n\n900". The line feed after the last letter
// already puts the number on its own line.
CString CCabinetBaseView::RadioCaption(const CString& reName, const CString& frequency)
{
    const int blank = reName.Find(' ');
    CString word = reName.Left(blank);
    InsertNewLines(word);
    const CString number = blank >= 0 ? reName.Mid(blank + 1) : CString();
    return word + number + "\n\n" + frequency;
}

CString CCabinetBaseView::RadioUnitCaption(const CString& reName, const CString& frequency)
{
    const CString market = Convert_ruName_to_marketName(reName);
    const int blank = market.Find(' ');
    CString word = market.Left(blank);
    InsertNewLines(word);
    // Without a blank, Find gives -1 and Mid starts at 0, which is how the whole market name gets
    // into the caption.
    return word + market.Mid(blank + 1) + "\n\n" + frequency;
}

// A name's place in the span must be its RE index, because the group lookup uses it. If RE 3 and 4
// form one group, only 3 is that group's first RE, so the pair adds 1 to the count.
int CCabinetBaseView::CountRadioUnits(std::span<const CString> reNames, CConfigObj* config)
{
    int count = 0;
    for (std::size_t i = 0; i < reNames.size(); ++i)
    {
        const CString& name = reNames[i];
        if (name.Find("RRU") >= 0)
            ++count;
        else if (name.Find(velk::constants::kRadioGroupTypeWord) >= 0 && config != nullptr &&
                 config->GetFirstREinREG(config->GetREGIndex(BYTE(i))) == int(i))
            ++count;
    }
    return count;
}

bool CCabinetBaseView::CountStationRadioUnits(int& count)
{
    // When this read fails, the caller's count is left untouched. Without a configuration no names
    // are collected, and the result is a successful count of 0.
    const int radios = m_pObjectManager->GetNoOfRU(ftRUS);
    if (!facade::NoErrorPending())
        return false;
    CConfigObj* const config = m_pObjectManager->GetConfigObj();
    std::vector<CString> names;
    for (int i = 0; i < radios && config != nullptr; ++i)
        names.push_back(TrimmedRE_Name(config, i));
    count = CountRadioUnits(names, config);
    return true;
}

CString CCabinetBaseView::TrimmedRE_Name(CConfigObj* config, int i)
{
    CString name;
    if (config != nullptr)
        config->GetRE_Name(name, i);
    name.Trim();
    return name;
}

// The unit is both input and output. For a group of RE 3 and 4, index 3 replaces it with the group
// object and index 4 with null; a group object that does not exist also gives null. On false it
// keeps the value it came with.
bool CCabinetBaseView::ShownObject(CRU_Obj*& unit, const CString& reName, int index, CConfigObj* config)
{
    if (reName.Find(velk::constants::kRadioGroupTypeWord) < 0 || config == nullptr)
        return true;
    const int group = config->GetREGIndex(BYTE(index));
    CREG_Obj* reg = m_pObjectManager->GetREG_Obj(group);
    if (!facade::NoErrorPending())
        return false;
    unit = reg != nullptr && config->GetFirstREinREG(group) == index ? reg : nullptr;
    return true;
}

bool CCabinetBaseView::IsViewEnable()
{
    const int state =
        m_pObjectManager != nullptr ? m_pObjectManager->GetVelk_State() : oms_kolm_velk_state_undefined;
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// ---- cabinetRu ----

cabinetRu::cabinetRu() = default;

void cabinetRu::SetSlotData(UINT id, CWnd* parent, const RECT& slotRect, int span)
{
    m_id = id;
    m_pParent = parent;
    m_slotRect = slotRect;
    m_span = span;
}

// The slot keeps its own unit pointer beside the one in the base class, so both have to be
// dropped.
void cabinetRu::ForgetObject()
{
    m_pRU = nullptr;
    CViewObjectButton::ForgetObject();
}

// The type and instance set here are what CBaseView::SetClientPtr looks a unit up by. A null unit
// leaves the earlier type and instance in place.
void cabinetRu::SetRU(CRU_Obj* unit)
{
    m_pRU = unit;
    if (unit == nullptr)
        return;
    SetWgtType(unit->GetFuncType(), oetRU);
    SetWgtInstance(unit->GetIndex());
}

void cabinetRu::CreateSlotWindow()
{
    VELK_TRACE_FUNCTION("cabinetRu::CreateSlotWindow()");
    if (!VELK_CHECK(m_pParent != NULL))
        VELK_ERROR_RETURN();
    // The slot in the page's client coordinates (a page in the sheet has no frame, so its window and
    // client origins are one); a run widens the first slot's button to the right.
    RECT rect = m_slotRect;
    m_pParent->ScreenToClient(&rect);
    // Only the copy is converted, so the width still comes from the stored screen rectangle: a
    // slot 30 pixels wide with a span of 3 gives a button of 90.
    rect.right = rect.left + (m_slotRect.right - m_slotRect.left) * m_span;
    Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, rect, m_pParent, m_id);
    SetFont(m_pParent->GetFont(), TRUE);
    VELK_RETURN();
}

// ---- shelf ----

UINT shelf::SlotId(int shelfNumber, int slotIndex)
{
    // The second modulo brings negative numbers into range: -1 becomes 63. Shelf 2 with slot index
    // 5 gives 0xC000 + 2 * 128 + 5 = 0xC105, and the highest possible id is 0xDFFF.
    const int shelfPart = ((shelfNumber % kMaxShelves) + kMaxShelves) % kMaxShelves;
    const int slotPart = ((slotIndex % kMaxSlots) + kMaxSlots) % kMaxSlots;
    return kFirstSlotId + static_cast<UINT>(shelfPart * kMaxSlots + slotPart);
}

shelf::shelf() = default;

// The shelf owns its slot objects. Their windows are children of the page and would not go with
// the shelf's window, so each existing one is destroyed before its object is deleted.
shelf::~shelf()
{
    for (INT_PTR i = 0; i < m_slots.GetSize(); ++i)
    {
        if (m_slots[i]->GetSafeHwnd() != nullptr)
            m_slots[i]->DestroyWindow();
        delete m_slots[i];
    }
    m_slots.RemoveAll();
}

// The control is subclassed first, because its window supplies the rectangle to divide. Slots are
// appended to the array, so this is meant to run once per shelf. The early return for a count of 0
// or less also protects the divisions below.
void shelf::Initialize(UINT id, CWnd* parent, int shelfNumber, int slotCount, int orientation)
{
    VELK_TRACE_FUNCTION("shelf::Initialize()");
    SubclassDlgItem(id, parent);
    GetWindowRect(&m_shelfRect);
    m_shelfNumber = shelfNumber;
    m_orientation = orientation;
    m_noOfSlots = slotCount;
    m_pParent = parent;
    if (slotCount <= 0)
        VELK_RETURN();

    const int extent =
        orientation == 1 ? m_shelfRect.bottom - m_shelfRect.top : m_shelfRect.right - m_shelfRect.left;
    const int size = extent / slotCount;
    // The leftover pixels go one each to the first slots, so the row fills the shelf exactly: 100
    // pixels over 8 slots give four slots of 13 and four of 12.
    const int remainder = extent % slotCount;
    int edge = orientation == 1 ? m_shelfRect.top : m_shelfRect.left;
    for (int i = 0; i < slotCount; ++i)
    {
        RECT slotRect = m_shelfRect;
        const int width = size + (i < remainder ? 1 : 0);
        if (orientation == 0)
        {
            slotRect.left = edge;
            slotRect.right = edge + width;
        }
        else if (orientation == 1)
        {
            slotRect.top = edge;
            slotRect.bottom = edge + width;
        }
        edge += width;
        auto* slot = new cabinetRu();
        slot->SetSlotData(SlotId(shelfNumber, i), parent, slotRect, 1);
        m_slots.Add(slot);
    }
    VELK_RETURN();
}

cabinetRu* shelf::GetSlot(int slot) const
{
    if (slot < 1 || slot > m_slots.GetSize())
        return nullptr;
    return m_slots[slot - 1];
}

cabinetRu* shelf::FindSlot(UINT id) const
{
    for (INT_PTR i = 0; i < m_slots.GetSize(); ++i)
        if (m_slots[i]->GetId() == id)
            return m_slots[i];
    return nullptr;
}

// The bounds are tested first, so GetSlot cannot return null in the loop. On a shelf of 8 slots, a
// run of 3 from slot 7 would end at 9 and counts as occupied.
bool shelf::IsSlotRangeOccupied(int firstSlot, int length) const
{
    if (firstSlot < 1 || length < 1 || firstSlot + length - 1 > m_slots.GetSize())
        return true;
    for (int slot = firstSlot; slot < firstSlot + length; ++slot)
        if (GetSlot(slot)->IsOccupied())
            return true;
    return false;
}

// A run that is taken or does not fit is skipped without an error. Otherwise all its slots are
// marked, but only the first gets a window: for slots 3 to 5, slot 3's button covers all three.
void shelf::InsertRU(int firstSlot, int length, CRU_Obj* unit, const CString& text, int textFlag)
{
    VELK_TRACE_FUNCTION("shelf::InsertRU()");
    if (IsSlotRangeOccupied(firstSlot, length))
        VELK_RETURN();
    for (int slot = firstSlot; slot < firstSlot + length; ++slot)
        GetSlot(slot)->SetOccupied();
    cabinetRu* first = GetSlot(firstSlot);
    first->SetRU(unit);
    // The span must be set before the window is created, which takes its width from it.
    first->SetSpan(length);
    first->CreateSlotWindow();
    first->SetText(text, textFlag);
    VELK_RETURN();
}

// Belongs after the last InsertRU. The slots given windows here are not marked occupied, so a
// later insertion would still regard them as free.
void shelf::CreateEmptySlots()
{
    for (INT_PTR i = 0; i < m_slots.GetSize(); ++i)
    {
        cabinetRu* slot = m_slots[i];
        if (slot->IsOccupied())
            continue;
        slot->SetSpan(1);
        slot->CreateSlotWindow();
    }
}
