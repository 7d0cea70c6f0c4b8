// The file dialog the IDB and site-data operations share: the class library's file dialog, explorer
// style with read-only hidden and the overwrite prompt, titled "Open IDB" or "Save IDB" unless a title
// was set. Before it hands a name back it checks it: an extension other than the default one must be
// one of three letters that the filter names; a saved name gets the chosen filter's extension, and the
// file must be writable.
#pragma once

#include "velk/operation/idb/open_save_dialogs.h"

#include "platform/ui/file_dialog.h"

#include <string>

class COpenSaveDialog : public velk::ui::CFileDialog, public IOpenSaveDialog
{
public:
    // `filter` in the class library's form: "IDB files (*.dbb)|*.dbb|Text IDB files (*.dbt)|*.dbt||".
    COpenSaveDialog(BOOL open, LPCSTR filter, LPCSTR defaultExtension, LPCSTR fileName,
                    DWORD flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    velk::ui::CWnd* parent = nullptr);
    // The default title when none was set, made the dialog's title.
    void Init();
    void SetTitle(const CString& title) override;
    void SetFilterIndex(int index) override;
    INT_PTR DoModal() override;
    CString GetPathName() const override { return CFileDialog::GetPathName(); }
    CString GetFileExt() const override { return CFileDialog::GetFileExt(); }

protected:
    BOOL OnInitDialog() override;
    void OnFileNameChange() override;
    // TRUE keeps the dialog open.
    BOOL OnFileNameOK() override;

private:
    BYTE m_open;
    std::string m_dialogTitle;
    std::string m_filter;
    int m_filterIndex = 1;
};

// Makes the operations' file dialogs this one, each owned by the main window.
void InstallOpenSaveDialogs();
