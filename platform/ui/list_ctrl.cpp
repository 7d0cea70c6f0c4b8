/*
 * Implements the list control on a QTreeWidget: each row is a top-level item, each sub-item a
 * column of it, and the item's data and image number sit beside the text of column 0. Calls from
 * the program go through Tree() to the widget, while clicks, selection changes and owner drawing
 * come back through callbacks that ConnectNotifications installs and that turn them into messages
 * to the parent. Rectangles and points are exchanged in client coordinates, but the widget works
 * in those of its viewport, below the header, so the geometry methods and the owner drawing
 * convert between the two.
 */
#include "platform/ui/list_ctrl.h"

#include "platform/ui/gdi.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/tree_ctrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

#include <algorithm>
#include <cstring>
#include <functional>

namespace velk::ui
{
namespace
{

// Both roles are kept on column 0 only. InsertColumn and DeleteColumn move texts and leave these
// roles alone, so a row keeps its data and image number when columns come and go.
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;

// The tree widget with two hooks, for painting a row and for reporting clicks. Both are empty
// until ConnectNotifications fills them, so each use tests its hook first.
class CListWidget : public QTreeWidget
{
public:
    CListWidget(QWidget* parent, DWORD style) : QTreeWidget(parent), m_style(style)
    {
        setRootIsDecorated(false);
        setItemsExpandable(false);
        // GetCountPerPage relies on this: it measures row 0 and takes the other rows to be as
        // high.
        setUniformRowHeights(true);
        setAllColumnsShowFocus(true);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
        setHeaderHidden((style & LVS_NOCOLUMNHEADER) != 0);
        header()->setSectionsClickable(!(style & LVS_NOSORTHEADER));
        // With stretching on, the last column would fill the spare width and not keep the width
        // set for it.
        header()->setStretchLastSection(false);
        header()->setSectionsMovable(false);
        // A new list has no columns until InsertColumn adds them. SetItemText and GetSubItemRect
        // still accept sub-item 0 in that state.
        setColumnCount(0);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    }

    std::function<void(QPainter*, const QStyleOptionViewItem&, int row)> ownerDraw;
    std::function<void(UINT code, int row)> onClick;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override
    {
        // Needs the hook as well as the style; without the hook Qt draws the row itself.
        if ((m_style & LVS_OWNERDRAWFIXED) && ownerDraw)
            ownerDraw(painter, option, index.row());
        else
            QTreeWidget::drawRow(painter, option, index);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // The row is noted at the press because the release reports it: a press on row 2 let go
        // over row 5 is a click on row 2.
        m_pressedRow = RowAt(event->position().toPoint());
        // A click below the rows leaves nothing selected, as the system's list.
        if (m_pressedRow < 0 && event->button() == Qt::LeftButton)
            clearSelection();
        QTreeWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Qt's own handling comes first, so that the selection is up to date when the parent hears
        // of the click.
        QTreeWidget::mouseReleaseEvent(event);
        if (onClick)
            onClick(event->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK, m_pressedRow);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseDoubleClickEvent(event);
        if (onClick && event->button() == Qt::LeftButton)
            onClick(NM_DBLCLK, RowAt(event->position().toPoint()));
    }

private:
    // Takes viewport coordinates, as itemAt does and as the mouse events here carry them. Gives -1
    // where there is no row.
    int RowAt(QPoint at) const
    {
        QTreeWidgetItem* item = itemAt(at);
        return item ? indexOfTopLevelItem(item) : -1;
    }

