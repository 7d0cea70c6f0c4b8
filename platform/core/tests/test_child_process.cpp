/*
 * Runs real programs through velk::CChildProcess and checks what comes back from them, how their
 * end is reported and what they inherit. A typical test starts a child, exchanges bytes with Read
 * and Write, and then asks for the exit code; ReadAll drains a child to its end, and Running looks
 * up in /proc a process that may belong to another parent. Bounds measured on Steady catch hangs
 * in real time. One test starts this same test program as a child, so that there is a parent that
 * can be killed. The last test compares GetModuleFileName with /proc/self/exe.
 */
#include "platform/core/child_process.h"

#include "platform/core/async_socket.h"
#include "platform/core/clock.h"
#include "platform/core/serial_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace
{

using Steady = std::chrono::steady_clock;

// Everything the child writes until it ends (or the limit of reads runs out).
std::string ReadAll(velk::CChildProcess& child, int* last)
{
    // The last result of Read, zero or negative, goes out through last, so the caller can tell a
    // child that ended from a timeout or a failure.
    std::string all;
    char buffer[65536];
    for (;;)
    {
        // The ten seconds hold for each read, not for the whole, so a child that keeps writing may
        // take longer.
        const int got = child.Read(buffer, sizeof buffer, 10000);
        if (got <= 0)
        {
            *last = got;
            return all;
        }
        // The buffer has no terminator and may hold null bytes, so the length has to come from
        // got.
        all.append(buffer, static_cast<std::size_t>(got));
    }
}

bool Running(pid_t pid)
{
    // For a process that is gone and reaped this file does not exist, and the failed read below
    // answers false.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return false;
    // A zombie no longer runs: its state letter follows the name in parentheses.
    const auto close = text.rfind(')');
    // In "12 (yes) R 1" the last parenthesis is at 7 and the state letter at 9. The search runs
    // from the end because a program's name may itself contain parentheses.
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

TEST(ChildProcess, AnEchoingChildAnswersAndEndsWithItsInput)
{
    velk::CChildProcess child;
    ASSERT_TRUE(child.Start({"cat"}));
    EXPECT_EQ(child.Write("hello\n", 6, 1000), 6);
    char buffer[64];
    const int got = child.Read(buffer, sizeof buffer, 10000);
    ASSERT_EQ(got, 6);
    EXPECT_EQ(std::string(buffer, 6), "hello\n");
    // -1 means that the child still runs, since 0 would read as a successful exit.
    EXPECT_EQ(child.ExitCode(), -1);
    // cat ends at the end of its input; with the input left open the drain below would stop at its
    // time limit instead.
    child.CloseInput();
    // ReadAll stores only zero or negative values, so a 1 left here would show that nothing was
    // stored.
    int last = 1;
    EXPECT_EQ(ReadAll(child, &last), "");
    EXPECT_EQ(last, velk::CChildProcess::kEnded);
    EXPECT_TRUE(child.HasEnded());
    EXPECT_EQ(child.ExitCode(), 0);
}

TEST(ChildProcess, ArgumentsReachTheProgramAsGivenAndStandardErrorJoinsTheOutput)
{
    // After the script, sh takes the next argument as $0 and the one after it as $1, which is the
    // text with the awkward characters.
    velk::CChildProcess child;
    // No shell stands between: the text with blanks, quotes and $ is one argument.
    ASSERT_TRUE(
        child.Start({"sh", "-c", "printf '%s|' \"$1\"; echo err >&2; exit 3", "sh", "a b;$HOME 'q'"}));
    int last = 1;
    EXPECT_EQ(ReadAll(child, &last), "a b;$HOME 'q'|err\n");
    EXPECT_EQ(last, velk::CChildProcess::kEnded);
    EXPECT_EQ(child.ExitCode(), 3);

    // A program that cannot be run makes Start itself fail, and a later Read answers kFailed
    // instead of waiting or reporting an end.
    velk::CChildProcess missing;
    std::string error;
    EXPECT_FALSE(missing.Start({"/no/such/program"}, &error));
    EXPECT_NE(error.find("/no/such/program"), std::string::npos) << error;
    char byte;
    EXPECT_EQ(missing.Read(&byte, 1, 0), velk::CChildProcess::kFailed);
}

TEST(ChildProcess, AChildThatDiesAtOnceIsNoticedThoughThisSideHoldsItsOutputPipe)
{
    velk::CChildProcess child;
    ASSERT_TRUE(child.Start({"sh", "-c", "kill -9 $$"}));
    char byte;
    const auto start = Steady::now();
    // An end of file cannot be relied on while this side holds the pipe open too. The limit is 20
    // s and the bound below 5 s, so a read that merely timed out would fail both checks.
    EXPECT_EQ(child.Read(&byte, 1, 20000), velk::CChildProcess::kEnded);
    EXPECT_LT(Steady::now() - start, std::chrono::seconds(5));
    // A death by signal is reported as a shell does it: 128 plus the signal number, here 128 + 9 =
    // 137.
    EXPECT_EQ(child.ExitCode(), 128 + SIGKILL);
    EXPECT_EQ(child.Write("x", 1, 1000), -1) << "no reader left: an error, and no SIGPIPE";
}

TEST(ChildProcess, AChildThatNeverReadsOrNeverAnswersCostsOnlyTheTimeLimit)
{
    velk::CVirtualClock clock;
    clock.SetDescriptorGraceMs(50);
    // The limits of 60 s and 600 s below pass on the virtual clock. The child is declared after
    // this object, so it is destroyed while that clock is still installed.
    velk::CScopedClock scoped(clock);
    velk::CChildProcess child;
    ASSERT_TRUE(child.Start({"sleep", "30"}));
    // 1 MiB is far more than a pipe holds by default, so with a child that does not read the write
    // must stop part way and return a partial count.
    const std::string block(1 << 20, 'x');
    const auto start = Steady::now();
    const std::uint64_t before = clock.MonotonicMs();
    const int written = child.Write(block.data(), block.size(), 60000);
    EXPECT_GT(written, 0);
    EXPECT_LT(written, static_cast<int>(block.size()));
    char buffer[16];
    EXPECT_EQ(child.Read(buffer, sizeof buffer, 600000), velk::CChildProcess::kTimedOut);
    // Both waits use up their limits: 60000 + 600000 = 660000 ms.
    EXPECT_GE(clock.MonotonicMs() - before, 660000u);
    EXPECT_LT(Steady::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(child.HasEnded());
    // Taken before Terminate, because the check after it needs the id of a process that is already
    // gone.
    const pid_t pid = child.ProcessId();
    child.Terminate();
    EXPECT_EQ(child.ExitCode(), 128 + SIGTERM);
    EXPECT_FALSE(Running(pid));
}

TEST(ChildProcess, AFloodingChildIsReadWholeOrEndedWithItsGroup)
{
    velk::CChildProcess counted;
    // ReadAll takes at most 65536 bytes at a time, so this needs at least 306 reads and the end
    // must not cut off what is still in the pipe.
    ASSERT_TRUE(counted.Start({"head", "-c", "20000000", "/dev/zero"}));
    int last = 1;
    EXPECT_EQ(ReadAll(counted, &last).size(), 20000000u);
    EXPECT_EQ(last, velk::CChildProcess::kEnded);
    EXPECT_EQ(counted.ExitCode(), 0);

    // A flood from a grandchild ends with the group, not only with the child.
    velk::CChildProcess flood;
    // yes runs in the background with the same output, $! is its id, and wait keeps the shell
    // alive beside it.
    ASSERT_TRUE(flood.Start({"sh", "-c", "yes & echo \"pid $!\"; wait"}));
    std::string text;
    char buffer[65536];
    pid_t grandchild = 0;
    // The id arrives somewhere inside the flood, so the gathered text is searched after each read,
    // up to 4 MiB.
    while (grandchild == 0 && text.size() < (4u << 20))
    {
        const int got = flood.Read(buffer, sizeof buffer, 10000);
        ASSERT_GT(got, 0);
        text.append(buffer, static_cast<std::size_t>(got));
        // The newline must have arrived too: a read that ends inside "pid 1234" could otherwise
        // give 12.
        const auto at = text.find("pid ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            grandchild = std::atoi(text.c_str() + at + 4);
    }
    ASSERT_GT(grandchild, 0);
    flood.Terminate(1000);
    EXPECT_TRUE(flood.HasEnded());
    // The grandchild is not this process's own child and cannot be waited for here, so its state
    // is polled until it is gone or a zombie.
    const auto end = Steady::now() + std::chrono::seconds(5);
    while (Running(grandchild) && Steady::now() < end)
        usleep(10000);
    EXPECT_FALSE(Running(grandchild));
}

TEST(ChildProcess, InjectedOutputWakesTheReader)
{
    velk::CChildProcess child;
    ASSERT_TRUE(child.Start({"sleep", "30"}));
    // sleep writes nothing, so the seven bytes read below can only be these.
    ASSERT_TRUE(child.InjectOutput("cancel\n", 7));
    char buffer[16];
    ASSERT_EQ(child.Read(buffer, sizeof buffer, 10000), 7);
    EXPECT_EQ(std::string(buffer, 7), "cancel\n");
}

// Run as its own process by the test below: starts a long child, tells its id, and waits to be killed.
TEST(ChildProcessPeer, DISABLED_HoldsALongChild)
{
    // Without the variable a run that includes disabled tests would sit here for a minute.
    if (!std::getenv("VELK_TEST_CHILD_HOLDER"))
        GTEST_SKIP();
    velk::CChildProcess child;
    // 300 s is longer than the holder's own 60 s, so an early end of this child is not its own
    // doing.
    ASSERT_TRUE(child.Start({"sleep", "300"}));
    std::printf("child %d\n", static_cast<int>(child.ProcessId()));
    // Output to a pipe is buffered in blocks; unflushed, the line would stay in this process
    // during the sleep and the reader would not get the id.
    std::fflush(stdout);
    sleep(60);
}

TEST(ChildProcess, NoChildOutlivesTheProgramThatStartedIt)
{
    char self[4096];
    ASSERT_GT(GetModuleFileName(nullptr, self, sizeof self), 0u);
    // The child inherits the environment at its start, so the variable is set before it. It is
    // removed before the result is checked, so a failed start does not leave it to later tests.
    setenv("VELK_TEST_CHILD_HOLDER", "1", 1);
    velk::CChildProcess holder;
    const bool started = holder.Start({self, "--gtest_also_run_disabled_tests",
                                       "--gtest_filter=ChildProcessPeer.DISABLED_HoldsALongChild"});
    unsetenv("VELK_TEST_CHILD_HOLDER");
    ASSERT_TRUE(started);
    std::string text;
    char buffer[4096];
    pid_t grandchild = 0;
    while (grandchild == 0)
    {
        const int got = holder.Read(buffer, sizeof buffer, 10000);
        ASSERT_GT(got, 0) << text;
        text.append(buffer, static_cast<std::size_t>(got));
        const auto at = text.find("child ");
        if (at != std::string::npos && text.find('\n', at) != std::string::npos)
            grandchild = std::atoi(text.c_str() + at + 6);
    }
    // Without this check the last one would also pass for a child that had not run at all.
    ASSERT_TRUE(Running(grandchild));
    // The holder dies without any chance to clean up; its child is in a group of its own.
    kill(holder.ProcessId(), SIGKILL);
    ASSERT_TRUE(holder.WaitForEnd(10000));
    const auto end = Steady::now() + std::chrono::seconds(5);
    while (Running(grandchild) && Steady::now() < end)
        usleep(10000);
    EXPECT_FALSE(Running(grandchild));
}

TEST(ChildProcess, NoDescriptorOfTheProgramIsHandedToAChild)
{
    // The flag makes the kernel close the descriptor when a new program is executed, so the
    // program does not inherit it.
    auto closesOnExec = [](int fd) { return fd >= 0 && (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; };
    CAsyncSocket listener;
    ASSERT_TRUE(listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
    EXPECT_TRUE(closesOnExec(listener.m_hSocket));
    int master = -1, slave = -1;
    char name[256];
    // A pseudo terminal stands in for a serial port: its slave side has a path that a serial line
    // can open.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    velk::CSerialLine line;
    ASSERT_TRUE(line.Open(name, 9600));
    EXPECT_TRUE(closesOnExec(line.Descriptor()));
    velk::CChildProcess child;
    ASSERT_TRUE(child.Start({"cat"}));
    EXPECT_TRUE(closesOnExec(child.OutputDescriptor()));

    // A child sees its three standard descriptors and nothing else of ours.
    velk::CChildProcess lister;
    ASSERT_TRUE(lister.Start({"sh", "-c", "ls /proc/$$/fd"}));
    int last = 1;
    EXPECT_EQ(ReadAll(lister, &last), "0\n1\n2\n");
    close(master);
    close(slave);
}

TEST(ModuleFileName, IsTheRunningProgramAndIsCutToTheBuffer)
{
    char path[4096];
    const DWORD length = GetModuleFileName(nullptr, path, sizeof path);
    ASSERT_GT(length, 0u);
    char expected[4096];
    // readlink adds no terminator, so the expected text is built from the length it returns.
    const ssize_t real = readlink("/proc/self/exe", expected, sizeof expected);
    ASSERT_EQ(static_cast<ssize_t>(length), real);
    EXPECT_EQ(std::string(path), std::string(expected, static_cast<std::size_t>(real)));
    char small[5];
    // With room for five, four characters and the terminator are kept. The result equals the
    // buffer's size, which tells the caller that the path was cut.
    EXPECT_EQ(GetModuleFileName(nullptr, small, sizeof small), 5u);
    EXPECT_EQ(std::string(small), std::string(expected, 4));
}

} // namespace
