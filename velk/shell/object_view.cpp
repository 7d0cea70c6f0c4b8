/*
 * Shows the station's objects as a tree of groups beside a list of the selected group's rows, with
 * a movable split between them. Tree items point at object lists owned by the view, and rows point
 * at the objects themselves, so both have to be cleared when the objects go. A tree selection runs
 * through OnNotify to ShowItem and AppendRows, which filters the objects and writes the rows;
 * selecting a row sets m_pSelectedObject. The MO groups exist only after a build in connected
 * state, and Refresh replaces them alone.
 */
#include "velk/shell/object_view.h"

#include "common/registry_helpers.h"
#include "general/shared_constants.h"
#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/operation/operation_support.h"
#include "velk/shell/object_list_sort.h"
#include "velk/shell/object_path_check.h"
#include "velk/shell/size_tracker.h"

#include "platform/ui/cursors.h"
#include "platform/ui/gdi.h"
#include "platform/ui/icons.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace velk::ui;

IMPLEMENT_DYNCREATE(CObject_View, CBaseView)

namespace
{

constexpr char kDefaultTreeWidth[] = "130";
constexpr char kDefaultViewWidth[] = "380";

bool Contains(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// A CPRI cable between RUS units is left out when its unit n runs a radio group's function 157.
bool RegHoldsCpriUnit(int n)
{
    // An unreadable configuration also answers false, so the caller has to look for a pending
    // error before it trusts the answer.
    CApp* app = CObjectManager::GetApp();
    REG_ConfigurationType reg;
    if (app == nullptr || app->getKolm_REG_Configuration(reg) != srOK)
        return false;
    // The reported counts are capped at the array sizes, because they serve as indexes.
    const DWORD groups = std::min<DWORD>(reg.noOfGroups, DWORD(std::size(reg.groups)));
    for (DWORD g = 0; g < groups; ++g)
    {
        const DWORD units = std::min<DWORD>(reg.groups[g].noOfUnits, DWORD(std::size(reg.groups[g].units)));
        for (DWORD u = 0; u < units; ++u)
            if (reg.groups[g].units[u].funcType == ftRUS_RUS_CPRI && reg.groups[g].units[u].instance == n)
                return true;
    }
    return false;
}

} // namespace

CObject_View::CObject_View() : CBaseView(kTemplate)
{
    m_pageKind = kOtherPage;
    // The settings answer the default for a missing or empty value; a text that is no number reads 0.
    m_objectTreeWidth = std::atoi(GetRegString(velk::constants::kVelkWindowsKey,
                                               velk::constants::kObjectTreeWidth, kDefaultTreeWidth, 0)
                                      .GetString());
    m_splitCursor = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDC_HSPLITBAR));
}

CObject_View::~CObject_View() = default;

bool CObject_View::GetObjectTreeWidth(CString& width) const
{
    // A stored text such as "-5" gives a negative width; it is not handed out, and the caller's
    // string stays untouched.
    if (m_objectTreeWidth < 0)
        return false;
    width.Format("%d", m_objectTreeWidth);
    return true;
}

