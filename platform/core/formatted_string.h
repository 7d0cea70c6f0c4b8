// A printf-exact text in one call, for the reports and logs that build their lines from formats.
#pragma once

#include "platform/core/cstring.h"

namespace velk
{

// The text of the format and its arguments; the compiler checks the format at each call.
VELK_GENERAL_API CString FormattedString(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace velk