    DWORD m_style;
    int m_pressedRow = -1;
};

} // namespace

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

QWidget* CListCtrl::MakeWidget(DWORD style, QWidget* parent)
{
    return new CListWidget(parent, style);
}

// The right and bottom of a RECT lie just outside it, so a rectangle from 10 to 110 makes a widget
// 100 pixels wide.
BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kListView, "", style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

// Null when there is no widget or it is no tree widget, so callers test the result before using
// it.
QTreeWidget* CListCtrl::Tree() const
{
    return qobject_cast<QTreeWidget*>(m_widget);
}

bool CListCtrl::AcceptsWidget(QWidget* widget) const
{
    // CListWidget has no Q_OBJECT of its own, so qobject_cast cannot pick it out; dynamic_cast
    // can. A plain QTreeWidget is refused because it lacks the hooks.
    return dynamic_cast<CListWidget*>(widget) != nullptr;
}

// Wires the widget's events to notifications for the parent. The signal connections have m_signals
// as their context object, so they end when it is destroyed; the lambdas use `this` and must not
// outlive the control. A second call on the same widget would connect the signals again and send
// their notifications twice.
void CListCtrl::ConnectNotifications()
{
    auto* list = dynamic_cast<CListWidget*>(m_widget.data());
    if (!list)
        return;
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    list->onClick = [this](UINT code, int row)
    {
        NMITEMACTIVATE nm{};
        nm.hdr.code = code;
        // Row -1 tells the parent that the press was below the rows.
        nm.iItem = row;
        NotifyParent(&nm.hdr);
    };
    // Comes only from a clickable header, that is, without LVS_NOSORTHEADER. The click belongs to
    // no row, hence item -1.
    QObject::connect(list->header(), &QHeaderView::sectionClicked, m_signals.get(),
                     [this](int column)
                     {
                         NMLISTVIEW nm{};
                         nm.hdr.code = LVN_COLUMNCLICK;
                         nm.iItem = -1;
                         nm.iSubItem = column;
                         NotifyParent(&nm.hdr);
                     });
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, m_signals.get(),
                     [this](const QItemSelection& selected, const QItemSelection& deselected)
                     {
                         auto tell = [this](const QItemSelection& range, bool now)
                         {
                             // A selected row appears here with one index per column; keeping
                             // column 0 alone gives one notification per row, so a row of three
                             // columns is told once, not three times. The rows are gathered as
                             // plain numbers first, so that no index list is being walked while
                             // the parent's code runs.
                             std::vector<int> rows;
                             for (const QModelIndex& index : range.indexes())
                                 if (index.column() == 0)
                                     rows.push_back(index.row());
                             for (int row : rows)
                             {
                                 NMLISTVIEW nm{};
                                 nm.hdr.code = LVN_ITEMCHANGED;
                                 nm.iItem = row;
                                 nm.uChanged = LVIF_STATE;
                                 // The focus bit goes into both states, so that the selection is
                                 // the only difference between them. Selecting the focused row
                                 // gives LVIS_FOCUSED as the old state and LVIS_SELECTED with
                                 // LVIS_FOCUSED as the new one.
                                 const UINT focus = GetItemState(row, LVIS_FOCUSED);
                                 nm.uNewState = (now ? LVIS_SELECTED : 0u) | focus;
                                 nm.uOldState = (now ? 0u : LVIS_SELECTED) | focus;
                                 nm.lParam = static_cast<LPARAM>(GetItemData(row));
                                 NotifyParent(&nm.hdr);
                             }
                         };
                         // Losses are told before gains: when the selection moves from row 1 to
                         // row 4, the parent hears of row 1 first.
                         tell(deselected, false);
                         tell(selected, true);
                     });
    list->ownerDraw = [this, list](QPainter* painter, const QStyleOptionViewItem& option, int row)
    {
        CWnd* parent = GetParent();
        if (!parent)
            return;
        // The row in client coordinates: the header's height above it.
        const QPoint toClient = list->viewport()->pos() - ClientOffset(this);
        // This rectangle is in viewport coordinates, while the parent is given client coordinates
        // in rcItem.
        const QRect rowRect = option.rect;
        RECT bounds;
        GetItemRect(row, &bounds, LVIR_BOUNDS);
        // The parent draws into a picture of the row, at least one pixel each way because a
        // painter cannot open on an empty image. It is filled with the list's background first, so
        // places the parent leaves alone look like the list.
        QImage picture(rowRect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        picture.fill(list->palette().color(QPalette::Base));
        QPainter rowPainter(&picture);
        // Shifts client coordinates so that the row's corner falls on the picture's origin. With a
        // header 20 pixels high and a row at viewport y 32, the parent draws at client y 52, which
        // lands at y 0 of the picture.
        rowPainter.translate(-(rowRect.topLeft() + toClient));
        CDC dc;
        dc.AttachPainter(&rowPainter, list->font(), &picture);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_LISTVIEW;
        item.CtlID = static_cast<UINT>(m_id);
        item.itemID = static_cast<UINT>(row);
        item.itemAction = ODA_DRAWENTIRE;
        // The focus is shown only while the list itself has the keyboard focus, though the current
        // row stays current without it.
        item.itemState = (GetItemState(row, LVIS_SELECTED) ? ODS_SELECTED : 0u) |
                         (GetItemState(row, LVIS_FOCUSED) && list->hasFocus() ? ODS_FOCUS : 0u);
        item.hwndItem = m_hWnd;
        item.hDC = dc.GetSafeHdc();
        // Spans all the columns from the scrolled left edge, so it can be wider than the picture;
        // what falls outside is cut off.
        item.rcItem = bounds;
        item.itemData = GetItemData(row);
        parent->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(&item));
        // The order matters: the DC lets go of the painter before that ends, and the painter ends
        // before its picture is drawn on the widget.
        dc.DetachPainter();
        rowPainter.end();
        painter->drawImage(rowRect.topLeft(), picture);
    };
}

