/*
 * Puts Win32-style windows and controls on top of Qt widgets: a CWnd pairs a message-core handle
 * with a QWidget, and calls on the object become Qt calls. Attach makes the handle, enters it in a
 * shared handle map and tags the widget with a pointer back to the object; Detach undoes this in a
 * fixed order. A message sent to the handle passes through UiWindowProc to that object's
 * WindowProc, which unpacks it and calls a virtual handler. Controls report by sending WM_COMMAND
 * or WM_NOTIFY to their parent, whose command maps choose the handler. Buttons and edits wire Qt
 * signals to those reports through m_signals, and destroying that object cuts the connections.
 */
#include "platform/ui/wnd.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/gdi.h"
#include "platform/ui/icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/widgets.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/menu.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/ui_app.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QPushButton>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMovie>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace velk::ui
{

// The window's own scroll bars: Qt scroll bars over its right and bottom edges, moved only by the
// program (SetScrollPos, SetScrollInfo); a user's action comes as WM_HSCROLL / WM_VSCROLL.
struct OwnScrollBars
{
    // Indexed by SB_HORZ (0) and SB_VERT (1). A bar is created as a child of the window's widget
    // when it is first shown, so Qt deletes it with the widget and this record only points to it.
    QScrollBar* bars[2] = {nullptr, nullptr};
    // Kept even while no bar exists, so a program can set range and position before a bar is first
    // shown. A window starts with the range 0 to 100, no page and position 0.
    SCROLLINFO info[2] = {{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0},
                          {sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0}};
    // What the program asked for. Unlike a widget's visibility, it stays true while the window
    // itself is hidden.
    bool shown[2] = {false, false};
};

namespace
{

constexpr char kWindowClass[] = "VelkUiWindow";
// Fits in an int, so SetLimitText can cast it for the validator without changing it. GetLimitText
// also answers it for an edit that has no such validator.
constexpr UINT kLargestEditLimit = 0x7FFFFFFEu;

// Guards the map returned by Handles(). It is not recursive, and FromHandle takes it for every
// message, so it must not be held while a message is sent or a window destroyed.
std::mutex g_handleLock;
std::map<HWND, CWnd*>& Handles()
{
    // Allocated once and never freed, so a window that is detached during static destruction still
    // finds a live map.
    static auto* handles = new std::map<HWND, CWnd*>;
    return *handles;
}

// The one procedure behind all handles made here; it finds the object and lets the virtual
// WindowProc do the rest.
LRESULT UiWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    // A handle has no object while CreateWindowEx is still running, because Attach enters it in
    // the map only afterwards. Messages sent in that time end here.
    if (!wnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

HWND MakeHandle(HWND parent)
{
    // The message core forgets its classes when it is reset (tests do); register again as needed.
    WNDCLASS wc{};
    wc.lpfnWndProc = &UiWindowProc;
    wc.lpszClassName = kWindowClass;
    // On the first pass creation fails if the class is unknown; the class is then registered and
    // the second pass tries again. If that fails too, the caller gets null.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (HWND hwnd = CreateWindowEx(0, kWindowClass, "", 0, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr))
            return hwnd;
        RegisterClass(&wc);
    }
    return nullptr;
}

// What a static control shows of its text: "&x" underlines x in the system, "&&" is one '&'.
QString WithoutMnemonics(const QString& text)
{
    // "Save && E&xit" becomes "Save & Exit": at an '&' the index steps on and the character after
    // it is copied as it stands, which turns "&&" into one '&'. A lone '&' at the very end has
    // nothing to mark and is dropped.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out.append(text[i]);
    }
    return out;
}

RECT RectOf(const QRect& r)
{
    // A RECT's right and bottom lie one past the last pixel, while QRect::right() is left + width
    // - 1. The edges are therefore computed from width and height: left 10 and width 5 give right
    // 15, not 14.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// Answers null for a widget that is not a scroll area, which is how the callers know to use the
// window's own bars instead. Any value but SB_VERT yields the horizontal bar.
QScrollBar* AreaBar(QWidget* widget, int bar)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area)
        return nullptr;
    return bar == SB_VERT ? area->verticalScrollBar() : area->horizontalScrollBar();
}

int ScrollBarExtent(QWidget* widget)
{
    return widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
}

// Places both bars along the inner edges of the widget and shows or hides them by the record. It
// has to run again whenever the widget's size or either shown flag changes.
void LayoutOwnBars(QWidget* widget, OwnScrollBars* own)
{
    if (!widget || !own)
        return;
    const QRect area = widget->contentsRect();
    const int extent = ScrollBarExtent(widget);
    const bool v = own->shown[SB_VERT];
    const bool h = own->shown[SB_HORZ];
    if (QScrollBar* bar = own->bars[SB_VERT])
    {
        // QRect::right() is the last pixel inside, hence the + 1. When both bars are shown, each
        // is shortened by one extent so that they leave the corner free instead of overlapping.
        bar->setGeometry(area.right() + 1 - extent, area.top(), extent, area.height() - (h ? extent : 0));
        bar->setVisible(v);
        // Children added to the widget after the bar would otherwise cover it.
        bar->raise();
    }
    if (QScrollBar* bar = own->bars[SB_HORZ])
    {
        bar->setGeometry(area.left(), area.bottom() + 1 - extent, area.width() - (v ? extent : 0), extent);
        bar->setVisible(h);
        bar->raise();
    }
}

// Applies a bar's record: range less the page, the page step, the position.
void ApplyInfo(QScrollBar* bar, const SCROLLINFO& info)
{
    if (!bar)
        return;
    // The values come from the program, so the bar must not signal them back as if the user had
    // moved it.
    const QSignalBlocker quiet(bar);
    const int page = static_cast<int>(info.nPage);
    // Qt's maximum is the last position, whereas nMax is the last unit of the content. With the
    // range 0 to 100 and a page of 10 the limit is 100 - 9 = 91, where the page shows units 91 to
    // 100. A page of 0 or 1 leaves nMax as it is, and a page larger than the range gives nMin.
    const int limit = std::max(info.nMin, info.nMax - std::max(page - 1, 0));
    // The range goes in before the value, because setValue cuts the value to the range in force at
    // that moment.
    bar->setRange(info.nMin, limit);
    bar->setPageStep(std::max(page, 1));
    bar->setValue(info.nPos);
}

UINT ScrollCode(int action)
{
    // Translates a QAbstractSlider action to the code that WM_HSCROLL and WM_VSCROLL carry. An
    // action without a counterpart, including no action at all, becomes SB_ENDSCROLL, which
    // CEdit's wiring also uses as its mark for "nothing pending".
    switch (action)
    {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return SB_ENDSCROLL;
    }
}

} // namespace

IMPLEMENT_DYNAMIC(CWnd, CObject)

const CWnd CWnd::wndTop;
// Like wndTop, these are markers without a handle or a widget. SetWindowPos recognises them by
// their address, so a copy of one would not work as one.
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // The derived part of the object is already gone here, so virtual calls made during this
    // Detach, the handling of WM_DESTROY included, reach CWnd's own versions. A derived class that
    // needs its own cleanup must do it in its own destructor or destroy the window earlier.
    Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    // The lock covers only the lookup. The pointer that is returned is not kept alive by it.
    std::lock_guard<std::mutex> lock(g_handleLock);
    auto it = Handles().find(hwnd);
    return it == Handles().end() ? nullptr : it->second;
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    // Climbs from the widget to the nearest ancestor that carries a window pointer, so an inner
    // widget, such as the line edit within a combo box, resolves to the control that contains it.
    for (const QWidget* w = widget; w; w = w->parentWidget())
    {
        // The property holds the address of the object as an integer. ForgetWidget has to clear it
        // before the object goes, or this cast would yield a dangling pointer.
        const QVariant v = w->property(kWndProperty);
        if (v.isValid())
            return reinterpret_cast<CWnd*>(v.value<quintptr>());
    }
    return nullptr;
}

// Ties this object to its widget and to a new handle. The widget may be null, which gives a window
// that only receives messages.
bool CWnd::Attach(QWidget* widget, int id, CWnd* parent, DWORD style, DWORD exStyle)
{
    m_widget = widget;
    m_id = id;
    m_parent = parent;
    m_style = style;
    m_exStyle = exStyle;
    m_hWnd = MakeHandle(parent ? parent->m_hWnd : nullptr);
    // The fields above are already set when this fails, but the widget is neither tagged nor
    // watched and the parent does not list this window.
    if (!m_hWnd)
        return false;
    {
        std::lock_guard<std::mutex> lock(g_handleLock);
        Handles()[m_hWnd] = this;
    }
    if (widget)
    {
        widget->setProperty(kWndProperty, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
        CWndBridge::Instance().Watch(widget, this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        {
            // A scroll area's mouse and paint events arrive at its viewport, a separate widget, so
            // that one is tagged and watched as well.
            area->viewport()->setProperty(kWndProperty,
                                          QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this)));
            CWndBridge::Instance().Watch(area->viewport(), this);
        }
    }
    if (parent)
        parent->AddChild(this);
    // A scroll area brings its own Qt bars; other widgets get the bars kept in OwnScrollBars. This
    // comes last because ShowScrollBar needs the widget to be set.
    if (style & (WS_HSCROLL | WS_VSCROLL) && !qobject_cast<QAbstractScrollArea*>(widget))
    {
        if (style & WS_HSCROLL)
            ShowScrollBar(SB_HORZ, TRUE);
        if (style & WS_VSCROLL)
            ShowScrollBar(SB_VERT, TRUE);
    }
    return true;
}

