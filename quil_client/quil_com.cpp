// The Quil link session. One request is in flight at a time: the module result belongs to the wait
// that runs, and whichever wait runs takes the next result. The waits pump the whole thread, so the
// caller's windows stay alive while a request waits, and they block in the pump (never spin) when
// nothing is queued.
#include "quil_client/internal/quil_com.h"

#include "general/general.h"
#include "outside/configure/configure.h"
#include "outside/pls_ylda/pls_ylda.h"
#include "quil_client/internal/quil_commands.h"
#include "rvelk_ip/rvelk_ip.h"

#include <algorithm>
#include <atomic>
#include <array>
#include <deque>
#include <mutex>
#include <optional>

std::atomic<int> CQuil_Com::m_state{dstUndefined};
CQuil_Com* CQuil_Com::m_mySelf = nullptr;
std::atomic<int> CQuil_Com::m_currentResult{srUndefined};
std::atomic<QuilProgressFunction> CQuil_Com::m_progressFunction{nullptr};
std::atomic<QuilReleaseFunction> CQuil_Com::m_releaseFunction{nullptr};
std::atomic<QuilMonitorReportFunction> CQuil_Com::m_monitorReportFunction{nullptr};
HWND CQuil_Com::m_hWnd = nullptr;
UINT CQuil_Com::m_udataIndMsg = 0;
UINT CQuil_Com::m_estIndMsg = 0;
UINT CQuil_Com::m_relIndMsg = 0;
UINT CQuil_Com::m_infoIndMsg = 0;
std::atomic<int> CQuil_Com::m_ipMode{0};
std::atomic<int> CQuil_Com::m_addressFunctions{0};
std::atomic<bool> CQuil_Com::m_wizardSession{false};
std::atomic<QuilWizardFunction> CQuil_Com::m_wizardFunction{nullptr};
std::atomic<int> CQuil_Com::m_cancel{0};
std::atomic<bool> CQuil_Com::m_timerRunning{false};
std::atomic<bool> CQuil_Com::m_collecting{false};
CQuil_ReplyText CQuil_Com::m_monitorValue;
CQuil_ReplyText CQuil_Com::m_monitorList;
CQuil_ReplyText CQuil_Com::m_logText;
CQuil_DxlBuffer CQuil_Com::m_dxlBuffer;
CCriticalSection CQuil_Com::m_commandLock;

namespace
{

constexpr char kClassName[] = "Quil";
constexpr char kWindowName[] = "Quil Window";
constexpr int kLinkId = 1;
// The Quil link's removal reason on the TCP/IP link.
constexpr unsigned char kRemovalReason = 129;
// A turn of a wait blocks at most this long for input.
constexpr DWORD kTurnMs = 10000;
// The "message = %s" trace of a received text shows at most this many characters.
constexpr int kMessageTraceLength = 950;
constexpr char kGuardKey[] = "SOFTWARE\\Halvex AB\\Velk Windows\\Quil";
constexpr char kGuardValue[] = "Reply Time Limit";

velk::LinkSeam g_seam = quil::DefaultLinkSeam();
std::atomic<DWORD> g_idleGuardMs{quil::kDefaultIdleGuardMs};
// When an indication of the link last came (monotonic ms): a wait's idle guard counts from it.
std::atomic<std::uint64_t> g_lastActivity{0};
HINSTANCE g_moduleInstance = nullptr;
// The thread other than the window's whose wait runs now (0: none): told when the result changes.
std::atomic<DWORD> g_otherThreadWait{0};
std::array<CQuil_Com::DialectMaker, 2> g_makers{};
// When each unawaited command went out, oldest first; its answer is owed until it comes or the reply
// time limit has passed.
std::mutex g_unawaitedLock;
std::deque<std::uint64_t> g_unawaited;
// The station answers in order and back to back: the answer of a request sent after an unawaited
// command follows that command's answer at once. A line taken as an unawaited answer is held for this
// long; when no other line follows by then, the command got no answer and the line is the answer of
// the request that waits.
constexpr std::uint64_t kHeldAnswerMs = 1000;
struct HeldAnswer
{
    unsigned short length = 0;
    CString line;
    std::uint64_t since = 0;
};
std::optional<HeldAnswer> g_heldAnswer;
// Whether g_heldAnswer holds a line, readable without the lock: every received line drops the held
// answer, and most find none.
std::atomic<bool> g_answerHeld{false};

std::uint64_t UnawaitedLimitMs()
{
    const DWORD guard = g_idleGuardMs;
    return guard > 0 ? guard : quil::kDefaultIdleGuardMs;
}

// Forgets the overdue answers; the time the oldest one still owed went out, if any.
std::optional<std::uint64_t> OldestUnawaited()
{
    const std::uint64_t now = GetTickCount64();
    std::lock_guard<std::mutex> lock(g_unawaitedLock);
    while (!g_unawaited.empty() && now - g_unawaited.front() >= UnawaitedLimitMs())
    {
        VELK_TRACE_MSG(BuildString("An unawaited command got no answer in %u s",
                                   static_cast<unsigned>(UnawaitedLimitMs() / 1000)));
        g_unawaited.pop_front();
    }
    if (g_unawaited.empty())
        return std::nullopt;
    return g_unawaited.front();
}

// The setting in seconds, 0 switching the guard off; absent, the default.
DWORD ReadIdleGuard()
{
    HKEY key = nullptr;
    DWORD seconds = quil::kDefaultIdleGuardMs / 1000;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kGuardKey, 0, KEY_READ, &key) == ERROR_SUCCESS)
    {
        DWORD type = REG_NONE;
        BYTE data[4] = {};
        DWORD size = sizeof data;
        if (RegQueryValueEx(key, kGuardValue, nullptr, &type, data, &size) == ERROR_SUCCESS &&
            type == REG_DWORD && size == sizeof data)
            seconds =
                DWORD(data[0]) | (DWORD(data[1]) << 8) | (DWORD(data[2]) << 16) | (DWORD(data[3]) << 24);
        RegCloseKey(key);
    }
    return std::min<DWORD>(seconds, USER_TIMER_MAXIMUM / 1000) * 1000;
}

