// The bridge from Qt's events to the window messages of the CWnd objects, and the window layer's
// process-wide state (capture, the main window). Internal to platform/ui.
#pragma once

#include "platform/ui/internal/paint_target.h"
#include "platform/ui/ui_defs.h"

#include <QObject>

#include <vector>

class QEvent;
class QWidget;

namespace velk::ui
{

class CWnd;

class CWndBridge : public QObject
{
public:
    static CWndBridge& Instance();

    void Watch(QWidget* widget, CWnd* wnd);
    void Unwatch(QWidget* widget);

    // The Qt event behind the message now being handled, for CWnd::Default.
    struct Frame
    {
        CWnd* wnd;
        QObject* receiver;
        QEvent* event;
        bool done;
    };
    LRESULT RunDefault(CWnd* wnd);
    PaintTarget PaintTargetOf(CWnd* wnd) const;
    // Runs `send` with the event as the one behind it.
    LRESULT WithEvent(CWnd* wnd, QObject* receiver, QEvent* event, UINT message, WPARAM wParam,
                      LPARAM lParam);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Translate(CWnd* wnd, QWidget* receiver, QEvent* event);

    CWnd* capture = nullptr;

private:
    bool Mouse(CWnd* wnd, QWidget* receiver, QEvent* event);
    bool Key(CWnd* wnd, QWidget* receiver, QEvent* event);
    bool After(CWnd* wnd, QWidget* receiver, QEvent* event);

    // The window's own scroll bars over its edges, after a size change (wnd.cpp).
    static void LayoutOwnBars(CWnd* wnd);

    bool Deliver(QObject* receiver, QEvent* event);

    std::vector<Frame> m_frames;
    QEvent* m_bypass = nullptr;
    bool m_eatRelease = false;
};

// The client area's origin in the widget's own coordinates.
QPoint ClientOffset(const CWnd* wnd);
// Sets the cursor nobody chose (after an unanswered WM_SETCURSOR).
void ApplyDefaultCursor();
// Notes a key going down or up, and the modifiers of an input event, for GetKeyState.
void NoteKey(int virtualKey, bool down);
void NoteModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// F1: WM_HELP to `asked` (the window with the focus), telling its id and handle.
void AskForHelp(CWnd* asked);

} // namespace velk::ui
