// Elements of the unit function DBs keyed by parameter id: the unit-specific thresholds of a main and
// of a sub unit (fixed lists of an id and six signed values), and the data parameters of a unit, the
// one record of variable length among them (id, length and value bytes per entry).
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_SpecificThresholdMainObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_SpecificThresholdSub_Obj);

constexpr WORD MAX_THRESHOLD_MAIN_RU = 10;
constexpr WORD MAX_THRESHOLD_SUB_RU = 4;
constexpr DWORD MAX_SPECIFIC_INFO_DATA = 1199;

class CDBH_FD_DataParametersObj : public CDBH_Record_Element
{
public:
    explicit CDBH_FD_DataParametersObj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS();
};

// The packed list of parameter entries of the data parameters and of the passive data: from offset 4,
// each a parameter id, a 2-byte length and that many value bytes, after the count at offset 3 (filed
// already). Reading keeps every byte within the 1199 entry bytes (else the file error tooMuch);
// writing keeps every read within the bound record and fails lenCheck above 1199 bytes. used is
// the end of the last entry.
struct DBH_ParameterListText
{
    const char* dataLabel;
    const char* tooMuch;
    const char* lenCheck;
};
bool DBH_FileParameterEntries(FilehObj* file, const DBH_Extent& bytes, int mode,
                              const DBH_ParameterListText& text, DWORD* used);

// The fields of the records, by table: the rows the tables of unit_elements_data.cpp list.
namespace DBH_UnitThresholdEntry
{
inline constexpr DBH_FieldRow Id = DBH_ParamId(0, "Id");
inline constexpr DBH_FieldRow Upper_Class_1_Threshold = DBH_Signed(4, 4, "Upper Class 1 Threshold");
inline constexpr DBH_FieldRow Lower_Class_1_Threshold = DBH_Signed(8, 4, "Lower Class 1 Threshold");
inline constexpr DBH_FieldRow Upper_Class_2_Threshold = DBH_Signed(12, 4, "Upper Class 2 Threshold");
inline constexpr DBH_FieldRow Lower_Class_2_Threshold = DBH_Signed(16, 4, "Lower Class 2 Threshold");
inline constexpr DBH_FieldRow Configuration_Value = DBH_Signed(20, 4, "Configuration Value,");
inline constexpr DBH_FieldRow Measured_Value = DBH_Signed(24, 4, "Measured Value,");
} // namespace DBH_UnitThresholdEntry

namespace DBH_UnitThresholdMain
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_UnitThresholdMain

namespace DBH_UnitThresholdSub
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_UnitThresholdSub

namespace DBH_UnitParameterEntry
{
inline constexpr DBH_FieldRow Id = DBH_ParamId(0, "Id");
inline constexpr DBH_FieldRow Length = DBH_Value(4, 2, "Length");
inline constexpr DBH_FieldRow Data = DBH_Field(DBH_FieldOp::Parameter, 6, 0, "Data");
} // namespace DBH_UnitParameterEntry

namespace DBH_UnitDataParameters
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_UnitDataParameters
