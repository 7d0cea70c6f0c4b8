/*
 * Sets up the shared micro page with a button id of its own, IDC_CAB_MICRO_HIVA, which has to
 * agree in the button table, the widget order and the constructor call; the run-time work is
 * inherited from CCabinetMicroPage.
 */
#include "velk/views/cabinet/cabinethiva_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetHiva_View, CCabinetMicroPage)

namespace
{

const ButtonRow kButtons[] = {{IDC_CAB_MICRO_HIVA, "MICRO\nKolm", btfLineFeeds}};
const UINT kWidgetOrder[] = {IDC_CAB_MICRO_HIVA};
// The page keeps the state its initialisation gave the button.
const PageRules kRules{.buttons = kButtons, .widgetOrder = kWidgetOrder, .anyCabinet = true};

} // namespace

CCabinetHiva_View::CCabinetHiva_View(int cabinetNo)
    : CCabinetMicroPage(kTemplate, cabinetNo, kRules, {IDC_CAB_MICRO_HIVA, true})
{
}

CCabinetHiva_View::~CCabinetHiva_View() = default;
