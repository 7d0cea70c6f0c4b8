/*
 * Helps the monitor dialogs pick and test a log file and tidy a description. The functions keep no
 * state: whether to log stays with the dialog, which passes it in and gets names and reasons back
 * through its arguments.
 */
#include "velk/monitors/views/monitor_dialog_support.h"

#include "velk/resources/command_ids.h"
#include "velk/shell/common/verify.h"

#include "general/user_info.h"
#include "platform/core/file.h"
#include "platform/core/safe_append.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace monitor_dialog
{

// An empty name becomes ".log", so a caller that refuses empty names has to test before this;
// "run.txt" becomes "run.txt.log".
CString WithLogSuffix(const CString& name)
{
    return name.Right(4) == ".log" ? name : name + ".log";
}

bool MayAppendTo(const CString& name)
{
    if (!FileExist(name))
        return true;
    // Cancel is the default button, so pressing Enter at once does not agree to append.
    return DisplayUserInfo(velk::resources::IDS_MONITOR_LOG_FILE_EXISTS,
                           MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) == IDOK;
}

bool ChooseLogFile(CString& name)
{
    velk::ui::CFileDialog dialog(FALSE, nullptr, "*.log", OFN_HIDEREADONLY, "Log files (*.log)|*.log||");
    dialog.m_ofn.lpstrTitle = "Log to file";
    if (dialog.DoModal() != IDOK)
        return false;
    // The system's dialog takes at most 512 characters.
    name = WithLogSuffix(dialog.GetPathName().Left(512));
    return true;
}

void ShowLogChoice(velk::ui::CDialog& dialog, bool on, UINT checkId, UINT nameId, UINT browseId)
{
    dialog.CheckDlgButton(static_cast<int>(checkId), on ? BST_CHECKED : BST_UNCHECKED);
    for (UINT id : {nameId, browseId})
        if (velk::ui::CWnd* const control = dialog.GetDlgItem(static_cast<int>(id)))
            control->EnableWindow(on ? TRUE : FALSE);
}

bool ProbeNewFile(const CString& name, CString& reason)
{
    CFileException error;
    if (!CFile::CreateNew(name.GetString(), &error))
    {
        // Any error but an existing name, such as a missing directory, is final, and its text is
        // the reason.
        if (error.m_lOsError != EEXIST)
        {
            reason = std::strerror(error.m_lOsError);
            return false;
        }
        // Something has the name: a log only when it is a file it may append to.
        const int fd = velk::OpenForAppending(name.GetString());
        if (fd < 0)
        {
            reason = std::strerror(errno);
            return false;
        }
        ::close(fd);
        return true;
    }
    ::unlink(name.GetString());
    return true;
}

CString CleanDescription(const CString& text)
{
    CString cleaned = text;
    // "a\r\rb" becomes "a  b" and then "a b"; of four blanks in a row two are left.
    cleaned.Replace("\r", " ");
    cleaned.Replace("  ", " ");
    return cleaned;
}

} // namespace monitor_dialog
