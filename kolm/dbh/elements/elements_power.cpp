#include "kolm/dbh/elements/elements_power.h"

namespace
{

constexpr DBH_FieldRow kSystemVoltageEntryRows[] = {
    DBH_Value(0, 2, "System Voltage"),
};
// A count above 6 is the IDB file error "Too many entries." in both modes (no check text of its own).
constexpr DBH_FieldRow kSystemVoltageRows[] = {
    DBH_List(3, "No of Entries", 6, 4, 2, kSystemVoltageEntryRows, "Too many entries.", nullptr),
};
constexpr DBH_FieldRow kBatteryTimeTestRows[] = {
    DBH_Value(3, 1, "Test enabled"),
    DBH_Date(4, "Date of first battery backup time test"),
    DBH_Ascii(7, 4, "Time of first battery backup time test"),
    DBH_Value(11, 2, "Perform test every (n) day"),
    DBH_Value(13, 2, "Expected backup time 0"),
    DBH_Value(15, 2, "Expected backup time 1"),
    DBH_Value(17, 2, "Expected backup time 2"),
    DBH_Value(19, 2, "Expected backup time 3"),
    DBH_Value(21, 2, "Expected backup time 4"),
    DBH_Value(23, 2, "Expected backup time 5"),
    DBH_Value(25, 2, "Stop test at voltage"),
};
constexpr DBH_FieldRow kPowerSupplyRows[] = {
    DBH_Signed(3, 3, "Nominal Voltage"),
    DBH_Value(6, 1, "System Overvoltage Alarm Cease Offset"),
    DBH_Signed(7, 3, "System Overvoltage Alarm Level"),
    DBH_Value(10, 1, "System Undervoltage Alarm Cease Offset"),
    DBH_Signed(11, 3, "System Undervoltage Alarm Level"),
};
constexpr DBH_FieldRow kPowerDistributionRows[] = {
    DBH_Signed(3, 3, "Main Load Undervoltage Disconnect"),
    DBH_Signed(6, 3, "Priority Load Undervoltage Disconnect"),
    DBH_Value(9, 1, "Undervoltage Disconnect Cease Offset"),
};
constexpr DBH_FieldRow kBatteryTypeRows[] = {
    DBH_Signed(0, 3, "Charging Voltage"),
    DBH_Signed(3, 3, "Temp Comp Voltage Slope"),
    DBH_Value(6, 2, "Nominal Temp"),
    DBH_Signed(8, 3, "Temp Comp Min Voltage"),
    DBH_Signed(11, 3, "Temp Comp Max Voltage"),
    DBH_Signed(14, 3, "Increased Charge Voltage"),
    DBH_Value(17, 1, "Boost Charge Time"),
    DBH_Signed(18, 3, "Boost Charge Trigger Voltage"),
    DBH_Value(21, 1, "Equalize Charge Time"),
    DBH_Value(22, 2, "Equalize Charge Cyclic Interval"),
    DBH_Signed(24, 3, "Intermittent Charge Connect Voltage"),
    DBH_Value(27, 1, "Intermittent Charge Connect Time"),
    DBH_Value(28, 2, "Intermittent Charge Disonnect Time"),
};
// The first "Number of Entries" is a plain value: the element always holds exactly one set.
constexpr DBH_FieldRow kBatteryParameters_26_0Rows[] = {
    DBH_Value(3, 1, "Number of Entries"),
    DBH_Value(4, 1, "Charging Mode"),
    DBH_Value(5, 2, "Charge Max Current"),
    DBH_Value(7, 1, "Battery Disconnect Temp"),
    DBH_Value(8, 1, "Battery Disconnect Temp Cease Offset"),
    DBH_Value(9, 1, "Battery Type"),
    DBH_List(10, "Number of Entries", 3, 11, 30, kBatteryTypeRows, "Too many Battery types defined.",
             "noOfEntries <= MAX_NO_BATTERY_DATA"),
};
constexpr DBH_FieldRow kBatteryParameters_33_0Rows[] = {
    DBH_Value(3, 1, "Shared Battery"),
};
constexpr DBH_FieldRow kTestStartMonthRows[] = {
    DBH_Value(0, 1, "Test Start Months"),
};
constexpr DBH_FieldRow kBatteryTestParametersRows[] = {
    DBH_Value(3, 2, "Minimum backup time"),
    DBH_Value(5, 1, "Minimum State of Health"),
    DBH_Value(6, 1, "Test Mode"),
    DBH_Value(7, 1, "Test Start Day"),
    DBH_List(8, "Number of Entries", 12, 9, 1, kTestStartMonthRows, "Too many month elements defined.",
             "numElements <= MAX_NO_OF_TEST_START_MONTHS_DATA"),
    DBH_Time(21, "Test Start Time"),
};
constexpr DBH_FieldRow kBatteryParameters_34_0Rows[] = {
    DBH_Value(3, 2, "Charge Max Current 2"),
};
constexpr DBH_FieldRow kPowerSystemSetupRows[] = {
    DBH_Value(3, 1, "Kolm Power System Setup Value"),
};
constexpr DBH_FieldRow kBatteryParameters_52_0Rows[] = {
    DBH_Value(3, 1, "Battery Disconnect High Temp"),
    DBH_Signed(4, 3, "Elevated Charge Voltage"),
    DBH_Signed(7, 3, "Float Charge Voltage"),
};

constexpr DBH_TableSpec kSystemVoltage{"System Voltage", 16, DBH_ALWAYS, kSystemVoltageRows};
constexpr DBH_TableSpec kBatteryTimeTest{"Kolm Battery Time Test", 27, DBH_ALWAYS, kBatteryTimeTestRows};
constexpr DBH_TableSpec kPowerSupply{"Kolm Power Supply 26:0", 14, DBH_ALWAYS, kPowerSupplyRows};
constexpr DBH_TableSpec kPowerDistribution{"Kolm Power Distribution 26:0", 10, DBH_ALWAYS,
                                           kPowerDistributionRows};
constexpr DBH_TableSpec kBatteryParameters_26_0{"Kolm Battery Parameters 26:0", 101, DBH_ALWAYS,
                                                kBatteryParameters_26_0Rows};
constexpr DBH_TableSpec kBatteryParameters_33_0{"Kolm BatteryParameters", 4, DBH_ALWAYS,
                                                kBatteryParameters_33_0Rows};
constexpr DBH_TableSpec kBatteryTestParameters{"Kolm Battery Test Parameters", 23, DBH_ALWAYS,
                                               kBatteryTestParametersRows};
constexpr DBH_TableSpec kBatteryParameters_34_0{"Kolm BatteryParameters 34:0", 5, DBH_ALWAYS,
                                                kBatteryParameters_34_0Rows};
constexpr DBH_TableSpec kPowerSystemSetup{"Kolm Power System Setup", 4, DBH_ALWAYS, kPowerSystemSetupRows};
constexpr DBH_TableSpec kBatteryParameters_52_0{"Kolm Battery Parameters 52:0", 10, DBH_ALWAYS,
                                                kBatteryParameters_52_0Rows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_SystemVoltage_Obj, kSystemVoltage)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_BatteryTimeTest_Obj, kBatteryTimeTest)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_PowerSupply_26_0_Obj, kPowerSupply)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_PowerDistribution_26_0_Obj, kPowerDistribution)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_26_0_Obj, kBatteryParameters_26_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_33_0_Obj, kBatteryParameters_33_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_BatteryTestParameters_Obj, kBatteryTestParameters)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_34_0_Obj, kBatteryParameters_34_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_PowerSystemSetup_Obj, kPowerSystemSetup)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_BatteryParameters_52_0_Obj, kBatteryParameters_52_0)
