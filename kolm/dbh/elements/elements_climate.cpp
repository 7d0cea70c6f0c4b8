#include "kolm/dbh/elements/elements_climate.h"

namespace
{

constexpr DBH_FieldRow kEnvironmentEntryRows[] = {
    DBH_Value(0, 1, "Climate System"),
    DBH_Value(1, 1, "Power System"),
    DBH_Value(2, 2, "Under Voltage Raise Class 1"),
    DBH_Value(4, 2, "Under Voltage Cease Class 1"),
    DBH_Value(6, 2, "Under Voltage Raise Class 2"),
    DBH_Value(8, 2, "Under Voltage Cease Class 2"),
    DBH_Value(10, 2, "Over Voltage Raise Class 2"),
    DBH_Value(12, 2, "Over Voltage Cease Class 2"),
    DBH_Value(14, 2, "Cabinet Factor"),
    DBH_Value(16, 2, "Cabinet K_Max"),
    DBH_Value(18, 1, "Fan Algorithm"),
    DBH_Value(19, 1, "Charging Algorithm"),
    DBH_Value(20, 2, "Max Fan Voltage"),
    DBH_Value(22, 2, "Min Fan Voltage"),
};
constexpr DBH_FieldRow kEnvironmentRows[] = {
    DBH_List(3, "Number of Entries", 6, 4, 24, kEnvironmentEntryRows, "Too many Kolm Environment defined",
             "noOfEntries <= MAX_NO_OF_CABINETS"),
};
constexpr DBH_FieldRow kClimateControlModeRows[] = {
    DBH_Value(3, 1, "Kolm Climate Control Mode Value"),
};
constexpr DBH_FieldRow kClimateRegulationSystemRows[] = {
    DBH_Value(3, 1, "Climate Regulation System"),
};

constexpr DBH_TableSpec kEnvironment{"Kolm Environment", 148, DBH_ALWAYS, kEnvironmentRows};
constexpr DBH_TableSpec kClimateControlMode{"Kolm Climate Control Mode", 4, DBH_ALWAYS,
                                            kClimateControlModeRows};
constexpr DBH_TableSpec kClimateRegulationSystem{"Kolm Climate Regulation System", 4, DBH_ALWAYS,
                                                 kClimateRegulationSystemRows};
constexpr DBH_TableSpec kClimateControl{
    "Kolm Climate Control 9:0", DBH_CLIMATE_CONTROL_BUFFER, DBH_ALWAYS, {}, DBH_CLIMATE_CONTROL_BUFFER};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_EnvironmentObj, kEnvironment)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_ClimateControlMode_Obj, kClimateControlMode)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_ClimateRegulationSystem_Obj, kClimateRegulationSystem)

const DBH_ElementDef& CDBH_Kolm_ClimateControl_9_0_Obj::Def() const
{
    static const DBH_ElementDef def = DBH_MakeElementDef(kClimateControl);
    return def;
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
