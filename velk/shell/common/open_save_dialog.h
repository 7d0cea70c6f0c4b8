// The file dialog the IDB and field-configuration operations share: the class library's file dialog,
// explorer style with read-only hidden and the overwrite prompt, titled "Open IDB" or "Save IDB" unless
// a title was set.
#pragma once

#include "velk/operation/idb/open_save_dialogs.h"

#include "platform/ui/file_dialog.h"

#include <string>

class COpenSaveDialog : public velk::ui::CFileDialog, public IOpenSaveDialog
{
public:
    COpenSaveDialog(BOOL open, LPCSTR filter, LPCSTR defaultExtension, int unused, LPCSTR fileName,
                    DWORD flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    velk::ui::CWnd* parent = nullptr);
    // The default title when none was set.
    void Init();
    void SetTitle(const CString& title) override;
    void SetFilterIndex(int index) override;
    INT_PTR DoModal() override;
    CString GetPathName() const override { return CFileDialog::GetPathName(); }
    CString GetFileExt() const override { return CFileDialog::GetFileExt(); }

private:
    std::string m_dialogTitle;
};

// Makes the operations' file dialogs this one, each owned by the main window.
void InstallOpenSaveDialogs();
