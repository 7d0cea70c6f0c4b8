// The link interface: the exports, the connection's state machine, the hidden window with its
// timers, the dispatch of received messages to the two users, and the traffic log.
#include "rvelk_ip/rvelk_ip.h"

#include "common/registry_helpers.h"
#include "general/general_log.h"
#include "general/link_ind_blocks.h"
#include "general/shared_constants.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/async_socket.h"
#include "platform/core/clock.h"
#include "platform/core/safe_save.h"
#include "rvelk_ip/internal/rvelk_ip_internal.h"
#include "rvelk_ip/internal/ocp_message.h"
#include "rvelk_ip/internal/rvelk_ip_message.h"
#include "rvelk_ip/internal/rvelk_socket.h"
#include "rvelk_ip/internal/ssh_handler.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{

constexpr UINT_PTR kRemovalTimer = 2;
constexpr UINT_PTR kTrafficTimer = 3;
constexpr UINT_PTR kHardwareResetTimer = 4;
constexpr UINT kRemovalTimeMs = 10000;
constexpr UINT kHardwareResetTimeMs = 30000;
constexpr DWORD kSendWaitMs = 10000;
// The password of the connect request, bytes 11 to 26 of its frame, never reaches a dump.
constexpr int kPasswordFieldAt = 11;
constexpr int kPasswordFieldLength = 16;

const char* const kClassName = "RVELK_IP";
const char* const kWindowName = "RVELK IP Window";

struct Client
{
    HWND window = nullptr;
    UINT established = 0;
    UINT released = 0;
    UINT info = 0;
    UINT data = 0;
};

struct ModuleState
{
    std::unique_ptr<CRVELK_Socket> socket;
    std::unique_ptr<CRVELK_IP_Message> framing;
    // Kept after its connection, so that an equal tunnel is used again.
    std::unique_ptr<CSSH_Handler> sshHandler;
    bool useTunnel = false;
    bool link1Registered = false;
    std::uint8_t reference = 0;
    std::uint8_t maxSegment = 0;
    int port = 0;
    CString moIndex;
    CString bscPassword;
    Client link0;
    Client link1;
    int connectError = 0;
    int socketError = 0;
    bool removalTimerOn = false;
    bool hardwareResetTimerOn = false;
    bool trafficOn = false;
    FILE* trafficLog = nullptr;
    std::uint32_t receivedBytes = 0;
    std::uint32_t trafficPeriod = 0;
    HWND window = nullptr;
    // The thread that started the module, whose end stops it.
    DWORD thread = 0;
};

ModuleState& State()
{
    static ModuleState state;
    return state;
}

void WipeText(CString& text)
{
    std::string& s = text.str();
    volatile char* p = s.data();
    for (size_t i = 0; i < s.size(); ++i)
        p[i] = 0;
    text.Empty();
}

void WipeBytes(Bytes& bytes)
{
    volatile std::uint8_t* p = bytes.data();
    for (size_t i = 0; i < bytes.size(); ++i)
        p[i] = 0;
}

void Register(Client& client, HWND window, UINT established, UINT released, UINT info, UINT data)
{
    client = Client{window, established, released, info, data};
}

void CloseTrafficLog()
{
    ModuleState& s = State();
    if (!s.trafficOn)
        return;
    KillTimer(s.window, kTrafficTimer);
    if (s.trafficLog != nullptr)
        std::fclose(s.trafficLog);
    s.trafficLog = nullptr;
    s.trafficOn = false;
}

void Reset(bool finalUnload)
{
    VELK_TRACE_FUNCTION("Reset()");
    ModuleState& s = State();
    if (s.removalTimerOn)
    {
        KillTimer(s.window, kRemovalTimer);
        s.removalTimerOn = false;
    }
    CloseTrafficLog();
    if (s.hardwareResetTimerOn)
    {
        KillTimer(s.window, kHardwareResetTimer);
        s.hardwareResetTimerOn = false;
    }
    if (!finalUnload && s.socket)
    {
        s.connectError = s.socket->GetBytesToSend() > 0 ? -2 : 0;
        // The socket may be the one whose notification got us here; it is deleted last thing.
        std::unique_ptr<CRVELK_Socket> socket = std::move(s.socket);
        s.framing.reset();
        socket.reset();
    }
    else if (s.framing)
    {
        s.framing->Reset();
    }
    // A registration of link 1 belongs to the connection it joined.
    s.link1Registered = false;
    WipeText(s.bscPassword);
    VELK_RETURN();
}

