// The newer family's battery test forms: the test parameters dialog (6107) with its month lists, and
// the small dialog that starts a test on demand (6108), with the control ids their code and tests
// drive.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_DEFINE_BATTERY_TEST_PARAMETERS = 6107,
    IDC_BTP_BACKUP_TIME_LABEL = 7171,
    IDC_BTP_BACKUP_TIME = 7176,
    IDC_BTP_HEALTH_LABEL = 7172,
    IDC_BTP_HEALTH = 6873,
    IDC_BTP_MODE_LABEL = 7173,
    IDC_BTP_MODE = 7177,
    IDC_BTP_START_TIME = 7178,
    IDC_BTP_START_DAY_LABEL = 7174,
    IDC_BTP_START_DAY = 6874,
    IDC_BTP_MONTH_LABEL = 7175,
    IDC_BTP_SELECTED_LABEL = 7182,
    IDC_BTP_SELECTED = 7181,
    IDC_BTP_NOT_SELECTED_LABEL = 7187,
    IDC_BTP_NOT_SELECTED = 6593,
    IDC_BTP_TO_NOT_SELECTED = 7179,
    IDC_BTP_TO_SELECTED = 7180,
    IDC_BTP_RESET = 6365,

    IDD_START_BATTERY_TEST_ON_DEMAND = 6108,
    IDC_BTD_FORCED_LABEL = 7189,
    IDC_BTD_FORCED = 7191,
};

velk::ui::ResourceModule BatteryTestTables();

} // namespace velk::resources
