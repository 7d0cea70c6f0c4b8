#include "kolm/dbh/elements/elements_units.h"

namespace
{

constexpr DBH_FieldRow kRU_ExpectedRows[] = {
    DBH_Ascii(3, 32, "Expected Main function"),
    DBH_Ascii(35, 64, "Expected Sub function"),
    DBH_Ascii(99, 255, "Expected Passive function"),
    DBH_Ascii(354, 255, "Expected Passive Cable functions"),
};
constexpr DBH_FieldRow kNewCabHandlingRows[] = {
    DBH_Value(3, 1, "Flag"),
};
constexpr DBH_FieldRow kShelfRows[] = {
    DBH_Value(0, 1, "Shelf Board Orientation"),    DBH_Ascii(1, 36, "Shelf Content"),
    DBH_Value(37, 1, "Shelf Number of Positions"), DBH_Value(38, 1, "Shelf Position in Cabinet"),
    DBH_Value(39, 1, "Cabinet Identifier"),        DBH_Value(40, 1, "Shelf Identifier"),
};
constexpr DBH_FieldRow kShelfInfoRows[] = {
    DBH_List(3, "Number of Shelf Elements", 50, 4, 41, kShelfRows, "Too many Shelf Elements defined.",
             "numElements <= MAX_NO_OF_ELEMENT_DATA"),
};
constexpr DBH_FieldRow kRU_Expected_28_0Rows[] = {
    DBH_Ascii(3, 64, "Expected Main function"),
    DBH_Ascii(67, 64, "Expected Sub function"),
    DBH_Ascii(131, 255, "Expected Passive function"),
    DBH_Ascii(386, 255, "Expected Passive Cable functions"),
};
constexpr DBH_FieldRow kRU_Expected_47_0Rows[] = {
    DBH_Ascii(3, 64, "Expected Main function"),
    DBH_Ascii(67, 321, "Expected Sub function"),
    DBH_Ascii(388, 255, "Expected Passive function"),
    DBH_Ascii(643, 255, "Expected Passive Cable functions"),
};
constexpr DBH_FieldRow kSharedCabinetRows[] = {
    DBH_Ascii(3, 38, "Kolm Shared Cabinet identifier"),
};
constexpr DBH_FieldRow kRU_Expected_55_0Rows[] = {
    DBH_Ascii(3, 64, "Expected Main function"),
    DBH_Ascii(67, 351, "Expected Sub function"),
    DBH_Ascii(418, 255, "Expected Passive function"),
    DBH_Ascii(673, 255, "Expected Passive Cable functions"),
};
constexpr DBH_FieldRow kReservedByRows[] = {
    DBH_Value(0, 1, "Functype"),
    DBH_Value(1, 1, "Instance"),
};
// "Hosted obj ref" is declared 33 wide, but its last byte is the first of "Hosted Port number": it is
// read at 33 (older files) and written at 32, so the port byte never lands in the text.
constexpr DBH_FieldRow kAddressInfoRows[] = {
    DBH_Value(0, 2, "Hosted SU ref"),        DBH_AsciiCut(2, 33, "Hosted obj ref"),
    DBH_Value(34, 2, "Hosted Port number"),  DBH_Value(36, 4, "SU bus address"),
    DBH_Value(40, 2, "SU host Port number"),
};
constexpr DBH_FieldRow kSU_EntryRows[] = {
    DBH_Value(0, 1, "SU Instance"),
    DBH_Value(1, 1, "Provided Service"),
    DBH_List(2, "Number of Reserved by", 3, 3, 2, kReservedByRows, "Too much Object reserved SU.",
             "dwno_of_reserved_by <= RESERVEDBY_LEN"),
    DBH_List(9, "Number of Address Info", 3, 10, 42, kAddressInfoRows, "Too much SU address info.",
             "dwno_of_su_address_info <= SU_ADDRESSINFO_LEN"),
};
constexpr DBH_FieldRow kSU_AttributesRows[] = {
    DBH_Repeat(30, 3, 136, kSU_EntryRows),
};

constexpr DBH_TableSpec kRU_Expected{"Kolm FDB Expected", 609, oms_kolm_struct_rev_3_0, kRU_ExpectedRows};
constexpr DBH_TableSpec kNewCabHandling{"Kolm New Cab Handling", 4, DBH_ALWAYS, kNewCabHandlingRows};
constexpr DBH_TableSpec kShelfInfo{"Kolm Shelf Info", 2054, DBH_ALWAYS, kShelfInfoRows};
constexpr DBH_TableSpec kRU_Expected_28_0{"Kolm FDB Expected", 641, oms_kolm_struct_rev_28_0,
                                          kRU_Expected_28_0Rows};
constexpr DBH_TableSpec kRU_Expected_47_0{"Kolm FDB Expected", 898, oms_kolm_struct_rev_47_0,
                                          kRU_Expected_47_0Rows};
constexpr DBH_TableSpec kSharedCabinet{"Kolm Shared Cabinet Parameters", 41, oms_kolm_struct_rev_50_0,
                                       kSharedCabinetRows};
constexpr DBH_TableSpec kRU_Expected_55_0{"Kolm FDB Expected", 928, oms_kolm_struct_rev_55_0,
                                          kRU_Expected_55_0Rows};
constexpr DBH_TableSpec kSU_Attributes{"Kolm SU Attributes", 4083, oms_kolm_struct_rev_55_0,
                                       kSU_AttributesRows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_Obj, kRU_Expected)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_NewCabHandlingObj, kNewCabHandling)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_ShelfInfo_Obj, kShelfInfo)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_28_0_Obj, kRU_Expected_28_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_47_0_Obj, kRU_Expected_47_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Shared_Cabinet_Identifier, kSharedCabinet)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_RU_Expected_55_0_Obj, kRU_Expected_55_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_SU_Attributes, kSU_Attributes)
