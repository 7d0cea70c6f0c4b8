#include "kolm/dbh/elements/elements_ald.h"

namespace
{

constexpr DBH_FieldRow kPortRows[] = {
    DBH_Port::RIU_Present,
    DBH_Port::ATMA_Present,
};
constexpr DBH_FieldRow kRUS_EntryRows[] = {
    DBH_List(DBH_RUS_Entry::Number_of_Port_Entries, 2, 1, 2, kPortRows, "Too many port elements defined.",
             "numPortElements <= MAX_NO_OF_PORT_DATA"),
};
constexpr DBH_FieldRow kRUS_AntennaSystemDevicesRows[] = {
    DBH_List(DBH_RUS_AntennaSystemDevices::Number_of_RUS_Entries, 6, 4, 5, kRUS_EntryRows,
             "Too many RUS elements defined.", "numRUSElements <= MAX_NO_OF_RUS_DATA"),
};
constexpr DBH_FieldRow kTMA_VoltageEntryRows[] = {
    DBH_TMA_VoltageEntry::Function_Type,
    DBH_TMA_VoltageEntry::Instance_data,
    DBH_TMA_VoltageEntry::TMA_Voltage,
};
constexpr DBH_FieldRow kRUS_AntennaSystemVoltageRows[] = {
    DBH_List(DBH_RUS_AntennaSystemVoltage::Number_of_Entries, 6, 4, 3, kTMA_VoltageEntryRows,
             "Too many TMA Voltage entries!", "noOfEntries <= MAX_NO_ENTRIES_OF_TMAVOLTAGE"),
};
constexpr DBH_FieldRow kALD_SubUnitRows[] = {
    DBH_ALD_SubUnit::Instance_Data,
    DBH_ALD_SubUnit::Sub_Unit_Instance,
    DBH_ALD_SubUnit::Antenna_Data_Ref,
};
// The two ALD texts differ only in the case of "devices": the capital D is the sub-unit count's.
constexpr DBH_FieldRow kALD_DeviceRows[] = {
    DBH_ALD_Device::Unique_ID,
    DBH_ALD_Device::Device_Type,
    DBH_ALD_Device::ALD_Instance,
    DBH_ALD_Device::FuncType,
    DBH_ALD_Device::RE_Instance,
    DBH_ALD_Device::RE_Port,
    DBH_List(DBH_ALD_Device::No_of_Sub_Units, 4, 25, 3, kALD_SubUnitRows, "Too many ALD Devices!",
             "noOfSubUnits <= MAX_NO_OF_SUB_UNITS"),
};
constexpr DBH_FieldRow kALD_DependencyWayRows[] = {
    DBH_List(DBH_ALD_DependencyWay::No_of_ALD_devices, 50, 4, 37, kALD_DeviceRows, "Too many ALD devices!",
             "noOf_ALD_Devices <= MAX_NO_OF_ALD_DEVICES"),
};
constexpr DBH_FieldRow kALD_AntennaDataEntryRows[] = {
    DBH_ALD_AntennaDataEntry::Antenna_Data_Ref, DBH_ALD_AntennaDataEntry::Max_Total_Tilt,
    DBH_ALD_AntennaDataEntry::Min_Total_Tilt,   DBH_ALD_AntennaDataEntry::Mechanical_Tilt,
    DBH_ALD_AntennaDataEntry::FuncType,         DBH_ALD_AntennaDataEntry::Instance_Data,
};
constexpr DBH_FieldRow kALD_AntennaDataRows[] = {
    DBH_List(DBH_ALD_AntennaData::Number_of_Entries, 50, 4, 12, kALD_AntennaDataEntryRows,
             "Too many ALD Antenna Data entries!", "noOfEntries <= MAX_NO_ENTRIES_OF_ANTENNA_DATA"),
};
constexpr DBH_FieldRow kRUS_Entry_45_0Rows[] = {
    DBH_List(DBH_RUS_Entry_45_0::Number_of_Port_Entries, 8, 1, 2, kPortRows,
             "Too many port elements defined.", "numPortElements <= MAX_NO_OF_PORT_DATA_45_0"),
};
constexpr DBH_FieldRow kRUS_AntennaSystemDevices_45_0Rows[] = {
    DBH_List(DBH_RUS_AntennaSystemDevices_45_0::Number_of_RUS_Entries, 6, 4, 17, kRUS_Entry_45_0Rows,
             "Too many RUS elements defined.", "numRUSElements <= MAX_NO_OF_RUS_DATA"),
};

constexpr DBH_ElementDef kRUS_AntennaSystemDevices{"Kolm RUS Antenna System Devices", 34, DBH_ALWAYS,
                                                   kRUS_AntennaSystemDevicesRows};
constexpr DBH_ElementDef kRUS_AntennaSystemVoltage{"Kolm RUS Antenna System Voltage Infomation", 22,
                                                   DBH_ALWAYS, kRUS_AntennaSystemVoltageRows};
constexpr DBH_ElementDef kALD_DependencyWay{"Kolm ALD Dependency Way", 1854, DBH_ALWAYS,
                                            kALD_DependencyWayRows};
constexpr DBH_ElementDef kALD_AntennaData{"Kolm ALD AntennaData", 604, DBH_ALWAYS, kALD_AntennaDataRows};
constexpr DBH_ElementDef kRUS_AntennaSystemDevices_45_0{"Kolm RUS Antenna System Devices 45:0", 106,
                                                        DBH_ALWAYS, kRUS_AntennaSystemDevices_45_0Rows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_Obj, kRUS_AntennaSystemDevices)
DBH_DEFINE_ELEMENT(CDBH_Kolm_RUS_AntennaSystemVoltage_obj, kRUS_AntennaSystemVoltage)
DBH_DEFINE_ELEMENT(CKolm_ALD_DependencyWayObj, kALD_DependencyWay)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ALD_AntennaDataObj, kALD_AntennaData)
DBH_DEFINE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj, kRUS_AntennaSystemDevices_45_0)
