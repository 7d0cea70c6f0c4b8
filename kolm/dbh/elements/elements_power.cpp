#include "kolm/dbh/elements/elements_power.h"

namespace
{

constexpr DBH_FieldRow kSystemVoltageEntryRows[] = {
    DBH_SystemVoltageEntry::System_Voltage,
};
// A count above 6 is the IDB file error "Too many entries." in both modes (no check text of its own).
constexpr DBH_FieldRow kSystemVoltageRows[] = {
    DBH_List(DBH_SystemVoltage::No_of_Entries, 6, 4, 2, kSystemVoltageEntryRows, "Too many entries.",
             nullptr),
};
constexpr DBH_FieldRow kBatteryTimeTestRows[] = {
    DBH_BatteryTimeTest::Test_enabled,
    DBH_BatteryTimeTest::Date_of_first_battery_backup_time_test,
    DBH_BatteryTimeTest::Time_of_first_battery_backup_time_test,
    DBH_BatteryTimeTest::Perform_test_every_n_day,
    DBH_BatteryTimeTest::Expected_backup_time_0,
    DBH_BatteryTimeTest::Expected_backup_time_1,
    DBH_BatteryTimeTest::Expected_backup_time_2,
    DBH_BatteryTimeTest::Expected_backup_time_3,
    DBH_BatteryTimeTest::Expected_backup_time_4,
    DBH_BatteryTimeTest::Expected_backup_time_5,
    DBH_BatteryTimeTest::Stop_test_at_voltage,
};
constexpr DBH_FieldRow kPowerSupplyRows[] = {
    DBH_PowerSupply::Nominal_Voltage,
    DBH_PowerSupply::System_Overvoltage_Alarm_Cease_Offset,
    DBH_PowerSupply::System_Overvoltage_Alarm_Level,
    DBH_PowerSupply::System_Undervoltage_Alarm_Cease_Offset,
    DBH_PowerSupply::System_Undervoltage_Alarm_Level,
};
constexpr DBH_FieldRow kPowerDistributionRows[] = {
    DBH_PowerDistribution::Main_Load_Undervoltage_Disconnect,
    DBH_PowerDistribution::Priority_Load_Undervoltage_Disconnect,
    DBH_PowerDistribution::Undervoltage_Disconnect_Cease_Offset,
};
constexpr DBH_FieldRow kBatteryTypeRows[] = {
    DBH_BatteryType::Charging_Voltage,
    DBH_BatteryType::Temp_Comp_Voltage_Slope,
    DBH_BatteryType::Nominal_Temp,
    DBH_BatteryType::Temp_Comp_Min_Voltage,
    DBH_BatteryType::Temp_Comp_Max_Voltage,
    DBH_BatteryType::Increased_Charge_Voltage,
    DBH_BatteryType::Boost_Charge_Time,
    DBH_BatteryType::Boost_Charge_Trigger_Voltage,
    DBH_BatteryType::Equalize_Charge_Time,
    DBH_BatteryType::Equalize_Charge_Cyclic_Interval,
    DBH_BatteryType::Intermittent_Charge_Connect_Voltage,
    DBH_BatteryType::Intermittent_Charge_Connect_Time,
    DBH_BatteryType::Intermittent_Charge_Disonnect_Time,
};
// The first "Number of Entries" is a plain value: the element always holds exactly one set.
constexpr DBH_FieldRow kBatteryParameters_26_0Rows[] = {
    DBH_BatteryParameters_26_0::Number_of_Entries,
    DBH_BatteryParameters_26_0::Charging_Mode,
    DBH_BatteryParameters_26_0::Charge_Max_Current,
    DBH_BatteryParameters_26_0::Battery_Disconnect_Temp,
    DBH_BatteryParameters_26_0::Battery_Disconnect_Temp_Cease_Offset,
    DBH_BatteryParameters_26_0::Battery_Type,
    DBH_List(DBH_BatteryParameters_26_0::Number_of_Battery_Types, 3, 11, 30, kBatteryTypeRows,
             "Too many Battery types defined.", "noOfEntries <= MAX_NO_BATTERY_DATA"),
};
constexpr DBH_FieldRow kBatteryParameters_33_0Rows[] = {
    DBH_BatteryParameters_33_0::Shared_Battery,
};
constexpr DBH_FieldRow kTestStartMonthRows[] = {
    DBH_TestStartMonth::Test_Start_Months,
};
constexpr DBH_FieldRow kBatteryTestParametersRows[] = {
    DBH_BatteryTestParameters::Minimum_backup_time,
    DBH_BatteryTestParameters::Minimum_State_of_Health,
    DBH_BatteryTestParameters::Test_Mode,
    DBH_BatteryTestParameters::Test_Start_Day,
    DBH_List(DBH_BatteryTestParameters::Number_of_Entries, 12, 9, 1, kTestStartMonthRows,
             "Too many month elements defined.", "numElements <= MAX_NO_OF_TEST_START_MONTHS_DATA"),
    DBH_BatteryTestParameters::Test_Start_Time,
};
constexpr DBH_FieldRow kBatteryParameters_34_0Rows[] = {
    DBH_BatteryParameters_34_0::Charge_Max_Current_2,
};
constexpr DBH_FieldRow kPowerSystemSetupRows[] = {
    DBH_PowerSystemSetup::Kolm_Power_System_Setup_Value,
};
constexpr DBH_FieldRow kBatteryParameters_52_0Rows[] = {
    DBH_BatteryParameters_52_0::Battery_Disconnect_High_Temp,
    DBH_BatteryParameters_52_0::Elevated_Charge_Voltage,
    DBH_BatteryParameters_52_0::Float_Charge_Voltage,
};

constexpr DBH_ElementDef kSystemVoltage{"System Voltage", 16, DBH_ALWAYS, kSystemVoltageRows};
constexpr DBH_ElementDef kBatteryTimeTest{"Kolm Battery Time Test", 27, DBH_ALWAYS, kBatteryTimeTestRows};
constexpr DBH_ElementDef kPowerSupply{"Kolm Power Supply 26:0", 14, DBH_ALWAYS, kPowerSupplyRows};
constexpr DBH_ElementDef kPowerDistribution{"Kolm Power Distribution 26:0", 10, DBH_ALWAYS,
                                            kPowerDistributionRows};
constexpr DBH_ElementDef kBatteryParameters_26_0{"Kolm Battery Parameters 26:0", 101, DBH_ALWAYS,
                                                 kBatteryParameters_26_0Rows};
constexpr DBH_ElementDef kBatteryParameters_33_0{"Kolm BatteryParameters", 4, DBH_ALWAYS,
                                                 kBatteryParameters_33_0Rows};
constexpr DBH_ElementDef kBatteryTestParameters{"Kolm Battery Test Parameters", 23, DBH_ALWAYS,
                                                kBatteryTestParametersRows};
constexpr DBH_ElementDef kBatteryParameters_34_0{"Kolm BatteryParameters 34:0", 5, DBH_ALWAYS,
                                                 kBatteryParameters_34_0Rows};
constexpr DBH_ElementDef kPowerSystemSetup{"Kolm Power System Setup", 4, DBH_ALWAYS, kPowerSystemSetupRows};
constexpr DBH_ElementDef kBatteryParameters_52_0{"Kolm Battery Parameters 52:0", 10, DBH_ALWAYS,
                                                 kBatteryParameters_52_0Rows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_SystemVoltage_Obj, kSystemVoltage)
DBH_DEFINE_ELEMENT(CDBH_Kolm_BatteryTimeTest_Obj, kBatteryTimeTest)
DBH_DEFINE_ELEMENT(CDBH_Kolm_PowerSupply_26_0_Obj, kPowerSupply)
DBH_DEFINE_ELEMENT(CDBH_Kolm_PowerDistribution_26_0_Obj, kPowerDistribution)
DBH_DEFINE_ELEMENT(CDBH_Kolm_BatteryParameters_26_0_Obj, kBatteryParameters_26_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_BatteryParameters_33_0_Obj, kBatteryParameters_33_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_BatteryTestParameters_Obj, kBatteryTestParameters)
DBH_DEFINE_ELEMENT(CDBH_Kolm_BatteryParameters_34_0_Obj, kBatteryParameters_34_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_PowerSystemSetup_Obj, kPowerSystemSetup)
DBH_DEFINE_ELEMENT(CDBH_Kolm_BatteryParameters_52_0_Obj, kBatteryParameters_52_0)
