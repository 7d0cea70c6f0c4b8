// Input as a user gives it, for tests and unattended runs: a mouse button, a move, the wheel, a key
// or the context-menu gesture on a window, delivered to its widget as Qt would deliver it, so that
// it takes the same road (hit test, cursor, mouse activation, the PreTranslateMessage walk, the
// window messages, the widget's own handling) as the real thing.
#pragma once

#include "platform/ui/geometry.h"

namespace velk::ui
{

class CWnd;

// `message`: WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, WM_RBUTTONUP or
// WM_MOUSEMOVE; `at` in the window's client coordinates; `keys` MK_SHIFT / MK_CONTROL and the
// buttons held (for a move).
bool SimulateMouse(CWnd& wnd, UINT message, CPoint at, UINT keys = 0);
// The same, queued: delivered when the thread next takes its events (a loop that runs on the mouse,
// such as CRectTracker::Track, takes them).
bool QueueMouse(CWnd& wnd, UINT message, CPoint at, UINT keys = 0);
// A press and a release at one point.
bool SimulateClick(CWnd& wnd, CPoint at, UINT keys = 0);
bool SimulateWheel(CWnd& wnd, CPoint at, int delta, UINT keys = 0);
// A key going down and up on the window (which gets the focus first); `keys` MK_SHIFT / MK_CONTROL,
// and MK_ALT below for Alt.
constexpr UINT MK_ALT = 0x8000u;
bool SimulateKey(CWnd& wnd, int virtualKey, UINT keys = 0);
// The right-button gesture at `at` (client coordinates) that asks for a context menu.
bool SimulateContextMenu(CWnd& wnd, CPoint at);

} // namespace velk::ui
