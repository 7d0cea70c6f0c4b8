/*
 * Opens the window that shows one kind of report for an object, or brings forward the one already
 * open. OperateDisplay first searches the operation manager's view list by kind and object name;
 * when nothing is found, Construct picks the view class, lets OpenDisplayFrame make and load the
 * frame, then sets the title and binds the object to the view. The view classes sit in two maps,
 * one keyed by kind and one by class name, so a class has to be installed before its display is
 * first opened.
 */
#include "velk/operation/display/display_operation.h"

#include "velk/facade/app.h"
#include "velk/objects/base_object.h"
#include "velk/objects/object_call.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"

#include "general/general_log.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

#include <map>
#include <string>

namespace
{

// The map is built on the first call, so a registration that runs during static initialisation of
// another source file still finds it constructed.
std::map<int, const velk::ui::CRuntimeClass*>& ViewClasses()
{
    static std::map<int, const velk::ui::CRuntimeClass*> classes;
    return classes;
}

std::map<std::string, const velk::ui::CRuntimeClass*>& NamedViewClasses()
{
    static std::map<std::string, const velk::ui::CRuntimeClass*> classes;
    return classes;
}

// A warning in the error handler, and in the log while the terminal's traces are on.
void Warn(const char* text)
{
    StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__, text);
    if (IsVelkTracesEnabled() != 0)
        WriteLog(7, VELK_SOURCE_FILE, __LINE__, text);
}

} // namespace

// Null uninstalls the kind, and a second class for the same kind replaces the first. Just the
// pointer is kept, so the run-time class must outlive the registration.
void SetDisplayViewClass(int kind, const velk::ui::CRuntimeClass* viewClass)
{
    if (viewClass == nullptr)
        ViewClasses().erase(kind);
    else
        ViewClasses()[kind] = viewClass;
}

const velk::ui::CRuntimeClass* GetDisplayViewClass(int kind)
{
    // Looked up with find, because operator[] would insert a null entry for an unknown kind.
    const auto found = ViewClasses().find(kind);
    return found != ViewClasses().end() ? found->second : nullptr;
}

// The name is copied into a std::string key, so the caller's buffer may go afterwards, but it must
// not be null.
void SetNamedDisplayViewClass(const char* name, const velk::ui::CRuntimeClass* viewClass)
{
    if (viewClass == nullptr)
        NamedViewClasses().erase(name);
    else
        NamedViewClasses()[name] = viewClass;
}

const velk::ui::CRuntimeClass* GetNamedDisplayViewClass(const char* name)
{
    const auto found = NamedViewClasses().find(name);
    return found != NamedViewClasses().end() ? found->second : nullptr;
}

namespace display_operation
{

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
    // The context is what carries the view class into LoadFrame; it is a local and is valid for
    // that call alone.
    velk::ui::CCreateContext context;
    context.m_pNewViewClass = viewClass;
    // With no main window, or one that is not an MDI frame, the cast gives null and the case is
    // handled like a failed load.
    auto* const main = dynamic_cast<velk::ui::CMDIFrameWnd*>(velk::ui::AfxGetMainWnd());
    if (main == nullptr || !frame->LoadFrame(formId, 0xCF0000, main, &context))
    {
        // A frame that did not load has no view to show: it goes, and the operation stops.
        Warn(BuildString("Warning: Couldn't load frame %s .\n", frameClass->m_lpszClassName));
        // A frame that already has a window is taken down through DestroyWindow and not deleted
        // here; one that never got a window is deleted directly.
        if (frame->GetSafeHwnd() != nullptr)
            frame->DestroyWindow();
        else
            delete frame;
        return nullptr;
    }
    frame->ActivateFrame();
    return frame;
}

void Construct(const DisplayKind& display, CBaseObject* object, int selector)
{
    CString name;
    object->GetName(name);
    // Find gives a zero-based position, so 0 or more means the word stands anywhere in the name.
    // Only kinds marked checked are refused, and this happens before any frame is made.
    if (display.checked && int(MainCabinetType()) == 41 && name.Find("Transmission") >= 0)
    {
        DisplayUserInfo("This function is not available for this configuration", MB_ICONINFORMATION);
        return;
    }
    // A kind that names its view class is looked up by that name alone: if the name is not
    // installed, the class registered for the number is not tried.
    const velk::ui::CRuntimeClass* const viewClass = display.viewClass != nullptr
                                                         ? GetNamedDisplayViewClass(display.viewClass)
                                                         : GetDisplayViewClass(display.kind);
    if (viewClass == nullptr)
    {
        StoreError(TRACE_MESSAGE, VELK_SOURCE_FILE, __LINE__,
                   display.viewClass != nullptr
                       ? BuildString("No view is installed for display kind %d (%s)", display.kind,
                                     display.viewClass)
                       : BuildString("No view is installed for display kind %d", display.kind));
        return;
    }
    CDisplayFrameWindow* const frame = OpenDisplayFrame(display.formId, viewClass);
    if (frame == nullptr)
        return;
    if (display.hiddenFilling || (display.hiddenWithoutUi && g_visualMode == 0))
        frame->ShowWindow(SW_HIDE);
    // The title is filled by text replacement, not by formatting: "%s Status" for an object named
    // "A 0" becomes "A 0 Status", and "TEI Values" stays as it is.
    CString title = display.title;
    title.Replace("%s", name);
    frame->SetWindowText(title);
    auto* const view = dynamic_cast<CBaseDisplayView*>(frame->GetView());
    // A missing view, or one of another type, counts as 1, the same as a view that bound nothing.
    const int bound = view != nullptr ? view->BindObject(object, selector) : 1;
    // hiddenFilling is tested before checked, so a kind with both flags loses its frame when the
    // bind gives nonzero. Without hiddenFilling the bind result is ignored and the frame stays.
    if (display.hiddenFilling)
    {
        if (bound != 0)
            frame->DestroyWindow();
        else
            frame->ShowWindow(SW_SHOW);
    }
    else if (display.checked)
    {
        frame->ShowWindow(SW_SHOW);
    }
}

// The match is on the object's name, not its address, so a different object with the same name
// finds the same view. The index is -1 going into the search.
CBaseDisplayView* FindOpenView(int kind, CBaseObject* object, int& index)
{
    CString name;
    object->GetName(name);
    index = -1;
    if (!COperationManager::IsInViewList(name, index, kind))
        return nullptr;
    return COperationManager::GetView(index);
}

void OperateDisplay(const DisplayKind& display, CBaseObject* object, int selector)
{
    VELK_TRACE_FUNCTION("OperateDisplay()");
    if (object == nullptr)
        VELK_RETURN();
    int index = -1;
    // An open view ends the operation here: the selector reaches it only when bindAgain is set,
    // and the object update further down is skipped.
    if (CBaseDisplayView* const view = FindOpenView(display.kind, object, index); view != nullptr)
    {
        if (velk::ui::CFrameWnd* const frame = view->GetParentFrame())
            frame->ActivateFrame();
        if (display.bindAgain)
            (void)view->BindObject(object, selector);
        VELK_RETURN();
    }
    Construct(display, object, selector);
    // Construct reports nothing back, so this update runs whether or not a window was opened.
    if (display.checked)
    {
        object->Update();
        (void)facade::NoErrorPending();
    }
    VELK_RETURN();
}

} // namespace display_operation
