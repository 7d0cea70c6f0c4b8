// The station exports of transmission and synchronisation, node control and external nodes, and the
// MCTR, sector and radio-configuration relations. Every export tests its guards first; the setters that
// reach the station write it first while the terminal holds the station's own IDB.
#pragma once

#include "kolm/dbh/idb/idb_radio_records.h"
#include "kolm/dbh/idb/idb_units_records.h"
#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/cstring.h"

struct OMS_kolm_PCM_element_type
{
    BYTE pcmA = 0;
    BYTE pcmB = 0;
};

// Meaningful for T1 only.
struct OMS_kolm_LBO_element_type
{
    BYTE lboA = 0;
    BYTE lboB = 0;
};

// ---- Transmission and synchronisation ----

OMS_kolm_result_type Kolm_GetESB_Delay(unsigned short& delay);
OMS_kolm_result_type Kolm_GetESB_DelayList(ESB_DelayArray& list);
void Kolm_GetFDL_Use(unsigned char* fdlUse);
OMS_kolm_result_type Kolm_GetGPS_Data(GPS_Data& gps);
OMS_kolm_result_type Kolm_GetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement);
OMS_kolm_result_type Kolm_GetNetworkTopElement(unsigned char* topology);
OMS_kolm_result_type Kolm_GetPCM_C_D_Element(PCM_C_D_Parameters& parameters);
void Kolm_GetPCM_Element(OMS_kolm_PCM_element_type* pcmElement);
OMS_kolm_result_type Kolm_GetKolm_Identity(Kolm_Identity* identity);
OMS_kolm_result_type Kolm_GetKolm_Sync_Node_Priority(unsigned char* priority);
OMS_kolm_result_type Kolm_GetKolm_TF_HoldoverMode(unsigned char* mode);
OMS_kolm_result_type Kolm_GetKolm_NGS_Configuration(NGS_ConfigurationType* config);
OMS_kolm_result_type
Kolm_GetReceiver_Sensitivity_Element(OMS_kolm_Receiver_Sensitivity_element_type* recSens);
void Kolm_GetQorv_Equipment(Qorv_EquipmentType& qorv);
void Kolm_GetTEI(FuncType unit, unsigned char instance, unsigned char* tei);
OMS_kolm_result_type Kolm_GetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element);
OMS_kolm_result_type Kolm_GetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement);
void Kolm_GetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf);
// ignoreState: the main program finishes a newly created IDB, in whatever session state.
OMS_kolm_result_type Kolm_SetESB_Delay(unsigned short delay, int ignoreState);
OMS_kolm_result_type Kolm_SetKolm_NGS_Configuration(NGS_ConfigurationType config);
OMS_kolm_result_type Kolm_SetKolm_Sync_Node_Priority(unsigned char priority);
OMS_kolm_result_type Kolm_SetQorv_Equipment(Qorv_EquipmentType qorv);
OMS_kolm_result_type Kolm_SetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf,
                                         const int& ignoreState);
OMS_kolm_result_type Kolm_ClearPrimaryNodeAlarmsInIDB();
OMS_kolm_result_type Kolm_GetTimeslotUsage(OMS_kolm_ts_usage_list* timeslotUsage);
OMS_kolm_result_type Kolm_GetTimeslotUsagePCM_C_D(TimeslotUsagePCM_C_D_List& usage);
OMS_kolm_result_type Kolm_SendConfigurationData(unsigned char address1, unsigned char address2,
                                                const unsigned char* data, int length, CString& answer);
