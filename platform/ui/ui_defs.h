// The Win32 window, control and message-box constants of the window layer. The message-box types
// and button ids are the same numbers the error handler's seam declares.
#pragma once

#include "general/user_info.h" // the message-box types and answers the error handler uses
#include "platform/core/messages.h"

using SHORT = std::int16_t;

// `right` and `bottom` lie just outside the rectangle: left 10 and right 30 make a width of 20,
// covering the columns 10 to 29.
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

#define WM_MOVE 0x0003u
#define WM_SIZE 0x0005u
#define WM_ACTIVATE 0x0006u
#define WM_SETFOCUS 0x0007u
#define WM_KILLFOCUS 0x0008u
#define WM_ENABLE 0x000Au
#define WM_SETTEXT 0x000Cu
#define WM_GETTEXT 0x000Du
#define WM_GETTEXTLENGTH 0x000Eu
#define WM_PAINT 0x000Fu
#define WM_ERASEBKGND 0x0014u
#define WM_SHOWWINDOW 0x0018u
#define WM_SETCURSOR 0x0020u
#define WM_MOUSEACTIVATE 0x0021u
#define WM_GETMINMAXINFO 0x0024u
#define WM_DRAWITEM 0x002Bu
#define WM_SETFONT 0x0030u
#define WM_GETFONT 0x0031u
#define WM_NOTIFY 0x004Eu
#define WM_HELP 0x0053u
#define WM_CONTEXTMENU 0x007Bu
#define WM_NCHITTEST 0x0084u
#define WM_KEYDOWN 0x0100u
#define WM_KEYUP 0x0101u
#define WM_CHAR 0x0102u
#define WM_INITDIALOG 0x0110u
#define WM_COMMAND 0x0111u
#define WM_SYSCOMMAND 0x0112u
#define WM_HSCROLL 0x0114u
#define WM_VSCROLL 0x0115u
#define WM_INITMENUPOPUP 0x0117u
#define WM_MENUSELECT 0x011Fu
// The seven WM_CTLCOLOR messages run without a gap from 0x0132 to 0x0138, one for each kind of
// window asking for its colours.
#define WM_CTLCOLORMSGBOX 0x0132u
#define WM_CTLCOLOREDIT 0x0133u
#define WM_CTLCOLORLISTBOX 0x0134u
#define WM_CTLCOLORBTN 0x0135u
#define WM_CTLCOLORDLG 0x0136u
#define WM_CTLCOLORSCROLLBAR 0x0137u
#define WM_CTLCOLORSTATIC 0x0138u
#define WM_MOUSEMOVE 0x0200u
// Each button has three messages in the order down, up, double click, so the same event of the
// next button is 3 higher: left down 0x0201, right down 0x0204, middle down 0x0207.
#define WM_LBUTTONDOWN 0x0201u
#define WM_LBUTTONUP 0x0202u
#define WM_LBUTTONDBLCLK 0x0203u
#define WM_RBUTTONDOWN 0x0204u
#define WM_RBUTTONUP 0x0205u
#define WM_RBUTTONDBLCLK 0x0206u
#define WM_MBUTTONDOWN 0x0207u
#define WM_MBUTTONUP 0x0208u
#define WM_MOUSEWHEEL 0x020Au
#define WM_MDIACTIVATE 0x0222u
#define WM_CUT 0x0300u
#define WM_COPY 0x0301u
#define WM_PASTE 0x0302u
#define WM_CLEAR 0x0303u
// The class library's own messages.
#define WM_SETMESSAGESTRING 0x0362u
#define WM_IDLEUPDATECMDUI 0x0363u
#define WM_COMMANDHELP 0x0365u
#define WM_HELPHITTEST 0x0366u

