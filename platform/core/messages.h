// The window-message core: registered messages, window classes and hidden windows, one message queue
// per thread, posting and sending between threads, the pump (PeekMessage, GetMessage,
// MsgWaitForMultipleObjectsEx), timers and the quit request. The link libraries and the protocol
// layer talk through these exactly as they would on the system they were written for; every wait
// runs on the clock of clock.h, and every block goes through the thread's waiter (thread_waiter.h).
//
// Every window belongs to the thread that created it: its window procedure, its timers and the
// messages posted to it run on that thread, inside that thread's pump.
#pragma once

#include "platform/core/clock.h"
#include "platform/core/export.h"
#include "platform/core/sync.h"
#include "platform/core/thread_waiter.h"
#include "platform/core/win_handles.h"

#include <memory>

#define WM_NULL 0x0000u
#define WM_CREATE 0x0001u
#define WM_DESTROY 0x0002u
#define WM_CLOSE 0x0010u
#define WM_QUIT 0x0012u
#define WM_NCDESTROY 0x0082u
#define WM_TIMER 0x0113u
#define WM_USER 0x0400u
#define WM_APP 0x8000u

#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u
#define PM_NOYIELD 0x0002u

#define QS_KEY 0x0001u
#define QS_MOUSEMOVE 0x0002u
#define QS_MOUSEBUTTON 0x0004u
#define QS_POSTMESSAGE 0x0008u
#define QS_TIMER 0x0010u
#define QS_PAINT 0x0020u
#define QS_SENDMESSAGE 0x0040u
#define QS_HOTKEY 0x0080u
#define QS_ALLPOSTMESSAGE 0x0100u
#define QS_RAWINPUT 0x0400u
#define QS_MOUSE (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT (QS_MOUSE | QS_KEY | QS_RAWINPUT)
#define QS_ALLEVENTS (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY)
#define QS_ALLINPUT (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE)

#define SMTO_NORMAL 0x0000u
#define SMTO_BLOCK 0x0001u
#define SMTO_ABORTIFHUNG 0x0002u
#define SMTO_NOTIMEOUTIFNOTHUNG 0x0008u
#define SMTO_ERRORONEXIT 0x0020u

#define MWMO_WAITALL 0x0001u
#define MWMO_ALERTABLE 0x0002u
#define MWMO_INPUTAVAILABLE 0x0004u
#define MAXIMUM_WAIT_OBJECTS 64u

#define GWLP_USERDATA (-21)

#define WS_OVERLAPPED 0x00000000u
#define WS_POPUP 0x80000000u
#define WS_OVERLAPPEDWINDOW 0x00CF0000u
#define CW_USEDEFAULT (static_cast<int>(0x80000000u))
#define COLOR_WINDOW 5

#define USER_TIMER_MINIMUM 0x0000000Au
#define USER_TIMER_MAXIMUM 0x7FFFFFFFu

struct POINT
{
    LONG x;
    LONG y;
};

struct MSG
{
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct WNDCLASS
{
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};

// What WM_CREATE carries in its lParam.
struct CREATESTRUCT
{
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};

// One number per name for the whole process, 0xC000..0xFFFF; names are compared without regard to
// case. The number follows from the name, so processes that register a name agree on it (unless two
// names of one process meet on one number). 0 for an empty name or when the range is used up.
VELK_GENERAL_API UINT RegisterWindowMessage(LPCSTR name);

// Class names are compared without regard to case. 0 when the name is taken, empty, or has no procedure.
VELK_GENERAL_API ATOM RegisterClass(const WNDCLASS* windowClass);
// Fails while a window of the class exists.
VELK_GENERAL_API BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);

// Sends WM_CREATE (lParam: CREATESTRUCT*) before it returns; a procedure that answers -1 to it
// ends the creation, and the result is null. Windows are never shown: they exist to own messages
// and timers.
VELK_GENERAL_API HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                                     int y, int width, int height, HWND parent, HMENU menu,
                                     HINSTANCE instance, LPVOID param);
inline HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                         int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menu, instance,
                          param);
}
// Sends WM_DESTROY and WM_NCDESTROY, then drops the window's timers and the messages still queued for
// it. Only the window's own thread may destroy it.
VELK_GENERAL_API BOOL DestroyWindow(HWND hwnd);
VELK_GENERAL_API BOOL IsWindow(HWND hwnd);
// By class and/or title (either may be null; compared without regard to case); the most recently
// created match of the process, else a titled top-level window of another process of the user
// (internal/remote_windows.h).
VELK_GENERAL_API HWND FindWindow(LPCSTR className, LPCSTR windowName);
// WM_CLOSE destroys the window; every other message answers 0.
VELK_GENERAL_API LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
VELK_GENERAL_API DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
VELK_GENERAL_API LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
VELK_GENERAL_API LONG_PTR GetWindowLongPtr(HWND hwnd, int index);

