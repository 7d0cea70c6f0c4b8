#include "outside/configure/configure.h"

#include "general/shared_constants.h"
#include "platform/core/settings_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <optional>
#include <string>

namespace
{

namespace fs = std::filesystem;

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv
{
public:
    void Set(const char* name, const char* value)
    {
        if (!m_saved.count(name))
        {
            const char* old = std::getenv(name);
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        for (const auto& [name, value] : m_saved)
        {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

class ConfigureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ExitInstall();
        m_root =
            fs::temp_directory_path() / ("velk_configure_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        // The settings trees that InitInstall fills stay inside the test's folder.
        m_env.Set("VELK_CONFIG_DIR", (m_root / "user").c_str());
        m_env.Set("VELK_MACHINE_CONFIG_DIR", (m_root / "machine").c_str());
        velk::ResetSettingsStore();
    }
    void TearDown() override
    {
        ExitInstall();
        velk::ResetSettingsStore();
        fs::remove_all(m_root);
    }

    ScopedEnv m_env;
    fs::path m_root;
};

TEST_F(ConfigureTest, DataFilesPathFollowsTheEnvironmentAndIsCreated)
{
    const std::string data = (m_root / "data" / "deep").string();
    const std::string xdg = (m_root / "xdg").string();
    const std::string home = (m_root / "home").string();
    const std::string dataWithSeparator = data + "/";
    struct Case
    {
        const char* velkDataDir;
        const char* xdgDataHome;
        std::string expected;
    } cases[] = {
        {data.c_str(), xdg.c_str(), data + "/"},
        {dataWithSeparator.c_str(), nullptr, data + "/"},
        {"", xdg.c_str(), xdg + "/velk/"},
        {nullptr, "relative/ignored", home + "/.local/share/velk/"},
        {nullptr, nullptr, home + "/.local/share/velk/"},
    };
    m_env.Set("HOME", home.c_str());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        fs::remove_all(m_root / "data");
        m_env.Set("VELK_DATA_DIR", c.velkDataDir);
        m_env.Set("XDG_DATA_HOME", c.xdgDataHome);
        const char* path = GetVelkDataFilesPath();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(std::string(path), c.expected);
        EXPECT_TRUE(fs::is_directory(path));
    }
}

TEST_F(ConfigureTest, ValuesAreHeldFromInitInstallToExitInstall)
{
    const std::string first = (m_root / "first").string();
    const std::string second = (m_root / "second").string();
    m_env.Set("VELK_DATA_DIR", first.c_str());
    m_env.Set("VELK_TERMINAL_TYPE", "2");
    InitInstall();
    const char* held = GetVelkDataFilesPath();
    m_env.Set("VELK_DATA_DIR", second.c_str());
    m_env.Set("VELK_TERMINAL_TYPE", "1");
    EXPECT_EQ(std::string(GetVelkDataFilesPath()), first + "/");
    EXPECT_EQ(CheckVelk_Type(), 2);
    ExitInstall();
    EXPECT_EQ(std::string(GetVelkDataFilesPath()), second + "/");
    EXPECT_EQ(CheckVelk_Type(), 1);
    // A text handed out earlier is still readable.
    EXPECT_EQ(std::string(held), first + "/");
}

TEST_F(ConfigureTest, TerminalTypeFromTheSetting)
{
    const struct
    {
        const char* value;
        int type;
    } cases[] = {{nullptr, 0}, {"", 0},   {"0", 0},  {"1", 1}, {"2", 2},
                 {"3", 0},     {"-1", 0}, {"2x", 0}, {" 1", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        m_env.Set("VELK_TERMINAL_TYPE", c.value);
        EXPECT_EQ(CheckVelk_Type(), c.type);
    }
}

TEST_F(ConfigureTest, InstallationValuesByNumber)
{
    char area[62];
    std::memset(area, 'x', sizeof(area));
    ASSERT_TRUE(GetFromFunc(6, area, sizeof(area)));
    const std::string revision = area;
    // Readers take the release after "Ver " and before " Build", and seven characters before "Build".
    const auto ver = revision.find("Ver ");
    const auto build = revision.find("Build");
    ASSERT_NE(ver, std::string::npos);
    ASSERT_NE(build, std::string::npos);
    EXPECT_EQ(revision.substr(ver + 4, build - 1 - (ver + 4)), "R01_00");
    EXPECT_EQ(revision.substr(build - 7, 7), "R01_00 ");

    ASSERT_TRUE(GetFromFunc(7, area, sizeof(area)));
    EXPECT_STREQ(area, "SOFTWARE\\Halvex AB\\Velk Windows");

    // A small area gets a cut, terminated text and nothing past its end.
    char small[6];
    char guard = 'g';
    std::memset(small, 'x', sizeof(small));
    EXPECT_TRUE(GetFromFunc(7, small, sizeof(small)));
    EXPECT_STREQ(small, "SOFTW");
    EXPECT_EQ(guard, 'g');

    std::strcpy(area, "old");
    EXPECT_FALSE(GetFromFunc(5, area, sizeof(area)));
    EXPECT_STREQ(area, "");
    EXPECT_FALSE(GetFromFunc(6, nullptr, 10));
    EXPECT_FALSE(GetFromFunc(6, area, 0));
    EXPECT_TRUE(IsWin2000OrLater());
}

} // namespace

TEST_F(ConfigureTest, InitInstallPutsTheSettingsKeysIntoTheMachinesTree)
{
    namespace c = velk::constants;
    const std::string base = c::kVelkWindowsKey;
    // A key that is there already keeps its values.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, (base + "\\File").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD on = 1;
    ASSERT_EQ(
        RegSetValueEx(key, c::kProductionMode, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof on),
        ERROR_SUCCESS);
    RegCloseKey(key);

    InitInstall();
    for (const std::string& path :
         {base, std::string(c::kVelkTracesKey), std::string(c::kPcmKey), std::string(c::kSerialKey),
          std::string(c::kTcpIpKey), base + "\\File", base + "\\Config", base + "\\Expert Config"})
    {
        ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS) << path;
        RegCloseKey(key);
        EXPECT_NE(RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS)
            << "the user's tree is the settings helpers' to fill: " << path;
    }
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, (base + "\\File").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(
        RegQueryValueEx(key, c::kProductionMode, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(value, 1u);
    RegCloseKey(key);
    // The tree is written through: a fresh reader sees the keys.
    velk::ResetSettingsStore();
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, (base + "\\Expert Config").c_str(), 0, KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
}
