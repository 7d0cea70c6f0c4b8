// A helper program run as a child: started from an argument vector (never through a shell), its
// standard input on one pipe and its standard output and error together on another. The child runs in
// a process group of its own, which is ended whole, and it is killed when the thread that started it
// ends (PR_SET_PDEATHSIG), so no child outlives the program. Time limits run on the clock in force.
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_handles.h"

#include <string>
#include <sys/types.h>
#include <vector>

// The running program's path (from /proc/self/exe), so that a helper program is found beside it.
// Answers the length copied, without the terminator; the size itself when the path was cut short
// (the buffer then holds as much as fits, terminated). Only the null module is known.
VELK_GENERAL_API DWORD GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size);

namespace velk
{

class VELK_GENERAL_API CChildProcess
{
public:
    // What Read answers besides a count of bytes.
    static constexpr int kEnded = 0;     // the child has ended and everything it wrote has been read
    static constexpr int kTimedOut = -1; // nothing came within the limit
    static constexpr int kFailed = -2;   // no child, or the pipe failed

    CChildProcess() = default;
    // Ends the child and its group if it still runs.
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    // argv[0] is the program: a path, or a name looked up in PATH. False (with the reason in `error`)
    // when it cannot be started, also when the program does not exist or cannot be run.
    bool Start(const std::vector<std::string>& argv, std::string* error = nullptr);

    // Bytes read (at most `size`), kEnded, kTimedOut or kFailed. The end is noticed by the child's exit,
    // not by the pipe, so it is seen while this side still holds the pipe's other end.
    int Read(void* buffer, std::size_t size, DWORD timeoutMs);
    // Writes what the child takes within the limit; answers the bytes written (-1 when the child's
    // input is closed or gone). A child that never reads cannot hold the caller past the limit.
    int Write(const void* data, std::size_t size, DWORD timeoutMs);
    // Puts bytes into the child's own output pipe, as if the child had written them, so that a Read
    // that waits elsewhere sees them (a cancel that wakes a waiting reader).
    bool InjectOutput(const void* data, std::size_t size);
    // The child sees the end of its input.
    void CloseInput();

    bool HasEnded();
    // True when the child ended within the limit.
    bool WaitForEnd(DWORD timeoutMs);
    // The exit code once the child has ended (128 + the signal when a signal ended it); -1 before.
    int ExitCode();
    // Asks the whole group to stop (SIGTERM), waits up to `graceMs` real milliseconds, then kills it
    // (SIGKILL), and collects the child.
    void Terminate(DWORD graceMs = 2000);

    pid_t ProcessId() const { return m_pid; }
    // For a pump that watches the child's output (RegisterWaitDescriptor); -1 without a child.
    int OutputDescriptor() const { return m_outRead; }

private:
    void Reap();
    void CloseAll();

    pid_t m_pid = -1;
    int m_pidFd = -1;
    int m_inWrite = -1;
    int m_outRead = -1;
    int m_outWrite = -1; // kept, for InjectOutput
    bool m_ended = false;
    bool m_reaped = false;
    int m_exitCode = -1;
};

} // namespace velk