// Takes the window apart so that nothing can call back into this object. It can run more than
// once: the parts already released are null and are passed over.
void CWnd::Detach()
{
    if (CWndBridge::Instance().capture == this)
        CWndBridge::Instance().capture = nullptr;
    // The children are not destroyed, only cut loose. Without this their own Detach would later
    // call RemoveChild on an object that is gone.
    for (CWnd* child : m_children)
        child->m_parent = nullptr;
    m_children.clear();
    if (m_parent)
        m_parent->RemoveChild(this);
    m_parent = nullptr;
    if (m_hWnd)
    {
        // WM_DESTROY still reaches this window's procedure.
        const HWND hwnd = m_hWnd;
        ::DestroyWindow(hwnd);
        // Taken only now, since WM_DESTROY goes through FromHandle, which takes the same lock. The
        // entry is erased after the message for a similar reason: before that the procedure must
        // still find this object.
        std::lock_guard<std::mutex> lock(g_handleLock);
        Handles().erase(hwnd);
        m_hWnd = nullptr;
    }
    // The context object of the signal connections. With it go the lambdas that captured this,
    // before the widget's deletion could set one of them off.
    m_signals.reset();
    if (m_widget)
    {
        // The tag and the watch are removed while the widget still exists. A top-level widget is
        // then deleted here, while a widget with a parent is left to that parent.
        ForgetWidget(m_widget);
        if (!m_widget->parentWidget())
            delete m_widget.data();
    }
    m_widget = nullptr;
    if (m_font)
    {
        // The handle that GetFont obtained for this window is given up, and the wrapper lets go of
        // it before the wrapper itself is destroyed.
        CFont::ForgetWindowFont(static_cast<HFONT>(*m_font));
        m_font->Detach();
        m_font.reset();
    }
    // Frees only the record; the QScrollBar objects are children of the widget and go with it.
    m_scrollBars.reset();
    AfxForgetMainWnd(this);
}

// The counterpart of the tagging in Attach, for the widget and, in a scroll area, for the viewport
// too. Setting an invalid QVariant removes the property, so FromWidget then looks further up.
void CWnd::ForgetWidget(QWidget* widget)
{
    CWndBridge::Instance().Unwatch(widget);
    widget->setProperty(kWndProperty, QVariant());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    {
        CWndBridge::Instance().Unwatch(area->viewport());
        area->viewport()->setProperty(kWndProperty, QVariant());
    }
}

void CWnd::DetachWidgetLater()
{
    // A QPointer, because Detach runs the program's WM_DESTROY handler, and if the widget is
    // deleted there this turns null instead of dangling.
    QPointer<QWidget> widget = m_widget;
    if (widget)
    {
        widget->hide();
        ForgetWidget(widget);
    }
    // Cleared first so that Detach does not touch the widget. It also means that the WM_DESTROY
    // handler already finds a window without a widget, where calls such as SetWindowText do
    // nothing.
    m_widget = nullptr;
    Detach();
    if (widget)
        // Not at once: this may run inside one of the widget's own signals.
        widget->deleteLater();
}

BOOL CWnd::DestroyWindow()
{
    // FALSE for a window that was never made or has already been destroyed, so PostNcDestroy is
    // not called a second time.
    if (!m_hWnd && !m_widget)
        return FALSE;
    // A top-level widget goes at once with the handle; a child's later.
    if (m_widget && m_widget->parentWidget())
        DetachWidgetLater();
    else
        Detach();
    // Comes last, and no member is used after it, so an override may delete the object.
    PostNcDestroy();
    return TRUE;
}

void CWnd::AddChild(CWnd* child)
{
    // A child is listed once at most. The order of the list matters: CheckInGroup reads groups
    // from it, GetDlgItem takes the first match and ChildWindowFromPoint prefers the later ones.
    if (std::find(m_children.begin(), m_children.end(), child) == m_children.end())
        m_children.push_back(child);
}

void CWnd::RemoveChild(CWnd* child)
{
    m_children.erase(std::remove(m_children.begin(), m_children.end(), child), m_children.end());
}

int CWnd::SetDlgCtrlID(int id)
{
    const int old = m_id;
    m_id = id;
    return old;
}

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w->m_parent)
        w = w->m_parent;
    return const_cast<CWnd*>(w);
}

// Starts at the parent, so a frame never answers itself. GetTopLevelFrame relies on this to climb
// from one frame to the next until there is none above.
CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* w = m_parent; w; w = w->m_parent)
        if (w->IsFrameWnd())
            return static_cast<CFrameWnd*>(w);
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* frame = IsFrameWnd() ? static_cast<CFrameWnd*>(const_cast<CWnd*>(this)) : GetParentFrame();
    while (frame && frame->GetParentFrame())
        frame = frame->GetParentFrame();
    return frame;
}

// Climbs from the given window, so descendants at any depth count. A window is not its own child,
// and null gives FALSE.
BOOL CWnd::IsChild(const CWnd* wnd) const
{
    for (const CWnd* w = wnd ? wnd->m_parent : nullptr; w; w = w->m_parent)
        if (w == this)
            return TRUE;
    return FALSE;
}

// Looks only at direct children. If two of them share an id, the one added first is found.
CWnd* CWnd::GetDlgItem(int id) const
{
    for (CWnd* child : m_children)
        if (child->m_id == id)
            return child;
    return nullptr;
}

DWORD CWnd::GetStyle() const
{
    // These four bits describe a changing state, so they are read from the widget and not from the
    // stored style, which may be out of date.
    DWORD style = m_style & ~(WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE);
    if (!m_widget)
        return style;
    // For a child, isVisibleTo(parent) tells whether it would be seen once its parent is. A
    // control in a dialog that has not been shown yet therefore still has WS_VISIBLE, as Win32 has
    // it, whereas IsWindowVisible answers FALSE.
    if (m_widget->isVisible() || (!m_widget->isWindow() && m_widget->isVisibleTo(m_widget->parentWidget())))
        style |= WS_VISIBLE;
    if (!m_widget->isEnabled())
        style |= WS_DISABLED;
    if (m_widget->windowState() & Qt::WindowMinimized)
        style |= WS_MINIMIZE;
    if (m_widget->windowState() & Qt::WindowMaximized)
        style |= WS_MAXIMIZE;
    return style;
}

// Changes the stored style and carries over to the widget the bits that have an effect here:
// visibility, enabling and read-only. Other bits are only recorded.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    const DWORD before = m_style;
    // A bit named in both arguments ends up set, because adding comes after removing. The widget
    // calls below follow the same rule by testing add.
    m_style = (m_style & ~remove) | add;
    if ((remove | add) & WS_VISIBLE)
        ShowWindow(add & WS_VISIBLE ? SW_SHOW : SW_HIDE);
    if ((remove | add) & WS_DISABLED)
        EnableWindow(add & WS_DISABLED ? FALSE : TRUE);
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget); edit && ((remove | add) & ES_READONLY))
        edit->setReadOnly(add & ES_READONLY);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(m_widget); edit && ((remove | add) & ES_READONLY))
        edit->setReadOnly(add & ES_READONLY);
    // Compares the stored styles only. Hiding a window whose stored style never had WS_VISIBLE
    // does hide it, yet the answer is FALSE.
    return before != m_style ? TRUE : FALSE;
}

// Each kind of widget keeps its text in a different place, so the first matching branch decides. A
// null text counts as an empty one.
void CWnd::SetWindowText(LPCSTR text)
{
    if (!m_widget)
        return;
    const QString value = FromCp1252(text ? text : "");
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setText(value);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        plain->setPlainText(EditTextIn(text ? text : ""));
    else if (auto* combo = qobject_cast<QComboBox*>(m_widget))
    {
        // A list without an edit field can only select an entry that it has. MatchFixedString
        // compares the whole text without regard to case, and when nothing matches findText gives
        // -1, which leaves no entry selected.
        if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(combo->findText(value, Qt::MatchFixedString));
    }
    else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        group->setTitle(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(m_widget))
    {
        // The full text, mnemonic marks included, is kept in the property, since the label shows
        // it without them and GetWindowText must give back what was set.
        label->setProperty(kTextProperty, value);
        // Setting a text on a QLabel throws away its picture, so while it shows one the text is
        // only remembered.
        if (label->pixmap().isNull())
            label->setText(WithoutMnemonics(value));
    }
    else if (m_widget->isWindow() || qobject_cast<QMdiSubWindow*>(m_widget))
        m_widget->setWindowTitle(value);
    else
    {
        // A plain widget has no text of its own. It keeps the text in the property, and the update
        // lets it paint the new one.
        m_widget->setProperty(kTextProperty, value);
        m_widget->setWindowTitle(value);
        m_widget->update();
    }
}

CString CWnd::GetWindowText() const
{
    if (!m_widget)
        return CString();
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        return ToCp1252(edit->text());
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        return EditTextOut(plain->toPlainText());
    if (auto* combo = qobject_cast<QComboBox*>(m_widget))
        return ToCp1252(combo->currentText());
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(m_widget))
        return ToCp1252(spin->text());
    if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        return ToCp1252(group->title());
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        return ToCp1252(button->text());
    // Comes after the widgets that hold their own text. It covers labels and plain widgets that
    // SetWindowText has tagged; those never given a text fall through to the window title.
    if (m_widget->property(kTextProperty).isValid())
        return ToCp1252(m_widget->property(kTextProperty).toString());
    return ToCp1252(m_widget->windowTitle());
}

int CWnd::GetWindowText(CString& text) const
{
    text = GetWindowText();
    return text.GetLength();
}

namespace
{

// A multi-line edit's text as its document's blocks: a line end is a block boundary and counts two
// characters outside, so lengths and positions come from the block table without copying the text.
int PlainLength(const QTextDocument& document)
{
    // characterCount() includes one final separator that is not part of the text, and each line
    // end counts once; adding blockCount() - 1 counts it a second time. For "ab", line end, "cd"
    // this is 6 - 1 + 2 - 1 = 6, the length of "ab\r\ncd".
    return document.characterCount() - 1 + document.blockCount() - 1;
}

int PlainWindowsPosition(const QTextDocument& document, int qtPosition)
{
    // Each line before the position adds one character outside. In "ab", line end, "cd" the 'c' is
    // at 3 in Qt and in block 1, so its outside position is 4.
    const int position = std::clamp(qtPosition, 0, document.characterCount() - 1);
    return position + document.findBlock(position).blockNumber();
}

// The first position at or after the outside one (inside a line end: the next line's start).
int PlainQtPosition(const QTextDocument& document, int windowsPosition)
{
    if (windowsPosition <= 0)
        return 0;
    // A binary search for the last block that starts at or before the outside position. Block n
    // starts outside at its Qt position plus n, a sum that grows with n, so the search holds.
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high)
    {
        // Rounds up. With low and high next to each other, rounding down would choose low again
        // and the loop would not end.
        const int middle = (low + high + 1) / 2;
        const QTextBlock block = document.findBlockByNumber(middle);
        if (block.position() + middle <= windowsPosition)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = document.findBlockByNumber(low);
    // Takes the offset from the block's outside start and adds it to its Qt start. In "ab", line
    // end, "cd" position 4 finds block 1 and gives 3, the 'c'. Position 3, between CR and LF,
    // finds block 0 and gives 3 as well. Positions past the end are cut to the end.
    return std::min(block.position() + windowsPosition - (block.position() + low),
                    document.characterCount() - 1);
}

} // namespace

