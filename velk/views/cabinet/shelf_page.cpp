#include "velk/views/cabinet/shelf_page.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/unit_objects.h"

#include "general/shared_constants.h"

#include <algorithm>

using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetShelfPage, CCabinetBaseView)

CCabinetShelfPage::CCabinetShelfPage(UINT templateId, int cabinetNo, std::span<const UINT, kShelves> controls)
    : CCabinetBaseView(templateId), m_controls(controls), m_cabinetNo(cabinetNo)
{
}

CCabinetShelfPage::~CCabinetShelfPage() = default;

BOOL CCabinetShelfPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        auto* area = dynamic_cast<shelf*>(m_pWidgetArray->GetAt(i));
        cabinetRu* slot = area != nullptr ? area->FindSlot(id) : nullptr;
        if (slot == nullptr)
            continue;
        if (code == BN_CLICKED)
            AnyButtonClick(slot);
        else if (code == BN_DOUBLECLICKED)
            AnyButtonDoubleClick(slot);
        break;
    }
    return CCabinetBaseView::OnCommand(wParam, lParam);
}

void CCabinetShelfPage::InitializeShelf(int member, int shelfId, int slots, int orientation)
{
    m_shelves[member].Initialize(m_controls[member], this, shelfId, slots, orientation);
}

void CCabinetShelfPage::InitializeSingleSlotShelves(std::span<const SingleSlotShelf> shelves)
{
    for (const SingleSlotShelf& row : shelves)
        InitializeShelf(row.member, row.shelfId, 1, row.orientation);
}

void CCabinetShelfPage::PrepareRadioUnitShelves(int firstMember, int count)
{
    // Six positions at most: a site with more radio units shows the first six.
    for (int k = 0; k < std::min(count, 6); ++k)
        InitializeShelf(firstMember + k, kFirstRadioUnitShelf + k, 1, 1);
}

void CCabinetShelfPage::Place(int shelfId, int firstSlot, int count, CRU_Obj* unit, const CString& text,
                              int textFlag)
{
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        auto* area = dynamic_cast<shelf*>(m_pWidgetArray->GetAt(i));
        if (area != nullptr && area->GetShelfId() == shelfId && !area->IsSlotRangeOccupied(firstSlot, count))
            area->InsertRU(firstSlot, count, unit, text, textFlag);
    }
}

void CCabinetShelfPage::FinishShelves()
{
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        if (auto* area = dynamic_cast<shelf*>(m_pWidgetArray->GetAt(i)))
            area->CreateEmptySlots();
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        if (auto* area = dynamic_cast<shelf*>(m_pWidgetArray->GetAt(i)))
            for (int k = 1; k <= area->GetNoOfSlots(); ++k)
                SetClientPtr(area->GetSlot(k));
}

void CCabinetShelfPage::PlaceSupportUnits(int sauShelf, int scuShelf, int firstFanShelf)
{
    if (m_pObjectManager == nullptr)
        return;
    if (CRU_Obj* sau = m_pObjectManager->GetRU_Obj(ftSAU, 0))
        Place(sauShelf, 1, 1, sau, "SAU", btfUnchanged);
    if (CRU_Obj* scu = m_pObjectManager->GetRU_Obj(ftSCU, 0))
        Place(scuShelf, 1, 1, scu, "SCU", btfUnchanged);
    for (int n = 0; n < 4; ++n)
        if (CRU_Obj* fan = m_pObjectManager->GetRU_Obj(ftFAN, n))
            Place(firstFanShelf + n, 1, 1, fan, CString("FAN ") + char('0' + n), btfUnchanged);
}
