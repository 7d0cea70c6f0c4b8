// Small pieces the link and IDB operations share.
#pragma once

#include "general/general.h"

class CProgressDialog;

// A text of the program's string table.
CString OperationText(UINT id);
// The object manager's and the operation manager's refresh, in that order.
void RefreshManagers();
// Ends and deletes the operation's progress dialog while it is still the one open, and forgets it, so
// that nothing after uses a deleted window.
void CloseProgress(CProgressDialog*& dialog);