// Qt adds the new column at the right end, so the heading texts and widths are saved, the new ones
// put in at their place, and all written back. Inserting C at 1 into A, B gives A, C, B. A
// position past the end is clamped to the end, and the position really used is returned.
int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int)
{
    QTreeWidget* list = Tree();
    if (!list || column < 0)
        return -1;
    const int count = list->columnCount();
    column = std::min(column, count);
    QTreeWidgetItem* head = list->headerItem();
    std::vector<QString> texts;
    for (int c = 0; c < count; ++c)
        texts.push_back(head->text(c));
    std::vector<int> widths;
    for (int c = 0; c < count; ++c)
        widths.push_back(list->columnWidth(c));
    const QString text = FromCp1252(heading ? heading : "");
    texts.insert(texts.begin() + column, text);
    // A negative width asks for one that fits the heading, with 12 pixels to spare.
    widths.insert(widths.begin() + column,
                  width >= 0 ? width : list->fontMetrics().horizontalAdvance(text) + 12);
    list->setColumnCount(count + 1);
    // Sub-item texts move right with the columns after the new one.
    for (int r = 0; r < list->topLevelItemCount(); ++r)
    {
        QTreeWidgetItem* item = list->topLevelItem(r);
        // Goes from right to left so that each text is copied before its place is overwritten.
        // With two columns and a new one at 0, column 2 takes the text of 1, then 1 that of 0, and
        // 0 is emptied.
        for (int c = count; c > column; --c)
            item->setText(c, item->text(c - 1));
        item->setText(column, QString());
    }
    for (int c = 0; c <= count; ++c)
    {
        head->setText(c, texts[static_cast<std::size_t>(c)]);
        list->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    head->setTextAlignment(column, format == LVCFMT_RIGHT    ? Qt::AlignRight
                                   : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                             : Qt::AlignLeft);
    return column;
}

// Qt drops columns from the right end, so the texts and widths after the deleted column first move
// one place left. Deleting column 1 of four copies 2 to 1 and 3 to 2, then cuts the count to
// three. Going upwards reads each source before it is overwritten.
BOOL CListCtrl::DeleteColumn(int column)
{
    QTreeWidget* list = Tree();
    if (!list || column < 0 || column >= list->columnCount())
        return FALSE;
    const int count = list->columnCount();
    for (int r = 0; r < list->topLevelItemCount(); ++r)
    {
        QTreeWidgetItem* item = list->topLevelItem(r);
        for (int c = column; c + 1 < count; ++c)
            item->setText(c, item->text(c + 1));
    }
    QTreeWidgetItem* head = list->headerItem();
    for (int c = column; c + 1 < count; ++c)
    {
        head->setText(c, head->text(c + 1));
        list->setColumnWidth(c, list->columnWidth(c + 1));
    }
    list->setColumnCount(count - 1);
    return TRUE;
}

// Fills only the fields that the caller's mask asks for.
BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const
{
    QTreeWidget* list = Tree();
    if (!list || !info || column < 0 || column >= list->columnCount())
        return FALSE;
    if (info->mask & LVCF_WIDTH)
        info->cx = list->columnWidth(column);
    if (info->mask & LVCF_SUBITEM)
        info->iSubItem = column;
    if (info->mask & LVCF_FMT)
        info->fmt = LVCFMT_LEFT;
    if ((info->mask & LVCF_TEXT) && info->pszText && info->cchTextMax > 0)
    {
        const CString text = ToCp1252(list->headerItem()->text(column));
        // One byte is kept for the terminator: with cchTextMax 4, "Name" comes back as "Nam".
        const int n = std::min(text.GetLength(), info->cchTextMax - 1);
        std::memcpy(info->pszText, static_cast<const char*>(text), static_cast<std::size_t>(n));
        info->pszText[n] = '\0';
    }
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    QTreeWidget* list = Tree();
    return list ? list->columnCount() : 0;
}

int CListCtrl::GetColumnWidth(int column) const
{
    QTreeWidget* list = Tree();
    return list && column >= 0 && column < list->columnCount() ? list->columnWidth(column) : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    QTreeWidget* list = Tree();
    if (!list || column < 0 || column >= list->columnCount())
        return FALSE;
    list->setColumnWidth(column, width);
    return TRUE;
}

int CListCtrl::InsertItem(int index, LPCSTR text)
{
    // The cast only satisfies the type of pszText; the overload called here reads the text and
    // does not write to it.
    LVITEM item{LVIF_TEXT, index, 0, 0, 0, const_cast<LPSTR>(text), 0, 0, 0};
    return InsertItem(&item);
}

// Returns the index where the row really went, which can differ from the one asked for, so callers
// should use the result for later calls on the row. Sub-items are refused: they are filled in
// through SetItemText or SetItem.
int CListCtrl::InsertItem(const LVITEM* item)
{
    QTreeWidget* list = Tree();
    if (!list || !item || item->iSubItem != 0)
        return -1;
    const QString text = (item->mask & LVIF_TEXT) && item->pszText ? FromCp1252(item->pszText) : QString();
    // An index out of range is brought to the nearest end: 100 in a list of three rows becomes 3,
    // which appends.
    int index = std::clamp(item->iItem, 0, list->topLevelItemCount());
    // A sorted list ignores the index asked for and scans for the first row that belongs after the
    // new one. In an ascending list of "a" and "c", "b" stops at "c" and gets index 1. Equal texts
    // do not stop the scan, so a new row goes after its equals. The place is right only if the
    // rows are already in order.
    if (m_style & (LVS_SORTASCENDING | LVS_SORTDESCENDING))
    {
        const bool ascending = (m_style & LVS_SORTASCENDING) != 0;
        const CString key = ToCp1252(text);
        index = 0;
        while (index < list->topLevelItemCount())
        {
            const int order = velk::CompareNoCase1252(ToCp1252(list->topLevelItem(index)->text(0)), key);
            if (ascending ? order > 0 : order < 0)
                break;
            ++index;
        }
    }
    auto* row = new QTreeWidgetItem();
    row->setText(0, text);
    row->setData(0, kDataRole, QVariant::fromValue<qulonglong>((item->mask & LVIF_PARAM) ? item->lParam : 0));
    // -1 stands for no image.
    row->setData(0, kImageRole, (item->mask & LVIF_IMAGE) ? item->iImage : -1);
    // The icon is taken from the image list set at this moment, so the list has to be set before
    // the rows are inserted.
    if (m_small && (item->mask & LVIF_IMAGE) && item->iImage >= 0)
        row->setIcon(0, QIcon(QPixmap::fromImage(m_small->GetImage(item->iImage))));
    list->insertTopLevelItem(index, row);
    // Must follow the insertion, because SetItemState finds the row by its index in the widget.
    if (item->mask & LVIF_STATE)
        SetItemState(index, item->state, item->stateMask);
    return index;
}

BOOL CListCtrl::DeleteItem(int item)
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount())
        return FALSE;
    // takeTopLevelItem hands the row over to the caller, who has to delete it. The rows below move
    // up by one, so a loop that deletes several should run from the last to the first.
    delete list->takeTopLevelItem(item);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    QTreeWidget* list = Tree();
    if (!list)
        return FALSE;
    list->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    QTreeWidget* list = Tree();
    return list ? list->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text)
{
    QTreeWidget* list = Tree();
    // The limit is at least one column, so that a row's own text can be set before any column
    // exists.
    if (!list || item < 0 || item >= list->topLevelItemCount() || subItem < 0 ||
        subItem >= std::max(1, list->columnCount()))
        return FALSE;
    list->topLevelItem(item)->setText(subItem, FromCp1252(text ? text : ""));
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount() || subItem < 0)
        return CString();
    return ToCp1252(list->topLevelItem(item)->text(subItem));
}

