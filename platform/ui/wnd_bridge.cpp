/*
 * Turns Qt widget events into window messages and lets a message handler give the event back to
 * the widget. An event filter finds the CWnd through a property on the widget and translates the
 * event. Mouse, wheel, key, context menu and paint events become a message first, and the widget
 * sees them only if a handler calls Default(). Size, move, focus and show events go to the widget
 * first and are reported afterwards. A stack of frames ties each message sent this way to its
 * event, so nested messages do not mix, and the last seen keys, buttons and modifiers are kept for
 * GetKeyState.
 */
#include "platform/ui/internal/wnd_bridge.h"

#include "platform/ui/controls.h"
#include "platform/ui/cursors.h"
#include "platform/ui/dialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/internal/widgets.h"
#include "platform/ui/wnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace velk::ui
{
namespace
{

// Indexed by virtual key, written by NoteKey. GetKeyState reads Shift, Ctrl, Alt and the left and
// right buttons from the two masks below instead; the middle button and other keys come from here.
std::array<bool, 256> g_keysDown{};
// The modifiers and buttons of the last mouse, wheel or key event translated, not a live query of
// the devices.
Qt::KeyboardModifiers g_modifiers;
Qt::MouseButtons g_buttons;

// Builds the key flags of a mouse message: the left button with Ctrl held gives MK_LBUTTON |
// MK_CONTROL, which is 1 + 8 = 9.
WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button)
{
    // The right and middle buttons are told apart in presses and releases; another button there
    // counts as the left one.
    const bool right = button == Qt::RightButton;
    switch (type)
    {
    case QEvent::MouseButtonPress:
        return right ? WM_RBUTTONDOWN : button == Qt::MiddleButton ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return right ? WM_RBUTTONUP : button == Qt::MiddleButton ? WM_MBUTTONUP : WM_LBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return right ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
    // Mouse moves arrive here, whatever buttons are held.
    default:
        return WM_MOUSEMOVE;
    }
}

// A click activates a window that is not the active one: a top-level window, or an MDI child that
// its frame does not have active.
bool WouldActivate(const QWidget* widget)
{
    const QWidget* top = widget->window();
    if (QApplication::activeWindow() != top)
        return true;
    // The nearest MDI child on the way up decides alone; one that sits in no MDI area counts as
    // needing no activation.
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub;
    return false;
}

// The window's own minimum tracking size becomes its widget's minimum size (the frame taken off).
void ApplyMinTrackSize(CWnd* wnd, QWidget* widget)
{
    // Zeroed first, so a handler that sets nothing leaves both minimums at 0 and the widget's own
    // minimum size stays untouched.
    MINMAXINFO info{};
    wnd->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    if (info.ptMinTrackSize.x <= 0 && info.ptMinTrackSize.y <= 0)
        return;
    RECT window;
    wnd->GetWindowRect(&window);
    // The minimum track size includes the frame but Qt's minimum size does not. With a frame 16
    // wide and 39 high in total, a minimum of 300 by 200 becomes 284 by 161.
    const int frameX = (window.right - window.left) - widget->width();
    const int frameY = (window.bottom - window.top) - widget->height();
    // The clamp matters when one dimension is unset: a height of 0 less a frame of 39 would
    // otherwise ask for a negative minimum.
    widget->setMinimumSize(std::max(0, static_cast<int>(info.ptMinTrackSize.x) - frameX),
                           std::max(0, static_cast<int>(info.ptMinTrackSize.y) - frameY));
}

UINT SizeType(const QWidget* widget)
{
    const Qt::WindowStates state = widget->windowState();
    // Tested before maximised because a Qt window can carry both states at once, and a minimised
    // one must report SIZE_MINIMIZED.
    if (state & Qt::WindowMinimized)
        return SIZE_MINIMIZED;
    if (state & Qt::WindowMaximized)
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

} // namespace

CWndBridge& CWndBridge::Instance()
{
    // Made at first use and not destroyed at exit, so widgets that go late still find their
    // filter.
    static CWndBridge* bridge = new CWndBridge;
    return *bridge;
}

void CWndBridge::Watch(QWidget* widget, CWnd*)
{
    if (!widget)
        return;
    // Qt runs the filter installed last first. Installing anew keeps one registration and puts
    // this filter ahead of those already on the widget. The CWnd argument is not needed: the
    // filter reads it from the widget's property.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    // Moves without a button come too: the hit test and the cursor follow them.
    widget->setMouseTracking(true);
}

void CWndBridge::Unwatch(QWidget* widget)
{
    if (widget)
        widget->removeEventFilter(this);
}

namespace
{

// The control-colour message a window's default painting sends, as the system's controls send it:
// a dialog asks itself (WM_CTLCOLORDLG), a control asks its parent. Pushed buttons, frames, lines,
// combo boxes and the rest paint as they are. `fill`: the brush paints the widget's background
// before the widget draws (statics, check boxes, group boxes, dialogs); otherwise it becomes the
// widget's base colour (edits, list boxes).
struct ColourQuery
{
    // 0 means no colour message is sent and the control paints with its usual palette.
    UINT message = 0;
    bool fill = false;
};

// The casts also match derived classes, so a program's own dialog or edit class is asked about
// like its base.
ColourQuery ColourQueryOf(CWnd* wnd)
{
    const DWORD style = wnd->GetStyle();
    if (dynamic_cast<CDialog*>(wnd))
        return {WM_CTLCOLORDLG, true};
    if (dynamic_cast<CStatic*>(wnd))
    {
        switch (style & SS_TYPEMASK)
        {
        case SS_LEFT:
        case SS_CENTER:
        case SS_RIGHT:
        case SS_ICON:
        case SS_SIMPLE:
        case SS_LEFTNOWORDWRAP:
        case SS_BITMAP:
            return {WM_CTLCOLORSTATIC, true};
        // The remaining static types, frames and rectangles among them, have no background to ask
        // for.
        default:
            return {};
        }
    }
    if (dynamic_cast<CButton*>(wnd))
    {
        switch (style & BS_TYPEMASK)
        {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_3STATE:
        case BS_AUTO3STATE:
        case BS_GROUPBOX:
        case BS_AUTORADIOBUTTON:
            return {WM_CTLCOLORSTATIC, true};
        default:
            return {};
        }
    }
    // A read-only or disabled edit asks with the static's message, yet the answer still goes to
    // its base colour, since `fill` stays false.
    if (dynamic_cast<CEdit*>(wnd))
        return {(style & ES_READONLY) || !wnd->IsWindowEnabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                false};
    if (dynamic_cast<CListBox*>(wnd))
        return {WM_CTLCOLORLISTBOX, false};
    return {};
}

void SetRole(QPalette& palette, QPalette::ColorRole role, const QColor& colour)
{
    // All three groups get the colour, so it does not change when the window loses activation or
    // the control is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
}

// The system's controls take their colours from the answer to the control-colour message at every
// paint: the brush for the background and the DC's text colour for the text.
void PaintControlColours(CWnd* wnd, QWidget* receiver)
{
    const ColourQuery query = ColourQueryOf(wnd);
    // For a control without a parent this is null, and the paint goes on with the default colours.
    CWnd* asked = query.message == WM_CTLCOLORDLG ? wnd : wnd->GetParent();
    // A window can also be painted through another widget, such as a scroll area's viewport; that
    // paint asks nothing.
    if (!query.message || !asked || receiver != wnd->GetWidget())
        return;
    // Qt allows one painter at a time on a widget, so this one must have ended before the widget's
    // own paint event opens another.
    QPainter painter(receiver);
    CDC dc;
    dc.AttachPainter(&painter, receiver->font(), nullptr);
    const auto brush =
        reinterpret_cast<HBRUSH>(asked->SendMessage(query.message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                                    reinterpret_cast<LPARAM>(wnd->GetSafeHwnd())));
    // A null answer, or a handle with no brush behind it, leaves both background and palette
    // alone.
    LOGBRUSH logBrush{};
    if (!brush || !CBrush::FromHandle(brush)->GetLogBrush(&logBrush))
    {
        dc.DetachPainter();
        return;
    }
    if (query.fill)
    {
        const CRect all(0, 0, receiver->width(), receiver->height());
        dc.FillRect(&all, CBrush::FromHandle(brush));
    }
    // Read while the DC is still attached; the handler may have set the text colour during the
    // message.
    const QColor text(GetRValue(dc.GetTextColor()), GetGValue(dc.GetTextColor()),
                      GetBValue(dc.GetTextColor()));
    dc.DetachPainter();
    painter.end();
    // A dialog takes only the background from the answer; its palette is not changed.
    if (query.message == WM_CTLCOLORDLG)
        return;
    QPalette palette = receiver->palette();
    if (query.fill)
    {
        // The background is already on the widget, so only the text roles change: WindowText for
        // labels, ButtonText for check boxes and radio buttons.
        SetRole(palette, QPalette::WindowText, text);
        SetRole(palette, QPalette::ButtonText, text);
    }
    else
    {
        SetRole(palette, QPalette::Text, text);
        // Only a solid brush has one colour that can stand as the base; with another style the
        // base stays and just the text colour is applied.
        if (logBrush.lbStyle == BS_SOLID)
            SetRole(palette, QPalette::Base,
                    QColor(GetRValue(logBrush.lbColor), GetGValue(logBrush.lbColor),
                           GetBValue(logBrush.lbColor)));
    }
    // A change paints once more, with the same answer, and then stays.
    if (palette != receiver->palette())
        receiver->setPalette(palette);
}

} // namespace

// Behind Default(). Only the innermost frame counts: a handler of another window, reached by a
// nested SendMessage, gets 0 and cannot run this window's event.
LRESULT CWndBridge::RunDefault(CWnd* wnd)
{
    if (m_frames.empty())
        return 0;
    Frame& frame = m_frames.back();
    if (frame.wnd != wnd || frame.done || !frame.receiver || !frame.event)
        return 0;
    // Set before the delivery, so that a second Default() for the same message, even one made
    // during the delivery, does nothing.
    frame.done = true;
    // The control colours must be on the widget before it draws, so they are fetched between the
    // handler's call and the widget's own painting.
    if (frame.event->type() == QEvent::Paint)
        if (auto* widget = qobject_cast<QWidget*>(frame.receiver))
            PaintControlColours(wnd, widget);
    // The answer is 1 when the widget took the event and 0 when it did not.
    return Deliver(frame.receiver, frame.event) ? 1 : 0;
}

PaintTarget CWndBridge::PaintTargetOf(CWnd* wnd) const
{
    // Searches outwards from the innermost frame, unlike RunDefault: during a paint a handler may
    // have sent other messages, and the paint it belongs to is then further down. Whether
    // Default() has run makes no difference.
    for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
    {
        if (it->wnd != wnd || !it->event || it->event->type() != QEvent::Paint)
            continue;
        auto* widget = qobject_cast<QWidget*>(it->receiver);
        if (!widget)
            return {};
        PaintTarget target;
        target.widget = widget;
        // The window's own widget may have its client area set in from its corner; another
        // receiver, such as a viewport, already starts at the client origin.
        target.offset = widget == wnd->GetWidget() ? ClientOffset(wnd) : QPoint();
        // Brings the dirty rectangle into client coordinates: with an offset of (0, 20), a
        // rectangle at (0, 20) sized 100 by 50 becomes one at (0, 0) of the same size.
        target.rect = static_cast<QPaintEvent*>(it->event)->rect().translated(-target.offset);
        return target;
    }
    return {};
}

PaintTarget CurrentPaintTarget(CWnd* wnd)
{
    return CWndBridge::Instance().PaintTargetOf(wnd);
}

LRESULT CWndBridge::WithEvent(CWnd* wnd, QObject* receiver, QEvent* event, UINT message, WPARAM wParam,
                              LPARAM lParam)
{
    // Without a receiver the frame starts as done. It is still pushed, because it covers an outer
    // frame of the same window: Default() inside a WM_SIZE sent during a paint must answer 0, not
    // run the paint.
    m_frames.push_back(Frame{wnd, receiver, event, receiver == nullptr});
    // The frame is found by position: a handler may run other events' translations meanwhile.
    const std::size_t depth = m_frames.size();
    const LRESULT result = wnd->SendMessage(message, wParam, lParam);
    // Cuts back to the depth before the push, which drops this frame and whatever might still lie
    // above it.
    m_frames.resize(depth - 1);
    return result;
}

bool CWndBridge::Deliver(QObject* receiver, QEvent* event)
{
    // Once more through the event system, past this filter only: the widget's other filters (a scroll
    // area's for its viewport) and its own handling take it as they would have.
    QEvent* outer = m_bypass;
    // The filter recognises the event by its address, so other events the widget sends while
    // handling this one are still translated.
    m_bypass = event;
    const bool handled = QCoreApplication::sendEvent(receiver, event);
    // Deliveries nest, and the outer event must go on being let through once the inner one is
    // finished.
    m_bypass = outer;
    return handled;
}

bool CWndBridge::eventFilter(QObject* watched, QEvent* event)
{
    // False hands the event on to the widget; true would end it here.
    if (event == m_bypass)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    const QVariant property = widget->property(kWndProperty);
    if (!property.isValid())
        return false;
    auto* wnd = reinterpret_cast<CWnd*>(property.value<quintptr>());
    // A widget whose CWnd has no handle, because it is not attached yet or already destroyed,
    // behaves as a plain Qt widget.
    if (!wnd || !wnd->GetSafeHwnd())
        return false;
    return Translate(wnd, widget, event);
}

bool CWndBridge::Translate(CWnd* wnd, QWidget* receiver, QEvent* event)
{
    // True means the event is used up: the widget has seen it only if a handler called Default()
    // or the event was delivered first.
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return Mouse(wnd, receiver, event);
    case QEvent::Wheel:
    {
        auto* wheel = static_cast<QWheelEvent*>(event);
        NoteModifiers(wheel->modifiers(), wheel->buttons());
        const QPoint global = wheel->globalPosition().toPoint();
        // Qt counts 120 for a wheel notch, the same unit as the message. A notch towards the user
        // is -120, stored as 65416 in the high word and read back as a signed short.
        const short delta = static_cast<short>(wheel->angleDelta().y());
        // The wheel carries its position in screen coordinates, while the button and move messages
        // carry client coordinates.
        WithEvent(wnd, receiver, event, WM_MOUSEWHEEL,
                  MAKEWPARAM(MouseKeys(wheel->buttons(), wheel->modifiers()), static_cast<WORD>(delta)),
                  MAKELPARAM(global.x(), global.y()));
        return true;
    }
    case QEvent::KeyPress:
        return Key(wnd, receiver, event);
    case QEvent::KeyRelease:
    {
        auto* key = static_cast<QKeyEvent*>(event);
        NoteModifiers(key->modifiers(), g_buttons);
        // Qt reports a held key as repeated releases and presses; skipping the repeats keeps the
        // key marked as down until it is really let go.
        if (!key->isAutoRepeat())
            NoteKey(VirtualKeyOf(key->key()), false);
        return false;
    }
    case QEvent::ContextMenu:
    {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // A menu asked for by the keyboard has no mouse position, and -1 says so to the handler.
        const LPARAM where = menu->reason() == QContextMenuEvent::Keyboard
                                 ? static_cast<LPARAM>(-1)
                                 : MAKELPARAM(menu->globalPos().x(), menu->globalPos().y());
        WithEvent(wnd, receiver, event, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd->GetSafeHwnd()), where);
        // Otherwise Qt would offer the event to the parent widget as well, although the message
        // itself already passes up through the base handler.
        menu->accept();
        return true;
    }
    case QEvent::Paint:
        WithEvent(wnd, receiver, event, WM_PAINT, 0, 0);
        return true;
    case QEvent::Close:
        if (receiver != wnd->GetWidget())
            return false;
        // Keeps Qt from closing the widget by itself; whether the window goes is up to the
        // WM_CLOSE handler.
        event->ignore();
        WithEvent(wnd, nullptr, nullptr, WM_CLOSE, 0, 0);
        return true;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
        return After(wnd, receiver, event);
    default:
        return false;
    }
}

