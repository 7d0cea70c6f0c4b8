/*
 * Lets the user pick a field configuration from a folder tree, or a folder and a name to save one
 * under. OnInitDialog adapts the controls to the mode and fills the tree, whose labels double as
 * path parts: PathOf joins them from the root down to an item. Each change of selection or typed
 * name updates m_chosenPath, m_name and the state of the open button. OnOpen copies these to the
 * caller's strings, so a cancelled dialog leaves them as they were. The operations get the dialog
 * through a picker factory.
 */
#include "velk/shell/common/open_save_field_config_dialog.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include "velk/operation/field_config/field_config_operations.h"

#include "velk/resources/shared_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "common/common.h"
#include "general/general.h"
#include "platform/ui/command_map.h"
#include "platform/ui/cursors.h"
#include "platform/ui/file_find.h"
#include "platform/ui/help.h"
#include "platform/ui/icons.h"
#include "platform/ui/wnd.h"

#include <cstdio>
#include <filesystem>

using namespace velk::resources;

namespace
{

constexpr DWORD kSaveHelp = 137116;
constexpr DWORD kOpenHelp = 137146;

bool EndsWithSlash(const CString& path)
{
    return !path.IsEmpty() && path[path.GetLength() - 1] == '/';
}

// The first character of a name that cannot name a folder of its own, 0 when there is none: the
// characters a file name cannot hold on the systems the configurations travel to, control characters,
// and the names "." and "..", which would climb out of the field folder.
char InvalidCharacter(const CString& name)
{
    if (name == "." || name == "..")
        return '.';
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const char c = name[i];
        // The cast matters where char is signed: a byte from 0x80 up, as in UTF-8 text, would
        // otherwise be negative and count as a control character.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return c;
        if (CString("\\/:*?\"<>|").Find(c) >= 0)
            return c;
    }
    return 0;
}

// Passes a condition that holds straight through; ReportError runs only for a failed one, and the
// callers leave when the result is false.
bool Report(bool holds, int line, const char* text)
{
    return holds || ::velk::ReportError(1, VELK_SOURCE_FILE, line, text);
}

} // namespace

COpenSaveFieldConfigDialog::COpenSaveFieldConfigDialog(CString* path, CString* name, CString* description,
                                                       BYTE save)
    : CDialog(IDD_FIELD_CONFIG), m_save(save), m_descriptionOut(description), m_nameOut(name), m_pathOut(path)
{
    RegisterVelkResources();
}

INT_PTR COpenSaveFieldConfigDialog::DoModal()
{
    return CDialog::DoModal();
}

BOOL COpenSaveFieldConfigDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pConfigName = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_FIELD_NAME));
    m_pNameLabel = GetDlgItem(IDC_FIELD_NAME_LABEL);
    m_pOpenButton = GetDlgItem(IDC_FIELD_OPEN);
    m_pSiteDesc = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_FIELD_DESCRIPTION));
    m_pConfigTree = dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_FIELD_TREE));
    // Only these three controls are required. The name box and its label may be missing, so each
    // use of them has its own null test.
    if (!Report(m_pConfigTree != nullptr && m_pSiteDesc != nullptr && m_pOpenButton != nullptr, __LINE__,
                "m_pConfigTree != NULL && m_pSiteDesc != NULL && m_pOpenButton != NULL"))
        return TRUE;

    if (m_save)
    {
        m_pOpenButton->SetWindowText("&Save");
    }
    else
    {
        if (m_pConfigName != nullptr)
            m_pConfigName->ShowWindow(SW_HIDE);
        if (m_pNameLabel != nullptr)
            m_pNameLabel->ShowWindow(SW_HIDE);
        m_pSiteDesc->SetReadOnly(TRUE);
    }

    m_baseFolder = field_config::FieldDirectory();
    m_pOpenButton->EnableWindow(FALSE);

    m_images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 2);
    // The order counts: the first picture gets index 0 and the second index 1, matching
    // kConfigurationImage and kFolderImage. The image list keeps its own copy, so each icon can be
    // destroyed once added.
    for (UINT icon : {UINT(IDI_FIELD_CONFIGURATION), UINT(IDI_FIELD_FOLDER)})
        if (HICON const loaded =
                LoadImage(nullptr, MAKEINTRESOURCE(icon), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR))
        {
            m_images.Add(loaded);
            DestroyIcon(loaded);
        }
    m_pConfigTree->SetImageList(&m_images, TVSIL_NORMAL);
    PopulateTree(m_baseFolder);
    return TRUE;
}

