// The settings store: the two trees of keys the terminal keeps its settings in, the user's and the
// machine's, behind the Win32 registry calls in their 8-bit forms.
//
// Each tree is one XML file in the settings folder: VELK_CONFIG_DIR, else $XDG_CONFIG_HOME/velk, else
// ~/.config/velk for the user's ("user_settings.xml"); VELK_MACHINE_CONFIG_DIR, else the same folder,
// for the machine's ("machine_settings.xml"). A tree is read when it is first used; a tree whose file
// does not exist is empty. Every change is written through at once, atomically (a temporary file in
// the same folder, then a rename), so a process killed in the middle of a write leaves the old file
// whole; a temporary file left by such a write is removed by the next write of the same file. A
// change whose write fails is taken back and its call fails. A file that cannot be read as a
// settings file is reported, renamed aside ("<file>.damaged", "<file>.damaged-2", ...) and the tree
// starts empty; when it cannot be set aside the tree refuses every change rather than overwrite it.
//
// Several programs share the files. A change takes the file's lock (an flock on a hidden lock file
// beside it), first takes in what another process has written since this one read the file, then
// writes, so that no program loses another's values. A settings file reached through a symbolic link
// is written where the link points, and the link stays. The files, their locks and temporaries are
// made for their owner alone (mode 0600), whatever the umask; an existing machine file keeps its mode.
//
// Key and value names are matched without regard to case (ASCII and the letters of code page 1252)
// and keep the case they were created with. Subkeys enumerate in name order, values in the order they
// were first set. Data are kept as the bytes given: a REG_SZ value holds exactly the bytes passed to
// RegSetValueEx, so a text stored without its terminator reads back without one.
//
// Access rights are checked as the system checks them: a handle opened for KEY_READ cannot set values,
// one opened for KEY_SET_VALUE cannot read them.
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_types.h"

#include <string>

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;

#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))

// Result codes of the registry calls (the system's error numbers).
#ifndef ERROR_SUCCESS
#define ERROR_SUCCESS 0L
#endif
#ifndef ERROR_FILE_NOT_FOUND
#define ERROR_FILE_NOT_FOUND 2L
#endif
#ifndef ERROR_ACCESS_DENIED
#define ERROR_ACCESS_DENIED 5L
#endif
#ifndef ERROR_INVALID_HANDLE
#define ERROR_INVALID_HANDLE 6L
#endif
#ifndef ERROR_INVALID_PARAMETER
#define ERROR_INVALID_PARAMETER 87L
#endif
#ifndef ERROR_BAD_PATHNAME
#define ERROR_BAD_PATHNAME 161L
#endif
#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234L
#endif
#ifndef ERROR_NO_MORE_ITEMS
#define ERROR_NO_MORE_ITEMS 259L
#endif
#ifndef ERROR_REGISTRY_CORRUPT
#define ERROR_REGISTRY_CORRUPT 1015L
#endif
#ifndef ERROR_REGISTRY_IO_FAILED
#define ERROR_REGISTRY_IO_FAILED 1016L
#endif
// A change that would take the settings file past the size it is read back with.
#ifndef ERROR_NOT_ENOUGH_QUOTA
#define ERROR_NOT_ENOUGH_QUOTA 1816L
#endif
#ifndef ERROR_KEY_DELETED
#define ERROR_KEY_DELETED 1018L
#endif

#define REG_NONE 0u
#define REG_SZ 1u
#define REG_EXPAND_SZ 2u
#define REG_BINARY 3u
#define REG_DWORD 4u
#define REG_MULTI_SZ 7u

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_ENUMERATE_SUB_KEYS 0x0008u
#define KEY_NOTIFY 0x0010u
#define KEY_CREATE_LINK 0x0020u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu

#define REG_OPTION_NON_VOLATILE 0x0000u

#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

// The longest key name (one path element) and value name, in characters without the terminator.
#define VELK_MAX_KEY_NAME 255u
#define VELK_MAX_VALUE_NAME 16383u