// Copies at most length - 1 bytes and always ends the copy with a zero. The result is the number
// of bytes copied, without the terminator; a missing or zero-length buffer gives 0 and is not
// touched.
int CListCtrl::GetItemText(int item, int subItem, LPSTR buffer, int length) const
{
    if (!buffer || length <= 0)
        return 0;
    const CString text = GetItemText(item, subItem);
    const int n = std::min(text.GetLength(), length - 1);
    std::memcpy(buffer, static_cast<const char*>(text), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount())
        return FALSE;
    // Stored as qulonglong, the same type GetItemData reads back, so a pointer-sized value
    // survives the trip.
    list->topLevelItem(item)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount())
        return 0;
    return static_cast<DWORD_PTR>(list->topLevelItem(item)->data(0, kDataRole).value<qulonglong>());
}

// `mask` says which of the states to change and `state` gives their new values, so a bit outside
// the mask is left as it was. A change of selection made here reaches the parent as
// LVN_ITEMCHANGED too, through the handler that ConnectNotifications installs.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    QTreeWidget* list = Tree();
    if (!list || item < -1 || item >= list->topLevelItemCount())
        return FALSE;
    if (item == -1)
    {
        // All items at once, as the system's -1.
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            SetItemState(i, state, mask);
        return TRUE;
    }
    QTreeWidgetItem* row = list->topLevelItem(item);
    if (mask & LVIS_SELECTED)
    {
        const bool on = (state & LVIS_SELECTED) != 0;
        // Qt's selection mode governs what the user does, not calls from the program, so the other
        // rows have to be deselected here to keep a single one selected.
        if (on && list->selectionMode() == QAbstractItemView::SingleSelection)
            for (QTreeWidgetItem* other : list->selectedItems())
                if (other != row)
                    other->setSelected(false);
        row->setSelected(on);
    }
    if (mask & LVIS_FOCUSED)
    {
        // NoUpdate moves the focus without touching the selection; a plain setCurrentItem would
        // select the row as well. The focus is taken away only if this row has it.
        if (state & LVIS_FOCUSED)
            list->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
        else if (list->currentItem() == row)
            list->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
    }
    return TRUE;
}

