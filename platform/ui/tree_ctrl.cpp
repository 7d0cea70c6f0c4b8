/*
 * Implements an image list and a tree control with the system's calls on top of a QTreeWidget. An
 * inserted item gets a handle number that is kept both in the item's data and as its key in
 * m_items, so HandleOf and ItemOf translate in either direction. The item's data also holds the
 * caller's parameter and two image indices, from which ApplyImages builds the icon. Qt's signals
 * and the mouse hooks of CTreeWidget become notifications to the parent. Code that removes items
 * has to take them out of m_items too, or a handle would lead to a deleted item.
 */
#include "platform/ui/tree_ctrl.h"

#include "platform/core/win_handles.h"
#include "platform/ui/gdi.h"
#include "platform/ui/icons.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/text_1252.h"

#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <functional>

namespace velk::ui
{
namespace
{

// The values kept in column 0 of an item, beside Qt's own roles: its handle, the caller's
// parameter and the image indices for the normal and the selected state.
constexpr int kHandleRole = Qt::UserRole + 1;
constexpr int kDataRole = Qt::UserRole + 2;
constexpr int kImageRole = Qt::UserRole + 3;
constexpr int kSelectedImageRole = Qt::UserRole + 4;

class CTreeWidget : public QTreeWidget
{
public:
    CTreeWidget(QWidget* parent, DWORD style) : QTreeWidget(parent)
    {
        setHeaderHidden(true);
        setColumnCount(1);
        setRootIsDecorated((style & TVS_LINESATROOT) != 0);
        setItemsExpandable(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setDragEnabled(false);
    }
    std::function<void(UINT code, QTreeWidgetItem* item)> onClick;
    std::function<void()> beforeUserSelect;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Has to run before the base class, which changes the current item during the press; the
        // change notification then already knows that the mouse caused it.
        if (beforeUserSelect)
            beforeUserSelect();
        QTreeWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        // The base class finishes its own handling first, so the parent hears of the click after
        // Qt has dealt with it. A button other than the right one is reported as NM_CLICK.
        QTreeWidget::mouseReleaseEvent(event);
        if (onClick)
            onClick(event->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK, item);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseDoubleClickEvent(event);
        if (onClick && event->button() == Qt::LeftButton)
            onClick(NM_DBLCLK, itemAt(event->position().toPoint()));
    }
};

// Labels are compared in their 1252 form without regard to case, so characters that 1252 cannot
// hold all compare as '?'. InsertItem with TVI_SORT and SortChildren share this order.
int CompareLabels(const QString& a, const QString& b)
{
    return velk::CompareNoCase1252(ToCp1252(a), ToCp1252(b));
}

} // namespace

// ---- CImageList ----

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_size = CSize(cx, cy);
    m_images.clear();
    return TRUE;
}

// Answers the new image's index, or -1 for an icon without an image or a list without a size. An
// icon of another size is stretched to the list's size, even if that changes its proportions.
int CImageList::Add(HICON icon)
{
    QImage image = IconImage(icon);
    if (image.isNull() || m_size.cx <= 0)
        return -1;
    if (image.size() != QSize(m_size.cx, m_size.cy))
        image = image.scaled(m_size.cx, m_size.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return static_cast<int>(m_images.size()) - 1;
}

// Cuts a strip into images of the list's width and answers the index of the first one. A strip 50
// pixels wide in a list of width 16 gives three images, at x = 0, 16 and 32; the last two columns
// are dropped. A strip narrower than one image adds nothing and answers -1.
int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    if (!bitmap || m_size.cx <= 0)
        return -1;
    QImage strip = bitmap->GetImage().convertToFormat(QImage::Format_ARGB32);
    if (strip.isNull())
        return -1;
    // The alpha byte is left out on both sides of the comparison, so only the colour decides. A
    // pixel that matches becomes 0, which is fully transparent.
    const QRgb transparent = QColor(GetRValue(mask), GetGValue(mask), GetBValue(mask)).rgb() & 0x00FFFFFFu;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if ((strip.pixel(x, y) & 0x00FFFFFFu) == transparent)
                strip.setPixel(x, y, 0u);
    const int first = static_cast<int>(m_images.size());
    for (int x = 0; x + m_size.cx <= strip.width(); x += m_size.cx)
        m_images.push_back(strip.copy(x, 0, m_size.cx, std::min<int>(m_size.cy, strip.height())));
    return static_cast<int>(m_images.size()) > first ? first : -1;
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    m_size = CSize();
    return TRUE;
}

