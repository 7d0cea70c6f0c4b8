// The Win32 window, control and message-box constants of the window layer. The message-box types
// and button ids are the same numbers the error handler's seam declares.
#pragma once

#include "general/user_info.h" // the message-box types and answers the error handler uses
#include "platform/core/messages.h"

#define WM_SETTEXT 0x000Cu
#define WM_GETTEXT 0x000Du
#define WM_INITDIALOG 0x0110u
#define WM_COMMAND 0x0111u

#define BN_CLICKED 0u
#define EN_CHANGE 0x0300u

#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDHELP 9

#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONMASK 0x000000F0u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFMASK 0x00000F00u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

// Window styles (the high word), dialog styles and the control styles the templates use.
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_TRANSPARENT 0x00000020u
#define DS_MODALFRAME 0x00000080u
#define DS_SYSMODAL 0x00000002u
#define DS_SETFOREGROUND 0x00000200u
#define DS_CENTER 0x00000800u

#define BS_PUSHBUTTON 0x00000000u
#define BS_DEFPUSHBUTTON 0x00000001u
#define ES_LEFT 0x00000000u
#define ES_PASSWORD 0x00000020u
#define ES_AUTOHSCROLL 0x00000080u
#define ES_READONLY 0x00000800u
#define SS_LEFT 0x00000000u
#define SS_CENTER 0x00000001u
#define SS_ICON 0x00000003u
#define ACS_CENTER 0x00000001u
#define ACS_TRANSPARENT 0x00000002u
#define ACS_AUTOPLAY 0x00000004u

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
#define SW_SHOWNA 8

#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOACTIVATE 0x0010u
#define SWP_SHOWWINDOW 0x0040u
#define HWND_TOP (reinterpret_cast<HWND>(static_cast<std::intptr_t>(0)))
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-2)))

#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0.
int MulDiv(int number, int numerator, int denominator);
