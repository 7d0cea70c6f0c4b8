/*
 * Exercises a store that answers the Windows registry calls (RegCreateKeyEx, RegSetValueEx and
 * their kin) from XML files, one for the user's tree and one for the machine's. The fixture points
 * both at a fresh folder for each test, collects the store's problem reports in a list and drops
 * what the store holds in memory. A test then changes keys through handles, calls
 * ResetSettingsStore and reads back, so that what it sees has come through the file. Failed,
 * killed and counted writes are staged with a hook the store calls at set steps of a write. Hook
 * and reporter are plain functions, so they share state with the tests through globals.
 */
#include "platform/core/settings_store.h"

#include "platform/core/clock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// The list outlives each test, so SetUp empties it; tests that provoke several reports also clear
// it between rounds to count one round's messages.
std::vector<std::string>& Reported()
{
    // Built at the first call, so it is ready however early a report arrives.
    static std::vector<std::string> lines;
    return lines;
}

// The reporter is a plain function pointer and can carry no state of its own, which is why the
// lines go to a shared list. The text is copied here, so the caller's buffer need not outlive the
// call.
void Capture(const char* text)
{
    Reported().push_back(text);
}

// A file that cannot be opened reads as an empty string, the same as an empty file, so tests that
// care about the difference check fs::exists as well. Binary mode keeps the bytes as they are for
// exact comparison.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces what the file held. The stream is a temporary, so the file is flushed and closed before
// the function returns and the store can read it at once.
void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A value as the query returned it: the bytes are neither cut at a zero byte nor given a
// terminator, so a REG_SZ stored with four bytes compares as four.
struct Stored
{
    DWORD type;
    std::string data;
};

// One environment variable set for a test and put back after it.
class ScopedEnv
{
public:
    // A null value removes the variable for the scope, which is not the same as setting it to an
    // empty string. The old value is copied before the change, because setenv may invalidate the
    // pointer that getenv returned.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty m_old means the variable did not exist before, so it is removed again instead of
    // being left behind as an empty one.
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name.c_str(), m_old->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// Gives each test its own pair of settings files and a store without memory of the test before.
// Its static helpers wrap the registry calls, and most tests reach the store through them; calls
// whose failure is the point of the test are made directly.
class SettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id, suite and test name together keep test programs that run at the same time
        // out of each other's folders.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() / ("velk_settings_" + std::to_string(getpid()) + "_" +
                                             info->test_suite_name() + "_" + info->name());
        // An earlier run that ended early may have had the same process id and left its files
        // here.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // ScopedEnv hands the text to setenv, which copies it, so the temporary path may go at the
        // end of the statement.
        m_userDir.emplace("VELK_CONFIG_DIR", (m_dir / "user").c_str());
        m_machineDir.emplace("VELK_MACHINE_CONFIG_DIR", (m_dir / "machine").c_str());
        Reported().clear();
        velk::SetSettingsProblemReporter(&Capture);
        velk::SetSettingsWriteHook(nullptr);
        // Comes after the environment is set, so that the store starts again with this test's
        // folders and not with a tree it already holds.
        velk::ResetSettingsStore();
    }

    // The hook and reporter go first so that nothing done here reaches them. The store is reset
    // before the variables are put back and the folder is deleted, so no tree of this test is
    // carried into the next.
    void TearDown() override
    {
        velk::SetSettingsWriteHook(nullptr);
        velk::SetSettingsProblemReporter(nullptr);
        velk::ResetSettingsStore();
        m_userDir.reset();
        m_machineDir.reset();
        fs::remove_all(m_dir);
    }

    fs::path UserFile() const { return m_dir / "user" / "user_settings.xml"; }
    fs::path MachineFile() const { return m_dir / "machine" / "machine_settings.xml"; }

    // Creates the key or opens it if it exists, with full access; the caller closes the handle. It
    // uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value, so
    // after a failure the caller gets whatever the call left in the handle, which starts as null.
    static HKEY Create(HKEY root, const char* path, const char* keyClass = nullptr,
                       DWORD* disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(root, path, 0, keyClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                                 &key, disposition),
                  ERROR_SUCCESS)
            << path;
        return key;
    }

    // Returns the result of setting the value; a failure to create the key is recorded by Create.
    // Outside a batch, a path that does not exist yet costs two writes of the file, one for the
    // key and one for the value, and an existing path costs one. Tests that count writes depend on
    // this.
    static LONG Set(HKEY root, const char* path, const char* name, DWORD type, const std::string& data)
    {
        HKEY key = Create(root, path);
        const LONG rc = RegSetValueEx(key, name, 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                      static_cast<DWORD>(data.size()));
        RegCloseKey(key);
        return rc;
    }

    // The number's four bytes in the machine's own order, as a caller would pass the address of a
    // DWORD. On a little-endian machine Dword(5) is 05 00 00 00.
    static std::string Dword(DWORD n) { return std::string(reinterpret_cast<const char*>(&n), 4); }

    // Reads a value the way callers do: the size first, then the data.
    static std::optional<Stored> Get(HKEY root, const char* path, const char* name)
    {
        // A missing key and a missing value both give nullopt; a value with no data gives a Stored
        // with an empty string, so tests can tell absent from empty.
        HKEY key = nullptr;
        if (RegOpenKeyEx(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::nullopt;
        Stored stored{};
        DWORD size = 0;
        std::optional<Stored> result;
        if (RegQueryValueEx(key, name, nullptr, &stored.type, nullptr, &size) == ERROR_SUCCESS)
        {
            // With a size of 0 the string still has a non-null data pointer, so the second call
            // asks for data and not for the size again.
            stored.data.resize(size);
            if (RegQueryValueEx(key, name, nullptr, &stored.type, reinterpret_cast<BYTE*>(stored.data.data()),
                                &size) == ERROR_SUCCESS)
            {
                // Keeps the length the second call reported, in case it is less than what the
                // first one promised.
                stored.data.resize(size);
                result = stored;
            }
        }
        RegCloseKey(key);
        return result;
    }

    // A key that cannot be opened gives an empty list, just as a key without subkeys does, so an
    // empty result alone does not prove that the key exists.
    static std::vector<std::string> SubkeyNames(HKEY root, const char* path)
    {
        std::vector<std::string> names;
        HKEY key = nullptr;
        if (RegOpenKeyEx(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return names;
        for (DWORD i = 0;; ++i)
        {
            char name[260];
            // Goes in as the room in the buffer and comes out as the length of the name without
            // its terminator, so it has to be set again before each call.
            DWORD size = sizeof name;
            const LONG rc = RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_NO_MORE_ITEMS)
                break;
            EXPECT_EQ(rc, ERROR_SUCCESS);
            names.emplace_back(name, size);
        }
        RegCloseKey(key);
        return names;
    }

    // Matches names that contain ".tmp-" anywhere, more loosely than the store does, so look-alike
    // files planted by a test are listed too. Without an argument it looks in the user's folder.
    // The folder must exist, or the iterator throws.
    std::vector<std::string> LeftoverTemporaries(const fs::path& folder = {}) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.empty() ? m_dir / "user" : folder))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
                names.push_back(entry.path().filename().string());
        // A directory lists its entries in no fixed order, and callers compare the result with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
    // Optional so that they can be filled in SetUp, once the folder is known, and put back in
    // TearDown at a chosen moment instead of when the fixture is destroyed.
    std::optional<ScopedEnv> m_userDir;
    std::optional<ScopedEnv> m_machineDir;
};

