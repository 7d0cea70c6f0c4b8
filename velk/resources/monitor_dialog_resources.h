// The monitor dialogs' forms: one object's monitor setup (6053) and the station-wide monitor selection
// (6052), with the control ids the dialogs and their tests use, and the messages the monitor dialogs share.
// They belong to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_MONITOR_SETUP_DIALOG = 6053,
    IDC_MONITOR_PARAMETERS_LABEL = 6580,
    IDC_MONITOR_PARAMETER_LIST = 6574,
    IDC_MONITOR_DESCRIPTION_LABEL = 6581,
    IDC_MONITOR_DESCRIPTION = 6573,
    IDC_MONITOR_LOG_GROUP = 6582,
    IDC_MONITOR_LOG_TO_FILE = 6563,
    IDC_MONITOR_LOG_FILE_NAME = 6564,
    IDC_MONITOR_BROWSE = 6645,
    IDC_MONITOR_START = 6656,

    IDD_MONITOR_SELECTION_DIALOG = 6052,
    IDC_MONITOR_SELECTION_GROUP = 6583,
    IDC_AVAILABLE_MONITORS_LABEL = 6662,
    IDC_MONITORS_TO_START_LABEL = 6700,
    IDC_AVAILABLE_MONITORS = 6576,
    IDC_MONITORS_TO_START = 6646,
    IDC_ADD_MONITOR = 6303,
    IDC_REMOVE_MONITOR = 6636,
    IDC_SELECTION_DESCRIPTION_LABEL = 6571,
    IDC_SELECTION_DESCRIPTION = 6476,
    IDC_SELECTION_LOG_GROUP = 6584,
};

// The forms' tables; they live as long as the program.
velk::ui::ResourceModule MonitorDialogTables();

} // namespace velk::resources
