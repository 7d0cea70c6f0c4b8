/*
 * Lets processes of one user find each other's windows and post messages to them. A process that
 * announces a window writes a small entry file into a shared folder and listens on a socket named
 * after its process id. A search reads these entries and gives back a local handle that stands for
 * a window of another process; a post through that handle sends one packet to that process, whose
 * listener thread checks it and posts it to the real window. Window handles inside a message are
 * flagged and become handles of the receiver, so that answers can travel back. The shared maps are
 * used only under the state's mutex.
 */
#include "platform/core/internal/remote_windows.h"

#include "platform/core/messages.h"
#include "platform/core/safe_save.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <set>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace velk
{
namespace
{

// The value is the window's handle number inside process pid. Two processes may use the same
// number, so only the pair names a window.
struct RemoteWindow
{
    pid_t pid;
    std::uint64_t value;
};

// The mutex guards everything but the reporter, which is atomic because problems are also reported
// while the mutex is held.
struct State
{
    std::mutex mutex;
    int listenFd = -1;
    // An eventfd that wakes the listener out of its poll when it must end.
    int stopFd = -1;
    std::string socketPath;
    std::thread listener;
    std::map<std::uintptr_t, std::string> published; // own window -> its entry file
    std::set<std::uintptr_t> passedOut;              // own windows named to another process
    std::map<std::uintptr_t, RemoteWindow> remote;   // handle here -> window there
    // The inverse of remote; both are filled and cleared together.
    std::map<std::pair<pid_t, std::uint64_t>, std::uintptr_t> handleOf;
    uid_t peerUid = geteuid();
    std::atomic<RemoteWindowProblemReporter> reporter{nullptr};
};

State& TheState()
{
    // Never destroyed: the listener thread may still run while the process exits.
    static State* state = new State;
    return *state;
}

// At exit the socket and the entries of this process go, so that no other process finds them.
struct ExitCleanup
{
    ~ExitCleanup()
    {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto& [value, path] : s.published)
            unlink(path.c_str());
        if (!s.socketPath.empty())
            unlink(s.socketPath.c_str());
    }
};

// Runs on the calling thread, sometimes the listener and sometimes with the state's mutex held, so
// a reporter must not call back into functions that take that mutex, nor ResetRemoteWindows, which
// joins the listener.
void Report(const std::string& text)
{
    const RemoteWindowProblemReporter reporter = TheState().reporter;
    if (reporter)
        reporter(text.c_str());
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

// Lowers ASCII letters only and leaves other bytes as they are; null becomes an empty string.
std::string Folded(const char* text)
{
    std::string s(text ? text : "");
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The folder, made on first use; empty when it cannot be had or is not safe to use.
std::string SafeFolder()
{
    const std::string folder = RemoteWindowFolder();
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    {
        Report("window folder " + folder + " cannot be made: " + std::strerror(errno));
        return {};
    }
    // The folder may have existed before, and under /tmp anyone can make it first. lstat does not
    // follow a link put in its place, and a mode of 0750 is refused because 0750 & 077 leaves 050.
    struct stat st;
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 077) != 0)
    {
        Report("window folder " + folder + " refused: not a folder of this user alone");
        return {};
    }
    return folder;
}

bool ProcessRuns(pid_t pid)
{
    // Signal 0 only asks whether the process exists, and EPERM means it does but belongs to
    // another user. Zero and negative ids are kept out because kill takes them for process groups.
    return pid > 0 && (kill(pid, 0) == 0 || errno == EPERM);
}

// When fits comes back false the address holds no path and must not be used; the terminating zero
// needs room as well.
sockaddr_un AddressOf(const std::string& path, bool* fits)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    *fits = path.size() < sizeof address.sun_path;
    if (*fits)
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// A handle here for a window of another process; the same window always gets the same handle.
HWND HandleForLocked(State& s, pid_t pid, std::uint64_t value)
{
    const auto key = std::make_pair(pid, value);
    auto it = s.handleOf.find(key);
    if (it != s.handleOf.end())
        return HandleFromValue<HWND>(it->second);
    const std::uintptr_t handle = NewHandleValue();
    // Only a reset removes these, so a handle keeps its meaning here even after the other window
    // is gone.
    s.handleOf.emplace(key, handle);
    s.remote.emplace(handle, RemoteWindow{pid, value});
    return HandleFromValue<HWND>(handle);
}

void Deliver(State& s, int connection)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    // The kernel recorded these credentials when the sender connected, so they do not rest on
    // anything the packet says. The pid later keys the handles that the sender passes.
    if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
    {
        Report("window packet refused: the sender is unknown");
        return;
    }
    uid_t wanted;
    {
        // Copied under a short lock, so that the wait below does not hold up other threads.
        std::lock_guard<std::mutex> lock(s.mutex);
        wanted = s.peerUid;
    }
    if (peer.uid != wanted)
    {
        Report("window packet refused: sender user id " + std::to_string(peer.uid) + " is not this user's");
        return;
    }
    // A sender that connects and then says nothing holds the listener for a second at most.
    pollfd fd{connection, POLLIN, 0};
    if (poll(&fd, 1, 1000) != 1)
    {
        Report("window packet dropped: none came");
        return;
    }
    RemoteWindowPacket packet{};
    // MSG_TRUNC returns the packet's real length even when it exceeds the buffer, so one that is
    // too long fails the size check just as a short one does.
    const ssize_t got = recv(connection, &packet, sizeof packet, MSG_TRUNC | MSG_DONTWAIT);
    if (got != static_cast<ssize_t>(sizeof packet))
    {
        Report("window packet dropped: " + std::to_string(got) + " bytes, not " +
               std::to_string(sizeof packet));
        return;
    }
    if (packet.magic != kRemoteWindowMagic || packet.reserved != 0 ||
        (packet.flags & ~(kRemoteWParamIsWindow | kRemoteLParamIsWindow)) != 0 || packet.message > 0xFFFF)
    {
        Report("window packet dropped: malformed");
        return;
    }
    const std::uintptr_t target = static_cast<std::uintptr_t>(packet.window);
    WPARAM wParam = static_cast<WPARAM>(packet.wParam);
    LPARAM lParam = static_cast<LPARAM>(packet.lParam);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // Only windows this process announced, or named itself in a message it posted, can be
        // reached from outside.
        if (!s.published.count(target) && !s.passedOut.count(target))
        {
            Report("window packet dropped: window " + std::to_string(packet.window) + " is not reachable");
            return;
        }
        // The number is the sender's own. If process 500 passes window 0x20, wParam becomes a
        // local handle mapped to {500, 0x20}, and a post to that handle goes back to process 500
        // for window 0x20.
        if (packet.flags & kRemoteWParamIsWindow)
            wParam = HandleValue(HandleForLocked(s, peer.pid, packet.wParam));
        if (packet.flags & kRemoteLParamIsWindow)
            lParam = static_cast<LPARAM>(HandleValue(HandleForLocked(s, peer.pid, packet.lParam)));
    }
    if (!PostMessage(HandleFromValue<HWND>(target), packet.message, wParam, lParam))
        Report("window packet dropped: window " + std::to_string(packet.window) + " is gone");
}