BOOL CObject_View::OnInitDialog()
{
    // The base call comes first, since the two controls must exist before they can be attached.
    CBaseView::OnInitDialog();
    m_objectTree.SubclassDlgItem(kTreeId, this);
    m_objectList.SubclassDlgItem(kListId, this);

    m_objectTree.DeleteAllItems();
    // The tree lets go of the image list before it is destroyed and built again, so that it does
    // not draw from a deleted one.
    m_objectTree.SetImageList(nullptr, TVSIL_NORMAL);
    m_imageList.DeleteImageList();
    m_imageList.Create(16, 16, ILC_COLOR24, 50, 50);
    m_imageList.SetBkColor(GetSysColor(COLOR_WINDOW));
    // The order gives the image numbers: the plain image becomes 0 and the selected one 1, as
    // InsertGroup passes them.
    for (UINT id : {kItemImage, kSelectedItemImage})
        if (HICON icon = LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(id), IMAGE_ICON, 16, 16, 0))
        {
            m_imageList.Add(icon);
            // The image list keeps its own copy of the picture, so the icon handle is freed here.
            DestroyIcon(icon);
        }
    m_objectTree.SetImageList(&m_imageList, TVSIL_NORMAL);

    BuildTree();

    const int viewWidth = std::atoi(GetRegString(velk::constants::kVelkWindowsKey,
                                                 velk::constants::kViewWindowWidth, kDefaultViewWidth, 0)
                                        .GetString());
    int w = 0;
    // With the defaults 380 and 130, w is 380 - 130 - 70 = 180. A tree at least as wide as the
    // stored view would make this negative, so the list's real width is taken instead.
    if (m_objectTreeWidth < viewWidth)
        w = viewWidth - m_objectTreeWidth - 70;
    else
    {
        CRect client;
        m_objectList.GetClientRect(&client);
        w = client.Width();
    }
    // For w = 180 the name gets 90 - 12 = 78 and the type 6 + 45 = 51. The last column takes what
    // is left, 51, so rounding leaves no gap.
    const int nameWidth = w * 2 / 4 - w / 15;
    const int typeWidth = w / 30 + w / 4;
    m_objectList.InsertColumn(0, "Name", LVCFMT_LEFT, nameWidth);
    m_objectList.InsertColumn(1, "Type", LVCFMT_LEFT, typeWidth);
    m_objectList.InsertColumn(2, "Present", LVCFMT_LEFT, w - nameWidth - typeWidth);

    // Comes after BuildTree, whose "MO" item it looks up as the parent of its groups.
    BuildMoGroup();
    Layout();
    return TRUE;
}

// The item stores the address of the list, not a copy, so the list must outlive the item. A null
// list marks a group that only holds other groups.
HTREEITEM CObject_View::InsertGroup(const char* text, HTREEITEM parent, ObjectList* objects)
{
    HTREEITEM item = m_objectTree.InsertItem(text, 0, 1, parent);
    m_objectTree.SetItemData(item, reinterpret_cast<DWORD_PTR>(objects));
    return item;
}

// Without an object manager the groups still appear, with empty lists behind them.
void CObject_View::BuildTree()
{
    m_miscObjects.RemoveAll();
    m_activeObjects.RemoveAll();
    m_passiveObjects.RemoveAll();
    if (m_pObjectManager != nullptr)
    {
        // The micro stations are no objects of their own on the Hodu model.
        m_pObjectManager->GetAllMisc_Objects(m_miscObjects, MainCabinetType() == ctHodu);
        m_pObjectManager->GetActiveRU_Objects(m_activeObjects);
        m_pObjectManager->GetPassiveRU_Objects(m_passiveObjects);
    }
    HTREEITEM root = InsertGroup("Objects", TVI_ROOT, nullptr);
    InsertGroup("Misc", root, &m_miscObjects);
    // BuildMoGroup and ClearMoGroup find this item again by its text, so the label must stay the
    // same in all three places.
    InsertGroup("MO", root, nullptr);
    HTREEITEM ru = InsertGroup("RU", root, nullptr);
    InsertGroup("Active", ru, &m_activeObjects);
    InsertGroup("Passive", ru, &m_passiveObjects);
    m_objectTree.Expand(root, TVE_EXPAND);
}

// Looks only at the direct children of the root and needs the exact text; an empty tree gives
// null.
HTREEITEM CObject_View::FindRootChild(const char* text) const
{
    HTREEITEM root = m_objectTree.GetRootItem();
    if (root == nullptr)
        return nullptr;
    for (HTREEITEM child = m_objectTree.GetChildItem(root); child != nullptr;
         child = m_objectTree.GetNextSiblingItem(child))
        if (m_objectTree.GetItemText(child) == text)
            return child;
    return nullptr;
}