// The focused row is the widget's current item, whether or not the list has the keyboard focus. A
// row that does not exist has no states and gives 0.
UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount())
        return 0;
    QTreeWidgetItem* row = list->topLevelItem(item);
    UINT state = 0;
    if (row->isSelected())
        state |= LVIS_SELECTED;
    if (list->currentItem() == row)
        state |= LVIS_FOCUSED;
    return state & mask;
}

BOOL CListCtrl::GetItem(LVITEM* item) const
{
    QTreeWidget* list = Tree();
    if (!list || !item || item->iItem < 0 || item->iItem >= list->topLevelItemCount())
        return FALSE;
    QTreeWidgetItem* row = list->topLevelItem(item->iItem);
    if ((item->mask & LVIF_TEXT) && item->pszText && item->cchTextMax > 0)
        GetItemText(item->iItem, item->iSubItem, item->pszText, item->cchTextMax);
    if (item->mask & LVIF_IMAGE)
        item->iImage = row->data(0, kImageRole).toInt();
    if (item->mask & LVIF_PARAM)
        item->lParam = static_cast<LPARAM>(GetItemData(item->iItem));
    // Only the bits named in the caller's stateMask are reported.
    if (item->mask & LVIF_STATE)
        item->state = GetItemState(item->iItem, item->stateMask);
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* item)
{
    // Without a widget the count is 0 and this test fails, so Tree() can be used below without a
    // test of its own.
    if (!item || item->iItem < 0 || item->iItem >= GetItemCount())
        return FALSE;
    if (item->mask & LVIF_TEXT)
        SetItemText(item->iItem, item->iSubItem, item->pszText);
    if (item->mask & LVIF_PARAM)
        SetItemData(item->iItem, static_cast<DWORD_PTR>(item->lParam));
    if (item->mask & LVIF_STATE)
        SetItemState(item->iItem, item->state, item->stateMask);
    if (item->mask & LVIF_IMAGE)
        Tree()->topLevelItem(item->iItem)->setData(0, kImageRole, item->iImage);
    return TRUE;
}

