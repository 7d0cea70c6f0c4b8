#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/storage.h"

namespace
{

constexpr OMS_kolm_struct_rev_type rev(int value)
{
    return static_cast<OMS_kolm_struct_rev_type>(value);
}

} // namespace

// Rows 4 to 95 in table order, each with the struct revision from which it exists (0: always; those
// bind by their fixed record sizes below 3:0).
// clang-format off
template <class Row>
bool CDBH_CDB_Obj::ForEachRow(Row&& row)
{
    return
           row(&m_data.kolm_Config_Id, rev(0)) &&
           row(&m_data.kolm_DB_Update, rev(0)) &&
           row(&m_data.kolm_System_Type, rev(0)) &&
           row(&m_data.kolm_External_Alarms, rev(0)) &&
           row(&m_data.kolm_Antenna_System_Config, rev(0)) &&
           row(&m_data.kolm_Installation_State, rev(0)) &&
           row(&m_data.kolm_Remote_Connection, rev(0)) &&
           row(&m_data.kolm_RU_Expected, rev(0)) &&
           row(&m_data.kolm_Sync_Source, rev(0)) &&
           row(&m_data.kolm_Test, rev(0)) &&
           row(&m_data.kolm_Config_Id_3_0, rev(4)) &&
           row(&m_data.kolm_Tr_If_Conf_Add_3_0, rev(4)) &&
           row(&m_data.kolm_Load_file_ID_3_0, rev(4)) &&
           row(&m_data.kolm_ARAE_Supervision_4_0, rev(14)) &&
           row(&m_data.kolm_TNOM_Information_4_0, rev(14)) &&
           row(&m_data.kolm_External_Alarms_5_0, rev(24)) &&
           row(&m_data.kolm_ARAE_Supervision_5_0, rev(24)) &&
           row(&m_data.kolm_Tr_If_Conf_Add_6_0, rev(34)) &&
           row(&m_data.kolm_Running_Mode_7_0, rev(44)) &&
           row(&m_data.kolm_TF_Compensation_7_0, rev(44)) &&
           row(&m_data.kolm_ESB_Delay_7_0, rev(44)) &&
           row(&m_data.kolm_ClimateControl_9_0, rev(64)) &&
           row(&m_data.kolm_Tr_If_Conf_Add_10_0, rev(74)) &&
           row(&m_data.kolm_SystemVoltage, rev(84)) &&
           row(&m_data.kolm_AntennaHoppingAdmState, rev(84)) &&
           row(&m_data.kolm_BatteryTimeTest, rev(94)) &&
           row(&m_data.kolm_Running_Mode_12_0, rev(94)) &&
           row(&m_data.kolm_GPS_Data, rev(104)) &&
           row(&m_data.kolm_TF_HoldoverMode, rev(114)) &&
           row(&m_data.kolm_Config_Id_15_0, rev(124)) &&
           row(&m_data.kolm_Identity, rev(134)) &&
           row(&m_data.kolm_antennaSystemType_17_0, rev(144)) &&
           row(&m_data.kolm_4wrd_capability, rev(145)) &&
           row(&m_data.kolm_ESB_DelayList_19_0, rev(155)) &&
           row(&m_data.kolm_Environment, rev(166)) &&
           row(&m_data.kolm_ExternalInlets, rev(166)) &&
           row(&m_data.kolm_NewCabHandling, rev(166)) &&
           row(&m_data.kolm_ExtRFCableSupervision, rev(167)) &&
           row(&m_data.kolm_Qorv, rev(168)) &&
           row(&m_data.kolm_AntennaSupervision, rev(169)) &&
           row(&m_data.kolm_RX_AntennaWayMappings, rev(170)) &&
           row(&m_data.kolm_CabinetParameters_26_0, rev(171)) &&
           row(&m_data.kolm_CabinetParametersProfiles_26_0, rev(171)) &&
           row(&m_data.kolm_PowerSupply_26_0, rev(171)) &&
           row(&m_data.kolm_PowerDistribution_26_0, rev(171)) &&
           row(&m_data.kolm_BatteryParameters_26_0, rev(171)) &&
           row(&m_data.kolm_AlarmPortConfiguration_26_0, rev(171)) &&
           row(&m_data.kolm_ARAE_Supervision_26_0, rev(171)) &&
           row(&m_data.kolm_External_Alarms_26_0, rev(171)) &&
           row(&m_data.kolm_NodeControl_26_0, rev(171)) &&
           row(&m_data.kolm_ShelfInfo, rev(172)) &&
           row(&m_data.kolm_Config_Id_28_0, rev(173)) &&
           row(&m_data.kolm_MCTR_Configuration, rev(173)) &&
           row(&m_data.kolm_RU_Expected_28_0, rev(173)) &&
           row(&m_data.kolm_NodeControl_28_0, rev(173)) &&
           row(&m_data.kolm_ARAE_Supervision_30_0, rev(175)) &&
           row(&m_data.kolm_External_Alarms_30_0, rev(175)) &&
           row(&m_data.kolm_ClimateControlMode, rev(175)) &&
           row(&m_data.kolm_CabinetParametersProfiles2, rev(175)) &&
           row(&m_data.kolm_Node_Information_30_0, rev(176)) &&
           row(&m_data.kolm_ExternalNode_Information_30_0, rev(176)) &&
           row(&m_data.kolm_MCTR_Capabilities, rev(176)) &&
           row(&m_data.kolm_RUS_Antenna_System_Devices, rev(176)) &&
           row(&m_data.kolm_MCTR_Configuration_31_0, rev(176)) &&
           row(&m_data.kolm_MCTR_RE_MCPA_Relation, rev(177)) &&
           row(&m_data.kolm_AlarmSuppressed, rev(177)) &&
           row(&m_data.kolm_SSHWU_HubPosition, rev(177)) &&
           row(&m_data.kolm_BatteryParameters_33_0, rev(178)) &&
           row(&m_data.kolm_BatteryTestParameters, rev(178)) &&
           row(&m_data.kolm_BatteryParameters_34_0, rev(179)) &&
           row(&m_data.kolm_REG_Configuration, rev(180)) &&
           row(&m_data.kolm_AlarmPortConfiguration_35_0, rev(180)) &&
           row(&m_data.kolm_External_Alarms_RE1, rev(180)) &&
           row(&m_data.kolm_External_Alarms_RE2, rev(180)) &&
           row(&m_data.kolm_External_Alarms_RE3, rev(180)) &&
           row(&m_data.kolm_RUS_AntennaSystemVoltage, rev(181)) &&
           row(&m_data.kolm_ALD_DependencyWay, rev(184)) &&
           row(&m_data.kolm_ALD_AntennaData, rev(184)) &&
           row(&m_data.kolm_DU_IDL2, rev(186)) &&
           row(&m_data.kolm_EC_CascadingOrder, rev(189)) &&
           row(&m_data.kolm_RUS_Antenna_System_Devices_45_0, rev(190)) &&
           row(&m_data.kolm_ClimateRegulationSystem, rev(191)) &&
           row(&m_data.kolm_RU_Expected_47_0, rev(192)) &&
           row(&m_data.kolm_Sync_Node_Priority, rev(193)) &&
           row(&m_data.kolm_Cadidate_RI_Port_List, rev(193)) &&
           row(&m_data.kolm_Shared_Cabinet_Identifier, rev(195)) &&
           row(&m_data.kolm_PowerSystemSetup, rev(196)) &&
           row(&m_data.kolm_BatteryParameters_52_0, rev(197)) &&
           row(&m_data.kolm_NGS_Configuration, rev(199)) &&
           row(&m_data.kolm_RU_Expected_55_0, rev(200)) &&
           row(&m_data.kolm_SU_Attributes, rev(200)) &&
           row(&m_data.kolm_SECTOR_RE_Relation, rev(200));
}
// clang-format on

