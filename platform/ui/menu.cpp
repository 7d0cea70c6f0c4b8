#include "platform/ui/menu.h"

#include "platform/ui/text_1252.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"
#include "platform/ui/wnd.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

namespace velk::ui
{
namespace
{

constexpr char kIdProperty[] = "velkMenuId";

struct MenuData
{
    QPointer<QMenu> menu;
    HMENU parent = nullptr;
    HWND owner = nullptr;
    bool tracking = false;
    bool initSent = false;
    std::function<void()> onChanged;
};

struct Registry
{
    std::map<std::uintptr_t, MenuData> menus;
    std::map<const QMenu*, HMENU> byMenu;
    std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
    std::map<std::uintptr_t, const AcceleratorResource*> accelerators;
};

Registry& Menus()
{
    static Registry* registry = new Registry;
    return *registry;
}

MenuData* DataOf(HMENU menu)
{
    auto it = Menus().menus.find(velk::HandleValue(menu));
    return it == Menus().menus.end() ? nullptr : &it->second;
}

QMenu* QMenuOf(HMENU menu)
{
    MenuData* data = DataOf(menu);
    return data ? data->menu.data() : nullptr;
}

HMENU HandleOf(const QMenu* menu)
{
    auto it = Menus().byMenu.find(menu);
    return it == Menus().byMenu.end() ? nullptr : it->second;
}

HMENU Root(HMENU menu)
{
    HMENU at = menu;
    for (MenuData* data = DataOf(at); data && data->parent; data = DataOf(at))
        at = data->parent;
    return at;
}

HWND OwnerOf(HMENU menu)
{
    MenuData* root = DataOf(Root(menu));
    return root ? root->owner : nullptr;
}

void Changed(HMENU menu)
{
    if (MenuData* data = DataOf(menu); data && data->onChanged)
        data->onChanged();
}

int IndexInParent(HMENU menu)
{
    MenuData* data = DataOf(menu);
    QMenu* parent = data ? QMenuOf(data->parent) : nullptr;
    if (!parent || !data->menu)
        return 0;
    const QList<QAction*> actions = parent->actions();
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions[i]->menu() == data->menu)
            return static_cast<int>(i);
    return 0;
}

UINT IdOf(const QAction* action)
{
    if (!action || action->isSeparator())
        return 0;
    if (action->menu())
        return 0xFFFFFFFFu;
    return action->property(kIdProperty).toUInt();
}

UINT StateOf(const QAction* action)
{
    UINT state = 0;
    if (action->isSeparator())
        state |= MF_SEPARATOR;
    if (action->menu())
        state |= MF_POPUP;
    if (!action->isEnabled())
        state |= MF_GRAYED;
    if (action->isCheckable() && action->isChecked())
        state |= MF_CHECKED;
    return state;
}

// The item `item` means (a position, or the first item of that id, popups searched too) and the menu
// that holds it.
QAction* FindItem(HMENU menu, UINT item, UINT flags, HMENU* holder = nullptr)
{
    QMenu* qmenu = QMenuOf(menu);
    if (!qmenu)
        return nullptr;
    const QList<QAction*> actions = qmenu->actions();
    if (flags & MF_BYPOSITION)
    {
        if (item >= static_cast<UINT>(actions.size()))
            return nullptr;
        if (holder)
            *holder = menu;
        return actions[static_cast<qsizetype>(item)];
    }
    for (QAction* action : actions)
    {
        if (!action->menu() && !action->isSeparator() && IdOf(action) == item)
        {
            if (holder)
                *holder = menu;
            return action;
        }
        if (action->menu())
            if (QAction* inner = FindItem(HandleOf(action->menu()), item, flags, holder))
                return inner;
    }
    return nullptr;
}

void DestroyTree(HMENU menu);

HMENU NewMenu()
{
    auto* qmenu = new QMenu();
    const std::uintptr_t value = velk::NewHandleValue();
    const HMENU handle = velk::HandleFromValue<HMENU>(value);
    MenuData data;
    data.menu = qmenu;
    Menus().menus.emplace(value, std::move(data));
    Menus().byMenu[qmenu] = handle;
    QObject::connect(qmenu, &QMenu::aboutToShow, qmenu,
                     [handle]
                     {
                         MenuData* root = DataOf(Root(handle));
                         if (root && Root(handle) == handle && root->initSent)
                             return;
                         if (HWND owner = OwnerOf(handle))
                             ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(handle),
                                           MAKELPARAM(IndexInParent(handle), FALSE));
                     });
    QObject::connect(qmenu, &QMenu::hovered, qmenu,
                     [handle, qmenu](QAction* action)
                     {
                         HWND owner = OwnerOf(handle);
                         if (!owner || !action)
                             return;
                         const QList<QAction*> actions = qmenu->actions();
                         const UINT id =
                             action->menu() ? static_cast<UINT>(actions.indexOf(action)) : IdOf(action);
                         ::SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(id, StateOf(action) | MF_HILITE),
                                       reinterpret_cast<LPARAM>(handle));
                     });
    QObject::connect(qmenu, &QMenu::aboutToHide, qmenu,
                     [handle]
                     {
                         MenuData* data = DataOf(handle);
                         MenuData* parent = data ? DataOf(data->parent) : nullptr;
                         // The menu loop ends when the top popup closes (a bar's popup, or a tracked one).
                         const bool top = !parent || !parent->parent;
                         if (HWND owner = OwnerOf(handle); owner && top)
                             ::PostMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
                     });
    return handle;
}

