// Cabinet parameter and climate profile elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

constexpr int MAX_NO_OF_ENTRIES = 2; // climate profiles
constexpr int DBH_PROFILE_PARAMETERS = 50;
constexpr int DBH_PARAMETER_NAME_ROOM = 50;

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_CabinetParameters_26_0_Obj);

// Two profiles of 50 signed values, labelled by the class's parameter names; the values are filed
// only when the count is 2.
class CDBH_Kolm_CabinetParametersProfiles_26_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_CabinetParametersProfiles_26_0_Obj(CDBH_IDB_Obj* idb);
    const DBH_ElementDef& Def() const override;

    // Slot i holds the name of parameter i of each profile; the in-memory IDB looks parameters up by it.
    char m_parameterNames[DBH_PROFILE_PARAMETERS][DBH_PARAMETER_NAME_ROOM];

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_CabinetParametersProfiles2_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_CabinetParametersProfiles2_Obj(CDBH_IDB_Obj* idb);
    const DBH_ElementDef& Def() const override;

    char m_parameterNames[DBH_PROFILE_PARAMETERS][DBH_PARAMETER_NAME_ROOM];

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

// The fields of the records, by table: the rows the tables of elements_cabinet.cpp list.
namespace DBH_CabinetEntry
{
inline constexpr DBH_FieldRow Climate_Profile = DBH_Value(0, 1, "Climate Profile");
inline constexpr DBH_FieldRow Cabinet_Identifier = DBH_Ascii(1, 40, "Cabinet Identifier");
} // namespace DBH_CabinetEntry

namespace DBH_CabinetParameters
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_CabinetParameters

namespace DBH_CabinetParametersProfiles
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_CabinetParametersProfiles

namespace DBH_ProfileValue
{
// Value k of a profile, 3 bytes a value, 50 values a profile.
inline constexpr DBH_FieldRow Value = DBH_Signed(0, 3, "Profile Value");
} // namespace DBH_ProfileValue
