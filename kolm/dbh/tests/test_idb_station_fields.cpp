// The fields the alarm, power, cabinet and climate accessors address, by handle: each handle's offset
// (within its entry, the entry placed at its first position) and width against the element layout.
#include "kolm/dbh/elements/elements_alarm.h"
#include "kolm/dbh/elements/elements_ald.h"
#include "kolm/dbh/elements/elements_cabinet.h"
#include "kolm/dbh/elements/elements_climate.h"
#include "kolm/dbh/elements/elements_power.h"
#include "kolm/dbh/elements/elements_supervision.h"
#include "kolm/dbh/elements/elements_units.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct FieldCase
{
    const DBH_FieldRow* field;
    WORD entry;  // offset of entry 0 that holds the field, 0 for the record itself
    WORD offset; // from the Element ID byte
    WORD width;
    const char* label;
};

const FieldCase kFields[] = {
    {&DBH_ExternalAlarms::Number_of_Entries, 0, 3, 1, "Number of Entries"},
    {&DBH_InletInfo::Inlet_no, 4, 4, 1, "Inlet no"},
    {&DBH_InletInfo::Closing_Breaking_0_1, 4, 5, 1, "Closing/Breaking (0/1)"},
    {&DBH_InletInfo::Alarm_Id, 4, 6, 1, "Alarm Id"},
    {&DBH_InletInfo::Alarm_Severity, 4, 7, 1, "Alarm Severity"},
    {&DBH_InletInfo::Alarm_Data, 4, 8, 62, "Alarm Data"},
    {&DBH_ARAE_InletInfo::ARAE_functionality, 4, 6, 1, "ARAE functionality"},
    {&DBH_ARAE_InletInfo::ARAE_fault_class, 4, 7, 1, "ARAE fault class"},
    {&DBH_ARAE_InletInfo::ARAE_antenna_inst_no, 4, 8, 1, "ARAE antenna inst no"},
    {&DBH_AlarmPortEntry::Func_type_data, 4, 4, 1, "Func type data"},
    {&DBH_AlarmPortEntry::Instance_data, 4, 5, 1, "Instance data"},
    {&DBH_AlarmPortEntry::Port_instance, 4, 6, 1, "Port instance"},
    {&DBH_AlarmPortEntry::Port_Id, 4, 7, 1, "Port Id"},
    {&DBH_AlarmSuppressed::Alarm_Suppressed, 0, 3, 1, "Alarm Suppressed"},
    {&DBH_BatteryParameters_26_0::Charge_Max_Current, 0, 5, 2, "Charge Max Current"},
    {&DBH_BatteryParameters_26_0::Number_of_Battery_Types, 0, 10, 1, "Number of Entries"},
    {&DBH_BatteryType::Charging_Voltage, 11, 11, 3, "Charging Voltage"},
    {&DBH_BatteryType::Nominal_Temp, 11, 17, 2, "Nominal Temp"},
    {&DBH_BatteryType::Equalize_Charge_Cyclic_Interval, 11, 33, 2, "Equalize Charge Cyclic Interval"},
    {&DBH_BatteryType::Intermittent_Charge_Disonnect_Time, 11, 39, 2, "Intermittent Charge Disonnect Time"},
    {&DBH_BatteryTestParameters::Number_of_Entries, 0, 8, 1, "Number of Entries"},
    {&DBH_BatteryTestParameters::Test_Start_Time, 0, 21, 2, "Test Start Time"},
    {&DBH_BatteryTimeTest::Time_of_first_battery_backup_time_test, 0, 7, 4,
     "Time of first battery backup time test"},
    {&DBH_BatteryTimeTest::Stop_test_at_voltage, 0, 25, 2, "Stop test at voltage"},
    {&DBH_PowerSupply::System_Undervoltage_Alarm_Level, 0, 11, 3, "System Undervoltage Alarm Level"},
    {&DBH_PowerDistribution::Undervoltage_Disconnect_Cease_Offset, 0, 9, 1,
     "Undervoltage Disconnect Cease Offset"},
    {&DBH_BatteryParameters_52_0::Float_Charge_Voltage, 0, 7, 3, "Float Charge Voltage"},
    {&DBH_SystemVoltageEntry::System_Voltage, 4, 4, 2, "System Voltage"},
    {&DBH_TMA_VoltageEntry::TMA_Voltage, 4, 6, 1, "TMA Voltage"},
    {&DBH_CabinetEntry::Climate_Profile, 4, 4, 1, "Climate Profile"},
    {&DBH_CabinetEntry::Cabinet_Identifier, 4, 5, 40, "Cabinet Identifier"},
    {&DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier, 0, 3, 38, "Kolm Shared Cabinet identifier"},
    {&DBH_SU_Entry::Number_of_Address_Info, 3, 12, 1, "Number of Address Info"},
    {&DBH_AddressInfo::SU_bus_address, 13, 49, 4, "SU bus address"},
    {&DBH_CabinetParametersProfiles::Number_of_Entries, 0, 3, 1, "Number of Entries"},
    {&DBH_ProfileValue::Value, 4, 4, 3, "Profile Value"},
    {&DBH_ClimateControl::No_of_Entries, 0, 3, 1, "No of Entries"},
    {&DBH_ClimateEntry::Climate_Name, 4, 4, 16, "Climate Name"},
    {&DBH_ClimateEntry::No_of_entries, 4, 20, 1, "No of entries"},
    {&DBH_ClimateParameter::Parameter_Id, 21, 21, 4, "Parameter Id"},
    {&DBH_ClimateParameter::Length, 21, 25, 2, "Length"},
    {&DBH_EnvironmentEntry::Min_Fan_Voltage, 4, 26, 2, "Min Fan Voltage"},
};

TEST(IdbStationFields, EveryHandleHasTheOffsetAndWidthItsAccessorAddresses)
{
    for (const FieldCase& c : kFields)
    {
        EXPECT_EQ(c.entry + c.field->offset, c.offset) << c.label;
        EXPECT_EQ(c.field->width, c.width) << c.label;
        EXPECT_EQ(std::string(c.field->label), c.label);
    }
}

} // namespace