void COpenSaveFieldConfigDialog::PopulateTree(const CString& folder)
{
    if (!Report(m_pConfigTree != nullptr, __LINE__, "m_pConfigTree != NULL"))
        return;
    velk::ui::CWaitCursor wait;
    m_pConfigTree->DeleteAllItems();
    // The old handles died with the items. A new item could get the same handle value and would
    // then be taken for the one already shown.
    m_lastItem = nullptr;
    // The root carries the whole folder path as its label, less the final slash, because PathOf
    // adds one after every label. "/data/field/" becomes "/data/field", and an item "North" below
    // it gives "/data/field/North/".
    m_rootLabel = EndsWithSlash(folder) ? folder.Left(folder.GetLength() - 1) : folder;
    HTREEITEM const root =
        m_pConfigTree->InsertItem(m_rootLabel, kFolderImage, kFolderImage, TVI_ROOT, TVI_FIRST);
    // The children have to be in place first, since an item without any does not expand.
    DirToTree(folder, root);
    m_pConfigTree->Expand(root, TVE_EXPAND);
}

int COpenSaveFieldConfigDialog::DirToTree(const CString& folder, HTREEITEM parent)
{
    velk::ui::CFileFind find;
    BOOL more = find.FindFile(folder + "*.*");
    while (more)
    {
        // FindNextFile comes before the entry is read: it loads the entry and tells whether
        // another follows, so the last one is still handled after it answers FALSE.
        more = find.FindNextFile();
        if (!find.IsDirectory() || find.IsDots())
            continue;
        // A link to a folder may lead back up the tree: only real folders are walked.
        std::error_code ignored;
        if (std::filesystem::is_symlink(find.GetFilePath().GetString(), ignored))
            continue;
        const CString name = find.GetFileName();
        const CString inside = folder + name + "/";
        // A folder "North" holding "North.dbb" becomes a leaf and is not entered; any other folder
        // gets a folder item and is walked in turn, even if it turns out empty.
        if (std::filesystem::is_regular_file((inside + name + ".dbb").GetString(), ignored))
        {
            m_pConfigTree->InsertItem(name, kConfigurationImage, kConfigurationImage, parent, TVI_SORT);
        }
        else
        {
            HTREEITEM const item =
                m_pConfigTree->InsertItem(name, kFolderImage, kFolderImage, parent, TVI_SORT);
            DirToTree(inside, item);
        }
    }
    return 1;
}

CString COpenSaveFieldConfigDialog::PathOf(HTREEITEM item) const
{
    CString path;
    // Climbs from the item to the root and puts each label in front of what is collected so far.
    // The result ends with "/", and a null item gives an empty path.
    for (HTREEITEM at = item; at != nullptr; at = m_pConfigTree->GetParentItem(at))
        path = m_pConfigTree->GetItemText(at) + "/" + path;
    return path;
}

void COpenSaveFieldConfigDialog::OnSelChangeTreeCtrl(NMHDR* note, LRESULT* result)
{
    if (result != nullptr)
        *result = 0;
    if (!Report(m_pSiteDesc != nullptr && m_pConfigTree != nullptr && m_pOpenButton != nullptr, __LINE__,
                "m_pSiteDesc != NULL && m_pConfigTree != NULL && m_pOpenButton != NULL"))
        return;
    const auto* const change = reinterpret_cast<const NMTREEVIEW*>(note);
    HTREEITEM const item = change != nullptr ? change->itemNew.hItem : m_pConfigTree->GetSelectedItem();
    // A repeated notice for the same item is dropped; handling it again would put the
    // configuration's name over one typed in the meantime.
    if (item == nullptr || item == m_lastItem)
        return;
    m_lastItem = item;

    int image = kFolderImage;
    int selectedImage = kFolderImage;
    // The picture is the only mark that tells a configuration from a folder, so a change of
    // pictures in DirToTree changes what can be opened here.
    m_pConfigTree->GetItemImage(item, image, selectedImage);
    const CString path = PathOf(item);
    if (image == kConfigurationImage)
    {
        m_name = m_pConfigTree->GetItemText(item);
        ReadHelpText(path);
        m_pOpenButton->EnableWindow(TRUE);
        if (m_save)
        {
            // Saved again where it is: in the folder that holds the configuration.
            HTREEITEM const parent = m_pConfigTree->GetParentItem(item);
            m_chosenPath = parent != nullptr ? PathOf(parent) : m_baseFolder;
            // Setting the text raises EN_CHANGE, so OnChangeFileName checks this name like a typed
            // one.
            if (m_pConfigName != nullptr)
                m_pConfigName->SetWindowText(m_name);
        }
        else
        {
            m_chosenPath = path;
        }
    }
    else if (m_save)
    {
        // A folder is a target for saving, and the name stays the one in the name box. The button
        // is enabled only if there is such a name.
        m_chosenPath = path;
        ReadHelpText(path);
        if (m_pConfigName != nullptr)
            m_name = m_pConfigName->GetWindowText();
        if (!m_name.IsEmpty())
            m_pOpenButton->EnableWindow(TRUE);
    }
    else
    {
        // In open mode a folder cannot be chosen. m_chosenPath may still hold an earlier
        // configuration, but the disabled button keeps OnOpen from handing it out, also on a
        // double click.
        m_pOpenButton->EnableWindow(FALSE);
        m_pSiteDesc->SetWindowText("");
    }
}