void CObject_View::BuildMoGroup()
{
    if (m_pObjectManager == nullptr || m_pObjectManager->GetVelk_State() != oms_kolm_velk_state_connected)
        return;
    HTREEITEM mo = FindRootChild("MO");
    if (mo == nullptr)
        return;
    // Tree items may not point into these lists any more at this point: Refresh runs ClearMoGroup
    // first, and OnInitDialog starts from a new tree.
    m_moLists.clear();
    ObjectList serviceObjects;
    m_pObjectManager->GetAllSO_Objects(serviceObjects);
    for (int i = 0; i < serviceObjects.GetSize(); ++i)
    {
        CBaseObject* so = serviceObjects[i];
        if (so == nullptr || !so->IsExpected())
            continue;
        // Each list is allocated on its own, so the address given to the tree stays valid when the
        // vector grows and moves its pointers.
        auto list = std::make_unique<ObjectList>();
        list->Add(so);
        m_pObjectManager->GetAllMOs_OnSO(so, *list);
        CString name;
        so->GetName(name);
        InsertGroup(name, mo, list.get());
        m_moLists.push_back(std::move(list));
    }
}

HTREEITEM CObject_View::ClearMoGroup()
{
    HTREEITEM mo = FindRootChild("MO");
    if (mo != nullptr)
    {
        // Selected first, so that the selection does not vanish with the children.
        if (m_moSelected)
            m_objectTree.SelectItem(mo);
        // The items go before the lists they point at. The other way round, a selection change
        // during deletion could make ShowItem read a freed list.
        while (HTREEITEM child = m_objectTree.GetChildItem(mo))
            m_objectTree.DeleteItem(child);
        m_moLists.clear();
    }
    return mo;
}

// Has to drop every pointer to the deleted objects that the view holds in its rows and lists.
void CObject_View::ObjectsRemoved()
{
    CBaseView::ObjectsRemoved();
    ClearMoGroup();
    m_moSelected = false;
    // The rows and the groups the tree's items point at held the deleted objects.
    m_objectList.DeleteAllItems();
    // The lists are emptied but not destroyed, because the tree's items still point at them;
    // selecting such a group now shows no rows.
    m_miscObjects.RemoveAll();
    m_activeObjects.RemoveAll();
    m_passiveObjects.RemoveAll();
}

void CObject_View::Refresh()
{
    ClearMoGroup();
    BuildMoGroup();
    // The group whose rows were on display has just been deleted, so its rows go too, and the mark
    // is cleared until another group is chosen.
    if (m_moSelected)
    {
        m_objectList.DeleteAllItems();
        m_moSelected = false;
    }
}

void CObject_View::ShowItem(HTREEITEM item)
{
    m_objectList.DeleteAllItems();
    const auto* objects =
        item != nullptr ? reinterpret_cast<const ObjectList*>(m_objectTree.GetItemData(item)) : nullptr;
    // An item without a list leaves m_moSelected as it was. ClearMoGroup relies on this: it
    // selects "MO", which leads here, and Refresh still finds the mark set afterwards.
    if (objects != nullptr)
    {
        const CString text = m_objectTree.GetItemText(item);
        m_moSelected = Contains(text, "TRXC") || Contains(text, "CF");
        AppendRows(*objects);
    }
    // The old rows are gone, so the object selected among them is dropped as well.
    SelectObject(nullptr);
}

// A failed query ends the filling with false and leaves the rows added so far. The name tests form
// a chain, so an object is judged by the first one that fits its name.
bool CObject_View::AppendRows(const ObjectList& objects)
{
    VELK_TRACE_FUNCTION("CObject_View::AppendRows()");
    const StructRev revision = StructRev(MainStructRevision());
    const bool numberedRadioGroups = revision >= oms_kolm_struct_rev_35_0;
    for (int i = 0; i < objects.GetSize(); ++i)
    {
        CBaseObject* object = objects[i];
        if (object == nullptr)
            continue;
        CString name;
        object->GetName(name);
        if (Contains(name, "RUS_RUS_CPRI"))
        {
            const bool leftOut = RegHoldsCpriUnit(velk::shell::NameDigit(name));
            // Tested before leftOut, because the false of a failed read would otherwise pass for
            // "not held" and add the row.
            if (!facade::NoErrorPending())
                VELK_RETURN(false);
            if (leftOut)
                continue;
        }
        else if (velk::shell::IsPathCheckedName(name))
        {
            // A failure ends the whole list, while "not found" leaves out just this object.
            const velk::shell::PathCheck found = velk::shell::ObjectPagePathCheck(name);
            if (found == velk::shell::PathCheck::kFailed)
                VELK_RETURN(false);
            if (found == velk::shell::PathCheck::kNotFound)
                continue;
        }
        else if (Contains(name, "CDU_SPL_LOSS"))
            continue;
        else if (object->GetVelk_ObjectType() == votRUS && numberedRadioGroups &&
                 Contains(name, velk::constants::kRadioGroupTypeWord))
            continue;
        AppendRow(object, revision);
    }
    VELK_RETURN(true);
}