// Stores values that a text format easily spoils, forgets the tree and compares type and bytes
// with what comes back from the file.
TEST_F(SettingsStoreTest, TypedValuesClassesAndOddBytesComeBackExactlyFromTheFile)
{
    std::string everyByte;
    // The counter is an int because a one-byte unsigned counter would wrap from 255 to 0 and never
    // reach 256.
    for (int b = 0; b < 256; ++b)
        everyByte += static_cast<char>(b);
    struct Case
    {
        const char* name;
        DWORD type;
        std::string data;
    };
    // Covers a DWORD at both ends of its range and one with a single byte instead of four, text
    // that needs XML escapes, names and text made of blanks, bytes above 0x7F, control characters,
    // empty data and a type number without a name. The strings built with a length need it:
    // "abc\0" with length 4 keeps its zero byte, which a plain literal would lose.
    const Case cases[] = {
        {"COM Port", REG_DWORD, Dword(0xFFFFFFFFu)},
        {"Zero", REG_DWORD, Dword(0)},
        {"Short number", REG_DWORD, std::string("\x07", 1)},
        {"Field Tech Directory", REG_SZ, "C:\\Velk \"field\" <&> "},
        {"   ", REG_SZ, "   "},
        {"Empty", REG_SZ, ""},
        {"With terminator", REG_SZ, std::string("abc\0", 4)},
        {"Station G\xF6teborg \x01", REG_SZ, "\xE5\xE4\xF6\r\n\t"},
        {"Blob", REG_BINARY, everyByte},
        {"No data", REG_BINARY, ""},
        {"Odd type", 0x12345678u, "xyz"},
        {"", REG_SZ, "the default value"},
    };
    // The class is given when the key is created and is read back below through the parent.
    HKEY key = Create(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows", "Class \xA7 1");
    for (const Case& c : cases)
        ASSERT_EQ(RegSetValueEx(key, c.name, 0, c.type, reinterpret_cast<const BYTE*>(c.data.data()),
                                static_cast<DWORD>(c.data.size())),
                  ERROR_SUCCESS)
            << c.name;
    RegCloseKey(key);

    velk::ResetSettingsStore(); // everything below comes from the file
    for (const Case& c : cases)
    {
        const auto stored = Get(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows", c.name);
        ASSERT_TRUE(stored) << c.name;
        EXPECT_EQ(stored->type, c.type) << c.name;
        EXPECT_EQ(stored->data, c.data) << c.name;
    }
    EXPECT_TRUE(
        Get(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows", nullptr)); // null is the default value

    // A key's class is reported when its parent is enumerated, so the parent is opened and its
    // first subkey read.
    HKEY parent = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB", 0, KEY_READ, &parent), ERROR_SUCCESS);
    char name[260];
    char keyClass[260];
    DWORD nameSize = sizeof name;
    DWORD classSize = sizeof keyClass;
    ASSERT_EQ(RegEnumKeyEx(parent, 0, name, &nameSize, nullptr, keyClass, &classSize, nullptr),
              ERROR_SUCCESS);
    // Both lengths come back without the terminator, so the strings are built from exactly that
    // many bytes.
    EXPECT_EQ(std::string(name, nameSize), "Velk Windows");
    EXPECT_EQ(std::string(keyClass, classSize), "Class \xA7 1");
    RegCloseKey(parent);

    // A second XML parser has to accept the file, so the store cannot pass by reading back its own
    // mistakes. A byte such as 0x01 is not allowed in XML 1.0 even as a character reference, so
    // the store has to write it in some other form. The test needs xmllint on the path: without it
    // the command's status is not 0.
    EXPECT_EQ(std::system(("xmllint --noout '" + UserFile().string() + "'").c_str()), 0);
    EXPECT_TRUE(Reported().empty());
}

// Walks one 12-byte value through the three cases a caller meets: no buffer, a buffer one byte
// short, and one with room to spare.
TEST_F(SettingsStoreTest, QueryAnswersTheSizeFirstAndRefusesAShortBuffer)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Text", REG_SZ, "twelve bytes"), ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD type = 0;
    // Starts at a wrong number to show that the call overwrites it and does not take it as a limit
    // when there is no buffer.
    DWORD size = 100;
    ASSERT_EQ(RegQueryValueEx(key, "Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(type, REG_SZ);

    char buffer[16];
    // The filler shows which bytes a call touched.
    std::memset(buffer, '#', sizeof buffer);
    // One byte less than the data, so an error of one in the comparison would show.
    size = 11;
    EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 12u);
    // A short buffer is left as it was: no partial copy, just the size that is needed.
    EXPECT_EQ(buffer[0], '#');

    size = sizeof buffer;
    ASSERT_EQ(RegQueryValueEx(key, "Text", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(std::string(buffer, 13), std::string("twelve bytes#")); // stored without a terminator
    RegCloseKey(key);
}

// Keys and values are looked up without regard to case, and that includes letters above ASCII; the
// spelling used first is the one that is kept.
TEST_F(SettingsStoreTest, NamesThatDifferInCaseFindTheSameKeyAndValue)
{
    DWORD disposition = 0;
    RegCloseKey(
        Create(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\Station G\xF6teborg", nullptr, &disposition));
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda", "Traffic Count", REG_DWORD, Dword(5)),
              ERROR_SUCCESS);

    // The second spelling also ends in a backslash, which is accepted; a leading or doubled one is
    // refused in another test.
    const char* spellings[] = {"software\\HALVEX ab\\ylda", "SoFtWaRe\\halvex AB\\YLDA\\"};
    for (const char* path : spellings)
    {
        const auto stored = Get(HKEY_CURRENT_USER, path, "TRAFFIC count");
        ASSERT_TRUE(stored) << path;
        EXPECT_EQ(stored->data, Dword(5));
    }
    // The key has no default value, so nullopt is the right answer here. The open that follows
    // shows that the key itself is found, with 0xD6 matching 0xF6, the upper and lower case of one
    // letter in Latin-1.
    EXPECT_TRUE(Get(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\STATION G\xD6TEBORG", "") == std::nullopt);
    HKEY key = nullptr;
    EXPECT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "software\\halvex ab\\ylda\\station g\xD6TEBORG", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    RegCloseKey(key);

    // A second spelling opens the first key and changes the value it names; both keep their first case.
    RegCloseKey(Create(HKEY_CURRENT_USER, "SOFTWARE\\HALVEX AB\\YLDA", nullptr, &disposition));
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "software\\halvex ab\\ylda", "traffic COUNT", REG_DWORD, Dword(7)),
              ERROR_SUCCESS);
    velk::ResetSettingsStore();
    // One entry in its first spelling: the later paths in capitals and small letters made no
    // second key.
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, "SOFTWARE"), std::vector<std::string>{"Halvex AB"});
    HKEY ylda = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda", 0, KEY_READ, &ylda),
              ERROR_SUCCESS);
    char name[260];
    DWORD nameSize = sizeof name;
    BYTE data[4];
    DWORD dataSize = sizeof data;
    ASSERT_EQ(RegEnumValue(ylda, 0, name, &nameSize, nullptr, nullptr, data, &dataSize), ERROR_SUCCESS);
    EXPECT_EQ(std::string(name), "Traffic Count");
    // The low byte comes first on a little-endian machine, so 7 here means the second spelling
    // overwrote the 5.
    EXPECT_EQ(data[0], 7);
    // Nothing at index 1 means the second spelling did not add a value beside the first.
    EXPECT_EQ(RegEnumValue(ylda, 1, name, &nameSize, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);
    RegCloseKey(ylda);
}

// Subkeys come sorted and values do not, and the write time of a key is taken from the clock. The
// virtual clock therefore has to be in place before the first key is created.
TEST_F(SettingsStoreTest, EnumeratesSubkeysInNameOrderAndValuesInTheOrderSet)
{
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    clock.SetUtcMs(1718459131250); // 2024-06-15 13:45:31.250 UTC

    for (const char* sub : {"b", "C", "a", "Favorites"})
        RegCloseKey(Create(HKEY_CURRENT_USER, (std::string("TCPIP\\") + sub).c_str()));
    for (const char* value : {"Port", "Address", "Traffic Count"})
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "TCPIP", value, REG_DWORD, Dword(1)), ERROR_SUCCESS);
    // The order ignores case: sorted by byte value, "C" and "Favorites" would come before "a" and
    // "b".
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, "TCPIP"),
              (std::vector<std::string>{"a", "b", "C", "Favorites"}));

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "TCPIP", 0, KEY_READ, &key), ERROR_SUCCESS);
    std::vector<std::string> values;
    // The end is told by ERROR_NO_MORE_ITEMS and not by a count, as with the subkeys.
    for (DWORD i = 0;; ++i)
    {
        char name[260];
        DWORD size = sizeof name;
        const LONG rc = RegEnumValue(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS)
            break;
        ASSERT_EQ(rc, ERROR_SUCCESS);
        values.emplace_back(name, size);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"Port", "Address", "Traffic Count"}));

    // A name that does not fit leaves the buffer and the size alone; data that do not fit say how much.
    char small[9] = "unused!";
    // Nine bytes in all. "unused!" fills eight of them with its terminator, so a stray write into
    // the buffer would change the text.
    DWORD smallSize = sizeof small;
    BYTE data[2];
    DWORD dataSize = sizeof data;
    // Index 3 is "Favorites": nine characters and a terminator need ten bytes, one more than there
    // is.
    EXPECT_EQ(RegEnumKeyEx(key, 3, small, &smallSize, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    EXPECT_EQ(smallSize, sizeof small);
    EXPECT_STREQ(small, "unused!");
    smallSize = sizeof small;
    // Index 2 is "Traffic Count", 13 characters, so the name already fails. The data size must
    // then stay at 2, because the call stops before it deals with the data.
    EXPECT_EQ(RegEnumValue(key, 2, small, &smallSize, nullptr, nullptr, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, sizeof data);
    smallSize = sizeof small;
    // Index 0 is "Port", whose five bytes fit, so now the data are what fails: a DWORD needs 4
    // bytes and there are 2.
    EXPECT_EQ(RegEnumValue(key, 0, small, &smallSize, nullptr, nullptr, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, 4u);

    char name[260];
    DWORD nameSize = sizeof name;
    FILETIME written{};
    ASSERT_EQ(RegEnumKeyEx(key, 0, name, &nameSize, nullptr, nullptr, nullptr, &written), ERROR_SUCCESS);
    // A FILETIME is a 64-bit number split in two halves. The high half is widened before the
    // shift, since shifting a 32-bit number by 32 is undefined.
    const std::uint64_t ticks =
        (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    // FILETIME counts steps of 100 ns from 1601 and the clock counts ms from 1970. The years
    // between are 11644473600 s, or 11644473600000 ms, and one ms is 10000 steps, so the expected
    // value is 13362932731250 * 10000 = 133629327312500000.
    EXPECT_EQ(ticks, (1718459131250ull + 11644473600000ull) * 10000ull);
    RegCloseKey(key);
}

// Checks the error code of each refusal. The handles differ in access on purpose: one may read,
// one may set values, one has full access to a key that is deleted on the way, and one is closed
// before use.
TEST_F(SettingsStoreTest, RefusesWhatTheSystemRefuses)
{
    RegCloseKey(Create(HKEY_CURRENT_USER, "A\\B"));
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "V", REG_DWORD, Dword(1)), ERROR_SUCCESS);
    HKEY readOnly = nullptr;
    HKEY setOnly = nullptr;
    HKEY b = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_READ, &readOnly), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_SET_VALUE, &setOnly), ERROR_SUCCESS);
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A\\B", 0, KEY_ALL_ACCESS, &b), ERROR_SUCCESS);
    HKEY closed = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_READ, &closed), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);

    // Starts as a live handle, so that finding null at the end shows a failed call cleared it.
    HKEY result = readOnly;
    const BYTE one[4] = {1, 0, 0, 0};
    DWORD size = 4;
    BYTE buffer[4];
    char name[260];
    DWORD nameSize = sizeof name;
    struct Case
    {
        const char* what;
        LONG got;
        LONG expected;
    };
    // The calls run while the table is built, from top to bottom, since a braced list is evaluated
    // in order. The order matters: "A" must still have its subkey when its deletion is refused,
    // and "a\b" must be gone before the two cases that use the deleted key. The results are
    // compared after all the calls have been made.
    const Case cases[] = {
        {"open missing key", RegOpenKeyEx(HKEY_CURRENT_USER, "A\\Nothing", 0, KEY_READ, &result),
         ERROR_FILE_NOT_FOUND},
        {"leading backslash", RegOpenKeyEx(HKEY_CURRENT_USER, "\\A", 0, KEY_READ, &result),
         ERROR_BAD_PATHNAME},
        {"two backslashes", RegOpenKeyEx(HKEY_CURRENT_USER, "A\\\\B", 0, KEY_READ, &result),
         ERROR_BAD_PATHNAME},
        {"create with leading backslash",
         RegCreateKeyEx(HKEY_CURRENT_USER, "\\File", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &result,
                        nullptr),
         ERROR_BAD_PATHNAME},
        {"closed handle", RegQueryValueEx(closed, "V", nullptr, nullptr, buffer, &size),
         ERROR_INVALID_HANDLE},
        {"close twice", RegCloseKey(closed), ERROR_INVALID_HANDLE},
        {"forged handle", RegCloseKey(reinterpret_cast<HKEY>(std::uintptr_t{0x1234})), ERROR_INVALID_HANDLE},
        {"missing value", RegQueryValueEx(readOnly, "W", nullptr, nullptr, buffer, &size),
         ERROR_FILE_NOT_FOUND},
        {"data without size", RegQueryValueEx(readOnly, "V", nullptr, nullptr, buffer, nullptr),
         ERROR_INVALID_PARAMETER},
        {"set through read access", RegSetValueEx(readOnly, "V", 0, REG_DWORD, one, 4), ERROR_ACCESS_DENIED},
        {"delete through read access", RegDeleteValue(readOnly, "V"), ERROR_ACCESS_DENIED},
        {"query through set access", RegQueryValueEx(setOnly, "V", nullptr, nullptr, buffer, &size),
         ERROR_ACCESS_DENIED},
        {"enumerate through set access",
         RegEnumKeyEx(setOnly, 0, name, &nameSize, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED},
        {"create below read access",
         RegCreateKeyEx(readOnly, "New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &result, nullptr),
         ERROR_ACCESS_DENIED},
        {"delete missing value", RegDeleteValue(setOnly, "W"), ERROR_FILE_NOT_FOUND},
        {"delete key with subkeys", RegDeleteKey(HKEY_CURRENT_USER, "A"), ERROR_ACCESS_DENIED},
        {"delete missing key", RegDeleteKey(HKEY_CURRENT_USER, "A\\C"), ERROR_FILE_NOT_FOUND},
        {"delete leaf key", RegDeleteKey(HKEY_CURRENT_USER, "a\\b"), ERROR_SUCCESS},
        {"handle of a deleted key", RegSetValueEx(b, "V", 0, REG_DWORD, one, 4), ERROR_KEY_DELETED},
        {"reopen deleted key", RegOpenKeyEx(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &result),
         ERROR_FILE_NOT_FOUND},
        {"close a root", RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(result, nullptr); // a failed open or create hands back no handle
    // The key behind this handle is deleted, yet the handle itself still has to be closed and
    // closes without error.
    EXPECT_EQ(RegCloseKey(b), ERROR_SUCCESS);
    RegCloseKey(readOnly);
    RegCloseKey(setOnly);

    velk::ResetSettingsStore();
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, "A"), std::vector<std::string>{});   // the deletion was saved
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, ""), std::vector<std::string>{"A"}); // "\File" created nothing
}