// Looks for the next row after `start` that has every state asked for; a start of -1 takes in row
// 0. With rows 1 and 4 selected, calls with -1, 1 and 4 answer 1, 4 and -1. With neither flag
// given, the next row matches whatever its state.
int CListCtrl::GetNextItem(int start, UINT flags) const
{
    for (int i = start + 1; i < GetItemCount(); ++i)
    {
        const UINT wanted = flags & (LVNI_SELECTED | LVNI_FOCUSED);
        UINT state = 0;
        if (flags & LVNI_SELECTED)
            state |= GetItemState(i, LVIS_SELECTED) ? LVNI_SELECTED : 0u;
        if (flags & LVNI_FOCUSED)
            state |= GetItemState(i, LVIS_FOCUSED) ? LVNI_FOCUSED : 0u;
        if (state == wanted)
            return i;
    }
    return -1;
}

int CListCtrl::GetSelectedCount() const
{
    QTreeWidget* list = Tree();
    return list ? static_cast<int>(list->selectedItems().size()) : 0;
}

BOOL CListCtrl::GetItemRect(int item, RECT* rect, UINT code) const
{
    QTreeWidget* list = Tree();
    if (!list || !rect || item < 0 || item >= list->topLevelItemCount())
        return FALSE;
    // The cell of column 0 serves only for the row's top and height; the horizontal extent is
    // worked out from the column widths and the header's scroll offset.
    const QRect cell = list->visualRect(list->model()->index(item, 0));
    const QPoint toClient = list->viewport()->pos() - ClientOffset(this);
    const int scroll = list->header()->offset();
    int total = 0;
    for (int c = 0; c < list->columnCount(); ++c)
        total += list->columnWidth(c);
    const int icon = m_small ? m_small->GetSize().cx : 0;
    QRect r;
    // With a scroll of 30, columns of 100 and 80 and icons 16 wide, before the shift to client
    // coordinates the icon runs from -30 to -14, the label from -14 to 70 and the whole row from
    // -30 to 150.
    switch (code)
    {
    case LVIR_ICON:
        r = QRect(-scroll, cell.top(), icon, cell.height());
        break;
    case LVIR_LABEL:
        r = QRect(-scroll + icon, cell.top(), list->columnWidth(0) - icon, cell.height());
        break;
    default:
        r = QRect(-scroll, cell.top(), std::max(total, 0), cell.height());
        break;
    }
    // The RECT's right and bottom are made from the width and height, since QRect's own right()
    // and bottom() are one pixel short of the edge a RECT needs.
    r.translate(toClient);
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int code, RECT* rect) const
{
    QTreeWidget* list = Tree();
    if (!list || !rect || subItem < 0 || subItem >= std::max(1, list->columnCount()))
        return FALSE;
    // Sub-item 0 is the whole row or its label, as the system answers it.
    if (subItem == 0)
        return GetItemRect(item, rect, code == LVIR_LABEL ? LVIR_LABEL : LVIR_BOUNDS);
    if (!GetItemRect(item, rect, LVIR_BOUNDS))
        return FALSE;
    // The left edge of the bounds already includes the scrolling, and sectionPosition does not, so
    // their sum is the column's place on screen. With a scroll of 30 and a first column of 100,
    // sub-item 1 starts 70 pixels into the viewport. Top and bottom stay those of the row.
    const int left = rect->left + list->header()->sectionPosition(subItem);
    rect->left = left;
    rect->right = left + list->columnWidth(subItem);
    return TRUE;
}

