// The station's end of a pty for the link tests: a thread that reads the master side, decodes the
// frames with the link's own codec, answers opens and closes as a test tells it, and writes what the
// test hands it in pieces of a chosen size.
#pragma once

#include "outside/pls_ylda/internal/pls_ylda_frame.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pls_test
{

using velk::pls_ylda::Bytes;
using velk::pls_ylda::Frame;

// The test's thread and the peer's own thread share m_out and m_frames under m_mutex, and the stop
// and answer switches as atomics. Once the thread runs, it alone reads and writes the master side
// until CloseFarEnd has joined it. If the pty cannot be opened, path stays empty and no thread
// starts, so a test has to check path first.
class PtyPeer
{
public:
    PtyPeer()
    {
        char name[256];
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            return;
        path = name;
        // Non-blocking, so that Run gets past a read with nothing to fetch and goes on to the
        // queued output.
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        // Started in the body, when the members declared after m_thread, which Run uses, are
        // already initialised.
        m_thread = std::thread([this] { Run(); });
    }
    ~PtyPeer()
    {
        CloseFarEnd();
        if (m_slave >= 0)
            close(m_slave);
    }

    // Closes the station's end: the line hangs up.
    void CloseFarEnd()
    {
        // The thread is stopped and joined before the descriptor it uses is closed. A second call,
        // such as the destructor's after a test has hung up, finds nothing left to do.
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            close(m_master);
        m_master = -1;
    }

    // Only queues the bytes; Run writes them, at most piece bytes a turn. With piece 1 a 300-byte
    // entry takes 300 writes. The piece must be at least 1, as an entry leaves the queue only once
    // it is used up.
    void Send(const Bytes& bytes, std::size_t piece = 4096)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_out.push_back({bytes, piece});
    }
    void SendFrame(std::uint8_t link, std::uint8_t type, const Bytes& data = {}, std::size_t piece = 4096)
    {
        Send(velk::pls_ylda::EncodeFrame(link, type, data.data(), data.size()), piece);
    }

    // A copy, so the caller can walk through it while the thread goes on adding frames.
    std::vector<Frame> Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }
    int Count(std::uint8_t link, std::uint8_t type)
    {
        int n = 0;
        for (const Frame& frame : Received())
            n += frame.link == link && frame.type == type;
        return n;
    }
    // The slave side the test keeps open, for its settings.
    int Slave() const { return m_slave; }

    std::string path;
    std::atomic<bool> answerOpen{true};
    std::atomic<bool> answerClose{true};

private:
    struct Out
    {
        Bytes bytes;
        std::size_t piece;
    };

    void Run()
    {
        velk::pls_ylda::CFrameDecoder decoder;
        while (!m_stop)
        {
            pollfd p{m_master, POLLIN, 0};
            // Waits at most 2 ms, which bounds how long newly queued output or a stop request goes
            // unnoticed.
            poll(&p, 1, 2);
            std::uint8_t buffer[4096];
            const ssize_t n = read(m_master, buffer, sizeof buffer);
            if (n > 0)
            {
                std::vector<Frame> frames;
                decoder.Feed(buffer, static_cast<std::size_t>(n), frames);
                for (const Frame& frame : frames)
                {
                    // Kept before it is answered: a test that sees the answer sees the frame too.
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        m_frames.push_back(frame);
                    }
                    if (frame.type == velk::pls_ylda::kOpen && answerOpen)
                        Write(velk::pls_ylda::EncodeFrame(frame.link, velk::pls_ylda::kOpenAck, nullptr, 0));
                    if (frame.type == velk::pls_ylda::kClose && answerClose)
                        Write(velk::pls_ylda::EncodeFrame(frame.link, velk::pls_ylda::kCloseAck, nullptr, 0));
                }
            }
            Out out;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_out.empty())
                    continue;
                Out& front = m_out.front();
                const std::size_t take = std::min(front.piece, front.bytes.size());
                out.bytes.assign(front.bytes.begin(), front.bytes.begin() + static_cast<long>(take));
                front.bytes.erase(front.bytes.begin(), front.bytes.begin() + static_cast<long>(take));
                if (front.bytes.empty())
                    m_out.pop_front();
            }
            // Written after the lock is released, so a slow line does not hold up Send or Received
            // in the test's thread.
            Write(out.bytes);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // The master is non-blocking: a write may take only part of the bytes, or none while the
    // buffer is full, and is then tried again after 1 ms. Watching m_stop keeps the join in
    // CloseFarEnd from waiting for a line that nobody reads.
    void Write(const Bytes& bytes)
    {
        std::size_t at = 0;
        while (at < bytes.size() && !m_stop)
        {
            const ssize_t n = write(m_master, bytes.data() + at, bytes.size() - at);
            if (n > 0)
                at += static_cast<std::size_t>(n);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int m_master = -1;
    int m_slave = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::deque<Out> m_out;
    std::vector<Frame> m_frames;
};

} // namespace pls_test