#define BN_CLICKED 0u
#define BN_DOUBLECLICKED 5u
#define EN_SETFOCUS 0x0100u
#define EN_KILLFOCUS 0x0200u
#define EN_CHANGE 0x0300u
#define EN_UPDATE 0x0400u
#define EN_VSCROLL 0x0602u
// Codes of different control kinds overlap: LBN_SELCHANGE and CBN_SELCHANGE are both 1, and
// LBN_DBLCLK and CBN_DBLCLK both 2. A WM_COMMAND handler must know from the control's id which
// kind sent the code.
#define LBN_SELCHANGE 1u
#define LBN_DBLCLK 2u
#define CBN_SELCHANGE 1u
#define CBN_DBLCLK 2u
#define CBN_SETFOCUS 3u
#define CBN_KILLFOCUS 4u
#define CBN_EDITCHANGE 5u
#define CBN_DROPDOWN 7u
#define CBN_CLOSEUP 8u
#define CBN_SELENDOK 9u
#define CBN_SELENDCANCEL 10u

// WM_NOTIFY codes.
#define NM_CLICK (0u - 2u)
// The codes count down from zero and wrap as unsigned numbers: 0u - 3u is 0xFFFFFFFD. They compare
// directly with the UINT `code` of NMHDR; held in a wider signed type they would no longer equal
// -3.
#define NM_DBLCLK (0u - 3u)
#define NM_RETURN (0u - 4u)
#define NM_RCLICK (0u - 5u)
#define NM_RDBLCLK (0u - 6u)
#define NM_SETFOCUS (0u - 7u)
#define NM_KILLFOCUS (0u - 8u)
#define LVN_ITEMCHANGED (0u - 101u)
#define LVN_DELETEITEM (0u - 103u)
#define LVN_COLUMNCLICK (0u - 108u)
#define LVN_KEYDOWN (0u - 155u)
#define TVN_SELCHANGING (0u - 401u)
#define TVN_SELCHANGED (0u - 402u)
#define TVN_ITEMEXPANDED (0u - 406u)
#define TVN_DELETEITEM (0u - 409u)
#define TVN_KEYDOWN (0u - 412u)
#define TCN_SELCHANGE (0u - 551u)
#define TCN_SELCHANGING (0u - 552u)

#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDHELP 9

#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_RETRYCANCEL 0x00000005u
// The button set is a number in the low four bits, not a set of flags, so mask first and then
// compare. MB_RETRYCANCEL | MB_DEFBUTTON3 is 0x0205: this mask gives 5, MB_DEFMASK gives 0x0200.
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
// Both bits of WS_BORDER and WS_DLGFRAME (0x00800000 | 0x00400000). Test it with (style &
// WS_CAPTION) == WS_CAPTION, since a window with only a border also gives a result other than
// zero.
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
// Shares its bit with WS_MINIMIZEBOX, as WS_TABSTOP does with WS_MAXIMIZEBOX. The bit means
// grouping or tabbing on a control in a dialog and a caption button on a framed window, so look at
// the kind of window before reading it.
#define WS_GROUP 0x00020000u
#define WS_TABSTOP 0x00010000u
#define WS_EX_TOPMOST 0x00000008u
#define WS_EX_TRANSPARENT 0x00000020u
#define DS_MODALFRAME 0x00000080u
#define DS_SYSMODAL 0x00000002u
#define DS_SETFOREGROUND 0x00000200u
#define DS_CENTER 0x00000800u

#define WS_MINIMIZE 0x20000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_MAXIMIZE 0x01000000u
#define WS_DLGFRAME 0x00400000u
#define WS_VSCROLL 0x00200000u
#define WS_HSCROLL 0x00100000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_MAXIMIZEBOX 0x00010000u
// Extended styles live in a word of their own: 0x00000200 here is also DS_SETFOREGROUND in the
// ordinary style word, so the two words must not be mixed.
#define WS_EX_CLIENTEDGE 0x00000200u
#define WS_EX_STATICEDGE 0x00020000u
#define DS_SETFONT 0x00000040u
#define DS_3DLOOK 0x00000004u
#define DS_CONTROL 0x00000400u

