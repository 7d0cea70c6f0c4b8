#include "velk/shell/automation_server.h"

#include "general/general.h"
#include "platform/core/settings_store.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velk::shell
{
namespace
{

bool MakeKey(const std::string& path)
{
    HKEY key = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                       nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

bool SetDefault(const std::string& path, const std::string& text, const char* name = nullptr)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                      static_cast<DWORD>(text.size()));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// Removes a key with its subkeys, deepest first.
void DeleteTree(const std::string& path)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
        return;
    std::vector<std::string> children;
    for (DWORD i = 0;; ++i)
    {
        char name[256];
        DWORD size = sizeof name;
        if (RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        children.emplace_back(name, size);
    }
    RegCloseKey(key);
    for (const std::string& child : children)
        DeleteTree(path + "\\" + child);
    RegDeleteKey(HKEY_CURRENT_USER, path.c_str());
}

std::string ClassKey(const std::string& automationClass)
{
    return std::string(kClassesKey) + "\\Velk." + automationClass;
}

// The endpoint of this terminal.
struct Endpoint
{
    int listener = -1;
    std::string path;
    std::unique_ptr<QSocketNotifier> notifier;
    std::vector<int> clients;
};
Endpoint* g_endpoint = nullptr;

// A client of another user is turned away at once: a client without a user interface answers the
// terminal's station-changing questions with Yes.
void Admit(Endpoint& endpoint)
{
    const int client = ::accept4(endpoint.listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::getuid())
    {
        LogErrorWithOnlyMsg("An automation client of another user was refused.");
        ::close(client);
        return;
    }
    endpoint.clients.push_back(client);
}

bool SomeoneListens(const sockaddr_un& address)
{
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool live = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    return live;
}

} // namespace

const std::vector<std::string>& AutomationClasses()
{
    static const std::vector<std::string> classes{"Quil_Wizard", "VelkZipOperation", "VelkUnzipOperation",
                                                  "VelkGetInformation"};
    return classes;
}

std::string ServerKeyOf(const std::string& automationClass)
{
    return ClassKey(automationClass) + "\\LocalServer32";
}

bool ApplyAppIdScript()
{
    return MakeKey(kAppIdKey) && SetDefault(kAppIdKey, "Velk") && MakeKey(kProgramAppIdKey) &&
           SetDefault(kProgramAppIdKey, "Velk.Application", "AppID");
}

void RemoveAppIdScript()
{
    DeleteTree(kProgramAppIdKey);
    DeleteTree(kAppIdKey);
}

bool RegisterAutomationServer()
{
    bool written = true;
    for (const std::string& c : AutomationClasses())
        written = MakeKey(ClassKey(c)) && SetDefault(ClassKey(c), c) && written;
    return MakeKey(kTypeLibKey) && written;
}

void UnregisterAutomationServer()
{
    for (const std::string& c : AutomationClasses())
        DeleteTree(ClassKey(c));
    DeleteTree(std::string(kClassesKey) + "\\TypeLib\\Velk");
}

bool CMFCAppModule::OpenServerKeys()
{
    bool made = true;
    for (const std::string& c : AutomationClasses())
        made = MakeKey(ServerKeyOf(c)) && made;
    return MakeKey(kTypeLibKey) && made;
}

bool CMFCAppModule::WriteServerPaths(const CString& programPath)
{
    const std::string path = programPath.GetString();
    bool written = true;
    for (const std::string& c : AutomationClasses())
        written = SetDefault(ServerKeyOf(c), "\"" + path + "\"") && written;
    return SetDefault(kTypeLibKey, path) && written;
}

int RegisterAutomationClassObjects()
{
    if (g_endpoint != nullptr)
        return 0;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/')
    {
        LogErrorWithOnlyMsg(
            "No runtime folder (XDG_RUNTIME_DIR): automation clients cannot reach this terminal.");
        return 0;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = std::string(runtime) + "/velk-automation";
    if (path.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (SomeoneListens(address))
        return 0;
    ::unlink(path.c_str());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0)
        return -1;
    // Made with mode 0600 from the start: no moment in which another user could connect.
    const mode_t previous = ::umask(0177);
    const int bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(previous);
    if (bound != 0 || ::listen(listener, 8) != 0)
    {
        ::close(listener);
        return -1;
    }
    auto* endpoint = new Endpoint;
    endpoint->listener = listener;
    endpoint->path = path;
    endpoint->notifier = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    QObject::connect(endpoint->notifier.get(), &QSocketNotifier::activated, [endpoint] { Admit(*endpoint); });
    g_endpoint = endpoint;
    return 0;
}

void RevokeAutomationClassObjects()
{
    if (g_endpoint == nullptr)
        return;
    g_endpoint->notifier.reset();
    for (int client : g_endpoint->clients)
        ::close(client);
    ::close(g_endpoint->listener);
    ::unlink(g_endpoint->path.c_str());
    delete g_endpoint;
    g_endpoint = nullptr;
}

std::string AutomationEndpointPath()
{
    return g_endpoint != nullptr ? g_endpoint->path : std::string();
}

int AdmittedAutomationClients()
{
    return g_endpoint != nullptr ? static_cast<int>(g_endpoint->clients.size()) : 0;
}

} // namespace velk::shell
