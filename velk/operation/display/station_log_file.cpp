#include "velk/operation/display/station_log_file.h"

#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "outside/configure/configure.h"
#include "platform/ui/wnd.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

using namespace velk::resources;

namespace
{

void Footer(const CString& text)
{
    CString footer = text;
    COperationManager::ShowFooterText(&footer);
}

} // namespace

CString CStationLogFile::SafeName(const CString& name)
{
    CString safe;
    const int length = name.GetLength();
    for (int i = 0; i < length; ++i)
    {
        const char c = name[i];
        if (c == '.' && i + 1 < length && name[i + 1] == '.')
        {
            safe += '_';
            ++i;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        safe += (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f) ? '_' : c;
    }
    return safe;
}

CString CStationLogFile::NumberedPath(const CString& path, int n)
{
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    int dot = path.ReverseFind('.');
    if (dot <= slash + 1)
        dot = path.GetLength();
    CString suffix;
    suffix.Format("_%d", n);
    return path.Left(dot) + suffix + path.Mid(dot);
}

CString CStationLogFile::TextWith(UINT id, std::initializer_list<CString> fillings)
{
    const CString pattern = OperationText(id);
    CString text;
    const CString* filling = fillings.begin();
    for (int i = 0; i < pattern.GetLength(); ++i)
    {
        if (pattern[i] == '%' && i + 1 < pattern.GetLength() && pattern[i + 1] == 's' &&
            filling != fillings.end())
        {
            text += *filling++;
            ++i;
        }
        else
            text += pattern[i];
    }
    return text;
}

bool CStationLogFile::Prepare(const CString& name, bool cancelEnabled)
{
    VELK_TRACE_FUNCTION("CStationLogFile::Prepare()");
    m_file.Abort();
    const CString base = TextWith(IDS_LOG_FILE_NAME, {GetVelkDataFilesPath(), SafeName(name)});
    CFileException error;
    bool open = false;
    for (int k = 1; k <= kNameTries && !open; ++k)
    {
        m_path = NumberedPath(base, k);
        // A file marked read-only is never written over, whoever runs the terminal.
        if (CFile::IsReadOnly(m_path.GetString()))
        {
            error = CFileException(CFileException::accessDenied, EACCES, m_path);
            continue;
        }
        open = m_file.Open(m_path.GetString(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary,
                           &error) != FALSE;
    }
    if (!open)
    {
        CString reason = error.GetErrorMessage().Left(1024);
        if (reason.Find("No error occurred") >= 0)
            reason = "Unknown file error";
        DisplayUserInfo(("Unable to create temporary file: \n" + reason).GetString(), MB_OK);
        VELK_RETURN(false);
    }
    m_dialog = CProgressDialog::Create(0, 30, 1);
    m_dialog->Show(nullptr, 1, 0);
    m_dialog->SetWindowText("Display Log");
    const CString message = TextWith(IDS_DISPLAY_LOG_PROGRESS, {name});
    m_dialog->SetValue(message);
    m_dialog->EnableCancel(cancelEnabled);
    Footer(message);
    COperationManager::SetBusy(cancelEnabled ? 0 : 1);
    VELK_RETURN(true);
}

void CStationLogFile::Write(const CString& text)
{
    if (!m_file.IsOpen() || text.IsEmpty())
        return;
    try
    {
        m_file.Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    }
    catch (const CFileException& failure)
    {
        VELK_TRACE_MSG(("log file write failed: " + failure.GetErrorMessage()).GetString());
    }
}

ProgressRptResponse CStationLogFile::Progress(BYTE percent, const CString& text, BYTE parts, BYTE base)
{
    VELK_TRACE_FUNCTION("CStationLogFile::Progress()");
    if (!VELK_CHECK(m_dialog != NULL))
        VELK_ERROR_RETURN(prrGoOn);
    int position = -1;
    if (percent != 0)
        position = BYTE(std::min<int>(percent, 100) / std::max<int>(parts, 1) + base);
    else if (!text.IsEmpty())
        position = base;
    if (position >= 0)
    {
        if (g_visualMode != 0)
            m_dialog->SetPos(position);
        else
            COperationManager::SetProgVal(position);
    }
    if (!text.IsEmpty())
    {
        Footer(text);
        m_dialog->SetValue(text);
    }
    VELK_RETURN(m_dialog->GetResponse() != 0 ? prrCancel : prrGoOn);
}

void CStationLogFile::Finish(ServiceResult result)
{
    VELK_TRACE_FUNCTION("CStationLogFile::Finish()");
    struct stat status
    {
    };
    if (!m_file.IsOpen() || ::fstat(::fileno(m_file.GetStream()), &status) != 0)
        DisplayUserInfo("Unable to create temporary file: \nFile status unknown.", MB_OK);
    else if (result == srCancel)
        Write(kCancelMark);
    m_file.Abort();
    if (velk::ui::CWnd* main = velk::ui::AfxGetMainWnd(); main != nullptr)
        main->SetActiveWindow();
    COperationManager::SetBusy(0);
    Footer("Ready");
    CloseProgress(m_dialog);
    VELK_RETURN();
}