int CWnd::GetWindowTextLength() const
{
    // A multi-line edit may hold a long text, so its length comes from the block table. It must
    // agree with the text that GetWindowText returns, where a line end is two characters.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        return PlainLength(*plain->document());
    return GetWindowText().GetLength();
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_widget)
        return FALSE;
    // Read before the change, since the answer tells whether the window was visible before the
    // call, not whether the call succeeded.
    const BOOL wasVisible = m_widget->isVisible() ? TRUE : FALSE;
    switch (command)
    {
    case SW_HIDE:
        m_widget->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        m_widget->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        m_widget->showMaximized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // showNormal is used only to leave the minimized or maximized state; otherwise showing the
        // window is enough.
        if (m_widget->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            m_widget->showNormal();
        else
            m_widget->show();
        break;
    default:
        m_widget->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_widget && m_widget->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_widget)
        return FALSE;
    // The answer is the old state, as in Win32: TRUE when the window was disabled before the call.
    const BOOL wasDisabled = m_widget->isEnabled() ? FALSE : TRUE;
    m_widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled() ? TRUE : FALSE;
}

BOOL CWnd::IsIconic() const
{
    return m_widget && (m_widget->windowState() & Qt::WindowMinimized) ? TRUE : FALSE;
}

BOOL CWnd::IsZoomed() const
{
    return m_widget && (m_widget->windowState() & Qt::WindowMaximized) ? TRUE : FALSE;
}

// A top-level window's rectangle with its frame. Qt takes the frame into the widget's geometry once the
// window is shown; before, a window whose platform window is made has the frame that platform window
// knows (none where the platform learns it only at the showing).
static QRect OuterGeometry(const QWidget* window)
{
    if (window->isVisible() || window->windowHandle() == nullptr)
        return window->frameGeometry();
    return window->geometry().marginsAdded(window->windowHandle()->frameMargins());
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    if (!m_widget)
    {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    // A top-level window answers its outer rectangle, frame included. A child's widget has no such
    // frame, so its own size at its place on the screen is enough.
    if (m_widget->isWindow())
    {
        *rect = RectOf(OuterGeometry(m_widget));
        return;
    }
    const QPoint topLeft = m_widget->mapToGlobal(QPoint(0, 0));
    *rect = RectOf(QRect(topLeft, m_widget->size()));
}

// The client area always starts at 0,0. It is the widget's contents rectangle less the scroll bars
// that take room from it, and it never becomes negative.
void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect)
        return;
    if (!m_widget)
    {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    QSize size = m_widget->contentsRect().size();
    if (m_scrollBars)
    {
        // With contents of 200 x 100, an extent of 16 and only the vertical bar shown, the client
        // area is 184 x 100. The shown flag is used rather than the bar's visibility, so the
        // answer is the same before the window appears.
        const int extent = ScrollBarExtent(m_widget);
        if (m_scrollBars->shown[SB_VERT])
            size.rwidth() -= extent;
        if (m_scrollBars->shown[SB_HORZ])
            size.rheight() -= extent;
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_widget.data()))
    {
        // The Qt bars of a scroll area come and go with its content, so what counts is whether
        // they are visible at this moment.
        if (area->verticalScrollBar()->isVisible())
            size.rwidth() -= area->verticalScrollBar()->width();
        if (area->horizontalScrollBar()->isVisible())
            size.rheight() -= area->horizontalScrollBar()->height();
    }
    *rect = RECT{0, 0, std::max(0, size.width()), std::max(0, size.height())};
}

// The widget size that gives a top-level window the outer size cx x cy, as far as its frame is known
// (see OuterGeometry; before, the frame counts as none).
static QSize ClientSizeOfOuter(const QWidget* window, int cx, int cy)
{
    // If the outer rectangle is 10 wider and 40 higher than the widget, a request for 300 x 200
    // gives a widget of 290 x 160. A request smaller than the frame gives 0 rather than a negative
    // size.
    const QSize frame = OuterGeometry(window).size() - window->geometry().size();
    return QSize(std::max(0, cx - frame.width()), std::max(0, cy - frame.height()));
}

// The distance from the widget's corner to its client origin. It is zero unless the widget has a
// frame or contents margins, and zero for a null window. Each conversion between client and widget
// coordinates must apply it once.
QPoint ClientOffset(const CWnd* wnd)
{
    QWidget* widget = wnd ? wnd->GetWidget() : nullptr;
    return widget ? widget->contentsRect().topLeft() : QPoint();
}

void CWnd::ScreenToClient(POINT* point) const
{
    if (!point || !m_widget)
        return;
    // Qt maps to the widget's corner; taking off the offset moves the origin to the client area.
    // ClientToScreen adds the same offset before mapping, so the two undo each other.
    const QPoint local = m_widget->mapFromGlobal(QPoint(point->x, point->y)) - ClientOffset(this);
    point->x = local.x();
    point->y = local.y();
}

void CWnd::ScreenToClient(RECT* rect) const
{
    if (!rect)
        return;
    // The two corners are converted as points, so the size stays the same. Without a widget the
    // points, and so the rectangle, come back unchanged.
    POINT a{rect->left, rect->top};
    POINT b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (!point || !m_widget)
        return;
    const QPoint global = m_widget->mapToGlobal(QPoint(point->x, point->y) + ClientOffset(this));
    point->x = global.x();
    point->y = global.y();
}

void CWnd::ClientToScreen(RECT* rect) const
{
    if (!rect)
        return;
    POINT a{rect->left, rect->top};
    POINT b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (!m_widget)
        return;
    if (m_widget->isWindow())
    {
        // A top-level window's rectangle is its outer one, as GetWindowRect answers it.
        m_widget->move(x, y);
        // On a window, QWidget::move places the frame while resize sets the size without it, so
        // only the size has to be converted.
        m_widget->resize(ClientSizeOfOuter(m_widget, width, height));
        if (repaint)
            m_widget->update();
        return;
    }
    QPoint at(x, y);
    // The coordinates are relative to the parent's client area, but Qt places a child relative to
    // its parent widget. The offset is needed only when that widget is the parent window's own; a
    // child inside a viewport is already placed from the viewport's corner.
    if (m_parent && m_widget->parentWidget() == m_parent->m_widget)
        at += ClientOffset(m_parent);
    m_widget->setGeometry(QRect(at, QSize(std::max(0, width), std::max(0, height))));
    if (repaint)
        m_widget->update();
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Turns the marker objects into the HWND_ values that the other overload takes. Null and wndTop
// both mean HWND_TOP.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    HWND after = HWND_TOP;
    if (insertAfter == &wndTopMost)
        after = HWND_TOPMOST;
    else if (insertAfter == &wndNoTopMost)
        after = HWND_NOTOPMOST;
    else if (insertAfter == &wndBottom)
        after = HWND_BOTTOM;
    else if (insertAfter && insertAfter != &wndTop)
        after = insertAfter->m_hWnd;
    return SetWindowPos(after, x, y, cx, cy, flags);
}

