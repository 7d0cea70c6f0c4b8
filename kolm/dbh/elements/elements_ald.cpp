#include "kolm/dbh/elements/elements_ald.h"

namespace
{

constexpr DBH_FieldRow kPortRows[] = {
    DBH_Value(0, 1, "RIU Present"),
    DBH_Value(1, 1, "ATMA Present"),
};
constexpr DBH_FieldRow kRUS_EntryRows[] = {
    DBH_List(0, "Number of Port Entries", 2, 1, 2, kPortRows, "Too many port elements defined.",
             "numPortElements <= MAX_NO_OF_PORT_DATA"),
};
constexpr DBH_FieldRow kRUS_AntennaSystemDevicesRows[] = {
    DBH_List(3, "Number of RUS Entries", 6, 4, 5, kRUS_EntryRows, "Too many RUS elements defined.",
             "numRUSElements <= MAX_NO_OF_RUS_DATA"),
};
constexpr DBH_FieldRow kTMA_VoltageEntryRows[] = {
    DBH_Value(0, 1, "Function Type"),
    DBH_Value(1, 1, "Instance data"),
    DBH_Value(2, 1, "TMA Voltage"),
};
constexpr DBH_FieldRow kRUS_AntennaSystemVoltageRows[] = {
    DBH_List(3, "Number of Entries", 6, 4, 3, kTMA_VoltageEntryRows, "Too many TMA Voltage entries!",
             "noOfEntries <= MAX_NO_ENTRIES_OF_TMAVOLTAGE"),
};
constexpr DBH_FieldRow kALD_SubUnitRows[] = {
    DBH_Value(0, 1, "Instance Data"),
    DBH_Value(1, 1, "Sub Unit Instance"),
    DBH_Value(2, 1, "Antenna Data Ref"),
};
// The two ALD texts differ only in the case of "devices": the capital D is the sub-unit count's.
constexpr DBH_FieldRow kALD_DeviceRows[] = {
    DBH_Ascii(0, 19, "Unique ID"),
    DBH_Value(19, 1, "Device Type"),
    DBH_Value(20, 1, "ALD Instance"),
    DBH_Value(21, 1, "FuncType"),
    DBH_Value(22, 1, "RE Instance"),
    DBH_Value(23, 1, "RE Port"),
    DBH_List(24, "No of Sub Units", 4, 25, 3, kALD_SubUnitRows, "Too many ALD Devices!",
             "noOfSubUnits <= MAX_NO_OF_SUB_UNITS"),
};
constexpr DBH_FieldRow kALD_DependencyWayRows[] = {
    DBH_List(3, "No of ALD devices", 50, 4, 37, kALD_DeviceRows, "Too many ALD devices!",
             "noOf_ALD_Devices <= MAX_NO_OF_ALD_DEVICES"),
};
constexpr DBH_FieldRow kALD_AntennaDataEntryRows[] = {
    DBH_Value(0, 1, "Antenna Data Ref"), DBH_Signed(1, 3, "Max Total Tilt"),
    DBH_Signed(4, 3, "Min Total Tilt"),  DBH_Signed(7, 3, "Mechanical Tilt"),
    DBH_Value(10, 1, "FuncType"),        DBH_Value(11, 1, "Instance Data"),
};
constexpr DBH_FieldRow kALD_AntennaDataRows[] = {
    DBH_List(3, "Number of Entries", 50, 4, 12, kALD_AntennaDataEntryRows,
             "Too many ALD Antenna Data entries!", "noOfEntries <= MAX_NO_ENTRIES_OF_ANTENNA_DATA"),
};
constexpr DBH_FieldRow kRUS_Entry_45_0Rows[] = {
    DBH_List(0, "Number of Port Entries", 8, 1, 2, kPortRows, "Too many port elements defined.",
             "numPortElements <= MAX_NO_OF_PORT_DATA_45_0"),
};
constexpr DBH_FieldRow kRUS_AntennaSystemDevices_45_0Rows[] = {
    DBH_List(3, "Number of RUS Entries", 6, 4, 17, kRUS_Entry_45_0Rows, "Too many RUS elements defined.",
             "numRUSElements <= MAX_NO_OF_RUS_DATA"),
};

constexpr DBH_TableSpec kRUS_AntennaSystemDevices{"Kolm RUS Antenna System Devices", 34, DBH_ALWAYS,
                                                  kRUS_AntennaSystemDevicesRows};
constexpr DBH_TableSpec kRUS_AntennaSystemVoltage{"Kolm RUS Antenna System Voltage Infomation", 22,
                                                  DBH_ALWAYS, kRUS_AntennaSystemVoltageRows};
constexpr DBH_TableSpec kALD_DependencyWay{"Kolm ALD Dependency Way", 1854, DBH_ALWAYS,
                                           kALD_DependencyWayRows};
constexpr DBH_TableSpec kALD_AntennaData{"Kolm ALD AntennaData", 604, DBH_ALWAYS, kALD_AntennaDataRows};
constexpr DBH_TableSpec kRUS_AntennaSystemDevices_45_0{"Kolm RUS Antenna System Devices 45:0", 106,
                                                       DBH_ALWAYS, kRUS_AntennaSystemDevices_45_0Rows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_Obj, kRUS_AntennaSystemDevices)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RUS_AntennaSystemVoltage_obj, kRUS_AntennaSystemVoltage)
DBH_DEFINE_TABLE_ELEMENT(CKolm_ALD_DependencyWayObj, kALD_DependencyWay)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_ALD_AntennaDataObj, kALD_AntennaData)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj, kRUS_AntennaSystemDevices_45_0)
