// The tests of the cable-drawn pages: the cables a page shows once it has painted, and the mouse over
// a page as the technician moves it.
#pragma once

#include "velk/views/cable_handler.h"
#include "velk/views/cable_page.h"

#include "platform/core/messages.h"
#include "platform/ui/wnd.h"

#include <string>

namespace views_test
{

// The shown cables as "way:FuncType:instance " in the map's order.
inline std::string ShownCables(const velk::ui::CWnd& page, const CCablePage& cables)
{
    page.Grab();
    std::string out;
    for (const auto& [way, list] : cables.Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            if (list->GetAt(i)->IsVisible())
            {
                const CableInfo info = list->GetAt(i)->GetCableInfo();
                out += std::to_string(way) + ":" + std::to_string(info.funcType) + ":" +
                       std::to_string(info.instance) + " ";
            }
    return out;
}

// The mouse moved to the client point (x, y), relayed as the page relays every message to its
// tooltips, and the tooltips' timers let run.
inline void RelayMouseAt(velk::ui::CWnd& page, int x, int y)
{
    MSG move{};
    move.hwnd = page.GetSafeHwnd();
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(x, y);
    page.PreTranslateMessage(&move);
    velk::WaitDispatchingTimers(10);
}

// The mouse resting at the client point: the cursor is there when a cable asks for it, and the page
// gets the move.
inline void RestMouseAt(velk::ui::CWnd& page, POINT at)
{
    POINT screen = at;
    page.ClientToScreen(&screen);
    CCable_Handler::SetCursorProbe(
        [screen](POINT* p)
        {
            *p = screen;
            return TRUE;
        });
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

} // namespace views_test