QAction* MakeItem(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    QMenu* qmenu = QMenuOf(menu);
    if (!qmenu)
        return nullptr;
    const QString label = FromCp1252(text ? text : "");
    if (flags & MF_SEPARATOR)
    {
        auto* action = new QAction(qmenu);
        action->setSeparator(true);
        return action;
    }
    if (flags & MF_POPUP)
    {
        const HMENU popup = reinterpret_cast<HMENU>(idOrPopup);
        MenuData* data = DataOf(popup);
        if (!data || !data->menu || data->parent || popup == menu)
            return nullptr;
        data->parent = menu;
        data->menu->setTitle(label);
        QAction* action = data->menu->menuAction();
        action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
        return action;
    }
    auto* action = new QAction(label, qmenu);
    const UINT id = static_cast<UINT>(idOrPopup);
    action->setProperty(kIdProperty, id);
    action->setEnabled(!(flags & (MF_GRAYED | MF_DISABLED)));
    if (flags & MF_CHECKED)
    {
        action->setCheckable(true);
        action->setChecked(true);
    }
    QObject::connect(action, &QAction::triggered, qmenu,
                     [menu, id]
                     {
                         MenuData* root = DataOf(Root(menu));
                         if (!root || root->tracking)
                             return;
                         if (HWND owner = root->owner)
                             ::PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
                     });
    return action;
}

void DropItem(HMENU menu, QAction* action, bool destroyPopup)
{
    QMenu* qmenu = QMenuOf(menu);
    if (!qmenu || !action)
        return;
    qmenu->removeAction(action);
    if (QMenu* popup = action->menu())
    {
        const HMENU handle = HandleOf(popup);
        if (MenuData* data = DataOf(handle))
            data->parent = nullptr;
        if (destroyPopup)
            DestroyTree(handle);
        return;
    }
    delete action;
}

void DestroyTree(HMENU menu)
{
    MenuData* data = DataOf(menu);
    if (!data)
        return;
    QPointer<QMenu> qmenu = data->menu;
    if (qmenu)
        for (QAction* action : qmenu->actions())
            if (QMenu* popup = action->menu())
                DestroyTree(HandleOf(popup));
    if (data->parent)
        if (QMenu* parent = QMenuOf(data->parent); parent && qmenu)
            parent->removeAction(qmenu->menuAction());
    Menus().byMenu.erase(qmenu.data());
    Menus().menus.erase(velk::HandleValue(menu));
    Menus().wrappers.erase(menu);
    if (qmenu)
    {
        if (qmenu->isVisible())
            qmenu->deleteLater();
        else
            delete qmenu.data();
    }
}

void BuildRows(HMENU menu, std::span<const MenuRow> rows, std::size_t& at, int level)
{
    while (at < rows.size() && rows[at].level == level)
    {
        const MenuRow& row = rows[at++];
        if (row.flags & MF_POPUP)
        {
            const HMENU popup = NewMenu();
            BuildRows(popup, rows, at, level + 1);
            if (QAction* action = MakeItem(menu, row.flags, reinterpret_cast<UINT_PTR>(popup), row.text))
                QMenuOf(menu)->addAction(action);
        }
        else if (QAction* action = MakeItem(menu, row.flags, row.id, row.text))
            QMenuOf(menu)->addAction(action);
        // Rows deeper than expected without a popup above them are skipped.
        while (at < rows.size() && rows[at].level > level)
            ++at;
    }
}