// The indication blocks to a user's window, each with the message id the user registered for it.
void EstablishInd(const Client& client, std::uint32_t link)
{
    velk::PostEstablishInd(client.window, client.established, link);
}

void ReleaseInd(const Client& client, std::uint32_t link)
{
    velk::PostReleaseInd(client.window, client.released, link);
}

void InfoInd(const Client& client, std::uint32_t link, std::uint32_t kind, std::uint32_t code)
{
    velk::PostInfoInd(client.window, client.info, link, kind, code);
}

void DataInd(const Client& client, std::uint32_t link, const Bytes& data)
{
    // A message its user never hears must not pass unseen: its request then ends on its time limit.
    if (!velk::PostDataInd(client.window, client.data, link, data.data(), data.size()))
        VELK_TRACE_MSG(BuildString("link %d: a message of %d bytes could not be posted to its window",
                                   static_cast<int>(link), static_cast<int>(data.size())));
}

void HandleDisconnectSSH()
{
    ModuleState& s = State();
    if (s.framing && s.framing->isOCPMsg() && s.sshHandler)
        s.sshHandler->DisconnectSSH();
}

void HandleDisconnectTimerEX()
{
    static const Bytes ok = {'C', ':', 'O', 'K'};
    DataInd(State().link1, 1, ok);
}

void QueueFrame(const Bytes& frame, const CRVELK_Socket::SecretRanges& secret = {})
{
    ModuleState& s = State();
    if (s.socket)
        s.socket->SendData(static_cast<int>(frame.size()), frame.data(), secret);
}

void StartTimer(UINT_PTR id, UINT period);

void TimeoutReceived(HWND, UINT, UINT_PTR id, DWORD)
{
    VELK_TRACE_FUNCTION("TimeoutReceived()");
    ModuleState& s = State();
    switch (id)
    {
    case kRemovalTimer:
        HandleDisconnectSSH();
        HandleDisconnectTimerEX();
        WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__,
                 "Timer of receiving CONNECT_REMOVAL_CONFIRM(bsc->rvelk_ip) expired");
        Reset(false);
        break;
    case kTrafficTimer:
        if (s.trafficLog != nullptr)
        {
            SYSTEMTIME utc;
            GetSystemTime(&utc);
            std::fprintf(s.trafficLog, "%02d:%02d:%02d:%03d", utc.wHour, utc.wMinute, utc.wSecond,
                         utc.wMilliseconds);
            std::fputs(velk::rvelk_ip::TrafficLine(s.receivedBytes, s.trafficPeriod), s.trafficLog);
            std::fflush(s.trafficLog);
        }
        s.receivedBytes = 0;
        Sleep(500);
        break;
    case kHardwareResetTimer:
        velk::rvelk_ip::HandleClose(0);
        Reset(false);
        break;
    default:
        break;
    }
    VELK_RETURN();
}

void StartTimer(UINT_PTR id, UINT period)
{
    SetTimer(State().window, id, period, TimeoutReceived);
}

void HandleConnectionDefinitionConfirm(std::uint8_t reference, std::uint8_t segmentSize, std::uint8_t result)
{
    ModuleState& s = State();
    if (result != 0)
    {
        s.connectError = -1;
        InfoInd(s.link0, 0, velk::kInfoConnectRejected, result);
        return;
    }
    s.reference = reference;
    s.maxSegment = segmentSize;
    EstablishInd(s.link0, 0);
}

void HandleConnectionRemovalRequest(std::uint8_t reason)
{
    ModuleState& s = State();
    QueueFrame(s.framing->GetRemovalConfirmMsg());
    InfoInd(s.link0, 0, velk::kInfoRemovalRequested, reason);
    InfoInd(s.link1, 1, velk::kInfoRemovalRequested, reason);
}

