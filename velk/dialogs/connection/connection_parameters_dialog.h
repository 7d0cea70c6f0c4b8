// The Favorite List (form 6081): the saved TCP/IP connections as a tree of folders and connections,
// shown modally over the IP connect dialog and working on that dialog's fields. Choosing a connection
// fills them, saving stores what they hold under a new name, Cancel puts back what they held when the
// list opened. Folders are made, and empty folders and connections removed, on disk at once.
#pragma once

#include "velk/dialogs/connection/connection_parameter_directory.h"

#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"

#include <memory>

class CConnectRVELKIP_Dialog;

class CConnectionParameters_Dialog : public velk::ui::CDialog
{
public:
    // The IP connect dialog is the parent; the list works on nothing else.
    explicit CConnectionParameters_Dialog(velk::ui::CWnd* parent);
    ~CConnectionParameters_Dialog() override;

    // True when the list ended through Cancel (or its close box).
    bool IsCancelled() const { return m_cancelled; }

    // A path split at its last "\" or "/": the name after it (the whole path without one) and the
    // folder before it.
    static CString RetrieveName(const CString& path);
    static CString RetrievePath(const CString& path);
    // Where the Favorite List lies: the setting, by default the data-files folder's "Favorite List".
    static CString FavoriteListPath();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    bool ReadConnectionParameters();
    void AddTreeElementsFromDirectory(CConnectionParameterDirectory* directory, velk::ui::CTreeCtrl& tree,
                                      HTREEITEM parent);
    void SetParentRVELKIP_Data(const RVELKIP_Connection& record);
    bool RetrieveLegalConnectionParameters(ConnectionParameterPost& post);
    // The name typed into the New dialog for the selected folder; empty when no folder is selected or
    // the name was not confirmed.
    CString AskName();
    void EnableButtons(bool save, bool remove, bool addFolder);

    void OnTvnSelchangedParameterSetTree(NMHDR* note, LRESULT* result);
    void OnBnClickedSave();
    void OnBnClickedNewFolder();
    void OnBnClickedRemove();
    void OnBnClickedCancel();

    CConnectRVELKIP_Dialog* m_ipDialog = nullptr;
    velk::ui::CTreeCtrl* m_tree = nullptr;
    std::unique_ptr<CConnectionParameterDirectory> m_root;
    RVELKIP_Connection m_opening;
    CConnectionParameterDirectory* m_selectedDirectory = nullptr;
    ConnectionParameterPost* m_selectedPost = nullptr;
    HTREEITEM m_selectedItem = nullptr;
    bool m_cancelled = false;
};