// Each root has its own file: a value set in the machine's tree neither creates the user's file
// nor shows up under the user's root.
TEST_F(SettingsStoreTest, MachineTreeIsItsOwnFileAndEmptyWithoutOne)
{
    EXPECT_EQ(SubkeyNames(HKEY_LOCAL_MACHINE, ""), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(MachineFile())); // reading creates nothing

    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvex AB", "Only here", REG_DWORD, Dword(3)),
              ERROR_SUCCESS);
    EXPECT_TRUE(fs::exists(MachineFile()));
    EXPECT_FALSE(fs::exists(UserFile()));
    EXPECT_FALSE(Get(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB", "Only here"));
    velk::ResetSettingsStore();
    EXPECT_TRUE(Get(HKEY_LOCAL_MACHINE, "SOFTWARE\\Halvex AB", "Only here"));
}

// Checks the order in which the places are tried. VELK_CONFIG_DIR is used as it stands,
// XDG_CONFIG_HOME gets "velk" added, and HOME gets ".config/velk". The machine's file tries
// VELK_MACHINE_CONFIG_DIR first and then follows the same path as the user's.
TEST_F(SettingsStoreTest, FilesAreFoundWhereTheEnvironmentSays)
{
    struct Case
    {
        const char* configDir;
        const char* xdg;
        const char* machineDir;
        const char* home;
        std::string user;
        std::string machine;
    };
    // An empty variable counts as unset, and a relative XDG_CONFIG_HOME is passed over in favour
    // of HOME.
    const Case cases[] = {
        {"/c", "/x", "/m", "/h", "/c/user_settings.xml", "/m/machine_settings.xml"},
        {"/c", "/x", nullptr, "/h", "/c/user_settings.xml", "/c/machine_settings.xml"},
        {nullptr, "/x", nullptr, "/h", "/x/velk/user_settings.xml", "/x/velk/machine_settings.xml"},
        {"", "", "", "/h", "/h/.config/velk/user_settings.xml", "/h/.config/velk/machine_settings.xml"},
        {nullptr, "relative", nullptr, "/h", "/h/.config/velk/user_settings.xml",
         "/h/.config/velk/machine_settings.xml"},
    };
    for (const Case& c : cases)
    {
        // These cover the fixture's own settings for one round and put them back at its end. The
        // store is not reset between rounds, so the path has to follow the environment at the time
        // of the call.
        ScopedEnv config("VELK_CONFIG_DIR", c.configDir);
        ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv machine("VELK_MACHINE_CONFIG_DIR", c.machineDir);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(velk::SettingsFilePath(HKEY_CURRENT_USER), c.user);
        EXPECT_EQ(velk::SettingsFilePath(HKEY_LOCAL_MACHINE), c.machine);
    }
    // A root the store does not know has no file, which is told by an empty path.
    EXPECT_EQ(velk::SettingsFilePath(nullptr), "");
}

// Each text must count as damaged as a whole: nothing of it is loaded, one report is made, the
// file is moved aside and the next write starts a new one.
TEST_F(SettingsStoreTest, DamagedFileIsReportedSetAsideAndReplacedByAFreshOne)
{
    std::string deep = "<settings>";
    // Well-formed XML, but 600 keys deep. It must be refused for its depth alone.
    for (int i = 0; i < 600; ++i)
        deep += "<key name=\"k\">";
    for (int i = 0; i < 600; ++i)
        deep += "</key>";
    deep += "</settings>";
    // Among them are files cut short or without the right root, and keys without a name. Twins
    // that differ in case are refused both side by side and with another key between them.
    // 4294967296 is one more than a DWORD holds, "0g" is not hex, and the data attribute must suit
    // the type. A name may hold neither a backslash, which separates keys, nor a zero byte, as the
    // two hex names do.
    const std::string damaged[] = {
        "",
        "not xml at all",
        "<settings><key name=\"A\">",
        "<other/>",
        "<settings><key/></settings>",
        "<settings><key name=\"A\"/><key name=\"a\"/></settings>",
        "<settings><key name=\"A\"/><key name=\"b\"/><key name=\"a\"/></settings>",
        "<settings><value name=\"V\" type=\"dword\" number=\"4294967296\"/></settings>",
        "<settings><value name=\"V\" type=\"binary\" hex=\"0g\"/></settings>",
        "<settings><value name=\"V\" type=\"binary\" text=\"abc\"/></settings>",
        "<settings><value name=\"V\" type=\"sz\"/></settings>",
        "<settings><value name=\"V\" type=\"huge\" hex=\"\"/></settings>",
        "<settings><key name=\"A\\B\"/></settings>",
        "<settings><key name-hex=\"4b00\"/></settings>",
        "<settings><value name-hex=\"5600\" type=\"dword\" number=\"1\"/></settings>",
        "<settings><unknown/></settings>",
        deep,
    };
    for (const std::string& text : damaged)
    {
        // Removes the copy set aside in the round before, so that the plain ".damaged" name is
        // free again.
        fs::remove_all(m_dir / "user");
        WriteFile(UserFile(), text);
        Reported().clear();
        velk::ResetSettingsStore();

        EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, ""), std::vector<std::string>{}) << text;
        ASSERT_EQ(Reported().size(), 1u) << text;
        EXPECT_NE(Reported()[0].find(UserFile().string() + ".damaged"), std::string::npos) << Reported()[0];
        EXPECT_EQ(ReadFile(UserFile().string() + ".damaged"), text);
        // The damaged file was moved and not copied, so the next write cannot overwrite the one
        // remaining copy of it.
        EXPECT_FALSE(fs::exists(UserFile()));

        ASSERT_EQ(Set(HKEY_CURRENT_USER, "Fresh", "V", REG_DWORD, Dword(1)), ERROR_SUCCESS);
        velk::ResetSettingsStore();
        EXPECT_TRUE(Get(HKEY_CURRENT_USER, "Fresh", "V")) << text;
    }

    // A second damaged file does not take the place of the first.
    WriteFile(UserFile(), "second");
    velk::ResetSettingsStore();
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, ""), std::vector<std::string>{});
    // The folder was not emptied after the loop, so ".damaged" still holds the last text of the
    // table; the newcomer has to take the next free name.
    EXPECT_EQ(ReadFile(UserFile().string() + ".damaged"), deep);
    EXPECT_EQ(ReadFile(UserFile().string() + ".damaged-2"), "second");
}

