#include "platform/core/settings_store.h"

#include "platform/core/clock.h"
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

#include <fcntl.h>
#include <pwd.h>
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
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<unsigned char>(c - 0x20);
    switch (c)
    {
    case 0x9A: // s caron
        return 0x8A;
    case 0x9C: // oe
        return 0x8C;
    case 0x9E: // z caron
        return 0x8E;
    case 0xFF: // y diaeresis
        return 0x9F;
    default:
        return c;
    }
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
        return std::find_if(values.begin(), values.end(),
                            [&](const Value& v) { return CompareNames(v.name, valueName) == 0; });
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
};

struct OpenKey
{
    Tree* tree;
    std::shared_ptr<Key> key;
    REGSAM access;
};

struct Store
{
    std::mutex mutex;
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
        std::vector<std::string> problems;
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
    std::unique_lock<std::mutex> m_lock;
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
    if (!GetBytes(node, "name", value.name, present) || !present)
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
    key.values.push_back(std::move(value));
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
            sub->name.size() > VELK_MAX_KEY_NAME || sub->name.find('\\') != std::string::npos)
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
        auto at = key.LowerBound(sub->name);
        if (at != key.subkeys.end() && CompareNames((*at)->name, sub->name) == 0)
            return Fail(error, "the key \"" + sub->name + "\" twice");
        Key& added = **key.subkeys.insert(at, sub);
        if (!ReadKey(child, added, error))
            return false;
    }
    return true;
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

bool ReadWholeFile(int fd, std::string& text)
{
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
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

    const int fd = open(tree.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT)
            return;
        Problem(store, "The settings file \"" + tree.path.string() + "\" cannot be read (" +
                           ErrnoText(errno) + "); no change to its settings is saved.");
        tree.writable = false;
        return;
    }
    std::string text;
    const bool read = ReadWholeFile(fd, text);
    const int readError = errno;
    close(fd);
    if (!read)
    {
        Problem(store, "The settings file \"" + tree.path.string() + "\" cannot be read (" +
                           ErrnoText(readError) + "); no change to its settings is saved.");
        tree.writable = false;
        return;
    }

    std::string error;
    auto root = std::make_shared<Key>();
    if (!Parse(text, *root, error))
    {
        SetAside(store, tree, error);
        return;
    }
    tree.root = root;
}

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = write(fd, data, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool PassStep(Store& store, velk::SettingsWriteStep step)
{
    if (!store.hook || store.hook(step))
        return true;
    errno = EIO;
    return false;
}

// Writes the whole tree beside its file and renames it over the file, so that the file is always
// either the old tree or the new one.
LONG Save(Store& store, Tree& tree)
{
    if (!tree.writable)
        return ERROR_REGISTRY_CORRUPT;

    const std::string text = Serialize(*tree.root);
    const std::string target = tree.path.string();
    auto fail = [&](const std::string& what, int error)
    {
        Problem(store, "The settings file \"" + target + "\" could not be written (" + what + ": " +
                           ErrnoText(error) + "); the change is not kept.");
        return ERROR_REGISTRY_IO_FAILED;
    };

    std::error_code ec;
    fs::create_directories(tree.path.parent_path(), ec);
    if (ec)
        return fail("creating its folder", ec.value());

    std::string temporary = target + ".tmp-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail("creating a temporary file", errno);
    auto failAndRemove = [&](const std::string& what)
    {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        return fail(what, error);
    };

    struct stat existing = {};
    const mode_t mode = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    const size_t half = text.size() / 2;
    if (!PassStep(store, velk::SettingsWriteStep::TemporaryCreated) || !WriteAll(fd, text.data(), half) ||
        !PassStep(store, velk::SettingsWriteStep::HalfWritten) ||
        !WriteAll(fd, text.data() + half, text.size() - half))
        return failAndRemove("writing");
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0)
        return failAndRemove("syncing");
    if (!PassStep(store, velk::SettingsWriteStep::BeforeRename))
        return failAndRemove("renaming");
    if (close(fd) != 0)
    {
        const int error = errno;
        unlink(temporary.c_str());
        return fail("closing", error);
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0)
    {
        const int error = errno;
        unlink(temporary.c_str());
        return fail("renaming", error);
    }
    return ERROR_SUCCESS;
}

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

    std::shared_ptr<Key> at = parent.key;
    size_t existing = 0;
    for (; existing < parts.size(); ++existing)
    {
        std::shared_ptr<Key> next = at->FindSubkey(parts[existing]);
        if (!next)
            break;
        at = next;
    }
    if (existing == parts.size())
    {
        *result = NewHandle(store, parent.tree, at, access);
        if (disposition)
            *disposition = REG_OPENED_EXISTING_KEY;
        return ERROR_SUCCESS;
    }
    if (!(parent.access & KEY_CREATE_SUB_KEY))
        return ERROR_ACCESS_DENIED;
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
    if (const LONG rc = Save(store, *parent.tree); rc != ERROR_SUCCESS)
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
        k.values.push_back(Value{name, type, bytes});
    k.writtenMs = NowMs();
    if (const LONG rc = Save(store, *open.tree); rc != ERROR_SUCCESS)
    {
        if (previous)
            *k.FindValue(name) = *previous;
        else
            k.values.pop_back();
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
    const auto it = k.FindValue(NameOf(valueName));
    if (it == k.values.end())
        return ERROR_FILE_NOT_FOUND;
    const auto position = it - k.values.begin();
    Value removed = std::move(*it);
    k.values.erase(it);
    const std::int64_t written = k.writtenMs;
    k.writtenMs = NowMs();
    if (const LONG rc = Save(store, *open.tree); rc != ERROR_SUCCESS)
    {
        k.values.insert(k.values.begin() + position, std::move(removed));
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
    if (const LONG rc = Save(store, *open.tree); rc != ERROR_SUCCESS)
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
    }
}

void SetSettingsWriteHook(SettingsWriteHook hook)
{
    Session session;
    session.store().hook = hook;
}

} // namespace velk
