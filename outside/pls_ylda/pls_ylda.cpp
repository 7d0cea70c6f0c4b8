// The serial link: the links' states, the line they share, the handshake timer, and the frames
// received, turned into the clients' indications.
#include "outside/pls_ylda/internal/pls_ylda_internal.h"

#include "common/registry_helpers.h"
#include "general/general_log.h"
#include "general/shared_constants.h"
#include "general/link_ind_blocks.h"
#include "general/trace.h"
#include "outside/pls_ylda/internal/pls_ylda_frame.h"
#include "platform/core/clock.h"
#include "platform/core/serial_line.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{

using namespace velk::pls_ylda;

const char* const kSerialKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";
const char* const kPcmKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM";
constexpr int kLinkCount = 256; // one address byte

enum class LinkState
{
    Idle,     // not started, or stopped and answered
    Opening,  // link-open sent, no answer yet
    Up,       // the station answered: indications flow
    Released, // the station or the line dropped it; the client has its release
    Closing,  // stopped here; waiting for the station's answer
};

struct LinkEntry
{
    LinkState state = LinkState::Idle;
    HWND window = nullptr;
    UINT establishMsg = 0;
    UINT releaseMsg = 0;
    UINT dataMsg = 0;
    std::uint64_t closeStarted = 0; // monotonic ms
    bool releaseOwed = false;       // released, but the client's queue had no room for the release yet
};

struct Module
{
    std::array<LinkEntry, kLinkCount> links;
    velk::CSerialLine line;
    std::string linePath;
    DWORD rate = 0;
    std::vector<std::string> ports; // the ttys to try, in turn
    std::size_t portIndex = 0;
    CFrameDecoder decoder;
    UINT_PTR timer = 0;
    DWORD thread = 0;
    LinkCounts counts;
};

Module& State()
{
    static Module module;
    return module;
}

// One line of the general log, with the line of the caller.
#define PLS_LOG(level, text) WriteLog((level), VELK_SOURCE_FILE, __LINE__, (text).GetString())

bool Any(std::initializer_list<LinkState> states)
{
    for (const LinkEntry& entry : State().links)
        for (LinkState state : states)
            if (entry.state == state)
                return true;
    return false;
}

void SendFrame(int link, std::uint8_t type, const std::uint8_t* data = nullptr, std::size_t length = 0)
{
    Module& m = State();
    if (!m.line.IsOpen())
        return;
    const Bytes frame = EncodeFrame(static_cast<std::uint8_t>(link), type, data, length);
    m.line.Write(frame.data(), frame.size());
}

// The client's release, now or, when its queue is full, on the next ticks.
void PostRelease(LinkEntry& entry, int link)
{
    entry.releaseOwed =
        !velk::PostReleaseInd(entry.window, entry.releaseMsg, static_cast<std::uint32_t>(link)) &&
        IsWindow(entry.window);
}

void CloseLine()
{
    Module& m = State();
    m.line.Close();
    m.linePath.clear();
    m.decoder.Reset();
}

void Tick(HWND, UINT, UINT_PTR, DWORD);

// The line is held while a link is opening, up or closing; the timer runs while one is opening or
// closing.
void Settle()
{
    Module& m = State();
    if (!Any({LinkState::Opening, LinkState::Up, LinkState::Closing}) && m.line.IsOpen())
    {
        CString text;
        text.Format("serial line %s closed: no link uses it", m.linePath.c_str());
        PLS_LOG(TRACEM, text);
        CloseLine();
    }
    bool owed = false;
    for (const LinkEntry& entry : m.links)
        owed = owed || entry.releaseOwed;
    const bool wanted = owed || Any({LinkState::Opening, LinkState::Closing});
    if (wanted && m.timer == 0)
        m.timer = SetTimer(nullptr, 0, kOpenRetryMs, Tick);
    else if (!wanted && m.timer != 0)
    {
        KillTimer(nullptr, m.timer);
        m.timer = 0;
    }
}

void HandleFrame(const Frame& frame);

