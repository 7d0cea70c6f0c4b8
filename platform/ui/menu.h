// Menus as the class library has them, over Qt menus: a menu is a handle (HMENU) with items by
// position or by command id; a menu bar is a menu too. Menus load from resource data (MenuResource)
// and change at run time (append, insert, remove, popups, check and gray by position or id).
//
// The window that shows a menu hears of it as from the system's menus: WM_INITMENUPOPUP (with the
// popup's position in its parent) just before a popup opens, WM_MENUSELECT while an item is
// highlighted (MF_POPUP for a popup item; 0xFFFF in the high word when the menu closes), and
// WM_COMMAND (posted) for the item chosen. The frame windows run the update-command-UI cycle on
// WM_INITMENUPOPUP (frame_wnd.h).
//
// TrackPopupMenu shows a popup and waits for the choice; in a test or an unattended run it takes the
// script queued for it (ui_script.h) or is dismissed at once, choosing nothing.
#pragma once

#include "platform/core/cstring.h"
#include "platform/ui/resources.h"
#include "platform/ui/runtime_class.h"
#include "platform/ui/ui_defs.h"

#include <functional>

class QMenu;

struct HACCEL__;
using HACCEL = HACCEL__*;

#define TPM_LEFTBUTTON 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_LEFTALIGN 0x0000u
#define TPM_CENTERALIGN 0x0004u
#define TPM_RIGHTALIGN 0x0008u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

// A menu resource of the module (null: AfxGetResourceHandle's, then any that has it).
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
BOOL DestroyMenu(HMENU menu);
HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name);
// For a key message (WM_KEYDOWN) that matches an accelerator: sends WM_COMMAND with the command and
// 1 in the high word to `hwnd` and answers TRUE.
int TranslateAccelerator(HWND hwnd, HACCEL accelerators, MSG* msg);

namespace velk::ui
{

class CWnd;

class CMenu : public CObject
{
public:
    CMenu() = default;
    // Destroys the menu it made or loaded; a wrapper of another's handle (FromHandle) leaves it.
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // A wrapper that lives as long as the menu.
    static CMenu* FromHandle(HMENU menu);

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(UINT id);
    BOOL LoadMenu(HINSTANCE instance, UINT id);
    // Destroys the menu and the popups in it.
    BOOL DestroyMenu();
    BOOL Attach(HMENU menu);
    HMENU Detach();

    UINT GetMenuItemCount() const;
    // 0 for a separator, 0xFFFFFFFF for a popup, 0xFFFFFFFF past the end.
    UINT GetMenuItemID(int position) const;
    // MF_GRAYED, MF_CHECKED, MF_POPUP, MF_SEPARATOR of an item; 0xFFFFFFFF when there is none.
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    CMenu* GetSubMenu(int position) const;

    // flags: MF_STRING, MF_SEPARATOR or MF_POPUP (idOrPopup then a popup's HMENU, which the menu takes
    // over), with MF_GRAYED / MF_CHECKED; position by MF_BYPOSITION, else before the item with that id.
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    // RemoveMenu keeps a popup alive (its owner takes care of it); DeleteMenu destroys it.
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    // Answer the item's previous state (MF_CHECKED / MF_GRAYED bits), 0xFFFFFFFF when there is none.
    UINT CheckMenuItem(UINT item, UINT check);
    UINT EnableMenuItem(UINT item, UINT enable);

    // Shows the popup at (x, y) in screen pixels for `owner`, which gets WM_INITMENUPOPUP and the
    // chosen command (TPM_RETURNCMD: answered instead; 0 when nothing is chosen).
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr);

    // The Qt menu behind it (tests open popups through it).
    QMenu* GetQMenu() const;

    HMENU m_hMenu = nullptr;

private:
    BOOL TakeOutItem(UINT position, UINT flags, bool destroyPopup);
    bool m_owned = false;
};

// The window a menu (and its popups) reports to; the frame sets its bar's, TrackPopupMenu the popup's.
void SetMenuOwner(HMENU menu, HWND owner);
// Called after every change of the menu's own items (a frame mirrors its menu bar with it).
void SetMenuChangeHook(HMENU menu, std::function<void()> hook);
HMENU GetParentMenu(HMENU menu);

} // namespace velk::ui
