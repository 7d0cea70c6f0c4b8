#include "tools/station_sim/station_pty.h"

#include "outside/pls_ylda/internal/pls_ylda_frame.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace station_sim
{

namespace frame = velk::pls_ylda;

constexpr std::uint8_t kQuilLink = 1;

PtyStation::PtyStation(StationModel& model, const std::string& device) : m_model(model)
{
    if (device.empty())
    {
        char name[256];
        if (::openpty(&m_fd, &m_slave, name, nullptr, nullptr) != 0)
        {
            m_fd = -1;
            return;
        }
        m_path = name;
        termios mode{};
        ::tcgetattr(m_slave, &mode);
        ::cfmakeraw(&mode);
        ::tcsetattr(m_slave, TCSANOW, &mode);
    }
    else
    {
        m_fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        m_path = device;
    }
    termios mode{};
    if (::tcgetattr(m_fd, &mode) == 0)
    {
        ::cfmakeraw(&mode);
        ::tcsetattr(m_fd, TCSANOW, &mode);
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_thread = std::thread([this] { Run(); });
}

PtyStation::~PtyStation()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyStation::Pace(std::size_t bytes, std::chrono::steady_clock::time_point& freeAt)
{
    const unsigned baud = m_baud;
    if (baud == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    freeAt = std::max(now, freeAt) + std::chrono::microseconds(bytes * 10 * 1000000 / baud);
    std::this_thread::sleep_until(freeAt);
}

void PtyStation::Write(const Bytes& bytes)
{
    Pace(bytes.size(), m_sendFreeAt);
    std::size_t at = 0;
    while (at < bytes.size() && !m_stop)
    {
        const ssize_t n = ::write(m_fd, bytes.data() + at, bytes.size() - at);
        if (n > 0)
            at += static_cast<std::size_t>(n);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PtyStation::Run()
{
    frame::CFrameDecoder decoder;
    bool quilOpen = false;
    while (!m_stop)
    {
        for (const Bytes& report : m_model.TakeDue())
            Write(frame::EncodeFrame(0, frame::kData, report.data(), report.size()));
        // Lines sent unasked go to a terminal whose Quil link is open on this line.
        for (const std::string& line : quilOpen ? m_model.Quil().TakePushed() : std::vector<std::string>{})
            Write(frame::EncodeFrame(kQuilLink, frame::kData,
                                     reinterpret_cast<const std::uint8_t*>(line.data()), line.size()));
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        std::uint8_t buffer[4096];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
        {
            // Nobody on the other end yet (a pty answers EIO then): look again shortly.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        Pace(static_cast<std::size_t>(n), m_takeFreeAt);
        std::vector<frame::Frame> frames;
        decoder.Feed(buffer, static_cast<std::size_t>(n), frames);
        m_dropped = decoder.Counts().Dropped();
        for (const frame::Frame& f : frames)
        {
            switch (f.type)
            {
            case frame::kOpen:
                // A resetting station does not answer; the link layer repeats its open until it does.
                if (!m_model.Up())
                    break;
                ++m_opens;
                quilOpen = quilOpen || f.link == kQuilLink;
                Write(frame::EncodeFrame(f.link, frame::kOpenAck, nullptr, 0));
                break;
            case frame::kClose:
                quilOpen = quilOpen && f.link != kQuilLink;
                if (m_model.Up())
                    Write(frame::EncodeFrame(f.link, frame::kCloseAck, nullptr, 0));
                break;
            case frame::kData:
            {
                if (f.link == kQuilLink)
                {
                    const QuilReply reply = m_model.Quil().Answer(f.data);
                    if (reply.delayMs)
                        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
                    for (const std::string& line : reply.lines)
                        Write(frame::EncodeFrame(kQuilLink, frame::kData,
                                                 reinterpret_cast<const std::uint8_t*>(line.data()),
                                                 line.size()));
                    if (reply.release)
                        Write(frame::EncodeFrame(kQuilLink, frame::kClose, nullptr, 0));
                    break;
                }
                if (f.link != 0)
                    break;
                const Outcome outcome = m_model.Answer(f.data);
                if (outcome.delayMs)
                    std::this_thread::sleep_for(std::chrono::milliseconds(outcome.delayMs));
                for (const Bytes& reply : outcome.replies)
                    Write(frame::EncodeFrame(0, frame::kData, reply.data(), reply.size()));
                if (outcome.release || outcome.reset)
                    Write(frame::EncodeFrame(0, frame::kClose, nullptr, 0));
                if (outcome.lineFailure)
                {
                    // The line goes dead: the station hears nothing more and says nothing more.
                    ::close(m_fd);
                    m_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
                    if (m_slave >= 0)
                    {
                        ::close(m_slave);
                        m_slave = -1;
                    }
                    return;
                }
                break;
            }
            default:
                break;
            }
        }
    }
}

} // namespace station_sim
