// Expected units (four generations of one text name), new-cabinet handling, shelves, the shared cabinet
// identifier and the SU attributes of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NewCabHandlingObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ShelfInfo_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_28_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_47_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Shared_Cabinet_Identifier);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_55_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SU_Attributes);

// The fields of the records, by table: the rows the tables of elements_units.cpp list.
namespace DBH_RU_Expected
{
inline constexpr DBH_FieldRow Expected_Main_function = DBH_Ascii(3, 32, "Expected Main function");
inline constexpr DBH_FieldRow Expected_Sub_function = DBH_Ascii(35, 64, "Expected Sub function");
inline constexpr DBH_FieldRow Expected_Passive_function = DBH_Ascii(99, 255, "Expected Passive function");
inline constexpr DBH_FieldRow Expected_Passive_Cable_functions =
    DBH_Ascii(354, 255, "Expected Passive Cable functions");
} // namespace DBH_RU_Expected

namespace DBH_NewCabHandling
{
inline constexpr DBH_FieldRow Flag = DBH_Value(3, 1, "Flag");
} // namespace DBH_NewCabHandling

namespace DBH_Shelf
{
inline constexpr DBH_FieldRow Shelf_Board_Orientation = DBH_Value(0, 1, "Shelf Board Orientation");
inline constexpr DBH_FieldRow Shelf_Content = DBH_Ascii(1, 36, "Shelf Content");
inline constexpr DBH_FieldRow Shelf_Number_of_Positions = DBH_Value(37, 1, "Shelf Number of Positions");
inline constexpr DBH_FieldRow Shelf_Position_in_Cabinet = DBH_Value(38, 1, "Shelf Position in Cabinet");
inline constexpr DBH_FieldRow Cabinet_Identifier = DBH_Value(39, 1, "Cabinet Identifier");
inline constexpr DBH_FieldRow Shelf_Identifier = DBH_Value(40, 1, "Shelf Identifier");
} // namespace DBH_Shelf

namespace DBH_ShelfInfo
{
inline constexpr DBH_FieldRow Number_of_Shelf_Elements = DBH_Value(3, 1, "Number of Shelf Elements");
} // namespace DBH_ShelfInfo

namespace DBH_RU_Expected_28_0
{
inline constexpr DBH_FieldRow Expected_Main_function = DBH_Ascii(3, 64, "Expected Main function");
inline constexpr DBH_FieldRow Expected_Sub_function = DBH_Ascii(67, 64, "Expected Sub function");
inline constexpr DBH_FieldRow Expected_Passive_function = DBH_Ascii(131, 255, "Expected Passive function");
inline constexpr DBH_FieldRow Expected_Passive_Cable_functions =
    DBH_Ascii(386, 255, "Expected Passive Cable functions");
} // namespace DBH_RU_Expected_28_0

namespace DBH_RU_Expected_47_0
{
inline constexpr DBH_FieldRow Expected_Main_function = DBH_Ascii(3, 64, "Expected Main function");
inline constexpr DBH_FieldRow Expected_Sub_function = DBH_Ascii(67, 321, "Expected Sub function");
inline constexpr DBH_FieldRow Expected_Passive_function = DBH_Ascii(388, 255, "Expected Passive function");
inline constexpr DBH_FieldRow Expected_Passive_Cable_functions =
    DBH_Ascii(643, 255, "Expected Passive Cable functions");
} // namespace DBH_RU_Expected_47_0

namespace DBH_SharedCabinet
{
inline constexpr DBH_FieldRow Kolm_Shared_Cabinet_identifier =
    DBH_Ascii(3, 38, "Kolm Shared Cabinet identifier");
} // namespace DBH_SharedCabinet

namespace DBH_RU_Expected_55_0
{
inline constexpr DBH_FieldRow Expected_Main_function = DBH_Ascii(3, 64, "Expected Main function");
inline constexpr DBH_FieldRow Expected_Sub_function = DBH_Ascii(67, 351, "Expected Sub function");
inline constexpr DBH_FieldRow Expected_Passive_function = DBH_Ascii(418, 255, "Expected Passive function");
inline constexpr DBH_FieldRow Expected_Passive_Cable_functions =
    DBH_Ascii(673, 255, "Expected Passive Cable functions");
} // namespace DBH_RU_Expected_55_0

namespace DBH_ReservedBy
{
inline constexpr DBH_FieldRow Functype = DBH_Value(0, 1, "Functype");
inline constexpr DBH_FieldRow Instance = DBH_Value(1, 1, "Instance");
} // namespace DBH_ReservedBy

namespace DBH_AddressInfo
{
inline constexpr DBH_FieldRow Hosted_SU_ref = DBH_Value(0, 2, "Hosted SU ref");
inline constexpr DBH_FieldRow Hosted_obj_ref = DBH_AsciiCut(2, 33, "Hosted obj ref");
inline constexpr DBH_FieldRow Hosted_Port_number = DBH_Value(34, 2, "Hosted Port number");
inline constexpr DBH_FieldRow SU_bus_address = DBH_Value(36, 4, "SU bus address");
inline constexpr DBH_FieldRow SU_host_Port_number = DBH_Value(40, 2, "SU host Port number");
} // namespace DBH_AddressInfo

namespace DBH_SU_Entry
{
inline constexpr DBH_FieldRow SU_Instance = DBH_Value(0, 1, "SU Instance");
inline constexpr DBH_FieldRow Provided_Service = DBH_Value(1, 1, "Provided Service");
inline constexpr DBH_FieldRow Number_of_Reserved_by = DBH_Value(2, 1, "Number of Reserved by");
inline constexpr DBH_FieldRow Number_of_Address_Info = DBH_Value(9, 1, "Number of Address Info");
} // namespace DBH_SU_Entry