BOOL CWnd::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_widget)
        return FALSE;
    if (!(flags & SWP_NOZORDER))
    {
        // Staying on top is a window flag in Qt and applies only to top-level widgets. The flag is
        // changed only when it differs, because changing it hides the window.
        if (m_widget->isWindow() && (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST))
        {
            const bool top = insertAfter == HWND_TOPMOST;
            if (m_widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != top)
            {
                // Changing a window's flags hides it; it comes back as it was.
                const bool visible = m_widget->isVisible();
                m_widget->setWindowFlag(Qt::WindowStaysOnTopHint, top);
                if (visible)
                    m_widget->show();
            }
        }
        if (insertAfter == HWND_BOTTOM)
            m_widget->lower();
        else if (insertAfter != HWND_NOTOPMOST)
            m_widget->raise();
    }
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE))
    {
        if (m_widget->isWindow())
        {
            if (!(flags & SWP_NOMOVE))
                m_widget->move(x, y);
            if (!(flags & SWP_NOSIZE))
                m_widget->resize(ClientSizeOfOuter(m_widget, cx, cy));
        }
        else
        {
            // MoveWindow wants a full rectangle, so the half that a flag excludes is filled in
            // from the present one. It is taken in the parent's client coordinates: a child at 12
            // in a parent whose contents start at 2 reads as 10, and MoveWindow adds the 2 again.
            RECT now;
            GetWindowRect(&now);
            if (m_parent)
                m_parent->ScreenToClient(&now);
            MoveWindow(flags & SWP_NOMOVE ? now.left : x, flags & SWP_NOMOVE ? now.top : y,
                       flags & SWP_NOSIZE ? now.right - now.left : cx,
                       flags & SWP_NOSIZE ? now.bottom - now.top : cy);
        }
    }
    // Hiding and showing come after the move, so a window that is shown appears at its new place
    // at once.
    if (flags & SWP_HIDEWINDOW)
        m_widget->hide();
    if (flags & SWP_SHOWWINDOW)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(m_widget.data()); sub && (flags & SWP_NOACTIVATE))
        {
            // Shown without taking the activation from the frame that has it.
            sub->setAttribute(Qt::WA_ShowWithoutActivating, true);
            sub->show();
            sub->setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
        else
            m_widget->show();
    }
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    if (!placement || !m_widget)
        return FALSE;
    placement->flags = 0;
    // The minimized state is tested first, so a window that is both minimized and maximized is
    // reported as minimized.
    placement->showCmd = IsIconic() ? SW_SHOWMINIMIZED : IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    QRect normal = m_widget->normalGeometry();
    // normalGeometry() matters only while the window is minimized or maximized. Otherwise, or when
    // Qt has no such geometry, the present rectangle is the normal one.
    if (normal.isEmpty() || !(IsIconic() || IsZoomed()))
        normal = m_widget->isWindow() ? m_widget->frameGeometry() : m_widget->geometry();
    placement->rcNormalPosition = RectOf(normal);
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement)
{
    if (!placement || !m_widget)
        return FALSE;
    ShowWindow(static_cast<int>(placement->showCmd));
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_widget)
        return;
    // Applies to top-level windows: they are centred over the given window, else over the parent,
    // else on the free area of their screen. A child ignores this and is centred in its parent
    // widget.
    CWnd* over = alternateOwner ? alternateOwner : m_parent;
    QRect area;
    if (over && over->m_widget)
        area = over->m_widget->frameGeometry();
    else if (QScreen* screen = m_widget->screen() ? m_widget->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // QRect::center() rounds down. An owner that starts at 100 and is 400 wide has its centre at
    // 299, so a dialog 200 wide lands at 199.
    const QRect frame = m_widget->frameGeometry();
    if (m_widget->isWindow())
        m_widget->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    else if (m_widget->parentWidget())
    {
        const QRect parentArea = m_widget->parentWidget()->rect();
        m_widget->move(parentArea.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
}

BOOL CWnd::SetForegroundWindow()
{
    if (!m_widget)
        return FALSE;
    // Raising and activating are done on the top-level window that contains this one, so the call
    // also works on a child control.
    m_widget->window()->raise();
    m_widget->window()->activateWindow();
    return TRUE;
}

CWnd* CWnd::SetActiveWindow()
{
    // Must be read before the activation, or it would name the new window. SetFocus keeps the same
    // order.
    CWnd* old = GetActiveWindow();
    if (m_widget)
        m_widget->window()->activateWindow();
    return old;
}

CWnd* CWnd::GetActiveWindow()
{
    return FromWidget(QApplication::activeWindow());
}

CWnd* CWnd::SetFocus()
{
    CWnd* old = GetFocus();
    if (m_widget)
    {
        // In an editable combo box the typing goes to its inner line edit, so the focus is given
        // there. GetFocus still answers the combo box, because FromWidget climbs to it.
        QWidget* target = m_widget;
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit())
            target = combo->lineEdit();
        target->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

CWnd* CWnd::GetFocus()
{
    return FromWidget(QApplication::focusWidget());
}

void CWnd::SetIcon(const QImage& icon)
{
    if (m_widget)
        m_widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

// The point is in client coordinates. Outside the client area the answer is null; inside it, the
// answer is the child there or, if there is none, this window.
CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    if (!m_widget)
        return nullptr;
    RECT client;
    GetClientRect(&client);
    if (!CRect(client).PtInRect(point))
        return nullptr;
    QWidget* container = ClientWidget();
    // Children live in ClientWidget(), which for a multi-line edit is the viewport, so the point
    // is converted to that widget's coordinates before it is compared with their geometry.
    const QPoint at = container->mapFrom(m_widget, QPoint(point.x, point.y) + ClientOffset(this));
    // Goes backwards, so that of two overlapping children the one added last is found. Hidden
    // children are passed over, but visibility is asked relative to the container, so this also
    // works before the window is shown.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it)
    {
        QWidget* w = (*it)->m_widget;
        if (w && w->isVisibleTo(container) && w->geometry().contains(at))
            return *it;
    }
    return const_cast<CWnd*>(this);
}

void CWnd::Invalidate(BOOL)
{
    if (m_widget)
    {
        m_widget->update();
        // Updating a scroll area does not repaint its viewport, where the content is drawn.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(m_widget.data()))
            area->viewport()->update();
        if (auto* owner = dynamic_cast<COwnerDrawButton*>(m_widget.data()))
            owner->Reset();
    }
}

void CWnd::InvalidateRect(const RECT* rect, BOOL erase)
{
    if (!m_widget)
        return;
    if (!rect)
    {
        Invalidate(erase);
        return;
    }
    const QPoint offset = ClientOffset(this);
    m_widget->update(
        QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top).translated(offset));
    if (auto* owner = dynamic_cast<COwnerDrawButton*>(m_widget.data()))
        owner->Reset();
}

void CWnd::UpdateWindow()
{
    // repaint() draws at once, without waiting for the event loop. A hidden widget has nothing to
    // draw.
    if (m_widget && m_widget->isVisible())
        m_widget->repaint();
}

BOOL CWnd::RedrawWindow(const RECT* rect, void*, UINT flags)
{
    // The area is marked first, so that an immediate update asked for in the same call already
    // includes it.
    if (flags & RDW_INVALIDATE)
        InvalidateRect(rect, (flags & RDW_ERASE) != 0);
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

// Shifts the child widgets by the distance and has the container drawn again in full; no pixels
// are copied. The program has to paint from its new scroll position.
void CWnd::ScrollWindow(int dx, int dy, const RECT*, const RECT*)
{
    if (!m_widget)
        return;
    QWidget* container = ClientWidget();
    for (QObject* object : container->children())
    {
        auto* child = qobject_cast<QWidget*>(object);
        // Top-level widgets such as dialogs can be Qt children of the container, but their
        // position is on the screen, so they do not scroll with it.
        if (!child || child->isWindow())
            continue;
        // The window's own bars are children of the same widget and must stay at its edges.
        if (m_scrollBars && (child == m_scrollBars->bars[0] || child == m_scrollBars->bars[1]))
            continue;
        child->move(child->pos() + QPoint(dx, dy));
    }
    container->update();
}

// The CFont that is returned belongs to this window and is reused by later calls. It is destroyed
// in Detach, so callers must not keep it beyond the window's life.
CFont* CWnd::GetFont() const
{
    if (!m_widget)
        return nullptr;
    auto* self = const_cast<CWnd*>(this);
    HFONT previous = self->m_font ? static_cast<HFONT>(*self->m_font) : nullptr;
    // The previous handle is passed in, and the result is compared with it, so the wrapper is
    // attached again only when the handle has changed.
    const HFONT handle = CFont::HandleOfWindowFont(m_widget->font(), previous);
    if (!self->m_font)
        self->m_font = std::make_unique<CFont>();
    if (handle != previous)
        self->m_font->Attach(reinterpret_cast<HGDIOBJ>(handle));
    return self->m_font.get();
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    if (!m_widget || !font)
        return;
    m_widget->setFont(font->GetQFont());
    if (redraw)
        m_widget->update();
}

// ---- own scroll bars ----

void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    if (!m_widget)
        return;
    // SB_BOTH has to be handled before the range check below, which lets through only SB_HORZ and
    // SB_VERT; the bar number is used as an index from there on.
    if (bar == SB_BOTH)
    {
        ShowScrollBar(SB_HORZ, show);
        ShowScrollBar(SB_VERT, show);
        return;
    }
    if (bar > SB_VERT)
        return;
    // A scroll area shows its bars by policy, so it needs neither a record nor the wiring below.
    if (QScrollBar* area = AreaBar(m_widget, static_cast<int>(bar)))
    {
        auto* scrollArea = qobject_cast<QAbstractScrollArea*>(m_widget.data());
        (bar == SB_VERT
             ? scrollArea->setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff)
             : scrollArea->setHorizontalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff));
        (void)area;
        return;
    }
    // From here the window has its own bars. The record appears at first use, and hiding a bar
    // that was never made creates the record but no widget.
    if (!m_scrollBars)
        m_scrollBars = std::make_unique<OwnScrollBars>();
    // A reference into the record, so that the new bar is stored there. The lambdas below capture
    // the pointer's value and not the reference, so they do not depend on the record staying in
    // place.
    QScrollBar*& qbar = m_scrollBars->bars[bar];
    if (!qbar && show)
    {
        qbar = new QScrollBar(bar == SB_VERT ? Qt::Vertical : Qt::Horizontal, m_widget);
        // The record may hold values set before the bar existed; they are applied before any
        // signal is connected.
        ApplyInfo(qbar, m_scrollBars->info[bar]);
        if (!m_signals)
            m_signals = std::make_unique<QObject>();
        const UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
        // m_signals is the connection's context: when Detach or SubclassDlgItem resets it, these
        // lambdas stop being called even if the bar lives on.
        QObject::connect(qbar, &QScrollBar::actionTriggered, m_signals.get(),
                         [this, qbar, message](int action)
                         {
                             // Qt signals an action after moving the slider position but before
                             // taking that as the value, so putting the position back cancels the
                             // step. At value 20 a click on the arrow asks for 21: the message
                             // carries SB_LINEDOWN and 21 while the bar stays at 20 until the
                             // program moves it. During a drag the thumb keeps following the
                             // mouse.
                             const int requested = qbar->sliderPosition();
                             const UINT code = ScrollCode(action);
                             if (code != SB_THUMBTRACK)
                                 qbar->setSliderPosition(qbar->value());
                             // lParam is 0 for a window's own bar, so the handler gets a null
                             // CScrollBar. That is how it tells this bar from a scroll bar
                             // control.
                             SendMessage(message, MAKEWPARAM(code, requested), 0);
                         });
        QObject::connect(qbar, &QScrollBar::sliderReleased, m_signals.get(),
                         [this, qbar, message]
                         {
                             // The end of a drag is told in two messages, as in Win32: first the
                             // final position, then the end of the scrolling.
                             SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, qbar->sliderPosition()), 0);
                             SendMessage(message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
                         });
    }
    m_scrollBars->shown[bar] = show != FALSE;
    // Both bars are laid out again, because showing or hiding one changes the length of the other.
    LayoutOwnBars(m_widget, m_scrollBars.get());
}

