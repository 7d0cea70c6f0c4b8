// Resources as data: dialog templates, string tables and binary resources (icons, animation clips)
// by id, one table per module. The main program registers its own under the empty name; a library
// registers its resources beside it under the library's name ("rvelk_ip.dll"), and finds them again
// through the module handle that the registration answers.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/win_handles.h"

#include <cstddef>
#include <span>
#include <vector>

class QImage;

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

namespace velk::ui
{

// The window class of a template's control; its style says the rest, as the resource compiler writes
// it (a group box is a button with BS_GROUPBOX, a frame a static with SS_BLACKFRAME, ...).
enum class ControlKind
{
    kStatic,    // SS_LEFT / SS_CENTER / SS_RIGHT text, or a rectangle, frame or etched line by SS_ type
    kButton,    // push button (BS_DEFPUSHBUTTON: the default one), check box, radio button, group box,
                // owner-drawn
    kEdit,      // single-line, or multi-line with ES_MULTILINE
    kIcon,      // text: the icon's resource id in decimal
    kAnimation, // an animation control; the clip is opened at run time
    kBitmap,    // a static picture; text: the bitmap's resource id in decimal
    kListBox,
    kComboBox, // CBS_DROPDOWNLIST or CBS_DROPDOWN; the template's height includes the dropped list
    kProgress,
    kScrollBar, // SBS_HORZ / SBS_VERT
    kListView,  // LVS_REPORT lists
    kTreeView,
    kTabControl,
    kDateTimePicker, // DTS_ styles; the format is set at run time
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
    // A picture made in code, drawn at its first use instead of at start (a picture no window shows
    // costs nothing): FindBinaryResource then answers its PictureBytes, kept while the module is; the
    // windows take the picture itself.
    QImage (*picture)() = nullptr;
};

// One row of a menu: level 0 is the menu bar (or the top of a popup menu resource); a row with MF_POPUP
// opens a popup whose items are the rows after it one level deeper. A separator is a row with
// MF_SEPARATOR; MF_GRAYED and MF_CHECKED give an item's first state.
struct MenuRow
{
    int level;
    UINT id;
    const char* text;
    UINT flags = 0;
};

struct MenuResource
{
    UINT id;
    std::span<const MenuRow> rows;
};

// One accelerator: FVIRTKEY with FCONTROL / FSHIFT / FALT, a virtual key (VK_F1, 'C') and the command.
struct AcceleratorRow
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

struct AcceleratorResource
{
    UINT id;
    std::span<const AcceleratorRow> rows;
};

// A toolbar: the size of its buttons' pictures and its items, 0 for a separator. The pictures are the
// bitmap resource of the same id, side by side in item order, separators left out; pixels of the
// light grey (192, 192, 192) are transparent. A button with a name in `iconNames` (one per picture, in
// the same order; null for none) is drawn from the desktop's icon theme under that freedesktop name,
// from its picture where the theme has no such icon.
struct ToolbarResource
{
    UINT id;
    int width;
    int height;
    std::span<const UINT> items;
    std::span<const char* const> iconNames = {};
};

struct ResourceModule
{
    const char* name; // "" for the main program
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const BinaryResource> binaries;
    std::span<const MenuResource> menus = {};
    std::span<const AcceleratorResource> accelerators = {};
    std::span<const ToolbarResource> toolbars = {};
};

// The tables are the caller's and must outlive the registration. Registering a name again replaces
// its tables and keeps its handle.
HINSTANCE RegisterResources(const ResourceModule& module);
void UnregisterResources(const char* name);

// The module of a name (null: the main program); null when nothing is registered under it.
HINSTANCE FindResourceModule(const char* name);

// A null instance is the main program. Null / false when the id is not there.
const DialogTemplate* FindDialogTemplate(HINSTANCE instance, UINT id);
// Every template of a module, in its table's order; empty when nothing is registered under it.
std::span<const DialogTemplate> DialogTemplates(HINSTANCE instance);
const BinaryResource* FindBinaryResource(HINSTANCE instance, ResourceType type, UINT id);
// The file format of a picture's bytes by their signature: "BMP" or "PNG", null for any other. The
// image reader is given it, so that it reads the picture at once instead of asking every image
// format it has (and loading each format's plugin) which one it is.
const char* PictureFormat(std::span<const unsigned char> data);
// A picture made in code as the bytes of a bitmap or icon resource: a bitmap file of 32 bits a pixel,
// with its alpha channel where it has transparency; ResourcePicture reads it back directly.
std::vector<unsigned char> PictureBytes(const QImage& image);
bool LoadResourceString(HINSTANCE instance, UINT id, CString& text);
const MenuResource* FindMenuResource(HINSTANCE instance, UINT id);
const AcceleratorResource* FindAcceleratorResource(HINSTANCE instance, UINT id);
const ToolbarResource* FindToolbarResource(HINSTANCE instance, UINT id);
// The module that holds a menu of that id: the main program's first, then the libraries'.
HINSTANCE FindMenuModule(UINT id);

} // namespace velk::ui

#define MF_STRING 0x00000000u
#define MF_BYCOMMAND 0x00000000u
#define MF_ENABLED 0x00000000u
#define MF_UNCHECKED 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_CHECKED 0x00000008u
#define MF_POPUP 0x00000010u
#define MF_HILITE 0x00000080u
#define MF_BYPOSITION 0x00000400u
#define MF_SEPARATOR 0x00000800u
#define FVIRTKEY 0x01
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// The module resources are taken from: the main program unless set otherwise.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE instance);
HINSTANCE AfxGetInstanceHandle();

// The Win32 form: the main program's module and string loading (buffer always terminated).
HINSTANCE GetModuleHandle(LPCSTR name);
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize);