// The calling thread's id; its message queue exists from this call on, so other threads can post to it.
VELK_GENERAL_API DWORD GetCurrentThreadId();

// Any thread. A null window posts to the calling thread. WM_QUIT posted either way is the thread's
// quit request with the exit code in wParam. A window of another process is posted to through
// internal/remote_windows.h.
VELK_GENERAL_API BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
VELK_GENERAL_API BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// On the window's thread a direct call of its procedure; from another thread the message is handed
// to the window's thread, which runs it in its next pump call, while the sender waits (and meanwhile
// runs messages sent to itself). 0 when the window is gone or goes before it answers, and when the
// send fails as SendMessageTimeout's does within the limit of velk::SetSendMessageTimeLimit.
VELK_GENERAL_API LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// As SendMessage, with a limit (ms on the clock in force; INFINITE: none) for the window's thread to
// take the message; a message it has begun to run is waited for to the end, since its procedure may
// read what lParam points to. FALSE (and *result 0) when the window is gone, when the window's thread
// did not take the message in time (it is taken back, never runs, and a line is reported), or when
// the caller is a link thread (velk::SetLinkThread) sending to another thread (reported). The flags
// are accepted and have no effect: every send behaves as SMTO_NORMAL. result may be null.
VELK_GENERAL_API LRESULT SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                                            UINT timeoutMs, PDWORD_PTR result);

// hwnd null: every message of the thread; (HWND)-1: only messages posted to the thread itself.
// Message range 0..0: all. Order: messages sent from other threads are run first, then the oldest
// matching posted message, then the quit request (whatever the filter), then a due timer.
VELK_GENERAL_API BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits for a message; 0 for WM_QUIT, -1 for a bad window. Once a quit is requested on the thread
// every GetMessage answers 0 (after the posted messages are taken), so nested loops and the outer
// loop all end.
VELK_GENERAL_API BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// No keyboard input reaches these windows: nothing to translate, always FALSE.
VELK_GENERAL_API BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure, or the timer procedure of a WM_TIMER whose timer is still set.
VELK_GENERAL_API LRESULT DispatchMessage(const MSG* msg);

// WAIT_OBJECT_0 + i for the first signalled event handle, WAIT_OBJECT_0 + count when input of the mask
// is waiting (a posted message, the quit request, a due timer, a message sent from another thread, or
// a registered descriptor that became ready), WAIT_TIMEOUT when the limit passes on the clock,
// WAIT_FAILED for bad arguments. Input already in the queue counts whether or not MWMO_INPUTAVAILABLE is
// given; MWMO_WAITALL is not supported (WAIT_FAILED).
VELK_GENERAL_API DWORD MsgWaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, DWORD milliseconds,
                                                   DWORD wakeMask, DWORD flags);
inline DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                       DWORD wakeMask)
{
    return MsgWaitForMultipleObjectsEx(count, handles, milliseconds, wakeMask, waitAll ? MWMO_WAITALL : 0);
}

// Repeats every `elapse` ms (at least USER_TIMER_MINIMUM) until killed; an overdue timer gives one
// WM_TIMER, not one per period missed. For a window: the id is the caller's, setting it again restarts
// it, and the timer runs on the window's thread. Without a window: a thread timer of the calling
// thread; a new id is chosen unless `id` names one of the thread's timers, which is then restarted.
// With a procedure, dispatching the WM_TIMER calls it instead of the window procedure.
VELK_GENERAL_API UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc);
VELK_GENERAL_API BOOL KillTimer(HWND hwnd, UINT_PTR id);

// The quit request of the calling thread, with its exit code.
VELK_GENERAL_API void PostQuitMessage(int exitCode);