BOOL CWnd::IsScrollBarShown(int bar) const
{
    if (QScrollBar* area = AreaBar(m_widget, bar))
        return area->isVisible() ? TRUE : FALSE;
    // For the window's own bars the answer is the flag, so it may be TRUE while the window itself
    // is hidden.
    return m_scrollBars && bar >= 0 && bar <= 1 && m_scrollBars->shown[bar] ? TRUE : FALSE;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const
{
    if (!info || bar < 0 || bar > SB_VERT || !m_widget)
        return FALSE;
    // A scroll area's bar fills in all the values, whatever the mask asks for.
    if (QScrollBar* area = AreaBar(m_widget, bar))
    {
        info->nMin = area->minimum();
        info->nPage = static_cast<UINT>(area->pageStep());
        // The reverse of the reckoning in ApplyInfo: a Qt maximum of 91 with a page step of 10
        // gives nMax 91 + 9 = 100.
        info->nMax = area->maximum() + std::max(area->pageStep() - 1, 0);
        info->nPos = area->value();
        info->nTrackPos = area->sliderPosition();
        info->fMask = mask;
        return TRUE;
    }
    // A window that has never touched its bars answers the same starting values that a new record
    // has.
    const SCROLLINFO own =
        m_scrollBars ? m_scrollBars->info[bar] : SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
    // Only the fields named in the mask are written; the others keep what the caller put there.
    // GetScrollPos and GetScrollRange rely on this with a zeroed structure.
    if (mask & SIF_RANGE)
    {
        info->nMin = own.nMin;
        info->nMax = own.nMax;
    }
    if (mask & SIF_PAGE)
        info->nPage = own.nPage;
    if (mask & SIF_POS)
        info->nPos = own.nPos;
    // The track position is where the user holds the thumb, which can differ from nPos during a
    // drag. Without a bar the two are the same.
    if (mask & SIF_TRACKPOS)
        info->nTrackPos =
            m_scrollBars && m_scrollBars->bars[bar] ? m_scrollBars->bars[bar]->sliderPosition() : own.nPos;
    info->fMask = mask;
    return TRUE;
}

BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL)
{
    if (!info || bar < 0 || bar > SB_VERT || !m_widget)
        return FALSE;
    // A scroll area derives range and page from its content, so only a position is taken from the
    // program.
    if (QScrollBar* area = AreaBar(m_widget, bar))
    {
        if (info->fMask & SIF_POS)
            area->setValue(info->nPos);
        return TRUE;
    }
    if (!m_scrollBars)
        m_scrollBars = std::make_unique<OwnScrollBars>();
    // The values are merged into the record, and only the fields named in fMask change. The bar
    // gets the result at the end.
    SCROLLINFO& own = m_scrollBars->info[bar];
    if (info->fMask & SIF_RANGE)
    {
        own.nMin = info->nMin;
        own.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE)
        own.nPage = info->nPage;
    // The position stays within the range less the page, as the system keeps it.
    const int limit = std::max(own.nMin, own.nMax - std::max(static_cast<int>(own.nPage) - 1, 0));
    if (info->fMask & SIF_POS)
        own.nPos = info->nPos;
    // Done even when no position was given, since a new range or page can leave the old one
    // outside. With the range 0 to 99 and a page of 10 the limit is 90, so a position of 95
    // becomes 90. The limit is never below nMin, which std::clamp requires.
    own.nPos = std::clamp(own.nPos, own.nMin, limit);
    if (info->fMask & (SIF_RANGE | SIF_PAGE))
    {
        // A bar that has nothing to scroll goes away, unless it is to stay disabled.
        const bool needed =
            own.nPage > 0 ? own.nMax - own.nMin + 1 > static_cast<int>(own.nPage) : own.nMax > own.nMin;
        // With the range 0 to 99 there are 100 units: a page of 10 needs a bar, a page of 100 does
        // not. In the second case the bar is hidden, or with SIF_DISABLENOSCROLL shown but
        // disabled. ShowScrollBar may create the bar, so the pointer is read only after it.
        if (needed || (info->fMask & SIF_DISABLENOSCROLL))
            ShowScrollBar(static_cast<UINT>(bar), TRUE);
        else if (m_scrollBars->shown[bar])
            ShowScrollBar(static_cast<UINT>(bar), FALSE);
        if (QScrollBar* qbar = m_scrollBars->bars[bar])
            qbar->setEnabled(needed);
    }
    // Runs for every call, since a change of position alone skips the block above. With no bar it
    // does nothing and the record waits for one.
    ApplyInfo(m_scrollBars->bars[bar], own);
    return TRUE;
}

int CWnd::GetScrollPos(int bar) const
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    // A failed query, as for a bar number out of range or a window without a widget, reads as
    // position 0.
    return GetScrollInfo(bar, &info, SIF_POS) ? info.nPos : 0;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw)
{
    const int old = GetScrollPos(bar);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(bar, &info, redraw);
    return old;
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const
{
    // Zeroed, so a failed query answers the range 0 to 0. Either output pointer may be null.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, &info, SIF_RANGE);
    if (minPos)
        *minPos = info.nMin;
    if (maxPos)
        *maxPos = info.nMax;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(bar, &info, redraw);
}

int CWnd::GetScrollLimit(int bar) const
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE))
        return 0;
    // The largest position that can be reached: the range 0 to 100 with a page of 10 gives 91. It
    // is the same reckoning that SetScrollInfo uses to hold the position.
    return info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
}

// ---- menus, capture, messages ----

CMenu* CWnd::GetMenu() const
{
    return m_menu;
}

BOOL CWnd::SetMenu(CMenu* menu)
{
    // Only the pointer is kept. The menu must outlive its use here or be replaced first.
    m_menu = menu;
    return TRUE;
}

CWnd* CWnd::SetCapture()
{
    // One window in the whole program holds the capture, and the previous holder is the answer.
    // Detach clears the entry if it still names the window that goes.
    CWnd* old = CWndBridge::Instance().capture;
    CWndBridge::Instance().capture = this;
    // The mouse is grabbed only through a visible widget; a hidden window is still recorded as the
    // holder.
    if (m_widget && m_widget->isVisible())
        m_widget->grabMouse();
    return old;
}

CWnd* CWnd::GetCapture()
{
    return CWndBridge::Instance().capture;
}

void CWndBridge::LayoutOwnBars(CWnd* wnd)
{
    // Lets the bridge reach the private record. The name must be qualified, since inside this
    // member the bare one would find the member itself.
    if (wnd && wnd->m_scrollBars)
        velk::ui::LayoutOwnBars(wnd->m_widget, wnd->m_scrollBars.get());
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The global function must be named with ::, or this member would call itself. The same holds
    // for the posting and timer calls below.
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep)
{
    // A copy, because a handler may add or remove children while the loop runs, and that would
    // invalidate iterators into m_children.
    const std::vector<CWnd*> children = m_children;
    for (CWnd* child : children)
    {
        child->SendMessage(message, wParam, lParam);
        if (deep)
            child->SendMessageToDescendants(message, wParam, lParam, deep);
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}

LRESULT CWnd::Default()
{
    // The mouse, key-up and paint handlers of CWnd do nothing else but come here, so an override
    // that still wants the normal behaviour has to call Default itself or call the base handler.
    return CWndBridge::Instance().RunDefault(this);
}

QImage CWnd::Grab() const
{
    return m_widget ? m_widget->grab().toImage() : QImage();
}

bool CWnd::SaveImage(const char* pngPath) const
{
    const QImage image = Grab();
    return !image.isNull() && image.save(QString::fromLocal8Bit(pngPath), "PNG");
}

bool CWnd::DeliverEvent(QEvent* event)
{
    if (!m_widget || !event)
        return false;
    return QCoreApplication::sendEvent(m_widget, event);
}

QWidget* CWnd::ClientWidget() const
{
    // The widget that holds this window's children. A class whose children sit in an inner widget
    // overrides it, as CEdit does; ScrollWindow and ChildWindowFromPoint depend on it.
    return m_widget;
}

bool CWnd::AcceptsWidget(QWidget*) const
{
    // Asked by SubclassDlgItem before it takes over a control. The base class can stand for any
    // widget, while the control classes refuse a widget of the wrong kind.
    return true;
}

// Packs id and code as Win32 does. The handle in lParam is what lets OnCommand tell a control's
// report from a menu command, which has 0 there.
void CWnd::NotifyParent(UINT code)
{
    if (CWnd* parent = m_parent)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_id, code), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CWnd::NotifyParent(NMHDR* header)
{
    if (!header || !m_parent)
        return 0;
    // The caller fills in only the code and its own data; who sent it is set here. The answer is
    // whatever result the parent's handler left.
    header->hwndFrom = m_hWnd;
    header->idFrom = static_cast<UINT_PTR>(m_id);
    return m_parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(m_id), reinterpret_cast<LPARAM>(header));
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (!parent)
        return FALSE;
    CWnd* control = parent->GetDlgItem(static_cast<int>(id));
    // Already done, for instance on a second call, which counts as success.
    if (control == this)
        return TRUE;
    // This object must not have a window yet, and the control's widget must be of a kind that this
    // class can drive. Nothing has been changed up to here, so a refusal leaves the dialog as it
    // was.
    if (!control || !control->m_widget || m_hWnd || !AcceptsWidget(control->m_widget))
        return FALSE;
    // The template's control object gives its window to this one and goes.
    std::unique_ptr<CWnd> placeholder;
    for (auto it = parent->m_owned.begin(); it != parent->m_owned.end(); ++it)
        if (it->get() == control)
        {
            placeholder = std::move(*it);
            parent->m_owned.erase(it);
            break;
        }
    // Only a control that the parent itself owns can be replaced. One that the program made is not
    // in m_owned and is left alone.
    if (!placeholder)
        return FALSE;
    // The widget and the handle pass over as they are, so the control keeps its place, its state
    // and its identity for anyone who holds the handle.
    m_widget = control->m_widget;
    m_hWnd = control->m_hWnd;
    m_id = control->m_id;
    m_style = control->m_style;
    m_exStyle = control->m_exStyle;
    m_parent = parent;
    m_scrollBars = std::move(control->m_scrollBars);
    // The old object's connections go first, or the parent would hear each event twice, once from
    // an object that is about to be destroyed.
    control->m_signals.reset();
    // Emptied so that the placeholder's destructor finds nothing to release: it would otherwise
    // destroy the handle that has just been handed over and take itself out of the parent's list.
    control->m_widget = nullptr;
    control->m_hWnd = nullptr;
    control->m_parent = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_handleLock);
        // The handle's entry is overwritten, and from now on messages to it reach this object.
        Handles()[m_hWnd] = this;
    }
    // The widget and the viewport still point to the old object, so both are tagged and watched
    // again, as Attach does it.
    const QVariant self = QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(this));
    m_widget->setProperty(kWndProperty, self);
    CWndBridge::Instance().Watch(m_widget, this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_widget.data()))
    {
        area->viewport()->setProperty(kWndProperty, self);
        CWndBridge::Instance().Watch(area->viewport(), this);
    }
    // Replaced in place, not removed and appended, because the order of the children decides radio
    // groups and which child is found first.
    std::replace(parent->m_children.begin(), parent->m_children.end(), control, this);
    // Virtual: the derived class connects its own signals to itself, now that the widget and
    // m_signals are its own.
    ConnectNotifications();
    // The last moment at which the placeholder still exists; a class such as CStatic takes over
    // its remaining state here.
    OnSubclassed(*placeholder);
    placeholder.reset();
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    // One DoDataExchange serves both directions, and the flag says which. Failed() is how a field
    // that did not validate reaches the caller as FALSE.
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

