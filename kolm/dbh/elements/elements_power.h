// Power and battery elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SystemVoltage_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_BatteryTimeTest_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_PowerSupply_26_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_PowerDistribution_26_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_26_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_33_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_BatteryTestParameters_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_34_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_PowerSystemSetup_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_52_0_Obj);

// The fields of the records, by table: the rows the tables of elements_power.cpp list.
namespace DBH_SystemVoltageEntry
{
inline constexpr DBH_FieldRow System_Voltage = DBH_Value(0, 2, "System Voltage");
} // namespace DBH_SystemVoltageEntry

namespace DBH_SystemVoltage
{
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(3, 1, "No of Entries");
} // namespace DBH_SystemVoltage

namespace DBH_BatteryTimeTest
{
inline constexpr DBH_FieldRow Test_enabled = DBH_Value(3, 1, "Test enabled");
inline constexpr DBH_FieldRow Date_of_first_battery_backup_time_test =
    DBH_Date(4, "Date of first battery backup time test");
inline constexpr DBH_FieldRow Time_of_first_battery_backup_time_test =
    DBH_Ascii(7, 4, "Time of first battery backup time test");
inline constexpr DBH_FieldRow Perform_test_every_n_day = DBH_Value(11, 2, "Perform test every (n) day");
inline constexpr DBH_FieldRow Expected_backup_time_0 = DBH_Value(13, 2, "Expected backup time 0");
inline constexpr DBH_FieldRow Expected_backup_time_1 = DBH_Value(15, 2, "Expected backup time 1");
inline constexpr DBH_FieldRow Expected_backup_time_2 = DBH_Value(17, 2, "Expected backup time 2");
inline constexpr DBH_FieldRow Expected_backup_time_3 = DBH_Value(19, 2, "Expected backup time 3");
inline constexpr DBH_FieldRow Expected_backup_time_4 = DBH_Value(21, 2, "Expected backup time 4");
inline constexpr DBH_FieldRow Expected_backup_time_5 = DBH_Value(23, 2, "Expected backup time 5");
inline constexpr DBH_FieldRow Stop_test_at_voltage = DBH_Value(25, 2, "Stop test at voltage");
} // namespace DBH_BatteryTimeTest

namespace DBH_PowerSupply
{
inline constexpr DBH_FieldRow Nominal_Voltage = DBH_Signed(3, 3, "Nominal Voltage");
inline constexpr DBH_FieldRow System_Overvoltage_Alarm_Cease_Offset =
    DBH_Value(6, 1, "System Overvoltage Alarm Cease Offset");
inline constexpr DBH_FieldRow System_Overvoltage_Alarm_Level =
    DBH_Signed(7, 3, "System Overvoltage Alarm Level");
inline constexpr DBH_FieldRow System_Undervoltage_Alarm_Cease_Offset =
    DBH_Value(10, 1, "System Undervoltage Alarm Cease Offset");
inline constexpr DBH_FieldRow System_Undervoltage_Alarm_Level =
    DBH_Signed(11, 3, "System Undervoltage Alarm Level");
} // namespace DBH_PowerSupply

namespace DBH_PowerDistribution
{
inline constexpr DBH_FieldRow Main_Load_Undervoltage_Disconnect =
    DBH_Signed(3, 3, "Main Load Undervoltage Disconnect");
inline constexpr DBH_FieldRow Priority_Load_Undervoltage_Disconnect =
    DBH_Signed(6, 3, "Priority Load Undervoltage Disconnect");
inline constexpr DBH_FieldRow Undervoltage_Disconnect_Cease_Offset =
    DBH_Value(9, 1, "Undervoltage Disconnect Cease Offset");
} // namespace DBH_PowerDistribution