// An empty or null subkey opens a new handle to `key` itself. A path element may not be empty, so a
// path that starts with a backslash or holds two in a row is refused (ERROR_BAD_PATHNAME); one
// trailing backslash is allowed. `options` is accepted and ignored.
VELK_GENERAL_API LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
// Creates every missing key on the path; a key created here takes `keyClass` (null for none), an
// existing key keeps its own. `disposition` (optional) answers REG_CREATED_NEW_KEY or
// REG_OPENED_EXISTING_KEY. `options` and `security` are accepted and ignored.
VELK_GENERAL_API LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPCSTR keyClass, DWORD options,
                                     REGSAM access, const SECURITY_ATTRIBUTES* security, PHKEY result,
                                     LPDWORD disposition);
// A null or empty value name is the key's default value. With `data` null and `dataSize` given, only
// the size is answered; a buffer too small gives ERROR_MORE_DATA with the size needed in `dataSize`.
VELK_GENERAL_API LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                      LPDWORD dataSize);
VELK_GENERAL_API LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                                    DWORD dataSize);
VELK_GENERAL_API LONG RegDeleteValue(HKEY key, LPCSTR valueName);
// Deletes a key that has no subkeys. Handles still open on it answer ERROR_KEY_DELETED from then on.
VELK_GENERAL_API LONG RegDeleteKey(HKEY key, LPCSTR subKey);
// Sizes are in characters: on entry the buffer's size with room for the terminator, on success the
// length written without it. A name or class that does not fit gives ERROR_MORE_DATA and nothing is
// written. Past the last subkey: ERROR_NO_MORE_ITEMS.
VELK_GENERAL_API LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved,
                                   LPSTR keyClass, LPDWORD classSize, PFILETIME lastWriteTime);
// The name as in RegEnumKeyEx; the data as in RegQueryValueEx. When only the data do not fit,
// ERROR_MORE_DATA comes with the size needed in `dataSize`; when the name does not fit, `dataSize` is
// left as it was.
VELK_GENERAL_API LONG RegEnumValue(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize,
                                   LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
// Closing HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE succeeds and changes nothing.
VELK_GENERAL_API LONG RegCloseKey(HKEY key);

namespace velk
{

// Receives every problem of the store's files (a damaged file set aside, a write that failed) as one
// line of text. By default the lines go to standard error; the main program sends them to its log.
using SettingsProblemReporter = void (*)(const char* text);
// Installs a reporter (nullptr restores the default) and answers the one it replaces.
VELK_GENERAL_API SettingsProblemReporter SetSettingsProblemReporter(SettingsProblemReporter reporter);

// The file that holds the tree of HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE as the environment names it
// now; empty for any other key.
VELK_GENERAL_API std::string SettingsFilePath(HKEY root);

// Back to the start state: every handle closed, both trees unread, so that the next call reads the
// files again from the folders the environment names then. The reporter and write hook stay.
VELK_GENERAL_API void ResetSettingsStore();

// Steps of a file write at which a test can stop it: the temporary file has just been created; half
// of its bytes are written; all are written and synced and the rename is next.
enum class SettingsWriteStep
{
    TemporaryCreated,
    HalfWritten,
    BeforeRename,
};
// For tests: called at each step of every write, inside the store (it must not call the store);
// answering false fails the write at that step.
using SettingsWriteHook = bool (*)(SettingsWriteStep step);
VELK_GENERAL_API void SetSettingsWriteHook(SettingsWriteHook hook);

// Many changes written as one. While a batch is open, changes are made in memory (this process reads
// them at once) and the end of the outermost batch writes each changed tree once; the file is locked
// from the batch's first change of it to that write, so other processes see all of the batch or
// nothing of it. Batches nest, the inner ones folding into the outermost. A batch holds the store for
// its thread: calls from other threads wait until it ends, so it must not wait for another thread
// that uses the store, and it ends on the thread that opened it. A write that fails at the end is
// reported and the batch is taken back whole: the tree holds what its file holds.
class VELK_GENERAL_API SettingsBatch
{
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
};

} // namespace velk
