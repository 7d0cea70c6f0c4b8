/*
 * Configures the shared micro page for the Gupa template with one captioned button, which is also
 * the sole entry of the widget order; what happens at run time is left to CCabinetMicroPage, as
 * nothing is overridden.
 */
#include "velk/views/cabinet/cabinetgupa_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetGupa_View, CCabinetMicroPage)

namespace
{

const ButtonRow kButtons[] = {{IDC_CAB_MICRO, "MICRO\nKolm", btfLineFeeds}};
const UINT kWidgetOrder[] = {IDC_CAB_MICRO};
// The page keeps the state its initialisation gave the button.
const PageRules kRules{.buttons = kButtons, .widgetOrder = kWidgetOrder, .anyCabinet = true};

} // namespace

CCabinetGupa_View::CCabinetGupa_View(int cabinetNo)
    : CCabinetMicroPage(kTemplate, cabinetNo, kRules, {IDC_CAB_MICRO, false})
{
}

CCabinetGupa_View::~CCabinetGupa_View() = default;
