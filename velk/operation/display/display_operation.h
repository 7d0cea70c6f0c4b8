// What every display operation does to open its window: a display frame made by run-time class,
// loaded from its form with the view class of the operation as the frame's one view, activated. A
// frame that cannot be made or loaded is told as a warning and goes; the operation then stops.
// The operations find the view class of a display kind in one registry, which the display views fill
// at start-up; a kind that two view classes show (13 and 14) names the class of its operation.
#pragma once

#include "velk/resources/velk_resources.h"

#include "general/general.h"
#include "platform/ui/ui_defs.h"

namespace velk::ui
{
struct CRuntimeClass;
}
class CBaseDisplayView;
class CBaseObject;
class CDisplayFrameWindow;

// The view class that shows a display kind (0 information, 2 status, 3 SFP, 4 software information, 5
// TEI, 6 TNOM, 9 paging queue, 10 faulty units, 11 detected hardware, 16 station software download);
// null when none is installed. The battery test kinds 13 and 14 are two classes' each: by name.
void SetDisplayViewClass(int kind, const velk::ui::CRuntimeClass* viewClass);
const velk::ui::CRuntimeClass* GetDisplayViewClass(int kind);
// The view class installed under its class name; null when none is.
void SetNamedDisplayViewClass(const char* name, const velk::ui::CRuntimeClass* viewClass);
const velk::ui::CRuntimeClass* GetNamedDisplayViewClass(const char* name);

namespace display_operation
{

// The frame (shown and activated unless `positionFlags` says otherwise), or null after the warning.
CDisplayFrameWindow* OpenDisplayFrame(UINT formId, const velk::ui::CRuntimeClass* viewClass,
                                      UINT positionFlags = SWP_SHOWWINDOW | SWP_NOACTIVATE);

// What one display operation does differently in the one flow.
struct DisplayKind
{
    int kind = 0;
    // The view class by its name, where the kind has two; null: the kind's class.
    const char* viewClass = nullptr;
    // The frame title; "%s" in it stands for the object's name.
    const char* title = "";
    UINT formId = velk::resources::IDD_DISPLAY_FORM;
    // No "Transmission" object on cabinet 41; the object updated after the frame was opened.
    bool checked = false;
    // Hidden while the view fills; destroyed unseen when the view has nothing to show.
    bool hiddenFilling = false;
    // An open view binds its object again (it searches anew) when brought to the front.
    bool bindAgain = false;
    // Hidden when the program shows no user interface.
    bool hiddenWithoutUi = false;
};

// Builds the frame of the kind for the object and binds its view (`selector` picks one of the view's
// reports); nothing when the frame cannot be made.
void Construct(const DisplayKind& display, CBaseObject* object, int selector);
// The open view of the kind for an object of that name, null when none is open; `index` its place in
// the operation manager's view list.
CBaseDisplayView* FindOpenView(int kind, CBaseObject* object, int& index);
// The common flow: an open view of the kind for the object's name comes to the front, else a new one.
void OperateDisplay(const DisplayKind& display, CBaseObject* object, int selector = 0);

} // namespace display_operation