// The listener only reads, checks and posts: the message runs on the window's own thread.
void Listen(State& s, int listenFd, int stopFd)
{
    for (;;)
    {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the connections, so that a stop does not wait for those still queued.
        if (fds[1].revents)
            return;
        const int connection = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        Deliver(s, connection);
        close(connection);
    }
}

// The socket of this process, made and listened on at first need. The caller holds the lock.
bool EnsureListenerLocked(State& s)
{
    // Set only once every step below has worked, so a failed start is tried again on the next
    // call.
    if (s.listenFd >= 0)
        return true;
    static ExitCleanup cleanup;
    if (SafeFolder().empty())
        return false;
    const std::string path = RemoteWindowSocketPath(getpid());
    bool fits = false;
    const sockaddr_un address = AddressOf(path, &fits);
    if (!fits)
    {
        Report("window socket path too long: " + path);
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // One left by an earlier process that had this process id.
    unlink(path.c_str());
    // The mode is narrowed before listen, as no one can connect until then.
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        chmod(path.c_str(), 0600) != 0 || listen(fd, 16) != 0)
    {
        Report("window socket " + path + " cannot be opened: " + std::strerror(errno));
        close(fd);
        unlink(path.c_str());
        return false;
    }
    const int stopFd = eventfd(0, EFD_CLOEXEC);
    if (stopFd < 0)
    {
        close(fd);
        unlink(path.c_str());
        return false;
    }
    s.listenFd = fd;
    s.stopFd = stopFd;
    s.socketPath = path;
    // The descriptors go in as values, so the thread does not read the state's fields without the
    // lock.
    s.listener = std::thread(Listen, std::ref(s), fd, stopFd);
    return true;
}

