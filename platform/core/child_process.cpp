/*
 * Runs one helper program at a time as a child and talks to it over two pipes. Start makes the
 * pipes, forks and learns over a third pipe whether exec worked; only then do the members describe
 * a child. Read, Write and WaitForEnd share one pattern: try, look for the end through HasEnded,
 * then poll the pipe together with the process descriptor until the deadline. HasEnded only looks
 * at the exit and leaves the child uncollected; Terminate signals the group, collects the child
 * through Reap and closes the descriptors, after which the object can start another.
 */
#include "platform/core/child_process.h"

#include "platform/core/clock.h"
#include "platform/core/internal/descriptor_wait.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size)
{
    if (module != nullptr || !fileName || size == 0)
        return 0;
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink writes no terminator and cuts a long path without saying so, so a completely filled
    // buffer counts as failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return 0;
    const std::size_t copied = std::min<std::size_t>(static_cast<std::size_t>(length), size - 1);
    std::memcpy(fileName, path, copied);
    fileName[copied] = '\0';
    // With a path of 10 characters, a size of 11 copies 10 and answers 10; a size of 8 copies 7,
    // terminates them and answers 8, which tells the caller the path was cut.
    return copied < static_cast<std::size_t>(length) ? size : static_cast<DWORD>(copied);
}

namespace velk
{
namespace
{

// A write to a pipe (or socket) whose reader is gone must fail with EPIPE, not end the program.
void IgnoreBrokenPipes()
{
    // The signal's disposition belongs to the whole process, so it is set once, at the first
    // Start, and stays set after the child is gone.
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    // The reset to -1 lets CloseInput and CloseAll both run on the same member without closing a
    // number that has since been given to another file.
    fd = -1;
}

void SetNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

int ExitCodeOf(const siginfo_t& info)
{
    // A child that exits with 3 gives 3; one ended by SIGTERM (15) gives 143, as a shell reports
    // it.
    return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
}

// No value means no limit. The deadline is fixed once per call, so the retries in Read, Write and
// WaitForEnd share one limit and do not each start it anew.
std::optional<std::uint64_t> DeadlineFor(DWORD timeoutMs)
{
    if (timeoutMs == INFINITE)
        return std::nullopt;
    return DeadlineAfter(timeoutMs);
}

// Without a process descriptor (an old kernel) the end of the child is looked for this often.
constexpr std::uint64_t kEndPollMs = 20;

} // namespace

CChildProcess::~CChildProcess()
{
    // A shorter grace than Terminate's default, as the destructor holds up its caller for up to
    // this long.
    Terminate(500);
}

bool CChildProcess::Start(const std::vector<std::string>& argv, std::string* error)
{
    auto fail = [error](const std::string& text)
    {
        if (error)
            *error = text;
        return false;
    };
    if (m_pid > 0)
        return fail("a child is running already");
    if (argv.empty() || argv[0].empty())
        return fail("no program given");
    IgnoreBrokenPipes();

    // Everything the child needs is made before fork: after it, only calls that cannot lock.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execvp finds the end of the arguments by this null pointer. The pointers lead into argv's
    // own strings, which must stay unchanged until the fork.
    args.push_back(nullptr);

    // The status pipe carries the errno of a failed start. Its write end is close-on-exec, so a
    // successful exec closes it and the parent reads zero bytes.
    int in[2], out[2], status[2];
    if (pipe2(in, O_CLOEXEC) != 0)
        return fail(std::string("pipe: ") + std::strerror(errno));
    if (pipe2(out, O_CLOEXEC) != 0)
    {
        const int e = errno;
        close(in[0]), close(in[1]);
        return fail(std::string("pipe: ") + std::strerror(e));
    }
    if (pipe2(status, O_CLOEXEC) != 0)
    {
        const int e = errno;
        close(in[0]), close(in[1]), close(out[0]), close(out[1]);
        return fail(std::string("pipe: ") + std::strerror(e));
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0)
    {
        const int e = errno;
        for (int fd : {in[0], in[1], out[0], out[1], status[0], status[1]})
            close(fd);
        return fail(std::string("fork: ") + std::strerror(e));
    }
    if (pid == 0)
    {
        // A group of its own, numbered like the child, is what lets Terminate reach the child's
        // own children by one number.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended between fork and prctl, in which case no death signal would
        // come any more; a changed parent number shows it.
        if (getppid() != parent)
            _exit(127);
        sigset_t none;
        sigemptyset(&none);
        // A blocked signal stays blocked across exec. Without the empty mask a program started
        // from a thread that blocks SIGTERM would not react to Terminate's request.
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // An ignored signal stays ignored across exec as well, so what IgnoreBrokenPipes set is
        // taken back for the child.
        signal(SIGPIPE, SIG_DFL);
        if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || dup2(out[1], 2) < 0)
        {
            const int e = errno;
            [[maybe_unused]] ssize_t w = write(status[1], &e, sizeof e);
            _exit(127);
        }
        // Descriptors the program opened without close-on-exec stay out of the child too.
        syscall(SYS_close_range, 3u, ~0u, 4u /* CLOSE_RANGE_CLOEXEC */);
        execvp(args[0], args.data());
        // execvp comes back only when it failed. _exit leaves without running the exit handlers
        // and stream flushes copied from the parent.
        const int e = errno;
        [[maybe_unused]] ssize_t w = write(status[1], &e, sizeof e);
        _exit(127);
    }
    // Also here, so that a group kill right after Start reaches the child whichever runs first.
    setpgid(pid, pid);
    close(in[0]);
    // This copy has to be closed before the read below: while the parent holds a write end, the
    // read would never see the end of the pipe after a successful exec.
    close(status[1]);
    int childError = 0;
    ssize_t got;
    do
        got = read(status[0], &childError, sizeof childError);
    while (got < 0 && errno == EINTR);
    close(status[0]);
    if (got > 0)
    {
        close(in[1]), close(out[0]), close(out[1]);
        int ignored;
        // The child is already on its way out through _exit, so this wait is short; it keeps a
        // failed start from leaving a zombie.
        while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR)
        {
        }
        return fail(argv[0] + ": " + std::strerror(childError));
    }
    m_pid = pid;
    // On a kernel without this call the result is -1, and the waits fall back to looking every
    // kEndPollMs.
    m_pidFd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    m_inWrite = in[1];
    m_outRead = out[0];
    m_outWrite = out[1];
    // Only the parent's ends become non-blocking. The child's ends are the other sides of the
    // pipes, with flags of their own, so the child still reads and writes as an ordinary program
    // expects.
    SetNonBlocking(m_inWrite);
    SetNonBlocking(m_outRead);
    m_ended = false;
    m_reaped = false;
    m_exitCode = -1;
    return true;
}