// The hidden window that owns the link's timers.
void WindowCreate()
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<intptr_t>(6));
    windowClass.lpszClassName = kClassName;
    RegisterClass(&windowClass);
    State().window = CreateWindow(kClassName, kWindowName, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
}

void HandleHeartBeat()
{
    QueueFrame(State().framing->GetHeartbeatAckMsg());
}

// The period of the traffic log in seconds; 0 keeps the log off.
DWORD GetTrafficCountTime()
{
    return GetRegDword(velk::constants::kTcpIpKey, velk::constants::kTrafficCount, 0, 0);
}

void HandleConnectionRemovalConfirm()
{
    Reset(false);
    HandleDisconnectTimerEX();
}

} // namespace

namespace velk::rvelk_ip
{

CString TrafficLine(std::uint32_t bytes, std::uint32_t periodMs)
{
    const std::uint32_t seconds = periodMs / 1000 == 0 ? 1 : periodMs / 1000;
    const std::uint32_t rate = static_cast<std::uint32_t>(static_cast<std::uint64_t>(bytes) * 8 / seconds);
    CString line;
    line.Format("  ;  %5d  ;  bytes    ;  %3d.%03d ;  kbps \r\n", static_cast<int>(bytes),
                static_cast<int>(rate / 1000), static_cast<int>(rate % 1000));
    return line;
}

void HandleConnect(int error)
{
    VELK_TRACE_FUNCTION("HandleConnect()");
    ModuleState& s = State();
    s.connectError = error;
    if (error != 0)
    {
        s.socketError = error;
        VELK_RETURN();
    }
    if (!s.framing)
        VELK_RETURN();
    Bytes request = s.framing->GetConnectMessage(s.moIndex, s.bscPassword, s.reference,
                                                 static_cast<std::uint16_t>(s.useTunnel ? s.port : 0));
    if (!request.empty())
    {
        // Only the connect request carries the password; the tunnel's open request is 6 bytes.
        const bool connectRequest = request.size() == 27;
        QueueFrame(request, connectRequest
                                ? CRVELK_Socket::SecretRanges{{kPasswordFieldAt, kPasswordFieldLength}}
                                : CRVELK_Socket::SecretRanges{});
        WipeBytes(request);
    }
    if (request.size() == 27)
        WipeText(s.bscPassword);
    VELK_RETURN();
}

void HandleClose(int error)
{
    VELK_TRACE_FUNCTION("HandleClose()");
    ModuleState& s = State();
    CString text;
    text.Format("HandleClose() called as ErrorCode = %d", error);
    VELK_TRACE_MSG(text);
    ReleaseInd(s.link0, 0);
    ReleaseInd(s.link1, 1);
    HandleDisconnectSSH();
    Reset(false);
    VELK_RETURN();
}

void HandleRxData(int length, const char* bytes)
{
    VELK_TRACE_FUNCTION("HandleRxData()");
    ModuleState& s = State();
    if (!s.framing)
        VELK_RETURN();
    s.receivedBytes += static_cast<std::uint32_t>(length);
    s.framing->AddData(bytes, length);
    while (s.framing && s.framing->MessageExist())
    {
        const Received_Msg message = s.framing->GetNextMessage();
        switch (message.type)
        {
        case CONNECT_DEFINITION_CONFIRM:
            HandleConnectionDefinitionConfirm(message.reference, message.segmentSize, message.result);
            break;
        case CONNECT_REMOVAL_REQUEST:
            HandleConnectionRemovalRequest(message.reason);
            break;
        case CONNECT_REMOVAL_CONFIRM:
            if (s.sshHandler)
                s.sshHandler->DisconnectSSH();
            HandleConnectionRemovalConfirm();
            break;
        case TRANSFER_DATA:
            if (message.linkByte == kLinkByteQuil)
                DataInd(s.link1, 1, message.data);
            else if (message.linkByte == kLinkByteStation)
                DataInd(s.link0, 0, message.data);
            else if (message.linkByte == kLinkByteOther)
                DataInd(s.link0, 2, message.data);
            break;
        case HEARTBEAT:
            HandleHeartBeat();
            break;
        case TUNNEL_OPEN_RESULT:
            HandleConnect(message.status);
            break;
        default:
            break;
        }
    }
    VELK_RETURN();
}

void HandleRxFrames(const std::vector<Bytes>& frames)
{
    for (const Bytes& frame : frames)
    {
        if (!State().framing)
            return;
        HandleRxData(static_cast<int>(frame.size()), reinterpret_cast<const char*>(frame.data()));
    }
}

void ResetModuleForTest()
{
    Reset(false);
    ModuleState& s = State();
    s.socket.reset();
    s.framing.reset();
    const HWND window = s.window;
    const DWORD thread = s.thread;
    s = ModuleState();
    s.window = window;
    s.thread = thread;
}

std::uint8_t MaximumSegmentSize()
{
    return State().maxSegment;
}

} // namespace velk::rvelk_ip