OMS_kolm_result_type Kolm_ClearTechnicianPresent();
OMS_kolm_result_type Kolm_SetESB_DelayList(const ESB_DelayArray& list);
OMS_kolm_result_type Kolm_SetFDL_Use(unsigned char fdlUse);
OMS_kolm_result_type Kolm_SetGPS_Data(GPS_Data& gps);
OMS_kolm_result_type Kolm_SetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement);
OMS_kolm_result_type Kolm_SetNetworkTopElement(unsigned char topology, const int& ignoreState);
OMS_kolm_result_type Kolm_SetPCM_C_D_Element(const PCM_C_D_Parameters& parameters, const int& ignoreState);
OMS_kolm_result_type Kolm_SetPCM_Element(OMS_kolm_PCM_element_type* pcmElement, const int& ignoreState);
OMS_kolm_result_type Kolm_SetKolm_Identity(Kolm_Identity& identity);
OMS_kolm_result_type Kolm_SetKolm_TF_HoldoverMode(unsigned char mode);
OMS_kolm_result_type Kolm_SetReceiver_Sensitivity_Element(OMS_kolm_Receiver_Sensitivity_element_type* recSens,
                                                          const int& ignoreState);
// idbOnly: also no station write.
OMS_kolm_result_type Kolm_SetTF_CompensationElement(const OMS_kolm_TF_Compensation_element_type& element,
                                                    int idbOnly);
OMS_kolm_result_type Kolm_SetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement, const int& ignoreState);

// ---- Node control and external nodes ----

OMS_kolm_result_type Kolm_GetKolm_NodeControl(Kolm_NodeControl& nodeControl);
OMS_kolm_result_type Kolm_SetKolm_NodeControl(Kolm_NodeControl& nodeControl);
OMS_kolm_result_type Kolm_GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
OMS_kolm_result_type Kolm_SetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl);
// The node elements themselves, for the library's own use: no session guard (the message layer refuses
// them when not connected); with delay the call also waits out the station's 60 s.
OMS_kolm_result_type WriteElement_NodeControl_26_0(Kolm_NodeControl& nodeControl, bool delay);
OMS_kolm_result_type WriteElement_NodeControl_28_0(Kolm_NodeControl& nodeControl, bool delay);
OMS_kolm_result_type WriteElement_NodeInformation(Kolm_NodeControl& nodeControl);
OMS_kolm_result_type WriteElement_ExternalNodeInformation(Kolm_NodeControl& nodeControl);

// ---- MCTR, sector and radio-configuration relations (the in-memory IDB only) ----

OMS_kolm_result_type Kolm_GetCPRILinkConfiguration(CPRI_LinkArray& links);
OMS_kolm_result_type Kolm_SetCPRILinkConfiguration(CPRI_LinkArray& links);
OMS_kolm_result_type Kolm_GetMFRing(MFRing& ring);
OMS_kolm_result_type Kolm_SetMFRing(MFRing& ring);
OMS_kolm_result_type Kolm_GetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
OMS_kolm_result_type Kolm_SetKolm_Cadidate_RI_Port_List(Cadidate_RI_Port_List_Data& ports);
OMS_kolm_result_type Kolm_GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId);
OMS_kolm_result_type Kolm_SetKolm_Config_id_28_0(ConfigId_28_0_type& configId);
OMS_kolm_result_type Kolm_GetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
OMS_kolm_result_type Kolm_SetKolm_MCTR_Capabilities(Kolm_MCTR_Capabilities& capabilities);
OMS_kolm_result_type Kolm_GetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& configuration);
// From 31:0 both elements are kept: current in the newer one, previous in the older one.
OMS_kolm_result_type Kolm_SetKolm_MCTR_Configuration(Kolm_MCTR_Configuration& current,
                                                     Kolm_MCTR_Configuration& previous);
OMS_kolm_result_type Kolm_GetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
OMS_kolm_result_type Kolm_SetKolm_MCTR_ReMCPARelation(Kolm_MCTR_ReMCPARelation& relation);
OMS_kolm_result_type Kolm_GetKolm_MCTR_info(Kolm_MCTR_Infor& info);
OMS_kolm_result_type Kolm_GetKolm_REG_Configuration(REG_ConfigurationType& reg);
OMS_kolm_result_type Kolm_SetKolm_REG_Configuration(REG_ConfigurationType& reg);
void Kolm_GetSectorConfigs(OMS_kolm_sector_configs_type* sectors);
OMS_kolm_result_type Kolm_GetSector_ReRelation(Kolm_Sector_ReRelation& relation);
OMS_kolm_result_type Kolm_SetSector_ReRelation(Kolm_Sector_ReRelation& relation);