namespace velk
{

// Runs `task` once when the calling thread ends (the program's thread: as the program ends, before
// any static object goes), while the thread's message queue and clock still stand. Tasks run last
// given first; giving a task again changes nothing.
VELK_GENERAL_API void AtThreadEnd(void (*task)());

// For a nested loop that takes WM_QUIT out of the queue: puts the request back so that the loops
// outside it see it too.
VELK_GENERAL_API void RepostQuitMessage(const MSG& quit);

// Takes, translates and dispatches every waiting message of the calling thread. False when it met the
// quit request, which it has put back for the outer loops.
VELK_GENERAL_API bool PumpWaitingMessages();

// One turn of a nested wait loop: takes, translates and dispatches the oldest waiting message of the
// calling thread; when none waits, blocks until input arrives or `idleLimitMs` pass on the clock.
// A turn that met the quit request puts it back for the outer loops and says so.
enum class PumpTurn
{
    dispatched,
    idle,
    quit,
};
VELK_GENERAL_API PumpTurn PumpOneMessage(DWORD idleLimitMs);

// Waits `milliseconds` on the clock and, meanwhile, dispatches the calling thread's timer messages and
// lets its waiter paint its windows, but holds user input back: for the pauses a user-interface thread
// must keep (before a comparison, between login steps), during which its progress dialog goes on moving
// and its windows stay painted, yet nothing the user clicks runs before the pause is over. Messages
// posted to the thread meanwhile stay queued, in order, for the pump after it.
VELK_GENERAL_API void WaitDispatchingTimers(DWORD milliseconds);
// True while the calling thread is inside WaitDispatchingTimers: a waiter that runs a toolkit's event
// loop then leaves its user-input events queued.
VELK_GENERAL_API bool IsUserInputHeld();

// Whether a quit was requested on the calling thread (it stays requested), and its exit code.
VELK_GENERAL_API bool IsQuitRequested();
VELK_GENERAL_API int GetQuitExitCode();

// Descriptors the calling thread's pump watches while it waits (and looks at in PeekMessage); the
// callback runs on this thread, inside its pump. Registering an fd again replaces the registration.
VELK_GENERAL_API bool RegisterWaitDescriptor(int fd, short events, WaitDescriptorCallback callback);
VELK_GENERAL_API bool UnregisterWaitDescriptor(int fd);

// Replaces how the calling thread blocks (null: the default poll waiter); its descriptors move along.
VELK_GENERAL_API void SetCurrentThreadWaiter(std::unique_ptr<IThreadWaiter> waiter);

// How many posted messages a thread's queue holds; past it a post fails (FALSE) and the first refusal
// each time the queue fills is reported.
constexpr std::size_t kPostedMessageLimit = 10000;

// For the link layers: posts a message whose lParam is a global-memory block that the receiver
// frees. The post takes the block in every case: when the message cannot be posted (no such window
// or thread, a full queue) or is dropped unread (its window is destroyed, its thread ends, the core
// is reset), the block is freed; once the receiver has taken the message, the block is its own.
// A null window posts to the calling thread.
VELK_GENERAL_API BOOL PostBlockMessage(HWND hwnd, UINT message, WPARAM wParam, HGLOBAL block);
VELK_GENERAL_API BOOL PostThreadBlockMessage(DWORD threadId, UINT message, WPARAM wParam, HGLOBAL block);
// The link indications' form: the block's handle in wParam, lParam 0, the same ownership. A null window
// is refused (the block is freed): an indication always has a client.
VELK_GENERAL_API BOOL PostIndicationBlock(HWND hwnd, UINT message, HGLOBAL block);

// Receives the message core's problems (a full queue, a send that failed its limit or was refused)
// as one line of text, on the thread that met them. By default the lines go to standard error; the
// main program sends them to its log. Installs a reporter (nullptr restores the default) and answers
// the one it replaces.
using MessageProblemReporter = void (*)(const char* text);
VELK_GENERAL_API MessageProblemReporter SetMessageProblemReporter(MessageProblemReporter reporter);

// The limit SendMessage puts on a send to another thread's window (ms; INFINITE: none). Answers the
// previous one.
constexpr DWORD kDefaultSendMessageLimitMs = 10000;
VELK_GENERAL_API DWORD SetSendMessageTimeLimit(DWORD milliseconds);

// Marks the calling thread as a link thread, or no longer one: a thread that serves a line (a socket,
// a serial port) and must never wait for another thread, so SendMessage and SendMessageTimeout from
// it to a window of another thread are refused at once (0, reported); it posts instead. A reset of
// the core clears the mark.
VELK_GENERAL_API void SetLinkThread(bool linkThread);
VELK_GENERAL_API bool IsLinkThread();

// When the calling thread's next timer is due (monotonic ms); false when it has none. A toolkit loop
// that runs outside the pump uses it to wake the pump in time for the thread's timers.
VELK_GENERAL_API bool NextTimerDue(std::uint64_t* due);

// Back to the start state for tests: every window, window class, timer, queued and sent message,
// quit request and descriptor registration of every thread is dropped, without calling any window
// procedure. Messages sent from other threads answer 0. Registered message numbers are kept, as
// modules hold them for the life of the process.
VELK_GENERAL_API void ResetMessageCore();

} // namespace velk
