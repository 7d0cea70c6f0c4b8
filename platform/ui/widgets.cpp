/*
 * Supplies the Qt widgets behind the window layer's controls, and the text conversion for edits.
 * The owner-drawn button and combo box let the parent window paint them: they fill an off-screen
 * picture, send WM_DRAWITEM with a device context on it, and copy the result to the screen. The
 * edit helpers enforce capitals, digits, length and width as text is entered, the focus notifier
 * reports real focus changes once each, and the static frame paints itself in system colours.
 */
#include "platform/ui/internal/widgets.h"

#include "platform/ui/gdi.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/wnd.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <map>

namespace velk::ui
{

// Qt's parent link makes `owner` responsible for deleting the notifier, so whatever `tell`
// captures must stay valid as long as both owner and widget live.
CFocusNotifier::CFocusNotifier(QWidget* widget, QObject* owner, std::function<void(bool entered)> tell)
    : QObject(owner), m_tell(std::move(tell))
{
    widget->installEventFilter(this);
}

bool CFocusNotifier::eventFilter(QObject* watched, QEvent* event)
{
    // The window layer hands a widget its focus events once more after the widget's own handling.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        m_focused != (event->type() == QEvent::FocusIn))
    {
        // Flipped before the call, so that a focus change set off by m_tell itself is compared
        // with the new state. The event is passed on afterwards, never swallowed.
        m_focused = !m_focused;
        m_tell(m_focused);
    }
    return QObject::eventFilter(watched, event);
}

// Judges the whole text as it would stand after the change. The answer is Acceptable or Invalid,
// never Intermediate, so the line edit either takes a keystroke or drops it at once. Capitals are
// written back through `input`, which is why they come first: the later checks must see the final
// text.
QValidator::State CEditValidator::validate(QString& input, int&) const
{
    if (upperCase)
        input = input.toUpper();
    if (input.size() > limit)
        return Invalid;
    // Digits 0 to 9 only: a sign, a space or a decimal point is refused, while an empty text
    // passes and the field can be cleared.
    if (numbersOnly)
        for (QChar c : input)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return Invalid;
    if (!fitWidth)
        return Acceptable;
    // The width that counts is that of what is displayed, so a password is measured as a row of
    // mask characters, not by the letters typed.
    QString shown = input;
    if (m_edit->echoMode() == QLineEdit::Password)
        shown.fill(QChar(m_edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, m_edit)));
    QStyleOptionFrame option;
    option.initFrom(m_edit);
    const QRect room = m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
    // Two pixels of margin on each side inside the contents, as the edit draws its text.
    return m_edit->fontMetrics().horizontalAdvance(shown) <= room.width() - 4 ? Acceptable : Invalid;
}

