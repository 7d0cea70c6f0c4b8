// Climate elements of the station-level block: the climate control data (variable length), the
// environment of each cabinet, the climate control mode and the climate regulation system.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

// The staging buffer of the climate control element, header included.
constexpr WORD DBH_CLIMATE_CONTROL_BUFFER = 706;

// Named climate entries, each a list of parameters of any length, one after the other.
class CDBH_Kolm_ClimateControl_9_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_ClimateControl_9_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
    DWORD UsedLength(OMS_kolm_struct_rev_type structRev) const override;

private:
    DWORD m_usedLength = 4;
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_EnvironmentObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ClimateControlMode_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ClimateRegulationSystem_Obj);

// The fields of the records, by table: the rows the tables of elements_climate.cpp list.
namespace DBH_EnvironmentEntry
{
inline constexpr DBH_FieldRow Climate_System = DBH_Value(0, 1, "Climate System");
inline constexpr DBH_FieldRow Power_System = DBH_Value(1, 1, "Power System");
inline constexpr DBH_FieldRow Under_Voltage_Raise_Class_1 = DBH_Value(2, 2, "Under Voltage Raise Class 1");
inline constexpr DBH_FieldRow Under_Voltage_Cease_Class_1 = DBH_Value(4, 2, "Under Voltage Cease Class 1");
inline constexpr DBH_FieldRow Under_Voltage_Raise_Class_2 = DBH_Value(6, 2, "Under Voltage Raise Class 2");
inline constexpr DBH_FieldRow Under_Voltage_Cease_Class_2 = DBH_Value(8, 2, "Under Voltage Cease Class 2");
inline constexpr DBH_FieldRow Over_Voltage_Raise_Class_2 = DBH_Value(10, 2, "Over Voltage Raise Class 2");
inline constexpr DBH_FieldRow Over_Voltage_Cease_Class_2 = DBH_Value(12, 2, "Over Voltage Cease Class 2");
inline constexpr DBH_FieldRow Cabinet_Factor = DBH_Value(14, 2, "Cabinet Factor");
inline constexpr DBH_FieldRow Cabinet_K_Max = DBH_Value(16, 2, "Cabinet K_Max");
inline constexpr DBH_FieldRow Fan_Algorithm = DBH_Value(18, 1, "Fan Algorithm");
inline constexpr DBH_FieldRow Charging_Algorithm = DBH_Value(19, 1, "Charging Algorithm");
inline constexpr DBH_FieldRow Max_Fan_Voltage = DBH_Value(20, 2, "Max Fan Voltage");
inline constexpr DBH_FieldRow Min_Fan_Voltage = DBH_Value(22, 2, "Min Fan Voltage");
} // namespace DBH_EnvironmentEntry

namespace DBH_Environment
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_Environment

namespace DBH_ClimateControlMode
{
inline constexpr DBH_FieldRow Kolm_Climate_Control_Mode_Value =
    DBH_Value(3, 1, "Kolm Climate Control Mode Value");
} // namespace DBH_ClimateControlMode

namespace DBH_ClimateRegulationSystem
{
inline constexpr DBH_FieldRow Climate_Regulation_System = DBH_Value(3, 1, "Climate Regulation System");
} // namespace DBH_ClimateRegulationSystem

namespace DBH_ClimateControl
{
inline constexpr DBH_FieldRow Element_Length = DBH_ElementHead::Element_Length;
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(3, 1, "No of Entries");
} // namespace DBH_ClimateControl

namespace DBH_ClimateEntry
{
inline constexpr DBH_FieldRow Climate_Name = DBH_Ascii(0, 16, "Climate Name");
inline constexpr DBH_FieldRow No_of_entries = DBH_Value(16, 1, "No of entries");
} // namespace DBH_ClimateEntry

namespace DBH_ClimateParameter
{
inline constexpr DBH_FieldRow Parameter_Id = DBH_ParamId(0, "Parameter Id");
inline constexpr DBH_FieldRow Length = DBH_Value(4, 2, "Length");
// "Parameter Data" follows at 6, Length bytes of it.
} // namespace DBH_ClimateParameter
