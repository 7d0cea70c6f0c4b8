/*
 * Mirrors a folder on disk as a tree of directories, with the .rcp files as posts in them.
 * BuildDirectoryStructure lists a folder's files and then descends into its subfolders. No node
 * stores its full path; GetPath puts it together from the parents at each call. A directory owns
 * what is added to it and deletes it in its destructor. Find leads from an item of the tree
 * control back to the matching directory or post.
 */
#include "velk/dialogs/connection/connection_parameter_directory.h"

#include "platform/ui/file_find.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Whether the folder at path is this directory's own or one of its ancestors' (through a link):
// building it would never end.
bool IsOnTheWayUp(const std::string& path, const CConnectionParameterDirectory* from)
{
    struct stat folder = {};
    // A folder that cannot be examined counts as an ancestor, so that SearchDirectories skips it.
    if (::stat(path.c_str(), &folder) != 0)
        return true;
    for (; from != nullptr; from = from->GetParent())
    {
        // Device and inode together identify a folder whatever path leads to it. stat follows
        // links, so a link to an ancestor yields the ancestor's own pair.
        struct stat above = {};
        if (::stat(from->GetPath().c_str(), &above) == 0 && above.st_dev == folder.st_dev &&
            above.st_ino == folder.st_ino)
            return true;
    }
    return false;
}

// Takes the pointer out of the list without deleting the object, which from then on belongs to the
// caller. An item that is not in the list changes nothing.
template <typename T> void Erase(std::vector<T*>& items, T* item)
{
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
}

} // namespace

bool IsNameTakenIn(const std::string& folder, const CString& name, const char* extension)
{
    // Without regard to case, as the tree finds its items: two entries that differ in case alone
    // would be one item.
    const CString withExtension = name + extension;
    // A folder that cannot be opened ends the loop at once, and the name counts as free.
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
         !error && it != end; it.increment(error))
    {
        const std::string entry = it->path().filename().string();
        // With the name "Lab" and the extension ".xml", both "lab" and "LAB.XML" make it taken.
        if (name.CompareNoCase(entry.c_str()) == 0 || withExtension.CompareNoCase(entry.c_str()) == 0)
            return true;
    }
    return false;
}

