#include "velk/shell/common/open_save_dialog.h"

#include "platform/ui/wnd.h"

COpenSaveDialog::COpenSaveDialog(BOOL open, LPCSTR filter, LPCSTR defaultExtension, int unused,
                                 LPCSTR fileName, DWORD flags, velk::ui::CWnd* parent)
    : CFileDialog(open, defaultExtension, fileName, flags, filter, parent)
{
    (void)unused;
}

void COpenSaveDialog::Init()
{
    if (m_dialogTitle.empty())
        m_dialogTitle = m_bOpenFileDialog ? "Open IDB" : "Save IDB";
    m_ofn.lpstrTitle = m_dialogTitle.c_str();
}

void COpenSaveDialog::SetTitle(const CString& title)
{
    m_dialogTitle = title.GetString();
    m_ofn.lpstrTitle = m_dialogTitle.c_str();
}

void COpenSaveDialog::SetFilterIndex(int index)
{
    m_ofn.nFilterIndex = static_cast<DWORD>(index);
}

INT_PTR COpenSaveDialog::DoModal()
{
    Init();
    return CFileDialog::DoModal();
}

void InstallOpenSaveDialogs()
{
    SetOpenSaveDialogFactory(
        [](bool open, const CString& filter, const CString& defaultExtension,
           const CString& initialName) -> std::unique_ptr<IOpenSaveDialog>
        {
            return std::make_unique<COpenSaveDialog>(
                open ? TRUE : FALSE, filter.GetString(), defaultExtension.GetString(), 0,
                initialName.IsEmpty() ? nullptr : initialName.GetString(),
                OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, velk::ui::AfxGetMainWnd());
        });
}
