// A stand-in for the desktop's opener, for tests of anything that opens a file through the desktop
// (velk::ui::OpenWithDesktop). While it lives, PATH holds only a fresh folder of its own with an
// "xdg-open" that does nothing, so the opener is found on any machine, with or without a desktop;
// the launch recorder (velk::ui::SetLaunchRecorder) still decides whether anything runs. At the end
// PATH is put back and the folder removed.
#pragma once

#include "platform/ui/launcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <stdlib.h>

namespace velk_test
{

class StandInOpener
{
public:
    StandInOpener()
    {
        const char* const path = std::getenv("PATH");
        m_hadPath = path != nullptr;
        m_savedPath = m_hadPath ? path : "";
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-opener-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
        {
            ADD_FAILURE() << "no folder for the stand-in opener";
            return;
        }
        m_folder = pattern;
        Put();
        setenv("PATH", m_folder.c_str(), 1);
    }
    ~StandInOpener()
    {
        if (m_hadPath)
            setenv("PATH", m_savedPath.c_str(), 1);
        else
            unsetenv("PATH");
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;

    // The opener's full path: the program the launcher starts.
    std::string Path() const { return (m_folder / "xdg-open").string(); }
    // PATH then holds no opener at all.
    void Remove() { std::filesystem::remove(m_folder / "xdg-open"); }
    // The opener is there again.
    void Put()
    {
        std::ofstream(m_folder / "xdg-open") << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(m_folder / "xdg-open", std::filesystem::perms::owner_all);
    }

private:
    std::filesystem::path m_folder;
    std::string m_savedPath;
    bool m_hadPath = false;
};

// Every start the launcher is asked for goes into `starts` (each the program and its arguments) and
// counts as started; nothing runs.
inline void RecordLaunches(std::vector<std::vector<std::string>>& starts)
{
    velk::ui::SetLaunchRecorder(
        [&starts](const std::vector<std::string>& argv)
        {
            starts.push_back(argv);
            return true;
        });
}

} // namespace velk_test
