/*
 * Reuses the Kalu page's placement code unchanged and hands its protected constructor a separate
 * template, button table, row table and set of control ids.
 */
#include "velk/views/cabinet/cabinetjufe_view.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetJufe_View, CCabinetKalu_View)

namespace
{

// In the widget-array order.
const ButtonRow kButtons[] = {
    VELK_TWIN_BUTTONS(kJufeRowA, kJufeRowC, kJufeRowD, kJufeRowE, kJufePdu, kJufeDadi),
};

const PageRules kRules{.buttons = kButtons, .fixed = kTwinSupportPositions, .anyCabinet = true};

const PairRow kRows[] = {
    {1, kJufeRowA, false},
    {21, kJufeRowC, false},
};

// The base class keeps a reference to this struct, so it needs static storage that outlives the
// page.
const TwinPowerIds kPower{kJufeRowD, kJufeRowE, kJufePdu};

} // namespace

CCabinetJufe_View::CCabinetJufe_View(int cabinetNo)
    : CCabinetKalu_View(kTemplate, cabinetNo, kRules, kRows, kJufeDadi, kPower)
{
}

CCabinetJufe_View::~CCabinetJufe_View() = default;
