#include "platform/core/settings_store.h"

#include "platform/core/clock.h"
#include "platform/core/safe_save.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"
#include "platform/core/win_handles.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

// The system allows trees of 512 levels; the limit also keeps a damaged file from nesting deep
// enough to exhaust the stack when it is read.
constexpr int kMaxDepth = 512;

constexpr const char* kUserFileName = "user_settings.xml";
constexpr const char* kMachineFileName = "machine_settings.xml";

// Names compare as the system compares them: ASCII letters and the letters of code page 1252 without
// regard to case.
unsigned char FoldCase(unsigned char c)
{
    return static_cast<unsigned char>(velk::ToUpper1252(static_cast<char>(c)));
}

int CompareNames(std::string_view a, std::string_view b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
    {
        const unsigned char x = FoldCase(static_cast<unsigned char>(a[i]));
        const unsigned char y = FoldCase(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// A name with every byte folded as CompareNames folds it: two names are equal to CompareNames
// exactly when these are equal, so that they can key a hash index.
std::string FoldedName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
    return folded;
}

struct Value
{
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};

struct Key
{
    std::string name;
    std::string keyClass;
    std::int64_t writtenMs = 0;
    int depth = 0;
    bool deleted = false;
    std::vector<std::shared_ptr<Key>> subkeys; // in name order
    std::vector<Value> values;                 // in the order first set
    // Where each value stands in `values`, by name: a key of many values made reading its file
    // quadratic when every value was looked for along the list.
    std::unordered_map<std::string, size_t> valueIndex; // by FoldedName

    std::vector<std::shared_ptr<Key>>::iterator LowerBound(std::string_view subName)
    {
        return std::lower_bound(subkeys.begin(), subkeys.end(), subName,
                                [](const std::shared_ptr<Key>& k, std::string_view n)
                                { return CompareNames(k->name, n) < 0; });
    }

    std::shared_ptr<Key> FindSubkey(std::string_view subName)
    {
        auto it = LowerBound(subName);
        if (it != subkeys.end() && CompareNames((*it)->name, subName) == 0)
            return *it;
        return nullptr;
    }

    std::vector<Value>::iterator FindValue(std::string_view valueName)
    {
        const auto at = valueIndex.find(FoldedName(valueName));
        return at == valueIndex.end() ? values.end()
                                      : values.begin() + static_cast<std::ptrdiff_t>(at->second);
    }

    // The name must not be there yet.
    void InsertValue(size_t position, Value value)
    {
        for (auto& entry : valueIndex)
            if (entry.second >= position)
                ++entry.second;
        valueIndex.emplace(FoldedName(value.name), position);
        values.insert(values.begin() + static_cast<std::ptrdiff_t>(position), std::move(value));
    }

    void AddValue(Value value)
    {
        valueIndex.emplace(FoldedName(value.name), values.size());
        values.push_back(std::move(value));
    }

    Value EraseValue(size_t position)
    {
        Value removed = std::move(values[position]);
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
        valueIndex.erase(FoldedName(removed.name));
        for (auto& entry : valueIndex)
            if (entry.second > position)
                --entry.second;
        return removed;
    }
};

struct Tree
{
    explicit Tree(bool isMachine) : machine(isMachine) {}

    bool machine;
    bool loaded = false;
    // False when the file on disk could not be read or set aside: writing would destroy it.
    bool writable = true;
    fs::path path;
    std::shared_ptr<Key> root;
    // The file as this process last read or wrote it, held open so that no other file can take its
    // inode: while the path names that inode, unchanged, nobody else has written the tree.
    int fileFd = -1;
    struct stat fileStat = {};
    // The lock every process holds on the file while it changes the tree (see LockFile).
    int lockFd = -1;
    // Changes made in a batch that the batch's end writes.
    bool pending = false;
};

struct OpenKey
{
    Tree* tree;
    std::shared_ptr<Key> key;
    REGSAM access;
};

struct Store
{
    // Recursive, because a batch holds it across the calls made inside it.
    std::recursive_mutex mutex;
    int batchDepth = 0;
    Tree user{false};
    Tree machine{true};
    std::unordered_map<std::uintptr_t, OpenKey> handles;
    std::vector<std::string> problems; // reported once the lock is released
    velk::SettingsProblemReporter reporter = nullptr;
    velk::SettingsWriteHook hook = nullptr;
};

Store& TheStore()
{
    static Store store;
    return store;
}

void ReportToStandardError(const char* text)
{
    std::fprintf(stderr, "velk: %s\n", text);
}

// Holds the store's lock for one call and hands the problems found during it to the reporter after
// the lock is released, so that a reporter may do what it likes.
class Session
{
public:
    Session() : m_store(TheStore()), m_lock(m_store.mutex) {}
    ~Session()
    {
        // Inside a batch the problems wait for its end, when the store is let go.
        std::vector<std::string> problems;
        if (m_store.batchDepth == 0)
            problems.swap(m_store.problems);
        const velk::SettingsProblemReporter reporter =
            m_store.reporter ? m_store.reporter : &ReportToStandardError;
        m_lock.unlock();
        for (const std::string& text : problems)
            reporter(text.c_str());
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Store& store() { return m_store; }

private:
    Store& m_store;
    std::unique_lock<std::recursive_mutex> m_lock;
};

void Problem(Store& store, std::string text)
{
    store.problems.push_back(std::move(text));
}

std::string ErrnoText(int error)
{
    return std::strerror(error);
}

// ---- where the files are -------------------------------------------------------------------------

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path UserFolder()
{
    const std::string configDir = Environment("VELK_CONFIG_DIR");
    if (!configDir.empty())
        return fs::path(configDir);
    const std::string xdg = Environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "velk";
    std::string home = Environment("HOME");
    if (home.empty())
    {
        if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = entry->pw_dir;
    }
    if (home.empty())
        return fs::path();
    return fs::path(home) / ".config" / "velk";
}

fs::path TreeFolder(bool machine)
{
    if (machine)
    {
        const std::string machineDir = Environment("VELK_MACHINE_CONFIG_DIR");
        if (!machineDir.empty())
            return fs::path(machineDir);
    }
    return UserFolder();
}

fs::path TreeFilePath(bool machine)
{
    const fs::path folder = TreeFolder(machine);
    if (folder.empty())
        return fs::path();
    return folder / (machine ? kMachineFileName : kUserFileName);
}

// ---- the file format -----------------------------------------------------------------------------
//
// <settings format="1">
//   <key name="SOFTWARE" class="..." written="ms since 1970">
//     <value name="COM Port" type="dword" number="1"/>
//     <value name="Path" type="sz" text="C:\"/>
//     <value name="Blob" type="binary" hex="00ff"/>
//   </key>
// </settings>
//
// Names, classes and texts of printable ASCII stand as they are; any other bytes (code page 1252
// letters, control characters, NUL) are written as hex in an attribute of the same name with "-hex"
// after it, so that every byte comes back exactly.

bool IsPlainText(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string ToHex(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes)
    {
        const auto b = static_cast<unsigned char>(c);
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool FromHex(std::string_view hex, std::string& out)
{
    if (hex.size() % 2 != 0)
        return false;
    out.clear();
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2)
    {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        out += static_cast<char>(high * 16 + low);
    }
    return true;
}

void PutBytes(pugi::xml_node node, const char* attribute, std::string_view bytes)
{
    if (IsPlainText(bytes))
        node.append_attribute(attribute).set_value(std::string(bytes).c_str());
    else
        node.append_attribute((std::string(attribute) + "-hex").c_str()).set_value(ToHex(bytes).c_str());
}

// Reads an attribute written by PutBytes. Answers false for a malformed one; `present` tells whether
// either form was there.
bool GetBytes(pugi::xml_node node, const char* attribute, std::string& out, bool& present)
{
    const pugi::xml_attribute plain = node.attribute(attribute);
    const pugi::xml_attribute hex = node.attribute((std::string(attribute) + "-hex").c_str());
    present = plain || hex;
    if (plain && hex)
        return false;
    out.clear();
    if (plain)
        out = plain.value();
    else if (hex)
        return FromHex(hex.value(), out);
    return true;
}

struct TypeName
{
    DWORD type;
    const char* name;
};

constexpr TypeName kTypeNames[] = {
    {REG_NONE, "none"},     {REG_SZ, "sz"},       {REG_EXPAND_SZ, "expand_sz"},
    {REG_BINARY, "binary"}, {REG_DWORD, "dword"}, {REG_MULTI_SZ, "multi_sz"},
};

std::string TypeText(DWORD type)
{
    for (const TypeName& row : kTypeNames)
        if (row.type == type)
            return row.name;
    return std::to_string(type);
}

bool ParseUnsigned(const char* text, unsigned long long max, unsigned long long& out)
{
    if (!*text || !std::all_of(text, text + std::strlen(text), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoull(text, &end, 10);
    return errno == 0 && *end == '\0' && out <= max;
}

bool ParseType(const char* text, DWORD& type)
{
    for (const TypeName& row : kTypeNames)
        if (std::strcmp(row.name, text) == 0)
        {
            type = row.type;
            return true;
        }
    unsigned long long number = 0;
    if (!ParseUnsigned(text, 0xFFFFFFFFull, number))
        return false;
    type = static_cast<DWORD>(number);
    return true;
}

bool IsTextType(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

void WriteKey(pugi::xml_node node, const Key& key)
{
    for (const Value& value : key.values)
    {
        pugi::xml_node v = node.append_child("value");
        PutBytes(v, "name", value.name);
        v.append_attribute("type").set_value(TypeText(value.type).c_str());
        if (value.type == REG_DWORD && value.data.size() == 4)
        {
            const auto* b = reinterpret_cast<const unsigned char*>(value.data.data());
            const DWORD number = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<DWORD>(b[3]) << 24);
            v.append_attribute("number").set_value(std::to_string(number).c_str());
        }
        else if (IsTextType(value.type) && IsPlainText(value.data))
            v.append_attribute("text").set_value(value.data.c_str());
        else
            v.append_attribute("hex").set_value(ToHex(value.data).c_str());
    }
    for (const auto& sub : key.subkeys)
    {
        pugi::xml_node k = node.append_child("key");
        PutBytes(k, "name", sub->name);
        if (!sub->keyClass.empty())
            PutBytes(k, "class", sub->keyClass);
        if (sub->writtenMs != 0)
            k.append_attribute("written").set_value(std::to_string(sub->writtenMs).c_str());
        WriteKey(k, *sub);
    }
}

std::string Serialize(const Key& root)
{
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("UTF-8");
    pugi::xml_node settings = doc.append_child("settings");
    settings.append_attribute("format").set_value("1");
    WriteKey(settings, root);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

bool Fail(std::string& error, std::string text)
{
    error = std::move(text);
    return false;
}

bool ReadValue(pugi::xml_node node, Key& key, std::string& error)
{
    Value value;
    bool present = false;
    if (!GetBytes(node, "name", value.name, present) || !present ||
        value.name.find('\0') != std::string::npos) // no call could name it
        return Fail(error, "a value without a proper name");
    if (value.name.size() > VELK_MAX_VALUE_NAME)
        return Fail(error, "a value name that is too long");
    if (key.FindValue(value.name) != key.values.end())
        return Fail(error, "the value \"" + value.name + "\" twice in one key");
    if (!ParseType(node.attribute("type").value(), value.type))
        return Fail(error, "the value \"" + value.name + "\" without a proper type");

    const pugi::xml_attribute number = node.attribute("number");
    const pugi::xml_attribute text = node.attribute("text");
    const pugi::xml_attribute hex = node.attribute("hex");
    if ((number ? 1 : 0) + (text ? 1 : 0) + (hex ? 1 : 0) != 1)
        return Fail(error, "the value \"" + value.name + "\" without its data");
    if (number)
    {
        unsigned long long n = 0;
        if (value.type != REG_DWORD || !ParseUnsigned(number.value(), 0xFFFFFFFFull, n))
            return Fail(error, "the value \"" + value.name + "\" with a bad number");
        const char bytes[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                               static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
        value.data.assign(bytes, 4);
    }
    else if (text)
    {
        if (!IsTextType(value.type))
            return Fail(error, "the value \"" + value.name + "\" with text data");
        value.data = text.value();
    }
    else if (!FromHex(hex.value(), value.data))
        return Fail(error, "the value \"" + value.name + "\" with bad hex data");
    key.AddValue(std::move(value));
    return true;
}

// Files come in name order; taking the keys as they come and sorting once keeps a file that does
// not from costing a move of the whole list for every key.
bool SortSubkeys(Key& key, std::string& error)
{
    const auto less = [](const std::shared_ptr<Key>& a, const std::shared_ptr<Key>& b)
    { return CompareNames(a->name, b->name) < 0; };
    if (!std::is_sorted(key.subkeys.begin(), key.subkeys.end(), less))
        std::sort(key.subkeys.begin(), key.subkeys.end(), less);
    const auto twice = std::adjacent_find(key.subkeys.begin(), key.subkeys.end(),
                                          [](const std::shared_ptr<Key>& a, const std::shared_ptr<Key>& b)
                                          { return CompareNames(a->name, b->name) == 0; });
    if (twice != key.subkeys.end())
        return Fail(error, "the key \"" + (*twice)->name + "\" twice");
    return true;
}

bool ReadKey(pugi::xml_node node, Key& key, std::string& error)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "value") == 0)
        {
            if (!ReadValue(child, key, error))
                return false;
            continue;
        }
        if (std::strcmp(child.name(), "key") != 0)
            return Fail(error, std::string("an unknown element <") + child.name() + ">");
        if (key.depth + 1 > kMaxDepth)
            return Fail(error, "keys nested too deep");

        auto sub = std::make_shared<Key>();
        sub->depth = key.depth + 1;
        bool present = false;
        if (!GetBytes(child, "name", sub->name, present) || !present || sub->name.empty() ||
            sub->name.size() > VELK_MAX_KEY_NAME || sub->name.find('\\') != std::string::npos ||
            sub->name.find('\0') != std::string::npos) // no call could name it
            return Fail(error, "a key without a proper name");
        if (!GetBytes(child, "class", sub->keyClass, present))
            return Fail(error, "the key \"" + sub->name + "\" with a bad class");
        if (const pugi::xml_attribute written = child.attribute("written"))
        {
            unsigned long long ms = 0;
            if (!ParseUnsigned(written.value(), 0x7FFFFFFFFFFFFFFFull, ms))
                return Fail(error, "the key \"" + sub->name + "\" with a bad time");
            sub->writtenMs = static_cast<std::int64_t>(ms);
        }
        key.subkeys.push_back(sub);
        if (!ReadKey(child, *sub, error))
            return false;
    }
    return SortSubkeys(key, error);
}

bool Parse(const std::string& text, Key& root, std::string& error)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
    {
        error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        return false;
    }
    const pugi::xml_node settings = doc.document_element();
    if (std::strcmp(settings.name(), "settings") != 0)
        return Fail(error, "no <settings> element");
    if (std::strcmp(settings.attribute("format").as_string("1"), "1") != 0)
        return Fail(error, "an unknown format");
    return ReadKey(settings, root, error);
}

// ---- reading and writing the files -----------------------------------------------------------------

// Keeps a damaged file under a free name beside it, so that nothing of it is lost.
void SetAside(Store& store, Tree& tree, const std::string& reason)
{
    const std::string original = tree.path.string();
    std::error_code ec;
    for (int n = 1; n < 1000; ++n)
    {
        const std::string aside = original + ".damaged" + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (fs::exists(aside, ec) || fs::is_symlink(aside, ec))
            continue;
        if (std::rename(original.c_str(), aside.c_str()) == 0)
        {
            Problem(store, "The settings file \"" + original + "\" is damaged (" + reason +
                               "); it is kept as \"" + aside + "\" and its settings start empty.");
            return;
        }
        Problem(store, "The settings file \"" + original + "\" is damaged (" + reason +
                           ") and could not be set aside (" + ErrnoText(errno) +
                           "); no change to its settings is saved.");
        tree.writable = false;
        return;
    }
    Problem(store, "The settings file \"" + original + "\" is damaged (" + reason +
                       ") and there is no free name to set it aside; no change to its settings is saved.");
    tree.writable = false;
}

// A settings file is a few kilobytes; one far larger is not one, and is not read into memory.
constexpr std::uint64_t kMaxSettingsFile = velk::ReadBound(velk::ReadKind::Settings);

void CloseFile(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Takes `fd` (or none, -1) as the file the tree was last read from or written to.
void HoldFile(Tree& tree, int fd)
{
    CloseFile(tree.fileFd);
    tree.fileFd = fd;
    tree.fileStat = {};
    if (fd >= 0 && fstat(fd, &tree.fileStat) != 0)
        CloseFile(tree.fileFd);
}

// True when the path no longer names the file as this process last read or wrote it.
bool FileChanged(const Tree& tree)
{
    struct stat now = {};
    if (stat(tree.path.c_str(), &now) != 0)
        return tree.fileFd >= 0;
    if (tree.fileFd < 0)
        return true;
    const struct stat& was = tree.fileStat;
    return now.st_dev != was.st_dev || now.st_ino != was.st_ino || now.st_size != was.st_size ||
           now.st_mtim.tv_sec != was.st_mtim.tv_sec || now.st_mtim.tv_nsec != was.st_mtim.tv_nsec;
}

// The lock of a settings file lies hidden beside it under its name (".<name>.lock"), as its
// temporaries do, so that no other file's is taken for it.
std::string LockName(const std::string& name)
{
    return velk::SiblingStem(name, velk::kSafeSaveTailLength) + ".lock";
}

void UnlockFile(Tree& tree)
{
    CloseFile(tree.lockFd); // closing lets the lock go
}

// Takes the lock that every process holds while it changes the tree: an flock on a lock file beside
// the file, since the file itself is replaced by every write and cannot carry it. Waits for another
// process's write to end. Reports a failure when `report` is true.
bool LockFile(Store& store, Tree& tree, bool report)
{
    const fs::path target = velk::ResolveLinks(tree.path);
    auto fail = [&](const std::string& what, int error)
    {
        if (report)
            Problem(store, "The settings file \"" + tree.path.string() + "\" could not be written (" + what +
                               ": " + ErrnoText(error) + "); the change is not kept.");
        return false;
    };
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec)
        return fail("creating its folder", ec.value());
    const fs::path lockPath = target.parent_path() / LockName(target.filename().string());
    const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return fail("opening its lock file", errno);
    struct stat lockStat = {};
    if (fstat(fd, &lockStat) == 0 && (lockStat.st_mode & 07777) != 0600 && lockStat.st_uid == geteuid())
        fchmod(fd, 0600); // whatever the umask let through
    while (flock(fd, LOCK_EX) != 0)
    {
        if (errno == EINTR)
            continue;
        const int error = errno;
        close(fd);
        return fail("locking it", error);
    }
    tree.lockFd = fd;
    return true;
}

enum class FileState
{
    Missing,
    Read,
    Damaged,
    Unreadable,
};

// Reads the tree's file into `root`; when it is read, `fd` is left open on it. `error` says what is
// wrong with a damaged or unreadable one.
FileState ReadTreeFile(const Tree& tree, Key& root, int& fd, std::string& error)
{
    // Only a regular file of a sound size is read: a device (a link to /dev/zero, say) or a FIFO is
    // set aside as damaged, like a file that does not parse. A folder in its place is not a file to
    // set aside: the tree takes no changes instead.
    int osError = 0;
    velk::FileReadResult result = velk::OpenRegularFile(tree.path.c_str(), kMaxSettingsFile, fd, osError);
    std::string text;
    if (result == velk::FileReadResult::Read)
    {
        result = velk::ReadBounded(fd, kMaxSettingsFile, text, osError);
        if (result != velk::FileReadResult::Read)
            CloseFile(fd);
    }
    switch (result)
    {
    case velk::FileReadResult::Missing:
        return FileState::Missing;
    case velk::FileReadResult::Folder:
    case velk::FileReadResult::Unreadable:
        error = velk::FileReadText(result, osError, kMaxSettingsFile);
        return FileState::Unreadable;
    case velk::FileReadResult::NotRegular:
    case velk::FileReadResult::TooLarge:
        error = velk::FileReadText(result, osError, kMaxSettingsFile);
        return FileState::Damaged;
    case velk::FileReadResult::Read:
        break;
    }
    if (!Parse(text, root, error))
    {
        CloseFile(fd);
        return FileState::Damaged;
    }
    return FileState::Read;
}

// Reads what the file holds now. Answers true with the tree in `fresh` (empty when there is no file);
// false when there is nothing to take: a damaged file has been set aside, or the file cannot be read
// and the tree refuses changes from now on.
bool ReadFromFile(Store& store, Tree& tree, std::shared_ptr<Key>& fresh)
{
    fresh = std::make_shared<Key>();
    int fd = -1;
    std::string error;
    FileState state = ReadTreeFile(tree, *fresh, fd, error);
    if (state == FileState::Damaged && tree.lockFd < 0)
    {
        // Setting it aside must not race with another process that is just putting a sound file in its
        // place: look again under the lock (when one can be had at all).
        const bool locked = LockFile(store, tree, false);
        fresh = std::make_shared<Key>();
        state = ReadTreeFile(tree, *fresh, fd, error);
        if (state == FileState::Damaged)
            SetAside(store, tree, error);
        if (locked)
            UnlockFile(tree);
    }
    else if (state == FileState::Damaged)
        SetAside(store, tree, error);

    switch (state)
    {
    case FileState::Missing:
    case FileState::Read:
        HoldFile(tree, fd);
        return true;
    case FileState::Damaged:
        HoldFile(tree, -1);
        return false;
    case FileState::Unreadable:
        break;
    }
    Problem(store, "The settings file \"" + tree.path.string() + "\" cannot be read (" + error +
                       "); no change to its settings is saved.");
    tree.writable = false;
    return false;
}

void Load(Store& store, Tree& tree)
{
    if (tree.loaded)
        return;
    tree.loaded = true;
    tree.writable = true;
    tree.root = std::make_shared<Key>();
    tree.path = TreeFilePath(tree.machine);
    if (tree.path.empty())
    {
        Problem(store, std::string("There is no settings folder (neither VELK_CONFIG_DIR nor a home folder); "
                                   "no change to the settings is saved."));
        tree.writable = false;
        return;
    }
    std::shared_ptr<Key> fresh;
    if (ReadFromFile(store, tree, fresh))
        tree.root = fresh;
}

void MarkDeleted(Key& key)
{
    key.deleted = true;
    for (const auto& sub : key.subkeys)
        MarkDeleted(*sub);
}

// Makes `into` what `fresh` holds, keeping the keys that are in both, so that handles on them stay
// good; handles on keys that are gone answer that their key was deleted.
void Merge(Key& into, Key& fresh)
{
    into.name = std::move(fresh.name);
    into.keyClass = std::move(fresh.keyClass);
    into.writtenMs = fresh.writtenMs;
    into.values = std::move(fresh.values);
    into.valueIndex = std::move(fresh.valueIndex);
    std::vector<std::shared_ptr<Key>> subkeys;
    subkeys.reserve(fresh.subkeys.size());
    size_t old = 0;
    for (const auto& sub : fresh.subkeys)
    {
        while (old < into.subkeys.size() && CompareNames(into.subkeys[old]->name, sub->name) < 0)
            MarkDeleted(*into.subkeys[old++]);
        if (old < into.subkeys.size() && CompareNames(into.subkeys[old]->name, sub->name) == 0)
        {
            Merge(*into.subkeys[old], *sub);
            subkeys.push_back(into.subkeys[old++]);
        }
        else
            subkeys.push_back(sub);
    }
    while (old < into.subkeys.size())
        MarkDeleted(*into.subkeys[old++]);
    into.subkeys = std::move(subkeys);
}

// Takes in what another process has written since this one last read or wrote the file (or, with
// `always`, what the file holds in any case). A damaged file is set aside and the tree kept as it is.
void Refresh(Store& store, Tree& tree, bool always)
{
    if (!always && !FileChanged(tree))
        return;
    std::shared_ptr<Key> fresh;
    if (ReadFromFile(store, tree, fresh))
        Merge(*tree.root, *fresh);
}

bool PassStep(Store& store, velk::SettingsWriteStep step)
{
    if (!store.hook || store.hook(step))
        return true;
    errno = EIO;
    return false;
}

// Settings may hold passwords, so a file is its owner's alone, whatever the umask. Only a machine file
// that exists keeps the mode it was given: every user may have to read the machine's defaults.
mode_t FileMode(const Tree& tree, const fs::path& target)
{
    struct stat existing = {};
    if (tree.machine && stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    return 0600;
}

// A file that the next start would set aside as too large is never written: the change that would
// make it so is refused, and every value already in the file stays readable.
LONG WithinBound(Store& store, const Tree& tree, const std::string& text)
{
    if (text.size() <= kMaxSettingsFile)
        return ERROR_SUCCESS;
    Problem(store, "The settings file \"" + tree.path.string() + "\" would grow past " +
                       std::to_string(kMaxSettingsFile) + " bytes; the change is not kept.");
    return ERROR_NOT_ENOUGH_QUOTA;
}

// Writes the whole tree through the safe save, so that the file is always either the old tree or the
// new one, a link stays a link, and what a killed write left is cleared. Called with the file's lock
// held, so no other write of the file is under way.
LONG Save(Store& store, Tree& tree)
{
    if (!tree.writable)
        return ERROR_REGISTRY_CORRUPT;

    const std::string text = Serialize(*tree.root);
    if (const LONG rc = WithinBound(store, tree, text); rc != ERROR_SUCCESS)
        return rc;
    velk::CSafeSave save;
    auto fail = [&](const std::string& what, int error)
    {
        Problem(store, "The settings file \"" + tree.path.string() + "\" could not be written (" + what +
                           ": " + ErrnoText(error) + "); the change is not kept.");
        return ERROR_REGISTRY_IO_FAILED;
    };
    if (!save.Begin(tree.path, FileMode(tree, velk::ResolveLinks(tree.path))))
        return fail(save.FailedStep(), save.Error());
    auto failAndAbandon = [&](const std::string& what)
    {
        const int error = save.IsOpen() ? errno : save.Error();
        save.Abandon();
        return fail(what, error);
    };
    const size_t half = text.size() / 2;
    if (!PassStep(store, velk::SettingsWriteStep::TemporaryCreated) || !save.Write(text.data(), half) ||
        !PassStep(store, velk::SettingsWriteStep::HalfWritten) ||
        !save.Write(text.data() + half, text.size() - half))
        return failAndAbandon("writing");
    if (!save.Sync())
        return fail(save.FailedStep(), save.Error());
    if (!PassStep(store, velk::SettingsWriteStep::BeforeRename))
        return failAndAbandon("renaming");
    // The new file stays open (see Tree::fileFd).
    int held = -1;
    if (!save.Commit(&held))
        return fail(save.FailedStep(), save.Error());
    HoldFile(tree, held);
    return ERROR_SUCCESS;
}

// One change of a tree. Outside a batch the file is locked, what other processes have written is
// taken in, the change is made and written, and the lock goes when the call ends. In a batch the
// first change locks and takes in; the batch's end writes and lets go.
class Change
{
public:
    Change(Store& store, Tree& tree) : m_store(store), m_tree(tree) {}
    ~Change()
    {
        if (m_store.batchDepth == 0)
            UnlockFile(m_tree);
    }
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    LONG Begin()
    {
        if (!m_tree.writable)
            return ERROR_REGISTRY_CORRUPT;
        if (m_tree.lockFd < 0)
        {
            if (!LockFile(m_store, m_tree, true))
                return ERROR_REGISTRY_IO_FAILED;
            Refresh(m_store, m_tree, false);
            if (!m_tree.writable)
                return ERROR_REGISTRY_CORRUPT;
        }
        return ERROR_SUCCESS;
    }

    LONG Commit()
    {
        if (m_store.batchDepth > 0)
        {
            // Refused now rather than at the batch's end, which would take back the whole batch.
            if (const LONG rc = WithinBound(m_store, m_tree, Serialize(*m_tree.root)); rc != ERROR_SUCCESS)
                return rc;
            m_tree.pending = true;
            return ERROR_SUCCESS;
        }
        return Save(m_store, m_tree);
    }

private:
    Store& m_store;
    Tree& m_tree;
};

// ---- handles and paths -----------------------------------------------------------------------------

std::int64_t NowMs()
{
    return velk::Clock().UtcMs();
}

Tree* RootTree(Store& store, HKEY key)
{
    if (key == HKEY_CURRENT_USER)
        return &store.user;
    if (key == HKEY_LOCAL_MACHINE)
        return &store.machine;
    return nullptr;
}

LONG Resolve(Store& store, HKEY key, OpenKey& out)
{
    if (Tree* tree = RootTree(store, key))
    {
        Load(store, *tree);
        out = OpenKey{tree, tree->root, KEY_ALL_ACCESS};
        return ERROR_SUCCESS;
    }
    const auto it = store.handles.find(velk::HandleValue(key));
    if (it == store.handles.end())
        return ERROR_INVALID_HANDLE;
    if (it->second.key->deleted)
        return ERROR_KEY_DELETED;
    out = it->second;
    return ERROR_SUCCESS;
}

LONG SplitPath(LPCSTR subKey, std::vector<std::string>& parts)
{
    parts.clear();
    if (!subKey || !*subKey)
        return ERROR_SUCCESS;
    std::string_view rest(subKey);
    for (;;)
    {
        const size_t slash = rest.find('\\');
        const std::string_view part = rest.substr(0, slash);
        if (part.empty())
            return ERROR_BAD_PATHNAME;
        if (part.size() > VELK_MAX_KEY_NAME)
            return ERROR_INVALID_PARAMETER;
        parts.emplace_back(part);
        if (slash == std::string_view::npos || slash + 1 == rest.size())
            return ERROR_SUCCESS;
        rest.remove_prefix(slash + 1);
    }
}

// The open key a call starts from and the names of the subkey path below it.
LONG ResolvePath(Store& store, HKEY key, LPCSTR subKey, OpenKey& parent, std::vector<std::string>& parts)
{
    if (const LONG rc = Resolve(store, key, parent); rc != ERROR_SUCCESS)
        return rc;
    return SplitPath(subKey, parts);
}

HKEY NewHandle(Store& store, Tree* tree, std::shared_ptr<Key> key, REGSAM access)
{
    const std::uintptr_t value = velk::NewHandleValue();
    store.handles.emplace(value, OpenKey{tree, std::move(key), access});
    return velk::HandleFromValue<HKEY>(value);
}

std::string NameOf(LPCSTR valueName)
{
    return valueName ? std::string(valueName) : std::string();
}

void ToFileTime(std::int64_t unixMs, PFILETIME out)
{
    // 100-nanosecond steps from 1601 to 1970.
    const std::uint64_t ticks =
        unixMs > 0 ? (static_cast<std::uint64_t>(unixMs) + 11644473600000ull) * 10000ull : 0;
    out->dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
    out->dwHighDateTime = static_cast<DWORD>(ticks >> 32);
}

} // namespace

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Session session;
    Store& store = session.store();
    OpenKey parent{};
    std::vector<std::string> parts;
    if (const LONG rc = ResolvePath(store, key, subKey, parent, parts); rc != ERROR_SUCCESS)
        return rc;
    std::shared_ptr<Key> at = parent.key;
    for (const std::string& part : parts)
    {
        at = at->FindSubkey(part);
        if (!at)
            return ERROR_FILE_NOT_FOUND;
    }
    *result = NewHandle(store, parent.tree, at, access);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD, LPCSTR keyClass, DWORD, REGSAM access,
                    const SECURITY_ATTRIBUTES*, PHKEY result, LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Session session;
    Store& store = session.store();
    OpenKey parent{};
    std::vector<std::string> parts;
    if (const LONG rc = ResolvePath(store, key, subKey, parent, parts); rc != ERROR_SUCCESS)
        return rc;

    std::shared_ptr<Key> at;
    size_t existing = 0;
    auto walk = [&]
    {
        at = parent.key;
        for (existing = 0; existing < parts.size(); ++existing)
        {
            std::shared_ptr<Key> next = at->FindSubkey(parts[existing]);
            if (!next)
                break;
            at = next;
        }
        return existing == parts.size();
    };
    auto openExisting = [&]
    {
        *result = NewHandle(store, parent.tree, at, access);
        if (disposition)
            *disposition = REG_OPENED_EXISTING_KEY;
        return ERROR_SUCCESS;
    };
    if (walk())
        return openExisting();
    if (!(parent.access & KEY_CREATE_SUB_KEY))
        return ERROR_ACCESS_DENIED;
    Change change(store, *parent.tree);
    if (const LONG rc = change.Begin(); rc != ERROR_SUCCESS)
        return rc;
    if (parent.key->deleted)
        return ERROR_KEY_DELETED;
    if (walk()) // another process has made it meanwhile
        return openExisting();
    if (at->depth + static_cast<int>(parts.size() - existing) > kMaxDepth)
        return ERROR_INVALID_PARAMETER;

    // Build the missing chain apart and hang it in with one insertion, so that a failed write takes it
    // out again with one erase.
    const std::int64_t now = NowMs();
    std::shared_ptr<Key> first;
    std::shared_ptr<Key> last;
    for (size_t i = existing; i < parts.size(); ++i)
    {
        auto created = std::make_shared<Key>();
        created->name = parts[i];
        created->writtenMs = now;
        created->depth = at->depth + static_cast<int>(i - existing) + 1;
        if (last)
            last->subkeys.push_back(created);
        else
            first = created;
        last = created;
    }
    if (keyClass)
        last->keyClass = keyClass;
    const std::int64_t parentWritten = at->writtenMs;
    const auto inserted = at->subkeys.insert(at->LowerBound(first->name), first);
    at->writtenMs = now;
    if (const LONG rc = change.Commit(); rc != ERROR_SUCCESS)
    {
        at->subkeys.erase(inserted);
        at->writtenMs = parentWritten;
        return rc;
    }
    *result = NewHandle(store, parent.tree, last, access);
    if (disposition)
        *disposition = REG_CREATED_NEW_KEY;
    return ERROR_SUCCESS;
}

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                     LPDWORD dataSize)
{
    if (reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    Session session;
    OpenKey open{};
    if (const LONG rc = Resolve(session.store(), key, open); rc != ERROR_SUCCESS)
        return rc;
    if (!(open.access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    const auto it = open.key->FindValue(NameOf(valueName));
    if (it == open.key->values.end())
        return ERROR_FILE_NOT_FOUND;
    const auto size = static_cast<DWORD>(it->data.size());
    if (type)
        *type = it->type;
    if (data)
    {
        if (*dataSize < size)
        {
            *dataSize = size;
            return ERROR_MORE_DATA;
        }
        std::memcpy(data, it->data.data(), size);
    }
    if (dataSize)
        *dataSize = size;
    return ERROR_SUCCESS;
}

LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    if (!data && dataSize > 0)
        return ERROR_INVALID_PARAMETER;
    const std::string name = NameOf(valueName);
    if (name.size() > VELK_MAX_VALUE_NAME)
        return ERROR_INVALID_PARAMETER;
    Session session;
    Store& store = session.store();
    OpenKey open{};
    if (const LONG rc = Resolve(store, key, open); rc != ERROR_SUCCESS)
        return rc;
    if (!(open.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;

    Key& k = *open.key;
    Change change(store, *open.tree);
    if (const LONG rc = change.Begin(); rc != ERROR_SUCCESS)
        return rc;
    if (k.deleted) // by another process
        return ERROR_KEY_DELETED;
    const std::string bytes(reinterpret_cast<const char*>(data), data ? dataSize : 0);
    const std::int64_t written = k.writtenMs;
    std::optional<Value> previous;
    auto it = k.FindValue(name);
    if (it != k.values.end())
    {
        previous = *it;
        it->type = type;
        it->data = bytes;
    }
    else
        k.AddValue(Value{name, type, bytes});
    k.writtenMs = NowMs();
    if (const LONG rc = change.Commit(); rc != ERROR_SUCCESS)
    {
        if (previous)
            *k.FindValue(name) = *previous;
        else
            k.EraseValue(k.values.size() - 1);
        k.writtenMs = written;
        return rc;
    }
    return ERROR_SUCCESS;
}

LONG RegDeleteValue(HKEY key, LPCSTR valueName)
{
    Session session;
    Store& store = session.store();
    OpenKey open{};
    if (const LONG rc = Resolve(store, key, open); rc != ERROR_SUCCESS)
        return rc;
    if (!(open.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    Key& k = *open.key;
    Change change(store, *open.tree);
    if (const LONG rc = change.Begin(); rc != ERROR_SUCCESS)
        return rc;
    if (k.deleted) // by another process
        return ERROR_KEY_DELETED;
    const auto it = k.FindValue(NameOf(valueName));
    if (it == k.values.end())
        return ERROR_FILE_NOT_FOUND;
    const auto position = static_cast<size_t>(it - k.values.begin());
    Value removed = k.EraseValue(position);
    const std::int64_t written = k.writtenMs;
    k.writtenMs = NowMs();
    if (const LONG rc = change.Commit(); rc != ERROR_SUCCESS)
    {
        k.InsertValue(position, std::move(removed));
        k.writtenMs = written;
        return rc;
    }
    return ERROR_SUCCESS;
}

LONG RegDeleteKey(HKEY key, LPCSTR subKey)
{
    if (!subKey || !*subKey)
        return ERROR_INVALID_PARAMETER;
    Session session;
    Store& store = session.store();
    OpenKey open{};
    if (const LONG rc = Resolve(store, key, open); rc != ERROR_SUCCESS)
        return rc;
    std::vector<std::string> parts;
    if (const LONG rc = SplitPath(subKey, parts); rc != ERROR_SUCCESS)
        return rc;
    Change change(store, *open.tree);
    if (const LONG rc = change.Begin(); rc != ERROR_SUCCESS)
        return rc;
    if (open.key->deleted) // by another process
        return ERROR_KEY_DELETED;
    std::shared_ptr<Key> parent = open.key;
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        parent = parent->FindSubkey(parts[i]);
        if (!parent)
            return ERROR_FILE_NOT_FOUND;
    }
    const auto it = parent->LowerBound(parts.back());
    if (it == parent->subkeys.end() || CompareNames((*it)->name, parts.back()) != 0)
        return ERROR_FILE_NOT_FOUND;
    if (!(*it)->subkeys.empty())
        return ERROR_ACCESS_DENIED;
    const auto position = it - parent->subkeys.begin();
    std::shared_ptr<Key> removed = *it;
    parent->subkeys.erase(it);
    const std::int64_t written = parent->writtenMs;
    parent->writtenMs = NowMs();
    if (const LONG rc = change.Commit(); rc != ERROR_SUCCESS)
    {
        parent->subkeys.insert(parent->subkeys.begin() + position, removed);
        parent->writtenMs = written;
        return rc;
    }
    removed->deleted = true;
    return ERROR_SUCCESS;
}

LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD, LPSTR keyClass,
                  LPDWORD classSize, PFILETIME lastWriteTime)
{
    if (!name || !nameSize || (keyClass && !classSize))
        return ERROR_INVALID_PARAMETER;
    Session session;
    OpenKey open{};
    if (const LONG rc = Resolve(session.store(), key, open); rc != ERROR_SUCCESS)
        return rc;
    if (!(open.access & KEY_ENUMERATE_SUB_KEYS))
        return ERROR_ACCESS_DENIED;
    if (index >= open.key->subkeys.size())
        return ERROR_NO_MORE_ITEMS;
    const Key& sub = *open.key->subkeys[index];
    if (sub.name.size() + 1 > *nameSize || (keyClass && sub.keyClass.size() + 1 > *classSize))
        return ERROR_MORE_DATA;
    std::memcpy(name, sub.name.c_str(), sub.name.size() + 1);
    *nameSize = static_cast<DWORD>(sub.name.size());
    if (keyClass)
        std::memcpy(keyClass, sub.keyClass.c_str(), sub.keyClass.size() + 1);
    if (classSize)
        *classSize = static_cast<DWORD>(sub.keyClass.size());
    if (lastWriteTime)
        ToFileTime(sub.writtenMs, lastWriteTime);
    return ERROR_SUCCESS;
}

LONG RegEnumValue(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize, LPDWORD reserved,
                  LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    if (!valueName || !valueNameSize || reserved || (data && !dataSize))
        return ERROR_INVALID_PARAMETER;
    Session session;
    OpenKey open{};
    if (const LONG rc = Resolve(session.store(), key, open); rc != ERROR_SUCCESS)
        return rc;
    if (!(open.access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (index >= open.key->values.size())
        return ERROR_NO_MORE_ITEMS;
    const Value& value = open.key->values[index];
    const auto size = static_cast<DWORD>(value.data.size());
    if (value.name.size() + 1 > *valueNameSize)
        return ERROR_MORE_DATA;
    if (data && *dataSize < size)
    {
        *dataSize = size;
        return ERROR_MORE_DATA;
    }
    std::memcpy(valueName, value.name.c_str(), value.name.size() + 1);
    *valueNameSize = static_cast<DWORD>(value.name.size());
    if (type)
        *type = value.type;
    if (data)
        std::memcpy(data, value.data.data(), size);
    if (dataSize)
        *dataSize = size;
    return ERROR_SUCCESS;
}

LONG RegCloseKey(HKEY key)
{
    Session session;
    Store& store = session.store();
    if (RootTree(store, key))
        return ERROR_SUCCESS;
    return store.handles.erase(velk::HandleValue(key)) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

namespace velk
{

SettingsProblemReporter SetSettingsProblemReporter(SettingsProblemReporter reporter)
{
    Session session;
    const SettingsProblemReporter previous = session.store().reporter;
    session.store().reporter = reporter;
    return previous;
}

std::string SettingsFilePath(HKEY root)
{
    if (root != HKEY_CURRENT_USER && root != HKEY_LOCAL_MACHINE)
        return std::string();
    return TreeFilePath(root == HKEY_LOCAL_MACHINE).string();
}

void ResetSettingsStore()
{
    Session session;
    Store& store = session.store();
    store.handles.clear();
    for (Tree* tree : {&store.user, &store.machine})
    {
        tree->loaded = false;
        tree->writable = true;
        tree->path.clear();
        tree->root.reset();
        HoldFile(*tree, -1);
        UnlockFile(*tree);
        tree->pending = false;
    }
}

void SetSettingsWriteHook(SettingsWriteHook hook)
{
    Session session;
    session.store().hook = hook;
}

SettingsBatch::SettingsBatch()
{
    Store& store = TheStore();
    store.mutex.lock();
    ++store.batchDepth;
}

SettingsBatch::~SettingsBatch()
{
    Store& store = TheStore();
    std::vector<std::string> problems;
    if (--store.batchDepth == 0)
    {
        for (Tree* tree : {&store.user, &store.machine})
        {
            if (tree->pending)
            {
                tree->pending = false;
                // A batch that cannot be written is taken back whole: the tree holds what its file holds.
                if (Save(store, *tree) != ERROR_SUCCESS)
                    Refresh(store, *tree, true);
            }
            UnlockFile(*tree);
        }
        problems.swap(store.problems);
    }
    const SettingsProblemReporter reporter = store.reporter ? store.reporter : &ReportToStandardError;
    store.mutex.unlock();
    for (const std::string& text : problems)
        reporter(text.c_str());
}

} // namespace velk
