#include "velk/dialogs/connection/connection_parameters_dialog.h"

#include "velk/dialogs/connection/add_new_dialog.h"
#include "velk/dialogs/connection/connect_rvelkip_dialog.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "common/common.h"
#include "general/general.h"
#include "general/shared_constants.h"
#include "outside/configure/configure.h"
#include "platform/ui/command_map.h"

#include <algorithm>
#include <utility>

using namespace velk::resources;

namespace
{

constexpr int kRelative = 1;

int LastSeparator(const CString& path)
{
    return std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
}

} // namespace

CConnectionParameters_Dialog::CConnectionParameters_Dialog(velk::ui::CWnd* parent)
    : CDialog(IDD_CONNECTION_PARAMETERS, parent), m_ipDialog(dynamic_cast<CConnectRVELKIP_Dialog*>(parent))
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CONNECTION_PARAMETERS);
}

CConnectionParameters_Dialog::~CConnectionParameters_Dialog()
{
    WipeSecrets(m_opening);
}

CString CConnectionParameters_Dialog::RetrieveName(const CString& path)
{
    const int at = LastSeparator(path);
    return at < 0 ? path : path.Mid(at + 1);
}

CString CConnectionParameters_Dialog::RetrievePath(const CString& path)
{
    const int at = LastSeparator(path);
    // A folder at the top of the file system keeps its separator: "/x" lies in "/".
    return at < 0 ? CString() : path.Left(at == 0 ? 1 : at);
}

CString CConnectionParameters_Dialog::FavoriteListPath()
{
    const char* const data = GetVelkDataFilesPath();
    const CString fallback = CString(data != nullptr ? data : "") + "Favorite List";
    return GetRegString(velk::constants::kFileKey, velk::constants::kConnectionParameterPath, fallback,
                        kRelative);
}

bool CConnectionParameters_Dialog::ReadConnectionParameters()
{
    const CString path = FavoriteListPath();
    m_root = std::make_unique<CConnectionParameterDirectory>(RetrieveName(path));
    m_root->SetLocation(RetrievePath(path));
    m_root->VerifyAndCreateRootDirectory();
    m_root->BuildDirectoryStructure();
    return true;
}

BOOL CConnectionParameters_Dialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tree = dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_PARAMETER_SET_TREE));
    if (m_ipDialog != nullptr)
    {
        m_ipDialog->ReadControls();
        m_ipDialog->GetEditedRVELKIP_Data(m_opening);
    }
    ReadConnectionParameters();
    if (m_tree != nullptr)
        AddTreeElementsFromDirectory(m_root.get(), *m_tree, TVI_ROOT);
    // The focus stays where the system puts it.
    return TRUE;
}

void CConnectionParameters_Dialog::AddTreeElementsFromDirectory(CConnectionParameterDirectory* directory,
                                                                velk::ui::CTreeCtrl& tree, HTREEITEM parent)
{
    const HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_STATE, directory->GetName().GetString(), 0, 0,
                                           TVIS_BOLD, TVIS_BOLD, 0, parent, TVI_LAST);
    for (int i = 0; i < directory->GetSubDirectoryCount(); ++i)
        AddTreeElementsFromDirectory(directory->GetSubDirectory(i), tree, item);
    for (int i = 0; i < directory->GetPostCount(); ++i)
        tree.InsertItem(directory->GetPost(i)->GetName().GetString(), item);
}

void CConnectionParameters_Dialog::SetParentRVELKIP_Data(const RVELKIP_Connection& record)
{
    if (m_ipDialog == nullptr)
        return;
    m_ipDialog->ShowRVELKIP_Data(record);
    m_ipDialog->ReadControls();
}

bool CConnectionParameters_Dialog::RetrieveLegalConnectionParameters(ConnectionParameterPost& post)
{
    if (m_ipDialog == nullptr)
        return false;
    m_ipDialog->ReadControls();
    RVELKIP_Connection edited;
    m_ipDialog->GetEditedRVELKIP_Data(edited);
    const bool any = !edited.drelAddress.IsEmpty() || !edited.drelSshPort.IsEmpty() ||
                     !edited.drelUserName.IsEmpty() || !edited.bscAddress.IsEmpty() ||
                     !edited.bscMOIndex.IsEmpty() || !edited.bscPort.IsEmpty();
    if (!any)
    {
        WipeSecrets(edited);
        DisplayUserInfo("Error: No info to be saved.", 0);
        return false;
    }
    // A saved connection holds no password, in the file or in the tree.
    WipeSecrets(edited);
    post.Record() = edited;
    return true;
}

void CConnectionParameters_Dialog::EnableButtons(bool save, bool remove, bool addFolder)
{
    const std::pair<int, bool> buttons[] = {
        {IDC_SAVE_CONNECTION, save}, {IDC_REMOVE, remove}, {IDC_ADD_FOLDER, addFolder}};
    for (const auto& [id, on] : buttons)
        if (velk::ui::CWnd* const button = GetDlgItem(id))
            button->EnableWindow(on ? TRUE : FALSE);
}

