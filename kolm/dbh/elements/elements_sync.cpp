#include "kolm/dbh/elements/elements_sync.h"

namespace
{

constexpr DBH_FieldRow kSyncSourceRows[] = {
    DBH_SyncSource::Sync_Source,
};
constexpr DBH_FieldRow kTF_CompensationRows[] = {
    DBH_TF_Compensation::TF_Compensation_value,
    DBH_TF_Compensation::Configuration_Source,
};
constexpr DBH_FieldRow kESB_DelayRows[] = {
    DBH_ESB_Delay::ESB_Delay_value,
};
constexpr DBH_FieldRow kGPS_DataRows[] = {
    DBH_GPS_Data::GPS_present,
    DBH_GPS_Data::GPS_RX_delay,
    DBH_GPS_Data::GPS_RX_DXU_delay,
};
constexpr DBH_FieldRow kTF_HoldoverModeRows[] = {
    DBH_TF_HoldoverMode::Kolm_TF_Holdover_Mode_Value,
};
constexpr DBH_FieldRow kESB_DelayEntryRows[] = {
    DBH_ESB_DelayEntry::Master_TG_Instance,
    DBH_ESB_DelayEntry::ESB_Delay,
};
constexpr DBH_FieldRow kESB_DelayListRows[] = {
    DBH_List(DBH_ESB_DelayList::Number_of_Entries, 15, 4, 4, kESB_DelayEntryRows,
             "Too many ESB Delays defined.", "noOfEntries <= MAX_NO_ESB_DELAYS"),
};
constexpr DBH_FieldRow kSyncNodePriorityRows[] = {
    DBH_SyncNodePriority::Kolm_Sync_Node_Priority,
};

constexpr DBH_ElementDef kSyncSource{"Kolm Sync. Source", 4, oms_kolm_struct_rev_3_0, kSyncSourceRows};
constexpr DBH_ElementDef kTF_Compensation{"Kolm TF Compensation 7:0", 7, DBH_ALWAYS, kTF_CompensationRows};
constexpr DBH_ElementDef kESB_Delay{"Kolm ESB Delay 7:0", 5, DBH_ALWAYS, kESB_DelayRows};
constexpr DBH_ElementDef kGPS_Data{"Kolm GPS Data", 8, DBH_ALWAYS, kGPS_DataRows};
constexpr DBH_ElementDef kTF_HoldoverMode{"Kolm TF Holdover Mode", 4, DBH_ALWAYS, kTF_HoldoverModeRows};
constexpr DBH_ElementDef kESB_DelayList{"Kolm ESB Delay List 19:0", 64, DBH_ALWAYS, kESB_DelayListRows};
constexpr DBH_ElementDef kSyncNodePriority{"Kolm Sync Node priority", 4, DBH_ALWAYS, kSyncNodePriorityRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_Sync_Source_Obj, kSyncSource)
DBH_DEFINE_ELEMENT(CDBH_Kolm_TF_Compensation_7_0_Obj, kTF_Compensation)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ESB_Delay_7_0_Obj, kESB_Delay)
DBH_DEFINE_ELEMENT(CDBH_Kolm_GPS_Data_Obj, kGPS_Data)
DBH_DEFINE_ELEMENT(CDBH_Kolm_TF_HoldoverMode_Obj, kTF_HoldoverMode)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ESB_DelayList_19_0_Obj, kESB_DelayList)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Sync_Node_Priority_Obj, kSyncNodePriority)
