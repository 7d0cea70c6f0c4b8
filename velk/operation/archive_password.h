// The archive password: the one secret with which the terminal protects the zip archives it writes
// (the station logs it fetches, the zip operation's archives) and opens those it reads back (the
// unzip operation). It is a setting of the installation, kept in the machine's settings tree (a file
// for its owner alone), never in the program, and it is the same for every archive writer and reader.
//
// It never goes to a log, a trace, a message box or the user's settings tree: callers hand it only to
// CZlib_Manager. Unset (or empty), every archive operation fails with ArchivePasswordMissingText().
#pragma once

#include "platform/core/cstring.h"

namespace velk::operation
{

// Where the installation keeps it: a key of the machine's tree outside the product's base path, so
// that the copy of the machine's defaults into the user's tree never takes it along.
inline constexpr char kArchiveKey[] = "SOFTWARE\\Halvex AB\\Velk Archive";
inline constexpr char kArchivePasswordValue[] = "Archive Password";

// The stored password; false (and `password` emptied) when the installation has none.
bool GetArchivePassword(CString& password);

// The text of the failure when no password is set; it names the setting, never a value.
CString ArchivePasswordMissingText();

// Writes the password into the machine's tree (the installation's step; tests set theirs with it in
// their own settings folder). An empty text removes it. False when the store refuses the write.
bool StoreArchivePassword(const CString& password);

} // namespace velk::operation