bool Begins(const CString& text, const char* head)
{
    return text.str().compare(0, std::char_traits<char>::length(head), head) == 0;
}

} // namespace

// ---- Reply buffers ----

CString CQuil_ReplyText::Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

void CQuil_ReplyText::Set(const CString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text = text;
}

void CQuil_ReplyText::Append(const CString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text += text;
}

int CQuil_ReplyText::AppendLine(const char* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string& text = m_text.str();
    if (length > 0)
        text.append(data, static_cast<std::size_t>(length));
    text.append("\r\n", 2);
    return static_cast<int>(text.size());
}

void CQuil_ReplyText::Empty()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_text.Empty();
}

bool CQuil_ReplyText::IsEmpty() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text.IsEmpty();
}

int CQuil_ReplyText::GetLength() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text.GetLength();
}

// ---- Module state and set-up ----

namespace quil
{

void SetIdleGuard(DWORD milliseconds)
{
    g_idleGuardMs = milliseconds;
}

DWORD IdleGuard()
{
    return g_idleGuardMs;
}

velk::LinkSeam DefaultLinkSeam()
{
    velk::LinkSeam seam;
    seam.plsStartLink = pls_ylda_start_link;
    seam.plsSendUdata = pls_ylda_send_udata;
    seam.plsStopLink = pls_ylda_stop_link;
    SetIpLinkSeam(seam);
    seam.checkVelkType = CheckVelk_Type;
    return seam;
}

void SetLinkSeam(const velk::LinkSeam& seam)
{
    g_seam = seam;
}

const velk::LinkSeam& GetLinkSeam()
{
    return g_seam;
}

int UnawaitedAnswersOwed()
{
    std::lock_guard<std::mutex> lock(g_unawaitedLock);
    return static_cast<int>(g_unawaited.size());
}

void OweUnawaitedAnswers(int count)
{
    std::lock_guard<std::mutex> lock(g_unawaitedLock);
    g_unawaited.insert(g_unawaited.end(), static_cast<std::size_t>(count), GetTickCount64());
}

HINSTANCE ModuleInstance()
{
    return g_moduleInstance;
}

} // namespace quil

void CQuil_Com::Init(QuilProgressFunction progress, QuilReleaseFunction release,
                     QuilMonitorReportFunction monitorReport, HINSTANCE instance)
{
    VELK_TRACE_FUNCTION("CQuil_Com::Init()");
    m_progressFunction = progress;
    m_releaseFunction = release;
    m_monitorReportFunction = monitorReport;
    m_udataIndMsg = RegisterWindowMessage(quil::kUdataIndEvent);
    m_estIndMsg = RegisterWindowMessage(quil::kEstIndEvent);
    m_relIndMsg = RegisterWindowMessage(quil::kRelIndEvent);
    m_infoIndMsg = RegisterWindowMessage(quil::kInfoIndEvent);
    // A second Init keeps the window it made the first time.
    if (m_hWnd == nullptr || !IsWindow(m_hWnd))
        m_hWnd = WindowCreate(instance);
    g_idleGuardMs = ReadIdleGuard();
    m_state = dstDisconnected;
    VELK_RETURN();
}

HWND CQuil_Com::WindowCreate(HINSTANCE instance)
{
    VELK_TRACE_FUNCTION("CQuil_Com::WindowCreate()");
    if (!VELK_REQUIRE_TEXT(instance != nullptr, "instance != NULL"))
        VELK_ERROR_RETURN(nullptr);
    WNDCLASS wc{};
    wc.style = 0;
    wc.lpfnWndProc = MessageReceived;
    wc.hInstance = instance;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.lpszClassName = kClassName;
    RegisterClass(&wc); // registered already after an earlier reset of the module: the class is the same
    VELK_RETURN(CreateWindow(kClassName, kWindowName, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr));
}

void CQuil_Com::SetDialectMaker(int dialect, DialectMaker maker)
{
    if (dialect >= 0 && dialect < static_cast<int>(g_makers.size()))
        g_makers[static_cast<std::size_t>(dialect)] = maker;
}