void CMultiLineEdit::keyPressEvent(QKeyEvent* event)
{
    const QString upper = event->text().toUpper();
    // Keys without text, such as the arrows, and text already in capitals go through unchanged.
    // Otherwise a copy of the event is made, since its text cannot be altered in place.
    if (!upperCase || upper == event->text())
    {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent capital(event->type(), event->key(), event->modifiers(), upper, event->isAutoRepeat(),
                      ushort(event->count()));
    QPlainTextEdit::keyPressEvent(&capital);
    // The base class gave its verdict on the copy. Qt looks at the original to decide whether the
    // parent gets the key, so the verdict is carried over.
    event->setAccepted(capital.isAccepted());
}

// Pasted and dropped text does not pass through keyPressEvent, so it gets its capitals here.
void CMultiLineEdit::insertFromMimeData(const QMimeData* source)
{
    if (!upperCase || source == nullptr || !source->hasText())
    {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertPlainText(source->text().toUpper());
}

void COwnerDrawButton::paintEvent(QPaintEvent*)
{
    CWnd* wnd = CWnd::FromWidget(this);
    CWnd* parent = wnd ? wnd->GetParent() : nullptr;
    const bool down = isDown();
    const bool focus = hasFocus();
    UINT action = ODA_DRAWENTIRE;
    // Tells the owner what changed since the last paint. A first paint, a new size or no
    // difference at all asks for the whole button; if both the pressed state and the focus
    // changed, ODA_SELECT wins. Pressing an idle button therefore sends ODA_SELECT on top of a
    // copy of the previous picture.
    if (m_painted && m_last.size() == size())
    {
        if (down != m_lastDown)
            action = ODA_SELECT;
        else if (focus != m_lastFocus)
            action = ODA_FOCUS;
    }
    // Whatever the owner leaves out stays as the last paint left it, as on the system's screen.
    QImage picture = action == ODA_DRAWENTIRE || m_last.size() != size()
                         ? QImage(size(), QImage::Format_RGB32)
                         : m_last.copy();
    if (action == ODA_DRAWENTIRE)
        picture.fill(palette().color(QPalette::Button));
    if (wnd && parent)
    {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(wnd->GetDlgCtrlID());
        item.itemAction = action;
        item.itemState =
            (down ? ODS_SELECTED : 0u) | (focus ? ODS_FOCUS : 0u) | (isEnabled() ? 0u : ODS_DISABLED);
        item.hwndItem = wnd->GetSafeHwnd();
        item.rcItem = RECT{0, 0, width(), height()};
        PaintOwnerDrawn(picture, font(),
                        [&](HDC dc)
                        {
                            item.hDC = dc;
                            // SendMessage returns after the owner has drawn, so handing out the
                            // address of the local `item` is sound. The owner must not keep that
                            // pointer or the device context.
                            parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
                        });
    }
    // The picture and the states it was drawn for are stored together; the next paint compares
    // against them to choose its action.
    m_last = picture;
    m_painted = true;
    m_lastDown = down;
    m_lastFocus = focus;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture);
}

void COwnerDrawButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        QPushButton::mouseDoubleClickEvent(event);
        return;
    }
    // The second click of a double click is a double click, not a second press.
    m_swallowRelease = true;
    event->accept();
    // The flag above is already set when the callback runs, so a release that arrives during it is
    // swallowed too. The full sequence press, release, double click, release thus gives one click
    // and one double click.
    if (onDoubleClick)
        onDoubleClick();
}

void COwnerDrawButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_swallowRelease)
    {
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

namespace
{

// The open list's entries, each painted by the control's owner.
class OwnerDrawEntries : public QStyledItemDelegate
{
public:
    explicit OwnerDrawEntries(COwnerDrawCombo* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const auto last = m_selected.find(index.row());
        // A row counts as ODA_SELECT when its selection differs from its last paint: row 2 painted
        // plain and then highlighted sends ODA_SELECT, and painted once more unchanged sends
        // ODA_DRAWENTIRE. The picture starts from the plain base colour in both cases.
        const UINT action =
            last != m_selected.end() && last->second != selected ? ODA_SELECT : ODA_DRAWENTIRE;
        m_selected[index.row()] = selected;
        // An empty rectangle would give a null image, which cannot be painted on, so the picture
        // is at least one pixel each way.
        QImage picture(option.rect.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        picture.fill(option.palette.color(QPalette::Base));
        const UINT state = (selected ? ODS_SELECTED : 0u) | (m_combo->isEnabled() ? 0u : ODS_DISABLED);
        // The owner draws in the picture's coordinates, starting at 0,0; the entry's place in the
        // list comes in when the picture is copied.
        m_combo->DrawEntry(picture, index.row(), action, state, QRect(QPoint(0, 0), option.rect.size()));
        painter->drawImage(option.rect.topLeft(), picture);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Each entry is one line of the combo's font high; the width still comes from the entry's
        // text.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), m_combo->fontMetrics().height());
    }

private:
    COwnerDrawCombo* m_combo;
    // Last painted selection by row number; mutable because Qt declares paint const.
    mutable std::map<int, bool> m_selected;
};

} // namespace

COwnerDrawCombo::COwnerDrawCombo(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new OwnerDrawEntries(this));
}

// Shared by the open list and the closed box. `area` is in the picture's coordinates, and without
// a window or a parent the picture stays as the caller filled it.
void COwnerDrawCombo::DrawEntry(QImage& picture, int index, UINT action, UINT state, const QRect& area)
{
    CWnd* wnd = CWnd::FromWidget(this);
    CWnd* parent = wnd ? wnd->GetParent() : nullptr;
    if (!wnd || !parent)
        return;
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = static_cast<UINT>(wnd->GetDlgCtrlID());
    // With nothing chosen the index -1 turns into the largest UINT, the item id Windows itself
    // uses for an empty combo box; itemData is then 0.
    item.itemID = static_cast<UINT>(index);
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = wnd->GetSafeHwnd();
    // QRect's right and bottom are the last pixels inside, RECT's lie one beyond: a field from 0
    // with a width of 100 has right() 99 and becomes 100.
    item.rcItem = RECT{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    item.itemData = index >= 0 ? static_cast<DWORD_PTR>(itemData(index).toULongLong()) : 0;
    PaintOwnerDrawn(picture, font(),
                    [&](HDC dc)
                    {
                        item.hDC = dc;
                        parent->SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
                    });
}

void COwnerDrawCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // With text and icon removed the style draws just the box and its arrow, leaving the field to
    // the owner.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (field.isEmpty())
        return;
    // The closed box shows the chosen entry as selected while it has the focus.
    const int index = currentIndex();
    const bool focus = hasFocus();
    // An empty box with the focus has no entry to draw, so the owner is asked for the focus mark
    // alone.
    const UINT action = index < 0 && focus ? ODA_FOCUS : ODA_DRAWENTIRE;
    const UINT state = (focus ? ODS_SELECTED | ODS_FOCUS : 0u) | (isEnabled() ? 0u : ODS_DISABLED);
    // The entry's rectangle in the control's own terms; only that part is shown.
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(palette().color(isEnabled() ? QPalette::Base : QPalette::Button));
    DrawEntry(picture, index, action, state, field);
    painter.drawImage(field.topLeft(), picture, field);
}

void CStaticFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    auto color = [](int index)
    {
        // COLORREF stores red in its lowest byte, the reverse of Qt's packed colours, so the parts
        // are taken out one by one.
        const COLORREF c = GetSysColor(index);
        return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    switch (m_kind)
    {
    case SS_BLACKRECT:
        painter.fillRect(r, color(COLOR_WINDOWFRAME));
        break;
    case SS_GRAYRECT:
        painter.fillRect(r, color(COLOR_BTNSHADOW));
        break;
    case SS_WHITERECT:
        painter.fillRect(r, color(COLOR_WINDOW));
        break;
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    {
        const QColor c = color(m_kind == SS_BLACKFRAME  ? COLOR_WINDOWFRAME
                               : m_kind == SS_GRAYFRAME ? COLOR_BTNSHADOW
                                                        : COLOR_WINDOW);
        // Four fills one pixel thick. QRect's bottom() and right() are the last row and column
        // inside, so the frame stays within the widget.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
        break;
    }
    case SS_ETCHEDHORZ:
        // The groove is two pixels thick at the top edge, however high the control is.
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color(COLOR_BTNSHADOW));
        painter.fillRect(QRect(r.left(), r.top() + 1, r.width(), 1), color(COLOR_BTNHIGHLIGHT));
        break;
    case SS_ETCHEDVERT:
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), color(COLOR_BTNSHADOW));
        painter.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), color(COLOR_BTNHIGHLIGHT));
        break;
    case SS_ETCHEDFRAME:
    default:
    {
        // An etched frame: a shadow rectangle with a highlight one a pixel inside and below it.
        const QColor shadow = color(COLOR_BTNSHADOW);
        const QColor light = color(COLOR_BTNHIGHLIGHT);
        const QRect outer(r.left(), r.top(), r.width() - 1, r.height() - 1);
        painter.setPen(light);
        painter.drawRect(outer.translated(1, 1));
        painter.setPen(shadow);
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
        break;
    }
    }
}

QString EditTextIn(const char* text)
{
    // A null text counts as empty. Qt's edits separate lines with a bare \n, so "a\r\nb" becomes
    // "a\nb"; a lone \r is left as it is.
    QString value = FromCp1252(text ? text : "");
    value.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return value;
}

CString EditTextOut(const QString& text)
{
    QString value = text;
    // Expects line ends as Qt keeps them, bare \n: a \r\n already in the text would come out as
    // \r\r\n. A text that went in with bare \n comes back with \r\n.
    value.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToCp1252(value);
}

} // namespace velk::ui
