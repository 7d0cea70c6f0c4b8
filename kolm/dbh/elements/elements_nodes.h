// Node elements of the station-level block: node control (26:0, 28:0), node information, external
// node information, candidate RI ports and the NGS configuration.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NodeControl_26_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NodeControl_28_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDHB_Kolm_Node_Information_30_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDHB_Kolm_ExternalNode_Information_30_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Cadidate_RI_Port_List_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NGS_Configuration_Obj);