COLORREF CImageList::SetBkColor(COLORREF color)
{
    const COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

// An index out of range gives a null image, which ApplyImages takes as "no picture". With a
// background colour set, the image is painted over that colour, so its transparent parts come out
// filled.
QImage CImageList::GetImage(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_images.size()))
        return QImage();
    const QImage& image = m_images[static_cast<std::size_t>(index)];
    if (m_bkColor == CLR_NONE)
        return image;
    QImage drawn(image.size(), QImage::Format_ARGB32);
    drawn.fill(QColor(GetRValue(m_bkColor), GetGValue(m_bkColor), GetBValue(m_bkColor)));
    QPainter painter(&drawn);
    painter.drawImage(0, 0, image);
    return drawn;
}

// ---- CTreeCtrl ----

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

CTreeCtrl::~CTreeCtrl() = default;

QWidget* CTreeCtrl::MakeWidget(DWORD style, QWidget* parent)
{
    return new CTreeWidget(parent, style);
}

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // Qt wants a width and height instead of the right and bottom edges: left 10, top 20, right
    // 110, bottom 70 becomes 100 by 50 at (10, 20).
    return ControlFactory::Create(*this, ControlKind::kTreeView, "", style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

bool CTreeCtrl::AcceptsWidget(QWidget* widget) const
{
    // CTreeWidget has no meta-object of its own, so only dynamic_cast can tell it from a plain
    // QTreeWidget.
    return dynamic_cast<CTreeWidget*>(widget) != nullptr;
}

QTreeWidget* CTreeCtrl::Tree() const
{
    return qobject_cast<QTreeWidget*>(m_widget);
}

// Answers null for a handle that is not in the map, such as TVI_ROOT; callers that allow the root
// have to test for it first.
QTreeWidgetItem* CTreeCtrl::ItemOf(HTREEITEM item) const
{
    auto it = m_items.find(velk::HandleValue(item));
    return it == m_items.end() ? nullptr : it->second;
}

HTREEITEM CTreeCtrl::HandleOf(QTreeWidgetItem* item) const
{
    return item ? velk::HandleFromValue<HTREEITEM>(item->data(0, kHandleRole).value<qulonglong>()) : nullptr;
}

// The pictures are copied into the icon here, so a later change to the image list shows only after
// this runs again for the item. Without a list the icon stays as it is.
void CTreeCtrl::ApplyImages(QTreeWidgetItem* item) const
{
    if (!m_images || !item)
        return;
    const QImage normal = m_images->GetImage(item->data(0, kImageRole).toInt());
    const QImage selected = m_images->GetImage(item->data(0, kSelectedImageRole).toInt());
    QIcon icon;
    if (!normal.isNull())
        icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    if (!selected.isNull())
        icon.addPixmap(QPixmap::fromImage(selected), QIcon::Selected);
    item->setIcon(0, icon);
}

// The text is not included and the mask says so; a handler that needs it asks with GetItemText. A
// null item gives an all-zero record, as when nothing was selected before.
TVITEM CTreeCtrl::Describe(QTreeWidgetItem* item) const
{
    TVITEM out{};
    if (!item)
        return out;
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    out.hItem = HandleOf(item);
    out.lParam = static_cast<LPARAM>(item->data(0, kDataRole).value<qulonglong>());
    out.iImage = item->data(0, kImageRole).toInt();
    out.iSelectedImage = item->data(0, kSelectedImageRole).toInt();
    return out;
}

void CTreeCtrl::ConnectNotifications()
{
    auto* tree = dynamic_cast<CTreeWidget*>(m_widget.data());
    if (!tree)
        return;
    // The connections below hang on this object and end when it is destroyed, so their captured
    // pointer to the control is not used after that.
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    tree->beforeUserSelect = [this] { m_selectAction = TVC_BYMOUSE; };
    tree->onClick = [this](UINT code, QTreeWidgetItem*)
    {
        // The click ends the mouse action; without this reset a later change by keyboard or
        // program would still be reported as TVC_BYMOUSE.
        m_selectAction = TVC_UNKNOWN;
        NMHDR header{m_hWnd, static_cast<UINT_PTR>(m_id), code};
        NotifyParent(&header);
    };
    QObject::connect(tree, &QTreeWidget::currentItemChanged, m_signals.get(),
                     [this](QTreeWidgetItem* now, QTreeWidgetItem* before)
                     {
                         NMTREEVIEW nm{};
                         nm.hdr.code = TVN_SELCHANGED;
                         nm.action = m_selectAction;
                         nm.itemOld = Describe(before);
                         nm.itemNew = Describe(now);
                         NotifyParent(&nm.hdr);
                     });
    // Only expanding is reported; no handler is connected for a collapse.
    QObject::connect(tree, &QTreeWidget::itemExpanded, m_signals.get(),
                     [this](QTreeWidgetItem* item)
                     {
                         NMTREEVIEW nm{};
                         nm.hdr.code = TVN_ITEMEXPANDED;
                         nm.action = TVE_EXPAND;
                         nm.itemNew = Describe(item);
                         NotifyParent(&nm.hdr);
                     });
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0,
                      parent, after);
}

