/*
 * Runs the class library's file dialog and vets the chosen name before it is handed back. DoModal
 * settles the title through Init and then enters the base dialog, which calls OnFileNameOK when
 * the user confirms. An extension that differs from the default is judged by the filter text
 * alone; otherwise a name to be saved gets the chosen filter's extension and its file is tried for
 * writing. The operations reach the dialog through the factory that InstallOpenSaveDialogs
 * registers.
 */
#include "velk/shell/common/open_save_dialog.h"

#include "platform/ui/wnd.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace
{

// The extension that the chosen filter's pattern names ("*.dbb" gives "dbb"); none when the pattern
// is not of that form. `filter` is "text|pattern|text|pattern||", `index` counts from 1.
std::string ExtensionOfFilter(const std::string& filter, DWORD index)
{
    if (index < 1)
        return std::string();
    // Pattern number n is preceded by 2n - 1 separators. With "A|*.dbb|B|*.dbt||" and index 2 the
    // loop skips three of them and stops at "*.dbt".
    std::size_t at = 0;
    for (DWORD field = 1; field < 2 * index; ++field)
    {
        at = filter.find('|', at);
        if (at == std::string::npos)
            return std::string();
        ++at;
    }
    const std::string pattern = filter.substr(at, filter.find('|', at) - at);
    // A pattern such as "*.*" or "*.dbb;*.dbt" names no single extension, so nothing is appended
    // for it.
    if (pattern.size() < 3 || pattern.compare(0, 2, "*.") != 0 ||
        pattern.find_first_of("*?;. ", 2) != std::string::npos)
        return std::string();
    return pattern.substr(2);
}

// Whether the file can be written, found out without leaving anything behind: an existing file is
// opened for writing as it is, a missing one made and removed again.
bool Writable(const char* path)
{
    // Without O_TRUNC the existing content stays; O_NONBLOCK keeps a pipe without a reader from
    // blocking the dialog.
    int file = ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0)
    {
        ::close(file);
        return true;
    }
    if (errno != ENOENT)
        return false;
    // O_EXCL makes sure that the file removed below is the one made here, not one that appeared
    // since the first open.
    file = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    ::close(file);
    ::unlink(path);
    return true;
}

} // namespace

COpenSaveDialog::COpenSaveDialog(BOOL open, LPCSTR filter, LPCSTR defaultExtension, LPCSTR fileName,
                                 DWORD flags, velk::ui::CWnd* parent)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent), m_open(open ? 1 : 0),
      m_filter(filter != nullptr ? filter : "")
{
}

void COpenSaveDialog::Init()
{
    if (m_dialogTitle.empty())
        m_dialogTitle = m_open ? "Open IDB" : "Save IDB";
    // The structure keeps a pointer into m_dialogTitle, so Init has to run after the last
    // SetTitle; DoModal calls it just before the dialog opens.
    m_ofn.lpstrTitle = m_dialogTitle.c_str();
}

void COpenSaveDialog::SetTitle(const CString& title)
{
    m_dialogTitle = title.GetString();
}

void COpenSaveDialog::SetFilterIndex(int index)
{
    m_filterIndex = index;
    m_ofn.nFilterIndex = static_cast<DWORD>(index);
}

INT_PTR COpenSaveDialog::DoModal()
{
    Init();
    return CFileDialog::DoModal();
}

BOOL COpenSaveDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void COpenSaveDialog::OnFileNameChange()
{
    CFileDialog::OnFileNameChange();
}

BOOL COpenSaveDialog::OnFileNameOK()
{
    if (CFileDialog::OnFileNameOK())
        return TRUE;

    if (m_ofn.Flags & OFN_EXTENSIONDIFFERENT)
    {
        // Another extension than the default one: three letters that the filter text names somewhere.
        const CString name = GetFileName();
        const int dot = name.ReverseFind('.');
        const CString extension = dot < 0 ? CString() : name.Mid(dot + 1);
        CString lower = extension;
        lower.MakeLower();
        // Only the typed extension is lowered: "DBT" is looked up as "dbt", so the filter text
        // must be in lower case to match.
        if (extension.GetLength() == 3 && m_filter.find(lower.GetString()) != std::string::npos)
            return FALSE;
        DisplayUserInfo(extension + " is not a valid file extension!", MB_ICONEXCLAMATION);
        return TRUE;
    }
    if (m_open)
        return FALSE;

    CString path = GetPathName();
    if (const std::string wanted = ExtensionOfFilter(m_filter, m_ofn.nFilterIndex);
        !wanted.empty() && !GetFileName().IsEmpty() && GetFileExt().CompareNoCase(wanted.c_str()) != 0)
    {
        // The extension is appended, not exchanged, and the longer path goes back into the
        // dialog's buffer, cut to nMaxFile - 1 characters.
        path += CString(".") + wanted.c_str();
        std::strncpy(m_ofn.lpstrFile, path.GetString(), m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }
    if (!Writable(path.GetString()))
    {
        DisplayUserInfo(path + " is read only.", MB_ICONEXCLAMATION);
        return TRUE;
    }
    return FALSE;
}

void InstallOpenSaveDialogs()
{
    SetOpenSaveDialogFactory(
        [](bool open, const CString& filter, const CString& defaultExtension,
           const CString& initialName) -> std::unique_ptr<IOpenSaveDialog>
        {
            // The main window is looked up at each call of the factory, so installing may come
            // before that window exists.
            return std::make_unique<COpenSaveDialog>(
                open ? TRUE : FALSE, filter.GetString(), defaultExtension.GetString(),
                initialName.IsEmpty() ? nullptr : initialName.GetString(),
                OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, velk::ui::AfxGetMainWnd());
        });
}
