// Elements of the unit function DBs that describe a unit as a product: the revisions of its function
// DB, its product number, hardware revision, serial number and free text, its installation dates, its
// production and service dates, and its product and market names.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

DBH_DECLARE_UNIT_ELEMENT(CDBH_FDB_RevisionObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_IdentityObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_InstallationStateObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_ProductionObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_ProdName_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_FD_MarketName_Obj);

// The fields of the records, by table: the rows the tables of unit_elements_identity.cpp list.
namespace DBH_UnitRevision
{
inline constexpr DBH_FieldRow FDB_Struct_Rev = DBH_Ascii(3, 7, "FDB Struct. Rev.");
inline constexpr DBH_FieldRow FDB_Init_Content_Rev = DBH_Ascii(10, 7, "FDB Init. Content Rev.");
} // namespace DBH_UnitRevision

namespace DBH_UnitIdentity
{
inline constexpr DBH_FieldRow RU_Product_Number = DBH_Ascii(3, 22, "RU Product Number.");
inline constexpr DBH_FieldRow RU_Revision_Data = DBH_Ascii(25, 7, "RU Revision Data");
inline constexpr DBH_FieldRow RU_Serial_Number = DBH_Ascii(32, 13, "RU Serial Number");
inline constexpr DBH_FieldRow RU_Information = DBH_Ascii(45, 20, "RU Information");
} // namespace DBH_UnitIdentity

namespace DBH_UnitInstallationState
{
inline constexpr DBH_FieldRow Defined_Date = DBH_Date(3, "Defined Date");
inline constexpr DBH_FieldRow Identified_Date = DBH_Date(6, "Identified Date");
inline constexpr DBH_FieldRow Ready_For_Service_Date = DBH_Date(9, "Ready For Service Date");
inline constexpr DBH_FieldRow In_Service_Date = DBH_Date(12, "In Service Date");
} // namespace DBH_UnitInstallationState

namespace DBH_UnitProduction
{
inline constexpr DBH_FieldRow Date_of_Production = DBH_Date(3, "Date of Production");
inline constexpr DBH_FieldRow Date_of_Service = DBH_Date(6, "Date of Service");
} // namespace DBH_UnitProduction

namespace DBH_UnitProdName
{
inline constexpr DBH_FieldRow Product_Name_Data = DBH_Ascii(3, 20, "Product Name Data");
} // namespace DBH_UnitProdName

namespace DBH_UnitMarketName
{
inline constexpr DBH_FieldRow Market_Name_Data = DBH_Ascii(3, 32, "Market Name Data");
} // namespace DBH_UnitMarketName
