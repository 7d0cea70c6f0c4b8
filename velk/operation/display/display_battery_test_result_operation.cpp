#include "velk/operation/display/display_battery_test_result_operation.h"

#include "velk/objects/object_call.h"
#include "velk/objects/units/dxu.h"
#include "velk/operation/display/battery_test_registration.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

const display_operation::DisplayKind kResultDisplay{
    .kind = 14, .viewClass = "CDisplayBatteryTestResultView", .title = "Battery Test Result for %s"};

} // namespace

void CDisplayBatteryTestResultOperation::InitOperations(int)
{
    using battery_test::Member;
    const battery_test::Facts facts = battery_test::ReadFacts();
    const bool onDug = battery_test::ResultOnDug(facts);
    battery_test::RegisterEntry<CDUG_Obj>(Member::kDisplayResult, facts, ID_DISPLAY_BATTERY_TEST_RESULT,
                                          ID_DISPLAY_BATTERY_TEST_RESULT_FOOTER, &OperateDUG, onDug);
    battery_test::RegisterEntry<CDXU_Obj>(Member::kDisplayResult, facts, ID_DISPLAY_BATTERY_TEST_RESULT,
                                          ID_DISPLAY_BATTERY_TEST_RESULT_FOOTER, &OperateDXU, !onDug);
}

void CDisplayBatteryTestResultOperation::OperateDUG(CBaseObject* dug)
{
    OperateDXU(dug);
}

void CDisplayBatteryTestResultOperation::OperateDXU(CBaseObject* dxu)
{
    auto* const unit = dynamic_cast<CDXU_Obj*>(dxu);
    if (unit == nullptr)
        return;
    const FuncType funcType = unit->GetFuncType();
    (void)facade::NoErrorPending();
    display_operation::OperateDisplay(kResultDisplay, unit, int(funcType));
}