int Connect_Velk_to_BSC(HWND owner, Link link, UINT establishedId, UINT releasedId, UINT infoId, UINT dataId,
                        RVELKIP_Connection* connection, int reusePassword)
{
    VELK_TRACE_FUNCTION("Connect_Velk_to_BSC()");
    ModuleState& s = State();
    if (s.socket && s.removalTimerOn && link == LINK_STATION)
    {
        // The operator's disconnect still waits for the station's removal confirm (the wait for the
        // line to drop watches only the serial link): a new connect ends that connection here, as the
        // confirm would, instead of being refused for a connection that is already going.
        Reset(false);
        HandleDisconnectTimerEX();
    }
    if (s.socket)
    {
        if (link == LINK_QUIL)
        {
            Register(s.link1, owner, establishedId, releasedId, infoId, dataId);
            s.link1Registered = true;
            VELK_RETURN(0);
        }
        VELK_RETURN(-1);
    }

    const DWORD trafficSeconds = GetTrafficCountTime();
    if (trafficSeconds != 0 && !s.trafficOn)
    {
        s.trafficPeriod = trafficSeconds * 1000;
        s.trafficLog = velk::StartLogFile("rvelk_ip_log.txt");
        if (s.trafficLog != nullptr)
        {
            s.trafficOn = true;
            StartTimer(kTrafficTimer, s.trafficPeriod);
        }
    }

    if (!VELK_REQUIRE_TEXT(connection != NULL, "rvelk_ip_connectionData != NULL"))
        VELK_ERROR_RETURN(-1);
    // The MO index and the password come from the user's connection settings: a wrong one is refused.
    if (connection->bscMOIndex.GetLength() != 8)
    {
        VELK_DATA_ERROR("rvelk_ip_connectionData->bscMOIndex.GetLength() == 8");
        VELK_ERROR_RETURN_RECOVER(-1);
    }
    if (connection->bscPassword.GetLength() > 15)
    {
        VELK_DATA_ERROR("rvelk_ip_connectionData->bscPassword.GetLength() <= 15");
        VELK_ERROR_RETURN_RECOVER(-1);
    }

    int result = -1;
    if (!connection->drelAddress.IsEmpty())
    {
        s.framing = std::make_unique<COCP_Message>();
        s.useTunnel = true;
        result = Connect_Velk_to_Drel(connection, reusePassword);
        if (result != 0)
        {
            s.framing.reset();
            VELK_RETURN(result);
        }
        // A socket that cannot be set up below fails the connect on this route too.
        result = -1;
    }
    else
    {
        s.useTunnel = false;
        s.framing = std::make_unique<CRVELK_IP_Message>();
    }

    s.bscPassword = connection->bscPassword;
    s.moIndex = connection->bscMOIndex;
    s.port = std::atoi(connection->bscPort);

    if (!AfxSocketInit())
    {
        DisplayUserInfo("Failed to Initialize Sockets", MB_ICONEXCLAMATION);
    }
    else
    {
        s.socket = std::make_unique<CRVELK_Socket>();
        if (s.socket->Create(0, SOCK_STREAM, FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE))
        {
            s.socket->Splitter().SetTunnel(s.useTunnel);
            const char* host = s.useTunnel ? "localhost" : connection->bscAddress.GetString();
            if (!s.socket->Connect(host, static_cast<UINT>(s.port)) &&
                CAsyncSocket::GetLastError() != WSAEWOULDBLOCK)
            {
                result = CAsyncSocket::GetLastError();
                s.connectError = -1;
            }
            else
            {
                result = 0;
                if (link == LINK_STATION)
                {
                    Register(s.link0, owner, establishedId, releasedId, infoId, dataId);
                    VELK_RETURN(0);
                }
            }
        }
    }
    if (link == LINK_QUIL)
    {
        Register(s.link1, owner, establishedId, releasedId, infoId, dataId);
        s.link1Registered = true;
        VELK_RETURN(0);
    }
    VELK_RETURN(result);
}