HMENU LoadFrom(HINSTANCE instance, UINT id)
{
    const MenuResource* resource = FindMenuResource(instance, id);
    if (!resource && !instance)
        resource = FindMenuResource(FindMenuModule(id), id);
    if (!resource || !HasGuiThread())
        return nullptr;
    const HMENU menu = NewMenu();
    std::size_t at = 0;
    BuildRows(menu, resource->rows, at, resource->rows.empty() ? 0 : resource->rows.front().level);
    return menu;
}

} // namespace

CMenu::~CMenu()
{
    if (m_owned)
        DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!DataOf(menu))
        return nullptr;
    auto& slot = Menus().wrappers[menu];
    if (!slot)
    {
        slot = std::make_unique<CMenu>();
        slot->m_hMenu = menu;
    }
    return slot.get();
}

BOOL CMenu::CreateMenu()
{
    return CreatePopupMenu();
}

BOOL CMenu::CreatePopupMenu()
{
    if (m_hMenu || !HasGuiThread())
        return FALSE;
    m_hMenu = NewMenu();
    m_owned = true;
    return TRUE;
}

BOOL CMenu::LoadMenu(UINT id)
{
    return LoadMenu(AfxGetResourceHandle(), id);
}

BOOL CMenu::LoadMenu(HINSTANCE instance, UINT id)
{
    if (m_hMenu)
        return FALSE;
    m_hMenu = LoadFrom(instance, id);
    m_owned = m_hMenu != nullptr;
    return m_owned ? TRUE : FALSE;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_owned = false;
    // A FromHandle wrapper that destroys its own menu is not deleted under its own call: it is let go.
    auto wrapper = Menus().wrappers.find(menu);
    if (wrapper != Menus().wrappers.end() && wrapper->second.get() == this)
        static_cast<void>(wrapper->second.release());
    DestroyTree(menu);
    return TRUE;
}

BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !DataOf(menu))
        return FALSE;
    m_hMenu = menu;
    m_owned = true;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    m_owned = false;
    return menu;
}

UINT CMenu::GetMenuItemCount() const
{
    QMenu* qmenu = QMenuOf(m_hMenu);
    return qmenu ? static_cast<UINT>(qmenu->actions().size()) : 0xFFFFFFFFu;
}

UINT CMenu::GetMenuItemID(int position) const
{
    QAction* action = position < 0 ? nullptr : FindItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    return action ? IdOf(action) : 0xFFFFFFFFu;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    QAction* action = FindItem(m_hMenu, item, flags);
    return action ? StateOf(action) : 0xFFFFFFFFu;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    QAction* action = FindItem(m_hMenu, item, flags);
    text = action && !action->isSeparator() ? ToCp1252(action->text()) : CString();
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    QAction* action = position < 0 ? nullptr : FindItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION);
    return action && action->menu() ? FromHandle(HandleOf(action->menu())) : nullptr;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    QAction* action = MakeItem(m_hMenu, flags, idOrPopup, text);
    if (!action)
        return FALSE;
    QMenuOf(m_hMenu)->addAction(action);
    Changed(m_hMenu);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    QMenu* qmenu = QMenuOf(m_hMenu);
    if (!qmenu)
        return FALSE;
    HMENU holder = m_hMenu;
    QAction* before =
        position == 0xFFFFFFFFu ? nullptr : FindItem(m_hMenu, position, flags & MF_BYPOSITION, &holder);
    QAction* action = MakeItem(holder, flags & ~MF_BYPOSITION, idOrPopup, text);
    if (!action)
        return FALSE;
    QMenuOf(holder)->insertAction(before, action);
    Changed(holder);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    HMENU holder = m_hMenu;
    QAction* action = FindItem(m_hMenu, position, flags & MF_BYPOSITION, &holder);
    if (!action)
        return FALSE;
    QMenu* qmenu = QMenuOf(holder);
    const QList<QAction*> actions = qmenu->actions();
    const qsizetype index = actions.indexOf(action);
    QAction* next = index + 1 < actions.size() ? actions[index + 1] : nullptr;
    QAction* made = MakeItem(holder, flags & ~MF_BYPOSITION, idOrPopup, text);
    if (!made)
        return FALSE;
    DropItem(holder, action, true);
    qmenu->insertAction(next, made);
    Changed(holder);
    return TRUE;
}

