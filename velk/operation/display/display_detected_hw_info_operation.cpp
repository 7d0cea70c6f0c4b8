/*
 * Answers a station popup entry by building a report window anew, so that no older one stays
 * beside it. Operate looks for an open view of the same kind and station, destroys its frame,
 * hands its position to the shared placement counter of CDisplayFrameWindow and then constructs
 * the new window.
 */
#include "velk/operation/display/display_detected_hw_info_operation.h"

#include "velk/operation/operation_instance.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"

#include "general/trace.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

enum : UINT
{
    kAnyConnected = 28,
};

const display_operation::DisplayKind kDetectedDisplay{.kind = 11, .title = "Detected HW Information"};

} // namespace

void CDisplayDetectedHW_InfoOperation::InitOperations()
{
    RegisterOperFunc<CKolm_Obj>(true, ID_DISPLAY_DETECTED_HW_INFORMATION,
                                ID_DISPLAY_DETECTED_HW_INFORMATION_FOOTER, &Operate, kAnyConnected, 0, 2, 5);
}

void CDisplayDetectedHW_InfoOperation::Operate(CBaseObject* station)
{
    VELK_TRACE_FUNCTION("CDisplayDetectedHW_InfoOperation::Operate()");
    if (station == nullptr)
        VELK_RETURN();
    int index = -1;
    if (CBaseDisplayView* const open = display_operation::FindOpenView(kDetectedDisplay.kind, station, index);
        open != nullptr)
    {
        // The new window takes the old one's place.
        if (velk::ui::CFrameWnd* const frame = open->GetParentFrame())
            frame->DestroyWindow();
        // The counter is read when a frame is created and gives its top edge, so it has to be set
        // before Construct; index 2 asks for a top of 40.
        CDisplayFrameWindow::SetVerticalPlacement(index);
    }
    display_operation::Construct(kDetectedDisplay, station, 0);
    VELK_RETURN();
}
