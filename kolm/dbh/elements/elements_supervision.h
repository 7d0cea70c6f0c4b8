// Alarm ports, inlet counts, alarm suppression and supervision elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ExternalInletsObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ExtRFCableSupervisionObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AntennaSupervision_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AlarmPortConfiguration_26_0_obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AlarmSuppressed_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_AlarmPortConfiguration_35_0_obj);

// The fields of the records, by table: the rows the tables of elements_supervision.cpp list.
namespace DBH_InletCount
{
inline constexpr DBH_FieldRow Nr_Of_Inlets = DBH_Value(0, 1, "Nr Of Inlets");
} // namespace DBH_InletCount

namespace DBH_ExternalInlets
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ExternalInlets

namespace DBH_ExtRFCableSupervision
{
inline constexpr DBH_FieldRow Flag = DBH_Value(3, 1, "Flag");
} // namespace DBH_ExtRFCableSupervision

namespace DBH_AntennaSupervisionEntry
{
inline constexpr DBH_FieldRow RX_PathImbalance1 = DBH_Value(0, 1, "RX_PathImbalance1");
inline constexpr DBH_FieldRow RX_PathImbalance2 = DBH_Value(1, 1, "RX_PathImbalance2");
inline constexpr DBH_FieldRow SuperVisionWindowsSize = DBH_Value(2, 2, "SuperVisionWindowsSize");
inline constexpr DBH_FieldRow MinimumNumberOfMeasurements = DBH_Value(4, 2, "MinimumNumberOfMeasurements");
} // namespace DBH_AntennaSupervisionEntry

namespace DBH_AntennaSupervisionSector
{
inline constexpr DBH_FieldRow No_of_entries = DBH_Value(0, 1, "No of entries");
} // namespace DBH_AntennaSupervisionSector

namespace DBH_AntennaSupervision
{
inline constexpr DBH_FieldRow Kolm_No_of_Sectors = DBH_Value(3, 1, "Kolm No of Sectors");
} // namespace DBH_AntennaSupervision

namespace DBH_AlarmPortEntry
{
inline constexpr DBH_FieldRow Func_type_data = DBH_Value(0, 1, "Func type data");
inline constexpr DBH_FieldRow Instance_data = DBH_Value(1, 1, "Instance data");
inline constexpr DBH_FieldRow Port_instance = DBH_Value(2, 1, "Port instance");
inline constexpr DBH_FieldRow Port_Id = DBH_Value(3, 1, "Port Id");
} // namespace DBH_AlarmPortEntry

namespace DBH_AlarmPortConfiguration_26_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_AlarmPortConfiguration_26_0

namespace DBH_AlarmSuppressed
{
inline constexpr DBH_FieldRow Alarm_Suppressed = DBH_Value(3, 1, "Alarm Suppressed");
} // namespace DBH_AlarmSuppressed

namespace DBH_AlarmPortConfiguration_35_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_AlarmPortConfiguration_35_0