CQuil_Com* CQuil_Com::Create(int dialect)
{
    VELK_TRACE_FUNCTION("CQuil_Com::Create()");
    if (!VELK_REQUIRE_TEXT(m_mySelf == nullptr, "m_mySelf == NULL"))
        VELK_ERROR_RETURN(m_mySelf);
    if (dialect >= 0 && dialect < static_cast<int>(g_makers.size()) &&
        g_makers[static_cast<std::size_t>(dialect)])
        m_mySelf = g_makers[static_cast<std::size_t>(dialect)]();
    VELK_RETURN(m_mySelf);
}

Quil_StateType CQuil_Com::State()
{
    return static_cast<Quil_StateType>(m_state.load());
}

Quil_StateType CQuil_Com::GetQuil_State() const
{
    return State();
}

int CQuil_Com::AddressFunctions()
{
    return m_addressFunctions;
}

void CQuil_Com::SetCancel(int cancel)
{
    m_cancel = cancel;
    // A wait sees the cancel at once, not at the end of its turn.
    if (cancel == 1)
    {
        if (m_hWnd != nullptr)
            PostMessage(m_hWnd, WM_NULL, 0, 0);
        WakeOtherThreadWait();
    }
}

void CQuil_Com::SetCommunicationMode(int tcpIp)
{
    VELK_TRACE_FUNCTION("CQuil_Com::SetCommunicationMode()");
    if (!VELK_REQUIRE_TEXT(m_state == dstDisconnected, "m_state == dstDisconnected"))
        VELK_ERROR_RETURN();
    m_ipMode = tcpIp;
    VELK_RETURN();
}

bool CQuil_Com::start_Quil_wizardSession(QuilWizardFunction text, QuilReleaseFunction end)
{
    VELK_TRACE_FUNCTION("CQuil_Com::start_Quil_wizardSession()");
    m_wizardFunction = text;
    m_releaseFunction = end; // the end callback hears every later release
    m_wizardSession = true;
    VELK_RETURN(true);
}

void CQuil_Com::EndQuilWizardSession()
{
    VELK_TRACE_FUNCTION("CQuil_Com::EndQuilWizardSession()");
    m_wizardSession = false;
    m_wizardFunction = nullptr;
    VELK_RETURN();
}

// ---- Connect and disconnect ----

ServiceResult CQuil_Com::Handshake(int* dialect)
{
    ServiceResult result = SendUdata(m_addressFunctions == 1 ? quil::kProbeShort : quil::kProbeLong);
    if (result != srOK)
        return result;
    // An old server does not know the probe: its error names the old dialect.
    result = StartWaitLoop(false);
    if (result == srOK || result == srError)
    {
        if (dialect)
            *dialect = result == srOK ? 0 : 1;
        result = srOK;
    }
    return result;
}

ServiceResult CQuil_Com::Connect(unsigned int linkParam1, int, int, unsigned int linkParam2, int* dialect,
                                 int linkParam3, int baudRateRequest)
{
    VELK_TRACE_FUNCTION("CQuil_Com::Connect()");
    ServiceResult result = srUndefined;
    if (!VELK_REQUIRE_TEXT(m_state == dstDisconnected, "m_state == dstDisconnected"))
        VELK_ERROR_RETURN(result);
    // A new connection owes no answer to what an earlier one sent.
    ForgetUnawaited();
    VELK_DUMP(BuildString("CONNECT (LINK_ID = %d)", kLinkId));
    const int started = g_seam.plsStartLink
                            ? g_seam.plsStartLink(m_hWnd, kLinkId, m_estIndMsg, m_relIndMsg, m_udataIndMsg,
                                                  linkParam1, linkParam2, linkParam3)
                            : 0;
    result = started == 0 ? srError : srOK;
    if (result == srOK)
    {
        VELK_TRACE_MSG("Start the connect wait loop");
        result = StartWaitLoop(false);
    }
    if (result == srOK)
    {
        velk::WaitDispatchingTimers(1000);
        result = SendUdata(quil::kInit);
        if (result == srOK)
            result = StartWaitLoop(false);
    }
    if (result == srOK)
        result = Handshake(dialect);
    if (result == srOK && baudRateRequest == 1)
    {
        result = SendUdata(quil::kBaudRate);
        if (result == srOK)
            result = StartWaitLoop(false);
    }
    // A link that was started, whether or not it came up, is stopped when the connect fails.
    if (started != 0 && result != srOK)
    {
        if (g_seam.plsStopLink)
            g_seam.plsStopLink(m_hWnd, kLinkId);
        m_state = dstDisconnected;
    }
    VELK_RETURN(result);
}