bool CWndBridge::Mouse(CWnd* wnd, QWidget* receiver, QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    NoteModifiers(mouse->modifiers(), mouse->buttons());
    const QPoint global = mouse->globalPosition().toPoint();
    const UINT message = ButtonMessage(event->type(), mouse->button());
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
    {
        const int key = mouse->button() == Qt::RightButton    ? VK_RBUTTON
                        : mouse->button() == Qt::MiddleButton ? VK_MBUTTON
                                                              : VK_LBUTTON;
        // Puts the middle button into the key table, the only place GetKeyState looks for it.
        NoteKey(key, event->type() == QEvent::MouseButtonPress);
    }
    CWnd* target = wnd;
    QWidget* defaultReceiver = receiver;
    if (capture && capture != wnd)
    {
        // Everything goes to the capturing window, which has no widget event of its own for it.
        target = capture;
        // Default() in the capturing window's handler then does nothing, as the event belongs to a
        // different widget.
        defaultReceiver = nullptr;
    }
    // Hit test, cursor and activation are asked only without a capture; a window that captured the
    // mouse itself is not asked either.
    if (!capture)
    {
        const LRESULT hit = target->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(global.x(), global.y()));
        // FALSE means that no handler chose a cursor, so the default one is applied.
        const BOOL chosen = static_cast<BOOL>(
            target->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(target->GetSafeHwnd()),
                                MAKELPARAM(static_cast<WORD>(hit), message)));
        if (!chosen)
            ApplyDefaultCursor();
        // Asked before the press is sent, since the answer can withhold it. Other answers than the
        // two below let the press go on as usual.
        if (press && WouldActivate(receiver))
        {
            CWnd* top = target->GetTopLevelParent();
            const LRESULT answer = target->SendMessage(
                WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top ? top->GetSafeHwnd() : nullptr),
                MAKELPARAM(static_cast<WORD>(hit), message));
            if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT)
            {
                if (answer == MA_ACTIVATEANDEAT && top && top->GetWidget())
                    top->GetWidget()->activateWindow();
                // The release that follows is swallowed too, so that the window does not get a
                // button-up without its button-down.
                m_eatRelease = true;
                event->accept();
                return true;
            }
        }
    }
    // Checked outside the capture test, so the release is eaten even if some window has captured
    // the mouse since the press.
    if (event->type() == QEvent::MouseButtonRelease && m_eatRelease)
    {
        m_eatRelease = false;
        event->accept();
        return true;
    }
    // Worked out from the screen position because the target may be another window than the one
    // under the mouse, or the event may have come to a viewport.
    CPoint client(global.x(), global.y());
    target->ScreenToClient(&client);
    WithEvent(target, defaultReceiver, defaultReceiver ? event : nullptr, message,
              MouseKeys(mouse->buttons(), mouse->modifiers()), MAKELPARAM(client.x, client.y));
    return true;
}

