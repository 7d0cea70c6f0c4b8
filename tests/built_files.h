// What the whole-build tests look at: the shared libraries and programs of the build (listed by the
// configure), and the output of the outside tools run on them.
#pragma once

#include "general/general.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace faces_test
{

struct BuiltFile
{
    std::string kind; // "library" or "program"
    std::string name; // the library's name, or the program's target
    std::string path;
};

inline std::vector<BuiltFile> BuiltFiles()
{
    std::vector<BuiltFile> files;
    std::ifstream in(VELK_BUILT_FILES);
    BuiltFile file;
    while (in >> file.kind >> file.name >> file.path)
        files.push_back(file);
    return files;
}

inline std::string LibraryPath(const std::string& name)
{
    for (const BuiltFile& file : BuiltFiles())
        if (file.kind == "library" && file.name == name)
            return file.path;
    ADD_FAILURE() << "no library " << name << " in " << VELK_BUILT_FILES;
    return std::string();
}

struct ToolRun
{
    int exitCode = -1;
    std::string output; // standard output and error together
};

// Runs an outside tool to its end (at most a minute).
inline ToolRun RunTool(const std::vector<std::string>& argv)
{
    ToolRun run;
    velk::CChildProcess child;
    std::string error;
    if (!child.Start(argv, &error))
    {
        ADD_FAILURE() << argv[0] << " did not start: " << error;
        return run;
    }
    char buffer[65536];
    for (;;)
    {
        const int got = child.Read(buffer, sizeof buffer, 60000);
        if (got > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        else
            break;
    }
    if (child.WaitForEnd(60000))
        run.exitCode = child.ExitCode();
    else
        child.Terminate();
    return run;
}

} // namespace faces_test
