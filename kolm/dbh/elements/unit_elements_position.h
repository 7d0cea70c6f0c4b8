// Elements of the unit function DBs that say what a unit is and where it sits: its physical position,
// its type, FuncType, name and instance in two generations, and its delay value. The position, the
// older type element and the delay compare themselves field by field with another IDB's.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_FD_PhysicalPositionObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_FD_TypeObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_FD_DelayValue7_0_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_Type8_0_Obj);

// The fields of the records, by table: the rows the tables of unit_elements_position.cpp list.
namespace DBH_UnitPosition
{
inline constexpr DBH_FieldRow Item_Id = DBH_ItemId(3, "Item Id");
inline constexpr DBH_FieldRow Cabinet_Position = DBH_Value(5, 1, "Cabinet Position");
inline constexpr DBH_FieldRow Rack_Position = DBH_Ascii(6, 1, "Rack Position");
inline constexpr DBH_FieldRow Shelf_Position = DBH_Value(7, 1, "Shelf Position");
inline constexpr DBH_FieldRow Slot_Position = DBH_Value(8, 1, "Slot Position");
} // namespace DBH_UnitPosition

namespace DBH_UnitType
{
inline constexpr DBH_FieldRow RU_Type = DBH_TypeElement::RU_Type;
inline constexpr DBH_FieldRow Functype = DBH_TypeElement::Functype;
inline constexpr DBH_FieldRow RU_Name = DBH_TypeElement::RU_Name;
inline constexpr DBH_FieldRow Instance_Data = DBH_TypeElement::Instance_Data;
} // namespace DBH_UnitType

namespace DBH_UnitDelay
{
inline constexpr DBH_FieldRow Delay_7_0 = DBH_Value(3, 2, "Delay 7:0");
} // namespace DBH_UnitDelay

namespace DBH_UnitType8_0
{
inline constexpr DBH_FieldRow RU_Type_8_0_Data = DBH_Value(3, 2, "RU Type 8:0 Data");
inline constexpr DBH_FieldRow Func_type_Data = DBH_Value(5, 1, "Func type Data");
inline constexpr DBH_FieldRow RU_Name_8_0_Data = DBH_Ascii(6, 12, "RU Name 8:0 Data");
inline constexpr DBH_FieldRow Local_Instance_Data = DBH_Value(18, 1, "Local Instance Data");
} // namespace DBH_UnitType8_0
