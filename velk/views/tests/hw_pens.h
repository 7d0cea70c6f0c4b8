// The pens of a radio page's TRU-CDU segments of one kind as the page draws them now, in table order:
// "black1 red2 ...", for the tests of its faulty marking.
#pragma once

#include "velk/views/hw_view.h"

#include "platform/ui/gdi.h"

#include <string>

namespace views_test
{

inline std::string TruCduPens(CHW_View& page, DepWayID kind)
{
    page.SetUpdateRectangles();
    page.CalculateConnectionsPoints();
    velk::ui::CDrawingRecorder recorder;
    velk::ui::CDC dc;
    dc.AttachRecorder(&recorder);
    page.DrawConnections(CHW_View::sfTRU_CDU, dc, kind);
    std::string pens;
    for (const velk::ui::DrawnFigure& f : recorder.figures)
        pens += (f.color == RGB(255, 0, 0)                  ? "red"
                 : f.color == CHW_BaseView::WayColour(kind) ? "way"
                                                            : "other") +
                std::to_string(f.width) + " ";
    return pens;
}

} // namespace views_test