// Only a regular file of a sound size is read: a FIFO would hold the start, a link to /dev/zero would
// be read until memory runs out. Each is set aside as damaged, as a file that does not parse.
TEST_F(SettingsStoreTest, AFileThatIsNoRegularFileOrTooLargeIsSetAsideUnread)
{
    alarm(60); // a read that hangs ends the test program instead of the test run
    // The makers are lambdas without captures, so they convert to plain function pointers. The
    // large file is one byte stretched to 16777217, which is 16 * 1024 * 1024 + 1, the first size
    // past the limit.
    const struct
    {
        const char* what;
        void (*make)(const fs::path& file);
        const char* reason;
    } cases[] = {
        {"FIFO", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         "not a regular file"},
        {"link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "not a regular file"},
        {"one byte too large",
         [](const fs::path& file) { fs::resize_file((WriteFile(file, "<"), file), 16777217); },
         "larger than 16777216 bytes"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_dir / "user");
        fs::create_directories(m_dir / "user");
        c.make(UserFile());
        // symlink_status looks at the entry itself. With status the link would be reported as the
        // device it points to.
        const fs::file_type type = fs::symlink_status(UserFile()).type();
        Reported().clear();
        velk::ResetSettingsStore();
        EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, ""), std::vector<std::string>{});
        ASSERT_EQ(Reported().size(), 1u);
        EXPECT_NE(Reported()[0].find(std::string("is damaged (") + c.reason + "); it is kept as \"" +
                                     UserFile().string() + ".damaged\""),
                  std::string::npos)
            << Reported()[0];
        // The same type under the new name shows that the FIFO or link itself was moved, not a
        // copy of what could be read through it.
        EXPECT_EQ(fs::symlink_status(UserFile().string() + ".damaged").type(), type);
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "Fresh", "V", REG_DWORD, Dword(1)), ERROR_SUCCESS);
        // The new file is an ordinary one. Had the link stayed in place, the write would have gone
        // to what it names.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(UserFile())));
    }
    // An alarm belongs to the whole process, so a pending one would end a later test.
    alarm(0);
}