ServiceResult CQuil_Com::Connect(RVELKIP_Connection* connection, int* dialect)
{
    VELK_TRACE_FUNCTION("CQuil_Com::Connect()");
    ServiceResult result = srUndefined;
    if (!VELK_REQUIRE_TEXT(m_state == dstDisconnected, "m_state == dstDisconnected"))
        VELK_ERROR_RETURN(result);
    // A new connection owes no answer to what an earlier one sent.
    ForgetUnawaited();
    VELK_DUMP(BuildString("CONNECT (LINK_ID = %d)", kLinkId));
    const int connected = g_seam.ipConnect ? g_seam.ipConnect(m_hWnd, kLinkId, m_estIndMsg, m_relIndMsg,
                                                              m_infoIndMsg, m_udataIndMsg, connection, 0)
                                           : -1;
    // Link 1 joins the connection at once: no establish indication comes on this carrier.
    result = static_cast<ServiceResult>(connected);
    if (result == srOK)
        m_state = dstConnected;
    if (result == srOK)
    {
        velk::WaitDispatchingTimers(2000);
        result = SendUdata(quil::kInit);
        if (result == srOK)
        {
            velk::WaitDispatchingTimers(1000);
            result = StartWaitLoop(false);
        }
    }
    if (result == srOK)
        result = Handshake(dialect);
    if (result != srOK && m_state == dstConnected)
    {
        if (g_seam.ipStopLink)
            g_seam.ipStopLink(kRemovalReason, kLinkId);
        m_state = dstDisconnected;
    }
    VELK_RETURN(result);
}

void CQuil_Com::Disconnect(int force)
{
    VELK_TRACE_FUNCTION("CQuil_Com::Disconnect()");
    if (m_state == dstConnected)
    {
        VELK_DUMP(BuildString("DISCONNECT (LINK_ID = %d)", kLinkId));
        if (m_ipMode == 0 || force != 0)
        {
            if (!g_seam.plsStopLink || g_seam.plsStopLink(m_hWnd, kLinkId) == 0)
                VELK_TRACE_MSG("PLS returned NOT_OK on pls_ylda_stop_link() call");
        }
        else if (!g_seam.ipStopLink || g_seam.ipStopLink(kRemovalReason, kLinkId) == 0)
        {
            // No removal went out, so no confirmation will come to wait for.
            VELK_TRACE_MSG("RVELK IP returned NOT OK on StopLink() call");
        }
        else
        {
            // The TCP/IP link answers the removal with "C:OK" on link 1, which ends the wait.
            StartWaitLoop(false);
        }
    }
    m_state = dstDisconnected;
    m_currentResult = srDisconnected;
    VELK_RETURN();
}

void CQuil_Com::StopLinkOnCarrier(const char* plsRefused, const char* ipRefused)
{
    if (m_ipMode != 0)
    {
        if (!g_seam.ipStopLink || g_seam.ipStopLink(kRemovalReason, kLinkId) == 0)
            VELK_TRACE_MSG(ipRefused);
    }
    else if (!g_seam.plsStopLink || g_seam.plsStopLink(m_hWnd, kLinkId) == 0)
    {
        VELK_TRACE_MSG(plsRefused);
    }
}

CQuil_Com::~CQuil_Com()
{
    VELK_TRACE_FUNCTION("CQuil_Com::~CQuil_Com()");
    switch (m_state.load())
    {
    case dstConnected:
        StopLinkOnCarrier("PLS returned NOT_OK on pls_ylda_stop_link() call",
                          "RVELK IP returned NOT OK on StopLink() call");
        // The stopped link sends no release to tell of it, and a connect needs the disconnected state.
        m_state = dstDisconnected;
        break;
    case dstUndefined:
    case dstDisconnected:
        break;
    default:
        VELK_TRACE_MSG("Default statement reached");
        break;
    }
    m_mySelf = nullptr;
}

// ---- Requests ----

ServiceResult CQuil_Com::SendUdata(const CString& text)
{
    // A line held from before this request answered an unawaited command, with no request waiting.
    DropHeldAnswer();
    return SendText(text, false);
}

ServiceResult CQuil_Com::SendUnawaited(const CString& text)
{
    const ServiceResult result = SendText(text, false);
    if (result == srOK)
    {
        std::lock_guard<std::mutex> lock(g_unawaitedLock);
        g_unawaited.push_back(GetTickCount64());
    }
    return result;
}

bool CQuil_Com::TakeUnawaitedAnswer(unsigned short length, const CString& line)
{
    if (!OldestUnawaited())
        return false;
    std::lock_guard<std::mutex> lock(g_unawaitedLock);
    if (!g_unawaited.empty())
        g_unawaited.pop_front();
    g_heldAnswer = HeldAnswer{length, line, GetTickCount64()};
    g_answerHeld.store(true, std::memory_order_release);
    return true;
}

