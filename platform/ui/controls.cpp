/*
 * Puts list box, combo box, progress bar and scroll bar controls with a Win32-style interface on
 * top of Qt widgets. Create hands each control to ControlFactory; the other methods cast m_widget
 * to the Qt class they need and, if that fails, return an error code or a default, or do nothing.
 * List and combo text is converted between code page 1252 and QString on the way in and out. Calls
 * that add, remove or select items block the widget's signals, so the handlers hooked up in
 * ConnectNotifications tell the parent about the user's actions and not the program's own.
 */
#include "platform/ui/controls.h"

#include "platform/core/case_1252.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/widgets.h"
#include "platform/ui/text_1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace velk::ui
{
namespace
{

// Item role that holds a list item's data value. CListBox::InsertString, GetItemData and
// SetItemData must all use this same role; the combo box relies on Qt's default user role instead.
constexpr int kDataRole = Qt::UserRole + 1;

// A RECT's right and bottom lie just outside the area, so plain differences give the size: left
// 10, top 20, right 110, bottom 45 becomes 100 by 25 at (10, 20). QRect's two-point constructor
// would count the corner as inside and come out one pixel larger each way.
QRect Pixels(const RECT& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// The system's sorted lists compare without regard to case.
int CompareNoCase(const CString& a, const CString& b)
{
    return CompareNoCase1252(a, b);
}

} // namespace

IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

// ---- CListBox ----

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kListBox, "", style, 0, Pixels(rect), parent, id)
               ? TRUE
               : FALSE;
}

// Without LBS_SORT the text goes to the end. With it, a linear walk finds the place, which relies
// on the items already being in order.
int CListBox::AddString(LPCSTR text)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return LB_ERR;
    int index = list->count();
    if (m_style & LBS_SORT)
    {
        const CString value(text ? text : "");
        // Equal strings are stepped over too, so a duplicate lands after the ones already there:
        // adding "PEAR" to "apple", "Pear", "plum" stops at index 2.
        index = 0;
        while (index < list->count() && CompareNoCase(ToCp1252(list->item(index)->text()), value) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

// Inserts exactly where told, even in a list with LBS_SORT, so a direct call can break the order
// that AddString depends on. A negative index appends, an index equal to the count does the same,
// and a larger one fails. A null text becomes an empty item.
int CListBox::InsertString(int index, LPCSTR text)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index > list->count())
        return LB_ERR;
    if (index < 0)
        index = list->count();
    const QSignalBlocker quiet(list);
    auto* item = new QListWidgetItem(FromCp1252(text ? text : ""));
    // Data starts at 0, so GetItemData has a defined answer before SetItemData is called. The
    // qulonglong type must match the one read back there.
    item->setData(kDataRole, QVariant::fromValue<qulonglong>(0));
    // From here the list owns the item and deletes it with its contents.
    list->insertItem(index, item);
    return index;
}

int CListBox::DeleteString(UINT index)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || static_cast<int>(index) >= list->count())
        return LB_ERR;
    const QSignalBlocker quiet(list);
    // takeItem gives ownership back to the caller, so the item has to be deleted here or it would
    // leak.
    delete list->takeItem(static_cast<int>(index));
    return list->count();
}

void CListBox::ResetContent()
{
    if (auto* list = qobject_cast<QListWidget*>(m_widget))
    {
        const QSignalBlocker quiet(list);
        list->clear();
    }
}

int CListBox::GetCount() const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    return list ? list->count() : LB_ERR;
}

int CListBox::GetCurSel() const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return LB_ERR;
    // Asks for the selection and not the current row, because Qt can keep a current item that is
    // not selected.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::SetCurSel(int index)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return LB_ERR;
    const QSignalBlocker quiet(list);
    // Any index outside the list, -1 included, clears the selection and returns LB_ERR, so that
    // result also follows a deliberate clear with -1.
    if (index < 0 || index >= list->count())
    {
        list->clearSelection();
        return index == -1 ? LB_ERR : LB_ERR;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

int CListBox::GetText(int index, CString& text) const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    text = ToCp1252(list->item(index)->text());
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString text;
    return GetText(index, text);
}