// Process 1234 and window 0x1f give "1234-1f.win". FindRemoteWindow parses this same pattern, so
// the two must change together.
std::string EntryName(pid_t pid, std::uintptr_t value)
{
    char name[64];
    std::snprintf(name, sizeof name, "%d-%llx.win", static_cast<int>(pid),
                  static_cast<unsigned long long>(value));
    return name;
}

} // namespace

std::string RemoteWindowFolder()
{
    // Two processes meet only if both arrive at the same folder, so they need the same value here;
    // an empty one counts as unset.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/velk-windows";
    return "/tmp/velk-windows-" + std::to_string(geteuid());
}

std::string RemoteWindowSocketPath(pid_t pid)
{
    return RemoteWindowFolder() + "/" + std::to_string(pid) + ".sock";
}

// Returns the earlier reporter so that the caller can put it back; null sends problems to stderr.
RemoteWindowProblemReporter SetRemoteWindowProblemReporter(RemoteWindowProblemReporter reporter)
{
    State& s = TheState();
    return s.reporter.exchange(reporter);
}

void SetRemoteWindowPeerUid(uid_t uid)
{
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.peerUid = uid;
}

void PublishWindow(HWND hwnd, const char* className, const char* title)
{
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The listener comes first because a search deletes entries whose process has no socket.
    if (!EnsureListenerLocked(s))
        return;
    const std::string folder = RemoteWindowFolder();
    const std::string name = EntryName(getpid(), HandleValue(hwnd));
    const std::string entry = folder + "/" + name;
    // Class and title each end in a zero byte: "Main" and "Log" make 5 + 4 = 9 bytes. Null is
    // written as empty.
    std::string text = className ? className : "";
    text.push_back('\0');
    text += title ? title : "";
    text.push_back('\0');
    // Saved whole, so that a reader never sees half an entry; not synced, as an entry names a window
    // of this process and is stale once the system stops.
    velk::CSafeSave save;
    save.LeaveToWriteBack();
    if (!save.Begin(entry, 0600) || !save.Write(text) || !save.Commit())
    {
        Report("window entry " + entry + " cannot be written");
        return;
    }
    // A packet that arrives as soon as the entry is visible still finds the window here, because
    // Deliver waits for the lock held since the start.
    s.published[HandleValue(hwnd)] = entry;
}

void WithdrawWindow(HWND hwnd)
{
    State& s = TheState();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.published.find(HandleValue(hwnd));
    if (it != s.published.end())
    {
        unlink(it->second.c_str());
        s.published.erase(it);
    }
    // Done even without an entry, as a window can be passed out without ever being published.
    s.passedOut.erase(HandleValue(hwnd));
}

