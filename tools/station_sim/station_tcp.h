// The station behind a controller endpoint on TCP/IP: it takes the terminal's connection, confirms its
// connect definition (or refuses it, a wrong BSC password with 194), answers heartbeats and removals,
// and carries the station link's PDUs and the Quil link's commands and replies (link byte 0xA1) as the
// direct framing's data segments, in and out. One terminal at a time; a new one may come after it.
//
// Behind an adjunct processor the terminal reaches the controller through an SSH tunnel whose far end
// speaks the tunnel's framing: the same messages in another 4-byte header, after an open exchange.
// On that route the endpoint stands for the tunnel's local end, so that a stand-in SSH client that
// forwards nothing still brings the terminal to the station.
#pragma once

#include "tools/station_sim/station_model.h"

#include <atomic>
#include <thread>

namespace station_sim
{

class TcpStation
{
public:
    enum class Route
    {
        direct, // the controller itself
        tunnel, // the controller behind an adjunct processor's tunnel
    };

    // Listens on `host`:`port` (0: a free port).
    TcpStation(StationModel& model, const char* host = "127.0.0.1", int port = 0,
               Route route = Route::direct);
    ~TcpStation();
    TcpStation(const TcpStation&) = delete;
    TcpStation& operator=(const TcpStation&) = delete;

    bool Listening() const { return m_listener >= 0; }
    int Port() const { return m_port; }
    // Connect definitions confirmed so far.
    int Connects() const { return m_connects.load(); }

    // Segments of the direct framing carry at most this much of a PDU each.
    static constexpr int kSegmentData = 240;

private:
    void Run();
    void Serve(int fd);

    StationModel& m_model;
    Route m_route;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connects{0};
    std::thread m_thread;
};

} // namespace station_sim