// ---- routing ----

const CommandMap* CWnd::WndCommandMap()
{
    // The end of each chain of maps: no base and no entries, so the searches below stop here.
    static const CommandMap map{nullptr, {}};
    return &map;
}

const CommandMap* CWnd::GetCommandMap() const
{
    return WndCommandMap();
}

BOOL CWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // Searches the class's own map first and then those of its bases, so the most derived entry
    // wins. FALSE lets an override pass the command on to another target.
    for (const CommandMap* map = GetCommandMap(); map; map = map->base)
    {
        for (const CommandEntry& entry : map->entries)
        {
            if (id < entry.firstId || id > entry.lastId)
                continue;
            if (code == CN_UPDATE_COMMAND_UI)
            {
                if (entry.kind != CommandKind::kUpdateUI)
                    continue;
                // With handlerInfo the question is only who would handle the command; the target
                // is recorded and nothing runs.
                if (handlerInfo)
                {
                    handlerInfo->pTarget = this;
                    return TRUE;
                }
                auto* ui = static_cast<CCmdUI*>(extra);
                // Cleared before the handler so that only a handler that sets it keeps the search
                // going. Otherwise the first update entry settles the state.
                ui->m_bContinueRouting = FALSE;
                entry.update(*this, ui);
                if (ui->m_bContinueRouting)
                    continue;
                return TRUE;
            }
            // A control's report matches only an entry with the same notification code, while menu
            // commands arrive with CN_COMMAND. Update and notify entries for the same id are
            // passed over.
            if (entry.kind != CommandKind::kCommand || entry.code != static_cast<UINT>(code))
                continue;
            if (handlerInfo)
            {
                handlerInfo->pTarget = this;
                return TRUE;
            }
            entry.command(*this, id);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    int code = HIWORD(wParam);
    if (lParam == 0)
    {
        // A menu or accelerator command: it runs only while it is enabled.
        if (id == 0)
            return FALSE;
        CCmdUI state;
        state.m_nID = id;
        // The same update handler that greys a menu item decides here, so an accelerator cannot
        // run a command that the menu would show as disabled. Such a command counts as handled and
        // goes no further.
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        // The high word may differ between a menu and an accelerator; replacing it sends both to
        // the same entry.
        code = CN_COMMAND;
    }
    else if (id == 0)
        return FALSE;
    return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    // Matches on both the code and the sender's id range, own map first. The handler writes its
    // answer to result, which WindowProc returns and which stays 0 when nobody handles the
    // message.
    for (const CommandMap* map = GetCommandMap(); map; map = map->base)
        for (const CommandEntry& entry : map->entries)
            if (entry.kind == CommandKind::kNotify && entry.code == header->code &&
                header->idFrom >= entry.firstId && header->idFrom <= entry.lastId)
            {
                entry.notify(*this, header, result);
                return TRUE;
            }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

// Unpacks each message into typed arguments and calls the matching virtual handler. Derived
// classes usually override the handler; they need to override this only for messages that are not
// listed, which answer 0.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_CLOSE:
        // OnClose normally destroys the window, and an override of PostNcDestroy may then delete
        // this object, so nothing here may touch a member after the call.
        OnClose();
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MOVE:
        // The GET_X and GET_Y macros keep the sign, which LOWORD would lose; on a second screen to
        // the left the position is negative.
        OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam));
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam));
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
    {
        // lParam names the scroll bar control that sent the message. For a window's own bars it is
        // 0, the lookup finds nothing and the handler gets null.
        auto* bar = dynamic_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
        if (message == WM_HSCROLL)
            OnHScroll(LOWORD(wParam), HIWORD(wParam), bar);
        else
            OnVScroll(LOWORD(wParam), HIWORD(wParam), bar);
        return 0;
    }
    case WM_SETCURSOR:
        return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
    case WM_NCHITTEST:
        return OnNcHitTest(CPoint(lParam));
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        return 0;
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_MENUSELECT:
        OnMenuSelect(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
        return 0;
    case WM_HELP:
        return OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
    case WM_COMMANDHELP:
        return OnCommandHelp(wParam, lParam);
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORMSGBOX:
        // The message numbers follow the order of the CTLCOLOR_ constants, so the difference is
        // the control type: WM_CTLCOLOREDIT is one above WM_CTLCOLORMSGBOX and gives 1,
        // CTLCOLOR_EDIT.
        return reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                    FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    message - WM_CTLCOLORMSGBOX));
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY:
    {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
    {
        auto* buffer = reinterpret_cast<char*>(lParam);
        // wParam is the size of the buffer with its ending zero. The test for 0 also keeps wParam
        // - 1 below from wrapping round.
        if (!buffer || wParam == 0)
            return 0;
        const CString text = GetWindowText();
        // For "Hello" and a buffer of 4, three characters are copied, "Hel", then the zero, and
        // the answer is 3. The ending zero is not counted.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), wParam - 1);
        std::memcpy(buffer, static_cast<const char*>(text), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    case WM_SETICON:
        SetIcon(IconImage(reinterpret_cast<HICON>(lParam)));
        return 0;
    case WM_COPY:
        if (auto* edit = dynamic_cast<CEdit*>(this))
            edit->Copy();
        return 0;
    default:
        return 0;
    }
}

int CWnd::OnCreate(CREATESTRUCT*)
{
    return 0;
}

void CWnd::OnDestroy() {}

void CWnd::OnClose()
{
    DestroyWindow();
}

void CWnd::OnSize(UINT, int, int) {}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {}

void CWnd::OnMove(int, int) {}

void CWnd::OnPaint()
{
    Default();
}

void CWnd::OnTimer(UINT_PTR) {}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return Default() ? TRUE : FALSE;
}

void CWnd::OnKeyDown(UINT key, UINT, UINT)
{
    Default();
    // The default handling runs first, so help is asked for only after the key has had its normal
    // effect.
    if (key == VK_F1)
    {
        // F1 that nobody took asks for help on the window with the focus.
        AskForHelp(this);
    }
}

void AskForHelp(CWnd* asked)
{
    // Describes the window that is asked about by id and handle. WM_HELP then climbs from parent
    // to parent through OnHelpInfo until a window answers it or a top-level window is reached.
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, asked->GetDlgCtrlID(), asked->GetSafeHwnd(), 0, {}};
    asked->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnContextMenu(CWnd* wnd, CPoint point)
{
    // Passed up with the handle of the window first clicked, so an ancestor that shows the menu
    // knows which control was meant. It ends at a window that overrides this or has no parent.
    if (m_parent)
        m_parent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd ? wnd->m_hWnd : m_hWnd),
                              MAKELPARAM(point.x, point.y));
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {}

BOOL CWnd::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // Asks the ancestors in turn; TRUE means that one of them has set the cursor. With no parent
    // left the answer is FALSE.
    if (m_parent)
        return m_parent->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd ? wnd->m_hWnd : m_hWnd),
                                     MAKELPARAM(hitTest, message)) != 0;
    return FALSE;
}

LRESULT CWnd::OnNcHitTest(CPoint point)
{
    // The point is in screen coordinates, as is the rectangle. Only inside and outside are told
    // apart; frame parts are not reported.
    RECT window;
    GetWindowRect(&window);
    return CRect(window).PtInRect(point) ? HTCLIENT : HTNOWHERE;
}

int CWnd::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message)
{
    // The parent is asked first and any answer other than 0 stands. When nobody above decides, the
    // click activates the window.
    if (m_parent)
    {
        const LRESULT answer = m_parent->SendMessage(
            WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(topParent ? topParent->m_hWnd : nullptr),
            MAKELPARAM(hitTest, message));
        if (answer)
            return static_cast<int>(answer);
    }
    return MA_ACTIVATE;
}

void CWnd::OnSetFocus(CWnd*) {}

void CWnd::OnKillFocus(CWnd*) {}

void CWnd::OnShowWindow(BOOL, UINT) {}

void CWnd::OnActivate(UINT, CWnd*, BOOL) {}

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {}

void CWnd::OnMenuSelect(UINT, UINT, HMENU) {}

