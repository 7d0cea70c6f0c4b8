#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/resource_picture.h"

#include "platform/ui/controls.h"
#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/gdi.h"
#include "platform/ui/internal/widgets.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/list_ctrl.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/wnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <cstdlib>

namespace velk::ui
{

QRect TextArea(QWidget& widget)
{
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->contentsRect();
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (button == nullptr || qobject_cast<QGroupBox*>(&widget) != nullptr)
        return widget.rect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<QCheckBox*>(button)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                              : QStyle::SE_PushButtonContents;
    return button->style()->subElementRect(contents, &option, button);
}
namespace
{

UINT ResourceIdOf(LPCSTR text)
{
    return static_cast<UINT>(std::strtoul(text ? text : "", nullptr, 10));
}

QWidget* MakeStatic(DWORD style, QWidget* parent)
{
    const DWORD type = style & SS_TYPEMASK;
    switch (type)
    {
    case SS_BLACKRECT:
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDHORZ:
    case SS_ETCHEDVERT:
    case SS_ETCHEDFRAME:
        return new CStaticFrame(parent, type);
    default:
        break;
    }
    auto* label = new QLabel(parent);
    label->setWordWrap(type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP);
    label->setAlignment(Qt::AlignTop | (type == SS_CENTER  ? Qt::AlignHCenter
                                        : type == SS_RIGHT ? Qt::AlignRight
                                                           : Qt::AlignLeft));
    if (style & SS_CENTERIMAGE)
        label->setAlignment(Qt::AlignCenter);
    if (style & SS_SUNKEN)
    {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
    }
    return label;
}

QWidget* MakeButton(DWORD style, QWidget* parent)
{
    switch (style & BS_TYPEMASK)
    {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return new QCheckBox(parent);
    case BS_3STATE:
    case BS_AUTO3STATE:
    {
        auto* box = new QCheckBox(parent);
        box->setTristate(true);
        return box;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    {
        // Qt would make every radio button of a parent one group; the groups are the system's, from
        // one WS_GROUP control to the next (CButton checks them at the user's click).
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case BS_GROUPBOX:
    {
        auto* group = new QGroupBox(parent);
        // Only a frame with a caption: the controls on it are its siblings, above it.
        group->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        group->setFocusPolicy(Qt::NoFocus);
        return group;
    }
    case BS_OWNERDRAW:
    {
        auto* button = new COwnerDrawButton(parent);
        button->setAutoDefault(false);
        return button;
    }
    default:
    {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return button;
    }
    }
}

QWidget* MakeEdit(DWORD style, QWidget* parent)
{
    if (style & ES_MULTILINE)
    {
        auto* edit = new CMultiLineEdit(parent);
        edit->upperCase = (style & ES_UPPERCASE) != 0;
        edit->setReadOnly((style & ES_READONLY) != 0);
        edit->setLineWrapMode((style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QPlainTextEdit::NoWrap
                                                                      : QPlainTextEdit::WidgetWidth);
        edit->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                              : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
        if (!(style & WS_BORDER))
            edit->setFrameShape(QFrame::NoFrame);
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    if (style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    edit->setReadOnly((style & ES_READONLY) != 0);
    edit->setFrame((style & WS_BORDER) != 0);
    const DWORD align = style & 0x3u;
    edit->setAlignment(Qt::AlignVCenter | (align == ES_RIGHT    ? Qt::AlignRight
                                           : align == ES_CENTER ? Qt::AlignHCenter
                                                                : Qt::AlignLeft));
    auto* validator = new CEditValidator(edit);
    validator->numbersOnly = (style & ES_NUMBER) != 0;
    validator->upperCase = (style & ES_UPPERCASE) != 0;
    validator->fitWidth = !(style & ES_AUTOHSCROLL);
    edit->setValidator(validator);
    return edit;
}

// Whether a control's text stands inside the part of it that draws the text, in `font`.
bool TextFits(QWidget* widget, const QFont& font)
{
    const QFontMetrics metrics(font);
    if (auto* label = qobject_cast<QLabel*>(widget))
    {
        if (label->text().isEmpty())
            return true;
        const QRect client = TextArea(*label);
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, client.width(), 1 << 20),
            label->wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine), label->text());
        return needed.width() <= client.width() && needed.height() <= client.height();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title().isEmpty() ||
               metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth() <= group->width();
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (button == nullptr || button->text().isEmpty())
        return true;
    const QRect client = TextArea(*button);
    QString shown = button->text();
    shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return metrics.horizontalAdvance(shown) <= client.width() && metrics.height() <= client.height();
}

// A template's text that the dialog's font cannot hold in its control (the faces of this machine are
// wider than the ones the dialog units come from) is drawn in the largest smaller size that holds it.
void FitTemplateText(QWidget* widget)
{
    QFont font = widget->font();
    if (TextFits(widget, font) || font.pixelSize() <= 0)
        return;
    for (int pixels = font.pixelSize() - 1; pixels >= 7; --pixels)
    {
        font.setPixelSize(pixels);
        if (TextFits(widget, font))
        {
            widget->setFont(font);
            return;
        }
    }
}

} // namespace

std::unique_ptr<CWnd> ControlFactory::MakeObject(ControlKind kind, DWORD)
{
    switch (kind)
    {
    case ControlKind::kButton:
        return std::make_unique<CButton>();
    case ControlKind::kEdit:
        return std::make_unique<CEdit>();
    case ControlKind::kAnimation:
        return std::make_unique<CAnimateCtrl>();
    case ControlKind::kListBox:
        return std::make_unique<CListBox>();
    case ControlKind::kComboBox:
        return std::make_unique<CComboBox>();
    case ControlKind::kProgress:
        return std::make_unique<CProgressCtrl>();
    case ControlKind::kScrollBar:
        return std::make_unique<CScrollBar>();
    case ControlKind::kListView:
        return std::make_unique<CListCtrl>();
    case ControlKind::kTreeView:
        return std::make_unique<CTreeCtrl>();
    case ControlKind::kTabControl:
        return std::make_unique<CTabCtrl>();
    case ControlKind::kDateTimePicker:
        return std::make_unique<CDateTimeCtrl>();
    case ControlKind::kStatic:
    case ControlKind::kIcon:
    case ControlKind::kBitmap:
    default:
        return std::make_unique<CStatic>();
    }
}

QWidget* ControlFactory::MakeWidget(ControlKind kind, DWORD style, LPCSTR text, QWidget* parent,
                                    HINSTANCE instance)
{
    switch (kind)
    {
    case ControlKind::kStatic:
        if ((style & SS_TYPEMASK) == SS_ICON)
            return MakeWidget(ControlKind::kIcon, style, text, parent, instance);
        if ((style & SS_TYPEMASK) == SS_BITMAP)
            return MakeWidget(ControlKind::kBitmap, style, text, parent, instance);
        return MakeStatic(style, parent);
    case ControlKind::kButton:
        return MakeButton(style, parent);
    case ControlKind::kEdit:
        return MakeEdit(style, parent);
    case ControlKind::kIcon:
    {
        auto* label = new QLabel(parent);
        const QImage icon = ResourceImage(instance, ResourceType::kIcon, ResourceIdOf(text));
        if (!icon.isNull())
            label->setPixmap(QPixmap::fromImage(icon));
        return label;
    }
    case ControlKind::kBitmap:
    {
        auto* label = new QLabel(parent);
        label->setAlignment((style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::kAnimation:
    {
        auto* label = new QLabel(parent);
        label->setAlignment((style & ACS_CENTER) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::kListBox:
    {
        auto* list = new QListWidget(parent);
        list->setSelectionMode((style & LBS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                         : QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                : Qt::ScrollBarAlwaysOff);
        if (!(style & WS_BORDER))
            list->setFrameShape(QFrame::NoFrame);
        return list;
    }
    case ControlKind::kComboBox:
    {
        const DWORD type = style & 0x3u;
        QComboBox* combo = (style & CBS_OWNERDRAWFIXED) && type == CBS_DROPDOWNLIST
                               ? new COwnerDrawCombo(parent)
                               : new QComboBox(parent);
        combo->setEditable(type == CBS_DROPDOWN || type == CBS_SIMPLE);
        if (combo->lineEdit())
            combo->lineEdit()->setFocusPolicy(Qt::StrongFocus);
        combo->setInsertPolicy(QComboBox::NoInsert);
        return combo;
    }
    case ControlKind::kProgress:
    {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::kScrollBar:
        return new QScrollBar((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    case ControlKind::kListView:
        return CListCtrl::MakeWidget(style, parent);
    case ControlKind::kTreeView:
        return CTreeCtrl::MakeWidget(style, parent);
    case ControlKind::kTabControl:
        return CTabCtrl::MakeWidget(style, parent);
    case ControlKind::kDateTimePicker:
        return CDateTimeCtrl::MakeWidget(style, parent);
    }
    return new QWidget(parent);
}

bool ControlFactory::Create(CWnd& wnd, ControlKind kind, LPCSTR text, DWORD style, DWORD exStyle,
                            const QRect& geometry, CWnd* parent, UINT id, HINSTANCE instance)
{
    if (wnd.GetSafeHwnd())
        return false;
    QWidget* container = parent ? parent->ClientWidget() : nullptr;
    if (parent && !container)
        return false;
    QWidget* widget = MakeWidget(kind, style, text, container, instance);
    QRect placed = geometry;
    if (parent && container == parent->GetWidget())
        placed.translate(ClientOffset(parent));
    if (kind == ControlKind::kComboBox)
    {
        // The template's height holds the dropped list; the box itself is as high as its font asks.
        auto* combo = static_cast<QComboBox*>(widget);
        const int closed = combo->sizeHint().height();
        combo->setMaxVisibleItems(
            std::max(1, (placed.height() - closed) / std::max(1, combo->fontMetrics().height())));
        placed.setHeight(closed);
    }
    widget->setGeometry(placed);
    // A child made after its parent was shown must be shown itself.
    widget->setVisible((style & WS_VISIBLE) != 0);
    if (style & WS_DISABLED)
        widget->setEnabled(false);
    if (kind == ControlKind::kButton || kind == ControlKind::kEdit)
    {
        const DWORD type = style & BS_TYPEMASK;
        const bool pushLike = kind == ControlKind::kButton && type != BS_GROUPBOX;
        if (!(kind == ControlKind::kButton && type == BS_GROUPBOX))
            widget->setFocusPolicy((style & WS_TABSTOP) || pushLike ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (!wnd.Attach(widget, static_cast<int>(id), parent, style, exStyle))
    {
        delete widget;
        return false;
    }
    if (kind != ControlKind::kIcon && kind != ControlKind::kBitmap &&
        !(kind == ControlKind::kStatic &&
          ((style & SS_TYPEMASK) == SS_ICON || (style & SS_TYPEMASK) == SS_BITMAP)))
        wnd.SetWindowText(text);
    if (!(kind == ControlKind::kButton && (style & BS_TYPEMASK) == BS_OWNERDRAW))
        FitTemplateText(widget);
    const bool bitmap =
        kind == ControlKind::kBitmap || (kind == ControlKind::kStatic && (style & SS_TYPEMASK) == SS_BITMAP);
    if (bitmap)
        if (auto* picture = dynamic_cast<CStatic*>(&wnd))
            picture->SetTemplateBitmap(LoadBitmap(instance, MAKEINTRESOURCE(ResourceIdOf(text))));
    wnd.ConnectNotifications();
    return true;
}

bool ControlFactory::Adopt(CWnd& wnd, QWidget* widget, CWnd* parent, UINT id, DWORD style)
{
    if (!widget || wnd.GetSafeHwnd() || !wnd.Attach(widget, static_cast<int>(id), parent, style, 0))
        return false;
    wnd.ConnectNotifications();
    return true;
}

bool ControlFactory::BuildControls(CWnd& owner, const DialogTemplate& dialogTemplate, HINSTANCE instance,
                                   std::vector<std::unique_ptr<CWnd>>& owned)
{
    for (const DialogControl& row : dialogTemplate.controls)
    {
        std::unique_ptr<CWnd> control = MakeObject(row.kind, row.style);
        const QRect geometry = DialogUnitsToPixels(row.x, row.y, row.cx, row.cy);
        if (!Create(*control, row.kind, row.text, row.style | WS_CHILD, row.exStyle, geometry, &owner,
                    static_cast<UINT>(row.id), instance))
            return false;
        owned.push_back(std::move(control));
    }
    return true;
}

} // namespace velk::ui
