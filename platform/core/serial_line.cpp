/*
 * Drives one tty through a non-blocking descriptor and the wait-descriptor registry. Open sets the
 * line raw and Rearm registers it; from then on the registered callback leads to Ready, which
 * flushes queued output, runs the data handler and detects hang-ups. Errors found while reading,
 * writing or polling meet in ReportClose, which marks the line closed but leaves the descriptor
 * open until Close. m_registered holds the event mask last registered, -1 for none, or -2 to force
 * a new registration.
 */
#include "platform/core/serial_line.h"

#include "platform/core/messages.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace velk
{
namespace
{

struct RateRow
{
    DWORD rate;
    // The termios constant, which need not equal the rate as a number; hence the table.
    speed_t speed;
};

constexpr RateRow kRates[] = {
    {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},   {4800, B4800},
    {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600}, {115200, B115200},
    {230400, B230400}, {460800, B460800}, {921600, B921600},
};

} // namespace

bool SerialSpeedFromRate(DWORD baudRate, unsigned* speed)
{
    for (const RateRow& row : kRates)
    {
        if (row.rate == baudRate)
        {
            if (speed)
                *speed = row.speed;
            return true;
        }
    }
    return false;
}

CSerialLine::~CSerialLine()
{
    Close();
}

bool CSerialLine::Open(const std::string& path, DWORD baudRate)
{
    // A line that reported a close still holds its descriptor, so Close must come before it can be
    // opened again.
    if (m_fd >= 0 || !SerialSpeedFromRate(baudRate, nullptr))
        return false;
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!isatty(fd))
    {
        close(fd);
        return false;
    }
    m_fd = fd;
    m_closed = false;
    m_output.clear();
    // SetRate works on m_fd, so the member is set first and taken back on failure.
    if (!SetRate(baudRate))
    {
        close(fd);
        m_fd = -1;
        return false;
    }
    Rearm();
    return true;
}

bool CSerialLine::SetRate(DWORD baudRate)
{
    unsigned speed = 0;
    if (m_fd < 0 || !SerialSpeedFromRate(baudRate, &speed))
        return false;
    termios tio{};
    if (tcgetattr(m_fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    // With a minimum of one byte, an idle line gives EAGAIN; a minimum of 0 could make read return
    // 0, which Read takes for a hang-up.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, static_cast<speed_t>(speed));
    cfsetospeed(&tio, static_cast<speed_t>(speed));
    return tcsetattr(m_fd, TCSANOW, &tio) == 0;
}

void CSerialLine::Close()
{
    if (m_fd < 0)
        return;
    // Unregistered before close, since the system may give the same descriptor number to another
    // file at once.
    if (m_registered >= 0)
        UnregisterWaitDescriptor(m_fd);
    m_registered = -1;
    close(m_fd);
    m_fd = -1;
    m_output.clear();
}

int CSerialLine::Read(void* buffer, std::size_t size)
{
    if (m_fd < 0 || m_closed || (!buffer && size > 0))
        return -1;
    for (;;)
    {
        const ssize_t got = read(m_fd, buffer, size);
        if (got > 0)
            return static_cast<int>(got);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return 0;
        // 0 is the end of a hung-up line; EIO is a pty whose other end has gone.
        ReportClose(got == 0 || errno == EIO ? 0 : errno);
        return -1;
    }
}

int CSerialLine::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_closed || (!data && size > 0))
        return -1;
    m_output.append(static_cast<const char*>(data), size);
    Flush();
    // Counts bytes queued, not sent: if the line takes 4 of 10, this returns 10 and 6 stay in
    // m_output. A failure in Flush runs the close handler before this returns -1.
    return m_closed ? -1 : static_cast<int>(size);
}

void CSerialLine::SetHandlers(DataHandler onData, CloseHandler onClose)
{
    m_onData = std::move(onData);
    m_onClose = std::move(onClose);
    m_registered = -2; // the callbacks changed: register again
    Rearm();
}

void CSerialLine::Flush()
{
    while (!m_output.empty() && !m_closed)
    {
        const ssize_t n = write(m_fd, m_output.data(), m_output.size());
        if (n > 0)
        {
            m_output.erase(0, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            break;
        ReportClose(n < 0 && errno != EIO ? errno : 0);
        return;
    }
    Rearm();
}

void CSerialLine::Rearm()
{
    if (m_fd < 0)
        return;
    if (m_closed)
    {
        if (m_registered >= 0)
            UnregisterWaitDescriptor(m_fd);
        m_registered = -1;
        return;
    }
    // Registered also with no events wanted, so that a hang-up is heard.
    const int events = (m_onData ? POLLIN : 0) | (m_output.empty() ? 0 : POLLOUT);
    // An empty mask is 0, not -1, so a line with no handler and no output is still registered.
    // Once output drains, POLLIN|POLLOUT becomes POLLIN and the line is registered anew, which
    // stops wake-ups for mere writability.
    if (events == m_registered)
        return;
    RegisterWaitDescriptor(m_fd, static_cast<short>(events),
                           [this](int, short revents)
                           {
                               // The waiter has dropped a descriptor that hung up or failed.
                               if (revents & (POLLHUP | POLLERR | POLLNVAL))
                                   m_registered = -1;
                               Ready(revents);
                           });
    m_registered = events;
}

void CSerialLine::Ready(short revents)
{
    if (m_fd < 0 || m_closed)
        return;
    if ((revents & POLLOUT) && !m_output.empty())
        Flush();
    if ((revents & POLLIN) && m_onData && !m_closed)
    {
        // The handler reads; bytes it leaves make the pump call it again.
        m_onData();
        // The handler may have called Close.
        if (m_fd < 0)
            return;
    }
    if ((revents & (POLLHUP | POLLERR | POLLNVAL)) && !m_closed)
    {
        // Bytes still waiting are read before the close is told.
        int waiting = 0;
        // Without a data handler nobody would be told to read the bytes, so the close is reported
        // at once.
        if (m_onData && ioctl(m_fd, FIONREAD, &waiting) == 0 && waiting > 0)
        {
            // The callback set m_registered to -1, so this registers again and the hang-up returns
            // after the handler has had another turn.
            Rearm();
            return;
        }
        ReportClose(revents & POLLERR ? EIO : 0);
    }
}

void CSerialLine::ReportClose(int error)
{
    if (m_closed)
        return;
    // Set before Rearm, which then unregisters, and before the handler, so that a nested call
    // cannot report twice.
    m_closed = true;
    Rearm();
    if (m_onClose)
        m_onClose(error);
}

} // namespace velk