bool CDBH_CDB_Obj::BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev)
{
    return ForEachRow([&](auto member, OMS_kolm_struct_rev_type gate)
                      { return BindRow(member, cursor, structRev, gate); });
}

bool CDBH_CDB_Obj::FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)
{
    return ForEachRow([&](auto member, OMS_kolm_struct_rev_type gate)
                      { return FileRow(member, file, base, mode, structRev, gate); });
}

bool CDBH_CDB_Obj::Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool /*fixedSize*/)
{
    VELK_TRACE_FUNCTION("CDBH_CDB_Obj::Assign()");
    if (!VELK_REQUIRE(cursor != NULL))
        DBH_FAILURE_RETURN(false);
    CDBH_Cursor local = *cursor;
    m_structRevKnown = false;
    if (!AssignChild(&m_data.length, &local, structRev, true) ||
        !AssignChild(&m_data.kolm_Transm_Interf_Conf, &local, structRev, true) ||
        !AssignChild(&m_data.kolm_DB_Id, &local, structRev, true) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const OMS_kolm_struct_rev_type rev = DBH_GetKolm_DB_structRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (m_idb != nullptr)
        m_idb->m_structRev = rev;
    if (!BindRows(&local, rev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const bool verified = VerifyBlockEnd(m_data.length, local, rev, &m_data.unknownData,
                                         "Wrong Specific Length in Kolm Specific");
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(verified);
}

bool CDBH_CDB_Obj::OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev)
{
    VELK_TRACE_FUNCTION("CDBH_CDB_Obj::OpenSave()");
    if (!VELK_REQUIRE(base != NULL))
        DBH_FAILURE_RETURN(false);
    if (m_idb != nullptr)
        m_idb->m_structRev = structRev;
    m_structRevKnown = false;
    if (!FileDB_Start(file, "Central Configuration Data", mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!CreateChild(&m_data.length, file, base, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The image begins with the block: every further reservation follows the length field.
    *base = m_data.length->Bound().data;
    if (!CreateChild(&m_data.kolm_Transm_Interf_Conf, file, base, mode, structRev) ||
        !CreateChild(&m_data.kolm_DB_Id, file, base, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!FileRows(file, base, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!FileBlockEnd(file, base, m_data.length->Bound().data, mode, structRev) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

OMS_kolm_struct_rev_type CDBH_CDB_Obj::DBH_GetKolm_DB_structRev()
{
    // Asked a thousand times in a pass over the objects: once read, and inside a caller's frame (which
    // clears at the outermost exit as this one would), the revision is answered without a frame; the
    // frame below reports a missing DB id or one whose text names no revision.
    OMS_kolm_struct_rev_type known = oms_kolm_struct_rev_unknown;
    if (velk::GetNestingLevel() > 0 && KnownStructRev(&known))
        return known;
    VELK_TRACE_FUNCTION("CDBH_CDB_Obj::DBH_GetKolm_DB_structRev()");
    if (!VELK_REQUIRE(m_data.kolm_DB_Id != NULL))
        DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
    BYTE raw[7];
    m_data.kolm_DB_Id->Bound().Read(3, sizeof raw, raw);
    char text[sizeof raw + 1];
    AsciiCharToStr(raw, sizeof raw, text);
    const OMS_kolm_struct_rev_type rev = DBH_StructRevStrToEnum(CString(text));
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_struct_rev_unknown);
    m_knownStructRev = rev;
    m_structRevKnown = true;
    VELK_RETURN(rev);
}
