// The power and battery dialog of the newer family (6083) and its four pages: the power supply (6084),
// the power distribution (6085), the battery parameters (6086) and the battery type parameters
// (6087), with the control ids the dialog and its tests drive, and the texts its rules name. They
// belong to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_DEFINE_POWER_AND_BATTERY = 6083,
    IDC_POWER_AND_BATTERY_TAB = 6923,

    IDD_POWER_SUPPLY = 6084,
    IDC_PS_GROUP = 7204,
    IDC_PS_NOMINAL_LABEL = 6913,
    IDC_PS_NOMINAL = 6844,
    IDC_PS_EXTENDED_RANGE = 7202,
    IDC_PS_CEASE_OFFSET_LABEL = 6916,
    IDC_PS_CEASE_OFFSET = 6912,
    IDC_PS_ALARM_LEVEL_LABEL = 6917,
    IDC_PS_ALARM_LEVEL = 6837,
    IDC_PS_SETUP_LABEL = 7433,
    IDC_PS_SETUP = 7434,

    IDD_POWER_DISTRIBUTION = 6085,
    IDC_PD_MAIN_LABEL = 6922,
    IDC_PD_MAIN = 6848,
    IDC_PD_PRIORITY_LABEL = 6921,
    IDC_PD_PRIORITY = 6929,
    IDC_PD_CEASE_OFFSET_LABEL = 6920,
    IDC_PD_CEASE_OFFSET = 6930,

    IDD_BATTERY_PARAMETERS = 6086,
    IDC_BP_CHARGING_MODE_LABEL = 6931,
    IDC_BP_CHARGING_MODE = 7033,
    IDC_BP_BATTERY_TYPE_LABEL = 6932,
    IDC_BP_BATTERY_TYPE = 6925,
    IDC_BP_MAX_CURRENT_LABEL = 6927,
    IDC_BP_MAX_CURRENT = 6928,
    IDC_BP_HIGH_TEMP_LABEL = 6933,
    IDC_BP_HIGH_TEMP = 6918,
    IDC_BP_TEMP_CEASE_LABEL = 6934,
    IDC_BP_TEMP_CEASE = 6919,
    IDC_BP_DATE_LABEL = 6935,
    IDC_BP_DATE = 7127,
    IDC_BP_CLIMATE_LABEL = 7131,
    IDC_BP_CLIMATE = 7056,

    IDD_BATTERY_TYPE_PARAMETERS = 6087,
    IDC_BT_FLOAT_CHARGE = 6872,
    IDC_BT_FLOAT_CHARGE_LABEL = 7128,
    IDC_BT_ELEVATED_CHARGE = 6936,
    IDC_BT_ELEVATED_CHARGE_LABEL = 6937,
    IDC_BT_EQUALIZE_INTERVAL = 6938,
    IDC_BT_EQUALIZE_INTERVAL_LABEL = 6939,
    IDC_BT_EQUALIZE_TIME = 6940,
    IDC_BT_EQUALIZE_TIME_LABEL = 6941,
    IDC_BT_CONNECT_TIME = 6900,
    IDC_BT_CONNECT_TIME_LABEL = 6942,
    IDC_BT_CONNECT_VOLTAGE = 6943,
    IDC_BT_CONNECT_VOLTAGE_LABEL = 6944,
    IDC_BT_DISCONNECT_TIME = 6945,
    IDC_BT_DISCONNECT_TIME_LABEL = 6946,
    IDC_BT_BOOST_TIME = 6947,
    IDC_BT_BOOST_TIME_LABEL = 6948,
    IDC_BT_BOOST_TRIGGER = 6949,
    IDC_BT_BOOST_TRIGGER_LABEL = 6950,
    IDC_BT_NOMINAL_TEMP = 6951,
    IDC_BT_NOMINAL_TEMP_LABEL = 6952,
    IDC_BT_COMP_MAX = 6953,
    IDC_BT_COMP_MAX_LABEL = 6954,
    IDC_BT_COMP_MIN = 6956,
    IDC_BT_COMP_MIN_LABEL = 6957,
    IDC_BT_COMP_SLOPE = 6958,
    IDC_BT_COMP_SLOPE_LABEL = 6959,
    IDC_BT_SHARED = 6857,
    IDC_BT_SHARED_LABEL = 6960,

    // The "Reset" button of every page.
    IDC_PB_RESET = 6637,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule PowerBatteryTables();

} // namespace velk::resources
