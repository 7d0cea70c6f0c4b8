// The general log "velk.log": free diagnostic lines that modules write with a level, against a
// threshold of its own. It has no link to the trace ring or the trace switches.
#pragma once

#include "platform/core/export.h"

// The level of one line; 0, 4 and other values are written too, without a tag.
enum Tracelevel : int
{
    TRACEH = 1,
    TRACEM = 2,
    TRACEL = 3,
    TRACED = 5,
};

VELK_GENERAL_API void InitLogFile(const char* path);
VELK_GENERAL_API void SetTraceLevel(unsigned char level);
VELK_GENERAL_API void WriteLog(Tracelevel level, const char* sourceFile, unsigned int line, const char* text);
// For callers that hold the level as a plain number.
inline void WriteLog(int level, const char* sourceFile, unsigned int line, const char* text)
{
    WriteLog(static_cast<Tracelevel>(level), sourceFile, line, text);
}
VELK_GENERAL_API void CloseLogFile();

namespace velk
{

// Back to the start state: the file closed without its footer, the log gone.
VELK_GENERAL_API void ResetGeneralLog();

} // namespace velk
