// The station on a serial line: the master side of a pty it makes, or a tty it opens (a real serial
// port). The line carries the link's frames; the station answers opens and closes of any link and
// takes the PDUs of link 0.
#pragma once

#include "tools/station_sim/station_model.h"

#include <atomic>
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

private:
    void Run();
    void Write(const Bytes& bytes);

    StationModel& m_model;
    int m_fd = -1;
    int m_slave = -1; // kept open so that the line stays up between the terminal's opens
    std::string m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_opens{0};
    std::atomic<std::uint64_t> m_dropped{0};
    std::thread m_thread;
};

} // namespace station_sim
