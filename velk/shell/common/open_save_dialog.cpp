#include "velk/shell/common/open_save_dialog.h"

#include "platform/ui/wnd.h"

#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <strings.h>
#include <unistd.h>

namespace
{

// The extension a saved name gets, by the chosen filter (from 1).
const char* const kFilterExtensions[] = {"dbb", "dbt"};

const char* ExtensionOfFilter(DWORD index)
{
    if (index < 1 || index > std::size(kFilterExtensions))
        return nullptr;
    return kFilterExtensions[index - 1];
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
        if (extension.GetLength() == 3 && m_filter.find(lower.GetString()) != std::string::npos)
            return FALSE;
        DisplayUserInfo(extension + " is not a valid file extension!", MB_ICONEXCLAMATION);
        return TRUE;
    }
    if (m_open)
        return FALSE;

    CString path = GetPathName();
    if (const char* const wanted = ExtensionOfFilter(m_ofn.nFilterIndex);
        wanted != nullptr && !GetFileName().IsEmpty() && GetFileExt().CompareNoCase(wanted) != 0)
    {
        path += CString(".") + wanted;
        std::strncpy(m_ofn.lpstrFile, path.GetString(), m_ofn.nMaxFile - 1);
        m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    }

    // Writable: opened for writing, made when it is not there, an existing file left as it is.
    const int file = ::open(path.GetString(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
    {
        DisplayUserInfo(path + " is read only.", MB_ICONEXCLAMATION);
        return TRUE;
    }
    ::close(file);
    return FALSE;
}

void InstallOpenSaveDialogs()
{
    SetOpenSaveDialogFactory(
        [](bool open, const CString& filter, const CString& defaultExtension,
           const CString& initialName) -> std::unique_ptr<IOpenSaveDialog>
        {
            return std::make_unique<COpenSaveDialog>(
                open ? TRUE : FALSE, filter.GetString(), defaultExtension.GetString(),
                initialName.IsEmpty() ? nullptr : initialName.GetString(),
                OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, velk::ui::AfxGetMainWnd());
        });
}
