#include "tools/station_sim/station_tcp.h"

#include "rvelk_ip/internal/ocp_message.h"
#include "rvelk_ip/internal/rvelk_ip_message.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace station_sim
{
namespace
{

// The controller's reading of the same framing: the terminal's connect request is a frame it takes
// too; everything else the link's own parser reads.
class ControllerFraming : public CRVELK_IP_Message
{
public:
    ControllerFraming() { m_largestBody = TcpStation::kSegmentData + 5 + 2; }

    Bytes Confirm(std::uint8_t reference, std::uint8_t segmentSize, std::uint8_t result) const
    {
        Bytes frame(8);
        PutHeader(frame.data(), 4);
        frame[4] = CONNECT_DEFINITION_CONFIRM;
        frame[5] = reference;
        frame[6] = segmentSize;
        frame[7] = result;
        return frame;
    }
    Bytes RemovalRequest(std::uint8_t reason) const
    {
        Bytes frame(6);
        GetDisconnectMsg(frame.data(), reason);
        return frame;
    }
    // The PDU as the data segments of one link (the station link unless told).
    Bytes Segments(const Bytes& pdu, std::uint8_t linkByte = kLinkByteStation) const
    {
        const std::size_t step = TcpStation::kSegmentData;
        const std::size_t count = pdu.empty() ? 1 : (pdu.size() + step - 1) / step;
        Bytes out;
        for (std::size_t i = 0; i < count; ++i)
        {
            const std::size_t at = i * step;
            const std::size_t length = std::min(step, pdu.size() - at);
            std::uint8_t header[5];
            GetTransferDataMsg(header, static_cast<int>(length) + 6);
            out.insert(out.end(), header, header + 5);
            out.push_back(linkByte);
            out.push_back(static_cast<std::uint8_t>((length + 2) >> 8));
            out.push_back(static_cast<std::uint8_t>(length + 2));
            out.push_back(static_cast<std::uint8_t>(i));
            out.push_back(static_cast<std::uint8_t>(count));
            out.insert(out.end(), pdu.begin() + static_cast<long>(at),
                       pdu.begin() + static_cast<long>(at + length));
        }
        return out;
    }

    // A message (its type and body) that came in the tunnel's header, in this framing's.
    void AddMessage(const std::uint8_t* message, std::uint16_t length)
    {
        Bytes frame(HeaderLength());
        PutHeader(frame.data(), length);
        frame.insert(frame.end(), message, message + length);
        AddData(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size()));
    }

protected:
    // The connect request: the reference, the MO index (5 bytes), the password's length and the
    // password in a field of 15. The record's data holds the password.
    bool TakeFrame(const std::uint8_t* frame, size_t total) override
    {
        if (frame[4] != CONNECT_DEFINITION_REQUEST)
            return CRVELK_IP_Message::TakeFrame(frame, total);
        if (total < 6)
            return false;
        Received_Msg record;
        record.type = CONNECT_DEFINITION_REQUEST;
        record.reference = frame[5];
        constexpr size_t kPasswordAt = 12;
        if (total >= kPasswordAt && frame[11] <= total - kPasswordAt)
            record.data.assign(frame + kPasswordAt, frame + kPasswordAt + frame[11]);
        m_received.push_back(std::move(record));
        return true;
    }
};

// The tunnel's local end. Its frames carry a message in a header of their own (16-bit length,
// primitive, 0): the terminal's open request is answered as the far end answers it once the
// controller is reached, and its messages go to the direct framing's reader; what the controller
// sends goes back in the tunnel's header.
class TunnelEnd
{
public:
    // Takes received bytes; the open requests among them are counted in `opens`.
    void In(const char* bytes, std::size_t length, ControllerFraming& framing, int& opens)
    {
        m_buffer.insert(m_buffer.end(), bytes, bytes + length);
        while (m_buffer.size() >= kHeader)
        {
            const std::uint16_t body = static_cast<std::uint16_t>((m_buffer[0] << 8) | m_buffer[1]);
            if (m_buffer.size() < kHeader + body)
                break;
            if (m_buffer[2] == OCP_CONNECT_REQ)
                ++opens;
            else if (m_buffer[2] == OCP_DATA_REQ)
                framing.AddMessage(m_buffer.data() + kHeader, body);
            m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<long>(kHeader + body));
        }
    }
    // The open confirmed: the far end reached the controller.
    static Bytes OpenConfirm() { return Bytes{0, 2, OCP_CONNECT_CNF, 0, 0, 0}; }
    // The direct framing's frames in the tunnel's header.
    static Bytes Out(const Bytes& frames)
    {
        Bytes out;
        for (std::size_t at = 0; at + kHeader <= frames.size();)
        {
            const std::size_t body = static_cast<std::size_t>((frames[at + 2] << 8) | frames[at + 3]);
            const std::size_t end = std::min(frames.size(), at + kHeader + body);
            out.insert(out.end(), {frames[at + 2], frames[at + 3], OCP_DATA_IND, 0});
            out.insert(out.end(), frames.begin() + static_cast<long>(at + kHeader),
                       frames.begin() + static_cast<long>(end));
            at = end;
        }
        return out;
    }

private:
    static constexpr std::size_t kHeader = 4;
    Bytes m_buffer;
};

