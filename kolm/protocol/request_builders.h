// One function per station request: checks that the link is up, builds the PDU, sends it, waits for
// its reply and copies the reply's data to the caller. They keep nothing between calls.
#pragma once

#include "kolm/kolm.h"

using KolmCapabilityMap = CMap<Kolm_CapabilitieType, Kolm_CapabilitieType, bool, bool>;

// Limits of the requests built here.
constexpr int kMaxExpectedListBytes = 1200;
constexpr int kMaxSpecificDynamicIds = 255;
constexpr int kSpecificDynamicChunk = 15;
constexpr int kMaxClimatePdu = 22;
constexpr int kMaxMonitorName = 30;
constexpr int kMaxConfigurationData = 255;

OMS_kolm_result_type TCOM_GetCompRevAndFuncRev(int& componentRevision, int& functionRevision);
OMS_kolm_result_type TCOM_GetCapabilities(KolmCapabilityMap& capabilities);
OMS_kolm_result_type TCOM_UseCompressedIDB();
OMS_kolm_result_type TCOM_AutoResetAfterInstall(BYTE flag);
OMS_kolm_result_type TCOM_SetIDB_ExpectedList(const CArray<FuncId, FuncId>& expected,
                                              const CArray<FuncId, FuncId>& prepared);
OMS_kolm_result_type TCOM_CDU_PowerSupervisionControl(BYTE onOff, const OMS_kolm_cable_list_type* cable_list);
OMS_kolm_result_type TCOM_StartOscAdjust();
OMS_kolm_result_type TCOM_StepOscAdjust(short step);
OMS_kolm_result_type send_comp_rev_req(BYTE saveFlag);
OMS_kolm_result_type TCOM_GetTimeslotUsage(OMS_kolm_ts_usage_list* timeslot_usage);
OMS_kolm_result_type TCOM_GetFaultNames(BYTE moClass, BYTE faultClass, CStringArray& names);
OMS_kolm_result_type TCOM_GetRU_Names(BYTE moClass, CStringArray& names);
OMS_kolm_result_type
TCOM_WritePassiveDataParameters(const CArray<RU_PassiveData, const RU_PassiveData&>& data);
OMS_kolm_result_type TCOM_GetKolm_SW_Information(Kolm_SW_Information& info);
OMS_kolm_result_type TCOM_GetTimeslotUsagePCM_C_D(TimeslotUsagePCM_C_D_List& usage);
OMS_kolm_result_type TCOM_GetFaultNamesXFR(BYTE moClass, BYTE faultClass, CStringArray& names);
OMS_kolm_result_type TCOM_GetRU_NamesXFR(BYTE moClass, CStringArray& names);
OMS_kolm_result_type TCOM_GetHW_Information(CArray<DetectedHW_Info, const DetectedHW_Info&>& hw);
OMS_kolm_result_type TCOM_GetSpecificDynamicData(FuncType funcType, BYTE instance,
                                                 const CByteArray& parameterIds,
                                                 SpecificDynamic_EC_Parameters& out);
OMS_kolm_result_type TCOM_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& parameters);
OMS_kolm_result_type TCOM_DisconnectBattery();
OMS_kolm_result_type TCOM_ReconnectBattery();
OMS_kolm_result_type
TCOM_GetExtendedCabinetCapabilities(CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& out);
OMS_kolm_result_type TCOM_SetExtendedCabinetCapabilities(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& in);
OMS_kolm_result_type TCOM_GetRXPathImbalanceHistogram(BYTE TRXno, RXPathImbalanceHistogram& histogram);
OMS_kolm_result_type TCOM_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& out);
OMS_kolm_result_type
TCOM_GetUCHC_SwitchInformation(CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& out);
OMS_kolm_result_type TCOM_SetBatteryBackupTime_Data(CheckBatteryBackupTimeParameters parameters);
OMS_kolm_result_type TCOM_GetBatteryBackupTime();
void TCOM_CheckBatteryBackupTimeAbort();
OMS_kolm_result_type TCOM_GetAlarmPortCapabilities(AlarmPortConfiguration& out);
OMS_kolm_result_type TCOM_SetClimateCabinetParameters_26_0(BYTE cabinet, BYTE climateSystem, BYTE climate,
                                                           const CArray<FuncId, FuncId>& listA,
                                                           const CArray<FuncId, FuncId>& listB);
OMS_kolm_result_type TCOM_ResetSupportSystemUnit(FuncId unit);
OMS_kolm_result_type TCOM_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& out);
OMS_kolm_result_type TCOM_GetRUS_SW_Information(RUS_SW_Info& out);
OMS_kolm_result_type TCOM_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& out);
OMS_kolm_result_type TCOM_StartBatteryTestOnDemand(int forced);
OMS_kolm_result_type TCOM_StopBatteryTestOnDemand();
OMS_kolm_result_type TCOM_GetAlarmportPortConfigStatus(CByteArray& out);
OMS_kolm_result_type TCOM_SendConfigurationData(BYTE address1, BYTE address2, const BYTE* data, int length,
                                                CString& answer);
OMS_kolm_result_type TCOM_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& out);
OMS_kolm_result_type TCOM_GetHW_InformationX_Init(WORD& count);
OMS_kolm_result_type TCOM_GetHW_InformationX(CArray<DetectedHW_Info, const DetectedHW_Info&>& hw);
OMS_kolm_result_type TCOM_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& out);
// Fire and forget: 0 when sent, 10 for a name over 30 characters, 11 when the link is down.
OMS_kolm_result_type TCOM_StartMonitor(const CString& name, BYTE node, WORD monitorId, BYTE dataType);
void TCOM_StopMonitor(WORD monitorId, BYTE node);
