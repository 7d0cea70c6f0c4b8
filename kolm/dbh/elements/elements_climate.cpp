#include "kolm/dbh/elements/elements_climate.h"

namespace
{

constexpr DBH_FieldRow kEnvironmentEntryRows[] = {
    DBH_EnvironmentEntry::Climate_System,
    DBH_EnvironmentEntry::Power_System,
    DBH_EnvironmentEntry::Under_Voltage_Raise_Class_1,
    DBH_EnvironmentEntry::Under_Voltage_Cease_Class_1,
    DBH_EnvironmentEntry::Under_Voltage_Raise_Class_2,
    DBH_EnvironmentEntry::Under_Voltage_Cease_Class_2,
    DBH_EnvironmentEntry::Over_Voltage_Raise_Class_2,
    DBH_EnvironmentEntry::Over_Voltage_Cease_Class_2,
    DBH_EnvironmentEntry::Cabinet_Factor,
    DBH_EnvironmentEntry::Cabinet_K_Max,
    DBH_EnvironmentEntry::Fan_Algorithm,
    DBH_EnvironmentEntry::Charging_Algorithm,
    DBH_EnvironmentEntry::Max_Fan_Voltage,
    DBH_EnvironmentEntry::Min_Fan_Voltage,
};
constexpr DBH_FieldRow kEnvironmentRows[] = {
    DBH_List(DBH_Environment::Number_of_Entries, 6, 4, 24, kEnvironmentEntryRows,
             "Too many Kolm Environment defined", "noOfEntries <= MAX_NO_OF_CABINETS"),
};
constexpr DBH_FieldRow kClimateControlModeRows[] = {
    DBH_ClimateControlMode::Kolm_Climate_Control_Mode_Value,
};
constexpr DBH_FieldRow kClimateRegulationSystemRows[] = {
    DBH_ClimateRegulationSystem::Climate_Regulation_System,
};

constexpr DBH_ElementDef kEnvironment{"Kolm Environment", 148, DBH_ALWAYS, kEnvironmentRows};
constexpr DBH_ElementDef kClimateControlMode{"Kolm Climate Control Mode", 4, DBH_ALWAYS,
                                             kClimateControlModeRows};
constexpr DBH_ElementDef kClimateRegulationSystem{"Kolm Climate Regulation System", 4, DBH_ALWAYS,
                                                  kClimateRegulationSystemRows};
constexpr DBH_ElementDef kClimateControl{
    "Kolm Climate Control 9:0", DBH_CLIMATE_CONTROL_BUFFER, DBH_ALWAYS, {}, DBH_CLIMATE_CONTROL_BUFFER};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_EnvironmentObj, kEnvironment)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ClimateControlMode_Obj, kClimateControlMode)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ClimateRegulationSystem_Obj, kClimateRegulationSystem)

const DBH_ElementDef& CDBH_Kolm_ClimateControl_9_0_Obj::Def() const
{
    return kClimateControl;
}

DWORD CDBH_Kolm_ClimateControl_9_0_Obj::UsedLength(OMS_kolm_struct_rev_type /*structRev*/) const
{
    return m_usedLength;
}

// Reading stages the record in the zeroed buffer of 706 bytes, which bounds every entry and parameter
// before a byte of it is stored; the record then takes exactly the bytes the entries filled, so an
// Element Length that does not match them is refused by the length check ("Wrong Element length").
bool CDBH_Kolm_ClimateControl_9_0_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                      OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_ClimateControl_9_0_Obj::OpenSaveFields()");
    const bool writing = mode == DBH_WRITE_MODE;
    BYTE* data = m_bound.data;
    const BYTE* end = data + m_bound.length;
    if (!DBH_FileField(file, data, end, DBH_Value(3, 1, "No of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const DWORD entries = data[3];
    BYTE* p = data + 4;
    for (DWORD c = 0; c < entries; ++c)
    {
        if (writing && c > 0 && (!FileWriteSeparatorLine(file) || VELK_FAILED()))
            DBH_FAILURE_RETURN(false);
        if (!DBH_FileField(file, p, end, DBH_Ascii(0, 16, "Climate Name"), mode) ||
            !DBH_FileField(file, p, end, DBH_Value(16, 1, "No of entries"), mode) || VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        const DWORD parameters = p[16];
        BYTE* q = p + 17;
        for (DWORD j = 0; j < parameters; ++j)
        {
            if (writing && (!FileWriteSeparatorLine(file) || VELK_FAILED()))
                DBH_FAILURE_RETURN(false);
            if (!DBH_FileField(file, q, end, DBH_ParamId(0, "Parameter Id"), mode) ||
                !DBH_FileField(file, q, end, DBH_Value(4, 2, "Length"), mode) || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            const WORD n = static_cast<WORD>((q[4] << 8) | q[5]);
            if (!DBH_FileField(file, q, end, DBH_Param(6, n, "Parameter Data"), mode) || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            q += 6 + n;
        }
        p = q;
    }
    m_usedLength = static_cast<DWORD>(p - data);
    VELK_RETURN(true);
}
