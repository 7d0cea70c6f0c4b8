/*
 * Finds data files in the program's folder and splits them into entry lines for callers that
 * interpret them.
 */
#include "data_file.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include <algorithm>
#include <sstream>

CString idb_data::BesideProgram(const char* name)
{
    char program[4096] = {};
    const DWORD length = GetModuleFileName(nullptr, program, sizeof program);
    std::string folder(program, std::min<DWORD>(length, sizeof program - 1));
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the folder becomes
    // empty.
    folder = folder.substr(0, folder.find_last_of('/') + 1);
    return CString(folder + name);
}

bool idb_data::ReadLines(const CString& path, std::vector<std::string>& lines)
{
    lines.clear();
    std::string bytes;
    if (velk::ReadRegularFile(path.GetString(), velk::ReadBound(velk::ReadKind::DataList), bytes) !=
        velk::FileReadResult::Read)
        return false;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line))
    {
        // getline removes just the LF; a lone CR becomes empty here and is then dropped.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return true;
}