// A file past the bound would be set aside as damaged at the next start, and all settings with it.
// The store therefore refuses the change that would take it there, with its own error code and a
// report, and keeps what it had.
TEST_F(SettingsStoreTest, AWriteThatWouldPassTheReadBoundIsRefusedAndEverythingAcknowledgedStays)
{
    // Binary values are written as hex, twice their size: four of 3 MiB fit, the fifth does not.
    const std::string big(3 * 1024 * 1024, '\x5a');
    int acknowledged = 0;
    for (int i = 0; i < 5; ++i)
    {
        const std::string name = "V" + std::to_string(i);
        const LONG rc = Set(HKEY_CURRENT_USER, "Big", name.c_str(), REG_BINARY, big);
        if (rc == ERROR_SUCCESS)
            ++acknowledged;
        else
            EXPECT_EQ(rc, ERROR_NOT_ENOUGH_QUOTA);
    }
    // As hex each value takes 6 MiB: two make 12 MiB, and a third would make 18 MiB, past the 16
    // MiB bound. V2, V3 and V4 are therefore refused, with one report for each.
    EXPECT_EQ(acknowledged, 2);
    ASSERT_EQ(Reported().size(), 3u);
    EXPECT_NE(Reported()[0].find("would grow past 16777216 bytes; the change is not kept."),
              std::string::npos)
        << Reported()[0];
    // The refused value is gone from memory too, so this process sees what the file holds.
    EXPECT_FALSE(Get(HKEY_CURRENT_USER, "Big", "V2"));
    {
        // In a batch the refusal comes at once, and the batch's other changes are kept.
        velk::SettingsBatch batch;
        // The size is checked at the call and not when the batch ends, since the end of a batch
        // has no return value to refuse with.
        EXPECT_EQ(Set(HKEY_CURRENT_USER, "Big", "V9", REG_BINARY, big), ERROR_NOT_ENOUGH_QUOTA);
        EXPECT_EQ(Set(HKEY_CURRENT_USER, "Small", "S", REG_DWORD, Dword(7)), ERROR_SUCCESS);
    }
    EXPECT_LE(fs::file_size(UserFile()), 16777216u);

    // What was acknowledged is what the next start reads.
    Reported().clear();
    velk::ResetSettingsStore();
    for (const char* name : {"V0", "V1"})
    {
        const auto value = Get(HKEY_CURRENT_USER, "Big", name);
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(value->data, big);
    }
    ASSERT_TRUE(Get(HKEY_CURRENT_USER, "Small", "S"));
    // No report after the restart means the file was accepted and not taken for damaged.
    EXPECT_EQ(Reported(), std::vector<std::string>{});
}

// A file that cannot be read may still hold good settings, so it is neither moved aside nor
// replaced; changes fail instead.
TEST_F(SettingsStoreTest, UnreadableFileIsReportedAndNeverOverwritten)
{
    fs::create_directories(UserFile()); // a folder where the file should be
    HKEY key = nullptr;
    // Called directly because Create would record the failure as a test error.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_REGISTRY_CORRUPT);
    const BYTE one[4] = {1, 0, 0, 0};
    // A root can be used as a handle without being opened, and the refusal holds there as well.
    EXPECT_EQ(RegSetValueEx(HKEY_CURRENT_USER, "V", 0, REG_DWORD, one, 4), ERROR_REGISTRY_CORRUPT);
    // Two calls failed but one report was made, so a program that goes on trying does not repeat
    // the message.
    ASSERT_EQ(Reported().size(), 1u);
    EXPECT_NE(Reported()[0].find("cannot be read"), std::string::npos) << Reported()[0];
    EXPECT_TRUE(fs::is_directory(UserFile()));
    // Reading goes on as if the tree were empty.
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, ""), std::vector<std::string>{});
}

// The steps at which the store calls the hook during a write; the tests below fail or die at each
// in turn.
const velk::SettingsWriteStep kAllSteps[] = {velk::SettingsWriteStep::TemporaryCreated,
                                             velk::SettingsWriteStep::HalfWritten,
                                             velk::SettingsWriteStep::BeforeRename};
// Set before the hook is installed. Global because the hook is a plain function without a context
// argument.
velk::SettingsWriteStep g_failAt;

// Returning false makes the write fail at that step; true lets it go on.
bool FailAtStep(velk::SettingsWriteStep step)
{
    return step != g_failAt;
}

// _exit ends the process at once, without destructors, exit handlers or flushing of stdio buffers,
// so the temporary stays behind as after a kill. The tests look for status 3 to know that the
// process ended here.
bool DieAtStep(velk::SettingsWriteStep step)
{
    if (step == g_failAt)
        _exit(3);
    return true;
}