CString CObject_View::RowName(CBaseObject* object, StructRev revision)
{
    CString name;
    object->GetName(name);
    // Below revision 35.0 the radio groups are listed under a configured prefix and their last
    // character: the prefix "Unit " and a name ending in 2 give "Unit 2". Without a prefix the
    // name stays. From 35.0 on AppendRows leaves out the RUS objects so named.
    if (revision < oms_kolm_struct_rev_35_0 && Contains(name, velk::constants::kRadioGroupTypeWord))
    {
        const CString prefix =
            GetRegString(velk::constants::kVelkWindowsKey, velk::constants::kRadioUnitModelPrefix, "", 0);
        if (!prefix.IsEmpty() && !name.IsEmpty())
            name = prefix + name.Right(1);
    }
    return Convert_ruName_to_marketName(name);
}

CString CObject_View::PresentText(CBaseObject* object) const
{
    const CabinetType cabinet = MainCabinetType();
    bool present = object->IsExpected();
    // On this cabinet a PSU is shown as present whatever its own flag says.
    if (cabinet == ctDuvi && object->GetVelk_ObjectType() == votPSU)
        present = true;
    else if (cabinet == ctHodu)
    {
        CString name;
        object->GetName(name);
        // On Hodu only objects of the Misc group keep their own flag, and even there not the
        // antenna system or names with "Hodu". The others follow their TRU: index 2 asks TRU 2,
        // index -1 asks TRU 0, and no TRU object means "No".
        const bool ownFlag = object->GetObjectGroup() == "Misc" && !Contains(name, "ANTENNA SYSTEM") &&
                             !Contains(name, "Hodu");
        if (!ownFlag)
        {
            CTRU_Obj* tru = m_pObjectManager != nullptr
                                ? m_pObjectManager->GetTRU_Obj(std::max(object->GetIndex(), 0))
                                : nullptr;
            present = tru != nullptr && tru->IsExpected();
        }
    }
    return present ? "Yes" : "No";
}

void CObject_View::AppendRow(CBaseObject* object, StructRev revision)
{
    const int row = m_objectList.InsertItem(m_objectList.GetItemCount(), RowName(object, revision));
    if (row < 0)
        return;
    // Selection, lookup and sorting work with this pointer, so a row must not stay without it.
    m_objectList.SetItemData(row, reinterpret_cast<DWORD_PTR>(object));
    m_objectList.SetItemText(row, 1, object->GetObjectGroup());
    m_objectList.SetItemText(row, 2, PresentText(object));
}

// An object that has no row here leaves the current selection unchanged; only null clears it.
void CObject_View::SelectObject(CBaseObject* object)
{
    if (object == nullptr)
    {
        m_pSelectedObject = nullptr;
        SetObjectName(nullptr);
        return;
    }
    // Only the pointers are compared, so the object itself is not read during the search.
    for (int row = 0; row < m_objectList.GetItemCount(); ++row)
        if (reinterpret_cast<CBaseObject*>(m_objectList.GetItemData(row)) == object)
        {
            m_objectList.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_objectList.EnsureVisible(row, FALSE);
            // Set here as well, because a row that was already selected causes no selection change
            // for OnNotify to act on.
            m_pSelectedObject = object;
            return;
        }
}

