// The station on a serial line: the master side of a pty it makes, or a tty it opens (a real serial
// port). The line carries the link's frames; the station answers opens and closes of any link, takes
// the PDUs of link 0 and hands the commands of link 1 to its Quil servers.
#pragma once

#include "tools/station_sim/station_model.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace station_sim
{

class PtyStation
{
public:
    // Empty device: a new pty, whose other end is SlavePath(). Otherwise that tty, set raw.
    explicit PtyStation(StationModel& model, const std::string& device = std::string());
    ~PtyStation();
    PtyStation(const PtyStation&) = delete;
    PtyStation& operator=(const PtyStation&) = delete;

    bool Open() const { return m_fd >= 0; }
    const std::string& SlavePath() const { return m_path; }
    // Link opens answered so far.
    int Opens() const { return m_opens.load(); }
    // Sound frames the station could not take: bad check, oversize or aborted.
    std::uint64_t FramesDropped() const { return m_dropped.load(); }
    // The line's rate in baud (ten bits a byte, both ways), which a pty does not have of itself: the
    // station takes and sends no byte sooner than such a line would carry it. 0 (the default): at once.
    void SetLineRate(unsigned baud) { m_baud = baud; }

private:
    void Run();
    void Write(const Bytes& bytes);
    // Waits until `bytes` more would have crossed the line in the direction whose line is free at `freeAt`.
    void Pace(std::size_t bytes, std::chrono::steady_clock::time_point& freeAt);

    StationModel& m_model;
    int m_fd = -1;
    int m_slave = -1; // kept open so that the line stays up between the terminal's opens
    std::string m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_opens{0};
    std::atomic<std::uint64_t> m_dropped{0};
    std::atomic<unsigned> m_baud{0};
    std::chrono::steady_clock::time_point m_sendFreeAt;
    std::chrono::steady_clock::time_point m_takeFreeAt;
    std::thread m_thread;
};

} // namespace station_sim