// A bad index gives LB_ERR widened to DWORD_PTR, which has all bits set. An item that stores that
// same value cannot be told apart from a failure.
DWORD_PTR CListBox::GetItemData(int index) const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index < 0 || index >= list->count())
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(index)->data(kDataRole).value<qulonglong>());
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->item(index)->setData(kDataRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

// Searches for the whole text without regard to case, starting after startAfter and wrapping
// round, so that startAfter itself is looked at last. With 3 items and startAfter 1 the order is
// 2, 0, 1; with -1 it is 0, 1, 2. If there is no widget, GetCount returns a negative LB_ERR and
// the loop does not run, nor does it for an empty list, so the remainder is never taken with zero.
int CListBox::FindStringExact(int startAfter, LPCSTR text) const
{
    const int count = GetCount();
    const CString value(text ? text : "");
    for (int n = 0; n < count; ++n)
    {
        const int i = (startAfter + 1 + n) % count;
        CString item;
        GetText(i, item);
        if (CompareNoCase(item, value) == 0)
            return i;
    }
    return LB_ERR;
}

int CListBox::GetTopIndex() const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return 0;
    // The item under a point just inside the top left corner of the view counts as the top one. If
    // no item is there, as in an empty list, the answer is 0.
    QListWidgetItem* top = list->itemAt(2, 2);
    return top ? list->row(top) : 0;
}

int CListBox::SetTopIndex(int index)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}

int CListBox::GetSel(int index) const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

// An index of -1 applies the change to every item, any other valid index to that one alone. On an
// empty list -1 succeeds and changes nothing.
int CListBox::SetSel(int index, BOOL select)
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list || index < -1 || index >= list->count())
        return LB_ERR;
    const QSignalBlocker quiet(list);
    for (int i = index == -1 ? 0 : index; i < (index == -1 ? list->count() : index + 1); ++i)
        list->item(i)->setSelected(select != FALSE);
    return 0;
}

int CListBox::GetSelCount() const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    return list ? static_cast<int>(list->selectedItems().size()) : LB_ERR;
}

// Writes selected row numbers in ascending order and stops at maxItems, so items must have room
// for that many. The result is the number written, which can be less than GetSelCount.
int CListBox::GetSelItems(int maxItems, int* items) const
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return LB_ERR;
    int found = 0;
    for (int i = 0; i < list->count() && found < maxItems; ++i)
        if (list->item(i)->isSelected())
            items[found++] = i;
    return found;
}

// m_signals is the context object of the connections, so destroying it cuts off the handlers that
// capture this. Calling this twice for one widget would connect the handlers twice and send each
// notification twice.
void CListBox::ConnectNotifications()
{
    auto* list = qobject_cast<QListWidget*>(m_widget);
    if (!list)
        return;
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    // Only with LBS_NOTIFY, and only for the user's choice (programmatic changes are quiet).
    QObject::connect(list, &QListWidget::itemSelectionChanged, m_signals.get(),
                     [this]
                     {
                         // The style is read when the signal arrives, so a later change to m_style
                         // takes effect without reconnecting.
                         if (m_style & LBS_NOTIFY)
                             NotifyParent(LBN_SELCHANGE);
                     });
    QObject::connect(list, &QListWidget::itemDoubleClicked, m_signals.get(),
                     [this]
                     {
                         if (m_style & LBS_NOTIFY)
                             NotifyParent(LBN_DBLCLK);
                     });
}

bool CListBox::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QListWidget*>(widget);
}

// ---- CComboBox ----

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kComboBox, "", style, 0, Pixels(rect), parent, id)
               ? TRUE
               : FALSE;
}