// A null class or title matches any, and ASCII case does not count. Windows of this process are
// skipped.
HWND FindRemoteWindow(LPCSTR className, LPCSTR windowName)
{
    State& s = TheState();
    const std::string folder = SafeFolder();
    if (folder.empty())
        return nullptr;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return nullptr;
    const std::string cls = Folded(className);
    const std::string title = Folded(windowName);
    const pid_t self = getpid();
    RemoteWindow best{0, 0};
    timespec bestTime{0, 0};
    while (dirent* e = readdir(dir))
    {
        int pid = 0;
        unsigned long long value = 0;
        int used = 0;
        // sscanf also returns 2 when ".win" is missing, but then used stays 0; "12-ab.win2" gives
        // 9 against a length of 10. Temporaries of a save start with a dot and fail at the first
        // number.
        if (std::sscanf(e->d_name, "%d-%llx.win%n", &pid, &value, &used) != 2 ||
            used != static_cast<int>(std::strlen(e->d_name)) || pid <= 0)
            continue;
        if (pid == self)
            continue;
        const std::string entry = folder + "/" + e->d_name;
        struct stat sockStat;
        if (!ProcessRuns(pid) || stat(RemoteWindowSocketPath(pid).c_str(), &sockStat) != 0)
        {
            // Left by a process that ended without removing it.
            unlink(entry.c_str());
            // A running process keeps its socket path, as it may be about to open it.
            if (!ProcessRuns(pid))
                unlink(RemoteWindowSocketPath(pid).c_str());
            continue;
        }
        const int fd = open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        char text[1024];
        struct stat st;
        const ssize_t got = fstat(fd, &st) == 0 ? read(fd, text, sizeof text) : -1;
        close(fd);
        // A full buffer may hold a cut-off entry, so 1023 bytes is the longest accepted. The final
        // zero keeps the string calls below inside the buffer.
        if (got <= 0 || got == static_cast<ssize_t>(sizeof text) || text[got - 1] != '\0')
            continue;
        const char* entryClass = text;
        const std::size_t classLength = std::strlen(entryClass);
        // "Main" with its zero alone is 5 bytes, and 4 + 1 >= 5 refuses it for lack of a title; an
        // empty title has its own zero and passes.
        if (classLength + 1 >= static_cast<std::size_t>(got))
            continue;
        const char* entryTitle = text + classLength + 1;
        if (className && Folded(entryClass) != cls)
            continue;
        if (windowName && Folded(entryTitle) != title)
            continue;
        // The most recently announced match, as a search among one process's windows answers.
        if (best.pid == 0 || st.st_mtim.tv_sec > bestTime.tv_sec ||
            (st.st_mtim.tv_sec == bestTime.tv_sec && st.st_mtim.tv_nsec > bestTime.tv_nsec))
        {
            best = RemoteWindow{pid, value};
            bestTime = st.st_mtim;
        }
    }
    closedir(dir);
    if (best.pid == 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(s.mutex);
    return HandleForLocked(s, best.pid, best.value);
}

// TRUE means that the packet was handed to the other process's socket; its listener may still drop
// it.
BOOL PostRemoteMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    State& s = TheState();
    const bool wIsWindow = wParam != 0 && IsWindow(reinterpret_cast<HWND>(wParam));
    const bool lIsWindow = lParam != 0 && IsWindow(reinterpret_cast<HWND>(lParam));
    RemoteWindow target{};
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.remote.find(HandleValue(hwnd));
        if (it == s.remote.end())
            return FALSE;
        target = it->second;
        if (wIsWindow || lIsWindow)
        {
            // The receiver may post back to these windows, so this process must be reachable.
            if (!EnsureListenerLocked(s))
                return FALSE;
            // Lets Deliver accept answers to a window that has no entry.
            if (wIsWindow)
                s.passedOut.insert(static_cast<std::uintptr_t>(wParam));
            if (lIsWindow)
                s.passedOut.insert(static_cast<std::uintptr_t>(lParam));
        }
    }
    RemoteWindowPacket packet{};
    packet.magic = kRemoteWindowMagic;
    packet.flags = (wIsWindow ? kRemoteWParamIsWindow : 0) | (lIsWindow ? kRemoteLParamIsWindow : 0);
    packet.window = target.value;
    packet.message = message;
    packet.wParam = static_cast<std::uint64_t>(wParam);
    packet.lParam = static_cast<std::uint64_t>(lParam);

    bool fits = false;
    const sockaddr_un address = AddressOf(RemoteWindowSocketPath(target.pid), &fits);
    if (!fits)
        return FALSE;
    // Never blocks: a receiver that does not take connections fails the post.
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return FALSE;
    // MSG_NOSIGNAL turns a receiver that has closed into a failed send instead of a SIGPIPE that
    // would end this process.
    const bool sent = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                      send(fd, &packet, sizeof packet, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof packet);
    close(fd);
    return sent ? TRUE : FALSE;
}

// Forgets all windows and handles and stops the listener; the reporter and the accepted user id
// stay. A later publish starts a new listener.
void ResetRemoteWindows()
{
    State& s = TheState();
    std::thread listener;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto& [value, path] : s.published)
            unlink(path.c_str());
        s.published.clear();
        s.passedOut.clear();
        s.remote.clear();
        s.handleOf.clear();
        if (s.stopFd >= 0)
        {
            const std::uint64_t one = 1;
            [[maybe_unused]] ssize_t w = write(s.stopFd, &one, sizeof one);
        }
        listener = std::move(s.listener);
    }
    // Joined outside the lock: the listener takes it for each packet.
    if (listener.joinable())
        listener.join();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Closed only after the join, as the listener polls both descriptors until it ends.
    if (s.listenFd >= 0)
    {
        close(s.listenFd);
        unlink(s.socketPath.c_str());
    }
    if (s.stopFd >= 0)
        close(s.stopFd);
    s.listenFd = -1;
    s.stopFd = -1;
    s.socketPath.clear();
}

} // namespace velk
