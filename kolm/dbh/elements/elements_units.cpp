#include "kolm/dbh/elements/elements_units.h"

namespace
{

constexpr DBH_FieldRow kRU_ExpectedRows[] = {
    DBH_RU_Expected::Expected_Main_function,
    DBH_RU_Expected::Expected_Sub_function,
    DBH_RU_Expected::Expected_Passive_function,
    DBH_RU_Expected::Expected_Passive_Cable_functions,
};
constexpr DBH_FieldRow kNewCabHandlingRows[] = {
    DBH_NewCabHandling::Flag,
};
constexpr DBH_FieldRow kShelfRows[] = {
    DBH_Shelf::Shelf_Board_Orientation,   DBH_Shelf::Shelf_Content,      DBH_Shelf::Shelf_Number_of_Positions,
    DBH_Shelf::Shelf_Position_in_Cabinet, DBH_Shelf::Cabinet_Identifier, DBH_Shelf::Shelf_Identifier,
};
constexpr DBH_FieldRow kShelfInfoRows[] = {
    DBH_List(DBH_ShelfInfo::Number_of_Shelf_Elements, 50, 4, 41, kShelfRows,
             "Too many Shelf Elements defined.", "numElements <= MAX_NO_OF_ELEMENT_DATA"),
};
constexpr DBH_FieldRow kRU_Expected_28_0Rows[] = {
    DBH_RU_Expected_28_0::Expected_Main_function,
    DBH_RU_Expected_28_0::Expected_Sub_function,
    DBH_RU_Expected_28_0::Expected_Passive_function,
    DBH_RU_Expected_28_0::Expected_Passive_Cable_functions,
};
constexpr DBH_FieldRow kRU_Expected_47_0Rows[] = {
    DBH_RU_Expected_47_0::Expected_Main_function,
    DBH_RU_Expected_47_0::Expected_Sub_function,
    DBH_RU_Expected_47_0::Expected_Passive_function,
    DBH_RU_Expected_47_0::Expected_Passive_Cable_functions,
};
constexpr DBH_FieldRow kSharedCabinetRows[] = {
    DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier,
};
constexpr DBH_FieldRow kRU_Expected_55_0Rows[] = {
    DBH_RU_Expected_55_0::Expected_Main_function,
    DBH_RU_Expected_55_0::Expected_Sub_function,
    DBH_RU_Expected_55_0::Expected_Passive_function,
    DBH_RU_Expected_55_0::Expected_Passive_Cable_functions,
};
constexpr DBH_FieldRow kReservedByRows[] = {
    DBH_ReservedBy::Functype,
    DBH_ReservedBy::Instance,
};
// "Hosted obj ref" is declared 33 wide, but its last byte is the first of "Hosted Port number": it is
// read at 33 (older files) and written at 32, so the port byte never lands in the text.
constexpr DBH_FieldRow kAddressInfoRows[] = {
    DBH_AddressInfo::Hosted_SU_ref,       DBH_AddressInfo::Hosted_obj_ref,
    DBH_AddressInfo::Hosted_Port_number,  DBH_AddressInfo::SU_bus_address,
    DBH_AddressInfo::SU_host_Port_number,
};
constexpr DBH_FieldRow kSU_EntryRows[] = {
    DBH_SU_Entry::SU_Instance,
    DBH_SU_Entry::Provided_Service,
    DBH_List(DBH_SU_Entry::Number_of_Reserved_by, 3, 3, 2, kReservedByRows, "Too much Object reserved SU.",
             "dwno_of_reserved_by <= RESERVEDBY_LEN"),
    DBH_List(DBH_SU_Entry::Number_of_Address_Info, 3, 10, 42, kAddressInfoRows, "Too much SU address info.",
             "dwno_of_su_address_info <= SU_ADDRESSINFO_LEN"),
};
constexpr DBH_FieldRow kSU_AttributesRows[] = {
    DBH_Repeat(30, 3, 136, kSU_EntryRows),
};

constexpr DBH_ElementDef kRU_Expected{"Kolm FDB Expected", 609, oms_kolm_struct_rev_3_0, kRU_ExpectedRows};
constexpr DBH_ElementDef kNewCabHandling{"Kolm New Cab Handling", 4, DBH_ALWAYS, kNewCabHandlingRows};
constexpr DBH_ElementDef kShelfInfo{"Kolm Shelf Info", 2054, DBH_ALWAYS, kShelfInfoRows};
constexpr DBH_ElementDef kRU_Expected_28_0{"Kolm FDB Expected", 641, oms_kolm_struct_rev_28_0,
                                           kRU_Expected_28_0Rows};
constexpr DBH_ElementDef kRU_Expected_47_0{"Kolm FDB Expected", 898, oms_kolm_struct_rev_47_0,
                                           kRU_Expected_47_0Rows};
constexpr DBH_ElementDef kSharedCabinet{"Kolm Shared Cabinet Parameters", 41, oms_kolm_struct_rev_50_0,
                                        kSharedCabinetRows};
constexpr DBH_ElementDef kRU_Expected_55_0{"Kolm FDB Expected", 928, oms_kolm_struct_rev_55_0,
                                           kRU_Expected_55_0Rows};
constexpr DBH_ElementDef kSU_Attributes{"Kolm SU Attributes", 4083, oms_kolm_struct_rev_55_0,
                                        kSU_AttributesRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_RU_Expected_Obj, kRU_Expected)
DBH_DEFINE_ELEMENT(CDBH_Kolm_NewCabHandlingObj, kNewCabHandling)
DBH_DEFINE_ELEMENT(CDBH_Kolm_ShelfInfo_Obj, kShelfInfo)
DBH_DEFINE_ELEMENT(CDBH_Kolm_RU_Expected_28_0_Obj, kRU_Expected_28_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_RU_Expected_47_0_Obj, kRU_Expected_47_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Shared_Cabinet_Identifier, kSharedCabinet)
DBH_DEFINE_ELEMENT(CDBH_Kolm_RU_Expected_55_0_Obj, kRU_Expected_55_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_SU_Attributes, kSU_Attributes)
