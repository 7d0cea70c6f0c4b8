/*
 * Holds the station-level element classes as one constant table and lends it out as a read-only
 * span. Each row ties a class name in text to a function that creates an element of that class
 * and, where the class is described by a field table, to that table. Code walking the span can
 * thus go from a name to a new element or to its fields without naming a class itself. The rows
 * are fixed at build time and nothing here changes them afterwards. Their order carries meaning,
 * since it follows the station-level block.
 */
#include "kolm/dbh/elements_common.h"

#include "kolm/dbh/elements_alarm.h"
#include "kolm/dbh/elements_ald.h"
#include "kolm/dbh/elements_antenna.h"
#include "kolm/dbh/elements_cabinet.h"
#include "kolm/dbh/elements_climate.h"
#include "kolm/dbh/elements_identity.h"
#include "kolm/dbh/elements_install.h"
#include "kolm/dbh/elements_nodes.h"
#include "kolm/dbh/elements_power.h"
#include "kolm/dbh/elements_relations.h"
#include "kolm/dbh/elements_supervision.h"
#include "kolm/dbh/elements_sync.h"
#include "kolm/dbh/elements_transmission.h"
#include "kolm/dbh/elements_units.h"

namespace
{

// In the order of the station-level block; the classes with code of their own have no table here.
const DBH_StationElementInfo kStationElements[] = {
    {"CDBH_Kolm_Transm_Interf_Conf_Obj", DBH_CreateElement<CDBH_Kolm_Transm_Interf_Conf_Obj>, nullptr},
    {"CDBH_Kolm_DB_Id_Obj", DBH_CreateElement<CDBH_Kolm_DB_Id_Obj>, &CDBH_Kolm_DB_Id_Obj::Spec()},
    {"CDBH_Kolm_Config_Id_Obj", DBH_CreateElement<CDBH_Kolm_Config_Id_Obj>, nullptr},
    {"CDBH_Kolm_DB_Update_Obj", DBH_CreateElement<CDBH_Kolm_DB_Update_Obj>, &CDBH_Kolm_DB_Update_Obj::Spec()},
    {"CDBH_Kolm_System_Type_Obj", DBH_CreateElement<CDBH_Kolm_System_Type_Obj>, &CDBH_Kolm_System_Type_Obj::Spec()},
    {"CDBH_Kolm_External_Alarms_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_Obj>, nullptr},
    {"CDBH_Kolm_Antenna_System_Config_Obj", DBH_CreateElement<CDBH_Kolm_Antenna_System_Config_Obj>, &CDBH_Kolm_Antenna_System_Config_Obj::Spec()},
    {"CDBH_Kolm_Installation_State_Obj", DBH_CreateElement<CDBH_Kolm_Installation_State_Obj>, &CDBH_Kolm_Installation_State_Obj::Spec()},
    {"CDBH_Kolm_Remote_Connection_Obj", DBH_CreateElement<CDBH_Kolm_Remote_Connection_Obj>, &CDBH_Kolm_Remote_Connection_Obj::Spec()},
    {"CDBH_Kolm_RU_Expected_Obj", DBH_CreateElement<CDBH_Kolm_RU_Expected_Obj>, &CDBH_Kolm_RU_Expected_Obj::Spec()},
    {"CDBH_Kolm_Sync_Source_Obj", DBH_CreateElement<CDBH_Kolm_Sync_Source_Obj>, &CDBH_Kolm_Sync_Source_Obj::Spec()},
    {"CDBH_Kolm_Test_Obj", DBH_CreateElement<CDBH_Kolm_Test_Obj>, nullptr},
    {"CDBH_Kolm_Config_Id_3_0_Obj", DBH_CreateElement<CDBH_Kolm_Config_Id_3_0_Obj>, &CDBH_Kolm_Config_Id_3_0_Obj::Spec()},
    {"CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj", DBH_CreateElement<CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj>, &CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj::Spec()},
    {"CDBH_Kolm_Load_file_ID_3_0_Obj", DBH_CreateElement<CDBH_Kolm_Load_file_ID_3_0_Obj>, &CDBH_Kolm_Load_file_ID_3_0_Obj::Spec()},
    {"CDBH_Kolm_ARAE_Supervision_4_0_Obj", DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_4_0_Obj>, nullptr},
    {"CDBH_Kolm_TNOM_Information_4_0_Obj", DBH_CreateElement<CDBH_Kolm_TNOM_Information_4_0_Obj>, &CDBH_Kolm_TNOM_Information_4_0_Obj::Spec()},
    {"CDBH_Kolm_External_Alarms_5_0_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_5_0_Obj>, nullptr},
    {"CDBH_Kolm_ARAE_Supervision_5_0_Obj", DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_5_0_Obj>, nullptr},
    {"CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj", DBH_CreateElement<CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj>, &CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj::Spec()},
    {"CDBH_Kolm_Running_Mode_7_0_Obj", DBH_CreateElement<CDBH_Kolm_Running_Mode_7_0_Obj>, &CDBH_Kolm_Running_Mode_7_0_Obj::Spec()},
    {"CDBH_Kolm_TF_Compensation_7_0_Obj", DBH_CreateElement<CDBH_Kolm_TF_Compensation_7_0_Obj>, &CDBH_Kolm_TF_Compensation_7_0_Obj::Spec()},
    {"CDBH_Kolm_ESB_Delay_7_0_Obj", DBH_CreateElement<CDBH_Kolm_ESB_Delay_7_0_Obj>, &CDBH_Kolm_ESB_Delay_7_0_Obj::Spec()},
    {"CDBH_Kolm_ClimateControl_9_0_Obj", DBH_CreateElement<CDBH_Kolm_ClimateControl_9_0_Obj>, nullptr},
    {"CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj", DBH_CreateElement<CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj>, &CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj::Spec()},
    {"CDBH_Kolm_SystemVoltage_Obj", DBH_CreateElement<CDBH_Kolm_SystemVoltage_Obj>, &CDBH_Kolm_SystemVoltage_Obj::Spec()},
    {"CDBH_Kolm_AntennaHoppingAdmState_Obj", DBH_CreateElement<CDBH_Kolm_AntennaHoppingAdmState_Obj>, &CDBH_Kolm_AntennaHoppingAdmState_Obj::Spec()},
    {"CDBH_Kolm_BatteryTimeTest_Obj", DBH_CreateElement<CDBH_Kolm_BatteryTimeTest_Obj>, &CDBH_Kolm_BatteryTimeTest_Obj::Spec()},
    {"CDBH_Kolm_Running_Mode_12_0_Obj", DBH_CreateElement<CDBH_Kolm_Running_Mode_12_0_Obj>, &CDBH_Kolm_Running_Mode_12_0_Obj::Spec()},
    {"CDBH_Kolm_GPS_Data_Obj", DBH_CreateElement<CDBH_Kolm_GPS_Data_Obj>, &CDBH_Kolm_GPS_Data_Obj::Spec()},
    {"CDBH_Kolm_TF_HoldoverMode_Obj", DBH_CreateElement<CDBH_Kolm_TF_HoldoverMode_Obj>, &CDBH_Kolm_TF_HoldoverMode_Obj::Spec()},
    {"CDBH_Kolm_Config_Id_15_0_Obj", DBH_CreateElement<CDBH_Kolm_Config_Id_15_0_Obj>, &CDBH_Kolm_Config_Id_15_0_Obj::Spec()},
    {"CDBH_Kolm_Identity_Obj", DBH_CreateElement<CDBH_Kolm_Identity_Obj>, &CDBH_Kolm_Identity_Obj::Spec()},
    {"CDBH_Kolm_AntennaSystemType_17_0_Obj", DBH_CreateElement<CDBH_Kolm_AntennaSystemType_17_0_Obj>, &CDBH_Kolm_AntennaSystemType_17_0_Obj::Spec()},
    {"CDBH_Kolm_4WRD_Obj", DBH_CreateElement<CDBH_Kolm_4WRD_Obj>, &CDBH_Kolm_4WRD_Obj::Spec()},
    {"CDBH_Kolm_ESB_DelayList_19_0_Obj", DBH_CreateElement<CDBH_Kolm_ESB_DelayList_19_0_Obj>, &CDBH_Kolm_ESB_DelayList_19_0_Obj::Spec()},
    {"CDBH_Kolm_EnvironmentObj", DBH_CreateElement<CDBH_Kolm_EnvironmentObj>, &CDBH_Kolm_EnvironmentObj::Spec()},
    {"CDBH_Kolm_ExternalInletsObj", DBH_CreateElement<CDBH_Kolm_ExternalInletsObj>, &CDBH_Kolm_ExternalInletsObj::Spec()},
    {"CDBH_Kolm_NewCabHandlingObj", DBH_CreateElement<CDBH_Kolm_NewCabHandlingObj>, &CDBH_Kolm_NewCabHandlingObj::Spec()},
    {"CDBH_Kolm_ExtRFCableSupervisionObj", DBH_CreateElement<CDBH_Kolm_ExtRFCableSupervisionObj>, &CDBH_Kolm_ExtRFCableSupervisionObj::Spec()},
    {"CDBH_Kolm_Qorv_Obj", DBH_CreateElement<CDBH_Kolm_Qorv_Obj>, &CDBH_Kolm_Qorv_Obj::Spec()},
    {"CDBH_Kolm_AntennaSupervision_Obj", DBH_CreateElement<CDBH_Kolm_AntennaSupervision_Obj>, &CDBH_Kolm_AntennaSupervision_Obj::Spec()},
    {"CDBH_Kolm_RX_AntennaWayMappings_Obj", DBH_CreateElement<CDBH_Kolm_RX_AntennaWayMappings_Obj>, &CDBH_Kolm_RX_AntennaWayMappings_Obj::Spec()},
    {"CDBH_Kolm_CabinetParameters_26_0_Obj", DBH_CreateElement<CDBH_Kolm_CabinetParameters_26_0_Obj>, &CDBH_Kolm_CabinetParameters_26_0_Obj::Spec()},
    {"CDBH_Kolm_CabinetParametersProfiles_26_0_Obj", DBH_CreateElement<CDBH_Kolm_CabinetParametersProfiles_26_0_Obj>, nullptr},
    {"CDBH_Kolm_PowerSupply_26_0_Obj", DBH_CreateElement<CDBH_Kolm_PowerSupply_26_0_Obj>, &CDBH_Kolm_PowerSupply_26_0_Obj::Spec()},
    {"CDBH_Kolm_PowerDistribution_26_0_Obj", DBH_CreateElement<CDBH_Kolm_PowerDistribution_26_0_Obj>, &CDBH_Kolm_PowerDistribution_26_0_Obj::Spec()},
    {"CDBH_Kolm_BatteryParameters_26_0_Obj", DBH_CreateElement<CDBH_Kolm_BatteryParameters_26_0_Obj>, &CDBH_Kolm_BatteryParameters_26_0_Obj::Spec()},
    {"CDBH_Kolm_AlarmPortConfiguration_26_0_obj", DBH_CreateElement<CDBH_Kolm_AlarmPortConfiguration_26_0_obj>, &CDBH_Kolm_AlarmPortConfiguration_26_0_obj::Spec()},
    {"CDBH_Kolm_ARAE_Supervision_26_0_Obj", DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_26_0_Obj>, nullptr},
    {"CDBH_Kolm_External_Alarms_26_0_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_26_0_Obj>, nullptr},
    {"CDBH_Kolm_NodeControl_26_0_Obj", DBH_CreateElement<CDBH_Kolm_NodeControl_26_0_Obj>, &CDBH_Kolm_NodeControl_26_0_Obj::Spec()},
    {"CDBH_Kolm_ShelfInfo_Obj", DBH_CreateElement<CDBH_Kolm_ShelfInfo_Obj>, &CDBH_Kolm_ShelfInfo_Obj::Spec()},
    {"CDBH_Kolm_Config_Id_28_0_Obj", DBH_CreateElement<CDBH_Kolm_Config_Id_28_0_Obj>, &CDBH_Kolm_Config_Id_28_0_Obj::Spec()},
    {"CDBH_Kolm_MCTR_Configuration_Obj", DBH_CreateElement<CDBH_Kolm_MCTR_Configuration_Obj>, nullptr},
    {"CDBH_Kolm_RU_Expected_28_0_Obj", DBH_CreateElement<CDBH_Kolm_RU_Expected_28_0_Obj>, &CDBH_Kolm_RU_Expected_28_0_Obj::Spec()},
    {"CDBH_Kolm_NodeControl_28_0_Obj", DBH_CreateElement<CDBH_Kolm_NodeControl_28_0_Obj>, &CDBH_Kolm_NodeControl_28_0_Obj::Spec()},
    {"CDBH_Kolm_ARAE_Supervision_30_0_Obj", DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_30_0_Obj>, nullptr},
    {"CDBH_Kolm_External_Alarms_30_0_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_30_0_Obj>, nullptr},
    {"CDBH_Kolm_ClimateControlMode_Obj", DBH_CreateElement<CDBH_Kolm_ClimateControlMode_Obj>, &CDBH_Kolm_ClimateControlMode_Obj::Spec()},
    {"CDBH_Kolm_CabinetParametersProfiles2_Obj", DBH_CreateElement<CDBH_Kolm_CabinetParametersProfiles2_Obj>, nullptr},
    {"CDHB_Kolm_Node_Information_30_0_Obj", DBH_CreateElement<CDHB_Kolm_Node_Information_30_0_Obj>, &CDHB_Kolm_Node_Information_30_0_Obj::Spec()},
    {"CDHB_Kolm_ExternalNode_Information_30_0_Obj", DBH_CreateElement<CDHB_Kolm_ExternalNode_Information_30_0_Obj>, &CDHB_Kolm_ExternalNode_Information_30_0_Obj::Spec()},
    {"CDBH_Kolm_MCTR_Capabilities_Obj", DBH_CreateElement<CDBH_Kolm_MCTR_Capabilities_Obj>, &CDBH_Kolm_MCTR_Capabilities_Obj::Spec()},
    {"CDBH_Kolm_RUS_Antenna_System_Devices_Obj", DBH_CreateElement<CDBH_Kolm_RUS_Antenna_System_Devices_Obj>, &CDBH_Kolm_RUS_Antenna_System_Devices_Obj::Spec()},
    {"CDBH_Kolm_MCTR_Configuration_31_0_Obj", DBH_CreateElement<CDBH_Kolm_MCTR_Configuration_31_0_Obj>, &CDBH_Kolm_MCTR_Configuration_31_0_Obj::Spec()},
    {"CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj", DBH_CreateElement<CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj>, &CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj::Spec()},
    {"CDBH_Kolm_AlarmSuppressed_Obj", DBH_CreateElement<CDBH_Kolm_AlarmSuppressed_Obj>, &CDBH_Kolm_AlarmSuppressed_Obj::Spec()},
    {"CDBH_Kolm_SSHWU_HubPosition_Obj", DBH_CreateElement<CDBH_Kolm_SSHWU_HubPosition_Obj>, &CDBH_Kolm_SSHWU_HubPosition_Obj::Spec()},
    {"CDBH_Kolm_BatteryParameters_33_0_Obj", DBH_CreateElement<CDBH_Kolm_BatteryParameters_33_0_Obj>, &CDBH_Kolm_BatteryParameters_33_0_Obj::Spec()},
    {"CDBH_Kolm_BatteryTestParameters_Obj", DBH_CreateElement<CDBH_Kolm_BatteryTestParameters_Obj>, &CDBH_Kolm_BatteryTestParameters_Obj::Spec()},
    {"CDBH_Kolm_BatteryParameters_34_0_Obj", DBH_CreateElement<CDBH_Kolm_BatteryParameters_34_0_Obj>, &CDBH_Kolm_BatteryParameters_34_0_Obj::Spec()},
    {"CDBH_Kolm_REG_Configuration_Obj", DBH_CreateElement<CDBH_Kolm_REG_Configuration_Obj>, &CDBH_Kolm_REG_Configuration_Obj::Spec()},
    {"CDBH_Kolm_AlarmPortConfiguration_35_0_obj", DBH_CreateElement<CDBH_Kolm_AlarmPortConfiguration_35_0_obj>, &CDBH_Kolm_AlarmPortConfiguration_35_0_obj::Spec()},
    {"CDBH_Kolm_External_Alarms_RE1_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_RE1_Obj>, nullptr},
    {"CDBH_Kolm_External_Alarms_RE2_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_RE2_Obj>, nullptr},
    {"CDBH_Kolm_External_Alarms_RE3_Obj", DBH_CreateElement<CDBH_Kolm_External_Alarms_RE3_Obj>, nullptr},
    {"CDBH_Kolm_RUS_AntennaSystemVoltage_obj", DBH_CreateElement<CDBH_Kolm_RUS_AntennaSystemVoltage_obj>, &CDBH_Kolm_RUS_AntennaSystemVoltage_obj::Spec()},
    {"CKolm_ALD_DependencyWayObj", DBH_CreateElement<CKolm_ALD_DependencyWayObj>, &CKolm_ALD_DependencyWayObj::Spec()},
    {"CDBH_Kolm_ALD_AntennaDataObj", DBH_CreateElement<CDBH_Kolm_ALD_AntennaDataObj>, &CDBH_Kolm_ALD_AntennaDataObj::Spec()},
    {"CDBH_Kolm_DU_IDL2Obj", DBH_CreateElement<CDBH_Kolm_DU_IDL2Obj>, &CDBH_Kolm_DU_IDL2Obj::Spec()},
    {"CDBH_Kolm_EC_CascadingOrderObj", DBH_CreateElement<CDBH_Kolm_EC_CascadingOrderObj>, &CDBH_Kolm_EC_CascadingOrderObj::Spec()},
    {"CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj", DBH_CreateElement<CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj>, &CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj::Spec()},
    {"CDBH_Kolm_ClimateRegulationSystem_Obj", DBH_CreateElement<CDBH_Kolm_ClimateRegulationSystem_Obj>, &CDBH_Kolm_ClimateRegulationSystem_Obj::Spec()},
    {"CDBH_Kolm_RU_Expected_47_0_Obj", DBH_CreateElement<CDBH_Kolm_RU_Expected_47_0_Obj>, &CDBH_Kolm_RU_Expected_47_0_Obj::Spec()},
    {"CDBH_Kolm_Sync_Node_Priority_Obj", DBH_CreateElement<CDBH_Kolm_Sync_Node_Priority_Obj>, &CDBH_Kolm_Sync_Node_Priority_Obj::Spec()},
    {"CDBH_Kolm_Cadidate_RI_Port_List_Obj", DBH_CreateElement<CDBH_Kolm_Cadidate_RI_Port_List_Obj>, &CDBH_Kolm_Cadidate_RI_Port_List_Obj::Spec()},
    {"CDBH_Kolm_Shared_Cabinet_Identifier", DBH_CreateElement<CDBH_Kolm_Shared_Cabinet_Identifier>, &CDBH_Kolm_Shared_Cabinet_Identifier::Spec()},
    {"CDBH_Kolm_PowerSystemSetup_Obj", DBH_CreateElement<CDBH_Kolm_PowerSystemSetup_Obj>, &CDBH_Kolm_PowerSystemSetup_Obj::Spec()},
    {"CDBH_Kolm_BatteryParameters_52_0_Obj", DBH_CreateElement<CDBH_Kolm_BatteryParameters_52_0_Obj>, &CDBH_Kolm_BatteryParameters_52_0_Obj::Spec()},
    {"CDBH_Kolm_NGS_Configuration_Obj", DBH_CreateElement<CDBH_Kolm_NGS_Configuration_Obj>, &CDBH_Kolm_NGS_Configuration_Obj::Spec()},
    {"CDBH_Kolm_RU_Expected_55_0_Obj", DBH_CreateElement<CDBH_Kolm_RU_Expected_55_0_Obj>, &CDBH_Kolm_RU_Expected_55_0_Obj::Spec()},
    {"CDBH_Kolm_SU_Attributes", DBH_CreateElement<CDBH_Kolm_SU_Attributes>, &CDBH_Kolm_SU_Attributes::Spec()},
    {"CDBH_Kolm_SECTOR_RE_Relation_Obj", DBH_CreateElement<CDBH_Kolm_SECTOR_RE_Relation_Obj>, &CDBH_Kolm_SECTOR_RE_Relation_Obj::Spec()},
};

} // namespace

// Lends out the table without copying it: the span points into kStationElements, which lives as
// long as the program, so a caller may keep it but can't write through it. The third member of a
// row may be null and has to be tested before use. CDBH_Kolm_DB_Id_Obj comes with its table, while
// CDBH_Kolm_Config_Id_Obj beside it has nullptr and is handled by its own code. The same class
// family can differ by generation: CDBH_Kolm_MCTR_Configuration_Obj has no table here,
// CDBH_Kolm_MCTR_Configuration_31_0_Obj has one.
std::span<const DBH_StationElementInfo> DBH_StationElements()
{
    // The span takes its length from the array type, so a new row needs no count to be adjusted;
    // it belongs at its place in the block order, not simply at the end. The compiler checks the
    // class in the template argument and in Spec(), but not the quoted name, so a slip in the text
    // would show only at run time. The names follow no single prefix:
    // CDHB_Kolm_Node_Information_30_0_Obj and CKolm_ALD_DependencyWayObj stand as their classes
    // are spelled, and a search by name has to use exactly that spelling.
    return kStationElements;
}