bool CWndBridge::Key(CWnd* wnd, QWidget* receiver, QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    NoteModifiers(key->modifiers(), g_buttons);
    const int vk = VirtualKeyOf(key->key());
    // Keys without a virtual key, such as punctuation, go straight to the widget and pass no
    // PreTranslateMessage.
    if (vk == 0)
        return false;
    if (!key->isAutoRepeat())
        NoteKey(vk, true);
    // The low word is 1 for a first press and 2 for an auto-repeat.
    const LPARAM lParam = MAKELPARAM(key->isAutoRepeat() ? 2 : 1, 0);
    MSG msg{wnd->GetSafeHwnd(), WM_KEYDOWN, static_cast<WPARAM>(vk), lParam, 0, {}};
    // As the system's message loop: each window from the focus up may take the key first (a frame's
    // accelerators, a dialog's Escape, Enter and F1), then the window with the focus gets it. A key
    // does not travel on to the parents after that.
    event->accept();
    // The first window that answers TRUE ends the search, and no WM_KEYDOWN is sent.
    for (CWnd* w = wnd; w; w = w->GetParent())
        if (w->PreTranslateMessage(&msg))
            return true;
    // A window apart from the main window (a dialog) still gets the main window's accelerators.
    if (CWnd* main = AfxGetMainWnd();
        main && wnd->GetTopLevelParent() != main && main->PreTranslateMessage(&msg))
        return true;
    WithEvent(wnd, receiver, event, WM_KEYDOWN, static_cast<WPARAM>(vk), lParam);
    // The widget may have ignored the key during Default(). Left ignored, it would be offered by
    // Qt to the parent widget and be translated a second time there.
    event->accept();
    return true;
}

