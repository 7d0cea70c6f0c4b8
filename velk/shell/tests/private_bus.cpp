/*
 * Runs dbus-daemon as a child whose standard output is a pipe, reads the address line from it, and
 * stops and reaps the child at exit.
 */
#include "private_bus.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace shell_test
{
namespace
{

pid_t g_daemon = -1;

void EndDaemon()
{
    if (g_daemon > 0)
    {
        kill(g_daemon, SIGTERM);
        waitpid(g_daemon, nullptr, 0);
        g_daemon = -1;
    }
}

std::string StartDaemon()
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0)
    {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execlp("dbus-daemon", "dbus-daemon", "--session", "--print-address", "--nofork", "--nopidfile",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // With this end left open, the read loop would get no end of file if the daemon exited without
    // printing.
    close(out[1]);
    g_daemon = child;
    std::atexit(EndDaemon);
    std::string address;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        address += c;
    close(out[0]);
    if (!address.empty())
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    return address;
}

} // namespace

const std::string& PrivateSessionBus()
{
    // Keeps even an empty result, so a failed start is not retried.
    static const std::string address = StartDaemon();
    return address;
}

} // namespace shell_test
