/*
 * Gives a Qt program the system's calls for the cursor and the mouse capture. LoadCursor turns a
 * numeric id into a handle through a fixed table, with one handle for each Qt shape, and CursorOf
 * searches the same handles to get the shape back. SetCursor keeps the present handle and at most
 * one entry on Qt's override cursor stack, so its two globals have to change together. The capture
 * calls go by the window held in the bridge.
 */
#include "platform/ui/cursors.h"

#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/wnd.h"

#include <QCursor>
#include <QGuiApplication>

#include <map>

namespace velk::ui
{
namespace
{

struct CursorRow
{
    std::uintptr_t id;
    Qt::CursorShape shape;
};

// The system's ids and the class library's split-bar cursors, as Qt draws them.
constexpr CursorRow kCursors[] = {
    {32512, Qt::ArrowCursor},
    {32513, Qt::IBeamCursor},
    {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},
    {32516, Qt::UpArrowCursor},
    {32642, Qt::SizeFDiagCursor},
    {32643, Qt::SizeBDiagCursor},
    {32644, Qt::SizeHorCursor},
    {32645, Qt::SizeVerCursor},
    {32646, Qt::SizeAllCursor},
    {32648, Qt::ForbiddenCursor},
    {32649, Qt::PointingHandCursor},
    {32650, Qt::BusyCursor},
    {32651, Qt::WhatsThisCursor},
    {AFX_IDC_HSPLITBAR, Qt::SplitHCursor},
    {AFX_IDC_VSPLITBAR, Qt::SplitVCursor},
};

// The map is never deleted, so handles still resolve while other static objects are being
// destroyed.
std::map<Qt::CursorShape, HCURSOR>& Handles()
{
    static auto* handles = new std::map<Qt::CursorShape, HCURSOR>;
    return *handles;
}

// The first request for a shape makes its handle and later ones answer the same one, so comparing
// handles is enough to tell cursors apart.
HCURSOR HandleOf(Qt::CursorShape shape)
{
    HCURSOR& slot = Handles()[shape];
    if (!slot)
        slot = velk::HandleFromValue<HCURSOR>(velk::NewHandleValue());
    return slot;
}

// Null stands for the arrow; GetCursor and SetCursor answer the arrow's handle in its place.
HCURSOR g_current = nullptr;
bool g_overridden = false;

} // namespace

QCursor CursorOf(HCURSOR cursor)
{
    for (const auto& [shape, handle] : Handles())
        if (handle == cursor)
            return QCursor(shape);
    return QCursor(Qt::ArrowCursor);
}

void ApplyDefaultCursor()
{
    SetCursor(nullptr);
}

CWaitCursor::CWaitCursor() : m_previous(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor()
{
    // Wait cursors nest: an inner one saved the wait handle and puts that back, and the outer one
    // brings back the cursor from before.
    SetCursor(m_previous);
}

void CWaitCursor::Restore()
{
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

} // namespace velk::ui

HCURSOR LoadCursor(HINSTANCE, LPCSTR name)
{
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    for (const velk::ui::CursorRow& row : velk::ui::kCursors)
        if (row.id == id)
            return velk::ui::HandleOf(row.shape);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR previous = velk::ui::g_current ? velk::ui::g_current : LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    velk::ui::g_current = cursor == arrow ? nullptr : cursor;
    if (!QGuiApplication::instance())
        return previous;
    if (velk::ui::g_current)
    {
        const QCursor shape = velk::ui::CursorOf(velk::ui::g_current);
        // Changing the entry instead of pushing a second one keeps the stack one deep, so a single
        // restore clears it.
        if (velk::ui::g_overridden)
            QGuiApplication::changeOverrideCursor(shape);
        else
            QGuiApplication::setOverrideCursor(shape);
        velk::ui::g_overridden = true;
    }
    else if (velk::ui::g_overridden)
    {
        QGuiApplication::restoreOverrideCursor();
        velk::ui::g_overridden = false;
    }
    return previous;
}

HCURSOR GetCursor()
{
    return velk::ui::g_current ? velk::ui::g_current : LoadCursor(nullptr, IDC_ARROW);
}

BOOL ReleaseCapture()
{
    velk::ui::CWnd* captured = velk::ui::CWndBridge::Instance().capture;
    // Cleared before releaseMouse, so whatever that call sets off already finds no capture.
    velk::ui::CWndBridge::Instance().capture = nullptr;
    if (captured && captured->GetWidget())
        captured->GetWidget()->releaseMouse();
    return TRUE;
}

HWND GetCapture()
{
    velk::ui::CWnd* captured = velk::ui::CWndBridge::Instance().capture;
    return captured ? captured->GetSafeHwnd() : nullptr;
}

HWND SetCapture(HWND hwnd)
{
    const HWND previous = GetCapture();
    if (velk::ui::CWnd* wnd = velk::ui::CWnd::FromHandle(hwnd))
        wnd->SetCapture();
    return previous;
}
