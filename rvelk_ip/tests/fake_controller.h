// A base station controller for tests: listens on loopback, takes one connection, records every byte
// the link sends and sends what the test gives it. It runs on a thread of its own with plain
// blocking sockets, so the link under test is driven only by its own pump.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class FakeController
{
public:
    using Bytes = std::vector<std::uint8_t>;

    // On 127.0.0.1 at a free port, or at the address and port given (another loopback address).
    explicit FakeController(const char* host = "127.0.0.1", int port = 0)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        ::inet_pton(AF_INET, host, &address.sin_addr);
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        m_listening = ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::listen(m_listener, 1) == 0;
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }

    ~FakeController()
    {
        m_stopping = true;
        ::shutdown(m_listener, SHUT_RDWR);
        const int fd = m_peer.exchange(-1);
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
        if (fd >= 0)
            ::close(fd);
    }

    int Port() const { return m_port; }
    bool Listening() const { return m_listening; }
    bool Connected() const { return m_peer.load() >= 0; }
    bool PeerClosed() const { return m_peerClosed.load(); }

    // Everything received so far.
    Bytes Received()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received;
    }
    size_t ReceivedCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_received.size();
    }
    // Takes the first `count` bytes received (they must be there).
    Bytes Take(size_t count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        count = std::min(count, m_received.size());
        Bytes front(m_received.begin(), m_received.begin() + static_cast<long>(count));
        m_received.erase(m_received.begin(), m_received.begin() + static_cast<long>(count));
        return front;
    }

    void Send(const Bytes& bytes)
    {
        const int fd = m_peer.load();
        for (size_t sent = 0; fd >= 0 && sent < bytes.size();)
        {
            const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }

    // Ends the connection in order (FIN), or with a reset (RST).
    void Close(bool reset = false)
    {
        const int fd = m_peer.exchange(-1);
        if (fd < 0)
            return;
        if (reset)
        {
            linger abort{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }

private:
    void Run()
    {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0 || m_stopping)
        {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        m_peer = fd;
        std::uint8_t buffer[65536];
        for (;;)
        {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
            {
                m_peerClosed = true;
                return;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            m_received.insert(m_received.end(), buffer, buffer + n);
        }
    }

    int m_listener = -1;
    bool m_listening = false;
    int m_port = 0;
    std::atomic<int> m_peer{-1};
    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_peerClosed{false};
    std::mutex m_mutex;
    Bytes m_received;
    std::thread m_thread;
};
