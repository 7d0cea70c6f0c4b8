#include "velk/operation/display/monitor_log_file.h"

#include "general/trace.h"
#include "general/user_info.h"

#include <cstring>

std::unique_ptr<CFile> OpenMonitorLog(const CString& path)
{
    VELK_TRACE_FUNCTION("OpenMonitorLog()");
    auto file = std::make_unique<CFile>();
    CFileException error;
    if (!file->Open(path.GetString(),
                    CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone,
                    &error))
    {
        CString text;
        text.Format("The log file %s could not be opened: %s", path.GetString(),
                    std::strerror(error.m_lOsError));
        DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION);
        VELK_RETURN(nullptr);
    }
    AppendToMonitorLog(*file, "\r\n");
    VELK_RETURN(file);
}

void AppendToMonitorLog(CFile& file, const CString& text)
{
    file.SeekToEnd();
    file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    file.Flush();
}