void CConnectionParameters_Dialog::OnTvnSelchangedParameterSetTree(NMHDR* note, LRESULT* result)
{
    if (result != nullptr)
        *result = 0;
    if (m_tree == nullptr || m_root == nullptr)
        return;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(note);
    m_selectedItem = change != nullptr ? change->itemNew.hItem : m_tree->GetSelectedItem();
    if (m_ipDialog != nullptr)
        m_ipDialog->ReadControls();
    CConnectionParameterDirectory::Found found = m_root->Find(*m_tree, m_selectedItem);
    if (found.directory != nullptr && found.post != nullptr)
        found = {};
    m_selectedDirectory = found.directory;
    m_selectedPost = found.post;
    if (m_selectedPost != nullptr)
    {
        if (m_selectedPost->IsLoaded() || m_selectedPost->Load())
        {
            if (m_ipDialog != nullptr)
                m_ipDialog->ShowRVELKIP_Data(m_selectedPost->Record());
        }
        else
            DisplayUserInfo(
                (CString("Could not get information from file\n") + m_selectedPost->GetPath().c_str())
                    .GetString(),
                0);
        EnableButtons(false, true, false);
        return;
    }
    SetParentRVELKIP_Data(m_opening);
    if (m_selectedDirectory != nullptr)
    {
        const bool empty =
            m_selectedDirectory->GetPostCount() == 0 && m_selectedDirectory->GetSubDirectoryCount() == 0;
        EnableButtons(true, !m_selectedDirectory->IsRoot() && empty, true);
        return;
    }
    EnableButtons(false, false, false);
}

CString CConnectionParameters_Dialog::AskName()
{
    if (m_selectedDirectory == nullptr || m_selectedItem == nullptr)
    {
        DisplayUserInfo("Error: No target directory selected.", 0);
        return {};
    }
    CAddNew_Dialog ask(this);
    ask.SetLocation(m_selectedDirectory->GetName());
    ask.DoModal();
    if (ask.GetResult() != CAddNew_Dialog::kOk)
        return {};
    return ask.GetName();
}

void CConnectionParameters_Dialog::OnBnClickedNewFolder()
{
    const CString name = AskName();
    if (name.IsEmpty())
        return;
    auto* directory = new CConnectionParameterDirectory(name);
    m_selectedDirectory->AddSubDirectory(directory);
    if (directory->CreateFileSystemFolder() == 1)
    {
        m_tree->InsertItem(TVIF_TEXT | TVIF_STATE, name.GetString(), 0, 0, TVIS_BOLD, TVIS_BOLD, 0,
                           m_selectedItem, TVI_LAST);
        m_tree->Invalidate();
        return;
    }
    directory->DetachFromParent();
    delete directory;
    DisplayUserInfo("Error: could not create a folder with that name.", 0);
}

void CConnectionParameters_Dialog::OnBnClickedSave()
{
    const CString name = AskName();
    if (name.IsEmpty())
        return;
    auto post = std::make_unique<ConnectionParameterPost>();
    if (!RetrieveLegalConnectionParameters(*post))
        return;
    post->SetName(name);
    m_selectedDirectory->AddConnectionParameters(post.get());
    if (post->Save())
    {
        ConnectionParameterPost* const saved = post.release();
        if (m_ipDialog != nullptr)
            m_ipDialog->ShowRVELKIP_Data(saved->Record());
        m_tree->InsertItem(saved->GetName().GetString(), m_selectedItem);
        m_tree->Invalidate();
        return;
    }
    post->DetachFromParent();
    DisplayUserInfo("Error: could not create a file with that name.", 0);
}

void CConnectionParameters_Dialog::OnBnClickedRemove()
{
    if (m_selectedItem == nullptr || (m_selectedDirectory == nullptr) == (m_selectedPost == nullptr))
    {
        DisplayUserInfo("Error: No legal target selected.", 0);
        return;
    }
    const HTREEITEM item = m_selectedItem;
    if (CConnectionParameterDirectory* const directory = m_selectedDirectory)
    {
        if (directory->IsRoot() || directory->GetPostCount() > 0 || directory->GetSubDirectoryCount() > 0)
        {
            DisplayUserInfo("Error: This directory can not be removed.", 0);
            return;
        }
        if (!directory->DeleteFromFileSystem())
        {
            DisplayUserInfo(
                "Error: The directory could not be removed.\n(Maybe there is other files stored in it.)", 0);
            return;
        }
        directory->DetachFromParent();
        delete directory;
    }
    else
    {
        ConnectionParameterPost* const post = m_selectedPost;
        // A file that could not be removed is not told.
        if (!post->DeleteFile())
            return;
        post->DetachFromParent();
        delete post;
    }
    m_tree->DeleteItem(item);
    // The tree's own choice of a neighbour is no choice of the user's: nothing stays selected, so
    // that any item, that neighbour too, can be chosen next.
    m_tree->SelectItem(nullptr);
    m_tree->Invalidate();
    m_selectedDirectory = nullptr;
    m_selectedPost = nullptr;
    m_selectedItem = nullptr;
}

void CConnectionParameters_Dialog::OnCancel()
{
    OnBnClickedCancel();
}

void CConnectionParameters_Dialog::OnBnClickedCancel()
{
    SetParentRVELKIP_Data(m_opening);
    m_cancelled = true;
    EndDialog(IDCANCEL);
}

const velk::ui::CommandMap* CConnectionParameters_Dialog::GetCommandMap() const
{
    using D = CConnectionParameters_Dialog;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnNotifyOf<D>(TVN_SELCHANGED, IDC_PARAMETER_SET_TREE,
                                    &D::OnTvnSelchangedParameterSetTree),
            velk::ui::OnClicked<D>(IDC_SAVE_CONNECTION, &D::OnBnClickedSave),
            velk::ui::OnClicked<D>(IDC_ADD_FOLDER, &D::OnBnClickedNewFolder),
            velk::ui::OnClicked<D>(IDC_REMOVE, &D::OnBnClickedRemove),
        }};
    return &map;
}
