// The log file of second-link monitor reports, as the monitor view and the backup-time check keep it:
// opened for appending (made when missing, never truncated, shared with other writers), and each
// opening and each write going to the file's end as it stands then. Only a regular file is a log,
// reached through no link but the user's own (velk::OpenForAppending).
#pragma once

#include "general/general.h"
#include "platform/core/file.h"

#include <memory>

// Opens the log and writes "\r\n" at its end; null when it cannot be opened, the user told why with
// the path (the path is the user's, so the program goes on).
std::unique_ptr<CFile> OpenMonitorLog(const CString& path);
// Appends the text at the file's end, flushed for the next writer.
void AppendToMonitorLog(CFile& file, const CString& text);
