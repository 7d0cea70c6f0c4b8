// The result views' forms: the Check IDB window (6006), the fault-code description view (6038), the
// monitor view (6041, whose id velk_resources.h names) with its "Setup" window (6070) and the station
// software download view (6042, likewise named there),
// with the control ids the views and their tests use. They belong to the program's own module, which
// RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_COMPARE_HW_IDB_FORM = 6006,
    IDC_HW_IDB_GROUP = 6537,
    IDC_HW_IDB_RESULT = 6538,
    IDC_HW_IDB_DETAILS_BUTTON = 6539,
    IDC_HW_IDB_DETAILS = 6536,
    IDC_IDB_STATUS_GROUP = 6397,
    IDC_IDB_TYPE_LABEL = 6541,
    IDC_IDB_TYPE = 6542,
    IDC_IDB_CHECK_RESULT = 6398,
    IDC_CAPABILITIES_GROUP = 6543,
    IDC_CAPABILITIES_RESULT = 7001,
    IDC_CAPABILITIES_DETAILS_BUTTON = 6545,
    IDC_CAPABILITIES_DETAILS = 6998,

    IDD_FAULT_CODE_FORM = 6038,
    IDC_FAULT_REPORTS = 6575,
    IDC_FAULT_DESCRIPTION_LABEL = 6678,
    IDC_FAULT_DESCRIPTION = 6506,
    IDC_FAULT_ACTION_LABEL = 6677,
    IDC_FAULT_ACTION = 6505,
    IDC_FAULT_RELATED_LABEL = 6679,
    IDC_FAULT_RELATED = 6507,
    IDC_FAULT_STOP_MONITOR = 6509,
    IDC_FAULT_SHOW_SETUP = 6508,

    IDC_MONITOR_TEXT = 6572,
    IDC_MONITOR_STOP = 6734,
    IDC_MONITOR_SHOW_SETUP = 6649,

    IDD_MONITOR_SETUP = 6070,
    IDC_MONITOR_SETUP_LIST = 6574,
    IDC_MONITOR_SETUP_CLOSE = 6410,

    IDC_SW_DOWNLOAD_FILE_NAME = 6460,
    IDC_SW_DOWNLOAD_PROGRESS = 6461,
    IDC_SW_DOWNLOAD_STATUS = 6462,
    IDC_SW_DOWNLOAD_STOP = 6463,
    IDC_SW_DOWNLOAD_FILES = 6464,
};

// The forms' tables; they live as long as the program.
velk::ui::ResourceModule ResultViewTables();

} // namespace velk::resources
