// Synchronisation and timing elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Sync_Source_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_TF_Compensation_7_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ESB_Delay_7_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_GPS_Data_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_TF_HoldoverMode_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ESB_DelayList_19_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Sync_Node_Priority_Obj);

// The fields of the records, by table: the rows the tables of elements_sync.cpp list.
namespace DBH_SyncSource
{
inline constexpr DBH_FieldRow Sync_Source = DBH_Value(3, 1, "Sync. Source");
} // namespace DBH_SyncSource

namespace DBH_TF_Compensation
{
inline constexpr DBH_FieldRow TF_Compensation_value = DBH_Signed(3, 3, "TF Compensation value");
inline constexpr DBH_FieldRow Configuration_Source = DBH_Value(6, 1, "Configuration Source");
} // namespace DBH_TF_Compensation

namespace DBH_ESB_Delay
{
inline constexpr DBH_FieldRow ESB_Delay_value = DBH_Value(3, 2, "ESB Delay value");
} // namespace DBH_ESB_Delay

namespace DBH_GPS_Data
{
inline constexpr DBH_FieldRow GPS_present = DBH_Value(3, 1, "GPS present");
inline constexpr DBH_FieldRow GPS_RX_delay = DBH_Value(4, 2, "GPS RX delay");
inline constexpr DBH_FieldRow GPS_RX_DXU_delay = DBH_Value(6, 2, "GPS RX DXU delay");
} // namespace DBH_GPS_Data

namespace DBH_TF_HoldoverMode
{
inline constexpr DBH_FieldRow Kolm_TF_Holdover_Mode_Value = DBH_Value(3, 1, "Kolm TF Holdover Mode Value");
} // namespace DBH_TF_HoldoverMode

namespace DBH_ESB_DelayEntry
{
inline constexpr DBH_FieldRow Master_TG_Instance = DBH_Value(0, 2, "Master TG Instance");
inline constexpr DBH_FieldRow ESB_Delay = DBH_Value(2, 2, "ESB Delay");
} // namespace DBH_ESB_DelayEntry

namespace DBH_ESB_DelayList
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ESB_DelayList

namespace DBH_SyncNodePriority
{
inline constexpr DBH_FieldRow Kolm_Sync_Node_Priority = DBH_Value(3, 1, "Kolm Sync Node Priority");
} // namespace DBH_SyncNodePriority
