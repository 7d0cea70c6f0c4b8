// A bare Qt program, the measure of the terminal's whole process: one main window shown, and at the
// first idle of its message loop (with "--after-first-paint": the first idle after the window's first
// paint) one "READY=1" datagram to the socket $NOTIFY_SOCKET names, as the terminal tells the end of
// its start; then it ends.
#include "bare_window.h"

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const bool afterPaint = argc > 1 && std::strcmp(argv[1], "--after-first-paint") == 0;
    return velk_bench::RunBareWindow(
        argc, argv,
        []
        {
            sockaddr_un to{};
            to.sun_family = AF_UNIX;
            if (const char* path = std::getenv("NOTIFY_SOCKET"))
                std::strncpy(to.sun_path, path, sizeof to.sun_path - 1);
            const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            ::sendto(fd, "READY=1", 7, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
            ::close(fd);
        },
        afterPaint ? velk_bench::BareIdle::kAfterFirstPaint : velk_bench::BareIdle::kFirst);
}