void LineDown(int error)
{
    Module& m = State();
    CString text;
    text.Format("serial line %s went down (error %d)", m.linePath.c_str(), error);
    PLS_LOG(TRACEH, text);
    CloseLine();
    for (int link = 0; link < kLinkCount; ++link)
    {
        LinkEntry& entry = m.links[static_cast<std::size_t>(link)];
        if (entry.state == LinkState::Up)
        {
            entry.state = LinkState::Released;
            PostRelease(entry, link);
        }
        else if (entry.state == LinkState::Closing)
        {
            entry = LinkEntry();
        }
    }
    // Links still opening stay so: the timer opens the line again and repeats their open.
    Settle();
}

void ReadLine()
{
    Module& m = State();
    std::uint8_t buffer[4096];
    for (;;)
    {
        if (!m.line.IsOpen())
            return;
        const int got = m.line.Read(buffer, sizeof buffer);
        if (got <= 0)
            return;
        const std::uint64_t droppedBefore = m.decoder.Counts().Dropped();
        std::vector<Frame> frames;
        m.decoder.Feed(buffer, static_cast<std::size_t>(got), frames);
        const std::uint64_t dropped = m.decoder.Counts().Dropped() - droppedBefore;
        if (dropped > 0)
        {
            m.counts.framesDropped += dropped;
            CString text;
            text.Format("serial line %s: %d damaged frame(s) dropped", m.linePath.c_str(),
                        static_cast<int>(dropped));
            PLS_LOG(TRACEL, text);
        }
        for (const Frame& frame : frames)
        {
            ++m.counts.framesReceived;
            HandleFrame(frame);
        }
    }
}

// A port that fails again on every retry is logged at a low level, so a missing port does not fill
// the log while the client waits.
bool OpenLine(std::size_t firstPort, int failLevel)
{
    Module& m = State();
    for (std::size_t i = 0; i < m.ports.size(); ++i)
    {
        const std::size_t index = (firstPort + i) % m.ports.size();
        if (m.line.Open(m.ports[index], m.rate))
        {
            m.portIndex = index;
            m.linePath = m.ports[index];
            m.decoder.Reset();
            m.line.SetHandlers(ReadLine, LineDown);
            CString text;
            text.Format("serial line %s opened at %lu bit/s", m.linePath.c_str(),
                        static_cast<unsigned long>(m.rate));
            PLS_LOG(TRACEM, text);
            return true;
        }
        CString text;
        text.Format("serial line %s cannot be opened", m.ports[index].c_str());
        PLS_LOG(failLevel, text);
    }
    return false;
}

void SendOpens()
{
    Module& m = State();
    for (int link = 0; link < kLinkCount; ++link)
        if (m.links[static_cast<std::size_t>(link)].state == LinkState::Opening)
            SendFrame(link, kOpen);
}

// A PDU its client never hears breaks what the client builds on the link's order: the link fails,
// toward the station and the client alike.
void ReleaseOnLostPdu(LinkEntry& entry, int link, std::size_t length)
{
    CString text;
    text.Format("link %d: a PDU of %d bytes could not be posted to its window; the link is released", link,
                static_cast<int>(length));
    PLS_LOG(TRACEH, text);
    SendFrame(link, kClose);
    entry.state = LinkState::Released;
    PostRelease(entry, link);
}

void Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Module& m = State();
    for (int link = 0; link < kLinkCount; ++link)
    {
        LinkEntry& entry = m.links[static_cast<std::size_t>(link)];
        if (entry.releaseOwed && entry.state == LinkState::Released)
            PostRelease(entry, link);
        if (entry.state != LinkState::Closing)
            continue;
        if (GetTickCount64() - entry.closeStarted >= kCloseWaitMs)
        {
            CString text;
            text.Format("link %d: no answer to its close; taken as closed", link);
            PLS_LOG(TRACEM, text);
            entry = LinkEntry();
        }
    }
    if (Any({LinkState::Opening}))
    {
        // While nothing is up on the line, a station that does not answer may sit on the next port.
        if (!m.line.IsOpen())
            OpenLine(m.portIndex, TRACEL);
        else if (m.ports.size() > 1 && !Any({LinkState::Up, LinkState::Closing}))
        {
            CloseLine();
            OpenLine(m.portIndex + 1, TRACEL);
        }
        SendOpens();
    }
    Settle();
}