BOOL CWnd::OnHelpInfo(HELPINFO* helpInfo)
{
    // A child, or a window without a top-level widget of its own, hands the question up. The
    // answer says whether anyone gave help.
    if (m_parent && (m_style & WS_CHILD || !m_widget || !m_widget->isWindow()))
        return m_parent->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(helpInfo)) != 0;
    // A top-level window: the main window's help, unless Shift, Ctrl or Alt is held.
    CWnd* main = AfxGetMainWnd();
    // GetKeyState returns a negative value while a key is held, so >= 0 means that it is up.
    if (main && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0)
    {
        main->SendMessage(WM_COMMAND, ID_HELP, 0);
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommandHelp(WPARAM, LPARAM)
{
    return FALSE;
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT drawItem)
{
    if (!drawItem)
        return;
    // The owner receives WM_DRAWITEM, but the control knows how to draw itself, so the message
    // goes back to it. A window that is named as its own item is left out.
    if (CWnd* item = FromHandle(drawItem->hwndItem); item && item != this)
        item->DrawItem(drawItem);
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    return nullptr;
}

// ---- CStatic ----

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // The type is a number in the low bits, not a set of flags, so it is masked and compared as a
    // whole.
    const DWORD type = style & SS_TYPEMASK;
    const ControlKind kind = type == SS_ICON     ? ControlKind::kIcon
                             : type == SS_BITMAP ? ControlKind::kBitmap
                                                 : ControlKind::kStatic;
    return ControlFactory::Create(*this, kind, text, style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

CStatic::~CStatic()
{
    // True only for a bitmap that came with a template; one that the program set stays the
    // program's to delete.
    if (m_ownsBitmap)
        ::DeleteObject(m_bitmap);
}

void CStatic::SetTemplateBitmap(HBITMAP bitmap)
{
    if (m_ownsBitmap)
        ::DeleteObject(m_bitmap);
    SetBitmap(bitmap);
    // Set after SetBitmap, which clears the flag for every bitmap it is given.
    m_ownsBitmap = bitmap != nullptr;
}

void CStatic::OnSubclassed(CWnd& placeholder)
{
    // The picture the template's control showed stays this one's: what SetBitmap answers, and the
    // template's bitmap deleted with it rather than lost with the placeholder.
    if (auto* other = dynamic_cast<CStatic*>(&placeholder))
    {
        // std::exchange empties the placeholder as it takes over, so its destructor, which runs
        // right after this, does not delete a bitmap that is still shown.
        m_bitmap = std::exchange(other->m_bitmap, nullptr);
        m_icon = std::exchange(other->m_icon, nullptr);
        m_ownsBitmap = std::exchange(other->m_ownsBitmap, false);
    }
}

// Shows the bitmap without taking ownership and answers the previous handle. The old bitmap is not
// deleted here, and with the flag cleared the destructor will not delete it either: from now on it
// is the caller's.
HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    const HBITMAP old = m_bitmap;
    m_bitmap = bitmap;
    m_ownsBitmap = false;
    if (auto* label = qobject_cast<QLabel*>(m_widget))
    {
        CBitmap* wrapper = bitmap ? CBitmap::FromHandle(bitmap) : nullptr;
        const QImage image = wrapper ? wrapper->GetImage() : QImage();
        // A null handle, or one without an image, empties the label instead of leaving the old
        // picture.
        if (image.isNull())
            label->clear();
        else
            label->setPixmap(QPixmap::fromImage(image));
    }
    return old;
}

HICON CStatic::SetIcon(HICON icon)
{
    const HICON old = m_icon;
    m_icon = icon;
    if (auto* label = qobject_cast<QLabel*>(m_widget))
    {
        const QImage image = IconImage(icon);
        if (image.isNull())
            label->clear();
        else
            label->setPixmap(QPixmap::fromImage(image));
    }
    return old;
}

bool CStatic::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QLabel*>(widget) || dynamic_cast<CStaticFrame*>(widget);
}

// ---- CButton ----

BOOL CButton::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kButton, text, style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

BOOL CButton::Click()
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    // isHidden() asks about the button itself and not its ancestors. FALSE means that no click
    // happened.
    if (!button || !button->isEnabled() || button->isHidden())
        return FALSE;
    // Goes through Qt's clicked signal, so the parent gets the same BN_CLICKED as from the user's
    // click and radio groups are updated too.
    button->click();
    return TRUE;
}

void CButton::SetButtonStyle(UINT style)
{
    // The button type is a number in the low bits, so the old one is cleared before the new one
    // goes in; the other style bits stay.
    m_style = (m_style & ~BS_TYPEMASK) | (style & BS_TYPEMASK);
    if (auto* button = qobject_cast<QPushButton*>(m_widget))
        button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

int CButton::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    // Tested first, because isChecked() cannot tell the third state from a plain check.
    if (auto* box = qobject_cast<QCheckBox*>(m_widget); box && box->checkState() == Qt::PartiallyChecked)
        return BST_INDETERMINATE;
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (auto* box = qobject_cast<QCheckBox*>(m_widget))
    {
        // A change made by the program is not a click, so nobody listening to the button is told
        // of it.
        const QSignalBlocker quiet(box);
        box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked
                           : check                    ? Qt::Checked
                                                      : Qt::Unchecked);
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget); button && button->isCheckable())
    {
        const QSignalBlocker quiet(button);
        button->setChecked(check != BST_UNCHECKED);
    }
}

void CButton::CheckInGroup()
{
    // This button is set first, and then the others in its group are cleared; without a parent
    // there is no group and only the first step is done.
    SetCheck(BST_CHECKED);
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // The group: from the nearest WS_GROUP control at or before this button to the next one after it.
    const std::vector<CWnd*>& siblings = parent->Children();
    const auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end())
        return;
    // With the siblings A (WS_GROUP), B, C and D (WS_GROUP), a click on B walks back to A. The
    // loop below then clears A and C and stops at D, which begins the next group. If no control
    // before it has WS_GROUP, the group starts at the first sibling.
    auto first = at;
    while (first != siblings.begin() && !((*first)->GetStyle() & WS_GROUP))
        --first;
    for (auto it = first; it != siblings.end(); ++it)
    {
        // The control that opens the group has WS_GROUP as well, so it must not end the loop.
        if (it != first && ((*it)->GetStyle() & WS_GROUP))
            break;
        auto* other = dynamic_cast<CButton*>(*it);
        // Labels and other kinds of buttons may stand within the group; they are stepped over and
        // not changed.
        if (other && other != this && other->GetButtonStyle() == BS_AUTORADIOBUTTON)
            other->SetCheck(BST_UNCHECKED);
    }
}

void CButton::ConnectNotifications()
{
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        QObject::connect(button, &QAbstractButton::clicked, m_signals.get(),
                         [this]
                         {
                             // The group is brought up to date before the parent hears of the
                             // click, so its BN_CLICKED handler already reads the new choice.
                             if (GetButtonStyle() == BS_AUTORADIOBUTTON)
                                 CheckInGroup();
                             NotifyParent(BN_CLICKED);
                         });
    if (auto* owner = dynamic_cast<COwnerDrawButton*>(m_widget.data()))
        owner->onDoubleClick = [this] { NotifyParent(BN_DOUBLECLICKED); };
}

bool CButton::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget);
}

// ---- CEdit ----

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kEdit, "", style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

namespace
{

CEditValidator* ValidatorOf(QWidget* widget)
{
    // Null for a multi-line edit and for a line edit with another validator or none; the limit
    // functions then have nothing to store in.
    auto* edit = qobject_cast<QLineEdit*>(widget);
    return edit ? const_cast<CEditValidator*>(dynamic_cast<const CEditValidator*>(edit->validator()))
                : nullptr;
}

} // namespace

void CEdit::SetLimitText(UINT limit)
{
    // As in Win32, 0 asks for the largest limit. For a widget without the validator the call has
    // no effect.
    if (CEditValidator* validator = ValidatorOf(m_widget))
        validator->limit =
            static_cast<int>(limit == 0 ? kLargestEditLimit : std::min(limit, kLargestEditLimit));
}

UINT CEdit::GetLimitText() const
{
    CEditValidator* validator = ValidatorOf(m_widget);
    return validator ? static_cast<UINT>(validator->limit) : kLargestEditLimit;
}

BOOL CEdit::IsPassword() const
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    return edit && edit->echoMode() == QLineEdit::Password ? TRUE : FALSE;
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    // Goes through ModifyStyle so that the stored style and the widget say the same.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

void CEdit::Wipe()
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    if (!edit)
        return;
    // Over the characters first, then empty: the edit's own buffer is reused, and a password edit
    // keeps no undo history to bring it back.
    // Nobody is told of these changes: they are not the user's.
    const QSignalBlocker quiet(edit);
    edit->setText(QString(edit->text().size(), QLatin1Char(' ')));
    edit->clear();
}

void CEdit::GetSel(int& start, int& end) const
{
    // Without a selection both are the cursor position, and with neither kind of edit both are 0.
    // In a multi-line edit they are outside positions, so they match the text that GetWindowText
    // returns.
    start = end = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
    {
        if (edit->hasSelectedText())
        {
            start = static_cast<int>(edit->selectionStart());
            end = start + static_cast<int>(edit->selectedText().size());
        }
        else
            start = end = static_cast<int>(edit->cursorPosition());
    }
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        const QTextCursor cursor = plain->textCursor();
        // With "cd" selected in "ab", line end, "cd", Qt has 3 to 5 and this answers 4 to 6.
        start = PlainWindowsPosition(*plain->document(), cursor.selectionStart());
        end = PlainWindowsPosition(*plain->document(), cursor.selectionEnd());
    }
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return MAKELONG(start, end);
}

// A negative start removes the selection, and a negative end means the end of the text, so 0 and
// -1 select everything. Positions past the end are cut to it.
void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
    {
        const int length = static_cast<int>(edit->text().size());
        if (start < 0)
        {
            edit->deselect();
            return;
        }
        if (end < 0 || end > length)
            end = length;
        start = std::min(start, length);
        edit->setSelection(start, end - start);
    }
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        QTextCursor cursor = plain->textCursor();
        if (start < 0)
        {
            cursor.clearSelection();
            plain->setTextCursor(cursor);
            return;
        }
        const QTextDocument& document = *plain->document();
        const int length = document.characterCount() - 1;
        const int from = PlainQtPosition(document, start);
        const int to = end < 0 ? length : PlainQtPosition(document, end);
        // The first call sets the anchor and the second moves only the cursor away from it, so the
        // text between them is selected.
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // textCursor() gave a copy; the edit does not change its selection until the cursor is
        // handed back.
        plain->setTextCursor(cursor);
        if (!noScroll)
            plain->ensureCursorVisible();
    }
}

void CEdit::ReplaceSel(LPCSTR text, BOOL)
{
    // Both Qt calls replace the selected text, or insert at the cursor when nothing is selected.
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->insert(FromCp1252(text ? text : ""));
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        plain->insertPlainText(EditTextIn(text ? text : ""));
}

// Adds text at the end and, when dropBefore is above 0, first removes that many characters from
// the start. This lets a log stay within a size with one change of the text.
void CEdit::AppendText(LPCSTR text, int dropBefore)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
    {
        if (dropBefore > 0)
        {
            edit->setSelection(0, dropBefore);
            edit->del();
        }
        edit->end(false);
        edit->insert(FromCp1252(text ? text : ""));
    }
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        QTextDocument& document = *plain->document();
        QTextCursor end(&document);
        // Inside one edit, setPosition lays out no line (movePosition would lay out the cursor's
        // block); the document is laid out once, after.
        end.beginEditBlock();
        if (dropBefore > 0)
        {
            // The count is in outside characters. In "ab", line end, "cd" a value of 4 covers "ab"
            // and the whole line end, becomes the Qt position 3 and leaves "cd". The fresh cursor
            // stands at 0, so the selection runs from there.
            end.setPosition(PlainQtPosition(document, dropBefore), QTextCursor::KeepAnchor);
            end.removeSelectedText();
        }
        // Read again here, since removing text has shortened the document.
        end.setPosition(document.characterCount() - 1);
        end.insertText(EditTextIn(text ? text : ""));
        end.endEditBlock();
        plain->setTextCursor(end);
    }
}

