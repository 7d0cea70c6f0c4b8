// The registry helpers through which the whole system keeps its settings. Every value lives in the
// current user's tree; the machine's tree holds the defaults, and the first time a key is touched for
// a user the machine's key is copied there whole, with all its subkeys and values. From then on only
// the user's copy is read and written.
//
// A key is a full path when `relative` is 0, and lies below the base path set with SetRegPath
// otherwise. None of these report success or failure: a reader answers its default when the key or
// the value is missing, a writer does nothing when the key is missing in both trees.
#pragma once

#include "common/export.h"
#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

// Stores the base path for relative keys and copies the machine's tree below it to the user's, if the
// user has none yet. The main program calls it once at start-up, before any relative access.
VELK_COMMON_API void SetRegPath(const CString& basePath);

// The stored number (all 32 bits; a shorter value reads as a little-endian number), or the default
// when there is no value of at most 4 bytes.
VELK_COMMON_API DWORD GetRegDword(const CString& key, const CString& valueName, DWORD defaultValue,
                                  int relative);

// The stored text up to its first NUL, or the default when there is none or it is empty.
VELK_COMMON_API CString GetRegString(const CString& key, const CString& valueName,
                                     const CString& defaultValue, int relative);

// Writes a REG_SZ value of the text's characters, without a terminator.
VELK_COMMON_API void SetRegValue(const CString& key, const CString& valueName, const CString& value,
                                 int relative);

// Writes a REG_DWORD value of 4 bytes.
VELK_COMMON_API void SetRegValue(const CString& key, const CString& valueName, DWORD value, int relative);

// Removes the value; a missing one is no fault.
VELK_COMMON_API void DeleteRegValue(const CString& key, const CString& valueName, int relative);

namespace velk
{

// Back to the state of a freshly loaded library: the base path empty.
VELK_COMMON_API void ResetRegistryHelpers();

} // namespace velk
