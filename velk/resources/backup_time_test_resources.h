// The backup-time test parameters dialog (6001) with its tab control and its four pages (6110 the
// test on or off, 6111 start and stop, 6112 the expected backup times, 6113 the previous and next
// test), with the control ids the dialog and its tests drive. The Reset button of every page is
// IDC_DEFINE_RESET (6637).
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_DEFINE_BATTERY_BACKUP_TIME_TEST = 6001,
    IDC_BACKUP_TIME_TEST_TAB = 7185,

    IDD_ENABLE_DISABLE_BACKUP_TIME_TEST = 6110,
    IDC_BT_ENABLE_LABEL = 6676,
    IDC_BT_ENABLE_YES = 6741,
    IDC_BT_ENABLE_NO = 6740,

    IDD_START_STOP_BACKUP_TIME_TEST = 6111,
    IDC_BT_START_LABEL = 7183,
    IDC_BT_FIRST_DATE = 6657,
    IDC_BT_TEST_TIME = 6658,
    IDC_BT_INTERVAL_LABEL = 7188,
    IDC_BT_INTERVAL = 6742,
    IDC_BT_STOP_VOLTAGE_LABEL = 6712,
    IDC_BT_STOP_VOLTAGE = 6901,

    IDD_EXPECTED_BACKUP_TIME = 6112,
    IDC_BT_CABINET0_LABEL = 6499,
    IDC_BT_CABINET0_TIME = 6988,
    IDC_BT_CABINET1_LABEL = 6500,
    IDC_BT_CABINET1_TIME = 6497,

    IDD_PREVIOUS_NEXT_TEST = 6113,
    IDC_BT_PREVIOUS_DATE_LABEL = 6990,
    IDC_BT_PREVIOUS_DATE = 6842,
    IDC_BT_PREVIOUS_RESULT_LABEL = 6502,
    IDC_BT_PREVIOUS_RESULT = 6896,
    IDC_BT_PREVIOUS_DURATION_LABEL = 6994,
    IDC_BT_PREVIOUS_DURATION = 6898,
    IDC_BT_NEXT_LABEL = 6504,
    IDC_BT_NEXT_DATE = 6899,
    IDC_BT_NEXT_TIME = 6836,

    // Help names these controls, which the forms do not show.
    IDC_BT_FIRST_DATE_HELP = 6706,
    IDC_BT_STOP_VOLTAGE_HELP = 6707,
    IDC_BT_INTERVAL_HELP = 6711,
};

velk::ui::ResourceModule BackupTimeTestTables();

} // namespace velk::resources