namespace DBH_BatteryType
{
inline constexpr DBH_FieldRow Charging_Voltage = DBH_Signed(0, 3, "Charging Voltage");
inline constexpr DBH_FieldRow Temp_Comp_Voltage_Slope = DBH_Signed(3, 3, "Temp Comp Voltage Slope");
inline constexpr DBH_FieldRow Nominal_Temp = DBH_Value(6, 2, "Nominal Temp");
inline constexpr DBH_FieldRow Temp_Comp_Min_Voltage = DBH_Signed(8, 3, "Temp Comp Min Voltage");
inline constexpr DBH_FieldRow Temp_Comp_Max_Voltage = DBH_Signed(11, 3, "Temp Comp Max Voltage");
inline constexpr DBH_FieldRow Increased_Charge_Voltage = DBH_Signed(14, 3, "Increased Charge Voltage");
inline constexpr DBH_FieldRow Boost_Charge_Time = DBH_Value(17, 1, "Boost Charge Time");
inline constexpr DBH_FieldRow Boost_Charge_Trigger_Voltage =
    DBH_Signed(18, 3, "Boost Charge Trigger Voltage");
inline constexpr DBH_FieldRow Equalize_Charge_Time = DBH_Value(21, 1, "Equalize Charge Time");
inline constexpr DBH_FieldRow Equalize_Charge_Cyclic_Interval =
    DBH_Value(22, 2, "Equalize Charge Cyclic Interval");
inline constexpr DBH_FieldRow Intermittent_Charge_Connect_Voltage =
    DBH_Signed(24, 3, "Intermittent Charge Connect Voltage");
inline constexpr DBH_FieldRow Intermittent_Charge_Connect_Time =
    DBH_Value(27, 1, "Intermittent Charge Connect Time");
inline constexpr DBH_FieldRow Intermittent_Charge_Disonnect_Time =
    DBH_Value(28, 2, "Intermittent Charge Disonnect Time");
} // namespace DBH_BatteryType

namespace DBH_BatteryParameters_26_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
inline constexpr DBH_FieldRow Charging_Mode = DBH_Value(4, 1, "Charging Mode");
inline constexpr DBH_FieldRow Charge_Max_Current = DBH_Value(5, 2, "Charge Max Current");
inline constexpr DBH_FieldRow Battery_Disconnect_Temp = DBH_Value(7, 1, "Battery Disconnect Temp");
inline constexpr DBH_FieldRow Battery_Disconnect_Temp_Cease_Offset =
    DBH_Value(8, 1, "Battery Disconnect Temp Cease Offset");
inline constexpr DBH_FieldRow Battery_Type = DBH_Value(9, 1, "Battery Type");
// The second "Number of Entries": the battery types.
inline constexpr DBH_FieldRow Number_of_Battery_Types = DBH_Value(10, 1, "Number of Entries");
} // namespace DBH_BatteryParameters_26_0

namespace DBH_BatteryParameters_33_0
{
inline constexpr DBH_FieldRow Shared_Battery = DBH_Value(3, 1, "Shared Battery");
} // namespace DBH_BatteryParameters_33_0

namespace DBH_TestStartMonth
{
inline constexpr DBH_FieldRow Test_Start_Months = DBH_Value(0, 1, "Test Start Months");
} // namespace DBH_TestStartMonth

namespace DBH_BatteryTestParameters
{
inline constexpr DBH_FieldRow Minimum_backup_time = DBH_Value(3, 2, "Minimum backup time");
inline constexpr DBH_FieldRow Minimum_State_of_Health = DBH_Value(5, 1, "Minimum State of Health");
inline constexpr DBH_FieldRow Test_Mode = DBH_Value(6, 1, "Test Mode");
inline constexpr DBH_FieldRow Test_Start_Day = DBH_Value(7, 1, "Test Start Day");
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(8, 1, "Number of Entries");
inline constexpr DBH_FieldRow Test_Start_Time = DBH_Time(21, "Test Start Time");
} // namespace DBH_BatteryTestParameters

namespace DBH_BatteryParameters_34_0
{
inline constexpr DBH_FieldRow Charge_Max_Current_2 = DBH_Value(3, 2, "Charge Max Current 2");
} // namespace DBH_BatteryParameters_34_0

namespace DBH_PowerSystemSetup
{
inline constexpr DBH_FieldRow Kolm_Power_System_Setup_Value =
    DBH_Value(3, 1, "Kolm Power System Setup Value");
} // namespace DBH_PowerSystemSetup

namespace DBH_BatteryParameters_52_0
{
inline constexpr DBH_FieldRow Battery_Disconnect_High_Temp = DBH_Value(3, 1, "Battery Disconnect High Temp");
inline constexpr DBH_FieldRow Elevated_Charge_Voltage = DBH_Signed(4, 3, "Elevated Charge Voltage");
inline constexpr DBH_FieldRow Float_Charge_Voltage = DBH_Signed(7, 3, "Float Charge Voltage");
} // namespace DBH_BatteryParameters_52_0
