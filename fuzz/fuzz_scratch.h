// The scratch folder of a fuzz target: one folder of this process in the temporary folder, for the
// files the decoders under test read and write, removed with everything in it when the process ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace fuzz
{

inline std::string& ScratchFolderPath()
{
    static std::string folder;
    return folder;
}

inline void RemoveScratchFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(ScratchFolderPath(), ignored);
}

// The scratch folder, made on first use.
inline const std::string& ScratchFolder()
{
    std::string& folder = ScratchFolderPath();
    if (folder.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk_fuzz_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            abort(); // no scratch folder: nothing to run on
        folder = pattern;
        atexit(RemoveScratchFolder);
    }
    return folder;
}

// The path of a file called name in the scratch folder.
inline std::string ScratchFile(const char* name)
{
    return ScratchFolder() + "/" + name;
}

} // namespace fuzz