void HandleFrame(const Frame& frame)
{
    Module& m = State();
    LinkEntry& entry = m.links[frame.link];
    const std::uint32_t link = frame.link;
    bool taken = true;
    switch (frame.type)
    {
    case kOpenAck:
        if (entry.state == LinkState::Opening)
        {
            entry.state = LinkState::Up;
            velk::PostEstablishInd(entry.window, entry.establishMsg, link);
        }
        else
            taken = false; // a repeated open answered twice
        break;
    case kData:
        if (entry.state != LinkState::Up)
            taken = false;
        else if (!velk::PostDataInd(entry.window, entry.dataMsg, link, frame.data.data(), frame.data.size()))
            ReleaseOnLostPdu(entry, frame.link, frame.data.size());
        break;
    case kClose:
        SendFrame(frame.link, kCloseAck);
        if (entry.state == LinkState::Up)
        {
            entry.state = LinkState::Released;
            PostRelease(entry, frame.link);
            CString text;
            text.Format("link %d released by the station", frame.link);
            PLS_LOG(TRACEM, text);
        }
        else if (entry.state == LinkState::Closing)
            entry = LinkEntry();
        break;
    case kCloseAck:
        if (entry.state == LinkState::Closing)
            entry = LinkEntry();
        else
            taken = false;
        break;
    default:
        taken = false;
        break;
    }
    if (!taken)
    {
        ++m.counts.framesIgnored;
        CString text;
        text.Format("link %d: frame of type %d ignored", frame.link, frame.type);
        PLS_LOG(TRACEL, text);
    }
    Settle();
}

// All calls come from the thread that holds the line; a free module goes to the caller.
bool OnOwnThread(const char* call)
{
    Module& m = State();
    if (!Any({LinkState::Opening, LinkState::Up, LinkState::Closing}) && !m.line.IsOpen())
        m.thread = GetCurrentThreadId();
    if (m.thread == GetCurrentThreadId())
        return true;
    CString text;
    text.Format("%s refused: called from another thread than the link's", call);
    PLS_LOG(TRACEH, text);
    return false;
}

bool ValidLink(int link)
{
    return link >= 0 && link < kLinkCount;
}

void ReadPorts()
{
    Module& m = State();
    m.ports.clear();
    const DWORD port = GetRegDword(kSerialKey, "COM Port", 0, 0);
    std::vector<DWORD> numbers;
    if (port == 0)
        numbers = {1, 2};
    else
        numbers = {port};
    for (DWORD n : numbers)
    {
        CString name;
        name.Format(velk::constants::kComDeviceFormat, static_cast<unsigned long>(n));
        CString fallback;
        fallback.Format(velk::constants::kComDeviceDefaultFormat, static_cast<unsigned long>(n - 1));
        m.ports.push_back(GetRegString(kSerialKey, name, fallback, 0).GetString());
    }
    m.portIndex = 0;
}

} // namespace

