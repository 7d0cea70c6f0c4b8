/*
 * Tests the helpers that read and write settings through registry calls backed by one settings
 * file for the user and one for the machine. SetRegPath, or the first access to a key that only
 * the machine tree has, copies that key with everything below it to the user; reads and writes
 * then use the copy and leave the machine file alone. The last argument of the Get, Set and Delete
 * helpers is 1 for a path below the base set by SetRegPath and 0 for a full path. Each test has
 * its own directory, and resetting the settings store makes later reads come from the files again.
 */
#include "common/registry_helpers.h"

#include "general/error_handler.h"
#include "general/user_info.h"
#include "platform/core/settings_store.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

const char* const kBase = "SOFTWARE\\Halvex AB\\Velk Windows";
const char* const kPcm = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM";

// A file that cannot be opened gives an empty string, so before-and-after comparisons need a file
// that already exists.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Dword(DWORD n)
{
    // The explicit length keeps zero bytes. The bytes are in the machine's own order, and the
    // expected values in these tests suit a little-endian one.
    return std::string(reinterpret_cast<const char*>(&n), 4);
}

// A key tree written out as text: every subkey with its class, every value with its type and data,
// so that two trees compare in one assertion.
std::string Dump(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    // A missing key gets its own text, because an existing key without values or subkeys dumps as
    // "".
    if (RegOpenKeyEx(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "(missing)";
    std::string out;
    for (DWORD i = 0;; ++i)
    {
        char name[16384];
        DWORD nameSize = sizeof name;
        DWORD type = 0;
        DWORD dataSize = 0;
        // The data pointer is null, so this call only reports the name, the type and the size; the
        // data is fetched below into a buffer of that size.
        if (RegEnumValue(key, i, name, &nameSize, nullptr, &type, nullptr, &dataSize) != ERROR_SUCCESS)
            break;
        std::string data(dataSize, '\0');
        RegQueryValueEx(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()), &dataSize);
        out += "value " + std::string(name) + " type " + std::to_string(type) + " [" + data + "]\n";
    }
    for (DWORD i = 0;; ++i)
    {
        char name[260];
        // Must hold the longest class used here, 700 characters, or the enumeration would stop
        // early and the dump would lack keys.
        char keyClass[2000];
        DWORD nameSize = sizeof name;
        DWORD classSize = sizeof keyClass;
        if (RegEnumKeyEx(key, i, name, &nameSize, nullptr, keyClass, &classSize, nullptr) != ERROR_SUCCESS)
            break;
        // At the root the path is empty and the name stands alone; a leading backslash would name
        // no key.
        out += "key " + std::string(name) + " class [" + keyClass + "] {\n" +
               Dump(root, path.empty() ? name : path + "\\" + name) + "}\n";
    }
    RegCloseKey(key);
    return out;
}

// Creates or opens the key and, if name is not null, stores one value. The class takes effect only
// when the key is created, so it belongs in the first Put for a key. A failed ASSERT leaves only
// Put, and the calling test goes on.
void Put(HKEY root, const std::string& path, const char* keyClass, const char* name, DWORD type,
         const std::string& data)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(root, path.c_str(), 0, keyClass, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    if (name)
    {
        ASSERT_EQ(RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
    }
    RegCloseKey(key);
}

class RegistryHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name keep tests that run at the same time out of each other's
        // files. A directory left by an earlier run is removed first.
        m_dir = fs::temp_directory_path() /
                ("velk_reg_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        setenv("VELK_CONFIG_DIR", (m_dir / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_dir / "machine").c_str(), 1);
        // The resets follow the environment variables, so that nothing loaded earlier is used in
        // place of this test's directories.
        velk::ResetSettingsStore();
        velk::ResetRegistryHelpers();
        velk::ResetErrorReporting();
    }

    void TearDown() override
    {
        velk::ResetErrorReporting();
        velk::ResetRegistryHelpers();
        velk::ResetSettingsStore();
        unsetenv("VELK_CONFIG_DIR");
        unsetenv("VELK_MACHINE_CONFIG_DIR");
        // The directory goes last, after the store and the error reporting that use files in it
        // have been reset.
        fs::remove_all(m_dir);
    }

    fs::path UserFile() const { return m_dir / "user" / "user_settings.xml"; }
    fs::path MachineFile() const { return m_dir / "machine" / "machine_settings.xml"; }

    // Three levels below the base path, every kind of value, classes, and a name, a class and data
    // longer than the copy's first buffers.
    void FillMachineTree()
    {
        const std::string base = kBase;
        Put(HKEY_LOCAL_MACHINE, base, "base class", "Window Width", REG_DWORD, Dword(1024));
        Put(HKEY_LOCAL_MACHINE, base, nullptr, "Title", REG_SZ, "Velk");
        Put(HKEY_LOCAL_MACHINE, base, nullptr, "Empty", REG_SZ, "");
        Put(HKEY_LOCAL_MACHINE, base + "\\File", "file class", "Field Tech Directory", REG_SZ, "C:\\");
        Put(HKEY_LOCAL_MACHINE, base + "\\File", nullptr, "Production Mode", REG_DWORD, Dword(0));
        // The explicit length is needed because the data begins with a zero byte, which would
        // otherwise end the string at once.
        Put(HKEY_LOCAL_MACHINE, base + "\\File\\Create IDB", std::string(700, 'c').c_str(), "Layout",
            REG_BINARY, std::string("\x00\x01\xFF\x80", 4));
        Put(HKEY_LOCAL_MACHINE, base + "\\File\\Create IDB", nullptr, std::string(300, 'n').c_str(), REG_SZ,
            std::string(5000, 'd'));
        // The type is none of the REG_ constants; the copy has to carry the number over unchanged.
        Put(HKEY_LOCAL_MACHINE, base + "\\File\\Create IDB", nullptr, "Odd", 0x4242u, "odd");
        // A key without values or subkeys, which the copy must still create.
        Put(HKEY_LOCAL_MACHINE, base + "\\Views", nullptr, nullptr, 0, "");
    }

    fs::path m_dir;
};

TEST_F(RegistryHelpersTest, FirstStartCopiesTheMachineTreeWholeToTheUser)
{
    FillMachineTree();
    const std::string machineTree = Dump(HKEY_LOCAL_MACHINE, kBase);
    const std::string machineFile = ReadFile(MachineFile());
    ASSERT_EQ(Dump(HKEY_CURRENT_USER, kBase), "(missing)");

    SetRegPath(kBase);
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, kBase), machineTree);
    // The comparison above would also hold if both dumps had lost the long class or the long data,
    // so their presence is checked separately.
    EXPECT_NE(machineTree.find("class [" + std::string(700, 'c') + "]"), std::string::npos);
    EXPECT_NE(machineTree.find(std::string(5000, 'd')), std::string::npos);
    EXPECT_EQ(ReadFile(MachineFile()), machineFile);

    // The copy is the user's from now on: it lives in the user's file, and the machine's later
    // changes are not seen.
    velk::ResetSettingsStore();
    Put(HKEY_LOCAL_MACHINE, kBase, nullptr, "Window Width", REG_DWORD, Dword(1));
    // The user's key exists by now, so this call copies nothing and the width stays 1024 instead
    // of the machine's new 1.
    SetRegPath(kBase);
    EXPECT_EQ(GetRegDword(kBase, "Window Width", 0, 0), 1024u);
    EXPECT_EQ(GetRegString("File", "Field Tech Directory", "none", 1), "C:\\");
    EXPECT_EQ(GetRegString("File\\Create IDB", std::string(300, 'n').c_str(), "", 1), std::string(5000, 'd'));
}

