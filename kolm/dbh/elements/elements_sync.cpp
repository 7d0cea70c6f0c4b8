#include "kolm/dbh/elements/elements_sync.h"

namespace
{

constexpr DBH_FieldRow kSyncSourceRows[] = {
    DBH_Value(3, 1, "Sync. Source"),
};
constexpr DBH_FieldRow kTF_CompensationRows[] = {
    DBH_Signed(3, 3, "TF Compensation value"),
    DBH_Value(6, 1, "Configuration Source"),
};
constexpr DBH_FieldRow kESB_DelayRows[] = {
    DBH_Value(3, 2, "ESB Delay value"),
};
constexpr DBH_FieldRow kGPS_DataRows[] = {
    DBH_Value(3, 1, "GPS present"),
    DBH_Value(4, 2, "GPS RX delay"),
    DBH_Value(6, 2, "GPS RX DXU delay"),
};
constexpr DBH_FieldRow kTF_HoldoverModeRows[] = {
    DBH_Value(3, 1, "Kolm TF Holdover Mode Value"),
};
constexpr DBH_FieldRow kESB_DelayEntryRows[] = {
    DBH_Value(0, 2, "Master TG Instance"),
    DBH_Value(2, 2, "ESB Delay"),
};
constexpr DBH_FieldRow kESB_DelayListRows[] = {
    DBH_List(3, "Number of Entries", 15, 4, 4, kESB_DelayEntryRows, "Too many ESB Delays defined.",
             "noOfEntries <= MAX_NO_ESB_DELAYS"),
};
constexpr DBH_FieldRow kSyncNodePriorityRows[] = {
    DBH_Value(3, 1, "Kolm Sync Node Priority"),
};

constexpr DBH_TableSpec kSyncSource{"Kolm Sync. Source", 4, oms_kolm_struct_rev_3_0, kSyncSourceRows};
constexpr DBH_TableSpec kTF_Compensation{"Kolm TF Compensation 7:0", 7, DBH_ALWAYS, kTF_CompensationRows};
constexpr DBH_TableSpec kESB_Delay{"Kolm ESB Delay 7:0", 5, DBH_ALWAYS, kESB_DelayRows};
constexpr DBH_TableSpec kGPS_Data{"Kolm GPS Data", 8, DBH_ALWAYS, kGPS_DataRows};
constexpr DBH_TableSpec kTF_HoldoverMode{"Kolm TF Holdover Mode", 4, DBH_ALWAYS, kTF_HoldoverModeRows};
constexpr DBH_TableSpec kESB_DelayList{"Kolm ESB Delay List 19:0", 64, DBH_ALWAYS, kESB_DelayListRows};
constexpr DBH_TableSpec kSyncNodePriority{"Kolm Sync Node priority", 4, DBH_ALWAYS, kSyncNodePriorityRows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Sync_Source_Obj, kSyncSource)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_TF_Compensation_7_0_Obj, kTF_Compensation)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_ESB_Delay_7_0_Obj, kESB_Delay)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_GPS_Data_Obj, kGPS_Data)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_TF_HoldoverMode_Obj, kTF_HoldoverMode)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_ESB_DelayList_19_0_Obj, kESB_DelayList)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Sync_Node_Priority_Obj, kSyncNodePriority)