int pls_ylda_start_link(HWND window, int link, UINT establishMsg, UINT releaseMsg, UINT dataMsg,
                        unsigned int /*param1*/, unsigned int /*param2*/, int param3)
{
    Module& m = State();
    if (!OnOwnThread("pls_ylda_start_link"))
        return 0;
    CString text;
    if (!ValidLink(link) || !IsWindow(window))
    {
        text.Format("pls_ylda_start_link refused: link %d, window not valid or link out of range", link);
        PLS_LOG(TRACEH, text);
        return 0;
    }
    LinkEntry& entry = m.links[static_cast<std::size_t>(link)];
    if (entry.state == LinkState::Opening || entry.state == LinkState::Up)
    {
        text.Format("pls_ylda_start_link refused: link %d is already started", link);
        PLS_LOG(TRACEH, text);
        return 0;
    }
    if (GetRegDword(kPcmKey, "Active", 0, 0) != 0)
    {
        text.Format("pls_ylda_start_link: PCM link %d not started: the layer-1 server does not carry it yet",
                    link);
        PLS_LOG(TRACEH, text);
        return 0;
    }
    const DWORD rate = param3 == 1 ? kIncreasedRate : kNormalRate;
    if (m.line.IsOpen() && rate != m.rate)
    {
        if (Any({LinkState::Opening, LinkState::Up}))
        {
            text.Format("pls_ylda_start_link refused: link %d asks %lu bit/s, the line runs at %lu bit/s",
                        link, static_cast<unsigned long>(rate), static_cast<unsigned long>(m.rate));
            PLS_LOG(TRACEH, text);
            return 0;
        }
        if (!m.line.SetRate(rate))
        {
            CloseLine();
        }
        m.rate = rate;
    }
    if (!m.line.IsOpen())
    {
        m.rate = rate;
        ReadPorts();
        if (!OpenLine(0, TRACEH))
        {
            text.Format("pls_ylda_start_link: link %d not started: no serial line could be opened", link);
            PLS_LOG(TRACEH, text);
            Settle();
            return 0;
        }
    }
    entry = LinkEntry{LinkState::Opening, window, establishMsg, releaseMsg, dataMsg, 0};
    SendFrame(link, kOpen);
    Settle();
    return 1;
}

int pls_ylda_send_udata(HWND window, int link, unsigned short length, char* data)
{
    Module& m = State();
    if (!OnOwnThread("pls_ylda_send_udata") || !ValidLink(link))
        return 0;
    const LinkEntry& entry = m.links[static_cast<std::size_t>(link)];
    if (entry.state != LinkState::Up || entry.window != window || length > kMaxDataLength ||
        (data == nullptr && length > 0) || !m.line.IsOpen())
        return 0;
    Bytes frame = EncodeFrame(static_cast<std::uint8_t>(link), kData,
                              reinterpret_cast<const std::uint8_t*>(data), length);
    const int result = m.line.Write(frame.data(), frame.size()) >= 0 ? 1 : 0;
    // The frame of a station password request is wiped as soon as the line has it.
    if (link == 0 && velk::IsPasswordPdu(data, length))
    {
        volatile std::uint8_t* p = frame.data();
        for (std::size_t i = 0; i < frame.size(); ++i)
            p[i] = 0;
    }
    return result;
}

int pls_ylda_stop_link(HWND window, int link)
{
    Module& m = State();
    if (!OnOwnThread("pls_ylda_stop_link") || !ValidLink(link))
        return 0;
    LinkEntry& entry = m.links[static_cast<std::size_t>(link)];
    switch (entry.state)
    {
    case LinkState::Idle:
    case LinkState::Closing:
        return 1;
    default:
        break;
    }
    if (entry.window != window)
    {
        CString text;
        text.Format("pls_ylda_stop_link refused: link %d belongs to another window", link);
        PLS_LOG(TRACEH, text);
        return 0;
    }
    if (entry.state == LinkState::Released)
    {
        entry = LinkEntry();
    }
    else
    {
        // The client hears nothing more of this link; the station's answer only frees it.
        entry = LinkEntry();
        entry.state = LinkState::Closing;
        entry.closeStarted = GetTickCount64();
        SendFrame(link, kClose);
    }
    Settle();
    return 1;
}

int pls_ylda_is_link_started()
{
    return Any({LinkState::Up, LinkState::Closing}) ? 0 : 1;
}

namespace velk::pls_ylda
{

LinkCounts Counts()
{
    return State().counts;
}

const char* LinePath()
{
    return State().linePath.c_str();
}

void ResetModule()
{
    Module& m = State();
    if (m.timer != 0)
        KillTimer(nullptr, m.timer);
    m.timer = 0;
    CloseLine();
    m.links = {};
    m.ports.clear();
    m.portIndex = 0;
    m.rate = 0;
    m.thread = 0;
    m.counts = LinkCounts();
}

} // namespace velk::pls_ylda