void COpenSaveFieldConfigDialog::OnDblClkTreeCtrl(NMHDR*, LRESULT* result)
{
    if (result != nullptr)
        *result = 0;
    if (!Report(m_pOpenButton != nullptr, __LINE__, "m_pOpenButton != NULL"))
        return;
    // The button's state is the one test for a complete choice, shared by the button and the
    // double click.
    if (m_pOpenButton->IsWindowEnabled())
        OnOpen();
}

void COpenSaveFieldConfigDialog::OnChangeFileName()
{
    if (!Report(m_pConfigName != nullptr && m_pOpenButton != nullptr, __LINE__,
                "m_pConfigName != NULL && m_pOpenButton != NULL"))
        return;
    m_name = m_pConfigName->GetWindowText();
    if (const char invalid = InvalidCharacter(m_name); invalid != 0)
    {
        DisplayUserInfo(CString("Invalid character: ") + invalid, MB_ICONEXCLAMATION);
        CString cleaned = m_name;
        // One character goes per pass. For "a:b?" this call removes ":", and setting "ab?" enters
        // the handler again, which removes "?". A name ".." loses one dot in each of two passes
        // and ends empty.
        cleaned.Delete(cleaned.Find(invalid), 1);
        // Putting the name back runs this check again for the next invalid character.
        m_pConfigName->SetWindowText(cleaned);
        // The box is read again because the nested calls may have shortened the text further than
        // `cleaned`; the caret then goes to its end.
        m_name = m_pConfigName->GetWindowText();
        m_pConfigName->SetSel(m_name.GetLength(), m_name.GetLength());
    }
    m_pOpenButton->EnableWindow(m_name.IsEmpty() ? FALSE : TRUE);
}

void COpenSaveFieldConfigDialog::ReadHelpText(const CString& path)
{
    if (!Report(m_pSiteDesc != nullptr, __LINE__, "m_pSiteDesc != NULL"))
        return;
    const CString file = path + (EndsWithSlash(path) ? "help.txt" : "/help.txt");
    std::string bytes;
    // The result is not looked at: with `bytes` left empty, the line below clears the description
    // of the item selected before.
    velk::ReadRegularFile(file.GetString(), velk::ReadBound(velk::ReadKind::HelpText), bytes);
    m_pSiteDesc->SetWindowText(CString(bytes));
}

void COpenSaveFieldConfigDialog::OnOpen()
{
    // Every output is optional, and all are filled before EndDialog, while the description box
    // still exists.
    if (m_nameOut != nullptr)
        *m_nameOut = m_name;
    if (m_pathOut != nullptr)
        *m_pathOut = m_chosenPath;
    if (m_descriptionOut != nullptr && m_pSiteDesc != nullptr)
        *m_descriptionOut = m_pSiteDesc->GetWindowText();
    EndDialog(IDOK);
}

void COpenSaveFieldConfigDialog::OnCancel()
{
    CDialog::OnCancel();
}

BOOL COpenSaveFieldConfigDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(m_save ? kSaveHelp : kOpenHelp);
    return TRUE;
}

const velk::ui::CommandMap* COpenSaveFieldConfigDialog::GetCommandMap() const
{
    using D = COpenSaveFieldConfigDialog;
    // Built once and shared by all instances, so it may hold nothing that belongs to one dialog.
    // It links to the base class's map for commands not listed here.
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<D>(IDC_FIELD_OPEN, &D::OnOpen),
            velk::ui::OnCommandOf<D>(IDC_FIELD_NAME, EN_CHANGE, &D::OnChangeFileName),
            velk::ui::OnNotifyOf<D>(TVN_SELCHANGED, IDC_FIELD_TREE, &D::OnSelChangeTreeCtrl),
            velk::ui::OnNotifyOf<D>(NM_DBLCLK, IDC_FIELD_TREE, &D::OnDblClkTreeCtrl),
        }};
    return &map;
}

namespace
{

// Adapts the dialog to the operations' picker interface. It owns the dialog, but the strings stay
// the caller's and must outlive DoModal, as OnOpen writes through the pointers.
class CFieldConfigPicker : public IFieldConfigPicker
{
public:
    CFieldConfigPicker(CString* folder, CString* name, CString* notes, BYTE save)
        : m_dialog(folder, name, notes, save)
    {
    }
    INT_PTR DoModal() override { return m_dialog.DoModal(); }

private:
    COpenSaveFieldConfigDialog m_dialog;
};

} // namespace

void InstallFieldConfigPicker()
{
    SetFieldConfigPickerFactory([](CString* folder, CString* name, CString* notes, BYTE save)
                                { return std::make_unique<CFieldConfigPicker>(folder, name, notes, save); });
}
