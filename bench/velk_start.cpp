// The terminal's start, offscreen, as a user starts it: a new process, from its start to the first idle
// of the message loop of the program's application object (the error file and the log, the automation
// endpoint, the managers, the main window with its bars, the view bar and the splash), beside a bare Qt
// program's start to the first idle with one QMainWindow shown. Each is this program started again in
// a child role, which reports the moment of its first idle through a pipe; settings, data files and the
// endpoint live in a folder of the run's own.
// Goal: within 3 times the bare program, and under 500 ms.
#include "bench_ratios.h"

#include "platform/ui/ui_app.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/velk_main.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock; // the system's monotonic clock, the same in every process

const char kChildSwitch[] = "--velk-start-child=";

std::int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void Report(int fd, std::int64_t at)
{
    if (::write(fd, &at, sizeof at) != static_cast<ssize_t>(sizeof at))
        std::_Exit(3);
}

// The program's application object whose message loop ends at its first idle, reported then.
class CStartOnly : public CVelkApp
{
public:
    explicit CStartOnly(int fd) : m_fd(fd) {}
    BOOL OnIdle(LONG count) override
    {
        const BOOL more = CVelkApp::OnIdle(count);
        if (count == 0 && !m_reported)
        {
            Report(m_fd, Now());
            m_reported = true;
            ::PostQuitMessage(0);
        }
        return more;
    }

private:
    int m_fd;
    bool m_reported = false;
};

// The terminal as main starts it.
int VelkChild(int argc, char** argv, int fd)
{
    QApplication qt(argc, argv);
    velk::ui::InstallUi();
    velk::resources::RegisterVelkResources();
    int code = 1;
    {
        CStartOnly app(fd);
        static const char* args[] = {"velk"};
        app.SetArguments(1, args);
        if (app.InitInstance())
            code = app.Run();
        if (CMainFrame* frame = CMainFrame::Get())
            frame->DestroyWindow();
    }
    velk::ui::RemoveUi();
    return code;
}

// A bare Qt program: one main window shown, its first idle reported.
int BareChild(int argc, char** argv, int fd)
{
    QApplication qt(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.setWindowTitle("Velk");
    window.show();
    QTimer::singleShot(0,
                       [fd]
                       {
                           Report(fd, Now());
                           QCoreApplication::quit();
                       });
    return QApplication::exec();
}

// Starts this program in the role and answers the seconds from the start to the child's first idle;
// a negative number when the child failed.
double StartChild(const char* role)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const std::int64_t start = Now();
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        const std::string roleArg = std::string(kChildSwitch) + role;
        ::execl("/proc/self/exe", "bench_velk_start", roleArg.c_str(), fd.c_str(),
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(pipeFds[1]);
    std::int64_t idle = 0;
    const bool read =
        child > 0 && ::read(pipeFds[0], &idle, sizeof idle) == static_cast<ssize_t>(sizeof idle);
    ::close(pipeFds[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return static_cast<double>(idle - start) / 1e9;
}

void Measure(benchmark::State& state, const char* role)
{
    for (auto _ : state)
    {
        const double seconds = StartChild(role);
        if (seconds < 0)
        {
            state.SkipWithError("the child did not start");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BareQMainWindowProgram(benchmark::State& state)
{
    Measure(state, "bare");
}
BENCHMARK(BareQMainWindowProgram)->Unit(benchmark::kMillisecond)->UseManualTime();

void VelkStartToFirstIdle(benchmark::State& state)
{
    Measure(state, "velk");
}
BENCHMARK(VelkStartToFirstIdle)->Unit(benchmark::kMillisecond)->UseManualTime();

std::string MakeFolders()
{
    char name[] = "/tmp/velk-bench-start-XXXXXX";
    if (mkdtemp(name) == nullptr)
        return {};
    const std::filesystem::path folder = name;
    ::mkdir((folder / "runtime").c_str(), 0700);
    setenv("VELK_CONFIG_DIR", (folder / "user").c_str(), 1);
    setenv("VELK_MACHINE_CONFIG_DIR", (folder / "machine").c_str(), 1);
    setenv("VELK_DATA_DIR", (folder / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    return folder.string();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 3 && std::strncmp(argv[1], kChildSwitch, sizeof kChildSwitch - 1) == 0)
    {
        const std::string role = argv[1] + sizeof kChildSwitch - 1;
        const int fd = std::atoi(argv[2]);
        int childArgc = 1;
        return role == "velk" ? VelkChild(childArgc, argv, fd) : BareChild(childArgc, argv, fd);
    }
    const std::string folder = MakeFolders();
    if (folder.empty())
        return 1;
    const int code = velk_bench::RunWithRatios(
        argc, argv, {{"VelkStartToFirstIdle/manual_time", "BareQMainWindowProgram/manual_time", 2.5}});
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return code;
}