// Runs five kinds of change against each of the three steps. As each change must be taken back in
// full, all fifteen runs start from the same tree and can be compared with the same file text.
TEST_F(SettingsStoreTest, FailedWriteLeavesTheOldFileWholeAndTakesTheChangeBack)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Kept", REG_SZ, "old"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Doomed", REG_SZ, "still here"), ERROR_SUCCESS);
    RegCloseKey(Create(HKEY_CURRENT_USER, "A\\Leaf"));
    const std::string before = ReadFile(UserFile());

    // One handle is used for all the runs, so it has to stay good across each change that is taken
    // back.
    HKEY a = Create(HKEY_CURRENT_USER, "A");
    // Four bytes with the terminator; the calls below pass 3, so the terminator is left out.
    const BYTE text[] = "new";
    struct Change
    {
        const char* what;
        LONG (*run)(HKEY a, const BYTE* text);
    };
    // "Leaf" and "Doomed" can be deleted again in each round because the failed deletion brought
    // them back. "New\Deeper" creates two keys in one call, and both have to go.
    const Change changes[] = {
        {"overwrite", [](HKEY k, const BYTE* t) { return RegSetValueEx(k, "Kept", 0, REG_SZ, t, 3); }},
        {"add", [](HKEY k, const BYTE* t) { return RegSetValueEx(k, "Added", 0, REG_SZ, t, 3); }},
        {"delete value", [](HKEY k, const BYTE*) { return RegDeleteValue(k, "Doomed"); }},
        {"delete key", [](HKEY k, const BYTE*) { return RegDeleteKey(k, "Leaf"); }},
        {"create key",
         [](HKEY k, const BYTE*)
         {
             HKEY created = nullptr;
             return RegCreateKeyEx(k, "New\\Deeper", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created,
                                   nullptr);
         }},
    };
    for (const velk::SettingsWriteStep step : kAllSteps)
        for (const Change& change : changes)
        {
            g_failAt = step;
            velk::SetSettingsWriteHook(&FailAtStep);
            Reported().clear();
            EXPECT_EQ(change.run(a, text), ERROR_REGISTRY_IO_FAILED) << change.what;
            // Taken off before the checks, so that they run against a store that works normally.
            velk::SetSettingsWriteHook(nullptr);
            EXPECT_EQ(Reported().size(), 1u) << change.what;
            EXPECT_EQ(ReadFile(UserFile()), before) << change.what;
            EXPECT_EQ(LeftoverTemporaries(), std::vector<std::string>{}) << change.what;

            // The process goes on with what the file holds.
            EXPECT_EQ(Get(HKEY_CURRENT_USER, "A", "Kept").value_or(Stored{}).data, "old") << change.what;
            EXPECT_EQ(Get(HKEY_CURRENT_USER, "A", "Doomed").value_or(Stored{}).data, "still here")
                << change.what;
            EXPECT_FALSE(Get(HKEY_CURRENT_USER, "A", "Added")) << change.what;
            // "Leaf" alone: the deleted key is back and "New" is gone.
            EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, "A"), std::vector<std::string>{"Leaf"}) << change.what;
        }
    RegCloseKey(a);
}

// The writer dies in a child process at each step. The parent then checks that the old file is
// untouched, that it loads without a report and that the next write cleans up.
TEST_F(SettingsStoreTest, ProcessKilledInTheMiddleOfAWriteLeavesTheOldFileWhole)
{
    // In this style the child is a plain fork that goes on from here, with this test's folder,
    // tree and g_failAt. The other style starts the program anew, and its SetUp would choose a
    // folder by the new process id.
    GTEST_FLAG_SET(death_test_style, "fast");
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "V", REG_SZ, std::string(4000, 'o')), ERROR_SUCCESS);
    std::string before = ReadFile(UserFile());

    // Files beside it that only look like its temporaries, and another file's temporary, stay.
    const std::vector<std::string> others = {
        ".machine_settings.xml.tmp-Ab3dE6", ".user_settings.xml.tmp-toolong", "user_settings.xml.tmp-Ab3dE6"};
    // A temporary of the user's file has a leading dot, the file's name, ".tmp-" and six
    // characters. Each of these misses in one way: another file's name, seven characters, no dot.
    for (const std::string& name : others)
        WriteFile(m_dir / "user" / name, "not ours");

    for (const velk::SettingsWriteStep step : kAllSteps)
    {
        g_failAt = step;
        // The hook is installed in the child alone, so the parent's later writes go through.
        EXPECT_EXIT(
            {
                velk::SetSettingsWriteHook(&DieAtStep);
                Set(HKEY_CURRENT_USER, "A", "V", REG_SZ, std::string(4000, 'n'));
            },
            ::testing::ExitedWithCode(3), "");
        EXPECT_EQ(ReadFile(UserFile()), before);
        EXPECT_EQ(LeftoverTemporaries().size(), others.size() + 1); // the write was cut off, not skipped

        velk::ResetSettingsStore();
        // The old text is all 'o' and the killed write was all 'n', so a mixture of the two would
        // be seen at once.
        EXPECT_EQ(Get(HKEY_CURRENT_USER, "A", "V").value_or(Stored{}).data, std::string(4000, 'o'));
        EXPECT_TRUE(Reported().empty());

        // The next write of the file clears what the killed one left.
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Other", REG_SZ, "x"), ERROR_SUCCESS);
        // The list comes back sorted, and the names in others are written in that order. From the
        // second round on the value is already "x", and the call is still expected to clear the
        // leftover.
        EXPECT_EQ(LeftoverTemporaries(), others);
        for (const std::string& name : others)
            EXPECT_EQ(ReadFile(m_dir / "user" / name), "not ours");
        // The successful write changed the file, so the next round compares with the new text.
        before = ReadFile(UserFile());
    }
}

