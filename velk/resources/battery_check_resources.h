// The check of the batteries' backup time (form 6080) and the battery change (form 6005), with the
// control ids their dialogs and tests drive, and their messages.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_CHECK_BATTERY_BACKUP_TIME = 6080,
    IDC_CB_EXPECTED_GROUP = 6081,
    IDC_CB_EXPECTED_LABEL = 6499,
    IDC_CB_EXPECTED_TIME = 6988,
    IDC_CB_PREVIOUS_GROUP = 6082,
    IDC_CB_PREVIOUS_DATE_LABEL = 6083,
    IDC_CB_PREVIOUS_DATE = 6842,
    IDC_CB_PREVIOUS_RESULT_LABEL = 6084,
    IDC_CB_PREVIOUS_RESULT = 6896,
    IDC_CB_PREVIOUS_DURATION_LABEL = 6085,
    IDC_CB_PREVIOUS_DURATION = 6898,
    IDC_CB_RESULT_GROUP = 6086,
    IDC_CB_LOG_TO_FILE = 6563,
    IDC_CB_LOG_PATH = 6903,
    IDC_CB_BROWSE = 6904,
    IDC_CB_VOLTAGE_LABEL = 6087,
    IDC_CB_VOLTAGE = 6897,
    IDC_CB_ELAPSED_LABEL = 6088,
    IDC_CB_ELAPSED = 6902,
    IDC_CB_START = 1, // the dialog's OK
    IDC_CB_STOP = 3,
    IDC_CB_RESET = 6637,

    IDD_CHANGE_BATTERY = 6005,
    IDC_CHANGE_BATTERY_TEXT = 6869,
    IDC_DISCONNECT_BATTERY = 6456,
    IDC_RECONNECT_BATTERY = 6633,
};

velk::ui::ResourceModule BatteryCheckTables();

} // namespace velk::resources
