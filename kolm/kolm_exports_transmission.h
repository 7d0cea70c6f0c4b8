// The exports of transmission and synchronisation.
#pragma once

#include "general/general.h"
#include "kolm_api.h"
#include "kolm_exports_climate_alarms.h"
#include "kolm_idb_records.h"
#include "kolm_reply_records.h"
#include "kolm_results.h"

// ---- Transmission and synchronisation ----

VELK_KOLM_API OMS_kolm_result_type Kolm_GetESB_Delay(unsigned short& delay);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetESB_DelayList(ESB_DelayArray& list);
VELK_KOLM_API void Kolm_GetFDL_Use(unsigned char* fdlUse);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetGPS_Data(GPS_Data& gps);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetNetworkTopElement(unsigned char* topology);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetPCM_C_D_Element(PCM_C_D_Parameters& parameters);
VELK_KOLM_API void Kolm_GetPCM_Element(OMS_kolm_PCM_element_type* pcmElement);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Identity(Kolm_Identity* identity);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_Sync_Node_Priority(unsigned char* priority);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_TF_HoldoverMode(unsigned char* mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetKolm_NGS_Configuration(NGS_ConfigurationType* config);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetReceiver_Sensitivity_Element(OMS_kolm_Receiver_Sensitivity_element_type* recSens);
VELK_KOLM_API void Kolm_GetQorv_Equipment(Qorv_EquipmentType& qorv);
VELK_KOLM_API void Kolm_GetTEI(FuncType unit, unsigned char instance, unsigned char* tei);
VELK_KOLM_API OMS_kolm_result_type
Kolm_GetTF_CompensationElement(OMS_kolm_TF_Compensation_element_type& element);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement);
VELK_KOLM_API void Kolm_GetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf);
// ignoreState: the main program finishes a newly created IDB, in whatever session state.
VELK_KOLM_API OMS_kolm_result_type Kolm_SetESB_Delay(unsigned short delay, int ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_NGS_Configuration(NGS_ConfigurationType config);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Sync_Node_Priority(unsigned char priority);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetQorv_Equipment(Qorv_EquipmentType qorv);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetTransInterf(OMS_kolm_transmission_interf_conf_type* transmInterf,
                                                       const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_ClearPrimaryNodeAlarmsInIDB();
VELK_KOLM_API OMS_kolm_result_type Kolm_GetTimeslotUsage(OMS_kolm_ts_usage_list* timeslotUsage);
VELK_KOLM_API OMS_kolm_result_type Kolm_GetTimeslotUsagePCM_C_D(TimeslotUsagePCM_C_D_List& usage);
VELK_KOLM_API OMS_kolm_result_type Kolm_SendConfigurationData(unsigned char address1, unsigned char address2,
                                                              const unsigned char* data, int length,
                                                              CString& answer);
VELK_KOLM_API OMS_kolm_result_type Kolm_ClearTechnicianPresent();
VELK_KOLM_API OMS_kolm_result_type Kolm_SetESB_DelayList(const ESB_DelayArray& list);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetFDL_Use(unsigned char fdlUse);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetGPS_Data(GPS_Data& gps);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetLBO_T1_Element(OMS_kolm_LBO_element_type* lboElement);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetNetworkTopElement(unsigned char topology, const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPCM_C_D_Element(const PCM_C_D_Parameters& parameters,
                                                           const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetPCM_Element(OMS_kolm_PCM_element_type* pcmElement,
                                                       const int& ignoreState);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_Identity(Kolm_Identity& identity);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetKolm_TF_HoldoverMode(unsigned char mode);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetReceiver_Sensitivity_Element(
    OMS_kolm_Receiver_Sensitivity_element_type* recSens, const int& ignoreState);
// idbOnly: also no station write.
VELK_KOLM_API OMS_kolm_result_type
Kolm_SetTF_CompensationElement(const OMS_kolm_TF_Compensation_element_type& element, int idbOnly);
VELK_KOLM_API OMS_kolm_result_type Kolm_SetTNOM_Element(OMS_kolm_TNOM_element_type* tnomElement,
                                                        const int& ignoreState);