// Two programs (the terminal and the configuration wizard, say) writing the same tree at once, value
// by value: neither loses what the other wrote, and a handle this process held across it stays good.
TEST_F(SettingsStoreTest, TwoProcessesWritingTheSameTreeLoseNoValues)
{
    // Enough writes from each process for the two to overlap many times.
    constexpr int kEach = 150;
    HKEY shared = Create(HKEY_CURRENT_USER, "Shared");
    // A start signal: the children wait in read until the last write end of the pipe is closed.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> writers;
    for (const char* prefix : {"A ", "B "})
    {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            // The child drops its own copy of the write end; otherwise its read would never see
            // the end of the pipe.
            close(gate[1]);
            char go = 0;
            (void)!read(gate[0], &go, 1); // both start together
            // Failures are counted and passed on as the exit status, since a gtest failure
            // recorded in the child would not reach the parent.
            int failures = 0;
            for (int i = 0; i < kEach; ++i)
            {
                const std::string name = prefix + std::to_string(i);
                failures +=
                    Set(HKEY_CURRENT_USER, "Shared", name.c_str(), REG_DWORD, Dword(i)) != ERROR_SUCCESS;
                // Both processes write this value all the time, so it is fought over directly,
                // unlike the numbered ones, which have their own prefix.
                failures += Set(HKEY_CURRENT_USER, "Shared", "Last", REG_SZ, prefix) != ERROR_SUCCESS;
            }
            // Leaves without returning to gtest. Otherwise the child would run TearDown, delete
            // the folder under the other processes and go on with the remaining tests.
            _exit(failures == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    close(gate[0]);
    // This closes the last write end and lets both children go; both must have been forked by now.
    close(gate[1]);
    for (const pid_t pid : writers)
    {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const BYTE one[4] = {1, 0, 0, 0};
    // This handle dates from before the fork, and the parent has not looked at the file since. The
    // write has to go on top of what the children stored and not put the parent's older tree in
    // its place.
    ASSERT_EQ(RegSetValueEx(shared, "Parent", 0, REG_DWORD, one, 4), ERROR_SUCCESS);
    RegCloseKey(shared);
    velk::ResetSettingsStore();
    for (const char* prefix : {"A ", "B "})
        for (int i = 0; i < kEach; ++i)
        {
            const std::string name = prefix + std::to_string(i);
            // A lost value reads as empty data, which differs even from Dword(0) with its four
            // zero bytes.
            EXPECT_EQ(Get(HKEY_CURRENT_USER, "Shared", name.c_str()).value_or(Stored{}).data, Dword(i))
                << name;
        }
    EXPECT_TRUE(Get(HKEY_CURRENT_USER, "Shared", "Parent"));
    const std::string last = Get(HKEY_CURRENT_USER, "Shared", "Last").value_or(Stored{}).data;
    // Either writer may have been last; what must not appear is a missing or mixed value.
    EXPECT_TRUE(last == "A " || last == "B ") << last;
    EXPECT_TRUE(Reported().empty());
}

int g_writes = 0;

// Counts one step of those a write passes through, so each write adds one and not three.
bool CountWrites(velk::SettingsWriteStep step)
{
    if (step == velk::SettingsWriteStep::TemporaryCreated)
        ++g_writes;
    return true;
}

// Outside a batch a change is on disk when the call returns. Inside one, the changes stay in
// memory until the outermost batch ends, and then each changed tree is written once.
TEST_F(SettingsStoreTest, BatchIsWrittenOnceWhenTheOutermostOneEnds)
{
    // Creates "A" ahead of the count, so that the next Set writes the value alone and comes to
    // exactly one write.
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Old", REG_SZ, "old"), ERROR_SUCCESS);
    velk::SetSettingsWriteHook(&CountWrites);
    g_writes = 0;
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Single", REG_DWORD, Dword(1)), ERROR_SUCCESS);
    EXPECT_EQ(g_writes, 1);
    const std::string before = ReadFile(UserFile());
    EXPECT_NE(before.find("Single"), std::string::npos); // outside a batch, on disk when the call returns

    g_writes = 0;
    {
        velk::SettingsBatch outer;
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(
                Set(HKEY_CURRENT_USER, "A\\Many", ("V" + std::to_string(i)).c_str(), REG_DWORD, Dword(i)),
                ERROR_SUCCESS);
        {
            // Its end must not write anything, since the outer batch is still open; the count
            // after the block checks this.
            velk::SettingsBatch inner;
            HKEY a = Create(HKEY_CURRENT_USER, "A");
            EXPECT_EQ(RegDeleteValue(a, "Old"), ERROR_SUCCESS);
            RegCloseKey(a);
            // A change in the other tree belongs to the same batch and waits as well.
            ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "M", "V", REG_DWORD, Dword(7)), ERROR_SUCCESS);
        }
        EXPECT_EQ(g_writes, 0);
        EXPECT_EQ(ReadFile(UserFile()), before); // other processes see nothing of it yet
        EXPECT_FALSE(fs::exists(MachineFile()));
        EXPECT_EQ(Get(HKEY_CURRENT_USER, "A\\Many", "V99").value_or(Stored{}).data,
                  Dword(99)); // this one does
        EXPECT_FALSE(Get(HKEY_CURRENT_USER, "A", "Old"));
    }
    EXPECT_EQ(g_writes, 2); // once for each tree

    velk::ResetSettingsStore();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(
            Get(HKEY_CURRENT_USER, "A\\Many", ("V" + std::to_string(i)).c_str()).value_or(Stored{}).data,
            Dword(i));
    EXPECT_FALSE(Get(HKEY_CURRENT_USER, "A", "Old"));
    EXPECT_TRUE(Get(HKEY_CURRENT_USER, "A", "Single"));
    EXPECT_TRUE(Get(HKEY_LOCAL_MACHINE, "M", "V"));
    EXPECT_TRUE(Reported().empty());
}

// A batch fails as one: neither its changes to old values nor its new keys stay, in memory or on
// disk.
TEST_F(SettingsStoreTest, BatchWhoseWriteFailsIsTakenBackWhole)
{
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Kept", REG_SZ, "old"), ERROR_SUCCESS);
    const std::string before = ReadFile(UserFile());
    // Declared outside the block, because the handle is tried again after the batch has been taken
    // back.
    HKEY created = nullptr;
    {
        velk::SettingsBatch batch;
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Kept", REG_SZ, "new"), ERROR_SUCCESS);
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "A\\New", "V", REG_DWORD, Dword(1)), ERROR_SUCCESS);
        created = Create(HKEY_CURRENT_USER, "A\\New");
        // The failure is armed after the last change and inside the block, so it strikes the write
        // that the batch's destructor makes at the closing brace.
        g_failAt = velk::SettingsWriteStep::HalfWritten;
        velk::SetSettingsWriteHook(&FailAtStep);
    }
    velk::SetSettingsWriteHook(nullptr);
    // The calls in the batch had already returned success and a destructor returns nothing, so the
    // report is how the failure becomes known.
    EXPECT_EQ(Reported().size(), 1u);
    EXPECT_EQ(ReadFile(UserFile()), before);
    EXPECT_EQ(LeftoverTemporaries(), std::vector<std::string>{});
    EXPECT_EQ(Get(HKEY_CURRENT_USER, "A", "Kept").value_or(Stored{}).data, "old");
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, "A"), std::vector<std::string>{});
    const BYTE one[4] = {1, 0, 0, 0};
    // The key came into being in the batch and went with it, so its handle now behaves like that
    // of a deleted key.
    EXPECT_EQ(RegSetValueEx(created, "V", 0, REG_DWORD, one, 4), ERROR_KEY_DELETED);
    RegCloseKey(created);
}

// A batch is one change for the other threads too: their calls wait for its end instead of writing
// half of it out with theirs.
TEST_F(SettingsStoreTest, OtherThreadsWaitForABatchToEnd)
{
    std::atomic<bool> written{false};
    // Declared outside the batch because it is joined after the batch has ended. A join inside
    // would wait for ever for a thread that is itself waiting for the batch.
    std::thread other;
    {
        velk::SettingsBatch batch;
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "Batch", REG_DWORD, Dword(1)), ERROR_SUCCESS);
        other = std::thread(
            [&]
            {
                EXPECT_EQ(Set(HKEY_CURRENT_USER, "A", "Thread", REG_DWORD, Dword(2)), ERROR_SUCCESS);
                written = true;
            });
        // Gives the thread time to reach the store, so that a write that did not wait would be
        // seen by the two checks that follow.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(written);
        EXPECT_FALSE(fs::exists(UserFile()));
    }
    other.join();
    velk::ResetSettingsStore();
    EXPECT_TRUE(Get(HKEY_CURRENT_USER, "A", "Batch"));
    EXPECT_TRUE(Get(HKEY_CURRENT_USER, "A", "Thread"));
}

// Input and output of RecordTemporaryModes: the folders to look in and the permissions found
// there. The test fills the first and clears the second before each round.
std::vector<fs::path> g_temporaryFolders;
std::vector<mode_t> g_temporaryModes;

bool RecordTemporaryModes(velk::SettingsWriteStep step)
{
    // Looks at one step of each write, so each temporary is recorded once, at a moment when it
    // already holds data.
    if (step != velk::SettingsWriteStep::HalfWritten)
        return true;
    // With an error code, a folder that does not exist yet counts as empty instead of throwing.
    // The machine's folder is missing while the user's file is written for the first time.
    std::error_code ec;
    for (const fs::path& folder : g_temporaryFolders)
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            {
                struct stat info = {};
                stat(entry.path().c_str(), &info);
                // The mask keeps the permission bits and drops the file type that st_mode also
                // holds.
                g_temporaryModes.push_back(info.st_mode & 07777);
            }
    return true;
}