BOOL CMenu::TakeOutItem(UINT position, UINT flags, bool destroyPopup)
{
    HMENU holder = m_hMenu;
    QAction* action = FindItem(m_hMenu, position, flags, &holder);
    if (!action)
        return FALSE;
    DropItem(holder, action, destroyPopup);
    Changed(holder);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    return TakeOutItem(position, flags, false);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    return TakeOutItem(position, flags, true);
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    QAction* action = FindItem(m_hMenu, item, check & MF_BYPOSITION);
    if (!action)
        return 0xFFFFFFFFu;
    const UINT before = action->isCheckable() && action->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    const bool on = (check & MF_CHECKED) != 0;
    action->setCheckable(on || action->isCheckable());
    action->setChecked(on);
    return before;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    QAction* action = FindItem(m_hMenu, item, enable & MF_BYPOSITION);
    if (!action)
        return 0xFFFFFFFFu;
    const UINT before = action->isEnabled() ? MF_ENABLED : MF_GRAYED;
    action->setEnabled(!(enable & (MF_GRAYED | MF_DISABLED)));
    return before;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT*)
{
    MenuData* data = DataOf(m_hMenu);
    if (!data || !data->menu)
        return FALSE;
    const HWND ownerHandle = owner ? owner->GetSafeHwnd() : nullptr;
    data->owner = ownerHandle;
    data->tracking = true;
    if (ownerHandle)
        ::SendMessage(ownerHandle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu), MAKELPARAM(0, FALSE));
    data = DataOf(m_hMenu);
    if (!data || !data->menu)
        return FALSE;
    data->initSent = true;
    UINT chosen = 0;
    if (std::optional<MenuScript> script = TakeMenuScript())
        chosen = (*script)(*this);
    else if (IsUnattended())
        LogUnanswered("Popup menu not shown (nobody to answer), dismissed");
    else if (QAction* action = data->menu->exec(QPoint(x, y)))
        chosen = IdOf(action);
    if ((data = DataOf(m_hMenu)) != nullptr)
    {
        data->tracking = false;
        data->initSent = false;
    }
    if (ownerHandle)
        ::SendMessage(ownerHandle, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen && ownerHandle && chosen != 0xFFFFFFFFu)
        ::PostMessage(ownerHandle, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

QMenu* CMenu::GetQMenu() const
{
    return QMenuOf(m_hMenu);
}

void SetMenuOwner(HMENU menu, HWND owner)
{
    if (MenuData* data = DataOf(menu))
        data->owner = owner;
}

void SetMenuChangeHook(HMENU menu, std::function<void()> hook)
{
    if (MenuData* data = DataOf(menu))
        data->onChanged = std::move(hook);
}

HMENU GetParentMenu(HMENU menu)
{
    MenuData* data = DataOf(menu);
    return data ? data->parent : nullptr;
}

} // namespace velk::ui

HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return nullptr;
    return velk::ui::LoadFrom(instance ? instance : AfxGetResourceHandle(),
                              static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)));
}

BOOL DestroyMenu(HMENU menu)
{
    if (!velk::ui::DataOf(menu))
        return FALSE;
    velk::ui::DestroyTree(menu);
    return TRUE;
}

HACCEL LoadAccelerators(HINSTANCE instance, LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
    const velk::ui::AcceleratorResource* table = velk::ui::FindAcceleratorResource(instance, id);
    if (!table && !instance)
        table = velk::ui::FindAcceleratorResource(velk::ui::FindMenuModule(id), id);
    if (!table)
        return nullptr;
    // One handle per table: loading it again answers the same.
    for (const auto& [value, held] : velk::ui::Menus().accelerators)
        if (held == table)
            return velk::HandleFromValue<HACCEL>(value);
    const std::uintptr_t value = velk::NewHandleValue();
    velk::ui::Menus().accelerators.emplace(value, table);
    return velk::HandleFromValue<HACCEL>(value);
}

int TranslateAccelerator(HWND hwnd, HACCEL accelerators, MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN)
        return 0;
    auto it = velk::ui::Menus().accelerators.find(velk::HandleValue(accelerators));
    if (it == velk::ui::Menus().accelerators.end())
        return 0;
    const bool control = velk::ui::GetKeyState(VK_CONTROL) < 0;
    const bool shift = velk::ui::GetKeyState(VK_SHIFT) < 0;
    const bool alt = velk::ui::GetKeyState(VK_MENU) < 0;
    for (const velk::ui::AcceleratorRow& row : it->second->rows)
    {
        if (!(row.fVirt & FVIRTKEY) || row.key != msg->wParam)
            continue;
        if (((row.fVirt & FCONTROL) != 0) != control || ((row.fVirt & FSHIFT) != 0) != shift ||
            ((row.fVirt & FALT) != 0) != alt)
            continue;
        ::SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(row.cmd, 1), 0);
        return 1;
    }
    return 0;
}