// Button styles: the low four bits are the kind.
#define BS_PUSHBUTTON 0x00000000u
#define BS_DEFPUSHBUTTON 0x00000001u
#define BS_CHECKBOX 0x00000002u
#define BS_AUTOCHECKBOX 0x00000003u
#define BS_RADIOBUTTON 0x00000004u
#define BS_3STATE 0x00000005u
#define BS_AUTO3STATE 0x00000006u
#define BS_GROUPBOX 0x00000007u
#define BS_AUTORADIOBUTTON 0x00000009u
#define BS_OWNERDRAW 0x0000000Bu
// Kinds must be compared after masking, not tested bit by bit: BS_AUTOCHECKBOX (3) contains the
// bits of BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2), and BS_AUTORADIOBUTTON (9) contains the bit of
// BS_DEFPUSHBUTTON too.
#define BS_TYPEMASK 0x0000000Fu
#define BS_LEFTTEXT 0x00000020u
// A two-bit field: its single bits 0x0100 and 0x0200 mean left and right, and only both together
// mean centred. BS_VCENTER is built the same way from top and bottom.
#define BS_CENTER 0x00000300u
#define BS_VCENTER 0x00000C00u
#define BS_MULTILINE 0x00002000u
#define BS_NOTIFY 0x00004000u
#define BS_FLAT 0x00008000u
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define BST_INDETERMINATE 2

// Zero, so it cannot be found with &: an edit control is left-aligned when neither ES_CENTER nor
// ES_RIGHT is set.
#define ES_LEFT 0x00000000u
#define ES_CENTER 0x00000001u
#define ES_RIGHT 0x00000002u
#define ES_MULTILINE 0x00000004u
#define ES_UPPERCASE 0x00000008u
#define ES_PASSWORD 0x00000020u
#define ES_AUTOVSCROLL 0x00000040u
#define ES_AUTOHSCROLL 0x00000080u
#define ES_NOHIDESEL 0x00000100u
#define ES_READONLY 0x00000800u
#define ES_WANTRETURN 0x00001000u
#define ES_NUMBER 0x00002000u

// Static styles: the low five bits are the kind.
#define SS_LEFT 0x00000000u
#define SS_CENTER 0x00000001u
#define SS_RIGHT 0x00000002u
#define SS_ICON 0x00000003u
#define SS_BLACKRECT 0x00000004u
#define SS_GRAYRECT 0x00000005u
#define SS_WHITERECT 0x00000006u
#define SS_BLACKFRAME 0x00000007u
#define SS_GRAYFRAME 0x00000008u
#define SS_WHITEFRAME 0x00000009u
#define SS_SIMPLE 0x0000000Bu
#define SS_LEFTNOWORDWRAP 0x0000000Cu
#define SS_OWNERDRAW 0x0000000Du
#define SS_BITMAP 0x0000000Eu
#define SS_ETCHEDHORZ 0x00000010u
#define SS_ETCHEDVERT 0x00000011u
#define SS_ETCHEDFRAME 0x00000012u
// One bit wider than the button mask, because the etched kinds start at 0x10. SS_BITMAP |
// SS_CENTERIMAGE is 0x020E, and masking leaves 0x0E, the kind SS_BITMAP.
#define SS_TYPEMASK 0x0000001Fu
#define SS_NOPREFIX 0x00000080u
#define SS_NOTIFY 0x00000100u
#define SS_CENTERIMAGE 0x00000200u
#define SS_SUNKEN 0x00001000u

