// Resources as data: dialog templates, string tables and binary resources (icons, animation clips)
// by id, one table per module. The main program registers its own under the empty name; a library
// registers its resources beside it under the library's name ("rvelk_ip.dll"), and finds them again
// through the module handle that the registration answers.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/win_handles.h"

#include <cstddef>
#include <span>

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

namespace velk::ui
{

enum class ControlKind
{
    kStatic,
    kButton, // push button; BS_DEFPUSHBUTTON in the style makes it the default one
    kEdit,
    kIcon,      // text: the icon's resource id in decimal
    kAnimation, // an animation control; the clip is opened at run time
};

// One control of a template, as the resource holds it: position and size in dialog units, the full
// style (WS_CHILD | WS_VISIBLE included, as the resource compiler writes it).
struct DialogControl
{
    int id;
    ControlKind kind;
    const char* text;
    DWORD style;
    short x;
    short y;
    short cx;
    short cy;
    DWORD exStyle = 0;
};

struct DialogTemplate
{
    UINT id;
    const char* caption;
    const char* font;
    int pointSize;
    DWORD style;
    short cx;
    short cy;
    std::span<const DialogControl> controls; // in resource order: creation and tab order
};

struct StringResource
{
    UINT id;
    const char* text;
};

enum class ResourceType
{
    kIcon,   // an image Qt reads (PNG, ICO, ...)
    kBitmap, // likewise
    kClip,   // an animation Qt's movie player reads (GIF, ...)
};

struct BinaryResource
{
    ResourceType type;
    UINT id;
    std::span<const unsigned char> data;
};

struct ResourceModule
{
    const char* name; // "" for the main program
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const BinaryResource> binaries;
};

// The tables are the caller's and must outlive the registration. Registering a name again replaces
// its tables and keeps its handle.
HINSTANCE RegisterResources(const ResourceModule& module);
void UnregisterResources(const char* name);

// The module of a name (null: the main program); null when nothing is registered under it.
HINSTANCE FindResourceModule(const char* name);

// A null instance is the main program. Null / false when the id is not there.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id);
const BinaryResource* FindBinaryResource(HINSTANCE instance, ResourceType type, UINT id);
bool LoadResourceString(HINSTANCE instance, UINT id, CString& text);

} // namespace velk::ui

// The Win32 form: the main program's module and string loading (buffer always terminated).
HINSTANCE GetModuleHandle(LPCSTR name);
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize);