// The reason the controller gives when the station's Quil servers drop the link.
constexpr std::uint8_t kQuilRemovalReason = 73;

bool SendAll(int fd, const Bytes& bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();)
    {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

TcpStation::TcpStation(StationModel& model, const char* host, int port, Route route)
    : m_model(model), m_route(route)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (fd < 0 || ::inet_pton(AF_INET, host, &address.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 1) != 0)
    {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_listener = fd;
    m_thread = std::thread([this] { Run(); });
}

TcpStation::~TcpStation()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

void TcpStation::Run()
{
    while (!m_stop)
    {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        Serve(fd);
    }
}

void TcpStation::Serve(int fd)
{
    ControllerFraming framing;
    TunnelEnd tunnel;
    const bool tunnelled = m_route == Route::tunnel;
    const auto send = [&](const Bytes& frames)
    { return SendAll(fd, tunnelled ? TunnelEnd::Out(frames) : frames); };
    bool open = true;
    bool reset = false;
    // A connect that came while the station was away is confirmed once it is back, as the controller
    // confirms when the station's own answer comes.
    int heldReference = -1;
    bool defined = false; // the connect definition confirmed: the station link is up
    while (open && !m_stop)
    {
        if (heldReference >= 0 && m_model.Up())
        {
            ++m_connects;
            open = send(framing.Confirm(static_cast<std::uint8_t>(heldReference), kSegmentData + 5, 0));
            heldReference = -1;
            defined = true;
        }
        if (defined)
        {
            for (const Bytes& report : m_model.TakeDue())
                open = open && send(framing.Segments(report));
            for (const std::string& line : m_model.Quil().TakePushed())
                open = open && send(framing.Segments(Bytes(line.begin(), line.end()), kLinkByteQuil));
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        if (tunnelled)
        {
            int opens = 0;
            tunnel.In(buffer, static_cast<std::size_t>(n), framing, opens);
            for (; opens > 0 && open; --opens)
                open = SendAll(fd, TunnelEnd::OpenConfirm());
        }
        else
            framing.AddData(buffer, static_cast<int>(n));
        while (open && framing.MessageExist())
        {
            const Received_Msg message = framing.GetNextMessage();
            switch (message.type)
            {
            case CONNECT_DEFINITION_REQUEST:
                if (!m_model.Up())
                {
                    heldReference = message.reference;
                    break;
                }
                if (const std::uint8_t refusal =
                        m_model.ConnectAnswer(std::string(message.data.begin(), message.data.end()));
                    refusal != 0)
                {
                    // A refused connect: the confirm carries the reason and no link comes up.
                    open = send(framing.Confirm(message.reference, kSegmentData + 5, refusal));
                    break;
                }
                ++m_connects;
                open = send(framing.Confirm(message.reference, kSegmentData + 5, 0));
                defined = true;
                break;
            case HEARTBEAT:
                open = send(framing.GetHeartbeatAckMsg());
                break;
            case CONNECT_REMOVAL_REQUEST:
                send(framing.GetRemovalConfirmMsg());
                open = false;
                break;
            case CONNECT_REMOVAL_CONFIRM:
                open = false;
                break;
            case TRANSFER_DATA:
            {
                if (message.linkByte == kLinkByteQuil)
                {
                    const QuilReply reply = m_model.Quil().Answer(message.data);
                    if (reply.delayMs)
                        std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
                    for (const std::string& line : reply.lines)
                        open = open && send(framing.Segments(Bytes(line.begin(), line.end()), kLinkByteQuil));
                    // The controller drops the whole connection: the terminal hears it on both links.
                    if (reply.release)
                        open = open && send(framing.RemovalRequest(kQuilRemovalReason));
                    break;
                }
                if (message.linkByte != kLinkByteStation)
                    break;
                const Outcome outcome = m_model.Answer(message.data);
                if (outcome.delayMs)
                    std::this_thread::sleep_for(std::chrono::milliseconds(outcome.delayMs));
                for (const Bytes& reply : outcome.replies)
                    open = open && send(framing.Segments(reply));
                // A reset takes the station away: the controller asks the terminal to remove the
                // connection.
                if (outcome.release || outcome.reset)
                    open = open && send(framing.RemovalRequest(0));
                if (outcome.lineFailure)
                {
                    reset = true;
                    open = false;
                }
                break;
            }
            default:
                break;
            }
        }
    }
    if (reset)
    {
        linger abort{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

} // namespace station_sim
