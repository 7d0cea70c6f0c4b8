// The monitor dialogs' forms: one object's monitor setup (6053), with the control ids the dialog and
// its tests use, and the messages the monitor dialogs share. They belong to the program's own module,
// which RegisterVelkResources registers.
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
};

// The forms' tables; they live as long as the program.
velk::ui::ResourceModule MonitorDialogTables();

} // namespace velk::resources
