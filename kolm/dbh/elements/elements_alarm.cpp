#include "kolm/dbh/elements/elements_alarm.h"

namespace
{

constexpr DBH_FieldRow kInletInfoRows[] = {
    DBH_Comment("Inlet Info"), DBH_InletInfo::Inlet_no,       DBH_InletInfo::Closing_Breaking_0_1,
    DBH_InletInfo::Alarm_Id,   DBH_InletInfo::Alarm_Severity, DBH_InletInfo::Alarm_Data,
};
constexpr DBH_FieldRow kExternalAlarmsRows[] = {
    DBH_List(DBH_ExternalAlarms::Number_of_Entries, 16, 4, 66, kInletInfoRows, "Too much Inlet Info.",
             "no_of_entries <= MAX_INLET_INFO"),
};
constexpr DBH_FieldRow kExternalAlarmsRE_Rows[] = {
    DBH_List(DBH_ExternalAlarmsRE::Number_of_Entries, 32, 4, 66, kInletInfoRows, "Too much Inlet Info.",
             "no_of_entries <= MAX_INLET_RE_INFO"),
};
constexpr DBH_FieldRow kARAE_InletInfoRows[] = {
    DBH_Comment("Inlet Info"),
    DBH_ARAE_InletInfo::Inlet_no,
    DBH_ARAE_InletInfo::Closing_Breaking_0_1,
    DBH_ARAE_InletInfo::ARAE_functionality,
    DBH_ARAE_InletInfo::ARAE_fault_class,
    DBH_ARAE_InletInfo::ARAE_antenna_inst_no,
};
constexpr DBH_FieldRow kARAE_SupervisionRows[] = {
    DBH_List(DBH_ARAE_Supervision::Number_of_Entries, 16, 4, 5, kARAE_InletInfoRows,
             "Too much ARAE Inlet Info.", "noOfEntries <= MAX_INLET_INFO"),
};

constexpr DBH_ElementDef kExternalAlarms{"Kolm External Alarm", 1060, oms_kolm_struct_rev_3_0,
                                         kExternalAlarmsRows};
// The family checks the length from 3:0 on; its elements exist only from 35:0, so always.
constexpr DBH_ElementDef kExternalAlarmsRE{"Kolm External Alarm", 2116, DBH_ALWAYS, kExternalAlarmsRE_Rows};
constexpr DBH_ElementDef kARAE_Supervision{"Kolm ARAE Supervision 4:0", 84, DBH_ALWAYS,
                                           kARAE_SupervisionRows};

} // namespace

// ---- named record elements ----

CDBH_Named_Record_Element::CDBH_Named_Record_Element(CDBH_IDB_Obj* idb, const DBH_ElementDef& def,
                                                     const char* name)
    : CDBH_Record_Element(idb), m_def(def)
{
    SetName(name);
}

void CDBH_Named_Record_Element::SetName(const char* name)
{
    m_name = name;
    m_def.name = m_name.GetString();
}

// ---- inlet list of 16 ----

CDBH_Kolm_External_Alarms_Obj::CDBH_Kolm_External_Alarms_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Named_Record_Element(idb, kExternalAlarms, "Kolm External Alarm")
{
}

bool CDBH_Kolm_External_Alarms_Obj::FileInletInfo(FilehObj* file, BYTE* entry, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_External_Alarms_Obj::FileInletInfo()");
    if (!DBH_FileRows(file, entry, entry + 66, kInletInfoRows, mode, oms_kolm_struct_rev_base) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

CDBH_Kolm_External_Alarms_5_0_Obj::CDBH_Kolm_External_Alarms_5_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_External_Alarms_Obj(idb)
{
    SetName("Kolm External Alarm 5:0");
}

CDBH_Kolm_External_Alarms_26_0_Obj::CDBH_Kolm_External_Alarms_26_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_External_Alarms_Obj(idb)
{
    SetName("Kolm External Alarm 26:0");
}

CDBH_Kolm_External_Alarms_30_0_Obj::CDBH_Kolm_External_Alarms_30_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_External_Alarms_Obj(idb)
{
    SetName("Kolm External Alarm 30:0");
}

// ---- inlet list of 32 ----

CDBH_Kolm_External_alarms_35_0_Obj::CDBH_Kolm_External_alarms_35_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Named_Record_Element(idb, kExternalAlarmsRE, "Kolm External Alarm")
{
}

bool CDBH_Kolm_External_alarms_35_0_Obj::FileInletInfo(FilehObj* file, BYTE* entry, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_External_alarms_35_0_Obj::FileInletInfo()");
    if (!DBH_FileRows(file, entry, entry + 66, kInletInfoRows, mode, oms_kolm_struct_rev_base) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

CDBH_Kolm_External_Alarms_RE1_Obj::CDBH_Kolm_External_Alarms_RE1_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_External_alarms_35_0_Obj(idb)
{
    SetName("Kolm External Alarm RE1");
}

CDBH_Kolm_External_Alarms_RE2_Obj::CDBH_Kolm_External_Alarms_RE2_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_External_alarms_35_0_Obj(idb)
{
    SetName("Kolm External Alarm RE2");
}

CDBH_Kolm_External_Alarms_RE3_Obj::CDBH_Kolm_External_Alarms_RE3_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_External_alarms_35_0_Obj(idb)
{
    SetName("Kolm External Alarm RE3");
}

// ---- ARAE inlet list ----

CDBH_Kolm_ARAE_Supervision_4_0_Obj::CDBH_Kolm_ARAE_Supervision_4_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Named_Record_Element(idb, kARAE_Supervision, "Kolm ARAE Supervision 4:0")
{
}

bool CDBH_Kolm_ARAE_Supervision_4_0_Obj::FileARAE_InletInfo(FilehObj* file, BYTE* entry, int mode)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_ARAE_Supervision_4_0_Obj::FileARAE_InletInfo()");
    if (!DBH_FileRows(file, entry, entry + 5, kARAE_InletInfoRows, mode, oms_kolm_struct_rev_base) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

CDBH_Kolm_ARAE_Supervision_5_0_Obj::CDBH_Kolm_ARAE_Supervision_5_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_ARAE_Supervision_4_0_Obj(idb)
{
    SetName("Kolm ARAE Supervision 5:0");
}

CDBH_Kolm_ARAE_Supervision_26_0_Obj::CDBH_Kolm_ARAE_Supervision_26_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_ARAE_Supervision_5_0_Obj(idb)
{
    SetName("Kolm ARAE Supervision 26:0");
}

CDBH_Kolm_ARAE_Supervision_30_0_Obj::CDBH_Kolm_ARAE_Supervision_30_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Kolm_ARAE_Supervision_5_0_Obj(idb)
{
    SetName("Kolm ARAE Supervision 30:0");
}
