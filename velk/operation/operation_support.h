// Small pieces the link and IDB operations share.
#pragma once

#include "general/general.h"

class CBaseObject;
class CProgressDialog;

// A text of the program's string table.
CString OperationText(UINT id);
// The object manager's and the operation manager's refresh, in that order.
void RefreshManagers();
// Ends and deletes the operation's progress dialog while it is still the one open, and forgets it, so
// that nothing after uses a deleted window.
void CloseProgress(CProgressDialog*& dialog);
// The status-bar progress of a file transfer (delay 10 s, tick 30 ms, sliding, no Cancel): the dialog
// never shows its window.
CProgressDialog* StatusBarProgress();
// A progress report into the dialog (none: go on); answers its cancel flag.
int ReportProgress(CProgressDialog* dialog, int percent, const CString& text);
// The cabinet type of cabinet 0 of the IDB loaded; 64 without an IDB.
CabinetType MainCabinetType();
// The structure revision of the IDB loaded; 201 (the newest) without an IDB.
int MainStructRevision();
// When the cancel road gives the main window its bare title back.
enum class TitleRule
{
    kAlways,
    kQuilDisconnected, // only when the Quil link's disconnect answered 0
};
// After a long request the user cancelled: the text (a string id) with the exclamation icon, both
// links of `object` taken down (the station link, then the Quil link, the stored password forgotten),
// the window title emptied by the rule, the object and operation managers and the views refreshed,
// and the status-bar note cleared.
void CancelAndDisconnect(UINT textId, CBaseObject* object, TitleRule rule = TitleRule::kAlways);
// Opens a file that an operation has written in the desktop's program for it. When that fails the
// file is still there: the user is told where it is and why it did not open.
void OpenWrittenFile(const CString& path);