// Sorted insertion works as in the list box, here governed by CBS_SORT: the new text goes after
// items that compare equal.
int CComboBox::AddString(LPCSTR text)
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo)
        return CB_ERR;
    int index = combo->count();
    if (m_style & CBS_SORT)
    {
        const CString value(text ? text : "");
        index = 0;
        while (index < combo->count() && CompareNoCase(ToCp1252(combo->itemText(index)), value) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

int CComboBox::InsertString(int index, LPCSTR text)
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo || index > combo->count())
        return CB_ERR;
    if (index < 0)
        index = combo->count();
    const QSignalBlocker quiet(combo);
    // Must be read before the insert. Qt makes the first item put into an empty combo current, and
    // that is undone below; in a combo that already had items the current selection is left alone.
    const bool wasEmpty = combo->count() == 0;
    combo->insertItem(index, FromCp1252(text ? text : ""), QVariant::fromValue<qulonglong>(0));
    // The system's combo shows nothing until a selection is made.
    if (wasEmpty && !combo->isEditable())
        combo->setCurrentIndex(-1);
    return index;
}

int CComboBox::DeleteString(UINT index)
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo || static_cast<int>(index) >= combo->count())
        return CB_ERR;
    const QSignalBlocker quiet(combo);
    combo->removeItem(static_cast<int>(index));
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (auto* combo = qobject_cast<QComboBox*>(m_widget))
    {
        const QSignalBlocker quiet(combo);
        combo->clear();
    }
}

int CComboBox::GetCount() const
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    return combo ? combo->count() : CB_ERR;
}

// The edit text is compared exactly, case included, unlike in FindStringExact: with "Red" as the
// current item, an edit showing "red" gives CB_ERR.
int CComboBox::GetCurSel() const
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo || combo->currentIndex() < 0)
        return CB_ERR;
    // In a drop-down with an edit, typed text that is no item is no selection.
    if (combo->isEditable() && combo->currentText() != combo->itemText(combo->currentIndex()))
        return CB_ERR;
    return combo->currentIndex();
}

int CComboBox::SetCurSel(int index)
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo)
        return CB_ERR;
    const QSignalBlocker quiet(combo);
    // An index out of range, -1 included, removes the selection and also empties the edit field,
    // so no typed text stays behind. CB_ERR is returned in that case even when clearing was the
    // purpose.
    if (index < 0 || index >= combo->count())
    {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText(QString());
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

// Has no way to report failure: a bad index or missing widget yields an empty string, the same as
// an item with empty text.
void CComboBox::GetLBText(int index, CString& text) const
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    text = combo && index >= 0 && index < combo->count() ? ToCp1252(combo->itemText(index)) : CString();
}

int CComboBox::GetLBTextLen(int index) const
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    // Checked here because GetLBText would turn a bad index into an empty string, and the length
    // would come out as 0 instead of CB_ERR.
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    CString text;
    GetLBText(index, text);
    return text.GetLength();
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo || index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    return static_cast<DWORD_PTR>(combo->itemData(index).value<qulonglong>());
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, QVariant::fromValue<qulonglong>(data));
    return 0;
}

// Same circular search as in the list box: begins after startAfter, wraps, and looks at startAfter
// last.
int CComboBox::FindStringExact(int startAfter, LPCSTR text) const
{
    const int count = GetCount();
    const CString value(text ? text : "");
    for (int n = 0; n < count; ++n)
    {
        const int i = (startAfter + 1 + n) % count;
        CString item;
        GetLBText(i, item);
        if (CompareNoCase(item, value) == 0)
            return i;
    }
    return CB_ERR;
}

// Selects the first item that begins with the text, ignoring case, in the same wrapping order as
// FindStringExact: "bl" finds "Blue". An empty text matches the first item looked at. If nothing
// matches, the present selection stays as it was. SetCurSel does the selecting, so the parent gets
// no notification.
int CComboBox::SelectString(int startAfter, LPCSTR text)
{
    const int count = GetCount();
    const CString value(text ? text : "");
    for (int n = 0; n < count; ++n)
    {
        const int i = (startAfter + 1 + n) % count;
        CString item;
        GetLBText(i, item);
        if (CompareNoCase(item.Left(value.GetLength()), value) == 0)
            return SetCurSel(i);
    }
    return CB_ERR;
}

