#include "kolm/dbh/elements/unit_elements_identity.h"

namespace
{

constexpr DBH_FieldRow kRevisionRows[] = {
    DBH_Ascii(3, 7, "FDB Struct. Rev."),
    DBH_Ascii(10, 7, "FDB Init. Content Rev."),
};
constexpr DBH_FieldRow kIdentityRows[] = {
    DBH_Ascii(3, 22, "RU Product Number."),
    DBH_Ascii(25, 7, "RU Revision Data"),
    DBH_Ascii(32, 13, "RU Serial Number"),
    DBH_Ascii(45, 20, "RU Information"),
};
constexpr DBH_FieldRow kInstallationStateRows[] = {
    DBH_Date(3, "Defined Date"),
    DBH_Date(6, "Identified Date"),
    DBH_Date(9, "Ready For Service Date"),
    DBH_Date(12, "In Service Date"),
};
constexpr DBH_FieldRow kProductionRows[] = {
    DBH_Date(3, "Date of Production"),
    DBH_Date(6, "Date of Service"),
};
constexpr DBH_FieldRow kProdNameRows[] = {
    DBH_Ascii(3, 20, "Product Name Data"),
};
constexpr DBH_FieldRow kMarketNameRows[] = {
    DBH_Ascii(3, 32, "Market Name Data"),
};

// Files written before 3:0 carry any Element Length for the first four.
constexpr DBH_TableSpec kRevision{"FDB Revision", 17, oms_kolm_struct_rev_3_0, kRevisionRows};
constexpr DBH_TableSpec kIdentity{"FD Identity", 65, oms_kolm_struct_rev_3_0, kIdentityRows};
constexpr DBH_TableSpec kInstallationState{"FD Installation State", 15, oms_kolm_struct_rev_3_0,
                                           kInstallationStateRows};
constexpr DBH_TableSpec kProduction{"FD Production", 9, oms_kolm_struct_rev_3_0, kProductionRows};
constexpr DBH_TableSpec kProdName{"FD ProdName", 23, DBH_ALWAYS, kProdNameRows};
constexpr DBH_TableSpec kMarketName{"FD MarketName", 35, DBH_ALWAYS, kMarketNameRows};

} // namespace

DBH_DEFINE_UNIT_ELEMENT(CDBH_FDB_RevisionObj, kRevision)
DBH_DEFINE_UNIT_ELEMENT(CDBH_FD_IdentityObj, kIdentity)
DBH_DEFINE_UNIT_ELEMENT(CDBH_FD_InstallationStateObj, kInstallationState)
DBH_DEFINE_UNIT_ELEMENT(CDBH_FD_ProductionObj, kProduction)
DBH_DEFINE_UNIT_ELEMENT(CDBH_FD_ProdName_Obj, kProdName)
DBH_DEFINE_UNIT_ELEMENT(CDBH_FD_MarketName_Obj, kMarketName)
