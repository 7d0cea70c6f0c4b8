#include "velk/operation/display/display_operation.h"

#include "velk/operation/display/display_frame_window.h"

#include "general/general_log.h"
#include "general/trace.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace display_operation
{
namespace
{

// A warning in the error handler, and in the log while the terminal's traces are on.
void Warn(const char* text)
{
    StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__, text);
    if (IsVelkTracesEnabled() != 0)
        WriteLog(7, VELK_SOURCE_FILE, __LINE__, text);
}

} // namespace

CDisplayFrameWindow* OpenDisplayFrame(UINT formId, const velk::ui::CRuntimeClass* viewClass,
                                      UINT positionFlags)
{
    const velk::ui::CRuntimeClass* const frameClass = RUNTIME_CLASS(CDisplayFrameWindow);
    velk::ui::CObject* const made = frameClass->CreateObject();
    if (made == nullptr)
    {
        Warn(BuildString("Warning: Dynamic create of frame %s failed.\n", frameClass->m_lpszClassName));
        return nullptr;
    }
    auto* const frame = dynamic_cast<CDisplayFrameWindow*>(made);
    if (frame == nullptr)
    {
        StoreError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__,
                   "pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd))");
        delete made;
        return nullptr;
    }
    frame->SetWindowPosFlags(positionFlags);
    velk::ui::CCreateContext context;
    context.m_pNewViewClass = viewClass;
    auto* const main = dynamic_cast<velk::ui::CMDIFrameWnd*>(velk::ui::AfxGetMainWnd());
    if (main == nullptr || !frame->LoadFrame(formId, 0xCF0000, main, &context))
    {
        // A frame that did not load has no view to show: it goes, and the operation stops.
        Warn(BuildString("Warning: Couldn't load frame %s .\n", frameClass->m_lpszClassName));
        if (frame->GetSafeHwnd() != nullptr)
            frame->DestroyWindow();
        else
            delete frame;
        return nullptr;
    }
    frame->ActivateFrame();
    return frame;
}

} // namespace display_operation
