// What the error file and the general log write alike: the time stamp of a line and the source-file
// name cut to its base name. Internal to general.
#pragma once

#include "platform/core/clock.h"

#include <cstdio>
#include <string>

namespace velk
{

// The current UTC time as "hh:mm:ss:mmm".
inline void AppendTimeStamp(std::string& out)
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof(stamp), "%02d:%02d:%02d:%03d", now.wHour, now.wMinute, now.wSecond,
                  now.wMilliseconds);
    out += stamp;
}

// The part after the last backslash or slash: never a folder of the machine the code was built on.
inline const char* AfterLastSeparator(const char* name)
{
    if (!name)
        return "";
    const char* base = name;
    for (const char* p = name; *p; ++p)
        if (*p == '\\' || *p == '/')
            base = p + 1;
    return base;
}

} // namespace velk