BOOL CObject_View::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == kTreeId && header->code == TVN_SELCHANGED)
        ShowItem(reinterpret_cast<const NMTREEVIEW*>(header)->itemNew.hItem);
    else if (header != nullptr && header->idFrom == kListId)
    {
        const auto* list = reinterpret_cast<const NMLISTVIEW*>(header);
        switch (header->code)
        {
        case LVN_ITEMCHANGED:
            // Acts only when a row turns from unselected to selected; changes of focus, text or
            // data and deselections pass by.
            if ((list->uChanged & LVIF_STATE) && (list->uNewState & LVIS_SELECTED) &&
                !(list->uOldState & LVIS_SELECTED))
            {
                m_pSelectedObject = reinterpret_cast<CBaseObject*>(m_objectList.GetItemData(list->iItem));
                SetObjectName(m_pSelectedObject);
            }
            break;
        case NM_CLICK:
            // Deselecting alone keeps the object, so a click that leaves no row selected, as on
            // the empty area, clears it here.
            if (m_objectList.GetNextItem(-1, LVNI_SELECTED) < 0)
                SelectObject(nullptr);
            break;
        case NM_DBLCLK:
            if (m_pSelectedObject != nullptr)
                m_pSelectedObject->DoubleClick();
            break;
        case LVN_COLUMNCLICK:
            // The column serves as index into the direction flags, one for each column.
            if (list->iSubItem >= 0 && list->iSubItem < int(std::size(m_sortAscending)))
                velk::shell::SortObjectRowsByClick(m_objectList, list->iSubItem,
                                                   m_sortAscending[list->iSubItem]);
            break;
        default:
            break;
        }
    }
    return CBaseView::OnNotify(wParam, lParam, result);
}

void CObject_View::OnContextMenu(CWnd* wnd, CPoint point)
{
    // A right click that leaves no row selected clears the object before the base class handles
    // the menu.
    if (wnd == &m_objectList && m_objectList.GetNextItem(-1, LVNI_SELECTED) < 0)
        SelectObject(nullptr);
    CBaseView::OnContextMenu(wnd, point);
}

void CObject_View::Layout()
{
    // Size messages can arrive before OnInitDialog has attached the two controls.
    if (m_objectTree.GetSafeHwnd() == nullptr || m_objectList.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    const int height = client.Height();
    if (CWnd* label = GetDlgItem(kLabelId))
        label->MoveWindow(10, 10, m_objectTreeWidth, 20);
    m_objectTree.MoveWindow(10, 30, m_objectTreeWidth, height - 40);
    // In a client area 400 wide with a tree of 130, the tree spans 10 to 140 and the list starts
    // at 142, 248 wide. That leaves a gap of 2 for the split and a margin of 10 on the right.
    m_objectList.MoveWindow(m_objectTreeWidth + 12, 10, width - m_objectTreeWidth - 22, height - 20);
}

void CObject_View::OnSize(UINT type, int cx, int cy)
{
    CBaseView::OnSize(type, cx, cy);
    Layout();
}

LRESULT CObject_View::OnNcHitTest(CPoint point)
{
    const LRESULT hit = CBaseView::OnNcHitTest(point);
    if (m_objectTree.GetSafeHwnd() != nullptr && m_objectList.GetSafeHwnd() != nullptr)
    {
        CRect tree, list;
        m_objectTree.GetWindowRect(&tree);
        m_objectList.GetWindowRect(&list);
        // Both the point and the two rectangles are in screen coordinates. The result is kept for
        // OnSetCursor and OnLButtonDown, which follow the hit test, while the hit code itself is
        // passed on unchanged.
        m_splitter = point.x >= tree.right && point.x <= list.left;
    }
    return hit;
}

BOOL CObject_View::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The window test leaves the child controls their own cursors.
    if (m_splitter && wnd == this && (hitTest & 1u))
    {
        ::SetCursor(m_splitCursor);
        return TRUE;
    }
    return CBaseView::OnSetCursor(wnd, hitTest, message);
}

void CObject_View::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_splitter)
    {
        CRect client;
        GetClientRect(&client);
        // Only the strip's left edge is measured: a press at 141 starts it at 140, and a drop with
        // the edge at 170 adds 30, turning a tree width of 130 into 160.
        const CRect start(point.x - 1, 0, point.x + 1, client.Height());
        CSizeTracker tracker(&start, CRectTracker::hatchInside);
        // A drag that is cancelled or moves nothing leaves width and layout as they are.
        if (tracker.Track(this, point, FALSE, nullptr))
        {
            m_objectTreeWidth += tracker.m_rect.left - start.left;
            Layout();
        }
    }
    CBaseView::OnLButtonDown(flags, point);
}