BOOL CComboBox::GetDroppedState() const
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    return combo && combo->view()->isVisible() ? TRUE : FALSE;
}

void CComboBox::ShowDropDown(BOOL show)
{
    if (auto* combo = qobject_cast<QComboBox*>(m_widget))
    {
        if (show)
            combo->showPopup();
        else
            combo->hidePopup();
    }
}

void CComboBox::ConnectNotifications()
{
    auto* combo = qobject_cast<QComboBox*>(m_widget);
    if (!combo)
        return;
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    // activated is emitted for the user's choice only, also when the item already selected is
    // picked again; setCurrentIndex does not emit it.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), m_signals.get(),
                     [this] { NotifyParent(CBN_SELCHANGE); });
    new CFocusNotifier(combo, m_signals.get(),
                       [this](bool entered) { NotifyParent(entered ? CBN_SETFOCUS : CBN_KILLFOCUS); });
    // Only an editable combo has a line edit, and it must exist by the time this runs. textEdited
    // reports typing but not text set by the program, so the clearing in SetCurSel stays silent.
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, m_signals.get(),
                         [this] { NotifyParent(CBN_EDITCHANGE); });
}

bool CComboBox::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QComboBox*>(widget);
}

// ---- CProgressCtrl ----

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kProgress, "", style, 0, Pixels(rect), parent, id)
               ? TRUE
               : FALSE;
}

// An upper limit below the lower one is raised to it, leaving a range of one value.
void CProgressCtrl::SetRange32(int lower, int upper)
{
    if (auto* bar = qobject_cast<QProgressBar*>(m_widget))
    {
        bar->setRange(lower, std::max(lower, upper));
        // Qt resets a bar whose value falls outside the new range, which leaves the value below
        // the minimum; the clamp lifts it to the minimum. A bar at 80 that is cut from 0..100 to
        // 0..50 therefore ends at 0.
        bar->setValue(std::clamp(bar->value(), bar->minimum(), bar->maximum()));
    }
}

// Without a widget the range reads as 0 to 100.
void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    auto* bar = qobject_cast<QProgressBar*>(m_widget);
    lower = bar ? bar->minimum() : 0;
    upper = bar ? bar->maximum() : 100;
}

int CProgressCtrl::SetPos(int pos)
{
    auto* bar = qobject_cast<QProgressBar*>(m_widget);
    if (!bar)
        return 0;
    // A bar that was never set or has been reset holds a value below its minimum in Qt. Callers
    // get the minimum instead, as they do from GetPos.
    const int old = bar->value() < bar->minimum() ? bar->minimum() : bar->value();
    bar->setValue(std::clamp(pos, bar->minimum(), bar->maximum()));
    return old;
}

int CProgressCtrl::GetPos() const
{
    auto* bar = qobject_cast<QProgressBar*>(m_widget);
    if (!bar)
        return 0;
    return bar->value() < bar->minimum() ? bar->minimum() : bar->value();
}

// A result outside the range is clamped by SetPos, so the bar stops at either end and does not
// wrap as StepIt does.
int CProgressCtrl::OffsetPos(int delta)
{
    return SetPos(GetPos() + delta);
}

int CProgressCtrl::SetStep(int step)
{
    const int old = m_step;
    m_step = step;
    return old;
}

// Returns the position before the step, as SetPos does.
int CProgressCtrl::StepIt()
{
    auto* bar = qobject_cast<QProgressBar*>(m_widget);
    if (!bar)
        return 0;
    // Past the end the system's bar starts again from the beginning.
    int next = GetPos() + m_step;
    // The overshoot is carried over: in 0..100, position 95 with step 10 gives 105 and wraps to 5.
    // Landing exactly on 100 does not wrap; the next step then goes to 10. A negative step is held
    // at the minimum by SetPos.
    if (next > bar->maximum())
        next = bar->minimum() + (next - bar->maximum());
    return SetPos(next);
}