// The other overloads end here. The mask says which arguments count: a text, parameter or image
// without its flag is stored as empty or 0, while a missing selected image falls back to the image
// argument.
HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state,
                                UINT stateMask, LPARAM param, HTREEITEM parent, HTREEITEM after)
{
    QTreeWidget* tree = Tree();
    if (!tree)
        return nullptr;
    QTreeWidgetItem* above = parent == TVI_ROOT || !parent ? nullptr : ItemOf(parent);
    // An unknown parent is refused rather than taken as the root, so the item cannot turn up at
    // the wrong level.
    if (parent != TVI_ROOT && parent && !above)
        return nullptr;
    const QString label = (mask & TVIF_TEXT) && text ? FromCp1252(text) : QString();
    const int count = above ? above->childCount() : tree->topLevelItemCount();
    auto childAt = [&](int i) { return above ? above->child(i) : tree->topLevelItem(i); };
    int index = count;
    if (after == TVI_FIRST)
        index = 0;
    else if (after == TVI_SORT)
    {
        index = 0;
        // Stops at the first label that sorts after the new one, so an equal label goes behind
        // those already there. Among "a", "B", "d" a new "b" gets index 2. The siblings have to be
        // in order already for this to hold.
        while (index < count && CompareLabels(childAt(index)->text(0), label) <= 0)
            ++index;
    }
    else if (after != TVI_LAST && after)
    {
        QTreeWidgetItem* sibling = ItemOf(after);
        // If the sibling is unknown or sits under another parent, the index stays at the count and
        // the item goes last.
        for (int i = 0; i < count; ++i)
            if (childAt(i) == sibling)
                index = i + 1;
    }
    auto* item = new QTreeWidgetItem();
    item->setText(0, label);
    const std::uintptr_t handle = velk::NewHandleValue();
    item->setData(0, kHandleRole, QVariant::fromValue<qulonglong>(handle));
    item->setData(0, kDataRole, QVariant::fromValue<qulonglong>((mask & TVIF_PARAM) ? param : 0));
    item->setData(0, kImageRole, (mask & TVIF_IMAGE) ? image : 0);
    item->setData(0, kSelectedImageRole, (mask & TVIF_SELECTEDIMAGE) ? selectedImage : image);
    {
        // Inserting the first item makes it current in Qt; the system selects nothing by itself.
        const QSignalBlocker quiet(tree);
        QTreeWidgetItem* current = tree->currentItem();
        if (above)
            above->insertChild(index, item);
        else
            tree->insertTopLevelItem(index, item);
        // The former current item is put back while the signals are still blocked, so the parent
        // gets no TVN_SELCHANGED for an insertion.
        if (tree->currentItem() != current)
            tree->setCurrentItem(current);
    }
    // The map entry has to exist before SetItemState below, which looks the item up by its handle.
    m_items[handle] = item;
    ApplyImages(item);
    const HTREEITEM inserted = velk::HandleFromValue<HTREEITEM>(handle);
    if (mask & TVIF_STATE)
        SetItemState(inserted, state, stateMask);
    return inserted;
}

// Bold is the only state kept, and it lives in the item's font. Other bits are ignored and still
// answer TRUE; a bold state without TVIS_BOLD in the mask changes nothing.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT stateMask)
{
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    if (stateMask & TVIS_BOLD)
    {
        QFont font = found->font(0);
        font.setBold((state & TVIS_BOLD) != 0);
        found->setFont(0, font);
    }
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT stateMask) const
{
    const QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return 0;
    return found->font(0).bold() ? (TVIS_BOLD & stateMask) : 0u;
}