TEST_F(RegistryHelpersTest, FirstTouchOfAKeyOnlyInTheMachineTreeCopiesItThenWrites)
{
    Put(HKEY_LOCAL_MACHINE, kPcm, nullptr, "Active", REG_DWORD, Dword(0));
    Put(HKEY_LOCAL_MACHINE, kPcm, nullptr, "Port", REG_SZ, "pcm0");
    Put(HKEY_LOCAL_MACHINE, std::string(kPcm) + "\\Extra", "x", "Deep", REG_DWORD, Dword(9));
    const std::string machineFile = ReadFile(MachineFile());

    // The copy has to come before the write. If the key were just created for "Active", "Port" and
    // the "Extra" subkey would be missing from the user's tree.
    SetRegValue(kPcm, "Active", 1, 0);
    EXPECT_EQ(GetRegDword(kPcm, "Active", 0, 0), 1u);
    EXPECT_EQ(GetRegString(kPcm, "Port", "", 0), "pcm0");
    EXPECT_EQ(GetRegDword(std::string(kPcm) + "\\Extra", "Deep", 0, 0), 9u);
    EXPECT_EQ(ReadFile(MachineFile()), machineFile);

    // The other writers take the same road.
    Put(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial", nullptr, "COM Port",
        REG_DWORD, Dword(2));
    Put(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP", nullptr, "Traffic Count",
        REG_DWORD, Dword(30));
    // Key and value names match regardless of case. The value is removed from the user's copy
    // only, and the read below gives 999 and does not fall back to the machine's 2.
    DeleteRegValue("software\\halvex ab\\ylda\\communication\\serial", "com port", 0);
    SetRegValue("SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP", "Controller", "10.0.0.1", 0);
    EXPECT_EQ(GetRegDword("SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial", "COM Port", 999, 0), 999u);
    EXPECT_EQ(GetRegDword("SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP", "Traffic Count", 0, 0), 30u);
    EXPECT_EQ(GetRegString("SOFTWARE\\Halvex AB\\Ylda\\Communication\\TCPIP", "Controller", "", 0),
              "10.0.0.1");
    velk::ResetSettingsStore();
    EXPECT_EQ(Dump(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial"),
              "value COM Port type 4 [" + Dword(2) + "]\n");
}

TEST_F(RegistryHelpersTest, NumbersReadBackUnchangedAndMissingOnesGiveTheDefault)
{
    // The key must exist in the machine tree so that SetRegPath can copy it; the helpers do not
    // create a key that both trees lack.
    Put(HKEY_LOCAL_MACHINE, std::string(kBase) + "\\Config", nullptr, nullptr, 0, "");
    SetRegPath(kBase);
    // 999 and 0xFFFFFFFF also serve as defaults below, so no stored number may be mistaken for a
    // missing value.
    for (const DWORD n : {0u, 1u, 43u, 999u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFEu, 0xFFFFFFFFu})
    {
        SetRegValue("Config", "Number", n, 1);
        EXPECT_EQ(GetRegDword("Config", "Number", 12345, 1), n);
    }
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, std::string(kBase) + "\\Config"),
              "value Number type 4 [" + Dword(0xFFFFFFFFu) + "]\n");
    for (const DWORD defaultValue : {999u, 0u, 0xFFFFFFFFu})
        EXPECT_EQ(GetRegDword("Config", "Never Stored", defaultValue, 1), defaultValue);

    struct Case
    {
        const char* what;
        DWORD type;
        std::string data;
        DWORD expected;
    };
    const Case cases[] = {
        {"one byte", REG_BINARY, "\x07", 7u},
        {"three bytes", REG_BINARY, "\x01\x02\x03", 0x030201u},
        {"no bytes", REG_BINARY, "", 0u},
        {"five bytes", REG_BINARY, "\x01\x02\x03\x04\x05", 999u},
        {"a text of four", REG_SZ, "ABCD", 0x44434241u},
    };
    for (const Case& c : cases)
    {
        Put(HKEY_CURRENT_USER, std::string(kBase) + "\\Config", nullptr, "Odd", c.type, c.data);
        EXPECT_EQ(GetRegDword("Config", "Odd", 999, 1), c.expected) << c.what;
    }
}

