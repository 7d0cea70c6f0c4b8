// A serial line on a tty (a real port, or one end of a pty in tests): raw, 8 data bits, no parity,
// one stop bit, no flow control, at a set rate. Reads and writes never block; the pump watches the
// line's descriptor, runs the data handler when bytes wait and drains queued output as the line takes
// it. A line that hangs up or fails is reported once, as a close with its errno (0 for a hang-up).
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_types.h"

#include <functional>
#include <string>

namespace velk
{

class VELK_GENERAL_API CSerialLine
{
public:
    // Called on the thread that opened the line, inside its pump.
    using DataHandler = std::function<void()>;
    using CloseHandler = std::function<void(int error)>;

    CSerialLine() = default;
    ~CSerialLine();
    CSerialLine(const CSerialLine&) = delete;
    CSerialLine& operator=(const CSerialLine&) = delete;

    // False for a path that is no tty, a rate the table does not hold, or a port that cannot be opened.
    bool Open(const std::string& path, DWORD baudRate);
    bool SetRate(DWORD baudRate);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }

    // Bytes read, 0 when none wait, -1 once the line is closed.
    int Read(void* buffer, std::size_t size);
    // Queues all bytes and sends what the line takes now; the rest goes out from the pump. -1 when
    // the line is closed.
    int Write(const void* data, std::size_t size);
    std::size_t PendingOutput() const { return m_output.size(); }

    void SetHandlers(DataHandler onData, CloseHandler onClose);

    int Descriptor() const { return m_fd; }

private:
    void Rearm();
    void Ready(short revents);
    void Flush();
    void ReportClose(int error);

    int m_fd = -1;
    std::string m_output;
    DataHandler m_onData;
    CloseHandler m_onClose;
    bool m_closed = false;
    int m_registered = -1;
};

// The termios speed for a rate in bits per second; false for a rate not in the table.
VELK_GENERAL_API bool SerialSpeedFromRate(DWORD baudRate, unsigned* speed);

} // namespace velk