void CQuil_Com::DropHeldAnswer()
{
    if (!g_answerHeld.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(g_unawaitedLock);
    g_heldAnswer.reset();
    g_answerHeld.store(false, std::memory_order_release);
}

void CQuil_Com::ForgetUnawaited()
{
    std::lock_guard<std::mutex> lock(g_unawaitedLock);
    g_unawaited.clear();
    g_heldAnswer.reset();
    g_answerHeld.store(false, std::memory_order_release);
}

std::optional<std::uint64_t> CQuil_Com::ReleaseHeldAnswer()
{
    std::optional<HeldAnswer> due;
    {
        std::lock_guard<std::mutex> lock(g_unawaitedLock);
        if (!g_heldAnswer)
            return std::nullopt;
        const std::uint64_t held = GetTickCount64() - g_heldAnswer->since;
        if (held < kHeldAnswerMs)
            return kHeldAnswerMs - held;
        due = std::move(g_heldAnswer);
        g_heldAnswer.reset();
        g_answerHeld.store(false, std::memory_order_release);
    }
    VELK_TRACE_MSG("An unawaited command got no answer: the line held for it answers the request");
    if (m_mySelf != nullptr && m_state == dstConnected)
        m_mySelf->HandleUdataMessage(due->length, due->line);
    velk::RecoverInternalError();
    return std::nullopt;
}

namespace
{

// A send from another thread (the old dialect's worker), run on the hidden window's thread: the link
// libraries take calls only on the thread that started them.
constexpr UINT kSendOnWindowThread = WM_USER + 1;
// A task posted from another thread (quil::PostWindowTask): wParam is the function.
constexpr UINT kWindowTask = WM_USER + 2;
struct SendRequest
{
    const CString* text;
    bool secret;
    ServiceResult result;
};

} // namespace

ServiceResult CQuil_Com::SendText(const CString& text, bool secret)
{
    if (m_hWnd != nullptr && GetWindowThreadProcessId(m_hWnd, nullptr) != GetCurrentThreadId())
    {
        SendRequest request{&text, secret, srError};
        SendMessage(m_hWnd, kSendOnWindowThread, reinterpret_cast<WPARAM>(&request), 0);
        return request.result;
    }
    VELK_TRACE_FUNCTION("CQuil_Com::SendUdata()");
    // The terminating NUL goes with the text: a text that ends in a NUL of its own ends in two.
    const int dataLen = text.GetLength() + 1;
    // A raw command of the wizard may carry a login: only its length is told.
    VELK_TRACE_MSG(secret ? BuildString("data length = %d", dataLen)
                          : BuildString("data = %s", text.GetString()));
    if (m_state != dstConnected)
        VELK_RETURN(srQuilLinkNotEstablished);
    if (!VELK_CHECK(dataLen <= PLS_YLDA_MAX_DATA_LEN))
        VELK_ERROR_RETURN(srError);
    char* bytes = const_cast<char*>(text.GetString());
    if (!secret)
    {
        VELK_DUMP(BuildString("SEND PLS_YLDA DATA (LINK_ID = %d, LENGTH = %d):", kLinkId, dataLen));
        velk::DumpBytes(reinterpret_cast<const unsigned char*>(bytes), dataLen);
    }
    const auto length = static_cast<unsigned short>(dataLen);
    int sent = 0;
    if (m_ipMode != 0)
        sent = g_seam.ipSendDataPacket ? g_seam.ipSendDataPacket(kLinkId, length, bytes) : 0;
    else
        sent = g_seam.plsSendUdata ? g_seam.plsSendUdata(m_hWnd, kLinkId, length, bytes) : 0;
    VELK_RETURN(sent == 0 ? srError : srOK);
}

MonitorStruct quil::StartedMonitor(void* owner, void* handle, const CString& name, const CString& command,
                                   const CString& unit)
{
    MonitorStruct entry;
    entry.owner = owner;
    entry.handle = handle;
    entry.name = name;
    entry.command = command + CString('\0');
    entry.unit = unit;
    entry.kind = 3;
    return entry;
}

CString quil::LineFeedsToCrLf(const CString& text)
{
    CString converted;
    converted.Preallocate(text.GetLength() + 8);
    for (char c : text.str())
    {
        if (c == '\n')
            converted += "\r\n";
        else
            converted += c;
    }
    return converted;
}

bool quil::PostWindowTask(WindowTask task)
{
    return task != nullptr && CQuil_Com::m_hWnd != nullptr &&
           PostMessage(CQuil_Com::m_hWnd, kWindowTask, reinterpret_cast<WPARAM>(task), 0) != FALSE;
}

ServiceResult CQuil_Com::Reset(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_Com::Reset()");
    if (m_state != dstConnected)
        VELK_RETURN(srQuilLinkNotEstablished);
    // The unit resets: no answer is awaited.
    VELK_RETURN(SendUdata(command));
}

ServiceResult CQuil_Com::SendMsg(const CString& command, long timeoutMs)
{
    VELK_TRACE_FUNCTION("CQuil_Com::SendMsg()");
    if (m_state != dstConnected)
        VELK_RETURN(srQuilLinkNotEstablished);
    DropHeldAnswer();
    SendText(command, true);
    const long period = std::clamp<long>(timeoutMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    VELK_RETURN(StartTimer(quil::kSendMsgTimer, static_cast<int>(period), 0));
}

ServiceResult CQuil_Com::SetLocalRemoteMode(const CString& command)
{
    VELK_TRACE_FUNCTION("CQuil_Com::SetLocalRemoteMode()");
    if (m_state != dstConnected)
        VELK_RETURN(srQuilLinkNotEstablished);
    ServiceResult result = SendUdata(command);
    if (result == srOK)
        result = StartWaitLoop(false);
    VELK_RETURN(result);
}

void CQuil_Com::NoMore() {}

// ---- Waits ----

namespace
{

// Marks the calling thread as the one whose wait the window's thread wakes, while it is not the
// window's own thread.
class OtherThreadWait
{
public:
    OtherThreadWait()
    {
        const DWORD self = GetCurrentThreadId();
        if (CQuil_Com::m_hWnd != nullptr && GetWindowThreadProcessId(CQuil_Com::m_hWnd, nullptr) != self)
        {
            g_otherThreadWait = self;
            m_marked = true;
        }
    }
    ~OtherThreadWait()
    {
        if (m_marked)
            g_otherThreadWait = 0;
    }
    OtherThreadWait(const OtherThreadWait&) = delete;
    OtherThreadWait& operator=(const OtherThreadWait&) = delete;

private:
    bool m_marked = false;
};

} // namespace

void CQuil_Com::WakeOtherThreadWait()
{
    const DWORD waiting = g_otherThreadWait;
    if (waiting != 0)
        PostThreadMessage(waiting, WM_NULL, 0, 0);
}

ServiceResult CQuil_Com::StartWaitLoop(bool ignoreCancel, bool keepResult)
{
    const OtherThreadWait marked;
    if (!keepResult)
        m_currentResult = srUndefined;
    VELK_TRACE_MSG("Starting Quil wait loop");
    const std::uint64_t started = GetTickCount64();
    const DWORD guard = g_idleGuardMs;
    for (;;)
    {
        if (m_cancel == 1 && !ignoreCancel)
            m_currentResult = srCancel;
        if (m_currentResult != srUndefined)
            break;
        DWORD turn = kTurnMs;
        if (const std::optional<std::uint64_t> left = ReleaseHeldAnswer())
            turn = static_cast<DWORD>(std::min<std::uint64_t>(turn, *left));
        if (m_currentResult != srUndefined)
            break;
        if (guard > 0)
        {
            // A server that has gone silent must not hold the terminal for ever.
            const std::uint64_t quietSince = std::max(started, g_lastActivity.load());
            const std::uint64_t quiet = GetTickCount64() - quietSince;
            if (quiet >= guard)
            {
                VELK_TRACE_MSG(
                    BuildString("No answer on the Quil link for %u s", static_cast<unsigned>(guard / 1000)));
                m_currentResult = srTimeout;
                break;
            }
            turn = static_cast<DWORD>(std::min<std::uint64_t>(turn, guard - quiet));
        }
        if (velk::PumpOneMessage(turn) == velk::PumpTurn::quit)
        {
            // The program is ending: leave the request for the outer loops to see the quit.
            m_currentResult = srError;
            break;
        }
    }
    if (m_cancel == 1)
        m_currentResult = srCancel;
    const int result = m_currentResult;
    return result == srDisconnected || result == srQuilLinkNotEstablished
               ? srCancel
               : static_cast<ServiceResult>(result);
}

ServiceResult CQuil_Com::StartTimer(int timerId, int periodMs, int withProgress, bool keepResult)
{
    const OtherThreadWait marked;
    if (!keepResult)
        m_currentResult = srUndefined;
    VELK_TRACE_MSG(BuildString("Starting timer, id = %d, time (ms) = %d", timerId, periodMs));
    if (m_hWnd == nullptr ||
        SetTimer(m_hWnd, static_cast<UINT_PTR>(timerId), static_cast<UINT>(periodMs), TimeoutReceived) == 0)
    {
        m_currentResult = srError;
        return srError;
    }
    m_timerRunning = true;
    while (m_currentResult == srUndefined || m_collecting)
    {
        DWORD turn = kTurnMs;
        if (const std::optional<std::uint64_t> left = ReleaseHeldAnswer())
            turn = static_cast<DWORD>(std::min<std::uint64_t>(turn, *left));
        if (m_currentResult != srUndefined && !m_collecting)
            break;
        if (velk::PumpOneMessage(turn) == velk::PumpTurn::quit)
        {
            m_collecting = false;
            m_currentResult = srError;
            break;
        }
        if (withProgress != 0 && m_state == dstConnected)
        {
            const QuilProgressFunction progress = m_progressFunction;
            CString text;
            if (progress && progress(0, text) == prrCancel)
                m_currentResult = srCancel;
        }
    }
    const int result = m_currentResult;
    // An expiry has stopped its timer already.
    if (result != srTimeout)
    {
        KillTimer(m_hWnd, static_cast<UINT_PTR>(timerId));
        m_timerRunning = false;
    }
    return static_cast<ServiceResult>(result);
}

void CQuil_Com::TimeoutReceived(HWND, UINT, UINT_PTR timerId, DWORD)
{
    VELK_TRACE_FUNCTION("CQuil_Com::TimeoutReceived()");
    const int id = static_cast<int>(timerId);
    VELK_TRACE_MSG(BuildString("Timeout expired, timerId = %d", id));
    // A timer expires at most once.
    KillTimer(m_hWnd, timerId);
    switch (id)
    {
    case quil::kConnectTimer:
        VELK_TRACE_MSG("Expired connect timeout, stop the quil link");
        StopLinkOnCarrier("PLS returned NOT_OK on pls_ylda_stop_link()",
                          "RVELK IP returned NOT OK on StopLink()");
        m_state = dstDisconnected;
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 12:
    case 13:
    case 17:
        break;
    case quil::kMonitorTimer:
        m_monitorValue.Set("Timeout! Monitor has been restarted.\r\n");
        break;
    default:
        VELK_TRACE_MSG(BuildString("Wrong timerId received, timerId = %d", id));
        break;
    }
    m_currentResult = srTimeout;
    m_collecting = false;
    m_timerRunning = false;
    WakeOtherThreadWait();
    VELK_RETURN();
}

// ---- Receiving ----

LRESULT CQuil_Com::MessageReceived(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kSendOnWindowThread && wParam != 0)
    {
        auto* request = reinterpret_cast<SendRequest*>(wParam);
        request->result = SendText(*request->text, request->secret);
        return 1;
    }
    if (message == kWindowTask && wParam != 0)
    {
        reinterpret_cast<quil::WindowTask>(wParam)();
        return 1;
    }
    if (m_state == dstUndefined || message == 0 ||
        (message != m_udataIndMsg && message != m_estIndMsg && message != m_relIndMsg &&
         message != m_infoIndMsg))
        return DefWindowProc(hwnd, message, wParam, lParam);
    VELK_TRACE_FUNCTION("CQuil_Com::MessageReceived()");
    g_lastActivity = GetTickCount64();
    velk::LockedLinkIndication block(wParam);
    if (!block.valid)
        VELK_RETURN(1);
    const velk::LinkIndication& ind = block.ind;
    if (message == m_udataIndMsg)
    {
        if (ind.link != kLinkId || ind.data == nullptr)
            VELK_RETURN(1);
        VELK_DUMP(BuildString("RECEIVE PLS_YLDA DATA (LINK_ID = %d, LENGTH = %d):",
                              static_cast<int>(ind.link), static_cast<int>(ind.length)));
        velk::DumpBytes(ind.data, ind.length);
        if (m_state != dstConnected)
            VELK_RETURN(1);
        // Exactly the received bytes: a NUL at the end of the data stays a character of the text.
        const CString text(reinterpret_cast<const char*>(ind.data), ind.length);
        if (m_mySelf == nullptr)
            HandleConnectMessage(ind.length, text);
        else if (m_wizardSession)
            HandleUdataMessageWizard(ind.length, text);
        else
            m_mySelf->HandleUdataMessage(ind.length, text);
        // A reply that did not fit is the request's failure, not the program's.
        velk::RecoverInternalError();
    }
    else if (message == m_estIndMsg)
    {
        if (ind.link != kLinkId)
        {
            VELK_TRACE_MSG("Establish indication received with wrong pls_ylda_link_id");
            m_currentResult = srError;
        }
        else if (m_state == dstDisconnected)
        {
            m_state = dstConnected;
            m_currentResult = srOK;
        }
        else
        {
            VELK_TRACE_MSG("Establish indication received in connected state");
            m_currentResult = srError;
        }
    }
    else
    {
        const bool release = message == m_relIndMsg;
        if (ind.link != kLinkId)
        {
            VELK_TRACE_MSG(release ? "Release indication received with wrong pls_ylda_link_id"
                                   : "Release indication received with wrong Link");
        }
        else if (m_state == dstConnected)
        {
            m_state = dstDisconnected;
            const QuilReleaseFunction released = m_releaseFunction;
            if (released)
                released(release ? -1 : static_cast<int>(ind.code));
            m_currentResult = m_wizardSession ? srDisconnected : srCancel;
        }
        else
        {
            VELK_TRACE_MSG("Release indication received in disconnected state");
        }
    }
    // A worker's wait sees the result at once.
    WakeOtherThreadWait();
    VELK_RETURN(1);
}

void CQuil_Com::HandleConnectMessage(unsigned short length, const CString& text)
{
    VELK_TRACE_FUNCTION("CQuil_Com::HandleConnectMessage()");
    VELK_TRACE_MSG(
        BuildString("message = %s", text.Left(std::min<int>(length, kMessageTraceLength)).GetString()));
    if (Begins(text, "C:Ok"))
        m_currentResult = srOK;
    else if (Begins(text, "E:"))
        m_currentResult = srError;
    else if (Begins(text, "D:"))
    {
        m_addressFunctions = 0;
        m_currentResult = srOK;
    }
    else if (Begins(text, "C:"))
    {
        // Another completion: the step goes on waiting.
    }
    else if (Begins(text, "OK"))
    {
        m_addressFunctions = 1;
        m_currentResult = srOK;
    }
    else if (Begins(text, "Ok! Baudrate"))
        m_currentResult = srOK;
    else if (!text.IsEmpty())
        m_currentResult = srError;
    VELK_RETURN();
}

void CQuil_Com::HandleUdataMessageWizard(unsigned short, const CString& text)
{
    VELK_TRACE_FUNCTION("CQuil_Com::HandleUdataMessageWizard()");
    const QuilWizardFunction wizard = m_wizardFunction;
    if (wizard)
        wizard(text);
    CString head = text.Left(4);
    head.MakeLower();
    if (Begins(text, "E:"))
        m_currentResult = srError;
    else if (head == "c:ok")
        m_currentResult = srOK;
    else if (Begins(text, "New style of addressing is not implemented"))
        m_currentResult = srError;
    VELK_RETURN();
}

// ---- The dialects' operations the base answers itself ----

namespace
{

ServiceResult NotInThisDialect(const char* function)
{
    VELK_TRACE_FUNCTION(function);
    VELK_RETURN(srError);
}

} // namespace

ServiceResult CQuil_Com::ReadRE_Log(const CString&, CString&, QuilProgressFunction)
{
    return NotInThisDialect("CQuil_Com::ReadRE_Log()");
}

ServiceResult CQuil_Com::ReadPostMortemLog(const CString&, CString&, QuilProgressFunction)
{
    return NotInThisDialect("CQuil_Com::ReadPostMortemLog()");
}

ServiceResult CQuil_Com::ReadREAdditionalLog(const CString&, CString&, QuilProgressFunction)
{
    return NotInThisDialect("CQuil_Com::ReadREAdditionalLog()");
}

ServiceResult CQuil_Com::ReadListLoadModuleContainersLog(const CString&, CString&, QuilProgressFunction)
{
    return NotInThisDialect("CQuil_Com::ReadListLoadModuleContainersLog()");
}

ServiceResult CQuil_Com::GetAISGDevInfo(const CString&, ALD_DevInfo&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetAISGDevInfo()");
}

ServiceResult CQuil_Com::GetAlarmStatus(const CString&, CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetAlarmStatus()");
}

ServiceResult CQuil_Com::GetAISGDevData(const CString&, ALD_DevData&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetAISGDevData()");
}

ServiceResult CQuil_Com::SetAISGDevData(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::SetAISGDevData()");
}

ServiceResult CQuil_Com::ALD_Calibrate(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::ALD_Calibrate()");
}

ServiceResult CQuil_Com::SetTilt(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::SetTilt()");
}

ServiceResult CQuil_Com::GetTilt(const CString&, int&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetTilt()");
}

ServiceResult CQuil_Com::GetSfpInfo(const CString&, CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetSfpInfo()");
}

ServiceResult CQuil_Com::AisgResetSoftware(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::AisgResetSoftware()");
}

ServiceResult CQuil_Com::AisgSelfTest(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::AisgSelfTest()");
}

ServiceResult CQuil_Com::GetEfuse(const CString&, CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetEfuse()");
}

ServiceResult CQuil_Com::SetEfuseSettings(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::SetEfuseSettings()");
}

ServiceResult CQuil_Com::GetEfuseSettings(const CString&, EfuseStatus_data&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetEfuseSettings()");
}

ServiceResult CQuil_Com::SetSUAdminState(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::SetSUAdminState()");
}

ServiceResult CQuil_Com::GetSUAdminState(const CString&, CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetSUAdminState()");
}

ServiceResult CQuil_Com::FormatConnectedALDString(const CString&, Kolm_ALD_DependencyWay&)
{
    return NotInThisDialect("CQuil_Com::FormatConnectedALDString()");
}

ServiceResult CQuil_Com::GetConnectedALDs(const CString&, Kolm_ALD_DependencyWay&, CString&)
{
    return NotInThisDialect("CQuil_Com::GetConnectedALDs()");
}

ServiceResult CQuil_Com::ClearActiveAlarms(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::ClearActiveAlarms()");
}

ServiceResult CQuil_Com::FormatAlarmStatusString(const CString&, CString&)
{
    return NotInThisDialect("CQuil_Com::FormatAlarmStatusString()");
}

// ---- The module's reset and load hook ----

struct CQuil_ComAccess
{
    static void Reset()
    {
        if (CQuil_Com::m_hWnd != nullptr && IsWindow(CQuil_Com::m_hWnd))
            DestroyWindow(CQuil_Com::m_hWnd);
        UnregisterClass(kClassName, nullptr);
        CQuil_Com::m_hWnd = nullptr;
        CQuil_Com::m_state = dstUndefined;
        CQuil_Com::m_mySelf = nullptr;
        CQuil_Com::m_currentResult = srUndefined;
        CQuil_Com::m_progressFunction = nullptr;
        CQuil_Com::m_releaseFunction = nullptr;
        CQuil_Com::m_monitorReportFunction = nullptr;
        CQuil_Com::m_ipMode = 0;
        CQuil_Com::m_addressFunctions = 0;
        CQuil_Com::m_wizardSession = false;
        CQuil_Com::m_wizardFunction = nullptr;
        CQuil_Com::m_cancel = 0;
        CQuil_Com::m_timerRunning = false;
        CQuil_Com::m_collecting = false;
        CQuil_Com::m_monitorValue.Empty();
        CQuil_Com::m_monitorList.Empty();
        CQuil_Com::m_logText.Empty();
        {
            std::lock_guard<std::mutex> lock(CQuil_Com::m_dxlBuffer.lock);
            CQuil_Com::m_dxlBuffer.bytes.clear();
            CQuil_Com::m_dxlBuffer.length = 0;
            CQuil_Com::m_dxlBuffer.requested = 0;
        }
        g_seam = quil::DefaultLinkSeam();
        g_idleGuardMs = quil::kDefaultIdleGuardMs;
        g_lastActivity = 0;
        g_otherThreadWait = 0;
    }
};

void quil::ResetSession()
{
    CQuil_ComAccess::Reset();
}

BOOL QuilClientMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason)
    {
    case DLL_PROCESS_ATTACH:
        g_moduleInstance = instance;
        return TRUE;
    case DLL_PROCESS_DETACH:
        g_moduleInstance = nullptr;
        return TRUE;
    default:
        VELK_TRACE_MSG("Default statement reached");
        return FALSE;
    }
}
