// The installation values on Linux. The settings store of the terminal does not hold the terminal
// type yet, so it comes from the environment (VELK_TERMINAL_TYPE) for now.
#include "outside/configure/configure.h"

#include "general/shared_constants.h"
#include "platform/core/file.h"
#include "platform/core/settings_store.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <system_error>

namespace
{

// The release part ("R" release "_" sub-number) is what IDB checks and written files read back.
const char* const kRevisionText = "Velk Ver R01_00 Build 1";
const char* const kRegistryBasePath = velk::constants::kVelkWindowsKey;

struct InstallState
{
    bool initialised = false;
    int terminalType = 0;
    const char* dataFilesPath = nullptr;
};

std::mutex g_lock;
InstallState g_state;
// Every folder text handed out stays valid for the life of the process, even when the environment
// changes between two calls.
std::set<std::string> g_paths;

const char* Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string HomeFolder()
{
    if (const char* home = Environment("HOME"))
        return home;
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    // Not /tmp itself: links other users plant there would make the files written here write theirs.
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    return velk::PrivateFolder(error ? std::filesystem::path("/tmp") : temporary).string();
}

const char* FindDataFilesPath()
{
    std::filesystem::path folder;
    if (const char* data = Environment("VELK_DATA_DIR"))
        folder = data;
    else if (const char* xdg = Environment("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        folder = std::filesystem::path(xdg) / "velk";
    else
        folder = std::filesystem::path(HomeFolder()) / ".local" / "share" / "velk";

    std::error_code error;
    std::filesystem::create_directories(folder, error); // a folder that cannot be made fails its files later
    std::string text = folder.lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return g_paths.insert(text).first->c_str();
}

int ReadTerminalType()
{
    const char* value = Environment("VELK_TERMINAL_TYPE");
    if (!value)
        return 0;
    if (std::strcmp(value, "1") == 0)
        return 1;
    if (std::strcmp(value, "2") == 0)
        return 2;
    return 0; // anything else is the local terminal, the default
}

// The settings helpers write only into keys that exist in one of the two trees, so the installation
// puts the terminal's keys into the machine's tree; a key there already keeps what it holds.
void InstallMachineKeys()
{
    namespace c = velk::constants;
    const std::string base = kRegistryBasePath;
    const std::string keys[] = {
        c::kVelkWindowsKey,
        c::kVelkTracesKey,
        c::kPcmKey,
        c::kSerialKey,
        c::kTcpIpKey,
        base + "\\" + c::kFileKey,
        base + "\\" + c::kConfigKey,
        base + "\\" + c::kExpertConfigKey,
    };
    for (const std::string& path : keys)
    {
        HKEY key = nullptr;
        if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr) == ERROR_SUCCESS)
            RegCloseKey(key);
    }
}

} // namespace

void InitInstall()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_state.terminalType = ReadTerminalType();
    g_state.dataFilesPath = FindDataFilesPath();
    g_state.initialised = true;
    InstallMachineKeys();
}

void ExitInstall()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_state = InstallState();
}

const char* GetVelkDataFilesPath()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_state.initialised ? g_state.dataFilesPath : FindDataFilesPath();
}

int CheckVelk_Type()
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_state.initialised ? g_state.terminalType : ReadTerminalType();
}

bool GetFromFunc(int func, char* buffer, std::size_t size)
{
    if (!buffer || size == 0)
        return false;
    const char* value = nullptr;
    if (func == VELK_INSTALL_REVISION_TEXT)
        value = kRevisionText;
    else if (func == VELK_INSTALL_REGISTRY_BASE_PATH)
        value = kRegistryBasePath;
    std::snprintf(buffer, size, "%s", value ? value : "");
    return value != nullptr;
}

bool IsWin2000OrLater()
{
    return true;
}
