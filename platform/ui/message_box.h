// Message boxes as Qt message boxes: the presenter the error handler and DisplayUserInfo call, the
// class library's AfxMessageBox and Win32's MessageBox. The type gives the buttons, the icon and the
// default button; MB_SYSTEMMODAL and MB_TOPMOST keep the box above every other window. The answer is
// the Win32 id of the button pressed. Unanswerable (no user interface, unattended and no script), a
// box answers its default button and its text is logged.
#pragma once

#include "platform/ui/ui_defs.h"

namespace velk::ui
{

// The presenter of general/user_info.h: a null caption is the application's own caption (the
// application's display name).
int PresentMessageBox(const char* text, const char* caption, unsigned int type, unsigned int helpId);
// The id of the type's default button (MB_DEFBUTTONn of its buttons).
int DefaultBoxAnswer(unsigned int type);

} // namespace velk::ui

// A null caption is the system's default one, "Error".
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = 0);