bool CWndBridge::After(CWnd* wnd, QWidget* receiver, QEvent* event)
{
    // For a widget other than the window's own, a viewport for example, Qt's handling is enough;
    // reporting it would tell the window the same thing twice.
    if (receiver != wnd->GetWidget())
        return false;
    // The widget handles these first; its window hears of them afterwards.
    Deliver(receiver, event);
    // Handling the event can destroy the window; without a handle there is nobody left to tell,
    // but the event has been delivered, hence true.
    if (!wnd->GetSafeHwnd())
        return true;
    switch (event->type())
    {
    case QEvent::Resize:
    case QEvent::WindowStateChange:
    {
        // Goes before GetClientRect, which leaves out the window's own scroll bars and so needs
        // them in their new places.
        LayoutOwnBars(wnd);
        RECT client;
        wnd->GetClientRect(&client);
        // Sent without the event, as are the messages below: the widget has handled it already,
        // and Default() must not deliver it again. A client area of 640 by 480 travels as 640 in
        // the low word and 480 in the high one.
        WithEvent(wnd, nullptr, nullptr, WM_SIZE, SizeType(receiver),
                  MAKELPARAM(client.right, client.bottom));
        break;
    }
    case QEvent::Move:
        WithEvent(wnd, nullptr, nullptr, WM_MOVE, 0, MAKELPARAM(receiver->x(), receiver->y()));
        break;
    case QEvent::FocusIn:
        // wParam stays 0 here and for the loss of focus: the other window involved is not named.
        WithEvent(wnd, nullptr, nullptr, WM_SETFOCUS, 0, 0);
        break;
    case QEvent::FocusOut:
        WithEvent(wnd, nullptr, nullptr, WM_KILLFOCUS, 0, 0);
        break;
    case QEvent::Show:
        // A child has no tracking size. The minimum is set before WM_SHOWWINDOW, so its handler
        // finds it in force.
        if (receiver->isWindow())
            ApplyMinTrackSize(wnd, receiver);
        WithEvent(wnd, nullptr, nullptr, WM_SHOWWINDOW, TRUE, 0);
        break;
    case QEvent::Hide:
        WithEvent(wnd, nullptr, nullptr, WM_SHOWWINDOW, FALSE, 0);
        break;
    default:
        break;
    }
    return true;
}

