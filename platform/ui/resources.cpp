#include "platform/ui/resources.h"

#include "platform/ui/internal/resource_picture.h"

#include <QImage>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace velk::ui
{
namespace
{

struct Entry
{
    ResourceModule tables;
    HINSTANCE handle;
    // The pictures made in code that were asked for, by their row in the tables: the picture as its
    // bytes hold it, and those bytes once a caller reads them (the windows take the picture itself).
    struct Made
    {
        QImage image;
        std::vector<unsigned char> bytes;
        BinaryResource row;
    };
    std::map<const BinaryResource*, Made> made;
};

struct Registry
{
    std::mutex mutex;
    std::map<std::string, Entry> modules;
};

Registry& TheRegistry()
{
    static Registry* registry = new Registry;
    return *registry;
}

std::string Key(const char* name)
{
    std::string key(name ? name : "");
    for (char& c : key)
        c = ToLower1252(c);
    return key;
}

Entry* EntryLocked(Registry& registry, HINSTANCE instance)
{
    for (auto& [key, entry] : registry.modules)
        if (instance ? entry.handle == instance : key.empty())
            return &entry;
    return nullptr;
}

const ResourceModule* ModuleLocked(Registry& registry, HINSTANCE instance)
{
    const Entry* entry = EntryLocked(registry, instance);
    return entry ? &entry->tables : nullptr;
}

} // namespace

HINSTANCE RegisterResources(const ResourceModule& module)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const std::string key = Key(module.name);
    auto it = registry.modules.find(key);
    if (it != registry.modules.end())
    {
        it->second.tables = module;
        it->second.made.clear();
        return it->second.handle;
    }
    const HINSTANCE handle = HandleFromValue<HINSTANCE>(NewHandleValue());
    registry.modules.emplace(key, Entry{module, handle, {}});
    return handle;
}

void UnregisterResources(const char* name)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    registry.modules.erase(Key(name));
}

HINSTANCE FindResourceModule(const char* name)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.modules.find(Key(name));
    return it == registry.modules.end() ? nullptr : it->second.handle;
}

const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const ResourceModule* module = ModuleLocked(registry, instance);
    if (!module)
        return nullptr;
    auto it = std::find_if(module->dialogs.begin(), module->dialogs.end(),
                           [id](const DialogTemplate& t) { return t.id == id; });
    return it == module->dialogs.end() ? nullptr : &*it;
}

std::span<const DialogTemplate> DialogTemplates(HINSTANCE instance)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const ResourceModule* module = ModuleLocked(registry, instance);
    return module ? module->dialogs : std::span<const DialogTemplate>();
}

namespace
{

const BinaryResource* RowLocked(const Entry& entry, ResourceType type, UINT id)
{
    const std::span<const BinaryResource> binaries = entry.tables.binaries;
    auto it = std::find_if(binaries.begin(), binaries.end(),
                           [&](const BinaryResource& b) { return b.type == type && b.id == id; });
    return it == binaries.end() ? nullptr : &*it;
}

// A picture made in code, drawn at its first use by either road.
Entry::Made& DrawnLocked(Entry& entry, const BinaryResource& row)
{
    auto [made, added] = entry.made.try_emplace(&row);
    if (added)
    {
        made->second.image = PictureInFileForm(row.picture());
        made->second.row = {row.type, row.id, {}};
    }
    return made->second;
}

} // namespace

const BinaryResource* FindBinaryResource(HINSTANCE instance, ResourceType type, UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    Entry* entry = EntryLocked(registry, instance);
    const BinaryResource* row = entry ? RowLocked(*entry, type, id) : nullptr;
    if (!row || !row->picture)
        return row;
    Entry::Made& made = DrawnLocked(*entry, *row);
    if (made.bytes.empty())
    {
        made.bytes = PictureBytes(made.image);
        made.row.data = made.bytes;
    }
    return &made.row;
}

QImage ResourceImage(HINSTANCE instance, ResourceType type, UINT id)
{
    Registry& registry = TheRegistry();
    std::span<const unsigned char> data;
    {
        std::lock_guard<std::mutex> lock(registry.mutex);
        Entry* entry = EntryLocked(registry, instance);
        const BinaryResource* row = entry ? RowLocked(*entry, type, id) : nullptr;
        if (!row)
            return QImage();
        if (row->picture)
            return DrawnLocked(*entry, *row).image;
        data = row->data;
    }
    return ResourcePicture(data);
}

const char* PictureFormat(std::span<const unsigned char> data)
{
    static constexpr unsigned char kBmp[] = {'B', 'M'};
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto startsWith = [data](std::span<const unsigned char> signature) {
        return data.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), data.begin());
    };
    if (startsWith(kPng))
        return "PNG";
    if (startsWith(kBmp))
        return "BMP";
    return nullptr;
}

bool LoadResourceString(HINSTANCE instance, UINT id, CString& text)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const ResourceModule* module = ModuleLocked(registry, instance);
    if (!module)
        return false;
    auto it = std::find_if(module->strings.begin(), module->strings.end(),
                           [id](const StringResource& s) { return s.id == id; });
    if (it == module->strings.end())
        return false;
    text = it->text;
    return true;
}

namespace
{

template <class Row> const Row* FindIn(std::span<const Row> rows, UINT id)
{
    auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
    return it == rows.end() ? nullptr : &*it;
}

HINSTANCE g_resourceHandle = nullptr;

} // namespace

const MenuResource* FindMenuResource(HINSTANCE instance, UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const ResourceModule* module = ModuleLocked(registry, instance);
    return module ? FindIn(module->menus, id) : nullptr;
}

const AcceleratorResource* FindAcceleratorResource(HINSTANCE instance, UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const ResourceModule* module = ModuleLocked(registry, instance);
    return module ? FindIn(module->accelerators, id) : nullptr;
}

const ToolbarResource* FindToolbarResource(HINSTANCE instance, UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const ResourceModule* module = ModuleLocked(registry, instance);
    return module ? FindIn(module->toolbars, id) : nullptr;
}

HINSTANCE FindMenuModule(UINT id)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto main = registry.modules.find(std::string());
    if (main != registry.modules.end() && FindIn(main->second.tables.menus, id))
        return main->second.handle;
    for (const auto& [key, entry] : registry.modules)
        if (FindIn(entry.tables.menus, id))
            return entry.handle;
    return nullptr;
}

} // namespace velk::ui

HINSTANCE AfxGetResourceHandle()
{
    return velk::ui::g_resourceHandle;
}

void AfxSetResourceHandle(HINSTANCE instance)
{
    velk::ui::g_resourceHandle = instance;
}

HINSTANCE AfxGetInstanceHandle()
{
    return velk::ui::FindResourceModule(nullptr);
}

HINSTANCE GetModuleHandle(LPCSTR name)
{
    return velk::ui::FindResourceModule(name);
}

int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    CString text;
    if (!velk::ui::LoadResourceString(instance, id, text))
    {
        buffer[0] = '\0';
        return 0;
    }
    const int n = std::min(text.GetLength(), bufferSize - 1);
    std::memcpy(buffer, static_cast<const char*>(text), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}
