// Windows of other processes of the same user: FindWindow finds their titled top-level windows and
// PostMessage posts to them, as the layer-1 server and its clients do.
//
// Each process that has a titled top-level window, or that passed one of its windows to another
// process, listens on one Unix-domain socket "<pid>.sock" in the user's own folder
// ($XDG_RUNTIME_DIR/velk-windows, else /tmp/velk-windows-<uid>; mode 0700, refused when it is not the
// user's or is open to others). A titled top-level window is announced there by an entry
// "<pid>-<handle>.win" holding its class and title. One socket per process rather than per window,
// because an answer goes to the asker's window named by handle in wParam, which need not have a title.
// A posted message travels as one fixed-size packet; the receiver takes it only from a peer of the same
// user (SO_PEERCRED) and only for a window that is announced or was passed out, and drops and reports
// any malformed packet. A wParam or lParam that names a live window of the sender arrives as a handle
// through which the receiver can post back.
#pragma once

#include "platform/core/win_handles.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace velk
{

// One posted message between processes; fields in the host's byte order (both ends are on one host).
struct RemoteWindowPacket
{
    std::uint32_t magic;
    std::uint32_t flags;
    std::uint64_t window; // the receiver's own handle value
    std::uint32_t message;
    std::uint32_t reserved; // 0
    std::uint64_t wParam;
    std::uint64_t lParam;
};
static_assert(sizeof(RemoteWindowPacket) == 40);

constexpr std::uint32_t kRemoteWindowMagic = 0x314D5756; // "VWM1"
constexpr std::uint32_t kRemoteWParamIsWindow = 0x1;
constexpr std::uint32_t kRemoteLParamIsWindow = 0x2;

// Called by the message core (never with its lock held).
void PublishWindow(HWND hwnd, const char* className, const char* title);
void WithdrawWindow(HWND hwnd);
HWND FindRemoteWindow(LPCSTR className, LPCSTR windowName);
// FALSE when the handle is no window of another process or the message cannot be handed over.
BOOL PostRemoteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The folder of the sockets and entries as the environment names it now, and a process's socket there.
std::string RemoteWindowFolder();
std::string RemoteWindowSocketPath(pid_t pid);

// Receives every refused or malformed packet and every refused folder as one line of text; by
// default the lines go to standard error.
using RemoteWindowProblemReporter = void (*)(const char* text);
RemoteWindowProblemReporter SetRemoteWindowProblemReporter(RemoteWindowProblemReporter reporter);

// For tests: the user id a peer must have (by default this process's effective user id).
void SetRemoteWindowPeerUid(uid_t uid);

// Back to the start state: the socket closed and its listener stopped, the entries of this process
// removed, the handles of other processes' windows forgotten. The reporter and peer user id stay.
void ResetRemoteWindows();

} // namespace velk
