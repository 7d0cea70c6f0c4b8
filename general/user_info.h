// User messages (DisplayUserInfo), the flags shared by the main program and the TCP/IP link, and the
// list of station logs whose reading came back incomplete.
//
// general shows no window itself: every message box goes through the presenter that the main
// program installs, and string-table ids are resolved through its resolver. Without a presenter no
// box is shown; without a resolver a string id gives an empty text.
#pragma once

#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/export.h"

#include <cstdint>
#include <functional>

// The system's message-box types and button ids (each may also come from the window layer).
#ifndef MB_OK
#define MB_OK 0x00000000u
#endif
#ifndef MB_OKCANCEL
#define MB_OKCANCEL 0x00000001u
#endif
#ifndef MB_YESNOCANCEL
#define MB_YESNOCANCEL 0x00000003u
#endif
#ifndef MB_YESNO
#define MB_YESNO 0x00000004u
#endif
#ifndef MB_ICONHAND
#define MB_ICONHAND 0x00000010u
#endif
#ifndef MB_ICONSTOP
#define MB_ICONSTOP 0x00000010u
#endif
#ifndef MB_ICONERROR
#define MB_ICONERROR 0x00000010u
#endif
#ifndef MB_ICONQUESTION
#define MB_ICONQUESTION 0x00000020u
#endif
#ifndef MB_ICONEXCLAMATION
#define MB_ICONEXCLAMATION 0x00000030u
#endif
#ifndef MB_ICONWARNING
#define MB_ICONWARNING 0x00000030u
#endif
#ifndef MB_ICONINFORMATION
#define MB_ICONINFORMATION 0x00000040u
#endif
#ifndef MB_ICONASTERISK
#define MB_ICONASTERISK 0x00000040u
#endif
#ifndef MB_DEFBUTTON1
#define MB_DEFBUTTON1 0x00000000u
#endif
#ifndef MB_DEFBUTTON2
#define MB_DEFBUTTON2 0x00000100u
#endif
#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif
#ifndef IDYES
#define IDYES 6
#endif
#ifndef IDNO
#define IDNO 7
#endif

// 1 interactive; 0 no user present (automation): boxes are answered with IDYES at once.
extern VELK_GENERAL_API std::uint32_t g_visualMode;
extern VELK_GENERAL_API bool g_canShowCancelDlg;
extern VELK_GENERAL_API bool g_modalLoopRunning;

VELK_GENERAL_API int DisplayUserInfo(unsigned int promptId, unsigned int type, unsigned int helpId = 0,
                                     bool logIt = false);
VELK_GENERAL_API int DisplayUserInfo(const char* text, unsigned int type, unsigned int helpId = 0,
                                     bool logIt = false);

VELK_GENERAL_API void StoreLogReadStatus(const CString& name);
VELK_GENERAL_API void GetLogReadStatus(CArray<CString>& out);

namespace velk
{

// Shows a box and answers the id of the button pressed. The caption is null for the application's
// own caption (the class library's box) and for the system's default one (the box of a raised error).
using MessageBoxPresenter =
    std::function<int(const char* text, const char* caption, unsigned int type, unsigned int helpId)>;
// The text of a string-table id of the main program.
using StringResolver = std::function<CString(unsigned int id)>;

// Each answers the one it replaces; an empty function removes it.
VELK_GENERAL_API MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);
VELK_GENERAL_API StringResolver SetStringResolver(StringResolver resolver);

// The box the error handler and DisplayUserInfo show. `noBoxAnswer` is the result when there is no
// presenter.
VELK_GENERAL_API int ShowMessageBox(const char* text, const char* caption, unsigned int type,
                                    unsigned int helpId, int noBoxAnswer) noexcept;

// The flags and the log-read list back to their start state, presenter and resolver removed.
VELK_GENERAL_API void ResetUserInfo();

// Everything of error reporting back to its start state: the error handler (deleted, type 0, level,
// status, ring and switches cleared), the general log (closed and gone), the flags, the log-read
// list, the presenter and the resolver. For tests, so that they do not depend on their order.
VELK_GENERAL_API void ResetErrorReporting();

} // namespace velk
