// The class library's file dialog over Qt's own (non-native) file dialog. Its controls answer by the
// system's ids, so a test drives it as any dialog (ScriptDialog): the file name edit is cmb13, the
// file type list cmb1, the buttons IDOK and IDCANCEL.
//
// When the user accepts a name, the dialog does what the system's does before it lets the program
// see the name: the full path goes into m_ofn.lpstrFile, the default extension is appended to a name
// without one, OFN_EXTENSIONDIFFERENT is set when the name's extension differs from the default one,
// nFilterIndex is the chosen filter (from 1); OFN_FILEMUSTEXIST and OFN_PATHMUSTEXIST are checked,
// and a save dialog with OFN_OVERWRITEPROMPT asks before an existing file is chosen. Then
// OnFileNameOK runs: TRUE keeps the dialog open.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

#define OFN_READONLY 0x00000001u
#define OFN_OVERWRITEPROMPT 0x00000002u
#define OFN_HIDEREADONLY 0x00000004u
#define OFN_NOCHANGEDIR 0x00000008u
#define OFN_ALLOWMULTISELECT 0x00000200u
#define OFN_EXTENSIONDIFFERENT 0x00000400u
#define OFN_PATHMUSTEXIST 0x00000800u
#define OFN_FILEMUSTEXIST 0x00001000u
#define OFN_NOREADONLYRETURN 0x00008000u
#define OFN_EXPLORER 0x00080000u
#define OFN_ENABLESIZING 0x00800000u
#define MAX_PATH 260

// The system's ids of the file dialog's controls.
#define cmb1 0x0470
#define cmb2 0x0471
#define cmb13 0x047C
#define edt1 0x0480
#define lst1 0x0460

struct OPENFILENAME
{
    DWORD lStructSize;
    HWND hwndOwner;
    LPCSTR lpstrFilter; // pairs of display text and pattern, each ended by '\0', and one more '\0'
    DWORD nFilterIndex; // from 1
    LPSTR lpstrFile;
    DWORD nMaxFile;
    LPSTR lpstrFileTitle;
    DWORD nMaxFileTitle;
    LPCSTR lpstrInitialDir;
    LPCSTR lpstrTitle;
    DWORD Flags;
    WORD nFileOffset;
    WORD nFileExtension;
    LPCSTR lpstrDefExt;
};

namespace velk::ui
{

class CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // `filter` in the class library's form: "IDB files (*.dbb)|*.dbb|Text IDB (*.dbt)|*.dbt||".
    explicit CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                         CWnd* parent = nullptr);
    ~CFileDialog() override;

    INT_PTR DoModal() override;
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;
    CString GetFolderPath() const;
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }

    OPENFILENAME m_ofn{};

protected:
    // The name check of the program: TRUE keeps the dialog open. The base answers FALSE.
    virtual BOOL OnFileNameOK();
    virtual void OnFileNameChange() {}
    virtual void OnTypeChange() {}

    QWidget* MakeDialogWidget(QWidget* parentWidget) override;
    bool BuildControls() override;
    void OnOK() override;
    BOOL OnInitDialog() override;

    BOOL m_bOpenFileDialog;

private:
    friend class CFileDialogWidget;
    void Accept();
    bool SystemChecks(const std::string& path);

    char m_szFileName[MAX_PATH * 4] = {};
    char m_szFileTitle[MAX_PATH] = {};
    std::string m_filterText;
    std::string m_defaultExtension;
    std::string m_title;
    std::string m_initialFolder;
    DialogTemplate m_frame{};
};

} // namespace velk::ui
