/*
 * Opens an SSH tunnel by running plink as a child process and answering the questions it prints.
 * The constructor finds the program and starts a transcript; ConnectSSH then checks the settings,
 * starts plink and searches its collected output for known phrases until access is granted,
 * refused, cancelled or out of time. Approved host key fingerprints are kept in the settings store
 * and given to plink on later connections. Once connected, a listener thread takes over reading
 * from m_plink, so it has to be stopped before that process object is released. Failures leave
 * their text in m_lastError.
 */
#include "rvelk_ip/internal/ssh_handler.h"

#include "common/registry_helpers.h"
#include "general/shared_constants.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/messages.h"
#include "platform/core/safe_save.h"
#include "platform/core/settings_store.h"

#include <chrono>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

const char* const kProductKey = velk::constants::kVelkWindowsKey;
constexpr size_t kPasswordRoom = 50;
// Bounds the wait for plink's first output in each pass of the connect loop, so that a cancel, the
// deadline and the dialog's messages get their turn.
constexpr DWORD kReadSliceMs = 100;

// Not owned, and null when there is no user interface; each use tests for that.
ITunnelDialogs* g_dialogs = nullptr;

// Overwrites before clearing, since clear alone leaves the characters in the string's memory.
void Wipe(std::string& text)
{
    volatile char* p = text.data();
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

bool Contains(const std::string& text, const char* what)
{
    return text.find(what) != std::string::npos;
}

// A host name or address as plink takes it: ASCII letters, digits, dots, dashes and underscores, not
// beginning with a dash (which plink would read as an option). The letters are tested by hand: the
// C library's classes follow the user's locale, in which a byte such as 0xE9 may be a letter.
bool IsHost(const CString& host)
{
    if (host.IsEmpty() || host[0] == '-')
        return false;
    for (int i = 0; i < host.GetLength(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(host[i]);
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // A colon is refused too, so an IPv6 literal does not pass. The forwarding argument uses
        // colons as separators, and one inside the address would shift its fields.
        if (!(letter || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_'))
            return false;
    }
    return true;
}

bool IsPort(const CString& port)
{
    // At most five digits keeps atoi far from overflow: 99999 still converts and is then refused
    // by the range, while 00022 passes as 22.
    if (port.IsEmpty() || port.GetLength() > 5)
        return false;
    for (int i = 0; i < port.GetLength(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(port[i])))
            return false;
    const int value = std::atoi(port);
    return value >= 1 && value <= 65535;
}

bool IsUser(const CString& user)
{
    if (user.IsEmpty() || user[0] == '-')
        return false;
    for (int i = 0; i < user.GetLength(); ++i)
    {
        // Without the unsigned cast, bytes above 0x7F could be negative where char is signed and
        // be refused as control characters.
        const unsigned char c = static_cast<unsigned char>(user[i]);
        if (c <= ' ' || c == 0x7F)
            return false;
    }
    return true;
}

// The last line of what plink wrote, when it is its question for the password.
bool IsPasswordPrompt(const std::string& text)
{
    const size_t lineStart = text.find_last_of('\n');
    std::string line = lineStart == std::string::npos ? text : text.substr(lineStart + 1);
    // The prompt ends in a blank, as in "password: ", so trailing blanks go before the comparison.
    // Text that ends in a newline leaves an empty line here and is no prompt.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    const auto endsWith = [&](const char* tail)
    {
        const size_t n = std::strlen(tail);
        return line.size() >= n && line.compare(line.size() - n, n, tail) == 0;
    };
    return endsWith("password:") || endsWith("Password:");
}

// The SHA256 fingerprint plink shows for the server's key.
std::string FingerprintOf(const std::string& text)
{
    // The last match is taken, up to the next white space, so the result keeps its "SHA256:"
    // prefix. It is empty when there is none, which ConnectSSH treats as not approved.
    const size_t at = text.rfind("SHA256:");
    if (at == std::string::npos)
        return std::string();
    size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
        ++end;
    return text.substr(at, end - at);
}

std::string DataFolder()
{
    // An empty variable counts as unset. Without HOME either, the folder is relative to the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0')
        return data;
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share";
}

// plink beside the program first, then on the search path.
std::string FindPlink()
{
    char self[4096];
    const DWORD length = GetModuleFileName(nullptr, self, sizeof self);
    // A length equal to the buffer size means that the path was cut off, so it is not used.
    if (length > 0 && length < sizeof self)
    {
        const fs::path beside = fs::path(self).parent_path() / "plink";
        if (access(beside.c_str(), X_OK) == 0)
            return beside.string();
    }
    if (const char* path = std::getenv("PATH"))
    {
        std::string folders = path;
        for (size_t start = 0; start <= folders.size();)
        {
            const size_t colon = folders.find(':', start);
            const std::string folder =
                folders.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
            // An empty entry in PATH traditionally means the current directory; it is skipped, so
            // plink is not picked up from there.
            if (!folder.empty())
            {
                const fs::path candidate = fs::path(folder) / "plink";
                if (access(candidate.c_str(), X_OK) == 0)
                    return candidate.string();
            }
            if (colon == std::string::npos)
                break;
            start = colon + 1;
        }
    }
    return std::string();
}

// Handles all waiting messages, then returns without blocking. WM_QUIT is posted again so that the
// program's own message loop still gets to see it.
void PumpOnce()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (msg.message == WM_QUIT)
        {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

} // namespace

// Returns the previous dialogs so that the caller can put them back.
ITunnelDialogs* SetTunnelDialogs(ITunnelDialogs* dialogs)
{
    ITunnelDialogs* previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}

void TunnelBringToForeground(HWND window)
{
    if (g_dialogs != nullptr)
        g_dialogs->BringToForeground(window);
}

// Never fails outright: a missing plink only leaves m_program empty and a text in m_lastError, and
// ConnectSSH then returns false. With a null connection the default settings stay.
CSSH_Handler::CSSH_Handler(const RVELKIP_Connection* connection)
{
    VELK_TRACE_FUNCTION("CSSH_Handler::CSSH_Handler()");
    if (connection != nullptr)
        m_connection = *connection;
    const fs::path folder = fs::path(DataFolder()) / "Halvex" / "Velk";
    std::error_code error;
    // The error_code overload keeps a folder that cannot be made from throwing out of the
    // constructor.
    fs::create_directories(folder, error);
    m_transcript = (folder / "plinkMessageLog.txt").string();
    // The transcript starts empty with each handler, readable by the user alone.
    velk::SaveWholeFile(m_transcript, {}, 0600);
    m_program = FindPlink();
    if (m_program.empty())
        m_lastError = "plink.exe does not exist in the same folder as velk.exe!";
    VELK_RETURN();
}

CSSH_Handler::~CSSH_Handler()
{
    // Also joins the listener thread; destroying a std::thread that is still joinable would end
    // the program.
    DisconnectSSH();
    Wipe(m_connection.drelPassword.str());
}

// Doubles as the name under which an approved fingerprint is stored, so the same host on another
// port needs an approval of its own.
CString CSSH_Handler::HostAndPort() const
{
    return m_connection.drelAddress + ":" + m_connection.drelSshPort;
}

// The three checks come first because the values become plink arguments, where a leading dash or a
// stray colon would change their meaning. On false, m_lastError says which group of settings was
// refused and argv is left as it was.
bool CSSH_Handler::BuildCommandLine(std::vector<std::string>& argv)
{
    const RVELKIP_Connection& c = m_connection;
    if (!IsHost(c.drelAddress) || !IsHost(c.bscAddress))
    {
        m_lastError = "The address of the adjunct processor or of the BSC is not a host name or address.";
        return false;
    }
    if (!IsPort(c.bscPort) || !IsPort(c.drelSshPort))
    {
        m_lastError = "The BSC port and the SSH port must be numbers from 1 to 65535.";
        return false;
    }
    if (!IsUser(c.drelUserName))
    {
        m_lastError =
            "The user name of the adjunct processor must not be empty, hold blanks or begin with '-'.";
        return false;
    }
    // -v is required: ConnectSSH recognises its progress by phrases from the verbose output. -N
    // asks for no remote command, only the forwarding.
    argv = {m_program, "-ssh", "-v", "-N"};
    // With -hostkey plink accepts only the key named here. Without a stored fingerprint it asks
    // about an unknown key, and ConnectSSH brings that question to the user.
    const CString approved = GetRegString(CString(kProductKey) + "\\" + kHostKeysKey, HostAndPort(), "", 0);
    if (!approved.IsEmpty())
    {
        argv.push_back("-hostkey");
        argv.push_back(approved.GetString());
    }
    argv.push_back("-L");
    // With local port 5000 and a BSC named bsc1 this gives localhost:5000:bsc1:14000. The
    // listening end is bound to localhost, so other machines cannot use the tunnel through this
    // one.
    argv.push_back(std::string("localhost:") + c.bscPort.GetString() + ":" + c.bscAddress.GetString() +
                   ":14000");
    argv.push_back(c.drelAddress.GetString());
    argv.push_back("-P");
    argv.push_back(c.drelSshPort.GetString());
    argv.push_back("-l");
    argv.push_back(c.drelUserName.GetString());
    return true;
}

bool CSSH_Handler::StartPlink()
{
    std::vector<std::string> argv;
    if (!BuildCommandLine(argv))
        return false;
    m_plink = std::make_unique<velk::CChildProcess>();
    std::string reason;
    if (!m_plink->Start(argv, &reason))
    {
        // The other methods take a null m_plink to mean that no process is running.
        m_plink.reset();
        m_lastError = "Failed to start PLink process";
        return false;
    }
    return true;
}

// Appends to text, so phrases that arrive in several reads can still be matched. A timeout returns
// true with text unchanged; false means that nothing more can be read.
bool CSSH_Handler::ReadFromPlink(std::string& text, DWORD timeoutMs)
{
    char buffer[4096];
    int got = m_plink ? m_plink->Read(buffer, sizeof buffer - 1, timeoutMs) : velk::CChildProcess::kFailed;
    if (got <= 0)
        return got == velk::CChildProcess::kTimedOut;
    // plink writes its messages in small pieces: what follows at once belongs to the same block.
    size_t length = static_cast<size_t>(got);
    // Collects until a 20 ms pause or until the buffer is full. A longer message simply continues
    // in the next call.
    while (length < sizeof buffer - 1)
    {
        got = m_plink->Read(buffer + length, sizeof buffer - 1 - length, 20);
        if (got <= 0)
            break;
        length += static_cast<size_t>(got);
    }
    const std::string block(buffer, length);
    WritePlinkMessageLog(block);
    text += block;
    return true;
}

void CSSH_Handler::WritToPlink(const std::string& text)
{
    if (m_plink)
        m_plink->Write(text.data(), text.size(), 2000);
}

// Logs what plink prints, not what is written to it, so the password lines sent by SendPassword
// are not added here. A file that cannot be opened is passed over without disturbing the
// connection.
void CSSH_Handler::WritePlinkMessageLog(const std::string& text)
{
    FILE* file = std::fopen(m_transcript.c_str(), "a");
    if (file == nullptr)
        return;
    const std::time_t now = std::time(nullptr);
    char when[64] = "";
    // ctime_r fills a buffer of the caller's, which matters because the listener thread logs too.
    // Its text ends in a newline, so the message starts on the next line.
    ctime_r(&now, when);
    std::fprintf(file, "%s %s \n\n", when, text.c_str());
    std::fclose(file);
}

// A false return ends the connection attempt. ConnectSSH empties m_lastError beforehand, so a text
// found there afterwards was set here and tells a missing dialog from a plain refusal.
bool CSSH_Handler::SendPassword()
{
    CString& stored = m_connection.drelPassword;
    if (!stored.IsEmpty())
    {
        // A stored password is sent here once per connection attempt; being asked again means that
        // it was not accepted. One longer than 50 bytes is refused, whereas typed input is cut to
        // that length.
        if (!m_firstAttempt || static_cast<size_t>(stored.GetLength()) > kPasswordRoom)
            return false;
        m_firstAttempt = false;
        std::string line = std::string(stored.GetString()) + "\n";
        WritToPlink(line);
        Wipe(line);
        return true;
    }
    if (g_dialogs == nullptr)
    {
        m_lastError = "Error: Could not open password dialog box!";
        return false;
    }
    CString typed;
    const int answer = g_dialogs->AskPassword(m_connection.drelUserName, m_connection.drelAddress, typed);
    if (answer == -1)
    {
        m_lastError = "Error: Could not open password dialog box!";
        return false;
    }
    if (answer != IDOK)
        return false;
    if (static_cast<size_t>(typed.GetLength()) > kPasswordRoom)
        typed = typed.Left(static_cast<int>(kPasswordRoom));
    // Kept for later connections of this handler until the destructor wipes it. The copy must come
    // before the wipe, which empties typed.
    stored = typed;
    Wipe(typed.str());
    std::string line = std::string(stored.GetString()) + "\n";
    WritToPlink(line);
    Wipe(line);
    return true;
}

// Blocks until the tunnel is up or the attempt has failed. A handler that is already connected
// must be disconnected first: the old listener would still be reading from the process replaced
// here, and assigning over a joinable std::thread ends the program.
bool CSSH_Handler::ConnectSSH(bool showDialog)
{
    VELK_TRACE_FUNCTION("CSSH_Handler::ConnectSSH()");
    m_stop = false;
    m_connected = false;
    m_firstAttempt = true;
    // Returns before the dialog is shown, so there is none to close.
    if (m_program.empty())
        VELK_RETURN(false);
    const bool dialog = showDialog && g_dialogs != nullptr;
    if (dialog)
        g_dialogs->ShowConnectingDialog(m_connection.drelAddress,
                                        [this]
                                        {
                                            m_stop = true;
                                            CancelTriger();
                                        });
    bool started = StartPlink();
    const DWORD limitSeconds = GetRegDword(CString(kProductKey) + "\\" + kTunnelKey, "Connect Time Limit",
                                           kDefaultConnectSeconds, 0);
    // Fixed once for the whole attempt: time the user spends on the key or password question
    // counts too. The steady clock is unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
    // What plink wrote since the last prompt we answered; prompts may come in several reads.
    std::string pending;
    while (started)
    {
        if (m_stop)
        {
            CancelConnection();
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            m_lastError.Format("The SSH connection to %s did not come up within %u seconds.",
                               m_connection.drelAddress.GetString(), static_cast<unsigned>(limitSeconds));
            ClosePlink();
            break;
        }
        const bool alive = ReadFromPlink(pending, kReadSliceMs);
        if (dialog)
            PumpOnce();
        // The cancel callback may have run while messages were pumped. The top of the loop then
        // does the cleanup, before any further question is answered.
        if (m_stop)
            continue;
        if (Contains(pending, "Host key not in manually configured list"))
        {
            m_lastError.Format(
                "The host key of %s has changed since it was approved: the connection is refused.",
                HostAndPort().GetString());
            DisconnectSSH();
            break;
        }
        // Tested after the host key refusal, so that the more precise message wins when both are
        // in the collected text.
        if (Contains(pending, "ERROR"))
        {
            m_lastError = pending.c_str();
            DisconnectSSH();
            break;
        }
        if (Contains(pending, "Update cached key?"))
        {
            // plink's own store knows another key for this host: a possible interception.
            WritToPlink("\n");
            m_lastError.Format("The host key of %s has changed: the connection is refused.",
                               HostAndPort().GetString());
            DisconnectSSH();
            break;
        }
        // Both phrases are needed, because the message may arrive in pieces: the answer waits
        // until the question itself is there.
        if (Contains(pending, "host key is not cached") && Contains(pending, "Store key in cache?"))
        {
            const std::string fingerprint = FingerprintOf(pending);
            // The user is asked last, and only when there is a fingerprint to show; an unattended
            // connection is refused without asking.
            const bool approved = !m_connection.unattended && g_dialogs != nullptr && !fingerprint.empty() &&
                                  g_dialogs->ApproveHostKey(HostAndPort(), fingerprint.c_str());
            if (!approved)
            {
                WritToPlink("\n"); // Return abandons the connection
                if (m_connection.unattended || g_dialogs == nullptr)
                    m_lastError.Format(
                        "The host key of %s is not known (%s): only an approved key is accepted "
                        "without a user.",
                        HostAndPort().GetString(), fingerprint.c_str());
                else
                    m_lastError = "User canceled connection!";
                DisconnectSSH();
                break;
            }
            // Pinned from now on; plink's own store is left alone.
            HKEY key = nullptr;
            if (RegCreateKeyEx(HKEY_CURRENT_USER, CString(kProductKey) + "\\" + kHostKeysKey, 0, nullptr, 0,
                               KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS)
            {
                RegSetValueEx(key, HostAndPort(), 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(fingerprint.data()),
                              static_cast<DWORD>(fingerprint.size()));
                RegCloseKey(key);
            }
            WritToPlink("n\n");
            // Without this the same question would be found in the next pass and answered a second
            // time.
            pending.clear();
            continue;
        }
        if (Contains(pending, "Access granted"))
        {
            // The tunnel is there once plink listens on the local port; its verbose output says so.
            const auto forwardBy = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            // The wait ends with the word, after 3 seconds, at the overall deadline or when plink
            // ends, whichever is first.
            while (!Contains(pending, "forwarding") && std::chrono::steady_clock::now() < forwardBy &&
                   std::chrono::steady_clock::now() < deadline && ReadFromPlink(pending, kReadSliceMs))
            {
            }
            m_connected = true;
            // Must be reset before the thread starts: an earlier StopListener left it true, and
            // the listener would return at once.
            m_listenerStop = false;
            m_listener = std::thread(&CSSH_Handler::PlinkListener, this);
            break;
        }
        if (IsPasswordPrompt(pending))
        {
            pending.clear();
            m_lastError.Empty();
            if (!SendPassword())
            {
                m_stop = true;
                // A dialog that could not be shown says so; any other refusal is the user's cancel.
                const CString reason = m_lastError;
                // Puts its own text into m_lastError, which is why the reason was copied first.
                CancelConnection();
                if (!reason.IsEmpty())
                    m_lastError = reason;
                break;
            }
            continue;
        }
        // Tested last, so that a known phrase already collected gives its own reason before the
        // end of plink is reported.
        if (!alive)
        {
            // plink ended without a word we know.
            m_lastError = pending.empty() ? CString("The SSH client ended before the tunnel was up.")
                                          : CString(pending.c_str());
            DisconnectSSH();
            break;
        }
    }
    m_stop = true;
    if (dialog)
        g_dialogs->CloseConnecting();
    VELK_RETURN(m_connected);
}

// Runs on its own thread and goes on reading plink's output once ConnectSSH has stopped doing so.
// The 200 ms limit on the first wait lets it notice m_listenerStop.
void CSSH_Handler::PlinkListener()
{
    std::string text;
    while (!m_listenerStop)
    {
        if (!ReadFromPlink(text, 200))
            break; // plink has ended
        if (Contains(text, "host key is not cached"))
            WritToPlink("n\n");
        if (Contains(text, "closing channel"))
            break;
        // The last 64 characters are kept so that a phrase split between two reads is still found;
        // the longest one sought here has 22.
        if (text.size() > 8192)
            text.erase(0, text.size() - 64);
    }
}

// May be called repeatedly, or when no listener was started. It must not run on the listener
// thread, which cannot join itself.
void CSSH_Handler::StopListener()
{
    m_listenerStop = true;
    if (m_listener.joinable())
        m_listener.join();
}

// The listener is stopped first because it uses m_plink, which is released at the end. plink is
// asked to leave and its input is closed; it is terminated only if it has not ended after the
// wait.
void CSSH_Handler::ClosePlink()
{
    StopListener();
    if (!m_plink)
        return;
    WritToPlink("exit\n");
    m_plink->CloseInput();
    if (!m_plink->WaitForEnd(2000))
        m_plink->Terminate(1000);
    m_plink.reset();
}

// Leaves m_lastError alone, so callers can set the reason before calling it. Calling it without a
// running process does no harm.
bool CSSH_Handler::DisconnectSSH()
{
    ClosePlink();
    m_connected = false;
    return true;
}

void CSSH_Handler::CancelConnection()
{
    m_lastError = "User canceled connection!";
    ClosePlink();
    m_connected = false;
}

void CSSH_Handler::CancelTriger()
{
    // Holds none of the phrases sought in ConnectSSH, and its newline keeps it from passing for a
    // password prompt. The length given leaves out the closing zero.
    static const char text[] = "Velk canceled connecting\n";
    if (m_plink)
        m_plink->InjectOutput(text, sizeof text - 1);
}

// True only for the settings this tunnel was opened with, so a caller with other settings does not
// take it for its own; null gives false.
bool CSSH_Handler::isConnected(const RVELKIP_Connection* connection) const
{
    return m_connected && connection != nullptr && m_connection == *connection;
}