// The files may hold the archive password.
TEST_F(SettingsStoreTest, FilesAreTheOwnersAloneWhateverTheUmask)
{
    // Takes the permissions from stat, which also fails the test if the path does not exist.
    auto mode = [](const fs::path& path)
    {
        struct stat info = {};
        EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    };
    g_temporaryFolders = {m_dir / "user", m_dir / "machine"};
    // 022 is a common mask. With 0 nothing is taken away, so 0600 can come only from the store
    // asking for it.
    for (const mode_t mask : {022, 0})
    {
        fs::remove_all(m_dir / "user");
        fs::remove_all(m_dir / "machine");
        // The files are gone, so the store must forget its tree too; then both keys are created
        // again and the count of writes is the same in each round.
        velk::ResetSettingsStore();
        g_temporaryModes.clear();
        velk::SetSettingsWriteHook(&RecordTemporaryModes);
        const mode_t saved = umask(mask);
        const LONG user = Set(HKEY_CURRENT_USER, "Archive", "Password", REG_SZ, "secret");
        const LONG machine = Set(HKEY_LOCAL_MACHINE, "Archive", "Password", REG_SZ, "secret");
        // The mask holds for the whole process. It is put back before the assertions, since a
        // failing ASSERT returns from the test at once.
        umask(saved);
        velk::SetSettingsWriteHook(nullptr);
        ASSERT_EQ(user, ERROR_SUCCESS);
        ASSERT_EQ(machine, ERROR_SUCCESS);
        EXPECT_EQ(g_temporaryModes, std::vector<mode_t>(4, 0600)) << mask; // two writes in each tree
        // The lock files beside the settings are checked as well.
        for (const fs::path& path : {UserFile(), MachineFile(), m_dir / "user" / ".user_settings.xml.lock",
                                     m_dir / "machine" / ".machine_settings.xml.lock"})
            EXPECT_EQ(mode(path), 0600u) << path << " umask " << mask;
    }

    // A user's file left open to all by an older version is closed at its next write; a machine file
    // keeps the mode given to it, since every user reads the machine's defaults.
    fs::permissions(UserFile(), fs::perms(0644));
    fs::permissions(MachineFile(), fs::perms(0644));
    ASSERT_EQ(Set(HKEY_CURRENT_USER, "Archive", "Password", REG_SZ, "other"), ERROR_SUCCESS);
    ASSERT_EQ(Set(HKEY_LOCAL_MACHINE, "Archive", "Password", REG_SZ, "other"), ERROR_SUCCESS);
    EXPECT_EQ(mode(UserFile()), 0600u);
    EXPECT_EQ(mode(MachineFile()), 0644u);
}

// Through a link the file it names is written, also when that name leaves little room for the
// temporary's (a name may have 255 bytes), and what a killed write left there is cleared.
TEST_F(SettingsStoreTest, WritingThroughALinkWritesTheFileItNames)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const fs::path elsewhere = m_dir / "elsewhere";
    // A temporary's name adds 12 bytes to the file's: a dot, ".tmp-" and six characters. 12
    // becomes 24, but 249 would become 261 and 254 would become 266, both past 255, so the long
    // names need a shorter form.
    for (const size_t length : {12u, 249u, 254u})
    {
        fs::remove_all(m_dir / "user");
        fs::remove_all(elsewhere);
        fs::create_directories(m_dir / "user");
        fs::create_directories(elsewhere);
        // The four characters of ".xml" count towards the length.
        const std::string name = std::string(length - 4, 'n') + ".xml";
        // A relative link is resolved from the folder that holds it and not from the current one,
        // so the store has to join the two itself if it works out the target by hand.
        const fs::path link = fs::path("..") / "elsewhere" / name;
        fs::create_symlink(link, UserFile());
        velk::ResetSettingsStore();

        ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "V", REG_SZ, "first"), ERROR_SUCCESS) << length;
        g_failAt = velk::SettingsWriteStep::HalfWritten;
        EXPECT_EXIT(
            {
                velk::SetSettingsWriteHook(&DieAtStep);
                Set(HKEY_CURRENT_USER, "A", "V", REG_SZ, "killed");
            },
            ::testing::ExitedWithCode(3), "");
        // The temporary lies beside the target and not beside the link. A rename works within one
        // file system, and the target may be on another than the link.
        EXPECT_EQ(LeftoverTemporaries(elsewhere).size(), 1u) << length;
        ASSERT_EQ(Set(HKEY_CURRENT_USER, "A", "V", REG_SZ, "second"), ERROR_SUCCESS) << length;

        // Renaming over the link would have replaced it with a plain file and left the target with
        // the old text.
        EXPECT_TRUE(fs::is_symlink(UserFile())) << length;
        EXPECT_EQ(fs::read_symlink(UserFile()), link);
        EXPECT_NE(ReadFile(elsewhere / name).find("second"), std::string::npos) << length;
        // Also shows that leftovers under a shortened name are recognised as the store's own.
        EXPECT_EQ(LeftoverTemporaries(elsewhere), std::vector<std::string>{}) << length;
        EXPECT_EQ(LeftoverTemporaries(), std::vector<std::string>{}) << length;
        velk::ResetSettingsStore();
        EXPECT_EQ(Get(HKEY_CURRENT_USER, "A", "V").value_or(Stored{}).data, "second") << length;
    }
    EXPECT_TRUE(Reported().empty());
}

// A file edited by hand may list its keys in another order than the store would. Loading has to
// sort them, and deleting the first value must not upset the search for those after it.
TEST_F(SettingsStoreTest, KeysOfAFileOutOfOrderComeInNameOrderAndValuesStayFoundAfterADeletion)
{
    WriteFile(UserFile(), "<settings><key name=\"b\"/><key name=\"C\"/><key name=\"a\">"
                          "<value name=\"One\" type=\"dword\" number=\"1\"/>"
                          "<value name=\"Two\" type=\"dword\" number=\"2\"/>"
                          "<value name=\"Three\" type=\"dword\" number=\"3\"/></key></settings>");
    EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER, ""), (std::vector<std::string>{"a", "b", "C"}));

    // Opens the key the file calls "a"; a search that relied on the order in the file could miss
    // it and create a second one.
    HKEY a = Create(HKEY_CURRENT_USER, "A");
    // Removing the first of three moves the others up, so any position remembered for "Two" or
    // "Three" would now be wrong.
    ASSERT_EQ(RegDeleteValue(a, "one"), ERROR_SUCCESS);
    const BYTE four[4] = {4, 0, 0, 0};
    ASSERT_EQ(RegSetValueEx(a, "Four", 0, REG_DWORD, four, 4), ERROR_SUCCESS);
    RegCloseKey(a);
    velk::ResetSettingsStore();
    // The first element is written out as a pair to give the whole list its type. The names differ
    // in case from the stored ones, except for "Four", which was added after the deletion.
    for (const auto& [name, number] : {std::pair{"TWO", 2u}, {"three", 3u}, {"Four", 4u}})
        EXPECT_EQ(Get(HKEY_CURRENT_USER, "a", name).value_or(Stored{}).data, Dword(number)) << name;
    EXPECT_FALSE(Get(HKEY_CURRENT_USER, "a", "One"));
    EXPECT_TRUE(Reported().empty());
}

} // namespace
