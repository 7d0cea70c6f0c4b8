/*
 * Builds Qt mouse, wheel, key and context menu events from Win32-style messages and client points
 * and delivers them to a window's widget. The pointer functions share TargetAt, which picks the
 * receiving widget and rewrites the point into that widget's coordinates. Events are sent
 * synchronously, except that QueueMouse posts them to Qt's event queue. A false answer means the
 * window has no widget or the message or key has no mapping; true means the event was sent or
 * queued, not that a handler accepted it.
 */
#include "platform/ui/input.h"

#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/wnd.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace velk::ui
{
namespace
{

Qt::KeyboardModifiers Modifiers(UINT keys)
{
    Qt::KeyboardModifiers modifiers;
    if (keys & MK_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (keys & MK_CONTROL)
        modifiers |= Qt::ControlModifier;
    if (keys & MK_ALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::MouseButtons Buttons(UINT keys)
{
    Qt::MouseButtons buttons;
    if (keys & MK_LBUTTON)
        buttons |= Qt::LeftButton;
    if (keys & MK_RBUTTON)
        buttons |= Qt::RightButton;
    return buttons;
}

// The widget under a client point: a scroll area's viewport where its content is, else the window's.
QWidget* TargetAt(CWnd& wnd, QPoint& local)
{
    QWidget* widget = wnd.GetWidget();
    // From client to widget coordinates first, because the viewport's geometry below is given in
    // those of the scroll area.
    local += ClientOffset(&wnd);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    {
        QWidget* viewport = area->viewport();
        if (viewport->geometry().contains(local))
        {
            // The viewport receives the mouse events of a scroll area's content, so the point must
            // be relative to it: with the viewport at (2, 2), (10, 10) becomes (8, 8).
            local = viewport->mapFrom(widget, local);
            return viewport;
        }
    }
    return widget;
}

// Letters, digits and function keys are consecutive in both numberings, so an offset maps them:
// 'C' is 'A' + 2 and becomes Qt::Key_A + 2. 0 means no mapping, which SimulateKey refuses.
int QtKey(int vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + (vk - VK_F1);
    switch (vk)
    {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_END:
        return Qt::Key_End;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

} // namespace

namespace
{

bool MakeMouse(CWnd& wnd, UINT message, CPoint at, UINT keys, bool queued)
{
    if (!wnd.GetWidget())
        return false;
    QPoint local(at.x, at.y);
    QWidget* target = TargetAt(wnd, local);
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    // Qt reports the buttons held after the event, so a press adds its own button and a release
    // removes it, whatever `keys` says.
    Qt::MouseButtons held = Buttons(keys);
    switch (message)
    {
    case WM_LBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::LeftButton;
        held |= Qt::LeftButton;
        break;
    case WM_LBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::LeftButton;
        held &= ~Qt::MouseButtons(Qt::LeftButton);
        break;
    case WM_LBUTTONDBLCLK:
        type = QEvent::MouseButtonDblClick;
        button = Qt::LeftButton;
        held |= Qt::LeftButton;
        break;
    case WM_RBUTTONDOWN:
        type = QEvent::MouseButtonPress;
        button = Qt::RightButton;
        held |= Qt::RightButton;
        break;
    case WM_RBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::RightButton;
        held &= ~Qt::MouseButtons(Qt::RightButton);
        break;
    // A move names no button of its own; a drag shows only through MK_LBUTTON or MK_RBUTTON in
    // `keys`.
    case WM_MOUSEMOVE:
        break;
    default:
        return false;
    }
    const QPointF global = target->mapToGlobal(QPointF(local));
    if (queued)
    {
        // The event must be on the heap: postEvent takes ownership and Qt deletes it after
        // delivery. The one sent below can live on the stack, since sendEvent returns only once it
        // has been handled.
        QCoreApplication::postEvent(target, new QMouseEvent(type, QPointF(local), QPointF(local), global,
                                                            button, held, Modifiers(keys)));
        return true;
    }
    QMouseEvent event(type, QPointF(local), QPointF(local), global, button, held, Modifiers(keys));
    QCoreApplication::sendEvent(target, &event);
    return true;
}

} // namespace

bool SimulateMouse(CWnd& wnd, UINT message, CPoint at, UINT keys)
{
    return MakeMouse(wnd, message, at, keys, false);
}

// The target widget and both positions are fixed now, not at delivery, so moving the window in
// between does not change them.
bool QueueMouse(CWnd& wnd, UINT message, CPoint at, UINT keys)
{
    return MakeMouse(wnd, message, at, keys, true);
}

bool SimulateClick(CWnd& wnd, CPoint at, UINT keys)
{
    // The release looks the widget up afresh, so the answer is false if the press left the window
    // without one.
    return SimulateMouse(wnd, WM_LBUTTONDOWN, at, keys) && SimulateMouse(wnd, WM_LBUTTONUP, at, keys);
}

bool SimulateWheel(CWnd& wnd, CPoint at, int delta, UINT keys)
{
    if (!wnd.GetWidget())
        return false;
    QPoint local(at.x, at.y);
    QWidget* target = TargetAt(wnd, local);
    const QPointF global = target->mapToGlobal(QPointF(local));
    // `delta` goes in as the vertical angle delta, in eighths of a degree, so 120 is one notch of
    // a common wheel (15 degrees). The pixel delta stays null.
    QWheelEvent event(QPointF(local), global, QPoint(), QPoint(0, delta), Buttons(keys), Modifiers(keys),
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
    return true;
}

bool SimulateKey(CWnd& wnd, int virtualKey, UINT keys)
{
    QWidget* widget = wnd.GetWidget();
    const int key = QtKey(virtualKey);
    if (!widget || !key)
        return false;
    // Focus is only requested; the key events go straight to the widget, whether or not it takes
    // focus.
    widget->setFocus(Qt::OtherFocusReason);
    // No text is passed, so a widget that inserts the event's text() gets no character even for a
    // letter key.
    QKeyEvent press(QEvent::KeyPress, key, Modifiers(keys));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Modifiers(keys));
    QCoreApplication::sendEvent(widget, &release);
    return true;
}

bool SimulateContextMenu(CWnd& wnd, CPoint at)
{
    if (!wnd.GetWidget())
        return false;
    QPoint local(at.x, at.y);
    QWidget* target = TargetAt(wnd, local);
    // Only the menu event is sent, with no right button press or release before it; a test that
    // needs those sends them with SimulateMouse.
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QCoreApplication::sendEvent(target, &event);
    return true;
}

} // namespace velk::ui