int Connect_Velk_to_Drel(RVELKIP_Connection* connection, int reusePassword)
{
    VELK_TRACE_FUNCTION("Connect_Velk_to_Drel()");
    ModuleState& s = State();
    if (!VELK_REQUIRE_TEXT(connection != NULL, "rvelk_ip_connectionData != NULL"))
        VELK_ERROR_RETURN(31);
    if (s.sshHandler && s.sshHandler->isConnected(connection))
    {
        g_canShowCancelDlg = true;
        VELK_RETURN(0);
    }
    bool replaced = false;
    if (s.sshHandler)
    {
        if (reusePassword == 1)
            connection->drelPassword = s.sshHandler->GetDrelPasswords();
        s.sshHandler.reset();
        replaced = true;
    }
    int result = 0;
    s.sshHandler = std::make_unique<CSSH_Handler>(connection);
    CString text;
    if (!s.sshHandler->GetLastError().IsEmpty())
    {
        text.Format("Init of SSH handler failed: %s", s.sshHandler->GetLastError().GetString());
        VELK_TRACE_MSG(text);
        s.sshHandler.reset();
        result = 31;
    }
    else if (!s.sshHandler->ConnectSSH(!connection->unattended))
    {
        text.Format("ConnectSSH failed: %s", s.sshHandler->GetLastError().GetString());
        VELK_TRACE_MSG(text);
        s.sshHandler.reset();
        result = replaced ? 14 : connection->unattended ? 41 : 14;
    }
    if (connection->ownerWindow != nullptr)
        TunnelBringToForeground(connection->ownerWindow);
    if (replaced)
        WipeText(connection->drelPassword); // the handler keeps its own copy
    if (result == 0)
        g_canShowCancelDlg = true;
    VELK_RETURN(result);
}

int SendDataPacket(Link link, unsigned short length, char* data)
{
    VELK_TRACE_FUNCTION("SendDataPacket()");
    ModuleState& s = State();
    if (!s.socket || !s.framing)
        VELK_RETURN(0);
    std::uint8_t linkByte = kLinkByteOther;
    if (link == LINK_STATION)
    {
        linkByte = kLinkByteStation;
    }
    else if (link == LINK_QUIL)
    {
        linkByte = kLinkByteQuil;
        const std::string text(data != nullptr ? data : "", data != nullptr ? length : 0);
        if (text.find("HARDWARE RESET 1") != std::string::npos && text.find("DX") != std::string::npos)
        {
            s.hardwareResetTimerOn = true;
            StartTimer(kHardwareResetTimer, kHardwareResetTimeMs);
        }
    }
    // Without a confirmed segment size above the 5 bytes of a segment's head nothing can be cut.
    if (s.maxSegment <= 5 || (data == nullptr && length > 0))
        VELK_RETURN(0);
    const int segment = s.maxSegment - 5;
    int count = 0;
    int last = 0;
    if (length % segment == 0)
    {
        count = length / segment;
        last = segment;
    }
    else if (length > segment)
    {
        count = length / segment + 1;
        last = length % segment;
    }
    else
    {
        count = 1;
        last = length;
    }
    if (count > 255)
        VELK_RETURN(0);

    // One area for all frames of this call, as large as they need. A station password request is
    // secret in every segment: its bytes reach no dump, and every copy is wiped once it is out.
    const bool secret = link == LINK_STATION && velk::IsPasswordPdu(data, length);
    CRVELK_Socket::SecretRanges secretRanges;
    Bytes area;
    area.reserve(static_cast<size_t>(length) + 10u * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const int segmentLength = i == count - 1 ? last : segment;
        std::uint8_t header[5];
        if (!s.framing->GetTransferDataMsg(header, segmentLength + 6))
            VELK_RETURN(0);
        area.insert(area.end(), header, header + 5);
        area.push_back(linkByte);
        area.push_back(static_cast<std::uint8_t>(((segmentLength + 2) >> 8) & 0xFF));
        area.push_back(static_cast<std::uint8_t>((segmentLength + 2) & 0xFF));
        area.push_back(static_cast<std::uint8_t>(i));
        area.push_back(static_cast<std::uint8_t>(count));
        const char* from = data + static_cast<size_t>(i) * static_cast<size_t>(segment);
        if (secret)
            secretRanges.emplace_back(area.size(), static_cast<size_t>(segmentLength));
        area.insert(area.end(), from, from + segmentLength);
    }
    int result = s.socket->SendData(static_cast<int>(area.size()), area.data(), secretRanges) == 0 ? 1 : 0;
    if (secret)
        WipeBytes(area);

    // Only the socket's own notifications run while the bytes go out.
    while (s.socket && s.socket->GetBytesToSend() > 0)
    {
        VELK_TRACE_MSG("while (g_socket->m_nTxBytesToSend > 0)");
        const int error = s.socket->LastSendError();
        if (error != 0 && error != WSAEWOULDBLOCK)
        {
            result = 0;
            break;
        }
        if (!velk::WaitForSocketNotifications(kSendWaitMs))
        {
            // Nothing moved for the whole wait: the peer takes no more.
            result = 0;
            break;
        }
    }
    if (!s.socket && s.connectError == -2)
    {
        s.connectError = 0;
        VELK_RETURN(0);
    }
    VELK_RETURN(result);
}