int CListCtrl::HitTest(POINT point, UINT* flags) const
{
    QTreeWidget* list = Tree();
    if (!list)
        return -1;
    // Takes off the offset that GetItemRect adds: under a header 20 pixels high, client y 25 is y
    // 5 in the viewport.
    const QPoint at = QPoint(point.x, point.y) - (list->viewport()->pos() - ClientOffset(this));
    QTreeWidgetItem* item = list->itemAt(at);
    if (flags)
        *flags = item ? LVHT_ONITEM : LVHT_NOWHERE;
    return item ? list->indexOfTopLevelItem(item) : -1;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL)
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount())
        return FALSE;
    list->scrollToItem(list->topLevelItem(item));
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    QTreeWidget* list = Tree();
    if (!list)
        return 0;
    // Probes just inside the viewport's corner; an empty list gives 0.
    QTreeWidgetItem* top = list->itemAt(QPoint(1, 1));
    return top ? list->indexOfTopLevelItem(top) : 0;
}

int CListCtrl::GetCountPerPage() const
{
    QTreeWidget* list = Tree();
    if (!list || list->topLevelItemCount() == 0)
        return 0;
    // The height is kept at 1 or more, so the division below cannot be by zero. Only whole rows
    // count: 100 pixels with rows of 16 give 6.
    const int row = std::max(1, list->visualRect(list->model()->index(0, 0)).height());
    return list->viewport()->height() / row;
}

// Repaints the whole viewport whatever range is given.
BOOL CListCtrl::RedrawItems(int, int)
{
    if (QTreeWidget* list = Tree())
        list->viewport()->update();
    return TRUE;
}

BOOL CListCtrl::Update(int item)
{
    QTreeWidget* list = Tree();
    if (!list || item < 0 || item >= list->topLevelItemCount())
        return FALSE;
    // visualRect covers only the cell of column 0, so it is widened far to both sides to take in
    // the entire row.
    list->viewport()->update(list->visualRect(list->model()->index(item, 0)).adjusted(-10000, 0, 10000, 0));
    return TRUE;
}

int CListCtrl::GetStringWidth(LPCSTR text) const
{
    QTreeWidget* list = Tree();
    return list ? list->fontMetrics().horizontalAdvance(FromCp1252(text ? text : "")) : 0;
}

// Small and normal images share one slot, so setting either replaces the other. Only the pointer
// is kept: the image list must live as long as it is set here, since InsertItem and GetItemRect
// use it. Null takes the list away and leaves the icon size as it was.
CImageList* CListCtrl::SetImageList(CImageList* images, int which)
{
    CImageList* old = m_small;
    if (which == LVSIL_SMALL || which == LVSIL_NORMAL)
        m_small = images;
    if (QTreeWidget* list = Tree(); list && images)
        list->setIconSize(QSize(images->GetSize().cx, images->GetSize().cy));
    return old;
}

CImageList* CListCtrl::GetImageList(int) const
{
    return m_small;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    const DWORD old = m_extended;
    m_extended = style;
    return old;
}

} // namespace velk::ui
