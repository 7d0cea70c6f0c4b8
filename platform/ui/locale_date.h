// A calendar date as the user reads one: the short date form of the user's locale (the default
// locale of the process, which a test may set).
#pragma once

#include "platform/core/cstring.h"

namespace velk::ui
{

// Empty for a day that does not exist.
CString ShortDateText(int year, int month, int day);
// The local date and time now, in the user's locale's short date and time form.
CString CurrentDateTimeText();

} // namespace velk::ui
