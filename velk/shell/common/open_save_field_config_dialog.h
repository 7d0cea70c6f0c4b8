// "Field Configuration" (6044): the field-technician folder as a tree of folders and field
// configurations (a folder X holding X.dbb; its own folders are not shown). Open mode hands back the
// chosen configuration's folder and name; save mode a folder and a typed name that holds no character a
// file name cannot have. The description file "help.txt" of the chosen item is shown, and handed back
// on OK when the caller asks for it.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

namespace velk::ui
{
class CEdit;
}

class COpenSaveFieldConfigDialog : public velk::ui::CDialog
{
public:
    // `description` may be null; `save` 1 for the save mode.
    COpenSaveFieldConfigDialog(CString* path, CString* name, CString* description, BYTE save);

    INT_PTR DoModal() override;
    // Refills the tree from `folder` (ending with "/").
    void PopulateTree(const CString& folder);
    // Adds the folders of `folder` (ending with "/") under `parent`, and theirs, symbolic links left out.
    int DirToTree(const CString& folder, HTREEITEM parent);
    // Shows path + "help.txt" in the description, or nothing when it cannot be read.
    void ReadHelpText(const CString& path);
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;

    // The tree's item pictures.
    static constexpr int kConfigurationImage = 0;
    static constexpr int kFolderImage = 1;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSelChangeTreeCtrl(NMHDR* note, LRESULT* result);
    void OnDblClkTreeCtrl(NMHDR* note, LRESULT* result);
    void OnChangeFileName();
    void OnOpen();
    CString PathOf(HTREEITEM item) const;

    BYTE m_save;
    velk::ui::CEdit* m_pConfigName = nullptr;
    velk::ui::CWnd* m_pNameLabel = nullptr;
    velk::ui::CWnd* m_pOpenButton = nullptr;
    velk::ui::CEdit* m_pSiteDesc = nullptr;
    velk::ui::CTreeCtrl* m_pConfigTree = nullptr;
    CString m_baseFolder;
    CString m_chosenPath;
    CString* m_descriptionOut;
    CString m_name;
    CString* m_nameOut;
    CString* m_pathOut;
    velk::ui::CImageList m_images;
    HTREEITEM m_lastItem = nullptr;
    CString m_rootLabel;
};

// Puts this dialog in place as the field-configuration operations' picker (at the program's start).
void InstallFieldConfigPicker();