TEST_F(RegistryHelpersTest, TextsAreStoredWithoutTerminatorAndAnEmptyOneReadsAsTheDefault)
{
    Put(HKEY_LOCAL_MACHINE, std::string(kBase) + "\\File", nullptr, nullptr, 0, "");
    SetRegPath(kBase);
    SetRegValue("File", "Flash Card Drive", "E:\\", 1);
    // A stored terminator would show up as an extra zero byte between the brackets.
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, std::string(kBase) + "\\File"),
              "value Flash Card Drive type 1 [E:\\]\n");
    EXPECT_EQ(GetRegString("File", "Flash Card Drive", "not defined", 1), "E:\\");

    SetRegValue("File", "Flash Card Drive", "", 1);
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, std::string(kBase) + "\\File"), "value Flash Card Drive type 1 []\n");
    // The empty text is really stored, as the dump shows, but a reader cannot tell it from a
    // missing value.
    EXPECT_EQ(GetRegString("File", "Flash Card Drive", "not defined", 1), "not defined");
    EXPECT_EQ(GetRegString("File", "Missing", "not defined", 1), "not defined");

    const std::string long_(150, 'x'); // longer than the first size guess of 100
    SetRegValue("File", "Long", long_.c_str(), 1);
    EXPECT_EQ(GetRegString("File", "Long", "", 1), long_.c_str());

    Put(HKEY_CURRENT_USER, std::string(kBase) + "\\File", nullptr, "Terminated", REG_SZ,
        std::string("abc\0def", 7));
    // Seven bytes are stored, and the text ends at the first zero byte.
    EXPECT_EQ(GetRegString("File", "Terminated", "", 1), "abc");
    Put(HKEY_CURRENT_USER, std::string(kBase) + "\\File", nullptr, "Number", REG_DWORD, Dword(0x00636261));
    // The type is not checked: on a little-endian machine the number's bytes are 61 62 63 00,
    // which read as "abc".
    EXPECT_EQ(GetRegString("File", "Number", "", 1), "abc");
}

