// Feeds a settings file to the store. Whatever reads must survive a write of the whole tree and read
// back the same, also when it comes in from another process; whatever does not read must be set
// aside whole.
#include "platform/core/settings_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

void Quiet(const char*) {}

// Every subkey, class and value of the user's tree as text.
std::string Dump(HKEY key, int depth)
{
    std::string out;
    for (DWORD i = 0;; ++i)
    {
        static char name[16384];
        DWORD nameSize = sizeof name;
        DWORD type = 0;
        DWORD size = 0;
        if (RegEnumValue(key, i, name, &nameSize, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
            break;
        std::string data(size, '\0');
        if (RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &size) !=
            ERROR_SUCCESS)
            std::abort();
        out += "v " + std::string(name, nameSize) + " " + std::to_string(type) + " " + data + "\n";
    }
    for (DWORD i = 0;; ++i)
    {
        char name[260];
        static char keyClass[1 << 16];
        DWORD nameSize = sizeof name;
        DWORD classSize = sizeof keyClass;
        const LONG rc = RegEnumKeyEx(key, i, name, &nameSize, nullptr, keyClass, &classSize, nullptr);
        if (rc == ERROR_MORE_DATA)
            continue;
        if (rc != ERROR_SUCCESS)
            break;
        out += "k " + std::string(name) + " " + std::string(keyClass, classSize) + " {\n";
        HKEY sub = nullptr;
        if (RegOpenKeyEx(key, name, 0, KEY_READ, &sub) != ERROR_SUCCESS)
            std::abort();
        out += Dump(sub, depth + 1) + "}\n";
        RegCloseKey(sub);
    }
    return out;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fs::path folder = []
    {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("velk_fuzz_settings_" + std::to_string(getpid()));
        setenv("VELK_CONFIG_DIR", dir.c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", dir.c_str(), 1);
        velk::SetSettingsProblemReporter(&Quiet);
        return dir;
    }();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "user_settings.xml";
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << input;

    velk::ResetSettingsStore();
    const std::string first = Dump(HKEY_CURRENT_USER, 0);
    if (!fs::exists(file))
    {
        // Not read: it must have been set aside unchanged.
        if (ReadFile(folder / "user_settings.xml.damaged") != input)
            std::abort();
        return 0;
    }
    // A name for a value and a key of the test's own, which the file does not hold.
    std::string spare;
    for (int n = 0;; ++n)
    {
        spare = "fuzz" + std::to_string(n);
        HKEY key = nullptr;
        if (RegQueryValueEx(HKEY_CURRENT_USER, spare.c_str(), nullptr, nullptr, nullptr, nullptr) ==
                ERROR_FILE_NOT_FOUND &&
            RegOpenKeyEx(HKEY_CURRENT_USER, spare.c_str(), 0, KEY_READ, &key) == ERROR_FILE_NOT_FOUND)
            break;
        RegCloseKey(key);
    }

    // Read: a write puts the whole tree out again, and it reads back the same.
    const BYTE one[4] = {1, 0, 0, 0};
    if (RegSetValueEx(HKEY_CURRENT_USER, spare.c_str(), 0, REG_DWORD, one, 4) != ERROR_SUCCESS ||
        RegDeleteValue(HKEY_CURRENT_USER, spare.c_str()) != ERROR_SUCCESS)
        std::abort();
    velk::ResetSettingsStore();
    if (Dump(HKEY_CURRENT_USER, 0) != first)
        std::abort();

    // Another process puts the same file in place of this one's: the next write takes it in over
    // what this process has made meanwhile, and the tree is the file's again.
    HKEY made = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, spare.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &made,
                       nullptr) != ERROR_SUCCESS)
        std::abort();
    RegCloseKey(made);
    const fs::path other = folder / "other.xml";
    std::ofstream(other, std::ios::binary) << input;
    fs::rename(other, file);
    if (RegSetValueEx(HKEY_CURRENT_USER, spare.c_str(), 0, REG_DWORD, one, 4) != ERROR_SUCCESS ||
        RegDeleteValue(HKEY_CURRENT_USER, spare.c_str()) != ERROR_SUCCESS)
        std::abort();
    if (Dump(HKEY_CURRENT_USER, 0) != first)
        std::abort();
    return 0;
}
