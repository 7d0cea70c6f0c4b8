// The exports of node control and the external nodes, and of the MCTR, sector and radio-configuration
// relations of the in-memory IDB.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_idb_records.h"
#include "kolm_results.h"

// ---- Node control and external nodes ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_NodeControl(Kolm_NodeControl& nodeControl);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_NodeControl(Kolm_NodeControl& nodeControl);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);

// ---- MCTR, sector and radio-configuration relations (the in-memory IDB only) ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetCPRILinkConfiguration(CPRI_LinkArray& links);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetCPRILinkConfiguration(CPRI_LinkArray& links);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetMFRing(MFRing& ring);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetMFRing(MFRing& ring);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Config_id_28_0(ConfigId_28_0_type& configId);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration);
// From 31:0 both elements are kept: current in the newer one, previous in the older one.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& current,
                                                                   Kolm_MCTR_Configuration& previous);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_MCTR_info(Kolm_MCTR_Infor& info);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_REG_Configuration(REG_ConfigurationType& reg);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_REG_Configuration(REG_ConfigurationType& reg);
VELK_KOLM_API void Kolm_GetSectorConfigs(OMS_kolm_sector_configs_type* sectors);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetSector_ReRelation(Kolm_Sector_ReRelation& relation);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetSector_ReRelation(Kolm_Sector_ReRelation& relation);
