// The battery parameters dialog of the older family (6018, "Define Battery Parameters") and its four
// pages: the reconnect and disconnect voltages (6114), the charging parameters (6115), the auxiliary
// values (6116) and the system voltage (6030). Each of the first three pages holds a group of controls
// for the battery group of key 0 and one for the group of key 2; the templates hide both group boxes
// and the second group, and the pages show them by the number of batteries.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_DEFINE_BATTERY_PARAMETERS = 6018,
    IDC_BATTERY_PARAMETERS_TAB = 7186,

    // The second battery group's box on the first three pages; the first group's box has no id.
    IDC_BATTERY_GROUP2 = 7193,

    IDD_RECONNECT_DISCONNECT_VOLTAGE = 6114,
    IDC_PRIORITIZED_LABEL = 6674,
    IDC_PRIORITIZED = 6458,
    IDC_MAIN_LABEL = 6673,
    IDC_MAIN = 6457,
    IDC_RECONNECT_LABEL = 6697,
    IDC_RECONNECT = 6634,
    IDC_PRIORITIZED2_LABEL = 6675,
    IDC_PRIORITIZED2 = 6459,
    IDC_MAIN2_LABEL = 6676,
    IDC_MAIN2 = 6460,
    IDC_RECONNECT2_LABEL = 6698,
    IDC_RECONNECT2 = 6635,

    IDD_CHARGING_PARAMETERS = 6115,
    IDC_CHARGING_MODE_LABEL = 6667,
    IDC_CHARGING_MODE = 6395,
    IDC_FIRST_BOOST_LABEL = 6516,
    IDC_FIRST_BOOST = 6515,
    IDC_DAYS_BETWEEN_LABEL = 6438,
    IDC_DAYS_BETWEEN = 6437,
    IDC_BOOST_TIME_LABEL = 6394,
    IDC_BOOST_TIME = 6393,
    IDC_BOOST_EVENT_LABEL = 6392,
    IDC_BOOST_EVENT = 6391,
    IDC_CHARGING_MODE2_LABEL = 6668,
    IDC_CHARGING_MODE2 = 6396,
    IDC_FIRST_BOOST2_LABEL = 6518,
    IDC_FIRST_BOOST2 = 6517,
    IDC_DAYS_BETWEEN2_LABEL = 6440,
    IDC_DAYS_BETWEEN2 = 6439,
    IDC_BOOST_TIME2_LABEL = 6400,
    IDC_BOOST_TIME2 = 6397,
    IDC_BOOST_EVENT2_LABEL = 6399,
    IDC_BOOST_EVENT2 = 6398,

    IDD_AUXILIARY = 6116,
    IDC_ALARM_RAISE_LABEL = 6660,
    IDC_ALARM_RAISE = 6310,
    IDC_IN_SERVICE_LABEL = 7002,
    IDC_IN_SERVICE = 6544,
    IDC_ALARM_RAISE2_LABEL = 6661,
    IDC_ALARM_RAISE2 = 6312,
    IDC_IN_SERVICE2_LABEL = 7003,
    IDC_IN_SERVICE2 = 6545,

    IDD_DEFINE_SYSTEM_VOLTAGE = 6030,
    IDC_CABINET_GROUP = 7194,
    IDC_SYSTEM_VOLTAGE_LABEL = 6708,
    IDC_SYSTEM_VOLTAGE = 6737,
    IDC_CABINET_GROUP2 = 7195,
    IDC_SYSTEM_VOLTAGE2_LABEL = 6709,
    IDC_SYSTEM_VOLTAGE2 = 6969,
};

// The first group's box. Every page's Reset is IDC_DEFINE_RESET.
inline constexpr int IDC_BATTERY_GROUP1 = -1;

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule BatteryParametersTables();

} // namespace velk::resources