bool CChildProcess::HasEnded()
{
    // Without a process number the answer is true only if an earlier child was collected; a child
    // already seen to end is not asked about again.
    if (m_pid <= 0 || m_ended)
        return m_pid > 0 || m_reaped;
    siginfo_t info{};
    // WNOWAIT leaves the child as a zombie, so its number cannot pass to another process before
    // Terminate signals the group. With WNOHANG, waitid also succeeds when nothing has ended, and
    // a zero si_pid tells that case apart.
    if (waitid(P_PID, static_cast<id_t>(m_pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
    {
        m_ended = true;
        m_exitCode = ExitCodeOf(info);
    }
    return m_ended;
}

int CChildProcess::Read(void* buffer, std::size_t size, DWORD timeoutMs)
{
    if (m_outRead < 0 || !buffer)
        return kFailed;
    const std::optional<std::uint64_t> deadline = DeadlineFor(timeoutMs);
    for (;;)
    {
        // The end is looked at before the read, so bytes written just before it are not lost.
        const bool ended = HasEnded();
        const ssize_t got = read(m_outRead, buffer, size);
        if (got > 0)
            return static_cast<int>(got);
        if (got == 0)
            return kEnded;
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return kFailed;
        // The pipe was empty after the child had been seen to end, so nothing it wrote is left.
        if (ended)
            return kEnded;
        std::vector<pollfd> fds{pollfd{m_outRead, POLLIN, 0}};
        if (m_pidFd >= 0)
            fds.push_back(pollfd{m_pidFd, POLLIN, 0});
        std::optional<std::uint64_t> until = deadline;
        if (m_pidFd < 0)
            until = std::min(deadline.value_or(UINT64_MAX), DeadlineAfter(kEndPollMs));
        // Only the caller's own deadline is a timeout. Without a process descriptor, a limit of 50
        // ms is waited in steps to about 20, 40 and 50 ms, and only the last step equals the
        // deadline.
        if (PollUntil(fds, until) == 0 && until == deadline)
            return kTimedOut;
    }
}

int CChildProcess::Write(const void* data, std::size_t size, DWORD timeoutMs)
{
    if (m_inWrite < 0 || (!data && size > 0))
        return -1;
    const auto* bytes = static_cast<const char*>(data);
    const std::optional<std::uint64_t> deadline = DeadlineFor(timeoutMs);
    std::size_t written = 0;
    while (written < size)
    {
        const ssize_t n = write(m_inWrite, bytes + written, size - written);
        if (n > 0)
        {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // Bytes taken before the failure are still reported; -1 means that none were.
        if (n < 0 && errno != EAGAIN)
            return written > 0 ? static_cast<int>(written) : -1;
        // The pipe can be full with its reader already gone, for instance when a process the child
        // started still holds the read end; the child's exit ends the wait then.
        if (HasEnded())
            break;
        std::vector<pollfd> fds{pollfd{m_inWrite, POLLOUT, 0}};
        if (m_pidFd >= 0)
            fds.push_back(pollfd{m_pidFd, POLLIN, 0});
        std::optional<std::uint64_t> until = deadline;
        if (m_pidFd < 0)
            until = std::min(deadline.value_or(UINT64_MAX), DeadlineAfter(kEndPollMs));
        if (PollUntil(fds, until) == 0 && until == deadline)
            break;
    }
    return static_cast<int>(written);
}

bool CChildProcess::InjectOutput(const void* data, std::size_t size)
{
    if (m_outWrite < 0 || !data || size > PIPE_BUF)
        return false;
    // The pipe's write side is the child's output too and must stay blocking for it: write only when
    // there is room, which a write of at most PIPE_BUF bytes then gets whole.
    pollfd fd{m_outWrite, POLLOUT, 0};
    if (poll(&fd, 1, 0) != 1 || !(fd.revents & POLLOUT))
        return false;
    return write(m_outWrite, data, size) == static_cast<ssize_t>(size);
}

void CChildProcess::CloseInput()
{
    // The child's inherited copy of this write end went at exec, so closing the parent's gives the
    // child its end of input. A later Write answers -1.
    CloseFd(m_inWrite);
}

bool CChildProcess::WaitForEnd(DWORD timeoutMs)
{
    if (m_pid <= 0)
        return m_reaped;
    const std::optional<std::uint64_t> deadline = DeadlineFor(timeoutMs);
    while (!HasEnded())
    {
        std::vector<pollfd> fds;
        if (m_pidFd >= 0)
            fds.push_back(pollfd{m_pidFd, POLLIN, 0});
        std::optional<std::uint64_t> until = deadline;
        if (m_pidFd < 0)
            until = std::min(deadline.value_or(UINT64_MAX), DeadlineAfter(kEndPollMs));
        // One more look, as the child may have ended just as the limit ran out.
        if (PollUntil(fds, until) == 0 && until == deadline)
            return HasEnded();
    }
    return true;
}

int CChildProcess::ExitCode()
{
    HasEnded();
    return m_ended || m_reaped ? m_exitCode : -1;
}

void CChildProcess::Terminate(DWORD graceMs)
{
    // After CloseAll the number is -1, so a repeated call, or the destructor after an explicit
    // Terminate, stops here; negated below, it would address process 1.
    if (m_pid <= 0)
        return;
    if (!HasEnded())
    {
        // A negative number addresses the whole process group.
        kill(-m_pid, SIGTERM);
        // Real time: a child given time to stop needs it whatever clock the program reads.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
        while (!HasEnded() && std::chrono::steady_clock::now() < end)
        {
            // Steps of at most 10 ms; the process descriptor becomes readable at the exit and cuts
            // the step short.
            pollfd fd{m_pidFd, POLLIN, 0};
            if (m_pidFd < 0 || poll(&fd, 1, 10) < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Whatever else runs in the group (its own children) goes with it. The unreaped child keeps the
    // group's number from being used again until here.
    kill(-m_pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so the blocking wait in Reap comes to an end. It must
    // follow the kill, as collecting the child frees its number.
    Reap();
    CloseAll();
}

void CChildProcess::Reap()
{
    if (m_reaped || m_pid <= 0)
        return;
    int status = 0;
    pid_t done;
    do
        done = waitpid(m_pid, &status, 0);
    while (done < 0 && errno == EINTR);
    // An exit code that HasEnded has already recorded is kept.
    if (done == m_pid && !m_ended)
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    m_ended = true;
    m_reaped = true;
}

void CChildProcess::CloseAll()
{
    CloseFd(m_pidFd);
    CloseFd(m_inWrite);
    CloseFd(m_outRead);
    CloseFd(m_outWrite);
    // m_reaped and m_exitCode stay, so HasEnded and ExitCode still answer for the collected child
    // until the next Start.
    m_pid = -1;
}

} // namespace velk
