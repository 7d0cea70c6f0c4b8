// Handlers registered per class, the way the class library's message maps hold them: a control id
// (or a range of ids), a notification, and a member function. A class answers its own map in
// GetCommandMap, chained to its base class's map; the class's own entries come first.
//
// Commands from menus, accelerators and toolbars come with the code CN_COMMAND (0, the same number
// as BN_CLICKED); the enable query of a command (the update-command-UI cycle) comes with
// CN_UPDATE_COMMAND_UI and a CCmdUI that the handler enables, checks or relabels.
#pragma once

#include "platform/ui/runtime_class.h"
#include "platform/ui/ui_defs.h"

#include <functional>
#include <vector>

#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

namespace velk::ui
{

class CWnd;
class CMenu;
class CCmdTarget;

// What OnCmdMsg fills when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CWnd* pTarget;
};

// The enable query of one command: of a menu item (m_pMenu and m_nIndex), of a toolbar button
// (m_pOther), or of nothing (an accelerator, a test). The update-command-UI handler calls Enable,
// SetCheck or SetText; what it calls reaches the item.
class CCmdUI
{
public:
    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(LPCSTR text);
    void ContinueRouting() { m_bContinueRouting = TRUE; }
    // Asks `target` for the state; with `disableIfNoHandler`, an item nobody set is enabled exactly
    // when some handler would run the command (the class library's automatic menu enabling).
    BOOL DoUpdate(CWnd* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
    // What the last handler set, for the items that are no menu item.
    BOOL m_bEnabled = TRUE;
    int m_nCheck = -1;
};

enum class CommandKind
{
    kCommand,  // WM_COMMAND: id (range) and notification code
    kUpdateUI, // the enable query of a command id (range)
    kNotify,   // WM_NOTIFY: id (range) and notification code
};

struct CommandEntry
{
    CommandKind kind;
    UINT firstId;
    UINT lastId;
    UINT code;
    // The target is the window (or the application) whose map holds the entry.
    std::function<void(CObject&, UINT id)> command;
    std::function<void(CObject&, CCmdUI*)> update;
    std::function<void(CObject&, NMHDR*, LRESULT*)> notify;
};

struct CommandMap
{
    const CommandMap* base;
    std::vector<CommandEntry> entries;
};

// ON_CONTROL / ON_BN_CLICKED / ON_COMMAND (OnCommandId): a notification code of a control, or
// CN_COMMAND.
template <class T> CommandEntry OnCommandOf(int id, UINT code, void (T::*member)())
{
    return CommandEntry{CommandKind::kCommand,
                        static_cast<UINT>(id),
                        static_cast<UINT>(id),
                        code,
                        [member](CObject& target, UINT) { (static_cast<T&>(target).*member)(); },
                        {},
                        {}};
}
template <class T> CommandEntry OnClicked(int id, void (T::*member)())
{
    return OnCommandOf<T>(id, BN_CLICKED, member);
}
template <class T> CommandEntry OnCommandId(int id, void (T::*member)())
{
    return OnCommandOf<T>(id, CN_COMMAND, member);
}
// ON_COMMAND_RANGE: the member gets the id.
template <class T> CommandEntry OnCommandRange(UINT firstId, UINT lastId, void (T::*member)(UINT))
{
    return CommandEntry{CommandKind::kCommand,
                        firstId,
                        lastId,
                        CN_COMMAND,
                        [member](CObject& target, UINT id) { (static_cast<T&>(target).*member)(id); },
                        {},
                        {}};
}
// ON_UPDATE_COMMAND_UI and its range form.
template <class T> CommandEntry OnUpdateCommandUI(UINT firstId, UINT lastId, void (T::*member)(CCmdUI*))
{
    return CommandEntry{CommandKind::kUpdateUI,
                        firstId,
                        lastId,
                        0,
                        {},
                        [member](CObject& target, CCmdUI* ui) { (static_cast<T&>(target).*member)(ui); },
                        {}};
}
template <class T> CommandEntry OnUpdateCommandUI(UINT id, void (T::*member)(CCmdUI*))
{
    return OnUpdateCommandUI<T>(id, id, member);
}
// ON_NOTIFY: a WM_NOTIFY code of control `id`.
template <class T> CommandEntry OnNotifyOf(UINT code, int id, void (T::*member)(NMHDR*, LRESULT*))
{
    return CommandEntry{CommandKind::kNotify,
                        static_cast<UINT>(id),
                        static_cast<UINT>(id),
                        code,
                        {},
                        {},
                        [member](CObject& target, NMHDR* header, LRESULT* result)
                        { (static_cast<T&>(target).*member)(header, result); }};
}

} // namespace velk::ui
