// Elements of a main unit's function DB that relate it to other units: the data of the units that
// depend on it, its connected sub units (two generations), its dependency ways, its connected units
// with their ports, its CPRI links, its ring entries and its RUS antenna configuration. The packed
// records hold their entries without gaps and end after the last one.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

constexpr DWORD MAX_DEP_RU_INFO_ELEM_LEN = 512;
constexpr DWORD MAX_DEP_RU_INFO_DATA = 511;
constexpr WORD MAX_NO_OF_DATA_ENTRIES = 6;
constexpr WORD MAX_NO_OF_CPRI_RI_PORTS = 6;
constexpr WORD MAX_NO_OF_RING_ENTRIES = 3;

// A packed record with its own comparison.
#define DBH_DECLARE_PACKED_ELEMENT(ClassName)                                                                \
    class ClassName : public CDBH_Record_Element                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                  \
        bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;       \
        DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS();                                                              \
    }

DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_DependentRU_Info_Obj);
DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_ConnectionData3_0_Obj);
DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_DependencyData3_0_Obj);
DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_ConnectionData8_0_Obj);

// Answers equal without looking at the records.
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_ConnectedUnits_Obj);
// Filed by its rows, but for the interface port type that a ".db" text always carries as 1.
class CDBH_MF_CPRI_LinkConfiguration_Obj : public CDBH_Record_Element
{
    DBH_DECLARE_UNIT_ELEMENT_BODY(CDBH_MF_CPRI_LinkConfiguration_Obj);

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_Ring_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_RUS_AntennaConfiguration_Obj);

// The fields of the records, by table: the rows the tables of unit_elements_connections.cpp list.
namespace DBH_UnitConnection
{
inline constexpr DBH_FieldRow Out_Port = DBH_Value(0, 1, "Out Port");
inline constexpr DBH_FieldRow In_Port = DBH_Value(1, 1, "In Port");
inline constexpr DBH_FieldRow Functype = DBH_Value(2, 1, "Functype");
inline constexpr DBH_FieldRow Instance_data = DBH_Value(3, 1, "Instance data");
} // namespace DBH_UnitConnection

namespace DBH_UnitConnectionData3_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
inline constexpr DBH_FieldRow Connected_Subunit = DBH_ItemId(4, "Connected Subunit");
} // namespace DBH_UnitConnectionData3_0

// The first list of "MF Connection Data 8:0"; each list is its count, then its item ids.
namespace DBH_UnitConnectionData8_0
{
inline constexpr DBH_FieldRow No_of_lists = DBH_Value(3, 1, "No of lists");
inline constexpr DBH_FieldRow No_of_entries = DBH_Value(4, 1, "No of entries");
inline constexpr DBH_FieldRow Connected_Subunit_data_8_0 = DBH_ItemId(5, "Connected Subunit data 8:0");
} // namespace DBH_UnitConnectionData8_0

namespace DBH_UnitDependentRU_Entry
{
inline constexpr DBH_FieldRow Dep_Way_Id = DBH_Value(0, 1, "Dep Way Id");
inline constexpr DBH_FieldRow Item_Id = DBH_ItemId(1, "Item Id");
inline constexpr DBH_FieldRow Length = DBH_Value(3, 2, "Length");
inline constexpr DBH_FieldRow Dep_RU_Data = DBH_Field(DBH_FieldOp::Parameter, 5, 0, "Dep RU Data");
} // namespace DBH_UnitDependentRU_Entry

namespace DBH_UnitDependentRU_Info
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_UnitDependentRU_Info

// The ways of "MF Dependency Data 3:0" follow one another from the first, laid out as the rows of
// DBH_UnitDependencyWay and DBH_UnitWayItem say.
namespace DBH_UnitDependencyData3_0
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
inline constexpr DBH_FieldRow Dependency_Way_Id = DBH_Value(4, 1, "Dependency Way Id");
} // namespace DBH_UnitDependencyData3_0

namespace DBH_UnitConnectedUnit
{
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(0, 1, "No of Entries");
} // namespace DBH_UnitConnectedUnit

namespace DBH_UnitConnectedUnits
{
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(3, 1, "No of Entries");
} // namespace DBH_UnitConnectedUnits

namespace DBH_UnitCpriLink
{
inline constexpr DBH_FieldRow LineSpeed = DBH_Value(0, 1, "LineSpeed");
inline constexpr DBH_FieldRow InterfacePortType = DBH_Value(1, 1, "InterfacePortType");
inline constexpr DBH_FieldRow LinkMode = DBH_Value(2, 1, "LinkMode");
inline constexpr DBH_FieldRow Port = DBH_Value(3, 1, "Port");
} // namespace DBH_UnitCpriLink

namespace DBH_UnitCpri
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_UnitCpri

namespace DBH_UnitRingEntry
{
inline constexpr DBH_FieldRow Active_path_to_TermRE = DBH_Value(0, 1, "Active path to TermRE");
inline constexpr DBH_FieldRow Redundant_path_to_TermRE = DBH_Value(1, 1, "Redundant path to TermRE");
inline constexpr DBH_FieldRow Functype = DBH_Value(2, 1, "Functype");
inline constexpr DBH_FieldRow Instance = DBH_Value(3, 1, "Instance");
} // namespace DBH_UnitRingEntry

namespace DBH_UnitRing
{
inline constexpr DBH_FieldRow No_of_Entries = DBH_Value(3, 1, "No of Entries");
} // namespace DBH_UnitRing

namespace DBH_UnitRusAntenna
{
inline constexpr DBH_FieldRow External_Antenna = DBH_Value(3, 1, "External Antenna");
inline constexpr DBH_FieldRow Feeder_Supervision = DBH_Value(4, 1, "Feeder Supervision");
} // namespace DBH_UnitRusAntenna
