/*
 * Keeps loaded icons and bitmaps in one process-wide table from handle value to picture. LoadImage
 * reads, scales and enters a picture under a new handle, IconImage looks it up and DestroyIcon
 * removes it, each holding g_iconLock while it touches the table.
 */
#include "platform/ui/icons.h"

#include "platform/ui/internal/resource_picture.h"

#include <map>
#include <mutex>

namespace velk::ui
{
namespace
{

std::mutex g_iconLock;
// Callers hold g_iconLock. The map is never deleted, so it stays usable while static objects are
// destroyed at exit.
std::map<std::uintptr_t, QImage>& Icons()
{
    static auto* icons = new std::map<std::uintptr_t, QImage>;
    return *icons;
}

} // namespace

QImage IconImage(HICON icon)
{
    std::lock_guard<std::mutex> lock(g_iconLock);
    auto it = Icons().find(HandleValue(icon));
    // Returns a QImage by value, so the caller's picture outlives DestroyIcon.
    return it == Icons().end() ? QImage() : it->second;
}

} // namespace velk::ui

HICON LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT)
{
    if (!IS_INTRESOURCE(name) || (type != IMAGE_ICON && type != IMAGE_BITMAP))
        return nullptr;
    const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
    QImage image = velk::ui::ResourceImage(
        instance, type == IMAGE_ICON ? velk::ui::ResourceType::kIcon : velk::ui::ResourceType::kBitmap, id);
    if (image.isNull())
        return nullptr;
    // Scaling needs both sizes above 0; with only one given the picture keeps its own size.
    if (cx > 0 && cy > 0 && image.size() != QSize(cx, cy))
        image = image.scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::uintptr_t value = velk::NewHandleValue();
    std::lock_guard<std::mutex> lock(velk::ui::g_iconLock);
    velk::ui::Icons().emplace(value, std::move(image));
    return velk::HandleFromValue<HICON>(value);
}

BOOL DestroyIcon(HICON icon)
{
    std::lock_guard<std::mutex> lock(velk::ui::g_iconLock);
    return velk::ui::Icons().erase(velk::HandleValue(icon)) > 0 ? TRUE : FALSE;
}