void CEdit::Copy()
{
    // The text of a password edit must not reach the clipboard.
    if (IsPassword())
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget); edit && edit->hasSelectedText())
        QGuiApplication::clipboard()->setText(edit->selectedText());
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget);
             plain && plain->textCursor().hasSelection())
    {
        // The system's edit copies its CR LF line ends with the text.
        QString selected = plain->textCursor().selectedText();
        // QTextCursor::selectedText() gives U+2029 between paragraphs instead of a line feed.
        selected.replace(QChar(0x2029), QLatin1String("\r\n"));
        QGuiApplication::clipboard()->setText(selected);
    }
}

void CEdit::Cut()
{
    Copy();
    Clear();
}

void CEdit::Paste()
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->paste();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        plain->paste();
}

void CEdit::Clear()
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->del();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        plain->textCursor().removeSelectedText();
}

int CEdit::GetLineCount() const
{
    auto* plain = qobject_cast<QPlainTextEdit*>(m_widget);
    // Lines are the document's blocks, so a long line that is wrapped on the screen counts once.
    // An edit has at least one line, even when it is empty.
    return plain ? std::max(1, plain->document()->blockCount()) : 1;
}

int CEdit::GetFirstVisibleLine() const
{
    auto* plain = qobject_cast<QPlainTextEdit*>(m_widget);
    // The vertical bar of a QPlainTextEdit counts in lines and not in pixels, so its value can be
    // used as a line number, and LineScroll can add lines to it.
    return plain ? plain->verticalScrollBar()->value() : 0;
}

BOOL CEdit::LineScroll(int lines, int)
{
    auto* plain = qobject_cast<QPlainTextEdit*>(m_widget);
    if (!plain)
        return FALSE;
    plain->verticalScrollBar()->setValue(plain->verticalScrollBar()->value() + lines);
    return TRUE;
}

int CEdit::LineIndex(int line) const
{
    auto* plain = qobject_cast<QPlainTextEdit*>(m_widget);
    if (!plain)
        return line <= 0 ? 0 : -1;
    // A negative line means the one with the cursor.
    if (line < 0)
        line = plain->textCursor().blockNumber();
    const QTextBlock block = plain->document()->findBlockByNumber(line);
    // There is no such line: -1, which cannot be mistaken for a position.
    if (!block.isValid())
        return -1;
    return PlainWindowsPosition(*plain->document(), block.position());
}

int CEdit::LineFromChar(int index) const
{
    auto* plain = qobject_cast<QPlainTextEdit*>(m_widget);
    if (!plain)
        return 0;
    const int position =
        index < 0 ? plain->textCursor().selectionStart() : PlainQtPosition(*plain->document(), index);
    return plain->document()->findBlock(position).blockNumber();
}

int CEdit::LineLength(int index) const
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        // A negative index means the line where the selection starts. Any other is a character
        // position, not a line number: the line that contains it is measured, without its line
        // end.
        const int position =
            index < 0 ? plain->textCursor().selectionStart() : PlainQtPosition(*plain->document(), index);
        return static_cast<int>(plain->document()->findBlock(position).text().size());
    }
    return GetWindowTextLength();
}

void CEdit::GetRect(RECT* rect) const
{
    if (!rect)
        return;
    RECT client;
    GetClientRect(&client);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        // The text starts inside the document's margin.
        const int margin = static_cast<int>(plain->document()->documentMargin());
        *rect = RECT{margin, margin, client.right - margin, client.bottom - margin};
        return;
    }
    *rect = RECT{1, 1, client.right - 1, client.bottom - 1};
}

void CEdit::ConnectNotifications()
{
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    // EN_SETFOCUS and EN_KILLFOCUS come from this notifier, since a QLineEdit has no signal for
    // gaining the focus.
    if (m_widget)
        new CFocusNotifier(m_widget, m_signals.get(),
                           [this](bool entered) { NotifyParent(entered ? EN_SETFOCUS : EN_KILLFOCUS); });
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        QObject::connect(edit, &QLineEdit::textChanged, m_signals.get(), [this] { NotifyParent(EN_CHANGE); });
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
    {
        QObject::connect(plain, &QPlainTextEdit::textChanged, m_signals.get(),
                         [this] { NotifyParent(EN_CHANGE); });
        // The edit scrolls by itself; its window hears of it afterwards, as WM_VSCROLL.
        auto pending = std::make_shared<UINT>(SB_ENDSCROLL);
        QScrollBar* bar = plain->verticalScrollBar();
        // Qt signals the action before the value changes, so its code is waiting when valueChanged
        // arrives. The shared pointer lets both lambdas use one variable after this function has
        // returned.
        QObject::connect(bar, &QScrollBar::actionTriggered, m_signals.get(),
                         [pending](int action) { *pending = ScrollCode(action); });
        QObject::connect(
            bar, &QScrollBar::valueChanged, m_signals.get(),
            [this, pending](int value)
            {
                SendMessage(WM_VSCROLL,
                            MAKEWPARAM(*pending == SB_ENDSCROLL ? SB_THUMBPOSITION : *pending, value), 0);
                *pending = SB_ENDSCROLL;
            });
        QObject::connect(bar, &QScrollBar::sliderReleased, m_signals.get(),
                         [this] { SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0); });
    }
}

bool CEdit::AcceptsWidget(QWidget* widget) const
{
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

QWidget* CEdit::ClientWidget() const
{
    // Child widgets and content sit in the viewport, so code that looks for or scrolls children
    // must work there.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(m_widget))
        return plain->viewport();
    return m_widget;
}

void CEdit::OnContextMenu(CWnd*, CPoint)
{
    // The edit's own menu (Copy, Select All), as the system's edit has one.
    Default();
}

// ---- CAnimateCtrl ----

CAnimateCtrl::~CAnimateCtrl()
{
    // Must happen here: by the time CWnd's destructor runs, this class's members are gone.
    Close();
}

BOOL CAnimateCtrl::Open(HINSTANCE instance, UINT clipId)
{
    // The earlier clip goes first, even if the new one then turns out not to be found.
    Close();
    auto* label = qobject_cast<QLabel*>(m_widget);
    const BinaryResource* clip = FindBinaryResource(instance, ResourceType::kClip, clipId);
    if (!label || !clip)
        return FALSE;
    // The buffer reads from this array without copying it, so the array must live longer than the
    // movie. Close keeps to that order.
    m_clip = new QByteArray(reinterpret_cast<const char*>(clip->data.data()),
                            static_cast<qsizetype>(clip->data.size()));
    auto* buffer = new QBuffer(m_clip);
    m_movie = new QMovie(buffer, QByteArray(), label);
    // The movie now owns its buffer, and the label owns the movie.
    buffer->setParent(m_movie);
    m_movie->setCacheMode(QMovie::CacheAll);
    // Decoding the first frame shows whether the clip can be played and yields the picture that
    // stands there until Play.
    if (!m_movie->isValid() || !m_movie->jumpToFrame(0))
    {
        Close();
        return FALSE;
    }
    label->setPixmap(m_movie->currentPixmap());
    QObject::connect(m_movie, &QMovie::frameChanged, label,
                     [this, label](int frame)
                     {
                         label->setPixmap(m_movie->currentPixmap());
                         // With no end given, the last frame of the clip ends a round. For 10
                         // frames and a repeat of 2, frame 9 comes first with m_played 1 and the
                         // clip goes back to m_from; at the second time m_played is 2 and it stops
                         // there, still showing frame 9.
                         const int last = m_to < 0 ? m_movie->frameCount() - 1 : m_to;
                         // Frames reached by a jump while the movie is not running are shown but
                         // do not count as a finished round.
                         if (frame < last || m_movie->state() != QMovie::Running)
                             return;
                         ++m_played;
                         // A negative repeat never meets this condition, so the clip plays until
                         // Stop or Close.
                         if (m_repeat >= 0 && m_played >= m_repeat)
                             m_movie->setPaused(true);
                         else
                             QTimer::singleShot(m_movie->nextFrameDelay(), m_movie,
                                                [this] { m_movie->jumpToFrame(m_from); });
                     });
    return TRUE;
}

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat)
{
    if (!m_movie)
        return FALSE;
    m_from = static_cast<int>(from);
    // Win32 callers pass -1 for "to the end", which arrives as 0xFFFF or 0xFFFFFFFF depending on
    // its width; both are kept as -1. The repeat count has the same mark for "without end".
    m_to = to == 0xFFFFu || to == 0xFFFFFFFFu ? -1 : static_cast<int>(to);
    m_repeat = repeat == 0xFFFFFFFFu ? -1 : static_cast<int>(repeat);
    // Each Play counts its rounds afresh, so a clip that has stopped at its repeat count can be
    // played again.
    m_played = 0;
    m_movie->jumpToFrame(m_from);
    // After Stop, or after the last round, the movie is only paused and is woken again; a movie
    // that has not run yet has to be started.
    if (m_movie->state() == QMovie::Paused)
        m_movie->setPaused(false);
    else
        m_movie->start();
    return TRUE;
}

BOOL CAnimateCtrl::Stop()
{
    if (!m_movie)
        return FALSE;
    // Pauses and keeps the present frame on the label. The clip stays open, and a later Play
    // begins at its own first frame.
    m_movie->setPaused(true);
    return TRUE;
}

BOOL CAnimateCtrl::Close()
{
    if (!m_movie)
        return FALSE;
    // Deletes the movie together with its buffer, which still points to m_clip; only then may the
    // array go.
    delete m_movie.data();
    m_movie = nullptr;
    delete m_clip;
    m_clip = nullptr;
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->clear();
    return TRUE;
}

bool CAnimateCtrl::IsPlaying() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

int CAnimateCtrl::CurrentFrame() const
{
    // -1 when no clip is open, so it cannot be taken for frame 0.
    return m_movie ? m_movie->currentFrameNumber() : -1;
}

} // namespace velk::ui
