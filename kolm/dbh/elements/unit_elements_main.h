// Elements of a main unit's function DB (and one of a sub unit's) that describe the unit itself: its
// RU mode, its system information, its type record in three generations (the oldest with its
// connected sub units and dependency ways), its test information and the technician-present flag.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

constexpr WORD MAX_CON_SUBUNIT_DATA = 10;
constexpr WORD MAX_NO_OF_DEP_WAY = 10;
constexpr WORD MAX_DEP_WAY_DEPTH = 10;
constexpr DWORD MAX_TEST_ELEM_LEN_RU = 512;
constexpr DWORD MAX_TEST_DATA_RU = 511;
constexpr DWORD MAX_RU_TEST_INFO = 5;

DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_LocalRemoteButtonObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_SystemInfo_MainObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_TypeMainObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_Type3_0_Obj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_Type_28_0_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_TechnicianPresent_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_SF_SystemInfo_Obj);

class CDBH_MF_TestObj : public CDBH_Record_Element
{
public:
    explicit CDBH_MF_TestObj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS();
};

// The fields of the records, by table: the rows the tables of unit_elements_main.cpp list.
namespace DBH_UnitLocalRemote
{
inline constexpr DBH_FieldRow RU_Mode = DBH_Value(3, 1, "RU Mode");
} // namespace DBH_UnitLocalRemote

namespace DBH_UnitSystemInfoMain
{
inline constexpr DBH_FieldRow BSC_Identity = DBH_Ascii(3, 15, "BSC Identity");
inline constexpr DBH_FieldRow Site_Id = DBH_Ascii(18, 15, "Site Id");
inline constexpr DBH_FieldRow TG_Id = DBH_Ascii(33, 15, "TG Id");
inline constexpr DBH_FieldRow TEI_Value = DBH_Value(48, 1, "TEI Value");
} // namespace DBH_UnitSystemInfoMain

namespace DBH_UnitSystemInfoSub
{
inline constexpr DBH_FieldRow BSC_Identity = DBH_Ascii(3, 15, "BSC Identity");
inline constexpr DBH_FieldRow Site_Id = DBH_Ascii(18, 15, "Site Id");
inline constexpr DBH_FieldRow TG_Id = DBH_Ascii(33, 15, "TG Id");
} // namespace DBH_UnitSystemInfoSub

namespace DBH_UnitConnectedSubunit
{
inline constexpr DBH_FieldRow Connected_Subunit = DBH_ItemId(0, "Connected Subunit");
} // namespace DBH_UnitConnectedSubunit

namespace DBH_UnitWayItem
{
inline constexpr DBH_FieldRow RU_Item = DBH_ItemId(0, "RU Item");
} // namespace DBH_UnitWayItem

namespace DBH_UnitDependencyWay
{
inline constexpr DBH_FieldRow Dependency_Way_Id = DBH_Value(0, 1, "Dependency Way Id");
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(1, 1, "Number of Entries");
} // namespace DBH_UnitDependencyWay

namespace DBH_UnitTypeMain
{
inline constexpr DBH_FieldRow RU_Type = DBH_TypeElement::RU_Type;
inline constexpr DBH_FieldRow Functype = DBH_TypeElement::Functype;
inline constexpr DBH_FieldRow RU_Name = DBH_TypeElement::RU_Name;
inline constexpr DBH_FieldRow Instance_Data = DBH_TypeElement::Instance_Data;
// The two "Number of Entries": connected sub units, dependency ways.
inline constexpr DBH_FieldRow Number_of_Connected_Subunits = DBH_Value(18, 1, "Number of Entries");
inline constexpr DBH_FieldRow Number_of_Dependency_Ways = DBH_Value(39, 1, "Number of Entries");
} // namespace DBH_UnitTypeMain

namespace DBH_UnitType3_0
{
inline constexpr DBH_FieldRow RU_Type = DBH_TypeElement::RU_Type;
inline constexpr DBH_FieldRow Functype = DBH_TypeElement::Functype;
inline constexpr DBH_FieldRow RU_Name = DBH_TypeElement::RU_Name;
inline constexpr DBH_FieldRow Instance_Data = DBH_TypeElement::Instance_Data;
} // namespace DBH_UnitType3_0

namespace DBH_UnitType28_0
{
inline constexpr DBH_FieldRow RU_Instance_Data = DBH_Value(3, 1, "RU Instance Data");
} // namespace DBH_UnitType28_0

namespace DBH_UnitTechnician
{
inline constexpr DBH_FieldRow TechnicianPresent = DBH_Value(3, 1, "TechnicianPresent");
} // namespace DBH_UnitTechnician
