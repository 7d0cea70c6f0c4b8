#include "kolm/dbh/elements/elements_supervision.h"

namespace
{

constexpr DBH_FieldRow kInletCountRows[] = {
    DBH_InletCount::Nr_Of_Inlets,
};
constexpr DBH_FieldRow kExternalInletsRows[] = {
    DBH_List(DBH_ExternalInlets::Number_of_Entries, 6, 4, 1, kInletCountRows,
             "Too many Kolm External Inlets defined", "noOfEntries <= MAX_NO_OF_CABINETS"),
};
constexpr DBH_FieldRow kExtRFCableSupervisionRows[] = {
    DBH_ExtRFCableSupervision::Flag,
};
constexpr DBH_FieldRow kAntennaSupervisionEntryRows[] = {
    DBH_AntennaSupervisionEntry::RX_PathImbalance1,
    DBH_AntennaSupervisionEntry::RX_PathImbalance2,
    DBH_AntennaSupervisionEntry::SuperVisionWindowsSize,
    DBH_AntennaSupervisionEntry::MinimumNumberOfMeasurements,
};
// The record has room for 3 sectors of 4 antennas; larger counts are refused before their entries.
constexpr DBH_FieldRow kAntennaSupervisionSectorRows[] = {
    DBH_List(DBH_AntennaSupervisionSector::No_of_entries, 4, 1, 6, kAntennaSupervisionEntryRows,
             "Too many antenna supervision entries.", "noOfEntries <= MAX_NO_OF_ANTENNA_SUPERVISION_ENTRIES"),
};
constexpr DBH_FieldRow kAntennaSupervisionRows[] = {
    DBH_List(DBH_AntennaSupervision::Kolm_No_of_Sectors, 3, 4, 25, kAntennaSupervisionSectorRows,
             "Too many antenna supervision sectors.", "noOfSectors <= MAX_NO_OF_ANTENNA_SUPERVISION_SECTORS"),
};
constexpr DBH_FieldRow kAlarmPortEntryRows[] = {
    DBH_AlarmPortEntry::Func_type_data,
    DBH_AlarmPortEntry::Instance_data,
    DBH_AlarmPortEntry::Port_instance,
    DBH_AlarmPortEntry::Port_Id,
};
constexpr DBH_FieldRow kAlarmPortConfiguration_26_0Rows[] = {
    DBH_List(DBH_AlarmPortConfiguration_26_0::Number_of_Entries, 6, 4, 4, kAlarmPortEntryRows,
             "Too many alarm port config entries.", "no_of_entries <= MAX_NO_OF_ALARMPORTS"),
};
constexpr DBH_FieldRow kAlarmSuppressedRows[] = {
    DBH_AlarmSuppressed::Alarm_Suppressed,
};
constexpr DBH_FieldRow kAlarmPortConfiguration_35_0Rows[] = {
    DBH_List(DBH_AlarmPortConfiguration_35_0::Number_of_Entries, 12, 4, 4, kAlarmPortEntryRows,
             "Too many alarm port config entries.", "no_of_entries <= MAX_NO_OF_ALARMPORTS_35_0"),
};

constexpr DBH_ElementDef kExternalInlets{"Kolm External Inlets", 10, DBH_ALWAYS, kExternalInletsRows};
constexpr DBH_ElementDef kExtRFCableSupervision{"Kolm Extended RF Cable Supervision", 4, DBH_ALWAYS,
                                                kExtRFCableSupervisionRows};
constexpr DBH_ElementDef kAntennaSupervision{"Kolm Antenna Supervision", 79, DBH_ALWAYS,
                                             kAntennaSupervisionRows};
constexpr DBH_ElementDef kAlarmPortConfiguration_26_0{"Kolm Alarm Port Configuration", 28, DBH_ALWAYS,
                                                      kAlarmPortConfiguration_26_0Rows};
constexpr DBH_ElementDef kAlarmSuppressed{"Kolm Alarm Suppressed", 4, DBH_ALWAYS, kAlarmSuppressedRows};
constexpr DBH_ElementDef kAlarmPortConfiguration_35_0{"Kolm Alarm Port Configuration 35:0", 52, DBH_ALWAYS,
                                                      kAlarmPortConfiguration_35_0Rows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_ExternalInletsObj, kExternalInlets)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ExtRFCableSupervisionObj, kExtRFCableSupervision)
DBH_DEFINE_ELEMENT(CDBH_Kolm_AntennaSupervision_Obj, kAntennaSupervision)
DBH_DEFINE_ELEMENT(CDBH_Kolm_AlarmPortConfiguration_26_0_obj, kAlarmPortConfiguration_26_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_AlarmSuppressed_Obj, kAlarmSuppressed)
DBH_DEFINE_ELEMENT(CDBH_Kolm_AlarmPortConfiguration_35_0_obj, kAlarmPortConfiguration_35_0)