bool CProgressCtrl::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QProgressBar*>(widget);
}

// ---- CScrollBar ----

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kScrollBar, "", style, 0, Pixels(rect), parent, id)
               ? TRUE
               : FALSE;
}

int CScrollBar::GetScrollPos() const
{
    auto* bar = qobject_cast<QScrollBar*>(m_widget);
    return bar ? bar->value() : 0;
}

int CScrollBar::SetScrollPos(int pos, BOOL)
{
    auto* bar = qobject_cast<QScrollBar*>(m_widget);
    if (!bar)
        return 0;
    const int old = bar->value();
    const QSignalBlocker quiet(bar);
    // Qt limits the value to the current range, so the range has to be set before a position that
    // needs it.
    bar->setValue(pos);
    return old;
}

void CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL)
{
    if (auto* bar = qobject_cast<QScrollBar*>(m_widget))
    {
        const QSignalBlocker quiet(bar);
        // Qt moves the current value into the new range if it lies outside; with the signals
        // blocked this goes unannounced.
        bar->setRange(minPos, maxPos);
    }
}

// Either pointer may be null if the caller does not want that limit. Without a widget both read as
// 0.
void CScrollBar::GetScrollRange(int* minPos, int* maxPos) const
{
    auto* bar = qobject_cast<QScrollBar*>(m_widget);
    if (minPos)
        *minPos = bar ? bar->minimum() : 0;
    if (maxPos)
        *maxPos = bar ? bar->maximum() : 0;
}

void CScrollBar::ConnectNotifications()
{
    auto* bar = qobject_cast<QScrollBar*>(m_widget);
    if (!bar)
        return;
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    // Read once when connecting, so the bar must already have its final orientation.
    const UINT message = bar->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    // As the system's bar: the parent is told, and only the parent moves the thumb.
    QObject::connect(bar, &QScrollBar::actionTriggered, m_signals.get(),
                     [this, bar, message](int action)
                     {
                         // While actionTriggered is being emitted, the slider position already
                         // holds the place asked for and value() still the old one. It has to be
                         // saved before the reset below overwrites it.
                         const int requested = bar->sliderPosition();
                         // Stays in force for actions that have no case of their own, such as
                         // SliderToMinimum.
                         UINT code = SB_ENDSCROLL;
                         switch (action)
                         {
                         case QAbstractSlider::SliderSingleStepAdd:
                             code = SB_LINEDOWN;
                             break;
                         case QAbstractSlider::SliderSingleStepSub:
                             code = SB_LINEUP;
                             break;
                         case QAbstractSlider::SliderPageStepAdd:
                             code = SB_PAGEDOWN;
                             break;
                         case QAbstractSlider::SliderPageStepSub:
                             code = SB_PAGEUP;
                             break;
                         case QAbstractSlider::SliderMove:
                             code = SB_THUMBTRACK;
                             break;
                         default:
                             break;
                         }
                         // Qt takes over the slider position as the value once this handler
                         // returns, so putting the old one back cancels the move. With value 20
                         // and a page of 10, the parent is told 30 while the bar stays at 20 until
                         // the parent calls SetScrollPos. Doing this before the message lets a
                         // position set in reply stand. A drag is left alone so that the thumb
                         // follows the pointer.
                         if (code != SB_THUMBTRACK)
                             bar->setSliderPosition(bar->value());
                         // The scroll code goes in the low word and the requested position in the
                         // high word, which holds 16 bits. A bar without a parent tells no one.
                         if (m_parent)
                             m_parent->SendMessage(message, MAKEWPARAM(code, requested),
                                                   reinterpret_cast<LPARAM>(m_hWnd));
                     });
}

bool CScrollBar::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QScrollBar*>(widget);
}

} // namespace velk::ui
