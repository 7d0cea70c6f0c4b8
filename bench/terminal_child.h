// What the benchmarks of the terminal's own process share: the benchmark program started again in a
// child role, a new process as a user starts the terminal, which reports one number through a pipe at
// the first idle of its message loop; the terminal's application object and a bare Qt program (one
// QMainWindow shown) as those children; and a folder of the run's own for the settings, the data
// files and the automation endpoint.
#pragma once

#include "bare_window/bare_window.h"
#include "bench_ratios.h"

#include "platform/ui/ui_app.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/program/quick_start.h"
#include "velk/program/velk_main.h"

#include <QApplication>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velk_bench
{

// What a child answers at an idle of its message loop: the number to report, or -1 to wait for the
// next idle after the messages that came meanwhile.
using AtIdle = std::int64_t (*)();

// The system's monotonic clock in nanoseconds, the same in every process.
inline std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void Report(int fd, std::int64_t value)
{
    if (::write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value))
        std::_Exit(3);
}

// The program's application object whose message loop ends when `atIdle` has a number to report.
class CIdleReporter : public CVelkApp
{
public:
    CIdleReporter(int fd, AtIdle atIdle) : m_fd(fd), m_atIdle(atIdle) {}
    BOOL OnIdle(LONG count) override
    {
        const BOOL more = CVelkApp::OnIdle(count);
        if (count == 0 && !m_reported)
        {
            const std::int64_t value = m_atIdle();
            if (value >= 0)
            {
                Report(m_fd, value);
                m_reported = true;
                ::PostQuitMessage(0);
            }
        }
        return more;
    }

private:
    int m_fd;
    AtIdle m_atIdle;
    bool m_reported = false;
};

// The terminal as main starts it.
inline int VelkChild(int argc, char** argv, int fd, AtIdle atIdle)
{
    velk::program::BeginQuickStart();
    QApplication qt(argc, argv);
    velk::program::BeginImageFormats();
    velk::ui::InstallUi();
    velk::resources::RegisterVelkResources();
    int code = 1;
    {
        CIdleReporter app(fd, atIdle);
        static const char* args[] = {"velk"};
        app.SetArguments(1, args);
        if (app.InitInstance())
            code = app.Run();
        if (CMainFrame* frame = CMainFrame::Get())
            frame->DestroyWindow();
    }
    velk::program::EndQuickStart();
    velk::ui::RemoveUi();
    return code;
}

// A bare Qt program: one main window shown, `atIdle`'s number reported at its first idle.
inline int BareChild(int argc, char** argv, int fd, AtIdle atIdle)
{
    return RunBareWindow(argc, argv, [fd, atIdle] { Report(fd, atIdle()); });
}

inline constexpr char kChildSwitch[] = "--velk-child=";

// This program's role when it was started as a child ("--velk-child=<role> <fd>"): true with the role
// and the pipe's end to report through.
inline bool ChildRole(int argc, char** argv, std::string& role, int& fd)
{
    if (argc != 3 || std::strncmp(argv[1], kChildSwitch, sizeof kChildSwitch - 1) != 0)
        return false;
    role = argv[1] + sizeof kChildSwitch - 1;
    fd = std::atoi(argv[2]);
    return true;
}

struct ChildAnswer
{
    std::int64_t started = 0; // Now() before the child was made
    std::int64_t value = 0;   // what it reported
};

// Starts this program in the role and waits for its end; false when the child failed.
inline bool StartChild(const char* role, ChildAnswer& answer)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return false;
    answer.started = Now();
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        const std::string roleArg = std::string(kChildSwitch) + role;
        ::execl("/proc/self/exe", "velk-bench-child", roleArg.c_str(), fd.c_str(),
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    const bool read = child > 0 && ::read(pipeFds[0], &answer.value, sizeof answer.value) ==
                                       static_cast<ssize_t>(sizeof answer.value);
    ::close(pipeFds[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The run's own folder for the settings, the data files and the automation endpoint, which the
// children inherit; empty when it cannot be made. The caller removes it.
inline std::string MakeChildFolders(const char* name)
{
    std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    const std::filesystem::path folder = pattern;
    ::mkdir((folder / "runtime").c_str(), 0700);
    setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
    setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
    setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return folder.string();
}

// The main of such a benchmark program. As a child it runs its role, "velk" the terminal and any other
// the bare program, each reporting what its AtIdle answers; else it runs the benchmarks with the
// folders of the run's own (named after `name`) and prints the ratios.
inline int TerminalBenchMain(int argc, char** argv, const char* name, AtIdle velk, AtIdle bare,
                             std::initializer_list<Ratio> ratios)
{
    std::string role;
    int fd = -1;
    if (ChildRole(argc, argv, role, fd))
    {
        int childArgc = 1;
        return role == "velk" ? VelkChild(childArgc, argv, fd, velk) : BareChild(childArgc, argv, fd, bare);
    }
    const std::string folder = MakeChildFolders(name);
    if (folder.empty())
        return 1;
    const int code = RunWithRatios(argc, argv, ratios);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return code;
}

} // namespace velk_bench
