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