bool IsPlainEntryName(const CString& name)
{
    // The test for a leading dot refuses "." and ".." along with hidden names.
    if (name.IsEmpty() || name[0] == '.')
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20
        // limit; the cast lets accented letters and UTF-8 through.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::string JoinPath(const std::string& base, const std::string& name)
{
    if (base.empty())
        return name;
    if (base.back() == '/')
        return base + name;
    return base + "/" + name;
}

CConnectionParameterDirectory::~CConnectionParameterDirectory()
{
    for (ConnectionParameterPost* post : m_posts)
        delete post;
    for (CConnectionParameterDirectory* directory : m_directories)
        delete directory;
}

// Climbs to the root, the one node whose m_location counts. Giving a directory another parent thus
// changes the paths of everything below it, with nothing else to update.
std::string CConnectionParameterDirectory::GetPath() const
{
    const std::string base = m_parent != nullptr ? m_parent->GetPath() : std::string(m_location.GetString());
    return JoinPath(base, m_name.GetString());
}

// The post must come from new and belong to no other directory, or it would be deleted twice. The
// same holds for AddSubDirectory.
void CConnectionParameterDirectory::AddConnectionParameters(ConnectionParameterPost* post)
{
    m_posts.push_back(post);
    post->m_parent = this;
}

void CConnectionParameterDirectory::AddSubDirectory(CConnectionParameterDirectory* directory)
{
    m_directories.push_back(directory);
    directory->m_parent = this;
}

void CConnectionParameterDirectory::RemoveParameterPost(ConnectionParameterPost* post)
{
    Erase(m_posts, post);
}

void CConnectionParameterDirectory::RemoveParameterDirectory(CConnectionParameterDirectory* directory)
{
    Erase(m_directories, directory);
}

// The parent no longer deletes this directory afterwards, so the caller has to. On a directory
// without a parent it does nothing.
void CConnectionParameterDirectory::DetachFromParent()
{
    if (m_parent != nullptr)
        m_parent->RemoveParameterDirectory(this);
    m_parent = nullptr;
}

bool CConnectionParameterDirectory::VerifyAndCreateRootDirectory()
{
    std::error_code error;
    // The existing folder is tested first because CreateFileSystemFolder would find its name taken
    // and return 0.
    return std::filesystem::is_directory(GetPath(), error) || CreateFileSystemFolder() == 1;
}

int CConnectionParameterDirectory::CreateFileSystemFolder()
{
    // A typed name never reaches outside its parent's folder nor makes a hidden entry there.
    if (!IsRoot() && !IsPlainEntryName(m_name))
        return 0;
    const std::string container =
        m_parent != nullptr ? m_parent->GetPath() : std::string(m_location.GetString());
    if (IsNameTakenIn(container, m_name, ".xml"))
        return 0;
    return ::mkdir(GetPath().c_str(), 0777) == 0 ? 1 : 0;
}

bool CConnectionParameterDirectory::DeleteFromFileSystem()
{
    // rmdir, not a removal of whatever is there: a folder that still holds anything stays.
    return !IsRoot() && ::rmdir(GetPath().c_str()) == 0;
}

void CConnectionParameterDirectory::BuildDirectoryStructure()
{
    SearchSettings();
    SearchDirectories();
}

void CConnectionParameterDirectory::SearchSettings()
{
    velk::ui::CFileFind find;
    BOOL more = find.FindFile(JoinPath(GetPath(), "*.rcp").c_str());
    while (more)
    {
        // Moves on to the entry read below and tells whether another follows, so the last entry is
        // still handled when this gives FALSE.
        more = find.FindNextFile();
        if (find.IsDirectory())
            continue;
        // Only the file name is recorded here; the contents are not loaded.
        auto* post = new ConnectionParameterPost;
        post->SetName(find.GetFileName());
        AddConnectionParameters(post);
    }
}

void CConnectionParameterDirectory::SearchDirectories()
{
    velk::ui::CFileFind find;
    BOOL more = find.FindFile(JoinPath(GetPath(), "*").c_str());
    while (more)
    {
        more = find.FindNextFile();
        if (!find.IsDirectory() || find.IsDots() ||
            IsOnTheWayUp(JoinPath(GetPath(), find.GetFileName().GetString()), this))
            continue;
        auto* directory = new CConnectionParameterDirectory(find.GetFileName());
        // Has to come before the build: the new directory finds its path through m_parent, which
        // is set here.
        AddSubDirectory(directory);
        directory->BuildDirectoryStructure();
    }
}

// Resolves the parent items first, up to the top item, whose text must match m_name; so it is to
// be called on the directory the tree starts from. On the way back each level looks up its own
// text with GetChild. A level that is not found, or is a post, gives an empty result for
// everything below it.
CConnectionParameterDirectory::Found CConnectionParameterDirectory::Find(const velk::ui::CTreeCtrl& tree,
                                                                         HTREEITEM item)
{
    if (item == nullptr)
        return {};
    const CString text = tree.GetItemText(item);
    if (const HTREEITEM parent = tree.GetParentItem(item); parent != nullptr)
    {
        const Found above = Find(tree, parent);
        return above.directory != nullptr ? above.directory->GetChild(text) : Found{};
    }
    return m_name.CompareNoCase(text) == 0 ? Found{this, nullptr} : Found{};
}

CConnectionParameterDirectory::Found CConnectionParameterDirectory::GetChild(const CString& name) const
{
    // Directories are searched before posts, so a directory wins over a post of the same name.
    for (CConnectionParameterDirectory* directory : m_directories)
        if (directory->m_name.CompareNoCase(name) == 0)
            return {directory, nullptr};
    for (ConnectionParameterPost* post : m_posts)
        if (post->GetName().CompareNoCase(name) == 0)
            return {nullptr, post};
    return {};
}
