// Starting other programs from the window layer: a program detached from this one (it outlives the
// terminal), from an argument vector and never through a shell, and the desktop's opener for a
// document or folder. Tests put a recorder in place, which sees every start instead of it running.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velk::ui
{

// argv[0] is the program (a path, or a name looked up in PATH). False, with the reason in `error`,
// when it cannot be started. `workingFolder` empty: this program's.
bool StartDetached(const std::vector<std::string>& argv, std::string* error = nullptr,
                   const std::string& workingFolder = std::string(), long long* processId = nullptr);

// Why the desktop's opener did not open a file.
enum class OpenFailure
{
    kNone,
    kNoOpener,  // PATH holds no desktop opener
    kNotStarted // the opener was found but could not be started
};

// Opens the file or folder in the program the desktop associates with it: the desktop's opener
// (xdg-open) as PATH finds it, started detached with the path as its one argument. False, with the
// reason in `error` and `failure`, when there is no opener or it cannot be started.
bool OpenWithDesktop(const std::string& path, std::string* error = nullptr, OpenFailure* failure = nullptr);

// Sees the argument vector of every start (the opener's too) instead of it running; its answer is
// the start's. Null puts the real start back.
using LaunchRecorder = std::function<bool(const std::vector<std::string>& argv)>;
void SetLaunchRecorder(LaunchRecorder recorder);

} // namespace velk::ui
