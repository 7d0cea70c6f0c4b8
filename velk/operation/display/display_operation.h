// What every display operation does to open its window: a display frame made by run-time class,
// loaded from its form with the view class of the operation as the frame's one view, activated. A
// frame that cannot be made or loaded is told as a warning and goes; the operation then stops.
#pragma once

#include "general/general.h"
#include "platform/ui/ui_defs.h"

namespace velk::ui
{
struct CRuntimeClass;
}
class CDisplayFrameWindow;

namespace display_operation
{

// The frame (shown and activated unless `positionFlags` says otherwise), or null after the warning.
CDisplayFrameWindow* OpenDisplayFrame(UINT formId, const velk::ui::CRuntimeClass* viewClass,
                                      UINT positionFlags = SWP_SHOWWINDOW | SWP_NOACTIVATE);

} // namespace display_operation
