/*
 * Finds the entries of a folder by reading them all at once: FindFile splits the path, collects
 * the fitting entries into m_found and sorts them, and FindNextFile merely moves m_next along that
 * list. The getters read the entry through Current. Changes in the folder after FindFile are not
 * seen until the next search.
 */
#include "platform/ui/file_find.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace velk::ui
{
namespace
{

namespace fs = std::filesystem;

// Matches from left to right and calls itself for what follows a star. "a*c" against "abc": the
// star first leaves "bc", which "c" does not fit, then "c", which it does.
bool Fits(const char* pattern, const char* name)
{
    for (; *pattern; ++pattern, ++name)
    {
        if (*pattern == '*')
        {
            // The star takes none, one, two ... of the name's characters until the rest fits.
            for (const char* rest = name;; ++rest)
            {
                if (Fits(pattern + 1, rest))
                    return true;
                // Checked after the attempt with the empty rest, so that a star at the pattern's
                // end can fit it.
                if (!*rest)
                    return false;
            }
        }
        if (*pattern == '.' && pattern[1] == '*' && !pattern[2] && !*name)
            return true; // a trailing ".*" fits a name without an extension
        if (!*name || (*pattern != '?' && *pattern != *name))
            return false;
    }
    return !*name;
}

bool HasWildcard(const std::string& text)
{
    return text.find_first_of("*?") != std::string::npos;
}

} // namespace

bool FileNameFits(const std::string& pattern, const std::string& name)
{
    return Fits(pattern.c_str(), name.c_str());
}

// After TRUE no entry is current yet; the first FindNextFile steps onto it.
BOOL CFileFind::FindFile(LPCSTR name, DWORD)
{
    Close();
    const std::string path = name && *name ? name : "*.*";
    const std::size_t slash = path.rfind('/');
    std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
    m_root = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const fs::path folder = m_root.empty() ? fs::path(".") : fs::path(m_root);
    const auto add = [this](const std::string& entryName, const fs::path& at)
    {
        std::error_code error;
        Entry entry;
        entry.name = entryName;
        entry.directory = fs::is_directory(at, error);
        if (!entry.directory)
        {
            const std::uintmax_t size = fs::file_size(at, error);
            entry.length = error ? 0 : static_cast<std::uint64_t>(size);
        }
        m_found.push_back(std::move(entry));
    };
    std::error_code error;

    if (pattern.empty())
    {
        Close();
        return FALSE; // a path ending in "/" names a folder, not an entry in it
    }
    if (!HasWildcard(pattern))
    {
        const fs::path at = folder / pattern;
        // symlink_status looks at the link itself, so a link whose target is gone is still found.
        if (fs::exists(fs::symlink_status(at, error)))
            add(pattern, at);
    }
    else if (fs::is_directory(folder, error))
    {
        // The directory iterator leaves out "." and "..", so they are added by hand.
        const bool root = fs::equivalent(folder, fs::path("/"), error);
        if (!root)
            for (const char* dots : {".", ".."})
                if (FileNameFits(pattern, dots))
                    add(dots, folder / dots);
        // An error while reading ends the loop without an exception, and the entries gathered so
        // far remain.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        {
            const std::string entryName = it->path().filename().string();
            if (FileNameFits(pattern, entryName))
                add(entryName, it->path());
        }
        std::sort(m_found.begin(), m_found.end(),
                  [](const Entry& a, const Entry& b) { return a.name < b.name; });
    }
    if (m_found.empty())
    {
        Close();
        return FALSE;
    }
    return TRUE;
}

// With two entries the first call sets m_next to 1 and answers TRUE; the second sets it to 2 and
// answers FALSE, though the second entry is now current and still to be handled.
BOOL CFileFind::FindNextFile()
{
    if (m_next < m_found.size())
        ++m_next;
    return m_next < m_found.size() ? TRUE : FALSE;
}

void CFileFind::Close()
{
    m_root.clear();
    m_found.clear();
    m_next = 0;
}

// m_next counts the steps taken, so the current entry lies one before it; 0 means no step yet.
const CFileFind::Entry* CFileFind::Current() const
{
    return m_next > 0 && m_next <= m_found.size() ? &m_found[m_next - 1] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Entry* entry = Current();
    return entry ? CString(entry->name.c_str()) : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* entry = Current();
    return entry ? CString((m_root + entry->name).c_str()) : CString();
}

CString CFileFind::GetRoot() const
{
    return CString(m_root.c_str());
}

BOOL CFileFind::IsDirectory() const
{
    const Entry* entry = Current();
    return entry && entry->directory ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const
{
    const Entry* entry = Current();
    return entry && entry->directory && (entry->name == "." || entry->name == "..") ? TRUE : FALSE;
}

std::uint64_t CFileFind::GetLength() const
{
    const Entry* entry = Current();
    return entry ? entry->length : 0;
}

} // namespace velk::ui
