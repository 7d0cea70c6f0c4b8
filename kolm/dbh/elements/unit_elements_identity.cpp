#include "kolm/dbh/elements/unit_elements_identity.h"

namespace
{

constexpr DBH_FieldRow kRevisionRows[] = {
    DBH_UnitRevision::FDB_Struct_Rev,
    DBH_UnitRevision::FDB_Init_Content_Rev,
};
constexpr DBH_FieldRow kIdentityRows[] = {
    DBH_UnitIdentity::RU_Product_Number,
    DBH_UnitIdentity::RU_Revision_Data,
    DBH_UnitIdentity::RU_Serial_Number,
    DBH_UnitIdentity::RU_Information,
};
constexpr DBH_FieldRow kInstallationStateRows[] = {
    DBH_UnitInstallationState::Defined_Date,
    DBH_UnitInstallationState::Identified_Date,
    DBH_UnitInstallationState::Ready_For_Service_Date,
    DBH_UnitInstallationState::In_Service_Date,
};
constexpr DBH_FieldRow kProductionRows[] = {
    DBH_UnitProduction::Date_of_Production,
    DBH_UnitProduction::Date_of_Service,
};
constexpr DBH_FieldRow kProdNameRows[] = {
    DBH_UnitProdName::Product_Name_Data,
};
constexpr DBH_FieldRow kMarketNameRows[] = {
    DBH_UnitMarketName::Market_Name_Data,
};

// Files written before 3:0 carry any Element Length for the first four.
constexpr DBH_ElementDef kRevision{"FDB Revision", 17, oms_kolm_struct_rev_3_0, kRevisionRows};
constexpr DBH_ElementDef kIdentity{"FD Identity", 65, oms_kolm_struct_rev_3_0, kIdentityRows};
constexpr DBH_ElementDef kInstallationState{"FD Installation State", 15, oms_kolm_struct_rev_3_0,
                                            kInstallationStateRows};
constexpr DBH_ElementDef kProduction{"FD Production", 9, oms_kolm_struct_rev_3_0, kProductionRows};
constexpr DBH_ElementDef kProdName{"FD ProdName", 23, DBH_ALWAYS, kProdNameRows};
constexpr DBH_ElementDef kMarketName{"FD MarketName", 35, DBH_ALWAYS, kMarketNameRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_FDB_RevisionObj, kRevision)
DBH_DEFINE_ELEMENT(CDBH_FD_IdentityObj, kIdentity)
DBH_DEFINE_ELEMENT(CDBH_FD_InstallationStateObj, kInstallationState)
DBH_DEFINE_ELEMENT(CDBH_FD_ProductionObj, kProduction)
DBH_DEFINE_ELEMENT(CDBH_FD_ProdName_Obj, kProdName)
DBH_DEFINE_ELEMENT(CDBH_FD_MarketName_Obj, kMarketName)
