#include "kolm/dbh/elements/elements_common.h"

#include "kolm/dbh/elements/elements_alarm.h"
#include "kolm/dbh/elements/elements_ald.h"
#include "kolm/dbh/elements/elements_antenna.h"
#include "kolm/dbh/elements/elements_cabinet.h"
#include "kolm/dbh/elements/elements_climate.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_install.h"
#include "kolm/dbh/elements/elements_nodes.h"
#include "kolm/dbh/elements/elements_power.h"
#include "kolm/dbh/elements/elements_relations.h"
#include "kolm/dbh/elements/elements_supervision.h"
#include "kolm/dbh/elements/elements_sync.h"
#include "kolm/dbh/elements/elements_transmission.h"
#include "kolm/dbh/elements/elements_units.h"
#include "platform/core/class_row.h"

namespace
{

// A class filed by its rows alone, and one with code of its own (no table here).
template <class E> DBH_StationElementInfo Element(const char* name)
{
    return {name, DBH_CreateElement<E>, &E::Definition()};
}
template <class E> DBH_StationElementInfo IrregularElement(const char* name)
{
    return {name, DBH_CreateElement<E>, nullptr};
}

} // namespace

std::span<const DBH_StationElementInfo> DBH_StationElements()
{
    // In the order of the station-level block; the classes with code of their own have no table here.
    // Built on first use, so that no other file's start-up code can see it unfilled.
    static const DBH_StationElementInfo kStationElements[] = {
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_Transm_Interf_Conf_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_DB_Id_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_Config_Id_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_DB_Update_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_System_Type_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Antenna_System_Config_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Installation_State_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Remote_Connection_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RU_Expected_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Sync_Source_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_Test_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Config_Id_3_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Load_file_ID_3_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_ARAE_Supervision_4_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_TNOM_Information_4_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_5_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_ARAE_Supervision_5_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Running_Mode_7_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_TF_Compensation_7_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ESB_Delay_7_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_ClimateControl_9_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_SystemVoltage_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_AntennaHoppingAdmState_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_BatteryTimeTest_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Running_Mode_12_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_GPS_Data_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_TF_HoldoverMode_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Config_Id_15_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Identity_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_AntennaSystemType_17_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_4WRD_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ESB_DelayList_19_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_EnvironmentObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ExternalInletsObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_NewCabHandlingObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ExtRFCableSupervisionObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Qorv_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_AntennaSupervision_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RX_AntennaWayMappings_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_CabinetParameters_26_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_CabinetParametersProfiles_26_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_PowerSupply_26_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_PowerDistribution_26_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_BatteryParameters_26_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_AlarmPortConfiguration_26_0_obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_ARAE_Supervision_26_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_26_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_NodeControl_26_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ShelfInfo_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Config_Id_28_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_MCTR_Configuration_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RU_Expected_28_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_NodeControl_28_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_ARAE_Supervision_30_0_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_30_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ClimateControlMode_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_CabinetParametersProfiles2_Obj),
        VELK_CLASS_ROW(Element, CDHB_Kolm_Node_Information_30_0_Obj),
        VELK_CLASS_ROW(Element, CDHB_Kolm_ExternalNode_Information_30_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_MCTR_Capabilities_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RUS_Antenna_System_Devices_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_MCTR_Configuration_31_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_AlarmSuppressed_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_SSHWU_HubPosition_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_BatteryParameters_33_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_BatteryTestParameters_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_BatteryParameters_34_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_REG_Configuration_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_AlarmPortConfiguration_35_0_obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_RE1_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_RE2_Obj),
        VELK_CLASS_ROW(IrregularElement, CDBH_Kolm_External_Alarms_RE3_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RUS_AntennaSystemVoltage_obj),
        VELK_CLASS_ROW(Element, CKolm_ALD_DependencyWayObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ALD_AntennaDataObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_DU_IDL2Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_EC_CascadingOrderObj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_ClimateRegulationSystem_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RU_Expected_47_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Sync_Node_Priority_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Cadidate_RI_Port_List_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_Shared_Cabinet_Identifier),
        VELK_CLASS_ROW(Element, CDBH_Kolm_PowerSystemSetup_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_BatteryParameters_52_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_NGS_Configuration_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_RU_Expected_55_0_Obj),
        VELK_CLASS_ROW(Element, CDBH_Kolm_SU_Attributes),
        VELK_CLASS_ROW(Element, CDBH_Kolm_SECTOR_RE_Relation_Obj),
    };
    return kStationElements;
}