TEST_F(RegistryHelpersTest, AKeyMissingInBothTreesIsNeverCreated)
{
    // Makes the user file exist, so that the comparison further down has content to compare.
    Put(HKEY_CURRENT_USER, "Other", nullptr, "V", REG_DWORD, Dword(1));
    const std::string userFile = ReadFile(UserFile());

    EXPECT_EQ(GetRegDword("Nowhere", "V", 999, 0), 999u);
    EXPECT_EQ(GetRegString("Nowhere", "V", "dflt", 0), "dflt");
    SetRegValue("Nowhere", "V", 5, 0);
    SetRegValue("Nowhere", "V", "text", 0);
    DeleteRegValue("Nowhere", "V", 0);
    DeleteRegValue("Other", "Not There", 0);
    EXPECT_EQ(ReadFile(UserFile()), userFile);
    EXPECT_FALSE(fs::exists(MachineFile()));
    EXPECT_EQ(GetRegDword("Other", "V", 0, 0), 1u);

    DeleteRegValue("other", "v", 0);
    EXPECT_EQ(GetRegDword("Other", "V", 999, 0), 999u);
}

TEST_F(RegistryHelpersTest, RelativeAccessBeforeTheBasePathIsSetReachesNoKey)
{
    // The path is "\File", which names no key: reads give the default, writes go nowhere.
    Put(HKEY_CURRENT_USER, "File", nullptr, "Production Mode", REG_DWORD, Dword(1));
    Put(HKEY_LOCAL_MACHINE, "File", nullptr, "Production Mode", REG_DWORD, Dword(1));
    // The key exists both at the machine's root and below the base path, so a path resolved
    // wrongly to either would copy it to the user and show in the dump.
    Put(HKEY_LOCAL_MACHINE, "Created", nullptr, nullptr, 0, "");
    Put(HKEY_LOCAL_MACHINE, std::string(kBase) + "\\Created", nullptr, nullptr, 0, "");
    EXPECT_EQ(GetRegDword("File", "Production Mode", 0, 1), 0u);
    SetRegValue("Created", "V", 1, 1);
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, ""),
              "key File class [] {\nvalue Production Mode type 4 [" + Dword(1) + "]\n}\n");

    SetRegPath(kBase);
    // The same call that went nowhere above now succeeds, because SetRegPath has set the base and
    // copied "Created" with it.
    SetRegValue("Created", "V", 1, 1);
    EXPECT_EQ(GetRegDword(std::string(kBase) + "\\Created", "V", 0, 0), 1u);
}