// Removes the item and its whole subtree from the map, children first. It reads the handles from
// the items themselves, so it has to run before they are deleted.
void CTreeCtrl::Forget(QTreeWidgetItem* item)
{
    if (!item)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    m_items.erase(item->data(0, kHandleRole).value<qulonglong>());
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    Forget(found);
    // Qt deletes the children with the item and takes it out of its parent.
    delete found;
    return TRUE;
}

// Sorts one level only: the direct children of the item, or the top-level items for TVI_ROOT or
// null. Items are moved, not made anew, so handles and data stay valid.
BOOL CTreeCtrl::SortChildren(HTREEITEM item)
{
    QTreeWidget* tree = Tree();
    if (!tree)
        return FALSE;
    QTreeWidgetItem* parent = item == TVI_ROOT || !item ? tree->invisibleRootItem() : ItemOf(item);
    if (!parent)
        return FALSE;
    // Taking out and putting back the items would otherwise send the parent selection and
    // expansion notifications although nothing changed for the user.
    const QSignalBlocker quiet(tree);
    QTreeWidgetItem* const current = tree->currentItem();
    // Taking the items out forgets which of them and their descendants were open.
    std::vector<QTreeWidgetItem*> expanded;
    std::function<void(QTreeWidgetItem*)> note = [&](QTreeWidgetItem* at)
    {
        for (int i = 0; i < at->childCount(); ++i)
        {
            if (at->child(i)->isExpanded())
                expanded.push_back(at->child(i));
            note(at->child(i));
        }
    };
    note(parent);
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    // A stable sort keeps items with equal labels, such as "Abc" and "ABC", in the order they had.
    std::stable_sort(children.begin(), children.end(),
                     [](QTreeWidgetItem* a, QTreeWidgetItem* b)
                     { return CompareLabels(a->text(0), b->text(0)) < 0; });
    parent->addChildren(children);
    // An item can be opened only while it belongs to the tree, so this comes after the children
    // are back.
    for (QTreeWidgetItem* open : expanded)
        open->setExpanded(true);
    if (current)
        tree->setCurrentItem(current);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* tree = Tree();
    if (!tree)
        return FALSE;
    // The map is emptied before the items go, so a handler called during the clearing cannot reach
    // a deleted item through its handle.
    m_items.clear();
    tree->clear();
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    QTreeWidgetItem* found = ItemOf(item);
    return found ? ToCp1252(found->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text)
{
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    found->setText(0, FromCp1252(text ? text : ""));
    return TRUE;
}

// An unknown handle answers 0, which cannot be told from a stored 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    QTreeWidgetItem* found = ItemOf(item);
    return found ? static_cast<DWORD_PTR>(found->data(0, kDataRole).value<qulonglong>()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    found->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    image = found->data(0, kImageRole).toInt();
    selectedImage = found->data(0, kSelectedImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    found->setData(0, kImageRole, image);
    found->setData(0, kSelectedImageRole, selectedImage);
    ApplyImages(found);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    QTreeWidget* tree = Tree();
    return tree && tree->topLevelItemCount() > 0 ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

// For TVI_ROOT or null the first top-level item counts as the child, so a walk over the whole tree
// can start with either.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (item == TVI_ROOT || !item)
        return GetRootItem();
    QTreeWidgetItem* found = ItemOf(item);
    return found && found->childCount() > 0 ? HandleOf(found->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* found = ItemOf(item);
    if (!tree || !found)
        return nullptr;
    // A top-level item has no parent in Qt; its position and its siblings then come from the tree
    // itself.
    QTreeWidgetItem* parent = found->parent();
    const int index = parent ? parent->indexOfChild(found) : tree->indexOfTopLevelItem(found);
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    if (index + 1 >= count)
        return nullptr;
    return HandleOf(parent ? parent->child(index + 1) : tree->topLevelItem(index + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* found = ItemOf(item);
    if (!tree || !found)
        return nullptr;
    QTreeWidgetItem* parent = found->parent();
    const int index = parent ? parent->indexOfChild(found) : tree->indexOfTopLevelItem(found);
    if (index <= 0)
        return nullptr;
    return HandleOf(parent ? parent->child(index - 1) : tree->topLevelItem(index - 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    QTreeWidgetItem* found = ItemOf(item);
    // For a top-level item parent() is null, and HandleOf turns that into a null handle, not
    // TVI_ROOT.
    return found ? HandleOf(found->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code)
    {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_CARET:
        return GetSelectedItem();
    default:
        return nullptr;
    }
}

// The selection is Qt's current item, the same one that SelectItem sets and that TVN_SELCHANGED
// reports.
HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    QTreeWidget* tree = Tree();
    return tree ? HandleOf(tree->currentItem()) : nullptr;
}

// A null handle clears the selection, while an unknown one fails and leaves it alone. The parent
// is notified through currentItemChanged, as for a user's choice, but with TVC_UNKNOWN as the
// action.
BOOL CTreeCtrl::SelectItem(HTREEITEM item)
{
    QTreeWidget* tree = Tree();
    if (!tree)
        return FALSE;
    QTreeWidgetItem* found = item ? ItemOf(item) : nullptr;
    if (item && !found)
        return FALSE;
    m_selectAction = TVC_UNKNOWN;
    tree->setCurrentItem(found);
    if (found)
        found->setSelected(true);
    return TRUE;
}

// Opening an item here also sends TVN_ITEMEXPANDED, since Qt's signal does not tell a call from a
// user's click. A code other than the three handled changes nothing and still answers TRUE.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    QTreeWidgetItem* found = ItemOf(item);
    if (!found)
        return FALSE;
    if (code == TVE_EXPAND)
        found->setExpanded(true);
    else if (code == TVE_COLLAPSE)
        found->setExpanded(false);
    else if (code == TVE_TOGGLE)
        found->setExpanded(!found->isExpanded());
    return TRUE;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    QTreeWidgetItem* found = ItemOf(item);
    return found && found->childCount() > 0 ? TRUE : FALSE;
}

UINT CTreeCtrl::GetCount() const
{
    // Counts the items of all levels, not only the top one.
    return static_cast<UINT>(m_items.size());
}

// The tree keeps only the pointer and reads the list whenever it builds an icon, so the list has
// to outlive its use here. The former list goes back to the caller. Kinds other than TVSIL_NORMAL
// are refused with null.
CImageList* CTreeCtrl::SetImageList(CImageList* images, int which)
{
    if (which != TVSIL_NORMAL)
        return nullptr;
    CImageList* old = m_images;
    m_images = images;
    if (QTreeWidget* tree = Tree())
    {
        if (images)
            tree->setIconSize(QSize(images->GetSize().cx, images->GetSize().cy));
        // Items keep their image indices when the list is taken away, so setting a list again
        // brings the icons back.
        for (const auto& [handle, item] : m_items)
            if (images)
                ApplyImages(item);
            else
                item->setIcon(0, QIcon());
    }
    return old;
}

HTREEITEM CTreeCtrl::HitTest(POINT point, UINT* flags) const
{
    QTreeWidget* tree = Tree();
    if (!tree)
        return nullptr;
    // The point is in client coordinates, but itemAt counts from the viewport. With the viewport
    // at (3, 3) and a client offset of (1, 1), the point (10, 10) becomes (8, 8). GetItemRect
    // makes the opposite shift.
    const QPoint at = QPoint(point.x, point.y) - (tree->viewport()->pos() - ClientOffset(this));
    QTreeWidgetItem* item = tree->itemAt(at);
    if (flags)
        *flags = item ? TVHT_ONITEM : TVHT_NOWHERE;
    return HandleOf(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, RECT* rect, BOOL) const
{
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* found = ItemOf(item);
    if (!tree || !found || !rect)
        return FALSE;
    // The result is in client coordinates. RECT's right and bottom lie one past the last pixel,
    // whereas QRect::right() is the last pixel itself: left 5 and width 20 give 25 here, not 24.
    const QRect r = tree->visualItemRect(found).translated(tree->viewport()->pos() - ClientOffset(this));
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    QTreeWidget* tree = Tree();
    QTreeWidgetItem* found = ItemOf(item);
    if (!tree || !found)
        return FALSE;
    // Qt also opens closed parents on the way to the item, which can send TVN_ITEMEXPANDED.
    tree->scrollToItem(found);
    return TRUE;
}

} // namespace velk::ui
