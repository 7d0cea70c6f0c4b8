#include "velk/operation/display/display_battery_test_parameters_operation.h"

#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/battery_test_registration.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;

namespace
{

const display_operation::DisplayKind kParametersDisplay{.kind = 13,
                                                        .viewClass = "CDisplayBatteryTestParametersView",
                                                        .title = "Battery Test Parameters",
                                                        .hiddenWithoutUi = true};

} // namespace

void CDisplayBatteryTestParametersOperation::InitOperations(int)
{
    battery_test::RegisterEntry<CKolm_Obj>(battery_test::Member::kDisplayParameters,
                                           battery_test::ReadFacts(), ID_DISPLAY_BATTERY_TEST_PARAMETERS,
                                           ID_DISPLAY_BATTERY_TEST_PARAMETERS_FOOTER, &Operate);
}

void CDisplayBatteryTestParametersOperation::Operate(CBaseObject* station)
{
    display_operation::OperateDisplay(kParametersDisplay, station);
}