TEST_F(RegistryHelpersTest, EveryHelperOpensAndClosesItsFrameUnderItsSourceName)
{
    const fs::path errorFile = m_dir / "velk.err";
    ErrorHandlerCreate(2, errorFile.c_str());
    // The key is put in the machine tree only, so that SetRegPath has something to copy and the
    // CopyRegKeyTree entry appears in the log.
    Put(HKEY_LOCAL_MACHINE, std::string(kBase) + "\\A", nullptr, "V", REG_DWORD, Dword(1));
    SetRegPath(kBase);
    SetRegValue("A", "V", 2, 1);
    EXPECT_EQ(GetRegDword("A", "V", 0, 1), 2u);
    EXPECT_EQ(GetErrorStatus(), 0);
    // Zero means that each frame opened by the helpers was closed again.
    EXPECT_EQ(velk::GetNestingLevel(), 0);
    // The stored entries have to be written out before the handler is deleted, and the file is
    // read only after that.
    LogStoredMessages();
    ErrorHandlerDelete();

    const std::string text = ReadFile(errorFile);
    for (const char* entry : {"Entering SetRegPath() at line", "Entering EnsureUserRegKey() at line",
                              "Entering CopyRegKeyTree() at line", "Entering SetRegValue() at line",
                              "Entering GetRegDword() at line"})
    {
        const size_t at = text.find(entry);
        ASSERT_NE(at, std::string::npos) << entry << "\n" << text;
        // Compares the 21 characters from " in file " to the line end, so the name must be exactly
        // regfunc.cpp with nothing after it.
        EXPECT_EQ(text.compare(text.find(" in file ", at), 21, " in file regfunc.cpp\n"), 0) << entry;
    }
}

int g_writes = 0;
// 0 never matches, as g_writes is at least 1 once a write is half done. The hook is a plain
// function pointer, so its state has to be global.
int g_dieAtWrite = 0;

// Counts the store's file writes and ends the process halfway through the one it is told to.
bool CountAndDie(velk::SettingsWriteStep step)
{
    if (step == velk::SettingsWriteStep::TemporaryCreated)
        ++g_writes;
    // The write was already counted when its temporary file was created, so g_writes is the number
    // of the write in progress.
    if (step == velk::SettingsWriteStep::HalfWritten && g_writes == g_dieAtWrite)
        _exit(3);
    return true;
}

// A first start cut off in the middle of the copy leaves the user either no key (the next start
// copies again) or the whole copy, never a key that lacks part of the machine's tree.
TEST_F(RegistryHelpersTest, FirstUseCopyIsOneWriteAndAKilledOneLeavesNothingHalfCopied)
{
    FillMachineTree();
    const std::string machineTree = Dump(HKEY_LOCAL_MACHINE, kBase);
    // The copy takes one write, as the end of this test checks, so only the child for 1 dies. If
    // the copy ever took several writes, 2 and 3 would stop it between parts and expose a partial
    // tree.
    for (const int dieAt : {1, 2, 3})
    {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            g_writes = 0;
            g_dieAtWrite = dieAt;
            velk::SetSettingsWriteHook(&CountAndDie);
            SetRegPath(kBase);
            // The child must not return into the test framework, where TearDown would delete the
            // directory that the parent still uses.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Exit codes 0 and 3 are both accepted; only a child ended by a signal fails here.
        ASSERT_TRUE(WIFEXITED(status));
        // The child changed the file behind the parent's back, so the parent has to drop what it
        // has loaded before it dumps the tree.
        velk::ResetSettingsStore();
        const std::string userTree = Dump(HKEY_CURRENT_USER, kBase);
        EXPECT_TRUE(userTree == "(missing)" || userTree == machineTree) << "killed at write " << dieAt;
        // Without its file the user has no key again, so the next round is a first start too.
        fs::remove(UserFile());
        velk::ResetSettingsStore();
    }

    g_writes = 0;
    g_dieAtWrite = 0;
    velk::SetSettingsWriteHook(&CountAndDie);
    SetRegPath(kBase);
    // The hook is removed before the checks so that no later write is counted.
    velk::SetSettingsWriteHook(nullptr);
    EXPECT_EQ(g_writes, 1);
    velk::ResetSettingsStore();
    EXPECT_EQ(Dump(HKEY_CURRENT_USER, kBase), machineTree);
}

} // namespace