void NoteKey(int virtualKey, bool down)
{
    // 0 stands for no key in VirtualKeyOf and is left out along with values beyond the table.
    if (virtualKey > 0 && virtualKey < 256)
        g_keysDown[static_cast<std::size_t>(virtualKey)] = down;
}

void NoteModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    g_modifiers = modifiers;
    g_buttons = buttons;
}

SHORT GetKeyState(int virtualKey)
{
    bool down = false;
    // The generic modifiers come from the mask each event carries, so they are right even when the
    // press of Shift itself went to a window not watched here.
    switch (virtualKey)
    {
    case VK_SHIFT:
        down = g_modifiers & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = g_modifiers & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = g_modifiers & Qt::AltModifier;
        break;
    case VK_LBUTTON:
        down = g_buttons & Qt::LeftButton;
        break;
    case VK_RBUTTON:
        down = g_buttons & Qt::RightButton;
        break;
    default:
        down = virtualKey > 0 && virtualKey < 256 && g_keysDown[static_cast<std::size_t>(virtualKey)];
        break;
    }
    // As a SHORT this is -32768, so both a test for a negative value and one of the high bit work.
    // The low bit, the toggle state of keys like Caps Lock, is never set.
    return down ? static_cast<SHORT>(0x8000) : 0;
}

int VirtualKeyOf(int qtKey)
{
    // Virtual keys of letters and digits equal their character codes: Key_C is 2 past Key_A, which
    // gives 65 + 2 = 67, 'C'.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    // The function keys run in sequence on both sides: Key_F5 gives VK_F1 + 4, which is VK_F5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey)
    {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; the message has plain Tab, and the handler asks
    // GetKeyState for Shift.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    // The Enter key of the number pad, which shares its virtual key with the main one.
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
        return VK_MENU;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        // Key() takes this as the sign to leave the press to the widget, and NoteKey ignores it on
        // release.
        return 0;
    }
}

} // namespace velk::ui
