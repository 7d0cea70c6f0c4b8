// The station-level block of an IDB, "Central Configuration Data": the first block of every image,
// its body length and the station-level elements that exist at the IDB's struct revision, in a
// fixed order. The DB id element, the third record, holds the struct revision of the whole IDB.
#pragma once

#include "kolm/dbh/dbh_block_rows.h"
#include "kolm/dbh/dbh_framing_obj.h"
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

class CDBH_CDB_Obj : public CDBH_Block<CDBH_IDB_Element>
{
public:
    struct Data
    {
        CDBH_Length_Obj* length = nullptr;                                                           // row 1
        CDBH_Kolm_Transm_Interf_Conf_Obj* kolm_Transm_Interf_Conf = nullptr;                         // row 2
        CDBH_Kolm_DB_Id_Obj* kolm_DB_Id = nullptr;                                                   // row 3
        CDBH_Kolm_Config_Id_Obj* kolm_Config_Id = nullptr;                                           // row 4
        CDBH_Kolm_DB_Update_Obj* kolm_DB_Update = nullptr;                                           // row 5
        CDBH_Kolm_System_Type_Obj* kolm_System_Type = nullptr;                                       // row 6
        CDBH_Kolm_External_Alarms_Obj* kolm_External_Alarms = nullptr;                               // row 7
        CDBH_Kolm_Antenna_System_Config_Obj* kolm_Antenna_System_Config = nullptr;                   // row 8
        CDBH_Kolm_Installation_State_Obj* kolm_Installation_State = nullptr;                         // row 9
        CDBH_Kolm_Remote_Connection_Obj* kolm_Remote_Connection = nullptr;                           // row 10
        CDBH_Kolm_RU_Expected_Obj* kolm_RU_Expected = nullptr;                                       // row 11
        CDBH_Kolm_Sync_Source_Obj* kolm_Sync_Source = nullptr;                                       // row 12
        CDBH_Kolm_Test_Obj* kolm_Test = nullptr;                                                     // row 13
        CDBH_Kolm_Config_Id_3_0_Obj* kolm_Config_Id_3_0 = nullptr;                                   // row 14
        CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj* kolm_Tr_If_Conf_Add_3_0 = nullptr;                         // row 15
        CDBH_Kolm_Load_file_ID_3_0_Obj* kolm_Load_file_ID_3_0 = nullptr;                             // row 16
        CDBH_Kolm_ARAE_Supervision_4_0_Obj* kolm_ARAE_Supervision_4_0 = nullptr;                     // row 17
        CDBH_Kolm_TNOM_Information_4_0_Obj* kolm_TNOM_Information_4_0 = nullptr;                     // row 18
        CDBH_Kolm_External_Alarms_5_0_Obj* kolm_External_Alarms_5_0 = nullptr;                       // row 19
        CDBH_Kolm_ARAE_Supervision_5_0_Obj* kolm_ARAE_Supervision_5_0 = nullptr;                     // row 20
        CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj* kolm_Tr_If_Conf_Add_6_0 = nullptr;                         // row 21
        CDBH_Kolm_Running_Mode_7_0_Obj* kolm_Running_Mode_7_0 = nullptr;                             // row 22
        CDBH_Kolm_TF_Compensation_7_0_Obj* kolm_TF_Compensation_7_0 = nullptr;                       // row 23
        CDBH_Kolm_ESB_Delay_7_0_Obj* kolm_ESB_Delay_7_0 = nullptr;                                   // row 24
        CDBH_Kolm_ClimateControl_9_0_Obj* kolm_ClimateControl_9_0 = nullptr;                         // row 25
        CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj* kolm_Tr_If_Conf_Add_10_0 = nullptr;                       // row 26
        CDBH_Kolm_SystemVoltage_Obj* kolm_SystemVoltage = nullptr;                                   // row 27
        CDBH_Kolm_AntennaHoppingAdmState_Obj* kolm_AntennaHoppingAdmState = nullptr;                 // row 28
        CDBH_Kolm_BatteryTimeTest_Obj* kolm_BatteryTimeTest = nullptr;                               // row 29
        CDBH_Kolm_Running_Mode_12_0_Obj* kolm_Running_Mode_12_0 = nullptr;                           // row 30
        CDBH_Kolm_GPS_Data_Obj* kolm_GPS_Data = nullptr;                                             // row 31
        CDBH_Kolm_TF_HoldoverMode_Obj* kolm_TF_HoldoverMode = nullptr;                               // row 32
        CDBH_Kolm_Config_Id_15_0_Obj* kolm_Config_Id_15_0 = nullptr;                                 // row 33
        CDBH_Kolm_Identity_Obj* kolm_Identity = nullptr;                                             // row 34
        CDBH_Kolm_AntennaSystemType_17_0_Obj* kolm_antennaSystemType_17_0 = nullptr;                 // row 35
        CDBH_Kolm_4WRD_Obj* kolm_4wrd_capability = nullptr;                                          // row 36
        CDBH_Kolm_ESB_DelayList_19_0_Obj* kolm_ESB_DelayList_19_0 = nullptr;                         // row 37
        CDBH_Kolm_EnvironmentObj* kolm_Environment = nullptr;                                        // row 38
        CDBH_Kolm_ExternalInletsObj* kolm_ExternalInlets = nullptr;                                  // row 39
        CDBH_Kolm_NewCabHandlingObj* kolm_NewCabHandling = nullptr;                                  // row 40
        CDBH_Kolm_ExtRFCableSupervisionObj* kolm_ExtRFCableSupervision = nullptr;                    // row 41
        CDBH_Kolm_Qorv_Obj* kolm_Qorv = nullptr;                                                     // row 42
        CDBH_Kolm_AntennaSupervision_Obj* kolm_AntennaSupervision = nullptr;                         // row 43
        CDBH_Kolm_RX_AntennaWayMappings_Obj* kolm_RX_AntennaWayMappings = nullptr;                   // row 44
        CDBH_Kolm_CabinetParameters_26_0_Obj* kolm_CabinetParameters_26_0 = nullptr;                 // row 45
        CDBH_Kolm_CabinetParametersProfiles_26_0_Obj* kolm_CabinetParametersProfiles_26_0 = nullptr; // row 46
        CDBH_Kolm_PowerSupply_26_0_Obj* kolm_PowerSupply_26_0 = nullptr;                             // row 47
        CDBH_Kolm_PowerDistribution_26_0_Obj* kolm_PowerDistribution_26_0 = nullptr;                 // row 48
        CDBH_Kolm_BatteryParameters_26_0_Obj* kolm_BatteryParameters_26_0 = nullptr;                 // row 49
        CDBH_Kolm_AlarmPortConfiguration_26_0_obj* kolm_AlarmPortConfiguration_26_0 = nullptr;       // row 50
        CDBH_Kolm_ARAE_Supervision_26_0_Obj* kolm_ARAE_Supervision_26_0 = nullptr;                   // row 51
        CDBH_Kolm_External_Alarms_26_0_Obj* kolm_External_Alarms_26_0 = nullptr;                     // row 52
        CDBH_Kolm_NodeControl_26_0_Obj* kolm_NodeControl_26_0 = nullptr;                             // row 53
        CDBH_Kolm_ShelfInfo_Obj* kolm_ShelfInfo = nullptr;                                           // row 54
        CDBH_Kolm_Config_Id_28_0_Obj* kolm_Config_Id_28_0 = nullptr;                                 // row 55
        CDBH_Kolm_MCTR_Configuration_Obj* kolm_MCTR_Configuration = nullptr;                         // row 56
        CDBH_Kolm_RU_Expected_28_0_Obj* kolm_RU_Expected_28_0 = nullptr;                             // row 57
        CDBH_Kolm_NodeControl_28_0_Obj* kolm_NodeControl_28_0 = nullptr;                             // row 58
        CDBH_Kolm_ARAE_Supervision_30_0_Obj* kolm_ARAE_Supervision_30_0 = nullptr;                   // row 59
        CDBH_Kolm_External_Alarms_30_0_Obj* kolm_External_Alarms_30_0 = nullptr;                     // row 60
        CDBH_Kolm_ClimateControlMode_Obj* kolm_ClimateControlMode = nullptr;                         // row 61
        CDBH_Kolm_CabinetParametersProfiles2_Obj* kolm_CabinetParametersProfiles2 = nullptr;         // row 62
        CDHB_Kolm_Node_Information_30_0_Obj* kolm_Node_Information_30_0 = nullptr;                   // row 63
        CDHB_Kolm_ExternalNode_Information_30_0_Obj* kolm_ExternalNode_Information_30_0 = nullptr;   // row 64
        CDBH_Kolm_MCTR_Capabilities_Obj* kolm_MCTR_Capabilities = nullptr;                           // row 65
        CDBH_Kolm_RUS_Antenna_System_Devices_Obj* kolm_RUS_Antenna_System_Devices = nullptr;         // row 66
        CDBH_Kolm_MCTR_Configuration_31_0_Obj* kolm_MCTR_Configuration_31_0 = nullptr;               // row 67
        CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj* kolm_MCTR_RE_MCPA_Relation = nullptr;                   // row 68
        CDBH_Kolm_AlarmSuppressed_Obj* kolm_AlarmSuppressed = nullptr;                               // row 69
        CDBH_Kolm_SSHWU_HubPosition_Obj* kolm_SSHWU_HubPosition = nullptr;                           // row 70
        CDBH_Kolm_BatteryParameters_33_0_Obj* kolm_BatteryParameters_33_0 = nullptr;                 // row 71
        CDBH_Kolm_BatteryTestParameters_Obj* kolm_BatteryTestParameters = nullptr;                   // row 72
        CDBH_Kolm_BatteryParameters_34_0_Obj* kolm_BatteryParameters_34_0 = nullptr;                 // row 73
        CDBH_Kolm_REG_Configuration_Obj* kolm_REG_Configuration = nullptr;                           // row 74
        CDBH_Kolm_AlarmPortConfiguration_35_0_obj* kolm_AlarmPortConfiguration_35_0 = nullptr;       // row 75
        CDBH_Kolm_External_Alarms_RE1_Obj* kolm_External_Alarms_RE1 = nullptr;                       // row 76
        CDBH_Kolm_External_Alarms_RE2_Obj* kolm_External_Alarms_RE2 = nullptr;                       // row 77
        CDBH_Kolm_External_Alarms_RE3_Obj* kolm_External_Alarms_RE3 = nullptr;                       // row 78
        CDBH_Kolm_RUS_AntennaSystemVoltage_obj* kolm_RUS_AntennaSystemVoltage = nullptr;             // row 79
        CKolm_ALD_DependencyWayObj* kolm_ALD_DependencyWay = nullptr;                                // row 80
        CDBH_Kolm_ALD_AntennaDataObj* kolm_ALD_AntennaData = nullptr;                                // row 81
        CDBH_Kolm_DU_IDL2Obj* kolm_DU_IDL2 = nullptr;                                                // row 82
        CDBH_Kolm_EC_CascadingOrderObj* kolm_EC_CascadingOrder = nullptr;                            // row 83
        CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj* kolm_RUS_Antenna_System_Devices_45_0 =
            nullptr;                                                                   // row 84
        CDBH_Kolm_ClimateRegulationSystem_Obj* kolm_ClimateRegulationSystem = nullptr; // row 85
        CDBH_Kolm_RU_Expected_47_0_Obj* kolm_RU_Expected_47_0 = nullptr;               // row 86
        CDBH_Kolm_Sync_Node_Priority_Obj* kolm_Sync_Node_Priority = nullptr;           // row 87
        CDBH_Kolm_Cadidate_RI_Port_List_Obj* kolm_Cadidate_RI_Port_List = nullptr;     // row 88
        CDBH_Kolm_Shared_Cabinet_Identifier* kolm_Shared_Cabinet_Identifier = nullptr; // row 89
        CDBH_Kolm_PowerSystemSetup_Obj* kolm_PowerSystemSetup = nullptr;               // row 90
        CDBH_Kolm_BatteryParameters_52_0_Obj* kolm_BatteryParameters_52_0 = nullptr;   // row 91
        CDBH_Kolm_NGS_Configuration_Obj* kolm_NGS_Configuration = nullptr;             // row 92
        CDBH_Kolm_RU_Expected_55_0_Obj* kolm_RU_Expected_55_0 = nullptr;               // row 93
        CDBH_Kolm_SU_Attributes* kolm_SU_Attributes = nullptr;                         // row 94
        CDBH_Kolm_SECTOR_RE_Relation_Obj* kolm_SECTOR_RE_Relation = nullptr;           // row 95
        CDBH_UnknownData_Obj* unknownData = nullptr;
    };

    using CDBH_Block<CDBH_IDB_Element>::CDBH_Block;

    // Binds the block at the cursor (which does not move); the struct revision given reaches rows 1
    // to 3 only, the rest follow the revision the DB id names.
    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;

    // The struct revision that the DB id names; 201 when it names none or is missing.
    OMS_kolm_struct_rev_type DBH_GetKolm_DB_structRev();
    // True, with the revision, once DBH_GetKolm_DB_structRev has read it from the DB id bound now.
    bool KnownStructRev(OMS_kolm_struct_rev_type& rev) const
    {
        rev = m_knownStructRev;
        return m_structRevKnown && m_data.kolm_DB_Id != nullptr;
    }

    Data m_data;

private:
    // The revision the DB id names, read from its text once after the element is bound: nothing writes
    // the DB id of a bound block, and binding it again (Assign, OpenSave) forgets the value. An image
    // replaced or cleared gets a new block.
    OMS_kolm_struct_rev_type m_knownStructRev = oms_kolm_struct_rev_unknown;
    bool m_structRevKnown = false;

    template <class Row> bool ForEachRow(Row&& row);
    bool BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev);
    bool FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev);
};
