#include "kolm/dbh/elements/elements_cabinet.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr DBH_FieldRow kCabinetEntryRows[] = {
    DBH_CabinetEntry::Climate_Profile,
    DBH_CabinetEntry::Cabinet_Identifier,
};
constexpr DBH_FieldRow kCabinetParametersRows[] = {
    DBH_List(DBH_CabinetParameters::Number_of_Entries, 8, 4, 41, kCabinetEntryRows,
             "Too many Secondary Nodes defined.", "noOfEntries <= MAX_NO_OF_CABINETS_EX"),
};

constexpr DBH_ElementDef kCabinetParameters{"Kolm Cabinet Parameters 26:0", 332, DBH_ALWAYS,
                                            kCabinetParametersRows};
constexpr DBH_ElementDef kProfiles_26_0{"Kolm Cabinet Parameters Profiles 26:0", 304, DBH_ALWAYS, {}};
constexpr DBH_ElementDef kProfiles2{"Kolm Cabinet Parameters Profiles2", 304, DBH_ALWAYS, {}};

const char* const kProfiles_26_0Names[DBH_PROFILE_PARAMETERS] = {
    "VersionNumber",
    "NumberOfFanGroups",
    "FlowFactor",
    "NominalFanSpeed",
    "BasicFanSpeed",
    "MinimumExternalFanSpeed",
    "Hysteresis",
    "StartingPoint",
    "ExternalFanStartTemp",
    "ExternalFanStopTemp",
    "Spare",
    "PlacementFactorForCBU",
    "PlacementFactorForPSU",
    "PlacementFactorForRAX",
    "PlacementFactorForRU",
    "PlacementFactorForTX",
    "PlacementFactorForDU",
    "Spare",
    "Spare",
    "Spare",
    "FanGroup1Control",
    "FanGroup2Control",
    "FanGroup3Control",
    "FanGroup4Control",
    "InternalFanGroupsAutonomusOperation",
    "ExternalFanGroupsAutonomusOperation",
    "DoorSwitch",
    "Heater1OnTemp",
    "Heater1OffTemp",
    "Heater2OnTemp",
    "Heater2OffTemp",
    "IntFanLowTemp",
    "IntFanHiTemp",
    "ExtFanLowUpTemp",
    "ExtFanHiUpTemp",
    "ExtFanLowDownTemp",
    "ExtFanHiDownTemp",
    "ExtFanSpeedFault",
    "IntFanLoTempSpeed",
    "ConcurrentFanControl",
    "MissingNodeBasicFanSpeed",
    "ColdOperationOnTemp",
    "ColdOperationOffTemp",
    "ColdOperationInitialFanGroup1Speed",
    "ColdOperationInitialFanGroup3Speed",
    "Heater2FanGroup1Fan1Speed",
    "Heater2FanGroup1Fan2Speed",
    "ExternalFanRampUpTemp",
    "ExternalFanMaxTemp",
    "InternalFanGroup1TurnOff",
};

// Slots 6 to 49 are "Spare".
const char* const kProfiles2Names[6] = {
    "InternalFanGroup1Delta",  "InternalFanGroup2To4Delta", "NumberOfFansInFanGroup1",
    "NumberOfFansInFanGroup2", "NumberOfFansInFanGroup3",   "NumberOfFansInFanGroup4",
};

void CopyName(char* slot, const char* name)
{
    // Each text with its terminating zero; the rest of the slot is not touched.
    memcpy(slot, name, strlen(name) + 1);
}

// The count line, then with a count of 2 the 100 values at 4 + 150p + 3i labelled by the names.
bool FileProfiles(FilehObj* file, const DBH_Extent& bound, const char (*names)[DBH_PARAMETER_NAME_ROOM],
                  const char* elementName, int mode)
{
    VELK_TRACE_FUNCTION("FileProfiles()");
    BYTE record[304];
    BYTE* data = bound.data;
    if (mode == DBH_WRITE_MODE)
    {
        // Writing reads through the extent: bytes past the bound ones are zeros.
        bound.Read(0, sizeof record, record);
        data = record;
    }
    const BYTE* end = data + sizeof record;
    if (!DBH_FileField(file, data, end, DBH_Value(3, 1, "Number of Entries"), mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    const int count = data[3];
    if (count > MAX_NO_OF_ENTRIES)
    {
        DBH_ReportCount(file, mode, "Wrong no of entries defined.", "noOfEntries <= MAX_NO_OF_ENTRIES");
        DBH_FAILURE_RETURN(false);
    }
    if (count != MAX_NO_OF_ENTRIES)
    {
        // The format files one profile's values nowhere: saying so keeps the loss from going unseen.
        if (mode == DBH_WRITE_MODE && count == 1)
        {
            bool values = false;
            for (int i = 4; i < 304 && !values; ++i)
                values = data[i] != 0;
            if (values)
            {
                char text[160];
                snprintf(text, sizeof text,
                         "Warning: %s holds 1 profile; its values are not saved in the text IDB.",
                         elementName);
                VELK_TRACE_MSG(text);
            }
        }
        VELK_RETURN(true);
    }
    for (int p = 0; p < MAX_NO_OF_ENTRIES; ++p)
    {
        for (int i = 0; i < DBH_PROFILE_PARAMETERS; ++i)
        {
            const WORD offset = static_cast<WORD>(4 + 150 * p + 3 * i);
            if (!DBH_FileField(file, data, end, DBH_Signed(offset, 3, names[i]), mode) || VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_CabinetParameters_26_0_Obj, kCabinetParameters)

CDBH_Kolm_CabinetParametersProfiles_26_0_Obj::CDBH_Kolm_CabinetParametersProfiles_26_0_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Record_Element(idb)
{
    for (int i = 0; i < DBH_PROFILE_PARAMETERS; ++i)
        CopyName(m_parameterNames[i], kProfiles_26_0Names[i]);
}

const DBH_ElementDef& CDBH_Kolm_CabinetParametersProfiles_26_0_Obj::Def() const
{
    return kProfiles_26_0;
}

bool CDBH_Kolm_CabinetParametersProfiles_26_0_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                                  OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_CabinetParametersProfiles_26_0_Obj::OpenSaveFields()");
    if (!FileProfiles(file, m_bound, m_parameterNames, kProfiles_26_0.name, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

CDBH_Kolm_CabinetParametersProfiles2_Obj::CDBH_Kolm_CabinetParametersProfiles2_Obj(CDBH_IDB_Obj* idb)
    : CDBH_Record_Element(idb)
{
    for (int i = 0; i < DBH_PROFILE_PARAMETERS; ++i)
        CopyName(m_parameterNames[i], i < 6 ? kProfiles2Names[i] : "Spare");
}

const DBH_ElementDef& CDBH_Kolm_CabinetParametersProfiles2_Obj::Def() const
{
    return kProfiles2;
}

bool CDBH_Kolm_CabinetParametersProfiles2_Obj::OpenSaveFields(FilehObj* file, int mode,
                                                              OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_Kolm_CabinetParametersProfiles2_Obj::OpenSaveFields()");
    if (!FileProfiles(file, m_bound, m_parameterNames, kProfiles2.name, mode) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}