int StopLink(unsigned char reason, Link link)
{
    VELK_TRACE_FUNCTION("StopLink()");
    ModuleState& s = State();
    if (s.connectError == 0 && reason != 0 && reason != 130)
    {
        if (!s.socket || (s.link1Registered && link != LINK_QUIL))
            VELK_RETURN(1);
        s.link1Registered = false;
        CloseTrafficLog();
        if (s.framing)
        {
            std::uint8_t frame[6];
            s.framing->GetDisconnectMsg(frame, reason);
            if (s.socket->SendData(6, frame) != 0)
                VELK_RETURN(0);
            s.removalTimerOn = true;
            StartTimer(kRemovalTimer, kRemovalTimeMs);
        }
        VELK_RETURN(1);
    }
    Reset(false);
    VELK_RETURN(1);
}

bool SocketError()
{
    return State().socketError != 0;
}

int GetSocketError()
{
    const int error = State().socketError;
    State().socketError = 0;
    return error;
}

bool IsRemovalPending()
{
    const ModuleState& s = State();
    return s.socket != nullptr && s.removalTimerOn;
}

bool UseDrel()
{
    return State().useTunnel;
}

namespace
{

// The program's end closes the connection while the thread that holds it still has its message queue;
// the module's state itself goes later, with the other statics. The thread is the one that started
// the module: its window may be gone by then, destroyed with the program's other windows.
void StopAtThreadEnd()
{
    const ModuleState& s = State();
    if (s.thread != 0 && s.thread == GetCurrentThreadId())
        RVELK_IP_ModuleStop();
}

} // namespace

bool RVELK_IP_ModuleStart()
{
    VELK_TRACE_FUNCTION("RVELK_IP_ModuleStart()");
    ModuleState& s = State();
    if (s.window == nullptr)
        WindowCreate();
    if (s.window != nullptr)
    {
        s.thread = GetCurrentThreadId();
        velk::AtThreadEnd(StopAtThreadEnd);
    }
    VELK_RETURN(s.window != nullptr);
}

void RVELK_IP_ModuleStop()
{
    VELK_TRACE_FUNCTION("RVELK_IP_ModuleStop()");
    ModuleState& s = State();
    Reset(false);
    s.sshHandler.reset(); // closes plink
    // Our own window: a search by class could find another program's.
    if (s.window != nullptr)
        DestroyWindow(s.window);
    UnregisterClass(kClassName, nullptr);
    s = ModuleState();
    VELK_RETURN();
}
