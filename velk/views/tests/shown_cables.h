// The cables a cable-drawn page shows once it has painted, as "way:FuncType:instance " in the map's
// order, for the tests of its boxes and its Filter.
#pragma once

#include "velk/views/cable_page.h"

#include "platform/ui/wnd.h"

#include <string>

namespace views_test
{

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

} // namespace views_test