#define LBS_NOTIFY 0x0001u
#define LBS_SORT 0x0002u
#define LBS_NOINTEGRALHEIGHT 0x0100u
#define LBS_EXTENDEDSEL 0x0800u
// LBS_NOTIFY | LBS_SORT with the window styles WS_VSCROLL and WS_BORDER: 0x1 + 0x2 + 0x00200000 +
// 0x00800000. Taking this style therefore also brings sorting, a scroll bar and a border.
#define LBS_STANDARD 0x00A00003u
#define CBS_SIMPLE 0x0001u
#define CBS_DROPDOWN 0x0002u
// The kind is a number in the low two bits: 3 is not "simple and dropdown". A plain test for
// CBS_DROPDOWN also matches this kind, so compare (style & 3).
#define CBS_DROPDOWNLIST 0x0003u
#define CBS_OWNERDRAWFIXED 0x0010u
#define CBS_AUTOHSCROLL 0x0040u
#define CBS_SORT 0x0100u
#define CBS_HASSTRINGS 0x0200u
#define PBS_SMOOTH 0x01u
#define SBS_HORZ 0x0000u
#define SBS_VERT 0x0001u
#define ACS_CENTER 0x00000001u
#define ACS_TRANSPARENT 0x00000002u
#define ACS_AUTOPLAY 0x00000004u

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
// The same value as SW_SHOWNORMAL, as SW_MAXIMIZE is the same as SW_SHOWMAXIMIZED; a switch can
// hold only one name of each pair.
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

// The SWP_NO flags switch parts of the call off: flags of 0 ask for the new size, the new position
// and the new stacking order all at once.
#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOACTIVATE 0x0010u
#define SWP_NOREDRAW 0x0008u
#define SWP_FRAMECHANGED 0x0020u
#define SWP_SHOWWINDOW 0x0040u
#define SWP_HIDEWINDOW 0x0080u
// These four are markers for a place in the stacking order, not windows. HWND_TOP is null, so a
// null "insert after" handle means the top and cannot stand for "not given".
#define HWND_BOTTOM (reinterpret_cast<HWND>(static_cast<std::intptr_t>(1)))
#define HWND_TOP (reinterpret_cast<HWND>(static_cast<std::intptr_t>(0)))
#define HWND_TOPMOST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-1)))
#define HWND_NOTOPMOST (reinterpret_cast<HWND>(static_cast<std::intptr_t>(-2)))

// The step through DWORD keeps a set top bit from spreading into a wider result: low word 5 and
// high word 0x8000 give 0x80000005, with zeros above it.
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELRESULT(l, h) (static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(l, h))))
// The cast to short brings the sign back, because positions left of or above the origin are
// negative: a low word of 0xFFF6 is -10, while LOWORD alone would give 65526.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))
// Signed, since the direction of the wheel is in the sign: a high word of 0xFF88 is -120, one step
// of WHEEL_DELTA back towards the user.
#define GET_WHEEL_DELTA_WPARAM(wp) (static_cast<short>(HIWORD(wp)))
#define WHEEL_DELTA 120

// WM_SIZE types.
#define SIZE_RESTORED 0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2
#define SIZE_MAXSHOW 3
#define SIZE_MAXHIDE 4

// Mouse key flags (wParam of the mouse messages).
#define MK_LBUTTON 0x0001u
#define MK_RBUTTON 0x0002u
#define MK_SHIFT 0x0004u
#define MK_CONTROL 0x0008u
#define MK_MBUTTON 0x0010u

// Hit-test codes (WM_NCHITTEST).
#define HTERROR (-2)
// Negative like HTERROR, so a hit-test answer must be kept in a signed type; "greater than 0" then
// means a real part of the window.
#define HTTRANSPARENT (-1)
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTHSCROLL 6
#define HTVSCROLL 7
#define HTLEFT 10
#define HTRIGHT 11
#define HTTOP 12
#define HTTOPLEFT 13
#define HTTOPRIGHT 14
#define HTBOTTOM 15
#define HTBOTTOMLEFT 16
#define HTBOTTOMRIGHT 17
#define HTBORDER 18

