/*
 * Opens a monitor log for appending and adds text to it; opening already writes one line end
 * through the same append function the callers use.
 */
#include "velk/operation/display/monitor_log_file.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/safe_append.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace
{

// A CFile on a stream opened elsewhere; it closes the stream as any CFile does.
class CMonitorLogFile : public CFile
{
public:
    // Takes over the stream: from here the CFile closes it, and the caller must not.
    CMonitorLogFile(FILE* stream, const CString& path)
    {
        m_fp = stream;
        m_path = path;
    }
};

} // namespace

std::unique_ptr<CFile> OpenMonitorLog(const CString& path)
{
    VELK_TRACE_FUNCTION("OpenMonitorLog()");
    const int fd = velk::OpenForAppending(path.GetString());
    // Once fdopen succeeds the descriptor belongs to the stream; if it fails, the descriptor is
    // still open and is closed below.
    FILE* const stream = fd < 0 ? nullptr : fdopen(fd, "ab");
    if (stream == nullptr)
    {
        // Saved first, since close may overwrite errno before the message is built.
        const int error = errno;
        if (fd >= 0)
            close(fd);
        CString text;
        text.Format("The log file %s could not be opened: %s", path.GetString(), std::strerror(error));
        DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION);
        VELK_RETURN(nullptr);
    }
    std::unique_ptr<CFile> file = std::make_unique<CMonitorLogFile>(stream, path);
    AppendToMonitorLog(*file, "\r\n");
    VELK_RETURN(file);
}

void AppendToMonitorLog(CFile& file, const CString& text)
{
    file.SeekToEnd();
    file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    file.Flush();
}
