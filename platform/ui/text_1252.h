// The window layer shows and reads the system's 8-bit texts (code page 1252) through Qt's Unicode
// strings. A character that 1252 cannot hold comes back as '?'.
#pragma once

#include "platform/core/cstring.h"

#include <QString>

namespace velk::ui
{

QString FromCp1252(const char* text, int length = -1);
CString ToCp1252(const QString& text);

} // namespace velk::ui