// WM_MOUSEACTIVATE answers.
#define MA_ACTIVATE 1
// The "eat" answers drop the mouse message that caused the question, so the click does not reach
// the window; MA_ACTIVATE and MA_NOACTIVATE let it through.
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// WM_ACTIVATE states.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2

// Scroll bars and their requests.
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
// Up and left, down and right share their numbers; whether the request came as WM_VSCROLL or
// WM_HSCROLL tells the direction. These requests are also a different set from SB_HORZ to SB_BOTH
// above, which name a bar and reuse 0 to 3.
#define SB_LINEUP 0
#define SB_LINELEFT 0
#define SB_LINEDOWN 1
#define SB_LINERIGHT 1
#define SB_PAGEUP 2
#define SB_PAGELEFT 2
#define SB_PAGEDOWN 3
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_LEFT 6
#define SB_BOTTOM 7
#define SB_RIGHT 7
#define SB_ENDSCROLL 8
#define SIF_RANGE 0x0001u
#define SIF_PAGE 0x0002u
#define SIF_POS 0x0004u
#define SIF_DISABLENOSCROLL 0x0008u
#define SIF_TRACKPOS 0x0010u
// Comes to 0x17: SIF_DISABLENOSCROLL (0x08) is left out because it asks for a behaviour and names
// no field, so add it separately where it is wanted.
#define SIF_ALL (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

