// RUS antenna devices, TMA voltages and antenna line devices (ALD) of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RUS_AntennaSystemVoltage_obj);
DBH_DECLARE_TABLE_ELEMENT(CKolm_ALD_DependencyWayObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ALD_AntennaDataObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj);

// The fields of the records, by table: the rows the tables of elements_ald.cpp list.
namespace DBH_Port
{
inline constexpr DBH_FieldRow RIU_Present = DBH_Value(0, 1, "RIU Present");
inline constexpr DBH_FieldRow ATMA_Present = DBH_Value(1, 1, "ATMA Present");
} // namespace DBH_Port

namespace DBH_RUS_Entry
{
inline constexpr DBH_FieldRow Number_of_Port_Entries = DBH_Value(0, 1, "Number of Port Entries");
} // namespace DBH_RUS_Entry

namespace DBH_RUS_AntennaSystemDevices
{
inline constexpr DBH_FieldRow Number_of_RUS_Entries = DBH_Value(3, 1, "Number of RUS Entries");
} // namespace DBH_RUS_AntennaSystemDevices

namespace DBH_TMA_VoltageEntry
{
inline constexpr DBH_FieldRow Function_Type = DBH_Value(0, 1, "Function Type");
inline constexpr DBH_FieldRow Instance_data = DBH_Value(1, 1, "Instance data");
inline constexpr DBH_FieldRow TMA_Voltage = DBH_Value(2, 1, "TMA Voltage");
} // namespace DBH_TMA_VoltageEntry

namespace DBH_RUS_AntennaSystemVoltage
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_RUS_AntennaSystemVoltage

namespace DBH_ALD_SubUnit
{
inline constexpr DBH_FieldRow Instance_Data = DBH_Value(0, 1, "Instance Data");
inline constexpr DBH_FieldRow Sub_Unit_Instance = DBH_Value(1, 1, "Sub Unit Instance");
inline constexpr DBH_FieldRow Antenna_Data_Ref = DBH_Value(2, 1, "Antenna Data Ref");
} // namespace DBH_ALD_SubUnit

namespace DBH_ALD_Device
{
inline constexpr DBH_FieldRow Unique_ID = DBH_Ascii(0, 19, "Unique ID");
inline constexpr DBH_FieldRow Device_Type = DBH_Value(19, 1, "Device Type");
inline constexpr DBH_FieldRow ALD_Instance = DBH_Value(20, 1, "ALD Instance");
inline constexpr DBH_FieldRow FuncType = DBH_Value(21, 1, "FuncType");
inline constexpr DBH_FieldRow RE_Instance = DBH_Value(22, 1, "RE Instance");
inline constexpr DBH_FieldRow RE_Port = DBH_Value(23, 1, "RE Port");
inline constexpr DBH_FieldRow No_of_Sub_Units = DBH_Value(24, 1, "No of Sub Units");
} // namespace DBH_ALD_Device

namespace DBH_ALD_DependencyWay
{
inline constexpr DBH_FieldRow No_of_ALD_devices = DBH_Value(3, 1, "No of ALD devices");
} // namespace DBH_ALD_DependencyWay

namespace DBH_ALD_AntennaDataEntry
{
inline constexpr DBH_FieldRow Antenna_Data_Ref = DBH_Value(0, 1, "Antenna Data Ref");
inline constexpr DBH_FieldRow Max_Total_Tilt = DBH_Signed(1, 3, "Max Total Tilt");
inline constexpr DBH_FieldRow Min_Total_Tilt = DBH_Signed(4, 3, "Min Total Tilt");
inline constexpr DBH_FieldRow Mechanical_Tilt = DBH_Signed(7, 3, "Mechanical Tilt");
inline constexpr DBH_FieldRow FuncType = DBH_Value(10, 1, "FuncType");
inline constexpr DBH_FieldRow Instance_Data = DBH_Value(11, 1, "Instance Data");
} // namespace DBH_ALD_AntennaDataEntry

namespace DBH_ALD_AntennaData
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ALD_AntennaData

namespace DBH_RUS_Entry_45_0
{
inline constexpr DBH_FieldRow Number_of_Port_Entries = DBH_Value(0, 1, "Number of Port Entries");
} // namespace DBH_RUS_Entry_45_0

namespace DBH_RUS_AntennaSystemDevices_45_0
{
inline constexpr DBH_FieldRow Number_of_RUS_Entries = DBH_Value(3, 1, "Number of RUS Entries");
} // namespace DBH_RUS_AntennaSystemDevices_45_0
