/*
 * Feeds the shared micro page its template, a table with a single button and a widget order naming
 * that button; no method is overridden here, so the page's run-time behaviour is inherited from
 * CCabinetMicroPage.
 */
#include "velk/views/cabinet/cabinetgoba_view.h"

#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetGoba_View, CCabinetMicroPage)

namespace
{

const ButtonRow kButtons[] = {{IDC_CAB_MICRO, "MICRO\nKolm", btfLineFeeds}};
const UINT kWidgetOrder[] = {IDC_CAB_MICRO};
// The page keeps the state its initialisation gave the button.
const PageRules kRules{.buttons = kButtons, .widgetOrder = kWidgetOrder, .anyCabinet = true};

} // namespace

CCabinetGoba_View::CCabinetGoba_View(int cabinetNo)
    : CCabinetMicroPage(kTemplate, cabinetNo, kRules, {IDC_CAB_MICRO, false})
{
}

CCabinetGoba_View::~CCabinetGoba_View() = default;