// `fMask` tells which of the fields below count. `nMax` is itself part of the range, so the last
// position a full page can start at is nMax - nPage + 1: for 0 to 99 with a page of 10 that is 90.
struct SCROLLINFO
{
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;

// ScrollWindowEx and RedrawWindow flags.
#define SW_SCROLLCHILDREN 0x0001u
// Another set than the SW_ values of ShowWindow, though the prefix is the same: 2 means
// SW_INVALIDATE when scrolling and SW_SHOWMINIMIZED when showing.
#define SW_INVALIDATE 0x0002u
#define SW_ERASE 0x0004u
#define RDW_INVALIDATE 0x0001u
#define RDW_ERASE 0x0004u
#define RDW_ALLCHILDREN 0x0080u
#define RDW_UPDATENOW 0x0100u

// Virtual keys.
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
// The function keys are consecutive, so key n is VK_F1 + n - 1: F10 is 0x70 + 9 = 0x79.
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B

// Owner drawing (WM_DRAWITEM).
#define ODT_MENU 1u
#define ODT_LISTBOX 2u
#define ODT_COMBOBOX 3u
#define ODT_BUTTON 4u
#define ODT_STATIC 5u
#define ODT_HEADER 100u
#define ODT_TAB 101u
#define ODT_LISTVIEW 102u
// ODA_ values tell why drawing is asked for and go with `itemAction`; ODS_ values tell how the
// item stands and go with `itemState`. Their numbers overlap, so a test against the wrong field
// still compiles.
#define ODA_DRAWENTIRE 0x0001u
#define ODA_SELECT 0x0002u
#define ODA_FOCUS 0x0004u
#define ODS_SELECTED 0x0001u
#define ODS_GRAYED 0x0002u
#define ODS_DISABLED 0x0004u
#define ODS_CHECKED 0x0008u
#define ODS_FOCUS 0x0010u
#define ODS_DEFAULT 0x0020u
#define ODS_NOFOCUSRECT 0x0200u

// The handles of drawing: a device context and the objects it draws with.
struct HDC__;
// Declared but not defined here: each handle gets a pointer type of its own, so the compiler
// refuses a pen where a font is expected.
struct HPEN__;
struct HFONT__;
struct HBITMAP__;
using HDC = HDC__*;
using HPEN = HPEN__*;
using HFONT = HFONT__*;
using HBITMAP = HBITMAP__*;
// Any drawing object's handle, as the system's strict headers have it: every handle converts to it.
using HGDIOBJ = void*;
using COLORREF = DWORD;
// Red is in the lowest byte: RGB(255, 128, 0) is 0x000080FF, not 0xFF8000. Each part is cut to a
// byte, so 256 becomes 0. The top byte stays 0, which keeps every colour made here apart from
// CLR_NONE and CLR_DEFAULT.
#define RGB(r, g, b)                                                                                         \
    (static_cast<COLORREF>(static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8) |           \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
// Takes apart what RGB put together: 0x000080FF gives red 0xFF, green 0x80 and blue 0.
#define GetRValue(c) (static_cast<BYTE>((c)&0xFF))
#define GetGValue(c) (static_cast<BYTE>(((c) >> 8) & 0xFF))
#define GetBValue(c) (static_cast<BYTE>(((c) >> 16) & 0xFF))

// WM_DRAWITEM's record: what to draw (itemAction), the item's state, where (rcItem, in the client
// coordinates of the control) and with which device context.
struct DRAWITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    DWORD_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// WM_NOTIFY's header; the notifications with more fields begin with it.
struct NMHDR
{
    // A handler gets a pointer to this header and casts it to the larger record once `code` is
    // known, as with NMTREEVIEW. That works only while the header stays the first member of such
    // records.
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
using LPNMHDR = NMHDR*;

// WM_HELP's record.
#define HELPINFO_WINDOW 0x0001
#define HELPINFO_MENUITEM 0x0002
struct HELPINFO
{
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    // Its meaning depends on `iContextType`: a window handle for HELPINFO_WINDOW, a menu handle
    // for HELPINFO_MENUITEM. Check the type before casting.
    void* hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
};
using LPHELPINFO = HELPINFO*;

// WM_GETMINMAXINFO: sizes in pixels of the whole window, frame included. A top-level window is asked
// when it is shown; a minimum tracking size above 0 is the smallest size it can then be given.
struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Window placement (GetWindowPlacement, SetWindowPlacement): the restored rectangle is in the
// parent's client coordinates for a child (an MDI child), in screen coordinates for a top-level window.
#define WPF_SETMINPOSITION 0x0001u
#define WPF_RESTORETOMAXIMIZED 0x0002u
struct WINDOWPLACEMENT
{
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// Command ids and window ids of the class library.
#define ID_SEPARATOR 0
#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_SAVE 0xE103
#define ID_FILE_PRINT 0xE107
#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B
#define ID_WINDOW_NEW 0xE130
#define ID_WINDOW_ARRANGE 0xE131
#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define ID_WINDOW_TILE_VERT 0xE134
#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_HELP_INDEX 0xE142
#define ID_HELP_FINDER 0xE143
#define ID_HELP_USING 0xE144
#define ID_CONTEXT_HELP 0xE145
#define ID_HELP 0xE146
#define ID_DEFAULT_HELP 0xE147
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
// The same number as ID_VIEW_TOOLBAR, as with the status bar pair: the command that shows or hides
// a bar carries the bar's own window id, so one handler can find the bar from the command. Change
// both names together.
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_DOCKBAR_TOP 0xE81B
#define AFX_IDW_DOCKBAR_LEFT 0xE81C
#define AFX_IDW_DOCKBAR_RIGHT 0xE81D
#define AFX_IDW_DOCKBAR_BOTTOM 0xE81E
#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_IDC_HSPLITBAR 30980
#define AFX_IDC_VSPLITBAR 30981
// Help contexts: a command's is its id plus HID_BASE_COMMAND, a resource's its id plus HID_BASE_RESOURCE.
#define HID_BASE_COMMAND 0x00010000u
// The bases lie above 16 bits, so equal ids of different kinds get different contexts: 0xE101 as a
// command becomes 0x0001E101 and as a resource 0x0002E101.
#define HID_BASE_RESOURCE 0x00020000u
#define HID_BASE_CONTROL 0x00050000u

// a * b / c in 64 bits, rounded half away from zero; -1 when c is 0.
int MulDiv(int number, int numerator, int denominator);
