// Cursors and mouse capture as the system has them. SetCursor sets the cursor of the whole program
// until the next mouse move asks the windows again (WM_SETCURSOR) — so a wait cursor stays while
// the mouse is captured, as busy windows do it. Cursors load by the system's ids (IDC_WAIT ...) and by
// the class library's resource ids (AFX_IDC_HSPLITBAR, the split-bar cursor).
#pragma once

#include "platform/ui/ui_defs.h"

class QCursor;

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

// The system's cursors (null instance) and the class library's (its resource ids); null for others.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
// Answers the cursor it replaces; null restores the default.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetCapture(HWND hwnd);

namespace velk::ui
{

// The Qt cursor of a handle (the arrow for an unknown one).
QCursor CursorOf(HCURSOR cursor);

// The class library's wait cursor for the life of the object.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();

private:
    HCURSOR m_previous = nullptr;
};

} // namespace velk::ui
