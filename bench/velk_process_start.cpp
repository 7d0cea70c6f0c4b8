// The terminal's whole process as a user starts it: the program `velk` itself, its shared libraries
// loaded by the dynamic loader, offscreen, from its exec to the end of its start (the main window
// shown and its message loop idle), which it tells the notification socket of a service manager;
// beside the bare Qt program of bench/bare_window (one QMainWindow shown), which tells the same socket
// at its first idle. The terminal's first idle comes after the first paint of its main window (and
// with it the loading of the fonts); the bare window's, with nothing to paint yet, before it: the
// goal is against the bare program told at the idle after its window's first paint, the first idle
// is shown beside. The run has a home and a runtime folder of its own, in which the terminal makes
// its settings at its first start.
// Goal: within 2 times the bare program after its first paint.
#include "terminal_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace
{

int g_notify = -1; // the notification socket, bound in the run's folder

// Starts the program and waits for its word; the time from before its start, or -1 when it said
// nothing. The program is then stopped and waited for, so that it does not slow the next start.
double StartToReady(const char* program, const char* argument)
{
    char stale[64];
    while (::recv(g_notify, stale, sizeof stale, MSG_DONTWAIT) > 0)
    {
    }
    const std::int64_t started = velk_bench::Now();
    const pid_t child = ::fork();
    if (child == 0)
    {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(program, program, argument, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    if (child < 0)
        return -1;
    pollfd word{g_notify, POLLIN, 0};
    char text[64] = {};
    const bool ready = ::poll(&word, 1, 60000) == 1 && ::recv(g_notify, text, sizeof text - 1, 0) > 0 &&
                       std::strcmp(text, "READY=1") == 0;
    const std::int64_t done = velk_bench::Now();
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    return ready ? static_cast<double>(done - started) / 1e9 : -1;
}

void Measure(benchmark::State& state, const char* program, const char* argument = nullptr)
{
    for (auto _ : state)
    {
        const double seconds = StartToReady(program, argument);
        if (seconds < 0)
        {
            state.SkipWithError("the program did not tell the end of its start");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BareQtProcess(benchmark::State& state)
{
    Measure(state, VELK_BARE_WINDOW_PROGRAM);
}
BENCHMARK(BareQtProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

void BareQtProcessPainted(benchmark::State& state)
{
    Measure(state, VELK_BARE_WINDOW_PROGRAM, "--after-first-paint");
}
BENCHMARK(BareQtProcessPainted)->Unit(benchmark::kMillisecond)->UseManualTime();

void VelkProcessStart(benchmark::State& state)
{
    Measure(state, VELK_PROGRAM);
}
BENCHMARK(VelkProcessStart)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    char name[] = "/tmp/velk-bench-process-XXXXXX";
    if (mkdtemp(name) == nullptr)
        return 1;
    const std::filesystem::path folder = name;
    std::filesystem::create_directories(folder / "home");
    ::mkdir((folder / "runtime").c_str(), 0700);
    // A user's own folders, as the terminal finds them without the test overrides.
    for (const char* variable : {"VELK_CONFIG_DIR", "VELK_MACHINE_CONFIG_DIR", "VELK_DATA_DIR",
                                 "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        unsetenv(variable);
    setenv("HOME", (folder / "home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (folder / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string socketPath = (folder / "notify").string();
    setenv("NOTIFY_SOCKET", socketPath.c_str(), 1);
    g_notify = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    int code = 1;
    if (g_notify >= 0 && ::bind(g_notify, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        code = velk_bench::RunWithRatios(
            argc, argv,
            {{"VelkProcessStart/manual_time", "BareQtProcessPainted/manual_time", 2.0},
             {"VelkProcessStart/manual_time", "BareQtProcess/manual_time", 0}});
    ::close(g_notify);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return code;
}
