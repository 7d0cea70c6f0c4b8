// The class library's file search: the entries of one folder whose names fit a pattern, where "*"
// stands for any run of characters and "?" for one (no other sign has a meaning, and names compare
// as they are, case and all). The pattern is the last part of the path; a path without either sign
// finds just that entry. A pattern ending in ".*" also fits a name without a dot, as the system's
// does, so "*.*" finds everything. "." and ".." are found as the system finds them (not in the root
// folder). Entries come in name order.
//
// Use as the class library's: `BOOL more = find.FindFile(pattern); while (more) { more =
// find.FindNextFile(); ... }` — FindNextFile steps onto the next entry and answers whether another
// one follows it.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velk::ui
{

class CFileFind
{
public:
    CFileFind() = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;

    // Starts a search ("*.*" in the current folder when `name` is null); FALSE when nothing fits.
    BOOL FindFile(LPCSTR name = nullptr, DWORD unused = 0);
    BOOL FindNextFile();
    void Close();

    // The entry FindNextFile stepped onto (empty before the first step).
    CString GetFileName() const;
    CString GetFilePath() const;
    // The folder part of the searched path, ending in "/" (empty for the current folder).
    CString GetRoot() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    std::uint64_t GetLength() const;

private:
    struct Entry
    {
        std::string name;
        bool directory = false;
        std::uint64_t length = 0;
    };
    const Entry* Current() const;

    std::string m_root;
    std::vector<Entry> m_found;
    std::size_t m_next = 0;
};

// Whether `name` fits `pattern` by the search's rules above.
bool FileNameFits(const std::string& pattern, const std::string& name);

} // namespace velk::ui
