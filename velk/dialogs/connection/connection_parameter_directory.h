// One folder of the Favorite List: its saved connections (posts) and its sub-folders, owned, as the
// folder tree on disk holds them. The tree is built from the file names alone; a saved connection's
// file is read only when it is chosen.
#pragma once

#include "velk/dialogs/connection/connection_parameter_post.h"

#include "platform/core/cstring.h"
#include "platform/ui/tree_ctrl.h"

#include <string>
#include <vector>

class CConnectionParameterDirectory
{
public:
    // What a name or a tree item stands for: a folder, a saved connection or nothing.
    struct Found
    {
        CConnectionParameterDirectory* directory = nullptr;
        ConnectionParameterPost* post = nullptr;
    };

    CConnectionParameterDirectory() = default;
    explicit CConnectionParameterDirectory(const CString& name) : m_name(name) {}
    ~CConnectionParameterDirectory();
    CConnectionParameterDirectory(const CConnectionParameterDirectory&) = delete;
    CConnectionParameterDirectory& operator=(const CConnectionParameterDirectory&) = delete;

    const CString& GetName() const { return m_name; }
    // The root's containing folder.
    void SetLocation(const CString& location) { m_location = location; }
    const CString& GetLocation() const { return m_location; }
    CConnectionParameterDirectory* GetParent() const { return m_parent; }
    bool IsRoot() const { return m_parent == nullptr; }
    // The parent's path (the root: its location) and the name.
    std::string GetPath() const;

    int GetPostCount() const { return static_cast<int>(m_posts.size()); }
    ConnectionParameterPost* GetPost(int index) const { return m_posts.at(static_cast<std::size_t>(index)); }
    int GetSubDirectoryCount() const { return static_cast<int>(m_directories.size()); }
    CConnectionParameterDirectory* GetSubDirectory(int index) const
    {
        return m_directories.at(static_cast<std::size_t>(index));
    }

    // Appended and owned from here on.
    void AddConnectionParameters(ConnectionParameterPost* post);
    void AddSubDirectory(CConnectionParameterDirectory* directory);
    // Out of the arrays, not deleted.
    void RemoveParameterPost(ConnectionParameterPost* post);
    void RemoveParameterDirectory(CConnectionParameterDirectory* directory);
    void DetachFromParent();

    // True when the folder is there or could be made.
    bool VerifyAndCreateRootDirectory();
    // Makes the folder (one level): 1 on success; 0 when anything of its name, or of its name and
    // ".xml", is in the containing folder (without regard to case), or when a sub-folder's name is no
    // plain name of an entry of its parent.
    int CreateFileSystemFolder();
    // Removes the empty folder of a directory other than the root.
    bool DeleteFromFileSystem();

    // The posts of the folder's ".rcp" files and the sub-folders, built recursively; no file is read.
    void BuildDirectoryStructure();
    void SearchSettings();
    void SearchDirectories();

    // The directory or post a Favorite List item stands for, walking up to the root item.
    Found Find(const velk::ui::CTreeCtrl& tree, HTREEITEM item);
    // The sub-directory of that name, else the post, without regard to case.
    Found GetChild(const CString& name) const;

private:
    CString m_location;
    CString m_name;
    CConnectionParameterDirectory* m_parent = nullptr;
    std::vector<ConnectionParameterPost*> m_posts;
    std::vector<CConnectionParameterDirectory*> m_directories;
};

// Whether a typed name can be an entry of one folder and nothing more: not empty, no "/" or "\", no
// leading "." (so neither ".", ".." nor a hidden entry) and no control character.
bool IsPlainEntryName(const CString& name);

// Whether the folder holds an entry of the name, or of the name and the extension, without regard to
// case.
bool IsNameTakenIn(const std::string& folder, const CString& name, const char* extension);

// `base` and a name below it, joined with "/".
std::string JoinPath(const std::string& base, const std::string& name);
